/*
 * Shows a small frameless badge in the main window's client area that blinks through a colour
 * cycle and, when clicked, opens the evaluation list for its category. The Design holds the
 * badge's text, width, right-hand offset, cycle, category and list caption. setupControls builds
 * the label, onLoad places the badge and starts the timer, and onUnload stops the timer and lets
 * go of the label and client area. A resize of the client area moves the badge back to its
 * distance from the right edge.
 */
#include "employee/AlertBadge.h"

#include "employee/frmEvaluationList.h"
#include "platform/ui/Twips.h"
#include "shell/WindowRegistry.h"
#include "shell/frmMainMDIMirrane.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMdiArea>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

// All badges share this height; their width comes from the design. At 96 dots per inch, 420 twips
// are 28 pixels.
constexpr int kHeightTwips = 420;
constexpr double kFontPoints = 13.5;

const QColor kText(255, 255, 0);
const QColor kStartBackground(192, 64, 0);

} // namespace

const AlertBadge::ColourCycle &AlertBadge::cycleA()
{
    // The colours run from dark orange up to yellow and back; cycleB starts from yellow, so badges
    // on different cycles show different colours at the same step.
    static const ColourCycle cycle = {QColor(192, 64, 0), QColor(255, 128, 0), QColor(255, 192, 128),
        QColor(255, 255, 0), QColor(255, 192, 128), QColor(255, 128, 0), QColor(192, 64, 0)};
    return cycle;
}

const AlertBadge::ColourCycle &AlertBadge::cycleB()
{
    static const ColourCycle cycle = {QColor(255, 255, 0), QColor(255, 192, 128), QColor(255, 128, 0),
        QColor(192, 64, 0), QColor(255, 128, 0), QColor(255, 192, 128), QColor(255, 255, 0)};
    return cycle;
}

AlertBadge::AlertBadge(Design design)
    : MirraneWindow(Placement::Child)
    , m_design(std::move(design))
{
    setFrameFlags(Qt::FramelessWindowHint);
    setWindowTitle(m_design.text.trimmed());
    m_blinkTimer.setInterval(kBlinkInterval);
    connect(&m_blinkTimer, &QTimer::timeout, this, &AlertBadge::Blink);
}

void AlertBadge::setupControls(QWidget *body)
{
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    m_label = new QLabel(body);
    // The label fills the badge, at (0, 0).
    m_label->setObjectName(m_design.label);
    m_label->setAlignment(m_design.alignment | Qt::AlignVCenter);
    m_label->setAutoFillBackground(true);
    m_label->setCursor(Qt::PointingHandCursor);
    m_label->installEventFilter(this);
    layout->addWidget(m_label);
    body->setFixedSize(Ui::twipsToPixels(m_design.widthTwips, *this), Ui::twipsToPixels(kHeightTwips, *this));
    paintLabel(kStartBackground);
    showText();
}

void AlertBadge::onLoad()
{
    m_clientArea = frmMainMDIMirrane::instance().mdiArea()->viewport();
    m_clientArea->installEventFilter(this);
    place();
    m_blinkTimer.start();

    m_isAlreadyShow = true;
    // A badge asked to close before it finished loading unloads at once and is marked as not
    // shown.
    if (m_isToClose) {
        m_isAlreadyShow = false;
        Unload(); // the load ends with the unload: the badge is never shown
    }
}

void AlertBadge::onUnload()
{
    m_blinkTimer.stop();
    if (m_clientArea)
        m_clientArea->removeEventFilter(this);
    m_clientArea = nullptr;
    // With the pointers nulled, paintLabel, showText and the click check do nothing once the
    // controls are gone.
    m_label = nullptr;
}

bool AlertBadge::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_clientArea && event->type() == QEvent::Resize)
        place();
    if (m_label && watched == m_label && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Only a left-button release that is still inside the label opens the list, so a press
        // dragged off the badge does nothing.
        if (mouse->button() == Qt::LeftButton && m_label->rect().contains(mouse->position().toPoint())) {
            OpenList();
            return true;
        }
    }
    return MirraneWindow::eventFilter(watched, event);
}

void AlertBadge::place()
{
    if (m_clientArea && frame())
        frame()->move(m_clientArea->width() - Ui::twipsToPixels(m_design.leftFromRightTwips, *this), 0);
}

void AlertBadge::Blink()
{
    if (m_blinkStep >= 0 && m_blinkStep < kCycleLength)
        paintLabel(m_design.cycle->at(m_blinkStep));
    // Each tick paints one colour; the step wraps from kCycleLength - 1 back to 0.
    m_blinkStep = m_blinkStep == kCycleLength - 1 ? 0 : m_blinkStep + 1;
}

void AlertBadge::paintLabel(const QColor &background)
{
    if (!m_label)
        return;
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, kText);
    m_label->setPalette(palette);
}

void AlertBadge::setAlertCount(int count)
{
    m_count = count;
}

QFont AlertBadge::designedFont()
{
    // The designed face, else its metric twin (Microsoft Sans Serif, Liberation Sans),
    // in which the designed texts fit their badges.
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
        QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(kFontPoints);
    return font;
}

void AlertBadge::loadFont()
{
    QFontMetrics(designedFont()).horizontalAdvance(QStringLiteral(" Expiring Contract "));
}

void AlertBadge::showText()
{
    if (!m_label)
        return;
    m_label->setFont(designedFont());
    m_label->setText(m_design.text);
}

void AlertBadge::OpenList()
{
    // The category first: the list chooses its statement as it loads.
    auto &list = Shell::Form<frmEvaluationList>();
    list.setStrCategory(m_design.category);
    list.setWindowTitle(m_design.caption);
    list.ShowModal();
}
