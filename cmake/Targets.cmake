# How the project declares its libraries, programs and tests.

add_library(rpg_options INTERFACE)
target_include_directories(rpg_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_options(rpg_options INTERFACE -Wall -Wextra -Werror -Wno-missing-field-initializers)
target_link_libraries(rpg_options INTERFACE fmt::fmt protobuf::libprotobuf)
if(RPG_FUZZ)
  target_compile_options(rpg_options INTERFACE -fsanitize-coverage=trace-pc)
endif()

# Only outside headers are precompiled: no edit of ours invalidates them.
set(RPG_OUTSIDE_HEADERS
    <algorithm> <array> <filesystem> <functional> <map> <memory> <optional> <ranges> <set> <span> <string>
    <string_view> <unordered_map> <variant> <vector> <fmt/core.h>
    <google/protobuf/generated_message_reflection.h> <google/protobuf/generated_enum_reflection.h>
    <google/protobuf/extension_set.h> <google/protobuf/message.h> <google/protobuf/repeated_field.h>)

# rpg_precompile(NAME HEADER...): a target that only holds a precompiled header for others to reuse.
function(rpg_precompile name)
  file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE rpg_options)
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

rpg_precompile(rpg_headers ${RPG_OUTSIDE_HEADERS})

# The floors are shared where many programs link them: the test build has some thirty, each of which would otherwise
# hold its own copy of the whole game. A shared floor must resolve every symbol from the floors below it.
if(RPG_SHARED)
  set(RPG_LIBRARY_TYPE SHARED)
else()
  set(RPG_LIBRARY_TYPE STATIC)
endif()

# rpg_library(NAME LIB...): one floor, which sees only the libraries named. Its folders add their own sources.
function(rpg_library name)
  add_library(${name} ${RPG_LIBRARY_TYPE})
  target_link_libraries(${name} PUBLIC rpg_options ${ARGN})
  if(RPG_SHARED)
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
  endif()
  target_precompile_headers(${name} REUSE_FROM rpg_headers)
endfunction()

# rpg_test(NAME SOURCES file... LIBS lib... [SHARDS n]): one area's test program, run by CTest in n parts.
function(rpg_test name)
  cmake_parse_arguments(arg "" "SHARDS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE rpg_options rpg_test_main ${arg_LIBS})
  target_precompile_headers(${name} REUSE_FROM rpg_test_headers)
  if(NOT arg_SHARDS)
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
    return()
  endif()
  math(EXPR last "${arg_SHARDS} - 1")
  foreach(shard RANGE ${last})
    add_test(NAME ${name}.${shard} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name}.${shard} PROPERTIES
                         ENVIRONMENT "GTEST_TOTAL_SHARDS=${arg_SHARDS};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endfunction()

# Adds every subfolder that has a CMakeLists.txt, so that a new feature or test area touches no shared list.
function(rpg_add_subfolders)
  file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH folder)
    add_subdirectory(${folder})
  endforeach()
endfunction()
