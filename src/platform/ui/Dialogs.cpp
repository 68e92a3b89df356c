/*
 * Returns the installed Dialogs service (not owned), or else a QtDialogs that is built on first
 * use.
 */
#include "Dialogs.h"

#include "QtDialogs.h"

namespace Ui {

namespace {

Dialogs *s_installed = nullptr;

Dialogs &qtDialogs()
{
    static QtDialogs dialogs;
    return dialogs;
}

} // namespace

Dialogs &Dialogs::instance()
{
    return s_installed ? *s_installed : qtDialogs();
}

void Dialogs::install(Dialogs *dialogs)
{
    s_installed = dialogs;
}

} // namespace Ui
