#pragma once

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
//                                               An unknown number deletes nothing.
void registerEmployeeSelectionProcedures(Registry &registry);

} // namespace Server
