#include "TableContract.h"
#include "TestDatabase.h"

#include "platform/db/Error.h"
#include "server/Registry.h"
#include "server/TableDeclaration.h"

#include <QTest>

using Server::Column;
using Type = Server::Column::Type;

Q_DECLARE_METATYPE(Server::TableDeclaration)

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

// A table the database numbers: a Serial primary key, the key a UNIQUE constraint, and
// columns with their own NOT NULL and DEFAULT.
Server::TableDeclaration numberedTable()
{
    Server::TableDeclaration t;
    t.table = QStringLiteral("tbhTestNumbered");
    t.columns = {
        {QStringLiteral("LineId"), Type::Serial},
        {QStringLiteral("EmpNum"), Type::Text, 20},
        {QStringLiteral("Code"), Type::Text, 20},
        {QStringLiteral("Kind"), Type::Text, 1, QStringLiteral("NOT NULL DEFAULT 'S'")},
        {QStringLiteral("Month"), Type::Integer, 0, QStringLiteral("NOT NULL")},
        {QStringLiteral("Note"), Type::Text, 0},
        {QStringLiteral("Posted"), Type::Timestamp},
    };
    t.key = {QStringLiteral("EmpNum"), QStringLiteral("Code")};
    t.keyConstraint = Server::TableDeclaration::KeyConstraint::Unique;
    t.indexes = {{QStringLiteral("ixTestNumberedCode"), {QStringLiteral("Code"), QStringLiteral("EmpNum")}}};
    t.get = {QStringLiteral("sp_GetTestNumbered"), {QStringLiteral("EmpNum")}, QStringLiteral("LineId")};
    for (const Column &c : t.columns.mid(1))
        t.save.arguments << c.name;
    t.save.name = QStringLiteral("sp_SaveTestNumbered");
    t.remove = {QStringLiteral("sp_DeleteTestNumbered"), t.key, {}};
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
    void createStatements_data();
    void createStatements();
    void procedures_data();
    void procedures();
    void serialKey_data();
    void serialKey();
};

void tst_TableDeclaration::initTestCase()
{
    Server::install();
    testTable().registerProcedures(Server::Registry::instance());
    numberedTable().registerProcedures(Server::Registry::instance());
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

    // A call built from the declaration: the arguments in the procedure's order, each
    // value as the caller types it from its column (a date quoted, money bare).
    const Db::Call typed = t.call(t.save.name, t.save.arguments, [](const Column &column) {
        switch (column.type) {
        case Type::Date:
            return Db::Value::date(column.name == QLatin1String("DateFrom") ? QStringLiteral("01/02/2020") : QString());
        case Type::Money:
            return Db::Value::money(Core::Currency::fromDouble(12.5));
        case Type::Number:
        case Type::Integer:
        case Type::Flag:
            return Db::Value::integer(1);
        default:
            return Db::Value::text(column.name == QLatin1String("EmpNum") ? QStringLiteral("00017") : column.name);
        }
    });
    QCOMPARE(typed.text(), QStringLiteral("sp_SaveTestHistory '00017','01/02/2020','Code',12.50,'','Remarks',1,1,1"));
    QVERIFY_THROWS_EXCEPTION(
        Db::Error, t.call(t.save.name, {QStringLiteral("NoSuchColumn")}, [](const Column &) { return Db::Value(); }));
}

void tst_TableDeclaration::createStatements_data()
{
    QTest::addColumn<Server::TableDeclaration>("table");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("serial, unique key, own constraints, index")
        << numberedTable()
        << QStringList{QStringLiteral("CREATE TABLE tbhTestNumbered (LineId {SERIAL}, EmpNum VARCHAR(20) NOT NULL "
                                      "REFERENCES tbcMaster (EmpNum) ON DELETE CASCADE, Code VARCHAR(20) NOT NULL, "
                                      "Kind VARCHAR(1) NOT NULL DEFAULT 'S', Month INTEGER NOT NULL, Note TEXT, "
                                      "Posted {TIMESTAMP}, UNIQUE (EmpNum, Code))"),
               QStringLiteral("CREATE INDEX ixTestNumberedCode ON tbhTestNumbered (Code, EmpNum)")};

    // A key the table does not hold to: its columns may be NULL, the employee's may not.
    Server::TableDeclaration loose;
    loose.table = QStringLiteral("tbhTestLoose");
    loose.columns = {{QStringLiteral("EmpNum"), Type::Text, 20}, {QStringLiteral("DateFrom"), Type::Date},
        {QStringLiteral("Hours"), Type::Number}};
    loose.key = {QStringLiteral("EmpNum"), QStringLiteral("DateFrom")};
    loose.keyConstraint = Server::TableDeclaration::KeyConstraint::None;
    QTest::newRow("key without constraint")
        << loose
        << QStringList{
               QStringLiteral("CREATE TABLE tbhTestLoose (EmpNum VARCHAR(20) NOT NULL REFERENCES tbcMaster "
                              "(EmpNum) ON DELETE CASCADE, DateFrom {DATE}, Hours {DOUBLE} NOT NULL DEFAULT 0)")};

    // No employee column; a number in the key without a default.
    Server::TableDeclaration list;
    list.table = QStringLiteral("tbTestList");
    list.employeeColumn.clear();
    list.columns = {{QStringLiteral("Code"), Type::Text, 2},
        {QStringLiteral("Num"), Type::Integer, 0, QStringLiteral("NOT NULL")},
        {QStringLiteral("EmpNum"), Type::Text, 20}};
    list.key = {QStringLiteral("Code"), QStringLiteral("Num")};
    QTest::newRow("no employee column")
        << list
        << QStringList{QStringLiteral("CREATE TABLE tbTestList (Code VARCHAR(2) NOT NULL, Num INTEGER NOT NULL, "
                                      "EmpNum VARCHAR(20), PRIMARY KEY (Code, Num))")};
}

void tst_TableDeclaration::createStatements()
{
    QFETCH(Server::TableDeclaration, table);
    QFETCH(QStringList, expected);
    QCOMPARE(table.createStatements(), expected);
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

void tst_TableDeclaration::serialKey_data()
{
    TestDatabase::addEngineColumn();
}

void tst_TableDeclaration::serialKey()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    Db::Connection &c = db.connection();
    const Server::TableDeclaration t = numberedTable();
    for (const QString &sql : t.createStatements())
        c.exec(c.dialect().expand(sql));
    c.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname) VALUES (?, ?)"),
        {QStringLiteral("00017"), QStringLiteral("SANTOS")});

    // The save is an upsert of the UNIQUE key; the database numbers the row.
    TableContract::check(c, t, QStringLiteral("00017"));

    // Rows of other keys get numbers of their own; an insert of a key that is there is
    // refused as a duplicate.
    const auto add = [&](const QString &code) {
        c.exec(t.insertStatement(), {QStringLiteral("00017"), code, QStringLiteral("E"), 1, QString(), QString()});
    };
    add(QStringLiteral("A"));
    add(QStringLiteral("B"));
    const QList<QStringList> rows = TestDatabase::rows(
        c.select(QStringLiteral("SELECT LineId, Code, Note FROM tbhTestNumbered ORDER BY LineId")));
    QCOMPARE(rows.size(), 2);
    QVERIFY(rows.at(0).at(0).toInt() > 0);
    QVERIFY(rows.at(1).at(0).toInt() > rows.at(0).at(0).toInt());
    try {
        add(QStringLiteral("A"));
        QFAIL("a second row of the key was added");
    } catch (const Db::Error &e) {
        QCOMPARE(e.kind(), Db::Error::Kind::Duplicate);
    }

    // A column's own default is the table's.
    c.exec(QStringLiteral("INSERT INTO tbhTestNumbered (EmpNum, Code, Month) VALUES (?, ?, ?)"),
        {QStringLiteral("00017"), QStringLiteral("C"), 2});
    QCOMPARE(
        c.scalar(QStringLiteral("SELECT Kind FROM tbhTestNumbered WHERE Code = ?"), {QStringLiteral("C")}).toString(),
        QStringLiteral("S"));
}

QTEST_MAIN(tst_TableDeclaration)
#include "tst_TableDeclaration.moc"
