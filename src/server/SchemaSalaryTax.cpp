#include "server/Schema.h"

#include <cmath>

namespace Server {

namespace {

// The salary-grade table: one version per schedule date, one row per grade, the
// monthly rate of each step. A grade without a given step leaves it NULL.
const QString kSalaryTable = QStringLiteral("CREATE TABLE tbcSalaryTable ("
                                            " TableDate {DATE} NOT NULL,"
                                            " Grade INTEGER NOT NULL,"
                                            " Step1 {MONEY}, Step2 {MONEY}, Step3 {MONEY}, Step4 {MONEY},"
                                            " Step5 {MONEY}, Step6 {MONEY}, Step7 {MONEY}, Step8 {MONEY},"
                                            " PRIMARY KEY (TableDate, Grade))");

// The withholding tax table: one version per schedule date, one row per bracket. The
// tax of a monthly compensation within [LowerLimit, UpperLimit] is BaseTax plus
// ExcessRate per cent of what exceeds LowerLimit; the top bracket has no UpperLimit.
const QString kTaxTable = QStringLiteral("CREATE TABLE tbcTaxTable ("
                                         " TableDate {DATE} NOT NULL,"
                                         " Bracket INTEGER NOT NULL,"
                                         " LowerLimit {MONEY} NOT NULL DEFAULT 0,"
                                         " UpperLimit {MONEY},"
                                         " BaseTax {MONEY} NOT NULL DEFAULT 0,"
                                         " ExcessRate {DOUBLE} NOT NULL DEFAULT 0,"
                                         " PRIMARY KEY (TableDate, Bracket))");

// The tax rows the payroll computes with: a copy of one version of tbcTaxTable (its
// date kept with every row), put in place by sp_RestoreCurrentTaxData.
const QString kCurrentTaxTable = QStringLiteral("CREATE TABLE tbpCurrentTaxTable ("
                                                " Bracket INTEGER NOT NULL PRIMARY KEY,"
                                                " LowerLimit {MONEY} NOT NULL DEFAULT 0,"
                                                " UpperLimit {MONEY},"
                                                " BaseTax {MONEY} NOT NULL DEFAULT 0,"
                                                " ExcessRate {DOUBLE} NOT NULL DEFAULT 0,"
                                                " TableDate {DATE} NOT NULL)");

// The employees whose calendar differs from the company's: days per year, days per
// month and hours per day. Employees may be deleted while a row stays, so the number
// does not refer to tbcMaster.
const QString kCustomCalendarStatus = QStringLiteral("CREATE TABLE tbpCustomCalendarStatus ("
                                                     " EmpNum VARCHAR(20) NOT NULL PRIMARY KEY,"
                                                     " YearDays {DOUBLE} NOT NULL,"
                                                     " MonthDays {DOUBLE} NOT NULL,"
                                                     " DayHours {DOUBLE} NOT NULL)");

// SAMPLE FIGURES, for the office to replace with the schedule it actually pays by: a
// new database gets one salary-grade table and one tax table so that the windows have
// something to show. They are round numbers of the right size, not a legal schedule.

// Step 1 of grades 1 to 33; each further step is one per cent more, rounded to ten.
constexpr int kSampleStep1[] = {13500, 14400, 15300, 16200, 17200, 18300, 19400, 20500, 22200, 24400, 28500, 30700,
    32900, 35400, 38400, 41600, 45100, 49000, 53900, 60200, 67000, 74800, 83700, 94100, 106900, 120800, 136500, 154300,
    174400, 197200, 296200, 353200, 438800};
constexpr int kSampleSteps = 8;
const char *const kSampleSalaryDate = "2024-01-01";

QString sampleSalaryTable()
{
    QStringList rows;
    int grade = 0;
    for (const int step1 : kSampleStep1) {
        ++grade;
        QStringList values{
            QLatin1Char('\'') + QLatin1String(kSampleSalaryDate) + QLatin1Char('\''), QString::number(grade)};
        for (int step = 0; step < kSampleSteps; ++step)
            values << QString::number(qint64(std::llround(step1 * (1.0 + step / 100.0) / 10.0)) * 10);
        rows << QLatin1Char('(') + values.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    return QStringLiteral("INSERT INTO tbcSalaryTable (TableDate, Grade, Step1, Step2, Step3, Step4, Step5, Step6,"
                          " Step7, Step8) VALUES ")
        + rows.join(QStringLiteral(", "));
}

// A monthly withholding table with six brackets (sample figures, see above).
const QString kSampleTaxTable
    = QStringLiteral("INSERT INTO tbcTaxTable (TableDate, Bracket, LowerLimit, UpperLimit, BaseTax, ExcessRate) VALUES"
                     " ('2023-01-01', 1, 0, 20833, 0, 0),"
                     " ('2023-01-01', 2, 20833, 33333, 0, 15),"
                     " ('2023-01-01', 3, 33333, 66667, 1875, 20),"
                     " ('2023-01-01', 4, 66667, 166667, 8541.80, 25),"
                     " ('2023-01-01', 5, 166667, 666667, 33541.80, 30),"
                     " ('2023-01-01', 6, 666667, NULL, 183541.80, 35)");

// The working rows start as the sample table.
const QString kSampleCurrentTaxTable
    = QStringLiteral("INSERT INTO tbpCurrentTaxTable (Bracket, LowerLimit, UpperLimit, BaseTax, ExcessRate, TableDate)"
                     " SELECT Bracket, LowerLimit, UpperLimit, BaseTax, ExcessRate, TableDate FROM tbcTaxTable");

} // namespace

QStringList salaryTaxTableStatements()
{
    return {kSalaryTable, kTaxTable, kCurrentTaxTable, kCustomCalendarStatus, sampleSalaryTable(), kSampleTaxTable,
        kSampleCurrentTaxTable};
}

} // namespace Server
