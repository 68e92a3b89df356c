#include "PrivateCluster.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTest>

// The tests and the benchmarks drop no database but the one a test database made for
// itself under a throwaway name (TestDatabase, "mirrane_test_..."): a server they are
// pointed at may hold an office's data under the program's own database name.
class tst_ThrowawayDatabases : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void onlyTheTestDatabaseIsDropped();
    void aTakenPortIsPassedOver_data();
    void aTakenPortIsPassedOver();
};

void tst_ThrowawayDatabases::onlyTheTestDatabaseIsDropped()
{
    static const QRegularExpression drop(QStringLiteral("DROP\\s+DATABASE"), QRegularExpression::CaseInsensitiveOption);
    const QString root = QStringLiteral(MIRRANE_SOURCE_DIR);
    QStringList dropping;
    int files = 0;
    for (const char *folder : {"tests", "bench"}) {
        QDirIterator it(root + QLatin1Char('/') + QLatin1String(folder),
            {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.sh")}, QDir::Files,
            QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = path.mid(root.size() + 1);
            if (relative == QLatin1String("tests/server/tst_ThrowawayDatabases.cpp"))
                continue;
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            ++files;
            if (drop.match(QString::fromUtf8(file.readAll())).hasMatch())
                dropping << relative;
        }
    }
    QVERIFY(files > 50);
    QCOMPARE(dropping, QStringList{QStringLiteral("tests/support/TestDatabase.cpp")});
}

// The throwaway cluster (the test command's, and that of a test that starts its own)
// starts on another port when the one it picked is taken, and a start that fails
// leaves no folder behind. The script is offered the taken port first.
void tst_ThrowawayDatabases::aTakenPortIsPassedOver_data()
{
    QTest::addColumn<bool>("freePortFollows");
    QTest::newRow("the taken port, then a free one") << true;
    QTest::newRow("the taken port only") << false;
}

void tst_ThrowawayDatabases::aTakenPortIsPassedOver()
{
    QFETCH(bool, freePortFollows);
    if (!PrivateCluster::serverProgramsInstalled())
        QSKIP("the PostgreSQL server programs are not installed");
    QTcpServer taken;
    QVERIFY(taken.listen(QHostAddress::LocalHost));

    // The script's own pick follows the taken port, or the taken port is offered again.
    const QString offer = freePortFollows
        ? QStringLiteral("if [ -n \"$taken\" ]; then PG_THROWAWAY_PORT=$taken; taken=; else own_pick; fi")
        : QStringLiteral("PG_THROWAWAY_PORT=$taken");
    const QString commands = QStringLiteral("source \"$0\"\n"
                                            "taken=%1\n"
                                            "eval \"own_pick() $(declare -f pg_throwaway_pick_port | tail -n +2)\"\n"
                                            "pg_throwaway_pick_port() { echo \"folder $PG_THROWAWAY_DIR\"; %2; }\n"
                                            "pg_throwaway_start && pg_throwaway_stop\n")
                                 .arg(taken.serverPort())
                                 .arg(offer);
    QProcess bash;
    bash.start(QStringLiteral("bash"),
        {QStringLiteral("-c"), commands, QStringLiteral(MIRRANE_SOURCE_DIR "/scripts/pg-throwaway.sh")});
    QVERIFY(bash.waitForFinished(180000));
    const QString out = QString::fromLocal8Bit(bash.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(bash.readAllStandardError());

    QVERIFY2((bash.exitCode() == 0) == freePortFollows, qPrintable(out + err));
    if (freePortFollows) {
        // Started on the script's own pick: below or above the kernel's range for
        // outgoing connections.
        static const QRegularExpression startedOn(QStringLiteral("Throwaway PostgreSQL on port (\\d+)"));
        const int port = startedOn.match(out).captured(1).toInt();
        QFile range(QStringLiteral("/proc/sys/net/ipv4/ip_local_port_range"));
        QVERIFY(range.open(QIODevice::ReadOnly));
        const QStringList lowHigh = QString::fromLatin1(range.readAll()).simplified().split(QLatin1Char(' '));
        QVERIFY2(port > 1024 && port != taken.serverPort()
                && (port < lowHigh.value(0).toInt() || port > lowHigh.value(1).toInt()),
            qPrintable(out));
    } else {
        QVERIFY2(err.contains(QLatin1String("Address already in use")), qPrintable(err));
    }
    static const QRegularExpression folderLine(QStringLiteral("^folder (.+)$"), QRegularExpression::MultilineOption);
    int folders = 0;
    for (auto it = folderLine.globalMatch(out); it.hasNext(); ++folders) {
        const QString folder = it.next().captured(1);
        QVERIFY2(!QFileInfo::exists(folder), qPrintable(folder));
    }
    QVERIFY(folders >= 2);
}

QTEST_GUILESS_MAIN(tst_ThrowawayDatabases)
#include "tst_ThrowawayDatabases.moc"
