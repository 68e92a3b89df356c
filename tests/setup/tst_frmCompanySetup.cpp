/*
 * Drives the company profile window inside a running session the way a clerk would, by typing,
 * clicking and pressing keys, and checks both what it shows and what reaches the database. Each
 * test gets a fresh ScriptedDialogs object that records every message box and modal the window
 * raises and returns the answers queued with answerMessage, answerPick, cancelModal or
 * answerModal. Answers are always queued before the action that raises the dialog, and the records
 * are compared afterwards. cleanup unloads the single window instance, fails on anything the
 * scripted dialogs list under unexpected(), and reloads the global payroll switches, so no test
 * depends on the one before it. shown() takes a snapshot of every control by object name, so a
 * whole load or save can be compared as one map.
 */
#include "../shell/TestSession.h"
#include "../support/ClerkInput.h"

#include "platform/core/Convert.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/EntryBox.h"
#include "setup/clsCompanySetup.h"
#include "setup/clsPayrollSetup.h"
#include "setup/frmCompanySetup.h"
#include "shell/frmMainMDIMirrane.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <memory>

using Ui::ScriptedDialogs;
using Record = ScriptedDialogs::Record;

namespace {

// Title that the window's own message boxes must carry. message() uses it unless a caller passes
// another title.
const QString kTitle = QStringLiteral("Company Setup");
// Prompts compared word for word against the records. A change in the window's wording makes the
// tests that expect these exact texts fail.
const QString kAskSave = QStringLiteral("Are you sure you want to save?");
const QString kSaved = QStringLiteral("Company Profile File(s) has been successfully saved.");
const QString kAskExit = QStringLiteral("File has not been saved. Do you wish to exit?");

// Builds a Record in the form ScriptedDialogs stores for a message box, so a whole list of records
// can be compared in a single QCOMPARE.
Record message(const QString &prompt, int style, const QString &title = kTitle)
{
    return {ScriptedDialogs::Kind::Message, prompt, style, title};
}

// The text boxes that hold numbers; the database keeps them as amounts.
const QList<int> kNumberBoxes{14, 15, 36, 37, 45, 46, 47};

// Every value the window shows, by control name. Numbers are compared as numbers.
QMap<QString, QString> shown(const frmCompanySetup &w)
{
    // The map is keyed by object name, so two snapshots compare control by control however many
    // controls each kind has.
    QMap<QString, QString> values;
    // The box array is indexed by field number and some slots hold no box, so null entries are
    // skipped rather than read.
    for (std::size_t i = 0; i < w.form().txtFileValue.size(); ++i) {
        if (const Ui::EntryBox *box = w.form().txtFileValue[i]) {
            const QString text = box->text();
            // Number boxes are parsed and printed back, so a typed "7.5" and the amount text the
            // database returns on reload compare as the same value. Text that does not parse is
            // recorded as the text of -1, which makes it differ from any valid entry.
            values[box->objectName()]
                = kNumberBoxes.contains(int(i)) ? Core::numberToText(Core::toNumber(text).value_or(-1)) : text;
        }
    }
    // A blank date box records its value() as well; savesAndReopensEveryKindOfField expects that
    // to equal Core::BlankDate's text.
    for (const Ui::DateBox *box : w.form().dtpFileValue)
        values[box->objectName()] = box->value();
    // Check states are recorded as their integer values, so a partially checked box stays distinct
    // from both checked and unchecked.
    for (const QCheckBox *check : w.form().chkFileValue)
        values[check->objectName()] = QString::number(int(check->checkState()));
    for (const QRadioButton *option : w.form().optFileValue)
        values[option->objectName()] = option->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
    // Label slots can be null, like the box slots.
    for (const QLabel *label : w.form().lblDescription) {
        if (label)
            values[label->objectName()] = label->text();
    }
    return values;
}

} // namespace

// The company profile window on a session database: load and save of every kind of
// field, the refused dates, closing, the keys, the pick lists and the side actions.
class tst_frmCompanySetup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void opensUnchanged();
    void customCalendarButtonFollowsTheSwitch_data();
    void customCalendarButtonFollowsTheSwitch();
    void savesAndReopensEveryKindOfField();
    void loadShowsStoredStatesAndUnknownCodes();
    void saveAnsweredNoChangesNothing();
    void saveRefusesAProfileSavedMeanwhile();
    void nameTakesNoMoreThanItsColumn();
    void refusesAnIncompleteDate_data();
    void refusesAnIncompleteDate();
    void closing_data();
    void closing();
    void closeBoxAsksLikeClose_data();
    void closeBoxAsksLikeClose();
    void refusesNumbersThatCannotBeStored_data();
    void refusesNumbersThatCannotBeStored();
    void focusOrderCrossesTheTabs();
    void keysMoveWithinTheirLimits_data();
    void keysMoveWithinTheirLimits();
    void typingIsUpperCasedWithoutQuotes();
    void pickFillsCodeAndDescription_data();
    void pickFillsCodeAndDescription();
    void restoreTaxData_data();
    void restoreTaxData();
    void customCalendarStatusHidesTheWindowMeanwhile();

private:
    frmCompanySetup &open();
    static void activateMain();
    static void focusOn(QWidget *widget);
    static void showTab(frmCompanySetup &w, int tab);
    static int currentTaxRows();

    // Holds the recorded dialogs and the queued answers for the current test. init replaces it, so
    // records never carry over between tests.
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    // Built from a reference to m_dialogs, so cleanup resets it before m_dialogs.
    std::unique_ptr<ScriptedDialogs::Install> m_installed;
};

void tst_frmCompanySetup::initTestCase()
{
    TestSession::prepare("MirraneCompanySetupTest");
    QVERIFY(TestSession::start());
    // The upsert renames the two banks whether or not the database already lists them, so the
    // expected descriptions hold on any fresh database.
    Db::Connection &db = TestSession::db();
    // A new database lists these banks already; the test names them its own way.
    db.exec(QStringLiteral("INSERT INTO tbcBank (Code, Description) VALUES (?, ?), (?, ?)"
                           " ON CONFLICT (Code) DO UPDATE SET Description = excluded.Description"),
        {QStringLiteral("LBP"), QStringLiteral("LAND BANK OF THE PHILIPPINES"), QStringLiteral("PNB"),
            QStringLiteral("PHILIPPINE NATIONAL BANK")});
    db.exec(QStringLiteral("INSERT INTO tbcZIPCode (Code, Description, Town, Province) VALUES (?, ?, ?, ?)"),
        {QStringLiteral("6000"), QStringLiteral("CEBU CITY"), QStringLiteral("Cebu City"), QStringLiteral("Cebu")});
    // Tests check which widget has the focus, which only works once the main window is active.
    QVERIFY(QTest::qWaitForWindowActive(&frmMainMDIMirrane::instance()));
}

void tst_frmCompanySetup::cleanupTestCase()
{
    TestSession::stop();
}

void tst_frmCompanySetup::init()
{
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_installed = std::make_unique<ScriptedDialogs::Install>(*m_dialogs);
}

void tst_frmCompanySetup::cleanup()
{
    // Unloading after every test makes the next open() build a new window from what the database
    // holds.
    Shell::Form<frmCompanySetup>().Unload();
    // The joined text of the unexpected records is the failure message, so a failing run shows
    // which dialog had no answer.
    QVERIFY2(m_dialogs->unexpected().isEmpty(), qPrintable(m_dialogs->unexpected().join(QLatin1Char('\n'))));
    m_installed.reset();
    m_dialogs.reset();
    // setWithCustomCalendarStatus changes only the object, not the table, so reloading here undoes
    // any switch a test set.
    gPayrollSetup().PayrollSetup();
}

frmCompanySetup &tst_frmCompanySetup::open()
{
    // Shell::Form hands back the one instance of the form type. It is the same object cleanup
    // unloads and the tests reopen.
    auto &w = Shell::Form<frmCompanySetup>();
    w.Show();
    // Showing the window can take the activation away from the main window; see activateMain.
    activateMain();
    return w;
}

// The main window loses the activation (offscreen) when a child window yields while it
// loads and when a modal window closes; the focus it keeps for a window comes back with it.
void tst_frmCompanySetup::activateMain()
{
    // Pending events are handled first, so a loss of activation still in the queue is seen before
    // isActiveWindow is read.
    QCoreApplication::processEvents();
    frmMainMDIMirrane &main = frmMainMDIMirrane::instance();
    if (main.isActiveWindow())
        return;
    main.activateWindow();
    // Fails the test if the activation does not come back, rather than letting later focus checks
    // fail for an unrelated reason.
    QVERIFY(QTest::qWaitForWindowActive(&main));
    // The activation puts the focus on the company name once it is through.
    QCoreApplication::processEvents();
}

void tst_frmCompanySetup::focusOn(QWidget *widget)
{
    // Focus changes arrive through events, so the check polls until the widget is the focus
    // widget.
    widget->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), widget);
    // Lets the box select its content, as it does when it takes the focus.
    QCoreApplication::processEvents();
}

void tst_frmCompanySetup::showTab(frmCompanySetup &w, int tab)
{
    // Tabs are clicked only in the active main window, so the focus the tab switch moves can be
    // checked afterwards.
    activateMain();
    ClerkInput::clickTab(w.tabs(), tab);
}

int tst_frmCompanySetup::currentTaxRows()
{
    // restoreTaxData empties this table first, so a count above zero shows that the restore wrote
    // rows.
    return TestSession::db().scalar(QStringLiteral("SELECT COUNT(*) FROM tbpCurrentTaxTable")).toInt();
}

void tst_frmCompanySetup::opensUnchanged()
{
    auto &w = open();
    QCOMPARE(w.windowTitle(), QStringLiteral("Company Profile"));
    QCOMPARE(w.tabs()->count(), 6);
    QCOMPARE(w.tabs()->currentIndex(), 0);
    QCOMPARE(w.tabs()->tabText(4), QStringLiteral("Miscs "));
    // Polled, because the focus lands on the company name only after the activation has been
    // handled.
    QTRY_COMPARE(QApplication::focusWidget(), w.form().txtFileValue[1]);
    // Save stays disabled until something is edited.
    QVERIFY(!w.saveButton()->isEnabled());
    // "Fetch From Exported Data" can be shown but never chosen.
    QVERIFY(!w.form().optFileValue[4]->isEnabled());
    // Opening the window raises no dialog at all.
    QVERIFY(m_dialogs->records().isEmpty());
}

void tst_frmCompanySetup::customCalendarButtonFollowsTheSwitch_data()
{
    // Only the exact text "1" shows the button. "1 " counts as off, as isOn reads it in the
    // payroll setup test.
    QTest::addColumn<QString>("switchText");
    QTest::addColumn<bool>("visible");
    QTest::newRow("on") << QStringLiteral("1") << true;
    QTest::newRow("off") << QStringLiteral("0") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("blank after the 1") << QStringLiteral("1 ") << false;
}

void tst_frmCompanySetup::customCalendarButtonFollowsTheSwitch()
{
    QFETCH(QString, switchText);
    QFETCH(bool, visible);
    // Set on the global object before open(), since the window reads the switch when it loads.
    gPayrollSetup().setWithCustomCalendarStatus(switchText);
    auto &w = open();
    // isHidden is used rather than isVisible, so the check does not depend on which tab is on
    // screen.
    QCOMPARE(!w.calendarStatusButton()->isHidden(), visible);
}

void tst_frmCompanySetup::savesAndReopensEveryKindOfField()
{
    auto &w = open();

    // Text boxes: numbers where the profile keeps numbers, codes of the pick lists.
    const QMap<int, QString> special{
        {14, QStringLiteral("360")},
        {15, QStringLiteral("7.5")},
        {36, QStringLiteral("26")},
        {37, QStringLiteral("13")},
        {45, QStringLiteral("300")},
        {46, QStringLiteral("6")},
        {47, QStringLiteral("22")},
        {19, QStringLiteral("PNB")},
        {42, QStringLiteral("6000")},
        {10, QStringLiteral("M")},
        {11, QStringLiteral("S")},
        {12, QStringLiteral("W")},
        {13, QStringLiteral("XYZ")},
    };
    // Each box gets text that names its own index, so two fields saved into each other's columns
    // show up as a mismatch. The special entries put numbers in number boxes and give the pick
    // lists known codes, except "XYZ", which no list knows.
    for (std::size_t i = 0; i < w.form().txtFileValue.size(); ++i) {
        if (Ui::EntryBox *box = w.form().txtFileValue[i])
            ClerkInput::typeInto(box, special.value(int(i), QStringLiteral("VALUE OF BOX %1").arg(i)));
    }
    // Dates: each its own, one left blank.
    for (std::size_t i = 0; i < w.form().dtpFileValue.size(); ++i)
        ClerkInput::typeInto(
            w.form().dtpFileValue[i], QDate(2024, int(i) + 1, int(i) + 10).toString(QStringLiteral("MMddyyyy")));
    // Box 4 is cleared after its date was typed, so a blank date also makes the round trip. The
    // profile then holds an empty PreviousDate2.
    ClerkInput::typeInto(w.form().dtpFileValue[4], QString());
    // Checks and option pairs: every one turned from how the new profile has it.
    for (QCheckBox *check : w.form().chkFileValue)
        ClerkInput::clickOnItsTab(check);
    // Check 5 is clicked a second time, so it ends as it started while every other check ends
    // flipped.
    ClerkInput::clickOnItsTab(w.form().chkFileValue[5]);
    // Options 7, 0, 3 and 9 are chosen by click; each choice clears its partner in the pair.
    for (int option : {7, 0, 3, 9})
        ClerkInput::clickOnItsTab(w.form().optFileValue[option]);
    // "Fetch From Exported Data" cannot be chosen (it only shows a stored status); set
    // here to show that the window saves what it shows.
    w.form().optFileValue[4]->setChecked(true);
    // Any of these edits enables Save.
    QVERIFY(w.saveButton()->isEnabled());

    // The snapshot is taken before saving, so whatever the window shows now must come back
    // unchanged after the reload, apart from the descriptions set below.
    QMap<QString, QString> expected = shown(w);
    // The descriptions come from the lists: typed codes show theirs once reloaded; a pay
    // cycle the list does not know shows nothing.
    expected[QStringLiteral("lblDescription0")] = QStringLiteral("PHILIPPINE NATIONAL BANK");
    expected[QStringLiteral("lblDescription42")] = QStringLiteral("CEBU CITY");
    expected[QStringLiteral("lblDescription10")] = QStringLiteral("Monthly");
    expected[QStringLiteral("lblDescription11")] = QStringLiteral("Semi-monthly");
    expected[QStringLiteral("lblDescription12")] = QStringLiteral("Weekly");
    expected[QStringLiteral("lblDescription13")] = QString();
    // A cleared date box shows the text of Core::BlankDate, and the reload must show the same.
    QCOMPARE(expected.value(QStringLiteral("dtpFileValue4")), Core::BlankDate.toString());

    // Two answers are queued in order: Yes to the save question, then Ok to the notice that the
    // profile was saved.
    m_dialogs->answerMessage(Ui::Msg::AnswerYes);
    m_dialogs->answerMessage(Ui::Msg::AnswerOk);
    // The save key F2 is pressed from a box on the last tab, which shows that saving is not tied
    // to the first tab.
    showTab(w, 5);
    focusOn(w.form().txtFileValue[32]);
    ClerkInput::key(Qt::Key_F2);
    QCOMPARE(m_dialogs->records(),
        (QList<Record>{message(kAskSave, Ui::Msg::YesNo), message(kSaved, Ui::Msg::Information)}));
    // A successful save disables Save again.
    QVERIFY(!w.saveButton()->isEnabled());

    // The profile holds what the database now has.
    const clsCompanySetup &profile = gCompanySetup();
    // Box 1 is the company name and box 26 the second signatory, read from the profile after the
    // save.
    QCOMPARE(profile.CompanyName(), QStringLiteral("VALUE OF BOX 1"));
    QCOMPARE(profile.ReportSignatory2(), QStringLiteral("VALUE OF BOX 26"));
    QCOMPARE(profile.PayrollDate(), QStringLiteral("04/13/2024"));
    QCOMPARE(profile.PreviousDate2(), QString());
    QCOMPARE(profile.DataEntryStatus(), QStringLiteral("1"));
    QCOMPARE(profile.AccumulationStatus2(), QStringLiteral("0"));
    // Options are stored as "True"/"False" text and checks as "1"/"0".
    QCOMPARE(profile.IsFirstHalf(), QStringLiteral("False"));
    QCOMPARE(profile.IsSameHalf(), QStringLiteral("True"));
    QCOMPARE(profile.IsProjectedTax(), QStringLiteral("True"));
    QCOMPARE(profile.IsTaxDueActual(), QStringLiteral("False"));
    QCOMPARE(profile.IsPagComputed(), QStringLiteral("False"));
    QCOMPARE(profile.BankCode(), QStringLiteral("PNB"));

    // Unload and open rebuild the window from the database, not from the controls that were just
    // edited.
    w.Unload();
    open();
    QCOMPARE(shown(w), expected);
    QVERIFY(!w.saveButton()->isEnabled());
}

void tst_frmCompanySetup::loadShowsStoredStatesAndUnknownCodes()
{
    // Refreshed first, so only the fields set here differ from the stored profile when it is
    // saved.
    clsCompanySetup &profile = gCompanySetup();
    profile.RefreshCompany();
    // "2" is a stored status that no click produces; the window shows it greyed.
    profile.setDataProcessStatus(QStringLiteral("2"));
    profile.setIsTaxDueActual(QStringLiteral("False"));
    profile.setZIPCode(QStringLiteral("9999"));
    profile.setBankCode(QString());
    profile.setTaxCycle(QStringLiteral("Q"));
    profile.SaveCompanyProfile();

    auto &w = open();
    // The stored "2" loads as partially checked.
    QCOMPARE(w.form().chkFileValue[1]->checkState(), Qt::PartiallyChecked);
    // IsTaxDueActual "False" selects the option that cannot be chosen by hand.
    QVERIFY(w.form().optFileValue[4]->isChecked());
    // A ZIP code that is not in the list and an empty bank code both show "UNKNOWN", while the
    // unknown tax cycle "Q" shows an empty label.
    QCOMPARE(w.form().lblDescription[42]->text(), QStringLiteral("UNKNOWN"));
    QCOMPARE(w.form().lblDescription[0]->text(), QStringLiteral("UNKNOWN"));
    QCOMPARE(w.form().lblDescription[10]->text(), QString());

    // An untouched greyed status goes back as it came; the user can move the tax report
    // base to "Real-Time Data".
    ClerkInput::clickOnItsTab(w.form().optFileValue[5]);
    QVERIFY(w.saveButton()->isEnabled());
    m_dialogs->answerMessage(Ui::Msg::AnswerYes);
    m_dialogs->answerMessage(Ui::Msg::AnswerOk);
    ClerkInput::clickOnItsTab(w.saveButton());
    // The greyed check was never clicked, so its "2" is saved back, while the clicked option
    // stores "True".
    QCOMPARE(profile.DataProcessStatus(), QStringLiteral("2"));
    QCOMPARE(profile.IsTaxDueActual(), QStringLiteral("True"));

    // Once clicked, a greyed box is an ordinary tick box.
    ClerkInput::clickOnItsTab(w.form().chkFileValue[1]);
    // Clicks now go between checked and unchecked only; the partial state does not come back.
    QCOMPARE(w.form().chkFileValue[1]->checkState(), Qt::Checked);
    ClerkInput::clickOnItsTab(w.form().chkFileValue[1]);
    QCOMPARE(w.form().chkFileValue[1]->checkState(), Qt::Unchecked);
}

void tst_frmCompanySetup::saveAnsweredNoChangesNothing()
{
    auto &w = open();
    const QString before = gCompanySetup().CompanyName();
    ClerkInput::typeInto(w.form().txtFileValue[1], QStringLiteral("NOT TO BE SAVED"));
    // Only No is queued, so a second dialog after it would show up as unexpected in cleanup.
    m_dialogs->answerMessage(Ui::Msg::AnswerNo);
    ClerkInput::clickOnItsTab(w.saveButton());
    // Answering No ends the save at the question: no saved notice follows it.
    QCOMPARE(m_dialogs->records(), QList<Record>{message(kAskSave, Ui::Msg::YesNo)});
    QCOMPARE(gCompanySetup().CompanyName(), before);
    // The typed text stays in the box and Save stays enabled, so the clerk can still save it.
    QCOMPARE(w.form().txtFileValue[1]->text(), QStringLiteral("NOT TO BE SAVED"));
    QVERIFY(w.saveButton()->isEnabled());
}

// Two clerks on the profile: this window loads it, another clerk's save (another program
// on the same file) changes the street, then this clerk's save of a new name is refused
// in words. The profile keeps the other clerk's street and not this name, and the boxes
// keep what was typed. Opened again, the name is saved, and saved again after that.
void tst_frmCompanySetup::saveRefusesAProfileSavedMeanwhile()
{
    auto &w = open();
    const QString name = gCompanySetup().CompanyName();
    const QString street = gCompanySetup().Street();
    ClerkInput::typeInto(w.form().txtFileValue[1], QStringLiteral("ST. LUKE HOSPITAL"));
    {
        // A separate connection, so the other save comes from another client. Its scope closes it
        // before this window saves.
        auto connection = Db::Connection::connect(TestSession::endpoint());
        clsCompanySetup other(connection.get());
        other.RefreshCompany();
        other.setStreet(QStringLiteral("RIZAL AVE"));
        other.SaveCompanyProfile();
    }
    m_dialogs->answerMessage(Ui::Msg::AnswerYes);
    m_dialogs->answerMessage(Ui::Msg::AnswerOk);
    ClerkInput::clickOnItsTab(w.saveButton());
    // Two records: the save question, then the refusal instead of the saved notice.
    QCOMPARE(m_dialogs->records().size(), 2);
    QCOMPARE(m_dialogs->records().at(1).prompt,
        QStringLiteral("Saving the company profile could not be completed.\n\nThe company profile was changed after "
                       "this window opened it, in another window or by another user. Nothing was saved; open it "
                       "again to see what it holds now, then make your change again."));
    // Reads a column straight from the table, so the check does not depend on what the global
    // profile object holds.
    const auto storedText = [](const char *column) {
        return TestSession::db()
            .scalar(QStringLiteral("SELECT %1 FROM tbcCompanyProfile").arg(QLatin1String(column)))
            .toString();
    };
    QCOMPARE(storedText("Street"), QStringLiteral("RIZAL AVE"));
    // The refused save leaves the stored name as it was before this window's edit.
    QCOMPARE(storedText("CompanyName"), name);
    QCOMPARE(w.form().txtFileValue[1]->text(), QStringLiteral("ST. LUKE HOSPITAL"));
    QVERIFY(w.saveButton()->isEnabled());

    // Opened again: the other clerk's street shows, and two saves in a row go through.
    w.Unload();
    // The reopened window loads the profile together with the other clerk's street, so its saves
    // start from the stored state.
    auto &again = open();
    QCOMPARE(gCompanySetup().Street(), QStringLiteral("RIZAL AVE"));
    for (const QString &typed : {QStringLiteral("ST. LUKE HOSPITAL"), QStringLiteral("ST. LUKE MEDICAL CENTER")}) {
        ClerkInput::typeInto(again.form().txtFileValue[1], typed);
        m_dialogs->answerMessage(Ui::Msg::AnswerYes);
        m_dialogs->answerMessage(Ui::Msg::AnswerOk);
        ClerkInput::clickOnItsTab(again.saveButton());
        // Each of the two saves in a row ends in the saved notice, so a save is not refused
        // because of the one just before it.
        QCOMPARE(m_dialogs->records().last().prompt, kSaved);
        QCOMPARE(storedText("CompanyName"), typed);
    }
    QCOMPARE(storedText("Street"), QStringLiteral("RIZAL AVE"));
    // Name and street are put back for the tests that follow, and the refresh makes the global
    // profile match the table again.
    gCompanySetup().setCompanyName(name);
    gCompanySetup().setStreet(street);
    TestSession::db().execute(gCompanySetup().SaveCompanyProfileCall());
    gCompanySetup().RefreshCompany();
}

// The name box takes no more characters than its column holds, so that no save is refused
// for a length in the column's name instead of the label the clerk sees.
void tst_frmCompanySetup::nameTakesNoMoreThanItsColumn()
{
    auto &w = open();
    const QString before = gCompanySetup().CompanyName();
    // 260 characters are typed, and the box keeps 250 of them, so the last 10 are dropped.
    ClerkInput::typeInto(w.form().txtFileValue[1], QString(260, QLatin1Char('N')));
    QCOMPARE(w.form().txtFileValue[1]->text(), QString(250, QLatin1Char('N')));
    m_dialogs->answerMessage(Ui::Msg::AnswerYes);
    m_dialogs->answerMessage(Ui::Msg::AnswerOk);
    ClerkInput::clickOnItsTab(w.saveButton());
    QCOMPARE(m_dialogs->records().size(), 2);
    QCOMPARE(m_dialogs->records().constLast().prompt, kSaved);
    // Refreshed before reading, so the name checked is the one stored in the database.
    gCompanySetup().RefreshCompany();
    QCOMPARE(gCompanySetup().CompanyName(), QString(250, QLatin1Char('N')));
    // The name as it was, for the tests that follow.
    gCompanySetup().setCompanyName(before);
    gCompanySetup().SaveCompanyProfile();
}

void tst_frmCompanySetup::refusesAnIncompleteDate_data()
{
    // box is the date box index, tab the tab that holds it, and caption the field label the
    // refusal must name.
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("caption");
    QTest::newRow("half typed") << 3 << QStringLiteral("123") << 2 << QStringLiteral("First Half");
    QTest::newRow("day only") << 10 << QStringLiteral("0") << 3 << QStringLiteral("Applic. Date");
    // "02302009" is February 30, 2009, a day that does not exist.
    QTest::newRow("no such day") << 8 << QStringLiteral("02302009") << 3 << QStringLiteral("Salary Table");
}

void tst_frmCompanySetup::refusesAnIncompleteDate()
{
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(int, tab);
    QFETCH(QString, caption);

    auto &w = open();
    // Refreshed, so storedName is what the database holds before the attempted save.
    gCompanySetup().RefreshCompany();
    const QString storedName = gCompanySetup().CompanyName();
    Ui::DateBox *date = w.form().dtpFileValue[box];
    showTab(w, tab);
    ClerkInput::typeInto(date, typed);
    // An incomplete or impossible date leaves the box with no date.
    QVERIFY(!date->date());

    // Saved from another tab: the window shows the date and puts the focus on it.
    showTab(w, 0);
    ClerkInput::typeInto(w.form().txtFileValue[1], QStringLiteral("CHANGED WITH THE DATE"));
    // Only Ok is queued: the refusal comes before the save question, so one record is expected.
    m_dialogs->answerMessage(Ui::Msg::AnswerOk);
    ClerkInput::key(Qt::Key_F2);

    QCOMPARE(m_dialogs->records().size(), 1);
    const Record refused = m_dialogs->records().first();
    // The style is the sum of the Ui::Msg flags OkOnly and Exclamation.
    QCOMPARE(refused.style, Ui::Msg::OkOnly + Ui::Msg::Exclamation);
    QCOMPARE(refused.title, kTitle);
    QVERIFY2(refused.prompt.contains(caption), qPrintable(refused.prompt));
    QCOMPARE(w.tabs()->currentIndex(), tab);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(date));
    QVERIFY(w.saveButton()->isEnabled());

    gCompanySetup().RefreshCompany();
    QCOMPARE(gCompanySetup().CompanyName(), storedName);
}

void tst_frmCompanySetup::closing_data()
{
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("byEscape");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("staysOpen");
    // An answer of 0 means nothing is queued, because no question is expected for an untouched
    // window.
    QTest::addColumn<QString>("from"); // where the focus is when Esc is pressed
    QTest::newRow("untouched, Close") << false << false << 0 << false << "box";
    QTest::newRow("untouched, Esc") << false << true << 0 << false << "box";
    QTest::newRow("edited, Close, No") << true << false << int(Ui::Msg::AnswerNo) << true << "box";
    QTest::newRow("edited, Esc, No") << true << true << int(Ui::Msg::AnswerNo) << true << "box";
    QTest::newRow("edited, Close, Yes") << true << false << int(Ui::Msg::AnswerYes) << false << "box";
    QTest::newRow("edited, Esc, Yes") << true << true << int(Ui::Msg::AnswerYes) << false << "box";
    // Esc wherever the focus is, not only in a box.
    QTest::newRow("untouched, Esc on Close") << false << true << 0 << false << "Close";
    QTest::newRow("untouched, Esc on the tabs") << false << true << 0 << false << "tabs";
    QTest::newRow("untouched, Esc on a check box") << false << true << 0 << false << "check box";
    QTest::newRow("edited, Esc on Save, No") << true << true << int(Ui::Msg::AnswerNo) << true << "Save";
    QTest::newRow("edited, Esc on Close, Yes") << true << true << int(Ui::Msg::AnswerYes) << false << "Close";
}

void tst_frmCompanySetup::closing()
{
    QFETCH(bool, edit);
    QFETCH(bool, byEscape);
    QFETCH(int, answer);
    QFETCH(bool, staysOpen);
    QFETCH(QString, from);

    auto &w = open();
    // The edit is an "x" typed at the end of the name, which the box upper-cases, as the staysOpen
    // check shows.
    focusOn(w.form().txtFileValue[1]);
    if (edit)
        ClerkInput::type(QStringLiteral("x"));
    const QMap<QString, QWidget *> controls{{QStringLiteral("box"), w.form().txtFileValue[1]},
        {QStringLiteral("Save"), w.saveButton()}, {QStringLiteral("Close"), w.closeButton()},
        {QStringLiteral("tabs"), w.tabs()->tabBar()}, {QStringLiteral("check box"), w.form().chkFileValue[0]}};
    // The tab that holds the control is brought up first, so the control can take the focus.
    ClerkInput::clickTabOf(controls.value(from));
    focusOn(controls.value(from));
    if (answer)
        m_dialogs->answerMessage(answer);

    if (byEscape)
        ClerkInput::key(Qt::Key_Escape);
    else
        ClerkInput::clickOnItsTab(w.closeButton());

    // The exit question is asked only after an edit. Yes closes the window and No keeps it loaded
    // with the edit in place.
    const QList<Record> asked = edit ? QList<Record>{message(kAskExit, Ui::Msg::YesNo)} : QList<Record>{};
    QCOMPARE(m_dialogs->records(), asked);
    QCOMPARE(w.isLoaded(), staysOpen);
    if (staysOpen) {
        QVERIFY(w.saveButton()->isEnabled());
        QCOMPARE(w.form().txtFileValue[1]->text().right(1), QStringLiteral("X"));
    }
}

void tst_frmCompanySetup::closeBoxAsksLikeClose_data()
{
    QTest::addColumn<bool>("edit");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("staysOpen");
    QTest::newRow("untouched") << false << 0 << false;
    QTest::newRow("edited, No") << true << int(Ui::Msg::AnswerNo) << true;
    QTest::newRow("edited, Yes") << true << int(Ui::Msg::AnswerYes) << false;
}

// The window's close box asks about unsaved edits as Close does.
void tst_frmCompanySetup::closeBoxAsksLikeClose()
{
    QFETCH(bool, edit);
    QFETCH(int, answer);
    QFETCH(bool, staysOpen);

    auto &w = open();
    if (edit)
        ClerkInput::typeInto(w.form().txtFileValue[40], QStringLiteral("RIZAL AVENUE"));
    if (answer)
        m_dialogs->answerMessage(answer);
    // Closing the frame goes through its close event, the path the window's close box takes.
    w.frame()->close();

    const QList<Record> asked = edit ? QList<Record>{message(kAskExit, Ui::Msg::YesNo)} : QList<Record>{};
    QCOMPARE(m_dialogs->records(), asked);
    QCOMPARE(w.isLoaded(), staysOpen);
    if (staysOpen)
        QCOMPARE(w.form().txtFileValue[40]->text(), QStringLiteral("RIZAL AVENUE"));
}

void tst_frmCompanySetup::refusesNumbersThatCannotBeStored_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("told");
    // Template for text that is not a number; %1 is the field label.
    const QString noNumber
        = QStringLiteral("\"%1\" is not a number. Please type a number (for example 7.5), or clear it.");
    QTest::newRow("decimal comma") << 15 << QStringLiteral("7,5") << 3 << noNumber.arg(QStringLiteral("Hrs per Day"));
    QTest::newRow("with a word") << 14 << QStringLiteral("365 days") << 3
                                 << noNumber.arg(QStringLiteral("Days per Year"));
    QTest::newRow("months") << 37 << QStringLiteral("TWELVE") << 4 << noNumber.arg(QStringLiteral("# of Months"));
    // Every rate conversion divides by the days of the year.
    QTest::newRow("days below zero") << 14 << QStringLiteral("-5") << 3
                                     << QStringLiteral("Days per Year cannot be less than zero. Please check");
    // "1e308" parses as a number but is beyond what the column stores.
    QTest::newRow("beyond the column") << 15 << QStringLiteral("1e308") << 3
                                       << QStringLiteral("Hrs per Day is too large. Please check");
}

// A number box whose text is no number, or a number below zero or beyond its column, is
// refused like a bad date: the field is named and gets the focus, and nothing is stored.
void tst_frmCompanySetup::refusesNumbersThatCannotBeStored()
{
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(int, tab);
    QFETCH(QString, told);

    auto &w = open();
    gCompanySetup().RefreshCompany();
    // The stored YearDays is checked again after the refusal, to show that nothing was written.
    const QString stored = gCompanySetup().YearDays();
    ClerkInput::clickTabOf(w.form().txtFileValue[box]);
    ClerkInput::typeInto(w.form().txtFileValue[box], typed);
    // The focus and F2 go to the name box, so the refusal has to move both the tab and the focus
    // to the bad box.
    focusOn(w.form().txtFileValue[1]);
    m_dialogs->answerMessage(Ui::Msg::AnswerOk);
    QTest::keyClick(w.form().txtFileValue[1], Qt::Key_F2);

    // A single record: the refusal comes before any save question.
    QCOMPARE(m_dialogs->records().size(), 1);
    const Record refused = m_dialogs->records().first();
    QCOMPARE(refused.style, Ui::Msg::OkOnly + Ui::Msg::Exclamation);
    QCOMPARE(refused.title, kTitle);
    QCOMPARE(refused.prompt, told);
    QCOMPARE(w.tabs()->currentIndex(), tab);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.form().txtFileValue[box]));
    QVERIFY(w.saveButton()->isEnabled());
    gCompanySetup().RefreshCompany();
    QCOMPARE(gCompanySetup().YearDays(), stored);
}

// The entry order runs across the tabs; each move shows the tab of the box it reaches.
void tst_frmCompanySetup::focusOrderCrossesTheTabs()
{
    auto &w = open();
    focusOn(w.form().txtFileValue[1]);
    // Each step gives the key, the object name expected to have the focus after it, and the tab
    // expected to be shown.
    const struct {
        int key;
        const char *to;
        int tab;
    } steps[] = {
        {Qt::Key_Down, "dtpFileValue8", 3},
        {Qt::Key_Down, "dtpFileValue7", 3},
        {Qt::Key_Return, "txtFileValue9", 1},
        {Qt::Key_Down, "dtpFileValue3", 2},
        {Qt::Key_Up, "txtFileValue9", 1},
    };
    for (const auto &step : steps) {
        // The key goes to whichever widget has the focus now, as it would for a clerk.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(step.key));
        QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(step.to));
        QCOMPARE(w.tabs()->currentIndex(), step.tab);
        // The widget reached is on screen, not on a hidden tab.
        QVERIFY(QApplication::focusWidget()->isVisible());
    }
    // What is typed lands in the box on screen, replacing its selected content.
    QCoreApplication::processEvents();
    // Typed in lower case, the text reads back upper-cased, and it has replaced the box's earlier
    // content.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("dela cruz"));
    QCOMPARE(w.form().txtFileValue[9]->text(), QStringLiteral("DELA CRUZ"));
}

void tst_frmCompanySetup::keysMoveWithinTheirLimits_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");

    // The rows show where each key stops. Up from the first box and Down from the last box of the
    // entry order stay put, and a signatory box moves only on Enter.
    const int up = Qt::Key_Up, down = Qt::Key_Down, enter = Qt::Key_Return;
    QTest::newRow("Up stops at the company name") << 0 << "txtFileValue1" << up << "txtFileValue1";
    QTest::newRow("Down from the name") << 0 << "txtFileValue1" << down << "dtpFileValue8";
    QTest::newRow("Down through the address") << 0 << "txtFileValue40" << down << "txtFileValue41";
    QTest::newRow("Enter through the address") << 0 << "txtFileValue41" << enter << "txtFileValue42";
    QTest::newRow("Up back") << 0 << "txtFileValue42" << up << "txtFileValue41";
    QTest::newRow("Down stops after the entry order") << 0 << "txtFileValue19" << down << "txtFileValue19";
    QTest::newRow("Enter goes on after it") << 0 << "txtFileValue19" << enter << "cmdShowList0";
    QTest::newRow("Down in a date box") << 2 << "dtpFileValue3" << down << "dtpFileValue2";
    QTest::newRow("Up from a date box") << 3 << "dtpFileValue7" << up << "dtpFileValue8";
    QTest::newRow("Down from a check box") << 2 << "chkFileValue0" << down << "chkFileValue1";
    QTest::newRow("Down in a signatory box") << 5 << "txtFileValue26" << down << "txtFileValue26";
    QTest::newRow("Enter in a signatory box") << 5 << "txtFileValue26" << enter << "txtFileValue24";
}

void tst_frmCompanySetup::keysMoveWithinTheirLimits()
{
    QFETCH(int, tab);
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);

    auto &w = open();
    showTab(w, tab);
    // Looked up by object name, the same names that shown() uses as keys.
    auto *start = w.findChild<QWidget *>(from);
    QVERIFY(start);
    focusOn(start);
    ClerkInput::key(key);
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QCOMPARE(focus->objectName(), to);
    // A key move raises no dialog and never closes the window.
    QVERIFY(m_dialogs->records().isEmpty());
    QVERIFY(w.isLoaded());
}

void tst_frmCompanySetup::typingIsUpperCasedWithoutQuotes()
{
    auto &w = open();
    showTab(w, 5);
    focusOn(w.form().txtFileValue[23]);
    // The apostrophe is turned into a backquote as it is typed.
    ClerkInput::type(QStringLiteral("o'neil"));
    QCOMPARE(w.form().txtFileValue[23]->text(), QStringLiteral("O`NEIL"));
    // The typing alone enables Save.
    QVERIFY(w.saveButton()->isEnabled());
}

void tst_frmCompanySetup::pickFillsCodeAndDescription_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("label");
    QTest::addColumn<bool>("byButton");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("description");
    QTest::newRow("F3 on the bank") << 0 << 19 << 0 << false << "LBP"
                                    << "LAND BANK OF THE PHILIPPINES";
    QTest::newRow("ZIP code button") << 0 << 42 << 42 << true << "6000"
                                     << "CEBU CITY";
    QTest::newRow("F3 on a pay cycle") << 3 << 12 << 12 << false << "D"
                                       << "Daily";
    // An empty code marks the row where the pick list is cancelled instead of answered.
    QTest::newRow("cancelled") << 3 << 13 << 13 << false << QString() << QString();
}

void tst_frmCompanySetup::pickFillsCodeAndDescription()
{
    QFETCH(int, tab);
    QFETCH(int, box);
    QFETCH(int, label);
    QFETCH(bool, byButton);
    QFETCH(QString, code);
    QFETCH(QString, description);

    auto &w = open();
    showTab(w, tab);
    const QString codeBefore = w.form().txtFileValue[box]->text();
    const QString descriptionBefore = w.form().lblDescription[label]->text();
    // The queued reply decides the outcome: cancelModal closes the list with nothing picked,
    // answerPick picks the given code.
    if (code.isEmpty())
        m_dialogs->cancelModal();
    else
        m_dialogs->answerPick(code);

    if (byButton) {
        ClerkInput::clickOnItsTab(w.form().cmdShowList[label]);
    } else {
        focusOn(w.form().txtFileValue[box]);
        ClerkInput::key(Qt::Key_F3);
    }

    QCOMPARE(m_dialogs->records().size(), 1);
    // The pick list is recorded as a modal, not as a message box.
    QCOMPARE(m_dialogs->records().first().kind, ScriptedDialogs::Kind::Modal);
    if (code.isEmpty()) {
        QCOMPARE(w.form().txtFileValue[box]->text(), codeBefore);
        QCOMPARE(w.form().lblDescription[label]->text(), descriptionBefore);
        // A cancelled pick changes neither the code nor the label, and Save stays disabled.
        QVERIFY(!w.saveButton()->isEnabled());
    } else {
        QCOMPARE(w.form().txtFileValue[box]->text(), code);
        QCOMPARE(w.form().lblDescription[label]->text(), description);
        QVERIFY(w.saveButton()->isEnabled());
    }

    // F3 in a box without a list does nothing.
    showTab(w, 0);
    // Box 0 has no list, so F3 adds no record.
    focusOn(w.form().txtFileValue[0]);
    ClerkInput::key(Qt::Key_F3);
    QCOMPARE(m_dialogs->records().size(), 1);
}

void tst_frmCompanySetup::restoreTaxData_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("Yes") << int(Ui::Msg::AnswerYes);
    QTest::newRow("No") << int(Ui::Msg::AnswerNo);
}

void tst_frmCompanySetup::restoreTaxData()
{
    QFETCH(int, answer);
    const bool yes = answer == Ui::Msg::AnswerYes;
    // The table is emptied, so currentTaxRows shows whether the restore wrote anything.
    TestSession::db().exec(QStringLiteral("DELETE FROM tbpCurrentTaxTable"));
    // The tax table in force is the one restored.
    gCompanySetup().RefreshCompany();
    gCompanySetup().setTaxTableDate(QString());
    gCompanySetup().SaveCompanyProfile();

    auto &w = open();
    showTab(w, 4);
    // Snapshot of the window before the restore. The restore must leave every shown value as it
    // was.
    const QMap<QString, QString> before = shown(w);
    m_dialogs->answerMessage(answer);
    if (yes)
        m_dialogs->answerMessage(Ui::Msg::AnswerOk);
    ClerkInput::clickOnItsTab(w.restoreTaxButton());

    QList<Record> expected{message(
        QStringLiteral("Make sure you're done with all the Annual Tax Reports of the previous year before doing this "
                       "option. Are you sure you want to restore the Tax Location now?"),
        Ui::Msg::YesNo)};
    if (yes) {
        // The notice carries its own title rather than kTitle, so the record is built with that
        // title.
        expected << message(
            QStringLiteral("Cuurent Tax data has been succesfully restored. View Alphalist to check and confirm."),
            Ui::Msg::OkOnly, QStringLiteral("Calvor Program"));
    }
    QCOMPARE(m_dialogs->records(), expected);
    QCOMPARE(currentTaxRows() > 0, yes);
    QCOMPARE(shown(w), before);
    // The restore does not count as an edit, so Save stays disabled.
    QVERIFY(!w.saveButton()->isEnabled());
}

void tst_frmCompanySetup::customCalendarStatusHidesTheWindowMeanwhile()
{
    // Switch on, so the calendar status button is shown on the window.
    gPayrollSetup().setWithCustomCalendarStatus(QStringLiteral("1"));
    auto &w = open();
    ClerkInput::typeInto(w.form().txtFileValue[1], QStringLiteral("EDITED BEFORE"));
    bool hiddenMeanwhile = false;
    // The callback runs while the modal is up, so it sees whether the window is hidden but still
    // loaded at that moment. Returning Rejected closes the modal.
    m_dialogs->answerModal([&](QDialog &) {
        hiddenMeanwhile = !w.isShown() && w.isLoaded();
        return int(QDialog::Rejected);
    });
    showTab(w, 3);
    ClerkInput::clickOnItsTab(w.calendarStatusButton());

    QCOMPARE(m_dialogs->records().size(), 1);
    // The modal is recorded under the name frmCustomCalendarStatus.
    QCOMPARE(m_dialogs->records().first().prompt, QStringLiteral("frmCustomCalendarStatus"));
    QVERIFY(hiddenMeanwhile);
    QVERIFY(w.isShown());
    // The edit made before the modal survives the hide and the show.
    QCOMPARE(w.form().txtFileValue[1]->text(), QStringLiteral("EDITED BEFORE"));
    QVERIFY(w.saveButton()->isEnabled());
    // Closing the modal takes the activation away from the main window; once it is back, the focus
    // returns to the company name.
    activateMain();
    QTRY_COMPARE(QApplication::focusWidget(), w.form().txtFileValue[1]);
}

QTEST_MAIN(tst_frmCompanySetup)
#include "tst_frmCompanySetup.moc"
