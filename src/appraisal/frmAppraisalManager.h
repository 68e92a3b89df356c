#pragma once

#include "appraisal/AppraisalWindow.h"

// The appraisal window, a window of its own: the opener sets AppraisalType ("Manager"
// for the managers' skill set, anything else the staff set), then AppraisalSave, and
// shows it.
class frmAppraisalManager : public Appraisal::AppraisalWindow {
    Q_OBJECT

public:
    frmAppraisalManager();
};
