#include "server/AuthorizationProcedures.h"

#include "platform/db/Error.h"
#include "server/EmployeeTables.h"
#include "server/Registry.h"
#include "server/TableDeclaration.h"

namespace Server {

// The remarks of the employment authorization, one row per employee; the number does
// not refer to tbcMaster, but the save holds the employee (holdEmployee).
TableDeclaration authorizationTable()
{
    TableDeclaration t;
    t.table = QStringLiteral("tbhAuthorization");
    t.columns
        = {{QStringLiteral("EmpNum"), Column::Type::Text, 20}, {QStringLiteral("Remarks"), Column::Type::Text, 250}};
    t.key = {QStringLiteral("EmpNum")};
    t.employeeColumn.clear();
    // Written out: the get reads a missing remark as "", the save checks the number
    // and the length first.
    t.save
        = {QStringLiteral("sp_SaveEmployeeAuthorization"), {QStringLiteral("EmpNum"), QStringLiteral("Remarks")}, {}};
    return t;
}

QStringList authorizationTableStatements()
{
    return {authorizationTable().createStatement()};
}

void registerAuthorizationProcedures(Registry &registry)
{
    registry.addRead(QStringLiteral("sp_GetEmployeeAuthorization"), 1, [](Db::Connection &c, const Args &a) {
        return c.select(
            QStringLiteral("SELECT COALESCE(Remarks, '') AS Remarks FROM tbhAuthorization WHERE EmpNum = ?"),
            {a.text(0)});
    });
    static const TableDeclaration table = authorizationTable();
    registry.addWrite(table.save.name, int(table.save.arguments.size()), [](Db::Connection &c, const Args &a) {
        const QString number = a.text(0).trimmed();
        if (number.isEmpty())
            throw Db::Error(QStringLiteral("an employee number is required."));
        const int length = table.column(QStringLiteral("Remarks")).length;
        const QString remarks = a.text(1);
        if (remarks.size() > length)
            throw Db::Error(QStringLiteral("the remarks are longer than %1 characters.").arg(length));
        holdEmployee(c, number);
        c.exec(table.upsertStatement(), {number, remarks});
        return Db::Recordset();
    });
}

} // namespace Server
