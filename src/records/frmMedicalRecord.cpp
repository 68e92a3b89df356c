#include "records/frmMedicalRecord.h"

frmMedicalRecord::frmMedicalRecord()
    : EmployeeWindowPlaceholder(
        {QStringLiteral("Medical Record Profile"), QStringLiteral("The employee's medical records will be here."),
            QStringLiteral("There are no registered employees for this Department."),
            QStringLiteral("Medical Record Profile")},
        Walks::Department)
{
}
