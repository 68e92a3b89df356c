// A list report of every employee (10,000 unless BENCH_EMPLOYEES says otherwise) rendered
// to PDF, beside its bare floor: the same query through a bare QSqlQuery with a plain
// text dump of the same rows.
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DMIRRANE_BUILD_BENCH=ON
//   cmake --build build-bench --target bench_report && build-bench/bench/bench_report
//   (MIRRANE_PG_TEST=postgresql://user@host:port adds the PostgreSQL rows)

#include "BenchSize.h"
#include "PlainFloor.h"
#include "TestDatabase.h"
#include "platform/report/Report.h"
#include "server/SampleData.h"

#include <QFile>
#include <QGuiApplication>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>

namespace {

struct Fixture {
    TestDatabase db;
    std::shared_ptr<Report::Report> report;
    QTemporaryDir dir;

    explicit Fixture(const QString &engine)
        : db(engine)
    {
        Server::generateSampleEmployees(db.connection(), benchEmployees(), 42);
        report = Report::Report::open(QStringLiteral(MIRRANE_REPORTS_DIR "/EMPLOYEEMISCSA2Z.RPT"));
        QStringList values(50);
        values[0] = QStringLiteral("ST. CALVOR GENERAL HOSPITAL");
        values[2] = QStringLiteral("LIST OF ALL EMPLOYEES");
        values[8] = QStringLiteral("LISTOFALLEMPLOYEE");
        for (int i = 0; i < values.size() && i < report->parameterFields().size(); ++i)
            report->setParameterValue(i, values.at(i));
    }
};

std::unique_ptr<Fixture> g_fixtures[2];

Fixture &fixture(bool postgres)
{
    auto &f = g_fixtures[postgres ? 1 : 0];
    if (!f)
        f = std::make_unique<Fixture>(postgres ? QStringLiteral("postgres") : QStringLiteral("sqlite"));
    return *f;
}

void reportToPdf(benchmark::State &state, bool postgres)
{
    Fixture &f = fixture(postgres);
    int pages = 0;
    for (auto _ : state) {
        const Report::Document document = f.report->render(f.db.connection());
        document.writePdf(f.dir.filePath(QStringLiteral("list.pdf")), QStringLiteral("List"));
        pages = document.pageCount();
    }
    state.counters["pages"] = pages;
}

void reportLayout(benchmark::State &state, bool postgres)
{
    Fixture &f = fixture(postgres);
    for (auto _ : state)
        benchmark::DoNotOptimize(f.report->render(f.db.connection()).pageCount());
}

void writeOnly(benchmark::State &state, bool postgres)
{
    Fixture &f = fixture(postgres);
    const Report::Document document = f.report->render(f.db.connection());
    for (auto _ : state)
        document.writePdf(f.dir.filePath(QStringLiteral("list.pdf")), QStringLiteral("List"));
}

// The report's own statement through a bare QSqlQuery (not the database layer), each row
// written out as tab-separated text: the floor that a report of these rows stands beside.
void bareQueryDump(benchmark::State &state, bool postgres)
{
    Fixture &f = fixture(postgres);
    Db::Connection &c = f.db.connection();
    const auto query = f.report->boundQuery(c.engine());
    QSqlQuery q(c.database());
    q.setForwardOnly(true);
    q.prepare(query.sql);
    int rows = 0;
    for (auto _ : state) {
        QFile file(f.dir.filePath(QStringLiteral("list.txt")));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            state.SkipWithError("cannot write the dump");
        QTextStream out(&file);
        rows = BenchFloor::writeRows(q, query.binds, c.dialect(), out);
    }
    state.counters["rows"] = rows;
}

void BM_ReportToPdf_Sqlite(benchmark::State &state)
{
    reportToPdf(state, false);
}
void BM_BareQueryDump_Sqlite(benchmark::State &state)
{
    bareQueryDump(state, false);
}
void BM_ReportLayout_Sqlite(benchmark::State &state)
{
    reportLayout(state, false);
}
void BM_WritePdf_Sqlite(benchmark::State &state)
{
    writeOnly(state, false);
}
void BM_ReportToPdf_Postgres(benchmark::State &state)
{
    reportToPdf(state, true);
}
void BM_BareQueryDump_Postgres(benchmark::State &state)
{
    bareQueryDump(state, true);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::RegisterBenchmark("BM_BareQueryDump/Sqlite", BM_BareQueryDump_Sqlite)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_ReportLayout/Sqlite", BM_ReportLayout_Sqlite)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_WritePdf/Sqlite", BM_WritePdf_Sqlite)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_ReportToPdf/Sqlite", BM_ReportToPdf_Sqlite)->Unit(benchmark::kMillisecond);
    if (!qEnvironmentVariableIsEmpty("MIRRANE_PG_TEST")) {
        benchmark::RegisterBenchmark("BM_BareQueryDump/Postgres", BM_BareQueryDump_Postgres)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_ReportToPdf/Postgres", BM_ReportToPdf_Postgres)->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    g_fixtures[0].reset();
    g_fixtures[1].reset();
    return 0;
}
