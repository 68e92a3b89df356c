#pragma once

#include <QString>

// The deduction of an absence line: the basic part (pay for the time without pay, plus
// hazard pay when the absence covers the whole month) and the allowance part
// (subsistence, PERA with additional compensation, laundry). Pure functions of the
// figures; the absence window feeds them from its boxes.
namespace Compensation {

// The basic part. Nothing when there are no days at all or no month days. An 8-hour
// day and a 60-minute hour; the daily rate includes the longevity pay.
double ComputeBasicAmount(double monthDays, double woDays, double woHours, double woMinutes, double totalDays,
    double monthRate, double longevity, double hazardPay);

// The allowance part. The subsistence is reckoned on a 30-day month; the PERA part
// on the days without pay alone; laundry only for the whole month.
double ComputeAllowanceAmount(
    double monthDays, double woDays, double totalDays, double subsistence, double pera, double addCom, double laundry);

// A count as the boxes hold it: the number its text begins with, grouping commas
// ignored ("1,200.00" 1200, "1.5" 1.5, "-2" -2); 0 when it does not begin with one.
double LeadingCount(const QString &text);

} // namespace Compensation
