#include "records/frmMembership.h"

#include "employee/ProfileHeader.h"

namespace {

Shell::RecordFrameSettings declared()
{
    Shell::RecordFrameSettings s;
    s.caption = QStringLiteral(" Memberships");
    s.title = QStringLiteral("Membership Profile");
    s.emptyMessage = QStringLiteral("There are no registered employees for this Department.");
    s.topDivisor = 4;
    s.individualKey = QStringLiteral("keyEmployeesMembershipIndividual");
    s.departmentKey = QStringLiteral("keyEmployeesMembershipDepartment");
    s.walkKeys = Shell::WalkKeys::CtrlPage;
    s.listCaption = QStringLiteral(" List of Mem (");
    s.header = ProfileHeaderOf;
    s.actionKeys
        = {{Qt::CTRL | Qt::Key_A, QStringLiteral("keyAdd")}, {Qt::CTRL | Qt::Key_D, QStringLiteral("keyDelete")}};
    s.contents = QStringLiteral("The employee's memberships and their editor will be here.");
    return s;
}

} // namespace

frmMembership::frmMembership()
    : RecordFrame(declared())
{
}
