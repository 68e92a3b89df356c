/*
 * Supplies the tax table's date and its pick behaviour to DatedTableWindow. In pick mode, a
 * double-clicked cell becomes current and is stored as the window closes.
 */
#include "setup/frmTaxTable.h"

#include "platform/ui/FlexGrid.h"
#include "setup/clsCompanySetup.h"

frmTaxTable::frmTaxTable()
    : DatedTableWindow(Placement::Child, QStringLiteral("TAX TABLE"), QStringLiteral("T"),
        QStringLiteral("sp_GetTaxTable"), QStringLiteral("grdTaxTable"))
{
}

QString frmTaxTable::currentTableDate()
{
    return gCompanySetup().GetTaxDate();
}

void frmTaxTable::pickCell(int row, int column)
{
    if (Mode() != kPick)
        return;
    grid()->setRow(row);
    grid()->setCol(column);
    closeWindow();
}

void frmTaxTable::closeWindow()
{
    if (Mode() == kPick)
        storeCurrentCell();
    Unload();
}
