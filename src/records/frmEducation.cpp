#include "records/frmEducation.h"

frmEducation::frmEducation()
    : EmployeeWindowPlaceholder(
        {QStringLiteral("Employee Education"), QStringLiteral("The employee's education will be here."),
            QStringLiteral("There are no registered employees for this Department."),
            QStringLiteral("Employee Profile")},
        Walks::Department)
{
}
