#pragma once

#include "shell/RecordFrame.h"

// The memo of one employee (a window of its own, outside the main window).
// (The window's contents are still to come; its frame is complete.)
class frmMessage : public Shell::RecordFrame {
    Q_OBJECT

public:
    frmMessage();
};
