#include "server/Migrations.h"

#include "platform/core/Clock.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "server/AuthorizationProcedures.h"
#include "server/Schema.h"

namespace Server {

const QList<Migration> &migrations()
{
    static const QList<Migration> steps = {
        {
            1,
            QStringLiteral("Users of the login component; the date text function"),
            {
                QStringLiteral("CREATE TABLE tbcPortivaUser ("
                               " UserName VARCHAR(64) NOT NULL PRIMARY KEY,"
                               " EmployeeCode VARCHAR(20) NOT NULL DEFAULT '',"
                               " EmployeeName VARCHAR(100) NOT NULL DEFAULT '',"
                               " DepartmentCode VARCHAR(20) NOT NULL DEFAULT '',"
                               " UserRights VARCHAR(50) NOT NULL DEFAULT '',"
                               " PasswordHash VARCHAR(200),"
                               " CreatedOn {TIMESTAMP} NOT NULL)"),
            },
            {
                QStringLiteral("CREATE OR REPLACE FUNCTION mdy(d DATE) RETURNS TEXT"
                               " LANGUAGE sql IMMUTABLE AS $$ SELECT to_char(d, 'MM/DD/YYYY') $$"),
                QStringLiteral("CREATE OR REPLACE FUNCTION mdy(d TIMESTAMP) RETURNS TEXT"
                               " LANGUAGE sql IMMUTABLE AS $$ SELECT to_char(d, 'MM/DD/YYYY') $$"),
            },
            {},
        },
        {
            2,
            QStringLiteral("Employee master and the code tables of the pick lists"),
            masterTableStatements() + codeTableStatements(),
            {},
            {},
        },
        {
            3,
            QStringLiteral("Code table rows of a new database"),
            codeTableSeedStatements(),
            {},
            {},
        },
        {
            4,
            QStringLiteral("Employee record: provincial address, rate history, attendance data, leave usage"),
            employeeTableStatements(),
            {},
            {},
        },
        {
            5,
            QStringLiteral("Company profile, payroll switches and the payroll side's entries"),
            companyTableStatements(),
            {},
            {},
        },
        {
            6,
            QStringLiteral("Salary-grade and tax tables, working tax rows, custom calendar statuses"),
            salaryTaxTableStatements(),
            {},
            {},
        },
        {
            7,
            QStringLiteral("Employee store charges, delays, allotted leaves and net pay; the banks list"),
            employeeLedgerTableStatements() + bankSeedStatements(),
            {},
            {},
        },
        {
            8,
            QStringLiteral("Performance appraisals and the technical-skill sets"),
            appraisalTableStatements(),
            {},
            {},
        },
        {
            9,
            QStringLiteral("Remarks of the employment authorization"),
            authorizationTableStatements(),
            {},
            {},
        },
        {
            10,
            QStringLiteral("The date text function inlined into the statements that use it"),
            {},
            {
                // STABLE as its body is: to_char() is, and a function declared stricter
                // than its body is called once per row instead of being inlined.
                QStringLiteral("CREATE OR REPLACE FUNCTION mdy(d DATE) RETURNS TEXT"
                               " LANGUAGE sql STABLE PARALLEL SAFE AS $$ SELECT to_char(d, 'MM/DD/YYYY') $$"),
                QStringLiteral("CREATE OR REPLACE FUNCTION mdy(d TIMESTAMP) RETURNS TEXT"
                               " LANGUAGE sql STABLE PARALLEL SAFE AS $$ SELECT to_char(d, 'MM/DD/YYYY') $$"),
            },
            {},
        },
    };
    return steps;
}

int schemaVersion(Db::Connection &connection)
{
    connection.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS schema_version ("
                                   " version INTEGER NOT NULL PRIMARY KEY,"
                                   " description VARCHAR(200) NOT NULL,"
                                   " applied_on VARCHAR(30) NOT NULL)"));
    return int(connection.scalar(QStringLiteral("SELECT COALESCE(MAX(version), 0) FROM schema_version")).toLongLong());
}

void migrate(Db::Connection &connection)
{
    const int current = schemaVersion(connection);
    const int latest = migrations().isEmpty() ? 0 : migrations().constLast().version;
    if (current > latest) {
        throw Db::Error(QStringLiteral("The database was made by a newer version of this program (schema %1, "
                                       "this program knows %2).")
                            .arg(current)
                            .arg(latest));
    }
    bool applied = false;
    for (const Migration &step : migrations()) {
        if (step.version <= current)
            continue;
        Db::Connection::Transaction transaction(connection);
        const QStringList &own
            = connection.engine() == Db::Engine::Postgres ? step.postgresStatements : step.sqliteStatements;
        for (const QStringList *list : {&step.statements, &own}) {
            for (const QString &sql : *list)
                connection.exec(connection.dialect().expand(sql));
        }
        connection.exec(
            QStringLiteral("INSERT INTO schema_version (version, description, applied_on) VALUES (?, ?, ?)"),
            {step.version, step.description, Core::Clock::now().toString(Qt::ISODate)});
        transaction.commit();
        applied = true;
    }
    if (applied)
        refreshStatistics(connection);
}

void refreshStatistics(Db::Connection &connection)
{
    // The planner picks the alert lists' date indexes over the status index only when it
    // knows how the rows spread; PostgreSQL's autovacuum keeps its own statistics.
    if (connection.engine() == Db::Engine::Sqlite)
        connection.exec(QStringLiteral("ANALYZE"));
}

} // namespace Server
