#pragma once

class QWidget;
class QWindow;

namespace Ui {

// Keeps `window` above the program's other windows, however they come forward, while it
// stays a window of its own that is minimised alone. A window manager minimises a window
// together with the windows that belong to it, and a minimise button on one of those
// minimises the window it belongs to: so on X11 the window belongs to the program's
// window group as a whole (transient for the root window, which window managers take for
// the group) rather than to `owner`. Elsewhere it belongs to `owner`.
void KeepAboveTheProgram(QWindow &window, QWindow *owner);

// Has the window manager frame `window`, a window of its own of a fixed size (the window
// fixes it), with a title and a close box only: no minimise and no maximise box. Qt's
// window flags say so, and on X11 the fixed size takes resizing and maximising away, but
// a window manager may still offer the minimise box, and draw the maximise box, for an
// ordinary window (openbox does, whatever the Motif hints ask). So on X11 the window is
// a torn-off menu for the window manager (_NET_WM_WINDOW_TYPE_MENU), which it frames
// with a title and a close box; and since a window manager keeps such a window above
// the other windows of its window group, the window leaves the program's window group
// (WM_HINTS): stacked as any other window, a click on the main window brings that one
// over it. Makes the window's native window; call before it shows. Elsewhere nothing.
void FrameWithCloseBoxOnly(QWidget &window);

} // namespace Ui
