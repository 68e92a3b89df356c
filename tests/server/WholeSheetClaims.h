#pragma once

#include "TestDatabase.h"

#include "platform/db/Error.h"
#include "platform/db/UserMessage.h"

#include <QTest>

#include <functional>

// A sheet that a window saves whole (its rows replaced, or a row added), claimed as the
// window read it (server/RecordVersion.h): two clerks, as the windows of two sessions use
// it, on each engine.
namespace WholeSheetClaims {

// What another clerk (or another program) does to the sheet after the window read it.
enum class Change {
    Changed, // a value of the row of the lowest version: the highest version goes up
    Removed, // the row of the lowest version: the highest stays, the count goes down
    Added, // a row added to the sheet
    AddedToEmpty, // the window read the sheet empty; a row added
};

// The columns "engine" and "change", and a row of each change on each engine.
inline void addCases(const char *sheet)
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("change");
    for (const QString &engine : TestDatabase::engines()) {
        const QByteArray e = engine.toLatin1();
        QTest::addRow("%s %s, a row changed", e.constData(), sheet) << engine << int(Change::Changed);
        QTest::addRow("%s %s, a row removed", e.constData(), sheet) << engine << int(Change::Removed);
        QTest::addRow("%s %s, a row added", e.constData(), sheet) << engine << int(Change::Added);
        QTest::addRow("%s %s, read empty, a row added", e.constData(), sheet) << engine << int(Change::AddedToEmpty);
    }
}

struct Sheet {
    QString name; // the version procedures' <Name>
    QStringList key; // the sheet's key: the employee's number first
    QStringList otherKey; // a sheet of another employee's
    QString what; // the refusal's subject
    QString table;
    QString textColumn; // a value another clerk changes
    // A window's writes of the sheet of `key`, holding `text`.
    std::function<void(Db::Connection &, const QStringList &key, const QString &text)> write;
    // One row added to the sheet of `key`, as another program adds it.
    std::function<void(Db::Connection &, const QStringList &key)> add;
};

// The clerks' log-in on PostgreSQL when one is set up, else the owner's.
inline std::unique_ptr<Db::Connection> clerk(TestDatabase &db)
{
    const std::optional<Db::Endpoint> endpoint = db.clerkEndpoint();
    return Db::Connection::connect(endpoint ? *endpoint : db.endpoint());
}

inline Db::Call call(const QString &procedure, const QStringList &values)
{
    Db::Call c(procedure);
    for (const QString &v : values)
        c << Db::Value::text(v);
    return c;
}

// The sheet's version as a window reads it: its count of rows and highest version.
struct Version {
    qint64 rows = 0;
    qint64 highest = 0;
};

inline Version read(Db::Connection &c, const Sheet &sheet)
{
    const Db::Recordset set = c.open(call(QStringLiteral("sp_Mirrane_Get%1Version").arg(sheet.name), sheet.key));
    return {set.integer("RowCount"), set.integer("RowVersion")};
}

// A window's save, one transaction: the claim of the sheet as `loaded`, the writes, the
// version they left (which the next save claims).
inline Version save(Db::Connection &c, const Sheet &sheet, Version loaded, const QString &text)
{
    Db::Connection::Transaction transaction(c);
    c.execute(call(QStringLiteral("sp_Mirrane_Claim%1Version").arg(sheet.name), sheet.key)
        << Db::Value::integer(loaded.rows) << Db::Value::integer(loaded.highest));
    sheet.write(c, sheet.key, text);
    const Version left = read(c, sheet);
    transaction.commit();
    return left;
}

inline QList<QStringList> rows(Db::Connection &c, const Sheet &sheet)
{
    return TestDatabase::rows(c.select(QStringLiteral("SELECT * FROM %1 ORDER BY RowVersion").arg(sheet.table)));
}

// Clerk A reads the sheet, clerk B changes it, A's save is refused in words and writes
// nothing. Read again, A's save goes through, and so does the next one from the version
// it left, whatever is written meanwhile to another employee's sheet.
inline void refusesALaterChange(TestDatabase &db, const Sheet &sheet, Change change)
{
    auto a = clerk(db);
    auto b = clerk(db);
    if (change != Change::AddedToEmpty) {
        sheet.write(*a, sheet.key, QStringLiteral("first"));
        sheet.add(*a, sheet.key);
    }
    const Version loaded = read(*a, sheet);
    const QString lowest = QStringLiteral("(SELECT MIN(RowVersion) FROM %1)").arg(sheet.table);
    switch (change) {
    case Change::Changed:
        b->exec(QStringLiteral("UPDATE %1 SET %2 = 'by B' WHERE RowVersion = %3")
                    .arg(sheet.table, sheet.textColumn, lowest));
        break;
    case Change::Removed:
        b->exec(QStringLiteral("DELETE FROM %1 WHERE RowVersion = %2").arg(sheet.table, lowest));
        break;
    case Change::Added:
    case Change::AddedToEmpty:
        sheet.add(*b, sheet.key);
        break;
    }
    const QList<QStringList> left = rows(*b, sheet);
    QVERIFY(!left.isEmpty());

    Db::Error::Kind kind = Db::Error::Kind::Other;
    QCOMPARE(TestDatabase::failure([&] { save(*a, sheet, loaded, QStringLiteral("by A")); }, &kind),
        TestDatabase::changedText(sheet.what));
    QCOMPARE(kind, Db::Error::Kind::RowGone);
    QCOMPARE(rows(*a, sheet), left);

    Version again;
    QCOMPARE(
        TestDatabase::failure([&] { again = save(*a, sheet, read(*a, sheet), QStringLiteral("by A")); }), QString());
    sheet.add(*b, sheet.otherKey);
    QCOMPARE(TestDatabase::failure([&] { save(*a, sheet, again, QStringLiteral("by A, again")); }), QString());
}

} // namespace WholeSheetClaims
