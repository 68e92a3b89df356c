// mirrane-sampledata: fills a database with fictional employees for trying the program
// out.
//
//   mirrane-sampledata COUNT              the embedded PAYROLL_HOSPITAL database in the
//                                         user's data folder (created when missing)
//   mirrane-sampledata COUNT --file PATH  an embedded database file of your choice

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "server/Registry.h"
#include "server/SampleData.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>
#include <QTextStream>

namespace {

int usage(QTextStream &err)
{
    err << "usage: mirrane-sampledata COUNT [--file PATH]\n"
           "Adds COUNT fictional employees to the embedded database PAYROLL_HOSPITAL in the\n"
           "user's data folder, or to the database file PATH.\n";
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

    QStringList args = QCoreApplication::arguments().mid(1);
    Db::Endpoint endpoint;
    endpoint.database = QStringLiteral("PAYROLL_HOSPITAL");
    const qsizetype file = args.indexOf(QStringLiteral("--file"));
    if (file >= 0) {
        if (file + 1 >= args.size())
            return usage(err);
        endpoint.sqliteFile = args.at(file + 1);
        args.remove(file, 2);
    }
    bool ok = false;
    const int count = args.size() == 1 ? args.first().toInt(&ok) : 0;
    if (!ok || count < 1)
        return usage(err);

    try {
        Server::install();
        auto connection = Db::Connection::connect(endpoint);
        const QString where
            = endpoint.sqliteFile.isEmpty() ? Db::Connection::embeddedFile(endpoint.database) : endpoint.sqliteFile;
        Server::generateSampleEmployees(*connection, count, quint32(QDateTime::currentMSecsSinceEpoch() & 0xFFFFFFFF));
        out << "Added " << count << " fictional employees to " << where << ".\n";
    } catch (const Db::Error &e) {
        err << "mirrane-sampledata: " << e.message() << "\n";
        return 1;
    }
    return 0;
}
