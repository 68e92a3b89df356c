#pragma once

class QWindow;

namespace Ui {

// Keeps `window` above the program's other windows, however they come forward, while it
// stays a window of its own that is minimised alone. A window manager minimises a window
// together with the windows that belong to it, and a minimise button on one of those
// minimises the window it belongs to: so on X11 the window belongs to the program's
// window group as a whole (transient for the root window, which window managers take for
// the group) rather than to `owner`. Elsewhere it belongs to `owner`.
void KeepAboveTheProgram(QWindow &window, QWindow *owner);

} // namespace Ui
