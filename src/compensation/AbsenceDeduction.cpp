/*
 * Three pure functions: the basic part and the allowance part of an absence deduction, and a
 * reader that turns a box's text into the number it begins with.
 */
#include "compensation/AbsenceDeduction.h"

namespace Compensation {

double ComputeBasicAmount(double monthDays, double woDays, double woHours, double woMinutes, double totalDays,
    double monthRate, double longevity, double hazardPay)
{
    // !(totalDays > 0) also rejects NaN, because any comparison with NaN is false.
    if (!(totalDays > 0) || monthDays == 0)
        return 0;
    const double rate = (monthRate + longevity) / monthDays;
    // Worked example: monthRate 22000, longevity 0 and monthDays 22 give a rate of 1000; 1 day, 4
    // hours and 30 minutes give 1000 + 4 × 125 + 30 × 2.0833 = 1562.5.
    const double basic = woDays * rate + woHours * (rate / 8) + woMinutes * ((rate / 8) / 60);
    return basic + (monthDays == totalDays ? hazardPay : 0);
}

double ComputeAllowanceAmount(
    double monthDays, double woDays, double totalDays, double subsistence, double pera, double addCom, double laundry)
{
    if (!(totalDays > 0) || monthDays == 0)
        return 0;
    double s = 0;
    // For example, subsistence 1500 with monthDays 31: totalDays 28 gives 1500 − 3 × 50 = 1350,
    // while totalDays 10 gives 50 × 10 = 500.
    if (totalDays == monthDays)
        s = subsistence;
    else if (totalDays > 25)
        s = subsistence - (monthDays - totalDays) * (subsistence / 30);
    else
        s = (subsistence / 30) * totalDays;
    const double p = woDays * ((pera + addCom) / monthDays);
    const double l = totalDays == monthDays ? laundry : 0;
    return s + p + l;
}

double LeadingCount(const QString &text)
{
    QString digits;
    const QString t = text.trimmed();
    bool point = false;
    for (int i = 0; i < t.size(); ++i) {
        const QChar ch = t.at(i);
        if (ch.isDigit())
            digits += ch;
        else if (ch == QLatin1Char(',') && !digits.isEmpty() && !point)
            continue;
        else if (ch == QLatin1Char('.') && !point)
            point = true, digits += ch;
        else if ((ch == QLatin1Char('-') || ch == QLatin1Char('+')) && i == 0)
            digits += ch;
        else
            break;
    }
    bool ok = false;
    const double value = digits.toDouble(&ok);
    return ok ? value : 0;
}

} // namespace Compensation
