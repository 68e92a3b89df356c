/*
 * Tests the employee sub-list procedures on the sqlite and postgres engines: the declared contract
 * of each sub-list table, the rows the Get procedures return with code descriptions filled in, the
 * saves that are refused and leave every table empty, the leave usage totals that follow the
 * ledger, and the leaveDays day count. Each database test builds a TestDatabase for its engine,
 * inserts the master employees 00017 and 00018, and then drives the stored procedures through the
 * call helper. Because of that helper, every argument reaches a procedure as a text value.
 */
#include "TableContract.h"
#include "TestDatabase.h"

#include "platform/db/Error.h"
#include "server/EmployeeSubListProcedures.h"

#include <QTest>

using Db::Call;
using Db::Value;

// The employee file's sub-lists: dependents, skills, offenses, the leave ledger and
// the advance leaves, and the leave usage derived from the ledger.
class tst_EmployeeSubListProcedures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void contracts_data();
    void contracts();
    void listsShowDescriptions_data() { TestDatabase::addEngineColumn(); }
    void listsShowDescriptions();
    void refusals_data() { TestDatabase::addEngineColumn(); }
    void refusals();
    void usageFollowsTheLedger_data() { TestDatabase::addEngineColumn(); }
    void usageFollowsTheLedger();
    void leaveDays_data();
    void leaveDays();
};

namespace {

// The master rows the sub-list saves need; refusals expects saves for 00099, which has no master
// row, to fail.
void addEmployees(Db::Connection &c)
{
    c.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname) VALUES (?, ?), (?, ?)"),
        {QStringLiteral("00017"), QStringLiteral("SANTOS"), QStringLiteral("00018"), QStringLiteral("REYES")});
}

// Binds each value as text, in order, so dates, flags and figures all travel as strings and a
// quote inside a value stays data.
Call call(const char *procedure, const QStringList &values)
{
    Call c{QLatin1String(procedure)};
    for (const QString &value : values)
        c << Value::text(value);
    return c;
}

// Opens a Get procedure for one employee, 00017 unless given, and drops the version columns so
// rows compare as plain string lists.
QList<QStringList> rows(Db::Connection &c, const char *procedure, const QString &number = QStringLiteral("00017"))
{
    return TestDatabase::rowsWithoutVersions(c.open(call(procedure, {number})));
}

// Puts employee 00017 in front, so callers pass only the procedure's remaining arguments.
void fileLeave(Db::Connection &c, const char *procedure, const QStringList &values)
{
    c.execute(call(procedure, QStringList{QStringLiteral("00017")} + values));
}

} // namespace

// Needs its own data function for the second column: one row per engine and table index, ten in
// all; the order of names must match the tables array in contracts.
void tst_EmployeeSubListProcedures::contracts_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("table");
    const char *names[] = {"dependents", "skills", "offenses", "leaves", "advance leaves"};
    for (const char *engine : {"sqlite", "postgres"}) {
        for (int t = 0; t < 5; ++t)
            QTest::addRow("%s %s", engine, names[t]) << QString::fromLatin1(engine) << t;
    }
}

void tst_EmployeeSubListProcedures::contracts()
{
    QFETCH(QString, engine);
    QFETCH(int, table);
    TestDatabase db(engine);
    Db::Connection &c = db.connection();
    addEmployees(c);
    // Indexed by the table column: 0 is dependents, 4 advance leaves, as named in contracts_data.
    const Server::TableDeclaration tables[] = {Server::dependentTable(), Server::skillTable(), Server::offenseTable(),
        Server::leaveTable(), Server::advanceLeaveTable()};
    TableContract::check(c, tables[table], QStringLiteral("00017"));
}

void tst_EmployeeSubListProcedures::listsShowDescriptions()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    Db::Connection &c = db.connection();
    addEmployees(c);
    c.exec(QStringLiteral("INSERT INTO tbcSkill (Code, Description) VALUES ('CPR', 'Basic Life Support')"));
    c.exec(QStringLiteral("INSERT INTO tbcOffense (Code, Description) VALUES ('TAR', 'Tardiness')"));

    // In the list this save shows as name, 14, date, the descriptions of S and SO (Single, Son),
    // 1, then the two codes and the employee; the codes XX and DA below show how an unknown code
    // falls back to itself.
    c.execute(call("sp_SaveEmployeeDependent", {"00017", "JUAN O'NEIL", "05/02/2010", "S", "SO", "14", "1"}));
    c.execute(call("sp_SaveEmployeeDependent", {"00017", "ANA", "01/31/2015", "XX", "DA", "9", "0"}));
    // A dependent of 00018, which must not appear in 00017's list.
    c.execute(call("sp_SaveEmployeeDependent", {"00018", "PEDRO", "01/31/2015", "S", "SO", "9", "0"}));
    // Codes without a description show as themselves.
    QCOMPARE(rows(c, "sp_GetEmployeeDependents"),
        (QList<QStringList>{{"ANA", "9", "01/31/2015", "XX", "Daughter", "0", "XX", "DA", "00017"},
            {"JUAN O'NEIL", "14", "05/02/2010", "Single", "Son", "1", "S", "SO", "00017"}}));
    // The save of a name the employee has replaces that dependent.
    c.execute(call("sp_SaveEmployeeDependent", {"00017", "ANA", "01/30/2015", "S", "DA", "9", "1"}));
    // ANA was listed first above, so first() is the replaced ANA row, now with the new date and
    // codes.
    QCOMPARE(rows(c, "sp_GetEmployeeDependents").first(),
        (QStringList{"ANA", "9", "01/30/2015", "Single", "Daughter", "1", "S", "DA", "00017"}));
    // Deletes by employee and name: only 00017's ANA goes, 00018's PEDRO stays, as the next two
    // checks prove.
    c.execute(call("sp_DeleteEmployeeDependent", {"00017", "ANA"}));
    QCOMPARE(rows(c, "sp_GetEmployeeDependents").size(), 1);
    QCOMPARE(rows(c, "sp_GetEmployeeDependents", "00018").size(), 1);

    c.execute(call("sp_SaveEmployeeSkill", {"00017", "CPR"}));
    // The same skill saved twice neither fails nor adds a second row.
    c.execute(call("sp_SaveEmployeeSkill", {"00017", "CPR"}));
    QCOMPARE(rows(c, "sp_GetEmployeeSkill"), (QList<QStringList>{{"Basic Life Support", "CPR", "00017"}}));

    c.execute(call("sp_SaveEmployeeOffense", {"00017", "TAR", "verbal warning", "01/05/2023", "01/05/2023"}));
    c.execute(call("sp_SaveEmployeeOffense", {"00017", "TAR", "suspension", "03/01/2024", "03/07/2024"}));
    // Rows come as description, remarks, both dates, code, employee, the newer line first in this
    // data.
    QCOMPARE(rows(c, "sp_GetEmployeeOffense"),
        (QList<QStringList>{{"Tardiness", "suspension", "03/01/2024", "03/07/2024", "TAR", "00017"},
            {"Tardiness", "verbal warning", "01/05/2023", "01/05/2023", "TAR", "00017"}}));
    // Removed by its code and both dates: other dates name no line, and say so.
    QVERIFY_THROWS_EXCEPTION(
        Db::Error, c.execute(call("sp_DeleteEmployeeOffense", {"00017", "TAR", "03/01/2024", "03/08/2024"})));
    // The refused delete removed nothing.
    QCOMPARE(rows(c, "sp_GetEmployeeOffense").size(), 2);
    c.execute(call("sp_DeleteEmployeeOffense", {"00017", "TAR", "03/01/2024", "03/07/2024"}));
    QCOMPARE(rows(c, "sp_GetEmployeeOffense").size(), 1);

    // The last list column is the day count: 03/04 to 03/08 is 5 days, halved by the sixth value 1
    // to 2.5; code 999 has no description and shows as itself with 1 day.
    fileLeave(c, "sp_SaveEmployeeLeave", {"801", "03/04/2024", "03/08/2024", "1", "beach", "1", "0"});
    fileLeave(c, "sp_SaveEmployeeLeave", {"999", "02/01/2024", "02/01/2024", "1", "", "0", "1"});
    QCOMPARE(rows(c, "sp_GetEmployeeLeave"),
        (QList<QStringList>{{"999", "999", "02/01/2024", "02/01/2024", "1", "", "0", "1", "1", "00017"},
            {"801", "Vacation Leave", "03/04/2024", "03/08/2024", "1", "beach", "1", "0", "2.5", "00017"}}));
    // Ledger saves put nothing into the advance list.
    QVERIFY(rows(c, "sp_GetLeavesAdvance").isEmpty());
}

void tst_EmployeeSubListProcedures::refusals()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    Db::Connection &c = db.connection();
    addEmployees(c);
    const QList<Call> refused = {
        // Empty keys and missing dates.
        call("sp_SaveEmployeeDependent", {"00017", " ", "05/02/2010", "S", "SO", "14", "1"}),
        call("sp_SaveEmployeeDependent", {"00017", "ANA", "--/--/----", "S", "SO", "14", "1"}),
        call("sp_SaveEmployeeSkill", {"00017", ""}),
        call("sp_SaveEmployeeOffense", {"00017", "", "x", "01/05/2023", "01/05/2023"}),
        call("sp_SaveEmployeeOffense", {"00017", "TAR", "x", "01/05/2023", ""}),
        call("sp_SaveEmployeeLeave", {"00017", "801", "13/45/2024", "03/08/2024", "1", "", "0", "0"}),
        // Ranges that end before they start.
        call("sp_SaveEmployeeOffense", {"00017", "TAR", "x", "01/05/2023", "01/04/2023"}),
        call("sp_SaveEmployeeLeave", {"00017", "801", "03/08/2024", "03/07/2024", "1", "", "0", "0"}),
        call("sp_SaveEmployeeLeaveAdvance", {"00017", "801", "03/08/2024", "03/07/2024", "1", "", "0", "0"}),
        // An employee without a master row.
        call("sp_SaveEmployeeSkill", {"00099", "CPR"}),
        call("sp_SaveEmployeeLeave", {"00099", "801", "03/08/2024", "03/08/2024", "1", "", "0", "0"}),
    };
    // Each save must fail on its own, raising Db::Error.
    for (const Call &save : refused)
        QVERIFY_THROWS_EXCEPTION(Db::Error, c.execute(save));
    // Counted with raw SQL rather than the Get procedures, so a stray row of any employee, 00099
    // included, would show.
    for (const char *table : {"tbcEmployeeDependent", "tbcEmployeeSkill", "tbcEmployeeOffense", "tbcEmployeeLeave",
             "tbcEmployeeLeaveAdvance"})
        QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt(), 0);

    // A quote is data; a delete of the wrong number touches nothing.
    c.execute(call("sp_SaveEmployeeSkill", {"00017", "A'B"}));
    // An employee number carrying a quoted OR clause matches no employee, so the delete is
    // refused; the skill A'B stays, shown with its code as its description since tbcSkill has no
    // such code.
    QVERIFY_THROWS_EXCEPTION(Db::Error, c.execute(call("sp_DeleteEmployeeSkill", {"00017' OR '1'='1", "A'B"})));
    QCOMPARE(rows(c, "sp_GetEmployeeSkill"), (QList<QStringList>{{"A'B", "A'B", "00017"}}));
}

void tst_EmployeeSubListProcedures::usageFollowsTheLedger()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    Db::Connection &c = db.connection();
    addEmployees(c);
    // value(0) gives an empty list when the procedure returns no row, so each comparison also
    // checks that a row comes back.
    const auto usage = [&c] { return rows(c, "sp_GetEmployeeLeaveUsage").value(0); };
    // With an empty ledger the procedure still returns one row of zeros.
    QCOMPARE(usage(), (QStringList{"0", "0"}));

    fileLeave(c, "sp_SaveEmployeeLeave", {"801", "03/04/2024", "03/06/2024", "1", "", "0", "0"});
    fileLeave(c, "sp_SaveEmployeeLeave", {"801", "04/01/2024", "04/01/2024", "1", "", "1", "0"});
    fileLeave(c, "sp_SaveEmployeeLeave", {"800", "05/02/2024", "05/03/2024", "1", "", "0", "0"});
    // Without pay and other codes use no allotment; another employee's leave is theirs.
    fileLeave(c, "sp_SaveEmployeeLeave", {"800", "06/02/2024", "06/09/2024", "1", "", "0", "1"});
    fileLeave(c, "sp_SaveEmployeeLeave", {"802", "07/01/2024", "07/30/2024", "1", "", "0", "0"});
    c.execute(call("sp_SaveEmployeeLeave", {"00018", "801", "03/04/2024", "03/06/2024", "1", "", "0", "0"}));
    // First figure from code 801: 3 days from 03/04 to 03/06 plus 0.5 for the half day on 04/01
    // makes 3.5; second from 800: only the 2 days of 05/02 to 05/03, the without-pay line, code
    // 802 and 00018's line not counted.
    QCOMPARE(usage(), (QStringList{"3.5", "2"}));

    // A line saved again with other flags counts anew.
    fileLeave(c, "sp_SaveEmployeeLeave", {"801", "03/04/2024", "03/06/2024", "1", "", "1", "0"});
    // The same key with the half flag replaces the line instead of adding one: 1.5 + 0.5 = 2, not
    // 3 + 1.5 + 0.5.
    QCOMPARE(usage(), (QStringList{"2", "2"}));
    // Moved up into the advance list (and down again): the usage follows.
    {
        // The copy into the advance list and the ledger delete run in one transaction, committed
        // only after both calls return.
        Db::Connection::Transaction move(c);
        fileLeave(c, "sp_SaveEmployeeLeaveAdvance", {"800", "05/02/2024", "05/03/2024", "1", "", "0", "0"});
        fileLeave(c, "sp_DeleteEmployeeLeave", {"800", "05/02/2024", "05/03/2024"});
        move.commit();
    }
    // A line in the advance list counts toward no usage, so the 800 figure drops to 0.
    QCOMPARE(usage(), (QStringList{"2", "0"}));
    fileLeave(c, "sp_DeleteEmployeeLeave", {"801", "04/01/2024", "04/01/2024"});
    // Removing the half day leaves 2 - 0.5 = 1.5.
    QCOMPARE(usage(), (QStringList{"1.5", "0"}));
    // 00018's own 801 line, 3 full days, was never part of 00017's figures.
    QCOMPARE(rows(c, "sp_GetEmployeeLeaveUsage", "00018").value(0), (QStringList{"3", "0"}));
}

// Inclusive count of calendar days from start to end, halved when halfDay is set.
void tst_EmployeeSubListProcedures::leaveDays_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<bool>("halfDay");
    QTest::addColumn<double>("days");
    QTest::newRow("one day") << QDate(2024, 3, 2) << QDate(2024, 3, 2) << false << 1.0;
    QTest::newRow("half of one day") << QDate(2024, 3, 2) << QDate(2024, 3, 2) << true << 0.5;
    QTest::newRow("two days") << QDate(2024, 3, 2) << QDate(2024, 3, 3) << false << 2.0;
    // 2024 is a leap year: February 28, February 29 and March 1 make 3 days.
    QTest::newRow("across a leap day") << QDate(2024, 2, 28) << QDate(2024, 3, 1) << false << 3.0;
    // January 31, February 1 and February 2 are 3 days, halved to 1.5.
    QTest::newRow("halves across months") << QDate(2024, 1, 31) << QDate(2024, 2, 2) << true << 1.5;
}

void tst_EmployeeSubListProcedures::leaveDays()
{
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    QFETCH(bool, halfDay);
    QFETCH(double, days);
    QCOMPARE(Server::leaveDays(start, end, halfDay), days);
}

QTEST_GUILESS_MAIN(tst_EmployeeSubListProcedures)
#include "tst_EmployeeSubListProcedures.moc"
