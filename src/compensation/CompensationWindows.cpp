#include "compensation/CompensationWindows.h"

#include "compensation/frmAllowance.h"
#include "compensation/frmAttendance.h"
#include "compensation/frmOvertime.h"
#include "shell/WindowRegistry.h"

void registerCompensationWindows()
{
    Shell::registerWindow<frmAllowance>();
    Shell::registerWindow<frmOvertime>();
    Shell::registerWindow<frmAttendance>();
}
