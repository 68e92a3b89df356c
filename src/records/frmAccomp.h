#pragma once

#include "shell/RecordFrame.h"

// The accomplishments of one employee, or of a department's employees.
// (The window's contents are still to come; its frame is complete.)
class frmAccomp : public Shell::RecordFrame {
    Q_OBJECT

public:
    frmAccomp();
};
