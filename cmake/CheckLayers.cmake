# Checks that no #include "..." of src/ or tests/ goes up or across the layers.
#   cmake -DROOT=<source tree> -P cmake/CheckLayers.cmake
# Fails naming the file, the line and the include for every one that does.
#
# A folder may include its own headers and those of the folders of a lower layer:
#   platform/core < platform/db < platform/ui < platform/report < server
#   < portiva, bindora < shell < employee < setup
#   < employee_file, records, compensation, positions, reports, appraisal < app, tools
# Folders of one layer never include each other: the windows of the subsystems reach
# each other through the dispatcher and the window protocol. src/ never includes tests/.
# A test folder tests/<folder> is held to the layer of src/<folder>; it may also include
# the shared fixtures of tests/support and, since every test runs on a database the
# server's migrations build, the server; tests/mainroad drives the whole program.

cmake_policy(VERSION 3.25)

set(mirrane_layers
    platform/core=0
    platform/db=1
    platform/ui=2
    platform/report=3
    server=4
    portiva=5
    bindora=5
    shell=6
    employee=7
    setup=8
    employee_file=9
    records=9
    compensation=9
    positions=9
    reports=9
    appraisal=9
    app=10
    tools=10)
# Test folders that are no library: the fixtures every test may include, and the
# tests of the whole program.
set(mirrane_test_layers tests/support=100 tests/mainroad=11)

if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source tree> -P CheckLayers.cmake")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

foreach(entry IN LISTS mirrane_layers mirrane_test_layers)
  string(REPLACE "=" ";" pair "${entry}")
  list(GET pair 0 name)
  list(GET pair 1 rank)
  set(rank_${name} ${rank})
endforeach()

# The layer of a path relative to ROOT ("src/shell/X.h", "tests/records/tst_Y.cpp"):
# sets <out> to its name ("shell", "platform/db", "tests/support") or to "?<folder>"
# for a folder the table does not know, and <out>_TESTS to whether it lies in tests/.
function(layer_of path out)
  set(layer "")
  set(in_tests FALSE)
  if(path MATCHES "^(src|tests)/([^/]+)(/([^/]+))?/")
    set(top ${CMAKE_MATCH_1})
    set(folder ${CMAKE_MATCH_2})
    if(folder STREQUAL "platform" AND CMAKE_MATCH_4)
      set(folder platform/${CMAKE_MATCH_4})
    endif()
    if(top STREQUAL "tests")
      set(in_tests TRUE)
      if(DEFINED rank_tests/${folder})
        set(folder tests/${folder})
      endif()
    endif()
    if(DEFINED rank_${folder})
      set(layer ${folder})
    else()
      set(layer "?${top}/${folder}")
    endif()
  endif()
  set(${out} "${layer}" PARENT_SCOPE)
  set(${out}_TESTS ${in_tests} PARENT_SCOPE)
endfunction()

# The line numbers (1-based) at which <text> occurs in <file>.
function(lines_of file text out)
  file(READ "${file}" content)
  set(lines "")
  set(offset 0)
  string(FIND "${content}" "${text}" at)
  while(at GREATER -1)
    math(EXPR end "${offset} + ${at}")
    string(SUBSTRING "${content}" 0 ${end} before)
    string(REGEX MATCHALL "\n" newlines "${before}")
    list(LENGTH newlines count)
    math(EXPR line "${count} + 1")
    list(APPEND lines ${line})
    string(LENGTH "${text}" length)
    math(EXPR offset "${end} + ${length}")
    string(SUBSTRING "${content}" ${offset} -1 rest)
    string(FIND "${rest}" "${text}" at)
  endwhile()
  set(${out} ${lines} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE "${ROOT}" "${ROOT}/src/*.h" "${ROOT}/src/*.cpp" "${ROOT}/tests/*.h"
     "${ROOT}/tests/*.cpp")
list(SORT files)

set(faults 0)
set(checked 0)
foreach(file IN LISTS files)
  layer_of("${file}" from)
  if(from MATCHES "^\\?")
    string(SUBSTRING "${from}" 1 -1 folder)
    message(NOTICE "${file}:1: the folder ${folder} has no layer; add it to cmake/CheckLayers.cmake")
    math(EXPR faults "${faults} + 1")
    continue()
  endif()
  if(from STREQUAL "")
    continue()
  endif()
  get_filename_component(dir "${ROOT}/${file}" DIRECTORY)
  file(STRINGS "${ROOT}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
  list(REMOVE_DUPLICATES includes) # lines_of() names every line of a repeated one
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" name "${line}")
    math(EXPR checked "${checked} + 1")
    # Resolve the way the compiler does: beside the including file first, then the
    # test fixtures (on the include path of every test), then the folders under src/.
    if(EXISTS "${dir}/${name}")
      get_filename_component(target "${dir}/${name}" ABSOLUTE)
      file(RELATIVE_PATH target "${ROOT}" "${target}")
    elseif(from_TESTS AND EXISTS "${ROOT}/tests/support/${name}")
      set(target "tests/support/${name}")
    elseif(name MATCHES "/")
      set(target "src/${name}")
    else()
      continue() # generated beside the object (moc)
    endif()
    layer_of("${target}" to)
    if(to STREQUAL "" OR (to MATCHES "^\\?src/" AND NOT EXISTS "${ROOT}/${target}"))
      continue() # outside the tree
    endif()
    set(why "")
    if(to STREQUAL from)
      continue()
    elseif(to MATCHES "^\\?")
      string(SUBSTRING "${to}" 1 -1 folder)
      set(why "the folder ${folder} has no layer")
    elseif(to_TESTS AND NOT from_TESTS)
      set(why "the program never includes the tests")
    elseif(to STREQUAL "tests/support")
      continue()
    elseif(rank_${to} LESS rank_${from})
      continue()
    elseif(from_TESTS AND to STREQUAL "server")
      continue()
    elseif(rank_${to} EQUAL rank_${from})
      set(why "${to} is beside ${from}, not below it")
    else()
      set(why "${to} is above ${from}")
    endif()
    lines_of("${ROOT}/${file}" "${line}" at)
    foreach(number IN LISTS at)
      message(NOTICE "${file}:${number}: includes \"${name}\": ${why}")
      math(EXPR faults "${faults} + 1")
    endforeach()
  endforeach()
endforeach()

list(LENGTH files count)
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) go up or across the layers (see cmake/CheckLayers.cmake)")
endif()
message(STATUS "${checked} includes of ${count} files keep to the layers")
