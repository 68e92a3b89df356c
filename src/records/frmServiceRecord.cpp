#include "records/frmServiceRecord.h"

frmServiceRecord::frmServiceRecord()
    : EmployeeWindowPlaceholder(
        {QStringLiteral("Employee Service Record"), QStringLiteral("The employee's service record lines will be here."),
            QStringLiteral("There are no registered employees for this department."),
            QStringLiteral("Employee Service Record")},
        Walks::Department)
{
}
