#pragma once

#include <QString>

namespace Server {

class Registry;

// The employee selection list and the permanent deletion of an employee:
//   sp_GetEmployeeSelectionList              -> EmpNum, Lastname, Firstname, Middlename,
//                                               RowVersion (every employee, by name;
//                                               the master row's version as read)
//   sp_DeleteEmployee 'number','1'           -> nothing; deletes the employee's rows in
//                                               every table of employeeRecordTables()
//                                               and then the master row, all in one
//                                               transaction. The second argument must be
//                                               1 (the complete deletion, the only one
//                                               there is); any other value is refused.
//                                               A number that no employee holds is
//                                               refused (RowGone) in the words of
//                                               employeeNotUnderNumberText().
//
// The list deletes only the employee it showed: it sends
// sp_Mirrane_ClaimEmployeeVersion number, RowVersion (RecordVersion.h) first in the
// deletion's transaction, which refuses (RowGone) when the number is no longer held, or
// is held by a row written since the list was read (another employee given the number,
// the employee changed, or removed and entered again).
void registerEmployeeSelectionProcedures(Registry &registry);

// The refusal of a deletion whose number no employee holds: "No employee is under the
// number 00031 any more: another user may have changed the number or removed the
// employee. Nothing was deleted."
QString employeeNotUnderNumberText(const QString &number);

} // namespace Server
