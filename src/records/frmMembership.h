#pragma once

#include "shell/EmployeeWindowPlaceholder.h"

// The memberships of one employee, or of a department's employees.
// (The window's contents are still to come; its protocol is complete.)
class frmMembership : public Shell::EmployeeWindowPlaceholder {
    Q_OBJECT

public:
    frmMembership();
};
