/*
 * Checks the report dialog's list reports end to end against a seeded database on every test
 * engine. addKnownPeople seeds six known employees with their history rows next to the generated
 * ones. Each case in listCases or longCases names a report code and its filters, and renderList
 * turns these into the dialog's values, prepares and renders the report, and reads the PDF back as
 * text. The tests then look in that text for expected strings or patterns and check that excluded
 * ones are absent. renderList keeps one database per engine, so the _data functions put the engine
 * in the outer loop to build each database only once in a row.
 */
#include "PdfText.h"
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
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

// The list reports of the report dialog: each code's values as the dialog passes them,
// its report file rendered on every engine and read back from the PDF.
namespace {

// Company header values passed to fillReportValues. Each list test checks that the name and
// address appear in the rendered text, and case 1 also expects the administrator and OIC names.
CompanyFigures company()
{
    // isFirstHalf is a string, not a bool, because CompanyFigures stores it as text.
    CompanyFigures c;
    c.companyName = QStringLiteral("ST. CALVOR GENERAL HOSPITAL");
    c.address = QStringLiteral("12 Rizal St., Lahug, Cebu City");
    c.administrator = QStringLiteral("DR. ANA REYES");
    c.oicPersonnel = QStringLiteral("JOSE CRUZ");
    c.payrollMaster = QStringLiteral("MARIA SANTOS");
    c.currentPayrollDate = QStringLiteral("02/15/2026");
    c.isFirstHalf = QStringLiteral("True");
    return c;
}

// Known people beside the generated ones. Section "0" holds the medical specialists.
//   T0001 QUIMPO, LUALHATI     ER   section 0   Medical Officer III   active, regular group
//   T0002 UY, BERNARDO         ER   section 0   Nurse II              active, casual group, contract
//   T0003 VILLAFLOR, CONSUELO  LAB  section LB  Medical Technologist  active, confidential group
//   T0004 WENCESLAO, DIOSDADO  ER   section 0   Medical Officer III   resigned
//   T0005 ZARATE, PERLITA      DIE  section DT  Utility Worker        active, the lowest rate
//   T0006 a long name, address, department, position and history   REH  section RH  active
void addKnownPeople(Db::Connection &c)
{
    // A null QVariant typed as QDate, so a date column without a value gets a typed null rather
    // than an untyped one.
    const QVariant noDate(QMetaType::fromType<QDate>());
    // Inserts code/description pairs into a lookup table. ON CONFLICT DO NOTHING keeps any code
    // the sample data already added, and it lets the same table be fed more than once, as
    // tbcSectionCode is further down.
    const auto codes = [&](const char *table, const QList<QPair<QString, QString>> &rows) {
        for (const auto &row : rows) {
            c.exec(QStringLiteral("INSERT INTO %1 (Code, Description) VALUES (?, ?) ON CONFLICT (Code) DO NOTHING")
                       .arg(QLatin1String(table)),
                {row.first, row.second});
        }
    };
    codes("tbcSectionCode", {{"0", "Medical Specialists"}, {"LB", "Laboratory Section"}, {"DT", "Dietary Section"}});
    codes("tbcTrainingTitle",
        {{"BLS", "Basic Life Support"}, {"ACLS", "Advanced Cardiac Life Support"}, {"IC", "Infection Control"}});
    codes("tbcTrainingVenue", {{"CDH", "Cebu Doctors Hall"}, {"VSH", "Vicente Sotto Hall"}});
    codes("tbcTrainingCon", {{"PRC", "Philippine Red Cross"}, {"PHA", "Philippine Heart Association"}});
    codes("tbcAccomp", {{"BEST", "Best Employee of the Year"}, {"LOYAL", "Loyalty Award"}});
    codes("tbcExamTitle", {{"CSPRO", "Career Service Professional"}, {"NLE", "Nurse Licensure Examination"}});
    codes("tbcExamVenue", {{"CSC", "Civil Service Commission VII"}});
    codes("tbcOffense", {{"TARDY", "Habitual Tardiness"}, {"AWOL", "Absence Without Leave"}});
    codes("tbcEducCode", {{"COL", "College"}, {"HS", "High School"}});
    codes("tbcSchool",
        {{"CIM", "Cebu Institute of Medicine"}, {"SHS", "Sacred Heart School"}, {"USC", "University of San Carlos"}});
    codes("tbcCourse", {{"MD", "Doctor of Medicine"}, {"BSMT", "BS Medical Technology"}});
    // Gives MEDTECH1 (T0003's position) the level that case 120 expects to see printed as
    // "Position Level: 3".
    c.exec(QStringLiteral("UPDATE tbcPosition SET PositionLevel = '3' WHERE Code = 'MEDTECH1'"));
    // From here on, the long lookup texts belong to T0006; longCases checks that each of them
    // wraps in its column and is not cut.
    codes("tbcDepartment", {{"REH", "Department of Physical Medicine and Rehabilitation"}});
    codes("tbcSectionCode", {{"RH", "Rehabilitation and Physical Therapy Section"}});
    codes("tbcPosition", {{"PTSUP", "Supervising Physical Therapist and Rehabilitation Coordinator"}});
    codes("tbcTrainingTitle",
        {{"MSK", "Basic Course on Musculoskeletal Rehabilitation and Physical Therapy Techniques"}});
    codes("tbcTrainingVenue", {{"BCH", "Bayanihan Conference Hall, Cebu Provincial Capitol Compound"}});
    codes("tbcTrainingCon", {{"PPTA", "Philippine Physical Therapy Association, Central Visayas Chapter"}});
    codes("tbcAccomp", {{"OSA", "Outstanding Service Award for Community Rehabilitation Outreach Programs"}});
    codes("tbcExamTitle",
        {{"PTLE", "Physical Therapist Licensure Examination of the Professional Regulation Commission"}});
    codes("tbcOffense", {{"NEGL", "Gross Neglect of Duty Resulting in Damage to Hospital Equipment"}});
    codes("tbcSchool", {{"CDU", "Cebu Doctors University College of Rehabilitation Sciences"}});
    codes("tbcCourse",
        {{"BSPTSR", "Bachelor of Science in Physical Therapy with Specialization in Sports Rehabilitation"}});

    // The literals in VALUES fill nationality and religion ('1', '1'), nature and salary scheme
    // ('OR', 'S') and ZIP code ('6000') the same way for every known person. The positional order
    // fixes each row's meaning: the sixteenth value is EmployeeStatusCode ("1" active, "2" for
    // T0004) and the seventeenth is ReportGroupCode.
    const QString master = QStringLiteral(
        "INSERT INTO tbcMaster (EmpNum, Lastname, Firstname, Middlename, MI, GenderCode, CivilStatusCode, BirthDate,"
        " NationalityCode, ReligionCode, DepartmentCode, SectionCode, PositionCode, EmploymentTypeCode,"
        " EmployeeStatusCode, ReportGroupCode, NatureCode, SalarySchemeCode, DateEmployed, ContractStart,"
        " ContractEnd, RegularizationDate, SalaryGrade, SalGradeStep, MonthRate, Item, Page, TIN, GSNumber,"
        " PHICNumber, PagNumber, PRCNumber, PRCExpiryDate, PeraaNumber, Street, Barangay, ZIPCode, HomeNum,"
        " MobileNum, EmailAdd) VALUES (?, ?, ?, ?, ?, ?, ?, ?, '1', '1', ?, ?, ?, ?, ?, ?, 'OR', 'S', ?, ?, ?, ?,"
        " ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '6000', ?, ?, ?)");
    // MonthRate 150000 here plus T0002's 140000 gives the 290,000.00 total that cases 71 and 72
    // expect. T0004 in the same section is left out by the active-status filter.
    c.exec(master,
        {"T0001", "QUIMPO", "LUALHATI", "MACASAET", "M", "F", "M", QDate(1978, 2, 14), "ER", "0", "MEDOF3", "P", "1",
            "R", QDate(2012, 6, 4), noDate, noDate, QDate(2012, 12, 4), "21", "3", 150000.0, "7", "2",
            "111-222-333-000", "3300-1234567", "190000000001", "121000000001", "0456789", QDate(2027, 5, 31),
            "PERAA-0001", "12 Jakosalem St.", "Zapatera", "032-255-0001", "09170000001", "lquimpo@example.org"});
    c.exec(master,
        {"T0002", "UY", "BERNARDO", "CHIONG", "C", "M", "S", QDate(1990, 7, 1), "ER", "0", "NURSE2", "CT", "1", "C",
            QDate(2024, 3, 1), QDate(2024, 3, 1), QDate(2025, 2, 28), noDate, "16", "1", 140000.0, "12", "1",
            "444-555-666-000", "3300-7654321", "190000000002", "121000000002", "0123456", QDate(2026, 1, 31), "",
            "3 Colon St.", "Parian", "", "09170000002", "buy@example.org"});
    c.exec(master,
        {"T0003", "VILLAFLOR", "CONSUELO", "DIAZ", "D", "F", "S", QDate(1988, 11, 3), "LAB", "LB", "MEDTECH1", "P", "1",
            "O", QDate(2018, 1, 15), QDate(2018, 1, 15), QDate(2019, 1, 14), noDate, "11", "2", 130000.0, "30", "4",
            "777-888-999-000", "3300-1111111", "190000000003", "121000000003", "0654321", QDate(2027, 1, 1), "",
            "9 Mango Ave.", "Kamputhaw", "", "09170000003", "cvillaflor@example.org"});
    c.exec(master,
        {"T0004", "WENCESLAO", "DIOSDADO", "ESTRADA", "E", "M", "M", QDate(1970, 5, 5), "ER", "0", "MEDOF3", "P", "2",
            "R", QDate(2005, 8, 1), noDate, noDate, noDate, "21", "8", 160000.0, "8", "2", "999-000-111-000",
            "3300-2222222", "190000000004", "121000000004", "0999999", QDate(2026, 6, 30), "", "1 Lahug Rd.", "Lahug",
            "", "09170000004", "dwenceslao@example.org"});
    // Most of T0005's identifiers and its e-mail are empty strings. The e-mail query in
    // addressesBreakAfterAtOrDot skips empty addresses.
    c.exec(master,
        {"T0005", "ZARATE", "PERLITA", "FLORES", "F", "F", "S", QDate(1995, 3, 3), "DIE", "DT", "UTIL", "P", "1", "R",
            QDate(2020, 2, 3), noDate, noDate, noDate, "1", "1", 1000.0, "", "", "", "", "", "", "", noDate, "",
            "5 Luna St.", "Mabolo", "", "09170000005", ""});
    // T0006's values are longer than any list column, which makes each report wrap them.
    c.exec(master,
        {"T0006", "DE LOS SANTOS-MACAPAGAL", "MARIA CONCEPCION ESPERANZA", "VILLAREAL", "V", "F", "M",
            QDate(1985, 9, 12), "REH", "RH", "PTSUP", "CT", "1", "R", QDate(2021, 7, 1), QDate(2025, 7, 1),
            QDate(2026, 6, 30), noDate, "15", "4", 42000.0, "55", "6", "123-456-789-000", "3300-9876543",
            "190000000006", "121000000006", "0771122", QDate(2028, 9, 12), "PERAA-0006",
            "Unit 12-B Dona Remedios Trinidad Condominium, 1234 Archbishop Reyes Avenue", "Kasambagan",
            "(032) 255-0006 local 1234", "0917-000-0006 / 0998-000-0006",
            "maria.concepcion.delossantos-macapagal@rehabilitation-services.example.org"});

    // Basic, Paid, Common, Remarks and Advance are fixed. The S.O. numbers matter: only T0001's
    // ACLS row (120) falls inside case 16's 100–200 range, and the BLS rows (45, 46) fall outside
    // it.
    const QString training = QStringLiteral(
        "INSERT INTO tbhTraining (EmpNum, StartDate, EndDate, TitleCode, Basic, Common, Paid, VenueCode, ConCode,"
        " Hours, SONumber, SOYear, Remarks, Advance) VALUES (?, ?, ?, ?, 1, 0, 1, ?, ?, ?, ?, ?, '', 0)");
    c.exec(training, {"T0001", QDate(2023, 3, 6), QDate(2023, 3, 8), "BLS", "CDH", "PRC", "24", "45", "2023"});
    c.exec(training, {"T0001", QDate(2024, 5, 13), QDate(2024, 5, 16), "ACLS", "VSH", "PHA", "32", "120", "2024"});
    c.exec(training, {"T0002", QDate(2023, 3, 6), QDate(2023, 3, 8), "BLS", "CDH", "PRC", "24", "46", "2023"});
    c.exec(training, {"T0003", QDate(2022, 8, 1), QDate(2022, 8, 2), "IC", "CDH", "PRC", "16", "9", "2022"});
    c.exec(training, {"T0006", QDate(2025, 2, 3), QDate(2025, 2, 7), "MSK", "BCH", "PPTA", "40", "7", "2025"});
    // Set after the insert because the template fixes Remarks to an empty string. Case 16's long
    // check expects this sentence printed whole.
    c.exec(QStringLiteral("UPDATE tbhTraining SET Remarks = ? WHERE EmpNum = ?"),
        {"Sponsored by the hospital with travel and accommodation allowance", "T0006"});

    // The 2022 grant falls inside case 2's date range and the 2023 one falls outside it.
    const QString accomp
        = QStringLiteral("INSERT INTO tbhEmployeeAccomp (EmpNum, AccompCode, DateGranted) VALUES (?, ?, ?)");
    c.exec(accomp, {"T0001", "BEST", QDate(2022, 12, 15)});
    c.exec(accomp, {"T0003", "LOYAL", QDate(2023, 1, 20)});
    c.exec(accomp, {"T0006", "OSA", QDate(2024, 11, 8)});

    // Age is stored as 0 for all dependents. The relationship codes are expected to print as Son
    // and Daughter in case 3.
    const QString dependent
        = QStringLiteral("INSERT INTO tbcEmployeeDependent (EmpNum, DependentName, BirthDate, CivilStatusCode,"
                         " RelationshipCode, Age, Qualified) VALUES (?, ?, ?, ?, ?, 0, ?)");
    c.exec(dependent, {"T0001", "QUIMPO, ANGELO", QDate(2010, 4, 2), "S", "SO", 1});
    c.exec(dependent, {"T0002", "UY, CARMELA", QDate(2015, 9, 9), "S", "DA", 1});
    c.exec(dependent, {"T0003", "VILLAFLOR, ROSARIO", QDate(1950, 1, 1), "W", "MO", 0});
    c.exec(dependent, {"T0006", "DE LOS SANTOS-MACAPAGAL, JOSE MIGUEL ANTONIO", QDate(2012, 5, 20), "S", "SO", 1});

    // Every examination uses venue CSC. Case 4 filters by code[6] = "F" and finds only T0001's
    // exam.
    const QString exam = QStringLiteral("INSERT INTO tbhExamination (EmpNum, ExamCode, ExamDate, Rating, VenueCode, "
                                        "Remarks) VALUES (?, ?, ?, ?, 'CSC', ?)");
    c.exec(exam, {"T0001", "CSPRO", QDate(2011, 10, 16), "85.20", "Passed"});
    c.exec(exam, {"T0002", "NLE", QDate(2013, 11, 30), "80.00", "Passed"});
    c.exec(exam, {"T0006", "PTLE", QDate(2011, 8, 20), "88.40", "Passed, among the top ten examinees of the year"});

    const QString offense = QStringLiteral(
        "INSERT INTO tbcEmployeeOffense (EmpNum, OffenseCode, DateFrom, DateTo, Penalty) VALUES (?, ?, ?, ?, ?)");
    c.exec(offense, {"T0002", "TARDY", QDate(2024, 6, 1), QDate(2024, 6, 1), "Reprimand"});
    c.exec(offense, {"T0004", "AWOL", QDate(2009, 2, 2), QDate(2009, 2, 20), "Suspension"});
    c.exec(offense,
        {"T0006", "NEGL", QDate(2023, 4, 3), QDate(2023, 5, 2),
            "Suspension for thirty days without pay and a final written warning"});

    // T0001 has both a college row and a high-school row. Case 14 keeps the COL row, whose
    // 2000–2005 span overlaps its school-year window, and expects the HS school to be absent.
    const QString education = QStringLiteral("INSERT INTO tbhEmployeeEducation (EmpNum, EducCode, SchoolCode,"
                                             " CourseCode, YearFrom, YearTo, Remarks) VALUES (?, ?, ?, ?, ?, ?, '')");
    c.exec(education, {"T0001", "COL", "CIM", "MD", "2000", "2005"});
    c.exec(education, {"T0001", "HS", "SHS", "", "1990", "1994"});
    c.exec(education, {"T0003", "COL", "USC", "BSMT", "2010", "2014"});
    c.exec(education, {"T0006", "COL", "CDU", "BSPTSR", "2012", "2017"});
}

// One report code: the dialog's filters for it, texts the PDF shows and texts it leaves out.
struct ListCase {
    int code;
    // Applied to filters that already have the status preselected, so a case can override or clear
    // that value (case 117 clears code[1]).
    std::function<void(ReportFilters &)> filters;
    QStringList shown; // a text, or a pattern when it starts with "re:"
    // Matched as plain substrings. A single hit fails the case.
    QStringList absent;
};

// Section filter "0" only. It keeps the master lists to T0001, T0002 and the resigned T0004, and
// the default active status then removes T0004.
void specialists(ReportFilters &f)
{
    f.code[23] = QStringLiteral("0");
}

// Built once and held in a static. The _data rows store indexes into this list, so its order must
// stay fixed while tests run.
const QList<ListCase> &listCases()
{
    // Case 117 worked through: with the status filter cleared, section "0" holds T0001 (F,
    // active), T0002 (M, active) and T0004 (M, resigned). That gives the rows Active 1 1 2,
    // Resigned 1 0 1 and Total 2 1 3 in the male, female and total columns.
    static const QList<ListCase> cases = {
        // History lists
        {1, [](ReportFilters &f) { f.code[11] = QStringLiteral("BLS"); },
            {"Basic Life Support", "Cebu Doctors Hall", "Philippine Red Cross", "T0001", "T0002",
                "Trainings in Emergency Room: 2", "JOSE CRUZ", "DR. ANA REYES", "Training Title: BLS"},
            {"Advanced Cardiac", "Infection Control", "Training Venue:", "S.O. Number"}},
        {16,
            [](ReportFilters &f) {
                f.soFrom = QStringLiteral("100");
                f.soTo = QStringLiteral("200");
            },
            {"Employee No.: T0001", "Advanced Cardiac Life Support", "05/13/2024", "Trainings attended: 1",
                "S.O. Number from 100", "S.O. Number up to 200"},
            {"Basic Life Support", "T0002", "Training Title:"}},
        {2,
            [](ReportFilters &f) {
                f.dateFrom = QDate(2022, 1, 1);
                f.dateTo = QDate(2022, 12, 31);
            },
            {"Best Employee of the Year", "12/15/2022", "Accomplishments in Emergency Room: 1",
                "FROM 01/01/2022 TO 12/31/2022"},
            {"Loyalty Award"}},
        {3, [](ReportFilters &f) { f.code[2] = QStringLiteral("ER"); },
            {"QUIMPO, ANGELO", "Son", "04/02/2010", "UY, CARMELA", "Daughter", "Dependents in Emergency Room: 2"},
            {"VILLAFLOR, ROSARIO"}},
        {4, [](ReportFilters &f) { f.code[6] = QStringLiteral("F"); },
            {"Career Service Professional", "85.20", "10/16/2011", "Examinations in Emergency Room: 1"},
            {"Nurse Licensure"}},
        {13, [](ReportFilters &) {}, {"Habitual Tardiness", "Reprimand", "06/01/2024", "Offenses in Emergency Room: 1"},
            {"Absence Without Leave"}},
        {14,
            [](ReportFilters &f) {
                f.code[9] = QStringLiteral("COL");
                f.anyYear = false;
                f.schoolYearFrom = QDate(2003, 6, 1);
                f.schoolYearTo = QDate(2006, 3, 31);
            },
            {"Cebu Institute of Medicine", "Doctor of Medicine", "2000 - 2005", "Entries in Emergency Room: 1",
                "Educational Attainment: COL", "School Year 2003 to 2006"},
            {"San Carlos", "Sacred Heart", "Course:"}},
        // Master lists; the section filter keeps them to the known people.
        {15, specialists,
            {"09170000001", "12 Jakosalem St., Zapatera, Cebu City, Cebu", "lquimpo@example.org",
                "Employees in Emergency Room: 2"},
            {"VILLAFLOR", "WENCESLAO"}},
        {68, specialists, {"T0001", "QUIMPO, LUALHATI M.", "Medical Officer III", "Total number of employees: 2"},
            {"VILLAFLOR", "WENCESLAO"}},
        {69, specialists, {"Emergency Room", "UY, BERNARDO C.", "Contractual", "Employees in Emergency Room: 2"},
            {"VILLAFLOR", "WENCESLAO"}},
        {71, specialists, {"150,000.00", "140,000.00", "re:Grand Total\\s+290,000.00"}, {"130,000.00", "VILLAFLOR"}},
        {72, specialists, {"re:Total\\s+290,000.00", "Employees in Emergency Room: 2"}, {"VILLAFLOR"}},
        {73, specialists, {"T0002", "UY, BERNARDO C."}, {"T0003"}},
        {74, specialists, {"T0001", "Employees in Emergency Room: 2"}, {"T0003"}},
        {75, specialists, {"MACASAET", "LUALHATI", "QUIMPO"}, {"VILLAFLOR"}},
        {76, specialists, {"CHIONG", "BERNARDO", "Employees in Emergency Room: 2"}, {"DIAZ"}},
        {77, specialists,
            {"111-222-333-000", "3300-1234567", "190000000001", "121000000001", "PERAA-0001",
                "Employees in Emergency Room: 2"},
            {"777-888-999-000"}},
        {78, specialists, {"444-555-666-000", "0123456"}, {"777-888-999-000"}},
        {79, specialists, {"ORIGINAL", "02/28/2025", "06/04/2012", "Employees in Emergency Room: 2"}, {"01/14/2019"}},
        {80, specialists, {"ORIGINAL", "03/01/2024", "02/28/2025"}, {"01/14/2019"}},
        {81, specialists, {"Contractual", "Permanent", "12/04/2012", "Employees in Emergency Room: 2"}, {"VILLAFLOR"}},
        {82, specialists, {"Contractual", "Active", "12/04/2012"}, {"VILLAFLOR"}},
        {83, specialists, {"12 Jakosalem St., Zapatera, Cebu City, Cebu", "032-255-0001", "buy@example.org"},
            {"cvillaflor@example.org"}},
        {84, specialists, {"09170000002", "lquimpo@example.org", "Employees in Emergency Room: 2"},
            {"cvillaflor@example.org"}},
        {85, specialists, {"Medical Officer III", "06/04/2012", "Employees in Emergency Room: 2", "Approved by:"},
            {"VILLAFLOR"}},
        {86, specialists, {"Nurse II", "Contractual", "DR. ANA REYES"}, {"VILLAFLOR"}},
        {87,
            [](ReportFilters &f) {
                f.dateFrom = QDate(2024, 1, 1);
                f.dateTo = QDate(2024, 12, 31);
                f.code[23] = QStringLiteral("0");
            },
            {"UY, BERNARDO C.", "03/01/2024", "New personnel in Emergency Room: 1"}, {"QUIMPO"}},
        {88,
            [](ReportFilters &f) {
                f.dateFrom = QDate(2024, 1, 1);
                f.dateTo = QDate(2024, 12, 31);
                f.code[23] = QStringLiteral("0");
            },
            {"UY, BERNARDO C.", "Total number of new personnel: 1"}, {"QUIMPO"}},
        {89, specialists, {"02/14/1978", "Married", "06/04/2012"}, {"VILLAFLOR"}},
        {90, specialists, {"07/01/1990", "Single", "Employees in Emergency Room: 2"}, {"VILLAFLOR"}},
        // The dialog puts section "0" into the filter for 91 at each activation and leaves
        // it for 92: both list the medical specialists (section "0") only.
        {91, specialists, {"Medical Specialists", "0456789", "05/31/2027"}, {"VILLAFLOR", "WENCESLAO"}},
        {92, [](ReportFilters &) {},
            {"Medical Specialists", "0123456", "Employees in Emergency Room: 2", "Total number of employees: 2"},
            {"VILLAFLOR", "ZARATE", "WENCESLAO", "Laboratory"}},
        {103, specialists, {"re:7\\s+2\\s+T0001", "re:12\\s+1\\s+T0002"}, {"T0003"}},
        {104, specialists, {"re:7\\s+2\\s+T0001", "Employees in Emergency Room: 2"}, {"T0003"}},
        {95,
            [](ReportFilters &f) {
                f.dateFrom = QDate(2025, 1, 1);
                f.dateTo = QDate(2025, 12, 31);
            },
            {"UY, BERNARDO C.", "02/28/2025", "Contracts in Emergency Room: 1"}, {"01/14/2019", "VILLAFLOR"}},
        {96,
            [](ReportFilters &f) {
                f.dateFrom = QDate(2018, 1, 1);
                f.dateTo = QDate(2019, 12, 31);
            },
            {"VILLAFLOR, CONSUELO D.", "01/14/2019", "Total number of contracts: 1"}, {"02/28/2025"}},
        // Counts and the other lists
        {113, specialists, {"Medical Officer III", "Employees as Medical Officer III: 1", "Employees as Nurse II: 1"},
            {"Medical Technologist", "VILLAFLOR"}},
        {117,
            [](ReportFilters &f) {
                f.code[1].clear();
                f.code[23] = QStringLiteral("0");
            },
            {"Emergency Room", "re:Active\\s+1\\s+1\\s+2", "re:Resigned\\s+1\\s+0\\s+1", "re:Total\\s+2\\s+1\\s+3",
                "All departments: 3 employees, 2 male and 1 female", "JOSE CRUZ"},
            {"Clinical Laboratory"}},
        {120, [](ReportFilters &f) { f.code[3] = QStringLiteral("O"); },
            {"Position Level: 3", "VILLAFLOR, CONSUELO D.", "Employees of level 3: 1"}, {"QUIMPO", "UY, BERNARDO"}},
        {121, specialists,
            {"re:Emergency Room\\s+1\\s+0\\s+0\\s+1\\s+0\\s+1\\s+1\\s+2",
                "re:(?s)Total\\s+1\\s+0\\s+0\\s+1\\s+0\\s+1\\s+1\\s+2.*Prepared by:"},
            {"Clinical Laboratory"}},
        {128, [](ReportFilters &) {},
            {"re:1\\s+T0001\\s+QUIMPO, LUALHATI M\\.", "150,000.00", "re:Employees listed: 1\\d\\d\\b", "MARIA SANTOS"},
            {"WENCESLAO", "ZARATE"}},
    };
    // Cases 103 and 104 match T0001's Item 7 and Page 2, and T0002's 12 and 1, as printed next to
    // the employee number.
    return cases;
}

// Every code a report command of the menu sends (the leave ledgers send 108), the
// documents among them.
QList<int> menuCodes()
{
    // Collects codes 1–16, 53, 65–98 and 100–128, which is 80 codes in all. Codes 17–52, 54–64 and
    // 99 are skipped.
    QList<int> codes;
    for (int code = 1; code <= 128; ++code) {
        if (code <= 16 || code == 53 || (code >= 65 && code <= 98) || code >= 100)
            codes << code;
    }
    return codes;
}

// The long values of T0006 that a list prints, each whole: wrapped in its column rather
// than cut.
struct LongCase {
    // Each case is rendered with code[0] set to T0006 (see longValuesPrintWhole).
    int code;
    // Each string must match printedWhole, which allows wrapping between words but not inside a
    // word.
    QStringList whole;
};

// The name as the lists print it: last name, first names, then middle initial with a period.
const QString kLongName = QStringLiteral("DE LOS SANTOS-MACAPAGAL, MARIA CONCEPCION ESPERANZA V.");
const QString kLongDepartment = QStringLiteral("Department of Physical Medicine and Rehabilitation");
const QString kLongPosition = QStringLiteral("Supervising Physical Therapist and Rehabilitation Coordinator");
// Street and barangay as stored, followed by the city and province that the reports append (case
// 15 expects the same suffix for T0001).
const QString kLongAddress = QStringLiteral(
    "Unit 12-B Dona Remedios Trinidad Condominium, 1234 Archbishop Reyes Avenue, Kasambagan, Cebu City, Cebu");

// Built once, like listCases. The _data rows index into it.
const QList<LongCase> &longCases()
{
    static const QList<LongCase> cases = {
        {1,
            {kLongName, "Basic Course on Musculoskeletal Rehabilitation and Physical Therapy Techniques",
                "Bayanihan Conference Hall, Cebu Provincial Capitol Compound",
                "Philippine Physical Therapy Association, Central Visayas Chapter"}},
        {16,
            {"Basic Course on Musculoskeletal Rehabilitation and Physical Therapy Techniques",
                "Philippine Physical Therapy Association, Central Visayas Chapter",
                "Sponsored by the hospital with travel and accommodation allowance"}},
        {2, {kLongName, "Outstanding Service Award for Community Rehabilitation Outreach Programs"}},
        {3, {"DE LOS SANTOS-MACAPAGAL, JOSE MIGUEL ANTONIO"}},
        {4,
            {kLongName, "Physical Therapist Licensure Examination of the Professional Regulation Commission",
                "Passed, among the top ten examinees of the year"}},
        {13,
            {kLongName, "Gross Neglect of Duty Resulting in Damage to Hospital Equipment",
                "Suspension for thirty days without pay and a final written warning"}},
        {14,
            {kLongName, "Cebu Doctors University College of Rehabilitation Sciences",
                "Bachelor of Science in Physical Therapy with Specialization in Sports Rehabilitation"}},
        {15, {kLongName, kLongPosition, kLongAddress, "0917-000-0006 / 0998-000-0006"}},
        {68, {kLongName, kLongDepartment, kLongPosition}},
        {78, {kLongName, kLongDepartment, "123-456-789-000", "PERAA-0006"}},
        {80, {kLongName, kLongDepartment, kLongPosition}},
        {83, {kLongName, kLongDepartment, kLongAddress, "(032) 255-0006 local 1234", "0917-000-0006 / 0998-000-0006"}},
    };
    return cases;
}

// A pattern that finds a value printed whole in the text pdftotext lays out, whether on
// one line or wrapped over the next lines of its cell (each line break may pass over the
// rest of the line and the cells left of the value's column).
QRegularExpression printedWhole(const QString &value)
{
    // Splits on spaces and drops empty parts, so repeated spaces in the value need no exact match.
    QStringList words;
    for (const QString &word : value.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        words << QRegularExpression::escape(word);
    // Between two words there is either a run of blanks, or the rest of the line, one or more line
    // breaks, and then optionally any cells to the left that end in a blank. For example, "Nurse
    // II" matches "Nurse" at a line's end, a newline, then "   T0002   II" on the next line.
    return QRegularExpression(words.join(QStringLiteral("(?:[ \\t]+|[^\\n]*(?:\\n[ \\t]*)+(?:[^\\n]*[ \\t])?)")));
}

// A pattern that finds an e-mail address printed whole, on one line or wrapped over the
// next lines of its cell after an '@' or a '.' only.
QRegularExpression printedAddress(const QString &address)
{
    QString pattern;
    for (qsizetype i = 0; i < address.size(); ++i) {
        pattern += QRegularExpression::escape(address.at(i));
        if ((address.at(i) == QLatin1Char('@') || address.at(i) == QLatin1Char('.')) && i + 1 < address.size())
            pattern += QStringLiteral("(?:[ \\t]*\\n[^\\n]*?)?");
    }
    return QRegularExpression(pattern);
}

} // namespace

// Each slot renders reports through renderList against the shared per-engine database. The file
// check needs no database.
class tst_ReportLists : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyMenuReportHasItsFile();
    void listShowsWhatItsFiltersChoose_data();
    void listShowsWhatItsFiltersChoose();
    void longValuesPrintWhole_data();
    void longValuesPrintWhole();
    void addressesBreakAfterAtOrDot_data();
    void addressesBreakAfterAtOrDot();

private:
    // Prepares a list with the dialog's values for the code and filters (status "Active"
    // preselected, as at the dialog's activation), renders it on the engine's database and
    // gives the PDF's text and the 50 values.
    void renderList(const QString &engine, int code, const std::function<void(ReportFilters &)> &chosen,
        QStringList &values, QString &text, const QString &name);

    // Replaced only when a row asks for another engine. It therefore stays alive across slots and
    // data rows.
    std::unique_ptr<TestDatabase> m_db;
    // Holds the rendered PDFs for the life of the test object.
    QTemporaryDir m_dir;
    // Installed only for the span of each PrepareReport call. Its first recorded prompt becomes
    // the failure message.
    Ui::ScriptedDialogs m_dialogs;
};

// No report command of the menu is a dead end: each code has its file, and it opens.
void tst_ReportLists::everyMenuReportHasItsFile()
{
    // applyCatalogue fills the report file for the code. An empty file means the menu command
    // would lead nowhere.
    for (const int code : menuCodes()) {
        ReportState state;
        state.reportCode = code;
        applyCatalogue(state);
        QVERIFY2(!state.file.isEmpty(), qPrintable(QString::number(code)));
        QStringList files{state.file};
        // For 120, fillReportValues picks the file again with report group "O", the group T0003 is
        // in. That file is checked too.
        if (code == 120) {
            ReportFilters confidential;
            confidential.code[3] = QStringLiteral("O");
            fillReportValues(state, confidential, company(), QDate(2026, 3, 9));
            files << state.file;
        }
        // The leave ledgers: the card, and the lines of the other leave types.
        for (int leave = 1; code == 108 && leave <= 8; ++leave) {
            // Code 108 may pick a different file for each leave type from 1 to 8. Each file is
            // opened only once.
            state.leaveCode = leave;
            fillReportValues(state, {}, company(), QDate(2026, 3, 9));
            if (!files.contains(state.file))
                files << state.file;
        }
        for (const QString &file : files) {
            // An empty path means the file name did not resolve to a report file. Both the code
            // and the file are given in the failure message.
            const QString path = Report::resolveReportFile(file);
            QVERIFY2(!path.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(code).arg(file)));
            // Opening must parse without a ReportError. Rendering is not checked here.
            try {
                Report::Report::open(path);
            } catch (const Report::ReportError &e) {
                QFAIL(qPrintable(e.message()));
            }
        }
    }
}

void tst_ReportLists::listShowsWhatItsFiltersChoose_data()
{
    // The engine is the outer loop, so consecutive rows share one database and renderList rebuilds
    // it only when the engine changes.
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("index");
    for (const QString &engine : TestDatabase::engines()) {
        for (int i = 0; i < listCases().size(); ++i)
            QTest::addRow("%s %d", qPrintable(engine), listCases().at(i).code) << engine << i;
    }
}

void tst_ReportLists::renderList(const QString &engine, int code, const std::function<void(ReportFilters &)> &chosen,
    QStringList &values, QString &text, const QString &name)
{
    // One database per engine, made for the first case and kept for the others.
    if (!m_db || m_db->engine() != engine) {
        m_db.reset();
        m_db = std::make_unique<TestDatabase>(engine);
        // Adds 130 generated employees. That makes case 128 list a three-digit count and gives the
        // e-mail check more than 100 addresses.
        Server::generateSampleEmployees(m_db->connection(), 130, 7);
        // The history lists count the known people's records: the generated employees
        // keep their master records only.
        for (const char *table : {"tbhTraining", "tbhExamination", "tbhEmployeeEducation", "tbhEmployeeAccomp",
                 "tbhEmployeeMembership", "tbhMedicalRecord"})
            m_db->connection().exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        // Added after the deletes, so the history rows of the known people survive.
        addKnownPeople(m_db->connection());
    }

    ReportFilters filters;
    // Set before the case's filters so the case can change or clear it. "1" is the active status,
    // the same code the e-mail query selects on.
    filters.code[1] = QStringLiteral("1");
    chosen(filters);
    ReportState state;
    state.reportCode = code;
    applyCatalogue(state);
    // The dialog's values for this code, computed for a fixed date so the output does not depend
    // on the day the test runs.
    fillReportValues(state, filters, company(), QDate(2026, 3, 9));
    values.clear();
    for (const QString &v : state.values)
        values << v;

    Ui::ScriptedDialogs::Install installed(m_dialogs);
    // A failed QVERIFY2 here returns only from renderList. Callers check QTest::currentTestFailed
    // before reading the text.
    QVERIFY2(PrepareReport(QStringLiteral("REPORTS\\") + state.file, values),
        qPrintable(m_dialogs.records().value(0).prompt));
    try {
        // Renders the report that PrepareReport left in gReport, using this engine's connection.
        const Report::Document document = gReport->render(m_db->connection());
        // The file name carries the engine and case name, so PDFs from different rows never
        // overwrite one another.
        const QString pdf = m_dir.filePath(QStringLiteral("%1-%2.pdf").arg(engine, name));
        document.writePdf(pdf, state.title);
        text = pdfText(pdf);
        // Kept for looking at when asked for.
        if (const QString keep = qEnvironmentVariable("MIRRANE_KEEP_REPORTS"); !keep.isEmpty())
            QFile::copy(pdf, QDir(keep).filePath(QFileInfo(pdf).fileName()));
    } catch (const Report::ReportError &e) {
        QFAIL(qPrintable(e.message()));
    }
    // Cleared so the next case prepares its report from scratch.
    gReport.reset();
}

void tst_ReportLists::listShowsWhatItsFiltersChoose()
{
    QFETCH(QString, engine);
    QFETCH(int, index);
    const ListCase &c = listCases().at(index);

    QStringList values;
    QString text;
    renderList(engine, c.code, c.filters, values, text, QString::number(c.code));
    // renderList reports its failures itself. Going on would test empty text.
    if (QTest::currentTestFailed())
        return;

    QVERIFY(text.contains(QStringLiteral("ST. CALVOR GENERAL HOSPITAL")));
    QVERIFY(text.contains(QStringLiteral("12 Rizal St., Lahug, Cebu City")));
    // The title is values[2]. Its internal whitespace is simplified, then each escaped space
    // becomes \s+ so a title wrapped over lines still matches.
    const QString title
        = QRegularExpression::escape(values.at(2).simplified()).replace(QStringLiteral("\\ "), QStringLiteral("\\s+"));
    QVERIFY2(text.contains(QRegularExpression(title)), qPrintable(values.at(2)));
    QVERIFY(text.contains(values.at(3)));
    // Confirms the page footer was rendered, without fixing the page count.
    QVERIFY(text.contains(QStringLiteral("Page 1 of ")));
    for (const QString &shown : c.shown) {
        // Entries starting with "re:" are regular expressions, and everything else is a plain
        // substring.
        const bool found = shown.startsWith(QLatin1String("re:")) ? text.contains(QRegularExpression(shown.mid(3)))
                                                                  : text.contains(shown);
        // The message shows only the first 3000 characters of the text to keep the output bounded.
        QVERIFY2(found, qPrintable(QStringLiteral("%1 not shown:\n%2").arg(shown, text.left(3000))));
    }
    for (const QString &absent : c.absent)
        QVERIFY2(!text.contains(absent), qPrintable(QStringLiteral("%1 shown").arg(absent)));
}

void tst_ReportLists::longValuesPrintWhole_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("index");
    for (const QString &engine : TestDatabase::engines()) {
        for (int i = 0; i < longCases().size(); ++i)
            QTest::addRow("%s %d", qPrintable(engine), longCases().at(i).code) << engine << i;
    }
}

void tst_ReportLists::longValuesPrintWhole()
{
    QFETCH(QString, engine);
    QFETCH(int, index);
    const LongCase &c = longCases().at(index);

    QStringList values;
    QString text;
    // Only T0006 is listed. The default active status still applies, and T0006 is active.
    renderList(
        engine, c.code, [](ReportFilters &f) { f.code[0] = QStringLiteral("T0006"); }, values, text,
        QStringLiteral("long-%1").arg(c.code));
    if (QTest::currentTestFailed())
        return;

    // U+2026 is the ellipsis a cut value would end in. None may appear anywhere in the text.
    QVERIFY2(!text.contains(QChar(0x2026)), qPrintable(QStringLiteral("a value is cut:\n") + text.left(3000)));
    for (const QString &value : c.whole)
        QVERIFY2(text.contains(printedWhole(value)),
            qPrintable(QStringLiteral("%1 not whole:\n%2").arg(value, text.left(3000))));
}

void tst_ReportLists::addressesBreakAfterAtOrDot_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("code");
    for (const QString &engine : TestDatabase::engines()) {
        // The two directory codes that print e-mail addresses and have no filter other than the
        // default status.
        for (const int code : {83, 84})
            QTest::addRow("%s %d", qPrintable(engine), code) << engine << code;
    }
}

// The directories print each employee's e-mail address whole: one too wide for its column
// goes on to the next line after an '@' or a '.', never inside a word.
void tst_ReportLists::addressesBreakAfterAtOrDot()
{
    QFETCH(QString, engine);
    QFETCH(int, code);
    QStringList values;
    QString text;
    // No extra filters, so every active employee is listed, generated ones included.
    renderList(
        engine, code, [](ReportFilters &) {}, values, text, QStringLiteral("addresses-%1").arg(code));
    if (QTest::currentTestFailed())
        return;
    QStringList addresses;
    // Reads the same rows the report shows: active employees with a non-empty address, in
    // employee-number order.
    for (Db::Recordset rows = m_db->connection().select(QStringLiteral(
             "SELECT EmailAdd FROM tbcMaster WHERE EmployeeStatusCode = '1' AND EmailAdd <> '' ORDER BY EmpNum"));
         !rows.eof(); rows.moveNext())
        addresses << rows.text(QStringLiteral("EmailAdd"));
    // Shows that the generated employees are in the list, so the check does not rest on the six
    // known people alone.
    QVERIFY(addresses.size() > 100);
    // Each address must match printedAddress somewhere in the text. The matches do not have to
    // follow one another in order.
    for (const QString &address : std::as_const(addresses))
        QVERIFY2(text.contains(printedAddress(address)),
            qPrintable(QStringLiteral("%1 not whole:\n%2").arg(address, text.left(3000))));
}

// Creates the application object that the report rendering and the scripted dialogs run under.
QTEST_MAIN(tst_ReportLists)
#include "tst_ReportLists.moc"
