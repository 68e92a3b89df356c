#pragma once

#include <QString>

namespace Db {
class Connection;
}

namespace Server {

class Registry;

// The lookup component's pick lists, every list served through its declaration
// (ListDefinitions.h). Each row comes as Code, Name, then the list's extra columns
// under their own names (dates as "MM/dd/yyyy"). An unknown list key fails with
// "Unknown pick list '<key>'.".
//   sp_Bindora_GetList 'list','status'    -> every row, by Name, extras, Code; a status
//                                            other than "" keeps the rows of that status
//                                            (lists without a status column ignore it)
//   sp_Bindora_GetItem 'list','code'      -> the row of that code (none or one)
//   sp_Bindora_FindItem 'list','text'     -> the rows whose code is the text or whose name
//                                            is it (trimmed, any case), code matches first
//   sp_Bindora_SaveItem 'list','original code','code','name','extra1',..,'extra4'
//                                         -> nothing; adds a row (original code "") or
//                                            changes that row, its code included
//   sp_Bindora_DeleteItem 'list','code'   -> nothing; deletes the row
// Saves and deletes refuse lists that are not editable, and codes still in use by the
// columns the list names in usedBy (renaming or deleting them).
void registerBindoraProcedures(Registry &registry);

// The code of `table` (its column `codeColumn`) that is `code` but for letter case, other
// than `except` (the code of the row a change keeps); "" when there is none. Codes are
// told apart without regard to case: "er" is the code "ER" again. The table is locked
// first (Db::Connection::lockForReplace) until the caller's transaction ends, so that of
// two clerks adding "er" and "ER" at once the second finds the first one's code.
QString takenCode(Db::Connection &c, const QString &table, const QString &codeColumn, const QString &code,
    const QString &except = QString());

} // namespace Server
