#include "records/frmExamination.h"

frmExamination::frmExamination()
    : EmployeeWindowPlaceholder(
        {QStringLiteral("Employee Examination"), QStringLiteral("The employee's examinations will be here."),
            QStringLiteral("There are no registered employees for this department."),
            QStringLiteral("Employee Examination")},
        Walks::Department)
{
}
