#include "KeyboardMovement.h"

#include "EntryWidgets.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QWidget>

#include <algorithm>

namespace Ui {

namespace {

// The list or table the widget is, or sits in (a cell editor), within its window.
bool inItemView(QWidget *widget)
{
    for (QWidget *w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        if (qobject_cast<QAbstractItemView *>(w))
            return true;
    }
    return false;
}

// A button that acts when pressed (not a check box or an option).
bool isPushButton(QAbstractButton *button)
{
    return qobject_cast<QPushButton *>(button) || qobject_cast<QToolButton *>(button);
}

bool popupOpen(QWidget *field)
{
    auto *combo = qobject_cast<QComboBox *>(field);
    return combo && combo->view() && combo->view()->isVisible();
}

// Whether `widget` is hidden within `window` only because it stands on tab pages that
// are not current.
bool hiddenOnlyByTabs(QWidget *widget, const QWidget *window)
{
    for (QWidget *w = widget; w && w != window; w = w->parentWidget()) {
        if (!w->isHidden())
            continue;
        auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget());
        if (!stack || !qobject_cast<QTabWidget *>(stack->parentWidget()))
            return false;
    }
    return true;
}

} // namespace

void showTabsOf(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget());
        if (!stack)
            continue;
        if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget())) {
            // A hidden tab is shown with its page, so that the page never stands under
            // another tab's caption.
            if (const int index = tabs->indexOf(w); index >= 0 && !tabs->isTabVisible(index))
                tabs->setTabVisible(index, true);
            tabs->setCurrentWidget(w);
        }
    }
}

KeyboardMovement::KeyboardMovement(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    Q_ASSERT(window);
    qApp->installEventFilter(this);
}

KeyboardMovement::~KeyboardMovement()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool KeyboardMovement::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto *target = static_cast<QWidget *>(watched);
    if (!covers(target))
        return false;
    // A key the focused field passed on to its parents was already judged there.
    QWidget *focus = QApplication::focusWidget();
    if (focus && focus != target && covers(focus))
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (m_preview && m_preview(key))
        return true;
    if (m_targetPreview && m_targetPreview(target, key))
        return true;
    return handleKey(target, key);
}

void KeyboardMovement::setEntryOrder(std::vector<QWidget *> order, const std::vector<QWidget *> &after)
{
    m_order = std::move(order);
    std::vector<QWidget *> chain = m_order;
    chain.insert(chain.end(), after.begin(), after.end());
    // The rest in the order they stand on the window.
    const auto all = m_window->findChildren<QWidget *>();
    for (QWidget *widget : all) {
        if ((widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !widget->focusProxy()
            && std::find(chain.begin(), chain.end(), widget) == chain.end())
            chain.push_back(widget);
    }
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

int KeyboardMovement::entryPosition(QWidget *field) const
{
    const auto at = std::find(m_order.begin(), m_order.end(), field);
    return at == m_order.end() ? -1 : int(at - m_order.begin());
}

bool KeyboardMovement::mayMove(QWidget *field, bool forward) const
{
    if (m_order.empty())
        return true;
    const int position = entryPosition(field);
    if (!forward)
        return position != 0;
    if (qobject_cast<QLineEdit *>(field))
        return position >= 0 && position < int(m_order.size()) - 1;
    return position < int(m_order.size()) - 1;
}

bool KeyboardMovement::handleKey(QWidget *target, QKeyEvent *event)
{
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;

    QWidget *field = fieldOf(target);
    const auto announce = [this](auto signal, auto &&...args) {
        if (!isSignalConnected(QMetaMethod::fromSignal(signal)))
            return false;
        (this->*signal)(args...);
        return true;
    };

    switch (event->key()) {
    case Qt::Key_Escape:
        return announce(&KeyboardMovement::escapePressed);
    case Qt::Key_F2:
        return announce(&KeyboardMovement::savePressed);
    case Qt::Key_F3:
        return announce(&KeyboardMovement::pickPressed, field);
    case Qt::Key_F5:
        return announce(&KeyboardMovement::addPressed);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter presses the focused button, as Space does.
        if (auto *button = qobject_cast<QAbstractButton *>(field); button && isPushButton(button)) {
            if (button->isEnabled())
                button->click();
            return true;
        }
        if (isMultiLine(field) || popupOpen(field) || qobject_cast<QAbstractButton *>(field)
            || (inItemView(field) && !qobject_cast<QAbstractItemView *>(field)))
            return false;
        return moveFocus(target, true);
    case Qt::Key_Down:
    case Qt::Key_Up:
        if (isMultiLine(field) || popupOpen(field) || inItemView(field))
            return false;
        if (!mayMove(field, event->key() == Qt::Key_Down))
            return true;
        return moveFocus(target, event->key() == Qt::Key_Down);
    default:
        return false;
    }
}

// The watched window and everything inside it. A window shown inside the main window's
// document area is not a top-level window, so window() would name the main window.
bool KeyboardMovement::covers(const QWidget *widget) const
{
    return widget == m_window || m_window->isAncestorOf(widget);
}

bool KeyboardMovement::takesTabFocus(QWidget *widget) const
{
    return covers(widget) && (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !widget->focusProxy()
        && widget->isEnabled()
        && (widget->isVisibleTo(m_window) || (!m_staysOnTab && hiddenOnlyByTabs(widget, m_window)));
}

bool KeyboardMovement::moveFocus(QWidget *from, bool forward)
{
    QWidget *widget = from;
    for (;;) {
        widget = forward ? widget->nextInFocusChain() : widget->previousInFocusChain();
        if (!widget || widget == from)
            return false;
        if (takesTabFocus(widget) && fieldOf(widget) != fieldOf(from)) {
            showTabsOf(widget);
            widget->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
}

} // namespace Ui
