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
# A sequel is played by two processes in turn, over one folder of preferences and saves.
list(FILTER scripts EXCLUDE REGEX "^play/sequel/")
foreach(script ${scripts})
    string(REGEX REPLACE "\\.txt$" "" name ${script})
    add_test(NAME ${name} COMMAND hollowgrin-drive tests/${script} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endforeach()

set(sequel_folder ${PROJECT_BINARY_DIR}/sequel)
add_test(NAME play/sequel/clear COMMAND ${CMAKE_COMMAND} -E rm -rf ${sequel_folder})
add_test(NAME play/sequel/first COMMAND hollowgrin-drive --data-dir ${sequel_folder} tests/play/sequel/first.txt
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
add_test(NAME play/sequel/second COMMAND hollowgrin-drive --data-dir ${sequel_folder} tests/play/sequel/second.txt
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
set_tests_properties(play/sequel/clear PROPERTIES FIXTURES_SETUP sequel_cleared)
set_tests_properties(play/sequel/first PROPERTIES FIXTURES_REQUIRED sequel_cleared FIXTURES_SETUP sequel_saved)
set_tests_properties(play/sequel/second PROPERTIES FIXTURES_REQUIRED sequel_saved)

# The player must move alike on a slow phone and on a fast screen.
list(FILTER scripts INCLUDE REGEX "^play/player/")
foreach(script ${scripts})
    string(REGEX REPLACE "\\.txt$" "" name ${script})
    foreach(rate 30 144)
        add_test(NAME ${name}-${rate}fps COMMAND hollowgrin-drive --fps ${rate} tests/${script}
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    endforeach()
endforeach()
