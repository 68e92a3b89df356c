#include "app/MirraneApplication.h"

#include "app/DeferredIconStyle.h"

#include "platform/db/Error.h"
#include "platform/db/UserMessage.h"
#include "platform/ui/Dialogs.h"

#include <QStyleFactory>

#include <exception>

MirraneApplication::MirraneApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // The style the platform (or -style) chose, with its standard icons looked up when
    // first drawn.
    setStyle(new DeferredIconStyle(QStyleFactory::create(style()->name())));
}

bool MirraneApplication::notify(QObject *receiver, QEvent *event)
{
    QString failure;
    try {
        return QApplication::notify(receiver, event);
    } catch (const Db::Error &e) {
        failure = Db::userMessage(e);
    } catch (const std::exception &e) {
        failure = QString::fromLocal8Bit(e.what());
    }
    Ui::Dialogs::instance().message(QStringLiteral("The last action could not be completed.\n\n%1").arg(failure),
        Ui::Msg::OkOnly + Ui::Msg::Critical, QStringLiteral("Calvor Program"));
    return false;
}
