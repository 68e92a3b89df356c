#pragma once

#include "server/TableDeclaration.h"

#include <QStringList>

namespace Server {

class Registry;

// The employee's education entries: one per level of schooling.
TableDeclaration educationTable();
// The employee's memberships: one per association.
TableDeclaration membershipTable();
// The employee's accomplishments: one per accomplishment.
TableDeclaration accompTable();
// The employee's memos (tbhEmployeeMemo): every memo posted stays; the post below runs
// the declaration's insert. The memo window claims the employee's memos as it read them
// first (sp_Mirrane_ClaimEmployeeMemoVersion, server/RecordVersion.h).
TableDeclaration memoTable();

// The names of a sheet's add and correction ("sp_Mirrane_AddEmployeeAccomp",
// "sp_Mirrane_CorrectEmployeeAccomp"), which the sheets call.
QString sheetAddProcedure(const TableDeclaration &sheet);
QString sheetCorrectionProcedure(const TableDeclaration &sheet);

// The schema step of the three sheets and of the employee memos.
QStringList historySheetTableStatements();

// The get, save and delete of education, memberships and accomplishments (each get's
// rows end with the row's RowVersion, which a sheet's correction claims first), and the
// memo's read and post (MIRRANE_Message_GetMemo, MIRRANE_Message_SaveMemo).
void registerHistorySheetProcedures(Registry &registry);

} // namespace Server
