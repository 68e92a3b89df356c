#include "shell/AlertBadges.h"

#include "platform/db/Error.h"
#include "shell/CommandGuard.h"
#include "shell/WindowRegistry.h"
#include "shell/modEmployeeLists.h"

#include <exception>

namespace Shell {

namespace {

struct BadgeInfo {
    const char *window;
    int (*count)();
};

BadgeInfo info(Badge badge)
{
    switch (badge) {
    case Badge::ExpiringContract:
        return {"frmExpiringContract", &CountExpiringContracts};
    case Badge::Evaluation:
        return {"frmEvaluation", &CountEvaluationDue};
    case Badge::ExpiringPRC:
        return {"frmExpiringPRC", &CountExpiringPRC};
    }
    Q_UNREACHABLE();
}

// A count that failed has been told, and no count has succeeded since.
bool g_countFailureTold = false;

} // namespace

void RefreshBadge(Badge badge)
{
    const BadgeInfo badgeInfo = info(badge);
    int count = 0;
    std::exception_ptr failure;
    try {
        count = badgeInfo.count();
    } catch (const Db::Error &) {
        failure = std::current_exception();
    }
    if (failure) {
        // The database is away (the server stopped, the file taken away): the badge
        // stays as it was. The refreshes come from timers the clerk did not start, so
        // the failure is told once, not at every refresh, until a count succeeds again.
        if (!g_countFailureTold) {
            g_countFailureTold = true;
            ReportFailure(QStringLiteral("Counting the alerts"), failure);
        }
        return;
    }
    g_countFailureTold = false;
    MirraneWindow &window = Window(QLatin1String(badgeInfo.window));
    if (count != 0) {
        // The badge places itself as it loads.
        window.setProtocolProperty("AlertCount", count);
        // A refresh never takes the activation or the focus from the clerk's window.
        window.ShowInBackground();
        // Under the windows: a badge never covers a window's title bar.
        if (QWidget *frame = window.frame())
            frame->lower();
    } else {
        window.Unload();
    }
}

void SetEvaluationBadgeClosing()
{
    Window(QStringLiteral("frmEvaluation")).setProtocolProperty("isToClose", true);
}

} // namespace Shell
