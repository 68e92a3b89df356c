#include "ClusterSession.h"
#include "TestDatabase.h"
#include "WindowTest.h"

#include "platform/ui/EntryBox.h"
#include "platform/ui/FlexGrid.h"
#include "positions/frmBuildPosition.h"
#include "positions/frmPositionLevel.h"

#include <QPushButton>

using Ui::ScriptedDialogs;
using Record = ScriptedDialogs::Record;

namespace {

const QString kTitle = QStringLiteral("Position Level");
const QString kSaved = QStringLiteral("Position level has been successfully saved.");
// What a refused save tells after the refusal's own words.
const QString kReadAgain = QStringLiteral("The list has been read again: it shows the levels as saved now, with the "
                                          "levels typed here kept where the position's level was not changed "
                                          "meanwhile; press Save to save them.");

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

// A level typed into row `row` over the one shown (empty: the one shown deleted) and
// written with Enter.
void typeLevel(frmPositionLevel &w, int row, const QString &level)
{
    clickCell(*w.levelList(), row, 2);
    QTRY_VERIFY(w.entry()->isVisible());
    QTest::keyClick(w.entry(), Qt::Key_Backspace);
    QTest::keyClicks(w.entry(), level);
    QTest::keyClick(w.entry(), Qt::Key_Return);
}

QStringList shownLevels(frmPositionLevel &w)
{
    QStringList shown;
    for (int r = 1; r < w.levelList()->Rows(); ++r)
        shown << w.levelList()->TextMatrix(r, 0) + QLatin1Char('=') + w.levelList()->TextMatrix(r, 2);
    return shown;
}

} // namespace

// The position level editor: typing levels in place, the moves, and the save of the
// levels changed in one transaction; in a session on the embedded database, or on a
// PostgreSQL cluster of the test's own.
class tst_frmPositionLevel : public QObject {
    Q_OBJECT
    WindowTest t;
    bool m_onServer = false;
    std::unique_ptr<PrivateCluster> m_cluster;

public:
    explicit tst_frmPositionLevel(bool onServer = false)
        : m_onServer(onServer)
    {
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (m_onServer) {
            m_cluster = ClusterSession::start("MirranePositionLevelServerTest");
            QVERIFY(m_cluster);
        } else {
            QVERIFY(t.start("MirranePositionLevelTest"));
        }
    }
    void cleanupTestCase()
    {
        t.stop();
        m_cluster.reset();
    }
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
    void aSaveShowsTheLevelsAsStored();
    void thePositionFileAndTheLevelsNeverRefuseEachOther();
    void emptyList();

private:
    frmPositionLevel &open()
    {
        auto &w = Shell::Form<frmPositionLevel>();
        w.Show();
        return w;
    }
    // Another clerk's program saves the level of a position, as its editor read it.
    void otherClerkSavesLevel(const QString &code, const QString &level, const QString &read) const
    {
        Db::Connection::connect(ClusterSession::endpoint(m_cluster.get()))
            ->execute(Db::Call(QStringLiteral("sp_SavePositionLevel"),
                {Db::Value::text(code), Db::Value::text(level), Db::Value::text(read)}));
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

// A position whose level was typed, removed meanwhile: the save is refused naming it and
// writes no level; the grid is read again, keeping the levels typed for the others,
// which the next save writes.
void tst_frmPositionLevel::failedRowSavesNothing()
{
    auto &w = open();
    typeLevel(w, 1, QStringLiteral("a1"));
    typeLevel(w, 2, QStringLiteral("b2"));
    typeLevel(w, 3, QStringLiteral("c1"));
    QCOMPARE(shownLevels(w), (QStringList{"1=A1", "2=B2", "10=C1"}));
    // Another clerk's change took position 2 away meanwhile.
    TestSession::db().exec(QStringLiteral("DELETE FROM tbcPosition WHERE Code = '2'"));
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.button(frmPositionLevel::Button::Save));
    QCOMPARE(t.dialogs().records().size(), 2);
    QCOMPARE(t.dialogs().records().constLast(),
        (Record{ScriptedDialogs::Kind::Message,
            QStringLiteral("Saving the position levels could not be completed.\n\nThe position '2' that was opened is "
                           "no longer in the list; it may have been changed or removed meanwhile, in another window or "
                           "by another user. Nothing was saved. ")
                + kReadAgain,
            Ui::Msg::Critical, QStringLiteral("Calvor Program")}));
    QCOMPARE(levels(), (QList<QStringList>{{"1", ""}, {"10", ""}}));
    QCOMPARE(shownLevels(w), (QStringList{"1=A1", "10=C1"}));

    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.button(frmPositionLevel::Button::Save));
    QCOMPARE(t.dialogs().records().constLast().prompt, kSaved);
    QCOMPARE(levels(), (QList<QStringList>{{"1", "A1"}, {"10", "C1"}}));
}

// A level another clerk saved meanwhile for a position whose level was typed here is not
// written over: the save is refused naming the position, writes no level, and tells what
// the editor did: the grid shows that position's level as saved and keeps the levels
// typed for the others, which the next save writes; and the save after it goes from what
// that one left.
void tst_frmPositionLevel::aLevelAnotherClerkSavedIsNotWrittenOver()
{
    auto &w = open();
    typeLevel(w, 1, QStringLiteral("a1"));
    typeLevel(w, 3, QStringLiteral("c3"));
    otherClerkSavesLevel(QStringLiteral("1"), QStringLiteral("B1"), QString());
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.button(frmPositionLevel::Button::Save));
    QCOMPARE(t.dialogs().records().size(), 2);
    QCOMPARE(t.dialogs().records().constLast().prompt,
        QStringLiteral("Saving the position levels could not be completed.\n\nThe level of position '1' was changed "
                       "after this window opened it, in another window or by another user. Nothing was saved. ")
            + kReadAgain);
    QCOMPARE(levels(), (QList<QStringList>{{"1", "B1"}, {"2", ""}, {"10", ""}}));
    QCOMPARE(shownLevels(w), (QStringList{"1=B1", "2=", "10=C3"}));

    for (const char *level : {"", "a1"}) {
        if (*level)
            typeLevel(w, 1, QLatin1String(level));
        t.dialogs().answerMessage(Ui::Msg::AnswerYes);
        t.dialogs().answerMessage(Ui::Msg::AnswerOk);
        WindowTest::clickButton(w.button(frmPositionLevel::Button::Save));
        QCOMPARE(t.dialogs().records().constLast().prompt, kSaved);
        QCOMPARE(levels(), (QList<QStringList>{{"1", *level ? "A1" : "B1"}, {"2", ""}, {"10", "C3"}}));
    }
}

// A level typed back to the one read is not written, and another clerk's level saved
// meanwhile for that position stands; after the save the grid shows every level as
// stored, that one too.
void tst_frmPositionLevel::aSaveShowsTheLevelsAsStored()
{
    auto &w = open();
    typeLevel(w, 1, QStringLiteral("x1"));
    typeLevel(w, 1, QString());
    typeLevel(w, 3, QStringLiteral("c3"));
    QCOMPARE(shownLevels(w), (QStringList{"1=", "2=", "10=C3"}));
    otherClerkSavesLevel(QStringLiteral("1"), QStringLiteral("B1"), QString());
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.button(frmPositionLevel::Button::Save));
    QCOMPARE(t.dialogs().records().constLast().prompt, kSaved);
    QCOMPARE(levels(), (QList<QStringList>{{"1", "B1"}, {"2", ""}, {"10", "C3"}}));
    QCOMPARE(shownLevels(w), (QStringList{"1=B1", "2=", "10=C3"}));
}

// One clerk, both windows: a title typed in the position file for the position whose
// level is saved here, and a title another clerk saved for another position whose level
// is typed, refuse neither window's save; each window writes only its own columns.
void tst_frmPositionLevel::thePositionFileAndTheLevelsNeverRefuseEachOther()
{
    auto &file = Shell::Form<frmBuildPosition>();
    file.Show();
    WindowTest::activateMain();
    Ui::EntryBox *code = file.form().txtFileValue[frmBuildPosition::CodeBox];
    Ui::EntryBox *title = file.form().txtFileValue[frmBuildPosition::DescriptionBox];
    WindowTest::typeInto(code, QStringLiteral("1"));
    QTest::keyClick(code, Qt::Key_Return);
    QCOMPARE(title->text(), QStringLiteral("POSITION 1"));
    WindowTest::typeInto(title, QStringLiteral("NURSE I"));

    auto &w = open();
    typeLevel(w, 1, QStringLiteral("a1"));
    typeLevel(w, 2, QStringLiteral("b2"));
    TestSession::db().exec(QStringLiteral("UPDATE tbcPosition SET Description = 'THEIRS' WHERE Code = '2'"));
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.button(frmPositionLevel::Button::Save));
    QCOMPARE(t.dialogs().records().constLast().prompt, kSaved);

    WindowTest::clickButton(file.button(frmBuildPosition::Button::SaveAll));
    QCOMPARE(t.dialogs().records().size(), 2);
    typeLevel(w, 1, QStringLiteral("c1"));
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.button(frmPositionLevel::Button::Save));
    QCOMPARE(t.dialogs().records().size(), 4);
    QCOMPARE(t.dialogs().records().constLast().prompt, kSaved);
    QCOMPARE(
        TestDatabase::rows(TestSession::db().select(QStringLiteral(
            "SELECT Code, Description, COALESCE(PositionLevel, '') FROM tbcPosition ORDER BY LENGTH(Code), Code"))),
        (QList<QStringList>{{"1", "NURSE I", "C1"}, {"2", "THEIRS", "B2"}, {"10", "POSITION 10", ""}}));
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
    QCOMPARE(t.dialogs().records().constLast().prompt, kSaved);
}

int main(int argc, char *argv[])
{
    return ClusterSession::runOnEachEngine<tst_frmPositionLevel>(argc, argv);
}
#include "tst_frmPositionLevel.moc"
