#pragma once

#include <QString>

namespace Db {
class Connection;
}

namespace Server {

class Registry;

// The login component's users:
//   sp_Portiva_CountUsers            -> UserCount
//   sp_Portiva_GetUser 'name'        -> UserName, EmployeeCode, EmployeeName,
//                                       DepartmentCode, UserRights, PasswordHash, Disabled
//   sp_Portiva_CreateFirstUser 'name','code','display name','dept','rights','hash'
//                                    -> Created (1, or 0 when an account already exists);
//                                       two first log-ins at once make one account
//   sp_Portiva_SaveUser (same six)   -> nothing; adds or replaces the account
//   sp_Portiva_ReplacePasswordHash 'name','old hash','new hash'
//                                    -> Replaced (1, or 0 when the account no longer
//                                       holds the old hash: it changed meanwhile)
// and their administration (the accounts tool):
//   sp_Portiva_ListUsers             -> UserName, EmployeeCode, EmployeeName,
//                                       DepartmentCode, UserRights, Disabled (0/1)
//   sp_Portiva_AddUser (same six)    -> nothing; refuses a name that has an account
//   sp_Portiva_SetPassword 'name','hash'   -> nothing; the account sp_Portiva_GetUser
//   sp_Portiva_SetDisabled 'name','1'|'0'     finds for the name (in any case); refuses
//                                            a name that has none
//   sp_Portiva_SetServerPassword 'name','SCRAM-SHA-256$...'
//                                    -> nothing; the password of the PostgreSQL log-in
//                                       named exactly as the account sp_Portiva_GetUser
//                                       finds for the name, else of the log-in named
//                                       exactly as given; refuses a name whose log-in is
//                                       not there, naming the log-ins of the name in
//                                       another case; a refusal of the server says why
//                                       (superuser, CREATEROLE)
void registerUserProcedures(Registry &registry);

// Whether the PostgreSQL server has a role named exactly `name`.
bool serverRoleExists(Db::Connection &c, const QString &name);
// The log-in whose password sp_Portiva_SetServerPassword sets for `name`: the one named
// exactly as the account the name finds, when the server has it, else the one named
// exactly as given (which the procedure refuses when it is not there).
QString serverPasswordLogIn(Db::Connection &c, const QString &name);

} // namespace Server
