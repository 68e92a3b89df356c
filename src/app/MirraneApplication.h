#pragma once

#include <QApplication>

// The application object. Commands catch their own failures (Shell::RunCommand); this
// is the last net for an exception that escapes an event handler anyway: the failure
// is shown and the session goes on.
class MirraneApplication : public QApplication {
public:
    MirraneApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
