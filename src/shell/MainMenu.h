#pragma once

#include <QtGlobal>

#include <span>

class MenuBarControl;

// One item of the main menu, with the values it is added with (its picture is always
// none). A root has no parent; a separator has type 3 and an empty key and caption.
struct MainMenuItem {
    const char *parent; // the parent item's key; nullptr for a root
    const char *key; // unique; "" for a separator
    qint16 type; // 0, 1, or 3 for a separator
    const char *caption; // '&' marks the access letter, "&&" shows one '&'; blanks count
    qint16 shiftMask = 0;
    qint16 keyCode = 0;
    qint16 eighth = 0;
    bool enabled = true;
    bool visible = true;
};

// The main menu, in the order its items are added: a root, then its items; an item
// that opens a submenu is followed at once by its own items.
std::span<const MainMenuItem> MainMenuItems();

// Fills the main window's menu bar with the main menu: clears it, adds every item of
// MainMenuItems() and sets the menu font.
void BuildMainMenu(MenuBarControl &menu);
