#pragma once

// The program's start: log-in, rights check, session globals, the lookup component,
// the company profile, the payroll switches and the main window.
namespace App {

enum class StartupResult {
    Running, // the main window is shown and owns the program
    Cancelled, // the log-in was cancelled
    Unauthorized, // the user's department may not use the program
    Failed, // a later step failed; its message was shown
};

StartupResult Main();

// Releases what start-up made: the main window, the lookup component and the login
// component, in that order.
void Shutdown();

} // namespace App
