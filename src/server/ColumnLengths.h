#pragma once

#include "server/TableDeclaration.h"

#include <QHash>
#include <QList>
#include <QString>

namespace Server {

// Every table declared once: the TableDeclarations of src/server and the employee
// master (masterColumns(), as a declaration of its columns alone).
const QList<TableDeclaration> &declaredTables();

// The length of each text column (VARCHAR(n)) of `table`, by lower-case column name:
// the declaration's for a declared table, else what the schema steps leave
// (undeclaredColumnLengths()). Column::Text of length 0 (TEXT) has none. The connection
// checks the values a statement writes against it, the windows give their boxes it.
QHash<QString, int> columnLengths(const QString &table);

} // namespace Server
