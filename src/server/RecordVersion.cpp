#include "server/RecordVersion.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "server/EmployeeTables.h"
#include "server/Registry.h"

namespace Server {

namespace {

// One record kept by version: its table, the columns whose values name its row, and
// what the clerk calls it.
struct VersionedRecord {
    QString table;
    QStringList keys;
    QString what;
};

QString changedText(const QString &what)
{
    return QStringLiteral("%1 was changed by another user after you opened it. Nothing was saved; open it again to "
                          "see the changes.")
        .arg(what);
}

// The condition naming the row of `key` (one value a column, in order), and the values
// it binds: a key column without a value (a line without a start date) is NULL.
QString keyCondition(const VersionedRecord &record, const QVariantList &key, QVariantList &binds)
{
    QStringList parts;
    for (qsizetype i = 0; i < record.keys.size(); ++i) {
        if (key.value(i).isNull()) {
            parts << record.keys.at(i) + QStringLiteral(" IS NULL");
        } else {
            parts << record.keys.at(i) + QStringLiteral(" = ?");
            binds << key.at(i);
        }
    }
    return parts.join(QStringLiteral(" AND "));
}

Db::Recordset version(Db::Connection &c, const VersionedRecord &record, const QVariantList &key)
{
    // Table and columns are the record's own, never a caller's text.
    QVariantList binds;
    const QString where = keyCondition(record, key, binds);
    return c.select(QStringLiteral("SELECT RowVersion FROM %1 WHERE %2").arg(record.table, where), binds);
}

// Raises the row's version from `expected`; refuses when the row has another version.
// A row that is not there is refused with `gone`; without `gone` the save itself says
// what it does with a row that is not there (adds it, or refuses in its own words) and
// the result has no row.
Db::Recordset claim(Db::Connection &c, const VersionedRecord &record, const QVariantList &key, const QVariant &expected,
    const QString &gone)
{
    QVariantList binds;
    const QString where = keyCondition(record, key, binds);
    const int raised = c.exec(QStringLiteral("UPDATE %1 SET RowVersion = RowVersion + 1 WHERE %2 AND RowVersion = ?")
                                  .arg(record.table, where),
        binds << expected);
    if (raised != 1) {
        const bool there = !version(c, record, key).eof();
        if (there)
            throw Db::Error(changedText(record.what), Db::Error::Kind::RowGone);
        if (!gone.isEmpty())
            throw Db::Error(gone, Db::Error::Kind::RowGone);
    }
    return version(c, record, key);
}

const VersionedRecord &employee()
{
    static const VersionedRecord record{
        QStringLiteral("tbcMaster"), {QStringLiteral("EmpNum")}, QStringLiteral("The employee's profile")};
    return record;
}

const VersionedRecord &companyProfile()
{
    static const VersionedRecord record{
        QStringLiteral("tbcCompanyProfile"), {QStringLiteral("ProfileKey")}, QStringLiteral("The company profile")};
    return record;
}

// A plantilla item, by its item, page, type and PT #.
const VersionedRecord &positionItem()
{
    static const VersionedRecord record{QStringLiteral("tbcPositionItem"),
        {QStringLiteral("Item"), QStringLiteral("Page"), QStringLiteral("ItemType"), QStringLiteral("DupCount")},
        QStringLiteral("The position item")};
    return record;
}

// A service record line, by its employee, start date (which may be blank) and annual
// rate.
const VersionedRecord &serviceRecordLine()
{
    static const VersionedRecord record{QStringLiteral("tbcEmployeeServiceRecord"),
        {QStringLiteral("EmpNum"), QStringLiteral("DateStart"), QStringLiteral("AnnualRate")},
        QStringLiteral("The service record line")};
    return record;
}

QVariantList itemKey(const Args &a)
{
    return {a.text(0).trimmed(), a.text(1).trimmed(), a.text(2).trimmed(), a.text(3).trimmed()};
}

QVariantList lineKey(const Args &a)
{
    return {a.text(0).trimmed(), a.date(1), a.money(2)};
}

// The company profile is the one row of key 1.
constexpr int kProfileKey = 1;

} // namespace

QStringList recordVersionStatements()
{
    return {
        QStringLiteral("ALTER TABLE tbcMaster ADD COLUMN RowVersion INTEGER NOT NULL DEFAULT 0"),
        QStringLiteral("ALTER TABLE tbcCompanyProfile ADD COLUMN RowVersion INTEGER NOT NULL DEFAULT 0"),
    };
}

QStringList lineVersionStatements()
{
    return {
        QStringLiteral("ALTER TABLE tbcPositionItem ADD COLUMN RowVersion INTEGER NOT NULL DEFAULT 0"),
        QStringLiteral("ALTER TABLE tbcEmployeeServiceRecord ADD COLUMN RowVersion INTEGER NOT NULL DEFAULT 0"),
    };
}

void registerRecordVersionProcedures(Registry &registry)
{
    registry.addRead(QStringLiteral("sp_Mirrane_GetEmployeeVersion"), 1,
        [](Db::Connection &c, const Args &a) { return version(c, employee(), {a.text(0)}); });
    registry.addWrite(QStringLiteral("sp_Mirrane_ClaimEmployeeVersion"), 2, [](Db::Connection &c, const Args &a) {
        return claim(c, employee(), {a.text(0)}, a.integer(1), employeeGoneText(a.text(0)));
    });
    registry.addRead(QStringLiteral("sp_Mirrane_GetCompanyProfileVersion"), 0,
        [](Db::Connection &c, const Args &) { return version(c, companyProfile(), {kProfileKey}); });
    registry.addWrite(QStringLiteral("sp_Mirrane_ClaimCompanyProfileVersion"), 1,
        [](Db::Connection &c, const Args &a) { return claim(c, companyProfile(), {kProfileKey}, a.integer(0), {}); });

    // The plantilla items: the list's versions, read before the list itself.
    registry.addRead(QStringLiteral("sp_Mirrane_GetPositionItemVersions"), 0, [](Db::Connection &c, const Args &) {
        return c.select(QStringLiteral("SELECT Item, Page, ItemType, DupCount, RowVersion FROM tbcPositionItem"));
    });
    registry.addRead(QStringLiteral("sp_Mirrane_GetPositionItemVersion"), 4,
        [](Db::Connection &c, const Args &a) { return version(c, positionItem(), itemKey(a)); });
    registry.addWrite(QStringLiteral("sp_Mirrane_ClaimPositionItemVersion"), 5,
        [](Db::Connection &c, const Args &a) { return claim(c, positionItem(), itemKey(a), a.integer(4), {}); });

    // The service record lines of an employee.
    registry.addRead(QStringLiteral("sp_Mirrane_GetServiceRecordVersions"), 1, [](Db::Connection &c, const Args &a) {
        return c.select(QStringLiteral("SELECT mdy(DateStart) AS StartDate, AnnualRate, RowVersion"
                                       " FROM tbcEmployeeServiceRecord WHERE EmpNum = ?"),
            {a.text(0).trimmed()});
    });
    registry.addRead(QStringLiteral("sp_Mirrane_GetServiceRecordLineVersion"), 3,
        [](Db::Connection &c, const Args &a) { return version(c, serviceRecordLine(), lineKey(a)); });
    registry.addWrite(QStringLiteral("sp_Mirrane_ClaimServiceRecordLineVersion"), 4,
        [](Db::Connection &c, const Args &a) { return claim(c, serviceRecordLine(), lineKey(a), a.integer(3), {}); });
}

} // namespace Server
