#include "compensation/frmAllowance.h"

#include "employee/ProfileHeader.h"

namespace {

Shell::RecordFrameSettings declared()
{
    Shell::RecordFrameSettings s;
    s.caption = QStringLiteral(" Allowance List");
    s.title = QStringLiteral("Employee Allowance");
    s.topDivisor = 4;
    s.individualKey = QStringLiteral("keyEmployeesAllowanceIndividual");
    s.departmentKey = QStringLiteral("keyEmployeesAllowanceDepartment");
    s.repickKeys = {Qt::CTRL | Qt::Key_E, Qt::CTRL | Qt::Key_D};
    s.walkKeys = Shell::WalkKeys::CtrlPage;
    s.walksDepartment = false;
    s.header = ProfileHeaderOf;
    s.popup = true;
    s.actionKeys = {{Qt::CTRL | Qt::Key_A, QStringLiteral("keyAdd")}};
    s.contents = QStringLiteral("The employee's allowances will be here.");
    return s;
}

} // namespace

frmAllowance::frmAllowance()
    : RecordFrame(declared())
{
}
