/*
 * Drives App::Main on the embedded database through ScriptedDialogs, which answer each modal
 * dialog and each message in the order they were queued and record what was shown. initTestCase
 * deletes the database file so that the first start must create it, and cleanup shuts the session
 * down after every slot so the next App::Main starts with no main window. Slots run in declaration
 * order, and every slot after firstStartCreatesAccountAndOpensSession logs in with the account
 * that slot creates, so it must stay ahead of them.
 */
#include "PasswordHashTesting.h"
#include "TestDatabase.h"
#include "app/Startup.h"
#include "bindora/clsBindora.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/ui/ScriptedDialogs.h"
#include "portiva/clsPortiva.h"
#include "server/Registry.h"
#include "shell/CommandGuard.h"
#include "shell/frmMainMDIMirrane.h"
#include "shell/modMirrane.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>

using Ui::ScriptedDialogs;

// The program's start on the embedded database, as a user meets it: the log-in, the
// first account, the department test and the session it leaves behind.
class tst_Startup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void cancelledLogin();
    void firstStartCreatesAccountAndOpensSession();
    void departmentTest_data();
    void departmentTest();
    void mainWindowIsBuiltWhileTheClerkTypes_data();
    void mainWindowIsBuiltWhileTheClerkTypes();
    void commandFailureIsShownAndSessionGoesOn();
    void dataFilesArePrivate();
    void readOnlyDataFileIsRefusedWithItsName_data();
    void readOnlyDataFileIsRefusedWithItsName();

private:
    // Looks the line edit up by its object name and fails the check when the dialog has none.
    static void fill(QDialog &dialog, const char *name, const QString &text);
    // Queues one modal answer: a blank server, which keeps the embedded database, the given user
    // and password, then Accepted.
    static void answerLogin(ScriptedDialogs &dialogs, const QString &user, const QString &password);
    static void setDepartment(const QString &user, const QString &department);
};

namespace {
// The same password serves the first account's dialog and every later log-in, so the two must stay
// equal.
const QString kUser = QStringLiteral("maria");
const QString kPassword = QStringLiteral("correct horse battery staple");

Db::Endpoint embedded()
{
    // Only the database name is set; it is the name whose file initTestCase deletes and the
    // read-only test reports.
    Db::Endpoint e;
    e.database = QStringLiteral("PAYROLL_HOSPITAL");
    return e;
}
} // namespace

void tst_Startup::initTestCase()
{
    TestDatabase::useFreshDataFolder();
    // The account's hash is not what these tests test.
    Portiva::PasswordHashTesting::useLeastLimits();
    QCoreApplication::setOrganizationName(QStringLiteral("CalvorTest"));
    QCoreApplication::setApplicationName(QStringLiteral("MirraneStartupTest"));
    Server::install();
    // The file goes together with its SQLite write-ahead log and shared-memory companions, so no
    // earlier run's data or journal survives into the first start.
    const QString file = Db::Connection::embeddedFile(QStringLiteral("PAYROLL_HOSPITAL"));
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(file + suffix);
}

void tst_Startup::cleanup()
{
    // The check that follows confirms that Shutdown destroyed the main window singleton, which the
    // next test's App::Main requires.
    App::Shutdown();
    QVERIFY(!frmMainMDIMirrane::exists());
}

void tst_Startup::fill(QDialog &dialog, const char *name, const QString &text)
{
    auto *edit = dialog.findChild<QLineEdit *>(QLatin1String(name));
    QVERIFY2(edit, name);
    edit->setText(text);
}

void tst_Startup::answerLogin(ScriptedDialogs &dialogs, const QString &user, const QString &password)
{
    // Captures by value because the answer runs later, inside App::Main, after this helper's
    // arguments are gone.
    dialogs.answerModal([=](QDialog &d) {
        fill(d, "txtServer", QString());
        fill(d, "txtUser", user);
        fill(d, "txtPassword", password);
        return int(QDialog::Accepted);
    });
}

// Changes the department of an account, keeping its password.
void tst_Startup::setDepartment(const QString &user, const QString &department)
{
    auto c = Db::Connection::connect(embedded());
    // The row is read first so the save can write back its employee fields, rights and password
    // hash unchanged; only the department differs, and kPassword still logs in.
    auto row = c->open(Db::Call(QStringLiteral("sp_Portiva_GetUser"), {Db::Value::text(user)}));
    QVERIFY(!row.eof());
    c->execute(Db::Call(QStringLiteral("sp_Portiva_SaveUser"),
        {Db::Value::text(user), Db::Value::text(row.text("EmployeeCode")), Db::Value::text(row.text("EmployeeName")),
            Db::Value::text(department), Db::Value::text(row.text("UserRights")),
            Db::Value::text(row.text("PasswordHash"))}));
}

void tst_Startup::cancelledLogin()
{
    ScriptedDialogs dialogs;
    ScriptedDialogs::Install installed(dialogs);
    // The rejected log-in is followed by the "Program has been cancelled!" notice, which the
    // queued OK acknowledges.
    dialogs.cancelModal();
    dialogs.answerMessage(Ui::Msg::AnswerOk);

    QCOMPARE(App::Main(), App::StartupResult::Cancelled);
    QCOMPARE(dialogs.records().last(),
        (ScriptedDialogs::Record{ScriptedDialogs::Kind::Message, QStringLiteral("Program has been cancelled!"), 0,
            QStringLiteral("Mirrane")}));
    // A null gBuild shows the lookup component is never made when the log-in is cancelled.
    QVERIFY(!gBuild);
    QVERIFY(!frmMainMDIMirrane::exists());
    QVERIFY(dialogs.unexpected().isEmpty());
}

void tst_Startup::firstStartCreatesAccountAndOpensSession()
{
    ScriptedDialogs dialogs;
    ScriptedDialogs::Install installed(dialogs);
    answerLogin(dialogs, kUser, kPassword);
    // This second modal is the first-account dialog, which appears only because initTestCase left
    // no database; its password must match the one typed at the log-in.
    dialogs.answerModal([](QDialog &d) {
        fill(d, "txtEmployeeCode", QStringLiteral("00017"));
        fill(d, "txtEmployeeName", QStringLiteral("Maria Santos"));
        fill(d, "txtPassword", kPassword);
        fill(d, "txtConfirm", kPassword);
        return int(QDialog::Accepted);
    });

    QCOMPARE(App::Main(), App::StartupResult::Running);
    QVERIFY2(dialogs.unexpected().isEmpty(), qPrintable(dialogs.unexpected().join('\n')));

    // The session globals.
    QCOMPARE(gClientEdition, QStringLiteral("DAVIM"));
    QCOMPARE(gEmployeeCode, QStringLiteral("00017"));
    QCOMPARE(gUserCode, QStringLiteral("00017"));
    QCOMPARE(gEmployeeName, QStringLiteral("Maria Santos"));
    QCOMPARE(gServerName, QString());
    QCOMPARE(gUserID, kUser);
    QCOMPARE(gServerPassword, QString()); // the embedded database has no server password
    QCOMPARE(gDatabaseName, QStringLiteral("PAYROLL_HOSPITAL"));
    QCOMPARE(gLogin->sqlconnection().defaultDatabase(), QStringLiteral("PAYROLL_HOSPITAL"));

    // The lookup component has its own connection to the same database, made when a list
    // first reads its rows, and its options.
    QVERIFY(gBuild && gBuild->hasDatabase());
    // Calling connection() is what opens the lookup connection, so the three lines must keep this
    // order: not connected, then connection(), then connected.
    QVERIFY(!gBuild->isConnected());
    QCOMPARE(gBuild->connection().defaultDatabase(), QStringLiteral("PAYROLL_HOSPITAL"));
    QVERIFY(gBuild->isConnected());
    QCOMPARE(gBuild->option(0), qint16(0));
    QCOMPARE(gBuild->option(1), qint16(0));
    QCOMPARE(gBuild->option(2), qint16(1));

    // The main window is shown with the user in its status bar.
    QVERIFY(frmMainMDIMirrane::exists());
    QVERIFY(frmMainMDIMirrane::instance().isVisible());
    QCOMPARE(frmMainMDIMirrane::instance().windowTitle(), QStringLiteral("Calvor Mirrane"));
    QCOMPARE(frmMainMDIMirrane::instance().statusPanelText(1), QStringLiteral("Current User: Maria Santos"));
}

void tst_Startup::mainWindowIsBuiltWhileTheClerkTypes_data()
{
    QTest::addColumn<bool>("logsIn");
    QTest::newRow("logs in") << true;
    QTest::newRow("cancels") << false;
}

// The log-in window waits for the clerk: the main window is built meanwhile, hidden and
// without its load, and shown only after the log-in; a cancelled log-in never shows it.
void tst_Startup::mainWindowIsBuiltWhileTheClerkTypes()
{
    QFETCH(bool, logsIn);
    setDepartment(kUser, QStringLiteral("HR"));
    // Searches the top-level widgets rather than calling exists(), because exists() stays false
    // while the window is built but not yet loaded.
    const auto mainWindows = [] {
        QList<QWidget *> found;
        for (QWidget *window : QApplication::topLevelWidgets())
            if (qobject_cast<frmMainMDIMirrane *>(window))
                found << window;
        return found;
    };
    QVERIFY(mainWindows().isEmpty());

    ScriptedDialogs dialogs;
    ScriptedDialogs::Install installed(dialogs);
    bool exposed = false;
    QList<QWidget *> builtWhileTyping;
    bool shownOrLoaded = true;
    dialogs.answerModal([&](QDialog &d) {
        // After the dialog is exposed, 50 ms of event processing gives the startup time to build
        // the main window while the answer is still pending.
        exposed = QTest::qWaitForWindowExposed(&d);
        QTest::qWait(50);
        builtWhileTyping = mainWindows();
        shownOrLoaded
            = frmMainMDIMirrane::exists() || (!builtWhileTyping.isEmpty() && builtWhileTyping[0]->isVisible());
        if (!logsIn)
            return int(QDialog::Rejected);
        fill(d, "txtServer", QString());
        fill(d, "txtUser", kUser);
        fill(d, "txtPassword", kPassword);
        return int(QDialog::Accepted);
    });
    // A cancelled log-in brings the cancel notice, which needs this OK.
    if (!logsIn)
        dialogs.answerMessage(Ui::Msg::AnswerOk);

    const App::StartupResult result = App::Main();
    QVERIFY2(dialogs.unexpected().isEmpty(), qPrintable(dialogs.unexpected().join('\n')));
    QVERIFY(exposed);
    QCOMPARE(builtWhileTyping.size(), 1);
    QVERIFY(!shownOrLoaded);
    if (logsIn) {
        QCOMPARE(result, App::StartupResult::Running);
        // The same window, now loaded and shown.
        QCOMPARE(mainWindows(), builtWhileTyping);
        QVERIFY(frmMainMDIMirrane::exists());
        QVERIFY(frmMainMDIMirrane::instance().isVisible());
    } else {
        QCOMPARE(result, App::StartupResult::Cancelled);
        QVERIFY(!frmMainMDIMirrane::exists());
        QVERIFY(!builtWhileTyping[0]->isVisible());
    }
}

void tst_Startup::departmentTest_data()
{
    QTest::addColumn<QString>("department");
    QTest::addColumn<bool>("admitted");
    // Only the exact codes "HR" and "00" are admitted; the rows show that case, a trailing blank
    // and an empty value each lead to refusal.
    QTest::newRow("HR") << QStringLiteral("HR") << true;
    QTest::newRow("00") << QStringLiteral("00") << true;
    QTest::newRow("lower-case hr") << QStringLiteral("hr") << false;
    QTest::newRow("trailing blank") << QStringLiteral("HR ") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("other department") << QStringLiteral("ACCTG") << false;
}

void tst_Startup::departmentTest()
{
    QFETCH(QString, department);
    QFETCH(bool, admitted);
    // Runs before App::Main, so the log-in reads the changed department.
    setDepartment(kUser, department);

    ScriptedDialogs dialogs;
    ScriptedDialogs::Install installed(dialogs);
    answerLogin(dialogs, kUser, kPassword);
    if (!admitted)
        dialogs.answerMessage(Ui::Msg::AnswerOk);

    const App::StartupResult result = App::Main();
    QVERIFY2(dialogs.unexpected().isEmpty(), qPrintable(dialogs.unexpected().join('\n')));
    if (admitted) {
        QCOMPARE(result, App::StartupResult::Running);
        QVERIFY(frmMainMDIMirrane::instance().isVisible());
    } else {
        QCOMPARE(result, App::StartupResult::Unauthorized);
        QCOMPARE(dialogs.records().last(),
            (ScriptedDialogs::Record{
                ScriptedDialogs::Kind::Message, QStringLiteral("Unauthorized User!"), 0, QStringLiteral("Mirrane")}));
        QVERIFY(!gBuild);
        QVERIFY(!frmMainMDIMirrane::exists());
    }
}

void tst_Startup::commandFailureIsShownAndSessionGoesOn()
{
    ScriptedDialogs dialogs;
    ScriptedDialogs::Install installed(dialogs);
    answerLogin(dialogs, kUser, kPassword);
    setDepartment(kUser, QStringLiteral("HR"));
    QCOMPARE(App::Main(), App::StartupResult::Running);

    dialogs.answerMessage(Ui::Msg::AnswerOk);
    // RunCommand runs the handler under the command's name; a failure out of it returns false and
    // shows a message naming the command and the failure.
    const bool ok = Shell::RunCommand(QStringLiteral("Employees File"),
        [] { gLogin->sqlconnection().open(Db::Call(QStringLiteral("sp_NoSuchProcedure"))); });
    QVERIFY(!ok);
    const auto shown = dialogs.records().last();
    QCOMPARE(shown.title, QStringLiteral("Calvor Program"));
    QVERIFY(shown.prompt.contains(QLatin1String("Employees File")));
    QVERIFY(shown.prompt.contains(QLatin1String("The program has no database procedure named 'sp_NoSuchProcedure'.")));

    // The session goes on: the connection still answers.
    QCOMPARE(gLogin->sqlconnection().open(Db::Call(QStringLiteral("sp_Portiva_CountUsers"))).integer("UserCount"), 1);
}

void tst_Startup::dataFilesArePrivate()
{
    // Password hashes and personnel data: nobody but the user reads them.
    const QString file = Db::Connection::embeddedFile(QStringLiteral("PAYROLL_HOSPITAL"));
    // Group and other bits only, so a zero result below means that only the owner has any access.
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
        | QFile::WriteOther | QFile::ExeOther;
    // The folder is checked as well as the files inside it.
    QCOMPARE(QFileInfo(QFileInfo(file).absolutePath()).permissions() & others, QFile::Permissions());
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        // The log and shared-memory files exist only while a journal is in use, so each is checked
        // only if present.
        if (QFileInfo::exists(file + suffix))
            QCOMPARE(QFileInfo(file + suffix).permissions() & others, QFile::Permissions());
    }
}

void tst_Startup::readOnlyDataFileIsRefusedWithItsName_data()
{
    QTest::addColumn<bool>("folder");
    QTest::newRow("read-only file") << false;
    QTest::newRow("read-only folder") << true;
}

void tst_Startup::readOnlyDataFileIsRefusedWithItsName()
{
    QFETCH(bool, folder);
    const QString file = Db::Connection::embeddedFile(QStringLiteral("PAYROLL_HOSPITAL"));
    const QString target = folder ? QFileInfo(file).absolutePath() : file;
    const QFile::Permissions before = QFile::permissions(target);
    // Read-only for the owner: either the file itself, or the folder with read and search kept so
    // its files can be opened but none can be created; the guard restores the permissions even
    // when a check returns early.
    QVERIFY(QFile::setPermissions(target, folder ? QFile::ReadOwner | QFile::ExeOwner : QFile::ReadOwner));
    const auto restore = qScopeGuard([&] { QFile::setPermissions(target, before); });
    // Leftover companions are removed so that the final loop proves this start created none.
    for (const QString &suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(file + suffix);

    ScriptedDialogs dialogs;
    ScriptedDialogs::Install installed(dialogs);
    // Queued in the order the start meets them: the log-in accepted, the read-only message
    // acknowledged, the log-in shown again and cancelled, the cancel notice acknowledged.
    answerLogin(dialogs, kUser, kPassword);
    dialogs.answerMessage(Ui::Msg::AnswerOk);
    dialogs.cancelModal();
    dialogs.answerMessage(Ui::Msg::AnswerOk);

    QCOMPARE(App::Main(), App::StartupResult::Cancelled);
    QVERIFY2(dialogs.unexpected().isEmpty(), qPrintable(dialogs.unexpected().join('\n')));
    // The log-in says which file, before anything was saved or left behind.
    const QString shown = dialogs.records().at(1).prompt;
    // The path must appear in double quotes, exactly as embeddedFile returns it.
    QVERIFY2(shown.contains(QStringLiteral("\"%1\"").arg(file)), qPrintable(shown));
    QVERIFY2(shown.contains(QLatin1String("read-only")), qPrintable(shown));
    for (const QString &suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")})
        QVERIFY(!QFileInfo::exists(file + suffix));
}

// QTEST_MAIN creates the application object and runs every slot in declaration order.
QTEST_MAIN(tst_Startup)
#include "tst_Startup.moc"
