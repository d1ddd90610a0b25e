find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)

# Someone who only wants to play need not have the test libraries.
find_package(GTest CONFIG QUIET)
find_package(benchmark QUIET)

# The "bullet" module is the single-precision build.
pkg_check_modules(Packaged REQUIRED IMPORTED_TARGET
    sdl2 glesv2 bullet openal vorbisfile tinygltf stb freetype2 libutf8proc)

# Recast and Detour come with neither CMake nor pkg-config files.
add_library(Recast::All INTERFACE IMPORTED)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
target_include_directories(Recast::All INTERFACE ${RECAST_INCLUDE_DIR})
foreach(name Recast Detour DetourCrowd DetourTileCache)
    find_library(${name}_LIBRARY ${name} REQUIRED)
    target_link_libraries(Recast::All INTERFACE ${${name}_LIBRARY})
endforeach()

# What every floor may see. Vectors start at zero, and neither shrink nor turn into rotations unasked.
add_library(hg_public_libraries INTERFACE)
target_link_libraries(hg_public_libraries INTERFACE glm::glm fmt::fmt)
target_include_directories(hg_public_libraries INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(hg_public_libraries INTERFACE
    GLM_FORCE_CTOR_INIT GLM_FORCE_EXPLICIT_CTOR HG_VERSION="${PROJECT_VERSION}")

# What stays inside the engine folder that wraps it.
add_library(hg_wrapped_libraries INTERFACE)
target_link_libraries(hg_wrapped_libraries INTERFACE
    PkgConfig::Packaged Recast::All nlohmann_json::nlohmann_json CLI11::CLI11 Threads::Threads)
