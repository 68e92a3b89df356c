#pragma once

#include "records/InlineSheet.h"

// The accomplishments of one employee, or of a department's employees: one entry per
// accomplishment, with the date it was granted.
class frmAccomp : public InlineSheet {
    Q_OBJECT

public:
    frmAccomp();

protected:
    void setupControls(QWidget *body) override;
    void layoutEditor(QGridLayout *grid) override;
    void readRow(int row) override;
    void clearEditor() override;
    bool checkEntry() override;
    Db::Call saveCall(const QString &number) override;
    void employeeLoaded(const QString &number) override;
};
