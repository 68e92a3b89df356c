#pragma once

#include <QString>
#include <QStringView>

#include <compare>
#include <optional>

namespace Core {

// Fixed-point money with four decimals, held as a count of ten-thousandths.
// Never converted through the user's locale; text is always C-locale.
class Currency {
public:
    static constexpr qint64 Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromUnits(qint64 tenThousandths)
    {
        Currency c;
        c.m_units = tenThousandths;
        return c;
    }

    // Reads "1234.5", "-0.25", " 1,234.56 ", "1e3". More than four decimals are
    // rounded half away from zero. Returns nothing when the text is not a number.
    static std::optional<Currency> parse(QStringView text);
    // Rounds half away from zero to four decimals.
    static Currency fromDouble(double value);

    constexpr qint64 units() const { return m_units; }
    double toDouble() const;

    // Plain decimal text without trailing zeros: "1234.5", "0", "-0.25".
    QString toString() const;
    // Fixed number of decimals (0..4), rounded half away from zero, no grouping.
    QString toFixed(int decimals) const;

    constexpr Currency operator+(Currency o) const { return fromUnits(m_units + o.m_units); }
    constexpr Currency operator-(Currency o) const { return fromUnits(m_units - o.m_units); }
    constexpr Currency operator-() const { return fromUnits(-m_units); }
    constexpr Currency &operator+=(Currency o)
    {
        m_units += o.m_units;
        return *this;
    }
    constexpr Currency &operator-=(Currency o)
    {
        m_units -= o.m_units;
        return *this;
    }
    constexpr auto operator<=>(const Currency &) const = default;

private:
    qint64 m_units = 0;
};

} // namespace Core
