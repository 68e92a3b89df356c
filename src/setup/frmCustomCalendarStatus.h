#pragma once

#include "shell/MirraneWindow.h"

#include <QList>

class QTableWidget;

namespace Ui {
class EntryBox;
}

// The custom calendar status editor: the whole table tbpCustomCalendarStatus (per
// employee, days per year, days per month and hours per day) in one grid. Rows are
// added, changed and deleted in the grid; Save replaces the table with the grid's
// complete rows in one transaction.
//
// A cell is edited in an entry box that floats over it (a click on an editable cell,
// or Enter, which moves on through a row: employee number, days per year, days per
// month, hours per day). Enter on an employee number looks the employee up and fills
// the name and the department; a number the employee list does not know opens the
// employee pick list.
class frmCustomCalendarStatus : public Shell::MirraneWindow {
    Q_OBJECT

public:
    // The grid's columns; column 0 is a blank margin.
    enum Column { Margin = 0, Department, EmployeeNumber, EmployeeName, YearDays, MonthDays, DayHours, ColumnCount };

    frmCustomCalendarStatus();

protected:
    void setupControls(QWidget *body) override;
    void onLoad() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Column widths and the lists of editable and digit-only columns.
    void SetupCalendarGrid();
    // The grid from the table; an empty table shows one empty row.
    void LoadCalendarStatusList();
    // Floats the entry box over the current cell.
    void ShowCellEditor();

    // Takes the entry box away without moving the grid's current cell.
    void hideEntry();
    void gridClicked();
    void entryEnter();
    void deleteRow();
    void save();

    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString &text);
    // One empty row, as the window is designed.
    void showDesignRow();
    void appendRow();

    QTableWidget *m_grid = nullptr;
    Ui::EntryBox *m_entry = nullptr;
    QList<int> m_editableColumns;
    QList<int> m_digitColumns;
};
