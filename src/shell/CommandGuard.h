#pragma once

#include <QString>

#include <exception>
#include <functional>

namespace Shell {

// Runs one user command. A database or other error inside it is caught here and shown
// as a message naming the failure; the session goes on. Returns false when it failed.
bool RunCommand(const QString &command, const std::function<void()> &body);

// The failure of `command` ("Save All", "The last action") in the clerk's words:
// "<command> could not be completed." and the reason, a database failure without the
// procedure's name ("The database server "db" cannot be reached. ...").
QString FailureText(const QString &command, const std::exception_ptr &failure);

// Shows FailureText() in a message box.
void ReportFailure(const QString &command, const std::exception_ptr &failure);

} // namespace Shell
