#include "server/UserProcedures.h"

#include "platform/core/Clock.h"
#include "server/Registry.h"

namespace Server {

namespace {

QVariantList userValues(const Args &a)
{
    return {a.text(0), a.text(1), a.text(2), a.text(3), a.text(4), a.textOrNull(5),
        Core::Clock::now().toString(Qt::ISODate)};
}

} // namespace

void registerUserProcedures(Registry &registry)
{
    registry.addRead(QStringLiteral("sp_Portiva_CountUsers"), 0, [](Db::Connection &c, const Args &) {
        return c.select(QStringLiteral("SELECT COUNT(*) AS UserCount FROM tbcPortivaUser"));
    });

    registry.addRead(QStringLiteral("sp_Portiva_GetUser"), 1, [](Db::Connection &c, const Args &a) {
        // User names compare without regard to case; an exact match wins.
        return c.select(QStringLiteral("SELECT UserName, EmployeeCode, EmployeeName, DepartmentCode, UserRights,"
                                       " PasswordHash FROM tbcPortivaUser WHERE LOWER(UserName) = LOWER(?)"
                                       " ORDER BY CASE WHEN UserName = ? THEN 0 ELSE 1 END, UserName LIMIT 1"),
            {a.text(0), a.text(0)});
    });

    registry.addWrite(QStringLiteral("sp_Portiva_CreateFirstUser"), 6, [](Db::Connection &c, const Args &a) {
        const int created
            = c.exec(QStringLiteral("INSERT INTO tbcPortivaUser (UserName, EmployeeCode, EmployeeName, DepartmentCode,"
                                    " UserRights, PasswordHash, CreatedOn)"
                                    " SELECT ?, ?, ?, ?, ?, ?, ? WHERE NOT EXISTS (SELECT 1 FROM tbcPortivaUser)"),
                userValues(a));
        return Db::Recordset({QStringLiteral("Created")}, {{created > 0 ? 1 : 0}});
    });

    registry.addWrite(QStringLiteral("sp_Portiva_SaveUser"), 6, [](Db::Connection &c, const Args &a) {
        c.exec(QStringLiteral("INSERT INTO tbcPortivaUser (UserName, EmployeeCode, EmployeeName, DepartmentCode,"
                              " UserRights, PasswordHash, CreatedOn) VALUES (?, ?, ?, ?, ?, ?, ?)"
                              " ON CONFLICT (UserName) DO UPDATE SET EmployeeCode = excluded.EmployeeCode,"
                              " EmployeeName = excluded.EmployeeName, DepartmentCode = excluded.DepartmentCode,"
                              " UserRights = excluded.UserRights, PasswordHash = excluded.PasswordHash"),
            userValues(a));
        return Db::Recordset();
    });

    registry.addWrite(QStringLiteral("sp_Portiva_ReplacePasswordHash"), 3, [](Db::Connection &c, const Args &a) {
        // An empty new hash would leave the account without a password: never written.
        const int replaced = a.text(2).isEmpty()
            ? 0
            : c.exec(
                QStringLiteral("UPDATE tbcPortivaUser SET PasswordHash = ? WHERE UserName = ? AND PasswordHash = ?"),
                {a.text(2), a.text(0), a.text(1)});
        return Db::Recordset({QStringLiteral("Replaced")}, {{replaced > 0 ? 1 : 0}});
    });
}

} // namespace Server
