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

} // namespace

QStringList clerkListSeedStatements()
{
    return {
        // The service record's station: the hospital itself, named as the company profile
        // names it (an unnamed profile gives the main office).
        QStringLiteral("INSERT INTO tbcCompany (Code, Description)"
                       " SELECT '001', COALESCE(NULLIF(TRIM(p.CompanyName), ''), 'MAIN OFFICE')"
                       " FROM tbcCompanyProfile p WHERE p.ProfileKey = 1"
                       " AND NOT EXISTS (SELECT 1 FROM tbcCompany WHERE Code = '001')"
                       " AND NOT EXISTS (SELECT 1 FROM tbcCompany c"
                       " WHERE UPPER(TRIM(c.Description)) = UPPER(TRIM(p.CompanyName)))"),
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

} // namespace Server
