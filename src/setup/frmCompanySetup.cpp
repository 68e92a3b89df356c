#include "setup/frmCompanySetup.h"

#include <QLabel>
#include <QVBoxLayout>

frmCompanySetup::frmCompanySetup()
    : MirraneWindow(Placement::Child)
{
    setWindowTitle(QStringLiteral("Company Profile"));
}

void frmCompanySetup::setupControls(QWidget *body)
{
    auto *layout = new QVBoxLayout(body);
    auto *what = new QLabel(QStringLiteral("The company profile and the payroll settings will be here."), body);
    what->setWordWrap(true);
    layout->addWidget(what);
    body->setMinimumSize(420, 120);
}
