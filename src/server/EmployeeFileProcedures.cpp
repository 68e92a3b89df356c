#include "server/EmployeeFileProcedures.h"

#include "platform/core/Clock.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "server/EmployeeTables.h"
#include "server/MasterTable.h"
#include "server/Registry.h"

namespace Server {

namespace {

struct NumberColumn {
    int box;
    const char *column;
};

// The number columns by the employee file's box; the column name never comes from the
// caller, only the box number that picks it.
constexpr NumberColumn kNumberColumns[] = {{5, "TIN"}, {45, "GSNumber"}, {46, "PHICNumber"}, {47, "PagNumber"},
    {48, "PRCNumber"}, {49, "BankAccount"}, {92, "PeraaNumber"}};

QString numberColumn(int box)
{
    for (const NumberColumn &n : kNumberColumns) {
        if (n.box == box)
            return QLatin1String(n.column);
    }
    return QString();
}

// A number as the duplicate test compares it: without dashes and blanks. The indexes
// below hold the same expression, so the test reads no more than the matching rows.
QString bareNumber(const QString &column)
{
    return QStringLiteral("REPLACE(REPLACE(COALESCE(%1, ''), '-', ''), ' ', '')").arg(column);
}

QString normalised(const QString &number)
{
    QString bare = number;
    bare.remove(QLatin1Char('-')).remove(QLatin1Char(' '));
    return bare;
}

// The master row of one number copied under another: every column of the declaration
// (which a test holds to the schema), made once, so that a number change asks the
// database nothing about its tables.
const QString &copyMasterRowStatement()
{
    static const QString statement = [] {
        QStringList copied;
        for (const MasterColumn &column : masterColumns()) {
            if (column.column.name.compare(kMasterKey, Qt::CaseInsensitive) != 0)
                copied << column.column.name;
        }
        const QString list = copied.join(QStringLiteral(", "));
        return QStringLiteral("INSERT INTO tbcMaster (EmpNum, %1) SELECT ?, %1 FROM tbcMaster WHERE EmpNum = ?")
            .arg(list);
    }();
    return statement;
}

QString takenText(const QString &number)
{
    return QStringLiteral("The employee number %1 has been taken by another employee in the meantime. Type "
                          "another number and save again.")
        .arg(number);
}

bool employeeExists(Db::Connection &c, const QString &number)
{
    return !c.select(QStringLiteral("SELECT EmpNum FROM tbcMaster WHERE EmpNum = ?"), {number}).eof();
}

} // namespace

TableDeclaration employeeHistoryTable()
{
    using T = Column::Type;
    const QString blank = QStringLiteral("NOT NULL DEFAULT ''");
    TableDeclaration t;
    t.table = QStringLiteral("tbcEmployeeHistory");
    // The history of a record stays when the record goes.
    t.employeeColumn.clear();
    t.columns = {{QStringLiteral("HistoryID"), T::Serial},
        {QStringLiteral("EmpNum"), T::Text, 20, QStringLiteral("NOT NULL")},
        {QStringLiteral("UserCode"), T::Text, 20, blank}, {QStringLiteral("Remark"), T::Text, 200, blank},
        {QStringLiteral("Mode"), T::Text, 10, blank},
        {QStringLiteral("SavedOn"), T::Timestamp, 0, QStringLiteral("NOT NULL")}};
    t.indexes = {{QStringLiteral("ixEmployeeHistoryEmpNum"), {QStringLiteral("EmpNum")}}};
    // Written out below: the save stamps the line with the time itself.
    for (const Column &c : t.columns.mid(1))
        t.save.arguments << c.name;
    t.save.name = QStringLiteral("sp_SaveEmployeeHistory");
    return t;
}

QStringList employeeFileTableStatements()
{
    return employeeHistoryTable().createStatements();
}

QStringList employeeLinkIndexStatements()
{
    return {QStringLiteral("CREATE INDEX ix_tbcMaster_LinkNum ON tbcMaster (LinkNum)")};
}

QStringList employeeNumberIndexStatements()
{
    QStringList statements;
    for (const NumberColumn &n : kNumberColumns) {
        statements << QStringLiteral("CREATE INDEX ixMasterBare%1 ON tbcMaster ((%2))")
                          .arg(QLatin1String(n.column), bareNumber(QLatin1String(n.column)));
    }
    return statements;
}

void registerEmployeeFileProcedures(Registry &registry)
{
    const TableDeclaration history = employeeHistoryTable();
    // The line of a Save All, written first: it holds the employee's master row for the
    // rest of the save, so that a number changed meanwhile refuses the save instead of
    // letting the five saves write the old number's row anew.
    registry.addWrite(history.save.name, 4, [insert = history.insertStatement()](Db::Connection &c, const Args &a) {
        holdEmployee(c, a.text(0));
        c.exec(insert, {a.text(0), a.text(1), a.text(2), a.text(3), Core::Clock::now().toString(Qt::ISODate)});
        return Db::Recordset();
    });

    // A new employee's master row, added (never replaced) before the five saves fill it
    // in, inside the Save All's transaction: a number that another clerk took meanwhile
    // is refused instead of being saved over.
    registry.addWrite(QStringLiteral("sp_Mirrane_AddEmployee"), 1, [](Db::Connection &c, const Args &a) {
        const QString number = a.text(0);
        if (number.trimmed().isEmpty())
            throw Db::Error(QStringLiteral("The employee number is empty."));
        if (employeeExists(c, number))
            throw Db::Error(takenText(number), Db::Error::Kind::Duplicate);
        try {
            c.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum) VALUES (?)"), {number});
        } catch (const Db::Error &e) {
            if (e.kind() == Db::Error::Kind::Duplicate)
                throw Db::Error(takenText(number), Db::Error::Kind::Duplicate);
            throw;
        }
        return Db::Recordset();
    });

    // An employee's number changed: the master row and every row of the employee's
    // (sub-lists, history, service record, ...) move to the new number together.
    registry.addWrite(QStringLiteral("sp_Mirrane_ChangeEmployeeNumber"), 2, [](Db::Connection &c, const Args &a) {
        const QString from = a.text(0);
        const QString to = a.text(1);
        if (to.trimmed().isEmpty())
            throw Db::Error(QStringLiteral("The new employee number is empty."));
        if (from == to)
            return Db::Recordset();
        // The old master row is locked first: a save of the employee's rows that holds
        // it (holdEmployee) finishes before the rows move, and one that comes later
        // waits and then finds the number gone, instead of writing a row that the
        // delete of the old master row below would take along.
        if (!lockEmployee(c, from)) {
            throw Db::Error(QStringLiteral("The employee %1 is no longer in the file; its number may have been changed "
                                           "or the employee deleted meanwhile, in another window or by another user.")
                                .arg(from),
                Db::Error::Kind::RowGone);
        }
        if (employeeExists(c, to))
            throw Db::Error(takenText(to), Db::Error::Kind::Duplicate);
        try {
            c.exec(copyMasterRowStatement(), {to, from});
        } catch (const Db::Error &e) {
            if (e.kind() == Db::Error::Kind::Duplicate)
                throw Db::Error(takenText(to), Db::Error::Kind::Duplicate);
            throw;
        }
        for (const EmployeeTable &t : employeeRecordTables())
            c.exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(t.table, t.employeeColumn), {to, from});
        c.exec(QStringLiteral("UPDATE tbcPositionItem SET HolderEmpNum = ? WHERE HolderEmpNum = ?"), {to, from});
        // By the index on the link number (ix_tbcMaster_LinkNum), as every statement here
        // reads by an index of its table: the change costs the same on any staff.
        c.exec(QStringLiteral("UPDATE tbcMaster SET LinkNum = ? WHERE LinkNum = ?"), {to, from});
        c.exec(QStringLiteral("DELETE FROM tbcMaster WHERE EmpNum = ?"), {from});
        return Db::Recordset();
    });

    registry.addRead(QStringLiteral("sp_Mirrane_GetDuplicateNumber"), 3, [](Db::Connection &c, const Args &a) {
        const QString column = numberColumn(a.integer(0).toInt());
        const QString number = normalised(a.text(2));
        // An unknown box or a number of dashes and blanks alone: the empty result.
        const QString where = column.isEmpty() || number.isEmpty()
            ? QStringLiteral(" WHERE 1 = 0")
            : QStringLiteral(" WHERE EmpNum <> ? AND %1 = ?").arg(bareNumber(column));
        const QVariantList binds
            = column.isEmpty() || number.isEmpty() ? QVariantList() : QVariantList{a.text(1), number};
        return c.select(QStringLiteral("SELECT COALESCE(EmpNum, '') AS \"Empnum\","
                                       " COALESCE(Lastname, '') || ' ' || COALESCE(Firstname, '') AS \"EmployeeName\","
                                       " COALESCE(TIN, '') AS \"TIN\", COALESCE(GSNumber, '') AS \"GSNumber\","
                                       " COALESCE(PagNumber, '') AS \"PagNumber\","
                                       " COALESCE(PRCNumber, '') AS \"PRCNumber\","
                                       " COALESCE(BankAccount, '') AS \"BankAccount\","
                                       " COALESCE(PeraaNumber, '') AS \"PeraaNumber\" FROM tbcMaster")
                + where + QStringLiteral(" ORDER BY EmpNum"),
            binds);
    });
}

} // namespace Server
