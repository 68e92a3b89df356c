/*
 * Tests the company and payroll stored procedures on every engine. They cover the 81-column
 * profile save and read, the payroll setup defaults, refusals of non-numeric arguments, list items
 * the profile still uses, the employee number series, and the payroll entry tables with their date
 * lists. Calls are built positionally as Db::Call objects. errorOf turns a thrown Db::Error into
 * its message, so refusals are compared as text and an empty string means the call succeeded. Each
 * test opens its own TestDatabase, so no state carries between rows.
 */
#include "TestDatabase.h"

#include "platform/db/Error.h"

#include <QTest>

using Db::Call;
using Db::Value;

// The company profile and payroll switch rows, the employee number series and the
// payroll's tax and contribution entries, on every engine.
class tst_CompanyProcedures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void newDatabaseRows_data() { TestDatabase::addEngineColumn(); }
    void newDatabaseRows();
    void profileRoundTrip_data() { TestDatabase::addEngineColumn(); }
    void profileRoundTrip();
    // Builds its own rows: per engine, one profile position and a text that is not a number.
    void profileRefusesWhatIsNoNumber_data();
    void profileRefusesWhatIsNoNumber();
    void profileCodesCannotBeDeleted_data() { TestDatabase::addEngineColumn(); }
    void profileCodesCannotBeDeleted();
    void numberSeries_data();
    void numberSeries();
    void payrollEntries_data() { TestDatabase::addEngineColumn(); }
    void payrollEntries();
};

namespace {

// A profile save of 81 values: every value "", except those given by position (1-81).
Call profileSave(const QHash<int, Value> &values)
{
    // The save always sends 81 arguments; any position not in values goes as empty text, so {11:
    // "6000"} fills only the eleventh.
    Call call(QStringLiteral("sp_SaveCompanyProfile"));
    for (int i = 1; i <= 81; ++i)
        call << values.value(i, Value::text(QString()));
    return call;
}

Db::Recordset profile(Db::Connection &c)
{
    return c.open(Call(QStringLiteral("sp_GetCompanyProfile")));
}

// Returns the message of a Db::Error thrown by the call, or an empty string when the call
// succeeds; any other exception still propagates.
QString errorOf(Db::Connection &c, const Call &call)
{
    try {
        c.execute(call);
    } catch (const Db::Error &e) {
        return e.message();
    }
    return {};
}

void addEmployee(Db::Connection &c, const QString &number)
{
    // Only the employee number matters to the tests; the last name just fills the row.
    c.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname) VALUES (?, ?)"), {number, QStringLiteral("X")});
}

} // namespace

void tst_CompanyProcedures::newDatabaseRows()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();

    // One empty profile whose calendar factors already work, in the first half.
    auto p = profile(c);
    // A new database holds exactly one profile row, whose 81 columns match the save's 81
    // arguments.
    QCOMPARE(p.recordCount(), 1);
    QCOMPARE(p.columns().size(), 81);
    QCOMPARE(p.text("CompanyName"), QString());
    QCOMPARE(p.text("PayrollDate"), QString());
    // The calendar factors already have working defaults (365 days, 8 hours) while the name and
    // payroll date are empty.
    QCOMPARE(p.text("YearDays"), QStringLiteral("365"));
    QCOMPARE(p.text("DayHours"), QStringLiteral("8"));
    // Flag columns read back as the texts "True" and "False".
    QCOMPARE(p.text("IsFirstHalf"), QStringLiteral("True"));
    QCOMPARE(p.text("IsSameHalf"), QStringLiteral("False"));
    QCOMPARE(p.text("DataEntryStatus"), QStringLiteral("0"));
    QCOMPARE(p.text("MasteralRate"), QStringLiteral("0"));

    auto s = c.open(Call(QStringLiteral("sp_GetPayrollSetup")));
    // The single setup row, in column order: AutoNumber 1, ProcessOnce 0, ViewMacNum 1, four
    // zeros, WithCustomCalendarStatus 1.
    QCOMPARE(TestDatabase::rows(s), (QList<QStringList>{{"1", "0", "1", "0", "0", "0", "0", "1"}}));
    QCOMPARE(s.columns(),
        (QStringList{"AutoNumber", "ProcessOnce", "ViewMacNum", "PostOnce", "LockEmpnum", "ViewLecRate", "ViewLabRate",
            "WithCustomCalendarStatus"}));
}

void tst_CompanyProcedures::profileRoundTrip()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();

    // Every kind of Value is sent (text, date, money, flag and number), plus an apostrophe in the
    // name, an empty date and a date given as text, to check how each is stored and read back.
    const QHash<int, Value> values{
        {1, Value::text("O'Brien General Hospital")},
        {2, Value::date("1/5/2016")},
        {5, Value::date("12/31/2024")},
        {6, Value::date("")},
        {11, Value::text("6000")},
        {27, Value::money(Core::Currency::parse(u"261.00").value())},
        {28, Value::money(Core::Currency::parse(u"7.50").value())},
        {30, Value::text("1")},
        {31, Value::text("2")},
        {39, Value::flag(false)},
        {44, Value::flag(true)},
        {61, Value::text("1")},
        {66, Value::text("1.00")},
        {67, Value::number(0.1)},
        {68, Value::number(123.456789012345)},
        {70, Value::text("3")},
        {71, Value::text("01/01/2024")},
        {75, Value::date(QDate(2024, 2, 29))},
        {80, Value::text("1")},
        {81, Value::text("B")},
    };
    c.execute(profileSave(values));
    // A second save must update the single profile row rather than add a second, which recordCount
    // checks below.
    c.execute(profileSave(values)); // the one row again

    auto p = profile(c);
    QCOMPARE(p.recordCount(), 1);
    // Dates read back zero-padded ("1/5/2016" becomes "01/05/2016"), money drops trailing zeros
    // (7.50 becomes "7.5"), and 123.456789012345 keeps every digit. Positions left as empty text
    // read back as "0" in numeric columns and "" in date columns.
    const QList<QPair<const char *, QString>> expected{
        {"CompanyName", "O'Brien General Hospital"},
        {"SalTableDate", "01/05/2016"},
        {"PayrollDate", "12/31/2024"},
        {"PreviousDate", ""},
        {"ZIPCode", "6000"},
        {"YearDays", "261"},
        {"DayHours", "7.5"},
        {"DataEntryStatus", "1"},
        {"DataProcessStatus", "2"},
        {"AccumulationStatus", "0"},
        {"IsFirstHalf", "False"},
        {"IsSameHalf", "True"},
        {"IsProjectedTax", "False"},
        {"IsPagComputed", "True"},
        {"ProcessBonus", "1"},
        {"MasteralRate", "0.1"},
        {"RetroDaily", "123.456789012345"},
        {"RetroMonthly", "0"},
        {"RetroCount", "3"},
        {"RetroStart", "01/01/2024"},
        {"SchedDate", "02/29/2024"},
        {"CutOffDate", ""},
        {"MonthDays", "0"},
        {"IsLatePayroll", "1"},
        {"LatePayrollAdjBasis", "B"},
    };
    for (const auto &[column, text] : expected)
        QCOMPARE(p.text(QLatin1String(column)), text);
}

void tst_CompanyProcedures::profileRefusesWhatIsNoNumber_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("value");
    for (const QString &engine : TestDatabase::engines()) {
        // Each row puts a non-numeric text at one position of a different kind: amount 27, amount
        // 66 (sent as text "1.00" in the round trip), status 30, flag 61 and rate 67.
        QTest::newRow(qPrintable(engine + " amount")) << engine << 27 << "365 days";
        QTest::newRow(qPrintable(engine + " quoted amount")) << engine << 66 << "yes";
        QTest::newRow(qPrintable(engine + " status")) << engine << 30 << "done";
        QTest::newRow(qPrintable(engine + " flag")) << engine << 61 << "True";
        QTest::newRow(qPrintable(engine + " rate")) << engine << 67 << "ten per cent";
    }
}

void tst_CompanyProcedures::profileRefusesWhatIsNoNumber()
{
    QFETCH(QString, engine);
    QFETCH(int, position);
    QFETCH(QString, value);
    TestDatabase db(engine);
    auto &c = db.connection();

    QHash<int, Value> values{{1, Value::text("Kept")}};
    c.execute(profileSave(values));
    // The failing save also changes the name, so the unchanged "Kept" below shows the refused call
    // wrote nothing.
    values = {{1, Value::text("Changed")}, {position, Value::text(value)}};
    const QString error = errorOf(c, profileSave(values));
    // The message names the argument's position, and the next check makes sure it does not echo
    // the rejected text.
    QCOMPARE(error, QStringLiteral("sp_SaveCompanyProfile: argument %1 is not a number.").arg(position));
    QVERIFY(!error.contains(value));
    QCOMPARE(profile(c).text("CompanyName"), QStringLiteral("Kept"));
}

void tst_CompanyProcedures::profileCodesCannotBeDeleted()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();

    // The profile saved below refers to this ZIP code at position 11, to bank LBP at 25 and to pay
    // cycle S at 21.
    c.exec(QStringLiteral("INSERT INTO tbcZIPCode (Code, Description) VALUES ('6000', 'Cebu City, Cebu')"));
    c.exec(QStringLiteral("INSERT INTO tbcBank (Code, Description) VALUES ('LBP', 'Land Bank')"
                          " ON CONFLICT (Code) DO NOTHING")); // a new database lists it already
    c.execute(profileSave({{11, Value::text("6000")}, {25, Value::text("LBP")}, {21, Value::text("S")}}));

    const auto deleting = [&](const char *list, const char *code) {
        return errorOf(c, Call("sp_Bindora_DeleteItem", {Value::text(list), Value::text(code)}));
    };
    // Deleting any item the profile refers to must fail with a message containing "still used".
    QVERIFY(deleting("objZIPCode", "6000").contains(QLatin1String("still used")));
    QVERIFY(deleting("objbank", "LBP").contains(QLatin1String("still used")));
    QVERIFY(deleting("objPayCycle", "S").contains(QLatin1String("still used")));
    // A pay cycle the profile does not use raises no error.
    QCOMPARE(deleting("objPayCycle", "W"), QString());
}

void tst_CompanyProcedures::numberSeries_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QStringList>("inUse");
    QTest::addColumn<QString>("ordinary"); // Amount of '001', "-" for no row
    QTest::addColumn<QString>("casual"); // Amount of '002'
    struct Row {
        const char *name;
        QStringList inUse;
        const char *ordinary;
        const char *casual;
    };
    // The ordinary series reports the highest plain-digit number by value ("100" beats "9" and
    // "00041"). The casual series reports the highest C-number plus one, in either case: C9 gives
    // 10, and C1234566 gives 1234567. Numbers with other characters, a leading space, or 20 digits
    // are ignored, and "-" means the procedure returned no row.
    const Row rows[] = {
        {"no employees", {}, "-", "-"},
        {"highest by value, not by text", {"9", "00041", "100", "C9"}, "100", "10"},
        {"zero", {"0000"}, "0", "-"},
        {"six nines", {"999999"}, "999999", "-"},
        {"casual in either case, next one", {"C000040", "c000007", "C1234566"}, "-", "1234567"},
        {"neither series", {"X-12", "C-7", "12A", "C", " 5"}, "-", "-"},
        {"too long to count", {"12345678901234567890", "77"}, "77", "-"},
    };
    for (const QString &engine : TestDatabase::engines()) {
        for (const Row &r : rows)
            QTest::newRow(qPrintable(engine + ' ' + r.name)) << engine << r.inUse << r.ordinary << r.casual;
    }
}

void tst_CompanyProcedures::numberSeries()
{
    QFETCH(QString, engine);
    QFETCH(QStringList, inUse);
    QFETCH(QString, ordinary);
    QFETCH(QString, casual);
    TestDatabase db(engine);
    auto &c = db.connection();
    for (const QString &number : inUse)
        addEmployee(c, number);

    // Yields "-" when the procedure returns no row, so an empty series compares like a value.
    const auto amount = [&](const char *series) {
        auto set = c.open(Call("sp_GetLastNumber", {Value::text(series)}));
        return set.eof() ? QStringLiteral("-") : set.text("Amount");
    };
    QCOMPARE(amount("001"), ordinary);
    QCOMPARE(amount("002"), casual);
    // Any series other than 001 and 002 is refused by name.
    QCOMPARE(errorOf(c, Call("sp_GetLastNumber", {Value::text("003")})),
        QStringLiteral("sp_GetLastNumber: There is no such numbering series."));
}

void tst_CompanyProcedures::payrollEntries()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();

    // Appends the amounts, in order, to the call as numbers; the schedule date is streamed after
    // it.
    const auto bare = [](Call call, std::initializer_list<double> amounts) {
        for (double a : amounts)
            call << Value::number(a);
        return call;
    };
    // The same schedule date and first amount replace the row.
    c.execute(bare(Call("sp_SaveSSSEntry"), {1000, 1249.99, 1000, 36.30, 73.70, 10, 120}) << Value::text("01/05/2024"));
    // "1/5/2024" is the same date as "01/05/2024" and the first amount is again 1000, so this save
    // replaces the first row: 40 and 130 replace 36.30 and 120.
    c.execute(bare(Call("sp_SaveSSSEntry"), {1000, 1249.99, 1000, 40, 80, 10, 130}) << Value::text("1/5/2024"));
    c.execute(
        bare(Call("sp_SaveSSSEntry"), {1250, 1749.99, 1500, 54.50, 110.50, 10, 175}) << Value::text("12/31/2023"));
    // mdy renders the stored date as MM/DD/YYYY, and ordering by Amount1 puts 1000 before 1250.
    QCOMPARE(TestDatabase::rows(c.select(QStringLiteral(
                 "SELECT Amount4, Amount7, mdy(ScheduleDate) AS ScheduleDate FROM tbpSSSEntry ORDER BY Amount1"))),
        (QList<QStringList>{{"40", "130", "01/05/2024"}, {"54.5", "175", "12/31/2023"}}));

    c.execute(bare(Call("sp_SaveMedicareEntry"), {0, 10000, 10000, 450, 225, 225}) << Value::text("03/01/2023"));
    c.execute(bare(Call("sp_SaveTaxAnnualEntry"), {0, 250000, 0, 0}) << Value::text("01/01/2023"));
    // A tax entry starts with the entry type and tax code, then 11 amounts, two notes and the
    // schedule date.
    Call tax("sp_SaveTaxEntry", {Value::text("M"), Value::text("ME1")});
    c.execute(bare(tax, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})
        << Value::text("note's") << Value::text("") << Value::text("02/01/2024"));
    QCOMPARE(TestDatabase::rows(c.select(QStringLiteral("SELECT EntryType, TaxCode, Amount1, Amount11, Note1, Note2,"
                                                        " mdy(ScheduleDate) AS D FROM tbpTaxEntry"))),
        (QList<QStringList>{{"M", "ME1", "1", "11", "note's", "", "02/01/2024"}}));

    // The dates of each table, newest first by date (not by text).
    const auto dates = [&](const char *list) {
        QStringList out;
        for (const QStringList &row : TestDatabase::rows(c.open(Call("sp_GetDateList", {Value::text(list)}))))
            out << row.first();
        return out;
    };
    // By text "12/31/2023" would sort first; by date, 01/05/2024 is newer and comes first.
    QCOMPARE(dates("SSS"), (QStringList{"01/05/2024", "12/31/2023"}));
    QCOMPARE(dates("medicare"), QStringList{"03/01/2023"});
    QCOMPARE(dates("TaxAnnual"), QStringList{"01/01/2023"});
    QCOMPARE(dates("Tax"), QStringList{"02/01/2024"});
    // A list name the procedure does not know is refused.
    QCOMPARE(errorOf(c, Call("sp_GetDateList", {Value::text("Salary")})),
        QStringLiteral("sp_GetDateList: There is no such date list."));

    // A schedule date and the amounts must read as what they are.
    QCOMPARE(errorOf(c, bare(Call("sp_SaveTaxAnnualEntry"), {1, 2, 3, 4}) << Value::text("A")),
        QStringLiteral("sp_SaveTaxAnnualEntry: argument 5 is not a date."));
    // Amounts given as digit text are accepted, and only the "x" at position 2 is reported.
    QCOMPARE(
        errorOf(c,
            Call("sp_SaveTaxAnnualEntry",
                {Value::text("1"), Value::text("x"), Value::text("3"), Value::text("4"), Value::text("01/01/2023")})),
        QStringLiteral("sp_SaveTaxAnnualEntry: argument 2 is not a number."));
    // Neither refused save added a schedule date.
    QCOMPARE(dates("TaxAnnual"), QStringList{"01/01/2023"});
}

QTEST_MAIN(tst_CompanyProcedures)
#include "tst_CompanyProcedures.moc"
