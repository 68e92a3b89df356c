#include "platform/db/Connection.h"

#include "platform/db/DatabaseName.h"
#include "platform/db/Error.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QStandardPaths>

#include <sqlite3.h>
#include <unistd.h>

#include <cstring>

namespace Db {

namespace {

ProcedureHost *g_host = nullptr;

bool isEmbeddedServer(const QString &server)
{
    const QString s = server.trimmed();
    return s.isEmpty() || s.compare(QLatin1String("(local)"), Qt::CaseInsensitive) == 0;
}

QString nextConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("mirrane-%1").arg(counter.fetchAndAddRelaxed(1));
}

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
    | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

// Takes every right of other users away from one of the program's own files or folders
// (the owner's own rights stay as they are).
void makePrivate(const QString &path)
{
    const QFileInfo info(path);
    if (info.ownerId() == ::geteuid() && (info.permissions() & kOthers))
        QFile::setPermissions(path, info.permissions() & ~kOthers);
}

// Whether this process may write the file or folder. The owner's own write bit counts
// too: root passes every permission test, but a file its owner marked read-only stays so.
bool writable(const QFileInfo &info)
{
    if (!info.isWritable())
        return false;
    return info.ownerId() != ::geteuid() || info.permissions().testFlag(QFileDevice::WriteOwner);
}

// The system's own words for the failures that users cause between them.
QString duplicateText()
{
    return QStringLiteral(
        "This entry already exists: it may have been saved meanwhile, in another window or by another user.");
}
QString rowGoneText()
{
    return QStringLiteral("The record was changed or deleted meanwhile, in another window or by another user. "
                          "Reload it and try again.");
}
QString busyText()
{
    return QStringLiteral("The same data are being saved in another window or by another user. Try again in a moment.");
}
QString tooLongText()
{
    return QStringLiteral("A value is longer than its field allows. Shorten it and save again.");
}
QString missingText()
{
    return QStringLiteral("A value that must be given is missing.");
}
QString refusedText()
{
    return QStringLiteral("The values do not agree with the rules of the database (a value out of range, or one "
                          "that other records do not allow).");
}
QString badValueText()
{
    return QStringLiteral("A value is not in a form that the database accepts.");
}
QString noRightText()
{
    return QStringLiteral("Your log-in has no right to make this change. Ask the person who manages the "
                          "database.");
}
QString noReadRightText()
{
    return QStringLiteral("Your log-in has no right to read these data. Ask the person who manages the database.");
}
QString controlText(const QString &field)
{
    if (field.isEmpty())
        return QStringLiteral("A text holds a control character (such as NUL) that cannot be stored. Remove it and "
                              "save again.");
    return QStringLiteral("%1 holds a control character (such as NUL) that cannot be stored. Remove it and save "
                          "again.")
        .arg(field);
}

QString unusableFileText(const QString &file)
{
    return QStringLiteral("The database file \"%1\" is damaged or is not a database of this program, so it cannot "
                          "be used. Restore the file from a backup, or ask the person who set it up.")
        .arg(QDir::toNativeSeparators(file));
}

QString goneFileText(const QString &file)
{
    return QStringLiteral("The database file \"%1\" is no longer there: it was moved, renamed, deleted or replaced "
                          "while the program was using it. Put the file back (or restore it from a backup), then try "
                          "again.")
        .arg(QDir::toNativeSeparators(file));
}

// What became of the embedded file that a session holds open: SQLite goes on reading
// and writing the file it opened even after another program removed, moved, replaced
// or emptied it, and says nothing, so that a save would be told done and then be lost.
enum class FileState { InPlace, Gone, NotADatabase };

sqlite3 *sqliteHandle(const QSqlDatabase &db)
{
    const QVariant handle = db.isValid() && db.isOpen() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.data());
}

FileState embeddedFileState(sqlite3 *sqlite)
{
    int moved = 0;
    if (sqlite3_file_control(sqlite, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved)
        return FileState::Gone;
    sqlite3_file *file = nullptr;
    if (sqlite3_file_control(sqlite, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods)
        return FileState::InPlace;
    // Every database file starts with these 16 bytes (the session made WAL its journal
    // as it opened, which wrote them into a new file).
    static constexpr char kHeader[16] = "SQLite format 3";
    char header[sizeof kHeader] = {};
    if (file->pMethods->xRead(file, header, int(sizeof header), 0) != SQLITE_OK
        || std::memcmp(header, kHeader, sizeof header) != 0)
        return FileState::NotADatabase;
    return FileState::InPlace;
}

// A server that cannot be reached: the log-in and every command while it is away.
QString unreachableText(const QString &server)
{
    return QStringLiteral("The database server \"%1\" cannot be reached. Check that the server's name and port are "
                          "right, that it is running and that the network works, then try again.")
        .arg(server);
}

// The database's own reason without the driver's part ("QPSQL: Unable to create
// query") and without the names of constraints and indexes.
QString withoutDriverWords(const QString &detail)
{
    static const QRegularExpression driver(QStringLiteral("\\s*\\(?Q(?:PSQL|SQLITE)[^\\n]*"));
    static const QRegularExpression constraint(
        QStringLiteral("\\s*(?:constraint|index)\\s+\"[^\"]*\""), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression state(QStringLiteral("\\s*\\(?SQLSTATE[^)\\n]*\\)?"));
    static const QRegularExpression severity(QStringLiteral("^\\s*(?:ERROR|FATAL|PANIC):\\s*"));
    static const QRegularExpression code(QStringLiteral("\\s*\\([0-9A-Z]{5}\\)"));
    // The first line: PostgreSQL adds the statement's text and a pointer below it.
    QString text = detail.trimmed().section(QLatin1Char('\n'), 0, 0);
    text.remove(severity);
    text.remove(driver);
    text.remove(constraint);
    text.remove(state);
    text.remove(code);
    return text.trimmed();
}

// A log-in that the server refuses, or a server that is not there, in the program's
// words; the server's own text only for a failure that fits neither.
[[noreturn]] void failToConnect(const Endpoint &endpoint, const QString &detail)
{
    const QString server = endpoint.server;
    const QString text = detail.toLower();
    const auto says = [&text](const char *words) { return text.contains(QLatin1String(words)); };
    if (says("password authentication failed") || says("no password supplied") || says("authentication failed for user")
        || (says("role \"") && says("does not exist"))) {
        throw Error(QStringLiteral("The database server \"%1\" refused the log-in of \"%2\": the user name or the "
                                   "password is not correct. Type them again; if they are right, ask the person "
                                   "who manages the database.")
                        .arg(server, endpoint.user),
            Error::Kind::LoginRefused);
    }
    if (says("permission denied for database"))
        throw Error(noReadRightText(), Error::Kind::ReadNotAllowed);
    if (says("database \"") && says("does not exist")) {
        throw Error(QStringLiteral("The database server \"%1\" has no database \"%2\". Check the server's name, or "
                                   "ask the person who manages the database.")
                        .arg(server, endpoint.database));
    }
    if (says("connection refused") || says("could not translate host name") || says("timeout expired")
        || says("no route to host") || says("network is unreachable") || says("name or service not known")
        || says("server closed the connection") || says("could not connect") || says("the database system is")
        || says("no such file or directory")) {
        throw Error(unreachableText(server), Error::Kind::Unreachable);
    }
    QString reason = withoutDriverWords(detail);
    if (reason.isEmpty())
        reason = QStringLiteral("the server gave no reason");
    throw Error(QStringLiteral("Cannot connect to the database \"%1\" on the server \"%2\": %3")
                    .arg(endpoint.database, server, reason));
}

// SQLite result codes (the primary code is the low byte of an extended one).
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteReadonly = 8;
constexpr int kSqliteIoError = 10;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteFull = 13;
constexpr int kSqliteCantOpen = 14;
constexpr int kSqliteConstraint = 19;
constexpr int kSqliteNotADatabase = 26;
constexpr int kSqliteForeignKey = 787; // SQLITE_CONSTRAINT_FOREIGNKEY

// Whether the statement begins with `word` (in any case), after any blanks.
bool startsWithWord(const QString &sql, const char *word)
{
    return QStringView(sql).trimmed().startsWith(QLatin1String(word), Qt::CaseInsensitive);
}

// A PostgreSQL SQLSTATE that means the session is gone.
bool isConnectionState(const QString &state)
{
    return state.startsWith(QLatin1String("08")) || state == QLatin1String("57P01") || state == QLatin1String("57P02")
        || state == QLatin1String("57P03");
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

void checkDatabaseName(const QString &database)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_-]{0,62}$"));
    if (!plain.match(database).hasMatch())
        throw Error(QStringLiteral("\"%1\" is not a valid database name.").arg(database));
}

QString Connection::embeddedFile(const QString &database)
{
    checkDatabaseName(database);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        throw Error(QStringLiteral("Cannot create the data folder \"%1\".").arg(folder));
    // Password hashes and personnel data: the folder is the user's alone.
    makePrivate(folder);
    return QDir(folder).filePath(database + QStringLiteral(".db"));
}

std::unique_ptr<Connection> Connection::connect(const Endpoint &endpoint)
{
    std::unique_ptr<Connection> connection(new Connection(endpoint));
    connection->openDatabase();
    return connection;
}

void Connection::loadDrivers()
{
    // A driver's library stays loaded once a connection has been made with it.
    for (const QString &driver : {QStringLiteral("QSQLITE"), QStringLiteral("QPSQL")}) {
        if (!QSqlDatabase::isDriverAvailable(driver))
            continue;
        const QString name = nextConnectionName();
        QSqlDatabase::addDatabase(driver, name);
        QSqlDatabase::removeDatabase(name);
    }
}

void Connection::openDatabase(bool reopening)
{
    if (!g_host)
        throw Error(QStringLiteral("No database procedures are installed."));

    if (engine() == Engine::Sqlite) {
        m_file = m_endpoint.sqliteFile.isEmpty() ? embeddedFile(m_endpoint.database) : m_endpoint.sqliteFile;
        openEmbeddedFile(m_file, reopening);
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        m_db.setDatabaseName(m_file);
        m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(s_busyWaitMs));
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
        // The session's settings travel with the log-on, which saves a round trip each:
        // notices below warnings are not sent, and a statement waits for another user's
        // lock as long as the embedded database waits (its busy timeout, 10 s), then tells
        // the user instead of hanging.
        m_db.setConnectOptions(
            QStringLiteral("connect_timeout=10;options='-c client_min_messages=warning -c lock_timeout=10s'"));
    }
    if (!m_db.isValid())
        fail(QStringLiteral("Cannot load the database driver"), QString());
    if (!m_db.open()) {
        const QString detail = m_db.lastError().databaseText();
        closeDatabase();
        if (engine() == Engine::Sqlite)
            fail(QStringLiteral("Cannot open the database file \"%1\"").arg(m_file), detail);
        failToConnect(m_endpoint, detail);
    }
    try {
        m_dialect.initialise(m_db);
    } catch (const Error &) {
        // SQLite opens any file; the first statement finds out that it holds no database.
        if (engine() == Engine::Sqlite)
            throw Error(unusableFileText(m_file), Error::Kind::Unusable);
        throw;
    }
    g_host->prepare(*this);
    // The upgrade may have changed columns that the statements' checks read.
    m_limits.clear();
    m_tableLengths.clear();
}

// The embedded file must be writable before SQLite touches it: a read-only file would
// open, fail only at the first save and leave read-only -wal and -shm files behind.
// The program's own data folder and file are private to the user.
void Connection::openEmbeddedFile(const QString &file, bool reopening)
{
    const QFileInfo info(file);
    if (reopening && (!info.exists() || info.size() == 0)) {
        // The file the session lost is not back (an empty one would be a new, empty
        // database, and SQLite would drop the journal that holds the session's last
        // saves).
        throw Error(info.exists() ? unusableFileText(file) : goneFileText(file), Error::Kind::Unusable);
    }
    const QFileInfo folder(info.absolutePath());
    const bool ownDataFolder = m_endpoint.sqliteFile.isEmpty();
    if (!folder.isDir())
        throw Error(QStringLiteral("The folder of the database file \"%1\" does not exist.").arg(file));
    if (!writable(folder)) {
        throw Error(QStringLiteral("The database file \"%1\" cannot be used: its folder \"%2\" is read-only "
                                   "(the database keeps its journal files beside it).")
                        .arg(file, folder.absoluteFilePath()));
    }
    if (!info.exists()) {
        // A new database starts as an empty file that only the user can read.
        QFile created(file);
        if (created.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (!created.setPermissions(kOwnerOnly))
                throw Error(QStringLiteral("Cannot make the database file \"%1\" private: %2")
                                .arg(file, created.errorString()));
            return;
        }
        // Another program may have created it at the same moment; that one is checked below.
        if (!QFileInfo::exists(file))
            throw Error(QStringLiteral("Cannot create the database file \"%1\": %2").arg(file, created.errorString()));
    }
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        const QFileInfo part(file + suffix);
        if (!part.exists())
            continue;
        if (!writable(part)) {
            throw Error(QStringLiteral("The database file \"%1\" is read-only. Make it writable for your user, "
                                       "or ask the person who set it up.")
                            .arg(part.absoluteFilePath()));
        }
        if (ownDataFolder)
            makePrivate(part.absoluteFilePath());
    }
}

void Connection::closeDatabase(bool optimize)
{
    m_spentStatements.clear();
    m_statements.clear();
    m_columnNames.clear();
    m_depth = 0;
    if (m_db.isValid()) {
        if (optimize && engine() == Engine::Sqlite && m_db.isOpen())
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
    QString text = withoutDriverWords(detail);
    if (text.isEmpty())
        text = QStringLiteral("the database gave no reason");
    throw Error(what + QStringLiteral(": ") + text);
}

// A failed statement in the program's own words: races between users get a kind of
// their own, values the database refuses say so; anything else keeps the database's
// reason without the driver's words or the names of constraints. `reading`: the
// statement only reads, on its own (a refusal then is not of a change).
void Connection::fail(const QString &what, const QSqlError &error, bool reading) const
{
    const QString code = error.nativeErrorCode();
    if (engine() == Engine::Postgres) {
        if (code == QLatin1String("23505"))
            throw Error(duplicateText(), Error::Kind::Duplicate);
        if (code == QLatin1String("23503"))
            throw Error(rowGoneText(), Error::Kind::RowGone);
        if (code == QLatin1String("55P03") || code == QLatin1String("40001") || code == QLatin1String("40P01"))
            throw Error(busyText(), Error::Kind::Busy);
        if (code == QLatin1String("22001"))
            throw Error(tooLongText());
        if (code == QLatin1String("23502"))
            throw Error(missingText());
        if (code.startsWith(QLatin1String("23")))
            throw Error(refusedText());
        if (code == QLatin1String("22021") || code == QLatin1String("22P05"))
            throw Error(controlText(QString()));
        if (code.startsWith(QLatin1String("22")))
            throw Error(badValueText());
        if (code == QLatin1String("42501")) {
            if (reading)
                throw Error(noReadRightText(), Error::Kind::ReadNotAllowed);
            throw Error(noRightText(), Error::Kind::NotAllowed);
        }
        fail(what, error.databaseText());
    }
    const int extended = code.toInt();
    const int primary = extended & 0xFF;
    const QString text = error.databaseText();
    if (primary == kSqliteConstraint) {
        if (extended == kSqliteForeignKey || text.contains(QLatin1String("FOREIGN KEY")))
            throw Error(rowGoneText(), Error::Kind::RowGone);
        if (text.contains(QLatin1String("UNIQUE")) || text.contains(QLatin1String("PRIMARY KEY")))
            throw Error(duplicateText(), Error::Kind::Duplicate);
        if (text.contains(QLatin1String("NOT NULL")))
            throw Error(missingText());
        throw Error(refusedText());
    }
    if (primary == kSqliteBusy || primary == kSqliteLocked)
        throw Error(busyText(), Error::Kind::Busy);
    switch (primary) {
    case kSqliteCorrupt:
    case kSqliteNotADatabase:
        throw Error(unusableFileText(m_file), Error::Kind::Unusable);
    case kSqliteReadonly:
    case kSqliteIoError:
    case kSqliteFull:
    case kSqliteCantOpen:
        fail(QStringLiteral("%1 (database file \"%2\")").arg(what, m_file), text);
    default:
        fail(what, text);
    }
}

// Whether a failed statement failed because the server went away. Only PostgreSQL
// sessions can be lost; a failure without a state is checked with a trivial query.
bool Connection::isLost(const QSqlError &error)
{
    if (engine() != Engine::Postgres)
        return false;
    const QString state = error.nativeErrorCode();
    if (isConnectionState(state))
        return true;
    if (!state.isEmpty())
        return false;
    if (!m_db.isOpen())
        return true;
    QSqlQuery probe(m_db);
    if (probe.exec(QStringLiteral("SELECT 1")))
        return false;
    const QString probeState = probe.lastError().nativeErrorCode();
    return probeState.isEmpty() || isConnectionState(probeState);
}

// After the server went away, the next statement opens the session again, once, with
// the same log-on. A server that still cannot be reached is said so; the connection
// stays marked and the next statement tries again.
void Connection::reopenIfLost()
{
    if (!m_lost)
        return;
    closeDatabase();
    m_lost = false;
    try {
        openDatabase(true);
    } catch (const Error &e) {
        if (engine() == Engine::Sqlite) {
            // The embedded file is still gone or unusable: said as such, and nothing of
            // the session's journal goes into what lies at its name now.
            letGoOfEmbeddedFile();
            m_lost = true;
            throw;
        }
        closeDatabase();
        m_lost = true;
        // A server that refuses the log-in now (a password changed meanwhile) says so.
        if (e.kind() == Error::Kind::Unreachable || e.kind() == Error::Kind::LoginRefused)
            throw;
        throw Error(
            unreachableText(m_endpoint.server) + QStringLiteral("\n\n") + e.message(), Error::Kind::Unreachable);
    }
}

// Every statement runs here: select, exec, forEachRow, the procedures' statements and
// the transaction's own. Statements without values run as they are (PostgreSQL cannot
// prepare DDL); statements with values are prepared and their values bound, through the
// cache of prepared statements unless `reuse` is off (a query of the caller's own, so
// that a streaming read does not hold one that other calls reuse). A statement outside
// a transaction that finds the server gone reconnects and runs once more.
QSqlQuery &Connection::run(const QString &sql, const QVariantList &binds, QSqlQuery &oneOff, bool reuse)
{
    for (bool retried = false;; retried = true) {
        reopenIfLost();
        if (m_depth == 0 && engine() == Engine::Sqlite)
            checkEmbeddedFile();
        if (!binds.isEmpty())
            checkValues(sql, binds);
        QSqlError error;
        QString what = QStringLiteral("A database statement failed");
        if (binds.isEmpty() || !reuse) {
            oneOff = QSqlQuery(m_db);
            oneOff.setForwardOnly(true);
            bool ok = false;
            if (binds.isEmpty()) {
                ok = oneOff.exec(sql);
            } else if (oneOff.prepare(sql)) {
                for (qsizetype i = 0; i < binds.size(); ++i)
                    oneOff.bindValue(int(i), m_dialect.bindValue(binds.at(i)));
                ok = oneOff.exec();
            }
            if (ok)
                return oneOff;
            error = oneOff.lastError();
            oneOff.finish();
            if (m_depth > 0 && !binds.isEmpty()) {
                m_spentStatements.push_back(oneOff);
                oneOff = QSqlQuery();
            }
        } else {
            auto it = m_statements.find(sql);
            if (it == m_statements.end()) {
                QSqlQuery query(m_db);
                query.setForwardOnly(true);
                if (query.prepare(sql))
                    it = m_statements.insert(sql, query);
                else
                    error = query.lastError();
            }
            if (it != m_statements.end()) {
                QSqlQuery &query = it.value();
                for (qsizetype i = 0; i < binds.size(); ++i)
                    query.bindValue(int(i), m_dialect.bindValue(binds.at(i)));
                if (query.exec())
                    return query;
                error = query.lastError();
                query.finish();
                // A failed statement can leave a prepared query unusable; prepare it anew next time.
                // Inside a transaction the server now refuses every command until the
                // rollback, the query's own deallocation too: it is let go after the
                // transaction ends.
                if (m_depth > 0)
                    m_spentStatements.push_back(query);
                m_statements.remove(sql);
            } else {
                what = QStringLiteral("A database statement could not be prepared");
            }
        }
        if (!isLost(error))
            fail(what, error, m_depth == 0 && startsWithWord(sql, "SELECT"));
        const bool inTransaction = m_depth > 0;
        oneOff = QSqlQuery();
        markLost();
        if (inTransaction || retried)
            throw Error(lostText(), Error::Kind::ConnectionLost);
    }
}

// Before each statement outside a transaction (a transaction's own BEGIN too): the
// embedded file must still be the one the session opened, and a database. If it is
// not, the session lets go of it without writing anything more (what it saved stays in
// the journal beside the file's name, for the file when it is put back) and says so;
// the next statement opens the file again once it is back.
void Connection::checkEmbeddedFile()
{
    sqlite3 *sqlite = sqliteHandle(m_db);
    if (!sqlite)
        return;
    const FileState state = embeddedFileState(sqlite);
    if (state == FileState::InPlace)
        return;
    letGoOfEmbeddedFile();
    m_lost = true;
    throw Error(state == FileState::Gone ? goneFileText(m_file) : unusableFileText(m_file), Error::Kind::Unusable);
}

// Closes the embedded file without writing to it: SQLite would otherwise copy its
// journal into the file as it closes.
void Connection::letGoOfEmbeddedFile()
{
    if (sqlite3 *sqlite = sqliteHandle(m_db))
        sqlite3_db_config(sqlite, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    closeDatabase(false);
}

void Connection::markLost()
{
    closeDatabase();
    m_lost = true;
}

QString Connection::lostText() const
{
    return QStringLiteral("The connection to the database server \"%1\" was lost, and the last action was not "
                          "completed. Try it again.")
        .arg(m_endpoint.server);
}

namespace {

// Whether the statement begins with INSERT or UPDATE, the only forms whose values
// Connection::targetsOf() finds columns for.
bool mayHaveTargets(const QString &sql)
{
    return startsWithWord(sql, "INSERT") || startsWithWord(sql, "UPDATE");
}

} // namespace

// The text values of a statement, checked before they reach the database: a value
// longer than the column it is written to is refused, naming the column, on both
// engines (SQLite would store it whole, PostgreSQL refuse it without saying which);
// a control character other than a tab or a line break (a NUL above all, which the
// PostgreSQL driver cannot send) is refused as well.
void Connection::checkValues(const QString &sql, const QVariantList &binds)
{
    // Only an INSERT or an UPDATE writes its values to columns; the others (a SELECT's
    // conditions) have no targets to look up.
    static const Targets none;
    const Targets &targets = mayHaveTargets(sql) ? targetsOf(sql) : none;
    for (qsizetype i = 0; i < binds.size(); ++i) {
        const QVariant &value = binds.at(i);
        if (value.typeId() != QMetaType::QString)
            continue;
        const QString text = value.toString();
        const Target target = i < targets.size() ? targets.at(i) : Target();
        for (const QChar ch : text) {
            if (ch.unicode() < 0x20 && ch != QLatin1Char('\n') && ch != QLatin1Char('\r') && ch != QLatin1Char('\t'))
                throw Error(controlText(target.column));
        }
        if (target.length > 0 && text.size() > target.length)
            throw Error(QStringLiteral("%1 is longer than %2 characters. Shorten it and save again.")
                            .arg(target.column)
                            .arg(target.length));
    }
}

// The column that each value of a statement is written to, for the plain forms the
// procedures use: INSERT INTO t (a, b) VALUES (?, ?) and UPDATE t SET a = ?, b = ?
// WHERE ...; other values (conditions, expressions) have none.
const Connection::Targets &Connection::targetsOf(const QString &sql)
{
    auto found = m_limits.find(sql);
    if (found != m_limits.end())
        return found.value();

    static const QRegularExpression insert(
        QStringLiteral("^\\s*INSERT\\s+INTO\\s+(\\w+)\\s*\\(([^)]*)\\)\\s*VALUES\\s*\\("),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression update(
        QStringLiteral("^\\s*UPDATE\\s+(\\w+)\\s+SET\\s"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression assigned(QStringLiteral("(\\w+)\\s*=\\s*$"));
    static const QRegularExpression whereWord(QStringLiteral("\\bWHERE\\b"), QRegularExpression::CaseInsensitiveOption);

    Targets targets;
    const qsizetype marks = sql.count(QLatin1Char('?'));
    targets.resize(marks);
    if (const QRegularExpressionMatch m = insert.match(sql); m.hasMatch()) {
        const QHash<QString, int> lengths = tableLengths(m.captured(1));
        const QStringList columns = m.captured(2).split(QLatin1Char(','));
        // The VALUES list up to its closing bracket, item by item at the list's own
        // level; an item that is not a bare ? is an expression and has no target.
        QStringList items;
        int depth = 0;
        QString item;
        for (qsizetype at = m.capturedEnd(0); at < sql.size(); ++at) {
            const QChar c = sql.at(at);
            if (c == QLatin1Char('(')) {
                ++depth;
            } else if (c == QLatin1Char(')')) {
                if (depth-- == 0)
                    break;
            } else if (c == QLatin1Char(',') && depth == 0) {
                items << item;
                item.clear();
                continue;
            }
            item += c;
        }
        items << item;
        qsizetype mark = sql.left(m.capturedEnd(0)).count(QLatin1Char('?'));
        for (qsizetype i = 0; i < items.size(); ++i) {
            const QString value = items.at(i).trimmed();
            if (value == QLatin1String("?") && i < columns.size() && mark < marks) {
                const QString column = columns.at(i).trimmed();
                targets[mark] = Target{column, lengths.value(column.toLower())};
            }
            mark += value.count(QLatin1Char('?'));
        }
    } else if (const QRegularExpressionMatch u = update.match(sql); u.hasMatch()) {
        const QHash<QString, int> lengths = tableLengths(u.captured(1));
        const qsizetype from = u.capturedEnd(0);
        const QRegularExpressionMatch w = whereWord.match(sql, from);
        const qsizetype to = w.hasMatch() ? w.capturedStart(0) : sql.size();
        qsizetype mark = 0;
        for (qsizetype at = sql.indexOf(QLatin1Char('?')); at >= 0;
             at = sql.indexOf(QLatin1Char('?'), at + 1), ++mark) {
            if (at < from || at >= to)
                continue;
            const QRegularExpressionMatch a = assigned.match(sql.mid(from, at - from));
            if (a.hasMatch())
                targets[mark] = Target{a.captured(1), lengths.value(a.captured(1).toLower())};
        }
    }
    return m_limits.insert(sql, targets).value();
}

int Connection::columnLength(const QString &table, const QString &column)
{
    return tableLengths(table).value(column.toLower());
}

// The declared lengths of a table's text columns (lower-case names), as the procedure
// host declares them: the same for both engines.
QHash<QString, int> Connection::tableLengths(const QString &table)
{
    const QString key = table.toLower();
    auto found = m_tableLengths.find(key);
    if (found == m_tableLengths.end())
        found = m_tableLengths.insert(key, g_host ? g_host->columnLengths(key) : QHash<QString, int>());
    return found.value();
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
    QSqlQuery &query = run(sql, binds, oneOff, true);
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
    QSqlQuery own;
    QSqlQuery &query = run(sql, binds, own, false);
    const RowView row(columnsOf(sql, query), query);
    qint64 count = 0;
    while (query.next()) {
        ++count;
        if (!onRow(row))
            break;
    }
    if (query.lastError().isValid()) {
        // A server that goes away during the read (PostgreSQL fetches row by row).
        const QSqlError error = query.lastError();
        query.finish();
        if (isLost(error)) {
            own = QSqlQuery();
            markLost();
            throw Error(lostText(), Error::Kind::ConnectionLost);
        }
        fail(QStringLiteral("A database statement failed"), error);
    }
    query.finish();
    return count;
}

int Connection::exec(const QString &sql, const QVariantList &binds)
{
    QSqlQuery oneOff;
    QSqlQuery &query = run(sql, binds, oneOff, true);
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
        // An embedded transaction starts as the writer: a second program on the same file
        // waits for the first to commit instead of failing halfway through.
        exec(engine() == Engine::Sqlite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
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
        if (!m_db.isOpen()) {
            // The server went away; it took the transaction with it.
            if (commit)
                throw Error(lostText(), Error::Kind::ConnectionLost);
            return;
        }
        const bool ok = commit ? m_db.commit() : m_db.rollback();
        if (!ok && commit) {
            const QSqlError error = m_db.lastError();
            if (isLost(error)) {
                markLost();
                throw Error(lostText(), Error::Kind::ConnectionLost);
            }
            m_db.rollback();
            m_spentStatements.clear();
            fail(QStringLiteral("Cannot save the changes"), error);
        }
        m_spentStatements.clear();
        return;
    }
    if (!commit)
        exec(QStringLiteral("ROLLBACK TO SAVEPOINT mirrane_%1").arg(m_depth));
    exec(QStringLiteral("RELEASE SAVEPOINT mirrane_%1").arg(m_depth));
}

void Connection::lockForReplace(const QString &table)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    Q_ASSERT(plain.match(table).hasMatch());
    if (m_depth == 0)
        throw Error(QStringLiteral("The table %1 can only be locked inside a transaction.").arg(table));
    // An embedded transaction holds the file's write lock from its start (BEGIN IMMEDIATE).
    if (engine() == Engine::Postgres)
        exec(QStringLiteral("LOCK TABLE %1 IN SHARE ROW EXCLUSIVE MODE").arg(table));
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
