/*
 * Tracks the employee file window's mode (View, Add or Edit) and the flags that edits raise:
 * IsChanged, Edited, IsNewEmployee and ServiceRecordChanged. textChanged, dateKeyReleased and
 * loaded move the window into Edit and return true only when the mode actually switched, so the
 * caller reacts once. A date box counts as edited only when the same key is pressed and released
 * on it; dateBoxLeft drops a pending press.
 */
#include "employee_file/EmployeeFileState.h"

namespace EmployeeFile {

bool EmployeeFileState::isServiceRecordBox(int box)
{
    // Outside Add mode, a change in these boxes sets ServiceRecordChanged.
    switch (box) {
    case 3:
    case 32:
    case 33:
    case 34:
    case 35:
    case 50:
    case 51:
    case 52:
    case 63:
        return true;
    default:
        return false;
    }
}

bool EmployeeFileState::isSubListEntryBox(int box)
{
    // A change in these boxes marks the file changed without switching it to Edit.
    return box == 36 || box == 37 || box == 62 || (box >= 64 && box <= 67);
}

void EmployeeFileState::setMode(Mode mode)
{
    FileMode = mode;
    switch (mode) {
    case View:
        IsNewEmployee = false;
        Edited = false;
        break;
    case Add:
        IsNewEmployee = true;
        IsChanged = false;
        Edited = false;
        break;
    case Edit:
        IsChanged = false;
        break;
    }
}

bool EmployeeFileState::textChanged(int box)
{
    IsChanged = true;
    Edited = true;
    if (FileMode == Add)
        return false;
    if (isServiceRecordBox(box))
        ServiceRecordChanged = true;
    if (isSubListEntryBox(box))
        return false;
    // Example: in View, a change in box 3 sets ServiceRecordChanged and returns true; the next
    // change, now in Edit, returns false.
    const bool switched = FileMode != Edit;
    setMode(Edit);
    return switched;
}

void EmployeeFileState::dateKeyPressed(int box, int key)
{
    m_pressedDateBox = box;
    m_pressedDateKey = key;
}

bool EmployeeFileState::dateKeyReleased(int box, int key)
{
    const bool pressedHere = box == m_pressedDateBox && key == m_pressedDateKey;
    // Clearing the press means a second release of the same key counts for nothing.
    m_pressedDateBox = -1;
    if (!pressedHere || box == 4 || box == 5 || box == 6 || FileMode == Add)
        return false;
    Edited = true;
    const bool switched = FileMode != Edit;
    setMode(Edit);
    return switched;
}

void EmployeeFileState::dateBoxLeft(int box)
{
    if (box == m_pressedDateBox)
        m_pressedDateBox = -1;
}

EmployeeFileState::AddCancel EmployeeFileState::addCancelPressed() const
{
    // With unsaved changes the clerk is asked first; otherwise Edit or Add cancels and View starts
    // adding.
    if (IsChanged && (FileMode == Edit || FileMode == Add))
        return AddCancel::AskIgnoreChanges;
    if (FileMode != View)
        return AddCancel::Cancel;
    return AddCancel::StartAdd;
}

bool EmployeeFileState::loaded(int lastChangedBox)
{
    ServiceRecordChanged = false;
    IsNewEmployee = false;
    Edited = false;
    // A negative box means nothing changed during the load: the mode stays.
    if (lastChangedBox < 0)
        return false;
    IsChanged = true;
    if (FileMode == Add)
        return false;
    ServiceRecordChanged = isServiceRecordBox(lastChangedBox);
    const bool switched = FileMode != Edit;
    setMode(Edit);
    return switched;
}

void EmployeeFileState::saved(const QString &number, bool serviceRecordSettled)
{
    CurrentEmpnum = number;
    IsNewEmployee = false;
    Edited = false;
    // While the service-record line is still due, the flag stays set.
    if (serviceRecordSettled)
        ServiceRecordChanged = false;
}

} // namespace EmployeeFile
