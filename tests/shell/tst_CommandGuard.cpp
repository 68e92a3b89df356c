/*
 * Checks how a database refusal becomes the clerk's message. userMessage feeds Db::userMessage
 * error texts; the rows show that a leading procedure name and its ": " are dropped and the
 * reason's first letter is capitalised, while a text without that prefix is left as it is.
 * refusalReadsAsASentence runs a save through Shell::RunCommand against a test database, with the
 * message box scripted to OK. It checks that exactly one message joins the command's caption to
 * the database's reason.
 */
#include "TestDatabase.h"

#include "platform/db/Error.h"
#include "platform/db/UserMessage.h"
#include "platform/ui/ScriptedDialogs.h"
#include "server/Registry.h"
#include "shell/CommandGuard.h"

#include <QTest>

// A command that the database refuses tells the clerk why in a sentence of its own,
// without the procedure's name that the logs carry.
class tst_CommandGuard : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void userMessage_data();
    void userMessage();
    void refusalReadsAsASentence();
};

void tst_CommandGuard::userMessage_data()
{
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("shown");

    QTest::newRow("procedure named") << "sp_RestoreCurrentTaxData: There is no tax table of 01/01/2026 to restore."
                                     << "There is no tax table of 01/01/2026 to restore.";
    QTest::newRow("lower-case reason") << "sp_SaveEmployeeStore: the charge number is empty."
                                       << "The charge number is empty.";
    QTest::newRow("group procedure") << "MIRRANE_Message_GetMemo: argument 1 is empty."
                                     << "Argument 1 is empty.";
    // A procedure name quoted inside the text is not a leading prefix, so nothing is stripped.
    QTest::newRow("no procedure") << "The program has no database procedure named 'sp_X'."
                                  << "The program has no database procedure named 'sp_X'.";
}

void tst_CommandGuard::userMessage()
{
    QFETCH(QString, error);
    QFETCH(QString, shown);
    QCOMPARE(Db::userMessage(Db::Error(error)), shown);
}

void tst_CommandGuard::refusalReadsAsASentence()
{
    Server::install();
    TestDatabase db;
    Ui::ScriptedDialogs dialogs;
    Ui::ScriptedDialogs::Install installed(dialogs);
    // One OK is queued for the single failure message the command is expected to show.
    dialogs.answerMessage(Ui::Msg::AnswerOk);

    // The caption becomes the subject of the failure sentence ("... could not be completed.").
    const bool done = Shell::RunCommand(QStringLiteral("Saving the store charge"), [&db] {
        // Employee 00099 is never added in this test, so the procedure refuses the call, and the
        // expected message says so.
        db.connection().execute(Db::Call(QStringLiteral("sp_SaveEmployeeAllotedLeave"),
            {Db::Value::text("00099"), Db::Value::number(15), Db::Value::number(15), Db::Value::integer(2026)}));
    });
    // RunCommand returns false when its body fails, after it has shown the message.
    QVERIFY(!done);
    QCOMPARE(dialogs.records().size(), 1);
    QCOMPARE(dialogs.records().constFirst().prompt,
        QStringLiteral("Saving the store charge could not be completed.\n\n"
                       "There is no employee with this number; save the employee first."));
}

QTEST_MAIN(tst_CommandGuard)
#include "tst_CommandGuard.moc"
