#pragma once

#include "shell/EmployeeWindowPlaceholder.h"

// The allowances of one employee. Opened on a department it shows nobody: it acts on
// ViewMode 0 only.
// (The window's contents are still to come; its protocol is complete.)
class frmAllowance : public Shell::EmployeeWindowPlaceholder {
    Q_OBJECT

public:
    frmAllowance();
};
