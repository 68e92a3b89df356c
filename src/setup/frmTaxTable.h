#pragma once

#include "setup/DatedTableWindow.h"

// The tax table, browsed from the menu (Mode 2). It carries the picker's members as its
// twin does; in Mode 1 a double-click or a close takes the current cell.
class frmTaxTable : public DatedTableWindow {
    Q_OBJECT

public:
    frmTaxTable();

protected:
    QString currentTableDate() override;
    void pickCell(int row, int column) override;
    void closeWindow() override;
};
