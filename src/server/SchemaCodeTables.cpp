#include "server/Schema.h"

#include <initializer_list>

namespace Server {

namespace {

struct CodeTable {
    const char *name;
    const char *extraColumns; // further column definitions, "" for a plain code table
};

// Every code table has Code (the key) and Description; the pick lists declare which
// table each list reads (ListDefinitions.cpp).
constexpr CodeTable kCodeTables[] = {
    {"tbcAccomp", ""},
    {"tbcAllowCode", ""},
    // Attendance codes, overtime codes among them: the overtime list reads this table too.
    {"tbcAttendCode", ""},
    {"tbcBank", ""},
    {"tbcBloodType", ""},
    // Payroll files: one processed payroll period each, under its own name.
    {"tbcBuildPayroll", "DateFrom {DATE}, DateTo {DATE}"},
    {"tbcCivilStatus", ""},
    {"tbcClubs", ""},
    // The offices and employers that service-record lines name; not the company profile.
    {"tbcCompany", ""},
    {"tbcContactType", ""},
    {"tbcCourse", ""},
    {"tbcDepartment", ""},
    {"tbcEducCode", ""},
    {"tbcEmployeeStatus", ""},
    {"tbcEmployMode", ""},
    {"tbcEmployType", ""},
    {"tbcExamTitle", ""},
    {"tbcExamVenue", ""},
    {"tbcGender", ""},
    // One row per holiday of a year, so a holiday that recurs has a row per date.
    {"tbcHoliday", "HolidayDate {DATE}"},
    {"tbcIQRating", ""},
    // The abbreviation ties a leave code to its leave ledger (VL, SL, PL, ML, EL, StudL, SusL, OB).
    {"tbcLeaveCode", "Abbreviation VARCHAR(10)"},
    {"tbcMedType", ""},
    {"tbcNationality", ""},
    {"tbcOffense", ""},
    {"tbcPayCycle", ""},
    // The position master; the positions window adds its plantilla columns in a later step.
    {"tbcPosition", "Status INTEGER NOT NULL DEFAULT 1"},
    {"tbcRelationship", ""},
    {"tbcReligion", ""},
    {"tbcRepGroup", ""},
    {"tbcSchool", ""},
    {"tbcSectionCode", ""},
    {"tbcSerRemarks", ""},
    {"tbcSkill", ""},
    {"tbcTaxCode", ""},
    {"tbcTrainingCon", ""},
    {"tbcTrainingTitle", ""},
    {"tbcTrainingVenue", ""},
    // Description: the place as an address line shows it; Town and Province its parts.
    {"tbcZIPCode", "Town VARCHAR(60), Province VARCHAR(60)"},
};

struct Row {
    const char *code;
    const char *description;
    const char *extra = nullptr;
};

QString quoted(const char *text)
{
    return QLatin1Char('\'') + QString::fromUtf8(text).replace(QLatin1Char('\''), QStringLiteral("''"))
        + QLatin1Char('\'');
}

// One INSERT of constant rows (the program's own text, not user data).
QString insert(const char *table, std::initializer_list<Row> rows, const char *extraColumn = nullptr)
{
    QStringList values;
    for (const Row &r : rows) {
        QString value = QLatin1Char('(') + quoted(r.code) + QStringLiteral(", ") + quoted(r.description);
        if (extraColumn)
            value += QStringLiteral(", ") + quoted(r.extra);
        values << value + QLatin1Char(')');
    }
    QString columns = QStringLiteral("Code, Description");
    if (extraColumn)
        columns += QStringLiteral(", ") + QLatin1String(extraColumn);
    return QStringLiteral("INSERT INTO ") + QLatin1String(table) + QStringLiteral(" (") + columns
        + QStringLiteral(") VALUES ") + values.join(QStringLiteral(", "));
}

} // namespace

QStringList codeTableStatements()
{
    QStringList statements;
    for (const CodeTable &t : kCodeTables) {
        QString sql = QStringLiteral("CREATE TABLE ") + QLatin1String(t.name)
            + QStringLiteral(" (Code VARCHAR(20) NOT NULL PRIMARY KEY, Description VARCHAR(100) NOT NULL");
        if (*t.extraColumns)
            sql += QStringLiteral(", ") + QLatin1String(t.extraColumns);
        statements << sql + QLatin1Char(')');
    }
    return statements;
}

// Lists that every Philippine hospital uses alike. Lists of the institution's own
// (departments, positions, sections, schools, courses, trainings, ...) start empty; the
// banks come with a later step (bankSeedStatements).
// Some codes are fixed by the program: employee status "1" is Active, nationality and
// religion "1" the new employee's defaults, leave codes "801" and "800" the vacation and
// sick leave with an allotment, report groups R, O, P and C the list reports' groups,
// pay cycle "M" and nature "OR" new employees' defaults, and the remark "OTHERS" opens
// the service record's free-text remark.
QStringList codeTableSeedStatements()
{
    return {
        insert("tbcGender", {{"M", "Male"}, {"F", "Female"}}),
        insert("tbcCivilStatus",
            {{"S", "Single"}, {"M", "Married"}, {"W", "Widowed"}, {"SP", "Separated"}, {"AN", "Annulled"}}),
        insert("tbcBloodType",
            {{"A+", "A Positive"}, {"A-", "A Negative"}, {"B+", "B Positive"}, {"B-", "B Negative"},
                {"AB+", "AB Positive"}, {"AB-", "AB Negative"}, {"O+", "O Positive"}, {"O-", "O Negative"}}),
        insert("tbcNationality",
            {{"1", "Filipino"}, {"2", "American"}, {"3", "Chinese"}, {"4", "Japanese"}, {"5", "Korean"},
                {"6", "Indian"}, {"7", "British"}, {"8", "Australian"}}),
        insert("tbcReligion",
            {{"1", "Roman Catholic"}, {"2", "Iglesia ni Cristo"}, {"3", "Islam"}, {"4", "Protestant / Born Again"},
                {"5", "Seventh-day Adventist"}, {"6", "Aglipayan"}, {"7", "Jehovah's Witnesses"}, {"8", "Buddhism"},
                {"9", "Others"}}),
        // "V" and the mode "P" are the codes a new employee starts with.
        insert("tbcEmployType",
            {{"V", "Regular"}, {"P", "Permanent"}, {"PB", "Probationary"}, {"T", "Temporary"}, {"C", "Casual"},
                {"CT", "Contractual"}, {"JO", "Job Order"}, {"CO", "Co-terminous"}}),
        insert("tbcEmployMode", {{"P", "Plantilla"}, {"N", "Non-plantilla"}}),
        insert("tbcEmployeeStatus",
            {{"1", "Active"}, {"0", "Inactive"}, {"2", "Resigned"}, {"3", "Retired"}, {"4", "Terminated"},
                {"5", "End of Contract"}, {"6", "Deceased"}}),
        insert("tbcPayCycle", {{"M", "Monthly"}, {"S", "Semi-monthly"}, {"W", "Weekly"}, {"D", "Daily"}}),
        insert("tbcLeaveCode",
            {{"800", "Sick Leave", "SL"}, {"801", "Vacation Leave", "VL"}, {"802", "Maternity Leave", "ML"},
                {"803", "Paternity Leave", "PL"}, {"804", "Special Privilege Leave", "SPL"},
                {"805", "Emergency Leave", "EL"}, {"806", "Study Leave", "StudL"}, {"807", "Suspension", "SusL"},
                {"808", "Official Business", "OB"}, {"809", "Solo Parent Leave", "SoloPL"},
                {"810", "Special Leave Benefits for Women", "SLBW"}, {"811", "Leave Without Pay", "LWOP"}},
            "Abbreviation"),
        insert("tbcRelationship",
            {{"SP", "Spouse"}, {"SO", "Son"}, {"DA", "Daughter"}, {"FA", "Father"}, {"MO", "Mother"}, {"BR", "Brother"},
                {"SI", "Sister"}, {"GC", "Grandchild"}, {"GP", "Grandparent"}, {"GU", "Guardian"}, {"OT", "Others"}}),
        insert("tbcContactType",
            {{"HP", "Home Phone"}, {"MP", "Mobile Phone"}, {"BP", "Business Phone"}, {"FX", "Fax"}, {"EM", "E-mail"},
                {"WS", "Web Site"}, {"OT", "Others"}}),
        insert("tbcRepGroup", {{"R", "Regular"}, {"O", "Confidential"}, {"P", "Probationary"}, {"C", "Casual"}}),
        insert("tbcSerRemarks",
            {{"OR", "ORIGINAL"}, {"PR", "PROMOTION"}, {"TR", "TRANSFER"}, {"RA", "REAPPOINTMENT"},
                {"RE", "REEMPLOYMENT"}, {"RI", "REINSTATEMENT"}, {"CS", "CHANGE OF STATUS"},
                {"SA", "SALARY ADJUSTMENT"}, {"SI", "STEP INCREMENT"}, {"DM", "DEMOTION"}, {"RS", "RESIGNED"},
                {"RT", "RETIRED"}, {"OT", "OTHERS"}}),
        insert("tbcTaxCode",
            {{"Z", "Zero Exemption"}, {"S", "Single"}, {"S1", "Single with 1 Qualified Dependent"},
                {"S2", "Single with 2 Qualified Dependents"}, {"S3", "Single with 3 Qualified Dependents"},
                {"S4", "Single with 4 Qualified Dependents"}, {"ME", "Married"},
                {"ME1", "Married with 1 Qualified Dependent"}, {"ME2", "Married with 2 Qualified Dependents"},
                {"ME3", "Married with 3 Qualified Dependents"}, {"ME4", "Married with 4 Qualified Dependents"}}),
        insert("tbcIQRating",
            {{"VS", "Very Superior"}, {"S", "Superior"}, {"HA", "High Average"}, {"A", "Average"},
                {"LA", "Low Average"}, {"BL", "Borderline"}}),
    };
}

// The banks that pay salaries into employees' accounts in the Philippines: the
// government banks first, then the large commercial and savings banks. An office that
// already keeps a bank under one of these codes keeps its own row.
QStringList bankSeedStatements()
{
    return {insert("tbcBank",
                {{"LBP", "Land Bank of the Philippines"}, {"DBP", "Development Bank of the Philippines"},
                    {"PNB", "Philippine National Bank"}, {"BDO", "BDO Unibank, Inc."},
                    {"BPI", "Bank of the Philippine Islands"}, {"MBTC", "Metropolitan Bank and Trust Company"},
                    {"CBC", "China Banking Corporation"}, {"RCBC", "Rizal Commercial Banking Corporation"},
                    {"UBP", "Union Bank of the Philippines"}, {"SECB", "Security Bank Corporation"},
                    {"EWB", "East West Banking Corporation"}, {"PSB", "Philippine Savings Bank"}})
        + QStringLiteral(" ON CONFLICT (Code) DO NOTHING")};
}

} // namespace Server
