/*
 * Drives the accomplishment and membership sheets of employee 00012 through the WindowTest
 * harness, typing into boxes and pressing keys and buttons, then checks the procedure call left in
 * SqlText, the messages recorded, the list rows and the rows stored. The harness starts once per
 * run and begins and ends around each test. Answers to message boxes are queued with answerMessage
 * before the action that raises them, one per message, in the order shown. init empties both
 * history tables and clears AddingNew on both forms, so an Add left open by one test does not
 * reach the next.
 */
#include "SheetTest.h"

#include "platform/core/Clock.h"
#include "platform/core/Convert.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/MemoBox.h"
#include "records/frmAccomp.h"
#include "records/frmMembership.h"
#include "shell/WindowKit.h"

#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace SheetTest;

// The accomplishment and membership sheets: what they send, and the dates they refuse.
class tst_frmAccomp : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // stop pairs with start in initTestCase, and end in cleanup pairs with begin in init.
    void cleanupTestCase() { t.stop(); }
    void init();
    void cleanup() { t.end(); }

    void accompSavesAndDeletes();
    void accompDates_data();
    void accompDates();
    void accompAddNeverReplacesAndCorrectionReplaces();
    void membershipSavesAndRemoves();
    void membershipRefusesAnImpossibleDate();

private:
    // The harness: dialogs() holds both the queued answers and the record of every message shown
    // since begin.
    WindowTest t;
};

// Every failing row of accompDates expects this prompt, whether the code or the date is what is
// wrong.
const QString kAccompRefused = QStringLiteral("Please enter the NAME and valid DATE of the Accomplishment.");

// Seeds the rows that every test reads: department NUR, employee 00012, accomplishment codes AC1
// and AC2, and club A1.
void tst_frmAccomp::initTestCase()
{
    QVERIFY(t.start("MirraneAccompTest"));
    TestSession::addDepartment(QStringLiteral("NUR"), QStringLiteral("Nursing Service"));
    TestSession::addEmployee(
        QStringLiteral("00012"), QStringLiteral("Abad"), QStringLiteral("Luis"), QStringLiteral("NUR"));
    exec(QStringLiteral("INSERT INTO tbcAccomp (Code, Description) VALUES ('AC1', 'Best Nurse'), ('AC2', 'Loyalty')"));
    exec(QStringLiteral("INSERT INTO tbcClubs (Code, Description) VALUES ('A1', 'Nurses Association')"));
}

void tst_frmAccomp::init()
{
    t.begin();
    // Only the history tables are emptied, so each test counts and lists its own rows while the
    // code tables seeded once stay.
    exec(QStringLiteral("DELETE FROM tbhEmployeeAccomp"));
    exec(QStringLiteral("DELETE FROM tbhEmployeeMembership"));
    Shell::Form<frmAccomp>().AddingNew = false;
    Shell::Form<frmMembership>().AddingNew = false;
}

void tst_frmAccomp::accompSavesAndDeletes()
{
    open(QStringLiteral("frmAccomp"), QStringLiteral("00012"));
    auto &w = Shell::Form<frmAccomp>();
    QCOMPARE(w.listFrame()->title(), QStringLiteral(" List of Accomplishments "));
    // Ctrl+A starts an Add even with focus on Close, and the date box then starts at today.
    press(w.closeButton(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(w.form().dtpFileValue[0]->value(), Core::formatDate(Core::Clock::today()));
    type(w.form().txtFileValue[7], QStringLiteral("AC1"));
    // Dates are typed as eight digits, month first, so 03012019 is sent and listed as 03/01/2019.
    type(w.form().dtpFileValue[0], QStringLiteral("03012019"));
    // F2 does nothing here; the button saves.
    press(w.form().txtFileValue[7], Qt::Key_F2);
    // An empty record list shows that F2 raised no message and so saved nothing.
    QVERIFY(t.dialogs().records().isEmpty());
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    QTest::mouseClick(w.saveButton(), Qt::LeftButton);
    QCOMPARE(w.SqlText, QStringLiteral("sp_Mirrane_AddEmployeeAccomp '00012','AC1','03/01/2019'"));
    QCOMPARE(w.list()->TextMatrix(1, 0), QStringLiteral("Best Nurse"));
    QCOMPARE(w.list()->TextMatrix(1, 1), QStringLiteral("03/01/2019"));

    clickRow(w.list(), 1);
    // The code typed after loading does not change what is deleted: the call below names AC1, the
    // key as loaded, not AC9.
    type(w.form().txtFileValue[7], QStringLiteral("AC9"));
    // Yes answers the remove confirmation and Ok answers the success message after it.
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    press(w.list(), Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(w.SqlText, QStringLiteral("sp_DeleteEmployeeAccomp '00012','AC1','03/01/2019'"));
    QCOMPARE(t.dialogs().records().last().prompt, QStringLiteral("Accomplishment has been successfully removed."));
    // With the loaded row gone nothing is loaded, so Remove is disabled.
    QVERIFY(!w.removeButton()->isEnabled());
}

void tst_frmAccomp::accompDates_data()
{
    // code and typed go into the boxes as given, and saved says whether the success message
    // appears and one row is stored.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("saved");
    QTest::newRow("impossible") << "AC1"
                                << "02302019" << false;
    QTest::newRow("half typed") << "AC1"
                                << "0301" << false;
    QTest::newRow("no code") << ""
                             << "03012019" << false;
    // An empty date box is accepted, unlike one partly typed.
    QTest::newRow("no date") << "AC1"
                             << "" << true;
    // 29 February is accepted in the leap year 2020, while 30 February 2019 above is refused.
    QTest::newRow("leap day") << "AC1"
                              << "02292020" << true;
}

void tst_frmAccomp::accompDates()
{
    QFETCH(QString, code);
    QFETCH(QString, typed);
    QFETCH(bool, saved);
    open(QStringLiteral("frmAccomp"), QStringLiteral("00012"));
    auto &w = Shell::Form<frmAccomp>();
    WindowTest::clickButton(w.addButton());
    type(w.form().txtFileValue[7], code);
    type(w.form().dtpFileValue[0], typed);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.saveButton());
    // value(0) yields a default Record when no message was shown, so the compares below fail
    // instead of reading out of range.
    const Record said = t.dialogs().records().value(0);
    QCOMPARE(said.prompt, saved ? QStringLiteral("Accomplishment has been successfully saved.") : kAccompRefused);
    QCOMPARE(said.title, QStringLiteral("Employee Profile"));
    QCOMPARE(TestSession::db().scalar(QStringLiteral("SELECT COUNT(*) FROM tbhEmployeeAccomp")).toInt(), saved ? 1 : 0);
}

// An Add of a code the employee has is refused, naming the entry there, which keeps its
// date; the entry opened and saved under another code is replaced, not kept beside the
// new one; and the entry saved is the one the next save corrects.
void tst_frmAccomp::accompAddNeverReplacesAndCorrectionReplaces()
{
    exec(QStringLiteral("INSERT INTO tbhEmployeeAccomp (EmpNum, AccompCode, DateGranted) VALUES ('00012', 'AC1', ?)"),
        {QDate(2019, 3, 1)});
    open(QStringLiteral("frmAccomp"), QStringLiteral("00012"));
    auto &w = Shell::Form<frmAccomp>();
    // Reads the table as "code mm/dd/yyyy" strings ordered by code, so each assertion compares
    // every stored row at once.
    const auto stored = [] {
        QStringList rows;
        Db::Recordset rs = TestSession::db().select(
            QStringLiteral("SELECT AccompCode, mdy(DateGranted) AS DateGranted FROM tbhEmployeeAccomp ORDER BY 1"));
        for (; !rs.eof(); rs.moveNext())
            rows << rs.text(0) + QLatin1Char(' ') + rs.text(1);
        return rows;
    };

    WindowTest::clickButton(w.addButton());
    type(w.form().txtFileValue[7], QStringLiteral("AC1"));
    type(w.form().dtpFileValue[0], QStringLiteral("05012020"));
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.saveButton());
    // Exactly one message, the refusal, with no success message after it.
    QCOMPARE(t.dialogs().records().size(), 1);
    QVERIFY2(t.dialogs().records().at(0).prompt.contains(
                 QLatin1String("The employee already has the accomplishment Best Nurse granted 03/01/2019. Open that "
                               "entry in the list to change it; nothing was saved.")),
        qPrintable(t.dialogs().records().at(0).prompt));
    QCOMPARE(stored(), QStringList{QStringLiteral("AC1 03/01/2019")});
    // Save stays enabled, so the typing can be changed and saved again.
    QVERIFY(w.saveButton()->isEnabled());

    // The entry opened, saved under another code and date: it is replaced.
    clickRow(w.list(), 1);
    type(w.form().txtFileValue[7], QStringLiteral("AC2"));
    type(w.form().dtpFileValue[0], QStringLiteral("06012019"));
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.saveButton());
    // The correction names the new code and date first, then the key of the row as loaded.
    QCOMPARE(
        w.SqlText, QStringLiteral("sp_Mirrane_CorrectEmployeeAccomp '00012','AC2','06/01/2019','AC1','03/01/2019'"));
    QCOMPARE(t.dialogs().records().last().prompt, QStringLiteral("Accomplishment has been successfully saved."));
    QCOMPARE(stored(), QStringList{QStringLiteral("AC2 06/01/2019")});

    // Saved again with another date: the entry just saved is corrected, not added again.
    type(w.form().dtpFileValue[0], QStringLiteral("07012019"));
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.saveButton());
    // Still one row: this save corrected AC2 06/01/2019, the key the previous save left, instead
    // of looking for AC1 again.
    QCOMPARE(stored(), QStringList{QStringLiteral("AC2 07/01/2019")});
    QVERIFY(w.removeButton()->isEnabled());
}

void tst_frmAccomp::membershipSavesAndRemoves()
{
    open(QStringLiteral("frmMembership"), QStringLiteral("00012"));
    auto &w = Shell::Form<frmMembership>();
    // The frame title carries the row count, 0 before the save and 1 after it.
    QCOMPARE(w.listFrame()->title(), QStringLiteral(" List of Mem (0)"));
    WindowTest::clickButton(w.addButton());
    type(w.form().txtFileValue[7], QStringLiteral("A1"));
    type(w.form().txtFileValue[8], QStringLiteral("PRESIDENT"));
    type(w.form().dtpFileValue[0], QStringLiteral("01152020"));
    type(w.form().dtpFileValue[1], QStringLiteral("12312021"));
    type(w.form().memoFileValue[10], QStringLiteral("X"));
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.saveButton());
    // Argument order: employee, club, position, date from, date to, remarks.
    QCOMPARE(w.SqlText,
        QStringLiteral("sp_Mirrane_AddEmployeeMembership '00012','A1','PRESIDENT','01/15/2020','12/31/2021','X'"));
    // The whole record list is compared, so only this one message, type 0 under Membership
    // Profile, may appear.
    QCOMPARE(t.dialogs().records(),
        QList<Record>{message(
            QStringLiteral("Membership entry has been successfully saved."), 0, QStringLiteral("Membership Profile"))});
    QCOMPARE(w.listFrame()->title(), QStringLiteral(" List of Mem (1)"));
    QCOMPARE(w.list()->TextMatrix(1, 0), QStringLiteral("Nurses Association"));
    QCOMPARE(w.list()->TextMatrix(1, 2), QStringLiteral("01/15/2020"));

    // The clicked row fills every box from its column, the description from the list's.
    clickRow(w.list(), 1);
    QCOMPARE(w.form().txtFileValue[7]->text(), QStringLiteral("A1"));
    QCOMPARE(w.form().lblDescription[7]->text(), QStringLiteral("Nurses Association"));
    QCOMPARE(w.form().txtFileValue[8]->text(), QStringLiteral("PRESIDENT"));
    QCOMPARE(w.form().dtpFileValue[0]->value(), QStringLiteral("01/15/2020"));
    QCOMPARE(w.form().dtpFileValue[1]->value(), QStringLiteral("12/31/2021"));
    QCOMPARE(w.form().memoFileValue[10]->text(), QStringLiteral("X"));
    // A row just loaded has nothing changed, so Save starts disabled.
    QVERIFY(!w.saveButton()->isEnabled());
    type(w.form().dtpFileValue[0], QStringLiteral("02012020"));
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.removeButton());
    // The delete names the date from as loaded, 01/15/2020, not the 02/01/2020 typed after
    // loading.
    QCOMPARE(w.SqlText, QStringLiteral("sp_DeleteEmployeeMembership '00012','A1','01/15/2020'"));
    QCOMPARE(t.dialogs().records().last().prompt, QStringLiteral("Membership has been successfully removed."));
    QCOMPARE(w.listFrame()->title(), QStringLiteral(" List of Mem (0)"));
    // Removing the last row resets the editor, and the date from goes back to today.
    QCOMPARE(w.form().dtpFileValue[0]->value(), Core::formatDate(Core::Clock::today()));
}

void tst_frmAccomp::membershipRefusesAnImpossibleDate()
{
    open(QStringLiteral("frmMembership"), QStringLiteral("00012"));
    auto &w = Shell::Form<frmMembership>();
    WindowTest::clickButton(w.addButton());
    type(w.form().txtFileValue[7], QStringLiteral("A1"));
    // Only the date to is filled, with 30 February 2019, and the single message expected is its
    // refusal.
    type(w.form().dtpFileValue[1], QStringLiteral("02302019"));
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.saveButton());
    QCOMPARE(t.dialogs().records().size(), 1);
    QCOMPARE(t.dialogs().records().at(0).title, QStringLiteral("Membership Profile"));
    QVERIFY(t.dialogs().records().at(0).prompt.contains(QLatin1String("not a complete, valid date")));
    QCOMPARE(TestSession::db().scalar(QStringLiteral("SELECT COUNT(*) FROM tbhEmployeeMembership")).toInt(), 0);
    // Save stays enabled after the refusal, so the date can be corrected and saved again.
    QVERIFY(w.saveButton()->isEnabled());
}

// QTEST_MAIN builds the application and runs each private slot in turn, with init and cleanup
// around every test.
QTEST_MAIN(tst_frmAccomp)
#include "tst_frmAccomp.moc"
