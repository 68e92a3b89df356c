#pragma once

#include "server/TableDeclaration.h"

#include <QStringList>

namespace Server {

class Registry;

// The employee's allowances, overtime lines and absence lines, declared once; their
// procedures below check more than the columns do and run the declarations' statements.
TableDeclaration allowanceTable();
TableDeclaration overtimeTable();
TableDeclaration attendanceTable();
// The three tables and their indexes (migration step).
QStringList compensationTableStatements();

// Their procedures:
//   sp_GetEmployeeAllowance 'number','pay date'  -> Code, Description, Amount, DateGranted,
//                                                   Status ("1 - ACTIVE"), Calculation
//                                                   ("01 - Fixed Amount" / "02 - Salary Percentage"),
//                                                   RowVersion; the pay date is accepted and not used
//   sp_SaveEmployeeAllowance 'SPA','number','code',amount,'date granted'[,'opened code']
//                                                -> S "1": this employee, "0": every active
//                                                   employee (one statement); P "1": a
//                                                   percentage of the salary rate; A "1": active;
//                                                   the employee's line of the opened code
//                                                   must be there (RowGone when it is gone)
//   sp_DeleteEmployeeAllowance 'SDT','number','code','date granted','status digit'
//                                                -> removes the code's rows of this employee
//                                                   (S "1") or of everyone (S "0"), of the same
//                                                   date granted (D "1") and status (T "1");
//                                                   returns Deleted, the count
//   sp_GetEmployeeOvertime 'number','payroll date' -> EmpNum, Description, DateRendered, Hours,
//                                                   StartTime, StopTime, TypeOfOT, PayrollDate,
//                                                   Status, OvertimeId, OTCode, RowVersion; all
//                                                   lines for ''
//   sp_SaveEmployeeOvertime (9 values)           -> one line per employee, code and date rendered
//   sp_DeleteEmployeeOvertime 'number',id         -> Deleted, the count
//   sp_GetEmployeeAttendance 'number','pay date'  -> the 21 columns of an absence line (month
//                                                   ... hazard pay, AttendanceId, PayDate);
//                                                   all lines for ''
//   sp_SaveEmployeeAttendance (22 values)         -> updates the line of that id and employee,
//                                                   else adds one
//   sp_DeleteEmployeeAttendance 'number',id       -> Deleted, the count
void registerCompensationProcedures(Registry &registry);

} // namespace Server
