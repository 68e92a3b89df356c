#pragma once

#include "platform/db/Connection.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// Database tests run on every engine: SQLite always, PostgreSQL when MIRRANE_PG_TEST
// names a reachable server as postgresql://user[:password]@host[:port].
//
//   void tst_X::save_data() { TestDatabase::addEngineColumn(); ... }
//   void tst_X::save() { QFETCH(QString, engine); TestDatabase db(engine); db.connection().open(...); }
class TestDatabase {
public:
    // Adds the column "engine" and one row per available engine (rows "sqlite", "postgres").
    static void addEngineColumn();
    static QStringList engines();

    // A new, empty database of that engine, with the schema of the current migrations.
    explicit TestDatabase(const QString &engine = QStringLiteral("sqlite"));
    ~TestDatabase();

    Db::Connection &connection() { return *m_connection; }
    const Db::Endpoint &endpoint() const { return m_endpoint; }

    // Every row of a result as text (the layer's text of each field), for QCOMPARE.
    static QList<QStringList> rows(const Db::Recordset &set);

private:
    QTemporaryDir m_dir;
    Db::Endpoint m_endpoint;
    std::unique_ptr<Db::Connection> m_connection;
    QString m_pgAdminConnection;
};
