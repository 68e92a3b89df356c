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

// The length of every text column (VARCHAR(n)) of the tables that no declaration holds
// (declaredTables(): the code tables, the company profile, the users, ...), by lower-case
// table and column name, read from the steps' statements as they leave the schema on
// PostgreSQL (SQLite keeps the length it was first given). Ask columnLengths(), which
// answers from the declaration first.
const QHash<QString, QHash<QString, int>> &undeclaredColumnLengths();

// The schema version of the connected database (0 for a new one).
int schemaVersion(Db::Connection &connection);

// Applies every step above the database's version, each in its own transaction; only
// those up to `lastStep` when one is given (a database as an earlier program left it).
void migrate(Db::Connection &connection, int lastStep = 0);

// Brings the planner's statistics up to date after the schema or many rows changed
// (ANALYZE on SQLite).
void refreshStatistics(Db::Connection &connection);

} // namespace Server
