#pragma once

#include "shell/MirraneWindow.h"

// The tax table, browsed from the menu (Mode 2).
// (The window's contents are still to come; its protocol is complete.)
class frmTaxTable : public Shell::MirraneWindow
{
    Q_OBJECT
    Q_PROPERTY(quint8 Mode READ Mode WRITE setMode)
    Q_PROPERTY(QString Value READ Value WRITE setValue)
    Q_PROPERTY(QString Grade READ Grade WRITE setGrade)
    Q_PROPERTY(QString Step READ Step WRITE setStep)
    Q_PROPERTY(QString SalStepDate READ SalStepDate WRITE setSalStepDate)

public:
    frmTaxTable();

    // 1 pick, 2 browse; set before the window loads.
    quint8 Mode() const { return m_mode; }
    void setMode(quint8 value) { m_mode = value; }

    // The picked cell.
    QString Value() const { return m_value; }
    void setValue(const QString &value) { m_value = value; }

    // Column 0 of the picked row.
    QString Grade() const { return m_grade; }
    void setGrade(const QString &value) { m_grade = value; }

    // The picked column.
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
