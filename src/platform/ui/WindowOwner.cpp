#include "platform/ui/WindowOwner.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

namespace Ui {

namespace {

// The root window, as a window of the program can be transient for it.
QWindow *programGroup()
{
    static const QGuiApplication *forProgram = nullptr;
    static QWindow *root = nullptr;
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return nullptr;
    if (forProgram != qGuiApp) {
        root = QWindow::fromWinId(WId(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root));
        forProgram = qGuiApp;
    }
    return root;
}

} // namespace

void KeepAboveTheProgram(QWindow &window, QWindow *owner)
{
    QWindow *group = programGroup();
    window.setTransientParent(group ? group : owner);
}

} // namespace Ui
