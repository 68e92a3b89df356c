#include "server/EmployeeSelectionProcedures.h"

#include "platform/db/Error.h"
#include "server/EmployeeTables.h"
#include "server/Registry.h"

namespace Server {

QString employeeNotUnderNumberText(const QString &number)
{
    return QStringLiteral("No employee is under the number %1 any more: the number may have been changed or the "
                          "employee removed meanwhile, in another window or by another user. Nothing was deleted.")
        .arg(number);
}

void registerEmployeeSelectionProcedures(Registry &registry)
{
    registry.addRead(QStringLiteral("sp_GetEmployeeSelectionList"), 0, [](Db::Connection &c, const Args &) {
        // By name as the office reads a list; case is ignored and a missing name sorts
        // first, alike on both engines. Each row carries its version, which a deletion
        // from the list claims first (sp_Mirrane_ClaimEmployeeVersion).
        return c.select(QStringLiteral("SELECT EmpNum, Lastname, Firstname, Middlename, RowVersion FROM tbcMaster"
                                       " ORDER BY UPPER(COALESCE(Lastname, '')), UPPER(COALESCE(Firstname, '')),"
                                       " UPPER(COALESCE(Middlename, '')), EmpNum"));
    });

    registry.addWrite(QStringLiteral("sp_DeleteEmployee"), 2, [](Db::Connection &c, const Args &a) {
        if (a.text(1).trimmed() != QLatin1String("1"))
            throw Db::Error(QStringLiteral("Only the complete deletion of an employee ('1') is available."));
        const QString number = a.text(0);
        // Locked first, so that no row saved meanwhile is deleted with the employee
        // unseen: a save that holds the row finishes before, a later one is refused. A
        // number that no employee holds (any more) is refused in words, so that a list
        // read before another user changed the number or removed the employee never
        // takes the call for a deletion.
        if (!lockEmployee(c, number))
            throw Db::Error(employeeNotUnderNumberText(number), Db::Error::Kind::RowGone);
        // Table and column names come from the program's own list; the number is bound.
        for (const EmployeeTable &t : employeeRecordTables())
            c.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(t.table, t.employeeColumn), {number});
        c.exec(QStringLiteral("DELETE FROM tbcMaster WHERE EmpNum = ?"), {number});
        return Db::Recordset();
    });
}

} // namespace Server
