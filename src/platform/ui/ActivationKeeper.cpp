#include "ActivationKeeper.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

namespace Ui {

namespace {

// How long to wait for an open menu to close before looking again.
constexpr int kPopupWait = 100;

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
        if (kind == XCB_FOCUS_IN) {
            m_focus = change->event;
            // Qt ignores a focus-in that comes while a menu is open (the one a closing
            // menu hands back, late on a busy computer): none comes after it, the
            // display's focus being already there.
            checkSoon();
        } else if (change->event == m_focus) {
            m_focus = XCB_WINDOW_NONE;
        }
        return false;
    }

    // Checked once the change is through (a closed window gone, its focus handed on).
    void checkSoon()
    {
        QMetaObject::invokeMethod(
            qApp, [this] { giveActivationBack(); }, Qt::QueuedConnection);
    }

    // Without an active window, the window that has the input focus becomes active again.
    void giveActivationBack()
    {
        const QWidget *active = QApplication::activeWindow();
        if ((active && active->isVisible()) || m_focus == XCB_WINDOW_NONE)
            return;
        // Qt takes no activation while a menu is open; the menu's end decides.
        if (QApplication::activePopupWidget()) {
            QTimer::singleShot(kPopupWait, qApp, [this] { giveActivationBack(); });
            return;
        }
        const QWidget *focused = QWidget::find(m_focus);
        if (!focused)
            return;
        QWidget *top = focused->window();
        QWindow *window = top->windowHandle();
        if (!window || !top->isVisible() || !window->isExposed())
            return;
        // The display's input focus is already in this window, so asking the window manager
        // for it brings no focus-in: the program takes the activation itself (unless a modal
        // window stands over it, which the request passes the focus to).
        const QWindow *modal = QGuiApplication::modalWindow();
        if (modal && modal != window) {
            window->requestActivate();
            return;
        }
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(top);
        QT_WARNING_POP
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
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](const QWindow *now) {
        if (!now)
            keeper->checkSoon();
    });
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](const QWidget *, const QWidget *now) {
        if (!now)
            keeper->checkSoon();
    });
}

} // namespace Ui
