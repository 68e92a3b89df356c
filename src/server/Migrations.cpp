/*
 * Holds the numbered schema steps and brings a database up to the latest of them. migrate reads
 * the version the database records, refuses a database newer than the program, and passes each
 * missing step to applyStep. applyStep takes a transaction (and on PostgreSQL an advisory lock),
 * checks the version again, runs the step's common statements and then its engine's own, records
 * the step in schema_version and commits. undeclaredColumnLengths replays the steps' CREATE, ALTER
 * and DROP TABLE texts to learn the VARCHAR lengths of tables that have no declaration.
 */
#include "server/Migrations.h"

#include "platform/core/Clock.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "server/AuthorizationProcedures.h"
#include "server/ColumnLengths.h"
#include "server/CompensationProcedures.h"
#include "server/EmployeeFileProcedures.h"
#include "server/EmployeeListProcedures.h"
#include "server/EmployeeProcedures.h"
#include "server/EmployeeSubListProcedures.h"
#include "server/HistoryRecordProcedures.h"
#include "server/HistorySheetProcedures.h"
#include "server/PositionProcedures.h"
#include "server/RecordVersion.h"
#include "server/Schema.h"
#include "server/ServiceRecordProcedures.h"
#include "server/StepIncrementProcedures.h"

#include <QRegularExpression>

namespace Server {

// Each step lists its version, its description, the statements for both engines, then the
// PostgreSQL-only and SQLite-only statements; applyStep runs them in that order.
const QList<Migration> &migrations()
{
    // Versions run upward by one, and the last entry's version is taken as the latest. A database
    // skips every step at or below its recorded version, so changing a step's statements reaches
    // only databases still below it. Placeholders such as {TIMESTAMP} are expanded per engine when
    // the step runs. Steps 27 to 29 and 31 pass their own number to shared statement builders.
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
        {
            11,
            QStringLiteral("Accounts of the login component can be disabled"),
            {
                QStringLiteral("ALTER TABLE tbcPortivaUser ADD COLUMN Disabled INTEGER NOT NULL DEFAULT 0"),
            },
            {},
            {},
        },
        {
            12,
            QStringLiteral("Service record lines of the employees; the annual pay cycle"),
            serviceRecordTableStatements(),
            {},
            {},
        },
        {
            13,
            QStringLiteral("Employee dependents, skills, offenses, leave ledger and advance leaves; the leave usage "
                           "comes from the ledger"),
            employeeSubListTableStatements() + QStringList{QStringLiteral("DROP TABLE tbcEmployeeLeaveUsage")},
            {},
            {},
        },
        {
            14,
            QStringLiteral("Positions: plantilla settings and level; the plantilla items and their holders"),
            positionTableStatements(),
            positionPostgresStatements(),
            {},
        },
        {
            15,
            QStringLiteral("Allowances, overtime and absence lines of the employees"),
            compensationTableStatements(),
            {},
            {},
        },
        {
            16,
            QStringLiteral("Education, memberships, accomplishments and memos of the employees"),
            historySheetTableStatements(),
            {},
            {},
        },
        {
            17,
            QStringLiteral("Medical records, trainings and examinations"),
            historyRecordTableStatements(),
            {},
            {},
        },
        {
            18,
            QStringLiteral("Notices of step increment"),
            stepIncrementTableStatements(),
            {},
            {},
        },
        {
            19,
            QStringLiteral("Save history of the employee master record"),
            employeeFileTableStatements(),
            {},
            {},
        },
        {
            20,
            QStringLiteral("Indexes for the duplicate test of the government and bank numbers"),
            employeeNumberIndexStatements(),
            {},
            {},
        },
        {
            21,
            QStringLiteral("The lists a clerk picks from: companies, medical record types, allowance and attendance"
                           " codes, courses, training and examination venues"),
            clerkListSeedStatements(),
            {},
            {},
        },
        {
            22,
            QStringLiteral("Indexes of the alert counts: the status with each date they compare"),
            alertIndexStatements(),
            {},
            {},
        },
        {
            23,
            QStringLiteral(
                "Photos of the employees in a table of their own, out of the master rows that the lists read"),
            employeePhotoStatements(),
            {},
            {},
        },
        {
            24,
            QStringLiteral("The company of the service record lines that the employee file writes: code 2"),
            companyCodeStatements(),
            {},
            {},
        },
        {
            25,
            QStringLiteral("The version of the records that windows save whole: the employee, the company profile"),
            recordVersionStatements(),
            {},
            {},
        },
        {
            26,
            QStringLiteral("The version of the plantilla items and the service record lines that windows save whole"),
            lineVersionStatements(),
            {},
            {},
        },
        {
            27,
            QStringLiteral("Every row a window saves back keeps a version that each insert and update renews: the "
                           "lines of the employee's lists too"),
            versionColumnStatements(27),
            postgresVersionTriggerStatements(27),
            sqliteVersionTriggerStatements(27),
        },
        {
            28,
            QStringLiteral("Every row a window saves back keeps a version: the allowance and overtime lines, the "
                           "history sheets, the memos, the appraisals and the positions too"),
            versionColumnStatements(28),
            postgresVersionTriggerStatements(28),
            sqliteVersionTriggerStatements(28),
        },
        {
            29,
            QStringLiteral("The version function names every object it uses with its schema and runs with the "
                           "writer's rights"),
            versionColumnStatements(29),
            postgresVersionTriggerStatements(29),
            sqliteVersionTriggerStatements(29),
        },
        {
            30,
            QStringLiteral("Versions that cannot run out: every version column takes the 64-bit numbers of the "
                           "sequence that feeds them"),
            {},
            postgresWideVersionStatements(),
            {},
        },
        {
            31,
            QStringLiteral("The positions keep no version: the windows that save them compare the values they read"),
            {},
            postgresVersionTriggerStatements(31),
            sqliteVersionTriggerStatements(31),
        },
        {
            32,
            QStringLiteral("An index on the link number, which a change of an employee's number moves along"),
            employeeLinkIndexStatements(),
            {},
            {},
        },
        {
            33,
            QStringLiteral("Every employee keeps an identity of its own, which a change of the number carries along"),
            {},
            postgresEmployeeIdentityStatements(),
            sqliteEmployeeIdentityStatements(),
        },
    };
    // Built once and shared by migrate, latestVersion and undeclaredColumnLengths.
    return steps;
}

namespace {

// The parts of a bracketed list, split at the commas outside inner brackets.
QStringList topLevelParts(const QString &list)
{
    // Splits the inside of a CREATE TABLE. "A VARCHAR(10), B INT, PRIMARY KEY (A, B)" gives three
    // parts, because the comma inside "(A, B)" is at depth 1. An empty text gives one empty part.
    QStringList parts;
    int depth = 0;
    qsizetype from = 0;
    // Only round brackets change the depth; quotes are not tracked.
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QChar c = list.at(i);
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        else if (c == QLatin1Char(',') && depth == 0) {
            // Each part is trimmed, so the caller can find the column name at the start of the
            // part.
            parts << list.mid(from, i - from).trimmed();
            from = i + 1;
        }
    }
    // The text after the last top-level comma is the final part; it is added even when it is
    // empty.
    parts << list.mid(from).trimmed();
    return parts;
}

// A column definition's length: n of VARCHAR(n), or 0.
int lengthOf(const QString &type)
{
    // Anchored at the start of the type text and case-insensitive. "VARCHAR(64) NOT NULL PRIMARY
    // KEY" and "character varying ( 20 )" give 64 and 20. "INTEGER NOT NULL" and "{TIMESTAMP} NOT
    // NULL" give 0.
    static const QRegularExpression varchar(
        QStringLiteral("^\\s*(?:VARCHAR|CHARACTER VARYING)\\s*\\(\\s*(\\d+)\\s*\\)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = varchar.match(type);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// Folds one statement into the table → (column → length) map; names are lowercased. Statements
// matching none of the four patterns (indexes, inserts, functions) are ignored. Later statements
// override earlier ones, so calls must follow step order.
void readStatement(QHash<QString, QHash<QString, int>> &tables, const QString &sql)
{
    // Greedy and dot-matches-all, so the second capture runs from the first "(" to the ")" that
    // ends the statement, across line breaks.
    static const QRegularExpression create(
        QStringLiteral("^\\s*CREATE\\s+TABLE\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?(\\w+)\\s*\\((.*)\\)\\s*$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression addColumn(
        QStringLiteral("^\\s*ALTER\\s+TABLE\\s+(\\w+)\\s+ADD\\s+(?:COLUMN\\s+)?(\\w+)\\s+(.*)$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression alterType(
        QStringLiteral("^\\s*ALTER\\s+TABLE\\s+(\\w+)\\s+ALTER\\s+COLUMN\\s+(\\w+)\\s+TYPE\\s+(.*)$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression drop(
        QStringLiteral("^\\s*DROP\\s+TABLE\\s+(?:IF\\s+EXISTS\\s+)?(\\w+)"), QRegularExpression::CaseInsensitiveOption);
    // Table-level clauses are not columns; they are matched at the start of a part.
    static const QRegularExpression constraint(
        QStringLiteral("^(?:PRIMARY|UNIQUE|FOREIGN|CHECK|CONSTRAINT)\\b"), QRegularExpression::CaseInsensitiveOption);

    // A CREATE replaces any map already held under that name.
    if (const QRegularExpressionMatch m = create.match(sql); m.hasMatch()) {
        QHash<QString, int> columns;
        for (const QString &part : topLevelParts(m.captured(2))) {
            if (constraint.match(part).hasMatch())
                continue;
            // The column name ends at the first space. A part with no space, or one starting with
            // a space, is skipped.
            const qsizetype blank = part.indexOf(QLatin1Char(' '));
            if (blank <= 0)
                continue;
            // Only VARCHAR columns are kept. For step 1's tbcPortivaUser this gives username 64,
            // employeecode 20, employeename 100, departmentcode 20, userrights 50 and passwordhash
            // 200; createdon is left out.
            if (const int length = lengthOf(part.mid(blank + 1)); length > 0)
                columns.insert(part.left(blank).toLower(), length);
        }
        tables.insert(m.captured(1).toLower(), columns);
    } else if (const QRegularExpressionMatch a = addColumn.match(sql); a.hasMatch()) {
        // operator[] creates an empty entry for a table not seen before. Step 11's Disabled
        // INTEGER column has length 0 and is not recorded.
        if (const int length = lengthOf(a.captured(3)); length > 0)
            tables[a.captured(1).toLower()].insert(a.captured(2).toLower(), length);
    } else if (const QRegularExpressionMatch t = alterType.match(sql); t.hasMatch()) {
        // A new type without a VARCHAR length removes the column's recorded length, because the
        // old limit no longer holds.
        QHash<QString, int> &columns = tables[t.captured(1).toLower()];
        if (const int length = lengthOf(t.captured(3)); length > 0)
            columns.insert(t.captured(2).toLower(), length);
        else
            columns.remove(t.captured(2).toLower());
    } else if (const QRegularExpressionMatch d = drop.match(sql); d.hasMatch()) {
        // Step 13's DROP of tbcEmployeeLeaveUsage removes that table, so it has no lengths after
        // the replay.
        tables.remove(d.captured(1).toLower());
    }
}

// The advisory lock that serialises schema upgrades on a PostgreSQL database
// (an arbitrary constant of this program: "MIRR" in ASCII).
constexpr qint64 kUpgradeLock = 0x4D495252;

// Reads SQLite's catalog. schemaVersion calls it only for engines other than PostgreSQL.
bool hasVersionTable(Db::Connection &connection)
{
    return connection
               .scalar(QStringLiteral(
                   "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'schema_version'"))
               .toLongLong()
        > 0;
}

int latestVersion()
{
    // Relies on the steps being listed in ascending order; with the list shown this is 33.
    return migrations().isEmpty() ? 0 : migrations().constLast().version;
}

// One step, under the upgrade lock: the transaction of an embedded database is the
// file's writer from its start; on PostgreSQL the advisory lock is held until commit.
// Another program that upgraded meanwhile is noticed, and the step is then skipped.
void applyStep(Db::Connection &connection, const Migration &step)
{
    // The one transaction covers the lock, the version check, the statements and the version row,
    // so a step is recorded only together with its statements.
    Db::Connection::Transaction transaction(connection);
    // The transaction-scoped advisory lock is released at commit or rollback. The constant is
    // shared by every process running this program.
    if (connection.engine() == Db::Engine::Postgres)
        connection.scalar(QStringLiteral("SELECT pg_advisory_xact_lock(?)"), {kUpgradeLock});
    // Made before the check and inside the transaction, so the INSERT below always has a table to
    // write to, even on the first step of an empty database.
    connection.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS schema_version ("
                                   " version INTEGER NOT NULL PRIMARY KEY,"
                                   " description VARCHAR(200) NOT NULL,"
                                   " applied_on VARCHAR(30) NOT NULL)"));
    // Read under the lock. If another process applied this step after migrate read the version,
    // the step is not run a second time.
    if (schemaVersion(connection) >= step.version)
        return;
    // A step's PostgreSQL statements never reach SQLite, nor the reverse.
    const QStringList &own
        = connection.engine() == Db::Engine::Postgres ? step.postgresStatements : step.sqliteStatements;
    // All common statements run before the engine's own, because the engine statements can build
    // on the tables they create.
    for (const QStringList *list : {&step.statements, &own}) {
        for (const QString &sql : *list)
            connection.exec(connection.dialect().expand(sql));
    }
    // Records the step's version and description with the current time as ISO text, which the
    // column holds in up to 30 characters.
    connection.exec(QStringLiteral("INSERT INTO schema_version (version, description, applied_on) VALUES (?, ?, ?)"),
        {step.version, step.description, Core::Clock::now().toString(Qt::ISODate)});
    // Only this commit makes the step and its version row visible to other connections.
    transaction.commit();
}

} // namespace

const QHash<QString, QHash<QString, int>> &undeclaredColumnLengths()
{
    // Computed once per process from the static steps; no connection is read.
    static const QHash<QString, QHash<QString, int>> tables = [] {
        QHash<QString, QHash<QString, int>> read;
        for (const Migration &step : migrations()) {
            // Reads the common and PostgreSQL statements, not the SQLite ones, so the lengths are
            // those of the PostgreSQL schema.
            for (const QStringList *list : {&step.statements, &step.postgresStatements}) {
                for (const QString &sql : *list)
                    readStatement(read, sql);
            }
        }
        // A declared table's lengths are its declaration's (columnLengths()).
        for (const TableDeclaration &declared : declaredTables())
            read.remove(declared.table.toLower());
        // Keys are lowercase, so lookups must lowercase the table and column names. A table that
        // has a declaration is left out, even when the steps create it.
        return read;
    }();
    return tables;
}

// Returns 0 for a database with no schema_version table or an empty one.
int schemaVersion(Db::Connection &connection)
{
    // The query yields '0' when the table is missing from the current schema; otherwise it yields
    // the digits of MAX(version). Both are parsed as an integer.
    if (connection.engine() == Db::Engine::Postgres) {
        // One round trip to the server: the table is read only where it exists, by a
        // statement that query_to_xml runs then (a statement naming a missing table
        // would fail as a whole), and the number is taken out of the XML row.
        return int(connection
                       .scalar(QStringLiteral(
                           "SELECT CASE WHEN EXISTS (SELECT 1 FROM pg_catalog.pg_tables"
                           " WHERE schemaname = current_schema() AND tablename = 'schema_version')"
                           " THEN substring(CAST(query_to_xml(format("
                           "'SELECT COALESCE(MAX(version), 0) AS v FROM %I.schema_version', current_schema()),"
                           " false, true, '') AS text) FROM '<v>([0-9]+)</v>')"
                           " ELSE '0' END"))
                       .toLongLong());
    }
    // The SQLite path uses two statements, because selecting from a missing table would fail.
    if (!hasVersionTable(connection))
        return 0;
    return int(connection.scalar(QStringLiteral("SELECT COALESCE(MAX(version), 0) FROM schema_version")).toLongLong());
}

// lastStep stops the upgrade after that version; 0 or less means every step. With current 15 and
// lastStep 20, steps 16 to 20 are applied and 21 onwards wait.
void migrate(Db::Connection &connection, int lastStep)
{
    // A database that is up to date is only read: a clerk with data rights alone works.
    const int current = schemaVersion(connection);
    const int latest = latestVersion();
    // A database recording, say, schema 40 against a latest of 33 is refused before anything is
    // written.
    if (current > latest) {
        throw Db::Error(QStringLiteral("The database was made by a newer version of this program (schema %1, "
                                       "this program knows %2).")
                            .arg(current)
                            .arg(latest));
    }
    if (current == latest)
        return;
    // Steps are applied one by one, each in its own transaction, so a failure keeps the steps that
    // already committed.
    for (const Migration &step : migrations()) {
        // Steps are skipped rather than ending the loop, so the list's order alone sets which
        // steps run.
        if (step.version <= current || (lastStep > 0 && step.version > lastStep))
            continue;
        // A failed step ends the upgrade. The error is thrown again with a message for the clerk
        // and keeps its original kind.
        try {
            applyStep(connection, step);
        } catch (const Db::Error &e) {
            // An embedded database has no login of its own, so the message names the program
            // rather than a database user.
            const QString who = connection.endpoint().isEmbedded()
                ? QStringLiteral("this program")
                : QStringLiteral("the user \"%1\"").arg(connection.endpoint().user);
            // The message gives the latest version, who tried, the step that failed and then the
            // database's own error text.
            throw Db::Error(QStringLiteral("The database must be brought up to schema version %1 before this program "
                                           "can use it, but %2 could not do that (step %3 failed). Ask the "
                                           "database's owner to start the program once.\n\n%4")
                                .arg(QString::number(latest), who, QString::number(step.version), e.message()),
                e.kind());
        }
    }
    // Reached only when the database was behind and no step failed, even if lastStep left every
    // step skipped.
    refreshStatistics(connection);
}

// PostgreSQL needs nothing here; only SQLite runs ANALYZE.
void refreshStatistics(Db::Connection &connection)
{
    // The planner picks the alert lists' date indexes over the status index only when it
    // knows how the rows spread; PostgreSQL's autovacuum keeps its own statistics.
    if (connection.engine() == Db::Engine::Sqlite)
        connection.exec(QStringLiteral("ANALYZE"));
}

} // namespace Server
