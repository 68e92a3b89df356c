/*
 * Tests the medical records window, whose editor sits inside the window itself, with Add, Save and
 * Remove against a real test database. initTestCase fixes the clock to 6 May 2024, so new entries
 * get 05/06/2024 dates. It also seeds department NUR, three employees and two record types; init
 * clears the records before each test. Pick lists and messages are answered from a queue filled
 * before the click or key that raises them. Results are checked against records() read from the
 * database, grid cells and the editor's boxes, and the logged messages are counted through
 * messages().
 */
#include "WindowTest.h"

#include "platform/core/Clock.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MemoBox.h"
#include "records/frmMedicalRecord.h"
#include "shell/WindowKit.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using Record = Ui::ScriptedDialogs::Record;
using Kind = Ui::ScriptedDialogs::Kind;

// The medical records window: the editor's Add, Save and Remove on a real database,
// its refusals, and an editor that never outlives the employee it was filled for.
class tst_frmMedicalRecord : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { t.stop(); }
    void init();
    void cleanup() { t.end(); }

    void addSaveAndRemove();
    void saveRefusals_data();
    void saveRefusals();
    void removeTakesTheLoadedKey();
    void walkClearsTheEditor();
    void repickOpensAnotherEmployee();
    void correctionReplacesTheLoadedRecord();

private:
    static frmMedicalRecord &window() { return Shell::Form<frmMedicalRecord>(); }
    // Every message of this window carries the title Medical Record Profile.
    static Record message(const QString &prompt, int style)
    {
        return {Kind::Message, prompt, style, QStringLiteral("Medical Record Profile")};
    }
    static void open(const QString &number)
    {
        QVERIFY(Shell::OpenForEmployee(QStringLiteral("frmMedicalRecord"), number));
        WindowTest::activateMain();
    }
    // An employee's records as code|description|from date, ordered by code and then date.
    static QStringList records(const QString &number);
    // The messages asked (the pick lists left out).
    QList<Record> messages() const
    {
        QList<Record> out;
        for (const Record &r : t.dialogs().records()) {
            if (r.kind == Kind::Message)
                out << r;
        }
        return out;
    }
    // Saves a record through the editor: Add, the code, the description, Save.
    void addRecord(const QString &code, const QString &description, const QString &from);

    // Mutable so the const messages() can read the dialog log.
    mutable WindowTest t;
};

const QString kSaved = QStringLiteral("MedicalRecord entry has been successfully saved.");
const QString kAskRemove = QStringLiteral("Are you sure you want to remove this MedicalRecord?");
const QString kRemoved = QStringLiteral("MedicalRecord has been successfully removed.");

void tst_frmMedicalRecord::initTestCase()
{
    QVERIFY(t.start("MirraneMedicalRecordTest"));
    // A fixed clock gives Add its 05/06/2024 default dates and makes the date asserts repeatable.
    Core::Clock::setFixed(QDateTime(QDate(2024, 5, 6), QTime(9, 0)));
    TestSession::addDepartment(QStringLiteral("NUR"), QStringLiteral("Nursing Service"));
    TestSession::addEmployee(
        QStringLiteral("00017"), QStringLiteral("Santos"), QStringLiteral("Maria"), QStringLiteral("NUR"));
    TestSession::addEmployee(
        QStringLiteral("00012"), QStringLiteral("Abad"), QStringLiteral("Luis"), QStringLiteral("NUR"));
    // 00020 is in ER, so the NUR walk covers two employees.
    TestSession::addEmployee(
        QStringLiteral("00020"), QStringLiteral("Lim"), QStringLiteral("Paolo"), QStringLiteral("ER"));
    TestSession::db().exec(QStringLiteral("INSERT INTO tbcMedType (Code, Description) VALUES (?, ?), (?, ?)"),
        {QStringLiteral("AP"), QStringLiteral("Annual Physical"), QStringLiteral("DT"), QStringLiteral("Dental")});
}

void tst_frmMedicalRecord::init()
{
    t.begin();
    TestSession::db().exec(QStringLiteral("DELETE FROM tbhMedicalRecord"));
}

QStringList tst_frmMedicalRecord::records(const QString &number)
{
    QStringList out;
    // mdy() renders the date as mm/dd/yyyy, matching what the editor shows.
    Db::Recordset rows = TestSession::db().select(
        QStringLiteral("SELECT MedCode, Description, mdy(DateFrom) AS DateFrom FROM tbhMedicalRecord"
                       " WHERE EmpNum = ? ORDER BY MedCode, DateFrom"),
        {number});
    for (; !rows.eof(); rows.moveNext())
        out << rows.text("MedCode") + QLatin1Char('|') + rows.text("Description") + QLatin1Char('|')
                + rows.text("DateFrom");
    return out;
}

void tst_frmMedicalRecord::addRecord(const QString &code, const QString &description, const QString &from)
{
    frmMedicalRecord &w = window();
    WindowTest::clickButton(w.addButton());
    // Fails the test if Add did not switch the editor to a new entry; being inside a helper, the
    // caller still continues.
    QVERIFY(w.IsNewEntry);
    t.pick(code);
    // The list button opens the pick list, answered with the code queued above.
    WindowTest::clickButton(w.form().cmdShowList[7]);
    ClerkInput::typeInto(w.form().memoFileValue[8], description);
    WindowTest::typeInto(w.form().dtpFileValue[0], from);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.saveButton());
}

// Done when: Add, the code from objMedType, Save: the message and the row; Remove with
// Yes deletes it; the last one removed leaves the no-items line and Remove disabled.
void tst_frmMedicalRecord::addSaveAndRemove()
{
    open(QStringLiteral("00017"));
    frmMedicalRecord &w = window();
    // Empty table: zero in the title, the grid disabled, Save and Remove disabled.
    QCOMPARE(w.listFrame()->title(), QStringLiteral(" List of MedRec (0)"));
    QVERIFY(!w.list()->isEnabled());
    QVERIFY(!w.saveButton()->isEnabled());
    QVERIFY(!w.removeButton()->isEnabled());

    // Add: today's dates, Save enabled.
    WindowTest::clickButton(w.addButton());
    // Both dates default to today from the fixed clock.
    QCOMPARE(w.form().dtpFileValue[0]->value(), QStringLiteral("05/06/2024"));
    QCOMPARE(w.form().dtpFileValue[1]->value(), QStringLiteral("05/06/2024"));
    QVERIFY(w.saveButton()->isEnabled());
    t.pick(QStringLiteral("AP"));
    WindowTest::clickButton(w.form().cmdShowList[7]);
    // The pick fills the code box, and the label shows that code's description.
    QCOMPARE(w.form().txtFileValue[7]->text(), QStringLiteral("AP"));
    QCOMPARE(w.form().lblDescription[7]->text(), QStringLiteral("Annual Physical"));
    ClerkInput::typeInto(w.form().memoFileValue[8], QStringLiteral("Chest X-ray, O'Neil"));
    // Clearing To saves no end date, and the grid's column 3 stays empty.
    WindowTest::typeInto(w.form().dtpFileValue[1], QString());
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.saveButton());

    QCOMPARE(messages(), QList<Record>{message(kSaved, Ui::Msg::OkOnly)});
    // The apostrophe in O'Neil is stored as a backtick.
    QCOMPARE(records(QStringLiteral("00017")), QStringList{QStringLiteral("AP|Chest X-ray, O`Neil|05/06/2024")});
    QVERIFY(w.list()->isEnabled());
    QCOMPARE(w.list()->TextMatrix(1, 0), QStringLiteral("Annual Physical"));
    QCOMPARE(w.list()->TextMatrix(1, 3), QString());
    // After a save, Save turns off and the editor no longer holds a new entry.
    QVERIFY(!w.saveButton()->isEnabled());
    QVERIFY(!w.IsNewEntry);

    // A second record; a click loads the first row, Remove with Yes deletes it.
    addRecord(QStringLiteral("DT"), QStringLiteral("Cleaning"), QStringLiteral("02/01/2024"));
    // Two records now: AP from the first add, DT from addRecord.
    QCOMPARE(records(QStringLiteral("00017")).size(), 2);
    WindowTest::clickCell(w.list(), 0, 0);
    // The code of the row the click loaded, to show that row is the one removed.
    const QString first = w.form().txtFileValue[7]->text();
    QVERIFY(w.removeButton()->isEnabled());
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.removeButton());
    QCOMPARE(records(QStringLiteral("00017")).size(), 1);
    QVERIFY(!records(QStringLiteral("00017")).first().startsWith(first));
    // The remaining record is in the editor.
    QVERIFY(w.removeButton()->isEnabled());
    QCOMPARE(w.form().txtFileValue[7]->text() + QLatin1Char('|') + w.form().memoFileValue[8]->text() + QLatin1Char('|')
            + w.form().dtpFileValue[0]->value(),
        records(QStringLiteral("00017")).first());

    // The last one: Ctrl+D, Yes; the no-items line, the editor cleared, Remove disabled.
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::activateMain();
    WindowTest::focusOn(w.list());
    // Ctrl+D on the grid removes like the Remove button and uses the same Yes/Ok answers.
    QTest::keyClick(w.list(), Qt::Key_D, Qt::ControlModifier);
    QVERIFY(records(QStringLiteral("00017")).isEmpty());
    QVERIFY(!w.list()->isEnabled());
    QCOMPARE(w.list()->TextMatrix(0, 0), QStringLiteral("There are no items in this view."));
    QVERIFY(!w.removeButton()->isEnabled());
    QCOMPARE(w.form().txtFileValue[7]->text(), QString());
    // The cleared editor falls back to today's date, not to an empty date.
    QCOMPARE(w.form().dtpFileValue[0]->value(), QStringLiteral("05/06/2024"));

    // Nothing loaded: Ctrl+D asks nothing and removes nothing.
    QTest::keyClick(w.closeButton(), Qt::Key_D, Qt::ControlModifier);
    // Six messages: two saves, then a confirm and a done message for each of the two removes; the
    // last Ctrl+D added none.
    QCOMPARE(messages().size(), 6);
}

void tst_frmMedicalRecord::saveRefusals_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("focus");

    // No code at all; the focus goes back to the code box.
    QTest::newRow("no code") << ""
                             << "05/06/2024"
                             << ""
                             << "Please enter the LEVEL of the Medical Record entry."
                             << "txtFileValue7";
    // Typed where the clerk meant to select all: no medical record type.
    QTest::newRow("code not in the list") << "Cleared"
                                          << "05/06/2024"
                                          << ""
                                          << "Invalid Record Code. Please check."
                                          << "txtFileValue7";
    // A partly typed date is refused, not taken as blank; the focus goes to the From box.
    QTest::newRow("From half typed")
        << "AP"
        << "12/3"
        << ""
        << "\"From\" is not a complete, valid date. Please type it as mm/dd/yyyy, or clear it."
        << "dtpFileValue0";
    // A well-formed but impossible To date is refused the same way; the focus goes to the To box.
    QTest::newRow("To impossible") << "AP"
                                   << ""
                                   << "02/30/2024"
                                   << "\"To\" is not a complete, valid date. Please type it as mm/dd/yyyy, or clear it."
                                   << "dtpFileValue1";
}

// Nothing is saved without a code of the record types or with a date that is no date; a
// blank date is none.
void tst_frmMedicalRecord::saveRefusals()
{
    QFETCH(QString, code);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, refusal);
    QFETCH(QString, focus);

    open(QStringLiteral("00017"));
    frmMedicalRecord &w = window();
    WindowTest::clickButton(w.addButton());
    WindowTest::typeInto(w.form().txtFileValue[7], code);
    for (int i : {0, 1})
        WindowTest::typeInto(w.form().dtpFileValue[std::size_t(i)], i == 0 ? from : to);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.saveButton());
    // Exactly one message, the refusal, answered by the queued Ok; no confirm or saved message
    // follows.
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages().first().prompt, refusal);
    QVERIFY(w.focusWidget());
    // The focus is read from the window, where the refusal put it on the box at fault.
    QCOMPARE(w.focusWidget()->objectName(), focus);
    QVERIFY(records(QStringLiteral("00017")).isEmpty());
    // The refusal keeps the edits pending: Save stays enabled.
    QVERIFY(w.saveButton()->isEnabled());

    // Put right, the record saves; a blank date is saved as none.
    WindowTest::typeInto(w.form().txtFileValue[7], QStringLiteral("AP"));
    WindowTest::typeInto(w.form().dtpFileValue[0], QStringLiteral("01/02/2024"));
    WindowTest::typeInto(w.form().dtpFileValue[1], QString());
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.saveButton());
    // Correcting only the code and From date saves; the description left empty is stored empty and
    // the blank To as no date.
    QCOMPARE(records(QStringLiteral("00017")), QStringList{QStringLiteral("AP||01/02/2024")});
}

// Remove deletes the row that was loaded, even when the editor's From date or code was
// changed meanwhile.
void tst_frmMedicalRecord::removeTakesTheLoadedKey()
{
    open(QStringLiteral("00017"));
    frmMedicalRecord &w = window();
    addRecord(QStringLiteral("AP"), QStringLiteral("Yearly"), QStringLiteral("01/15/2024"));
    addRecord(QStringLiteral("AP"), QStringLiteral("Follow-up"), QStringLiteral("03/15/2024"));
    // Row 0 is the 01/15/2024 record, as the assert below shows.
    WindowTest::clickCell(w.list(), 0, 0);
    QCOMPARE(w.form().dtpFileValue[0]->value(), QStringLiteral("01/15/2024"));
    WindowTest::typeInto(w.form().dtpFileValue[0], QStringLiteral("03/15/2024"));
    // Both key fields are changed in the editor before Remove.
    WindowTest::typeInto(w.form().txtFileValue[7], QStringLiteral("DT"));
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.removeButton());
    // The row removed is the one loaded (AP, 01/15/2024), not the key now shown in the editor (DT,
    // 03/15/2024).
    QCOMPARE(records(QStringLiteral("00017")), QStringList{QStringLiteral("AP|Follow-up|03/15/2024")});
}

// Walking to the next employee empties the editor: nothing of the previous employee is
// saved or removed under this one.
void tst_frmMedicalRecord::walkClearsTheEditor()
{
    open(QStringLiteral("00012"));
    // Sets up one saved record for 00012; its saved message is the only message this test expects
    // before the walk.
    addRecord(QStringLiteral("AP"), QStringLiteral("Abad's"), QStringLiteral("01/15/2024"));
    window().Unload();

    frmMedicalRecord &w = window();
    // Reopened in department mode on NUR; the walk starts at 00012 with its one record.
    w.setViewMode(Shell::EmployeeWindow::kDepartment);
    w.setModeKey(QStringLiteral("NUR"));
    w.Show();
    WindowTest::activateMain();
    QCOMPARE(w.form().txtFileValue[0]->text(), QStringLiteral("00012"));
    QCOMPARE(w.listFrame()->title(), QStringLiteral(" List of MedRec (1)"));
    WindowTest::clickCell(w.list(), 0, 0);
    QCOMPARE(w.form().txtFileValue[7]->text(), QStringLiteral("AP"));
    WindowTest::typeOverMemo(w.form().memoFileValue[8], QStringLiteral("edited"));
    // An unsaved edit is pending when the walk moves on.
    QVERIFY(w.saveButton()->isEnabled());

    WindowTest::activateMain();
    WindowTest::focusOn(w.closeButton());
    QTest::keyClick(w.closeButton(), Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(w.form().txtFileValue[0]->text(), QStringLiteral("00017"));
    // 2 of 2: the walk covers only the two NUR employees.
    QCOMPARE(w.pointerBox()->text(), QStringLiteral("2 of 2"));
    QCOMPARE(w.listFrame()->title(), QStringLiteral(" List of MedRec (0)"));
    QCOMPARE(w.form().txtFileValue[7]->text(), QString());
    QCOMPARE(w.form().memoFileValue[8]->text(), QString());
    // No loaded key is left, so Remove has nothing to delete.
    QVERIFY(w.LoadedCode.isEmpty());
    QVERIFY(!w.saveButton()->isEnabled());
    QVERIFY(!w.removeButton()->isEnabled());
    // Ctrl+D with nothing loaded asks nothing, so no Yes/Ok is queued.
    QTest::keyClick(w.closeButton(), Qt::Key_D, Qt::ControlModifier);
    QVERIFY(messages().size() == 1); // the save of the set-up only
    // The pending edit was neither saved nor removed: 00012 still has one record, 00017 none.
    QCOMPARE(records(QStringLiteral("00012")).size(), 1);
    QVERIFY(records(QStringLiteral("00017")).isEmpty());

    // Back, and past the first: the FIRST message.
    QTest::keyClick(w.closeButton(), Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(w.form().txtFileValue[0]->text(), QStringLiteral("00012"));
    // Ok for the message the second Ctrl+PgUp raises on the first employee.
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    QTest::keyClick(w.closeButton(), Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(messages().last(),
        message(QStringLiteral("You are at the FIRST Employee of this Department."), Ui::Msg::Information));
}

// The re-pick buttons go through the dispatcher and open the window on the pick.
void tst_frmMedicalRecord::repickOpensAnotherEmployee()
{
    open(QStringLiteral("00017"));
    frmMedicalRecord &w = window();
    t.pick(QStringLiteral("00020"));
    // Index 3 of the re-pick buttons opens the employee pick list answered with 00020.
    WindowTest::clickButton(w.repickButtons()[3]);
    QVERIFY(w.isShown());
    QCOMPARE(w.form().txtFileValue[0]->text(), QStringLiteral("00020"));
    // The name box shows the picked employee's name as the window formats it.
    QCOMPARE(w.form().txtFileValue[3]->text(), QStringLiteral("Lim, Paolo ."));
}

// A record loaded from the list and saved under another From date replaces that record:
// the list keeps one line for it, not two. Saved onto the code and date of another
// record, it is refused in words naming that record and nothing changes.
void tst_frmMedicalRecord::correctionReplacesTheLoadedRecord()
{
    // Seeds two records through the save procedure: employee, code, description, from date, then
    // two blanks.
    for (const QStringList &line :
        {QStringList{"AP", "Yearly", "01/15/2024"}, QStringList{"DT", "Dental", "03/15/2024"}}) {
        TestSession::db().execute(Db::Call(QStringLiteral("sp_SaveEmployeeMedicalRecord"),
            {Db::Value::text("00017"), Db::Value::text(line.at(0)), Db::Value::text(line.at(1)),
                Db::Value::text(line.at(2)), Db::Value::text(""), Db::Value::text("")}));
    }
    open(QStringLiteral("00017"));
    frmMedicalRecord &w = window();
    // Three grid lines: the two records plus one more.
    QCOMPARE(w.list()->Rows(), 3);
    // A click on the cell at model row 0, column 1 loads the AP record and remembers its key in
    // LoadedCode and LoadedDate.
    QTest::mouseClick(
        w.list()->viewport(), Qt::LeftButton, {}, w.list()->visualRect(w.list()->model()->index(0, 1)).center());
    QCOMPARE(w.LoadedCode, QStringLiteral("AP"));
    QCOMPARE(w.LoadedDate, QStringLiteral("01/15/2024"));

    // Digits only: the date box formats 02012024 as 02/01/2024.
    ClerkInput::typeInto(w.form().dtpFileValue[0], QStringLiteral("02012024"));
    QCOMPARE(w.form().dtpFileValue[0]->value(), QStringLiteral("02/01/2024"));
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    QTest::mouseClick(w.saveButton(), Qt::LeftButton);
    QCOMPARE(messages(), QList<Record>{message(kSaved, Ui::Msg::OkOnly)});
    const QStringList corrected{QStringLiteral("AP|Yearly|02/01/2024"), QStringLiteral("DT|Dental|03/15/2024")};
    // The AP record moved from 01/15/2024 to 02/01/2024 instead of gaining a second row, and the
    // grid still has three lines.
    QCOMPARE(records(QStringLiteral("00017")), corrected);
    QCOMPARE(w.list()->Rows(), 3);

    // Onto the dental record's code and date: refused, nothing written.
    ClerkInput::typeInto(w.form().txtFileValue[7], QStringLiteral("DT"));
    ClerkInput::typeInto(w.form().dtpFileValue[0], QStringLiteral("03152024"));
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    QTest::mouseClick(w.saveButton(), Qt::LeftButton);
    // Two messages: the earlier saved message and this refusal.
    QCOMPARE(messages().size(), 2);
    QVERIFY2(messages().last().prompt.contains(
                 QLatin1String("The employee already has a medical record of the type DT from 03/15/2024.")),
        qPrintable(messages().last().prompt));
    QCOMPARE(records(QStringLiteral("00017")), corrected);
    // Nothing changed in the database, and Save stays enabled for another try.
    QVERIFY(w.saveButton()->isEnabled());
}

QTEST_MAIN(tst_frmMedicalRecord)
#include "tst_frmMedicalRecord.moc"
