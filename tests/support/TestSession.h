#pragma once

#include "PasswordHashTesting.h"
#include "app/Startup.h"
#include "platform/db/Connection.h"
#include "platform/ui/ScriptedDialogs.h"
#include "portiva/clsPortiva.h"
#include "server/Registry.h"
#include "shell/WindowRegistry.h"
#include "shell/modMirrane.h"

#include <QCoreApplication>
#include <QDate>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// A session on a fresh embedded database, started the way the program starts: the
// scripted log-in of one HR user, whose rights a test may change between sessions.
namespace TestSession {

inline const QString kUser = QStringLiteral("clerk");
inline const QString kPassword = QStringLiteral("a long test pass phrase");

inline Db::Endpoint endpoint()
{
    Db::Endpoint e;
    e.database = QStringLiteral("PAYROLL_HOSPITAL");
    return e;
}

inline void fill(QDialog &dialog, const char *name, const QString &text)
{
    auto *edit = dialog.findChild<QLineEdit *>(QLatin1String(name));
    QVERIFY2(edit, name);
    edit->setText(text);
}

// Test paths under the test's own name in a home folder of this run (so that runs side
// by side never share a database), the procedures, no database yet. The account's
// password is hashed at the least limits: these tests do not test the hash.
inline void prepare(const char *testName)
{
    Portiva::PasswordHashTesting::useLeastLimits();
    static QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("CalvorTest"));
    QCoreApplication::setApplicationName(QLatin1String(testName));
    Server::install();
    const QString file = Db::Connection::embeddedFile(endpoint().database);
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(file + suffix);
}

// Logs in (creating the account on the first start) and opens the session.
inline bool start()
{
    Ui::ScriptedDialogs dialogs;
    Ui::ScriptedDialogs::Install installed(dialogs);
    dialogs.answerModal([](QDialog &d) {
        fill(d, "txtServer", QString());
        fill(d, "txtUser", kUser);
        fill(d, "txtPassword", kPassword);
        return int(QDialog::Accepted);
    });
    dialogs.answerModal([](QDialog &d) {
        fill(d, "txtEmployeeCode", QStringLiteral("00001"));
        fill(d, "txtEmployeeName", QStringLiteral("Test Clerk"));
        fill(d, "txtPassword", kPassword);
        fill(d, "txtConfirm", kPassword);
        return int(QDialog::Accepted);
    });
    const bool running = App::Main() == App::StartupResult::Running;
    if (!dialogs.unexpected().isEmpty())
        qWarning() << dialogs.unexpected();
    return running;
}

// Logs in to a PostgreSQL server as its log-in `user` (making the first account on the
// first start) and opens the session.
inline bool startOnServer(const QString &server, const QString &user, const QString &password)
{
    Ui::ScriptedDialogs dialogs;
    Ui::ScriptedDialogs::Install installed(dialogs);
    dialogs.answerModal([&](QDialog &d) {
        fill(d, "txtServer", server);
        fill(d, "txtUser", user);
        fill(d, "txtPassword", password);
        return int(QDialog::Accepted);
    });
    dialogs.answerModal([](QDialog &d) {
        fill(d, "txtEmployeeCode", QStringLiteral("00001"));
        fill(d, "txtEmployeeName", QStringLiteral("Test Clerk"));
        return int(QDialog::Accepted);
    });
    return App::Main() == App::StartupResult::Running;
}

// Ends the session; every window instance goes with it.
inline void stop()
{
    Shell::WindowRegistry::instance().releaseAll();
    App::Shutdown();
}

inline Db::Connection &db()
{
    return gLogin->sqlconnection();
}

// Gives the account other rights; they count from the next log-in.
inline void setRights(const QString &rights)
{
    auto c = Db::Connection::connect(endpoint());
    auto row = c->open(Db::Call(QStringLiteral("sp_Portiva_GetUser"), {Db::Value::text(kUser)}));
    QVERIFY(!row.eof());
    c->execute(Db::Call(QStringLiteral("sp_Portiva_SaveUser"),
        {Db::Value::text(kUser), Db::Value::text(row.text("EmployeeCode")), Db::Value::text(row.text("EmployeeName")),
            Db::Value::text(row.text("DepartmentCode")), Db::Value::text(rights),
            Db::Value::text(row.text("PasswordHash"))}));
}

inline void addDepartment(const QString &code, const QString &description)
{
    db().exec(QStringLiteral("INSERT INTO tbcDepartment (Code, Description) VALUES (?, ?)"), {code, description});
}

inline void addEmployee(const QString &number, const QString &last, const QString &first, const QString &department,
    const QString &status = QStringLiteral("1"))
{
    db().exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname, Firstname, DepartmentCode, EmployeeStatusCode)"
                             " VALUES (?, ?, ?, ?, ?)"),
        {number, last, first, department, status});
}

} // namespace TestSession
