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
// another database than PAYROLL_HOSPITAL.
//
// Passwords are read from the terminal without echo, or one per line from standard
// input when that is not a terminal. On the embedded database they are stored as the
// log-in stores them, as salted hashes; on a PostgreSQL server the server checks the
// password of its own log-in, so the account keeps none and `password` changes the
// log-in's (handed to the server as its verifier, never as the password).

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "portiva/PasswordHash.h"
#include "portiva/ServerPassword.h"
#include "server/Registry.h"

#include <QCoreApplication>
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

int usage(QTextStream &err)
{
    err << "usage: mirrane-accounts [--file PATH | --server HOST[:PORT] --user LOGIN] [--database NAME] COMMAND\n"
           "commands:\n"
           "  list                                   the accounts (user, employee, department, rights, state)\n"
           "  add USER --code CODE --name NAME --department DEPT [--rights RIGHTS]\n"
           "                                         a new account; on the embedded database its password\n"
           "                                         is asked for twice\n"
           "  password USER                          a new password (on a PostgreSQL server: the server\n"
           "                                         log-in's own)\n"
           "  disable USER | enable USER             refuse or allow the account's log-in\n";
    return 2;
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

// A new password typed twice, turned into what is stored (`keep`: a hash or the
// server's verifier); the password itself is wiped.
QString newPassword(const QString &user, QString (*keep)(const QString &))
{
    std::optional<QString> first = readSecret(QStringLiteral("New password for %1: ").arg(user));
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

// The value after an option, taken out of the arguments; empty when the option is absent.
std::optional<QString> takeOption(QStringList &args, const QString &name, bool &bad)
{
    const qsizetype at = args.indexOf(name);
    if (at < 0)
        return std::nullopt;
    if (at + 1 >= args.size()) {
        bad = true;
        return std::nullopt;
    }
    const QString value = args.at(at + 1);
    args.remove(at, 2);
    return value;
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

    QStringList args = QCoreApplication::arguments().mid(1);
    bool bad = false;
    const auto file = takeOption(args, QStringLiteral("--file"), bad);
    const auto server = takeOption(args, QStringLiteral("--server"), bad);
    const auto login = takeOption(args, QStringLiteral("--user"), bad);
    const auto database = takeOption(args, QStringLiteral("--database"), bad);
    const auto code = takeOption(args, QStringLiteral("--code"), bad);
    const auto name = takeOption(args, QStringLiteral("--name"), bad);
    const auto department = takeOption(args, QStringLiteral("--department"), bad);
    const auto rights = takeOption(args, QStringLiteral("--rights"), bad);
    if (bad || args.isEmpty() || (file && server) || (server.has_value() != login.has_value()))
        return usage(err);
    const QString command = args.takeFirst();
    const bool needsUser = command != QLatin1String("list");
    if (args.size() != (needsUser ? 1 : 0))
        return usage(err);
    const QString user = needsUser ? args.first() : QString();
    if (command == QLatin1String("add") && (!code || !name || !department))
        return usage(err);

    Db::Endpoint endpoint;
    endpoint.database = database.value_or(QStringLiteral("PAYROLL_HOSPITAL"));
    endpoint.sqliteFile = file.value_or(QString());
    try {
        if (server) {
            endpoint.server = *server;
            endpoint.user = *login;
            std::optional<QString> password = readSecret(QStringLiteral("Password of %1 on %2: ").arg(*login, *server));
            if (!password)
                throw Db::Error(QStringLiteral("No password was given."));
            endpoint.password = *password;
            forget(*password);
        }
        Server::install();
        auto connection = Db::Connection::connect(endpoint);
        forget(endpoint.password);
        const bool embedded = endpoint.isEmbedded();

        if (command == QLatin1String("list")) {
            for (auto rs = connection->open(Call(QStringLiteral("sp_Portiva_ListUsers"))); !rs.eof(); rs.moveNext()) {
                out << rs.text(QStringLiteral("UserName")) << '\t' << rs.text(QStringLiteral("EmployeeCode")) << '\t'
                    << rs.text(QStringLiteral("EmployeeName")) << '\t' << rs.text(QStringLiteral("DepartmentCode"))
                    << '\t' << rs.text(QStringLiteral("UserRights")) << '\t'
                    << (rs.integer(QStringLiteral("Disabled")) != 0 ? "disabled" : "enabled") << '\n';
            }
        } else if (command == QLatin1String("add")) {
            const QString hash = embedded ? newPassword(user, &Portiva::PasswordHash::create) : QString();
            connection->execute(Call(QStringLiteral("sp_Portiva_AddUser"),
                {Value::text(user), Value::text(*code), Value::text(*name), Value::text(*department),
                    Value::text(rights.value_or(QString())), embedded ? Value::text(hash) : Value::null()}));
            out << "Added the account " << user << ".\n";
        } else if (command == QLatin1String("password")) {
            if (embedded) {
                connection->execute(Call(QStringLiteral("sp_Portiva_SetPassword"),
                    {Value::text(user), Value::text(newPassword(user, &Portiva::PasswordHash::create))}));
            } else {
                // The server checks its own log-in's password: that is the one to change.
                connection->execute(Call(QStringLiteral("sp_Portiva_SetServerPassword"),
                    {Value::text(user), Value::text(newPassword(user, &Portiva::ServerPassword::verifier))}));
            }
            out << "Changed the password of " << user << ".\n";
        } else if (command == QLatin1String("disable") || command == QLatin1String("enable")) {
            const bool disable = command == QLatin1String("disable");
            connection->execute(
                Call(QStringLiteral("sp_Portiva_SetDisabled"), {Value::text(user), Value::text(disable ? "1" : "0")}));
            out << (disable ? "Disabled" : "Enabled") << " the account " << user << ".\n";
        } else {
            return usage(err);
        }
    } catch (const Db::Error &e) {
        QString text = e.message();
        static const QRegularExpression procedurePrefix(QStringLiteral("^sp_\\w+: "));
        text.remove(procedurePrefix);
        err << "mirrane-accounts: " << text << "\n";
        return 1;
    }
    return 0;
}
