#pragma once

#include "shell/EmployeeWindowPlaceholder.h"

// The absences of one employee, of a department's employees, or (ViewMode 2) of every
// employee in name order.
// (The window's contents are still to come; its protocol is complete.)
class frmAttendance : public Shell::EmployeeWindowPlaceholder {
    Q_OBJECT

public:
    frmAttendance();
};
