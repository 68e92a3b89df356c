/*
 * Tests the field form's box of several lines in a small window holding one text field, one memo
 * field and a Save button, driving keys and the clipboard through QTest. The first three tests
 * each build a fresh Window whose getters and setters read and write its own name and remarks
 * strings, so load copies those strings into the boxes and store writes the boxes back into them.
 * The last test checks only the grid's row heights for text with line breaks.
 */
#include "platform/ui/EntryBox.h"
#include "platform/ui/FieldForm.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MemoBox.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>

using namespace Ui;
using Kind = Field::Kind;

// The field form's box of several lines: Enter starts a new line, Ctrl+Enter and Tab
// move on, the text keeps its line breaks through load and store, and the rules of the
// one-line boxes (' as `, the length limit) hold for typing and pasting.
class tst_FieldFormMemo : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void enterStartsALineCtrlEnterMovesOn();
    void keepsLineBreaksThroughLoadAndStore();
    void typedAndPastedTextFollowsTheRules_data();
    void typedAndPastedTextFollowsTheRules();
    void gridShowsEveryLine();
};

namespace {

// Name (text 1), Remarks (memo 2, at most `length` characters), then Save.
struct Window {
    QString name = QStringLiteral("SANTOS");
    QString remarks = QStringLiteral("first\nsecond");
    QWidget body;
    QPushButton *save = nullptr;
    FieldForm form;

    // A length of 0 is what the data rows use when the whole typed or pasted text is expected to
    // stay.
    explicit Window(int length = 0)
        : form({
            Field::text(
                1, QStringLiteral("Name "), [this] { return name; }, [this](const QString &v) { name = v; }),
            Field::memo(
                2, QStringLiteral("Remarks "), [this] { return remarks; }, [this](const QString &v) { remarks = v; })
                .maxLength(length),
        })
    {
        // The boxes must exist before row places them in the grid; attach follows once the layout
        // is complete.
        form.build(&body);
        auto *grid = new QGridLayout(&body);
        form.row(grid, 0, Kind::Text, 1);
        form.row(grid, 1, Kind::Memo, 2);
        save = new QPushButton(QStringLiteral("Save"), &body);
        grid->addWidget(save, 2, 1);
        form.attach(&body);
        // This chain, Name then Remarks then Save, is what Enter in the name box, and Ctrl+Enter
        // or Tab in the memo, follow.
        form.keys()->setEntryOrder({form.txtFileValue[1], form.memoFileValue[2], save});
        form.setSaveButton(save);
        body.show();
        body.activateWindow();
        // Key clicks only reach widgets of the active window, so every test waits for activation
        // here.
        QVERIFY(QTest::qWaitForWindowActive(&body));
    }
    MemoBox *memo() const { return form.memoFileValue[2]; }
};

// Waits until the application reports the widget focused, then handles pending events so the focus
// change is complete before keys are sent.
void focus(QWidget *widget)
{
    widget->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), widget);
    QCoreApplication::processEvents();
}

} // namespace

void tst_FieldFormMemo::enterStartsALineCtrlEnterMovesOn()
{
    Window w;
    // Number 2 must be a memo only, with no one-line box; the size check covers a list too short
    // to hold index 2.
    QVERIFY(w.form.txtFileValue.size() < 3 || !w.form.txtFileValue[2]);
    QCOMPARE(w.memo()->objectName(), QStringLiteral("txtFileValue2"));
    w.form.load();
    focus(w.memo());
    // Nothing selected, the cursor after the text: Enter never replaces the remark.
    QVERIFY(!w.memo()->textCursor().hasSelection());
    // "first\nsecond" has 12 characters, so the cursor is expected at 12, the end.
    QCOMPARE(w.memo()->textCursor().position(), int(w.remarks.size()));
    QTest::keyClick(w.memo(), Qt::Key_Return);
    QTest::keyClicks(w.memo(), QStringLiteral("third"));
    QCOMPARE(w.memo()->text(), QStringLiteral("first\nsecond\nthird"));
    // With everything selected, the first key replaces the whole text, so "one", Enter and "two"
    // give "one\ntwo".
    w.memo()->selectAll();
    QTest::keyClicks(w.memo(), QStringLiteral("one"));
    QTest::keyClick(w.memo(), Qt::Key_Return);
    QTest::keyClicks(w.memo(), QStringLiteral("two"));
    QCOMPARE(w.memo()->text(), QStringLiteral("one\ntwo"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.memo()));
    QVERIFY(w.form.isChanged());
    QVERIFY(w.save->isEnabled());

    // Up and Down move in the text, not to another field.
    QTest::keyClick(w.memo(), Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.memo()));

    // Ctrl+Enter follows the entry order to Save and inserts no line break.
    QTest::keyClick(w.memo(), Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.save));
    QCOMPARE(w.memo()->text(), QStringLiteral("one\ntwo"));

    // Tab moves on too; Shift+Tab comes back.
    focus(w.memo());
    QTest::keyClick(w.memo(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.save));
    QTest::keyClick(w.save, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.memo()));

    // Enter in the one-line box before it still moves on, into the memo.
    focus(w.form.txtFileValue[1]);
    QTest::keyClick(w.form.txtFileValue[1], Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.memo()));
}

void tst_FieldFormMemo::keepsLineBreaksThroughLoadAndStore()
{
    Window w;
    // Leading, doubled and trailing line breaks show that none is trimmed on load or store.
    w.remarks = QStringLiteral("\nstarts with a blank line\n\nends with one\n");
    w.form.load();
    QVERIFY(!w.form.isChanged());
    QCOMPARE(w.memo()->text(), w.remarks);
    QCOMPARE(w.form.value(w.form.fields().at(1)), w.remarks);
    // Clearing remarks first proves that store takes its value from the box.
    w.remarks.clear();
    w.form.store();
    QCOMPARE(w.remarks, QStringLiteral("\nstarts with a blank line\n\nends with one\n"));
    // A write of the text already shown is no change.
    w.memo()->setText(w.memo()->text());
    QVERIFY(!w.form.isChanged());
    w.form.clear();
    // Clear also empties the form's map of memo boxes.
    QVERIFY(w.form.memoFileValue.empty());
}

void tst_FieldFormMemo::typedAndPastedTextFollowsTheRules_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("stored");
    QTest::newRow("typed quote") << 0 << false << "O'Neil's"
                                 << "O`Neil`s";
    // Both "\r\n" and a lone "\r" are expected to become "\n", while each ' becomes `.
    QTest::newRow("pasted quote and line ends") << 0 << true << "Dean's list\r\nyear 2\rend"
                                                << "Dean`s list\nyear 2\nend";
    QTest::newRow("typed past the limit") << 5 << false << "abcdefgh"
                                          << "abcde";
    // The line break counts as one character: a, b, \n, c, d make the limit of 5.
    QTest::newRow("pasted past the limit") << 5 << true << "ab\ncdefgh"
                                           << "ab\ncd";
}

void tst_FieldFormMemo::typedAndPastedTextFollowsTheRules()
{
    QFETCH(int, length);
    QFETCH(bool, paste);
    QFETCH(QString, input);
    QFETCH(QString, stored);
    Window w(length);
    // Starting empty means the limit counts only the input.
    w.remarks.clear();
    w.form.load();
    focus(w.memo());
    if (paste) {
        QApplication::clipboard()->setText(input);
        QTest::keyClick(w.memo(), Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClicks(w.memo(), input);
    }
    QCOMPARE(w.memo()->text(), stored);
    // At the limit Enter adds nothing either.
    if (length > 0) {
        // The text already holds length characters, so the size must stay unchanged.
        QTest::keyClick(w.memo(), Qt::Key_Return);
        QCOMPARE(w.memo()->text().size(), length);
    }
}

void tst_FieldFormMemo::gridShowsEveryLine()
{
    FlexGrid grid;
    grid.resize(400, 300);
    grid.setCols(2);
    grid.setFixedRows(1);
    grid.setRows(3);
    // Row 0 of the grid is the fixed heading, so grid rows 1 and 2 are view rows 0 and 1.
    grid.setTextMatrix(1, 0, QStringLiteral("one line"));
    grid.setTextMatrix(2, 0, QStringLiteral("first\nsecond\nthird"));
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QVERIFY(!grid.wrapsLines());
    // Without wrapping, the three-line row is as tall as the one-line row.
    QCOMPARE(grid.rowHeight(1), grid.rowHeight(0));
    grid.setWrapsLines(true);
    // QTRY waits because the new height may only arrive after events are handled.
    QTRY_VERIFY(grid.rowHeight(1) > 2 * grid.rowHeight(0));
    QCOMPARE(grid.TextMatrix(2, 0), QStringLiteral("first\nsecond\nthird"));
}

QTEST_MAIN(tst_FieldFormMemo)
#include "tst_FieldFormMemo.moc"
