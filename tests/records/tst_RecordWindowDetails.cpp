/*
 * Qt Test cases that drive the service record list and entry windows, the medical record window
 * and the memo window through a WindowTest fixture. initTestCase seeds one department, one
 * employee and the remark code R9. Every test opens its window for that employee, acts through
 * mouse and key clicks, and then checks captions, buddy labels, the Save button state, database
 * rows and the dialogs the fixture recorded. Answers to dialogs are queued with answerMessage
 * before the action that raises them. init and cleanup wrap each test in begin and end.
 */
#include "SheetTest.h"

#include "platform/ui/DateBox.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/MemoBox.h"
#include "records/frmMedicalRecord.h"
#include "records/frmMessage.h"
#include "records/frmServiceRecord.h"
#include "records/frmServiceRecordFile.h"

#include <QLabel>
#include <QPushButton>

using namespace SheetTest;

// The details of the service record list and entry, the medical records window and the
// memo: their captions and labels, their keys, and when Save is enabled.
class tst_RecordWindowDetails : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { t.stop(); }
    void init() { t.begin(); }
    void cleanup() { t.end(); }

    void serviceRecordEntryCaptionsAndKeys();
    void serviceRecordListOfOneEmployeeWalks();
    void medicalRecordSaveFollowsTheCode();
    void medicalRecordKeepsLineBreaks();
    void memoCaptions();

private:
    WindowTest t;
};

namespace {

// Employee number shared by every test. It is compared as text, so its leading zeros must survive
// the round trip through the list window.
const QString kNumber = QStringLiteral("00012");

// The caption label of a box (its buddy), or nullptr.
QLabel *labelOf(QWidget *box)
{
    // Searches every label under the box's top-level window, not only its siblings, and returns
    // the first one whose buddy is the box.
    for (QLabel *label : box->window()->findChildren<QLabel *>()) {
        if (label->buddy() == box)
            return label;
    }
    // The null result lets a test assert that a box has no caption, as it does for box 19.
    return nullptr;
}

int medicalRecords()
{
    // Counts rows for all employees, so the medical tests empty the table first to make the count
    // reflect only their own actions.
    return TestSession::db().scalar(QStringLiteral("SELECT COUNT(*) FROM tbhMedicalRecord")).toInt();
}

} // namespace

void tst_RecordWindowDetails::initTestCase()
{
    // If the fixture cannot start, no test can run, so the failure stops the whole case.
    QVERIFY(t.start("MirraneRecordDetailsTest"));
    TestSession::addDepartment(QStringLiteral("NUR"), QStringLiteral("Nursing Service"));
    TestSession::addEmployee(kNumber, QStringLiteral("Abad"), QStringLiteral("Luis"), QStringLiteral("NUR"));
    // R9, described as OTHERS, is the remark typed into box 8 to reveal the free-text box 19.
    exec(QStringLiteral("INSERT INTO tbcSerRemarks (Code, Description) VALUES ('R9', 'OTHERS')"));
}

void tst_RecordWindowDetails::serviceRecordEntryCaptionsAndKeys()
{
    open(QStringLiteral("frmServiceRecord"), kNumber);
    QTest::mouseClick(Shell::Form<frmServiceRecord>().newButton(), Qt::LeftButton);
    frmServiceRecordFile &e = Shell::Form<frmServiceRecordFile>();
    QVERIFY(e.isShown());
    // Captions are compared with their exact leading spaces, so a change in padding fails the
    // test.
    QCOMPARE(e.button(frmServiceRecordFile::Button::Clear)->text(), QStringLiteral("  F7 - Clear"));
    QCOMPARE(e.button(frmServiceRecordFile::Button::Save)->text(), QStringLiteral("   F2 - Save"));
    QCOMPARE(e.button(frmServiceRecordFile::Button::Cancel)->text(), QStringLiteral(" ESC - Close"));
    QCOMPARE(labelOf(e.box(12))->text(), QStringLiteral("PERAA"));
    QVERIFY(!labelOf(e.box(19)));

    // The remark OTHERS shows the free-text box; F7 empties the boxes and leaves it shown.
    type(e.box(8), QStringLiteral("R9"));
    // isVisibleTo checks visibility relative to the entry window, so the result does not depend on
    // whether that window itself is on screen.
    QVERIFY(e.box(19)->isVisibleTo(&e));
    type(e.box(19), QStringLiteral("detail"));
    press(e.box(19), Qt::Key_F7);
    QCOMPARE(e.box(8)->text(), QString());
    QCOMPARE(e.box(19)->text(), QString());
    QVERIFY(e.box(19)->isVisibleTo(&e));

    // F3 in the department box opens no list (an unexpected one fails the test).
    QWidget *entryWindow = e.box(18)->window();
    // The window is activated and the department box focused so that F3 arrives as a real key
    // press on that box.
    entryWindow->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(entryWindow));
    WindowTest::focusOn(e.box(18));
    QTest::keyClick(e.box(18), Qt::Key_F3);
    // If a dialog did appear, value(0) supplies its prompt for the failure message; on an empty
    // list it returns a default record instead of indexing out of range.
    QVERIFY2(t.dialogs().records().isEmpty(), qPrintable(t.dialogs().records().value(0).prompt));

    // Yes is queued before Close, so the unsaved-file question is answered and the window closes;
    // the last recorded prompt must be that question.
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    QTest::mouseClick(e.button(frmServiceRecordFile::Button::Cancel), Qt::LeftButton);
    QCOMPARE(t.dialogs().records().last().prompt, QStringLiteral("File has not been saved. Do you wish to exit?"));
    Shell::Form<frmServiceRecord>().Unload();
}

void tst_RecordWindowDetails::serviceRecordListOfOneEmployeeWalks()
{
    open(QStringLiteral("frmServiceRecord"), kNumber);
    frmServiceRecord &w = Shell::Form<frmServiceRecord>();
    QCOMPARE(w.closeButton()->text(), QStringLiteral(" ESC - Close"));
    WindowTest::activateMain();
    WindowTest::focusOn(w.newButton());
    // Two OK answers are queued: with a single employee in the department, F3 reports the first
    // and F4 the last employee.
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    QTest::keyClick(w.newButton(), Qt::Key_F3);
    QTest::keyClick(w.newButton(), Qt::Key_F4);
    const QString title = QStringLiteral("Employee Service Record");
    QCOMPARE(t.dialogs().records(),
        (QList<Record>{
            message(QStringLiteral("You are at the FIRST Employee of this Department."), Ui::Msg::Information, title),
            message(QStringLiteral("You are at the LAST Employee of this Department."), Ui::Msg::Information, title)}));
    // After both keys, the window still shows the same employee.
    QCOMPARE(w.form().txtFileValue[0]->text(), kNumber);
    w.Unload();
}

void tst_RecordWindowDetails::medicalRecordSaveFollowsTheCode()
{
    exec(QStringLiteral("DELETE FROM tbhMedicalRecord"));
    open(QStringLiteral("frmMedicalRecord"), kNumber);
    frmMedicalRecord &w = Shell::Form<frmMedicalRecord>();
    Ui::FieldForm &f = w.form();
    // A freshly opened window starts with nothing to save.
    QVERIFY(!w.saveButton()->isEnabled());
    // A description without a record code enables nothing; the code does.
    WindowTest::activateMain();
    // The main window must be active and the memo focused for keyClicks to act as user typing.
    WindowTest::focusOn(f.memoFileValue[8]);
    QTest::keyClicks(f.memoFileValue[8], QStringLiteral("x-ray"));
    QVERIFY(!w.saveButton()->isEnabled());
    type(w.form().txtFileValue[7], QStringLiteral("CXR"));
    QVERIFY(w.saveButton()->isEnabled());
    // Emptying the code again leaves the change to be saved.
    type(w.form().txtFileValue[7], QString());
    QVERIFY(w.saveButton()->isEnabled());

    // Removing the last record leaves the cleared dates to be saved.
    exec(QStringLiteral("INSERT INTO tbhMedicalRecord (EmpNum, MedCode, Description, DateFrom) VALUES (?, 'APE', 'a',"
                        " ?)"),
        {kNumber, QDate(2024, 1, 10)});
    // Reopening the window makes the inserted row appear in the list; row 1 is that record's row.
    w.Unload();
    open(QStringLiteral("frmMedicalRecord"), kNumber);
    frmMedicalRecord &again = Shell::Form<frmMedicalRecord>();
    clickRow(again.list(), 1);
    QVERIFY(!again.saveButton()->isEnabled());
    // Both answers are queued before Remove, which raises two messages.
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    QTest::mouseClick(again.removeButton(), Qt::LeftButton);
    // The row is deleted from the database at once, yet Save stays enabled.
    QCOMPARE(medicalRecords(), 0);
    QVERIFY(again.saveButton()->isEnabled());
    again.Unload();
}

void tst_RecordWindowDetails::medicalRecordKeepsLineBreaks()
{
    exec(QStringLiteral("DELETE FROM tbhMedicalRecord"));
    open(QStringLiteral("frmMedicalRecord"), kNumber);
    frmMedicalRecord &w = Shell::Form<frmMedicalRecord>();
    Ui::FieldForm &f = w.form();
    QTest::mouseClick(w.addButton(), Qt::LeftButton);
    type(w.form().txtFileValue[7], QStringLiteral("APE"));
    WindowTest::activateMain();
    WindowTest::focusOn(f.memoFileValue[8]);
    QTest::keyClicks(f.memoFileValue[8], QStringLiteral("Chest X-ray"));
    // Return puts a line break into the memo, and it is stored as a newline in Description.
    QTest::keyClick(f.memoFileValue[8], Qt::Key_Return);
    QTest::keyClicks(f.memoFileValue[8], QStringLiteral("Blood count"));
    // Saving raises a message that needs an OK.
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    QTest::mouseClick(w.saveButton(), Qt::LeftButton);
    QCOMPARE(TestSession::db().scalar(QStringLiteral("SELECT Description FROM tbhMedicalRecord")).toString(),
        QStringLiteral("Chest X-ray\nBlood count"));
    // The list shows both lines in a row tall enough for them.
    QVERIFY(w.list()->wrapsLines());
    // Cell (1, 1) holds the saved description, with the line break intact.
    QCOMPARE(w.list()->TextMatrix(1, 1), QStringLiteral("Chest X-ray\nBlood count"));
    w.Unload();
}

void tst_RecordWindowDetails::memoCaptions()
{
    open(QStringLiteral("frmMessage"), kNumber);
    frmMessage &w = Shell::Form<frmMessage>();
    // The memo window's Save caption is file button 3.
    QCOMPARE(w.fileButton(3)->text(), QStringLiteral("   F2 - Save"));
    QCOMPARE(w.closeButton()->text(), QStringLiteral(" ESC - Close"));
    w.Unload();
}

// QTEST_MAIN supplies main(); the moc include is needed because the Q_OBJECT class is defined in
// this .cpp file.
QTEST_MAIN(tst_RecordWindowDetails)
#include "tst_RecordWindowDetails.moc"
