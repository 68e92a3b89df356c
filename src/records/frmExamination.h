#pragma once

#include "shell/RecordFrame.h"

// The examinations of one employee, or of a department's employees.
// (The window's contents are still to come; its frame is complete.)
class frmExamination : public Shell::RecordFrame {
    Q_OBJECT

public:
    frmExamination();
};
