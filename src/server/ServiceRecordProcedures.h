#pragma once

#include "server/TableDeclaration.h"

#include <QStringList>

namespace Server {

class Registry;

// The employee's service record lines (tbcEmployeeServiceRecord) and the annual pay
// cycle the employee file's line names.
QStringList serviceRecordTableStatements();
// The lines' table, declared: the save's values are its columns after LineId, in order.
// Its procedures name a line by employee, start date and annual rate and are written out.
TableDeclaration serviceRecordTable();

// sp_GetEmployeeServiceRecord, sp_SaveEmployeeServiceRecord (the entry window's 24
// values or the employee file's first 22), sp_DeleteEmployeeServiceRecord.
void registerServiceRecordProcedures(Registry &registry);

} // namespace Server
