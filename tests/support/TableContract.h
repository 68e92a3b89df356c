#pragma once

#include "platform/db/Connection.h"
#include "server/TableDeclaration.h"

#include <QDateTime>
#include <QTest>

// The contract test of a declared table's procedures, on a database with the table and
// an employee `employee` in tbcMaster:
//   save a row of sample values (the save's argument order), get it back column by
//   column; save the same key with other values (one row, the new values); delete it
//   (get finds nothing).
// The get and delete procedures' arguments are taken from the saved row.
namespace TableContract {

// A sample value of a column: round 1 or 2.
inline QString sample(const Server::Column &column, int round, const QString &employee)
{
    using Type = Server::Column::Type;
    if (column.name == QLatin1String("EmpNum"))
        return employee;
    switch (column.type) {
    case Type::Text:
        if (column.length == 0)
            return QStringLiteral("%1 %2").arg(column.name).arg(round);
        return QStringLiteral("%1 %2").arg(column.name.left(column.length - 2)).arg(round).left(column.length);
    case Type::Date:
        return round == 1 ? QStringLiteral("03/15/2019") : QStringLiteral("12/01/2020");
    case Type::Money:
        return round == 1 ? QStringLiteral("1234.50") : QStringLiteral("99.25");
    case Type::Number:
        return round == 1 ? QStringLiteral("7.5") : QStringLiteral("8");
    case Type::Integer:
    case Type::BigInteger:
    case Type::Serial:
        return round == 1 ? QStringLiteral("3") : QStringLiteral("4");
    case Type::Flag:
        return round == 1 ? QStringLiteral("1") : QStringLiteral("0");
    case Type::Timestamp:
        return round == 1 ? QStringLiteral("2019-03-15T08:30:00") : QStringLiteral("2020-12-01T17:05:00");
    }
    return QString();
}

// The value of a column in a round: the key keeps its first value, so that the second
// save replaces the first row.
inline QString value(const Server::TableDeclaration &table, const QString &name, int round, const QString &employee)
{
    return sample(table.column(name), table.key.contains(name) ? 1 : round, employee);
}

inline Db::Call call(const Server::TableDeclaration::Procedure &procedure, const Server::TableDeclaration &table,
    int round, const QString &employee)
{
    Db::Call call(procedure.name);
    for (const QString &name : procedure.arguments)
        call << Db::Value::text(value(table, name, round, employee));
    return call;
}

// What the get gives for a column, in the form it was saved.
inline QString read(const Db::Recordset &set, const Server::Column &column)
{
    using Type = Server::Column::Type;
    switch (column.type) {
    case Type::Money:
        return set.money(column.name).toString();
    case Type::Number:
    case Type::Integer:
    case Type::BigInteger:
    case Type::Flag:
    case Type::Serial:
        return QString::number(set.number(column.name));
    default:
        return set.text(column.name);
    }
}

inline void check(Db::Connection &c, const Server::TableDeclaration &t, const QString &employee)
{
    for (int round : {1, 2}) {
        c.execute(call(t.save, t, round, employee));
        Db::Recordset set = c.open(call(t.get, t, round, employee));
        QVERIFY2(!set.eof(), qPrintable(t.get.name));
        QCOMPARE(set.recordCount(), 1);
        for (const QString &name : t.save.arguments) {
            const Server::Column &column = t.column(name);
            const QString expected = value(t, name, round, employee);
            QString wanted = expected;
            if (column.type == Server::Column::Type::Money)
                wanted = Core::Currency::parse(expected).value().toString();
            else if (column.type == Server::Column::Type::Timestamp)
                wanted = QDateTime::fromString(expected, Qt::ISODate).toString(QStringLiteral("MM/dd/yyyy"));
            else if (column.type != Server::Column::Type::Text && column.type != Server::Column::Type::Date
                && column.type != Server::Column::Type::Timestamp)
                wanted = QString::number(expected.toDouble());
            QCOMPARE(read(set, column), wanted);
        }
    }
    c.execute(call(t.remove, t, 2, employee));
    QVERIFY(c.open(call(t.get, t, 2, employee)).eof());
}

} // namespace TableContract
