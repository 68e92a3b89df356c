#include "shell/WindowKit.h"

#include <QTest>

// Where a window of its own opens beside the document the clerk works in.
class tst_WindowKit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void placeBeside_data();
    void placeBeside();
};

namespace {

const QRect kScreen(0, 0, 1366, 768);
const QSize kFrame(501, 416); // the position levels, framed

qint64 coveredOf(const QRect &window, const QRect &work)
{
    const QRect over = window.intersected(work);
    return over.isEmpty() ? 0 : qint64(over.width()) * over.height();
}

} // namespace

void tst_WindowKit::placeBeside_data()
{
    QTest::addColumn<QRect>("work");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<qint64>("covered");

    // Room on one side: there, along the document's top or left edge.
    QTest::newRow("right") << QRect(100, 50, 600, 500) << QPoint(700, 50) << qint64(0);
    QTest::newRow("left, no room on the right") << QRect(700, 50, 600, 500) << QPoint(199, 50) << qint64(0);
    QTest::newRow("below") << QRect(300, 0, 800, 300) << QPoint(300, 300) << qint64(0);
    QTest::newRow("above") << QRect(300, 420, 800, 300) << QPoint(300, 4) << qint64(0);
    // Beside, and moved up to stay on the screen.
    QTest::newRow("right, near the bottom") << QRect(0, 500, 600, 268) << QPoint(600, 352) << qint64(0);
    // No room: the screen's corner that covers least, of the document's top the least
    // (the position file, the employee file at 1366x768).
    QTest::newRow("no room") << QRect(282, 91, 801, 548) << QPoint(865, 352) << qint64(218 * 287);
    QTest::newRow("no room, left") << QRect(360, 91, 801, 548) << QPoint(0, 352) << qint64(141 * 287);
    QTest::newRow("no room, the top kept") << QRect(77, 66, 1212, 680) << QPoint(865, 352) << qint64(424 * 394);
    // The whole screen covered: the window stays on the screen.
    QTest::newRow("all the screen") << kScreen << QPoint(0, 352) << qint64(501 * 416);
}

void tst_WindowKit::placeBeside()
{
    QFETCH(QRect, work);
    QFETCH(QPoint, at);
    QFETCH(qint64, covered);

    const QPoint placed = Shell::PlaceBeside(kFrame, work, kScreen);
    QCOMPARE(placed, at);
    QVERIFY(kScreen.contains(QRect(placed, kFrame)));
    QCOMPARE(coveredOf(QRect(placed, kFrame), work), covered);
}

QTEST_GUILESS_MAIN(tst_WindowKit)
#include "tst_WindowKit.moc"
