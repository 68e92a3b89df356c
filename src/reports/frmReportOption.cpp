#include "reports/frmReportOption.h"

#include <QLabel>
#include <QVBoxLayout>

frmReportOption::frmReportOption()
    : MirraneWindow(Placement::Child)
{
    setWindowTitle(QStringLiteral("Report Options"));
}

void frmReportOption::setupControls(QWidget *body)
{
    auto *layout = new QVBoxLayout(body);
    auto *what = new QLabel(
        QStringLiteral(
            "The parameters of the chosen report will be here: its filters, and the preview and print of the report."),
        body);
    what->setWordWrap(true);
    layout->addWidget(what);
    m_shown = new QLabel(body);
    m_shown->setObjectName(QStringLiteral("lblShown"));
    layout->addWidget(m_shown);
    body->setMinimumSize(420, 120);
}

void frmReportOption::onActivate()
{
    m_shown->setText(m_reportCode == 108 ? QStringLiteral("Report %1, leave type %2").arg(m_reportCode).arg(m_leaveCode)
                                         : QStringLiteral("Report %1").arg(m_reportCode));
}
