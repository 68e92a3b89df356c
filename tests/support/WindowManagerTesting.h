#pragma once

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QRect>
#include <QTest>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

// What the window manager shows on an X11 display, read from the display server rather
// than from Qt's idea of it, which follows the server's events late: a window's frame as
// the clerk sees it, and a wait until the window manager has handled every request made
// before (for a check that something did not happen).
namespace WindowManagerTesting {

inline xcb_connection_t *display()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

inline xcb_window_t rootWindow(xcb_connection_t *c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

inline xcb_atom_t atomNamed(xcb_connection_t *c, const char *name)
{
    xcb_atom_t atom = XCB_ATOM_NONE;
    if (xcb_intern_atom_reply_t *reply
        = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, quint16(qstrlen(name)), name), nullptr)) {
        atom = reply->atom;
        std::free(reply);
    }
    return atom;
}

// The frame the window manager put around `window`, on the screen: the window's
// ancestor just below the root window. Null while the window is not framed (not shown,
// or not yet taken in by the window manager).
inline QRect frameOnScreen(const QWindow *window)
{
    xcb_connection_t *c = display();
    if (!c || !window || !window->handle())
        return QRect();
    const xcb_window_t client = xcb_window_t(window->winId());
    xcb_window_t frame = client;
    for (;;) {
        xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, frame), nullptr);
        if (!tree)
            return QRect();
        const xcb_window_t parent = tree->parent;
        const bool top = parent == tree->root || parent == XCB_WINDOW_NONE;
        std::free(tree);
        if (top)
            break;
        frame = parent;
    }
    if (frame == client)
        return QRect();
    QRect on;
    if (xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, frame), nullptr)) {
        const int border = geometry->border_width;
        on = QRect(geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border);
        std::free(geometry);
    }
    return on;
}

// A filter of the display's events for as long as it lives.
class DisplayEventFilter : public QAbstractNativeEventFilter {
public:
    DisplayEventFilter() { QCoreApplication::instance()->installNativeEventFilter(this); }
    ~DisplayEventFilter() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    DisplayEventFilter(const DisplayEventFilter &) = delete;
    DisplayEventFilter &operator=(const DisplayEventFilter &) = delete;

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        // The top bit marks an event that a client sent.
        return type == "xcb_generic_event_t"
            && filter(*static_cast<const xcb_generic_event_t *>(message),
                static_cast<const xcb_generic_event_t *>(message)->response_type & ~0x80);
    }

protected:
    // True to hold `event`, of the kind `kind`, back from the program.
    virtual bool filter(const xcb_generic_event_t &event, int kind) = 0;
};

// The answer of the window manager to a request for a window's frame extents, as it reaches
// the program: the property set on that window.
class FrameExtentsAnswer : public DisplayEventFilter {
public:
    FrameExtentsAnswer(xcb_window_t window, xcb_atom_t extents)
        : m_window(window)
        , m_extents(extents)
    {
    }
    bool answered() const { return m_answered; }

protected:
    bool filter(const xcb_generic_event_t &event, int kind) override
    {
        if (kind == XCB_PROPERTY_NOTIFY) {
            const auto &change = reinterpret_cast<const xcb_property_notify_event_t &>(event);
            m_answered = m_answered || (change.window == m_window && change.atom == m_extents);
        }
        return false;
    }

private:
    const xcb_window_t m_window;
    const xcb_atom_t m_extents;
    bool m_answered = false;
};

// Waits until the window manager has handled every request made before this call, and the
// program every event the display sent meanwhile (a focus handed on, a window mapped): the
// window manager answers a request for the frame extents of a window it does not manage in
// its turn, and the answer reaches the program as an event behind all those.
inline bool waitForTheWindowManager(int timeout)
{
    xcb_connection_t *c = display();
    if (!c)
        return false;
    const xcb_window_t root = rootWindow(c);
    const xcb_atom_t request = atomNamed(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = atomNamed(c, "_NET_FRAME_EXTENTS");
    const xcb_window_t probe = xcb_generate_id(c);
    const quint32 changes = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
        XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &changes);
    const FrameExtentsAnswer answer(probe, extents);
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = probe;
    event.type = request;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char *>(&event));
    xcb_flush(c);
    const bool answered = QTest::qWaitFor([&] { return answer.answered(); }, timeout);
    xcb_destroy_window(c, probe);
    xcb_flush(c);
    // What the events before the answer started (a window activated) is through.
    QCoreApplication::processEvents();
    return answered;
}

// The window is on the screen for the display server: mapped, its frame too.
inline bool viewable(const QWindow *window)
{
    xcb_connection_t *c = display();
    if (!c || !window || !window->handle())
        return false;
    bool viewable = false;
    if (xcb_get_window_attributes_reply_t *reply
        = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, xcb_window_t(window->winId())), nullptr)) {
        viewable = reply->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(reply);
    }
    return viewable;
}

} // namespace WindowManagerTesting
