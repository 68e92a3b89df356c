#pragma once

#include <QList>
#include <QString>

namespace Server {

// A table that holds rows of one employee, and the column holding the employee number.
struct EmployeeTable {
    QString table;
    QString employeeColumn;
};

// Every table beside tbcMaster that holds an employee's records, children before the
// tables they refer to, so that deleting in this order never leaves a row pointing at
// one already gone. tbcMaster itself (EmpNum) is not listed: it goes last.
//
// A new table of employee rows is appended here; the permanent deletion of an
// employee (sp_DeleteEmployee) walks this list.
const QList<EmployeeTable> &employeeRecordTables();

} // namespace Server
