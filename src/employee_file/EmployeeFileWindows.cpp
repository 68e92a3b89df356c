#include "employee_file/EmployeeFileWindows.h"

#include "employee_file/frmEmployeeFile.h"
#include "shell/WindowRegistry.h"

void registerEmployeeFileWindows()
{
    Shell::registerWindow<frmEmployeeFile>();
}
