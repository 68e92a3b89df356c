/*
 * Checks, one data row at a time, that each window of the program shows the caption, label text or
 * tooltip its design gives. For every row, open() brings the named window up the way a clerk
 * would, controlOf finds the control inside it by its plain object name or by its control-array
 * form, and shown reads the chosen property, taking a frame's title, a tab page's tab caption and
 * a menu's title where those hold the caption. A control that is not in the window but names a
 * registered window is read instead from the modal list that a click on the window's badge opens.
 * initTestCase prepares the session once: it sets the rights and setup switches, restarts so they
 * apply, and adds one department with two employees. Every row then runs between init and cleanup.
 */
#include "WindowTest.h"

#include "shell/CommandTable.h"
#include "shell/Dispatcher.h"
#include "shell/EmployeeWindow.h"
#include "shell/ProgressWait.h"
#include "shell/frmProgressWait.h"

#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

// The code of the employee that initTestCase adds as Santos, Maria of NUR. open() uses it for
// every per-employee window: it is picked before a menu key is dispatched, or set with setModeKey
// when the window is opened by name.
const QString kEmployee = QStringLiteral("00017");
// The text open() hands to ShowProgressWait for the frmProgressWait row. That row expects
// lblDisplay to read this text followed by three more dots, so the "list..." at its end becomes
// "list......".
const QString kWaitText = QStringLiteral("Please wait while refreshing employee list...");

// A control by its name: as the window names it, or an element of a control array
// ("cmdDepartment(0)") by the object name "cmdDepartment0".
QObject *controlOf(QWidget &window, const QString &name)
{
    // A row whose control has the window's own name, as every caption row does, reads the window
    // itself, so its windowTitle is compared.
    if (window.objectName() == name)
        return &window;
    // The exact object name is tried before the array form, and findChild searches all
    // descendants, so a control nested in frames or tab pages is still found. In frmReportOption,
    // "sstEmployee" is found here, while "sstEmployee(0)" finds no object of that name and goes on
    // to the array form.
    if (QObject *control = window.findChild<QObject *>(name))
        return control;
    // Captures the base name and the decimal index of a "name(index)" form. A name without
    // parentheses, or with anything but digits inside them, does not match, and the function then
    // gives nullptr. The pattern is static, so it is compiled once for all rows.
    static const QRegularExpression element(QStringLiteral("^(\\w+)\\((\\d+)\\)$"));
    const QRegularExpressionMatch match = element.match(name);
    // The element's object name is the base name and the index joined with no separator:
    // "lblLabel(40)" looks up lblLabel40, and "SSTab1(0)" looks up SSTab10. A nullptr here sends
    // captions() on to the window registry, or to its "is not in" text.
    return match.hasMatch() ? window.findChild<QObject *>(match.captured(1) + match.captured(2)) : nullptr;
}

// What a control shows as `property`: a frame or a menu its caption, a tab's page the
// tab's caption.
QString shown(QObject *control, const QString &property)
{
    // Only the "text" property is redirected. Rows for toolTip and windowTitle go straight to the
    // final property read, whatever kind of control they name.
    if (property == QLatin1String("text")) {
        // A group box keeps its caption in title, not in a text property, so a frame row such as
        // fraDetails expects that title with its blanks, " Details ".
        if (auto *frame = qobject_cast<QGroupBox *>(control))
            return frame->title();
        // The caption of a tab is held by the QTabWidget, not by the page. The page's parent is
        // the tab widget's inner QStackedWidget, and that widget's parent is the QTabWidget
        // itself, so both levels are checked before tabText is read. A control that is not a
        // widget gives a null page, and this branch is skipped.
        auto *page = qobject_cast<QWidget *>(control);
        auto *stack = page ? qobject_cast<QStackedWidget *>(page->parentWidget()) : nullptr;
        // indexOf(page) gives the page's position in the tab widget, so tabText returns the
        // caption drawn on that page's tab. A widget whose parent chain is not stack and then tab
        // widget falls through to the plain property read.
        if (auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr)
            return tabs->tabText(tabs->indexOf(page));
    }
    // Property names are plain ASCII, so Latin-1 gives the char name that QObject::property needs.
    // The bytes stay alive in name while both lookups below use them.
    const QByteArray name = property.toLatin1();
    // a menu's caption is its title
    if (property == QLatin1String("text") && !control->property(name.constData()).isValid())
        return control->property("title").toString();
    // For any other property, and for "text" on a control that has it, the value is turned into a
    // string with toString. A property that does not exist gives an invalid QVariant and so an
    // empty string. The title fallback above likewise gives "" when a control has neither text nor
    // title, so a row expecting real text reports the mismatch at QCOMPARE.
    return control->property(name.constData()).toString();
}

} // namespace

// Every caption, label and tooltip that the windows' designs give, as the window shows
// it once a clerk has opened it: each window through the first menu key that opens it
// (a per-employee window for one employee), a window that no key opens by its name.
class tst_Captions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first row. If a QVERIFY in it fails, Qt Test runs none of the rows,
    // since no window could be opened without the session.
    void initTestCase();
    // Runs once after the last row, as the counterpart of the start in initTestCase.
    void cleanupTestCase() { t.stop(); }
    // Qt Test calls init before every data row of captions, and cleanup after it.
    void init() { t.begin(); }
    // Defined below: besides ending the row, it hides the wait window when one exists.
    void cleanup();
    // One row for each checked text, with four string columns: window, control, property and
    // expected value.
    void captions_data();
    // Runs once per row of captions_data, with that row's columns fetched inside.
    void captions();

private:
    // Brings a window up as a clerk would, and returns it only when it is shown; nullptr
    // otherwise.
    QWidget *open(const QString &window);
    WindowTest t;
};

// Shared setup for every row. The order matters: rights and switches first, then the restart, then
// the records that the rows read.
void tst_Captions::initTestCase()
{
    // The string is the name this test starts under. A false return stops initTestCase, and with
    // it the whole run.
    QVERIFY(t.start("MirraneCaptionsTest"));
    // The company profile opens for the rights "AS"; the switches show the machine
    // number, the lecture and laboratory rates and the custom calendar statuses. Both
    // count from the next log-in.
    TestSession::setRights(QStringLiteral("AS"));
    // The update has no WHERE clause, so every row of tbcPayrollSetup gets all four switches set
    // to 1.
    TestSession::db().exec(QStringLiteral("UPDATE tbcPayrollSetup SET ViewMacNum = 1, ViewLecRate = 1,"
                                          " ViewLabRate = 1, WithCustomCalendarStatus = 1"));
    // Stopping and starting again is the next log-in that the rights and switches wait for. The
    // company profile rows, the employee file's Lecture, Laboratory and Machine # rows and the
    // custom calendar status rows rely on it.
    TestSession::stop();
    // Verified as in the first start: a session that does not come back leaves no window for any
    // row to open.
    QVERIFY(TestSession::start());
    // The department is added first, so both employees below can name NUR as theirs.
    TestSession::addDepartment(QStringLiteral("NUR"), QStringLiteral("Nursing Service"));
    // 00017 is kEmployee, the employee that open() selects for every per-employee window.
    TestSession::addEmployee(
        QStringLiteral("00017"), QStringLiteral("Santos"), QStringLiteral("Maria"), QStringLiteral("NUR"));
    // A second employee in the same department. open() never selects it; only kEmployee is picked.
    TestSession::addEmployee(
        QStringLiteral("00012"), QStringLiteral("Abad"), QStringLiteral("Luis"), QStringLiteral("NUR"));
}

// Runs after every row, passed or failed, so whatever a row left open is dealt with before the
// next one begins.
void tst_Captions::cleanup()
{
    // The frmProgressWait row leaves the wait window shown, since open() only shows it and never
    // hides it. Hiding it here on the main window keeps it from carrying into the next row.
    // exists() is checked first, so HideProgressWait is only called when there is a wait window to
    // hide.
    if (frmProgressWait::exists())
        HideProgressWait(&frmMainMDIMirrane::instance(), false);
    t.end();
}

// Three paths: the main window as it is, the wait window shown directly, or any other window
// through the command table or by its name. Every path but the wait window ends with the isShown
// check.
QWidget *tst_Captions::open(const QString &window)
{
    // The main window is a single instance. Its own rows need nothing opened, so it is returned as
    // it is.
    frmMainMDIMirrane &main = frmMainMDIMirrane::instance();
    if (window == QLatin1String("frmMainMDIMirrane"))
        return &main;
    // No menu key opens the wait window. It is shown directly with kWaitText and returned as the
    // frmProgressWait instance, without the isShown check the other windows get.
    if (window == QLatin1String("frmProgressWait")) {
        ShowProgressWait(&main, kWaitText, false);
        return &frmProgressWait::instance();
    }
    // The first command that opens the window; an employee's window for one employee.
    const Shell::Command *command = nullptr;
    // Commands are searched in the table's order, and the first match wins. A window that several
    // keys open is therefore checked as the first of those keys shows it.
    for (const Shell::Command &c : Shell::CommandTable::commands()) {
        // A command of EmployeeWindow kind counts only when its value is kOneEmployee. Commands
        // that open the same window in another view are passed over, so per-employee windows
        // always open for one employee.
        if (c.target == window
            && (c.kind != Shell::CommandKind::EmployeeWindow || c.value == Shell::EmployeeWindow::kOneEmployee)) {
            command = &c;
            break;
        }
    }
    // When no command matches, the window is opened by its name in the else branch instead.
    if (command) {
        // For a per-employee command, kEmployee is picked before the key is dispatched, so the
        // window the key opens is for that employee.
        if (command->kind == Shell::CommandKind::EmployeeWindow)
            t.pick(kEmployee);
        // Runs the found command through its key, the same way the menu would.
        DispatchKey(command->key);
    } else {
        // Reached only for windows that no command in the table opens.
        Shell::MirraneWindow &w = Shell::Window(window);
        // A per-employee window opened by name gets its view mode and employee set by hand: the
        // one-employee view of kEmployee.
        if (auto *employees = dynamic_cast<Shell::EmployeeWindow *>(&w)) {
            employees->setViewMode(Shell::EmployeeWindow::kOneEmployee);
            employees->setModeKey(kEmployee);
        }
        // Show comes after the mode and key are set, so the window is first shown already set to
        // kEmployee.
        w.Show();
    }
    // The window is looked up again by name after opening, whichever path opened it, so the result
    // is the registered window itself.
    Shell::MirraneWindow &opened = Shell::Window(window);
    // A window that is not shown gives nullptr, and captions() turns that into a failure that
    // names the window.
    return opened.isShown() ? &opened : nullptr;
}

// The row names join window and control, with " tip" added for tooltips, so a failing row tells at
// once which text it checked.
void tst_Captions::captions_data()
{
    // captions() fetches these four columns by name and as QString, so their names and types must
    // match the QFETCH calls.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("expected");

    // clang-format off
    // Main window, please-wait window
    QTest::newRow("frmMainMDIMirrane caption") << "frmMainMDIMirrane" << "frmMainMDIMirrane" << "windowTitle" << "Calvor Mirrane";
    // The status panel text includes the user the test session signs in as, so this row depends on
    // that session's user.
    QTest::newRow("frmMainMDIMirrane stbPanel1") << "frmMainMDIMirrane" << "stbPanel1" << "text" << "Current User: Test Clerk";
    // Expected as kWaitText followed by three more dots. open() shows the wait window with
    // kWaitText for this row only.
    QTest::newRow("frmProgressWait lblDisplay") << "frmProgressWait" << "lblDisplay" << "text" << "Please wait while refreshing employee list......";

    // Company profile
    QTest::newRow("frmCompanySetup caption") << "frmCompanySetup" << "frmCompanySetup" << "windowTitle" << "Company Profile";
    // Frame rows are read as group box titles, blanks included: " Details " keeps one blank on
    // each side.
    QTest::newRow("frmCompanySetup fraDetails") << "frmCompanySetup" << "fraDetails" << "text" << " Details ";
    // The control-array form: controlOf looks up lblLabel(1) as lblLabel1. The company profile
    // rows need the rights "AS" that initTestCase sets.
    QTest::newRow("frmCompanySetup lblLabel(1)") << "frmCompanySetup" << "lblLabel(1)" << "text" << "Name ";
    // sstFileValue(0) to (5) are tab pages; shown returns the caption on each page's tab, not any
    // text of the page.
    QTest::newRow("frmCompanySetup sstFileValue(0)") << "frmCompanySetup" << "sstFileValue(0)" << "text" << "General";
    QTest::newRow("frmCompanySetup sstFileValue(1)") << "frmCompanySetup" << "sstFileValue(1)" << "text" << "Payroll Profile";
    QTest::newRow("frmCompanySetup sstFileValue(2)") << "frmCompanySetup" << "sstFileValue(2)" << "text" << "Payroll Setup";
    QTest::newRow("frmCompanySetup sstFileValue(3)") << "frmCompanySetup" << "sstFileValue(3)" << "text" << "Payment Transitions";
    // QCOMPARE compares exactly, so a trailing blank is part of the expected text: "Miscs " would
    // fail against "Miscs".
    QTest::newRow("frmCompanySetup sstFileValue(4)") << "frmCompanySetup" << "sstFileValue(4)" << "text" << "Miscs ";
    QTest::newRow("frmCompanySetup sstFileValue(5)") << "frmCompanySetup" << "sstFileValue(5)" << "text" << "Reports";
    QTest::newRow("frmCompanySetup cmdSave") << "frmCompanySetup" << "cmdSave" << "text" << "Save";
    QTest::newRow("frmCompanySetup cmdExit") << "frmCompanySetup" << "cmdExit" << "text" << "Close";
    QTest::newRow("frmCompanySetup lblLabel(40)") << "frmCompanySetup" << "lblLabel(40)" << "text" << "Street ";
    QTest::newRow("frmCompanySetup lblLabel(41)") << "frmCompanySetup" << "lblLabel(41)" << "text" << "Barangay ";
    // The expected value is the property as stored, so the doubled ampersand stays doubled here,
    // as it is in the design.
    QTest::newRow("frmCompanySetup lblLabel(42)") << "frmCompanySetup" << "lblLabel(42)" << "text" << "ZIP Code && Address ";
    QTest::newRow("frmCompanySetup lblLabel(0)") << "frmCompanySetup" << "lblLabel(0)" << "text" << "Country ";
    QTest::newRow("frmCompanySetup lblLabel(19)") << "frmCompanySetup" << "lblLabel(19)" << "text" << "Bank Code && Name ";
    QTest::newRow("frmCompanySetup lblLabel(18)") << "frmCompanySetup" << "lblLabel(18)" << "text" << "Address";
    QTest::newRow("frmCompanySetup lblLabel(2)") << "frmCompanySetup" << "lblLabel(2)" << "text" << "Administrator ";
    QTest::newRow("frmCompanySetup lblLabel(9)") << "frmCompanySetup" << "lblLabel(9)" << "text" << "OIC Personnel ";
    QTest::newRow("frmCompanySetup lblLabel(8)") << "frmCompanySetup" << "lblLabel(8)" << "text" << "Payroll Master ";
    QTest::newRow("frmCompanySetup lblLabel(3)") << "frmCompanySetup" << "lblLabel(3)" << "text" << "T.I.N. ";
    QTest::newRow("frmCompanySetup lblLabel(4)") << "frmCompanySetup" << "lblLabel(4)" << "text" << "GSIS/SSS # ";
    QTest::newRow("frmCompanySetup lblLabel(5)") << "frmCompanySetup" << "lblLabel(5)" << "text" << "Pag-ibig # ";
    QTest::newRow("frmCompanySetup lblLabel(6)") << "frmCompanySetup" << "lblLabel(6)" << "text" << "Bank Account # ";
    QTest::newRow("frmCompanySetup lblLabel(35)") << "frmCompanySetup" << "lblLabel(35)" << "text" << "PHIC # ";
    QTest::newRow("frmCompanySetup lblLabel(7)") << "frmCompanySetup" << "lblLabel(7)" << "text" << "Others ";
    QTest::newRow("frmCompanySetup lblLabel(33)") << "frmCompanySetup" << "lblLabel(33)" << "text" << "Contact Number 1";
    QTest::newRow("frmCompanySetup lblLabel(34)") << "frmCompanySetup" << "lblLabel(34)" << "text" << "Contact Number 2";
    // Payroll date labels follow: lblDate is an array of its own, separate from lblLabel, so
    // lblDate(3) and lblLabel(3) are different objects, lblDate3 and lblLabel3.
    QTest::newRow("frmCompanySetup fraPayrollDates") << "frmCompanySetup" << "fraPayrollDates" << "text" << " Payroll Dates ";
    QTest::newRow("frmCompanySetup lblDate(3)") << "frmCompanySetup" << "lblDate(3)" << "text" << "First Half ";
    QTest::newRow("frmCompanySetup lblDate(2)") << "frmCompanySetup" << "lblDate(2)" << "text" << "Second Half ";
    QTest::newRow("frmCompanySetup lblDate(0)") << "frmCompanySetup" << "lblDate(0)" << "text" << "Prev 1st Half ";
    QTest::newRow("frmCompanySetup lblDate(4)") << "frmCompanySetup" << "lblDate(4)" << "text" << "Prev 2nd Half ";
    // The sstHalfStatus elements go through the same tab branch as sstFileValue. Their blanks
    // differ: two before "1st Half Status" and one before "2nd Half Status".
    QTest::newRow("frmCompanySetup sstHalfStatus(0)") << "frmCompanySetup" << "sstHalfStatus(0)" << "text" << "  1st Half Status  ";
    QTest::newRow("frmCompanySetup sstHalfStatus(1)") << "frmCompanySetup" << "sstHalfStatus(1)" << "text" << " 2nd Half Status  ";
    // The chkFileValue rows come in the order 0, 1, 2, then 7, 6, 5, then 3. Each row names its
    // own index and stands alone, so the order of the rows does not affect the lookup.
    QTest::newRow("frmCompanySetup chkFileValue(0)") << "frmCompanySetup" << "chkFileValue(0)" << "text" << " Payroll Date Entry";
    QTest::newRow("frmCompanySetup chkFileValue(1)") << "frmCompanySetup" << "chkFileValue(1)" << "text" << " Payroll Data Processing";
    QTest::newRow("frmCompanySetup chkFileValue(2)") << "frmCompanySetup" << "chkFileValue(2)" << "text" << " Data Accumulation";
    QTest::newRow("frmCompanySetup chkFileValue(7)") << "frmCompanySetup" << "chkFileValue(7)" << "text" << " Payroll Date Entry";
    QTest::newRow("frmCompanySetup chkFileValue(6)") << "frmCompanySetup" << "chkFileValue(6)" << "text" << " Payroll Data Processing";
    QTest::newRow("frmCompanySetup chkFileValue(5)") << "frmCompanySetup" << "chkFileValue(5)" << "text" << " Data Accumulation";
    QTest::newRow("frmCompanySetup chkFileValue(3)") << "frmCompanySetup" << "chkFileValue(3)" << "text" << " Year-end Procedures and Setup";
    QTest::newRow("frmCompanySetup fraActivePeriod") << "frmCompanySetup" << "fraActivePeriod" << "text" << " Active Period ";
    // The optFileValue elements are also checked out of index order: 6 and 7 here, then 0 and 1, 3
    // and 2, 5 and 4, and 8 and 9 further down.
    QTest::newRow("frmCompanySetup optFileValue(6)") << "frmCompanySetup" << "optFileValue(6)" << "text" << "1st Half of the Month";
    QTest::newRow("frmCompanySetup optFileValue(7)") << "frmCompanySetup" << "optFileValue(7)" << "text" << "2nd Half of the Month";
    QTest::newRow("frmCompanySetup fraPayrollReportDivision") << "frmCompanySetup" << "fraPayrollReportDivision" << "text" << " Payroll Report Division ";
    QTest::newRow("frmCompanySetup optFileValue(0)") << "frmCompanySetup" << "optFileValue(0)" << "text" << "1st Half equals 2nd Half";
    QTest::newRow("frmCompanySetup optFileValue(1)") << "frmCompanySetup" << "optFileValue(1)" << "text" << "Independent Processing";
    QTest::newRow("frmCompanySetup fraTaxComputationBase") << "frmCompanySetup" << "fraTaxComputationBase" << "text" << " Tax Computation Base ";
    QTest::newRow("frmCompanySetup optFileValue(3)") << "frmCompanySetup" << "optFileValue(3)" << "text" << "Projected Tax Algorithm";
    QTest::newRow("frmCompanySetup optFileValue(2)") << "frmCompanySetup" << "optFileValue(2)" << "text" << "Table-Based Computation";
    QTest::newRow("frmCompanySetup fraAnnualTaxReportBase") << "frmCompanySetup" << "fraAnnualTaxReportBase" << "text" << " Annual Tax Report Base ";
    QTest::newRow("frmCompanySetup optFileValue(5)") << "frmCompanySetup" << "optFileValue(5)" << "text" << "Real-Time Data";
    QTest::newRow("frmCompanySetup optFileValue(4)") << "frmCompanySetup" << "optFileValue(4)" << "text" << "Fetch From Exported Data";
    QTest::newRow("frmCompanySetup fraPayrollComputationsCycle") << "frmCompanySetup" << "fraPayrollComputationsCycle" << "text" << " Payroll Computations Cycle ";
    // The computation cycle labels are lblLabel 10 to 13. "13th Month  " ends in two blanks, and
    // both are compared.
    QTest::newRow("frmCompanySetup lblLabel(10)") << "frmCompanySetup" << "lblLabel(10)" << "text" << "Tax ";
    QTest::newRow("frmCompanySetup lblLabel(11)") << "frmCompanySetup" << "lblLabel(11)" << "text" << "GSIS/SSS ";
    QTest::newRow("frmCompanySetup lblLabel(12)") << "frmCompanySetup" << "lblLabel(12)" << "text" << "Pag-ibig ";
    QTest::newRow("frmCompanySetup lblLabel(13)") << "frmCompanySetup" << "lblLabel(13)" << "text" << "13th Month  ";
    QTest::newRow("frmCompanySetup fraTableDates") << "frmCompanySetup" << "fraTableDates" << "text" << " Table Dates ";
    QTest::newRow("frmCompanySetup lblDate(8)") << "frmCompanySetup" << "lblDate(8)" << "text" << "Salary Table ";
    QTest::newRow("frmCompanySetup lblDate(7)") << "frmCompanySetup" << "lblDate(7)" << "text" << "Tax Table ";
    QTest::newRow("frmCompanySetup fraReportReference") << "frmCompanySetup" << "fraReportReference" << "text" << " Report Reference ";
    QTest::newRow("frmCompanySetup lblDate(1)") << "frmCompanySetup" << "lblDate(1)" << "text" << "Report Date ";
    QTest::newRow("frmCompanySetup fraAttendance") << "frmCompanySetup" << "fraAttendance" << "text" << " Attendance ";
    QTest::newRow("frmCompanySetup lblDate(10)") << "frmCompanySetup" << "lblDate(10)" << "text" << "Applic. Date ";
    // Two calendar-status frames, one for regular and one for probationary employees; only the
    // first expects a trailing blank.
    QTest::newRow("frmCompanySetup fraCalendarStatusRegularEmployee") << "frmCompanySetup" << "fraCalendarStatusRegularEmployee" << "text" << "Calendar Status - Regular Employee ";
    QTest::newRow("frmCompanySetup lblLabel(14)") << "frmCompanySetup" << "lblLabel(14)" << "text" << "Days per Year ";
    QTest::newRow("frmCompanySetup lblLabel(15)") << "frmCompanySetup" << "lblLabel(15)" << "text" << "Hrs per Day ";
    QTest::newRow("frmCompanySetup lblLabel(36)") << "frmCompanySetup" << "lblLabel(36)" << "text" << "Day per Month ";
    QTest::newRow("frmCompanySetup fraAnnualReportScope") << "frmCompanySetup" << "fraAnnualReportScope" << "text" << " Annual Report Scope ";
    QTest::newRow("frmCompanySetup lblDate(11)") << "frmCompanySetup" << "lblDate(11)" << "text" << "Start Date ";
    QTest::newRow("frmCompanySetup lblDate(9)") << "frmCompanySetup" << "lblDate(9)" << "text" << "End Date ";
    QTest::newRow("frmCompanySetup fraCalendarStatusProbationaryEmployee") << "frmCompanySetup" << "fraCalendarStatusProbationaryEmployee" << "text" << "Calendar Status - Probationary Employee";
    QTest::newRow("frmCompanySetup lblLabel(45)") << "frmCompanySetup" << "lblLabel(45)" << "text" << "Days per Year ";
    QTest::newRow("frmCompanySetup lblLabel(46)") << "frmCompanySetup" << "lblLabel(46)" << "text" << "Hrs Per Day ";
    QTest::newRow("frmCompanySetup lblLabel(47)") << "frmCompanySetup" << "lblLabel(47)" << "text" << "Day per Month ";
    // The custom calendar status button is among what the WithCustomCalendarStatus switch from
    // initTestCase shows.
    QTest::newRow("frmCompanySetup cmdCustomCalendarStatus") << "frmCompanySetup" << "cmdCustomCalendarStatus" << "text" << "Custom Calendar Status";
    QTest::newRow("frmCompanySetup fraDisketteRemittanceFilePath") << "frmCompanySetup" << "fraDisketteRemittanceFilePath" << "text" << " Diskette Remittance File Path ";
    QTest::newRow("frmCompanySetup lblLabel(16)") << "frmCompanySetup" << "lblLabel(16)" << "text" << "ATM Disk (Bank) ";
    QTest::newRow("frmCompanySetup lblLabel(17)") << "frmCompanySetup" << "lblLabel(17)" << "text" << "SSS R-3 Disk ";
    QTest::newRow("frmCompanySetup lblLabel(20)") << "frmCompanySetup" << "lblLabel(20)" << "text" << "Pag-big Disk ";
    QTest::newRow("frmCompanySetup lblLabel(21)") << "frmCompanySetup" << "lblLabel(21)" << "text" << "SSS Salary Loan Disk ";
    QTest::newRow("frmCompanySetup lblLabel(22)") << "frmCompanySetup" << "lblLabel(22)" << "text" << "Alphalist Disk ";
    QTest::newRow("frmCompanySetup fra13thMonthPayDates") << "frmCompanySetup" << "fra13thMonthPayDates" << "text" << " 13th Month Pay Dates ";
    QTest::newRow("frmCompanySetup lblDate(6)") << "frmCompanySetup" << "lblDate(6)" << "text" << "Start Date ";
    QTest::newRow("frmCompanySetup lblDate(5)") << "frmCompanySetup" << "lblDate(5)" << "text" << "End Date ";
    QTest::newRow("frmCompanySetup lblLabel(37)") << "frmCompanySetup" << "lblLabel(37)" << "text" << "# of Months ";
    QTest::newRow("frmCompanySetup fraPagibigComputationType") << "frmCompanySetup" << "fraPagibigComputationType" << "text" << "Pag-ibig Computation Type";
    QTest::newRow("frmCompanySetup optFileValue(8)") << "frmCompanySetup" << "optFileValue(8)" << "text" << "Computed";
    QTest::newRow("frmCompanySetup optFileValue(9)") << "frmCompanySetup" << "optFileValue(9)" << "text" << "Mandatory";
    QTest::newRow("frmCompanySetup chkFileValue(4)") << "frmCompanySetup" << "chkFileValue(4)" << "text" << "Enable 13th Month Processing";
    QTest::newRow("frmCompanySetup cmdRestoreTaxLocation") << "frmCompanySetup" << "cmdRestoreTaxLocation" << "text" << "Restore Current Year Tax Data";
    // The signatory labels #1 to #7 map to lblLabel 23, 26, 24, 25, 27, 28 and 29, in that order.
    // Each row carries its own index, so a swapped pair shows up as a mismatch on both rows.
    QTest::newRow("frmCompanySetup lblLabel(23)") << "frmCompanySetup" << "lblLabel(23)" << "text" << "Report Signatory  #1 ";
    QTest::newRow("frmCompanySetup lblLabel(26)") << "frmCompanySetup" << "lblLabel(26)" << "text" << "Report Signatory  #2 ";
    QTest::newRow("frmCompanySetup lblLabel(24)") << "frmCompanySetup" << "lblLabel(24)" << "text" << "Report Signatory  #3 ";
    QTest::newRow("frmCompanySetup lblLabel(25)") << "frmCompanySetup" << "lblLabel(25)" << "text" << "Report Signatory  #4 ";
    QTest::newRow("frmCompanySetup lblLabel(27)") << "frmCompanySetup" << "lblLabel(27)" << "text" << "Report Signatory  #5 ";
    QTest::newRow("frmCompanySetup lblLabel(28)") << "frmCompanySetup" << "lblLabel(28)" << "text" << "Report Signatory  #6 ";
    QTest::newRow("frmCompanySetup lblLabel(29)") << "frmCompanySetup" << "lblLabel(29)" << "text" << "Report Signatory  #7 ";
    QTest::newRow("frmCompanySetup lblLabel(30)") << "frmCompanySetup" << "lblLabel(30)" << "text" << "Position of Tax OIC";
    QTest::newRow("frmCompanySetup lblLabel(31)") << "frmCompanySetup" << "lblLabel(31)" << "text" << "Administrator's Gender ";
    QTest::newRow("frmCompanySetup lblLabel(32)") << "frmCompanySetup" << "lblLabel(32)" << "text" << "Administrator's C. Status ";

    // Salary-grade and tax tables, salary history
    QTest::newRow("frmSalaryTable lblTitle") << "frmSalaryTable" << "lblTitle" << "text" << "SALARY GRADE TABLE";
    // Tooltip rows use the property "toolTip". shown skips its frame, tab and menu handling for
    // them and reads the property directly.
    QTest::newRow("frmSalaryTable sbtHelp tip") << "frmSalaryTable" << "sbtHelp" << "toolTip" << "Help";
    QTest::newRow("frmSalaryTable sbtClose tip") << "frmSalaryTable" << "sbtClose" << "toolTip" << "Close";
    QTest::newRow("frmSalaryTable lblLabel(18)") << "frmSalaryTable" << "lblLabel(18)" << "text" << "Date of TABLE ";
    QTest::newRow("frmSalaryTable cmdReload tip") << "frmSalaryTable" << "cmdReload" << "toolTip" << "Refresh table";
    // The leading blanks in "        Close" belong to the button's text and are compared exactly.
    QTest::newRow("frmSalaryTable cmdExit") << "frmSalaryTable" << "cmdExit" << "text" << "        Close";
    QTest::newRow("frmSalaryTable cmdExit tip") << "frmSalaryTable" << "cmdExit" << "toolTip" << "Exit this window";
    // The tax table rows repeat the salary table's controls and texts; only lblTitle differs.
    QTest::newRow("frmTaxTable lblTitle") << "frmTaxTable" << "lblTitle" << "text" << "TAX TABLE";
    QTest::newRow("frmTaxTable sbtHelp tip") << "frmTaxTable" << "sbtHelp" << "toolTip" << "Help";
    QTest::newRow("frmTaxTable sbtClose tip") << "frmTaxTable" << "sbtClose" << "toolTip" << "Close";
    QTest::newRow("frmTaxTable lblLabel(18)") << "frmTaxTable" << "lblLabel(18)" << "text" << "Date of TABLE ";
    QTest::newRow("frmTaxTable cmdReload tip") << "frmTaxTable" << "cmdReload" << "toolTip" << "Refresh table";
    QTest::newRow("frmTaxTable cmdExit") << "frmTaxTable" << "cmdExit" << "text" << "        Close";
    QTest::newRow("frmTaxTable cmdExit tip") << "frmTaxTable" << "cmdExit" << "toolTip" << "Exit this window";
    QTest::newRow("frmSalaryList lblTitle") << "frmSalaryList" << "lblTitle" << "text" << "Salary History";
    QTest::newRow("frmSalaryList sbtHelp tip") << "frmSalaryList" << "sbtHelp" << "toolTip" << "Help";
    // Unlike the two table windows, the salary list's close tooltips name the Esc key.
    QTest::newRow("frmSalaryList sbtClose tip") << "frmSalaryList" << "sbtClose" << "toolTip" << "Exit (Esc)";
    QTest::newRow("frmSalaryList fraDateCovered") << "frmSalaryList" << "fraDateCovered" << "text" << " Date Covered ";
    QTest::newRow("frmSalaryList cmdOK") << "frmSalaryList" << "cmdOK" << "text" << "          OK";
    QTest::newRow("frmSalaryList cmdExit") << "frmSalaryList" << "cmdExit" << "text" << "          Close";
    QTest::newRow("frmSalaryList cmdExit tip") << "frmSalaryList" << "cmdExit" << "toolTip" << "Exit this window (Esc)";

    // Custom calendar statuses
    QTest::newRow("frmCustomCalendarStatus caption") << "frmCustomCalendarStatus" << "frmCustomCalendarStatus" << "windowTitle" << "Custom Calendar Status";
    // The custom calendar status window is checked with the WithCustomCalendarStatus switch on, as
    // set in initTestCase.
    QTest::newRow("frmCustomCalendarStatus cmdDelete") << "frmCustomCalendarStatus" << "cmdDelete" << "text" << "Delete Selected Row";
    QTest::newRow("frmCustomCalendarStatus cmdSave") << "frmCustomCalendarStatus" << "cmdSave" << "text" << "Save";
    QTest::newRow("frmCustomCalendarStatus cmdExit") << "frmCustomCalendarStatus" << "cmdExit" << "text" << "Close";

    // Provincial address
    QTest::newRow("frmProvAddress lblTitle") << "frmProvAddress" << "lblTitle" << "text" << "Provincial Address";
    QTest::newRow("frmProvAddress sbtHelp tip") << "frmProvAddress" << "sbtHelp" << "toolTip" << "Help";
    QTest::newRow("frmProvAddress sbtClose tip") << "frmProvAddress" << "sbtClose" << "toolTip" << "Exit (Esc)";
    QTest::newRow("frmProvAddress lblLabel(0)") << "frmProvAddress" << "lblLabel(0)" << "text" << "Street";
    QTest::newRow("frmProvAddress lblLabel(1)") << "frmProvAddress" << "lblLabel(1)" << "text" << "Barangay";
    QTest::newRow("frmProvAddress lblLabel(2)") << "frmProvAddress" << "lblLabel(2)" << "text" << "ZIP Code";
    // The Save and Clear captions end in blanks, and the Close caption begins with a long run of
    // them; all of it is compared.
    QTest::newRow("frmProvAddress cmdSave") << "frmProvAddress" << "cmdSave" << "text" << "F2 - Save   ";
    QTest::newRow("frmProvAddress cmdClear") << "frmProvAddress" << "cmdClear" << "text" << "Clear     ";
    QTest::newRow("frmProvAddress cmdExit") << "frmProvAddress" << "cmdExit" << "text" << "                      Close";
    QTest::newRow("frmProvAddress cmdExit tip") << "frmProvAddress" << "cmdExit" << "toolTip" << "Exit this window (Esc)";

    // Employee selection list
    QTest::newRow("frmEmployeeList caption") << "frmEmployeeList" << "frmEmployeeList" << "windowTitle" << "Employee Selection List";
    // The list's commands form a single cmdFileValue array, checked as elements 0 to 5 in the
    // order the rows give.
    QTest::newRow("frmEmployeeList lblSearch") << "frmEmployeeList" << "lblSearch" << "text" << "Search";
    QTest::newRow("frmEmployeeList chkFileValue(0)") << "frmEmployeeList" << "chkFileValue(0)" << "text" << "Show selected items only";
    QTest::newRow("frmEmployeeList cmdFileValue(3)") << "frmEmployeeList" << "cmdFileValue(3)" << "text" << "Select All";
    QTest::newRow("frmEmployeeList cmdFileValue(0)") << "frmEmployeeList" << "cmdFileValue(0)" << "text" << "Unselect All";
    QTest::newRow("frmEmployeeList cmdFileValue(1)") << "frmEmployeeList" << "cmdFileValue(1)" << "text" << "Swap";
    QTest::newRow("frmEmployeeList cmdOK") << "frmEmployeeList" << "cmdOK" << "text" << "Pick Selection";
    QTest::newRow("frmEmployeeList cmdFileValue(2)") << "frmEmployeeList" << "cmdFileValue(2)" << "text" << "Refresh List";
    QTest::newRow("frmEmployeeList fraCommands") << "frmEmployeeList" << "fraCommands" << "text" << " Commands ";
    QTest::newRow("frmEmployeeList cmdFileValue(4)") << "frmEmployeeList" << "cmdFileValue(4)" << "text" << "Permanent Deletion";
    QTest::newRow("frmEmployeeList cmdFileValue(5)") << "frmEmployeeList" << "cmdFileValue(5)" << "text" << "Close";

    // Alert badges, their lists, the birthday window
    QTest::newRow("frmEvaluation lblEvaluation") << "frmEvaluation" << "lblEvaluation" << "text" << " For Evaluation";
    // Each badge label is read directly, blanks included: "    Expiring PRC " has four blanks
    // before the text and one after.
    QTest::newRow("frmExpiringContract lblExpiringContract") << "frmExpiringContract" << "lblExpiringContract" << "text" << " Expiring Contract ";
    QTest::newRow("frmExpiringPRC lblExpiringPRC") << "frmExpiringPRC" << "lblExpiringPRC" << "text" << "    Expiring PRC ";
    // frmEvaluationList is not a child of frmEvaluation, so captions() finds it in the window
    // registry instead. It clicks the window's badge and reads the title of the modal list that
    // opens.
    QTest::newRow("frmEvaluation caption") << "frmEvaluation" << "frmEvaluationList" << "windowTitle" << "LIST OF EMPLOYEES FOR EVALUATION";
    // The same list window, opened from another badge, is expected with another title: the one
    // this badge's click gives it.
    QTest::newRow("frmExpiringContract caption") << "frmExpiringContract" << "frmEvaluationList" << "windowTitle" << "LIST OF EMPLOYEES FOR RENEWAL OF CONTRACT";
    QTest::newRow("frmExpiringPRC caption") << "frmExpiringPRC" << "frmEvaluationList" << "windowTitle" << "LIST OF EMPLOYEES FOR RENEWAL OF PRC";
    // The birthday window has no badge row; its caption and title label are read from the window
    // as it is shown.
    QTest::newRow("frmBirthdayList caption") << "frmBirthdayList" << "frmBirthdayList" << "windowTitle" << "BirthDay Celebrants";
    QTest::newRow("frmBirthdayList lblTitle") << "frmBirthdayList" << "lblTitle" << "text" << " Celebrants of the Day";

    // Employee file: its frame, record buttons, walk and re-pick
    QTest::newRow("frmEmployeeFile caption") << "frmEmployeeFile" << "frmEmployeeFile" << "windowTitle" << " Employee File";
    // cmdFile(0) to (9) are the employee file's record buttons, looked up as cmdFile0 to cmdFile9.
    QTest::newRow("frmEmployeeFile cmdFile(0)") << "frmEmployeeFile" << "cmdFile(0)" << "text" << "Service Record";
    QTest::newRow("frmEmployeeFile cmdFile(1)") << "frmEmployeeFile" << "cmdFile(1)" << "text" << "Medical Record";
    QTest::newRow("frmEmployeeFile cmdFile(2)") << "frmEmployeeFile" << "cmdFile(2)" << "text" << "Trainings";
    QTest::newRow("frmEmployeeFile cmdFile(3)") << "frmEmployeeFile" << "cmdFile(3)" << "text" << "Examinations";
    QTest::newRow("frmEmployeeFile cmdFile(4)") << "frmEmployeeFile" << "cmdFile(4)" << "text" << "Education";
    QTest::newRow("frmEmployeeFile cmdFile(5)") << "frmEmployeeFile" << "cmdFile(5)" << "text" << "Allowance";
    QTest::newRow("frmEmployeeFile cmdFile(6)") << "frmEmployeeFile" << "cmdFile(6)" << "text" << "Memberships";
    QTest::newRow("frmEmployeeFile cmdFile(7)") << "frmEmployeeFile" << "cmdFile(7)" << "text" << "Accomplishments";
    QTest::newRow("frmEmployeeFile cmdFile(8)") << "frmEmployeeFile" << "cmdFile(8)" << "text" << "Message";
    QTest::newRow("frmEmployeeFile cmdFile(9)") << "frmEmployeeFile" << "cmdFile(9)" << "text" << "Overtime";
    // Opened in edit mode: Add/Cancel reads "Cancel".
    QTest::newRow("frmEmployeeFile cmdAddCancel") << "frmEmployeeFile" << "cmdAddCancel" << "text" << "Cancel";
    // The F-key hint labels read only the key's name; the same hints recur in the record windows
    // below.
    QTest::newRow("frmEmployeeFile lblF3") << "frmEmployeeFile" << "lblF3" << "text" << "F3";
    QTest::newRow("frmEmployeeFile lblF4") << "frmEmployeeFile" << "lblF4" << "text" << "F4";
    QTest::newRow("frmEmployeeFile lblF9") << "frmEmployeeFile" << "lblF9" << "text" << "F9";
    QTest::newRow("frmEmployeeFile lblF10") << "frmEmployeeFile" << "lblF10" << "text" << "F10";
    QTest::newRow("frmEmployeeFile lblF11") << "frmEmployeeFile" << "lblF11" << "text" << "F11";
    QTest::newRow("frmEmployeeFile lblF12") << "frmEmployeeFile" << "lblF12" << "text" << "F12";
    // Button captions carry their key in brackets. "[F2]   Save" has three blanks between the key
    // and the word, and they are compared.
    QTest::newRow("frmEmployeeFile cmdSaveAll") << "frmEmployeeFile" << "cmdSaveAll" << "text" << "[F2]   Save";
    QTest::newRow("frmEmployeeFile cmdExit") << "frmEmployeeFile" << "cmdExit" << "text" << "[Esc]  Close";
    // sstEmployeeFile(0) to (9) are tab pages, read by their tab captions. "Wage && Tax" below
    // keeps its doubled ampersand as stored.
    QTest::newRow("frmEmployeeFile sstEmployeeFile(0)") << "frmEmployeeFile" << "sstEmployeeFile(0)" << "text" << "Identification";
    QTest::newRow("frmEmployeeFile sstEmployeeFile(1)") << "frmEmployeeFile" << "sstEmployeeFile(1)" << "text" << "Other Details";
    QTest::newRow("frmEmployeeFile sstEmployeeFile(2)") << "frmEmployeeFile" << "sstEmployeeFile(2)" << "text" << "Employment";
    QTest::newRow("frmEmployeeFile sstEmployeeFile(3)") << "frmEmployeeFile" << "sstEmployeeFile(3)" << "text" << "Wage && Tax";
    QTest::newRow("frmEmployeeFile sstEmployeeFile(4)") << "frmEmployeeFile" << "sstEmployeeFile(4)" << "text" << "Contacts";
    QTest::newRow("frmEmployeeFile sstEmployeeFile(5)") << "frmEmployeeFile" << "sstEmployeeFile(5)" << "text" << "Dependents";
    QTest::newRow("frmEmployeeFile sstEmployeeFile(6)") << "frmEmployeeFile" << "sstEmployeeFile(6)" << "text" << "Leaves";
    QTest::newRow("frmEmployeeFile sstEmployeeFile(7)") << "frmEmployeeFile" << "sstEmployeeFile(7)" << "text" << "Special Skills";
    QTest::newRow("frmEmployeeFile sstEmployeeFile(8)") << "frmEmployeeFile" << "sstEmployeeFile(8)" << "text" << "Offenses";
    QTest::newRow("frmEmployeeFile sstEmployeeFile(9)") << "frmEmployeeFile" << "sstEmployeeFile(9)" << "text" << "Photo";
    QTest::newRow("frmEmployeeFile Frame11") << "frmEmployeeFile" << "Frame11" << "text" << " Employment Dates ";
    // SSTab1(0) and (1) are looked up as SSTab10 and SSTab11: the base name's own digit followed
    // by the index.
    QTest::newRow("frmEmployeeFile SSTab1(0)") << "frmEmployeeFile" << "SSTab1(0)" << "text" << "Dates 1";
    QTest::newRow("frmEmployeeFile SSTab1(1)") << "frmEmployeeFile" << "SSTab1(1)" << "text" << "Dates 2";
    // The Lecture and Laboratory tabs are the rates that the ViewLecRate and ViewLabRate switches
    // show; Basic Rate is checked beside them.
    QTest::newRow("frmEmployeeFile sstFileValue(0)") << "frmEmployeeFile" << "sstFileValue(0)" << "text" << "Basic Rate";
    QTest::newRow("frmEmployeeFile sstFileValue(1)") << "frmEmployeeFile" << "sstFileValue(1)" << "text" << "Lecture";
    QTest::newRow("frmEmployeeFile sstFileValue(2)") << "frmEmployeeFile" << "sstFileValue(2)" << "text" << "Laboratory";
    // A frame with an index is a group box in a control array: Frame9(1) is the object Frame91,
    // read through its title.
    QTest::newRow("frmEmployeeFile Frame9(1)") << "frmEmployeeFile" << "Frame9(1)" << "text" << " Personal/Employment Numbers ";
    QTest::newRow("frmEmployeeFile Frame2(0)") << "frmEmployeeFile" << "Frame2(0)" << "text" << " Contact Numbers / Persons";
    QTest::newRow("frmEmployeeFile Frame3(0)") << "frmEmployeeFile" << "Frame3(0)" << "text" << " Address Information (City)";
    // The button that leads to the provincial address; the window it names is checked on its own
    // above.
    QTest::newRow("frmEmployeeFile cmdProvAddress") << "frmEmployeeFile" << "cmdProvAddress" << "text" << "Provincial Address";
    QTest::newRow("frmEmployeeFile Frame3(1)") << "frmEmployeeFile" << "Frame3(1)" << "text" << " Dependent's Information ";
    QTest::newRow("frmEmployeeFile cmdAddDependent") << "frmEmployeeFile" << "cmdAddDependent" << "text" << "Add";
    QTest::newRow("frmEmployeeFile cmdSaveDependent") << "frmEmployeeFile" << "cmdSaveDependent" << "text" << "Save";
    QTest::newRow("frmEmployeeFile cmdRemoveDependent") << "frmEmployeeFile" << "cmdRemoveDependent" << "text" << "Remove";
    QTest::newRow("frmEmployeeFile Frame10(2)") << "frmEmployeeFile" << "Frame10(2)" << "text" << " Leaves Usage Ledger ";
    QTest::newRow("frmEmployeeFile cmdAddLeave") << "frmEmployeeFile" << "cmdAddLeave" << "text" << "Add";
    QTest::newRow("frmEmployeeFile cmdRemoveLeave") << "frmEmployeeFile" << "cmdRemoveLeave" << "text" << "Remove";
    QTest::newRow("frmEmployeeFile cmdSaveLeave") << "frmEmployeeFile" << "cmdSaveLeave" << "text" << "Save";
    QTest::newRow("frmEmployeeFile cmdFileAdvanceLeave") << "frmEmployeeFile" << "cmdFileAdvanceLeave" << "text" << "File Advance Leave";
    QTest::newRow("frmEmployeeFile Frame3(2)") << "frmEmployeeFile" << "Frame3(2)" << "text" << " Skill's Information ";
    QTest::newRow("frmEmployeeFile cmdAddSkill") << "frmEmployeeFile" << "cmdAddSkill" << "text" << "Add";
    QTest::newRow("frmEmployeeFile cmdSaveSkill") << "frmEmployeeFile" << "cmdSaveSkill" << "text" << "Save";
    QTest::newRow("frmEmployeeFile cmdRemoveSkill") << "frmEmployeeFile" << "cmdRemoveSkill" << "text" << "Remove";
    QTest::newRow("frmEmployeeFile Frame3(3)") << "frmEmployeeFile" << "Frame3(3)" << "text" << " Offense's Information ";
    QTest::newRow("frmEmployeeFile cmdAddOffense") << "frmEmployeeFile" << "cmdAddOffense" << "text" << "Add";
    QTest::newRow("frmEmployeeFile cmdSaveOffense") << "frmEmployeeFile" << "cmdSaveOffense" << "text" << "Save";
    QTest::newRow("frmEmployeeFile cmdRemoveOffense") << "frmEmployeeFile" << "cmdRemoveOffense" << "text" << "Remove";
    QTest::newRow("frmEmployeeFile cmdAddPicture") << "frmEmployeeFile" << "cmdAddPicture" << "text" << "Add Picture...";
    // Its labels, as its load shows them: a blank, then the caption without its blanks.
    QTest::newRow("frmEmployeeFile lblLabel(0)") << "frmEmployeeFile" << "lblLabel(0)" << "text" << " Employee #";
    // The label indices are not in caption order: lblLabel(84) for MI and 93 to 95 for the titles
    // and machine number come between 3 and 4.
    QTest::newRow("frmEmployeeFile lblLabel(1)") << "frmEmployeeFile" << "lblLabel(1)" << "text" << " Lastname";
    QTest::newRow("frmEmployeeFile lblLabel(2)") << "frmEmployeeFile" << "lblLabel(2)" << "text" << " Firstname";
    QTest::newRow("frmEmployeeFile lblLabel(3)") << "frmEmployeeFile" << "lblLabel(3)" << "text" << " Middlename";
    QTest::newRow("frmEmployeeFile lblLabel(84)") << "frmEmployeeFile" << "lblLabel(84)" << "text" << " MI";
    QTest::newRow("frmEmployeeFile lblLabel(93)") << "frmEmployeeFile" << "lblLabel(93)" << "text" << " Name Title";
    QTest::newRow("frmEmployeeFile lblLabel(94)") << "frmEmployeeFile" << "lblLabel(94)" << "text" << " Title";
    // The Machine # label is the machine number that the ViewMacNum switch set in initTestCase
    // shows.
    QTest::newRow("frmEmployeeFile lblLabel(95)") << "frmEmployeeFile" << "lblLabel(95)" << "text" << " Machine #";
    QTest::newRow("frmEmployeeFile lblLabel(4)") << "frmEmployeeFile" << "lblLabel(4)" << "text" << " Birthplace";
    // lblDate and lblAge are arrays separate from lblLabel, so lblDate(0) is the object lblDate0,
    // not lblLabel0.
    QTest::newRow("frmEmployeeFile lblDate(0)") << "frmEmployeeFile" << "lblDate(0)" << "text" << " Birthdate";
    QTest::newRow("frmEmployeeFile lblAge(0)") << "frmEmployeeFile" << "lblAge(0)" << "text" << " Yr";
    QTest::newRow("frmEmployeeFile lblAge(1)") << "frmEmployeeFile" << "lblAge(1)" << "text" << " Mn";
    QTest::newRow("frmEmployeeFile lblAge(2)") << "frmEmployeeFile" << "lblAge(2)" << "text" << " Dy";
    QTest::newRow("frmEmployeeFile lblLabel(6)") << "frmEmployeeFile" << "lblLabel(6)" << "text" << " Nationality";
    QTest::newRow("frmEmployeeFile lblLabel(7)") << "frmEmployeeFile" << "lblLabel(7)" << "text" << " Religion";
    QTest::newRow("frmEmployeeFile lblLabel(8)") << "frmEmployeeFile" << "lblLabel(8)" << "text" << " Civil Status";
    QTest::newRow("frmEmployeeFile lblLabel(9)") << "frmEmployeeFile" << "lblLabel(9)" << "text" << " Gender";
    QTest::newRow("frmEmployeeFile lblLabel(10)") << "frmEmployeeFile" << "lblLabel(10)" << "text" << " Blood Type";
    QTest::newRow("frmEmployeeFile lblLabel(11)") << "frmEmployeeFile" << "lblLabel(11)" << "text" << " IQ Rating";
    QTest::newRow("frmEmployeeFile lblLabel(12)") << "frmEmployeeFile" << "lblLabel(12)" << "text" << " Maiden Name";
    QTest::newRow("frmEmployeeFile lblLabel(13)") << "frmEmployeeFile" << "lblLabel(13)" << "text" << " Distinguishing Mark";
    QTest::newRow("frmEmployeeFile lblLabel(43)") << "frmEmployeeFile" << "lblLabel(43)" << "text" << " Height (ft)";
    QTest::newRow("frmEmployeeFile lblLabel(44)") << "frmEmployeeFile" << "lblLabel(44)" << "text" << " Weight (lbs)";
    QTest::newRow("frmEmployeeFile lblLabel(14)") << "frmEmployeeFile" << "lblLabel(14)" << "text" << " Spouse's Name";
    QTest::newRow("frmEmployeeFile lblLabel(15)") << "frmEmployeeFile" << "lblLabel(15)" << "text" << " Occupation";
    QTest::newRow("frmEmployeeFile lblLabel(71)") << "frmEmployeeFile" << "lblLabel(71)" << "text" << " No. of Children";
    QTest::newRow("frmEmployeeFile lblLabel(16)") << "frmEmployeeFile" << "lblLabel(16)" << "text" << " Father's Name";
    QTest::newRow("frmEmployeeFile lblLabel(17)") << "frmEmployeeFile" << "lblLabel(17)" << "text" << " Occupation";
    QTest::newRow("frmEmployeeFile lblLabel(18)") << "frmEmployeeFile" << "lblLabel(18)" << "text" << " Birth Place";
    QTest::newRow("frmEmployeeFile lblLabel(19)") << "frmEmployeeFile" << "lblLabel(19)" << "text" << " Address";
    QTest::newRow("frmEmployeeFile lblLabel(20)") << "frmEmployeeFile" << "lblLabel(20)" << "text" << " Mother's Name";
    QTest::newRow("frmEmployeeFile lblLabel(21)") << "frmEmployeeFile" << "lblLabel(21)" << "text" << " Occupation";
    QTest::newRow("frmEmployeeFile lblLabel(22)") << "frmEmployeeFile" << "lblLabel(22)" << "text" << " Birthplace";
    QTest::newRow("frmEmployeeFile lblLabel(23)") << "frmEmployeeFile" << "lblLabel(23)" << "text" << " Address";
    QTest::newRow("frmEmployeeFile lblLabel(24)") << "frmEmployeeFile" << "lblLabel(24)" << "text" << " Department";
    QTest::newRow("frmEmployeeFile lblLabel(74)") << "frmEmployeeFile" << "lblLabel(74)" << "text" << " Section";
    QTest::newRow("frmEmployeeFile lblLabel(25)") << "frmEmployeeFile" << "lblLabel(25)" << "text" << " Position";
    QTest::newRow("frmEmployeeFile lblLabel(26)") << "frmEmployeeFile" << "lblLabel(26)" << "text" << " Employment Type";
    QTest::newRow("frmEmployeeFile lblLabel(27)") << "frmEmployeeFile" << "lblLabel(27)" << "text" << " Employee Status";
    QTest::newRow("frmEmployeeFile lblLabel(28)") << "frmEmployeeFile" << "lblLabel(28)" << "text" << " Employment Mode";
    QTest::newRow("frmEmployeeFile lblLabel(29)") << "frmEmployeeFile" << "lblLabel(29)" << "text" << " Report Group";
    QTest::newRow("frmEmployeeFile lblLabel(50)") << "frmEmployeeFile" << "lblLabel(50)" << "text" << " Nature";
    QTest::newRow("frmEmployeeFile lblLabel(30)") << "frmEmployeeFile" << "lblLabel(30)" << "text" << " Resign Reason";
    QTest::newRow("frmEmployeeFile lblLabel(31)") << "frmEmployeeFile" << "lblLabel(31)" << "text" << " Commendation";
    QTest::newRow("frmEmployeeFile lblDate(1)") << "frmEmployeeFile" << "lblDate(1)" << "text" << " Date Hired";
    QTest::newRow("frmEmployeeFile lblDate(2)") << "frmEmployeeFile" << "lblDate(2)" << "text" << " Date Resigned";
    QTest::newRow("frmEmployeeFile lblDate(7)") << "frmEmployeeFile" << "lblDate(7)" << "text" << " Longevity Start";
    QTest::newRow("frmEmployeeFile lblDate(8)") << "frmEmployeeFile" << "lblDate(8)" << "text" << " Masteral Start";
    QTest::newRow("frmEmployeeFile lblDate(10)") << "frmEmployeeFile" << "lblDate(10)" << "text" << " Contract Start";
    QTest::newRow("frmEmployeeFile lblDate(11)") << "frmEmployeeFile" << "lblDate(11)" << "text" << " Contract End";
    QTest::newRow("frmEmployeeFile lblDate(3)") << "frmEmployeeFile" << "lblDate(3)" << "text" << " Salary Table Date";
    QTest::newRow("frmEmployeeFile lblDate(14)") << "frmEmployeeFile" << "lblDate(14)" << "text" << " PRC Expiration";
    QTest::newRow("frmEmployeeFile lblDate(15)") << "frmEmployeeFile" << "lblDate(15)" << "text" << " Casual Date";
    QTest::newRow("frmEmployeeFile lblDate(16)") << "frmEmployeeFile" << "lblDate(16)" << "text" << " Probationary";
    QTest::newRow("frmEmployeeFile lblDate(17)") << "frmEmployeeFile" << "lblDate(17)" << "text" << " Regularization";
    QTest::newRow("frmEmployeeFile lblLabel(38)") << "frmEmployeeFile" << "lblLabel(38)" << "text" << " Salary Scheme";
    QTest::newRow("frmEmployeeFile lblLabel(39)") << "frmEmployeeFile" << "lblLabel(39)" << "text" << " Tax Code";
    QTest::newRow("frmEmployeeFile lblLabel(52)") << "frmEmployeeFile" << "lblLabel(52)" << "text" << " Salary Grade";
    QTest::newRow("frmEmployeeFile lblLabel(51)") << "frmEmployeeFile" << "lblLabel(51)" << "text" << " Step";
    QTest::newRow("frmEmployeeFile lblLabel(68)") << "frmEmployeeFile" << "lblLabel(68)" << "text" << " Item";
    QTest::newRow("frmEmployeeFile lblLabel(63)") << "frmEmployeeFile" << "lblLabel(63)" << "text" << " -";
    QTest::newRow("frmEmployeeFile lblLabel(72)") << "frmEmployeeFile" << "lblLabel(72)" << "text" << " Next Rate";
    QTest::newRow("frmEmployeeFile lblLabel(73)") << "frmEmployeeFile" << "lblLabel(73)" << "text" << " Previous Rate";
    QTest::newRow("frmEmployeeFile lblDate(9)") << "frmEmployeeFile" << "lblDate(9)" << "text" << " Effectivity Date";
    QTest::newRow("frmEmployeeFile chkFileValue(1)") << "frmEmployeeFile" << "chkFileValue(1)" << "text" << "Additional Rate for Masteral";
    // Monthly, Daily, Hourly and Minutely appear in three sets. The first set counts down, 35 to
    // 32; the next two count up, 75 to 78 and 79 to 82.
    QTest::newRow("frmEmployeeFile lblLabel(35)") << "frmEmployeeFile" << "lblLabel(35)" << "text" << " Monthly";
    QTest::newRow("frmEmployeeFile lblLabel(34)") << "frmEmployeeFile" << "lblLabel(34)" << "text" << " Daily";
    QTest::newRow("frmEmployeeFile lblLabel(33)") << "frmEmployeeFile" << "lblLabel(33)" << "text" << " Hourly";
    QTest::newRow("frmEmployeeFile lblLabel(32)") << "frmEmployeeFile" << "lblLabel(32)" << "text" << " Minutely";
    QTest::newRow("frmEmployeeFile lblLabel(75)") << "frmEmployeeFile" << "lblLabel(75)" << "text" << " Monthly";
    QTest::newRow("frmEmployeeFile lblLabel(76)") << "frmEmployeeFile" << "lblLabel(76)" << "text" << " Daily";
    QTest::newRow("frmEmployeeFile lblLabel(77)") << "frmEmployeeFile" << "lblLabel(77)" << "text" << " Hourly";
    QTest::newRow("frmEmployeeFile lblLabel(78)") << "frmEmployeeFile" << "lblLabel(78)" << "text" << " Minutely";
    QTest::newRow("frmEmployeeFile lblLabel(79)") << "frmEmployeeFile" << "lblLabel(79)" << "text" << " Monthly";
    QTest::newRow("frmEmployeeFile lblLabel(80)") << "frmEmployeeFile" << "lblLabel(80)" << "text" << " Daily";
    QTest::newRow("frmEmployeeFile lblLabel(81)") << "frmEmployeeFile" << "lblLabel(81)" << "text" << " Hourly";
    QTest::newRow("frmEmployeeFile lblLabel(82)") << "frmEmployeeFile" << "lblLabel(82)" << "text" << " Minutely";
    QTest::newRow("frmEmployeeFile lblLabel(5)") << "frmEmployeeFile" << "lblLabel(5)" << "text" << " TIN";
    QTest::newRow("frmEmployeeFile lblLabel(45)") << "frmEmployeeFile" << "lblLabel(45)" << "text" << " SSS #";
    QTest::newRow("frmEmployeeFile lblLabel(46)") << "frmEmployeeFile" << "lblLabel(46)" << "text" << " PHIC #";
    QTest::newRow("frmEmployeeFile lblLabel(47)") << "frmEmployeeFile" << "lblLabel(47)" << "text" << " Pag-ibig #";
    QTest::newRow("frmEmployeeFile lblLabel(48)") << "frmEmployeeFile" << "lblLabel(48)" << "text" << " PRC #";
    QTest::newRow("frmEmployeeFile lblLabel(49)") << "frmEmployeeFile" << "lblLabel(49)" << "text" << " Bank Accnt #";
    QTest::newRow("frmEmployeeFile lblLabel(92)") << "frmEmployeeFile" << "lblLabel(92)" << "text" << " PERAA #";
    QTest::newRow("frmEmployeeFile lblLabel(53)") << "frmEmployeeFile" << "lblLabel(53)" << "text" << " Home #";
    QTest::newRow("frmEmployeeFile lblLabel(54)") << "frmEmployeeFile" << "lblLabel(54)" << "text" << " Business #";
    QTest::newRow("frmEmployeeFile lblLabel(55)") << "frmEmployeeFile" << "lblLabel(55)" << "text" << " Mobile #";
    QTest::newRow("frmEmployeeFile lblLabel(56)") << "frmEmployeeFile" << "lblLabel(56)" << "text" << " Fax #";
    QTest::newRow("frmEmployeeFile lblLabel(57)") << "frmEmployeeFile" << "lblLabel(57)" << "text" << " Email Address";
    QTest::newRow("frmEmployeeFile lblLabel(58)") << "frmEmployeeFile" << "lblLabel(58)" << "text" << " Web Site";
    QTest::newRow("frmEmployeeFile lblLabel(59)") << "frmEmployeeFile" << "lblLabel(59)" << "text" << " Others";
    QTest::newRow("frmEmployeeFile lblLabel(60)") << "frmEmployeeFile" << "lblLabel(60)" << "text" << " Contact Person";
    QTest::newRow("frmEmployeeFile lblLabel(61)") << "frmEmployeeFile" << "lblLabel(61)" << "text" << " Number / Info";
    QTest::newRow("frmEmployeeFile lblLabel(40)") << "frmEmployeeFile" << "lblLabel(40)" << "text" << " Street";
    QTest::newRow("frmEmployeeFile lblLabel(41)") << "frmEmployeeFile" << "lblLabel(41)" << "text" << " Barangay";
    QTest::newRow("frmEmployeeFile lblLabel(42)") << "frmEmployeeFile" << "lblLabel(42)" << "text" << " ZIP Code";
    QTest::newRow("frmEmployeeFile lblLabel(36)") << "frmEmployeeFile" << "lblLabel(36)" << "text" << " Name";
    QTest::newRow("frmEmployeeFile lblDate(4)") << "frmEmployeeFile" << "lblDate(4)" << "text" << " Birthdate";
    QTest::newRow("frmEmployeeFile lblLabel(64)") << "frmEmployeeFile" << "lblLabel(64)" << "text" << " Age";
    QTest::newRow("frmEmployeeFile lblYears") << "frmEmployeeFile" << "lblYears" << "text" << " Years";
    QTest::newRow("frmEmployeeFile lblLabel(70)") << "frmEmployeeFile" << "lblLabel(70)" << "text" << " Months";
    QTest::newRow("frmEmployeeFile lblLabel(69)") << "frmEmployeeFile" << "lblLabel(69)" << "text" << " Days";
    QTest::newRow("frmEmployeeFile lblLabel(62)") << "frmEmployeeFile" << "lblLabel(62)" << "text" << " Civil Status";
    QTest::newRow("frmEmployeeFile lblLabel(37)") << "frmEmployeeFile" << "lblLabel(37)" << "text" << " Relationship";
    QTest::newRow("frmEmployeeFile chkFileValue(0)") << "frmEmployeeFile" << "chkFileValue(0)" << "text" << "Qualified Dependent";
    QTest::newRow("frmEmployeeFile lblLabel(85)") << "frmEmployeeFile" << "lblLabel(85)" << "text" << " Vacation Leave";
    // The arrow labels are text like any other, " -->" with its leading blank.
    QTest::newRow("frmEmployeeFile lblLabel(90)") << "frmEmployeeFile" << "lblLabel(90)" << "text" << " -->";
    QTest::newRow("frmEmployeeFile lblLabel(86)") << "frmEmployeeFile" << "lblLabel(86)" << "text" << " Sick Leave";
    QTest::newRow("frmEmployeeFile lblLabel(89)") << "frmEmployeeFile" << "lblLabel(89)" << "text" << " -->";
    QTest::newRow("frmEmployeeFile lblLabel(87)") << "frmEmployeeFile" << "lblLabel(87)" << "text" << " Leave Code";
    QTest::newRow("frmEmployeeFile lblDate(12)") << "frmEmployeeFile" << "lblDate(12)" << "text" << " Start Date";
    QTest::newRow("frmEmployeeFile lblDate(13)") << "frmEmployeeFile" << "lblDate(13)" << "text" << " End Date";
    QTest::newRow("frmEmployeeFile chkFileValue(2)") << "frmEmployeeFile" << "chkFileValue(2)" << "text" << "Half day";
    // "Without  Pay" has two blanks, and the comparison keeps both.
    QTest::newRow("frmEmployeeFile chkFileValue(3)") << "frmEmployeeFile" << "chkFileValue(3)" << "text" << "Without  Pay";
    QTest::newRow("frmEmployeeFile lblLabel(66)") << "frmEmployeeFile" << "lblLabel(66)" << "text" << " Skill Code";
    QTest::newRow("frmEmployeeFile lblLabel(65)") << "frmEmployeeFile" << "lblLabel(65)" << "text" << " Offense Code";
    QTest::newRow("frmEmployeeFile lblLabel(67)") << "frmEmployeeFile" << "lblLabel(67)" << "text" << " Penalty";
    QTest::newRow("frmEmployeeFile lblDate(5)") << "frmEmployeeFile" << "lblDate(5)" << "text" << " Start Date";
    QTest::newRow("frmEmployeeFile lblDate(6)") << "frmEmployeeFile" << "lblDate(6)" << "text" << " End Date";

    // Advance leaves
    QTest::newRow("frmLeavesAdvance caption") << "frmLeavesAdvance" << "frmLeavesAdvance" << "windowTitle" << " Advance Leave Entry";
    // The advance leave window uses the same array names as the employee file's leave tab, but
    // with trailing instead of leading blanks: lblLabel(87) is "Leave Code " here and " Leave
    // Code" there.
    QTest::newRow("frmLeavesAdvance fraDetails") << "frmLeavesAdvance" << "fraDetails" << "text" << "Details";
    QTest::newRow("frmLeavesAdvance lblLabel(87)") << "frmLeavesAdvance" << "lblLabel(87)" << "text" << "Leave Code ";
    QTest::newRow("frmLeavesAdvance lblDate(12)") << "frmLeavesAdvance" << "lblDate(12)" << "text" << "Start Date ";
    QTest::newRow("frmLeavesAdvance lblDate(13)") << "frmLeavesAdvance" << "lblDate(13)" << "text" << "End Date ";
    QTest::newRow("frmLeavesAdvance lblLabel(88)") << "frmLeavesAdvance" << "lblLabel(88)" << "text" << "Remarks ";
    // The check boxes keep the employee file's captions, including the doubled blank of "Without
    // Pay".
    QTest::newRow("frmLeavesAdvance chkFileValue(2)") << "frmLeavesAdvance" << "chkFileValue(2)" << "text" << "Half day";
    QTest::newRow("frmLeavesAdvance chkFileValue(3)") << "frmLeavesAdvance" << "chkFileValue(3)" << "text" << "Without  Pay";
    QTest::newRow("frmLeavesAdvance cmdAddLeaveAdvance") << "frmLeavesAdvance" << "cmdAddLeaveAdvance" << "text" << "Add";
    QTest::newRow("frmLeavesAdvance cmdRemoveLeaveAdvance") << "frmLeavesAdvance" << "cmdRemoveLeaveAdvance" << "text" << "Remove";
    QTest::newRow("frmLeavesAdvance cmdSaveLeaveAdvance") << "frmLeavesAdvance" << "cmdSaveLeaveAdvance" << "text" << "Save";
    QTest::newRow("frmLeavesAdvance fraAdvanceLeaveList") << "frmLeavesAdvance" << "fraAdvanceLeaveList" << "text" << "Advance Leave List";
    QTest::newRow("frmLeavesAdvance fraLeaveList") << "frmLeavesAdvance" << "fraLeaveList" << "text" << "Leave List";
    QTest::newRow("frmLeavesAdvance cmdExit") << "frmLeavesAdvance" << "cmdExit" << "text" << "Close";

    // The record list windows: the profile header, walk, re-pick and close of each
    QTest::newRow("frmMedicalRecord Frame4") << "frmMedicalRecord" << "Frame4" << "text" << " Profile Info ";
    // The profile header, Frame4 and lblLabel 0 to 6, is checked in each record window that has
    // it, always in the index order 0, 3, 1, 4, 5, 2, 6.
    QTest::newRow("frmMedicalRecord lblLabel(0)") << "frmMedicalRecord" << "lblLabel(0)" << "text" << "Employee # ";
    QTest::newRow("frmMedicalRecord lblLabel(3)") << "frmMedicalRecord" << "lblLabel(3)" << "text" << "Name ";
    QTest::newRow("frmMedicalRecord lblLabel(1)") << "frmMedicalRecord" << "lblLabel(1)" << "text" << "Civil Status ";
    QTest::newRow("frmMedicalRecord lblLabel(4)") << "frmMedicalRecord" << "lblLabel(4)" << "text" << "Department ";
    QTest::newRow("frmMedicalRecord lblLabel(5)") << "frmMedicalRecord" << "lblLabel(5)" << "text" << "Position ";
    QTest::newRow("frmMedicalRecord lblLabel(2)") << "frmMedicalRecord" << "lblLabel(2)" << "text" << "Date Hired ";
    QTest::newRow("frmMedicalRecord lblLabel(6)") << "frmMedicalRecord" << "lblLabel(6)" << "text" << "Gender ";
    QTest::newRow("frmTraining Frame4") << "frmTraining" << "Frame4" << "text" << " Profile Info ";
    QTest::newRow("frmTraining lblLabel(0)") << "frmTraining" << "lblLabel(0)" << "text" << "Employee # ";
    QTest::newRow("frmTraining lblLabel(3)") << "frmTraining" << "lblLabel(3)" << "text" << "Name ";
    QTest::newRow("frmTraining lblLabel(1)") << "frmTraining" << "lblLabel(1)" << "text" << "Civil Status ";
    QTest::newRow("frmTraining lblLabel(4)") << "frmTraining" << "lblLabel(4)" << "text" << "Department ";
    QTest::newRow("frmTraining lblLabel(5)") << "frmTraining" << "lblLabel(5)" << "text" << "Position ";
    QTest::newRow("frmTraining lblLabel(2)") << "frmTraining" << "lblLabel(2)" << "text" << "Date Hired ";
    QTest::newRow("frmTraining lblLabel(6)") << "frmTraining" << "lblLabel(6)" << "text" << "Gender ";
    QTest::newRow("frmExamination Frame4") << "frmExamination" << "Frame4" << "text" << " Profile Info ";
    QTest::newRow("frmExamination lblLabel(0)") << "frmExamination" << "lblLabel(0)" << "text" << "Employee # ";
    QTest::newRow("frmExamination lblLabel(3)") << "frmExamination" << "lblLabel(3)" << "text" << "Name ";
    QTest::newRow("frmExamination lblLabel(1)") << "frmExamination" << "lblLabel(1)" << "text" << "Civil Status ";
    QTest::newRow("frmExamination lblLabel(4)") << "frmExamination" << "lblLabel(4)" << "text" << "Department ";
    QTest::newRow("frmExamination lblLabel(5)") << "frmExamination" << "lblLabel(5)" << "text" << "Position ";
    QTest::newRow("frmExamination lblLabel(2)") << "frmExamination" << "lblLabel(2)" << "text" << "Date Hired ";
    QTest::newRow("frmExamination lblLabel(6)") << "frmExamination" << "lblLabel(6)" << "text" << "Gender ";
    // cmdPosition(1) is Previous and cmdPosition(0) is Next: the index order is the reverse of the
    // captions' order.
    QTest::newRow("frmMedicalRecord cmdPosition(1) tip") << "frmMedicalRecord" << "cmdPosition(1)" << "toolTip" << "Previous (Ctrl-PgUp)";
    QTest::newRow("frmMedicalRecord cmdPosition(0) tip") << "frmMedicalRecord" << "cmdPosition(0)" << "toolTip" << "Next (Ctrl-PgDn)";
    QTest::newRow("frmMedicalRecord cmdExit") << "frmMedicalRecord" << "cmdExit" << "text" << "Close";
    QTest::newRow("frmExamination cmdPosition(1) tip") << "frmExamination" << "cmdPosition(1)" << "toolTip" << "Previous (Ctrl-PgUp)";
    QTest::newRow("frmExamination cmdPosition(0) tip") << "frmExamination" << "cmdPosition(0)" << "toolTip" << "Next (Ctrl-PgDn)";
    QTest::newRow("frmExamination cmdExit") << "frmExamination" << "cmdExit" << "text" << "Close";
    // Medical records
    QTest::newRow("frmMedicalRecord caption") << "frmMedicalRecord" << "frmMedicalRecord" << "windowTitle" << " Medical Record";
    // Here the employee-list button is element 3 of cmdDepartment, looked up as cmdDepartment3;
    // the other record windows in this table use element 0.
    QTest::newRow("frmMedicalRecord cmdDepartment(3) tip") << "frmMedicalRecord" << "cmdDepartment(3)" << "toolTip" << "Employee List";
    // The title is expected to end in "(0)", and initTestCase adds no medical record for the
    // employee.
    QTest::newRow("frmMedicalRecord fmeList") << "frmMedicalRecord" << "fmeList" << "text" << " List of MedRec (0)";
    QTest::newRow("frmMedicalRecord cmdAddMedicalRecord") << "frmMedicalRecord" << "cmdAddMedicalRecord" << "text" << "Add";
    QTest::newRow("frmMedicalRecord cmdRemoveMedicalRecord") << "frmMedicalRecord" << "cmdRemoveMedicalRecord" << "text" << "Remove";
    QTest::newRow("frmMedicalRecord Frame1") << "frmMedicalRecord" << "Frame1" << "text" << " Modification Details ";
    QTest::newRow("frmMedicalRecord lblLabel(7)") << "frmMedicalRecord" << "lblLabel(7)" << "text" << "Record Code ";
    QTest::newRow("frmMedicalRecord lblLabel(8)") << "frmMedicalRecord" << "lblLabel(8)" << "text" << "Description ";
    QTest::newRow("frmMedicalRecord lblScope") << "frmMedicalRecord" << "lblScope" << "text" << "Scope ";
    QTest::newRow("frmMedicalRecord lblDate(0)") << "frmMedicalRecord" << "lblDate(0)" << "text" << "From";
    QTest::newRow("frmMedicalRecord lblDate(1)") << "frmMedicalRecord" << "lblDate(1)" << "text" << "To";
    QTest::newRow("frmMedicalRecord lblLabel(10)") << "frmMedicalRecord" << "lblLabel(10)" << "text" << "Status ";
    // "&Save" keeps its mnemonic ampersand, since the stored text is what is compared.
    QTest::newRow("frmMedicalRecord cmdSaveMedicalRecord") << "frmMedicalRecord" << "cmdSaveMedicalRecord" << "text" << "&Save";
    // Trainings
    QTest::newRow("frmTraining caption") << "frmTraining" << "frmTraining" << "windowTitle" << " Employee Trainings";
    // The training list has the F-key hints and an add button with its shortcut in the caption,
    // "Ctrl+N - Add".
    QTest::newRow("frmTraining lblF3") << "frmTraining" << "lblF3" << "text" << "F3";
    QTest::newRow("frmTraining lblF4") << "frmTraining" << "lblF4" << "text" << "F4";
    QTest::newRow("frmTraining cmdDepartment(0) tip") << "frmTraining" << "cmdDepartment(0)" << "toolTip" << "Employee List";
    QTest::newRow("frmTraining lblF9") << "frmTraining" << "lblF9" << "text" << "F9";
    QTest::newRow("frmTraining lblF10") << "frmTraining" << "lblF10" << "text" << "F10";
    QTest::newRow("frmTraining lblF11") << "frmTraining" << "lblF11" << "text" << "F11";
    QTest::newRow("frmTraining lblF12") << "frmTraining" << "lblF12" << "text" << "F12";
    QTest::newRow("frmTraining cmdNew") << "frmTraining" << "cmdNew" << "text" << "Ctrl+N - Add";
    QTest::newRow("frmTraining cmdExit") << "frmTraining" << "cmdExit" << "text" << " ESC - Close";
    // Examinations
    QTest::newRow("frmExamination caption") << "frmExamination" << "frmExamination" << "windowTitle" << "";
    // The examination caption row above expects an empty windowTitle, so that row passes only
    // while the window shows no title.
    QTest::newRow("frmExamination cmdDepartment(0) tip") << "frmExamination" << "cmdDepartment(0)" << "toolTip" << "Employee List";
    // The list frame ends in "(0)", and initTestCase adds no examination for the employee.
    QTest::newRow("frmExamination fmeList") << "frmExamination" << "fmeList" << "text" << " List of Examination (0)";
    QTest::newRow("frmExamination cmdAdd") << "frmExamination" << "cmdAdd" << "text" << "Add ";
    // The popup of the training and examination lists
    QTest::newRow("frmTraining keyAdd") << "frmTraining" << "keyAdd" << "text" << "&Add New";
    // The popup's entries have a text property of their own, so shown reads it directly, mnemonic
    // ampersand included, and never uses the title fallback.
    QTest::newRow("frmTraining keyEdit") << "frmTraining" << "keyEdit" << "text" << "&View/Edit";
    QTest::newRow("frmTraining keyDelete") << "frmTraining" << "keyDelete" << "text" << "&Delete";
    QTest::newRow("frmTraining keyHelp") << "frmTraining" << "keyHelp" << "text" << "&Help";
    QTest::newRow("frmExamination keyAdd") << "frmExamination" << "keyAdd" << "text" << "&Add New";
    QTest::newRow("frmExamination keyEdit") << "frmExamination" << "keyEdit" << "text" << "&View/Edit";
    QTest::newRow("frmExamination keyDelete") << "frmExamination" << "keyDelete" << "text" << "&Delete";
    QTest::newRow("frmExamination keyHelp") << "frmExamination" << "keyHelp" << "text" << "&Help";

    // Training entry
    QTest::newRow("frmTrainingFile caption") << "frmTrainingFile" << "frmTrainingFile" << "windowTitle" << " Training File Details";
    // The training entry is opened on its own by open(); its labels carry trailing blanks like the
    // record windows' headers.
    QTest::newRow("frmTrainingFile lblLabel(0)") << "frmTrainingFile" << "lblLabel(0)" << "text" << "Employee # ";
    QTest::newRow("frmTrainingFile lblDate(0)") << "frmTrainingFile" << "lblDate(0)" << "text" << "Start Date ";
    QTest::newRow("frmTrainingFile lblDate(1)") << "frmTrainingFile" << "lblDate(1)" << "text" << "End Date ";
    QTest::newRow("frmTrainingFile lblLabel(1)") << "frmTrainingFile" << "lblLabel(1)" << "text" << "Title / Course Description ";
    QTest::newRow("frmTrainingFile lblLabel(2)") << "frmTrainingFile" << "lblLabel(2)" << "text" << "Venue ";
    QTest::newRow("frmTrainingFile lblLabel(3)") << "frmTrainingFile" << "lblLabel(3)" << "text" << "Conducted by ";
    QTest::newRow("frmTrainingFile lblLabel(5)") << "frmTrainingFile" << "lblLabel(5)" << "text" << "SO Year ";
    QTest::newRow("frmTrainingFile lblLabel(6)") << "frmTrainingFile" << "lblLabel(6)" << "text" << "Training Hours ";
    QTest::newRow("frmTrainingFile lblLabel(7)") << "frmTrainingFile" << "lblLabel(7)" << "text" << "Remarks ";
    // chkIndicator(0) to (3) are check boxes, looked up as chkIndicator0 to chkIndicator3.
    QTest::newRow("frmTrainingFile chkIndicator(0)") << "frmTrainingFile" << "chkIndicator(0)" << "text" << "COMMON Training";
    QTest::newRow("frmTrainingFile chkIndicator(1)") << "frmTrainingFile" << "chkIndicator(1)" << "text" << "BASIC Departmental Training";
    QTest::newRow("frmTrainingFile chkIndicator(2)") << "frmTrainingFile" << "chkIndicator(2)" << "text" << "Company Paid Training";
    QTest::newRow("frmTrainingFile chkIndicator(3)") << "frmTrainingFile" << "chkIndicator(3)" << "text" << "Advance Departmental Training";
    // Key hints begin the captions with differing blanks: one before "F7 - Clear", three before
    // "F2 - Save", one before "ESC - Close".
    QTest::newRow("frmTrainingFile cmdClear") << "frmTrainingFile" << "cmdClear" << "text" << " F7 - Clear";
    QTest::newRow("frmTrainingFile cmdMultipleSave") << "frmTrainingFile" << "cmdMultipleSave" << "text" << "F4 - Multiple Save";
    QTest::newRow("frmTrainingFile cmdSave") << "frmTrainingFile" << "cmdSave" << "text" << "   F2 - Save";
    QTest::newRow("frmTrainingFile cmdCancel") << "frmTrainingFile" << "cmdCancel" << "text" << " ESC - Close";
    // Examination entry
    QTest::newRow("frmExaminationFile caption") << "frmExaminationFile" << "frmExaminationFile" << "windowTitle" << " Examination File";
    QTest::newRow("frmExaminationFile lblLabel(0)") << "frmExaminationFile" << "lblLabel(0)" << "text" << "Employee # ";
    // The examination entry has a single date label, lblDate(0), for the exam date.
    QTest::newRow("frmExaminationFile lblDate(0)") << "frmExaminationFile" << "lblDate(0)" << "text" << "Exam Date ";
    QTest::newRow("frmExaminationFile lblLabel(1)") << "frmExaminationFile" << "lblLabel(1)" << "text" << "Title / Examination Description ";
    QTest::newRow("frmExaminationFile lblLabel(2)") << "frmExaminationFile" << "lblLabel(2)" << "text" << "Venue ";
    QTest::newRow("frmExaminationFile lblLabel(3)") << "frmExaminationFile" << "lblLabel(3)" << "text" << "Rating ";
    QTest::newRow("frmExaminationFile lblLabel(4)") << "frmExaminationFile" << "lblLabel(4)" << "text" << "Remarks ";
    QTest::newRow("frmExaminationFile cmdClear") << "frmExaminationFile" << "cmdClear" << "text" << "Clear";
    QTest::newRow("frmExaminationFile cmdSave") << "frmExaminationFile" << "cmdSave" << "text" << "Save";
    QTest::newRow("frmExaminationFile cmdClose") << "frmExaminationFile" << "cmdClose" << "text" << "Close";
    // The education sheet
    QTest::newRow("frmEducation caption") << "frmEducation" << "frmEducation" << "windowTitle" << " Educational Background";
    // The education sheet repeats the record windows' profile header, with the same captions and
    // index order.
    QTest::newRow("frmEducation Frame4") << "frmEducation" << "Frame4" << "text" << " Profile Info ";
    QTest::newRow("frmEducation lblLabel(0)") << "frmEducation" << "lblLabel(0)" << "text" << "Employee # ";
    QTest::newRow("frmEducation lblLabel(3)") << "frmEducation" << "lblLabel(3)" << "text" << "Name ";
    QTest::newRow("frmEducation lblLabel(1)") << "frmEducation" << "lblLabel(1)" << "text" << "Civil Status ";
    QTest::newRow("frmEducation lblLabel(4)") << "frmEducation" << "lblLabel(4)" << "text" << "Department ";
    QTest::newRow("frmEducation lblLabel(5)") << "frmEducation" << "lblLabel(5)" << "text" << "Position ";
    QTest::newRow("frmEducation lblLabel(2)") << "frmEducation" << "lblLabel(2)" << "text" << "Date Hired ";
    QTest::newRow("frmEducation lblLabel(6)") << "frmEducation" << "lblLabel(6)" << "text" << "Gender ";
    // Expected with "(0)" in the list frame; initTestCase adds no education record.
    QTest::newRow("frmEducation fmeList") << "frmEducation" << "fmeList" << "text" << " List of Educ (0)";
    QTest::newRow("frmEducation cmdAddEducation") << "frmEducation" << "cmdAddEducation" << "text" << "Add";
    QTest::newRow("frmEducation cmdRemoveEducation") << "frmEducation" << "cmdRemoveEducation" << "text" << "Remove";
    QTest::newRow("frmEducation Frame1") << "frmEducation" << "Frame1" << "text" << " Modification Details ";
    QTest::newRow("frmEducation lblLabel(7)") << "frmEducation" << "lblLabel(7)" << "text" << "Level ";
    QTest::newRow("frmEducation lblLabel(8)") << "frmEducation" << "lblLabel(8)" << "text" << "Course ";
    QTest::newRow("frmEducation lblLabel(9)") << "frmEducation" << "lblLabel(9)" << "text" << "School ";
    QTest::newRow("frmEducation lblScope") << "frmEducation" << "lblScope" << "text" << "Scope ";
    // lblFrom and lblTo are plain names here, where the medical record uses lblDate(0) and
    // lblDate(1) for the same captions.
    QTest::newRow("frmEducation lblFrom") << "frmEducation" << "lblFrom" << "text" << "From";
    QTest::newRow("frmEducation lblTo") << "frmEducation" << "lblTo" << "text" << "To";
    QTest::newRow("frmEducation lblLabel(10)") << "frmEducation" << "lblLabel(10)" << "text" << "Remarks ";
    QTest::newRow("frmEducation cmdSaveEducation") << "frmEducation" << "cmdSaveEducation" << "text" << "&Save";
    QTest::newRow("frmEducation cmdPosition(1) tip") << "frmEducation" << "cmdPosition(1)" << "toolTip" << "Previous (Ctrl-PgUp)";
    QTest::newRow("frmEducation cmdPosition(0) tip") << "frmEducation" << "cmdPosition(0)" << "toolTip" << "Next (Ctrl-PgDn)";
    QTest::newRow("frmEducation cmdDepartment(0) tip") << "frmEducation" << "cmdDepartment(0)" << "toolTip" << "Employee List";
    QTest::newRow("frmEducation cmdExit") << "frmEducation" << "cmdExit" << "text" << "Close";

    // The membership sheet
    QTest::newRow("frmMembership caption") << "frmMembership" << "frmMembership" << "windowTitle" << " Memberships";
    // The membership sheet has the same header, list frame, add and remove buttons, and walk
    // buttons as the education sheet.
    QTest::newRow("frmMembership Frame4") << "frmMembership" << "Frame4" << "text" << " Profile Info ";
    QTest::newRow("frmMembership lblLabel(0)") << "frmMembership" << "lblLabel(0)" << "text" << "Employee # ";
    QTest::newRow("frmMembership lblLabel(3)") << "frmMembership" << "lblLabel(3)" << "text" << "Name ";
    QTest::newRow("frmMembership lblLabel(1)") << "frmMembership" << "lblLabel(1)" << "text" << "Civil Status ";
    QTest::newRow("frmMembership lblLabel(4)") << "frmMembership" << "lblLabel(4)" << "text" << "Department ";
    QTest::newRow("frmMembership lblLabel(5)") << "frmMembership" << "lblLabel(5)" << "text" << "Position ";
    QTest::newRow("frmMembership lblLabel(2)") << "frmMembership" << "lblLabel(2)" << "text" << "Date Hired ";
    QTest::newRow("frmMembership lblLabel(6)") << "frmMembership" << "lblLabel(6)" << "text" << "Gender ";
    QTest::newRow("frmMembership fmeList") << "frmMembership" << "fmeList" << "text" << " List of Mem (0)";
    QTest::newRow("frmMembership cmdAddMembership") << "frmMembership" << "cmdAddMembership" << "text" << "Add";
    QTest::newRow("frmMembership cmdRemoveMembership") << "frmMembership" << "cmdRemoveMembership" << "text" << "Remove";
    QTest::newRow("frmMembership Frame1") << "frmMembership" << "Frame1" << "text" << " Modification Details ";
    QTest::newRow("frmMembership lblLabel(7)") << "frmMembership" << "lblLabel(7)" << "text" << "Association ";
    // Among these detail labels, lblLabel(8) alone has a leading blank as well as a trailing one:
    // " Position ".
    QTest::newRow("frmMembership lblLabel(8)") << "frmMembership" << "lblLabel(8)" << "text" << " Position ";
    QTest::newRow("frmMembership lblScope") << "frmMembership" << "lblScope" << "text" << "Scope ";
    QTest::newRow("frmMembership lblFrom") << "frmMembership" << "lblFrom" << "text" << "From";
    QTest::newRow("frmMembership lblTo") << "frmMembership" << "lblTo" << "text" << "To";
    QTest::newRow("frmMembership lblLabel(10)") << "frmMembership" << "lblLabel(10)" << "text" << "Remarks ";
    QTest::newRow("frmMembership cmdSaveMembership") << "frmMembership" << "cmdSaveMembership" << "text" << "&Save";
    QTest::newRow("frmMembership cmdPosition(1) tip") << "frmMembership" << "cmdPosition(1)" << "toolTip" << "Previous (Ctrl-PgUp)";
    QTest::newRow("frmMembership cmdPosition(0) tip") << "frmMembership" << "cmdPosition(0)" << "toolTip" << "Next (Ctrl-PgDn)";
    QTest::newRow("frmMembership cmdDepartment(0) tip") << "frmMembership" << "cmdDepartment(0)" << "toolTip" << "Employee List";
    QTest::newRow("frmMembership cmdExit") << "frmMembership" << "cmdExit" << "text" << "Close";

    // The accomplishment sheet
    QTest::newRow("frmAccomp caption") << "frmAccomp" << "frmAccomp" << "windowTitle" << " Accomplishments";
    // The accomplishment sheet mixes the profile header with the F-key hints, and holds its list
    // in fmeMain instead of fmeList.
    QTest::newRow("frmAccomp Frame4") << "frmAccomp" << "Frame4" << "text" << " Profile Info ";
    QTest::newRow("frmAccomp lblLabel(0)") << "frmAccomp" << "lblLabel(0)" << "text" << "Employee # ";
    QTest::newRow("frmAccomp lblLabel(3)") << "frmAccomp" << "lblLabel(3)" << "text" << "Name ";
    QTest::newRow("frmAccomp lblLabel(1)") << "frmAccomp" << "lblLabel(1)" << "text" << "Civil Status ";
    QTest::newRow("frmAccomp lblLabel(4)") << "frmAccomp" << "lblLabel(4)" << "text" << "Department ";
    QTest::newRow("frmAccomp lblLabel(5)") << "frmAccomp" << "lblLabel(5)" << "text" << "Position ";
    QTest::newRow("frmAccomp lblLabel(2)") << "frmAccomp" << "lblLabel(2)" << "text" << "Date Hired ";
    QTest::newRow("frmAccomp lblLabel(6)") << "frmAccomp" << "lblLabel(6)" << "text" << "Gender ";
    QTest::newRow("frmAccomp lblF3") << "frmAccomp" << "lblF3" << "text" << "F3";
    QTest::newRow("frmAccomp lblF4") << "frmAccomp" << "lblF4" << "text" << "F4";
    QTest::newRow("frmAccomp cmdPosition(1) tip") << "frmAccomp" << "cmdPosition(1)" << "toolTip" << "Previous (Ctrl-PgUp)";
    QTest::newRow("frmAccomp cmdPosition(0) tip") << "frmAccomp" << "cmdPosition(0)" << "toolTip" << "Next (Ctrl-PgDn)";
    QTest::newRow("frmAccomp fmeMain") << "frmAccomp" << "fmeMain" << "text" << " List of Accomplishments ";
    QTest::newRow("frmAccomp lblLabel(7)") << "frmAccomp" << "lblLabel(7)" << "text" << "Accomplishment Code ";
    QTest::newRow("frmAccomp lblDate(0)") << "frmAccomp" << "lblDate(0)" << "text" << "Date Granted ";
    // cmdFileValue(0) and (1) are New and Delete here. The same array name holds other buttons in
    // other windows, and controlOf only ever looks inside the opened window.
    QTest::newRow("frmAccomp cmdFileValue(0)") << "frmAccomp" << "cmdFileValue(0)" << "text" << "New";
    QTest::newRow("frmAccomp cmdFileValue(1)") << "frmAccomp" << "cmdFileValue(1)" << "text" << "Delete";
    QTest::newRow("frmAccomp cmdDepartment(0) tip") << "frmAccomp" << "cmdDepartment(0)" << "toolTip" << "Employee List";
    QTest::newRow("frmAccomp lblF9") << "frmAccomp" << "lblF9" << "text" << "F9";
    QTest::newRow("frmAccomp lblF10") << "frmAccomp" << "lblF10" << "text" << "F10";
    QTest::newRow("frmAccomp lblF11") << "frmAccomp" << "lblF11" << "text" << "F11";
    QTest::newRow("frmAccomp lblF12") << "frmAccomp" << "lblF12" << "text" << "F12";
    QTest::newRow("frmAccomp cmdExit") << "frmAccomp" << "cmdExit" << "text" << " ESC - Close";

    // The service record list
    QTest::newRow("frmServiceRecord caption") << "frmServiceRecord" << "frmServiceRecord" << "windowTitle" << " Service Record";
    // The service record list: header, hints, add and close buttons, and its popup.
    QTest::newRow("frmServiceRecord Frame4") << "frmServiceRecord" << "Frame4" << "text" << " Profile Info ";
    QTest::newRow("frmServiceRecord lblLabel(0)") << "frmServiceRecord" << "lblLabel(0)" << "text" << "Employee # ";
    QTest::newRow("frmServiceRecord lblLabel(3)") << "frmServiceRecord" << "lblLabel(3)" << "text" << "Name ";
    QTest::newRow("frmServiceRecord lblLabel(1)") << "frmServiceRecord" << "lblLabel(1)" << "text" << "Civil Status ";
    QTest::newRow("frmServiceRecord lblLabel(4)") << "frmServiceRecord" << "lblLabel(4)" << "text" << "Department ";
    QTest::newRow("frmServiceRecord lblLabel(5)") << "frmServiceRecord" << "lblLabel(5)" << "text" << "Position ";
    QTest::newRow("frmServiceRecord lblLabel(2)") << "frmServiceRecord" << "lblLabel(2)" << "text" << "Date Hired ";
    QTest::newRow("frmServiceRecord lblLabel(6)") << "frmServiceRecord" << "lblLabel(6)" << "text" << "Gender ";
    QTest::newRow("frmServiceRecord lblF3") << "frmServiceRecord" << "lblF3" << "text" << "F3";
    QTest::newRow("frmServiceRecord lblF4") << "frmServiceRecord" << "lblF4" << "text" << "F4";
    QTest::newRow("frmServiceRecord cmdNew") << "frmServiceRecord" << "cmdNew" << "text" << "Ctrl+N - Add";
    QTest::newRow("frmServiceRecord cmdExit") << "frmServiceRecord" << "cmdExit" << "text" << " ESC - Close";
    QTest::newRow("frmServiceRecord cmdDepartment(0) tip") << "frmServiceRecord" << "cmdDepartment(0)" << "toolTip" << "Employee List";
    QTest::newRow("frmServiceRecord lblF9") << "frmServiceRecord" << "lblF9" << "text" << "F9";
    QTest::newRow("frmServiceRecord lblF10") << "frmServiceRecord" << "lblF10" << "text" << "F10";
    // When xpPopup has no text property, shown reads its title instead, which is how a menu's
    // caption is found; the popup entries that follow have text of their own.
    QTest::newRow("frmServiceRecord xpPopup") << "frmServiceRecord" << "xpPopup" << "text" << "&PopUp";
    QTest::newRow("frmServiceRecord keyAdd") << "frmServiceRecord" << "keyAdd" << "text" << "&Add New";
    QTest::newRow("frmServiceRecord keyEdit") << "frmServiceRecord" << "keyEdit" << "text" << "&View/Edit";
    QTest::newRow("frmServiceRecord keyDelete") << "frmServiceRecord" << "keyDelete" << "text" << "&Delete";
    QTest::newRow("frmServiceRecord keyHelp") << "frmServiceRecord" << "keyHelp" << "text" << "&Help";

    // The service record entry
    QTest::newRow("frmServiceRecordFile caption") << "frmServiceRecordFile" << "frmServiceRecordFile" << "windowTitle" << " Service Record File";
    // The service record entry's labels follow; End Status and the department are lblLabel 17 and
    // 18, placed among 0 to 16.
    QTest::newRow("frmServiceRecordFile lblLabel(0)") << "frmServiceRecordFile" << "lblLabel(0)" << "text" << "Employee # ";
    QTest::newRow("frmServiceRecordFile lblLabel(17)") << "frmServiceRecordFile" << "lblLabel(17)" << "text" << "End Status ";
    QTest::newRow("frmServiceRecordFile lblLabel(1)") << "frmServiceRecordFile" << "lblLabel(1)" << "text" << "Designation / Position ";
    QTest::newRow("frmServiceRecordFile lblLabel(2)") << "frmServiceRecordFile" << "lblLabel(2)" << "text" << "Company Name ";
    QTest::newRow("frmServiceRecordFile lblLabel(18)") << "frmServiceRecordFile" << "lblLabel(18)" << "text" << "Department ";
    QTest::newRow("frmServiceRecordFile lblLabel(3)") << "frmServiceRecordFile" << "lblLabel(3)" << "text" << "Employment Type ";
    QTest::newRow("frmServiceRecordFile lblLabel(4)") << "frmServiceRecordFile" << "lblLabel(4)" << "text" << "Annual Rate ";
    QTest::newRow("frmServiceRecordFile lblLabel(5)") << "frmServiceRecordFile" << "lblLabel(5)" << "text" << "Pay Cycle ";
    QTest::newRow("frmServiceRecordFile lblLabel(6)") << "frmServiceRecordFile" << "lblLabel(6)" << "text" << "Total Allowance ";
    QTest::newRow("frmServiceRecordFile lblLabel(7)") << "frmServiceRecordFile" << "lblLabel(7)" << "text" << "Pay Cycle ";
    QTest::newRow("frmServiceRecordFile lblLabel(8)") << "frmServiceRecordFile" << "lblLabel(8)" << "text" << "Remarks ";
    QTest::newRow("frmServiceRecordFile lblLabel(9)") << "frmServiceRecordFile" << "lblLabel(9)" << "text" << "Monthly Rate ";
    QTest::newRow("frmServiceRecordFile lblLabel(10)") << "frmServiceRecordFile" << "lblLabel(10)" << "text" << "Longevity Rate ";
    QTest::newRow("frmServiceRecordFile lblLabel(11)") << "frmServiceRecordFile" << "lblLabel(11)" << "text" << "Hazard Pay ";
    QTest::newRow("frmServiceRecordFile lblLabel(16)") << "frmServiceRecordFile" << "lblLabel(16)" << "text" << "Masteral Rate ";
    QTest::newRow("frmServiceRecordFile lblLabel(12)") << "frmServiceRecordFile" << "lblLabel(12)" << "text" << "PERAA";
    QTest::newRow("frmServiceRecordFile lblLabel(13)") << "frmServiceRecordFile" << "lblLabel(13)" << "text" << "Subsistence ";
    QTest::newRow("frmServiceRecordFile lblLabel(14)") << "frmServiceRecordFile" << "lblLabel(14)" << "text" << "Add. Comp. ";
    QTest::newRow("frmServiceRecordFile lblLabel(15)") << "frmServiceRecordFile" << "lblLabel(15)" << "text" << "Laundry ";
    QTest::newRow("frmServiceRecordFile lblDate(0)") << "frmServiceRecordFile" << "lblDate(0)" << "text" << "Start Date ";
    QTest::newRow("frmServiceRecordFile lblDate(1)") << "frmServiceRecordFile" << "lblDate(1)" << "text" << "End Date ";
    QTest::newRow("frmServiceRecordFile Frame3") << "frmServiceRecordFile" << "Frame3" << "text" << " Aditional Details ";
    // Again, key hints with their blanks: two before "F7 - Clear" and three before "F2 - Save".
    QTest::newRow("frmServiceRecordFile cmdClear") << "frmServiceRecordFile" << "cmdClear" << "text" << "  F7 - Clear";
    QTest::newRow("frmServiceRecordFile cmdShowDetails") << "frmServiceRecordFile" << "cmdShowDetails" << "text" << "F6 - Show Details";
    QTest::newRow("frmServiceRecordFile cmdSave") << "frmServiceRecordFile" << "cmdSave" << "text" << "   F2 - Save";
    QTest::newRow("frmServiceRecordFile cmdCancel") << "frmServiceRecordFile" << "cmdCancel" << "text" << " ESC - Close";

    // The employee memo
    QTest::newRow("frmMessage caption") << "frmMessage" << "frmMessage" << "windowTitle" << "Employee Memo";
    // The employee memo repeats the profile header and F-key hints of the record windows.
    QTest::newRow("frmMessage Frame4") << "frmMessage" << "Frame4" << "text" << " Profile Info ";
    QTest::newRow("frmMessage lblLabel(0)") << "frmMessage" << "lblLabel(0)" << "text" << "Employee # ";
    QTest::newRow("frmMessage lblLabel(3)") << "frmMessage" << "lblLabel(3)" << "text" << "Name ";
    QTest::newRow("frmMessage lblLabel(1)") << "frmMessage" << "lblLabel(1)" << "text" << "Civil Status ";
    QTest::newRow("frmMessage lblLabel(4)") << "frmMessage" << "lblLabel(4)" << "text" << "Department ";
    QTest::newRow("frmMessage lblLabel(5)") << "frmMessage" << "lblLabel(5)" << "text" << "Position ";
    QTest::newRow("frmMessage lblLabel(2)") << "frmMessage" << "lblLabel(2)" << "text" << "Date Hired ";
    QTest::newRow("frmMessage lblLabel(6)") << "frmMessage" << "lblLabel(6)" << "text" << "Gender ";
    QTest::newRow("frmMessage lblF3") << "frmMessage" << "lblF3" << "text" << "F3";
    QTest::newRow("frmMessage lblF4") << "frmMessage" << "lblF4" << "text" << "F4";
    // cmdFileValue(3) is the memo's save button. Index 3 of this array has no link to
    // cmdFileValue(3) of the selection list, because each window is searched on its own.
    QTest::newRow("frmMessage cmdFileValue(3)") << "frmMessage" << "cmdFileValue(3)" << "text" << "   F2 - Save";
    QTest::newRow("frmMessage cmdExit") << "frmMessage" << "cmdExit" << "text" << " ESC - Close";

    // The allowance list
    QTest::newRow("frmAllowance caption") << "frmAllowance" << "frmAllowance" << "windowTitle" << " Allowance List";
    // The allowance list checks only part of the profile header: lblLabel 0 and 3.
    QTest::newRow("frmAllowance Frame4") << "frmAllowance" << "Frame4" << "text" << " Profile Info ";
    QTest::newRow("frmAllowance lblLabel(0)") << "frmAllowance" << "lblLabel(0)" << "text" << "Employee # ";
    QTest::newRow("frmAllowance lblLabel(3)") << "frmAllowance" << "lblLabel(3)" << "text" << "Name ";
    // An input control is read through the same text property as labels and buttons.
    QTest::newRow("frmAllowance txtPointer") << "frmAllowance" << "txtPointer" << "text" << "<EMPTY>";
    QTest::newRow("frmAllowance lblF3") << "frmAllowance" << "lblF3" << "text" << "F3";
    QTest::newRow("frmAllowance lblF4") << "frmAllowance" << "lblF4" << "text" << "F4";
    QTest::newRow("frmAllowance cmdAddNew") << "frmAllowance" << "cmdAddNew" << "text" << "New";
    QTest::newRow("frmAllowance cmdExit") << "frmAllowance" << "cmdExit" << "text" << "Close";
    QTest::newRow("frmAllowance cmdDepartment(0) tip") << "frmAllowance" << "cmdDepartment(0)" << "toolTip" << "Employee List";
    QTest::newRow("frmAllowance lblF9") << "frmAllowance" << "lblF9" << "text" << "F9";
    QTest::newRow("frmAllowance lblF10") << "frmAllowance" << "lblF10" << "text" << "F10";
    QTest::newRow("frmAllowance lblF11") << "frmAllowance" << "lblF11" << "text" << "F11";
    QTest::newRow("frmAllowance lblF12") << "frmAllowance" << "lblF12" << "text" << "F12";
    QTest::newRow("frmAllowance xpPopup") << "frmAllowance" << "xpPopup" << "text" << "&PopUp";
    QTest::newRow("frmAllowance keyAdd") << "frmAllowance" << "keyAdd" << "text" << "&Add New";
    QTest::newRow("frmAllowance keyEdit") << "frmAllowance" << "keyEdit" << "text" << "&View/Edit";
    QTest::newRow("frmAllowance keyDelete") << "frmAllowance" << "keyDelete" << "text" << "&Delete";
    QTest::newRow("frmAllowance keyHelp") << "frmAllowance" << "keyHelp" << "text" << "&Help";

    // The allowance entry
    QTest::newRow("frmAllowanceFile caption") << "frmAllowanceFile" << "frmAllowanceFile" << "windowTitle" << " Allowance File";
    // fmeDetails is read as a group box title, with its blanks.
    QTest::newRow("frmAllowanceFile fmeDetails") << "frmAllowanceFile" << "fmeDetails" << "text" << " Modification Details ";
    QTest::newRow("frmAllowanceFile lblLabel(0)") << "frmAllowanceFile" << "lblLabel(0)" << "text" << "Title ";
    QTest::newRow("frmAllowanceFile lblCalculation") << "frmAllowanceFile" << "lblCalculation" << "text" << "Calculation ";
    QTest::newRow("frmAllowanceFile chkFileValue(0)") << "frmAllowanceFile" << "chkFileValue(0)" << "text" << " Active";
    QTest::newRow("frmAllowanceFile lblLabel(1)") << "frmAllowanceFile" << "lblLabel(1)" << "text" << "Amount ";
    QTest::newRow("frmAllowanceFile lblPercentage") << "frmAllowanceFile" << "lblPercentage" << "text" << "% of Salary rate";
    QTest::newRow("frmAllowanceFile fmeScope") << "frmAllowanceFile" << "fmeScope" << "text" << " Scope ";
    // The scope options optFileValue(0) and (1) are looked up as optFileValue0 and optFileValue1,
    // inside this window only.
    QTest::newRow("frmAllowanceFile optFileValue(0)") << "frmAllowanceFile" << "optFileValue(0)" << "text" << "Apply changes to this employee only";
    QTest::newRow("frmAllowanceFile optFileValue(1)") << "frmAllowanceFile" << "optFileValue(1)" << "text" << "Apply changes to all mployees";
    QTest::newRow("frmAllowanceFile lblDate(0)") << "frmAllowanceFile" << "lblDate(0)" << "text" << "Date Granted ";
    QTest::newRow("frmAllowanceFile cmdOK") << "frmAllowanceFile" << "cmdOK" << "text" << "OK";
    QTest::newRow("frmAllowanceFile cmdExit") << "frmAllowanceFile" << "cmdExit" << "text" << "Close";

    // The allowance removal
    QTest::newRow("frmDeleteAllowance caption") << "frmDeleteAllowance" << "frmDeleteAllowance" << "windowTitle" << " Delete Allowance";
    // The deletion window has the same layout of names as the allowance entry: fmeDetails,
    // lblLabel(0), check boxes, fmeScope and two options.
    QTest::newRow("frmDeleteAllowance fmeDetails") << "frmDeleteAllowance" << "fmeDetails" << "text" << " Deletion Details ";
    QTest::newRow("frmDeleteAllowance lblLabel(0)") << "frmDeleteAllowance" << "lblLabel(0)" << "text" << "Title ";
    QTest::newRow("frmDeleteAllowance lblOptions") << "frmDeleteAllowance" << "lblOptions" << "text" << "Options ";
    QTest::newRow("frmDeleteAllowance chkFileValue(0)") << "frmDeleteAllowance" << "chkFileValue(0)" << "text" << "Consider DATE Match";
    QTest::newRow("frmDeleteAllowance chkFileValue(1)") << "frmDeleteAllowance" << "chkFileValue(1)" << "text" << "Consider STATUS Match";
    QTest::newRow("frmDeleteAllowance fmeScope") << "frmDeleteAllowance" << "fmeScope" << "text" << " Scope ";
    QTest::newRow("frmDeleteAllowance optFileValue(0)") << "frmDeleteAllowance" << "optFileValue(0)" << "text" << "Delete from this employee only";
    QTest::newRow("frmDeleteAllowance optFileValue(1)") << "frmDeleteAllowance" << "optFileValue(1)" << "text" << "Delete from all employees";
    QTest::newRow("frmDeleteAllowance cmdOK") << "frmDeleteAllowance" << "cmdOK" << "text" << "OK";
    QTest::newRow("frmDeleteAllowance cmdExit") << "frmDeleteAllowance" << "cmdExit" << "text" << "Close";

    // The overtime list
    QTest::newRow("frmOvertime caption") << "frmOvertime" << "frmOvertime" << "windowTitle" << " Overtimes";
    // The overtime list has the full profile header and a date button before its list.
    QTest::newRow("frmOvertime Frame4") << "frmOvertime" << "Frame4" << "text" << " Profile Info ";
    QTest::newRow("frmOvertime lblLabel(0)") << "frmOvertime" << "lblLabel(0)" << "text" << "Employee # ";
    QTest::newRow("frmOvertime lblLabel(3)") << "frmOvertime" << "lblLabel(3)" << "text" << "Name ";
    QTest::newRow("frmOvertime lblLabel(1)") << "frmOvertime" << "lblLabel(1)" << "text" << "Civil Status ";
    QTest::newRow("frmOvertime lblLabel(4)") << "frmOvertime" << "lblLabel(4)" << "text" << "Department ";
    QTest::newRow("frmOvertime lblLabel(5)") << "frmOvertime" << "lblLabel(5)" << "text" << "Position ";
    QTest::newRow("frmOvertime lblLabel(2)") << "frmOvertime" << "lblLabel(2)" << "text" << "Date Hired ";
    QTest::newRow("frmOvertime lblLabel(6)") << "frmOvertime" << "lblLabel(6)" << "text" << "Gender ";
    // cmdLoadNewDate reads "Payroll Date" here and "Refresh" in frmAttendance: the same name in
    // two windows, each looked up in its own.
    QTest::newRow("frmOvertime cmdLoadNewDate") << "frmOvertime" << "cmdLoadNewDate" << "text" << "Payroll Date";
    QTest::newRow("frmOvertime fmeList") << "frmOvertime" << "fmeList" << "text" << " List of Overtime (0)";
    // The overtime list has two cmdDepartment elements, each with its shortcut in the tooltip: 0
    // to choose another employee, 1 to choose another department.
    QTest::newRow("frmOvertime cmdDepartment(0) tip") << "frmOvertime" << "cmdDepartment(0)" << "toolTip" << "Choose another Employee (Ctrl-M)";
    QTest::newRow("frmOvertime cmdDepartment(1) tip") << "frmOvertime" << "cmdDepartment(1)" << "toolTip" << "Choose another Department (Ctrl-R)";
    // The cmdPosition elements here have both a text row and a tooltip row. Blanks pad "Back" on
    // the left and "Next" on the right.
    QTest::newRow("frmOvertime cmdPosition(1)") << "frmOvertime" << "cmdPosition(1)" << "text" << "        Back";
    QTest::newRow("frmOvertime cmdPosition(1) tip") << "frmOvertime" << "cmdPosition(1)" << "toolTip" << "Previous (Ctrl-PgUp)";
    QTest::newRow("frmOvertime cmdPosition(0)") << "frmOvertime" << "cmdPosition(0)" << "text" << "Next        ";
    QTest::newRow("frmOvertime cmdPosition(0) tip") << "frmOvertime" << "cmdPosition(0)" << "toolTip" << "Next (Ctrl-PgDn)";
    QTest::newRow("frmOvertime cmdExit") << "frmOvertime" << "cmdExit" << "text" << "        Close";
    QTest::newRow("frmOvertime cmdExit tip") << "frmOvertime" << "cmdExit" << "toolTip" << "Exit this window (Esc)";
    // The overtime list's popup, read as in the service record and allowance lists.
    QTest::newRow("frmOvertime xpPopup") << "frmOvertime" << "xpPopup" << "text" << "&PopUp";
    QTest::newRow("frmOvertime keyAdd") << "frmOvertime" << "keyAdd" << "text" << "&Add New";
    QTest::newRow("frmOvertime keyEdit") << "frmOvertime" << "keyEdit" << "text" << "&View/Edit";
    QTest::newRow("frmOvertime keyDelete") << "frmOvertime" << "keyDelete" << "text" << "&Delete";
    QTest::newRow("frmOvertime keyHelp") << "frmOvertime" << "keyHelp" << "text" << "&Help";

    // The overtime entry
    QTest::newRow("frmOvertimeFile lblTitle") << "frmOvertimeFile" << "lblTitle" << "text" << "Overtimes";
    // The overtime entry has the same help and close buttons as the table windows, with Esc named
    // in the close tooltip.
    QTest::newRow("frmOvertimeFile sbtHelp tip") << "frmOvertimeFile" << "sbtHelp" << "toolTip" << "Help";
    QTest::newRow("frmOvertimeFile sbtClose tip") << "frmOvertimeFile" << "sbtClose" << "toolTip" << "Exit (Esc)";
    // Two frames, payroll status and overtime entry, each read through its group box title.
    QTest::newRow("frmOvertimeFile fmePayroll") << "frmOvertimeFile" << "fmePayroll" << "text" << " Payroll Status ";
    QTest::newRow("frmOvertimeFile lblDate(0)") << "frmOvertimeFile" << "lblDate(0)" << "text" << "Payroll Date ";
    QTest::newRow("frmOvertimeFile lblLabel(0)") << "frmOvertimeFile" << "lblLabel(0)" << "text" << "Daily Rate ";
    QTest::newRow("frmOvertimeFile lblLabel(4)") << "frmOvertimeFile" << "lblLabel(4)" << "text" << "Hourly Rate ";
    QTest::newRow("frmOvertimeFile fmeEntry") << "frmOvertimeFile" << "fmeEntry" << "text" << " Overtime Entry ";
    QTest::newRow("frmOvertimeFile lblLabel(2)") << "frmOvertimeFile" << "lblLabel(2)" << "text" << "Attendance Code";
    QTest::newRow("frmOvertimeFile lblDate(2)") << "frmOvertimeFile" << "lblDate(2)" << "text" << "Date Rendered";
    QTest::newRow("frmOvertimeFile lblDate(1)") << "frmOvertimeFile" << "lblDate(1)" << "text" << "Start ";
    QTest::newRow("frmOvertimeFile lblDate(3)") << "frmOvertimeFile" << "lblDate(3)" << "text" << "Stop ";
    QTest::newRow("frmOvertimeFile lblLabel(1)") << "frmOvertimeFile" << "lblLabel(1)" << "text" << "Hour(s) ";
    QTest::newRow("frmOvertimeFile lblType") << "frmOvertimeFile" << "lblType" << "text" << "Type ";
    QTest::newRow("frmOvertimeFile lblLabel(3)") << "frmOvertimeFile" << "lblLabel(3)" << "text" << "Projected Computation ";
    QTest::newRow("frmOvertimeFile cmdOK") << "frmOvertimeFile" << "cmdOK" << "text" << "          OK";
    QTest::newRow("frmOvertimeFile cmdExit") << "frmOvertimeFile" << "cmdExit" << "text" << "          Close";
    QTest::newRow("frmOvertimeFile cmdExit tip") << "frmOvertimeFile" << "cmdExit" << "toolTip" << "Exit this window (Esc)";

    // The absence window
    QTest::newRow("frmAttendance caption") << "frmAttendance" << "frmAttendance" << "windowTitle" << " Attendance";
    // The attendance window: profile header, three tabs, and the computed amounts.
    QTest::newRow("frmAttendance Frame4") << "frmAttendance" << "Frame4" << "text" << " Profile Info ";
    // Here the profile labels carry a leading blank, " Employee #", where the other record windows
    // carry a trailing one, "Employee # ".
    QTest::newRow("frmAttendance lblLabel(0)") << "frmAttendance" << "lblLabel(0)" << "text" << " Employee #";
    QTest::newRow("frmAttendance lblLabel(3)") << "frmAttendance" << "lblLabel(3)" << "text" << " Name";
    QTest::newRow("frmAttendance lblLabel(1)") << "frmAttendance" << "lblLabel(1)" << "text" << " Civil Status";
    QTest::newRow("frmAttendance lblLabel(4)") << "frmAttendance" << "lblLabel(4)" << "text" << " Department";
    QTest::newRow("frmAttendance lblLabel(5)") << "frmAttendance" << "lblLabel(5)" << "text" << " Position";
    QTest::newRow("frmAttendance lblLabel(2)") << "frmAttendance" << "lblLabel(2)" << "text" << " Date Hired";
    QTest::newRow("frmAttendance lblLabel(6)") << "frmAttendance" << "lblLabel(6)" << "text" << " Gender";
    // sstFileValue(0) to (2) are this window's tabs. The same array name in the company profile
    // holds other tabs there.
    QTest::newRow("frmAttendance sstFileValue(0)") << "frmAttendance" << "sstFileValue(0)" << "text" << "List of Absences";
    QTest::newRow("frmAttendance sstFileValue(1)") << "frmAttendance" << "sstFileValue(1)" << "text" << "Details";
    QTest::newRow("frmAttendance sstFileValue(2)") << "frmAttendance" << "sstFileValue(2)" << "text" << "Computation Data";
    QTest::newRow("frmAttendance lblSwitchTabs") << "frmAttendance" << "lblSwitchTabs" << "text" << "( F6 - Switch Tabs )";
    // "&New" keeps its mnemonic ampersand in the stored text.
    QTest::newRow("frmAttendance cmdAdd") << "frmAttendance" << "cmdAdd" << "text" << "&New";
    QTest::newRow("frmAttendance cmdRemove") << "frmAttendance" << "cmdRemove" << "text" << "Delete";
    QTest::newRow("frmAttendance cmdLoadNewDate") << "frmAttendance" << "cmdLoadNewDate" << "text" << "Refresh";
    QTest::newRow("frmAttendance fmeDateRendered") << "frmAttendance" << "fmeDateRendered" << "text" << " Date Rendered ";
    QTest::newRow("frmAttendance fmeWithPay") << "frmAttendance" << "fmeWithPay" << "text" << " With Pay ";
    QTest::newRow("frmAttendance fmeWithoutPay") << "frmAttendance" << "fmeWithoutPay" << "text" << " Without Pay ";
    QTest::newRow("frmAttendance fmeComputedAmounts") << "frmAttendance" << "fmeComputedAmounts" << "text" << " Computed Amounts ";
    QTest::newRow("frmAttendance fmeAdditionalInformation") << "frmAttendance" << "fmeAdditionalInformation" << "text" << " Additional Information ";
    QTest::newRow("frmAttendance cmdSave") << "frmAttendance" << "cmdSave" << "text" << "F2 - Save";
    QTest::newRow("frmAttendance cmdLoadHistory") << "frmAttendance" << "cmdLoadHistory" << "text" << "Get Previous Rate";
    // The rate and allowance labels follow the leading-blank form of this window's labels.
    QTest::newRow("frmAttendance lblLabel(13)") << "frmAttendance" << "lblLabel(13)" << "text" << " Monthly Rate";
    QTest::newRow("frmAttendance lblLabel(8)") << "frmAttendance" << "lblLabel(8)" << "text" << " Daily Rate";
    QTest::newRow("frmAttendance lblLabel(7)") << "frmAttendance" << "lblLabel(7)" << "text" << " Hourly Rate";
    QTest::newRow("frmAttendance lblLabel(12)") << "frmAttendance" << "lblLabel(12)" << "text" << " Laundry Allowance";
    QTest::newRow("frmAttendance lblLabel(10)") << "frmAttendance" << "lblLabel(10)" << "text" << " Subsistence Allowance";
    QTest::newRow("frmAttendance lblLabel(9)") << "frmAttendance" << "lblLabel(9)" << "text" << " P.E.R.A.";
    QTest::newRow("frmAttendance lblLabel(15)") << "frmAttendance" << "lblLabel(15)" << "text" << " Additional Compensation";
    QTest::newRow("frmAttendance lblLabel(11)") << "frmAttendance" << "lblLabel(11)" << "text" << " Hazard Pay";
    QTest::newRow("frmAttendance lblLabel(14)") << "frmAttendance" << "lblLabel(14)" << "text" << " Longevity Pay";
    // Day(s), Hour(s) and Minute(s) appear twice, lblLabel 23 to 25 and 26 to 28, and both sets
    // are checked.
    QTest::newRow("frmAttendance lblLabel(20)") << "frmAttendance" << "lblLabel(20)" << "text" << " Month";
    QTest::newRow("frmAttendance lblLabel(21)") << "frmAttendance" << "lblLabel(21)" << "text" << " Day";
    QTest::newRow("frmAttendance lblLabel(22)") << "frmAttendance" << "lblLabel(22)" << "text" << " Calendar Days";
    QTest::newRow("frmAttendance lblLabel(23)") << "frmAttendance" << "lblLabel(23)" << "text" << " Day(s)";
    QTest::newRow("frmAttendance lblLabel(24)") << "frmAttendance" << "lblLabel(24)" << "text" << " Hour(s)";
    QTest::newRow("frmAttendance lblLabel(25)") << "frmAttendance" << "lblLabel(25)" << "text" << " Minute(s)";
    QTest::newRow("frmAttendance lblLabel(26)") << "frmAttendance" << "lblLabel(26)" << "text" << " Day(s)";
    QTest::newRow("frmAttendance lblLabel(27)") << "frmAttendance" << "lblLabel(27)" << "text" << " Hour(s)";
    QTest::newRow("frmAttendance lblLabel(28)") << "frmAttendance" << "lblLabel(28)" << "text" << " Minute(s)";
    QTest::newRow("frmAttendance lblLabel(16)") << "frmAttendance" << "lblLabel(16)" << "text" << " Leaves Available";
    QTest::newRow("frmAttendance lblLabel(17)") << "frmAttendance" << "lblLabel(17)" << "text" << " Basic LP+HP";
    QTest::newRow("frmAttendance lblLabel(18)") << "frmAttendance" << "lblLabel(18)" << "text" << " Allowance (PASL)";
    QTest::newRow("frmAttendance lblLabel(19)") << "frmAttendance" << "lblLabel(19)" << "text" << " Total Amount";
    QTest::newRow("frmAttendance lblDate(1)") << "frmAttendance" << "lblDate(1)" << "text" << " Pay Date";
    QTest::newRow("frmAttendance cmdDepartment(0) tip") << "frmAttendance" << "cmdDepartment(0)" << "toolTip" << "Employee List";
    QTest::newRow("frmAttendance lblF9") << "frmAttendance" << "lblF9" << "text" << "F9";
    QTest::newRow("frmAttendance lblF10") << "frmAttendance" << "lblF10" << "text" << "F10";
    QTest::newRow("frmAttendance lblF11") << "frmAttendance" << "lblF11" << "text" << "F11";
    QTest::newRow("frmAttendance lblF12") << "frmAttendance" << "lblF12" << "text" << "F12";
    QTest::newRow("frmAttendance cmdExit") << "frmAttendance" << "cmdExit" << "text" << "Esc - Close";
    QTest::newRow("frmAttendance lblF3") << "frmAttendance" << "lblF3" << "text" << "F3";
    QTest::newRow("frmAttendance lblF4") << "frmAttendance" << "lblF4" << "text" << "F4";

    // The position file
    QTest::newRow("frmBuildPosition caption") << "frmBuildPosition" << "frmBuildPosition" << "windowTitle" << "Position Build File";
    // The position file's long texts are compared whole, blanks included.
    QTest::newRow("frmBuildPosition lblTitle") << "frmBuildPosition" << "lblTitle" << "text" << " Position Build File Maintenance";
    // Compared whole, including the double blanks after "Position Code" and after "Current Item".
    QTest::newRow("frmBuildPosition lblInstruction") << "frmBuildPosition" << "lblInstruction" << "text" << "Enter the Position Code  or Current Item  # to view the position record details and employee list accordingly. You can add a new position by clicking on the [Add Position] button located at the right corner of this window.";
    QTest::newRow("frmBuildPosition lblNote") << "frmBuildPosition" << "lblNote" << "text" << "NOTE: With regards to Plantilla, just put the number of Slots when you need to add additional slots for a particular item. However, in case the particular position title (e.g. ADMINISTRATIVE OFFICER I, CLERK I, NURSE I, etc.) have several Slots but each has different Item #, you need to add a NEW position record. After adding, you will be given a new position code. All you have to do is to enter the description of the Item and fill up the remaining fields.";
    QTest::newRow("frmBuildPosition cmdAdd") << "frmBuildPosition" << "cmdAdd" << "text" << "Add Position";
    QTest::newRow("frmBuildPosition cmdSaveAll") << "frmBuildPosition" << "cmdSaveAll" << "text" << "   Save";
    QTest::newRow("frmBuildPosition cmdExit") << "frmBuildPosition" << "cmdExit" << "text" << "[Esc]  Close";
    // SSTab1(0) is looked up as SSTab10, as in the employee file.
    QTest::newRow("frmBuildPosition SSTab1(0)") << "frmBuildPosition" << "SSTab1(0)" << "text" << "Position File Details";
    QTest::newRow("frmBuildPosition lblLabel(0)") << "frmBuildPosition" << "lblLabel(0)" << "text" << "Code";
    QTest::newRow("frmBuildPosition chkStatus") << "frmBuildPosition" << "chkStatus" << "text" << "Active Position";
    QTest::newRow("frmBuildPosition lblLabel(1)") << "frmBuildPosition" << "lblLabel(1)" << "text" << "Description";
    QTest::newRow("frmBuildPosition fmeCurrentSettings") << "frmBuildPosition" << "fmeCurrentSettings" << "text" << " Current Settings ";
    QTest::newRow("frmBuildPosition fmePreviousSettings") << "frmBuildPosition" << "fmePreviousSettings" << "text" << " Previous Settings ";
    // The current and previous settings use lblLabel 2 to 5 and 6 to 9, with the same four
    // captions.
    QTest::newRow("frmBuildPosition lblLabel(2)") << "frmBuildPosition" << "lblLabel(2)" << "text" << "Item #";
    QTest::newRow("frmBuildPosition lblLabel(3)") << "frmBuildPosition" << "lblLabel(3)" << "text" << "Salary Grade";
    QTest::newRow("frmBuildPosition lblLabel(4)") << "frmBuildPosition" << "lblLabel(4)" << "text" << "# of Slots";
    QTest::newRow("frmBuildPosition lblLabel(5)") << "frmBuildPosition" << "lblLabel(5)" << "text" << "Initial Step";
    QTest::newRow("frmBuildPosition lblLabel(6)") << "frmBuildPosition" << "lblLabel(6)" << "text" << "Item #";
    QTest::newRow("frmBuildPosition lblLabel(7)") << "frmBuildPosition" << "lblLabel(7)" << "text" << "Salary Grade";
    QTest::newRow("frmBuildPosition lblLabel(8)") << "frmBuildPosition" << "lblLabel(8)" << "text" << "# of Slots";
    QTest::newRow("frmBuildPosition lblLabel(9)") << "frmBuildPosition" << "lblLabel(9)" << "text" << "Initial Step";

    // The position levels
    QTest::newRow("frmPositionLevel caption") << "frmPositionLevel" << "frmPositionLevel" << "windowTitle" << " Position Level";
    // Only two cmdFileValue elements, 2 and 3, are checked in the position level window.
    QTest::newRow("frmPositionLevel cmdFileValue(2)") << "frmPositionLevel" << "cmdFileValue(2)" << "text" << "Refresh";
    QTest::newRow("frmPositionLevel cmdFileValue(3)") << "frmPositionLevel" << "cmdFileValue(3)" << "text" << "Save";

    // The plantilla item manager, its details panel and its add/edit frame
    QTest::newRow("frmPositionItemManager caption") << "frmPositionItemManager" << "frmPositionItemManager" << "windowTitle" << "Position Item Manager";
    // The item manager's buttons, its details panel and its add/edit frame follow.
    QTest::newRow("frmPositionItemManager cmdAddNew") << "frmPositionItemManager" << "cmdAddNew" << "text" << "Add New Item...";
    QTest::newRow("frmPositionItemManager cmdEdit") << "frmPositionItemManager" << "cmdEdit" << "text" << "Edit Item...";
    QTest::newRow("frmPositionItemManager cmdRefresh") << "frmPositionItemManager" << "cmdRefresh" << "text" << "Refresh List";
    // fmeEmployee(0) and (1) are group boxes in one array, each read by its title.
    QTest::newRow("frmPositionItemManager fmeEmployee(0)") << "frmPositionItemManager" << "fmeEmployee(0)" << "text" << " Employee Details ";
    QTest::newRow("frmPositionItemManager fmeEmployee(1)") << "frmPositionItemManager" << "fmeEmployee(1)" << "text" << " Position Details ";
    QTest::newRow("frmPositionItemManager lblLabel(0)") << "frmPositionItemManager" << "lblLabel(0)" << "text" << "Employee ID";
    QTest::newRow("frmPositionItemManager lblLabel(1)") << "frmPositionItemManager" << "lblLabel(1)" << "text" << "Name";
    QTest::newRow("frmPositionItemManager lblLabel(2)") << "frmPositionItemManager" << "lblLabel(2)" << "text" << "Current Position";
    QTest::newRow("frmPositionItemManager lblLabel(3)") << "frmPositionItemManager" << "lblLabel(3)" << "text" << "Dept. Code";
    QTest::newRow("frmPositionItemManager lblLabel(4)") << "frmPositionItemManager" << "lblLabel(4)" << "text" << "Department Name";
    QTest::newRow("frmPositionItemManager lblLabel(5)") << "frmPositionItemManager" << "lblLabel(5)" << "text" << "Salary Grade";
    QTest::newRow("frmPositionItemManager lblLabel(6)") << "frmPositionItemManager" << "lblLabel(6)" << "text" << "Step";
    QTest::newRow("frmPositionItemManager lblLabel(7)") << "frmPositionItemManager" << "lblLabel(7)" << "text" << "Salary Grade";
    QTest::newRow("frmPositionItemManager lblLabel(8)") << "frmPositionItemManager" << "lblLabel(8)" << "text" << "Step";
    QTest::newRow("frmPositionItemManager lblLabel(9)") << "frmPositionItemManager" << "lblLabel(9)" << "text" << "Type";
    QTest::newRow("frmPositionItemManager lblLabel(10)") << "frmPositionItemManager" << "lblLabel(10)" << "text" << "PT #";
    QTest::newRow("frmPositionItemManager lblLabel(11)") << "frmPositionItemManager" << "lblLabel(11)" << "text" << "Nature";
    QTest::newRow("frmPositionItemManager lblLabel(13)") << "frmPositionItemManager" << "lblLabel(13)" << "text" << "Page";
    QTest::newRow("frmPositionItemManager lblLabel(14)") << "frmPositionItemManager" << "lblLabel(14)" << "text" << "Item";
    QTest::newRow("frmPositionItemManager lblLabel(15)") << "frmPositionItemManager" << "lblLabel(15)" << "text" << "Page";
    QTest::newRow("frmPositionItemManager lblLabel(16)") << "frmPositionItemManager" << "lblLabel(16)" << "text" << "Type";
    QTest::newRow("frmPositionItemManager lblLabel(17)") << "frmPositionItemManager" << "lblLabel(17)" << "text" << "PT #";
    QTest::newRow("frmPositionItemManager lblLabel(18)") << "frmPositionItemManager" << "lblLabel(18)" << "text" << "Position Title";
    QTest::newRow("frmPositionItemManager lblLabel(19)") << "frmPositionItemManager" << "lblLabel(19)" << "text" << "Item";
    QTest::newRow("frmPositionItemManager lblLabel(20)") << "frmPositionItemManager" << "lblLabel(20)" << "text" << "Page";
    QTest::newRow("frmPositionItemManager lblLabel(21)") << "frmPositionItemManager" << "lblLabel(21)" << "text" << "Salary Grade";
    QTest::newRow("frmPositionItemManager lblLabel(22)") << "frmPositionItemManager" << "lblLabel(22)" << "text" << "Step";
    QTest::newRow("frmPositionItemManager lblDate(0)") << "frmPositionItemManager" << "lblDate(0)" << "text" << "Effectivity Date";
    // The small buttons expect "...", and cmdNatureList expects empty text. An empty expected
    // value passes when the property exists and is empty, or when neither text nor title exists.
    QTest::newRow("frmPositionItemManager cmdChangeEmployee") << "frmPositionItemManager" << "cmdChangeEmployee" << "text" << "...";
    QTest::newRow("frmPositionItemManager cmdChangeDepartment") << "frmPositionItemManager" << "cmdChangeDepartment" << "text" << "...";
    QTest::newRow("frmPositionItemManager cmdSalaryTableCurrent") << "frmPositionItemManager" << "cmdSalaryTableCurrent" << "text" << "...";
    QTest::newRow("frmPositionItemManager cmdShowSalaryTable") << "frmPositionItemManager" << "cmdShowSalaryTable" << "text" << "...";
    QTest::newRow("frmPositionItemManager cmdItemType") << "frmPositionItemManager" << "cmdItemType" << "text" << "...";
    QTest::newRow("frmPositionItemManager cmdShowSalaryTablePrev") << "frmPositionItemManager" << "cmdShowSalaryTablePrev" << "text" << "...";
    QTest::newRow("frmPositionItemManager cmdNatureList") << "frmPositionItemManager" << "cmdNatureList" << "text" << "";
    QTest::newRow("frmPositionItemManager lblFromFile") << "frmPositionItemManager" << "lblFromFile" << "text" << "from Employee File...";
    QTest::newRow("frmPositionItemManager cmdSave") << "frmPositionItemManager" << "cmdSave" << "text" << "   Save";
    QTest::newRow("frmPositionItemManager cmdExit") << "frmPositionItemManager" << "cmdExit" << "text" << "Close";
    // txtTitle is read through its text property like a label.
    QTest::newRow("frmPositionItemManager txtTitle") << "frmPositionItemManager" << "txtTitle" << "text" << " Previous Item";
    QTest::newRow("frmPositionItemManager cmdSaveItem") << "frmPositionItemManager" << "cmdSaveItem" << "text" << "   Save";
    QTest::newRow("frmPositionItemManager cmdCancel") << "frmPositionItemManager" << "cmdCancel" << "text" << "Cancel";

    // The notice of step increment
    QTest::newRow("frmNOSI caption") << "frmNOSI" << "frmNOSI" << "windowTitle" << "Mirrane Reports";
    // The notice window has the same caption as the notices list, "Mirrane Reports".
    QTest::newRow("frmNOSI lblTitle") << "frmNOSI" << "lblTitle" << "text" << "Notice of Step Increment";
    QTest::newRow("frmNOSI lblInstruction") << "frmNOSI" << "lblInstruction" << "text" << "Finalize all the fields below and click the print button.";
    QTest::newRow("frmNOSI cmdOK") << "frmNOSI" << "cmdOK" << "text" << "Save and Print";
    QTest::newRow("frmNOSI cmdExit") << "frmNOSI" << "cmdExit" << "text" << "Close";
    // The cmdShowList elements expect empty text, so these rows check that each element exists and
    // shows no caption. A missing one yields "cmdShowList(50) is not in frmNOSI" instead of "".
    QTest::newRow("frmNOSI cmdShowList(0)") << "frmNOSI" << "cmdShowList(0)" << "text" << "";
    QTest::newRow("frmNOSI cmdShowList(1)") << "frmNOSI" << "cmdShowList(1)" << "text" << "";
    QTest::newRow("frmNOSI cmdShowList(2)") << "frmNOSI" << "cmdShowList(2)" << "text" << "";
    QTest::newRow("frmNOSI cmdShowList(3)") << "frmNOSI" << "cmdShowList(3)" << "text" << "";
    QTest::newRow("frmNOSI cmdShowList(50)") << "frmNOSI" << "cmdShowList(50)" << "text" << "";
    QTest::newRow("frmNOSI lblEmployeeName") << "frmNOSI" << "lblEmployeeName" << "text" << "Employee Name";
    QTest::newRow("frmNOSI lblDate") << "frmNOSI" << "lblDate" << "text" << "Date";
    QTest::newRow("frmNOSI lblDepartment") << "frmNOSI" << "lblDepartment" << "text" << "Department";
    // Long texts are compared whole, with wording and spacing exactly as the design gives them.
    QTest::newRow("frmNOSI lblPursuant") << "frmNOSI" << "lblPursuant" << "text" << "Pursuant to Joint Civil Service Commission ( CSC ) and Department of Budget and Management ( DBM ) Circular  No. 1, s. 1990 implememnting Setion 13 ( c )  of R.A. No. 6758, your salary as";
    QTest::newRow("frmNOSI lblBasicSalary") << "frmNOSI" << "lblBasicSalary" << "text" << "Basic Monthly Salary";
    QTest::newRow("frmNOSI lblGrade") << "frmNOSI" << "lblGrade" << "text" << "Grade";
    QTest::newRow("frmNOSI lblStep") << "frmNOSI" << "lblStep" << "text" << "Step";
    QTest::newRow("frmNOSI lblAsOf") << "frmNOSI" << "lblAsOf" << "text" << "As of";
    QTest::newRow("frmNOSI lblEffectivityDate") << "frmNOSI" << "lblEffectivityDate" << "text" << "Effectivity Date";
    QTest::newRow("frmNOSI lblSalaryAdjustment") << "frmNOSI" << "lblSalaryAdjustment" << "text" << "Salary Adjustment";
    QTest::newRow("frmNOSI lblMerit") << "frmNOSI" << "lblMerit" << "text" << "a) MERIT";
    QTest::newRow("frmNOSI lblMeritSteps") << "frmNOSI" << "lblMeritSteps" << "text" << "Step / s";
    QTest::newRow("frmNOSI lblService") << "frmNOSI" << "lblService" << "text" << "b) LENGTH OF SERVICE";
    QTest::newRow("frmNOSI lblServiceSteps") << "frmNOSI" << "lblServiceSteps" << "text" << "Step / s";
    QTest::newRow("frmNOSI lblReason") << "frmNOSI" << "lblReason" << "text" << "Reason For Change";
    QTest::newRow("frmNOSI lblSubject") << "frmNOSI" << "lblSubject" << "text" << "The step increment/s is/are subject to reveq and post-adit by the Department of Budjet and Management  and subject toreadjustment and refund if found not in order.";
    QTest::newRow("frmNOSI lblPromotion") << "frmNOSI" << "lblPromotion" << "text" << "Date of Last Promotion / Entrance to Duty:";
    QTest::newRow("frmNOSI lblSignatory") << "frmNOSI" << "lblSignatory" << "text" << "Hospital Administrator";
    // The four lblPeso elements, 0 to 3, each show "P".
    QTest::newRow("frmNOSI lblPeso(0)") << "frmNOSI" << "lblPeso(0)" << "text" << "P";
    QTest::newRow("frmNOSI lblPeso(1)") << "frmNOSI" << "lblPeso(1)" << "text" << "P";
    QTest::newRow("frmNOSI lblPeso(2)") << "frmNOSI" << "lblPeso(2)" << "text" << "P";
    QTest::newRow("frmNOSI lblPeso(3)") << "frmNOSI" << "lblPeso(3)" << "text" << "P";

    // The notices list
    QTest::newRow("frmNOSI_Selection caption") << "frmNOSI_Selection" << "frmNOSI_Selection" << "windowTitle" << "Mirrane Reports";
    // The notices list; its instruction label holds quoted words.
    QTest::newRow("frmNOSI_Selection lblTitle") << "frmNOSI_Selection" << "lblTitle" << "text" << "Employees with N.O.S.I.";
    // The escaped quotes in the expected text are plain double quotes in the label's text.
    QTest::newRow("frmNOSI_Selection lblInstruction") << "frmNOSI_Selection" << "lblInstruction" << "text" << "The list below are the employees who have acquired NOSI's. If you are granting a new NOSI to an employee then click the \"New N.O.S.I.\" button. If you want to edit an existing NOSI record then search the employee by typing the lastname or the firstname.";
    QTest::newRow("frmNOSI_Selection lblSearchText") << "frmNOSI_Selection" << "lblSearchText" << "text" << "Search Text";
    QTest::newRow("frmNOSI_Selection lblEffectivityDate") << "frmNOSI_Selection" << "lblEffectivityDate" << "text" << "Effectivty Date";
    QTest::newRow("frmNOSI_Selection cmdSearch(0)") << "frmNOSI_Selection" << "cmdSearch(0)" << "text" << "Search";
    QTest::newRow("frmNOSI_Selection cmdAddNew") << "frmNOSI_Selection" << "cmdAddNew" << "text" << "New Employee...";
    QTest::newRow("frmNOSI_Selection cmdMultiplePrint") << "frmNOSI_Selection" << "cmdMultiplePrint" << "text" << "Multiple Print";
    QTest::newRow("frmNOSI_Selection cmdExit") << "frmNOSI_Selection" << "cmdExit" << "text" << "Close";
    // When mnuPopup has no text property, it is read through the title fallback. mnuEdit and
    // mnuRemove are read by their own text.
    QTest::newRow("frmNOSI_Selection mnuPopup") << "frmNOSI_Selection" << "mnuPopup" << "text" << "Popup Menu";
    QTest::newRow("frmNOSI_Selection mnuEdit") << "frmNOSI_Selection" << "mnuEdit" << "text" << "Edit...";
    QTest::newRow("frmNOSI_Selection mnuRemove") << "frmNOSI_Selection" << "mnuRemove" << "text" << "Remove this item";

    // The report dialog
    QTest::newRow("frmReportOption cmdOK") << "frmReportOption" << "cmdOK" << "text" << "Print/View";
    // The report dialog's buttons, tabs and filter frames follow.
    QTest::newRow("frmReportOption cmdExit") << "frmReportOption" << "cmdExit" << "text" << "Close";
    QTest::newRow("frmReportOption sstOptions(0)") << "frmReportOption" << "sstOptions(0)" << "text" << "General Options";
    // sstEmployee with no index is found by its plain object name before the array form is tried.
    // sstEmployee(0) and (1) are then looked up as sstEmployee0 and sstEmployee1.
    QTest::newRow("frmReportOption sstEmployee") << "frmReportOption" << "sstEmployee" << "text" << "Employee Filters";
    QTest::newRow("frmReportOption sstEmployee(0)") << "frmReportOption" << "sstEmployee(0)" << "text" << "Personal";
    QTest::newRow("frmReportOption sstEmployee(1)") << "frmReportOption" << "sstEmployee(1)" << "text" << "Employment";
    QTest::newRow("frmReportOption sstMiscs") << "frmReportOption" << "sstMiscs" << "text" << "Miscellaneous";
    QTest::newRow("frmReportOption sstMiscs(0)") << "frmReportOption" << "sstMiscs(0)" << "text" << "Education";
    QTest::newRow("frmReportOption sstMiscs(1)") << "frmReportOption" << "sstMiscs(1)" << "text" << "Training";
    QTest::newRow("frmReportOption sstOptions(3)") << "frmReportOption" << "sstOptions(3)" << "text" << "Others";
    // Each filter is a frame fmeFilter(n), two options numbered 1 and 2, and a cmdShowList(n) with
    // the same n. The numbers run 0 to 13 and then 19 to 23.
    QTest::newRow("frmReportOption fmeFilter(0)") << "frmReportOption" << "fmeFilter(0)" << "text" << " Employee Scope ";
    QTest::newRow("frmReportOption optEmployee(1)") << "frmReportOption" << "optEmployee(1)" << "text" << "All Employees";
    QTest::newRow("frmReportOption optEmployee(2)") << "frmReportOption" << "optEmployee(2)" << "text" << "Choose a particular employee";
    QTest::newRow("frmReportOption cmdShowList(0)") << "frmReportOption" << "cmdShowList(0)" << "text" << "";
    QTest::newRow("frmReportOption fmeFilter(1)") << "frmReportOption" << "fmeFilter(1)" << "text" << " Employee Status ";
    // OptStatus and OptDepartment begin with a capital O. findChild compares object names
    // case-sensitively, so the rows must keep that case.
    QTest::newRow("frmReportOption OptStatus(1)") << "frmReportOption" << "OptStatus(1)" << "text" << "Any";
    QTest::newRow("frmReportOption OptStatus(2)") << "frmReportOption" << "OptStatus(2)" << "text" << "Choose a status ";
    QTest::newRow("frmReportOption cmdShowList(1)") << "frmReportOption" << "cmdShowList(1)" << "text" << "";
    QTest::newRow("frmReportOption fmeFilter(2)") << "frmReportOption" << "fmeFilter(2)" << "text" << " Department Scope ";
    QTest::newRow("frmReportOption OptDepartment(1)") << "frmReportOption" << "OptDepartment(1)" << "text" << "All departments";
    QTest::newRow("frmReportOption OptDepartment(2)") << "frmReportOption" << "OptDepartment(2)" << "text" << "Choose a department";
    QTest::newRow("frmReportOption cmdShowList(2)") << "frmReportOption" << "cmdShowList(2)" << "text" << "";
    QTest::newRow("frmReportOption fmeFilter(3)") << "frmReportOption" << "fmeFilter(3)" << "text" << " Report Group ";
    QTest::newRow("frmReportOption optGroup(1)") << "frmReportOption" << "optGroup(1)" << "text" << "All Groups";
    QTest::newRow("frmReportOption optGroup(2)") << "frmReportOption" << "optGroup(2)" << "text" << "Choose a particular group";
    QTest::newRow("frmReportOption cmdShowList(3)") << "frmReportOption" << "cmdShowList(3)" << "text" << "";
    QTest::newRow("frmReportOption fmeFilter(4)") << "frmReportOption" << "fmeFilter(4)" << "text" << " Course Filter ";
    QTest::newRow("frmReportOption optCourse(1)") << "frmReportOption" << "optCourse(1)" << "text" << "All Courses";
    QTest::newRow("frmReportOption optCourse(2)") << "frmReportOption" << "optCourse(2)" << "text" << "Choose a particular course";
    QTest::newRow("frmReportOption cmdShowList(4)") << "frmReportOption" << "cmdShowList(4)" << "text" << "";
    QTest::newRow("frmReportOption fmeFilter(5)") << "frmReportOption" << "fmeFilter(5)" << "text" << " Civil Status Filter ";
    QTest::newRow("frmReportOption optCivilStatus(1)") << "frmReportOption" << "optCivilStatus(1)" << "text" << "Any Status";
    QTest::newRow("frmReportOption optCivilStatus(2)") << "frmReportOption" << "optCivilStatus(2)" << "text" << "Choose a Particular Civil Status";
    QTest::newRow("frmReportOption cmdShowList(5)") << "frmReportOption" << "cmdShowList(5)" << "text" << "";
    QTest::newRow("frmReportOption fmeFilter(6)") << "frmReportOption" << "fmeFilter(6)" << "text" << " Gender Filter ";
    QTest::newRow("frmReportOption optGender(1)") << "frmReportOption" << "optGender(1)" << "text" << "Any Gender";
    QTest::newRow("frmReportOption optGender(2)") << "frmReportOption" << "optGender(2)" << "text" << "Choose a Particular Gender";
    QTest::newRow("frmReportOption cmdShowList(6)") << "frmReportOption" << "cmdShowList(6)" << "text" << "";
    QTest::newRow("frmReportOption fmeFilter(7)") << "frmReportOption" << "fmeFilter(7)" << "text" << " Nationality Filter ";
    QTest::newRow("frmReportOption optNationality(1)") << "frmReportOption" << "optNationality(1)" << "text" << "Any Nationality";
    QTest::newRow("frmReportOption optNationality(2)") << "frmReportOption" << "optNationality(2)" << "text" << "Choose a Particular Nationality";
    QTest::newRow("frmReportOption cmdShowList(7)") << "frmReportOption" << "cmdShowList(7)" << "text" << "";
    QTest::newRow("frmReportOption fmeFilter(8)") << "frmReportOption" << "fmeFilter(8)" << "text" << " Religion Filter  ";
    QTest::newRow("frmReportOption optReligion(1)") << "frmReportOption" << "optReligion(1)" << "text" << "Any Religion";
    QTest::newRow("frmReportOption optReligion(2)") << "frmReportOption" << "optReligion(2)" << "text" << "Choose a Particular Religion";
    QTest::newRow("frmReportOption cmdShowList(8)") << "frmReportOption" << "cmdShowList(8)" << "text" << "";
    QTest::newRow("frmReportOption fmeFilter(9)") << "frmReportOption" << "fmeFilter(9)" << "text" << " Educational Attainment ";
    QTest::newRow("frmReportOption optEducAttainment(1)") << "frmReportOption" << "optEducAttainment(1)" << "text" << "Any ";
    QTest::newRow("frmReportOption optEducAttainment(2)") << "frmReportOption" << "optEducAttainment(2)" << "text" << "Choose a particular Educational Attainment";
    QTest::newRow("frmReportOption cmdShowList(9)") << "frmReportOption" << "cmdShowList(9)" << "text" << "";
    QTest::newRow("frmReportOption fmeFilter(10)") << "frmReportOption" << "fmeFilter(10)" << "text" << " School Graduated ";
    QTest::newRow("frmReportOption optSchool(1)") << "frmReportOption" << "optSchool(1)" << "text" << "All School";
    QTest::newRow("frmReportOption optSchool(2)") << "frmReportOption" << "optSchool(2)" << "text" << "Choose a particular School";
    QTest::newRow("frmReportOption cmdShowList(10)") << "frmReportOption" << "cmdShowList(10)" << "text" << "";
    QTest::newRow("frmReportOption fmeFilter(11)") << "frmReportOption" << "fmeFilter(11)" << "text" << " Training Title ";
    QTest::newRow("frmReportOption optTrainingTitle(1)") << "frmReportOption" << "optTrainingTitle(1)" << "text" << "All Titles";
    QTest::newRow("frmReportOption optTrainingTitle(2)") << "frmReportOption" << "optTrainingTitle(2)" << "text" << "Choose a particular Training Title";
    QTest::newRow("frmReportOption cmdShowList(11)") << "frmReportOption" << "cmdShowList(11)" << "text" << "";
    QTest::newRow("frmReportOption fmeFilter(12)") << "frmReportOption" << "fmeFilter(12)" << "text" << " Training Venue ";
    QTest::newRow("frmReportOption optTrainingVenue(1)") << "frmReportOption" << "optTrainingVenue(1)" << "text" << "All Venues";
    QTest::newRow("frmReportOption optTrainingVenue(2)") << "frmReportOption" << "optTrainingVenue(2)" << "text" << "Choose a particular Training Venue";
    QTest::newRow("frmReportOption cmdShowList(12)") << "frmReportOption" << "cmdShowList(12)" << "text" << "";
    QTest::newRow("frmReportOption fmeFilter(13)") << "frmReportOption" << "fmeFilter(13)" << "text" << " Training Conductor ";
    QTest::newRow("frmReportOption optConductor(1)") << "frmReportOption" << "optConductor(1)" << "text" << "All Conductors";
    QTest::newRow("frmReportOption optConductor(2)") << "frmReportOption" << "optConductor(2)" << "text" << "Choose a particular Training Conductor ";
    QTest::newRow("frmReportOption cmdShowList(13)") << "frmReportOption" << "cmdShowList(13)" << "text" << "";
    QTest::newRow("frmReportOption fmeFilter(19)") << "frmReportOption" << "fmeFilter(19)" << "text" << " Position Filter ";
    QTest::newRow("frmReportOption optPosition(1)") << "frmReportOption" << "optPosition(1)" << "text" << "Any Position";
    QTest::newRow("frmReportOption optPosition(2)") << "frmReportOption" << "optPosition(2)" << "text" << "Choose a Particular Position";
    QTest::newRow("frmReportOption cmdShowList(19)") << "frmReportOption" << "cmdShowList(19)" << "text" << "";
    QTest::newRow("frmReportOption fmeFilter(20)") << "frmReportOption" << "fmeFilter(20)" << "text" << " Employement Type  / Employment Status";
    QTest::newRow("frmReportOption optEmploymentType(1)") << "frmReportOption" << "optEmploymentType(1)" << "text" << "Any Type";
    QTest::newRow("frmReportOption optEmploymentType(2)") << "frmReportOption" << "optEmploymentType(2)" << "text" << "Choose a Particular Employment Type";
    QTest::newRow("frmReportOption cmdShowList(20)") << "frmReportOption" << "cmdShowList(20)" << "text" << "";
    QTest::newRow("frmReportOption fmeFilter(21)") << "frmReportOption" << "fmeFilter(21)" << "text" << " Salary Scheme ";
    QTest::newRow("frmReportOption optSalaryScheme(1)") << "frmReportOption" << "optSalaryScheme(1)" << "text" << "Any Scheme";
    QTest::newRow("frmReportOption optSalaryScheme(2)") << "frmReportOption" << "optSalaryScheme(2)" << "text" << "Choose a Particular Salary Scheme";
    QTest::newRow("frmReportOption cmdShowList(21)") << "frmReportOption" << "cmdShowList(21)" << "text" << "";
    QTest::newRow("frmReportOption fmeFilter(22)") << "frmReportOption" << "fmeFilter(22)" << "text" << " Nature of Employment / Appointment ";
    QTest::newRow("frmReportOption optEmploymentNature(1)") << "frmReportOption" << "optEmploymentNature(1)" << "text" << "All";
    QTest::newRow("frmReportOption optEmploymentNature(2)") << "frmReportOption" << "optEmploymentNature(2)" << "text" << "Choose a Appointment";
    QTest::newRow("frmReportOption cmdShowList(22)") << "frmReportOption" << "cmdShowList(22)" << "text" << "";
    QTest::newRow("frmReportOption fmeFilter(23)") << "frmReportOption" << "fmeFilter(23)" << "text" << " Section Code ";
    QTest::newRow("frmReportOption optSection(1)") << "frmReportOption" << "optSection(1)" << "text" << "Any Section";
    QTest::newRow("frmReportOption optSection(2)") << "frmReportOption" << "optSection(2)" << "text" << "Choose a Particular Section Code";
    QTest::newRow("frmReportOption cmdShowList(23)") << "frmReportOption" << "cmdShowList(23)" << "text" << "";
    // The range frames have plain names, fmeDate, fmeAge, fmeSchoolYear and fmeSONumber, each with
    // options 1 and 2 and a pair of From and To labels.
    QTest::newRow("frmReportOption fmeDate") << "frmReportOption" << "fmeDate" << "text" << " Date Range ";
    QTest::newRow("frmReportOption optDate(1)") << "frmReportOption" << "optDate(1)" << "text" << "All days";
    QTest::newRow("frmReportOption optDate(2)") << "frmReportOption" << "optDate(2)" << "text" << "Select date range";
    QTest::newRow("frmReportOption lblDateFrom") << "frmReportOption" << "lblDateFrom" << "text" << "From";
    QTest::newRow("frmReportOption lblDateTo") << "frmReportOption" << "lblDateTo" << "text" << "To";
    QTest::newRow("frmReportOption fmeAge") << "frmReportOption" << "fmeAge" << "text" << " Age Range ";
    QTest::newRow("frmReportOption optAge(1)") << "frmReportOption" << "optAge(1)" << "text" << "All Ages";
    QTest::newRow("frmReportOption optAge(2)") << "frmReportOption" << "optAge(2)" << "text" << "Select Age Range";
    QTest::newRow("frmReportOption lblAgeFrom") << "frmReportOption" << "lblAgeFrom" << "text" << "From";
    QTest::newRow("frmReportOption lblAgeTo") << "frmReportOption" << "lblAgeTo" << "text" << "To";
    QTest::newRow("frmReportOption fmeSchoolYear") << "frmReportOption" << "fmeSchoolYear" << "text" << " School Year ";
    QTest::newRow("frmReportOption optSchoolYear(1)") << "frmReportOption" << "optSchoolYear(1)" << "text" << "Any Year";
    QTest::newRow("frmReportOption optSchoolYear(2)") << "frmReportOption" << "optSchoolYear(2)" << "text" << "Select Year Range";
    QTest::newRow("frmReportOption lblSchoolYearFrom") << "frmReportOption" << "lblSchoolYearFrom" << "text" << "From";
    QTest::newRow("frmReportOption lblSchoolYearTo") << "frmReportOption" << "lblSchoolYearTo" << "text" << "To";
    QTest::newRow("frmReportOption fmeSONumber") << "frmReportOption" << "fmeSONumber" << "text" << " S.O. Number ";
    QTest::newRow("frmReportOption optSONumber(1)") << "frmReportOption" << "optSONumber(1)" << "text" << "All S.O. Numbers";
    QTest::newRow("frmReportOption optSONumber(2)") << "frmReportOption" << "optSONumber(2)" << "text" << "Select S.O. Number Range";
    QTest::newRow("frmReportOption lblSONumberFrom") << "frmReportOption" << "lblSONumberFrom" << "text" << "From";
    QTest::newRow("frmReportOption lblSONumberTo") << "frmReportOption" << "lblSONumberTo" << "text" << "To";
    // Frame3 here belongs to this dialog; the frame of the same name in frmServiceRecordFile is a
    // different control.
    QTest::newRow("frmReportOption Frame3") << "frmReportOption" << "Frame3" << "text" << " Authorization Remarks ";

    // The appraisal window
    QTest::newRow("frmAppraisalManager caption") << "frmAppraisalManager" << "frmAppraisalManager" << "windowTitle" << "Manager Appraisal";
    // The manager appraisal: identity and period frames, the rater options, five part tabs, and
    // their contents.
    QTest::newRow("frmAppraisalManager fmeIdentity") << "frmAppraisalManager" << "fmeIdentity" << "text" << "Identifying Information";
    QTest::newRow("frmAppraisalManager fmePeriod") << "frmAppraisalManager" << "fmePeriod" << "text" << "PERFORMANCE REVIEW PERIOD";
    QTest::newRow("frmAppraisalManager lblDate(0)") << "frmAppraisalManager" << "lblDate(0)" << "text" << "FR";
    QTest::newRow("frmAppraisalManager lblDate(1)") << "frmAppraisalManager" << "lblDate(1)" << "text" << "TO";
    QTest::newRow("frmAppraisalManager lblLabel(3)") << "frmAppraisalManager" << "lblLabel(3)" << "text" << "Employee Name";
    QTest::newRow("frmAppraisalManager lblLabel(4)") << "frmAppraisalManager" << "lblLabel(4)" << "text" << "I.D Number";
    QTest::newRow("frmAppraisalManager lblLabel(5)") << "frmAppraisalManager" << "lblLabel(5)" << "text" << "Position";
    QTest::newRow("frmAppraisalManager lblLabel(6)") << "frmAppraisalManager" << "lblLabel(6)" << "text" << "Unit";
    QTest::newRow("frmAppraisalManager lblLabel(7)") << "frmAppraisalManager" << "lblLabel(7)" << "text" << "Immediate Manager's Name";
    QTest::newRow("frmAppraisalManager lblLabel(8)") << "frmAppraisalManager" << "lblLabel(8)" << "text" << "Immediate Manager's title";
    QTest::newRow("frmAppraisalManager lblLabel(9)") << "frmAppraisalManager" << "lblLabel(9)" << "text" << "Department";
    QTest::newRow("frmAppraisalManager lblLabel(10)") << "frmAppraisalManager" << "lblLabel(10)" << "text" << "Position's Basic Purpose (General Function of the Position)";
    QTest::newRow("frmAppraisalManager lblLabel(11)") << "frmAppraisalManager" << "lblLabel(11)" << "text" << "Evaluated by";
    QTest::newRow("frmAppraisalManager fmeRater") << "frmAppraisalManager" << "fmeRater" << "text" << "Rater";
    // Rater(0) to (3), RType(0) to (3) and date(0) to (4) are option arrays read by their text, as
    // Rater0, RType0, date0 and so on.
    QTest::newRow("frmAppraisalManager Rater(0)") << "frmAppraisalManager" << "Rater(0)" << "text" << "Unit Head Appraisal";
    QTest::newRow("frmAppraisalManager Rater(1)") << "frmAppraisalManager" << "Rater(1)" << "text" << "Peer Appraisal";
    QTest::newRow("frmAppraisalManager Rater(2)") << "frmAppraisalManager" << "Rater(2)" << "text" << "Self Appraisal";
    QTest::newRow("frmAppraisalManager Rater(3)") << "frmAppraisalManager" << "Rater(3)" << "text" << "Others";
    QTest::newRow("frmAppraisalManager SSTab1(0)") << "frmAppraisalManager" << "SSTab1(0)" << "text" << "Part I";
    QTest::newRow("frmAppraisalManager lblHeading(0)") << "frmAppraisalManager" << "lblHeading(0)" << "text" << "APPRAISING PERFORMANCE - AGAINST - ACCOUNTABILITIES OR WORK INSTRUCTION (JOB DESCRIPTION)";
    QTest::newRow("frmAppraisalManager SSTab1(1)") << "frmAppraisalManager" << "SSTab1(1)" << "text" << "Part II";
    QTest::newRow("frmAppraisalManager lblHeading(1)") << "frmAppraisalManager" << "lblHeading(1)" << "text" << "APPRAISING OF LEVEL OF COMPETENCY (POTENTIAL TECHNICAL SKILLS)";
    QTest::newRow("frmAppraisalManager SSTab1(2)") << "frmAppraisalManager" << "SSTab1(2)" << "text" << "Part III";
    QTest::newRow("frmAppraisalManager lblHeading(2)") << "frmAppraisalManager" << "lblHeading(2)" << "text" << "PROMOTION POTENTIAL";
    QTest::newRow("frmAppraisalManager SSTab1(3)") << "frmAppraisalManager" << "SSTab1(3)" << "text" << "Part IV";
    QTest::newRow("frmAppraisalManager lblHeading(3)") << "frmAppraisalManager" << "lblHeading(3)" << "text" << "PLACEMENT / MOVEMENT READINESS";
    QTest::newRow("frmAppraisalManager SSTab1(4)") << "frmAppraisalManager" << "SSTab1(4)" << "text" << "Part V";
    QTest::newRow("frmAppraisalManager lblHeading(4)") << "frmAppraisalManager" << "lblHeading(4)" << "text" << "TRAINING AND DEVELOPMENT NEEDS AND PLANS";
    // The three grids are checked only through their tooltips.
    QTest::newRow("frmAppraisalManager mshList tip") << "frmAppraisalManager" << "mshList" << "toolTip" << "Job Description are changeable. User can set number of job description as possible.";
    QTest::newRow("frmAppraisalManager mshlist1 tip") << "frmAppraisalManager" << "mshlist1" << "toolTip" << "Potential Technical Skills are predefined and cannot be edit without authorization ";
    QTest::newRow("frmAppraisalManager mshlist2 tip") << "frmAppraisalManager" << "mshlist2" << "toolTip" << "You can recommend 3 position only. You can edit a position by choosing it.";
    QTest::newRow("frmAppraisalManager lblInstruction(0)") << "frmAppraisalManager" << "lblInstruction(0)" << "text" << "Considering all your appraisal of your Staff Accountability Performance Level and Managerial Skill Level; indicate your general judgment of his/her potential.";
    QTest::newRow("frmAppraisalManager lblInstruction(1)") << "frmAppraisalManager" << "lblInstruction(1)" << "text" << "Choose the appropriate scale value below.";
    QTest::newRow("frmAppraisalManager lblScaleHeading") << "frmAppraisalManager" << "lblScaleHeading" << "text" << "Scale Value           Advancement Potential          Definition";
    // Only the first and last RateP3 elements, 0 and 4, are checked, and their runs of blanks are
    // compared.
    QTest::newRow("frmAppraisalManager RateP3(0)") << "frmAppraisalManager" << "RateP3(0)" << "text" << "   5                        Very High Potential     ";
    QTest::newRow("frmAppraisalManager RateP3(4)") << "frmAppraisalManager" << "RateP3(4)" << "text" << "  1                         Better Utilization Indicated";
    QTest::newRow("frmAppraisalManager lblDefinition(0)") << "frmAppraisalManager" << "lblDefinition(0)" << "text" << "Demonstrates exceptional capability; will probably be in top management.";
    QTest::newRow("frmAppraisalManager lblDefinition(1)") << "frmAppraisalManager" << "lblDefinition(1)" << "text" << "Demonstrates greater capability for advancement compared to peers: promotable at least two levels";
    QTest::newRow("frmAppraisalManager lblDefinition(2)") << "frmAppraisalManager" << "lblDefinition(2)" << "text" << "Demonstrates capacity for advancement: promotable at least one level";
    QTest::newRow("frmAppraisalManager lblDefinition(3)") << "frmAppraisalManager" << "lblDefinition(3)" << "text" << "Demonstrates capacity for advancement; performs present assignment but maybe at ceiling of growth";
    QTest::newRow("frmAppraisalManager lblDefinition(4)") << "frmAppraisalManager" << "lblDefinition(4)" << "text" << "Demonstrates questionable capacity for advancement; capabilities may be better utilized in another position";
    QTest::newRow("frmAppraisalManager lblLabel(2)") << "frmAppraisalManager" << "lblLabel(2)" << "text" << "Position";
    QTest::newRow("frmAppraisalManager RType(0)") << "frmAppraisalManager" << "RType(0)" << "text" << "Developmental";
    QTest::newRow("frmAppraisalManager RType(1)") << "frmAppraisalManager" << "RType(1)" << "text" << "Promotion";
    QTest::newRow("frmAppraisalManager RType(2)") << "frmAppraisalManager" << "RType(2)" << "text" << "Lateral";
    QTest::newRow("frmAppraisalManager RType(3)") << "frmAppraisalManager" << "RType(3)" << "text" << "Demotion";
    QTest::newRow("frmAppraisalManager date(0)") << "frmAppraisalManager" << "date(0)" << "text" << "Now";
    QTest::newRow("frmAppraisalManager date(1)") << "frmAppraisalManager" << "date(1)" << "text" << "Within 6 months";
    QTest::newRow("frmAppraisalManager date(2)") << "frmAppraisalManager" << "date(2)" << "text" << "Between 6-12 months";
    QTest::newRow("frmAppraisalManager date(3)") << "frmAppraisalManager" << "date(3)" << "text" << "Between 1-2 years";
    QTest::newRow("frmAppraisalManager date(4)") << "frmAppraisalManager" << "date(4)" << "text" << "More than 2 years";
    QTest::newRow("frmAppraisalManager cmdSubmit") << "frmAppraisalManager" << "cmdSubmit" << "text" << "Add Position";
    // The training input is checked by its tooltip alone.
    QTest::newRow("frmAppraisalManager txtFileValue(13) tip") << "frmAppraisalManager" << "txtFileValue(13)" << "toolTip" << "Input training and press enter";
    QTest::newRow("frmAppraisalManager cmdFileValue(0)") << "frmAppraisalManager" << "cmdFileValue(0)" << "text" << "Add / Edit";
    QTest::newRow("frmAppraisalManager cmdFileValue(1)") << "frmAppraisalManager" << "cmdFileValue(1)" << "text" << "Delete";
    QTest::newRow("frmAppraisalManager lblTrainingHint") << "frmAppraisalManager" << "lblTrainingHint" << "text" << "Type in the box the recommended training and  development needs and plans and press Enter Key or Click Add";
    // "Show Scale Details" here and "Show Details" in the staff appraisal: apart from the caption,
    // this is the one expected text the two appraisal windows do not share.
    QTest::newRow("frmAppraisalManager cmdShowDetails") << "frmAppraisalManager" << "cmdShowDetails" << "text" << "Show Scale Details";
    QTest::newRow("frmAppraisalManager cmdDelete") << "frmAppraisalManager" << "cmdDelete" << "text" << "Delete";
    QTest::newRow("frmAppraisalManager cmdAdd") << "frmAppraisalManager" << "cmdAdd" << "text" << "Add";
    QTest::newRow("frmAppraisalManager cmdSave") << "frmAppraisalManager" << "cmdSave" << "text" << "Save";
    QTest::newRow("frmAppraisalManager cmdExit") << "frmAppraisalManager" << "cmdExit" << "text" << " ESC - Close";
    QTest::newRow("frmAppraisalManager lblScale") << "frmAppraisalManager" << "lblScale" << "text" << " Scale Value            Performance Level                       Performance Level Definition";
    QTest::newRow("frmAppraisalManager Frame7") << "frmAppraisalManager" << "Frame7" << "text" << "Definition";
    QTest::newRow("frmAppraisalManager lblMove(0)") << "frmAppraisalManager" << "lblMove(0)" << "text" << "Developmental";
    QTest::newRow("frmAppraisalManager lblMoveDefinition(0)") << "frmAppraisalManager" << "lblMoveDefinition(0)" << "text" << "Involves progressive training and timeframe as pre-requisite for future movement.";
    QTest::newRow("frmAppraisalManager lblMove(1)") << "frmAppraisalManager" << "lblMove(1)" << "text" << "Promotion";
    QTest::newRow("frmAppraisalManager lblMoveDefinition(1)") << "frmAppraisalManager" << "lblMoveDefinition(1)" << "text" << "Involves increase in level, significant responsibility and authority bearing higher rank and category.";
    QTest::newRow("frmAppraisalManager lblMove(2)") << "frmAppraisalManager" << "lblMove(2)" << "text" << "Lateral";
    QTest::newRow("frmAppraisalManager lblMoveDefinition(2)") << "frmAppraisalManager" << "lblMoveDefinition(2)" << "text" << "Is personnel movement from one organizational unit to another in the same rank and category.";
    QTest::newRow("frmAppraisalManager lblMove(3)") << "frmAppraisalManager" << "lblMove(3)" << "text" << "Demotion";
    QTest::newRow("frmAppraisalManager lblMoveDefinition(3)") << "frmAppraisalManager" << "lblMoveDefinition(3)" << "text" << "Involves decrease in level, significant responsibility and authority.";

    // The staff appraisal window
    QTest::newRow("frmAppraisalStaff caption") << "frmAppraisalStaff" << "frmAppraisalStaff" << "windowTitle" << "Workforce / Staff Appraisal";
    // The staff appraisal rows mirror the manager appraisal's, control for control.
    QTest::newRow("frmAppraisalStaff fmeIdentity") << "frmAppraisalStaff" << "fmeIdentity" << "text" << "Identifying Information";
    QTest::newRow("frmAppraisalStaff fmePeriod") << "frmAppraisalStaff" << "fmePeriod" << "text" << "PERFORMANCE REVIEW PERIOD";
    QTest::newRow("frmAppraisalStaff lblDate(0)") << "frmAppraisalStaff" << "lblDate(0)" << "text" << "FR";
    QTest::newRow("frmAppraisalStaff lblDate(1)") << "frmAppraisalStaff" << "lblDate(1)" << "text" << "TO";
    QTest::newRow("frmAppraisalStaff lblLabel(3)") << "frmAppraisalStaff" << "lblLabel(3)" << "text" << "Employee Name";
    QTest::newRow("frmAppraisalStaff lblLabel(4)") << "frmAppraisalStaff" << "lblLabel(4)" << "text" << "I.D Number";
    QTest::newRow("frmAppraisalStaff lblLabel(5)") << "frmAppraisalStaff" << "lblLabel(5)" << "text" << "Position";
    QTest::newRow("frmAppraisalStaff lblLabel(6)") << "frmAppraisalStaff" << "lblLabel(6)" << "text" << "Unit";
    QTest::newRow("frmAppraisalStaff lblLabel(7)") << "frmAppraisalStaff" << "lblLabel(7)" << "text" << "Immediate Manager's Name";
    QTest::newRow("frmAppraisalStaff lblLabel(8)") << "frmAppraisalStaff" << "lblLabel(8)" << "text" << "Immediate Manager's title";
    QTest::newRow("frmAppraisalStaff lblLabel(9)") << "frmAppraisalStaff" << "lblLabel(9)" << "text" << "Department";
    QTest::newRow("frmAppraisalStaff lblLabel(10)") << "frmAppraisalStaff" << "lblLabel(10)" << "text" << "Position's Basic Purpose (General Function of the Position)";
    QTest::newRow("frmAppraisalStaff lblLabel(11)") << "frmAppraisalStaff" << "lblLabel(11)" << "text" << "Evaluated by";
    QTest::newRow("frmAppraisalStaff fmeRater") << "frmAppraisalStaff" << "fmeRater" << "text" << "Rater";
    QTest::newRow("frmAppraisalStaff Rater(0)") << "frmAppraisalStaff" << "Rater(0)" << "text" << "Unit Head Appraisal";
    QTest::newRow("frmAppraisalStaff Rater(1)") << "frmAppraisalStaff" << "Rater(1)" << "text" << "Peer Appraisal";
    QTest::newRow("frmAppraisalStaff Rater(2)") << "frmAppraisalStaff" << "Rater(2)" << "text" << "Self Appraisal";
    QTest::newRow("frmAppraisalStaff Rater(3)") << "frmAppraisalStaff" << "Rater(3)" << "text" << "Others";
    QTest::newRow("frmAppraisalStaff SSTab1(0)") << "frmAppraisalStaff" << "SSTab1(0)" << "text" << "Part I";
    QTest::newRow("frmAppraisalStaff lblHeading(0)") << "frmAppraisalStaff" << "lblHeading(0)" << "text" << "APPRAISING PERFORMANCE - AGAINST - ACCOUNTABILITIES OR WORK INSTRUCTION (JOB DESCRIPTION)";
    QTest::newRow("frmAppraisalStaff SSTab1(1)") << "frmAppraisalStaff" << "SSTab1(1)" << "text" << "Part II";
    QTest::newRow("frmAppraisalStaff lblHeading(1)") << "frmAppraisalStaff" << "lblHeading(1)" << "text" << "APPRAISING OF LEVEL OF COMPETENCY (POTENTIAL TECHNICAL SKILLS)";
    QTest::newRow("frmAppraisalStaff SSTab1(2)") << "frmAppraisalStaff" << "SSTab1(2)" << "text" << "Part III";
    QTest::newRow("frmAppraisalStaff lblHeading(2)") << "frmAppraisalStaff" << "lblHeading(2)" << "text" << "PROMOTION POTENTIAL";
    QTest::newRow("frmAppraisalStaff SSTab1(3)") << "frmAppraisalStaff" << "SSTab1(3)" << "text" << "Part IV";
    QTest::newRow("frmAppraisalStaff lblHeading(3)") << "frmAppraisalStaff" << "lblHeading(3)" << "text" << "PLACEMENT / MOVEMENT READINESS";
    QTest::newRow("frmAppraisalStaff SSTab1(4)") << "frmAppraisalStaff" << "SSTab1(4)" << "text" << "Part V";
    QTest::newRow("frmAppraisalStaff lblHeading(4)") << "frmAppraisalStaff" << "lblHeading(4)" << "text" << "TRAINING AND DEVELOPMENT NEEDS AND PLANS";
    // The same grid tooltips as in the manager appraisal.
    QTest::newRow("frmAppraisalStaff mshList tip") << "frmAppraisalStaff" << "mshList" << "toolTip" << "Job Description are changeable. User can set number of job description as possible.";
    QTest::newRow("frmAppraisalStaff mshlist1 tip") << "frmAppraisalStaff" << "mshlist1" << "toolTip" << "Potential Technical Skills are predefined and cannot be edit without authorization ";
    QTest::newRow("frmAppraisalStaff mshlist2 tip") << "frmAppraisalStaff" << "mshlist2" << "toolTip" << "You can recommend 3 position only. You can edit a position by choosing it.";
    QTest::newRow("frmAppraisalStaff lblInstruction(0)") << "frmAppraisalStaff" << "lblInstruction(0)" << "text" << "Considering all your appraisal of your Staff Accountability Performance Level and Managerial Skill Level; indicate your general judgment of his/her potential.";
    QTest::newRow("frmAppraisalStaff lblInstruction(1)") << "frmAppraisalStaff" << "lblInstruction(1)" << "text" << "Choose the appropriate scale value below.";
    QTest::newRow("frmAppraisalStaff lblScaleHeading") << "frmAppraisalStaff" << "lblScaleHeading" << "text" << "Scale Value           Advancement Potential          Definition";
    QTest::newRow("frmAppraisalStaff RateP3(0)") << "frmAppraisalStaff" << "RateP3(0)" << "text" << "   5                        Very High Potential     ";
    QTest::newRow("frmAppraisalStaff RateP3(4)") << "frmAppraisalStaff" << "RateP3(4)" << "text" << "  1                         Better Utilization Indicated";
    QTest::newRow("frmAppraisalStaff lblDefinition(0)") << "frmAppraisalStaff" << "lblDefinition(0)" << "text" << "Demonstrates exceptional capability; will probably be in top management.";
    QTest::newRow("frmAppraisalStaff lblDefinition(1)") << "frmAppraisalStaff" << "lblDefinition(1)" << "text" << "Demonstrates greater capability for advancement compared to peers: promotable at least two levels";
    QTest::newRow("frmAppraisalStaff lblDefinition(2)") << "frmAppraisalStaff" << "lblDefinition(2)" << "text" << "Demonstrates capacity for advancement: promotable at least one level";
    QTest::newRow("frmAppraisalStaff lblDefinition(3)") << "frmAppraisalStaff" << "lblDefinition(3)" << "text" << "Demonstrates capacity for advancement; performs present assignment but maybe at ceiling of growth";
    QTest::newRow("frmAppraisalStaff lblDefinition(4)") << "frmAppraisalStaff" << "lblDefinition(4)" << "text" << "Demonstrates questionable capacity for advancement; capabilities may be better utilized in another position";
    QTest::newRow("frmAppraisalStaff lblLabel(2)") << "frmAppraisalStaff" << "lblLabel(2)" << "text" << "Position";
    // The move types and readiness dates are read by their text, as in the manager appraisal.
    QTest::newRow("frmAppraisalStaff RType(0)") << "frmAppraisalStaff" << "RType(0)" << "text" << "Developmental";
    QTest::newRow("frmAppraisalStaff RType(1)") << "frmAppraisalStaff" << "RType(1)" << "text" << "Promotion";
    QTest::newRow("frmAppraisalStaff RType(2)") << "frmAppraisalStaff" << "RType(2)" << "text" << "Lateral";
    QTest::newRow("frmAppraisalStaff RType(3)") << "frmAppraisalStaff" << "RType(3)" << "text" << "Demotion";
    QTest::newRow("frmAppraisalStaff date(0)") << "frmAppraisalStaff" << "date(0)" << "text" << "Now";
    QTest::newRow("frmAppraisalStaff date(1)") << "frmAppraisalStaff" << "date(1)" << "text" << "Within 6 months";
    QTest::newRow("frmAppraisalStaff date(2)") << "frmAppraisalStaff" << "date(2)" << "text" << "Between 6-12 months";
    QTest::newRow("frmAppraisalStaff date(3)") << "frmAppraisalStaff" << "date(3)" << "text" << "Between 1-2 years";
    QTest::newRow("frmAppraisalStaff date(4)") << "frmAppraisalStaff" << "date(4)" << "text" << "More than 2 years";
    QTest::newRow("frmAppraisalStaff cmdSubmit") << "frmAppraisalStaff" << "cmdSubmit" << "text" << "Add Position";
    QTest::newRow("frmAppraisalStaff txtFileValue(13) tip") << "frmAppraisalStaff" << "txtFileValue(13)" << "toolTip" << "Input training and press enter";
    QTest::newRow("frmAppraisalStaff cmdFileValue(0)") << "frmAppraisalStaff" << "cmdFileValue(0)" << "text" << "Add / Edit";
    QTest::newRow("frmAppraisalStaff cmdFileValue(1)") << "frmAppraisalStaff" << "cmdFileValue(1)" << "text" << "Delete";
    QTest::newRow("frmAppraisalStaff lblTrainingHint") << "frmAppraisalStaff" << "lblTrainingHint" << "text" << "Type in the box the recommended training and  development needs and plans and press Enter Key or Click Add";
    // The one button caption that differs from the manager appraisal.
    QTest::newRow("frmAppraisalStaff cmdShowDetails") << "frmAppraisalStaff" << "cmdShowDetails" << "text" << "Show Details";
    QTest::newRow("frmAppraisalStaff cmdDelete") << "frmAppraisalStaff" << "cmdDelete" << "text" << "Delete";
    QTest::newRow("frmAppraisalStaff cmdAdd") << "frmAppraisalStaff" << "cmdAdd" << "text" << "Add";
    QTest::newRow("frmAppraisalStaff cmdSave") << "frmAppraisalStaff" << "cmdSave" << "text" << "Save";
    // The close caption is " ESC - Close", the same as in the manager appraisal.
    QTest::newRow("frmAppraisalStaff cmdExit") << "frmAppraisalStaff" << "cmdExit" << "text" << " ESC - Close";
    QTest::newRow("frmAppraisalStaff lblScale") << "frmAppraisalStaff" << "lblScale" << "text" << " Scale Value            Performance Level                       Performance Level Definition";
    QTest::newRow("frmAppraisalStaff Frame7") << "frmAppraisalStaff" << "Frame7" << "text" << "Definition";
    QTest::newRow("frmAppraisalStaff lblMove(0)") << "frmAppraisalStaff" << "lblMove(0)" << "text" << "Developmental";
    QTest::newRow("frmAppraisalStaff lblMoveDefinition(0)") << "frmAppraisalStaff" << "lblMoveDefinition(0)" << "text" << "Involves progressive training and timeframe as pre-requisite for future movement.";
    QTest::newRow("frmAppraisalStaff lblMove(1)") << "frmAppraisalStaff" << "lblMove(1)" << "text" << "Promotion";
    QTest::newRow("frmAppraisalStaff lblMoveDefinition(1)") << "frmAppraisalStaff" << "lblMoveDefinition(1)" << "text" << "Involves increase in level, significant responsibility and authority bearing higher rank and category.";
    QTest::newRow("frmAppraisalStaff lblMove(2)") << "frmAppraisalStaff" << "lblMove(2)" << "text" << "Lateral";
    QTest::newRow("frmAppraisalStaff lblMoveDefinition(2)") << "frmAppraisalStaff" << "lblMoveDefinition(2)" << "text" << "Is personnel movement from one organizational unit to another in the same rank and category.";
    QTest::newRow("frmAppraisalStaff lblMove(3)") << "frmAppraisalStaff" << "lblMove(3)" << "text" << "Demotion";
    QTest::newRow("frmAppraisalStaff lblMoveDefinition(3)") << "frmAppraisalStaff" << "lblMoveDefinition(3)" << "text" << "Involves decrease in level, significant responsibility and authority.";
    // clang-format on
}

// Checks one row: open the window, find the control, read the property, and compare it with the
// expected text.
void tst_Captions::captions()
{
    // QFETCH reads the current row's columns into locals of the same names; a name or type that
    // does not match captions_data fails the row.
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, property);
    QFETCH(QString, expected);

    // Every row calls open(), so each row's window is brought up by its own command or name.
    QWidget *opened = open(window);
    // When open() gave nullptr, the row stops with "<window> is not shown" before any control is
    // looked up.
    QVERIFY2(opened, qPrintable(window + QStringLiteral(" is not shown")));
    // Stays empty unless one of the three branches below sets it.
    QString text;
    if (QObject *found = controlOf(*opened, control)) {
        // A control found in the window is read at once, with no click or dialog involved.
        text = shown(found, property);
    } else if (Shell::WindowRegistry::instance().contains(control)) {
        // A badge's list: the window a click on the badge opens, modal, read while shown.
        t.dialogs().answerModal([&](QDialog &list) {
            // Runs while the list is shown. The property is read from the dialog itself, so a
            // windowTitle row gets the list's title, and returning Rejected closes it.
            text = shown(&list, property);
            return int(QDialog::Rejected);
        });
        // The badge is the window's first QLabel found without a name. The badge rows expect that
        // label in frmEvaluation, frmExpiringContract and frmExpiringPRC.
        auto *badge = opened->findChild<QLabel *>();
        // A window with no label fails here instead of clicking nothing.
        QVERIFY(badge);
        // A left click at the label's center opens the list. The modal answer set up before the
        // click reads the list while it is shown.
        QTest::mouseClick(badge, Qt::LeftButton, {}, badge->rect().center());
    } else {
        // A control found neither in the window nor in the registry becomes a text naming both,
        // such as "cmdSave is not in frmNOSI", so the failure of QCOMPARE says which control was
        // missing.
        text = control + QStringLiteral(" is not in ") + window;
    }
    // An exact comparison: case, blanks and ampersands must all match the expected text.
    QCOMPARE(text, expected);
}

// QTEST_MAIN supplies main(), which creates the application object the widgets need and runs every
// test slot of tst_Captions.
QTEST_MAIN(tst_Captions)
#include "tst_Captions.moc"
