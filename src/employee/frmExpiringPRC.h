#pragma once

#include "employee/AlertBadge.h"

// The licence badge: employees whose PRC licence is about to expire. It stands left of
// the contract badge. It opens the "PRC" list.
class frmExpiringPRC : public AlertBadge {
    Q_OBJECT

public:
    frmExpiringPRC();
};
