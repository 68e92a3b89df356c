#include "TestDatabase.h"

#include "platform/db/UserMessage.h"
#include "server/Registry.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QUrl>

#include <utility>

namespace {

struct PgServer {
    QString host;
    int port = 5432;
    QString user;
    QString password;
};

std::optional<PgServer> pgServer()
{
    const QString server = qEnvironmentVariable("MIRRANE_PG_TEST");
    if (server.isEmpty())
        return std::nullopt;
    const QUrl url(server);
    if (!url.isValid() || url.host().isEmpty())
        qFatal("MIRRANE_PG_TEST must read postgresql://user[:password]@host[:port]");
    return PgServer{url.host(), url.port(5432), url.userName(), url.password()};
}

// Runs one statement on the server's maintenance database.
void adminExec(const QString &connectionName, const PgServer &pg, const QString &sql)
{
    {
        QSqlDatabase db = QSqlDatabase::contains(connectionName)
            ? QSqlDatabase::database(connectionName, false)
            : QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
        db.setHostName(pg.host);
        db.setPort(pg.port);
        db.setUserName(pg.user);
        db.setPassword(pg.password);
        db.setDatabaseName(QStringLiteral("postgres"));
        if (!db.isOpen() && !db.open())
            qFatal("Cannot reach the PostgreSQL test server: %s", qPrintable(db.lastError().text()));
        QSqlQuery q(db);
        if (!q.exec(sql))
            qFatal("PostgreSQL test server: %s", qPrintable(q.lastError().text()));
    }
}

} // namespace

QStringList TestDatabase::engines()
{
    QStringList list{QStringLiteral("sqlite")};
    if (pgServer())
        list << QStringLiteral("postgres");
    return list;
}

void TestDatabase::addEngineColumn()
{
    QTest::addColumn<QString>("engine");
    const QStringList here = engines();
    for (const QString &engine : here)
        QTest::newRow(qPrintable(engine)) << engine;
    static bool told = false;
    if (!here.contains(QLatin1String("postgres")) && !std::exchange(told, true))
        qInfo(
            "No PostgreSQL server: the PostgreSQL rows are left out (set MIRRANE_PG_TEST; scripts/test.sh starts one)");
}

QStringList TestDatabase::clerkGrants(const QString &database)
{
    return {
        QStringLiteral("GRANT CONNECT ON DATABASE %1 TO mirrane_clerks").arg(database),
        QStringLiteral("GRANT USAGE ON SCHEMA public TO mirrane_clerks"),
        QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public TO mirrane_clerks"),
        QStringLiteral("GRANT USAGE, SELECT ON ALL SEQUENCES IN SCHEMA public TO mirrane_clerks"),
        QStringLiteral("REVOKE INSERT, UPDATE, DELETE ON tbcPortivaUser FROM mirrane_clerks"),
    };
}

std::optional<Db::Endpoint> TestDatabase::clerkEndpoint()
{
    if (m_engine != QLatin1String("postgres"))
        return m_endpoint;
    const QString clerk = qEnvironmentVariable("MIRRANE_PG_CLERK");
    if (clerk.isEmpty())
        return std::nullopt;
    const QUrl url(clerk);
    if (!m_granted) {
        if (!m_connection)
            m_connection = Db::Connection::connect(m_endpoint);
        for (const QString &sql : clerkGrants(m_endpoint.database))
            m_connection->exec(sql);
        m_granted = true;
    }
    Db::Endpoint endpoint = m_endpoint;
    endpoint.server = url.host() + QLatin1Char(':') + QString::number(url.port(5432));
    endpoint.user = url.userName();
    endpoint.password = url.password();
    return endpoint;
}

TestDatabase::TestDatabase(const QString &engine, Schema schema)
    : m_engine(engine)
{
    Server::install();
    if (engine == QLatin1String("postgres") && !pgServer()) {
        QTest::qSkip("no PostgreSQL server: set MIRRANE_PG_TEST (scripts/test.sh starts one)", __FILE__, __LINE__);
        m_engine = QStringLiteral("sqlite");
    }
    if (m_engine == QLatin1String("sqlite")) {
        m_endpoint.database = QStringLiteral("PAYROLL_HOSPITAL");
        m_endpoint.sqliteFile = m_dir.filePath(QStringLiteral("test.db"));
    } else {
        const auto pg = pgServer();
        if (!pg)
            qFatal("PostgreSQL tests need MIRRANE_PG_TEST");
        m_endpoint.server = pg->host + QLatin1Char(':') + QString::number(pg->port);
        m_endpoint.user = pg->user;
        m_endpoint.password = pg->password;
        m_endpoint.database = QStringLiteral("mirrane_test_%1").arg(QRandomGenerator::global()->generate64(), 0, 36);
        m_pgAdminConnection = QStringLiteral("admin-") + m_endpoint.database;
        adminExec(m_pgAdminConnection, *pg, QStringLiteral("CREATE DATABASE %1").arg(m_endpoint.database));
    }
    if (schema == Schema::Current)
        m_connection = Db::Connection::connect(m_endpoint);
}

TestDatabase::~TestDatabase()
{
    m_connection.reset();
    if (!m_pgAdminConnection.isEmpty()) {
        adminExec(m_pgAdminConnection, *pgServer(),
            QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_endpoint.database));
        QSqlDatabase::removeDatabase(m_pgAdminConnection);
    }
}

QHash<QString, QStringList> TestDatabase::tableColumns(Db::Connection &c, const QString &table)
{
    const Db::Recordset schema = c.engine() == Db::Engine::Postgres
        ? c.select(QStringLiteral("SELECT column_name, data_type, COALESCE(character_maximum_length, 0)"
                                  " FROM information_schema.columns"
                                  " WHERE table_schema = current_schema() AND table_name = ?"),
            {table.toLower()})
        : c.select(QStringLiteral("SELECT name, type, 0 FROM pragma_table_info(?)"), {table});
    QHash<QString, QStringList> columns;
    for (const QStringList &row : rows(schema))
        columns.insert(row.at(0).toLower(), row.mid(1));
    return columns;
}

QList<QStringList> TestDatabase::rows(const Db::Recordset &set)
{
    QList<QStringList> out;
    for (const QVariantList &row : set.rows()) {
        QStringList cells;
        for (const QVariant &v : row)
            cells << Db::Recordset::toText(v);
        out << cells;
    }
    return out;
}

QList<QStringList> TestDatabase::rowsWithoutVersions(const Db::Recordset &set)
{
    QList<qsizetype> versions;
    const QStringList columns = set.columns();
    for (qsizetype i = columns.size() - 1; i >= 0; --i) {
        if (columns.at(i).endsWith(QLatin1String("Version"), Qt::CaseInsensitive))
            versions << i;
    }
    QList<QStringList> out = rows(set);
    for (QStringList &row : out) {
        for (const qsizetype i : versions)
            row.removeAt(i);
    }
    return out;
}

void TestDatabase::moveVersionSource(Db::Connection &c, qint64 last)
{
    if (c.engine() == Db::Engine::Postgres)
        c.scalar(QStringLiteral("SELECT pg_catalog.setval('mirrane_row_version', ?)"), {last});
    else
        c.exec(QStringLiteral("UPDATE tbcMirraneRowVersion SET LastVersion = ?"), {last});
}

QString TestDatabase::failure(const std::function<void()> &work, Db::Error::Kind *kind)
{
    try {
        work();
    } catch (const Db::Error &e) {
        if (kind)
            *kind = e.kind();
        return Db::userMessage(e);
    }
    return QString();
}

QString TestDatabase::changedText(const QString &what)
{
    return what
        + QStringLiteral(" was changed after this window opened it, in another window or by another user. Nothing was "
                         "saved; open it again to see what it holds now, then make your change again.");
}
