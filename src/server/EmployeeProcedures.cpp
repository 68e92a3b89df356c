#include "server/EmployeeProcedures.h"

#include "platform/core/Clock.h"
#include "platform/core/Convert.h"
#include "platform/db/Error.h"
#include "server/EmployeeTables.h"
#include "server/MasterTable.h"
#include "server/Registry.h"
#include "server/Schema.h"
#include "server/TableDeclaration.h"

#include <QDate>

namespace Server {

QString allFieldsSelect()
{
    QStringList list;
    for (const MasterColumn &c : masterColumns()) {
        if (!c.loaded())
            continue;
        const QString &name = c.column.name;
        list << (c.column.type == Column::Type::Date ? QStringLiteral("mdy(%1) AS %1").arg(name) : name);
    }
    return QStringLiteral("SELECT ") + list.join(QStringLiteral(", "))
        + QStringLiteral(" FROM tbcMaster WHERE EmpNum = ?");
}

namespace {

// The employee number: text, never blank.
QVariant employeeNumber(const Args &a, int i)
{
    if (a.text(i).trimmed().isEmpty())
        throw Db::Error(QStringLiteral("the employee number is empty."));
    return a.text(i);
}

// A blank date never replaces a stored one in a form the program cannot read (other
// software's, on SQLite, where a date column holds any text): the window showed it
// empty, so the save writes it back as it is. binds[0] is the employee number and
// columns[k] the column of binds[k].
void keepUnreadableDates(
    Db::Connection &c, const QStringList &columns, const QList<qsizetype> &dates, QVariantList &binds)
{
    if (c.engine() != Db::Engine::Sqlite)
        return;
    QStringList blank;
    QList<qsizetype> places;
    for (qsizetype k : dates) {
        if (binds.at(k).isNull()) {
            blank << columns.at(k);
            places << k;
        }
    }
    if (blank.isEmpty())
        return;
    const Db::Recordset stored = c.select(QStringLiteral("SELECT ") + blank.join(QStringLiteral(", "))
            + QStringLiteral(" FROM tbcMaster WHERE EmpNum = ?"),
        {binds.at(0)});
    if (stored.eof())
        return;
    for (qsizetype i = 0; i < places.size(); ++i) {
        const QString text = stored.text(int(i));
        if (!text.trimmed().isEmpty() && !Core::storedDate(text))
            binds[places.at(i)] = text;
    }
}

// One group of master-record fields: inserts the employee's row when the number is
// new, else updates the group's columns. The first value is the employee number; the
// group's columns follow at their arguments, with the mode (accepted, not stored)
// where the save has it. A Timestamp column of the group takes the time of the save.
void addMasterSave(Registry &registry, const MasterSaveProcedure &save)
{
    const QList<const MasterColumn *> arguments = masterArguments(save.save);
    QStringList columns;
    for (int i = 0; i < arguments.size(); ++i) {
        if (!arguments.at(i)) {
            if (i != save.mode)
                throw Db::Error(QStringLiteral("%1 has no column at argument %2.").arg(save.name).arg(i + 1));
            continue;
        }
        columns << arguments.at(i)->column.name;
    }
    QStringList stamped;
    for (const MasterColumn &c : masterColumns()) {
        if (c.save == save.save && c.argument < 0 && c.column.type == Column::Type::Timestamp)
            stamped << c.column.name;
    }
    columns << stamped;
    QStringList updates;
    for (const QString &column : columns.mid(1))
        updates << column + QStringLiteral(" = excluded.") + column;
    const QString sql = QStringLiteral("INSERT INTO tbcMaster (") + columns.join(QStringLiteral(", "))
        + QStringLiteral(") VALUES (") + QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))
        + QStringLiteral(") ON CONFLICT (EmpNum) DO UPDATE SET ") + updates.join(QStringLiteral(", "));

    const qsizetype stamps = stamped.size();
    registry.addWrite(
        save.name, int(arguments.size()), [sql, arguments, stamps, columns](Db::Connection &c, const Args &a) {
            QVariantList binds;
            QList<qsizetype> dates; // the places of the date values among the binds
            for (int i = 0; i < arguments.size(); ++i) {
                const MasterColumn *argument = arguments.at(i);
                if (!argument) // the mode: accepted, not stored
                    continue;
                if (argument->column.name == kMasterKey) {
                    binds << employeeNumber(a, i);
                    continue;
                }
                if (argument->column.type == Column::Type::Date)
                    dates << binds.size();
                // Blanks are stored as NULL, a date must be complete.
                binds << argument->column.bound(a, i, Column::Binding::NullWhenBlank);
            }
            for (qsizetype i = 0; i < stamps; ++i)
                binds << Core::Clock::now().toString(Qt::ISODate);
            keepUnreadableDates(c, columns, dates, binds);
            c.exec(sql, binds);
            return Db::Recordset();
        });
}

// The payroll switches of an existing row, each at its argument after the number.
void addComputeStatusSave(Registry &registry)
{
    const MasterSaveProcedure &save = masterSave(MasterSave::ComputeStatus);
    const QList<const MasterColumn *> arguments = masterArguments(save.save);
    QStringList sets;
    for (const MasterColumn *column : arguments.mid(1))
        sets << column->column.name + QStringLiteral(" = ?");
    const QString sql = QStringLiteral("UPDATE tbcMaster SET ") + sets.join(QStringLiteral(", "))
        + QStringLiteral(" WHERE EmpNum = ?");
    registry.addWrite(
        save.name, int(arguments.size()), [sql, count = arguments.size()](Db::Connection &c, const Args &a) {
            holdEmployee(c, a.text(0));
            QVariantList binds;
            for (qsizetype i = 1; i < count; ++i)
                binds << a.flag(int(i));
            binds << a.text(0);
            c.exec(sql, binds);
            return Db::Recordset();
        });
}

// Refuses a write for a number that has no master row, in words the clerk can act on.
void requireEmployee(Db::Connection &c, const QString &number)
{
    if (!employeeHeld(c, number))
        throw Db::Error(QStringLiteral("there is no employee with this number; save the employee first."));
}

// A payroll date that narrows a list: "" lists every row; anything else must be a date.
QVariant payrollFilter(const Args &a, int i)
{
    if (a.text(i).trimmed().isEmpty())
        return {};
    return a.completeDate(i);
}

// The rows of one employee in `table`, all of them or those of one payroll.
Db::Recordset byPayroll(Db::Connection &c, const Args &a, const QString &select, const QString &order)
{
    const QVariant payroll = payrollFilter(a, 1);
    if (!payroll.isValid())
        return c.select(select + QStringLiteral(" WHERE EmpNum = ?") + order, {a.text(0)});
    return c.select(select + QStringLiteral(" WHERE EmpNum = ? AND PayrollDate = ?") + order, {a.text(0), payroll});
}

} // namespace

QStringList employeePhotoStatements()
{
    return {
        QStringLiteral("CREATE TABLE tbcEmployeePhoto ("
                       " EmpNum VARCHAR(20) NOT NULL PRIMARY KEY REFERENCES tbcMaster (EmpNum) ON DELETE CASCADE,"
                       " Photo {BLOB} NOT NULL)"),
        QStringLiteral("INSERT INTO tbcEmployeePhoto (EmpNum, Photo)"
                       " SELECT EmpNum, Photo FROM tbcMaster WHERE Photo IS NOT NULL"),
        QStringLiteral("ALTER TABLE tbcMaster DROP COLUMN Photo"),
    };
}

void registerEmployeeProcedures(Registry &registry)
{
    static const QString allFields = allFieldsSelect();
    registry.addRead(QStringLiteral("sp_GetEmployeeAllFields"), 2,
        [](Db::Connection &c, const Args &a) { return c.select(allFields, {a.text(0)}); });

    for (const MasterSaveProcedure &save : masterSaves()) {
        if (save.save != MasterSave::ComputeStatus)
            addMasterSave(registry, save);
    }
    addComputeStatusSave(registry);

    registry.addRead(QStringLiteral("sp_GetEmployeePhoto"), 2, [](Db::Connection &c, const Args &a) {
        return c.select(QStringLiteral("SELECT Photo FROM tbcEmployeePhoto WHERE EmpNum = ?"), {a.text(0)});
    });

    registry.addWrite(QStringLiteral("sp_SaveEmployeePhoto"), 2, [](Db::Connection &c, const Args &a) {
        const QString number = a.text(0);
        holdEmployee(c, number);
        c.exec(QStringLiteral("INSERT INTO tbcEmployeePhoto (EmpNum, Photo) VALUES (?, ?)"
                              " ON CONFLICT (EmpNum) DO UPDATE SET Photo = excluded.Photo"),
            {number, a.bytes(1)});
        return Db::Recordset();
    });

    // The earliest record of the person (by date hired, then number) gives its link
    // number, or its own number when it was never linked. Names match without regard to
    // case or surrounding blanks.
    registry.addRead(QStringLiteral("sp_GetEmployeeFirstLinkNum"), 3, [](Db::Connection &c, const Args &a) {
        return c.select(QStringLiteral("SELECT COALESCE(NULLIF(LinkNum, ''), EmpNum) AS Linknum FROM tbcMaster"
                                       " WHERE UPPER(TRIM(COALESCE(Lastname, ''))) = UPPER(TRIM(?))"
                                       " AND UPPER(TRIM(COALESCE(Firstname, ''))) = UPPER(TRIM(?))"
                                       " AND UPPER(TRIM(COALESCE(Middlename, ''))) = UPPER(TRIM(?))"
                                       " ORDER BY CASE WHEN DateEmployed IS NULL THEN 1 ELSE 0 END, DateEmployed,"
                                       " EmpNum LIMIT 1"),
            {a.text(0), a.text(1), a.text(2)});
    });

    for (const TableDeclaration &table : {provincialAddressTable(), rateHistoryTable(), attendanceDataTable()})
        table.registerProcedures(registry);

    registry.addWrite(QStringLiteral("sp_SaveEmployeeProvAddress"), 4, [](Db::Connection &c, const Args &a) {
        static const QString upsert = provincialAddressTable().upsertStatement();
        requireEmployee(c, a.text(0));
        c.exec(upsert, {a.text(0), a.textOrNull(1), a.textOrNull(2), a.textOrNull(3)});
        return Db::Recordset();
    });

    // The identification numbers and the contacts, as the master row keeps them.
    registry.addRead(QStringLiteral("sp_GetEmployeeIDCode"), 1, [](Db::Connection &c, const Args &a) {
        return c.select(QStringLiteral("SELECT EmpNum, GSNumber, TIN, PHICNumber, PagNumber, PRCNumber,"
                                       " mdy(PRCExpiryDate) AS PRCExpiryDate, PeraaNumber, BankAccount"
                                       " FROM tbcMaster WHERE EmpNum = ?"),
            {a.text(0)});
    });

    registry.addRead(QStringLiteral("sp_GetEmployeeContact"), 1, [](Db::Connection &c, const Args &a) {
        return c.select(QStringLiteral("SELECT EmpNum, Street, Barangay, ZIPCode, HomeNum, BusinessNum, MobileNum,"
                                       " FaxNum, EmailAdd, Website, OtherNum, PersonName, PersonNum"
                                       " FROM tbcMaster WHERE EmpNum = ?"),
            {a.text(0)});
    });

    // Store charges: one row per charge number of the employee, inserted or replaced.
    registry.addWrite(QStringLiteral("sp_SaveEmployeeStore"), 10, [](Db::Connection &c, const Args &a) {
        const QVariant number = employeeNumber(a, 0);
        if (a.text(1).trimmed().isEmpty())
            throw Db::Error(QStringLiteral("the charge number is empty."));
        const qint64 terms = a.integer(9).toLongLong();
        if (terms < 0 || terms > 255)
            throw Db::Error(QStringLiteral("the number of payroll terms must be from 0 to 255."));
        requireEmployee(c, number.toString());
        static const QString upsert = employeeStoreTable().upsertStatement();
        c.exec(upsert,
            {number, a.text(1).trimmed(), a.completeDate(2), a.completeDate(3), a.textOrNull(4), a.money(5), a.money(6),
                a.money(7), a.textOrNull(8), terms});
        return Db::Recordset();
    });

    registry.addRead(QStringLiteral("sp_GetEmployeeStore"), 2, [](Db::Connection &c, const Args &a) {
        static const QString select = employeeStoreTable().selectStatement();
        return byPayroll(c, a, select, QStringLiteral(" ORDER BY ChargeDate, ChargeNum"));
    });

    registry.addRead(QStringLiteral("sp_GetEmployeeDelays"), 2, [](Db::Connection &c, const Args &a) {
        static const QString select = employeeDelayTable().selectStatement();
        return byPayroll(c, a, select, QStringLiteral(" ORDER BY DelayDate"));
    });

    // The leave days allotted for a year (the last value, a bare number).
    registry.addWrite(QStringLiteral("sp_SaveEmployeeAllotedLeave"), 4, [](Db::Connection &c, const Args &a) {
        const QVariant number = employeeNumber(a, 0);
        const qint64 year = a.integer(3).toLongLong();
        if (year < 1900 || year > 9999)
            throw Db::Error(QStringLiteral("%1 is not a leave year.").arg(year));
        const double vacation = a.number(1).toDouble();
        const double sick = a.number(2).toDouble();
        if (vacation < 0 || sick < 0)
            throw Db::Error(QStringLiteral("leave days cannot be negative."));
        requireEmployee(c, number.toString());
        c.exec(QStringLiteral("INSERT INTO tbcEmployeeAllotedLeave (EmpNum, LeaveYear, VacationLeave, SickLeave)"
                              " VALUES (?, ?, ?, ?) ON CONFLICT (EmpNum, LeaveYear) DO UPDATE"
                              " SET VacationLeave = excluded.VacationLeave, SickLeave = excluded.SickLeave"),
            {number, year, vacation, sick});
        return Db::Recordset();
    });

    // The employees of a pay group whose net pay came out below zero in that payroll.
    registry.addRead(QStringLiteral("sp_GetEmployeeNegativeNetPay"), 2, [](Db::Connection &c, const Args &a) {
        return c.select(QStringLiteral("SELECT n.EmpNum, m.Lastname, m.Firstname, d.Description AS Department,"
                                       " n.GrossPay, n.Deductions, n.NetPay"
                                       " FROM tbpEmployeeNetPay n JOIN tbcMaster m ON m.EmpNum = n.EmpNum"
                                       " LEFT JOIN tbcDepartment d ON d.Code = m.DepartmentCode"
                                       " WHERE n.PayrollDate = ? AND n.PayGroup = ? AND n.NetPay < 0"
                                       " ORDER BY UPPER(COALESCE(m.Lastname, '')), UPPER(COALESCE(m.Firstname, '')),"
                                       " n.EmpNum"),
            {a.completeDate(0), a.text(1).trimmed()});
    });
}

} // namespace Server
