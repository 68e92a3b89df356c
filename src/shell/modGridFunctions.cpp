#include "shell/modGridFunctions.h"

#include "platform/core/Convert.h"
#include "platform/db/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/RedrawOff.h"

#include <algorithm>

namespace {

// A column is at most this wide: a longer text (more than 273 characters at 8 points
// and 15 twips a pixel) is cut off at the column's edge.
constexpr qint64 MaxColumnWidthTwips = 32767;

bool lists(const QString &columnList, int column)
{
    return columnList.contains(QStringLiteral("(%1)").arg(column));
}

int roundHalfEven(double value)
{
    return qRound(Core::roundTo(value, 0, Core::Rounding::HalfEven));
}

// A number as "#,##0.00", else a date as "MM/dd/yyyy", else the text as it is.
QString formatCell(const QString &text)
{
    if (const auto number = Core::toNumber(text))
        return Core::formatAmountGrouped(*number);
    if (!text.isEmpty()) {
        if (const auto date = Core::toDate(text))
            return Core::formatDate(*date);
    }
    return text;
}

// A record set as the grid's cells: the columns that the format list names are
// formatted as they are shown, the rows stay the set's own; a presentation gives the
// headings and the cells' texts.
class RecordsetCells : public Ui::FlexGrid::Source {
public:
    RecordsetCells(Db::Recordset rows, const QString &formatColumns, GridPresentation presentation)
        : m_rows(std::move(rows))
        , m_presentation(std::move(presentation))
    {
        for (int c = 0; c < m_rows.fieldCount(); ++c)
            m_formatted << lists(formatColumns, c);
    }

    int rowCount() const override { return m_rows.recordCount(); }
    int columnCount() const override { return m_rows.fieldCount(); }
    QString header(int column) const override
    {
        const QString heading = m_presentation.headings.value(column);
        return heading.isEmpty() ? m_rows.columns().at(column) : heading;
    }
    QString text(int row, int column) const override
    {
        const QString text = m_rows.textAt(row, column);
        const QString shown = m_formatted.at(column) ? formatCell(text) : text;
        return m_presentation.cellText ? m_presentation.cellText(column, shown) : shown;
    }

private:
    Db::Recordset m_rows;
    QList<bool> m_formatted;
    GridPresentation m_presentation;
};

// The rows of a set for a grid: rows that a query has just read and kept for the grid
// are taken as they are; a set that remembers its call is otherwise run again; one
// built in memory is taken as it is. The grid shares the rows with the set: nothing is
// copied.
Db::Recordset rowsFor(Db::Recordset &set)
{
    if (set.hasKeptRows())
        return set.takeKeptRows();
    if (!set.call().isEmpty()) {
        if (set.isOpen())
            set.close();
        set.open();
    }
    return set;
}

// Fills the grid with rows shown through `cells`, the columns that `visibleColumns`
// lists sized to their texts; or its empty view.
void fillRows(Ui::FlexGrid &grid, std::shared_ptr<RecordsetCells> cells, const QString &visibleColumns)
{
    if (cells->rowCount() > 0) {
        {
            // The rows, the list's own texts and the widths reach the view together.
            Ui::RedrawOff redrawOff(grid);
            grid.setSource(std::move(cells));
            SizeGridColumns(grid, visibleColumns);
        }
        grid.setRow(1);
        grid.setFixedRows(1);
        grid.setEnabled(true);
        grid.setCol(0);
        grid.setColSel(grid.Cols() - 1);
    } else {
        // The grid never holds on to the set, so there is no binding to undo.
        Ui::RedrawOff redrawOff(grid);
        grid.showEmptyView(QStringLiteral("There are no items in this view."));
    }
}

} // namespace

void FillGrid(Ui::FlexGrid &grid, Db::Recordset &set, const QString &visibleColumns, const QString &formatColumns)
{
    // Every set is a client-side snapshot, so there are no cursor settings to choose.
    fillRows(grid, std::make_shared<RecordsetCells>(rowsFor(set), formatColumns, GridPresentation{}), visibleColumns);
}

void FillGrid(Ui::FlexGrid &grid, Db::Recordset &set, const GridPresentation &presentation)
{
    QString visible;
    for (qsizetype c = 0; c < presentation.headings.size(); ++c) {
        if (!presentation.headings.at(c).isEmpty())
            visible += QLatin1Char('(') + QString::number(c) + QLatin1Char(')');
    }
    fillRows(grid, std::make_shared<RecordsetCells>(rowsFor(set), QString(), presentation), visible);
}

void SizeGridColumns(Ui::FlexGrid &grid, const QString &visibleColumns)
{
    const int fontSize = roundHalfEven(grid.FontSize());
    const int twipsPerPixel = roundHalfEven(grid.TwipsPerPixelX());

    for (int c = 0; c < grid.Cols(); ++c) {
        if (!lists(visibleColumns, c))
            grid.setColWidth(c, 0);
    }

    QList<int> shown;
    for (int c = 0; c < grid.Cols(); ++c) {
        if (grid.ColWidth(c) != 0)
            shown << c;
    }
    grid.measureColumns(shown); // one pass over the rows for all of them

    qint64 total = 0;
    for (int c = 0; c < grid.Cols(); ++c) {
        if (grid.ColWidth(c) == 0)
            continue;
        // As wide as its longest text, and never narrower than its heading reads.
        const qint64 width
            = std::max(std::min(qint64(fontSize) * MaxColumnTextLength(grid, c) * twipsPerPixel, MaxColumnWidthTwips),
                qint64(grid.HeadingWidth(c)));
        grid.setColWidth(c, int(width));
        total += width;
    }

    // The spare width goes to the last visible column so the columns fill the grid
    // exactly; when they are wider than the grid that column alone is as wide as the
    // grid and both scroll bars are offered.
    const int last = LastVisibleColumn(grid);
    const qint64 gridWidth = grid.Width();
    if (gridWidth >= total) {
        grid.setColWidth(last, int(gridWidth - total + grid.ColWidth(last)));
        grid.setScrollBars(2);
    } else {
        grid.setColWidth(last, int(gridWidth));
        grid.setScrollBars(3);
    }
}

int MaxColumnTextLength(const Ui::FlexGrid &grid, int column)
{
    return grid.LongestText(column);
}

int LastVisibleColumn(const Ui::FlexGrid &grid)
{
    // The grids have no fixed column: scan down from the last column and stop at
    // column 1 whatever its width, so a grid whose columns are all hidden shows its
    // second one.
    int i = grid.Cols() - 1;
    while (i != 1 && i > 0) {
        if (grid.ColWidth(i) != 0)
            break;
        --i;
    }
    return i;
}
