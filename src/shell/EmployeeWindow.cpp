#include "shell/EmployeeWindow.h"

#include "platform/ui/Dialogs.h"
#include "shell/modMirraneMiscs.h"

namespace Shell {

void EmployeeWindow::refuseEmptyList(const QString &message, const QString &title)
{
    Hide();
    ShowMessage(message, Ui::Msg::OkOnly, title);
    unloadOnNextActivation();
}

} // namespace Shell
