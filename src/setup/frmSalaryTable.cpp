#include "setup/frmSalaryTable.h"

#include "platform/ui/FlexGrid.h"
#include "setup/clsCompanySetup.h"

frmSalaryTable::frmSalaryTable()
    : DatedTableWindow(Placement::TopLevel, QStringLiteral("SALARY GRADE TABLE"), QStringLiteral("S"),
        QStringLiteral("sp_GetSalaryTable"), QStringLiteral("grdSalaryTable"))
{
}

QString frmSalaryTable::currentTableDate()
{
    return gCompanySetup().GetSalaryDate();
}

void frmSalaryTable::pickCell(int row, int column)
{
    // Column 0 holds the grade, not a rate; an empty cell is a step the grade lacks.
    if (Mode() != kPick || column < 1 || grid()->TextMatrix(row, column).trimmed().isEmpty())
        return;
    grid()->setRow(row);
    grid()->setCol(column);
    storeCurrentCell();
    Unload();
}

void frmSalaryTable::closeWindow()
{
    if (Mode() == kPick)
        clearResults();
    Unload();
}
