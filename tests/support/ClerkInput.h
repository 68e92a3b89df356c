#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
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

// The menu bar's item path[0] and then, menu by menu, the items of `path` (captions
// without '&' and without the blanks around them), chosen with the mouse.
inline void chooseMenuPath(QMenuBar *bar, const QStringList &path)
{
    QVERIFY(!path.isEmpty());
    QAction *current = nullptr;
    for (QAction *a : bar->actions()) {
        if (plain(a->text()).trimmed() == path.first())
            current = a;
    }
    QVERIFY2(current && current->menu(), qPrintable("no menu " + path.first()));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(current).center());
    for (qsizetype i = 1; i < path.size(); ++i) {
        QMenu *menu = current->menu();
        QTRY_VERIFY2(menu->isVisible(), qPrintable(path.at(i - 1) + " did not open"));
        QAction *next = nullptr;
        for (QAction *a : menu->actions()) {
            if (plain(a->text()).trimmed() == path.at(i))
                next = a;
        }
        QVERIFY2(next, qPrintable("no item " + path.at(i)));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(next).center());
        current = next;
    }
}

} // namespace ClerkInput
