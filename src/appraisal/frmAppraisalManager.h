#pragma once

#include "shell/MirraneWindow.h"

// The performance appraisal window, a window of its own. The opener sets AppraisalType,
// then AppraisalSave, and shows it.
// (The window's contents are still to come; its protocol is complete.)
class frmAppraisalManager : public Shell::MirraneWindow {
    Q_OBJECT
    Q_PROPERTY(QString AppraisalType READ AppraisalType WRITE setAppraisalType)
    Q_PROPERTY(QString AppraisalSave READ AppraisalSave WRITE setAppraisalSave)

public:
    frmAppraisalManager();

    // "Manager" for the managers' set; anything else (the dispatcher sends "Staff")
    // The staff set.
    QString AppraisalType() const { return m_appraisalType; }
    void setAppraisalType(const QString &value) { m_appraisalType = value; }

    // Set to "Now" by the dispatcher.
    QString AppraisalSave() const { return m_appraisalSave; }
    void setAppraisalSave(const QString &value) { m_appraisalSave = value; }

protected:
    void setupControls(QWidget *body) override;

private:
    QString m_appraisalType;
    QString m_appraisalSave;
};
