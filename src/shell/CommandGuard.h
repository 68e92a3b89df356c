#pragma once

#include <QString>

#include <functional>

namespace Shell {

// Runs one user command. A database or other error inside it is caught here and shown
// as a message naming the failure; the session goes on. Returns false when it failed.
bool RunCommand(const QString &command, const std::function<void()> &body);

} // namespace Shell
