#pragma once

#include <QWidget>

namespace Ui {

// Window measures are given in twips (1440 to the inch); widgets work in pixels.
inline constexpr int kTwipsPerInch = 1440;

// Across (the widget's horizontal DPI) or down (its vertical DPI).
inline int twipsToPixels(int twips, const QWidget &on, Qt::Orientation along = Qt::Horizontal)
{
    return twips * (along == Qt::Horizontal ? on.logicalDpiX() : on.logicalDpiY()) / kTwipsPerInch;
}

// Pixels as twips, fractions kept.
inline double pixelsToTwips(double pixels, const QWidget &on, Qt::Orientation along = Qt::Horizontal)
{
    return pixels * kTwipsPerInch / (along == Qt::Horizontal ? on.logicalDpiX() : on.logicalDpiY());
}

} // namespace Ui
