#include "server/RecordVersion.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "server/EmployeeTables.h"
#include "server/Registry.h"

namespace Server {

namespace {

// One record kept by version: its table, the column and value that name its row, and
// what the clerk calls it.
struct VersionedRecord {
    QString table;
    QString key;
    QString what;
};

QString changedText(const QString &what)
{
    return QStringLiteral("%1 was changed by another user after you opened it. Nothing was saved; open it again to "
                          "see the changes.")
        .arg(what);
}

Db::Recordset version(Db::Connection &c, const VersionedRecord &record, const QVariant &key)
{
    // Table and column are the record's own, never a caller's text.
    return c.select(QStringLiteral("SELECT RowVersion FROM %1 WHERE %2 = ?").arg(record.table, record.key), {key});
}

// Raises the row's version from `expected`; refuses when the row has another version.
// A row that is not there is refused with `gone`; without `gone` there is nothing to
// write over (the save adds the row) and the result has no row.
Db::Recordset claim(Db::Connection &c, const VersionedRecord &record, const QVariant &key, const QVariant &expected,
    const QString &gone)
{
    const int raised
        = c.exec(QStringLiteral("UPDATE %1 SET RowVersion = RowVersion + 1 WHERE %2 = ? AND RowVersion = ?")
                     .arg(record.table, record.key),
            {key, expected});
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
        QStringLiteral("tbcMaster"), QStringLiteral("EmpNum"), QStringLiteral("The employee's profile")};
    return record;
}

const VersionedRecord &companyProfile()
{
    static const VersionedRecord record{
        QStringLiteral("tbcCompanyProfile"), QStringLiteral("ProfileKey"), QStringLiteral("The company profile")};
    return record;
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

void registerRecordVersionProcedures(Registry &registry)
{
    registry.addRead(QStringLiteral("sp_Mirrane_GetEmployeeVersion"), 1,
        [](Db::Connection &c, const Args &a) { return version(c, employee(), a.text(0)); });
    registry.addWrite(QStringLiteral("sp_Mirrane_ClaimEmployeeVersion"), 2, [](Db::Connection &c, const Args &a) {
        return claim(c, employee(), a.text(0), a.integer(1), employeeGoneText(a.text(0)));
    });
    registry.addRead(QStringLiteral("sp_Mirrane_GetCompanyProfileVersion"), 0,
        [](Db::Connection &c, const Args &) { return version(c, companyProfile(), kProfileKey); });
    registry.addWrite(QStringLiteral("sp_Mirrane_ClaimCompanyProfileVersion"), 1,
        [](Db::Connection &c, const Args &a) { return claim(c, companyProfile(), kProfileKey, a.integer(0), {}); });
}

} // namespace Server
