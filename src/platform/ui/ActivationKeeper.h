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
// When the display's input focus is already in that window (the window manager never
// moved it to the closed one), asking for the activation brings no focus change back
// either, so the program then takes the window for active itself. A focus change that
// comes while a menu is open is ignored by Qt; it is looked at again once the menu has
// closed.
//
// Installed once, by the start procedure; on other platforms it does nothing.
void keepActivationWithInputFocus();

} // namespace Ui
