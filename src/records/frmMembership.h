#pragma once

#include "records/InlineSheet.h"

// The memberships of one employee, or of a department's employees: one entry per
// association, with the position held, the period and remarks.
class frmMembership : public InlineSheet {
    Q_OBJECT

public:
    // The editor's boxes: txtFileValue, dtpFileValue and memoFileValue numbers.
    enum Box { AssociationBox = CodeBox, PositionBox = 8, RemarksBox = 10, FromDate = 0, ToDate = 1 };

    frmMembership();

protected:
    void setupControls(QWidget *body) override;
    void layoutEditor(QGridLayout *grid) override;
    bool checkEntry() override;
};
