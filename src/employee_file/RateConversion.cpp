/*
 * Turns a rate given per month, day, hour or minute into any of the four, and puts the masteral
 * raise on a monthly rate or takes it off. RateBasis::from refuses days or hours of zero or less,
 * so convert can divide by them. convert rounds the amount to cents and scales it by three steps:
 * a month is a day × Y / 12, a day is an hour × H, and an hour is a minute × 60. It then rounds
 * the result to cents again before it is formatted.
 */
#include "employee_file/RateConversion.h"

#include "platform/core/Convert.h"

namespace EmployeeFile {

std::optional<RateBasis> RateBasis::from(const QString &yearDays, const QString &dayHours)
{
    const auto y = Core::toNumber(yearDays);
    const auto h = Core::toNumber(dayHours);
    if (!y || !h || *y <= 0 || *h <= 0)
        return std::nullopt;
    return RateBasis{*y, *h};
}

QString RateBasis::convert(const QString &amount, int unit, Unit target) const
{
    const auto read = Core::toNumber(amount);
    if (!read)
        return QString();
    // The amount is first taken to two decimals, as the box shows it.
    const double a = Core::roundTo(*read, 2);
    if (a <= 0)
        return QString();
    const double Y = yearDays;
    const double H = dayHours;
    double value = 0;
    switch (target) {
    case Monthly:
        switch (unit) {
        case Monthly:
            value = a;
            break;
        case Daily:
            // A daily rate of 500 with Y = 313 gives 500 × 313 / 12 = 13041.666…, shown as
            // 13041.67.
            value = a * Y / 12;
            break;
        case Hourly:
            value = Y * (a * H) / 12;
            break;
        case PerMinute:
            value = Y * (H * (a * 60)) / 12;
            break;
        default:
            return QString();
        }
        break;
    case Daily:
        switch (unit) {
        case Monthly:
            value = a * 12 / Y;
            break;
        case Daily:
            value = a;
            break;
        case Hourly:
            value = H * a;
            break;
        case PerMinute:
            value = H * (a * 60);
            break;
        default:
            return QString();
        }
        break;
    case Hourly:
        switch (unit) {
        case Monthly:
            value = a * 12 / Y / H;
            break;
        case Daily:
            value = a / H;
            break;
        case Hourly:
            value = a;
            break;
        case PerMinute:
            value = a * 60;
            break;
        default:
            return QString();
        }
        break;
    case PerMinute:
        switch (unit) {
        case Monthly:
            value = a * 12 / Y / H / 60;
            break;
        case Daily:
            value = a / H / 60;
            break;
        case Hourly:
            value = a / 60;
            break;
        case PerMinute:
            value = a;
            break;
        default:
            return QString();
        }
        break;
    }
    return Core::formatAmount(Core::roundTo(value, 2));
}

std::optional<double> masteralRate(const QString &monthly, double rate, bool add)
{
    const auto m = Core::toNumber(monthly);
    if (!m)
        return std::nullopt;
    const auto even = [](double v) { return Core::roundTo(v, 2, Core::Rounding::HalfEven); };
    if (add)
        return *m + even(rate * *m);
    // Taking the raise off works back from M = 100q(1 + r). With r = 0.1 and M = 11000, q = 11000
    // / 110 = 100 and the raise is 100 × 0.1 × 100 = 1000, which leaves 10000, the rate that
    // adding 0.1 turns into 11000.
    const double q = even(*m / (100 * rate + 100));
    return *m - even(100 * rate * q);
}

} // namespace EmployeeFile
