/*
 * Tests DeferredIconStyle, which wraps the base style it is given: for the standard pixmaps listed
 * in the data, it returns an icon without asking the base, then asks once when the icon is first
 * drawn. Other requests go to the base at once. CountingStyle, a proxy over Fusion, counts the
 * base's standardIcon calls, and picture() renders icons into images that can be compared. The
 * last test grabs a whole dialog button box under each style and compares the results.
 */
#include "app/DeferredIconStyle.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>

#include <memory>

// The program's style defers the standard icons' look-up to their first drawing, and
// draws exactly what its base style draws.
class tst_DeferredIconStyle : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lookedUpWhenFirstDrawn_data();
    void lookedUpWhenFirstDrawn();
    void otherRequestsAnsweredAtOnce();
    void dialogButtonsLookTheSame();
};

namespace {

// Every style here, counted base and plain reference alike, comes from this one name, so rendered
// pictures can match pixel for pixel.
const QString kBase = QStringLiteral("Fusion");

// The base style, counting the standard icons it is asked for.
class CountingStyle : public QProxyStyle {
public:
    CountingStyle()
        : QProxyStyle(QStyleFactory::create(kBase))
    {
    }

    QIcon standardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget) const override
    {
        ++lookUps;
        return QProxyStyle::standardIcon(which, option, widget);
    }

    // Mutable because standardIcon is const; the tests keep a raw pointer to the base so they can
    // read the count after handing it over.
    mutable int lookUps = 0;
};

QImage picture(const QIcon &icon, int size, QIcon::Mode mode = QIcon::Normal)
{
    // The pixel ratio is fixed at 1.0 and the format converted, so the comparison does not depend
    // on screen scale or the pixmap's native format.
    return icon.pixmap(QSize(size, size), 1.0, mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

void tst_DeferredIconStyle::lookedUpWhenFirstDrawn_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("OK button") << int(QStyle::SP_DialogOkButton);
    QTest::newRow("Cancel button") << int(QStyle::SP_DialogCancelButton);
    QTest::newRow("Yes button") << int(QStyle::SP_DialogYesButton);
    QTest::newRow("No button") << int(QStyle::SP_DialogNoButton);
    QTest::newRow("Save button") << int(QStyle::SP_DialogSaveButton);
    QTest::newRow("sub-window menu") << int(QStyle::SP_TitleBarMenuButton);
    QTest::newRow("sub-window close") << int(QStyle::SP_TitleBarCloseButton);
    QTest::newRow("sub-window restore") << int(QStyle::SP_TitleBarNormalButton);
    QTest::newRow("tool bar extension") << int(QStyle::SP_ToolBarHorizontalExtensionButton);
}

void tst_DeferredIconStyle::lookedUpWhenFirstDrawn()
{
    QFETCH(int, which);
    const auto pixmap = QStyle::StandardPixmap(which);
    auto *base = new CountingStyle;
    DeferredIconStyle style(base);
    // A separate Fusion instance, owned here, gives the reference icon without touching the
    // counted base.
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(kBase));
    const QIcon expected = plain->standardIcon(pixmap);
    // Deferred icons are those the style always has.
    QVERIFY(!expected.isNull());

    QIcon icon = style.standardIcon(pixmap);
    QVERIFY(!icon.isNull());
    // Creating the icon alone must not reach the base style.
    QCOMPARE(base->lookUps, 0);

    // Drawn: the base style's icon, in every size and mode, looked up once.
    for (int size : {16, 32}) {
        QCOMPARE(picture(icon, size), picture(expected, size));
        QCOMPARE(picture(icon, size, QIcon::Disabled), picture(expected, size, QIcon::Disabled));
    }
    QCOMPARE(icon.availableSizes(), expected.availableSizes());
    // Four renderings and the size query together cost exactly one base lookup.
    QCOMPARE(base->lookUps, 1);

    // A copy shares what was looked up.
    const QIcon copy = icon;
    QCOMPARE(picture(copy, 16), picture(expected, 16));
    // A copy of a QIcon shares its data, so drawing it adds no lookup.
    QCOMPARE(base->lookUps, 1);
}

void tst_DeferredIconStyle::otherRequestsAnsweredAtOnce()
{
    auto *base = new CountingStyle;
    DeferredIconStyle style(base);
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(kBase));

    // An icon outside the deferred ones.
    const QIcon warning = style.standardIcon(QStyle::SP_MessageBoxWarning);
    // The warning icon is not among the deferred pixmaps, so the count is already 1 before any
    // drawing.
    QCOMPARE(base->lookUps, 1);
    QCOMPARE(picture(warning, 32), picture(plain->standardIcon(QStyle::SP_MessageBoxWarning), 32));

    // A request that describes one drawing.
    QStyleOption option;
    const QIcon ok = style.standardIcon(QStyle::SP_DialogOkButton, &option);
    // Passing an option also bypasses deferral: the count goes from 1 to 2.
    QCOMPARE(base->lookUps, 2);
    QCOMPARE(picture(ok, 16), picture(plain->standardIcon(QStyle::SP_DialogOkButton, &option), 16));
}

void tst_DeferredIconStyle::dialogButtonsLookTheSame()
{
    const auto drawn = [] {
        QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        box.adjustSize();
        // Returns whether the OK button got an icon, together with the box's rendering, so both
        // styles are checked on both.
        return std::pair(box.button(QDialogButtonBox::Ok)->icon().isNull(), box.grab().toImage());
    };
    // QApplication takes ownership of each style set; the next call replaces it.
    QApplication::setStyle(QStyleFactory::create(kBase));
    const auto plain = drawn();
    QApplication::setStyle(new DeferredIconStyle(QStyleFactory::create(kBase)));
    const auto deferred = drawn();

    QCOMPARE(deferred.first, plain.first);
    QCOMPARE(deferred.second, plain.second);
}

QTEST_MAIN(tst_DeferredIconStyle)
#include "tst_DeferredIconStyle.moc"
