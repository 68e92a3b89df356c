#pragma once

#include "records/InlineSheet.h"

// The memberships of one employee, or of a department's employees: one entry per
// association, with the position held, the period and remarks.
class frmMembership : public InlineSheet {
    Q_OBJECT

public:
    frmMembership();

protected:
    void setupControls(QWidget *body) override;
    void layoutEditor(QGridLayout *grid) override;
    void readRow(int row) override;
    void clearEditor() override;
    bool checkEntry() override;
    Db::Call saveCall(const QString &number) override;
};
