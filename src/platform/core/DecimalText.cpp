/*
 * Parses number text into an exact sign, digit string and power of ten, then rounds, scales to
 * integers, converts to double and prints without going through binary floating point. Every
 * producer ends in normalise(), so the digits never carry leading or trailing zeros and zero is
 * the empty digit string with exponent 0 and no sign. rounded(), scaled() and exactHalf detection
 * all rely on that form.
 */
#include "DecimalText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Core {

namespace {

// Exponents are saturated here while reading; anything this large is out of every range.
constexpr qint64 ExponentLimit = 1'000'000'000;

bool isAsciiDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

} // namespace

std::optional<DecimalText> DecimalText::parse(QStringView text)
{
    const QStringView s = text.trimmed();
    const qsizetype n = s.size();
    qsizetype i = 0;
    auto digitAt = [&](qsizetype k) { return k < n && isAsciiDigit(s[k]); };

    DecimalText d;
    if (i < n && (s[i] == u'+' || s[i] == u'-')) {
        d.m_negative = s[i] == u'-';
        ++i;
    }

    // Integer part; once a ',' appears every following group must be three digits.
    qint64 intDigits = 0;
    // groupLength counts digits since the last ',' (or since the start), so each group can be
    // checked as the ',' after it is met.
    qint64 groupLength = 0;
    bool grouped = false;
    while (i < n) {
        if (isAsciiDigit(s[i])) {
            d.m_digits += char(s[i].unicode());
            ++intDigits;
            ++groupLength;
        } else if (s[i] == u',') {
            // The first group may hold one to three digits and each later one exactly three:
            // "1,234" passes, ",123" and "1234,567" fail here.
            const bool wellFormed = grouped ? groupLength == 3 : (groupLength >= 1 && groupLength <= 3);
            if (!wellFormed)
                return std::nullopt;
            grouped = true;
            groupLength = 0;
        } else {
            break;
        }
        ++i;
    }
    // The last group must also be complete, so "12,34" fails.
    if (grouped && groupLength != 3)
        return std::nullopt;

    qint64 fractionDigits = 0;
    if (i < n && s[i] == u'.') {
        ++i;
        while (digitAt(i)) {
            d.m_digits += char(s[i].unicode());
            ++fractionDigits;
            ++i;
        }
    }
    // A text with a sign or a point but no digit, such as "-" or ".", is not a number; "5." and
    // ".5" are.
    if (intDigits + fractionDigits == 0)
        return std::nullopt;

    qint64 exponent = 0;
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (s[i] == u'+' || s[i] == u'-')) {
            negativeExponent = s[i] == u'-';
            ++i;
        }
        if (!digitAt(i))
            return std::nullopt;
        while (digitAt(i)) {
            // Digits past the limit are still consumed but no longer accumulated, so the exponent
            // stays below about 10^10 and cannot overflow qint64.
            if (exponent < ExponentLimit)
                exponent = exponent * 10 + (s[i].unicode() - u'0');
            ++i;
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i != n)
        return std::nullopt;

    // Fraction digits were appended to the same digit string, so each one lowers the exponent:
    // "1,234.50e1" gives digits 123450 and exponent -1, normalised to 12345 x 10^0.
    d.m_exponent = exponent - fractionDigits;
    d.normalise();
    return d;
}

DecimalText DecimalText::fromDouble(double value)
{
    char buffer[64];
    // Scientific form with 14 digits after the point gives 15 significant digits; a text that then
    // fails to parse yields zero.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    return parse(QString::fromLatin1(buffer, result.ptr - buffer)).value_or(DecimalText());
}

void DecimalText::normalise()
{
    const auto first = m_digits.find_first_not_of('0');
    // All-zero digits become the canonical zero, which also clears the sign, so "-0" reads as
    // plain zero.
    if (first == std::string::npos) {
        m_digits.clear();
        m_exponent = 0;
        m_negative = false;
        return;
    }
    m_digits.erase(0, first);
    const auto last = m_digits.find_last_not_of('0');
    // Each trailing zero removed raises the exponent by one: digits 00120 with exponent -3 become
    // 12 with exponent -2.
    m_exponent += qint64(m_digits.size() - 1 - last);
    m_digits.erase(last + 1);
}

DecimalText DecimalText::rounded(int decimals, Rounding mode) const
{
    // Digits to remove from the right so that the last kept one is at 10^-decimals.
    const qint64 drop = -qint64(decimals) - m_exponent;
    if (isZero() || drop <= 0)
        return *this;
    const qint64 length = qint64(m_digits.size());
    // Example 1.005 to two decimals: digits 1005, exponent -3, drop 1, keep "100", first dropped
    // '5'.
    if (drop > length)
        return DecimalText(); // below a tenth of the last kept place

    const qint64 keep = length - drop;
    std::string kept = m_digits.substr(0, size_t(keep));
    const char firstDropped = m_digits[size_t(keep)];
    // There are no trailing zeros, so anything after the first dropped digit is non-zero.
    const bool exactHalf = firstDropped == '5' && drop == 1;

    bool up = firstDropped >= '5';
    // Half-even decides only an exact half; with no digit kept (0.005 to two decimals) the empty
    // prefix counts as even, so the result is zero.
    if (mode == Rounding::HalfEven && exactHalf) {
        const bool lastKeptOdd = keep > 0 && (kept.back() - '0') % 2 == 1;
        up = lastKeptOdd;
    }
    // The carry turns trailing '9's into '0's; if every kept digit was '9' (or none was kept) a
    // leading '1' is added, so 0.999 to two decimals becomes 1.00.
    if (up) {
        qint64 k = keep - 1;
        while (k >= 0 && kept[size_t(k)] == '9')
            kept[size_t(k--)] = '0';
        if (k >= 0)
            ++kept[size_t(k)];
        else
            kept.insert(kept.begin(), '1');
    }

    DecimalText r;
    r.m_negative = m_negative;
    r.m_digits = std::move(kept);
    r.m_exponent = -qint64(decimals);
    // normalise() strips the zeros the carry may leave and clears the sign if the result is zero.
    r.normalise();
    return r;
}

std::optional<qint64> DecimalText::scaled(int decimals) const
{
    if (isZero())
        return 0;
    // zeros is the count of '0's to append; a negative count means a fraction would remain after
    // scaling, so there is no whole number to return.
    const qint64 zeros = m_exponent + decimals;
    if (zeros < 0 || qint64(m_digits.size()) + zeros > 19)
        return std::nullopt;
    quint64 magnitude = 0;
    for (char c : m_digits)
        magnitude = magnitude * 10 + quint64(c - '0');
    for (qint64 k = 0; k < zeros; ++k)
        magnitude *= 10;
    // 19 digits always fit in 64 unsigned bits; the signed range is the limit.
    if (magnitude > quint64(std::numeric_limits<qint64>::max()))
        return std::nullopt;
    return m_negative ? -qint64(magnitude) : qint64(magnitude);
}

std::optional<double> DecimalText::toDouble() const
{
    if (isZero())
        return 0.0;
    // The text has the form "12345e-2", which from_chars reads as a general floating-point number.
    const std::string text = m_digits + 'e' + std::to_string(m_exponent);
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // digits.size() + exponent is the position of the decimal point: above zero the value is
        // at least 1, so out of range means too large.
        if (qint64(m_digits.size()) + m_exponent > 0)
            return std::nullopt;
        value = 0; // too small to represent: reads as zero
    } else if (result.ec != std::errc() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return m_negative ? -value : value;
}

std::pair<std::string, std::string> DecimalText::split() const
{
    // Examples: 12 x 10^2 gives "1200" and ""; 12345 x 10^-2 gives "123" and "45"; 5 x 10^-3 gives
    // "" and "005".
    if (m_exponent >= 0)
        return {m_digits + std::string(size_t(m_exponent), '0'), {}};
    const qint64 point = qint64(m_digits.size()) + m_exponent;
    if (point > 0)
        return {m_digits.substr(0, size_t(point)), m_digits.substr(size_t(point))};
    return {{}, std::string(size_t(-point), '0') + m_digits};
}

QString DecimalText::toPlainString() const
{
    auto [integer, fraction] = split();
    std::string out = m_negative ? "-" : "";
    out += integer.empty() ? "0" : integer;
    if (!fraction.empty())
        out += '.' + fraction;
    return QString::fromLatin1(out);
}

QString DecimalText::toFixedString(int decimals, bool grouping) const
{
    auto [integer, fraction] = split();
    if (integer.empty())
        integer = "0";
    if (grouping) {
        // Commas are inserted from the right end leftwards, so earlier insertions do not shift
        // later positions: "1234567" becomes "1,234,567".
        for (qint64 pos = qint64(integer.size()) - 3; pos > 0; pos -= 3)
            integer.insert(size_t(pos), 1, ',');
    }
    // The fraction is padded with zeros or cut to exactly `decimals` digits; cutting loses nothing
    // only because the value is already rounded. A negative count is treated as zero.
    fraction.resize(size_t(std::max(decimals, 0)), '0');

    std::string out = m_negative ? "-" : "";
    out += integer;
    if (decimals > 0)
        out += '.' + fraction;
    return QString::fromLatin1(out);
}

} // namespace Core
