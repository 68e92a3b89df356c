#pragma once

#include <QStringList>

namespace Server {

class Registry;

// The employee lists that the shell's helpers read:
//   sp_GetEmployeeByDepartment 'code'     -> EmpNum, Lastname, Firstname, Middlename
//                                            (every employee of the department, by name)
//   sp_GetEmployeeByA2Z                   -> the same columns, every employee, by name
//   sp_Mirrane_EmployeeExists 'number'    -> ctr (1 when tbcMaster holds the number, else 0)
//   sp_Mirrane_AnyEmployee                -> EmpNum of one employee, any; no row while
//                                            tbcMaster is empty (one row read, however
//                                            many employees there are)
// and the three alert lists, active employees only (status code "1"), from today on:
//   sp_GetEmployeeForEvaluatonList        -> EmpNum, Lastname, Firstname, Department,
//                                            ProbationaryDate, RegularizationDate
//                                            (either date within 30 days)
//   sp_GetEmployeeExpiringContractList    -> EmpNum, Lastname, Firstname, Department,
//                                            ContractStart, ContractEnd (end within 30 days)
//   sp_GetEmployeeExpiringPRCList         -> EmpNum, Lastname, Firstname, PRCNumber,
//                                            PRCExpiryDate (expiry within 60 days)
void registerEmployeeListProcedures(Registry &registry);

// The sizes of the three alert lists, counted by the server: one row, ctr.
//   sp_Mirrane_CountEmployeeForEvaluation, sp_Mirrane_CountEmployeeExpiringContract,
//   sp_Mirrane_CountEmployeeExpiringPRC
void registerEmployeeCountProcedures(Registry &registry);

// Indexes that hold every column an alert count compares (the status and one date), so
// that a count reads only the index entries of its window, however large the table.
QStringList alertIndexStatements();

} // namespace Server
