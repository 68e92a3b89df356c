/*
 * Table-driven Qt tests for the two absence-deduction amounts and for LeadingCount. Each data row
 * feeds deduction(), which computes both parts with fixed rates and compares their grouped
 * two-decimal text with the expected strings.
 */
#include "compensation/AbsenceDeduction.h"

#include "platform/core/Convert.h"

#include <QTest>

using namespace Compensation;

// The absence deduction: the basic and allowance parts of a line and their total, as
// the absence window shows them (two decimals, the total from the unrounded sum).
class tst_AbsenceDeduction : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void deduction_data();
    void deduction();
    void leadingCount_data();
    void leadingCount();
};

// Columns give the month's calendar days, days with and without pay, extra hours and minutes
// without pay, and a longevity amount, followed by the three expected formatted results.
void tst_AbsenceDeduction::deduction_data()
{
    QTest::addColumn<double>("monthDays");
    QTest::addColumn<double>("withPayDays");
    QTest::addColumn<double>("woDays");
    QTest::addColumn<double>("woHours");
    QTest::addColumn<double>("woMinutes");
    QTest::addColumn<double>("longevity");
    QTest::addColumn<QString>("basic");
    QTest::addColumn<QString>("allowance");
    QTest::addColumn<QString>("total");

    // Monthly rate 30,000, subsistence 1,500, PERA 2,000, additional compensation 0,
    // laundry 150, hazard pay 500.
    QTest::newRow("2 days without pay of 30") << 30.0 << 0.0 << 2.0 << 0.0 << 0.0 << 0.0 << "2,000.00"
                                              << "233.33"
                                              << "2,233.33";
    QTest::newRow("whole month: 10 with and 20 without pay") << 30.0 << 10.0 << 20.0 << 0.0 << 0.0 << 0.0 << "20,500.00"
                                                             << "2,983.33"
                                                             << "23,483.33";
    // In the plain rows, the basic part matches the monthly rate times days without pay over the
    // month's days, for example 30,000 × 26 / 31 = 25,161.29.
    QTest::newRow("26 days of 31") << 31.0 << 0.0 << 26.0 << 0.0 << 0.0 << 0.0 << "25,161.29"
                                   << "2,927.42"
                                   << "28,088.71";
    QTest::newRow("exactly 25 days of 30") << 30.0 << 25.0 << 0.0 << 0.0 << 0.0 << 0.0 << "0.00"
                                           << "1,250.00"
                                           << "1,250.00";
    QTest::newRow("1 day 4 hours 30 minutes") << 30.0 << 0.0 << 1.0 << 4.0 << 30.0 << 0.0 << "1,562.50"
                                              << "116.67"
                                              << "1,679.17";
    // With no days without pay, four hours and thirty minutes alone deduce nothing from either
    // part.
    QTest::newRow("hours and minutes alone") << 30.0 << 0.0 << 0.0 << 4.0 << 30.0 << 0.0 << "0.00"
                                             << "0.00"
                                             << "0.00";
    // More days without pay than the month has still scale the amounts rather than capping them at
    // the month.
    QTest::newRow("31 days in a 30-day month") << 30.0 << 0.0 << 31.0 << 0.0 << 0.0 << 0.0 << "31,000.00"
                                               << "3,616.67"
                                               << "34,616.67";
    // With a zero-day month, every amount must come out 0.00 instead of a division result.
    QTest::newRow("no calendar days") << 0.0 << 0.0 << 2.0 << 0.0 << 0.0 << 0.0 << "0.00"
                                      << "0.00"
                                      << "0.00";
    QTest::newRow("leap February, 2 days") << 29.0 << 0.0 << 2.0 << 0.0 << 0.0 << 0.0 << "2,068.97"
                                           << "237.93"
                                           << "2,306.90";
    QTest::newRow("February, 2 days") << 28.0 << 0.0 << 2.0 << 0.0 << 0.0 << 0.0 << "2,142.86"
                                      << "242.86"
                                      << "2,385.71";
    // Adding 600 of longevity moves one day's basic part from 1,000.00 to (30,000 + 600) / 30 =
    // 1,020.00, while the allowance part is unchanged.
    QTest::newRow("longevity in the daily rate") << 30.0 << 0.0 << 1.0 << 0.0 << 0.0 << 600.0 << "1,020.00"
                                                 << "116.67"
                                                 << "1,136.67";
}

void tst_AbsenceDeduction::deduction()
{
    QFETCH(double, monthDays);
    QFETCH(double, withPayDays);
    QFETCH(double, woDays);
    QFETCH(double, woHours);
    QFETCH(double, woMinutes);
    QFETCH(double, longevity);
    // The total days passed on include both the days with pay and the days without pay.
    const double totalDays = withPayDays + woDays;
    // The monthly rate 30,000 and the hazard pay 500 are the same for every row.
    const double basic = ComputeBasicAmount(monthDays, woDays, woHours, woMinutes, totalDays, 30000, longevity, 500);
    const double allowance = ComputeAllowanceAmount(monthDays, woDays, totalDays, 1500, 2000, 0, 150);
    QTEST(Core::formatAmountGrouped(basic), "basic");
    QTEST(Core::formatAmountGrouped(allowance), "allowance");
    // The total is formatted from the raw sum, so row one is 2,000 + 233.333… = 2,233.33, not a
    // sum of the two rounded strings.
    QTEST(Core::formatAmountGrouped(basic + allowance), "total");
}

// These rows expect grouping commas and a minus sign to be read, parsing to stop at the first
// non-numeric text, and 0 when no number leads.
void tst_AbsenceDeduction::leadingCount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("count");
    QTest::newRow("grouped") << "1,200.00" << 1200.0;
    QTest::newRow("fraction") << "1.5" << 1.5;
    QTest::newRow("negative") << "-2" << -2.0;
    QTest::newRow("trailing text") << "12 days" << 12.0;
    QTest::newRow("no number") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
}

void tst_AbsenceDeduction::leadingCount()
{
    QFETCH(QString, text);
    QTEST(LeadingCount(text), "count");
}

// The test runs without a GUI application object.
QTEST_GUILESS_MAIN(tst_AbsenceDeduction)
#include "tst_AbsenceDeduction.moc"
