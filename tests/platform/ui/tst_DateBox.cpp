/*
 * Tests DateBox, a masked date entry that reads as MM/dd/yyyy text through value() and as an
 * optional QDate through date(). Typed digits fill the places from left to right and letters are
 * refused; setValue accepts several written forms and normalises them, and whatever value()
 * returns goes back through setValue unchanged. The later tests drive a shown box with real focus,
 * clicks and Tab to check that entering the box and then typing replaces its content. They also
 * check that setting the value the box already shows clears its undo history and its modified
 * flag.
 */
#include "platform/ui/DateBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace Ui;

class TestDateBox : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typedReadings_data();
    void typedReadings();
    void setValue_data();
    void setValue();
    void erasingOpensPlaces();
    void settingAgainDropsEdits();
    void clickThenTypeReplaces_data();
    void clickThenTypeReplaces();
};

void TestDateBox::typedReadings_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QDate>("date"); // invalid: no date

    QTest::newRow("empty") << QString() << QStringLiteral("--/--/----") << QDate();
    // Digits fill the places in order: "123" puts 12 in the month and 3 in the first day place and
    // leaves the rest as dashes, and a partial value has no date.
    QTest::newRow("month and a digit") << QStringLiteral("123") << QStringLiteral("12/3-/----") << QDate();
    QTest::newRow("month and day") << QStringLiteral("1231") << QStringLiteral("12/31/----") << QDate();
    QTest::newRow("full") << QStringLiteral("12312008") << QStringLiteral("12/31/2008") << QDate(2008, 12, 31);
    // February 30 fills every place but is no calendar date, so date() stays empty while value()
    // shows the digits.
    QTest::newRow("impossible") << QStringLiteral("02302009") << QStringLiteral("02/30/2009") << QDate();
    // Letters are dropped without using up a place: of 0a1b0c2d2000 only 0, 1, 0, 2 and 2000 land,
    // giving 01/02/2000.
    QTest::newRow("letters are refused") << QStringLiteral("0a1b0c2d2000") << QStringLiteral("01/02/2000")
                                         << QDate(2000, 1, 2);
}

void TestDateBox::typedReadings()
{
    QFETCH(QString, keys);
    QFETCH(QString, value);
    QFETCH(QDate, date);

    DateBox box;
    QTest::keyClicks(&box, keys);
    QCOMPARE(box.value(), value);
    // QCOMPARE returns on failure, so *box.date() below is read only once has_value has matched a
    // valid expected date.
    QCOMPARE(box.date().has_value(), date.isValid());
    if (date.isValid())
        QCOMPARE(*box.date(), date);
}

void TestDateBox::setValue_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("value");

    QTest::newRow("MM/dd/yyyy") << QStringLiteral("07/04/1999") << QStringLiteral("07/04/1999");
    QTest::newRow("empty text clears") << QString() << QStringLiteral("--/--/----");
    QTest::newRow("blank date clears") << QStringLiteral("--/--/----") << QStringLiteral("--/--/----");
    // A one-digit month and day are padded to two places: 7/4/1999 reads back as 07/04/1999.
    QTest::newRow("short date is padded") << QStringLiteral("7/4/1999") << QStringLiteral("07/04/1999");
    // The ISO yyyy-MM-dd form is reordered into the box's MM/dd/yyyy.
    QTest::newRow("ISO date") << QStringLiteral("1999-07-04") << QStringLiteral("07/04/1999");
    // A partly filled date keeps its empty places instead of being cleared.
    QTest::newRow("partial stays partial") << QStringLiteral("12/--/2008") << QStringLiteral("12/--/2008");
}

void TestDateBox::setValue()
{
    QFETCH(QString, input);
    QFETCH(QString, value);

    DateBox box;
    QTest::keyClicks(&box, QStringLiteral("0101")); // whatever was there is replaced
    box.setValue(input);
    QCOMPARE(box.value(), value);

    // What the box reads it takes back unchanged.
    DateBox copy;
    copy.setValue(box.value());
    QCOMPARE(copy.value(), value);
    // The optional dates must agree as well; they are empty for the blank and partial rows.
    QCOMPARE(copy.date(), box.date());
}

void TestDateBox::erasingOpensPlaces()
{
    DateBox box;
    box.setValue(QStringLiteral("12/31/2008"));
    QCOMPARE(box.date(), std::optional<QDate>(QDate(2008, 12, 31)));

    // end(false) moves the cursor past the last place without selecting, so each Backspace empties
    // the place before it, here the last two digits of the year.
    box.end(false);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QCOMPARE(box.value(), QStringLiteral("12/31/20--"));
    QVERIFY(!box.date());
}

void TestDateBox::clickThenTypeReplaces_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("focusedBefore");
    QTest::addColumn<bool>("atTheEnd"); // the click lands right of the text

    QTest::newRow("empty, clicked into") << QString() << false << false;
    QTest::newRow("empty, clicked right of the mask") << QString() << false << true;
    QTest::newRow("empty, already focused, cursor at the end") << QString() << true << true;
    QTest::newRow("a date, clicked into") << QStringLiteral("12/31/2008") << false << false;
    QTest::newRow("a date, clicked right of it") << QStringLiteral("12/31/2008") << false << true;
}

// A click into the box, then digits typed into whatever has the focus: the digits
// make the date, whatever the box held and wherever the click landed.
void TestDateBox::clickThenTypeReplaces()
{
    QFETCH(QString, before);
    QFETCH(bool, focusedBefore);
    QFETCH(bool, atTheEnd);

    QWidget window;
    auto *other = new QLineEdit(&window);
    auto *box = new DateBox(&window);
    box->setGeometry(0, 30, 160, 24);
    window.resize(200, 80);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setValue(before);
    // When focusedBefore is true the box holds the focus before the click; otherwise the other
    // line edit does.
    QWidget *first = focusedBefore ? static_cast<QWidget *>(box) : other;
    first->setFocus(Qt::OtherFocusReason);
    // Focus arrives through the window system, so QTRY_COMPARE polls until it matches or times
    // out.
    QTRY_COMPARE(QApplication::focusWidget(), first);
    if (focusedBefore)
        box->end(false);

    // With atTheEnd the click lands 4 pixels from the right edge, right of the text; otherwise it
    // lands 8 pixels from the left, inside the month places.
    const QPoint at = atTheEnd ? QPoint(box->width() - 4, box->height() / 2) : QPoint(8, box->height() / 2);
    QTest::mouseClick(box, Qt::LeftButton, {}, at);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(box));
    // The keys go to whichever widget has the focus, as real typing would, and not straight to
    // box.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("01022020"));
    QCOMPARE(box->value(), QStringLiteral("01/02/2020"));

    // Entered by Tab: the same.
    other->setFocus(Qt::OtherFocusReason);
    // Tab from the other line edit reaches the box, the next widget in the window's default tab
    // order, which follows creation order.
    QTest::keyClick(other, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(box));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("03042021"));
    QCOMPARE(box->value(), QStringLiteral("03/04/2021"));
}

// Setting the date a box shows again still drops what the clerk did in it: the edits
// to undo and the cursor placed.
void TestDateBox::settingAgainDropsEdits()
{
    QWidget window;
    DateBox box(&window);
    QLineEdit other(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    box.setValue(QStringLiteral("2020-01-02"));
    QCOMPARE(box.value(), QStringLiteral("01/02/2020"));
    box.setFocus();
    box.selectAll();
    QTest::keyClicks(&box, QStringLiteral("03042021"));
    QCOMPARE(box.value(), QStringLiteral("03/04/2021"));
    box.selectAll();
    QTest::keyClicks(&box, QStringLiteral("01022020"));
    QCOMPARE(box.value(), QStringLiteral("01/02/2020"));
    // The two typed replacements leave undo history even though the text is back to the starting
    // date.
    QVERIFY(box.isUndoAvailable());
    other.setFocus();
    // With the focus elsewhere, setting the text the box already shows must still clear undo and
    // the modified flag.
    box.setValue(QStringLiteral("01/02/2020"));
    QVERIFY(!box.isUndoAvailable());
    QVERIFY(!box.isModified());
    // cursor records where setValue leaves the cursor; after moving it to 2, setting the same
    // value again must put it back there.
    const int cursor = box.cursorPosition();
    box.setCursorPosition(2);
    box.setValue(QStringLiteral("01/02/2020"));
    QCOMPARE(box.cursorPosition(), cursor);
    // Clearing twice leaves the box blank.
    box.setValue(QString());
    box.setValue(QString());
    QCOMPARE(box.value(), QStringLiteral("--/--/----"));
    QVERIFY(!box.date());
}

QTEST_MAIN(TestDateBox)
#include "tst_DateBox.moc"
