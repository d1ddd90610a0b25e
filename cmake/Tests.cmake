hg_find_sources(support_sources tests/support)
add_library(hg_test_support STATIC ${support_sources})
target_include_directories(hg_test_support PUBLIC tests)
target_link_libraries(hg_test_support PUBLIC hg_engine GTest::gmock GTest::gtest)

# Only this file knows where the checkout is; the rest can come from the compiler cache of another.
set_source_files_properties(tests/support/ProjectFolder.cpp PROPERTIES
    COMPILE_DEFINITIONS HG_PROJECT_FOLDER="${PROJECT_SOURCE_DIR}")

# Makes one test program from a folder of tests/: engine/base gives test-engine-base.
function(hg_add_test_program folder)
    string(REPLACE "/" "-" name "test-${folder}")
    hg_find_sources(sources tests/${folder})
    hg_add_program(${name} SOURCES ${sources} LIBRARIES ${ARGN} hg_test_support GTest::gtest_main)
    if(TARGET ${name})
        add_test(NAME ${name} COMMAND ${name} --gtest_brief=1 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    endif()
endfunction()

file(GLOB engine_folders CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/tests/engine/*)
foreach(folder ${engine_folders})
    hg_add_test_program(${folder} hg_engine hg_wrapped_libraries)
endforeach()

# The game's own data may name a component of any floor, so each of these links them all.
foreach(floor framework shell world app)
    hg_add_test_program(${floor} hg_app)
endforeach()

# These run the programs themselves.
add_dependencies(test-app hollowgrin)
hg_add_test_program(drive hg_engine)
add_dependencies(test-drive hollowgrin-drive)

# The one test that needs a display brings its own.
hg_find_sources(window_sources tests/window)
hg_add_program(test-window SOURCES ${window_sources} LIBRARIES hg_app hg_test_support GTest::gtest_main)
add_test(NAME test-window COMMAND xvfb-run --auto-servernum --server-args "-screen 0 1280x720x24" $<TARGET_FILE:test-window>)
set_tests_properties(test-window PROPERTIES ENVIRONMENT SDL_VIDEODRIVER=x11)

file(GLOB_RECURSE scripts CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/tests/play/*.txt)

# NAME_continued.txt is a second run of the game, which finds the preferences and saves that NAME.txt left behind.
set(continued ${scripts})
list(FILTER continued INCLUDE REGEX "_continued\\.txt$")
foreach(script ${scripts})
    string(REGEX REPLACE "\\.txt$" "" name ${script})
    if(script MATCHES "_continued\\.txt$")
        string(REGEX REPLACE "_continued$" "" first ${name})
        set(folder ${PROJECT_BINARY_DIR}/play-data/${first})
    elseif("${name}_continued.txt" IN_LIST continued)
        set(first ${name})
        set(folder ${PROJECT_BINARY_DIR}/play-data/${first})
    else()
        add_test(NAME ${name} COMMAND hollowgrin-drive tests/${script} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
        continue()
    endif()
    # Each run starts from a fresh copy, so that either can be repeated alone.
    if(name STREQUAL first)
        set(from "")
        set(into ${folder})
    else()
        set(from ${folder})
        set(into ${folder}-continued)
    endif()
    add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -DDRIVER=$<TARGET_FILE:hollowgrin-drive> -DSCRIPT=tests/${script}
        -DFROM=${from} -DINTO=${into} -P ${PROJECT_SOURCE_DIR}/cmake/ContinuedRun.cmake
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    if(name STREQUAL first)
        set_tests_properties(${name} PROPERTIES FIXTURES_SETUP ${first}-left)
    else()
        set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED ${first}-left)
    endif()
endforeach()

# The player must move alike on a slow phone and on a fast screen.
list(FILTER scripts INCLUDE REGEX "^play/player/")
foreach(script ${scripts})
    string(REGEX REPLACE "\\.txt$" "" name ${script})
    foreach(rate 30 144)
        add_test(NAME ${name}-${rate}fps COMMAND hollowgrin-drive --fps ${rate} tests/${script}
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    endforeach()
endforeach()
