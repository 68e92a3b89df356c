#include "appraisal/frmAppraisalManager.h"

#include <QLabel>
#include <QVBoxLayout>

frmAppraisalManager::frmAppraisalManager()
    : MirraneWindow(Placement::TopLevel)
{
    setWindowTitle(QStringLiteral("Manager Appraisal"));
}

void frmAppraisalManager::setupControls(QWidget *body)
{
    auto *layout = new QVBoxLayout(body);
    auto *what = new QLabel(QStringLiteral("The five-part appraisal of managers and of staff will be here."), body);
    what->setWordWrap(true);
    layout->addWidget(what);
    body->setMinimumSize(420, 120);
}
