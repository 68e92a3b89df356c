#pragma once

#include "Convert.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <string>
#include <utility>

namespace Core {

// An exact decimal value: sign, significant digits and a power of ten
// (value = digits x 10^exponent). The conversion code parses, rounds and prints through
// this so that decimal text never takes a detour through binary doubles.
// Internal to this folder.
class DecimalText {
public:
    // The number grammar of isNumeric(): blanks around, sign, digits with well-formed
    // ',' groups of three, optional '.' fraction, optional exponent.
    static std::optional<DecimalText> parse(QStringView text);
    // The double taken to 15 significant digits. value must be finite.
    static DecimalText fromDouble(double value);

    bool isZero() const { return m_digits.empty(); }
    bool isNegative() const { return m_negative; }

    // Rounded to the given number of decimals. A result of zero is never negative.
    DecimalText rounded(int decimals, Rounding mode) const;
    // value x 10^decimals when that is a whole number within +-INT64_MAX.
    std::optional<qint64> scaled(int decimals) const;
    // The nearest double; nothing when the value is beyond the double range.
    std::optional<double> toDouble() const;

    // Plain decimal text, no exponent, no trailing zeros: "100", "0.0000001", "-2.5".
    QString toPlainString() const;
    // Exactly `decimals` decimals, ',' between groups of three integer digits when asked.
    // The value must already be rounded to `decimals`.
    QString toFixedString(int decimals, bool grouping) const;

private:
    void normalise();
    // Digits before the decimal point ("" for none) and after it (no padding).
    std::pair<std::string, std::string> split() const;

    bool m_negative = false;
    std::string m_digits; // no leading or trailing zeros; empty for zero
    qint64 m_exponent = 0;
};

} // namespace Core
