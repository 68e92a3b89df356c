/*
 * Tests the examination list window and the modal entry window it opens, against a real test
 * database seeded once in initTestCase and cleared of examination rows before each test. Each test
 * queues its answers first: a lambda for the modal through answerModal, then Yes/Ok replies for
 * the messages. Only then does it press the key or click that raises them, so the queue order must
 * match the order the window asks. Results are checked three ways: rows read back with stored(),
 * grid cells, and the dialog records kept by the WindowTest session.
 */
#include "WindowTest.h"

#include "platform/ui/DateBox.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MemoBox.h"
#include "records/frmExamination.h"
#include "records/frmExaminationFile.h"
#include "shell/WindowKit.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using Record = Ui::ScriptedDialogs::Record;
using Kind = Ui::ScriptedDialogs::Kind;

// The examination list and its modal entry window: the save and delete round trip on
// the examination's key, the checks in their order, opening a row, the department walk.
class tst_frmExamination : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { t.stop(); }
    void init();
    void cleanup() { t.end(); }

    void saveAndDelete();
    void validation_data();
    void validation();
    void walkAndRepick();
    void correctionReplacesTheExaminationOpened();
    void openedExaminationKeepsItsCodes();

private:
    static frmExamination &list() { return Shell::Form<frmExamination>(); }
    // Builds the Record a message leaves in the scripted dialogs' log (kind, prompt, button style,
    // title), so whole logs compare with QCOMPARE.
    static Record message(const QString &prompt, int style, const QString &title)
    {
        return {Kind::Message, prompt, style, title};
    }
    // QVERIFY inside this void helper returns only from the helper, so a refused open fails the
    // test but the caller's next lines still run.
    static void open(const QString &number)
    {
        QVERIFY(Shell::OpenForEmployee(QStringLiteral("frmExamination"), number));
        WindowTest::activateMain();
    }
    // Each stored examination as one text line, in the column order of the query below.
    static QStringList stored();
    // A key as the window gets it: to the control that has the focus.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QWidget *focus = QApplication::focusWidget();
        // Falls back to the grid when nothing has the focus, so a Ctrl shortcut still reaches the
        // window.
        QTest::keyClick(focus ? focus : list().list(), key, modifiers);
    }
    // Answers the entry window: fills it with `values` (date, exam, venue, rating,
    // remarks; an empty list leaves it as loaded), presses Save and then Close.
    void answerEntry(const QStringList &values, QStringList *loaded = nullptr);

    // The session driver: start/stop bracket the run, begin/end bracket each test, and dialogs()
    // holds the queued answers and the log of what was asked.
    WindowTest t;
};

// Title of the entry window's messages; kListTitle is the title of the list's delete messages.
const QString kFileTitle = QStringLiteral("Employee Examination File");
const QString kListTitle = QStringLiteral("Employee Examination");

// Seeds what every test reads: department NUR with 00017 and 00012, employee 00020 in ER (outside
// NUR), titles NLE and CSE, venue PRC.
void tst_frmExamination::initTestCase()
{
    QVERIFY(t.start("MirraneExaminationTest"));
    TestSession::addDepartment(QStringLiteral("NUR"), QStringLiteral("Nursing Service"));
    TestSession::addEmployee(
        QStringLiteral("00017"), QStringLiteral("Santos"), QStringLiteral("Maria"), QStringLiteral("NUR"));
    TestSession::addEmployee(
        QStringLiteral("00012"), QStringLiteral("Abad"), QStringLiteral("Luis"), QStringLiteral("NUR"));
    TestSession::addEmployee(
        QStringLiteral("00020"), QStringLiteral("Lim"), QStringLiteral("Paolo"), QStringLiteral("ER"));
    TestSession::db().exec(QStringLiteral("INSERT INTO tbcExamTitle (Code, Description) VALUES (?, ?), (?, ?)"),
        {QStringLiteral("NLE"), QStringLiteral("Nurse Licensure"), QStringLiteral("CSE"),
            QStringLiteral("Civil Service")});
    TestSession::db().exec(QStringLiteral("INSERT INTO tbcExamVenue (Code, Description) VALUES (?, ?)"),
        {QStringLiteral("PRC"), QStringLiteral("PRC Manila")});
}

void tst_frmExamination::init()
{
    t.begin();
    // Only examinations are cleared between tests; titles and venues added by a test stay unless
    // that test removes them.
    TestSession::db().exec(QStringLiteral("DELETE FROM tbhExamination"));
}

QStringList tst_frmExamination::stored()
{
    QStringList out;
    // mdy() gives the date as mm/dd/yyyy, so a row reads like
    // 00017|NLE|06/10/2018|85.5|PRC|Passed, with an empty field where a column is blank.
    Db::Recordset rows = TestSession::db().select(
        QStringLiteral("SELECT EmpNum, ExamCode, mdy(ExamDate) AS ExamDate, Rating, VenueCode, Remarks"
                       " FROM tbhExamination ORDER BY EmpNum, ExamDate, ExamCode"));
    for (; !rows.eof(); rows.moveNext()) {
        QStringList row;
        for (int i = 0; i < 6; ++i)
            row << rows.text(i);
        out << row.join(QLatin1Char('|'));
    }
    return out;
}

void tst_frmExamination::answerEntry(const QStringList &values, QStringList *loaded)
{
    // Values and loaded are captured by value because the lambda runs later, when the click opens
    // the modal.
    t.dialogs().answerModal([values, loaded](QDialog &dialog) {
        auto &entry = static_cast<frmExaminationFile &>(dialog);
        Ui::FieldForm &form = entry.form();
        // The snapshot is taken before any typing: employee number, date, exam code and
        // description, venue code, rating, remarks, then whether Save is already enabled.
        if (loaded) {
            *loaded = QStringList{form.txtFileValue[0]->text(), form.dtpFileValue[0]->value(),
                form.txtFileValue[1]->text(), form.lblDescription[1]->text(), form.txtFileValue[2]->text(),
                form.txtFileValue[3]->text(), form.memoFileValue[4]->text(),
                entry.saveButton()->isEnabled() ? QStringLiteral("changed") : QStringLiteral("clean")};
        }
        // With no values, only Close is pressed, so the examination is opened and left unsaved.
        if (!values.isEmpty()) {
            WindowTest::typeInto(form.dtpFileValue[0], values.at(0));
            WindowTest::typeInto(form.txtFileValue[1], values.at(1));
            WindowTest::typeInto(form.txtFileValue[2], values.at(2));
            WindowTest::typeInto(form.txtFileValue[3], values.at(3));
            WindowTest::typeOverMemo(form.memoFileValue[4], values.at(4));
            // Save raises the confirm and the success message, answered by the Yes and Ok the
            // caller queued.
            WindowTest::clickButton(entry.saveButton());
        }
        WindowTest::clickButton(entry.closeButton());
        // The caller's assertions run after the modal returns, reading the snapshot and the
        // database.
        return int(QDialog::Accepted);
    });
}

// Done when: save and delete round trip on the key (employee, exam date, exam code).
void tst_frmExamination::saveAndDelete()
{
    open(QStringLiteral("00017"));
    frmExamination &w = list();
    // Zero in the frame title because init emptied the table.
    QCOMPARE(w.listFrame()->title(), QStringLiteral(" List of Examination (0)"));

    // Add: only the employee number is filled; Save asks, saves and refills the list.
    QStringList loaded;
    answerEntry({"06/10/2018", "NLE", "PRC", "85.5", "Passed"}, &loaded);
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    // Clicking Add consumes the queue in order: the modal, Yes to the confirm, Ok to the saved
    // message.
    WindowTest::clickButton(w.addButton());
    // On Add, only the employee number is filled; the date box shows --/--/---- for no date and
    // Save starts disabled.
    QCOMPARE(loaded, (QStringList{"00017", "--/--/----", "", "", "", "", "", "clean"}));
    QCOMPARE(stored(), QStringList{QStringLiteral("00017|NLE|06/10/2018|85.5|PRC|Passed")});
    // mid(1) leaves out the first log entry and keeps the two messages asked from inside the entry
    // window.
    QCOMPARE(t.dialogs().records().mid(1),
        (QList<Record>{message(QStringLiteral("Are you sure you want to save?"), Ui::Msg::YesNo, kFileTitle),
            message(
                QStringLiteral("Examination File has been successfully saved."), Ui::Msg::Information, kFileTitle)}));
    QVERIFY(w.isShown());
    // The grid shows descriptions in columns 1 and 4, not the codes that were typed.
    QCOMPARE(w.list()->TextMatrix(1, 1), QStringLiteral("Nurse Licensure"));
    QCOMPARE(w.list()->TextMatrix(1, 4), QStringLiteral("PRC Manila"));

    // View/Edit: the row's values, the codes from the descriptions; a second save of
    // the same key replaces the row.
    answerEntry({"06/10/2018", "NLE", "PRC", "88", "Re-checked"}, &loaded);
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    press(Qt::Key_E);
    // Ctrl+E opens the current row with its codes, so the venue code PRC comes back alongside the
    // exam description.
    QCOMPARE(loaded, (QStringList{"00017", "06/10/2018", "NLE", "Nurse Licensure", "PRC", "85.5", "Passed", "clean"}));
    // Same employee, date and exam code: the second save overwrites the row, giving one row with
    // 88 and Re-checked.
    QCOMPARE(stored(), QStringList{QStringLiteral("00017|NLE|06/10/2018|88|PRC|Re-checked")});

    // Another examination, then Delete takes the current row's key only.
    answerEntry({"01/20/2019", "CSE", "PRC", "", ""});
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    press(Qt::Key_A);
    QCOMPARE(stored().size(), 2);
    WindowTest::activateMain();
    // The clicked row is the NLE examination; the CSE row survives the delete below.
    WindowTest::clickCell(w.list(), 0, 0);
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    press(Qt::Key_D);
    QCOMPARE(stored(), QStringList{QStringLiteral("00017|CSE|01/20/2019||PRC|")});
    // Only the last two log entries are compared, since earlier saves left their own messages.
    QCOMPARE(t.dialogs().records().mid(t.dialogs().records().size() - 2),
        (QList<Record>{message(QStringLiteral("Are you sure you want to ERASE this file?"), Ui::Msg::YesNo, kListTitle),
            message(QStringLiteral("File has been successfully deleted."), Ui::Msg::Information, kListTitle)}));

    // The last one; then Edit and Delete on the no-items line do nothing.
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    press(Qt::Key_D);
    QVERIFY(stored().isEmpty());
    // With no rows left, the grid is disabled and shows the no-items line.
    QVERIFY(!w.list()->isEnabled());
    // The number of messages logged so far, to show the next Ctrl+D and Ctrl+E ask nothing.
    const int asked = int(t.dialogs().records().size());
    press(Qt::Key_D);
    press(Qt::Key_E);
    QCOMPARE(int(t.dialogs().records().size()), asked);
}

void tst_frmExamination::validation_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("focus");

    // XX and YY are not valid codes either, yet the date is refused first: the checks run date,
    // examination, venue.
    QTest::newRow("no date") << QStringList{"", "XX", "YY", "", ""} << "Invalid Date. Please check."
                             << "dtpFileValue0";
    // A well-formed but impossible date is refused like a missing one.
    QTest::newRow("February 30") << QStringList{"02/30/2004", "NLE", "PRC", "", ""} << "Invalid Date. Please check."
                                 << "dtpFileValue0";
    // Both codes are invalid; the examination code is named, not the venue.
    QTest::newRow("examination before venue")
        << QStringList{"06/10/2018", "XX", "YY", "", ""} << "Invalid Examination Code. Please check."
        << "txtFileValue1";
    // An empty venue is refused even though the date and examination pass.
    QTest::newRow("venue") << QStringList{"06/10/2018", "NLE", "", "", ""} << "Invalid Venue Code. Please check."
                           << "txtFileValue2";
}

void tst_frmExamination::validation()
{
    QFETCH(QStringList, values);
    QFETCH(QString, refusal);
    QFETCH(QString, focus);

    open(QStringLiteral("00017"));
    QString focused;
    bool saveEnabled = false;
    // Captured by reference: focused and saveEnabled are read after the modal returns.
    t.dialogs().answerModal([&](QDialog &dialog) {
        auto &entry = static_cast<frmExaminationFile &>(dialog);
        Ui::FieldForm &form = entry.form();
        WindowTest::typeInto(form.dtpFileValue[0], values.at(0));
        WindowTest::typeInto(form.txtFileValue[1], values.at(1));
        WindowTest::typeInto(form.txtFileValue[2], values.at(2));
        WindowTest::clickButton(entry.saveButton());
        // The dialog is not the active window here: the child it gave the focus to.
        focused = dialog.focusWidget() ? dialog.focusWidget()->objectName() : QString();
        // A refusal leaves Save enabled, so the edits are still pending.
        saveEnabled = entry.saveButton()->isEnabled();
        // Unload closes the window from inside the modal; Rejected means nothing further is
        // expected.
        entry.Unload();
        return int(QDialog::Rejected);
    });
    // Queued before the click: this Ok answers the refusal raised inside the modal.
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(list().addButton());
    QCOMPARE(t.dialogs().records().mid(1), QList<Record>{message(refusal, Ui::Msg::Information, kFileTitle)});
    QCOMPARE(focused, focus);
    QVERIFY(saveEnabled);
    QVERIFY(stored().isEmpty());
}

// The department walk with Ctrl+PgDn and the re-pick of a department with Ctrl+R.
void tst_frmExamination::walkAndRepick()
{
    frmExamination &w = list();
    // Department mode walks the NUR employees with the window already shown.
    w.setViewMode(Shell::EmployeeWindow::kDepartment);
    w.setModeKey(QStringLiteral("NUR"));
    w.Show();
    WindowTest::activateMain();
    // The walk starts on 00012, and Ctrl+PgDn moves to 00017.
    QCOMPARE(w.form().txtFileValue[0]->text(), QStringLiteral("00012"));
    WindowTest::focusOn(w.closeButton());
    QTest::keyClick(w.closeButton(), Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(w.form().txtFileValue[0]->text(), QStringLiteral("00017"));

    // The queued pick answers the employee list that Ctrl+M opens; 00020 is outside NUR, yet the
    // window reopens on 00020.
    t.pick(QStringLiteral("00020"));
    QTest::keyClick(w.closeButton(), Qt::Key_M, Qt::ControlModifier);
    QVERIFY(w.isShown());
    QCOMPARE(w.form().txtFileValue[0]->text(), QStringLiteral("00020"));
}

// An examination opened with View/Edit and saved under another date and examination
// replaces itself: the list keeps one line for it, not two, also when saved again.
void tst_frmExamination::correctionReplacesTheExaminationOpened()
{
    // Seeds one examination through the save procedure, arguments in this order: employee, exam
    // code, date, rating, venue, remarks.
    TestSession::db().execute(Db::Call(QStringLiteral("sp_SaveEmployeeExamination"),
        {Db::Value::text("00017"), Db::Value::text("NLE"), Db::Value::text("06/10/2018"), Db::Value::text("85"),
            Db::Value::text("PRC"), Db::Value::text("First")}));
    open(QStringLiteral("00017"));
    QStringList saves;
    t.dialogs().answerModal([&saves](QDialog &dialog) {
        auto &entry = static_cast<frmExaminationFile &>(dialog);
        Ui::FieldForm &form = entry.form();
        // The box's text replaced by typing.
        const auto type = [&dialog](QWidget *box, const QString &text) {
            dialog.activateWindow();
            box->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, text);
        };
        // Digits only: the date box formats 06112018 as 06/11/2018.
        type(form.dtpFileValue[0], QStringLiteral("06112018"));
        type(form.txtFileValue[1], QStringLiteral("CSE"));
        QTest::mouseClick(entry.saveButton(), Qt::LeftButton);
        // Read inside the modal, straight after each save, so each snapshot shows the table as
        // that save left it.
        saves << stored().join(QLatin1Char(' '));
        type(form.dtpFileValue[0], QStringLiteral("06122018"));
        QTest::mouseClick(entry.saveButton(), Qt::LeftButton);
        saves << stored().join(QLatin1Char(' '));
        QTest::mouseClick(entry.closeButton(), Qt::LeftButton);
        return int(QDialog::Accepted);
    });
    // One Yes and one Ok for each of the two saves.
    for (int save = 0; save < 2; ++save) {
        t.dialogs().answerMessage(Ui::Msg::AnswerYes);
        t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    }
    press(Qt::Key_E);
    QCOMPARE(saves,
        (QStringList{
            QStringLiteral("00017|CSE|06/11/2018|85|PRC|First"), QStringLiteral("00017|CSE|06/12/2018|85|PRC|First")}));
    // Two grid lines: the header and the one corrected examination.
    QCOMPARE(list().list()->Rows(), 2);
    QCOMPARE(list().list()->TextMatrix(1, 1), QStringLiteral("Civil Service"));
}

// The list hands the entry the examination's codes beside their descriptions: an
// examination whose description another examination shares opens, and is saved, under
// its own code.
void tst_frmExamination::openedExaminationKeepsItsCodes()
{
    Db::Connection &db = TestSession::db();
    // NLE-R shares the description of NLE, and PRC-C that of PRC, so a lookup by description could
    // pick either code.
    db.exec(QStringLiteral("INSERT INTO tbcExamTitle (Code, Description) VALUES ('NLE-R', 'Nurse Licensure')"));
    db.exec(QStringLiteral("INSERT INTO tbcExamVenue (Code, Description) VALUES ('PRC-C', 'PRC Manila')"));
    db.execute(Db::Call(QStringLiteral("sp_SaveEmployeeExamination"),
        {Db::Value::text("00017"), Db::Value::text("NLE-R"), Db::Value::text("06/10/2018"), Db::Value::text("85"),
            Db::Value::text("PRC-C"), Db::Value::text("Retake")}));
    open(QStringLiteral("00017"));
    QStringList shown;
    bool cleanOnOpening = false;
    t.dialogs().answerModal([&](QDialog &dialog) {
        auto &entry = static_cast<frmExaminationFile &>(dialog);
        Ui::FieldForm &form = entry.form();
        using W = frmExaminationFile;
        shown = QStringList{form.txtFileValue[W::TitleBox]->text(), form.lblDescription[W::TitleBox]->text(),
            form.txtFileValue[W::VenueBox]->text(), form.lblDescription[W::VenueBox]->text()};
        // Opening an examination leaves Save disabled until something changes.
        cleanOnOpening = !entry.saveButton()->isEnabled();
        // Another rating: the examination opened is saved again, under its codes.
        dialog.activateWindow();
        form.txtFileValue[W::RatingBox]->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(form.txtFileValue[W::RatingBox], Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(form.txtFileValue[W::RatingBox], QStringLiteral("90"));
        QTest::mouseClick(entry.saveButton(), Qt::LeftButton);
        QTest::mouseClick(entry.closeButton(), Qt::LeftButton);
        return int(QDialog::Accepted);
    });
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    press(Qt::Key_E);
    // The codes shown are the stored ones, not NLE and PRC.
    QCOMPARE(shown, (QStringList{"NLE-R", "Nurse Licensure", "PRC-C", "PRC Manila"}));
    QVERIFY(cleanOnOpening);
    QCOMPARE(t.dialogs().records().last(),
        message(QStringLiteral("Examination File has been successfully saved."), Ui::Msg::Information, kFileTitle));
    QCOMPARE(stored(), QStringList{QStringLiteral("00017|NLE-R|06/10/2018|90|PRC-C|Retake")});
    // init clears only examinations, so these added codes are removed here; otherwise later tests
    // in the run would still see them.
    db.exec(QStringLiteral("DELETE FROM tbcExamTitle WHERE Code = 'NLE-R'"));
    db.exec(QStringLiteral("DELETE FROM tbcExamVenue WHERE Code = 'PRC-C'"));
}

QTEST_MAIN(tst_frmExamination)
#include "tst_frmExamination.moc"
