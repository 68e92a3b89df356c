/*
 * Renders every report the dialog can print, plus the two salary-change notices, against a
 * database holding a long-valued employee, and fails on any page where one text prints over
 * another. reports() builds the list of print jobs, each with the report file and the 50 values
 * its window passes, from the same catalogue and value-filling code the dialog uses. The data
 * function adds one row per list index, and the test function calls reports() again to fetch its
 * job, so the index stays valid only while reports() yields the same order on each call. Each job
 * goes through PrepareReport, then gReport renders it and is reset, and the resulting document is
 * checked page by page for overlaps and for headings left alone at a page foot.
 */
#include "../platform/report/TextOverlaps.h"
#include "TestDatabase.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportFolder.h"
#include "platform/report/modReports.h"
#include "platform/ui/ScriptedDialogs.h"
#include "reports/ReportCatalogue.h"
#include "reports/ReportValues.h"
#include "server/SampleData.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

// Every report the dialog prints, and the notices of step increment, rendered with the
// values their own windows fill and with the longest names, addresses, departments and
// positions an office keeps: on no page does a text print over another.
//
// The layout does not depend on the engine, so the reports render on SQLite only.
// MIRRANE_KEEP_REPORTS names a folder that keeps the PDFs, to look at them.
namespace {

// Employee number of the long-valued employee; it is also the employee filter for code 101 and
// fills notice values 10 and 48.
const QString kLong = QStringLiteral("L0001");
// A fixed print date, so the values filled from it do not change with the clock.
const QDate kToday(2026, 3, 9);

// Company figures stretched to their longest, so every page header prints its widest company name
// and address. A fresh copy is built on each call; the notice reads the administrator and
// signatories from it.
CompanyFigures company()
{
    CompanyFigures c;
    c.companyName = QStringLiteral("ST. CALVOR GENERAL HOSPITAL AND MEDICAL CENTER OF THE VISAYAS FOUNDATION, INC.");
    c.address = QStringLiteral(
        "Osme\u00f1a Boulevard corner Jones Avenue, Barangay Capitol Site, Cebu City, Cebu 6000, Philippines");
    c.administrator = QStringLiteral("DR. ANA MARGARITA REYES-FERNANDEZ DE LA CRUZ, MD, FPCP, MHA");
    c.oicPersonnel = QStringLiteral("JOSE MARIA CONCEPCION VILLANUEVA-SANTISTEBAN");
    c.payrollMaster = QStringLiteral("MARIA TERESITA DEL ROSARIO-BUENAVENTURA");
    c.currentPayrollDate = QStringLiteral("02/15/2026");
    c.isFirstHalf = QStringLiteral("True");
    c.annualYear = QStringLiteral("12/31/2026");
    c.contactNumber1 = QStringLiteral("(032) 255-0000 local 1000 to 1099");
    c.gsis = QStringLiteral("3300-0000000");
    c.pagibig = QStringLiteral("121000000000");
    c.tin = QStringLiteral("123-456-789-000");
    c.phic = QStringLiteral("190000000000");
    return c;
}

// The employee with long values, and what every report reads of him, beside the
// generated staff.
void addLongEmployee(Db::Connection &c)
{
    // A null QVariant of date type; binding it stores SQL NULL, which leaves the current service
    // record below without an end date.
    const QVariant noDate(QMetaType::fromType<QDate>());
    // Inserts one code-table row. ON CONFLICT DO NOTHING keeps the description of a code that
    // already exists, so running after the generated staff never fails on a duplicate key.
    const auto code = [&](const char *table, const QString &key, const QString &description) {
        c.exec(QStringLiteral("INSERT INTO %1 (Code, Description) VALUES (?, ?) ON CONFLICT (Code) DO NOTHING")
                   .arg(QLatin1String(table)),
            {key, description});
    };
    // These codes are the ones the master, training, exam, offense, education and service-record
    // rows below refer to, so every join finds a long description to print.
    code("tbcDepartment", "REH", "Department of Physical Medicine, Rehabilitation and Occupational Therapy Services");
    code("tbcSectionCode", "RH", "Rehabilitation and Physical Therapy Section of the Outpatient Department");
    code("tbcPosition", "PTSUP", "Supervising Physical Therapist and Rehabilitation Program Coordinator III");
    code("tbcTrainingTitle", "MSK", "Basic Course on Musculoskeletal Rehabilitation and Physical Therapy Techniques");
    code("tbcTrainingVenue", "BCH", "Bayanihan Conference Hall, Cebu Provincial Capitol Compound, Cebu City");
    code("tbcTrainingCon", "PPTA", "Philippine Physical Therapy Association, Central Visayas Chapter");
    code("tbcAccomp", "OSA", "Outstanding Service Award for Community Rehabilitation Outreach Programs");
    code("tbcExamTitle", "PTLE", "Physical Therapist Licensure Examination of the Professional Regulation Commission");
    code("tbcExamVenue", "CSC", "Civil Service Commission Regional Office VII, Sudlon, Lahug, Cebu City");
    code("tbcOffense", "NEGL", "Gross Neglect of Duty Resulting in Damage to Hospital Equipment");
    code("tbcEducCode", "COL", "College");
    code("tbcSchool", "CDU", "Cebu Doctors University College of Rehabilitation Sciences");
    code("tbcCourse", "BSPTSR", "Bachelor of Science in Physical Therapy with Specialization in Sports Rehabilitation");
    code("tbcCompany", "SCGH", "St. Calvor General Hospital and Medical Center of the Visayas Foundation, Inc.");

    // The placeholders bind in order: EmpNum, the three names, birth date and place, date
    // employed, contract start and end, PRC expiry and street. Item '55' and Page '6' match the
    // position item the employee holds below, and the monthly rate of 42000 is the current rate on
    // the notice.
    c.exec(QStringLiteral(
               "INSERT INTO tbcMaster (EmpNum, Lastname, Firstname, Middlename, MI, GenderCode, CivilStatusCode,"
               " BirthDate, BirthPlace, NationalityCode, ReligionCode, DepartmentCode, SectionCode, PositionCode,"
               " EmploymentTypeCode, EmployeeStatusCode, ReportGroupCode, NatureCode, SalarySchemeCode, DateEmployed,"
               " ContractStart, ContractEnd, SalaryGrade, SalGradeStep, MonthRate, Item, Page, TaxStatus, TIN,"
               " GSNumber, PHICNumber, PagNumber, PRCNumber, PRCExpiryDate, PeraaNumber, Street, Barangay, ZIPCode,"
               " HomeNum, MobileNum, EmailAdd, VacationLeave, SickLeave) VALUES (?, ?, ?, ?, 'V', 'F', 'M', ?, ?,"
               " '1', '1', 'REH', 'RH', 'PTSUP', 'CT', '1', 'R', 'OR', 'S', ?, ?, ?, '15', '4', 42000, '55', '6',"
               " 'ME4', '123-456-789-000', '3300-9876543', '190000000006', '121000000006', '0771122', ?,"
               " 'PERAA-0006', ?, 'Kasambagan', '6000', '(032) 255-0006 local 1234', '0917-000-0006 / 0998-000-0006',"
               " 'maria.concepcion.delossantos-macapagal@rehabilitation-services.example.org', 15, 15)"),
        {kLong, QStringLiteral("DE LOS SANTOS-MACAPAGAL Y VILLAREAL"),
            QStringLiteral("MARIA CONCEPCION ESPERANZA PURIFICACION"), QStringLiteral("VILLAREAL-BUENAVENTURA"),
            QDate(1985, 9, 12),
            QStringLiteral("Barangay San Nicolas Proper, Municipality of San Fernando, Province of Cebu"),
            QDate(2015, 7, 1), QDate(2025, 7, 1), QDate(2026, 6, 30), QDate(2028, 9, 12),
            QStringLiteral(
                "Unit 12-B Dona Remedios Trinidad Condominium, 1234 Archbishop Reyes Avenue corner Salinas Drive")});

    // One row in each history table gives the detail reports at least one long line for this
    // employee.
    c.exec(QStringLiteral("INSERT INTO tbhTraining (EmpNum, StartDate, EndDate, TitleCode, Basic, Common, Paid,"
                          " VenueCode, ConCode, Hours, SONumber, SOYear, Remarks, Advance) VALUES (?, ?, ?, 'MSK', 1,"
                          " 0, 1, 'BCH', 'PPTA', '40', '7', '2025', ?, 0)"),
        {kLong, QDate(2025, 2, 3), QDate(2025, 2, 7),
            QStringLiteral("Sponsored by the hospital with travel and accommodation allowance")});
    c.exec(QStringLiteral("INSERT INTO tbhEmployeeAccomp (EmpNum, AccompCode, DateGranted) VALUES (?, 'OSA', ?)"),
        {kLong, QDate(2024, 11, 8)});
    c.exec(QStringLiteral("INSERT INTO tbcEmployeeDependent (EmpNum, DependentName, BirthDate, CivilStatusCode,"
                          " RelationshipCode, Age, Qualified) VALUES (?, ?, ?, 'S', 'SO', 0, 1)"),
        {kLong, QStringLiteral("DE LOS SANTOS-MACAPAGAL, JOSE MIGUEL ANTONIO FRANCISCO"), QDate(2012, 5, 20)});
    c.exec(QStringLiteral("INSERT INTO tbhExamination (EmpNum, ExamCode, ExamDate, Rating, VenueCode, Remarks)"
                          " VALUES (?, 'PTLE', ?, '88.40', 'CSC', ?)"),
        {kLong, QDate(2011, 8, 20), QStringLiteral("Passed, among the top ten examinees of the year")});
    c.exec(QStringLiteral("INSERT INTO tbcEmployeeOffense (EmpNum, OffenseCode, DateFrom, DateTo, Penalty)"
                          " VALUES (?, 'NEGL', ?, ?, ?)"),
        {kLong, QDate(2023, 4, 3), QDate(2023, 5, 2),
            QStringLiteral("Suspension for thirty days without pay and a final written warning")});
    c.exec(QStringLiteral("INSERT INTO tbhEmployeeEducation (EmpNum, EducCode, SchoolCode, CourseCode, YearFrom,"
                          " YearTo, Remarks) VALUES (?, 'COL', 'CDU', 'BSPTSR', '2003', '2008', '')"),
        {kLong});

    // Shared statement for the two service-record rows: a closed period, then an open one from
    // 2021 with a NULL end date and "to date" as its end status.
    const QString line = QStringLiteral(
        "INSERT INTO tbcEmployeeServiceRecord (EmpNum, DateStart, DateEnd, PositionCode, AnnualRate,"
        " EmploymentTypeCode, CompanyCode, RemarksCode, DepartmentCode, EndStatus) VALUES (?, ?, ?, ?, ?, ?, 'SCGH',"
        " ?, 'REH', ?)");
    // Bound in order: EmpNum, start, end, position, annual rate, employment type, remarks code,
    // end status.
    c.exec(line, {kLong, QDate(2015, 7, 1), QDate(2020, 12, 31), "PTSUP", 439428.0, "C", "OR", ""});
    c.exec(line, {kLong, QDate(2021, 1, 1), noDate, "PTSUP", 504000.0, "P", "PR", "to date"});

    // Leave rows bind the leave code, dates, remarks, the without-pay flag and the day count;
    // status is 1 and half day is 0 for all three.
    const QString leave = QStringLiteral("INSERT INTO tbcEmployeeLeave (EmpNum, LeaveCode, DateFrom, DateTo,"
                                         " LeaveStatus, Remarks, HalfDay, WithoutPay, Days) VALUES (?, ?, ?, ?, 1, ?,"
                                         " 0, ?, ?)");
    c.exec(leave,
        {kLong, "801", QDate(2026, 2, 2), QDate(2026, 2, 6),
            QStringLiteral("Family trip to Bohol and Siquijor with the children during their semestral break"), 0,
            5.0});
    // The one leave row with WithoutPay set to 1.
    c.exec(leave, {kLong, "800", QDate(2026, 3, 2), QDate(2026, 3, 3), QStringLiteral("Fever"), 1, 2.0});
    c.exec(leave,
        {kLong, "805", QDate(2026, 1, 12), QDate(2026, 1, 13),
            QStringLiteral(
                "Evacuation of the family from the flooded barangay after the typhoon, with the papers of the"
                " barangay captain"),
            0, 2.0});
    c.exec(QStringLiteral("INSERT INTO tbcEmployeeAllotedLeave (EmpNum, LeaveYear, VacationLeave, SickLeave)"
                          " VALUES (?, 2026, 15, 15)"),
        {kLong});
    c.exec(QStringLiteral("INSERT INTO tbcEmployeeRateHistory (EmpNum, DateCovered, MonthRate) VALUES (?, ?, 38000)"),
        {kLong, QDate(2023, 1, 1)});
    // Two payroll dates in January, each with net pay 21000 − 3500.25 = 17499.75, so the pay
    // reports show two rows for the employee.
    c.exec(QStringLiteral("INSERT INTO tbpEmployeeNetPay (PayrollDate, PayGroup, EmpNum, GrossPay, Deductions, NetPay)"
                          " VALUES (?, 'R', ?, 21000, 3500.25, 17499.75), (?, 'R', ?, 21000, 3500.25, 17499.75)"),
        {QDate(2026, 1, 15), kLong, QDate(2026, 1, 31), kLong});
    // Item 55 on page 6 is held by the employee; item 56 has a NULL holder, so the plantilla also
    // prints a vacant item.
    c.exec(QStringLiteral("INSERT INTO tbcPositionItem (Item, Page, PositionCode, SalaryGrade, SalaryStep,"
                          " DepartmentCode, HolderEmpNum) VALUES ('55', '6', 'PTSUP', '15', '4', 'REH', ?),"
                          " ('56', '6', 'PTSUP', '15', '1', 'REH', NULL)"),
        {kLong});
    // A step increment from grade 15 step 4 to step 5: one service step of 1250 on the current
    // 42000 gives the new rate of 43250. The director is the company administrator, as on the
    // notice.
    c.exec(QStringLiteral("INSERT INTO tbhStepIncrement (Effectivity, EmpNum, CurrentDate, Department, Designation,"
                          " MeritSteps, ServiceSteps, MeritAmount, ServiceAmount, Director, SalaryGrade, SalaryStep,"
                          " SalaryGrade_New, SalaryStep_New, CurrentRate, NewRate, Employment) VALUES (?, ?, ?, ?, ?,"
                          " 0, 1, 0, 1250, ?, '15', '4', '15', '5', 42000, 43250, ?)"),
        {QDate(2027, 1, 1), kLong, QDate(2026, 12, 1),
            QStringLiteral("Department of Physical Medicine, Rehabilitation and Occupational Therapy Services"),
            QStringLiteral("Supervising Physical Therapist and Rehabilitation Program Coordinator III"),
            company().administrator, QDate(2015, 7, 1)});
}

// One report to print: its file and the 50 values its window passes.
struct Printed {
    // Used for the test row name and, with the file, the kept PDF's name.
    QString name; // the report code, or the notice
    QString file;
    // The values handed to PrepareReport; for dialog reports they are copied from state.values.
    QStringList values;
};

// The dialog's values for a report code: status "Active" chosen (as at the dialog's
// activation), with the leave type or report group the code needs.
Printed dialogReport(int code, const std::function<void(ReportState &, ReportFilters &)> &chosen = {})
{
    ReportFilters filters;
    filters.code[1] = QStringLiteral("1");
    ReportState state;
    state.reportCode = code;
    // The catalogue is applied before the callback, so a callback can override what activation set
    // (the leave type, values 30 to 34) before fillReportValues runs.
    applyCatalogue(state);
    if (chosen)
        chosen(state, filters);
    fillReportValues(state, filters, company(), kToday);
    Printed printed{QString::number(code), state.file, {}};
    for (const QString &v : state.values)
        printed.values << v;
    return printed;
}

QList<Printed> reports()
{
    QList<Printed> list;
    // Tries every code from 1 to 128; codes without a catalogue row give an empty file and are
    // dropped by the check below.
    for (int code = 1; code <= 128; ++code) {
        Printed printed = dialogReport(code);
        // Both an empty file name and a name that does not resolve to a report file skip the code.
        if (printed.file.isEmpty() || Report::resolveReportFile(printed.file).isEmpty())
            continue; // no file: the dialog says the report is not available
        // The leave ledger is printed once for each leave type 1 to 8, and the plain 108 entry is
        // not added.
        if (code == 108) {
            for (int leave = 1; leave <= 8; ++leave) {
                Printed ledger = dialogReport(code, [leave](ReportState &s, ReportFilters &) { s.leaveCode = leave; });
                ledger.name = QStringLiteral("108 leave type %1").arg(leave);
                list << ledger;
            }
            continue;
        }
        if (code == 101) {
            // The authorization letter is for one employee, with remarks.
            printed = dialogReport(code, [](ReportState &s, ReportFilters &f) {
                f.code[0] = kLong;
                const auto lines = SplitRemarks(QStringLiteral(
                    "Re-hired after a leave of two years. The appointment is subject to the approval of the Civil "
                    "Service Commission and to the submission of the documents the committee requires."));
                // SplitRemarks returns five lines of at most 50 characters; they fill values 30 to
                // 34.
                for (int i = 0; i < 5; ++i)
                    s.values[30 + i] = lines[i];
            });
        }
        list << printed;
        // Code 120 is added a second time with group "O", which selects the job-level list file
        // instead of the A-to-Z list.
        if (code == 120)
            list << dialogReport(code, [](ReportState &, ReportFilters &f) { f.code[3] = QStringLiteral("O"); });
    }
    // The notice window's values (its Save and Print), and its list's Multiple Print.
    QStringList notice(50);
    const CompanyFigures c = company();
    notice[0] = c.companyName;
    notice[1] = c.address;
    notice[2] = QStringLiteral("NOTICE FOR CHANGE OF SALARY");
    notice[4] = QStringLiteral("January 01, 2027");
    notice[10] = kLong;
    notice[11] = c.payrollMaster;
    notice[12] = c.oicPersonnel;
    notice[35] = QStringLiteral("December 01, 2026");
    notice[36] = QStringLiteral("MARIA CONCEPCION ESPERANZA PURIFICACION V. DE LOS SANTOS-MACAPAGAL Y VILLAREAL");
    notice[37] = QStringLiteral("Department of Physical Medicine, Rehabilitation and Occupational Therapy Services");
    notice[38] = QStringLiteral("Supervising Physical Therapist and Rehabilitation Program Coordinator III");
    notice[39] = QStringLiteral("January 01, 2027");
    notice[40] = QStringLiteral("December 31, 2026");
    notice[41] = QStringLiteral("42,000.00");
    notice[42] = QStringLiteral("0");
    notice[43] = QStringLiteral("0.00");
    notice[44] = QStringLiteral("1");
    notice[45] = QStringLiteral("1,250.00");
    notice[46] = QStringLiteral(", M.D.");
    notice[47] = QStringLiteral("July 01, 2015");
    notice[48] = kLong;
    notice[49] = QStringLiteral("July 01, 2015");
    list << Printed{QStringLiteral("notice"), QStringLiteral("NOSI.RPT"), notice};
    QStringList multiple(50);
    // The multiple print keeps only the company name, address, title and the two signatories, with
    // the effectivity date in numeric form.
    for (const int i : {0, 1, 2, 11, 12})
        multiple[i] = notice.at(i);
    multiple[4] = QStringLiteral("01/01/2027");
    list << Printed{QStringLiteral("notices"), QStringLiteral("NOSI_Multiple.RPT"), multiple};
    return list;
}

} // namespace

class tst_ReportOverlaps : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void noTextOverText_data();
    void noTextOverText();

private:
    // Owns the test database; every render reads through its connection.
    std::unique_ptr<TestDatabase> m_db;
    QTemporaryDir m_dir;
    // Records the prompts of dialogs raised while installed; the first record's prompt becomes the
    // failure message when PrepareReport fails.
    Ui::ScriptedDialogs m_dialogs;
};

void tst_ReportOverlaps::initTestCase()
{
    m_db = std::make_unique<TestDatabase>();
    // Enough employees for lists of several pages, whose group headings meet the foot of
    // a page here and there.
    Server::generateSampleEmployees(m_db->connection(), 400, 7);
    // Added after the generated staff, so the code inserts skip codes the sample data already
    // holds.
    addLongEmployee(m_db->connection());
}

void tst_ReportOverlaps::noTextOverText_data()
{
    // Each row carries just the index into reports(), and the test function rebuilds the list to
    // fetch its job.
    QTest::addColumn<int>("index");
    const QList<Printed> list = reports();
    for (int i = 0; i < list.size(); ++i)
        QTest::addRow("%s %s", qPrintable(list.at(i).name), qPrintable(list.at(i).file)) << i;
}

void tst_ReportOverlaps::noTextOverText()
{
    QFETCH(int, index);
    const Printed printed = reports().at(index);
    // Installed for this row only, so each report's prompts are recorded separately.
    Ui::ScriptedDialogs::Install installed(m_dialogs);
    QVERIFY2(PrepareReport(QStringLiteral("REPORTS\\") + printed.file, printed.values),
        qPrintable(m_dialogs.records().value(0).prompt));
    try {
        // Rendering reads the database; gReport is reset right after, and in the catch below, so
        // the next row starts without a prepared report.
        const Report::Document document = gReport->render(m_db->connection());
        gReport.reset();
        if (const QString keep = qEnvironmentVariable("MIRRANE_KEEP_REPORTS"); !keep.isEmpty()) {
            QString name = printed.name + QLatin1Char('-') + printed.file;
            // Spaces become dashes, so "108 leave type 3" with its file is written as
            // "108-leave-type-3-EmployeeLeaveTypeLedger.rpt.pdf".
            name.replace(QLatin1Char(' '), QLatin1Char('-'));
            document.writePdf(QDir(keep).filePath(name + QStringLiteral(".pdf")), printed.file);
        }
        QStringList faults;
        // Pages are counted from 0 and reported from 1.
        for (int page = 0; page < document.pageCount(); ++page) {
            for (const QString &overlap : overlappingTexts(document, page))
                faults << QStringLiteral("page %1: %2").arg(page + 1).arg(overlap);
        }
        // At most the first 20 overlaps go into the message.
        QVERIFY2(faults.isEmpty(),
            qPrintable(QStringLiteral("report %1 (%2) prints text over text:\n%3")
                           .arg(printed.name, printed.file, faults.mid(0, 20).join(QLatin1Char('\n')))));
        // No group heading stands alone at the foot of a page: below each heading, on its
        // page, prints a line of the body (a row, or a letter's text).
        for (const Report::Document::TreeEntry &entry : document.tree()) {
            // Counts only texts in font 0 on the heading's page whose baseline y is greater than
            // the heading's top.
            bool below = false;
            for (const Report::Document::Text &text : document.pages().at(entry.page).texts)
                below = below || (text.font == 0 && text.baseline.y() > entry.top);
            // faults is empty here, since the overlap check above passed, so it now holds only
            // headings.
            if (!below)
                faults << QStringLiteral("page %1: the heading \"%2\"").arg(entry.page + 1).arg(entry.text);
        }
        QVERIFY2(faults.isEmpty(),
            qPrintable(QStringLiteral("report %1 (%2) ends a page with a heading whose first row is on the next:\n%3")
                           .arg(printed.name, printed.file, faults.mid(0, 20).join(QLatin1Char('\n')))));
    } catch (const Report::ReportError &e) {
        // A ReportError from rendering becomes a failure naming the report and file, after gReport
        // is reset.
        gReport.reset();
        QFAIL(qPrintable(QStringLiteral("report %1 (%2): %3").arg(printed.name, printed.file, e.message())));
    }
}

QTEST_MAIN(tst_ReportOverlaps)
#include "tst_ReportOverlaps.moc"
