#include "records/frmAccomp.h"

frmAccomp::frmAccomp()
    : EmployeeWindowPlaceholder(
        {QStringLiteral("Employee Accomplishments"), QStringLiteral("The employee's accomplishments will be here."),
            QStringLiteral("There are no registered employees for this Department."),
            QStringLiteral("Employee Profile")},
        Walks::Department)
{
}
