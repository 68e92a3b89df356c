/*
 * Drives the custom calendar status form the way a clerk would, through its grid, entry box and
 * buttons, and checks both what the grid shows and what the tbpCustomCalendarStatus table holds.
 * Qt Test calls init and cleanup around each test slot. init empties the table and installs a
 * fresh ScriptedDialogs, so every dialog the form raises is answered from a queue and logged as a
 * Record. Answers must be queued before the click or key that raises their dialog. cleanup fails
 * the test if a dialog arrived unscripted or a queued answer went unused. The helpers find widgets
 * by object name, read the grid back as text, and read or write the table directly.
 */
#include "../shell/TestSession.h"
#include "../support/ClerkInput.h"

#include "TestDatabase.h"
#include "platform/ui/EntryBox.h"
#include "setup/frmCustomCalendarStatus.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTableWidget>

#include <memory>

using Ui::ScriptedDialogs;
using Record = ScriptedDialogs::Record;
using Col = frmCustomCalendarStatus::Column;

namespace {

// Both prompts are compared verbatim with the logged records, so any change in the form's wording
// must be made here too.
const QString kAskSave = QStringLiteral("Are you sure you want to save changes?");
const QString kSaved = QStringLiteral("Data has been successfully saved.");

// Builds the Record a message box is expected to leave in the log; records are compared whole, so
// prompt and style must both match exactly.
Record message(const QString &prompt, int style)
{
    return {ScriptedDialogs::Kind::Message, prompt, style, QString()};
}

// Looks the grid up by object name, so the form's grid must keep the name mshList.
QTableWidget &grid(QWidget &w)
{
    return *w.findChild<QTableWidget *>(QStringLiteral("mshList"));
}

Ui::EntryBox &entry(QWidget &w)
{
    return *w.findChild<Ui::EntryBox *>(QStringLiteral("txtEntry"));
}

// Takes the object name, such as "cmdSave" or "cmdDelete", and clicks that button through
// ClerkInput.
void click(QWidget &w, const char *button)
{
    ClerkInput::clickButton(w.findChild<QPushButton *>(QLatin1String(button)));
}

// Clicks the centre of the cell's visual rectangle on the viewport, so the view handles the click
// as it would a user's; the cell has to lie within the viewport for the point to land on it.
void clickCell(QWidget &w, int row, int column)
{
    QTableWidget &g = grid(w);
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(row, column)).center());
}

// The grid's rows, columns 1 to 6.
QList<QStringList> shown(QWidget &w)
{
    // Cells that were never given an item read as empty strings, so an untouched row compares
    // equal to QStringList(6, QString()).
    QTableWidget &g = grid(w);
    QList<QStringList> rows;
    for (int r = 0; r < g.rowCount(); ++r) {
        QStringList row;
        for (int c = Col::Department; c < Col::ColumnCount; ++c)
            row << (g.item(r, c) ? g.item(r, c)->text() : QString());
        rows << row;
    }
    return rows;
}

// Puts rows into the grid as if they had been typed: number, days per year, days per
// month, hours per day.
void enterRows(QWidget &w, const QList<QStringList> &rows)
{
    // Sets items directly, so no Enter handling and no employee lookup runs; department and name
    // cells stay empty until the form fills them itself.
    QTableWidget &g = grid(w);
    g.setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const int columns[] = {Col::EmployeeNumber, Col::YearDays, Col::MonthDays, Col::DayHours};
        // Every input row needs at least four strings, in the order number, days per year, days
        // per month, hours per day.
        for (int i = 0; i < 4; ++i)
            g.setItem(r, columns[i], new QTableWidgetItem(rows.at(r).at(i)));
    }
}

// Sorted by EmpNum, so expected lists must be written in number order whatever order the grid or
// the insert used.
QList<QStringList> stored()
{
    return TestDatabase::rows(TestSession::db().select(
        QStringLiteral("SELECT EmpNum, YearDays, MonthDays, DayHours FROM tbpCustomCalendarStatus ORDER BY EmpNum")));
}

void store(const QList<QStringList> &rows)
{
    auto &c = TestSession::db();
    c.exec(QStringLiteral("DELETE FROM tbpCustomCalendarStatus"));
    for (const QStringList &r : rows) {
        c.exec(QStringLiteral("INSERT INTO tbpCustomCalendarStatus (EmpNum, YearDays, MonthDays, DayHours)"
                              " VALUES (?, ?, ?, ?)"),
            {r.at(0), r.at(1).toDouble(), r.at(2).toDouble(), r.at(3).toDouble()});
    }
}

} // namespace

// The custom calendar status editor: the grid and its entry box, the employee lookup,
// deleting rows, and the save that replaces the table as a whole or not at all.
class tst_frmCustomCalendarStatus : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each _data slot supplies the rows that its namesake runs once per row.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void opensOnTheStoredRows();
    void enterMovesThroughARow();
    void keyboardOnlyEntry();
    void unknownNumberOpensThePickList_data();
    void unknownNumberOpensThePickList();
    void enterOnTheLastRowNeedsAnEmployee();
    void deleteRow();
    void saveReplacesTheTable();
    void incompleteRowsAreListedFirst();
    void refusedBeforeAnythingIsWritten_data();
    void refusedBeforeAnythingIsWritten();
    void duplicateFoundQuicklyInALongTable();
    void failureMidwayKeepsTheOldRows();
    void saveOfNothingShowsTheDesignRow();

private:
    frmCustomCalendarStatus &open();

    // Holds the queued answers and the log of every dialog raised; Install keeps it in place while
    // it lives.
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<ScriptedDialogs::Install> m_installed;
};

void tst_frmCustomCalendarStatus::initTestCase()
{
    TestSession::prepare("MirraneCustomCalendarTest");
    QVERIFY(TestSession::start());
    TestSession::addDepartment(QStringLiteral("NUR"), QStringLiteral("Nursing Service"));
    TestSession::addDepartment(QStringLiteral("ER"), QStringLiteral("Emergency Room"));
    TestSession::addEmployee(
        QStringLiteral("00017"), QStringLiteral("Santos"), QStringLiteral("Maria"), QStringLiteral("NUR"));
    TestSession::addEmployee(
        QStringLiteral("00012"), QStringLiteral("Abad"), QStringLiteral("Luis"), QStringLiteral("NUR"));
    TestSession::addEmployee(
        QStringLiteral("00030"), QStringLiteral("Cruz"), QStringLiteral("Rosa"), QStringLiteral("ER"));
}

void tst_frmCustomCalendarStatus::cleanupTestCase()
{
    TestSession::stop();
}

void tst_frmCustomCalendarStatus::init()
{
    // Every test starts from an empty table, which the form shows as the design's single empty
    // row.
    store({});
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_installed = std::make_unique<ScriptedDialogs::Install>(*m_dialogs);
}

void tst_frmCustomCalendarStatus::cleanup()
{
    // Checked before the teardown, so a stray dialog or an unused answer fails the test it belongs
    // to.
    QVERIFY2(m_dialogs->unexpected().isEmpty(), qPrintable(m_dialogs->unexpected().join('\n')));
    QCOMPARE(m_dialogs->pendingAnswers(), 0);
    // The Install is dropped before the ScriptedDialogs it was built from.
    m_installed.reset();
    m_dialogs.reset();
    // Releases the windows the shell keeps, so no form carries state into the next test.
    Shell::WindowRegistry::instance().releaseAll();
}

frmCustomCalendarStatus &tst_frmCustomCalendarStatus::open()
{
    auto &w = Shell::Form<frmCustomCalendarStatus>();
    w.Show();
    return w;
}

void tst_frmCustomCalendarStatus::opensOnTheStoredRows()
{
    // An empty table: the design's one empty row.
    auto &w = open();
    QCOMPARE(shown(w), (QList<QStringList>{QStringList(6, QString())}));
    QCOMPARE(grid(w).horizontalHeaderItem(Col::DayHours)->text(), QStringLiteral("Hours per Day"));
    QVERIFY(!entry(w).isVisible());
    // The second open() is not captured and the test keeps reading through w, so it relies on
    // Shell::Form handing back the same form after Unload.
    w.Unload();

    store({{"00030", "313", "26", "8"}, {"00017", "261", "22", "8"}});
    open();
    // The grid orders rows by department, not by number: 00030 (Emergency Room) comes before 00017
    // (Nursing Service).
    QCOMPARE(shown(w),
        (QList<QStringList>{{"Emergency Room", "00030", "Cruz, Rosa", "313", "26", "8"},
            {"Nursing Service", "00017", "Santos, Maria", "261", "22", "8"}}));
}

void tst_frmCustomCalendarStatus::enterMovesThroughARow()
{
    auto &w = open();
    QTableWidget &g = grid(w);
    Ui::EntryBox &box = entry(w);

    // Clicking a cell that is filled in from the employee shows no entry box.
    clickCell(w, 0, Col::EmployeeName);
    QVERIFY(!box.isVisible());

    clickCell(w, 0, Col::EmployeeNumber);
    QVERIFY(box.isVisible());
    // Enter on a known number fills the department and name from the employee and moves on to days
    // per year.
    QTest::keyClicks(&box, QStringLiteral("00017"));
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(shown(w).at(0).mid(0, 3), (QStringList{"Nursing Service", "00017", "Santos, Maria"}));
    QCOMPARE(g.currentColumn(), int(Col::YearDays));
    QVERIFY(box.isVisible());

    // Figures take digits only; letters, the point and the sign are dropped.
    QTest::keyClicks(&box, QStringLiteral("2a6-1.x"));
    QCOMPARE(box.text(), QStringLiteral("261"));
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClicks(&box, QStringLiteral("22"));
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(g.currentColumn(), int(Col::DayHours));
    QTest::keyClicks(&box, QStringLiteral("8"));
    QTest::keyClick(&box, Qt::Key_Return);

    // After the last figure of the last row: a new row, on its employee number.
    QCOMPARE(shown(w),
        (QList<QStringList>{
            {"Nursing Service", "00017", "Santos, Maria", "261", "22", "8"}, QStringList(6, QString())}));
    QCOMPARE(g.currentRow(), 1);
    QCOMPARE(g.currentColumn(), int(Col::EmployeeNumber));
    QVERIFY(box.isVisible());

    // Typed text reaches the cell only through Enter; an apostrophe becomes a backquote.
    QTest::keyClicks(&box, QStringLiteral("o'x"));
    // The box upper-cases as it goes, so "o'x" reads "O`X".
    QCOMPARE(box.text(), QStringLiteral("O`X"));
    // Clicking elsewhere without Enter drops the typed text, and the box takes up the value of the
    // clicked cell, "22".
    clickCell(w, 0, Col::MonthDays);
    QCOMPARE(shown(w).at(1).at(1), QString());
    QCOMPARE(box.text(), QStringLiteral("22"));

    // Enter on the last figure of a row that is not the last moves to the next row.
    clickCell(w, 0, Col::DayHours);
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(g.currentRow(), 1);
    QCOMPARE(g.currentColumn(), int(Col::EmployeeNumber));
}

// A clerk's keyboard: whatever has the focus gets the keys, and Enter walks the row
// number -> days per year -> days per month -> hours per day -> next row's number.
void tst_frmCustomCalendarStatus::keyboardOnlyEntry()
{
    auto &w = open();
    // The focus widget is only set once the window is active, and the typing below goes wherever
    // the focus is.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTableWidget &g = grid(w);
    Ui::EntryBox &box = entry(w);
    clickCell(w, 0, Col::EmployeeNumber);
    // Types into whatever holds the focus rather than into the box, so the test fails if Enter
    // leaves the focus anywhere else.
    const auto type = [](const QString &keys) {
        QVERIFY(QApplication::focusWidget());
        QTest::keyClicks(QApplication::focusWidget(), keys);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    };
    type(QStringLiteral("00017"));
    QCOMPARE(g.currentColumn(), int(Col::YearDays));
    QCOMPARE(QApplication::focusWidget(), &box);
    type(QStringLiteral("261"));
    QCOMPARE(g.currentColumn(), int(Col::MonthDays));
    QCOMPARE(QApplication::focusWidget(), &box);
    type(QStringLiteral("22"));
    QCOMPARE(g.currentColumn(), int(Col::DayHours));
    QVERIFY(box.isVisible());
    QCOMPARE(QApplication::focusWidget(), &box);
    type(QStringLiteral("8"));
    QCOMPARE(g.currentRow(), 1);
    QCOMPARE(g.currentColumn(), int(Col::EmployeeNumber));
    QVERIFY(box.isVisible());
    QCOMPARE(QApplication::focusWidget(), &box);
    QCOMPARE(shown(w).at(0), (QStringList{"Nursing Service", "00017", "Santos, Maria", "261", "22", "8"}));

    // Esc closes the window, as everywhere.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!w.isVisible());
}

void tst_frmCustomCalendarStatus::unknownNumberOpensThePickList_data()
{
    // The typed text is never a known number, so every row opens the pick list.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("picked"); // "" cancels the pick list
    QTest::addColumn<QStringList>("row");

    QTest::newRow("pick") << "ABA"
                          << "00012" << QStringList{"Nursing Service", "00012", "Abad, Luis"};
    QTest::newRow("empty number, pick") << ""
                                        << "00030" << QStringList{"Emergency Room", "00030", "Cruz, Rosa"};
    // The department cell keeps what it had.
    QTest::newRow("cancel") << "99999"
                            << "" << QStringList{"Nursing Service", "", ""};
}

void tst_frmCustomCalendarStatus::unknownNumberOpensThePickList()
{
    QFETCH(QString, typed);
    QFETCH(QString, picked);
    QFETCH(QStringList, row);

    auto &w = open();
    enterRows(w, {{"00017", "", "", ""}});
    // enterRows leaves department and name empty, so they are set by hand to check what cancel
    // keeps.
    grid(w).setItem(0, Col::Department, new QTableWidgetItem(QStringLiteral("Nursing Service")));
    grid(w).setItem(0, Col::EmployeeName, new QTableWidgetItem(QStringLiteral("Santos, Maria")));

    clickCell(w, 0, Col::EmployeeNumber);
    Ui::EntryBox &box = entry(w);
    // Clearing first makes the number come from typed alone, whatever the box took from the cell.
    box.clear();
    QTest::keyClicks(&box, typed);
    // The answer is queued before Enter because the pick list opens during the key press.
    if (picked.isEmpty())
        m_dialogs->cancelModal();
    else
        m_dialogs->answerPick(picked);
    QTest::keyClick(&box, Qt::Key_Return);

    // Exactly one modal is raised, even for an empty number, and it moves to days per year whether
    // it was picked or cancelled.
    QCOMPARE(m_dialogs->records().size(), 1);
    QCOMPARE(m_dialogs->records().at(0).kind, ScriptedDialogs::Kind::Modal);
    QCOMPARE(shown(w).at(0).mid(0, 3), row);
    QCOMPARE(grid(w).currentColumn(), int(Col::YearDays));
}

void tst_frmCustomCalendarStatus::enterOnTheLastRowNeedsAnEmployee()
{
    auto &w = open();
    // A figure on the only row, with no employee, makes Enter warn instead of adding a row.
    clickCell(w, 0, Col::DayHours);
    QTest::keyClicks(&entry(w), QStringLiteral("8"));
    m_dialogs->answerMessage(Ui::Msg::AnswerOk);
    QTest::keyClick(&entry(w), Qt::Key_Return);

    QCOMPARE(m_dialogs->records(), (QList<Record>{message(QStringLiteral("Please select employee."), 48)}));
    QCOMPARE(grid(w).rowCount(), 1);
    // The cursor goes to the department column, the box is hidden, and the typed 8 stays in the
    // hours cell (index 5 of shown).
    QCOMPARE(grid(w).currentColumn(), int(Col::Department));
    QVERIFY(!entry(w).isVisible());
    QCOMPARE(shown(w).at(0).at(5), QStringLiteral("8"));
}

void tst_frmCustomCalendarStatus::deleteRow()
{
    auto &w = open();
    enterRows(w, {{"00017", "261", "22", "8"}, {"00030", "313", "26", "8"}});
    const QString ask = QStringLiteral("Are you sure you want to delete the selected row?");

    // Any column of row 0 selects that row for deletion.
    grid(w).setCurrentCell(0, Col::YearDays);
    m_dialogs->answerMessage(Ui::Msg::AnswerNo);
    click(w, "cmdDelete");
    QCOMPARE(grid(w).rowCount(), 2);

    m_dialogs->answerMessage(Ui::Msg::AnswerYes);
    click(w, "cmdDelete");
    // The department and name stay empty because enterRows never filled them.
    QCOMPARE(shown(w), (QList<QStringList>{{"", "00030", "", "313", "26", "8"}}));

    // The last row is blanked, not removed.
    m_dialogs->answerMessage(Ui::Msg::AnswerYes);
    click(w, "cmdDelete");
    QCOMPARE(shown(w), (QList<QStringList>{QStringList(6, QString())}));
    // Each of the three clicks asks the same question, including the one answered No.
    QCOMPARE(m_dialogs->records(), (QList<Record>(3, message(ask, 36))));
    QVERIFY(stored().isEmpty()); // the table changes only on Save
}

void tst_frmCustomCalendarStatus::saveReplacesTheTable()
{
    store({{"00012", "365", "30", "8"}});
    auto &w = open();
    // " 00030 " is stored as "00030", and the blank third row is left out without being listed as
    // incomplete.
    enterRows(w, {{"00017", "261", "22", "8"}, {" 00030 ", "313", "26", "10"}, {"", "", "", ""}});

    // Asked first; No writes nothing.
    m_dialogs->answerMessage(Ui::Msg::AnswerNo);
    click(w, "cmdSave");
    QCOMPARE(stored(), (QList<QStringList>{{"00012", "365", "30", "8"}}));

    m_dialogs->answerMessage(Ui::Msg::AnswerYes);
    m_dialogs->answerMessage(Ui::Msg::AnswerOk);
    click(w, "cmdSave");
    // The No round logs only the question; the Yes round logs the question and the confirmation.
    QCOMPARE(m_dialogs->records(), (QList<Record>{message(kAskSave, 36), message(kAskSave, 36), message(kSaved, 64)}));
    // The old 00012 row is gone, so a save replaces the table rather than merging into it.
    QCOMPARE(stored(), (QList<QStringList>{{"00017", "261", "22", "8"}, {"00030", "313", "26", "10"}}));
    // The grid shows the table as stored now.
    QCOMPARE(shown(w),
        (QList<QStringList>{{"Emergency Room", "00030", "Cruz, Rosa", "313", "26", "10"},
            {"Nursing Service", "00017", "Santos, Maria", "261", "22", "8"}}));
}

void tst_frmCustomCalendarStatus::incompleteRowsAreListedFirst()
{
    store({{"00012", "365", "30", "8"}});
    auto &w = open();
    // A single space counts as missing, as in row 2's days per month.
    enterRows(w, {{"00017", "261", "22", "8"}, {"00030", "313", " ", ""}, {"", "250", "", ""}});
    const QString listed = QStringLiteral("These rows are incomplete and will not be saved:\n\n"
                                          "Row 2 (00030): no days per month, hours per day\n"
                                          "Row 3: no employee number, days per month, hours per day\n\n"
                                          "Save the other rows?");

    // Listed before anything is written; No keeps the table as it was.
    m_dialogs->answerMessage(Ui::Msg::AnswerYes);
    m_dialogs->answerMessage(Ui::Msg::AnswerNo);
    click(w, "cmdSave");
    // The list is shown only after the save question is answered Yes; rows are numbered from 1,
    // with the employee number in brackets where there is one.
    QCOMPARE(m_dialogs->records(), (QList<Record>{message(kAskSave, 36), message(listed, 52)}));
    QCOMPARE(stored(), (QList<QStringList>{{"00012", "365", "30", "8"}}));
    QCOMPARE(grid(w).rowCount(), 3);

    // Yes saves the complete rows only.
    m_dialogs->answerMessage(Ui::Msg::AnswerYes);
    // A full save of incomplete rows takes three answers: the save question, the incomplete list
    // and the confirmation.
    m_dialogs->answerMessage(Ui::Msg::AnswerYes);
    m_dialogs->answerMessage(Ui::Msg::AnswerOk);
    click(w, "cmdSave");
    QCOMPARE(stored(), (QList<QStringList>{{"00017", "261", "22", "8"}}));
}

void tst_frmCustomCalendarStatus::refusedBeforeAnythingIsWritten_data()
{
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("duplicate employee")
        << QList<QStringList>{{"00017", "261", "22", "8"}, {"00030", "313", "26", "8"}, {"00017 ", "250", "21", "8"}}
        << "Employee 00017 is entered in row 1 and in row 3; an employee has one row only.\n\n"
           "Nothing has been saved.";
    QTest::newRow("days per year not a number")
        << QList<QStringList>{{"00017", "261", "22", "8"}, {"00030", "3l3", "26", "8"}}
        << "The days per year of row 2 (00030) is not a number: \"3l3\".\n\nNothing has been saved.";
    QTest::newRow("hours per day not a number")
        << QList<QStringList>{{"00017", "261", "22", "8; DELETE"}}
        << "The hours per day of row 1 (00017) is not a number: \"8; DELETE\".\n\nNothing has been saved.";
}

void tst_frmCustomCalendarStatus::refusedBeforeAnythingIsWritten()
{
    QFETCH(QList<QStringList>, rows);
    QFETCH(QString, refusal);
    store({{"00012", "365", "30", "8"}});
    auto &w = open();
    enterRows(w, rows);

    m_dialogs->answerMessage(Ui::Msg::AnswerYes);
    m_dialogs->answerMessage(Ui::Msg::AnswerOk);
    click(w, "cmdSave");
    QCOMPARE(m_dialogs->records(), (QList<Record>{message(kAskSave, 36), message(refusal, 48)}));
    QCOMPARE(stored(), (QList<QStringList>{{"00012", "365", "30", "8"}}));
    // The grid keeps the refused rows so they can be corrected.
    QCOMPARE(grid(w).rowCount(), rows.size()); // the rows stay for the user to correct
}

// Thirty thousand rows with the duplicate at the end: answered at once, not after a
// comparison of every pair.
void tst_frmCustomCalendarStatus::duplicateFoundQuicklyInALongTable()
{
    auto &w = open();
    QList<QStringList> rows;
    constexpr int kRows = 30000;
    for (int i = 0; i < kRows; ++i)
        rows << QStringList{QStringLiteral("E%1").arg(i, 5, 10, QLatin1Char('0')), "261", "22", "8"};
    // Row 30001 spells E00007 in lower case, and it is still reported against row 8 (index 7), so
    // the comparison ignores case and the message uses the later spelling.
    rows << QStringList{"e00007", "261", "22", "8"};
    enterRows(w, rows);

    m_dialogs->answerMessage(Ui::Msg::AnswerYes);
    m_dialogs->answerMessage(Ui::Msg::AnswerOk);
    QElapsedTimer clock;
    clock.start();
    click(w, "cmdSave");
    // The whole save, refusal included, must finish within three seconds.
    QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(m_dialogs->records().at(1).prompt,
        QStringLiteral("Employee e00007 is entered in row 8 and in row %1; an employee has one row only.\n\n"
                       "Nothing has been saved.")
            .arg(kRows + 1));
    QVERIFY(stored().isEmpty());
}

void tst_frmCustomCalendarStatus::failureMidwayKeepsTheOldRows()
{
    store({{"00012", "365", "30", "8"}, {"00017", "261", "22", "8"}});
    auto &c = TestSession::db();
    // The database refuses the second of the rows to save.
    c.exec(QStringLiteral("CREATE TRIGGER tst_refuse_row BEFORE INSERT ON tbpCustomCalendarStatus"
                          " WHEN NEW.EmpNum = '00030' BEGIN SELECT RAISE(ABORT, 'refused by the test'); END"));
    auto &w = open();
    enterRows(w, {{"00017", "250", "21", "8"}, {"00030", "313", "26", "8"}});

    m_dialogs->answerMessage(Ui::Msg::AnswerYes);
    m_dialogs->answerMessage(Ui::Msg::AnswerOk);
    click(w, "cmdSave");
    // Dropped right after the click so the trigger cannot reach any later test.
    c.exec(QStringLiteral("DROP TRIGGER tst_refuse_row"));

    QCOMPARE(m_dialogs->records().size(), 2);
    QVERIFY(m_dialogs->records().at(1).prompt.startsWith(
        QStringLiteral("Saving the custom calendar statuses could not be completed.")));
    QCOMPARE(m_dialogs->records().at(1).style, 16);
    // 00017 still holds 261, not 250, so the delete and the inserts are undone together.
    QCOMPARE(stored(), (QList<QStringList>{{"00012", "365", "30", "8"}, {"00017", "261", "22", "8"}}));
    // Index 3 is days per year of the first row, which keeps the user's 250.
    QCOMPARE(shown(w).at(0).at(3), QStringLiteral("250")); // the user's rows are still there
}

void tst_frmCustomCalendarStatus::saveOfNothingShowsTheDesignRow()
{
    store({{"00012", "365", "30", "8"}});
    auto &w = open();
    // A row with only a number is incomplete, so answering Yes to the list saves no rows and
    // empties the table.
    enterRows(w, {{"00017", "", "", ""}});

    m_dialogs->answerMessage(Ui::Msg::AnswerYes);
    m_dialogs->answerMessage(Ui::Msg::AnswerYes);
    m_dialogs->answerMessage(Ui::Msg::AnswerOk);
    click(w, "cmdSave");
    QVERIFY(stored().isEmpty());
    // The grid shows the emptied table, not the row that was not saved.
    QCOMPARE(shown(w), (QList<QStringList>{QStringList(6, QString())}));
}

// Creates the QApplication the widgets need; the moc include follows because the Q_OBJECT test
// class is defined in this .cpp file.
QTEST_MAIN(tst_frmCustomCalendarStatus)
#include "tst_frmCustomCalendarStatus.moc"
