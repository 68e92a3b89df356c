#pragma once

#include "platform/db/Recordset.h"
#include "platform/ui/FieldForm.h"
#include "shell/EmployeeWindow.h"
#include "shell/LoadedVersion.h"

#include <QKeyCombination>
#include <QList>
#include <QPair>
#include <QStringList>

#include <functional>
#include <vector>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;

namespace Ui {
class FlexGrid;
class KeyboardMovement;
} // namespace Ui

namespace Shell {

// The seven texts of the profile header, as LoadEmployee shows them.
struct ProfileHeader {
    QString number; // box 0, "Employee # "
    QString name; // box 3, "Name "
    QString civilStatus; // box 1
    QString department; // box 4
    QString position; // box 5
    QString dateHired; // box 2
    QString gender; // box 6
};

// The keys that walk the department.
enum class WalkKeys {
    None,
    CtrlPage, // Ctrl+PgDn next, Ctrl+PgUp previous, while the walk controls are shown
    F3F4, // F4 next, F3 previous, whenever the window walks a list
};

// What differs between the per-employee windows. One value per window, declared in the
// window's constructor; the frame does the rest.
struct RecordFrameSettings {
    QString caption; // the window title, as the window's caption reads (blanks included)
    QString title; // the title of the window's messages
    QString emptyMessage; // shown when the department has no employee
    int topDivisor = 4; // placement: top = (H - h) / topDivisor

    // Re-pick: cmdDepartment(individualButton) sends individualKey, cmdDepartment(
    // departmentButton) sends departmentKey; an empty key: no re-pick buttons.
    QString individualKey;
    QString departmentKey;
    int individualButton = 0;
    int departmentButton = 1;
    // Keys that press those two buttons (e.g. F9 and F10); empty: buttons only.
    QList<QKeyCombination> repickKeys;
    // The tips of those two buttons.
    QString individualTip = QStringLiteral("Employee List");
    QString departmentTip = QStringLiteral("Department List");
    // The captions beside cmdDepartment(0), (1), ... ("F9", "F10"): texts only, the keys
    // that act are repickKeys. An index beyond the two re-pick buttons with a caption
    // gets a button of its own, disabled and taking no focus unless the window gives it
    // an action (and enables it). The two re-pick buttons take no focus from a click.
    QStringList repickLabels;
    // Those buttons without an action stay enabled all the same (they still do nothing
    // and take no focus): the allowance list.
    bool idleButtonsEnabled = false;
    // The fourth of those buttons (caption "F12") shows and hides with the walk.
    bool fourthRepickWithWalk = false;
    // The window hides itself before it re-picks (the employee file).
    bool hideBeforeRepick = false;

    WalkKeys walkKeys = WalkKeys::CtrlPage;
    // The captions "F3" and "F4" beside the walk buttons (lblF3, lblF4): texts only.
    bool walkLabels = false;
    // The walk buttons' captions, next then previous; none: arrows only.
    QStringList walkCaptions;
    bool walksDepartment = true; // ViewMode 1; false: one employee only (the allowance list)
    bool walksEveryone = false; // ViewMode 2: every employee by name (the absence window)
    bool walkButtonsAct = true; // false: the walk buttons are shown but do nothing (the memo)
    bool escapeCloses = true; // Esc closes the window
    QString closeCaption = QStringLiteral("Close"); // cmdExit
    QString closeTip;

    bool profileHeader = true; // the " Profile Info " boxes 0 to 6 and the list grid
    // The header's labels read a blank and their caption without its blanks (" Name").
    bool labelsAfterBlank = false;
    // The list: the getter of the employee's records (empty while the window's
    // contents are still to come: the list shows its no-items line), FillGrid's lists,
    // and the caption that carries the count (" List of Educ (" -> " List of Educ (3)").
    std::function<Db::Recordset(const QString &number)> records;
    QString visibleColumns = QStringLiteral("(0)(1)(2)(3)(4)(5)(6)(7)(8)(9)(10)(11)(12)");
    QString formatColumns;
    QString listCaption;
    // Reads the profile header of an employee (GetEmployeeProfile and the pick lists).
    std::function<ProfileHeader(const QString &number)> header;

    bool popup = false; // the list's popup menu xpPopup (keyAdd, keyEdit, keyDelete, keyHelp)
    // Keys that run a record action ("keyAdd", "keyEdit", "keyDelete"), as the popup does.
    QList<QPair<QKeyCombination, QString>> actionKeys;

    // While the window's own contents are still to come: what it will hold.
    QString contents;
};

// The per-employee record window frame: the profile header, the department walk with
// its pointer and buttons, the re-pick buttons back through the dispatcher, the list
// with its popup menu, the keys and Close. A window is the frame plus its settings,
// its fields (txtFileValue 7 and up, dates, checks ...; the header is 0 to 6) and its
// own rules in the virtual hooks.
class RecordFrame : public EmployeeWindow {
    Q_OBJECT

public:
    RecordFrame(
        RecordFrameSettings settings, std::vector<Ui::Field> fields = {}, Placement placement = Placement::Child);
    ~RecordFrame() override;

    const RecordFrameSettings &settings() const { return m_settings; }

    // Shows or hides the walk controls (pointer and walk buttons).
    void ShowPointer(bool visible);
    bool pointerShown() const;
    // Fills the list, the profile header and the pointer text for one employee; the
    // window's entry boxes are left as they are. The employee's identity is read first
    // (loadedEmployee()).
    void LoadEmployee(const QString &number);
    // The employee on screen, as loaded: what its saves of new lines claim.
    const LoadedEmployee &loadedEmployee() const { return m_employee; }
    // A walk step: 0 next, 1 previous. At either end the LAST or FIRST message, and the
    // same employee loads again. Asks the window first when it has unsaved changes
    // and the step would show another employee; nothing without a list to walk.
    void MovePointer(int direction);
    // The re-pick buttons: cmdDepartment(index).
    void Repick(int index);
    // The popup menu's items and the keys that stand for them: "keyHelp" tells that help
    // is not available; the others are the window's record actions.
    void PopupClick(const QString &key);
    // Closes the window (Close, Esc), asking first when it has unsaved changes.
    void CloseWindow();

    // Window state, kept across unloads.
    QStringList EmployeeList;
    qint16 EmployeeCount = 0;
    qint16 CurrentIndex = 0;
    bool KeepOpen = false;

    // The controls of the current load: the field form holds the numbered ones
    // (form().txtFileValue, the header 0 to 6 and the window's own from 7).
    Ui::FieldForm &form() { return m_form; }

    // What tests of the frame and its windows reach, by name.
    Ui::FlexGrid *list() const { return mshList; }
    QGroupBox *listFrame() const { return fmeList; }
    QLineEdit *pointerBox() const { return txtPointer; }
    QPushButton *closeButton() const { return cmdExit; }
    // The walk buttons: 0 next, 1 previous.
    QToolButton *walkButton(int index) const { return cmdPosition.at(std::size_t(index)); }
    // The re-pick buttons, in the order of the window's keys (F9 first).
    const std::vector<QPushButton *> &repickButtons() const { return cmdDepartment; }

protected:
    // The frame's controls of the current load, for the windows built on it; the text
    // boxes are the field form's.
    std::vector<Ui::EntryBox *> &txtFileValue;
    QLineEdit *txtPointer = nullptr;
    std::vector<QToolButton *> cmdPosition;
    std::vector<QPushButton *> cmdDepartment;
    // Each re-pick button with the caption beside it, by the button's index.
    std::vector<QWidget *> fmeRepick;
    QPushButton *cmdExit = nullptr;
    QFrame *fmePointer = nullptr;
    QGroupBox *fmeList = nullptr;
    Ui::FlexGrid *mshList = nullptr;

    // The window's own controls, between the header and the list. The default shows
    // the settings' contents text.
    virtual void buildContent(QWidget *area);
    // A record action from the popup, its keys or Enter / double-click on the list.
    virtual void recordAction(const QString &key);
    // After LoadEmployee (e.g. the window's counts); the default does nothing.
    virtual void employeeLoaded(const QString &number);
    // A key of the window, seen before the frame's own keys and the focused control;
    // true when the window took it. The default takes none.
    virtual bool windowKey(QKeyEvent *event);
    // For a window that loads its employee itself (the employee file).
    LoadedEmployee &loadedEmployee() { return m_employee; }

    void setupControls(QWidget *body) override;
    void onLoad() override;
    QString messageTitle() const override;
    // The list, so that the window's keys work at once; without a list, or with an empty
    // one (disabled), the first control.
    QWidget *initialFocus() const override;

private:
    bool walking() const;
    bool previewKey(QKeyEvent *event);
    void buildPopup(QWidget *body);

    RecordFrameSettings m_settings;
    Ui::FieldForm m_form;
    LoadedEmployee m_employee;
    Ui::KeyboardMovement *m_keys = nullptr;
    QMenu *xpPopup = nullptr;
};

} // namespace Shell
