#pragma once

namespace Ui {

// Keeps the program's active window with the display's input focus (on X11): when the
// program is left without an active window while the input focus is in one of its
// windows, that window becomes the active one again and its focus widget takes the keys.
//
// Qt takes a window for active as soon as it asks for the activation (a message box, a
// pick list, any modal window asks as it shows), before the window manager has moved the
// input focus there. One closed before the window manager got round to it (a message
// answered with Enter on a busy computer) leaves the input focus where it was, in the
// window under it: no focus change comes back to that window, Qt takes the activation as
// lost when the closed window goes, and no window would be active and no widget have the
// focus (Esc and every other key going nowhere) until the clerk clicks.
//
// Installed once, by the start procedure; on other platforms it does nothing.
void keepActivationWithInputFocus();

} // namespace Ui
