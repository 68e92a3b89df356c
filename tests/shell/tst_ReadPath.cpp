#include "TestDatabase.h"

#include "platform/db/Error.h"
#include "platform/ui/FlexGrid.h"
#include "server/Registry.h"
#include "shell/modGridFunctions.h"

#include <QSqlQuery>
#include <QTest>

// The read path: record sets keep every value as the driver gives it, find columns by
// name without regard to case, stream rows forward only, and hand the rows a query
// has read to the grid without running the query again.
class tst_ReadPath : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void valuesAsTheDriverGivesThem_data() { TestDatabase::addEngineColumn(); }
    void valuesAsTheDriverGivesThem();
    void columnsByName();
    void forwardOnlyRead_data() { TestDatabase::addEngineColumn(); }
    void forwardOnlyRead();
    void keptRowsRunTheCallOnce_data() { TestDatabase::addEngineColumn(); }
    void keptRowsRunTheCallOnce();
    void dateFunctionIsInlined();
};

namespace {

int g_runs = 0;

const QString kValues
    = QStringLiteral("SELECT Code, Name, Amount, Count, Big, Ratio, Since, Photo FROM tst_values ORDER BY Seq");

void createValues(Db::Connection &c)
{
    c.exec(
        c.dialect().expand(QStringLiteral("CREATE TABLE tst_values (Seq INTEGER, Code VARCHAR(10), Name VARCHAR(400),"
                                          " Amount {MONEY}, Count INTEGER, Big BIGINT, Ratio {DOUBLE},"
                                          " Since {DATE}, Photo {BLOB})")));
    const QVariantList rows[] = {
        {1, "00017", "DELA CRUZ, JUAN", QVariant::fromValue(Core::Currency::fromDouble(1234.5)), 3,
            Q_INT64_C(9000000000), 0.25, QDate(2009, 3, 5), QByteArray("\x00\xff\x10", 3)},
        // Text beyond Latin-1, long text, empty text, negative and zero numbers.
        {2, "", QStringLiteral("Ma\u00f1o \u65e5\u672c \U0001F600"), QVariant::fromValue(Core::Currency()), -7,
            Q_INT64_C(-1), -1.5, QDate(1900, 1, 1), QByteArray()},
        {3, "X", QString(300, u'Z'), QVariant::fromValue(Core::Currency::fromDouble(-0.0001)), 0, Q_INT64_C(0), 0.0,
            QDate(2099, 12, 31), QByteArray(200, 'b')},
        // Every value NULL.
        {4, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
            QVariant(QMetaType::fromType<QDate>()), QVariant()},
    };
    for (const QVariantList &row : rows)
        c.exec(QStringLiteral("INSERT INTO tst_values VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"), row);
}

} // namespace

void tst_ReadPath::initTestCase()
{
    Server::Registry &registry = Server::Registry::instance();
    registry.addRead(QStringLiteral("sp_TestReadValues"), 0, [](Db::Connection &c, const Server::Args &) {
        ++g_runs;
        return c.select(kValues);
    });
}

void tst_ReadPath::valuesAsTheDriverGivesThem()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    createValues(c);

    // The same statement through a bare query: the set must give back exactly that.
    QList<QVariantList> bare;
    QSqlQuery q(c.database());
    QVERIFY(q.exec(kValues));
    while (q.next()) {
        QVariantList row;
        for (int i = 0; i < 8; ++i)
            row << q.value(i);
        bare << row;
    }
    q.finish();

    Db::Recordset set = c.select(kValues);
    QCOMPARE(set.recordCount(), int(bare.size()));
    QCOMPARE(set.rows(), bare);
    for (int r = 0; !set.eof(); set.moveNext(), ++r) {
        for (int col = 0; col < 8; ++col) {
            const QVariant got = set.value(col);
            const QVariant want = bare.at(r).at(col);
            const QString where = QStringLiteral("row %1, column %2").arg(r).arg(col);
            QVERIFY2(got.metaType() == want.metaType(), qPrintable(where + QLatin1String(": ") + got.typeName()));
            QVERIFY2(got.isNull() == want.isNull(), qPrintable(where));
            QVERIFY2(got == want, qPrintable(where));
            QCOMPARE(set.textAt(r, col), Db::Recordset::toText(want));
        }
    }
    // Random access by row and column, whatever the cursor; out of range is null.
    QCOMPARE(set.valueAt(1, 1).toString(), QStringLiteral("Ma\u00f1o \u65e5\u672c \U0001F600"));
    QCOMPARE(set.valueAt(0, 6).toDate(), QDate(2009, 3, 5));
    QCOMPARE(set.textAt(2, 1).size(), 300);
    QVERIFY(set.valueAt(4, 0).isNull());
    QVERIFY(set.valueAt(0, 8).isNull());
    QVERIFY(set.valueAt(-1, 0).isNull());

    // Copies share the rows and keep their own cursors.
    set.moveFirst();
    Db::Recordset copy = set;
    copy.moveNext();
    QCOMPARE(set.text("Code"), QStringLiteral("00017"));
    QCOMPARE(copy.text("Code"), QString());
    QCOMPARE(copy.money("Amount"), Core::Currency());
    QCOMPARE(set.money("Amount"), Core::Currency::fromDouble(1234.5));
}

void tst_ReadPath::columnsByName()
{
    QStringList names;
    for (int i = 0; i < 108; ++i)
        names << QStringLiteral("Field%1").arg(i);
    names << QStringLiteral("EmpNum") << QStringLiteral("empnum") << QStringLiteral("Stra\u00dfe")
          << QStringLiteral("\u00c9tat");
    QVariantList row;
    for (int i = 0; i < names.size(); ++i)
        row << i;
    const Db::Recordset set(names, {row});

    for (int i = 0; i < 108; ++i) {
        QCOMPARE(set.indexOf(names.at(i)), i);
        QCOMPARE(set.indexOf(names.at(i).toUpper()), i);
        QCOMPARE(set.integer(names.at(i).toLower()), i);
    }
    // The first column of a name wins; views of every kind find it.
    QCOMPARE(set.indexOf(QStringLiteral("EMPNUM")), 108);
    QCOMPARE(set.indexOf(QLatin1String("empNum")), 108);
    QCOMPARE(set.indexOf("EmpNum"), 108);
    QCOMPARE(set.indexOf(QStringLiteral("\u00e9TAT")), 111);
    QCOMPARE(set.indexOf(QLatin1String("\xc9tat")), 111);
    QCOMPARE(set.indexOf(QStringLiteral("Field")), -1);
    QCOMPARE(set.indexOf(QString()), -1);
    QVERIFY(!set.hasField(QStringLiteral("Field108")));
    QVERIFY_THROWS_EXCEPTION(Db::Error, set.value(QStringLiteral("Nothing")));
    QVERIFY_THROWS_EXCEPTION(Db::Error, set.value(200));

    // A set without columns or rows answers, and a set built short reads NULL.
    const Db::Recordset empty;
    QCOMPARE(empty.indexOf(QStringLiteral("EmpNum")), -1);
    QVERIFY(empty.eof());
    const Db::Recordset shortRow({"A", "B"}, {{1}});
    QVERIFY(shortRow.isNull("B"));
}

void tst_ReadPath::forwardOnlyRead()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    createValues(c);

    QStringList codes;
    QList<Core::Currency> amounts;
    const qint64 rows = c.forEachRow(kValues + QStringLiteral(""), {}, [&](const Db::RowView &row) {
        codes << row.text("code");
        amounts << row.money(QStringLiteral("AMOUNT"));
        return true;
    });
    QCOMPARE(rows, 4);
    QCOMPARE(codes, (QStringList{"00017", "", "X", ""}));
    QCOMPARE(amounts.first(), Core::Currency::fromDouble(1234.5));

    // Bound values, and a callback that stops early.
    QStringList seen;
    const qint64 handed = c.forEachRow(
        QStringLiteral("SELECT Code FROM tst_values WHERE Seq >= ? ORDER BY Seq"), {2}, [&](const Db::RowView &row) {
            seen << row.text(0);
            return seen.size() < 2;
        });
    QCOMPARE(handed, 2);
    QCOMPARE(seen, (QStringList{"", "X"}));

    // The connection serves other statements once the read is over, and errors throw.
    QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM tst_values")).toInt(), 4);
    QVERIFY_THROWS_EXCEPTION(Db::Error,
        c.forEachRow(QStringLiteral("SELECT Nothing FROM tst_values"), {}, [](const Db::RowView &) { return true; }));
    QVERIFY_THROWS_EXCEPTION(Db::Error, c.forEachRow(kValues, {}, [](const Db::RowView &row) {
        row.value(QStringLiteral("Nothing"));
        return true;
    }));
    QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM tst_values")).toInt(), 4);
}

void tst_ReadPath::keptRowsRunTheCallOnce()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    createValues(c);

    // A list query's set: read, closed, rows kept for the grid.
    g_runs = 0;
    Db::Recordset set = c.open(Db::Call(QStringLiteral("sp_TestReadValues")));
    set.closeKeepingRows();
    QVERIFY(!set.isOpen());
    QVERIFY(set.eof());
    QVERIFY(set.hasKeptRows());

    Ui::FlexGrid grid;
    grid.resize(600, 200);
    FillGrid(grid, set, QStringLiteral("(0)(1)(2)"), QStringLiteral("(2)(6)"));
    QCOMPARE(g_runs, 1);
    QCOMPARE(grid.Rows(), 5);
    QCOMPARE(grid.TextMatrix(0, 2), QStringLiteral("Amount"));
    QCOMPARE(grid.TextMatrix(1, 2), QStringLiteral("1,234.50"));
    QCOMPARE(grid.TextMatrix(1, 6), QStringLiteral("03/05/2009"));
    QCOMPARE(grid.TextMatrix(2, 1), QStringLiteral("Ma\u00f1o \u65e5\u672c \U0001F600"));
    // The grid took the rows: the set is closed and holds none; filled again, it runs
    // its call again and sees what changed.
    QVERIFY(!set.hasKeptRows());
    c.exec(QStringLiteral("DELETE FROM tst_values WHERE Seq > 1"));
    FillGrid(grid, set, QStringLiteral("(0)(1)(2)"), QString());
    QCOMPARE(g_runs, 2);
    QCOMPARE(grid.Rows(), 2);

    // Opened by anyone else, a set with kept rows runs its call afresh.
    set.closeKeepingRows();
    c.exec(QStringLiteral("DELETE FROM tst_values"));
    set.open();
    QCOMPARE(g_runs, 3);
    QCOMPARE(set.recordCount(), 0);
}

void tst_ReadPath::dateFunctionIsInlined()
{
    if (!TestDatabase::engines().contains(QStringLiteral("postgres")))
        QSKIP("PostgreSQL only: MIRRANE_PG_TEST is not set.");
    TestDatabase db(QStringLiteral("postgres"));
    auto &c = db.connection();
    c.exec(QStringLiteral("CREATE TABLE tst_dates (Born DATE, Stamped TIMESTAMP)"));
    c.exec(QStringLiteral("INSERT INTO tst_dates VALUES (?, ?)"),
        {QDate(1980, 2, 29), QDateTime(QDate(2024, 1, 2), QTime(3, 4))});
    const Db::Recordset texts
        = c.select(QStringLiteral("SELECT mdy(Born) AS Born, mdy(Stamped) AS Stamped FROM tst_dates"));
    QCOMPARE(texts.text("Born"), QStringLiteral("02/29/1980"));
    QCOMPARE(texts.text("Stamped"), QStringLiteral("01/02/2024"));

    // The plan computes the text in the statement itself: no call of mdy() per row.
    QStringList plan;
    for (Db::Recordset rs = c.select(QStringLiteral("EXPLAIN (VERBOSE) SELECT mdy(Born) AS Born,"
                                                    " mdy(Stamped) AS Stamped FROM tst_dates"));
         !rs.eof(); rs.moveNext())
        plan << rs.text(0);
    const QString text = plan.join(QLatin1Char('\n'));
    QVERIFY2(!text.contains(QLatin1String("mdy("), Qt::CaseInsensitive), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("to_char(")), qPrintable(text));
}

QTEST_MAIN(tst_ReadPath)
#include "tst_ReadPath.moc"
