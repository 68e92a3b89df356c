#pragma once

#include "employee/AlertBadge.h"

// The contract badge: employees whose contract is about to end. It stands left of the
// evaluation badge.
class frmExpiringContract : public AlertBadge
{
    Q_OBJECT

public:
    frmExpiringContract();
};
