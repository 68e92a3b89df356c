#include "../../support/ClerkInput.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FieldForm.h"
#include "platform/ui/ScriptedDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

using namespace Ui;
using Kind = Field::Kind;

namespace {

// A small window declared on a field form: a record of named values, two tabs.
//   tab "First":  text 1 "Name ", code 2 (button and label 5) "Ward ", date 0 "Hired "
//   tab "Second": text 3 "Days per Year " (a number), check 0, options 1/2
struct Window {
    std::map<QString, QString> record{
        {QStringLiteral("Name"), QStringLiteral("SANTOS")},
        {QStringLiteral("Ward"), QStringLiteral("ER")},
        {QStringLiteral("Hired"), QStringLiteral("03/15/2019")},
        {QStringLiteral("Days"), QStringLiteral("365")},
        {QStringLiteral("Active"), QStringLiteral("2")},
        {QStringLiteral("Half"), QStringLiteral("False")},
    };
    // The pick list: what it answers next, and what it was given.
    bool takes = true;
    QStringList shownWith;
    QWidget body;
    QTabWidget *tabs = nullptr;
    QPushButton *save = nullptr;
    FieldForm form;

    Field::Getter get(const char *name)
    {
        return [this, name] { return record[QLatin1String(name)]; };
    }
    Field::Setter set(const char *name)
    {
        return [this, name](const QString &value) { record[QLatin1String(name)] = value; };
    }
    Picker wards()
    {
        Picker picker;
        picker.show = [this](const QString &description) {
            shownWith << description;
            return takes;
        };
        picker.code = [] { return QStringLiteral("ICU"); };
        picker.describe = [](const QString &code) {
            return code == QLatin1String("ICU") ? QStringLiteral("Intensive Care")
                : code == QLatin1String("ER")   ? QStringLiteral("Emergency Room")
                                                : QStringLiteral("UNKNOWN");
        };
        return picker;
    }

    Window()
        : form({
            Field::text(1, QStringLiteral("Name "), get("Name"), set("Name")),
            Field::code(2, 5, QStringLiteral("Ward "), wards(), get("Ward"), set("Ward")),
            Field::date(0, QStringLiteral("Hired "), get("Hired"), set("Hired")),
            Field::text(3, QStringLiteral("Days per Year "), get("Days"), set("Days")).numeric(),
            Field::check(0, QStringLiteral("Active"), get("Active"), set("Active")),
            Field::option(1, QStringLiteral("First half"), 2, QStringLiteral("Second half"), get("Half"), set("Half")),
        })
    {
        form.setUpperCase(true);
        form.build(&body);
        tabs = new QTabWidget(&body);
        auto *first = new QWidget;
        auto *firstGrid = new QGridLayout(first);
        form.row(firstGrid, 0, Kind::Text, 1);
        form.row(firstGrid, 1, Kind::Code, 2);
        form.row(firstGrid, 2, Kind::Date, 0);
        auto *second = new QWidget;
        auto *secondGrid = new QGridLayout(second);
        form.row(secondGrid, 0, Kind::Text, 3);
        secondGrid->addWidget(form.chkFileValue[0], 1, 1);
        secondGrid->addWidget(form.optFileValue[1], 2, 1);
        secondGrid->addWidget(form.optFileValue[2], 3, 1);
        tabs->addTab(first, QStringLiteral("First"));
        tabs->addTab(second, QStringLiteral("Second"));
        save = new QPushButton(QStringLiteral("Save"), &body);
        auto *layout = new QVBoxLayout(&body);
        layout->addWidget(tabs);
        layout->addWidget(save);
        form.attach(&body);
        form.setSaveButton(save);
    }

    bool showActive()
    {
        body.show();
        body.activateWindow();
        return QTest::qWaitForWindowActive(&body);
    }

    void focus(QWidget *widget)
    {
        widget->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), widget);
        // Lets the box select its content, as it does when it takes the focus.
        QCoreApplication::processEvents();
    }
};

} // namespace

// The field form on a small window: load and copy-back of each kind, the changed flag,
// the checks before a save, the pick list, the keys and the typing rules.
class tst_FieldForm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void buildsTheControlArrays();
    void loadsAndStoresEveryKind();
    void loadingIsNoChangeButTypingIs();
    void refusesWhatCannotBeSaved_data();
    void refusesWhatCannotBeSaved();
    void pickFillsCodeAndDescription_data();
    void pickFillsCodeAndDescription();
    void keys();
    void oneKeyOneActionAfterAReload();
    void moveToAHiddenTabShowsIt();
    void boxesStopAtTheDeclaredLength();
    void loadsARowByColumn();
    void selectsItsTextWhenEntered_data();
    void selectsItsTextWhenEntered();
};

void tst_FieldForm::buildsTheControlArrays()
{
    Window w;
    QCOMPARE(w.form.txtFileValue.size(), std::size_t(4));
    QCOMPARE(w.form.txtFileValue[0], nullptr);
    QCOMPARE(w.form.txtFileValue[1]->objectName(), QStringLiteral("txtFileValue1"));
    QCOMPARE(w.form.cmdShowList[5]->objectName(), QStringLiteral("cmdShowList5"));
    QCOMPARE(w.form.lblDescription[5]->objectName(), QStringLiteral("lblDescription5"));
    QCOMPARE(w.form.optFileValue[2]->text(), QStringLiteral("Second half"));
    QCOMPARE(w.form.fieldOf(w.form.optFileValue[2])->index, 1);
    QVERIFY(w.form.txtFileValue[3]->alignment() & Qt::AlignRight);
    // A caption names its box.
    const auto labels = w.body.findChildren<QLabel *>();
    const auto label
        = std::find_if(labels.begin(), labels.end(), [&w](QLabel *l) { return l->buddy() == w.form.txtFileValue[1]; });
    QVERIFY(label != labels.end());
    QCOMPARE((*label)->text(), QStringLiteral("Name "));
    w.form.clear();
    QVERIFY(!w.form.isBuilt());
}

void tst_FieldForm::loadsAndStoresEveryKind()
{
    Window w;
    w.form.load();
    QCOMPARE(w.form.txtFileValue[1]->text(), QStringLiteral("SANTOS"));
    QCOMPARE(w.form.lblDescription[5]->text(), QStringLiteral("Emergency Room"));
    QCOMPARE(w.form.dtpFileValue[0]->value(), QStringLiteral("03/15/2019"));
    // Status 2 shows greyed; "False" picks the second option.
    QCOMPARE(w.form.chkFileValue[0]->checkState(), Qt::PartiallyChecked);
    QVERIFY(w.form.optFileValue[2]->isChecked());

    w.form.txtFileValue[1]->setText(QStringLiteral("CRUZ"));
    w.form.dtpFileValue[0]->setValue(QString());
    QVERIFY(w.showActive());
    ClerkInput::clickTab(w.tabs, 1);
    ClerkInput::clickButton(w.form.chkFileValue[0]);
    ClerkInput::clickButton(w.form.optFileValue[1]);
    w.form.store();
    QCOMPARE(w.record[QStringLiteral("Name")], QStringLiteral("CRUZ"));
    QCOMPARE(w.record[QStringLiteral("Hired")], QStringLiteral("--/--/----"));
    QCOMPARE(w.record[QStringLiteral("Active")], QStringLiteral("1"));
    QCOMPARE(w.record[QStringLiteral("Half")], QStringLiteral("True"));
    QCOMPARE(w.record[QStringLiteral("Ward")], QStringLiteral("ER"));

    // A stored text that is no date shows the empty pattern.
    w.record[QStringLiteral("Hired")] = QStringLiteral("not a date");
    w.form.load();
    QCOMPARE(w.form.dtpFileValue[0]->value(), QStringLiteral("--/--/----"));
}

void tst_FieldForm::loadingIsNoChangeButTypingIs()
{
    Window w;
    QVERIFY(w.showActive());
    QSignalSpy changed(&w.form, &FieldForm::changed);
    w.form.load();
    QVERIFY(!w.form.isChanged());
    QVERIFY(!w.save->isEnabled());
    QCOMPARE(changed.count(), 0);

    w.focus(w.form.txtFileValue[1]);
    QTest::keyClicks(w.form.txtFileValue[1], QStringLiteral("o'neil"));
    QCOMPARE(w.form.txtFileValue[1]->text(), QStringLiteral("O`NEIL"));
    QVERIFY(w.form.isChanged());
    QVERIFY(w.save->isEnabled());
    QVERIFY(changed.count() > 0);

    w.form.setChanged(false);
    ClerkInput::clickTab(w.tabs, 1);
    ClerkInput::clickButton(w.form.optFileValue[1]);
    QVERIFY(w.form.isChanged());
}

void tst_FieldForm::refusesWhatCannotBeSaved_data()
{
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("hired");
    QTest::addColumn<QString>("named"); // "" when the fields can be saved
    QTest::addColumn<int>("tab");

    QTest::newRow("all sound") << "7.5"
                               << "12/31/2020"
                               << "" << 0;
    QTest::newRow("number and date empty") << ""
                                           << ""
                                           << "" << 0;
    QTest::newRow("thousands") << "1,365"
                               << ""
                               << "" << 0;
    QTest::newRow("decimal comma") << "7,5"
                                   << ""
                                   << "Days per Year" << 1;
    QTest::newRow("number with a word") << "365 days"
                                        << ""
                                        << "Days per Year" << 1;
    QTest::newRow("half-typed date first") << "abc"
                                           << "12/3"
                                           << "Hired" << 0;
    QTest::newRow("no such day") << "1"
                                 << "02/30/2009"
                                 << "Hired" << 0;
}

void tst_FieldForm::refusesWhatCannotBeSaved()
{
    QFETCH(QString, days);
    QFETCH(QString, hired);
    QFETCH(QString, named);
    QFETCH(int, tab);

    Window w;
    QVERIFY(w.showActive());
    w.form.load();
    w.form.txtFileValue[3]->setText(days);
    DateBox *date = w.form.dtpFileValue[0];
    date->clear();
    date->home(false);
    date->insert(QString(hired).remove(QLatin1Char('/')));
    // The window stands on the other tab than the refused field.
    w.tabs->setCurrentIndex(1 - tab);

    ScriptedDialogs dialogs;
    ScriptedDialogs::Install installed(dialogs);
    if (!named.isEmpty())
        dialogs.answerMessage(Msg::AnswerOk);
    const bool sound = w.form.checkFields(QStringLiteral("Test Window"));
    QCOMPARE(sound, named.isEmpty());
    QVERIFY(dialogs.unexpected().isEmpty());
    if (sound) {
        QVERIFY(dialogs.records().isEmpty());
        return;
    }
    QCOMPARE(dialogs.records().size(), 1);
    const ScriptedDialogs::Record told = dialogs.records().first();
    QVERIFY2(told.prompt.contains(QLatin1Char('"') + named + QLatin1Char('"')), qPrintable(told.prompt));
    QCOMPARE(told.style, Msg::OkOnly + Msg::Exclamation);
    QCOMPARE(told.title, QStringLiteral("Test Window"));
    QCOMPARE(w.tabs->currentIndex(), tab);
    QWidget *refused = named == QLatin1String("Hired") ? static_cast<QWidget *>(date) : w.form.txtFileValue[3];
    QTRY_COMPARE(QApplication::focusWidget(), refused);
}

void tst_FieldForm::pickFillsCodeAndDescription_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<bool>("takes");
    QTest::newRow("button, taken") << false << true;
    QTest::newRow("button, closed") << false << false;
    QTest::newRow("F3, taken") << true << true;
    QTest::newRow("F3, closed") << true << false;
}

void tst_FieldForm::pickFillsCodeAndDescription()
{
    QFETCH(bool, byKey);
    QFETCH(bool, takes);

    Window w;
    QVERIFY(w.showActive());
    w.form.load();
    w.takes = takes;
    if (byKey) {
        w.focus(w.form.txtFileValue[2]);
        QTest::keyClick(w.form.txtFileValue[2], Qt::Key_F3);
    } else {
        ClerkInput::clickButton(w.form.cmdShowList[5]);
    }
    QCOMPARE(w.shownWith, QStringList{QStringLiteral("Emergency Room")});
    QCOMPARE(w.form.txtFileValue[2]->text(), takes ? QStringLiteral("ICU") : QStringLiteral("ER"));
    QCOMPARE(
        w.form.lblDescription[5]->text(), takes ? QStringLiteral("Intensive Care") : QStringLiteral("Emergency Room"));
    QCOMPARE(w.form.isChanged(), takes);

    // F3 in a box without a list does nothing.
    w.focus(w.form.txtFileValue[1]);
    QTest::keyClick(w.form.txtFileValue[1], Qt::Key_F3);
    QCOMPARE(w.shownWith.size(), 1);
}

void tst_FieldForm::keys()
{
    Window w;
    QVERIFY(w.showActive());
    w.form.load();
    QSignalSpy save(&w.form, &FieldForm::saveRequested);
    QSignalSpy close(&w.form, &FieldForm::closeRequested);

    w.focus(w.form.txtFileValue[1]);
    QTest::keyClick(w.form.txtFileValue[1], Qt::Key_F2);
    QCOMPARE(save.count(), 1);
    QTest::keyClick(w.form.txtFileValue[1], Qt::Key_Escape);
    QCOMPARE(close.count(), 1);
    // Esc on a control that is no field of the form closes nothing.
    w.focus(w.tabs->tabBar());
    QTest::keyClick(w.tabs->tabBar(), Qt::Key_Escape);
    QCOMPARE(close.count(), 1);

    // Focus colours: the focused box light blue, the others lavender.
    w.focus(w.form.txtFileValue[1]);
    QCOMPARE(w.form.txtFileValue[1]->palette().color(QPalette::Base), QColor(174, 220, 242));
    QCOMPARE(w.form.dtpFileValue[0]->palette().color(QPalette::Base), QColor(242, 240, 255));
}

// A window connects to its form at every load (the form lives on); the connections of
// an earlier load end with it, so F2 saves once.
void tst_FieldForm::oneKeyOneActionAfterAReload()
{
    FieldForm form({Field::text(1, QStringLiteral("Name "), {}, {})});
    int saves = 0;
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    for (int load = 0; load < 3; ++load) {
        auto *body = new QWidget(&window);
        form.build(body);
        new QVBoxLayout(body);
        body->layout()->addWidget(form.txtFileValue[1]);
        form.attach(body);
        connect(&form, &FieldForm::saveRequested, body, [&saves] { ++saves; });
        layout->addWidget(body);
        if (load < 2) {
            form.clear();
            body->hide(); // unloaded: the controls go later
        }
    }
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QWidget *box = window.findChildren<QLineEdit *>().last();
    box->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), box);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QCOMPARE(saves, 1);
}

void tst_FieldForm::moveToAHiddenTabShowsIt()
{
    Window w;
    QVERIFY(w.showActive());
    w.form.load();
    // The entry order crosses the tabs: name, days (second tab), ward (first tab), Save.
    w.form.keys()->setEntryOrder({w.form.txtFileValue[1], w.form.txtFileValue[3], w.form.txtFileValue[2], w.save});
    w.focus(w.form.txtFileValue[1]);

    QTest::keyClick(w.form.txtFileValue[1], Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), w.form.txtFileValue[3]);
    QCOMPARE(w.tabs->currentIndex(), 1);
    // Typing lands in the box that is now shown.
    QTest::keyClicks(w.form.txtFileValue[3], QStringLiteral("1"));
    QVERIFY(w.form.txtFileValue[3]->isVisible());

    QTest::keyClick(w.form.txtFileValue[3], Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w.form.txtFileValue[2]);
    QCOMPARE(w.tabs->currentIndex(), 0);
    QTest::keyClick(w.form.txtFileValue[2], Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), w.form.txtFileValue[3]);
    QCOMPARE(w.tabs->currentIndex(), 1);

    // Up does not leave the first field; Down does not go past the last-field limit
    // and does nothing in a box outside the entry order.
    w.focus(w.form.txtFileValue[1]);
    QTest::keyClick(w.form.txtFileValue[1], Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), w.form.txtFileValue[1]);
    w.tabs->setCurrentIndex(0);
    w.focus(w.form.dtpFileValue[0]);
    QTest::keyClick(w.form.dtpFileValue[0], Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), w.form.dtpFileValue[0]);
}

// The boxes of fields without a length of their own take the length the window declares
// for their columns: typing and pasting stop there, a field's own rule comes first.
void tst_FieldForm::boxesStopAtTheDeclaredLength()
{
    QString name, ward, remark;
    FieldForm form({
        Field::text(
            1, QStringLiteral("Name "), [&] { return name; }, [&](const QString &v) { name = v; }),
        Field::text(
            2, QStringLiteral("Remark "), [&] { return remark; }, [&](const QString &v) { remark = v; })
            .maxLength(3),
        Field::text(
            3, QStringLiteral("Ward "), [&] { return ward; }, [&](const QString &v) { ward = v; }),
    });
    form.setLengthOf([](const Field &field) { return field.index == 3 ? 0 : 5; });
    QWidget body;
    form.build(&body);
    QCOMPARE(form.txtFileValue[1]->maxLength(), 5);
    QCOMPARE(form.txtFileValue[2]->maxLength(), 3);
    QCOMPARE(form.txtFileValue[3]->maxLength(), 32767); // no declared length: the box's own
    QTest::keyClicks(form.txtFileValue[1], QStringLiteral("SANTIAGO"));
    QCOMPARE(form.txtFileValue[1]->text(), QStringLiteral("SANTI"));
    form.txtFileValue[2]->clear();
    QApplication::clipboard()->setText(QStringLiteral("ABCDEF"));
    QTest::keyClick(form.txtFileValue[2], Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(form.txtFileValue[2]->text(), QStringLiteral("ABC"));
}

// Fields that name their columns load from a row read by name: a code box's description
// from its own column without a look-up, or as the picker describes it; fields without a
// column stay as they are, and loading is no change.
void tst_FieldForm::loadsARowByColumn()
{
    Picker picker;
    picker.describe = [](const QString &code) { return QStringLiteral("looked up %1").arg(code); };
    FieldForm form({
        Field::code(7, 7, QStringLiteral("Club "), picker, {}, {})
            .column(QStringLiteral("ClubCode"), QStringLiteral("Club")),
        Field::code(8, 8, QStringLiteral("Ward "), picker, {}, {}).column(QStringLiteral("WardCode")),
        Field::date(0, QStringLiteral("From "), {}, {}).column(QStringLiteral("DateFrom")),
        Field::text(1, QStringLiteral("Note "), {}, {}),
    });
    QWidget body;
    form.build(&body);
    form.txtFileValue[1]->setText(QStringLiteral("KEPT"));
    form.setChanged(true);
    const std::map<QString, QString> row{{QStringLiteral("ClubCode"), QStringLiteral("A1")},
        {QStringLiteral("Club"), QStringLiteral("Nurses Association")},
        {QStringLiteral("WardCode"), QStringLiteral("ER")}, {QStringLiteral("DateFrom"), QStringLiteral("01/15/2020")}};
    form.loadRow([&row](const QString &column) {
        const auto found = row.find(column);
        return found == row.end() ? QString() : found->second;
    });
    QCOMPARE(form.txtFileValue[7]->text(), QStringLiteral("A1"));
    QCOMPARE(form.lblDescription[7]->text(), QStringLiteral("Nurses Association"));
    QCOMPARE(form.txtFileValue[8]->text(), QStringLiteral("ER"));
    QCOMPARE(form.lblDescription[8]->text(), QStringLiteral("looked up ER"));
    QCOMPARE(form.dtpFileValue[0]->value(), QStringLiteral("01/15/2020"));
    QCOMPARE(form.txtFileValue[1]->text(), QStringLiteral("KEPT"));
    QVERIFY(!form.isChanged());
    QCOMPARE(form.fieldAt(QStringLiteral("datefrom"))->index, 0);
    QCOMPARE(form.fieldAt(QStringLiteral("Note")), nullptr);
}

void tst_FieldForm::selectsItsTextWhenEntered_data()
{
    QTest::addColumn<bool>("date"); // the date box, else the text box
    QTest::addColumn<int>("back"); // why the keys come back; -1: the box's first keys
    QTest::addColumn<bool>("selects");
    for (const bool date : {false, true}) {
        const char *name = date ? "date" : "text";
        QTest::addRow("%s, first keys with the window's activation", name) << date << -1 << true;
        QTest::addRow("%s, back after a message", name) << date << int(Qt::ActiveWindowFocusReason) << false;
        QTest::addRow("%s, back from a menu", name) << date << int(Qt::PopupFocusReason) << false;
        QTest::addRow("%s, back from the menu bar", name) << date << int(Qt::MenuBarFocusReason) << false;
        QTest::addRow("%s, entered by Tab", name) << date << int(Qt::TabFocusReason) << true;
        QTest::addRow("%s, named by the program", name) << date << int(Qt::OtherFocusReason) << true;
    }
}

// A box selects its whole text when it is entered, and the first time it gets the keys
// even when they come with its window's activation; a box that only gets the keys back
// (its window active again, a menu or the menu bar left) keeps its cursor, unselected.
void tst_FieldForm::selectsItsTextWhenEntered()
{
    QFETCH(bool, date);
    QFETCH(int, back);
    QFETCH(bool, selects);
    Window w;
    QVERIFY(w.showActive());
    w.form.load();
    QLineEdit *box = date ? static_cast<QLineEdit *>(w.form.dtpFileValue[0]) : w.form.txtFileValue[1];
    box->setFocus(Qt::ActiveWindowFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), box);
    QCoreApplication::processEvents();
    int cursor = -1;
    if (back >= 0) {
        // The clerk's cursor inside the text; the keys go away and come back.
        box->setCursorPosition(4);
        cursor = box->cursorPosition();
        QVERIFY(!box->hasSelectedText());
        QWidget *elsewhere = w.form.txtFileValue[2];
        elsewhere->setFocus(Qt::FocusReason(back));
        QCOMPARE(QApplication::focusWidget(), elsewhere);
        box->setFocus(Qt::FocusReason(back));
        QCOMPARE(QApplication::focusWidget(), box);
        QCoreApplication::processEvents();
    }
    QCOMPARE(box->hasSelectedText(), selects);
    if (selects)
        QCOMPARE(box->selectedText(), box->text());
    else
        QCOMPARE(box->cursorPosition(), cursor);
}

QTEST_MAIN(tst_FieldForm)
#include "tst_FieldForm.moc"
