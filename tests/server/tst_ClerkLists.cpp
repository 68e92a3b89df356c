#include "TestDatabase.h"

#include "server/Schema.h"

#include <QTest>

using Db::Call;
using Db::Value;

// The lists a clerk needs for an entry and no window fills come with every new
// database, and bringing them again adds only what a database lacks.
class tst_ClerkLists : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void newDatabaseHasThem_data() { TestDatabase::addEngineColumn(); }
    void newDatabaseHasThem();
    void onlyWhatIsMissingIsAdded_data() { TestDatabase::addEngineColumn(); }
    void onlyWhatIsMissingIsAdded();
};

namespace {

QString describe(Db::Connection &c, const QString &list, const QString &code)
{
    auto row = c.open(Call("sp_Bindora_GetItem", {Value::text(list), Value::text(code)}));
    return row.eof() ? QStringLiteral("(none)") : row.text("Name");
}

int count(Db::Connection &c, const QString &table)
{
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt();
}

void seedAgain(Db::Connection &c)
{
    for (const QString &statement : Server::clerkListSeedStatements())
        c.exec(statement);
}

} // namespace

void tst_ClerkLists::newDatabaseHasThem()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    const QStringList expected = {
        "objCompany 001 MAIN OFFICE",
        "objMedType APE Annual Physical Examination",
        "objMedType CXR Chest X-ray",
        "objAllowCode RATA Representation and Transportation Allowance (RATA)",
        "objAllowCode PERA Personnel Economic Relief Allowance (PERA)",
        "objAllowCode SUBS Subsistence Allowance",
        "objAllowCode LAUND Laundry Allowance",
        "objAllowCode HAZARD Hazard Pay",
        "objAttendCode ABS Absent",
        "objAttendCode OTREG Overtime, Regular Day",
        "objCourse BSN Bachelor of Science in Nursing",
        "objCourse MD Doctor of Medicine",
        "objTrainingVenue INHOUSE In-house (Hospital Training Room)",
        "objExamVenue PRCTC PRC Testing Center",
    };
    QStringList actual;
    for (const QString &line : expected) {
        const QStringList parts = line.split(' ');
        actual << parts[0] + ' ' + parts[1] + ' ' + describe(c, parts[0], parts[1]);
    }
    QCOMPARE(actual, expected);
    for (const char *table : {"tbcMedType", "tbcAllowCode", "tbcAttendCode", "tbcCourse"})
        QVERIFY2(count(c, QLatin1String(table)) >= 10, table);
    for (const char *table : {"tbcCompany", "tbcTrainingVenue", "tbcExamVenue"})
        QVERIFY2(count(c, QLatin1String(table)) >= 1, table);
}

void tst_ClerkLists::onlyWhatIsMissingIsAdded()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    const int allowances = count(c, QStringLiteral("tbcAllowCode"));

    // The office renamed its hazard pay and keeps laundry under a code of its own; one
    // seeded row went away; the hospital has its name now.
    c.exec(QStringLiteral("UPDATE tbcAllowCode SET Description = 'Hazard Pay (Magna Carta)' WHERE Code = 'HAZARD'"));
    c.exec(QStringLiteral("DELETE FROM tbcAllowCode WHERE Code IN ('LAUND', 'RICE')"));
    c.exec(QStringLiteral("INSERT INTO tbcAllowCode (Code, Description) VALUES ('LA', 'laundry allowance')"));
    c.exec(QStringLiteral("DELETE FROM tbcCompany"));
    c.exec(QStringLiteral("UPDATE tbcCompanyProfile SET CompanyName = 'St. Calvor General Hospital'"));
    seedAgain(c);

    QCOMPARE(describe(c, QStringLiteral("objAllowCode"), QStringLiteral("HAZARD")),
        QStringLiteral("Hazard Pay (Magna Carta)"));
    QCOMPARE(describe(c, QStringLiteral("objAllowCode"), QStringLiteral("RICE")), QStringLiteral("Rice Allowance"));
    QCOMPARE(describe(c, QStringLiteral("objAllowCode"), QStringLiteral("LAUND")), QStringLiteral("(none)"));
    QCOMPARE(count(c, QStringLiteral("tbcAllowCode")), allowances);
    QCOMPARE(describe(c, QStringLiteral("objCompany"), QStringLiteral("001")),
        QStringLiteral("St. Calvor General Hospital"));

    // Once more changes nothing.
    seedAgain(c);
    QCOMPARE(count(c, QStringLiteral("tbcAllowCode")), allowances);
    QCOMPARE(count(c, QStringLiteral("tbcCompany")), 1);
}

QTEST_GUILESS_MAIN(tst_ClerkLists)
#include "tst_ClerkLists.moc"
