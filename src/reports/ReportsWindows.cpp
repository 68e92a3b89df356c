#include "reports/ReportsWindows.h"

#include "platform/report/modReports.h"
#include "reports/frmReportOption.h"
#include "shell/WindowRegistry.h"
#include "shell/modMirrane.h"

void registerReportsWindows()
{
    Shell::registerWindow<frmReportOption>();
    // Reports run on the session's connection; their tables are pointed at the session's
    // server, database and user (never its password).
    Report::setSession([]() -> Db::Connection & { return SessionConnection(); },
        [] {
            return Report::LogOn{gServerName, gDatabaseName, gUserID};
        });
}
