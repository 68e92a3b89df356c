#pragma once

#include <QString>
#include <QStringList>

namespace Server {

class Registry;

// The statement of sp_GetEmployeeAllFields: the columns of tbcMaster that the employee
// record loads, in the order of the master's declaration (MasterTable.h; dates as
// "MM/dd/yyyy" text), of the employee number bound to its one "?", at its end.
QString allFieldsSelect();

// The photos, one an employee, in a table of their own (tbcEmployeePhoto: EmpNum, Photo),
// so that no statement over the master rows reads them: creates the table and moves the
// photos out of the master rows. A schema step.
QStringList employeePhotoStatements();

// The employee record's procedures. The employee number is the key of every one.
//
// The master record (tbcMaster), as its declaration (MasterTable.h) gives the columns
// and the place of each among a save's values:
//   sp_GetEmployeeAllFields 'number', 'option'   -> the loaded columns of the record
//                                                   (the option is accepted and not used)
//   sp_SaveEmployeeIdentification  (23 values)
//   sp_SaveEmployeeOtherDetails    (13 values)
//   sp_SaveEmployeeEmployment      (23 values)
//   sp_SaveEmployeeWageTax         (31 values)
//   sp_SaveEmployeeContacts        (14 values)
//                                  one group of fields each, the number first and the
//                                  windows' mode value (not stored) among them; each
//                                  inserts the row when the number is new, else updates
//                                  its fields (the identification also stamps SavedOn)
//   sp_SaveEmployeeComputeStatus 'number', 8 switches -> the payroll compute switches
//                                                   of an existing row (refused for a
//                                                   number with no row)
//   sp_GetEmployeePhoto 'number', 'mode'         -> Photo (the picture file's bytes), no
//                                                   row when the employee has none
//   sp_SaveEmployeePhoto 'number', bytes         -> stores them for an employee in the
//                                                   file, replacing the earlier photo
//   sp_GetEmployeeFirstLinkNum 'last', 'first', 'middle'
//                                                -> Linknum: the link number of the
//                                                   earliest record under those names
// The record's own tables (SchemaEmployee.cpp):
//   sp_GetEmployeeProvAddress 'number'           -> Street, Barangay, ZIPCode
//   sp_SaveEmployeeProvAddress 'number', 'street', 'barangay', 'zip'
//                                                   (only for an employee with a master row)
//   sp_GetEmployeeRateHistory 'number'           -> DateCovered, MonthRate, Longevity,
//                                                   HazardPay, PERA, AdCom, Laundry,
//                                                   Subsistence (newest first)
//   sp_GetAttendanceData 'number'                -> PERA, AdCom, Laundry, Subsistence,
//                                                   HazardPay, Longevity
//   sp_GetEmployeeIDCode 'number'                -> EmpNum, GSNumber, TIN, PHICNumber,
//                                                   PagNumber, PRCNumber, PRCExpiryDate,
//                                                   PeraaNumber, BankAccount (master row)
//   sp_GetEmployeeContact 'number'               -> EmpNum, Street, Barangay, ZIPCode and
//                                                   the eight numbers and contact person
// The payroll-side ledgers (SchemaEmployeeLedger.cpp):
//   sp_SaveEmployeeStore 'number', 'charge no.', 'charge date', 'payroll date',
//       'description', amount, deduction, balance, 'remarks', terms (0..255)
//                                                -> inserts or replaces the charge
//   sp_GetEmployeeStore 'number', 'payroll date' -> ChargeNum, ChargeDate, PayrollDate,
//                                                   Description, Amount, Deduction,
//                                                   Balance, Remarks, Terms
//   sp_GetEmployeeDelays 'number', 'payroll date'-> DelayDate, Minutes, PayrollDate
//                                                   (a payroll date of '' lists them all)
//   sp_SaveEmployeeAllotedLeave 'number', vacation days, sick days, year
//   sp_GetEmployeeNegativeNetPay 'payroll date', 'group'
//                                                -> EmpNum, Lastname, Firstname,
//                                                   Department, GrossPay, Deductions,
//                                                   NetPay of those below zero
//
// Text values are stored as given ("" as NULL), dates must be complete ("MM/dd/yyyy";
// "" and "--/--/----" are NULL), and amounts and numbers must read as numbers.
void registerEmployeeProcedures(Registry &registry);

} // namespace Server
