#pragma once

#include "records/InlineSheet.h"

// The accomplishments of one employee, or of a department's employees: one entry per
// accomplishment, with the date it was granted.
class frmAccomp : public InlineSheet {
    Q_OBJECT

public:
    // The editor's boxes: txtFileValue and dtpFileValue numbers.
    enum Box { AccompBox = CodeBox, GrantedDate = 0 };

    frmAccomp();

protected:
    void setupControls(QWidget *body) override;
    void layoutEditor(QGridLayout *grid) override;
    bool checkEntry() override;
    void employeeLoaded(const QString &number) override;
};
