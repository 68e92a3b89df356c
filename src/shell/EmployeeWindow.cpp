#include "shell/EmployeeWindow.h"

#include "platform/ui/Dialogs.h"
#include "shell/modMirraneMiscs.h"

namespace Shell {

void EmployeeWindow::refuseEmptyList(const QString &message, const QString &title)
{
    // The refused code goes with the list: the window's next opening (its menu item
    // loads it hidden before the pick) does not walk the empty department again.
    setModeKey(QString());
    Hide();
    ShowMessage(message, Ui::Msg::OkOnly, title);
    unloadOnNextActivation();
}

} // namespace Shell
