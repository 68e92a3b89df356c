/*
 * Turns a report code, the dialog's filters and the company profile into the report values a
 * report file reads, along with its title, file and group-tree flag. applyCatalogue runs on
 * activation. It empties values 0 to 29 and takes the catalogue fields of ReportState.
 * fillReportValues runs at each Print/View: it writes the common values first, then lets the
 * code's own branch overwrite some of them, then composes the period line in value 3. applyRemarks
 * feeds the authorization letter through SplitRemarks and TrimSpaces; it is kept apart because
 * fillReportValues writes none of values 30 to 35.
 */
#include "reports/ReportValues.h"

#include "platform/core/Convert.h"
#include "reports/ReportCatalogue.h"
#include "setup/clsCompanySetup.h"

#include <QLocale>
#include <QRegularExpression>

#include <initializer_list>

namespace {

bool oneOf(int code, std::initializer_list<int> codes)
{
    for (int c : codes) {
        if (c == code)
            return true;
    }
    return false;
}

// Both ends are inclusive, so between(code, 21, 24) holds for 21, 22, 23 and 24.
bool between(int code, int from, int to)
{
    return code >= from && code <= to;
}

QString dateText(const std::optional<QDate> &date)
{
    // An absent date gives an empty string, which callers test for: an empty value 14 rules out
    // the FROM ... TO line.
    return date ? Core::formatDate(*date) : QString();
}

// "For the Month of <month>, <year>" of the current payroll date.
QString monthLine(const CompanyFigures &company)
{
    // A payroll date that does not convert gives the bare prefix, so the line still prints. Month
    // names are always English, whatever the system locale.
    const auto date = Core::toDate(company.currentPayrollDate);
    if (!date)
        return QStringLiteral("For the Month of ");
    return QStringLiteral("For the Month of %1, %2")
        .arg(QLocale(QLocale::English).standaloneMonthName(date->month()))
        .arg(date->year());
}

// "First Half of <month>, <year>" or "Second Half of ...".
QString halfLine(const CompanyFigures &company)
{
    // Any text other than exactly "True", an empty one included, counts as the second half.
    const QString half
        = company.isFirstHalf == QLatin1String("True") ? QStringLiteral("First") : QStringLiteral("Second");
    const auto date = Core::toDate(company.currentPayrollDate);
    if (!date)
        return half + QStringLiteral(" Half of ");
    return QStringLiteral("%1 Half of %2, %3")
        .arg(half, QLocale(QLocale::English).standaloneMonthName(date->month()))
        .arg(date->year());
}

QString annualLine(const CompanyFigures &company)
{
    // The annual year may be stored as a date or as a plain year. A date is cut to its year; any
    // other text is printed as it stands.
    QString year = company.annualYear.trimmed();
    if (const auto date = Core::toDate(year))
        year = QString::number(date->year());
    return QStringLiteral("as of December, ") + year;
}

// The period line that some codes compose themselves; empty for the others.
QString ownPeriodLine(int code, const ReportFilters &filters, const CompanyFigures &company)
{
    // Filter 3 is the report group, and "R" picks the regular group.
    const bool regularGroup = filters.code[3] == QLatin1String("R");
    // Order matters here. Codes 17, 18 and 35 appear in both lists, so they take the month line
    // for the regular group and fall through to the half line for any other group.
    if (oneOf(code, {20, 25, 30, 31, 36, 37, 63, 64}) || (oneOf(code, {17, 18, 35}) && regularGroup))
        return monthLine(company);
    if (oneOf(code, {19, 34, 55, 32, 33, 47, 58, 59, 17, 18, 35}))
        return halfLine(company);
    // Gives the part number: 21 to 24 give "1" to "4", and 26 to 29 likewise (27 gives "2").
    if (between(code, 21, 24))
        return QString::number(code - 20);
    if (between(code, 26, 29))
        return QString::number(code - 25);
    if (oneOf(code, {38, 39, 48, 49, 50})) {
        // With no start date the line reads as the whole year. With a start but no end date it
        // ends in "to " followed by nothing.
        if (!filters.dateFrom)
            return QStringLiteral("For The Whole Year");
        return QStringLiteral("From %1 to %2").arg(dateText(filters.dateFrom), dateText(filters.dateTo));
    }
    if (between(code, 51, 53))
        return annualLine(company);
    return {};
}

// Values 2 and 8 of the employee lists 106 and 107.
void listTitle(ReportState &state, const ReportFilters &filters)
{
    // Filter 1 is the employee status; its description, not its code, goes into the title.
    const QString status = filters.description[1];
    // The title is in capitals throughout: the status's description too ("LIST OF ALL
    // ACTIVE EMPLOYEES").
    const QString statusPart = status.trimmed().isEmpty() || status.trimmed() == QLatin1String("UNKNOWN")
        ? QString()
        : QLatin1Char(' ') + status.toUpper();
    auto &v = state.values;
    // For example, status "Active" with group "P" ends as "LIST OF ACTIVE PROBATIONARY EMPLOYEES"
    // with key LISTOFPROBATIONARYEMPLOYEE.
    v[2] = QStringLiteral("LIST OF ALL") + statusPart + QStringLiteral(" EMPLOYEES");
    v[8] = QStringLiteral("LISTOFALLEMPLOYEE");
    const struct {
        const char *group;
        const char *key;
        const char *words;
    } groups[] = {
        {"R", "LISTOFREGULAREMPLOYEE", " REGULAR EMPLOYEES"},
        {"O", "LISTOFCONFIDENTIALEMPLOYEE", " CONFIDENTIAL EMPLOYEES"},
        {"P", "LISTOFPROBATIONARYEMPLOYEE", " PROBATIONARY EMPLOYEES"},
        {"C", "LISTOFCASUALEMPLOYEE", " CASUAL EMPLOYEES"},
    };
    // Group codes are distinct, so at most one row matches. When none does, the all-employees
    // title and key set above stay.
    for (const auto &g : groups) {
        if (filters.code[3] == QLatin1String(g.group)) {
            v[8] = QLatin1String(g.key);
            v[2] = QStringLiteral("LIST OF") + statusPart + QLatin1String(g.words);
        }
    }
    // Gender (filter 6) wins over group and status. A chosen "M" or "F" replaces both title and
    // key and drops the status words.
    if (filters.code[6] == QLatin1String("M")) {
        v[8] = QStringLiteral("GENDER");
        v[2] = QStringLiteral("LIST OF MALE EMPLOYEES");
    } else if (filters.code[6] == QLatin1String("F")) {
        v[8] = QStringLiteral("GENDER");
        v[2] = QStringLiteral("LIST OF FEMALE EMPLOYEES");
    }
    // Applied last, after group or gender, so code 106 always carries the suffix.
    if (state.reportCode == 106)
        v[2] += QStringLiteral(" (BY DEPARTMENT)");
}

QString ledgerTitle(int leaveCode)
{
    static const char *const titles[]
        = {"PATERNITY LEAVE LEDGER", "MATERNITY LEAVE LEDGER", "SICK LEAVE LEDGER", "VACATION LEAVE LEDGER",
            "EMERGENCY LEAVE LEDGER", "STUDY LEAVE LEDGER", "SUSPENSION LEDGER", "OFFICIAL BUSINESS LEDGER"};
    // Leave codes 1 to 8 index the table from 0. Any other code gives an empty title, which leaves
    // the catalogue's title in value 2.
    return leaveCode >= 1 && leaveCode <= 8 ? QLatin1String(titles[leaveCode - 1]) : QString();
}

} // namespace

// Copies the setup's figures into plain strings, so the value functions read CompanyFigures rather
// than clsCompanySetup.
CompanyFigures CompanyFigures::from(const clsCompanySetup &c)
{
    CompanyFigures f;
    f.companyName = c.CompanyName();
    f.address = c.GetCompanyAddress();
    f.administrator = c.Administrator();
    f.oicPersonnel = c.OICPersonnel();
    f.payrollMaster = c.PayrollMaster();
    f.currentPayrollDate = c.GetCurrentPayrollDateByPass();
    f.isFirstHalf = c.IsFirstHalf();
    f.annualYear = c.AnnualYear();
    f.contactNumber1 = c.ContactNumber1();
    f.gsis = c.GSIS();
    f.pagibig = c.Pagibig();
    f.tin = c.TIN();
    f.phic = c.PHIC();
    f.processBonus = c.ProcessBonus();
    f.bonusSecondDate = c.BonusSecondDate();
    return f;
}

void applyCatalogue(ReportState &state)
{
    // Only values 0 to 29 are emptied; the remark values 30 to 35 and the values from 40 on keep
    // their contents.
    for (int i = 0; i < 30; ++i)
        state.values[i].clear();
    // Every activation starts from the code's own row: a code without one shows nothing
    // of the report before it.
    state.title.clear();
    state.file.clear();
    state.sortKey.clear();
    if (const CatalogueRow *row = findCatalogueRow(state.reportCode)) {
        state.title = row->title;
        state.file = row->file;
        state.sortKey = row->sortKey;
    }
}

void fillReportValues(
    ReportState &state, const ReportFilters &filters, const CompanyFigures &company, const QDate &today)
{
    const int code = state.reportCode;
    auto &v = state.values;
    // Set to true again on every call; only the codes listed at the end turn it off.
    state.groupTree = true;

    // The common values come first. The branches below overwrite some of these slots, so this
    // block must stay ahead of them.
    v[0] = company.companyName;
    v[1] = company.address;
    v[2] = state.title;
    v[8] = state.sortKey;
    v[9] = QString::number(code);
    // Values 10 to 13 are filters 0 to 3, 16 to 19 are filters 5 to 8, and 22 to 26 are filters 19
    // to 23. Filter 4 and filters 9 to 13 reach only the branches that use them.
    for (int i = 0; i < 4; ++i)
        v[10 + i] = filters.code[i];
    v[14] = dateText(filters.dateFrom);
    v[15] = dateText(filters.dateTo);
    for (int i = 0; i < 4; ++i)
        v[16 + i] = filters.code[5 + i];
    v[20] = filters.ageFrom;
    v[21] = filters.ageTo;
    for (int i = 0; i < 5; ++i)
        v[22 + i] = filters.code[19 + i];
    v[27] = company.administrator;
    v[28] = company.oicPersonnel;
    v[29] = company.payrollMaster;

    if (oneOf(code, {1, 16})) {
        // Codes 1 and 16 put the training filters 11 to 13 and the S.O. range into values 40 to
        // 44, past the common block.
        v[40] = filters.code[11];
        v[41] = filters.code[12];
        v[42] = filters.code[13];
        v[43] = filters.soFrom;
        v[44] = filters.soTo;
    } else if (code == 14) {
        v[4] = filters.code[9];
        v[5] = filters.code[10];
        v[6] = filters.code[4];
        // While "Any Year" is chosen the school-year values stay empty, whatever the date boxes
        // hold. Value 8 loses the sort key here.
        v[7] = filters.anyYear ? QString() : dateText(filters.schoolYearFrom);
        v[8] = filters.anyYear ? QString() : dateText(filters.schoolYearTo);
    } else if (oneOf(code, {17, 18, 19, 20, 25, 30, 31, 34, 35, 36, 37, 55, 63, 64})) {
        v[4] = company.currentPayrollDate;
    } else if (between(code, 21, 24) || between(code, 26, 29)) {
        v[4] = company.currentPayrollDate;
        // These codes overwrite value 8 (the sort key) and value 9 (the report code) with the TIN
        // and PHIC numbers.
        v[5] = company.contactNumber1;
        v[6] = company.gsis;
        v[7] = company.pagibig;
        v[8] = company.tin;
        v[9] = company.phic;
    } else if (oneOf(code, {32, 33, 47, 58, 59})) {
        v[4] = company.currentPayrollDate;
        // The bonus figures take values 28 and 29, replacing the OIC and payroll master names.
        v[28] = company.processBonus;
        v[29] = company.bonusSecondDate;
    } else if (oneOf(code, {39, 48, 49, 50})) {
        // Filter 4's description names the report, so a description PAYROLL gives "PAYROLL
        // REPORT". With no code the title covers all payroll files.
        v[2] = filters.code[4].isEmpty() ? QStringLiteral("ALL PAYROLL FILE REPORT")
                                         : filters.description[4] + QStringLiteral(" REPORT");
    } else if (between(code, 51, 53)) {
        v[4] = company.annualYear;
        v[5] = company.contactNumber1;
        v[6] = company.gsis;
        v[7] = company.pagibig;
        v[8] = company.tin;
        v[9] = company.phic;
        // Value 14 is the date-from slot. These codes have their own period line, so the FROM ...
        // TO line below never reads the administrator's name.
        v[14] = company.administrator;
    } else if (oneOf(code, {106, 107})) {
        listTitle(state, filters);
    } else if (code == 108) {
        // The date the card credits leave up to; the leave types other than vacation and
        // sick leave print their own lines instead of the card.
        v[4] = Core::formatDate(today);
        v[8] = QString::number(state.leaveCode);
        if (const QString title = ledgerTitle(state.leaveCode); !title.isEmpty())
            v[2] = title;
        const CatalogueRow *row = findCatalogueRow(108);
        // Leave codes 3 and 4 (sick and vacation in ledgerTitle), and any code outside 1 to 8,
        // keep the catalogue row's card file.
        state.file
            = oneOf(state.leaveCode, {1, 2, 5, 6, 7, 8}) ? QStringLiteral("EmployeeLeaveTypeLedger.rpt") : row->file;
    } else if (code == 120) {
        // The job-level list only while the confidential group is chosen.
        const CatalogueRow *row = findCatalogueRow(120);
        // Any group other than "O" keeps the catalogue row's file.
        state.file = filters.code[3] == QLatin1String("O") ? QStringLiteral("EMPLOYEELISTJOBLEVEL.RPT") : row->file;
    }

    // The period line: the code's own, else the date range or the print date.
    const QString own = ownPeriodLine(code, filters, company);
    // A code's own line wins. Otherwise a start date gives "FROM <from> TO <to>", and with neither
    // the line shows today's date as the print date.
    if (!own.isEmpty())
        v[3] = own;
    else if (!v[14].isEmpty())
        v[3] = QStringLiteral("FROM ") + v[14] + QStringLiteral(" TO ") + v[15];
    else
        v[3] = QStringLiteral("Print Date: ") + Core::formatDate(today);

    // These codes print without the group tree.
    if (oneOf(code, {19, 34, 52, 53, 55, 56, 57, 101, 121}) || between(code, 41, 46) || between(code, 60, 62))
        state.groupTree = false;
}

void applyRemarks(ReportState &state, const QString &remarks)
{
    // SplitRemarks trims the text itself, so the raw box text can be passed in.
    const std::array<QString, 5> lines = SplitRemarks(remarks);
    for (int i = 0; i < 5; ++i)
        state.values[30 + i] = lines[i];
    state.values[35] = TrimSpaces(remarks);
}

QString TrimSpaces(const QString &text)
{
    // Only the space character is stripped, from both ends; a text of spaces alone gives an empty
    // string.
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start) == QLatin1Char(' '))
        ++start;
    while (end > start && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(start, end - start);
}

std::array<QString, 5> SplitRemarks(const QString &remarks)
{
    std::array<QString, 5> lines;
    // Each pass takes the next 50 characters. Once the text runs out the remaining lines stay
    // empty, and anything past 250 characters is dropped. For example, a 120-character text gives
    // lines of 50, 50 and 20 characters and two empty lines.
    QString rest = TrimSpaces(remarks);
    for (QString &line : lines) {
        if (rest.isEmpty())
            break;
        // Trimming each piece can leave a line shorter than 50 when a cut falls beside a space.
        line = TrimSpaces(rest.left(50));
        rest = rest.size() > 50 ? rest.mid(50) : QString();
    }
    return lines;
}
