#include "server/UserProcedures.h"

#include "platform/core/Clock.h"
#include "platform/db/Error.h"
#include "server/Registry.h"

#include <QRegularExpression>

namespace Server {

namespace {

QVariantList userValues(const Args &a)
{
    return {a.text(0), a.text(1), a.text(2), a.text(3), a.text(4), a.textOrNull(5),
        Core::Clock::now().toString(Qt::ISODate)};
}

// The account a user name signs in to, as the log-in finds it: the name itself, else the
// one that differs from it only in case. Takes the name twice.
const QLatin1String kAccountOf("SELECT UserName FROM tbcPortivaUser WHERE LOWER(UserName) = LOWER(?)"
                               " ORDER BY CASE WHEN UserName = ? THEN 0 ELSE 1 END, UserName LIMIT 1");

// A PostgreSQL identifier in double quotes, its own quotes doubled.
QString quotedIdentifier(const QString &name)
{
    QString inner = name;
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

// Why the server refused the log-in signed in the change of `login`'s password, read
// from its catalog: only a superuser may change a superuser's or a replication log-in's
// password, and another log-in's needs the right to manage log-ins (CREATEROLE).
QString passwordRefusal(Db::Connection &c, const QString &login)
{
    const QString held = c.scalar(QStringLiteral("SELECT CASE WHEN me.rolsuper THEN ''"
                                                 " WHEN them.rolsuper THEN 'a superuser'"
                                                 " WHEN them.rolreplication THEN 'a replication log-in'"
                                                 " WHEN NOT me.rolcreaterole THEN 'CREATEROLE' ELSE '' END"
                                                 " FROM pg_roles me LEFT JOIN pg_roles them ON them.rolname = ?"
                                                 " WHERE me.rolname = current_user"),
                              {login})
                             .toString();
    QString reason;
    if (held == QLatin1String("CREATEROLE")) {
        reason = QStringLiteral("The log-in you signed in with may not change the password of %1: that needs the "
                                "right to manage log-ins (CREATEROLE), which this log-in does not have. Ask a log-in "
                                "that has it (the server's superuser, or a database owner made with CREATEROLE) to "
                                "change it,")
                     .arg(login);
    } else if (!held.isEmpty()) {
        reason = QStringLiteral("The log-in you signed in with may not change the password of %1: %1 is %2 of the "
                                "server, and only a superuser may change the password of %2. Ask a superuser of the "
                                "server to change it,")
                     .arg(login, held);
    } else {
        reason = QStringLiteral("The server does not let the log-in you signed in with change the password of %1. "
                                "Ask the server's superuser to change it,")
                     .arg(login);
    }
    return reason + QStringLiteral(" or let %1 change their own password by signing in as %1.").arg(login);
}

// The log-ins whose names differ from `name` in case alone, as the end of a sentence
// that says there is none of exactly that name ("; there is a log-in named "bob"");
// empty when there are none.
QString otherCaseLogIns(Db::Connection &c, const QString &name)
{
    QStringList names;
    for (Db::Recordset rs = c.select(QStringLiteral("SELECT rolname FROM pg_roles WHERE rolcanlogin"
                                                    " AND LOWER(rolname) = LOWER(?) AND rolname <> ? ORDER BY rolname"),
             {name, name});
         !rs.eof(); rs.moveNext())
        names << QLatin1Char('"') + rs.text(0) + QLatin1Char('"');
    if (names.isEmpty())
        return QString();
    if (names.size() == 1)
        return QStringLiteral("; there is a log-in named ") + names.constFirst();
    const QString last = names.takeLast();
    return QStringLiteral("; there are log-ins named %1 and %2").arg(names.join(QStringLiteral(", ")), last);
}

void requireChanged(int rows, const Args &a)
{
    if (rows == 0)
        throw Db::Error(QStringLiteral("There is no account named \"%1\".").arg(a.text(0)));
}

} // namespace

bool serverRoleExists(Db::Connection &c, const QString &name)
{
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM pg_roles WHERE rolname = ?"), {name}).toInt() > 0;
}

QString serverPasswordLogIn(Db::Connection &c, const QString &name)
{
    // The server takes a log-in's name as it is written: the account's own log-in is named
    // exactly as the account; else the log-in of exactly the name given (a clerk's log-in
    // gets its password before its account is added, and may differ from it in case).
    const QVariant account = c.scalar(QString(kAccountOf), {name, name});
    return !account.isNull() && serverRoleExists(c, account.toString()) ? account.toString() : name;
}

void registerUserProcedures(Registry &registry)
{
    registry.addRead(QStringLiteral("sp_Portiva_CountUsers"), 0, [](Db::Connection &c, const Args &) {
        return c.select(QStringLiteral("SELECT COUNT(*) AS UserCount FROM tbcPortivaUser"));
    });

    registry.addRead(QStringLiteral("sp_Portiva_GetUser"), 1, [](Db::Connection &c, const Args &a) {
        // User names compare without regard to case; an exact match wins.
        return c.select(QStringLiteral("SELECT UserName, EmployeeCode, EmployeeName, DepartmentCode, UserRights,"
                                       " PasswordHash, Disabled FROM tbcPortivaUser WHERE UserName = (%1)")
                            .arg(kAccountOf),
            {a.text(0), a.text(0)});
    });

    registry.addWrite(QStringLiteral("sp_Portiva_CreateFirstUser"), 6, [](Db::Connection &c, const Args &a) {
        // Two first log-ins at once: the second waits here, then finds the first account.
        c.lockForReplace(QStringLiteral("tbcPortivaUser"));
        const int created
            = c.exec(QStringLiteral("INSERT INTO tbcPortivaUser (UserName, EmployeeCode, EmployeeName, DepartmentCode,"
                                    " UserRights, PasswordHash, CreatedOn)"
                                    " SELECT ?, ?, ?, ?, ?, ?, ? WHERE NOT EXISTS (SELECT 1 FROM tbcPortivaUser)"),
                userValues(a));
        return Db::Recordset({QStringLiteral("Created")}, {{created > 0 ? 1 : 0}});
    });

    registry.addWrite(QStringLiteral("sp_Portiva_SaveUser"), 6, [](Db::Connection &c, const Args &a) {
        c.exec(QStringLiteral("INSERT INTO tbcPortivaUser (UserName, EmployeeCode, EmployeeName, DepartmentCode,"
                              " UserRights, PasswordHash, CreatedOn) VALUES (?, ?, ?, ?, ?, ?, ?)"
                              " ON CONFLICT (UserName) DO UPDATE SET EmployeeCode = excluded.EmployeeCode,"
                              " EmployeeName = excluded.EmployeeName, DepartmentCode = excluded.DepartmentCode,"
                              " UserRights = excluded.UserRights, PasswordHash = excluded.PasswordHash"),
            userValues(a));
        return Db::Recordset();
    });

    registry.addWrite(QStringLiteral("sp_Portiva_ReplacePasswordHash"), 3, [](Db::Connection &c, const Args &a) {
        // An empty new hash would leave the account without a password: never written.
        const int replaced = a.text(2).isEmpty()
            ? 0
            : c.exec(
                QStringLiteral("UPDATE tbcPortivaUser SET PasswordHash = ? WHERE UserName = ? AND PasswordHash = ?"),
                {a.text(2), a.text(0), a.text(1)});
        return Db::Recordset({QStringLiteral("Replaced")}, {{replaced > 0 ? 1 : 0}});
    });

    registry.addRead(QStringLiteral("sp_Portiva_ListUsers"), 0, [](Db::Connection &c, const Args &) {
        return c.select(QStringLiteral("SELECT UserName, EmployeeCode, EmployeeName, DepartmentCode, UserRights,"
                                       " Disabled FROM tbcPortivaUser ORDER BY UserName"));
    });

    registry.addWrite(QStringLiteral("sp_Portiva_AddUser"), 6, [](Db::Connection &c, const Args &a) {
        const QString taken = QStringLiteral("The user \"%1\" already has an account.").arg(a.text(0));
        if (a.text(0).trimmed().isEmpty())
            throw Db::Error(QStringLiteral("The account needs a user name."));
        // The log-in finds names without regard to case: one account per name in any case.
        if (c.scalar(
                 QStringLiteral("SELECT COUNT(*) FROM tbcPortivaUser WHERE LOWER(UserName) = LOWER(?)"), {a.text(0)})
                .toInt()
            > 0)
            throw Db::Error(taken, Db::Error::Kind::Duplicate);
        try {
            c.exec(QStringLiteral("INSERT INTO tbcPortivaUser (UserName, EmployeeCode, EmployeeName, DepartmentCode,"
                                  " UserRights, PasswordHash, CreatedOn) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                userValues(a));
        } catch (const Db::Error &e) {
            if (e.kind() == Db::Error::Kind::Duplicate)
                throw Db::Error(taken, Db::Error::Kind::Duplicate);
            throw;
        }
        return Db::Recordset();
    });

    registry.addWrite(QStringLiteral("sp_Portiva_SetPassword"), 2, [](Db::Connection &c, const Args &a) {
        requireChanged(
            c.exec(QStringLiteral("UPDATE tbcPortivaUser SET PasswordHash = ? WHERE UserName = (%1)").arg(kAccountOf),
                {a.textOrNull(1), a.text(0), a.text(0)}),
            a);
        return Db::Recordset();
    });

    registry.addWrite(QStringLiteral("sp_Portiva_SetDisabled"), 2, [](Db::Connection &c, const Args &a) {
        requireChanged(
            c.exec(QStringLiteral("UPDATE tbcPortivaUser SET Disabled = ? WHERE UserName = (%1)").arg(kAccountOf),
                {a.flag(1), a.text(0), a.text(0)}),
            a);
        return Db::Recordset();
    });

    // A PostgreSQL log-in's password, given as the server's SCRAM verifier (computed by
    // the client, so the password never reaches the server). The statement takes no
    // bound values: the name is quoted as an identifier and the verifier must have the
    // verifier's form, whose characters cannot end the literal.
    registry.addWrite(QStringLiteral("sp_Portiva_SetServerPassword"), 2, [](Db::Connection &c, const Args &a) {
        static const QRegularExpression form(
            QStringLiteral("^SCRAM-SHA-256\\$[0-9]+:[A-Za-z0-9+/=]+\\$[A-Za-z0-9+/=]+:[A-Za-z0-9+/=]+$"));
        if (c.engine() != Db::Engine::Postgres)
            throw Db::Error(QStringLiteral("Only a PostgreSQL server keeps passwords of its own log-ins."));
        if (a.text(0).isEmpty() || !form.match(a.text(1)).hasMatch())
            throw Db::Error(QStringLiteral("The log-in name or the password verifier is not valid."));
        const QString login = serverPasswordLogIn(c, a.text(0));
        if (!serverRoleExists(c, login)) {
            const QVariant account = c.scalar(QString(kAccountOf), {a.text(0), a.text(0)});
            if (account.isNull()) {
                throw Db::Error(QStringLiteral("There is no account and no log-in named \"%1\"%2.")
                                    .arg(login, otherCaseLogIns(c, login)));
            }
            // The form of README's clerks: a log-in without a password, in the clerks' role.
            throw Db::Error(QStringLiteral("The account \"%1\" has no log-in of that name on the server, so there is "
                                           "no password to change%2. Make the log-in first (CREATE ROLE %3 LOGIN IN "
                                           "ROLE mirrane_clerks), then set its password.")
                                .arg(account.toString(), otherCaseLogIns(c, account.toString()),
                                    c.scalar(QStringLiteral("SELECT quote_ident(?)"), {account}).toString()));
        }
        try {
            // A savepoint: after a refusal the catalog is read for its reason.
            Db::Connection::Transaction change(c);
            c.exec(QStringLiteral("ALTER ROLE %1 PASSWORD '%2'").arg(quotedIdentifier(login), a.text(1)));
            change.commit();
        } catch (const Db::Error &e) {
            if (e.kind() != Db::Error::Kind::NotAllowed)
                throw;
            throw Db::Error(passwordRefusal(c, login), Db::Error::Kind::NotAllowed);
        }
        return Db::Recordset();
    });
}

} // namespace Server
