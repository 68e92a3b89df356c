/*
 * Builds the application object, installs the server side and runs start-up; the event loop starts
 * only when start-up leaves the main window running, and Shutdown follows either way.
 */
#include "app/MirraneApplication.h"
#include "app/Startup.h"
#include "server/Registry.h"

int main(int argc, char *argv[])
{
    MirraneApplication app(argc, argv);
    MirraneApplication::setOrganizationName(QStringLiteral("Calvor"));
    MirraneApplication::setApplicationName(QStringLiteral("Mirrane"));

    Server::install();
    const App::StartupResult started = App::Main();
    if (started != App::StartupResult::Running) {
        App::Shutdown();
        // A cancelled log-in exits with 0, while a refused user or a failed start exits with 1.
        return started == App::StartupResult::Cancelled ? 0 : 1;
    }
    const int code = MirraneApplication::exec();
    App::Shutdown();
    return code;
}
