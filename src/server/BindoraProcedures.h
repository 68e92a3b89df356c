#pragma once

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

} // namespace Server
