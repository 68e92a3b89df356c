#include "shell/WindowKit.h"

#include "bindora/clsBindora.h"
#include "shell/CommandGuard.h"
#include "shell/EmployeeWindow.h"
#include "shell/WindowRegistry.h"
#include "shell/frmMainMDIMirrane.h"
#include "shell/modMirrane.h"

#include <stdexcept>

namespace Shell {

namespace {

Bindora::PickList &listOf(Bindora::PickList Bindora::clsBindora::*list)
{
    if (!gBuild)
        throw std::runtime_error("The lookup component is not ready.");
    return gBuild->*list;
}

} // namespace

Ui::Picker PickerOf(Bindora::PickList Bindora::clsBindora::*list, PickDescription given, Unknown unknown)
{
    Ui::Picker picker;
    picker.show = [list, given](const QString &description) {
        bool taken = false;
        RunCommand(QStringLiteral("The pick list"),
            [&] { taken = listOf(list).ShowList(given == PickDescription::Given ? description : QString(), true); });
        return taken;
    };
    picker.code = [list] { return listOf(list).Code(); };
    picker.describe = [list, unknown](const QString &code) {
        if (!gBuild)
            return QString();
        const QString description = listOf(list).GetItem(code);
        return unknown == Unknown::Blank && description == QLatin1String("UNKNOWN") ? QString() : description;
    };
    return picker;
}

void PlaceOnMainWindow(MirraneWindow &window, int topDivisor)
{
    QWidget *placed = window.frame();
    if (!placed || topDivisor <= 0 || !frmMainMDIMirrane::exists())
        return;
    const frmMainMDIMirrane &main = frmMainMDIMirrane::instance();
    placed->move(std::max(0, (main.width() - placed->width()) / 2),
        std::max(0, (main.height() - placed->height()) / topDivisor));
}

bool OpenForEmployee(const QString &name, const QString &employeeNumber)
{
    auto &window = Window<EmployeeWindow>(name);
    if (!window.confirmDiscard())
        return false;
    window.Unload();
    window.setViewMode(EmployeeWindow::kOneEmployee);
    window.setModeKey(employeeNumber);
    window.Show();
    return true;
}

} // namespace Shell
