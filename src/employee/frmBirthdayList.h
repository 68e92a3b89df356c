#pragma once

#include "shell/MirraneWindow.h"

class QLabel;

// "BirthDay Celebrants": a small child window headed " Celebrants of the Day". It is
// not yet opened from anywhere and lists nobody; LoadPositionList does nothing.
class frmBirthdayList : public Shell::MirraneWindow {
    Q_OBJECT

public:
    frmBirthdayList();

    // Kept for the window's interface; it does nothing.
    void LoadPositionList();

protected:
    void setupControls(QWidget *body) override;
};
