#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace Db {
class Recordset;
}
namespace Ui {
class FlexGrid;
}

// Filling of the read-only list grids.
//
// A column list names column n when it contains "(n)" anywhere: "(0)(1)(2)" lists
// columns 0 to 2, "(1)" is not found in "(11)", and a list without parentheses
// ("0,1,2") lists no column.

// Puts the rows of `set` into `grid`: row 0 the column names, one row per record.
// A set that carries a call (a closed set, or an open one from the connection) is run
// again from that call; a set without a call gives the rows it holds. The cells of the
// columns that `formatColumns` lists are shown as amounts ("#,##0.00") when they read
// as numbers, else as dates ("MM/dd/yyyy") when they read as dates. The columns that
// `visibleColumns` does not list are hidden and the others sized to their texts, and
// the first data row is selected across the whole width. Without a record the grid
// shows one column headed "There are no items in this view." and is disabled.
// Database errors reach the caller.
void FillGrid(Ui::FlexGrid &grid, Db::Recordset &set, const QString &visibleColumns, const QString &formatColumns);

// How a list shows its rows its own way: the clerk's heading of each column (a column
// without one keeps its name and is hidden) and, when given, what a cell reads as
// (`cellText` gets the column and the cell's text as the set holds it).
struct GridPresentation {
    QStringList headings;
    std::function<QString(int column, const QString &text)> cellText = {};
};

// As FillGrid, for a list that shows its rows as `presentation` says: the headings and
// the cells' texts come with the rows, the columns with a heading are shown and sized
// to their texts. The grid is told of the fill, the texts and the widths once. Without
// a record the grid shows its empty view.
void FillGrid(Ui::FlexGrid &grid, Db::Recordset &set, const GridPresentation &presentation);

// Hides the columns that `visibleColumns` does not list, sizes the others to their
// longest text and gives the spare width of the grid to LastVisibleColumn.
void SizeGridColumns(Ui::FlexGrid &grid, const QString &visibleColumns);

// The length in characters of the longest text of the column, header included.
int MaxColumnTextLength(const Ui::FlexGrid &grid, int column);

// The highest column of non-zero width, scanning down from the last column and
// stopping at column 1 at the latest; 0 for a grid of one column.
int LastVisibleColumn(const Ui::FlexGrid &grid);
