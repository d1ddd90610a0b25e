# One fuzzer for each reader of untrusted bytes: tests/fuzz/NAME.cpp gives fuzz-NAME, which starts from the files in
# tests/fuzz/corpus/NAME/. Each runs briefly under ctest; docs/storage.md says how to run them for longer.
set(HG_FUZZ_RUNS 3000 CACHE STRING "How many inputs each fuzzer tries under ctest")

# The readers' own folders report their edges to the fuzzers. The rest is built as in any sanitized build, so that it
# comes from the compiler cache.
foreach(folder engine/base engine/data engine/scene engine/storage shell/localization shell/saves)
    hg_find_sources(read_sources src/${folder})
    set_source_files_properties(${read_sources} TARGET_DIRECTORY hg_engine hg_shell
        PROPERTIES COMPILE_OPTIONS -fsanitize=fuzzer-no-link)
endforeach()

file(GLOB fuzz_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/fuzz/*.cpp)
list(FILTER fuzz_sources EXCLUDE REGEX "/FuzzFolder\\.cpp$")
add_library(hg_fuzz_support STATIC ${PROJECT_SOURCE_DIR}/tests/fuzz/FuzzFolder.cpp)
target_include_directories(hg_fuzz_support PUBLIC ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(hg_fuzz_support PUBLIC hg_app hg_test_support)

foreach(source ${fuzz_sources})
    get_filename_component(reader ${source} NAME_WE)
    set(name fuzz-${reader})
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE hg_fuzz_support)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    # New inputs go to a folder of the build, so that the seeds in the checkout stay as they are.
    # The fuzzer works in a folder of its own, so every path it is given is whole.
    set(corpus ${PROJECT_BINARY_DIR}/fuzz-corpus/${reader})
    file(MAKE_DIRECTORY ${corpus})
    add_test(NAME ${name}
        COMMAND ${name} -runs=${HG_FUZZ_RUNS} -max_len=65536 -rss_limit_mb=2048 -timeout=10
            -artifact_prefix=${PROJECT_BINARY_DIR}/fuzz-${reader}- ${corpus} ${PROJECT_SOURCE_DIR}/tests/fuzz/corpus/${reader})
endforeach()
