/*
 * Builds the SQL text that creates the company profile, the payroll setup and four payroll rate
 * tables, along with the rows that start the two single-row tables. Each statement is a
 * namespace-scope QString constant, and companyTableStatements hands them out as one list. Type
 * names in braces, such as {DATE}, {MONEY} and {DOUBLE}, are left in the text as written; nothing
 * in this file replaces them. Both seed INSERTs name only some columns, so every other column
 * takes its declared default: an empty string for texts, 0 or 1 for flags, NULL for dates. Neither
 * table can ever hold more than one row: the CHECK admits only key 1, and the primary key rejects
 * a second row with that key. So each seed succeeds once on a fresh table, and running it again
 * fails on the primary key.
 */
#include "server/Schema.h"

namespace Server {

namespace {

// The company profile: one row (ProfileKey 1). Texts are never NULL; a date that was
// never set is. Flags and the half-month statuses are integers, the calendar factors
// amounts; the masteral and retro rates are fractions.
const QString kCompanyProfile = QStringLiteral("CREATE TABLE tbcCompanyProfile ("
                                               " ProfileKey INTEGER NOT NULL PRIMARY KEY CHECK (ProfileKey = 1),"
                                               " CompanyName VARCHAR(250) NOT NULL DEFAULT '',"
                                               " SalTableDate {DATE},"
                                               " TaxTableDate {DATE},"
                                               " OICPersonnel VARCHAR(250) NOT NULL DEFAULT '',"
                                               " PayrollDate {DATE},"
                                               " PreviousDate {DATE},"
                                               " AnnualYear {DATE},"
                                               " AttendanceDate {DATE},"
                                               " Street VARCHAR(250) NOT NULL DEFAULT '',"
                                               " Barangay VARCHAR(250) NOT NULL DEFAULT '',"
                                               " ZIPCode VARCHAR(20) NOT NULL DEFAULT '',"
                                               " Country VARCHAR(250) NOT NULL DEFAULT '',"
                                               " PayrollMaster VARCHAR(250) NOT NULL DEFAULT '',"
                                               " Administrator VARCHAR(250) NOT NULL DEFAULT '',"
                                               " TIN VARCHAR(250) NOT NULL DEFAULT '',"
                                               " GSIS VARCHAR(250) NOT NULL DEFAULT '',"
                                               " Pagibig VARCHAR(250) NOT NULL DEFAULT '',"
                                               " BankAccount VARCHAR(250) NOT NULL DEFAULT '',"
                                               " TaxCycle VARCHAR(20) NOT NULL DEFAULT '',"
                                               " GSISCycle VARCHAR(20) NOT NULL DEFAULT '',"
                                               " PagibigCycle VARCHAR(20) NOT NULL DEFAULT '',"
                                               " BonusCycle VARCHAR(20) NOT NULL DEFAULT '',"
                                               " BonusFirstDate {DATE},"
                                               " BonusSecondDate {DATE},"
                                               " BankCode VARCHAR(20) NOT NULL DEFAULT '',"
                                               " BankAddress VARCHAR(250) NOT NULL DEFAULT '',"
                                               " YearDays {MONEY} NOT NULL DEFAULT 0,"
                                               " DayHours {MONEY} NOT NULL DEFAULT 0,"
                                               " PayrollDate2 {DATE},"
                                               " DataEntryStatus INTEGER NOT NULL DEFAULT 0,"
                                               " DataProcessStatus INTEGER NOT NULL DEFAULT 0,"
                                               " AccumulationStatus INTEGER NOT NULL DEFAULT 0,"
                                               " YearEndStatus INTEGER NOT NULL DEFAULT 0,"
                                               " ATMDiskPath VARCHAR(260) NOT NULL DEFAULT '',"
                                               " R3DiskPath VARCHAR(260) NOT NULL DEFAULT '',"
                                               " PagibigDiskPath VARCHAR(260) NOT NULL DEFAULT '',"
                                               " SSSLoanDiskPath VARCHAR(260) NOT NULL DEFAULT '',"
                                               " AlphalistDiskPath VARCHAR(260) NOT NULL DEFAULT '',"
                                               " IsFirstHalf INTEGER NOT NULL DEFAULT 1,"
                                               " DataEntryStatus2 INTEGER NOT NULL DEFAULT 0,"
                                               " DataProcessStatus2 INTEGER NOT NULL DEFAULT 0,"
                                               " AccumulationStatus2 INTEGER NOT NULL DEFAULT 0,"
                                               " PreviousDate2 {DATE},"
                                               " IsSameHalf INTEGER NOT NULL DEFAULT 0,"
                                               " IsProjectedTax INTEGER NOT NULL DEFAULT 0,"
                                               " IsTaxDueActual INTEGER NOT NULL DEFAULT 1,"
                                               " ReportSignatory1 VARCHAR(250) NOT NULL DEFAULT '',"
                                               " ReportSignatory2 VARCHAR(250) NOT NULL DEFAULT '',"
                                               " ReportSignatory3 VARCHAR(250) NOT NULL DEFAULT '',"
                                               " ReportSignatory4 VARCHAR(250) NOT NULL DEFAULT '',"
                                               " ReportSignatory5 VARCHAR(250) NOT NULL DEFAULT '',"
                                               " ReportSignatory6 VARCHAR(250) NOT NULL DEFAULT '',"
                                               " ReportSignatory7 VARCHAR(250) NOT NULL DEFAULT '',"
                                               " ReportSignatory8 VARCHAR(250) NOT NULL DEFAULT '',"
                                               " ReportSignatory9 VARCHAR(250) NOT NULL DEFAULT '',"
                                               " ReportSignatory10 VARCHAR(250) NOT NULL DEFAULT '',"
                                               " ContactNumber1 VARCHAR(250) NOT NULL DEFAULT '',"
                                               " ContactNumber2 VARCHAR(250) NOT NULL DEFAULT '',"
                                               " PHIC VARCHAR(250) NOT NULL DEFAULT '',"
                                               " Others VARCHAR(250) NOT NULL DEFAULT '',"
                                               " IsPagComputed INTEGER NOT NULL DEFAULT 1,"
                                               " AnnualStart {DATE},"
                                               " AnnualEnd {DATE},"
                                               " MonthDays {MONEY} NOT NULL DEFAULT 0,"
                                               " BonusMonths {MONEY} NOT NULL DEFAULT 0,"
                                               " ProcessBonus {MONEY} NOT NULL DEFAULT 0,"
                                               " MasteralRate {DOUBLE} NOT NULL DEFAULT 0,"
                                               " RetroDaily {DOUBLE} NOT NULL DEFAULT 0,"
                                               " RetroMonthly {DOUBLE} NOT NULL DEFAULT 0,"
                                               " RetroCount VARCHAR(50) NOT NULL DEFAULT '',"
                                               " RetroStart VARCHAR(50) NOT NULL DEFAULT '',"
                                               " RetroEnd VARCHAR(50) NOT NULL DEFAULT '',"
                                               " RetroApply VARCHAR(50) NOT NULL DEFAULT '',"
                                               " RetroAsWhole VARCHAR(50) NOT NULL DEFAULT '',"
                                               " SchedDate {DATE},"
                                               " CutOffDate {DATE},"
                                               " YearDays2 {MONEY} NOT NULL DEFAULT 0,"
                                               " MonthDays2 {MONEY} NOT NULL DEFAULT 0,"
                                               " DayHours2 {MONEY} NOT NULL DEFAULT 0,"
                                               " IsLatePayroll VARCHAR(50) NOT NULL DEFAULT '',"
                                               " LatePayrollAdjBasis VARCHAR(50) NOT NULL DEFAULT '')");

// A new office starts with an empty profile whose calendar factors already turn a
// monthly rate into daily and hourly rates, in the first half of the month.
const QString kCompanyProfileSeed = QStringLiteral(
    "INSERT INTO tbcCompanyProfile (ProfileKey, YearDays, DayHours, MonthDays, BonusMonths, YearDays2, MonthDays2,"
    " DayHours2, IsFirstHalf, IsSameHalf, IsProjectedTax, IsTaxDueActual, IsPagComputed)"
    " VALUES (1, 365, 8, 30, 12, 365, 30, 8, 1, 0, 0, 1, 1)");

// The payroll switches: one row (SetupKey 1), each switch 0 or 1.
const QString kPayrollSetup = QStringLiteral("CREATE TABLE tbcPayrollSetup ("
                                             " SetupKey INTEGER NOT NULL PRIMARY KEY CHECK (SetupKey = 1),"
                                             " AutoNumber INTEGER NOT NULL DEFAULT 0,"
                                             " ProcessOnce INTEGER NOT NULL DEFAULT 0,"
                                             " ViewMacNum INTEGER NOT NULL DEFAULT 0,"
                                             " PostOnce INTEGER NOT NULL DEFAULT 0,"
                                             " LockEmpnum INTEGER NOT NULL DEFAULT 0,"
                                             " ViewLecRate INTEGER NOT NULL DEFAULT 0,"
                                             " ViewLabRate INTEGER NOT NULL DEFAULT 0,"
                                             " WithCustomCalendarStatus INTEGER NOT NULL DEFAULT 0)");

// New employees get the next free number; the machine number and the custom calendar
// editor are offered; the lecture and laboratory rates (teaching staff) are not.
const QString kPayrollSetupSeed = QStringLiteral(
    "INSERT INTO tbcPayrollSetup (SetupKey, AutoNumber, ProcessOnce, ViewMacNum, PostOnce, LockEmpnum, ViewLecRate,"
    " ViewLabRate, WithCustomCalendarStatus) VALUES (1, 1, 0, 1, 0, 0, 0, 0, 1)");

// The payroll's tax and contribution tables. Each row belongs to the schedule date of
// the table it is part of; the figures are kept in the order of the save's arguments.
const QString kTaxEntry = QStringLiteral(
    "CREATE TABLE tbpTaxEntry ("
    " EntryType VARCHAR(5) NOT NULL,"
    " TaxCode VARCHAR(20) NOT NULL,"
    " Amount1 {MONEY} NOT NULL DEFAULT 0, Amount2 {MONEY} NOT NULL DEFAULT 0, Amount3 {MONEY} NOT NULL DEFAULT 0,"
    " Amount4 {MONEY} NOT NULL DEFAULT 0, Amount5 {MONEY} NOT NULL DEFAULT 0, Amount6 {MONEY} NOT NULL DEFAULT 0,"
    " Amount7 {MONEY} NOT NULL DEFAULT 0, Amount8 {MONEY} NOT NULL DEFAULT 0, Amount9 {MONEY} NOT NULL DEFAULT 0,"
    " Amount10 {MONEY} NOT NULL DEFAULT 0, Amount11 {MONEY} NOT NULL DEFAULT 0,"
    " Note1 VARCHAR(100) NOT NULL DEFAULT '',"
    " Note2 VARCHAR(100) NOT NULL DEFAULT '',"
    " ScheduleDate {DATE} NOT NULL,"
    " PRIMARY KEY (ScheduleDate, EntryType, TaxCode))");

// The SSS table has no EntryType or TaxCode column. Within a schedule date, its rows are told
// apart only by Amount1, which is why Amount1 alone among its amounts has no default and must be
// given on every insert. For example, two rows for the same ScheduleDate that both have Amount1
// 1000 break the primary key, while the same Amount1 under two different schedule dates can both
// be stored. Amount2 through Amount7 fall back to 0 when an insert leaves them out, and
// ScheduleDate must always be given.
const QString kSSSEntry = QStringLiteral(
    "CREATE TABLE tbpSSSEntry ("
    " Amount1 {MONEY} NOT NULL, Amount2 {MONEY} NOT NULL DEFAULT 0, Amount3 {MONEY} NOT NULL DEFAULT 0,"
    " Amount4 {MONEY} NOT NULL DEFAULT 0, Amount5 {MONEY} NOT NULL DEFAULT 0, Amount6 {MONEY} NOT NULL DEFAULT 0,"
    " Amount7 {MONEY} NOT NULL DEFAULT 0,"
    " ScheduleDate {DATE} NOT NULL,"
    " PRIMARY KEY (ScheduleDate, Amount1))");

// Uses the same keying as the SSS table, by schedule date and Amount1, but has six amount columns
// instead of seven. Amount1 must be given and has no default; the other five fall back to 0. A
// save that writes a whole table for one schedule date can repeat an Amount1 value only under a
// different date. Repeating it under the same date fails on the primary key.
const QString kMedicareEntry = QStringLiteral(
    "CREATE TABLE tbpMedicareEntry ("
    " Amount1 {MONEY} NOT NULL, Amount2 {MONEY} NOT NULL DEFAULT 0, Amount3 {MONEY} NOT NULL DEFAULT 0,"
    " Amount4 {MONEY} NOT NULL DEFAULT 0, Amount5 {MONEY} NOT NULL DEFAULT 0, Amount6 {MONEY} NOT NULL DEFAULT 0,"
    " ScheduleDate {DATE} NOT NULL,"
    " PRIMARY KEY (ScheduleDate, Amount1))");

// The annual tax table is keyed the same way, by ScheduleDate and Amount1, and carries four
// amounts. Unlike tbpTaxEntry it has no TaxCode or EntryType, so one schedule date holds a single
// series of rows, each identified by its Amount1 value. The amounts that are not given in an
// insert are stored as 0.
const QString kTaxAnnualEntry = QStringLiteral(
    "CREATE TABLE tbpTaxAnnualEntry ("
    " Amount1 {MONEY} NOT NULL, Amount2 {MONEY} NOT NULL DEFAULT 0, Amount3 {MONEY} NOT NULL DEFAULT 0,"
    " Amount4 {MONEY} NOT NULL DEFAULT 0,"
    " ScheduleDate {DATE} NOT NULL,"
    " PRIMARY KEY (ScheduleDate, Amount1))");

} // namespace

// Returns the eight statements as one list, built from the same constants each time it is called,
// so every caller receives identical text. The list creates three tables that a seed fills, plus
// four rate tables that start empty: the profile and the setup each get their single row, while
// tax, SSS, medicare and annual tax rows arrive only when something later saves them. Nothing here
// checks whether a table already exists, so running the list against a database that has these
// tables fails at the first CREATE.
QStringList companyTableStatements()
{
    // The order inside the list is required if the statements are run one after another. Each seed
    // INSERT directly follows the CREATE TABLE of the table it fills, so kCompanyProfileSeed needs
    // kCompanyProfile before it, and kPayrollSetupSeed needs kPayrollSetup before it. Moving a
    // seed ahead of its CREATE would make it fail because the table does not exist yet. The four
    // rate tables take no seed and do not depend on each other, so their relative order has no
    // effect.
    return {kCompanyProfile, kCompanyProfileSeed, kPayrollSetup, kPayrollSetupSeed, kTaxEntry, kSSSEntry,
        kMedicareEntry, kTaxAnnualEntry};
}

} // namespace Server
