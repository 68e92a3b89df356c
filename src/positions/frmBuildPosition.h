#pragma once

#include "shell/MirraneWindow.h"

// The position build file.
// (The window's contents are still to come; its protocol is complete.)
class frmBuildPosition : public Shell::MirraneWindow {
    Q_OBJECT

public:
    frmBuildPosition();

protected:
    void setupControls(QWidget *body) override;
};
