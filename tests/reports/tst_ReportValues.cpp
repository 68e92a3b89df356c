/*
 * Checks the values the report dialog computes without rendering or a database: the catalogue row
 * each code selects, the common values 0 to 29, the period line, the list and ledger titles, the
 * file choices that follow the filters, the payroll branches, the group-tree flag, and how remarks
 * are split into five lines. The print helper does what activation and Print/View do in turn: it
 * applies the catalogue to a state, then fills its values from filters, company figures and a
 * fixed date. Because it takes a prior state by value, several tests print one code after another
 * to show which values and files carry over between prints and which are reset.
 */
#include "reports/ReportCatalogue.h"
#include "reports/ReportValues.h"

#include <QTest>

namespace {

// The print date; "Print Date: 03/09/2026" and the ledger's value 4 come from it.
const QDate kToday(2026, 3, 9);

// Short company figures whose exact text the tests compare; the bonus fields feed code 47.
CompanyFigures company()
{
    CompanyFigures c;
    c.companyName = QStringLiteral("ST. CALVOR GENERAL HOSPITAL");
    c.address = QStringLiteral("12 Rizal St., Lahug, Cebu City");
    c.administrator = QStringLiteral("DR. ANA REYES");
    c.oicPersonnel = QStringLiteral("JOSE CRUZ");
    c.payrollMaster = QStringLiteral("MARIA SANTOS");
    c.currentPayrollDate = QStringLiteral("02/15/2026");
    c.isFirstHalf = QStringLiteral("True");
    // The annual year "2025" gives code 51 its line "as of December, 2025".
    c.annualYear = QStringLiteral("2025");
    c.contactNumber1 = QStringLiteral("032-555-0101");
    c.gsis = QStringLiteral("GSIS-1");
    c.pagibig = QStringLiteral("HDMF-1");
    c.tin = QStringLiteral("TIN-1");
    c.phic = QStringLiteral("PHIC-1");
    c.processBonus = QStringLiteral("1");
    c.bonusSecondDate = QStringLiteral("11/30/2026");
    return c;
}

// Activation then Print/View for a code.
ReportState print(int code, const ReportFilters &filters, ReportState state = {})
{
    // The state is taken by value, so whatever an earlier print left in it reaches applyCatalogue
    // and fillReportValues.
    state.reportCode = code;
    applyCatalogue(state);
    fillReportValues(state, filters, company(), kToday);
    return state;
}

} // namespace

class tst_ReportValues : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void catalogue_data();
    void catalogue();
    void everyPrintSetsTheCommonValues();
    void periodLine_data();
    void periodLine();
    void employeeListTitles_data();
    void employeeListTitles();
    void leaveLedgerTitles_data();
    void leaveLedgerTitles();
    void jobLevelFileFollowsTheGroup();
    void trainingValuesStayForLaterReports();
    void educationValues();
    void payrollBranches();
    void groupTree_data();
    void groupTree();
    void splitRemarks_data();
    void splitRemarks();
};

void tst_ReportValues::catalogue_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("sortKey");
    QTest::newRow("110") << 110 << "LIST OF EMPLOYMENT DATE ORDER BY MONTH"
                         << "EMPLOYEEMISCS.RPT"
                         << "DATEHIRED";
    QTest::newRow("2") << 2 << "REPORT OF EMPLOYEE ACCOMPLISHMENTS"
                       << "ACCOMPLISHMENTS.RPT"
                       << "";
    QTest::newRow("22 as 21") << 22 << "SSS QUARTERLY REPORT"
                              << "SSSQUARTERLYREPORT.RPT"
                              << "";
    QTest::newRow("27 as 26") << 27 << "PHIC QUARTERLY REPORT"
                              << "MEDICAREQUARTERLYREPORT.RPT"
                              << "";
    QTest::newRow("61 as 45") << 61 << "R3 DISKETTE REMITTANCE"
                              << "DISKSTRINGREPORT.RPT"
                              << "";
    QTest::newRow("6 keeps its blank") << 6 << "LIST OF EMPLOYMENT DATE "
                                       << "EMPLOYEEMISCSA2Z.RPT"
                                       << "DATEHIRED";
    QTest::newRow("15") << 15 << "PERSONNEL DIRECTORY"
                        << "EmployeeMasterList.rpt"
                        << "";
    QTest::newRow("128") << 128 << "TOP 100 EMPLOYEES"
                         << "EMPLOYEETOP100.RPT"
                         << "";
    QTest::newRow("67") << 67 << "SERVICE RECORDS (Without Signatory)"
                        << "SERVICERECORD.RPT"
                        << "";
    QTest::newRow("93") << 93 << "PLANTILLA (By Item Number)"
                        << "PlantillaA2Z.rpt"
                        << "";
    // Codes without a row, including 0, 129 and -1 outside the range, give an empty title, file
    // and sort key.
    for (int code : {19, 54, 99, 0, 129, -1})
        QTest::addRow("no row %d", code) << code << ""
                                         << ""
                                         << "";
}

void tst_ReportValues::catalogue()
{
    QFETCH(int, code);
    QFETCH(QString, title);
    QFETCH(QString, file);
    QFETCH(QString, sortKey);
    // 125 codes share 113 catalogue rows; code 22 uses 21's row, 27 uses 26's and 61 uses 45's.
    QCOMPARE(catalogueCodeCount(), 125);
    QCOMPARE(catalogueRowCount(), 113);

    // After code 110 has set a sort key, the code's own row decides everything.
    ReportState state = print(110, {});
    state = print(code, {}, state);
    QCOMPARE(state.title, title);
    QCOMPARE(state.file, file);
    QCOMPARE(state.sortKey, sortKey);
    QCOMPARE(state.values[2], title);
    // Codes 21 to 29 put company numbers in values 8 and 9 instead of the sort key and code.
    if (code < 21 || code > 29) { // the quarterly reports put the company's numbers there
        QCOMPARE(state.values[8], sortKey);
        QCOMPARE(state.values[9], QString::number(code));
    }
}

void tst_ReportValues::everyPrintSetsTheCommonValues()
{
    ReportFilters f;
    // Filter codes 4 and 9 to 18 are left unset; codes 0–3 land in values 10–13, 5–8 in 16–19 and
    // 19–23 in 22–26.
    for (int i : {0, 1, 2, 3, 5, 6, 7, 8, 19, 20, 21, 22, 23})
        f.code[i] = QStringLiteral("c%1").arg(i);
    f.ageFrom = QStringLiteral("20");
    // A non-numeric age is copied as it stands into value 21.
    f.ageTo = QStringLiteral("x");
    ReportState state;
    // The old text marks which values a print overwrites: 0 to 29 are set or cleared, and 30
    // onward keep "old".
    for (int i = 0; i < 50; ++i)
        state.values[i] = QStringLiteral("old %1").arg(i);
    state = print(110, f, state);
    const auto &v = state.values;
    QCOMPARE(v[0], company().companyName);
    QCOMPARE(v[1], company().address);
    QCOMPARE(v[2], QStringLiteral("LIST OF EMPLOYMENT DATE ORDER BY MONTH"));
    QCOMPARE(v[3], QStringLiteral("Print Date: 03/09/2026"));
    for (int i : {4, 5, 6, 7, 14, 15})
        QCOMPARE(v[i], QString());
    QCOMPARE(v[8], QStringLiteral("DATEHIRED"));
    QCOMPARE(v[9], QStringLiteral("110"));
    QCOMPARE((QStringList{v[10], v[11], v[12], v[13]}), (QStringList{"c0", "c1", "c2", "c3"}));
    QCOMPARE((QStringList{v[16], v[17], v[18], v[19]}), (QStringList{"c5", "c6", "c7", "c8"}));
    QCOMPARE((QStringList{v[20], v[21]}), (QStringList{"20", "x"}));
    QCOMPARE((QStringList{v[22], v[23], v[24], v[25], v[26]}), (QStringList{"c19", "c20", "c21", "c22", "c23"}));
    QCOMPARE((QStringList{v[27], v[28], v[29]}), (QStringList{"DR. ANA REYES", "JOSE CRUZ", "MARIA SANTOS"}));
    // Values 30 and on are not the activation's or the common fill's.
    QCOMPARE(v[30], QStringLiteral("old 30"));
    QCOMPARE(v[45], QStringLiteral("old 45"));
}

void tst_ReportValues::periodLine_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("value14");
    // With no dates code 5 prints the print date, and value 14 stays empty.
    QTest::newRow("5, all days") << 5 << QDate() << QDate() << ""
                                 << "Print Date: 03/09/2026"
                                 << "";
    // With a range, code 5 prints FROM/TO and puts the dates in values 14 and 15.
    QTest::newRow("5, January 2015") << 5 << QDate(2015, 1, 1) << QDate(2015, 1, 31) << ""
                                     << "FROM 01/01/2015 TO 01/31/2015"
                                     << "01/01/2015";
    // Monthly reports take the month of the current payroll date, 02/15/2026.
    QTest::newRow("20, monthly") << 20 << QDate() << QDate() << ""
                                 << "For the Month of February, 2026"
                                 << "";
    QTest::newRow("17, regular group") << 17 << QDate() << QDate() << "R"
                                       << "For the Month of February, 2026"
                                       << "";
    // Group R makes code 17 monthly; any other group prints the half, which isFirstHalf "True"
    // makes the first.
    QTest::newRow("17, other group") << 17 << QDate() << QDate() << "C"
                                     << "First Half of February, 2026"
                                     << "";
    QTest::newRow("34, half") << 34 << QDate() << QDate() << ""
                              << "First Half of February, 2026"
                              << "";
    // For these two codes the test expects a bare quarter number in value 3.
    QTest::newRow("23, third quarter") << 23 << QDate() << QDate() << ""
                                       << "3"
                                       << "";
    QTest::newRow("29, fourth quarter") << 29 << QDate() << QDate() << ""
                                        << "4"
                                        << "";
    QTest::newRow("38, whole year") << 38 << QDate() << QDate() << ""
                                    << "For The Whole Year"
                                    << "";
    QTest::newRow("38, range") << 38 << QDate(2026, 1, 1) << QDate(2026, 6, 30) << ""
                               << "From 01/01/2026 to 06/30/2026"
                               << "01/01/2026";
    // For code 51 the test expects the line from the company's annual year and the administrator
    // in value 14.
    QTest::newRow("51, annual") << 51 << QDate(2026, 1, 1) << QDate() << ""
                                << "as of December, 2025"
                                << "DR. ANA REYES";
}

void tst_ReportValues::periodLine()
{
    QFETCH(int, code);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QString, group);
    QFETCH(QString, line);
    QFETCH(QString, value14);
    ReportFilters f;
    // Only valid dates are set, so the empty rows leave the filters' own dates in place.
    if (from.isValid())
        f.dateFrom = from;
    if (to.isValid())
        f.dateTo = to;
    f.code[3] = group;
    const ReportState state = print(code, f);
    QCOMPARE(state.values[3], line);
    QCOMPARE(state.values[14], value14);
    if (code == 5)
        QCOMPARE(state.values[15], to.isValid() ? QStringLiteral("01/31/2015") : QString());
}

void tst_ReportValues::employeeListTitles_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("gender");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("key");
    QTest::newRow("107, nothing") << 107 << ""
                                  << ""
                                  << ""
                                  << "LIST OF ALL EMPLOYEES"
                                  << "LISTOFALLEMPLOYEE";
    QTest::newRow("106, nothing") << 106 << ""
                                  << ""
                                  << ""
                                  << "LIST OF ALL EMPLOYEES (BY DEPARTMENT)"
                                  << "LISTOFALLEMPLOYEE";
    QTest::newRow("107, Active") << 107 << "Active"
                                 << ""
                                 << ""
                                 << "LIST OF ALL ACTIVE EMPLOYEES"
                                 << "LISTOFALLEMPLOYEE";
    // An unmatched status adds nothing to the title, while group C still names the casual list and
    // key.
    QTest::newRow("107, UNKNOWN and C") << 107 << "UNKNOWN"
                                        << "C"
                                        << ""
                                        << "LIST OF CASUAL EMPLOYEES"
                                        << "LISTOFCASUALEMPLOYEE";
    QTest::newRow("107, Active and O") << 107 << "Active"
                                       << "O"
                                       << ""
                                       << "LIST OF ACTIVE CONFIDENTIAL EMPLOYEES"
                                       << "LISTOFCONFIDENTIALEMPLOYEE";
    QTest::newRow("106, P") << 106 << ""
                            << "P"
                            << ""
                            << "LIST OF PROBATIONARY EMPLOYEES (BY DEPARTMENT)"
                            << "LISTOFPROBATIONARYEMPLOYEE";
    // A gender filter decides both title and key, whatever group is chosen.
    QTest::newRow("107, F and R: gender wins") << 107 << ""
                                               << "R"
                                               << "F"
                                               << "LIST OF FEMALE EMPLOYEES"
                                               << "GENDER";
    QTest::newRow("106, M") << 106 << ""
                            << ""
                            << "M"
                            << "LIST OF MALE EMPLOYEES (BY DEPARTMENT)"
                            << "GENDER";
    // The group is matched case-sensitively: "r" names no group and the title stays general.
    QTest::newRow("107, group r is not R") << 107 << ""
                                           << "r"
                                           << ""
                                           << "LIST OF ALL EMPLOYEES"
                                           << "LISTOFALLEMPLOYEE";
}

void tst_ReportValues::employeeListTitles()
{
    QFETCH(int, code);
    QFETCH(QString, status);
    QFETCH(QString, group);
    QFETCH(QString, gender);
    QFETCH(QString, title);
    QFETCH(QString, key);
    ReportFilters f;
    f.description[1] = status;
    f.code[3] = group;
    f.code[6] = gender;
    const ReportState state = print(code, f);
    QCOMPARE(state.values[2], title);
    QCOMPARE(state.values[8], key);
    // The viewer caption does not follow the filters; only value 2 does.
    QCOMPARE(state.title,
        code == 106 ? QStringLiteral("LIST OF EMPLOYEES (BY DEPARTMENT)") : QStringLiteral("LIST OF EMPLOYEES"));
}

void tst_ReportValues::leaveLedgerTitles_data()
{
    QTest::addColumn<int>("leave");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("file");
    const QString card = QStringLiteral("EmployeeLeaveLedger.rpt");
    const QString lines = QStringLiteral("EmployeeLeaveTypeLedger.rpt");
    // Leave types 3, 4 and 9 use the leave card file; every other type uses the type ledger.
    QTest::newRow("1") << 1 << "PATERNITY LEAVE LEDGER" << lines;
    QTest::newRow("2") << 2 << "MATERNITY LEAVE LEDGER" << lines;
    QTest::newRow("3") << 3 << "SICK LEAVE LEDGER" << card;
    QTest::newRow("4") << 4 << "VACATION LEAVE LEDGER" << card;
    QTest::newRow("5") << 5 << "EMERGENCY LEAVE LEDGER" << lines;
    QTest::newRow("6") << 6 << "STUDY LEAVE LEDGER" << lines;
    QTest::newRow("7") << 7 << "SUSPENSION LEDGER" << lines;
    QTest::newRow("8") << 8 << "OFFICIAL BUSINESS LEDGER" << lines;
    QTest::newRow("9") << 9 << "Employee Leave Ledger" << card;
}

// The vacation and sick leave ledgers print the leave card, which credits leave up to
// the print date (value 4); the other leave types print their own lines.
void tst_ReportValues::leaveLedgerTitles()
{
    QFETCH(int, leave);
    QFETCH(QString, title);
    QFETCH(QString, file);
    ReportState state;
    state.leaveCode = leave;
    state = print(108, {}, state);
    QCOMPARE(state.values[2], title);
    QCOMPARE(state.values[8], QString::number(leave));
    QCOMPARE(state.values[4], QStringLiteral("03/09/2026"));
    QCOMPARE(state.file, file);
    QCOMPARE(state.title, QStringLiteral("Employee Leave Ledger")); // the viewer's caption
}

// Print/View picks the file from the group on every fill, and a fresh activation of 120 with no
// group resets it to the A-to-Z list.
void tst_ReportValues::jobLevelFileFollowsTheGroup()
{
    ReportFilters f;
    f.code[3] = QStringLiteral("O");
    ReportState state = print(120, f);
    QCOMPARE(state.file, QStringLiteral("EMPLOYEELISTJOBLEVEL.RPT"));
    // Print/View again with another group, without a new activation.
    f.code[3] = QStringLiteral("R");
    fillReportValues(state, f, company(), kToday);
    QCOMPARE(state.file, QStringLiteral("EMPLOYEEMISCSA2Z.RPT"));
    f.code[3] = QStringLiteral("O");
    fillReportValues(state, f, company(), kToday);
    QCOMPARE(state.file, QStringLiteral("EMPLOYEELISTJOBLEVEL.RPT"));
    state = print(120, {}, state);
    QCOMPARE(state.file, QStringLiteral("EMPLOYEEMISCSA2Z.RPT"));
}

// Code 1 puts the training title, venue and conductor codes and the SO range in values 40 to 44.
void tst_ReportValues::trainingValuesStayForLaterReports()
{
    ReportFilters f;
    f.code[11] = QStringLiteral("BLS");
    f.code[12] = QStringLiteral("CEBU");
    f.code[13] = QStringLiteral("DOH");
    f.soFrom = QStringLiteral("12");
    f.soTo = QStringLiteral("15");
    ReportState state = print(1, f);
    QCOMPARE((QStringList{state.values[40], state.values[41], state.values[42], state.values[43], state.values[44]}),
        (QStringList{"BLS", "CEBU", "DOH", "12", "15"}));
    // After printing code 2, value 41 still holds the earlier venue, while 35 to 39 and 45 to 49
    // are cleared.
    state = print(2, {}, state);
    QCOMPARE(state.values[41], QStringLiteral("CEBU"));
    for (int i = 35; i < 40; ++i)
        QCOMPARE(state.values[i], QString());
    for (int i = 45; i < 50; ++i)
        QCOMPARE(state.values[i], QString());
}

// Education code, school and course go to values 4 to 6; the years go to 7 and 8 only when anyYear
// is false.
void tst_ReportValues::educationValues()
{
    ReportFilters f;
    f.code[9] = QStringLiteral("COL");
    f.code[10] = QStringLiteral("USC");
    f.code[4] = QStringLiteral("BSN");
    f.schoolYearFrom = QDate(2001, 6, 1);
    f.schoolYearTo = QDate(2005, 3, 31);
    f.anyYear = true;
    ReportState state = print(14, f);
    QCOMPARE((QStringList{state.values[4], state.values[5], state.values[6], state.values[7], state.values[8]}),
        (QStringList{"COL", "USC", "BSN", "", ""}));
    f.anyYear = false;
    state = print(14, f);
    // Dates print as MM/dd/yyyy, so June 1, 2001 becomes "06/01/2001".
    QCOMPARE(state.values[7], QStringLiteral("06/01/2001"));
    QCOMPARE(state.values[8], QStringLiteral("03/31/2005"));
}

void tst_ReportValues::payrollBranches()
{
    // Code 22 fills values 4 to 9 with the payroll date, contact number and the four company
    // numbers, in that order.
    ReportState state = print(22, {});
    QCOMPARE((QStringList{
                 state.values[4], state.values[5], state.values[6], state.values[7], state.values[8], state.values[9]}),
        (QStringList{"02/15/2026", "032-555-0101", "GSIS-1", "HDMF-1", "TIN-1", "PHIC-1"}));
    // Code 47 puts the bonus flag and second bonus date in 28 and 29, where the signatories go
    // otherwise.
    state = print(47, {});
    QCOMPARE((QStringList{state.values[4], state.values[28], state.values[29]}),
        (QStringList{"02/15/2026", "1", "11/30/2026"}));
    ReportFilters f;
    state = print(39, f);
    QCOMPARE(state.values[2], QStringLiteral("ALL PAYROLL FILE REPORT"));
    f.code[4] = QStringLiteral("P01");
    f.description[4] = QStringLiteral("JANUARY 1-15");
    // Code 48 builds its title from the payroll description: "JANUARY 1-15" gives "JANUARY 1-15
    // REPORT".
    state = print(48, f);
    QCOMPARE(state.values[2], QStringLiteral("JANUARY 1-15 REPORT"));
}

void tst_ReportValues::groupTree_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("tree");
    // Codes whose print leaves groupTree false; the next list must leave it true.
    for (int code : {19, 34, 41, 44, 46, 52, 53, 55, 56, 57, 60, 62, 101, 121})
        QTest::addRow("%d", code) << code << false;
    for (int code : {1, 5, 40, 47, 54, 100, 107, 120})
        QTest::addRow("%d", code) << code << true;
}

void tst_ReportValues::groupTree()
{
    QFETCH(int, code);
    QFETCH(bool, tree);
    QCOMPARE(print(code, {}).groupTree, tree);
}

void tst_ReportValues::splitRemarks_data()
{
    QTest::addColumn<QString>("remarks");
    QTest::addColumn<QStringList>("lines");
    // Lines are cut every 50 characters after the remarks are trimmed of spaces.
    const QString fifty(50, QLatin1Char('a'));
    QTest::newRow("empty") << "" << QStringList{"", "", "", "", ""};
    QTest::newRow("spaces only") << "     " << QStringList{"", "", "", "", ""};
    QTest::newRow("50") << fifty << QStringList{fifty, "", "", "", ""};
    QTest::newRow("51") << fifty + "b" << QStringList{fifty, "b", "", "", ""};
    // 250 characters fill the five lines exactly.
    QTest::newRow("250") << QString(250, QLatin1Char('c'))
                         << QStringList{QString(50, 'c'), QString(50, 'c'), QString(50, 'c'), QString(50, 'c'),
                                QString(50, 'c')};
    // Leading and trailing spaces go before slicing: 50 a's and "b" split as 50 and 1.
    QTest::newRow("trimmed first") << "   " + fifty + "b  " << QStringList{fifty, "b", "", "", ""};
    // A slice that begins with spaces gives a shorter line; the next starts 50 further on.
    QTest::newRow("slice with spaces") << QString(48, 'd') + "    " + QString(10, 'e')
                                       << QStringList{QString(48, 'd'), QString(10, 'e'), "", "", ""};
    // Only spaces go: a line break or a tab at either end stays where the box has it.
    QTest::newRow("blank line first") << "\nfirst line" << QStringList{"\nfirst line", "", "", "", ""};
    // 50 f's, a line break, "ggg" and two spaces: the trailing spaces go, and the second slice
    // keeps its line break as "\nggg".
    QTest::newRow("line break at a cut") << QString(50, 'f') + "\n" + QString(3, 'g') + "  "
                                         << QStringList{QString(50, 'f'), "\nggg", "", "", ""};
    // Both ends lose their spaces, but the tab before the last space stays.
    QTest::newRow("tab last") << "  remark\t " << QStringList{"remark\t", "", "", "", ""};
}

void tst_ReportValues::splitRemarks()
{
    QFETCH(QString, remarks);
    QFETCH(QStringList, lines);
    const auto split = SplitRemarks(remarks);
    // The split result is turned into a QStringList through its iterators, so its five entries
    // compare as one list.
    QCOMPARE(QStringList(split.begin(), split.end()), lines);
}

// No application object is created; nothing here needs a GUI or event loop.
QTEST_APPLESS_MAIN(tst_ReportValues)
#include "tst_ReportValues.moc"
