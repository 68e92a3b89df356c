/*
 * Keeps the single company-profile row in memory as text members and handles its reads and writes
 * through stored procedures. RefreshCompany fills the members from sp_GetCompanyProfile by walking
 * a table of column names and member pointers. SaveCompanyProfileCall converts each member with
 * the helpers in the anonymous namespace and orders the values by Server::companyProfileColumns.
 * SaveCompanyProfile then executes that call and reloads the row. Every query shares m_sql and the
 * kept record set m_rs, and each one closes the previous set before opening its own. The tax, SSS,
 * Medicare and annual-tax writers insist that their amounts read as numbers.
 */
#include "setup/clsCompanySetup.h"

#include "bindora/clsBindora.h"
#include "platform/core/Convert.h"
#include "platform/core/Currency.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "portiva/clsPortiva.h"
#include "server/CompanyProcedures.h"
#include "shell/frmMainMDIMirrane.h"
#include "shell/modMirrane.h"
#include "shell/modMirraneMiscs.h"

#include <QHash>

#include <limits>
#include <optional>
#include <stdexcept>

using Db::Call;
using Db::Value;

namespace {

// GetSalaryDate and GetTaxDate return this text when the table-date procedure gives no row, so
// callers compare against it rather than against an empty string.
const QString kNone = QStringLiteral("N-O-N-E");
// This is compared exactly and with case, in firstHalfActive and GetCurrentPayrollDate, so "true"
// does not match here. readYesNo, by contrast, ignores case and accepts numbers.
const QString kTrue = QStringLiteral("True");
// Accumulated, Processed and DataEntered compare the status exactly with this text, so " 1" or
// "1.0" counts as not done.
const QString kDone = QStringLiteral("1");

// A yes/no text: "True" / "False" in any case, or a number (non-zero is yes).
std::optional<bool> readYesNo(const QString &text)
{
    // The text is trimmed first, so " False " still reads as no.
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    // When the text is neither word it falls back to a number: "-1" reads yes, "0" reads no, and
    // "abc" reads as neither.
    if (const auto n = Core::toNumber(t))
        return *n != 0.0;
    return std::nullopt;
}

// This turns "reads as neither" into std::invalid_argument naming the property. The save calls it
// while building values, so a bad flag stops the call before anything is executed.
bool requireYesNo(const QString &text, const char *property)
{
    const auto yes = readYesNo(text);
    if (!yes)
        throw std::invalid_argument(std::string(property) + " does not read as yes or no.");
    return *yes;
}

// The forms of the profile save.
Value quoted(const QString &text)
{
    return Value::text(text);
}

// The text as it is when it reads as a date, else the blank date.
Value dateOrBlank(const QString &text)
{
    // A text that reads as a date goes out unchanged, not reformatted. Anything else becomes the
    // blank date.
    return Value::date(Core::isDate(text) ? text : QString());
}

// Reformatted "MM/dd/yyyy" when it reads as a date, else the blank date.
Value reformattedDate(const QString &text)
{
    // Unlike dateOrBlank, this sends the parsed date rather than the original text. Only SchedDate
    // and CutOffDate use it.
    const auto date = Core::toDate(text);
    return date ? Value::date(*date) : Value::date(QString());
}

// Two decimals, 0.00 when not a number; an empty property becomes "0".
QString amountText(QString &property)
{
    // The reference is non-const, so the change from an empty text to "0" lands on the member
    // itself. After a save call is built, that getter reads "0" even if the call is never
    // executed.
    return FormatAmount(property, 1);
}

Value amount(QString &property)
{
    // A formatted text that does not parse as currency falls back to a default-constructed
    // Core::Currency instead of throwing.
    return Value::money(Core::Currency::parse(amountText(property)).value_or(Core::Currency()));
}

Value flag(const QString &text, const char *property)
{
    // This sends a typed flag. quotedFlag sends the same decision as the text "1" or "0" for the
    // one column that wants text.
    return Value::flag(requireYesNo(text, property));
}

Value quotedFlag(const QString &text, const char *property)
{
    return Value::text(requireYesNo(text, property) ? QStringLiteral("1") : QStringLiteral("0"));
}

// A payroll-side value that goes out bare: it must read as a number.
Value bare(const QString &text, const char *procedure, int position)
{
    // position is only for the error message. For example, SaveTaxEntry's first amount reports
    // position 3, because the type and code take 1 and 2.
    const auto n = Core::toNumber(text);
    if (!n) {
        throw std::invalid_argument(QStringLiteral("Argument %1 of %2 is not a number.")
                                        .arg(position)
                                        .arg(QLatin1String(procedure))
                                        .toStdString());
    }
    return Value::number(*n);
}

// A payroll date for display: "MM/dd/yyyy", or the text itself when it is no date.
QString payrollDateText(const QString &text)
{
    const auto date = Core::toDate(text);
    // A text that does not read as a date is returned unchanged, not blanked.
    return date ? Core::formatDate(*date) : text;
}

// The Amount of the first row of a numbering series, a whole number.
qint64 seriesAmount(const Db::Recordset &set)
{
    bool ok = false;
    // The trimmed text must be a whole 64-bit number. " 41 " gives 41, while "41.5" or an empty
    // value throws Db::Error naming the procedure.
    const qint64 value = set.text(QStringLiteral("Amount")).trimmed().toLongLong(&ok);
    if (!ok)
        throw Db::Error(QStringLiteral("The result of %1 has no whole number in Amount.").arg(set.call().procedure()));
    return value;
}

} // namespace

// RefreshCompany loads and clears every text property through this table in one loop. A text
// member left out of it is neither loaded nor cleared; the retro fields and m_Code are handled by
// hand.
const clsCompanySetup::TextColumn clsCompanySetup::kTextColumns[] = {
    {"CompanyName", &clsCompanySetup::m_CompanyName},
    {"SalTableDate", &clsCompanySetup::m_SalTableDate},
    {"TaxTableDate", &clsCompanySetup::m_TaxTableDate},
    {"OICPersonnel", &clsCompanySetup::m_OICPersonnel},
    {"PayrollDate", &clsCompanySetup::m_PayrollDate},
    {"PreviousDate", &clsCompanySetup::m_PreviousDate},
    {"AnnualYear", &clsCompanySetup::m_AnnualYear},
    {"AttendanceDate", &clsCompanySetup::m_AttendanceDate},
    {"Street", &clsCompanySetup::m_Street},
    {"Barangay", &clsCompanySetup::m_Barangay},
    {"ZIPCode", &clsCompanySetup::m_ZIPCode},
    {"Country", &clsCompanySetup::m_Country},
    {"PayrollMaster", &clsCompanySetup::m_PayrollMaster},
    {"Administrator", &clsCompanySetup::m_Administrator},
    {"TIN", &clsCompanySetup::m_TIN},
    {"GSIS", &clsCompanySetup::m_GSIS},
    {"Pagibig", &clsCompanySetup::m_Pagibig},
    {"BankAccount", &clsCompanySetup::m_BankAccount},
    {"TaxCycle", &clsCompanySetup::m_TaxCycle},
    {"GSISCycle", &clsCompanySetup::m_GSISCycle},
    {"PagibigCycle", &clsCompanySetup::m_PagibigCycle},
    {"BonusCycle", &clsCompanySetup::m_BonusCycle},
    {"BonusFirstDate", &clsCompanySetup::m_BonusFirstDate},
    {"BonusSecondDate", &clsCompanySetup::m_BonusSecondDate},
    {"BankCode", &clsCompanySetup::m_BankCode},
    {"BankAddress", &clsCompanySetup::m_BankAddress},
    {"YearDays", &clsCompanySetup::m_YearDays},
    {"DayHours", &clsCompanySetup::m_DayHours},
    {"PayrollDate2", &clsCompanySetup::m_PayrollDate2},
    {"DataEntryStatus", &clsCompanySetup::m_DataEntryStatus},
    {"DataProcessStatus", &clsCompanySetup::m_DataProcessStatus},
    {"AccumulationStatus", &clsCompanySetup::m_AccumulationStatus},
    {"YearEndStatus", &clsCompanySetup::m_YearEndStatus},
    {"ATMDiskPath", &clsCompanySetup::m_ATMDiskPath},
    {"R3DiskPath", &clsCompanySetup::m_R3DiskPath},
    {"PagibigDiskPath", &clsCompanySetup::m_PagibigDiskPath},
    {"SSSLoanDiskPath", &clsCompanySetup::m_SSSLoanDiskPath},
    {"AlphalistDiskPath", &clsCompanySetup::m_AlphalistDiskPath},
    {"IsFirstHalf", &clsCompanySetup::m_IsFirstHalf},
    {"DataEntryStatus2", &clsCompanySetup::m_DataEntryStatus2},
    {"DataProcessStatus2", &clsCompanySetup::m_DataProcessStatus2},
    {"AccumulationStatus2", &clsCompanySetup::m_AccumulationStatus2},
    {"PreviousDate2", &clsCompanySetup::m_PreviousDate2},
    {"IsSameHalf", &clsCompanySetup::m_IsSameHalf},
    {"IsProjectedTax", &clsCompanySetup::m_IsProjectedTax},
    {"IsTaxDueActual", &clsCompanySetup::m_IsTaxDueActual},
    {"ReportSignatory1", &clsCompanySetup::m_ReportSignatory1},
    {"ReportSignatory2", &clsCompanySetup::m_ReportSignatory2},
    {"ReportSignatory3", &clsCompanySetup::m_ReportSignatory3},
    {"ReportSignatory4", &clsCompanySetup::m_ReportSignatory4},
    {"ReportSignatory5", &clsCompanySetup::m_ReportSignatory5},
    {"ReportSignatory6", &clsCompanySetup::m_ReportSignatory6},
    {"ReportSignatory7", &clsCompanySetup::m_ReportSignatory7},
    {"ReportSignatory8", &clsCompanySetup::m_ReportSignatory8},
    {"ReportSignatory9", &clsCompanySetup::m_ReportSignatory9},
    {"ReportSignatory10", &clsCompanySetup::m_ReportSignatory10},
    {"ContactNumber1", &clsCompanySetup::m_ContactNumber1},
    {"ContactNumber2", &clsCompanySetup::m_ContactNumber2},
    {"PHIC", &clsCompanySetup::m_PHIC},
    {"Others", &clsCompanySetup::m_Others},
    {"IsPagComputed", &clsCompanySetup::m_IsPagComputed},
    {"AnnualStart", &clsCompanySetup::m_AnnualStart},
    {"AnnualEnd", &clsCompanySetup::m_AnnualEnd},
    {"MonthDays", &clsCompanySetup::m_MonthDays},
    {"BonusMonths", &clsCompanySetup::m_BonusMonths},
    {"ProcessBonus", &clsCompanySetup::m_ProcessBonus},
    {"YearDays2", &clsCompanySetup::m_YearDays2},
    {"MonthDays2", &clsCompanySetup::m_MonthDays2},
    {"DayHours2", &clsCompanySetup::m_DayHours2},
    {"IsLatePayroll", &clsCompanySetup::m_IsLatePayroll},
    {"LatePayrollAdjBasis", &clsCompanySetup::m_LatePayrollAdjBasis},
};

// A null connection is not resolved here. connection() resolves it on each use.
clsCompanySetup::clsCompanySetup(Db::Connection *connection)
    : m_connection(connection)
{
}

Db::Connection &clsCompanySetup::connection() const
{
    // With no connection of its own, the object uses whatever SessionConnection() returns at the
    // time of each query.
    if (m_connection)
        return *m_connection;
    return SessionConnection();
}

void clsCompanySetup::openKept()
{
    // m_rs is shared by every query, so the previous set is closed before it is replaced.
    if (m_rs.isOpen())
        m_rs.close();
    // openKept uses open. GetCasualLastEmpnum and GetDateList instead call execute on the
    // connection directly.
    m_rs = connection().open(m_sql);
}

bool clsCompanySetup::RefreshCompany()
{
    m_sql = Call(QStringLiteral("sp_GetCompanyProfile"));
    openKept();
    // When there is no profile row, every text, the retro fields and m_Code are emptied and the
    // numbers set to 0. m_Code is touched only here, never loaded.
    if (m_rs.eof()) {
        m_Code.clear();
        for (const TextColumn &column : kTextColumns)
            (this->*column.member).clear();
        m_MasteralRate = m_RetroDaily = m_RetroMonthly = 0;
        for (QString *value :
            {&m_RetroStart, &m_RetroEnd, &m_RetroApply, &m_RetroCount, &m_RetroAsWhole, &m_SchedDate, &m_CutOffDate})
            value->clear();
    } else {
        // The member pointer selects which QString field receives the column of the same name.
        for (const TextColumn &column : kTextColumns)
            this->*column.member = m_rs.text(QLatin1String(column.name));
        m_RetroStart = m_rs.text(QStringLiteral("RetroStart"));
        m_RetroEnd = m_rs.text(QStringLiteral("RetroEnd"));
        m_RetroApply = m_rs.text(QStringLiteral("RetroApply"));
        m_RetroCount = m_rs.text(QStringLiteral("RetroCount"));
        m_RetroAsWhole = m_rs.text(QStringLiteral("RetroAsWhole"));
        m_SchedDate = m_rs.text(QStringLiteral("SchedDate"));
        m_CutOffDate = m_rs.text(QStringLiteral("CutOffDate"));
        // These three columns are read as numbers rather than text, matching their double members.
        m_MasteralRate = m_rs.number(QStringLiteral("MasteralRate"));
        m_RetroDaily = m_rs.number(QStringLiteral("RetroDaily"));
        m_RetroMonthly = m_rs.number(QStringLiteral("RetroMonthly"));
    }
    // The set is closed once copied, so it is not left open between calls.
    m_rs.close();

    // The status bar is written on both branches, and the method returns true whatever the row
    // held.
    frmMainMDIMirrane::instance().setStatusPanelText(1, QStringLiteral("Current User: ") + gEmployeeName);
    return true;
}

QString clsCompanySetup::GetLastEmpnum()
{
    // Series "001" holds the ordinary employee numbers.
    m_sql = Call(QStringLiteral("sp_GetLastNumber"), {Value::text(QStringLiteral("001"))});
    openKept();
    QString number = QStringLiteral("1");
    if (!m_rs.eof()) {
        const qint64 last = seriesAmount(m_rs);
        // This guards last + 1 against overflow. For example, a last number of 41 gives "42", and
        // an empty series gives "1".
        if (last == std::numeric_limits<qint64>::max())
            throw Db::Error(QStringLiteral("The employee number series has no number left."));
        number = QString::number(last + 1);
    }
    m_rs.close();
    return number;
}

QString clsCompanySetup::GetCasualLastEmpnum()
{
    // Series "002" holds casual numbers. There is no overflow guard, since no addition is made.
    m_sql = Call(QStringLiteral("sp_GetLastNumber"), {Value::text(QStringLiteral("002"))});
    if (m_rs.isOpen())
        m_rs.close();
    m_rs = connection().execute(m_sql);
    // The number is padded to at least six digits and never truncated. For example, 41 gives
    // "C000041", and 1234567 gives "C1234567".
    const QString number = m_rs.eof()
        ? QStringLiteral("C0000001")
        : QStringLiteral("C") + QStringLiteral("%1").arg(seriesAmount(m_rs), 6, 10, QLatin1Char('0'));
    m_rs.close();
    return number;
}

QString clsCompanySetup::GetSalaryDate()
{
    // "S" selects the salary-grade table. GetTaxDate passes "T" for the tax table.
    m_sql = Call(QStringLiteral("sp_GetTableCurrentDate"), {Value::text(QStringLiteral("S"))});
    openKept();
    const QString date = m_rs.eof() ? kNone : m_rs.text(QStringLiteral("CurrentDate"));
    m_rs.close();
    return date;
}

QString clsCompanySetup::GetTaxDate()
{
    m_sql = Call(QStringLiteral("sp_GetTableCurrentDate"), {Value::text(QStringLiteral("T"))});
    openKept();
    const QString date = m_rs.eof() ? kNone : m_rs.text(QStringLiteral("CurrentDate"));
    m_rs.close();
    return date;
}

Db::Call clsCompanySetup::SaveCompanyProfileCall()
{
    // Each column's value as the profile sends it; the save's declared order places them.
    QHash<QString, Value> values;
    // Values are collected by column name so the order of the put lines does not matter; only
    // companyProfileColumns decides the order of arguments.
    const auto put = [&values](const char *column, const Value &value) { values.insert(QLatin1String(column), value); };
    put("CompanyName", quoted(m_CompanyName));
    put("SalTableDate", dateOrBlank(m_SalTableDate));
    put("TaxTableDate", dateOrBlank(m_TaxTableDate));
    put("OICPersonnel", quoted(m_OICPersonnel));
    put("PayrollDate", dateOrBlank(m_PayrollDate));
    put("PreviousDate", dateOrBlank(m_PreviousDate));
    put("AnnualYear", dateOrBlank(m_AnnualYear));
    put("AttendanceDate", dateOrBlank(m_AttendanceDate));
    put("Street", quoted(m_Street));
    put("Barangay", quoted(m_Barangay));
    put("ZIPCode", quoted(m_ZIPCode));
    put("Country", quoted(m_Country));
    put("PayrollMaster", quoted(m_PayrollMaster));
    put("Administrator", quoted(m_Administrator));
    put("TIN", quoted(m_TIN));
    put("GSIS", quoted(m_GSIS));
    put("Pagibig", quoted(m_Pagibig));
    put("BankAccount", quoted(m_BankAccount));
    put("TaxCycle", quoted(m_TaxCycle));
    put("GSISCycle", quoted(m_GSISCycle));
    put("PagibigCycle", quoted(m_PagibigCycle));
    put("BonusCycle", quoted(m_BonusCycle));
    put("BonusFirstDate", dateOrBlank(m_BonusFirstDate));
    put("BonusSecondDate", dateOrBlank(m_BonusSecondDate));
    put("BankCode", quoted(m_BankCode));
    put("BankAddress", quoted(m_BankAddress));
    put("YearDays", amount(m_YearDays));
    put("DayHours", amount(m_DayHours));
    put("PayrollDate2", dateOrBlank(m_PayrollDate2));
    put("DataEntryStatus", quoted(m_DataEntryStatus));
    put("DataProcessStatus", quoted(m_DataProcessStatus));
    put("AccumulationStatus", quoted(m_AccumulationStatus));
    put("YearEndStatus", quoted(m_YearEndStatus));
    put("ATMDiskPath", quoted(m_ATMDiskPath));
    put("R3DiskPath", quoted(m_R3DiskPath));
    put("PagibigDiskPath", quoted(m_PagibigDiskPath));
    put("SSSLoanDiskPath", quoted(m_SSSLoanDiskPath));
    put("AlphalistDiskPath", quoted(m_AlphalistDiskPath));
    // A flag that reads as neither yes nor no throws here, before any call exists, so
    // SaveCompanyProfile writes nothing.
    put("IsFirstHalf", flag(m_IsFirstHalf, "IsFirstHalf"));
    put("DataEntryStatus2", quoted(m_DataEntryStatus2));
    put("DataProcessStatus2", quoted(m_DataProcessStatus2));
    put("AccumulationStatus2", quoted(m_AccumulationStatus2));
    put("PreviousDate2", dateOrBlank(m_PreviousDate2));
    put("IsSameHalf", flag(m_IsSameHalf, "IsSameHalf"));
    put("IsProjectedTax", flag(m_IsProjectedTax, "IsProjectedTax"));
    put("IsTaxDueActual", flag(m_IsTaxDueActual, "IsTaxDueActual"));
    put("ReportSignatory1", quoted(m_ReportSignatory1));
    put("ReportSignatory2", quoted(m_ReportSignatory2));
    put("ReportSignatory3", quoted(m_ReportSignatory3));
    put("ReportSignatory4", quoted(m_ReportSignatory4));
    put("ReportSignatory5", quoted(m_ReportSignatory5));
    put("ReportSignatory6", quoted(m_ReportSignatory6));
    put("ReportSignatory7", quoted(m_ReportSignatory7));
    put("ReportSignatory8", quoted(m_ReportSignatory8));
    put("ReportSignatory9", quoted(m_ReportSignatory9));
    put("ReportSignatory10", quoted(m_ReportSignatory10));
    put("ContactNumber1", quoted(m_ContactNumber1));
    put("ContactNumber2", quoted(m_ContactNumber2));
    put("PHIC", quoted(m_PHIC));
    put("Others", quoted(m_Others));
    // This column gets the flag as the text "1" or "0", not as a typed flag.
    put("IsPagComputed", quotedFlag(m_IsPagComputed, "IsPagComputed"));
    put("AnnualStart", dateOrBlank(m_AnnualStart));
    put("AnnualEnd", dateOrBlank(m_AnnualEnd));
    put("MonthDays", amount(m_MonthDays));
    put("BonusMonths", amount(m_BonusMonths));
    // ProcessBonus goes out as the formatted text rather than as money, though it passes through
    // the same formatting.
    put("ProcessBonus", Value::text(amountText(m_ProcessBonus)));
    put("MasteralRate", Value::number(m_MasteralRate));
    put("RetroDaily", Value::number(m_RetroDaily));
    put("RetroMonthly", Value::number(m_RetroMonthly));
    put("RetroCount", quoted(m_RetroCount));
    put("RetroStart", quoted(m_RetroStart));
    put("RetroEnd", quoted(m_RetroEnd));
    put("RetroApply", quoted(m_RetroApply));
    put("RetroAsWhole", quoted(m_RetroAsWhole));
    // Both dates are parsed and sent as dates, blank when unreadable, instead of being passed
    // through as text.
    put("SchedDate", reformattedDate(m_SchedDate));
    put("CutOffDate", reformattedDate(m_CutOffDate));
    put("YearDays2", amount(m_YearDays2));
    put("MonthDays2", amount(m_MonthDays2));
    put("DayHours2", amount(m_DayHours2));
    // IsLatePayroll goes out as plain text and is not checked as yes or no.
    put("IsLatePayroll", quoted(m_IsLatePayroll));
    put("LatePayrollAdjBasis", quoted(m_LatePayrollAdjBasis));
    Call call(QStringLiteral("sp_SaveCompanyProfile"));
    // Values are taken in the declared column order. A value put under a name missing from that
    // list is never sent, and a listed column with no value trips the assertion in debug builds.
    for (const QString &column : Server::companyProfileColumns()) {
        Q_ASSERT_X(
            values.contains(column), "clsCompanySetup::SaveCompanyProfileCall", "a profile column without a value");
        call << values.value(column);
    }
    return call;
}

void clsCompanySetup::SaveCompanyProfile()
{
    // Building the call can throw before execute, so a refused flag leaves the database untouched.
    // Reloading afterwards makes the members show the stored row.
    m_sql = SaveCompanyProfileCall();
    connection().execute(m_sql);
    RefreshCompany();
}

Db::Recordset clsCompanySetup::GetDateList(const QString &table)
{
    m_sql = Call(QStringLiteral("sp_GetDateList"), {Value::text(table)});
    // This replaces the kept set, so a set returned by an earlier GetDateList is closed through
    // m_rs here.
    if (m_rs.isOpen())
        m_rs.close();
    m_rs = connection().execute(m_sql);
    // The returned set is also the object's kept set. The next query through this object closes
    // the kept set first.
    return m_rs;
}

bool clsCompanySetup::firstHalfActive() const
{
    // An exact, case-sensitive match: "true" or "1" selects the second half here.
    return m_IsFirstHalf == kTrue;
}

QString clsCompanySetup::GetCurrentPayrollDateByPass() const
{
    return payrollDateText(firstHalfActive() ? m_PayrollDate : m_PayrollDate2);
}

QString clsCompanySetup::GetCurrentPayrollDate() const
{
    // When IsSameHalf is exactly "True", PayrollDate is used whatever IsFirstHalf holds.
    return m_IsSameHalf == kTrue ? payrollDateText(m_PayrollDate) : GetCurrentPayrollDateByPass();
}

QString clsCompanySetup::GetCompanyAddress() const
{
    // The town lookup needs the running lookup component, so without it the method throws instead
    // of building a partial address.
    if (!gBuild)
        throw std::runtime_error("The lookup component is not running.");
    const QString town = gBuild->objZIPCode.GetItem(m_ZIPCode);
    QString address = m_Street;
    if (!m_Barangay.isEmpty())
        address += QStringLiteral(", ") + m_Barangay;
    // "UNKNOWN" from the lookup means the ZIP code has no town. For example, Street "12 Main" with
    // no Barangay and an unknown code gives just "12 Main".
    if (town != QLatin1String("UNKNOWN"))
        address += QStringLiteral(", ") + town;
    return address;
}

void clsCompanySetup::SaveTaxEntry(const QString &entryType, const QString &code, const QString &amount1,
    const QString &amount2, const QString &amount3, const QString &amount4, const QString &amount5,
    const QString &amount6, const QString &amount7, const QString &amount8, const QString &amount9,
    const QString &amount10, const QString &amount11, const QString &note1, const QString &note2,
    const QString &scheduleDate)
{
    Q_UNUSED(entryType); // the entries written here are always of type M
    const char *procedure = "sp_SaveTaxEntry";
    Call call(QString::fromLatin1(procedure));
    call << Value::text(QStringLiteral("M")) << Value::text(code);
    // Type and code take positions 1 and 2, so the amounts are numbered from 3. The notes and date
    // that follow go out as text without checks.
    int position = 3;
    for (const QString *value : {&amount1, &amount2, &amount3, &amount4, &amount5, &amount6, &amount7, &amount8,
             &amount9, &amount10, &amount11})
        call << bare(*value, procedure, position++);
    call << Value::text(note1) << Value::text(note2) << Value::text(scheduleDate);
    m_sql = call;
    connection().execute(m_sql);
}

void clsCompanySetup::SaveSSSEntry(const QString &amount1, const QString &amount2, const QString &amount3,
    const QString &amount4, const QString &amount5, const QString &amount6, const QString &amount7,
    const QString &scheduleDate)
{
    const char *procedure = "sp_SaveSSSEntry";
    Call call(QString::fromLatin1(procedure));
    // The amounts are the first arguments here, so their positions start at 1.
    int position = 1;
    for (const QString *value : {&amount1, &amount2, &amount3, &amount4, &amount5, &amount6, &amount7})
        call << bare(*value, procedure, position++);
    call << Value::text(scheduleDate);
    m_sql = call;
    connection().execute(m_sql);
}

void clsCompanySetup::SaveMedicareEntry(const QString &amount1, const QString &amount2, const QString &amount3,
    const QString &amount4, const QString &amount5, const QString &amount6, const QString &scheduleDate)
{
    const char *procedure = "sp_SaveMedicareEntry";
    Call call(QString::fromLatin1(procedure));
    // As in SaveSSSEntry, the amounts are numbered from 1. Only the schedule date after them is
    // text.
    int position = 1;
    for (const QString *value : {&amount1, &amount2, &amount3, &amount4, &amount5, &amount6})
        call << bare(*value, procedure, position++);
    call << Value::text(scheduleDate);
    m_sql = call;
    connection().execute(m_sql);
}

void clsCompanySetup::SaveTaxAnnualEntry(const QString &amount1, const QString &amount2, const QString &amount3,
    const QString &amount4, const QString &scheduleDate)
{
    const char *procedure = "sp_SaveTaxAnnualEntry";
    Call call(QString::fromLatin1(procedure));
    // The four amounts take positions 1 to 4, and the schedule date is sent as unchecked text.
    int position = 1;
    for (const QString *value : {&amount1, &amount2, &amount3, &amount4})
        call << bare(*value, procedure, position++);
    call << Value::text(scheduleDate);
    m_sql = call;
    connection().execute(m_sql);
}

bool clsCompanySetup::Accumulated() const
{
    // This reads IsFirstHalf leniently, ignoring case and accepting numbers, while firstHalfActive
    // needs exactly "True". So "true" picks the first-half status here but PayrollDate2 in
    // GetCurrentPayrollDateByPass.
    return (requireYesNo(m_IsFirstHalf, "IsFirstHalf") ? m_AccumulationStatus : m_AccumulationStatus2) == kDone;
}

bool clsCompanySetup::Processed() const
{
    return (requireYesNo(m_IsFirstHalf, "IsFirstHalf") ? m_DataProcessStatus : m_DataProcessStatus2) == kDone;
}

bool clsCompanySetup::DataEntered() const
{
    return (requireYesNo(m_IsFirstHalf, "IsFirstHalf") ? m_DataEntryStatus : m_DataEntryStatus2) == kDone;
}

clsCompanySetup &gCompanySetup()
{
    // A function-local static is created on the first call. It uses the default null connection,
    // so it always works on the session's connection.
    static clsCompanySetup instance;
    return instance;
}
