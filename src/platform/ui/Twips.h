#pragma once

#include <QWidget>

namespace Ui {

// Window measures are given in twips (1440 to the inch); widgets work in pixels.
inline constexpr int kTwipsPerInch = 1440;

inline int twipsToPixels(int twips, const QWidget &on)
{
    return twips * on.logicalDpiX() / kTwipsPerInch;
}

} // namespace Ui
