#pragma once

#include "shell/EmployeeWindowPlaceholder.h"

// The service record lines of one employee, or of a department's employees.
// (The window's contents are still to come; its protocol is complete.)
class frmServiceRecord : public Shell::EmployeeWindowPlaceholder {
    Q_OBJECT

public:
    frmServiceRecord();
};
