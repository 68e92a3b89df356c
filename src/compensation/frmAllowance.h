#pragma once

#include "shell/RecordFrame.h"

// The allowances of one employee.
// (The window's contents are still to come; its frame is complete.)
class frmAllowance : public Shell::RecordFrame {
    Q_OBJECT

public:
    frmAllowance();
};
