#include "server/AuthorizationProcedures.h"

#include "platform/db/Error.h"
#include "server/Registry.h"

namespace Server {

namespace {

constexpr int kRemarksLength = 250;

} // namespace

QStringList authorizationTableStatements()
{
    return {QStringLiteral("CREATE TABLE tbhAuthorization ("
                           " EmpNum VARCHAR(20) NOT NULL PRIMARY KEY,"
                           " Remarks VARCHAR(250))")};
}

void registerAuthorizationProcedures(Registry &registry)
{
    registry.addRead(QStringLiteral("sp_GetEmployeeAuthorization"), 1, [](Db::Connection &c, const Args &a) {
        return c.select(
            QStringLiteral("SELECT COALESCE(Remarks, '') AS Remarks FROM tbhAuthorization WHERE EmpNum = ?"),
            {a.text(0)});
    });
    registry.addWrite(QStringLiteral("sp_SaveEmployeeAuthorization"), 2, [](Db::Connection &c, const Args &a) {
        const QString number = a.text(0).trimmed();
        if (number.isEmpty())
            throw Db::Error(QStringLiteral("an employee number is required."));
        const QString remarks = a.text(1);
        if (remarks.size() > kRemarksLength)
            throw Db::Error(QStringLiteral("the remarks are longer than %1 characters.").arg(kRemarksLength));
        c.exec(QStringLiteral("INSERT INTO tbhAuthorization (EmpNum, Remarks) VALUES (?, ?)"
                              " ON CONFLICT (EmpNum) DO UPDATE SET Remarks = excluded.Remarks"),
            {number, remarks});
        return Db::Recordset();
    });
}

} // namespace Server
