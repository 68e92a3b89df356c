// The yardstick of bench_startup: a Qt Widgets program that shows one main window,
// lets it paint once, prints that moment (ShownAt.h) and ends.
// --server first opens one bare connection to the PostgreSQL server that
// MIRRANE_PG_TEST names, as its user, and runs one trivial statement: the yardstick of a
// start on that server, whose password check the server does while the client connects.

#include "ShownAt.h"

#include <QApplication>
#include <QMainWindow>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QUrl>

namespace {

void connectToServer()
{
    const QUrl url(qEnvironmentVariable("MIRRANE_PG_TEST"));
    if (!url.isValid() || url.host().isEmpty())
        qFatal("--server needs MIRRANE_PG_TEST=postgresql://user:password@host:port");
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"));
    db.setHostName(url.host());
    db.setPort(url.port(5432));
    db.setUserName(url.userName());
    db.setPassword(url.password());
    db.setDatabaseName(QStringLiteral("PAYROLL_HOSPITAL"));
    if (!db.open())
        qFatal("Cannot reach the server: %s", qPrintable(db.lastError().text()));
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT 1")) || !query.next())
        qFatal("The server did not answer: %s", qPrintable(query.lastError().text()));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (QCoreApplication::arguments().contains(QStringLiteral("--server")))
        connectToServer();
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Mirrane"));
    window.showMaximized();
    QTimer::singleShot(0, &app, [] {
        printShownAt();
        QCoreApplication::quit();
    });
    return QApplication::exec();
}
