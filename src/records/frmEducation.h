#pragma once

#include "records/InlineSheet.h"

class QLineEdit;

// The educational background of one employee, or of a department's employees: one
// entry per level of schooling, with school, course, years and remarks.
class frmEducation : public InlineSheet {
    Q_OBJECT

public:
    frmEducation();

    // The years from (0) and to (1): four digits or nothing.
    std::vector<QLineEdit *> dtpFileValue;

protected:
    void setupControls(QWidget *body) override;
    void onUnload() override;
    void layoutEditor(QGridLayout *grid) override;
    void readRow(int row) override;
    void clearEditor() override;
    bool checkEntry() override;
    Db::Call saveCall(const QString &number) override;
};
