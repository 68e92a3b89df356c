#include "records/frmTraining.h"

#include "employee/ProfileHeader.h"

namespace {

Shell::RecordFrameSettings declared()
{
    Shell::RecordFrameSettings s;
    s.caption = QStringLiteral(" Employee Trainings");
    s.title = QStringLiteral("Employee Training");
    s.emptyMessage = QStringLiteral("There are no registered employees for this department.");
    s.topDivisor = 4;
    s.individualKey = QStringLiteral("keyEmployeesTrainingIndividual");
    s.departmentKey = QStringLiteral("keyEmployeesTrainingDepartment");
    s.repickKeys = {Qt::Key_F9, Qt::Key_F10};
    s.walkKeys = Shell::WalkKeys::F3F4;
    s.header = ProfileHeaderOf;
    s.popup = true;
    s.actionKeys = {{Qt::CTRL | Qt::Key_N, QStringLiteral("keyAdd")}, {Qt::CTRL | Qt::Key_E, QStringLiteral("keyEdit")},
        {Qt::CTRL | Qt::Key_D, QStringLiteral("keyDelete")}};
    s.contents = QStringLiteral("The employee's trainings will be here.");
    return s;
}

} // namespace

frmTraining::frmTraining()
    : RecordFrame(declared())
{
}
