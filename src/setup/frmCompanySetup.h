#pragma once

#include "shell/MirraneWindow.h"

// The company profile window.
// (The window's contents are still to come; its protocol is complete.)
class frmCompanySetup : public Shell::MirraneWindow
{
    Q_OBJECT

public:
    frmCompanySetup();

protected:
    void setupControls(QWidget *body) override;
};
