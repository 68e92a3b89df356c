/*
 * Builds the statements that create the employee master table, tbcMaster, and its indexes from two
 * constant arrays. masterTableStatements walks kMasterColumns in array order and joins each name
 * to its type text, forming one CREATE TABLE statement. It then adds one CREATE INDEX statement
 * for each kMasterIndexes entry. The type texts keep their braced placeholders such as {DATE},
 * {MONEY} and {BLOB} exactly as written, since nothing here replaces them. Adding a column means
 * adding one array entry; its place in the array is its place in the table.
 */
#include "server/Schema.h"

namespace Server {

namespace {

// A name and its SQL type text, both string literals, so that the column array below can be
// constexpr.
struct Column {
    // Written into the statement verbatim as the column identifier.
    const char *name;
    // Everything after the name in the column definition (type, NOT NULL, DEFAULT, PRIMARY KEY),
    // pasted in unchanged, so a constraint belongs in this text.
    const char *type;
};

// Text and date columns are nullable: an optional field that was never filled holds
// NULL, which reads as "". Rates, switches and day counts always have a value.
constexpr Column kMasterColumns[] = {
    // Identification
    {"EmpNum", "VARCHAR(20) NOT NULL PRIMARY KEY"},
    {"Lastname", "VARCHAR(50)"},
    {"Firstname", "VARCHAR(50)"},
    {"Middlename", "VARCHAR(50)"},
    {"MI", "VARCHAR(5)"},
    {"NameTitle", "VARCHAR(30)"},
    {"PositionTitle", "VARCHAR(60)"},
    {"MaidenName", "VARCHAR(50)"},
    {"LinkNum", "VARCHAR(20)"},
    {"MachineNum", "VARCHAR(20)"},
    {"BirthDate", "{DATE}"},
    {"BirthPlace", "VARCHAR(100)"},
    {"GenderCode", "VARCHAR(20)"},
    {"CivilStatusCode", "VARCHAR(20)"},
    {"NationalityCode", "VARCHAR(20)"},
    {"ReligionCode", "VARCHAR(20)"},
    {"BloodTypeCode", "VARCHAR(20)"},
    {"IQRatingCode", "VARCHAR(20)"},
    {"Height", "VARCHAR(10)"},
    {"Weight", "VARCHAR(10)"},
    {"DMark", "VARCHAR(100)"},

    // Family
    {"SpouseName", "VARCHAR(100)"},
    {"SpouseJob", "VARCHAR(60)"},
    {"Children", "INTEGER"},
    {"FatherName", "VARCHAR(100)"},
    {"FatherJob", "VARCHAR(60)"},
    {"FatherBirthPlace", "VARCHAR(100)"},
    {"FatherAddress", "VARCHAR(200)"},
    {"MotherName", "VARCHAR(100)"},
    {"MotherJob", "VARCHAR(60)"},
    {"MotherBirthPlace", "VARCHAR(100)"},
    {"MotherAddress", "VARCHAR(200)"},

    // Employment
    {"DepartmentCode", "VARCHAR(20)"},
    {"SectionCode", "VARCHAR(20)"},
    {"PositionCode", "VARCHAR(20)"},
    {"EmploymentTypeCode", "VARCHAR(20)"},
    {"EmployeeStatusCode", "VARCHAR(20)"},
    {"EmploymentMode", "VARCHAR(20)"},
    {"ReportGroupCode", "VARCHAR(20)"},
    {"NatureCode", "VARCHAR(20)"},
    {"DateEmployed", "{DATE}"},
    {"DateResigned", "{DATE}"},
    {"ReasonResigned", "VARCHAR(250)"},
    {"Commendation", "VARCHAR(250)"},
    {"LongevityDate", "{DATE}"},
    {"MasteralDate", "{DATE}"},
    {"SalStepDate", "{DATE}"},
    {"ContractStart", "{DATE}"},
    {"ContractEnd", "{DATE}"},
    {"PRCExpiryDate", "{DATE}"},
    {"CasualDate", "{DATE}"},
    {"ProbationaryDate", "{DATE}"},
    {"RegularizationDate", "{DATE}"},
    {"Remarks", "VARCHAR(500)"},

    // Wage and tax: the basic, lecture (2) and laboratory (3) rates
    {"MinuteRate", "{MONEY} NOT NULL DEFAULT 0"},
    {"HourRate", "{MONEY} NOT NULL DEFAULT 0"},
    {"DayRate", "{MONEY} NOT NULL DEFAULT 0"},
    {"MonthRate", "{MONEY} NOT NULL DEFAULT 0"},
    {"MinuteRate2", "{MONEY} NOT NULL DEFAULT 0"},
    {"HourRate2", "{MONEY} NOT NULL DEFAULT 0"},
    {"DayRate2", "{MONEY} NOT NULL DEFAULT 0"},
    {"MonthRate2", "{MONEY} NOT NULL DEFAULT 0"},
    {"MinuteRate3", "{MONEY} NOT NULL DEFAULT 0"},
    {"HourRate3", "{MONEY} NOT NULL DEFAULT 0"},
    {"DayRate3", "{MONEY} NOT NULL DEFAULT 0"},
    {"MonthRate3", "{MONEY} NOT NULL DEFAULT 0"},
    {"PrevRate", "{MONEY} NOT NULL DEFAULT 0"},
    {"NextRate", "{MONEY} NOT NULL DEFAULT 0"},
    {"EffectivityDate", "{DATE}"},
    {"SalaryGrade", "VARCHAR(10)"},
    {"SalGradeStep", "VARCHAR(10)"},
    {"SalarySchemeCode", "VARCHAR(20)"},
    {"TaxStatus", "VARCHAR(20)"},
    {"Item", "VARCHAR(20)"},
    {"Page", "VARCHAR(20)"},
    {"Masteral", "INTEGER NOT NULL DEFAULT 0"},
    {"YearDays", "INTEGER NOT NULL DEFAULT 0"},
    {"VacationLeave", "{DOUBLE} NOT NULL DEFAULT 0"},
    {"SickLeave", "{DOUBLE} NOT NULL DEFAULT 0"},

    // Government and bank numbers
    {"GSNumber", "VARCHAR(30)"},
    {"TIN", "VARCHAR(30)"},
    {"PHICNumber", "VARCHAR(30)"},
    {"PRCNumber", "VARCHAR(30)"},
    {"PagNumber", "VARCHAR(30)"},
    {"PeraaNumber", "VARCHAR(30)"},
    {"BankAccount", "VARCHAR(30)"},

    // Payroll switches, 0 or 1
    {"ComputeTax", "INTEGER NOT NULL DEFAULT 0"},
    {"ComputeSSS", "INTEGER NOT NULL DEFAULT 0"},
    {"ComputePHIC", "INTEGER NOT NULL DEFAULT 0"},
    {"ComputePAGIBIG", "INTEGER NOT NULL DEFAULT 0"},
    {"Compute13thMonth", "INTEGER NOT NULL DEFAULT 0"},
    {"ComputeUnion", "INTEGER NOT NULL DEFAULT 0"},
    {"ComputePERA", "INTEGER NOT NULL DEFAULT 0"},
    {"ComputeSkip", "INTEGER NOT NULL DEFAULT 0"},
    {"ComputeLongevity", "INTEGER NOT NULL DEFAULT 0"},
    {"IsCash", "INTEGER NOT NULL DEFAULT 0"},

    // Contacts and the city address
    {"Street", "VARCHAR(100)"},
    {"Barangay", "VARCHAR(60)"},
    {"ZIPCode", "VARCHAR(20)"},
    {"HomeNum", "VARCHAR(30)"},
    {"BusinessNum", "VARCHAR(30)"},
    {"MobileNum", "VARCHAR(30)"},
    {"FaxNum", "VARCHAR(30)"},
    {"OtherNum", "VARCHAR(30)"},
    {"EmailAdd", "VARCHAR(100)"},
    {"Website", "VARCHAR(100)"},
    {"PersonName", "VARCHAR(100)"},
    {"PersonNum", "VARCHAR(100)"},

    // The picture file's bytes, unchanged; NULL when there is none
    {"Photo", "{BLOB}"},

    // Who saved the record last (the user's employee code), and when
    {"SavedBy", "VARCHAR(20)"},
    {"SavedOn", "{TIMESTAMP}"},
};

// One index on tbcMaster; the table name is fixed by masterTableStatements, not stored here.
struct Index {
    const char *name;
    // The text placed inside the index's parentheses; a comma-separated list gives a multi-column
    // index, e.g. "Lastname, Firstname".
    const char *columns;
};

// The lists and alerts filter on these.
constexpr Index kMasterIndexes[] = {
    {"ix_tbcMaster_Department", "DepartmentCode"},
    {"ix_tbcMaster_Status", "EmployeeStatusCode"},
    {"ix_tbcMaster_Name", "Lastname, Firstname"},
    {"ix_tbcMaster_ContractEnd", "ContractEnd"},
    {"ix_tbcMaster_PRCExpiry", "PRCExpiryDate"},
    {"ix_tbcMaster_Probationary", "ProbationaryDate"},
    {"ix_tbcMaster_Regularization", "RegularizationDate"},
};

} // namespace

// Returns the CREATE TABLE first and then the indexes in array order; each index refers to
// tbcMaster, so the statements must be run in the order returned.
QStringList masterTableStatements()
{
    // Each definition is "name type", e.g. {"EmpNum", "VARCHAR(20) NOT NULL PRIMARY KEY"} becomes
    // "EmpNum VARCHAR(20) NOT NULL PRIMARY KEY".
    QStringList columns;
    for (const Column &c : kMasterColumns)
        columns << QLatin1String(c.name) + QLatin1Char(' ') + QLatin1String(c.type);

    // All definitions are joined with ", " into a single statement: "CREATE TABLE tbcMaster
    // (EmpNum VARCHAR(20) NOT NULL PRIMARY KEY, Lastname VARCHAR(50), ...)".
    QStringList statements{
        QStringLiteral("CREATE TABLE tbcMaster (") + columns.join(QStringLiteral(", ")) + QLatin1Char(')')};
    for (const Index &ix : kMasterIndexes) {
        // e.g. the name entry yields "CREATE INDEX ix_tbcMaster_Name ON tbcMaster (Lastname,
        // Firstname)".
        statements << QStringLiteral("CREATE INDEX ") + QLatin1String(ix.name) + QStringLiteral(" ON tbcMaster (")
                + QLatin1String(ix.columns) + QLatin1Char(')');
    }
    // One table statement plus one per index entry, which makes eight statements with the seven
    // indexes listed above.
    return statements;
}

} // namespace Server
