#include "app/MirraneApplication.h"

#include "app/DeferredIconStyle.h"

#include "shell/CommandGuard.h"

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
    std::exception_ptr failure;
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // Whatever a handler let out (a database failure above all: the server gone,
        // the file unusable) ends here, never in std::terminate.
        failure = std::current_exception();
    }
    // Told after the handler is left; a failure while telling it ends here too.
    try {
        Shell::ReportFailure(QStringLiteral("The last action"), failure);
    } catch (...) {
        qWarning("%s", qPrintable(Shell::FailureText(QStringLiteral("The last action"), failure)));
    }
    return false;
}
