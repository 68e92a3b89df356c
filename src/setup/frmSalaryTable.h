#pragma once

#include "shell/MirraneWindow.h"

// The salary-grade table, a window of its own: browsed (Mode 2, modeless) or used as the
// picker of a grade and step (Mode 1, modal), whose results the opener reads afterwards.
// (The window's contents are still to come; its protocol is complete.)
class frmSalaryTable : public Shell::MirraneWindow
{
    Q_OBJECT
    Q_PROPERTY(quint8 Mode READ Mode WRITE setMode)
    Q_PROPERTY(QString Value READ Value WRITE setValue)
    Q_PROPERTY(QString Grade READ Grade WRITE setGrade)
    Q_PROPERTY(QString Step READ Step WRITE setStep)
    Q_PROPERTY(QString SalStepDate READ SalStepDate WRITE setSalStepDate)

public:
    frmSalaryTable();

    // 1 pick, 2 browse; set before the window loads.
    quint8 Mode() const { return m_mode; }
    void setMode(quint8 value) { m_mode = value; }

    // The rate of the picked grade and step.
    QString Value() const { return m_value; }
    void setValue(const QString &value) { m_value = value; }

    // The picked salary grade; empty after a close without a pick.
    QString Grade() const { return m_grade; }
    void setGrade(const QString &value) { m_grade = value; }

    // The picked step.
    QString Step() const { return m_step; }
    void setStep(const QString &value) { m_step = value; }

    // The schedule date of the pick.
    QString SalStepDate() const { return m_salStepDate; }
    void setSalStepDate(const QString &value) { m_salStepDate = value; }

protected:
    void setupControls(QWidget *body) override;

private:
    quint8 m_mode = 0;
    QString m_value;
    QString m_grade;
    QString m_step;
    QString m_salStepDate;
};
