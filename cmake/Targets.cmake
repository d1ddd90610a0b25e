# Sets `result` to every source file under a folder of the project.
function(hg_find_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Makes the library hg_<floor> from src/<floor>/. An empty floor only passes on what lies below it.
function(hg_add_floor floor)
    cmake_parse_arguments(PARSE_ARGV 1 links "" "" "PUBLIC;PRIVATE")
    hg_find_sources(sources src/${floor})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(sources)
        add_library(hg_${floor} STATIC ${sources})
        target_link_libraries(hg_${floor} PUBLIC ${links_PUBLIC} PRIVATE ${links_PRIVATE})
    else()
        add_library(hg_${floor} INTERFACE)
        target_link_libraries(hg_${floor} INTERFACE ${links_PUBLIC})
    endif()
endfunction()

# Makes a program in the root of the build folder, unless it has no sources.
function(hg_add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 program "" "" "SOURCES;LIBRARIES")
    if(program_SOURCES)
        add_executable(${name} ${program_SOURCES})
        target_link_libraries(${name} PRIVATE ${program_LIBRARIES})
    endif()
endfunction()
