if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR
        "Hollowgrin is built with clang (19 or later), not ${CMAKE_CXX_COMPILER_ID}: g++ 12 miscompiles coroutines. "
        "It frees temporaries inside co_await twice, and `if (co_await x)` never completes. "
        "Configure with `cmake --preset release`.")
endif()

option(HG_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_compile_options(-Wall -Wextra -Wshadow -Werror -Wno-missing-designated-field-initializers)

# With libstdc++ 12, clang 19 blames every caller of std::stable_sort for a deprecated function that it uses inside.
add_compile_options(-Wno-deprecated-declarations)

# glm's vectors have written-out copy constructors, so this would object to every loop that takes one by value.
add_compile_options(-Wno-range-loop-construct)

# Fused multiply-adds round differently from one processor to the next, and a seed must give the same game on all.
add_compile_options(-ffp-contract=off)

add_link_options(-fuse-ld=lld)

if(HG_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

option(HG_FUZZ "With the sanitizers, also build the fuzzers of what is read from the user's folder and from data" OFF)
if(HG_FUZZ AND NOT HG_SANITIZE)
    message(FATAL_ERROR "HG_FUZZ needs HG_SANITIZE: a fuzzer finds little without the sanitizers.")
endif()

# With paths made relative, every checkout on a machine shares one cache.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE_PROGRAM})
    add_compile_options(-fdebug-compilation-dir=.)
endif()
