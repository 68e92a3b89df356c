/*
 * Checks the server's procedures for dated salary and tax tables, the table in force, the restore
 * of the working tax rows and the custom calendar statuses, with each test parameterised by an
 * engine column. Each test opens its own TestDatabase, seeds rows with plain SQL through the
 * helpers below, then calls procedures by name through Db::Call and compares the recordsets as
 * text. Tests that depend on today's date fix Core::Clock first. A refusal is checked as a thrown
 * Db::Error followed by a read showing the rows unchanged.
 */
#include "TestDatabase.h"

#include "platform/core/Clock.h"
#include "platform/db/Error.h"
#include "server/SalaryTaxProcedures.h"

#include <QHash>
#include <QTest>

using Db::Call;
using Db::Value;

// The dated salary-grade and tax tables, the table in force, the restore of the working
// tax rows and the custom calendar statuses.
class tst_SalaryTaxProcedures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after every test function, so a clock fixed by currentDate or
    // restoreTaxData does not carry into later tests.
    void cleanup() { Core::Clock::reset(); }

    // Each _data slot only adds the engine column, so the test runs once for each engine row
    // TestDatabase supplies.
    void sampleTables_data() { TestDatabase::addEngineColumn(); }
    void sampleTables();
    void tableOfADate_data() { TestDatabase::addEngineColumn(); }
    void tableOfADate();
    void currentDate_data();
    void currentDate();
    void restoreTaxData_data() { TestDatabase::addEngineColumn(); }
    void restoreTaxData();
    void customCalendar_data() { TestDatabase::addEngineColumn(); }
    void customCalendar();
    void customCalendarDeclaration_data() { TestDatabase::addEngineColumn(); }
    void customCalendarDeclaration();
    void customCalendarRefusals_data() { TestDatabase::addEngineColumn(); }
    void customCalendarRefusals();
    void customCalendarReplaceIsAllOrNothing_data() { TestDatabase::addEngineColumn(); }
    void customCalendarReplaceIsAllOrNothing();
};

namespace {

// The fixed today used by currentDate and restoreTaxData; currentDate's cases are offsets from it,
// so kToday.addDays(-1) is 06/14/2025.
const QDate kToday(2025, 6, 15);

// Step2 is a QVariant so a caller can pass a null double and leave that step empty; Steps 3 to 8
// are not written.
void addSalaryRow(Db::Connection &c, const QDate &date, int grade, double step1, const QVariant &step2 = 0.0)
{
    c.exec(QStringLiteral("INSERT INTO tbcSalaryTable (TableDate, Grade, Step1, Step2) VALUES (?, ?, ?, ?)"),
        {date, grade, step1, step2});
}

// The upper limit is a QVariant so a top bracket can be given a null upper limit.
void addTaxRow(
    Db::Connection &c, const QDate &date, int bracket, double lower, const QVariant &upper, double base, double rate)
{
    c.exec(QStringLiteral("INSERT INTO tbcTaxTable (TableDate, Bracket, LowerLimit, UpperLimit, BaseTax, ExcessRate)"
                          " VALUES (?, ?, ?, ?, ?, ?)"),
        {date, bracket, lower, upper, base, rate});
}

// Walks the recordset from its current row to eof and collects the text of one named column.
QStringList column(Db::Recordset set, const QString &name)
{
    QStringList values;
    for (; !set.eof(); set.moveNext())
        values << set.text(name);
    return values;
}

// Reads the working tax rows straight from the table, ordered by bracket, with the date passed
// through mdy() so it compares as text such as "01/01/2024".
QList<QStringList> workingTaxRows(Db::Connection &c)
{
    return TestDatabase::rows(c.select(QStringLiteral("SELECT Bracket, LowerLimit, BaseTax, mdy(TableDate) AS TableDate"
                                                      " FROM tbpCurrentTaxTable ORDER BY Bracket")));
}

// All four arguments go as text, so the procedure itself must decide what is a valid number;
// customCalendarRefusals depends on that.
void saveCalendar(
    Db::Connection &c, const QString &number, const QString &year, const QString &month, const QString &hours)
{
    c.execute(Call(QStringLiteral("sp_SaveEmployeeCustomCalendarStatus"),
        {Value::text(number), Value::text(year), Value::text(month), Value::text(hours)}));
}

// The listing procedure takes no argument and returns every saved row.
QList<QStringList> calendarRows(Db::Connection &c)
{
    return TestDatabase::rows(c.open(Call(QStringLiteral("sp_GetEmployeeCustomCalendarStatus"))));
}

} // namespace

void tst_SalaryTaxProcedures::sampleTables()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();

    // A new database has one version of each table, so the windows have something to show.
    QCOMPARE(column(c.open(Call("sp_GetTableDates", {Value::text("S")})), "SchedDate"), QStringList{"01/01/2024"});
    // "T" asks for tax table dates; the sample tax table is dated a year before the salary one.
    QCOMPARE(column(c.open(Call("sp_GetTableDates", {Value::text("T")})), "SchedDate"), QStringList{"01/01/2023"});

    // The salary procedure takes its date in the same MM/DD/YYYY text that sp_GetTableDates
    // returns.
    const Db::Recordset salary = c.open(Call("sp_GetSalaryTable", {Value::text("01/01/2024")}));
    QCOMPARE(salary.columns(),
        (QStringList{"Grade", "Step1", "Step2", "Step3", "Step4", "Step5", "Step6", "Step7", "Step8"}));
    const QList<QStringList> grades = TestDatabase::rows(salary);
    // The sample salary table has 33 grades, numbered 1 to 33 in order.
    QCOMPARE(grades.size(), 33);
    for (int g = 0; g < 33; ++g) {
        QCOMPARE(grades.at(g).at(0), QString::number(g + 1));
        // Every step pays more than the one before, and every grade more than the one below.
        for (int s = 2; s <= 8; ++s)
            QVERIFY(grades.at(g).at(s).toDouble() > grades.at(g).at(s - 1).toDouble());
        if (g > 0)
            QVERIFY(grades.at(g).at(1).toDouble() > grades.at(g - 1).at(1).toDouble());
    }
    // Grade 1 anchors the sample values and shows the two-decimal text the procedure returns.
    QCOMPARE(grades.at(0).mid(0, 3), (QStringList{"1", "13500.00", "13640.00"}));

    // The working tax rows start as the sample tax table.
    const QList<QStringList> tax = TestDatabase::rows(c.open(Call("sp_GetTaxTable", {Value::text("01/01/2023")})));
    // The sample tax table has six brackets.
    QCOMPARE(tax.size(), 6);
    QCOMPARE(tax.at(3), (QStringList{"4", "66667.00", "166667.00", "8541.80", "25"}));
    QCOMPARE(tax.at(5).at(2), QString()); // the top bracket has no upper limit
    // The working rows hold the same six brackets as the sample tax table.
    QCOMPARE(workingTaxRows(c).size(), 6);
}

void tst_SalaryTaxProcedures::tableOfADate()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();

    // Grade 2 is inserted before grade 1, so the result shows the table is ordered by grade; its
    // null Step2 comes back as empty text.
    addSalaryRow(c, QDate(2025, 1, 1), 2, 15000.5, QVariant(QMetaType::fromType<double>()));
    addSalaryRow(c, QDate(2025, 1, 1), 1, 14000);
    addSalaryRow(c, QDate(2022, 7, 1), 1, 12000);

    // Newest first, each date once, in the text the table procedures take back.
    const QStringList dates = column(c.open(Call("sp_GetTableDates", {Value::text("S")})), "SchedDate");
    // The sample 2024 table sorts between the two added dates, and the two rows dated 2025 yield
    // one date.
    QCOMPARE(dates, (QStringList{"01/01/2025", "01/01/2024", "07/01/2022"}));
    // " t " still selects tax dates, so the kind is trimmed and case-folded; tax dates are
    // unchanged because only salary rows were added.
    QCOMPARE(column(c.open(Call("sp_GetTableDates", {Value::text(" t ")})), "SchedDate"), QStringList{"01/01/2023"});

    const QList<QStringList> table = TestDatabase::rows(c.open(Call("sp_GetSalaryTable", {Value::text(dates.at(0))})));
    QCOMPARE(table.size(), 2);
    // Grade 1's Step2 was written as 0.0, so it reads "0.00", unlike grade 2's null step.
    QCOMPARE(table.at(0).mid(0, 3), (QStringList{"1", "14000.00", "0.00"}));
    QCOMPARE(table.at(1).mid(0, 3), (QStringList{"2", "15000.50", ""})); // a step the grade lacks

    // A date without a table, "N-O-N-E" and the empty text give the columns and no row.
    for (const QString &none : {QStringLiteral("02/02/2025"), QStringLiteral("N-O-N-E"), QString()}) {
        const Db::Recordset empty = c.open(Call("sp_GetSalaryTable", {Value::text(none)}));
        QVERIFY2(empty.eof(), qPrintable(none));
        // Nine columns: Grade and Step1 to Step8, even when no row matches.
        QCOMPARE(empty.fieldCount(), 9);
        QVERIFY(c.open(Call("sp_GetTaxTable", {Value::text(none)})).eof());
    }

    // An unknown kind letter and an empty kind raise errors rather than returning no rows.
    QVERIFY_THROWS_EXCEPTION(Db::Error, c.open(Call("sp_GetTableDates", {Value::text("X")})));
    QVERIFY_THROWS_EXCEPTION(Db::Error, c.open(Call("sp_GetTableCurrentDate", {Value::text("")})));
}

void tst_SalaryTaxProcedures::currentDate_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QList<QDate>>("dates");
    QTest::addColumn<QString>("current");

    struct Case {
        const char *name;
        QList<QDate> dates;
        const char *current;
    };
    // The expected date is the newest table date not after kToday; in "old, recent and future"
    // 2030 is future and 2020 is older, so 06/16/2024 is in force.
    const Case cases[] = {
        {"yesterday and tomorrow", {kToday.addDays(-1), kToday.addDays(1)}, "06/14/2025"},
        {"today and tomorrow", {kToday, kToday.addDays(1)}, "06/15/2025"},
        {"only tomorrow", {kToday.addDays(1)}, ""},
        {"none", {}, ""},
        {"old, recent and future", {QDate(2020, 1, 1), QDate(2024, 6, 16), QDate(2030, 12, 31)}, "06/16/2024"},
        {"across the year end", {QDate(2024, 12, 31), QDate(2025, 1, 1)}, "01/01/2025"},
    };
    // Rows are added by hand here because the case columns have to be added beside the engine.
    for (const QString &engine : TestDatabase::engines()) {
        for (const Case &c : cases) {
            QTest::addRow("%s: %s", qPrintable(engine), c.name) << engine << c.dates << QString::fromLatin1(c.current);
        }
    }
}

void tst_SalaryTaxProcedures::currentDate()
{
    QFETCH(QString, engine);
    QFETCH(QList<QDate>, dates);
    QFETCH(QString, current);
    TestDatabase db(engine);
    auto &c = db.connection();
    // Fixed at 23:59 of kToday: a table dated tomorrow stays out even at the end of the day.
    Core::Clock::setFixed(QDateTime(kToday, QTime(23, 59)));

    // The sample tables are cleared so that only the case's dates count; the "none" case then has
    // no table at all.
    c.exec(QStringLiteral("DELETE FROM tbcSalaryTable"));
    c.exec(QStringLiteral("DELETE FROM tbcTaxTable"));
    // Both tables get the same dates, so "S" and "T" must give the same answer.
    for (const QDate &date : dates) {
        addSalaryRow(c, date, 1, 10000);
        addSalaryRow(c, date, 2, 11000);
        addTaxRow(c, date, 1, 0, 20000, 0, 0);
    }

    for (const char *kind : {"S", "T"}) {
        const Db::Recordset set = c.open(Call("sp_GetTableCurrentDate", {Value::text(kind)}));
        if (current.isEmpty()) {
            // No table in force gives no row, not a row with a null date.
            QVERIFY2(set.eof(), kind); // no row when no table is in force
        } else {
            QCOMPARE(set.recordCount(), 1);
            QCOMPARE(set.text("CurrentDate"), current);
        }
    }
}

void tst_SalaryTaxProcedures::restoreTaxData()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    // At 08:00 on kToday the 2024 tables are in force and the one dated 2026 is not.
    Core::Clock::setFixed(QDateTime(kToday, QTime(8, 0)));
    const Call restore(QStringLiteral("sp_RestoreCurrentTaxData"));

    addTaxRow(c, QDate(2024, 1, 1), 1, 0, 25000, 0, 0);
    addTaxRow(c, QDate(2024, 1, 1), 2, 25000, QVariant(QMetaType::fromType<double>()), 0, 20);
    addTaxRow(c, QDate(2026, 1, 1), 1, 0, 30000, 0, 0); // not in force yet

    // The profile names no tax table: the one in force is restored, replacing every
    // working row.
    c.execute(restore);
    // Read directly from the table, these numbers lack the two-decimal form the procedures return.
    QCOMPARE(workingTaxRows(c), (QList<QStringList>{{"1", "0", "0", "01/01/2024"}, {"2", "25000", "0", "01/01/2024"}}));

    // The profile's tax table date wins over the table in force.
    c.exec(QStringLiteral("UPDATE tbcCompanyProfile SET TaxTableDate = ?"), {QDate(2023, 1, 1)});
    c.execute(restore);
    const QList<QStringList> sample = workingTaxRows(c);
    QCOMPARE(sample.size(), 6);
    // The sample's fourth bracket, as stored in the working rows.
    QCOMPARE(sample.at(3), (QStringList{"4", "66667", "8541.8", "01/01/2023"}));

    // A date without a table is refused and the working rows stay as they were.
    c.exec(QStringLiteral("UPDATE tbcCompanyProfile SET TaxTableDate = ?"), {QDate(2022, 5, 5)});
    QVERIFY_THROWS_EXCEPTION(Db::Error, c.execute(restore));
    QCOMPARE(workingTaxRows(c), sample);

    // No date in the profile and no table in force: refused as well.
    c.exec(QStringLiteral("UPDATE tbcCompanyProfile SET TaxTableDate = NULL"));
    // Moving the clock to 2019 puts it before every tax table present, so none is in force.
    Core::Clock::setFixed(QDateTime(QDate(2019, 1, 1), QTime(8, 0)));
    QVERIFY_THROWS_EXCEPTION(Db::Error, c.execute(restore));
    QCOMPARE(workingTaxRows(c), sample);
}

void tst_SalaryTaxProcedures::customCalendar()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();

    // Departments supply the names that rows are sorted by.
    c.exec(QStringLiteral("INSERT INTO tbcDepartment (Code, Description) VALUES ('NUR', 'Nursing Service'),"
                          " ('ER', 'Emergency Room')"));
    // 00012 has an empty first name, so its name shows as "Abad" with no comma.
    c.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname, Firstname, DepartmentCode) VALUES"
                          " ('00017', 'Santos', 'Maria', 'NUR'), ('00012', 'Abad', '', 'NUR'),"
                          " ('00030', 'Cruz', 'Rosa', 'ER')"));
    QVERIFY(calendarRows(c).isEmpty());

    saveCalendar(c, "00017", "261", "22", "8");
    // The padded number is trimmed: it lists as 00030 and joins Cruz, Rosa.
    saveCalendar(c, " 00030 ", "313", "26", "8");
    saveCalendar(c, "00012", "365", "30", "12");
    // An unknown number is still saved; it lists with an empty department and name and sorts
    // first.
    saveCalendar(c, "99999", "261", "22", "8"); // no longer in the master file
    saveCalendar(c, "00017", "250", "21", "7.5"); // the employee's row is replaced

    const Db::Recordset set = c.open(Call(QStringLiteral("sp_GetEmployeeCustomCalendarStatus")));
    QCOMPARE(set.columns(), (QStringList{"Department", "EmpNum", "EmployeeName", "YearDays", "MonthDays", "DayHours"}));
    // By department, then name.
    QCOMPARE(TestDatabase::rows(set),
        (QList<QStringList>{
            {"", "99999", "", "261", "22", "8"},
            {"Emergency Room", "00030", "Cruz, Rosa", "313", "26", "8"},
            {"Nursing Service", "00012", "Abad", "365", "30", "12"},
            {"Nursing Service", "00017", "Santos, Maria", "250", "21", "7.5"},
        }));

    c.execute(Call(QStringLiteral("sp_ClearEmployeeCustomCalendarStatus")));
    QVERIFY(calendarRows(c).isEmpty());
}

void tst_SalaryTaxProcedures::customCalendarRefusals()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    saveCalendar(c, "00017", "261", "22", "8");
    const QList<QStringList> before = calendarRows(c);

    // Each row is refused: a blank number, a blank count, a count with letters ("26l" holds a
    // letter l), or a second statement; 00018 is new, so a wrongly accepted save would add a row.
    const QList<QStringList> refused = {
        {"", "261", "22", "8"},
        {"  ", "261", "22", "8"},
        {"00018", "", "22", "8"},
        {"00018", "261", " ", "8"},
        {"00018", "261", "22", "8a"},
        {"00018", "26l", "22", "8"},
        {"00017", "1; DELETE", "22", "8"},
    };
    for (const QStringList &r : refused) {
        QVERIFY_THROWS_EXCEPTION(Db::Error, saveCalendar(c, r.at(0), r.at(1), r.at(2), r.at(3)));
        QCOMPARE(calendarRows(c), before);
    }

    // A number with quotes in it is a value like any other.
    saveCalendar(c, "00' OR '1'='1", "261", "22", "8");
    QCOMPARE(calendarRows(c).size(), 2);
}

void tst_SalaryTaxProcedures::customCalendarReplaceIsAllOrNothing()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    saveCalendar(c, "00017", "261", "22", "8");
    saveCalendar(c, "00030", "313", "26", "8");
    const QList<QStringList> before = calendarRows(c);

    // The editor's save: clear, then one call per row, in one transaction. A row that
    // fails part-way leaves the table as it was.
    try {
        // If an exception leaves this scope before commit, the test expects the clear and the
        // first save to be undone.
        Db::Connection::Transaction transaction(c);
        c.execute(Call(QStringLiteral("sp_ClearEmployeeCustomCalendarStatus")));
        saveCalendar(c, "00040", "200", "20", "6");
        // "x" is not a number, so this call throws before commit is reached.
        saveCalendar(c, "00041", "x", "20", "6");
        transaction.commit();
        // Reached only if no call threw.
        QFAIL("the second row should have been refused");
    } catch (const Db::Error &) {
    }
    QCOMPARE(calendarRows(c), before);

    {
        // The same steps with valid rows commit and replace both earlier rows.
        Db::Connection::Transaction transaction(c);
        c.execute(Call(QStringLiteral("sp_ClearEmployeeCustomCalendarStatus")));
        saveCalendar(c, "00040", "200", "20", "6");
        transaction.commit();
    }
    // 00040 is not in the master file, so it lists with an empty department and name.
    QCOMPARE(calendarRows(c), (QList<QStringList>{{"", "00040", "", "200", "20", "6"}}));
}

// The declaration the calendar editor builds its save from is the migrated table: every
// column there, text of its length (where the engine keeps lengths) or a double, all of
// them and no more.
void tst_SalaryTaxProcedures::customCalendarDeclaration()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    Db::Connection &c = db.connection();
    // SQLite does not enforce character lengths, so the length check is skipped there.
    const bool sqlite = db.engine() == QLatin1String("sqlite");
    const QHash<QString, QStringList> columns
        = TestDatabase::tableColumns(c, QStringLiteral("tbpCustomCalendarStatus"));
    const Server::TableDeclaration calendars = Server::customCalendarStatusTable();
    // Equal counts plus every declared column being found means the table has no extra column.
    QCOMPARE(calendars.columns.size(), columns.size());
    for (const Server::Column &column : calendars.columns) {
        const QStringList found = columns.value(column.name.toLower());
        QVERIFY2(!found.isEmpty(), qPrintable(column.name));
        const QString type = found.at(0).toLower();
        if (column.type == Server::Column::Type::Text) {
            QVERIFY2(type.contains(QLatin1String("char")), qPrintable(column.name + QLatin1Char(' ') + type));
            if (!sqlite)
                QCOMPARE(found.at(1).toInt(), column.length);
        } else {
            QCOMPARE(column.type, Server::Column::Type::Number);
            // A number column may be reported as a double type or as "real", depending on the
            // engine.
            QVERIFY2(type.contains(QLatin1String("double")) || type == QLatin1String("real"),
                qPrintable(column.name + QLatin1Char(' ') + type));
        }
    }
    // The save takes the four data columns in this order.
    QCOMPARE(calendars.save.arguments.join(QLatin1Char(',')), QStringLiteral("EmpNum,YearDays,MonthDays,DayHours"));
}

QTEST_GUILESS_MAIN(tst_SalaryTaxProcedures)
#include "tst_SalaryTaxProcedures.moc"
