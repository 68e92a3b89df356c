#include "records/frmServiceRecord.h"

#include "employee/ProfileHeader.h"

namespace {

Shell::RecordFrameSettings declared()
{
    Shell::RecordFrameSettings s;
    s.caption = QStringLiteral(" Service Record");
    s.title = QStringLiteral("Employee Service Record");
    s.emptyMessage = QStringLiteral("There are no registered employees for this department.");
    s.topDivisor = 2;
    s.individualKey = QStringLiteral("keyEmployeesServiceRecordIndividual");
    s.departmentKey = QStringLiteral("keyEmployeesServiceRecordDepartment");
    s.repickKeys = {Qt::Key_F9, Qt::Key_F10};
    s.walkKeys = Shell::WalkKeys::F3F4;
    s.header = ProfileHeaderOf;
    s.popup = true;
    s.actionKeys = {{Qt::CTRL | Qt::Key_N, QStringLiteral("keyAdd")},
        {Qt::CTRL | Qt::Key_D, QStringLiteral("keyDelete")}, {Qt::CTRL | Qt::Key_E, QStringLiteral("keyEdit")}};
    s.contents = QStringLiteral("The employee's service record lines will be here.");
    return s;
}

} // namespace

frmServiceRecord::frmServiceRecord()
    : RecordFrame(declared())
{
}
