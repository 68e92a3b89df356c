#pragma once

#include "setup/DatedTableWindow.h"

// The salary-grade table, a window of its own: browsed (Mode 2, modeless) or used as the
// picker of a grade and step (Mode 1, modal), whose results the opener reads afterwards.
//
// A pick is a double-click on a rate: Value is the rate, Grade the row's grade, Step the
// column's step and SalStepDate the date of the table shown. Closing a pick without a
// choice leaves the four results empty.
class frmSalaryTable : public DatedTableWindow {
    Q_OBJECT

public:
    frmSalaryTable();

protected:
    QString currentTableDate() override;
    void pickCell(int row, int column) override;
    void closeWindow() override;
};
