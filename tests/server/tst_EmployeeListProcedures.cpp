/*
 * Tests of the server's employee list procedures, each run once per database engine. Every test
 * builds a fresh TestDatabase, inserts tbcMaster rows through the local insert helper, calls a
 * procedure through Db::Call and reads the recordset back with column or TestDatabase::rows.
 * Date-dependent tests fix Core::Clock to kToday before opening the database, and cleanup resets
 * the clock after each test row so that no fixed time carries over. Each alert case checks both a
 * list procedure and its count procedure against the same window.
 */
#include "TestDatabase.h"

#include "platform/core/Clock.h"

#include <QTest>

using Db::Call;
using Db::Value;

// The department walk, the list of every employee, the existence tests and the three
// alert lists with their date windows.
class tst_EmployeeListProcedures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after every test function and data row, so a clock fixed by one case
    // never reaches the next.
    void cleanup() { Core::Clock::reset(); }

    // The shared engine column makes each of these tests run once per engine.
    void walkLists_data() { TestDatabase::addEngineColumn(); }
    void walkLists();
    // This one builds its own table, crossing every engine with every window case.
    void alertWindows_data();
    void alertWindows();
    void evaluationCountsEachEmployeeOnce_data() { TestDatabase::addEngineColumn(); }
    void evaluationCountsEachEmployeeOnce();
    void alertListColumns_data() { TestDatabase::addEngineColumn(); }
    void alertListColumns();
    void accentedNamesSortAlike_data() { TestDatabase::addEngineColumn(); }
    void accentedNamesSortAlike();
};

namespace {

// 2024 is a leap year: the windows below cross February 29.
const QDate kToday(2024, 2, 20);

// Members are filled by aggregate initialization in declaration order: number, last, first, then
// department and status. Each date defaults to a null QDate variant, so it is stored as NULL
// unless a test sets it.
struct Employee {
    QString number;
    QString last;
    QString first;
    QString department = QStringLiteral("NUR");
    QString status = QStringLiteral("1");
    QVariant contractEnd = QVariant(QMetaType::fromType<QDate>());
    QVariant prcExpiry = QVariant(QMetaType::fromType<QDate>());
    QVariant probationary = QVariant(QMetaType::fromType<QDate>());
    QVariant regularization = QVariant(QMetaType::fromType<QDate>());
};

// A null last name is passed as a typed null string variant so that the column holds NULL. Every
// row gets the same ContractStart, 2023-03-01, shown as "03/01/2023" in the lists, and a PRC
// number of "PRC-" followed by the employee number.
void insert(Db::Connection &c, const Employee &e)
{
    c.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname, Firstname, DepartmentCode, EmployeeStatusCode,"
                          " ContractStart, ContractEnd, PRCNumber, PRCExpiryDate, ProbationaryDate, RegularizationDate)"
                          " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {e.number, e.last.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(e.last), e.first, e.department,
            e.status, QDate(2023, 3, 1), e.contractEnd, QString(QStringLiteral("PRC-") + e.number), e.prcExpiry,
            e.probationary, e.regularization});
}

// The recordset is taken by value and walked to its end; the values come back in the order of its
// rows.
QStringList column(Db::Recordset set, const QString &name)
{
    QStringList values;
    for (; !set.eof(); set.moveNext())
        values << set.text(name);
    return values;
}

} // namespace

void tst_EmployeeListProcedures::walkLists()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();

    // Whether there is an employee at all: one row at most, none on a new database.
    const auto anyEmployee = [&] { return c.open(Call("sp_Mirrane_AnyEmployee")).recordCount(); };
    // The procedure's row count stands for the answer: no rows on an empty database.
    QCOMPARE(anyEmployee(), 0);

    // Stored out of name order, in mixed case, one without a last name.
    insert(c, {"00005", "santos", "Ana"});
    QCOMPARE(anyEmployee(), 1);
    insert(c, {"00002", "Reyes", "Jose", "ER"});
    insert(c, {"00003", "SANTOS", "Aaron", "NUR", "2"}); // resigned: still in the department
    insert(c, {"00001", "Abad", "Zeny"});
    insert(c, {"00009", QString(), "Nameless"});
    insert(c, {"00004", "Santos", "Ana"}); // the same name: by number

    const auto department = [&](const QString &code) {
        return column(c.open(Call("sp_GetEmployeeByDepartment", {Value::text(code)})), QStringLiteral("EmpNum"));
    };
    // The expected order puts the NULL last name first, then last names compared without regard to
    // case, with ties broken by first name and then by number: Aaron before Ana, and 00004 before
    // 00005. The resigned 00003 stays in the list.
    QCOMPARE(department("NUR"), (QStringList{"00009", "00001", "00003", "00004", "00005"}));
    QCOMPARE(department("ER"), QStringList{"00002"});
    QVERIFY(department("XX").isEmpty());
    // An empty code matches no department, just as an unknown one does.
    QVERIFY(department("").isEmpty());
    // The A-to-Z list ignores departments, so 00002 from ER falls in by name.
    QCOMPARE(column(c.open(Call("sp_GetEmployeeByA2Z")), QStringLiteral("EmpNum")),
        (QStringList{"00009", "00001", "00002", "00003", "00004", "00005"}));

    const auto exists = [&](const QString &number) {
        return c.open(Call("sp_Mirrane_EmployeeExists", {Value::text(number)})).integer("ctr");
    };
    QCOMPARE(exists("00002"), 1);
    QCOMPARE(exists("99999"), 0);
    // Only an exact number counts: the prefix "0000" finds nothing, and the quoted text is
    // compared as a literal number.
    QCOMPARE(exists("0000"), 0);
    QCOMPARE(exists("00002' OR '1'='1"), 0);
    // With six employees the answer is still one row.
    QCOMPARE(anyEmployee(), 1);
}

void tst_EmployeeListProcedures::alertWindows_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("procedure");
    QTest::addColumn<QString>("dateField");
    QTest::addColumn<int>("daysFromToday");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("listed");

    // The contract and evaluation windows run from today through 30 days ahead and the PRC window
    // through 60 days; past dates and any status other than "1" are left out.
    const QString contract = QStringLiteral("sp_GetEmployeeExpiringContractList");
    const QString prc = QStringLiteral("sp_GetEmployeeExpiringPRCList");
    const QString evaluation = QStringLiteral("sp_GetEmployeeForEvaluatonList");
    struct Row {
        const char *name;
        QString procedure;
        const char *field;
        int days;
        const char *status;
        bool listed;
    };
    // From kToday, 2024-02-20, 30 days lands on 2024-03-21 because February has 29 days that year,
    // so the 30/31 boundary cases cross the leap day.
    const Row rows[] = {
        {"contract ended yesterday", contract, "contractEnd", -1, "1", false},
        {"contract ends today", contract, "contractEnd", 0, "1", true},
        {"contract ends in 30 days", contract, "contractEnd", 30, "1", true},
        {"contract ends in 31 days", contract, "contractEnd", 31, "1", false},
        {"contract of an inactive employee", contract, "contractEnd", 10, "0", false},
        {"contract of a resigned employee", contract, "contractEnd", 10, "2", false},
        {"PRC expired yesterday", prc, "prcExpiry", -1, "1", false},
        {"PRC expires today", prc, "prcExpiry", 0, "1", true},
        {"PRC expires in 60 days", prc, "prcExpiry", 60, "1", true},
        {"PRC expires in 61 days", prc, "prcExpiry", 61, "1", false},
        {"PRC of an inactive employee", prc, "prcExpiry", 5, "0", false},
        {"probationary evaluation today", evaluation, "probationary", 0, "1", true},
        {"probationary evaluation in 30 days", evaluation, "probationary", 30, "1", true},
        {"probationary evaluation in 31 days", evaluation, "probationary", 31, "1", false},
        {"probationary evaluation was yesterday", evaluation, "probationary", -1, "1", false},
        {"regularization in 30 days", evaluation, "regularization", 30, "1", true},
        {"regularization in 31 days", evaluation, "regularization", 31, "1", false},
        {"evaluation of an inactive employee", evaluation, "regularization", 3, "0", false},
    };
    for (const QString &engine : TestDatabase::engines()) {
        for (const Row &row : rows) {
            // Rows are named "engine: case" so that a failure shows both.
            QTest::addRow("%s: %s", qPrintable(engine), row.name)
                << engine << row.procedure << QString::fromLatin1(row.field) << row.days
                << QString::fromLatin1(row.status) << row.listed;
        }
    }
}

void tst_EmployeeListProcedures::alertWindows()
{
    QFETCH(QString, engine);
    QFETCH(QString, procedure);
    QFETCH(QString, dateField);
    QFETCH(int, daysFromToday);
    QFETCH(QString, status);
    QFETCH(bool, listed);

    Core::Clock::setFixed(QDateTime(kToday, QTime(8, 30)));
    TestDatabase db(engine);
    auto &c = db.connection();

    Employee e{"00017", "Cruz", "Maria", "NUR", status};
    const QDate date = kToday.addDays(daysFromToday);
    // The data's field name picks which one date is set; any name other than the first three falls
    // to regularization.
    if (dateField == QLatin1String("contractEnd"))
        e.contractEnd = date;
    else if (dateField == QLatin1String("prcExpiry"))
        e.prcExpiry = date;
    else if (dateField == QLatin1String("probationary"))
        e.probationary = date;
    else
        e.regularization = date;
    insert(c, e);
    // Someone with none of the dates is never listed.
    insert(c, {"00018", "Lim", "Paolo"});

    // The list names its number column "Emp #", as the list window shows it.
    const QStringList shown = column(c.open(Call(procedure)), QStringLiteral("Emp #"));
    QCOMPARE(shown, listed ? QStringList{"00017"} : QStringList());

    // The badge's count, counted by the server, agrees with the list.
    static const QHash<QString, QString> counts{
        {QStringLiteral("sp_GetEmployeeExpiringContractList"),
            QStringLiteral("sp_Mirrane_CountEmployeeExpiringContract")},
        {QStringLiteral("sp_GetEmployeeExpiringPRCList"), QStringLiteral("sp_Mirrane_CountEmployeeExpiringPRC")},
        {QStringLiteral("sp_GetEmployeeForEvaluatonList"), QStringLiteral("sp_Mirrane_CountEmployeeForEvaluation")},
    };
    const Db::Recordset counted = c.open(Call(counts.value(procedure)));
    // The count comes as exactly one row whose ctr column carries the number.
    QCOMPARE(counted.recordCount(), 1);
    QCOMPARE(counted.integer("ctr"), listed ? 1 : 0);
}

// The evaluation count adds those due by either date: one who is due by both, or by
// the regularization date with the probationary date missing or outside the window,
// counts once, as the list shows them.
void tst_EmployeeListProcedures::evaluationCountsEachEmployeeOnce()
{
    QFETCH(QString, engine);
    Core::Clock::setFixed(QDateTime(kToday, QTime(8, 30)));
    TestDatabase db(engine);
    auto &c = db.connection();

    // A typed null date, for the employee who has no probationary date.
    const QVariant none(QMetaType::fromType<QDate>());
    const struct {
        const char *number;
        QVariant probationary;
        QVariant regularization;
    } rows[] = {
        {"00001", kToday.addDays(3), kToday.addDays(10)}, // both dates due
        {"00002", kToday.addDays(5), kToday.addDays(200)}, // the probationary date alone
        {"00003", kToday.addDays(-180), kToday.addDays(12)}, // the regularization date alone
        {"00004", none, kToday.addDays(30)}, // no probationary date
        {"00005", kToday.addDays(-1), kToday.addDays(31)}, // neither
    };
    for (const auto &r : rows) {
        Employee e{QLatin1String(r.number), QStringLiteral("Cruz"), QStringLiteral("Maria")};
        e.probationary = r.probationary;
        e.regularization = r.regularization;
        insert(c, e);
    }
    // A status of "2" keeps this employee out even with both dates inside the window.
    Employee inactive{QStringLiteral("00006"), QStringLiteral("Lim"), QStringLiteral("Paolo")};
    inactive.status = QStringLiteral("2");
    inactive.probationary = kToday.addDays(1);
    inactive.regularization = kToday.addDays(2);
    insert(c, inactive);

    QStringList shown = column(c.open(Call(QStringLiteral("sp_GetEmployeeForEvaluatonList"))), QStringLiteral("Emp #"));
    // Sorted here because only membership is checked, not the order the list returns.
    shown.sort();
    QCOMPARE(shown, (QStringList{"00001", "00002", "00003", "00004"}));
    // Four, not five: 00001 is due by both dates but counts once.
    QCOMPARE(c.open(Call(QStringLiteral("sp_Mirrane_CountEmployeeForEvaluation"))).integer("ctr"), 4);
}

void tst_EmployeeListProcedures::alertListColumns()
{
    QFETCH(QString, engine);
    Core::Clock::setFixed(QDateTime(kToday, QTime(8, 30)));
    TestDatabase db(engine);
    auto &c = db.connection();
    // Only NUR gets a description, so the ER employee's department shows as an empty string.
    c.exec(QStringLiteral("INSERT INTO tbcDepartment (Code, Description) VALUES (?, ?)"),
        {QStringLiteral("NUR"), QStringLiteral("Nursing Service")});

    Employee later{"00021", "Bautista", "Lara"};
    later.contractEnd = QDate(2024, 3, 10);
    later.prcExpiry = QDate(2024, 4, 19);
    later.regularization = QDate(2024, 3, 1);
    Employee sooner{"00022", "Aquino", "Ben", "ER"}; // a department without a description
    sooner.contractEnd = QDate(2024, 2, 29);
    sooner.prcExpiry = QDate(2024, 2, 20);
    sooner.probationary = QDate(2024, 2, 1); // past: listed for its regularization
    sooner.regularization = QDate(2024, 2, 25);
    insert(c, later);
    insert(c, sooner);

    // Each list runs from the nearest date.
    QCOMPARE(TestDatabase::rows(c.open(Call("sp_GetEmployeeExpiringContractList"))),
        (QList<QStringList>{{"00022", "Aquino", "Ben", "", "03/01/2023", "02/29/2024"},
            {"00021", "Bautista", "Lara", "Nursing Service", "03/01/2023", "03/10/2024"}}));
    // The evaluation list orders by the regularization date: 02/25 before 03/01. Dates come as
    // MM/dd/yyyy text and a NULL probationary date as "".
    QCOMPARE(TestDatabase::rows(c.open(Call("sp_GetEmployeeForEvaluatonList"))),
        (QList<QStringList>{{"00022", "Aquino", "Ben", "", "02/01/2024", "02/25/2024"},
            {"00021", "Bautista", "Lara", "Nursing Service", "", "03/01/2024"}}));
    // 00022's PRC expiring today, 02/20, is listed first, since today is inside the window.
    QCOMPARE(TestDatabase::rows(c.open(Call("sp_GetEmployeeExpiringPRCList"))),
        (QList<QStringList>{{"00022", "Aquino", "Ben", "PRC-00022", "02/20/2024"},
            {"00021", "Bautista", "Lara", "PRC-00021", "04/19/2024"}}));

    // Named as the list window shows them, alike on both engines.
    QCOMPARE(c.open(Call("sp_GetEmployeeExpiringContractList")).columns(),
        (QStringList{"Emp #", "Last Name", "First Name", "Department", "Start Date", "Contract End"}));
    QCOMPARE(c.open(Call("sp_GetEmployeeForEvaluatonList")).columns(),
        (QStringList{"Emp #", "Last Name", "First Name", "Department", "Probationary", "Regular Date"}));
    QCOMPARE(c.open(Call("sp_GetEmployeeExpiringPRCList")).columns(),
        (QStringList{"Emp #", "Last Name", "First Name", "PRC Number", "PRC Expiry"}));
}

// Names with letters beyond ASCII upper-case and sort alike on both engines: by their
// upper-case letters, character by character.
void tst_EmployeeListProcedures::accentedNamesSortAlike()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    // The probe upper-cases "á"; a PostgreSQL database whose character type upper-cases ASCII only
    // cannot meet the test, so it is skipped.
    if (c.scalar(QStringLiteral("SELECT UPPER(?)"), {QStringLiteral("á")}).toString() != QStringLiteral("Á"))
        QSKIP("this PostgreSQL database upper-cases ASCII letters only (its LC_CTYPE is C)");
    QCOMPARE(
        c.scalar(QStringLiteral("SELECT UPPER(?)"), {QStringLiteral("ñañez")}).toString(), QStringLiteral("ÑAÑEZ"));
    QCOMPARE(
        c.scalar(QStringLiteral("SELECT LOWER(?)"), {QStringLiteral("ÁBALOS")}).toString(), QStringLiteral("ábalos"));
    insert(c, {"00001", "Zamora", "Ana"});
    insert(c, {"00002", "ábalos", "Ben"});
    insert(c, {"00003", "Ñañez", "Carla"});
    insert(c, {"00004", "Abad", "Dino"});
    // Names compare by their upper-case forms character by character: Á (U+00C1) and Ñ (U+00D1)
    // come after Z (U+005A), so both accented names follow Zamora, and ÁBALOS comes before ÑAÑEZ.
    QCOMPARE(column(c.open(Call("sp_GetEmployeeByA2Z")), QStringLiteral("Lastname")),
        (QStringList{"Abad", "Zamora", "ábalos", "Ñañez"}));
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(tst_EmployeeListProcedures)
#include "tst_EmployeeListProcedures.moc"
