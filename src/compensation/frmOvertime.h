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

    // Lists the lines of the employee on screen for the picker's payroll date.
    void LoadNewDate();
    // Lists every line of the employee on screen again (the caption keeps its count).
    void RefreshList();
    Q_INVOKABLE void ShowFileWindow();

    // What the window's tests reach, by name.
    QPushButton *loadDateButton() const { return cmdLoadNewDate; }
    QDateEdit *payrollDatePicker() const { return dtpPayrollDate; }

protected:
    void setupControls(QWidget *body) override;
    void buildContent(QWidget *area) override;
    void onLoad() override;
    void recordAction(const QString &key) override;
    void onActivate() override;

private:
    // The controls of the current load.
    QPushButton *cmdLoadNewDate = nullptr;
    QDateEdit *dtpPayrollDate = nullptr;

    void fillEntry(bool currentRow);
    void removeCurrent();
    bool hasRow() const;
};
