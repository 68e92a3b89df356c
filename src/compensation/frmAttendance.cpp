#include "compensation/frmAttendance.h"

#include "employee/ProfileHeader.h"

namespace {

Shell::RecordFrameSettings declared()
{
    Shell::RecordFrameSettings s;
    s.caption = QStringLiteral(" Attendance");
    s.title = QStringLiteral("Employee Absences");
    s.emptyMessage = QStringLiteral("There are no registered employees for this department.");
    s.topDivisor = 2;
    s.individualKey = QStringLiteral("keyEmployeesAttendanceIndividual");
    s.departmentKey = QStringLiteral("keyEmployeesAttendanceDepartment");
    s.repickKeys = {Qt::Key_F9, Qt::Key_F10};
    s.walkKeys = Shell::WalkKeys::F3F4;
    s.walksEveryone = true;
    s.header = ProfileHeaderOf;
    s.contents = QStringLiteral("The employee's absences and their deductions will be here.");
    return s;
}

} // namespace

frmAttendance::frmAttendance()
    : RecordFrame(declared())
{
}
