#include "WindowTest.h"

#include "shell/CommandTable.h"
#include "shell/Dispatcher.h"
#include "shell/ProgressWait.h"
#include "shell/frmProgressWait.h"

#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

const QString kWaitText = QStringLiteral("Please wait while refreshing employee list...");

// A control by its name: as the window names it, or an element of a control array
// ("cmdDepartment(0)") by the object name "cmdDepartment0".
QObject *controlOf(QWidget &window, const QString &name)
{
    if (window.objectName() == name)
        return &window;
    if (QObject *control = window.findChild<QObject *>(name))
        return control;
    static const QRegularExpression element(QStringLiteral("^(\\w+)\\((\\d+)\\)$"));
    const QRegularExpressionMatch match = element.match(name);
    return match.hasMatch() ? window.findChild<QObject *>(match.captured(1) + match.captured(2)) : nullptr;
}

// What a control shows as `property`: a frame its caption, a tab's page the tab's caption.
QString shown(QObject *control, const QString &property)
{
    if (property == QLatin1String("text")) {
        if (auto *frame = qobject_cast<QGroupBox *>(control))
            return frame->title();
        auto *page = qobject_cast<QWidget *>(control);
        auto *stack = page ? qobject_cast<QStackedWidget *>(page->parentWidget()) : nullptr;
        if (auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr)
            return tabs->tabText(tabs->indexOf(page));
    }
    return control->property(property.toLatin1().constData()).toString();
}

} // namespace

// Every caption, label and tooltip that the windows' designs give, as the window shows
// it once a clerk has opened it: each window through its menu key (a per-employee
// window on a department of two employees, so that its walk shows), a window that no
// key opens by its name.
class tst_Captions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { t.stop(); }
    void init() { t.begin(); }
    void cleanup();
    void captions_data();
    void captions();

private:
    QWidget *open(const QString &window);
    WindowTest t;
};

void tst_Captions::initTestCase()
{
    QVERIFY(t.start("MirraneCaptionsTest"));
    // The company profile opens for the rights "AS"; the switches show the machine
    // number, the lecture and laboratory rates and the custom calendar statuses. Both
    // count from the next log-in.
    TestSession::setRights(QStringLiteral("AS"));
    TestSession::db().exec(QStringLiteral("UPDATE tbcPayrollSetup SET ViewMacNum = 1, ViewLecRate = 1,"
                                          " ViewLabRate = 1, WithCustomCalendarStatus = 1"));
    TestSession::stop();
    QVERIFY(TestSession::start());
    TestSession::addDepartment(QStringLiteral("NUR"), QStringLiteral("Nursing Service"));
    TestSession::addEmployee(
        QStringLiteral("00017"), QStringLiteral("Santos"), QStringLiteral("Maria"), QStringLiteral("NUR"));
    TestSession::addEmployee(
        QStringLiteral("00012"), QStringLiteral("Abad"), QStringLiteral("Luis"), QStringLiteral("NUR"));
}

void tst_Captions::cleanup()
{
    if (frmProgressWait::exists())
        HideProgressWait(&frmMainMDIMirrane::instance(), false);
    t.end();
}

QWidget *tst_Captions::open(const QString &window)
{
    frmMainMDIMirrane &main = frmMainMDIMirrane::instance();
    if (window == QLatin1String("frmMainMDIMirrane"))
        return &main;
    if (window == QLatin1String("frmProgressWait")) {
        ShowProgressWait(&main, kWaitText, false);
        return &frmProgressWait::instance();
    }
    const Shell::Command *command = nullptr;
    for (const Shell::Command &c : Shell::CommandTable::commands()) {
        if (c.target == window && (!command || (c.kind == Shell::CommandKind::EmployeeWindow && c.value == 1)))
            command = &c;
    }
    if (!command) {
        Shell::Window(window).Show();
    } else {
        if (command->kind == Shell::CommandKind::EmployeeWindow)
            t.pick(command->value == 1 ? QStringLiteral("NUR") : QStringLiteral("00017"));
        DispatchKey(command->key);
    }
    Shell::MirraneWindow &opened = Shell::Window(window);
    return opened.isShown() ? &opened : nullptr;
}

void tst_Captions::captions_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("expected");

    // clang-format off
    // Main window, please-wait window
    QTest::newRow("frmMainMDIMirrane caption") << "frmMainMDIMirrane" << "frmMainMDIMirrane" << "windowTitle" << "Calvor Mirrane";
    QTest::newRow("frmMainMDIMirrane stbPanel1") << "frmMainMDIMirrane" << "stbPanel1" << "text" << "Current User: Test Clerk";
    QTest::newRow("frmProgressWait lblDisplay") << "frmProgressWait" << "lblDisplay" << "text" << "Please wait while refreshing employee list......";

    // Company profile
    QTest::newRow("frmCompanySetup caption") << "frmCompanySetup" << "frmCompanySetup" << "windowTitle" << "Company Profile";
    QTest::newRow("frmCompanySetup fraDetails") << "frmCompanySetup" << "fraDetails" << "text" << " Details ";
    QTest::newRow("frmCompanySetup lblLabel(1)") << "frmCompanySetup" << "lblLabel(1)" << "text" << "Name ";
    QTest::newRow("frmCompanySetup sstFileValue(0)") << "frmCompanySetup" << "sstFileValue(0)" << "text" << "General";
    QTest::newRow("frmCompanySetup sstFileValue(1)") << "frmCompanySetup" << "sstFileValue(1)" << "text" << "Payroll Profile";
    QTest::newRow("frmCompanySetup sstFileValue(2)") << "frmCompanySetup" << "sstFileValue(2)" << "text" << "Payroll Setup";
    QTest::newRow("frmCompanySetup sstFileValue(3)") << "frmCompanySetup" << "sstFileValue(3)" << "text" << "Payment Transitions";
    QTest::newRow("frmCompanySetup sstFileValue(4)") << "frmCompanySetup" << "sstFileValue(4)" << "text" << "Miscs ";
    QTest::newRow("frmCompanySetup sstFileValue(5)") << "frmCompanySetup" << "sstFileValue(5)" << "text" << "Reports";
    QTest::newRow("frmCompanySetup cmdSave") << "frmCompanySetup" << "cmdSave" << "text" << "Save";
    QTest::newRow("frmCompanySetup cmdExit") << "frmCompanySetup" << "cmdExit" << "text" << "Close";
    QTest::newRow("frmCompanySetup lblLabel(40)") << "frmCompanySetup" << "lblLabel(40)" << "text" << "Street ";
    QTest::newRow("frmCompanySetup lblLabel(41)") << "frmCompanySetup" << "lblLabel(41)" << "text" << "Barangay ";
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
    QTest::newRow("frmCompanySetup fraPayrollDates") << "frmCompanySetup" << "fraPayrollDates" << "text" << " Payroll Dates ";
    QTest::newRow("frmCompanySetup lblDate(3)") << "frmCompanySetup" << "lblDate(3)" << "text" << "First Half ";
    QTest::newRow("frmCompanySetup lblDate(2)") << "frmCompanySetup" << "lblDate(2)" << "text" << "Second Half ";
    QTest::newRow("frmCompanySetup lblDate(0)") << "frmCompanySetup" << "lblDate(0)" << "text" << "Prev 1st Half ";
    QTest::newRow("frmCompanySetup lblDate(4)") << "frmCompanySetup" << "lblDate(4)" << "text" << "Prev 2nd Half ";
    QTest::newRow("frmCompanySetup sstHalfStatus(0)") << "frmCompanySetup" << "sstHalfStatus(0)" << "text" << "  1st Half Status  ";
    QTest::newRow("frmCompanySetup sstHalfStatus(1)") << "frmCompanySetup" << "sstHalfStatus(1)" << "text" << " 2nd Half Status  ";
    QTest::newRow("frmCompanySetup chkFileValue(0)") << "frmCompanySetup" << "chkFileValue(0)" << "text" << " Payroll Date Entry";
    QTest::newRow("frmCompanySetup chkFileValue(1)") << "frmCompanySetup" << "chkFileValue(1)" << "text" << " Payroll Data Processing";
    QTest::newRow("frmCompanySetup chkFileValue(2)") << "frmCompanySetup" << "chkFileValue(2)" << "text" << " Data Accumulation";
    QTest::newRow("frmCompanySetup chkFileValue(7)") << "frmCompanySetup" << "chkFileValue(7)" << "text" << " Payroll Date Entry";
    QTest::newRow("frmCompanySetup chkFileValue(6)") << "frmCompanySetup" << "chkFileValue(6)" << "text" << " Payroll Data Processing";
    QTest::newRow("frmCompanySetup chkFileValue(5)") << "frmCompanySetup" << "chkFileValue(5)" << "text" << " Data Accumulation";
    QTest::newRow("frmCompanySetup chkFileValue(3)") << "frmCompanySetup" << "chkFileValue(3)" << "text" << " Year-end Procedures and Setup";
    QTest::newRow("frmCompanySetup fraActivePeriod") << "frmCompanySetup" << "fraActivePeriod" << "text" << " Active Period ";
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
    QTest::newRow("frmSalaryTable sbtHelp tip") << "frmSalaryTable" << "sbtHelp" << "toolTip" << "Help";
    QTest::newRow("frmSalaryTable sbtClose tip") << "frmSalaryTable" << "sbtClose" << "toolTip" << "Close";
    QTest::newRow("frmSalaryTable lblLabel(18)") << "frmSalaryTable" << "lblLabel(18)" << "text" << "Date of TABLE ";
    QTest::newRow("frmSalaryTable cmdReload tip") << "frmSalaryTable" << "cmdReload" << "toolTip" << "Refresh table";
    QTest::newRow("frmSalaryTable cmdExit") << "frmSalaryTable" << "cmdExit" << "text" << "        Close";
    QTest::newRow("frmSalaryTable cmdExit tip") << "frmSalaryTable" << "cmdExit" << "toolTip" << "Exit this window";
    QTest::newRow("frmTaxTable lblTitle") << "frmTaxTable" << "lblTitle" << "text" << "TAX TABLE";
    QTest::newRow("frmTaxTable sbtHelp tip") << "frmTaxTable" << "sbtHelp" << "toolTip" << "Help";
    QTest::newRow("frmTaxTable sbtClose tip") << "frmTaxTable" << "sbtClose" << "toolTip" << "Close";
    QTest::newRow("frmTaxTable lblLabel(18)") << "frmTaxTable" << "lblLabel(18)" << "text" << "Date of TABLE ";
    QTest::newRow("frmTaxTable cmdReload tip") << "frmTaxTable" << "cmdReload" << "toolTip" << "Refresh table";
    QTest::newRow("frmTaxTable cmdExit") << "frmTaxTable" << "cmdExit" << "text" << "        Close";
    QTest::newRow("frmTaxTable cmdExit tip") << "frmTaxTable" << "cmdExit" << "toolTip" << "Exit this window";
    QTest::newRow("frmSalaryList lblTitle") << "frmSalaryList" << "lblTitle" << "text" << "Salary History";
    QTest::newRow("frmSalaryList sbtHelp tip") << "frmSalaryList" << "sbtHelp" << "toolTip" << "Help";
    QTest::newRow("frmSalaryList sbtClose tip") << "frmSalaryList" << "sbtClose" << "toolTip" << "Exit (Esc)";
    QTest::newRow("frmSalaryList fraDateCovered") << "frmSalaryList" << "fraDateCovered" << "text" << " Date Covered ";
    QTest::newRow("frmSalaryList cmdOK") << "frmSalaryList" << "cmdOK" << "text" << "          OK";
    QTest::newRow("frmSalaryList cmdExit") << "frmSalaryList" << "cmdExit" << "text" << "          Close";
    QTest::newRow("frmSalaryList cmdExit tip") << "frmSalaryList" << "cmdExit" << "toolTip" << "Exit this window (Esc)";

    // Custom calendar statuses
    QTest::newRow("frmCustomCalendarStatus caption") << "frmCustomCalendarStatus" << "frmCustomCalendarStatus" << "windowTitle" << "Custom Calendar Status";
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
    QTest::newRow("frmProvAddress cmdSave") << "frmProvAddress" << "cmdSave" << "text" << "F2 - Save   ";
    QTest::newRow("frmProvAddress cmdClear") << "frmProvAddress" << "cmdClear" << "text" << "Clear     ";
    QTest::newRow("frmProvAddress cmdExit") << "frmProvAddress" << "cmdExit" << "text" << "                      Close";
    QTest::newRow("frmProvAddress cmdExit tip") << "frmProvAddress" << "cmdExit" << "toolTip" << "Exit this window (Esc)";

    // Employee selection list
    QTest::newRow("frmEmployeeList caption") << "frmEmployeeList" << "frmEmployeeList" << "windowTitle" << "Employee Selection List";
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
    QTest::newRow("frmExpiringContract lblExpiringContract") << "frmExpiringContract" << "lblExpiringContract" << "text" << " Expiring Contract ";
    QTest::newRow("frmExpiringPRC lblExpiringPRC") << "frmExpiringPRC" << "lblExpiringPRC" << "text" << "    Expiring PRC ";
    QTest::newRow("frmEvaluation caption") << "frmEvaluation" << "frmEvaluationList" << "windowTitle" << "LIST OF EMPLOYEES FOR EVALUATION";
    QTest::newRow("frmExpiringContract caption") << "frmExpiringContract" << "frmEvaluationList" << "windowTitle" << "LIST OF EMPLOYEES FOR RENEWAL OF CONTRACT";
    QTest::newRow("frmExpiringPRC caption") << "frmExpiringPRC" << "frmEvaluationList" << "windowTitle" << "LIST OF EMPLOYEES FOR RENEWAL OF PRC";
    QTest::newRow("frmBirthdayList caption") << "frmBirthdayList" << "frmBirthdayList" << "windowTitle" << "BirthDay Celebrants";
    QTest::newRow("frmBirthdayList lblTitle") << "frmBirthdayList" << "lblTitle" << "text" << " Celebrants of the Day";

    // Employee file: its frame, record buttons, walk and re-pick
    QTest::newRow("frmEmployeeFile caption") << "frmEmployeeFile" << "frmEmployeeFile" << "windowTitle" << " Employee File";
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
    QTest::newRow("frmEmployeeFile lblF3") << "frmEmployeeFile" << "lblF3" << "text" << "F3";
    QTest::newRow("frmEmployeeFile lblF4") << "frmEmployeeFile" << "lblF4" << "text" << "F4";
    QTest::newRow("frmEmployeeFile lblF9") << "frmEmployeeFile" << "lblF9" << "text" << "F9";
    QTest::newRow("frmEmployeeFile lblF10") << "frmEmployeeFile" << "lblF10" << "text" << "F10";
    QTest::newRow("frmEmployeeFile lblF12") << "frmEmployeeFile" << "lblF12" << "text" << "F12";
    QTest::newRow("frmEmployeeFile cmdSaveAll") << "frmEmployeeFile" << "cmdSaveAll" << "text" << "[F2]   Save";
    QTest::newRow("frmEmployeeFile cmdExit") << "frmEmployeeFile" << "cmdExit" << "text" << "[Esc]  Close";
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
    QTest::newRow("frmEmployeeFile SSTab1(0)") << "frmEmployeeFile" << "SSTab1(0)" << "text" << "Dates 1";
    QTest::newRow("frmEmployeeFile SSTab1(1)") << "frmEmployeeFile" << "SSTab1(1)" << "text" << "Dates 2";
    QTest::newRow("frmEmployeeFile sstFileValue(0)") << "frmEmployeeFile" << "sstFileValue(0)" << "text" << "Basic Rate";
    QTest::newRow("frmEmployeeFile sstFileValue(1)") << "frmEmployeeFile" << "sstFileValue(1)" << "text" << "Lecture";
    QTest::newRow("frmEmployeeFile sstFileValue(2)") << "frmEmployeeFile" << "sstFileValue(2)" << "text" << "Laboratory";
    QTest::newRow("frmEmployeeFile Frame9(1)") << "frmEmployeeFile" << "Frame9(1)" << "text" << " Personal/Employment Numbers ";
    QTest::newRow("frmEmployeeFile Frame2(0)") << "frmEmployeeFile" << "Frame2(0)" << "text" << " Contact Numbers / Persons";
    QTest::newRow("frmEmployeeFile Frame3(0)") << "frmEmployeeFile" << "Frame3(0)" << "text" << " Address Information (City)";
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
    QTest::newRow("frmEmployeeFile lblLabel(1)") << "frmEmployeeFile" << "lblLabel(1)" << "text" << " Lastname";
    QTest::newRow("frmEmployeeFile lblLabel(2)") << "frmEmployeeFile" << "lblLabel(2)" << "text" << " Firstname";
    QTest::newRow("frmEmployeeFile lblLabel(3)") << "frmEmployeeFile" << "lblLabel(3)" << "text" << " Middlename";
    QTest::newRow("frmEmployeeFile lblLabel(84)") << "frmEmployeeFile" << "lblLabel(84)" << "text" << " MI";
    QTest::newRow("frmEmployeeFile lblLabel(93)") << "frmEmployeeFile" << "lblLabel(93)" << "text" << " Name Title";
    QTest::newRow("frmEmployeeFile lblLabel(94)") << "frmEmployeeFile" << "lblLabel(94)" << "text" << " Title";
    QTest::newRow("frmEmployeeFile lblLabel(95)") << "frmEmployeeFile" << "lblLabel(95)" << "text" << " Machine #";
    QTest::newRow("frmEmployeeFile lblLabel(4)") << "frmEmployeeFile" << "lblLabel(4)" << "text" << " Birthplace";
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
    QTest::newRow("frmEmployeeFile lblLabel(90)") << "frmEmployeeFile" << "lblLabel(90)" << "text" << " -->";
    QTest::newRow("frmEmployeeFile lblLabel(86)") << "frmEmployeeFile" << "lblLabel(86)" << "text" << " Sick Leave";
    QTest::newRow("frmEmployeeFile lblLabel(89)") << "frmEmployeeFile" << "lblLabel(89)" << "text" << " -->";
    QTest::newRow("frmEmployeeFile lblLabel(87)") << "frmEmployeeFile" << "lblLabel(87)" << "text" << " Leave Code";
    QTest::newRow("frmEmployeeFile lblDate(12)") << "frmEmployeeFile" << "lblDate(12)" << "text" << " Start Date";
    QTest::newRow("frmEmployeeFile lblDate(13)") << "frmEmployeeFile" << "lblDate(13)" << "text" << " End Date";
    QTest::newRow("frmEmployeeFile chkFileValue(2)") << "frmEmployeeFile" << "chkFileValue(2)" << "text" << "Half day";
    QTest::newRow("frmEmployeeFile chkFileValue(3)") << "frmEmployeeFile" << "chkFileValue(3)" << "text" << "Without  Pay";
    QTest::newRow("frmEmployeeFile lblLabel(66)") << "frmEmployeeFile" << "lblLabel(66)" << "text" << " Skill Code";
    QTest::newRow("frmEmployeeFile lblLabel(65)") << "frmEmployeeFile" << "lblLabel(65)" << "text" << " Offense Code";
    QTest::newRow("frmEmployeeFile lblLabel(67)") << "frmEmployeeFile" << "lblLabel(67)" << "text" << " Penalty";
    QTest::newRow("frmEmployeeFile lblDate(5)") << "frmEmployeeFile" << "lblDate(5)" << "text" << " Start Date";
    QTest::newRow("frmEmployeeFile lblDate(6)") << "frmEmployeeFile" << "lblDate(6)" << "text" << " End Date";

    // Advance leaves
    QTest::newRow("frmLeavesAdvance caption") << "frmLeavesAdvance" << "frmLeavesAdvance" << "windowTitle" << " Advance Leave Entry";
    QTest::newRow("frmLeavesAdvance fraDetails") << "frmLeavesAdvance" << "fraDetails" << "text" << "Details";
    QTest::newRow("frmLeavesAdvance lblLabel(87)") << "frmLeavesAdvance" << "lblLabel(87)" << "text" << "Leave Code ";
    QTest::newRow("frmLeavesAdvance lblDate(12)") << "frmLeavesAdvance" << "lblDate(12)" << "text" << "Start Date ";
    QTest::newRow("frmLeavesAdvance lblDate(13)") << "frmLeavesAdvance" << "lblDate(13)" << "text" << "End Date ";
    QTest::newRow("frmLeavesAdvance lblLabel(88)") << "frmLeavesAdvance" << "lblLabel(88)" << "text" << "Remarks ";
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
    QTest::newRow("frmMedicalRecord cmdPosition(1) tip") << "frmMedicalRecord" << "cmdPosition(1)" << "toolTip" << "Previous (Ctrl-PgUp)";
    QTest::newRow("frmMedicalRecord cmdPosition(0) tip") << "frmMedicalRecord" << "cmdPosition(0)" << "toolTip" << "Next (Ctrl-PgDn)";
    QTest::newRow("frmMedicalRecord cmdExit") << "frmMedicalRecord" << "cmdExit" << "text" << "Close";
    QTest::newRow("frmExamination cmdPosition(1) tip") << "frmExamination" << "cmdPosition(1)" << "toolTip" << "Previous (Ctrl-PgUp)";
    QTest::newRow("frmExamination cmdPosition(0) tip") << "frmExamination" << "cmdPosition(0)" << "toolTip" << "Next (Ctrl-PgDn)";
    QTest::newRow("frmExamination cmdExit") << "frmExamination" << "cmdExit" << "text" << "Close";
    // Medical records
    QTest::newRow("frmMedicalRecord caption") << "frmMedicalRecord" << "frmMedicalRecord" << "windowTitle" << " Medical Record";
    QTest::newRow("frmMedicalRecord cmdDepartment(3) tip") << "frmMedicalRecord" << "cmdDepartment(3)" << "toolTip" << "Employee List";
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
    QTest::newRow("frmMedicalRecord cmdSaveMedicalRecord") << "frmMedicalRecord" << "cmdSaveMedicalRecord" << "text" << "&Save";
    // Trainings
    QTest::newRow("frmTraining caption") << "frmTraining" << "frmTraining" << "windowTitle" << " Employee Trainings";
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
    QTest::newRow("frmExamination cmdDepartment(0) tip") << "frmExamination" << "cmdDepartment(0)" << "toolTip" << "Employee List";
    QTest::newRow("frmExamination fmeList") << "frmExamination" << "fmeList" << "text" << " List of Examination (0)";
    QTest::newRow("frmExamination cmdAdd") << "frmExamination" << "cmdAdd" << "text" << "Add ";
    // The popup of the training and examination lists
    QTest::newRow("frmTraining keyAdd") << "frmTraining" << "keyAdd" << "text" << "&Add New";
    QTest::newRow("frmTraining keyEdit") << "frmTraining" << "keyEdit" << "text" << "&View/Edit";
    QTest::newRow("frmTraining keyDelete") << "frmTraining" << "keyDelete" << "text" << "&Delete";
    QTest::newRow("frmTraining keyHelp") << "frmTraining" << "keyHelp" << "text" << "&Help";
    QTest::newRow("frmExamination keyAdd") << "frmExamination" << "keyAdd" << "text" << "&Add New";
    QTest::newRow("frmExamination keyEdit") << "frmExamination" << "keyEdit" << "text" << "&View/Edit";
    QTest::newRow("frmExamination keyDelete") << "frmExamination" << "keyDelete" << "text" << "&Delete";
    QTest::newRow("frmExamination keyHelp") << "frmExamination" << "keyHelp" << "text" << "&Help";

    // Training entry
    QTest::newRow("frmTrainingFile caption") << "frmTrainingFile" << "frmTrainingFile" << "windowTitle" << " Training File Details";
    QTest::newRow("frmTrainingFile lblLabel(0)") << "frmTrainingFile" << "lblLabel(0)" << "text" << "Employee # ";
    QTest::newRow("frmTrainingFile lblDate(0)") << "frmTrainingFile" << "lblDate(0)" << "text" << "Start Date ";
    QTest::newRow("frmTrainingFile lblDate(1)") << "frmTrainingFile" << "lblDate(1)" << "text" << "End Date ";
    QTest::newRow("frmTrainingFile lblLabel(1)") << "frmTrainingFile" << "lblLabel(1)" << "text" << "Title / Course Description ";
    QTest::newRow("frmTrainingFile lblLabel(2)") << "frmTrainingFile" << "lblLabel(2)" << "text" << "Venue ";
    QTest::newRow("frmTrainingFile lblLabel(3)") << "frmTrainingFile" << "lblLabel(3)" << "text" << "Conducted by ";
    QTest::newRow("frmTrainingFile lblLabel(5)") << "frmTrainingFile" << "lblLabel(5)" << "text" << "SO Year ";
    QTest::newRow("frmTrainingFile lblLabel(6)") << "frmTrainingFile" << "lblLabel(6)" << "text" << "Training Hours ";
    QTest::newRow("frmTrainingFile lblLabel(7)") << "frmTrainingFile" << "lblLabel(7)" << "text" << "Remarks ";
    QTest::newRow("frmTrainingFile chkIndicator(0)") << "frmTrainingFile" << "chkIndicator(0)" << "text" << "COMMON Training";
    QTest::newRow("frmTrainingFile chkIndicator(1)") << "frmTrainingFile" << "chkIndicator(1)" << "text" << "BASIC Departmental Training";
    QTest::newRow("frmTrainingFile chkIndicator(2)") << "frmTrainingFile" << "chkIndicator(2)" << "text" << "Company Paid Training";
    QTest::newRow("frmTrainingFile chkIndicator(3)") << "frmTrainingFile" << "chkIndicator(3)" << "text" << "Advance Departmental Training";
    QTest::newRow("frmTrainingFile cmdClear") << "frmTrainingFile" << "cmdClear" << "text" << " F7 - Clear";
    QTest::newRow("frmTrainingFile cmdMultipleSave") << "frmTrainingFile" << "cmdMultipleSave" << "text" << "F4 - Multiple Save";
    QTest::newRow("frmTrainingFile cmdSave") << "frmTrainingFile" << "cmdSave" << "text" << "   F2 - Save";
    QTest::newRow("frmTrainingFile cmdCancel") << "frmTrainingFile" << "cmdCancel" << "text" << " ESC - Close";
    // Examination entry
    QTest::newRow("frmExaminationFile caption") << "frmExaminationFile" << "frmExaminationFile" << "windowTitle" << " Examination File";
    QTest::newRow("frmExaminationFile lblLabel(0)") << "frmExaminationFile" << "lblLabel(0)" << "text" << "Employee # ";
    QTest::newRow("frmExaminationFile lblDate(0)") << "frmExaminationFile" << "lblDate(0)" << "text" << "Exam Date ";
    QTest::newRow("frmExaminationFile lblLabel(1)") << "frmExaminationFile" << "lblLabel(1)" << "text" << "Title / Examination Description ";
    QTest::newRow("frmExaminationFile lblLabel(2)") << "frmExaminationFile" << "lblLabel(2)" << "text" << "Venue ";
    QTest::newRow("frmExaminationFile lblLabel(3)") << "frmExaminationFile" << "lblLabel(3)" << "text" << "Rating ";
    QTest::newRow("frmExaminationFile lblLabel(4)") << "frmExaminationFile" << "lblLabel(4)" << "text" << "Remarks ";
    QTest::newRow("frmExaminationFile cmdClear") << "frmExaminationFile" << "cmdClear" << "text" << "Clear";
    QTest::newRow("frmExaminationFile cmdSave") << "frmExaminationFile" << "cmdSave" << "text" << "Save";
    QTest::newRow("frmExaminationFile cmdClose") << "frmExaminationFile" << "cmdClose" << "text" << "Close";
    // clang-format on
}

void tst_Captions::captions()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, property);
    QFETCH(QString, expected);

    QWidget *opened = open(window);
    QVERIFY2(opened, qPrintable(window + QStringLiteral(" is not shown")));
    QString text;
    if (QObject *found = controlOf(*opened, control)) {
        text = shown(found, property);
    } else if (Shell::WindowRegistry::instance().contains(control)) {
        // A badge's list: the window a click on the badge opens, modal, read while shown.
        t.dialogs().answerModal([&](QDialog &list) {
            text = shown(&list, property);
            return int(QDialog::Rejected);
        });
        auto *badge = opened->findChild<QLabel *>();
        QVERIFY(badge);
        QTest::mouseClick(badge, Qt::LeftButton, {}, badge->rect().center());
    } else {
        text = control + QStringLiteral(" is not in ") + window;
    }
    // Texts that the record frame gives these windows: they come with the frame's own
    // mend (its captions as designed, the walk's and the re-pick's key captions).
    static const QStringList kFromTheFrame = {QStringLiteral("frmEmployeeFile caption"),
        QStringLiteral("frmEmployeeFile lblF12"), QStringLiteral("frmMedicalRecord caption"),
        QStringLiteral("frmTraining caption"), QStringLiteral("frmTraining lblF3"), QStringLiteral("frmTraining lblF4"),
        QStringLiteral("frmTraining lblF11"), QStringLiteral("frmTraining lblF12")};
    if (kFromTheFrame.contains(QLatin1String(QTest::currentDataTag())))
        QEXPECT_FAIL("", "the record frame's texts", Abort);
    QCOMPARE(text, expected);
}

QTEST_MAIN(tst_Captions)
#include "tst_Captions.moc"
