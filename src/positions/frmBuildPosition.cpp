#include "positions/frmBuildPosition.h"

#include <QLabel>
#include <QVBoxLayout>

frmBuildPosition::frmBuildPosition()
    : MirraneWindow(Placement::Child)
{
    setWindowTitle(QStringLiteral("Position Build File"));
}

void frmBuildPosition::setupControls(QWidget *body)
{
    auto *layout = new QVBoxLayout(body);
    auto *what = new QLabel(QStringLiteral("The positions of the institution will be here."), body);
    what->setWordWrap(true);
    layout->addWidget(what);
    body->setMinimumSize(420, 120);
}
