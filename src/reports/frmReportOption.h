#pragma once

#include "shell/MirraneWindow.h"

class QLabel;

// The report parameter dialog. The opener sets ReportCode (and LeaveCode for the leave
// ledger, code 108) and shows it; a later report command sets a new ReportCode on the same
// instance and shows it again. The dialog reads ReportCode each time it becomes active.
// (The window's contents are still to come; its protocol is complete.)
class frmReportOption : public Shell::MirraneWindow {
    Q_OBJECT
    Q_PROPERTY(qint32 ReportCode READ ReportCode WRITE setReportCode)
    Q_PROPERTY(qint32 LeaveCode READ LeaveCode WRITE setLeaveCode)

public:
    frmReportOption();

    // Which report the dialog prepares.
    qint32 ReportCode() const { return m_reportCode; }
    void setReportCode(qint32 value) { m_reportCode = value; }

    // The leave type of the leave ledger (ReportCode 108): 1 paternity, 2 maternity,
    // 3 sick, 4 vacation, 5 emergency, 6 study, 7 suspension, 8 official business.
    qint32 LeaveCode() const { return m_leaveCode; }
    void setLeaveCode(qint32 value) { m_leaveCode = value; }

protected:
    void setupControls(QWidget *body) override;
    void onActivate() override;

private:
    qint32 m_reportCode = 0;
    qint32 m_leaveCode = 0;
    QLabel *m_shown = nullptr;
};
