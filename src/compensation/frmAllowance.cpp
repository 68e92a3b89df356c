#include "compensation/frmAllowance.h"

frmAllowance::frmAllowance()
    : EmployeeWindowPlaceholder(
        {QStringLiteral("Employee Allowance"), QStringLiteral("The employee's allowances will be here."),
            QStringLiteral(""), QStringLiteral("")},
        Walks::OneEmployeeOnly)
{
}
