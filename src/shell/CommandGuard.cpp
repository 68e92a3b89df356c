/*
 * Words a caught exception for the clerk and shows it in a message box. RunCommand catches
 * anything its body throws, reports it under the command's name and returns false.
 */
#include "shell/CommandGuard.h"

#include "platform/db/Error.h"
#include "platform/db/UserMessage.h"
#include "platform/ui/Dialogs.h"

namespace Shell {

QString FailureText(const QString &command, const std::exception_ptr &failure)
{
    QString reason;
    try {
        // Rethrowing sorts the failure by type: a database error is worded by Db::userMessage,
        // another std::exception by its what() text, and anything else gets a fixed sentence.
        std::rethrow_exception(failure);
    } catch (const Db::Error &e) {
        reason = Db::userMessage(e);
    } catch (const std::exception &e) {
        reason = QString::fromLocal8Bit(e.what());
    } catch (...) {
        reason = QStringLiteral("An unexpected error occurred.");
    }
    // For example, "Save All" and a reason give "Save All could not be completed.", a blank line,
    // then the reason.
    return QStringLiteral("%1 could not be completed.\n\n%2").arg(command, reason);
}

void ReportFailure(const QString &command, const std::exception_ptr &failure)
{
    Ui::Dialogs::instance().message(
        FailureText(command, failure), Ui::Msg::OkOnly + Ui::Msg::Critical, QStringLiteral("Calvor Program"));
}

bool RunCommand(const QString &command, const std::function<void()> &body)
{
    std::exception_ptr failure;
    try {
        body();
        return true;
    } catch (...) {
        failure = std::current_exception();
    }
    // Told once the handler is left, not from inside it.
    ReportFailure(command, failure);
    return false;
}

} // namespace Shell
