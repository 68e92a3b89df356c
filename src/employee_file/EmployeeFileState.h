#pragma once

#include <QString>

namespace EmployeeFile {

// The edit rules of the employee file, apart from its widgets: the mode, the changed
// flags and what a press of Add/Cancel, an edit or a save leads to. The window applies
// the mode to its buttons after each event that returns true.
class EmployeeFileState {
public:
    enum Mode : quint8 { View = 0, Add = 1, Edit = 2 };
    enum class AddCancel {
        AskIgnoreChanges, // unsaved entries: ask before anything happens
        Cancel, // back to view mode, the held employee reloaded
        StartAdd, // add mode, the window emptied, the new-employee defaults
    };

    // The nine boxes the service record carries, and the sub-list entry boxes whose
    // edits do not switch the mode.
    static bool isServiceRecordBox(int box);
    static bool isSubListEntryBox(int box);

    Mode FileMode = View;
    // A box was edited since the window last entered edit mode (add mode: since add).
    bool IsChanged = false;
    // A service-record box was edited outside add mode since the load: the service-record
    // question stays due, whatever is edited after it, until the line is written or the
    // clerk declines it.
    bool ServiceRecordChanged = false;
    // The record on screen is a new employee (add mode was started and not left).
    bool IsNewEmployee = false;
    // The employee number the window holds.
    QString CurrentEmpnum;
    // The user edited something since the last load or save (for the walk and re-pick).
    bool Edited = false;

    // Switches the mode; edit mode clears IsChanged, add mode marks a new employee,
    // view mode ends one.
    void setMode(Mode mode);
    // The user (or a pick, a conversion) changed text box `box`. True when the mode
    // changed.
    bool textChanged(int box);
    // A key was pressed in date box `box`, and its press reached the box.
    void dateKeyPressed(int box, int key);
    // A key was released in date box `box`. Only a key pressed in the box counts: the
    // release of a key whose press went elsewhere (F2 for Save All, the answer to its
    // messages, Tab from the box before) edits nothing there. True when the mode changed.
    bool dateKeyReleased(int box, int key);
    // Date box `box` lost the focus: a key pressed in it is released elsewhere.
    void dateBoxLeft(int box);
    // The Add/Cancel button (or F5) was pressed.
    AddCancel addCancelPressed() const;
    // An employee was loaded: `lastChangedBox` is the last box in load order whose text
    // the load changed (-1: none). A load that changed a box leaves view mode for edit
    // mode; add mode stays.
    bool loaded(int lastChangedBox);
    // Save All asks about the service record.
    bool asksServiceRecord() const { return ServiceRecordChanged || IsNewEmployee; }
    // The number the employee on screen is saved under; "" while a new one is not saved.
    QString savedNumber() const { return IsNewEmployee ? QString() : CurrentEmpnum; }
    // The saves landed under `number`; `serviceRecordSettled` when the line was written
    // or the clerk declined it.
    void saved(const QString &number, bool serviceRecordSettled);
    // Closing asks first outside view mode.
    bool asksOnExit() const { return FileMode != View; }

private:
    // The date box and the key of the last press that reached a date box (-1: none).
    int m_pressedDateBox = -1;
    int m_pressedDateKey = 0;
};

} // namespace EmployeeFile
