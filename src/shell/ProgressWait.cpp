#include "shell/ProgressWait.h"

#include "shell/MirraneWindow.h"
#include "shell/frmProgressWait.h"

#include <QCoreApplication>
#include <QWidget>

void ShowProgressWait(QWidget *form, const QString &text, bool hideForm)
{
    if (form) {
        if (hideForm) {
            // A window of the program hides as a whole (a child window with its frame).
            if (auto *window = qobject_cast<Shell::MirraneWindow *>(form))
                window->Hide();
            else
                form->hide();
        }
        form->setCursor(Qt::WaitCursor);
    }
    frmProgressWait &progress = frmProgressWait::instance();
    progress.setDisplayText(text);
    progress.show();
    // Let the window and the cursor appear before the work holds the event loop.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void SetProgressText(const QString &text)
{
    frmProgressWait::instance().setLineText(text);
}

void HideProgressWait(QWidget *form, bool showForm)
{
    if (frmProgressWait::exists())
        frmProgressWait::instance().close();
    if (form) {
        form->unsetCursor();
        if (showForm) {
            if (auto *window = qobject_cast<Shell::MirraneWindow *>(form))
                window->Show();
            else
                form->show();
        }
    }
}
