# The commands with which each folder describes itself.

# Only headers from outside the tree are precompiled, so that no edit of ours rebuilds everything.
set(CORVANE_PRECOMPILED <windows.h> <commctrl.h> <algorithm> <array> <cmath> <cstdint> <cstdio> <cstring> <functional>
    <limits> <list> <map> <memory> <optional> <span> <string> <string_view> <unordered_map> <utility> <vector>)

# Enters every subfolder that has a CMakeLists.txt; support/ first, since its neighbours use it.
function(corvane_subfolders)
    file(GLOB lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */CMakeLists.txt)
    if(support/CMakeLists.txt IN_LIST lists)
        list(PREPEND lists support/CMakeLists.txt)
        list(REMOVE_DUPLICATES lists)
    endif()
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# corvane_sources(FILE...): adds sources to the DLL that this folder belongs to, and enters the subfolders.
function(corvane_sources)
    if(ARGN)
        target_sources(${CORVANE_OBJECTS} PRIVATE ${ARGN})
    endif()
    corvane_subfolders()
endfunction()

# Runs a Python script with a folder as its argument, to make the named files there.
function(corvane_run_script script folder files result)
    list(TRANSFORM files PREPEND ${folder}/)
    file(GLOB modules ${CMAKE_CURRENT_SOURCE_DIR}/*.py)
    add_custom_command(OUTPUT ${files} DEPENDS ${script} ${modules}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${CORVANE_PYTHON} -B ${CMAKE_CURRENT_SOURCE_DIR}/${script} ${folder} VERBATIM)
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# corvane_generate(SCRIPT FILE...): in corvane/resources, makes files that the resource scripts name.
macro(corvane_generate script)
    corvane_run_script(${script} ${CMAKE_CURRENT_BINARY_DIR} "${ARGN}" made)
    list(APPEND CORVANE_GENERATED ${made})
endmacro()

# corvane_fixtures(SCRIPT FILE...): makes files that every test finds through Corvane::Testing::Fixture.
function(corvane_fixtures script)
    corvane_run_script(${script} ${PROJECT_BINARY_DIR}/fixtures "${ARGN}" made)
    cmake_path(GET script STEM name)
    add_custom_target(fixtures_${name} DEPENDS ${made})
    add_dependencies(fixtures fixtures_${name})
endfunction()

# corvane_companion(NAME SOURCES ... [LIBRARIES ...]): a DLL that the library loads at run time.
function(corvane_companion name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    add_library(${name} SHARED ${arg_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
    target_link_options(${name} PRIVATE -Wl,--kill-at)
    add_dependencies(companions ${name})
    install(TARGETS ${name} RUNTIME DESTINATION bin ARCHIVE EXCLUDE_FROM_ALL COMPONENT unused)
endfunction()

# corvane_example(NAME SOURCES ... [DATA ...]): a host program. DATA files are copied beside it.
function(corvane_example name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;DATA")
    add_executable(${name} WIN32 ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE Corvane::Corvane)
    target_link_options(${name} PRIVATE -municode)
    target_precompile_headers(${name} REUSE_FROM host_headers)
    foreach(file IN LISTS arg_DATA)
        configure_file(${file} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${file} COPYONLY)
    endforeach()
    add_dependencies(${name} companions)
    add_dependencies(examples ${name})
endfunction()

# Registers a test under a label. The target LABEL_tests builds all that the label needs. A DESKTOP test has one of the
# desktops that `./dev test` makes to itself, since pointer, focus, clipboard and printers are shared by all programs
# on one.
function(corvane_register_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "DESKTOP" "LABEL;TIMEOUT" "COMMAND;NEEDS")
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 240)
    endif()
    set(command ${arg_COMMAND})
    if(arg_DESKTOP)
        list(PREPEND command ${PROJECT_SOURCE_DIR}/scripts/on_desktop)
    endif()
    add_test(NAME ${name} COMMAND ${command} WORKING_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
    set_tests_properties(${name} PROPERTIES LABELS ${arg_LABEL} TIMEOUT ${arg_TIMEOUT})
    if(arg_DESKTOP)
        set_tests_properties(${name} PROPERTIES RESOURCE_GROUPS desktops:1)
    endif()
    if(NOT TARGET ${arg_LABEL}_tests)
        add_custom_target(${arg_LABEL}_tests)
    endif()
    add_dependencies(${arg_LABEL}_tests ${arg_NEEDS})
endfunction()

# corvane_test_program(NAME SOURCES ... [LIBRARIES ...]): a GoogleTest program, linked as a host is.
function(corvane_test_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE test_support ${arg_LIBRARIES})
    target_precompile_headers(${name} REUSE_FROM test_support)
    add_dependencies(${name} fixtures companions)
endfunction()

# corvane_test(NAME LABEL label [DESKTOP] [TIMEOUT seconds] [SHARDS count] SOURCES ... [LIBRARIES ...]
# [NEEDS target...]): the program NAME_test.exe, run as one test, or as SHARDS tests that each run every SHARDS-th of
# its cases, side by side, so that a long program does not hold up the rest.
function(corvane_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "DESKTOP" "LABEL;TIMEOUT;SHARDS" "SOURCES;LIBRARIES;NEEDS")
    corvane_test_program(${name}_test SOURCES ${arg_SOURCES} LIBRARIES ${arg_LIBRARIES})
    if(arg_DESKTOP)
        set(desktop DESKTOP)
    endif()
    set(command wine $<TARGET_FILE:${name}_test> --gtest_brief=1)
    if(NOT arg_SHARDS)
        corvane_register_test(${name} LABEL ${arg_LABEL} ${desktop} TIMEOUT ${arg_TIMEOUT}
            NEEDS ${name}_test ${arg_NEEDS} COMMAND ${command})
        return()
    endif()
    math(EXPR last "${arg_SHARDS} - 1")
    foreach(shard RANGE ${last})
        corvane_register_test(${name}_shard${shard} LABEL ${arg_LABEL} ${desktop} TIMEOUT ${arg_TIMEOUT}
            NEEDS ${name}_test ${arg_NEEDS} COMMAND ${command})
        set_tests_properties(${name}_shard${shard} PROPERTIES
            ENVIRONMENT "GTEST_TOTAL_SHARDS=${arg_SHARDS};GTEST_SHARD_INDEX=${shard}")
    endforeach()
endfunction()

# corvane_benchmark(NAME SOURCES ...): the program NAME_bench.exe, which `./dev bench NAME` runs.
function(corvane_benchmark name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    add_executable(${name}_bench ${arg_SOURCES})
    target_link_libraries(${name}_bench PRIVATE bench_support ${arg_LIBRARIES})
    target_precompile_headers(${name}_bench REUSE_FROM host_headers)
    add_dependencies(${name}_bench companions)
endfunction()
