#include "platform/ui/FlexGrid.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTest>

using namespace Ui;

namespace {

// Rows held in memory, shown through the grid's source.
class Rows : public FlexGrid::Source {
public:
    Rows(QStringList headers, QList<QStringList> rows)
        : m_headers(std::move(headers))
        , m_rows(std::move(rows))
    {
    }
    int rowCount() const override { return int(m_rows.size()); }
    int columnCount() const override { return int(m_headers.size()); }
    QString header(int column) const override { return m_headers.value(column); }
    QString text(int row, int column) const override { return m_rows.value(row).value(column); }

private:
    QStringList m_headers;
    QList<QStringList> m_rows;
};

// What the view shows: its header texts, its rows' texts and its column widths.
QStringList shown(const FlexGrid &grid)
{
    QStringList out;
    const QAbstractItemModel &m = *grid.model();
    for (int c = 0; c < m.columnCount(); ++c)
        out << m.headerData(c, Qt::Horizontal).toString();
    for (int r = 0; r < m.rowCount(); ++r) {
        for (int c = 0; c < m.columnCount(); ++c)
            out << m.index(r, c).data().toString();
    }
    for (int c = 0; c < grid.horizontalHeader()->count(); ++c)
        out << QString::number(grid.isColumnHidden(c) ? -1 : grid.columnWidth(c));
    return out;
}

// The empty view as the list fills leave it.
void emptyView(FlexGrid &grid)
{
    grid.showEmptyView(QStringLiteral("There are no items in this view."));
}

void filled(FlexGrid &grid)
{
    grid.setSource(std::make_shared<Rows>(
        QStringList{"Code", "Name", "Note"}, QList<QStringList>{{"A", "ALPHA", ""}, {"B", "BETA", "x"}}));
    grid.setColWidth(0, 900);
    grid.setColWidth(1, 2400);
    grid.setColWidth(2, 0);
    grid.setEnabled(true);
}

} // namespace

class tst_FlexGrid : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void changesWithoutDrawing_data();
    void changesWithoutDrawing();
    void otherRowCountWithoutDrawing_data();
    void otherRowCountWithoutDrawing();
    void toldOnceOrNotAtAll();
    void widthsAfterTheHeaderChanged();
};

void tst_FlexGrid::changesWithoutDrawing_data()
{
    QTest::addColumn<bool>("fromEmpty");
    QTest::addColumn<bool>("toEmpty");
    QTest::newRow("empty to filled") << true << false;
    QTest::newRow("filled to empty") << false << true;
    QTest::newRow("filled to filled") << false << false;
    QTest::newRow("empty to empty") << true << true;
}

// Whatever is changed while the grid does not draw, the view ends as it would had the
// grid drawn all along, and the grid works as before afterwards.
void tst_FlexGrid::changesWithoutDrawing()
{
    QFETCH(bool, fromEmpty);
    QFETCH(bool, toEmpty);
    FlexGrid drawing;
    FlexGrid quiet;
    for (FlexGrid *grid : {&drawing, &quiet}) {
        grid->resize(400, 200);
        fromEmpty ? emptyView(*grid) : filled(*grid);
    }
    quiet.setRedraw(false);
    for (FlexGrid *grid : {&drawing, &quiet}) {
        toEmpty ? emptyView(*grid) : filled(*grid);
        grid->setTextMatrix(0, 0, QStringLiteral("Heading"));
    }
    QVERIFY(!quiet.Redraw());
    quiet.setRedraw(true);
    QVERIFY(quiet.Redraw());
    QCOMPARE(shown(quiet), shown(drawing));
    QCOMPARE(quiet.hasPlaceholderRow(), drawing.hasPlaceholderRow());
    QCOMPARE(quiet.horizontalHeader()->isHidden(), drawing.horizontalHeader()->isHidden());

    // Afterwards every change reaches the view at once.
    for (FlexGrid *grid : {&drawing, &quiet}) {
        grid->setEnabled(true);
        grid->setRow(1);
        grid->setColWidth(0, 1500);
        grid->setTextMatrix(1, 0, QStringLiteral("later"));
    }
    QCOMPARE(quiet.columnWidth(0), 100);
    QCOMPARE(quiet.model()->index(0, 0).data().toString(), QStringLiteral("later"));
    QCOMPARE(shown(quiet), shown(drawing));
    QCOMPARE(quiet.currentIndex(), quiet.model()->index(0, 0));
}

// The widths the grid sets reach the header also when the header changed a column on
// its own: a column dragged to another width, fresh sections after a change of shape.
void tst_FlexGrid::widthsAfterTheHeaderChanged()
{
    FlexGrid grid;
    grid.resize(400, 200);
    filled(grid);
    const QStringList widths = shown(grid).mid(shown(grid).size() - 3);
    QCOMPARE(widths, (QStringList{"60", "160", "-1"}));

    grid.horizontalHeader()->resizeSection(1, 37); // as a drag of the column's border leaves it
    grid.setColWidth(1, 2400);
    QCOMPARE(grid.columnWidth(1), 160);

    // Other columns, then the same ones again, filled while not drawing.
    grid.setRedraw(false);
    grid.setCols(5);
    grid.setRedraw(true);
    grid.setRedraw(false);
    filled(grid);
    grid.setRedraw(true);
    QCOMPARE(shown(grid).mid(shown(grid).size() - 3), widths);
}

void tst_FlexGrid::toldOnceOrNotAtAll()
{
    FlexGrid grid;
    grid.resize(400, 200);
    emptyView(grid);
    QSignalSpy resets(grid.model(), &QAbstractItemModel::modelReset);
    QSignalSpy cells(grid.model(), &QAbstractItemModel::dataChanged);
    QSignalSpy headers(grid.model(), &QAbstractItemModel::headerDataChanged);

    // The same empty view again: the view hears nothing.
    grid.setRedraw(false);
    emptyView(grid);
    grid.setRedraw(true);
    QCOMPARE(resets.size(), 0);
    QCOMPARE(cells.size(), 0);
    QCOMPARE(headers.size(), 0);
    QVERIFY(grid.hasPlaceholderRow());

    // Rows in place of it: one reset.
    grid.setRedraw(false);
    filled(grid);
    grid.setRedraw(true);
    QCOMPARE(resets.size(), 1);

    // Texts alone: one change of the header and one of the cells, the current cell kept.
    grid.setRow(2);
    resets.clear();
    cells.clear();
    headers.clear();
    grid.setRedraw(false);
    grid.setTextMatrix(0, 0, QStringLiteral("Item"));
    grid.setTextMatrix(0, 1, QStringLiteral("Description"));
    grid.setTextMatrix(1, 2, QStringLiteral("No"));
    grid.setTextMatrix(2, 2, QStringLiteral("Yes"));
    QCOMPARE(grid.Row(), 2);
    grid.setRedraw(true);
    QCOMPARE(resets.size(), 0);
    QCOMPARE(headers.size(), 1);
    QCOMPARE(cells.size(), 1);
    QCOMPARE(grid.Row(), 2);
    QCOMPARE(grid.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Description"));
    QCOMPARE(grid.model()->index(1, 2).data().toString(), QStringLiteral("Yes"));

    // Other rows in the same shape: the view keeps its sections, hears of every text,
    // and loses its current cell and selection quietly, as on a reset.
    resets.clear();
    cells.clear();
    headers.clear();
    QSignalSpy current(&grid, &FlexGrid::currentCellChanged);
    grid.setRedraw(false);
    filled(grid);
    grid.setRedraw(true);
    QCOMPARE(resets.size(), 0);
    QCOMPARE(headers.size(), 1);
    QCOMPARE(cells.size(), 1);
    QVERIFY(!grid.currentIndex().isValid());
    QVERIFY(!grid.selectionModel()->hasSelection());
    QCOMPARE(current.size(), 0);
    QCOMPARE(grid.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Name"));
    QCOMPARE(grid.model()->index(1, 1).data().toString(), QStringLiteral("BETA"));

    // The current cell asked for while a reset waits: the reset comes first.
    grid.setRedraw(false);
    grid.setRows(4);
    grid.setRow(3);
    QCOMPARE(grid.Row(), 3);
    grid.setRedraw(true);
    QCOMPARE(grid.Row(), 3);
    QCOMPARE(grid.model()->rowCount(), 3);
}

void tst_FlexGrid::otherRowCountWithoutDrawing_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("more rows") << 5;
    QTest::newRow("fewer rows") << 1;
}

// Rows of a source in place of another's, in the same columns but more or fewer: the
// view keeps its sections, hears of the rows added or taken away and of every text, and
// shows what a grid that drew all along shows; the current cell goes quietly.
void tst_FlexGrid::otherRowCountWithoutDrawing()
{
    QFETCH(int, count);
    QList<QStringList> rows;
    for (int r = 0; r < count; ++r)
        rows << QStringList{QString::number(r), QStringLiteral("NAME %1").arg(r), QString()};
    const auto refill = [&rows](FlexGrid &grid) {
        grid.setSource(std::make_shared<Rows>(QStringList{"Code", "Name", "Note"}, rows));
        grid.setColWidth(0, 600);
        grid.setColWidth(1, 3000);
        grid.setColWidth(2, 0);
    };
    FlexGrid drawing;
    FlexGrid quiet;
    for (FlexGrid *grid : {&drawing, &quiet}) {
        grid->resize(400, 200);
        filled(*grid);
        grid->setRow(2);
    }
    QSignalSpy resets(quiet.model(), &QAbstractItemModel::modelReset);
    QSignalSpy inserted(quiet.model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(quiet.model(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy current(&quiet, &FlexGrid::currentCellChanged);
    refill(drawing);
    quiet.setRedraw(false);
    refill(quiet);
    quiet.setRedraw(true);

    QCOMPARE(resets.size(), 0);
    QCOMPARE(inserted.size() + removed.size(), 1);
    QCOMPARE(quiet.model()->rowCount(), count);
    QCOMPARE(shown(quiet), shown(drawing));
    QVERIFY(!quiet.currentIndex().isValid());
    QVERIFY(!quiet.selectionModel()->hasSelection());
    QCOMPARE(current.size(), 0);
    quiet.setRow(count);
    QCOMPARE(quiet.Row(), count);
    QCOMPARE(quiet.model()->index(count - 1, 1).data().toString(), QStringLiteral("NAME %1").arg(count - 1));
}

QTEST_MAIN(tst_FlexGrid)
#include "tst_FlexGrid.moc"
