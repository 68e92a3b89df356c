// A list report of every employee (10,000 unless BENCH_EMPLOYEES says otherwise) rendered
// to PDF, beside its bare floor: the same query through a bare QSqlQuery with a plain
// text dump of the same rows.
//
// The prints of the report dialog that have the employee box's filter (BM_Print), each
// report statement of the catalogue's codes once, with the dialog's defaults (active
// employees): for one employee (an active employee with leave lines, halfway down the
// list, who holds a plantilla item and has net pay lines) and for every employee, the
// statement run as the report engine runs it and its rows read, beside the same
// statement with the filter of before (BM_Print/.../Before: the empty box tested row by
// row) and with two ranges of the key (.../Ranges). Every employee holds an item and has
// two net pay lines. BENCH_EXPLAIN=1 first prints, for each print, whether its plan is
// that of the statement of before, and the plans where not.
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DMIRRANE_BUILD_BENCH=ON
//   cmake --build build-bench --target bench_report && build-bench/bench/bench_report
//   (MIRRANE_PG_TEST=postgresql://user@host:port adds the PostgreSQL rows)

#include "BenchSize.h"
#include "PlainFloor.h"
#include "ReportStatements.h"
#include "TestDatabase.h"
#include "platform/report/Report.h"
#include "platform/report/RowSource.h"
#include "reports/ReportCatalogue.h"
#include "reports/ReportValues.h"
#include "server/SampleData.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

// How a print writes the employee box's filter.
enum class Form { Now, Before, Ranges };

// The report of `code` as the dialog prints it with its defaults, for the employee
// `number` (every employee when it is empty); null for a code whose file is not here.
std::shared_ptr<Report::Report> dialogPrint(int code, const QString &number)
{
    CompanyFigures company;
    company.companyName = QStringLiteral("ST. CALVOR GENERAL HOSPITAL");
    company.annualYear = QString::number(QDate::currentDate().year());
    return ReportStatements::dialogPrint(
        QStringLiteral(MIRRANE_REPORTS_DIR), code, 8, number, QStringLiteral("1"), company);
}

// The codes that print each report statement with the employee box's filter, once.
QList<int> printCodes()
{
    QList<int> codes;
    QSet<QString> statements;
    for (int code = 1; code <= 128; ++code) {
        const CatalogueRow *row = findCatalogueRow(code);
        const auto report = row && !row->file.isEmpty() ? dialogPrint(code, QStringLiteral("00001")) : nullptr;
        if (!report || report->definition().filters.isEmpty())
            continue;
        const QString sql = report->boundQuery(Db::Engine::Sqlite).sql;
        if (!statements.contains(sql)) {
            statements.insert(sql);
            codes << code;
        }
    }
    return codes;
}

// The print in the form asked for: the filter of before ran with the files' own
// settings (the leave card's planned for its values at every run), the two ranges with
// plan_cache_mode force_custom_plan in every file.
std::shared_ptr<Report::Report> inForm(const std::shared_ptr<Report::Report> &report, Form form)
{
    if (form == Form::Now)
        return report;
    auto old = ReportStatements::withOldFilters(*report,
        form == Form::Before ? ReportStatements::OldFilter::EmptyOrEqual : ReportStatements::OldFilter::TwoRanges);
    if (form == Form::Ranges || report->fileName().endsWith(QLatin1String("EmployeeLeaveLedger.rpt"))) {
        Report::ReportDefinition definition = old->definition();
        definition.serverSettings.append({QStringLiteral("plan_cache_mode"), QStringLiteral("force_custom_plan")});
        auto planned = std::make_shared<Report::Report>(definition, old->fileName());
        for (qsizetype i = 0; i < old->parameterFields().size(); ++i)
            planned->setParameterValue(i, old->parameterFields().at(i).value);
        return planned;
    }
    return old;
}

struct Fixture {
    TestDatabase db;
    std::shared_ptr<Report::Report> report;
    QTemporaryDir dir;

    // The prints by code, for one employee and for every employee, in each form.
    QHash<int, std::shared_ptr<Report::Report>> prints[2][3];

    explicit Fixture(const QString &engine)
        : db(engine)
    {
        Db::Connection &c = db.connection();
        Server::generateSampleEmployees(c, benchEmployees(), 42);
        // Every employee holds a plantilla item and has a net pay line of this year and of
        // the last.
        c.exec(QStringLiteral("INSERT INTO tbcPositionItem (Item, Page, PositionCode, HolderEmpNum, SalaryGrade,"
                              " SalaryStep, DepartmentCode)"
                              " SELECT EmpNum, '1', PositionCode, EmpNum, '11', '1', DepartmentCode FROM tbcMaster"
                              " WHERE PositionCode IS NOT NULL"));
        for (const int year : {QDate::currentDate().year() - 1, QDate::currentDate().year()}) {
            c.exec(QStringLiteral("INSERT INTO tbpEmployeeNetPay (PayrollDate, PayGroup, EmpNum, GrossPay, Deductions,"
                                  " NetPay) SELECT ?, 'A', EmpNum, 30000, 4000, 26000 FROM tbcMaster"),
                {QDate(year, 3, 15)});
        }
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
const QList<int> *g_printCodes = nullptr;

// Whether the plans of the prints are the plans of their statements of before, printed.
void explainPrints(Fixture &f)
{
    Db::Connection &c = f.db.connection();
    for (const int code : *g_printCodes) {
        for (const bool one : {true, false}) {
            const auto now = f.prints[one ? 0 : 1][int(Form::Now)].value(code);
            const QStringList plan = ReportStatements::planOf(c, now->boundQuery(c.engine()));
            const QStringList old = ReportStatements::planOf(
                c, f.prints[one ? 0 : 1][int(Form::Before)].value(code)->boundQuery(c.engine()));
            std::printf("%s %d (%s), %s: %s\n", c.engine() == Db::Engine::Postgres ? "Postgres" : "Sqlite", code,
                qPrintable(QFileInfo(now->fileName()).fileName()), one ? "one employee" : "every employee",
                plan == old ? "the plan of before" : "another plan");
            if (plan != old || one) {
                std::printf("  now:    %s\n", qPrintable(plan.join(QStringLiteral("\n          "))));
                if (plan != old)
                    std::printf("  before: %s\n", qPrintable(old.join(QStringLiteral("\n          "))));
            }
        }
    }
    std::fflush(stdout);
}

Fixture &fixture(bool postgres)
{
    auto &f = g_fixtures[postgres ? 1 : 0];
    if (!f) {
        f = std::make_unique<Fixture>(postgres ? QStringLiteral("postgres") : QStringLiteral("sqlite"));
        Db::Connection &c = f->db.connection();
        const QString number = ReportStatements::activeWithLeave(c, true);
        if (postgres)
            c.exec(QStringLiteral("VACUUM ANALYZE"));
        for (const int code : *g_printCodes) {
            for (const bool one : {true, false}) {
                const auto now = dialogPrint(code, one ? number : QString());
                for (const Form form : {Form::Now, Form::Before, Form::Ranges})
                    f->prints[one ? 0 : 1][int(form)].insert(code, inForm(now, form));
            }
        }
        if (!qEnvironmentVariableIsEmpty("BENCH_EXPLAIN"))
            explainPrints(*f);
    }
    return *f;
}

// A print's statement run as the report engine runs it (its session settings on
// PostgreSQL, in a transaction of its own), every value of every row read.
void printStatement(benchmark::State &state, bool postgres, int code, bool one, Form form)
{
    Fixture &f = fixture(postgres);
    Db::Connection &c = f.db.connection();
    const auto query = f.prints[one ? 0 : 1][int(form)].value(code)->boundQuery(c.engine());
    int rows = 0;
    for (auto _ : state) {
        const auto source = Report::selectRows(c, query.sql, query.binds, query.settings);
        rows = 0;
        while (source->next()) {
            for (int i = 0; i < source->columns().size(); ++i)
                benchmark::DoNotOptimize(source->value(i));
            ++rows;
        }
    }
    state.counters["rows"] = rows;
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
    const QList<int> codes = printCodes();
    g_printCodes = &codes;
    for (const bool postgres : {false, true}) {
        if (postgres && qEnvironmentVariableIsEmpty("MIRRANE_PG_TEST"))
            continue;
        for (const int code : codes) {
            for (const bool one : {true, false}) {
                for (const auto &[form, name] : {std::pair{Form::Now, "Now"}, std::pair{Form::Before, "Before"},
                         std::pair{Form::Ranges, "Ranges"}}) {
                    const std::string title = std::string("BM_Print/") + (one ? "One/" : "Every/")
                        + std::to_string(code) + "/" + name + (postgres ? "/Postgres" : "/Sqlite");
                    benchmark::RegisterBenchmark(title.c_str(), printStatement, postgres, code, one, form)
                        ->Unit(benchmark::kMillisecond);
                }
            }
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    g_fixtures[0].reset();
    g_fixtures[1].reset();
    return 0;
}
