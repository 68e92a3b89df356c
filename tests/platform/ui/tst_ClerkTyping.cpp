/*
 * Checks that ClerkInput::typeInto leaves each kind of entry widget holding the typed text and the
 * focus. Each data row names a widget of a freshly built Window, the text to type and the text the
 * widget must show afterwards. The test shows the window, waits for it to be exposed, types, and
 * then reads the widget back through Window::text, which uses the accessor that fits each kind.
 * The spin box and the memo sit on the second tab, so their rows need typeInto to reach a page
 * that is not shown.
 */
#include "../../support/ClerkInput.h"

#include "platform/ui/DateBox.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/MemoBox.h"

#include <QComboBox>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

// The clerk's typing (ClerkInput::typeInto) into every kind of entry widget: a click
// into it, its old content selected by keys and typed over, or deleted for no text; a
// box on a tab page not shown is reached by a click on its tab.
class tst_ClerkTyping : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typesOverTheContent_data();
    void typesOverTheContent();
};

namespace {

// A window of one widget of each kind, each holding a text, the spin box and the
// memo on a second tab page.
struct Window {
    // Owns every other widget: tabs is its child, addTab gives the two pages to tabs, and each box
    // is a child of its page, so destroying window frees them all.
    QWidget window;
    QTabWidget *tabs = new QTabWidget(&window);
    QWidget *first = new QWidget;
    QWidget *second = new QWidget;
    QLineEdit *line = new QLineEdit(QStringLiteral("old text"), first);
    Ui::EntryBox *entry = new Ui::EntryBox(first);
    Ui::DateBox *date = new Ui::DateBox(first);
    QComboBox *combo = new QComboBox(first);
    QSpinBox *spin = new QSpinBox(second);
    Ui::MemoBox *memo = new Ui::MemoBox(second);

    // Each layout is created with its page as parent, which installs it on that page; the boxes
    // then get starting texts so that every row has old content to replace.
    Window()
    {
        auto *firstLayout = new QVBoxLayout(first);
        for (QWidget *w : std::initializer_list<QWidget *>{line, entry, date, combo})
            firstLayout->addWidget(w);
        auto *secondLayout = new QVBoxLayout(second);
        secondLayout->addWidget(spin);
        secondLayout->addWidget(memo);
        tabs->addTab(first, QStringLiteral("First"));
        tabs->addTab(second, QStringLiteral("Second"));
        (new QVBoxLayout(&window))->addWidget(tabs);
        entry->setText(QStringLiteral("OLD"));
        date->setValue(QStringLiteral("01/02/2003"));
        // Without an edit the combo has no line edit to type into, and currentText could only be
        // one of its items.
        combo->setEditable(true);
        combo->addItems({QStringLiteral("first item"), QStringLiteral("second item")});
        // The range must admit both 1234 and the typed 56; QSpinBox's default maximum of 99 would
        // clamp 1234.
        spin->setRange(0, 9999);
        spin->setValue(1234);
        memo->setPlainText(QStringLiteral("first line\nsecond line"));
        window.resize(400, 400);
    }
    // Maps a row's widget name to its widget; a name not in the table yields nullptr.
    QWidget *widget(const QString &name) const
    {
        const QHash<QString, QWidget *> widgets{{QStringLiteral("line"), line}, {QStringLiteral("entry"), entry},
            {QStringLiteral("date"), date}, {QStringLiteral("combo"), combo}, {QStringLiteral("spin"), spin},
            {QStringLiteral("memo"), memo}};
        return widgets.value(name);
    }
    // The emptied date is read through value(), so it reads as its blank pattern; line and entry
    // fall through to the QLineEdit cast.
    QString text(const QString &name) const
    {
        if (name == QLatin1String("date"))
            return date->value();
        if (name == QLatin1String("combo"))
            return combo->currentText();
        if (name == QLatin1String("spin"))
            return spin->text();
        if (name == QLatin1String("memo"))
            return memo->toPlainText();
        return qobject_cast<QLineEdit *>(widget(name))->text();
    }
};

} // namespace

void tst_ClerkTyping::typesOverTheContent_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("line edit") << "line"
                               << "new"
                               << "new";
    QTest::newRow("line edit emptied") << "line"
                                       << ""
                                       << "";
    QTest::newRow("entry box") << "entry"
                               << "new"
                               << "new";
    QTest::newRow("date box, typed with its slashes") << "date"
                                                      << "12/31/2024"
                                                      << "12/31/2024";
    // An emptied date box reads back as its blank pattern, not as an empty string.
    QTest::newRow("date box emptied") << "date"
                                      << ""
                                      << "--/--/----";
    QTest::newRow("combo box with an edit") << "combo"
                                            << "typed item"
                                            << "typed item";
    // Typing 56 over 1234 must replace all four digits, so no old digit may remain.
    QTest::newRow("spin box on the second tab") << "spin"
                                                << "56"
                                                << "56";
    // The memo holds two lines, so typing over only the current line would leave "second line"
    // behind.
    QTest::newRow("memo on the second tab: every line") << "memo"
                                                        << "one"
                                                        << "one";
    QTest::newRow("memo emptied") << "memo"
                                  << ""
                                  << "";
}

void tst_ClerkTyping::typesOverTheContent()
{
    QFETCH(QString, widget);
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    // A new window for each row keeps each row's old content and focus independent of the others.
    Window w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    ClerkInput::typeInto(w.widget(widget), typed);
    // A failure recorded inside typeInto ends the row here, before the widget is checked further.
    if (QTest::currentTestFailed())
        return;
    // The widget typed into must still hold the focus afterwards.
    QVERIFY(ClerkInput::holdsFocus(w.widget(widget)));
    QCOMPARE(w.text(widget), shown);
}

QTEST_MAIN(tst_ClerkTyping)
#include "tst_ClerkTyping.moc"
