#pragma once

#include "shell/MirraneWindow.h"

// The position item manager.
// (The window's contents are still to come; its protocol is complete.)
class frmPositionItemManager : public Shell::MirraneWindow {
    Q_OBJECT

public:
    frmPositionItemManager();

protected:
    void setupControls(QWidget *body) override;
};
