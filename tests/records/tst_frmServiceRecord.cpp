/*
 * Drives the service record list for employee 00012 and the entry window it opens, checking the
 * grid, the calls sent and the message boxes shown. The New button and Ctrl+E (View/Edit) hide the
 * list and show the entry window; Ctrl+D deletes the current row after a question. The entry
 * window saves with the Save button or F2 after an "Are you sure" question, and Cancel or Esc asks
 * first while anything is unsaved; closing it shows the list again, read afresh. initTestCase
 * seeds the code tables the entry boxes are checked against, and init empties
 * tbcEmployeeServiceRecord before every test. saveLine writes lines past both windows, standing
 * for the employee file or another clerk's session.
 */
#include "SheetTest.h"

#include "platform/ui/DateBox.h"
#include "platform/ui/EntryBox.h"
#include "records/frmServiceRecord.h"
#include "records/frmServiceRecordFile.h"
#include "shell/modMirrane.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace SheetTest;

// The service record list and its entry window.
class tst_frmServiceRecord : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { t.stop(); }
    void init();
    void cleanup() { t.end(); }

    void addsALineInTheEntryWindow();
    void opensAndDeletesTheCurrentLine();
    void emptyListOpensAndDeletesNothing();
    void employeeFileLineLandsInTheList();
    void employeeFileLineSavesAgain();
    void closingAsksWhileUnsaved();
    void correctionReplacesTheLineOpened();
    void correctionRefusesAnotherClerksLaterSave();
    void amountsThatCannotBeStoredAreRefused_data();
    void amountsThatCannotBeStoredAreRefused();

private:
    // The list window the shell holds; the tests reach it again after the entry window closes.
    static frmServiceRecord &list() { return Shell::Form<frmServiceRecord>(); }
    // The entry window the shell holds; its ActionMade is 0 when opened by New and 1 when opened
    // by View/Edit.
    static frmServiceRecordFile &entry() { return Shell::Form<frmServiceRecordFile>(); }
    // Calls the save procedure with each value passed as text, in the order given; the procedure's
    // own parameter order decides what each value means.
    static void saveLine(const QStringList &values)
    {
        Db::Call call(QStringLiteral("sp_SaveEmployeeServiceRecord"));
        for (const QString &v : values)
            call << Db::Value::text(v);
        TestSession::db().execute(call);
    }
    // Two lines of one start date, at the annual rates 1,500 and 2,000.
    static void saveTwoLinesOf00012()
    {
        // Both lines start 03/01/2021, so only their rates tell them apart in the list and in the
        // delete call.
        for (const char *rate : {"1500", "2000"}) {
            // Twenty-four values in the order the entry window's save call uses, ending in an
            // empty free-text remark and an empty end status.
            saveLine({"00012", "03/01/2021", "", "P1", QLatin1String(rate), "A", "250", "M", "T1", "C1", "R1", "0", "0",
                "0", "0", "0", "0", "0", "0", "E", gEmployeeCode, "NUR", "", ""});
        }
    }
    // Counts every line in the table, of every employee, which is enough because init empties it.
    static int lines()
    {
        return TestSession::db().scalar(QStringLiteral("SELECT COUNT(*) FROM tbcEmployeeServiceRecord")).toInt();
    }

    WindowTest t;
};

// The title of the entry window's message boxes.
const QString kEntryTitle = QStringLiteral("Employee Service Record File");
// The title of the list window's message boxes.
const QString kListTitle = QStringLiteral("Employee Service Record");

void tst_frmServiceRecord::initTestCase()
{
    QVERIFY(t.start("MirraneServiceRecordTest"));
    TestSession::addDepartment(QStringLiteral("NUR"), QStringLiteral("Nursing Service"));
    TestSession::addEmployee(
        QStringLiteral("00012"), QStringLiteral("Abad"), QStringLiteral("Luis"), QStringLiteral("NUR"));
    // Seeds one position, company, employment type and two remarks; R9 is "OTHERS", the remark
    // that makes the entry window show a box for details. P2, used by one test, is not among the
    // positions seeded.
    for (const auto &[table, code, description] : {std::tuple("tbcPosition", "P1", "Staff Nurse"),
             std::tuple("tbcCompany", "C1", "City Hospital"), std::tuple("tbcEmployType", "T1", "Permanent"),
             std::tuple("tbcSerRemarks", "R1", "Promotion"), std::tuple("tbcSerRemarks", "R9", "OTHERS")}) {
        // The table name is spliced in with arg, while code and description go as bound
        // parameters.
        exec(QStringLiteral("INSERT INTO %1 (Code, Description) VALUES (?, ?)").arg(QLatin1String(table)),
            {QLatin1String(code), QLatin1String(description)});
    }
}

void tst_frmServiceRecord::init()
{
    t.begin();
    // Each test then starts with no lines, so the row counts and lines() can be compared exactly.
    exec(QStringLiteral("DELETE FROM tbcEmployeeServiceRecord"));
}

void tst_frmServiceRecord::addsALineInTheEntryWindow()
{
    open(QStringLiteral("frmServiceRecord"), QStringLiteral("00012"));
    frmServiceRecord &w = list();
    // With no lines to show, the grid starts disabled.
    QVERIFY(!w.list()->isEnabled());
    QTest::mouseClick(w.newButton(), Qt::LeftButton);
    // New hides the list while the entry window is up.
    QVERIFY(!w.isShown());
    frmServiceRecordFile &e = entry();
    QVERIFY(e.isShown());
    QCOMPARE(e.ActionMade, 0);
    QCOMPARE(e.box(0)->text(), QStringLiteral("00012"));
    // The rate box starts at 0.00, not empty.
    QCOMPARE(e.box(4)->text(), QStringLiteral("0.00"));
    QCOMPARE(e.form().lblDescription[1]->text(), QString());
    // Save stays disabled until something is typed.
    QVERIFY(!e.button(frmServiceRecordFile::Button::Save)->isEnabled());
    QVERIFY(e.box(17)->isEnabled());
    // The details box stays hidden until a remark calling for it is chosen.
    QVERIFY(!e.box(19)->isVisibleTo(e.detailsFrame()->parentWidget()));

    // The date is typed as bare digits, month first, and shows in the save call as 01/15/2020.
    type(e.form().dtpFileValue[0], QStringLiteral("01152020"));
    type(e.box(1), QStringLiteral("zz"));
    // Codes are upper-cased as typed, so "zz" becomes "ZZ".
    QCOMPARE(e.box(1)->text(), QStringLiteral("ZZ"));
    type(e.box(2), QStringLiteral("C1"));
    type(e.box(3), QStringLiteral("T1"));
    // The grouped amount "12,345.5" is read as 12345.50 and sent with two decimals.
    type(e.box(4), QStringLiteral("12,345.5"));
    type(e.box(5), QStringLiteral("A"));
    type(e.box(6), QStringLiteral("1500"));
    type(e.box(7), QStringLiteral("M"));
    type(e.box(8), QStringLiteral("R9"));
    // Choosing R9, "OTHERS", shows the details box.
    QVERIFY(e.box(19)->isVisibleTo(e.detailsFrame()->parentWidget()));
    // The apostrophe is sent as a backquote and upper-cased, giving 'DETAIL`S' in the call.
    type(e.box(19), QStringLiteral("detail's"));
    type(e.box(17), QStringLiteral("on leave"));
    // The other amounts are in the details, which F6 shows.
    press(e.box(17), Qt::Key_F6);
    type(e.box(12), QStringLiteral("2000"));

    // The unknown position is refused, nothing is asked or sent.
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    QTest::mouseClick(e.button(frmServiceRecordFile::Button::Save), Qt::LeftButton);
    QCOMPARE(t.dialogs().records(),
        QList<Record>{message(QStringLiteral("Invalid Position Code. Please check."), 64, kEntryTitle)});
    QCOMPARE(lines(), 0);

    type(e.box(1), QStringLiteral("P1"));
    // SaveCall shows the call the save would send, so every value is checked before the save runs:
    // rate 12345.50, allowance 1500.00, and the amount typed in the details, 2000.00, in the
    // fourth of the eight amounts.
    QCOMPARE(e.SaveCall().text(),
        QStringLiteral("sp_SaveEmployeeServiceRecord '00012','01/15/2020','','P1',12345.50,'A',1500.00,'M','T1','C1',"
                       "'R9',0.00,0.00,0.00,2000.00,0.00,0.00,0.00,0.00,'E','")
            + gEmployeeCode + QStringLiteral("','','DETAIL`S','ON LEAVE'"));
    // Yes answers the save question and OK the success box, in the order they are raised.
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    QTest::keyClick(e.box(1), Qt::Key_F2);
    // The records start with the earlier refusal, so mid(1) skips it.
    QCOMPARE(t.dialogs().records().mid(1),
        (QList<Record>{message(QStringLiteral("Are you sure you want to save?"), 4, kEntryTitle),
            message(QStringLiteral("ServiceRecord File has been successfully saved."), 64, kEntryTitle)}));
    // After a save, Save is disabled again and the entry window stays open for more changes.
    QVERIFY(!e.button(frmServiceRecordFile::Button::Save)->isEnabled());
    QVERIFY(e.isShown());

    // Closed: the list shows the line, read afresh.
    QTest::mouseClick(e.button(frmServiceRecordFile::Button::Cancel), Qt::LeftButton);
    QVERIFY(!e.isLoaded());
    QVERIFY(w.isShown());
    // Two rows are the heading row and the one line saved.
    QCOMPARE(w.list()->Rows(), 2);
    QCOMPARE(w.list()->TextMatrix(1, 1), QStringLiteral("01/15/2020"));
    // The line has no end date, so its end-date cell is empty.
    QCOMPARE(w.list()->TextMatrix(1, 2), QString());
    QCOMPARE(w.list()->TextMatrix(1, 4), QStringLiteral("12,345.50"));
    QCOMPARE(w.list()->TextMatrix(1, 6), QStringLiteral("1,500.00"));
    // The position shows by its description, not by the code typed.
    QCOMPARE(w.list()->TextMatrix(1, 21), QStringLiteral("Staff Nurse"));
    QCOMPARE(w.list()->TextMatrix(1, 23), QStringLiteral("DETAIL`S"));
    // The rate column is given no width, though it holds the grouped amount the tests read from
    // it.
    QCOMPARE(w.list()->ColWidth(4), 0);
}

void tst_frmServiceRecord::opensAndDeletesTheCurrentLine()
{
    saveTwoLinesOf00012();
    open(QStringLiteral("frmServiceRecord"), QStringLiteral("00012"));
    frmServiceRecord &w = list();
    // The heading row and the two lines saved directly.
    QCOMPARE(w.list()->Rows(), 3);
    QCOMPARE(w.list()->TextMatrix(1, 4), QStringLiteral("1,500.00"));

    // View/Edit hands the row over: descriptions, amounts as numbers.
    w.list()->setRow(2);
    press(w.list(), Qt::Key_E, Qt::ControlModifier);
    frmServiceRecordFile &e = entry();
    QVERIFY(e.isShown());
    QCOMPARE(e.ActionMade, 1);
    // The rate is handed over as a number, and the position field holds the description while box
    // 1 shows the code.
    QCOMPARE(e.ServiceRecordSalary, 2000.0);
    QCOMPARE(e.ServiceRecordPositionCode, QStringLiteral("Staff Nurse"));
    QCOMPARE(e.box(1)->text(), QStringLiteral("P1"));
    QCOMPARE(e.box(4)->text(), QStringLiteral("2,000.00"));
    QCOMPARE(e.form().dtpFileValue[0]->value(), QStringLiteral("03/01/2021"));
    // The first description label shows the employee's department name.
    QCOMPARE(e.form().lblDescription[0]->text(), QStringLiteral("Nursing Service"));
    // Nothing changed yet, so Save is disabled and Cancel below closes without a question.
    QVERIFY(!e.button(frmServiceRecordFile::Button::Save)->isEnabled());
    WindowTest::clickButton(e.button(frmServiceRecordFile::Button::Cancel));
    QVERIFY(w.isShown());

    // The line shown as 1,500.00 is the one deleted.
    w.list()->setRow(1);
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    press(w.list(), Qt::Key_D, Qt::ControlModifier);
    // The delete call names the line by employee, start date and rate.
    QCOMPARE(w.SqlText, QStringLiteral("sp_DeleteEmployeeServiceRecord '00012','03/01/2021',1500.00"));
    QCOMPARE(t.dialogs().records(),
        (QList<Record>{message(QStringLiteral("Are you sure you want to ERASE this file?"), 4, kListTitle),
            message(QStringLiteral("File has been successfully deleted."), 64, kListTitle)}));
    // One line is left after the grid is read afresh, and it is the 2,000 one.
    QCOMPARE(w.list()->Rows(), 2);
    QCOMPARE(w.list()->TextMatrix(1, 4), QStringLiteral("2,000.00"));
    QCOMPARE(w.list()->ColWidth(4), 0);
}

void tst_frmServiceRecord::emptyListOpensAndDeletesNothing()
{
    open(QStringLiteral("frmServiceRecord"), QStringLiteral("00012"));
    frmServiceRecord &w = list();
    // The keys go to the Close button because the grid is disabled; with no rows, neither shortcut
    // opens, deletes or asks anything.
    press(w.closeButton(), Qt::Key_E, Qt::ControlModifier);
    press(w.closeButton(), Qt::Key_D, Qt::ControlModifier);
    QVERIFY(t.dialogs().records().isEmpty());
    QVERIFY(!entry().isLoaded());
    QVERIFY(w.isShown());
}

void tst_frmServiceRecord::employeeFileLineLandsInTheList()
{
    // The employee file's short form: no free-text remark, no end status.
    saveLine({"00012", "06/01/2022", "", "P1", "30000", "A", "0", "M", "T1", "2", "R1", "0", "0", "0", "0", "0", "0",
        "0", "0", "S", gEmployeeCode, "NUR"});
    open(QStringLiteral("frmServiceRecord"), QStringLiteral("00012"));
    frmServiceRecord &w = list();
    QCOMPARE(w.list()->Rows(), 2);
    QCOMPARE(w.list()->TextMatrix(1, 1), QStringLiteral("06/01/2022"));
    QCOMPARE(w.list()->TextMatrix(1, 4), QStringLiteral("30,000.00"));
    // The short form has no free-text remark, so column 23 stays empty.
    QCOMPARE(w.list()->TextMatrix(1, 23), QString());
    // The columns shown are headed in words.
    QStringList headings;
    // Only the columns not hidden are collected, in grid order.
    for (int c = 0; c < w.list()->Cols(); ++c) {
        if (!w.list()->isColumnHidden(c))
            headings << w.list()->model()->headerData(c, Qt::Horizontal).toString();
    }
    QCOMPARE(headings, (QStringList{"Start Date", "End Date", "Designation", "Status", "Remarks"}));
}

// A line the employee file wrote names the company it writes (code 2), which the list
// of companies holds: opened with Ctrl+E and given another rate, it saves.
void tst_frmServiceRecord::employeeFileLineSavesAgain()
{
    saveLine({"00012", "06/01/2022", "", "P1", "30000", "A", "0", "M", "T1", "2", "R1", "0", "0", "0", "0", "0", "0",
        "0", "0", "S", gEmployeeCode, "NUR"});
    open(QStringLiteral("frmServiceRecord"), QStringLiteral("00012"));
    frmServiceRecord &w = list();
    w.list()->setRow(1);
    press(w.list(), Qt::Key_E, Qt::ControlModifier);
    frmServiceRecordFile &e = entry();
    QVERIFY(e.isShown());
    // Company 2, as the employee file wrote it, shows in the box and passes the company check on
    // save.
    QCOMPARE(e.box(2)->text(), QStringLiteral("2"));
    type(e.box(4), QStringLiteral("31000"));
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    QTest::keyClick(e.box(4), Qt::Key_F2);
    QCOMPARE(t.dialogs().records().last().prompt, QStringLiteral("ServiceRecord File has been successfully saved."));
    // The saved line keeps company 2 and now has the rate 31000.
    QCOMPARE(TestSession::db()
                 .scalar(QStringLiteral("SELECT CompanyCode FROM tbcEmployeeServiceRecord WHERE AnnualRate = 31000"))
                 .toString(),
        QStringLiteral("2"));
    // Still one line: the save replaced the line opened instead of adding one.
    QCOMPARE(lines(), 1);
    // Leaving the rate box shows the amount grouped; the line saved is not asked about.
    QTest::mouseClick(e.button(frmServiceRecordFile::Button::Cancel), Qt::LeftButton);
    QVERIFY(!e.isLoaded());
}

void tst_frmServiceRecord::closingAsksWhileUnsaved()
{
    open(QStringLiteral("frmServiceRecord"), QStringLiteral("00012"));
    WindowTest::clickButton(list().newButton());
    frmServiceRecordFile &e = entry();
    // An end date, typed as digits, is something unsaved: it enables Save and disables box 17.
    type(e.form().dtpFileValue[1], QStringLiteral("12312022"));
    QVERIFY(!e.box(17)->isEnabled());
    QVERIFY(e.button(frmServiceRecordFile::Button::Save)->isEnabled());
    // No keeps the entry window open when Esc asks.
    t.dialogs().answerMessage(Ui::Msg::AnswerNo);
    QTest::keyClick(e.box(1), Qt::Key_Escape);
    QVERIFY(e.isLoaded());
    // F7 empties the boxes but the employee number.
    press(e.box(1), Qt::Key_F7);
    // The end date goes back to its empty mask, "--/--/----", and box 17 is enabled again.
    QCOMPARE(e.form().dtpFileValue[1]->value(), QStringLiteral("--/--/----"));
    QVERIFY(e.box(17)->isEnabled());
    QCOMPARE(e.box(0)->text(), QStringLiteral("00012"));
    // F7's emptying still leaves the window unsaved, so Cancel asks again and this Yes closes it.
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    WindowTest::clickButton(e.button(frmServiceRecordFile::Button::Cancel));
    QVERIFY(!e.isLoaded());
    QVERIFY(list().isShown());
    // Both closings asked the same question, with style 4.
    const Record ask = message(QStringLiteral("File has not been saved. Do you wish to exit?"), 4, kEntryTitle);
    QCOMPARE(t.dialogs().records(), (QList<Record>{ask, ask}));
}

// A line opened with View/Edit and saved with another rate and start date replaces that
// line; saved again it is still one line. A new line of the name of one there is refused.
void tst_frmServiceRecord::correctionReplacesTheLineOpened()
{
    saveTwoLinesOf00012();
    open(QStringLiteral("frmServiceRecord"), QStringLiteral("00012"));
    frmServiceRecord &w = list();
    w.list()->setRow(2);
    press(w.list(), Qt::Key_E, Qt::ControlModifier);
    frmServiceRecordFile &e = entry();
    QVERIFY(e.isShown());
    // The start date moves to 03/02/2021, so the second save has to find the line by what the
    // first save wrote.
    type(e.form().dtpFileValue[0], QStringLiteral("03022021"));
    type(e.box(4), QStringLiteral("2100"));
    // Two saves, the second at 2150; after each there are still two lines, so both replaced the
    // line opened.
    for (int save = 0; save < 2; ++save) {
        if (save == 1)
            type(e.box(4), QStringLiteral("2150"));
        t.dialogs().answerMessage(Ui::Msg::AnswerYes);
        t.dialogs().answerMessage(Ui::Msg::AnswerOk);
        QTest::keyClick(e.box(4), Qt::Key_F2);
        QCOMPARE(
            t.dialogs().records().last().prompt, QStringLiteral("ServiceRecord File has been successfully saved."));
        QCOMPARE(lines(), 2);
    }
    QTest::mouseClick(e.button(frmServiceRecordFile::Button::Cancel), Qt::LeftButton);
    // The list, read afresh, keeps the 1,500 line in row 1 and shows the corrected line in row 2.
    QCOMPARE(w.list()->Rows(), 3);
    QCOMPARE(w.list()->TextMatrix(1, 4), QStringLiteral("1,500.00"));
    QCOMPARE(w.list()->TextMatrix(2, 1), QStringLiteral("03/02/2021"));
    QCOMPARE(w.list()->TextMatrix(2, 4), QStringLiteral("2,150.00"));

    // Adding stays adding: a line of the start and rate of one there is refused.
    QTest::mouseClick(w.newButton(), Qt::LeftButton);
    // The same entry window, opened again by New, goes back to adding.
    QCOMPARE(e.ActionMade, 0);
    // These values repeat the 1,500 line's start date and rate.
    type(e.form().dtpFileValue[0], QStringLiteral("03012021"));
    type(e.box(1), QStringLiteral("P1"));
    type(e.box(2), QStringLiteral("C1"));
    type(e.box(3), QStringLiteral("T1"));
    type(e.box(4), QStringLiteral("1500"));
    type(e.box(5), QStringLiteral("A"));
    type(e.box(7), QStringLiteral("M"));
    type(e.box(8), QStringLiteral("R1"));
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    press(e.box(8), Qt::Key_F2);
    // Only the end of the refusal is fixed here; the whole text is shown if it fails.
    QVERIFY2(t.dialogs().records().last().prompt.endsWith(
                 QLatin1String("The employee already has a service record line starting 03/01/2021 with that annual "
                               "rate. Open that line to change it.")),
        qPrintable(t.dialogs().records().last().prompt));
    QCOMPARE(lines(), 2);
    // Save stays enabled after the refusal, so the Cancel below asks and the queued Yes closes it.
    QVERIFY(e.button(frmServiceRecordFile::Button::Save)->isEnabled());
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    QTest::mouseClick(e.button(frmServiceRecordFile::Button::Cancel), Qt::LeftButton);
}

// A correction of a line that another clerk saved after the list was read is refused in
// words: their values stay, nothing is added, the boxes keep what was typed.
void tst_frmServiceRecord::correctionRefusesAnotherClerksLaterSave()
{
    saveTwoLinesOf00012();
    open(QStringLiteral("frmServiceRecord"), QStringLiteral("00012"));
    frmServiceRecord &w = list();
    // Row 1 holds the 1,500 line, the one the direct save below writes over.
    w.list()->setRow(1);
    press(w.list(), Qt::Key_E, Qt::ControlModifier);
    frmServiceRecordFile &e = entry();
    QVERIFY(e.isShown());
    // The employee file saves the line with another position meanwhile.
    saveLine({"00012", "03/01/2021", "", "P2", "1500", "A", "0", "M", "T1", "C1", "R1", "0", "0", "0", "0", "0", "0",
        "0", "0", "E", gEmployeeCode, "NUR"});
    type(e.box(4), QStringLiteral("1600"));
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    QTest::keyClick(e.box(4), Qt::Key_F2);
    // Only this part of the refusal is fixed, so the text around it may change.
    QVERIFY2(t.dialogs().records().last().prompt.contains(
                 QLatin1String("The service record line was changed after this window opened it, in another "
                               "window or by another user. Nothing was saved; open it again to see what it holds "
                               "now, then make your change again.")),
        qPrintable(t.dialogs().records().last().prompt));
    QCOMPARE(lines(), 2);
    // The line still holds P2, so the refused save changed nothing.
    QCOMPARE(TestSession::db()
                 .scalar(QStringLiteral("SELECT PositionCode FROM tbcEmployeeServiceRecord WHERE AnnualRate = 1500"))
                 .toString(),
        QStringLiteral("P2"));
    // Either form of the typed rate passes, plain or grouped, since the box may have reformatted
    // it.
    QVERIFY2(QStringList({"1600", "1,600.00"}).contains(e.box(4)->text()), qPrintable(e.box(4)->text()));
    QVERIFY(e.button(frmServiceRecordFile::Button::Save)->isEnabled());
    // The box still holds unsaved text, so Cancel asks and this Yes closes it.
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    QTest::mouseClick(e.button(frmServiceRecordFile::Button::Cancel), Qt::LeftButton);
}

void tst_frmServiceRecord::amountsThatCannotBeStoredAreRefused_data()
{
    // The number of the entry box that gets the bad amount.
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    // The exact text of the refusal box expected.
    QTest::addColumn<QString>("told");
    QTest::newRow("annual rate below zero") << 4 << "-5000"
                                            << "Annual Rate cannot be less than zero. Please check";
    QTest::newRow("monthly rate below zero") << 9 << "-5"
                                             << "Monthly Rate cannot be less than zero. Please check";
    // 1e308 is a valid number, but too large for the column it is stored in.
    QTest::newRow("allowance beyond the column") << 6 << "1e308"
                                                 << "Total Allowance is too large. Please check";
    QTest::newRow("hazard pay no number")
        << 11 << "12,34.5"
        << "\"Hazard Pay\" is not a number. Please type a number (for example 7.5), or clear it.";
}

// An amount below zero, beyond its column or no number is refused by its name before the
// question; nothing is written.
void tst_frmServiceRecord::amountsThatCannotBeStoredAreRefused()
{
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, told);
    open(QStringLiteral("frmServiceRecord"), QStringLiteral("00012"));
    QTest::mouseClick(list().newButton(), Qt::LeftButton);
    frmServiceRecordFile &e = entry();
    type(e.form().dtpFileValue[0], QStringLiteral("03012021"));
    // Every box the save checks first is given a valid value, so the only fault left is the amount
    // typed below.
    for (const auto &[number, text] : {std::pair(1, "P1"), std::pair(2, "C1"), std::pair(3, "T1"), std::pair(4, "1500"),
             std::pair(5, "A"), std::pair(7, "M"), std::pair(8, "R1")})
        type(e.box(number), QLatin1String(text));
    // The details button, found by its object name, shows the details as F6 does.
    auto *details = e.findChild<QPushButton *>(QStringLiteral("cmdShowDetails"));
    QVERIFY(details);
    QTest::mouseClick(details, Qt::LeftButton);
    QVERIFY(e.DetailsShown);
    type(e.box(box), typed);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    QTest::mouseClick(e.button(frmServiceRecordFile::Button::Save), Qt::LeftButton);
    // One box only, OkOnly with Exclamation: the save question is never reached.
    QCOMPARE(t.dialogs().records(), QList<Record>{message(told, Ui::Msg::OkOnly + Ui::Msg::Exclamation, kEntryTitle)});
    QCOMPARE(lines(), 0);
    // QTRY_COMPARE waits until focus comes back to the refused box.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(e.box(box)));
    // The typed values are unsaved, so Cancel asks and this Yes closes the window.
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    QTest::mouseClick(e.button(frmServiceRecordFile::Button::Cancel), Qt::LeftButton);
    QVERIFY(!e.isLoaded());
}

QTEST_MAIN(tst_frmServiceRecord)
#include "tst_frmServiceRecord.moc"
