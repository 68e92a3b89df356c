#pragma once

#include "shell/RecordFrame.h"

// The educational background of one employee, or of a department's employees.
// (The window's contents are still to come; its frame is complete.)
class frmEducation : public Shell::RecordFrame {
    Q_OBJECT

public:
    frmEducation();
};
