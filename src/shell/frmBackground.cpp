/*
 * Builds a fixed-size, white, disabled and hidden panel sized from its twip constants.
 */
#include "shell/frmBackground.h"

#include <QPalette>

namespace {
constexpr int TwipsPerPixel = 15;
}

frmBackground::frmBackground(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmBackground"));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    // Integer division at 15 twips per pixel gives 409x406 pixels.
    setFixedSize(WidthTwips / TwipsPerPixel, HeightTwips / TwipsPerPixel);
    setEnabled(false);
    hide();
}
