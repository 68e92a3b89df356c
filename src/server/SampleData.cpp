/*
 * Fills a database with fictional hospital employees drawn from a seed. generateSampleEmployees
 * opens one transaction and adds the pick-list codes through addCodes. It then collects the
 * employee numbers already taken. For each new person it draws a name, places, position,
 * department, dates and rates from the fixed tables below, and inserts a master row, a photo and
 * allowance figures. It then hands a SampleEmployee to addHistory for the history windows, and
 * sometimes adds rate history and leave lines. Every employee-table statement comes from one
 * Inserts built on one OwnVersions, so those rows carry the load's version.
 */
#include "server/SampleData.h"

#include "platform/core/Clock.h"
#include "platform/core/Currency.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "server/EmployeeSubListProcedures.h"
#include "server/Migrations.h"
#include "server/RecordVersion.h"
#include "server/Schema.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace Server {

namespace {

// A pick-list row: the code that the employee's columns store and the text shown for it.
struct Code {
    const char *code;
    const char *description;
};

// Order matters: generateSampleEmployees takes the first six entries (NUR to IM) as wards and the
// other nine (LAB to ENG) as offices and services, by index.
constexpr Code kDepartments[] = {
    {"NUR", "Nursing Service"},
    {"ER", "Emergency Room"},
    {"OR", "Operating Room"},
    {"PED", "Pediatrics"},
    {"OB", "Obstetrics and Gynecology"},
    {"IM", "Internal Medicine"},
    {"LAB", "Clinical Laboratory"},
    {"RAD", "Radiology"},
    {"PHA", "Pharmacy"},
    {"DIE", "Dietary"},
    {"MRD", "Medical Records"},
    {"ADM", "Administrative Office"},
    {"HR", "Human Resource Office"},
    {"ACC", "Accounting"},
    {"ENG", "Engineering and Maintenance"},
};

// monthlyBase is raised 2% per step above 1. ward decides which slice of kDepartments the person
// lands in. licensed decides the PRC number and expiry, the course, the examination and its venue.
struct Position {
    const char *code;
    const char *description;
    int grade; // salary grade
    int monthlyBase; // pesos a month at step 1
    bool licensed; // holds a PRC licence
    bool ward; // works in any department (else in the offices and services)
};

// Each entry is equally likely, so a Utility Worker is drawn as often as a Nurse I.
constexpr Position kPositions[] = {
    {"NURSE1", "Nurse I", 15, 36619, true, true},
    {"NURSE2", "Nurse II", 16, 39672, true, true},
    {"NURSE3", "Nurse III", 17, 43030, true, true},
    {"NATT", "Nursing Attendant I", 4, 15586, false, true},
    {"MEDOF3", "Medical Officer III", 21, 63997, true, true},
    {"MEDTECH1", "Medical Technologist I", 11, 27000, true, false},
    {"RADTECH1", "Radiologic Technologist I", 11, 27000, true, false},
    {"PHARM1", "Pharmacist I", 11, 27000, true, false},
    {"NUTR1", "Nutritionist-Dietitian I", 11, 27000, true, false},
    {"ADMAIDE4", "Administrative Aide IV", 4, 15586, false, false},
    {"ADMASST2", "Administrative Assistant II", 8, 20534, false, false},
    {"ADMOFF3", "Administrative Officer III", 14, 33843, false, false},
    {"ACCT2", "Accountant II", 16, 39672, true, false},
    {"ENGR2", "Engineer II", 16, 39672, true, false},
    {"UTIL", "Utility Worker I", 1, 13000, false, false},
};

// zip becomes both the tbcZIPCode code and the master's ZIPCode; town also serves as a birthplace.
struct Place {
    const char *zip;
    const char *town;
    const char *province;
};

constexpr Place kPlaces[] = {
    {"6000", "Cebu City", "Cebu"},
    {"6014", "Mandaue City", "Cebu"},
    {"6015", "Lapu-Lapu City", "Cebu"},
    {"6045", "Talisay City", "Cebu"},
    {"1000", "Manila", "Metro Manila"},
    {"1100", "Quezon City", "Metro Manila"},
    {"8000", "Davao City", "Davao del Sur"},
    {"5000", "Iloilo City", "Iloilo"},
    {"6100", "Bacolod City", "Negros Occidental"},
    {"6300", "Tagbilaran City", "Bohol"},
};

// Also the source of middle names, drawn separately from the last name, so the two can be equal.
const char *const kLastNames[] = {
    "Santos",
    "Reyes",
    "Cruz",
    "Bautista",
    "Ocampo",
    "Garcia",
    "Mendoza",
    "Torres",
    "Tomas",
    "Andrada",
    "Castillo",
    "Flores",
    "Villanueva",
    "Ramos",
    "Castro",
    "Rivera",
    "Aquino",
    "Navarro",
    "Salazar",
    "Mercado",
    "Dela Cruz",
    "Gonzales",
    "Lopez",
    "Aguilar",
    "Del Rosario",
    "Pascual",
    "Fernandez",
    "Soriano",
    "Domingo",
    "Manalo",
    "Cabrera",
    "Villareal",
    "Sarmiento",
    "Lim",
    "Tan",
    "Go",
    "Morales",
    "Padilla",
    "Yap",
    "Ong",
};

const char *const kFemaleNames[] = {
    "Maria",
    "Ana",
    "Angelica",
    "Kristine",
    "Jennifer",
    "Rowena",
    "Marites",
    "Princess",
    "Joy",
    "Lorna",
    "Mae",
    "Cristina",
    "Jocelyn",
    "Rachelle",
    "Liza",
    "Grace",
    "Divina",
    "Evelyn",
    "Michelle",
    "Camille",
};

const char *const kMaleNames[] = {
    "Jose",
    "Juan",
    "Mark",
    "John Paul",
    "Michael",
    "Rommel",
    "Arnel",
    "Jerome",
    "Carlo",
    "Ramon",
    "Eduardo",
    "Roberto",
    "Antonio",
    "Danilo",
    "Renato",
    "Christian",
    "Paolo",
    "Joel",
    "Ferdinand",
    "Noel",
};

const char *const kStreets[] = {"Rizal St.", "Mabini St.", "Bonifacio St.", "Osmena Blvd.", "Colon St.", "Luna St.",
    "Burgos St.", "Del Pilar St.", "Quezon Ave.", "Magsaysay Ave."};

const char *const kBarangays[] = {"Lahug", "Guadalupe", "Mabolo", "Talamban", "Banilad", "Poblacion", "San Roque",
    "Santo Nino", "Capitol Site", "Kamputhaw"};

// Returns one element by reference, drawn uniformly: bounded(N) yields 0 to N-1. Works only on
// built-in arrays, whose size N the template deduces.
template <class T, std::size_t N> const T &pick(QRandomGenerator &random, const T (&items)[N])
{
    return items[random.bounded(int(N))];
}

// Holds a default-constructed QDate, which is invalid. It is used for every date column a sample
// person leaves without a date, such as a regular employee's contract dates.
QVariant nullDate()
{
    return QVariant(QMetaType::fromType<QDate>());
}

// Pesos and centavos.
QVariant money(double pesos)
{
    // Rounds to two decimals before converting: 1234.5678 becomes round(123456.78) / 100 =
    // 1234.57.
    return QVariant::fromValue(Core::Currency::fromDouble(std::round(pesos * 100.0) / 100.0));
}

// The minute, hour and day rates keep four decimals.
QVariant rate(double pesos)
{
    // Passes the value unrounded, unlike money(), so a minute rate such as 216.385 / 60 =
    // 3.606416... reaches Currency as computed.
    return QVariant::fromValue(Core::Currency::fromDouble(pesos));
}

// Each digit is drawn on its own from 0 to 9, so the result may start with zeros; a count of 0
// gives an empty string.
QString digits(QRandomGenerator &random, int count)
{
    QString out;
    for (int i = 0; i < count; ++i)
        out += QChar(u'0' + random.bounded(10));
    return out;
}

// The institution's own lists the history records name: a few entries each.
constexpr struct {
    // Index order matters: addHistory reaches these lists by position ([1] schools, [2] clubs, [3]
    // accomplishments, [4] training titles, [5] training conductors). Each list fills all four of
    // its rows.
    const char *table;
    Code rows[4];
} kHistoryCodes[] = {
    {"tbcEducCode", {{"ELEM", "Elementary"}, {"HS", "Secondary"}, {"COL", "College"}, {"GRAD", "Graduate Studies"}}},
    {"tbcSchool",
        {{"UP", "University of the Philippines"}, {"CIT", "Cebu Institute of Technology"},
            {"USC", "University of San Carlos"}, {"SWU", "Southwestern University"}}},
    {"tbcClubs",
        {{"PNA", "Philippine Nurses Association"}, {"PMA", "Philippine Medical Association"},
            {"PAMET", "Philippine Association of Medical Technologists"},
            {"PHAPI", "Private Hospitals Association of the Philippines"}}},
    {"tbcAccomp",
        {{"EMP", "Employee of the Year"}, {"LOY", "Loyalty Award (10 Years)"}, {"PRA", "PRAISE Award"},
            {"PER", "Perfect Attendance"}}},
    {"tbcTrainingTitle",
        {{"BLS", "Basic Life Support"}, {"ACLS", "Advanced Cardiac Life Support"},
            {"IPC", "Infection Prevention and Control"}, {"FIRE", "Fire Safety and Evacuation"}}},
    {"tbcTrainingCon",
        {{"PRC", "Philippine Red Cross"}, {"DOH", "Department of Health"}, {"HRD", "Human Resource Office"},
            {"PHA", "Philippine Heart Association"}}},
    {"tbcExamTitle",
        {{"NLE", "Nurse Licensure Examination"}, {"CSP", "Civil Service Examination (Professional)"},
            {"CSSP", "Civil Service Examination (Sub-professional)"}, {"MTLE", "Medical Technologist Licensure"}}},
};

// Each insert is ON CONFLICT DO NOTHING, so a code the database already has keeps its own
// description, and a second run adds no duplicates.
void addCodes(Db::Connection &c)
{
    // The lists every clerk picks from (a new database has them already).
    for (const QString &statement : clerkListStatements())
        c.exec(statement);
    for (const auto &list : kHistoryCodes) {
        for (const Code &code : list.rows) {
            c.exec(QStringLiteral("INSERT INTO %1 (Code, Description) VALUES (?, ?) ON CONFLICT (Code) DO NOTHING")
                       .arg(QLatin1String(list.table)),
                {QLatin1String(code.code), QLatin1String(code.description)});
        }
    }
    for (const Code &d : kDepartments) {
        c.exec(
            QStringLiteral("INSERT INTO tbcDepartment (Code, Description) VALUES (?, ?) ON CONFLICT (Code) DO NOTHING"),
            {QLatin1String(d.code), QLatin1String(d.description)});
    }
    for (const Position &p : kPositions) {
        c.exec(
            QStringLiteral("INSERT INTO tbcPosition (Code, Description) VALUES (?, ?) ON CONFLICT (Code) DO NOTHING"),
            {QLatin1String(p.code), QLatin1String(p.description)});
    }
    // The description joins town and province, e.g. "Cebu City, Cebu".
    for (const Place &p : kPlaces) {
        c.exec(QStringLiteral("INSERT INTO tbcZIPCode (Code, Description, Town, Province) VALUES (?, ?, ?, ?)"
                              " ON CONFLICT (Code) DO NOTHING"),
            {QLatin1String(p.zip), QStringLiteral("%1, %2").arg(QLatin1String(p.town), QLatin1String(p.province)),
                QLatin1String(p.town), QLatin1String(p.province)});
    }
}

// The load's inserts of the employees' rows: where a table keeps versions, an insert
// names the load's own (OwnVersions).
class Inserts {
public:
    // Turns the version into text once; every statement built afterwards embeds that same text.
    explicit Inserts(const OwnVersions &versions)
        : m_version(versions.version().toString())
    {
    }

    // Builds only the statement text; the values stay placeholders. For a table keepsVersions
    // accepts, RowVersion is appended as a last column with the version text as a literal. For
    // example, ("tbhEmployeeMemo", "EmpNum, Remarks", "?, ?") gives "INSERT INTO tbhEmployeeMemo
    // (EmpNum, Remarks, RowVersion) VALUES (?, ?, <version>)".
    QString operator()(const QString &table, const QString &columns, const QString &values) const
    {
        if (!keepsVersions(table))
            return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns, values);
        return QStringLiteral("INSERT INTO %1 (%2, RowVersion) VALUES (%3, %4)").arg(table, columns, values, m_version);
    }

private:
    QString m_version;
};

// What a sample employee has in the history windows: an education, a membership, a
// training, an examination, an accomplishment, a medical record, a service record line
// and a memo; and some of them an allowance, an overtime and an absence line.
struct SampleEmployee {
    // The zero-padded employee number that every history row is written under.
    QString number;
    QString department;
    QString position;
    QDate employed;
    // Monthly rate in pesos; the service record, attendance and rate figures are derived from it.
    double month;
    bool licensed;
};

// Draws from its own generator, so however many values one call uses, the people's sequence is not
// disturbed. Every call writes an education, membership, training, examination, medical record,
// service record line and memo. The accomplishment and the last three lines depend on the dates
// and draws below.
void addHistory(
    Db::Connection &c, const Inserts &insert, QRandomGenerator &random, const SampleEmployee &e, const QDate &today)
{
    // The course ends in the hiring year and starts four years earlier: hired in 2005 gives 2001
    // to 2005.
    const int year = e.employed.year();
    c.exec(insert(QStringLiteral("tbhEmployeeEducation"),
               QStringLiteral("EmpNum, EducCode, SchoolCode, CourseCode, YearFrom, YearTo, Remarks"),
               QStringLiteral("?, 'COL', ?, ?, ?, ?, ?")),
        {e.number, QLatin1String(pick(random, kHistoryCodes[1].rows).code),
            e.licensed ? QStringLiteral("BSN") : QStringLiteral("BSBA"), QString::number(year - 4),
            QString::number(year), random.bounded(3) == 0 ? QStringLiteral("Cum laude") : QString()});
    c.exec(insert(QStringLiteral("tbhEmployeeMembership"),
               QStringLiteral("EmpNum, ClubCode, Position, DateFrom, DateTo, Remarks"),
               QStringLiteral("?, ?, ?, ?, ?, ?")),
        {e.number, QLatin1String(pick(random, kHistoryCodes[2].rows).code),
            random.bounded(4) == 0 ? QStringLiteral("Chapter Secretary") : QStringLiteral("Member"), e.employed,
            nullDate(), QStringLiteral("Active member\nDues paid for the year")});
    // A two-day training that began 30 to 699 days ago.
    const QDate trained = today.addDays(-random.bounded(30, 700));
    c.exec(insert(QStringLiteral("tbhTraining"),
               QStringLiteral("EmpNum, StartDate, EndDate, TitleCode, Basic, Common, Paid, VenueCode, ConCode, Hours,"
                              " SONumber, SOYear, Remarks, Advance"),
               QStringLiteral("?, ?, ?, ?, 1, 1, 1, ?, ?, '16', ?, ?, ?, 0")),
        {e.number, trained, trained.addDays(1), QLatin1String(pick(random, kHistoryCodes[4].rows).code),
            random.bounded(2) == 0 ? QStringLiteral("INHOUSE") : QStringLiteral("OUT"),
            QLatin1String(pick(random, kHistoryCodes[5].rows).code),
            QStringLiteral("SO-%1").arg(1 + random.bounded(200)), QString::number(trained.year()),
            QStringLiteral("Certificate on file")});
    // Dated a year before hiring, with a rating from 75 to 94.
    c.exec(insert(QStringLiteral("tbhExamination"),
               QStringLiteral("EmpNum, ExamCode, ExamDate, Rating, VenueCode, Remarks"),
               QStringLiteral("?, ?, ?, ?, ?, ?")),
        {e.number, e.licensed ? QStringLiteral("NLE") : QStringLiteral("CSP"), e.employed.addYears(-1),
            QString::number(75 + random.bounded(20)), e.licensed ? QStringLiteral("PRCTC") : QStringLiteral("CSCRO"),
            QStringLiteral("Passed")});
    // Only people employed more than 1095 days get an accomplishment, dated 15 December of last
    // year or the year before.
    if (e.employed.daysTo(today) > 365 * 3) {
        c.exec(insert(QStringLiteral("tbhEmployeeAccomp"), QStringLiteral("EmpNum, AccompCode, DateGranted"),
                   QStringLiteral("?, ?, ?")),
            {e.number, QLatin1String(pick(random, kHistoryCodes[3].rows).code),
                QDate(today.year() - 1 - random.bounded(2), 12, 15)});
    }
    // A month from January to the current one, on day 10. std::min keeps it out of the future: on
    // 5 January, the 10 January pick becomes today.
    const QDate examined = std::min(today, QDate(today.year(), 1 + random.bounded(today.month()), 10));
    c.exec(insert(QStringLiteral("tbhMedicalRecord"),
               QStringLiteral("EmpNum, MedCode, Description, DateFrom, DateTo, Status"),
               QStringLiteral("?, 'APE', ?, ?, ?, ?")),
        {e.number, QStringLiteral("Annual physical examination\nChest X-ray and laboratory tests"), examined, examined,
            QStringLiteral("Fit to work")});
    // The annual rate is twelve monthly rates, and the annual allowance is twelve times the 2000
    // PERA given monthly.
    c.exec(insert(QStringLiteral("tbcEmployeeServiceRecord"),
               QStringLiteral("EmpNum, DateStart, PositionCode, AnnualRate, SalaryCycleCode, Allowance,"
                              " AllowanceCycleCode, EmploymentTypeCode, CompanyCode, RemarksCode, MonthlyRate, PERA,"
                              " SourceMark, EncodedBy, DepartmentCode"),
               QStringLiteral("?, ?, ?, ?, 'A', ?, 'A', 'P', '2', 'OR', ?, ?, 'E', 'HR', ?")),
        {e.number, e.employed, e.position, money(e.month * 12), money(2000.0 * 12), money(e.month), money(2000.0),
            e.department});
    // Posted at 9:00 on a day 0 to 59 days back, passed as ISO text.
    c.exec(insert(QStringLiteral("tbhEmployeeMemo"), QStringLiteral("EmpNum, Remarks, DatePosted, PostedBy"),
               QStringLiteral("?, ?, ?, ?")),
        {e.number, QStringLiteral("Please submit the updated PDS and SALN."),
            QDateTime(today.addDays(-random.bounded(60)), QTime(9, 0)).toString(Qt::ISODate), QStringLiteral("HR")});

    // A few have an allowance, an overtime and an absence this period.
    if (random.bounded(100) >= 20)
        return;
    // Reached by about 20% of calls. CLOTH or RICE and 6000 or 1500 are drawn separately, so any
    // pairing can occur.
    c.exec(insert(QStringLiteral("tbhEmployeeAllowance"),
               QStringLiteral("EmpNum, AllowCode, Amount, Percentage, Active, DateGranted"),
               QStringLiteral("?, ?, ?, 0, 1, ?")),
        {e.number, random.bounded(2) == 0 ? QStringLiteral("CLOTH") : QStringLiteral("RICE"),
            money(random.bounded(2) == 0 ? 6000.0 : 1500.0), QDate(today.year(), 1, 15)});
    // Rendered 1 to 20 days back. The payroll date is the last day of the current month, found as
    // the first of next month less one day.
    const QDate rendered = today.addDays(-1 - random.bounded(20));
    c.exec(
        insert(QStringLiteral("tbhEmployeeOvertime"),
            QStringLiteral("EmpNum, OTCode, DateRendered, StartTime, StopTime, TypeOfOT, PayrollDate, Hours, Status"),
            QStringLiteral("?, 'OTREG', ?, '17:00', '20:00', 'S', ?, 3, '1'")),
        {e.number, rendered, QDate(today.year(), today.month(), 1).addMonths(1).addDays(-1)});
    // Absent one or two days. dayRate divides by the days of the current month, not by 22 as the
    // master does. For 30000 in a 30-day month: 1000 a day, 125 an hour, BasicAmount 2000 for two
    // days, and AllowanceAmount 1500/30*2 + 2*2000/30 = 233.33.
    const double days = 1 + random.bounded(2);
    const QDate month(today.year(), today.month(), 1);
    const double dayRate = e.month / month.daysInMonth();
    c.exec(insert(QStringLiteral("tbhEmployeeAttendance"),
               QStringLiteral("EmpNum, PayDate, Month, Day, WODays, MonthRate, BasicAmount, AllowanceAmount, DayRate,"
                              " HourRate, PERA, Subsistence, Laundry"),
               QStringLiteral("?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 2000, 1500, 150")),
        {e.number, month.addMonths(1).addDays(-1), month.month(), 1 + random.bounded(20), days, money(e.month),
            money(days * dayRate), money(1500.0 / 30 * days + days * 2000.0 / month.daysInMonth()), money(dayRate),
            money(dayRate / 8)});
}

// Everyone's photo: a small picture of a person, the size of an ID photo.
QByteArray samplePhoto()
{
    // A Qt resource path, so the picture is built into the program. A failed open throws Db::Error
    // inside the caller's open transaction, after addCodes has run.
    QFile file(QStringLiteral(":/server/SamplePhoto.jpg"));
    if (!file.open(QIODevice::ReadOnly))
        throw Db::Error(QStringLiteral("The sample photo is missing from the program."));
    return file.readAll();
}

} // namespace

// A count of 0 still adds the codes, runs giveEmployeeIdentities, commits and refreshes
// statistics, but inserts no one.
void generateSampleEmployees(Db::Connection &connection, int count, quint32 seed)
{
    auto &c = connection;
    QRandomGenerator random(seed);
    // The history records draw from their own sequence: the people stay those of the seed.
    QRandomGenerator history(seed + 1);
    // Read once, so every date in the load is relative to the same day.
    const QDate today = Core::Clock::today();

    // Everything up to the commit runs in this transaction; refreshStatistics comes only after it.
    Db::Connection::Transaction transaction(c);
    addCodes(c);

    // The numbers already in tbcMaster; the loop below skips them, so no existing row is written
    // to.
    QSet<QString> taken;
    for (Db::Recordset rs = c.select(QStringLiteral("SELECT EmpNum FROM tbcMaster")); !rs.eof(); rs.moveNext())
        taken.insert(rs.text(0));

    {
        // The employees' rows are new: the load gives them its version itself.
        const OwnVersions versions(c);
        // The statement texts are built once here and reused with new values for every person.
        const Inserts insert(versions);
        const QString insertMaster = insert(QStringLiteral("tbcMaster"),
            QStringLiteral("EmpNum, Lastname, Firstname, Middlename, MI, GenderCode, CivilStatusCode, BirthDate,"
                           " BirthPlace, NationalityCode, ReligionCode, BloodTypeCode, Height, Weight, Children,"
                           " DepartmentCode, PositionCode, EmploymentTypeCode, EmployeeStatusCode, EmploymentMode,"
                           " ReportGroupCode, NatureCode, DateEmployed, ContractStart, ContractEnd, SalaryGrade,"
                           " SalGradeStep, SalarySchemeCode, TaxStatus, MinuteRate, HourRate, DayRate, MonthRate,"
                           " PrevRate, NextRate, EffectivityDate, YearDays, VacationLeave, SickLeave, ComputeTax,"
                           " ComputeSSS, ComputePHIC, ComputePAGIBIG, Compute13thMonth, GSNumber, TIN, PHICNumber,"
                           " PagNumber, PRCNumber, PRCExpiryDate, Street, Barangay, ZIPCode, MobileNum, EmailAdd,"
                           " ProbationaryDate, RegularizationDate, BankAccount"),
            QStringLiteral(
                "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?,"
                " ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?"));
        const QString insertHistory = insert(QStringLiteral("tbcEmployeeRateHistory"),
            QStringLiteral("EmpNum, DateCovered, MonthRate, Longevity, HazardPay, PERA, AdCom, Laundry, Subsistence"),
            QStringLiteral("?, ?, ?, ?, ?, ?, ?, ?, ?"));
        const QString insertAllowances = insert(QStringLiteral("tbcEmployeeAttendanceData"),
            QStringLiteral("EmpNum, PERA, AdCom, Laundry, Subsistence, HazardPay, Longevity"),
            QStringLiteral("?, ?, ?, ?, ?, ?, ?"));
        const QString insertPhoto
            = insert(QStringLiteral("tbcEmployeePhoto"), QStringLiteral("EmpNum, Photo"), QStringLiteral("?, ?"));
        // Read once and bound for every employee, so all of them share the same picture.
        const QByteArray photo = samplePhoto();
        const QString insertLeave = insert(QStringLiteral("tbcEmployeeLeave"),
            QStringLiteral("EmpNum, LeaveCode, DateFrom, DateTo, LeaveStatus, HalfDay, WithoutPay, Days"),
            QStringLiteral("?, ?, ?, ?, 1, ?, 0, ?"));

        // Numbers count up from 00001 across the whole run: with 00001 and 00002 taken, the first
        // new employee is 00003. New numbers are not added to taken, but next only grows, so none
        // repeats.
        int next = 1;
        for (int made = 0; made < count; ++made) {
            QString number;
            do
                number = QStringLiteral("%1").arg(next++, 5, 10, QLatin1Char('0'));
            while (taken.contains(number));

            const bool female = random.bounded(100) < 70; // most of the staff are nurses
            const QString first = QLatin1String(female ? pick(random, kFemaleNames) : pick(random, kMaleNames));
            const QString last = QLatin1String(pick(random, kLastNames));
            const QString middle = QLatin1String(pick(random, kLastNames));
            // Home and birthplace are drawn separately and may differ.
            const Place &home = pick(random, kPlaces);
            const Place &birth = pick(random, kPlaces);
            const Position &position = pick(random, kPositions);
            // The first six departments are wards; the rest are offices and services.
            constexpr int kWards = 6;
            // Ward positions get index 0 to 5; the others get 6 to 14, since bounded(low, high)
            // excludes high.
            const int departmentIndex
                = position.ward ? random.bounded(kWards) : random.bounded(kWards, int(std::size(kDepartments)));
            const QString department = QLatin1String(kDepartments[departmentIndex].code);

            // Birthdays spread over 14600 days from 1 January 1960, up to late 1999.
            const QDate birthDate = QDate(1960, 1, 1).addDays(random.bounded(365 * 40));
            // Hired at 21 to 35 plus up to a year. Such a date can lie after today, in which case
            // the choice below uses a year ago instead.
            const QDate hired = birthDate.addYears(21 + random.bounded(15)).addDays(random.bounded(365));
            const bool contractual = random.bounded(100) < 15;
            // About one in ten regular employees is new: on probation since they were hired,
            // up for regularization (and evaluation) within the next weeks.
            const bool onProbation = !contractual && random.bounded(100) < 10;
            // A probation start 6 months back plus 0 to 44 days puts regularization, six months
            // later, between today and 44 days ahead.
            const QDate employed = onProbation ? today.addMonths(-6).addDays(random.bounded(0, 45))
                : hired < today                ? hired
                                               : today.addYears(-1);
            const QVariant probationary = onProbation ? QVariant(employed) : nullDate();
            const QVariant regularization = onProbation ? QVariant(employed.addMonths(6)) : nullDate();
            // A contract starts 1 to 11 months back and runs 6 to 12 months, so it may have ended
            // already or end soon. Started 11 months back and run for 6, it ended 5 months ago.
            const QVariant contractStart = contractual ? QVariant(today.addMonths(-random.bounded(1, 12))) : nullDate();
            const QVariant contractEnd
                = contractual ? QVariant(contractStart.toDate().addMonths(6 + random.bounded(7))) : nullDate();
            const int step = 1 + random.bounded(8);
            const double month = position.monthlyBase * (1.0 + 0.02 * (step - 1));
            const double day = month / 22.0;
            const double hour = day / 8.0;
            const bool licensed = position.licensed;
            // About 92% get status 1; the rest get 2 to 5.
            const QString status
                = random.bounded(100) < 92 ? QStringLiteral("1") : QString::number(2 + random.bounded(4));

            c.exec(insertMaster,
                {number, last.toUpper(), first.toUpper(), middle.toUpper(), middle.left(1).toUpper(),
                    female ? QStringLiteral("F") : QStringLiteral("M"),
                    random.bounded(100) < 55 ? QStringLiteral("M") : QStringLiteral("S"), birthDate,
                    QLatin1String(birth.town), QStringLiteral("1"), QString::number(1 + random.bounded(9)),
                    QStringList{"A+", "B+", "O+", "AB+", "O-"}.at(random.bounded(5)),
                    QStringLiteral("5'%1\"").arg(random.bounded(12)), QString::number(100 + random.bounded(90)),
                    random.bounded(5), department, QLatin1String(position.code),
                    contractual ? QStringLiteral("CT") : QStringLiteral("P"), status, QStringLiteral("P"),
                    QStringLiteral("R"), QStringLiteral("OR"), employed, contractStart, contractEnd,
                    QString::number(position.grade), QString::number(step), QStringLiteral("S"), QStringLiteral("S"),
                    rate(hour / 60.0), rate(hour), rate(day), money(month), money(month * 0.98), money(month * 1.02),
                    today.addMonths(-random.bounded(24)), 261, 15, 15, 1, 1, 1, 1, 1,
                    QStringLiteral("%1-%2").arg(digits(random, 4), digits(random, 7)),
                    QStringLiteral("%1-%2-%3-000").arg(digits(random, 3), digits(random, 3), digits(random, 3)),
                    digits(random, 12), digits(random, 12), licensed ? digits(random, 7) : QString(),
                    licensed ? QVariant(today.addDays(random.bounded(-30, 900))) : nullDate(),
                    QStringLiteral("%1 %2").arg(1 + random.bounded(999)).arg(QLatin1String(pick(random, kStreets))),
                    QLatin1String(pick(random, kBarangays)), QLatin1String(home.zip),
                    QStringLiteral("09%1").arg(digits(random, 9)),
                    QStringLiteral("%1.%2@example.org")
                        .arg(first.toLower().remove(QLatin1Char(' ')), last.toLower().remove(QLatin1Char(' '))),
                    probationary, regularization, random.bounded(100) < 85 ? digits(random, 10) : QString()});

            c.exec(insertPhoto, {number, photo});

            // PERA and the hazard and longevity figures below are reused for the rate history
            // lines.
            const double pera = 2000.0;
            // ADM and ACC get no hazard pay; everyone else gets 5% of the monthly rate. After more
            // than 1825 days of service they get as much again as longevity.
            const double hazard
                = department == QLatin1String("ADM") || department == QLatin1String("ACC") ? 0.0 : month * 0.05;
            const double longevity = employed.daysTo(today) > 365 * 5 ? month * 0.05 : 0.0;
            c.exec(insertAllowances,
                {number, money(pera), money(2000.0), money(150.0), money(1500.0), money(hazard), money(longevity)});

            // Passes the history generator, not random, so the draws made there leave the next
            // person unchanged.
            addHistory(c, insert, history,
                {number, department, QLatin1String(position.code), employed, month, licensed}, today);

            // About a third have a salary history: a few earlier periods at lower rates.
            if (random.bounded(100) < 35) {
                // Period p is dated 1 January p years back, at 5% less per period. 40000 a month
                // with two periods gives 38000 last year and 36000 the year before.
                const int periods = 1 + random.bounded(4);
                for (int p = 1; p <= periods; ++p) {
                    const double earlier = month * (1.0 - 0.05 * p);
                    const QDate covered = QDate(today.year() - p, 1, 1);
                    c.exec(insertHistory,
                        {number, covered, money(earlier), money(longevity), money(earlier * 0.05), money(pera),
                            money(2000.0), money(150.0), money(1500.0)});
                }
            }
            // Some have filed a vacation leave and a sick leave this year.
            if (random.bounded(100) < 40) {
                // Starts in January to June on day 1 to 20 and lasts 0 to 4 extra days. It is a
                // half day one time in four, and leaveDays counts its days.
                const QDate vacation = QDate(today.year(), 1 + random.bounded(6), 1 + random.bounded(20));
                const QDate vacationEnd = vacation.addDays(random.bounded(5));
                const bool halfDay = random.bounded(4) == 0;
                c.exec(insertLeave,
                    {number, QString::fromLatin1(kVacationLeaveCode), vacation, vacationEnd, halfDay ? 1 : 0,
                        leaveDays(vacation, vacationEnd, halfDay)});
                // Six months after the vacation, so it falls in July to December of the same year.
                const QDate sick = vacation.addMonths(6);
                const QDate sickEnd = sick.addDays(random.bounded(3));
                c.exec(insertLeave,
                    {number, QString::fromLatin1(kSickLeaveCode), sick, sickEnd, 0, leaveDays(sick, sickEnd, false)});
            }
        }
        // The new employees' identities, which the load's inserts name none of.
        giveEmployeeIdentities(c);
    }
    // The OwnVersions block has already ended here; statistics are refreshed only once the rows
    // are committed.
    transaction.commit();
    refreshStatistics(c);
}

} // namespace Server
