/*
 * Exercises the notice-of-step-increment window and its list window through clicks, typing and
 * scripted dialogs, checking boxes, the exact save call, tbhStepIncrement and the PDF text of
 * printouts. initTestCase fixes the clock at 12/01/2026, makes a temporary folder the working
 * folder, and seeds a department, a position, employees 00017 to 00019 and the company profile.
 * init empties the notices and re-creates employee 00001, whose name signs new notices. Picks, the
 * salary table and the report viewer are answered before the click that opens them, and cleanup
 * drops gReport so each test sees only its own printouts.
 */
#include "PdfText.h"
#include "WindowTest.h"

#include "bindora/clsBindora.h"
#include "platform/core/Clock.h"
#include "platform/report/Report.h"
#include "platform/report/frmReportViewer.h"
#include "platform/report/modReports.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FlexGrid.h"
#include "positions/frmNOSI.h"
#include "positions/frmNOSI_Selection.h"
#include "setup/clsCompanySetup.h"

#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTemporaryDir>

using Ui::ScriptedDialogs;

// The notice of step increment and the list of notices in a session: the employee and
// grade picks, the length-of-service default, the checks before a save, save, reload and
// printout, and the list's search, edit, removal and multiple printout.
class tst_frmNOSI : public QObject {
    Q_OBJECT
    WindowTest t;

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { t.stop(); }
    void init();
    void cleanup();

    void newNoticeWaitsForTheEmployee_data();
    void newNoticeWaitsForTheEmployee();
    void pickSaveReloadAndPrint();
    void gradePicks_data();
    void gradePicks();
    void checksBeforeSaving_data();
    void checksBeforeSaving();
    void failedSaveDoesNotPrint();
    void aNoticeIsNotSavedForWhoeverTookTheNumber();
    void editOfAMissingNotice();
    void listEditAndRemove();
    void listShowsWholeNames();
    void listSearchByTyping_data();
    void listSearchByTyping();
    void multiplePrint();

private:
    // Tests Unload and Load this same form again between modes rather than making a new one.
    frmNOSI &notice() { return Shell::Form<frmNOSI>(); }
    frmNOSI_Selection &list() { return Shell::Form<frmNOSI_Selection>(); }
    // A new notice, loaded as its opener's modal show would load it, and shown (not
    // modal here) for the mouse to reach its buttons.
    frmNOSI &newNotice();
    // Answers the salary-grade picker with a pick (or none, for an empty grade).
    void answerGrade(const QString &grade, const QString &step, const QString &value);
    // Answers the next report viewer: its PDF's text goes to `text`, its pages to `pages`.
    void answerViewer(QString *text, int *pages = nullptr);
    // A saved notice of 00017 effective 01/01/2027, through the window.
    void saveNotice(const QString &number, const QString &newRate);
    // Lists the notices of a date by typing it into the list's date box and clicking its first
    // search button.
    void listFor(const QString &date);

    // Working folder for the whole run and home of notice.pdf, which answerViewer rewrites for
    // each printout.
    QTemporaryDir m_dir;
};

namespace {

// Employee 00017 as seeded: grade 15 step 1 at 19,000.00, employed 06/15/2015; most tests pick
// this one.
const QString kNumber = QStringLiteral("00017");
// The title the notice window's messages carry.
const QString kNoticeTitle = QStringLiteral("Calvor Program");

void exec(const QString &sql, const QVariantList &binds = {})
{
    TestSession::db().exec(sql, binds);
}

// Counts saved notices directly in the table; init empties it, so the count covers this test
// alone.
int notices()
{
    return TestSession::db().scalar(QStringLiteral("SELECT COUNT(*) FROM tbhStepIncrement")).toInt();
}

} // namespace

// Seeds everything the tests share once; employees changed or removed by a test are put back by
// that test.
void tst_frmNOSI::initTestCase()
{
    QVERIFY(t.start("MirraneNoticeTest"));
    // The report files are the program's, whatever the working folder.
    QVERIFY(QDir::setCurrent(m_dir.path()));
    // Fixed now: a new notice dates itself 12/01/2026 and defaults its effectivity to that day.
    Core::Clock::setFixed(QDateTime(QDate(2026, 12, 1), QTime(9, 0)));
    TestSession::addDepartment(QStringLiteral("NUR"), QStringLiteral("Nursing Service"));
    exec(QStringLiteral("INSERT INTO tbcPosition (Code, Description) VALUES ('N2', 'Nurse II')"));
    // Juan P. Dela Cruz, grade 15 step 1 at 19,000.00, employed 06/15/2015.
    exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname, Firstname, Middlename, MI, DepartmentCode,"
                        " PositionCode, EmployeeStatusCode, MonthRate, SalaryGrade, SalGradeStep, DateEmployed)"
                        " VALUES (?, 'Dela Cruz', 'Juan', 'Protacio', 'P', 'NUR', 'N2', '1', 19000, '15', '1', ?)"),
        {kNumber, QDate(2015, 6, 15)});
    TestSession::addEmployee(
        QStringLiteral("00018"), QStringLiteral("Abad"), QStringLiteral("Maria"), QStringLiteral("NUR"));
    TestSession::addEmployee(
        QStringLiteral("00019"), QStringLiteral("Zamora"), QStringLiteral("Pedro"), QStringLiteral("NUR"));
    // The administrator is stored with a comma; a new notice falls back to this name, commas
    // dropped, when item 1 has no holder of status '1'.
    exec(QStringLiteral("UPDATE tbcCompanyProfile SET CompanyName = ?, Administrator = ?, PayrollMaster = ?,"
                        " OICPersonnel = ?"),
        {QStringLiteral("ST. CALVOR GENERAL HOSPITAL"), QStringLiteral("Jose, Rizal"), QStringLiteral("Lina Cruz"),
            QStringLiteral("Rod Santos")});
    // The direct SQL above bypasses the program's caches, so company setup and the lookup lists
    // reload before any window reads them.
    gCompanySetup().RefreshCompany();
    gBuild->objDepartment.Refresh();
    gBuild->objPosition.Refresh();
    gBuild->objEmployee.Refresh();
}

// Re-creates 00001 for each test because one data row changes its status code, and removes every
// notice so counts and lists start empty.
void tst_frmNOSI::init()
{
    t.begin();
    // The hospital administrator: the active holder of item 1.
    exec(QStringLiteral("DELETE FROM tbhStepIncrement"));
    exec(QStringLiteral("DELETE FROM tbcMaster WHERE EmpNum = '00001'"));
    exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname, Firstname, MI, Item, EmployeeStatusCode)"
                        " VALUES ('00001', 'Reyes', 'Ana', 'B', '1', '1')"));
}

void tst_frmNOSI::cleanup()
{
    // Drops the last report so a later !gReport check is not fooled by an earlier printout.
    gReport.reset();
    t.end();
}

// Mode is set before Load, since the tests show Load behaving differently by mode.
frmNOSI &tst_frmNOSI::newNotice()
{
    frmNOSI &w = notice();
    w.setMode(QStringLiteral("ADD"));
    w.Load();
    w.Show();
    return w;
}

// Scripts the next modal dialog as the salary table. The notice reads the pick from the Grade,
// Step and Value properties, so the table is unloaded and answered Rejected and the pick still
// counts. An empty grade plays a picker closed without a pick.
void tst_frmNOSI::answerGrade(const QString &grade, const QString &step, const QString &value)
{
    t.dialogs().answerModal([=](QDialog &shown) {
        auto &table = dynamic_cast<Shell::MirraneWindow &>(shown);
        // QCOMPARE returns from its function on failure and needs a void one, while this answer
        // returns int.
        [&] { QCOMPARE(table.formName(), QStringLiteral("frmSalaryTable")); }();
        table.setProtocolProperty("Grade", grade);
        table.setProtocolProperty("Step", step);
        table.setProtocolProperty("Value", value);
        table.Unload();
        return int(QDialog::Rejected);
    });
}

// Writes the viewer's own document to the temporary folder and reads its text back, so checks see
// what the printout holds. text and pages are captured as pointers, so what they point at must
// outlive the click that shows the viewer.
void tst_frmNOSI::answerViewer(QString *text, int *pages)
{
    const QString pdf = m_dir.filePath(QStringLiteral("notice.pdf"));
    t.dialogs().answerModal([=](QDialog &shown) {
        auto &viewer = dynamic_cast<frmReportViewer &>(shown);
        viewer.document().writePdf(pdf, viewer.windowTitle());
        *text = pdfText(pdf);
        if (pages)
            *pages = viewer.document().pageCount();
        return int(QDialog::Rejected);
    });
}

// Walks the window through a full save: pick the employee, new grade 15 step 2 at newRate,
// effectivity 01/01/2027, then OK, which also prints (hence the viewer answer). Ends with Unload
// so the form can be loaded again.
void tst_frmNOSI::saveNotice(const QString &number, const QString &newRate)
{
    frmNOSI &w = newNotice();
    t.pick(number);
    WindowTest::clickButton(w.listButton(0));
    answerGrade(QStringLiteral("15"), QStringLiteral("2"), newRate);
    WindowTest::clickButton(w.listButton(3));
    WindowTest::typeInto(w.form().dtpFileValue[frmNOSI::EffectivityDateBox], QStringLiteral("01/01/2027"));
    QString printed;
    answerViewer(&printed);
    WindowTest::clickButton(w.button(frmNOSI::Button::OK));
    w.Unload();
}

// Who signs a new notice: 00001, the holder of item 1, as a full name with title; or, once 00001's
// status code is changed, the company administrator with its comma removed.
void tst_frmNOSI::newNoticeWaitsForTheEmployee_data()
{
    QTest::addColumn<bool>("holder");
    QTest::addColumn<QString>("signatory");
    QTest::newRow("holder of item 1") << true << "Ana B. Reyes, M.D.";
    QTest::newRow("the administrator, without commas") << false << "Jose Rizal";
}

// Everything but the employee pick stays off until a pick is made; a closed pick list changes
// nothing; a real pick fills the employee's boxes and dates.
void tst_frmNOSI::newNoticeWaitsForTheEmployee()
{
    QFETCH(bool, holder);
    QFETCH(QString, signatory);
    if (!holder)
        exec(QStringLiteral("UPDATE tbcMaster SET EmployeeStatusCode = '2' WHERE EmpNum = '00001'"));

    // "edit" is not "EDIT": a new notice.
    frmNOSI &w = notice();
    w.setMode(QStringLiteral("edit"));
    w.setEmpnum(kNumber);
    w.Load();
    w.Show();
    QCOMPARE(w.windowTitle(), QStringLiteral("Mirrane Reports"));
    QCOMPARE(w.form().dtpFileValue[frmNOSI::NoticeDateBox]->value(), QStringLiteral("12/01/2026"));
    QCOMPARE(w.form().txtFileValue[frmNOSI::SignatoryBox]->text(), signatory);
    QCOMPARE(w.form().txtFileValue[frmNOSI::EmpnumBox]->text(), QString());
    QVERIFY(w.form().txtFileValue[frmNOSI::EmployeeNameBox]->isEnabled());
    QVERIFY(w.listButton(0)->isEnabled());
    QVERIFY(w.button(frmNOSI::Button::Exit)->isEnabled());
    // Each box and button that must wait for the employee; a failure names the widget by its
    // objectName.
    for (QWidget *off : std::initializer_list<QWidget *>{w.button(frmNOSI::Button::OK),
             w.form().txtFileValue[frmNOSI::DepartmentBox], w.form().dtpFileValue[frmNOSI::EffectivityDateBox],
             w.form().txtFileValue[frmNOSI::GradeNewBox], w.listButton(3), w.form().txtFileValue[frmNOSI::ReasonBox],
             w.form().txtFileValue[frmNOSI::ServiceAmountBox]})
        QVERIFY2(!off->isEnabled(), qPrintable(off->objectName()));

    // A pick list closed without a pick changes nothing.
    t.closePick();
    WindowTest::clickButton(w.listButton(0));
    QVERIFY(!w.button(frmNOSI::Button::OK)->isEnabled());
    QCOMPARE(w.form().txtFileValue[frmNOSI::EmpnumBox]->text(), QString());

    // Picking 00017 turns the rest on and copies its record. Effectivity defaults to the fixed
    // today, and both the as-of and promotion dates to the date employed, which the window also
    // keeps for the printout.
    t.pick(kNumber);
    WindowTest::clickButton(w.listButton(0));
    QVERIFY(w.button(frmNOSI::Button::OK)->isEnabled());
    QVERIFY(w.form().txtFileValue[frmNOSI::ServiceAmountBox]->isEnabled());
    QCOMPARE(w.form().txtFileValue[frmNOSI::EmployeeNameBox]->text(), QStringLiteral("Juan P. Dela Cruz"));
    QCOMPARE(w.form().txtFileValue[frmNOSI::EmpnumBox]->text(), kNumber);
    QCOMPARE(w.form().txtFileValue[frmNOSI::DepartmentBox]->text(), QStringLiteral("Nursing Service"));
    QCOMPARE(w.form().txtFileValue[frmNOSI::DesignationBox]->text(), QStringLiteral("Nurse II"));
    QCOMPARE(w.form().txtFileValue[frmNOSI::CurrentRateBox]->text(), QStringLiteral("19,000.00"));
    QCOMPARE(w.form().txtFileValue[frmNOSI::GradeCurrentBox]->text(), QStringLiteral("15"));
    QCOMPARE(w.form().txtFileValue[frmNOSI::StepCurrentBox]->text(), QStringLiteral("1"));
    QCOMPARE(w.form().dtpFileValue[frmNOSI::EffectivityDateBox]->value(), QStringLiteral("12/01/2026"));
    QCOMPARE(w.form().dtpFileValue[frmNOSI::AsOfDateBox]->value(), QStringLiteral("06/15/2015"));
    QCOMPARE(w.form().dtpFileValue[frmNOSI::PromotionDateBox]->value(), QStringLiteral("06/15/2015"));
    QCOMPARE(w.keptDateEmployed(), QStringLiteral("06/15/2015"));
    // Two dialogs recorded: the pick list closed empty and the one answered with 00017.
    QCOMPARE(t.dialogs().records().size(), 2);
}

// Grade 15 step 2 at 20,250.00 against 19,000.00 gives 20,250 − 19,000 = 1,250.00 and 2 − 1 = 1
// step. After reason SI is picked, the exact save call is checked before OK; OK saves and prints,
// and the window stays loaded. Reopened through EDIT for 00017 on 01/01/2027, the same boxes and
// the same save call come back.
void tst_frmNOSI::pickSaveReloadAndPrint()
{
    frmNOSI &w = newNotice();
    t.pick(kNumber);
    WindowTest::clickButton(w.listButton(0));
    answerGrade(QStringLiteral("15"), QStringLiteral("2"), QStringLiteral("20250.00"));
    WindowTest::clickButton(w.listButton(3));
    QCOMPARE(w.form().txtFileValue[frmNOSI::GradeNewBox]->text(), QStringLiteral("15"));
    QCOMPARE(w.form().txtFileValue[frmNOSI::StepNewBox]->text(), QStringLiteral("2"));
    QCOMPARE(w.form().txtFileValue[frmNOSI::NewRateBox]->text(), QStringLiteral("20,250.00"));
    QCOMPARE(w.form().txtFileValue[frmNOSI::ServiceAmountBox]->text(), QStringLiteral("1,250.00"));
    QCOMPARE(w.form().txtFileValue[frmNOSI::ServiceStepsBox]->text(), QStringLiteral("1"));

    // The reason list button is answered with SI; its description shows beside the box.
    t.dialogs().answerPick(QStringLiteral("SI"));
    WindowTest::clickButton(w.listButton(50));
    QCOMPARE(w.form().txtFileValue[frmNOSI::ReasonBox]->text(), QStringLiteral("SI"));
    QCOMPARE(w.description(50)->text(), QStringLiteral("STEP INCREMENT"));
    WindowTest::typeInto(w.form().dtpFileValue[frmNOSI::EffectivityDateBox], QStringLiteral("01/01/2027"));
    WindowTest::typeInto(w.form().dtpFileValue[frmNOSI::PromotionDateBox],
        QStringLiteral("03/01/2020")); // printed; value 49 keeps the date of employment

    // The signatory is saved without its comma, while the printout keeps it (value 46).
    QCOMPARE(w.saveCall().text(),
        QStringLiteral("MIRRANE_ServiceRecords_StepIncrements_Save NULL,NULL,'00017','12/01/2026','01/01/2027',"
                       "'Nursing Service','Nurse II',0.00,1.00,0.00,1250.00,'Ana B. Reyes M.D.','15','1','15','2',"
                       "19000.00,20250.00,'03/01/2020','SI','00001'"));
    QString printed;
    answerViewer(&printed);
    WindowTest::clickButton(w.button(frmNOSI::Button::OK));
    // Four recorded dialogs: the employee pick, the salary table, the reason pick and, last, the
    // report viewer.
    QCOMPARE(t.dialogs().records().size(), 4);
    QCOMPARE(t.dialogs().records().last().title, QStringLiteral("Notice of Step Increment"));
    QVERIFY(w.isLoaded()); // the window stays open with its contents

    // The printout's values, and what it printed.
    const QStringList values = w.printValues();
    QCOMPARE(values.size(), 50);
    QCOMPARE(values[2], QStringLiteral("NOTICE FOR CHANGE OF SALARY"));
    QCOMPARE(values[4], QStringLiteral("January 01, 2027"));
    QCOMPARE(values[10], kNumber);
    QCOMPARE(values[35], QStringLiteral("December 01, 2026"));
    QCOMPARE(values[40], QStringLiteral("June 15, 2015"));
    QCOMPARE(values[41], QStringLiteral("19,000.00"));
    QCOMPARE(values[42], QString());
    QCOMPARE(values[45], QStringLiteral("1,250.00"));
    QCOMPARE(values[46], QStringLiteral("Ana B. Reyes, M.D."));
    QCOMPARE(values[47], QStringLiteral("March 01, 2020"));
    QCOMPARE(values[49], QStringLiteral("June 15, 2015"));
    // The PDF text is searched for the effectivity date with no leading zero on the day, unlike
    // value 4.
    for (const QString &expected :
        {QStringLiteral("ST. CALVOR GENERAL HOSPITAL"), QStringLiteral("NOTICE FOR CHANGE OF SALARY"),
            QStringLiteral("Juan P. Dela Cruz"), QStringLiteral("19,000.00"), QStringLiteral("20,250.00"),
            QStringLiteral("1,250.00"), QStringLiteral("Ana B. Reyes, M.D."), QStringLiteral("January 1, 2027")})
        QVERIFY2(printed.contains(expected), qPrintable(expected + QStringLiteral(" in\n") + printed));

    // The saved signatory has no comma; the notice reloads through EDIT as it was saved.
    QCOMPARE(TestSession::db().scalar(QStringLiteral("SELECT Director FROM tbhStepIncrement")).toString(),
        QStringLiteral("Ana B. Reyes M.D."));
    w.Unload();
    // Mode, date and employee are set before Load, which fetches the saved notice for that
    // employee and effectivity date.
    w.setMode(QStringLiteral("EDIT"));
    w.setEffectivityDate(QStringLiteral("01/01/2027"));
    w.setEmpnum(kNumber);
    w.Load();
    w.Show();
    QVERIFY(w.button(frmNOSI::Button::OK)->isEnabled());
    QCOMPARE(w.form().txtFileValue[frmNOSI::EmpnumBox]->text(), kNumber);
    QCOMPARE(w.form().txtFileValue[frmNOSI::EmployeeNameBox]->text(), QStringLiteral("Juan P. Dela Cruz"));
    QCOMPARE(w.form().dtpFileValue[frmNOSI::NoticeDateBox]->value(), QStringLiteral("12/01/2026"));
    QCOMPARE(w.form().dtpFileValue[frmNOSI::EffectivityDateBox]->value(), QStringLiteral("01/01/2027"));
    QCOMPARE(w.form().dtpFileValue[frmNOSI::AsOfDateBox]->value(), QStringLiteral("12/31/2026"));
    QCOMPARE(w.form().txtFileValue[frmNOSI::CurrentRateBox]->text(), QStringLiteral("19,000.00"));
    QCOMPARE(w.form().txtFileValue[frmNOSI::NewRateBox]->text(), QStringLiteral("20,250.00"));
    QCOMPARE(w.form().txtFileValue[frmNOSI::ServiceAmountBox]->text(), QStringLiteral("1,250.00"));
    QCOMPARE(w.form().txtFileValue[frmNOSI::MeritAmountBox]->text(), QStringLiteral("0.00"));
    QCOMPARE(w.form().txtFileValue[frmNOSI::ServiceStepsBox]->text(), QStringLiteral("1"));
    QCOMPARE(w.form().txtFileValue[frmNOSI::SignatoryBox]->text(), QStringLiteral("Ana B. Reyes M.D."));
    QCOMPARE(w.form().dtpFileValue[frmNOSI::PromotionDateBox]->value(), QStringLiteral("03/01/2020"));
    QCOMPARE(
        (QStringList{w.form().txtFileValue[frmNOSI::GradeCurrentBox]->text(),
            w.form().txtFileValue[frmNOSI::StepCurrentBox]->text(), w.form().txtFileValue[frmNOSI::GradeNewBox]->text(),
            w.form().txtFileValue[frmNOSI::StepNewBox]->text()}),
        (QStringList{"15", "1", "15", "2"}));
    QCOMPARE(w.description(50)->text(), QStringLiteral("STEP INCREMENT"));
    // Printed again without a new pick: no date of employment.
    QCOMPARE(w.printValues()[49], QString());
    // The reloaded notice produces the same call as the first save, so saving again writes the
    // same values.
    QCOMPARE(w.saveCall().text(),
        QStringLiteral("MIRRANE_ServiceRecords_StepIncrements_Save NULL,NULL,'00017','12/01/2026','01/01/2027',"
                       "'Nursing Service','Nurse II',0.00,1.00,0.00,1250.00,'Ana B. Reyes M.D.','15','1','15','2',"
                       "19000.00,20250.00,'03/01/2020','SI','00001'"));
}

// Each row gives the current rate and step, the rate picked for grade 15 step 2, and the expected
// new rate, amount and steps. Amount is new minus current rate and steps is 2 minus current step:
// 20,250 − 19,000 = 1,250 with 2 − 1 = 1; no current rate or step gives 20,250 − 0 with 2 − 0 = 2;
// 18,500 − 19,000 = −500 with 2 − 3 = −1; 5 shows as 05.00 with 2 − 2 = 0.
void tst_frmNOSI::gradePicks_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("currentStep");
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QString>("newRate");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("steps");
    QTest::newRow("step up") << "19,000.00"
                             << "1"
                             << "20250.00"
                             << "20,250.00"
                             << "1,250.00"
                             << "1";
    QTest::newRow("no current rate") << ""
                                     << ""
                                     << "20250.00"
                                     << "20,250.00"
                                     << "20,250.00"
                                     << "2";
    QTest::newRow("lower rate") << "19,000.00"
                                << "3"
                                << "18500"
                                << "18,500.00"
                                << "-500.00"
                                << "-1";
    QTest::newRow("under ten") << "0.00"
                               << "2"
                               << "5"
                               << "05.00"
                               << "05.00"
                               << "0";
}

// The current rate is set through the current side's grade pick (list button 2) with grade 9. The
// current step is then typed and the new side picked (list button 3), which computes amount and
// steps.
void tst_frmNOSI::gradePicks()
{
    QFETCH(QString, current);
    QFETCH(QString, currentStep);
    QFETCH(QString, picked);
    QFETCH(QString, newRate);
    QFETCH(QString, amount);
    QFETCH(QString, steps);
    frmNOSI &w = newNotice();
    t.pick(kNumber);
    WindowTest::clickButton(w.listButton(0));
    // The current rate is read-only: it comes from the employee or the grade pick.
    answerGrade(QStringLiteral("9"), QStringLiteral("1"), current);
    WindowTest::clickButton(w.listButton(2));
    WindowTest::typeInto(w.form().txtFileValue[frmNOSI::StepCurrentBox], currentStep);
    answerGrade(QStringLiteral("15"), QStringLiteral("2"), picked);
    WindowTest::clickButton(w.listButton(3));
    QCOMPARE(w.form().txtFileValue[frmNOSI::NewRateBox]->text(), newRate);
    QCOMPARE(w.form().txtFileValue[frmNOSI::ServiceAmountBox]->text(), amount);
    QCOMPARE(w.form().txtFileValue[frmNOSI::ServiceStepsBox]->text(), steps);

    // The current side sets its own boxes only; a picker closed without a pick changes nothing.
    answerGrade(QStringLiteral("16"), QStringLiteral("1"), QStringLiteral("7"));
    WindowTest::clickButton(w.listButton(2));
    QCOMPARE(w.form().txtFileValue[frmNOSI::GradeCurrentBox]->text(), QStringLiteral("16"));
    QCOMPARE(w.form().txtFileValue[frmNOSI::CurrentRateBox]->text(), QStringLiteral("07.00"));
    QCOMPARE(w.form().txtFileValue[frmNOSI::ServiceAmountBox]->text(), amount);
    // An empty answer to the new side leaves the new rate as it was.
    answerGrade(QString(), QString(), QString());
    WindowTest::clickButton(w.listButton(3));
    QCOMPARE(w.form().txtFileValue[frmNOSI::NewRateBox]->text(), newRate);
}

// box is the objectName of the widget to spoil; each row gives the exact prompt the refusal must
// show.
void tst_frmNOSI::checksBeforeSaving_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("no effectivity date") << "dtpField(40)"
                                         << ""
                                         << "Please enter a valid effectivity date (mm/dd/yyyy).";
    QTest::newRow("impossible effectivity date") << "dtpField(40)"
                                                 << "02/30/2027"
                                                 << "Please enter a valid effectivity date (mm/dd/yyyy).";
    QTest::newRow("half-typed date")
        << "dtpField(48)"
        << "03/1"
        << "\"Date of Last Promotion / Entrance to Duty\" is not a complete, valid date. Please type it as mm/dd/yyyy, "
           "or clear it.";
    QTest::newRow("amount that is no number") << "txtField(44)"
                                              << "1,25O.00"
                                              << "\"MERIT amount\" is not a number. Please type a number (for example "
                                                 "7.5), or clear it.";
}

// After a refused save, the box at fault has focus and no notice is written. Two dialogs are
// recorded: the employee pick and the refusal.
void tst_frmNOSI::checksBeforeSaving()
{
    QFETCH(QString, box);
    QFETCH(QString, value);
    QFETCH(QString, prompt);
    frmNOSI &w = newNotice();
    t.pick(kNumber);
    WindowTest::clickButton(w.listButton(0));
    QWidget *target = w.findChild<QWidget *>(box);
    QVERIFY(target);
    WindowTest::typeInto(target, value);

    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.button(frmNOSI::Button::OK));
    QCOMPARE(t.dialogs().records().size(), 2);
    QCOMPARE(t.dialogs().records().last().prompt, prompt);
    QCOMPARE(t.dialogs().records().last().title, kNoticeTitle);
    QCOMPARE(w.focusWidget(), target);
    QCOMPARE(notices(), 0);

    // No employee at all (a saved notice opened on nobody): refused too.
    w.Unload();
    w.setMode(QStringLiteral("EDIT"));
    w.setEffectivityDate(QStringLiteral("01/01/2027"));
    w.setEmpnum(QString());
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    w.Load();
    w.Show();
    WindowTest::typeInto(w.form().dtpFileValue[frmNOSI::EffectivityDateBox], QStringLiteral("01/01/2027"));
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.button(frmNOSI::Button::OK));
    QCOMPARE(t.dialogs().records().last().prompt, QStringLiteral("Please pick the employee of the notice."));
    QCOMPARE(notices(), 0);
}

// The employee picked is deleted before OK. The save fails with a message naming the employee
// file, nothing is written and no report is made; 00018 is added back for later tests.
void tst_frmNOSI::failedSaveDoesNotPrint()
{
    frmNOSI &w = newNotice();
    t.pick(QStringLiteral("00018"));
    WindowTest::clickButton(w.listButton(0));
    // The employee is deleted meanwhile: the save fails, says why, and prints nothing.
    exec(QStringLiteral("DELETE FROM tbcMaster WHERE EmpNum = '00018'"));
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.button(frmNOSI::Button::OK));
    QCOMPARE(t.dialogs().records().size(), 2);
    QCOMPARE(t.dialogs().records().last().kind, ScriptedDialogs::Kind::Message);
    QVERIFY2(t.dialogs().records().last().prompt.contains(QStringLiteral("not in the employee file")),
        qPrintable(t.dialogs().records().last().prompt));
    QVERIFY(!gReport);
    QCOMPARE(notices(), 0);
    TestSession::addEmployee(
        QStringLiteral("00018"), QStringLiteral("Abad"), QStringLiteral("Maria"), QStringLiteral("NUR"));
}

// The employee picked is the one the notice is saved for: another clerk who swaps the
// numbers of 00018 and 00019 meanwhile has the save refused in words, nothing saved and
// nothing printed.
void tst_frmNOSI::aNoticeIsNotSavedForWhoeverTookTheNumber()
{
    frmNOSI &w = newNotice();
    t.pick(QStringLiteral("00018"));
    WindowTest::clickButton(w.listButton(0));
    // Swaps 00018 and 00019 in three renames through the spare number 00098, so no rename targets
    // a number in use. Running the same renames again restores both: 00018 → 00098, 00019 → 00018,
    // 00098 → 00019 applied twice returns each employee to its own number.
    const auto swap = [] {
        for (const auto &[from, to] :
            {std::pair("00018", "00098"), std::pair("00019", "00018"), std::pair("00098", "00019")}) {
            TestSession::db().execute(Db::Call(QStringLiteral("sp_Mirrane_ChangeEmployeeNumber"),
                {Db::Value::text(QLatin1String(from)), Db::Value::text(QLatin1String(to))}));
        }
    };
    swap();
    // Undoes the swap when the test leaves, including through a failed check that returns early.
    const auto back = qScopeGuard(swap);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.button(frmNOSI::Button::OK));
    // The refusal names the number picked, the employee's name and the number the employee holds
    // now.
    QVERIFY2(
        t.dialogs().records().last().prompt.contains(QStringLiteral(
            "The employee 00018 that this window opened, Abad, Maria, is under the number 00019 now: the number was "
            "changed meanwhile, in another window or by another user. Nothing was saved; open the employee again.")),
        qPrintable(t.dialogs().records().last().prompt));
    QVERIFY(!gReport);
    QCOMPARE(notices(), 0);
}

// init removed all notices, so EDIT for 00017 on 01/01/2027 finds none. Load shows one OK-only
// message and leaves the name box empty.
void tst_frmNOSI::editOfAMissingNotice()
{
    frmNOSI &w = notice();
    w.setMode(QStringLiteral("EDIT"));
    w.setEffectivityDate(QStringLiteral("01/01/2027"));
    w.setEmpnum(kNumber);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    w.Load();
    QCOMPARE(t.dialogs().records().size(), 1);
    QCOMPARE(t.dialogs().records().at(0).prompt, QStringLiteral("Employee not found."));
    QCOMPARE(t.dialogs().records().at(0).style, Ui::Msg::OkOnly);
    QCOMPARE(t.dialogs().records().at(0).title, kNoticeTitle);
    QCOMPARE(w.form().txtFileValue[frmNOSI::EmployeeNameBox]->text(), QString());
}

void tst_frmNOSI::listFor(const QString &date)
{
    frmNOSI_Selection &l = list();
    WindowTest::typeInto(l.effectivityDate(), date);
    WindowTest::clickButton(l.searchButton(0));
}

// Two saved notices for 01/01/2027 feed the list. Before a search, the list shows a placeholder
// row and its popup's Edit and Remove, given row -1, do nothing. After the search, Edit opens the
// row's notice, and Remove asks first: No keeps both, Yes removes that one and lists again.
void tst_frmNOSI::listEditAndRemove()
{
    saveNotice(kNumber, QStringLiteral("20250.00"));
    saveNotice(QStringLiteral("00018"), QStringLiteral("15000.00"));
    QCOMPARE(notices(), 2);
    t.dialogs().records(); // the saves' picks and viewers

    frmNOSI_Selection &l = list();
    l.Show();
    // The list's date box opens on its own default date, not on the fixed today.
    QCOMPARE(l.effectivityDate()->value(), QStringLiteral("03/02/2004"));
    // Nothing listed yet: the list says so, and the popup's items do nothing.
    QVERIFY(l.noticeList()->hasPlaceholderRow());
    ClerkInput::choosePopup(l.noticeList(), -1, QStringLiteral("mnuEdit"));
    ClerkInput::choosePopup(l.noticeList(), -1, QStringLiteral("mnuRemove"));
    listFor(QStringLiteral("01/01/2027"));
    Ui::FlexGrid &g = *l.noticeList();
    // Header plus one row per notice.
    QCOMPARE(g.Rows(), 3);
    QCOMPARE(g.TextMatrix(1, 1).chopped(10).trimmed(), QStringLiteral("Maria Abad"));
    QCOMPARE(g.TextMatrix(2, 1).chopped(10).trimmed(), QStringLiteral("Juan P. Dela Cruz"));
    QCOMPARE(g.TextMatrix(2, 0), QStringLiteral("01/01/2027"));
    QCOMPARE(g.ColWidth(1), 2760);

    // Edit opens the notice of the row the clerk right-clicks, whatever the date box
    // shows now (the grid's row 2 is the list's second row, 1 under the header).
    WindowTest::typeInto(l.effectivityDate(), QStringLiteral("05/05/2027"));
    QString opened;
    t.dialogs().answerModal([&](QDialog &shown) {
        auto &w = dynamic_cast<frmNOSI &>(shown);
        opened = w.Mode() + QLatin1Char(' ') + w.EffectivityDate() + QLatin1Char(' ') + w.Empnum() + QLatin1Char(' ')
            + w.form().txtFileValue[frmNOSI::NewRateBox]->text();
        return int(QDialog::Rejected);
    });
    ClerkInput::choosePopup(&g, 1, QStringLiteral("mnuEdit"));
    QCOMPARE(g.Row(), 2);
    QCOMPARE(opened, QStringLiteral("EDIT 01/01/2027 00017 20,250.00"));

    // No keeps everything; Yes removes exactly that notice and lists the date again.
    const int before = int(t.dialogs().records().size());
    t.dialogs().answerMessage(Ui::Msg::AnswerNo);
    ClerkInput::choosePopup(&g, 1, QStringLiteral("mnuRemove"));
    QCOMPARE(notices(), 2);
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    ClerkInput::choosePopup(&g, 1, QStringLiteral("mnuRemove"));
    const QList<ScriptedDialogs::Record> asked = t.dialogs().records().mid(before);
    QCOMPARE(asked.size(), 3);
    QCOMPARE(asked.at(1),
        (ScriptedDialogs::Record{ScriptedDialogs::Kind::Message,
            QStringLiteral("Are you sure you want to remove this record?"), 4, QStringLiteral("Calvor")}));
    QCOMPARE(asked.at(2),
        (ScriptedDialogs::Record{ScriptedDialogs::Kind::Message,
            QStringLiteral("Record has been successfully removed."), 64, kNoticeTitle}));
    QCOMPARE(TestSession::db().scalar(QStringLiteral("SELECT EmpNum FROM tbhStepIncrement")).toString(),
        QStringLiteral("00018"));
    // 00017's row is gone, and the date box, typed to 05/05/2027 earlier, is back at 01/01/2027.
    QCOMPARE(g.Rows(), 2);
    QCOMPARE(l.effectivityDate()->value(), QStringLiteral("01/01/2027"));

    // A notice another clerk removed meanwhile: the error, and no success message.
    exec(QStringLiteral("DELETE FROM tbhStepIncrement"));
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    ClerkInput::choosePopup(&g, 0, QStringLiteral("mnuRemove"));
    QVERIFY(t.dialogs().records().last().prompt.contains(QStringLiteral("removed meanwhile")));
    QCOMPARE(t.dialogs().records().last().title, kNoticeTitle);

    // New Employee... opens an empty notice.
    t.dialogs().answerModal([&](QDialog &shown) {
        auto &w = dynamic_cast<frmNOSI &>(shown);
        opened = w.Mode() + QLatin1Char(' ') + w.form().txtFileValue[frmNOSI::EmployeeNameBox]->text()
            + QString::number(w.button(frmNOSI::Button::OK)->isEnabled());
        return int(QDialog::Rejected);
    });
    WindowTest::clickButton(l.button(frmNOSI_Selection::Button::AddNew));
    QCOMPARE(opened, QStringLiteral("ADD 0"));
}

// A name longer than the designed column: the column widens, every name is shown whole
// (nothing cut off) and still in sight, and the row still opens its own notice.
void tst_frmNOSI::listShowsWholeNames()
{
    // 00020's long names and a notice each for it and 00018 on 01/01/2027 are inserted directly;
    // both are deleted at the end.
    const QString longNumber = QStringLiteral("00020");
    exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname, Firstname, Middlename, DepartmentCode,"
                        " EmployeeStatusCode) VALUES (?, 'Dela Cruz-Villanueva', 'Maria Concepcion Esperanza',"
                        " 'Santisteban', 'NUR', '1')"),
        {longNumber});
    exec(QStringLiteral("INSERT INTO tbhStepIncrement (Effectivity, EmpNum) VALUES (?, '00018'), (?, ?)"),
        {QDate(2027, 1, 1), QDate(2027, 1, 1), longNumber});
    frmNOSI_Selection &l = list();
    l.Show();
    listFor(QStringLiteral("01/01/2027"));
    Ui::FlexGrid &g = *l.noticeList();
    QCOMPARE(g.Rows(), 3);
    QCOMPARE(
        g.TextMatrix(2, 1).chopped(10).trimmed(), QStringLiteral("Maria Concepcion Esperanza S. Dela Cruz-Villanueva"));
    QVERIFY(g.ColWidth(1) > 2760);
    // The text of a cell is drawn inside the cell's margins of the style.
    const int margins = 2 * (g.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &g) + 1);
    for (int r = 1; r < g.Rows(); ++r) {
        const QString text = g.TextMatrix(r, 1);
        QVERIFY2(g.fontMetrics().horizontalAdvance(text) + margins <= g.columnWidth(1), qPrintable(text));
        // visualRect takes a model index, whose rows start below the grid's fixed header rows,
        // hence r minus FixedRows.
        const QRect cell = g.visualRect(g.model()->index(r - g.FixedRows(), 1));
        QVERIFY2(cell.right() < g.viewport()->width(), qPrintable(text));
    }

    QString opened;
    t.dialogs().answerModal([&](QDialog &shown) {
        opened = dynamic_cast<frmNOSI &>(shown).Empnum();
        return int(QDialog::Rejected);
    });
    // Model row 1 is grid row 2, where the long name is listed.
    ClerkInput::choosePopup(&g, 1, QStringLiteral("mnuEdit"));
    QCOMPARE(opened, longNumber);
    exec(QStringLiteral("DELETE FROM tbhStepIncrement"));
    exec(QStringLiteral("DELETE FROM tbcMaster WHERE EmpNum = ?"), {longNumber});
}

void tst_frmNOSI::listSearchByTyping_data()
{
    // The current grid row expected after typing into the last-name box: 00017 is on row 2 and
    // 00019 on row 3. Text that matches nothing leaves the row where it was, row 1 after listing.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("row");
    QTest::newRow("last name") << "zam" << 3;
    QTest::newRow("first name") << "juan" << 2;
    QTest::newRow("wildcard") << "M*A" << 1;
    QTest::newRow("no match stays") << "xyz" << 1;
    QTest::newRow("lower case is not found") << "" << 3;
}

void tst_frmNOSI::listSearchByTyping()
{
    QFETCH(QString, typed);
    QFETCH(int, row);
    exec(QStringLiteral("INSERT INTO tbhStepIncrement (Effectivity, EmpNum) VALUES (?, '00017'), (?, '00018'),"
                        " (?, '00019')"),
        {QDate(2027, 1, 1), QDate(2027, 1, 1), QDate(2027, 1, 1)});
    // Upper-cases two of the three names so the upper-cased typing can match them, while 00018
    // stays in mixed case.
    exec(QStringLiteral("UPDATE tbcMaster SET Firstname = UPPER(Firstname), Lastname = UPPER(Lastname)"
                        " WHERE EmpNum IN ('00017', '00019')"));
    frmNOSI_Selection &l = list();
    l.Show();
    listFor(QStringLiteral("01/01/2027"));
    QCOMPARE(l.noticeList()->Rows(), 4);
    // Activates the main window before the typing that follows goes to the focused box.
    WindowTest::activateMain();
    if (typed.isEmpty()) {
        // Maria Abad is listed in mixed case; typing is upper-cased, so "BAD" misses her.
        WindowTest::clickCell(l.noticeList(), 3 - l.noticeList()->FixedRows(), 0);
        QCOMPARE(l.noticeList()->Row(), 3);
        WindowTest::focusOn(l.lastnameBox());
        ClerkInput::type(QStringLiteral("bad"));
        QCOMPARE(l.lastnameBox()->text(), QStringLiteral("BAD"));
        QCOMPARE(l.noticeList()->Row(), 3);
    } else {
        WindowTest::focusOn(l.lastnameBox());
        ClerkInput::type(typed);
        QCOMPARE(l.noticeList()->Row(), row);
    }
    // Restores both names as initTestCase seeded them.
    exec(QStringLiteral("UPDATE tbcMaster SET Firstname = 'Juan', Lastname = 'Dela Cruz' WHERE EmpNum = '00017'"));
    exec(QStringLiteral("UPDATE tbcMaster SET Firstname = 'Pedro', Lastname = 'Zamora' WHERE EmpNum = '00019'"));
}

// With nothing listed, multiple printout only warns. Then two notices for 01/01/2027 and one for
// 02/01/2027 at 99,999 are saved. After listing 01/01/2027 the date box is changed, yet the print
// follows the listed date: two pages, one title each, both employees and rates, and nothing of the
// 02/01/2027 notice.
void tst_frmNOSI::multiplePrint()
{
    frmNOSI_Selection &l = list();
    l.Show();
    // Nothing listed: nothing to print.
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(l.button(frmNOSI_Selection::Button::MultiplePrint));
    QCOMPARE(t.dialogs().records().last(),
        (ScriptedDialogs::Record{
            ScriptedDialogs::Kind::Message, QStringLiteral("No employees to print..."), 0, kNoticeTitle}));

    saveNotice(kNumber, QStringLiteral("20250.00"));
    saveNotice(QStringLiteral("00018"), QStringLiteral("15000.00"));
    // A notice of another date is not printed.
    exec(QStringLiteral("INSERT INTO tbhStepIncrement (Effectivity, EmpNum, NewRate) VALUES (?, '00019', 99999)"),
        {QDate(2027, 2, 1)});
    listFor(QStringLiteral("01/01/2027"));
    // The date box changed after the search: the listed date's notices still print.
    WindowTest::typeInto(l.effectivityDate(), QStringLiteral("02/01/2027"));
    QString printed;
    int pages = 0;
    answerViewer(&printed, &pages);
    WindowTest::clickButton(l.button(frmNOSI_Selection::Button::MultiplePrint));
    QCOMPARE(t.dialogs().records().last().title, QStringLiteral("Notice of Step Increment"));
    // The report's parameters carry the listed date, not the date box's 02/01/2027.
    QCOMPARE(gReport->parameterValue(QStringLiteral("Effectivity")), QStringLiteral("01/01/2027"));
    QCOMPARE(gReport->parameterValue(QStringLiteral("Title")), QStringLiteral("NOTICE FOR CHANGE OF SALARY"));
    // One page per notice printed.
    QCOMPARE(pages, 2);
    QCOMPARE(printed.count(QStringLiteral("NOTICE FOR CHANGE OF SALARY")), 2);
    for (const QString &expected :
        {QStringLiteral("Juan P. Dela Cruz"), QStringLiteral("Maria Abad"), QStringLiteral("20,250.00"),
            QStringLiteral("15,000.00"), QStringLiteral("19,000.00"), QStringLiteral("Ana B. Reyes, M.D.")})
        QVERIFY2(printed.contains(expected), qPrintable(expected + QStringLiteral(" in\n") + printed));
    QVERIFY(!printed.contains(QStringLiteral("Pedro")));
    QVERIFY(!printed.contains(QStringLiteral("99,999.00")));
}

// Runs on the single session that initTestCase starts with t.start.
QTEST_MAIN(tst_frmNOSI)
#include "tst_frmNOSI.moc"
