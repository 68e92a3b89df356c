#pragma once

namespace Server {

class Registry;

// The login component's users:
//   sp_Portiva_CountUsers            -> UserCount
//   sp_Portiva_GetUser 'name'        -> UserName, EmployeeCode, EmployeeName,
//                                       DepartmentCode, UserRights, PasswordHash
//   sp_Portiva_CreateFirstUser 'name','code','display name','dept','rights','hash'
//                                    -> Created (1, or 0 when an account already exists)
//   sp_Portiva_SaveUser (same six)   -> nothing; adds or replaces the account
//   sp_Portiva_ReplacePasswordHash 'name','old hash','new hash'
//                                    -> Replaced (1, or 0 when the account no longer
//                                       holds the old hash: it changed meanwhile)
void registerUserProcedures(Registry &registry);

} // namespace Server
