/*
 * Drives the position form through its window as a clerk would, and checks both what it shows and
 * what lands in tbcPosition. Every test opens the form through open(), which waits for focus in
 * the code box. Each works against three positions seeded once in initTestCase (codes 1, 2 and 10)
 * and deletes or restores whatever else it writes, so later tests can count on three rows and on
 * 11 as the next code. Other clerks are played by direct SQL or stored-procedure calls made
 * between the form's look-up and its save. The constructor flag decides whether the class runs on
 * the embedded database or on a private cluster.
 */
#include "ClusterSession.h"
#include "TestDatabase.h"
#include "WindowTest.h"

#include "bindora/clsBindora.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FlexGrid.h"
#include "positions/frmBuildPosition.h"
#include "shell/modMirrane.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using Ui::ScriptedDialogs;
using Record = ScriptedDialogs::Record;

namespace {

// Builds the record a message box leaves in the scripted dialogs, so a test can compare the whole
// list of dialogs shown (prompt, style and title) in one QCOMPARE.
Record message(const QString &prompt, int style, const QString &title)
{
    return {ScriptedDialogs::Kind::Message, prompt, style, title};
}

// Reads a position's description straight from the table, bypassing the form, to prove what a save
// wrote or left alone.
QString description(const QString &code)
{
    return TestSession::db()
        .scalar(QStringLiteral("SELECT Description FROM tbcPosition WHERE Code = ?"), {code})
        .toString();
}

} // namespace

// The position file: the next code, the add whose code the save allocates, look-ups by
// code (any form of code) and by item, and failed saves that keep what was typed; in a
// session on the embedded database, or on a PostgreSQL cluster of the test's own.
class tst_frmBuildPosition : public QObject {
    Q_OBJECT
    WindowTest t;
    // Set at construction; decides whether initTestCase starts a private cluster or the embedded
    // session.
    bool m_onServer = false;
    // Owns the private cluster on a server run; stays null on the embedded database.
    std::unique_ptr<PrivateCluster> m_cluster;

public:
    explicit tst_frmBuildPosition(bool onServer = false)
        : m_onServer(onServer)
    {
    }

private Q_SLOTS:
    // Starts whichever engine m_onServer chooses, then seeds positions 1, 2 and 10. Compared as
    // numbers the highest code is 10, so the tests expect 11 as the next code; compared as text, 2
    // would sort highest.
    void initTestCase()
    {
        if (m_onServer) {
            m_cluster = ClusterSession::start("MirraneBuildPositionServerTest");
            QVERIFY(m_cluster);
        } else {
            QVERIFY(t.start("MirraneBuildPositionTest"));
        }
        for (const char *code : {"1", "2", "10"}) {
            TestSession::db().exec(QStringLiteral("INSERT INTO tbcPosition (Code, Description) VALUES (?, ?)"),
                QVariantList{QString::fromLatin1(code), QString(QStringLiteral("POSITION ") + QLatin1String(code))});
        }
    }
    // Stops the window harness before the cluster is dropped; reset on a null pointer does
    // nothing, so the embedded run passes through unchanged.
    void cleanupTestCase()
    {
        t.stop();
        m_cluster.reset();
    }
    // Brackets each test with the harness's begin and end; the exact dialog record counts the
    // tests compare assume each test starts with none recorded.
    void init() { t.begin(); }
    void cleanup() { t.end(); }

    void addsUnderTheNextCode();
    void codeTakenMeanwhile();
    void anyCodeOfTheListIsFoundAndSaved();
    void lookUpByItem();
    void lookUpWhileAdding();
    void failedSaveKeepsTheRecord();
    void aPositionAnotherClerkSavedIsNotWrittenOver();
    void aTypedCodeNeverWritesOverAnotherPosition_data();
    void aTypedCodeNeverWritesOverAnotherPosition();
    void aPositionRemovedMeanwhileIsNotAddedAgain();

private:
    // Shows the form and waits until the code box holds focus, so the typing and key presses that
    // follow land where the test expects. QTRY_VERIFY returns from its enclosing function when it
    // fails, which needs a void function; the immediately called lambda gives it one inside a
    // method that returns a reference.
    frmBuildPosition &open()
    {
        auto &w = Shell::Form<frmBuildPosition>();
        w.Show();
        WindowTest::activateMain();
        [&] { QTRY_VERIFY(w.form().txtFileValue[frmBuildPosition::CodeBox]->hasFocus()); }();
        return w;
    }
};

// Add proposes 11 in a locked code box, with the status box ticked and focus on the description;
// SaveAll stays off until something is typed. The save raises no dialog, returns the form to idle,
// writes the row, and the lookup component knows the new code at once. Entering 11 in the code box
// then reloads every field and selects the code.
void tst_frmBuildPosition::addsUnderTheNextCode()
{
    auto &w = open();
    // Clears any code other tests may have left, so the proposed code is one past 10.
    TestSession::db().exec(QStringLiteral("DELETE FROM tbcPosition WHERE Code NOT IN ('1', '2', '10')"));
    // With nothing loaded and nothing typed, saving is not offered.
    QVERIFY(!w.button(frmBuildPosition::Button::SaveAll)->isEnabled());
    WindowTest::clickButton(w.button(frmBuildPosition::Button::Add));
    QCOMPARE(w.button(frmBuildPosition::Button::Add)->text(), QStringLiteral("Cancel"));
    QCOMPARE(w.form().txtFileValue[frmBuildPosition::CodeBox]->text(), QStringLiteral("11"));
    QVERIFY(!w.form().txtFileValue[frmBuildPosition::CodeBox]->isEnabled());
    QVERIFY(w.form().chkFileValue[frmBuildPosition::StatusCheck]->isChecked());
    QVERIFY(!w.button(frmBuildPosition::Button::SaveAll)->isEnabled());
    QVERIFY(w.form().txtFileValue[frmBuildPosition::DescriptionBox]->hasFocus());

    QTest::keyClicks(w.form().txtFileValue[frmBuildPosition::DescriptionBox], QStringLiteral("NURSE I"));
    WindowTest::typeInto(w.form().txtFileValue[frmBuildPosition::ItemBox], QStringLiteral("20"));
    WindowTest::typeInto(w.form().txtFileValue[frmBuildPosition::GradeBox], QStringLiteral("11"));
    WindowTest::typeInto(w.form().txtFileValue[frmBuildPosition::SlotsBox], QStringLiteral("3"));
    // Typing the fields turns saving on.
    QVERIFY(w.button(frmBuildPosition::Button::SaveAll)->isEnabled());
    WindowTest::clickButton(w.button(frmBuildPosition::Button::SaveAll));
    QCOMPARE(t.dialogs().records(), QList<Record>());
    QCOMPARE(w.button(frmBuildPosition::Button::Add)->text(), QStringLiteral("Add Position"));
    QCOMPARE(w.form().txtFileValue[frmBuildPosition::DescriptionBox]->text(), QString());
    QVERIFY(w.form().txtFileValue[frmBuildPosition::CodeBox]->isEnabled());
    QCOMPARE(description(QStringLiteral("11")), QStringLiteral("NURSE I"));
    // The lookup component's list knows it at once.
    QCOMPARE(gBuild->objPosition.GetItem(QStringLiteral("11")), QStringLiteral("NURSE I"));

    // Reloaded by its code: the same fields.
    WindowTest::typeInto(w.form().txtFileValue[frmBuildPosition::CodeBox], QStringLiteral("11"));
    // Enter on the code box is the look-up by code.
    QTest::keyClick(w.form().txtFileValue[frmBuildPosition::CodeBox], Qt::Key_Return);
    QCOMPARE(w.form().txtFileValue[frmBuildPosition::DescriptionBox]->text(), QStringLiteral("NURSE I"));
    QCOMPARE(w.form().txtFileValue[frmBuildPosition::ItemBox]->text(), QStringLiteral("20"));
    QCOMPARE(w.form().txtFileValue[frmBuildPosition::GradeBox]->text(), QStringLiteral("11"));
    QCOMPARE(w.form().txtFileValue[frmBuildPosition::SlotsBox]->text(), QStringLiteral("3"));
    QVERIFY(w.form().chkFileValue[frmBuildPosition::StatusCheck]->isChecked());
    QCOMPARE(w.form().txtFileValue[frmBuildPosition::CodeBox]->selectedText(), QStringLiteral("11"));
    // Removes the added row so later tests still see three positions.
    TestSession::db().exec(QStringLiteral("DELETE FROM tbcPosition WHERE Code = '11'"));
}

// The proposal 11 is made when Add is pressed, not at save. When another row takes 11 in between,
// the save moves on to 12, tells the clerk in an information message and leaves the other row
// untouched.
void tst_frmBuildPosition::codeTakenMeanwhile()
{
    auto &w = open();
    WindowTest::clickButton(w.button(frmBuildPosition::Button::Add));
    const QString proposed = w.form().txtFileValue[frmBuildPosition::CodeBox]->text();
    QCOMPARE(proposed, QStringLiteral("11"));
    // Another clerk adds a position under that code before this one saves.
    TestSession::db().exec(QStringLiteral("INSERT INTO tbcPosition (Code, Description) VALUES ('11', 'THEIRS')"));
    QTest::keyClicks(w.form().txtFileValue[frmBuildPosition::DescriptionBox], QStringLiteral("MINE"));
    // Set before the click because the message appears during the save.
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.button(frmBuildPosition::Button::SaveAll));
    QCOMPARE(t.dialogs().records(),
        QList<Record>{message(QStringLiteral("Code 11 was taken by another position meanwhile; this position has "
                                             "been saved under code 12."),
            Ui::Msg::Information, QStringLiteral("Calvor Program"))});
    QCOMPARE(description(QStringLiteral("11")), QStringLiteral("THEIRS"));
    QCOMPARE(description(QStringLiteral("12")), QStringLiteral("MINE"));
    // Removes both rows so the seeded three remain.
    TestSession::db().exec(QStringLiteral("DELETE FROM tbcPosition WHERE Code IN ('11', '12')"));
}

// A code holding an apostrophe cannot be typed, but it can be reached through the F3 list. Once
// found it saves under that code, and NextPositionCode passes over it, still giving 11.
void tst_frmBuildPosition::anyCodeOfTheListIsFoundAndSaved()
{
    // A code the lookup component's editor took, not a number.
    TestSession::db().exec(QStringLiteral("INSERT INTO tbcPosition (Code, Description) VALUES ('ADM''1', 'ADMIN')"));
    // Reloads the lookup component's list so it includes the row just inserted by SQL before the
    // form and F3 use it.
    gBuild->objPosition.Refresh();
    auto &w = open();
    WindowTest::typeInto(w.form().txtFileValue[frmBuildPosition::CodeBox], QStringLiteral("ADM'1"));
    QCOMPARE(w.form().txtFileValue[frmBuildPosition::CodeBox]->text(), QStringLiteral("ADM`1")); // typed quotes turn
    // Such a code is reached from the list (F3).
    t.pick(QStringLiteral("ADM'1"));
    QTest::keyClick(w.form().txtFileValue[frmBuildPosition::CodeBox], Qt::Key_F3);
    QCOMPARE(w.form().txtFileValue[frmBuildPosition::CodeBox]->text(), QStringLiteral("ADM'1"));
    QCOMPARE(w.form().txtFileValue[frmBuildPosition::DescriptionBox]->text(), QStringLiteral("ADMIN"));
    WindowTest::typeInto(w.form().txtFileValue[frmBuildPosition::DescriptionBox], QStringLiteral("ADMINISTRATOR"));
    WindowTest::clickButton(w.button(frmBuildPosition::Button::SaveAll));
    QCOMPARE(description(QStringLiteral("ADM'1")), QStringLiteral("ADMINISTRATOR"));
    // The next code passes it over.
    QCOMPARE(frmBuildPosition::NextPositionCode(), 11);
    // Picked again, it loads as saved.
    t.pick(QStringLiteral("ADM'1"));
    QTest::keyClick(w.form().txtFileValue[frmBuildPosition::CodeBox], Qt::Key_F3);
    QCOMPARE(w.form().txtFileValue[frmBuildPosition::CodeBox]->text(), QStringLiteral("ADM'1"));
    QCOMPARE(w.form().txtFileValue[frmBuildPosition::DescriptionBox]->text(), QStringLiteral("ADMINISTRATOR"));
    // The apostrophe is doubled inside the SQL literal.
    TestSession::db().exec(QStringLiteral("DELETE FROM tbcPosition WHERE Code = 'ADM''1'"));
}

// PerItemList with an empty item box asks for a number. Enter on item 20 finds position 2 and
// fills the holder list. An unknown item clears the boxes while the holder list keeps its last
// rows.
void tst_frmBuildPosition::lookUpByItem()
{
    auto &db = TestSession::db();
    TestSession::addEmployee(QStringLiteral("E1"), QStringLiteral("CRUZ"), QStringLiteral("ANA"), QString());
    // Position 2 carries item 20, and the tbcPositionItem row below makes E1 its one holder, so
    // one slot is taken.
    db.exec(QStringLiteral("UPDATE tbcPosition SET Item = '20' WHERE Code = '2'"));
    db.exec(QStringLiteral("INSERT INTO tbcPositionItem (Item, Page, ItemType, DupCount, PositionCode, HolderEmpNum)"
                           " VALUES ('20', '1', 'P', '1', '2', 'E1')"));
    auto &w = open();
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.button(frmBuildPosition::Button::PerItemList));
    QCOMPARE(t.dialogs().records().value(0).prompt, QStringLiteral("Please enter the item number to view."));

    WindowTest::typeInto(w.form().txtFileValue[frmBuildPosition::ItemBox], QStringLiteral("20"));
    QTest::keyClick(w.form().txtFileValue[frmBuildPosition::ItemBox], Qt::Key_Return);
    QCOMPARE(w.form().txtFileValue[frmBuildPosition::CodeBox]->text(), QStringLiteral("2"));
    // Row 0 of the holder list is its header, so the first holder is on row 1.
    QCOMPARE(w.holderList()->TextMatrix(1, 0), QStringLiteral("E1"));
    QCOMPARE(w.holderList()->TextMatrix(0, 2), QStringLiteral("Employee Name"));
    QCOMPARE(w.takenLabel()->text(), QStringLiteral("Slots taken:  1"));

    // An item nobody has: every box clears, the list stays.
    WindowTest::typeInto(w.form().txtFileValue[frmBuildPosition::ItemBox], QStringLiteral("99"));
    QTest::keyClick(w.form().txtFileValue[frmBuildPosition::ItemBox], Qt::Key_Return);
    QCOMPARE(w.form().txtFileValue[frmBuildPosition::CodeBox]->text(), QString());
    QCOMPARE(w.holderList()->TextMatrix(1, 0), QStringLiteral("E1"));
    // Removes the holder and the employee for the tests that follow.
    db.exec(QStringLiteral("DELETE FROM tbcPositionItem"));
    db.exec(QStringLiteral("DELETE FROM tbcMaster"));
}

// Looking up by item during Add drops the proposed new position for the found one (code 10, code
// box locked). The save then updates that row instead of adding; the row count staying at 3 proves
// no row was added.
void tst_frmBuildPosition::lookUpWhileAdding()
{
    TestSession::db().exec(QStringLiteral("UPDATE tbcPosition SET Item = '30' WHERE Code = '10'"));
    auto &w = open();
    WindowTest::clickButton(w.button(frmBuildPosition::Button::Add));
    QCOMPARE(w.form().txtFileValue[frmBuildPosition::CodeBox]->text(), QStringLiteral("11"));
    // The found position replaces the new one, and the save writes it.
    WindowTest::typeInto(w.form().txtFileValue[frmBuildPosition::ItemBox], QStringLiteral("30"));
    QTest::keyClick(w.form().txtFileValue[frmBuildPosition::ItemBox], Qt::Key_Return);
    QCOMPARE(w.form().txtFileValue[frmBuildPosition::CodeBox]->text(), QStringLiteral("10"));
    QVERIFY(!w.form().txtFileValue[frmBuildPosition::CodeBox]->isEnabled());
    WindowTest::typeInto(w.form().txtFileValue[frmBuildPosition::DescriptionBox], QStringLiteral("CHANGED"));
    WindowTest::clickButton(w.button(frmBuildPosition::Button::SaveAll));
    QCOMPARE(description(QStringLiteral("10")), QStringLiteral("CHANGED"));
    QCOMPARE(TestSession::db().scalar(QStringLiteral("SELECT COUNT(*) FROM tbcPosition")).toInt(), 3);
    // Puts position 10 back as initTestCase seeded it.
    TestSession::db().exec(QStringLiteral("UPDATE tbcPosition SET Item = NULL, Description = 'POSITION 10'"
                                          " WHERE Code = '10'"));
}

// With no code at all, the save stops with a critical message; the typed description stays and no
// row is added.
void tst_frmBuildPosition::failedSaveKeepsTheRecord()
{
    auto &w = open();
    WindowTest::typeInto(w.form().txtFileValue[frmBuildPosition::DescriptionBox], QStringLiteral("NO CODE"));
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.button(frmBuildPosition::Button::SaveAll));
    QCOMPARE(t.dialogs().records(),
        QList<Record>{
            message(QStringLiteral("Saving the position could not be completed.\n\nThe position code is empty."),
                Ui::Msg::Critical, QStringLiteral("Calvor Program"))});
    QCOMPARE(w.form().txtFileValue[frmBuildPosition::DescriptionBox]->text(), QStringLiteral("NO CODE"));
    QCOMPARE(TestSession::db().scalar(QStringLiteral("SELECT COUNT(*) FROM tbcPosition")).toInt(), 3);
}

// A position found by its code and saved after another clerk saved it is refused in
// words, writes nothing and keeps what was typed; found again, it is saved.
void tst_frmBuildPosition::aPositionAnotherClerkSavedIsNotWrittenOver()
{
    // The row changes between look-up and save, so the save refuses, keeps the typing and leaves
    // the other value. A fresh look-up takes in the newer row, after which the same save goes
    // through with no new dialog; records still hold only the earlier refusal, hence size 1.
    auto &w = open();
    Ui::EntryBox *code = w.form().txtFileValue[frmBuildPosition::CodeBox];
    Ui::EntryBox *title = w.form().txtFileValue[frmBuildPosition::DescriptionBox];
    const auto find = [&] {
        WindowTest::typeInto(code, QStringLiteral("2"));
        QTest::keyClick(code, Qt::Key_Return);
    };
    find();
    QCOMPARE(title->text(), QStringLiteral("POSITION 2"));
    // Plays the other clerk with direct SQL, after the look-up and before the save.
    TestSession::db().exec(QStringLiteral("UPDATE tbcPosition SET Description = 'THEIRS' WHERE Code = '2'"));
    WindowTest::typeInto(title, QStringLiteral("MINE"));
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.button(frmBuildPosition::Button::SaveAll));
    QCOMPARE(t.dialogs().records(),
        QList<Record>{message(QStringLiteral("Saving the position could not be completed.\n\nThe position was changed "
                                             "after this window opened it, in another window or by another user. "
                                             "Nothing was saved; open it again to see what it holds now, then make "
                                             "your change again."),
            Ui::Msg::Critical, QStringLiteral("Calvor Program"))});
    QCOMPARE(title->text(), QStringLiteral("MINE"));
    QCOMPARE(description(QStringLiteral("2")), QStringLiteral("THEIRS"));

    find();
    QCOMPARE(title->text(), QStringLiteral("THEIRS"));
    WindowTest::typeInto(title, QStringLiteral("MINE"));
    WindowTest::clickButton(w.button(frmBuildPosition::Button::SaveAll));
    QCOMPARE(t.dialogs().records().size(), 1);
    QCOMPARE(description(QStringLiteral("2")), QStringLiteral("MINE"));
    // Restores the seeded description.
    TestSession::db().exec(QStringLiteral("UPDATE tbcPosition SET Description = 'POSITION 2' WHERE Code = '2'"));
}

// Three ways a typed code meets an existing position: with nothing looked up, with position 1
// looked up first, and in letter case other than the stored code's. taken is the code the message
// must name, spelled as stored.
void tst_frmBuildPosition::aTypedCodeNeverWritesOverAnotherPosition_data()
{
    QTest::addColumn<QString>("lookedUp");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("taken");
    QTest::newRow("nothing looked up") << QString() << QStringLiteral("2") << QStringLiteral("2");
    QTest::newRow("another position looked up") << QStringLiteral("1") << QStringLiteral("2") << QStringLiteral("2");
    // Told apart without regard to case, as the position list tells codes apart.
    QTest::newRow("in other letters") << QString() << QStringLiteral("nrs-a") << QStringLiteral("NRS-A");
}

// The code of a position typed into the code box without Enter (in any letter case), the
// title typed, Save: refused in words naming that position, nothing written (that
// position, and the one looked up, as they were; no other added), the typing kept. A new
// code typed so is saved as a new position.
void tst_frmBuildPosition::aTypedCodeNeverWritesOverAnotherPosition()
{
    QFETCH(QString, lookedUp);
    QFETCH(QString, typed);
    QFETCH(QString, taken);
    auto &db = TestSession::db();
    // Gives position 2 values beyond code and description, so the snapshot would catch a save that
    // blanked them.
    db.exec(QStringLiteral("UPDATE tbcPosition SET Item = '20', SalaryGrade = '11' WHERE Code = '2'"));
    db.exec(QStringLiteral("INSERT INTO tbcPosition (Code, Description) VALUES ('NRS-A', 'NURSE A')"));
    // Snapshot of every position row, taken before the window opens and compared after the refused
    // save; any change to any row, or a new row, fails the test.
    const auto positions = [&db] {
        return TestDatabase::rowsWithoutVersions(db.select(QStringLiteral("SELECT * FROM tbcPosition ORDER BY Code")));
    };
    const QList<QStringList> before = positions();
    auto &w = open();
    Ui::EntryBox *code = w.form().txtFileValue[frmBuildPosition::CodeBox];
    Ui::EntryBox *title = w.form().txtFileValue[frmBuildPosition::DescriptionBox];
    // In that row, position 1 is looked up first, so the save has a loaded position it could
    // overwrite with the typed code.
    if (!lookedUp.isEmpty()) {
        WindowTest::typeInto(code, lookedUp);
        QTest::keyClick(code, Qt::Key_Return);
        QCOMPARE(title->text(), QStringLiteral("POSITION 1"));
    }
    // Typed without Enter: the code box changes but no look-up happens.
    WindowTest::typeInto(code, typed);
    WindowTest::typeInto(title, QStringLiteral("MINE"));
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.button(frmBuildPosition::Button::SaveAll));
    QCOMPARE(t.dialogs().records(),
        QList<Record>{message(QStringLiteral("Saving the position could not be completed.\n\nThe position '%1' is "
                                             "already in the list. To change it, press Enter on its code to look it "
                                             "up first, then make your change. Nothing was saved.")
                                  .arg(taken),
            Ui::Msg::Critical, QStringLiteral("Calvor Program"))});
    QCOMPARE(positions(), before);
    QCOMPARE(code->text(), typed);
    QCOMPARE(title->text(), QStringLiteral("MINE"));

    // A code that matches no position saves as a new one with no further dialog.
    WindowTest::typeInto(code, QStringLiteral("55"));
    WindowTest::clickButton(w.button(frmBuildPosition::Button::SaveAll));
    QCOMPARE(t.dialogs().records().size(), 1);
    QCOMPARE(description(QStringLiteral("55")), QStringLiteral("MINE"));
    // Removes the two added positions and clears what was set on position 2.
    db.exec(QStringLiteral("DELETE FROM tbcPosition WHERE Code IN ('55', 'NRS-A')"));
    db.exec(QStringLiteral("UPDATE tbcPosition SET Item = NULL, SalaryGrade = NULL WHERE Code = '2'"));
}

// A position another clerk removed after this window looked it up is not added again by
// the save: refused in words, the typing kept.
void tst_frmBuildPosition::aPositionRemovedMeanwhileIsNotAddedAgain()
{
    // Position 5 is removed through the stored procedure after the look-up. The save then refuses
    // rather than adding 5 back, and the count of rows with code 5 staying at 0 proves it.
    auto &db = TestSession::db();
    db.exec(QStringLiteral("INSERT INTO tbcPosition (Code, Description, PositionLevel) VALUES ('5', 'GONE', 'L5')"));
    // The lookup component's list must hold 5 before the form looks it up.
    gBuild->objPosition.Refresh();
    auto &w = open();
    Ui::EntryBox *code = w.form().txtFileValue[frmBuildPosition::CodeBox];
    Ui::EntryBox *title = w.form().txtFileValue[frmBuildPosition::DescriptionBox];
    WindowTest::typeInto(code, QStringLiteral("5"));
    QTest::keyClick(code, Qt::Key_Return);
    QCOMPARE(title->text(), QStringLiteral("GONE"));
    // Removes 5 as another window would, between look-up and save.
    db.execute(Db::Call(QStringLiteral("sp_Bindora_DeleteItem"),
        {Db::Value::text(QStringLiteral("objPosition")), Db::Value::text(QStringLiteral("5"))}));
    WindowTest::typeInto(title, QStringLiteral("BACK"));
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.button(frmBuildPosition::Button::SaveAll));
    QCOMPARE(t.dialogs().records(),
        QList<Record>{message(QStringLiteral("Saving the position could not be completed.\n\nThe position '5' that was "
                                             "opened is no longer in the list; it may have been changed or removed "
                                             "meanwhile, in another window or by another user. Nothing was saved."),
            Ui::Msg::Critical, QStringLiteral("Calvor Program"))});
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM tbcPosition WHERE Code = '5'")).toInt(), 0);
    QCOMPARE(title->text(), QStringLiteral("BACK"));
    // Refreshes the list again so it no longer holds 5 for later tests.
    gBuild->objPosition.Refresh();
}

// Runs the class through ClusterSession::runOnEachEngine; the constructor's onServer flag is what
// tells an embedded run from a server run.
int main(int argc, char *argv[])
{
    return ClusterSession::runOnEachEngine<tst_frmBuildPosition>(argc, argv);
}
#include "tst_frmBuildPosition.moc"
