# Runs cmake/CheckLayers.cmake on a small tree written into WORK: first with includes
# that keep to the layers (it must pass), then with planted ones that do not (it must
# fail, naming exactly those, each at its file and line).
#   cmake -DCHECKER=<CheckLayers.cmake> -DWORK=<scratch folder> -P cmake/CheckLayersTest.cmake

cmake_policy(VERSION 3.25)

if(NOT CHECKER OR NOT WORK)
  message(FATAL_ERROR "usage: cmake -DCHECKER=<CheckLayers.cmake> -DWORK=<folder> -P CheckLayersTest.cmake")
endif()
file(REMOVE_RECURSE "${WORK}")

# Each file of the tree: its path and its lines, "|" between lines, @SEMI@ for a semicolon.
set(good
    "src/platform/core/Convert.h|#pragma once"
    "src/platform/db/Call.cpp|#include \"platform/db/Call.h\"|#include \"platform/core/Convert.h\""
    "src/platform/db/Call.h|#pragma once"
    "src/server/Registry.h|#include \"platform/db/Call.h\""
    "src/portiva/clsPortiva.h|#include \"server/Registry.h\""
    "src/shell/WindowRegistry.h|#include \"portiva/clsPortiva.h\"|#include \"bindora/ListStore.h\""
    "src/bindora/ListStore.h|#include <QString>|#include \"server/Registry.h\""
    "src/records/frmA.cpp|#include \"Local.h\"|#include \"shell/WindowRegistry.h\"|#include \"frmA.moc\""
    "src/records/Local.h|#include \"../shell/WindowRegistry.h\""
    "src/app/Startup.h|#include \"records/Local.h\"|#include \"appraisal/frmAppraisal.h\""
    "src/appraisal/frmAppraisal.h|#include \"employee/clsEmployeeProfile.h\""
    "src/employee/clsEmployeeProfile.h|#include \"shell/WindowRegistry.h\""
    "src/tools/main.cpp|#include \"server/Registry.h\"|#include \"portiva/clsPortiva.h\""
    "tests/support/TestSession.h|#include \"app/Startup.h\""
    "tests/platform/report/Helper.h|#include \"platform/report/Report.h\"|#include \"server/Registry.h\""
    "tests/reports/tst_R.cpp|#include \"TestSession.h\"|#include \"../platform/report/Helper.h\"|#include \"../../tests/support/TestSession.h\""
    "tests/mainroad/tst_M.cpp|#include \"app/Startup.h\"|#include \"records/Local.h\"")

# file|line|include: every one of them must be reported, and nothing else.
set(bad
    "src/platform/core/Bad.h|3|server/Registry.h"
    "src/platform/ui/Bad.cpp|2|platform/report/Report.h"
    "src/records/frmB.cpp|4|appraisal/frmAppraisal.h"
    "src/bindora/Bad.cpp|2|portiva/clsPortiva.h"
    "src/employee/Bad.cpp|2|../setup/frmS.h"
    "src/shell/Bad.cpp|4|employee/clsEmployeeProfile.h"
    "src/shell/Bad.cpp|5|employee/clsEmployeeProfile.h"
    "src/server/Bad.cpp|2|../../tests/support/TestSession.h"
    "src/tools/Bad.cpp|2|app/Startup.h"
    "tests/employee/tst_E.cpp|3|setup/frmS.h"
    "tests/server/tst_S.cpp|2|../shell/Helper.h"
    "src/widgets/W.cpp|1|")
set(bad_files
    "src/platform/core/Bad.h|#pragma once|// a comment@SEMI@ with a semicolon|#include \"server/Registry.h\""
    "src/platform/ui/Bad.cpp|#include \"platform/db/Call.h\"|#include \"platform/report/Report.h\""
    "src/records/frmB.cpp|#include \"shell/WindowRegistry.h\"||int x = 0@SEMI@ // @SEMI@|#include \"appraisal/frmAppraisal.h\""
    "src/bindora/Bad.cpp|#include \"server/Registry.h\"|#include \"portiva/clsPortiva.h\""
    "src/setup/frmS.h|#include \"employee/clsEmployeeProfile.h\""
    "src/employee/Bad.cpp|#include \"clsEmployeeProfile.h\"|#include \"../setup/frmS.h\""
    "src/shell/Bad.cpp|#include \"WindowRegistry.h\"|||  #  include \"employee/clsEmployeeProfile.h\" // twice|  #  include \"employee/clsEmployeeProfile.h\" // twice"
    "src/server/Bad.cpp|#include \"Registry.h\"|#include \"../../tests/support/TestSession.h\""
    "src/tools/Bad.cpp|#include \"server/Registry.h\"|#include \"app/Startup.h\""
    "tests/employee/tst_E.cpp|#include \"TestSession.h\"|#include \"employee/clsEmployeeProfile.h\"|#include \"setup/frmS.h\""
    "tests/shell/Helper.h|#include \"shell/WindowRegistry.h\""
    "tests/server/tst_S.cpp|#include \"server/Registry.h\"|#include \"../shell/Helper.h\""
    "src/widgets/W.cpp|#include \"shell/WindowRegistry.h\"")

function(write_tree entries)
  foreach(entry IN LISTS entries)
    string(REPLACE "|" ";" parts "${entry}")
    list(POP_FRONT parts path)
    string(REPLACE ";" "\n" text "${parts}")
    string(REPLACE "@SEMI@" ";" text "${text}")
    file(WRITE "${WORK}/${path}" "${text}\n")
  endforeach()
endfunction()

function(check_tree out_rc out_text)
  execute_process(COMMAND "${CMAKE_COMMAND}" -DROOT=${WORK} -P "${CHECKER}" RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  set(${out_rc} ${rc} PARENT_SCOPE)
  set(${out_text} "${out}${err}" PARENT_SCOPE)
endfunction()

write_tree("${good}")
check_tree(rc text)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "includes that keep to the layers were refused:\n${text}")
endif()

write_tree("${bad_files}")
check_tree(rc text)
if(rc EQUAL 0)
  message(FATAL_ERROR "planted includes across the layers passed:\n${text}")
endif()
set(missing "")
foreach(entry IN LISTS bad)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 path)
  list(GET parts 1 line)
  list(GET parts 2 name)
  if(name STREQUAL "")
    set(expected "${path}:${line}: ")
  else()
    set(expected "${path}:${line}: includes \"${name}\"")
  endif()
  string(FIND "${text}" "${expected}" at)
  if(at EQUAL -1)
    string(APPEND missing "  ${expected}\n")
  endif()
endforeach()
string(REGEX MATCHALL "\n?[^\n:]+:[0-9]+: " reported "${text}")
list(LENGTH reported reported_count)
list(LENGTH bad expected_count)
if(missing OR NOT reported_count EQUAL expected_count)
  message(FATAL_ERROR "expected ${expected_count} faults, ${reported_count} reported; not reported:\n${missing}"
                      "the checker said:\n${text}")
endif()
message(STATUS "all ${expected_count} planted includes across the layers are named")
