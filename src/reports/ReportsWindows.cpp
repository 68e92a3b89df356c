#include "reports/ReportsWindows.h"

#include "reports/frmReportOption.h"
#include "shell/WindowRegistry.h"

void registerReportsWindows()
{
    Shell::registerWindow<frmReportOption>();
}
