#pragma once

#include "shell/EmployeeWindowPlaceholder.h"

// The employee master file: one employee, or the employees of a department walked one by one.
// It empties its ModeKey whenever it unloads, so a later pick of the same employee loads
// it anew.
// (The window's contents are still to come; its protocol is complete.)
class frmEmployeeFile : public Shell::EmployeeWindowPlaceholder {
    Q_OBJECT

public:
    frmEmployeeFile();

protected:
    void onUnload() override;
};
