#pragma once

#include "server/TableDeclaration.h"

namespace Server {

class Registry;

// The custom calendar statuses (tbpCustomCalendarStatus), one row per employee, declared
// for their save; the number does not refer to tbcMaster.
TableDeclaration customCalendarStatusTable();

// The dated salary-grade and tax tables, the working tax rows and the custom calendar
// statuses. 'kind' is 'S' (the salary-grade table) or 'T' (the tax table); any other
// kind is refused. Dates are "MM/dd/yyyy" text both ways; amounts come back as "0.00"
// text, alike on both engines.
//   sp_GetTableDates 'kind'          -> SchedDate: every schedule date of the table,
//                                       newest first
//   sp_GetSalaryTable 'date'         -> Grade, Step1 .. Step8 of that date, by grade
//                                       (no row for a date without a table)
//   sp_GetTaxTable 'date'            -> Bracket, LowerLimit, UpperLimit, BaseTax,
//                                       ExcessRate (per cent) of that date, by bracket
//   sp_GetTableCurrentDate 'kind'    -> CurrentDate: the table in force, the latest
//                                       schedule date not after today; no row when
//                                       there is none
//   sp_RestoreCurrentTaxData         puts the tax table of the company profile's tax
//                                       table date (the one in force when the profile
//                                       has none) into the working rows
//                                       tbpCurrentTaxTable; refused, changing nothing,
//                                       when that date has no table
//   sp_GetEmployeeCustomCalendarStatus
//                                    -> Department, EmpNum, EmployeeName, YearDays,
//                                       MonthDays, DayHours, by department and name
//   sp_SaveEmployeeCustomCalendarStatus 'number', year days, month days, day hours
//                                       insert or replace one employee's row; an empty
//                                       number or figure, or one that is not a number,
//                                       is refused
//   sp_ClearEmployeeCustomCalendarStatus
//                                       deletes every row (the editor's save clears and
//                                       writes the rows inside one transaction)
void registerSalaryTaxProcedures(Registry &registry);

} // namespace Server
