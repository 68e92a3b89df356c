/*
 * Tests the advance-leave dialog for employee 00017: rows are seeded through the stored
 * procedures, the dialog's modal run is scripted, and both leave tables are read back afterwards.
 * Each test queues its answers on t.dialogs() before ShowModal: answerModal drives the open
 * window, and answerMessage or pick answer the messages and lists in the order the window raises
 * them. init empties both tables and points the dialog at the same employee that stored() and
 * exec() use. The first recorded entry is the dialog's own modal run, so message checks read from
 * index 1 or use last().
 */
#include "WindowTest.h"

#include "employee_file/frmLeavesAdvance.h"
#include "platform/core/Convert.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MemoBox.h"
#include "shell/WindowRegistry.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using Record = Ui::ScriptedDialogs::Record;
using Kind = Ui::ScriptedDialogs::Kind;
using W = frmLeavesAdvance;

namespace {

// The caption every message record of this dialog is expected to carry; message() pairs it with a
// prompt and a style.
const QString kTitle = QStringLiteral("Mirrane");

// Returns employee 00017's rows of `table`, oldest DateFrom first, each as code, from, to and
// remarks texts. The table name is spliced into the SQL, and only the two leave tables are passed
// to it.
QList<QStringList> stored(const char *table)
{
    QList<QStringList> rows;
    Db::Recordset rs = TestSession::db().select(QStringLiteral("SELECT LeaveCode, DateFrom, DateTo, Remarks FROM %1"
                                                               " WHERE EmpNum = '00017' ORDER BY DateFrom")
                                                    .arg(QLatin1String(table)));
    for (; !rs.eof(); rs.moveNext())
        rows << QStringList{rs.text(0), rs.text(1), rs.text(2), rs.text(3)};
    return rows;
}

// Calls a save procedure for 00017 with the values in order. The test with HalfDay shows them as
// leave code, from, to, status, remarks, half day and without pay: "1","trip","1","0" reads back
// as LeaveStatus 1, HalfDay 1, WithoutPay 0.
void exec(const char *procedure, const QStringList &values)
{
    Db::Call call{QLatin1String(procedure), {Db::Value::text(QStringLiteral("00017"))}};
    for (const QString &value : values)
        call << Db::Value::text(value);
    TestSession::db().execute(call);
}

Record message(const QString &text, int style)
{
    return {Kind::Message, text, style, kTitle};
}

// Types an advance leave into the entry after Add.
void type(frmLeavesAdvance &w, const QString &from, const QString &to, const QString &remark = QString())
{
    // Add starts a new entry. Enter on the code then opens the leave list, so the caller must
    // queue an answer for it, such as t.pick.
    WindowTest::clickButton(w.addButton());
    // Enter on the typed code opens the leave list on it (the caller answers it).
    WindowTest::typeInto(w.form().txtFileValue[W::CodeBox], QStringLiteral("801"));
    ClerkInput::key(Qt::Key_Return);
    // After the list closes, the dialog is made active again so that the typed dates reach its
    // boxes.
    ClerkInput::activateWindowOf(&w);
    // The date boxes take the digits; their mask puts the slashes.
    const auto digits = [](QString date) { return date.remove(QLatin1Char('/')); };
    WindowTest::typeInto(w.form().dtpFileValue[W::StartDate], digits(from));
    WindowTest::typeInto(w.form().dtpFileValue[W::EndDate], digits(to));
    // The remark box takes several lines.
    ClerkInput::typeInto(w.form().memoFileValue[W::RemarksBox], remark);
}

} // namespace

// The advance-leave dialog: its entry and checks, and the moves between its list and
// the leave ledger.
class tst_frmLeavesAdvance : public QObject {
    Q_OBJECT
    WindowTest t;

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { t.stop(); }
    void init();
    void cleanup() { t.end(); }

    void saveChecks_data();
    void saveChecks();
    void movesBetweenTheLists();
    void emptyEntryAndEmptyLists();
    void moveIsOneTransaction();
    void pickingTheCode();
    void clickedLineIsChangedAndRemoved();
    void aLineSavedSinceItWasShownIsNotRemoved();
};

void tst_frmLeavesAdvance::initTestCase()
{
    // Starts the test session once; the employee is added once and shared by every test.
    QVERIFY(t.start("MirraneLeavesAdvanceTest"));
    TestSession::addEmployee(QStringLiteral("00017"), QStringLiteral("Santos"), QStringLiteral("Ana"), QString());
}

void tst_frmLeavesAdvance::init()
{
    t.begin();
    // Every test seeds and saves into both tables, so both start empty each time.
    for (const char *table : {"tbcEmployeeLeave", "tbcEmployeeLeaveAdvance"})
        TestSession::db().exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    // The dialog opens on employee 00017, the number that stored() and exec() also use.
    Shell::Form<frmLeavesAdvance>().setProtocolProperty("GetEmpnum", QStringLiteral("00017"));
}

void tst_frmLeavesAdvance::saveChecks_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("message"); // "" when saved

    // The advance list holds 03/10/2024 - 03/12/2024, the ledger 04/01/2024 - 04/05/2024.
    const QString clash
        = QStringLiteral("There is existing leave in the specified date range. Leave has NOT been saved.");
    // Against the seeded 03/10-03/12 advance line, a shared day is enough to refuse the entry.
    QTest::newRow("shared end day") << "03/12/2024"
                                    << "03/15/2024" << clash;
    QTest::newRow("the line inside") << "03/08/2024"
                                     << "03/20/2024" << clash;
    QTest::newRow("inside the line") << "03/11/2024"
                                     << "03/11/2024" << clash;
    QTest::newRow("end before start") << "03/20/2024"
                                      << "03/19/2024"
                                      << "End Date should be greater then the date start. Leave has NOT been saved.";
    QTest::newRow("one day") << "03/20/2024"
                             << "03/20/2024"
                             << "";
    // Saved even though it falls inside the ledger's 04/01-04/05 line: the clash check is made
    // only against the advance list.
    QTest::newRow("over a ledger line") << "04/02/2024"
                                        << "04/03/2024"
                                        << "";
}

void tst_frmLeavesAdvance::saveChecks()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, message);
    // One advance line and one ledger line for the entered dates to be checked against.
    exec("sp_SaveEmployeeLeaveAdvance", {"801", "03/10/2024", "03/12/2024", "1", "", "0", "0"});
    exec("sp_SaveEmployeeLeave", {"801", "04/01/2024", "04/05/2024", "1", "", "0", "0"});
    frmLeavesAdvance &w = Shell::Form<frmLeavesAdvance>();
    t.dialogs().answerModal([&](QDialog &) {
        type(w, from, to, QStringLiteral("Nurse's day"));
        WindowTest::clickButton(w.saveButton());
        WindowTest::clickButton(w.closeButton());
        return int(QDialog::Accepted);
    });
    // Answers the leave list that Enter on the code opens inside type(), picking 801.
    t.pick(QStringLiteral("801"));
    // Answers the single message that Save raises, whether it is a refusal or a confirmation.
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    w.ShowModal();
    // A saved entry is confirmed with style 64; every refusal in this table uses style 48.
    const Record expected = message.isEmpty() ? ::message(QStringLiteral("Leave has been successfully saved."), 64)
                                              : ::message(message, 48);
    QCOMPARE(t.dialogs().records().last(), expected);
    // A refused entry leaves only the seeded line, while a saved one adds a second.
    QCOMPARE(stored("tbcEmployeeLeaveAdvance").size(), message.isEmpty() ? 2 : 1);
    // The remark as typed: a typed ' arrives as `.
    if (message.isEmpty())
        QVERIFY(stored("tbcEmployeeLeaveAdvance")
                    .contains(QStringList{"801", Core::toDate(from)->toString(Qt::ISODate),
                        Core::toDate(to)->toString(Qt::ISODate), "Nurse`s day"}));
}

void tst_frmLeavesAdvance::movesBetweenTheLists()
{
    exec("sp_SaveEmployeeLeaveAdvance", {"801", "03/10/2024", "03/12/2024", "1", "trip", "0", "0"});
    exec("sp_SaveEmployeeLeave", {"800", "04/01/2024", "04/02/2024", "1", "", "0", "0"});
    frmLeavesAdvance &w = Shell::Form<frmLeavesAdvance>();
    t.dialogs().answerModal([&](QDialog &) {
        // The checks sit in a void lambda because a failing QCOMPARE returns without a value,
        // which the callback, returning int, could not do. A failure leaves only the lambda, and
        // the callback still reaches Close.
        [&] {
            QCOMPARE(w.advanceGrid()->TextMatrix(1, 1), QStringLiteral("Vacation Leave"));
            QCOMPARE(w.ledgerGrid()->TextMatrix(1, 0), QStringLiteral("800"));
            QVERIFY(!w.form().txtFileValue[W::CodeBox]->isEnabled());
        }();
        WindowTest::clickButton(w.downButton());
        [&] {
            // Down: off the advance list, into the ledger.
            QVERIFY(!w.advanceGrid()->isEnabled());
            // Row 0 plus two lines: the ledger's own line and the copied vacation line.
            QCOMPARE(w.ledgerGrid()->Rows(), 3);
        }();
        // The clicked ledger line is the vacation leave, which goes back up to the advance list.
        WindowTest::clickCell(w.ledgerGrid(), 0, 0);
        WindowTest::clickButton(w.upButton());
        WindowTest::clickButton(w.closeButton());
        return int(QDialog::Accepted);
    });
    // Two Yes answers, consumed in order by the copy question and then the move question.
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    w.ShowModal();
    QCOMPARE(t.dialogs().records().mid(1),
        (QList<Record>{message(QStringLiteral("Are you sure you want to copy the advance leave?"), 36),
            message(QStringLiteral("Are you sure you want to move the selected leave to the advance leave?"), 36)}));
    // The vacation leave went down, and back up: the sick leave stayed in the ledger.
    QCOMPARE(stored("tbcEmployeeLeave"), (QList<QStringList>{{"800", "2024-04-01", "2024-04-02", ""}}));
    QCOMPARE(stored("tbcEmployeeLeaveAdvance"), (QList<QStringList>{{"801", "2024-03-10", "2024-03-12", "trip"}}));
}

void tst_frmLeavesAdvance::emptyEntryAndEmptyLists()
{
    frmLeavesAdvance &w = Shell::Form<frmLeavesAdvance>();
    t.dialogs().answerModal([&](QDialog &) {
        // With nothing typed and both lists empty, Save shows the entry prompt (style 0). Down, Up
        // and Remove each still ask a question, answered Yes, and store nothing.
        WindowTest::clickButton(w.saveButton());
        WindowTest::clickButton(w.downButton());
        WindowTest::clickButton(w.upButton());
        WindowTest::clickButton(w.removeButton());
        WindowTest::clickButton(w.closeButton());
        return int(QDialog::Accepted);
    });
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    for (int i = 0; i < 3; ++i)
        t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    w.ShowModal();
    QCOMPARE(t.dialogs().records().value(1),
        message(QStringLiteral("Please enter the CODE and valid STARTDATE, ENDDATE of the Leave."), 0));
    // Five records: the modal run, the entry prompt and three questions.
    QCOMPARE(t.dialogs().records().size(), 5);
    QVERIFY(stored("tbcEmployeeLeave").isEmpty());
    QVERIFY(stored("tbcEmployeeLeaveAdvance").isEmpty());
}

void tst_frmLeavesAdvance::moveIsOneTransaction()
{
    exec("sp_SaveEmployeeLeaveAdvance", {"801", "03/10/2024", "03/12/2024", "1", "trip", "0", "0"});
    // The delete from the advance list fails after the save into the ledger.
    TestSession::db().exec(QStringLiteral("CREATE TRIGGER keepAdvance BEFORE DELETE ON tbcEmployeeLeaveAdvance"
                                          " BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    frmLeavesAdvance &w = Shell::Form<frmLeavesAdvance>();
    t.dialogs().answerModal([&](QDialog &) {
        WindowTest::clickButton(w.downButton());
        WindowTest::clickButton(w.closeButton());
        return int(QDialog::Accepted);
    });
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk); // the failure
    w.ShowModal();
    // Dropped before the checks, since the next init's DELETE on this table would otherwise abort
    // too.
    TestSession::db().exec(QStringLiteral("DROP TRIGGER keepAdvance"));
    QVERIFY(stored("tbcEmployeeLeave").isEmpty());
    QCOMPARE(stored("tbcEmployeeLeaveAdvance").size(), 1);
}

void tst_frmLeavesAdvance::pickingTheCode()
{
    frmLeavesAdvance &w = Shell::Form<frmLeavesAdvance>();
    t.dialogs().answerModal([&](QDialog &) {
        WindowTest::clickButton(w.addButton());
        WindowTest::typeOverMemo(w.form().memoFileValue[W::RemarksBox], QStringLiteral("typed first"));
        // A code taken from the list starts a fresh entry.
        WindowTest::clickButton(w.form().cmdShowList[W::CodeBox]);
        QCoreApplication::processEvents();
        [&] {
            QCOMPARE(w.form().txtFileValue[W::CodeBox]->text(), QStringLiteral("801"));
            QCOMPARE(w.form().lblDescription[W::CodeBox]->text(), QStringLiteral("Vacation Leave"));
            QCOMPARE(w.form().memoFileValue[W::RemarksBox]->text(), QString());
            QVERIFY(w.form().chkFileValue[W::HalfDayCheck]->isEnabled());
        }();
        // Enter on a code the list does not take: "UNKNOWN", no half day or without pay.
        [&] {
            w.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            WindowTest::typeInto(w.form().txtFileValue[W::CodeBox], QStringLiteral("999"));
        }();
        // Enter on 999 opens the list again. closePick answers it by closing, and the code is then
        // shown as UNKNOWN.
        QTest::keyClick(w.form().txtFileValue[W::CodeBox], Qt::Key_Return);
        QCoreApplication::processEvents();
        [&] {
            QCOMPARE(w.form().lblDescription[W::CodeBox]->text(), QStringLiteral("UNKNOWN"));
            QVERIFY(!w.form().chkFileValue[W::HalfDayCheck]->isEnabled());
            QVERIFY(!w.form().chkFileValue[W::WithoutPayCheck]->isEnabled());
        }();
        WindowTest::clickButton(w.saveButton());
        WindowTest::clickButton(w.closeButton());
        return int(QDialog::Accepted);
    });
    // Queued in order: 801 for the list button, then a close for the list that Enter opens.
    t.pick(QStringLiteral("801"));
    t.closePick();
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    w.ShowModal();
    // An unknown code is refused with style 48, and nothing is stored.
    QCOMPARE(
        t.dialogs().records().last(), message(QStringLiteral("Leave cannot be found. Leave has NOT been saved."), 48));
    QVERIFY(stored("tbcEmployeeLeaveAdvance").isEmpty());
}

// A line clicked in the advance list fills the entry from its columns; saved under
// another end date it replaces that line with everything else it held, and Remove
// takes the clicked line away by its key.
void tst_frmLeavesAdvance::clickedLineIsChangedAndRemoved()
{
    // Two advance lines: 801 with half day set, 800 without pay set, so the entry shows each
    // column apart.
    exec("sp_SaveEmployeeLeaveAdvance", {"801", "03/10/2024", "03/12/2024", "1", "trip", "1", "0"});
    exec("sp_SaveEmployeeLeaveAdvance", {"800", "05/02/2024", "05/02/2024", "1", "clinic", "0", "1"});
    frmLeavesAdvance &w = Shell::Form<frmLeavesAdvance>();
    QStringList shown;
    const auto entry = [&w] {
        const Ui::FieldForm &f = w.form();
        return QStringList{f.txtFileValue[W::CodeBox]->text(), f.lblDescription[W::CodeBox]->text(),
            f.dtpFileValue[W::StartDate]->value(), f.dtpFileValue[W::EndDate]->value(),
            f.memoFileValue[W::RemarksBox]->text(), f.chkFileValue[W::HalfDayCheck]->isChecked() ? "1" : "0",
            f.chkFileValue[W::WithoutPayCheck]->isChecked() ? "1" : "0"};
    };
    t.dialogs().answerModal([&](QDialog &) {
        // The second line is clicked first and then the first, so `shown` lists the first line's
        // entry ahead of the second's.
        WindowTest::clickCell(w.advanceGrid(), 1, 0);
        const QStringList second = entry();
        WindowTest::clickCell(w.advanceGrid(), 0, 0);
        shown = entry() + second;
        WindowTest::clickButton(w.addButton());
        WindowTest::clickCell(w.advanceGrid(), 0, 0);
        WindowTest::typeInto(w.form().dtpFileValue[W::EndDate], QStringLiteral("03132024"));
        WindowTest::clickButton(w.saveButton());
        // The second line, 800, is removed. Only the edited 801 line is left.
        WindowTest::clickCell(w.advanceGrid(), 1, 0);
        WindowTest::clickButton(w.removeButton());
        WindowTest::clickButton(w.closeButton());
        return int(QDialog::Accepted);
    });
    t.dialogs().answerMessage(Ui::Msg::AnswerOk); // saved
    t.dialogs().answerMessage(Ui::Msg::AnswerYes); // remove?
    t.dialogs().answerMessage(Ui::Msg::AnswerOk); // removed
    w.ShowModal();
    QCOMPARE(shown,
        (QStringList{"801", "Vacation Leave", "03/10/2024", "03/12/2024", "trip", "1", "0", "800", "Sick Leave",
            "05/02/2024", "05/02/2024", "clinic", "0", "1"}));
    QCOMPARE(t.dialogs().records().mid(1),
        (QList<Record>{message(QStringLiteral("Leave has been successfully saved."), 64),
            message(QStringLiteral("Are you sure you want to remove this leave?"), 4),
            message(QStringLiteral("Leave has been successfully removed."), 0)}));
    QCOMPARE(stored("tbcEmployeeLeaveAdvance"), (QList<QStringList>{{"801", "2024-03-10", "2024-03-13", "trip"}}));
    // The status and both flags kept; four days at half a day each.
    Db::Recordset line = TestSession::db().select(
        QStringLiteral("SELECT LeaveStatus, HalfDay, WithoutPay, Days FROM tbcEmployeeLeaveAdvance"));
    QCOMPARE((QStringList{line.text(0), line.text(1), line.text(2)}), (QStringList{"1", "1", "0"}));
    QCOMPARE(line.text(3).toDouble(), 2.0);
}

// Another clerk saves the line this dialog shows, with another remark; this dialog's
// Remove of it is refused in words, removes nothing, and the list shows it as stored.
void tst_frmLeavesAdvance::aLineSavedSinceItWasShownIsNotRemoved()
{
    // One stored line, remark "trip", shown when the dialog opens.
    exec("sp_SaveEmployeeLeaveAdvance", {"801", "03/10/2024", "03/12/2024", "1", "trip", "0", "0"});
    frmLeavesAdvance &w = Shell::Form<frmLeavesAdvance>();
    QString remarkAfter;
    t.dialogs().answerModal([&](QDialog &) {
        WindowTest::clickCell(w.advanceGrid(), 0, 0);
        // Run inside the modal callback, so the line changes after the dialog has clicked it: the
        // work of another clerk while this one looks at it.
        exec("sp_SaveEmployeeLeaveAdvance", {"801", "03/10/2024", "03/12/2024", "1", "family trip", "0", "0"});
        WindowTest::clickButton(w.removeButton());
        // Read after the refused Remove, so it holds the entry as the dialog refreshed it.
        remarkAfter = w.form().memoFileValue[W::RemarksBox]->text();
        WindowTest::clickButton(w.closeButton());
        return int(QDialog::Accepted);
    });
    t.dialogs().answerMessage(Ui::Msg::AnswerYes); // remove?
    t.dialogs().answerMessage(Ui::Msg::AnswerOk); // refused
    w.ShowModal();
    // The refusal is matched on its prompt text only.
    QCOMPARE(t.dialogs().records().constLast().prompt,
        QStringLiteral(" Advance Leave Entry could not be completed.\n\nThe advance leave was changed after this "
                       "window opened it, in another window or by another user. Nothing was removed; the list shows it "
                       "as it is now."));
    QCOMPARE(
        stored("tbcEmployeeLeaveAdvance"), (QList<QStringList>{{"801", "2024-03-10", "2024-03-12", "family trip"}}));
    QCOMPARE(remarkAfter, QStringLiteral("family trip"));
}

QTEST_MAIN(tst_frmLeavesAdvance)
#include "tst_frmLeavesAdvance.moc"
