#pragma once

#include "shell/RecordFrame.h"

// The overtimes of one employee, or of a department's employees.
// (The window's contents are still to come; its frame is complete.)
class frmOvertime : public Shell::RecordFrame {
    Q_OBJECT

public:
    frmOvertime();
};
