/*
 * An application-wide event filter gives buttons two keys. Enter presses a focused tool button, or
 * a focused push button that is neither default nor auto-default. Alt with a letter or digit
 * presses the matching button of the document window that holds the focus widget. Only events sent
 * to the focus widget are looked at. A ShortcutOverride that is claimed for a mnemonic makes the
 * following KeyPress come to the filter, where the button is looked up again and clicked.
 */
#include "ButtonKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>

namespace Ui {

// Walks up the parents and stops at the first top-level window. A widget in a dialog or pop-up
// therefore gives nullptr even when that window's parent lies in a document window, and a null
// widget gives nullptr too.
QMdiSubWindow *documentWindowOf(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (auto *sub = qobject_cast<QMdiSubWindow *>(w))
            return sub;
        if (w->isWindow())
            return nullptr;
    }
    return nullptr;
}

namespace {

// The keypad modifier is dropped, so a keypad digit still counts. Shift or Ctrl held with Alt
// makes the key no mnemonic: Alt+Shift+S gives false.
bool isAltLetter(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    return modifiers == Qt::AltModifier
        && ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9));
}

// Enter on a button that would not take it itself.
QAbstractButton *enterButton(QWidget *focus, const QKeyEvent *event)
{
    // Enter with any modifier other than the keypad one is left alone. A push button that is
    // default or auto-default handles Enter itself, so it gives nullptr here.
    if ((event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return nullptr;
    if (auto *push = qobject_cast<QPushButton *>(focus))
        return push->autoDefault() || push->isDefault() ? nullptr : push;
    return qobject_cast<QToolButton *>(focus);
}

} // namespace

ButtonKeys::ButtonKeys(QObject *parent)
    : QObject(parent)
{
    // On the application, the filter sees each event of every object before the object does. The
    // destructor removes it only while qApp still exists.
    qApp->installEventFilter(this);
}

ButtonKeys::~ButtonKeys()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

QAbstractButton *ButtonKeys::mnemonicButton(const QKeyEvent *event)
{
    if (!isAltLetter(event))
        return nullptr;
    QMdiSubWindow *window = documentWindowOf(QApplication::focusWidget());
    if (!window || !window->isVisible())
        return nullptr;
    // QKeySequence::mnemonic of a caption such as "&Save" gives Alt+S, and only an exact match
    // with this sequence counts.
    const QKeySequence wanted(event->key() | Qt::AltModifier);
    // An enabled button first; a greyed one still keeps the key from the menu.
    QAbstractButton *greyed = nullptr;
    // findChildren searches the whole subtree. When two buttons share a mnemonic, the first
    // enabled visible one in child order wins.
    const auto buttons = window->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        if (!button->isVisible() || QKeySequence::mnemonic(button->text()).matches(wanted) != QKeySequence::ExactMatch)
            continue;
        if (button->isEnabled())
            return button;
        if (!greyed)
            greyed = button;
    }
    return greyed;
}

bool ButtonKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType() || watched != QApplication::focusWidget())
        return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // Claiming the key keeps the main menu's shortcut from taking it; the key
        // press then comes here.
        auto *key = static_cast<QKeyEvent *>(event);
        if (mnemonicButton(key)) {
            // Accepting the override means the widget wants the key, so Qt's shortcut map does not
            // fire the menu shortcut, and the KeyPress is delivered instead.
            key->accept();
            return true;
        }
        return false;
    }
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        QAbstractButton *button = enterButton(static_cast<QWidget *>(watched), key);
        if (!button)
            button = mnemonicButton(key);
        if (!button)
            return false;
        // A greyed match still returns true and so swallows the key, which keeps the main menu's
        // mnemonic from firing in its place.
        if (button->isEnabled()) {
            // The button takes the focus as a click would give it; a button that takes no focus
            // leaves the focus where it is.
            if (button->focusPolicy() != Qt::NoFocus)
                button->setFocus(Qt::ShortcutFocusReason);
            button->click();
        }
        return true;
    }
    default:
        return false;
    }
}

} // namespace Ui
