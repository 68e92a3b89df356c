#include "positions/frmNOSI_Selection.h"

#include <QLabel>
#include <QVBoxLayout>

frmNOSI_Selection::frmNOSI_Selection()
    : MirraneWindow(Placement::Child)
{
    setWindowTitle(QStringLiteral("Notices of Step Increment"));
}

void frmNOSI_Selection::setupControls(QWidget *body)
{
    auto *layout = new QVBoxLayout(body);
    auto *what = new QLabel(QStringLiteral("The notices of step increment by effectivity date will be here."), body);
    what->setWordWrap(true);
    layout->addWidget(what);
    body->setMinimumSize(420, 120);
}
