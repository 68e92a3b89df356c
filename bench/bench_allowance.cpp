// An allowance for all employees: sp_SaveEmployeeAllowance with scope "all" on 10,000
// active employees (BENCH_EMPLOYEES sets another number), beside its bare floor: the
// procedure's own statements (the code check and the one INSERT ... SELECT) through bare
// prepared QSqlQuery statements in one transaction.
//
//   cmake -S . -B build -G Ninja -DMIRRANE_BUILD_BENCH=ON && cmake --build build --target bench_allowance
//   build/bench/bench_allowance                 (SQLite)
//   MIRRANE_PG_TEST=postgresql://user@host:port build/bench/bench_allowance   (also PostgreSQL)

#include "BenchSize.h"
#include "TestDatabase.h"
#include "platform/core/Currency.h"
#include "platform/db/Connection.h"
#include "server/Registry.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

namespace {

// Holds one engine's test database: every generated employee has status '1', and the single
// allowance code is 'RA'. The numbers list keeps each employee's number in insertion order.
struct Fixture {
    TestDatabase db;
    Db::Connection *connection;
    QStringList numbers;

    // All the inserts run inside one transaction, and nothing is kept until t.commit() at the end.
    explicit Fixture(bool postgres)
        : db(postgres ? QStringLiteral("postgres") : QStringLiteral("sqlite"))
        , connection(&db.connection())
    {
        auto &c = *connection;
        Db::Connection::Transaction t(c);
        for (int i = 0, n = benchEmployees(); i < n; ++i) {
            // The number is zero-padded to five characters, so i = 42 gives "00042". Past 99999 it
            // simply grows to six digits and stays unique.
            numbers << QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'));
            // Every row gets EmployeeStatusCode '1'. This is the value the bare INSERT ... SELECT
            // filters on, so that statement covers every employee.
            c.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname, Firstname, EmployeeStatusCode)"
                                  " VALUES (?, 'DELA CRUZ', 'JUAN', '1')"),
                {numbers.last()});
        }
        // The code check on both paths looks for this one 'RA' row.
        c.exec(QStringLiteral("INSERT INTO tbcAllowCode (Code, Description) VALUES ('RA', 'Representation')"));
        t.commit();
    }

    // Empties the allowance table, so each timed iteration inserts a row for every employee
    // instead of updating existing rows through ON CONFLICT.
    void clear() { connection->exec(QStringLiteral("DELETE FROM tbhEmployeeAllowance")); }
};

// Each engine gets one fixture, built on first use. main drops both through releaseEngineFixtures.
Fixture &fixture(bool postgres)
{
    return engineFixture<Fixture>(postgres);
}

void throughProcedure(benchmark::State &state, bool postgres)
{
    Fixture &f = fixture(postgres);
    // The amount 1234.5 and the code 'RA' match the bare path. The date goes in as the text
    // "03/15/2024", while the bare path binds QDate(2024, 3, 15).
    const Db::Call call(QStringLiteral("sp_SaveEmployeeAllowance"),
        {Db::Value::text(QStringLiteral("001")), Db::Value::text(QString()), Db::Value::text(QStringLiteral("RA")),
            Db::Value::number(1234.5), Db::Value::text(QStringLiteral("03/15/2024"))});
    for (auto _ : state) {
        // Timing is paused around clear(), so the DELETE is not counted.
        state.PauseTiming();
        f.clear();
        state.ResumeTiming();
        f.connection->execute(call);
    }
}

void bareInserts(benchmark::State &state, bool postgres)
{
    Fixture &f = fixture(postgres);
    // This handle comes from the fixture's own connection, so both paths write the same tables.
    QSqlDatabase db = f.connection->database();
    const Db::Dialect &dialect = f.connection->dialect();
    QSqlQuery check(db);
    // Both statements are prepared once, outside the loop. Each iteration only binds and runs
    // them.
    check.prepare(QStringLiteral("SELECT COUNT(*) FROM tbcAllowCode WHERE Code = ?"));
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT INTO tbhEmployeeAllowance (EmpNum, AllowCode, Amount, Percentage, Active,"
                                  " DateGranted) SELECT EmpNum, ?, ?, ?, ?, ? FROM tbcMaster"
                                  " WHERE EmployeeStatusCode = ?"
                                  " ON CONFLICT (EmpNum, AllowCode) DO UPDATE SET Amount = excluded.Amount,"
                                  " Percentage = excluded.Percentage, Active = excluded.Active,"
                                  " DateGranted = excluded.DateGranted"));
    // The values follow the six placeholders in order: code, amount as Currency, percentage 0,
    // active 1, the date, and the status "1" that selects the employees.
    const QVariantList values{QStringLiteral("RA"), QVariant::fromValue(Core::Currency::fromDouble(1234.5)), 0, 1,
        QDate(2024, 3, 15), QStringLiteral("1")};
    for (auto _ : state) {
        state.PauseTiming();
        f.clear();
        state.ResumeTiming();
        db.transaction();
        check.bindValue(0, QStringLiteral("RA"));
        check.exec();
        check.next();
        // The count is kept so the read is not dropped. Its value is never checked.
        benchmark::DoNotOptimize(check.value(0).toInt());
        // The check's result is released before the insert runs in the same transaction.
        check.finish();
        for (qsizetype i = 0; i < values.size(); ++i)
            insert.bindValue(int(i), dialect.bindValue(values.at(i)));
        insert.exec();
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

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Server::install();
    benchmark::RegisterBenchmark("BM_AllEmployees/Sqlite", BM_AllEmployees_Sqlite)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_BareInserts/Sqlite", BM_BareInserts_Sqlite)->Unit(benchmark::kMillisecond);
    // The PostgreSQL cases are registered only when MIRRANE_PG_TEST is set and non-empty.
    if (!qEnvironmentVariableIsEmpty("MIRRANE_PG_TEST")) {
        benchmark::RegisterBenchmark("BM_AllEmployees/Postgres", BM_AllEmployees_Postgres)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_BareInserts/Postgres", BM_BareInserts_Postgres)->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The fixtures hold connections, so they are released here, while app still exists.
    releaseEngineFixtures<Fixture>();
    return 0;
}
