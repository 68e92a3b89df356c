// The employee file window on 10,000 generated employees (BENCH_EMPLOYEES sets another
// number), each case beside its bare floor in the same run, on SQLite and, when the
// PostgreSQL server programs are installed, on PostgreSQL: a session logged in to a
// throwaway cluster that the benchmark starts for itself (scripts/pg-throwaway.sh) and
// stops at its end, never to a server of other data.
// The floor: the same SQL through bare prepared QSqlQuery statements, the descriptions
// from lists read once (as the pick lists cache them), and the same texts set into plain
// widgets (a text box a field, a plain table a grid, the photo into a label).
//   Open       one employee into the window: the record, 17 descriptions, the four
//              grids (dependents, leaves, skills, offenses), leave usage, photo, age
//   WalkStep   one step through a department of 1,000 employees
//   SaveAll    Save All with a service-record change, "No" to the service-record
//              question: the duplicate-number checks, the history line and the five
//              saves in one transaction, and the reload in view mode
//   Renumber   a change of an employee's number, as Save All runs it after the number
//              box changed (sp_Mirrane_ChangeEmployeeNumber: his master row, his rows of
//              every table and the master rows that link to him move to the new
//              number), from one number to another and back, one change a run.
//              Its floor: the same statements through bare prepared QSqlQuery
//              statements in one transaction
//   MenuPick   File > Employees File through the menu's dispatcher, up to the employee
//              pick window opened on every active employee (then closed without a
//              pick): the test that there is an employee at all, the list, the window.
//              Its floor: the same one-row test and list statement bare, the rows in a
//              plain search box and table, shown; the counter "rows" is the rows listed
// Targets: Open and WalkStep at most 1.5x their floor; SaveAll at most 1.5x; MenuPick at
// most 1.5x; Renumber at most 1.5x; the same time at 1,000 and at 100,000 employees.
// Every employee has 3 dependents, 2 skills, 1 offense, its generated leaves and a photo.
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DMIRRANE_BUILD_BENCH=ON
//   cmake --build build-bench --target bench_employeefile
//   build-bench/bench/bench_employeefile

#include "BenchSize.h"
#include "PlainFloor.h"
#include "PrivateCluster.h"
#include "TestSession.h"

#include "bindora/ListBrowser.h"
#include "bindora/ListModel.h"
#include "bindora/PickWindow.h"
#include "employee_file/frmEmployeeFile.h"
#include "platform/core/Clock.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FlexGrid.h"
#include "server/EmployeeProcedures.h"
#include "server/EmployeeSubListProcedures.h"
#include "server/EmployeeTables.h"
#include "server/ListDefinitions.h"
#include "server/MasterTable.h"
#include "server/SampleData.h"
#include "shell/Dispatcher.h"
#include "shell/EmployeeWindow.h"
#include "shell/MenuControl.h"
#include "shell/frmMainMDIMirrane.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>

#include <benchmark/benchmark.h>

namespace {

const int kEmployees = benchEmployees();
const int kDepartment = std::min(1000, kEmployees);
const QString kDepartmentCode = QStringLiteral("BNCH");

// The code columns of the window's descriptions and the pick list of each.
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

// The grids' queries, as their procedures run them.
const char *const kGridQueries[] = {
    "SELECT d.DependentName, d.Age, mdy(d.BirthDate) AS BirthDate,"
    " COALESCE(s.Description, d.CivilStatusCode) AS CivilStatus,"
    " COALESCE(r.Description, d.RelationshipCode) AS Relationship, d.Qualified,"
    " d.CivilStatusCode, d.RelationshipCode, d.EmpNum FROM tbcEmployeeDependent d"
    " LEFT JOIN tbcCivilStatus s ON s.Code = d.CivilStatusCode"
    " LEFT JOIN tbcRelationship r ON r.Code = d.RelationshipCode"
    " WHERE d.EmpNum = ? ORDER BY d.DependentName",
    "SELECT l.LeaveCode, COALESCE(k.Description, l.LeaveCode) AS Leave,"
    " mdy(l.DateFrom) AS DateFrom, mdy(l.DateTo) AS DateTo, l.LeaveStatus, l.Remarks,"
    " l.HalfDay, l.WithoutPay, l.Days, l.EmpNum FROM tbcEmployeeLeave l"
    " LEFT JOIN tbcLeaveCode k ON k.Code = l.LeaveCode WHERE l.EmpNum = ?"
    " ORDER BY l.DateFrom, l.LeaveCode",
    "SELECT COALESCE(k.Description, s.SkillCode) AS Skill, s.SkillCode, s.EmpNum"
    " FROM tbcEmployeeSkill s LEFT JOIN tbcSkill k ON k.Code = s.SkillCode"
    " WHERE s.EmpNum = ? ORDER BY Skill",
    "SELECT COALESCE(k.Description, o.OffenseCode) AS Offense, o.Penalty,"
    " mdy(o.DateFrom) AS DateFrom, mdy(o.DateTo) AS DateTo, o.OffenseCode, o.EmpNum"
    " FROM tbcEmployeeOffense o LEFT JOIN tbcOffense k ON k.Code = o.OffenseCode"
    " WHERE o.EmpNum = ? ORDER BY o.DateFrom DESC, o.OffenseCode",
};

// The number columns Save All checks for duplicates.
const char *const kNumberColumns[]
    = {"TIN", "GSNumber", "PHICNumber", "PagNumber", "PRCNumber", "BankAccount", "PeraaNumber"};

// The columns of the five saves (the first is the number), as their procedures write them.
const QStringList kSaves[] = {
    {"EmpNum", "Lastname", "Firstname", "Middlename", "BirthPlace", "BirthDate", "NationalityCode", "ReligionCode",
        "CivilStatusCode", "GenderCode", "BloodTypeCode", "IQRatingCode", "MaidenName", "DMark", "Height", "Weight",
        "LinkNum", "MI", "SavedBy", "MachineNum", "NameTitle", "PositionTitle", "SavedOn"},
    {"EmpNum", "SpouseName", "Children", "SpouseJob", "FatherName", "FatherJob", "FatherBirthPlace", "FatherAddress",
        "MotherName", "MotherJob", "MotherBirthPlace", "MotherAddress"},
    {"EmpNum", "DepartmentCode", "SectionCode", "PositionCode", "EmploymentTypeCode", "EmployeeStatusCode",
        "EmploymentMode", "ReportGroupCode", "DateEmployed", "DateResigned", "ReasonResigned", "Commendation",
        "NatureCode", "LongevityDate", "MasteralDate", "SalStepDate", "ContractStart", "ContractEnd", "PRCExpiryDate",
        "CasualDate", "ProbationaryDate", "RegularizationDate"},
    {"EmpNum", "MinuteRate", "HourRate", "DayRate", "MonthRate", "SalaryGrade", "SalGradeStep", "SalarySchemeCode",
        "TaxStatus", "GSNumber", "TIN", "PHICNumber", "PRCNumber", "PagNumber", "BankAccount", "Page",
        "EffectivityDate", "Item", "NextRate", "PrevRate", "MinuteRate2", "HourRate2", "DayRate2", "MonthRate2",
        "MinuteRate3", "HourRate3", "DayRate3", "MonthRate3", "Masteral", "PeraaNumber"},
    {"EmpNum", "Street", "Barangay", "ZIPCode", "HomeNum", "BusinessNum", "MobileNum", "FaxNum", "EmailAdd", "Website",
        "OtherNum", "PersonName", "PersonNum"},
};

QString upsert(const QStringList &columns)
{
    QStringList updates;
    for (const QString &column : columns.mid(1))
        updates << column + QStringLiteral(" = excluded.") + column;
    return QStringLiteral("INSERT INTO tbcMaster (") + columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
        + QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))
        + QStringLiteral(") ON CONFLICT (EmpNum) DO UPDATE SET ") + updates.join(QStringLiteral(", "));
}

QSqlQuery prepared(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    return q;
}

void run(QSqlQuery &q)
{
    if (!q.exec())
        qFatal("%s", qPrintable(q.lastError().text()));
}

// The bare floor: every statement prepared once, every value read as text.
struct BareStatements {
    QSqlDatabase db;
    QSqlQuery record;
    QHash<QString, QString> descriptions[kDescriptionCount];
    QSqlQuery photo;
    QSqlQuery grids[std::size(kGridQueries)];
    QSqlQuery usage;
    QSqlQuery duplicates[std::size(kNumberColumns)];
    QSqlQuery history;
    QSqlQuery saves[std::size(kSaves)];

    explicit BareStatements(const QSqlDatabase &database)
        : db(database)
    {
        record = prepared(db, Server::allFieldsSelect());
        for (int d = 0; d < kDescriptionCount; ++d)
            descriptions[d] = BenchFloor::descriptionsOf(db, kDescriptions[d][1]);
        photo = prepared(db, QStringLiteral("SELECT Photo FROM tbcEmployeePhoto WHERE EmpNum = ?"));
        for (std::size_t g = 0; g < std::size(kGridQueries); ++g)
            grids[g] = prepared(db, QLatin1String(kGridQueries[g]));
        usage = prepared(db,
            QStringLiteral("SELECT COALESCE(SUM(CASE WHEN LeaveCode = ? THEN Days ELSE 0 END), 0) AS VLDays,"
                           " COALESCE(SUM(CASE WHEN LeaveCode = ? THEN Days ELSE 0 END), 0) AS SLDays"
                           " FROM tbcEmployeeLeave WHERE EmpNum = ? AND WithoutPay = 0"));
        for (std::size_t n = 0; n < std::size(kNumberColumns); ++n) {
            duplicates[n] = prepared(db,
                QStringLiteral("SELECT COALESCE(EmpNum, '') AS \"Empnum\","
                               " COALESCE(Lastname, '') || ' ' || COALESCE(Firstname, '') AS \"EmployeeName\","
                               " COALESCE(TIN, '') AS \"TIN\", COALESCE(GSNumber, '') AS \"GSNumber\","
                               " COALESCE(PagNumber, '') AS \"PagNumber\", COALESCE(PRCNumber, '') AS \"PRCNumber\","
                               " COALESCE(BankAccount, '') AS \"BankAccount\","
                               " COALESCE(PeraaNumber, '') AS \"PeraaNumber\" FROM tbcMaster"
                               " WHERE EmpNum <> ? AND REPLACE(REPLACE(COALESCE(%1, ''), '-', ''), ' ', '') = ?"
                               " ORDER BY EmpNum")
                    .arg(QLatin1String(kNumberColumns[n])));
        }
        history = prepared(db,
            QStringLiteral("INSERT INTO tbcEmployeeHistory (EmpNum, UserCode, Remark, Mode, SavedOn)"
                           " VALUES (?, ?, ?, ?, ?)"));
        for (std::size_t s = 0; s < std::size(kSaves); ++s)
            saves[s] = prepared(db, upsert(kSaves[s]));
    }

    static qint64 readRows(QSqlQuery &q)
    {
        qint64 n = 0;
        QList<QStringList> rows;
        const int width = q.record().count();
        while (q.next()) {
            QStringList row;
            for (int c = 0; c < width; ++c)
                row << q.value(c).toString();
            n += row.size();
            rows << std::move(row);
        }
        q.finish();
        return n;
    }

    // The window's texts in plain widgets: a box for every field of the record, every
    // description, the leave usage and the age; a table a grid; the photo's label.
    BenchFloor::Boxes boxes{400};
    BenchFloor::Table tables[std::size(kGridQueries)];
    QLabel picture;

    // What opening one employee reads and shows.
    qint64 open(const QString &number)
    {
        record.bindValue(0, number);
        run(record);
        QStringList fields;
        const QSqlRecord columns = record.record();
        if (record.next()) {
            for (int c = 0; c < columns.count(); ++c)
                fields << record.value(c).toString();
        }
        record.finish();
        int box = 0;
        for (const QString &field : std::as_const(fields))
            boxes.set(box++, field);
        qint64 n = fields.size();
        for (int d = 0; d < kDescriptionCount; ++d) {
            const QString text
                = descriptions[d].value(fields.value(columns.indexOf(QLatin1String(kDescriptions[d][0]))));
            boxes.set(box++, text);
            n += text.size();
        }
        photo.bindValue(0, number);
        run(photo);
        if (photo.next() && !photo.value(0).isNull())
            picture.setPixmap(QPixmap::fromImage(QImage::fromData(photo.value(0).toByteArray())));
        photo.finish();
        for (std::size_t g = 0; g < std::size(kGridQueries); ++g) {
            QSqlQuery &grid = grids[g];
            grid.bindValue(0, number);
            run(grid);
            QStringList headings;
            const QSqlRecord gridColumns = grid.record();
            for (int c = 0; c < gridColumns.count(); ++c)
                headings << gridColumns.fieldName(c);
            QList<QStringList> rows = BenchFloor::rowsOf(grid);
            n += rows.size();
            tables[g].fill(std::move(headings), std::move(rows));
        }
        usage.bindValue(0, QString::fromLatin1(Server::kVacationLeaveCode));
        usage.bindValue(1, QString::fromLatin1(Server::kSickLeaveCode));
        usage.bindValue(2, number);
        run(usage);
        if (usage.next()) {
            boxes.set(box++, usage.value(0).toString());
            boxes.set(box++, usage.value(1).toString());
        }
        usage.finish();
        const QDate birth = QDate::fromString(fields.value(columns.indexOf(QLatin1String("BirthDate"))), Qt::ISODate);
        boxes.set(box++, QString::number(birth.daysTo(Core::Clock::today()) / 365));
        return n;
    }

    // The duplicate-number checks of Save All.
    qint64 checkNumbers(const QString &number, const QVariantList &numbers)
    {
        qint64 n = 0;
        for (std::size_t i = 0; i < std::size(kNumberColumns); ++i) {
            QString bare = numbers.at(qsizetype(i)).toString();
            bare.remove(QLatin1Char('-')).remove(QLatin1Char(' '));
            if (bare.isEmpty())
                continue;
            duplicates[i].bindValue(0, number);
            duplicates[i].bindValue(1, bare);
            run(duplicates[i]);
            n += readRows(duplicates[i]);
        }
        return n;
    }

    // The history line and the five saves in one transaction.
    void write(const QString &number, const QList<QVariantList> &values)
    {
        if (!db.transaction())
            qFatal("no transaction");
        history.bindValue(0, number);
        history.bindValue(1, gUserCode);
        history.bindValue(2, QStringLiteral(""));
        history.bindValue(3, QStringLiteral("1"));
        history.bindValue(4, Core::Clock::now().toString(Qt::ISODate));
        run(history);
        for (std::size_t s = 0; s < std::size(kSaves); ++s) {
            const QVariantList &v = values.at(qsizetype(s));
            for (int i = 0; i < v.size(); ++i)
                saves[s].bindValue(i, v.at(i));
            run(saves[s]);
        }
        if (!db.commit())
            qFatal("no commit");
    }
};

// ---- The session, on either engine --------------------------------------------------

void fillIfThere(QDialog &dialog, const char *name, const QString &text)
{
    if (auto *edit = dialog.findChild<QLineEdit *>(QLatin1String(name)))
        edit->setText(text);
}

// Logs in to the embedded database (empty server) or to a server, creating the account.
bool startSession(const QString &server, const QString &user, const QString &password)
{
    Ui::ScriptedDialogs dialogs;
    Ui::ScriptedDialogs::Install installed(dialogs);
    dialogs.answerModal([&](QDialog &d) {
        fillIfThere(d, "txtServer", server);
        fillIfThere(d, "txtUser", user);
        fillIfThere(d, "txtPassword", password);
        return int(QDialog::Accepted);
    });
    dialogs.answerModal([&](QDialog &d) {
        fillIfThere(d, "txtEmployeeCode", QStringLiteral("00001"));
        fillIfThere(d, "txtEmployeeName", QStringLiteral("Bench Clerk"));
        fillIfThere(d, "txtPassword", password);
        fillIfThere(d, "txtConfirm", password);
        return int(QDialog::Accepted);
    });
    const bool running = App::Main() == App::StartupResult::Running;
    if (!dialogs.unexpected().isEmpty())
        qWarning() << dialogs.unexpected();
    return running;
}

// The PostgreSQL cluster of this benchmark alone, started on first use and thrown away at
// the end: the session logs in to the program's own database name, which on a shared
// server could be an office's data, so it is made only in a cluster made for it.
std::unique_ptr<PrivateCluster> g_cluster;

const PrivateCluster &cluster()
{
    if (!g_cluster) {
        g_cluster = std::make_unique<PrivateCluster>();
        if (!g_cluster->isRunning())
            qFatal("The benchmark's own PostgreSQL cluster does not start (scripts/pg-throwaway.sh).");
        if (!g_cluster->createDatabase(TestSession::endpoint().database))
            qFatal("The session's database cannot be made in the benchmark's cluster.");
    }
    return *g_cluster;
}

struct Fixture {
    bool postgres = false;
    QStringList numbers; // every employee
    QStringList department; // the walk's employees
    int active = 0; // the employees the pick window lists (status "1")
    std::unique_ptr<BareStatements> bare;
    std::unique_ptr<Ui::ScriptedDialogs> dialogs;
    std::unique_ptr<Ui::ScriptedDialogs::Install> installed;

    explicit Fixture(bool pg)
        : postgres(pg)
    {
        TestSession::prepare(pg ? "MirraneEmployeeFileBenchPg" : "MirraneEmployeeFileBench");
        bool started = false;
        if (pg) {
            const PrivateCluster &server = cluster();
            started = startSession(server.server(), server.url().userName(), server.url().password());
        } else {
            started = startSession(QString(), TestSession::kUser, TestSession::kPassword);
        }
        if (!started)
            qFatal("The session does not start.");
        Db::Connection &c = TestSession::db();
        Server::generateSampleEmployees(c, kEmployees, 20240601);
        TestSession::addDepartment(kDepartmentCode, QStringLiteral("Benchmark Ward"));
        {
            Db::Connection::Transaction t(c);
            c.exec(
                QStringLiteral("INSERT INTO tbcEmployeeDependent (EmpNum, DependentName, BirthDate, CivilStatusCode,"
                               " RelationshipCode, Age, Qualified) SELECT EmpNum, ?, ?, 'S', 'C', ?, 1 FROM tbcMaster"),
                {QStringLiteral("DELA CRUZ, ANA"), QDate(2014, 3, 1), 10});
            c.exec(
                QStringLiteral("INSERT INTO tbcEmployeeDependent (EmpNum, DependentName, BirthDate, CivilStatusCode,"
                               " RelationshipCode, Age, Qualified) SELECT EmpNum, ?, ?, 'S', 'C', ?, 1 FROM tbcMaster"),
                {QStringLiteral("DELA CRUZ, JUAN"), QDate(2017, 8, 12), 7});
            c.exec(
                QStringLiteral("INSERT INTO tbcEmployeeDependent (EmpNum, DependentName, BirthDate, CivilStatusCode,"
                               " RelationshipCode, Age, Qualified) SELECT EmpNum, ?, ?, 'M', 'S', ?, 0 FROM tbcMaster"),
                {QStringLiteral("DELA CRUZ, PEDRO"), QDate(1985, 1, 20), 39});
            for (const char *skill : {"S01", "S02"})
                c.exec(
                    QStringLiteral("INSERT INTO tbcEmployeeSkill (EmpNum, SkillCode) SELECT EmpNum, ? FROM tbcMaster"),
                    {QLatin1String(skill)});
            c.exec(QStringLiteral("INSERT INTO tbcEmployeeOffense (EmpNum, OffenseCode, DateFrom, DateTo, Penalty)"
                                  " SELECT EmpNum, 'O01', ?, ?, ? FROM tbcMaster"),
                {QDate(2022, 2, 1), QDate(2022, 2, 3), QStringLiteral("REPRIMAND")});
            for (Db::Recordset rs = c.select(QStringLiteral("SELECT EmpNum FROM tbcMaster ORDER BY EmpNum")); !rs.eof();
                 rs.moveNext())
                numbers << rs.text(0);
            // Every tenth employee walks in the department.
            for (int i = 0; i < kDepartment; ++i) {
                department << numbers.at(i * (kEmployees / kDepartment));
                c.exec(QStringLiteral("UPDATE tbcMaster SET DepartmentCode = ? WHERE EmpNum = ?"),
                    {kDepartmentCode, department.last()});
            }
            t.commit();
        }
        if (pg)
            c.exec(QStringLiteral("ANALYZE"));
        active = c.scalar(QStringLiteral("SELECT COUNT(*) FROM tbcMaster WHERE EmployeeStatusCode = '1'")).toInt();
        bare = std::make_unique<BareStatements>(c.database());

        dialogs = std::make_unique<Ui::ScriptedDialogs>();
        installed = std::make_unique<Ui::ScriptedDialogs::Install>(*dialogs);
        frmEmployeeFile &w = window();
        w.setViewMode(Shell::EmployeeWindow::kDepartment);
        w.setModeKey(kDepartmentCode);
        w.Show();
        if (w.EmployeeCount != kDepartment)
            qFatal("The department does not hold %d employees.", kDepartment);
    }

    ~Fixture()
    {
        bare.reset();
        installed.reset();
        dialogs.reset();
        TestSession::stop();
    }

    static frmEmployeeFile &window() { return Shell::Form<frmEmployeeFile>(); }

    // What went wrong with the dialogs, or "".
    QString dialogTrouble() const
    {
        if (!dialogs->unexpected().isEmpty())
            return dialogs->unexpected().join(QLatin1Char('\n'));
        if (dialogs->pendingAnswers() != 0)
            return QStringLiteral("answers left over");
        return QString();
    }
};

std::unique_ptr<Fixture> g_fixture;

// One session at a time: the engine's benchmarks run together.
Fixture &fixture(bool postgres)
{
    if (!g_fixture || g_fixture->postgres != postgres) {
        g_fixture.reset();
        g_fixture = std::make_unique<Fixture>(postgres);
    }
    return *g_fixture;
}

// ---- The cases --------------------------------------------------------------------------

void openWindow(benchmark::State &state, bool postgres)
{
    Fixture &f = fixture(postgres);
    frmEmployeeFile &w = Fixture::window();
    qsizetype i = 0;
    for (auto _ : state) {
        w.LoadEmployee(f.numbers.at(i));
        i = (i + 7919) % f.numbers.size();
    }
    using Window = frmEmployeeFile;
    if (w.subList(Window::SubList::Dependents)->Rows() != 4
        || w.ageBox(Window::AgePart::Years)->text() == QLatin1String("NA") || w.photo()->pixmap().isNull())
        state.SkipWithError("the window does not show the whole employee");
}

void openBare(benchmark::State &state, bool postgres)
{
    Fixture &f = fixture(postgres);
    qsizetype i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.bare->open(f.numbers.at(i)));
        i = (i + 7919) % f.numbers.size();
    }
}

void walkWindow(benchmark::State &state, bool postgres)
{
    fixture(postgres);
    frmEmployeeFile &w = Fixture::window();
    for (auto _ : state) {
        if (w.CurrentIndex >= w.EmployeeCount - 1)
            w.CurrentIndex = -1;
        w.MovePointer(0);
    }
    if (w.form().txtFileValue[0]->text() != w.EmployeeList.at(w.CurrentIndex))
        state.SkipWithError("the walk does not show the employee it points at");
}

void walkBare(benchmark::State &state, bool postgres)
{
    Fixture &f = fixture(postgres);
    qsizetype i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.bare->open(f.department.at(i)));
        i = (i + 1) % f.department.size();
    }
}

void saveWindow(benchmark::State &state, bool postgres)
{
    Fixture &f = fixture(postgres);
    frmEmployeeFile &w = Fixture::window();
    w.LoadEmployee(f.department.first());
    QPushButton *saveAll = w.pushButton(frmEmployeeFile::Button::SaveAll);
    const qsizetype asked = f.dialogs->records().size();
    for (auto _ : state) {
        state.PauseTiming();
        // A step change marks the service record (and leaves view mode): the question
        // comes, "No" answers it.
        w.form().txtFileValue[51]->setText(
            w.form().txtFileValue[51]->text() == QLatin1String("1") ? QStringLiteral("2") : QStringLiteral("1"));
        f.dialogs->answerMessage(Ui::Msg::AnswerYes);
        f.dialogs->answerMessage(Ui::Msg::AnswerOk);
        f.dialogs->answerMessage(Ui::Msg::AnswerNo);
        state.ResumeTiming();
        saveAll->click();
    }
    const QString trouble = f.dialogTrouble();
    if (!trouble.isEmpty()) {
        for (const auto &r : f.dialogs->records())
            qWarning() << r.prompt;
    }
    if (!trouble.isEmpty())
        state.SkipWithError(qPrintable(trouble));
    else if (f.dialogs->records().size() - asked != 3 * qsizetype(state.iterations()))
        state.SkipWithError("Save All did not ask what it should");
}

// The values Save All writes, read before the run as the window holds them.
QList<QVariantList> savedValues(const QString &number)
{
    QList<QVariantList> values;
    for (const QStringList &columns : kSaves) {
        QSqlQuery q(TestSession::db().database());
        q.prepare(QStringLiteral("SELECT ") + columns.join(QStringLiteral(", "))
            + QStringLiteral(" FROM tbcMaster WHERE EmpNum = ?"));
        q.bindValue(0, number);
        run(q);
        if (!q.next())
            qFatal("no employee %s", qPrintable(number));
        QVariantList row;
        for (int i = 0; i < columns.size(); ++i)
            row << q.value(i);
        values << row;
    }
    return values;
}

void saveBare(benchmark::State &state, bool postgres, bool writesOnly)
{
    Fixture &f = fixture(postgres);
    const QString number = f.department.first();
    QList<QVariantList> values = savedValues(number);
    const QStringList &wage = kSaves[3];
    QVariantList numbers;
    for (const char *column : kNumberColumns) {
        const qsizetype at = wage.indexOf(QLatin1String(column));
        numbers << (at < 0 ? QVariant() : values[3].at(at));
    }
    for (auto _ : state) {
        values[0][kSaves[0].indexOf(QStringLiteral("SavedOn"))] = Core::Clock::now().toString(Qt::ISODate);
        if (!writesOnly)
            benchmark::DoNotOptimize(f.bare->checkNumbers(number, numbers));
        f.bare->write(number, values);
        if (!writesOnly)
            benchmark::DoNotOptimize(f.bare->open(number));
    }
}

// ---- A change of an employee's number ---------------------------------------------------

// The employee whose number changes, three quarters down the list, and the number he
// takes; two others link to him (LinkNum).
struct Renumbered {
    QString number;
    QString other;
};

Renumbered renumbered(Fixture &f)
{
    const Renumbered r{
        f.numbers.at(f.numbers.size() * 3 / 4), QStringLiteral("R") + f.numbers.at(f.numbers.size() * 3 / 4)};
    Db::Connection &c = TestSession::db();
    c.exec(QStringLiteral("UPDATE tbcMaster SET LinkNum = ? WHERE EmpNum IN (?, ?)"),
        {r.number, f.numbers.at(1), f.numbers.at(2)});
    return r;
}

void renumberProcedure(benchmark::State &state, bool postgres)
{
    Fixture &f = fixture(postgres);
    const Renumbered r = renumbered(f);
    Db::Connection &c = TestSession::db();
    QString from = r.number;
    QString to = r.other;
    for (auto _ : state) {
        c.execute(
            Db::Call(QStringLiteral("sp_Mirrane_ChangeEmployeeNumber"), {Db::Value::text(from), Db::Value::text(to)}));
        std::swap(from, to);
    }
    if (from != r.number)
        c.execute(
            Db::Call(QStringLiteral("sp_Mirrane_ChangeEmployeeNumber"), {Db::Value::text(from), Db::Value::text(to)}));
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM tbcMaster WHERE LinkNum = ?"), {r.number}).toInt() != 2)
        state.SkipWithError("the change did not move the links");
}

// The change's statements, each prepared once, in one transaction.
void renumberBare(benchmark::State &state, bool postgres)
{
    Fixture &f = fixture(postgres);
    const Renumbered r = renumbered(f);
    const QSqlDatabase db = TestSession::db().database();
    QSqlQuery lock = prepared(db,
        QStringLiteral("SELECT EmpNum FROM tbcMaster WHERE EmpNum = ?")
            + (postgres ? QStringLiteral(" FOR UPDATE") : QString()));
    QSqlQuery exists = prepared(db, QStringLiteral("SELECT EmpNum FROM tbcMaster WHERE EmpNum = ?"));
    QStringList columns;
    for (const Server::MasterColumn &column : Server::masterColumns()) {
        if (column.column.name != Server::kMasterKey)
            columns << column.column.name;
    }
    QSqlQuery copy = prepared(db,
        QStringLiteral("INSERT INTO tbcMaster (EmpNum, %1) SELECT ?, %1 FROM tbcMaster WHERE EmpNum = ?")
            .arg(columns.join(QStringLiteral(", "))));
    std::vector<QSqlQuery> moves;
    for (const Server::EmployeeTable &t : Server::employeeRecordTables())
        moves.push_back(
            prepared(db, QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(t.table, t.employeeColumn)));
    moves.push_back(prepared(db, QStringLiteral("UPDATE tbcPositionItem SET HolderEmpNum = ? WHERE HolderEmpNum = ?")));
    moves.push_back(prepared(db, QStringLiteral("UPDATE tbcMaster SET LinkNum = ? WHERE LinkNum = ?")));
    QSqlQuery remove = prepared(db, QStringLiteral("DELETE FROM tbcMaster WHERE EmpNum = ?"));
    QString from = r.number;
    QString to = r.other;
    const auto change = [&] {
        QSqlDatabase session = db;
        if (!session.transaction())
            qFatal("no transaction");
        lock.bindValue(0, from);
        run(lock);
        lock.finish();
        exists.bindValue(0, to);
        run(exists);
        exists.finish();
        copy.bindValue(0, to);
        copy.bindValue(1, from);
        run(copy);
        for (QSqlQuery &move : moves) {
            move.bindValue(0, to);
            move.bindValue(1, from);
            run(move);
        }
        remove.bindValue(0, from);
        run(remove);
        if (!session.commit())
            qFatal("no commit");
        std::swap(from, to);
    };
    for (auto _ : state)
        change();
    if (from != r.number)
        change();
}

// ---- File > Employees File: the pick before the window -----------------------------

// The menu item, the pick window closed without a pick: the employee file stays as it is.
void menuPickWindow(benchmark::State &state, bool postgres)
{
    Fixture &f = fixture(postgres);
    const int id = frmMainMDIMirrane::instance().xpMirraneMenu().IDFromKey(QStringLiteral("keyEmployeesIndividual"));
    const qsizetype asked = f.dialogs->records().size();
    int rows = -1;
    for (auto _ : state) {
        f.dialogs->answerModal([&rows](QDialog &dialog) {
            if (auto *pick = qobject_cast<Bindora::PickWindow *>(&dialog))
                rows = pick->browser().model().rowCount();
            return int(QDialog::Rejected);
        });
        xpMirraneMenu_Click(id);
    }
    state.counters["rows"] = rows;
    const QString trouble = f.dialogTrouble();
    if (!trouble.isEmpty())
        state.SkipWithError(qPrintable(trouble));
    else if (f.dialogs->records().size() - asked != qsizetype(state.iterations()) || rows != f.active)
        state.SkipWithError("the menu did not open the pick window on every active employee");
}

void menuPickBare(benchmark::State &state, bool postgres)
{
    Fixture &f = fixture(postgres);
    const QSqlDatabase db = TestSession::db().database();
    QSqlQuery any = prepared(db, QStringLiteral("SELECT EmpNum FROM tbcMaster LIMIT 1"));
    QSqlQuery list = prepared(db,
        QStringLiteral("SELECT EmpNum AS Code, Lastname AS Name, Firstname, Middlename FROM tbcMaster"
                       " WHERE EmployeeStatusCode = ? ORDER BY COALESCE(Lastname, ''), COALESCE(Firstname, ''),"
                       " COALESCE(Middlename, ''), EmpNum"));
    int rows = -1;
    for (auto _ : state) {
        run(any);
        const bool none = !any.next();
        any.finish();
        if (none)
            continue;
        BenchFloor::PickWindow window;
        list.bindValue(0, QStringLiteral("1"));
        run(list);
        window.load(list);
        window.window.show();
        window.window.hide();
        rows = window.model.rowCount();
    }
    state.counters["rows"] = rows;
    if (rows != f.active)
        state.SkipWithError("the floor does not hold every active employee");
}

void registerEngine(bool postgres)
{
    const std::string e = postgres ? "Postgres" : "Sqlite";
    const auto add = [&](const std::string &name, auto function) {
        benchmark::RegisterBenchmark((name + "/" + e).c_str(), [=](benchmark::State &s) {
            function(s, postgres);
        })->Unit(benchmark::kMillisecond);
    };
    add("Open_Window", openWindow);
    add("Open_Bare", openBare);
    add("WalkStep_Window", walkWindow);
    add("WalkStep_Bare", walkBare);
    add("SaveAll_Window", saveWindow);
    add("SaveAll_Bare", [](benchmark::State &s, bool pg) { saveBare(s, pg, false); });
    add("SaveAll_BareWritesOnly", [](benchmark::State &s, bool pg) { saveBare(s, pg, true); });
    add("Renumber_Procedure", renumberProcedure);
    add("Renumber_Bare", renumberBare);
    add("MenuPick_Window", menuPickWindow);
    add("MenuPick_Bare", menuPickBare);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    registerEngine(false);
    if (PrivateCluster::serverProgramsInstalled())
        registerEngine(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_fixture.reset();
    g_cluster.reset();
    return 0;
}
