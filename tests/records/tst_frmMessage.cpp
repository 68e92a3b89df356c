/*
 * Drives the employee memo window through the shell as a clerk would and checks both the message
 * boxes it raises and the rows in tbhEmployeeMemo. Each test opens the window for an employee,
 * types with key events, then posts it with the Save button or F2, or closes it with Esc or Close.
 * Answers to message boxes are queued on t.dialogs() before the action that raises them, and
 * records() then lists every box shown, in order. init and cleanup wrap each test in t.begin() and
 * t.end(), and initTestCase seeds one department and two employees once for all tests.
 */
#include "SheetTest.h"

#include "platform/core/Clock.h"
#include "platform/db/Connection.h"
#include "platform/ui/EntryBox.h"
#include "records/frmMessage.h"
#include "shell/WindowKit.h"
#include "shell/modMirrane.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace SheetTest;

// The employee memo: read the last memo posted, post a new one.
class tst_frmMessage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { t.stop(); }
    void init() { t.begin(); }
    void cleanup() { t.end(); }

    void postsAndShowsTheMemo();
    void f2Posts();
    void closingAsksForATypedMemo_data();
    void closingAsksForATypedMemo();
    void escapeClosesAnUntouchedMemo();
    void aMemoPostedMeanwhileIsNotWrittenOver_data();
    void aMemoPostedMeanwhileIsNotWrittenOver();

private:
    // Opens the window by form name for the given employee number and returns the shell's
    // frmMessage. Several tests keep the reference from an earlier call and use it again after
    // reopening, so they rely on Shell::Form handing back the same object each time.
    static frmMessage &open(const QString &number)
    {
        Shell::OpenForEmployee(QStringLiteral("frmMessage"), number);
        return Shell::Form<frmMessage>();
    }
    WindowTest t;
};

void tst_frmMessage::initTestCase()
{
    // A failed start aborts the whole test case, since no window could be driven.
    QVERIFY(t.start("MirraneMessageTest"));
    TestSession::addDepartment(QStringLiteral("NUR"), QStringLiteral("Nursing Service"));
    TestSession::addEmployee(
        QStringLiteral("00012"), QStringLiteral("Abad"), QStringLiteral("Luis"), QStringLiteral("NUR"));
    TestSession::addEmployee(
        QStringLiteral("00017"), QStringLiteral("Santos"), QStringLiteral("Maria"), QStringLiteral("NUR"));
}

void tst_frmMessage::postsAndShowsTheMemo()
{
    frmMessage &w = open(QStringLiteral("00012"));
    QVERIFY(w.isWindow());
    // A freshly seeded employee has no memo, so both the text and the posted-by line start empty.
    QCOMPARE(w.messageBox()->toPlainText(), QString());
    QCOMPARE(w.postedBy()->text(), QString());

    WindowTest::focusOn(w.messageBox());
    // The blanks typed at both ends, and the two after "See HR.", show at the next open how far
    // the post trims.
    QTest::keyClicks(w.messageBox(), QStringLiteral("  It's due.  "));
    QTest::keyClick(w.messageBox(), Qt::Key_Return);
    QTest::keyClicks(w.messageBox(), QStringLiteral("See HR.  "));
    // Queued before the click, this answers the success box the post raises.
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    // The clock is fixed only around the click so the posted-on date reads 12/14/2026, and it is
    // reset right after so later steps use the real time.
    Core::Clock::setFixed(QDateTime(QDate(2026, 12, 14), QTime(9, 0)));
    // fileButton(3) is the Save button, as the memo window's other tests also click it.
    QTest::mouseClick(w.fileButton(3), Qt::LeftButton);
    Core::Clock::reset();
    QCOMPARE(t.dialogs().records(),
        QList<Record>{
            message(QStringLiteral("Message has been successfully saved."), 0, QStringLiteral("Employee Absences"))});
    // A successful post unloads the window, so the next open reads the memo afresh.
    QVERIFY(!w.isLoaded());

    // Opened again: the memo as posted, blanks around it removed, by the user.
    open(QStringLiteral("00012"));
    // Only the ends of the whole text are trimmed: "  It's due.  \nSee HR.  " becomes "It's due.
    // \nSee HR.", and the blanks inside, before the line break, stay.
    QCOMPARE(w.messageBox()->toPlainText(), QStringLiteral("It's due.  \nSee HR."));
    QCOMPARE(w.postedBy()->text(), QStringLiteral("Posted on : 12/14/2026 by: ") + gEmployeeCode);
    // Pins the session's employee code so that the posted-by line compared above is known in full.
    QCOMPARE(gEmployeeCode, QStringLiteral("00001"));

    // Another employee has no memo.
    open(QStringLiteral("00017"));
    // Memos are kept per employee, so 00012's memo does not show for 00017.
    QCOMPARE(w.messageBox()->toPlainText(), QString());
    QCOMPARE(w.postedBy()->text(), QString());
}

// F2, as the Save button says, posts from inside the memo.
void tst_frmMessage::f2Posts()
{
    frmMessage &w = open(QStringLiteral("00017"));
    WindowTest::focusOn(w.messageBox());
    ClerkInput::type(QStringLiteral("Bring the NBI clearance."));
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    ClerkInput::key(Qt::Key_F2);
    QCOMPARE(t.dialogs().records(),
        QList<Record>{
            message(QStringLiteral("Message has been successfully saved."), 0, QStringLiteral("Employee Absences"))});
    QVERIFY(!w.isLoaded());
    // The stored Remarks match the typed text exactly, since this text has no blanks at its ends.
    QCOMPARE(TestSession::db()
                 .scalar(QStringLiteral("SELECT Remarks FROM tbhEmployeeMemo WHERE EmpNum = '00017'"))
                 .toString(),
        QStringLiteral("Bring the NBI clearance."));
    // Clears every memo so 00017 has none when the later tests open it.
    TestSession::db().exec(QStringLiteral("DELETE FROM tbhEmployeeMemo"));
}

void tst_frmMessage::closingAsksForATypedMemo_data()
{
    // Kept as a bool so one test body covers both ways of closing.
    QTest::addColumn<bool>("escape"); // Esc in the memo, else a click on Close
    // Held as an int so it can be queued as an answer and compared with Ui::Msg values.
    QTest::addColumn<int>("answer");
    QTest::newRow("Esc, Yes") << true << int(Ui::Msg::AnswerYes);
    QTest::newRow("Esc, No") << true << int(Ui::Msg::AnswerNo);
    QTest::newRow("Close, Yes") << false << int(Ui::Msg::AnswerYes);
    QTest::newRow("Close, No") << false << int(Ui::Msg::AnswerNo);
}

// A memo typed and not posted is not dropped without the entry windows' question: Yes
// closes and posts nothing, No keeps the window and the memo as typed.
void tst_frmMessage::closingAsksForATypedMemo()
{
    QFETCH(bool, escape);
    QFETCH(int, answer);
    frmMessage &w = open(QStringLiteral("00017"));
    WindowTest::focusOn(w.messageBox());
    ClerkInput::type(QStringLiteral("Bring the PRC card."));
    // The queued answer is the one given to the exit question raised by the close below.
    t.dialogs().answerMessage(answer);
    if (escape)
        ClerkInput::key(Qt::Key_Escape);
    else
        QTest::mouseClick(w.closeButton(), Qt::LeftButton);
    QCOMPARE(t.dialogs().records(),
        QList<Record>{message(QStringLiteral("File has not been saved. Do you wish to exit?"), int(Ui::Msg::YesNo),
            QStringLiteral("Employee Absences"))});
    // Yes lets the window close; No keeps it loaded.
    QCOMPARE(w.isLoaded(), answer == Ui::Msg::AnswerNo);
    if (w.isLoaded()) {
        QCOMPARE(w.messageBox()->toPlainText(), QStringLiteral("Bring the PRC card."));
        // Unloaded directly so the next data row opens the window afresh.
        w.Unload();
    }
    // Neither answer posts the typed memo, so 00017 still has no stored row.
    QCOMPARE(
        TestSession::db().scalar(QStringLiteral("SELECT COUNT(*) FROM tbhEmployeeMemo WHERE EmpNum = '00017'")).toInt(),
        0);
}

// Esc does what the button says, at once when nothing was typed: on an employee without
// a memo, and on one whose memo shows as it was posted.
void tst_frmMessage::escapeClosesAnUntouchedMemo()
{
    // Clears the memo 00012 was given earlier, so each employee here starts without one.
    TestSession::db().exec(QStringLiteral("DELETE FROM tbhEmployeeMemo"));
    frmMessage &w = open(QStringLiteral("00017"));
    // The window is activated first so the keys sent go to it.
    ClerkInput::activateWindowOf(w.messageBox());
    WindowTest::focusOn(w.messageBox());
    // Nothing was typed, so Esc closes at once and no answer needs queuing.
    ClerkInput::key(Qt::Key_Escape);
    QVERIFY(!w.isLoaded());

    open(QStringLiteral("00012"));
    ClerkInput::activateWindowOf(w.messageBox());
    WindowTest::focusOn(w.messageBox());
    ClerkInput::type(QStringLiteral("Line one"));
    ClerkInput::key(Qt::Key_Return);
    ClerkInput::type(QStringLiteral("Line two"));
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    // The two-line memo is posted so the reopen below shows a posted memo rather than an empty
    // one.
    ClerkInput::key(Qt::Key_F2);
    QVERIFY(!w.isLoaded());
    open(QStringLiteral("00012"));
    QCOMPARE(w.messageBox()->toPlainText(), QStringLiteral("Line one\nLine two"));
    ClerkInput::activateWindowOf(w.messageBox());
    WindowTest::focusOn(w.messageBox());
    // The memo shown as posted counts as untouched, so Esc again closes without asking.
    ClerkInput::key(Qt::Key_Escape);
    QVERIFY(!w.isLoaded());
    QCOMPARE(t.dialogs().records().size(), 1); // the save's message only
    TestSession::db().exec(QStringLiteral("DELETE FROM tbhEmployeeMemo"));
}

void tst_frmMessage::aMemoPostedMeanwhileIsNotWrittenOver_data()
{
    // An empty string means no memo is posted before the window opens.
    QTest::addColumn<QString>("shown"); // the memo the window reads ("" none)
    QTest::addColumn<bool>("byKey"); // F2 in the memo, else a click on Save
    QTest::newRow("no memo, F2") << "" << true;
    QTest::newRow("a memo, Save clicked") << "Bring the PRC card." << false;
}

// Another clerk's session posts a memo after this window read the employee's memo: the
// memo typed here is refused in words, stays on screen, and the other clerk's memo is the
// one shown next. Opened again, the memo is posted.
void tst_frmMessage::aMemoPostedMeanwhileIsNotWrittenOver()
{
    QFETCH(QString, shown);
    QFETCH(bool, byKey);
    TestSession::db().exec(QStringLiteral("DELETE FROM tbhEmployeeMemo"));
    // Posts straight through the stored procedure for employee 00017, with 00002 as the poster,
    // over whichever connection is passed in, bypassing the window.
    const auto post = [](Db::Connection &c, const QString &text) {
        c.execute(Db::Call(QStringLiteral("MIRRANE_Message_SaveMemo"),
            {Db::Value::text(QStringLiteral("00017")), Db::Value::text(text),
                Db::Value::text(QStringLiteral("00002"))}));
    };
    if (!shown.isEmpty())
        post(TestSession::db(), shown);
    // Reads the Remarks of the row with the highest MemoId, that is, the memo posted last.
    const auto newest = [] {
        return TestSession::db()
            .scalar(QStringLiteral("SELECT Remarks FROM tbhEmployeeMemo ORDER BY MemoId DESC LIMIT 1"))
            .toString();
    };
    // The clerk types at the end of the memo shown.
    const auto typeAtEnd = [](frmMessage &w, const QString &text) {
        ClerkInput::activateWindowOf(w.messageBox());
        WindowTest::focusOn(w.messageBox());
        // Ctrl+End moves the cursor past any memo already shown, so the typed text is appended to
        // it.
        ClerkInput::key(Qt::Key_End, Qt::ControlModifier);
        ClerkInput::type(text);
    };
    // Captures byKey and t by reference so one lambda serves both data rows and both saves.
    const auto save = [&](frmMessage &w) {
        t.dialogs().answerMessage(Ui::Msg::AnswerOk);
        if (byKey)
            ClerkInput::key(Qt::Key_F2);
        else
            QTest::mouseClick(w.fileButton(3), Qt::LeftButton);
    };

    frmMessage &w = open(QStringLiteral("00017"));
    QCOMPARE(w.messageBox()->toPlainText(), shown);
    // A second connection to the same endpoint stands for the other clerk's session, posting after
    // the window read the memo.
    post(*Db::Connection::connect(TestSession::endpoint()), QStringLiteral("Report to the chief nurse."));
    typeAtEnd(w, QStringLiteral(" See HR."));
    save(w);
    // The refusal is one Critical box titled "Calvor Program", and no success box follows it.
    QCOMPARE(t.dialogs().records(),
        QList<Record>{message(QStringLiteral("Saving the memo could not be completed.\n\nThe memo was changed after "
                                             "this window opened it, in another window or by another user. Nothing "
                                             "was saved; open it again to see what it holds now, then make your "
                                             "change again."),
            int(Ui::Msg::Critical), QStringLiteral("Calvor Program"))});
    QVERIFY(w.isLoaded());
    // The window stays open with the text as typed, the shown memo plus " See HR.", so nothing the
    // clerk typed is lost.
    QCOMPARE(w.messageBox()->toPlainText(), shown + QStringLiteral(" See HR."));
    QCOMPARE(newest(), QStringLiteral("Report to the chief nurse."));
    w.Unload();

    // Reopening reads the other clerk's memo, so the same typing now appends to it and the post
    // goes through.
    open(QStringLiteral("00017"));
    QCOMPARE(w.messageBox()->toPlainText(), QStringLiteral("Report to the chief nurse."));
    typeAtEnd(w, QStringLiteral(" See HR."));
    save(w);
    QCOMPARE(t.dialogs().records().last().prompt, QStringLiteral("Message has been successfully saved."));
    QVERIFY(!w.isLoaded());
    // The post made after reopening becomes the newest row, holding the other clerk's memo with "
    // See HR." appended.
    QCOMPARE(newest(), QStringLiteral("Report to the chief nurse. See HR."));
    TestSession::db().exec(QStringLiteral("DELETE FROM tbhEmployeeMemo"));
}

QTEST_MAIN(tst_frmMessage)
#include "tst_frmMessage.moc"
