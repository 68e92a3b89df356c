/*
 * Checks sp_SaveEmployeeAuthorization and sp_GetEmployeeAuthorization on each engine. save builds
 * a call, get reads an employee's remarks back as rows, and every slot starts from a fresh
 * TestDatabase holding master rows for E1 and E2.
 */
#include "TestDatabase.h"
#include "platform/db/Error.h"

#include <QTest>

class tst_AuthorizationProcedures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void saveAndGet_data() { TestDatabase::addEngineColumn(); }
    void saveAndGet();
    void refusals_data() { TestDatabase::addEngineColumn(); }
    void refusals();
};

namespace {

// The call is returned unexecuted, so the test can check its text as well as run it.
Db::Call save(const QString &number, const QString &remarks)
{
    return Db::Call(
        QStringLiteral("sp_SaveEmployeeAuthorization"), {Db::Value::text(number), Db::Value::text(remarks)});
}

// The employees whose remarks are saved: a save holds the employee's master row.
void addEmployees(Db::Connection &c)
{
    c.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum) VALUES ('E1'), ('E2')"));
}

QList<QStringList> get(Db::Connection &c, const QString &number)
{
    return TestDatabase::rows(
        c.open(Db::Call(QStringLiteral("sp_GetEmployeeAuthorization"), {Db::Value::text(number)})));
}

} // namespace

void tst_AuthorizationProcedures::saveAndGet()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    Db::Connection &c = db.connection();
    addEmployees(c);
    QCOMPARE(get(c, QStringLiteral("E1")), QList<QStringList>());

    // The text shows the procedure name followed by its values, each quoted and separated by
    // commas.
    QCOMPARE(save(QStringLiteral("E1"), QStringLiteral("Re-hired")).text(),
        QStringLiteral("sp_SaveEmployeeAuthorization 'E1','Re-hired'"));
    c.execute(save(QStringLiteral("E1"), QStringLiteral("Re-hired")));
    QCOMPARE(get(c, QStringLiteral("E1")), QList<QStringList>{{QStringLiteral("Re-hired")}});

    // A second save replaces the row; a quote is kept as typed.
    c.execute(save(QStringLiteral("E1"), QStringLiteral("Nurse's aide\nsecond line")));
    QCOMPARE(get(c, QStringLiteral("E1")), QList<QStringList>{{QStringLiteral("Nurse's aide\nsecond line")}});
    c.execute(save(QStringLiteral("E2"), QString()));
    // Empty remarks read back as one row with an empty value, not as no row.
    QCOMPARE(get(c, QStringLiteral("E2")), QList<QStringList>{{QString()}});
    // One row per employee: E1's second save replaced its first row.
    QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM tbhAuthorization")).toInt(), 2);
}

void tst_AuthorizationProcedures::refusals()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    Db::Connection &c = db.connection();
    addEmployees(c);
    QVERIFY_THROWS_EXCEPTION(Db::Error, c.execute(save(QString(), QStringLiteral("x"))));
    QVERIFY_THROWS_EXCEPTION(Db::Error, c.execute(save(QStringLiteral("  "), QStringLiteral("x"))));
    // 251 characters are refused and 250 accepted, so the remarks hold at most 250.
    QVERIFY_THROWS_EXCEPTION(Db::Error, c.execute(save(QStringLiteral("E1"), QString(251, QLatin1Char('x')))));
    c.execute(save(QStringLiteral("E1"), QString(250, QLatin1Char('x'))));
    // Only the 250-character save left a row.
    QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM tbhAuthorization")).toInt(), 1);
}

QTEST_GUILESS_MAIN(tst_AuthorizationProcedures)
#include "tst_AuthorizationProcedures.moc"
