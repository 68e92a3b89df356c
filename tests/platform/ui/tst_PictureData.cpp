/*
 * Tests that Ui::pictureFromData decodes bytes to exactly the QImage that QImage::fromData gives.
 * portrait draws a synthetic picture, encoded writes it through QImageWriter with a chosen format,
 * quality and scan mode, and withOrientation splices a header segment into a JPEG. Each data row
 * holds raw bytes, including damaged, truncated and empty input. The test decodes each row both
 * ways and compares null state, size, format, resolution and pixels.
 */
#include "platform/ui/PictureData.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QTest>

// Stored pictures read as the image reader reads them: a photo decoded the quick way
// has the same pixels, format, size and resolution; other pictures and damaged bytes
// come out as they did.
class tst_PictureData : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsAsTheImageReader_data();
    void readsAsTheImageReader();
};

namespace {

// The gradient, the ellipse and the red diagonal give smooth shading, curved edges and a sharp
// coloured line, so lossy encoding leaves varied pixel data to compare.
QImage portrait(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(200, 210, 230));
    gradient.setColorAt(1, QColor(60, 80, 120));
    painter.fillRect(image.rect(), gradient);
    painter.setBrush(QColor(230, 190, 160));
    painter.drawEllipse(size.width() / 4, size.height() / 6, size.width() / 2, size.height() / 2);
    painter.setPen(Qt::red);
    painter.drawLine(0, 0, size.width(), size.height());
    return image;
}

// A quality of -1 leaves the writer's default; qFatal ends the whole run, since a row with no
// picture would test nothing.
QByteArray encoded(const QImage &image, const char *format, int quality = -1, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(image))
        qFatal("cannot write the test picture: %s", qPrintable(writer.errorString()));
    return bytes;
}

// A JPEG whose header says it is to be shown turned a quarter (an Exif orientation of 6,
// as a camera held upright writes it).
QByteArray withOrientation(const QByteArray &jpeg)
{
    // The length of 32 is given explicitly because the literal contains zero bytes, and QByteArray
    // would otherwise stop at the first one.
    const QByteArray exif = QByteArray("Exif\0\0II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0\x06\0\0\0\0\0\0\0", 32);
    QByteArray segment("\xFF\xE1", 2);
    // The segment length is written high byte first and counts its own two bytes, hence the + 2;
    // 32 + 2 = 34 gives the bytes 0x00 and 0x22.
    segment.append(char((exif.size() + 2) >> 8)).append(char((exif.size() + 2) & 0xFF)).append(exif);
    // The segment goes straight after the two-byte start-of-image marker, ahead of every segment
    // the writer produced.
    return jpeg.left(2) + segment + jpeg.mid(2);
}

} // namespace

void tst_PictureData::readsAsTheImageReader_data()
{
    QTest::addColumn<QByteArray>("bytes");

    const QImage photo = portrait(QSize(160, 200));
    QTest::newRow("colour JPEG") << encoded(photo, "jpeg", 85);
    // Sizes that are no multiple of the JPEG's blocks.
    QTest::newRow("odd size") << encoded(portrait(QSize(161, 203)), "jpeg", 85);
    QTest::newRow("best quality") << encoded(photo, "jpeg", 100);
    QTest::newRow("progressive") << encoded(photo, "jpeg", 75, true);
    QImage scanned = photo;
    scanned.setDotsPerMeterX(11811); // 300 dots an inch
    // Y differs from X, so a reader that copied one axis into the other would fail the resolution
    // comparisons.
    scanned.setDotsPerMeterY(5906);
    QTest::newRow("with a resolution") << encoded(scanned, "jpeg", 85);
    QByteArray turned = withOrientation(encoded(photo, "jpeg", 85));
    QBuffer turnedBytes(&turned);
    QVERIFY(turnedBytes.open(QIODevice::ReadOnly));
    // Checks that the splice is read back as a 90-degree turn before the bytes are used as a row.
    QCOMPARE(QImageReader(&turnedBytes).transformation(), QImageIOHandler::TransformationRotate90);
    QTest::newRow("turned by its header") << turned;
    QTest::newRow("grey JPEG") << encoded(photo.convertToFormat(QImage::Format_Grayscale8), "jpeg", 85);
    QTest::newRow("PNG") << encoded(photo, "png");
    const QByteArray whole = encoded(photo, "jpeg", 85);
    QTest::newRow("cut short") << whole.left(whole.size() / 2);
    QByteArray damaged = whole;
    // Forty bytes starting one third of the way in are overwritten, which damages the compressed
    // data but leaves the header whole.
    for (qsizetype i = whole.size() / 3; i < whole.size() / 3 + 40; ++i)
        damaged[i] = char(0x5A);
    QTest::newRow("damaged") << damaged;
    QTest::newRow("only a header's start") << whole.left(20);
    QTest::newRow("no picture") << QByteArray("\xFF\xD8\xFF not a picture", 17);
    QTest::newRow("empty") << QByteArray();
}

void tst_PictureData::readsAsTheImageReader()
{
    QFETCH(QByteArray, bytes);
    // fromData is given no format, so it detects the format from the content; its result is the
    // reference.
    const QImage expected = QImage::fromData(bytes);
    const QImage read = Ui::pictureFromData(bytes);
    QCOMPARE(read.isNull(), expected.isNull());
    QCOMPARE(read.size(), expected.size());
    QCOMPARE(read.format(), expected.format());
    QCOMPARE(read.dotsPerMeterX(), expected.dotsPerMeterX());
    QCOMPARE(read.dotsPerMeterY(), expected.dotsPerMeterY());
    // QImage equality compares pixels; the field-by-field checks before it give clearer messages
    // when they fail.
    QVERIFY(read == expected);
}

QTEST_MAIN(tst_PictureData)
#include "tst_PictureData.moc"
