/*
 * A Qt Test suite that drives the database layer through a handful of registered test procedures
 * on each configured engine. Most tests read an engine name from a data column, open a fresh
 * TestDatabase for it and create the sample table. They then write through Call objects and read
 * the results back as Recordsets, comparing text. initTestCase adds the procedures to the
 * process-wide Registry before any test calls them by name. callText only checks how a Call
 * renders, serverSessionSettings runs only on PostgreSQL, and wideRowNamesFindTheirColumns builds
 * a Recordset in memory without any connection.
 */
#include "TestDatabase.h"

#include "platform/db/Error.h"
#include "server/Migrations.h"
#include "server/Registry.h"

#include <QTest>

using Db::Call;
using Db::Value;

// The database layer as procedures see it: calls, bound values, the date, money and
// NULL conventions, transactions and closed sets, on every engine.
class tst_Database : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void callText_data();
    void callText();
    // Each _data slot delegates to TestDatabase::addEngineColumn, and the matching test reads that
    // column with QFETCH(QString, engine).
    void conventions_data() { TestDatabase::addEngineColumn(); }
    void conventions();
    void storedDateForms_data() { TestDatabase::addEngineColumn(); }
    void storedDateForms();
    void nullsAtTheBoundary_data() { TestDatabase::addEngineColumn(); }
    void nullsAtTheBoundary();
    void quotesAreData_data() { TestDatabase::addEngineColumn(); }
    void quotesAreData();
    void transactions_data() { TestDatabase::addEngineColumn(); }
    void transactions();
    void writeProcedureIsAllOrNothing_data() { TestDatabase::addEngineColumn(); }
    void writeProcedureIsAllOrNothing();
    void closedSetReopens_data() { TestDatabase::addEngineColumn(); }
    void closedSetReopens();
    void callErrors_data() { TestDatabase::addEngineColumn(); }
    void callErrors();
    void migrationsAreIdempotent_data() { TestDatabase::addEngineColumn(); }
    void migrationsAreIdempotent();
    // These two slots have no _data slot, so each runs once.
    void serverSessionSettings();
    void wideRowNamesFindTheirColumns();
};

namespace {

// A small table and procedures that exercise every kind of value.
void registerTestProcedures()
{
    auto &r = Server::Registry::instance();
    // The Registry is a singleton, and only this one name is checked before all five procedures
    // are added, so a second call returns without adding anything.
    if (r.contains(QStringLiteral("sp_Test_SaveSample")))
        return;
    // The five arguments are converted by a.text, a.date, a.money and a.number. A money text that
    // does not parse fails as a Db::Error, as callErrors shows. The ON CONFLICT clause makes
    // saving an existing Code replace its other four fields.
    r.addWrite(QStringLiteral("sp_Test_SaveSample"), 5, [](Db::Connection &c, const Server::Args &a) {
        c.exec(QStringLiteral("INSERT INTO tbcSample (Code, Name, Hired, Rate, Days) VALUES (?, ?, ?, ?, ?)"
                              " ON CONFLICT (Code) DO UPDATE SET Name = excluded.Name, Hired = excluded.Hired,"
                              " Rate = excluded.Rate, Days = excluded.Days"),
            {a.text(0), a.text(1), a.date(2), a.money(3), a.number(4)});
        // Write procedures hand back an empty Recordset.
        return Db::Recordset();
    });
    r.addRead(QStringLiteral("sp_Test_GetSample"), 1, [](Db::Connection &c, const Server::Args &a) {
        // mdy(Hired) renders the stored date in the MM/DD/YYYY form the tests expect, for example
        // 2/3/2009 as 02/03/2009. The alias keeps the column named Hired.
        return c.select(QStringLiteral("SELECT Code, Name, mdy(Hired) AS Hired, Rate, Days FROM tbcSample"
                                       " WHERE Code = ?"),
            {a.text(0)});
    });
    r.addRead(QStringLiteral("sp_Test_GetByHired"), 1, [](Db::Connection &c, const Server::Args &a) {
        // The argument goes through a.date, so a date text read back from sp_Test_GetSample must
        // bind to the same stored value.
        return c.select(QStringLiteral("SELECT Code FROM tbcSample WHERE Hired = ? ORDER BY Code"), {a.date(0)});
    });
    r.addRead(QStringLiteral("sp_Test_List"), 0, [](Db::Connection &c, const Server::Args &) {
        return c.select(QStringLiteral("SELECT Code, Name FROM tbcSample ORDER BY Code"));
    });
    // Two rows, the second of which breaks the primary key: nothing may stay.
    r.addWrite(QStringLiteral("sp_Test_SaveTwice"), 1, [](Db::Connection &c, const Server::Args &a) {
        const QString sql = QStringLiteral("INSERT INTO tbcSample (Code) VALUES (?)");
        // For the code K this inserts K-1, then K, then K again. The third insert breaks the
        // primary key, and writeProcedureIsAllOrNothing expects none of the three rows to remain.
        c.exec(sql, {QString(a.text(0) + QStringLiteral("-1"))});
        c.exec(sql, {a.text(0)});
        c.exec(sql, {a.text(0)});
        return Db::Recordset();
    });
}

void createSampleTable(Db::Connection &c)
{
    // The dialect's expand supplies each engine's column types for the names written in braces.
    c.exec(c.dialect().expand(QStringLiteral("CREATE TABLE tbcSample (Code VARCHAR(20) NOT NULL PRIMARY KEY,"
                                             " Name VARCHAR(50), Hired {DATE}, Rate {MONEY}, Days {DOUBLE})")));
}

} // namespace

void tst_Database::initTestCase()
{
    registerTestProcedures();
}

void tst_Database::callText_data()
{
    QTest::addColumn<Call>("call");
    QTest::addColumn<QString>("text");

    // The rendered text is the name, one space, then the arguments separated by commas with no
    // spaces. A call with no arguments renders as the name alone.
    QTest::newRow("no arguments") << Call(QStringLiteral("sp_GetCompanyProfile"))
                                  << QStringLiteral("sp_GetCompanyProfile");
    QTest::newRow("two texts") << Call(
        QStringLiteral("sp_GetEmployeeAllFields"), {Value::text("00017"), Value::text("1")})
                               << QStringLiteral("sp_GetEmployeeAllFields '00017','1'");
    // Quotes inside text are doubled. So '' becomes four quotes, and wrapping them gives six.
    QTest::newRow("quotes doubled") << Call(QStringLiteral("sp_X"), {Value::text("O'Brien"), Value::text("''")})
                                    << QStringLiteral("sp_X 'O''Brien',''''''");
    // The blank mask --/--/---- renders as an empty quoted text.
    QTest::newRow("blank date") << Call(QStringLiteral("sp_X"), {Value::date("--/--/----"), Value::date("12/31/2008")})
                                << QStringLiteral("sp_X '','12/31/2008'");
    // Numbers go unquoted. Money 12345000 in units renders as 1234.50, true renders as 1 and null
    // renders as NULL.
    QTest::newRow("numbers bare") << Call(QStringLiteral("sp_X"),
        {Value::money(Core::Currency::fromUnits(12345000)), Value::integer(-3), Value::number(2.5), Value::flag(true),
            Value::null()}) << QStringLiteral("sp_X 1234.50,-3,2.5,1,NULL");
}

void tst_Database::callText()
{
    QFETCH(Call, call);
    QFETCH(QString, text);
    QCOMPARE(call.text(), text);
}

void tst_Database::conventions()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    createSampleTable(c);

    // Money and days are sent as Value::text, so the procedure's a.money and a.number must parse
    // them.
    struct Case {
        QString code, date, money, days;
        QStringList expected; // Code, Name, Hired, Rate, Days as read back
    };
    // Case B shows one-digit months and days padded on read. Case C shows a blank mask and empty
    // numbers reading back as empty, 0 and 0. Case E shows the impossible date 02/30 stored as no
    // date, and 1,500.00 with its separator parsed as 1500. Trailing zeros are dropped throughout.
    const QList<Case> cases = {
        {"A", "12/31/2008", "1234.5678", "15.5", {"A", "Ana", "12/31/2008", "1234.5678", "15.5"}},
        {"B", "2/3/2009", "0.1", "0.25", {"B", "Ana", "02/03/2009", "0.1", "0.25"}},
        {"C", "--/--/----", "", "", {"C", "Ana", "", "0", "0"}},
        {"D", "", "-7", "3", {"D", "Ana", "", "-7", "3"}},
        {"E", "02/30/2009", "1,500.00", "0", {"E", "Ana", "", "1500", "0"}},
    };
    for (const Case &k : cases) {
        c.execute(Call(QStringLiteral("sp_Test_SaveSample"),
            {Value::text(k.code), Value::text("Ana"), Value::date(k.date), Value::text(k.money), Value::text(k.days)}));
        const auto rows = TestDatabase::rows(c.open(Call(QStringLiteral("sp_Test_GetSample"), {Value::text(k.code)})));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first(), k.expected);
    }

    // Money is exact to four decimals through the set.
    auto set = c.open(Call(QStringLiteral("sp_Test_GetSample"), {Value::text("A")}));
    // 12345678 units is 1234.5678, so no decimal is lost between the text sent and the value read.
    QCOMPARE(set.money(QStringLiteral("Rate")), Core::Currency::fromUnits(12345678));

    // A date read from a result and sent back finds its row.
    const QString hired = set.text(QStringLiteral("Hired"));
    // The text read back is sent as a date and must match the same stored value exactly.
    const auto found = c.open(Call(QStringLiteral("sp_Test_GetByHired"), {Value::date(hired)}));
    QCOMPARE(TestDatabase::rows(found), (QList<QStringList>{{"A"}}));

    // Column names keep the spelling of the statement on every engine; lookups ignore case.
    QCOMPARE(set.columns(), (QStringList{"Code", "Name", "Hired", "Rate", "Days"}));
    // The lookup ignores case, so this mixed spelling finds Hired.
    QCOMPARE(set.text(QStringLiteral("hIrEd")), QStringLiteral("12/31/2008"));
}

// Dates stored in the forms other software writes read as dates through mdy(); on
// SQLite, whose date columns hold any text, one that is no date comes back as stored.
void tst_Database::storedDateForms()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    createSampleTable(c);
    const QList<std::pair<const char *, const char *>> forms{
        {"A", "01/15/2027"}, {"B", "2027-1-5"}, {"C", "20270115"}, {"D", "2027-01-15"}};
    // These rows go in as literal SQL, bypassing Value::date, so each form is stored exactly as
    // written.
    for (const auto &[code, text] : forms)
        c.exec(QStringLiteral("INSERT INTO tbcSample (Code, Hired) VALUES ('%1', '%2')")
                   .arg(QLatin1String(code), QLatin1String(text)));
    c.exec(QStringLiteral("INSERT INTO tbcSample (Code, Hired) VALUES ('E', NULL)"));
    // The rows come back in Code order A to E. B's 2027-1-5 comes back padded as 01/05/2027, and
    // E's NULL comes back as empty text.
    QStringList expected{"01/15/2027", "01/05/2027", "01/15/2027", "01/15/2027", ""};
    if (db.engine() == QLatin1String("sqlite")) {
        // Other engines never get these two rows.
        c.exec(QStringLiteral("INSERT INTO tbcSample (Code, Hired) VALUES ('F', 'N/A'), ('G', '')"));
        expected << "N/A"
                 << "";
    }
    QStringList read;
    // The loop reads by column index, stepping with moveNext until eof.
    for (Db::Recordset rs = c.select(QStringLiteral("SELECT mdy(Hired) AS Hired FROM tbcSample ORDER BY Code"));
         !rs.eof(); rs.moveNext())
        read << rs.text(0);
    QCOMPARE(read, expected);
}

void tst_Database::nullsAtTheBoundary()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    createSampleTable(c);
    // Only Code is given, so every other column is NULL.
    c.exec(QStringLiteral("INSERT INTO tbcSample (Code) VALUES (?)"), {QStringLiteral("N")});

    auto set = c.open(Call(QStringLiteral("sp_Test_GetSample"), {Value::text("N")}));
    // NULL reads as a null QString for text, 0 for number and integer, and a default Currency for
    // money.
    QVERIFY(set.isNull(QStringLiteral("Name")));
    QCOMPARE(set.text(QStringLiteral("Name")), QString());
    QCOMPARE(set.text(QStringLiteral("Hired")), QString());
    QCOMPARE(set.number(QStringLiteral("Days")), 0.0);
    QCOMPARE(set.money(QStringLiteral("Rate")), Core::Currency());
    QCOMPARE(set.integer(QStringLiteral("Days")), 0);

    // An empty text argument is stored as the empty text, not as NULL.
    c.execute(Call(QStringLiteral("sp_Test_SaveSample"),
        {Value::text("E"), Value::text(""), Value::date(""), Value::text(""), Value::text("")}));
    set = c.open(Call(QStringLiteral("sp_Test_GetSample"), {Value::text("E")}));
    QVERIFY(!set.isNull(QStringLiteral("Name")));
}

void tst_Database::quotesAreData()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    createSampleTable(c);

    // The text holds a quote, a statement end and a comment marker. Both rows survive with the
    // text verbatim, which shows that arguments are bound as data.
    const QString hostile = QStringLiteral("x'); DELETE FROM tbcSample; --");
    c.execute(Call(QStringLiteral("sp_Test_SaveSample"),
        {Value::text("Q"), Value::text(hostile), Value::date(""), Value::text("0"), Value::text("0")}));
    c.execute(Call(QStringLiteral("sp_Test_SaveSample"),
        {Value::text("R"), Value::text("O'Brien"), Value::date(""), Value::text("0"), Value::text("0")}));
    QCOMPARE(TestDatabase::rows(c.open(Call(QStringLiteral("sp_Test_List")))),
        (QList<QStringList>{{"Q", hostile}, {"R", "O'Brien"}}));
}

void tst_Database::transactions()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    createSampleTable(c);
    const QString insert = QStringLiteral("INSERT INTO tbcSample (Code) VALUES (?)");
    // The lambda captures c by reference and queries anew on every call.
    const auto count = [&] { return c.scalar(QStringLiteral("SELECT COUNT(*) FROM tbcSample")).toInt(); };

    {
        Db::Connection::Transaction outer(c);
        c.exec(insert, {QStringLiteral("1")});
        {
            // The inner scope is destroyed without a commit, so row 2 is undone. Rows 1 and 3 are
            // committed, giving 2.
            Db::Connection::Transaction inner(c);
            c.exec(insert, {QStringLiteral("2")});
            // no commit: the inner work is undone, the outer goes on
        }
        c.exec(insert, {QStringLiteral("3")});
        outer.commit();
    }
    QCOMPARE(count(), 2);

    {
        Db::Connection::Transaction outer(c);
        {
            // Committing the inner scope does not outlast the outer rollback, so row 4 is gone and
            // the count stays 2.
            Db::Connection::Transaction inner(c);
            c.exec(insert, {QStringLiteral("4")});
            inner.commit();
        }
        // no commit: everything since the outer scope began is undone
    }
    QCOMPARE(count(), 2);

    // A failing statement inside a scope leaves the connection usable.
    try {
        Db::Connection::Transaction scope(c);
        // Row 1 already exists, so this throws, and the scope is destroyed while the exception
        // unwinds. QFAIL is reached only if nothing was thrown.
        c.exec(insert, {QStringLiteral("1")});
        QFAIL("a duplicate key must fail");
    } catch (const Db::Error &) {
    }
    // Rows 1, 3 and 5 now exist, giving 3.
    c.exec(insert, {QStringLiteral("5")});
    QCOMPARE(count(), 3);
}

void tst_Database::writeProcedureIsAllOrNothing()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    createSampleTable(c);

    // The third insert throws out of execute, and the count of 0 shows the first two inserts were
    // undone with it.
    QVERIFY_THROWS_EXCEPTION(Db::Error, c.execute(Call(QStringLiteral("sp_Test_SaveTwice"), {Value::text("K")})));
    QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM tbcSample")).toInt(), 0);
}

void tst_Database::closedSetReopens()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    createSampleTable(c);
    c.exec(QStringLiteral("INSERT INTO tbcSample (Code, Name) VALUES (?, ?)"),
        {QStringLiteral("A"), QStringLiteral("Ana")});

    auto set = c.open(Call(QStringLiteral("sp_Test_List")));
    QCOMPARE(set.recordCount(), 1);
    set.close();
    QVERIFY(!set.isOpen());
    // A closed set reports eof and keeps its Call, which is what open() runs again.
    QVERIFY(set.eof());
    QCOMPARE(set.call().text(), QStringLiteral("sp_Test_List"));

    // Reopening runs the call again and sees rows added meanwhile.
    c.exec(QStringLiteral("INSERT INTO tbcSample (Code, Name) VALUES (?, ?)"),
        {QStringLiteral("B"), QStringLiteral("Ben")});
    // Reopening runs the call again and now sees A and B, in Code order.
    set.open();
    QStringList codes;
    for (; !set.eof(); set.moveNext())
        codes << set.text(QStringLiteral("Code"));
    QCOMPARE(codes, (QStringList{"A", "B"}));
}

void tst_Database::callErrors()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    createSampleTable(c);

    try {
        c.open(Call(QStringLiteral("sp_NoSuchThing")));
        QFAIL("an unknown procedure must fail");
    } catch (const Db::Error &e) {
        // The message for an unknown procedure is checked word for word.
        QCOMPARE(e.message(), QStringLiteral("The program has no database procedure named 'sp_NoSuchThing'."));
    }
    try {
        c.open(Call(QStringLiteral("sp_Test_GetSample")));
        QFAIL("a missing argument must fail");
    } catch (const Db::Error &e) {
        // The argument count is checked against the 1 given when the procedure was registered.
        QVERIFY(e.message().contains(QLatin1String("expects 1 argument(s) but was given 0")));
    }
    try {
        c.execute(Call(QStringLiteral("sp_Test_SaveSample"),
            {Value::text("A"), Value::text("x"), Value::date(""), Value::text("12abc"), Value::text("0")}));
        QFAIL("a money text that is no number must fail");
    } catch (const Db::Error &e) {
        // Arguments are numbered from 1 in messages, so a.money(3) is argument 4. The save fails
        // before anything is stored.
        QCOMPARE(e.message(), QStringLiteral("sp_Test_SaveSample: argument 4 is not a number."));
    }
    auto set = c.open(Call(QStringLiteral("sp_Test_List")));
    // Because the failed save left the table empty, the set starts at eof. Reading a field there
    // throws instead of returning empty text.
    QVERIFY(set.eof());
    QVERIFY_THROWS_EXCEPTION(Db::Error, set.text(QStringLiteral("Code")));
}

void tst_Database::migrationsAreIdempotent()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    // A fresh TestDatabase already reports the version of the last migration, before migrate is
    // called here. Running migrate again must change nothing.
    const int latest = Server::migrations().constLast().version;
    QCOMPARE(Server::schemaVersion(c), latest);
    Server::migrate(c);
    // One row per step; the step numbers need not follow each other.
    QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM schema_version")).toInt(), int(Server::migrations().size()));

    // A second connection to the same database finds it current.
    auto again = Db::Connection::connect(db.endpoint());
    QCOMPARE(Server::schemaVersion(*again), latest);

    // A version table without rows, and none at all, read as a database of no schema.
    c.exec(QStringLiteral("DELETE FROM schema_version"));
    // Both an empty version table and a missing one read as version 0 rather than failing.
    QCOMPARE(Server::schemaVersion(c), 0);
    c.exec(QStringLiteral("DROP TABLE schema_version"));
    QCOMPARE(Server::schemaVersion(c), 0);
}

void tst_Database::serverSessionSettings()
{
    // The test is skipped unless postgres is among the configured engines.
    if (!TestDatabase::engines().contains(QStringLiteral("postgres")))
        QSKIP("no PostgreSQL server configured");
    TestDatabase db(QStringLiteral("postgres"));
    // The log-on brings the session's settings: a lock is waited for ten seconds, and
    // notices below warnings stay on the server.
    auto &c = db.connection();
    // current_setting returns the settings as text, such as 10s and warning.
    QCOMPARE(c.scalar(QStringLiteral("SELECT current_setting('lock_timeout')")).toString(), QStringLiteral("10s"));
    QCOMPARE(c.scalar(QStringLiteral("SELECT current_setting('client_min_messages')")).toString(),
        QStringLiteral("warning"));
}

// QTEST_GUILESS_MAIN supplies main, which runs every private slot without a GUI application
// object. The definition below still belongs to the class declared above.
QTEST_GUILESS_MAIN(tst_Database)
void tst_Database::wideRowNamesFindTheirColumns()
{
    // As wide as the employee master: every name, asked again and again through the same
    // name objects, finds its own column, whatever the memo of recent look-ups holds.
    QStringList columns;
    // Row value i sits in column i, so integer(name) reveals which column a name found.
    QVariantList row;
    for (int i = 0; i < 120; ++i) {
        columns << QStringLiteral("Column%1").arg(i);
        row << i;
    }
    // The set is built from the column names and a single row, with no connection.
    const Db::Recordset set(columns, {row});
    QStringList names = columns;
    for (QString &name : names)
        name.detach(); // objects of their own, not those of the set
    // Three passes repeat every look-up, so each name is asked for many times.
    for (int pass = 0; pass < 3; ++pass) {
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(set.integer(names.at(i)), i);
    }
    // Look-ups ignore case for both QString and QLatin1StringView names.
    QCOMPARE(set.integer(QStringLiteral("cOLUMN17")), 17);
    QCOMPARE(set.integer(QLatin1StringView("COLUMN117")), 117);

    // A name whose characters change in place is another name at the same place.
    QString name = QStringLiteral("Column3");
    QCOMPARE(set.integer(name), 3);
    // Index 6 is the digit just after "Column", so the same object now reads Column4 and must find
    // column 4.
    name[6] = u'4';
    QCOMPARE(set.integer(name), 4);
    char latin[] = "Column5";
    QCOMPARE(set.integer(QLatin1StringView(latin)), 5);
    // The same char buffer now reads Column6. Its content, not its address, decides the column.
    latin[6] = '6';
    QCOMPARE(set.integer(QLatin1StringView(latin)), 6);
    // Column followed by x names no column, so hasField is false and integer throws Db::Error.
    latin[6] = 'x';
    QVERIFY(!set.hasField(QLatin1StringView(latin)));
    QVERIFY_THROWS_EXCEPTION(Db::Error, set.integer(QLatin1StringView(latin)));
}

#include "tst_Database.moc"
