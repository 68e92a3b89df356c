#pragma once

#include "shell/RecordFrame.h"

// The service record lines of one employee, or of a department's employees.
// (The window's contents are still to come; its frame is complete.)
class frmServiceRecord : public Shell::RecordFrame {
    Q_OBJECT

public:
    frmServiceRecord();
};
