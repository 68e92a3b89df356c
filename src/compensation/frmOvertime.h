#pragma once

#include "shell/EmployeeWindowPlaceholder.h"

// The overtime of one employee, or of a department's employees.
// (The window's contents are still to come; its protocol is complete.)
class frmOvertime : public Shell::EmployeeWindowPlaceholder {
    Q_OBJECT

public:
    frmOvertime();
};
