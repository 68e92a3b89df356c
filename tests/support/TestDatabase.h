#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Error.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

// Database tests run on every engine: SQLite always, PostgreSQL when MIRRANE_PG_TEST
// names a reachable server as postgresql://user[:password]@host[:port].
//
//   void tst_X::save_data() { TestDatabase::addEngineColumn(); ... }
//   void tst_X::save() { QFETCH(QString, engine); TestDatabase db(engine); db.connection().open(...); }
//
// Without a server there is no "postgres" row: a body written for PostgreSQL never runs
// on another engine. A database of an engine that cannot run here is refused as SKIP
// (its body then runs on a throwaway SQLite database whose results do not count), so a
// test that asks for one outside the rows checks engines() first and ends itself.
class TestDatabase {
public:
    // Adds the column "engine" and a row for each engine that can run here: "sqlite",
    // and "postgres" when there is a server.
    static void addEngineColumn();
    // The engines that can run here.
    static QStringList engines();

    enum class Schema {
        Current, // the schema of the current migrations, and a connection of its owner
        None, // an empty database and no connection yet: a first start
    };

    // A new database of that engine.
    explicit TestDatabase(const QString &engine = QStringLiteral("sqlite"), Schema schema = Schema::Current);
    ~TestDatabase();

    // The owner's connection (opened on first use for Schema::None).
    Db::Connection &connection()
    {
        if (!m_connection)
            m_connection = Db::Connection::connect(m_endpoint);
        return *m_connection;
    }
    const Db::Endpoint &endpoint() const { return m_endpoint; }
    QString engine() const { return m_engine; }

    // The same database as a clerk sees it: on PostgreSQL the log-in of MIRRANE_PG_CLERK,
    // a member of the clerks' role, which this grants README's data rights on the
    // database; on SQLite the same file. Empty when no clerk log-in is configured.
    std::optional<Db::Endpoint> clerkEndpoint();

    // Points the user's data folder (the embedded database's home) at a fresh temporary
    // folder for the rest of this process. Call first thing in initTestCase().
    static void useFreshDataFolder()
    {
        static QTemporaryDir folder;
        if (!folder.isValid())
            qFatal("Cannot make a temporary data folder");
        qputenv("XDG_DATA_HOME", QFile::encodeName(folder.path()));
    }

    // Every row of a result as text (the layer's text of each field), for QCOMPARE.
    static QList<QStringList> rows(const Db::Recordset &set);
    // The same without the columns that carry a row's version (RowVersion, ItemVersion,
    // ...): numbers the database draws, which a comparison of values leaves out.
    static QList<QStringList> rowsWithoutVersions(const Db::Recordset &set);

    // The columns of `table` as the engine has them, by lower-case name: the engine's
    // type and the declared text length (0 where the engine keeps none: SQLite, numbers).
    static QHash<QString, QStringList> tableColumns(Db::Connection &c, const QString &table);

    // Sets the source that the database draws row versions from (the sequence on
    // PostgreSQL, the counter row on SQLite): the next version given is `last` + 1.
    static void moveVersionSource(Db::Connection &c, qint64 last);

    // The grants of the clerks' role on a database (README), in order.
    static QStringList clerkGrants(const QString &database);

    // The message of the failure that `work` ends in, as a clerk reads it ("" when none),
    // and its kind in `kind`.
    static QString failure(const std::function<void()> &work, Db::Error::Kind *kind = nullptr);
    // The refusal of a save of a record or line that was saved since the window opened it.
    static QString changedText(const QString &what);

private:
    QTemporaryDir m_dir;
    QString m_engine;
    Db::Endpoint m_endpoint;
    std::unique_ptr<Db::Connection> m_connection;
    QString m_pgAdminConnection;
    bool m_granted = false;
};
