/*
 * Turns user and stored text into numbers and dates, and turns numbers and dates back into text.
 * Number parsing and rounding go through DecimalText, so rounding and fixed formatting work on
 * decimal digits rather than binary fractions; numberToText tries a plain to_chars path first.
 * Dates are tried against fixed patterns in order: month-first and year-first numeric forms, an
 * ISO date-time, then English month names. storedDate then adds looser stored forms. Each parser
 * returns nullopt instead of throwing, and an impossible day such as 02/30/2024 also gives
 * nullopt.
 */
#include "Convert.h"

#include "DecimalText.h"

#include <QRegularExpression>
#include <QTime>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace Core {

namespace {

// This is the upper bound that roundTo and formatFixed clamp their decimals argument to.
constexpr int MaxDecimals = 10;

// Four-digit years below this are typing slips, not dates.
constexpr int FirstFourDigitYear = 100;
// Two-digit years up to this one belong to the 2000s, the rest to the 1900s.
constexpr int LastTwoDigitYearIn2000s = 29;

// QDate rejects impossible days, so February 30 or month 13 yields nullopt rather than an invalid
// date.
std::optional<QDate> makeDate(int year, int month, int day)
{
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

// A two-digit year is widened here: "29" gives 2029 and "30" gives 1930. A longer year below 100,
// such as "0099", is refused.
std::optional<QDate> makeDate(QStringView year, int month, int day)
{
    int y = year.toInt();
    if (year.size() == 2)
        y += y <= LastTwoDigitYearIn2000s ? 2000 : 1900;
    else if (y < FirstFourDigitYear)
        return std::nullopt;
    return makeDate(y, month, day);
}

// 1..12 for an English month name or its three-letter abbreviation, any case; 0 otherwise.
int monthFromName(QStringView name)
{
    // An abbreviation is only the first three letters, so "Sep" matches but "Sept" does not.
    static constexpr std::array<QStringView, 12> names = {u"January", u"February", u"March", u"April", u"May", u"June",
        u"July", u"August", u"September", u"October", u"November", u"December"};
    for (int i = 0; i < int(names.size()); ++i) {
        if (name.compare(names[i], Qt::CaseInsensitive) == 0
            || name.compare(names[i].first(3), Qt::CaseInsensitive) == 0)
            return i + 1;
    }
    return 0;
}

std::optional<QDate> dateFromNumbers(QStringView text)
{
    // M/d/yy, M/d/yyyy, M-d-yyyy
    static const QRegularExpression monthFirst(
        QStringLiteral(R"(^([0-9]{1,2})([/-])([0-9]{1,2})\2([0-9]{4}|[0-9]{2})$)"));
    // yyyy-MM-dd, yyyy/MM/dd
    static const QRegularExpression yearFirst(QStringLiteral(R"(^([0-9]{4})([/-])([0-9]{2})\2([0-9]{2})$)"));
    // yyyy-MM-ddThh:mm:ss, yyyy-MM-dd hh:mm:ss.zzz
    static const QRegularExpression isoDateTime(
        QStringLiteral(R"(^([0-9]{4})-([0-9]{2})-([0-9]{2})[T ]([0-9]{2}):([0-9]{2}):([0-9]{2})(\.[0-9]{1,3})?$)"));

    if (const auto m = monthFirst.match(text); m.hasMatch()) {
        // The backreference makes both separators alike. Dashes are accepted only with a
        // four-digit year, so "3-5-24" gives nullopt while "3/5/24" gives March 5, 2024.
        if (m.capturedView(2) == u"-" && m.capturedLength(4) == 2)
            return std::nullopt;
        return makeDate(m.capturedView(4), m.capturedView(1).toInt(), m.capturedView(3).toInt());
    }
    if (const auto m = yearFirst.match(text); m.hasMatch())
        return makeDate(m.capturedView(1), m.capturedView(3).toInt(), m.capturedView(4).toInt());
    if (const auto m = isoDateTime.match(text); m.hasMatch()) {
        // The time is only checked: "2024-03-05T25:00:00" is refused, while a valid time is
        // dropped and the date alone is returned.
        const QTime time(m.capturedView(4).toInt(), m.capturedView(5).toInt(), m.capturedView(6).toInt());
        if (!time.isValid())
            return std::nullopt;
        return makeDate(m.capturedView(1), m.capturedView(2).toInt(), m.capturedView(3).toInt());
    }
    return std::nullopt;
}

std::optional<QDate> dateWithMonthName(QStringView text)
{
    // "MMM d, yyyy", "MMMM d, yyyy"
    static const QRegularExpression nameFirst(QStringLiteral(R"(^([A-Za-z]+) ([0-9]{1,2}), ([0-9]{4})$)"));
    // "d-MMM-yyyy", "d MMMM yyyy"
    static const QRegularExpression dayFirst(QStringLiteral(R"(^([0-9]{1,2})([ -])([A-Za-z]+)\2([0-9]{4})$)"));

    if (const auto m = nameFirst.match(text); m.hasMatch()) {
        const int month = monthFromName(m.capturedView(1));
        if (month == 0)
            return std::nullopt;
        return makeDate(m.capturedView(3), month, m.capturedView(2).toInt());
    }
    // Both separators must match, so "5-Jan-2024" and "5 January 2024" parse but "5-Jan 2024" does
    // not.
    if (const auto m = dayFirst.match(text); m.hasMatch()) {
        const int month = monthFromName(m.capturedView(3));
        if (month == 0)
            return std::nullopt;
        return makeDate(m.capturedView(4), month, m.capturedView(1).toInt());
    }
    return std::nullopt;
}

} // namespace

bool isNumeric(QStringView text)
{
    return toNumber(text).has_value();
}

std::optional<double> toNumber(QStringView text)
{
    const auto decimal = DecimalText::parse(text);
    if (!decimal)
        return std::nullopt;
    return decimal->toDouble();
}

std::optional<QDate> toDate(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    if (auto date = dateFromNumbers(trimmed))
        return date;
    return dateWithMonthName(trimmed);
}

bool isDate(QStringView text)
{
    return toDate(text).has_value();
}

// This accepts everything toDate does, then looser forms: "2024-3-5", "20240305", and an ISO date
// followed by any time text, which is not checked here.
std::optional<QDate> storedDate(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (auto date = toDate(trimmed))
        return date;
    // yyyy-M-d, yyyy/M/d
    static const QRegularExpression shortParts(QStringLiteral(R"(^([0-9]{4})([/-])([0-9]{1,2})\2([0-9]{1,2})$)"));
    // yyyyMMdd
    static const QRegularExpression compact(QStringLiteral(R"(^([0-9]{4})([0-9]{2})([0-9]{2})$)"));
    // yyyy-MM-dd, then 'T' or a blank and whatever time follows
    static const QRegularExpression isoThenTime(QStringLiteral(R"(^([0-9]{4})-([0-9]{2})-([0-9]{2})[T ])"));
    if (const auto m = shortParts.match(trimmed); m.hasMatch())
        return makeDate(m.capturedView(1), m.capturedView(3).toInt(), m.capturedView(4).toInt());
    if (const auto m = compact.match(trimmed); m.hasMatch())
        return makeDate(m.capturedView(1), m.capturedView(2).toInt(), m.capturedView(3).toInt());
    if (const auto m = isoThenTime.match(trimmed); m.hasMatch())
        return makeDate(m.capturedView(1), m.capturedView(2).toInt(), m.capturedView(3).toInt());
    return std::nullopt;
}

// Infinities and NaN pass through unchanged. If the rounded decimal cannot convert back to a
// double, the original value is returned.
double roundTo(double value, int decimals, Rounding mode)
{
    if (!std::isfinite(value))
        return value;
    decimals = std::clamp(decimals, 0, MaxDecimals);
    return DecimalText::fromDouble(value).rounded(decimals, mode).toDouble().value_or(value);
}

QString formatFixed(double value, int decimals, bool grouping)
{
    if (!std::isfinite(value))
        return QString::number(value);
    decimals = std::clamp(decimals, 0, MaxDecimals);
    return DecimalText::fromDouble(value)
        .rounded(decimals, Rounding::HalfAwayFromZero)
        .toFixedString(decimals, grouping);
}

// Text that does not parse as a number becomes 0 before formatting, so "abc" yields 0.00 with two
// decimals.
QString amountFromText(QStringView text, bool grouping)
{
    return formatFixed(toNumber(text).value_or(0.0), 2, grouping);
}

// Dates are always written month first with zero padding, for example 03/05/2024.
QString formatDate(const QDate &date)
{
    return date.isValid() ? date.toString(u"MM/dd/yyyy") : QString();
}

QString numberToText(double value)
{
    if (!std::isfinite(value))
        return QString::number(value);
    // Zero, including negative zero, prints as "0" here.
    if (value == 0)
        return QStringLiteral("0");
    // The shortest text that reads back as the value, when it has at most 15 significant
    // digits, is the value rounded to 15 digits: a double is closer to it than to any other
    // 15-digit decimal. Most amounts take this way, without the decimal arithmetic.
    if (std::fabs(value) < 1e15 && std::fabs(value) >= 1e-5) {
        char buffer[48];
        // Without a precision, to_chars writes the shortest fixed text that reads back as exactly
        // this double.
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
        if (result.ec == std::errc()) {
            const char *first = buffer;
            while (first < result.ptr && (*first < '1' || *first > '9'))
                ++first; // sign, zeros and point before the first significant digit
            const char *last = result.ptr;
            while (last > first && (last[-1] < '1' || last[-1] > '9'))
                --last; // zeros and point after the last one
            // This counts the digits from the first nonzero digit to the last, with inner zeros
            // included: 1200.05 gives "1200.05", which has six digits.
            int digits = 0;
            for (const char *at = first; at < last; ++at)
                digits += *at != '.';
            // 0.1 + 0.2 writes as 0.30000000000000004, which has seventeen digits, so it falls
            // through to the decimal path below.
            if (digits <= 15)
                return QString::fromLatin1(buffer, result.ptr - buffer);
        }
    }
    // Values that are very large or very small, or that need more than 15 digits, get
    // DecimalText's plain rendering.
    return DecimalText::fromDouble(value).toPlainString();
}

} // namespace Core
