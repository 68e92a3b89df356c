#pragma once

#include "shell/RecordFrame.h"

// The absences of one employee, of a department's employees or of every employee.
// (The window's contents are still to come; its frame is complete.)
class frmAttendance : public Shell::RecordFrame {
    Q_OBJECT

public:
    frmAttendance();
};
