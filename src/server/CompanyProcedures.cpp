/*
 * Registers the company profile, payroll setup, employee-number, and tax and contribution table
 * procedures. The profile is driven by kProfileColumns: its order fixes the SELECT list, the
 * INSERT columns with their placeholders, and which Args conversion each positional argument gets,
 * so all three stay aligned. The profile is a single row under ProfileKey 1, upserted with ON
 * CONFLICT. Entry tables are upserted by schedule date plus their key columns, and date lists read
 * the distinct schedule dates back from them.
 */
#include "server/CompanyProcedures.h"

#include "platform/db/Error.h"
#include "server/Registry.h"

#include <QStringList>

#include <optional>

namespace Server {

namespace {

// How a profile column is stored, bound and returned.
enum class Kind {
    Text, // text as sent
    Date, // a date or NULL; returned "MM/dd/yyyy"
    Amount, // a number with up to four decimals
    Status, // a half-month status, a whole number (0 not done, 1 done, 2 in part)
    Flag, // a yes/no switch stored 0/1; returned "True" / "False"
    Rate, // a fraction (double)
};

// `name` goes into the SQL verbatim, and `kind` picks both the SELECT formatting and the
// conversion of the matching argument.
struct Column {
    const char *name;
    Kind kind;
};

// The profile's columns in the order sp_SaveCompanyProfile receives them: the record's
// 71 properties with the masteral rate and the nine retro and schedule values after
// ProcessBonus (the retro count before the retro dates).
constexpr Column kProfileColumns[] = {
    {"CompanyName", Kind::Text},
    {"SalTableDate", Kind::Date},
    {"TaxTableDate", Kind::Date},
    {"OICPersonnel", Kind::Text},
    {"PayrollDate", Kind::Date},
    {"PreviousDate", Kind::Date},
    {"AnnualYear", Kind::Date},
    {"AttendanceDate", Kind::Date},
    {"Street", Kind::Text},
    {"Barangay", Kind::Text},
    {"ZIPCode", Kind::Text},
    {"Country", Kind::Text},
    {"PayrollMaster", Kind::Text},
    {"Administrator", Kind::Text},
    {"TIN", Kind::Text},
    {"GSIS", Kind::Text},
    {"Pagibig", Kind::Text},
    {"BankAccount", Kind::Text},
    {"TaxCycle", Kind::Text},
    {"GSISCycle", Kind::Text},
    {"PagibigCycle", Kind::Text},
    {"BonusCycle", Kind::Text},
    {"BonusFirstDate", Kind::Date},
    {"BonusSecondDate", Kind::Date},
    {"BankCode", Kind::Text},
    {"BankAddress", Kind::Text},
    {"YearDays", Kind::Amount},
    {"DayHours", Kind::Amount},
    {"PayrollDate2", Kind::Date},
    {"DataEntryStatus", Kind::Status},
    {"DataProcessStatus", Kind::Status},
    {"AccumulationStatus", Kind::Status},
    {"YearEndStatus", Kind::Status},
    {"ATMDiskPath", Kind::Text},
    {"R3DiskPath", Kind::Text},
    {"PagibigDiskPath", Kind::Text},
    {"SSSLoanDiskPath", Kind::Text},
    {"AlphalistDiskPath", Kind::Text},
    {"IsFirstHalf", Kind::Flag},
    {"DataEntryStatus2", Kind::Status},
    {"DataProcessStatus2", Kind::Status},
    {"AccumulationStatus2", Kind::Status},
    {"PreviousDate2", Kind::Date},
    {"IsSameHalf", Kind::Flag},
    {"IsProjectedTax", Kind::Flag},
    {"IsTaxDueActual", Kind::Flag},
    {"ReportSignatory1", Kind::Text},
    {"ReportSignatory2", Kind::Text},
    {"ReportSignatory3", Kind::Text},
    {"ReportSignatory4", Kind::Text},
    {"ReportSignatory5", Kind::Text},
    {"ReportSignatory6", Kind::Text},
    {"ReportSignatory7", Kind::Text},
    {"ReportSignatory8", Kind::Text},
    {"ReportSignatory9", Kind::Text},
    {"ReportSignatory10", Kind::Text},
    {"ContactNumber1", Kind::Text},
    {"ContactNumber2", Kind::Text},
    {"PHIC", Kind::Text},
    {"Others", Kind::Text},
    {"IsPagComputed", Kind::Flag},
    {"AnnualStart", Kind::Date},
    {"AnnualEnd", Kind::Date},
    {"MonthDays", Kind::Amount},
    {"BonusMonths", Kind::Amount},
    {"ProcessBonus", Kind::Amount},
    {"MasteralRate", Kind::Rate},
    {"RetroDaily", Kind::Rate},
    {"RetroMonthly", Kind::Rate},
    {"RetroCount", Kind::Text},
    {"RetroStart", Kind::Text},
    {"RetroEnd", Kind::Text},
    {"RetroApply", Kind::Text},
    {"RetroAsWhole", Kind::Text},
    {"SchedDate", Kind::Date},
    {"CutOffDate", Kind::Date},
    {"YearDays2", Kind::Amount},
    {"MonthDays2", Kind::Amount},
    {"DayHours2", Kind::Amount},
    {"IsLatePayroll", Kind::Text},
    {"LatePayrollAdjBasis", Kind::Text},
};
constexpr int kProfileValues = int(std::size(kProfileColumns));
// The count fixes the save's arity, so adding a column means updating this assert and the caller's
// argument list together.
static_assert(kProfileValues == 81);

QString selectProfile()
{
    QStringList list;
    for (const Column &column : kProfileColumns) {
        const QString name = QLatin1String(column.name);
        switch (column.kind) {
        case Kind::Date:
            // Dates come back as text through mdy(), under their own column name.
            list << QStringLiteral("mdy(%1) AS %1").arg(name);
            break;
        case Kind::Flag:
            // Any non-zero stored flag reads as 'True'.
            list << QStringLiteral("CASE WHEN %1 <> 0 THEN 'True' ELSE 'False' END AS %1").arg(name);
            break;
        default:
            // Text, amount, status and rate columns are returned as stored.
            list << name;
        }
    }
    // Ordered by ProfileKey so that, if more rows exist, the lowest key comes first.
    return QStringLiteral("SELECT ") + list.join(QStringLiteral(", "))
        + QStringLiteral(" FROM tbcCompanyProfile ORDER BY ProfileKey");
}

QString saveProfile()
{
    QStringList names;
    QStringList updates;
    for (const Column &column : kProfileColumns) {
        const QString name = QLatin1String(column.name);
        names << name;
        // `excluded.` takes the incoming value, so a conflict overwrites every profile column;
        // ProfileKey is not in the list and is never changed.
        updates << QStringLiteral("%1 = excluded.%1").arg(name);
    }
    QStringList marks;
    for (int i = 0; i < kProfileValues; ++i)
        marks << QStringLiteral("?");
    // The key is fixed at 1, so every save inserts or replaces the same single row.
    return QStringLiteral("INSERT INTO tbcCompanyProfile (ProfileKey, ") + names.join(QStringLiteral(", "))
        + QStringLiteral(") VALUES (1, ") + marks.join(QStringLiteral(", "))
        + QStringLiteral(") ON CONFLICT (ProfileKey) DO UPDATE SET ") + updates.join(QStringLiteral(", "));
}

// The profile's values to bind. Numbers that do not read as numbers are refused.
QVariantList profileValues(const Args &a)
{
    QVariantList values;
    for (int i = 0; i < kProfileValues; ++i) {
        // Argument i feeds column i. Index 29 (DataEntryStatus) goes through integer(), so "1"
        // binds 1 and "1.6" binds 2.
        switch (kProfileColumns[i].kind) {
        case Kind::Text:
            values << a.text(i);
            break;
        case Kind::Date:
            values << a.date(i);
            break;
        case Kind::Amount:
            // A blank amount binds as a zero Currency; non-numeric text throws.
            values << a.money(i);
            break;
        case Kind::Status:
            values << a.integer(i);
            break;
        case Kind::Flag:
            values << a.flag(i);
            // Any number is accepted and non-zero binds 1.
            break;
        case Kind::Rate:
            values << a.number(i);
            break;
        }
    }
    return values;
}

// The employee number series. Nothing advances them: each is read off the numbers in
// use, so the number the program proposes is free when it proposes it.
enum class Series { Ordinary, Casual };

// The value of a run of digits (leading zeros aside); nothing when it is not all
// digits or too long to count with.
std::optional<qint64> digitsValue(QStringView digits)
{
    if (digits.isEmpty())
        return std::nullopt;
    for (const QChar ch : digits) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return std::nullopt;
    }
    // Leading zeros are stripped, keeping at least one digit: "00042" becomes "42" and "000"
    // becomes "0".
    while (digits.size() > 1 && digits.front() == QLatin1Char('0'))
        digits = digits.mid(1);
    // Any 18-digit value fits in qint64, while 19 digits could overflow, so longer runs are
    // rejected.
    if (digits.size() > 18)
        return std::nullopt;
    return digits.toLongLong();
}

std::optional<qint64> highestInUse(Db::Connection &c, Series series)
{
    // The casual series reads only numbers starting with "C" in either case, with the pattern
    // bound as a value.
    const Db::Recordset numbers = series == Series::Ordinary
        ? c.select(QStringLiteral("SELECT EmpNum FROM tbcMaster"))
        : c.select(QStringLiteral("SELECT EmpNum FROM tbcMaster WHERE UPPER(EmpNum) LIKE ?"), {QStringLiteral("C%")});
    std::optional<qint64> highest;
    for (const QVariantList &row : numbers.rows()) {
        const QString number = row.value(0).toString();
        // Casual numbers drop their first character: "C0012" gives 12. In the ordinary series
        // "C0012" is not all digits and is skipped.
        const QStringView digits = series == Series::Ordinary ? QStringView(number) : QStringView(number).mid(1);
        const std::optional<qint64> value = digitsValue(digits);
        // Numbers that are not digits are ignored; with none readable the result is empty.
        if (value && (!highest || *value > *highest))
            highest = value;
    }
    return highest;
}

Db::Recordset lastNumber(Db::Connection &c, const Args &a)
{
    const QString series = a.text(0).trimmed();
    const QStringList columns{QStringLiteral("Amount")};
    if (series == QLatin1String("001")) {
        const auto highest = highestInUse(c, Series::Ordinary);
        // Series "001" returns the highest number in use itself, and an empty table gives no row.
        // Series "002" adds one, so a highest of C0007 gives 8.
        return highest ? Db::Recordset(columns, {{*highest}}) : Db::Recordset(columns, {});
    }
    if (series == QLatin1String("002")) {
        // The program hands the casual number out as it comes, so it is the next one.
        const auto highest = highestInUse(c, Series::Casual);
        return highest ? Db::Recordset(columns, {{*highest + 1}}) : Db::Recordset(columns, {});
    }
    // Any other series text is refused.
    throw Db::Error(QStringLiteral("There is no such numbering series."));
}

// The payroll's tax and contribution tables, by the name sp_GetDateList takes.
struct EntryTable {
    const char *list;
    const char *table;
};
constexpr EntryTable kEntryTables[] = {
    {"Tax", "tbpTaxEntry"},
    {"SSS", "tbpSSSEntry"},
    {"Medicare", "tbpMedicareEntry"},
    {"TaxAnnual", "tbpTaxAnnualEntry"},
};

QVariant scheduleDate(const Args &a, int i)
{
    // a.date() gives NULL for both blank and unreadable text, so either is refused; a schedule
    // date is required.
    const QVariant date = a.date(i);
    if (date.isNull())
        throw Db::Error(QStringLiteral("argument %1 is not a date.").arg(i + 1));
    return date;
}

QVariantList amounts(const Args &a, int first, int count)
{
    QVariantList values;
    for (int i = first; i < first + count; ++i)
        values << a.money(i);
    return values;
}

// INSERT ... ON CONFLICT for a row of `amountCount` amounts and a schedule date, keyed
// by `key`; `leading` columns come before the amounts.
QString saveEntry(
    const QString &table, const QStringList &leading, int amountCount, const QStringList &trailing, const QString &key)
{
    // For the tax table this yields EntryType, TaxCode, Amount1 to Amount11, Note1, Note2 and
    // ScheduleDate, 16 columns matching its 16 arguments.
    QStringList columns = leading;
    for (int i = 1; i <= amountCount; ++i)
        columns << QStringLiteral("Amount%1").arg(i);
    columns << trailing << QStringLiteral("ScheduleDate");
    QStringList marks;
    QStringList updates;
    // The key is split on ", " exactly, so callers must write it with that separator. Key columns
    // are left out of the update.
    const QStringList keyColumns = key.split(QStringLiteral(", "));
    for (const QString &column : columns) {
        marks << QStringLiteral("?");
        if (!keyColumns.contains(column))
            updates << QStringLiteral("%1 = excluded.%1").arg(column);
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT (%4) DO UPDATE SET %5")
        .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")), key,
            updates.join(QStringLiteral(", ")));
}

// A bracket table: `count` amounts, then the schedule date; keyed by date and the first amount.
void addBracketWriter(Registry &registry, const QString &procedure, const QString &table, int count)
{
    // With count 7 this writes Amount1 to Amount7 plus ScheduleDate from 8 arguments, keyed by
    // date and the first amount.
    const QString sql = saveEntry(table, {}, count, {}, QStringLiteral("ScheduleDate, Amount1"));
    // sql and count are captured by value, so the handler keeps them after this function returns.
    registry.addWrite(procedure, count + 1, [sql, count](Db::Connection &c, const Args &a) {
        // Amounts come from arguments 0 to count-1, and the schedule date from argument count.
        c.exec(sql, amounts(a, 0, count) << scheduleDate(a, count));
        return Db::Recordset();
    });
}

} // namespace

QStringList companyProfileColumns()
{
    QStringList names;
    // The names follow the save's argument order.
    for (const Column &column : kProfileColumns)
        names << QLatin1String(column.name);
    return names;
}

void registerCompanyProcedures(Registry &registry)
{
    // The statement text is built once at registration and captured.
    registry.addRead(QStringLiteral("sp_GetCompanyProfile"), 0,
        [sql = selectProfile()](Db::Connection &c, const Args &) { return c.select(sql); });

    registry.addWrite(QStringLiteral("sp_SaveCompanyProfile"), kProfileValues,
        [sql = saveProfile()](Db::Connection &c, const Args &a) {
            c.exec(sql, profileValues(a));
            return Db::Recordset();
        });

    registry.addRead(QStringLiteral("sp_GetPayrollSetup"), 0, [](Db::Connection &c, const Args &) {
        return c.select(QStringLiteral("SELECT AutoNumber, ProcessOnce, ViewMacNum, PostOnce, LockEmpnum,"
                                       " ViewLecRate, ViewLabRate, WithCustomCalendarStatus"
                                       " FROM tbcPayrollSetup ORDER BY SetupKey"));
    });

    registry.addRead(QStringLiteral("sp_GetLastNumber"), 1, lastNumber);

    // Tax arguments: 0 entry type, 1 tax code, 2 to 12 the eleven amounts, 13 and 14 the notes, 15
    // the schedule date.
    const QString saveTax
        = saveEntry(QStringLiteral("tbpTaxEntry"), {QStringLiteral("EntryType"), QStringLiteral("TaxCode")}, 11,
            {QStringLiteral("Note1"), QStringLiteral("Note2")}, QStringLiteral("ScheduleDate, EntryType, TaxCode"));
    registry.addWrite(QStringLiteral("sp_SaveTaxEntry"), 16, [saveTax](Db::Connection &c, const Args &a) {
        c.exec(saveTax,
            QVariantList{a.text(0), a.text(1)} << amounts(a, 2, 11) << a.text(13) << a.text(14) << scheduleDate(a, 15));
        return Db::Recordset();
    });
    addBracketWriter(registry, QStringLiteral("sp_SaveSSSEntry"), QStringLiteral("tbpSSSEntry"), 7);
    addBracketWriter(registry, QStringLiteral("sp_SaveMedicareEntry"), QStringLiteral("tbpMedicareEntry"), 6);
    addBracketWriter(registry, QStringLiteral("sp_SaveTaxAnnualEntry"), QStringLiteral("tbpTaxAnnualEntry"), 4);

    registry.addRead(QStringLiteral("sp_GetDateList"), 1, [](Db::Connection &c, const Args &a) {
        const QString list = a.text(0).trimmed();
        for (const EntryTable &entry : kEntryTables) {
            // The list name is matched ignoring case, and the first match is used.
            if (list.compare(QLatin1String(entry.list), Qt::CaseInsensitive) != 0)
                continue;
            // Grouped and ordered by the stored date (the qualified name), not by its text.
            return c.select(QStringLiteral("SELECT mdy(t.ScheduleDate) AS ScheduleDate FROM %1 t"
                                           " GROUP BY t.ScheduleDate ORDER BY t.ScheduleDate DESC")
                                .arg(QLatin1String(entry.table)));
        }
        // A name matching no entry table is refused.
        throw Db::Error(QStringLiteral("There is no such date list."));
    });
}

} // namespace Server
