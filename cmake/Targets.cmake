# Adds every folder below `top` that has a CMakeLists.txt.
function(xgame_add_folders top)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${top}/CMakeLists.txt)
    foreach(list IN LISTS lists)
        get_filename_component(folder ${list} DIRECTORY)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# This folder's sources, leaving out those of folders below it that are targets of their own.
macro(xgame_glob_sources)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    file(GLOB_RECURSE nested_lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(nested_list IN LISTS nested_lists)
        get_filename_component(nested_folder ${nested_list} DIRECTORY)
        list(FILTER sources EXCLUDE REGEX "^${nested_folder}/")
    endforeach()
endmacro()

# This folder as the library xgame::<name>. USES names other folders; PRIVATE the packages it hides.
function(xgame_library name)
    cmake_parse_arguments(ARG "" "" "USES;PUBLIC;PRIVATE" ${ARGN})
    xgame_glob_sources()
    add_library(xgame_${name} STATIC ${sources})
    add_library(xgame::${name} ALIAS xgame_${name})
    list(TRANSFORM ARG_USES PREPEND xgame::)
    target_include_directories(xgame_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(xgame_${name} PUBLIC ${ARG_USES} ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# This folder as the program <name>.
function(xgame_program name)
    cmake_parse_arguments(ARG "" "" "USES;PRIVATE" ${ARGN})
    xgame_glob_sources()
    add_executable(${name} ${sources})
    list(TRANSFORM ARG_USES PREPEND xgame::)
    target_link_libraries(${name} PRIVATE ${ARG_USES} ${ARG_PRIVATE})
endfunction()

# This folder's tests as the program test-<name>; CTest runs each in a process of its own.
# THREADED adds them to the thread-sanitizer run. RUNS names the programs that they start.
include(GoogleTest)
add_custom_target(threaded-tests)
function(xgame_tests name)
    cmake_parse_arguments(ARG "THREADED" "" "USES;PRIVATE;RUNS" ${ARGN})
    xgame_program(test-${name} USES testing ${ARG_USES} PRIVATE ${ARG_PRIVATE})
    set_target_properties(test-${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/test)
    file(CONFIGURE OUTPUT Folder.cpp CONTENT
        "namespace test { const char* Folder() { return \"${CMAKE_CURRENT_SOURCE_DIR}\"; } }\n")
    target_sources(test-${name} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/Folder.cpp)
    # CTest lists a program's tests anew only when it has been linked anew.
    file(GLOB_RECURSE scripts CONFIGURE_DEPENDS *.test.lua)
    set_target_properties(test-${name} PROPERTIES LINK_DEPENDS "${scripts}")
    if(ARG_RUNS)
        add_dependencies(test-${name} ${ARG_RUNS})
    endif()
    set(label ${name})
    if(ARG_THREADED)
        add_dependencies(threaded-tests test-${name})
        set(label ${name}-threaded)
    endif()
    gtest_discover_tests(test-${name} TEST_PREFIX ${name}/ NO_PRETTY_VALUES
        DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
        PROPERTIES LABELS ${label} TIMEOUT 180)
endfunction()

# This folder as the libFuzzer program fuzz-<name>, in the fuzz preset only. Seeds go in ./seeds.
function(xgame_fuzzer name)
    if(XGAME_FUZZ)
        xgame_program(fuzz-${name} ${ARGN})
        target_link_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
        set_target_properties(fuzz-${name} PROPERTIES
            RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzzers)
    endif()
endfunction()

# This folder's benchmarks: part of xgame-bench, and alone as bench-<name> for working on them.
function(xgame_benchmarks name)
    cmake_parse_arguments(ARG "" "" "USES;PRIVATE" ${ARGN})
    xgame_glob_sources()
    list(TRANSFORM ARG_USES PREPEND xgame::)
    add_library(benchmarks_${name} OBJECT ${sources})
    target_link_libraries(benchmarks_${name} PUBLIC xgame::benching ${ARG_USES} ${ARG_PRIVATE})
    target_link_libraries(xgame-bench PRIVATE benchmarks_${name})
    add_executable(bench-${name} EXCLUDE_FROM_ALL)
    target_link_libraries(bench-${name} PRIVATE benchmarks_${name})
endfunction()
