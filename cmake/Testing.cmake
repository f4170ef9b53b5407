include(GoogleTest)

# vorlenk_add_test(NAME SOURCES ... [LIBS ...] [LABELS ...])
# One GoogleTest executable; each test case becomes a CTest test of its own (and so runs in a
# process of its own). The executable and its labels also go into build/tests/gtest_binaries.txt,
# from which scripts/run_whole_binaries runs each binary whole. Labels: unit (the default), display (renders), jvm (starts a Java VM),
# slow, tsan (also built and run under the ThreadSanitizer preset, which runs nothing else).
function(vorlenk_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
    if(NOT ARG_LABELS)
        set(ARG_LABELS unit)
    endif()
    if(VORLENK_THREAD_SANITIZER AND NOT "tsan" IN_LIST ARG_LABELS)
        return()
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest GTest::gtest_main
                                          vorlenk_warnings vorlenk_build_config)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    string(JOIN "," label_text ${ARG_LABELS})
    set_property(GLOBAL APPEND PROPERTY VORLENK_GTEST_BINARIES
                 "$<TARGET_FILE:${name}> ${label_text}")
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        TEST_LIST ${name}_TESTS
        PROPERTIES TIMEOUT 300)
    # The discovery script flattens list-valued properties (a second label, a second variable),
    # so those are set by a script of their own that runs after the tests are listed.
    set(properties_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_properties.cmake)
    file(GENERATE OUTPUT ${properties_file} CONTENT
"if(${name}_TESTS)
  set_tests_properties(\${${name}_TESTS} PROPERTIES LABELS \"${ARG_LABELS}\"
                       ENVIRONMENT \"SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy\")
endif()
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${properties_file})
endfunction()

# vorlenk_add_benchmark(NAME SOURCES ... [LIBS ...])
# Benchmarks go to build/bench/; `./dev test` runs each once in a short smoke mode.
function(vorlenk_add_benchmark name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    if(VORLENK_SANITIZE)
        return()
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main
                                          vorlenk_warnings vorlenk_build_config)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

# Adds every direct subfolder of the current folder that has a CMakeLists.txt, so that each
# area of the tree keeps its own list of tests or benchmarks.
function(vorlenk_add_subfolders)
    file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
         ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT children)
    foreach(child IN LISTS children)
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
            add_subdirectory(${child})
        endif()
    endforeach()
endfunction()
