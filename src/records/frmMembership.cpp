#include "records/frmMembership.h"

frmMembership::frmMembership()
    : EmployeeWindowPlaceholder(
        {QStringLiteral("Membership Profile"),
            QStringLiteral("The employee's memberships in clubs and associations will be here."),
            QStringLiteral("There are no registered employees for this Department."),
            QStringLiteral("Membership Profile")},
        Walks::Department)
{
}
