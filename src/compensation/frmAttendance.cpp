#include "compensation/frmAttendance.h"

frmAttendance::frmAttendance()
    : EmployeeWindowPlaceholder({QStringLiteral("Employee Absences"),
                                    QStringLiteral("The employee's absences and their deductions will be here."),
                                    QStringLiteral("There are no registered employees for this department."),
                                    QStringLiteral("Employee Absences")},
        Walks::DepartmentOrEveryone)
{
}
