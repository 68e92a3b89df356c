#pragma once

#include "employee/AlertBadge.h"

// The contract badge: employees whose contract is about to end. It stands left of the
// evaluation badge. It opens the "CONTRACT" list.
class frmExpiringContract : public AlertBadge {
    Q_OBJECT

public:
    frmExpiringContract();
};
