#include "shell/frmMainMDIMirrane.h"

#include <QLabel>
#include <QMdiArea>
#include <QStatusBar>

namespace {
frmMainMDIMirrane *g_main = nullptr;
constexpr int kPanelCount = 3;
} // namespace

frmMainMDIMirrane &frmMainMDIMirrane::instance()
{
    if (!g_main)
        g_main = new frmMainMDIMirrane;
    return *g_main;
}

bool frmMainMDIMirrane::exists()
{
    return g_main != nullptr;
}

void frmMainMDIMirrane::release()
{
    delete g_main;
    g_main = nullptr;
}

frmMainMDIMirrane::frmMainMDIMirrane()
    : m_mdi(new QMdiArea(this))
{
    setObjectName(QStringLiteral("frmMainMDIMirrane"));
    setWindowTitle(QStringLiteral("Calvor Mirrane"));
    m_mdi->setBackground(QColor(27, 80, 143));
    setCentralWidget(m_mdi);

    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("stbMirraneMDI"));
    for (int i = 0; i < kPanelCount; ++i) {
        auto *panel = new QLabel(bar);
        panel->setObjectName(QStringLiteral("stbPanel%1").arg(i + 1));
        bar->addPermanentWidget(panel, i == 0 ? 1 : 0);
        m_panels.append(panel);
    }
}

frmMainMDIMirrane::~frmMainMDIMirrane()
{
    if (g_main == this)
        g_main = nullptr;
}

void frmMainMDIMirrane::setStatusPanelText(int panel, const QString &text)
{
    if (panel >= 1 && panel <= m_panels.size())
        m_panels.at(panel - 1)->setText(text);
}

QString frmMainMDIMirrane::statusPanelText(int panel) const
{
    return panel >= 1 && panel <= m_panels.size() ? m_panels.at(panel - 1)->text() : QString();
}
