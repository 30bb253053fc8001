# Fails for each include that reaches up to a higher floor. The linker can't see those of types and inline code.
# cmake -DROOT=<project> -P CheckIncludes.cmake
cmake_minimum_required(VERSION 3.25)

# From the ground up. Any other folder of src/ is a feature.
set(floors protobuf host runtime config ui dialogs feature app)
# The fronts stand on the host, beside the logic: only the app may include them, and the script the window.
set(fronts host/window host/script)

function(floor_of path out)
  string(REGEX MATCH "^(host/window|host/script|[^/]+)/" folder "${path}")
  if(CMAKE_MATCH_1 IN_LIST floors OR CMAKE_MATCH_1 IN_LIST fronts)
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
  else()
    set(${out} feature PARENT_SCOPE)
  endif()
endfunction()

function(floors_within_reach floor out)
  set(order ${floors})
  if(floor IN_LIST fronts)
    set(order protobuf host ${fronts})
  elseif(floor STREQUAL "app")
    list(PREPEND order ${fronts})
  endif()
  list(FIND order ${floor} height)
  math(EXPR count "${height} + 1")
  list(SUBLIST order 0 ${count} reach)
  set(${out} ${reach} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/src/*.h ${ROOT}/src/*.cpp ${ROOT}/protobuf/*.h ${ROOT}/protobuf/*.cpp)
if(NOT files)
  message(FATAL_ERROR "no sources under ${ROOT}")
endif()

foreach(file IN LISTS files)
  string(REGEX REPLACE "^src/" "" path ${file})
  floor_of(${path} own)
  floors_within_reach(${own} reach)
  file(STRINGS ${ROOT}/${file} includes REGEX "^#include \"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
    floor_of(${header} theirs)
    if(NOT theirs IN_LIST reach)
      message(SEND_ERROR "${file} (${own}) includes ${header} (${theirs})")
    endif()
  endforeach()
endforeach()
