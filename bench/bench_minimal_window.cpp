// The yardstick of bench_startup: a Qt Widgets program that shows one main window,
// lets it paint once, prints that moment (ShownAt.h) and ends.

#include "ShownAt.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Mirrane"));
    window.showMaximized();
    QTimer::singleShot(0, &app, [] {
        printShownAt();
        QCoreApplication::quit();
    });
    return QApplication::exec();
}
