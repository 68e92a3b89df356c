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
#include <QList>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWindow>

#include <algorithm>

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

QSize OwnSize(QWidget &window, const QScreen *screen)
{
    window.ensurePolished();
    QLayout *layout = window.layout();
    if (layout)
        layout->activate();
    QSize size = window.sizeHint();
    if (screen)
        size = size.boundedTo(screen->availableGeometry().size());
    if (layout && layout->hasHeightForWidth())
        size.setHeight(layout->totalHeightForWidth(size.width()));
    return size.expandedTo(window.minimumSize()).boundedTo(window.maximumSize());
}

void PlaceOnMainWindow(MirraneWindow &window, int topDivisor)
{
    QWidget *placed = window.frame();
    if (!placed || topDivisor <= 0 || !frmMainMDIMirrane::exists())
        return;
    if (window.placement() != MirraneWindow::Placement::Child) {
        // A window of its own goes across the main window on the screen, at its own size.
        const QRect area = frmMainMDIMirrane::instance().geometry();
        placed->resize(OwnSize(*placed, frmMainMDIMirrane::instance().screen()));
        placed->move(area.left() + std::max(0, (area.width() - placed->width()) / 2),
            area.top() + std::max(0, (area.height() - placed->height()) / topDivisor));
        return;
    }
    // The free area is the document area between the menu and the status bar.
    const QSize free = frmMainMDIMirrane::instance().mdiArea()->viewport()->size();
    placed->move(std::max(0, (free.width() - placed->width()) / 2),
        std::max(0, (free.height() - placed->height()) / topDivisor));
    KeepInsideMainWindow(*placed);
}

QPoint PlaceBeside(QSize frame, const QRect &work, const QRect &screen)
{
    const auto keptOn
        = [&](int at, int size, int low, int high) { return std::clamp(at, low, std::max(low, high + 1 - size)); };
    // Beside the work frame first (right, left, below, above), then along the screen's
    // edges and the work frame's.
    const int right = work.right() + 1;
    const int left = work.left() - frame.width();
    const int below = work.bottom() + 1;
    const int above = work.top() - frame.height();
    QList<QPoint> places{{right, work.top()}, {left, work.top()}, {work.left(), below}, {work.left(), above}};
    for (int y : {work.top(), below, above, screen.bottom() + 1 - frame.height(), screen.top()}) {
        for (int x : {right, left, work.left(), screen.right() + 1 - frame.width(), screen.left()})
            places.append({x, y});
    }
    // What a place covers of the work frame, each covered row counting by its height above
    // the frame's bottom: a document's top (its title, header boxes, tabs) counts the more.
    const auto cost = [&work](const QRect &covered) -> qint64 {
        if (covered.isEmpty())
            return 0;
        const qint64 lowest = work.bottom() + 1 - covered.bottom();
        const qint64 highest = work.bottom() + 1 - covered.top();
        return qint64(covered.width()) * ((lowest + highest) * covered.height() / 2);
    };
    QPoint best;
    qint64 least = -1;
    for (const QPoint &place : std::as_const(places)) {
        const QPoint at(keptOn(place.x(), frame.width(), screen.left(), screen.right()),
            keptOn(place.y(), frame.height(), screen.top(), screen.bottom()));
        const qint64 covered = cost(QRect(at, frame).intersected(work));
        if (least < 0 || covered < least) {
            least = covered;
            best = at;
        }
    }
    return best;
}

QRect WorkingDocumentFrame()
{
    if (!frmMainMDIMirrane::exists())
        return QRect();
    const QMdiSubWindow *document = frmMainMDIMirrane::instance().mdiArea()->activeSubWindow();
    if (!document || !document->isVisible() || document->testAttribute(Qt::WA_ShowWithoutActivating))
        return QRect();
    return QRect(document->mapToGlobal(QPoint(0, 0)), document->size());
}

void OwnByMainWindow(MirraneWindow &window)
{
    if (window.placement() != MirraneWindow::Placement::TopLevel || !frmMainMDIMirrane::exists())
        return;
    QWidget &main = frmMainMDIMirrane::instance();
    window.setWindowIcon(main.windowIcon());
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
    if (free.isEmpty())
        return;
    // Below the alert badges when there is room for it, else from the top.
    const QSize least = frame.minimumSizeHint().expandedTo(frame.minimumSize());
    int strip = BadgeStripHeight();
    if (least.height() > free.height() - strip)
        strip = 0;
    const int width = std::max(least.width(), std::min(frame.width(), free.width()));
    const int height = std::max(least.height(), std::min(frame.height(), free.height() - strip));
    if (width != frame.width() || height != frame.height())
        frame.resize(width, height);
    const int x = std::clamp(frame.x(), 0, std::max(0, free.width() - frame.width()));
    const int y = std::clamp(frame.y(), std::min(strip, std::max(0, free.height() - frame.height())),
        std::max(0, free.height() - frame.height()));
    if (x != frame.x() || y != frame.y())
        frame.move(x, y);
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
