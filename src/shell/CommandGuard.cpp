#include "shell/CommandGuard.h"

#include "platform/db/Error.h"
#include "platform/db/UserMessage.h"
#include "platform/ui/Dialogs.h"

#include <exception>

namespace Shell {

namespace {
void report(const QString &command, const QString &failure)
{
    Ui::Dialogs::instance().message(QStringLiteral("%1 could not be completed.\n\n%2").arg(command, failure),
        Ui::Msg::OkOnly + Ui::Msg::Critical, QStringLiteral("Calvor Program"));
}
} // namespace

bool RunCommand(const QString &command, const std::function<void()> &body)
{
    try {
        body();
        return true;
    } catch (const Db::Error &e) {
        report(command, Db::userMessage(e));
    } catch (const std::exception &e) {
        report(command, QString::fromLocal8Bit(e.what()));
    }
    return false;
}

} // namespace Shell
