/*
 * Keeps one please-wait panel behind a guarded pointer and builds it on demand, as a child of the
 * main window when that window already exists. The constructor makes a frameless tool panel that
 * does not take the focus, with a text label and a busy bar, and sizes it from twips. Each time
 * the panel is shown, the label is reset to the display text plus "..." and the panel is placed
 * over the main window before the base show runs. While it is open, setLineText changes the line
 * and paints it at once.
 */
#include "shell/frmProgressWait.h"

#include "platform/ui/Twips.h"
#include "shell/frmMainMDIMirrane.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

// QPointer becomes null when the panel is deleted (for instance together with its main-window
// parent), so instance() then builds a fresh one.
QPointer<frmProgressWait> g_progress;

const QColor kBackColour(125, 173, 225);

} // namespace

frmProgressWait &frmProgressWait::instance()
{
    // exists() is asked first so that fetching the panel never creates or loads the main window;
    // without a main window the panel has no parent and place() leaves its position alone.
    if (!g_progress)
        g_progress = new frmProgressWait(frmMainMDIMirrane::exists() ? &frmMainMDIMirrane::instance() : nullptr);
    return *g_progress;
}

bool frmProgressWait::exists()
{
    return !g_progress.isNull();
}

frmProgressWait::frmProgressWait(QWidget *parent)
    : QFrame(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
    , m_lblDisplay(new QLabel(this))
    , m_busy(new QProgressBar(this))
{
    setObjectName(QStringLiteral("frmProgressWait"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kBackColour);
    setPalette(colours);
    setAutoFillBackground(true);
    setCursor(Qt::WaitCursor);

    m_lblDisplay->setObjectName(QStringLiteral("lblDisplay"));
    m_lblDisplay->setTextFormat(Qt::PlainText);

    // In place of an animated cursor: a bar that runs while the window is open.
    m_busy->setObjectName(QStringLiteral("prgBusy"));
    // A range of 0 to 0 makes the bar run as a busy indicator instead of showing a percentage.
    m_busy->setRange(0, 0);
    m_busy->setTextVisible(false);
    m_busy->setFixedHeight(10);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 7, 8, 8);
    layout->setSpacing(5);
    layout->addWidget(m_lblDisplay);
    layout->addWidget(m_busy);

    // The width is fixed but the height is only a minimum, so adjustSize() can grow the panel to
    // fit its contents.
    setFixedWidth(Ui::twipsToPixels(WidthTwips, *this));
    setMinimumHeight(Ui::twipsToPixels(HeightTwips, *this, Qt::Vertical));
    adjustSize();
}

frmProgressWait::~frmProgressWait() = default;

QString frmProgressWait::lineText() const
{
    return m_lblDisplay->text();
}

void frmProgressWait::setLineText(const QString &text)
{
    m_lblDisplay->setText(text);
    // The caller's work holds the event loop; paint the new line now.
    if (isVisible())
        m_lblDisplay->repaint();
}

void frmProgressWait::showEvent(QShowEvent *event)
{
    // Every opening overwrites whatever line setLineText left, so a line set while the panel was
    // hidden does not survive the next show.
    m_lblDisplay->setText(m_displayText + QStringLiteral("..."));
    place();
    QFrame::showEvent(event);
}

void frmProgressWait::place()
{
    const QWidget *main = parentWidget();
    if (!main)
        return;
    // Example: a main window 800 by 600 and a panel 340 by 50 give left 230 and top 183.33,
    // rounded to 183. As a tool window the panel is positioned in screen coordinates, hence
    // mapToGlobal.
    const double left = main->width() / 2.0 - width() / 2.0;
    const double top = main->height() / 3.0 - height() / 3.0;
    move(main->mapToGlobal(QPoint(qRound(left), qRound(top))));
}
