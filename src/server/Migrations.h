#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace Db {
class Connection;
}

namespace Server {

// One numbered step of the schema. Statements may use the type placeholders of
// Db::Dialect ({DATE}, {MONEY}, ...). A released step is never edited; a new step is
// appended instead.
struct Migration {
    int version;
    QString description;
    QStringList statements; // both engines
    QStringList postgresStatements; // PostgreSQL only, after the common ones
    QStringList sqliteStatements; // SQLite only, after the common ones
};

const QList<Migration> &migrations();

// The declared length of every text column (VARCHAR(n)), by lower-case table and column
// name, as the steps leave the schema on PostgreSQL; the statements check the values
// they write against it on both engines (SQLite keeps the length it was first given).
const QHash<QString, QHash<QString, int>> &declaredColumnLengths();

// The schema version of the connected database (0 for a new one).
int schemaVersion(Db::Connection &connection);

// Applies every step above the database's version, each in its own transaction.
void migrate(Db::Connection &connection);

// Brings the planner's statistics up to date after the schema or many rows changed
// (ANALYZE on SQLite).
void refreshStatistics(Db::Connection &connection);

} // namespace Server
