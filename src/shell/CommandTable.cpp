/*
 * Builds the shell's table of command keys once and offers lookups on it. makeCommands expands the
 * constant key tables through small builders, each filling only the Command fields its kind uses,
 * and adds a few hand-made rows. commands() keeps the result in a function-local static. find
 * indexes those rows by key in a second static hash, and count tallies the rows of one kind.
 */
#include "shell/CommandTable.h"

#include <QHash>

#include <algorithm>

namespace Shell {

namespace {

// Takes the key as a QString because makeCommands builds it by joining a stem and a suffix; value
// is the ViewMode the callers pass, 0 or 1.
Command employeeWindow(const QString &key, const char *window, int viewMode)
{
    Command c;
    c.key = key;
    c.kind = CommandKind::EmployeeWindow;
    c.target = QLatin1String(window);
    c.value = viewMode;
    return c;
}

// Only key, kind and target are set; a list name the lookup component lacks fails only when the
// command runs, as the dispatcher throws then.
Command codeTable(const char *key, const char *list)
{
    Command c;
    c.key = QLatin1String(key);
    c.kind = CommandKind::CodeTable;
    c.target = QLatin1String(list);
    return c;
}

// Every report shares the frmReportOption dialog; leaveCode stays 0 unless given, and the
// dispatcher sets LeaveCode only when it is not 0.
Command report(const char *key, int reportCode, int leaveCode = 0)
{
    Command c;
    c.key = QLatin1String(key);
    c.kind = CommandKind::Report;
    c.target = QStringLiteral("frmReportOption");
    c.value = reportCode;
    c.leaveCode = leaveCode;
    return c;
}

// A null property becomes an empty QString, which the dispatcher reads as nothing to set before
// showing; value is only used with a property.
Command window(const char *key, const char *target, const char *property = nullptr, int value = 0)
{
    Command c;
    c.key = QLatin1String(key);
    c.kind = CommandKind::Window;
    c.target = QLatin1String(target);
    c.property = property ? QLatin1String(property) : QString();
    c.value = value;
    return c;
}

// The type goes into text, which the dispatcher passes on as AppraisalType; both appraisal keys
// open the same window.
Command appraisal(const char *key, const char *type)
{
    Command c;
    c.key = QLatin1String(key);
    c.kind = CommandKind::Appraisal;
    c.target = QStringLiteral("frmAppraisalManager");
    c.text = QLatin1String(type);
    return c;
}

// Key and kind only; callers fill any other field a row needs afterwards.
Command simple(const char *key, CommandKind kind)
{
    Command c;
    c.key = QLatin1String(key);
    c.kind = kind;
    return c;
}

// The pointers of these constexpr rows are string literals, which the builders copy into QString
// fields.
struct KeyAndName {
    const char *key;
    const char *name;
};

struct KeyAndCode {
    const char *key;
    int code;
};

// clang-format off

// The per-employee windows: the part of "keyEmployees<kind>Individual" and
// "keyEmployees<kind>Department" between, and the window.
constexpr KeyAndName kEmployeeWindows[] = {
    {"", "frmEmployeeFile"},
    {"ServiceRecord", "frmServiceRecord"},
    {"MedicalRecord", "frmMedicalRecord"},
    {"Training", "frmTraining"},
    {"Education", "frmEducation"},
    {"Accomplishment", "frmAccomp"},
    {"Membership", "frmMembership"},
    {"Examination", "frmExamination"},
    {"Allowance", "frmAllowance"},
    {"Overtime", "frmOvertime"},
    {"Attendance", "frmAttendance"},
};

// The code-table editors: key and pick list.
constexpr KeyAndName kCodeTables[] = {
    {"keyDepartmentFile", "objDepartment"},             {"keySectionList", "objSectionCode"},
    {"keyPositionFileList", "objPosition"},             {"keyAccomplishmentFile", "objAccomp"},
    {"keySkillsFile", "objSkill"},                      {"keyOffenseFile", "objOffense"},
    {"keyTrainingFile", "objTrainingTitle"},            {"keyEducationFile", "objEducCode"},
    {"keyClubsFile", "objClubs"},                       {"keyExaminationFile", "objExamTitle"},
    {"keyTrainingConductorFile", "objTrainingCon"},     {"keyLeaveTypeFile", "objLeaveCode"},
    {"keyEmployeeClassFile", "objRepGroup"},            {"keyBindoraGroupFile", "objRepGroup"},
    {"keyEmploymentStatusFile", "objEmployeeStatus"},   {"keyCivilStatusFile", "objCivilStatus"},
    {"keyHolidayFile", "objHoliday"},                   {"keyContactTypeFile", "objContactType"},
    {"keySchoolFile", "objSchool"},                     {"keyBloodTypeFile", "objBloodType"},
    {"keyAddressFile", "objZIPCode"},                   {"keyReligionFile", "objReligion"},
    {"keyGenderFile", "objGender"},                     {"keyIQRateFile", "objIQRating"},
    {"keyNationalityFile", "objNationality"},           {"keyRelationshipFile", "objRelationship"},
};

// The reports: key and ReportCode.
constexpr KeyAndCode kReports[] = {
    // Records.
    {"keyServiceRecords", 5},                   {"keyServiceRecordsWithoutSignatory", 67},
    {"keyTrainings", 1},                        {"keyTrainingsIndividual", 16},
    {"keyAccomplishments", 2},                  {"keyOffenses", 13},
    {"keyDependents", 3},                       {"keyEducations", 14},
    {"keyExaminations", 4},                     {"keyDirectory", 15},
    // Listings, in pairs: alphabetical (or by item or position), then by department.
    {"keyEmployeeListingsMasterListA2Z", 68},
    {"keyEmployeeListingsMasterListDepartment", 69},
    {"keyEmployeeListingsEmployeeListA2Z", 107},
    {"keyEmployeeListingsEmployeeListDepartment", 106},
    {"keyEmployeeListingsCurrent201A2Z", 89},
    {"keyEmployeeListingsCurrent201", 90},
    {"keyEmployeeListingsMasterListSGA2Z", 71},
    {"keyEmployeeListingsMasterListSGDepartment", 72},
    {"keyEmployeeListingsMasterListItemPageA2Z", 103},
    {"keyEmployeeListingsMasterListItemPageDepartment", 104},
    {"keyEmployeeListingsMasterListNumberNameA2Z", 73},
    {"keyEmployeeListingsMasterListNumberNameDepartment", 74},
    {"keyEmployeeListingsMasterListNumberNameBrokenA2Z", 75},
    {"keyEmployeeListingsMasterListNumberNameBrokenDepartment", 76},
    {"keyEmployeeListingsMasterWithNumbersA2Z", 78},
    {"keyEmployeeListingsMasterWithNumbers", 77},
    {"keyEmployeeListingsEmployeeStatusA2Z", 82},
    {"keyEmployeeListingsEmployeeStatus", 81},
    {"keyEmployeeListingsETDByDateA2Z", 80},
    {"keyEmployeeListingsETDByDate", 79},
    {"keyEmployeeListingsDateHiredByMonthA2Z", 109},
    {"keyEmployeeListingsDateHiredByMonthDepartment", 110},
    {"keyEmployeeListingsDateHiredByYearsOfServiceA2Z", 111},
    {"keyEmployeeListingsDateHiredByYearsOfServiceDepartment", 112},
    {"keyEmployeeListingsRankAndFileEmployeeListA2Z", 118},
    {"keyEmployeeListingsRankAndFileEmployeeListDepartment", 119},
    {"keyEmployeeListingsEmployeeListCasualDateA2Z", 122},
    {"keyEmployeeListingsEmployeeListCasualDateDepartment", 123},
    {"keyEmployeeListingsEmployeeListProbationaryDateA2Z", 124},
    {"keyEmployeeListingsEmployeeListProbationaryDateDepartment", 125},
    {"keyEmployeeListingsEmployeeListRegularizationDateA2Z", 126},
    {"keyEmployeeListingsEmployeeListRegularizationDateDepartment", 127},
    {"keyEmployeeListingsDirectoryActiveA2Z", 83},
    {"keyEmployeeListingsDirectoryActiveDepartment", 84},
    {"keyListofNewEmployeesA2Z", 88},
    {"keyListofNewEmployees", 87},
    {"keyListofHospitalPersonnelA2Z", 86},
    {"keyListofHospitalPersonnel", 85},
    {"keyEmployeeListingsMedicalSpecsA2Z", 91},
    {"keyEmployeeListingsMedicalSpecs", 92},
    {"keyEmployeeExpiredContractPrintA2Z", 96},
    {"keyEmployeeExpiredContractPrint", 95},
    {"keySalariesAndWagesA2Z", 114},
    {"keySalariesAndWagesDepartment", 115},
    {"keyPlantillaA2Z", 93},
    {"keyPlantilla", 94},
    {"keyPlantillaListA2Z", 97},
    {"keyPlantillaList", 98},
    // Others.
    {"keyEmployeeListingsEmployeeListJobLevel", 120},   {"keyEmployeeListingsDateHiredTop100", 128},
    {"keyEmployeeListingsNumberOfEmployee", 117},       {"keySalariesAndWagesBySalary", 116},
    {"keyPosition", 113},                               {"keyPlantillaListVacants", 100},
    {"keyBirthDates", 7},                               {"keyBirthDatesYear", 105},
    {"keyBirthDatesMaster", 66},                        {"keyAlphaListMasterDateHired", 6},
    {"keyAlphaListMasterTINNumber", 8},                 {"keyAlphaListMasterPhilHealthNumber", 9},
    {"keyAlphaListMasterSSSGSISNumber", 10},            {"keyAlphaListMasterPRCNumber", 11},
    {"keyAlphaListMasterPag-ibigNumber", 12},           {"keyAlphaListMasterBankAccountNumber", 65},
    {"keyAlphaListMasterPERAANumber", 102},             {"keyAlphaListMasterSummary", 121},
    {"keyNOSAPrintout", 70},                            {"keyAuthorization", 101},
    {"keyW2Form", 53},
};

// The leave ledgers: report 108 with this LeaveCode.
constexpr int kLeaveLedgerReport = 108;
// Every row keeps ReportCode 108 and varies only the LeaveCode; for example, keyLeavesSL gives
// LeaveCode 3.
constexpr KeyAndCode kLeaveLedgers[] = {
    {"keyLeavesPL", 1},     {"keyLeavesML", 2},
    {"keyLeavesSL", 3},     {"keyLeavesVL", 4},
    {"keyLeavesEL", 5},     {"keyLeavesStudL", 6},
    {"keyLeavesSusL", 7},   {"keyLeavesOB", 8},
};

// Keys the dispatcher knows and does nothing for.
constexpr const char *kNoAction[] = {
    "keyAlphaList", "keyAlphaListMaster", "keyAlphaListMasterNumber", "keyAlphaListMarriedFemale",
    "keyAlphaListMarriedMale", "keyAlphaListMedicalSpecialist", "keyAlphaListNewEmployees", "keyAlphaListNewPersonnel",
};

// clang-format on

QList<Command> makeCommands()
{
    QList<Command> table;

    for (const KeyAndName &w : kEmployeeWindows) {
        // The first row's empty part gives the employee file the plain keys keyEmployeesIndividual
        // and keyEmployeesDepartment, which the dispatcher tests by name. {"Training",
        // "frmTraining"} gives keyEmployeesTrainingIndividual with ViewMode 0 and
        // keyEmployeesTrainingDepartment with ViewMode 1, so the 11 rows make 22 commands.
        const QString stem = QStringLiteral("keyEmployees") + QLatin1String(w.key);
        table << employeeWindow(stem + QStringLiteral("Individual"), w.name, 0)
              << employeeWindow(stem + QStringLiteral("Department"), w.name, 1);
    }
    // Keys must be distinct but lists need not be: keyEmployeeClassFile and keyBindoraGroupFile
    // both edit objRepGroup.
    for (const KeyAndName &t : kCodeTables)
        table << codeTable(t.key, t.name);
    // Each row becomes a Report with LeaveCode 0; keyServiceRecords, for example, opens
    // frmReportOption with ReportCode 5.
    for (const KeyAndCode &r : kReports)
        table << report(r.key, r.code);
    for (const KeyAndCode &l : kLeaveLedgers)
        table << report(l.key, kLeaveLedgerReport, l.code);

    // Setup and position windows.
    Command company = window("keyCompanySetup", "frmCompanySetup");
    // The dispatcher compares this with the start of the user's rights, upper-cased, so rights
    // beginning with "as" also pass.
    company.rights = QStringLiteral("AS");
    // Shown under title with an OK button when the rights test fails, and the window then stays
    // closed.
    company.text = QStringLiteral(
        "Sorry, you don't have enough rights to access this option. Please contact EDP for assistance.");
    company.title = QStringLiteral("Calvor Program");
    // The tax and salary tables get Mode 2 before they show; the other windows get no property.
    table << company << window("keyTaxTable", "frmTaxTable", "Mode", 2)
          << window("keySalaryTable", "frmSalaryTable", "Mode", 2)
          << window("keyPositionFileItem", "frmPositionItemManager") << window("keyPositionFile", "frmBuildPosition")
          << window("keyPositionFileLevel", "frmPositionLevel") << window("keyNOSIPrintout", "frmNOSI_Selection");

    // simple() leaves target empty, so the list window is named here; the dispatcher sets its Mode
    // to 1 and refreshes it before showing.
    Command selection = simple("keyEmployeeSelection", CommandKind::EmployeeSelection);
    selection.target = QStringLiteral("frmEmployeeList");
    table << selection;

    table << appraisal("keyWorkstaff", "Staff") << appraisal("keyManager", "Manager");

    // A Message row only shows text under title with an OK button.
    Command notYet = simple("keyBindoraFile", CommandKind::Message);
    notYet.text = QStringLiteral("Not yet available.");
    notYet.title = QStringLiteral("Mirrane");
    table << notYet;

    // Has no target: the dispatcher closes the main window, whose own closing may still be
    // declined.
    table << simple("keyExit", CommandKind::Exit);

    // These 8 rows put the keys in the table and in count(NoAction); DispatchKey returns on them
    // just as on an unknown key.
    for (const char *key : kNoAction)
        table << simple(key, CommandKind::NoAction);

    return table;
}

} // namespace

const QList<Command> &CommandTable::commands()
{
    // Built on the first call from any of the three functions below, then kept unchanged for the
    // rest of the run.
    static const QList<Command> table = makeCommands();
    return table;
}

const Command *CommandTable::find(const QString &key)
{
    // The index holds pointers into the static list, which never changes once built, so the
    // pointers keep pointing at its rows.
    static const QHash<QString, const Command *> byKey = [] {
        QHash<QString, const Command *> index;
        for (const Command &command : commands()) {
            // A repeated key stops a debug build here; with asserts off, insert replaces the
            // entry, so the key's later row wins.
            Q_ASSERT_X(!index.contains(command.key), "CommandTable", "a key is in the table twice");
            index.insert(command.key, &command);
        }
        return index;
    }();
    // A key outside the table yields nullptr rather than a default Command.
    return byKey.value(key, nullptr);
}

int CommandTable::count(CommandKind kind)
{
    const QList<Command> &table = commands();
    // Makes a linear pass on each call; for example, count(CommandKind::Window) is 7 and
    // count(CommandKind::EmployeeWindow) is 22.
    return int(std::count_if(table.cbegin(), table.cend(), [kind](const Command &c) { return c.kind == kind; }));
}

} // namespace Shell
