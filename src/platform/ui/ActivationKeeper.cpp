#include "ActivationKeeper.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

namespace Ui {

namespace {

// Follows the input focus in the program's windows as the display server reports it, and
// gives the activation back to the window that has it.
class ActivationKeeper : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        // The top bit marks an event that a client sent.
        const int kind = event->response_type & ~0x80;
        if (kind != XCB_FOCUS_IN && kind != XCB_FOCUS_OUT)
            return false;
        const auto *change = reinterpret_cast<const xcb_focus_in_event_t *>(event);
        // Sent only because the pointer is over the window: the input focus is elsewhere.
        if (change->detail == XCB_NOTIFY_DETAIL_POINTER)
            return false;
        if (kind == XCB_FOCUS_IN)
            m_focus = change->event;
        else if (change->event == m_focus)
            m_focus = XCB_WINDOW_NONE;
        return false;
    }

    // Without an active window, the window that has the input focus becomes active again.
    void giveActivationBack() const
    {
        const QWidget *active = QApplication::activeWindow();
        if ((active && active->isVisible()) || m_focus == XCB_WINDOW_NONE)
            return;
        const QWindowList windows = QGuiApplication::allWindows();
        for (QWindow *window : windows) {
            if (!window->handle() || window->winId() != m_focus)
                continue;
            while (window->parent())
                window = window->parent();
            if (window->isVisible() && window->isExposed())
                window->requestActivate();
            return;
        }
    }

private:
    xcb_window_t m_focus = XCB_WINDOW_NONE;
};

} // namespace

void keepActivationWithInputFocus()
{
    static ActivationKeeper *keeper = nullptr;
    if (keeper || !qApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    // Lives for the run.
    keeper = new ActivationKeeper;
    qApp->installNativeEventFilter(keeper);
    // Checked once the change is through (a closed window gone, its focus handed on).
    const auto checkSoon = [] {
        QMetaObject::invokeMethod(
            qApp, [] { keeper->giveActivationBack(); }, Qt::QueuedConnection);
    };
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [checkSoon](const QWindow *now) {
        if (!now)
            checkSoon();
    });
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [checkSoon](const QWidget *, const QWidget *now) {
        if (!now)
            checkSoon();
    });
}

} // namespace Ui
