// What the row versions cost a write (server/RecordVersion.h), on SQLite and, when
// MIRRANE_PG_TEST names a server, on PostgreSQL. Each write runs in one transaction,
// which is rolled back, three ways on the same database:
//   Own      with versions, as the program writes many rows: one version drawn for the
//            write (Server::OwnVersions) and named by its statements
//   Plain    the same write without versions: the version triggers dropped inside the
//            transaction, the statements naming no version
//   Trigger  a statement that names no version (a server-side statement, the sqlite3
//            shell), the triggers in place: each row is renewed by its trigger
// The writes:
//   Update        every employee's master row, by one UPDATE
//   InsertSelect  100,000 leave lines, by one INSERT ... SELECT
//   Inserts       5,000 leave lines, one INSERT each
//   SampleLoad    the sample-data load of 2,000 employees into a new database (Own: as
//                 the program makes it; Plain: its version triggers dropped first)
// The employees are BENCH_EMPLOYEES (10,000 unless set). Only the write is timed (manual
// time). Compare Own and Trigger with Plain in one run:
//   --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
//   --benchmark_report_aggregates_only=true --benchmark_filter=/Sqlite (then /Postgres)
//
//   cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DMIRRANE_BUILD_BENCH=ON -DMIRRANE_BUILD_TESTS=OFF
//   cmake --build build-rel --target bench_versions
//   BENCH_EMPLOYEES=100000 build-rel/bench/bench_versions   (MIRRANE_PG_TEST=postgresql://... for both)

#include "BenchSize.h"
#include "TestDatabase.h"
#include "server/RecordVersion.h"
#include "server/Registry.h"
#include "server/SampleData.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

enum class Mode { Own, Plain, Trigger };

constexpr int kSelectedLines = 100000;
constexpr int kSingleLines = 5000;
constexpr int kLoadedEmployees = 2000;
constexpr quint32 kSeed = 20240601;

// Drops every version trigger, inside the caller's transaction.
void dropVersionTriggers(Db::Connection &c)
{
    const bool postgres = c.engine() == Db::Engine::Postgres;
    const Db::Recordset triggers
        = c.select(postgres ? QStringLiteral("SELECT t.tgname, c.relname FROM pg_catalog.pg_trigger t"
                                             " JOIN pg_catalog.pg_class c ON c.oid = t.tgrelid"
                                             " WHERE NOT t.tgisinternal AND t.tgname LIKE 'trg%rowversion'")
                            : QStringLiteral("SELECT name, tbl_name FROM sqlite_master WHERE type = 'trigger'"
                                             " AND name LIKE 'trg%RowVersion%'"));
    for (const QStringList &trigger : TestDatabase::rows(triggers)) {
        c.exec(postgres ? QStringLiteral("DROP TRIGGER %1 ON %2").arg(trigger.at(0), trigger.at(1))
                        : QStringLiteral("DROP TRIGGER %1").arg(trigger.at(0)));
    }
}

struct Fixture {
    TestDatabase db;
    Db::Connection *c;
    QStringList numbers;

    explicit Fixture(bool postgres)
        : db(postgres ? QStringLiteral("postgres") : QStringLiteral("sqlite"))
        , c(&db.connection())
    {
        Server::generateSampleEmployees(*c, benchEmployees(), kSeed);
        settle();
        for (Db::Recordset rs = c->select(QStringLiteral("SELECT EmpNum FROM tbcMaster ORDER BY EmpNum")); !rs.eof();
             rs.moveNext())
            numbers << rs.text(0);
    }

    // A server's tables as its autovacuum leaves them after the rolled-back rows.
    void settle()
    {
        if (c->engine() == Db::Engine::Postgres)
            c->exec(QStringLiteral("VACUUM ANALYZE tbcMaster, tbcEmployeeLeave"));
    }
};

Fixture &fixture(bool postgres)
{
    return engineFixture<Fixture>(postgres);
}

// The version column and value of a write's statements: none when `version` is null.
QString column(const QVariant &version)
{
    return version.isNull() ? QString() : QStringLiteral(", RowVersion");
}

QString value(const QVariant &version)
{
    return version.isNull() ? QString() : QStringLiteral(", ?");
}

QVariantList bound(const QVariant &version)
{
    return version.isNull() ? QVariantList() : QVariantList{version};
}

void update(Db::Connection &c, const QVariant &version, const QStringList &)
{
    c.exec(QStringLiteral("UPDATE tbcMaster SET MonthRate = MonthRate + 1%1")
               .arg(version.isNull() ? QString() : QStringLiteral(", RowVersion = ?")),
        bound(version));
}

void insertSelect(Db::Connection &c, const QVariant &version, const QStringList &numbers)
{
    // As many lines an employee as make 100,000, each of its own leave code.
    const int perEmployee = int((kSelectedLines + numbers.size() - 1) / numbers.size());
    c.exec(QStringLiteral("INSERT INTO tbcEmployeeLeave (EmpNum, LeaveCode, DateFrom, DateTo, Days%1)"
                          " SELECT m.EmpNum, 'B' || k.n, ?, ?, 1%2 FROM tbcMaster m"
                          " CROSS JOIN (WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < ?)"
                          " SELECT n FROM s) k ORDER BY m.EmpNum, k.n LIMIT ?")
               .arg(column(version), value(version)),
        QVariantList{QDate(2030, 1, 6), QDate(2030, 1, 7)} + bound(version)
            + QVariantList{perEmployee, kSelectedLines});
}

void inserts(Db::Connection &c, const QVariant &version, const QStringList &numbers)
{
    const QString sql = QStringLiteral("INSERT INTO tbcEmployeeLeave (EmpNum, LeaveCode, DateFrom, DateTo, Days%1)"
                                       " VALUES (?, 'C', ?, ?, 1%2)")
                            .arg(column(version), value(version));
    for (int i = 0; i < kSingleLines; ++i) {
        const QDate from = QDate(2031, 1, 1).addDays(i / int(numbers.size()));
        c.exec(sql, QVariantList{numbers.at(i % numbers.size()), from, from} + bound(version));
    }
}

using Write = void (*)(Db::Connection &, const QVariant &, const QStringList &);

void rolledBack(benchmark::State &state, bool postgres, Write write, Mode mode)
{
    Fixture &f = fixture(postgres);
    for (auto _ : state) {
        {
            Db::Connection::Transaction transaction(*f.c);
            if (mode == Mode::Plain)
                dropVersionTriggers(*f.c);
            QElapsedTimer timer;
            timer.start();
            if (mode == Mode::Own) {
                const Server::OwnVersions versions(*f.c);
                write(*f.c, versions.version(), f.numbers);
            } else {
                write(*f.c, QVariant(), f.numbers);
            }
            state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        }
        f.settle();
    }
}

void sampleLoad(benchmark::State &state, bool postgres, Mode mode)
{
    for (auto _ : state) {
        TestDatabase db(postgres ? QStringLiteral("postgres") : QStringLiteral("sqlite"));
        Db::Connection &c = db.connection();
        if (mode == Mode::Plain) {
            Db::Connection::Transaction transaction(c);
            dropVersionTriggers(c);
            transaction.commit();
        }
        QElapsedTimer timer;
        timer.start();
        Server::generateSampleEmployees(c, kLoadedEmployees, kSeed);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
}

void registerEngine(bool postgres)
{
    const std::string engine = postgres ? "Postgres" : "Sqlite";
    const std::pair<const char *, Mode> modes[]
        = {{"Own", Mode::Own}, {"Plain", Mode::Plain}, {"Trigger", Mode::Trigger}};
    const std::pair<const char *, Write> writes[]
        = {{"Update", update}, {"InsertSelect", insertSelect}, {"Inserts", inserts}};
    for (const auto &[name, mode] : modes) {
        for (const auto &[write, function] : writes) {
            const Write w = function;
            const Mode m = mode;
            benchmark::RegisterBenchmark((std::string(write) + "/" + name + "/" + engine).c_str(),
                [=](benchmark::State &s) { rolledBack(s, postgres, w, m); })
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime();
        }
        if (mode == Mode::Trigger)
            continue;
        const Mode m = mode;
        benchmark::RegisterBenchmark((std::string("SampleLoad/") + name + "/" + engine).c_str(),
            [=](benchmark::State &s) { sampleLoad(s, postgres, m); })
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Server::install();
    registerEngine(false);
    if (!qEnvironmentVariableIsEmpty("MIRRANE_PG_TEST"))
        registerEngine(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    releaseEngineFixtures<Fixture>();
    return 0;
}
