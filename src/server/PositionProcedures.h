#pragma once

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

// The position file, the plantilla item manager and the position level editor
// (docs/database.md, "Positions and plantilla items").
void registerPositionProcedures(Registry &registry);

} // namespace Server
