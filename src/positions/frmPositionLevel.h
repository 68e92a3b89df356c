#pragma once

#include "shell/MirraneWindow.h"

// The position level editor, a window of its own.
// (The window's contents are still to come; its protocol is complete.)
class frmPositionLevel : public Shell::MirraneWindow {
    Q_OBJECT

public:
    frmPositionLevel();

protected:
    void setupControls(QWidget *body) override;
};
