#pragma once

#include "shell/LoadedVersion.h"
#include "shell/RecordFrame.h"

#include <QDate>
#include <QList>

#include <functional>
#include <utility>

class QDateEdit;
class QPushButton;
class QTabWidget;

// The absences of one employee, of a department's employees or of every employee
// (ViewMode 2): the lines of a pay date, the entry of one line with its deductions
// worked out as it is typed, the current or a previous rate, save and delete.
class frmAttendance : public Shell::RecordFrame {
    Q_OBJECT

public:
    frmAttendance();

    // The id of the line in the entry; 0 for a new line.
    qint64 AttendanceId = 0;

    // The employee's lines of a pay date ("MM/dd/yyyy"; "" every line).
    void RefreshList(const QString &number, const QString &payDate);
    // The employee's current rates into the entry, and the attendance date as pay date.
    void AllowanceData(const QString &number);
    // Empties the entry (the rates of boxes 7 to 12 stay).
    void ClearDataEntry();
    // Every amount and count box as "#,##0.00".
    void FormatNumerics();
    // The deduction of the entry into boxes 17 to 19.
    void UpdateComputation();
    void NewLine();
    void SaveLine();
    void DeleteLine();
    void LoadPreviousRate();
    // The next tab, after the last one the first (F6).
    void NextTab();
    // Finds an employee of the walk list by the employee pick list (F12).
    void FindEmployee();

    // What the window's tests reach, by name.
    QTabWidget *tabs() const { return sstFileValue; }
    QPushButton *addButton() const { return cmdAdd; }
    QPushButton *removeButton() const { return cmdRemove; }
    QPushButton *saveButton() const { return cmdSave; }
    QPushButton *loadDateButton() const { return cmdLoadNewDate; }
    QDateEdit *payrollDatePicker() const { return dtpPayrollDate; }

protected:
    void setupControls(QWidget *body) override;
    void buildContent(QWidget *area) override;
    void onLoad() override;
    void onActivate() override;
    void employeeLoaded(const QString &number) override;
    bool windowKey(QKeyEvent *event) override;

private:
    // The controls of the current load.
    QTabWidget *sstFileValue = nullptr;
    QPushButton *cmdAdd = nullptr;
    QPushButton *cmdRemove = nullptr;
    QPushButton *cmdLoadNewDate = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdLoadHistory = nullptr;
    QDateEdit *dtpPayrollDate = nullptr;

    void boxChanged(int index);
    void loadLine();
    bool hasRow() const;
    bool typingInBox() const;
    QString number() const;
    void setBox(int index, const QString &text);
    // The fields of the given columns, in the order given, each value as `shown` makes it.
    void fill(const QList<std::pair<QString, QString>> &values, const std::function<QString(const QString &)> &shown);

    QDate m_attendanceDate;
    bool m_attendanceDateSet = false;
    bool m_computing = false;
    bool m_filling = false;
    // The version of the line loaded (AttendanceId), which its save claims.
    Shell::LoadedVersion m_version;
};
