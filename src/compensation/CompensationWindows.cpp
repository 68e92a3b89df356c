/*
 * Registers the six time and compensation windows with the shell's window registry, one call per
 * window type, so the shell can create each of them; the function is meant to run once, before
 * start-up.
 */
#include "compensation/CompensationWindows.h"

#include "compensation/frmAllowance.h"
#include "compensation/frmAllowanceFile.h"
#include "compensation/frmAttendance.h"
#include "compensation/frmDeleteAllowance.h"
#include "compensation/frmOvertime.h"
#include "compensation/frmOvertimeFile.h"
#include "shell/WindowRegistry.h"

void registerCompensationWindows()
{
    Shell::registerWindow<frmAllowance>();
    Shell::registerWindow<frmAllowanceFile>();
    Shell::registerWindow<frmDeleteAllowance>();
    Shell::registerWindow<frmOvertime>();
    Shell::registerWindow<frmOvertimeFile>();
    Shell::registerWindow<frmAttendance>();
}
