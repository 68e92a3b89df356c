/*
 * Tests the provincial-address dialog against a test database holding two employees and one ZIP
 * code. Each test queues scripted answers for the modal dialog, the ZIP-code pick list and the
 * message boxes, then shows the window. The modal handler works the dialog through its controls
 * and checks its state. Afterwards the test compares the address table and the recorded prompts.
 * unknownZIPCode edits the row that loadedAddressAnsweringNoAndClosing stores for 00018, so the
 * tests depend on running in declaration order.
 */
#include "../shell/TestSession.h"
#include "../support/ClerkInput.h"

#include "employee/frmProvAddress.h"
#include "shell/WindowRegistry.h"

#include <QLabel>
#include <QPushButton>

using Ui::ScriptedDialogs;

// The provincial-address dialog in a session: its load, editing, the ZIP-code pick
// list, the save with its question, and closing without saving.
class tst_frmProvAddress : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void newAddressIsTypedPickedAndSaved();
    void loadedAddressAnsweringNoAndClosing();
    void unknownZIPCode();
};

namespace {

const QString kMessageTitle = QStringLiteral("Employee Training File");

// Aborts the whole run with qFatal when a named control is missing, so a renamed control fails
// loudly instead of being dereferenced as null.
template <class T> T *child(QDialog &dialog, const char *name)
{
    auto *widget = dialog.findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no control %s", name);
    return widget;
}

QLineEdit *box(QDialog &d, int i)
{
    // Boxes 0, 1 and 2 hold street, barangay and ZIP code, matching the column order that stored()
    // reads.
    return child<QLineEdit>(d, QStringLiteral("txtFileValue%1").arg(i).toLatin1().constData());
}

QStringList boxes(QDialog &d)
{
    return {box(d, 0)->text(), box(d, 1)->text(), box(d, 2)->text()};
}

QList<QStringList> stored(const QString &number)
{
    // Collects every row for the employee, so comparing against a one-element list also proves
    // that no duplicate row was written.
    QList<QStringList> rows;
    Db::Recordset rs = TestSession::db().select(
        QStringLiteral("SELECT Street, Barangay, ZIPCode FROM tbcEmployeeProvAddress WHERE EmpNum = ?"), {number});
    for (; !rs.eof(); rs.moveNext())
        rows << QStringList{rs.text(0), rs.text(1), rs.text(2)};
    return rows;
}

// Shows the dialog for `number`, worked by `handler`, with the further answers queued.
void show(const QString &number, ScriptedDialogs &dialogs)
{
    frmProvAddress &window = Shell::Form<frmProvAddress>();
    window.setProtocolProperty("Empnum", number);
    // The queued modal handler runs inside ShowModal, so the checks below only run after it
    // returns.
    window.ShowModal();
    // Any dialog without a queued answer, any answer left unused, or a window still loaded fails
    // the test.
    QVERIFY2(dialogs.unexpected().isEmpty(), qPrintable(dialogs.unexpected().join(QLatin1Char('\n'))));
    QCOMPARE(dialogs.pendingAnswers(), 0);
    QVERIFY(!window.isLoaded());
}

} // namespace

void tst_frmProvAddress::initTestCase()
{
    TestSession::prepare("MirraneProvAddressTest");
    QVERIFY(TestSession::start());
    for (const char *number : {"00017", "00018"})
        TestSession::addEmployee(QLatin1String(number), QStringLiteral("Santos"), QStringLiteral("Ana"), QString());
    // Code 6000 gives both the pick list and the description label something to resolve.
    TestSession::db().exec(QStringLiteral("INSERT INTO tbcZIPCode (Code, Description, Town, Province)"
                                          " VALUES (?, ?, ?, ?)"),
        {QStringLiteral("6000"), QStringLiteral("Cebu City, Cebu"), QStringLiteral("Cebu City"),
            QStringLiteral("Cebu")});
}

void tst_frmProvAddress::cleanupTestCase()
{
    TestSession::stop();
}

void tst_frmProvAddress::newAddressIsTypedPickedAndSaved()
{
    ScriptedDialogs dialogs;
    ScriptedDialogs::Install installed(dialogs);
    dialogs.answerModal([](QDialog &d) {
        auto *save = child<QPushButton>(d, "cmdSave");
        // No address yet: empty boxes, and nothing to save until something is typed.
        [&] {
            QCOMPARE(boxes(d), QStringList(3, QString()));
            QCOMPARE(child<QLabel>(d, "lblDescription2")->text(), QString());
            QVERIFY(!save->isEnabled());
        }();
        // The apostrophe comes back as a backtick in the box and the table: "Purok 3's" becomes
        // "Purok 3`s".
        QTest::keyClicks(box(d, 0), QStringLiteral("Purok 3's"));
        QTest::keyClicks(box(d, 1), QStringLiteral("Lahug"));
        // Consumes the answerPick of "6000" queued below, which fills box 2 and the description
        // label.
        QTest::keyClick(box(d, 2), Qt::Key_F3); // the ZIP-code pick list
        [&] {
            QCOMPARE(boxes(d), (QStringList{"Purok 3`s", "Lahug", "6000"}));
            QCOMPARE(child<QLabel>(d, "lblDescription2")->text(), QStringLiteral("Cebu City, Cebu"));
            QVERIFY(save->isEnabled());
        }();
        ClerkInput::clickButton(save);
        // Whatever the handler returns stands as the dialog's result.
        return int(QDialog::Accepted);
    });
    // Answers are consumed in order: the pick, Yes to the save question, then Ok to the success
    // message.
    dialogs.answerPick(QStringLiteral("6000"));
    dialogs.answerMessage(Ui::Msg::AnswerYes);
    dialogs.answerMessage(Ui::Msg::AnswerOk);
    show(QStringLiteral("00017"), dialogs);

    QCOMPARE(stored(QStringLiteral("00017")), (QList<QStringList>{{"Purok 3`s", "Lahug", "6000"}}));
    // Skips the first two records, the modal dialog and the pick, leaving only the two messages.
    const QList<ScriptedDialogs::Record> messages = dialogs.records().mid(2);
    QCOMPARE(messages,
        (QList<ScriptedDialogs::Record>{
            {ScriptedDialogs::Kind::Message, "Are you sure you want to save?", 4, kMessageTitle},
            {ScriptedDialogs::Kind::Message, "Provincial address has been successfully saved.", 64, kMessageTitle}}));
}

void tst_frmProvAddress::loadedAddressAnsweringNoAndClosing()
{
    // Stores the address through the stored procedure so that the dialog opens already loaded.
    TestSession::db().execute(Db::Call(QStringLiteral("sp_SaveEmployeeProvAddress"),
        {Db::Value::text("00018"), Db::Value::text("Purok 1"), Db::Value::text("Guadalupe"), Db::Value::text("6000")}));
    ScriptedDialogs dialogs;
    ScriptedDialogs::Install installed(dialogs);
    dialogs.answerModal([&dialogs](QDialog &d) {
        auto *save = child<QPushButton>(d, "cmdSave");
        [&] {
            QCOMPARE(boxes(d), (QStringList{"Purok 1", "Guadalupe", "6000"}));
            QCOMPARE(child<QLabel>(d, "lblDescription2")->text(), QStringLiteral("Cebu City, Cebu"));
            QVERIFY(!save->isEnabled());
            // F3 outside the ZIP-code box opens nothing.
            QTest::keyClick(box(d, 0), Qt::Key_F3);
            // A single record, the modal itself, shows that F3 in box 0 opened no pick list.
            QCOMPARE(dialogs.records().size(), 1);
        }();
        QTest::keyClicks(box(d, 1), QStringLiteral("x"));
        ClerkInput::clickButton(save); // answered No: nothing saved, the dialog stays
        [&] {
            QVERIFY(save->isEnabled());
            // The second record is the save question, which the queued No answers.
            QCOMPARE(dialogs.records().size(), 2);
        }();
        ClerkInput::clickButton(child<QPushButton>(d, "cmdClear"));
        [&] { QCOMPARE(boxes(d), QStringList(3, QString())); }();
        // No message is queued for this step, and show() requires every answer used, so any prompt
        // on exit would fail the test.
        ClerkInput::clickButton(child<QPushButton>(d, "cmdExit")); // leaves without asking
        return int(QDialog::Rejected);
    });
    dialogs.answerMessage(Ui::Msg::AnswerNo);
    show(QStringLiteral("00018"), dialogs);

    // Answering No left the loaded row unchanged.
    QCOMPARE(stored(QStringLiteral("00018")), (QList<QStringList>{{"Purok 1", "Guadalupe", "6000"}}));
}

void tst_frmProvAddress::unknownZIPCode()
{
    // Code 9999 has no row in tbcZIPCode, so the label falls back to UNKNOWN.
    TestSession::db().exec(QStringLiteral("UPDATE tbcEmployeeProvAddress SET ZIPCode = ? WHERE EmpNum = ?"),
        {QStringLiteral("9999"), QStringLiteral("00018")});
    ScriptedDialogs dialogs;
    ScriptedDialogs::Install installed(dialogs);
    dialogs.answerModal([](QDialog &d) {
        [&] { QCOMPARE(child<QLabel>(d, "lblDescription2")->text(), QStringLiteral("UNKNOWN")); }();
        return int(QDialog::Rejected);
    });
    show(QStringLiteral("00018"), dialogs);
}

QTEST_MAIN(tst_frmProvAddress)
#include "tst_frmProvAddress.moc"
