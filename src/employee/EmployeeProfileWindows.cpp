/*
 * Makes the seven employee profile window classes known to the shell's window registry, one
 * Shell::registerWindow call per class, so each can later be opened by name; it needs calling only
 * once.
 */
#include "employee/EmployeeProfileWindows.h"

#include "employee/frmBirthdayList.h"
#include "employee/frmEmployeeList.h"
#include "employee/frmEvaluation.h"
#include "employee/frmEvaluationList.h"
#include "employee/frmExpiringContract.h"
#include "employee/frmExpiringPRC.h"
#include "employee/frmProvAddress.h"
#include "shell/WindowRegistry.h"

void registerEmployeeProfileWindows()
{
    Shell::registerWindow<frmBirthdayList>();
    Shell::registerWindow<frmEmployeeList>();
    Shell::registerWindow<frmEvaluation>();
    Shell::registerWindow<frmEvaluationList>();
    Shell::registerWindow<frmExpiringContract>();
    Shell::registerWindow<frmExpiringPRC>();
    Shell::registerWindow<frmProvAddress>();
}
