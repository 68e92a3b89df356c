#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWidget>

// What a clerk does with the mouse and the keyboard, for window tests: a button is
// pressed with the mouse (the press moves the focus first, as on a desktop), keys and
// text go to whatever has the focus, menus are opened and chosen with the mouse.
namespace ClerkInput {

inline QString plain(QString caption)
{
    return caption.remove(QLatin1Char('&'));
}

inline void click(QWidget *widget, Qt::KeyboardModifiers modifiers = {})
{
    QVERIFY2(widget, "nothing to click");
    QVERIFY2(widget->isVisible() && widget->isEnabled(), qPrintable(widget->objectName() + " cannot be clicked"));
    QTest::mouseClick(widget, Qt::LeftButton, modifiers, widget->rect().center());
}

inline QWidget *focused()
{
    return QApplication::focusWidget();
}

inline void key(int key, Qt::KeyboardModifiers modifiers = {})
{
    QWidget *target = focused();
    QVERIFY2(target, "no widget has the focus");
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

inline void type(const QString &text)
{
    QWidget *target = focused();
    QVERIFY2(target, "no widget has the focus");
    QTest::keyClicks(target, text);
}

// Whether `widget` is or holds the focus widget.
inline bool holdsFocus(const QWidget *widget)
{
    const QWidget *focus = focused();
    return focus && (focus == widget || widget->isAncestorOf(focus));
}

// The menu bar's item `top` and, in its menu, the item `item` (captions without '&'),
// chosen with the mouse.
inline void chooseMenu(QMenuBar *bar, const QString &top, const QString &item)
{
    QAction *topAction = nullptr;
    for (QAction *a : bar->actions()) {
        if (plain(a->text()) == top)
            topAction = a;
    }
    QVERIFY2(topAction && topAction->menu(), qPrintable("no menu " + top));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(topAction).center());
    QMenu *menu = topAction->menu();
    QTRY_VERIFY(menu->isVisible());
    QAction *chosen = nullptr;
    for (QAction *a : menu->actions()) {
        if (plain(a->text()) == item)
            chosen = a;
    }
    QVERIFY2(chosen, qPrintable("no item " + item));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
}

} // namespace ClerkInput
