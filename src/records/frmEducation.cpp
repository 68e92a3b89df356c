#include "records/frmEducation.h"

#include "employee/ProfileHeader.h"

namespace {

Shell::RecordFrameSettings declared()
{
    Shell::RecordFrameSettings s;
    s.caption = QStringLiteral(" Educational Background");
    s.title = QStringLiteral("Employee Profile");
    s.emptyMessage = QStringLiteral("There are no registered employees for this Department.");
    s.topDivisor = 4;
    s.individualKey = QStringLiteral("keyEmployeesEducationIndividual");
    s.departmentKey = QStringLiteral("keyEmployeesEducationDepartment");
    s.walkKeys = Shell::WalkKeys::CtrlPage;
    s.listCaption = QStringLiteral(" List of Educ (");
    s.header = ProfileHeaderOf;
    s.actionKeys
        = {{Qt::CTRL | Qt::Key_A, QStringLiteral("keyAdd")}, {Qt::CTRL | Qt::Key_D, QStringLiteral("keyDelete")}};
    s.contents = QStringLiteral("The employee's education entries and their editor will be here.");
    return s;
}

} // namespace

frmEducation::frmEducation()
    : RecordFrame(declared())
{
}
