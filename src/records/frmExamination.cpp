#include "records/frmExamination.h"

#include "employee/ProfileHeader.h"

namespace {

Shell::RecordFrameSettings declared()
{
    Shell::RecordFrameSettings s;
    s.caption = QStringLiteral("");
    s.title = QStringLiteral("Employee Examination");
    s.emptyMessage = QStringLiteral("There are no registered employees for this department.");
    s.topDivisor = 3;
    s.individualKey = QStringLiteral("keyEmployeesExaminationIndividual");
    s.departmentKey = QStringLiteral("keyEmployeesExaminationDepartment");
    s.repickKeys = {Qt::CTRL | Qt::Key_M, Qt::CTRL | Qt::Key_R};
    s.walkKeys = Shell::WalkKeys::CtrlPage;
    s.header = ProfileHeaderOf;
    s.popup = true;
    s.actionKeys = {{Qt::CTRL | Qt::Key_A, QStringLiteral("keyAdd")}, {Qt::CTRL | Qt::Key_E, QStringLiteral("keyEdit")},
        {Qt::CTRL | Qt::Key_D, QStringLiteral("keyDelete")}};
    s.contents = QStringLiteral("The employee's examinations will be here.");
    return s;
}

} // namespace

frmExamination::frmExamination()
    : RecordFrame(declared())
{
}
