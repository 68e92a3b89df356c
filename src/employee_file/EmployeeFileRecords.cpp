/*
 * Record buttons of the employee file window, each opening another window for the employee whose
 * number is in the employee-number box. FileClick opens one of the windows named in
 * kRecordWindows, by index. ProvAddressClick and AdvanceLeaveClick open a modal dialog, passing it
 * the number as a protocol property and, when the window is of the expected class, the loaded
 * employee. Each handler does nothing when body() is false.
 */
#include "employee/frmProvAddress.h"
#include "employee_file/frmEmployeeFile.h"
#include "employee_file/frmLeavesAdvance.h"

#include "platform/ui/Dialogs.h"
#include "shell/WindowKit.h"
#include "shell/WindowRegistry.h"
#include "shell/modMirraneMiscs.h"

using EmployeeFile::EmployeeFileState;
#include "employee_file/EmployeeFileKit.h"
#include "employee_file/EmployeeSubLists.h"

using namespace EmployeeFile;
using namespace EmployeeFile::Kit;
using Kind = Ui::Field::Kind;

// ---- Record buttons ----------------------------------------------------------------

void frmEmployeeFile::FileClick(int index)
{
    // Only indices 0 to 9 open a window; any other index is ignored.
    if (!body() || index < 0 || index > 9)
        return;
    Shell::OpenForEmployee(QLatin1String(kRecordWindows[index]), box(EmpNumBox));
}

void frmEmployeeFile::ProvAddressClick()
{
    if (!body())
        return;
    Shell::MirraneWindow &address = Shell::Window(QStringLiteral("frmProvAddress"));
    address.setProtocolProperty("Empnum", box(EmpNumBox));
    // qobject_cast gives null for a window of another class: then only the number property is
    // passed.
    if (auto *dialog = qobject_cast<frmProvAddress *>(&address))
        dialog->setEmployee(loadedEmployee());
    address.ShowModal();
}

void frmEmployeeFile::AdvanceLeaveClick()
{
    if (!body())
        return;
    // The advance leaves go under box 0's number: only the one the employee is saved under.
    const QString refused
        = unsavedNumberText(box(EmpNumBox), State.savedNumber(), QStringLiteral("file the advance leave"));
    // A non-empty text is the refusal: it is shown, and no window opens.
    if (!refused.isEmpty()) {
        ShowMessage(refused, Ui::Msg::OkOnly, kTitle);
        return;
    }
    Shell::MirraneWindow &advance = Shell::Window(QStringLiteral("frmLeavesAdvance"));
    advance.setProtocolProperty("GetEmpnum", box(EmpNumBox));
    if (auto *dialog = qobject_cast<frmLeavesAdvance *>(&advance))
        dialog->setEmployee(loadedEmployee());
    advance.ShowModal();
}
