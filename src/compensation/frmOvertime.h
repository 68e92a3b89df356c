#pragma once

#include "shell/RecordFrame.h"

class QDateEdit;
class QPushButton;

// The overtimes of one employee, or of a department's employees: New and Enter open
// the entry window, the popup's Delete removes the current line, "Payroll Date" lists
// the lines of one payroll date.
class frmOvertime : public Shell::RecordFrame {
    Q_OBJECT

public:
    frmOvertime();

    QPushButton *cmdLoadNewDate = nullptr;
    QDateEdit *dtpPayrollDate = nullptr;

    // Lists the lines of the employee on screen for the picker's payroll date.
    void LoadNewDate();
    // Lists every line of the employee on screen again (the caption keeps its count).
    void RefreshList();
    Q_INVOKABLE void ShowFileWindow();

protected:
    void setupControls(QWidget *body) override;
    void buildContent(QWidget *area) override;
    void onLoad() override;
    void recordAction(const QString &key) override;
    void onActivate() override;

private:
    void fillEntry(bool currentRow);
    void removeCurrent();
    bool hasRow() const;
};
