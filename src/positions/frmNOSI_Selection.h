#pragma once

#include "shell/MirraneWindow.h"

// The list of notices of step increment.
// (The window's contents are still to come; its protocol is complete.)
class frmNOSI_Selection : public Shell::MirraneWindow {
    Q_OBJECT

public:
    frmNOSI_Selection();

protected:
    void setupControls(QWidget *body) override;
};
