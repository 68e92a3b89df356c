#include "setup/frmSalaryTable.h"

#include <QLabel>
#include <QVBoxLayout>

frmSalaryTable::frmSalaryTable()
    : MirraneWindow(Placement::TopLevel)
{
    setWindowTitle(QStringLiteral("SALARY GRADE TABLE"));
}

void frmSalaryTable::setupControls(QWidget *body)
{
    auto *layout = new QVBoxLayout(body);
    auto *what = new QLabel(QStringLiteral("The salary-grade table of a schedule date will be here."), body);
    what->setWordWrap(true);
    layout->addWidget(what);
    body->setMinimumSize(420, 120);
}
