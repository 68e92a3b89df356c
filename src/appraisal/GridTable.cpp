/*
 * Holds an appraisal grid's heading row and data rows as plain text, addressed as the grid control
 * addresses them. m_cells holds only the data rows, so grid row r is m_cells[r - 1], and at least
 * one data row is always kept. The cursor (m_row, m_col) is clamped onto a data row and a valid
 * column whenever it is set or the row count changes.
 */
#include "appraisal/GridTable.h"

#include <algorithm>

namespace Appraisal {

GridTable::GridTable(const QStringList &headings, int dataRows)
    : m_headings(headings)
{
    // The one added row is the heading row, since rows() counts it: GridTable(h, 3) holds three
    // data rows and reports rows() == 4.
    setRows(dataRows + 1);
}

void GridTable::setRows(int rows)
{
    // rows includes the heading row, so one is taken off for the data rows, with a floor of one:
    // setRows(1) and setRows(0) both keep a single empty data row.
    const int wanted = std::max(rows - 1, 1);
    while (m_cells.size() > wanted)
        m_cells.removeLast();
    while (m_cells.size() < wanted)
        m_cells.append(QStringList(cols(), QString()));
    // Re-clamps the cursor, which may have been on a dropped row.
    setRow(m_row);
}

bool GridTable::inside(int row, int col) const
{
    return row >= 0 && row < rows() && col >= 0 && col < cols();
}

QString GridTable::text(int row, int col) const
{
    if (!inside(row, col))
        return QString();
    // Data rows sit one below their grid row, since m_cells holds no heading.
    return row == 0 ? m_headings.at(col) : m_cells.at(row - 1).at(col);
}

void GridTable::setText(int row, int col, const QString &text)
{
    if (!inside(row, col))
        return;
    if (row == 0)
        m_headings[col] = text;
    else
        m_cells[row - 1][col] = text;
}

QStringList GridTable::rowTexts(int row) const
{
    // The heading row and rows outside the table read as one empty row of cols() cells.
    if (row <= 0 || row >= rows())
        return QStringList(cols(), QString());
    return m_cells.at(row - 1);
}

void GridTable::load(const QList<QStringList> &rows)
{
    m_cells.clear();
    for (QStringList row : rows) {
        while (row.size() < cols())
            row.append(QString());
        // Padding, then mid(0, cols()), gives each loaded row exactly cols() cells.
        m_cells.append(row.mid(0, cols()));
    }
    if (m_cells.isEmpty())
        m_cells.append(QStringList(cols(), QString()));
    setCurrent(1, 0);
}

void GridTable::setRow(int row)
{
    // Keeps the cursor on a data row: with rows() == 4 it stays within 1..3.
    m_row = std::clamp(row, 1, rows() - 1);
}

void GridTable::setCol(int col)
{
    m_col = std::clamp(col, 0, cols() - 1);
}

void GridTable::setCurrent(int row, int col)
{
    setRow(row);
    setCol(col);
}

void GridTable::renumber()
{
    for (int r = 1; r < rows(); ++r)
        setText(r, 0, QString::number(r));
}

void GridTable::clearCells(int row, int first, int last)
{
    for (int c = first; c <= last; ++c)
        setText(row, c, QString());
}

void GridTable::removeRowShiftingUp(int row)
{
    if (row < 1 || row >= rows())
        return;
    // Copies each lower row up over the removed one, leaving a duplicate last row to drop.
    for (int r = row; r < rows() - 1; ++r)
        m_cells[r - 1] = m_cells.at(r);
    // A lone data row is emptied rather than removed, so the table never loses its last data row.
    if (m_cells.size() > 1)
        m_cells.removeLast();
    else
        m_cells[0] = QStringList(cols(), QString());
    setRow(rows() - 1);
}

void GridTable::insertEmptyRow(int row)
{
    // Clamping to rows() lets a row past the end append; the current row is not moved.
    const int at = std::clamp(row, 1, rows());
    m_cells.insert(at - 1, QStringList(cols(), QString()));
}

void GridTable::appendRow()
{
    m_cells.append(QStringList(cols(), QString()));
}

} // namespace Appraisal
