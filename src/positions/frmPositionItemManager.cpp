#include "positions/frmPositionItemManager.h"

#include <QLabel>
#include <QVBoxLayout>

frmPositionItemManager::frmPositionItemManager()
    : MirraneWindow(Placement::Child)
{
    setWindowTitle(QStringLiteral("Position Item Manager"));
}

void frmPositionItemManager::setupControls(QWidget *body)
{
    auto *layout = new QVBoxLayout(body);
    auto *what
        = new QLabel(QStringLiteral("The plantilla items with their slots, salary grade and step will be here."), body);
    what->setWordWrap(true);
    layout->addWidget(what);
    body->setMinimumSize(420, 120);
}
