#include "../server/WholeSheetClaims.h"
#include "TestDatabase.h"

#include "platform/db/Call.h"
#include "platform/db/Recordset.h"
#include "server/EmployeeSubListProcedures.h"
#include "server/RecordVersion.h"
#include "server/TableDeclaration.h"
#include "shell/LoadedVersion.h"

#include <QTest>

#include <functional>

using Db::Call;
using Db::Value;
using WholeSheetClaims::call;
using WholeSheetClaims::clerk;

// A window's claim of what it loaded (Shell::LoadedVersion) keeps working however far
// the database's versions have gone: a record, a list's line and a sheet saved whole.
class tst_LoadedVersion : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void savesPastLargeVersions_data();
    void savesPastLargeVersions();
};

void tst_LoadedVersion::savesPastLargeVersions_data()
{
    // The last version given before the windows load: the next ones need more than 31
    // bits, or more than the 53 bits a double holds exactly (past 2^53 it holds every
    // other whole number only, so the versions start at either).
    QTest::addColumn<QString>("engine");
    QTest::addColumn<qint64>("last");
    for (const QString &engine : TestDatabase::engines()) {
        const QByteArray e = engine.toLatin1();
        QTest::addRow("%s, past 2^31", e.constData()) << engine << ((qint64(1) << 31) - 1);
        QTest::addRow("%s, past 2^53", e.constData()) << engine << (qint64(1) << 53);
        QTest::addRow("%s, past 2^53 + 1", e.constData()) << engine << ((qint64(1) << 53) + 1);
    }
}

// Two windows load the same record; one saves twice (the second save claims the version
// its first one left), and the other's copy is then refused.
void tst_LoadedVersion::savesPastLargeVersions()
{
    QFETCH(QString, engine);
    QFETCH(qint64, last);
    TestDatabase db(engine);
    TestDatabase::moveVersionSource(db.connection(), last);
    auto one = clerk(db);
    auto other = clerk(db);

    const QString number = QStringLiteral("00017");
    const auto identification = [&](const QString &lastname) {
        QStringList values{number, lastname, QStringLiteral("ANA"), QStringLiteral("DELA")};
        while (values.size() < 23)
            values << QString();
        return call(QStringLiteral("sp_SaveEmployeeIdentification"), values);
    };
    const Server::TableDeclaration leaves = Server::leaveTable();
    const struct {
        QString name;
        QString what;
        const char *table;
        QList<Value> key;
        // The list whose rows carry the line's version; none for a record or a sheet,
        // whose version is read.
        QString list;
        std::function<Call(const QString &text)> write;
    } records[] = {
        {QStringLiteral("Employee"), QStringLiteral("The employee's profile"), "tbcMaster", {Value::text(number)}, {},
            identification},
        {Server::versionName(leaves), QStringLiteral("The leave"), "tbcEmployeeLeave",
            leaves
                .removeLine(number, {QStringLiteral("801"), QStringLiteral("02/03/2020"), QStringLiteral("02/04/2020")})
                .args(),
            leaves.get.name,
            [&](const QString &text) {
                return call(leaves.save.name,
                    {number, QStringLiteral("801"), QStringLiteral("02/03/2020"), QStringLiteral("02/04/2020"),
                        QStringLiteral("1"), text, QStringLiteral("0"), QStringLiteral("0")});
            }},
        {QStringLiteral("EmployeeMemo"), QStringLiteral("The memo"), "tbhEmployeeMemo", {Value::text(number)}, {},
            [&](const QString &text) {
                return call(QStringLiteral("MIRRANE_Message_SaveMemo"), {number, text, QStringLiteral("HR01")});
            }},
    };
    for (const auto &r : records) {
        const auto load = [&](Shell::LoadedVersion &version, Db::Connection &c) {
            if (r.list.isEmpty())
                version.read(c, r.key);
            else
                version.load(r.key, c.open(call(r.list, {number})).text("RowVersion"));
        };
        const auto save = [&](Shell::LoadedVersion &version, Db::Connection &c, const QString &text,
                              Db::Error::Kind *kind = nullptr) {
            return TestDatabase::failure(
                [&] {
                    version.save(
                        c, [&] { c.execute(r.write(text)); }, r.key);
                },
                kind);
        };
        QCOMPARE(TestDatabase::failure([&] { one->execute(r.write(QStringLiteral("SANTOS"))); }), QString());
        QVERIFY2(one->scalar(QStringLiteral("SELECT MAX(RowVersion) FROM %1").arg(QLatin1String(r.table))).toLongLong()
                > last,
            r.table);

        Shell::LoadedVersion mine(r.name);
        Shell::LoadedVersion theirs(r.name);
        load(mine, *one);
        load(theirs, *other);
        QCOMPARE(save(mine, *one, QStringLiteral("REYES")), QString());
        QCOMPARE(save(mine, *one, QStringLiteral("CRUZ")), QString());
        Db::Error::Kind kind = Db::Error::Kind::Other;
        QCOMPARE(save(theirs, *other, QStringLiteral("LIM"), &kind), TestDatabase::changedText(r.what));
        QCOMPARE(kind, Db::Error::Kind::RowGone);
    }
}

QTEST_GUILESS_MAIN(tst_LoadedVersion)
#include "tst_LoadedVersion.moc"
