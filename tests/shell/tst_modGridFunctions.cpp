/*
 * Checks the grid helpers FillGrid and LastVisibleColumn on a FlexGrid, and the FlexGrid cell,
 * width and selection behaviour they rely on. The rows come from two list procedures that
 * initTestCase registers in the server registry; both read a scratch table. GridTable creates that
 * table on a test database, adds rows in order and hands out closed recordsets of the procedure
 * call, so FillGrid must run the call again itself. The data-driven tests run once for each
 * database engine. The small helpers read back cell texts, twip widths and what the view model
 * shows, and check the empty-view and first-row-selected states that several tests share.
 */
#include "TestDatabase.h"

#include "platform/db/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "server/Registry.h"
#include "shell/modGridFunctions.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTest>

using Db::Call;

namespace {

// The one message of an empty view; verifyEmptyView expects it both in the grid's header row and
// in the view's placeholder row.
const QString EmptyView = QStringLiteral("There are no items in this view.");
// Names of the procedures initTestCase registers: the five-column one returns every table column
// but Seq, the three-column one returns EmployeeNo, Name and Note.
const QString FiveColumns = QStringLiteral("sp_TestGridFive");
const QString ThreeColumns = QStringLiteral("sp_TestGridThree");

// The rows the list procedures read, in the order they were added.
class GridTable {
public:
    // Every column but Seq is text, so amounts and dates reach the grid exactly as they were
    // inserted and any reformatting must come from FillGrid.
    explicit GridTable(Db::Connection &connection)
        : m_connection(connection)
    {
        m_connection.exec(
            QStringLiteral("CREATE TABLE tst_grid_rows (Seq INTEGER, EmployeeNo VARCHAR(20),"
                           " Name VARCHAR(600), Amount VARCHAR(40), Hired VARCHAR(40), Note VARCHAR(40))"));
    }

    void add(const QVariant &employeeNo, const QVariant &name, const QVariant &amount, const QVariant &hired,
        const QVariant &note)
    {
        // Seq is incremented before use, so the first row gets 1 and ORDER BY Seq returns rows in
        // the order add was called; removeAll does not reset it, so later rows still sort after
        // earlier ones.
        m_connection.exec(QStringLiteral("INSERT INTO tst_grid_rows VALUES (?, ?, ?, ?, ?, ?)"),
            {++m_seq, employeeNo, name, amount, hired, note});
    }

    // Three employees; the longest texts: EmployeeNo its header (10), Name 22,
    // Amount 7, Hired 10, Note 8.
    void addStaff()
    {
        add("00017", "DELA CRUZ, JUAN P.", "1500", "03/05/2009", "N/A");
        // The year-first date and the fractional amount are the inputs that the fill test expects
        // to see reformatted.
        add("00123", "REYES, ANA", "25000.5", "2009-03-05", "");
        add("00200", "SANTOS, MARIA CLARA L.", "", "", "on leave");
    }

    void removeAll() { m_connection.exec(QStringLiteral("DELETE FROM tst_grid_rows")); }

    // What a list query hands out: the set of the call, closed.
    Db::Recordset closedSet(const QString &procedure = FiveColumns)
    {
        // Opened and then closed, so the set holds no loaded rows; the tests depend on FillGrid
        // reopening it, and emptyAndReopened shows it then sees rows added after the close.
        Db::Recordset set = m_connection.open(Call(procedure));
        set.close();
        return set;
    }

private:
    // Held by reference, so the connection must outlive this object; in the tests the TestDatabase
    // is declared first and is therefore destroyed last.
    Db::Connection &m_connection;
    int m_seq = 0;
};

// Reads every cell through TextMatrix, row 0 included, so the result is the header row followed by
// the data rows whatever FixedRows is.
QList<QStringList> cells(const Ui::FlexGrid &grid)
{
    QList<QStringList> out;
    for (int r = 0; r < grid.Rows(); ++r) {
        QStringList row;
        for (int c = 0; c < grid.Cols(); ++c)
            row << grid.TextMatrix(r, c);
        out << row;
    }
    return out;
}

// ColWidth is in twips, unlike columnWidth, which is in pixels.
QList<int> widths(const Ui::FlexGrid &grid)
{
    QList<int> out;
    for (int c = 0; c < grid.Cols(); ++c)
        out << grid.ColWidth(c);
    return out;
}

// A grid as the windows use it: 8.25 points, 600 pixels (9000 twips) wide.
void prepare(Ui::FlexGrid &grid, int widthPixels = 600, double fontSize = 8.25)
{
    // At 15 twips a pixel the default 600 pixels make the 9000 twips that the width expectations
    // share out; the height does not matter to them.
    grid.resize(widthPixels, 200);
    grid.setFontSize(fontSize);
}

// What the view shows: the header and the table's own rows.
QString headerText(const Ui::FlexGrid &grid, int col)
{
    // Reads the view's header, which can differ from TextMatrix row 0 once heading words are set.
    return grid.model()->headerData(col, Qt::Horizontal).toString();
}

QString tableText(const Ui::FlexGrid &grid, int row, int col)
{
    // With one fixed row, model row 0 is grid row 1, the first data row.
    return grid.model()->index(row, col).data().toString();
}

// The expected empty state: two grid rows with one fixed, a single column, the grid disabled but
// redrawing, the header hidden and the message shown as a full-width table row.
void verifyEmptyView(const Ui::FlexGrid &grid)
{
    QCOMPARE(grid.Rows(), 2);
    QCOMPARE(grid.FixedRows(), 1);
    QCOMPARE(grid.Cols(), 1);
    QCOMPARE(cells(grid), (QList<QStringList>{{EmptyView}, {""}}));
    QCOMPARE(headerText(grid, 0), EmptyView);
    QVERIFY(!grid.isEnabled());
    QVERIFY(grid.Redraw());
    // Shown as a readable row across the grid (the colour of an enabled grid's text),
    // not as a header cell.
    QVERIFY(grid.hasPlaceholderRow());
    QVERIFY(grid.horizontalHeader()->isHidden());
    QCOMPARE(tableText(grid, 0, 0), EmptyView);
    QCOMPARE(grid.model()->index(0, 0).data(Qt::ForegroundRole).value<QColor>(),
        grid.palette().color(QPalette::Active, QPalette::Text));
    // At least the viewport's width, so the message is not cut off.
    QVERIFY(grid.columnWidth(0) >= grid.viewport()->width());
}

void verifyFirstRowSelected(const Ui::FlexGrid &grid)
{
    // Row and Col count grid rows with the header as row 0, so the first data row is 1, while the
    // selection model counts from the first data row as 0.
    QCOMPARE(grid.Row(), 1);
    QCOMPARE(grid.Col(), 0);
    QCOMPARE(grid.ColSel(), grid.Cols() - 1);
    const QItemSelection ranges = grid.selectionModel()->selection();
    // A single range covering every column means the whole first data row is selected.
    QCOMPARE(ranges.size(), 1);
    QCOMPARE(ranges.first().top(), 0); // the first data row
    QCOMPARE(ranges.first().bottom(), 0);
    QCOMPARE(ranges.first().left(), 0);
    QCOMPARE(ranges.first().right(), grid.Cols() - 1);
}

} // namespace

class tst_modGridFunctions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Registers the procedures every database test calls; if its checks fail, QtTest runs no
    // further tests.
    void initTestCase();

    void gridCells();
    void lastVisibleColumn_data();
    void lastVisibleColumn();

    // Adds the engine column, so fill and the other database tests run once per engine.
    void fill_data() { TestDatabase::addEngineColumn(); }
    void fill();
    void formatColumns_data() { TestDatabase::addEngineColumn(); }
    void formatColumns();
    void sizing_data();
    void sizing();
    void emptyAndReopened_data() { TestDatabase::addEngineColumn(); }
    void emptyAndReopened();
    void setsWithoutCall();
};

void tst_modGridFunctions::initTestCase()
{
    Server::Registry &registry = Server::Registry::instance();
    // Both procedures ignore their arguments and select from tst_grid_rows, so the table must
    // exist when they are called; each test creates it through GridTable before filling.
    registry.addRead(FiveColumns, 0, [](Db::Connection &c, const Server::Args &) {
        return c.select(QStringLiteral("SELECT EmployeeNo, Name, Amount, Hired, Note FROM tst_grid_rows ORDER BY Seq"));
    });
    registry.addRead(ThreeColumns, 0, [](Db::Connection &c, const Server::Args &) {
        return c.select(QStringLiteral("SELECT EmployeeNo, Name, Note FROM tst_grid_rows ORDER BY Seq"));
    });

    // The widths below are worked out at 15 twips a pixel.
    Ui::FlexGrid grid;
    // Every twip figure below is pixels times 15; on a screen with another ratio the whole run
    // stops here instead of failing on widths.
    QCOMPARE(grid.TwipsPerPixelX(), 15.0);
}

void tst_modGridFunctions::gridCells()
{
    Ui::FlexGrid grid;
    QCOMPARE(grid.Rows(), 2);
    QCOMPARE(grid.FixedRows(), 1);

    // Columns are set before rows; the loop below then writes the header row and two data rows.
    grid.setCols(3);
    grid.setRows(3);
    const QList<QStringList> texts{{"A", "B", "C"}, {"a1", "b1", "c1"}, {"a2", "b2", "c2"}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            grid.setTextMatrix(r, c, texts[r][c]);
    }
    // Row 0 is the header, the data rows are the table's rows.
    QCOMPARE(cells(grid), texts);
    // Three grid rows with one fixed make two model rows.
    QCOMPARE(grid.model()->rowCount(), 2);
    QCOMPARE(headerText(grid, 1), QStringLiteral("B"));
    QCOMPARE(tableText(grid, 0, 1), QStringLiteral("b1"));
    // Reading past the last row or column gives an empty string.
    QCOMPARE(grid.TextMatrix(3, 0), QString());
    QCOMPARE(grid.TextMatrix(0, 3), QString());

    // Without a fixed row the header texts are the first data row.
    grid.setFixedRows(0);
    QCOMPARE(cells(grid), texts);
    // With no fixed row, all three grid rows become model rows, so model row 0 holds the former
    // header texts.
    QCOMPARE(grid.model()->rowCount(), 3);
    QCOMPARE(tableText(grid, 0, 1), QStringLiteral("B"));
    grid.setFixedRows(1);
    QCOMPARE(cells(grid), texts);
    QCOMPARE(grid.model()->rowCount(), 2);

    // Twips to pixels; a width of 0 hides the column.
    grid.setColWidth(1, 1500);
    QCOMPARE(grid.ColWidth(1), 1500);
    // 1500 twips / 15 = 100 pixels.
    QCOMPARE(grid.columnWidth(1), 100);
    grid.setColWidth(1, 0);
    QVERIFY(grid.isColumnHidden(1));
    grid.setColWidth(1, 30);
    QVERIFY(!grid.isColumnHidden(1));
    // 30 twips / 15 = 2 pixels; any non-zero width shows a hidden column again.
    QCOMPARE(grid.columnWidth(1), 2);

    grid.setRow(2);
    grid.setCol(1);
    // ColSel may be set below Col and reads back unchanged.
    grid.setColSel(0);
    QCOMPARE(grid.Row(), 2);
    QCOMPARE(grid.Col(), 1);
    QCOMPARE(grid.ColSel(), 0);

    grid.Clear();
    // Clear empties every text but keeps the 3 by 3 shape.
    QCOMPARE(cells(grid), (QList<QStringList>{{"", "", ""}, {"", "", ""}, {"", "", ""}}));
    // The three |-separated items become three headings without their <, ^ and > marks; the part
    // after ';' adds no column, and each column gets a non-zero width.
    grid.setFormatString(QStringLiteral("<Name|^Code|>Amount;row"));
    QCOMPARE(grid.Cols(), 3);
    QCOMPARE(cells(grid).first(), (QStringList{"Name", "Code", "Amount"}));
    QVERIFY(grid.ColWidth(2) > 0);
}

void tst_modGridFunctions::lastVisibleColumn_data()
{
    QTest::addColumn<QList<int>>("columnWidths");
    QTest::addColumn<int>("expected");

    // A single column gives 0 even when hidden, but with two or more columns the result never
    // falls below 1, even when every column is hidden or only column 0 is shown.
    QTest::newRow("one column") << QList<int>{0} << 0;
    QTest::newRow("last column shown") << QList<int>{100, 100, 100} << 2;
    QTest::newRow("trailing columns hidden") << QList<int>{100, 0, 100, 0, 0} << 2;
    QTest::newRow("all hidden stops at column 1") << QList<int>{0, 0, 0, 0} << 1;
    QTest::newRow("only column 0 shown") << QList<int>{100, 0, 0} << 1;
    QTest::newRow("two columns, second hidden") << QList<int>{100, 0} << 1;
}

void tst_modGridFunctions::lastVisibleColumn()
{
    QFETCH(QList<int>, columnWidths);
    QFETCH(int, expected);

    Ui::FlexGrid grid;
    grid.setCols(int(columnWidths.size()));
    for (int c = 0; c < columnWidths.size(); ++c)
        grid.setColWidth(c, columnWidths[c]);
    QCOMPARE(LastVisibleColumn(grid), expected);
}

void tst_modGridFunctions::fill()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    GridTable table(db.connection());
    table.addStaff();

    Ui::FlexGrid grid;
    prepare(grid);
    // Disabled first, so the isEnabled check below shows that FillGrid enables the grid.
    grid.setEnabled(false);
    Db::Recordset set = table.closedSet();
    // The third argument lists the columns to show, the fourth the columns to format: Amount 1500
    // becomes 1,500.00 and the year-first Hired date becomes 03/05/2009. Hired and Note keep their
    // text but are not listed as visible, so they get width 0.
    FillGrid(grid, set, QStringLiteral("(0)(1)(2)"), QStringLiteral("(2)(3)"));

    const QList<QStringList> expected{
        {"EmployeeNo", "Name", "Amount", "Hired", "Note"},
        {"00017", "DELA CRUZ, JUAN P.", "1,500.00", "03/05/2009", "N/A"},
        {"00123", "REYES, ANA", "25,000.50", "03/05/2009", ""},
        {"00200", "SANTOS, MARIA CLARA L.", "", "", "on leave"},
    };
    QCOMPARE(cells(grid), expected);
    QCOMPARE(grid.FixedRows(), 1);
    QVERIFY(grid.isEnabled());
    QVERIFY(grid.Redraw());
    verifyFirstRowSelected(grid);
    // EmployeeNo: its heading, which reads wider than its 10 characters count; Name:
    // 22 characters; Amount takes the rest of the 9000 twips; Hired and Note are hidden.
    const int heading = grid.HeadingWidth(0);
    QVERIFY(heading > 1200);
    // Name: 22 characters x 8 points x 15 = 2640 twips (8.25 points counts as 8); Amount gets what
    // is left of 9000 twips after EmployeeNo and Name.
    QCOMPARE(widths(grid), (QList<int>{heading, 2640, 9000 - heading - 2640, 0, 0}));
    QVERIFY(grid.isColumnHidden(3));
    QVERIFY(grid.isColumnHidden(4));
    // 2 is the value sizing expects whenever the shown columns fit the grid's width.
    QCOMPARE(grid.ScrollBars(), 2);

    // The grid keeps its own copy: the set may be closed and reused.
    set.close();
    table.removeAll();
    set.open();
    // The reopened set is empty, yet the grid's cells below are unchanged.
    QCOMPARE(set.recordCount(), 0);
    QCOMPARE(cells(grid), expected);
}

void tst_modGridFunctions::formatColumns()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    GridTable table(db.connection());

    struct Case {
        QVariant text;
        QString shown;
    };
    // Each text goes into Amount, Hired and Note. The two formatted columns show the same result:
    // numbers get grouping and two decimals (00123 becomes 123.00), year-first dates become
    // month/day/year, empty and null become empty, and anything else, including the impossible
    // 02/30/2009, passes through.
    const QList<Case> cases{
        {"1500", "1,500.00"},
        {"03/05/2009", "03/05/2009"},
        {"2009-03-05", "03/05/2009"},
        {"", ""},
        {QVariant(), ""},
        {"N/A", "N/A"},
        {"00123", "123.00"},
        {"-42.5", "-42.50"},
        {"1,234.5", "1,234.50"},
        {"02/30/2009", "02/30/2009"},
    };
    // EmployeeNo and Name are the same on every row, so only the column under test varies.
    for (const Case &c : cases)
        table.add("00001", "ROW", c.text, c.text, c.text);

    Ui::FlexGrid grid;
    prepare(grid);
    Db::Recordset set = table.closedSet();
    FillGrid(grid, set, QStringLiteral("(0)(1)(2)(3)(4)"), QStringLiteral("(2)(3)"));

    QCOMPARE(grid.Rows(), int(cases.size()) + 1);
    QCOMPARE(grid.TextMatrix(0, 2), QStringLiteral("Amount"));
    for (int i = 0; i < cases.size(); ++i) {
        // The unformatted Note column must equal the inserted value converted by
        // Recordset::toText, null included.
        const QString original = Db::Recordset::toText(cases[i].text);
        const QString row = QStringLiteral("row %1 (%2)").arg(i + 1).arg(original);
        // QVERIFY2 is used so that a failure names the row, its input and the text the grid
        // actually shows.
        QVERIFY2(grid.TextMatrix(i + 1, 2) == cases[i].shown, qPrintable(row + ": " + grid.TextMatrix(i + 1, 2)));
        QVERIFY2(grid.TextMatrix(i + 1, 3) == cases[i].shown, qPrintable(row + ": " + grid.TextMatrix(i + 1, 3)));
        // An unlisted column keeps the text as it came.
        QVERIFY2(grid.TextMatrix(i + 1, 4) == original, qPrintable(row + ": " + grid.TextMatrix(i + 1, 4)));
        QCOMPARE(grid.TextMatrix(i + 1, 0), QStringLiteral("00001"));
    }
}

namespace {
// Expected widths: a count of characters at the grid's font size (x 15 twips), or one
// of these.
constexpr int Rest = -1; // the grid's width less every other column
// The sentinels are negative so they cannot be confused with a character count; Rest, Full and
// Clamped stand for a remainder, the whole grid's width and 32767 twips.
constexpr int Full = -2; // the grid's width
constexpr int Clamped = -3; // the widest a column gets
} // namespace

void tst_modGridFunctions::sizing_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("procedure");
    QTest::addColumn<QString>("visible");
    QTest::addColumn<int>("gridPixels");
    QTest::addColumn<double>("fontSize");
    QTest::addColumn<QString>("extraName");
    // The font size is counted as whole points: 8.25 and 8.5 count as 8, 9.5 counts as 10.
    QTest::addColumn<int>("points"); // the font size the widths are counted with
    QTest::addColumn<QList<int>>("expected");
    QTest::addColumn<int>("scrollBars");

    // 500 characters, so that at 8 points the count goes far past the 32767 twip limit.
    const QString longName(500, u'X');
    for (const QString &engine : TestDatabase::engines()) {
        // Each row name is prefixed with the engine so that names stay unique across the engine
        // loop.
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::newRow(qPrintable(engine + QStringLiteral(": ") + QLatin1String(name)));
        };
        row("first three columns") << engine << FiveColumns << "(0)(1)(2)" << 600 << 8.25 << "" << 8
                                   << QList<int>{10, 22, Rest, 0, 0} << 2;
        // Only an exact parenthesised index selects a column: "(11)" does not show column 1, so
        // column 2 takes the rest.
        row("(1) is not (11)") << engine << FiveColumns << "(11)(0)(2)" << 600 << 8.25 << "" << 8
                               << QList<int>{10, 0, Rest, 0, 0} << 2;
        // Without parentheses nothing is listed, and column 1 alone is shown across the whole
        // grid.
        row("bare numbers list no column") << engine << FiveColumns << "0,1,2,3,4,5,6,7,8,9,10,11,12" << 600 << 8.25
                                           << "" << 8 << QList<int>{0, Full, 0, 0, 0} << 2;
        // 100 pixels are 1500 twips: the listed columns keep their character widths, the last one
        // spans the whole grid, and the scroll-bar value becomes 3.
        row("wider than the grid") << engine << FiveColumns << "(0)(1)(2)(3)(4)" << 100 << 8.25 << "" << 8
                                   << QList<int>{10, 22, 7, 10, Full} << 3;
        row("only column 0 of three") << engine << ThreeColumns << "(0)" << 600 << 8.25 << "" << 8
                                      << QList<int>{10, Rest, 0} << 2;
        row("font 9.5 counts as 10") << engine << FiveColumns << "(0)(1)(2)" << 600 << 9.5 << "" << 10
                                     << QList<int>{10, 22, Rest, 0, 0} << 2;
        row("font 8.5 counts as 8") << engine << FiveColumns << "(0)(1)" << 600 << 8.5 << "" << 8
                                    << QList<int>{10, Rest, 0, 0, 0} << 2;
        // The long Name row is clamped, and the column after it spans the whole grid instead of
        // taking a remainder.
        row("very long text") << engine << FiveColumns << "(0)(1)(2)" << 600 << 8.25 << longName << 8
                              << QList<int>{10, Clamped, Full, 0, 0} << 3;
    }
}

void tst_modGridFunctions::sizing()
{
    QFETCH(QString, engine);
    QFETCH(QString, procedure);
    QFETCH(QString, visible);
    QFETCH(int, gridPixels);
    QFETCH(double, fontSize);
    QFETCH(QString, extraName);
    QFETCH(int, points);
    QFETCH(QList<int>, expected);
    QFETCH(int, scrollBars);

    TestDatabase db(engine);
    GridTable table(db.connection());
    table.addStaff();
    if (!extraName.isEmpty())
        table.add("00300", extraName, "", "", "");

    Ui::FlexGrid grid;
    prepare(grid, gridPixels, fontSize);
    Db::Recordset set = table.closedSet(procedure);
    FillGrid(grid, set, visible, QString());

    const int gridTwips = gridPixels * 15;
    QCOMPARE(grid.Width(), gridTwips);
    QList<int> twips;
    int others = 0;
    for (int c = 0; c < expected.size(); ++c) {
        const int w = expected.at(c);
        // A column counted by its characters is never narrower than its heading.
        const int t = w == Clamped ? 32767
            : w == Full            ? gridTwips
            : w == 0               ? 0
                                   : std::max(w * points * 15, grid.HeadingWidth(c));
        twips << t;
        if (w != Rest)
            others += t;
    }
    // Filled in after the loop because it needs the sum of every other column; only the first Rest
    // entry is used.
    if (const qsizetype rest = expected.indexOf(Rest); rest >= 0)
        twips[rest] = gridTwips - others;
    QCOMPARE(widths(grid), twips);
    QCOMPARE(grid.ScrollBars(), scrollBars);
    // Every heading shown reads whole ("EmployeeNo" is wider than ten digits).
    for (int c = 0; c < grid.Cols(); ++c) {
        // Hidden columns are skipped, since their width is 0 by design.
        if (twips[c] != 0)
            QVERIFY2(grid.ColWidth(c) >= grid.HeadingWidth(c), qPrintable(headerText(grid, c)));
    }
    for (int c = 0; c < grid.Cols(); ++c)
        QCOMPARE(grid.isColumnHidden(c), twips[c] == 0);
    verifyFirstRowSelected(grid);
}

void tst_modGridFunctions::emptyAndReopened()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    GridTable table(db.connection());
    table.addStaff();

    Ui::FlexGrid grid;
    prepare(grid);
    Db::Recordset set = table.closedSet();
    FillGrid(grid, set, QStringLiteral("(0)(1)"), QString());
    // Three staff rows plus the header row.
    QCOMPARE(grid.Rows(), 4);

    // The same closed set, run again after the rows are gone: the empty view, with
    // nothing of the earlier fill left.
    table.removeAll();
    // Closed again so FillGrid gets the set in the same state that closedSet hands out.
    set.close();
    FillGrid(grid, set, QStringLiteral("(0)(1)"), QString());
    verifyEmptyView(grid);

    // A set closed before rows were added sees them when the grid opens it.
    table.add("00500", "LIM, ROSA", "100", "", "");
    // Amount is listed for formatting and shows 100.00; the unlisted Hired and Note columns stay
    // in the cells even though only two columns are shown.
    FillGrid(grid, set, QStringLiteral("(0)(1)"), QStringLiteral("(2)"));
    QCOMPARE(cells(grid),
        (QList<QStringList>{
            {"EmployeeNo", "Name", "Amount", "Hired", "Note"}, {"00500", "LIM, ROSA", "100.00", "", ""}}));
    QVERIFY(grid.isEnabled());
    verifyFirstRowSelected(grid);
    // The rows again under their header.
    QVERIFY(!grid.hasPlaceholderRow());
    QVERIFY(!grid.horizontalHeader()->isHidden());
    QCOMPARE(tableText(grid, 0, 0), QStringLiteral("00500"));

    // An open set from the connection is run again too: it sees a row added since.
    Db::Recordset open = db.connection().open(Call(ThreeColumns));
    table.add("00600", "TAN, LEO", "", "", "");
    FillGrid(grid, open, QStringLiteral("(0)(1)(2)"), QString());
    QCOMPARE(cells(grid),
        (QList<QStringList>{{"EmployeeNo", "Name", "Note"}, {"00500", "LIM, ROSA", ""}, {"00600", "TAN, LEO", ""}}));
}

void tst_modGridFunctions::setsWithoutCall()
{
    Ui::FlexGrid grid;
    prepare(grid);

    // Rows built in memory are shown as they are.
    Db::Recordset rows({"Code", "Amount"}, {{"A", 1500}, {"B", QVariant()}});
    FillGrid(grid, rows, QStringLiteral("(0)(1)"), QStringLiteral("(1)"));
    QCOMPARE(cells(grid), (QList<QStringList>{{"Code", "Amount"}, {"A", "1,500.00"}, {"B", ""}}));
    QVERIFY(grid.isEnabled());
    verifyFirstRowSelected(grid);

    // The clerk's words over a column name: the header shows them, the cells keep
    // the name.
    grid.setHeadingWords({{QStringLiteral("Code"), QStringLiteral("Item Code")}});
    QCOMPARE(headerText(grid, 0), QStringLiteral("Item Code"));
    QCOMPARE(headerText(grid, 1), QStringLiteral("Amount"));
    QCOMPARE(grid.TextMatrix(0, 0), QStringLiteral("Code"));

    // Columns but no rows still give the empty view.
    Db::Recordset none({"Code"}, {});
    FillGrid(grid, none, QStringLiteral("(0)"), QString());
    verifyEmptyView(grid);

    // A default-constructed set, with no columns at all, gives the same empty view.
    Db::Recordset nothing;
    FillGrid(grid, nothing, QStringLiteral("(0)"), QString());
    verifyEmptyView(grid);
}

// QTEST_MAIN supplies main; the moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(tst_modGridFunctions)
#include "tst_modGridFunctions.moc"
