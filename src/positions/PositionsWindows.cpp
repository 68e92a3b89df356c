/*
 * Registers the five windows of the positions folder with the shell's window registry, one call
 * per window type.
 */
#include "positions/PositionsWindows.h"

#include "positions/frmBuildPosition.h"
#include "positions/frmNOSI.h"
#include "positions/frmNOSI_Selection.h"
#include "positions/frmPositionItemManager.h"
#include "positions/frmPositionLevel.h"
#include "shell/WindowRegistry.h"

void registerPositionsWindows()
{
    Shell::registerWindow<frmBuildPosition>();
    Shell::registerWindow<frmPositionItemManager>();
    Shell::registerWindow<frmPositionLevel>();
    Shell::registerWindow<frmNOSI_Selection>();
    Shell::registerWindow<frmNOSI>();
}
