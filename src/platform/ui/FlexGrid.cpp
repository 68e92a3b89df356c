#include "FlexGrid.h"

#include <QHeaderView>

#include <algorithm>

namespace Ui {

namespace {

// Room left and right of a header text when a column is fitted to it.
constexpr int HeaderPaddingPixels = 8;

QString withoutAlignmentMark(const QString &header)
{
    if (!header.isEmpty() && (header.front() == u'<' || header.front() == u'^' || header.front() == u'>'))
        return header.mid(1);
    return header;
}

} // namespace

FlexGrid::FlexGrid(QWidget *parent)
    : QTableWidget(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setMinimumSectionSize(1); // narrow columns keep their width
    horizontalHeader()->hide();
    setScrollBars(3);
    setCols(2);
    setRows(2);
    setFixedRows(1);
}

int FlexGrid::Rows() const
{
    return rowCount() + m_fixedRows;
}

void FlexGrid::setRows(int rows)
{
    rows = std::max(rows, 0);
    if (rows < m_fixedRows)
        setFixedRows(rows);
    setRowCount(rows - m_fixedRows);
}

int FlexGrid::Cols() const
{
    return columnCount();
}

void FlexGrid::setCols(int cols)
{
    cols = std::max(cols, 0);
    const int old = columnCount();
    setColumnCount(cols);
    m_colWidths.resize(cols);
    const int defaultTwips = qRound(horizontalHeader()->defaultSectionSize() * TwipsPerPixelX());
    for (int c = old; c < cols; ++c) {
        setHorizontalHeaderItem(c, new QTableWidgetItem());
        m_colWidths[c] = defaultTwips;
        applyWidth(c);
    }
}

void FlexGrid::setFixedRows(int fixedRows)
{
    fixedRows = std::clamp(fixedRows, 0, std::min(1, Rows()));
    if (fixedRows == m_fixedRows)
        return;

    const int cols = columnCount();
    if (fixedRows == 1) {
        // The first data row becomes the header.
        for (int c = 0; c < cols; ++c) {
            const QTableWidgetItem *cell = item(0, c);
            horizontalHeaderItem(c)->setText(cell ? cell->text() : QString());
        }
        removeRow(0);
        horizontalHeader()->show();
    } else {
        insertRow(0);
        for (int c = 0; c < cols; ++c) {
            QTableWidgetItem *header = horizontalHeaderItem(c);
            setItem(0, c, new QTableWidgetItem(header->text()));
            header->setText(QString());
        }
        horizontalHeader()->hide();
    }
    m_fixedRows = fixedRows;
}

QString FlexGrid::TextMatrix(int row, int col) const
{
    if (row < 0 || row >= Rows() || col < 0 || col >= columnCount())
        return {};
    const QTableWidgetItem *cell = row < m_fixedRows ? horizontalHeaderItem(col) : item(tableRow(row), col);
    return cell ? cell->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString &text)
{
    if (row < 0 || row >= Rows() || col < 0 || col >= columnCount())
        return;
    if (row < m_fixedRows) {
        horizontalHeaderItem(col)->setText(text);
        return;
    }
    if (QTableWidgetItem *cell = item(tableRow(row), col))
        cell->setText(text);
    else
        setItem(tableRow(row), col, new QTableWidgetItem(text));
}

int FlexGrid::ColWidth(int col) const
{
    return m_colWidths.value(col, 0);
}

void FlexGrid::setColWidth(int col, int twips)
{
    if (col < 0 || col >= m_colWidths.size())
        return;
    m_colWidths[col] = std::max(twips, 0);
    applyWidth(col);
}

void FlexGrid::applyWidth(int col)
{
    const int twips = m_colWidths.at(col);
    if (twips == 0) {
        setColumnHidden(col, true);
        return;
    }
    setColumnHidden(col, false);
    setColumnWidth(col, std::max(1, qRound(twips / TwipsPerPixelX())));
}

int FlexGrid::Width() const
{
    return qRound(width() * TwipsPerPixelX());
}

double FlexGrid::TwipsPerPixelX() const
{
    return 1440.0 / logicalDpiX();
}

int FlexGrid::Row() const
{
    const int row = currentRow();
    return row < 0 ? m_fixedRows : row + m_fixedRows;
}

void FlexGrid::setRow(int row)
{
    const int target = tableRow(row);
    if (target < 0 || target >= rowCount() || columnCount() == 0)
        return;
    setCurrentCell(target, std::clamp(Col(), 0, columnCount() - 1));
}

int FlexGrid::Col() const
{
    return std::max(currentColumn(), 0);
}

void FlexGrid::setCol(int col)
{
    if (col < 0 || col >= columnCount() || rowCount() == 0)
        return;
    setCurrentCell(std::max(currentRow(), 0), col);
}

int FlexGrid::ColSel() const
{
    const int row = currentRow();
    const int col = Col();
    for (const QTableWidgetSelectionRange &range : selectedRanges()) {
        if (range.topRow() <= row && row <= range.bottomRow() && range.leftColumn() <= col
            && col <= range.rightColumn())
            return range.rightColumn() > col ? range.rightColumn() : range.leftColumn();
    }
    return col;
}

void FlexGrid::setColSel(int col)
{
    const int row = currentRow();
    if (row < 0 || col < 0 || col >= columnCount())
        return;
    clearSelection();
    setRangeSelected(QTableWidgetSelectionRange(row, std::min(Col(), col), row, std::max(Col(), col)), true);
}

void FlexGrid::setScrollBars(int scrollBars)
{
    m_scrollBars = scrollBars;
    setHorizontalScrollBarPolicy((scrollBars & 1) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy((scrollBars & 2) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

double FlexGrid::FontSize() const
{
    return font().pointSizeF();
}

void FlexGrid::setFontSize(double points)
{
    QFont f = font();
    f.setPointSizeF(points);
    setFont(f);
}

void FlexGrid::setFormatString(const QString &format)
{
    m_formatString = format;
    const QStringList headers = format.section(u';', 0, 0).split(u'|');
    setCols(int(headers.size()));
    const QFontMetrics metrics = horizontalHeader()->fontMetrics();
    for (int c = 0; c < int(headers.size()); ++c) {
        const QString text = withoutAlignmentMark(headers.at(c));
        setTextMatrix(0, c, text);
        const int pixels = metrics.horizontalAdvance(text) + 2 * HeaderPaddingPixels;
        setColWidth(c, qRound(pixels * TwipsPerPixelX()));
    }
}

void FlexGrid::Clear()
{
    clearContents();
    for (int c = 0; c < columnCount(); ++c)
        horizontalHeaderItem(c)->setText(QString());
}

} // namespace Ui
