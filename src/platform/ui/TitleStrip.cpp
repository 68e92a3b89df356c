/*
 * Draws a fixed-height strip: a square as wide as the strip is high holding the window's icon, a
 * band with the title drawn twice (an offset shadow, then the title), and two small buttons that
 * resizeEvent keeps at the right edge. paintEvent ends the title before the Help button, so the
 * buttons must have been placed by a resize for that bound to be right. A left-button press either
 * hands the move to the platform through startSystemMove or records a grab offset that
 * mouseMoveEvent uses to move the drag target until the release. frameWithTitleStrip wraps a
 * window body in a box with the strip above a content layout.
 */
#include "TitleStrip.h"

#include "BgrColor.h"

#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace Ui {

namespace {

// kHeight also sets the square's width, since squareWidth returns height().
constexpr int kHeight = 28;
constexpr int kButtonSize = 18;
constexpr int kButtonGap = 3;
constexpr int kTitleIndent = 8;
constexpr int kShadowOffset = 2;

QFont titleFont()
{
    QFont font(QStringLiteral("Arial Black"), 12);
    font.setWeight(QFont::Black); // where Arial Black is missing, the heaviest fallback
    return font;
}

QToolButton *smallButton(QWidget *parent, const char *name, QStyle::StandardPixmap pixmap, const QString &tip)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(parent->style()->standardIcon(pixmap));
    // The icon is 6 px smaller than its button: 12 px inside 18 px, leaving 3 px on each side.
    button->setIconSize(QSize(kButtonSize - 6, kButtonSize - 6));
    button->setFixedSize(kButtonSize, kButtonSize);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(tip);
    return button;
}

// A point in the coordinates that position `target`: the screen for a window, its
// parent's for a widget inside another.
QPoint inTargetSpace(const QWidget &target, const QPoint &global)
{
    // Example: for a sub-window whose parent's top-left is at screen (100,50), a global press at
    // (130,60) becomes (30,10), the coordinates move() expects.
    return target.isWindow() || !target.parentWidget() ? global : target.parentWidget()->mapFromGlobal(global);
}

} // namespace

// The buttons are created here as children, but they only get positions when the first resize
// reaches placeButtons.
TitleStrip::TitleStrip(const QString &title, QWidget *parent)
    : QWidget(parent)
    , m_title(title)
    , m_help(smallButton(this, "sbtHelp", QStyle::SP_TitleBarContextHelpButton, QStringLiteral("Help")))
    , m_close(smallButton(this, "sbtClose", QStyle::SP_TitleBarCloseButton, QStringLiteral("Close")))
{
    setObjectName(QStringLiteral("lblTitle"));
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(title);
    connect(m_help, &QToolButton::clicked, this, &TitleStrip::helpClicked);
    connect(m_close, &QToolButton::clicked, this, &TitleStrip::closeClicked);
}

QColor TitleStrip::squareColour()
{
    return bgrColor(0x9B572B);
}

QColor TitleStrip::bandColour()
{
    return bgrColor(0xE1AD7D);
}

QColor TitleStrip::shadowColour()
{
    return bgrColor(0xD4D4D4);
}

// The title text shares the square's colour.
QColor TitleStrip::titleColour()
{
    return squareColour();
}

void TitleStrip::setTitle(const QString &title)
{
    m_title = title;
    setAccessibleName(title);
    update();
}

QWidget *TitleStrip::dragTarget() const
{
    // m_dragTarget is a QPointer, so if the widget given to setDragTarget is destroyed it reads as
    // null and drags fall back to window().
    return m_dragTarget ? m_dragTarget.data() : window();
}

QSize TitleStrip::sizeHint() const
{
    const QFontMetrics metrics(titleFont());
    // Example: square 28 + indents 16 + two buttons with their gaps 42 + a trailing gap 3 = 89 px,
    // plus the title's width in the title font.
    return {
        kHeight + kTitleIndent * 2 + metrics.horizontalAdvance(m_title) + 2 * (kButtonSize + kButtonGap) + kButtonGap,
        kHeight};
}

void TitleStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int square = squareWidth();
    painter.fillRect(QRect(0, 0, square, height()), squareColour());
    painter.fillRect(QRect(square, 0, width() - square, height()), bandColour());

    // The icon comes from the top-level window and is centred in the square, with a side of height
    // minus 8, i.e. 20 px at the fixed 28.
    const QIcon icon = window()->windowIcon();
    if (!icon.isNull()) {
        const int side = height() - 8;
        icon.paint(&painter, QRect((square - side) / 2, (height() - side) / 2, side, side));
    }

    painter.setFont(titleFont());
    // The text ends one gap left of Help; std::max keeps the width at zero or more when the strip
    // is too narrow for the title. The shadow is painted first so the title covers it, shifted 2
    // px right and down.
    const int right = m_help->geometry().left() - kButtonGap;
    const QRect text(square + kTitleIndent, 0, std::max(0, right - square - kTitleIndent), height());
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    painter.setPen(shadowColour());
    painter.drawText(text.translated(kShadowOffset, kShadowOffset), flags, m_title);
    painter.setPen(titleColour());
    painter.drawText(text, flags, m_title);
}

void TitleStrip::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeButtons();
}

void TitleStrip::placeButtons()
{
    // With a 28 px strip, top is (28 - 18) / 2 = 5; Close sits at width - 21 and Help 21 px
    // further left.
    const int top = (height() - kButtonSize) / 2;
    m_close->move(width() - kButtonGap - kButtonSize, top);
    m_help->move(m_close->x() - kButtonGap - kButtonSize, top);
}

void TitleStrip::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    QWidget *target = dragTarget();
    const QPoint global = event->globalPosition().toPoint();
    // A window manager that moves windows itself does it best.
    if (target->isWindow() && target->windowHandle() && target->windowHandle()->startSystemMove()) {
        // m_dragging stays false here, so mouseMoveEvent leaves the move to the window manager.
        event->accept();
        return;
    }
    m_dragging = true;
    // The press point and the target's position are taken in the same coordinates, so the grabbed
    // point stays under the cursor. Example: target at (200,100), press at (230,110): offset
    // (30,10); the cursor at (300,150) moves the target to (270,140).
    m_grabOffset = inTargetSpace(*target, global) - target->pos();
    event->accept();
}

void TitleStrip::mouseMoveEvent(QMouseEvent *event)
{
    // buttons() is checked as well, so a release that never arrived does not keep a drag going
    // once no left button is held.
    if (!m_dragging || !(event->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    QWidget *target = dragTarget();
    target->move(inTargetSpace(*target, event->globalPosition().toPoint()) - m_grabOffset);
    event->accept();
}

void TitleStrip::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

FramedBody frameWithTitleStrip(QWidget *body, const QString &title)
{
    // The box becomes body's layout with zero margins, so body should have no layout yet.
    auto *outer = new QVBoxLayout(body);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *border = new QFrame(body);
    border->setFrameShape(QFrame::Box);
    border->setLineWidth(1);
    outer->addWidget(border);

    auto *layout = new QVBoxLayout(border);
    // A 1 px margin inside the box line keeps the strip from covering the border.
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    auto *strip = new TitleStrip(title, border);
    layout->addWidget(strip);

    // The content layout has no parent until addLayout adopts it; callers add their controls with
    // the border as parent.
    auto *content = new QVBoxLayout;
    content->setContentsMargins(8, 8, 8, 8);
    content->setSpacing(8);
    layout->addLayout(content);
    return {border, strip, content};
}

} // namespace Ui
