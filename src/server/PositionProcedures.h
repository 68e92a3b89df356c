#pragma once

#include "server/TableDeclaration.h"

#include <QStringList>

namespace Server {

class Registry;

// The position master's plantilla columns and level (tbcPosition), and the plantilla
// items (tbcPositionItem): one row per item, page, item type and PT #, each of one
// position, vacant or held by one employee (HolderEmpNum). The holder's tbcMaster
// Item and Page follow the item they hold.
QStringList positionTableStatements();
// PostgreSQL only: the position title takes 200 characters.
QStringList positionPostgresStatements();

// The position master as the position file saves it: the save's values are the columns
// of `save` in order (sp_SaveBuildPosition); the add (sp_Mirrane_AddBuildPosition) takes
// them without the code, which it allocates. Both are written out and check more than
// the columns do. The table itself is a code table with the plantilla columns added.
TableDeclaration positionTable();

// The position file, the plantilla item manager and the position level editor
// (docs/database.md, "Positions and plantilla items"). The position file and the level
// editor write different columns of a position, and each save sends the values it read
// of its own columns, which the position must still hold (a position keeps no version).
void registerPositionProcedures(Registry &registry);

} // namespace Server
