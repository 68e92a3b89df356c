/*
 * Checks Core::Currency against data tables. parse turns text into an optional amount held as
 * whole units of one ten-thousandth. fromDouble converts a double, fromUnits wraps raw units, and
 * toString and toFixed print amounts back. Each test slot reads its row from the matching _data
 * slot through QFETCH, so the column names and types added there must match the QFETCH lines. The
 * text slot also feeds toString's output back through parse, which ties the printer to the parser.
 */
#include "platform/core/Currency.h"

#include <QTest>

#include <cmath>
#include <limits>

using Core::Currency;

class tst_Currency : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parse_data();
    void parse();
    void fromDouble_data();
    void fromDouble();
    void text_data();
    void text();
    void toFixed_data();
    void toFixed();
};

namespace {
// The largest unit count, 922337203685477.5807 as an amount; the parse and fromDouble rows expect
// amounts to stop at plus or minus this value.
constexpr qint64 Largest = std::numeric_limits<qint64>::max();
}

void tst_Currency::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("units");

    // Units are the amount times 10000: 1234.5 gives 12345000.
    QTest::newRow("plain") << "1234.5" << true << qint64(12345000);
    QTest::newRow("negative") << "-0.25" << true << qint64(-2500);
    QTest::newRow("plus sign") << "+7" << true << qint64(70000);
    // Outer blanks are allowed and commas group the digits by three; the rejected rows below
    // require every group after the first to have exactly three digits and allow no comma after
    // the point.
    QTest::newRow("groups and blanks") << " 1,234.56 " << true << qint64(12345600);
    QTest::newRow("several groups") << "1,234,567.8901" << true << qint64(12345678901);
    QTest::newRow("exponent") << "1e3" << true << qint64(10000000);
    // 123.456789 is 1234567.89 units, which rounds up to 1234568.
    QTest::newRow("negative exponent") << "1.23456789E2" << true << qint64(1234568);
    QTest::newRow("exact four decimals") << "1234.5678" << true << qint64(12345678);
    QTest::newRow("leading point") << ".5" << true << qint64(5000);
    QTest::newRow("trailing point") << "5." << true << qint64(50000);
    // Negative zero comes back as plain 0 units.
    QTest::newRow("negative zero") << "-0" << true << qint64(0);
    // A fifth decimal rounds half away from zero, read from the text, not a double.
    QTest::newRow("half up") << "0.00005" << true << qint64(1);
    QTest::newRow("half down negative") << "-0.00005" << true << qint64(-1);
    QTest::newRow("below half") << "0.0000499999" << true << qint64(0);
    // 0.99995 rounds its fifth decimal up and carries through every nine to 10000 units, that is
    // 1.0000.
    QTest::newRow("carry into integer") << "0.99995" << true << qint64(10000);
    QTest::newRow("tiny exponent") << "1e-400" << true << qint64(0);
    QTest::newRow("largest") << "922337203685477.5807" << true << Largest;
    QTest::newRow("smallest") << "-922337203685477.5807" << true << -Largest;

    // One unit past the largest is rejected rather than wrapped or clamped, and so is an amount
    // that only passes the largest after rounding.
    QTest::newRow("overflow") << "922337203685477.5808" << false << qint64(0);
    QTest::newRow("overflow by rounding") << "922337203685477.58075" << false << qint64(0);
    QTest::newRow("huge exponent") << "1e400" << false << qint64(0);
    QTest::newRow("short group") << "12,34" << false << qint64(0);
    QTest::newRow("long group") << "1,2345" << false << qint64(0);
    QTest::newRow("long leading group") << "1234,567" << false << qint64(0);
    QTest::newRow("leading comma") << ",123" << false << qint64(0);
    QTest::newRow("double comma") << "1,,234" << false << qint64(0);
    QTest::newRow("comma in fraction") << "1.234,5" << false << qint64(0);
    QTest::newRow("empty") << "" << false << qint64(0);
    QTest::newRow("blank") << "  " << false << qint64(0);
    QTest::newRow("word") << "abc" << false << qint64(0);
    QTest::newRow("two points") << "1.2.3" << false << qint64(0);
    QTest::newRow("sign only") << "-" << false << qint64(0);
    QTest::newRow("point only") << "." << false << qint64(0);
    QTest::newRow("bare exponent") << "1e+" << false << qint64(0);
    QTest::newRow("currency symbol") << "$5" << false << qint64(0);
    QTest::newRow("blank date") << "--/--/----" << false << qint64(0);
}

void tst_Currency::parse()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(qint64, units);

    const auto value = Currency::parse(text);
    QCOMPARE(value.has_value(), valid);
    // Units are compared only for valid rows; the 0 in the invalid rows is never read.
    if (valid)
        QCOMPARE(value->units(), units);
}

void tst_Currency::fromDouble_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("units");

    QTest::newRow("tenth") << 0.1 << qint64(1000);
    // 0.1 + 0.2 is a double slightly above 0.3 and must still land on 3000 units.
    QTest::newRow("sum of tenths") << 0.1 + 0.2 << qint64(3000);
    QTest::newRow("negative") << -2.5 << qint64(-25000);
    // 1.00005 is stored just below the half; 15 digits bring it back.
    QTest::newRow("binary half") << 1.00005 << qint64(10001);
    QTest::newRow("half negative") << -0.00005 << qint64(-1);
    QTest::newRow("below half") << 0.00004999 << qint64(0);
    // Amounts out of range are clamped to the largest magnitude with their sign, and NaN gives
    // zero.
    QTest::newRow("too large") << 1e300 << Largest;
    QTest::newRow("too small") << -1e300 << -Largest;
    QTest::newRow("nan") << std::nan("") << qint64(0);
}

void tst_Currency::fromDouble()
{
    QFETCH(double, value);
    QFETCH(qint64, units);

    QCOMPARE(Currency::fromDouble(value).units(), units);
}

void tst_Currency::text_data()
{
    QTest::addColumn<qint64>("units");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("fixed2");

    QTest::newRow("zero") << qint64(0) << "0"
                          << "0.00";
    QTest::newRow("whole") << qint64(50000) << "5"
                           << "5.00";
    QTest::newRow("trailing zeros trimmed") << qint64(12345000) << "1234.5"
                                            << "1234.50";
    QTest::newRow("negative") << qint64(-2500) << "-0.25"
                              << "-0.25";
    QTest::newRow("four decimals") << qint64(12345) << "1.2345"
                                   << "1.23";
    QTest::newRow("half up") << qint64(12350) << "1.235"
                             << "1.24";
    QTest::newRow("half away negative") << qint64(-12350) << "-1.235"
                                        << "-1.24";
    // -49 units is -0.0049; rounded to two decimals it is zero and prints without a minus sign.
    QTest::newRow("small negative to zero") << qint64(-49) << "-0.0049"
                                            << "0.00";
    QTest::newRow("leading fraction zeros") << qint64(5) << "0.0005"
                                            << "0.00";
    // The smallest qint64 prints one unit beyond -Largest, which is the lowest amount the parse
    // rows accept.
    QTest::newRow("extreme") << std::numeric_limits<qint64>::min() << "-922337203685477.5808"
                             << "-922337203685477.58";
}

void tst_Currency::text()
{
    QFETCH(qint64, units);
    QFETCH(QString, plain);
    QFETCH(QString, fixed2);

    const auto value = Currency::fromUnits(units);
    QCOMPARE(value.toString(), plain);
    QCOMPARE(value.toFixed(2), fixed2);
    // The plain text reads back to the same amount.
    if (units != std::numeric_limits<qint64>::min()) {
        const auto reread = Currency::parse(plain);
        QVERIFY(reread);
        QCOMPARE(reread->units(), units);
    }
}

void tst_Currency::toFixed_data()
{
    QTest::addColumn<qint64>("units");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no decimals") << qint64(12345678) << 0 << "1235";
    QTest::newRow("half to one") << qint64(5000) << 0 << "1";
    QTest::newRow("negative half") << qint64(-5000) << 0 << "-1";
    QTest::newRow("three") << qint64(12345678) << 3 << "1234.568";
    QTest::newRow("four") << qint64(12345678) << 4 << "1234.5678";
    QTest::newRow("padded") << qint64(10000) << 4 << "1.0000";
    // 99995 units is 9.9995; at three decimals the half rounds away from zero and carries into the
    // integer part, giving 10.000.
    QTest::newRow("carry") << qint64(99995) << 3 << "10.000";
    // 12345678900000 units is 1234567890; toFixed writes no grouping commas, although parse
    // accepts them.
    QTest::newRow("no grouping") << qint64(12345678900000) << 2 << "1234567890.00";
}

void tst_Currency::toFixed()
{
    QFETCH(qint64, units);
    QFETCH(int, decimals);
    QFETCH(QString, expected);

    QCOMPARE(Currency::fromUnits(units).toFixed(decimals), expected);
}

// No QApplication is created, because none of these tests needs one.
QTEST_APPLESS_MAIN(tst_Currency)
#include "tst_Currency.moc"
