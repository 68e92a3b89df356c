#pragma once

#include "shell/MirraneWindow.h"

class QLineEdit;

namespace Ui {
class FlexGrid;
class TitleStrip;
} // namespace Ui

// The salary-history picker: lists the rate history of the employee in Empnum and hands
// back the figures of the row the user picks. The opener sets Empnum, shows it modal and
// then reads the seven results; an empty MonthRate means nothing was picked. Closing
// without a pick empties Empnum and the results.
class frmSalaryList : public Shell::MirraneWindow {
    Q_OBJECT
    Q_PROPERTY(QString Empnum READ Empnum WRITE setEmpnum)
    Q_PROPERTY(QString MonthRate READ MonthRate)
    Q_PROPERTY(QString Longevity READ Longevity)
    Q_PROPERTY(QString HazardPay READ HazardPay)
    Q_PROPERTY(QString AddCom READ AddCom)
    Q_PROPERTY(QString PERA READ PERA)
    Q_PROPERTY(QString Subsistence READ Subsistence)
    Q_PROPERTY(QString Laundry READ Laundry)

public:
    frmSalaryList();

    // The employee whose history is listed; set before the window loads.
    QString Empnum() const { return m_empnum; }
    void setEmpnum(const QString &value) { m_empnum = value; }

    // The picked row's figures, as the grid shows them.
    QString MonthRate() const { return m_monthRate; }
    QString Longevity() const { return m_longevity; }
    QString HazardPay() const { return m_hazardPay; }
    QString AddCom() const { return m_addCom; }
    QString PERA() const { return m_pera; }
    QString Subsistence() const { return m_subsistence; }
    QString Laundry() const { return m_laundry; }

protected:
    void setupControls(QWidget *body) override;
    void onLoad() override;
    void onActivate() override;
    // Esc closes without a pick.
    void reject() override;

private:
    // cmdOK and a double-click: the current row's figures, then unload.
    void pick();
    // cmdExit, sbtClose and Esc: nothing picked, Empnum emptied.
    void closeWindow();
    void clearResults();
    void showDateCovered();

    QString m_empnum;
    QString m_monthRate;
    QString m_longevity;
    QString m_hazardPay;
    QString m_addCom;
    QString m_pera;
    QString m_subsistence;
    QString m_laundry;

    Ui::TitleStrip *m_strip = nullptr;
    Ui::FlexGrid *m_grid = nullptr;
    QLineEdit *m_dateCovered = nullptr;
};
