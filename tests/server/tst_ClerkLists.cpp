/*
 * Checks, on each engine, the clerk lists seeded into a database: what a new database lists, and
 * what the seed and company-code statements do when run again. Each test builds a fresh
 * TestDatabase from its engine row and edits tables with plain SQL to recreate an older or
 * clerk-changed state. It then reruns the server's statement lists and reads back through
 * sp_Bindora_GetItem or plain SELECTs. Every rerun must keep the clerks' edits, fill only what is
 * missing, and change nothing when run a second time.
 */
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
    // Only supplies the engine column that the test reads with QFETCH.
    void newDatabaseHasThem_data() { TestDatabase::addEngineColumn(); }
    void newDatabaseHasThem();
    void onlyWhatIsMissingIsAdded_data() { TestDatabase::addEngineColumn(); }
    void onlyWhatIsMissingIsAdded();
    // Builds its own rows because this test needs five columns beside the engine.
    void companyTakesTheCodeOfTheEmployeeFile_data();
    void companyTakesTheCodeOfTheEmployeeFile();
};

namespace {

QString describe(Db::Connection &c, const QString &list, const QString &code)
{
    // The procedure takes the list name and the code and yields at most one row, whose Name column
    // is the item's description.
    auto row = c.open(Call("sp_Bindora_GetItem", {Value::text(list), Value::text(code)}));
    // A code with no row reads as "(none)", so the tests can compare a missing item like any other
    // text.
    return row.eof() ? QStringLiteral("(none)") : row.text("Name");
}

int count(Db::Connection &c, const QString &table)
{
    // The table name is joined straight into the SQL, so callers pass only the fixed table names
    // written in this file.
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt();
}

void seedAgain(Db::Connection &c)
{
    // Runs every seed statement in its given order, exactly as a new database gets them, so a test
    // can check what a second run does.
    for (const QString &statement : Server::clerkListSeedStatements())
        c.exec(statement);
}

} // namespace

void tst_ClerkLists::newDatabaseHasThem()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    // Each line is "list code description"; the description may hold spaces, so only the first two
    // words are split off and the rest is read back from the database.
    const QStringList expected = {
        "objCompany 2 MAIN OFFICE",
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
        // For example "objMedType CXR Chest X-ray" splits into objMedType and CXR, and the lookup
        // must return "Chest X-ray" to rebuild the same line.
        actual << parts[0] + ' ' + parts[1] + ' ' + describe(c, parts[0], parts[1]);
    }
    // Whole lists are compared, so a failure shows every line that differs at once.
    QCOMPARE(actual, expected);
    // These four lists must come with at least ten rows each, and the three below with at least
    // one.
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
    // The seeded count, taken before any change, is the figure the reseed must end with.
    const int allowances = count(c, QStringLiteral("tbcAllowCode"));

    // The office renamed its hazard pay and keeps laundry under a code of its own; one
    // seeded row went away; the hospital has its name now.
    c.exec(QStringLiteral("UPDATE tbcAllowCode SET Description = 'Hazard Pay (Magna Carta)' WHERE Code = 'HAZARD'"));
    // RICE leaves the table entirely; LAUND is replaced on the next line by LA, whose description
    // differs from the seeded "Laundry Allowance" only in case.
    c.exec(QStringLiteral("DELETE FROM tbcAllowCode WHERE Code IN ('LAUND', 'RICE')"));
    c.exec(QStringLiteral("INSERT INTO tbcAllowCode (Code, Description) VALUES ('LA', 'laundry allowance')"));
    // With no company rows left and a named profile, the reseed has to create the company from the
    // profile name.
    c.exec(QStringLiteral("DELETE FROM tbcCompany"));
    c.exec(QStringLiteral("UPDATE tbcCompanyProfile SET CompanyName = 'St. Calvor General Hospital'"));
    seedAgain(c);

    // A description the clerk changed survives the reseed.
    QCOMPARE(describe(c, QStringLiteral("objAllowCode"), QStringLiteral("HAZARD")),
        QStringLiteral("Hazard Pay (Magna Carta)"));
    QCOMPARE(describe(c, QStringLiteral("objAllowCode"), QStringLiteral("RICE")), QStringLiteral("Rice Allowance"));
    // LAUND stays gone because LA already lists laundry allowance under the office's own code.
    QCOMPARE(describe(c, QStringLiteral("objAllowCode"), QStringLiteral("LAUND")), QStringLiteral("(none)"));
    // The count returns to the start: n minus LAUND and RICE, plus LA, plus RICE again, is n.
    QCOMPARE(count(c, QStringLiteral("tbcAllowCode")), allowances);
    // The recreated company takes code 001 and the profile's company name as its description.
    QCOMPARE(describe(c, QStringLiteral("objCompany"), QStringLiteral("001")),
        QStringLiteral("St. Calvor General Hospital"));

    // Once more changes nothing.
    seedAgain(c);
    // The second run adds nothing: the allowance count and the single company stay as they were.
    QCOMPARE(count(c, QStringLiteral("tbcAllowCode")), allowances);
    QCOMPARE(count(c, QStringLiteral("tbcCompany")), 1);
}

// The employee file writes its service record lines with company 2: the company seeded
// under 001 takes that code (its lines with it), or the hospital is added under it.
void tst_ClerkLists::companyTakesTheCodeOfTheEmployeeFile_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("profileName");
    QTest::addColumn<QStringList>("companies"); // "code=description", before
    QTest::addColumn<QStringList>("lineCompanies"); // the lines' company codes, before
    QTest::addColumn<QStringList>("expectedCompanies"); // after, by code
    QTest::addColumn<QStringList>("expectedLines");

    for (const QString &engine : TestDatabase::engines()) {
        // Returns a pointer to the new QTestData row after streaming the engine, so each case can
        // go on streaming its other five columns into that same row.
        const auto row = [&](const char *name) { return &(QTest::newRow(qPrintable(engine + ": " + name)) << engine); };
        *row("the seeded main office") << "" << QStringList{"001=MAIN OFFICE", "005=ANNEX"}
                                       << QStringList{"001", "2", "005"} << QStringList{"005=ANNEX", "2=MAIN OFFICE"}
                                       << QStringList{"2", "2", "005"};
        *row("seeded under the profile's name")
            << "St. Calvor General Hospital" << QStringList{"001=St. Calvor General Hospital "} << QStringList{"001"}
            << QStringList{"2=St. Calvor General Hospital "} << QStringList{"2"};
        *row("an office's own 001") << "" << QStringList{"001=CITY ANNEX"} << QStringList{"001", "2"}
                                    << QStringList{"001=CITY ANNEX", "2=MAIN OFFICE"} << QStringList{"001", "2"};
        *row("no company yet") << "St. Calvor General Hospital" << QStringList{} << QStringList{"2"}
                               << QStringList{"2=St. Calvor General Hospital"} << QStringList{"2"};
        *row("code 2 taken") << "" << QStringList{"001=MAIN OFFICE", "2=PROVINCIAL HOSPITAL"} << QStringList{"001", "2"}
                             << QStringList{"001=MAIN OFFICE", "2=PROVINCIAL HOSPITAL"} << QStringList{"001", "2"};
    }
}

void tst_ClerkLists::companyTakesTheCodeOfTheEmployeeFile()
{
    QFETCH(QString, engine);
    QFETCH(QString, profileName);
    QFETCH(QStringList, companies);
    QFETCH(QStringList, lineCompanies);
    QFETCH(QStringList, expectedCompanies);
    QFETCH(QStringList, expectedLines);
    TestDatabase db(engine);
    auto &c = db.connection();

    // A database as an earlier version left it.
    c.exec(QStringLiteral("DELETE FROM tbcCompany"));
    // section('=', 1) keeps everything after the first '=', so the description keeps any later '='
    // and any trailing space.
    for (const QString &company : companies) {
        c.exec(QStringLiteral("INSERT INTO tbcCompany (Code, Description) VALUES (?, ?)"),
            {company.section('=', 0, 0), company.section('=', 1)});
    }
    // An empty profile name means the hospital added under code 2 is called MAIN OFFICE, as the
    // cases without a profile name expect.
    c.exec(QStringLiteral("UPDATE tbcCompanyProfile SET CompanyName = ?"), {profileName});
    // The service record lines below all belong to this one employee.
    c.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname) VALUES ('00017', 'Santos')"));
    for (int i = 0; i < lineCompanies.size(); ++i) {
        // Line i starts on 1 January of 2020 + i, so ordering by DateStart returns the lines in
        // the order of lineCompanies.
        c.exec(QStringLiteral("INSERT INTO tbcEmployeeServiceRecord (EmpNum, DateStart, AnnualRate, CompanyCode)"
                              " VALUES ('00017', ?, ?, ?)"),
            {QDate(2020 + i, 1, 1), 1000 + i, lineCompanies[i]});
    }

    // Returns the companies as "code=description", ordered by code as text (so "005" sorts before
    // "2"), and the lines' company codes ordered by start date.
    const auto state = [&c] {
        QStringList list;
        for (const QStringList &r :
            TestDatabase::rows(c.select(QStringLiteral("SELECT Code, Description FROM tbcCompany ORDER BY Code"))))
            list << r[0] + '=' + r[1];
        QStringList lines;
        for (const QStringList &r : TestDatabase::rows(
                 c.select(QStringLiteral("SELECT CompanyCode FROM tbcEmployeeServiceRecord ORDER BY DateStart"))))
            lines << r[0];
        return std::pair(list, lines);
    };
    // The second pass must leave exactly the state of the first, so the statements change nothing
    // once code 2 exists.
    for (int pass = 0; pass < 2; ++pass) {
        for (const QString &statement : Server::companyCodeStatements())
            c.exec(statement);
        const auto [list, lines] = state();
        QCOMPARE(list, expectedCompanies);
        QCOMPARE(lines, expectedLines);
    }
}

QTEST_GUILESS_MAIN(tst_ClerkLists)
#include "tst_ClerkLists.moc"
