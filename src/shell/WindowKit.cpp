/*
 * Links code boxes to the lookup component's pick lists and sizes and places windows against the
 * main window and its document area. A Ui::Picker is a set of lambdas that look up their list in
 * gBuild each time they are called, so they stay usable while the component is replaced.
 * PlaceOnMainWindow centres a window and then relies on KeepInsideMainWindow for child windows.
 * KeepInsideMainWindow uses BadgeStripHeight to keep windows below the alert badges.
 * OpenForEmployee reuses the registry's single instance of a named window.
 */
#include "shell/WindowKit.h"

#include "bindora/clsBindora.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowOwner.h"
#include "shell/CommandGuard.h"
#include "shell/EmployeeWindow.h"
#include "shell/WindowRegistry.h"
#include "shell/frmMainMDIMirrane.h"
#include "shell/modMirrane.h"

#include <QLayout>
#include <QMdiArea>
#include <QScreen>
#include <QWindow>

#include <algorithm>

#include <stdexcept>

namespace Shell {

namespace {

// The member pointer is applied to gBuild at call time, not when the picker is built. A null
// gBuild throws instead of dereferencing.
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
    // taken starts false, so a list whose command fails inside RunCommand reports "not taken".
    picker.show = [list, given](const QString &description) {
        bool taken = false;
        RunCommand(QStringLiteral("The pick list"),
            [&] { taken = listOf(list).ShowList(given == PickDescription::Given ? description : QString(), true); });
        return taken;
    };
    // Unlike describe, this throws when gBuild is null, because listOf is reached directly and not
    // through RunCommand.
    picker.code = [list] { return listOf(list).Code(); };
    picker.describe = [list, unknown](const QString &code) {
        // Checked here so that describing a code never throws; it just yields an empty text.
        if (!gBuild)
            return QString();
        const QString description = listOf(list).GetItem(code);
        // Only the exact text "UNKNOWN" is blanked; every other description passes through.
        return unknown == Unknown::Blank && description == QLatin1String("UNKNOWN") ? QString() : description;
    };
    return picker;
}

QSize OwnSize(QWidget &window, const QScreen *screen)
{
    // Polishing and activating the layout first make sizeHint reflect the style and the current
    // children.
    window.ensurePolished();
    QLayout *layout = window.layout();
    if (layout)
        layout->activate();
    QSize size = window.sizeHint();
    if (screen)
        size = size.boundedTo(screen->availableGeometry().size());
    // The height is recomputed for the bounded width, so wrapping text grows taller. For example,
    // an 800-wide screen cuts a 900x400 hint to width 800 and then asks the layout for the height
    // at 800. This height is not bounded by the screen again.
    if (layout && layout->hasHeightForWidth())
        size.setHeight(layout->totalHeightForWidth(size.width()));
    return size.expandedTo(window.minimumSize()).boundedTo(window.maximumSize());
}

void PlaceOnMainWindow(MirraneWindow &window, int topDivisor)
{
    QWidget *placed = window.frame();
    // A non-positive divisor would divide by zero or flip the offset, so it places nothing.
    if (!placed || topDivisor <= 0 || !frmMainMDIMirrane::exists())
        return;
    if (window.placement() != MirraneWindow::Placement::Child) {
        // A window of its own goes across the main window on the screen, at its own size.
        const QRect area = frmMainMDIMirrane::instance().geometry();
        placed->resize(OwnSize(*placed, frmMainMDIMirrane::instance().screen()));
        // The window is placed relative to the main window's frame. For example, with left 100 and
        // width 1000 and a 600-wide window, x is 300. The max(0, ...) keeps an oversized window
        // from starting left of or above the main window.
        placed->move(area.left() + std::max(0, (area.width() - placed->width()) / 2),
            area.top() + std::max(0, (area.height() - placed->height()) / topDivisor));
        return;
    }
    // The free area is the document area between the menu and the status bar.
    const QSize free = frmMainMDIMirrane::instance().mdiArea()->viewport()->size();
    // The coordinates are relative to the viewport, so no offset is added.
    placed->move(std::max(0, (free.width() - placed->width()) / 2),
        std::max(0, (free.height() - placed->height()) / topDivisor));
    KeepInsideMainWindow(*placed);
}

void OwnByMainWindow(MirraneWindow &window)
{
    if (window.placement() != MirraneWindow::Placement::TopLevel || !frmMainMDIMirrane::exists())
        return;
    QWidget &main = frmMainMDIMirrane::instance();
    window.setWindowIcon(main.windowIcon());
    // winId forces a native window, so windowHandle() is non-null for KeepAboveTheProgram.
    window.winId();
    if (window.windowHandle())
        Ui::KeepAboveTheProgram(*window.windowHandle(), main.windowHandle());
}

int BadgeStripHeight()
{
    if (!frmMainMDIMirrane::exists())
        return 0;
    return Ui::twipsToPixels(kBadgeStripTwips, frmMainMDIMirrane::instance());
}

void KeepInsideMainWindow(QWidget &frame)
{
    if (!frmMainMDIMirrane::exists())
        return;
    const QSize free = frmMainMDIMirrane::instance().mdiArea()->viewport()->size();
    // An empty viewport, not yet laid out, leaves the frame alone.
    if (free.isEmpty())
        return;
    // Below the alert badges when there is room for it, else from the top.
    const QSize least = frame.minimumSizeHint().expandedTo(frame.minimumSize());
    int strip = BadgeStripHeight();
    if (least.height() > free.height() - strip)
        strip = 0;
    // For example, with free 800x600, a strip of 28, a 900x700 frame and a least size of 300x200,
    // the frame shrinks to 800x572.
    const int width = std::max(least.width(), std::min(frame.width(), free.width()));
    const int height = std::max(least.height(), std::min(frame.height(), free.height() - strip));
    if (width != frame.width() || height != frame.height())
        frame.resize(width, height);
    const int x = std::clamp(frame.x(), 0, std::max(0, free.width() - frame.width()));
    // The lower bound is capped by the room left, so std::clamp never gets lo > hi. In the example
    // the room is 28, so y becomes 28.
    const int y = std::clamp(frame.y(), std::min(strip, std::max(0, free.height() - frame.height())),
        std::max(0, free.height() - frame.height()));
    if (x != frame.x() || y != frame.y())
        frame.move(x, y);
}

bool OpenForEmployee(const QString &name, const QString &employeeNumber)
{
    // This throws std::runtime_error if the name is unregistered or is not an EmployeeWindow.
    auto &window = Window<EmployeeWindow>(name);
    if (!window.confirmDiscard())
        return false;
    // Unloading comes before the mode is set, so Show starts from an unloaded window with the new
    // ViewMode and ModeKey.
    window.Unload();
    window.setViewMode(EmployeeWindow::kOneEmployee);
    window.setModeKey(employeeNumber);
    window.Show();
    return true;
}

} // namespace Shell
