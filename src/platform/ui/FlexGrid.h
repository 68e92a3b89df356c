#pragma once

#include <QList>
#include <QString>
#include <QTableWidget>

namespace Ui {

// The read-only list grid: a table of text cells addressed by (row, column) from 0.
//
// Row 0 is the header when the grid has a fixed row (FixedRows() == 1): it is shown
// as the table's horizontal header and addressed as row 0 by TextMatrix, Row and
// Rows like every other row; the data rows are 1 and on. Without a fixed row every
// row is a data row and the header is hidden. The grid has no fixed column.
//
// Column widths are in twips (1440 an inch, 15 a pixel at 96 DPI, converted with the
// widget's logical DPI); a width of 0 hides the column. The grid holds its own copy of
// every cell text, so whatever filled it may go away afterwards.
class FlexGrid : public QTableWidget {
    Q_OBJECT

public:
    explicit FlexGrid(QWidget *parent = nullptr);

    // Counts, header row included. Lowering Rows below FixedRows drops the fixed row.
    int Rows() const;
    void setRows(int rows);
    int Cols() const;
    void setCols(int cols);
    // 0 or 1. Turning the fixed row on moves row 0's texts into the header; turning it
    // off moves them back into the first data row.
    int FixedRows() const { return m_fixedRows; }
    void setFixedRows(int fixedRows);

    // Cell texts. Out-of-range cells read as "" and are not written.
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString &text);

    // Widths in twips; out-of-range columns read as 0.
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    // The grid's own width in twips.
    int Width() const;
    double TwipsPerPixelX() const;

    // Current cell (Row is a grid row, so the first data row is FixedRows()). Setting
    // Row or Col makes that cell current and selects its row; ColSel extends the
    // selection of the current row from Col to the given column.
    int Row() const;
    void setRow(int row);
    int Col() const;
    void setCol(int col);
    int ColSel() const;
    void setColSel(int col);

    // Drawing on or off: off while a fill puts many cells in.
    bool Redraw() const { return updatesEnabled(); }
    void setRedraw(bool on) { setUpdatesEnabled(on); }

    // 0 none, 1 horizontal, 2 vertical, 3 both (shown as needed).
    int ScrollBars() const { return m_scrollBars; }
    void setScrollBars(int scrollBars);

    double FontSize() const;
    void setFontSize(double points);

    // Column headers as "text|text|...", each optionally led by an alignment mark
    // (<, ^, >) that is dropped; anything after ';' (row headers) is ignored. The grid
    // takes one column per header, puts the texts in row 0 and fits each column to
    // its header text. The rows are left as they are.
    QString FormatString() const { return m_formatString; }
    void setFormatString(const QString &format);

    // Empties every cell, the header row included. Counts and widths stay.
    void Clear();

private:
    int tableRow(int row) const { return row - m_fixedRows; }
    void applyWidth(int col);

    QList<int> m_colWidths; // twips, one per column
    int m_fixedRows = 0;
    int m_scrollBars = 3;
    QString m_formatString;
};

} // namespace Ui
