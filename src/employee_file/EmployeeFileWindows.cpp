/*
 * Registers frmEmployeeFile and frmLeavesAdvance with the shell's window registry, with one call
 * per window type.
 */
#include "employee_file/EmployeeFileWindows.h"

#include "employee_file/frmEmployeeFile.h"
#include "employee_file/frmLeavesAdvance.h"
#include "shell/WindowRegistry.h"

void registerEmployeeFileWindows()
{
    Shell::registerWindow<frmEmployeeFile>();
    Shell::registerWindow<frmLeavesAdvance>();
}
