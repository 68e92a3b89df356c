#include "compensation/frmOvertime.h"

frmOvertime::frmOvertime()
    : EmployeeWindowPlaceholder(
        {QStringLiteral("Employee Overtime"), QStringLiteral("The employee's overtime will be here."),
            QStringLiteral("There are no registered employees for this department."),
            QStringLiteral("Employee Overtime")},
        Walks::Department)
{
}
