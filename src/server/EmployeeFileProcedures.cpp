#include "server/EmployeeFileProcedures.h"

#include "platform/core/Clock.h"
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

} // namespace

QStringList employeeFileTableStatements()
{
    return {
        QStringLiteral("CREATE TABLE tbcEmployeeHistory ("
                       " HistoryID {SERIAL},"
                       " EmpNum VARCHAR(20) NOT NULL,"
                       " UserCode VARCHAR(20) NOT NULL DEFAULT '',"
                       " Remark VARCHAR(200) NOT NULL DEFAULT '',"
                       " Mode VARCHAR(10) NOT NULL DEFAULT '',"
                       " SavedOn {TIMESTAMP} NOT NULL)"),
        QStringLiteral("CREATE INDEX ixEmployeeHistoryEmpNum ON tbcEmployeeHistory (EmpNum)"),
    };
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
    registry.addWrite(QStringLiteral("sp_SaveEmployeeHistory"), 4, [](Db::Connection &c, const Args &a) {
        c.exec(QStringLiteral("INSERT INTO tbcEmployeeHistory (EmpNum, UserCode, Remark, Mode, SavedOn)"
                              " VALUES (?, ?, ?, ?, ?)"),
            {a.text(0), a.text(1), a.text(2), a.text(3), Core::Clock::now().toString(Qt::ISODate)});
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
