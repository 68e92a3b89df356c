// The list paths on generated employees, each beside its bare floor in the same run, on
// SQLite and, when MIRRANE_PG_TEST names a server, on PostgreSQL:
//   AlertCount*      the three alert counts behind the main window's badges
//   DepartmentWalk   the walk list of the largest department, its numbers read
//   OneRow           a one-row statement: one employee through sp_Bindora_GetItem
//                    (Layer) and its SELECT through Connection::select (Select)
//   PickOpen         the employee pick window opened on every employee
//   PickKeystroke*   a clerk's keystroke in the search box of that window, shown: a
//                    first letter into the empty box ("s", "e" and "a", which nearly
//                    every row holds), extending, deleting, clearing; the counter "rows"
//                    is the rows the window shows after it
// The floors: the same SQL through a bare prepared QSqlQuery, the same rows read; for the
// window, the same texts in a plain model shown afresh by a model reset, a table view and
// a search box. Run with --benchmark_repetitions=5 --benchmark_enable_random_interleaving
// for figures on a busy machine.
//
//   cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DMIRRANE_BUILD_BENCH=ON -DMIRRANE_BUILD_TESTS=OFF
//   cmake --build build-rel --target bench_lists
//   BENCH_EMPLOYEES=100000 build-rel/bench/bench_lists   (MIRRANE_PG_TEST=postgresql://... for both)

#include "BenchSize.h"
#include "PlainFloor.h"
#include "TestDatabase.h"
#include "bindora/ListBrowser.h"
#include "bindora/PickWindow.h"
#include "platform/core/Clock.h"
#include "platform/ui/EntryBox.h"
#include "server/ListDefinitions.h"
#include "server/Registry.h"
#include "server/SampleData.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

// The statements of the procedures, as the floors run them.
const QString kCountContract = QStringLiteral("SELECT COUNT(*) AS ctr FROM tbcMaster m"
                                              " WHERE m.EmployeeStatusCode = ? AND m.ContractEnd BETWEEN ? AND ?");
const QString kCountPRC = QStringLiteral(
    "SELECT COUNT(*) AS ctr FROM tbcMaster m WHERE m.EmployeeStatusCode = ? AND m.PRCExpiryDate BETWEEN ? AND ?");
const QString kWalk = QStringLiteral("SELECT m.EmpNum, m.Lastname, m.Firstname, m.Middlename FROM tbcMaster m"
                                     " WHERE m.DepartmentCode = ? ORDER BY UPPER(COALESCE(m.Lastname, '')),"
                                     " UPPER(COALESCE(m.Firstname, '')), UPPER(COALESCE(m.Middlename, '')), m.EmpNum");
const QString kOneRow
    = QStringLiteral("SELECT EmpNum AS Code, Lastname AS Name, Firstname, Middlename FROM tbcMaster WHERE EmpNum = ?");
const QString kEmployees
    = QStringLiteral("SELECT EmpNum AS Code, Lastname AS Name, Firstname, Middlename FROM tbcMaster"
                     " ORDER BY COALESCE(Lastname, ''), COALESCE(Firstname, ''), COALESCE(Middlename, ''), EmpNum");

struct Fixture {
    // A server's statistics and visibility map as its autovacuum leaves them a while after
    // a load (SQLite's statistics are refreshed by the load itself).
    static void settle(Db::Connection &c)
    {
        if (c.engine() == Db::Engine::Postgres)
            c.exec(QStringLiteral("VACUUM ANALYZE"));
    }

    TestDatabase db;
    Db::Connection *c;
    QStringList numbers;
    QString largestDepartment;

    explicit Fixture(bool postgres)
        : db(postgres ? QStringLiteral("postgres") : QStringLiteral("sqlite"))
        , c(&db.connection())
    {
        Server::generateSampleEmployees(*c, benchEmployees(), 20240601);
        settle(*c);
        for (Db::Recordset rs = c->select(QStringLiteral("SELECT EmpNum FROM tbcMaster ORDER BY EmpNum")); !rs.eof();
             rs.moveNext())
            numbers << rs.text(0);
        largestDepartment = c->select(QStringLiteral("SELECT DepartmentCode FROM tbcMaster GROUP BY DepartmentCode"
                                                     " ORDER BY COUNT(*) DESC, DepartmentCode"))
                                .text(0);
    }
};

Fixture &fixture(bool postgres)
{
    return engineFixture<Fixture>(postgres);
}

QSqlQuery prepared(const Fixture &f, const QString &sql)
{
    QSqlQuery q(f.c->database());
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        qFatal("Cannot prepare: %s", qPrintable(sql));
    return q;
}

// ---- The alert counts -----------------------------------------------------------------

// The values each count binds: active, and today to the last day of its window.
QVariantList countValues(int days, int windows)
{
    const QDate today = Core::Clock::today();
    QVariantList values{QStringLiteral("1")};
    for (int i = 0; i < windows; ++i)
        values << today << today.addDays(days);
    return values;
}

void countLayer(benchmark::State &state, bool postgres, const char *procedure)
{
    Fixture &f = fixture(postgres);
    const Db::Call call{QLatin1String(procedure)};
    for (auto _ : state)
        benchmark::DoNotOptimize(f.c->open(call).integer(QStringLiteral("ctr")));
}

// The floor of a count: the statement that counts the list, bound and read bare.
void countBare(benchmark::State &state, bool postgres, const QString &sql, const QVariantList &values)
{
    Fixture &f = fixture(postgres);
    QSqlQuery q = prepared(f, sql);
    for (auto _ : state) {
        for (qsizetype i = 0; i < values.size(); ++i)
            q.bindValue(int(i), values.at(i));
        q.exec();
        q.next();
        benchmark::DoNotOptimize(q.value(0).toInt());
        q.finish();
    }
}

// The evaluation count: on probation or up for regularization within 30 days.
const QString kCountEvaluation = QStringLiteral(
    "SELECT (SELECT COUNT(*) FROM tbcMaster WHERE EmployeeStatusCode = ? AND ProbationaryDate BETWEEN ? AND ?)"
    " + (SELECT COUNT(*) FROM tbcMaster WHERE EmployeeStatusCode = ? AND RegularizationDate BETWEEN ? AND ?"
    " AND (ProbationaryDate IS NULL OR ProbationaryDate NOT BETWEEN ? AND ?)) AS ctr");

QVariantList evaluationValues()
{
    const QDate today = Core::Clock::today();
    const QString active = QStringLiteral("1");
    return {active, today, today.addDays(30), active, today, today.addDays(30), today, today.addDays(30)};
}

// ---- The department walk list -------------------------------------------------------------

void walkLayer(benchmark::State &state, bool postgres)
{
    Fixture &f = fixture(postgres);
    const Db::Call call(QStringLiteral("sp_GetEmployeeByDepartment"), {Db::Value::text(f.largestDepartment)});
    for (auto _ : state) {
        QStringList numbers;
        Db::Recordset set = f.c->open(call);
        numbers.reserve(set.recordCount() + 1);
        for (; !set.eof(); set.moveNext())
            numbers << set.text(QStringLiteral("Empnum"));
        benchmark::DoNotOptimize(numbers.size());
    }
}

void walkBare(benchmark::State &state, bool postgres)
{
    Fixture &f = fixture(postgres);
    QSqlQuery q = prepared(f, kWalk);
    for (auto _ : state) {
        QStringList numbers;
        q.bindValue(0, f.largestDepartment);
        q.exec();
        while (q.next())
            numbers << q.value(0).toString();
        q.finish();
        benchmark::DoNotOptimize(numbers.size());
    }
}

// ---- One row ----------------------------------------------------------------------------

void oneRowLayer(benchmark::State &state, bool postgres)
{
    Fixture &f = fixture(postgres);
    qsizetype i = 0;
    for (auto _ : state) {
        Db::Recordset set = f.c->open(Db::Call(QStringLiteral("sp_Bindora_GetItem"),
            {Db::Value::text(QStringLiteral("objEmployee")), Db::Value::text(f.numbers.at(i))}));
        benchmark::DoNotOptimize(set.text(QStringLiteral("Name")).size());
        i = (i + 7919) % f.numbers.size();
    }
}

// The same statement through Connection::select alone, without the procedure around it.
void oneRowSelect(benchmark::State &state, bool postgres)
{
    Fixture &f = fixture(postgres);
    qsizetype i = 0;
    for (auto _ : state) {
        Db::Recordset set = f.c->select(kOneRow, {f.numbers.at(i)});
        benchmark::DoNotOptimize(set.text(QStringLiteral("Name")).size());
        i = (i + 7919) % f.numbers.size();
    }
}

void oneRowBare(benchmark::State &state, bool postgres)
{
    Fixture &f = fixture(postgres);
    QSqlQuery q = prepared(f, kOneRow);
    qsizetype i = 0;
    for (auto _ : state) {
        q.bindValue(0, f.numbers.at(i));
        q.exec();
        // Every field taken, as the record set takes them.
        QVariantList row;
        if (q.next()) {
            for (int c = 0; c < 4; ++c)
                row << q.value(c);
        }
        q.finish();
        benchmark::DoNotOptimize(row.value(1).toString().size());
        i = (i + 7919) % f.numbers.size();
    }
}

// ---- The employee pick window -------------------------------------------------------------

const Server::ListDefinition &employees()
{
    return *Server::findList(QStringLiteral("objEmployee"));
}

Db::Recordset employeeRows(Fixture &f)
{
    return f.c->open(Db::Call(
        QStringLiteral("sp_Bindora_GetList"), {Db::Value::text(QStringLiteral("objEmployee")), Db::Value::text({})}));
}

void pickOpenLayer(benchmark::State &state, bool postgres)
{
    Fixture &f = fixture(postgres);
    for (auto _ : state) {
        Bindora::PickWindow window(employees(), employeeRows(f), QString());
        benchmark::DoNotOptimize(window.browser().currentRow());
    }
}

void pickOpenBare(benchmark::State &state, bool postgres)
{
    Fixture &f = fixture(postgres);
    QSqlQuery q = prepared(f, kEmployees);
    for (auto _ : state) {
        BenchFloor::PickWindow window;
        q.exec();
        window.load(q);
        benchmark::DoNotOptimize(window.view->currentIndex().row());
    }
}

// The keystrokes of a clerk in the search box of the shown window, each timed until the
// window has painted it: a first letter into the empty box ("s"; "e" and "a", which
// more rows hold, "a" nearly every one, so that the most rows stay shown), a letter that
// extends the search ("s" to "sa"), one that deletes ("san" to "sa"), and clearing the
// box (all of "sa" selected, then Backspace). The box is put back where the keystroke starts, untimed, before each.
struct Keystroke {
    const char *name;
    const char *before;
    bool selectAll;
    int key;
    char text; // the character typed, 0 for a key without one
    const char *after;
};

const Keystroke kKeystrokes[] = {
    {"FirstS", "", false, Qt::Key_S, 's', "s"},
    {"FirstE", "", false, Qt::Key_E, 'e', "e"},
    {"FirstA", "", false, Qt::Key_A, 'a', "a"},
    {"Extend", "s", false, Qt::Key_A, 'a', "sa"},
    {"Delete", "san", false, Qt::Key_Backspace, 0, "sa"},
    {"Clear", "sa", true, Qt::Key_Backspace, 0, ""},
};

void press(QWidget *box, const Keystroke &k)
{
    if (k.text)
        QTest::keyClick(box, k.text);
    else
        QTest::keyClick(box, Qt::Key(k.key));
}

// `current` is the window's current row; `shown` the rows it shows.
void keystroke(benchmark::State &state, QWidget &window, QLineEdit *box, const Keystroke &k,
    const std::function<int()> &current, const std::function<int()> &shown)
{
    window.resize(720, 480);
    window.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        box->setText(QLatin1String(k.before));
        if (k.selectAll)
            box->selectAll();
        window.repaint();
        state.ResumeTiming();
        press(box, k);
        QCoreApplication::processEvents();
        window.repaint();
        benchmark::DoNotOptimize(current());
    }
    state.counters["rows"] = shown();
    if (box->text() != QLatin1String(k.after))
        state.SkipWithError("the keystroke did not reach the search box");
    window.hide();
}

void keystrokeLayer(benchmark::State &state, bool postgres, const Keystroke &k)
{
    Fixture &f = fixture(postgres);
    Bindora::PickWindow window(employees(), employeeRows(f), QString());
    const Bindora::ListBrowser &browser = window.browser();
    keystroke(
        state, window, browser.searchBox(), k, [&] { return browser.currentRow(); },
        [&] { return browser.view()->model()->rowCount(); });
}

void keystrokeBare(benchmark::State &state, bool postgres, const Keystroke &k)
{
    Fixture &f = fixture(postgres);
    QSqlQuery q = prepared(f, kEmployees);
    BenchFloor::PickWindow window;
    q.exec();
    window.load(q);
    keystroke(
        state, window.window, window.search, k, [&] { return window.view->currentIndex().row(); },
        [&] { return window.model.rowCount(); });
}

void registerEngine(bool postgres)
{
    const std::string e = postgres ? "Postgres" : "Sqlite";
    const auto add = [&](const std::string &name, auto function, benchmark::TimeUnit unit) {
        benchmark::RegisterBenchmark((name + "/" + e).c_str(), [=](benchmark::State &s) {
            function(s, postgres);
        })->Unit(unit);
    };
    using benchmark::kMicrosecond;
    using benchmark::kMillisecond;
    add(
        "AlertCountContract_Layer",
        [](benchmark::State &s, bool pg) { countLayer(s, pg, "sp_Mirrane_CountEmployeeExpiringContract"); },
        kMicrosecond);
    add(
        "AlertCountContract_Bare",
        [](benchmark::State &s, bool pg) { countBare(s, pg, kCountContract, countValues(30, 1)); }, kMicrosecond);
    add(
        "AlertCountPRC_Layer",
        [](benchmark::State &s, bool pg) { countLayer(s, pg, "sp_Mirrane_CountEmployeeExpiringPRC"); }, kMicrosecond);
    add(
        "AlertCountPRC_Bare", [](benchmark::State &s, bool pg) { countBare(s, pg, kCountPRC, countValues(60, 1)); },
        kMicrosecond);
    add(
        "AlertCountEvaluation_Layer",
        [](benchmark::State &s, bool pg) { countLayer(s, pg, "sp_Mirrane_CountEmployeeForEvaluation"); }, kMicrosecond);
    add(
        "AlertCountEvaluation_Bare",
        [](benchmark::State &s, bool pg) { countBare(s, pg, kCountEvaluation, evaluationValues()); }, kMicrosecond);
    add("DepartmentWalk_Layer", walkLayer, kMillisecond);
    add("DepartmentWalk_Bare", walkBare, kMillisecond);
    add("OneRow_Layer", oneRowLayer, kMicrosecond);
    add("OneRow_Select", oneRowSelect, kMicrosecond);
    add("OneRow_Bare", oneRowBare, kMicrosecond);
    add("PickOpen_Layer", pickOpenLayer, kMillisecond);
    add("PickOpen_Bare", pickOpenBare, kMillisecond);
    for (const Keystroke &k : kKeystrokes) {
        add(
            std::string("PickKeystroke") + k.name + "_Layer",
            [&k](benchmark::State &s, bool pg) { keystrokeLayer(s, pg, k); }, kMillisecond);
        add(
            std::string("PickKeystroke") + k.name + "_Bare",
            [&k](benchmark::State &s, bool pg) { keystrokeBare(s, pg, k); }, kMillisecond);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Server::install();
    registerEngine(false);
    if (!qEnvironmentVariableIsEmpty("MIRRANE_PG_TEST"))
        registerEngine(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    releaseEngineFixtures<Fixture>();
    return 0;
}
