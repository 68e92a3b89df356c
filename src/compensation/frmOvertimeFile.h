#pragma once

#include "platform/ui/FieldForm.h"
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

public:
    frmOvertimeFile();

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

    std::vector<Ui::EntryBox *> &txtFileValue;
    std::vector<Ui::DateBox *> &dtpFileValue; // 0 payroll date, 2 date rendered
    QLineEdit *txtStart = nullptr; // start time "##:##"
    QLineEdit *txtStop = nullptr; // stop time "##:##"
    QComboBox *cmbFileValue = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdExit = nullptr;

    bool hasUnsavedChanges() const override { return m_form.isChanged(); }
    // OK: checks, asks, saves, refills the list and unloads.
    void Save();
    // The whole hours from start to stop (a stop before the start runs past midnight);
    // nothing when either is no time.
    static std::optional<int> HoursBetween(const QString &start, const QString &stop);

protected:
    void setupControls(QWidget *body) override;
    void onLoad() override;
    void onUnload() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    QString messageTitle() const override;

private:
    void timesEdited();
    void project();

    Ui::FieldForm m_form;
    QString m_payroll, m_code, m_rendered, m_hours, m_dayRate, m_hourRate;
    // The line a save corrects (ActionMade 1): its code and date rendered as opened.
    bool m_correcting = false;
    QString m_openedCode, m_openedRendered;
};
