// The leave card of every employee (10,000 unless BENCH_EMPLOYEES says otherwise), as the
// report dialog prints it with its defaults (Reports > Leaves Ledger > Vacation Leave,
// active employees, printed today), and the documents of one of them (the dialog's
// employee box filled in): his leave card, his service record (Reports > Service Records
// > Standard) and his official business ledger (Reports > Leaves Ledger > Official
// Business, as the other leave types with lines of their own): the statement run and its
// pages laid out, what the viewer waits for, each beside its bare floor: the same
// statement with the same session settings through a bare QSqlQuery, the rows written
// out as text. The PostgreSQL tables are as the load left them, without statistics (the
// autovacuum off for them), unless BENCH_ANALYZE is set (ANALYZE after the load).
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DMIRRANE_BUILD_BENCH=ON
//   cmake --build build-bench --target bench_leavecard && build-bench/bench/bench_leavecard
//   (MIRRANE_PG_TEST=postgresql://user@host:port adds the PostgreSQL rows; compare a row
//   with its floor in one run: --benchmark_repetitions=5
//   --benchmark_enable_random_interleaving=true; --benchmark_filter=BM_One times the
//   documents of one employee alone, /Sqlite or /Postgres one engine)

#include "BenchSize.h"
#include "PlainFloor.h"
#include "ReportStatements.h"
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

#include <string>

namespace {

// What the benchmark prints.
enum class Print { LeaveCards, OneLeaveCard, OneServiceRecord, OneLedger };

// The report of `code` (the leave ledgers: of the leave type `leaveCode`) for the active
// employees, or for the one employee `number`.
std::shared_ptr<Report::Report> document(int code, int leaveCode, const QString &number)
{
    CompanyFigures company;
    company.companyName = QStringLiteral("ST. CALVOR GENERAL HOSPITAL");
    company.oicPersonnel = QStringLiteral("LORNA CRUZ");
    return ReportStatements::dialogPrint(
        QStringLiteral(MIRRANE_REPORTS_DIR), code, leaveCode, number, QStringLiteral("1"), company);
}

struct Fixture {
    TestDatabase db;
    // The cards of the active employees, then the documents of one: an active employee
    // with leave lines, halfway down the list, who also has official business lines.
    std::shared_ptr<Report::Report> prints[4];
    QTemporaryDir dir;

    explicit Fixture(bool postgres)
        : db(postgres ? QStringLiteral("postgres") : QStringLiteral("sqlite"))
    {
        Db::Connection &c = db.connection();
        // Right after the load means without statistics: the server's autovacuum, which
        // would gather them while the fixture warms up, leaves these tables alone.
        if (postgres && qEnvironmentVariableIsEmpty("BENCH_ANALYZE")) {
            for (Db::Recordset t = c.select(QStringLiteral(
                     "SELECT tablename FROM pg_tables WHERE schemaname = current_schema() ORDER BY tablename"));
                 !t.eof(); t.moveNext())
                c.exec(QStringLiteral("ALTER TABLE %1 SET (autovacuum_enabled = off)").arg(t.text(0)));
        }
        Server::generateSampleEmployees(c, benchEmployees(), 42);
        const QString number = ReportStatements::activeWithLeave(c, true);
        const QString leave = QStringLiteral("INSERT INTO tbcEmployeeLeave (EmpNum, LeaveCode, DateFrom, DateTo,"
                                             " LeaveStatus, Remarks, HalfDay, WithoutPay, Days)"
                                             " VALUES (?, '808', ?, ?, 1, 'SEMINAR', 0, 0, ?)");
        const int year = QDate::currentDate().year();
        c.exec(leave, {number, QDate(year - 1, 5, 4), QDate(year - 1, 5, 6), 3});
        c.exec(leave, {number, QDate(year, 2, 9), QDate(year, 2, 9), 1});
        if (!qEnvironmentVariableIsEmpty("BENCH_ANALYZE"))
            c.exec(QStringLiteral("ANALYZE"));
        prints[int(Print::LeaveCards)] = document(108, 4, QString());
        prints[int(Print::OneLeaveCard)] = document(108, 4, number);
        prints[int(Print::OneServiceRecord)] = document(5, 0, number);
        prints[int(Print::OneLedger)] = document(108, 8, number);
        // Warms the caches and the allocator, whichever row runs first: until a large
        // block has been freed once, glibc gives the statement's temporary memory (about
        // 1 MB) back to the system after each run and takes it again, some milliseconds
        // that would land on the card of one employee.
        prints[int(Print::LeaveCards)]->render(c);
    }

    const Report::Report &print(Print p) const { return *prints[int(p)]; }
};

void printed(benchmark::State &state, bool postgres, Print p)
{
    Fixture &f = engineFixture<Fixture>(postgres);
    int pages = 0;
    for (auto _ : state)
        pages = f.print(p).render(f.db.connection()).pageCount();
    state.counters["pages"] = pages;
}

// The statement through a bare QSqlQuery (not the database layer), in a transaction that
// sets the report's session settings as the report engine does, each row written out as
// tab-separated text.
void bareQueryDump(benchmark::State &state, bool postgres, Print p)
{
    Fixture &f = engineFixture<Fixture>(postgres);
    Db::Connection &c = f.db.connection();
    const auto query = f.print(p).boundQuery(c.engine());
    QSqlDatabase db = c.database();
    QSqlQuery settings(db);
    settings.prepare(QStringLiteral("SELECT set_config(?, ?, true)"));
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(query.sql);
    // The dump is written anew each time into a file that stays open: ext4 writes a file
    // truncated and written again out to the disk when it is closed, milliseconds that are
    // not the dump's (more than the card of one employee costs).
    QFile file(f.dir.filePath(QStringLiteral("cards.txt")));
    if (!file.open(QIODevice::WriteOnly))
        state.SkipWithError("cannot write the dump");
    QTextStream out(&file);
    int rows = 0;
    for (auto _ : state) {
        file.resize(0);
        out.seek(0);
        if (!query.settings.isEmpty())
            db.transaction();
        for (const auto &[name, value] : query.settings) {
            settings.bindValue(0, name);
            settings.bindValue(1, value);
            settings.exec();
        }
        rows = BenchFloor::writeRows(q, query.binds, c.dialect(), out);
        out.flush();
        if (!query.settings.isEmpty())
            db.commit();
    }
    state.counters["rows"] = rows;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Every employee's cards, then one employee's documents, each on both engines side by
    // side, each beside its floor.
    const std::pair<Print, const char *> cases[]
        = {{Print::LeaveCards, "LeaveCards"}, {Print::OneLeaveCard, "OneLeaveCard"},
            {Print::OneServiceRecord, "OneServiceRecord"}, {Print::OneLedger, "OneLedger"}};
    for (const auto &[p, name] : cases) {
        for (const bool postgres : {false, true}) {
            if (postgres && qEnvironmentVariableIsEmpty("MIRRANE_PG_TEST"))
                continue;
            const std::string engine = postgres ? "/Postgres" : "/Sqlite";
            benchmark::RegisterBenchmark(
                ("BM_" + std::string(name) + "_Bare" + engine).c_str(), bareQueryDump, postgres, p)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("BM_" + std::string(name) + engine).c_str(), printed, postgres, p)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    releaseEngineFixtures<Fixture>();
    return 0;
}
