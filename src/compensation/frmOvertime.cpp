#include "compensation/frmOvertime.h"

#include "employee/ProfileHeader.h"

namespace {

Shell::RecordFrameSettings declared()
{
    Shell::RecordFrameSettings s;
    s.caption = QStringLiteral(" Overtimes");
    s.title = QStringLiteral("Employee Overtime");
    s.emptyMessage = QStringLiteral("There are no registered employees for this department.");
    s.topDivisor = 2;
    s.individualKey = QStringLiteral("keyEmployeesOvertimeIndividual");
    s.departmentKey = QStringLiteral("keyEmployeesOvertimeDepartment");
    s.repickKeys = {Qt::CTRL | Qt::Key_M, Qt::CTRL | Qt::Key_R};
    s.walkKeys = Shell::WalkKeys::CtrlPage;
    s.listCaption = QStringLiteral(" List of Overtime (");
    s.header = ProfileHeaderOf;
    s.popup = true;
    s.actionKeys = {{Qt::CTRL | Qt::Key_A, QStringLiteral("keyAdd")},
        {Qt::CTRL | Qt::Key_D, QStringLiteral("keyDelete")}, {Qt::CTRL | Qt::Key_E, QStringLiteral("keyEdit")}};
    s.contents = QStringLiteral("The employee's overtimes will be here.");
    return s;
}

} // namespace

frmOvertime::frmOvertime()
    : RecordFrame(declared())
{
}
