// The cost of the lookup component on large lists: GetItem on 10,000 codes (a cached
// lookup, target under 20 microseconds) and opening the employee pick list on 10,000
// employees (BENCH_EMPLOYEES sets another number of codes and employees): reading the rows through sp_Bindora_GetList,
// building the model and applying a search (target under 50 ms). The window is built but never shown.
//
//   cmake -S . -B build -G Ninja -DMIRRANE_BUILD_BENCH=ON && cmake --build build --target bench_bindora
//   build/bench/bench_bindora                 (SQLite)
//   MIRRANE_PG_TEST=postgresql://user@host:port build/bench/bench_bindora   (also PostgreSQL)

#include "BenchSize.h"
#include "TestDatabase.h"
#include "bindora/ListBrowser.h"
#include "bindora/ListFilter.h"
#include "bindora/ListModel.h"
#include "bindora/PickWindow.h"
#include "bindora/clsBindora.h"
#include "platform/db/ConnectionString.h"
#include "server/ListDefinitions.h"
#include "server/Registry.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Read once, at static initialisation, from BENCH_EMPLOYEES. It is both the number of department
// codes and the number of employees.
const int kRows = benchEmployees();

// There are twenty surnames. fill indexes them with i % 20 and (i / 7) % 20, so the count must
// stay twenty.
const char *const kSurnames[]
    = {"SANTOS", "REYES", "CRUZ", "BAUTISTA", "OCAMPO", "GARCIA", "MENDOZA", "TORRES", "TOMAS", "ANDRADA", "CASTILLO",
        "FLORES", "VILLANUEVA", "RAMOS", "CASTRO", "RIVERA", "AQUINO", "NAVARRO", "SALAZAR", "MERCADO"};
// There are eight first names, indexed with i % 8.
const char *const kFirstNames[] = {"JUAN", "MARIA", "JOSE", "ANA", "PEDRO", "ROSA", "MIGUEL", "LUZ"};

// The prefix is followed by the number zero-padded to five digits: code("D", 42) gives "D00042".
QString code(const char *prefix, int i)
{
    return QLatin1String(prefix) + QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'));
}

// Owns either a PostgreSQL TestDatabase or its own SQLite connection, filled by fill(). It also
// owns a clsBindora that is connected to the same endpoint through a connection string.
struct Fixture {
    QTemporaryDir dataHome;
    std::unique_ptr<TestDatabase> pg;
    std::unique_ptr<Db::Connection> own;
    std::unique_ptr<Bindora::clsBindora> build = std::make_unique<Bindora::clsBindora>();

    explicit Fixture(bool postgres)
    {
        Server::install();
        Db::Endpoint endpoint;
        Db::Connection *connection = nullptr;
        if (postgres) {
            pg = std::make_unique<TestDatabase>(QStringLiteral("postgres"));
            endpoint = pg->endpoint();
            connection = &pg->connection();
        } else {
            // The component opens the embedded database by name, in the data folder.
            qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
            endpoint.database = QStringLiteral("bench_bindora");
            own = Db::Connection::connect(endpoint);
            connection = own.get();
        }
        // The rows are filled before the component connects, so its first reads find every row.
        fill(*connection);

        // On SQLite only the database name is set on the endpoint; server, user and password keep
        // their defaults.
        QString text = Db::ConnectionString::build({{QStringLiteral("provider"), QStringLiteral("sqlOLEdb")},
            {QStringLiteral("Server"), endpoint.server}, {QStringLiteral("Database"), endpoint.database},
            {QStringLiteral("UID"), endpoint.user}, {QStringLiteral("PWD"), endpoint.password}});
        build->InitConnection(text);
    }

    // The component is released first, then the SQLite connection. pg and the temporary folder go
    // afterwards, by member order.
    ~Fixture()
    {
        build.reset();
        own.reset();
    }

    static void fill(Db::Connection &c)
    {
        Db::Connection::Transaction t(c);
        // Descriptions run backwards. With kRows = 10000, D00000 gets "Department 10000" and
        // D09999 gets "Department 1".
        for (int i = 0; i < kRows; ++i) {
            c.exec(QStringLiteral("INSERT INTO tbcDepartment (Code, Description) VALUES (?, ?)"),
                {code("D", i), QStringLiteral("Department %1").arg(kRows - i)});
            // For i = 45 the row is GARCIA2 (45 % 20 = 5, 45 / 20 = 2), ROSA (45 % 8 = 5), middle
            // name MENDOZA ((45 / 7) % 20 = 6). Every fifth employee (i % 5 == 0) has status "2",
            // the rest "1".
            c.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname, Firstname, Middlename, EmployeeStatusCode)"
                                  " VALUES (?, ?, ?, ?, ?)"),
                {code("E", i), QString(QLatin1String(kSurnames[i % 20]) + QString::number(i / 20)),
                    QLatin1String(kFirstNames[i % 8]), QLatin1String(kSurnames[(i / 7) % 20]),
                    i % 5 == 0 ? QStringLiteral("2") : QStringLiteral("1")});
        }
        t.commit();
    }
};

Fixture &fixture(bool postgres)
{
    return engineFixture<Fixture>(postgres);
}

const Server::ListDefinition &employees()
{
    return *Server::findList(QStringLiteral("objEmployee"));
}

// Runs the list procedure with the list key objEmployee and an empty second text argument.
Db::Recordset employeeRows(Bindora::clsBindora &build)
{
    return build.connection().open(Db::Call(
        QStringLiteral("sp_Bindora_GetList"), {Db::Value::text(QStringLiteral("objEmployee")), Db::Value::text({})}));
}

void getItem(benchmark::State &state, bool postgres)
{
    Bindora::PickList &departments = fixture(postgres).build->objDepartment;
    // The first lookup stays outside the timed loop, so the loop measures only lookups answered
    // after it.
    departments.GetItem(code("D", 0)); // loads the lookups
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(departments.GetItem(code("D", i)));
        // A stride of 7919 modulo kRows scatters the codes. With 10000 rows, i runs 0, 7919, 5838,
        // 3757, …
        i = (i + 7919) % kRows;
    }
}

void getItemByDescription(benchmark::State &state, bool postgres)
{
    Bindora::PickList &departments = fixture(postgres).build->objDepartment;
    departments.GetItem(code("D", 0));
    int i = 0;
    for (auto _ : state) {
        // Uses i + 1 because the descriptions run from 1 to kRows. i = 0 asks for "department 1",
        // the description fill gave D{kRows-1}. The second argument is passed as 2.
        benchmark::DoNotOptimize(departments.GetItem(QStringLiteral("department %1").arg(i + 1), 2));
        i = (i + 7919) % kRows;
    }
}

// The server's part alone: the 10,000 rows through sp_Bindora_GetList.
void employeeRowsOnly(benchmark::State &state, bool postgres)
{
    Bindora::clsBindora &build = *fixture(postgres).build;
    for (auto _ : state)
        benchmark::DoNotOptimize(employeeRows(build).recordCount());
}

// Rows read, model built, search applied: what the pick window costs apart from widgets.
void employeeModel(benchmark::State &state, bool postgres)
{
    Bindora::clsBindora &build = *fixture(postgres).build;
    for (auto _ : state) {
        // A new model and filter are made each iteration, so every iteration pays the full load
        // and filter.
        Bindora::ListModel model(employees());
        model.load(employeeRows(build));
        Bindora::ListFilter filter(&model);
        filter.setSearch(QStringLiteral("san"));
        benchmark::DoNotOptimize(filter.rowCount());
    }
}

// The same with the window's widgets built (search box, table, column sizing), not shown.
void employeeWindow(benchmark::State &state, bool postgres)
{
    Bindora::clsBindora &build = *fixture(postgres).build;
    for (auto _ : state) {
        // The window is made and destroyed each iteration and never shown. Its third argument is
        // empty.
        Bindora::PickWindow window(employees(), employeeRows(build), QString());
        window.browser().setSearch(QStringLiteral("san"));
        benchmark::DoNotOptimize(window.browser().currentRow());
    }
}

// One keystroke in the search box of an open window over 10,000 employees.
void searchKeystroke(benchmark::State &state, bool postgres)
{
    // The window is built once, outside the loop, so only the searches are timed.
    Bindora::PickWindow window(employees(), employeeRows(*fixture(postgres).build), QString());
    bool longer = false;
    for (auto _ : state) {
        // The text alternates between "san" and "sant", so each iteration's text differs from the
        // one before it.
        window.browser().setSearch(longer ? QStringLiteral("sant") : QStringLiteral("san"));
        longer = !longer;
        benchmark::DoNotOptimize(window.browser().currentRow());
    }
}

void BM_GetItem_Sqlite(benchmark::State &s)
{
    getItem(s, false);
}
void BM_GetItemByDescription_Sqlite(benchmark::State &s)
{
    getItemByDescription(s, false);
}
void BM_EmployeeRows_Sqlite(benchmark::State &s)
{
    employeeRowsOnly(s, false);
}
void BM_EmployeeModel_Sqlite(benchmark::State &s)
{
    employeeModel(s, false);
}
void BM_EmployeeWindow_Sqlite(benchmark::State &s)
{
    employeeWindow(s, false);
}
void BM_SearchKeystroke_Sqlite(benchmark::State &s)
{
    searchKeystroke(s, false);
}
void BM_GetItem_Postgres(benchmark::State &s)
{
    getItem(s, true);
}
void BM_EmployeeRows_Postgres(benchmark::State &s)
{
    employeeRowsOnly(s, true);
}
void BM_EmployeeModel_Postgres(benchmark::State &s)
{
    employeeModel(s, true);
}
void BM_EmployeeWindow_Postgres(benchmark::State &s)
{
    employeeWindow(s, true);
}

} // namespace

// The SQLite cases are registered statically. GetItem and GetItemByDescription keep the library's
// default time unit.
BENCHMARK(BM_GetItem_Sqlite);
BENCHMARK(BM_GetItemByDescription_Sqlite);
BENCHMARK(BM_EmployeeRows_Sqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmployeeModel_Sqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmployeeWindow_Sqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchKeystroke_Sqlite)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    // Uses the offscreen platform unless one is already set, so widgets can be built without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The PostgreSQL set leaves out GetItemByDescription and SearchKeystroke.
    if (!qEnvironmentVariableIsEmpty("MIRRANE_PG_TEST")) {
        benchmark::RegisterBenchmark("BM_GetItem_Postgres", BM_GetItem_Postgres);
        benchmark::RegisterBenchmark("BM_EmployeeRows_Postgres", BM_EmployeeRows_Postgres)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_EmployeeModel_Postgres", BM_EmployeeModel_Postgres)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_EmployeeWindow_Postgres", BM_EmployeeWindow_Postgres)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The fixtures hold widgets and connections, so they are released while the QApplication still
    // exists.
    releaseEngineFixtures<Fixture>();
    return 0;
}
