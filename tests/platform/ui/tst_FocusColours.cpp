/*
 * Tests that FocusColours gives the focused entry field one pair of base and text colours and
 * every other entry field another pair. It checks this for a watched window, for fields added
 * after the watch starts, and for the filter installed on the whole application. lookOf sorts a
 * widget's active palette into Focused, Unfocused or Other, and Form builds a window of four
 * entries and a button. checkOnlyFocused moves the focus and then checks every listed entry.
 * Expected colours are written as BGR integers through bgrColor, whose channel swap has its own
 * data-driven test.
 */
#include "platform/ui/BgrColor.h"
#include "platform/ui/FocusColours.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace Ui;

namespace {

// Other is returned for any palette that matches neither pair, so a widget left with default
// colours fails the comparison instead of counting as unfocused.
enum class Look { Focused, Unfocused, Other };

Look lookOf(const QWidget *widget)
{
    const QPalette palette = widget->palette();
    // Only the Active colour group is read, which is why every test keeps its window active before
    // comparing looks.
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    const QColor text = palette.color(QPalette::Active, QPalette::Text);
    // Base and text must both match, so a widget with only one of the two colours changed counts
    // as Other.
    if (base == bgrColor(0xF2DCAE) && text == bgrColor(0x800000))
        return Look::Focused;
    if (base == bgrColor(0xFFF0F2) && text == bgrColor(0x000000))
        return Look::Unfocused;
    return Look::Other;
}

// A window of assorted fields.
struct Form {
    // The widgets below are created without a parent; adding them to the layout in the constructor
    // reparents them to window, which then owns and deletes them.
    QWidget window;
    QLineEdit *name = new QLineEdit;
    QTextEdit *notes = new QTextEdit;
    QComboBox *status = new QComboBox;
    QSpinBox *years = new QSpinBox;
    QPushButton *save = new QPushButton(QStringLiteral("Save"));

    Form()
    {
        status->addItems({QStringLiteral("Active"), QStringLiteral("Resigned")});
        auto *layout = new QVBoxLayout(&window);
        for (QWidget *w : std::initializer_list<QWidget *>{name, notes, status, years, save})
            layout->addWidget(w);
    }

    // The save button is left out, so the tests can check separately that a button is never
    // painted.
    QList<QWidget *> entries() const { return {name, notes, status, years}; }

    bool showActive()
    {
        window.show();
        window.activateWindow();
        // qWaitForWindowActive gives up after QTest's timeout and returns false, so callers wrap
        // this in QVERIFY.
        return QTest::qWaitForWindowActive(&window);
    }
};

// Focuses `widget` and checks that it alone among `entries` looks focused.
void checkOnlyFocused(QWidget *widget, const QList<QWidget *> &entries)
{
    // hasFocus is only true inside the active window, so this check catches an inactive window
    // before any colours are compared.
    widget->setFocus(Qt::TabFocusReason);
    QVERIFY(widget->hasFocus());
    for (QWidget *entry : entries)
        QCOMPARE(lookOf(entry), entry == widget ? Look::Focused : Look::Unfocused);
}

} // namespace

class TestFocusColours : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void bgrColorSwapsBlueAndRed_data();
    void bgrColorSwapsBlueAndRed();
    void followsTheFocusInAWatchedWindow();
    void coversFieldsAddedLater();
    void installedOnTheApplication();
};

// The low byte of each integer becomes red and the high byte becomes blue; for example 0xF2DCAE
// gives red 0xAE, green 0xDC and blue 0xF2.
void TestFocusColours::bgrColorSwapsBlueAndRed_data()
{
    QTest::addColumn<uint>("bgr");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("focused background") << 0xF2DCAEu << QColor(0xAE, 0xDC, 0xF2);
    QTest::newRow("focused text") << 0x800000u << QColor(0x00, 0x00, 0x80);
    QTest::newRow("unfocused background") << 0xFFF0F2u << QColor(0xF2, 0xF0, 0xFF);
    QTest::newRow("red") << 0x0000FFu << QColor(Qt::red);
}

void TestFocusColours::bgrColorSwapsBlueAndRed()
{
    QFETCH(uint, bgr);
    QFETCH(QColor, colour);
    QCOMPARE(bgrColor(bgr), colour);
}

// watch runs before the window is shown, so the unfocused colours must already be on the fields
// before anything has focus.
void TestFocusColours::followsTheFocusInAWatchedWindow()
{
    Form form;
    FocusColours colours;
    colours.watch(&form.window);
    for (QWidget *entry : form.entries())
        QCOMPARE(lookOf(entry), Look::Unfocused);
    QVERIFY(form.showActive());

    checkOnlyFocused(form.name, form.entries());
    checkOnlyFocused(form.notes, form.entries());
    checkOnlyFocused(form.status, form.entries());
    checkOnlyFocused(form.years, form.entries());

    // A closed combo box is drawn with the button colours.
    form.status->setFocus();
    // The Button role must carry the focused base colour as well as Base, which checkOnlyFocused
    // already checked.
    QCOMPARE(form.status->palette().color(QPalette::Active, QPalette::Button), bgrColor(0xF2DCAE));

    // Its open list does not take the field's turn.
    form.status->showPopup();
    // The popup appears asynchronously, so QTRY_VERIFY polls until the view is visible.
    QTRY_VERIFY(form.status->view()->isVisible());
    QCOMPARE(lookOf(form.status), Look::Focused);
    form.status->hidePopup();
    // Closing the popup can leave the window inactive, so the window is activated again before
    // focus is checked.
    QVERIFY(form.showActive());
    QTRY_VERIFY(form.status->hasFocus());
    QCOMPARE(lookOf(form.status), Look::Focused);

    // Leaving the fields for a button unpaints the last one; the button is left alone.
    form.save->setFocus();
    QCOMPARE(lookOf(form.status), Look::Unfocused);
    // Qt sets WA_SetPalette when a widget is given an explicit palette, so its absence shows that
    // no palette was set on the button.
    QVERIFY(!form.save->testAttribute(Qt::WA_SetPalette));
}

void TestFocusColours::coversFieldsAddedLater()
{
    Form form;
    FocusColours colours;
    colours.watch(&form.window);
    QVERIFY(form.showActive());

    // A group built on its own, then put into the window.
    auto *group = new QGroupBox(QStringLiteral("Address"));
    auto *street = new QLineEdit;
    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(street);
    // The group already holds street when it joins the window, so a whole subtree arrives in one
    // step.
    form.window.layout()->addWidget(group);
    // A field made straight into the window.
    auto *phone = new QLineEdit(&form.window);
    form.window.layout()->addWidget(phone);
    // Children added to a window that is already visible stay hidden until they are shown.
    group->show();
    phone->show();

    QCOMPARE(lookOf(street), Look::Unfocused);
    QCOMPARE(lookOf(phone), Look::Unfocused);

    const QList<QWidget *> entries = form.entries() + QList<QWidget *>{street, phone};
    checkOnlyFocused(street, entries);
    checkOnlyFocused(phone, entries);
    // Going back to name also checks that phone lost its focused colours.
    checkOnlyFocused(form.name, entries);
}

void TestFocusColours::installedOnTheApplication()
{
    // No watch call is made; the filter on qApp sees the events of every window, including windows
    // created afterwards.
    FocusColours colours;
    qApp->installEventFilter(&colours);

    Form first;
    Form second;
    QVERIFY(first.showActive());
    checkOnlyFocused(first.years, first.entries());

    // Activating the second window takes the focus away from the first window's years field.
    QVERIFY(second.showActive());
    checkOnlyFocused(second.notes, second.entries());
    QCOMPARE(lookOf(first.years), Look::Unfocused); // its window is no longer active

    qApp->removeEventFilter(&colours);
}

QTEST_MAIN(TestFocusColours)
#include "tst_FocusColours.moc"
