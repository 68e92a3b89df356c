#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

// The tests and the benchmarks drop no database but the one a test database made for
// itself under a throwaway name (TestDatabase, "mirrane_test_..."): a server they are
// pointed at may hold an office's data under the program's own database name.
class tst_ThrowawayDatabases : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void onlyTheTestDatabaseIsDropped();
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

QTEST_GUILESS_MAIN(tst_ThrowawayDatabases)
#include "tst_ThrowawayDatabases.moc"
