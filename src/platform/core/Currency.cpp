/*
 * Converts money between text, doubles and a signed count of ten-thousandths, and prints that
 * count back as text. Parsing and conversion from a double both go through DecimalText, which
 * rounds the exact decimal to four places half away from zero and scales it to whole units.
 * Printing works on the unsigned magnitude and puts the sign in front last.
 */
#include "Currency.h"

#include "DecimalText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Core {

namespace {

constexpr int Decimals = 4;

quint64 magnitude(qint64 units)
{
    // Negating in unsigned arithmetic keeps INT64_MIN from overflowing: its magnitude comes out as
    // 2^63.
    return units < 0 ? 0 - quint64(units) : quint64(units);
}

} // namespace

std::optional<Currency> Currency::parse(QStringView text)
{
    const auto decimal = DecimalText::parse(text);
    if (!decimal)
        return std::nullopt;
    // An amount whose units do not fit in qint64 makes scaled() return nothing, so parse() reports
    // it like a non-number.
    const auto units = decimal->rounded(Decimals, Rounding::HalfAwayFromZero).scaled(Decimals);
    if (!units)
        return std::nullopt;
    return fromUnits(*units);
}

Currency Currency::fromDouble(double value)
{
    // There is no error to report here: NaN reads as zero and amounts beyond the
    // range stop at the largest one.
    if (std::isnan(value))
        return Currency();
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    // Infinities saturate to plus or minus INT64_MAX units; INT64_MIN itself is never produced
    // here.
    if (std::isinf(value))
        return fromUnits(value < 0 ? -largest : largest);
    const auto units = DecimalText::fromDouble(value).rounded(Decimals, Rounding::HalfAwayFromZero).scaled(Decimals);
    if (!units)
        return fromUnits(value < 0 ? -largest : largest);
    return fromUnits(*units);
}

double Currency::toDouble() const
{
    return double(m_units) / double(Scale);
}

QString Currency::toString() const
{
    const quint64 abs = magnitude(m_units);
    QString text = QString::number(abs / Scale);
    // Trailing zeros of the four-digit fraction are dropped: units 12345000 give "1234" and
    // fraction 5000, shown as "1234.5"; fraction 50 pads to "0050" and is shown as ".005".
    if (const quint64 fraction = abs % Scale) {
        QString digits = QString::number(fraction).rightJustified(Decimals, u'0');
        while (digits.endsWith(u'0'))
            digits.chop(1);
        text += u'.' + digits;
    }
    return m_units < 0 ? u'-' + text : text;
}

QString Currency::toFixed(int decimals) const
{
    decimals = std::clamp(decimals, 0, Decimals);
    quint64 step = 1;
    for (int k = decimals; k < Decimals; ++k)
        step *= 10;
    const quint64 abs = magnitude(m_units);
    quint64 scaled = abs / step;
    // For decimals 2, step is 100: units 12345 keep 123 (remainder 45), units 12350 round to 124
    // and print "1.24".
    if ((abs % step) * 2 >= step)
        ++scaled; // half away from zero

    quint64 divisor = 1;
    for (int k = 0; k < decimals; ++k)
        divisor *= 10;
    QString text = QString::number(scaled / divisor);
    if (decimals > 0)
        text += u'.' + QString::number(scaled % divisor).rightJustified(decimals, u'0');
    // An amount that rounds to zero, such as -0.004 at two decimals, prints "0.00" without a sign.
    return m_units < 0 && scaled != 0 ? u'-' + text : text;
}

} // namespace Core
