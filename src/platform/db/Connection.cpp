#include "platform/db/Connection.h"

#include "platform/db/Error.h"

#include <QAtomicInt>
#include <QDir>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlRecord>
#include <QStandardPaths>

namespace Db {

namespace {

ProcedureHost *g_host = nullptr;

bool isEmbeddedServer(const QString &server)
{
    const QString s = server.trimmed();
    return s.isEmpty() || s.compare(QLatin1String("(local)"), Qt::CaseInsensitive) == 0;
}

// A database name becomes a file name (embedded) or a server-side name: keep it plain.
void checkDatabaseName(const QString &database)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_-]{0,62}$"));
    if (!plain.match(database).hasMatch())
        throw Error(QStringLiteral("\"%1\" is not a valid database name.").arg(database));
}

QString nextConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("mirrane-%1").arg(counter.fetchAndAddRelaxed(1));
}

} // namespace

bool Endpoint::isEmbedded() const
{
    return isEmbeddedServer(server);
}

Connection::Connection(const Endpoint &endpoint)
    : m_endpoint(endpoint)
    , m_dialect(endpoint.isEmbedded() ? Engine::Sqlite : Engine::Postgres)
    , m_name(nextConnectionName())
{
}

Connection::~Connection()
{
    closeDatabase();
}

void Connection::setProcedureHost(ProcedureHost *host)
{
    g_host = host;
}

QString Connection::embeddedFile(const QString &database)
{
    checkDatabaseName(database);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        throw Error(QStringLiteral("Cannot create the data folder \"%1\".").arg(folder));
    return QDir(folder).filePath(database + QStringLiteral(".db"));
}

std::unique_ptr<Connection> Connection::connect(const Endpoint &endpoint)
{
    std::unique_ptr<Connection> connection(new Connection(endpoint));
    connection->openDatabase();
    return connection;
}

void Connection::openDatabase()
{
    if (!g_host)
        throw Error(QStringLiteral("No database procedures are installed."));

    if (engine() == Engine::Sqlite) {
        const QString file
            = m_endpoint.sqliteFile.isEmpty() ? embeddedFile(m_endpoint.database) : m_endpoint.sqliteFile;
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        m_db.setDatabaseName(file);
        m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    } else {
        checkDatabaseName(m_endpoint.database);
        QString host = m_endpoint.server.trimmed();
        int port = 5432;
        const qsizetype colon = host.lastIndexOf(QLatin1Char(':'));
        if (colon > 0) {
            bool ok = false;
            port = host.mid(colon + 1).toInt(&ok);
            if (!ok || port <= 0 || port > 65535)
                throw Error(QStringLiteral("\"%1\" is not a valid server port.").arg(host.mid(colon + 1)));
            host.truncate(colon);
        }
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_name);
        m_db.setHostName(host);
        m_db.setPort(port);
        m_db.setDatabaseName(m_endpoint.database);
        m_db.setUserName(m_endpoint.user);
        m_db.setPassword(m_endpoint.password);
        m_db.setConnectOptions(QStringLiteral("connect_timeout=10"));
    }
    if (!m_db.isValid())
        fail(QStringLiteral("Cannot load the database driver"), m_db.lastError().text());
    if (!m_db.open()) {
        const QString detail = m_db.lastError().text();
        closeDatabase();
        if (engine() == Engine::Sqlite)
            fail(QStringLiteral("Cannot open the database \"%1\"").arg(m_endpoint.database), detail);
        fail(QStringLiteral("Cannot connect to the database \"%1\" on the server \"%2\"")
                 .arg(m_endpoint.database, m_endpoint.server),
            detail);
    }
    m_dialect.initialise(m_db);
    g_host->prepare(*this);
}

void Connection::closeDatabase()
{
    m_statements.clear();
    m_columnNames.clear();
    m_depth = 0;
    if (m_db.isValid()) {
        if (engine() == Engine::Sqlite && m_db.isOpen())
            QSqlQuery(m_db).exec(QStringLiteral("PRAGMA optimize")); // statistics the session's queries want
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
}

void Connection::setDefaultDatabase(const QString &database)
{
    if (database == m_endpoint.database)
        return;
    if (m_depth > 0)
        throw Error(QStringLiteral("Cannot change the database inside a transaction."));
    checkDatabaseName(database);
    closeDatabase();
    m_endpoint.database = database;
    if (engine() == Engine::Sqlite)
        m_endpoint.sqliteFile.clear();
    openDatabase();
}

Recordset Connection::open(const Call &call)
{
    if (!g_host)
        throw Error(QStringLiteral("No database procedures are installed."));
    Recordset rs = g_host->run(*this, call);
    rs.setSource(this, call);
    return rs;
}

Recordset Connection::execute(const Call &call)
{
    return open(call);
}

void Connection::fail(const QString &what, const QString &detail) const
{
    const QString text = detail.trimmed();
    throw Error(text.isEmpty() ? QString(what + QLatin1Char('.')) : QString(what + QStringLiteral(": ") + text));
}

QSqlQuery &Connection::prepared(const QString &sql)
{
    auto it = m_statements.find(sql);
    if (it != m_statements.end())
        return it.value();
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        fail(QStringLiteral("A database statement could not be prepared"), query.lastError().text());
    return m_statements.insert(sql, query).value();
}

QSqlQuery &Connection::run(const QString &sql, const QVariantList &binds, QSqlQuery &oneOff)
{
    // Statements without values run as they are (PostgreSQL cannot prepare DDL);
    // statements with values are prepared once and their values bound.
    QSqlQuery *query = &oneOff;
    if (binds.isEmpty()) {
        oneOff = QSqlQuery(m_db);
        oneOff.setForwardOnly(true);
        if (oneOff.exec(sql))
            return oneOff;
    } else {
        query = &prepared(sql);
        for (qsizetype i = 0; i < binds.size(); ++i)
            query->bindValue(int(i), m_dialect.bindValue(binds.at(i)));
        if (query->exec())
            return *query;
    }
    const QString detail = query->lastError().text();
    query->finish();
    // A failed statement can leave a prepared query unusable; prepare it anew next time.
    m_statements.remove(sql);
    fail(QStringLiteral("A database statement failed"), detail);
}

std::shared_ptr<const Columns> Connection::columnsOf(const QString &sql, const QSqlQuery &query)
{
    auto names = m_columnNames.find(sql);
    if (names == m_columnNames.end())
        names = m_columnNames.insert(sql, std::make_shared<const Columns>(m_dialect.columnNames(sql, query.record())));
    return names.value();
}

Recordset Connection::select(const QString &sql, const QVariantList &binds)
{
    QSqlQuery oneOff;
    QSqlQuery &query = run(sql, binds, oneOff);
    const std::shared_ptr<const Columns> columns = columnsOf(sql, query);
    const int width = columns->size();

    Recordset::Builder rows(columns);
    while (query.next()) {
        for (int c = 0; c < width; ++c)
            rows.add(query.value(c));
    }
    query.finish();
    return rows.finish();
}

qint64 Connection::forEachRow(
    const QString &sql, const QVariantList &binds, const std::function<bool(const RowView &)> &onRow)
{
    // A query of its own, not one of the prepared statements that other calls reuse.
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    bool ok = query.prepare(sql);
    if (ok) {
        for (qsizetype i = 0; i < binds.size(); ++i)
            query.bindValue(int(i), m_dialect.bindValue(binds.at(i)));
        ok = query.exec();
    }
    if (!ok)
        fail(QStringLiteral("A database statement failed"), query.lastError().text());

    const RowView row(columnsOf(sql, query), query);
    qint64 count = 0;
    while (query.next()) {
        ++count;
        if (!onRow(row))
            break;
    }
    query.finish();
    return count;
}

int Connection::exec(const QString &sql, const QVariantList &binds)
{
    QSqlQuery oneOff;
    QSqlQuery &query = run(sql, binds, oneOff);
    const int affected = query.numRowsAffected();
    query.finish();
    return affected;
}

QVariant Connection::scalar(const QString &sql, const QVariantList &binds)
{
    Recordset rs = select(sql, binds);
    return rs.eof() || rs.fieldCount() == 0 ? QVariant() : rs.value(0);
}

void Connection::begin()
{
    if (m_depth == 0) {
        if (!m_db.transaction())
            fail(QStringLiteral("Cannot start a transaction"), m_db.lastError().text());
    } else {
        exec(QStringLiteral("SAVEPOINT mirrane_%1").arg(m_depth));
    }
    ++m_depth;
}

void Connection::finish(bool commit)
{
    if (m_depth == 0)
        return;
    --m_depth;
    if (m_depth == 0) {
        const bool ok = commit ? m_db.commit() : m_db.rollback();
        if (!ok && commit) {
            const QString detail = m_db.lastError().text();
            m_db.rollback();
            fail(QStringLiteral("Cannot save the changes"), detail);
        }
        return;
    }
    if (!commit)
        exec(QStringLiteral("ROLLBACK TO SAVEPOINT mirrane_%1").arg(m_depth));
    exec(QStringLiteral("RELEASE SAVEPOINT mirrane_%1").arg(m_depth));
}

Connection::Transaction::Transaction(Connection &connection)
    : m_connection(connection)
{
    m_connection.begin();
    m_level = m_connection.m_depth;
}

Connection::Transaction::~Transaction()
{
    if (!m_done && m_connection.m_depth == m_level) {
        try {
            m_connection.finish(false);
        } catch (const Error &) {
            // A rollback that fails leaves nothing more to undo here.
        }
    }
}

void Connection::Transaction::commit()
{
    if (m_done)
        return;
    m_done = true;
    m_connection.finish(true);
}

} // namespace Db
