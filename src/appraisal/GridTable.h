#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace Appraisal {

// Which overlay editor a cell of an appraisal grid opens.
enum class Editor {
    None, // nothing opens; an open text editor stays where it is
    Text, // the line edit laid over the cell
    Rating, // the rating list laid over the cell
    HideText, // nothing opens and the text editor is hidden
};

// The cells of one appraisal grid as a table of texts, addressed as the grid control
// addresses them: row 0 is the heading row, the data rows are 1 and on; Rows() counts
// the heading row too. The current cell is the user's cursor; it always lies on a data
// row. The grids of the appraisal window (job descriptions, technical skills,
// recommended positions, training plans) keep their rules on top of this.
class GridTable {
public:
    GridTable(const QStringList &headings, int dataRows);

    int rows() const { return int(m_cells.size()) + 1; }
    int cols() const { return int(m_headings.size()); }
    // Adds empty rows at the end or drops rows from the end; at least one data row.
    void setRows(int rows);

    // Row 0 reads the heading. Cells outside the table read as "" and are not written.
    QString text(int row, int col) const;
    void setText(int row, int col, const QString &text);
    const QStringList &headings() const { return m_headings; }
    QStringList rowTexts(int row) const;
    // The data rows, top down.
    const QList<QStringList> &dataRows() const { return m_cells; }
    // Puts rows in place of the data rows (each padded or cut to the columns); no rows
    // leaves one empty row. The current cell goes to row 1, column 0.
    void load(const QList<QStringList> &rows);

    int row() const { return m_row; }
    int col() const { return m_col; }
    void setRow(int row);
    void setCol(int col);
    void setCurrent(int row, int col);
    bool isLastRow(int row) const { return row == rows() - 1; }

    // Writes each data row's number into column 0, the last row included.
    void renumber();
    // Empties columns first..last of a row.
    void clearCells(int row, int first, int last);
    // Each row from `row` to the last but one takes the cells of the row below it; the
    // last row is dropped and becomes no longer current: the current row ends on the
    // new last row.
    void removeRowShiftingUp(int row);
    // An empty row goes in at `row`; the rows from there on move one down.
    void insertEmptyRow(int row);
    // An empty row at the end.
    void appendRow();

private:
    bool inside(int row, int col) const;

    QStringList m_headings;
    QList<QStringList> m_cells;
    int m_row = 1;
    int m_col = 0;
};

} // namespace Appraisal
