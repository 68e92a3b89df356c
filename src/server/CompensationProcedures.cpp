#include "server/CompensationProcedures.h"

#include "platform/core/Convert.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "server/EmployeeTables.h"
#include "server/RecordVersion.h"
#include "server/Registry.h"

#include <QDate>
#include <QTime>

namespace Server {

using T = Column::Type;

// One row per employee and allowance code.
TableDeclaration allowanceTable()
{
    TableDeclaration t;
    t.table = QStringLiteral("tbhEmployeeAllowance");
    t.columns = {{QStringLiteral("EmpNum"), T::Text, 20}, {QStringLiteral("AllowCode"), T::Text, 20},
        {QStringLiteral("Amount"), T::Money}, {QStringLiteral("Percentage"), T::Flag},
        {QStringLiteral("Active"), T::Flag, 0, QStringLiteral("NOT NULL DEFAULT 1")},
        {QStringLiteral("DateGranted"), T::Date}};
    t.key = {QStringLiteral("EmpNum"), QStringLiteral("AllowCode")};
    t.indexes = {{QStringLiteral("ix_tbhEmployeeAllowance_Code"), {QStringLiteral("AllowCode")}}};
    for (const Column &c : t.columns)
        t.save.arguments << c.name;
    return t;
}

// One overtime line per employee, overtime code and date rendered.
TableDeclaration overtimeTable()
{
    TableDeclaration t;
    t.table = QStringLiteral("tbhEmployeeOvertime");
    t.columns = {{QStringLiteral("OvertimeId"), T::Serial}, {QStringLiteral("EmpNum"), T::Text, 20},
        {QStringLiteral("OTCode"), T::Text, 20}, {QStringLiteral("DateRendered"), T::Date},
        {QStringLiteral("StartTime"), T::Text, 5, QStringLiteral("NOT NULL")},
        {QStringLiteral("StopTime"), T::Text, 5, QStringLiteral("NOT NULL")},
        {QStringLiteral("TypeOfOT"), T::Text, 1, QStringLiteral("NOT NULL DEFAULT 'S'")},
        {QStringLiteral("PayrollDate"), T::Date}, {QStringLiteral("Hours"), T::Number},
        {QStringLiteral("Status"), T::Text, 1, QStringLiteral("NOT NULL DEFAULT '1'")}};
    t.key = {QStringLiteral("EmpNum"), QStringLiteral("OTCode"), QStringLiteral("DateRendered")};
    t.keyConstraint = TableDeclaration::KeyConstraint::Unique;
    // Written out below: the save adds a line (every column after the id, in order) or,
    // with the opened line's code and date rendered after them, corrects that line; the
    // delete takes the employee and the line's id.
    t.save.name = QStringLiteral("sp_SaveEmployeeOvertime");
    for (const Column &c : t.columns.mid(1))
        t.save.arguments << c.name;
    t.remove
        = {QStringLiteral("sp_DeleteEmployeeOvertime"), {QStringLiteral("EmpNum"), QStringLiteral("OvertimeId")}, {}};
    return t;
}

// The absence lines: days, hours and minutes with and without pay, the rates of the
// time and the deductions worked out from them, per pay date.
TableDeclaration attendanceTable()
{
    TableDeclaration t;
    t.table = QStringLiteral("tbhEmployeeAttendance");
    t.columns = {{QStringLiteral("AttendanceId"), T::Serial}, {QStringLiteral("EmpNum"), T::Text, 20},
        {QStringLiteral("PayDate"), T::Date, 0, QStringLiteral("NOT NULL")},
        {QStringLiteral("Month"), T::Integer, 0, QStringLiteral("NOT NULL")},
        {QStringLiteral("Day"), T::Integer, 0, QStringLiteral("NOT NULL")}};
    for (const char *name : {"WDays", "WHours", "WMinutes", "WODays", "WOHours", "WOMinutes"})
        t.columns << Column{QLatin1String(name), T::Number};
    for (const char *name : {"MonthRate", "BasicAmount", "AllowanceAmount", "DayRate", "HourRate", "Longevity",
             "Subsistence", "PERA", "AdCom", "Laundry", "HazardPay"})
        t.columns << Column{QLatin1String(name), T::Money};
    t.indexes
        = {{QStringLiteral("ix_tbhEmployeeAttendance_Emp"), {QStringLiteral("EmpNum"), QStringLiteral("PayDate")}}};
    // Written out below: the save takes the employee, the pay date, the line's id (0 or
    // another employee's adds a line), the month, the day and the numbers in order; the
    // delete takes the employee and the line's id.
    t.save.name = QStringLiteral("sp_SaveEmployeeAttendance");
    t.save.arguments = {QStringLiteral("EmpNum"), QStringLiteral("PayDate"), QStringLiteral("AttendanceId")};
    for (const Column &c : t.columns.mid(3))
        t.save.arguments << c.name;
    t.remove = {
        QStringLiteral("sp_DeleteEmployeeAttendance"), {QStringLiteral("EmpNum"), QStringLiteral("AttendanceId")}, {}};
    return t;
}

QStringList compensationTableStatements()
{
    return allowanceTable().createStatements() + overtimeTable().createStatements()
        + attendanceTable().createStatements();
}

namespace {

// The employee code of an active employee.
const QString kActive = QStringLiteral("1");

[[noreturn]] void refuse(const QString &why)
{
    throw Db::Error(why);
}

void requireEmployee(Db::Connection &c, const QString &number)
{
    if (number.trimmed().isEmpty())
        refuse(QStringLiteral("no employee is given; load an employee first."));
    if (!employeeHeld(c, number))
        refuse(QStringLiteral("there is no employee with this number."));
}

// A flag string of `count` characters "0"/"1".
QString flags(const Args &a, int i, int count)
{
    const QString f = a.text(i).trimmed();
    if (f.size() != count)
        refuse(QStringLiteral("argument %1 must hold %2 flags.").arg(i + 1).arg(count));
    for (const QChar ch : f) {
        if (ch != QLatin1Char('0') && ch != QLatin1Char('1'))
            refuse(QStringLiteral("argument %1 must hold %2 flags.").arg(i + 1).arg(count));
    }
    return f;
}

// A date that must be given in full; "" when optional and blank gives a NULL date.
QVariant dateArg(const Args &a, int i, bool required)
{
    const QString text = a.text(i).trimmed();
    if (text.isEmpty() || text == Core::BlankDate) {
        if (required)
            refuse(QStringLiteral("argument %1 needs a date.").arg(i + 1));
        return QVariant(QMetaType::fromType<QDate>());
    }
    const auto date = Core::toDate(text);
    if (!date)
        refuse(QStringLiteral("argument %1 is not a complete date.").arg(i + 1));
    return *date;
}

QString timeArg(const Args &a, int i)
{
    const QTime time = QTime::fromString(a.text(i).trimmed(), QStringLiteral("HH:mm"));
    if (!time.isValid())
        refuse(QStringLiteral("argument %1 is not a time (hh:mm).").arg(i + 1));
    return time.toString(QStringLiteral("HH:mm"));
}

// A whole number in [low, high].
int wholeArg(const Args &a, int i, int low, int high)
{
    bool ok = false;
    const int value = a.text(i).trimmed().toInt(&ok);
    if (!ok || value < low || value > high)
        refuse(QStringLiteral("argument %1 must be a whole number from %2 to %3.").arg(i + 1).arg(low).arg(high));
    return value;
}

qint64 idArg(const Args &a, int i)
{
    bool ok = false;
    const qint64 id = a.text(i).trimmed().toLongLong(&ok);
    if (!ok || id < 0)
        refuse(QStringLiteral("argument %1 is not a record id.").arg(i + 1));
    return id;
}

Db::Recordset deleted(int count)
{
    return Db::Recordset({QStringLiteral("Deleted")}, {{count}});
}

// The refusal of a save over a line the window opened that another user removed (or
// moved) since: the save would bring it back.
Db::Error openedLineGone(const QString &what)
{
    return Db::Error(openedGoneText(what), Db::Error::Kind::RowGone);
}

void registerAllowances(Registry &registry)
{
    const TableDeclaration allowances = allowanceTable();
    registry.addRead(QStringLiteral("sp_GetEmployeeAllowance"), 2, [](Db::Connection &c, const Args &a) {
        return c.select(
            QStringLiteral("SELECT a.AllowCode AS Code, COALESCE(d.Description, a.AllowCode) AS Description,"
                           " a.Amount, mdy(a.DateGranted) AS DateGranted,"
                           " CASE WHEN a.Active = 1 THEN '1 - ACTIVE' ELSE '0 - INACTIVE' END AS Status,"
                           " CASE WHEN a.Percentage = 1 THEN '02 - Salary Percentage' ELSE '01 - Fixed Amount' END"
                           " AS Calculation, a.RowVersion"
                           " FROM tbhEmployeeAllowance a LEFT JOIN tbcAllowCode d ON d.Code = a.AllowCode"
                           " WHERE a.EmpNum = ? ORDER BY a.AllowCode"),
            {a.text(0)});
    });

    // The save of every active employee is the upsert with its values taken from the
    // master rows, in one statement.
    QString everyone = allowances.upsertStatement();
    everyone.replace(QStringLiteral(" VALUES (?, ?, ?, ?, ?, ?)"),
        QStringLiteral(" SELECT EmpNum, ?, ?, ?, ?, ? FROM tbcMaster WHERE EmployeeStatusCode = ?"));
    // A sixth value names the employee's line that the window opened (its code): the save,
    // in either scope, is refused when the employee no longer has it.
    registry.addWrite(QStringLiteral("sp_SaveEmployeeAllowance"), 5, 6,
        [upsert = allowances.upsertStatement(), everyone](Db::Connection &c, const Args &a) {
            const QString f = flags(a, 0, 3);
            const QString code = a.text(2).trimmed();
            if (code.isEmpty())
                refuse(QStringLiteral("no allowance code is given."));
            if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM tbcAllowCode WHERE Code = ?"), {code}).toLongLong() == 0)
                refuse(QStringLiteral("there is no allowance with the code %1.").arg(code));
            const QVariant amount = a.money(3);
            const QVariant granted = dateArg(a, 4, false);
            const int percentage = f.at(1) == QLatin1Char('1') ? 1 : 0;
            const int active = f.at(2) == QLatin1Char('1') ? 1 : 0;
            const bool onlyThis = f.at(0) == QLatin1Char('1');
            if (onlyThis)
                requireEmployee(c, a.text(1));
            if (a.size() == 6
                && c.scalar(
                        QStringLiteral("SELECT COUNT(*) FROM tbhEmployeeAllowance WHERE EmpNum = ? AND AllowCode = ?"),
                        {a.text(1), a.text(5).trimmed()})
                        .toLongLong()
                    == 0)
                throw openedLineGone(QStringLiteral("allowance"));
            if (onlyThis)
                c.exec(upsert, {a.text(1), code, amount, percentage, active, granted});
            else
                c.exec(everyone, {code, amount, percentage, active, granted, kActive});
            return Db::Recordset();
        });

    registry.addWrite(QStringLiteral("sp_DeleteEmployeeAllowance"), 5, [](Db::Connection &c, const Args &a) {
        const QString f = flags(a, 0, 3);
        const QString code = a.text(2).trimmed();
        if (code.isEmpty())
            refuse(QStringLiteral("no allowance code is given."));
        QString sql = QStringLiteral("DELETE FROM tbhEmployeeAllowance WHERE AllowCode = ?");
        QVariantList binds{code};
        if (f.at(0) == QLatin1Char('1')) {
            requireEmployee(c, a.text(1));
            sql += QStringLiteral(" AND EmpNum = ?");
            binds << a.text(1);
        }
        if (f.at(1) == QLatin1Char('1')) {
            const QVariant granted = dateArg(a, 3, false);
            if (granted.isNull()) {
                sql += QStringLiteral(" AND DateGranted IS NULL");
            } else {
                sql += QStringLiteral(" AND DateGranted = ?");
                binds << granted;
            }
        }
        if (f.at(2) == QLatin1Char('1')) {
            sql += QStringLiteral(" AND Active = ?");
            binds << (a.text(4).trimmed().startsWith(QLatin1Char('1')) ? 1 : 0);
        }
        return deleted(c.exec(sql, binds));
    });
}

void registerOvertime(Registry &registry)
{
    const TableDeclaration overtime = overtimeTable();
    const int values = int(overtime.save.arguments.size());
    registry.addRead(QStringLiteral("sp_GetEmployeeOvertime"), 2, [](Db::Connection &c, const Args &a) {
        const QString select = QStringLiteral(
            "SELECT o.EmpNum, COALESCE(d.Description, o.OTCode) AS Description,"
            " mdy(o.DateRendered) AS DateRendered, o.Hours, o.StartTime, o.StopTime, o.TypeOfOT,"
            " mdy(o.PayrollDate) AS PayrollDate, o.Status, o.OvertimeId, o.OTCode, o.RowVersion"
            " FROM tbhEmployeeOvertime o LEFT JOIN tbcAttendCode d ON d.Code = o.OTCode WHERE o.EmpNum = ?");
        const QString order = QStringLiteral(" ORDER BY o.DateRendered DESC, o.StartTime, o.OvertimeId");
        const QVariant payroll = dateArg(a, 1, false);
        if (payroll.isNull())
            return c.select(select + order, {a.text(0)});
        return c.select(select + QStringLiteral(" AND o.PayrollDate = ?") + order, {a.text(0), payroll});
    });

    // Nine values add a line; a line of the same code and date is refused, never saved
    // over. Eleven correct the line the window opened, named by the two values after the
    // nine (its code and date rendered as opened): a line that is gone is refused.
    registry.addWrite(overtime.save.name, values, values + 2,
        [insert = overtime.insertStatement(), values](Db::Connection &c, const Args &a) {
            if (a.size() == values + 1)
                refuse(QStringLiteral("expects 9 or 11 values."));
            requireEmployee(c, a.text(0));
            const QString code = a.text(1).trimmed();
            if (code.isEmpty())
                refuse(QStringLiteral("no overtime code is given."));
            const QVariant rendered = dateArg(a, 2, true);
            const QString start = timeArg(a, 3);
            const QString stop = timeArg(a, 4);
            const QString type
                = a.text(5).trimmed().toUpper() == QLatin1String("E") ? QStringLiteral("E") : QStringLiteral("S");
            const QVariant payroll = dateArg(a, 6, false);
            const double hours = a.number(7).toDouble();
            if (!(hours > 0))
                refuse(QStringLiteral("the hours must be more than 0."));
            const QString status = a.text(8).trimmed().left(1);
            try {
                if (a.size() == values + 2) {
                    const int changed = c.exec(
                        QStringLiteral("UPDATE tbhEmployeeOvertime SET OTCode = ?, DateRendered = ?, StartTime = ?,"
                                       " StopTime = ?, TypeOfOT = ?, PayrollDate = ?, Hours = ?, Status = ?"
                                       " WHERE EmpNum = ? AND OTCode = ? AND DateRendered = ?"),
                        {code, rendered, start, stop, type, payroll, hours, status, a.text(0), a.text(9).trimmed(),
                            dateArg(a, 10, true)});
                    if (changed == 0)
                        throw openedLineGone(QStringLiteral("overtime line"));
                } else {
                    c.exec(insert, {a.text(0), code, rendered, start, stop, type, payroll, hours, status});
                }
            } catch (const Db::Error &e) {
                if (e.kind() != Db::Error::Kind::Duplicate)
                    throw;
                throw Db::Error(QStringLiteral("The employee already has an overtime line of the code %1 on %2. Open "
                                               "that line to change it.")
                                    .arg(code, a.text(2).trimmed()),
                    Db::Error::Kind::Duplicate);
            }
            return Db::Recordset();
        });

    registry.addWrite(overtime.remove.name, int(overtime.remove.arguments.size()),
        [remove = overtime.deleteStatement()](Db::Connection &c, const Args &a) {
            return deleted(c.exec(remove, {a.text(0), idArg(a, 1)}));
        });
}

// The 17 numbers of an absence line (values 6 to 22 of the save) are the columns after
// the day: the days, hours and minutes plain numbers, the rest money.
constexpr int kFirstNumberColumn = 5;
constexpr int kFirstNumber = 5;

void registerAttendance(Registry &registry)
{
    const TableDeclaration attendance = attendanceTable();
    const QList<Column> numbers = attendance.columns.mid(kFirstNumberColumn);
    QString select = QStringLiteral("SELECT Month, Day");
    for (const Column &column : numbers)
        select += QStringLiteral(", ") + column.name;
    select += QStringLiteral(
        ", AttendanceId, mdy(PayDate) AS PayDate, RowVersion FROM tbhEmployeeAttendance WHERE EmpNum = ?");
    registry.addRead(QStringLiteral("sp_GetEmployeeAttendance"), 2, [select](Db::Connection &c, const Args &a) {
        const QString order = QStringLiteral(" ORDER BY PayDate DESC, Month, Day, AttendanceId");
        const QVariant payDate = dateArg(a, 1, false);
        if (payDate.isNull())
            return c.select(select + order, {a.text(0)});
        return c.select(select + QStringLiteral(" AND PayDate = ?") + order, {a.text(0), payDate});
    });

    // A new line is numbered by the database: its insert takes the saved columns but the id.
    TableDeclaration newLine = attendance;
    newLine.save.arguments.removeAll(QStringLiteral("AttendanceId"));
    registry.addWrite(attendance.save.name, int(attendance.save.arguments.size()),
        [numbers, insert = newLine.insertStatement()](Db::Connection &c, const Args &a) {
            requireEmployee(c, a.text(0));
            const QVariant payDate = dateArg(a, 1, true);
            const qint64 id = idArg(a, 2);
            const int month = wholeArg(a, 3, 1, 12);
            const int day = wholeArg(a, 4, 1, 31);
            QVariantList values{payDate, month, day};
            QStringList columns{QStringLiteral("PayDate"), QStringLiteral("Month"), QStringLiteral("Day")};
            for (int i = 0; i < numbers.size(); ++i) {
                columns << numbers.at(i).name;
                values << (numbers.at(i).type == Column::Type::Number ? a.number(kFirstNumber + i)
                                                                      : a.money(kFirstNumber + i));
            }
            // A line is rewritten only when it is this employee's; another employee's id
            // adds a line. The id of a line that is no longer there (removed since the
            // window opened it) is refused: the save never brings it back.
            const QString owner = id > 0
                ? c.scalar(QStringLiteral("SELECT EmpNum FROM tbhEmployeeAttendance WHERE AttendanceId = ?"), {id})
                      .toString()
                : QString();
            if (id > 0 && owner.isEmpty()) {
                throw Db::Error(QStringLiteral("The absence line was not found; it was removed in another window or "
                                               "by another user. Nothing was saved."),
                    Db::Error::Kind::RowGone);
            }
            if (id > 0 && owner == a.text(0)) {
                c.exec(QStringLiteral("UPDATE tbhEmployeeAttendance SET ") + columns.join(QStringLiteral(" = ?, "))
                        + QStringLiteral(" = ? WHERE AttendanceId = ? AND EmpNum = ?"),
                    values + QVariantList{id, a.text(0)});
            } else {
                c.exec(insert, QVariantList{a.text(0)} + values);
            }
            return Db::Recordset();
        });

    registry.addWrite(attendance.remove.name, int(attendance.remove.arguments.size()),
        [remove = attendance.deleteStatement()](Db::Connection &c, const Args &a) {
            return deleted(c.exec(remove, {a.text(0), idArg(a, 1)}));
        });
}

} // namespace

void registerCompensationProcedures(Registry &registry)
{
    registerAllowances(registry);
    registerOvertime(registry);
    registerAttendance(registry);
}

} // namespace Server
