#include "employee_file/frmEmployeeFile.h"

frmEmployeeFile::frmEmployeeFile()
    : EmployeeWindowPlaceholder(
        {QStringLiteral("Employee Profile"),
            QStringLiteral("The employee's master file will be here: identification, employment, wage "
                           "and tax, contacts, dependents, leaves, skills, offenses and photo."),
            QStringLiteral("There are no registered employees for this department."),
            QStringLiteral("Employee Profile")},
        Walks::Department)
{
}

void frmEmployeeFile::onUnload()
{
    setModeKey(QString());
}
