#pragma once

#include "employee/AlertBadge.h"

// The evaluation badge: employees whose probationary or regularization evaluation
// falls due. It stands rightmost.
class frmEvaluation : public AlertBadge
{
    Q_OBJECT

public:
    frmEvaluation();
};
