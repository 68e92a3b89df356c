#include "records/frmTraining.h"

frmTraining::frmTraining()
    : EmployeeWindowPlaceholder(
        {QStringLiteral("Employee Training"), QStringLiteral("The employee's trainings will be here."),
            QStringLiteral("There are no registered employees for this department."),
            QStringLiteral("Employee Training")},
        Walks::Department)
{
}
