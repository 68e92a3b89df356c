#pragma once

#include "shell/EmployeeWindowPlaceholder.h"

// The accomplishments of one employee, or of a department's employees.
// (The window's contents are still to come; its protocol is complete.)
class frmAccomp : public Shell::EmployeeWindowPlaceholder {
    Q_OBJECT

public:
    frmAccomp();
};
