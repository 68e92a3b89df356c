// The read path on 10,000 generated employees (BENCH_EMPLOYEES sets another number), each
// case beside its bare floor in the same run (the same SQL through a bare QSqlQuery; the
// same rows in a plain model and view; descriptions read once per list, as the pick lists
// cache them), on SQLite and, when MIRRANE_PG_TEST names a server, on PostgreSQL:
//   AllFieldsByName   every one of the 108 fields of every employee, read by name
//   FillGrid          the 10,000-row selection list (4 columns) into a grid, its columns
//                     sized to their texts; FillGridPainted the same on screen, painted
//   OneEmployee       one employee record (sp_GetEmployeeAllFields)
//   OpenEmployee      record, 17 code descriptions, photo, leave usage; warm (look-ups
//                     loaded) and cold (look-ups and statements fresh)
// and, after the timings, the peak memory of one 10,000-row read of every field against
// the rows' own size.
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DMIRRANE_BUILD_BENCH=ON
//   cmake --build build-bench --target bench_readpath
//   build-bench/bench/bench_readpath          (MIRRANE_PG_TEST=postgresql://... for both)

#include "BenchSize.h"
#include "PlainFloor.h"
#include "TestDatabase.h"
#include "bindora/clsBindora.h"
#include "employee/clsEmployeeProfile.h"
#include "platform/db/ConnectionString.h"
#include "platform/ui/FlexGrid.h"
#include "server/EmployeeProcedures.h"
#include "server/ListDefinitions.h"
#include "server/Registry.h"
#include "server/SampleData.h"
#include "shell/modGridFunctions.h"

#include <QApplication>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <malloc.h>
#include <optional>

// ---- Heap accounting: every allocation of the process, for the memory figures --------

extern "C" {
void *__libc_malloc(size_t size);
void *__libc_calloc(size_t count, size_t size);
void *__libc_realloc(void *pointer, size_t size);
void *__libc_memalign(size_t alignment, size_t size);
void __libc_free(void *pointer);
}

namespace {
// Counting only while the memory figures are taken, so that it costs the timings nothing.
bool g_counting = false;
std::atomic<long long> g_heap{0};
std::atomic<long long> g_heapPeak{0};

void account(long long delta)
{
    if (!g_counting)
        return;
    const long long now = g_heap.fetch_add(delta, std::memory_order_relaxed) + delta;
    long long peak = g_heapPeak.load(std::memory_order_relaxed);
    while (now > peak && !g_heapPeak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) { }
}
} // namespace

extern "C" {
void *malloc(size_t size)
{
    void *p = __libc_malloc(size);
    if (p && g_counting)
        account((long long)malloc_usable_size(p));
    return p;
}
void *calloc(size_t count, size_t size)
{
    void *p = __libc_calloc(count, size);
    if (p && g_counting)
        account((long long)malloc_usable_size(p));
    return p;
}
void *realloc(void *pointer, size_t size)
{
    if (!g_counting)
        return __libc_realloc(pointer, size);
    const long long old = pointer ? (long long)malloc_usable_size(pointer) : 0;
    void *p = __libc_realloc(pointer, size);
    if (p)
        account((long long)malloc_usable_size(p) - old);
    else if (size == 0 && pointer)
        account(-old);
    return p;
}
void *memalign(size_t alignment, size_t size)
{
    void *p = __libc_memalign(alignment, size);
    if (p && g_counting)
        account((long long)malloc_usable_size(p));
    return p;
}
void *aligned_alloc(size_t alignment, size_t size)
{
    return memalign(alignment, size);
}
int posix_memalign(void **out, size_t alignment, size_t size)
{
    void *p = memalign(alignment, size);
    if (!p)
        return 12; // ENOMEM
    *out = p;
    return 0;
}
void free(void *pointer)
{
    if (pointer && g_counting)
        account(-(long long)malloc_usable_size(pointer));
    __libc_free(pointer);
}
}

namespace {

const int kEmployees = benchEmployees();

// The code columns of the employee file's descriptions and the pick list of each.
const char *const kDescriptions[][2] = {
    {"GenderCode", "objGender"},
    {"CivilStatusCode", "objCivilStatus"},
    {"NationalityCode", "objNationality"},
    {"ReligionCode", "objReligion"},
    {"PositionCode", "objPosition"},
    {"DepartmentCode", "objDepartment"},
    {"EmploymentTypeCode", "objEmployType"},
    {"EmploymentMode", "objEmployMode"},
    {"BloodTypeCode", "objBloodType"},
    {"IQRatingCode", "objIQRating"},
    {"EmployeeStatusCode", "objEmployeeStatus"},
    {"ReportGroupCode", "objRepGroup"},
    {"SectionCode", "objSectionCode"},
    {"ZIPCode", "objZIPCode"},
    {"TaxStatus", "objTaxCode"},
    {"NatureCode", "objPayCycle"},
    {"SalarySchemeCode", "objCompany"},
};
constexpr int kDescriptionCount = int(std::size(kDescriptions));

QString allEmployeesSelect()
{
    QString sql = Server::allFieldsSelect();
    sql.chop(int(QStringLiteral(" WHERE EmpNum = ?").size()));
    return sql + QStringLiteral(" ORDER BY EmpNum");
}

const QString kSelectionList = QStringLiteral("sp_GetEmployeeSelectionList");

struct Fixture {
    QTemporaryDir dataHome;
    std::unique_ptr<TestDatabase> pg;
    std::unique_ptr<Db::Connection> own;
    Db::Connection *c = nullptr;
    std::unique_ptr<Bindora::clsBindora> build = std::make_unique<Bindora::clsBindora>();
    QStringList numbers;
    QStringList fieldNames;
    QString selectionSql;

    explicit Fixture(bool postgres)
    {
        Server::install();
        auto &registry = Server::Registry::instance();
        if (!registry.contains(QStringLiteral("sp_Bench_AllEmployees"))) {
            registry.addRead(
                QStringLiteral("sp_Bench_AllEmployees"), 0, [](Db::Connection &connection, const Server::Args &) {
                    return connection.select(allEmployeesSelect());
                });
        }
        Db::Endpoint endpoint;
        if (postgres) {
            pg = std::make_unique<TestDatabase>(QStringLiteral("postgres"));
            endpoint = pg->endpoint();
            c = &pg->connection();
        } else {
            qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
            endpoint.database = QStringLiteral("bench_readpath");
            own = Db::Connection::connect(endpoint);
            c = own.get();
        }
        Server::generateSampleEmployees(*c, kEmployees, 20240601);
        for (Db::Recordset rs = c->select(QStringLiteral("SELECT EmpNum FROM tbcMaster ORDER BY EmpNum")); !rs.eof();
             rs.moveNext())
            numbers << rs.text(0);
        fieldNames = c->open(Db::Call(QStringLiteral("sp_GetEmployeeAllFields"),
                                 {Db::Value::text(numbers.first()), Db::Value::text(QStringLiteral("1"))}))
                         .columns();

        QString text = Db::ConnectionString::build({{QStringLiteral("provider"), QStringLiteral("sqlOLEdb")},
            {QStringLiteral("Server"), endpoint.server}, {QStringLiteral("Database"), endpoint.database},
            {QStringLiteral("UID"), endpoint.user}, {QStringLiteral("PWD"), endpoint.password}});
        build->InitConnection(text);
    }

    ~Fixture()
    {
        build.reset();
        own.reset();
    }
};

Fixture &fixture(bool postgres)
{
    return engineFixture<Fixture>(postgres);
}

// ---- Every field of every employee, by name ------------------------------------------

void allFieldsLayer(benchmark::State &state, bool postgres)
{
    Fixture &f = fixture(postgres);
    const Db::Call call(QStringLiteral("sp_Bench_AllEmployees"));
    for (auto _ : state) {
        qint64 n = 0;
        for (Db::Recordset rs = f.c->open(call); !rs.eof(); rs.moveNext()) {
            for (const QString &name : std::as_const(f.fieldNames))
                n += rs.text(name).size();
        }
        benchmark::DoNotOptimize(n);
    }
}

void allFieldsBare(benchmark::State &state, bool postgres)
{
    Fixture &f = fixture(postgres);
    QSqlQuery q(f.c->database());
    q.setForwardOnly(true);
    q.prepare(allEmployeesSelect());
    const int width = int(f.fieldNames.size());
    for (auto _ : state) {
        q.exec();
        qint64 n = 0;
        while (q.next()) {
            for (int i = 0; i < width; ++i)
                n += q.value(i).toString().size();
        }
        q.finish();
        benchmark::DoNotOptimize(n);
    }
}

// ---- The selection list into a grid -------------------------------------------------

// The grid shown on screen and painted after each fill when `painted`, as a clerk sees it.
void fillGridLayer(benchmark::State &state, bool postgres, bool painted)
{
    Fixture &f = fixture(postgres);
    Ui::FlexGrid grid;
    grid.resize(600, 300);
    if (painted)
        grid.show();
    for (auto _ : state) {
        Db::Recordset set = f.c->open(Db::Call(kSelectionList));
        set.closeKeepingRows(); // as the employee record's list queries hand it over
        FillGrid(grid, set, QStringLiteral("(0)(1)(2)(3)"), QString());
        if (painted)
            grid.repaint();
        benchmark::DoNotOptimize(grid.Rows());
    }
    if (grid.Rows() != kEmployees + 1)
        state.SkipWithError("the grid does not hold the whole list");
}

// The same rows into a plain table, each column as wide as its longest text, as the
// grid filling sizes its columns.
void fillGridBare(benchmark::State &state, bool postgres, bool painted)
{
    Fixture &f = fixture(postgres);
    BenchFloor::Table table;
    table.view.resize(600, 300);
    if (painted)
        table.view.show();
    QSqlQuery q(f.c->database());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT EmpNum, Lastname, Firstname, Middlename FROM tbcMaster"
                             " ORDER BY UPPER(COALESCE(Lastname, '')), UPPER(COALESCE(Firstname, '')),"
                             " UPPER(COALESCE(Middlename, '')), EmpNum"));
    for (auto _ : state) {
        q.exec();
        QList<QStringList> rows;
        while (q.next())
            rows << QStringList{
                q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()};
        q.finish();
        table.fill({"EmpNum", "Lastname", "Firstname", "Middlename"}, std::move(rows));
        if (painted)
            table.view.repaint();
        benchmark::DoNotOptimize(table.model.rowCount());
    }
}

// ---- One employee ---------------------------------------------------------------------

void oneEmployeeLayer(benchmark::State &state, bool postgres)
{
    Fixture &f = fixture(postgres);
    clsEmployeeProfile profile(f.c);
    qsizetype i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(profile.GetEmployeeProfile(f.numbers.at(i)));
        i = (i + 7919) % f.numbers.size();
    }
}

// The record through a bare query, every field read as text as the record keeps them.
qint64 bareRecord(QSqlQuery &q, const QString &number)
{
    q.bindValue(0, number);
    q.exec();
    qint64 n = 0;
    if (q.next()) {
        const int width = q.record().count();
        for (int c = 0; c < width; ++c)
            n += q.value(c).toString().size();
    }
    q.finish();
    return n;
}

void oneEmployeeBare(benchmark::State &state, bool postgres)
{
    Fixture &f = fixture(postgres);
    QSqlQuery q(f.c->database());
    q.setForwardOnly(true);
    q.prepare(Server::allFieldsSelect());
    qsizetype i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bareRecord(q, f.numbers.at(i)));
        i = (i + 7919) % f.numbers.size();
    }
}

// ---- Opening one employee: record, descriptions, photo, leave usage -------------------

QString codeOf(const clsEmployeeProfile &p, const char *column)
{
    static const QHash<QString, QString (clsEmployeeProfile::*)() const> getters{
        {"GenderCode", &clsEmployeeProfile::GenderCode},
        {"CivilStatusCode", &clsEmployeeProfile::CivilStatusCode},
        {"NationalityCode", &clsEmployeeProfile::NationalityCode},
        {"ReligionCode", &clsEmployeeProfile::ReligionCode},
        {"PositionCode", &clsEmployeeProfile::PositionCode},
        {"DepartmentCode", &clsEmployeeProfile::DepartmentCode},
        {"EmploymentTypeCode", &clsEmployeeProfile::EmploymentTypeCode},
        {"EmploymentMode", &clsEmployeeProfile::EmploymentMode},
        {"BloodTypeCode", &clsEmployeeProfile::BloodTypeCode},
        {"IQRatingCode", &clsEmployeeProfile::IQRatingCode},
        {"EmployeeStatusCode", &clsEmployeeProfile::EmployeeStatusCode},
        {"ReportGroupCode", &clsEmployeeProfile::ReportGroupCode},
        {"SectionCode", &clsEmployeeProfile::SectionCode},
        {"ZIPCode", &clsEmployeeProfile::ZIPCode},
        {"TaxStatus", &clsEmployeeProfile::TaxStatus},
        {"NatureCode", &clsEmployeeProfile::NatureCode},
        {"SalarySchemeCode", &clsEmployeeProfile::SalarySchemeCode},
    };
    return (p.*getters.value(QLatin1String(column)))();
}

void openEmployeeLayer(benchmark::State &state, bool postgres, bool cold)
{
    Fixture &f = fixture(postgres);
    auto profile = std::make_unique<clsEmployeeProfile>(f.c);
    qsizetype i = 0;
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            profile = std::make_unique<clsEmployeeProfile>(f.c);
            for (const auto &d : kDescriptions)
                f.build->list(QLatin1String(d[1]))->Refresh();
            state.ResumeTiming();
        }
        const QString &number = f.numbers.at(i);
        profile->GetEmployeeProfile(number);
        qint64 n = 0;
        for (const auto &d : kDescriptions)
            n += f.build->list(QLatin1String(d[1]))->GetItem(codeOf(*profile, d[0])).size();
        n += profile->GetPhoto(number, QStringLiteral("1")).width();
        Db::Recordset &usage = profile->GetLeaveUsage(number);
        Db::Recordset rows = usage.takeKeptRows();
        if (!rows.eof())
            n += qint64(rows.number("VLDays") + rows.number("SLDays"));
        benchmark::DoNotOptimize(n);
        i = (i + 7919) % f.numbers.size();
    }
}

// The floor's statements, and each description list read once, at the first code that
// asks for it (the pick lists read a whole list at its first use and answer from memory
// after that; an empty code asks none).
struct BareStatements {
    QSqlDatabase db;
    QSqlQuery record;
    std::optional<QHash<QString, QString>> descriptions[kDescriptionCount];
    QSqlQuery photo;
    QSqlQuery usage;

    explicit BareStatements(const QSqlDatabase &database)
        : db(database)
        , record(db)
        , photo(db)
        , usage(db)
    {
        record.setForwardOnly(true);
        record.prepare(Server::allFieldsSelect());
        photo.setForwardOnly(true);
        photo.prepare(QStringLiteral("SELECT Photo FROM tbcEmployeePhoto WHERE EmpNum = ?"));
        usage.setForwardOnly(true);
        usage.prepare(QStringLiteral("SELECT SUM(CASE WHEN LeaveCode = '801' THEN Days ELSE 0 END) AS VLDays,"
                                     " SUM(CASE WHEN LeaveCode = '800' THEN Days ELSE 0 END) AS SLDays"
                                     " FROM tbcEmployeeLeave WHERE EmpNum = ? AND WithoutPay = 0"));
    }

    qint64 open(const QString &number)
    {
        record.bindValue(0, number);
        record.exec();
        QStringList fields;
        const QSqlRecord columns = record.record();
        if (record.next()) {
            for (int c = 0; c < columns.count(); ++c)
                fields << record.value(c).toString();
        }
        record.finish();
        qint64 n = 0;
        for (int d = 0; d < kDescriptionCount; ++d) {
            const QString code = fields.value(columns.indexOf(QLatin1String(kDescriptions[d][0]))).trimmed();
            if (code.isEmpty())
                continue;
            if (!descriptions[d])
                descriptions[d] = BenchFloor::descriptionsOf(db, kDescriptions[d][1]);
            n += descriptions[d]->value(code).size();
        }
        photo.bindValue(0, number);
        photo.exec();
        if (photo.next() && !photo.value(0).isNull())
            n += QImage::fromData(photo.value(0).toByteArray()).width();
        photo.finish();
        usage.bindValue(0, number);
        usage.exec();
        if (usage.next())
            n += usage.value(0).toLongLong() + usage.value(1).toLongLong();
        usage.finish();
        return n;
    }
};

void openEmployeeBare(benchmark::State &state, bool postgres, bool cold)
{
    Fixture &f = fixture(postgres);
    auto statements = std::make_unique<BareStatements>(f.c->database());
    qsizetype i = 0;
    for (auto _ : state) {
        if (cold) // statements prepared and lists read afresh, as the first opening of a session does
            statements = std::make_unique<BareStatements>(f.c->database());
        benchmark::DoNotOptimize(statements->open(f.numbers.at(i)));
        i = (i + 7919) % f.numbers.size();
    }
}

// ---- Memory ---------------------------------------------------------------------------

// The rows' own size: every text in UTF-8 (as the database sends it) and in UTF-16 (as
// a QString holds it), 8 bytes a number or date, a blob's bytes.
struct OwnSize {
    qint64 utf8 = 0;
    qint64 utf16 = 0;
};

OwnSize ownSize(Db::Connection &c)
{
    OwnSize size;
    QSqlQuery q(c.database());
    q.setForwardOnly(true);
    q.exec(allEmployeesSelect());
    const int width = q.record().count();
    while (q.next()) {
        for (int i = 0; i < width; ++i) {
            const QVariant v = q.value(i);
            if (v.isNull())
                continue;
            if (v.typeId() == QMetaType::QString) {
                size.utf8 += v.toString().toUtf8().size();
                size.utf16 += v.toString().size() * 2;
            } else if (v.typeId() == QMetaType::QByteArray) {
                size.utf8 += v.toByteArray().size();
                size.utf16 += v.toByteArray().size();
            } else {
                size.utf8 += 8;
                size.utf16 += 8;
            }
        }
    }
    return size;
}

// What a read allocates at its peak beyond what was held before it.
template <typename Read> qint64 peakOf(Read read)
{
    g_heap.store(0);
    g_heapPeak.store(0);
    g_counting = true;
    read();
    g_counting = false;
    return g_heapPeak.load();
}

void reportMemory(bool postgres)
{
    Fixture &f = fixture(postgres);
    const char *engine = postgres ? "PostgreSQL" : "SQLite";
    const OwnSize own = ownSize(*f.c);
    qint64 held = 0;
    const qint64 setPeak = peakOf([&] {
        Db::Recordset rs = f.c->open(Db::Call(QStringLiteral("sp_Bench_AllEmployees")));
        held = g_heap.load();
        benchmark::DoNotOptimize(rs.recordCount());
    });
    const qint64 streamPeak = peakOf([&] {
        qint64 n = 0;
        f.c->forEachRow(allEmployeesSelect(), {}, [&](const Db::RowView &row) {
            n += row.text(0).size();
            return true;
        });
        benchmark::DoNotOptimize(n);
    });
    // What the rows take as lists of values (the bare floor's way of holding them).
    const qint64 listPeak = peakOf([&] {
        QSqlQuery q(f.c->database());
        q.setForwardOnly(true);
        q.exec(allEmployeesSelect());
        QList<QVariantList> rows;
        const int width = q.record().count();
        while (q.next()) {
            QVariantList row;
            for (int i = 0; i < width; ++i)
                row << q.value(i);
            rows << std::move(row);
        }
        benchmark::DoNotOptimize(rows.size());
    });
    std::printf("\n%s, %d employees x %d fields: rows' own size %.1f MB (UTF-8 text) / %.1f MB (UTF-16 text)\n", engine,
        kEmployees, int(f.fieldNames.size()), own.utf8 / 1e6, own.utf16 / 1e6);
    std::printf("  record set: held %.1f MB, peak %.1f MB = %.2fx the UTF-8 size, %.2fx the UTF-16 size\n", held / 1e6,
        setPeak / 1e6, double(setPeak) / own.utf8, double(setPeak) / own.utf16);
    std::printf("  forward-only read: peak %.2f MB\n", streamPeak / 1e6);
    std::printf("  the same rows as lists of values: peak %.1f MB\n", listPeak / 1e6);
}

void registerEngine(bool postgres)
{
    const std::string e = postgres ? "Postgres" : "Sqlite";
    const auto add = [&](const std::string &name, auto function) {
        benchmark::RegisterBenchmark((name + "/" + e).c_str(), [=](benchmark::State &s) {
            function(s, postgres);
        })->Unit(benchmark::kMillisecond);
    };
    add("AllFieldsByName_Layer", allFieldsLayer);
    add("AllFieldsByName_Bare", allFieldsBare);
    add("FillGrid_Layer", [](benchmark::State &s, bool pg) { fillGridLayer(s, pg, false); });
    add("FillGrid_Bare", [](benchmark::State &s, bool pg) { fillGridBare(s, pg, false); });
    add("FillGridPainted_Layer", [](benchmark::State &s, bool pg) { fillGridLayer(s, pg, true); });
    add("FillGridPainted_Bare", [](benchmark::State &s, bool pg) { fillGridBare(s, pg, true); });
    add("OneEmployee_Layer", oneEmployeeLayer);
    add("OneEmployee_Bare", oneEmployeeBare);
    add("OpenEmployeeWarm_Layer", [](benchmark::State &s, bool pg) { openEmployeeLayer(s, pg, false); });
    add("OpenEmployeeWarm_Bare", [](benchmark::State &s, bool pg) { openEmployeeBare(s, pg, false); });
    add("OpenEmployeeCold_Layer", [](benchmark::State &s, bool pg) { openEmployeeLayer(s, pg, true); });
    add("OpenEmployeeCold_Bare", [](benchmark::State &s, bool pg) { openEmployeeBare(s, pg, true); });
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool postgres = !qEnvironmentVariableIsEmpty("MIRRANE_PG_TEST");
    registerEngine(false);
    if (postgres)
        registerEngine(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    reportMemory(false);
    if (postgres)
        reportMemory(true);
    releaseEngineFixtures<Fixture>();
    return 0;
}
