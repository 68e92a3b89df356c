#pragma once

#include <QString>

// The command dispatcher: every menu command and every command key a window sends.

// A menu item's ID, as the menu's Click gives it (or IDFromKey of a command key).
void xpMirraneMenu_Click(int id);
// The same for a command key.
void DispatchKey(const QString &key);
