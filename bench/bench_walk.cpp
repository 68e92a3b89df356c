// A walk step of a per-employee record window: a department of 1,000 employees among
// 10,000, each with a list of 50 rows. One step loads the list into the grid, the
// profile header (the employee record and four descriptions) and the pointer.
// Target: under 30 ms a step, and at most 3 times the bare queries the step needs.
//
//   cmake -S . -B build -G Ninja -DMIRRANE_BUILD_BENCH=ON && cmake --build build --target bench_walk
//   build/bench/bench_walk

#include "TestSession.h"

#include "employee/ProfileHeader.h"
#include "employee/clsEmployeeProfile.h"
#include "platform/core/Currency.h"
#include "platform/ui/FlexGrid.h"
#include "server/SampleData.h"
#include "shell/RecordFrame.h"
#include "shell/WindowRegistry.h"
#include "shell/modGridFunctions.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int kEmployees = 10000;
constexpr int kDepartment = 1000;
constexpr int kRows = 50;
const QString kDepartmentCode = QStringLiteral("BNCH");

// A record window whose list is the employee's salary history.
class frmBenchWalk : public Shell::RecordFrame {
public:
    frmBenchWalk()
        : RecordFrame(declared())
    {
    }

private:
    static Shell::RecordFrameSettings declared()
    {
        Shell::RecordFrameSettings s;
        s.caption = QStringLiteral("Walk");
        s.title = QStringLiteral("Walk");
        s.emptyMessage = QStringLiteral("There are no registered employees for this department.");
        s.records = [](const QString &number) { return Db::Recordset(gEmployeeProfile().GetRateHistory(number)); };
        s.header = ProfileHeaderOf;
        return s;
    }
};

struct Fixture {
    frmBenchWalk window;
    QStringList walked;

    Fixture()
    {
        TestSession::prepare("MirraneWalkBench");
        if (!TestSession::start())
            qFatal("The session does not start.");
        Db::Connection &c = TestSession::db();
        Server::generateSampleEmployees(c, kEmployees, 20240601);
        TestSession::addDepartment(kDepartmentCode, QStringLiteral("Benchmark Ward"));
        Db::Connection::Transaction t(c);
        Db::Recordset rs = c.select(QStringLiteral("SELECT EmpNum FROM tbcMaster ORDER BY EmpNum"));
        for (int i = 0; i < kDepartment && !rs.eof(); ++i, rs.moveNext()) {
            const QString number = rs.text(0);
            c.exec(
                QStringLiteral("UPDATE tbcMaster SET DepartmentCode = ? WHERE EmpNum = ?"), {kDepartmentCode, number});
            c.exec(QStringLiteral("DELETE FROM tbcEmployeeRateHistory WHERE EmpNum = ?"), {number});
            for (int row = 0; row < kRows; ++row) {
                c.exec(
                    QStringLiteral("INSERT INTO tbcEmployeeRateHistory (EmpNum, DateCovered, MonthRate, Longevity,"
                                   " HazardPay, PERA, AdCom, Laundry, Subsistence) VALUES (?, ?, ?, 0, 0, 0, 0, 0, 0)"),
                    {number, QDate(2000, 1, 1).addMonths(row),
                        QVariant::fromValue(Core::Currency::fromDouble(20000 + row * 100))});
            }
        }
        t.commit();

        window.setViewMode(Shell::EmployeeWindow::kDepartment);
        window.setModeKey(kDepartmentCode);
        window.Show();
        if (window.EmployeeCount != kDepartment)
            qFatal("The department does not hold %d employees.", kDepartment);
        walked = window.EmployeeList.mid(0, kDepartment);
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

// One walk step forward (back to the first at the end, without the LAST message).
void BM_WalkStep(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        if (f.window.CurrentIndex >= f.window.EmployeeCount - 1)
            f.window.CurrentIndex = -1;
        f.window.MovePointer(0);
    }
    if (f.window.mshList->Rows() != kRows + 1)
        state.SkipWithError("the grid does not hold the employee's list");
}

// The queries of a step alone: the list and the employee record.
void BM_BareQueries(benchmark::State &state)
{
    Fixture &f = fixture();
    Db::Connection &c = TestSession::db();
    qsizetype i = 0;
    for (auto _ : state) {
        const QString &number = f.walked.at(i);
        Db::Recordset list = c.open(Db::Call(QStringLiteral("sp_GetEmployeeRateHistory"), {Db::Value::text(number)}));
        Db::Recordset record = c.open(Db::Call(QStringLiteral("sp_GetEmployeeAllFields"),
            {Db::Value::text(number), Db::Value::text(QStringLiteral("1"))}));
        benchmark::DoNotOptimize(list.recordCount() + record.recordCount());
        i = (i + 1) % f.walked.size();
    }
}

// The parts of a step: the list into the grid, and the profile header.
void BM_ListIntoGrid(benchmark::State &state)
{
    Fixture &f = fixture();
    qsizetype i = 0;
    for (auto _ : state) {
        Db::Recordset set = gEmployeeProfile().GetRateHistory(f.walked.at(i));
        FillGrid(*f.window.mshList, set, f.window.settings().visibleColumns, QString());
        i = (i + 1) % f.walked.size();
    }
}

void BM_ProfileHeader(benchmark::State &state)
{
    Fixture &f = fixture();
    qsizetype i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ProfileHeaderOf(f.walked.at(i)).name);
        i = (i + 1) % f.walked.size();
    }
}

} // namespace

BENCHMARK(BM_ListIntoGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProfileHeader)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareQueries)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Shell::WindowRegistry::instance().releaseAll();
    return 0;
}
