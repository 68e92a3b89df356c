/*
 * Builds the fixed set of pick-list declarations once and finds a declaration by its key. Most
 * lists start from codeList, a Code/Description table. withExtras and alsoUsedBy take a
 * declaration by value and return a changed copy, so one entry is built by wrapping calls around
 * codeList. listDefinitions builds the whole list on its first call and keeps it in a
 * function-local static. findList searches that same list, so the pointers it returns stay valid
 * for as long as the program runs.
 */
#include "server/ListDefinitions.h"

namespace Server {

namespace {

// Holds the employees themselves, and is also the usedBy target of every list given a
// masterColumn.
const QString kMaster = QStringLiteral("tbcMaster");

// A code table with Code and Description, used by the master's column of that name
// (none when masterColumn is empty).
ListDefinition codeList(
    const QString &key, const QString &title, const QString &table, const QString &masterColumn = QString())
{
    // Fields not set here keep the struct's defaults: editable stays true and statusColumn stays
    // empty, so every list built here can be edited and has no status filter.
    ListDefinition list;
    list.key = key;
    list.title = title;
    list.table = table;
    list.codeColumn = QStringLiteral("Code");
    list.nameColumn = QStringLiteral("Description");
    // With an empty masterColumn, usedBy starts empty, so such a list's codes can be deleted
    // freely unless alsoUsedBy adds tables.
    if (!masterColumn.isEmpty())
        list.usedBy.append({kMaster, masterColumn});
    return list;
}

// Replaces the extra and date columns rather than appending to them. Callers pass dates that are a
// subset of the extras. objBuildPayroll passes dateRange as both, so DateFrom and DateTo are shown
// and read as dates. objLeaveCode passes only Abbreviation, so it gets one plain extra column and
// no dates.
ListDefinition withExtras(ListDefinition list, const QStringList &extras, const QStringList &dates = {})
{
    list.extraColumns = extras;
    list.dateColumns = dates;
    return list;
}

// Further columns of another table that hold the list's codes.
ListDefinition alsoUsedBy(ListDefinition list, const QString &table, const QStringList &columns)
{
    // Appends one (table, column) pair per column, after any master pair codeList added.
    // objPayCycle ends with (tbcMaster, SalarySchemeCode) followed by four tbcCompanyProfile
    // pairs, five pairs in all. Nesting two calls, as objLeaveCode does, adds
    // tbcEmployeeLeave.LeaveCode and then tbcEmployeeLeaveAdvance.LeaveCode.
    for (const QString &column : columns)
        list.usedBy.append({table, column});
    return list;
}

// The company profile holds the pay cycle, ZIP and bank codes, so those lists name it in usedBy.
const QString kCompanyProfile = QStringLiteral("tbcCompanyProfile");

// The order of the returned list is the fixed order that listDefinitions returns. There are 41
// entries, and each key is written out once.
QList<ListDefinition> makeDefinitions()
{
    // The only list built by hand. Its code is EmpNum, its name is Lastname, and Firstname and
    // Middlename are shown beside it. It is the one list with a status filter. Its usedBy stays
    // empty.
    ListDefinition employee;
    employee.key = QStringLiteral("objEmployee");
    employee.title = QStringLiteral("Employees");
    employee.table = kMaster;
    employee.codeColumn = QStringLiteral("EmpNum");
    employee.nameColumn = QStringLiteral("Lastname");
    employee.extraColumns = {QStringLiteral("Firstname"), QStringLiteral("Middlename")};
    employee.statusColumn = QStringLiteral("EmployeeStatusCode");
    employee.editable = false; // employees are added and changed in the employee file

    // One list object serves as both the shown columns and the date columns of objBuildPayroll.
    const QStringList dateRange{QStringLiteral("DateFrom"), QStringLiteral("DateTo")};
    const QStringList holidayDate{QStringLiteral("HolidayDate")};

    // Each entry is read from the inside out. For objZIPCode, codeList gives Code/Description on
    // tbcZIPCode with usage (tbcMaster, ZIPCode). withExtras adds Town and Province with no date
    // columns. alsoUsedBy then adds (tbcCompanyProfile, ZIPCode).
    return {
        codeList(QStringLiteral("objAccomp"), QStringLiteral("Accomplishments"), QStringLiteral("tbcAccomp")),
        codeList(QStringLiteral("objAllowCode"), QStringLiteral("Allowance Codes"), QStringLiteral("tbcAllowCode")),
        codeList(QStringLiteral("objAttendCode"), QStringLiteral("Attendance Codes"), QStringLiteral("tbcAttendCode")),
        codeList(QStringLiteral("objBloodType"), QStringLiteral("Blood Types"), QStringLiteral("tbcBloodType"),
            QStringLiteral("BloodTypeCode")),
        withExtras(codeList(QStringLiteral("objBuildPayroll"), QStringLiteral("Payroll Files"),
                       QStringLiteral("tbcBuildPayroll")),
            dateRange, dateRange),
        alsoUsedBy(codeList(QStringLiteral("objCivilStatus"), QStringLiteral("Civil Statuses"),
                       QStringLiteral("tbcCivilStatus"), QStringLiteral("CivilStatusCode")),
            QStringLiteral("tbcEmployeeDependent"), {QStringLiteral("CivilStatusCode")}),
        codeList(QStringLiteral("objClubs"), QStringLiteral("Clubs and Associations"), QStringLiteral("tbcClubs")),
        codeList(QStringLiteral("objCompany"), QStringLiteral("Companies"), QStringLiteral("tbcCompany")),
        codeList(QStringLiteral("objContactType"), QStringLiteral("Contact Types"), QStringLiteral("tbcContactType")),
        codeList(QStringLiteral("objCourse"), QStringLiteral("Courses"), QStringLiteral("tbcCourse")),
        codeList(QStringLiteral("objDepartment"), QStringLiteral("Departments"), QStringLiteral("tbcDepartment"),
            QStringLiteral("DepartmentCode")),
        codeList(QStringLiteral("objEducCode"), QStringLiteral("Education Levels"), QStringLiteral("tbcEducCode")),
        employee,
        codeList(QStringLiteral("objEmployeeStatus"), QStringLiteral("Employee Statuses"),
            QStringLiteral("tbcEmployeeStatus"), QStringLiteral("EmployeeStatusCode")),
        codeList(QStringLiteral("objEmployMode"), QStringLiteral("Employment Modes"), QStringLiteral("tbcEmployMode"),
            QStringLiteral("EmploymentMode")),
        codeList(QStringLiteral("objEmployType"), QStringLiteral("Employment Types"), QStringLiteral("tbcEmployType"),
            QStringLiteral("EmploymentTypeCode")),
        codeList(QStringLiteral("objExamTitle"), QStringLiteral("Examination Titles"), QStringLiteral("tbcExamTitle")),
        codeList(QStringLiteral("objExamVenue"), QStringLiteral("Examination Venues"), QStringLiteral("tbcExamVenue")),
        codeList(QStringLiteral("objGender"), QStringLiteral("Genders"), QStringLiteral("tbcGender"),
            QStringLiteral("GenderCode")),
        withExtras(codeList(QStringLiteral("objHoliday"), QStringLiteral("Holidays"), QStringLiteral("tbcHoliday")),
            holidayDate, holidayDate),
        codeList(QStringLiteral("objIQRating"), QStringLiteral("IQ Ratings"), QStringLiteral("tbcIQRating"),
            QStringLiteral("IQRatingCode")),
        alsoUsedBy(alsoUsedBy(withExtras(codeList(QStringLiteral("objLeaveCode"), QStringLiteral("Leave Codes"),
                                             QStringLiteral("tbcLeaveCode")),
                                  {QStringLiteral("Abbreviation")}),
                       QStringLiteral("tbcEmployeeLeave"), {QStringLiteral("LeaveCode")}),
            QStringLiteral("tbcEmployeeLeaveAdvance"), {QStringLiteral("LeaveCode")}),
        codeList(QStringLiteral("objMedType"), QStringLiteral("Medical Record Types"), QStringLiteral("tbcMedType")),
        codeList(QStringLiteral("objNationality"), QStringLiteral("Nationalities"), QStringLiteral("tbcNationality"),
            QStringLiteral("NationalityCode")),
        // Overtime codes are attendance codes: an overtime line is found again through either list.
        codeList(QStringLiteral("objOTCode"), QStringLiteral("Overtime Codes"), QStringLiteral("tbcAttendCode")),
        alsoUsedBy(codeList(QStringLiteral("objOffense"), QStringLiteral("Offenses"), QStringLiteral("tbcOffense")),
            QStringLiteral("tbcEmployeeOffense"), {QStringLiteral("OffenseCode")}),
        alsoUsedBy(codeList(QStringLiteral("objPayCycle"), QStringLiteral("Pay Cycles"), QStringLiteral("tbcPayCycle"),
                       QStringLiteral("SalarySchemeCode")),
            kCompanyProfile,
            {QStringLiteral("TaxCycle"), QStringLiteral("GSISCycle"), QStringLiteral("PagibigCycle"),
                QStringLiteral("BonusCycle")}),
        alsoUsedBy(codeList(QStringLiteral("objPosition"), QStringLiteral("Positions"), QStringLiteral("tbcPosition"),
                       QStringLiteral("PositionCode")),
            QStringLiteral("tbcPositionItem"), {QStringLiteral("PositionCode")}),
        alsoUsedBy(codeList(QStringLiteral("objRelationship"), QStringLiteral("Relationships"),
                       QStringLiteral("tbcRelationship")),
            QStringLiteral("tbcEmployeeDependent"), {QStringLiteral("RelationshipCode")}),
        codeList(QStringLiteral("objReligion"), QStringLiteral("Religions"), QStringLiteral("tbcReligion"),
            QStringLiteral("ReligionCode")),
        codeList(QStringLiteral("objRepGroup"), QStringLiteral("Report Groups"), QStringLiteral("tbcRepGroup"),
            QStringLiteral("ReportGroupCode")),
        codeList(QStringLiteral("objSchool"), QStringLiteral("Schools"), QStringLiteral("tbcSchool")),
        codeList(QStringLiteral("objSectionCode"), QStringLiteral("Sections"), QStringLiteral("tbcSectionCode"),
            QStringLiteral("SectionCode")),
        codeList(QStringLiteral("objSerRemarks"), QStringLiteral("Service Record Remarks"),
            QStringLiteral("tbcSerRemarks"), QStringLiteral("NatureCode")),
        alsoUsedBy(codeList(QStringLiteral("objSkill"), QStringLiteral("Skills"), QStringLiteral("tbcSkill")),
            QStringLiteral("tbcEmployeeSkill"), {QStringLiteral("SkillCode")}),
        codeList(QStringLiteral("objTaxCode"), QStringLiteral("Tax Codes"), QStringLiteral("tbcTaxCode"),
            QStringLiteral("TaxStatus")),
        codeList(
            QStringLiteral("objTrainingCon"), QStringLiteral("Training Conductors"), QStringLiteral("tbcTrainingCon")),
        codeList(
            QStringLiteral("objTrainingTitle"), QStringLiteral("Training Titles"), QStringLiteral("tbcTrainingTitle")),
        codeList(
            QStringLiteral("objTrainingVenue"), QStringLiteral("Training Venues"), QStringLiteral("tbcTrainingVenue")),
        alsoUsedBy(withExtras(codeList(QStringLiteral("objZIPCode"), QStringLiteral("ZIP Codes"),
                                  QStringLiteral("tbcZIPCode"), QStringLiteral("ZIPCode")),
                       {QStringLiteral("Town"), QStringLiteral("Province")}),
            kCompanyProfile, {QStringLiteral("ZIPCode")}),
        alsoUsedBy(codeList(QStringLiteral("objbank"), QStringLiteral("Banks"), QStringLiteral("tbcBank")),
            kCompanyProfile, {QStringLiteral("BankCode")}),
    };
}

} // namespace

// Built on the first call by thread-safe static initialisation. Every later call returns the same
// unchanging object by reference.
const QList<ListDefinition> &listDefinitions()
{
    static const QList<ListDefinition> lists = makeDefinitions();
    return lists;
}

const ListDefinition *findList(const QString &key)
{
    // A linear scan over the 41 entries that ignores case, so "OBJBANK" and "objBank" both find
    // objbank. The first match is returned.
    for (const ListDefinition &list : listDefinitions()) {
        // Points into the static list, which is never changed, so callers may keep the pointer.
        if (list.key.compare(key, Qt::CaseInsensitive) == 0)
            return &list;
    }
    return nullptr;
}

} // namespace Server
