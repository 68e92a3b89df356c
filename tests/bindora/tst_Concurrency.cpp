#include "PrivateCluster.h"
#include "TestDatabase.h"

#include "bindora/ListStore.h"
#include "platform/db/Error.h"
#include "server/ListDefinitions.h"
#include "server/Migrations.h"
#include "server/Registry.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <QUrl>

#include <atomic>
#include <functional>
#include <latch>
#include <thread>

using Db::Call;
using Db::Value;

// Several clerks on one database: programs starting together, first log-ins at once,
// whole-table replaces racing, two writers on one embedded file, a code taken meanwhile,
// and a server that goes away between two commands. Each clerk is a thread with a
// connection of its own.
class tst_Concurrency : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void concurrentFirstStarts_data() { TestDatabase::addEngineColumn(); }
    void concurrentFirstStarts();
    void concurrentFirstAccounts_data() { TestDatabase::addEngineColumn(); }
    void concurrentFirstAccounts();
    void concurrentCalendarReplaces_data() { TestDatabase::addEngineColumn(); }
    void concurrentCalendarReplaces();
    void twoWriters_data() { TestDatabase::addEngineColumn(); }
    void twoWriters();
    void codeTakenMeanwhile_data() { TestDatabase::addEngineColumn(); }
    void codeTakenMeanwhile();
    void rowGoneMeanwhile_data() { TestDatabase::addEngineColumn(); }
    void rowGoneMeanwhile();
    void lockWaitRunsOut_data() { TestDatabase::addEngineColumn(); }
    void lockWaitRunsOut();
    void serverRestartedBetweenCommands();
    void employeeNumberTakenMeanwhile_data() { TestDatabase::addEngineColumn(); }
    void employeeNumberTakenMeanwhile();
    void rowSavedDuringANumberChange_data();
    void rowSavedDuringANumberChange();
    void everyStatementPathReconnects();
};

namespace {

// A clerk on a thread of its own, with a connection of its own.
class Clerk {
public:
    Clerk(const Db::Endpoint &endpoint, std::function<void(Db::Connection &)> work, std::latch *start = nullptr)
    {
        m_thread = std::thread([this, endpoint, work = std::move(work), start] {
            if (start)
                start->arrive_and_wait();
            try {
                auto connection = Db::Connection::connect(endpoint);
                work(*connection);
            } catch (const Db::Error &e) {
                m_error = e.message();
                m_kind = e.kind();
            }
            m_done = true;
        });
    }
    ~Clerk() { finish(); }
    void finish()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    bool done() const { return m_done; }
    QString error() const { return m_error; }
    Db::Error::Kind kind() const { return m_kind; }

private:
    std::thread m_thread;
    std::atomic<bool> m_done{false};
    QString m_error;
    Db::Error::Kind m_kind = Db::Error::Kind::Other;
};

// Returns once `count` sessions wait for a lock of another transaction, or `clerk` has
// finished (which the check after it then catches), or `patienceMs` has passed. SQLite
// does not show its waiters: a writer that starts while another holds the file waits by
// construction, so `momentMs` suffices there.
void waitForWaiters(Db::Connection &observer, int count, const Clerk &clerk, int momentMs = 200, int patienceMs = 5000)
{
    if (observer.engine() == Db::Engine::Sqlite) {
        QThread::msleep(momentMs);
        return;
    }
    const QDeadlineTimer deadline(patienceMs);
    while (!clerk.done() && !deadline.hasExpired()) {
        // The statistics views keep one snapshot per transaction; take a fresh one.
        observer.scalar(QStringLiteral("SELECT pg_stat_clear_snapshot()"));
        const auto waiting = observer.scalar(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity"
                                                            " WHERE datname = current_database()"
                                                            " AND wait_event_type = 'Lock'"));
        if (waiting.toInt() >= count)
            return;
        QThread::msleep(10);
    }
}

// Returns once the clerk waits for a lock of the observer's transaction, or has finished.
void waitUntilBlocked(Db::Connection &observer, const Clerk &clerk)
{
    waitForWaiters(observer, 1, clerk, 100, 10000);
}

Call saveCalendar(const QString &number)
{
    return Call(QStringLiteral("sp_SaveEmployeeCustomCalendarStatus"),
        {Value::text(number), Value::text("365"), Value::text("30"), Value::text("8")});
}

void replaceCalendar(Db::Connection &c, const QStringList &numbers)
{
    c.execute(Call(QStringLiteral("sp_ClearEmployeeCustomCalendarStatus")));
    for (const QString &number : numbers)
        c.execute(saveCalendar(number));
}

QStringList calendarNumbers(Db::Connection &c)
{
    QStringList numbers;
    for (auto rs = c.open(Call(QStringLiteral("sp_GetEmployeeCustomCalendarStatus"))); !rs.eof(); rs.moveNext())
        numbers << rs.text(QStringLiteral("EmpNum"));
    numbers.sort();
    return numbers;
}

Call firstUser(const QString &name)
{
    return Call(QStringLiteral("sp_Portiva_CreateFirstUser"),
        {Value::text(name), Value::text("E-" + name), Value::text(name), Value::text("HR"), Value::text("AS"),
            Value::null()});
}

Bindora::ListItem department(const QString &code)
{
    return {code, QStringLiteral("Department ") + code, {}};
}

const Server::ListDefinition &departments()
{
    return *Server::findList(QStringLiteral("objDepartment"));
}

} // namespace

void tst_Concurrency::concurrentFirstStarts()
{
    QFETCH(QString, engine);
    TestDatabase db(engine, TestDatabase::Schema::None);
    constexpr int programs = 3;
    std::latch start(programs);
    std::vector<std::unique_ptr<Clerk>> clerks;
    for (int i = 0; i < programs; ++i)
        clerks.push_back(std::make_unique<Clerk>(
            db.endpoint(), [](Db::Connection &) {}, &start));
    for (auto &clerk : clerks) {
        clerk->finish();
        QVERIFY2(clerk->error().isEmpty(), qPrintable(clerk->error()));
    }
    const int latest = Server::migrations().constLast().version;
    QCOMPARE(Server::schemaVersion(db.connection()), latest);
    QCOMPARE(db.connection().scalar(QStringLiteral("SELECT COUNT(*) FROM schema_version")).toInt(),
        int(Server::migrations().size()));
}

void tst_Concurrency::concurrentFirstAccounts()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &first = db.connection();

    std::optional<Clerk> second;
    {
        Db::Connection::Transaction transaction(first);
        QCOMPARE(first.execute(firstUser(QStringLiteral("maria"))).integer("Created"), 1);
        second.emplace(db.endpoint(), [](Db::Connection &c) {
            if (c.execute(firstUser(QStringLiteral("jose"))).integer("Created") != 0)
                throw Db::Error(QStringLiteral("a second first account was created"));
        });
        waitUntilBlocked(first, *second);
        transaction.commit();
    }
    second->finish();
    QVERIFY2(second->error().isEmpty(), qPrintable(second->error()));
    QCOMPARE(TestDatabase::rows(first.open(Call(QStringLiteral("sp_Portiva_ListUsers")))).size(), 1);
}

void tst_Concurrency::concurrentCalendarReplaces()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &first = db.connection();
    replaceCalendar(first, {"00001", "00002"});
    // The second clerk has only data rights where the engine has rights at all.
    const auto clerk = db.clerkEndpoint();
    const QStringList mine{"00003", "00004", "00005"};
    const QStringList theirs{"00006", "00007"};

    std::optional<Clerk> second;
    {
        Db::Connection::Transaction transaction(first);
        replaceCalendar(first, mine);
        second.emplace(clerk.value_or(db.endpoint()), [theirs](Db::Connection &c) {
            Db::Connection::Transaction own(c);
            replaceCalendar(c, theirs);
            own.commit();
        });
        waitUntilBlocked(first, *second);
        transaction.commit();
    }
    second->finish();
    QVERIFY2(second->error().isEmpty(), qPrintable(second->error()));
    // The replace that committed last wins whole.
    QCOMPARE(calendarNumbers(first), theirs);
}

void tst_Concurrency::twoWriters()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    constexpr int saves = 40;
    std::latch start(2);
    const auto writer = [](const QString &prefix) {
        return [prefix](Db::Connection &c) {
            const Bindora::ListStore store(c, departments());
            for (int i = 0; i < saves; ++i)
                store.save(QString(), department(prefix + QString::number(i)));
        };
    };
    Clerk a(db.endpoint(), writer(QStringLiteral("A")), &start);
    Clerk b(db.endpoint(), writer(QStringLiteral("B")), &start);
    a.finish();
    b.finish();
    QVERIFY2(a.error().isEmpty(), qPrintable(a.error()));
    QVERIFY2(b.error().isEmpty(), qPrintable(b.error()));
    const auto added
        = db.connection().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 LIKE 'A%' OR %2 LIKE 'B%'")
                                     .arg(departments().table, departments().codeColumn));
    QCOMPARE(added.toInt(), 2 * saves);
}

void tst_Concurrency::codeTakenMeanwhile()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &first = db.connection();

    std::optional<Clerk> second;
    {
        Db::Connection::Transaction transaction(first);
        Bindora::ListStore(first, departments()).save(QString(), department(QStringLiteral("ZZ")));
        second.emplace(db.endpoint(), [](Db::Connection &c) {
            Bindora::ListStore(c, departments()).save(QString(), department(QStringLiteral("ZZ")));
        });
        waitUntilBlocked(first, *second);
        transaction.commit();
    }
    second->finish();
    // The lookup component's own words, never the server's.
    QCOMPARE(Bindora::ListStore::userMessage(Db::Error(second->error())),
        QStringLiteral("The code 'ZZ' is already in the list."));
}

void tst_Concurrency::rowGoneMeanwhile()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    // The employee was deleted by someone else between the address save's check and its
    // insert: the insert itself meets the missing row.
    try {
        db.connection().exec(QStringLiteral("INSERT INTO tbcEmployeeProvAddress (EmpNum, Street) VALUES (?, ?)"),
            {QStringLiteral("99999"), QStringLiteral("Street")});
        QFAIL("an address of a deleted employee must be refused");
    } catch (const Db::Error &e) {
        QCOMPARE(e.kind(), Db::Error::Kind::RowGone);
        QVERIFY2(e.message().startsWith(QLatin1String(
                     "The record was changed or deleted meanwhile, in another window or by another user")),
            qPrintable(e.message()));
    }
}

void tst_Concurrency::lockWaitRunsOut()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &first = db.connection();
    auto second = Db::Connection::connect(db.endpoint());
    // A short wait instead of the session's ten seconds.
    second->exec(second->engine() == Db::Engine::Postgres ? QStringLiteral("SET lock_timeout = '100ms'")
                                                          : QStringLiteral("PRAGMA busy_timeout = 100"));
    Db::Connection::Transaction transaction(first);
    replaceCalendar(first, {"00001"});
    try {
        Db::Connection::Transaction own(*second);
        replaceCalendar(*second, {"00002"});
        QFAIL("the second replace must wait for the first");
    } catch (const Db::Error &e) {
        QCOMPARE(e.kind(), Db::Error::Kind::Busy);
        QCOMPARE(e.message(),
            QStringLiteral(
                "The same data are being saved in another window or by another user. Try again in a moment."));
    }
    transaction.commit();
    // The connection that gave up works on.
    replaceCalendar(*second, {"00003"});
    QCOMPARE(calendarNumbers(first), QStringList{"00003"});
}

void tst_Concurrency::serverRestartedBetweenCommands()
{
    if (!PrivateCluster::serverProgramsInstalled())
        QSKIP("the PostgreSQL server programs are not installed");
    PrivateCluster cluster;
    QVERIFY(cluster.isRunning());

    const Db::Endpoint endpoint = cluster.endpoint();
    Server::install();
    auto connection = Db::Connection::connect(endpoint);
    const auto countUsers = [&] {
        return connection->open(Call(QStringLiteral("sp_Portiva_CountUsers"))).integer(QStringLiteral("UserCount"));
    };
    QCOMPARE(countUsers(), 0);

    // Stopped and started between two commands: the next command reconnects and works,
    // a read as well as a write.
    QVERIFY(cluster.halt());
    QVERIFY(cluster.resume());
    QCOMPARE(countUsers(), 0);
    QVERIFY(cluster.halt());
    QVERIFY(cluster.resume());
    QCOMPARE(connection->execute(firstUser(QStringLiteral("maria"))).integer("Created"), 1);

    // While it is down every command says so plainly, and the session goes on.
    QVERIFY(cluster.halt());
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            countUsers();
            QFAIL("a stopped server cannot answer");
        } catch (const Db::Error &e) {
            QCOMPARE(e.kind(), Db::Error::Kind::Unreachable);
            QVERIFY2(e.message().startsWith(
                         QStringLiteral("The database server \"%1\" cannot be reached.").arg(endpoint.server)),
                qPrintable(e.message()));
        }
    }
    QVERIFY(cluster.resume());
    QCOMPARE(countUsers(), 1);
}

// Two clerks add an employee of the same number: the second's Save All waits for the
// first, then is refused in the program's words; the first employee stays whole.
void tst_Concurrency::employeeNumberTakenMeanwhile()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    const std::optional<Db::Endpoint> clerkEndpoint = db.clerkEndpoint();
    const Db::Endpoint endpoint = clerkEndpoint ? *clerkEndpoint : db.endpoint();
    auto first = Db::Connection::connect(endpoint);
    const auto saveAll = [](Db::Connection &c, const QString &lastname) {
        Db::Connection::Transaction transaction(c);
        c.execute(Call(QStringLiteral("sp_Mirrane_AddEmployee"), {Value::text(QStringLiteral("00100"))}));
        c.execute(Call(QStringLiteral("sp_SaveEmployeeHistory"),
            {Value::text(QStringLiteral("00100")), Value::text(QStringLiteral("U01")), Value::text(QString()),
                Value::text(QStringLiteral("1"))}));
        c.exec(
            QStringLiteral("UPDATE tbcMaster SET Lastname = ? WHERE EmpNum = ?"), {lastname, QStringLiteral("00100")});
        transaction.commit();
    };

    std::optional<Clerk> second;
    {
        Db::Connection::Transaction transaction(*first);
        first->execute(Call(QStringLiteral("sp_Mirrane_AddEmployee"), {Value::text(QStringLiteral("00100"))}));
        first->exec(QStringLiteral("UPDATE tbcMaster SET Lastname = 'FIRST' WHERE EmpNum = '00100'"));
        second.emplace(endpoint, [&saveAll](Db::Connection &c) { saveAll(c, QStringLiteral("SECOND")); });
        waitUntilBlocked(*first, *second);
        transaction.commit();
    }
    second->finish();
    QCOMPARE(second->kind(), Db::Error::Kind::Duplicate);
    QCOMPARE(second->error(),
        QStringLiteral("The employee number 00100 has been taken by another employee in the meantime. Type another "
                       "number and save again."));
    QCOMPARE(first->scalar(QStringLiteral("SELECT Lastname FROM tbcMaster WHERE EmpNum = '00100'")).toString(),
        QStringLiteral("FIRST"));
    QCOMPARE(first->scalar(QStringLiteral("SELECT COUNT(*) FROM tbcEmployeeHistory")).toInt(), 0);
}

void tst_Concurrency::rowSavedDuringANumberChange_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("procedure");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("table");
    for (const char *engine : {"sqlite", "postgres"}) {
        const QString e = QLatin1String(engine);
        QTest::addRow("%s dependent", engine)
            << e << "sp_Mirrane_AddEmployeeDependent"
            << QStringList{"W0099", "JUAN", "05/02/2010", "S", "SO", "14", "1"} << "tbcEmployeeDependent";
        QTest::addRow("%s training", engine) << e << "sp_Mirrane_AddEmployeeTraining"
                                             << QStringList{"W0099", "03/01/2021", "03/02/2021", "BLS", "1", "0", "1",
                                                    "AUD", "RC", "8", "12", "2021", "", "0"}
                                             << "tbhTraining";
        QTest::addRow("%s save history", engine)
            << e << "sp_SaveEmployeeHistory" << QStringList{"W0099", "U02", "", "1"} << "tbcEmployeeHistory";
        QTest::addRow("%s authorization remarks", engine)
            << e << "sp_SaveEmployeeAuthorization" << QStringList{"W0099", "Re-hired"} << "tbhAuthorization";
        QStringList appraisal{"1", "W0099", "01/01/2025", "12/31/2025", "SANTOS", "Staff Nurse", "Ward 3", "Ana Cruz",
            "Chief Nurse", "Nursing Service", "Patient care", "Cruz", "Peer Appraisal"};
        while (appraisal.size() < 33)
            appraisal << QString();
        QTest::addRow("%s appraisal", engine) << e << "sp_SaveStaffAppraisal" << appraisal << "tbStaffAppraisal";
    }
}

// Clerk 2 saves a row of employee W0099 while clerk 1 changes W0099's number; a third
// session holding a row lock that the change needs keeps the change open in between.
// Whatever the order, a row clerk 2 was told was saved is there afterwards, under the
// new number (the change took it along), or clerk 2 was refused in words: the change's
// delete of the old master row never takes a row saved meanwhile along with it.
void tst_Concurrency::rowSavedDuringANumberChange()
{
    QFETCH(QString, engine);
    QFETCH(QString, procedure);
    QFETCH(QStringList, values);
    QFETCH(QString, table);
    TestDatabase db(engine);
    const std::optional<Db::Endpoint> clerkEndpoint = db.clerkEndpoint();
    const Db::Endpoint endpoint = clerkEndpoint ? *clerkEndpoint : db.endpoint();
    auto &owner = db.connection();
    owner.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname) VALUES ('W0099', 'SANTOS')"));
    owner.execute(Call(QStringLiteral("sp_SaveEmployeeHistory"),
        {Value::text(QStringLiteral("W0099")), Value::text(QStringLiteral("U01")), Value::text(QString()),
            Value::text(QStringLiteral("1"))}));
    const auto rows = [&owner, &table](const char *number) {
        return owner
            .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE EmpNum = ? AND %2")
                        .arg(table,
                            table == QLatin1String("tbcEmployeeHistory") ? QStringLiteral("UserCode = 'U02'")
                                                                         : QStringLiteral("1 = 1")),
                {QString::fromLatin1(number)})
            .toInt();
    };
    auto observer = Db::Connection::connect(db.endpoint());
    auto holder = Db::Connection::connect(db.endpoint());

    std::optional<Clerk> change;
    std::optional<Clerk> save;
    {
        // The third session: on PostgreSQL the lock of the save history line, which the
        // change moves last; on SQLite the file's write lock.
        Db::Connection::Transaction hold(*holder);
        holder->exec(QStringLiteral("UPDATE tbcEmployeeHistory SET Remark = 'held' WHERE EmpNum = 'W0099'"));
        change.emplace(endpoint, [](Db::Connection &c) {
            c.execute(Call(QStringLiteral("sp_Mirrane_ChangeEmployeeNumber"),
                {Value::text(QStringLiteral("W0099")), Value::text(QStringLiteral("W0100"))}));
        });
        waitForWaiters(*observer, 1, *change);
        save.emplace(endpoint, [&procedure, &values](Db::Connection &c) {
            Call call(procedure);
            for (const QString &value : values)
                call << Value::text(value);
            c.execute(call);
        });
        waitForWaiters(*observer, 2, *save);
    }
    change->finish();
    save->finish();
    QVERIFY2(change->error().isEmpty(), qPrintable(change->error()));
    QCOMPARE(
        owner.scalar(QStringLiteral("SELECT COUNT(*) FROM tbcMaster WHERE EmpNum IN ('W0099', 'W0100')")).toInt(), 1);
    QCOMPARE(rows("W0099"), 0);
    if (save->error().isEmpty()) {
        // Saved before the change took the number: the change took the row along.
        QCOMPARE(rows("W0100"), 1);
    } else {
        QCOMPARE(save->kind(), Db::Error::Kind::RowGone);
        QVERIFY2(save->error().startsWith(QLatin1String(
                     "The employee W0099 is not in the file: the employee's number may have been changed")),
            qPrintable(save->error()));
        QCOMPARE(rows("W0100"), 0);
    }
    // On PostgreSQL the change held the number before the save came: the save waited
    // for it and was refused.
    if (engine == QLatin1String("postgres"))
        QVERIFY2(!save->error().isEmpty(), "the save must wait for the change and then be refused");
}

// Every way a statement runs (a procedure's read and write, select, exec, scalar, a
// streamed read, a transaction) says "cannot be reached" while the server is down and
// works again, reconnecting once, when it is back.
void tst_Concurrency::everyStatementPathReconnects()
{
    if (!PrivateCluster::serverProgramsInstalled())
        QSKIP("the PostgreSQL server programs are not installed");
    PrivateCluster cluster;
    QVERIFY(cluster.isRunning());
    const Db::Endpoint endpoint = cluster.endpoint();
    Server::install();
    auto connection = Db::Connection::connect(endpoint);
    Db::Connection &c = *connection;

    const struct {
        const char *path;
        std::function<void()> run;
    } paths[] = {
        {"procedure read", [&] { c.open(Call(QStringLiteral("sp_Portiva_CountUsers"))); }},
        {"procedure write",
            [&] {
                c.execute(Call(QStringLiteral("sp_SaveEmployeeCustomCalendarStatus"),
                    {Value::text(QStringLiteral("00001")), Value::text("365"), Value::text("30"), Value::text("8")}));
            }},
        {"select", [&] { c.select(QStringLiteral("SELECT EmpNum FROM tbcMaster WHERE EmpNum = ?"), {"00001"}); }},
        {"exec", [&] { c.exec(QStringLiteral("DELETE FROM tbpCustomCalendarStatus WHERE EmpNum = ?"), {"00001"}); }},
        {"scalar", [&] { c.scalar(QStringLiteral("SELECT COUNT(*) FROM tbcMaster")); }},
        {"streamed read",
            [&] {
                c.forEachRow(QStringLiteral("SELECT Code FROM tbcDepartment WHERE Code <> ?"), {"?"},
                    [](const Db::RowView &) { return true; });
            }},
        {"transaction",
            [&] {
                Db::Connection::Transaction transaction(c);
                c.exec(QStringLiteral("DELETE FROM tbpCustomCalendarStatus WHERE EmpNum = ?"), {"00002"});
                transaction.commit();
            }},
    };
    for (const auto &p : paths) {
        // Gone between two commands: the next one reconnects and runs.
        QVERIFY(cluster.halt());
        QVERIFY(cluster.resume());
        try {
            p.run();
        } catch (const Db::Error &e) {
            QFAIL(qPrintable(QLatin1String(p.path) + ": " + e.message()));
        }
        // Down: every attempt says so plainly, without the driver's words.
        QVERIFY(cluster.halt());
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                p.run();
                QFAIL(qPrintable(QLatin1String(p.path) + ": a stopped server cannot answer"));
            } catch (const Db::Error &e) {
                QVERIFY2(
                    e.kind() == Db::Error::Kind::Unreachable, qPrintable(QLatin1String(p.path) + ": " + e.message()));
                QVERIFY2(e.message().startsWith(
                             QStringLiteral("The database server \"%1\" cannot be reached.").arg(endpoint.server)),
                    qPrintable(e.message()));
                QVERIFY2(!e.message().contains(QLatin1String("QPSQL")), qPrintable(e.message()));
            }
        }
        // Back: the first command works.
        QVERIFY(cluster.resume());
        try {
            p.run();
        } catch (const Db::Error &e) {
            QFAIL(qPrintable(QLatin1String(p.path) + " after the restart: " + e.message()));
        }
    }
}

QTEST_GUILESS_MAIN(tst_Concurrency)
#include "tst_Concurrency.moc"
