// The cost of the database layer: a read through Call -> Connection -> procedure ->
// Recordset beside the same SELECT through a bare QSqlQuery on the same database.
//
//   cmake -S . -B build -G Ninja -DMIRRANE_BUILD_BENCH=ON && cmake --build build --target bench_db
//   build/bench/bench_db                 (SQLite)
//   MIRRANE_PG_TEST=postgresql://user@host:port build/bench/bench_db   (also PostgreSQL)

#include "BenchSize.h"
#include "TestDatabase.h"
#include "platform/db/Connection.h"
#include "server/Registry.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

namespace {

// The range is half-open, [from, to), ordered by number. The registered procedure and the bare
// query both run this same text, so they read the same rows.
const QString kSelect = QStringLiteral("SELECT EmpNum, Lastname, Firstname, mdy(BirthDate) AS BirthDate, Rate FROM "
                                       "tbcBench WHERE EmpNum >= ? AND EmpNum < ?"
                                       " ORDER BY EmpNum");

// One engine's test database, with a table of 5,000 rows and the procedure sp_Bench_Get that reads
// it.
struct Fixture {
    TestDatabase db;
    Db::Connection *connection;

    explicit Fixture(bool postgres)
        : db(postgres ? QStringLiteral("postgres") : QStringLiteral("sqlite"))
        , connection(&db.connection())
    {
        auto &registry = Server::Registry::instance();
        // The registry is shared by the whole process. Without this check, building the second
        // engine's fixture would register the procedure a second time.
        if (!registry.contains(QStringLiteral("sp_Bench_Get"))) {
            // Declared with two arguments, both passed on as text into kSelect's two placeholders.
            registry.addRead(QStringLiteral("sp_Bench_Get"), 2, [](Db::Connection &c, const Server::Args &a) {
                return c.select(kSelect, {a.text(0), a.text(1)});
            });
        }
        auto &c = *connection;
        // The braced {DATE} and {MONEY} pass through dialect().expand before the table is made on
        // either engine.
        c.exec(c.dialect().expand(QStringLiteral("CREATE TABLE tbcBench (EmpNum VARCHAR(10) PRIMARY KEY,"
                                                 " Lastname VARCHAR(50), Firstname VARCHAR(50), BirthDate {DATE},"
                                                 " Rate {MONEY})")));
        Db::Connection::Transaction t(c);
        // This table has a fixed 5,000 rows, independent of BENCH_EMPLOYEES. Numbers run "00000"
        // to "04999", birth dates are one day apart from 1980-01-01, and the rate is 1234.5 + i.
        for (int i = 0; i < 5000; ++i) {
            c.exec(QStringLiteral("INSERT INTO tbcBench VALUES (?, ?, ?, ?, ?)"),
                {QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("DELA CRUZ"),
                    QStringLiteral("JUAN"), QDate(1980, 1, 1).addDays(i), 1234.5 + i});
        }
        t.commit();
    }
};

Fixture &fixture(bool postgres)
{
    return engineFixture<Fixture>(postgres);
}

// range(1) gives ["01000", "01001"), which is one row. range(1000) gives ["01000", "02000"), which
// is 1,000 rows. Text comparison orders correctly because every number is padded to five digits.
std::pair<QString, QString> range(int rows)
{
    return {QStringLiteral("01000"), QStringLiteral("%1").arg(1000 + rows, 5, 10, QLatin1Char('0'))};
}

void throughLayer(benchmark::State &state, bool postgres)
{
    auto &c = *fixture(postgres).connection;
    // state.range(0) is the Arg each case was registered with, 1 or 1000.
    const auto [from, to] = range(int(state.range(0)));
    const Db::Call call(QStringLiteral("sp_Bench_Get"), {Db::Value::text(from), Db::Value::text(to)});
    for (auto _ : state) {
        Db::Recordset rs = c.open(call);
        qint64 n = 0;
        for (; !rs.eof(); rs.moveNext())
            n += rs.text(QStringLiteral("Lastname")).size();
        benchmark::DoNotOptimize(n);
    }
}

void bareQuery(benchmark::State &state, bool postgres)
{
    QSqlDatabase db = fixture(postgres).connection->database();
    const auto [from, to] = range(int(state.range(0)));
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // Prepared once, outside the loop. Each iteration only binds and runs.
    q.prepare(kSelect);
    for (auto _ : state) {
        q.bindValue(0, from);
        q.bindValue(1, to);
        q.exec();
        // Take every field, as a caller reading the rows does.
        qint64 n = 0;
        while (q.next()) {
            QVariantList row;
            row.reserve(5);
            for (int c = 0; c < 5; ++c)
                row.append(q.value(c));
            // Column 1 is Lastname, matching what throughLayer reads.
            n += row.at(1).toString().size();
        }
        // Releases the result before the next iteration runs the query again.
        q.finish();
        benchmark::DoNotOptimize(n);
    }
}

void BM_Layer_Sqlite(benchmark::State &s)
{
    throughLayer(s, false);
}
void BM_Bare_Sqlite(benchmark::State &s)
{
    bareQuery(s, false);
}
void BM_Layer_Postgres(benchmark::State &s)
{
    throughLayer(s, true);
}
void BM_Bare_Postgres(benchmark::State &s)
{
    bareQuery(s, true);
}

} // namespace

// Each case runs twice, once per row count, so per-call overhead can be set against per-row cost.
BENCHMARK(BM_Layer_Sqlite)->Arg(1)->Arg(1000);
BENCHMARK(BM_Bare_Sqlite)->Arg(1)->Arg(1000);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (!qEnvironmentVariableIsEmpty("MIRRANE_PG_TEST")) {
        benchmark::RegisterBenchmark("BM_Layer_Postgres", BM_Layer_Postgres)->Arg(1)->Arg(1000);
        benchmark::RegisterBenchmark("BM_Bare_Postgres", BM_Bare_Postgres)->Arg(1)->Arg(1000);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The fixtures hold connections, so they are released while app still exists.
    releaseEngineFixtures<Fixture>();
    return 0;
}
