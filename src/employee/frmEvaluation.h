#pragma once

#include "employee/AlertBadge.h"

// The evaluation badge: employees whose probationary or regularization evaluation
// falls due. It stands rightmost and opens the "EVALUATION" list.
//
// Its isToClose is set when any alert list loads and when the user confirms leaving
// the program; from then on it closes itself at once whenever it loads again, while a
// badge already on screen stays.
class frmEvaluation : public AlertBadge {
    Q_OBJECT

public:
    frmEvaluation();
};
