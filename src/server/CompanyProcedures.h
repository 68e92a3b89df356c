#pragma once

#include <QStringList>

namespace Server {

class Registry;

// The company profile's columns in the order sp_SaveCompanyProfile takes them.
QStringList companyProfileColumns();

// The company profile, the payroll switches, the employee number series and the
// payroll's tax and contribution entries:
//   sp_GetCompanyProfile             -> the profile row (81 columns named as the record
//                                       reads them): dates "MM/dd/yyyy", flags "True" /
//                                       "False", statuses and numbers as their text
//   sp_SaveCompanyProfile <81 values> the whole profile in the record's save order;
//                                       writes the one row (insert or replace)
//   sp_GetPayrollSetup               -> AutoNumber, ProcessOnce, ViewMacNum, PostOnce,
//                                       LockEmpnum, ViewLecRate, ViewLabRate,
//                                       WithCustomCalendarStatus (each 0 or 1)
//   sp_GetLastNumber 'series'        -> Amount. '001', the ordinary numbers (digits
//                                       only): the highest in use. '002', the casual
//                                       numbers ("C" and digits): the highest in use
//                                       plus one, the number to hand out. No row when
//                                       the series has no number in use.
//   sp_SaveTaxEntry 'type','code',<11 amounts>,'note','note','schedule date'
//   sp_SaveSSSEntry <7 amounts>,'schedule date'
//   sp_SaveMedicareEntry <6 amounts>,'schedule date'
//   sp_SaveTaxAnnualEntry <4 amounts>,'schedule date'
//                                       insert or replace one row of the payroll's
//                                       tables (keyed by schedule date and the first
//                                       value, the tax entries by date, type and code)
//   sp_GetDateList 'table'           -> ScheduleDate, newest first: the schedule dates
//                                       of 'Tax', 'SSS', 'Medicare' or 'TaxAnnual'
void registerCompanyProcedures(Registry &registry);

} // namespace Server
