#include "positions/frmPositionLevel.h"

#include <QLabel>
#include <QVBoxLayout>

frmPositionLevel::frmPositionLevel()
    : MirraneWindow(Placement::TopLevel)
{
    setWindowTitle(QStringLiteral(" Position Level"));
}

void frmPositionLevel::setupControls(QWidget *body)
{
    auto *layout = new QVBoxLayout(body);
    auto *what = new QLabel(QStringLiteral("The position levels will be here."), body);
    what->setWordWrap(true);
    layout->addWidget(what);
    body->setMinimumSize(420, 120);
}
