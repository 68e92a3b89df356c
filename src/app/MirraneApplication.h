#pragma once

#include <QApplication>

// The application object. Every event handler of the program (a button, a key, a menu
// item, a timer, a dialog, a click in a list) runs inside its notify(), which is the
// program's one net for failures: whatever a handler lets out is shown in the clerk's
// words (Shell::ReportFailure) and the session goes on. Commands that want to name
// themselves or clean up catch their own failures with Shell::RunCommand.
//
// The net needs this class as the application object: a plain QApplication has none,
// and a failure out of a handler then ends the program (std::terminate).
class MirraneApplication : public QApplication {
public:
    MirraneApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
