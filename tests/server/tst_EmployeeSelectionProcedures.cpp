/*
 * Tests the employee selection list and the permanent deletion of an employee on each engine.
 * Fixture rows come from one insert per table named by Server::employeeRecordTables(). rowsOf
 * counts an employee's rows in tbcMaster and then in each of those tables, in the same order, so
 * its result compares directly with filled(0) or filled(1). The deletion tests check that every
 * listed table is emptied for one number only, and that bad flags and unheld numbers are refused
 * with nothing removed. They also check that claiming the listed RowVersion stops a deletion once
 * another connection has written the row, and a schema query checks the table list against every
 * table with an EmpNum column.
 */
#include "TestDatabase.h"

#include "platform/db/Error.h"
#include "server/EmployeeTables.h"

#include <QHash>
#include <QTest>

using Db::Call;
using Db::Value;

// The list of every employee for the selection list, and the permanent deletion of an
// employee with every record the employee has.
class tst_EmployeeSelectionProcedures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void selectionList_data() { TestDatabase::addEngineColumn(); }
    void selectionList();
    void deleteTakesEveryRecord_data() { TestDatabase::addEngineColumn(); }
    void deleteTakesEveryRecord();
    void deleteRefusals_data() { TestDatabase::addEngineColumn(); }
    void deleteRefusals();
    void deletionClaimsTheListedVersion_data();
    void deletionClaimsTheListedVersion();
    void everyEmployeeTableIsListed_data() { TestDatabase::addEngineColumn(); }
    void everyEmployeeTableIsListed();
};

namespace {

// Only the name columns are written; the middle name defaults to a typed null so that the bound
// parameter keeps its type.
void addEmployee(Db::Connection &c, const QString &number, const QVariant &last, const QString &first,
    const QVariant &middle = QVariant(QMetaType::fromType<QString>()))
{
    c.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname, Firstname, Middlename) VALUES (?, ?, ?, ?)"),
        {number, last, first, middle});
}

// One row of an employee in each table that holds employee records. A table added to
// employeeRecordTables() needs its row here, so the deletion is tested on it too.
const QHash<QString, QString> &recordFixtures()
{
    // Keyed by table name. Each statement has exactly one placeholder, the employee number,
    // wherever that column sits, and fixed values for any other column it fills.
    static const QHash<QString, QString> fixtures = {
        {QStringLiteral("tbcEmployeeProvAddress"),
            QStringLiteral("INSERT INTO tbcEmployeeProvAddress (EmpNum, Street) VALUES (?, 'Rizal St.')")},
        {QStringLiteral("tbcEmployeePhoto"),
            QStringLiteral("INSERT INTO tbcEmployeePhoto (EmpNum, Photo) VALUES (?, 'JFIF')")},
        {QStringLiteral("tbcEmployeeRateHistory"),
            QStringLiteral("INSERT INTO tbcEmployeeRateHistory (EmpNum, DateCovered) VALUES (?, '2023-01-01')")},
        {QStringLiteral("tbcEmployeeAttendanceData"),
            QStringLiteral("INSERT INTO tbcEmployeeAttendanceData (EmpNum) VALUES (?)")},
        {QStringLiteral("tbpCustomCalendarStatus"),
            QStringLiteral("INSERT INTO tbpCustomCalendarStatus (EmpNum, YearDays, MonthDays, DayHours) VALUES (?, "
                           "261, 21.75, 8)")},
        {QStringLiteral("tbpEmployeeStore"),
            QStringLiteral("INSERT INTO tbpEmployeeStore (EmpNum, ChargeNum) VALUES (?, 'S-1')")},
        {QStringLiteral("tbpEmployeeDelay"),
            QStringLiteral("INSERT INTO tbpEmployeeDelay (EmpNum, DelayDate) VALUES (?, '2023-01-02')")},
        {QStringLiteral("tbcEmployeeAllotedLeave"),
            QStringLiteral("INSERT INTO tbcEmployeeAllotedLeave (EmpNum, LeaveYear) VALUES (?, 2023)")},
        {QStringLiteral("tbpEmployeeNetPay"),
            QStringLiteral(
                "INSERT INTO tbpEmployeeNetPay (PayrollDate, PayGroup, EmpNum) VALUES ('2023-01-15', 'R', ?)")},
        {QStringLiteral("tbStaffAppraisal"),
            QStringLiteral("INSERT INTO tbStaffAppraisal (Section, Empnum, Evaluator) VALUES (1, ?, 'Cruz')")},
        {QStringLiteral("tbhAuthorization"),
            QStringLiteral("INSERT INTO tbhAuthorization (EmpNum, Remarks) VALUES (?, 'Re-hired')")},
        {QStringLiteral("tbcEmployeeServiceRecord"),
            QStringLiteral("INSERT INTO tbcEmployeeServiceRecord (EmpNum, DateStart) VALUES (?, '2023-01-01')")},
        {QStringLiteral("tbcEmployeeDependent"),
            QStringLiteral("INSERT INTO tbcEmployeeDependent (EmpNum, DependentName) VALUES (?, 'ANA')")},
        {QStringLiteral("tbcEmployeeSkill"),
            QStringLiteral("INSERT INTO tbcEmployeeSkill (EmpNum, SkillCode) VALUES (?, 'S1')")},
        {QStringLiteral("tbcEmployeeOffense"),
            QStringLiteral("INSERT INTO tbcEmployeeOffense (EmpNum, OffenseCode, DateFrom, DateTo)"
                           " VALUES (?, 'O1', '2023-01-02', '2023-01-03')")},
        {QStringLiteral("tbcEmployeeLeave"),
            QStringLiteral("INSERT INTO tbcEmployeeLeave (EmpNum, LeaveCode, DateFrom, DateTo)"
                           " VALUES (?, '801', '2023-01-02', '2023-01-03')")},
        {QStringLiteral("tbcEmployeeLeaveAdvance"),
            QStringLiteral("INSERT INTO tbcEmployeeLeaveAdvance (EmpNum, LeaveCode, DateFrom, DateTo)"
                           " VALUES (?, '801', '2023-01-02', '2023-01-03')")},
        {QStringLiteral("tbhEmployeeAllowance"),
            QStringLiteral("INSERT INTO tbhEmployeeAllowance (EmpNum, AllowCode) VALUES (?, 'RA')")},
        {QStringLiteral("tbhEmployeeOvertime"),
            QStringLiteral("INSERT INTO tbhEmployeeOvertime (EmpNum, OTCode, DateRendered, StartTime, StopTime)"
                           " VALUES (?, 'OT1', '2023-01-02', '08:00', '17:00')")},
        {QStringLiteral("tbhEmployeeAttendance"),
            QStringLiteral(
                "INSERT INTO tbhEmployeeAttendance (EmpNum, PayDate, Month, Day) VALUES (?, '2023-01-15', 1, 2)")},
        {QStringLiteral("tbhEmployeeEducation"),
            QStringLiteral("INSERT INTO tbhEmployeeEducation (EmpNum, EducCode) VALUES (?, '01')")},
        {QStringLiteral("tbhEmployeeMembership"),
            QStringLiteral("INSERT INTO tbhEmployeeMembership (EmpNum, ClubCode) VALUES (?, 'A1')")},
        {QStringLiteral("tbhEmployeeAccomp"),
            QStringLiteral("INSERT INTO tbhEmployeeAccomp (EmpNum, AccompCode) VALUES (?, 'AC1')")},
        {QStringLiteral("tbhEmployeeMemo"),
            QStringLiteral("INSERT INTO tbhEmployeeMemo (EmpNum, Remarks, DatePosted) VALUES (?, 'Memo', "
                           "'2023-01-03T08:00:00')")},
        {QStringLiteral("tbhMedicalRecord"),
            QStringLiteral("INSERT INTO tbhMedicalRecord (EmpNum, MedCode) VALUES (?, 'AP')")},
        {QStringLiteral("tbhTraining"),
            QStringLiteral("INSERT INTO tbhTraining (EmpNum, StartDate, TitleCode) VALUES (?, '2023-01-02', 'BLS')")},
        {QStringLiteral("tbhExamination"),
            QStringLiteral("INSERT INTO tbhExamination (EmpNum, ExamDate, ExamCode) VALUES (?, '2023-01-02', 'NLE')")},
        {QStringLiteral("tbhStepIncrement"),
            QStringLiteral("INSERT INTO tbhStepIncrement (Effectivity, EmpNum) VALUES ('2027-01-01', ?)")},
        {QStringLiteral("tbcEmployeeHistory"),
            QStringLiteral("INSERT INTO tbcEmployeeHistory (EmpNum, SavedOn) VALUES (?, '2023-01-02 08:00:00')")},
    };
    return fixtures;
}

void addRecords(Db::Connection &c, const QString &number)
{
    // Walks the listed tables, not the fixtures, so a listed table without a fixture fails the
    // check here, and a fixture for an unlisted table is never used.
    for (const Server::EmployeeTable &t : Server::employeeRecordTables()) {
        QVERIFY2(recordFixtures().contains(t.table), qPrintable(t.table + QStringLiteral(" has no test row")));
        c.exec(recordFixtures().value(t.table), {number});
    }
}

// How many rows of the employee each table holds, tbcMaster first.
QList<int> rowsOf(Db::Connection &c, const QString &number)
{
    // tbcMaster is counted first, by EmpNum; the other tables are counted by each entry's own
    // employeeColumn.
    QList<int> counts{
        int(c.scalar(QStringLiteral("SELECT COUNT(*) FROM tbcMaster WHERE EmpNum = ?"), {number}).toLongLong())};
    for (const Server::EmployeeTable &t : Server::employeeRecordTables()) {
        // The table and column names are spliced in with arg because identifiers cannot be bound;
        // only the number is a parameter.
        counts << int(
            c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(t.table, t.employeeColumn), {number})
                .toLongLong());
    }
    return counts;
}

// Employees 00017 (Cruz) and 00018 (Lim), each with a row in every table of theirs.
void addTwoEmployeesWithRecords(Db::Connection &c)
{
    // Two employees, each with a full set of records, let the tests show that a deletion stays
    // within one number.
    addEmployee(c, "00017", "Cruz", "Maria");
    addEmployee(c, "00018", "Lim", "Paolo");
    addRecords(c, "00017");
    addRecords(c, "00018");
}

QList<int> filled(int value)
{
    // The size is one more than the table count, for tbcMaster, matching the length of rowsOf's
    // list: with N listed tables, filled(1) is N+1 ones.
    return QList<int>(Server::employeeRecordTables().size() + 1, value);
}

} // namespace

void tst_EmployeeSelectionProcedures::selectionList()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();

    // Out of name order, in mixed case, one without a last name, two of the same name.
    addEmployee(c, "00005", "santos", "Ana", "dela Cruz");
    addEmployee(c, "00002", "Reyes", "Jose");
    addEmployee(c, "00009", QVariant(QMetaType::fromType<QString>()), "Nameless");
    addEmployee(c, "00004", "Santos", "Ana", "Bautista");
    addEmployee(c, "00003", "SANTOS", "Ana", "Bautista");

    // The call takes no arguments and returns every master row.
    const Db::Recordset list = c.open(Call("sp_GetEmployeeSelectionList"));
    // RowVersion is part of the list because the list's deletion later claims it.
    QCOMPARE(list.columns(), (QStringList{"EmpNum", "Lastname", "Firstname", "Middlename", "RowVersion"}));
    // rowsWithoutVersions drops the version column, whose values the test does not set. The null
    // last name reads as empty and comes first, and the three spellings of Santos follow Reyes.
    QCOMPARE(TestDatabase::rowsWithoutVersions(list),
        (QList<QStringList>{{"00009", "", "Nameless", ""}, {"00002", "Reyes", "Jose", ""},
            {"00003", "SANTOS", "Ana", "Bautista"}, {"00004", "Santos", "Ana", "Bautista"},
            {"00005", "santos", "Ana", "dela Cruz"}}));
}

void tst_EmployeeSelectionProcedures::deleteTakesEveryRecord()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    addTwoEmployeesWithRecords(c);
    // Before the deletion, every table, tbcMaster included, holds exactly one row of 00017.
    QCOMPARE(rowsOf(c, "00017"), filled(1));

    // "1" is the only flag that deletes, as deleteRefusals shows.
    c.execute(Call("sp_DeleteEmployee", {Value::text("00017"), Value::text("1")}));
    QCOMPARE(rowsOf(c, "00017"), filled(0));
    // The other employee keeps every row.
    QCOMPARE(rowsOf(c, "00018"), filled(1));
    // The list now holds only the remaining employee.
    QCOMPARE(TestDatabase::rowsWithoutVersions(c.open(Call("sp_GetEmployeeSelectionList"))),
        (QList<QStringList>{{"00018", "Lim", "Paolo", ""}}));

    // A number with a quote is a value like any other: it matches nothing, and is refused
    // as any number that no employee holds.
    QVERIFY_THROWS_EXCEPTION(
        Db::Error, c.execute(Call("sp_DeleteEmployee", {Value::text("00018' OR '1'='1"), Value::text("1")})));
    // The refused call removed nothing of 00018.
    QCOMPARE(rowsOf(c, "00018"), filled(1));
}

void tst_EmployeeSelectionProcedures::deleteRefusals()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    addEmployee(c, "00017", "Cruz", "Maria");
    addRecords(c, "00017");

    // Only the complete deletion exists; anything else changes nothing.
    for (const QString &flag : {QStringLiteral("0"), QString(), QStringLiteral("2")}) {
        // The flags 0, empty and 2 each throw, and the counts after each attempt show that no
        // table lost a row.
        QVERIFY_THROWS_EXCEPTION(
            Db::Error, c.execute(Call("sp_DeleteEmployee", {Value::text("00017"), Value::text(flag)})));
        QCOMPARE(rowsOf(c, "00017"), filled(1));
    }
    // Leaving the flag out altogether is refused too.
    QVERIFY_THROWS_EXCEPTION(Db::Error, c.execute(Call("sp_DeleteEmployee", {Value::text("00017")})));

    // A number that no employee holds (any more: another user changed it or removed the
    // employee) is refused in words, so that no caller takes it for a deletion; the
    // employee under the new number keeps every row.
    c.execute(Call("sp_Mirrane_ChangeEmployeeNumber", {Value::text("00017"), Value::text("00019")}));
    // 00017 no longer exists after the renumbering, and 99999 never did; both must get the same
    // RowGone error.
    for (const char *number : {"00017", "99999"}) {
        try {
            c.execute(Call("sp_DeleteEmployee", {Value::text(number), Value::text("1")}));
            QFAIL("The deletion of a number no employee holds was not refused.");
        } catch (const Db::Error &e) {
            QCOMPARE(e.kind(), Db::Error::Kind::RowGone);
            // The message names the number itself, so the expected text is built with arg for each
            // case.
            QCOMPARE(e.message(),
                QStringLiteral("No employee is under the number %1 any more: the number may have been changed or the "
                               "employee removed meanwhile, in another window or by another user. Nothing was deleted.")
                    .arg(QLatin1String(number)));
        }
    }
    // The records moved with the renumbering to 00019 and survived both refusals.
    QCOMPARE(rowsOf(c, "00019"), filled(1));
}

void tst_EmployeeSelectionProcedures::deletionClaimsTheListedVersion_data()
{
    QTest::addColumn<QString>("engine");
    // What another clerk does to employee 00017 (Cruz) on their own connection after the
    // list was read; the last name under 00017 afterwards ("" for a deletion that goes).
    QTest::addColumn<QStringList>("statements");
    // kept is empty only for the untouched case, where the deletion must succeed.
    QTest::addColumn<QString>("kept");
    const QStringList engines = TestDatabase::engines();
    // Adds one row per engine for each scenario.
    const auto rows = [&engines](const char *name, const QStringList &statements, const QString &kept) {
        for (const QString &engine : engines)
            QTest::addRow("%s, %s", qPrintable(engine), name) << engine << statements << kept;
    };
    // After the swap, 00017 is Lim's row and Cruz's records sit under 00099.
    rows("numbers swapped",
        {"CALL sp_Mirrane_ChangeEmployeeNumber 00017 00099", "CALL sp_Mirrane_ChangeEmployeeNumber 00018 00017"},
        "Lim");
    // The claim must treat the re-entered row as a different version from the one listed.
    rows("deleted and entered again",
        {"CALL sp_DeleteEmployee 00017 1",
            "INSERT INTO tbcMaster (EmpNum, Lastname, Firstname) VALUES ('00017', 'Nuevo', 'Paz')"},
        "Nuevo");
    // Even a change to an unrelated column counts as a write that makes the claim refuse.
    rows("another field changed", {"UPDATE tbcMaster SET Street = 'Mabini St.' WHERE EmpNum = '00017'"}, "Cruz");
    // With no statements, the listed version still holds and the deletion goes through.
    rows("nothing done", {}, "");
}

// The list's deletion: the claim of the version the list read, then sp_DeleteEmployee,
// in one transaction. While another clerk wrote the row under the number since the list
// was read, the claim refuses (RowGone) and nobody loses a row; untouched, it goes.
void tst_EmployeeSelectionProcedures::deletionClaimsTheListedVersion()
{
    QFETCH(QString, engine);
    QFETCH(QStringList, statements);
    QFETCH(QString, kept);
    TestDatabase db(engine);
    auto &c = db.connection();
    addTwoEmployeesWithRecords(c);

    const Db::Recordset list = c.open(Call("sp_GetEmployeeSelectionList"));
    // Cruz sorts before Lim, so the first row of the list is 00017.
    QCOMPARE(list.text("EmpNum"), QStringLiteral("00017"));
    const qint64 listed = list.integer("RowVersion");
    // The version from the list must equal the one the version procedure reports; otherwise the
    // claim below would not be testing the listed version.
    QCOMPARE(c.open(Call("sp_Mirrane_GetEmployeeVersion", {Value::text("00017")})).integer("RowVersion"), listed);

    {
        // A second connection to the same database stands for the other clerk, and it lives only
        // in this block.
        auto otherClerk = Db::Connection::connect(db.endpoint());
        for (const QString &statement : statements) {
            // Statements that do not start with "CALL " run as plain SQL.
            if (!statement.startsWith(QLatin1String("CALL "))) {
                otherClerk->exec(statement);
                continue;
            }
            // A CALL line is split on spaces: the second word names the procedure and every later
            // word becomes a text argument, so "CALL sp_DeleteEmployee 00017 1" gives two
            // arguments.
            const QStringList words = statement.split(QLatin1Char(' '));
            Call call(words.at(1));
            for (const QString &value : words.mid(2))
                call << Value::text(value);
            otherClerk->execute(call);
        }
    }
    // The counts are taken after the other clerk's work, so a refused deletion must leave exactly
    // these.
    const QList<int> before = rowsOf(c, "00017");

    // The claim and the delete run in one transaction; if the claim throws, commit is never
    // reached.
    const auto deleteListed = [&] {
        Db::Connection::Transaction transaction(c);
        c.execute(Call("sp_Mirrane_ClaimEmployeeVersion", {Value::text("00017"), Value::integer(listed)}));
        c.execute(Call("sp_DeleteEmployee", {Value::text("00017"), Value::text("1")}));
        transaction.commit();
    };
    if (kept.isEmpty()) {
        deleteListed();
        QCOMPARE(rowsOf(c, "00017"), filled(0));
        QCOMPARE(rowsOf(c, "00018"), filled(1));
        return;
    }
    try {
        deleteListed();
        QFAIL("The deletion of a row written since the list was read was not refused.");
    } catch (const Db::Error &e) {
        QCOMPARE(e.kind(), Db::Error::Kind::RowGone);
    }
    // The last name under 00017 is still whatever the other clerk left there.
    QCOMPARE(c.scalar(QStringLiteral("SELECT Lastname FROM tbcMaster WHERE EmpNum = '00017'")).toString(), kept);
    QCOMPARE(rowsOf(c, "00017"), before);
    // For the swap, both Lim's records under 00017 and Cruz's under 00099 must be whole.
    if (kept == QLatin1String("Lim")) {
        QCOMPARE(rowsOf(c, "00017"), filled(1));
        QCOMPARE(rowsOf(c, "00099"), filled(1));
    }
}

void tst_EmployeeSelectionProcedures::everyEmployeeTableIsListed()
{
    // Every table with an employee-number column, as the schema stands, is on the list
    // the deletion walks; a table of employee rows left off it would keep rows of a
    // deleted employee.
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();

    QStringList tables;
    // The engine the database really has: a "postgres" row without a server has been
    // skipped and runs on SQLite.
    if (db.engine() == QLatin1String("sqlite")) {
        const Db::Recordset all = c.select(QStringLiteral("SELECT m.name AS TableName FROM sqlite_master m,"
                                                          " pragma_table_info(m.name) p"
                                                          " WHERE m.type = 'table' AND LOWER(p.name) = 'empnum'"));
        // Names are lowered on both sides so that the schema's spelling and the list's spelling
        // compare equal.
        for (const QStringList &row : TestDatabase::rows(all))
            tables << row.first().toLower();
    } else {
        // current_schema() limits the search to the schema the test database uses.
        const Db::Recordset all
            = c.select(QStringLiteral("SELECT table_name AS TableName FROM information_schema.columns"
                                      " WHERE table_schema = current_schema() AND LOWER(column_name) = 'empnum'"));
        for (const QStringList &row : TestDatabase::rows(all))
            tables << row.first().toLower();
    }
    // tbcMaster is dropped because the list holds only the tables other than the master, which
    // rowsOf counts on its own.
    tables.removeAll(QStringLiteral("tbcmaster"));
    tables.sort();

    QStringList listed;
    for (const Server::EmployeeTable &t : Server::employeeRecordTables())
        listed << t.table.toLower();
    // Both sides are sorted, so only membership is compared, not order.
    listed.sort();
    QCOMPARE(listed, tables);
}

QTEST_GUILESS_MAIN(tst_EmployeeSelectionProcedures)
#include "tst_EmployeeSelectionProcedures.moc"
