#pragma once

#include <QString>

namespace Server {

class Registry;

// The employee selection list and the permanent deletion of an employee:
//   sp_GetEmployeeSelectionList              -> EmpNum, Lastname, Firstname, Middlename
//                                               (every employee, by name)
//   sp_DeleteEmployee 'number','1'           -> nothing; deletes the employee's rows in
//                                               every table of employeeRecordTables()
//                                               and then the master row, all in one
//                                               transaction. The second argument must be
//                                               1 (the complete deletion, the only one
//                                               there is); any other value is refused.
//                                               A number that no employee holds is
//                                               refused (RowGone) in the words of
//                                               employeeNotUnderNumberText().
void registerEmployeeSelectionProcedures(Registry &registry);

// The refusal of a deletion whose number no employee holds: "No employee is under the
// number 00031 any more: another user may have changed the number or removed the
// employee. Nothing was deleted."
QString employeeNotUnderNumberText(const QString &number);

} // namespace Server
