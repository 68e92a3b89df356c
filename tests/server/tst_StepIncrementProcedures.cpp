/*
 * Tests the step increment notice procedures against a fresh TestDatabase for each engine row:
 * saving a notice, reading it back by effectivity date and employee number, listing a date's
 * notices, deleting one, finding the active holder of item 1, and printing the notice reports.
 * Each test first puts employees into tbcMaster with addEmployee, then sends calls built from the
 * procedure names below, mostly through save. Refused calls are expected to throw Db::Error, and
 * some tests also check its Kind. The printout test works through the global report state of
 * PrepareReport and gReport under scripted dialogs, and it resets gReport before it returns.
 */
#include "PdfText.h"
#include "TestDatabase.h"
#include "platform/core/Currency.h"
#include "platform/db/Error.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/report/modReports.h"
#include "platform/ui/ScriptedDialogs.h"
#include "server/StepIncrementProcedures.h"

#include <QTemporaryDir>
#include <QTest>

// The notices of step increment: save (add and replace), load, list by date, remove,
// and the default signatory, on every engine.
class tst_StepIncrementProcedures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each test has a _data function that adds the engine column, so QtTest runs the test once per
    // engine and the test reads its row with QFETCH.
    void saveLoadAndReplace_data() { TestDatabase::addEngineColumn(); }
    void saveLoadAndReplace();
    void listAndRemove_data() { TestDatabase::addEngineColumn(); }
    void listAndRemove();
    void refusals_data() { TestDatabase::addEngineColumn(); }
    void refusals();
    void executiveDirector_data() { TestDatabase::addEngineColumn(); }
    void executiveDirector();
    void printouts_data() { TestDatabase::addEngineColumn(); }
    void printouts();
};

namespace {

// The expected call texts in saveLoadAndReplace and listAndRemove begin with these exact names, so
// renaming one means changing those strings as well.
const QString kSave = QStringLiteral("MIRRANE_ServiceRecords_StepIncrements_Save");
const QString kGet = QStringLiteral("MIRRANE_ServiceRecords_StepIncrements_Employee_Get");
const QString kList = QStringLiteral("MIRRANE_ServiceRecords_StepIncrements_List");
const QString kDelete = QStringLiteral("MIRRANE_ServiceRecords_StepIncrements_Delete");

Db::Value money(const char *text)
{
    // Text that is not an amount goes as text, as a careless caller would send it.
    const auto amount = Core::Currency::parse(QString::fromLatin1(text));
    // refusals relies on this fallback: it sends "abc" as the new rate and expects the procedure
    // to throw Db::Error.
    return amount ? Db::Value::money(*amount) : Db::Value::text(QString::fromLatin1(text));
}

// A notice of `number` effective `effectivity`, as the notice window sends it.
Db::Call save(const QString &number, const QString &effectivity, const char *newRate = "20250.00",
    const QString &designation = QStringLiteral("Nurse II"))
{
    // The 21 values are positional, so the order matters. The current date is fixed at 12/01/2026,
    // which get reads back as CurrentDate. An empty effectivity is sent as null, which is how
    // refusals checks a missing date.
    return Db::Call(kSave,
        {Db::Value::null(), Db::Value::null(), Db::Value::text(number), Db::Value::date(QStringLiteral("12/01/2026")),
            effectivity.isEmpty() ? Db::Value::null() : Db::Value::date(effectivity),
            Db::Value::text(QStringLiteral("Nursing Service")), Db::Value::text(designation), money("0.00"),
            money("1.00"), money("0.00"), money("1250.00"), Db::Value::text(QStringLiteral("Ana B. Reyes M.D.")),
            Db::Value::text(QStringLiteral("15")), Db::Value::text(QStringLiteral("1")),
            Db::Value::text(QStringLiteral("15")), Db::Value::text(QStringLiteral("2")), money("19000.00"),
            money(newRate), Db::Value::null(), Db::Value::text(QStringLiteral("STEP")),
            Db::Value::text(QStringLiteral("00001"))});
}

Db::Recordset get(Db::Connection &c, const QString &effectivity, const QString &number)
{
    // Callers test eof to tell that no notice exists, or they read named columns from the first
    // row.
    return c.open(Db::Call(kGet, {Db::Value::date(effectivity), Db::Value::text(number)}));
}

QList<QStringList> list(Db::Connection &c, const QString &effectivity)
{
    // Each row comes back as strings in column order, which lets whole lists be compared at once.
    return TestDatabase::rows(c.open(Db::Call(kList, {Db::Value::date(effectivity)})));
}

// MI is the first character of middle, so an empty middle gives an empty MI. status defaults to
// "1", which executiveDirector treats as active, while "2" is not counted.
void addEmployee(Db::Connection &c, const QString &number, const QString &last, const QString &first,
    const QString &middle, const QString &item = QString(), const QString &status = QStringLiteral("1"))
{
    c.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname, Firstname, Middlename, MI, Item,"
                          " EmployeeStatusCode) VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {number, last, first, middle, middle.left(1), item, status});
}

} // namespace

void tst_StepIncrementProcedures::saveLoadAndReplace()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    Db::Connection &c = db.connection();
    addEmployee(
        c, QStringLiteral("00017"), QStringLiteral("Dela Cruz"), QStringLiteral("Juan"), QStringLiteral("Protacio"));

    // Checks the rendered text before executing: strings are quoted, amounts have two decimals and
    // nulls print as NULL.
    QCOMPARE(save(QStringLiteral("00017"), QStringLiteral("01/01/2027")).text(),
        QStringLiteral("MIRRANE_ServiceRecords_StepIncrements_Save NULL,NULL,'00017','12/01/2026','01/01/2027',"
                       "'Nursing Service','Nurse II',0.00,1.00,0.00,1250.00,'Ana B. Reyes M.D.','15','1','15','2',"
                       "19000.00,20250.00,NULL,'STEP','00001'"));
    c.execute(save(QStringLiteral("00017"), QStringLiteral("01/01/2027")));

    Db::Recordset rs = get(c, QStringLiteral("01/01/2027"), QStringLiteral("00017"));
    QVERIFY(!rs.eof());
    const QString name = rs.text(QStringLiteral("Employee Name"));
    // The last 10 characters of the name hold the number, blank-padded on the left. For example,
    // "00017" has five blanks ahead of it, so right(10) then trimmed recovers it.
    QCOMPARE(name.right(10).trimmed(), QStringLiteral("00017"));
    // The middle name "Protacio" is cut to the initial "P." between the first and last names.
    QCOMPARE(name.chopped(10).trimmed(), QStringLiteral("Juan P. Dela Cruz"));
    QCOMPARE(rs.text(QStringLiteral("CurrentDate")), QStringLiteral("12/01/2026"));
    QCOMPARE(rs.text(QStringLiteral("Effectivity")), QStringLiteral("01/01/2027"));
    QCOMPARE(rs.text(QStringLiteral("Department")), QStringLiteral("Nursing Service"));
    QCOMPARE(rs.text(QStringLiteral("Designation")), QStringLiteral("Nurse II"));
    QCOMPARE(rs.number(QStringLiteral("MeritSteps")), 0.0);
    QCOMPARE(rs.number(QStringLiteral("ServiceSteps")), 1.0);
    QCOMPARE(rs.money(QStringLiteral("ServiceAmount")).toFixed(2), QStringLiteral("1250.00"));
    QCOMPARE(rs.money(QStringLiteral("CurrentRate")).toFixed(2), QStringLiteral("19000.00"));
    QCOMPARE(rs.money(QStringLiteral("NewRate")).toFixed(2), QStringLiteral("20250.00"));
    QCOMPARE(rs.text(QStringLiteral("Director")), QStringLiteral("Ana B. Reyes M.D."));
    QCOMPARE((QStringList{rs.text(QStringLiteral("SalaryGrade")), rs.text(QStringLiteral("SalaryStep")),
                 rs.text(QStringLiteral("SalaryGrade_New")), rs.text(QStringLiteral("SalaryStep_New"))}),
        (QStringList{"15", "1", "15", "2"}));
    QCOMPARE(rs.text(QStringLiteral("Employment")), QString());
    QCOMPARE(rs.text(QStringLiteral("NatureCode")), QStringLiteral("STEP"));

    // The same employee and date again replaces the notice; another date is another notice.
    c.execute(save(QStringLiteral("00017"), QStringLiteral("01/01/2027"), "20500.00"));
    c.execute(save(QStringLiteral("00017"), QStringLiteral("07/01/2027")));
    // Two rows means the second 01/01/2027 save replaced the first, while 07/01/2027 added a row
    // of its own.
    QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM tbhStepIncrement")).toInt(), 2);
    QCOMPARE(get(c, QStringLiteral("01/01/2027"), QStringLiteral("00017")).money(QStringLiteral("NewRate")).toFixed(2),
        QStringLiteral("20500.00"));
    // A date one day off finds nothing, so lookups need the exact effectivity.
    QVERIFY(get(c, QStringLiteral("01/02/2027"), QStringLiteral("00017")).eof());

    // A notice goes with its employee.
    c.exec(QStringLiteral("DELETE FROM tbcMaster WHERE EmpNum = ?"), {QStringLiteral("00017")});
    // Deleting the tbcMaster row also removed the employee's notices.
    QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM tbhStepIncrement")).toInt(), 0);
}

void tst_StepIncrementProcedures::listAndRemove()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    Db::Connection &c = db.connection();
    // Juan has no middle name, so his listed name has no initial, as the rows below show.
    addEmployee(c, QStringLiteral("00017"), QStringLiteral("Dela Cruz"), QStringLiteral("Juan"), QString());
    addEmployee(
        c, QStringLiteral("C000123456"), QStringLiteral("Abad"), QStringLiteral("Maria"), QStringLiteral("Santos"));
    addEmployee(c, QStringLiteral("00020"), QStringLiteral("Zamora"), QStringLiteral("Pedro"), QString());
    c.execute(save(QStringLiteral("00017"), QStringLiteral("01/01/2027")));
    // The empty designation is listed as an empty string.
    c.execute(save(QStringLiteral("C000123456"), QStringLiteral("01/01/2027"), "20250.00", QString()));
    c.execute(save(QStringLiteral("00020"), QStringLiteral("02/01/2027")));

    // The date's notices by name; the number fills the last 10 characters of the name.
    const QList<QStringList> rows = list(c, QStringLiteral("01/01/2027"));
    // Abad is listed before Dela Cruz even though her notice was saved second. 00020 is left out
    // because its notice has another date.
    QCOMPARE(rows,
        (QList<QStringList>{
            {"01/01/2027", "Maria S. Abad C000123456", "Nursing Service", ""},
            {"01/01/2027", "Juan Dela Cruz      00017", "Nursing Service", "Nurse II"},
        }));
    QCOMPARE(c.open(Db::Call(kList, {Db::Value::date(QStringLiteral("01/01/2027"))})).columns(),
        (QStringList{"Effectivity Date", "Employee Name", "Department", "Designation"}));
    // A date with no notices, and an empty date, both give no rows rather than an error.
    QCOMPARE(list(c, QStringLiteral("03/01/2027")), QList<QStringList>());
    QCOMPARE(list(c, QString()), QList<QStringList>());

    // Remove takes exactly that notice; a second remove of it is refused.
    const Db::Call remove(kDelete, {Db::Value::date(QStringLiteral("01/01/2027")), Db::Value::text("00017")});
    QCOMPARE(remove.text(), QStringLiteral("MIRRANE_ServiceRecords_StepIncrements_Delete '01/01/2027','00017'"));
    c.execute(remove);
    QCOMPARE(list(c, QStringLiteral("01/01/2027")).size(), 1);
    QCOMPARE(list(c, QStringLiteral("02/01/2027")).size(), 1);
    try {
        // Executing the same call again finds no notice and reports RowGone instead of succeeding
        // silently.
        c.execute(remove);
        QFAIL("a notice that is not there was removed");
    } catch (const Db::Error &e) {
        QCOMPARE(e.kind(), Db::Error::Kind::RowGone);
    }
    // A delete with a null date is refused too. The count of 2 confirms that none of the refused
    // deletes removed anything.
    QVERIFY_THROWS_EXCEPTION(Db::Error, c.execute(Db::Call(kDelete, {Db::Value::null(), Db::Value::text("00020")})));
    QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM tbhStepIncrement")).toInt(), 2);
}

void tst_StepIncrementProcedures::refusals()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    Db::Connection &c = db.connection();
    addEmployee(c, QStringLiteral("00017"), QStringLiteral("Dela Cruz"), QStringLiteral("Juan"), QString());

    // No effectivity date, no number, an unknown employee, a text too long for its column.
    QVERIFY_THROWS_EXCEPTION(Db::Error, c.execute(save(QStringLiteral("00017"), QString())));
    // 02/30/2027 is not a calendar date and is refused just like a missing one.
    QVERIFY_THROWS_EXCEPTION(Db::Error, c.execute(save(QStringLiteral("00017"), QStringLiteral("02/30/2027"))));
    // A number made of one blank counts as no number.
    QVERIFY_THROWS_EXCEPTION(Db::Error, c.execute(save(QStringLiteral(" "), QStringLiteral("01/01/2027"))));
    QVERIFY_THROWS_EXCEPTION(Db::Error, c.execute(save(QStringLiteral("99999"), QStringLiteral("01/01/2027"))));
    // A designation of 101 characters is too long for its column.
    QVERIFY_THROWS_EXCEPTION(Db::Error,
        c.execute(save(QStringLiteral("00017"), QStringLiteral("01/01/2027"), "1.00", QString(101, QLatin1Char('x')))));
    // The rate goes as the text "abc" through money's fallback and is refused.
    QVERIFY_THROWS_EXCEPTION(Db::Error, c.execute(save(QStringLiteral("00017"), QStringLiteral("01/01/2027"), "abc")));
    // A quote is a value like any other.
    c.execute(save(QStringLiteral("00017"), QStringLiteral("01/01/2027"), "1.00", QStringLiteral("Nurse's aide")));
    QCOMPARE(get(c, QStringLiteral("01/01/2027"), QStringLiteral("00017")).text(QStringLiteral("Designation")),
        QStringLiteral("Nurse's aide"));
    // Only the save with the quoted designation stored a row, so each refused save left nothing
    // behind.
    QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM tbhStepIncrement")).toInt(), 1);
}

void tst_StepIncrementProcedures::executiveDirector()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    Db::Connection &c = db.connection();
    // With no employees there is no director row.
    QVERIFY(Server::selectExecutiveDirector(c).eof());
    // The holder of item 1 counts only while active.
    addEmployee(c, QStringLiteral("00002"), QStringLiteral("Lim"), QStringLiteral("Rosa"), QStringLiteral("Tan"),
        QStringLiteral("1"), QStringLiteral("2"));
    // Holding item "2" does not count, even though the status is active.
    addEmployee(c, QStringLiteral("00003"), QStringLiteral("Go"), QStringLiteral("Ramon"), QStringLiteral("Uy"),
        QStringLiteral("2"));
    QVERIFY(Server::selectExecutiveDirector(c).eof());
    addEmployee(c, QStringLiteral("00001"), QStringLiteral("Reyes"), QStringLiteral("Ana"), QStringLiteral("Bautista"),
        QStringLiteral("1"));
    const Db::Recordset rs = Server::selectExecutiveDirector(c);
    // The result is the last name, first name and middle initial of the active item 1 holder.
    QCOMPARE(TestDatabase::rows(rs), (QList<QStringList>{{"Reyes", "Ana", "B"}}));
}

void tst_StepIncrementProcedures::printouts()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    Db::Connection &c = db.connection();
    addEmployee(
        c, QStringLiteral("00017"), QStringLiteral("Dela Cruz"), QStringLiteral("Juan"), QStringLiteral("Protacio"));
    addEmployee(c, QStringLiteral("00018"), QStringLiteral("Abad"), QStringLiteral("Maria"), QString());
    c.execute(save(QStringLiteral("00017"), QStringLiteral("01/01/2027")));
    c.execute(save(QStringLiteral("00018"), QStringLiteral("01/01/2027"), "15000.00"));
    // This notice has another date, and its rate must not show in the multiple printout for
    // 01/01/2027.
    c.execute(save(QStringLiteral("00018"), QStringLiteral("02/01/2027"), "99999.00"));

    QTemporaryDir dir;
    Ui::ScriptedDialogs dialogs;
    // Installing the scripted dialogs for this scope records the prompts. print uses the first
    // recorded prompt as its failure message.
    Ui::ScriptedDialogs::Install installed(dialogs);
    const auto print = [&](const QString &file, const QStringList &values, int *pages) {
        if (!PrepareReport(QStringLiteral("REPORTS\\") + file, values)) {
            QTest::qFail(qPrintable(dialogs.records().value(0).prompt), __FILE__, __LINE__);
            return QString();
        }
        try {
            const Report::Document document = gReport->render(c);
            *pages = document.pageCount();
            const QString pdf = dir.filePath(QStringLiteral("notice.pdf"));
            document.writePdf(pdf, file);
            return pdfText(pdf);
        } catch (const Report::ReportError &e) {
            QTest::qFail(qPrintable(e.message()), __FILE__, __LINE__);
            return QString();
        }
    };

    // One notice: the window's values, and the saved new rate.
    QStringList values(50);
    values[0] = QStringLiteral("ST. CALVOR GENERAL HOSPITAL");
    values[2] = QStringLiteral("NOTICE FOR CHANGE OF SALARY");
    values[4] = values[39] = QStringLiteral("January 01, 2027");
    values[10] = values[48] = QStringLiteral("00017");
    values[36] = QStringLiteral("Juan P. Dela Cruz");
    values[41] = QStringLiteral("19,000.00");
    values[46] = QStringLiteral("Ana B. Reyes, M.D.");
    int pages = 0;
    QString text = print(QStringLiteral("NOSI.RPT"), values, &pages);
    QCOMPARE(pages, 1);
    // 20,250.00 is not among the window's values, so it can only come from the saved notice.
    // Amounts print with the peso sign in front.
    for (const char *expected : {"ST. CALVOR GENERAL HOSPITAL", "NOTICE FOR CHANGE OF SALARY", "Juan P. Dela Cruz",
             "\u20b119,000.00", "\u20b120,250.00", "Ana B. Reyes, M.D."})
        QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    // Maria's notice on the same date must not show in a single-notice printout.
    QVERIFY(!text.contains(QLatin1String("15,000.00")));

    // Every notice of the date, one to a page.
    QStringList multiple(50);
    multiple[2] = QStringLiteral("NOTICE FOR CHANGE OF SALARY");
    multiple[4] = QStringLiteral("01/01/2027");
    // Only the title and the date are given. The two notices of that date give two pages.
    text = print(QStringLiteral("NOSI_Multiple.RPT"), multiple, &pages);
    QCOMPARE(pages, 2);
    for (const char *expected : {"Juan P. Dela Cruz", "Maria Abad", "\u20b120,250.00", "\u20b115,000.00", "Nurse II",
             "Ana B. Reyes, M.D.", "January 1, 2027"})
        QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    // Maria's 02/01/2027 notice stays out of the 01/01/2027 printout.
    QVERIFY(!text.contains(QLatin1String("99,999.00")));
    // Resetting gReport keeps the prepared report from outliving this test.
    gReport.reset();
}

// QTEST_MAIN rather than the GUI-less main, so a GUI application object exists while reports
// render and PDFs are written.
QTEST_MAIN(tst_StepIncrementProcedures)
#include "tst_StepIncrementProcedures.moc"
