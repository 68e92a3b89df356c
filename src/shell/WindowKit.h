#pragma once

#include "platform/ui/FieldForm.h"

#include <QString>

namespace Bindora {
class PickList;
class clsBindora;
} // namespace Bindora

class QScreen;
class QWidget;

// The shell's parts of the window kit: pick lists for code boxes, placement, and the
// record buttons that open a per-employee window.
namespace Shell {

class MirraneWindow;

enum class PickDescription {
    Given, // ShowList gets the description beside the box
    Empty, // ShowList gets the empty text
};
enum class Unknown {
    Shown, // a code the list does not know is described "UNKNOWN"
    Blank, // ... is described by nothing
};

// A code box's pick list: a list of the lookup component (gBuild), e.g.
// PickerOf(&Bindora::clsBindora::objZIPCode). The list is shown inside RunCommand, so a
// failing list is reported and changes nothing.
Ui::Picker PickerOf(Bindora::PickList Bindora::clsBindora::*list, PickDescription given = PickDescription::Given,
    Unknown unknown = Unknown::Shown);

// The size a window of its own asks for, as far as `screen` holds it. (QWidget's own
// sizing, adjustSize and a first show unsized, holds a window to two thirds of the
// screen: on a small screen a window that still fits would cut its texts.)
QSize OwnSize(QWidget &window, const QScreen *screen);

// Places a window across the main window: left = (W - w) / 2 and top = (H - h) /
// topDivisor. A child window is placed in the main window's document area (nothing for
// an unloaded one) and then kept inside it (KeepInsideMainWindow); a top-level window
// takes its own size first and is placed on the screen across the main window's frame.
void PlaceOnMainWindow(MirraneWindow &window, int topDivisor);

// A top-level window owned by the main window: still a window of its own (not modal),
// it stays above the main window however the main window comes forward (a click on it,
// a window opened from the menu), is minimised alone (the main window stays) and
// carries the program's icon. Call as the window loads; nothing without a main window.
void OwnByMainWindow(MirraneWindow &window);

// The height of the alert badges' strip along the top of the document area.
inline constexpr int kBadgeStripTwips = 420;
int BadgeStripHeight();

// Keeps the frame of a child window fully inside the main window's document area and
// below the alert badges' strip: moved in, and made smaller (not below its least
// size) when it does not fit. A window that cannot fit below the strip starts at the top.
void KeepInsideMainWindow(QWidget &frame);

// The record buttons: unloads the window `name` (asking it first when it has unsaved
// changes; No leaves it as it is and returns false), sets ViewMode 0 and ModeKey to the
// employee number, and shows it modeless.
bool OpenForEmployee(const QString &name, const QString &employeeNumber);

} // namespace Shell
