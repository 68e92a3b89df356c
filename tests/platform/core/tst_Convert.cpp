/*
 * Data-driven Qt Test cases for the Core conversion helpers: parsing text into numbers and dates,
 * decimal rounding, fixed-point and amount formatting, shortest number text, and the Clock
 * override. QtTest runs each private slot as a test. A slot with a matching _data slot runs once
 * per row that _data adds, and QFETCH pulls that row's columns by name. The only state shared
 * across calls is Clock's fixed moment, which clock() sets and then resets itself.
 */
#include "platform/core/Clock.h"
#include "platform/core/Convert.h"
#include "platform/core/DecimalText.h"

#include <QTest>

#include <cmath>

using Core::Rounding;

// Q_OBJECT is declared in a .cpp file, so the moc output must be included at the end; without it
// the slots never get registered and link errors follow.
class tst_Convert : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void toNumber_data();
    void toNumber();
    void toDate_data();
    void toDate();
    void storedDate_data();
    void storedDate();
    void roundTo_data();
    void roundTo();
    void formatFixed_data();
    void formatFixed();
    void amountFromText_data();
    void amountFromText();
    void formatDate();
    void numberToText_data();
    void numberToText();
    void numberToTextAsDecimalRounding();
    void clock();
};

void tst_Convert::toNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("value");

    // Rows split at the valid column: toNumber must give these exact doubles, and every row after
    // the blank line must be rejected with no value.
    QTest::newRow("integer") << "42" << true << 42.0;
    QTest::newRow("blanks and sign") << "  -1.5  " << true << -1.5;
    QTest::newRow("plus") << "+0.25" << true << 0.25;
    QTest::newRow("grouped") << "1,234,567.5" << true << 1234567.5;
    QTest::newRow("exponent") << "1e3" << true << 1000.0;
    QTest::newRow("signed exponent") << "-1.5E-2" << true << -0.015;
    QTest::newRow("leading point") << ".5" << true << 0.5;
    QTest::newRow("trailing point") << "3." << true << 3.0;
    // More digits than a double holds still parse, and they round to the nearest double, which
    // here equals the literal 0.1.
    QTest::newRow("many digits") << "0.1000000000000000055511151231257827" << true << 0.1;
    // Underflow is accepted as zero, while overflow further down is rejected, so the two ends of
    // the range are treated differently.
    QTest::newRow("underflow") << "1e-400" << true << 0.0;

    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blank") << " " << false << 0.0;
    QTest::newRow("word") << "abc" << false << 0.0;
    QTest::newRow("two points") << "1.2.3" << false << 0.0;
    // The mask an empty date field shows is not a number, though it contains only separators and
    // dashes.
    QTest::newRow("blank date") << "--/--/----" << false << 0.0;
    // A comma must be followed by exactly three digits, so "12,34" and "1," fail and "1,5" is
    // never read as a decimal comma.
    QTest::newRow("short group") << "12,34" << false << 0.0;
    QTest::newRow("trailing comma") << "1," << false << 0.0;
    QTest::newRow("inner blank") << "1 000" << false << 0.0;
    QTest::newRow("bare exponent") << "e5" << false << 0.0;
    QTest::newRow("open exponent") << "5e" << false << 0.0;
    QTest::newRow("hex") << "0x10" << false << 0.0;
    QTest::newRow("infinity") << "inf" << false << 0.0;
    QTest::newRow("nan") << "nan" << false << 0.0;
    QTest::newRow("overflow") << "1e400" << false << 0.0;
    QTest::newRow("arabic digits") << QString::fromUtf8("\u0661\u0662") << false << 0.0;
    QTest::newRow("decimal comma") << "1,5" << false << 0.0;
}

void tst_Convert::toNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(double, value);

    // isNumeric and toNumber must agree with each other on every row, not just with the expected
    // value.
    QCOMPARE(Core::isNumeric(text), valid);
    const auto number = Core::toNumber(text);
    QCOMPARE(number.has_value(), valid);
    // The value is compared only for valid rows, because an empty optional holds nothing to
    // dereference.
    if (valid)
        QCOMPARE(*number, value);
}

void tst_Convert::toDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("expected"); // invalid: not a date

    const QDate jan5(2008, 1, 5);
    QTest::newRow("MM/dd/yyyy") << "01/05/2008" << jan5;
    QTest::newRow("M/d/yyyy") << "1/5/2008" << jan5;
    QTest::newRow("blanks around") << "  1/5/2008 " << jan5;
    QTest::newRow("M/d/yy") << "1/5/08" << jan5;
    // These four rows fix the two-digit-year pivot: 00 through 29 map into the 2000s and 30
    // through 99 into the 1900s.
    QTest::newRow("yy 00") << "1/1/00" << QDate(2000, 1, 1);
    QTest::newRow("yy 29") << "12/31/29" << QDate(2029, 12, 31);
    QTest::newRow("yy 30") << "1/1/30" << QDate(1930, 1, 1);
    QTest::newRow("yy 99") << "12/31/99" << QDate(1999, 12, 31);
    QTest::newRow("MM-dd-yyyy") << "01-05-2008" << jan5;
    QTest::newRow("M-d-yyyy") << "1-5-2008" << jan5;
    QTest::newRow("yyyy-MM-dd") << "2008-01-05" << jan5;
    QTest::newRow("yyyy/MM/dd") << "2008/01/05" << jan5;
    QTest::newRow("MMM d, yyyy") << "Jan 5, 2008" << jan5;
    QTest::newRow("MMMM d, yyyy") << "January 5, 2008" << jan5;
    QTest::newRow("d-MMM-yyyy") << "5-Jan-2008" << jan5;
    QTest::newRow("d MMMM yyyy") << "5 January 2008" << jan5;
    QTest::newRow("month name case") << "05-JAN-2008" << jan5;
    // A time part is accepted and dropped, but it must still be a real time, as the "bad time" row
    // below requires.
    QTest::newRow("iso T") << "2008-01-05T13:45:00" << jan5;
    QTest::newRow("iso blank millis") << "2008-01-05 23:59:59.123" << jan5;
    QTest::newRow("leap day") << "02/29/2008" << QDate(2008, 2, 29);
    // Year 100 is the lowest year accepted; four-digit years below it are rejected in both slash
    // and ISO forms.
    QTest::newRow("year 100") << "1/1/0100" << QDate(100, 1, 1);

    QTest::newRow("empty") << "" << QDate();
    QTest::newRow("blank date") << "--/--/----" << QDate();
    QTest::newRow("partial mask") << "12/--/2008" << QDate();
    QTest::newRow("impossible day") << "02/30/2009" << QDate();
    QTest::newRow("not a leap year") << "02/29/2009" << QDate();
    QTest::newRow("month 13") << "13/01/2008" << QDate();
    QTest::newRow("day 0") << "01/00/2008" << QDate();
    QTest::newRow("year below 100") << "01/05/0099" << QDate();
    QTest::newRow("iso year below 100") << "0099-01-05" << QDate();
    QTest::newRow("three-digit year") << "1/5/208" << QDate();
    // Two-digit years are accepted only with slashes; the same date with dashes is not a date.
    QTest::newRow("dashes two-digit year") << "1-5-08" << QDate();
    QTest::newRow("mixed separators") << "1/5-2008" << QDate();
    QTest::newRow("bad time") << "2008-01-05T25:00:00" << QDate();
    QTest::newRow("unknown month") << "Jam 5, 2008" << QDate();
    QTest::newRow("invalid named day") << "Feb 30, 2008" << QDate();
    // Eight bare digits are rejected here, though storedDate accepts this compact form.
    QTest::newRow("number") << "20080105" << QDate();
    QTest::newRow("trailing text") << "1/5/2008x" << QDate();
}

void tst_Convert::toDate()
{
    QFETCH(QString, text);
    QFETCH(QDate, expected);

    const auto date = Core::toDate(text);
    // toDate and isDate must agree on validity for every row.
    QCOMPARE(date.has_value(), expected.isValid());
    QCOMPARE(Core::isDate(text), expected.isValid());
    if (date)
        QCOMPARE(*date, expected);
}

// storedDate reads more than toDate does, such as compact yyyyMMdd, one-digit ISO parts and a time
// zone suffix, yet still rejects impossible dates and seven-digit runs.
void tst_Convert::storedDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("expected"); // invalid: not a date
    const QDate day(2027, 1, 15);
    QTest::newRow("ISO") << "2027-01-15" << day;
    QTest::newRow("month first") << "01/15/2027" << day;
    QTest::newRow("short month first") << "1/15/2027" << day;
    QTest::newRow("one-digit month and day") << "2027-1-5" << QDate(2027, 1, 5);
    QTest::newRow("one-digit, slashes") << "2027/1/5" << QDate(2027, 1, 5);
    QTest::newRow("compact") << "20270115" << day;
    QTest::newRow("ISO date-time") << "2027-01-15T08:30:00" << day;
    QTest::newRow("ISO date-time with zone") << "2027-01-15T08:30:00.123456Z" << day;
    QTest::newRow("blanks around") << " 20270115 " << day;
    QTest::newRow("impossible compact") << "20271315" << QDate();
    QTest::newRow("impossible one-digit") << "2027-2-30" << QDate();
    QTest::newRow("words") << "N/A" << QDate();
    QTest::newRow("seven digits") << "2027115" << QDate();
    QTest::newRow("empty") << "" << QDate();
}

// What a stored column may hold: every form toDate() reads and the forms other software
// writes; nothing else.
void tst_Convert::storedDate()
{
    QFETCH(QString, text);
    QFETCH(QDate, expected);
    const auto date = Core::storedDate(text);
    QCOMPARE(date.has_value(), expected.isValid());
    if (date)
        QCOMPARE(*date, expected);
}

void tst_Convert::roundTo_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("halfEven");
    QTest::addColumn<double>("expected");

    // Decimal halves that are stored just below the half in binary.
    QTest::newRow("1.005") << 1.005 << 2 << false << 1.01;
    // Rows with a negative value show that ties round away from zero symmetrically.
    QTest::newRow("2.675") << 2.675 << 2 << false << 2.68;
    QTest::newRow("-2.675") << -2.675 << 2 << false << -2.68;
    // A value truly below the half still rounds down, so the handling of binary halves does not
    // push every near-half upward.
    QTest::newRow("1.0049999") << 1.0049999 << 2 << false << 1.0;
    QTest::newRow("2.5 away") << 2.5 << 0 << false << 3.0;
    QTest::newRow("-2.5 away") << -2.5 << 0 << false << -3.0;
    // The carry runs through both decimals and the units digit: 9.995 becomes 10.00.
    QTest::newRow("carry") << 9.995 << 2 << false << 10.0;
    QTest::newRow("already short") << 1.5 << 4 << false << 1.5;
    QTest::newRow("ten decimals") << 0.12345678905 << 10 << false << 0.1234567891;
    QTest::newRow("large") << 123456789.125 << 2 << false << 123456789.13;
    // 0.0004 to three decimals is 0.000, giving a plain zero.
    QTest::newRow("tiny to zero") << 0.0004 << 3 << false << 0.0;

    // Under half-even, only exact ties go to the even last digit: 2.5 gives 2, 3.5 gives 4, 0.125
    // gives 0.12 and 0.135 gives 0.14.
    QTest::newRow("2.5 even") << 2.5 << 0 << true << 2.0;
    QTest::newRow("3.5 even") << 3.5 << 0 << true << 4.0;
    QTest::newRow("-2.5 even") << -2.5 << 0 << true << -2.0;
    QTest::newRow("0.5 even") << 0.5 << 0 << true << 0.0;
    QTest::newRow("0.125 even") << 0.125 << 2 << true << 0.12;
    QTest::newRow("0.135 even") << 0.135 << 2 << true << 0.14;
    // Just above the tie, the value rounds up even under half-even.
    QTest::newRow("above half even") << 2.5000001 << 0 << true << 3.0;
    // 1.005 counts as an exact decimal tie here too, and the kept digit 0 is already even, so the
    // result is 1.00.
    QTest::newRow("1.005 even") << 1.005 << 2 << true << 1.0;
}

void tst_Convert::roundTo()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(bool, halfEven);
    QFETCH(double, expected);

    // The halfEven column selects one of the two Rounding modes; no other mode is exercised.
    const auto mode = halfEven ? Rounding::HalfEven : Rounding::HalfAwayFromZero;
    QCOMPARE(Core::roundTo(value, decimals, mode), expected);
}

void tst_Convert::formatFixed_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("grouping");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << 0.0 << 2 << false << "0.00";
    QTest::newRow("pads") << 1234.5 << 2 << false << "1234.50";
    QTest::newRow("grouped") << 1234.5 << 2 << true << "1,234.50";
    QTest::newRow("grouped negative") << -1234.5 << 2 << true << "-1,234.50";
    QTest::newRow("grouped millions") << 1234567.891 << 2 << true << "1,234,567.89";
    // Rounding comes before grouping: 999.999 becomes 1000.00 and so gains a comma despite the
    // row's name.
    QTest::newRow("no group under 1000") << 999.999 << 2 << true << "1,000.00";
    QTest::newRow("three digits") << 123.0 << 2 << true << "123.00";
    QTest::newRow("binary half") << 1.005 << 2 << false << "1.01";
    // A negative value that rounds to zero, and negative zero itself, both print without a minus
    // sign.
    QTest::newRow("negative to zero") << -0.001 << 2 << false << "0.00";
    QTest::newRow("negative zero") << -0.0 << 2 << true << "0.00";
    QTest::newRow("small") << 0.05 << 1 << false << "0.1";
    QTest::newRow("no decimals") << 2.5 << 0 << false << "3";
    QTest::newRow("large") << 1e15 << 2 << true << "1,000,000,000,000,000.00";
    // 0.1 + 0.2 is slightly above 0.3 as a double, yet two decimals give "0.30".
    QTest::newRow("helpers default") << 0.1 + 0.2 << 2 << false << "0.30";
}

void tst_Convert::formatFixed()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(bool, grouping);
    QFETCH(QString, expected);

    QCOMPARE(Core::formatFixed(value, decimals, grouping), expected);
}

void tst_Convert::amountFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("grouped");

    // Any text that toNumber rejects, including overflow and bad grouping, becomes "0.00" in both
    // forms rather than an error.
    QTest::newRow("empty") << ""
                           << "0.00"
                           << "0.00";
    QTest::newRow("no number") << "abc"
                               << "0.00"
                               << "0.00";
    QTest::newRow("blank date") << "--/--/----"
                                << "0.00"
                                << "0.00";
    QTest::newRow("whole") << "1234"
                           << "1234.00"
                           << "1,234.00";
    QTest::newRow("grouped typed") << "1,234.5"
                                   << "1234.50"
                                   << "1,234.50";
    QTest::newRow("badly grouped") << "12,34"
                                   << "0.00"
                                   << "0.00";
    // The amount is rounded to two decimals half away from zero, so 2.345 gives 2.35.
    QTest::newRow("rounds half up") << "2.345"
                                    << "2.35"
                                    << "2.35";
    QTest::newRow("negative") << "-1234567.891"
                              << "-1234567.89"
                              << "-1,234,567.89";
    QTest::newRow("blanks around") << " 15 "
                                   << "15.00"
                                   << "15.00";
    QTest::newRow("beyond range") << "1e400"
                                  << "0.00"
                                  << "0.00";
}

void tst_Convert::amountFromText()
{
    QFETCH(QString, text);
    QFETCH(QString, plain);
    QFETCH(QString, grouped);

    // Each row is checked both without and with thousands grouping; the two results differ only by
    // commas.
    QCOMPARE(Core::amountFromText(text, false), plain);
    QCOMPARE(Core::amountFromText(text, true), grouped);
}

void tst_Convert::formatDate()
{
    // Dates are written as MM/dd/yyyy with zero padding.
    QCOMPARE(Core::formatDate(QDate(2008, 1, 5)), QStringLiteral("01/05/2008"));
    QCOMPARE(Core::formatDate(QDate(1999, 12, 31)), QStringLiteral("12/31/1999"));
    // Both a null date and an impossible date, such as February 30, give a null string rather than
    // text.
    QCOMPARE(Core::formatDate(QDate()), QString());
    QCOMPARE(Core::formatDate(QDate(2008, 2, 30)), QString());
    // What is written reads back.
    QCOMPARE(Core::toDate(Core::formatDate(QDate(2030, 7, 4))).value_or(QDate()), QDate(2030, 7, 4));
}

void tst_Convert::numberToText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    // numberToText writes plain decimal text, with no exponent and no trailing zeros, and negative
    // zero prints as "0".
    QTest::newRow("half") << 2.5 << "2.5";
    QTest::newRow("integer") << 100.0 << "100";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("negative") << -0.25 << "-0.25";
    QTest::newRow("binary noise") << 0.1 + 0.2 << "0.3";
    // At most 15 significant digits are kept, so 1/3 stops after fifteen threes and
    // 123456789.123456789 rounds to 123456789.123457.
    QTest::newRow("fifteen digits") << 1.0 / 3.0 << "0.333333333333333";
    QTest::newRow("large") << 1e20 << "100000000000000000000";
    QTest::newRow("large fraction digits") << 123456789.123456789 << "123456789.123457";
    // Small magnitudes are written out in full with leading zeros rather than in exponent form.
    QTest::newRow("small") << 1e-7 << "0.0000001";
    QTest::newRow("small negative") << -1.5e-10 << "-0.00000000015";
}

void tst_Convert::numberToText()
{
    QFETCH(double, value);
    QFETCH(QString, expected);

    QCOMPARE(Core::numberToText(value), expected);
}

void tst_Convert::numberToTextAsDecimalRounding()
{
    // Every way to the text gives what rounding the value to 15 digits gives.
    QList<double> values{0.1, 0.7, 1.005, 2.675, 1e-5, 9.99999999999999e-6, 1.00000000000001e-5, 999999999999999.0,
        1e15, 123456789012345.6, 0.000123456789012345, 4503599627370497.0, 1.0 / 3.0, 2.0 / 3.0};
    // A fixed seed makes the random values the same on every run, so any failure can be
    // reproduced.
    quint64 seed = 20240601;
    const auto next = [&seed] {
        // A 64-bit linear congruential step; unsigned arithmetic wraps modulo 2^64 by definition.
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        // Dropping the low 11 bits leaves 53 bits, which the division by 2^53 below maps into [0,
        // 1).
        return seed >> 11;
    };
    for (int i = 0; i < 20000; ++i) {
        // Amounts of a few decimals, and values of any digits at any scale in between.
        values << double(qint64(next() % 2000000000) - 1000000000) / 100.0;
        // next() % 22 minus 6 gives an exponent from -6 to 15, spreading the 53-bit fractions
        // across those scales.
        values << double(next()) / double(1ull << 53) * std::pow(10.0, int(next() % 22) - 6);
    }
    for (const double v : std::as_const(values)) {
        // Each value is also checked negated: 14 fixed plus 40,000 random values make 80,028
        // comparisons.
        for (const double value : {v, -v}) {
            const QString want = Core::DecimalText::fromDouble(value).toPlainString();
            QVERIFY2(Core::numberToText(value) == want,
                qPrintable(QString::number(value, 'g', 17) + QLatin1String(" -> ") + want));
        }
    }
}

void tst_Convert::clock()
{
    const QDateTime moment(QDate(2009, 3, 15), QTime(8, 30));
    // While a fixed moment is set, now() returns it exactly and today() returns its date.
    Core::Clock::setFixed(moment);
    QCOMPARE(Core::Clock::now(), moment);
    QCOMPARE(Core::Clock::today(), QDate(2009, 3, 15));

    Core::Clock::reset();
    // After reset, now() must fall between two reads of the system clock, which shows it follows
    // real time again.
    const QDateTime before = QDateTime::currentDateTime();
    const QDateTime now = Core::Clock::now();
    QVERIFY(now >= before);
    QVERIFY(now <= QDateTime::currentDateTime());
    // This relies on the real date differing from the fixed one, and it confirms that today() was
    // released too.
    QVERIFY(Core::Clock::today() != QDate(2009, 3, 15));
}

// The tests are run without creating an application object, since none of them needs an event loop
// or widgets.
QTEST_APPLESS_MAIN(tst_Convert)
#include "tst_Convert.moc"
