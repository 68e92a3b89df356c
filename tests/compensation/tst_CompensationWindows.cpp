/*
 * Drives the allowance, overtime and absence windows with simulated clerk keys and clicks against
 * an embedded database that initTestCase seeds once, then checks both what the windows show and
 * what the tables hold. Each test opens its window through open(). It queues answers for the entry
 * dialog and the message boxes on t.dialogs() before the key or click that raises them, then
 * compares the recorded messages and the rows read back with SQL. Tests that add allowance,
 * overtime or absence rows take them out again, through the window or with a DELETE, and unload
 * the window, because every test shares one session and its tables. Several tests run a second
 * clerk's save or removal while an entry is open, to check that the stale entry is refused instead
 * of written.
 */
#include "TestDatabase.h"
#include "WindowTest.h"

#include "compensation/frmAllowance.h"
#include "compensation/frmAllowanceFile.h"
#include "compensation/frmAttendance.h"
#include "compensation/frmDeleteAllowance.h"
#include "compensation/frmOvertime.h"
#include "compensation/frmOvertimeFile.h"
#include "platform/core/Clock.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FlexGrid.h"
#include "setup/clsCompanySetup.h"
#include "shell/WindowRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <functional>

using Shell::EmployeeWindow;
using Ui::ScriptedDialogs;

// The allowance list with its entry and removal, the overtime list with its entry,
// and the absence window, in a session on an embedded database.
class tst_CompensationWindows : public QObject {
    Q_OBJECT
    WindowTest t;

private Q_SLOTS:
    // Runs once before all tests: starts the embedded session and seeds the employees, rates,
    // codes and company dates the tests rely on.
    void initTestCase();
    // Stops the session once, after the last test.
    void cleanupTestCase() { t.stop(); }
    // Qt Test calls init before each test function and cleanup after it, so each test is bracketed
    // by t.begin and t.end.
    void init() { t.begin(); }
    void cleanup() { t.end(); }

    void allowanceIsAddedShownAndRemoved();
    void percentageAllowanceOpensAsPercentage();
    void allowanceForAllEmployees();
    void failedSaveKeepsTheEntry();
    void amountThatCannotBeStoredIsRefused_data();
    void amountThatCannotBeStoredIsRefused();
    void reopenedAllowanceKeepsWhatIsNotChanged();
    void longPositionShowsItsStart();
    void nothingToAddWithoutEmployee();
    void newButtonAddsAnAllowance();
    void listsAreHeadedInWords_data();
    void listsAreHeadedInWords();
    void overtimeIsEnteredAndNarrowed();
    void overtimeReopensWithStoredHours();
    void overtimeRefusesHoursThatAreNoNumber();
    void reopenedOvertimeIsCorrectedInPlace();
    void anotherClerksOvertimeIsNotWrittenOver();
    void anotherClerksAllowanceIsNotWrittenOver();
    void anotherClerksNewAllowanceIsNotReplaced();
    void anAllowanceAnotherClerkRemovedIsNotBroughtBack_data();
    void anAllowanceAnotherClerkRemovedIsNotBroughtBack();
    void absenceIsComputedSavedAndReloaded();
    void missingAttendanceDateIsToday();
    void absenceRefusesMonthOutOfRange_data();
    void absenceRefusesMonthOutOfRange();
};

namespace {

// The employee most tests open. Only this employee gets a row in tbcEmployeeAttendanceData in
// initTestCase.
const QString kEmployee = QStringLiteral("00017");

// The test session's own connection. Every seed, check and cleanup goes through it, so the checks
// read the database the windows write to.
Db::Connection &db()
{
    return TestSession::db();
}

// Unloads any earlier instance first, so each test starts with a fresh window. It sets
// one-employee mode keyed by number, shows the window, then activates the main window. The
// reference returned is the shared form from Shell::Form. An empty number opens the window with no
// employee, as nothingToAddWithoutEmployee does.
template <class W> W &open(const QString &number)
{
    W &w = Shell::Form<W>();
    w.Unload();
    w.setViewMode(EmployeeWindow::kOneEmployee);
    w.setModeKey(number);
    w.Show();
    WindowTest::activateMain();
    return w;
}

// Counts data rows without the fixed heading rows. A disabled grid counts as empty whatever it
// holds: 3 rows with 1 fixed gives 2 when enabled and 0 when disabled.
int rows(Ui::FlexGrid *grid)
{
    return grid->isEnabled() ? grid->Rows() - grid->FixedRows() : 0;
}

// The headings of the columns the list shows.
QStringList headings(const Ui::FlexGrid *grid)
{
    // Only visible columns are collected, so the expected lists in listsAreHeadedInWords_data name
    // exactly what the clerk sees, in column order.
    QStringList shown;
    for (int c = 0; c < grid->Cols(); ++c) {
        if (!grid->isColumnHidden(c))
            shown << grid->model()->headerData(c, Qt::Horizontal).toString();
    }
    return shown;
}

// Builds a message record for comparison with t.dialogs().records(), so a test checks the style
// and the title as well as the prompt.
ScriptedDialogs::Record message(const QString &prompt, int style, const QString &title)
{
    return {ScriptedDialogs::Kind::Message, prompt, style, title};
}

// The clerk lists the overtime lines of another payroll date: Tab from the "Payroll
// Date" button into the picker selects its month, the digits fill it section by section,
// and the button lists the lines of that date.
void listPayrollDate(frmOvertime &w, const QDate &date)
{
    // Brings the window that holds the button to the front and clicks it, so that the button holds
    // the keyboard focus before Tab is pressed.
    ClerkInput::activateWindowOf(w.loadDateButton());
    ClerkInput::clickOnItsTab(w.loadDateButton());
    // Waits until the click has given focus to a widget; a Tab sent earlier would go nowhere.
    QTRY_VERIFY(ClerkInput::focused());
    ClerkInput::key(Qt::Key_Tab);
    // The picker must hold the focus before typing, or the digits would land on the button.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.payrollDatePicker()));
    // For 10/15/2024 this types "10152024": the two month digits, then two day digits, then four
    // year digits, one section after another.
    ClerkInput::type(date.toString(QStringLiteral("MMddyyyy")));
    // Confirms the picker took the whole date before the list is asked for it.
    QCOMPARE(w.payrollDatePicker()->date(), date);
    // Clicking the button again lists the lines of the picker's date.
    ClerkInput::clickOnItsTab(w.loadDateButton());
}

// What a clerk saw and kept in an entry window: box 1 (the hours, the amount) as the
// line opened, and, when OK left the entry open, what the box held then.
struct EntryTyped {
    // Box 1's text read as the entry opened, before `meanwhile` runs, so it shows the line as it
    // was loaded.
    QString opened;
    // Stays empty when OK closed the entry; callers compare it with QString() to tell a save from
    // a refusal.
    QString kept;
};

// Opens the list's first line in the entry E; `meanwhile` (another clerk's save, say)
// runs with the entry open. The clerk types `typed` into box 1 and presses OK with the mouse;
// an entry still open after that is closed with Close, its changes left. The messages
// on the way get `answers`.
template <class E>
EntryTyped typeAndPressOk(Ui::ScriptedDialogs &dialogs, Ui::FlexGrid *list, const QString &typed,
    const QList<int> &answers, const std::function<void()> &meanwhile = {})
{
    // The handler is registered before choosePopup, because opening the line shows the entry
    // modally and the handler must be waiting for it.
    EntryTyped seen;
    dialogs.answerModal([&](QDialog &d) {
        auto &e = static_cast<E &>(d);
        seen.opened = e.form().txtFileValue[1]->text();
        // Runs after box 1 is read and before the clerk types, so the other clerk's change lands
        // between loading and saving.
        if (meanwhile)
            meanwhile();
        ClerkInput::typeInto(e.form().txtFileValue[1], typed);
        QTest::mouseClick(e.okButton(), Qt::LeftButton);
        // A closed entry means OK went through; Accepted ends the modal with kept left empty.
        if (!e.isLoaded())
            return int(QDialog::Accepted);
        // Still open after OK: the save was refused, so the typed text is recorded before Close.
        seen.kept = e.form().txtFileValue[1]->text();
        // Close on an unsaved entry raises the "leave without saving" question, which callers
        // answer with the last value in answers.
        QTest::mouseClick(e.closeButton(), Qt::LeftButton);
        return int(QDialog::Rejected);
    });
    // The answers are queued in the order the messages are expected to appear.
    for (int answer : answers)
        dialogs.answerMessage(answer);
    // Opens the popup on the list's first line and chooses keyEdit, which opens the entry E and
    // sets the queued handler and answers running.
    ClerkInput::choosePopup(list, 0, QStringLiteral("keyEdit"));
    return seen;
}

// The prompts of the messages shown, in order.
QStringList prompts(const QList<ScriptedDialogs::Record> &records)
{
    // Modal records are skipped, so the counts the tests compare are counts of messages only.
    QStringList shown;
    for (const auto &r : records) {
        if (r.kind == ScriptedDialogs::Kind::Message)
            shown << r.prompt;
    }
    return shown;
}

} // namespace

void tst_CompensationWindows::initTestCase()
{
    // A failed start fails initTestCase, and Qt Test then runs none of the test functions.
    QVERIFY(t.start("MirraneCompensationTest"));
    // Three employees. The allowance-for-all test expects rows for only two of them, so the one
    // added with the extra argument is left out.
    TestSession::addEmployee(kEmployee, QStringLiteral("Santos"), QStringLiteral("Ana"), QString());
    TestSession::addEmployee(QStringLiteral("00018"), QStringLiteral("Reyes"), QStringLiteral("Ben"), QString());
    TestSession::addEmployee(
        QStringLiteral("00019"), QStringLiteral("Cruz"), QStringLiteral("Carl"), QString(), QStringLiteral("2"));
    // Sets the same rates for every employee: month 30,000, day 1,000, hour 125. The overtime
    // tests expect 9 hours to come to 1,125.00 and 1.5 hours to 187.50, which is hours × 125.
    db().exec(QStringLiteral("UPDATE tbcMaster SET MonthRate = 30000, DayRate = 1000, HourRate = 125"));
    // Attendance data for kEmployee alone; the absence window works its amounts out from it.
    db().exec(QStringLiteral("INSERT INTO tbcEmployeeAttendanceData (EmpNum, PERA, AdCom, Laundry, Subsistence,"
                             " HazardPay, Longevity) VALUES (?, 2000, 0, 150, 1500, 500, 0)"),
        {kEmployee});
    // RA and OT1 are the codes the allowance and overtime tests enter and expect to see described.
    db().exec(QStringLiteral("INSERT INTO tbcAllowCode (Code, Description) VALUES ('RA', 'Representation')"));
    db().exec(QStringLiteral("INSERT INTO tbcAttendCode (Code, Description) VALUES ('OT1', 'Regular Overtime')"));
    // The overtime picker opens at this payroll date, and new overtime lines carry it.
    gCompanySetup().setPayrollDate(QStringLiteral("09/30/2024"));
    // The absence window opens at this date. missingAttendanceDateIsToday clears it and then sets
    // it back.
    gCompanySetup().setAttendanceDate(QStringLiteral("09/15/2024"));
}

void tst_CompensationWindows::allowanceIsAddedShownAndRemoved()
{
    auto &w = open<frmAllowance>(kEmployee);
    // Header box 3 shows the name as "last, first" followed by the middle part, which is empty
    // here.
    QCOMPARE(w.form().txtFileValue[3]->text(), QStringLiteral("Santos, Ana ."));
    QCOMPARE(rows(w.list()), 0);

    // Queues RA as the code to choose when the window asks for one, so the Ctrl+A below reaches
    // the entry.
    t.pick(QStringLiteral("RA"));
    t.dialogs().answerModal([](QDialog &d) {
        auto &e = static_cast<frmAllowanceFile &>(d);
        // A new allowance: active, 0.00, this employee only, OK disabled.
        if (!e.form().chkFileValue[0]->isChecked() || e.form().txtFileValue[1]->text() != QLatin1String("0.00")
            || !e.form().optFileValue[0]->isChecked() || e.okButton()->isEnabled()
            || e.calculationList()->currentIndex() != 0)
            return int(QDialog::Rejected);
        // Return reformats the amount: 1234.5 becomes "1,234.50". If it does not, the entry is
        // rejected and the row count below fails.
        ClerkInput::typeInto(e.form().txtFileValue[1], QStringLiteral("1234.5"));
        ClerkInput::key(Qt::Key_Return);
        if (e.form().txtFileValue[1]->text() != QLatin1String("1,234.50"))
            return int(QDialog::Rejected);
        // The change enables OK, and pressing it saves and closes the entry.
        ClerkInput::clickOnItsTab(e.okButton());
        return int(QDialog::Accepted);
    });
    // Answers the success message the save raises.
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    ClerkInput::key(Qt::Key_A, Qt::ControlModifier);
    // The message upper-cases the name and keeps its trailing dot, so the prompt ends in "..".
    // Style 0 and the window title are compared too.
    QCOMPARE(t.dialogs().records().last(),
        message(QStringLiteral("Changes has been succesfully applied to SANTOS, ANA .."), 0,
            QStringLiteral("Employee Allowance")));
    QCOMPARE(rows(w.list()), 1);
    QCOMPARE(w.list()->TextMatrix(1, 0), QStringLiteral("RA"));
    // The table holds the plain value 1234.5, not the formatted text.
    QCOMPARE(
        db().scalar(QStringLiteral("SELECT Amount FROM tbhEmployeeAllowance WHERE EmpNum = ?"), {kEmployee}).toDouble(),
        1234.5);

    // The removal, matching the date granted of the active row.
    t.dialogs().answerModal([](QDialog &d) {
        auto &r = static_cast<frmDeleteAllowance &>(d);
        // The removal dialog must open with box 1 ticked and OK disabled. The test then ticks box
        // 0 and presses OK.
        if (!r.form().chkFileValue[1]->isChecked() || r.okButton()->isEnabled())
            return int(QDialog::Rejected);
        ClerkInput::clickOnItsTab(r.form().chkFileValue[0]);
        ClerkInput::clickOnItsTab(r.okButton());
        return int(QDialog::Accepted);
    });
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    // keyDelete on the first line opens the removal dialog queued above.
    ClerkInput::choosePopup(w.list(), 0, QStringLiteral("keyDelete"));
    QCOMPARE(rows(w.list()), 0);
    w.Unload();
}

void tst_CompensationWindows::percentageAllowanceOpensAsPercentage()
{
    // Percentage = 1 marks the stored allowance as a percentage; the entry must open showing it
    // so.
    db().exec(QStringLiteral("INSERT INTO tbhEmployeeAllowance (EmpNum, AllowCode, Amount, Percentage, Active)"
                             " VALUES (?, 'RA', 10, 1, 1)"),
        {kEmployee});
    auto &w = open<frmAllowance>(kEmployee);
    QCOMPARE(rows(w.list()), 1);
    bool percentage = false;
    t.dialogs().answerModal([&percentage](QDialog &d) {
        auto &e = static_cast<frmAllowanceFile &>(d);
        // Calculation index 1, the percentage label shown, the title built as "code -
        // description", and OK disabled until something changes.
        percentage = e.calculationList()->currentIndex() == 1 && e.percentageLabel()->isVisibleTo(&e)
            && e.form().txtFileValue[0]->text() == QLatin1String("RA - Representation") && !e.okButton()->isEnabled();
        // Closed without changes, so no "leave without saving" question is queued.
        ClerkInput::clickOnItsTab(e.closeButton());
        return int(QDialog::Rejected);
    });
    ClerkInput::choosePopup(w.list(), 0, QStringLiteral("keyEdit"));
    QVERIFY(percentage);
    // Opening and closing the entry must not rewrite the Percentage flag.
    QCOMPARE(db().scalar(QStringLiteral("SELECT Percentage FROM tbhEmployeeAllowance")).toInt(), 1);
    db().exec(QStringLiteral("DELETE FROM tbhEmployeeAllowance"));
    w.Unload();
}

void tst_CompensationWindows::allowanceForAllEmployees()
{
    auto &w = open<frmAllowance>(kEmployee);
    t.pick(QStringLiteral("RA"));
    t.dialogs().answerModal([](QDialog &d) {
        auto &e = static_cast<frmAllowanceFile &>(d);
        // Option 1 applies the allowance to all employees instead of this one.
        ClerkInput::clickOnItsTab(e.form().optFileValue[1]);
        ClerkInput::typeInto(e.form().txtFileValue[1], QStringLiteral("250"));
        ClerkInput::clickOnItsTab(e.okButton());
        return int(QDialog::Accepted);
    });
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    // The list is empty: Ctrl+A goes to whatever has the focus in the window.
    ClerkInput::key(Qt::Key_A, Qt::ControlModifier);
    // For all employees the message names ALL EMPLOYEES instead of the employee.
    QCOMPARE(
        t.dialogs().records().last().prompt, QStringLiteral("Changes has been succesfully applied to ALL EMPLOYEES."));
    // The two active employees; the resigned one is left out.
    QCOMPARE(db().scalar(QStringLiteral("SELECT COUNT(*) FROM tbhEmployeeAllowance")).toInt(), 2);
    db().exec(QStringLiteral("DELETE FROM tbhEmployeeAllowance"));
    w.Unload();
}

void tst_CompensationWindows::failedSaveKeepsTheEntry()
{
    // An allowance whose code has left the code table: the save is refused.
    db().exec(QStringLiteral("INSERT INTO tbhEmployeeAllowance (EmpNum, AllowCode, Amount) VALUES (?, 'XX', 5)"),
        {kEmployee});
    auto &w = open<frmAllowance>(kEmployee);
    bool kept = false;
    t.dialogs().answerModal([&kept](QDialog &d) {
        auto &e = static_cast<frmAllowanceFile &>(d);
        // The amount typed is valid, so the refusal can only come from the missing code XX.
        WindowTest::typeInto(e.form().txtFileValue[1], QStringLiteral("10"));
        ClerkInput::clickOnItsTab(e.okButton());
        // True only if the entry is still open and OK still enabled after the refused save, so the
        // clerk can try again.
        kept = e.isLoaded() && e.okButton()->isEnabled();
        ClerkInput::clickOnItsTab(e.closeButton());
        return int(QDialog::Rejected);
    });
    t.dialogs().answerMessage(Ui::Msg::AnswerOk); // the failure
    t.dialogs().answerMessage(Ui::Msg::AnswerYes); // leave without saving
    ClerkInput::choosePopup(w.list(), 0, QStringLiteral("keyEdit"));
    QVERIFY(kept);
    QList<ScriptedDialogs::Record> records;
    for (const auto &r : t.dialogs().records()) {
        if (r.kind == ScriptedDialogs::Kind::Message)
            records << r;
    }
    // Exactly two messages: the failure and the exit question, with nothing saved in between.
    QCOMPARE(records.size(), 2);
    // The failure carries this title rather than "Employee Allowance".
    QCOMPARE(records[0].title, QStringLiteral("Calvor Program"));
    QVERIFY(records[0].prompt.contains(QStringLiteral("no allowance with the code XX")));
    QCOMPARE(records[1].prompt, QStringLiteral("File has not been saved. Do you wish to exit?"));
    // The stored 5 is untouched by the 10 typed.
    QCOMPARE(db().scalar(QStringLiteral("SELECT Amount FROM tbhEmployeeAllowance")).toDouble(), 5.0);
    db().exec(QStringLiteral("DELETE FROM tbhEmployeeAllowance"));
    w.Unload();
}

void tst_CompensationWindows::amountThatCannotBeStoredIsRefused_data()
{
    // Whether the entry is set to all employees, the text typed as the amount, and the message
    // expected.
    QTest::addColumn<bool>("everyone");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("told");
    const QString noNumber
        = QStringLiteral("\"Amount\" is not a number. Please type a number (for example 7.5), or clear it.");
    const QString belowZero = QStringLiteral("Amount cannot be less than zero. Please check");
    const QString tooLarge = QStringLiteral("Amount is too large. Please check");
    // Each input runs once for this employee and once for all, so each of the four inputs is
    // checked in both scopes.
    for (const bool everyone : {false, true}) {
        const char *scope = everyone ? "all employees: " : "this employee: ";
        QTest::addRow("%sa word", scope) << everyone << QStringLiteral("abc") << noNumber;
        // Commas and two decimal points: no number, so this gets the same message as a word.
        QTest::addRow("%stwo points", scope) << everyone << QStringLiteral("12,34.5.6") << noNumber;
        // A number that parses but is too large for the column gets its own message rather than
        // the no-number one.
        QTest::addRow("%sbeyond the column", scope) << everyone << QStringLiteral("1e308") << tooLarge;
        QTest::addRow("%sbelow zero", scope) << everyone << QStringLiteral("-500") << belowZero;
    }
}

// An amount that is no number, below zero or beyond the column is refused by name
// before anything is written, for this employee or for all: no amount changes, and the
// entry stays open with what was typed.
void tst_CompensationWindows::amountThatCannotBeStoredIsRefused()
{
    QFETCH(bool, everyone);
    QFETCH(QString, typed);
    QFETCH(QString, told);
    // Two employees hold 1234.5, so the all-employees case shows that neither amount is changed.
    for (const QString &number : {kEmployee, QStringLiteral("00018")}) {
        db().exec(QStringLiteral("INSERT INTO tbhEmployeeAllowance (EmpNum, AllowCode, Amount, Percentage, Active)"
                                 " VALUES (?, 'RA', 1234.5, 0, 1)"),
            {number});
    }
    auto &w = open<frmAllowance>(kEmployee);
    QString kept;
    t.dialogs().answerModal([&](QDialog &d) {
        using E = frmAllowanceFile;
        auto &e = static_cast<E &>(d);
        // Switches the entry to all employees before typing, so the check runs in that scope.
        if (everyone)
            ClerkInput::clickOnItsTab(e.form().optFileValue[E::AllEmployeesOption]);
        ClerkInput::typeInto(e.form().txtFileValue[E::AmountBox], typed);
        ClerkInput::clickOnItsTab(e.okButton());
        // kept is set only if the refusal left the entry open with OK enabled.
        if (e.isLoaded() && e.okButton()->isEnabled())
            kept = e.form().txtFileValue[E::AmountBox]->text();
        ClerkInput::clickOnItsTab(e.closeButton());
        return int(QDialog::Rejected);
    });
    // Answers the refusal. The second answer is for the question that Close raises on the unsaved
    // entry.
    t.dialogs().answerMessage(Ui::Msg::AnswerOk); // the refusal
    t.dialogs().answerMessage(Ui::Msg::AnswerYes); // leave without saving
    ClerkInput::choosePopup(w.list(), 0, QStringLiteral("keyEdit"));
    QList<ScriptedDialogs::Record> records;
    for (const auto &r : t.dialogs().records()) {
        if (r.kind == ScriptedDialogs::Kind::Message)
            records << r;
    }
    QCOMPARE(records.size(), 2);
    // The refusal must be OkOnly with the exclamation icon, under the window's own title.
    QCOMPARE(records[0], message(told, Ui::Msg::OkOnly + Ui::Msg::Exclamation, QStringLiteral("Employee Allowance")));
    QCOMPARE(records[1].prompt, QStringLiteral("File has not been saved. Do you wish to exit?"));
    QVERIFY2(!kept.isEmpty(), "the entry stays open with the amount typed");
    QStringList amounts;
    // Reads every stored amount in employee order. QString::number turns a stored 1234.50 into
    // "1234.5", which the expected list uses.
    for (Db::Recordset rs
         = db().select(QStringLiteral("SELECT EmpNum, Amount FROM tbhEmployeeAllowance ORDER BY EmpNum"));
         !rs.eof(); rs.moveNext())
        amounts << rs.text(0) + QLatin1Char(' ') + QString::number(rs.text(1).toDouble());
    QCOMPARE(amounts, (QStringList{kEmployee + QStringLiteral(" 1234.5"), QStringLiteral("00018 1234.5")}));
    db().exec(QStringLiteral("DELETE FROM tbhEmployeeAllowance"));
    w.Unload();
}

void tst_CompensationWindows::reopenedAllowanceKeepsWhatIsNotChanged()
{
    // An inactive fixed amount granted on 03/01/2024: its entry shows it so, and a new
    // amount saved keeps the date, the status and the calculation.
    db().exec(QStringLiteral("INSERT INTO tbhEmployeeAllowance (EmpNum, AllowCode, Amount, Percentage, Active,"
                             " DateGranted) VALUES (?, 'RA', 5, 0, 0, ?)"),
        {kEmployee, QDate(2024, 3, 1)});
    auto &w = open<frmAllowance>(kEmployee);
    QStringList shown;
    t.dialogs().answerModal([&shown](QDialog &d) {
        using E = frmAllowanceFile;
        auto &e = static_cast<E &>(d);
        // Six things the entry shows: the title, the amount, the date granted, the status, the
        // scope and the calculation text with its spaces trimmed.
        shown = QStringList{e.form().txtFileValue[E::TitleBox]->text(), e.form().txtFileValue[E::AmountBox]->text(),
            e.form().dtpFileValue[E::GrantedDate]->value(),
            e.form().chkFileValue[E::ActiveCheck]->isChecked() ? "active" : "inactive",
            e.form().optFileValue[E::ThisEmployeeOption]->isChecked() ? "this employee" : "all",
            e.calculationList()->currentText().trimmed()};
        // Only the amount changes; the other five must be saved as they were shown.
        WindowTest::typeInto(e.form().txtFileValue[E::AmountBox], QStringLiteral("7.25"));
        ClerkInput::clickOnItsTab(e.okButton());
        return int(QDialog::Accepted);
    });
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    ClerkInput::choosePopup(w.list(), 0, QStringLiteral("keyEdit"));
    // The date is checked in MM/dd/yyyy form, and calculation index 0 reads "01 - Fixed Amount".
    QCOMPARE(shown,
        (QStringList{"RA - Representation", "5.00", "03/01/2024", "inactive", "this employee", "01 - Fixed Amount"}));
    Db::Recordset stored = db().select(
        QStringLiteral(
            "SELECT Amount, Active, Percentage, mdy(DateGranted) FROM tbhEmployeeAllowance WHERE EmpNum = ?"),
        {kEmployee});
    QCOMPARE(stored.text(0).toDouble(), 7.25);
    // Active 0 and Percentage 0 survive the save, and mdy() renders the date granted for the
    // comparison.
    QCOMPARE((QStringList{stored.text(1), stored.text(2), stored.text(3)}), (QStringList{"0", "0", "03/01/2024"}));
    db().exec(QStringLiteral("DELETE FROM tbhEmployeeAllowance"));
    w.Unload();
}

void tst_CompensationWindows::longPositionShowsItsStart()
{
    // The read-only boxes of the header show the start of a text too long for them (the
    // header makes room for about 66 characters).
    const QString position
        = QStringLiteral("Administrative Officer III of the Medical Records Section, Department of Internal Medicine");
    // The position description is longer than the header box can show; the employee is pointed at
    // it just below.
    db().exec(QStringLiteral("INSERT INTO tbcPosition (Code, Description) VALUES ('AO3', ?)"), {position});
    db().exec(QStringLiteral("UPDATE tbcMaster SET PositionCode = 'AO3' WHERE EmpNum = ?"), {kEmployee});
    auto &w = open<frmAllowance>(kEmployee);
    QLineEdit *box = w.form().txtFileValue[5];
    QCOMPARE(box->text(), position);
    // The full text is kept in the box, but it is wider than the box at the box's font.
    QVERIFY(box->width() < box->fontMetrics().horizontalAdvance(position));
    // The cursor at 0 keeps the start of the text in view instead of its end.
    QCOMPARE(box->cursorPosition(), 0);
    // Clears the employee's position again; the tbcPosition row stays.
    db().exec(QStringLiteral("UPDATE tbcMaster SET PositionCode = NULL WHERE EmpNum = ?"), {kEmployee});
    w.Unload();
}

void tst_CompensationWindows::nothingToAddWithoutEmployee()
{
    // No employee: Ctrl+A adds nothing.
    auto &allowance = open<frmAllowance>(QString());
    // With no employee, Ctrl+A must raise neither a code list nor a message.
    ClerkInput::key(Qt::Key_A, Qt::ControlModifier);
    auto &overtime = open<frmOvertime>(QString());
    ClerkInput::key(Qt::Key_A, Qt::ControlModifier);
    // No dialog and no message was recorded for either window.
    QVERIFY(t.dialogs().records().isEmpty());
    allowance.Unload();
    overtime.Unload();
}

void tst_CompensationWindows::newButtonAddsAnAllowance()
{
    auto &w = open<frmAllowance>(kEmployee);
    QCOMPARE(w.newButton()->text(), QStringLiteral("New"));

    // A code picked: the entry opens for it, the list hidden meanwhile.
    t.pick(QStringLiteral("RA"));
    QString title;
    bool listHidden = false;
    // The handler reads the entry's title and whether the list window is still visible, then saves
    // 300.
    t.dialogs().answerModal([&](QDialog &d) {
        auto &e = static_cast<frmAllowanceFile &>(d);
        title = e.form().txtFileValue[0]->text();
        // The list window must be hidden while its entry is open.
        listHidden = !w.isVisible();
        WindowTest::typeInto(e.form().txtFileValue[1], QStringLiteral("300"));
        ClerkInput::clickOnItsTab(e.okButton());
        return int(QDialog::Accepted);
    });
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    // The New button takes the same path as Ctrl+A: code, then entry, then the success message.
    WindowTest::clickButton(w.newButton());
    QCOMPARE(title, QStringLiteral("RA - Representation"));
    QVERIFY(listHidden);
    QCOMPARE(rows(w.list()), 1);
    QCOMPARE(
        db().scalar(QStringLiteral("SELECT Amount FROM tbhEmployeeAllowance WHERE EmpNum = ?"), {kEmployee}).toDouble(),
        300.0);

    // The code list closed: no entry opens, nothing is added.
    const qsizetype asked = t.dialogs().records().size();
    // Makes the code list close with no code chosen.
    t.closePick();
    WindowTest::clickButton(w.newButton());
    // One more record and still one row: no entry opened and nothing was added.
    QCOMPARE(t.dialogs().records().size(), asked + 1);
    QCOMPARE(rows(w.list()), 1);
    db().exec(QStringLiteral("DELETE FROM tbhEmployeeAllowance"));
    w.Unload();
}

void tst_CompensationWindows::listsAreHeadedInWords_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("expected");
    // Expected headings per window, in column order, hidden columns left out.
    QTest::newRow("allowances") << "frmAllowance"
                                << QStringList{
                                       "Code", "Description", "Amount", "Date Granted", "Status", "Calculation"};
    QTest::newRow("overtimes") << "frmOvertime"
                               << QStringList{"Emp #", "Description", "Date Rendered", "Hours", "Start Time",
                                      "Stop Time", "Type", "Payroll Date", "Status", "Line #", "Code"};
    QTest::newRow("absences") << "frmAttendance" << QStringList{"Month", "Day", "Month Rate", "Pay Date"};
}

void tst_CompensationWindows::listsAreHeadedInWords()
{
    QFETCH(QString, window);
    QFETCH(QStringList, expected);
    // One row in each of the three tables, so the list under test shows exactly one line whichever
    // window is opened.
    db().exec(QStringLiteral("INSERT INTO tbhEmployeeAllowance (EmpNum, AllowCode, Amount) VALUES (?, 'RA', 5)"),
        {kEmployee});
    db().exec(QStringLiteral("INSERT INTO tbhEmployeeOvertime (EmpNum, OTCode, DateRendered, StartTime, StopTime,"
                             " TypeOfOT, PayrollDate, Hours, Status) VALUES (?, 'OT1', ?, '08:00', '09:30', 'S', ?,"
                             " 1.5, '1')"),
        {kEmployee, QDate(2024, 9, 20), QDate(2024, 9, 30)});
    db().exec(QStringLiteral("INSERT INTO tbhEmployeeAttendance (EmpNum, PayDate, Month, Day) VALUES (?, ?, 9, 3)"),
        {kEmployee, QDate(2024, 9, 15)});

    Ui::FlexGrid *list = nullptr;
    if (window == QLatin1String("frmAllowance"))
        list = open<frmAllowance>(kEmployee).list();
    else if (window == QLatin1String("frmOvertime"))
        list = open<frmOvertime>(kEmployee).list();
    else
        list = open<frmAttendance>(kEmployee).list();
    QCOMPARE(rows(list), 1);
    QCOMPARE(headings(list), expected);

    // Unloads the window by name, since the branch above does not keep a typed reference.
    Shell::Window(window).Unload();
    // Empties all three tables, whichever window this row opened.
    for (const char *table : {"tbhEmployeeAllowance", "tbhEmployeeOvertime", "tbhEmployeeAttendance"})
        db().exec(QStringLiteral("DELETE FROM ") + QLatin1String(table));
}

void tst_CompensationWindows::overtimeIsEnteredAndNarrowed()
{
    auto &w = open<frmOvertime>(kEmployee);
    // The picker opens at the company payroll date set in initTestCase.
    QCOMPARE(w.payrollDatePicker()->date(), QDate(2024, 9, 30));
    t.dialogs().answerModal([](QDialog &d) {
        auto &e = static_cast<frmOvertimeFile &>(d);
        // A new entry starts at 0 hours with OK disabled; otherwise it is rejected and the row
        // count below fails.
        if (e.okButton()->isEnabled() || e.form().txtFileValue[1]->text() != QLatin1String("0"))
            return int(QDialog::Rejected);
        ClerkInput::typeInto(e.form().txtFileValue[2], QStringLiteral("OT1"));
        // 08:00 to 17:00 fills in 9 hours, and 9 × 125 gives 1,125.00 in box 3.
        ClerkInput::typeInto(e.startBox(), QStringLiteral("0800"));
        ClerkInput::typeInto(e.stopBox(), QStringLiteral("1700"));
        if (e.form().txtFileValue[1]->text() != QLatin1String("9")
            || e.form().txtFileValue[3]->text() != QLatin1String("1,125.00"))
            return int(QDialog::Rejected);
        ClerkInput::clickOnItsTab(e.okButton());
        return int(QDialog::Accepted);
    });
    // Yes to the save question, then Ok to the success message, in the order they appear.
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    ClerkInput::key(Qt::Key_A, Qt::ControlModifier);
    // The success message uses style 64 and the window's title.
    QCOMPARE(t.dialogs().records().last(),
        message(QStringLiteral("Overtime File(s) has been successfully saved."), 64,
            QStringLiteral("Employee Overtime File")));
    QCOMPARE(rows(w.list()), 1);
    // Column 3 holds the hours and column 7 the payroll date, the one taken from the picker.
    QCOMPARE(w.list()->TextMatrix(1, 3).toDouble(), 9.0);
    QCOMPARE(w.list()->TextMatrix(1, 7), QStringLiteral("09/30/2024"));

    // "Payroll Date" narrows the list to the picker's date.
    listPayrollDate(w, QDate(2024, 10, 15));
    QCOMPARE(rows(w.list()), 0);
    QCOMPARE(w.listFrame()->title(), QStringLiteral(" List of Overtime (0)"));
    // Going back to 09/30/2024 shows the saved line again.
    listPayrollDate(w, QDate(2024, 9, 30));
    QCOMPARE(rows(w.list()), 1);

    // Delete by the line itself; a second delete of the same line finds nothing.
    const QString id = w.list()->TextMatrix(1, 9);
    // Yes to the delete question, then Ok to the message that it was deleted.
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    ClerkInput::choosePopup(w.list(), 0, QStringLiteral("keyDelete"));
    QCOMPARE(t.dialogs().records().last().prompt, QStringLiteral("File has been successfully deleted."));
    QCOMPARE(rows(w.list()), 0);
    w.Unload();
    // Checked after the delete so the window is unloaded even when the id was missing.
    QVERIFY(!id.isEmpty());
}

void tst_CompensationWindows::overtimeReopensWithStoredHours()
{
    db().exec(QStringLiteral("INSERT INTO tbhEmployeeOvertime (EmpNum, OTCode, DateRendered, StartTime, StopTime,"
                             " TypeOfOT, PayrollDate, Hours, Status) VALUES (?, 'OT1', ?, '08:00', '09:30', 'S', ?,"
                             " 1.5, '1')"),
        {kEmployee, QDate(2024, 9, 2), QDate(2024, 9, 30)});
    auto &w = open<frmOvertime>(kEmployee);
    QCOMPARE(rows(w.list()), 1);
    bool kept = false;
    t.dialogs().answerModal([&kept](QDialog &d) {
        auto &e = static_cast<frmOvertimeFile &>(d);
        // The stored 1.5 hours, code OT1, and 1.5 × 125 = 187.50 in box 3, with OK disabled since
        // nothing changed.
        kept = e.form().txtFileValue[1]->text() == QLatin1String("1.5") && !e.okButton()->isEnabled()
            && e.form().txtFileValue[2]->text() == QLatin1String("OT1")
            && e.form().txtFileValue[3]->text() == QLatin1String("187.50");
        ClerkInput::clickOnItsTab(e.closeButton());
        // The entry is closed either way; the result only tells the two cases apart.
        return int(kept ? QDialog::Accepted : QDialog::Rejected);
    });
    ClerkInput::choosePopup(w.list(), 0, QStringLiteral("keyEdit"));
    QVERIFY(kept);
    db().exec(QStringLiteral("DELETE FROM tbhEmployeeOvertime"));
    w.Unload();
}

// A reopened line saved with another date rendered replaces that line instead of adding
// a second one beside it.
void tst_CompensationWindows::reopenedOvertimeIsCorrectedInPlace()
{
    db().exec(QStringLiteral("INSERT INTO tbhEmployeeOvertime (EmpNum, OTCode, DateRendered, StartTime, StopTime,"
                             " TypeOfOT, PayrollDate, Hours, Status) VALUES (?, 'OT1', ?, '08:00', '10:00', 'S', ?,"
                             " 2, '1')"),
        {kEmployee, QDate(2024, 9, 2), QDate(2024, 9, 30)});
    auto &w = open<frmOvertime>(kEmployee);
    QCOMPARE(rows(w.list()), 1);
    t.dialogs().answerModal([](QDialog &d) {
        auto &e = static_cast<frmOvertimeFile &>(d);
        Ui::DateBox *rendered = e.form().dtpFileValue[2];
        // The date rendered goes from 09/02/2024 to 09/03/2024, typed one section after another.
        ClerkInput::typeInto(rendered, QStringLiteral("09032024"));
        QTest::mouseClick(e.okButton(), Qt::LeftButton);
        return int(QDialog::Accepted);
    });
    // Yes to the save question, then Ok to the success message.
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    ClerkInput::choosePopup(w.list(), 0, QStringLiteral("keyEdit"));
    QCOMPARE(t.dialogs().records().last().prompt, QStringLiteral("Overtime File(s) has been successfully saved."));
    // Still one row, now dated 09/03/2024: the line was replaced, not copied.
    QCOMPARE(db().scalar(QStringLiteral("SELECT COUNT(*) FROM tbhEmployeeOvertime")).toInt(), 1);
    QCOMPARE(db().scalar(QStringLiteral("SELECT mdy(DateRendered) FROM tbhEmployeeOvertime")).toString(),
        QStringLiteral("09/03/2024"));
    QCOMPARE(rows(w.list()), 1);
    db().exec(QStringLiteral("DELETE FROM tbhEmployeeOvertime"));
    w.Unload();
}

// Clerk A opens an overtime line (2 hours, type S); clerk B saves it as 5 hours, type E;
// A types 3 and presses OK: refused in words, the 3 still in the entry, B's line kept.
// Opened again, the line shows B's values and A's change is saved, and saved again.
void tst_CompensationWindows::anotherClerksOvertimeIsNotWrittenOver()
{
    db().exec(QStringLiteral("INSERT INTO tbhEmployeeOvertime (EmpNum, OTCode, DateRendered, StartTime, StopTime,"
                             " TypeOfOT, PayrollDate, Hours, Status) VALUES (?, 'OT1', ?, '08:00', '10:00', 'S', ?,"
                             " 2, '1')"),
        {kEmployee, QDate(2024, 9, 2), QDate(2024, 9, 30)});
    // Formats the stored line as hours and type, e.g. 5 hours of type E as "5/E".
    const auto stored = []() -> QString {
        const Db::Recordset line = db().select(QStringLiteral("SELECT Hours, TypeOfOT FROM tbhEmployeeOvertime"));
        return QString::number(line.value(0).toDouble()) + QLatin1Char('/') + line.text(1);
    };
    auto &w = open<frmOvertime>(kEmployee);
    const QString sure = QStringLiteral("Are you sure you want to save?");
    const QString saved = QStringLiteral("Overtime File(s) has been successfully saved.");
    const int yes = Ui::Msg::AnswerYes;
    const int ok = Ui::Msg::AnswerOk;
    // Saved?, the refusal, leave without saving?
    const EntryTyped first
        = typeAndPressOk<frmOvertimeFile>(t.dialogs(), w.list(), QStringLiteral("3"), {yes, ok, yes}, [] {
              // Clerk B's save of the same line, run while A's entry is open: 08:00 to 13:00, 5
              // hours, type E, same payroll date.
              db().execute(Db::Call(QStringLiteral("sp_SaveEmployeeOvertime"),
                  {Db::Value::text(kEmployee), Db::Value::text(QStringLiteral("OT1")),
                      Db::Value::text(QStringLiteral("09/02/2024")), Db::Value::text(QStringLiteral("08:00")),
                      Db::Value::text(QStringLiteral("13:00")), Db::Value::text(QStringLiteral("E")),
                      Db::Value::text(QStringLiteral("09/30/2024")), Db::Value::number(5),
                      Db::Value::text(QStringLiteral("1")), Db::Value::text(QStringLiteral("OT1")),
                      Db::Value::text(QStringLiteral("09/02/2024"))}));
          });
    // The entry opened with A's 2 hours, before B's save.
    QCOMPARE(first.opened, QStringLiteral("2"));
    // After the refusal the 3 that A typed is still in the box.
    QCOMPARE(first.kept, QStringLiteral("3"));
    QStringList shown = prompts(t.dialogs().records());
    QCOMPARE(shown.size(), 3);
    QCOMPARE(shown.at(0), sure);
    // The refusal ends with the standard changed-line text for "The overtime line".
    QVERIFY2(
        shown.at(1).endsWith(TestDatabase::changedText(QStringLiteral("The overtime line"))), qPrintable(shown.at(1)));
    // B's 5 hours and type E are what the table holds.
    QCOMPARE(stored(), QStringLiteral("5/E"));

    // Opened again, the entry starts from B's line, so 3 is saved; then 4 checks that a line saved
    // by this window can be saved a second time.
    for (const char *hours : {"3", "4"}) {
        const EntryTyped again
            = typeAndPressOk<frmOvertimeFile>(t.dialogs(), w.list(), QLatin1String(hours), {yes, ok});
        // Empty: OK closed the entry, so the save went through.
        QCOMPARE(again.kept, QString());
        QCOMPARE(prompts(t.dialogs().records()).constLast(), saved);
        QCOMPARE(stored(), QLatin1String(hours) + QStringLiteral("/E"));
    }
    db().exec(QStringLiteral("DELETE FROM tbhEmployeeOvertime"));
    w.Unload();
}

// Clerk A opens an allowance (5.00, inactive); clerk B saves it as 9.00 and active; A
// types 7.25 and presses OK: refused in words, the 7.25 still in the entry, B's allowance
// kept. Opened again, A's amount is saved, and saved again.
void tst_CompensationWindows::anotherClerksAllowanceIsNotWrittenOver()
{
    db().exec(QStringLiteral("INSERT INTO tbhEmployeeAllowance (EmpNum, AllowCode, Amount, Percentage, Active)"
                             " VALUES (?, 'RA', 5, 0, 0)"),
        {kEmployee});
    // Formats the stored allowance as amount and active flag, e.g. 9 active as "9/1".
    const auto stored = []() -> QString {
        const Db::Recordset line = db().select(QStringLiteral("SELECT Amount, Active FROM tbhEmployeeAllowance"));
        return QString::number(line.value(0).toDouble()) + QLatin1Char('/') + line.text(1);
    };
    auto &w = open<frmAllowance>(kEmployee);
    const QString saved = QStringLiteral("Changes has been succesfully applied to SANTOS, ANA ..");
    const int yes = Ui::Msg::AnswerYes;
    const int ok = Ui::Msg::AnswerOk;
    // The refusal, leave without saving?
    const EntryTyped first
        = typeAndPressOk<frmAllowanceFile>(t.dialogs(), w.list(), QStringLiteral("7.25"), {ok, yes}, [] {
              // Clerk B's save of RA at 9, run while A's entry is open.
              db().execute(Db::Call(QStringLiteral("sp_SaveEmployeeAllowance"),
                  {Db::Value::text(QStringLiteral("101")), Db::Value::text(kEmployee),
                      Db::Value::text(QStringLiteral("RA")), Db::Value::number(9), Db::Value::text(QString())}));
          });
    // The entry showed A's 5.00 as it opened.
    QCOMPARE(first.opened, QStringLiteral("5.00"));
    QCOMPARE(first.kept, QStringLiteral("7.25"));
    QStringList shown = prompts(t.dialogs().records());
    // Two messages: the refusal, then the exit question raised by Close.
    QCOMPARE(shown.size(), 2);
    QVERIFY2(shown.at(0).endsWith(TestDatabase::changedText(QStringLiteral("The allowance"))), qPrintable(shown.at(0)));
    // B's amount 9 and active flag 1 stay stored.
    QCOMPARE(stored(), QStringLiteral("9/1"));

    // Opened again, A's 7.25 saves, and then 8 saves over A's own save.
    for (const char *amount : {"7.25", "8"}) {
        const EntryTyped again = typeAndPressOk<frmAllowanceFile>(t.dialogs(), w.list(), QLatin1String(amount), {ok});
        QCOMPARE(again.kept, QString());
        QCOMPARE(prompts(t.dialogs().records()).constLast(), saved);
        QCOMPARE(stored(), QLatin1String(amount) + QStringLiteral("/1"));
    }
    db().exec(QStringLiteral("DELETE FROM tbhEmployeeAllowance"));
    w.Unload();
}

// New for a code the employee has no allowance of: one another clerk added meanwhile is
// not replaced. New for a code the list shows replaces that allowance, as before.
void tst_CompensationWindows::anotherClerksNewAllowanceIsNotReplaced()
{
    auto &w = open<frmAllowance>(kEmployee);
    // Picks RA and opens a new entry. `meanwhile` runs inside it before the amount is typed; a
    // refused entry is closed with Close.
    const auto addNew = [&](const QString &amount, const std::function<void()> &meanwhile) {
        t.pick(QStringLiteral("RA"));
        t.dialogs().answerModal([&](QDialog &d) {
            auto &e = static_cast<frmAllowanceFile &>(d);
            if (meanwhile)
                meanwhile();
            WindowTest::typeInto(e.form().txtFileValue[1], amount);
            QTest::mouseClick(e.okButton(), Qt::LeftButton);
            if (!e.isLoaded())
                return int(QDialog::Accepted);
            QTest::mouseClick(e.closeButton(), Qt::LeftButton);
            return int(QDialog::Rejected);
        });
    };
    // Reads the one allowance amount stored, whichever employee holds it.
    const auto amount
        = [] { return db().scalar(QStringLiteral("SELECT Amount FROM tbhEmployeeAllowance")).toDouble(); };
    // The employee has no RA when the entry opens, but B adds one at 9 before OK is pressed.
    addNew(QStringLiteral("7.25"), [] {
        db().execute(Db::Call(QStringLiteral("sp_SaveEmployeeAllowance"),
            {Db::Value::text(QStringLiteral("101")), Db::Value::text(kEmployee), Db::Value::text(QStringLiteral("RA")),
                Db::Value::number(9), Db::Value::text(QString())}));
    });
    t.dialogs().answerMessage(Ui::Msg::AnswerOk); // the refusal
    t.dialogs().answerMessage(Ui::Msg::AnswerYes); // leave without saving
    WindowTest::clickButton(w.newButton());
    // value(0) gives an empty string when no message was recorded, so the check fails instead of
    // reading out of range.
    QVERIFY2(
        prompts(t.dialogs().records()).value(0).endsWith(TestDatabase::changedText(QStringLiteral("The allowance"))),
        qPrintable(prompts(t.dialogs().records()).value(0)));
    // B's 9 is kept, and the list shows B's allowance as its single line.
    QCOMPARE(amount(), 9.0);
    QCOMPARE(rows(w.list()), 1);

    // Now the list already shows RA, so New for RA replaces it with 7.25, with no other clerk
    // involved.
    addNew(QStringLiteral("7.25"), {});
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.newButton());
    QCOMPARE(prompts(t.dialogs().records()).constLast(),
        QStringLiteral("Changes has been succesfully applied to SANTOS, ANA .."));
    QCOMPARE(amount(), 7.25);
    db().exec(QStringLiteral("DELETE FROM tbhEmployeeAllowance"));
    w.Unload();
}

void tst_CompensationWindows::anAllowanceAnotherClerkRemovedIsNotBroughtBack_data()
{
    QTest::addColumn<bool>("forAll");
    QTest::newRow("this employee only") << false;
    QTest::newRow("all employees") << true;
}

// Clerk A opens an allowance; clerk B, in a program of its own, removes it; A types 7.25
// and presses OK, for this employee or for all: refused in words, the 7.25 still in the
// entry, nothing added again, and the list shows no allowance.
void tst_CompensationWindows::anAllowanceAnotherClerkRemovedIsNotBroughtBack()
{
    QFETCH(bool, forAll);
    // An active RA at 5 for the employee, which B is about to remove.
    db().exec(QStringLiteral("INSERT INTO tbhEmployeeAllowance (EmpNum, AllowCode, Amount, Percentage, Active)"
                             " VALUES (?, 'RA', 5, 0, 1)"),
        {kEmployee});
    auto &w = open<frmAllowance>(kEmployee);
    const EntryTyped seen = typeAndPressOk<frmAllowanceFile>(
        t.dialogs(), w.list(), QStringLiteral("7.25"), {Ui::Msg::AnswerOk, Ui::Msg::AnswerYes}, [forAll] {
            // B works on a connection of its own, opened to the session's endpoint, and removes RA
            // there.
            Db::Connection::connect(TestSession::endpoint())
                ->execute(Db::Call(QStringLiteral("sp_DeleteEmployeeAllowance"),
                    {Db::Value::text(QStringLiteral("100")), Db::Value::text(kEmployee),
                        Db::Value::text(QStringLiteral("RA")), Db::Value::text(QString()),
                        Db::Value::text(QString())}));
            // For the all-employees row the entry is switched to all employees after B's removal
            // and before A types.
            if (forAll)
                ClerkInput::clickOnItsTab(
                    Shell::Form<frmAllowanceFile>().form().optFileValue[frmAllowanceFile::AllEmployeesOption]);
        });
    // The refusal, then leave without saving?
    const QStringList shown = prompts(t.dialogs().records());
    QCOMPARE(shown.size(), 2);
    QVERIFY2(shown.at(0).endsWith(
                 QStringLiteral("The allowance that was opened is no longer in the list; it may have been changed or "
                                "removed meanwhile, in another window or by another user. Nothing was saved.")),
        qPrintable(shown.at(0)));
    QCOMPARE(seen.kept, QStringLiteral("7.25"));
    // No allowance row exists: the refused save added nothing back, for one employee or for all.
    QCOMPARE(db().scalar(QStringLiteral("SELECT COUNT(*) FROM tbhEmployeeAllowance")).toInt(), 0);
    // The list is reloaded and shows nothing.
    QCOMPARE(rows(w.list()), 0);
    w.Unload();
}

void tst_CompensationWindows::overtimeRefusesHoursThatAreNoNumber()
{
    auto &w = open<frmOvertime>(kEmployee);
    bool stayed = false;
    t.dialogs().answerModal([&stayed](QDialog &d) {
        auto &e = static_cast<frmOvertimeFile &>(d);
        ClerkInput::typeInto(e.form().txtFileValue[2], QStringLiteral("OT1"));
        // Box 1 is focused and selected so the keys below replace the hours instead of being added
        // to them.
        WindowTest::focusOn(e.form().txtFileValue[1]);
        e.form().txtFileValue[1]->selectAll();
        // "9x": a digit followed by a letter, so the text is no number.
        QTest::keyClicks(e.form().txtFileValue[1], QStringLiteral("9x"));
        ClerkInput::clickOnItsTab(e.okButton());
        // Refused: the entry stays, unsaved.
        stayed = e.isLoaded() && e.okButton()->isEnabled();
        // Then 0 hours, which is asked about and then refused with the warning checked below.
        ClerkInput::typeInto(e.form().txtFileValue[1], QStringLiteral("0"));
        ClerkInput::clickOnItsTab(e.okButton());
        // Closes the entry, which still holds no save.
        ClerkInput::clickOnItsTab(e.closeButton());
        return int(QDialog::Rejected);
    });
    t.dialogs().answerMessage(Ui::Msg::AnswerOk); // the hours are no number
    t.dialogs().answerMessage(Ui::Msg::AnswerYes); // 0 hours: asked, then refused
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    // Ctrl+A opens the entry that the handler above works through.
    ClerkInput::key(Qt::Key_A, Qt::ControlModifier);
    QVERIFY(stayed);
    // The last message recorded is the 0-hours warning.
    QCOMPARE(t.dialogs().records().last().prompt,
        QStringLiteral("WARNING: This entry for OVERTIME is invalid! Data not saved."));
    // Neither the text nor the 0 hours left a row.
    QCOMPARE(db().scalar(QStringLiteral("SELECT COUNT(*) FROM tbhEmployeeOvertime")).toInt(), 0);
    w.Unload();
}

void tst_CompensationWindows::absenceIsComputedSavedAndReloaded()
{
    auto &w = open<frmAttendance>(kEmployee);
    // The picker opens at the attendance date set in initTestCase.
    QCOMPARE(w.payrollDatePicker()->date(), QDate(2024, 9, 15));
    // Boxes 13, 8 and 7 show the month, day and hour rates set in initTestCase, formatted.
    QCOMPARE(w.form().txtFileValue[13]->text(), QStringLiteral("30,000.00"));
    QCOMPARE(w.form().txtFileValue[8]->text(), QStringLiteral("1,000.00"));
    QCOMPARE(w.form().txtFileValue[7]->text(), QStringLiteral("125.00"));

    // Add switches the window to tab 1, where the new line is entered.
    ClerkInput::clickOnItsTab(w.addButton());
    QCOMPARE(w.tabs()->currentIndex(), 1);
    // Month 9 and day 3 go in boxes 20 and 21, and 2 in box 26.
    ClerkInput::typeInto(w.form().txtFileValue[20], QStringLiteral("9"));
    ClerkInput::typeInto(w.form().txtFileValue[21], QStringLiteral("3"));
    ClerkInput::typeInto(w.form().txtFileValue[26], QStringLiteral("2"));
    // Box 22 is filled with 30, the number of days in September.
    QCOMPARE(w.form().txtFileValue[22]->text(), QStringLiteral("30"));
    // 2 × the day rate of 1,000 gives 2,000.00.
    QCOMPARE(w.form().txtFileValue[17]->text(), QStringLiteral("2,000.00"));
    QCOMPARE(w.form().txtFileValue[18]->text(), QStringLiteral("233.33"));
    // The total is the two amounts above added: 2,000.00 + 233.33 = 2,233.33.
    QCOMPARE(w.form().txtFileValue[19]->text(), QStringLiteral("2,233.33"));
    QVERIFY(w.saveButton()->isEnabled());

    // Yes to the save question.
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    ClerkInput::clickOnItsTab(w.saveButton());
    QCOMPARE(t.dialogs().records().last().prompt, QStringLiteral("Are you sure you want to save the changes?"));
    QCOMPARE(rows(w.list()), 1);
    // Column 20 holds the pay date, which is the attendance date.
    QCOMPARE(w.list()->TextMatrix(1, 20), QStringLiteral("09/15/2024"));
    // After the save the entry is cleared and AttendanceId is back at 0, so no line is loaded.
    QCOMPARE(w.form().txtFileValue[20]->text(), QString());
    QCOMPARE(w.AttendanceId, qint64(0));

    // The line back in the entry, its amounts worked out again.
    ClerkInput::clickCell(w.list(), 0, 0);
    QVERIFY(w.AttendanceId > 0);
    QCOMPARE(w.form().txtFileValue[20]->text(), QStringLiteral("9"));
    // The total is worked out again on loading, and it must come to the same 2,233.33.
    QCOMPARE(w.form().txtFileValue[19]->text(), QStringLiteral("2,233.33"));
    QVERIFY(w.removeButton()->isEnabled());

    // Yes to the delete question, then Ok to the message that it was deleted.
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    ClerkInput::clickOnItsTab(w.removeButton());
    QCOMPARE(t.dialogs().records().last().prompt, QStringLiteral("Attendance record has been successfully deleted."));
    QCOMPARE(rows(w.list()), 0);
    // The removal clears the loaded id as well as the list.
    QCOMPARE(w.AttendanceId, qint64(0));
    w.Unload();
}

void tst_CompensationWindows::absenceRefusesMonthOutOfRange_data()
{
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("woHours");
    // woHours empty means 2 goes in box 26; otherwise the hours go in box 27 and box 26 stays
    // empty.
    QTest::addColumn<QString>("refusal");
    const QString month = QStringLiteral("The Month must be a whole number from 1 to 12.");
    const QString day = QStringLiteral("The Day must be a whole number from 1 to 31.");
    // Month 13, a fraction and an empty month all get the month message.
    QTest::newRow("month 13") << "13"
                              << "1"
                              << "" << month;
    QTest::newRow("month 1.5") << "1.5"
                               << "1"
                               << "" << month;
    QTest::newRow("month empty") << ""
                                 << "1"
                                 << "" << month;
    QTest::newRow("day 32") << "1"
                            << "32"
                            << "" << day;
    QTest::newRow("day empty") << "1"
                               << ""
                               << "" << day;
    // Hours in box 27 alone, with box 26 left empty, count as an empty entry.
    QTest::newRow("hours alone give nothing") << "1"
                                              << "1"
                                              << "4"
                                              << "Can't save an empty entry. Please fill up the necessary fields.";
}

void tst_CompensationWindows::absenceRefusesMonthOutOfRange()
{
    QFETCH(QString, month);
    QFETCH(QString, day);
    QFETCH(QString, woHours);
    QFETCH(QString, refusal);
    auto &w = open<frmAttendance>(kEmployee);
    ClerkInput::clickOnItsTab(w.addButton());
    ClerkInput::typeInto(w.form().txtFileValue[20], month);
    ClerkInput::typeInto(w.form().txtFileValue[21], day);
    // Box 26 is filled whenever no hours are given, so only the month or the day can be at fault.
    if (woHours.isEmpty())
        ClerkInput::typeInto(w.form().txtFileValue[26], QStringLiteral("2"));
    else
        ClerkInput::typeInto(w.form().txtFileValue[27], woHours);
    // Ok for the refusal.
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    ClerkInput::clickOnItsTab(w.saveButton());
    QCOMPARE(t.dialogs().records().last().prompt, refusal);
    // Whatever the refusal, nothing is stored.
    QCOMPARE(db().scalar(QStringLiteral("SELECT COUNT(*) FROM tbhEmployeeAttendance")).toInt(), 0);
    w.Unload();
}

void tst_CompensationWindows::missingAttendanceDateIsToday()
{
    // Clears the company attendance date so the window has no date to start from.
    gCompanySetup().setAttendanceDate(QString());
    auto &w = open<frmAttendance>(kEmployee);
    // Opening the window raises no message.
    QVERIFY(t.dialogs().records().isEmpty());
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    // The message appears only when Add is pressed; it uses style 48 and the window's title.
    ClerkInput::clickOnItsTab(w.addButton());
    QCOMPARE(t.dialogs().records().last(),
        message(QStringLiteral("The company's attendance date is not set or is not a date. Today's date is used "
                               "instead; please check the company profile."),
            48, QStringLiteral("Employee Absences")));
    // Date box 1 falls back to today's date from Core::Clock, in MM/dd/yyyy form.
    QCOMPARE(w.form().dtpFileValue[1]->value(), Core::Clock::today().toString(QStringLiteral("MM/dd/yyyy")));
    w.Unload();
    // Qt Test runs the slots in the order they are declared, and absenceRefusesMonthOutOfRange,
    // declared after this one, needs the date back.
    gCompanySetup().setAttendanceDate(QStringLiteral("09/15/2024"));
}

// Creates the application and runs every test slot of the class.
QTEST_MAIN(tst_CompensationWindows)
#include "tst_CompensationWindows.moc"
