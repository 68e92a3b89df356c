#pragma once

#include "platform/ui/DateBox.h"
#include "platform/ui/EntryWidgets.h"

#include "WindowManagerTesting.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>

// What a clerk does with the mouse and the keyboard, for window tests: a button is
// pressed with the mouse where the clerk would press it (the press moves the focus
// first, as on a desktop), keys and text go as key events to whatever has the focus,
// menus are opened and chosen with the mouse. A window must be shown for its controls
// to take them.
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

// A key pressed where the clerk's keys go: into the focused widget.
inline void key(int key, Qt::KeyboardModifiers modifiers = {})
{
    QWidget *target = focused();
    QVERIFY2(target, "no widget has the focus: the key goes nowhere");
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

// Where the keys go now, for a failure's message: the focused widget, its window and the
// active window.
inline QString whereTheFocusIs()
{
    const auto name = [](const QWidget *w) {
        return w ? QStringLiteral("%1 (%2)").arg(w->objectName(), QLatin1String(w->metaObject()->className()))
                 : QStringLiteral("none");
    };
    const QWidget *focus = focused();
    return QStringLiteral("focus: %1 in %2; active window: %3")
        .arg(name(focus), name(focus ? focus->window() : nullptr), name(QApplication::activeWindow()));
}

// How long a step of the clerk's may take to show its effect: on a loaded machine the
// program, the display server and the window manager wait for the processor in turn, and
// what takes a tenth of a second on an idle machine can take seconds.
inline constexpr int kStepWait = 20000;

// The clerk's pointer moved onto `point` of `widget`, where the clicks that follow go. On
// a desktop the display server moves its pointer there, and what it reports up to the
// pointer's arrival (a window mapped or gone under it, the pointer grabbed by a menu, the
// pointer on `point`) reaches the program before this returns: what it reports of the
// pointer then agrees with those clicks, instead of coming late from wherever the pointer
// rested and taking back what a click chose.
inline void pointAt(QWidget *widget, QPoint point)
{
    QCursor::setPos(widget->mapToGlobal(point));
    if (WindowManagerTesting::display())
        QVERIFY2(WindowManagerTesting::waitForTheWindowManager(kStepWait), "the display does not answer");
}

// How long a click on an item that opens a menu is given to show it before the clerk
// clicks again. Under load a menu may drop such a click: the menu opens once its popup
// delay has run, and a late report of the pointer that reaches it meanwhile (leaving the
// item, or the menu) takes back the item the click chose.
inline constexpr int kMenuAgain = 3000;

// The item `item` of `owner` (the menu bar, or a menu shown on the screen) clicked with
// the pointer on it until the menu it opens is shown on the screen, as a clerk clicks
// again on a menu that did not open. A menu of the bar that Qt shows but the display
// never draws is clicked shut and open again.
inline void openMenuOf(QWidget *owner, QAction *item, const QString &caption)
{
    QMenu *menu = item->menu();
    const auto drawn
        = [menu] { return menu->isVisible() && menu->windowHandle() && menu->windowHandle()->isExposed(); };
    const bool onBar = qobject_cast<QMenuBar *>(owner) != nullptr;
    QDeadlineTimer deadline(kStepWait);
    do {
        const QPoint at = onBar ? static_cast<QMenuBar *>(owner)->actionGeometry(item).center()
                                : static_cast<QMenu *>(owner)->actionGeometry(item).center();
        if (!menu->isVisible() || onBar) {
            pointAt(owner, at);
            if (QTest::currentTestFailed())
                return;
            QTest::mouseClick(owner, Qt::LeftButton, {}, at);
        }
        if (QTest::qWaitFor(drawn, int(std::min<qint64>(kMenuAgain, deadline.remainingTime()))))
            return;
        // Shown for Qt but not drawn: the click on the bar's item that follows shuts it.
        if (onBar && menu->isVisible()) {
            pointAt(owner, at);
            QTest::mouseClick(owner, Qt::LeftButton, {}, at);
            if (!QTest::qWaitFor([menu] { return !menu->isVisible(); }, kMenuAgain))
                break;
        }
    } while (!deadline.hasExpired());
    QVERIFY2(drawn(), qPrintable(caption + " did not open"));
}

// The items of `menu` shown, by caption (without '&' and the blanks around it; a hidden
// item may carry the same caption).
inline QAction *shownItem(QMenu *menu, const QString &caption)
{
    for (QAction *a : menu->actions()) {
        if (a->isVisible() && plain(a->text()).trimmed() == caption)
            return a;
    }
    return nullptr;
}

// The pointer back at `rest` before the last click of a menu's walk: the menus go with that
// click, and the windows it opens find the pointer where it rested before the walk, not
// over them where the menus were.
inline void pointerBack(QPoint rest)
{
    QCursor::setPos(rest);
}

// The menu bar's item path[0] and then, menu by menu, the items of `path` (captions
// without '&' and without the blanks around them), chosen with the mouse: each menu is
// on the screen before the pointer goes on its item, and an item that opens a menu is
// clicked until that menu shows. The last item's click is sent with the pointer back
// where it rested before.
inline void chooseMenuPath(QMenuBar *bar, const QStringList &path)
{
    QVERIFY(!path.isEmpty());
    QAction *current = nullptr;
    for (QAction *a : bar->actions()) {
        if (plain(a->text()).trimmed() == path.first())
            current = a;
    }
    QVERIFY2(current && current->menu(), qPrintable("no menu " + path.first()));
    const QPoint rest = QCursor::pos();
    openMenuOf(bar, current, path.first());
    for (qsizetype i = 1; i < path.size(); ++i) {
        if (QTest::currentTestFailed())
            return;
        QMenu *menu = current->menu();
        QAction *next = shownItem(menu, path.at(i));
        QVERIFY2(next, qPrintable("no item " + path.at(i)));
        if (i < path.size() - 1) {
            QVERIFY2(next->menu(), qPrintable(path.at(i) + " opens no menu"));
            openMenuOf(menu, next, path.at(i));
        } else {
            pointAt(menu, menu->actionGeometry(next).center());
            if (QTest::currentTestFailed())
                return;
            pointerBack(rest);
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(next).center());
        }
        current = next;
    }
}

// The menu bar's item `top` and, in its menu, the item `item`, chosen with the mouse.
inline void chooseMenu(QMenuBar *bar, const QString &top, const QString &item)
{
    chooseMenuPath(bar, {top, item});
}

inline QString describe(const QWidget *widget)
{
    const QString name = widget->objectName();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return QStringLiteral("button \"%1\" (%2)").arg(button->text(), name);
    return name.isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : name;
}

// Where the mouse presses a button: a check box or an option button on its box (its
// caption may be shorter than the widget), any other button at its centre.
inline QPoint pressPoint(const QAbstractButton *button)
{
    if (qobject_cast<const QCheckBox *>(button) || qobject_cast<const QRadioButton *>(button))
        return QPoint(std::min(7, button->width() / 2), button->height() / 2);
    return button->rect().center();
}

// Presses `button` with the mouse: it must be shown and enabled, as a button the clerk
// can reach. The press moves the focus as on a desktop (to the button when it takes the
// focus by click, nowhere when it does not).
inline void clickButton(QAbstractButton *button)
{
    QVERIFY2(button, "no button to click");
    QVERIFY2(button->isVisible(), qPrintable(QStringLiteral("%1 is not shown").arg(describe(button))));
    QVERIFY2(button->isEnabled(), qPrintable(QStringLiteral("%1 is disabled").arg(describe(button))));
    QTest::mouseClick(button, Qt::LeftButton, {}, pressPoint(button));
}

// Shows page `index` of `tabs` by a mouse click on its tab.
inline void clickTab(QTabWidget *tabs, int index)
{
    QVERIFY2(tabs && tabs->isVisible(), "the tabs are not shown");
    QTabBar *bar = tabs->tabBar();
    QVERIFY2(bar->isTabVisible(index) && bar->isTabEnabled(index), qPrintable(QStringLiteral("tab %1").arg(index)));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    QCOMPARE(tabs->currentIndex(), index);
}

// Shows the tab page that holds `widget` (each tab on the way, outermost first) by mouse
// clicks on the tabs, as the clerk does before reaching a control on that page.
inline void clickTabOf(QWidget *widget)
{
    QList<QPair<QTabWidget *, int>> tabs;
    for (QWidget *w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        auto *owner = w->parentWidget() ? qobject_cast<QTabWidget *>(w->parentWidget()->parentWidget()) : nullptr;
        if (owner && owner->indexOf(w) >= 0)
            tabs.prepend({owner, owner->indexOf(w)});
    }
    for (const auto &[owner, index] : std::as_const(tabs)) {
        if (owner->currentIndex() != index)
            clickTab(owner, index);
    }
}

// Presses `button` with the mouse after showing its tab page (by clicks on the tabs).
inline void clickOnItsTab(QAbstractButton *button)
{
    clickTabOf(button);
    clickButton(button);
}

// Clicks the cell of table row `row` (the first row under the header is 0) and column
// `col` of a list with the mouse.
inline void clickCell(QAbstractItemView *view, int row, int col)
{
    QVERIFY2(view && view->isVisible(), "the list is not shown");
    QVERIFY2(view->isEnabled(), "the list is disabled");
    const QModelIndex cell = view->model()->index(row, col);
    QVERIFY2(cell.isValid(), qPrintable(QStringLiteral("no cell %1, %2").arg(row).arg(col)));
    view->scrollTo(cell);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
}

// A right click on table row `row` of `list` (anywhere in it when the row is -1): the
// context menu that opens is answered by a mouse click on its item named `item` (the
// action's object name).
inline void choosePopup(QAbstractItemView *list, int row, const QString &item)
{
    QVERIFY2(list && list->isVisible(), "the list is not shown");
    QVERIFY2(list->isEnabled(), "the list is disabled: it takes no right click");
    const QModelIndex cell = row >= 0 ? list->model()->index(row, 0) : QModelIndex();
    const QPoint at = cell.isValid() ? list->visualRect(cell).center() : QPoint(4, 4);
    if (cell.isValid())
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &rightClick);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY2(menu, "no context menu opened");
    auto *action = menu->findChild<QAction *>(item);
    QVERIFY2(action && action->isVisible() && action->isEnabled(), qPrintable(item));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
}

// The window of `widget` active, as it is when the clerk works in it: a pick list or
// message just closed hands the activation back late, and offscreen a window shown
// again can keep its native activation without the application taking it as active.
inline void activateWindowOf(QWidget *widget)
{
    QCoreApplication::processEvents();
    QWidget *window = widget->window();
    if (window->isActiveWindow())
        return;
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window, kStepWait));
    if (!window->isActiveWindow())
        QApplication::setActiveWindow(window);
    QCoreApplication::processEvents();
    QVERIFY(window->isActiveWindow());
}

// Puts the focus on `widget` and waits until the application has it there.
inline void focusOn(QWidget *widget)
{
    widget->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), widget, kStepWait);
    // Lets a box select its content, as it does when it takes the focus.
    QCoreApplication::processEvents();
}

// Where the clerk clicks to type into an entry widget: the page of a memo or text edit,
// the line of a combo box or spin box, the box itself otherwise.
inline QWidget *typingPoint(QWidget *box)
{
    if (auto *area = qobject_cast<QAbstractScrollArea *>(box); area && Ui::isMultiLine(box))
        return area->viewport();
    if (auto *combo = qobject_cast<QComboBox *>(box); combo && combo->lineEdit())
        return combo->lineEdit();
    if (qobject_cast<QAbstractSpinBox *>(box)) {
        if (auto *line = box->findChild<QLineEdit *>())
            return line;
    }
    return box;
}

// Types `text` over the content of an entry widget (a line edit, the program's entry and
// date boxes, a memo or text edit, a combo box with an edit, a spin box) as the clerk
// does: its tab page shown and its window made active, a mouse click into it, its whole
// content selected with the keys (Home, Shift+End; Ctrl+Home, Ctrl+Shift+End in a box of
// several lines), then one key event per character into the focused widget; an empty
// text deletes the selection. A date box is typed its digits only, its mask putting the
// slashes.
inline void typeInto(QWidget *box, const QString &text)
{
    QVERIFY2(box, "no box to type into");
    QVERIFY2(Ui::isEntry(box), qPrintable(QStringLiteral("%1 takes no typing").arg(describe(box))));
    if (auto *combo = qobject_cast<QComboBox *>(box))
        QVERIFY2(combo->isEditable(), qPrintable(QStringLiteral("%1 takes no typing").arg(describe(box))));
    clickTabOf(box);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(box->isVisible(), qPrintable(QStringLiteral("%1 is not shown").arg(describe(box))));
    QVERIFY2(box->isEnabled(), qPrintable(QStringLiteral("%1 is disabled").arg(describe(box))));
    activateWindowOf(box);
    if (QTest::currentTestFailed())
        return;
    QWidget *target = typingPoint(box);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    QTRY_VERIFY2_WITH_TIMEOUT(
        holdsFocus(box), qPrintable(QStringLiteral("%1 took no focus").arg(describe(box))), kStepWait);
    // Lets a box select its content, as it does when it takes the focus.
    QCoreApplication::processEvents();
    const Qt::KeyboardModifiers whole = Ui::isMultiLine(box) ? Qt::ControlModifier : Qt::NoModifier;
    key(Qt::Key_Home, whole);
    key(Qt::Key_End, whole | Qt::ShiftModifier);
    if (text.isEmpty())
        key(Qt::Key_Delete);
    else
        type(qobject_cast<Ui::DateBox *>(box) ? QString(text).remove(QLatin1Char('/')) : text);
}

} // namespace ClerkInput
