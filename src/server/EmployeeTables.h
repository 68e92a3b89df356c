#pragma once

#include <QList>
#include <QString>

namespace Db {
class Connection;
}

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

// Every write of an employee's rows and the change of an employee's number exclude each
// other, so that no row is saved under a number while its rows move to another (the
// move's delete of the old master row would take it along). Called inside the write's
// transaction:
//
// holdEmployee, by each save of an employee's rows, before it writes: refuses a number
// without a master row (the number was changed or the employee deleted meanwhile) in
// words, and keeps the row from being changed or deleted until the transaction ends
// (PostgreSQL: FOR KEY SHARE; SQLite: the transaction is the file's only writer).
void holdEmployee(Db::Connection &c, const QString &number);
// holdEmployee for a save that words the refusal itself: false when there is no row.
bool employeeHeld(Db::Connection &c, const QString &number);
// lockEmployee, by the number change and the deletion, first: the master row locked for
// the whole transaction (FOR UPDATE), so that a save that holds it finishes first and
// one that comes later waits and then finds the number gone. False when there is no
// such row.
bool lockEmployee(Db::Connection &c, const QString &number);
// The words of a save refused for a number that is gone.
QString employeeGoneText(const QString &number);

} // namespace Server
