#pragma once

#include "shell/RecordFrame.h"

class QLabel;

// The employee master file: one employee, or the employees of a department walked one
// by one. It empties its ModeKey whenever it unloads, so a later pick of the same
// employee loads it anew. F9 and F10 re-pick an employee or a department (the window
// hides itself first).
// (The window's ten tabs are still to come; the walk, the re-pick and the record
// buttons' protocol are complete.)
class frmEmployeeFile : public Shell::RecordFrame {
    Q_OBJECT

public:
    frmEmployeeFile();

protected:
    void buildContent(QWidget *area) override;
    void employeeLoaded(const QString &number) override;
    void onUnload() override;

private:
    QLabel *m_shown = nullptr;
};
