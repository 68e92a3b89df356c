/*
 * Builds a small fixed-size child window whose only content is a bold white title band on a blue
 * background, with empty stretch space below it. LoadPositionList has an empty body, so no row is
 * ever added.
 */
#include "employee/frmBirthdayList.h"

#include "platform/ui/Twips.h"

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kWidthTwips = 3765;
constexpr int kHeightTwips = 2910;
constexpr double kTitlePoints = 15.75;
const QColor kTitleBackground(55, 105, 159);

} // namespace

frmBirthdayList::frmBirthdayList()
    : MirraneWindow(Placement::Child)
{
    setWindowTitle(QStringLiteral("BirthDay Celebrants"));
}

void frmBirthdayList::setupControls(QWidget *body)
{
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *title = new QLabel(QStringLiteral(" Celebrants of the Day"), body);
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont font(QStringLiteral("Tahoma"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(kTitlePoints);
    font.setBold(true);
    title->setFont(font);
    // Without auto-fill the label paints no background, and the palette's Window colour would
    // never show behind the title text.
    title->setAutoFillBackground(true);
    QPalette palette = title->palette();
    palette.setColor(QPalette::Window, kTitleBackground);
    palette.setColor(QPalette::WindowText, Qt::white);
    title->setPalette(palette);
    layout->addWidget(title);
    layout->addStretch(1);
    // The designed size, widened to the whole title in the title's font.
    body->setFixedSize(std::max(Ui::twipsToPixels(kWidthTwips, *this), title->sizeHint().width()),
        Ui::twipsToPixels(kHeightTwips, *this));
}

void frmBirthdayList::LoadPositionList()
{
}
