/*
 * Tests KeyboardMovement, which, once made a child of a window, turns Return, keypad Enter, Up and
 * Down into moves between fields and announces Escape, F2, F3 and F5 through signals. Form builds
 * one form layout in a fixed order, including a hidden field and a disabled field that moves must
 * skip, a text editor and a table that keep some keys, and a button. Fields are found by object
 * name. Each test focuses one field, clicks one key and compares the name of the focused widget
 * afterwards. Tab pages use a window of their own, with staysOnTab set for each row.
 */
#include "platform/ui/DateBox.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/KeyboardMovement.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace Ui;

namespace {

// A data-entry window, fields in tab order: name, born, dept, years,
// hidden (never shown), off (disabled), notes, list, save.
struct Form {
    QWidget window;
    // No other call links keys to the fields; being a child of window is all the tests give it.
    KeyboardMovement *keys = new KeyboardMovement(&window);
    QFormLayout *layout = new QFormLayout(&window);

    Form()
    {
        add(new EntryBox, "name");
        add(new DateBox, "born");
        auto *dept = new QComboBox;
        dept->addItems({QStringLiteral("ER"), QStringLiteral("ICU"), QStringLiteral("OR")});
        add(dept, "dept");
        add(new QSpinBox, "years");
        // add returns the widget so that visibility can be set in the same line; hidden is hidden
        // before the window is shown, so it never appears.
        add(new EntryBox, "hidden")->setVisible(false);
        add(new EntryBox, "off")->setEnabled(false);
        add(new QTextEdit, "notes");
        auto *list = new QTableWidget(3, 2);
        // Starting on row 0 gives a Down that the table keeps a row to move to, which
        // keysMoveTheFocus checks as row 1.
        list->setCurrentCell(0, 0);
        add(list, "list");
        add(new QPushButton(QStringLiteral("Save")), "save");
    }

    QWidget *add(QWidget *widget, const char *name)
    {
        // The object name is both the row label and the key that field() and focusedName() use.
        widget->setObjectName(QLatin1String(name));
        layout->addRow(QLatin1String(name), widget);
        return widget;
    }

    // findChild searches all descendants, so a field is found however deeply it is nested.
    QWidget *field(const QString &name) const { return window.findChild<QWidget *>(name); }

    bool showActive()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }
};

QString focusedName()
{
    QWidget *focus = QApplication::focusWidget();
    // With no focus widget this returns an empty string, which matches no field name, so lost
    // focus fails the comparison.
    return focus ? focus->objectName() : QString();
}

} // namespace

class TestKeyboardMovement : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keysMoveTheFocus_data();
    void keysMoveTheFocus();
    void comboWithOpenListKeepsArrows();
    void coversFieldsAddedLater();
    void functionKeysAreAnnounced_data();
    void functionKeysAreAnnounced();
    void unclaimedEscapeKeepsItsMeaning();
    void movesAcrossOrWithinTabs_data();
    void movesAcrossOrWithinTabs();
};

// Each row gives the starting field, the key, whether the keypad modifier is added, and the field
// expected to hold focus afterwards.
void TestKeyboardMovement::keysMoveTheFocus_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<QString>("to");

    QTest::newRow("Return") << "name" << int(Qt::Key_Return) << false << "born";
    QTest::newRow("keypad Enter") << "name" << int(Qt::Key_Enter) << true << "born";
    QTest::newRow("Down") << "born" << int(Qt::Key_Down) << false << "dept";
    QTest::newRow("Down from a closed combo") << "dept" << int(Qt::Key_Down) << false << "years";
    QTest::newRow("Up") << "born" << int(Qt::Key_Up) << false << "name";
    QTest::newRow("Up from a spin box") << "years" << int(Qt::Key_Up) << false << "dept";
    // Up from the first field wraps round to the last field that can take focus.
    QTest::newRow("Up from the first wraps") << "name" << int(Qt::Key_Up) << false << "save";
    // From years, Return passes over hidden and off and lands on notes.
    QTest::newRow("hidden and disabled are skipped") << "years" << int(Qt::Key_Return) << false << "notes";
    // The text editor keeps Return, Up and Down for its own editing; the table keeps Down but
    // passes Return on.
    QTest::newRow("Return stays in the text editor") << "notes" << int(Qt::Key_Return) << false << "notes";
    QTest::newRow("Down stays in the text editor") << "notes" << int(Qt::Key_Down) << false << "notes";
    QTest::newRow("Up stays in the text editor") << "notes" << int(Qt::Key_Up) << false << "notes";
    QTest::newRow("Down stays in the list") << "list" << int(Qt::Key_Down) << false << "list";
    QTest::newRow("Return leaves the list") << "list" << int(Qt::Key_Return) << false << "save";
    // A button keeps Return for itself rather than passing it on.
    QTest::newRow("Return stays on a button") << "save" << int(Qt::Key_Return) << false << "save";
}

void TestKeyboardMovement::keysMoveTheFocus()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(bool, keypad);
    QFETCH(QString, to);

    Form form;
    QVERIFY(form.showActive());
    QWidget *start = form.field(from);
    start->setFocus();
    QCOMPARE(focusedName(), from);

    auto *notes = qobject_cast<QTextEdit *>(form.field(QStringLiteral("notes")));
    // The text holds one newline, so a Return kept by the editor leaves two.
    notes->setPlainText(QStringLiteral("one\ntwo"));
    auto *list = qobject_cast<QTableWidget *>(form.field(QStringLiteral("list")));

    // The key is sent to whatever widget has focus, as a real key press would be, not to start
    // directly.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), keypad ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(focusedName(), to);

    // Where the key stayed, it did its own work.
    if (from == u"notes" && key == Qt::Key_Return)
        QCOMPARE(notes->toPlainText().count(QLatin1Char('\n')), 2);
    // The table started on row 0, so a Down that the table kept moves it to row 1.
    if (from == u"list" && key == Qt::Key_Down)
        QCOMPARE(list->currentRow(), 1);
}

// Arrows belong to the open list only while the popup is open; with the popup closed, Down moves
// on to years, as a keysMoveTheFocus row shows.
void TestKeyboardMovement::comboWithOpenListKeepsArrows()
{
    Form form;
    QVERIFY(form.showActive());
    auto *dept = qobject_cast<QComboBox *>(form.field(QStringLiteral("dept")));
    dept->setFocus();
    dept->showPopup();
    QTRY_VERIFY(dept->view()->isVisible());

    // In the list, as the user presses it.
    QTest::keyClick(dept->view(), Qt::Key_Down);
    QCOMPARE(dept->view()->currentIndex().row(), 1);
    // Sent to the combo box itself while its list is open.
    QTest::keyClick(dept, Qt::Key_Down);
    // Down sent to the combo box must neither close the list nor move the focus.
    QVERIFY(dept->view()->isVisible());

    dept->hidePopup();
    // The focus returns to the combo box asynchronously once the popup hides, so the comparison is
    // retried.
    QTRY_COMPARE(focusedName(), QStringLiteral("dept"));
}

void TestKeyboardMovement::coversFieldsAddedLater()
{
    Form form;
    QVERIFY(form.showActive());
    // extra joins after the window is already shown and becomes the last row, after save.
    QWidget *extra = form.add(new EntryBox, "extra");
    extra->show();

    form.field(QStringLiteral("list"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(focusedName(), QStringLiteral("save"));
    // A button keeps only Return, so Down still moves on from save to the new field.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(focusedName(), QStringLiteral("extra"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Return from the new last field wraps round to name, which shows that the new field is part
    // of the cycle.
    QCOMPARE(focusedName(), QStringLiteral("name"));
}

void TestKeyboardMovement::functionKeysAreAnnounced_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("signal"); // the one that fires

    // Each row gives the key, the field holding focus when the key is clicked, and the signal
    // expected to fire.
    QTest::newRow("Esc") << int(Qt::Key_Escape) << "name"
                         << "escape";
    QTest::newRow("F2") << int(Qt::Key_F2) << "notes"
                        << "save";
    // F3 fires pickPressed in both a date box and a spin box, and the signal carries the focused
    // widget.
    QTest::newRow("F3 in a date box") << int(Qt::Key_F3) << "born"
                                      << "pick";
    QTest::newRow("F3 in a spin box") << int(Qt::Key_F3) << "years"
                                      << "pick";
    QTest::newRow("F5") << int(Qt::Key_F5) << "dept"
                        << "add";
}

void TestKeyboardMovement::functionKeysAreAnnounced()
{
    QFETCH(int, key);
    QFETCH(QString, focus);
    QFETCH(QString, signal);

    Form form;
    // The spies are connected before the window is shown, so no emission is missed.
    QSignalSpy escape(form.keys, &KeyboardMovement::escapePressed);
    QSignalSpy save(form.keys, &KeyboardMovement::savePressed);
    QSignalSpy pick(form.keys, &KeyboardMovement::pickPressed);
    QSignalSpy add(form.keys, &KeyboardMovement::addPressed);
    QVERIFY(form.showActive());
    QWidget *field = form.field(focus);
    field->setFocus();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(escape.size(), signal == u"escape" ? 1 : 0);
    QCOMPARE(save.size(), signal == u"save" ? 1 : 0);
    QCOMPARE(pick.size(), signal == u"pick" ? 1 : 0);
    QCOMPARE(add.size(), signal == u"add" ? 1 : 0);
    if (signal == u"pick")
        QCOMPARE(pick.first().first().value<QWidget *>(), field);
    // An announced key must leave the focus where it was.
    QCOMPARE(QApplication::focusWidget(), field);

    // With a modifier it is another key.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::ControlModifier);
    // With Control held down, no spy gains a second emission, so the total stays at the single
    // emission from the plain key.
    QCOMPARE(escape.size() + save.size() + pick.size() + add.size(), 1);
}

// A QDialog rejects and closes on Escape; this checks that KeyboardMovement leaves that behaviour
// alone until escapePressed has a receiver.
void TestKeyboardMovement::unclaimedEscapeKeepsItsMeaning()
{
    QDialog dialog;
    auto *keys = new KeyboardMovement(&dialog);
    auto *layout = new QFormLayout(&dialog);
    auto *code = new EntryBox;
    layout->addRow(QStringLiteral("Code"), code);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    code->setFocus();

    // Only savePressed is watched here, so escapePressed has no receiver when Escape is clicked.
    QSignalSpy save(keys, &KeyboardMovement::savePressed);
    QTest::keyClick(code, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    // A Rejected result shows that the dialog's own Escape handling ran.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));

    // Claimed, it no longer closes the dialog.
    QSignalSpy escape(keys, &KeyboardMovement::escapePressed);
    // The dialog is shown again because the first Escape closed it.
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    code->setFocus();
    QTest::keyClick(code, Qt::Key_Escape);
    QCOMPARE(escape.size(), 1);
    QVERIFY(dialog.isVisible());
}

void TestKeyboardMovement::movesAcrossOrWithinTabs_data()
{
    // staysOnTab decides whether Return, Up and Down may move into a tab page that is not shown.
    QTest::addColumn<bool>("staysOnTab");
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("page"); // the tab shown afterwards

    // Fields a1, a2 on the first tab, b1, b2 on the second, then ok outside the tabs.
    QTest::newRow("Enter shows the next tab") << false << "a2" << int(Qt::Key_Return) << "b1" << 1;
    QTest::newRow("Down shows the next tab") << false << "a2" << int(Qt::Key_Down) << "b1" << 1;
    // Moving across pages brings forward the page of the field reached, so currentIndex changes.
    QTest::newRow("Up shows the previous tab") << false << "b1" << int(Qt::Key_Up) << "a2" << 0;
    QTest::newRow("kept: Enter within the tab") << true << "a1" << int(Qt::Key_Return) << "a2" << 0;
    // With staysOnTab, the move after a2 skips b1 and b2 on the hidden page and reaches ok.
    QTest::newRow("kept: Enter passes the other tab") << true << "a2" << int(Qt::Key_Return) << "ok" << 0;
    QTest::newRow("kept: Down passes the other tab") << true << "a2" << int(Qt::Key_Down) << "ok" << 0;
    QTest::newRow("kept: Up passes the other tab") << true << "ok" << int(Qt::Key_Up) << "a2" << 0;
    QTest::newRow("kept: on the second tab") << true << "b1" << int(Qt::Key_Return) << "b2" << 1;
    // Up from the first field of a page lands on the tab bar, which is why the bar is given an
    // object name.
    QTest::newRow("kept: Up from the second tab's first") << true << "b1" << int(Qt::Key_Up) << "tabs" << 1;
}

void TestKeyboardMovement::movesAcrossOrWithinTabs()
{
    QFETCH(bool, staysOnTab);
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    QFETCH(int, page);

    QWidget window;
    auto *keys = new KeyboardMovement(&window);
    keys->setStaysOnTab(staysOnTab);
    auto *layout = new QVBoxLayout(&window);
    auto *tabs = new QTabWidget(&window);
    tabs->tabBar()->setObjectName(QStringLiteral("tabs"));
    layout->addWidget(tabs);
    for (const char *name : {"a", "b"}) {
        auto *pageWidget = new QWidget;
        auto *fields = new QFormLayout(pageWidget);
        for (int n : {1, 2}) {
            // The boxes are parented to their page when created, so findChild finds them even on
            // the page that is not shown.
            auto *box = new EntryBox(pageWidget);
            box->setObjectName(QLatin1String(name) + QString::number(n));
            fields->addRow(box->objectName(), box);
        }
        tabs->addTab(pageWidget, QLatin1String(name));
    }
    auto *ok = new QPushButton(QStringLiteral("OK"), &window);
    ok->setObjectName(QStringLiteral("ok"));
    layout->addWidget(ok);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QWidget *start = window.findChild<QWidget *>(from);
    QVERIFY(start);
    // showTabsOf brings start's page forward, because a field on a hidden page cannot take focus.
    showTabsOf(start);
    start->setFocus();
    QCOMPARE(focusedName(), from);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(focusedName(), to);
    QCOMPARE(tabs->currentIndex(), page);
}

QTEST_MAIN(TestKeyboardMovement)
#include "tst_KeyboardMovement.moc"
