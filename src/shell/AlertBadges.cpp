#include "shell/AlertBadges.h"

#include "shell/WindowRegistry.h"
#include "shell/modEmployeeLists.h"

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

} // namespace

void RefreshBadge(Badge badge)
{
    const BadgeInfo badgeInfo = info(badge);
    const int count = badgeInfo.count();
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
