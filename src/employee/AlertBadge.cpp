#include "employee/AlertBadge.h"

#include "shell/frmMainMDIMirrane.h"

#include <QEvent>
#include <QLabel>
#include <QMdiArea>
#include <QVBoxLayout>

namespace {

constexpr int kTwipsPerInch = 1440;
constexpr int kHeightTwips = 420;

int toPixels(int twips, const QWidget &on)
{
    return twips * on.logicalDpiX() / kTwipsPerInch;
}

} // namespace

AlertBadge::AlertBadge(const QString &text, Qt::Alignment alignment, int widthTwips, int leftFromRightTwips)
    : MirraneWindow(Placement::Child)
    , m_text(text)
    , m_alignment(alignment)
    , m_widthTwips(widthTwips)
    , m_leftFromRightTwips(leftFromRightTwips)
{
    setFrameFlags(Qt::FramelessWindowHint);
    setWindowTitle(text.trimmed());
}

void AlertBadge::setupControls(QWidget *body)
{
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    m_label = new QLabel(body);
    m_label->setObjectName(QStringLiteral("lblBadge"));
    m_label->setAlignment(m_alignment | Qt::AlignVCenter);
    m_label->setStyleSheet(QStringLiteral("QLabel { color: rgb(255, 255, 0); background: rgb(192, 64, 0);"
                                          " font-weight: bold; padding: 0 4px; }"));
    layout->addWidget(m_label);
    body->setFixedSize(toPixels(m_widthTwips, *this), toPixels(kHeightTwips, *this));
    showCount();
}

void AlertBadge::onLoad()
{
    m_isAlreadyShow = true;
    if (m_isToClose) {
        m_isAlreadyShow = false;
        Unload();
        return;
    }
    m_clientArea = frmMainMDIMirrane::instance().mdiArea()->viewport();
    m_clientArea->installEventFilter(this);
    place();
}

void AlertBadge::onUnload()
{
    if (m_clientArea)
        m_clientArea->removeEventFilter(this);
    m_clientArea = nullptr;
}

bool AlertBadge::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_clientArea && event->type() == QEvent::Resize)
        place();
    return MirraneWindow::eventFilter(watched, event);
}

void AlertBadge::place()
{
    if (m_clientArea && frame())
        frame()->move(m_clientArea->width() - toPixels(m_leftFromRightTwips, *this), 0);
}

void AlertBadge::setAlertCount(int count)
{
    m_count = count;
    showCount();
}

void AlertBadge::showCount()
{
    if (m_label)
        m_label->setText(QStringLiteral("%1 (%2)").arg(m_text.trimmed()).arg(m_count));
}
