/*
 * Checks that a Server::TableDeclaration, filled in once, yields its SQL (create, index, upsert,
 * insert, select, delete), its procedure calls, and how a column turns typed text or a bound
 * argument into a value. Two builders give the declarations: one with a three-column primary key
 * and most column types, one with a Serial column, a UNIQUE key and an index. initTestCase
 * registers both tables' procedures in the shared Registry, so procedures() and serialKey() can
 * call them by name on each engine row. statements() and createStatements() compare generated
 * strings without a database. typedTexts() and boundArguments() run one column through
 * Column::typed and Column::bound.
 */
#include "TableContract.h"
#include "TestDatabase.h"

#include "platform/core/Currency.h"
#include "platform/db/Error.h"
#include "server/Registry.h"
#include "server/TableDeclaration.h"

#include <QTest>

using Server::Column;
using Type = Server::Column::Type;

// Lets QTest::addColumn<Server::TableDeclaration> and QFETCH carry whole declarations as data in
// createStatements_data.
Q_DECLARE_METATYPE(Server::TableDeclaration)

namespace {

// A history table of every column type, declared as the record windows' tables are.
Server::TableDeclaration testTable()
{
    Server::TableDeclaration t;
    t.table = QStringLiteral("tbhTestHistory");
    // Listed in the table's own order; a Text length of 20 becomes VARCHAR(20) in the create
    // statement, as statements() checks for EmpNum.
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
    // The key is the PRIMARY KEY and the ON CONFLICT target of the upsert, as statements() shows.
    t.key = {QStringLiteral("EmpNum"), QStringLiteral("Code"), QStringLiteral("DateFrom")};
    // Procedure name, its filter columns and an ORDER BY clause; selectStatement() ends " WHERE
    // EmpNum = ? ORDER BY DateFrom DESC".
    t.get = {QStringLiteral("sp_GetTestHistory"), {QStringLiteral("EmpNum")}, QStringLiteral("DateFrom DESC")};
    // The save's own argument order, not the table's.
    t.save = {QStringLiteral("sp_SaveTestHistory"),
        {QStringLiteral("EmpNum"), QStringLiteral("DateFrom"), QStringLiteral("Code"), QStringLiteral("Amount"),
            QStringLiteral("DateTo"), QStringLiteral("Remarks"), QStringLiteral("Hours"), QStringLiteral("Units"),
            QStringLiteral("Passed")},
        {}};
    // The delete's arguments are the key, so deleteStatement() joins all three with AND.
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
    // The fourth field is SQL appended after the type: Kind becomes "VARCHAR(1) NOT NULL DEFAULT
    // 'S'", and a length of 0 makes Note plain TEXT.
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
    // Unique gives a "UNIQUE (EmpNum, Code)" clause in place of a primary key, leaving LineId to
    // number the rows.
    t.keyConstraint = Server::TableDeclaration::KeyConstraint::Unique;
    // Each index becomes its own CREATE INDEX statement after the CREATE TABLE in
    // createStatements().
    t.indexes = {{QStringLiteral("ixTestNumberedCode"), {QStringLiteral("Code"), QStringLiteral("EmpNum")}}};
    t.get = {QStringLiteral("sp_GetTestNumbered"), {QStringLiteral("EmpNum")}, QStringLiteral("LineId")};
    // mid(1) skips LineId, so the save takes the other six columns in table order; add() in
    // serialKey passes six values, one for each.
    for (const Column &c : t.columns.mid(1))
        t.save.arguments << c.name;
    t.save.name = QStringLiteral("sp_SaveTestNumbered");
    // The delete is keyed on the same two columns as the UNIQUE key.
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
    void typedTexts_data();
    void typedTexts();
    void boundArguments_data();
    void boundArguments();
};

// Runs once before any test; both declarations register their procedures in the singleton Registry
// after Server::install(), and procedures() and serialKey() later call them by name.
void tst_TableDeclaration::initTestCase()
{
    Server::install();
    testTable().registerProcedures(Server::Registry::instance());
    numberedTable().registerProcedures(Server::Registry::instance());
}

// Compares the generated SQL of testTable() and some variants, with no database involved.
void tst_TableDeclaration::statements()
{
    const Server::TableDeclaration t = testTable();
    // The insert lists columns in the save's argument order, not the table's, and the SET updates
    // only the non-key save arguments, in that same order.
    QCOMPARE(t.upsertStatement(),
        QStringLiteral("INSERT INTO tbhTestHistory (EmpNum, DateFrom, Code, Amount, DateTo, Remarks, Hours, Units, "
                       "Passed) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (EmpNum, Code, DateFrom) DO UPDATE SET "
                       "Amount = excluded.Amount, DateTo = excluded.DateTo, Remarks = excluded.Remarks, "
                       "Hours = excluded.Hours, Units = excluded.Units, Passed = excluded.Passed"));
    // A Date column is selected through mdy() under its own name.
    QVERIFY(t.selectStatement().contains(QLatin1String("mdy(DateFrom) AS DateFrom")));
    QVERIFY(t.selectStatement().endsWith(QLatin1String(" WHERE EmpNum = ? ORDER BY DateFrom DESC")));
    QCOMPARE(t.deleteStatement(),
        QStringLiteral("DELETE FROM tbhTestHistory WHERE EmpNum = ? AND Code = ? AND DateFrom = ?"));
    // EmpNum, the declaration's default employee column, gets NOT NULL and a cascading reference
    // to tbcMaster.
    QVERIFY(t.createStatement().contains(
        QLatin1String("EmpNum VARCHAR(20) NOT NULL REFERENCES tbcMaster (EmpNum) ON DELETE CASCADE")));
    QVERIFY(t.createStatement().endsWith(QLatin1String("PRIMARY KEY (EmpNum, Code, DateFrom))")));
    // column() throws Db::Error for a name that no column has.
    QVERIFY_THROWS_EXCEPTION(Db::Error, t.column(QStringLiteral("NoSuchColumn")));

    // A save of the key alone keeps an existing row.
    Server::TableDeclaration keyOnly = t;
    // With every save argument in the key, nothing is left to SET, so the conflict clause becomes
    // DO NOTHING.
    keyOnly.save.arguments = t.key;
    QVERIFY(keyOnly.upsertStatement().endsWith(QLatin1String("DO NOTHING")));

    // A get of some columns returns them in its own order; an unknown one is refused.
    Server::TableDeclaration some = t;
    // getColumns picks which columns, and in what order; the mdy() wrapping, the WHERE and the
    // ORDER BY are unchanged.
    some.getColumns = {QStringLiteral("Remarks"), QStringLiteral("DateFrom")};
    QCOMPARE(some.selectStatement(),
        QStringLiteral("SELECT Remarks, mdy(DateFrom) AS DateFrom FROM tbhTestHistory WHERE EmpNum = ?"
                       " ORDER BY DateFrom DESC"));
    some.getColumns << QStringLiteral("NoSuchColumn");
    QVERIFY_THROWS_EXCEPTION(Db::Error, some.selectStatement());

    // A call built from the declaration: the arguments in the procedure's order, each
    // value as the caller types it from its column (a date quoted, money bare).
    const Db::Call typed = t.call(t.save.name, t.save.arguments, [](const Column &column) {
        // Gives each column a value by its type: DateFrom a date and DateTo an empty one, Money
        // 12.5, the numeric kinds 1, and each text column its own name, with EmpNum "00017".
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
    // Values follow the save's order: text and dates quoted, the empty DateTo as '', money bare to
    // the cent (12.5 gives 12.50), integers bare.
    QCOMPARE(typed.text(), QStringLiteral("sp_SaveTestHistory '00017','01/02/2020','Code',12.50,'','Remarks',1,1,1"));
    // An argument naming no column makes call() throw Db::Error.
    QVERIFY_THROWS_EXCEPTION(
        Db::Error, t.call(t.save.name, {QStringLiteral("NoSuchColumn")}, [](const Column &) { return Db::Value(); }));
}

void tst_TableDeclaration::createStatements_data()
{
    QTest::addColumn<Server::TableDeclaration>("table");
    QTest::addColumn<QStringList>("expected");

    // Serial and Timestamp come out as {SERIAL} and {TIMESTAMP} for dialect().expand() to replace;
    // key column Code gets NOT NULL, and Kind and Month keep only their own constraints.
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
    // With no key constraint there is no PRIMARY KEY or UNIQUE clause and DateFrom stays nullable;
    // EmpNum, as the employee column, is still NOT NULL with its reference, and a Number gets NOT
    // NULL DEFAULT 0.
    loose.keyConstraint = Server::TableDeclaration::KeyConstraint::None;
    QTest::newRow("key without constraint")
        << loose
        << QStringList{
               QStringLiteral("CREATE TABLE tbhTestLoose (EmpNum VARCHAR(20) NOT NULL REFERENCES tbcMaster "
                              "(EmpNum) ON DELETE CASCADE, DateFrom {DATE}, Hours {DOUBLE} NOT NULL DEFAULT 0)")};

    // No employee column; a number in the key without a default.
    Server::TableDeclaration list;
    list.table = QStringLiteral("tbTestList");
    // With no employee column, EmpNum is a plain nullable VARCHAR(20) with no reference, while the
    // key columns Code and Num are NOT NULL and a PRIMARY KEY.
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
    // The list holds the CREATE TABLE first, then one CREATE INDEX per declared index.
    QCOMPARE(table.createStatements(), expected);
}

void tst_TableDeclaration::procedures_data()
{
    // Adds the engine column that procedures() fetches, one row per engine.
    TestDatabase::addEngineColumn();
}

void tst_TableDeclaration::procedures()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    Db::Connection &c = db.connection();
    const Server::TableDeclaration t = testTable();
    // expand() turns the brace placeholders into this engine's types before the table is made.
    c.exec(c.dialect().expand(t.createStatement()));
    // The employee row must exist before any save, since EmpNum references tbcMaster.
    c.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname) VALUES (?, ?)"),
        {QStringLiteral("00017"), QStringLiteral("SANTOS")});

    // Runs the shared contract checks of t's get, save and delete for employee "00017".
    TableContract::check(c, t, QStringLiteral("00017"));

    // Bad input is refused; a quote is data.
    const auto save = [&](const QStringList &values) {
        // Sends each text as a text value, positionally in the save's argument order: EmpNum,
        // DateFrom, Code, Amount, DateTo, Remarks, Hours, Units, Passed.
        Db::Call call(t.save.name);
        for (const QString &value : values)
            call << Db::Value::text(value);
        c.execute(call);
    };
    // The fourth value, "7,5", lands in Amount and the save throws Db::Error.
    QVERIFY_THROWS_EXCEPTION(Db::Error, save({"00017", "01/02/2020", "A", "7,5", "", "", "", "", ""}));
    // Quotes in Code and Remarks must be stored as characters, never run as SQL; DateTo and the
    // numeric arguments are empty.
    save({"00017", "01/02/2020", "O'NEIL", "1", "", "x' OR '1'='1", "", "", ""});
    Db::Recordset set = c.open(Db::Call(t.get.name, {Db::Value::text(QStringLiteral("00017"))}));
    QCOMPARE(set.recordCount(), 1);
    // The quote survives the round trip, and the empty DateTo reads back as an empty string.
    QCOMPARE(set.text(QStringLiteral("Code")), QStringLiteral("O'NEIL"));
    QCOMPARE(set.text(QStringLiteral("DateTo")), QString());

    // The rows go with the employee.
    c.exec(QStringLiteral("DELETE FROM tbcMaster WHERE EmpNum = ?"), {QStringLiteral("00017")});
    // Deleting the master row cascades to this table, so the get finds nothing.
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
    // Makes the table and then its index, each expanded for the engine.
    for (const QString &sql : t.createStatements())
        c.exec(c.dialect().expand(sql));
    c.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname) VALUES (?, ?)"),
        {QStringLiteral("00017"), QStringLiteral("SANTOS")});

    // The save is an upsert of the UNIQUE key; the database numbers the row.
    TableContract::check(c, t, QStringLiteral("00017"));

    // Rows of other keys get numbers of their own; an insert of a key that is there is
    // refused as a duplicate.
    const auto add = [&](const QString &code) {
        // Unlike the save, insertStatement() has no conflict clause, so a second row with an
        // existing key fails.
        c.exec(t.insertStatement(), {QStringLiteral("00017"), code, QStringLiteral("E"), 1, QString(), QString()});
    };
    add(QStringLiteral("A"));
    add(QStringLiteral("B"));
    const QList<QStringList> rows = TestDatabase::rows(
        c.select(QStringLiteral("SELECT LineId, Code, Note FROM tbhTestNumbered ORDER BY LineId")));
    QCOMPARE(rows.size(), 2);
    // The database numbers rows itself: the first LineId is positive and the next one larger.
    QVERIFY(rows.at(0).at(0).toInt() > 0);
    QVERIFY(rows.at(1).at(0).toInt() > rows.at(0).at(0).toInt());
    // The repeat insert must throw a Db::Error of kind Duplicate; if nothing is thrown, QFAIL ends
    // the test.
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

namespace {

// Names a value's kind as the prefix typedTexts_data uses in its expected "kind:text" strings; a
// kind outside the switch gives an empty string.
QString kindName(Db::Value::Kind kind)
{
    switch (kind) {
    case Db::Value::Kind::Null:
        return QStringLiteral("null");
    case Db::Value::Kind::Text:
        return QStringLiteral("text");
    case Db::Value::Kind::Date:
        return QStringLiteral("date");
    case Db::Value::Kind::Integer:
        return QStringLiteral("integer");
    case Db::Value::Kind::Number:
        return QStringLiteral("number");
    case Db::Value::Kind::Money:
        return QStringLiteral("money");
    case Db::Value::Kind::Bytes:
        return QStringLiteral("bytes");
    }
    return {};
}

// What a bound value is: "null", "text:...", "date:yyyy-MM-dd", "money:...", ...
QString boundAs(const QVariant &v)
{
    // Null is tested first, so a null of any type reads "null"; money and dates are then matched
    // by metatype, and any type not matched falls through to the "integer:" prefix.
    if (v.isNull())
        return QStringLiteral("null");
    if (v.metaType() == QMetaType::fromType<Core::Currency>())
        return QStringLiteral("money:") + v.value<Core::Currency>().toString();
    if (v.metaType() == QMetaType::fromType<QDate>())
        return QStringLiteral("date:") + v.toDate().toString(Qt::ISODate);
    if (v.metaType() == QMetaType::fromType<double>())
        return QStringLiteral("number:") + QString::number(v.toDouble());
    if (v.metaType() == QMetaType::fromType<QString>())
        return QStringLiteral("text:") + v.toString();
    return QStringLiteral("integer:") + v.toString();
}

} // namespace

// A window's typed text goes to a column as the window's typing asks: as typed (the
// service record entry), to the cent (the absence entry), or checked (the employee
// record, whose refusals name the field).
void tst_TableDeclaration::typedTexts_data()
{
    // The enums are stored as int and cast back in typedTexts().
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("typing");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sent"); // kind:text of the value
    QTest::addColumn<QString>("problem");

    // An empty problem means the text is expected to be accepted with no refusal.
    const auto row = [](const char *name, Type type, Server::Column::Typing typing, const char *text, const char *sent,
                         const char *problem = "") {
        QTest::newRow(name) << int(type) << int(typing) << QString::fromUtf8(text) << QString::fromUtf8(sent)
                            << QString::fromUtf8(problem);
    };
    using Typing = Server::Column::Typing;
    // As typed: a date as its text (the procedure stores one it cannot read as NULL).
    row("as typed date, empty", Type::Date, Typing::AsTyped, "", "date:");
    // As typed, a date keeps its text unchanged, blanks included, but the empty mask gives an
    // empty date.
    row("as typed date, blank", Type::Date, Typing::AsTyped, "  ", "date:  ");
    row("as typed date, mask", Type::Date, Typing::AsTyped, "--/--/----", "date:");
    row("as typed date", Type::Date, Typing::AsTyped, "03/15/2019", "date:03/15/2019");
    row("as typed date, partial", Type::Date, Typing::AsTyped, "12/--/2008", "date:12/--/2008");
    row("as typed money, empty", Type::Money, Typing::AsTyped, "", "money:0");
    row("as typed money, blank", Type::Money, Typing::AsTyped, "  ", "money:0");
    row("as typed money, commas", Type::Money, Typing::AsTyped, "1,234.567", "money:1234.567");
    // As typed, money that does not read as a number becomes 0 with no refusal.
    row("as typed money, a date", Type::Money, Typing::AsTyped, "03/15/2019", "money:0");
    row("as typed money, bad", Type::Money, Typing::AsTyped, "abc", "money:0");
    row("as typed number, commas", Type::Number, Typing::AsTyped, "1,234.567", "number:1234.567");
    row("as typed number, bad", Type::Number, Typing::AsTyped, "abc", "number:0");
    // A whole number typed as-is is sent as text, unchecked.
    row("as typed whole number", Type::Integer, Typing::AsTyped, "abc", "text:abc");
    row("as typed text, empty", Type::Text, Typing::AsTyped, "", "text:");
    row("as typed text", Type::Text, Typing::AsTyped, " A,B ", "text: A,B ");
    // To the cent: commas out, 0 when no number.
    row("cents money, empty", Type::Money, Typing::Cents, "", "money:0");
    row("cents money, blank", Type::Money, Typing::Cents, "  ", "money:0");
    // To the cent, commas are removed and the number rounds: 1,234.567 gives 1234.57.
    row("cents money, commas", Type::Money, Typing::Cents, "1,234.567", "money:1234.57");
    // Commas are removed wherever they sit, so "1,2345" reads 12345.
    row("cents money, stray comma", Type::Money, Typing::Cents, "1,2345", "money:12345");
    row("cents money, a date", Type::Money, Typing::Cents, "03/15/2019", "money:0");
    row("cents money, bad", Type::Money, Typing::Cents, "abc", "money:0");
    row("cents number, empty", Type::Number, Typing::Cents, "", "number:0");
    row("cents number, commas", Type::Number, Typing::Cents, "1,234.567", "number:1234.57");
    row("cents number, bad", Type::Number, Typing::Cents, "abc", "number:0");
    row("cents date", Type::Date, Typing::Cents, "03/15/2019", "date:03/15/2019");
    // Checked: blank is the empty date or 0; what does not read is refused.
    row("checked date, empty", Type::Date, Typing::Checked, "", "date:");
    row("checked date, blank", Type::Date, Typing::Checked, "  ", "date:");
    row("checked date, mask", Type::Date, Typing::Checked, "--/--/----", "date:");
    row("checked date", Type::Date, Typing::Checked, "03/15/2019", "date:03/15/2019");
    // A checked date that does not read in full comes back as its text, with a problem naming why.
    row("checked date, partial", Type::Date, Typing::Checked, "12/--/2008", "text:12/--/2008",
        "is not a complete date");
    row("checked date, bad", Type::Date, Typing::Checked, "abc", "text:abc", "is not a complete date");
    row("checked money, empty", Type::Money, Typing::Checked, "", "money:0");
    row("checked money, blank", Type::Money, Typing::Checked, "  ", "money:0");
    row("checked money, commas", Type::Money, Typing::Checked, "1,234.567", "money:1234.57");
    row("checked money, a date", Type::Money, Typing::Checked, "03/15/2019", "text:03/15/2019", "is not a number");
    row("checked money, bad", Type::Money, Typing::Checked, "abc", "text:abc", "is not a number");
    // A checked whole number is passed on as its text, commas and blanks kept, and refused only
    // when it does not read.
    row("checked whole number, empty", Type::Integer, Typing::Checked, "", "text:");
    row("checked whole number, blank", Type::Integer, Typing::Checked, "  ", "text:  ");
    row("checked whole number, commas", Type::Integer, Typing::Checked, "1,234", "text:1,234");
    row("checked whole number, bad", Type::Integer, Typing::Checked, "abc", "text:abc", "is not a number");
    // A checked switch becomes an integer, with empty giving 0.
    row("checked switch", Type::Flag, Typing::Checked, "1", "integer:1");
    row("checked switch, empty", Type::Flag, Typing::Checked, "", "integer:0");
    row("checked number", Type::Number, Typing::Checked, "abc", "text:abc");
    row("checked text, empty", Type::Text, Typing::Checked, "", "text:");
}

void tst_TableDeclaration::typedTexts()
{
    QFETCH(int, type);
    QFETCH(int, typing);
    QFETCH(QString, text);
    QFETCH(QString, sent);
    QFETCH(QString, problem);
    // typed() returns the value and writes any refusal through the pointer, leaving problemSeen
    // empty when the text is accepted.
    const Column column{QStringLiteral("Value"), Type(type), 20};
    QString problemSeen;
    const Db::Value value = column.typed(text, Server::Column::Typing(typing), &problemSeen);
    // The value is rendered as "kind:text" to match the data row's sent column.
    QCOMPARE(kindName(value.kind()) + QLatin1Char(':') + value.toText(), sent);
    QCOMPARE(problemSeen, problem);
}

// A procedure's argument is stored in its column as the procedure's binding asks: as
// sent (the declared procedures), trimmed (the service record lines), or with blanks
// as NULL and dates complete (the employee master's saves).
void tst_TableDeclaration::boundArguments_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("binding");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored"); // see boundAs(), or the refusal

    const auto row
        = [](const char *name, Type type, Server::Column::Binding binding, const char *text, const char *stored) {
              QTest::newRow(name) << int(type) << int(binding) << QString::fromUtf8(text) << QString::fromUtf8(stored);
          };
    using Binding = Server::Column::Binding;
    // As sent, text is stored exactly, with blanks kept.
    row("as sent text, empty", Type::Text, Binding::AsSent, "", "text:");
    row("as sent text, blank", Type::Text, Binding::AsSent, " A ", "text: A ");
    // As sent, a date that does not read in full, empty or masked or partial, is stored as NULL
    // rather than refused.
    row("as sent date, empty", Type::Date, Binding::AsSent, "", "null");
    row("as sent date, mask", Type::Date, Binding::AsSent, "--/--/----", "null");
    row("as sent date", Type::Date, Binding::AsSent, "03/15/2019", "date:2019-03-15");
    row("as sent date, partial", Type::Date, Binding::AsSent, "12/--/2008", "null");
    row("as sent date, bad", Type::Date, Binding::AsSent, "abc", "null");
    row("as sent money, empty", Type::Money, Binding::AsSent, "", "money:0");
    row("as sent money, blank", Type::Money, Binding::AsSent, "  ", "money:0");
    row("as sent money, commas", Type::Money, Binding::AsSent, "1,234.567", "money:1234.567");
    // A refusal names the argument counting from 1, so index 0 reads "argument 1".
    row("as sent money, bad", Type::Money, Binding::AsSent, "abc", "argument 1 is not a number.");
    row("as sent number, empty", Type::Number, Binding::AsSent, "", "number:0");
    row("as sent number, commas", Type::Number, Binding::AsSent, "1,234.5", "number:1234.5");
    row("as sent number, bad", Type::Number, Binding::AsSent, "abc", "argument 1 is not a number.");
    row("as sent whole number, empty", Type::Integer, Binding::AsSent, "", "integer:0");
    // A whole number rounds to nearest: "2.5" stores 3.
    row("as sent whole number", Type::Integer, Binding::AsSent, "2.5", "integer:3");
    // Any nonzero switch text stores 1.
    row("as sent switch", Type::Flag, Binding::AsSent, "7", "integer:1");
    row("as sent timestamp", Type::Timestamp, Binding::AsSent, "2019-03-15T08:30:00", "text:2019-03-15T08:30:00");
    // Trimmed cuts surrounding blanks, so "  " stores an empty text, not NULL.
    row("trimmed text", Type::Text, Binding::Trimmed, "  A B  ", "text:A B");
    row("trimmed text, blank", Type::Text, Binding::Trimmed, "  ", "text:");
    row("trimmed date, partial", Type::Date, Binding::Trimmed, "12/--/2008", "null");
    row("trimmed money, empty", Type::Money, Binding::Trimmed, "", "money:0");
    // NullWhenBlank makes only the empty text NULL; "  " is kept as text, while dates and whole
    // numbers treat blanks as NULL too.
    row("null text, empty", Type::Text, Binding::NullWhenBlank, "", "null");
    row("null text, blank", Type::Text, Binding::NullWhenBlank, "  ", "text:  ");
    row("null date, empty", Type::Date, Binding::NullWhenBlank, "", "null");
    row("null date, blank", Type::Date, Binding::NullWhenBlank, "  ", "null");
    row("null date, mask", Type::Date, Binding::NullWhenBlank, "--/--/----", "null");
    row("null date", Type::Date, Binding::NullWhenBlank, "03/15/2019", "date:2019-03-15");
    // Here a partial or bad date is refused rather than stored as NULL as under AsSent.
    row("null date, partial", Type::Date, Binding::NullWhenBlank, "12/--/2008", "argument 1 is not a complete date.");
    row("null date, bad", Type::Date, Binding::NullWhenBlank, "abc", "argument 1 is not a complete date.");
    row("null money, empty", Type::Money, Binding::NullWhenBlank, "", "money:0");
    row("null money, commas", Type::Money, Binding::NullWhenBlank, "1,234.567", "money:1234.567");
    row("null money, bad", Type::Money, Binding::NullWhenBlank, "abc", "argument 1 is not a number.");
    row("null whole number, empty", Type::Integer, Binding::NullWhenBlank, "", "null");
    row("null whole number, blank", Type::Integer, Binding::NullWhenBlank, "  ", "null");
    row("null whole number", Type::Integer, Binding::NullWhenBlank, "1,234", "integer:1234");
    row("null whole number, bad", Type::Integer, Binding::NullWhenBlank, "abc", "argument 1 is not a number.");
    row("null switch, empty", Type::Flag, Binding::NullWhenBlank, "", "integer:0");
    // A Number under NullWhenBlank is stored as its text, commas kept.
    row("null number, as text", Type::Number, Binding::NullWhenBlank, "1,234.5", "text:1,234.5");
    row("null number, empty", Type::Number, Binding::NullWhenBlank, "", "null");
}

void tst_TableDeclaration::boundArguments()
{
    QFETCH(int, type);
    QFETCH(int, binding);
    QFETCH(QString, text);
    QFETCH(QString, stored);
    const Column column{QStringLiteral("Value"), Type(type), 20};
    // A one-argument call whose single text value is read back through Args at index 0.
    const Db::Call call = Db::Call(QStringLiteral("sp_Test")) << Db::Value::text(text);
    const Server::Args args(call);
    QString seen;
    try {
        // A Db::Error's message replaces the rendered value, so refusals compare against the same
        // stored column.
        seen = boundAs(column.bound(args, 0, Server::Column::Binding(binding)));
    } catch (const Db::Error &e) {
        seen = e.message();
    }
    QCOMPARE(seen, stored);
}

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(tst_TableDeclaration)
#include "tst_TableDeclaration.moc"
