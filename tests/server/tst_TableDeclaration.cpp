#include "TableContract.h"
#include "TestDatabase.h"

#include "platform/db/Error.h"
#include "server/Registry.h"
#include "server/TableDeclaration.h"

#include <QTest>

using Server::Column;
using Type = Server::Column::Type;

namespace {

// A history table of every column type, declared as the record windows' tables are.
Server::TableDeclaration testTable()
{
    Server::TableDeclaration t;
    t.table = QStringLiteral("tbhTestHistory");
    t.columns = {
        {QStringLiteral("EmpNum"), Type::Text, 20},
        {QStringLiteral("Code"), Type::Text, 20},
        {QStringLiteral("DateFrom"), Type::Date},
        {QStringLiteral("Remarks"), Type::Text, 100},
        {QStringLiteral("DateTo"), Type::Date},
        {QStringLiteral("Amount"), Type::Money},
        {QStringLiteral("Hours"), Type::Number},
        {QStringLiteral("Units"), Type::Integer},
        {QStringLiteral("Passed"), Type::Flag},
    };
    t.key = {QStringLiteral("EmpNum"), QStringLiteral("Code"), QStringLiteral("DateFrom")};
    t.get = {QStringLiteral("sp_GetTestHistory"), {QStringLiteral("EmpNum")}, QStringLiteral("DateFrom DESC")};
    // The save's own argument order, not the table's.
    t.save = {QStringLiteral("sp_SaveTestHistory"),
        {QStringLiteral("EmpNum"), QStringLiteral("DateFrom"), QStringLiteral("Code"), QStringLiteral("Amount"),
            QStringLiteral("DateTo"), QStringLiteral("Remarks"), QStringLiteral("Hours"), QStringLiteral("Units"),
            QStringLiteral("Passed")},
        {}};
    t.remove = {QStringLiteral("sp_DeleteTestHistory"),
        {QStringLiteral("EmpNum"), QStringLiteral("Code"), QStringLiteral("DateFrom")}, {}};
    return t;
}

} // namespace

// A table declared once gives its schema, its get/save/delete procedures and their
// contract test.
class tst_TableDeclaration : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void statements();
    void procedures_data();
    void procedures();
};

void tst_TableDeclaration::initTestCase()
{
    Server::install();
    testTable().registerProcedures(Server::Registry::instance());
}

void tst_TableDeclaration::statements()
{
    const Server::TableDeclaration t = testTable();
    QCOMPARE(t.upsertStatement(),
        QStringLiteral("INSERT INTO tbhTestHistory (EmpNum, DateFrom, Code, Amount, DateTo, Remarks, Hours, Units, "
                       "Passed) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (EmpNum, Code, DateFrom) DO UPDATE SET "
                       "Amount = excluded.Amount, DateTo = excluded.DateTo, Remarks = excluded.Remarks, "
                       "Hours = excluded.Hours, Units = excluded.Units, Passed = excluded.Passed"));
    QVERIFY(t.selectStatement().contains(QLatin1String("mdy(DateFrom) AS DateFrom")));
    QVERIFY(t.selectStatement().endsWith(QLatin1String(" WHERE EmpNum = ? ORDER BY DateFrom DESC")));
    QCOMPARE(t.deleteStatement(),
        QStringLiteral("DELETE FROM tbhTestHistory WHERE EmpNum = ? AND Code = ? AND DateFrom = ?"));
    QVERIFY(t.createStatement().contains(
        QLatin1String("EmpNum VARCHAR(20) NOT NULL REFERENCES tbcMaster (EmpNum) ON DELETE CASCADE")));
    QVERIFY(t.createStatement().endsWith(QLatin1String("PRIMARY KEY (EmpNum, Code, DateFrom))")));
    QVERIFY_THROWS_EXCEPTION(Db::Error, t.column(QStringLiteral("NoSuchColumn")));

    // A save of the key alone keeps an existing row.
    Server::TableDeclaration keyOnly = t;
    keyOnly.save.arguments = t.key;
    QVERIFY(keyOnly.upsertStatement().endsWith(QLatin1String("DO NOTHING")));

    // A get of some columns returns them in its own order; an unknown one is refused.
    Server::TableDeclaration some = t;
    some.getColumns = {QStringLiteral("Remarks"), QStringLiteral("DateFrom")};
    QCOMPARE(some.selectStatement(),
        QStringLiteral("SELECT Remarks, mdy(DateFrom) AS DateFrom FROM tbhTestHistory WHERE EmpNum = ?"
                       " ORDER BY DateFrom DESC"));
    some.getColumns << QStringLiteral("NoSuchColumn");
    QVERIFY_THROWS_EXCEPTION(Db::Error, some.selectStatement());
}

void tst_TableDeclaration::procedures_data()
{
    TestDatabase::addEngineColumn();
}

void tst_TableDeclaration::procedures()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    Db::Connection &c = db.connection();
    const Server::TableDeclaration t = testTable();
    c.exec(c.dialect().expand(t.createStatement()));
    c.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname) VALUES (?, ?)"),
        {QStringLiteral("00017"), QStringLiteral("SANTOS")});

    TableContract::check(c, t, QStringLiteral("00017"));

    // Bad input is refused; a quote is data.
    const auto save = [&](const QStringList &values) {
        Db::Call call(t.save.name);
        for (const QString &value : values)
            call << Db::Value::text(value);
        c.execute(call);
    };
    QVERIFY_THROWS_EXCEPTION(Db::Error, save({"00017", "01/02/2020", "A", "7,5", "", "", "", "", ""}));
    save({"00017", "01/02/2020", "O'NEIL", "1", "", "x' OR '1'='1", "", "", ""});
    Db::Recordset set = c.open(Db::Call(t.get.name, {Db::Value::text(QStringLiteral("00017"))}));
    QCOMPARE(set.recordCount(), 1);
    QCOMPARE(set.text(QStringLiteral("Code")), QStringLiteral("O'NEIL"));
    QCOMPARE(set.text(QStringLiteral("DateTo")), QString());

    // The rows go with the employee.
    c.exec(QStringLiteral("DELETE FROM tbcMaster WHERE EmpNum = ?"), {QStringLiteral("00017")});
    QVERIFY(c.open(Db::Call(t.get.name, {Db::Value::text(QStringLiteral("00017"))})).eof());
}

QTEST_MAIN(tst_TableDeclaration)
#include "tst_TableDeclaration.moc"
