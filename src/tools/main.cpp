// mirrane-sampledata: fills a database with fictional employees for trying the program
// out.
//
//   mirrane-sampledata COUNT              the embedded PAYROLL_HOSPITAL database in the
//                                         user's data folder
//   mirrane-sampledata COUNT --file PATH  an embedded database file of your choice
//
// A database file that is not there yet is made, and the tool says so.

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "server/Registry.h"
#include "server/SampleData.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QStringList>
#include <QTextStream>

namespace {

const char *const kUsage = "usage: mirrane-sampledata COUNT [--file PATH]\n"
                           "Adds COUNT fictional employees to the embedded database PAYROLL_HOSPITAL in the\n"
                           "user's data folder, or to the database file PATH. A database file that is not\n"
                           "there yet is made, and the tool says so.\n";

// A wrong command line: what was wrong on the first line, then the usage.
int wrongArguments(QTextStream &err, const QString &problem)
{
    err << "mirrane-sampledata: " << problem << "\n" << kUsage;
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The program's own names, so the data folder is the program's.
    QCoreApplication::setOrganizationName(QStringLiteral("Calvor"));
    QCoreApplication::setApplicationName(QStringLiteral("Mirrane"));
    QTextStream out(stdout);
    QTextStream err(stderr);

    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        out << kUsage;
        return 0;
    }
    Db::Endpoint endpoint;
    endpoint.database = QStringLiteral("PAYROLL_HOSPITAL");
    QStringList counts;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--file")) {
            if (i + 1 >= args.size())
                return wrongArguments(err, QStringLiteral("--file needs a value."));
            if (!endpoint.sqliteFile.isEmpty())
                return wrongArguments(err, QStringLiteral("--file is given twice."));
            endpoint.sqliteFile = args.at(++i);
        } else if (arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
            return wrongArguments(err, QStringLiteral("There is no option %1.").arg(arg));
        } else {
            counts << arg;
        }
    }
    if (counts.isEmpty())
        return wrongArguments(err, QStringLiteral("The number of employees to add was not given."));
    if (counts.size() > 1)
        return wrongArguments(
            err, QStringLiteral("One number of employees, not %1.").arg(counts.join(QLatin1Char(' '))));
    bool ok = false;
    const int count = counts.first().toInt(&ok);
    if (!ok || count < 1)
        return wrongArguments(
            err, QStringLiteral("\"%1\" is not a number of employees (a whole number from 1).").arg(counts.first()));

    try {
        const QFileInfo file(
            endpoint.sqliteFile.isEmpty() ? Db::Connection::embeddedFile(endpoint.database) : endpoint.sqliteFile);
        const bool creating = !file.exists() || file.size() == 0;
        Server::install();
        auto connection = Db::Connection::connect(endpoint);
        if (creating)
            out << "Created the new database file " << file.absoluteFilePath() << ".\n";
        Server::generateSampleEmployees(*connection, count, quint32(QDateTime::currentMSecsSinceEpoch() & 0xFFFFFFFF));
        out << "Added " << count << " fictional employees to " << file.absoluteFilePath() << ".\n";
    } catch (const Db::Error &e) {
        out.flush();
        err << "mirrane-sampledata: " << e.message() << "\n";
        return 1;
    }
    return 0;
}
