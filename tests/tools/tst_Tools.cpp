#include "TestDatabase.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "portiva/PasswordHash.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <optional>

// The command-line tools as a user runs them: their exit codes and their words on the
// terminal.
class tst_Tools : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void wrongArgumentsSayWhatWasWrong_data();
    void wrongArgumentsSayWhatWasWrong();
    void helpIsTheUsageOnStandardOutput_data();
    void helpIsTheUsageOnStandardOutput();
    void missingDatabaseIsRefusedNotMade_data();
    void missingDatabaseIsRefusedNotMade();
    void newDatabaseFileIsMadeOnlyWithWords();
    void departmentThatCannotLogInIsRefused_data();
    void departmentThatCannotLogInIsRefused();
    void takenNameIsRefusedBeforeThePassword();
    void missingServerDatabaseIsRefusedNotMade();
    void serverRefusalIsInTheToolsOwnWords();
    void passwordChangeThatCannotBeMadeIsRefusedFirst_data();
    void passwordChangeThatCannotBeMadeIsRefusedFirst();
    void passwordAdviceWorksAsWritten_data();
    void passwordAdviceWorksAsWritten();
    void passwordTrialLeavesNoTrace_data();
    void passwordTrialLeavesNoTrace();
    void nameInAnotherCaseIsTheAccountTheLogInFinds_data();
    void nameInAnotherCaseIsTheAccountTheLogInFinds();
    void passwordNamesTheLogInItChanged_data();
    void passwordNamesTheLogInItChanged();
    void runCommandBuildsOnlyForASessionTheProgramOpens_data();
    void runCommandBuildsOnlyForASessionTheProgramOpens();

private:
    QTemporaryDir m_dir;
};

namespace {

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs a tool with the lines given on its standard input.
Run run(const char *tool, const QStringList &arguments, const QString &input = QString())
{
    QProcess process;
    process.start(QString::fromUtf8(tool), arguments);
    process.write(input.toUtf8());
    process.closeWriteChannel();
    Run result;
    if (!process.waitForFinished(60000)) {
        result.err = QStringLiteral("the tool did not finish");
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

Run accounts(const QStringList &arguments, const QString &input = QString())
{
    return run(MIRRANE_ACCOUNTS_TOOL, arguments, input);
}

QString firstLine(const QString &text)
{
    return text.section(QLatin1Char('\n'), 0, 0);
}

const QString kPassword = QStringLiteral("Ward 3 horse!");

// An account on a server, which keeps no password.
void addServerAccount(TestDatabase &db, const QString &user)
{
    db.connection().execute(Db::Call(QStringLiteral("sp_Portiva_AddUser"),
        {Db::Value::text(user), Db::Value::text("1"), Db::Value::text("Ana"), Db::Value::text("HR"),
            Db::Value::text(""), Db::Value::null()}));
}

} // namespace

void tst_Tools::initTestCase()
{
    TestDatabase::useFreshDataFolder();
    // The tools' names, so that the data folder is theirs.
    QCoreApplication::setOrganizationName(QStringLiteral("Calvor"));
    QCoreApplication::setApplicationName(QStringLiteral("Mirrane"));
    QVERIFY(m_dir.isValid());
}

void tst_Tools::init()
{
    // Each test starts without the embedded database of the data folder.
    QFile::remove(Db::Connection::embeddedFile(QStringLiteral("PAYROLL_HOSPITAL")));
}

void tst_Tools::wrongArgumentsSayWhatWasWrong_data()
{
    QTest::addColumn<QByteArray>("tool");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("problem");
    const QByteArray a = MIRRANE_ACCOUNTS_TOOL;
    const QByteArray s = MIRRANE_SAMPLEDATA_TOOL;
    const QString acc = QStringLiteral("mirrane-accounts: ");
    const QString sam = QStringLiteral("mirrane-sampledata: ");
    QTest::newRow("no command") << a << QStringList{} << acc + "No command was given.";
    QTest::newRow("unknown command") << a << QStringList{"lsit"} << acc + "There is no command \"lsit\".";
    QTest::newRow("unknown option") << a << QStringList{"--databse", "X", "list"}
                                    << acc + "There is no option --databse.";
    QTest::newRow("option without value") << a << QStringList{"list", "--file"} << acc + "--file needs a value.";
    QTest::newRow("option twice") << a << QStringList{"--file", "a.db", "--file", "b.db", "list"}
                                  << acc + "--file is given twice.";
    QTest::newRow("list with a user") << a << QStringList{"list", "ana"}
                                      << acc + "list takes no user name (\"ana\" was given).";
    QTest::newRow("disable without user")
        << a << QStringList{"disable"} << acc + "disable needs the user name of the account.";
    QTest::newRow("two users") << a << QStringList{"enable", "ana", "jose"}
                               << acc + "enable takes one user name; \"jose\" is one too many.";
    QTest::newRow("add without code and name")
        << a << QStringList{"add", "ana", "--department", "HR"}
        << acc + "add needs --code, --name and --department (missing: --code, --name).";
    QTest::newRow("server without user") << a << QStringList{"--server", "db:5432", "list"}
                                         << acc + "--server needs --user, the log-in on that server.";
    QTest::newRow("user without server") << a << QStringList{"--user", "ana", "list"}
                                         << acc
            + "--user goes with --server: the embedded database asks for no log-in.";
    QTest::newRow("file and server") << a << QStringList{"--file", "a.db", "--server", "db", "--user", "ana", "list"}
                                     << acc
            + "--file (an embedded database file) and --server (a PostgreSQL server) cannot go together.";
    QTest::newRow("account option on list")
        << a << QStringList{"list", "--rights", "AS"} << acc + "--rights goes only with add.";
    QTest::newRow("sample: no count") << s << QStringList{} << sam + "The number of employees to add was not given.";
    QTest::newRow("sample: not a count") << s << QStringList{"ten"}
                                         << sam + "\"ten\" is not a number of employees (a whole number from 1).";
    QTest::newRow("sample: zero") << s << QStringList{"0"}
                                  << sam + "\"0\" is not a number of employees (a whole number from 1).";
    QTest::newRow("sample: unknown option")
        << s << QStringList{"5", "--fiel", "x.db"} << sam + "There is no option --fiel.";
    QTest::newRow("sample: file without value") << s << QStringList{"5", "--file"} << sam + "--file needs a value.";
}

void tst_Tools::wrongArgumentsSayWhatWasWrong()
{
    QFETCH(QByteArray, tool);
    QFETCH(QStringList, arguments);
    QFETCH(QString, problem);
    const Run r = run(tool.constData(), arguments);
    QCOMPARE(r.exitCode, 2);
    QCOMPARE(firstLine(r.err), problem);
    // The usage follows, on the error stream; nothing on the output.
    QVERIFY2(r.err.section(QLatin1Char('\n'), 1, 1).startsWith(QLatin1String("usage: ")), qPrintable(r.err));
    QCOMPARE(r.out, QString());
    // Nothing was made.
    QVERIFY(!QFileInfo::exists(Db::Connection::embeddedFile(QStringLiteral("PAYROLL_HOSPITAL"))));
}

void tst_Tools::helpIsTheUsageOnStandardOutput_data()
{
    QTest::addColumn<QByteArray>("tool");
    QTest::addColumn<QStringList>("arguments");
    // Words the help has (its lines joined by blanks).
    QTest::addColumn<QStringList>("says");
    // How a user name's letter case is matched, as the accounts tests below show it.
    const QStringList letterCase{"a user name finds its account in any case, the exact name first",
        "takes a log-in's name exactly as written (an unquoted CREATE ROLE Dora makes the log-in dora)",
        "signs in to its account found in any case (dora to the account Dora)"};
    QTest::newRow("accounts --help") << QByteArray(MIRRANE_ACCOUNTS_TOOL) << QStringList{"--help"} << letterCase;
    QTest::newRow("accounts list --help")
        << QByteArray(MIRRANE_ACCOUNTS_TOOL) << QStringList{"list", "--help"} << letterCase;
    QTest::newRow("accounts -h") << QByteArray(MIRRANE_ACCOUNTS_TOOL) << QStringList{"-h"} << letterCase;
    QTest::newRow("sampledata --help") << QByteArray(MIRRANE_SAMPLEDATA_TOOL) << QStringList{"--help"} << QStringList{};
}

void tst_Tools::helpIsTheUsageOnStandardOutput()
{
    QFETCH(QByteArray, tool);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, says);
    const Run r = run(tool.constData(), arguments);
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.out.startsWith(QLatin1String("usage: ")), qPrintable(r.out));
    const QString joined = QString(r.out).replace(QLatin1Char('\n'), QLatin1Char(' '));
    for (const QString &words : says)
        QVERIFY2(joined.contains(words), qPrintable(words));
    QCOMPARE(r.err, QString());
    QVERIFY(!QFileInfo::exists(Db::Connection::embeddedFile(QStringLiteral("PAYROLL_HOSPITAL"))));
}

void tst_Tools::missingDatabaseIsRefusedNotMade_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file"); // the file the arguments name
    QTest::addColumn<bool>("empty"); // the file is there, empty
    const QString typo = QDir(m_dir.path()).filePath(QStringLiteral("PAYROL_HOSPITAL.db"));
    const QString data = Db::Connection::embeddedFile(QStringLiteral("PAYROLL_HOSPITAL"));
    const QString otherName = Db::Connection::embeddedFile(QStringLiteral("PAYROL"));
    QTest::newRow("list, the data folder's") << QStringList{"list"} << data << false;
    QTest::newRow("list --file typo") << QStringList{"--file", typo, "list"} << typo << false;
    QTest::newRow("list --database typo") << QStringList{"--database", "PAYROL", "list"} << otherName << false;
    QTest::newRow("password --file typo") << QStringList{"--file", typo, "password", "ana"} << typo << false;
    QTest::newRow("disable --file typo") << QStringList{"--file", typo, "disable", "ana"} << typo << false;
    QTest::newRow("enable --database typo")
        << QStringList{"--database", "PAYROL", "enable", "ana"} << otherName << false;
    QTest::newRow("list, server (local)")
        << QStringList{"--server", "(local)", "--user", "ana", "list"} << data << false;
    QTest::newRow("list, an empty file") << QStringList{"--file", typo, "list"} << typo << true;
}

void tst_Tools::missingDatabaseIsRefusedNotMade()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QFETCH(bool, empty);
    QFile::remove(file);
    if (empty) {
        QFile created(file);
        QVERIFY(created.open(QIODevice::WriteOnly));
    }
    const auto removeFile = qScopeGuard([&] { QFile::remove(file); });

    const Run r = accounts(arguments, kPassword + "\n" + kPassword + "\n");
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.out, QString());
    QCOMPARE(r.err,
        QStringLiteral("mirrane-accounts: There is no database in \"%1\": the file %2. Check the path (--file) or the "
                       "database name (--database).\n")
            .arg(file, empty ? QStringLiteral("is empty") : QStringLiteral("does not exist")));
    QCOMPARE(QFileInfo::exists(file), empty);
    if (empty)
        QCOMPARE(QFileInfo(file).size(), 0);
}

void tst_Tools::newDatabaseFileIsMadeOnlyWithWords()
{
    // `add` and the sample data make a new file, and say so; the next run finds it.
    const QString file = QDir(m_dir.path()).filePath(QStringLiteral("new-office.db"));
    const QStringList add{"--file", file, "add", "ana", "--code", "00031", "--name", "Ana Cruz", "--department", "HR"};
    Run r = accounts(add, kPassword + "\n" + kPassword + "\n");
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QStringLiteral("Created the new database file %1.\nAdded the account ana.\n").arg(file));
    QCOMPARE(r.err, QString());
    r = accounts({"--file", file, "list"});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QStringLiteral("ana\t00031\tAna Cruz\tHR\t\tenabled\n"));

    const QString samples = QDir(m_dir.path()).filePath(QStringLiteral("samples.db"));
    r = run(MIRRANE_SAMPLEDATA_TOOL, {"3", "--file", samples});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(
        r.out, QStringLiteral("Created the new database file %1.\nAdded 3 fictional employees to %1.\n").arg(samples));
    r = run(MIRRANE_SAMPLEDATA_TOOL, {"2", "--file", samples});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QStringLiteral("Added 2 fictional employees to %1.\n").arg(samples));
    QCOMPARE(r.err, QString());
}

void tst_Tools::departmentThatCannotLogInIsRefused_data()
{
    QTest::addColumn<QString>("department");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("HR") << "HR" << true;
    QTest::newRow("00") << "00" << true;
    QTest::newRow("hr in lower case") << "hr" << false;
    QTest::newRow("HR with a blank") << "HR " << false;
    QTest::newRow("another department") << "IT" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_Tools::departmentThatCannotLogInIsRefused()
{
    QFETCH(QString, department);
    QFETCH(bool, accepted);
    const QString file = QDir(m_dir.path()).filePath(QStringLiteral("departments.db"));
    QFile::remove(file);
    const auto removeFile = qScopeGuard([&] { QFile::remove(file); });

    const Run r = accounts({"--file", file, "add", "ana", "--code", "1", "--name", "Ana", "--department", department},
        kPassword + "\n" + kPassword + "\n");
    if (accepted) {
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.out.endsWith(QLatin1String("Added the account ana.\n")), qPrintable(r.out));
        return;
    }
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.err,
        QStringLiteral("mirrane-accounts: The department must be HR or 00: only users of the HR department (HR) or of "
                       "department 00 may use the program, so an account of department \"%1\" could not log in.\n")
            .arg(department));
    // Refused before anything was made.
    QCOMPARE(r.out, QString());
    QVERIFY(!QFileInfo::exists(file));
}

void tst_Tools::takenNameIsRefusedBeforeThePassword()
{
    const QString file = QDir(m_dir.path()).filePath(QStringLiteral("taken.db"));
    QFile::remove(file);
    const auto removeFile = qScopeGuard([&] { QFile::remove(file); });
    QCOMPARE(accounts({"--file", file, "add", "ana", "--code", "1", "--name", "Ana", "--department", "HR"},
                 kPassword + "\n" + kPassword + "\n")
                 .exitCode,
        0);
    // No password on the input: the name is refused before one is asked for, in any case.
    for (const QString &name : {QStringLiteral("ana"), QStringLiteral("ANA")}) {
        const Run r = accounts({"--file", file, "add", name, "--code", "2", "--name", "Ana", "--department", "00"});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.err, QStringLiteral("mirrane-accounts: The user \"%1\" already has an account.\n").arg(name));
        QCOMPARE(r.out, QString());
    }
}

void tst_Tools::missingServerDatabaseIsRefusedNotMade()
{
    if (!TestDatabase::engines().contains(QStringLiteral("postgres")))
        QSKIP("Set MIRRANE_PG_TEST to run the PostgreSQL tests of the tools.");
    TestDatabase db(QStringLiteral("postgres"));
    const Db::Endpoint &owner = db.endpoint();
    const QString missing = QStringLiteral("payroll_typo_%1").arg(QRandomGenerator::global()->generate(), 0, 36);
    for (const QString &command : {QStringLiteral("list"), QStringLiteral("add")}) {
        QStringList arguments{"--server", owner.server, "--user", owner.user, "--database", missing, command};
        if (command == QLatin1String("add"))
            arguments << QStringList{"ana", "--code", "1", "--name", "Ana", "--department", "HR"};
        const Run r = accounts(arguments, owner.password + "\n");
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.err,
            QStringLiteral("mirrane-accounts: The database server \"%1\" has no database \"%2\". Check the server's "
                           "name, or ask the person who manages the database.\n")
                .arg(owner.server, missing));
        QCOMPARE(r.out, QString());
    }
    QCOMPARE(db.connection()
                 .scalar(QStringLiteral("SELECT COUNT(*) FROM pg_database WHERE LOWER(datname) = LOWER(?)"), {missing})
                 .toInt(),
        0);
}

void tst_Tools::serverRefusalIsInTheToolsOwnWords()
{
    if (!TestDatabase::engines().contains(QStringLiteral("postgres")))
        QSKIP("Set MIRRANE_PG_TEST to run the PostgreSQL tests of the tools.");
    TestDatabase db(QStringLiteral("postgres"));
    const auto clerk = db.clerkEndpoint();
    if (!clerk)
        QSKIP("Set MIRRANE_PG_CLERK (scripts/test.sh does) to run the clerks' role tests.");
    // A clerk may not keep the accounts: the server refuses the write inside the
    // procedure's transaction, and the terminal shows the tool's sentence alone.
    const QStringList where{"--server", clerk->server, "--user", clerk->user, "--database", clerk->database};
    const QString refused = QStringLiteral("mirrane-accounts: Your log-in has no right to make this change. Ask the "
                                           "person who manages the database.\n");
    for (const QStringList &command : {QStringList{"add", "bob", "--code", "3", "--name", "Bob", "--department", "HR"},
             QStringList{"disable", "bob"}}) {
        const Run r = accounts(where + command, clerk->password + "\n");
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.err, refused);
        QCOMPARE(r.out, QString());
    }
}

void tst_Tools::passwordChangeThatCannotBeMadeIsRefusedFirst_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("signer"); // on a server: "clerk", or "owner" (made with CREATEROLE)
    // whose password: a name, "superuser", "clerk", "replication", "account" (an
    // account without a log-in), "LOGIN" (a log-in's name in capitals, without an
    // account) or "Account" (an account whose log-in's name is in small letters)
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("refusal");
    const QString superuser
        = QStringLiteral("The log-in you signed in with may not change the password of %1: %1 is a superuser of the "
                         "server, and only a superuser may change the password of a superuser. Ask a superuser of the "
                         "server to change it, or let %1 change their own password by signing in as %1.");
    QTest::newRow("embedded, a name without an account") << "sqlite"
                                                         << ""
                                                         << "nobody"
                                                         << "There is no account named \"%1\".";
    QTest::newRow("server, a name without an account or a log-in") << "postgres"
                                                                   << "owner"
                                                                   << "nobody"
                                                                   << "There is no account and no log-in named \"%1\".";
    QTest::newRow("server, an account without its log-in")
        << "postgres"
        << "owner"
        << "account"
        << "The account \"%1\" has no log-in of that name on the server, so there is no password to change. Make the "
           "log-in first (CREATE ROLE %1 LOGIN IN ROLE mirrane_clerks), then set its password.";
    // The server takes a log-in's name exactly as it is written (%lower: the name in small
    // letters, the log-in's; %again: the tool's command line up to the command).
    QTest::newRow("server, a log-in's name in another case")
        << "postgres"
        << "owner"
        << "LOGIN"
        << "There is no account and no log-in named \"%1\"; there is a log-in named \"%lower\".";
    QTest::newRow("server, an account whose log-in's name is in another case")
        << "postgres"
        << "owner"
        << "Account"
        << "The account \"%1\" has no log-in of that name on the server, but the log-in \"%lower\" signs in to it (the "
           "server takes a log-in's name exactly as it is written, and a log-in finds its account in any case). Change "
           "the password of that log-in:\n    %again password %lower";
    QTest::newRow("server, the owner and a superuser") << "postgres"
                                                       << "owner"
                                                       << "superuser" << superuser;
    QTest::newRow("server, the owner and a replication log-in")
        << "postgres"
        << "owner"
        << "replication"
        << "The log-in you signed in with may not change the password of %1: %1 is a replication log-in of the "
           "server, and only a superuser may change the password of a replication log-in. Ask a superuser of the "
           "server to change it, or let %1 change their own password by signing in as %1.";
    QTest::newRow("server, a clerk and a superuser") << "postgres"
                                                     << "clerk"
                                                     << "superuser" << superuser;
    QTest::newRow("server, a clerk and another clerk")
        << "postgres"
        << "clerk"
        << "clerk"
        << "The log-in you signed in with may not change the password of %1: that needs the right to manage log-ins "
           "(CREATEROLE), which this log-in does not have. Ask a log-in that has it (the server's superuser, or a "
           "database owner made with CREATEROLE) to change it, or let %1 change their own password by signing in "
           "as %1.";
}

// A password the tool could not set is refused, for its true reason, before the new one
// is asked for: only the sign-in password is on the input, so a prompt would find
// nothing to read.
void tst_Tools::passwordChangeThatCannotBeMadeIsRefusedFirst()
{
    QFETCH(QString, engine);
    QFETCH(QString, signer);
    QFETCH(QString, user);
    QFETCH(QString, refusal);
    if (!TestDatabase::engines().contains(engine))
        QSKIP("Set MIRRANE_PG_TEST to run the PostgreSQL tests of the tools.");
    TestDatabase db(engine);
    const auto clerk = db.clerkEndpoint();
    if (!clerk)
        QSKIP("Set MIRRANE_PG_CLERK (scripts/test.sh does) to run the clerks' role tests.");
    QStringList arguments{"--file", clerk->sqliteFile};
    QString input;
    // The log-ins of this test alone, dropped at its end.
    QStringList made;
    const auto dropRoles = qScopeGuard([&] {
        for (const QString &role : std::as_const(made))
            db.connection().exec(QStringLiteral("DROP ROLE %1").arg(role));
    });
    if (engine == QLatin1String("postgres")) {
        const QString suffix = db.endpoint().database.section(QLatin1Char('_'), -1);
        const auto makeRole = [&](const QString &name, const QString &attributes) {
            db.connection().exec(QStringLiteral("CREATE ROLE %1 %2").arg(name, attributes));
            made << name;
            return name;
        };
        Db::Endpoint signIn = *clerk;
        if (signer == QLatin1String("owner")) {
            // README's owner: CREATEROLE, no superuser.
            signIn.user = makeRole(QStringLiteral("owner_") + suffix,
                QStringLiteral("LOGIN CREATEROLE PASSWORD '%1' IN ROLE mirrane_clerks").arg(kPassword));
            signIn.password = kPassword;
        }
        if (user == QLatin1String("superuser"))
            user = db.endpoint().user;
        else if (user == QLatin1String("clerk"))
            user = makeRole(QStringLiteral("other_") + suffix, QStringLiteral("LOGIN IN ROLE mirrane_clerks"));
        else if (user == QLatin1String("replication"))
            user = makeRole(QStringLiteral("replica_") + suffix, QStringLiteral("LOGIN REPLICATION"));
        else if (user == QLatin1String("LOGIN"))
            user
                = makeRole(QStringLiteral("login_") + suffix, QStringLiteral("LOGIN IN ROLE mirrane_clerks")).toUpper();
        else if (user == QLatin1String("account") || user == QLatin1String("Account")) {
            user += QLatin1Char('_') + suffix;
            addServerAccount(db, user);
            if (user.at(0).isUpper())
                makeRole(user.toLower(), QStringLiteral("LOGIN IN ROLE mirrane_clerks"));
        }
        arguments = QStringList{"--server", signIn.server, "--user", signIn.user, "--database", signIn.database};
        input = signIn.password + "\n";
    }
    const QString again = (QStringList{QLatin1String(MIRRANE_ACCOUNTS_TOOL)} + arguments).join(QLatin1Char(' '));
    const Run r = accounts(arguments << "password" << user, input);
    QCOMPARE(r.err,
        QStringLiteral("mirrane-accounts: %1\n")
            .arg(QString(refusal)
                     .replace(QLatin1String("%lower"), user.toLower())
                     .replace(QLatin1String("%again"), again)
                     .arg(user)));
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.out, QString());
}

void tst_Tools::passwordAdviceWorksAsWritten_data()
{
    // %1: this test's own part of a name (log-ins are the server's, not the database's)
    QTest::addColumn<QString>("account"); // "": none
    // Log-ins there are already, in the clerks' role, as CREATE ROLE names them: without
    // double quotes the server makes the name in small letters.
    QTest::addColumn<QStringList>("logIns");
    QTest::addColumn<QString>("name"); // given to `password`
    // What the refusal advises, done as written: "statement" (run as the owner, then the
    // same name given again), "commands" (each command line run by a shell) or "named"
    // (the name of the log-in it names given instead).
    QTest::addColumn<QString>("advice");
    if (!TestDatabase::engines().contains(QStringLiteral("postgres")))
        QSKIP("Set MIRRANE_PG_TEST to run the PostgreSQL tests of the tools.");
    QTest::newRow("an account without its log-in") << "carl_%1" << QStringList{} << "carl_%1"
                                                   << "statement";
    QTest::newRow("an account whose log-in was made without quotes") << "Dora_%1" << QStringList{"Dora_%1"} << "Dora_%1"
                                                                     << "commands";
    QTest::newRow("an account with two log-ins in other cases")
        << "Dora_%1" << QStringList{"Dora_%1", "\"DORA_%1\""} << "Dora_%1"
        << "commands";
    // The command line quotes the name for the shell.
    QTest::newRow("a log-in whose name the shell must have quoted")
        << "Dora O'Hara_%1" << QStringList{"\"dora o'hara_%1\""} << "DORA O'HARA_%1"
        << "commands";
    QTest::newRow("a log-in's name in another case") << "" << QStringList{"bob_%1"} << "BOB_%1"
                                                     << "named";
}

// What the tool advises when a password cannot be set, done as written (the log-in made
// by README's owner, who has CREATEROLE and is no superuser), lets the tool set the
// password, and the log-in sign in, find its account as the program's log-in finds it,
// and read the program's data.
void tst_Tools::passwordAdviceWorksAsWritten()
{
    QFETCH(QString, account);
    QFETCH(QStringList, logIns);
    QFETCH(QString, name);
    QFETCH(QString, advice);
    TestDatabase db(QStringLiteral("postgres"));
    const auto clerk = db.clerkEndpoint();
    if (!clerk)
        QSKIP("Set MIRRANE_PG_CLERK (scripts/test.sh does) to run the clerks' role tests.");
    const QString suffix = db.endpoint().database.section(QLatin1Char('_'), -1);
    for (QString *text : {&account, &name})
        text->replace(QLatin1String("%1"), suffix);
    for (QString &login : logIns)
        login.replace(QLatin1String("%1"), suffix);
    Db::Endpoint owner = *clerk;
    owner.user = QStringLiteral("owner_") + suffix;
    owner.password = kPassword;
    // The log-ins of this test, as a statement names them, dropped at its end.
    QStringList made{owner.user};
    const auto dropRoles = qScopeGuard([&] {
        for (const QString &role : std::as_const(made))
            db.connection().exec(QStringLiteral("DROP ROLE IF EXISTS %1").arg(role));
    });
    db.connection().exec(QStringLiteral("CREATE ROLE %1 LOGIN CREATEROLE PASSWORD '%2' IN ROLE mirrane_clerks")
                             .arg(owner.user, kPassword));
    for (const QString &login : std::as_const(logIns)) {
        db.connection().exec(QStringLiteral("CREATE ROLE %1 LOGIN IN ROLE mirrane_clerks").arg(login));
        made << login;
    }
    if (!account.isEmpty())
        addServerAccount(db, account);
    const QStringList where{"--server", owner.server, "--user", owner.user, "--database", owner.database};
    const QString newPassword = QStringLiteral("Ward 6 colt;");
    const QString newInput = owner.password + "\n" + newPassword + "\n" + newPassword + "\n";

    Run r = accounts(where + QStringList{"password", name}, owner.password + "\n");
    QCOMPARE(r.exitCode, 1);
    QStringList signIns; // the log-ins whose password the advice changed
    if (advice == QLatin1String("statement")) {
        static const QRegularExpression makeIt(QStringLiteral("\\((CREATE ROLE [^\\n]*)\\), then set its password"));
        const QRegularExpressionMatch statement = makeIt.match(r.err);
        QVERIFY2(statement.hasMatch(), qPrintable(r.err));
        made << QLatin1Char('"') + account + QLatin1Char('"');
        try {
            Db::Connection::connect(owner)->exec(statement.captured(1));
        } catch (const Db::Error &e) {
            QFAIL(qPrintable(QStringLiteral("%1 failed: %2").arg(statement.captured(1), e.message())));
        }
        r = accounts(where + QStringList{"password", name}, newInput);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.exitCode, 0);
        signIns << account;
    } else if (advice == QLatin1String("commands")) {
        // Each command on a line of its own, after the sentence.
        const QStringList lines = r.err.trimmed().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 1 + logIns.size());
        for (const QString &line : lines.mid(1)) {
            QVERIFY2(line.startsWith(QLatin1String("    ")), qPrintable(r.err));
            r = run("/bin/sh", {"-c", line.trimmed()}, newInput);
            QCOMPARE(r.err, QString());
            QCOMPARE(r.exitCode, 0);
        }
        // Every log-in of the account, by the name the server gave it.
        for (const QString &login : std::as_const(logIns))
            signIns << (login.startsWith(QLatin1Char('"')) ? login.mid(1, login.size() - 2) : login.toLower());
    } else {
        static const QRegularExpression named(QStringLiteral("there is a log-in named \"([^\"]+)\""));
        const QRegularExpressionMatch login = named.match(r.err);
        QVERIFY2(login.hasMatch(), qPrintable(r.err));
        r = accounts(where + QStringList{"password", login.captured(1)}, newInput);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.exitCode, 0);
        signIns << login.captured(1);
    }
    QCOMPARE(signIns.size(), qMax(qsizetype(1), logIns.size()));

    for (const QString &user : std::as_const(signIns)) {
        Db::Endpoint signIn = owner;
        signIn.user = user;
        signIn.password = newPassword;
        try {
            auto c = Db::Connection::connect(signIn);
            QVERIFY(!c->open(Db::Call(QStringLiteral("sp_GetCompanyProfile"))).columns().isEmpty());
            // The program's log-in looks the account up by the log-in's name.
            const Db::Recordset found
                = c->open(Db::Call(QStringLiteral("sp_Portiva_GetUser"), {Db::Value::text(user)}));
            QCOMPARE(found.eof() ? QString() : found.text(QStringLiteral("UserName")), account);
        } catch (const Db::Error &e) {
            QFAIL(qPrintable(QStringLiteral("%1 cannot sign in and read: %2").arg(user, e.message())));
        }
    }
}

void tst_Tools::passwordTrialLeavesNoTrace_data()
{
    TestDatabase::addEngineColumn();
}

// The change that the tool tries before asking is rolled back: a run that then gets no
// new password leaves the old one working, and a clerk may still change their own.
void tst_Tools::passwordTrialLeavesNoTrace()
{
    QFETCH(QString, engine);
    if (!TestDatabase::engines().contains(engine))
        QSKIP("Set MIRRANE_PG_TEST to run the PostgreSQL tests of the tools.");
    TestDatabase db(engine);
    const QString newPassword = QStringLiteral("Ward 4 mare?");
    QStringList arguments;
    QString signIn; // the input before the new password
    std::function<bool(const QString &)> works; // whether the account's password is this one
    QString user = QStringLiteral("ana");
    std::optional<Db::Endpoint> own;
    const auto dropRole = qScopeGuard([&] {
        if (own)
            db.connection().exec(QStringLiteral("DROP ROLE %1").arg(user));
    });
    if (engine == QLatin1String("postgres")) {
        const auto clerk = db.clerkEndpoint();
        if (!clerk)
            QSKIP("Set MIRRANE_PG_CLERK (scripts/test.sh does) to run the clerks' role tests.");
        // A clerk's log-in of this test alone: other tests use the shared clerk's password.
        user = QStringLiteral("clerk_") + db.endpoint().database.section(QLatin1Char('_'), -1);
        db.connection().exec(
            QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2' IN ROLE mirrane_clerks").arg(user, kPassword));
        own = clerk;
        own->user = user;
        arguments = QStringList{"--server", own->server, "--user", user, "--database", own->database};
        signIn = kPassword + "\n";
        works = [&own](const QString &password) {
            Db::Endpoint endpoint = *own;
            endpoint.password = password;
            try {
                Db::Connection::connect(endpoint).reset();
                return true;
            } catch (const Db::Error &) {
                return false;
            }
        };
    } else {
        arguments = QStringList{"--file", db.endpoint().sqliteFile};
        QCOMPARE(accounts(arguments + QStringList{"add", user, "--code", "1", "--name", "Ana", "--department", "HR"},
                     kPassword + "\n" + kPassword + "\n")
                     .exitCode,
            0);
        works = [&db, user](const QString &password) {
            return Portiva::PasswordHash::verify(password,
                db.connection()
                    .open(Db::Call(QStringLiteral("sp_Portiva_GetUser"), {Db::Value::text(user)}))
                    .text(QStringLiteral("PasswordHash")));
        };
        QVERIFY(works(kPassword));
    }
    arguments << "password" << user;

    Run r = accounts(arguments, signIn);
    QCOMPARE(r.err, QStringLiteral("mirrane-accounts: No password was given.\n"));
    QCOMPARE(r.exitCode, 1);
    QVERIFY(works(kPassword));

    r = accounts(arguments, signIn + newPassword + "\n" + newPassword + "\n");
    QCOMPARE(r.err, QString());
    QCOMPARE(r.out,
        QStringLiteral("Changed the password of the %1 %2.\n")
            .arg(own ? QStringLiteral("log-in") : QStringLiteral("account"), user));
    QCOMPARE(r.exitCode, 0);
    QVERIFY(works(newPassword));
    QVERIFY(!works(kPassword));
}

void tst_Tools::nameInAnotherCaseIsTheAccountTheLogInFinds_data()
{
    TestDatabase::addEngineColumn();
}

// The log-in finds an account by its name in any case, `add` refuses the name in any
// case, and so disable, enable and password take "ANA" for ana's account, not for a
// name without one; on a server, password changes the password of ana's log-in. Each
// names the account, or the log-in, as it is stored: ana, the name that signs in.
void tst_Tools::nameInAnotherCaseIsTheAccountTheLogInFinds()
{
    QFETCH(QString, engine);
    if (!TestDatabase::engines().contains(engine))
        QSKIP("Set MIRRANE_PG_TEST to run the PostgreSQL tests of the tools.");
    TestDatabase db(engine);
    const bool embedded = engine == QLatin1String("sqlite");
    const Db::Endpoint &owner = db.endpoint();
    const QStringList where = embedded
        ? QStringList{"--file", owner.sqliteFile}
        : QStringList{"--server", owner.server, "--user", owner.user, "--database", owner.database};
    const QString signIn = embedded ? QString() : owner.password + "\n";
    // On a server the account's log-in, of this test alone (log-ins are the server's).
    const QString name
        = embedded ? QStringLiteral("ana") : QStringLiteral("ana_") + owner.database.section(QLatin1Char('_'), -1);
    std::optional<Db::Endpoint> login;
    const auto dropRole = qScopeGuard([&] {
        if (login)
            db.connection().exec(QStringLiteral("DROP ROLE %1").arg(name));
    });
    if (!embedded) {
        login = db.clerkEndpoint();
        if (!login)
            QSKIP("Set MIRRANE_PG_CLERK (scripts/test.sh does) to run the clerks' role tests.");
        db.connection().exec(QStringLiteral("CREATE ROLE %1 LOGIN IN ROLE mirrane_clerks").arg(name));
        login->user = name;
    }
    QCOMPARE(accounts(where + QStringList{"add", name, "--code", "1", "--name", "Ana", "--department", "HR"},
                 signIn + (embedded ? kPassword + "\n" + kPassword + "\n" : QString()))
                 .exitCode,
        0);
    const auto account = [&db, name] {
        return db.connection().open(Db::Call(QStringLiteral("sp_Portiva_GetUser"), {Db::Value::text(name)}));
    };
    const QString upper = name.toUpper();

    Run r = accounts(where + QStringList{"disable", upper}, signIn);
    QCOMPARE(r.err, QString());
    QCOMPARE(r.out, QStringLiteral("Disabled the account %1.\n").arg(name));
    QCOMPARE(account().integer(QStringLiteral("Disabled")), 1);
    r = accounts(where + QStringList{"enable", name.at(0).toUpper() + name.mid(1)}, signIn);
    QCOMPARE(r.err, QString());
    QCOMPARE(r.out, QStringLiteral("Enabled the account %1.\n").arg(name));
    QCOMPARE(account().integer(QStringLiteral("Disabled")), 0);

    const QString newPassword = QStringLiteral("Ward 5 foal.");
    r = accounts(where + QStringList{"password", upper}, signIn + newPassword + "\n" + newPassword + "\n");
    QCOMPARE(r.err, QString());
    QCOMPARE(r.out,
        QStringLiteral("Changed the password of the %1 %2.\n")
            .arg(embedded ? QStringLiteral("account") : QStringLiteral("log-in"), name));
    QCOMPARE(r.exitCode, 0);
    if (embedded) {
        QVERIFY(Portiva::PasswordHash::verify(newPassword, account().text(QStringLiteral("PasswordHash"))));
    } else {
        login->password = newPassword;
        try {
            Db::Connection::connect(*login).reset();
        } catch (const Db::Error &e) {
            QFAIL(qPrintable(QStringLiteral("%1 cannot sign in with the new password: %2").arg(name, e.message())));
        }
    }
}

void tst_Tools::passwordNamesTheLogInItChanged_data()
{
    // %1: this test's own part of a name (log-ins are the server's, not the database's)
    QTest::addColumn<QString>("account");
    QTest::addColumn<QStringList>("logIns"); // as CREATE ROLE names them
    QTest::addColumn<QString>("name"); // given to `password`
    QTest::addColumn<QString>("changed"); // the log-in whose password changes
    if (!TestDatabase::engines().contains(QStringLiteral("postgres")))
        QSKIP("Set MIRRANE_PG_TEST to run the PostgreSQL tests of the tools.");
    // An unquoted CREATE ROLE Ana makes the log-in ana, which signs in to the account Ana.
    QTest::newRow("the log-in ana of the account Ana") << "Ana_%1" << QStringList{"Ana_%1"} << "ana_%1"
                                                       << "ana_%1";
    QTest::newRow("the account ana given as Ana") << "ana_%1" << QStringList{"ana_%1"} << "Ana_%1"
                                                  << "ana_%1";
    // The account's own log-in, not the one of the name typed.
    QTest::newRow("ana given, the log-in Ana of the account Ana")
        << "Ana_%1" << QStringList{"\"Ana_%1\"", "ana_%1"} << "ana_%1"
        << "Ana_%1";
}

// On a server `password` says which log-in's password it changed, by the name the server
// takes exactly, whatever the case of the name typed: that log-in signs in with the new
// password.
void tst_Tools::passwordNamesTheLogInItChanged()
{
    QFETCH(QString, account);
    QFETCH(QStringList, logIns);
    QFETCH(QString, name);
    QFETCH(QString, changed);
    TestDatabase db(QStringLiteral("postgres"));
    auto login = db.clerkEndpoint();
    if (!login)
        QSKIP("Set MIRRANE_PG_CLERK (scripts/test.sh does) to run the clerks' role tests.");
    const QString suffix = db.endpoint().database.section(QLatin1Char('_'), -1);
    for (QString *text : {&account, &name, &changed})
        text->replace(QLatin1String("%1"), suffix);
    QStringList made;
    const auto dropRoles = qScopeGuard([&] {
        for (const QString &role : std::as_const(made))
            db.connection().exec(QStringLiteral("DROP ROLE IF EXISTS %1").arg(role));
    });
    for (QString login : std::as_const(logIns)) {
        login.replace(QLatin1String("%1"), suffix);
        db.connection().exec(QStringLiteral("CREATE ROLE %1 LOGIN IN ROLE mirrane_clerks").arg(login));
        made << login;
    }
    addServerAccount(db, account);
    const Db::Endpoint &owner = db.endpoint();
    const QStringList where{"--server", owner.server, "--user", owner.user, "--database", owner.database};
    const QString newPassword = QStringLiteral("Ward 7 pony:");

    const Run r = accounts(
        where + QStringList{"password", name}, owner.password + "\n" + newPassword + "\n" + newPassword + "\n");
    QCOMPARE(r.err, QString());
    QCOMPARE(r.out, QStringLiteral("Changed the password of the log-in %1.\n").arg(changed));
    QCOMPARE(r.exitCode, 0);
    login->user = changed;
    login->password = newPassword;
    try {
        Db::Connection::connect(*login).reset();
    } catch (const Db::Error &e) {
        QFAIL(qPrintable(QStringLiteral("%1 cannot sign in with the new password: %2").arg(changed, e.message())));
    }
}

void tst_Tools::runCommandBuildsOnlyForASessionTheProgramOpens_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<QString>("refusal"); // empty: the command goes on to build
    QTest::newRow("no session") << ""
                                << ""
                                << "No desktop session here (neither DISPLAY nor WAYLAND_DISPLAY is set), and the "
                                   "program\nopens windows. Run this command in a terminal of your desktop session, "
                                   "as the user\nwho will use the program. Nothing was installed or built.\n";
    QTest::newRow("Wayland without X")
        << ""
        << "wayland-0"
        << "This Wayland session has no X server (WAYLAND_DISPLAY is set, DISPLAY is not), and the\nprogram opens "
           "its windows through X. Turn on XWayland in your desktop (or log in to an\nX11 session), then run this "
           "command again in a terminal of that session, as the user\nwho will use the program. Nothing was "
           "installed or built.\n";
    QTest::newRow("X") << ":0"
                       << ""
                       << "";
    QTest::newRow("Wayland with XWayland") << ":0"
                                           << "wayland-0"
                                           << "";
}

// Command 1 (scripts/run.sh) installs and builds only for a session whose windows the
// program can open: through X, which a Wayland desktop offers as XWayland. The package
// and build commands it would run are stand-ins here that note each call.
void tst_Tools::runCommandBuildsOnlyForASessionTheProgramOpens()
{
    QFETCH(QString, display);
    QFETCH(QString, wayland);
    QFETCH(QString, refusal);
    QTemporaryDir stubs;
    QVERIFY(stubs.isValid());
    const QString calls = stubs.filePath(QStringLiteral("calls"));
    // Every package is there; installing and building are noted and stop the script.
    const QList<QPair<QString, QString>> commands{{"dpkg-query", "printf 'install ok installed'"},
        {"apt-get", "echo \"$0 $*\" >> '" + calls + "'; exit 3"}, {"sudo", "echo \"$0 $*\" >> '" + calls + "'; exit 3"},
        {"cmake", "echo \"$0 $*\" >> '" + calls + "'; exit 3"}};
    for (const auto &[name, body] : commands) {
        QFile stub(stubs.filePath(name));
        QVERIFY(stub.open(QIODevice::WriteOnly));
        stub.write(("#!/bin/sh\n" + body + "\n").toUtf8());
        stub.close();
        QVERIFY(stub.setPermissions(stub.permissions() | QFile::ExeOwner));
    }
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), stubs.path() + QStringLiteral(":/usr/bin:/bin"));
    environment.insert(QStringLiteral("HOME"), stubs.path());
    environment.insert(QStringLiteral("MIRRANE_BUILD_DIR"), stubs.filePath(QStringLiteral("build")));
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    if (!wayland.isEmpty())
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), wayland);
    QProcess script;
    script.setProcessEnvironment(environment);
    script.start(QStringLiteral("bash"), {QStringLiteral(MIRRANE_SOURCE_DIR "/scripts/run.sh")});
    script.closeWriteChannel();
    QVERIFY(script.waitForFinished(60000));
    const QString err = QString::fromUtf8(script.readAllStandardError());
    QFile noted(calls);
    const QString ran = noted.open(QIODevice::ReadOnly) ? QString::fromUtf8(noted.readAll()) : QString();
    if (refusal.isEmpty()) {
        QVERIFY2(ran.contains(QLatin1String("/cmake -S")), qPrintable(err + ran));
        return;
    }
    QCOMPARE(err, refusal);
    QCOMPARE(script.exitCode(), 1);
    QCOMPARE(ran, QString());
}

QTEST_GUILESS_MAIN(tst_Tools)
#include "tst_Tools.moc"
