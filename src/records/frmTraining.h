#pragma once

#include "shell/EmployeeWindowPlaceholder.h"

// The trainings of one employee, or of a department's employees.
// (The window's contents are still to come; its protocol is complete.)
class frmTraining : public Shell::EmployeeWindowPlaceholder {
    Q_OBJECT

public:
    frmTraining();
};
