#pragma once

#include "appraisal/AppraisalWindow.h"

// The staff appraisal window: the appraisal window with the staff skill set always,
// and its own caption, placement and details button.
class frmAppraisalStaff : public Appraisal::AppraisalWindow {
    Q_OBJECT

public:
    frmAppraisalStaff();
};
