#pragma once

#include "platform/ui/FieldForm.h"
#include "reports/ReportValues.h"
#include "shell/LoadedVersion.h"
#include "shell/MirraneWindow.h"

#include <array>
#include <optional>
#include <vector>

class QGroupBox;
class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
namespace Ui {
class DateBox;
class EntryBox;
} // namespace Ui

// The report parameter dialog. The opener sets ReportCode (and LeaveCode for the leave
// ledger, code 108) and shows it; a later report command sets a new ReportCode on the same
// instance and shows it again. Each activation applies the code's catalogue row and
// resets the general filters; Print/View fills the 50 report values and opens a viewer.
class frmReportOption : public Shell::MirraneWindow {
    Q_OBJECT
    Q_PROPERTY(qint32 ReportCode READ ReportCode WRITE setReportCode)
    Q_PROPERTY(qint32 LeaveCode READ LeaveCode WRITE setLeaveCode)
    Q_PROPERTY(QString Empnum READ Empnum WRITE setEmpnum)
    Q_PROPERTY(QString Status READ Status WRITE setStatus)
    Q_PROPERTY(QString DepartmentCode READ DepartmentCode WRITE setDepartmentCode)
    Q_PROPERTY(QString DateFrom READ DateFrom WRITE setDateFrom)
    Q_PROPERTY(QString DateTo READ DateTo WRITE setDateTo)
    Q_PROPERTY(QString ReportGroup READ ReportGroup WRITE setReportGroup)

public:
    frmReportOption();

    // Which report the dialog prepares.
    qint32 ReportCode() const { return m_state.reportCode; }
    // A new code on the open dialog takes effect at once, as at an activation.
    void setReportCode(qint32 value);
    // The leave type of the leave ledger (ReportCode 108): 1 paternity, 2 maternity,
    // 3 sick, 4 vacation, 5 emergency, 6 study, 7 suspension, 8 official business.
    qint32 LeaveCode() const { return m_state.leaveCode; }
    void setLeaveCode(qint32 value) { m_state.leaveCode = value; }

    // Kept for openers; the dialog only stores them.
    QString Empnum() const { return m_empnum; }
    void setEmpnum(const QString &value) { m_empnum = value; }
    QString Status() const { return m_status; }
    void setStatus(const QString &value) { m_status = value; }
    QString DepartmentCode() const { return m_departmentCode; }
    void setDepartmentCode(const QString &value) { m_departmentCode = value; }
    QString DateFrom() const { return m_dateFrom; }
    void setDateFrom(const QString &value) { m_dateFrom = value; }
    QString DateTo() const { return m_dateTo; }
    void setDateTo(const QString &value) { m_dateTo = value; }
    QString ReportGroup() const { return m_reportGroup; }
    void setReportGroup(const QString &value) { m_reportGroup = value; }

    // The current report and the values of the last Print/View.
    const ReportState &state() const { return m_state; }
    // What the filters hold now.
    ReportFilters filters() const;

    // Empties Empnum, Status, DepartmentCode, DateFrom and DateTo, sets ReportCode to 0
    // and closes the dialog.
    Q_INVOKABLE void CloseReportOptions();
    // Print/View: the report values, then the report in a new viewer.
    Q_INVOKABLE void PrintView();

    // The option handlers: element 1 or 2 of a code filter, of the date range, the age
    // range, the school year and the S.O. number range.
    void filterOption(int filter, int element);
    void dateOption(int element);
    void ageOption(int element);
    void schoolYearOption(int element);
    void soNumberOption(int element);
    // The pick button of filter i.
    void pick(int filter);

    // What the dialog's tests reach, by name: the code filter `filter`'s box, pick
    // button, description and choices (element 0 the open one, 1 the particular one),
    // the date range's choices and dates, the age boxes, the remarks and the buttons.
    QTabWidget *optionTabs() const { return sstOptions; }
    Ui::EntryBox *codeBox(int filter) const { return txtReport.at(std::size_t(filter)); }
    QPushButton *pickButton(int filter) const { return cmdShowList.at(std::size_t(filter)); }
    QLineEdit *description(int filter) const { return lblDescription.at(std::size_t(filter)); }
    QRadioButton *filterChoice(int filter, int element) const
    {
        return optFilter.at(std::size_t(filter)).at(std::size_t(element));
    }
    QRadioButton *dateChoice(int element) const { return optDate.at(std::size_t(element)); }
    Ui::DateBox *rangeDate(int element) const { return dtpRange.at(std::size_t(element)); }
    Ui::EntryBox *ageBox(int element) const { return txtAge.at(std::size_t(element)); }
    QGroupBox *remarksFrame() const { return Frame3; }
    QPlainTextEdit *remarksBox() const { return txtRemarks; }
    QPushButton *okButton() const { return cmdOK; }
    QPushButton *closeButton() const { return cmdExit; }

protected:
    void setupControls(QWidget *body) override;
    void onLoad() override;
    void onActivate() override;
    void onUnload() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Esc closes the dialog only from a pick button (CloseReportOptions); elsewhere it
    // does nothing.
    void reject() override { }

private:
    QWidget *buildCodeFilter(int filter, QWidget *parent);
    QWidget *buildRangeFilter(const QString &caption, const QString &name, const QString &open, const QString &range,
        std::array<QRadioButton *, 2> &options, QWidget *from, QWidget *to, QWidget *parent);
    void lookUpCode(int filter);
    void fillRange(QLineEdit *from, QLineEdit *to);
    void loadRemarks();
    // Saves the remarks typed, as leaving the box does, on the employee whose remarks were
    // loaded. With `claimUnchanged` remarks left as stored claim that employee all the
    // same (writing nothing), for a print that must not go to another employee who took
    // the number meanwhile. False when refused: the refusal is said, the remarks stay in
    // the box.
    bool saveRemarks(bool claimUnchanged = false);
    // The keys of a pick button (`target`): Esc closes the dialog, Enter prints, F3
    // picks (the first four filters). True when the key was taken.
    bool pickButtonKey(QObject *target, QKeyEvent *event);

    // The controls, by the names and indexes the code uses (filters 14 to 18 do not exist).
    QTabWidget *sstOptions = nullptr;
    QTabWidget *sstEmployee = nullptr;
    QTabWidget *sstMiscs = nullptr;
    std::vector<Ui::EntryBox *> txtReport;
    std::vector<QPushButton *> cmdShowList;
    std::vector<QLineEdit *> lblDescription;
    // Element 1 (the open choice) and element 2 (the particular choice) of each option pair.
    std::vector<std::array<QRadioButton *, 2>> optFilter;
    std::array<QRadioButton *, 2> optDate{};
    std::array<QRadioButton *, 2> optAge{};
    std::array<QRadioButton *, 2> optSchoolYear{};
    std::array<QRadioButton *, 2> optSONumber{};
    std::array<Ui::DateBox *, 2> dtpRange{};
    std::array<Ui::DateBox *, 2> dtpSchoolYear{};
    std::array<Ui::EntryBox *, 2> txtAge{};
    std::array<Ui::EntryBox *, 2> txtSONumber{};
    QGroupBox *Frame3 = nullptr;
    QPlainTextEdit *txtRemarks = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdExit = nullptr;

    Ui::FieldForm m_form;
    ReportState m_state;
    QString m_empnum;
    QString m_status;
    QString m_departmentCode;
    QString m_dateFrom;
    QString m_dateTo;
    QString m_reportGroup;
    // The employee whose remarks the box shows, and the remarks as stored.
    QString m_remarksEmpnum;
    QString m_remarksStored;
    // The employee whose remarks were loaded (read before them), which their save claims.
    Shell::LoadedEmployee m_remarksEmployee;
    // The remarks whose save was refused last, the refusal said; none after a load or a save.
    std::optional<QString> m_remarksRefused;
    // The box was left by a press on Print/View or Close, whose click saves the remarks
    // (saved on leaving too, a refusal would be said twice); a button left without its
    // click saves them then.
    bool m_remarksSaveDue = false;
};
