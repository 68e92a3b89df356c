#include "server/Schema.h"

#include <initializer_list>

namespace Server {

namespace {

struct Row {
    const char *code;
    const char *description;
};

QString quoted(const char *text)
{
    return QLatin1Char('\'') + QString::fromUtf8(text).replace(QLatin1Char('\''), QStringLiteral("''"))
        + QLatin1Char('\'');
}

// Adds the rows (constants of the program, not user data) that the table lacks: a row
// whose code is taken, or whose description the office already keeps under a code of
// its own, is left out, so an office's own entries stay as they are and none doubles.
QString addMissing(const char *table, std::initializer_list<Row> rows)
{
    QStringList selects;
    for (const Row &r : rows)
        selects << QStringLiteral("SELECT %1 AS Code, %2 AS Description").arg(quoted(r.code), quoted(r.description));
    const QString name = QLatin1String(table);
    return QStringLiteral("INSERT INTO %1 (Code, Description) SELECT s.Code, s.Description FROM (%2) s"
                          " WHERE NOT EXISTS (SELECT 1 FROM %1 t WHERE t.Code = s.Code"
                          " OR UPPER(TRIM(t.Description)) = UPPER(s.Description))")
        .arg(name, selects.join(QStringLiteral(" UNION ALL ")));
}

// The lists of medical record types, allowance and attendance codes, courses and venues.
QStringList listSeedStatements()
{
    return {
        addMissing("tbcMedType",
            {{"APE", "Annual Physical Examination"}, {"PEME", "Pre-employment Medical Examination"},
                {"CXR", "Chest X-ray"}, {"DRUG", "Drug Test"}, {"CBC", "Complete Blood Count"}, {"URIN", "Urinalysis"},
                {"ECG", "Electrocardiogram"}, {"HEPB", "Hepatitis B Vaccination"}, {"FLU", "Influenza Vaccination"},
                {"COVID", "COVID-19 Vaccination"}, {"DENT", "Dental Examination"}, {"EYE", "Eye Examination"},
                {"NEURO", "Neuro-psychiatric Examination"}, {"CONS", "Medical Consultation"},
                {"HOSP", "Hospital Confinement"}, {"SURG", "Surgery"}}),
        addMissing("tbcAllowCode",
            {{"RATA", "Representation and Transportation Allowance (RATA)"},
                {"PERA", "Personnel Economic Relief Allowance (PERA)"}, {"ADCOM", "Additional Compensation"},
                {"SUBS", "Subsistence Allowance"}, {"LAUND", "Laundry Allowance"}, {"HAZARD", "Hazard Pay"},
                {"LONGEV", "Longevity Pay"}, {"CLOTH", "Clothing / Uniform Allowance"},
                {"NSD", "Night Shift Differential"}, {"MAGNA", "Magna Carta Benefits"}, {"RICE", "Rice Allowance"}}),
        // Absences first; the overtime kinds are codes of the same list.
        addMissing("tbcAttendCode",
            {{"ABS", "Absent"}, {"HD", "Half Day Absence"}, {"LATE", "Tardiness"}, {"UT", "Undertime"},
                {"AWOL", "Absent Without Official Leave"}, {"LWOP", "Leave Without Pay"}, {"SUSP", "Suspension"},
                {"OTREG", "Overtime, Regular Day"}, {"OTRD", "Overtime, Rest Day"},
                {"OTSH", "Overtime, Special Holiday"}, {"OTLH", "Overtime, Legal Holiday"},
                {"OTEMR", "Emergency Duty"}}),
        addMissing("tbcCourse",
            {{"MD", "Doctor of Medicine"}, {"BSN", "Bachelor of Science in Nursing"},
                {"BSMT", "Bachelor of Science in Medical Technology"}, {"BSPH", "Bachelor of Science in Pharmacy"},
                {"BSPT", "Bachelor of Science in Physical Therapy"},
                {"BSOT", "Bachelor of Science in Occupational Therapy"},
                {"BSRT", "Bachelor of Science in Radiologic Technology"},
                {"BSRTH", "Bachelor of Science in Respiratory Therapy"},
                {"BSND", "Bachelor of Science in Nutrition and Dietetics"},
                {"BSMW", "Bachelor of Science in Midwifery"}, {"DMD", "Doctor of Dental Medicine"},
                {"BSPSY", "Bachelor of Science in Psychology"}, {"BSSW", "Bachelor of Science in Social Work"},
                {"MAN", "Master of Arts in Nursing"}, {"MPH", "Master of Public Health"},
                {"MHA", "Master in Hospital Administration"}, {"BSA", "Bachelor of Science in Accountancy"},
                {"BSBA", "Bachelor of Science in Business Administration"},
                {"BSIT", "Bachelor of Science in Information Technology"}, {"CAREG", "Caregiving (NC II)"}}),
        addMissing(
            "tbcTrainingVenue", {{"INHOUSE", "In-house (Hospital Training Room)"}, {"OUT", "Outside the Hospital"}}),
        addMissing(
            "tbcExamVenue", {{"PRCTC", "PRC Testing Center"}, {"CSCRO", "Civil Service Commission Regional Office"}}),
    };
}

// The code of the hospital itself on the service record lines that the employee file
// writes (Save All): the seeded company carries it, so that every such line names a
// company of the list and can be opened and saved again.
const char *const kOwnCompanyCode = "2";

// The seeded company row: code 001, named as the company profile names it (an unnamed
// profile gives the main office).
QString seededCompany(const QString &alias)
{
    return QStringLiteral("%1.Code = '001' AND UPPER(TRIM(%1.Description)) IN ('MAIN OFFICE',"
                          " (SELECT UPPER(TRIM(p.CompanyName)) FROM tbcCompanyProfile p WHERE p.ProfileKey = 1))")
        .arg(alias);
}

} // namespace

QStringList clerkListSeedStatements()
{
    return QStringList{
               // The service record's station: the hospital itself, named as the company profile
               // names it (an unnamed profile gives the main office).
               QStringLiteral("INSERT INTO tbcCompany (Code, Description)"
                              " SELECT '001', COALESCE(NULLIF(TRIM(p.CompanyName), ''), 'MAIN OFFICE')"
                              " FROM tbcCompanyProfile p WHERE p.ProfileKey = 1"
                              " AND NOT EXISTS (SELECT 1 FROM tbcCompany WHERE Code = '001')"
                              " AND NOT EXISTS (SELECT 1 FROM tbcCompany c"
                              " WHERE UPPER(TRIM(c.Description)) = UPPER(TRIM(p.CompanyName)))"),
           }
    + listSeedStatements();
}

QStringList companyCodeStatements()
{
    const QString own = QLatin1String(kOwnCompanyCode);
    const QString noOwn = QStringLiteral("NOT EXISTS (SELECT 1 FROM tbcCompany o WHERE o.Code = '%1')").arg(own);
    return {
        // The seeded row takes the code Save All writes, and the lines that named it by
        // its old code go with it: the same company, under the code of the list.
        QStringLiteral("UPDATE tbcEmployeeServiceRecord SET CompanyCode = '%1' WHERE CompanyCode = '001' AND %2"
                       " AND EXISTS (SELECT 1 FROM tbcCompany s WHERE %3)")
            .arg(own, noOwn, seededCompany(QStringLiteral("s"))),
        QStringLiteral("UPDATE tbcCompany SET Code = '%1' WHERE %2 AND %3")
            .arg(own, seededCompany(QStringLiteral("tbcCompany")), noOwn),
        // An office that keeps a company 001 of its own, or none, gets the hospital under
        // that code beside its own.
        QStringLiteral("INSERT INTO tbcCompany (Code, Description)"
                       " SELECT '%1', COALESCE(NULLIF(TRIM(p.CompanyName), ''), 'MAIN OFFICE')"
                       " FROM tbcCompanyProfile p WHERE p.ProfileKey = 1 AND %2")
            .arg(own, noOwn),
    };
}

QStringList clerkListStatements()
{
    return companyCodeStatements() + listSeedStatements();
}

} // namespace Server
