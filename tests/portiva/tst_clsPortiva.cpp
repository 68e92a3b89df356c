/*
 * Drives the clsPortiva log-in end to end with scripted dialogs. Each test queues answers on a
 * Script, then calls ShowMain, which meets the log-in window, the first-account window and message
 * boxes in turn. The test then compares the recorded trail of dialogs and messages, and the
 * account fields of the object, with what it expects. Most tests use a throwaway embedded SQLite
 * database that init names per test and cleanup deletes. The PostgreSQL tests skip unless the
 * environment names a test server, and some also need a clerk log-in. Hashing limits are switched
 * per test in init, so only the upgrade tests pay for the program's full limits.
 */
#include "OldHashes.h"
#include "PasswordHashTesting.h"
#include "TestDatabase.h"

#include "platform/db/Error.h"
#include "platform/ui/ScriptedDialogs.h"
#include "portiva/PasswordHash.h"
#include "portiva/clsPortiva.h"
#include "server/Migrations.h"
#include "server/Registry.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>

using Db::Call;
using Db::Value;
using Portiva::clsPortiva;
using Portiva::PasswordHash;
using Portiva::PasswordHashTesting;
using Ui::ScriptedDialogs;

namespace {

// The password of every account made by addAccount; m_hash is a hash of it.
const QString kPassword = QStringLiteral("Correct horse 7!");
// The rows expect this one text for an unknown user, a wrong password, an empty password and an
// account without a hash alike.
const QString kWrongPassword = QStringLiteral("The user name or password is not correct.");

// What a dialog showed when it came up.
struct Shown {
    QHash<QString, QString> fields; // objectName -> text of each line edit
    // Object names of the line edits that were read-only.
    QStringList readOnly;
    QStringList masked; // fields in password echo mode
    QString focus; // the field that has the focus
    bool visible = false; // already on screen when the script reached it
};

// Scripts the log-in: each answer fills fields of the next dialog by object name and
// accepts it, or cancels it. Records what every dialog showed.
class Script {
public:
    // m_install is built from m_dialogs, which is declared before it and so is already
    // constructed; in reverse order, m_install is destroyed before m_dialogs.
    Script()
        : m_install(m_dialogs)
    {
    }

    // `reading`: the user looks at the dialog a moment before typing, so that it paints
    // and the program idles.
    void fill(const QHash<QString, QString> &values, bool reading = false)
    {
        // Each call queues one answer for a coming modal dialog; the tests queue them in the order
        // in which the dialogs are expected.
        m_dialogs.answerModal([this, values, reading](QDialog &dialog) {
            // Recorded before anything is typed, so Shown holds what the program itself put in the
            // dialog.
            see(dialog);
            if (reading) {
                // A dialog that never reached the screen is noted as a problem rather than failing
                // at once, so leftovers() reports it alongside the others.
                if (!QTest::qWaitForWindowExposed(&dialog))
                    problems << QStringLiteral("%1 was not shown").arg(dialog.metaObject()->className());
                // Idles 50 ms with events processed, giving the program time to run work it
                // started while the dialog waits.
                QTest::qWait(50);
            }
            // Counted only after the wait, so work that runs while the dialog is open sees the
            // count of earlier dialogs only, 0 for the first.
            ++answered;
            for (auto it = values.begin(); it != values.end(); ++it) {
                auto *edit = dialog.findChild<QLineEdit *>(it.key());
                // A missing field rejects the dialog as if it were cancelled and records the
                // problem, so a script written for the wrong window ends without logging in.
                if (!edit) {
                    problems << QStringLiteral("%1 has no field %2").arg(dialog.metaObject()->className(), it.key());
                    return int(QDialog::Rejected);
                }
                edit->setText(it.value());
            }
            dialog.accept();
            return int(QDialog::Accepted);
        });
    }

    // The tests pass an empty server, or "(local)", to log in to the embedded database named by
    // setLoginDatabase.
    void logIn(const QString &server, const QString &user, const QString &password, bool reading = false)
    {
        fill({{"txtServer", server}, {"txtUser", user}, {"txtPassword", password}}, reading);
    }

    void firstAccount(const QString &userName, const QString &code, const QString &name, const QString &password,
        const QString &confirm)
    {
        fill({{"txtUserName", userName}, {"txtEmployeeCode", code}, {"txtEmployeeName", name},
            {"txtPassword", password}, {"txtConfirm", confirm}});
    }

    // Records the dialog and rejects it without typing anything.
    void cancel()
    {
        m_dialogs.answerModal([this](QDialog &dialog) {
            see(dialog);
            return int(QDialog::Rejected);
        });
    }

    // Queues an OK for the next message box.
    void ok() { m_dialogs.answerMessage(Ui::Msg::AnswerOk); }

    // Every interaction in order: "modal <class>" or "message [<title>] <text>".
    QStringList trail() const
    {
        QStringList out;
        // One line per interaction, modal dialogs by class name and messages with their title, in
        // the form the expected lists below use.
        for (const auto &r : m_dialogs.records()) {
            if (r.kind == ScriptedDialogs::Kind::Modal)
                out << QStringLiteral("modal ") + r.prompt;
            else
                out << QStringLiteral("message [%1] %2").arg(r.title, r.prompt);
        }
        return out;
    }

    // Everything the user was shown, for checks that a password never appears.
    QString everythingShown() const
    {
        // The trail already holds every message text; the values of all recorded line edits are
        // added.
        QStringList texts = trail();
        for (const Shown &s : shown)
            texts << QStringList(s.fields.values());
        return texts.join(QLatin1Char('\n'));
    }

    // Unused answers, dialogs nobody scripted and fields that were missing.
    QStringList leftovers() const
    {
        // Empty only when every queued answer was used, no dialog came unscripted and every field
        // was found; most tests assert this before anything else.
        QStringList out = problems + m_dialogs.unexpected();
        if (m_dialogs.pendingAnswers() > 0)
            out << QStringLiteral("%1 scripted answers not used").arg(m_dialogs.pendingAnswers());
        return out;
    }

    // One entry per dialog the script answered or cancelled, in order; index 0 is the first log-in
    // window.
    QList<Shown> shown;
    // Missing fields and dialogs that were not exposed when reading was asked for.
    QStringList problems;
    // Read by the work hook in firstAttemptWorkRunsWhileTheUserTypes to tell when it ran.
    int answered = 0; // dialogs filled in so far

private:
    void see(QDialog &dialog)
    {
        Shown s;
        s.visible = dialog.isVisible();
        s.focus = dialog.focusWidget() ? dialog.focusWidget()->objectName() : QString();
        for (QLineEdit *edit : dialog.findChildren<QLineEdit *>()) {
            // Unnamed line edits are skipped, so fields holds only names that a script can fill.
            if (edit->objectName().isEmpty())
                continue;
            s.fields.insert(edit->objectName(), edit->text());
            if (edit->isReadOnly())
                s.readOnly << edit->objectName();
            if (edit->echoMode() == QLineEdit::Password)
                s.masked << edit->objectName();
        }
        // Sorted, so that tests can compare with a fixed list whatever the order of the children.
        s.masked.sort();
        shown << s;
    }

    // Queued answers and the record of every interaction.
    ScriptedDialogs m_dialogs;
    ScriptedDialogs::Install m_install;
};

// Trail entries of the two windows, in the form that trail() writes.
const QString kLogin = QStringLiteral("modal Portiva::LoginDialog");
const QString kFirstAccount = QStringLiteral("modal Portiva::FirstAccountDialog");

// Builds a message line as trail() writes it, with the title that every message in these tests
// carries.
QString message(const QString &text)
{
    return QStringLiteral("message [Mirrane] ") + text;
}

// What attempt() returns for a refused try: the complaint, the log-in window shown again and
// cancelled, and the result line.
const QString kRefused = message(kWrongPassword) + QLatin1Char('\n') + kLogin + QStringLiteral("\nnot logged in");

} // namespace

// QTest class. Every private slot is a test, and each _data slot fills the rows of its partner.
// initTestCase runs once, while init and cleanup wrap every test function.
class tst_clsPortiva : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void cancelLeavesNobodyLoggedIn();
    void firstStartCreatesTheAccountAndLogsIn();
    void firstAccountIsAskedAgainUntilValid_data();
    void firstAccountIsAskedAgainUntilValid();
    void cancellingTheFirstAccountCancelsTheLogIn();
    void accountLogsInWithItsPassword();
    void firstAttemptStartsItsWorkOnce();
    void firstAttemptWorkRunsWhileTheUserTypes_data();
    void firstAttemptWorkRunsWhileTheUserTypes();
    void refusedAttemptIsExplainedAndAskedAgain_data();
    void refusedAttemptIsExplainedAndAskedAgain();
    void olderHashIsReplacedAfterTheRightPassword_data();
    void olderHashIsReplacedAfterTheRightPassword();
    void failedUpgradeStillLogsIn();
    void departmentIsTheStoredOne_data();
    void departmentIsTheStoredOne();
    void failureToConnectIsShownAndAskedAgain_data();
    void failureToConnectIsShownAndAskedAgain();

    void serverLogInNeedsAnAccount_data();
    void serverLogInNeedsAnAccount();
    void serverFirstAccountHasNoPassword();
    void dataOnlyClerkLogsIn();
    void clerkCannotUpgradeTheSchema();
    void accountsToolKeepsTheAccounts();
    void accountsToolSetsAServerPassword();
    void logInMadeAsTheToolAdvisesWorks();
    void logInOutsideTheClerksRoleIsToldSo_data();
    void logInOutsideTheClerksRoleIsToldSo();

private:
    // Adds an account to the embedded test database, with the hash of kPassword.
    void addAccount(const QString &user, const QString &department, const QString &rights = QStringLiteral("AMV"),
        const QString &hash = QString());
    // Reads the PasswordHash column of the user's row directly from the embedded database.
    QString storedHash(const QString &user);
    // One log-in attempt: what it showed and whether it logged in.
    QString attempt(const QString &user, const QString &password);
    // Counts the accounts in the embedded database; the first-account tests use it to show that
    // only one try stored a row.
    qint64 embeddedUserCount();
    QStringList embeddedFiles() const;

    // Name of this test's embedded database, new for each test function.
    QString m_database;
    // Hashes of kPassword, each made once: at the program's limits for the tests of the
    // upgrade of older hashes, at the least limits for the others.
    QString m_programHash;
    // A hash of kPassword made at the least limits.
    QString m_leastHash;
    // Chosen in init to match the limits in force, so that accounts made by addAccount carry a
    // hash of the current limits.
    QString m_hash; // the one of the limits in force
};

void tst_clsPortiva::initTestCase()
{
    TestDatabase::useFreshDataFolder();
    Server::install();
    // Made before the limits are lowered, so this hash carries the program's own limits.
    m_programHash = PasswordHash::create(kPassword);
    // The least limits keep the many log-in tests fast; m_leastHash is made under them.
    PasswordHashTesting::useLeastLimits();
    m_leastHash = PasswordHash::create(kPassword);
}

void tst_clsPortiva::init()
{
    // Only the upgrade of older hashes depends on the limits of the current ones.
    const QByteArray test = QTest::currentTestFunction();
    // These two tests check that a hash below the program's limits is replaced after log-in; under
    // the least limits, the lower-limits argon2id row would not count as older.
    const bool upgrade = test == "olderHashIsReplacedAfterTheRightPassword" || test == "failedUpgradeStillLogsIn";
    if (upgrade)
        PasswordHashTesting::useProgramLimits();
    else
        PasswordHashTesting::useLeastLimits();
    // A stored hash from the other limits could count as older than the limits in force, and the
    // "current" upgrade row expects it to be kept.
    m_hash = upgrade ? m_programHash : m_leastHash;
    // A random 64-bit number in base 36 gives each test function its own database name.
    m_database = QStringLiteral("portiva_test_%1").arg(QRandomGenerator::global()->generate64(), 0, 36);
    // Removes any files already under that name, so the test starts from an empty database.
    for (const QString &file : embeddedFiles())
        QFile::remove(file);
}

void tst_clsPortiva::cleanup()
{
    for (const QString &file : embeddedFiles())
        QFile::remove(file);
}

QStringList tst_clsPortiva::embeddedFiles() const
{
    // SQLite in WAL mode keeps a -wal and a -shm file beside the main file; all three go, so that
    // no earlier content comes back.
    const QString file = Db::Connection::embeddedFile(m_database);
    return {file, file + QStringLiteral("-wal"), file + QStringLiteral("-shm")};
}

void tst_clsPortiva::addAccount(
    const QString &user, const QString &department, const QString &rights, const QString &hash)
{
    // Only the database is set, which the tests use to reach the embedded database.
    Db::Endpoint endpoint;
    endpoint.database = m_database;
    auto connection = Db::Connection::connect(endpoint);
    // The employee code and name are derived from the user, so "maria" gives "E-maria" and "Name
    // of maria", as the log-in checks expect; an empty hash argument stores m_hash.
    connection->execute(Call(QStringLiteral("sp_Portiva_SaveUser"),
        {Value::text(user), Value::text(QStringLiteral("E-") + user), Value::text(QStringLiteral("Name of ") + user),
            Value::text(department), Value::text(rights), Value::text(hash.isEmpty() ? m_hash : hash)}));
}

QString tst_clsPortiva::storedHash(const QString &user)
{
    Db::Endpoint endpoint;
    endpoint.database = m_database;
    auto connection = Db::Connection::connect(endpoint);
    return connection->open(Call(QStringLiteral("sp_Portiva_GetUser"), {Value::text(user)}))
        .text(QStringLiteral("PasswordHash"));
}

QString tst_clsPortiva::attempt(const QString &user, const QString &password)
{
    // Scripted as: type the credentials, OK any message, cancel the next window. A successful try
    // uses only the first answer and leaves the other two queued; this Script never checks
    // leftovers, so they do no harm.
    Script script;
    script.logIn(QString(), user, password);
    script.ok();
    script.cancel();
    clsPortiva login;
    login.setLoginDatabase(m_database);
    login.ShowMain();
    // What followed the log-in window.
    QStringList seen = script.trail().mid(1);
    // The last line tells whether the try logged in, and as which user.
    seen << (login.Connected() ? QStringLiteral("logged in as ") + login.UserID() : QStringLiteral("not logged in"));
    return seen.join(QLatin1Char('\n'));
}

qint64 tst_clsPortiva::embeddedUserCount()
{
    Db::Endpoint endpoint;
    endpoint.database = m_database;
    auto connection = Db::Connection::connect(endpoint);
    return connection->open(Call(QStringLiteral("sp_Portiva_CountUsers"))).integer(QStringLiteral("UserCount"));
}

void tst_clsPortiva::cancelLeavesNobodyLoggedIn()
{
    Script script;
    script.cancel();

    clsPortiva login;
    login.setLoginDatabase(m_database);
    // Set beforehand, the department is expected to be cleared by the cancelled log-in.
    login.setPasswordDeptCode(QStringLiteral("HR"));
    login.ShowMain();

    QVERIFY2(script.leftovers().isEmpty(), qPrintable(script.leftovers().join('\n')));
    QCOMPARE(script.trail(), QStringList{kLogin});
    // Only the password box of the log-in window is masked.
    QCOMPARE(script.shown.at(0).masked, QStringList{"txtPassword"});
    QVERIFY(!login.Connected());
    QCOMPARE(login.PasswordDeptCode(), QString());
    QCOMPARE(login.EmployeeCode(), QString());
    QCOMPARE(login.UserRights(), QString());
    // With nobody logged in, asking for the connection throws Db::Error.
    QVERIFY_THROWS_EXCEPTION(Db::Error, login.sqlconnection());
}

void tst_clsPortiva::firstStartCreatesTheAccountAndLogsIn()
{
    Script script;
    // The embedded database has no accounts yet, so after the log-in window the program is
    // expected to ask for the first account.
    script.logIn(QString(), QStringLiteral("maria"), kPassword);
    script.firstAccount(
        QStringLiteral("maria"), QStringLiteral("00017"), QStringLiteral("Maria Reyes"), kPassword, kPassword);

    clsPortiva login;
    login.setLoginDatabase(m_database);
    // Set to "00" beforehand, yet the first account ends with department "HR" and rights "AS",
    // neither of which the script types.
    login.setPasswordDeptCode(QStringLiteral("00"));
    login.ShowMain();

    QVERIFY2(script.leftovers().isEmpty(), qPrintable(script.leftovers().join('\n')));
    QCOMPARE(script.trail(), (QStringList{kLogin, kFirstAccount}));
    // The first-account window starts from the typed user name and masks both passwords.
    QCOMPARE(script.shown.at(1).fields.value("txtUserName"), QStringLiteral("maria"));
    // Sorted in see(), hence txtConfirm before txtPassword.
    QCOMPARE(script.shown.at(1).masked, (QStringList{"txtConfirm", "txtPassword"}));
    QVERIFY(script.shown.at(1).readOnly.isEmpty());

    QVERIFY(login.Connected());
    QCOMPARE(login.PasswordDeptCode(), QStringLiteral("HR"));
    QCOMPARE(login.UserRights(), QStringLiteral("AS"));
    QCOMPARE(login.EmployeeCode(), QStringLiteral("00017"));
    QCOMPARE(login.EmployeeName(), QStringLiteral("Maria Reyes"));
    QCOMPARE(login.UserID(), QStringLiteral("maria"));
    // Embedded log-ins keep no server password.
    QCOMPARE(login.ServerPassword(), QString());
    QCOMPARE(login.sqlconnection().defaultDatabase(), m_database);

    // Only a salted hash of the password is stored.
    const auto row = login.sqlconnection().open(Call(QStringLiteral("sp_Portiva_GetUser"), {Value::text("maria")}));
    QVERIFY(!row.eof());
    const QString stored = row.text(QStringLiteral("PasswordHash"));
    QVERIFY(stored.startsWith(QStringLiteral("$argon2id$")));
    QVERIFY(!PasswordHash::needsRehash(stored));
    QVERIFY(!stored.contains(kPassword));
    QVERIFY(PasswordHash::verify(kPassword, stored));
    // A trailing space makes another password; the stored hash must not ignore it.
    QVERIFY(!PasswordHash::verify(kPassword + QLatin1Char(' '), stored));
}

void tst_clsPortiva::firstAccountIsAskedAgainUntilValid_data()
{
    QTest::addColumn<QString>("userName");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<QString>("complaint");
    QTest::addColumn<QString>("focus"); // where the typing goes on

    // The complaint for both a differing and an empty confirmation.
    const QString mismatch
        = QStringLiteral("The two passwords are not the same. Type the password in both boxes again.");
    // The focus column is where the form puts the cursor after the complaint: the password box for
    // password faults, and otherwise the first required field that is empty.
    QTest::newRow("passwords differ") << "maria"
                                      << "00017" << kPassword << QString(kPassword + "x") << mismatch << "txtPassword";
    QTest::newRow("confirmation empty") << "maria"
                                        << "00017" << kPassword << "" << mismatch << "txtPassword";
    QTest::newRow("no password") << "maria"
                                 << "00017"
                                 << ""
                                 << ""
                                 << "Enter a password for the account."
                                 << "txtPassword";
    // A user name made only of spaces counts as missing.
    QTest::newRow("no user name") << "  "
                                  << "00017" << kPassword << kPassword
                                  << "Enter the user name, the employee code and the name of the account."
                                  << "txtUserName";
    QTest::newRow("no employee code") << "maria"
                                      << "" << kPassword << kPassword
                                      << "Enter the user name, the employee code and the name of the account."
                                      << "txtEmployeeCode";
}

void tst_clsPortiva::firstAccountIsAskedAgainUntilValid()
{
    QFETCH(QString, userName);
    QFETCH(QString, code);
    QFETCH(QString, password);
    QFETCH(QString, confirm);
    QFETCH(QString, complaint);
    QFETCH(QString, focus);

    Script script;
    script.logIn(QString(), QStringLiteral("maria"), kPassword);
    // The first try, with the faulty field of the row.
    script.firstAccount(userName, code, QStringLiteral("Maria Reyes"), password, confirm);
    // Closes the complaint; the same form is expected again.
    script.ok();
    // Asked again: the other fields are kept, the passwords are typed anew.
    script.fill({{"txtUserName", "maria"}, {"txtEmployeeCode", "00017"}, {"txtPassword", kPassword},
        {"txtConfirm", kPassword}});

    clsPortiva login;
    login.setLoginDatabase(m_database);
    login.ShowMain();

    QVERIFY2(script.leftovers().isEmpty(), qPrintable(script.leftovers().join('\n')));
    QCOMPARE(script.trail(), (QStringList{kLogin, kFirstAccount, message(complaint), kFirstAccount}));
    // shown[0] is the log-in window, shown[1] the first form and shown[2] the form shown again.
    const Shown &again = script.shown.at(2);
    QCOMPARE(again.fields.value("txtEmployeeName"), QStringLiteral("Maria Reyes"));
    QCOMPARE(again.fields.value("txtPassword"), QString());
    QCOMPARE(again.fields.value("txtConfirm"), QString());
    // The form stayed on screen through the complaint, with the focus where to type.
    QVERIFY(again.visible);
    QCOMPARE(again.focus, focus);

    QVERIFY(login.Connected());
    QCOMPARE(login.UserID(), QStringLiteral("maria"));
    // The refused try stored nothing; only the second one made an account.
    QCOMPARE(embeddedUserCount(), 1);
}

void tst_clsPortiva::cancellingTheFirstAccountCancelsTheLogIn()
{
    Script script;
    // "(local)" leads to the embedded database, just as an empty server does.
    script.logIn(QStringLiteral("(local)"), QStringLiteral("maria"), kPassword);
    script.cancel();

    clsPortiva login;
    login.setLoginDatabase(m_database);
    login.setPasswordDeptCode(QStringLiteral("HR"));
    login.ShowMain();

    QVERIFY2(script.leftovers().isEmpty(), qPrintable(script.leftovers().join('\n')));
    QCOMPARE(script.trail(), (QStringList{kLogin, kFirstAccount}));
    QVERIFY(!login.Connected());
    QCOMPARE(login.PasswordDeptCode(), QString());
    // Cancelling the form adds no account.
    QCOMPARE(embeddedUserCount(), 0);
}

void tst_clsPortiva::accountLogsInWithItsPassword()
{
    addAccount(QStringLiteral("maria"), QStringLiteral("HR"));

    Script script;
    // User names are the same name whatever the case.
    script.logIn(QStringLiteral(" (local) "), QStringLiteral("Maria"), kPassword);

    clsPortiva login;
    login.setLoginDatabase(m_database);
    login.ShowMain();

    QVERIFY2(script.leftovers().isEmpty(), qPrintable(script.leftovers().join('\n')));
    // No first-account form, because an account exists.
    QCOMPARE(script.trail(), QStringList{kLogin});
    QVERIFY(login.Connected());
    QCOMPARE(login.UserID(), QStringLiteral("maria"));
    QCOMPARE(login.EmployeeCode(), QStringLiteral("E-maria"));
    QCOMPARE(login.EmployeeName(), QStringLiteral("Name of maria"));
    QCOMPARE(login.UserRights(), QStringLiteral("AMV"));
    // The spaces around the typed server name are trimmed.
    QCOMPARE(login.ServerName(), QStringLiteral("(local)"));
    QCOMPARE(login.ServerPassword(), QString());
    QCOMPARE(login.sqlconnection().engine(), Db::Engine::Sqlite);

    // A second log-in on the same object starts from nobody.
    script.cancel();
    // A second ShowMain on the same object uses the cancel queued just before it.
    login.ShowMain();
    QVERIFY(!login.Connected());
    QCOMPARE(login.UserID(), QString());
}

void tst_clsPortiva::firstAttemptStartsItsWorkOnce()
{
    addAccount(QStringLiteral("maria"), QStringLiteral("HR"));
    clsPortiva login;
    login.setLoginDatabase(m_database);
    Script script;
    int started = 0;
    QStringList trailAtStart;
    bool connectedAtStart = true;
    // The hook records how often it ran, the trail and whether a log-in was made at the moment it
    // runs.
    login.setOnFirstAttempt([&] {
        ++started;
        trailAtStart = script.trail();
        connectedAtStart = login.Connected();
    });

    // Cancelled: nothing was entered, nothing starts.
    script.cancel();
    // Nothing was entered, so the hook is expected not to run.
    login.ShowMain();
    QCOMPARE(started, 0);

    // A refused attempt and the right one: the work starts once, before the first check.
    script.logIn(QString(), QStringLiteral("maria"), QStringLiteral("Correct horse 8!"));
    script.ok();
    // The right password on the second window.
    script.logIn(QString(), QStringLiteral("maria"), kPassword);
    login.ShowMain();
    QVERIFY2(script.leftovers().isEmpty(), qPrintable(script.leftovers().join('\n')));
    QCOMPARE(started, 1);
    // The first entry is the cancelled window of the earlier ShowMain and the second is the window
    // of the refused try; no message has appeared yet, so the hook ran before that try was
    // checked.
    QCOMPARE(trailAtStart, (QStringList{kLogin, kLogin}));
    // The hook ran before any log-in was made.
    QVERIFY(!connectedAtStart);
    QVERIFY(login.Connected());
}

void tst_clsPortiva::firstAttemptWorkRunsWhileTheUserTypes_data()
{
    QTest::addColumn<bool>("failsAtFirst");
    // Each entry is the count of dialogs answered when the hook ran: {0} is one run while the
    // window was open, and {0, 1} adds a second run after the answer.
    QTest::addColumn<QList<int>>("answeredAtEachStart");
    // Run while the dialog waits for the user, and never again.
    QTest::newRow("runs") << false << QList<int>{0};
    // A failure then is not lost: the attempt runs the work again.
    QTest::newRow("fails at first") << true << QList<int>{0, 1};
}

void tst_clsPortiva::firstAttemptWorkRunsWhileTheUserTypes()
{
    QFETCH(bool, failsAtFirst);
    QFETCH(QList<int>, answeredAtEachStart);
    addAccount(QStringLiteral("maria"), QStringLiteral("HR"));
    clsPortiva login;
    login.setLoginDatabase(m_database);
    Script script;
    QList<int> answered;
    bool connectedAtStart = false;
    login.setOnFirstAttempt([&] {
        // Counts taken from the script show whether the hook ran during the dialog or after it.
        answered << script.answered;
        connectedAtStart = connectedAtStart || login.Connected();
        // Throws on the first run only; the rows expect the log-in still to succeed, with the hook
        // run again after the window closed.
        if (failsAtFirst && answered.size() == 1)
            throw Db::Error(QStringLiteral("The first try fails."));
    });

    // reading=true lets the dialog paint and the program idle 50 ms before typing, the moment the
    // hook is expected to run.
    script.logIn(QString(), QStringLiteral("maria"), kPassword, true);
    login.ShowMain();
    QVERIFY2(script.leftovers().isEmpty(), qPrintable(script.leftovers().join('\n')));
    QCOMPARE(answered, answeredAtEachStart);
    // connectedAtStart is ORed over every run, so any run made after connecting would set it.
    QVERIFY(!connectedAtStart);
    QVERIFY(login.Connected());
}

void tst_clsPortiva::refusedAttemptIsExplainedAndAskedAgain_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("complaint");

    QTest::newRow("wrong password") << "maria"
                                    << "Correct horse 8!" << kWrongPassword;
    QTest::newRow("no password") << "maria"
                                 << "" << kWrongPassword;
    QTest::newRow("unknown user") << "mario" << kPassword << kWrongPassword;
    // An account stored with a null hash refuses every password, the empty one included, with the
    // same message.
    QTest::newRow("account without a hash") << "nohash"
                                            << "" << kWrongPassword;
    // An empty user name gets its own complaint, not the wrong-password text.
    QTest::newRow("no user name") << "" << kPassword << "Enter your user name.";
}

void tst_clsPortiva::refusedAttemptIsExplainedAndAskedAgain()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, complaint);
    addAccount(QStringLiteral("maria"), QStringLiteral("HR"));
    {
        Db::Endpoint endpoint;
        endpoint.database = m_database;
        auto connection = Db::Connection::connect(endpoint);
        // Stores the account with a null hash directly; addAccount cannot, because it replaces an
        // empty hash with m_hash.
        connection->execute(Call(QStringLiteral("sp_Portiva_SaveUser"),
            {Value::text("nohash"), Value::text("E2"), Value::text("No Hash"), Value::text("HR"), Value::text("AS"),
                Value::null()}));
    }

    Script script;
    script.logIn(QString(), user, password);
    script.ok();
    // After OK closes the complaint, the log-in window comes back and is cancelled.
    script.cancel();

    clsPortiva login;
    login.setLoginDatabase(m_database);
    login.setPasswordDeptCode(QStringLiteral("HR"));
    login.ShowMain();

    QVERIFY2(script.leftovers().isEmpty(), qPrintable(script.leftovers().join('\n')));
    QCOMPARE(script.trail(), (QStringList{kLogin, message(complaint), kLogin}));
    // Shown again with server and user kept and the password cleared.
    QCOMPARE(script.shown.at(1).fields.value("txtUser"), user);
    QCOMPARE(script.shown.at(1).fields.value("txtPassword"), QString());
    QVERIFY(script.shown.at(1).visible); // it stayed where it was while the message showed
    QVERIFY(!login.Connected());
    QCOMPARE(login.PasswordDeptCode(), QString());
    // Neither the right nor the tried password appears in any message or field that was shown.
    QVERIFY(!script.everythingShown().contains(kPassword));
    QVERIFY(!script.everythingShown().contains(QStringLiteral("Correct horse 8!")));
}

void tst_clsPortiva::olderHashIsReplacedAfterTheRightPassword_data()
{
    QTest::addColumn<QString>("hash");
    QTest::addColumn<bool>("replaced");
    // One mebibyte, as in the hashing tests.
    constexpr size_t kMiB = size_t(1) << 20;
    QTest::newRow("pbkdf2 of earlier versions") << OldHashes::pbkdf2(kPassword) << true;
    // One pass at 16 MiB falls below the program's limits; 3 passes at 64 MiB does not, so that
    // hash is kept.
    QTest::newRow("argon2id of lower limits") << OldHashes::sodium(kPassword, 1, 16 * kMiB) << true;
    QTest::newRow("argon2id of higher limits") << OldHashes::sodium(kPassword, 3, 64 * kMiB) << false;
    // An empty hash makes addAccount store m_hash, which init set to the program-limit hash for
    // this test.
    QTest::newRow("current") << QString() << false; // the one made by the test case
}

void tst_clsPortiva::olderHashIsReplacedAfterTheRightPassword()
{
    QFETCH(QString, hash);
    QFETCH(bool, replaced);
    addAccount(QStringLiteral("maria"), QStringLiteral("HR"), QStringLiteral("AMV"), hash);
    // The hash as stored before any log-in, to compare with afterwards.
    const QString before = storedHash(QStringLiteral("maria"));

    // A wrong password changes nothing.
    QCOMPARE(attempt(QStringLiteral("maria"), QStringLiteral("Correct horse 8!")), kRefused);
    QCOMPARE(storedHash(QStringLiteral("maria")), before);

    QCOMPARE(attempt(QStringLiteral("maria"), kPassword), QStringLiteral("logged in as maria"));
    const QString after = storedHash(QStringLiteral("maria"));
    // Replaced or not according to the row; either way the hash that remains needs no rehash and
    // still verifies.
    QCOMPARE(after != before, replaced);
    QVERIFY(!PasswordHash::needsRehash(after));
    QVERIFY(PasswordHash::verify(kPassword, after));
    QVERIFY(!after.contains(kPassword));

    // The replaced hash is the one that counts from now on, and is not replaced again.
    QCOMPARE(attempt(QStringLiteral("maria"), QStringLiteral("Correct horse 8!")), kRefused);
    // A second right log-in leaves the hash as it is.
    QCOMPARE(attempt(QStringLiteral("maria"), kPassword), QStringLiteral("logged in as maria"));
    QCOMPARE(storedHash(QStringLiteral("maria")), after);
}

void tst_clsPortiva::failedUpgradeStillLogsIn()
{
    const QString old = OldHashes::pbkdf2(kPassword);
    addAccount(QStringLiteral("maria"), QStringLiteral("HR"), QStringLiteral("AMV"), old);
    {
        // A database that refuses the new hash.
        Db::Endpoint endpoint;
        endpoint.database = m_database;
        auto connection = Db::Connection::connect(endpoint);
        QSqlQuery query(connection->database());
        // The trigger aborts every update of the hash column, so the rehash after the right
        // password fails.
        QVERIFY(query.exec(QStringLiteral("CREATE TRIGGER keep_hash BEFORE UPDATE OF PasswordHash ON tbcPortivaUser"
                                          " BEGIN SELECT RAISE(ABORT, 'hashes are read-only'); END")));
    }

    // A warning containing "could not be upgraded" is expected; if none arrives, QTest fails the
    // test.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be upgraded")));
    QCOMPARE(attempt(QStringLiteral("maria"), kPassword), QStringLiteral("logged in as maria"));
    // The old hash stays in place.
    QCOMPARE(storedHash(QStringLiteral("maria")), old);
}

void tst_clsPortiva::departmentIsTheStoredOne_data()
{
    QTest::addColumn<QString>("department");
    QTest::newRow("00") << "00";
    // The case is kept: "hr" is not turned into "HR".
    QTest::newRow("lower case") << "hr";
    QTest::newRow("other") << "ACCT";
}

void tst_clsPortiva::departmentIsTheStoredOne()
{
    QFETCH(QString, department);
    addAccount(QStringLiteral("maria"), department);

    // A wrong password first: the account's department only counts once logged in.
    Script script;
    script.logIn(QString(), QStringLiteral("maria"), QStringLiteral("guess"));
    script.ok();
    // The window shown again keeps the user name, so only the password is filled.
    script.fill({{"txtPassword", kPassword}});

    clsPortiva login;
    login.setLoginDatabase(m_database);
    // Set to "HR" before the log-in; the account's stored department replaces it.
    login.setPasswordDeptCode(QStringLiteral("HR"));
    login.ShowMain();

    QVERIFY2(script.leftovers().isEmpty(), qPrintable(script.leftovers().join('\n')));
    QCOMPARE(script.trail(), (QStringList{kLogin, message(kWrongPassword), kLogin}));
    QVERIFY(login.Connected());
    QCOMPARE(login.PasswordDeptCode(), department);
    // Once logged in, setting the department has no effect.
    login.setPasswordDeptCode(QStringLiteral("HR"));
    QCOMPARE(login.PasswordDeptCode(), department);
}

void tst_clsPortiva::failureToConnectIsShownAndAskedAgain_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("database");
    // Written over the embedded database file before the attempt, when not empty.
    QTest::addColumn<QByteArray>("file");
    // What the message says ("%file" stands for the embedded file's path), and what it
    // must not say: the words of the driver and of the server.
    QTest::addColumn<QString>("complaint");
    // Texts the message must not contain.
    QTest::addColumn<QStringList>("notSaid");

    // Port 1 on this computer: nothing listens there.
    QTest::newRow("server unreachable")
        << "127.0.0.1:1"
        << "" << QByteArray()
        << "The database server \"127.0.0.1:1\" cannot be reached. Check that the server's name and port are right, "
           "that it is running and that the network works, then try again."
        << QStringList{"Connection refused", "failed:", "Cannot connect"};
    // A port that is not a number.
    QTest::newRow("bad port") << "127.0.0.1:port"
                              << "" << QByteArray() << "is not a valid server port" << QStringList();
    // A database name with a space and a slash.
    QTest::newRow("bad database name") << ""
                                       << "no such/name" << QByteArray() << "is not a valid database name"
                                       << QStringList();

    // An embedded file that holds no database, and one cut short.
    const QStringList notSaid{"Cannot prepare the database session", "file is not a database", "malformed"};
    const QString damaged = QStringLiteral("The database file \"%file\" is damaged or is not a database of this "
                                           "program, so it cannot be used. Restore the file from a backup, or ask "
                                           "the person who set it up.");
    // 8192 bytes of 'x' replace the embedded file.
    QTest::newRow("garbage file") << ""
                                  << "" << QByteArray(8192, 'x') << damaged << notSaid;
    QByteArray whole;
    {
        // A real database, checkpointed with TRUNCATE so that all its pages are in the main file,
        // which is then read whole.
        TestDatabase made;
        made.connection().exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        QFile file(made.endpoint().sqliteFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        whole = file.readAll();
    }
    // A file larger than 16384 bytes, so a third of it still holds a partial database rather than
    // almost nothing.
    QVERIFY(whole.size() > 16384);
    QTest::newRow("truncated file") << ""
                                    << "" << whole.left(whole.size() / 3) << damaged << notSaid;

    // A wrong password on a server: the server refuses the log-in.
    const auto pg = QUrl(qEnvironmentVariable("MIRRANE_PG_TEST"));
    // This row is added only when the variable holds a URL with a host; the port defaults to 5432,
    // PostgreSQL's.
    if (pg.isValid() && !pg.host().isEmpty()) {
        const QString server = pg.host() + QLatin1Char(':') + QString::number(pg.port(5432));
        QTest::newRow("wrong password on a server")
            << server << "" << QByteArray()
            << QStringLiteral("The database server \"%1\" refused the log-in of \"maria\": the user name or the "
                              "password is not correct. Type them again; if they are right, ask the person who "
                              "manages the database.")
                   .arg(server)
            << QStringList{"FATAL", "password authentication failed", "failed:"};
    }
}

void tst_clsPortiva::failureToConnectIsShownAndAskedAgain()
{
    QFETCH(QString, server);
    QFETCH(QString, database);
    QFETCH(QByteArray, file);
    QFETCH(QString, complaint);
    QFETCH(QStringList, notSaid);

    // When the row gives bytes, they replace the embedded file before the try, and %file in the
    // expected text becomes that file's native path.
    if (!file.isEmpty()) {
        QFile damaged(embeddedFiles().constFirst());
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        QCOMPARE(damaged.write(file), qint64(file.size()));
        complaint.replace(QLatin1String("%file"), QDir::toNativeSeparators(embeddedFiles().constFirst()));
    }

    Script script;
    script.logIn(server, QStringLiteral("maria"), kPassword);
    script.ok();
    script.cancel();

    clsPortiva login;
    // An empty database column means this test's own embedded database.
    login.setLoginDatabase(database.isEmpty() ? m_database : database);
    login.ShowMain();

    QVERIFY2(script.leftovers().isEmpty(), qPrintable(script.leftovers().join('\n')));
    const QStringList trail = script.trail();
    // Exactly the log-in window, one message, and the log-in window again.
    QCOMPARE(trail.size(), 3);
    QCOMPARE(trail.at(0), kLogin);
    QVERIFY2(
        trail.at(1).startsWith(message(QStringLiteral("The log-in could not be completed."))), qPrintable(trail.at(1)));
    QVERIFY2(trail.at(1).contains(complaint), qPrintable(trail.at(1)));
    // None of the driver's or the server's own words may show through.
    for (const QString &words : std::as_const(notSaid))
        QVERIFY2(!trail.at(1).contains(words), qPrintable(trail.at(1)));
    QCOMPARE(trail.at(2), kLogin);
    // The window shown again keeps the server and user as typed and clears the password.
    QCOMPARE(script.shown.at(1).fields.value("txtServer"), server);
    QCOMPARE(script.shown.at(1).fields.value("txtUser"), QStringLiteral("maria"));
    QCOMPARE(script.shown.at(1).fields.value("txtPassword"), QString());
    QVERIFY(!script.everythingShown().contains(kPassword));
    QVERIFY(!login.Connected());
}

// QSKIP in a _data slot skips the whole test function for every row.
void tst_clsPortiva::serverLogInNeedsAnAccount_data()
{
    QTest::addColumn<bool>("hasAccount");
    if (!TestDatabase::engines().contains(QStringLiteral("postgres")))
        QSKIP("Set MIRRANE_PG_TEST to run the PostgreSQL log-in tests.");
    QTest::newRow("account") << true;
    QTest::newRow("no account") << false;
}

void tst_clsPortiva::serverLogInNeedsAnAccount()
{
    QFETCH(bool, hasAccount);
    TestDatabase db(QStringLiteral("postgres"));
    const Db::Endpoint &server = db.endpoint();
    // Someone else's account, so the table is not empty.
    const auto account = [&](const QString &user, const QString &department) {
        db.connection().execute(Call(QStringLiteral("sp_Portiva_SaveUser"),
            {Value::text(user), Value::text("E-" + user), Value::text("Name of " + user), Value::text(department),
                Value::text("AMV"), Value::null()}));
    };
    // Without this account, the no-account row would reach the first-account form instead of the
    // refusal.
    account(server.user + QStringLiteral("_other"), QStringLiteral("HR"));
    if (hasAccount)
        account(server.user, QStringLiteral("00"));
    // The test server may not ask for a password; any typed one is then accepted.
    const QString password = server.password.isEmpty() ? QStringLiteral("typed on log-in") : server.password;

    Script script;
    script.logIn(server.server, server.user, password);
    // Without an account, the refusal is expected, then the log-in window again, which is
    // cancelled.
    if (!hasAccount) {
        script.ok();
        script.cancel();
    }

    clsPortiva login;
    login.setLoginDatabase(server.database);
    login.setPasswordDeptCode(QStringLiteral("HR"));
    login.ShowMain();

    QVERIFY2(script.leftovers().isEmpty(), qPrintable(script.leftovers().join('\n')));
    if (hasAccount) {
        QCOMPARE(script.trail(), QStringList{kLogin});
        QVERIFY(login.Connected());
        QCOMPARE(login.sqlconnection().engine(), Db::Engine::Postgres);
        // The account's department "00" replaces the "HR" set before.
        QCOMPARE(login.PasswordDeptCode(), QStringLiteral("00"));
        QCOMPARE(login.EmployeeCode(), QString("E-" + server.user));
        QCOMPARE(login.UserID(), server.user);
        QCOMPARE(login.ServerName(), server.server);
        // A server log-in keeps the typed password, which the connection to the server uses.
        QCOMPARE(login.ServerPassword(), password);
    } else {
        const QString refusal
            = QStringLiteral("The server accepted the user \"%1\", but this program has no account "
                             "for that user.\n\nAsk the person who keeps the program's accounts (the one "
                             "who set up this database) to add an account for you.")
                  .arg(server.user);
        QCOMPARE(script.trail(), (QStringList{kLogin, message(refusal), kLogin}));
        QVERIFY(!login.Connected());
        QCOMPARE(login.PasswordDeptCode(), QString());
        // A refused server log-in keeps no password.
        QCOMPARE(login.ServerPassword(), QString());
    }
}

void tst_clsPortiva::serverFirstAccountHasNoPassword()
{
    if (!TestDatabase::engines().contains(QStringLiteral("postgres")))
        QSKIP("Set MIRRANE_PG_TEST to run the PostgreSQL log-in tests.");
    TestDatabase db(QStringLiteral("postgres"));
    const Db::Endpoint &server = db.endpoint();
    const QString password = server.password.isEmpty() ? QStringLiteral("typed on log-in") : server.password;

    Script script;
    script.logIn(server.server, server.user, password);
    // Only the employee code and name are typed; the user name comes from the server log-in.
    script.fill({{"txtEmployeeCode", "00017"}, {"txtEmployeeName", "Maria Reyes"}});

    clsPortiva login;
    login.setLoginDatabase(server.database);
    login.ShowMain();

    QVERIFY2(script.leftovers().isEmpty(), qPrintable(script.leftovers().join('\n')));
    QCOMPARE(script.trail(), (QStringList{kLogin, kFirstAccount}));
    const Shown &first = script.shown.at(1);
    // The server checks the password, so the form asks for none.
    QVERIFY(!first.fields.contains("txtPassword"));
    QVERIFY(!first.fields.contains("txtConfirm"));
    // The account is the server log-in's: its name is not open to change.
    QCOMPARE(first.fields.value("txtUserName"), server.user);
    QCOMPARE(first.readOnly, QStringList{"txtUserName"});

    QVERIFY(login.Connected());
    QCOMPARE(login.PasswordDeptCode(), QStringLiteral("HR"));
    QCOMPARE(login.UserRights(), QStringLiteral("AS"));
    QCOMPARE(login.EmployeeCode(), QStringLiteral("00017"));
    QCOMPARE(login.UserID(), server.user);
    QCOMPARE(login.ServerPassword(), password);
    const auto row = db.connection().open(Call(QStringLiteral("sp_Portiva_GetUser"), {Value::text(server.user)}));
    QVERIFY(!row.eof());
    // No hash is stored for that account; its password belongs to the server.
    QVERIFY(row.isNull(QStringLiteral("PasswordHash")));
}

namespace {

// Runs the accounts tool with the lines given on its standard input.
QString runAccountsTool(const QStringList &arguments, const QString &input, int *exitCode)
{
    QProcess tool;
    // The tool's path comes from the MIRRANE_ACCOUNTS_TOOL macro.
    tool.start(QStringLiteral(MIRRANE_ACCOUNTS_TOOL), arguments);
    tool.write(input.toUtf8());
    // Closing standard input marks the end of the given lines, so a prompt beyond them meets end
    // of input instead of waiting.
    tool.closeWriteChannel();
    // Waits up to 60 seconds; on a timeout a fixed text is returned and *exitCode is left as it
    // was.
    if (!tool.waitForFinished(60000))
        return QStringLiteral("the accounts tool did not finish");
    *exitCode = tool.exitCode();
    // Standard output followed by standard error, decoded as UTF-8 and trimmed, is what the tests
    // compare.
    return QString::fromUtf8(tool.readAllStandardOutput() + tool.readAllStandardError()).trimmed();
}

} // namespace

void tst_clsPortiva::dataOnlyClerkLogsIn()
{
    if (!TestDatabase::engines().contains(QStringLiteral("postgres")))
        QSKIP("Set MIRRANE_PG_TEST to run the PostgreSQL log-in tests.");
    TestDatabase db(QStringLiteral("postgres"));
    // A connection to the same database as the clerks' role, if the environment names one.
    const auto clerk = db.clerkEndpoint();
    if (!clerk)
        QSKIP("Set MIRRANE_PG_CLERK (scripts/test.sh does) to run the clerks' role tests.");
    // The owner adds the clerk's account; the clerk has data rights only.
    db.connection().execute(Call(QStringLiteral("sp_Portiva_AddUser"),
        {Value::text(clerk->user), Value::text("00031"), Value::text("Ana Cruz"), Value::text("HR"), Value::text("AMV"),
            Value::null()}));

    Script script;
    // The clerk logs in with the server log-in itself.
    script.logIn(clerk->server, clerk->user, clerk->password);
    clsPortiva login;
    login.setLoginDatabase(clerk->database);
    login.ShowMain();

    QVERIFY2(script.leftovers().isEmpty(), qPrintable(script.leftovers().join('\n')));
    QCOMPARE(script.trail(), QStringList{kLogin});
    QVERIFY(login.Connected());
    QCOMPARE(login.EmployeeName(), QStringLiteral("Ana Cruz"));
    // Data rights are enough for the work of the program, a replace that locks included.
    auto &c = login.sqlconnection();
    // Saving an item and a replace inside a transaction run through the clerk's own connection, to
    // show that data rights suffice.
    c.execute(Call(QStringLiteral("sp_Bindora_SaveItem"),
        {Value::text("objDepartment"), Value::text(""), Value::text("WARD"), Value::text("Ward 3"), Value::text(""),
            Value::text(""), Value::text(""), Value::text("")}));
    // The transaction wraps the clear; commit ends it.
    Db::Connection::Transaction replace(c);
    c.execute(Call(QStringLiteral("sp_ClearEmployeeCustomCalendarStatus")));
    replace.commit();
}

void tst_clsPortiva::clerkCannotUpgradeTheSchema()
{
    if (!TestDatabase::engines().contains(QStringLiteral("postgres")))
        QSKIP("Set MIRRANE_PG_TEST to run the PostgreSQL log-in tests.");
    TestDatabase db(QStringLiteral("postgres"));
    const auto clerk = db.clerkEndpoint();
    if (!clerk)
        QSKIP("Set MIRRANE_PG_CLERK (scripts/test.sh does) to run the clerks' role tests.");
    // The database is one step behind this program, as after an update of the program.
    const Server::Migration &last = Server::migrations().constLast();
    // Removing the newest migration's row makes the database look one version behind, so the
    // clerk's log-in would have to migrate it.
    db.connection().exec(QStringLiteral("DELETE FROM schema_version WHERE version = ?"), {last.version});

    Script script;
    script.logIn(clerk->server, clerk->user, clerk->password);
    script.ok();
    script.cancel();
    clsPortiva login;
    login.setLoginDatabase(clerk->database);
    login.ShowMain();

    QVERIFY2(script.leftovers().isEmpty(), qPrintable(script.leftovers().join('\n')));
    const QStringList trail = script.trail();
    // The log-in window, one message, and the log-in window again.
    QCOMPARE(trail.size(), 3);
    const QString expected = QStringLiteral("The database must be brought up to schema version %1 before this program "
                                            "can use it, but the user \"%2\" could not do that")
                                 .arg(last.version)
                                 .arg(clerk->user);
    // The message names the version required and the user who could not apply it.
    QVERIFY2(trail.at(1).contains(expected), qPrintable(trail.at(1)));
    QVERIFY(!login.Connected());
}

void tst_clsPortiva::accountsToolKeepsTheAccounts()
{
    const QString file = Db::Connection::embeddedFile(m_database);
    addAccount(QStringLiteral("maria"), QStringLiteral("HR"));
    int exitCode = -1;
    const QString newPassword = QStringLiteral("Another horse 9?");
    // The tool reads the new password twice from standard input, one line each.
    QString output = runAccountsTool({"--file", file, "add", "jose", "--code", "00023", "--name", "Jose Reyes",
                                         "--department", "00", "--rights", "AMV"},
        newPassword + "\n" + newPassword + "\n", &exitCode);
    QCOMPARE(exitCode, 0);
    // The password does not appear in the tool's output.
    QVERIFY2(!output.contains(newPassword), qPrintable(output));
    // Adding the same user again fails with exit code 1.
    output = runAccountsTool({"--file", file, "add", "jose", "--code", "1", "--name", "J", "--department", "00"},
        newPassword + "\n" + newPassword + "\n", &exitCode);
    QCOMPARE(exitCode, 1);
    QCOMPARE(output, QStringLiteral("mirrane-accounts: The user \"jose\" already has an account."));
    // Two different lines for the password and its confirmation.
    output = runAccountsTool({"--file", file, "password", "maria"}, "one\ntwo\n", &exitCode);
    QCOMPARE(exitCode, 1);
    QCOMPARE(output, QStringLiteral("mirrane-accounts: The two passwords are not the same."));
    // Disabling prints something and succeeds.
    QVERIFY(!runAccountsTool({"--file", file, "disable", "maria"}, QString(), &exitCode).isEmpty());
    QCOMPARE(exitCode, 0);
    // One tab-separated line per account: user, code, name, department, rights and state; "jose"
    // comes before "maria" although "maria" was added first.
    output = runAccountsTool({"--file", file, "list"}, QString(), &exitCode);
    QCOMPARE(output,
        QStringLiteral("jose\t00023\tJose Reyes\t00\tAMV\tenabled\nmaria\tE-maria\tName of maria\tHR\tAMV\tdisabled"));

    // The log-in takes the tool's password, and refuses the disabled account.
    Script script;
    // The disabled account's right password is refused with the disabled message.
    script.logIn(QString(), QStringLiteral("maria"), kPassword);
    script.ok();
    // The window shown again gets the other user and the password that the tool set.
    script.fill({{"txtUser", "jose"}, {"txtPassword", newPassword}});
    clsPortiva login;
    login.setLoginDatabase(m_database);
    login.ShowMain();

    QVERIFY2(script.leftovers().isEmpty(), qPrintable(script.leftovers().join('\n')));
    QCOMPARE(script.trail(),
        (QStringList{kLogin,
            message(QStringLiteral("The account \"maria\" is disabled.\n\nAsk the person who keeps the program's "
                                   "accounts (the one who set up this database) to enable it.")),
            kLogin}));
    QVERIFY(login.Connected());
    QCOMPARE(login.UserID(), QStringLiteral("jose"));
    // The department is the one the tool stored.
    QCOMPARE(login.PasswordDeptCode(), QStringLiteral("00"));
}

void tst_clsPortiva::accountsToolSetsAServerPassword()
{
    if (!TestDatabase::engines().contains(QStringLiteral("postgres")))
        QSKIP("Set MIRRANE_PG_TEST to run the PostgreSQL log-in tests.");
    TestDatabase db(QStringLiteral("postgres"));
    if (!db.clerkEndpoint())
        QSKIP("Set MIRRANE_PG_CLERK (scripts/test.sh does) to run the clerks' role tests.");
    const Db::Endpoint &owner = db.endpoint();
    // A clerk's log-in of this test alone: other tests use the shared clerk's password.
    const QString clerk = QStringLiteral("clerk_") + owner.database.section(QLatin1Char('_'), -1);
    // A new role in the clerks' role, named from the last '_' section of the test database's name.
    db.connection().exec(QStringLiteral("CREATE ROLE %1 LOGIN IN ROLE mirrane_clerks").arg(clerk));
    // qScopeGuard drops the role when the function returns, also after a failed check.
    const auto dropRole = qScopeGuard([&] { db.connection().exec(QStringLiteral("DROP ROLE %1").arg(clerk)); });
    // Quotes, an apostrophe and a non-ASCII sign must pass through the tool to the server
    // unchanged.
    const QString newPassword = QStringLiteral("Ward \"3\" n'est pas €");

    int exitCode = -1;
    // Input lines: the owner's password, then the new password twice.
    const QString output = runAccountsTool(
        {"--server", owner.server, "--user", owner.user, "--database", owner.database, "password", clerk},
        owner.password + "\n" + newPassword + "\n" + newPassword + "\n", &exitCode);
    QVERIFY2(exitCode == 0, qPrintable(output));
    // The server never saw the password, only its verifier.
    const QString stored = db.connection()
                               .scalar(QStringLiteral("SELECT rolpassword FROM pg_authid WHERE rolname = ?"), {clerk})
                               .toString();
    // The stored value is a SCRAM-SHA-256 verifier with 4096 iterations, not the password.
    QVERIFY2(stored.startsWith(QStringLiteral("SCRAM-SHA-256$4096:")), qPrintable(stored));

    Db::Endpoint endpoint = owner;
    endpoint.user = clerk;
    endpoint.password = newPassword;
    // Connecting with the new password must work; reset closes the connection at once.
    Db::Connection::connect(endpoint).reset();
    endpoint.password = QStringLiteral("guess");
    // A wrong password must be refused.
    QVERIFY_THROWS_EXCEPTION(Db::Error, Db::Connection::connect(endpoint));
}

// The tool's advice for an account whose log-in is not there yet, done as written by
// README's owner (CREATEROLE, no superuser), makes a log-in that the program lets in
// and that reads the program's data.
void tst_clsPortiva::logInMadeAsTheToolAdvisesWorks()
{
    if (!TestDatabase::engines().contains(QStringLiteral("postgres")))
        QSKIP("Set MIRRANE_PG_TEST to run the PostgreSQL log-in tests.");
    TestDatabase db(QStringLiteral("postgres"));
    // The clerk endpoint is copied and turned into an owner, whose role with CREATEROLE is made
    // below.
    auto owner = db.clerkEndpoint();
    if (!owner)
        QSKIP("Set MIRRANE_PG_CLERK (scripts/test.sh does) to run the clerks' role tests.");
    const QString suffix = db.endpoint().database.section(QLatin1Char('_'), -1);
    const QString clerk = QStringLiteral("carl_") + suffix;
    owner->user = QStringLiteral("owner_") + suffix;
    owner->password = kPassword;
    // Drops both roles when the function returns; IF EXISTS covers a clerk role that was never
    // made.
    const auto dropRoles = qScopeGuard([&] {
        for (const QString &role : {clerk, owner->user})
            db.connection().exec(QStringLiteral("DROP ROLE IF EXISTS %1").arg(role));
    });
    // The owner can create roles and is in the clerks' role, with no superuser rights.
    db.connection().exec(QStringLiteral("CREATE ROLE %1 LOGIN CREATEROLE PASSWORD '%2' IN ROLE mirrane_clerks")
                             .arg(owner->user, kPassword));
    // The clerk has an account but no server log-in yet.
    db.connection().execute(Call(QStringLiteral("sp_Portiva_AddUser"),
        {Value::text(clerk), Value::text("00033"), Value::text("Carl Diaz"), Value::text("HR"), Value::text(""),
            Value::null()}));
    const QStringList password{
        "--server", owner->server, "--user", owner->user, "--database", owner->database, "password", clerk};

    int exitCode = -1;
    // Only the owner's password is given; the tool refuses and advises a CREATE ROLE statement.
    const QString refusal = runAccountsTool(password, kPassword + "\n", &exitCode);
    QCOMPARE(exitCode, 1);
    // Captures the statement inside the parentheses, up to the end of its line.
    static const QRegularExpression advice(QStringLiteral("Make the log-in first \\((CREATE ROLE [^\\n]*)\\), then"));
    const QRegularExpressionMatch made = advice.match(refusal);
    QVERIFY2(made.hasMatch(), qPrintable(refusal));
    // Runs the advised statement as the owner.
    Db::Connection::connect(*owner)->exec(made.captured(1));
    const QString clerkPassword = QStringLiteral("Ward 7 filly");
    // The second run gets the owner's password, then the clerk's new password twice.
    const QString output
        = runAccountsTool(password, kPassword + "\n" + clerkPassword + "\n" + clerkPassword + "\n", &exitCode);
    QVERIFY2(exitCode == 0, qPrintable(output));

    Script script;
    script.logIn(owner->server, clerk, clerkPassword);
    clsPortiva login;
    login.setLoginDatabase(owner->database);
    login.ShowMain();
    QVERIFY2(script.leftovers().isEmpty(), qPrintable(script.leftovers().join('\n')));
    QCOMPARE(script.trail(), QStringList{kLogin});
    QVERIFY(login.Connected());
    QCOMPARE(login.EmployeeName(), QStringLiteral("Carl Diaz"));
    // One company profile row, read through the clerk's connection, shows that the log-in can read
    // the program's data.
    QCOMPARE(login.sqlconnection().open(Call(QStringLiteral("sp_GetCompanyProfile"))).recordCount(), 1);
}

void tst_clsPortiva::logInOutsideTheClerksRoleIsToldSo_data()
{
    // QSKIP here skips both rows.
    QTest::addColumn<bool>("noConnect"); // the database's CONNECT right is the clerks' role's alone
    if (!TestDatabase::engines().contains(QStringLiteral("postgres")))
        QSKIP("Set MIRRANE_PG_TEST to run the PostgreSQL log-in tests.");
    QTest::newRow("no rights on the tables") << false;
    QTest::newRow("no right to connect either") << true;
}

// A log-in with an account but outside the clerks' role is told at the log-in, in plain
// words, that it has no rights to the program's data and who gives it the role; given
// the role as README says, it logs in.
void tst_clsPortiva::logInOutsideTheClerksRoleIsToldSo()
{
    QFETCH(bool, noConnect);
    TestDatabase db(QStringLiteral("postgres"));
    const auto clerks = db.clerkEndpoint();
    if (!clerks)
        QSKIP("Set MIRRANE_PG_CLERK (scripts/test.sh does) to run the clerks' role tests.");
    // A log-in role outside the clerks' role, named from the test database's suffix.
    const QString stray = QStringLiteral("stray_") + db.endpoint().database.section(QLatin1Char('_'), -1);
    db.connection().exec(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2'").arg(stray, kPassword));
    const auto dropRole = qScopeGuard([&] { db.connection().exec(QStringLiteral("DROP ROLE %1").arg(stray)); });
    db.connection().execute(Call(QStringLiteral("sp_Portiva_AddUser"),
        {Value::text(stray), Value::text("00034"), Value::text("Dina Sy"), Value::text("HR"), Value::text(""),
            Value::null()}));
    // Removes PUBLIC's CONNECT right, so only the clerks' role may connect.
    if (noConnect)
        db.connection().exec(QStringLiteral("REVOKE CONNECT ON DATABASE %1 FROM PUBLIC").arg(clerks->database));

    Script script;
    script.logIn(clerks->server, stray, kPassword);
    script.ok();
    script.cancel();
    clsPortiva login;
    login.setLoginDatabase(clerks->database);
    login.ShowMain();
    QVERIFY2(script.leftovers().isEmpty(), qPrintable(script.leftovers().join('\n')));
    // Both rows expect the same message, whether the refusal came at connecting or at reading the
    // tables.
    const QStringList told{kLogin,
        message(QStringLiteral("Your log-in \"%1\" has no rights to the program's data.\n\nAsk the person who keeps "
                               "the program's accounts (the one who set up this database) to give your log-in the "
                               "clerks' role.")
                    .arg(stray)),
        kLogin};
    QCOMPARE(script.trail(), told);
    QVERIFY(!login.Connected());

    // Grants the clerks' role, after which the same log-in is expected to work.
    db.connection().exec(QStringLiteral("GRANT mirrane_clerks TO %1").arg(stray));
    // The script is reused, and its trail keeps the earlier entries, hence told plus one more
    // log-in window.
    script.logIn(clerks->server, stray, kPassword);
    login.ShowMain();
    QVERIFY2(script.leftovers().isEmpty(), qPrintable(script.leftovers().join('\n')));
    QCOMPARE(script.trail(), told + QStringList{kLogin});
    QVERIFY(login.Connected());
    QCOMPARE(login.sqlconnection().open(Call(QStringLiteral("sp_GetCompanyProfile"))).recordCount(), 1);
}

// Creates a QApplication, which the dialogs need.
QTEST_MAIN(tst_clsPortiva)
#include "tst_clsPortiva.moc"
