/*
 * Runs the appraisal stored procedures on each engine through small wrappers. saveRow lays out the
 * 33 text values that sp_SaveStaffAppraisal takes, and save, section, remove and potential each
 * run one procedure. saveAppraisal is a delete followed by a section 1 row and a section 3 row,
 * which writes one whole appraisal. Each slot opens a fresh TestDatabase for its fetched engine
 * and, before any save, inserts the employees' master rows. appraisalSheet gives the same helpers
 * to WholeSheetClaims, so the version-claim checks run against tbStaffAppraisal. The last slot
 * runs only on PostgreSQL and holds one clerk's claim open while a second clerk tries to save.
 */
#include "TestDatabase.h"
#include "WholeSheetClaims.h"

#include "platform/db/Error.h"

#include <QTest>

using Db::Call;
using Db::Value;

// The appraisal procedures: a save row in, the section's rows out; the delete of one
// employee's appraisal by one evaluator, the promotion potential, the technical-skill
// sets and the employee's position and unit.
class tst_AppraisalProcedures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each _data slot adds only the engine column, so the slot below it runs once per engine that
    // TestDatabase offers.
    void saveAndReadSections_data() { TestDatabase::addEngineColumn(); }
    void saveAndReadSections();
    void replaceKeepsOtherEvaluators_data() { TestDatabase::addEngineColumn(); }
    void replaceKeepsOtherEvaluators();
    void valuesAreBound_data() { TestDatabase::addEngineColumn(); }
    void valuesAreBound();
    void refusals_data() { TestDatabase::addEngineColumn(); }
    void refusals();
    void techSkills_data() { TestDatabase::addEngineColumn(); }
    void techSkills();
    void userDepartment_data() { TestDatabase::addEngineColumn(); }
    void userDepartment();
    // The rows come from WholeSheetClaims::addCases: one row for each of the four kinds of change
    // on each engine.
    void anAppraisalSavedSinceItWasReadIsRefused_data() { WholeSheetClaims::addCases("appraisal"); }
    void anAppraisalSavedSinceItWasReadIsRefused();
    // There is no _data slot here: the test names its engine itself and skips when PostgreSQL is
    // not set up.
    void twoSavesOfOneAppraisalRunOneAfterTheOther();
};

namespace {

// One save row: section, header (employee, evaluator), then the section's own values
// from its first position (1-based) on.
QList<Value> saveRow(const QString &section, const QString &number, const QString &evaluator, int start = 0,
    const QStringList &own = {}, const QString &from = QStringLiteral("01/01/2025"))
{
    // The 13 header values fill positions 1 to 13: section, employee, period from and to, fixed
    // names and titles, then the evaluator at 12 and the rater at 13.
    QStringList values{section, number, from, QStringLiteral("12/31/2025"), QStringLiteral("Santos, Maria"),
        QStringLiteral("Staff Nurse"), QStringLiteral("Ward 3"), QStringLiteral("Ana Cruz"),
        QStringLiteral("Chief Nurse"), QStringLiteral("Nursing Service"), QStringLiteral("Patient care"), evaluator,
        QStringLiteral("Peer Appraisal")};
    // Padding to 33 leaves positions 14 to 33 blank, so a section fills only its own slice of the
    // row.
    while (values.size() < 33)
        values << QString();
    // `start` is 1-based, hence start - 1. For section 5 at 32 with two values, indices 31 and 32
    // fill the last two positions. With `own` left empty, `start` is never read.
    for (int i = 0; i < own.size(); ++i)
        values[start - 1 + i] = own.at(i);
    // Every value is bound as text, the dates included.
    QList<Value> args;
    for (const QString &v : values)
        args << Value::text(v);
    return args;
}

// The employees appraised: a save holds the employee's master row.
void addEmployees(Db::Connection &c)
{
    // 00019 is used only by valuesAreBound.
    c.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum) VALUES ('00017'), ('00018'), ('00019')"));
}

// The row's values become the procedure's arguments in order. A refusal reaches the caller as
// Db::Error, which refusals expects.
void save(Db::Connection &c, const QList<Value> &row)
{
    Call call(QStringLiteral("sp_SaveStaffAppraisal"));
    for (const Value &v : row)
        call << v;
    c.execute(call);
}

// Returns only the section's own columns, one list per saved row of that section for that employee
// and evaluator.
QList<QStringList> section(Db::Connection &c, const QString &s, const QString &number, const QString &evaluator)
{
    return TestDatabase::rows(
        c.open(Call(QStringLiteral("sp_GetAppraisal"), {Value::text(s), Value::text(number), Value::text(evaluator)})));
}

// Deletes one employee's appraisal by one evaluator. Rows by other evaluators stay, as
// replaceKeepsOtherEvaluators checks.
void remove(Db::Connection &c, const QString &number, const QString &evaluator)
{
    c.execute(Call(QStringLiteral("sp_Mirrane_DeleteStaffAppraisal"), {Value::text(number), Value::text(evaluator)}));
}

// Returns the code, description and definition of the chosen potential. There is no row when
// section 3 was left blank.
QList<QStringList> potential(Db::Connection &c, const QString &number, const QString &evaluator)
{
    return TestDatabase::rows(c.open(
        Call(QStringLiteral("sp_Mirrane_GetPromotionPotential"), {Value::text(number), Value::text(evaluator)})));
}

// The delete comes first, so a second call for the same employee and evaluator replaces the rows
// instead of adding to them, even for another review period. `job` becomes the description of the
// single section 1 row.
void saveAppraisal(Db::Connection &c, const QString &number, const QString &evaluator, const QString &job,
    const QString &from = QStringLiteral("01/01/2025"))
{
    remove(c, number, evaluator);
    save(c, saveRow("1", number, evaluator, 14, {"1", job, "5", "Exceptional", "Fast"}, from));
    save(c, saveRow("3", number, evaluator, 25, {"4", "High Potential", "Demonstrates greater capability"}, from));
}

// The appraisal of 00017 by Cruz as the appraisal window saves it, whole.
WholeSheetClaims::Sheet appraisalSheet()
{
    WholeSheetClaims::Sheet sheet;
    sheet.name = QStringLiteral("StaffAppraisal");
    // The order (employee, evaluator) matches saveAppraisal's arguments and the first arguments of
    // the version procedures that WholeSheetClaims calls.
    sheet.key = {QStringLiteral("00017"), QStringLiteral("Cruz")};
    // Same evaluator, different employee: writes to this sheet must not disturb the claim on
    // `key`.
    sheet.otherKey = {QStringLiteral("00018"), QStringLiteral("Cruz")};
    sheet.what = QStringLiteral("The appraisal");
    sheet.table = QStringLiteral("tbStaffAppraisal");
    // `job` fills this column, and it is the column WholeSheetClaims overwrites for
    // Change::Changed.
    sheet.textColumn = QStringLiteral("JobDescription");
    sheet.write = [](Db::Connection &c, const QStringList &key, const QString &job) {
        saveAppraisal(c, key.at(0), key.at(1), job);
    };
    sheet.add = [](Db::Connection &c, const QStringList &key) {
        // There is no delete here, so this adds a section 5 row beside the rows already saved.
        save(c, saveRow("5", key.at(0), key.at(1), 32, {"1", "Basic Life Support"}));
    };
    return sheet;
}

} // namespace

void tst_AppraisalProcedures::saveAndReadSections()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    addEmployees(c);

    // A section may hold several rows. The row with a blank code still reads back, after the first
    // row, as the expected list shows.
    save(c, saveRow("1", "00017", "Cruz", 14, {"1", "Triage", "5", "Exceptional", "Fast"}));
    save(c, saveRow("1", "00017", "Cruz", 14, {"", "OVERALL PERFORMANCE RATING", "4", "Above Standard", "Good"}));
    // The single blank value reads back as " " and is not trimmed.
    save(c, saveRow("2", "00017", "Cruz", 19, {"1", "Charting", "Keeps records", " ", "Not applicable", ""}));
    save(c, saveRow("3", "00017", "Cruz", 25, {"5", "Very High Potential", "Top management. "}));
    save(c, saveRow("4", "00017", "Cruz", 28, {"1", "Head Nurse", "Promotion", "Betweeen 6-12 months"}));
    // A row with none of its own values reads back as four empty strings.
    save(c, saveRow("4", "00017", "Cruz", 28));
    save(c, saveRow("5", "00017", "Cruz", 32, {"1", "Basic Life Support"}));
    save(c, saveRow("5", "00017", "Cruz", 32));

    QCOMPARE(section(c, "1", "00017", "Cruz"),
        (QList<QStringList>{{"1", "Triage", "5", "Exceptional", "Fast"},
            {"", "OVERALL PERFORMANCE RATING", "4", "Above Standard", "Good"}}));
    QCOMPARE(section(c, "2", "00017", "Cruz"),
        (QList<QStringList>{{"1", "Charting", "Keeps records", " ", "Not applicable", ""}}));
    QCOMPARE(section(c, "4", "00017", "Cruz"),
        (QList<QStringList>{{"1", "Head Nurse", "Promotion", "Betweeen 6-12 months"}, {"", "", "", ""}}));
    QCOMPARE(section(c, "5", "00017", "Cruz"), (QList<QStringList>{{"1", "Basic Life Support"}, {"", ""}}));
    // The definition keeps its closing blank.
    QCOMPARE(potential(c, "00017", "Cruz"), (QList<QStringList>{{"5", "Very High Potential", "Top management. "}}));
    // The header is stored with every row, the review period as dates.
    QCOMPARE(TestDatabase::rows(c.select(QStringLiteral("SELECT DISTINCT mdy(PeriodFrom) AS F, mdy(PeriodTo) AS T,"
                                                        " Rater FROM tbStaffAppraisal"))),
        (QList<QStringList>{{"01/01/2025", "12/31/2025", "Peer Appraisal"}}));
    // Nothing for another evaluator or employee.
    QVERIFY(section(c, "1", "00017", "Reyes").isEmpty());
    QVERIFY(potential(c, "00018", "Cruz").isEmpty());
}

void tst_AppraisalProcedures::replaceKeepsOtherEvaluators()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    addEmployees(c);

    saveAppraisal(c, "00017", "Cruz", "Triage");
    saveAppraisal(c, "00017", "Reyes", "Rounds");
    // Another review period by the same evaluator replaces the first.
    saveAppraisal(c, "00017", "Cruz", "Charting", "01/01/2026");
    // One row only: Cruz's 2025 row is gone, replaced by the 2026 one.
    QCOMPARE(section(c, "1", "00017", "Cruz"), (QList<QStringList>{{"1", "Charting", "5", "Exceptional", "Fast"}}));
    QCOMPARE(section(c, "1", "00017", "Reyes"), (QList<QStringList>{{"1", "Rounds", "5", "Exceptional", "Fast"}}));

    // A potential left unchosen is not found; neither is one of another evaluator.
    remove(c, "00017", "Reyes");
    // A section 3 row whose code, description and definition are all empty.
    save(c, saveRow("3", "00017", "Reyes", 25, {"", "", ""}));
    QVERIFY(potential(c, "00017", "Reyes").isEmpty());
    // Cruz's potential, saved with both of Cruz's appraisals, is untouched by Reyes's delete.
    QCOMPARE(potential(c, "00017", "Cruz").size(), 1);
}

void tst_AppraisalProcedures::valuesAreBound()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    addEmployees(c);

    saveAppraisal(c, "00017", "Cruz", "Triage");
    saveAppraisal(c, "00018", "Reyes", "Rounds");
    // An evaluator typed to widen the delete deletes nothing else.
    const QString trick = QStringLiteral("x' or '1'='1");
    // The trick string as the evaluator here, and as both employee and evaluator below. Afterwards
    // each real appraisal still has its one section 1 row.
    remove(c, "00017", trick);
    remove(c, trick, trick);
    QCOMPARE(section(c, "1", "00017", "Cruz").size(), 1);
    QCOMPARE(section(c, "1", "00018", "Reyes").size(), 1);
    // Quotes are kept as typed.
    saveAppraisal(c, "00019", "O'Brien", "Patient's chart");
    // at(1) is the description column of section 1.
    QCOMPARE(section(c, "1", "00019", "O'Brien").constFirst().at(1), QStringLiteral("Patient's chart"));
}

void tst_AppraisalProcedures::refusals()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    addEmployees(c);

    // In order: a section above 5, a section that is not a number, an empty employee, and a blank
    // evaluator.
    const QList<QList<Value>> bad{
        saveRow("6", "00017", "Cruz"),
        saveRow("x", "00017", "Cruz"),
        saveRow("1", "", "Cruz"),
        saveRow("1", "00017", " "),
    };
    for (const QList<Value> &row : bad)
        QVERIFY_THROWS_EXCEPTION(Db::Error, save(c, row));
    QVERIFY_THROWS_EXCEPTION(Db::Error, section(c, "0", "00017", "Cruz"));
    QVERIFY_THROWS_EXCEPTION(Db::Error, remove(c, "", ""));
    // The table was empty before these calls, so a count of 0 shows that no refused call left a
    // row.
    QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM tbStaffAppraisal")).toInt(), 0);
}

void tst_AppraisalProcedures::techSkills()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();

    // Sets 1 and 2 each hold at least ten rows, numbered 1, 2, … in the order returned, with both
    // text columns filled.
    for (const QString &code : {QStringLiteral("1"), QStringLiteral("2")}) {
        const QList<QStringList> rows
            = TestDatabase::rows(c.open(Call(QStringLiteral("sp_Mirrane_GetTechSkills"), {Value::text(code)})));
        QVERIFY(rows.size() >= 10);
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows.at(i).at(0), QString::number(i + 1));
            QVERIFY(!rows.at(i).at(1).isEmpty());
            QVERIFY(!rows.at(i).at(2).isEmpty());
        }
    }
    const auto first = [&](const QString &code) {
        return TestDatabase::rows(c.open(Call(QStringLiteral("sp_Mirrane_GetTechSkills"), {Value::text(code)})))
            .constFirst()
            .at(1);
    };
    QVERIFY(first("1") != first("2"));
    // Set 3 returns no rows; it is not refused.
    QVERIFY(TestDatabase::rows(c.open(Call(QStringLiteral("sp_Mirrane_GetTechSkills"), {Value::text("3")}))).isEmpty());
}

void tst_AppraisalProcedures::userDepartment()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();

    c.exec(QStringLiteral("INSERT INTO tbcPosition (Code, Description) VALUES ('SN1', 'Staff Nurse')"));
    c.exec(QStringLiteral("INSERT INTO tbcSectionCode (Code, Description) VALUES ('W3', 'Ward 3')"));
    // 00018 has a position code with no tbcPosition row and a NULL section.
    c.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname, PositionCode, SectionCode) VALUES"
                          " ('00017', 'Santos', 'SN1', 'W3'), ('00018', 'Reyes', 'XX', NULL)"));
    // The first argument is always empty here. The kind picks the position (2) or the section (3).
    const auto get = [&](const QString &number, const QString &kind) {
        return TestDatabase::rows(c.open(
            Call(QStringLiteral("sp_getuserdepartment"), {Value::text(""), Value::text(number), Value::text(kind)})));
    };
    QCOMPARE(get("00017", "2"), (QList<QStringList>{{"Staff Nurse"}}));
    QCOMPARE(get("00017", "3"), (QList<QStringList>{{"Ward 3"}}));
    // A code without a description shows as itself; no section, or no employee, no row.
    QCOMPARE(get("00018", "2"), (QList<QStringList>{{"XX"}}));
    QVERIFY(get("00018", "3").isEmpty());
    QVERIFY(get("00099", "2").isEmpty());
    // The single column is named PositionCode even when it holds the description.
    QCOMPARE(
        c.open(Call(QStringLiteral("sp_getuserdepartment"), {Value::text(""), Value::text("00017"), Value::text("2")}))
            .text(QStringLiteral("PositionCode")),
        QStringLiteral("Staff Nurse"));
    // Any kind other than 2 or 3 is refused.
    QVERIFY_THROWS_EXCEPTION(Db::Error, get("00017", "4"));
}

// The appraisal window replaces the appraisal it read only as it read it.
void tst_AppraisalProcedures::anAppraisalSavedSinceItWasReadIsRefused()
{
    QFETCH(QString, engine);
    QFETCH(int, change);
    TestDatabase db(engine);
    // The master rows go in on the owner's connection before the clerks connect.
    addEmployees(db.connection());
    WholeSheetClaims::refusesALaterChange(db, appraisalSheet(), WholeSheetClaims::Change(change));
}

// Two clerks save one appraisal that both read: the second claim waits for the first
// save to end and then finds its rows, so that the appraisal is the first one's whole,
// never both sets of rows side by side. (SQLite has one writer at a time anyway.)
void tst_AppraisalProcedures::twoSavesOfOneAppraisalRunOneAfterTheOther()
{
    if (!TestDatabase::engines().contains(QStringLiteral("postgres")))
        QSKIP("No PostgreSQL server (MIRRANE_PG_TEST)");
    using namespace WholeSheetClaims;
    TestDatabase db(QStringLiteral("postgres"));
    addEmployees(db.connection());
    const Sheet sheet = appraisalSheet();
    auto a = clerk(db);
    auto b = clerk(db);
    // A saves two rows (sections 1 and 3), and both clerks then read that same version.
    sheet.write(*a, sheet.key, QStringLiteral("Triage"));
    const Version readByA = read(*a, sheet);
    const Version readByB = read(*b, sheet);
    // B would wait 10 s; here it gives up sooner.
    b->exec(QStringLiteral("SET lock_timeout = '300ms'"));
    {
        // A's transaction holds the claim on the appraisal until commit.
        Db::Connection::Transaction saveByA(*a);
        a->execute(call(QStringLiteral("sp_Mirrane_ClaimStaffAppraisalVersion"), sheet.key)
            << Value::integer(readByA.rows) << Value::integer(readByA.highest));
        Db::Error::Kind kind = Db::Error::Kind::Other;
        // B's save claims inside its own transaction, waits on A's claim, and after lock_timeout
        // fails as Busy.
        TestDatabase::failure([&] { save(*b, sheet, readByB, QStringLiteral("Rounds")); }, &kind);
        QCOMPARE(kind, Db::Error::Kind::Busy);
        sheet.write(*a, sheet.key, QStringLiteral("Charting"));
        saveByA.commit();
    }
    // After A commits, B claims from the version it read before A's save, which no longer matches,
    // so the save is refused in words.
    QCOMPARE(TestDatabase::failure([&] { save(*b, sheet, readByB, QStringLiteral("Rounds")); }),
        TestDatabase::changedText(sheet.what));
    QCOMPARE(section(*a, "1", "00017", "Cruz"), (QList<QStringList>{{"1", "Charting", "5", "Exceptional", "Fast"}}));
    // Two rows: A's sections 1 and 3, and none of B's.
    QCOMPARE(a->scalar(QStringLiteral("SELECT COUNT(*) FROM tbStaffAppraisal")).toInt(), 2);
}

QTEST_GUILESS_MAIN(tst_AppraisalProcedures)
#include "tst_AppraisalProcedures.moc"
