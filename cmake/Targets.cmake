# The two kinds of target that the project repeats: a folder of the game, and a folder of tests.

# mippo_module(NAME [USES module-or-library...] [HIDES library...])
# Compiles every source below the current folder into libmippo.so. Libraries after HIDES stay out of its headers.
function(mippo_module name)
    cmake_parse_arguments(ARG "" "" "USES;HIDES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_HIDES})
    target_link_libraries(game PRIVATE ${name})
endfunction()

# mippo_tests(NAME [USES library...])
# Builds every source below the current folder into build/tests/NAME_tests. CTest gives each test its own process.
function(mippo_tests name)
    cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name}_tests ${sources})
    set_target_properties(${name}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name}_tests PRIVATE ${ARG_USES} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES PROPERTIES TIMEOUT 600)
endfunction()

# Adds each sub-folder of the current folder that has a CMakeLists.txt.
function(mippo_subfolders)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list ${lists})
        get_filename_component(folder ${list} DIRECTORY)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# mippo_playtest(NAME ARGUMENT...)
# A test that passes when `playtest ARGUMENT...` does.
function(mippo_playtest name)
    add_test(NAME ${name} COMMAND playtest ${ARGN})
    set_tests_properties(${name} PROPERTIES TIMEOUT 1800 ENVIRONMENT MIPPO_JOBS=4)
endfunction()

# mippo_playtest_scripts(PREFIX)
# A test for each X.play below the current folder. If there is an X.expected, the script must print just that.
function(mippo_playtest_scripts prefix)
    file(GLOB_RECURSE scripts CONFIGURE_DEPENDS *.play)
    foreach(script ${scripts})
        get_filename_component(name ${script} NAME_WE)
        add_test(NAME ${prefix}.${name} COMMAND ${PROJECT_SOURCE_DIR}/tests/support/run-script $<TARGET_FILE:playtest> ${script})
        set_tests_properties(${prefix}.${name} PROPERTIES TIMEOUT 600)
    endforeach()
endfunction()
