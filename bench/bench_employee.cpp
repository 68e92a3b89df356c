// The employee record on a realistic database: loading one employee among 10,000
// (BENCH_EMPLOYEES sets another number; target < 2 ms) and filling a grid from a 1,000-row list (target < 50 ms).
//
//   cmake -S . -B build -G Ninja -DMIRRANE_BUILD_BENCH=ON && cmake --build build --target bench_employee
//   build/bench/bench_employee

#include "BenchSize.h"
#include "employee/clsEmployeeProfile.h"
#include "platform/core/Currency.h"
#include "platform/db/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "server/Registry.h"
#include "server/SampleData.h"
#include "shell/modGridFunctions.h"

#include <QApplication>
#include <QDate>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Read at static initialisation from BENCH_EMPLOYEES.
const int kEmployees = benchEmployees();
// The length of the one long salary history that BM_FillGridRateHistory shows.
constexpr int kHistoryRows = 1000;

// An SQLite file in a temporary folder, filled with generated employees. The first employee by
// number is given kHistoryRows salary-history rows.
struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<Db::Connection> connection;
    QStringList numbers;

    Fixture()
    {
        Server::install();
        Db::Endpoint endpoint;
        // The database name is set alongside the SQLite file path inside dir.
        endpoint.database = QStringLiteral("PAYROLL_HOSPITAL");
        endpoint.sqliteFile = dir.filePath(QStringLiteral("bench.db"));
        connection = Db::Connection::connect(endpoint);
        auto &c = *connection;
        Server::generateSampleEmployees(c, kEmployees, 20240601);
        // numbers holds every employee's number in ascending order, so numbers.first() is the
        // lowest.
        for (Db::Recordset rs = c.select(QStringLiteral("SELECT EmpNum FROM tbcMaster ORDER BY EmpNum")); !rs.eof();
             rs.moveNext())
            numbers << rs.text(0);

        // One employee with a long salary history: the 1,000-row list.
        c.exec(QStringLiteral("DELETE FROM tbcEmployeeRateHistory WHERE EmpNum = ?"), {numbers.first()});
        // The generated history of that employee is deleted first, so the grid holds exactly the
        // rows inserted here.
        Db::Connection::Transaction t(c);
        for (int i = 0; i < kHistoryRows; ++i) {
            c.exec(QStringLiteral("INSERT INTO tbcEmployeeRateHistory (EmpNum, DateCovered, MonthRate, Longevity,"
                                  " HazardPay, PERA, AdCom, Laundry, Subsistence) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {numbers.first(), QDate(1990, 1, 1).addDays(i * 7),
                    QVariant::fromValue(Core::Currency::fromDouble(20000 + i * 12.5)), 0, 1000, 2000, 2000, 150, 1500});
        }
        t.commit();
    }
};

Fixture &fixture()
{
    // Built on first use and destroyed at program exit. Both benchmarks share it.
    static Fixture f;
    return f;
}

void BM_GetEmployeeProfile(benchmark::State &state)
{
    Fixture &f = fixture();
    clsEmployeeProfile profile(f.connection.get());
    qsizetype i = 0;
    for (auto _ : state) {
        // Whether the employee was found is kept but not checked.
        const bool found = profile.GetEmployeeProfile(f.numbers.at(i));
        benchmark::DoNotOptimize(found);
        i = (i + 7919) % f.numbers.size(); // stride across the table
    }
}

void BM_FillGridRateHistory(benchmark::State &state)
{
    Fixture &f = fixture();
    clsEmployeeProfile profile(f.connection.get());
    Ui::FlexGrid grid;
    for (auto _ : state) {
        // GetRateHistory returns a reference to a recordset held by profile. It is fetched again
        // on every iteration.
        Db::Recordset &history = profile.GetRateHistory(f.numbers.first());
        // The format lists the thirteen column indexes (0) to (12). The last argument is empty.
        FillGrid(grid, history, QStringLiteral("(0)(1)(2)(3)(4)(5)(6)(7)(8)(9)(10)(11)(12)"), QString());
        benchmark::DoNotOptimize(grid.Rows());
    }
    // Expects 1,001 rows: the 1,000 history rows plus one more that the grid counts.
    if (grid.Rows() != kHistoryRows + 1)
        state.SkipWithError("the grid does not hold the whole list");
}

} // namespace

// Name() gives each case an engine suffix, matching the other benchmarks' names.
BENCHMARK(BM_GetEmployeeProfile)->Name("BM_GetEmployeeProfile/Sqlite")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FillGridRateHistory)->Name("BM_FillGridRateHistory/Sqlite")->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Uses the offscreen platform unless one is already set, so the FlexGrid can be built without
    // a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
