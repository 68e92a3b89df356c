#pragma once

#include <QString>

#include <optional>

namespace EmployeeFile {

// The pay-rate conversions of the employee file: a monthly, daily, hourly or per-minute
// rate (unit 1 to 4) turned into each of the four, with the company's days in a year
// and hours in a day. Results are "0.00" texts (no thousands separators); an amount that
// is empty, not a number, zero or negative gives "", as does a unit outside 1 to 4.
struct RateBasis {
    enum Unit { Monthly = 1, Daily = 2, Hourly = 3, PerMinute = 4 };

    double yearDays = 0;
    double dayHours = 0;

    // From the company profile's texts; nothing when either is empty, not a number or
    // not above 0 (no rate may be computed from it).
    static std::optional<RateBasis> from(const QString &yearDays, const QString &dayHours);

    // The amount of `unit` as a rate of `target`.
    QString convert(const QString &amount, int unit, Unit target) const;
};

// The masteral raise on a monthly rate: `add` puts r x M on it, otherwise the raise is
// taken off (M / (1 + r) in the office's two-step rounding). Nothing when the monthly
// rate is not a number.
std::optional<double> masteralRate(const QString &monthly, double rate, bool add);

} // namespace EmployeeFile
