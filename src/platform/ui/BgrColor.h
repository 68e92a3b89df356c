#pragma once

#include <QColor>

namespace Ui {

// A colour written as one number 0x00BBGGRR: blue in the high byte, red in the low one.
// bgrColor(0xF2DCAE) is RGB(0xAE, 0xDC, 0xF2).
inline QColor bgrColor(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

} // namespace Ui
