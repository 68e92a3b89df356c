#include "server/Registry.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

// Every stored procedure the client code calls is one the server layer registers, so
// that no window meets "Could not find stored procedure" in use.
class tst_ProcedureNames : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyCalledProcedureIsRegistered();
};

namespace {

// Called by the employee record for windows still to come; each of them registers its
// procedures as it lands, and its names leave this list.
const QStringList kOwnedByLaterWindows = {};

// Procedure names written in the client code (every folder of src/ but the server's),
// with the files that name them.
QMap<QString, QStringList> calledProcedures()
{
    static const QRegularExpression name(QStringLiteral("\"((?:sp|MIRRANE|Mirrane)_[A-Za-z0-9_]+)"));
    const QString root = QStringLiteral(MIRRANE_SOURCE_DIR);
    QMap<QString, QStringList> found;
    QDirIterator files(
        root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = path.mid(root.size() + 1);
        if (relative.startsWith(QLatin1String("server/")))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto it = name.globalMatch(text); it.hasNext();) {
            const QString procedure = it.next().captured(1);
            if (!found.value(procedure).contains(relative))
                found[procedure] << relative;
        }
    }
    return found;
}

} // namespace

void tst_ProcedureNames::everyCalledProcedureIsRegistered()
{
    Server::install();
    const Server::Registry &registry = Server::Registry::instance();
    const QMap<QString, QStringList> called = calledProcedures();
    QVERIFY2(called.size() > 40, "the scan of the client code found too few procedure names");

    QStringList missing;
    QStringList registeredButListed;
    for (auto it = called.cbegin(); it != called.cend(); ++it) {
        const bool registered = registry.contains(it.key());
        const bool later = kOwnedByLaterWindows.contains(it.key());
        if (!registered && !later)
            missing << QStringLiteral("%1 (%2)").arg(it.key(), it.value().join(QStringLiteral(", ")));
        if (registered && later)
            registeredButListed << it.key();
    }
    QStringList stale;
    for (const QString &later : kOwnedByLaterWindows) {
        if (!called.contains(later))
            stale << later;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not registered: ") + missing.join(QStringLiteral("; "))));
    QVERIFY2(registeredButListed.isEmpty(),
        qPrintable(QStringLiteral("registered now, take them off the list: ") + registeredButListed.join(", ")));
    QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("no longer called: ") + stale.join(", ")));
}

QTEST_GUILESS_MAIN(tst_ProcedureNames)
#include "tst_ProcedureNames.moc"
