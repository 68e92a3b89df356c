#pragma once

#include "employee_file/EmployeeFileFields.h"
#include "employee_file/EmployeeFileState.h"
#include "platform/db/Call.h"
#include "shell/RecordFrame.h"

#include <QPointer>

#include <optional>
#include <vector>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QToolButton;

namespace Ui {
class DateBox;
class FlexGrid;
} // namespace Ui

namespace EmployeeFile {
struct RateBasis;
class SubLists;
} // namespace EmployeeFile

// The employee master file: one employee's whole master record on ten tabs, opened for
// one employee or walking the employees of a department. It opens in view mode and
// switches to edit mode at its first activation; Add (F5) starts a new employee, Cancel
// (F5) goes back to view mode, Save All (F2) checks and writes the record in one
// transaction and may add a line to the service record. The record buttons open the
// employee's other records in view mode only.
//
// The boxes are the control arrays of the field form, by their established numbers:
// txtFileValue 0..94, dtpFileValue 0..17, chkFileValue 0..3, lblDescription and
// cmdShowList beside the code boxes, cmdCompute beside the twelve rate boxes. The edit
// rules live in `State` (EmployeeFileState); an employee's load writes its boxes
// without running the per-box edit handling and sets the end state once.
class frmEmployeeFile : public Shell::RecordFrame {
    Q_OBJECT

public:
    frmEmployeeFile();
    ~frmEmployeeFile() override;

    // Rates (unit 1 monthly, 2 daily, 3 hourly, 4 per minute) with the company's days
    // and hours; "" for an amount that is no positive number, or without those figures.
    QString ComputeMonthly(const QString &amount, int unit) const;
    QString ComputeDaily(const QString &amount, int unit) const;
    QString ComputeHour(const QString &amount, int unit) const;
    QString ComputeMinute(const QString &amount, int unit) const;
    // 1 adds the masteral raise to the basic monthly rate, 0 takes it off.
    void ComputeMasteral(int mode);
    // The leave grid and the leave usage of the employee in box 0 again (the
    // advance-leave dialog calls it by name when it closes).
    Q_INVOKABLE void Refresh_LeaveList();
    // Boxes 35, 34, 32, 33, 73 and 72 as "#,##0.00".
    void FormatNumerics();

    // The window's own operations, as its buttons and keys run them.
    void SaveAll();
    void AddCancel();
    void ShowListClick(int index);
    void ComputeClick(int index);
    void FileClick(int index);
    void ProvAddressClick();
    void AdvanceLeaveClick();
    void AddPicture();
    void LoadEmployeeProfile(const QString &number, bool keepNumber);
    void SetFileMode(quint8 mode);
    // The service-record line Save All writes (the first 22 values of a line).
    Db::Call serviceRecordLine() const;

    // Window state, kept across unloads.
    EmployeeFile::EmployeeFileState State;
    QString PhotoFileName;

    // The controls of the current load (the text boxes are RecordFrame::txtFileValue).
    std::vector<Ui::DateBox *> &dtpFileValue;
    std::vector<QCheckBox *> &chkFileValue;
    std::vector<QLabel *> &lblDescription;
    std::vector<QToolButton *> &cmdShowList;
    std::vector<QToolButton *> cmdCompute;
    std::vector<QLineEdit *> txtAge;
    QTabWidget *sstEmployeeFile = nullptr;
    QTabWidget *sstFileValue = nullptr;
    QTabWidget *SSTab1 = nullptr;
    std::vector<QPushButton *> cmdFile;
    QPushButton *cmdAddCancel = nullptr;
    QPushButton *cmdSaveAll = nullptr;
    QFrame *fmeButton2 = nullptr;
    QPushButton *cmdProvAddress = nullptr;
    QPushButton *cmdAddPicture = nullptr;
    QScrollArea *vptPhoto = nullptr;
    QLabel *imgPhoto = nullptr;
    QLabel *lblMachineNumber = nullptr;
    // The sub-lists: mshList(5) dependents, (7) skills, (8) offenses; mshLeaves.
    std::vector<Ui::FlexGrid *> mshList;
    Ui::FlexGrid *mshLeaves = nullptr;
    QPushButton *cmdAddDependent = nullptr;
    QPushButton *cmdSaveDependent = nullptr;
    QPushButton *cmdRemoveDependent = nullptr;
    QPushButton *cmdAddSkill = nullptr;
    QPushButton *cmdSaveSkill = nullptr;
    QPushButton *cmdRemoveSkill = nullptr;
    QPushButton *cmdAddOffense = nullptr;
    QPushButton *cmdSaveOffense = nullptr;
    QPushButton *cmdRemoveOffense = nullptr;
    QPushButton *cmdAddLeave = nullptr;
    QPushButton *cmdSaveLeave = nullptr;
    QPushButton *cmdRemoveLeave = nullptr;
    QPushButton *cmdFileAdvanceLeave = nullptr;

protected:
    void buildContent(QWidget *area) override;
    void employeeLoaded(const QString &number) override;
    void setupControls(QWidget *body) override;
    void onLoad() override;
    void onActivate() override;
    void onUnload() override;
    bool queryClose() override;
    bool hasUnsavedChanges() const override;
    bool windowKey(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildHeader(QWidget *parent);
    QWidget *buildTab(int tab);
    void applyMode();
    void applyPayrollOptions();
    void applyEdition();
    void clearFields();
    void newEmployeeDefaults();
    void boxChanged(int box);
    void showAge(Ui::DateBox *date, QLineEdit *years, QLineEdit *months, QLineEdit *days);
    void tabShown(int tab);
    void leftBox(int box);
    void leftDate(int box);
    bool ValidateProfile();
    bool IsNumberUnique(int box, const QString &number);
    QString ownNumber() const;
    bool warnIfTaken(const QString &number);
    void pickSalary(int box);
    // The leave-code list, searching for `search` (empty: the whole list); fills box 87
    // and its description, "UNKNOWN" when a search finds nothing taken.
    void lookUpLeaveCode(const QString &search);
    // Enter's own work in a box (picks, the sub-list Save buttons); true when it took the
    // key, false to go on to the next box.
    bool enterPressed();
    void pickLink();
    std::optional<EmployeeFile::RateBasis> rateBasis(bool tell) const;
    QString box(int index) const;
    void setBox(int index, const QString &text);
    // A write by a box's leave handling (the number format, the middle initial): the
    // value stays what was loaded or typed, so it is no edit.
    void tidyBox(int index, const QString &text);
    bool isCode(int index) const;
    // The description beside code box `index`, from its pick list.
    void describe(int index);
    void fillSubLists(const QString &number);

    // The entries of the dependents, skills, offenses and leaves, over this load's controls.
    QPointer<EmployeeFile::SubLists> m_subLists;
    // What Save All writes: the field table's setters fill it (form().store()).
    EmployeeFile::MasterRecord m_saving;
    // The fields a load writes, in the field table's load order.
    std::vector<const Ui::Field *> m_loadOrder;
    bool m_loading = false;
    bool m_tidying = false;
    bool m_activatePending = false;
    int m_lastLoadedChange = -1;
};
