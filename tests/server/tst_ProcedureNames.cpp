#include "server/Registry.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

// Every stored procedure the client code calls is one the server layer registers, so
// that no window meets an unknown procedure in use.
class tst_ProcedureNames : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyCalledProcedureIsRegistered();
};

namespace {

// Procedure names written in the client code (every folder of src/ but the server's),
// with the files that name them.
QMap<QString, QStringList> calledProcedures()
{
    static const QRegularExpression name(QStringLiteral("\"((?:sp|MIRRANE|Mirrane)_[A-Za-z0-9_]+)"));
    static const QRegularExpression versioned(
        QStringLiteral("LoadedVersion[ a-zA-Z_]*[{(]QStringLiteral\\(\"(\\w+)\"\\)"));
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
        QStringList procedures;
        for (auto it = name.globalMatch(text); it.hasNext();) {
            // A name ending in '_' is the start of names composed from the records below.
            const QString procedure = it.next().captured(1);
            if (!procedure.endsWith(QLatin1Char('_')))
                procedures << procedure;
        }
        // A record kept by version names its read and its claim.
        for (auto it = versioned.globalMatch(text); it.hasNext();) {
            const QString record = it.next().captured(1);
            procedures << QStringLiteral("sp_Mirrane_Get%1Version").arg(record)
                       << QStringLiteral("sp_Mirrane_Claim%1Version").arg(record);
        }
        for (const QString &procedure : procedures) {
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
    for (auto it = called.cbegin(); it != called.cend(); ++it) {
        if (!registry.contains(it.key()))
            missing << QStringLiteral("%1 (%2)").arg(it.key(), it.value().join(QStringLiteral(", ")));
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not registered: ") + missing.join(QStringLiteral("; "))));
}

QTEST_GUILESS_MAIN(tst_ProcedureNames)
#include "tst_ProcedureNames.moc"
