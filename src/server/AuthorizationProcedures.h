#pragma once

#include "server/TableDeclaration.h"

#include <QStringList>

namespace Server {

class Registry;

// The remarks that the employment authorization prints, one row per employee
// (tbhAuthorization: EmpNum, Remarks of at most 250 characters), declared once; the
// procedures below are written out and take the save's arguments in its order.
TableDeclaration authorizationTable();
QStringList authorizationTableStatements();

//   sp_GetEmployeeAuthorization 'number'             -> Remarks ("" when the employee has
//                                                       no row, no row at all)
//   sp_SaveEmployeeAuthorization 'number','remarks'  -> inserts or replaces the row; an
//                                                       empty number or remarks over 250
//                                                       characters are refused
void registerAuthorizationProcedures(Registry &registry);

} // namespace Server
