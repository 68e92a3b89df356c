#include "setup/frmTaxTable.h"

#include <QLabel>
#include <QVBoxLayout>

frmTaxTable::frmTaxTable()
    : MirraneWindow(Placement::Child)
{
    setWindowTitle(QStringLiteral("TAX TABLE"));
}

void frmTaxTable::setupControls(QWidget *body)
{
    auto *layout = new QVBoxLayout(body);
    auto *what = new QLabel(QStringLiteral("The tax table of a schedule date will be here."), body);
    what->setWordWrap(true);
    layout->addWidget(what);
    body->setMinimumSize(420, 120);
}
