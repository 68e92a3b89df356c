#pragma once

#include <QStringList>

namespace Server {

class Registry;

// The employee's service record lines (tbcEmployeeServiceRecord) and the annual pay
// cycle the employee file's line names.
QStringList serviceRecordTableStatements();

// sp_GetEmployeeServiceRecord, sp_SaveEmployeeServiceRecord (the entry window's 24
// values or the employee file's first 22), sp_DeleteEmployeeServiceRecord.
void registerServiceRecordProcedures(Registry &registry);

} // namespace Server
