#pragma once

#include <QString>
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

// The words the menu shows for the item of `key` ("Employees File"): its caption without
// the access-letter marks, the blanks around it and a closing "...", after the captions
// of the submenus that hold it, joined by " > " ("Trainings > Per Individual"; the menu
// bar's own menus are left out). Empty for a key that no item has.
QString MenuWords(const QString &key);

// Fills the main window's menu bar with the main menu: clears it, adds every item of
// MainMenuItems() and sets the menu font.
void BuildMainMenu(MenuBarControl &menu);
