#include "server/RecordVersion.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "server/CompensationProcedures.h"
#include "server/EmployeeSubListProcedures.h"
#include "server/EmployeeTables.h"
#include "server/HistoryRecordProcedures.h"
#include "server/HistorySheetProcedures.h"
#include "server/PositionProcedures.h"
#include "server/Registry.h"
#include "server/Schema.h"
#include "server/TableDeclaration.h"

#include <QSqlDriver>

#include <algorithm>

#include <sqlite3.h>

namespace Server {

namespace {

using Type = Column::Type;

// The step that brought the version triggers, and the records kept by version then.
constexpr int kFirstVersionStep = 27;
// The step from which the version function of PostgreSQL names the objects it uses with
// their schema and runs with the writer's rights.
constexpr int kPlainFunctionStep = 29;
// The step from which every version column is 64-bit: the columns of the earlier steps
// were made 32-bit, which a sequence that every log-in draws from passes within hours.
constexpr int kWideVersionStep = 30;
// The step that took the positions' version (column and trigger) away again: nothing
// claimed it, since the position file and the level editor compare the values they read.
constexpr int kUnversionedPositionsStep = 31;

// One record kept by version: the name of its procedures ("" for a table whose version
// nothing claims), its table, the columns its key arguments name (or a fixed condition
// for the one row of a table), how they bind, and what the clerk calls it.
struct VersionedRecord {
    QString name;
    QString table;
    QList<Column> key;
    Column::Binding binding = Column::Binding::AsSent;
    QString fixed;
    QString what;
    bool employee = false;
    // The schema step that gave the table its version trigger (and, from step 28 on, its
    // RowVersion column, 64-bit from step 30 on): a step makes only its own records'
    // columns and triggers.
    int since = kFirstVersionStep;
    // The schema step that removed the table's column and trigger again (0: none did).
    int until = 0;
    // The key names an employee's sheet, which a window saves whole (its rows deleted and
    // the sheet added): the key's first column is the employee's number (sheetVersion()).
    bool sheet = false;
};

// The condition naming the record's row from the call's key arguments, and the values
// it binds: a key value that is NULL (a line without a start date) is IS NULL.
QString keyCondition(const VersionedRecord &record, const Args &a, QVariantList &binds)
{
    if (!record.fixed.isEmpty())
        return record.fixed;
    QStringList parts;
    for (qsizetype i = 0; i < record.key.size(); ++i) {
        const Column &column = record.key.at(i);
        const QVariant value = column.bound(a, int(i), record.binding);
        if (value.isNull()) {
            parts << column.name + QStringLiteral(" IS NULL");
        } else {
            parts << column.name + QStringLiteral(" = ?");
            binds << value;
        }
    }
    return parts.join(QStringLiteral(" AND "));
}

Db::Recordset version(Db::Connection &c, const VersionedRecord &record, const Args &a)
{
    // Table and columns are the record's own, never a caller's text.
    QVariantList binds;
    const QString where = keyCondition(record, a, binds);
    return c.select(QStringLiteral("SELECT RowVersion FROM %1 WHERE %2").arg(record.table, where), binds);
}

// One statement gives the row a new version (the trigger draws it) where it still has
// `expected`; PostgreSQL returns it at once, SQLite (whose triggers run after the
// statement's own result) reads it back.
Db::Recordset claim(Db::Connection &c, const VersionedRecord &record, const Args &a)
{
    QVariantList binds;
    const QString where = keyCondition(record, a, binds);
    binds << a.integer(int(record.key.size()));
    const QString update
        = QStringLiteral("UPDATE %1 SET RowVersion = RowVersion WHERE %2 AND RowVersion = ?").arg(record.table, where);
    if (c.engine() == Db::Engine::Postgres) {
        Db::Recordset claimed = c.select(update + QStringLiteral(" RETURNING RowVersion"), binds);
        if (!claimed.eof())
            return claimed;
    } else if (c.exec(update, binds) > 0) {
        return version(c, record, a);
    }
    if (!version(c, record, a).eof())
        throw Db::Error(changedText(record.what), Db::Error::Kind::RowGone);
    if (record.employee)
        throw Db::Error(employeeGoneText(a.text(0)), Db::Error::Kind::RowGone);
    return Db::Recordset();
}

// A sheet's version: how many rows its key names (RowCount) and the highest version among
// them (RowVersion, 0 for none). Versions only go up, so a row changed or added since
// raises the highest, and a row removed lowers the count unless one was added too, which
// raises the highest: the pair is the one loaded only while no row of the sheet was
// written since.
Db::Recordset sheetVersion(Db::Connection &c, const VersionedRecord &record, const Args &a)
{
    QVariantList binds;
    const QString where = keyCondition(record, a, binds);
    return c.select(QStringLiteral("SELECT COUNT(*) AS RowCount, COALESCE(MAX(RowVersion), 0) AS RowVersion"
                                   " FROM %1 WHERE %2")
                        .arg(record.table, where),
        binds);
}

// The claim of a sheet: the employee's master row is held until the transaction ends
// against every other claim of the employee's sheets (PostgreSQL: FOR NO KEY UPDATE, which
// the other saves' hold of the employee, FOR KEY SHARE, does not wait for; SQLite: the
// transaction is the one writer), so that of two saves of a sheet loaded alike the second
// finds the first one's rows. Then the sheet must be as loaded: the count and the version
// follow the key.
Db::Recordset claimSheet(Db::Connection &c, const VersionedRecord &record, const Args &a)
{
    const QString number = record.key.at(0).bound(a, 0, record.binding).toString();
    const QString hold = QStringLiteral("SELECT EmpNum FROM tbcMaster WHERE EmpNum = ?")
        + (c.engine() == Db::Engine::Postgres ? QStringLiteral(" FOR NO KEY UPDATE") : QString());
    if (c.select(hold, {number}).eof())
        throw Db::Error(employeeGoneText(number), Db::Error::Kind::RowGone);
    Db::Recordset now = sheetVersion(c, record, a);
    const int keys = int(record.key.size());
    if (now.integer("RowCount") != a.integer(keys) || now.integer("RowVersion") != a.integer(keys + 1))
        throw Db::Error(changedText(record.what), Db::Error::Kind::RowGone);
    return now;
}

// A record of the declared table `t`, named by its columns `key`.
VersionedRecord declaredRecord(const QString &name, const TableDeclaration &t, const QStringList &key,
    Column::Binding binding, const QString &what, int since)
{
    VersionedRecord record;
    record.name = name;
    record.table = t.table;
    for (const QString &column : key)
        record.key << t.column(column);
    record.binding = binding;
    record.what = what;
    record.since = since;
    return record;
}

// A list's lines, named as their delete names them.
VersionedRecord lineRecord(const TableDeclaration &t, const QString &what, int since = kFirstVersionStep)
{
    return declaredRecord(t.remove.name.mid(int(QStringLiteral("sp_Delete").size())), t, t.remove.arguments,
        Column::Binding::AsSent, what, since);
}

// An employee's sheet saved whole, named by the columns `key` (the first the number).
VersionedRecord sheetRecord(const QString &name, const TableDeclaration &t, const QStringList &key,
    Column::Binding binding, const QString &what, int since)
{
    VersionedRecord record = declaredRecord(name, t, key, binding, what, since);
    record.sheet = true;
    return record;
}

// The lists whose lines are kept by version, what the clerk calls a line, and the step
// that brought them under versions.
struct VersionedList {
    TableDeclaration table;
    QString what;
    int since = kFirstVersionStep;
};

const QList<VersionedList> &versionedLists()
{
    static const QList<VersionedList> lists = {
        {dependentTable(), QStringLiteral("The dependent")},
        {skillTable(), QStringLiteral("The skill")},
        {offenseTable(), QStringLiteral("The offense")},
        {leaveTable(), QStringLiteral("The leave")},
        {advanceLeaveTable(), QStringLiteral("The advance leave")},
        {medicalRecordTable(), QStringLiteral("The medical record")},
        {trainingTable(), QStringLiteral("The training")},
        {examinationTable(), QStringLiteral("The examination")},
        {attendanceTable(), QStringLiteral("The absence line")},
        {educationTable(), QStringLiteral("The education entry"), 28},
        {membershipTable(), QStringLiteral("The membership"), 28},
        {accompTable(), QStringLiteral("The accomplishment"), 28},
    };
    return lists;
}

const QList<VersionedRecord> &versionedRecords()
{
    static const QList<VersionedRecord> records = [] {
        QList<VersionedRecord> all = {
            {QStringLiteral("Employee"), QStringLiteral("tbcMaster"), {{QStringLiteral("EmpNum"), Type::Text, 20}},
                Column::Binding::AsSent, {}, QStringLiteral("The employee's profile"), true},
            // The company profile is the one row of key 1.
            {QStringLiteral("CompanyProfile"), QStringLiteral("tbcCompanyProfile"), {}, Column::Binding::AsSent,
                QStringLiteral("ProfileKey = 1"), QStringLiteral("The company profile")},
            {QStringLiteral("PositionItem"), QStringLiteral("tbcPositionItem"),
                {{QStringLiteral("Item"), Type::Text}, {QStringLiteral("Page"), Type::Text},
                    {QStringLiteral("ItemType"), Type::Text}, {QStringLiteral("DupCount"), Type::Text}},
                Column::Binding::Trimmed, {}, QStringLiteral("The position item")},
            {QStringLiteral("ServiceRecordLine"), QStringLiteral("tbcEmployeeServiceRecord"),
                {{QStringLiteral("EmpNum"), Type::Text}, {QStringLiteral("DateStart"), Type::Date},
                    {QStringLiteral("AnnualRate"), Type::Money}},
                Column::Binding::Trimmed, {}, QStringLiteral("The service record line")},
            // An employee's allowance of a code; an overtime line by the code and date
            // rendered that its correction names it by.
            declaredRecord(QStringLiteral("EmployeeAllowance"), allowanceTable(),
                {QStringLiteral("EmpNum"), QStringLiteral("AllowCode")}, Column::Binding::AsSent,
                QStringLiteral("The allowance"), 28),
            declaredRecord(QStringLiteral("OvertimeLine"), overtimeTable(),
                {QStringLiteral("EmpNum"), QStringLiteral("OTCode"), QStringLiteral("DateRendered")},
                Column::Binding::AsSent, QStringLiteral("The overtime line"), 28),
        };
        // Step 28 gave the positions a version too, which no save claimed: the position
        // file and the level editor write different columns of a position and each sends
        // the values it read of its own (PositionProcedures.cpp). Step 31 took the column
        // and its trigger away again; the table has no procedures here.
        VersionedRecord positions;
        positions.table = positionTable().table;
        positions.since = 28;
        positions.until = kUnversionedPositionsStep;
        all << positions;
        for (const VersionedList &list : versionedLists())
            all << lineRecord(list.table, list.what, list.since);
        // Step 28: the sheets saved whole: the employee's memos (each post a row of its
        // own; the newest is the memo shown) and an employee's appraisal by an evaluator.
        // The memo's post trims the number, as its claim does.
        all << sheetRecord(QStringLiteral("EmployeeMemo"), memoTable(), {QStringLiteral("EmpNum")},
            Column::Binding::Trimmed, QStringLiteral("The memo"), 28)
            << sheetRecord(QStringLiteral("StaffAppraisal"), staffAppraisalTable(),
                   {QStringLiteral("Empnum"), QStringLiteral("Evaluator")}, Column::Binding::AsSent,
                   QStringLiteral("The appraisal"), 28);
        return all;
    }();
    return records;
}

// The refusal of a save whose record was written since the window read it, up to its end.
QString changedMeanwhile(const QString &what)
{
    return QStringLiteral("%1 was changed after this window opened it, in another window or by another user. Nothing "
                          "was saved")
        .arg(what);
}

const QString kCounterTable = QStringLiteral("tbcMirraneRowVersion");
const QString kSequence = QStringLiteral("mirrane_row_version");

// Whether the connection runs the triggers of its database's schema (SQLite) after it
// is told to run them (1), not to (0), or nothing (-1).
bool runTriggers(Db::Connection &c, int run)
{
    const QVariant handle = c.database().driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        throw Db::Error(QStringLiteral("The SQLite driver gave no database handle."));
    auto *sqlite = *static_cast<sqlite3 *const *>(handle.data());
    int runs = 0;
    if (sqlite3_db_config(sqlite, SQLITE_DBCONFIG_ENABLE_TRIGGER, run, &runs) != SQLITE_OK)
        throw Db::Error(QStringLiteral("Cannot switch the database's triggers."));
    return runs != 0;
}

// The SQLite trigger that renews a row's version after its `event` ("Insert", "Update").
QString sqliteVersionTrigger(const QString &table, const QString &event)
{
    return QStringLiteral("CREATE TRIGGER trg%1RowVersion%2 AFTER %2 ON %1 FOR EACH ROW BEGIN"
                          " UPDATE %3 SET LastVersion = LastVersion + 1;"
                          " UPDATE %1 SET RowVersion = (SELECT LastVersion FROM %3)"
                          " WHERE rowid = NEW.rowid; END")
        .arg(table, event, kCounterTable);
}

// SQLite: the master rows without an identity take one each, newer than any the counter
// gave (the counter plus the row's rowid, which no two rows share), and the counter then
// stands at the newest, so that it never gives one of them again.
QStringList sqliteIdentityFill()
{
    return {
        QStringLiteral("UPDATE tbcMaster SET EmployeeId = (SELECT LastVersion FROM %1) + rowid WHERE EmployeeId = 0")
            .arg(kCounterTable),
        QStringLiteral("UPDATE %1 SET LastVersion = MAX(LastVersion, (SELECT COALESCE(MAX(EmployeeId), 0) FROM "
                       "tbcMaster))")
            .arg(kCounterTable),
    };
}

// The refusal of a save for the employee of `identity` under `number`, which names
// another employee now or nobody; none (the save refuses in its own words) when neither
// the number nor the identity names anybody now.
void refuseIdentity(Db::Connection &c, const QString &number, const QVariant &identity, bool numberTaken)
{
    const Db::Recordset now = c.select(
        QStringLiteral("SELECT EmpNum, Lastname, Firstname FROM tbcMaster WHERE EmployeeId = ? AND EmpNum <> ?"),
        {identity, number});
    QString text;
    if (!now.eof()) {
        QStringList name;
        for (const char *part : {"Lastname", "Firstname"}) {
            if (const QString value = now.text(part).trimmed(); !value.isEmpty())
                name << value;
        }
        text = QStringLiteral("The employee %1 that this window opened%2 is under the number %3 now: the number was "
                              "changed meanwhile, in another window or by another user. Nothing was saved; open the "
                              "employee again.")
                   .arg(number.trimmed(),
                       name.isEmpty() ? QString() : QStringLiteral(", %1,").arg(name.join(QStringLiteral(", "))),
                       now.text("EmpNum").trimmed());
    } else if (numberTaken) {
        text = QStringLiteral("The employee %1 that this window opened is no longer in the file: the employee was "
                              "removed meanwhile, in another window or by another user, and the number is another "
                              "employee's now. Nothing was saved; open the employee again.")
                   .arg(number.trimmed());
    } else {
        return;
    }
    throw Db::Error(text, Db::Error::Kind::RowGone);
}

// The claim of an employee's identity: the number's master row held (PostgreSQL: FOR KEY
// SHARE, as holdEmployee holds it) while it has that identity.
Db::Recordset claimIdentity(Db::Connection &c, const Args &a)
{
    const QString number = a.text(0);
    const QVariant identity = a.integer(1);
    const QString hold = QStringLiteral("SELECT EmployeeId FROM tbcMaster WHERE EmpNum = ?")
        + (c.engine() == Db::Engine::Postgres ? QStringLiteral(" FOR KEY SHARE") : QString());
    Db::Recordset held = c.select(hold, {number});
    if (held.eof() || held.integer("EmployeeId") != identity.toLongLong())
        refuseIdentity(c, number, identity, !held.eof());
    return held;
}

} // namespace

QStringList postgresEmployeeIdentityStatements()
{
    // A volatile default: the rows there take one each, a new row its own.
    return {QStringLiteral("ALTER TABLE tbcMaster ADD COLUMN EmployeeId BIGINT NOT NULL DEFAULT nextval('%1')")
                .arg(kSequence)};
}

QStringList sqliteEmployeeIdentityStatements()
{
    // The rows there are given theirs without a renewal of their versions: the master's
    // update trigger is off meanwhile.
    QStringList statements{
        QStringLiteral("ALTER TABLE tbcMaster ADD COLUMN EmployeeId INTEGER NOT NULL DEFAULT 0"),
        QStringLiteral("DROP TRIGGER trgtbcMasterRowVersionUpdate"),
    };
    statements << sqliteIdentityFill() << sqliteVersionTrigger(QStringLiteral("tbcMaster"), QStringLiteral("Update"))
               << QStringLiteral("CREATE TRIGGER trgtbcMasterEmployeeId AFTER INSERT ON tbcMaster FOR EACH ROW"
                                 " WHEN NEW.EmployeeId = 0 BEGIN"
                                 " UPDATE %1 SET LastVersion = LastVersion + 1;"
                                 " UPDATE tbcMaster SET EmployeeId = (SELECT LastVersion FROM %1)"
                                 " WHERE rowid = NEW.rowid; END")
                      .arg(kCounterTable);
    return statements;
}

void giveEmployeeIdentities(Db::Connection &c)
{
    if (c.engine() != Db::Engine::Sqlite)
        return;
    for (const QString &sql : sqliteIdentityFill())
        c.exec(sql);
}

QString changedText(const QString &what)
{
    return changedMeanwhile(what)
        + QStringLiteral("; open it again to see what it holds now, then make your change again.");
}

QString changedMeanwhileText(const QString &what)
{
    return changedMeanwhile(what) + QLatin1Char('.');
}

QString openedGoneText(const QString &what)
{
    return QStringLiteral("The %1 that was opened is no longer in the list; it may have been changed or removed "
                          "meanwhile, in another window or by another user. Nothing was saved.")
        .arg(what);
}

QString versionName(const TableDeclaration &lines)
{
    return lineRecord(lines, {}).name;
}

QStringList recordVersionStatements()
{
    return {
        QStringLiteral("ALTER TABLE tbcMaster ADD COLUMN RowVersion INTEGER NOT NULL DEFAULT 0"),
        QStringLiteral("ALTER TABLE tbcCompanyProfile ADD COLUMN RowVersion INTEGER NOT NULL DEFAULT 0"),
    };
}

QStringList lineVersionStatements()
{
    return {
        QStringLiteral("ALTER TABLE tbcPositionItem ADD COLUMN RowVersion INTEGER NOT NULL DEFAULT 0"),
        QStringLiteral("ALTER TABLE tbcEmployeeServiceRecord ADD COLUMN RowVersion INTEGER NOT NULL DEFAULT 0"),
    };
}

QStringList versionColumnStatements(int step)
{
    // The first step's records other than the lists got their columns in steps 25 and 26.
    QStringList tables;
    if (step == kFirstVersionStep) {
        for (const VersionedList &list : versionedLists()) {
            if (list.since == step)
                tables << list.table.table;
        }
    } else {
        for (const VersionedRecord &record : versionedRecords()) {
            if (record.since == step)
                tables << record.table;
        }
    }
    const QString type = step < kWideVersionStep ? QStringLiteral("INTEGER") : QStringLiteral("{BIGINT}");
    QStringList statements;
    for (const QString &table : tables)
        statements << QStringLiteral("ALTER TABLE %1 ADD COLUMN RowVersion %2 NOT NULL DEFAULT 0").arg(table, type);
    return statements;
}

QStringList postgresWideVersionStatements()
{
    // Each table is written anew once, its versions kept as they are.
    QStringList tables;
    for (const VersionedRecord &record : versionedRecords()) {
        if (record.since < kWideVersionStep && !tables.contains(record.table))
            tables << record.table;
    }
    QStringList statements;
    for (const QString &table : tables)
        statements << QStringLiteral("ALTER TABLE %1 ALTER COLUMN RowVersion TYPE BIGINT").arg(table);
    return statements;
}

QStringList sqliteVersionTriggerStatements(int step)
{
    QStringList statements;
    // The file has one writer at a time, so one counter row serves every writer.
    if (step == kFirstVersionStep) {
        statements << QStringLiteral("CREATE TABLE %1 (LastVersion INTEGER NOT NULL)").arg(kCounterTable)
                   << QStringLiteral("INSERT INTO %1 (LastVersion) VALUES (0)").arg(kCounterTable);
    }
    // Triggers do not fire themselves (recursive triggers are off), so the trigger's
    // own update of the row is not counted again.
    for (const VersionedRecord &record : versionedRecords()) {
        if (record.since != step && record.until != step)
            continue;
        for (const QString &event : {QStringLiteral("INSERT"), QStringLiteral("UPDATE")}) {
            const QString name = event.at(0) + event.mid(1).toLower();
            if (record.until == step) {
                statements << QStringLiteral("DROP TRIGGER trg%1RowVersion%2").arg(record.table, name);
                continue;
            }
            statements << sqliteVersionTrigger(record.table, name);
        }
        // A column is dropped once nothing in the schema names it: after its triggers.
        if (record.until == step)
            statements << QStringLiteral("ALTER TABLE %1 DROP COLUMN RowVersion").arg(record.table);
    }
    return statements;
}

QStringList postgresVersionTriggerStatements(int step)
{
    QStringList statements;
    // Until step 29 the function runs with its owner's rights, so that a clerk's log-in
    // needs no right on the sequence.
    if (step == kFirstVersionStep) {
        statements << QStringLiteral("CREATE SEQUENCE %1").arg(kSequence)
                   << QStringLiteral("CREATE FUNCTION mirrane_new_row_version() RETURNS trigger LANGUAGE plpgsql "
                                     "SECURITY DEFINER SET search_path FROM CURRENT AS $$ BEGIN SELECT nextval('%1') "
                                     "INTO NEW.RowVersion; RETURN NEW; END $$")
                          .arg(kSequence);
    } else if (step == kPlainFunctionStep) {
        // Nothing a session can make changes what the function does: every name it uses
        // carries its schema (the sequence's is the one it was made in), so no object
        // of a session's own (a temporary sequence, table or function, which PostgreSQL
        // may search first) stands in for one. It runs with the rights of whoever
        // writes, as everything else a clerk does: the sequence is open to every log-in
        // (it only hands out numbers; none can set it back). Its one expression is
        // evaluated by PL/pgSQL without a query of its own, so a row costs little more
        // than its write.
        statements << QStringLiteral(
            "DO $step$ BEGIN EXECUTE pg_catalog.format('CREATE OR REPLACE FUNCTION mirrane_new_row_version() RETURNS "
            "trigger LANGUAGE plpgsql SECURITY INVOKER AS $body$ BEGIN "
            "NEW.RowVersion := pg_catalog.nextval(%L::pg_catalog.regclass); RETURN NEW; END $body$', "
            "pg_catalog.quote_ident(pg_catalog.current_schema()) || '.%1'); END $step$")
                          .arg(kSequence)
                   << QStringLiteral("GRANT USAGE ON SEQUENCE %1 TO PUBLIC").arg(kSequence);
    }
    for (const VersionedRecord &record : versionedRecords()) {
        if (record.since == step) {
            statements << QStringLiteral("CREATE TRIGGER trg%1RowVersion BEFORE INSERT OR UPDATE ON %1 FOR EACH ROW"
                                         " EXECUTE FUNCTION mirrane_new_row_version()")
                              .arg(record.table);
        } else if (record.until == step) {
            statements << QStringLiteral("DROP TRIGGER trg%1RowVersion ON %1").arg(record.table)
                       << QStringLiteral("ALTER TABLE %1 DROP COLUMN RowVersion").arg(record.table);
        }
    }
    return statements;
}

bool keepsVersions(const QString &table)
{
    return std::any_of(versionedRecords().cbegin(), versionedRecords().cend(), [&table](const VersionedRecord &record) {
        return record.until == 0 && record.table.compare(table, Qt::CaseInsensitive) == 0;
    });
}

OwnVersions::OwnVersions(Db::Connection &connection)
    : m_connection(connection)
    , m_version(0)
{
    if (connection.engine() != Db::Engine::Sqlite)
        return;
    connection.exec(QStringLiteral("UPDATE %1 SET LastVersion = LastVersion + 1").arg(kCounterTable));
    m_version = connection.scalar(QStringLiteral("SELECT LastVersion FROM %1").arg(kCounterTable));
    m_triggersRan = runTriggers(connection, -1);
    runTriggers(connection, 0);
}

OwnVersions::~OwnVersions()
{
    if (m_connection.engine() != Db::Engine::Sqlite || !m_connection.database().isOpen())
        return;
    try {
        runTriggers(m_connection, m_triggersRan ? 1 : 0);
    } catch (const Db::Error &) {
        // A handle the driver no longer gives is a connection whose next one runs them.
    }
}

void registerRecordVersionProcedures(Registry &registry)
{
    registry.addRead(QStringLiteral("sp_Mirrane_GetEmployeeIdentity"), 1, [](Db::Connection &c, const Args &a) {
        return c.select(QStringLiteral("SELECT EmployeeId FROM tbcMaster WHERE EmpNum = ?"), {a.text(0)});
    });
    registry.addWrite(QStringLiteral("sp_Mirrane_ClaimEmployeeIdentity"), 2, claimIdentity);
    for (const VersionedRecord &record : versionedRecords()) {
        if (record.name.isEmpty())
            continue;
        const int keys = int(record.key.size());
        registry.addRead(QStringLiteral("sp_Mirrane_Get%1Version").arg(record.name), keys,
            [record](Db::Connection &c, const Args &a) {
                return record.sheet ? sheetVersion(c, record, a) : version(c, record, a);
            });
        registry.addWrite(QStringLiteral("sp_Mirrane_Claim%1Version").arg(record.name), keys + (record.sheet ? 2 : 1),
            [record](Db::Connection &c, const Args &a) {
                return record.sheet ? claimSheet(c, record, a) : claim(c, record, a);
            });
    }
}

} // namespace Server
