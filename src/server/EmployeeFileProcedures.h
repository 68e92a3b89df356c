#pragma once

#include "server/TableDeclaration.h"

#include <QStringList>

namespace Server {

class Registry;

// The employee file's own statements:
//   sp_SaveEmployeeHistory 'number','user','remark','mode'
//       one line of the master record's save history (who saved whose record, when)
//   sp_Mirrane_GetDuplicateNumber box, 'own number', 'number'
//       the other employees who hold the same government or bank number, dashes and
//       blanks ignored on both sides; box names the number by the employee file's box:
//       5 TIN, 45 GSNumber (SSS), 46 PHICNumber, 47 PagNumber, 48 PRCNumber,
//       49 BankAccount, 92 PeraaNumber. Columns Empnum, EmployeeName ("last first"),
//       TIN, GSNumber, PagNumber, PRCNumber, BankAccount, PeraaNumber, by number.
//       A number that is empty once dashes and blanks are gone matches nobody.
void registerEmployeeFileProcedures(Registry &registry);

// The history table (tbcEmployeeHistory), declared; the save above runs its insert.
TableDeclaration employeeHistoryTable();
// The history table and its index, for a migration step.
QStringList employeeFileTableStatements();
// Indexes on the seven numbers as the duplicate test compares them, for a migration step.
QStringList employeeNumberIndexStatements();
// The index on the link number, which a number change moves along, for a migration step.
QStringList employeeLinkIndexStatements();

} // namespace Server
