#pragma once

#include <QString>

namespace Db {

// A database name becomes a file name (embedded) or a server-side name: it must be plain
// (letters, digits, '_' and '-'). Throws Db::Error for any other name.
void checkDatabaseName(const QString &database);

} // namespace Db
