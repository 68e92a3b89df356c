/*
 * Registers the procedures that read the dated salary-grade and tax tables, copy one tax table
 * into the working rows tbpCurrentTaxTable, and keep the custom calendar statuses. A kind argument
 * passes through tableOfKind, which yields one of two fixed table names, so the only text spliced
 * into SQL is the program's own. currentTableDate serves both the current-date read and the
 * restore, which falls back to it when the company profile names no date. Amount columns leave
 * through withAmounts as two-decimal text, and the calendar save binds the upsert that
 * customCalendarStatusTable declares.
 */
#include "server/SalaryTaxProcedures.h"

#include "platform/core/Clock.h"
#include "platform/core/Convert.h"
#include "platform/core/Currency.h"
#include "platform/db/Error.h"
#include "server/Registry.h"

#include <QDate>

#include <initializer_list>

namespace Server {

namespace {

const QString kSalaryTable = QStringLiteral("tbcSalaryTable");
const QString kTaxTable = QStringLiteral("tbcTaxTable");

// The dated table that argument i names: 'S' the salary-grade table, 'T' the tax table.
const QString &tableOfKind(const Args &a, int i)
{
    // Trimmed and upper-cased first, so ' s ' picks the salary table; anything else is refused
    // with its 1-based position, so index 0 reports 'argument 1'.
    const QString kind = a.text(i).trimmed().toUpper();
    if (kind == QLatin1String("S"))
        return kSalaryTable;
    if (kind == QLatin1String("T"))
        return kTaxTable;
    throw Db::Error(QStringLiteral("argument %1 must be 'S' or 'T'.").arg(i + 1));
}

// The table in force: its latest schedule date that is not after today. No row when
// every version lies ahead (or there is none).
Db::Recordset currentTableDate(Db::Connection &c, const QString &table)
{
    // The table name is one of the two above, never a caller's text.
    return c.select(QStringLiteral("SELECT mdy(TableDate) AS CurrentDate FROM %1 WHERE TableDate <= ?"
                                   " GROUP BY TableDate ORDER BY TableDate DESC LIMIT 1")
                        .arg(table),
        {Core::Clock::today()});
}

// An amount as "0.00" text; NULL stays NULL (a bracket without an upper limit).
QVariant amountText(const QVariant &value)
{
    // NULL is returned as it came, so a top bracket's missing UpperLimit stays NULL instead of
    // becoming an amount.
    if (value.isNull())
        return value;
    Core::Currency money;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        // Whole numbers are taken as whole currency: 1500 becomes 1500 times Scale units and is
        // written '1500.00'.
        money = Core::Currency::fromUnits(value.toLongLong() * Core::Currency::Scale);
        break;
    case QMetaType::QString:
        // Text that does not parse becomes a default Currency rather than an error.
        money = Core::Currency::parse(value.toString()).value_or(Core::Currency());
        break;
    default:
        money = Core::Currency::fromDouble(value.toDouble());
        break;
    }
    return money.toFixed(2);
}

// The set with its amount columns written alike on both engines.
Db::Recordset withAmounts(const Db::Recordset &set, std::initializer_list<int> amountColumns)
{
    // A copy: the rows are rewritten and a new set is built from them with the same columns,
    // leaving `set` as it was.
    QList<QVariantList> rows = set.rows();
    for (QVariantList &row : rows) {
        // Column numbers count from 0 in the select list, so {1, 2, 3} of the tax read are
        // LowerLimit, UpperLimit and BaseTax, while Bracket and ExcessRate pass unchanged.
        for (const int column : amountColumns)
            row[column] = amountText(row.at(column));
    }
    return Db::Recordset(set.columns(), rows);
}

// A figure of the custom calendar: present and a number.
QVariant calendarFigure(const Args &a, int i)
{
    // A blank or all-space figure is refused here with its 1-based position, before a.number reads
    // it.
    if (a.text(i).trimmed().isEmpty())
        throw Db::Error(QStringLiteral("argument %1 is empty.").arg(i + 1));
    return a.number(i);
}

} // namespace

TableDeclaration customCalendarStatusTable()
{
    using T = Column::Type;
    TableDeclaration t;
    t.table = QStringLiteral("tbpCustomCalendarStatus");
    t.columns = {{QStringLiteral("EmpNum"), T::Text, 20},
        {QStringLiteral("YearDays"), T::Number, 0, QStringLiteral("NOT NULL")},
        {QStringLiteral("MonthDays"), T::Number, 0, QStringLiteral("NOT NULL")},
        {QStringLiteral("DayHours"), T::Number, 0, QStringLiteral("NOT NULL")}};
    // EmpNum alone is the key: one row per employee number.
    t.key = {QStringLiteral("EmpNum")};
    t.employeeColumn.clear();
    // Written out below: the save refuses an empty number or figure first.
    t.save = {QStringLiteral("sp_SaveEmployeeCustomCalendarStatus"),
        {QStringLiteral("EmpNum"), QStringLiteral("YearDays"), QStringLiteral("MonthDays"), QStringLiteral("DayHours")},
        {}};
    return t;
}

void registerSalaryTaxProcedures(Registry &registry)
{
    // Many rows share one TableDate, so GROUP BY gives each schedule date once.
    registry.addRead(QStringLiteral("sp_GetTableDates"), 1, [](Db::Connection &c, const Args &a) {
        return c.select(QStringLiteral("SELECT mdy(TableDate) AS SchedDate FROM %1"
                                       " GROUP BY TableDate ORDER BY TableDate DESC")
                            .arg(tableOfKind(a, 0)));
    });

    registry.addRead(QStringLiteral("sp_GetSalaryTable"), 1, [](Db::Connection &c, const Args &a) {
        const Db::Recordset set
            = c.select(QStringLiteral("SELECT Grade, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8"
                                      " FROM tbcSalaryTable WHERE TableDate = ? ORDER BY Grade"),
                {a.date(0)});
        // Grade, column 0, stays as read; Step1 to Step8 become amount text.
        return withAmounts(set, {1, 2, 3, 4, 5, 6, 7, 8});
    });

    registry.addRead(QStringLiteral("sp_GetTaxTable"), 1, [](Db::Connection &c, const Args &a) {
        const Db::Recordset set = c.select(QStringLiteral("SELECT Bracket, LowerLimit, UpperLimit, BaseTax, ExcessRate"
                                                          " FROM tbcTaxTable WHERE TableDate = ? ORDER BY Bracket"),
            {a.date(0)});
        return withAmounts(set, {1, 2, 3});
    });

    registry.addRead(QStringLiteral("sp_GetTableCurrentDate"), 1,
        [](Db::Connection &c, const Args &a) { return currentTableDate(c, tableOfKind(a, 0)); });

    registry.addWrite(QStringLiteral("sp_RestoreCurrentTaxData"), 0, [](Db::Connection &c, const Args &) {
        // The profile's tax table date; without one, the table in force.
        const Db::Recordset profile
            = c.select(QStringLiteral("SELECT mdy(TaxTableDate) AS TaxTableDate FROM tbcCompanyProfile"));
        // An empty or missing profile date falls to the table in force: with schedules dated last
        // year, this year and next year, that is this year's.
        QString dateText = profile.eof() ? QString() : profile.text(QStringLiteral("TaxTableDate"));
        if (dateText.isEmpty()) {
            const Db::Recordset current = currentTableDate(c, kTaxTable);
            dateText = current.eof() ? QString() : current.text(QStringLiteral("CurrentDate"));
        }
        // When neither source gives a date that toDate can read, the restore is refused.
        const std::optional<QDate> date = Core::toDate(dateText);
        if (!date)
            throw Db::Error(QStringLiteral("There is no tax table in force to restore."));
        // Checked before anything is deleted, so a date without rows is refused and the working
        // rows stay as they were.
        if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM tbcTaxTable WHERE TableDate = ?"), {*date}).toLongLong() == 0)
            throw Db::Error(QStringLiteral("There is no tax table of %1 to restore.").arg(dateText));

        // Locked before its delete, as the calendar clear below does; the delete and insert both
        // run in the registry's transaction for writes.
        c.lockForReplace(QStringLiteral("tbpCurrentTaxTable"));
        c.exec(QStringLiteral("DELETE FROM tbpCurrentTaxTable"));
        c.exec(QStringLiteral("INSERT INTO tbpCurrentTaxTable (Bracket, LowerLimit, UpperLimit, BaseTax, ExcessRate,"
                              " TableDate)"
                              " SELECT Bracket, LowerLimit, UpperLimit, BaseTax, ExcessRate, TableDate"
                              " FROM tbcTaxTable WHERE TableDate = ?"),
            {*date});
        return Db::Recordset();
    });

    registry.addRead(QStringLiteral("sp_GetEmployeeCustomCalendarStatus"), 0, [](Db::Connection &c, const Args &) {
        // The LEFT JOINs keep a status whose number is in no master row, with an empty department
        // and name. Lastname L with Firstname F gives 'L, F'; with no first name, just 'L'.
        return c.select(QStringLiteral("SELECT COALESCE(d.Description, '') AS Department, s.EmpNum,"
                                       " COALESCE(m.Lastname, '') || CASE WHEN COALESCE(m.Firstname, '') = '' THEN ''"
                                       " ELSE ', ' || m.Firstname END AS EmployeeName,"
                                       " s.YearDays, s.MonthDays, s.DayHours"
                                       " FROM tbpCustomCalendarStatus s"
                                       " LEFT JOIN tbcMaster m ON m.EmpNum = s.EmpNum"
                                       " LEFT JOIN tbcDepartment d ON d.Code = m.DepartmentCode"
                                       " ORDER BY UPPER(COALESCE(d.Description, '')), UPPER(COALESCE(m.Lastname, '')),"
                                       " UPPER(COALESCE(m.Firstname, '')), s.EmpNum"));
    });

    // The arity is the declared argument count, four, and the lambda captures the upsert text
    // once, at registration.
    const TableDeclaration calendars = customCalendarStatusTable();
    registry.addWrite(calendars.save.name, int(calendars.save.arguments.size()),
        [upsert = calendars.upsertStatement()](Db::Connection &c, const Args &a) {
            // Trimmed before the check and stored trimmed.
            const QString number = a.text(0).trimmed();
            if (number.isEmpty())
                throw Db::Error(QStringLiteral("argument 1 is empty."));
            // The braced list is evaluated left to right, so the first blank figure, argument 2
            // before 3 and 4, is the one reported.
            c.exec(upsert, {number, calendarFigure(a, 1), calendarFigure(a, 2), calendarFigure(a, 3)});
            return Db::Recordset();
        });

    registry.addWrite(QStringLiteral("sp_ClearEmployeeCustomCalendarStatus"), 0, [](Db::Connection &c, const Args &) {
        // The editor replaces the whole table inside one transaction: a second editor's
        // replace waits here until the first commits, then removes all of its rows.
        c.lockForReplace(QStringLiteral("tbpCustomCalendarStatus"));
        // No WHERE clause: every row goes, whichever employee it belongs to.
        c.exec(QStringLiteral("DELETE FROM tbpCustomCalendarStatus"));
        return Db::Recordset();
    });
}

} // namespace Server
