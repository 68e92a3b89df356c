#include "TestDatabase.h"

#include "platform/core/Clock.h"
#include "platform/db/Error.h"
#include "server/SampleData.h"

#include <QSqlDriver>
#include <QTest>

#include <sqlite3.h>

using Db::Call;
using Db::Value;

// The employee file's statements: the save history line, the duplicate-number query
// and the change of an employee's number, on both engines.
class tst_EmployeeFileProcedures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { Core::Clock::reset(); }

    void historyLine_data() { TestDatabase::addEngineColumn(); }
    void historyLine();
    void duplicateNumbers_data() { TestDatabase::addEngineColumn(); }
    void duplicateNumbers();
    void numberChangeReadsTheEmployeeAlone_data() { TestDatabase::addEngineColumn(); }
    void numberChangeReadsTheEmployeeAlone();
    void anEmployeeKeepsItsIdentity_data() { TestDatabase::addEngineColumn(); }
    void anEmployeeKeepsItsIdentity();
};

namespace {

void insert(Db::Connection &c, const QString &number, const QString &last, const QString &first, const QString &column,
    const QVariant &value)
{
    c.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname, Firstname, %1) VALUES (?, ?, ?, ?)").arg(column),
        {number, last, first, value});
}

QStringList holders(Db::Connection &c, int box, const QString &own, const QString &number)
{
    QStringList found;
    Db::Recordset rs = c.open(Call(
        QStringLiteral("sp_Mirrane_GetDuplicateNumber"), {Value::integer(box), Value::text(own), Value::text(number)}));
    for (; !rs.eof(); rs.moveNext())
        found << rs.text(QStringLiteral("Empnum")) + QLatin1Char('|') + rs.text(QStringLiteral("EmployeeName"));
    return found;
}

// SQLite: the steps of the virtual machine of every statement the connection finishes,
// each statement's count taken (and cleared) as it ends, the statements that triggers
// and foreign keys run included.
int traceSteps(unsigned kind, void *total, void *statement, void *)
{
    if (kind == SQLITE_TRACE_PROFILE)
        *static_cast<qint64 *>(total)
            += sqlite3_stmt_status(static_cast<sqlite3_stmt *>(statement), SQLITE_STMTSTATUS_VM_STEP, 1);
    return 0;
}

// What a change of `from` to `to` costs its engine, whatever the machine's speed: the
// rows the transaction read on PostgreSQL (by a scan or through an index, its triggers
// and foreign keys included; a scan only where no index serves), the steps of SQLite's
// virtual machine. The change is rolled back.
qint64 numberChangeWork(Db::Connection &c, const QString &from, const QString &to)
{
    Db::Connection::Transaction t(c);
    const Call change(QStringLiteral("sp_Mirrane_ChangeEmployeeNumber"), {Value::text(from), Value::text(to)});
    if (c.engine() == Db::Engine::Postgres) {
        // A table of a few pages is read whole when that is cheaper than its index: the
        // server is held to the indexes, so that what counts is whether it has one.
        c.exec(QStringLiteral("SET LOCAL enable_seqscan = off"));
        c.execute(change);
        return c
            .scalar(QStringLiteral("SELECT SUM(seq_tup_read + COALESCE(idx_tup_fetch, 0))"
                                   " FROM pg_stat_xact_user_tables"))
            .toLongLong();
    }
    sqlite3 *db = *static_cast<sqlite3 *const *>(c.database().driver()->handle().data());
    qint64 steps = 0;
    sqlite3_trace_v2(db, SQLITE_TRACE_PROFILE, traceSteps, &steps);
    c.execute(change);
    sqlite3_trace_v2(db, 0, nullptr, nullptr);
    return steps;
}

} // namespace

void tst_EmployeeFileProcedures::historyLine()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    Core::Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
    // A Save All's line: its employee is in the file (a number without one is refused).
    insert(
        c, QStringLiteral("00017"), QStringLiteral("SANTOS"), QStringLiteral("ANA"), QStringLiteral("TIN"), QString());

    const Call line(QStringLiteral("sp_SaveEmployeeHistory"),
        {Value::text(QStringLiteral("00017")), Value::text(QStringLiteral("00001")), Value::text(QString()),
            Value::text(QStringLiteral("1"))});
    QCOMPARE(line.text(), QStringLiteral("sp_SaveEmployeeHistory '00017','00001','','1'"));
    c.execute(line);
    c.execute(line);

    Db::Recordset rs = c.select(QStringLiteral("SELECT EmpNum, UserCode, Remark, Mode, SavedOn FROM tbcEmployeeHistory"
                                               " ORDER BY HistoryID"));
    int rows = 0;
    for (; !rs.eof(); rs.moveNext(), ++rows) {
        QCOMPARE(rs.text(0), QStringLiteral("00017"));
        QCOMPARE(rs.text(1), QStringLiteral("00001"));
        QCOMPARE(rs.text(2), QString());
        QCOMPARE(rs.text(3), QStringLiteral("1"));
        // The stamp as each engine's driver gives it.
        QVERIFY2(rs.text(4).startsWith(QLatin1String("2024-03-05")) || rs.text(4) == QLatin1String("03/05/2024"),
            qPrintable(rs.text(4)));
    }
    QCOMPARE(rows, 2);

    Db::Error::Kind kind = Db::Error::Kind::Other;
    try {
        c.execute(Call(QStringLiteral("sp_SaveEmployeeHistory"),
            {Value::text(QStringLiteral("00099")), Value::text(QStringLiteral("00001")), Value::text(QString()),
                Value::text(QStringLiteral("1"))}));
    } catch (const Db::Error &e) {
        kind = e.kind();
    }
    QCOMPARE(kind, Db::Error::Kind::RowGone);
}

void tst_EmployeeFileProcedures::duplicateNumbers()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();

    insert(c, QStringLiteral("00001"), QStringLiteral("Abad"), QStringLiteral("Zeny"), QStringLiteral("TIN"),
        QStringLiteral("123-456-789"));
    insert(c, QStringLiteral("00002"), QStringLiteral("Reyes"), QStringLiteral("Jose"), QStringLiteral("TIN"),
        QStringLiteral("123 456789"));
    insert(c, QStringLiteral("00003"), QStringLiteral("Cruz"), QStringLiteral("Lea"), QStringLiteral("GSNumber"),
        QStringLiteral("33-1234567-8"));
    insert(c, QStringLiteral("00004"), QStringLiteral("Diaz"), QStringLiteral("Mon"), QStringLiteral("PeraaNumber"),
        QVariant(QMetaType::fromType<QString>()));
    insert(c, QStringLiteral("00005"), QStringLiteral("Lim"), QStringLiteral("Ana"), QStringLiteral("BankAccount"),
        QStringLiteral("O'Neil-1"));

    // Dashes and blanks removed on both sides; the employee's own row left out.
    QCOMPARE(holders(c, 5, QStringLiteral("00009"), QStringLiteral("123456789")),
        (QStringList{QStringLiteral("00001|Abad Zeny"), QStringLiteral("00002|Reyes Jose")}));
    QCOMPARE(holders(c, 5, QStringLiteral("00001"), QStringLiteral(" 123-456 789 ")),
        QStringList{QStringLiteral("00002|Reyes Jose")});
    // Each box asks its own column.
    QCOMPARE(holders(c, 45, QStringLiteral("00009"), QStringLiteral("3312345678")),
        QStringList{QStringLiteral("00003|Cruz Lea")});
    QCOMPARE(holders(c, 46, QStringLiteral("00009"), QStringLiteral("3312345678")), QStringList());
    // A quote in a number is a value like any other.
    QCOMPARE(holders(c, 49, QStringLiteral("00009"), QStringLiteral("O'Neil 1")),
        QStringList{QStringLiteral("00005|Lim Ana")});
    // Nothing to compare: dashes alone, an unknown box, a NULL column.
    QCOMPARE(holders(c, 5, QStringLiteral("00009"), QStringLiteral(" - - ")), QStringList());
    QCOMPARE(holders(c, 7, QStringLiteral("00009"), QStringLiteral("123456789")), QStringList());
    QCOMPARE(holders(c, 92, QStringLiteral("00009"), QStringLiteral("1")), QStringList());
}

// A number change reads the employee's own rows by the indexes of their tables, the
// master rows that link to him too: on a staff of ten times the size it costs its
// engine about what it cost before, right after the load and after ANALYZE. The change
// itself moves every row (the row of each table is checked elsewhere).
void tst_EmployeeFileProcedures::numberChangeReadsTheEmployeeAlone()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    Db::Connection &c = db.connection();
    Server::generateSampleEmployees(c, 100, 7);
    const QString number = c.scalar(QStringLiteral("SELECT MIN(EmpNum) FROM tbcMaster")).toString();
    c.exec(QStringLiteral("UPDATE tbcMaster SET LinkNum = ? WHERE EmpNum IN (SELECT EmpNum FROM tbcMaster"
                          " ORDER BY EmpNum LIMIT 3)"),
        {number});
    const QString to = QStringLiteral("X") + number;
    const qint64 small = numberChangeWork(c, number, to);
    Server::generateSampleEmployees(c, 900, 8);
    const qint64 large = numberChangeWork(c, number, to);
    c.exec(QStringLiteral("ANALYZE"));
    const qint64 analyzed = numberChangeWork(c, number, to);
    QVERIFY2(small > 0 && large < 1.2 * double(small) && analyzed < 1.2 * double(small),
        qPrintable(QStringLiteral("%1 for one employee of 100, %2 of 1,000, %3 after ANALYZE")
                       .arg(small)
                       .arg(large)
                       .arg(analyzed)));

    c.execute(Call(QStringLiteral("sp_Mirrane_ChangeEmployeeNumber"), {Value::text(number), Value::text(to)}));
    QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM tbcMaster WHERE LinkNum = ?"), {to}).toInt(), 3);
    QCOMPARE(
        c.scalar(QStringLiteral("SELECT COUNT(*) FROM tbcMaster WHERE EmpNum = ? OR LinkNum = ?"), {number, number})
            .toInt(),
        0);
}

// The identity of an employee, as a window reads it with the employee and claims it in
// a save of a new line: it follows the employee through a change of number and is never
// given again, so that its claim refuses a number that names another employee now (in
// words naming the employee), whatever else another clerk saved of the employee, and
// holds the employee until the save ends.
void tst_EmployeeFileProcedures::anEmployeeKeepsItsIdentity()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    // Another clerk's program on the same database.
    auto other = Db::Connection::connect(db.endpoint());
    insert(c, QStringLiteral("S1"), QStringLiteral("ALAST"), QStringLiteral("ANNA"), QStringLiteral("TIN"), QString());
    insert(c, QStringLiteral("S2"), QStringLiteral("BLAST"), QStringLiteral("BEN"), QStringLiteral("TIN"), QString());
    const auto identity = [&c](const QString &number) {
        const Db::Recordset rs = c.open(Call(QStringLiteral("sp_Mirrane_GetEmployeeIdentity"), {Value::text(number)}));
        return rs.eof() ? qint64(0) : rs.integer("EmployeeId");
    };
    Db::Error::Kind kind = Db::Error::Kind::Other;
    const auto claim = [&](const QString &number, qint64 employee) {
        kind = Db::Error::Kind::Other;
        return TestDatabase::failure(
            [&] {
                Db::Connection::Transaction save(c);
                c.execute(Call(QStringLiteral("sp_Mirrane_ClaimEmployeeIdentity"),
                    {Value::text(number), Value::integer(employee)}));
                save.commit();
            },
            &kind);
    };
    const auto change = [&other](const QString &from, const QString &to) {
        other->execute(Call(QStringLiteral("sp_Mirrane_ChangeEmployeeNumber"), {Value::text(from), Value::text(to)}));
    };
    const qint64 a = identity(QStringLiteral("S1"));
    const qint64 b = identity(QStringLiteral("S2"));
    QVERIFY(a > 0 && b > 0 && a != b);
    QCOMPARE(identity(QStringLiteral("S9")), 0);

    // The other clerk saves the employee's name and address: the employee is the same.
    other->exec(
        QStringLiteral("UPDATE tbcMaster SET Lastname = 'ALASTE', Street = '12 Mabini St.' WHERE EmpNum = 'S1'"));
    QCOMPARE(claim(QStringLiteral("S1"), a), QString());

    // The two numbers swapped: S1 is BLAST's now, and ALAST took the identity along.
    change(QStringLiteral("S1"), QStringLiteral("S1X"));
    change(QStringLiteral("S2"), QStringLiteral("S1"));
    QCOMPARE(identity(QStringLiteral("S1X")), a);
    QCOMPARE(identity(QStringLiteral("S1")), b);
    QCOMPARE(claim(QStringLiteral("S1"), a),
        QStringLiteral(
            "The employee S1 that this window opened, ALASTE, ANNA, is under the number S1X now: the number was "
            "changed meanwhile, in another window or by another user. Nothing was saved; open the employee again."));
    QCOMPARE(kind, Db::Error::Kind::RowGone);
    QCOMPARE(claim(QStringLiteral("S1"), b), QString());

    // ALAST removed and a new employee entered under the freed number: a new identity.
    other->execute(Call(QStringLiteral("sp_DeleteEmployee"), {Value::text(QStringLiteral("S1X")), Value::text("1")}));
    other->execute(Call(QStringLiteral("sp_Mirrane_AddEmployee"), {Value::text(QStringLiteral("S1X"))}));
    const qint64 newcomer = identity(QStringLiteral("S1X"));
    QVERIFY(newcomer > a && newcomer > b);
    QCOMPARE(claim(QStringLiteral("S1X"), a),
        QStringLiteral("The employee S1X that this window opened is no longer in the file: the employee was removed "
                       "meanwhile, in another window or by another user, and the number is another employee's now. "
                       "Nothing was saved; open the employee again."));
    QCOMPARE(kind, Db::Error::Kind::RowGone);
    // A number that names nobody, whose employee is nowhere either, is left to the save,
    // which refuses it in its own words; one that named nobody when the window read it
    // and names an employee now is refused.
    QCOMPARE(claim(QStringLiteral("S9"), 0), QString());
    QCOMPARE(claim(QStringLiteral("S1X"), 0).isEmpty(), false);

    // The claim holds the employee until the save ends: a change of the number waits.
    if (c.engine() != Db::Engine::Postgres)
        return;
    other->exec(QStringLiteral("SET lock_timeout = '300ms'"));
    Db::Connection::Transaction save(c);
    c.execute(Call(
        QStringLiteral("sp_Mirrane_ClaimEmployeeIdentity"), {Value::text(QStringLiteral("S1")), Value::integer(b)}));
    Db::Error::Kind waited = Db::Error::Kind::Other;
    TestDatabase::failure([&] { change(QStringLiteral("S1"), QStringLiteral("S7")); }, &waited);
    QCOMPARE(waited, Db::Error::Kind::Busy);
    save.commit();
    change(QStringLiteral("S1"), QStringLiteral("S7"));
    QCOMPARE(identity(QStringLiteral("S7")), b);
}

QTEST_GUILESS_MAIN(tst_EmployeeFileProcedures)
#include "tst_EmployeeFileProcedures.moc"
