#include "platform/ui/WindowOwner.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace Ui {

namespace {

xcb_connection_t *x11Connection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atomNamed(xcb_connection_t *connection, const char *name)
{
    xcb_atom_t atom = XCB_ATOM_NONE;
    if (xcb_intern_atom_reply_t *reply
        = xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, quint16(qstrlen(name)), name), nullptr)) {
        atom = reply->atom;
        std::free(reply);
    }
    return atom;
}

// Takes the window out of its window group: WM_HINTS without the group (ICCCM 4.1.2.4).
void leaveWindowGroup(xcb_connection_t *connection, xcb_window_t window)
{
    // flags, input, initial_state, icon_pixmap, icon_window, icon_x, icon_y, icon_mask,
    // window_group
    constexpr quint32 kFields = 9;
    constexpr quint32 kWindowGroupHint = 1U << 6;
    std::array<quint32, kFields> hints{};
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, kFields), nullptr);
    if (!reply)
        return;
    const auto *read = static_cast<const quint32 *>(xcb_get_property_value(reply));
    const quint32 length = std::min<quint32>(reply->format == 32 ? reply->value_len : 0, kFields);
    std::copy(read, read + length, hints.begin());
    std::free(reply);
    if (!(hints[0] & kWindowGroupHint))
        return;
    hints[0] &= ~kWindowGroupHint;
    hints[8] = XCB_WINDOW_NONE;
    xcb_change_property(
        connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, kFields, hints.data());
}

// The root window, as a window of the program can be transient for it.
QWindow *programGroup()
{
    static const QGuiApplication *forProgram = nullptr;
    static QWindow *root = nullptr;
    xcb_connection_t *connection = x11Connection();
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

void FrameWithCloseBoxOnly(QWidget &window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection || !window.isWindow())
        return;
    // Set on the native window itself, which a close throws away: Qt does not carry its
    // window-type attributes over to the next one. Qt reads the type back when it sets
    // the window's flags again.
    const auto native = xcb_window_t(window.winId());
    const xcb_atom_t menu = atomNamed(connection, "_NET_WM_WINDOW_TYPE_MENU");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, native, atomNamed(connection, "_NET_WM_WINDOW_TYPE"),
        XCB_ATOM_ATOM, 32, 1, &menu);
    leaveWindowGroup(connection, native);
    xcb_flush(connection);
}

} // namespace Ui
