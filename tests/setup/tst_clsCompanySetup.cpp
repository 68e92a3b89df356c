/*
 * Tests clsCompanySetup, the company-profile record, on each TestDatabase engine and through full
 * TestSession start-ups. Most tests build a record over a fresh connection, set its fields as
 * strings, save or query, and then check the result with a second record or with direct SQL.
 * saveCall checks the 81 arguments of the save call without touching a database. Loading writes
 * the current user to the main window's status panel, so initTestCase sets the badge actions and
 * gEmployeeName before any load, and cleanup releases the main window and resets the clock after
 * each test.
 */
#include "../shell/TestSession.h"
#include "TestDatabase.h"

#include "bindora/clsBindora.h"
#include "employee/clsEmployeeProfile.h"
#include "platform/core/Clock.h"
#include "setup/clsCompanySetup.h"
#include "setup/clsPayrollSetup.h"
#include "shell/frmMainMDIMirrane.h"

#include <QTest>

#include <stdexcept>

// The company profile record: its load and save on every engine, the form of the save,
// the employee numbers, the table and payroll dates, the address line, the payroll
// side's members, and the profile and switches that start-up loads.
class tst_clsCompanySetup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void saveAndReload_data() { TestDatabase::addEngineColumn(); }
    void saveAndReload();
    void saveCall();
    void numbering_data();
    void numbering();
    void tableDates_data() { TestDatabase::addEngineColumn(); }
    void tableDates();
    void payrollDates_data();
    void payrollDates();
    void halfStatus_data();
    void halfStatus();
    void payrollWriters_data() { TestDatabase::addEngineColumn(); }
    void payrollWriters();
    void session();
};

namespace {

// The text a load is expected to leave in the status panel, built from the gEmployeeName set in
// initTestCase.
const QString kUserLine = QStringLiteral("Current User: Test Clerk");

QString statusLine()
{
    // Reads panel 1 of the main window's status bar, the panel that RefreshCompany writes.
    return frmMainMDIMirrane::instance().statusPanelText(1);
}

} // namespace

void tst_clsCompanySetup::initTestCase()
{
    // The main window that the load writes to, without badge counts.
    frmMainMDIMirrane::setBadgeActions([](Shell::Badge) {}, [] {});
    // Set before any load, because the status line is made from this name.
    gEmployeeName = QStringLiteral("Test Clerk");
}

void tst_clsCompanySetup::cleanup()
{
    // Releasing the main window lets each test start without the status text of the previous one;
    // resetting the clock undoes the fixed dates that some tests set.
    frmMainMDIMirrane::release();
    Core::Clock::reset();
}

void tst_clsCompanySetup::saveAndReload()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    // Values no window sets; the save must send them back as loaded.
    c.exec(QStringLiteral("UPDATE tbcCompanyProfile SET MasteralRate = ?, RetroDaily = ?, RetroStart = ?,"
                          " RetroCount = ?, SchedDate = ?, IsLatePayroll = ?, LatePayrollAdjBasis = ?"),
        {0.125, 0.5, QStringLiteral("R1"), QStringLiteral("2"), QDate(2024, 2, 9), QStringLiteral("Y"),
            QStringLiteral("BASIC")});

    // The record runs its load and save on this connection.
    clsCompanySetup profile(&c);
    // RefreshCompany returns true and writes the user line to the status panel.
    QVERIFY(profile.RefreshCompany());
    QCOMPARE(statusLine(), kUserLine);
    QCOMPARE(profile.YearDays(), QStringLiteral("365"));
    QCOMPARE(profile.IsFirstHalf(), QStringLiteral("True"));
    QCOMPARE(profile.MasteralRate(), 0.125);

    // One field of every kind, as the profile window leaves them.
    profile.setCompanyName(QStringLiteral("O'NEIL MEDICAL CENTER"));
    // Each odd input has a counterpart in the reread list below: "1/5/2016" comes back as
    // "01/05/2016", the blank mask "--/--/----" as an empty date, an empty YearDays and a
    // MonthDays of "abc" both as "0".
    profile.setSalTableDate(QStringLiteral("1/5/2016"));
    profile.setPayrollDate(QStringLiteral("--/--/----"));
    profile.setPayrollDate2(QStringLiteral("12/15/2024"));
    profile.setZIPCode(QStringLiteral("6000"));
    profile.setYearDays(QString());
    profile.setDayHours(QStringLiteral("7.5"));
    profile.setMonthDays(QStringLiteral("abc"));
    profile.setDataEntryStatus(QStringLiteral("1"));
    profile.setDataProcessStatus(QStringLiteral("2"));
    profile.setIsFirstHalf(QStringLiteral("False"));
    profile.setIsSameHalf(QStringLiteral("True"));
    profile.setIsPagComputed(QStringLiteral("False"));
    profile.setProcessBonus(QStringLiteral("1"));
    profile.setReportSignatory10(QStringLiteral("MARRIED"));
    // Clearing the panel first shows that the save's own reload writes it again.
    frmMainMDIMirrane::instance().setStatusPanelText(1, QString());
    profile.SaveCompanyProfile();
    QCOMPARE(statusLine(), kUserLine); // written again by the reload

    // What the database holds, read by a record of its own.
    clsCompanySetup reread(&c);
    reread.RefreshCompany();
    const QList<QPair<QString, QString>> expected{
        {reread.CompanyName(), "O'NEIL MEDICAL CENTER"},
        {reread.SalTableDate(), "01/05/2016"},
        {reread.PayrollDate(), ""},
        {reread.PayrollDate2(), "12/15/2024"},
        {reread.ZIPCode(), "6000"},
        {reread.YearDays(), "0"},
        {reread.DayHours(), "7.5"},
        {reread.MonthDays(), "0"},
        {reread.DataEntryStatus(), "1"},
        {reread.DataProcessStatus(), "2"},
        {reread.AccumulationStatus(), "0"},
        {reread.IsFirstHalf(), "False"},
        {reread.IsSameHalf(), "True"},
        {reread.IsTaxDueActual(), "True"},
        {reread.IsPagComputed(), "False"},
        {reread.ProcessBonus(), "1"},
        {reread.ReportSignatory10(), "MARRIED"},
        {reread.IsLatePayroll(), "Y"},
        {reread.LatePayrollAdjBasis(), "BASIC"},
    };
    // Each pair holds the value reread from the database and the text expected for it.
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(expected[i].first, expected[i].second);
    QCOMPARE(reread.MasteralRate(), 0.125);
    // mdy(SchedDate) renders the stored date as month/day/year, so 2024-02-09 reads "02/09/2024",
    // the same form as the record's date fields.
    QCOMPARE(TestDatabase::rows(c.select(QStringLiteral("SELECT RetroDaily, RetroStart, RetroCount,"
                                                        " mdy(SchedDate) AS SchedDate FROM tbcCompanyProfile"))),
        (QList<QStringList>{{"0.5", "R1", "2", "02/09/2024"}}));

    // The saving record shows what the database returned; unsaved values go at a reload.
    QCOMPARE(profile.YearDays(), QStringLiteral("0"));
    // A value that was set but not saved is replaced by the database's value at the next
    // RefreshCompany.
    profile.setCompanyName(QStringLiteral("UNSAVED"));
    profile.RefreshCompany();
    QCOMPARE(profile.CompanyName(), QStringLiteral("O'NEIL MEDICAL CENTER"));

    // A flag that reads as neither yes nor no is refused before anything is written.
    profile.setCompanyName(QStringLiteral("NOT SAVED"));
    // An empty IsProjectedTax is neither yes nor no, so SaveCompanyProfile throws
    // std::invalid_argument.
    profile.setIsProjectedTax(QString());
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, profile.SaveCompanyProfile());
    // A separate record rereads the row to show that the unsaved CompanyName never reached the
    // database.
    reread.RefreshCompany();
    QCOMPARE(reread.CompanyName(), QStringLiteral("O'NEIL MEDICAL CENTER"));

    // Without a row every text is empty and every number 0; the status line is written.
    c.exec(QStringLiteral("DELETE FROM tbcCompanyProfile"));
    frmMainMDIMirrane::instance().setStatusPanelText(1, QString());
    // RefreshCompany still returns true when the table has no row.
    QVERIFY(reread.RefreshCompany());
    QCOMPARE(reread.CompanyName(), QString());
    QCOMPARE(reread.YearDays(), QString());
    QCOMPARE(reread.IsFirstHalf(), QString());
    QCOMPARE(reread.MasteralRate(), 0.0);
    QCOMPARE(statusLine(), kUserLine);
}

// The record here has no connection: SaveCompanyProfileCall only builds the call, and the test
// reads back its procedure name, the argument kinds and the rendered text.
void tst_clsCompanySetup::saveCall()
{
    // The form of each of the 81 values: Q quoted text, D date or '', N amount, n quoted
    // amount, B flag, b quoted flag, R double, F date reformatted or ''.
    const QString forms = QStringLiteral("QDDQDDDD") + QString(14, 'Q') + QStringLiteral("DDQQNND") + QString(9, 'Q')
        + QStringLiteral("BQQQDBBB") + QString(14, 'Q') + QStringLiteral("bDDNNnRRRQQQQQFFNNNQQ");
    // The segments add up to 8 + 14 + 7 + 9 + 8 + 14 + 21 = 81, one letter for each argument
    // position.
    QCOMPARE(forms.size(), 81);
    // The three text letters share one kind and differ only in how they render; D and F are both
    // dates.
    const QHash<QChar, Db::Value::Kind> kinds{
        {'Q', Db::Value::Kind::Text},
        {'n', Db::Value::Kind::Text},
        {'b', Db::Value::Kind::Text},
        {'D', Db::Value::Kind::Date},
        {'F', Db::Value::Kind::Date},
        {'N', Db::Value::Kind::Money},
        {'B', Db::Value::Kind::Integer},
        {'R', Db::Value::Kind::Number},
    };

    // The saved profile of the example: General Hospital, no dates, 365 days, the flags
    // True, False, True, True and Pag-ibig computed, 13th month on, masteral rate 0.1.
    clsCompanySetup profile;
    profile.setCompanyName(QStringLiteral("General Hospital"));
    profile.setYearDays(QStringLiteral("365"));
    profile.setIsFirstHalf(QStringLiteral("True"));
    profile.setIsSameHalf(QStringLiteral("False"));
    profile.setIsProjectedTax(QStringLiteral("True"));
    profile.setIsTaxDueActual(QStringLiteral("True"));
    profile.setIsPagComputed(QStringLiteral("True"));
    profile.setProcessBonus(QStringLiteral("1"));
    profile.setMasteralRate(0.1);

    // The record keeps the values it rendered, which is why DayHours afterwards reads "0" although
    // it was never set.
    Db::Call call = profile.SaveCompanyProfileCall();
    QCOMPARE(call.procedure(), QStringLiteral("sp_SaveCompanyProfile"));
    QCOMPARE(call.args().size(), 81);
    for (int i = 0; i < 81; ++i)
        QVERIFY2(call.args().at(i).kind() == kinds.value(forms.at(i)), qPrintable(QString::number(i + 1)));
    // Takes 1-based positions, like the letters in forms; render gives the argument as it appears
    // in the call text.
    const auto at = [&](int position) { return call.args().at(position - 1).render(); };
    // Positions 2 and 3 are dates that were never set, and they render as '' inside the text.
    QVERIFY(call.text().startsWith(QLatin1String("sp_SaveCompanyProfile 'General Hospital','','',")));
    QVERIFY(call.text().endsWith(QLatin1String(",'',''")));
    // Positions 27 and 28 are amounts (N): the YearDays of 365 becomes 365.00, and an unset amount
    // becomes 0.00.
    QCOMPARE(at(27), QStringLiteral("365.00"));
    QCOMPARE(at(28), QStringLiteral("0.00"));
    QCOMPARE(profile.DayHours(), QStringLiteral("0")); // an empty amount is left as "0"
    // Position 39 is a bare flag (B) that follows IsFirstHalf: 1 here for "True" and 0 in the
    // second half of the test for "False".
    QCOMPARE(at(39), QStringLiteral("1"));
    QCOMPARE(at(44), QStringLiteral("0"));
    // Position 61 is the quoted flag (b) that follows ProcessBonus, and position 66 the quoted
    // amount (n) that follows IsPagComputed, giving '1.00' for "True" and '0.00' for "False".
    QCOMPARE(at(61), QStringLiteral("'1'"));
    // Position 67 is the masteral rate as a double (R), and position 68, an R that was never set,
    // renders as 0.
    QCOMPARE(at(66), QStringLiteral("'1.00'"));
    QCOMPARE(at(67), QStringLiteral("0.1"));
    QCOMPARE(at(68), QStringLiteral("0"));

    // Quotes doubled; dates as typed or blank; amounts rounded or 0.00; 15 digits.
    profile.setCompanyName(QStringLiteral("O'Neil's"));
    profile.setSalTableDate(QStringLiteral("1/5/2016"));
    profile.setTaxTableDate(QStringLiteral("12/--/2008"));
    profile.setPayrollDate(QStringLiteral("--/--/----"));
    // 1234.567 rounds to two places at position 27, giving 1234.57.
    profile.setYearDays(QStringLiteral("1234.567"));
    profile.setMonthDays(QStringLiteral("abc"));
    profile.setIsFirstHalf(QStringLiteral("False"));
    profile.setIsPagComputed(QStringLiteral("False"));
    profile.setProcessBonus(QStringLiteral("0"));
    profile.setMasteralRate(1.0 / 3.0);
    // The quote inside the street is doubled at position 9, so the whole value stays one text
    // literal in the call.
    profile.setStreet(QStringLiteral("x',(SELECT 1)--"));
    call = profile.SaveCompanyProfileCall();
    QVERIFY(call.text().startsWith(QLatin1String("sp_SaveCompanyProfile 'O''Neil''s','1/5/2016','',")));
    QCOMPARE(at(5), QStringLiteral("''"));
    QCOMPARE(at(9), QStringLiteral("'x'',(SELECT 1)--'"));
    QCOMPARE(at(27), QStringLiteral("1234.57"));
    QCOMPARE(at(64), QStringLiteral("0.00"));
    QCOMPARE(at(39), QStringLiteral("0"));
    QCOMPARE(at(61), QStringLiteral("'0'"));
    QCOMPARE(at(66), QStringLiteral("'0.00'"));
    // One third is rendered with 15 significant digits.
    QCOMPARE(at(67), QStringLiteral("0.333333333333333"));
}

// Each case lists the EmpNum values already in tbcMaster together with the next ordinary and
// casual numbers expected.
void tst_clsCompanySetup::numbering_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QStringList>("inUse");
    QTest::addColumn<QString>("ordinary");
    QTest::addColumn<QString>("casual");
    struct Row {
        const char *name;
        QStringList inUse;
        const char *ordinary;
        const char *casual;
    };
    // The "41 in use" case shows that 00017 and 41 are read as numbers, so the next ordinary
    // number is 42; the casual series continues from C000040 to C000041, keeping its width. With
    // no casual number in use the series starts at C0000001. 999999 is followed by 1000000 with no
    // limit on width.
    const Row rows[] = {
        {"empty series", {}, "1", "C0000001"},
        {"41 in use", {"00017", "41", "C000040"}, "42", "C000041"},
        {"only zero", {"0"}, "1", "C0000001"},
        {"six nines", {"999999"}, "1000000", "C0000001"},
        {"seven-digit casual", {"C1234566"}, "1", "C1234567"},
    };
    // One row per engine and case, named as the engine followed by the case.
    for (const QString &engine : TestDatabase::engines()) {
        for (const Row &r : rows)
            QTest::newRow(qPrintable(engine + ' ' + r.name)) << engine << r.inUse << r.ordinary << r.casual;
    }
}

void tst_clsCompanySetup::numbering()
{
    QFETCH(QString, engine);
    QFETCH(QStringList, inUse);
    QFETCH(QString, ordinary);
    QFETCH(QString, casual);
    TestDatabase db(engine);
    auto &c = db.connection();
    // Inserts a minimal master row that has only the number and a last name.
    const auto hire = [&](const QString &number) {
        c.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname) VALUES (?, 'X')"), {number});
    };
    for (const QString &number : inUse)
        hire(number);

    clsCompanySetup profile(&c);
    // Both proposals come from the rows just inserted; the record keeps no counter of its own.
    QCOMPARE(profile.GetLastEmpnum(), ordinary);
    QCOMPARE(profile.GetCasualLastEmpnum(), casual);

    // A proposed number is free, and once taken the next proposal moves on.
    hire(ordinary);
    hire(casual);
    QVERIFY(profile.GetLastEmpnum() != ordinary);
    QVERIFY(profile.GetCasualLastEmpnum() != casual);
}

// With empty tables both dates read "N-O-N-E"; after one row each, the dates come back as
// month/day/year from the same record with no refresh.
void tst_clsCompanySetup::tableDates()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    // The fixed date puts both dates inserted below, in 2020 and 2021, before the clock's today.
    Core::Clock::setFixed(QDateTime(QDate(2024, 6, 1), QTime(9, 0)));
    c.exec(QStringLiteral("DELETE FROM tbcSalaryTable"));
    c.exec(QStringLiteral("DELETE FROM tbcTaxTable"));

    clsCompanySetup profile(&c);
    QCOMPARE(profile.GetSalaryDate(), QStringLiteral("N-O-N-E"));
    QCOMPARE(profile.GetTaxDate(), QStringLiteral("N-O-N-E"));

    c.exec(QStringLiteral("INSERT INTO tbcSalaryTable (TableDate, Grade) VALUES (?, 1)"), {QDate(2020, 3, 1)});
    c.exec(QStringLiteral("INSERT INTO tbcTaxTable (TableDate, Bracket) VALUES (?, 1)"), {QDate(2021, 1, 5)});
    // The record sees the new rows without RefreshCompany, because each getter queries again.
    QCOMPARE(profile.GetSalaryDate(), QStringLiteral("03/01/2020"));
    QCOMPARE(profile.GetTaxDate(), QStringLiteral("01/05/2021"));
}

// GetCurrentPayrollDate returns the first-half date when IsFirstHalf or IsSameHalf is exactly
// "True"; GetCurrentPayrollDateByPass does so only when IsFirstHalf is "True". Otherwise both
// return PayrollDate2.
void tst_clsCompanySetup::payrollDates_data()
{
    QTest::addColumn<QString>("isFirstHalf");
    QTest::addColumn<QString>("isSameHalf");
    QTest::addColumn<QString>("firstHalfDate");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("byPass");
    // PayrollDate2 is set as "1/31/2024" and comes back zero-padded.
    const QString second = QStringLiteral("01/31/2024");
    QTest::newRow("second half, same half") << "False"
                                            << "True"
                                            << "01/15/2024"
                                            << "01/15/2024" << second;
    QTest::newRow("first half, independent") << "True"
                                             << "False"
                                             << "01/15/2024"
                                             << "01/15/2024"
                                             << "01/15/2024";
    QTest::newRow("second half, independent") << "False"
                                              << "False"
                                              << "01/15/2024" << second << second;
    // Only the exact text "True" counts, so lowercase "true" in both fields gives the second-half
    // date from both getters.
    QTest::newRow("true in lower case is not True") << "true"
                                                    << "true"
                                                    << "01/15/2024" << second << second;
    // A first-half date written without padding comes back zero-padded, while an empty date and
    // the blank mask come back unchanged.
    QTest::newRow("written out in full") << "True"
                                         << "False"
                                         << "1/5/2016"
                                         << "01/05/2016"
                                         << "01/05/2016";
    QTest::newRow("empty date as it is") << "True"
                                         << "False"
                                         << ""
                                         << ""
                                         << "";
    QTest::newRow("blank mask as it is") << "True"
                                         << "True"
                                         << "--/--/----"
                                         << "--/--/----"
                                         << "--/--/----";
}

// Each case sets both halves' dates on a record that has no connection, so only the choice between
// them is tested.
void tst_clsCompanySetup::payrollDates()
{
    QFETCH(QString, isFirstHalf);
    QFETCH(QString, isSameHalf);
    QFETCH(QString, firstHalfDate);
    clsCompanySetup profile;
    profile.setIsFirstHalf(isFirstHalf);
    profile.setIsSameHalf(isSameHalf);
    profile.setPayrollDate(firstHalfDate);
    profile.setPayrollDate2(QStringLiteral("1/31/2024"));
    // QTEST compares the result with the column of that name in the current data row.
    QTEST(profile.GetCurrentPayrollDate(), "current");
    QTEST(profile.GetCurrentPayrollDateByPass(), "byPass");
}

// Each status pair is read for the half that IsFirstHalf names: the first value in the first half
// and the second value otherwise. A half counts as done only when its value is exactly "1".
void tst_clsCompanySetup::halfStatus_data()
{
    QTest::addColumn<QString>("isFirstHalf");
    QTest::addColumn<QString>("firstHalf");
    QTest::addColumn<QString>("secondHalf");
    QTest::addColumn<bool>("done");
    QTest::newRow("first half done") << "True"
                                     << "1"
                                     << "0" << true;
    QTest::newRow("second half not done") << "False"
                                          << "1"
                                          << "0" << false;
    QTest::newRow("second half done") << "False"
                                      << "0"
                                      << "1" << true;
    // An IsFirstHalf of "1" counts as the first half, so the first value, "1", makes it done.
    QTest::newRow("a number reads as yes") << "1"
                                           << "1"
                                           << "0" << true;
    // "1.00" and " 1" are not the text "1", so the first half is not done although the second
    // value is "1".
    QTest::newRow("1.00 is not 1") << "True"
                                   << "1.00"
                                   << "1" << false;
    QTest::newRow("blank before 1") << "True"
                                    << " 1"
                                    << "1" << false;
}

// The three status pairs are tested in turn, each time with the other two pairs set to "0".
void tst_clsCompanySetup::halfStatus()
{
    QFETCH(QString, isFirstHalf);
    QFETCH(QString, firstHalf);
    QFETCH(QString, secondHalf);
    QFETCH(bool, done);

    // Each test reads its own pair of statuses and no other.
    using Setter = void (clsCompanySetup::*)(const QString &);
    using Test = bool (clsCompanySetup::*)() const;
    // Member pointers tie each pair's two setters to the test that reads them.
    const struct {
        Setter first;
        Setter second;
        Test test;
    } members[] = {
        {&clsCompanySetup::setAccumulationStatus, &clsCompanySetup::setAccumulationStatus2,
            &clsCompanySetup::Accumulated},
        {&clsCompanySetup::setDataProcessStatus, &clsCompanySetup::setDataProcessStatus2, &clsCompanySetup::Processed},
        {&clsCompanySetup::setDataEntryStatus, &clsCompanySetup::setDataEntryStatus2, &clsCompanySetup::DataEntered},
    };
    // A fresh record for each tested pair keeps values from the previous pass out of this one.
    for (const auto &tested : members) {
        clsCompanySetup profile;
        profile.setIsFirstHalf(isFirstHalf);
        // All pairs are set to "0" first, so a test that read the wrong pair would see "0" and
        // report not done.
        for (const auto &other : members) {
            (profile.*other.first)(QStringLiteral("0"));
            (profile.*other.second)(QStringLiteral("0"));
        }
        (profile.*tested.first)(firstHalf);
        (profile.*tested.second)(secondHalf);
        // Only the tested pair may report done, and only when the row expects it.
        for (const auto &other : members)
            QCOMPARE((profile.*other.test)(), &other == &tested && done);
    }

    // A record with no values set throws std::invalid_argument instead of answering false.
    clsCompanySetup empty;
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, empty.DataEntered());
}

// Each Save... writer inserts one row into its tbp table through the connection, and the rows are
// then checked with direct SQL.
void tst_clsCompanySetup::payrollWriters()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    clsCompanySetup profile(&c);

    // The tax entry is always of type M, whatever the first argument holds.
    profile.SaveTaxEntry(
        "X", "ME1", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11.5", "a'b", "", "02/01/2024");
    // The apostrophe in "a'b" is stored intact, and the date comes back through mdy as 02/01/2024.
    QCOMPARE(TestDatabase::rows(c.select(QStringLiteral("SELECT EntryType, TaxCode, Amount1, Amount11, Note1,"
                                                        " mdy(ScheduleDate) AS D FROM tbpTaxEntry"))),
        (QList<QStringList>{{"M", "ME1", "1", "11.5", "a'b", "02/01/2024"}}));

    // Two SSS rows with different schedule dates give the date list below two entries to order.
    profile.SaveSSSEntry("1", "2", "3", "4", "5", "6", "7", "01/05/2024");
    profile.SaveSSSEntry("1", "2", "3", "4", "5", "6", "8", "12/31/2023");
    profile.SaveMedicareEntry("1", "2", "3", "4", "5", "6", "03/01/2023");
    // The fourth amount, 0.15, lands in Amount4 of the annual entry.
    profile.SaveTaxAnnualEntry("0", "250000", "0", "0.15", "01/01/2023");
    QCOMPARE(TestDatabase::rows(c.select(
                 QStringLiteral("SELECT (SELECT COUNT(*) FROM tbpSSSEntry), (SELECT COUNT(*) FROM tbpMedicareEntry),"
                                " (SELECT Amount4 FROM tbpTaxAnnualEntry)"))),
        (QList<QStringList>{{"2", "1", "0.15"}}));

    // A bare value that is no number is refused before anything is sent.
    QVERIFY_THROWS_EXCEPTION(
        std::invalid_argument, profile.SaveSSSEntry("1", "2", "3", "4", "5", "6", "", "01/01/2022"));
    // "6);DROP TABLE x" is not a number, so it is refused with std::invalid_argument like the
    // empty value above.
    QVERIFY_THROWS_EXCEPTION(
        std::invalid_argument, profile.SaveMedicareEntry("1", "2", "3", "4", "5", "6);DROP TABLE x", "01/01/2022"));

    // The date list comes back open, newest first.
    Db::Recordset dates = profile.GetDateList(QStringLiteral("SSS"));
    QVERIFY(dates.isOpen());
    QCOMPARE(TestDatabase::rows(dates), (QList<QStringList>{{"01/05/2024"}, {"12/31/2023"}}));
}

// Starts the full program twice on one test database: first to check what start-up loads and how
// the address line is built, then after direct updates to check that the next start reads them.
void tst_clsCompanySetup::session()
{
    TestSession::prepare("tst_clsCompanySetup");
    QVERIFY(TestSession::start());

    // Start-up loaded the profile and the switches of the new database.
    QCOMPARE(gCompanySetup().YearDays(), QStringLiteral("365"));
    QCOMPARE(gCompanySetup().IsFirstHalf(), QStringLiteral("True"));
    QCOMPARE(gPayrollSetup().AutoNumber(), QStringLiteral("1"));
    QCOMPARE(statusLine(), kUserLine);

    // The address line, with a ZIP code the list holds and one it does not.
    TestSession::db().exec(QStringLiteral("INSERT INTO tbcZIPCode (Code, Description) VALUES (?, ?)"),
        {QStringLiteral("6000"), QStringLiteral("Cebu City, Cebu")});
    // The ZIP list is refreshed so that GetCompanyAddress finds the code just inserted.
    gBuild->objZIPCode.Refresh();
    // The line joins the street, the barangay and the ZIP code's description with ", ". An empty
    // barangay and an unknown or empty ZIP code add nothing, but an empty street still leaves the
    // leading ", " before a barangay.
    const struct {
        const char *street;
        const char *barangay;
        const char *zip;
        const char *line;
    } addresses[] = {
        {"Osmena Blvd", "", "6000", "Osmena Blvd, Cebu City, Cebu"},
        {"Osmena Blvd", "Capitol Site", "6000", "Osmena Blvd, Capitol Site, Cebu City, Cebu"},
        {"", "Lahug", "9999", ", Lahug"},
        {"", "", "9999", ""},
        {"Osmena Blvd", "", "", "Osmena Blvd"},
    };
    for (const auto &a : addresses) {
        gCompanySetup().setStreet(QLatin1String(a.street));
        gCompanySetup().setBarangay(QLatin1String(a.barangay));
        gCompanySetup().setZIPCode(QLatin1String(a.zip));
        QCOMPARE(gCompanySetup().GetCompanyAddress(), QLatin1String(a.line));
    }
    // The session is stopped before the database is changed directly, so the next start has to
    // load the new values.
    TestSession::stop();

    // The next start reads what the database holds now.
    {
        // The connection lives in its own block and is gone before the restart.
        auto c = Db::Connection::connect(TestSession::endpoint());
        // An IsFirstHalf stored as 0 reads back as "False" after the restart.
        c->exec(QStringLiteral("UPDATE tbcCompanyProfile SET CompanyName = ?, IsFirstHalf = 0"),
            {QStringLiteral("VICENTE SOTTO MEMORIAL")});
        c->exec(QStringLiteral("UPDATE tbcPayrollSetup SET LockEmpnum = 1, ViewLecRate = 1"));
    }
    QVERIFY(TestSession::start());
    QCOMPARE(gCompanySetup().CompanyName(), QStringLiteral("VICENTE SOTTO MEMORIAL"));
    QCOMPARE(gCompanySetup().IsFirstHalf(), QStringLiteral("False"));
    QCOMPARE(gPayrollSetup().LockEmpnum(), QStringLiteral("1"));
    QCOMPARE(gPayrollSetup().ViewLecRate(), QStringLiteral("1"));
    QCOMPARE(statusLine(), kUserLine);

    // The employee record asks this profile for the current payroll date.
    gCompanySetup().setPayrollDate2(QStringLiteral("03/31/2026"));
    // GetNegativeEmployees takes the group by reference; only the statement it builds is checked
    // here.
    QString group;
    gEmployeeProfile().GetNegativeEmployees(group);
    // The statement carries the PayrollDate2 set just above, showing that the employee record
    // takes its date from this profile.
    QCOMPARE(gEmployeeProfile().statement().text(), QStringLiteral("sp_GetEmployeeNegativeNetPay '03/31/2026','R'"));
    TestSession::stop();
}

QTEST_MAIN(tst_clsCompanySetup)
#include "tst_clsCompanySetup.moc"
