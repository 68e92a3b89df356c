/*
 * Tests EntryBox, a line edit whose typed characters follow a typing rule: a typed apostrophe
 * becomes a backquote, and with setUpperCase(true) typed letters are upper-cased. Text that
 * arrives by setText, by Ctrl+V, by the paste slot, by the context menu's Paste or by a drop is
 * kept as given. The one exception is that pasted control characters are removed, and pasted tabs
 * and line breaks become blanks. Typing and pasting replace a selection and leave the cursor after
 * the inserted text, and typing stays undoable.
 */
#include "platform/ui/EntryBox.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>

using namespace Ui;

class TestEntryBox : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typing_data();
    void typing();
    void typingInsideCodeText();
    void pasting_data();
    void pasting();
    void contextMenuPaste();
    void drop();
    void controlCharacters_data();
    void controlCharacters();
};

void TestEntryBox::typing_data()
{
    QTest::addColumn<bool>("upper");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");

    // Every apostrophe typed becomes a backquote, wherever it falls in the text.
    QTest::newRow("apostrophe") << false << QStringLiteral("o'brien") << QStringLiteral("o`brien");
    QTest::newRow("two apostrophes") << false << QStringLiteral("'a'") << QStringLiteral("`a`");
    // Upper-casing changes only the letters: the comma, blank and period pass through, and the
    // apostrophe still becomes a backquote.
    QTest::newRow("upper-cased") << true << QStringLiteral("o'brien, m.") << QStringLiteral("O`BRIEN, M.");
    QTest::newRow("plain text untouched") << false << QStringLiteral("Ward 3b") << QStringLiteral("Ward 3b");
}

void TestEntryBox::typing()
{
    QFETCH(bool, upper);
    QFETCH(QString, keys);
    QFETCH(QString, text);

    EntryBox box;
    box.setUpperCase(upper);
    QTest::keyClicks(&box, keys);
    QCOMPARE(box.text(), text);
    // Rewriting a key must not move the cursor away from where typing left it, which is after the
    // whole text.
    QCOMPARE(box.cursorPosition(), text.size());
}

void TestEntryBox::typingInsideCodeText()
{
    EntryBox box;
    box.setUpperCase(true);
    box.setText(QStringLiteral("d'souza"));
    QCOMPARE(box.text(), QStringLiteral("d'souza")); // code text is kept

    // Typing at position 1 rewrites only the typed keys: e becomes E and ' becomes `, while the
    // apostrophe already in the text stays, giving dE`'souza with the cursor at 3.
    box.setCursorPosition(1);
    QTest::keyClicks(&box, QStringLiteral("e'"));
    QCOMPARE(box.text(), QStringLiteral("dE`'souza"));
    QCOMPARE(box.cursorPosition(), 3);

    // Typing over a selection replaces it.
    box.setSelection(3, 6);
    // setSelection(3, 6) covers 'souza, the six characters from position 3, and the typed x is
    // upper-cased to X.
    QTest::keyClicks(&box, QStringLiteral("x"));
    QCOMPARE(box.text(), QStringLiteral("dE`X"));

    // Still undoable like ordinary typing.
    box.undo();
    // One undo removes the X and restores the selected 'souza.
    QCOMPARE(box.text(), QStringLiteral("dE`'souza"));
}

void TestEntryBox::pasting_data()
{
    QTest::addColumn<bool>("upper");
    QTest::addColumn<bool>("shortcut"); // Ctrl+V, or the paste() slot
    QTest::addColumn<QString>("text");

    // Pasted text is not changed: only typed characters follow the typing rule.
    QTest::newRow("Ctrl+V") << false << true << QStringLiteral("Name: o'neil, r.");
    QTest::newRow("Ctrl+V upper-casing box") << true << true << QStringLiteral("Name: o'neil, r.");
    QTest::newRow("paste slot") << true << false << QStringLiteral("Name: o'neil, r.");
}

void TestEntryBox::pasting()
{
    QFETCH(bool, upper);
    QFETCH(bool, shortcut);
    QFETCH(QString, text);

    EntryBox box;
    box.setUpperCase(upper);
    box.setText(QStringLiteral("Name: ZZZ"));
    // setSelection(6, 3) selects ZZZ, so the paste replaces it and gives Name: o'neil, r. with no
    // backquote and no upper-casing.
    box.setSelection(6, 3);
    QApplication::clipboard()->setText(QStringLiteral("o'neil, r."));
    if (shortcut)
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    else
        box.paste();
    QCOMPARE(box.text(), text);
    QCOMPARE(box.cursorPosition(), text.size());
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("o'neil, r.")); // clipboard untouched
}

void TestEntryBox::contextMenuPaste()
{
    EntryBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QApplication::clipboard()->setText(QStringLiteral("it's"));

    // A mouse context-menu event at (5, 5) opens the box's menu as the active popup widget.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), box.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&box, &event);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);

    // The Paste action is found through QLineEdit's own translated text, so the check holds under
    // any loaded translation.
    const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
    QAction *pasteAction = nullptr;
    for (QAction *action : menu->actions()) {
        // startsWith accepts any text that follows "&Paste" in an action's text.
        if (action->text().startsWith(paste))
            pasteAction = action;
    }
    QVERIFY(pasteAction);
    pasteAction->trigger();
    menu->close();
    QCOMPARE(box.text(), QStringLiteral("it's"));
}

void TestEntryBox::drop()
{
    EntryBox box;
    box.setUpperCase(true);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    QMimeData data;
    data.setText(QStringLiteral("o'hara"));
    // The drag is entered before the drop is sent; with upper-casing on, the dropped o'hara is
    // still expected unchanged.
    QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &enter);
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(box.text(), QStringLiteral("o'hara"));
}

void TestEntryBox::controlCharacters_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");

    // NUL, bell and escape vanish without leaving a blank, while a tab or line break each become
    // one blank: "1 MAIN ST\nAPT 2\tB" reads "1 MAIN ST APT 2 B".
    QTest::newRow("NUL") << QStringLiteral("AB") + QChar(0) + QStringLiteral("CD") << QStringLiteral("ABCD");
    QTest::newRow("bell and escape") << QStringLiteral("A\aB\x1b C") << QStringLiteral("AB C");
    QTest::newRow("line breaks and tab") << QStringLiteral("1 MAIN ST\nAPT 2\tB")
                                         << QStringLiteral("1 MAIN ST APT 2 B");
    QTest::newRow("plain") << QStringLiteral("DELA CRUZ") << QStringLiteral("DELA CRUZ");
}

// Pasted text loses the control characters that a database cannot store (a single-line
// box turns tabs and line breaks into blanks); the cursor stays after the paste.
void TestEntryBox::controlCharacters()
{
    QFETCH(QString, pasted);
    QFETCH(QString, kept);

    EntryBox box;
    box.setText(QStringLiteral("[]"));
    // The paste goes in between the brackets, so the unchanged brackets show that nothing outside
    // the cursor position was touched.
    box.setCursorPosition(1);
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box.text(), QStringLiteral("[") + kept + QStringLiteral("]"));
    // The cursor ends after the kept text; for the NUL row that is 1 + 4 = 5.
    QCOMPARE(box.cursorPosition(), 1 + kept.size());
    // A control key typed is no text either.
    QTest::keyClick(&box, Qt::Key_A, Qt::NoModifier);
    // The typed a lands at the cursor left by the paste, before the closing bracket.
    QCOMPARE(box.text(), QStringLiteral("[") + kept + QStringLiteral("a]"));
}

QTEST_MAIN(TestEntryBox)
#include "tst_EntryBox.moc"
