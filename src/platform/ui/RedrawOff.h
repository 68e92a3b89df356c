#pragma once

#include "platform/ui/FlexGrid.h"

namespace Ui {

// Keeps a grid from drawing while it is filled; it draws again when the scope ends, also
// when the fill throws.
class RedrawOff {
public:
    explicit RedrawOff(FlexGrid &grid)
        : m_grid(grid)
    {
        m_grid.setRedraw(false);
    }
    ~RedrawOff() { m_grid.setRedraw(true); }
    RedrawOff(const RedrawOff &) = delete;
    RedrawOff &operator=(const RedrawOff &) = delete;

private:
    FlexGrid &m_grid;
};

} // namespace Ui
