// The leave card of every employee (10,000 unless BENCH_EMPLOYEES says otherwise), as the
// report dialog prints it with its defaults (Reports > Leaves Ledger > Vacation Leave,
// active employees, printed today): the statement run and its pages laid out, what the
// viewer waits for, beside its bare floor: the same statement with the same session
// settings through a bare QSqlQuery, the rows written out as text.
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DMIRRANE_BUILD_BENCH=ON
//   cmake --build build-bench --target bench_leavecard && build-bench/bench/bench_leavecard
//   (MIRRANE_PG_TEST=postgresql://user@host:port adds the PostgreSQL rows)

#include "BenchSize.h"
#include "PlainFloor.h"
#include "TestDatabase.h"
#include "platform/report/Report.h"
#include "reports/ReportValues.h"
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

    explicit Fixture(bool postgres)
        : db(postgres ? QStringLiteral("postgres") : QStringLiteral("sqlite"))
    {
        Server::generateSampleEmployees(db.connection(), benchEmployees(), 42);
        ReportState state;
        state.reportCode = 108;
        state.leaveCode = 4;
        applyCatalogue(state);
        ReportFilters filters;
        filters.code[1] = QStringLiteral("1");
        CompanyFigures company;
        company.companyName = QStringLiteral("ST. CALVOR GENERAL HOSPITAL");
        company.oicPersonnel = QStringLiteral("LORNA CRUZ");
        fillReportValues(state, filters, company, QDate::currentDate());
        report = Report::Report::open(QStringLiteral(MIRRANE_REPORTS_DIR "/") + state.file);
        for (qsizetype i = 0; i < report->parameterFields().size(); ++i)
            report->setParameterValue(i, state.values.at(std::size_t(i)));
    }
};

void cards(benchmark::State &state, bool postgres)
{
    Fixture &f = engineFixture<Fixture>(postgres);
    int pages = 0;
    for (auto _ : state)
        pages = f.report->render(f.db.connection()).pageCount();
    state.counters["pages"] = pages;
}

// The card's statement through a bare QSqlQuery (not the database layer), in a
// transaction that sets the report's session settings as the report engine does, each
// row written out as tab-separated text.
void bareQueryDump(benchmark::State &state, bool postgres)
{
    Fixture &f = engineFixture<Fixture>(postgres);
    Db::Connection &c = f.db.connection();
    const auto query = f.report->boundQuery(c.engine());
    QSqlDatabase db = c.database();
    QSqlQuery settings(db);
    settings.prepare(QStringLiteral("SELECT set_config(?, ?, true)"));
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(query.sql);
    int rows = 0;
    for (auto _ : state) {
        QFile file(f.dir.filePath(QStringLiteral("cards.txt")));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            state.SkipWithError("cannot write the dump");
        QTextStream out(&file);
        if (!query.settings.isEmpty())
            db.transaction();
        for (const auto &[name, value] : query.settings) {
            settings.bindValue(0, name);
            settings.bindValue(1, value);
            settings.exec();
        }
        rows = BenchFloor::writeRows(q, query.binds, c.dialect(), out);
        if (!query.settings.isEmpty())
            db.commit();
    }
    state.counters["rows"] = rows;
}

void BM_LeaveCards_Sqlite(benchmark::State &state)
{
    cards(state, false);
}
void BM_BareQueryDump_Sqlite(benchmark::State &state)
{
    bareQueryDump(state, false);
}
void BM_LeaveCards_Postgres(benchmark::State &state)
{
    cards(state, true);
}
void BM_BareQueryDump_Postgres(benchmark::State &state)
{
    bareQueryDump(state, true);
}

} // namespace

BENCHMARK(BM_BareQueryDump_Sqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeaveCards_Sqlite)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (!qEnvironmentVariableIsEmpty("MIRRANE_PG_TEST")) {
        benchmark::RegisterBenchmark("BM_BareQueryDump_Postgres", BM_BareQueryDump_Postgres)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_LeaveCards_Postgres", BM_LeaveCards_Postgres)->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    releaseEngineFixtures<Fixture>();
    return 0;
}
