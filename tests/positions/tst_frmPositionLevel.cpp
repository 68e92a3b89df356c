#include "TestDatabase.h"
#include "WindowTest.h"

#include "platform/ui/EntryBox.h"
#include "platform/ui/FlexGrid.h"
#include "positions/frmPositionLevel.h"

#include <QPushButton>

using Ui::ScriptedDialogs;
using Record = ScriptedDialogs::Record;

namespace {

const QString kTitle = QStringLiteral("Position Level");

QList<QStringList> levels()
{
    return TestDatabase::rows(TestSession::db().select(
        QStringLiteral("SELECT Code, COALESCE(PositionLevel, '') FROM tbcPosition ORDER BY LENGTH(Code), Code")));
}

void clickCell(Ui::FlexGrid &grid, int row, int column)
{
    QTest::mouseClick(
        grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(row - 1, column)).center());
}

} // namespace

// The position level editor: typing levels in place, the moves, and the save of every
// row in one transaction.
class tst_frmPositionLevel : public QObject {
    Q_OBJECT
    WindowTest t;

private Q_SLOTS:
    void initTestCase() { QVERIFY(t.start("MirranePositionLevelTest")); }
    void cleanupTestCase() { t.stop(); }
    void init()
    {
        auto &db = TestSession::db();
        db.exec(QStringLiteral("DELETE FROM tbcPosition"));
        for (const char *code : {"1", "2", "10"}) {
            db.exec(QStringLiteral("INSERT INTO tbcPosition (Code, Description) VALUES (?, ?)"),
                QVariantList{QString::fromLatin1(code), QString(QStringLiteral("POSITION ") + QLatin1String(code))});
        }
        t.begin();
    }
    void cleanup() { t.end(); }

    void typedLevelsAreSaved();
    void movesWrap();
    void failedRowSavesNothing();
    void aLevelAnotherClerkSavedIsNotWrittenOver();
    void emptyList();

private:
    frmPositionLevel &open()
    {
        auto &w = Shell::Form<frmPositionLevel>();
        w.Show();
        return w;
    }
};

void tst_frmPositionLevel::typedLevelsAreSaved()
{
    auto &w = open();
    QCOMPARE(w.levelList()->TextMatrix(0, 2), QStringLiteral("LEVEL"));
    QCOMPARE(w.levelList()->TextMatrix(3, 0), QStringLiteral("10"));
    clickCell(*w.levelList(), 1, 2);
    QTRY_VERIFY(w.entry()->isVisible());
    QTest::keyClicks(w.entry(), QStringLiteral("a'1"));
    QTest::keyClick(w.entry(), Qt::Key_Return);
    QCOMPARE(w.levelList()->TextMatrix(1, 2), QStringLiteral("A`1"));
    QCOMPARE(w.levelList()->Row(), 2);
    QVERIFY(w.entry()->isVisible());
    QTest::keyClicks(w.entry(), QStringLiteral("b2"));
    QTest::keyClick(w.entry(), Qt::Key_Return);
    // Typed but not confirmed with Enter: not kept.
    QTest::keyClicks(w.entry(), QStringLiteral("c3"));
    QTest::keyClick(w.entry(), Qt::Key_Up);
    QCOMPARE(w.levelList()->TextMatrix(3, 2), QString());

    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.button(frmPositionLevel::Button::Save));
    QCOMPARE(t.dialogs().records(),
        (QList<Record>{{ScriptedDialogs::Kind::Message, QStringLiteral("Are you sure you want to save changes?"),
                           Ui::Msg::YesNo + Ui::Msg::Question, kTitle},
            {ScriptedDialogs::Kind::Message, QStringLiteral("Position level has been successfully saved."),
                Ui::Msg::Information, kTitle}}));
    QCOMPARE(levels(), (QList<QStringList>{{"1", "A`1"}, {"2", "B2"}, {"10", ""}}));
}

void tst_frmPositionLevel::movesWrap()
{
    auto &w = open();
    clickCell(*w.levelList(), 1, 2);
    QTRY_VERIFY(w.entry()->isVisible());
    QTest::keyClick(w.entry(), Qt::Key_Up);
    QCOMPARE(w.levelList()->Row(), 3);
    QTest::keyClicks(w.entry(), QStringLiteral("z"));
    QTest::keyClick(w.entry(), Qt::Key_Return);
    QCOMPARE(w.levelList()->TextMatrix(3, 2), QStringLiteral("Z"));
    QCOMPARE(w.levelList()->Row(), 1);
    QTest::keyClick(w.entry(), Qt::Key_Left);
    QVERIFY(w.entry()->isHidden());
    QCOMPARE(w.levelList()->Col(), 1);
    // Refresh drops what was not saved.
    WindowTest::clickButton(w.button(frmPositionLevel::Button::Refresh));
    QCOMPARE(w.levelList()->TextMatrix(3, 2), QString());
}

void tst_frmPositionLevel::failedRowSavesNothing()
{
    auto &w = open();
    // Levels typed for positions 1 and 10; position 2 keeps none.
    clickCell(*w.levelList(), 1, 2);
    QTRY_VERIFY(w.entry()->isVisible());
    QTest::keyClicks(w.entry(), QStringLiteral("a1"));
    QTest::keyClick(w.entry(), Qt::Key_Return);
    QTest::keyClick(w.entry(), Qt::Key_Return);
    QTest::keyClicks(w.entry(), QStringLiteral("c1"));
    QTest::keyClick(w.entry(), Qt::Key_Return);
    QCOMPARE(w.levelList()->TextMatrix(1, 2), QStringLiteral("A1"));
    QCOMPARE(w.levelList()->TextMatrix(2, 2), QString());
    QCOMPARE(w.levelList()->TextMatrix(3, 2), QStringLiteral("C1"));
    // Another clerk's change took position 2 away meanwhile.
    TestSession::db().exec(QStringLiteral("DELETE FROM tbcPosition WHERE Code = '2'"));
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.button(frmPositionLevel::Button::Save));
    QCOMPARE(t.dialogs().records().size(), 2);
    QCOMPARE(t.dialogs().records().constLast().style, Ui::Msg::Critical);
    QVERIFY(t.dialogs().records().constLast().prompt.contains(QStringLiteral("no longer in the list")));
    QCOMPARE(levels(), (QList<QStringList>{{"1", ""}, {"10", ""}}));
}

// The sheet is saved as it was read: a level another clerk saved meanwhile is not put
// back, the save is refused in words and writes no row, and the sheet keeps what was
// typed. Read again, the sheet is saved, and saved again.
void tst_frmPositionLevel::aLevelAnotherClerkSavedIsNotWrittenOver()
{
    auto &w = open();
    const auto typeLevel = [&w](int row, const QString &level) {
        clickCell(*w.levelList(), row, 2);
        QTRY_VERIFY(w.entry()->isVisible());
        QTest::keyClicks(w.entry(), level);
        QTest::keyClick(w.entry(), Qt::Key_Return);
    };
    const QString saved = QStringLiteral("Position level has been successfully saved.");
    typeLevel(1, QStringLiteral("a1"));
    TestSession::db().execute(Db::Call(
        QStringLiteral("sp_SavePositionLevel"), {Db::Value::text(QStringLiteral("2")), Db::Value::text("B2")}));
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.button(frmPositionLevel::Button::Save));
    QCOMPARE(t.dialogs().records().size(), 2);
    QVERIFY2(t.dialogs().records().constLast().prompt.endsWith(QStringLiteral(
                 "The position was changed after this window opened it, in another window or by another user. Nothing "
                 "was saved; open it again to see what it holds now, then make your change again.")),
        qPrintable(t.dialogs().records().constLast().prompt));
    QCOMPARE(w.levelList()->TextMatrix(1, 2), QStringLiteral("A1"));
    QCOMPARE(levels(), (QList<QStringList>{{"1", ""}, {"2", "B2"}, {"10", ""}}));

    WindowTest::clickButton(w.button(frmPositionLevel::Button::Refresh));
    QCOMPARE(w.levelList()->TextMatrix(2, 2), QStringLiteral("B2"));
    for (const char *level : {"a1", "c1"}) {
        typeLevel(1, QLatin1String(level));
        t.dialogs().answerMessage(Ui::Msg::AnswerYes);
        t.dialogs().answerMessage(Ui::Msg::AnswerOk);
        WindowTest::clickButton(w.button(frmPositionLevel::Button::Save));
        QCOMPARE(t.dialogs().records().constLast().prompt, saved);
        QCOMPARE(levels(), (QList<QStringList>{{"1", QString::fromLatin1(level).toUpper()}, {"2", "B2"}, {"10", ""}}));
    }
}

void tst_frmPositionLevel::emptyList()
{
    TestSession::db().exec(QStringLiteral("DELETE FROM tbcPosition"));
    auto &w = open();
    QCOMPARE(w.levelList()->TextMatrix(0, 0), QStringLiteral("CODE"));
    QVERIFY(!w.levelList()->isEnabled());
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.button(frmPositionLevel::Button::Save));
    QCOMPARE(t.dialogs().records().constLast().prompt, QStringLiteral("Position level has been successfully saved."));
}

QTEST_MAIN(tst_frmPositionLevel)
#include "tst_frmPositionLevel.moc"
