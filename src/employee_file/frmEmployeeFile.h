#pragma once

#include "employee_file/EmployeeFileFields.h"
#include "employee_file/EmployeeFileState.h"
#include "platform/db/Call.h"
#include "shell/LoadedVersion.h"
#include "shell/RecordFrame.h"

#include <QPointer>

#include <optional>
#include <vector>

class QCheckBox;
class QFrame;
class QGridLayout;
class QGroupBox;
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
// The boxes are the control arrays of the field form, by the numbers the code uses,
// named in EmployeeFile::Box, Date and Check: txtFileValue 0..94, dtpFileValue 0..17,
// chkFileValue 0..3, lblDescription and cmdShowList beside the code boxes, cmdCompute
// beside the twelve rate boxes. The field table (EmployeeFileFields) says where each
// box's value is loaded from and saved to. The edit rules live in `State`
// (EmployeeFileState); an employee's load writes its boxes without running the per-box
// edit handling and sets the end state once. The window's source is split by concern:
// layout, opening and loading, editing and keys, Save All, the record buttons.
class frmEmployeeFile : public Shell::RecordFrame {
    Q_OBJECT

public:
    frmEmployeeFile();
    ~frmEmployeeFile() override;

    // The leave grid and the leave usage of the employee in box 0 again (the
    // advance-leave dialog calls it by name when it closes).
    Q_INVOKABLE void Refresh_LeaveList();
    // Starts a new employee as Add (F5) does, the defaults and the proposed number in
    // place (the menu opens the file so while the database holds no employee).
    Q_INVOKABLE void StartNewEmployee();

    // What the window's tests reach, by name: the state, the chosen picture and the
    // controls of the current load that a clerk presses or reads. The boxes themselves
    // are the field form's (form()).
    enum class Button {
        AddCancel,
        SaveAll,
        ProvAddress,
        AddPicture,
        AddDependent,
        SaveDependent,
        RemoveDependent,
        AddSkill,
        SaveSkill,
        AddOffense,
        SaveOffense,
        RemoveOffense,
        AddLeave,
        SaveLeave,
        AdvanceLeave,
    };
    enum class SubList { Dependents, Skills, Offenses, Leaves };
    // The employee's age beside the birth date.
    enum class AgePart { Years, Months, Days };

    const EmployeeFile::EmployeeFileState &state() const { return State; }
    // The picture chosen for Save All to store; empty when there is none.
    const QString &photoFileName() const { return PhotoFileName; }
    QPushButton *pushButton(Button which) const;
    // The record buttons, in the order of their windows (0 the service record .. 9 overtime).
    QPushButton *recordButton(int index) const;
    Ui::FlexGrid *subList(SubList which) const;
    QLineEdit *ageBox(AgePart part) const;
    QTabWidget *tabs() const { return sstEmployeeFile; }
    const QLabel *photo() const { return imgPhoto; }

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
    // Layout (EmployeeFileLayout.cpp): the header with the record buttons, one page per tab.
    QWidget *buildHeader(QWidget *parent);
    QWidget *buildIdentificationTab();
    QWidget *buildOtherDetailsTab();
    QWidget *buildEmploymentTab();
    QWidget *buildWageTab();
    QWidget *buildContactsTab();
    QWidget *buildDependentsTab();
    QWidget *buildLeavesTab();
    QWidget *buildSkillsTab();
    QWidget *buildOffensesTab();
    QWidget *buildPhotoTab();
    QWidget *buildSubListTab(int tab, QGroupBox *&entry);
    void finishSubListTab(QWidget *page, QGroupBox *entry, QGridLayout *grid, int row, int tab);

    // Opening, modes and loading (frmEmployeeFile.cpp).
    void applyMode();
    void applyPayrollOptions();
    void applyEdition();
    void clearFields();
    void newEmployeeDefaults();
    void showAge(Ui::DateBox *date, QLineEdit *years, QLineEdit *months, QLineEdit *days);
    void AddPicture();
    void fillSubLists(const QString &number);
    void showWhole(const Ui::Field &field, const QString &value);

    // Box handlers, keys, picks and rates (EmployeeFileEditing.cpp).
    void boxChanged(int box);
    void tabShown(int tab);
    void leftBox(int box);
    void leftDate(int box);
    void ShowListClick(int index);
    void pickSalary(int box);
    // The leave-code list, searching for `search` (empty: the whole list); fills box 87
    // and its description, "UNKNOWN" when a search finds nothing taken.
    void lookUpLeaveCode(const QString &search);
    // Enter's own work in a box (picks, the sub-list Save buttons); true when it took the
    // key, false to go on to the next box.
    bool enterPressed();
    void pickLink();
    std::optional<EmployeeFile::RateBasis> rateBasis(bool tell) const;
    // Rates (unit 1 monthly, 2 daily, 3 hourly, 4 per minute) with the company's days
    // and hours; "" for an amount that is no positive number, or without those figures.
    QString ComputeMonthly(const QString &amount, int unit) const;
    QString ComputeDaily(const QString &amount, int unit) const;
    QString ComputeHour(const QString &amount, int unit) const;
    QString ComputeMinute(const QString &amount, int unit) const;
    // 1 adds the masteral raise to the basic monthly rate, 0 takes it off.
    void ComputeMasteral(int mode);
    // The rates and the next and previous rate as "#,##0.00".
    void FormatNumerics();

    // The validation chain before Save All (EmployeeFileSave.cpp).
    bool ValidateProfile();
    bool IsNumberUnique(int box, const QString &number);
    void cleanSavedBoxes();
    bool refuseUnsavable(bool numberOnly);
    QString ownNumber() const;
    bool warnIfTaken(const QString &number);

    // The record buttons (EmployeeFileRecords.cpp).
    void FileClick(int index);
    void ProvAddressClick();
    void AdvanceLeaveClick();

    // The boxes by number.
    QString box(int index) const;
    void setBox(int index, const QString &text);
    // A write by a box's leave handling (the number format, the middle initial): the
    // value stays what was loaded or typed, so it is no edit.
    void tidyBox(int index, const QString &text);
    bool isCode(int index) const;
    // The description beside code box `index`, from its pick list.
    void describe(int index);

    // The window's own operations, as its buttons and keys run them.
    void SaveAll();
    void AddCancel();
    // The calculator beside a rate box: the other rates of its set from this one.
    void ComputeClick(int index);
    void LoadEmployeeProfile(const QString &number, bool keepNumber);
    void SetFileMode(quint8 mode);
    // The service-record line Save All writes (the first 22 values of a line).
    Db::Call serviceRecordLine() const;

    // Window state, kept across unloads.
    EmployeeFile::EmployeeFileState State;
    QString PhotoFileName;

    // The controls of the current load (the text boxes are RecordFrame::txtFileValue),
    // under the names the window's code uses.
    std::vector<Ui::DateBox *> &dtpFileValue;
    std::vector<QCheckBox *> &chkFileValue;
    std::vector<QLabel *> &lblDescription;
    std::vector<QToolButton *> &cmdShowList;
    std::vector<QToolButton *> cmdCompute;
    std::vector<QLineEdit *> txtAge;
    QTabWidget *sstEmployeeFile = nullptr;
    std::vector<QPushButton *> cmdFile;
    QPushButton *cmdAddCancel = nullptr;
    QPushButton *cmdSaveAll = nullptr;
    QFrame *fmeButton2 = nullptr;
    QPushButton *cmdProvAddress = nullptr;
    QPushButton *cmdAddPicture = nullptr;
    QLabel *imgPhoto = nullptr;
    // The sub-lists: mshList(5) dependents, (7) skills, (8) offenses; mshLeaves.
    std::vector<Ui::FlexGrid *> mshList;
    Ui::FlexGrid *mshLeaves = nullptr;
    QPushButton *cmdAddDependent = nullptr;
    QPushButton *cmdSaveDependent = nullptr;
    QPushButton *cmdRemoveDependent = nullptr;
    QPushButton *cmdSaveSkill = nullptr;
    QPushButton *cmdSaveOffense = nullptr;
    QPushButton *cmdRemoveOffense = nullptr;
    QPushButton *cmdSaveLeave = nullptr;
    QPushButton *cmdFileAdvanceLeave = nullptr;
    QTabWidget *sstFileValue = nullptr;
    QTabWidget *SSTab1 = nullptr;
    QScrollArea *vptPhoto = nullptr;
    QLabel *lblMachineNumber = nullptr;
    QPushButton *cmdAddSkill = nullptr;
    QPushButton *cmdRemoveSkill = nullptr;
    QPushButton *cmdAddOffense = nullptr;
    QPushButton *cmdAddLeave = nullptr;
    QPushButton *cmdRemoveLeave = nullptr;

    // The entries of the dependents, skills, offenses and leaves, over this load's controls.
    QPointer<EmployeeFile::SubLists> m_subLists;
    // What Save All writes: the field table's setters fill it (form().store()).
    EmployeeFile::MasterRecord m_saving;
    // The version of the employee's record that the boxes show, which Save All claims,
    // and then the version that a Save All left.
    Shell::LoadedVersion m_loadedVersion{QStringLiteral("Employee")};
    // The fields a load writes, in the field table's load order.
    std::vector<const Ui::Field *> m_loadOrder;
    bool m_loading = false;
    bool m_tidying = false;
    // The employee's dates are being read: the age is shown once, after them.
    bool m_readingDates = false;
    bool m_activatePending = false;
    bool m_leaveRefused = false;
    int m_lastLoadedChange = -1;
};
