// An allowance for all employees: sp_SaveEmployeeAllowance with scope "all" on 10,000
// active employees, beside the same rows written by bare prepared inserts in one
// transaction.
//
//   cmake -S . -B build -G Ninja -DMIRRANE_BUILD_BENCH=ON && cmake --build build --target bench_allowance
//   build/bench/bench_allowance                 (SQLite)
//   MIRRANE_PG_TEST=postgresql://user@host:port build/bench/bench_allowance   (also PostgreSQL)

#include "TestDatabase.h"
#include "platform/db/Connection.h"
#include "server/Registry.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

namespace {

constexpr int kEmployees = 10000;

struct Fixture {
    TestDatabase db;
    Db::Connection *connection;
    QStringList numbers;

    explicit Fixture(bool postgres)
        : db(postgres ? QStringLiteral("postgres") : QStringLiteral("sqlite"))
        , connection(&db.connection())
    {
        auto &c = *connection;
        Db::Connection::Transaction t(c);
        for (int i = 0; i < kEmployees; ++i) {
            numbers << QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'));
            c.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname, Firstname, EmployeeStatusCode)"
                                  " VALUES (?, 'DELA CRUZ', 'JUAN', '1')"),
                {numbers.last()});
        }
        c.exec(QStringLiteral("INSERT INTO tbcAllowCode (Code, Description) VALUES ('RA', 'Representation')"));
        t.commit();
    }

    void clear() { connection->exec(QStringLiteral("DELETE FROM tbhEmployeeAllowance")); }
};

std::unique_ptr<Fixture> g_fixtures[2];

Fixture &fixture(bool postgres)
{
    auto &f = g_fixtures[postgres ? 1 : 0];
    if (!f)
        f = std::make_unique<Fixture>(postgres);
    return *f;
}

void throughProcedure(benchmark::State &state, bool postgres)
{
    Fixture &f = fixture(postgres);
    const Db::Call call(QStringLiteral("sp_SaveEmployeeAllowance"),
        {Db::Value::text(QStringLiteral("001")), Db::Value::text(QString()), Db::Value::text(QStringLiteral("RA")),
            Db::Value::number(1234.5), Db::Value::text(QStringLiteral("03/15/2024"))});
    for (auto _ : state) {
        state.PauseTiming();
        f.clear();
        state.ResumeTiming();
        f.connection->execute(call);
    }
}

void bareInserts(benchmark::State &state, bool postgres)
{
    Fixture &f = fixture(postgres);
    QSqlDatabase db = f.connection->database();
    for (auto _ : state) {
        state.PauseTiming();
        f.clear();
        state.ResumeTiming();
        db.transaction();
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO tbhEmployeeAllowance (EmpNum, AllowCode, Amount, Percentage, Active,"
                                 " DateGranted) VALUES (?, ?, ?, ?, ?, ?)"));
        for (const QString &number : f.numbers) {
            q.bindValue(0, number);
            q.bindValue(1, QStringLiteral("RA"));
            q.bindValue(2, 1234.5);
            q.bindValue(3, 0);
            q.bindValue(4, 1);
            q.bindValue(5, QDate(2024, 3, 15));
            q.exec();
        }
        db.commit();
    }
}

void BM_AllEmployees_Sqlite(benchmark::State &s)
{
    throughProcedure(s, false);
}
void BM_BareInserts_Sqlite(benchmark::State &s)
{
    bareInserts(s, false);
}
void BM_AllEmployees_Postgres(benchmark::State &s)
{
    throughProcedure(s, true);
}
void BM_BareInserts_Postgres(benchmark::State &s)
{
    bareInserts(s, true);
}

} // namespace

BENCHMARK(BM_AllEmployees_Sqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareInserts_Sqlite)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Server::install();
    if (!qEnvironmentVariableIsEmpty("MIRRANE_PG_TEST")) {
        benchmark::RegisterBenchmark("BM_AllEmployees_Postgres", BM_AllEmployees_Postgres)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_BareInserts_Postgres", BM_BareInserts_Postgres)->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (auto &f : g_fixtures)
        f.reset();
    return 0;
}
