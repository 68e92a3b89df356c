// A second yardstick beside bench_minimal_window: a Qt Widgets program that shows one
// main window with the texts the program's main window shows at start in plain widgets
// (a menu bar of the same titles, a status bar of three panels), lets it paint once,
// prints that moment (ShownAt.h) and ends. Beside the bare window it shows what any
// program that draws text pays for its fonts.

#include "ShownAt.h"

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Calvor Mirrane"));
    for (const char *title : {"&File", "&Reports", "&Setup"})
        window.menuBar()->addMenu(QString::fromLatin1(title));
    const QDateTime now = QDateTime::currentDateTime();
    for (const QString &text :
        {QStringLiteral("Current User: Bench"), QLocale().toString(now.time(), QLocale::ShortFormat),
            QLocale().toString(now.date(), QLocale::ShortFormat)})
        window.statusBar()->addPermanentWidget(new QLabel(text));
    window.showMaximized();
    QTimer::singleShot(0, &app, [] {
        printShownAt();
        QCoreApplication::quit();
    });
    return QApplication::exec();
}
