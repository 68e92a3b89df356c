/*
 * Exercises the employee stored procedures on each database engine named in the test data, opening
 * a fresh TestDatabase for every row. Procedures are called through Db::Call with positional
 * Values. Fixture rows are written and counts read with plain SQL on the same connection. saveCall
 * builds the wide positional save calls, load reads the whole record back, and masterRows counts
 * tbcMaster so a test can tell whether a call wrote anything. Refusals are checked by catching
 * Db::Error, comparing its kind or message, and then confirming that the tables were left as they
 * were.
 */
#include "TestDatabase.h"

#include "platform/db/Error.h"

#include <QTest>

using Db::Call;
using Db::Value;

// The employee record's procedures: the master-record saves and load, the photo, the
// first link number, and the provincial address, rate history, attendance data and
// leave usage tables.
class tst_EmployeeProcedures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // This supplies the "engine" column that the matching test body fetches to open its database;
    // the other one-line data functions below do the same.
    void saveGroupsUpsert_data() { TestDatabase::addEngineColumn(); }
    void saveGroupsUpsert();
    // This data function builds its own rows instead, crossing every engine with every refused
    // save.
    void refusalsWriteNothing_data();
    void refusalsWriteNothing();
    void computeStatusAndPhoto_data() { TestDatabase::addEngineColumn(); }
    void computeStatusAndPhoto();
    void firstLinkNum_data() { TestDatabase::addEngineColumn(); }
    void firstLinkNum();
    void provAddress_data() { TestDatabase::addEngineColumn(); }
    void provAddress();
    void rateHistoryAttendanceAndUsage_data() { TestDatabase::addEngineColumn(); }
    void rateHistoryAttendanceAndUsage();
};

namespace {

// A call of `procedure` with `count` values: the number first, every other value
// empty text, then the values of `changes` by position.
Call saveCall(const QString &procedure, int count, const QString &number, const QMap<int, Value> &changes = {})
{
    // Position 0 always carries the number, even if changes has a key 0. For count 23 with changes
    // at 1, 5 and 18, the call holds the number, those three values, and empty text at the other
    // 19 positions.
    Call call(procedure);
    for (int i = 0; i < count; ++i)
        call << (i == 0 ? Value::text(number) : changes.value(i, Value::text(QString())));
    return call;
}

// The second argument "1" is passed as text on every load here. An unknown number yields a
// recordset that is at eof at once.
Db::Recordset load(Db::Connection &c, const QString &number)
{
    return c.open(Call("sp_GetEmployeeAllFields", {Value::text(number), Value::text("1")}));
}

// Counts every master row, not just one number's, so a refused save of a new number shows up as 0.
qint64 masterRows(Db::Connection &c)
{
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM tbcMaster")).toLongLong();
}

// Writes a master row directly, bypassing the save procedures. The defaults are typed nulls (a
// null QDate for the hire date, a null QString for the link), so each bound parameter keeps its
// type even when empty.
void addEmployee(Db::Connection &c, const QString &number, const QVariant &last, const QVariant &first,
    const QVariant &middle, const QVariant &hired = QVariant(QMetaType::fromType<QDate>()),
    const QVariant &link = QVariant(QMetaType::fromType<QString>()))
{
    c.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname, Firstname, Middlename, DateEmployed, LinkNum)"
                          " VALUES (?, ?, ?, ?, ?, ?)"),
        {number, last, first, middle, hired, link});
}

} // namespace

void tst_EmployeeProcedures::saveGroupsUpsert()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();

    // The identification save makes the row of a new number, with who saved it.
    c.execute(saveCall("sp_SaveEmployeeIdentification", 23, "00017",
        {{1, Value::text("O'Brien")}, {5, Value::date("03/25/1980")}, {18, Value::text("00001")}}));
    // Each other group updates its own columns and leaves the rest alone.
    c.execute(saveCall("sp_SaveEmployeeOtherDetails", 13, "00017", {{2, Value::text("3")}}));
    // The mask "--/--/----" at position 9 counts as an empty date and reads back as an empty
    // DateResigned, unlike the half-filled masks refused in refusalsWriteNothing.
    c.execute(saveCall("sp_SaveEmployeeEmployment", 23, "00017",
        {{1, Value::text("NUR")}, {8, Value::date("06/01/2005")}, {9, Value::date("--/--/----")}}));
    // Money goes in both as raw units and as parsed text; the parsed 250.5 reads back as the text
    // "250.5", with no padding of decimals.
    c.execute(saveCall("sp_SaveEmployeeWageTax", 31, "00017",
        {{4, Value::money(Core::Currency::fromUnits(250005000))}, {18, Value::money(*Core::Currency::parse(u"250.5"))},
            {19, Value::integer(0)}, {28, Value::integer(1)}, {30, Value::integer(0)}}));
    c.execute(saveCall("sp_SaveEmployeeContacts", 14, "00017", {{1, Value::text("12 Rizal St.")}}));
    // Five saves under one number end in exactly one master row.
    QCOMPARE(masterRows(c), 1);

    Db::Recordset row = load(c, "00017");
    // The record's shape is pinned at 108 columns running from EmpNum to RegularizationDate, so a
    // column added to or moved in the procedure's result shows up here.
    QCOMPARE(row.fieldCount(), 108);
    QCOMPARE(row.columns().first(), QStringLiteral("EmpNum"));
    QCOMPARE(row.columns().last(), QStringLiteral("RegularizationDate"));
    QCOMPARE(row.text("Lastname"), QStringLiteral("O'Brien"));
    QCOMPARE(row.text("BirthDate"), QStringLiteral("03/25/1980"));
    QCOMPARE(row.text("Children"), QStringLiteral("3"));
    QCOMPARE(row.text("DepartmentCode"), QStringLiteral("NUR"));
    QCOMPARE(row.text("DateEmployed"), QStringLiteral("06/01/2005"));
    QCOMPARE(row.text("DateResigned"), QString());
    QCOMPARE(row.money("MonthRate"), Core::Currency::fromUnits(250005000));
    QCOMPARE(row.text("NextRate"), QStringLiteral("250.5"));
    QCOMPARE(row.text("PrevRate"), QStringLiteral("0"));
    QCOMPARE(row.text("Masteral"), QStringLiteral("1"));
    QCOMPARE(row.text("Street"), QStringLiteral("12 Rizal St."));
    QCOMPARE(row.text("Firstname"), QString()); // saved empty
    // SavedBy is read straight from the table because the record load is not checked for it; it
    // holds the "00001" sent at position 18.
    QCOMPARE(c.scalar(QStringLiteral("SELECT SavedBy FROM tbcMaster")).toString(), QStringLiteral("00001"));

    // Saving identification again updates it and keeps the other groups.
    c.execute(saveCall("sp_SaveEmployeeIdentification", 23, "00017", {{1, Value::text("Reyes")}}));
    row = load(c, "00017");
    QCOMPARE(row.text("Lastname"), QStringLiteral("Reyes"));
    // BirthDate is now empty because the second identification save sent empty text at position 5.
    // A group save writes all of its own columns, not only the non-empty ones.
    QCOMPARE(row.text("BirthDate"), QString());
    QCOMPARE(row.text("DepartmentCode"), QStringLiteral("NUR"));
    QCOMPARE(row.money("MonthRate"), Core::Currency::fromUnits(250005000));

    // An unknown number and a number carrying quotes both return no rows; the quoted text is
    // matched as a literal value.
    QVERIFY(load(c, "99999").eof());
    QVERIFY(load(c, "00017' OR '1'='1").eof());
}

void tst_EmployeeProcedures::refusalsWriteNothing_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("procedure");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");

    // Each case puts one bad value at a zero-based position, while the message names the one-based
    // argument: position 5 becomes "argument 6".
    struct Case {
        const char *name;
        const char *procedure;
        int count;
        const char *number;
        int position;
        const char *value;
        const char *message;
    };
    // The last case sends a single space as the number, which the procedure treats as an empty
    // number.
    const Case cases[] = {
        {"half-typed birth date", "sp_SaveEmployeeIdentification", 23, "00017", 5, "12/3-/----",
            "argument 6 is not a complete date."},
        {"impossible date hired", "sp_SaveEmployeeEmployment", 23, "00017", 8, "02/30/2009",
            "argument 9 is not a complete date."},
        {"next rate not a number", "sp_SaveEmployeeWageTax", 31, "00017", 18, "abc", "argument 19 is not a number."},
        {"month rate not a number", "sp_SaveEmployeeWageTax", 31, "00017", 4, "1.2.3", "argument 5 is not a number."},
        {"children not a number", "sp_SaveEmployeeOtherDetails", 13, "00017", 2, "two", "argument 3 is not a number."},
        {"no employee number", "sp_SaveEmployeeContacts", 14, " ", 1, "12 Rizal St.", "the employee number is empty."},
    };
    for (const QString &engine : TestDatabase::engines()) {
        for (const Case &k : cases) {
            // Rows are named "engine, case" so that a failure shows both.
            QTest::addRow("%s, %s", qPrintable(engine), k.name)
                << engine << k.procedure << k.count << k.number << k.position << k.value << k.message;
        }
    }
}

void tst_EmployeeProcedures::refusalsWriteNothing()
{
    QFETCH(QString, engine);
    QFETCH(QString, procedure);
    QFETCH(int, count);
    QFETCH(QString, number);
    QFETCH(int, position);
    QFETCH(QString, value);
    QFETCH(QString, message);
    TestDatabase db(engine);
    auto &c = db.connection();

    try {
        // Only the one bad value is filled in. Every other position is empty text, which these
        // procedures accept in saveGroupsUpsert, so the refusal comes from that value alone.
        c.execute(saveCall(procedure, count, number, {{position, Value::text(value)}}));
        QFAIL("the save was not refused");
    } catch (const Db::Error &e) {
        // The message is the procedure name, a colon and a space, then the expected text, for
        // example "sp_SaveEmployeeWageTax: argument 19 is not a number.".
        QCOMPARE(e.message(), procedure + QStringLiteral(": ") + message);
        QVERIFY(!e.message().contains(value)); // names the argument, never its value
    }
    // No case's number had a master row before the call, so zero rows proves the refused save
    // inserted nothing.
    QCOMPARE(masterRows(c), 0);
}

void tst_EmployeeProcedures::computeStatusAndPhoto()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    addEmployee(c, "00017", "Santos", "Ana", "Cruz");

    c.execute(Call("sp_SaveEmployeeComputeStatus",
        {Value::text("00017"), Value::integer(1), Value::integer(0), Value::integer(1), Value::integer(1),
            Value::integer(0), Value::integer(0), Value::integer(1), Value::integer(0)}));
    Db::Recordset row = load(c, "00017");
    // Reading the nine switch columns in a fixed order and joining them gives one string, so a
    // single compare checks every switch.
    QStringList switches;
    for (const char *column : {"ComputeTax", "ComputeSSS", "ComputePHIC", "ComputePAGIBIG", "Compute13thMonth",
             "ComputeUnion", "ComputePERA", "ComputeSkip", "ComputeLongevity"})
        switches << row.text(QLatin1String(column));
    QCOMPARE(switches.join(QString()), QStringLiteral("101100100"));

    // The photo read takes the number and the text "1", like load.
    const auto photo = [&](const QString &number) {
        return c.open(Call("sp_GetEmployeePhoto", {Value::text(number), Value::text("1")}));
    };
    // A master row with no saved photo reads as no row at all, not as a row with a null Photo.
    QVERIFY(photo("00017").eof());
    // The explicit length keeps bytes past an embedded zero, which the C-string constructor alone
    // would drop, so the round trip covers binary data.
    QByteArray bytes("\x89PNG\r\n\x1a\n\0\x01\x02\xff", 12);
    c.execute(Call("sp_SaveEmployeePhoto", {Value::text("00017"), Value::bytes(bytes)}));
    QCOMPARE(photo("00017").value("Photo").toByteArray(), bytes);
    // A new photo replaces the one before.
    const QByteArray other("\xff\xd8\xff\0jpeg", 8);
    c.execute(Call("sp_SaveEmployeePhoto", {Value::text("00017"), Value::bytes(other)}));
    // A recordCount of 1 shows that the second save replaced the row rather than adding one.
    QCOMPARE(photo("00017").recordCount(), 1);
    QCOMPARE(photo("00017").value("Photo").toByteArray(), other);
    // A number without a master row (another clerk changed or deleted it) is refused.
    try {
        c.execute(Call("sp_SaveEmployeePhoto", {Value::text("99999"), Value::bytes(bytes)}));
        QFAIL("the photo of a missing employee was saved");
    } catch (const Db::Error &e) {
        // RowGone is the error kind for a number with no master row.
        QCOMPARE(e.kind(), Db::Error::Kind::RowGone);
    }
    // Neither a photo row nor a new master row appeared for 99999.
    QVERIFY(photo("99999").eof());
    QCOMPARE(masterRows(c), 1);
    // The photo goes with its employee.
    c.exec(QStringLiteral("DELETE FROM tbcMaster WHERE EmpNum = ?"), {QStringLiteral("00017")});
    // The photo disappears after a plain SQL delete of the master row, with no procedure called,
    // so the database itself removes it.
    QVERIFY(photo("00017").eof());
}

void tst_EmployeeProcedures::firstLinkNum()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    // One person hired three times: the earliest record gives the link.
    addEmployee(c, "00300", "Dela Cruz", "Juan", "Santos", QDate(2015, 1, 5), "00100");
    addEmployee(c, "00100", "DELA CRUZ", "JUAN", "SANTOS", QDate(1999, 7, 1));
    addEmployee(c, "00200", "dela cruz", "juan", "santos", QDate(2008, 3, 1), "00100");
    addEmployee(c, "00400", "Dela Cruz", "Juan", QVariant(QMetaType::fromType<QString>()), QDate(1990, 1, 1));

    const auto link = [&](const QString &last, const QString &first, const QString &middle) {
        Db::Recordset rs
            = c.open(Call("sp_GetEmployeeFirstLinkNum", {Value::text(last), Value::text(first), Value::text(middle)}));
        // An empty result maps to "(none)" so that the compares show it plainly.
        return rs.eof() ? QStringLiteral("(none)") : rs.text("Linknum");
    };
    // Surrounding spaces and case are ignored. Among 00300, 00100 and 00200, the earliest hired
    // (00100, in 1999) gives the link.
    QCOMPARE(link(" Dela Cruz ", "Juan", "Santos"), QStringLiteral("00100"));
    QCOMPARE(link("Dela Cruz", "Juan", ""), QStringLiteral("00400")); // no middle name: another person
    // Juana matches no first name, so nothing is returned rather than a near match.
    QCOMPARE(link("Dela Cruz", "Juana", "Santos"), QStringLiteral("(none)"));
    QCOMPARE(link("Dela Cruz' OR '1'='1", "Juan", "Santos"), QStringLiteral("(none)"));
}

void tst_EmployeeProcedures::provAddress()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    // The barangay is always empty and the ZIP code always 6000, so only the street tells saves
    // apart.
    const auto save = [&](const QString &number, const QString &street) {
        c.execute(Call("sp_SaveEmployeeProvAddress",
            {Value::text(number), Value::text(street), Value::text(""), Value::text("6000")}));
    };
    const auto read = [&](const QString &number) {
        return TestDatabase::rows(c.open(Call("sp_GetEmployeeProvAddress", {Value::text(number)})));
    };

    // Only an employee with a master record has a provincial address.
    QVERIFY_THROWS_EXCEPTION(Db::Error, save("00017", "Purok 3"));
    addEmployee(c, "00017", "Santos", "Ana", "Cruz");
    // With the master row present but nothing saved yet, the read returns no rows.
    QVERIFY(read("00017").isEmpty());

    save("00017", "Purok 3");
    save("00017", "Purok 4, Sitio O'Neil");
    // Two saves leave one row holding the second street, with its quote kept as text.
    QCOMPARE(read("00017"), (QList<QStringList>{{"Purok 4, Sitio O'Neil", "", "6000"}}));
    const Db::Recordset set = c.open(Call("sp_GetEmployeeProvAddress", {Value::text("00017")}));
    // The column names are pinned separately because rows() yields values only.
    QCOMPARE(set.columns(), (QStringList{"Street", "Barangay", "ZIPCode"}));

    // The address goes with the employee.
    c.exec(QStringLiteral("DELETE FROM tbcMaster WHERE EmpNum = ?"), {QStringLiteral("00017")});
    // Counting the whole table shows that the address went with its master row.
    QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM tbcEmployeeProvAddress")).toLongLong(), 0);
}

void tst_EmployeeProcedures::rateHistoryAttendanceAndUsage()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    addEmployee(c, "00017", "Santos", "Ana", "Cruz");
    addEmployee(c, "00018", "Reyes", "Jose", "Abad");
    const auto money
        = [](const char *text) { return QVariant::fromValue(*Core::Currency::parse(QString::fromLatin1(text))); };
    // The rates go in out of date order (2022, 2024, 2023), so the sorted result proves that the
    // procedure orders them.
    for (const auto &[date, rate] : {std::pair{QDate(2022, 1, 1), "25000.50"}, std::pair{QDate(2024, 1, 1), "27000"},
             std::pair{QDate(2023, 1, 1), "26000"}}) {
        c.exec(QStringLiteral("INSERT INTO tbcEmployeeRateHistory (EmpNum, DateCovered, MonthRate, Longevity,"
                              " HazardPay, PERA, AdCom, Laundry, Subsistence) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {QStringLiteral("00017"), date, money(rate), money("0"), money("1250.25"), money("2000"), money("2000"),
                money("150"), money("1500")});
    }
    c.exec(QStringLiteral("INSERT INTO tbcEmployeeAttendanceData (EmpNum, PERA, AdCom, Laundry, Subsistence,"
                          " HazardPay, Longevity) VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {QStringLiteral("00017"), money("2000"), money("2000.5"), money("150"), money("1500"), money("1250.25"),
            money("0")});
    // The usage is the ledger's: five half days of vacation, three days of sick leave.
    const auto fileLeave = [&](const char *code, const char *from, const char *to, const char *halfDay) {
        // Only the code, the dates and the half-day flag vary; the other positional texts are the
        // same for both filings.
        c.execute(Call("sp_SaveEmployeeLeave",
            {Value::text("00017"), Value::text(code), Value::text(from), Value::text(to), Value::text("1"),
                Value::text(""), Value::text(halfDay), Value::text("0")}));
    };
    // Five days at half a day each give the 2.5 expected below.
    fileLeave("801", "03/04/2024", "03/08/2024", "1");
    // April 1 to 3 counts as three whole days, the 3 expected below.
    fileLeave("800", "04/01/2024", "04/03/2024", "0");

    const auto rows = [&](const char *procedure, const QString &number) {
        return TestDatabase::rows(c.open(Call(QLatin1String(procedure), {Value::text(number)})));
    };
    // Newest first; the salary-history picker reads the columns by position.
    QCOMPARE(rows("sp_GetEmployeeRateHistory", "00017"),
        (QList<QStringList>{{"01/01/2024", "27000", "0", "1250.25", "2000", "2000", "150", "1500"},
            {"01/01/2023", "26000", "0", "1250.25", "2000", "2000", "150", "1500"},
            {"01/01/2022", "25000.5", "0", "1250.25", "2000", "2000", "150", "1500"}}));
    // The column order is pinned, since rows() compares by position only.
    QCOMPARE(c.open(Call("sp_GetAttendanceData", {Value::text("00017")})).columns(),
        (QStringList{"PERA", "AdCom", "Laundry", "Subsistence", "HazardPay", "Longevity"}));
    QCOMPARE(
        rows("sp_GetAttendanceData", "00017"), (QList<QStringList>{{"2000", "2000.5", "150", "1500", "1250.25", "0"}}));
    QCOMPARE(rows("sp_GetEmployeeLeaveUsage", "00017"), (QList<QStringList>{{"2.5", "3"}}));

    // An employee with no rows gets empty sets from both procedures, while the usage still returns
    // one row of zeros.
    for (const char *procedure : {"sp_GetEmployeeRateHistory", "sp_GetAttendanceData"})
        QVERIFY2(rows(procedure, "00018").isEmpty(), procedure);
    QCOMPARE(rows("sp_GetEmployeeLeaveUsage", "00018"), (QList<QStringList>{{"0", "0"}}));
}

// Builds main around a QCoreApplication, so no GUI is needed.
QTEST_GUILESS_MAIN(tst_EmployeeProcedures)
#include "tst_EmployeeProcedures.moc"
