#pragma once

#include "platform/db/Call.h"
#include "platform/db/Dialect.h"
#include "platform/db/Recordset.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>

namespace Db {

class Connection;

// Where a connection goes. An empty server or "(local)" is the embedded SQLite
// database of that name in the user's data folder; any other server is a PostgreSQL
// host[:port].
struct Endpoint {
    QString server;
    QString database;
    QString user;
    QString password;
    // Embedded only: an explicit file instead of the data folder (tests, tools).
    QString sqliteFile;

    bool isEmbedded() const;
};

// The server side: runs stored procedures and keeps the schema up to date.
class ProcedureHost {
public:
    virtual ~ProcedureHost() = default;
    // Brings the schema up to date; called whenever a connection opens a database.
    virtual void prepare(Connection &connection) = 0;
    // Runs a procedure. Unknown names and wrong argument counts throw Db::Error.
    virtual Recordset run(Connection &connection, const Call &call) = 0;
    // The declared lengths of a table's text columns, by lower-case column name (table
    // name in lower case too); a column without a length is not listed.
    virtual QHash<QString, int> columnLengths(const QString &table) const = 0;
};

// One open database connection: procedure calls for the program, bound SQL for the
// procedures, and a transaction scope.
class Connection {
public:
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Opens the database and brings its schema up to date. Throws Db::Error.
    static std::unique_ptr<Connection> connect(const Endpoint &endpoint);
    // Loads the drivers of both engines, whose libraries take a while to load, ahead of
    // the first connection (a start-up does it while the user types). Opens nothing.
    static void loadDrivers();
    static void setProcedureHost(ProcedureHost *host);
    // The embedded database file of a database name (created folders included).
    static QString embeddedFile(const QString &database);

    Engine engine() const { return m_dialect.engine(); }
    const Dialect &dialect() const { return m_dialect; }
    const Endpoint &endpoint() const { return m_endpoint; }

    // The database that statements run in. Setting another one reopens the connection
    // on it (and brings its schema up to date).
    QString defaultDatabase() const { return m_endpoint.database; }
    void setDefaultDatabase(const QString &database);

    // A read: the procedure's rows as an open set that remembers its call.
    Recordset open(const Call &call);
    // A write (or any call whose rows the caller may ignore).
    Recordset execute(const Call &call);

    // Bound SQL for the server's procedures. Values are bound, never spliced.
    Recordset select(const QString &sql, const QVariantList &binds = {});
    int exec(const QString &sql, const QVariantList &binds = {}); // rows affected
    QVariant scalar(const QString &sql, const QVariantList &binds = {});

    // A forward-only read for callers that only stream rows (reports): runs a bound
    // SELECT and hands each row to `onRow` as it arrives, keeping none; `onRow` returns
    // false to stop early. Returns the number of rows handed over. The row is valid only
    // inside the call. Errors throw Db::Error.
    qint64 forEachRow(
        const QString &sql, const QVariantList &binds, const std::function<bool(const RowView &row)> &onRow);

    // All or nothing: the outermost scope is a transaction, inner scopes savepoints.
    // A scope that ends without commit() rolls back its work.
    class Transaction {
    public:
        explicit Transaction(Connection &connection);
        ~Transaction();
        Transaction(const Transaction &) = delete;
        Transaction &operator=(const Transaction &) = delete;
        void commit();

    private:
        Connection &m_connection;
        int m_level;
        bool m_done = false;
    };

    // A save that replaces a whole table calls this first, inside its transaction: other
    // writers of the table wait until it commits, so concurrent replaces run one after
    // the other and the last one wins whole. Readers are not held up.
    void lockForReplace(const QString &table);

    // The declared length of a text column (0: none, or no such column), as the schema
    // declares it: the limit the statements' values are checked against.
    int columnLength(const QString &table, const QString &column);

    QSqlDatabase database() const { return m_db; }

private:
    friend class ConnectionTesting;
    // How long an embedded session waits for another user's write lock before it says
    // the data is busy (milliseconds). Only tests shorten it.
    static inline int s_busyWaitMs = 10000;

    explicit Connection(const Endpoint &endpoint);
    // `reopening`: the session opens its database again after losing it; an embedded
    // file that is not there is then said so, never created afresh.
    void openDatabase(bool reopening = false);
    void openEmbeddedFile(const QString &file, bool reopening);
    // `optimize` off: nothing more is written (the file is no longer the session's).
    void closeDatabase(bool optimize = true);
    void reopenIfLost();
    void checkEmbeddedFile();
    void letGoOfEmbeddedFile();
    bool isLost(const QSqlError &error);
    // The column a statement's value is written to, and its declared length (0: none).
    struct Target {
        QString column;
        int length = 0;
    };
    using Targets = QList<Target>;

    QSqlQuery &run(const QString &sql, const QVariantList &binds, QSqlQuery &oneOff, bool reuse);
    void markLost();
    QString lostText() const;
    void checkValues(const QString &sql, const QVariantList &binds);
    const Targets &targetsOf(const QString &sql);
    QHash<QString, int> tableLengths(const QString &table);
    std::shared_ptr<const Columns> columnsOf(const QString &sql, const QSqlQuery &query);
    void begin();
    void finish(bool commit);
    [[noreturn]] void fail(const QString &what, const QString &detail) const;
    [[noreturn]] void fail(const QString &what, const QSqlError &error, bool reading = false) const;

    Endpoint m_endpoint;
    Dialect m_dialect;
    QString m_name;
    QSqlDatabase m_db;
    QHash<QString, QSqlQuery> m_statements;
    // Prepared queries that failed inside the transaction, let go when it ends.
    QList<QSqlQuery> m_spentStatements;
    QHash<QString, std::shared_ptr<const Columns>> m_columnNames;
    QHash<QString, Targets> m_limits; // by statement
    QHash<QString, QHash<QString, int>> m_tableLengths; // by table
    int m_depth = 0;
    QString m_file; // the embedded database file, for messages
    bool m_lost = false; // the server (or the embedded file) went away; the next statement reconnects
};

} // namespace Db
