// A walk step of a per-employee record window: a department of 1,000 employees among
// 10,000 (BENCH_EMPLOYEES sets another number; the department is at most all of them),
// each with a list of 50 rows. One step loads the list into the grid, the profile header
// (the employee record and four descriptions) and the pointer.
// The floor: the same statements through bare prepared QSqlQuery statements, the four
// descriptions from lists read once (as the pick lists cache them), and the same texts
// set into a plain table view and plain text boxes.
//
//   cmake -S . -B build -G Ninja -DMIRRANE_BUILD_BENCH=ON && cmake --build build --target bench_walk
//   build/bench/bench_walk

#include "BenchSize.h"
#include "PlainFloor.h"
#include "TestSession.h"

#include "employee/ProfileHeader.h"
#include "employee/clsEmployeeProfile.h"
#include "platform/core/Currency.h"
#include "platform/ui/FlexGrid.h"
#include "server/EmployeeProcedures.h"
#include "server/SampleData.h"
#include "shell/RecordFrame.h"
#include "shell/WindowRegistry.h"
#include "shell/modGridFunctions.h"

#include <QApplication>
#include <QSqlRecord>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const int kEmployees = benchEmployees();
const int kDepartment = std::min(1000, kEmployees);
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

// Made on first use; released before the application ends (the window and the session
// need it while they go).
std::unique_ptr<Fixture> g_fixture;

Fixture &fixture()
{
    if (!g_fixture)
        g_fixture = std::make_unique<Fixture>();
    return *g_fixture;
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
    if (f.window.list()->Rows() != kRows + 1)
        state.SkipWithError("the grid does not hold the employee's list");
}

// The floor of a step: the list and the employee record through bare statements, the
// descriptions from memory, the texts into plain widgets.
struct BareStep {
    QSqlQuery list;
    QSqlQuery record;
    QHash<QString, QString> civilStatus, department, position, gender;
    BenchFloor::Table grid;
    BenchFloor::Boxes header{8};
    int columns[7] = {};

    explicit BareStep(const QSqlDatabase &db)
        : list(BenchFloor::prepared(db,
            QStringLiteral("SELECT mdy(DateCovered) AS DateCovered, MonthRate, Longevity, HazardPay, PERA,"
                           " AdCom, Laundry, Subsistence FROM tbcEmployeeRateHistory WHERE EmpNum = ?"
                           " ORDER BY DateCovered DESC")))
        , record(BenchFloor::prepared(db, Server::allFieldsSelect()))
        , civilStatus(BenchFloor::descriptionsOf(db, "objCivilStatus"))
        , department(BenchFloor::descriptionsOf(db, "objDepartment"))
        , position(BenchFloor::descriptionsOf(db, "objPosition"))
        , gender(BenchFloor::descriptionsOf(db, "objGender"))
    {
    }

    void step(const QString &number, int at, int count)
    {
        list.bindValue(0, number);
        list.exec();
        QList<QStringList> rows;
        while (list.next()) {
            QStringList row{list.value(0).toString()};
            for (int c = 1; c < 8; ++c)
                row << QString::number(list.value(c).toDouble(), 'f', 2);
            rows << std::move(row);
        }
        list.finish();
        grid.fill({"Date Covered", "Month Rate", "Longevity", "Hazard Pay", "PERA", "AdCom", "Laundry", "Subsistence"},
            std::move(rows));

        record.bindValue(0, number);
        record.exec();
        if (record.next()) {
            const QSqlRecord r = record.record();
            const auto text = [&](const char *name) { return record.value(r.indexOf(QLatin1String(name))).toString(); };
            header.set(0, text("EmpNum"));
            header.set(
                1, text("Firstname") + QLatin1Char(' ') + text("Middlename") + QLatin1Char(' ') + text("Lastname"));
            header.set(2, civilStatus.value(text("CivilStatusCode")));
            header.set(3, department.value(text("DepartmentCode")));
            header.set(4, position.value(text("PositionCode")));
            header.set(5, gender.value(text("GenderCode")));
            header.set(6, text("DateEmployed"));
        }
        record.finish();
        header.set(7, QStringLiteral("%1 of %2").arg(at + 1).arg(count));
    }
};

void BM_WalkStep_Bare(benchmark::State &state)
{
    Fixture &f = fixture();
    BareStep bare(TestSession::db().database());
    qsizetype i = 0;
    for (auto _ : state) {
        bare.step(f.walked.at(i), int(i), int(f.walked.size()));
        i = (i + 1) % f.walked.size();
    }
    if (bare.grid.model.rowCount() != kRows)
        state.SkipWithError("the floor's table does not hold the employee's list");
}

// The parts of a step: the list into the grid, and the profile header.
void BM_ListIntoGrid(benchmark::State &state)
{
    Fixture &f = fixture();
    qsizetype i = 0;
    for (auto _ : state) {
        Db::Recordset set = gEmployeeProfile().GetRateHistory(f.walked.at(i));
        FillGrid(*f.window.list(), set, f.window.settings().visibleColumns, QString());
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

BENCHMARK(BM_ListIntoGrid)->Name("BM_ListIntoGrid/Sqlite")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProfileHeader)->Name("BM_ProfileHeader/Sqlite")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkStep)->Name("BM_WalkStep/Sqlite")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkStep_Bare)->Name("BM_WalkStep_Bare/Sqlite")->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const bool started = g_fixture != nullptr;
    g_fixture.reset();
    Shell::WindowRegistry::instance().releaseAll();
    if (started)
        TestSession::stop();
    return 0;
}
