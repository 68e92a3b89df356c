/*
 * Holds the main menu as one static table of rows (parent key, own key, type, caption and optional
 * further fields) and serves it three ways: MainMenuItems hands out the rows, MenuWords turns a
 * key into the words a user follows through the submenus, and BuildMainMenu fills a MenuBarControl
 * from them. A row names its menu by the parent's key, and rows of the menu bar have no parent.
 * Lookups scan the table by key, so the first row carrying a key is the one found, and rows with
 * an empty key are never found.
 */
#include "shell/MainMenu.h"

#include "shell/MenuBarControl.h"

#include <QPixmap>
#include <QString>

namespace {

// parent, key, type, caption[, shift mask, key code, eighth value, enabled, visible]
constexpr MainMenuItem kMainMenu[] = {
    {nullptr, "keyFile", 1, "&File"},
    {"keyFile", "keyEmployeesIndividual", 1, "Employees File..."},
    {"keyFile", "keyEmployeesDepartment", 1, "Employees File (Department)...", 0, 0, 0, false, false},
    {"keyFile", "keyEmployeesA2Z", 1, "Employees File (A-Z)...", 0, 0, 0, false, false},
    {"keyFile", "", 3, ""},
    {"keyFile", "keyEmployeesServiceRecordIndividual", 1, "Service Record"},
    {"keyFile", "keyEmployeesMedicalRecordIndividual", 1, "Medical Record"},
    {"keyFile", "keyEmployeesServiceRecordDepartment", 1, "Service Record", 0, 0, 0, true, false},
    {"keyFile", "keyEmployeesMedicalRecordDepartment", 1, "Medical Record", 0, 0, 0, true, false},
    {"keyFile", "", 3, ""},
    {"keyFile", "keyEmployeesTrainingIndividual", 1, "Trainings"},
    {"keyFile", "keyEmployeesEducationIndividual", 1, "Education"},
    {"keyFile", "keyEmployeesAccomplishmentIndividual", 1, "Accomplishments"},
    {"keyFile", "keyEmployeesAccomplishmentDepartment", 1, "Accomplishments", 0, 0, 0, true, false},
    {"keyFile", "keyEmployeesTrainingDepartment", 1, "Trainings", 0, 0, 0, true, false},
    {"keyFile", "keyEmployeesEducationDepartment", 1, "Education", 0, 0, 0, true, false},
    {"keyFile", "keyEmployeesMembershipDepartment", 1, "Memberships", 0, 0, 0, true, false},
    {"keyFile", "keyEmployeesMembershipIndividual", 1, "Memberships"},
    {"keyFile", "keyEmployeesExaminationIndividual", 1, "Examination"},
    {"keyFile", "keyEmployeesExaminationDepartment", 1, "Examination", 0, 0, 0, true, false},
    {"keyFile", "", 3, ""},
    {"keyFile", "keyExit", 0, "E&xit", 4, 81, 0, true, true},

    {nullptr, "keyReport", 0, "&Reports"},
    {"keyReport", "keyServiceRecordsReport", 1, "Service Records"},
    {"keyServiceRecordsReport", "keyServiceRecords", 1, "Standard"},
    {"keyServiceRecordsReport", "keyServiceRecordsWithoutSignatory", 1, "Without Signatory"},
    {"keyReport", "keyTrainingHead", 1, "Trainings"},
    {"keyTrainingHead", "keyTrainings", 1, "Master List"},
    {"keyTrainingHead", "keyTrainingsIndividual", 1, "Per Individual"},
    {"keyReport", "keyAccomplishments", 1, "Accomplishments"},
    {"keyReport", "keyOffenses", 1, "Offenses"},
    {"keyReport", "keyDependents", 1, "Dependents"},
    {"keyReport", "keyEducations", 1, "Education"},
    {"keyReport", "keyExaminations", 1, "Examinations"},
    {"keyReport", "keyLeaves", 1, "Leaves Ledger"},
    {"keyLeaves", "keyLeavesPL", 1, "Paternity Leave"},
    {"keyLeaves", "keyLeavesML", 1, "Maternity Leave"},
    {"keyLeaves", "keyLeavesSL", 1, "Sick Leave"},
    {"keyLeaves", "keyLeavesVL", 1, "Vacation Leave"},
    {"keyLeaves", "keyLeavesStudL", 1, "Study Leave"},
    {"keyLeaves", "keyLeavesSusL", 1, "Suspension"},
    {"keyLeaves", "keyLeavesEL", 1, "Emergency Leave"},
    {"keyLeaves", "keyLeavesOB", 1, "Official Business"},
    {"keyReport", "keyPosition", 1, "Position"},
    {"keyReport", "keySalariesAndWages", 1, "Salaries and Wages"},
    {"keySalariesAndWages", "keySalariesAndWagesA2Z", 1, "Alphabetical"},
    {"keySalariesAndWages", "keySalariesAndWagesDepartment", 1, "Departmental"},
    {"keySalariesAndWages", "keySalariesAndWagesBySalary", 1, "By Salary"},
    {"keyReport", "", 3, ""},
    {"keyReport", "keyEmployeeListings", 1, "Employee Listings"},
    {"keyEmployeeListings", "keyEmployeeListingsMasterList", 1, "Master List"},
    {"keyEmployeeListingsMasterList", "keyEmployeeListingsMasterListA2Z", 1, "Alphabetical"},
    {"keyEmployeeListingsMasterList", "keyEmployeeListingsMasterListDepartment", 1, "Departmental"},
    {"keyEmployeeListings", "keyEmployeeListingsEmployeeList", 1, "List of Employees"},
    {"keyEmployeeListingsEmployeeList", "keyEmployeeListingsEmployeeListA2Z", 1, "Alphabetical"},
    {"keyEmployeeListingsEmployeeList", "keyEmployeeListingsEmployeeListDepartment", 1, "Departmental"},
    {"keyEmployeeListingsEmployeeList", "keyEmployeeListingsEmployeeListJobLevel", 1, "By Job Level"},
    {"keyEmployeeListings", "keyEmployeeListingsCurrent201Print", 1, "Current 201"},
    {"keyEmployeeListingsCurrent201Print", "keyEmployeeListingsCurrent201A2Z", 1, "Alphabetical"},
    {"keyEmployeeListingsCurrent201Print", "keyEmployeeListingsCurrent201", 1, "Departmental"},
    {"keyEmployeeListings", "keyEmployeeListingsMasterListSGReport", 1, "Master List with SG"},
    {"keyEmployeeListingsMasterListSGReport", "keyEmployeeListingsMasterListSGA2Z", 1, "Alphabetical"},
    {"keyEmployeeListingsMasterListSGReport", "keyEmployeeListingsMasterListSGDepartment", 1, "Departmental"},
    {"keyEmployeeListings", "keyEmployeeListingsMasterListItemPage", 1, "Master List (Item Number && Page)"},
    {"keyEmployeeListingsMasterListItemPage", "keyEmployeeListingsMasterListItemPageA2Z", 1, "Alphabetical"},
    {"keyEmployeeListingsMasterListItemPage", "keyEmployeeListingsMasterListItemPageDepartment", 1, "Departmental"},
    {"keyEmployeeListings", "keyEmployeeListingsMasterListNumberName", 1, "Master List (Employee Number && Name)"},
    {"keyEmployeeListingsMasterListNumberName", "keyEmployeeListingsMasterListNumberNameA2Z", 1, "Alphabetical"},
    {"keyEmployeeListingsMasterListNumberName", "keyEmployeeListingsMasterListNumberNameDepartment", 1, "Departmental"},
    {"keyEmployeeListings", "keyEmployeeListingsMasterListNumberNameBroken", 1,
        "Master List (Employee Number && Name Broken)"},
    {"keyEmployeeListingsMasterListNumberNameBroken", "keyEmployeeListingsMasterListNumberNameBrokenA2Z", 1,
        "Alphabetical"},
    {"keyEmployeeListingsMasterListNumberNameBroken", "keyEmployeeListingsMasterListNumberNameBrokenDepartment", 1,
        "Departmental"},
    {"keyEmployeeListings", "keyEmployeeListingsMasterWithNumbersPrint", 1, "Master List (w/ Numbers)"},
    {"keyEmployeeListingsMasterWithNumbersPrint", "keyEmployeeListingsMasterWithNumbersA2Z", 1, "Alphabetical"},
    {"keyEmployeeListingsMasterWithNumbersPrint", "keyEmployeeListingsMasterWithNumbers", 1, "Departmental"},
    {"keyEmployeeListings", "keyEmployeeListingsEmployeeStatusPrint", 1, "Employee Status"},
    {"keyEmployeeListingsEmployeeStatusPrint", "keyEmployeeListingsEmployeeStatusA2Z", 1, "Alphabetical"},
    {"keyEmployeeListingsEmployeeStatusPrint", "keyEmployeeListingsEmployeeStatus", 1, "Departmental"},
    {"keyEmployeeListings", "keyEmployeeListingsETDByDatePrint", 1, "Employees' ETD (By Date)"},
    {"keyEmployeeListingsETDByDatePrint", "keyEmployeeListingsETDByDateA2Z", 1, "Alphabetical"},
    {"keyEmployeeListingsETDByDatePrint", "keyEmployeeListingsETDByDate", 1, "Departmental"},
    {"keyEmployeeListings", "keyEmployeeListingsDateHired", 1, "Employees' Date Hired"},
    {"keyEmployeeListingsDateHired", "keyEmployeeListingsDateHiredByMonth", 1, " By Month "},
    {"keyEmployeeListingsDateHiredByMonth", "keyEmployeeListingsDateHiredByMonthA2Z", 1, "Alphabetical"},
    {"keyEmployeeListingsDateHiredByMonth", "keyEmployeeListingsDateHiredByMonthDepartment", 1, "Departmental"},
    {"keyEmployeeListingsDateHired", "keyEmployeeListingsDateHiredByYearsOfService", 1, " By Years of Service "},
    {"keyEmployeeListingsDateHiredByYearsOfService", "keyEmployeeListingsDateHiredByYearsOfServiceA2Z", 1,
        "Alphabetical"},
    {"keyEmployeeListingsDateHiredByYearsOfService", "keyEmployeeListingsDateHiredByYearsOfServiceDepartment", 1,
        "Departmental"},
    {"keyEmployeeListingsDateHired", "keyEmployeeListingsDateHiredTop100", 1, " Top 100 "},
    {"keyEmployeeListings", "keyEmployeeListingsNumberOfEmployee", 1, "Number of Employees Per Department"},
    {"keyEmployeeListings", "keyEmployeeListingsRankAndFileEmployeeList", 1, "Rank-and-File Employee List"},
    {"keyEmployeeListingsRankAndFileEmployeeList", "keyEmployeeListingsRankAndFileEmployeeListA2Z", 1, "Alphabetical"},
    {"keyEmployeeListingsRankAndFileEmployeeList", "keyEmployeeListingsRankAndFileEmployeeListDepartment", 1,
        "Departmental"},
    {"keyEmployeeListings", "keyEmployeeListingsDateEmploymentEmployeeList", 1, "Master List (w/ Date Employment)"},
    {"keyEmployeeListingsDateEmploymentEmployeeList", "keyEmployeeListingsEmployeeListCasualDate", 1, "Casual Date"},
    {"keyEmployeeListingsEmployeeListCasualDate", "keyEmployeeListingsEmployeeListCasualDateA2Z", 1, "Alphabetical"},
    {"keyEmployeeListingsEmployeeListCasualDate", "keyEmployeeListingsEmployeeListCasualDateDepartment", 1,
        "Departmental"},
    {"keyEmployeeListingsDateEmploymentEmployeeList", "keyEmployeeListingsEmployeeListProbationaryDate", 1,
        "Probationary Date"},
    {"keyEmployeeListingsEmployeeListProbationaryDate", "keyEmployeeListingsEmployeeListProbationaryDateA2Z", 1,
        "Alphabetical"},
    {"keyEmployeeListingsEmployeeListProbationaryDate", "keyEmployeeListingsEmployeeListProbationaryDateDepartment", 1,
        "Departmental"},
    {"keyEmployeeListingsDateEmploymentEmployeeList", "keyEmployeeListingsEmployeeListRegularizationDate", 1,
        "Regularization Date"},
    {"keyEmployeeListingsEmployeeListRegularizationDate", "keyEmployeeListingsEmployeeListRegularizationDateA2Z", 1,
        "Alphabetical"},
    {"keyEmployeeListingsEmployeeListRegularizationDate", "keyEmployeeListingsEmployeeListRegularizationDateDepartment",
        1, "Departmental"},
    {"keyEmployeeListings", "", 3, ""},
    {"keyEmployeeListings", "keyEmployeeListingsDirectoryActive", 1, "Directory - Active Employees"},
    {"keyEmployeeListingsDirectoryActive", "keyEmployeeListingsDirectoryActiveA2Z", 1, "Alphabetical"},
    {"keyEmployeeListingsDirectoryActive", "keyEmployeeListingsDirectoryActiveDepartment", 1, "Departmental"},
    {"keyReport", "keyAlphaList", 1, "AlphaList"},
    {"keyAlphaList", "keyAlphaListMasterTINNumber", 1, "TIN Numbers"},
    {"keyAlphaList", "keyAlphaListMasterPhilHealthNumber", 1, "Philhealth Numbers"},
    {"keyAlphaList", "keyAlphaListMasterPag-ibigNumber", 1, "Pagibig Numbers"},
    {"keyAlphaList", "keyAlphaListMasterSSSGSISNumber", 1, "SSS/GSIS Numbers"},
    {"keyAlphaList", "keyAlphaListMasterPRCNumber", 1, "PRC Numbers"},
    {"keyAlphaList", "keyAlphaListMasterPERAANumber", 1, "PERAA Numbers"},
    {"keyAlphaList", "keyAlphaListMasterBankAccountNumber", 1, "Bank Account Numbers"},
    {"keyAlphaList", "keyAlphaListMasterSummary", 1, "Tabulated / Summary"},
    {"keyReport", "", 3, ""},
    {"keyReport", "keyListofNewEmployeesPrint", 1, "List of New Employees"},
    {"keyListofNewEmployeesPrint", "keyListofNewEmployeesA2Z", 1, "Alphabetical"},
    {"keyListofNewEmployeesPrint", "keyListofNewEmployees", 1, "Departmental"},
    {"keyReport", "keyListofHospitalPersonnelPrint", 1, "List of Hospital Personnel"},
    {"keyListofHospitalPersonnelPrint", "keyListofHospitalPersonnelA2Z", 1, "Alphabetical"},
    {"keyListofHospitalPersonnelPrint", "keyListofHospitalPersonnel", 1, "Departmental"},
    {"keyReport", "", 3, ""},
    {"keyReport", "keyEmployeeListingsMedicalSpecsPrint", 1, "Medical Specialists"},
    {"keyEmployeeListingsMedicalSpecsPrint", "keyEmployeeListingsMedicalSpecsA2Z", 1, "Alphabetical"},
    {"keyEmployeeListingsMedicalSpecsPrint", "keyEmployeeListingsMedicalSpecs", 1, "Departmental"},
    {"keyReport", "keyEmployeeExpiredContract", 1, "Contract Expiration"},
    {"keyEmployeeExpiredContract", "keyEmployeeExpiredContractPrintA2Z", 1, "Alphabetical"},
    {"keyEmployeeExpiredContract", "keyEmployeeExpiredContractPrint", 1, "Departmental"},
    {"keyReport", "", 3, ""},
    {"keyReport", "keyBirthDatesReport", 1, "Birthdates"},
    {"keyBirthDatesReport", "keyBirthDates", 1, "Order by Month"},
    {"keyBirthDatesReport", "keyBirthDatesYear", 1, "Order by Year"},
    {"keyBirthDatesReport", "keyBirthDatesMaster", 1, "Master List"},
    {"keyReport", "", 3, ""},
    {"keyReport", "keyPlantillaPrint", 1, "Plantilla"},
    {"keyPlantillaPrint", "keyPlantillaA2Z", 1, "By Item Number"},
    {"keyPlantillaPrint", "keyPlantilla", 1, "Departmental"},
    {"keyReport", "keyPlantillaListPrint", 1, "Plantilla Checklist"},
    {"keyPlantillaListPrint", "keyPlantillaListA2Z", 1, "By Position"},
    {"keyPlantillaListPrint", "keyPlantillaList", 1, "Departmental"},
    {"keyPlantillaListPrint", "", 3, ""},
    {"keyPlantillaListPrint", "keyPlantillaListVacants", 1, "Vacant Positions"},
    {"keyReport", "", 3, ""},
    {"keyReport", "keyNOSIPrintout", 1, "NOSI Printout"},
    {"keyReport", "keyNOSAPrintout", 1, "NOSA Printout"},
    {"keyReport", "keyAuthorization", 1, "Authorization"},
    {"keyReport", "keyW2Form", 1, "W-2 Form"},

    {nullptr, "keySetup", 0, "&Setup"},
    {"keySetup", "keyCompanySetup", 0, "&Company Profile..."},
    {"keySetup", "", 3, ""},
    {"keySetup", "keyMainBuildFile", 0, "&Main Build Files"},
    {"keyMainBuildFile", "keyDepartmentFile", 0, "&Departments List"},
    {"keyMainBuildFile", "keyPositionFileList", 0, "Position List"},
    {"keyMainBuildFile", "keyPositionFileLevel", 0, "Position Level"},
    {"keyMainBuildFile", "keySectionList", 0, "Section List"},
    {"keyMainBuildFile", "", 3, ""},
    {"keyMainBuildFile", "keyPositionFileItem", 0, "&Positions Item Manager"},
    {"keyMainBuildFile", "keyPositionFile", 0, "&Employee List per Positions"},
    {"keySetup", "", 3, ""},
    {"keySetup", "keyEmployeeSelection", 0, "Employee Selection..."},
    {"keySetup", "", 3, ""},
    {"keySetup", "keyPersonnelBuildFile", 0, "&Personnel Build Files"},
    {"keyPersonnelBuildFile", "keyAccomplishmentFile", 0, "&Accomplishment File"},
    {"keyPersonnelBuildFile", "keySkillsFile", 0, "&Skills List"},
    {"keyPersonnelBuildFile", "keyOffenseFile", 0, "&Offense List"},
    {"keyPersonnelBuildFile", "keyTrainingFile", 0, "&Training List"},
    {"keyPersonnelBuildFile", "keyEducationFile", 0, "&Education List"},
    {"keyPersonnelBuildFile", "keyClubsFile", 0, "&Clubs List"},
    {"keyPersonnelBuildFile", "keyExaminationFile", 0, "&Examinations List"},
    {"keyPersonnelBuildFile", "keyTrainingConductorFile", 0, "&Training Conductors List"},
    {"keySetup", "", 3, ""},
    {"keySetup", "keyMiscBuildFile", 0, "&Miscellaneous Build Files"},
    {"keyMiscBuildFile", "keyEmployeeClassFile", 0, "&Employee Class List"},
    {"keyMiscBuildFile", "keyEmploymentStatusFile", 0, "&Employment Class List"},
    {"keyMiscBuildFile", "keyCivilStatusFile", 0, "&Civil Status List"},
    {"keyMiscBuildFile", "keyHolidayFile", 0, "&Holidays List"},
    {"keyMiscBuildFile", "keyContactTypeFile", 0, "&Contact Types List"},
    {"keyMiscBuildFile", "keySchoolFile", 0, "&Schools List"},
    {"keyMiscBuildFile", "keyBindoraGroupFile", 0, "&Payroll Groups List"},
    {"keyMiscBuildFile", "keyBloodTypeFile", 0, "&Blood Types List "},
    {"keyMiscBuildFile", "keyAddressFile", 0, "&Address List"},
    {"keyMiscBuildFile", "keyReligionFile", 0, "&Religions List"},
    {"keyMiscBuildFile", "keyGenderFile", 0, "&Genders List"},
    {"keyMiscBuildFile", "keyIQRateFile", 0, "&IQ Rates List"},
    {"keyMiscBuildFile", "keyNationalityFile", 0, "&Nationality List"},
    {"keyMiscBuildFile", "keyRelationshipFile", 0, "&Relationships List"},
    {"keySetup", "", 3, ""},
    {"keySetup", "keyTaxTable", 0, "&Tax Table"},
    {"keySetup", "keySalaryTable", 0, "&Salary Table"},
};

// Turns a table's C string into a QString as UTF-8; a null pointer, which in the table only the
// parent field of a menu-bar row holds, gives a null QString, so such a row hands Add an empty
// parent and itemOf finds nothing for it.
QString text(const char *value)
{
    return value ? QString::fromUtf8(value) : QString();
}

// Walks the table from the top and returns the first row whose key equals `key`, so a key that is
// not there costs a scan of every row.
const MainMenuItem *itemOf(const QString &key)
{
    // An empty key would match the rows whose key is empty; returning null keeps them out of every
    // lookup and also ends MenuWords' walk at a menu-bar row, whose null parent becomes an empty
    // key.
    if (key.isEmpty())
        return nullptr;
    for (const MainMenuItem &item : kMainMenu) {
        // Compared exactly and case-sensitively against the table's Latin-1 text, so "keyfile"
        // does not find "keyFile".
        if (key == QLatin1String(item.key))
            return &item;
    }
    // An unknown key gives null, which MenuWords turns into empty words.
    return nullptr;
}

// A caption as the menu shows it: "&&" is one '&', another '&' marks the access letter.
QString shownCaption(const char *caption)
{
    // The doubled ampersand is parked as U+0001 first, because removing '&' before that would drop
    // both of its characters; then each remaining '&' (the access letter mark) goes and U+0001
    // comes back as one '&'. So "Master List (Item Number && Page)" gives "Master List (Item
    // Number & Page)", "E&xit" gives "Exit", and the trim turns " By Month " into "By Month" and
    // "&Blood Types List " into "Blood Types List".
    QString shown = text(caption)
                        .replace(QLatin1String("&&"), QStringLiteral("\u0001"))
                        .remove(QLatin1Char('&'))
                        .replace(QChar(1), QLatin1Char('&'))
                        .trimmed();
    // Only three dots at the very end count, after the first trim, so "Employees File..." reads
    // "Employees File" and "&Company Profile..." reads "Company Profile".
    if (shown.endsWith(QLatin1String("...")))
        shown.chop(3);
    // Trimmed again because the chop can leave a space that stood before the dots, as "Save ..."
    // would become "Save " without it.
    return shown.trimmed();
}

} // namespace

// The rows in table order, including those with empty keys; the span views the static table
// itself, so it stays valid for the whole run.
std::span<const MainMenuItem> MainMenuItems()
{
    return kMainMenu;
}

// Joins with " > " the path from below the menu bar down to the item: for
// "keyEmployeeListingsMasterListA2Z" the words are "Employee Listings > Master List >
// Alphabetical", since the walk stops before "keyReport", whose row has no parent. The menu-bar
// title never appears, except when `key` is itself a menu-bar row, which gives just its own
// caption, so "keyFile" gives "File". Rows with visible false get their words like any other.
QString MenuWords(const QString &key)
{
    // An empty or unknown key gives empty words, never a partial path.
    const MainMenuItem *item = itemOf(key);
    if (!item)
        return QString();
    // Starts from the item's own caption; each pass of the loop below puts one menu level in front
    // of it.
    QString words = shownCaption(item->caption);
    // Up through the submenus; a menu of the menu bar has no parent.
    for (const MainMenuItem *menu = itemOf(text(item->parent)); menu && menu->parent; menu = itemOf(text(menu->parent)))
        words = shownCaption(menu->caption) + QStringLiteral(" > ") + words;
    // The walk ends at the first ancestor that has no parent or whose parent key the table lacks,
    // so a direct item of a menu-bar menu, such as "keyExit" under "keyFile", gives just "Exit".
    // The parent links must not form a loop, or the walk never ends.
    return words;
}

// Rebuilds the menu bar from the table: Clear comes first, so a second call replaces the items
// rather than adding them again.
void BuildMainMenu(MenuBarControl &menu)
{
    menu.Clear();
    // Rows go to Add in table order, in which each menu's own row comes before the rows that name
    // it as their parent; each field passes through unchanged apart from the C strings, which text
    // turns into QStrings.
    for (const MainMenuItem &item : kMainMenu) {
        // No item gets a picture (an empty QPixmap); the shift mask, key code, eighth value and
        // the enabled and visible flags come straight from the row, so rows such as
        // "keyEmployeesDepartment" reach Add with enabled and visible false.
        menu.Add(text(item.parent), text(item.key), item.type, text(item.caption), QPixmap(), item.shiftMask,
            item.keyCode, item.eighth, item.enabled, item.visible);
    }
    // One font and size for the whole bar, set once after every item has been added.
    menu.SetFont(QStringLiteral("Ms Sans Serif"), 9);
}
