#pragma once

#include "platform/ui/FieldForm.h"
#include "shell/LoadedVersion.h"
#include "shell/MirraneWindow.h"

#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;

// One overtime line of one employee, new or changed: code, date rendered, start and
// stop, hours, type and payroll date, with the projected amount (hours x hourly
// rate). The overtime list sets the properties and shows it modal.
class frmOvertimeFile : public Shell::MirraneWindow {
    Q_OBJECT
    Q_PROPERTY(int ActionMade MEMBER ActionMade)
    Q_PROPERTY(QString Empnum MEMBER Empnum)
    Q_PROPERTY(QString Code MEMBER Code)
    Q_PROPERTY(QString DateRendered MEMBER DateRendered)
    Q_PROPERTY(QString StartTime MEMBER StartTime)
    Q_PROPERTY(QString EndTime MEMBER EndTime)
    Q_PROPERTY(QString TypeOFOT MEMBER TypeOFOT)
    Q_PROPERTY(QString PayrollDate MEMBER PayrollDate)
    Q_PROPERTY(QString Status MEMBER Status)
    Q_PROPERTY(QString Amount MEMBER Amount)
    Q_PROPERTY(QString RowVersion MEMBER RowVersion)

public:
    // The boxes' numbers in txtFileValue, and the dates' in dtpFileValue.
    enum Box { DayRateBox = 0, HoursBox = 1, CodeBox = 2, ProjectedBox = 3, HourRateBox = 4 };
    enum Date { PayrollDateBox = 0, RenderedDateBox = 2 };

    frmOvertimeFile();

    // The employee on screen in the list, as the list loaded it, whose line this is: a
    // save claims it.
    void setEmployee(const Shell::LoadedEmployee &employee) { m_employee = employee; }

    int ActionMade = 0;
    QString Empnum;
    QString Code;
    QString DateRendered;
    QString StartTime;
    QString EndTime;
    QString TypeOFOT;
    QString PayrollDate;
    QString Status;
    QString Amount; // the hours
    QString RowVersion; // the reopened line's version as the list read it

    bool hasUnsavedChanges() const override { return m_form.isChanged(); }
    // OK: checks, asks, saves, refills the list and unloads.
    void Save();
    // The whole hours from start to stop (a stop before the start runs past midnight);
    // nothing when either is no time.
    static std::optional<int> HoursBetween(const QString &start, const QString &stop);

    // What the window's tests reach, by name: the field form holds the numbered
    // controls (form().txtFileValue ...).
    Ui::FieldForm &form() { return m_form; }
    QLineEdit *startBox() const { return txtStart; }
    QLineEdit *stopBox() const { return txtStop; }
    QComboBox *typeList() const { return cmbFileValue; }
    QPushButton *okButton() const { return cmdOK; }
    QPushButton *closeButton() const { return cmdExit; }

protected:
    void setupControls(QWidget *body) override;
    void onLoad() override;
    void onUnload() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    QString messageTitle() const override;

private:
    // The controls of the current load.
    QLineEdit *txtStart = nullptr; // start time "##:##"
    QLineEdit *txtStop = nullptr; // stop time "##:##"
    QComboBox *cmbFileValue = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdExit = nullptr;

    void timesEdited();
    // Past the completeness check: a stop before the start is asked about (past midnight,
    // or back to the stop). False when the line is not to be saved.
    bool stopBeforeStartAgreed();
    void project();
    // The text of the field that names `column`.
    QString valueAt(const QString &column) const;

    // The field form's controls by number.
    std::vector<Ui::EntryBox *> &txtFileValue;
    std::vector<Ui::DateBox *> &dtpFileValue;
    Ui::FieldForm m_form;
    // The line a save corrects (ActionMade 1): its code and date rendered as opened, and
    // its version, which the save claims.
    bool m_correcting = false;
    QString m_openedCode, m_openedRendered;
    Shell::LoadedEmployee m_employee;
    Shell::LoadedVersion m_version{QStringLiteral("OvertimeLine"), &m_employee};
};
