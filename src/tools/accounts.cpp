// mirrane-accounts: the accounts of the log-in, kept from the command line.
//
//   mirrane-accounts [WHERE] list
//   mirrane-accounts [WHERE] add USER --code CODE --name NAME --department DEPT [--rights RIGHTS]
//   mirrane-accounts [WHERE] password USER
//   mirrane-accounts [WHERE] disable USER | enable USER
//
// WHERE is nothing (the embedded PAYROLL_HOSPITAL database in the user's data folder),
// --file PATH (another embedded database file), or --server HOST[:PORT] --user LOGIN
// (a PostgreSQL server; the log-in's password is asked for). --database NAME names
// another database than PAYROLL_HOSPITAL. An embedded database file that is not there
// is made only by `add`, which says so; the other commands refuse it. A PostgreSQL
// database is never made here.
//
// Passwords are read from the terminal without echo, or one per line from standard
// input when that is not a terminal. On the embedded database they are stored as the
// log-in stores them, as salted hashes; on a PostgreSQL server the server checks the
// password of its own log-in, so the account keeps none and `password` changes the
// log-in's (handed to the server as its verifier, never as the password).
//
// Letter case: a name finds its account in any case, the exact name first. A server
// takes a log-in's name exactly as written, so the log-in `dora` (made by an unquoted
// CREATE ROLE Dora) signs in to the account `Dora`; `password Dora` then names that
// log-in and the command that changes its password instead of advising a second log-in.
// What a command changed is named as it is stored, not as it was typed: `disable ANA`
// says "Disabled the account ana.", and on a server `password` names the log-in whose
// password changed ("Changed the password of the log-in ana."), the name to sign in with.

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "portiva/PasswordHash.h"
#include "portiva/ServerPassword.h"
#include "server/Registry.h"
#include "server/UserProcedures.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>

#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <optional>

using Db::Call;
using Db::Value;

namespace {

const char *const kUsage
    = "usage: mirrane-accounts [--file PATH | --server HOST[:PORT] --user LOGIN] [--database NAME] COMMAND\n"
      "commands:\n"
      "  list                                   the accounts (user, employee, department, rights, state)\n"
      "  add USER --code CODE --name NAME --department DEPT [--rights RIGHTS]\n"
      "                                         a new account; on the embedded database its password\n"
      "                                         is asked for twice\n"
      "  password USER                          a new password (on a PostgreSQL server: the server\n"
      "                                         log-in's own)\n"
      "  disable USER | enable USER             refuse or allow the account's log-in\n"
      "Only the departments HR and 00 may use the program. Rights that begin with AS open the\n"
      "company profile. Without --file or --server the tool works on the embedded database in\n"
      "the data folder; `add` makes a new embedded database file when there is none, and says\n"
      "so; the other commands refuse a file that does not exist.\n"
      "Letter case: a user name finds its account in any case, the exact name first (ANA is\n"
      "the account ana); add refuses a name that has an account in any case. A PostgreSQL\n"
      "server takes a log-in's name exactly as written (an unquoted CREATE ROLE Dora makes\n"
      "the log-in dora), and the log-in then signs in to its account found in any case (dora\n"
      "to the account Dora). There `password` changes the password of the log-in named\n"
      "exactly as the account the name finds, else of the log-in named exactly as given\n"
      "(password dora), and names the log-in to give when neither is there.\n";

// A wrong command line: what was wrong on the first line, then the usage.
int wrongArguments(QTextStream &err, const QString &problem)
{
    err << "mirrane-accounts: " << problem << "\n" << kUsage;
    return 2;
}

// The command line, taken apart; `problem` says what was wrong with it.
struct Arguments {
    bool help = false;
    QString problem;
    QHash<QString, QString> options; // by name, "--file" ...
    QStringList words; // the command and its user name

    std::optional<QString> option(const char *name) const
    {
        const auto found = options.constFind(QLatin1String(name));
        return found == options.constEnd() ? std::nullopt : std::optional<QString>(*found);
    }
    bool has(const char *name) const { return options.contains(QLatin1String(name)); }
};

Arguments parse(const QStringList &args)
{
    static const QStringList known{QStringLiteral("--file"), QStringLiteral("--server"), QStringLiteral("--user"),
        QStringLiteral("--database"), QStringLiteral("--code"), QStringLiteral("--name"),
        QStringLiteral("--department"), QStringLiteral("--rights")};
    Arguments a;
    const auto complain = [&a](const QString &problem) {
        if (a.problem.isEmpty())
            a.problem = problem;
    };
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            a.help = true;
        } else if (known.contains(arg)) {
            if (i + 1 >= args.size())
                complain(QStringLiteral("%1 needs a value.").arg(arg));
            else if (a.options.contains(arg))
                complain(QStringLiteral("%1 is given twice.").arg(arg));
            else
                a.options.insert(arg, args.at(i + 1));
            ++i;
        } else if (arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
            complain(QStringLiteral("There is no option %1.").arg(arg));
        } else {
            a.words << arg;
        }
    }
    if (!a.problem.isEmpty())
        return a;

    static const QStringList commands{QStringLiteral("list"), QStringLiteral("add"), QStringLiteral("password"),
        QStringLiteral("disable"), QStringLiteral("enable")};
    if (a.words.isEmpty()) {
        complain(QStringLiteral("No command was given."));
        return a;
    }
    const QString command = a.words.first();
    if (!commands.contains(command)) {
        complain(QStringLiteral("There is no command \"%1\".").arg(command));
        return a;
    }
    const bool list = command == QLatin1String("list");
    if (list && a.words.size() > 1)
        complain(QStringLiteral("list takes no user name (\"%1\" was given).").arg(a.words.at(1)));
    else if (!list && a.words.size() < 2)
        complain(QStringLiteral("%1 needs the user name of the account.").arg(command));
    else if (a.words.size() > 2)
        complain(QStringLiteral("%1 takes one user name; \"%2\" is one too many.").arg(command, a.words.at(2)));

    if (a.has("--file") && a.has("--server"))
        complain(QStringLiteral("--file (an embedded database file) and --server (a PostgreSQL server) cannot go "
                                "together."));
    else if (a.has("--server") && !a.has("--user"))
        complain(QStringLiteral("--server needs --user, the log-in on that server."));
    else if (a.has("--user") && !a.has("--server"))
        complain(QStringLiteral("--user goes with --server: the embedded database asks for no log-in."));

    if (command == QLatin1String("add")) {
        QStringList missing;
        for (const char *name : {"--code", "--name", "--department"}) {
            if (!a.has(name))
                missing << QLatin1String(name);
        }
        if (!missing.isEmpty())
            complain(QStringLiteral("add needs --code, --name and --department (missing: %1).")
                         .arg(missing.join(QStringLiteral(", "))));
    } else {
        for (const char *name : {"--code", "--name", "--department", "--rights"}) {
            if (a.has(name))
                complain(QStringLiteral("%1 goes only with add.").arg(QLatin1String(name)));
        }
    }
    return a;
}

// The departments whose users the program lets in (exactly, in capitals).
bool mayUseTheProgram(const QString &department)
{
    return department == QLatin1String("HR") || department == QLatin1String("00");
}

// One line from standard input; from a terminal without echo.
std::optional<QString> readSecret(const QString &prompt)
{
    const bool terminal = ::isatty(STDIN_FILENO);
    termios saved{};
    if (terminal) {
        std::fputs(qPrintable(prompt), stderr);
        std::fflush(stderr);
        ::tcgetattr(STDIN_FILENO, &saved);
        termios silent = saved;
        silent.c_lflag &= ~tcflag_t(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent);
    }
    QByteArray line;
    int c = 0;
    while ((c = std::fgetc(stdin)) != EOF && c != '\n')
        line.append(char(c));
    if (terminal) {
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        std::fputc('\n', stderr);
    }
    if (c == EOF && line.isEmpty())
        return std::nullopt;
    if (line.endsWith('\r'))
        line.chop(1);
    QString text = QString::fromUtf8(line);
    line.fill('\0');
    return text;
}

void forget(QString &secret)
{
    secret.fill(QChar(0));
    secret.clear();
}

// A new password for `whom` (a name, or "the log-in ana") typed twice, turned into what
// is stored (`keep`: a hash or the server's verifier); the password itself is wiped.
QString newPassword(const QString &whom, QString (*keep)(const QString &))
{
    std::optional<QString> first = readSecret(QStringLiteral("New password for %1: ").arg(whom));
    std::optional<QString> second = readSecret(QStringLiteral("The same password again: "));
    if (!first || !second)
        throw Db::Error(QStringLiteral("No password was given."));
    QString problem;
    if (first->isEmpty())
        problem = QStringLiteral("The password cannot be empty.");
    else if (*first != *second)
        problem = QStringLiteral("The two passwords are not the same.");
    const QString kept = problem.isEmpty() ? keep(*first) : QString();
    forget(*first);
    forget(*second);
    if (!problem.isEmpty())
        throw Db::Error(problem);
    return kept;
}

// A word of a command line as a shell takes it: as it is when it is plain, else in
// single quotes.
QString shellWord(QString word)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./:@%+=,-]+$"));
    if (plain.match(word).hasMatch())
        return word;
    return QLatin1Char('\'') + word.replace(QLatin1Char('\''), QStringLiteral("'\\''")) + QLatin1Char('\'');
}

// The names in double quotes, as a list in words: "a", "b" and "c".
QString quotedNames(const QStringList &names)
{
    QStringList quoted;
    for (const QString &name : names)
        quoted << QLatin1Char('"') + name + QLatin1Char('"');
    const QString last = quoted.takeLast();
    return quoted.isEmpty() ? last : quoted.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

// The account a user name signs in to, as the log-in finds it (the exact name first, else
// the name in another case); empty when it finds none.
QString accountOf(Db::Connection &c, const QString &name)
{
    const Db::Recordset row = c.open(Call(QStringLiteral("sp_Portiva_GetUser"), {Value::text(name)}));
    return row.eof() ? QString() : row.text(QStringLiteral("UserName"));
}

// Whose password `password USER` sets, in words: on the embedded database the account the
// name finds; on a server the log-in sp_Portiva_SetServerPassword changes. That name, not
// the one typed, is the one to sign in with.
QString passwordHolder(Db::Connection &c, const QString &user, bool embedded)
{
    return embedded ? QStringLiteral("the account ") + accountOf(c, user)
                    : QStringLiteral("the log-in ") + Server::serverPasswordLogIn(c, user);
}

// On a server, why `password USER` would change nothing while a log-in signs in to the
// account USER finds: the account has no log-in of its own name, USER names no log-in,
// and log-ins whose names differ from the account's in letter case alone find it (an
// unquoted CREATE ROLE Dora makes the log-in dora, which signs in to the account Dora).
// Names them and the command that changes each one's password (`again` gives the
// command line up to its user name); empty when there is no such log-in.
QString logInsOfAnotherCase(Db::Connection &c, const QString &user, const QStringList &again)
{
    const QString account = accountOf(c, user);
    if (account.isEmpty() || Server::serverRoleExists(c, account) || Server::serverRoleExists(c, user))
        return QString();
    QStringList logIns;
    for (Db::Recordset rs = c.select(QStringLiteral("SELECT rolname FROM pg_roles WHERE rolcanlogin"
                                                    " AND LOWER(rolname) = LOWER(?) ORDER BY rolname"),
             {account});
         !rs.eof(); rs.moveNext()) {
        // A log-in whose own name has an account signs in to that one.
        if (accountOf(c, rs.text(0)) == account)
            logIns << rs.text(0);
    }
    if (logIns.isEmpty())
        return QString();
    QString text = QStringLiteral("The account \"%1\" has no log-in of that name on the server, but %2 %3 in to "
                                  "it (the server takes a log-in's name exactly as it is written, and a log-in "
                                  "finds its account in any case). Change the password of %4:")
                       .arg(account,
                           (logIns.size() == 1 ? QStringLiteral("the log-in ") : QStringLiteral("the log-ins "))
                               + quotedNames(logIns),
                           logIns.size() == 1 ? QStringLiteral("signs") : QStringLiteral("sign"),
                           logIns.size() == 1 ? QStringLiteral("that log-in")
                                              : QStringLiteral("the one its clerk signs in with"));
    for (const QString &login : std::as_const(logIns)) {
        QStringList words = again;
        words << QStringLiteral("password") << login;
        for (QString &word : words)
            word = shellWord(word);
        text += QStringLiteral("\n    ") + words.join(QLatin1Char(' '));
    }
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The program's own names, so the data folder is the program's.
    QCoreApplication::setOrganizationName(QStringLiteral("Calvor"));
    QCoreApplication::setApplicationName(QStringLiteral("Mirrane"));
    QTextStream out(stdout);
    QTextStream err(stderr);

    const Arguments args = parse(QCoreApplication::arguments().mid(1));
    if (args.help) {
        out << kUsage;
        return 0;
    }
    if (!args.problem.isEmpty())
        return wrongArguments(err, args.problem);
    const QString command = args.words.first();
    const QString user = args.words.value(1);
    const auto server = args.option("--server");
    const auto department = args.option("--department");

    try {
        // An account of another department could not log in: refused before anything is asked.
        if (command == QLatin1String("add") && !mayUseTheProgram(*department)) {
            throw Db::Error(QStringLiteral("The department must be HR or 00: only users of the HR department (HR) "
                                           "or of department 00 may use the program, so an account of department "
                                           "\"%1\" could not log in.")
                                .arg(*department));
        }

        Db::Endpoint endpoint;
        endpoint.database = args.option("--database").value_or(QStringLiteral("PAYROLL_HOSPITAL"));
        endpoint.sqliteFile = args.option("--file").value_or(QString());
        endpoint.server = server.value_or(QString());
        QString created; // the embedded database file this run makes
        if (!endpoint.isEmbedded()) {
            endpoint.user = *args.option("--user");
            std::optional<QString> password
                = readSecret(QStringLiteral("Password of %1 on %2: ").arg(endpoint.user, *server));
            if (!password)
                throw Db::Error(QStringLiteral("No password was given."));
            endpoint.password = *password;
            forget(*password);
        } else {
            // A mistyped path or database name must not become a new database: only
            // `add` makes one, and says so.
            const QFileInfo file(
                endpoint.sqliteFile.isEmpty() ? Db::Connection::embeddedFile(endpoint.database) : endpoint.sqliteFile);
            if (!file.exists() || file.size() == 0) {
                if (command != QLatin1String("add")) {
                    throw Db::Error(
                        QStringLiteral("There is no database in \"%1\": the file %2. Check the path "
                                       "(--file) or the database name (--database).")
                            .arg(file.absoluteFilePath(),
                                file.exists() ? QStringLiteral("is empty") : QStringLiteral("does not exist")));
                }
                created = file.absoluteFilePath();
            }
        }
        Server::install();
        auto connection = Db::Connection::connect(endpoint);
        forget(endpoint.password);
        if (!created.isEmpty())
            out << "Created the new database file " << created << ".\n";
        const bool embedded = endpoint.isEmbedded();

        if (command == QLatin1String("list")) {
            for (auto rs = connection->open(Call(QStringLiteral("sp_Portiva_ListUsers"))); !rs.eof(); rs.moveNext()) {
                out << rs.text(QStringLiteral("UserName")) << '\t' << rs.text(QStringLiteral("EmployeeCode")) << '\t'
                    << rs.text(QStringLiteral("EmployeeName")) << '\t' << rs.text(QStringLiteral("DepartmentCode"))
                    << '\t' << rs.text(QStringLiteral("UserRights")) << '\t'
                    << (rs.integer(QStringLiteral("Disabled")) != 0 ? "disabled" : "enabled") << '\n';
            }
        } else if (command == QLatin1String("add")) {
            // A name that has an account is said so before the password is asked for.
            if (!connection->open(Call(QStringLiteral("sp_Portiva_GetUser"), {Value::text(user)})).eof())
                throw Db::Error(QStringLiteral("The user \"%1\" already has an account.").arg(user));
            const QString hash = embedded ? newPassword(user, &Portiva::PasswordHash::create) : QString();
            connection->execute(Call(QStringLiteral("sp_Portiva_AddUser"),
                {Value::text(user), Value::text(*args.option("--code")), Value::text(*args.option("--name")),
                    Value::text(*department), Value::text(args.option("--rights").value_or(QString())),
                    embedded ? Value::text(hash) : Value::null()}));
            out << "Added the account " << user << ".\n";
        } else if (command == QLatin1String("password")) {
            if (!embedded) {
                // The command again as it was given, up to its user name.
                QStringList again{QCoreApplication::arguments().constFirst(), QStringLiteral("--server"), *server,
                    QStringLiteral("--user"), endpoint.user};
                if (const auto database = args.option("--database"))
                    again << QStringLiteral("--database") << *database;
                const QString advice = logInsOfAnotherCase(*connection, user, again);
                if (!advice.isEmpty())
                    throw Db::Error(advice);
            }
            // The server checks its own log-in's password: that is the one to change there.
            const auto setPassword = [&](const QString &kept) {
                connection->execute(Call(embedded ? QStringLiteral("sp_Portiva_SetPassword")
                                                  : QStringLiteral("sp_Portiva_SetServerPassword"),
                    {Value::text(user), Value::text(kept)}));
            };
            // The change is tried first with a throwaway value and rolled back: a name
            // without an account, or a log-in that this one may not change, is refused
            // before the new password is asked for. The value has the verifier's form,
            // which both procedures take, and is the verifier of a password nobody knows.
            {
                const Db::Connection::Transaction trial(*connection);
                setPassword(
                    Portiva::ServerPassword::verifier(QString::number(QRandomGenerator::system()->generate64())));
            }
            const QString holder = passwordHolder(*connection, user, embedded);
            setPassword(
                newPassword(holder, embedded ? &Portiva::PasswordHash::create : &Portiva::ServerPassword::verifier));
            out << "Changed the password of " << holder << ".\n";
        } else {
            const bool disable = command == QLatin1String("disable");
            connection->execute(
                Call(QStringLiteral("sp_Portiva_SetDisabled"), {Value::text(user), Value::text(disable ? "1" : "0")}));
            out << (disable ? "Disabled" : "Enabled") << " the account " << accountOf(*connection, user) << ".\n";
        }
    } catch (const Db::Error &e) {
        out.flush();
        QString text = e.message();
        static const QRegularExpression procedurePrefix(QStringLiteral("^sp_\\w+: "));
        text.remove(procedurePrefix);
        err << "mirrane-accounts: " << text << "\n";
        return 1;
    }
    return 0;
}
