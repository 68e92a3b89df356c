#include "records/frmAccomp.h"

#include "employee/ProfileHeader.h"

namespace {

Shell::RecordFrameSettings declared()
{
    Shell::RecordFrameSettings s;
    s.caption = QStringLiteral(" Accomplishments");
    s.title = QStringLiteral("Employee Profile");
    s.emptyMessage = QStringLiteral("There are no registered employees for this Department.");
    s.topDivisor = 4;
    s.individualKey = QStringLiteral("keyEmployeesAccomplishmentIndividual");
    s.departmentKey = QStringLiteral("keyEmployeesAccomplishmentDepartment");
    s.walkKeys = Shell::WalkKeys::CtrlPage;
    s.header = ProfileHeaderOf;
    s.actionKeys
        = {{Qt::CTRL | Qt::Key_A, QStringLiteral("keyAdd")}, {Qt::CTRL | Qt::Key_D, QStringLiteral("keyDelete")}};
    s.contents = QStringLiteral("The employee's accomplishments and their editor will be here.");
    return s;
}

} // namespace

frmAccomp::frmAccomp()
    : RecordFrame(declared())
{
}
