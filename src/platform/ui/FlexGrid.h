#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QString>
#include <QTableView>

#include <memory>

namespace Ui {

class FlexGridModel;

// The read-only list grid: a table of text cells addressed by (row, column) from 0.
//
// Row 0 is the header when the grid has a fixed row (FixedRows() == 1): it is shown
// as the table's horizontal header and addressed as row 0 by TextMatrix, Row and
// Rows like every other row; the data rows are 1 and on. Without a fixed row every
// row is a data row and the header is hidden. The grid has no fixed column.
//
// The cells are either the grid's own texts (TextMatrix writes them) or a Source that
// the grid shows through its model without copying it (a record set, say); either
// way whatever filled the grid may go away afterwards.
//
// Column widths are in twips (1440 an inch, 15 a pixel at 96 DPI, converted with the
// widget's logical DPI); a width of 0 hides the column.
class FlexGrid : public QTableView {
    Q_OBJECT

public:
    // Rows that the grid shows as they are asked for: texts by data row (from 0) and
    // column. A source does not change while a grid shows it.
    class Source {
    public:
        virtual ~Source() = default;
        virtual int rowCount() const = 0;
        virtual int columnCount() const = 0;
        virtual QString header(int column) const = 0;
        virtual QString text(int row, int column) const = 0;
    };

    explicit FlexGrid(QWidget *parent = nullptr);
    ~FlexGrid() override;

    // Shows `source`: row 0 its headers, one row per source row below, one fixed row.
    // Column widths and alignments start afresh.
    void setSource(std::shared_ptr<const Source> source);

    // Counts, header row included. Lowering Rows below FixedRows drops the fixed row.
    int Rows() const;
    void setRows(int rows);
    int Cols() const;
    void setCols(int cols);
    // 0 or 1. With a fixed row, row 0 is shown as the header; without, as the first
    // table row.
    int FixedRows() const;
    void setFixedRows(int fixedRows);

    // Cell texts. Out-of-range cells read as "" and are not written.
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString &text);
    // The text of `row` in the column headed `column` (row 0 holds a record set's column
    // names; case is ignored). "" when no column has that heading.
    QString cellText(int row, const QString &column) const;
    // The length in characters of the longest text of a column, row 0 included. The
    // lengths of a source's columns are measured once, in one pass over the rows for
    // every column asked together.
    int LongestText(int col) const;
    void measureColumns(const QList<int> &cols) const;

    // Widths in twips; out-of-range columns read as 0.
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    // The width in twips that a column's heading needs to read whole, as the header
    // shows it (its heading words too); 0 for a column without a heading.
    int HeadingWidth(int col) const;
    // The grid's own width in twips.
    int Width() const;
    double TwipsPerPixelX() const;

    // The text colour of one cell (grid row and column) until the next fill or change
    // of the grid's shape; an invalid colour is the view's own.
    QColor CellForeColor(int row, int col) const;
    void setCellForeColor(int row, int col, const QColor &colour);

    // How the texts of a column sit in their cells (the view's default when not set).
    Qt::Alignment ColAlignment(int col) const;
    void setColAlignment(int col, Qt::Alignment alignment);

    // Current cell (Row is a grid row, so the first data row is FixedRows()). Setting
    // Row or Col makes that cell current and selects its row; ColSel extends the
    // selection of the current row from Col to the given column.
    int Row() const;
    void setRow(int row);
    int Col() const;
    void setCol(int col);
    int ColSel() const;
    void setColSel(int col);

    // Drawing on or off: off while a fill puts many cells in. While it is off the
    // views are told of the changes once, when it is turned on again, and not at all
    // when the grid ends up as it was.
    bool Redraw() const { return updatesEnabled(); }
    void setRedraw(bool on);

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

    // Cells show their text in full: line breaks start new lines, long text wraps, and
    // each row is as high as its tallest cell (for lists of remarks). Off by default.
    bool wrapsLines() const { return m_wrapsLines; }
    void setWrapsLines(bool on);

    // The headings shown for column names (a record set's "StartDate" read as
    // "Start Date"): the header row shows them, TextMatrix keeps the names.
    void setHeadingWords(const QHash<QString, QString> &words);

    // The empty view of a fill: the grid keeps one column headed `heading` and one
    // empty row, and is disabled; or, for a list whose popup works on no rows, stays
    // enabled (`takesInput`) and still shows the heading as its row.
    void showEmptyView(const QString &heading, bool takesInput = false);
    // A disabled grid of one column whose only text is its heading (the empty view of
    // a fill) shows that heading as a readable row across the grid, without a header.
    bool hasPlaceholderRow() const;

Q_SIGNALS:
    // As the table rows give them: the first data row is 0.
    void cellClicked(int row, int column);
    void cellDoubleClicked(int row, int column);
    void currentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updatePlaceholder();
    void applyWidth(int col);
    void applyAllWidths();
    void structureChanged();
    void endBatch();
    void settle();

    FlexGridModel *m_model;
    QList<int> m_colWidths; // twips, one per column
    // What the header shows of each column, in pixels (0: hidden; -1 or none: not known).
    QList<int> m_shownWidths;
    int m_scrollBars = 3;
    QString m_formatString;
    bool m_wrapsLines = false;
    bool m_widthsPending = false; // widths set while the grid did not draw
    bool m_placeholderPending = false;
    // The empty view was shown on an enabled grid; it lasts while the grid keeps its
    // empty-view shape.
    bool m_enabledEmptyView = false;
    // A header text's width in pixels in the header's font, measured once.
    int headerTextPixels(const QString &text) const;
    mutable QFont m_headerFont; // the font and resolution of the header texts measured
    mutable int m_headerDpi = 0;
    mutable QHash<QString, int> m_headerWidths; // their widths in pixels
};

} // namespace Ui
