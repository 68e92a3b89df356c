/*
 * Drives the training list window and its entry window with keys, clicks and scripted dialog
 * answers, then reads the rows the database holds in tbhTraining to check what was written.
 * initTestCase seeds one department, four employees and the title, venue and conductor codes once
 * for every slot. init then opens a WindowTest pass and empties tbhTraining, and cleanup ends the
 * pass. Answers are queued on t.dialogs() before the key or click that raises their dialog, and
 * the prompts it records are compared afterwards. Helpers open the list for an employee, fill a
 * new entry and read the stored trainings back as text joined by '|'.
 */
#include "WindowTest.h"

#include "platform/ui/DateBox.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MemoBox.h"
#include "records/frmTraining.h"
#include "records/frmTrainingFile.h"
#include "shell/WindowKit.h"
#include "shell/frmProgressWait.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

using Record = Ui::ScriptedDialogs::Record;
using Kind = Ui::ScriptedDialogs::Kind;

// The training list and its entry window: the save's values, the checks in their
// order, editing and deleting a row, the multiple save through the employee selection
// list, and the department walk.
class tst_frmTraining : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // stop runs once after every slot; end closes the pass that init began for the slot just run.
    void cleanupTestCase() { t.stop(); }
    void init();
    void cleanup() { t.end(); }

    void saveAndEdit();
    // Each _data slot feeds rows to the slot of the same name, which QtTest runs once per row with
    // QFETCH reading that row's columns.
    void validation_data();
    void validation();
    void deleteAndTheNoItemsLine();
    void multipleSave_data();
    void multipleSave();
    void walkAndRepick();
    void correctionReplacesTheTrainingOpened();
    void openedTrainingKeepsItsCodes();

private:
    // Both look their window up through Shell::Form on every call rather than holding it in a
    // member.
    static frmTraining &list() { return Shell::Form<frmTraining>(); }
    static frmTrainingFile &file() { return Shell::Form<frmTrainingFile>(); }
    // The title defaults to the entry window's caption, so the list's own delete prompts must pass
    // "Employee Training" explicitly.
    static Record message(
        const QString &prompt, int style, const QString &title = QStringLiteral("Employee Training File"))
    {
        return {Kind::Message, prompt, style, title};
    }
    static void open(const QString &number)
    {
        // A QVERIFY or QCOMPARE inside a helper returns only from the helper, so the calling slot
        // goes on after a failure here, in fillNew or in clickRow.
        QVERIFY(Shell::OpenForEmployee(QStringLiteral("frmTraining"), number));
        WindowTest::activateMain();
    }
    static void key(QWidget *on, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The window is activated and the widget focused first, so a shortcut such as Ctrl+N, F2
        // or F4 is handled by the window that holds `on`.
        WindowTest::activateMain();
        WindowTest::focusOn(on);
        QTest::keyClick(on, k, modifiers);
    }
    // Enters row `row` of the list (counted with its heading row) by a click.
    static void clickRow(int row)
    {
        // Pending events are handled first so the grid's rows and column widths are current when
        // measured below.
        QCoreApplication::processEvents();
        WindowTest::activateMain();
        // On the first column shown (the list keeps hidden ones).
        Ui::FlexGrid *grid = list().list();
        int col = 0;
        // The bound stops at the last column even when it is hidden too; with widths 0, 0, 80 col
        // ends at 2.
        while (col < grid->model()->columnCount() - 1 && grid->columnWidth(col) <= 0)
            ++col;
        // clickCell counts data rows only, so the fixed rows are taken off: row 2 with one heading
        // row clicks data row 1, and Row() must then report 2.
        WindowTest::clickCell(grid, row - grid->FixedRows(), col);
        QCOMPARE(list().list()->Row(), row);
    }
    // Opens a new training of the employee on screen and fills it.
    static void fillNew(const QStringList &values);
    // The stored trainings of an employee: start date, title, the four flags and hours.
    static QStringList stored(const QString &number);

    // The harness shared by every slot: start and stop around the run, begin and end around each
    // slot, plus the scripted dialogs and the employee pick.
    WindowTest t;
};

namespace {

// The lines the please-wait window shows, each read as soon as it has opened.
class ProgressLines : public QObject {
public:
    // Watches the please-wait window from construction on, so only the showings after this object
    // is made are recorded.
    ProgressLines() { frmProgressWait::instance().installEventFilter(this); }
    ~ProgressLines() override
    {
        // The filter is removed only while frmProgressWait::exists() reports a window, so
        // instance() is not called otherwise.
        if (frmProgressWait::exists())
            frmProgressWait::instance().removeEventFilter(this);
    }
    // One entry per showing, in order; multipleSave expects the refresh line and, when employees
    // were picked, the batch line.
    QStringList lines;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The window writes its line in its show event; this one follows it.
        if (event->type() == QEvent::ShowToParent)
            lines << frmProgressWait::instance().lineText();
        // Returning false passes every event on, so the window behaves as without the filter.
        return false;
    }
};

} // namespace

// The two messages of a successful save, in order: the YesNo question, then the Information
// notice.
const QString kAskSave = QStringLiteral("Are you sure you want to save?");
const QString kSaved = QStringLiteral("Training File has been successfully saved.");

void tst_frmTraining::initTestCase()
{
    // The seeding below runs only after start, into the database it opened; if start fails the
    // slot stops here.
    QVERIFY(t.start("MirraneTrainingTest"));
    TestSession::addDepartment(QStringLiteral("NUR"), QStringLiteral("Nursing Service"));
    TestSession::addEmployee(
        QStringLiteral("00017"), QStringLiteral("Santos"), QStringLiteral("Maria"), QStringLiteral("NUR"));
    TestSession::addEmployee(
        QStringLiteral("00012"), QStringLiteral("Abad"), QStringLiteral("Luis"), QStringLiteral("NUR"));
    TestSession::addEmployee(
        QStringLiteral("00030"), QStringLiteral("Cruz"), QStringLiteral("Rosa"), QStringLiteral("NUR"));
    // Employee 00020 is filed under ER, so the NUR walk covers three employees and 00020 is
    // reached only by the F9 pick.
    TestSession::addEmployee(
        QStringLiteral("00020"), QStringLiteral("Lim"), QStringLiteral("Paolo"), QStringLiteral("ER"));
    Db::Connection &db = TestSession::db();
    // Two titles; ACLS is the one multipleSave and correctionReplacesTheTrainingOpened switch to.
    db.exec(QStringLiteral("INSERT INTO tbcTrainingTitle (Code, Description) VALUES (?, ?), (?, ?)"),
        {QStringLiteral("BLS"), QStringLiteral("Basic Life Support"), QStringLiteral("ACLS"),
            QStringLiteral("Advanced Cardiac Life Support")});
    // One venue and one conductor only, so validation's codes XX, YY and ZZ match none of the
    // seeded codes.
    db.exec(QStringLiteral("INSERT INTO tbcTrainingVenue (Code, Description) VALUES (?, ?)"),
        {QStringLiteral("AUD"), QStringLiteral("Auditorium")});
    db.exec(QStringLiteral("INSERT INTO tbcTrainingCon (Code, Description) VALUES (?, ?)"),
        {QStringLiteral("RC"), QStringLiteral("Red Cross")});
}

void tst_frmTraining::init()
{
    t.begin();
    // Only the trainings are cleared; the codes from initTestCase stay, and a slot adding codes
    // removes them itself.
    TestSession::db().exec(QStringLiteral("DELETE FROM tbhTraining"));
}

void tst_frmTraining::fillNew(const QStringList &values)
{
    // Ctrl+N opens the entry window over the list, which must then be hidden.
    key(list().closeButton(), Qt::Key_N, Qt::ControlModifier);
    frmTrainingFile &f = file();
    QVERIFY(f.isShown());
    QVERIFY(!list().isShown());
    Ui::FieldForm &form = f.form();
    // values maps as: 0 start date, 1 end date, 2 to 7 into txtFileValue[1] to [6], 8 the memo;
    // value() yields an empty string past the end, so validation's five-item lists leave the S.O.
    // number, year, hours and memo empty.
    WindowTest::typeInto(form.dtpFileValue[0], values.value(0));
    WindowTest::typeInto(form.dtpFileValue[1], values.value(1));
    // Box 0 is skipped: it holds the employee number the window filled in (00017 in saveAndEdit).
    for (int i = 1; i <= 6; ++i) {
        QLineEdit *box = form.txtFileValue[std::size_t(i)];
        // The S.O. number box is not shown: no clerk types it; it travels with the training.
        if (box->isHidden())
            box->setText(values.value(i + 1));
        else
            WindowTest::typeInto(box, values.value(i + 1));
    }
    // The memo's whole text is replaced, not appended to.
    WindowTest::typeOverMemo(form.memoFileValue[7], values.value(8));
}

QStringList tst_frmTraining::stored(const QString &number)
{
    QStringList out;
    // The eight columns joined by '|' give "03/01/2019|BLS|0|1|1|0|16|SO-7"; an empty S.O. number
    // leaves a trailing '|'.
    Db::Recordset rows = TestSession::db().select(
        QStringLiteral("SELECT mdy(StartDate) AS StartDate, TitleCode, Basic, Common, Paid, Advance, Hours, SONumber"
                       " FROM tbhTraining WHERE EmpNum = ? ORDER BY StartDate, TitleCode"),
        {number});
    for (; !rows.eof(); rows.moveNext()) {
        QStringList row;
        // Eight matches the number of columns in the SELECT list; adding a column needs both
        // changed.
        for (int i = 0; i < 8; ++i)
            row << rows.text(i);
        out << row.join(QLatin1Char('|'));
    }
    return out;
}

// Done when: the save sends its 14 values in order, the flags crossed: "BASIC" goes
// fifth, "COMMON" sixth. Opening the row again shows the same training.
void tst_frmTraining::saveAndEdit()
{
    open(QStringLiteral("00017"));
    // Into title, venue, conductor, S.O. number, year, hours, then the memo, after the two dates.
    fillNew({"03/01/2019", "03/02/2019", "BLS", "AUD", "RC", "SO-7", "2019", "16", "Refresher"});
    frmTrainingFile &f = file();
    // Typing a new entry enables both saves; after a successful save both are disabled until the
    // next edit.
    QVERIFY(f.saveButton()->isEnabled() && f.multipleSaveButton()->isEnabled());
    WindowTest::clickButton(f.indicator(0)); // COMMON
    WindowTest::clickButton(f.indicator(2)); // Company Paid
    // Yes answers the save question and Ok its notice; both are queued before F2 raises them.
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    key(f.form().dtpFileValue[0], Qt::Key_F2);
    QCOMPARE(t.dialogs().records(),
        (QList<Record>{message(kAskSave, Ui::Msg::YesNo), message(kSaved, Ui::Msg::Information)}));
    // Start date, title, BASIC, COMMON, Paid, Advance, hours, S.O. number.
    QCOMPARE(stored(QStringLiteral("00017")), QStringList{QStringLiteral("03/01/2019|BLS|0|1|1|0|16|SO-7")});
    QVERIFY(!f.saveButton()->isEnabled() && !f.multipleSaveButton()->isEnabled());
    QVERIFY(f.isShown());
    // Row 1 is the first row under the heading; column 5 shows the title's description, not its
    // code.
    QCOMPARE(list().list()->TextMatrix(1, 5), QStringLiteral("Basic Life Support"));

    // Esc on a saved entry closes without a question and brings the list back.
    key(f.form().txtFileValue[6], Qt::Key_Escape);
    QVERIFY(!f.isLoaded());
    QVERIFY(list().isShown());

    // View/Edit: the codes from the descriptions, the flags, nothing changed yet.
    WindowTest::activateMain();
    // Ctrl+E on the list opens the row the list has selected for editing.
    key(list().list(), Qt::Key_E, Qt::ControlModifier);
    QVERIFY(f.isShown());
    Ui::FieldForm &form = f.form();
    QCOMPARE(form.txtFileValue[0]->text(), QStringLiteral("00017"));
    QCOMPARE(form.dtpFileValue[0]->value(), QStringLiteral("03/01/2019"));
    QCOMPARE(form.txtFileValue[1]->text(), QStringLiteral("BLS"));
    QCOMPARE(form.lblDescription[1]->text(), QStringLiteral("Basic Life Support"));
    QCOMPARE(form.txtFileValue[2]->text(), QStringLiteral("AUD"));
    QCOMPARE(form.txtFileValue[3]->text(), QStringLiteral("RC"));
    QCOMPARE(form.txtFileValue[4]->text(), QStringLiteral("SO-7"));
    QCOMPARE(form.memoFileValue[7]->text(), QStringLiteral("Refresher"));
    // Indicators 0 and 2 were clicked before the save, and the stored row reads Basic 0, Common 1,
    // Paid 1, Advance 0.
    QVERIFY(f.indicator(0)->isChecked() && !f.indicator(1)->isChecked() && f.indicator(2)->isChecked()
        && !f.indicator(3)->isChecked());
    // A training just opened counts as unchanged until something in it is edited.
    QVERIFY(!f.saveButton()->isEnabled());

    // An edit asks before closing; No keeps it.
    WindowTest::clickButton(f.indicator(3));
    t.dialogs().answerMessage(Ui::Msg::AnswerNo);
    WindowTest::clickButton(f.cancelButton());
    QVERIFY(f.isShown());
    QCOMPARE(t.dialogs().records().last(),
        message(QStringLiteral("File has not been saved. Do you wish to exit?"), Ui::Msg::YesNo));

    // Clear keeps the employee number only.
    WindowTest::clickButton(f.clearButton());
    QCOMPARE(form.txtFileValue[0]->text(), QStringLiteral("00017"));
    QCOMPARE(form.txtFileValue[1]->text(), QString());
    QCOMPARE(form.lblDescription[1]->text(), QString());
    QCOMPARE(form.dtpFileValue[0]->value(), QStringLiteral("--/--/----"));
    QVERIFY(!f.indicator(0)->isChecked());
    // Clear alone writes nothing: after Yes lets Cancel close, the one saved training is still
    // stored.
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    WindowTest::clickButton(f.cancelButton());
    QVERIFY(!f.isLoaded());
    QCOMPARE(stored(QStringLiteral("00017")).size(), 1);
}

void tst_frmTraining::validation_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("focus");

    // Both date rows expect the same words and differ only in which box gets focus back.
    const QString date = QStringLiteral("Invalid Date. Please check.");
    // The focus column is the objectName of the widget that must hold focus after the refusal.
    QTest::newRow("no start date") << QStringList{"", "", "XX", "YY", "ZZ"} << date << "dtpFileValue0";
    // 13 is no month in mm/dd/yyyy, so a valid start date with this end date is refused on the end
    // date.
    QTest::newRow("end date of month 13")
        << QStringList{"03/01/2019", "13/01/2019", "XX", "YY", "ZZ"} << date << "dtpFileValue1";
    // All three codes are unknown, so the title is refused first; the next rows make one code
    // valid at a time.
    QTest::newRow("title before venue") << QStringList{"03/01/2019", "03/02/2019", "XX", "YY", "ZZ"}
                                        << "Invalid Training Code. Please check."
                                        << "txtFileValue1";
    QTest::newRow("venue before conductor")
        << QStringList{"03/01/2019", "03/02/2019", "BLS", "YY", "ZZ"} << "Invalid Venue Code. Please check."
        << "txtFileValue2";
    // An empty conductor code is refused like an unknown one.
    QTest::newRow("conductor") << QStringList{"03/01/2019", "03/02/2019", "BLS", "AUD", ""}
                               << "Invalid Conductor Code. Please check."
                               << "txtFileValue3";
}

// Done when: an invalid date, title, venue or conductor is refused in that order.
void tst_frmTraining::validation()
{
    QFETCH(QStringList, values);
    QFETCH(QString, refusal);
    QFETCH(QString, focus);

    open(QStringLiteral("00017"));
    fillNew(values);
    // Only one Ok is queued: the records must hold the refusal alone, so the checks run before the
    // save question.
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(file().saveButton());
    QCOMPARE(t.dialogs().records(), QList<Record>{message(refusal, Ui::Msg::Information)});
    // Checked for null first, so objectName below is not called on no widget.
    QVERIFY(file().focusWidget());
    QCOMPARE(file().focusWidget()->objectName(), focus);
    QVERIFY(stored(QStringLiteral("00017")).isEmpty());
    QVERIFY(file().saveButton()->isEnabled());
    // Unload closes the window without questions before the next data row runs.
    file().Unload();
}

// Delete removes the row's own training; on the no-items line View/Edit and Delete do
// nothing.
void tst_frmTraining::deleteAndTheNoItemsLine()
{
    for (const char *start : {"01/10/2020", "02/10/2020"}) {
        // Written straight through the stored procedure, the two trainings differ only in start
        // date.
        TestSession::db().execute(Db::Call(QStringLiteral("sp_SaveEmployeeTraining"),
            {Db::Value::text("00017"), Db::Value::text(QLatin1String(start)), Db::Value::text("02/11/2020"),
                Db::Value::text("BLS"), Db::Value::text("0"), Db::Value::text("0"), Db::Value::text("0"),
                Db::Value::text("AUD"), Db::Value::text("RC"), Db::Value::text("8"), Db::Value::text(""),
                Db::Value::text("2020"), Db::Value::text(""), Db::Value::text("0")}));
    }
    open(QStringLiteral("00017"));
    frmTraining &w = list();
    // Row 2 is the second training, the one starting 02/10/2020, as the row left after the delete
    // shows.
    clickRow(2);
    // No on the ERASE question keeps both trainings.
    t.dialogs().answerMessage(Ui::Msg::AnswerNo);
    key(w.list(), Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(stored(QStringLiteral("00017")).size(), 2);
    // Yes then Ok: the row picked is erased and the notice shown; the other training stays.
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    clickRow(2);
    key(w.list(), Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(stored(QStringLiteral("00017")), QStringList{QStringLiteral("01/10/2020|BLS|0|0|0|0|8|")});
    const QString title = QStringLiteral("Employee Training");
    QCOMPARE(t.dialogs().records(),
        (QList<Record>{message(QStringLiteral("Are you sure you want to ERASE this file?"), Ui::Msg::YesNo, title),
            message(QStringLiteral("Are you sure you want to ERASE this file?"), Ui::Msg::YesNo, title),
            message(QStringLiteral("File has been successfully deleted."), Ui::Msg::Information, title)}));

    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    // The last training is deleted through the list's popup action named keyDelete, with the same
    // Yes and Ok queued above.
    ClerkInput::choosePopup(w.list(), 0, QStringLiteral("keyDelete"));
    QVERIFY(stored(QStringLiteral("00017")).isEmpty());
    // With no training left the grid is disabled and shows the no-items line.
    QVERIFY(!w.list()->isEnabled());
    // Counting records before and after proves that neither Ctrl+D nor Ctrl+E raised a dialog.
    const int asked = int(t.dialogs().records().size());
    ClerkInput::key(Qt::Key_D, Qt::ControlModifier);
    ClerkInput::key(Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(int(t.dialogs().records().size()), asked);
    QVERIFY(w.isShown());
    QVERIFY(!file().isLoaded());
}

void tst_frmTraining::multipleSave_data()
{
    QTest::addColumn<QStringList>("picks");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QStringList>("saved");

    // The asked column lists one "last, first" name per pick besides the screen's employee; saved
    // adds 00017 itself.
    QTest::newRow("three picks, all Yes")
        << QStringList{"00012", "00030", "00020"} << QStringList{"Abad, Luis", "Cruz, Rosa", "Lim, Paolo"}
        << QStringList{"00017", "00012", "00030", "00020"};
    // Picking the screen's employee raises no question for him, and he is written once.
    QTest::newRow("the screen's employee picked too")
        << QStringList{"00017", "00030"} << QStringList{"Cruz, Rosa"} << QStringList{"00017", "00030"};
    // Empty picks make the handler close the picker, so no question is queued and nothing is
    // written.
    QTest::newRow("Close on the picker") << QStringList() << QStringList() << QStringList();
}

// Done when: three picks, all Yes, write four rows, the screen's employee first; the
// screen's employee is saved once; "Close" saves nothing. The please-wait window shows
// while the list loads and while the batch is written.
void tst_frmTraining::multipleSave()
{
    QFETCH(QStringList, picks);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, saved);

    open(QStringLiteral("00017"));
    fillNew({"05/01/2021", "05/03/2021", "ACLS", "AUD", "RC", "", "2021", "24", ""});
    // Made after fillNew, so only the please-wait showings of the F4 below are recorded.
    ProgressLines progress;
    // Ticks every employee whose first column holds a picked number and presses cmdOK, or closes
    // the picker when no number is picked.
    t.dialogs().answerModal([picks](QDialog &picker) {
        if (picks.isEmpty()) {
            picker.close();
            return int(QDialog::Rejected);
        }
        auto *tree = picker.findChild<QTreeWidget *>();
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            if (picks.contains(tree->topLevelItem(i)->text(0)))
                tree->topLevelItem(i)->setCheckState(0, Qt::Checked);
        }
        WindowTest::clickButton(picker.findChild<QPushButton *>(QStringLiteral("cmdOK")));
        return int(QDialog::Accepted);
    });
    // The picker's record is compared by its prompt alone, the window's name, in the loop below.
    QList<Record> expected{{Kind::Modal, QStringLiteral("frmEmployeeList"), 0, QString()}};
    if (!picks.isEmpty()) {
        t.dialogs().answerMessage(Ui::Msg::AnswerYes);
        expected << message(kAskSave, Ui::Msg::YesNo);
        for (const QString &name : asked) {
            // One Yes per name asked, each a question of style Information plus YesNo under its
            // own title.
            t.dialogs().answerMessage(Ui::Msg::AnswerYes);
            expected << message(QStringLiteral("Do you wish to save this training to ") + name,
                Ui::Msg::Information + Ui::Msg::YesNo, QStringLiteral("Calvor Program"));
        }
        t.dialogs().answerMessage(Ui::Msg::AnswerOk);
        expected << message(kSaved, Ui::Msg::Information);
    }
    // F4 runs the multiple save: picker first, then the save question, the questions per employee
    // and the notice.
    key(file().form().txtFileValue[6], Qt::Key_F4);

    // Sizes are compared first, so the loop's at(i) stays in range.
    QCOMPARE(t.dialogs().records().size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        if (expected.at(i).kind == Kind::Modal)
            QCOMPARE(t.dialogs().records().at(i).prompt, expected.at(i).prompt);
        else
            QCOMPARE(t.dialogs().records().at(i), expected.at(i));
    }
    QStringList rows;
    Db::Recordset set = TestSession::db().select(QStringLiteral("SELECT EmpNum FROM tbhTraining ORDER BY EmpNum"));
    for (; !set.eof(); set.moveNext())
        rows << set.text(0);
    // rows come ordered by EmpNum, so saved is sorted too: 00017, 00012, 00030, 00020 become
    // 00012, 00017, 00020, 00030.
    saved.sort();
    QCOMPARE(rows, saved);
    // The refresh line is expected on every row, Close included; the batch line only after picks.
    QStringList lines{QStringLiteral("Please wait while refreshing employee list......")};
    if (!picks.isEmpty())
        lines << QStringLiteral("Please wait while saving this employee batch......");
    QCOMPARE(progress.lines, lines);
    QVERIFY(file().isShown());
    // On every row, Close included, both saves end disabled.
    QVERIFY(!file().saveButton()->isEnabled() && !file().multipleSaveButton()->isEnabled());
    if (!saved.isEmpty())
        QCOMPARE(list().list()->TextMatrix(1, 5), QStringLiteral("Advanced Cardiac Life Support"));
    file().Unload();
}

// The department walk with F4 and F3, and F9 picks one employee through the dispatcher.
void tst_frmTraining::walkAndRepick()
{
    frmTraining &w = list();
    // Unloaded before the mode and key are set, so Show starts the department walk afresh.
    w.Unload();
    w.setViewMode(Shell::EmployeeWindow::kDepartment);
    w.setModeKey(QStringLiteral("NUR"));
    w.Show();
    WindowTest::activateMain();
    // The walk follows last names, not numbers: 00012, then 00030, then 00017, so F4 from the
    // first reads "2 of 3".
    QCOMPARE(w.form().txtFileValue[0]->text(), QStringLiteral("00012"));
    key(w.closeButton(), Qt::Key_F4);
    QCOMPARE(w.form().txtFileValue[0]->text(), QStringLiteral("00030"));
    QCOMPARE(w.pointerBox()->text(), QStringLiteral("2 of 3"));
    key(w.closeButton(), Qt::Key_F3);
    QCOMPARE(w.form().txtFileValue[0]->text(), QStringLiteral("00012"));

    // The pick is queued before F9 raises the employee picker; afterwards the window shows one
    // employee, 00020, outside NUR.
    t.pick(QStringLiteral("00020"));
    key(w.closeButton(), Qt::Key_F9);
    QVERIFY(w.isShown());
    QCOMPARE(w.ViewMode(), Shell::EmployeeWindow::kOneEmployee);
    QCOMPARE(w.form().txtFileValue[0]->text(), QStringLiteral("00020"));
}

// A training opened with View/Edit and saved (F2) under another start date and title
// replaces itself: one training, not two, also when saved again and through F4 for the
// employee on screen. Onto the key of another training it is refused.
void tst_frmTraining::correctionReplacesTheTrainingOpened()
{
    // Two trainings of the same title that differ only in start date.
    for (const char *start : {"03/01/2019", "05/01/2019"}) {
        TestSession::db().execute(Db::Call(QStringLiteral("sp_SaveEmployeeTraining"),
            {Db::Value::text("00017"), Db::Value::text(QLatin1String(start)), Db::Value::text("03/02/2019"),
                Db::Value::text("BLS"), Db::Value::text("0"), Db::Value::text("0"), Db::Value::text("0"),
                Db::Value::text("AUD"), Db::Value::text("RC"), Db::Value::text("8"), Db::Value::text(""),
                Db::Value::text("2019"), Db::Value::text(""), Db::Value::text("0")}));
    }
    open(QStringLiteral("00017"));
    // Data row 1 is the 03/01/2019 training, as the start date read below confirms.
    clickRow(1);
    key(list().list(), Qt::Key_E, Qt::ControlModifier);
    frmTrainingFile &f = file();
    QVERIFY(f.isShown());
    Ui::FieldForm &form = f.form();
    QCOMPARE(form.dtpFileValue[0]->value(), QStringLiteral("03/01/2019"));
    // The box's text replaced by typing.
    const auto type = [](QWidget *box, const QString &text) {
        WindowTest::activateMain();
        WindowTest::focusOn(box);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    };
    type(form.dtpFileValue[0], QStringLiteral("03082019"));
    type(form.txtFileValue[1], QStringLiteral("ACLS"));
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    key(form.txtFileValue[1], Qt::Key_F2);
    QCOMPARE(t.dialogs().records().last(), message(kSaved, Ui::Msg::Information));
    // The opened 03/01/2019 training is gone, not kept beside the corrected one.
    QCOMPARE(stored(QStringLiteral("00017")),
        (QStringList{QStringLiteral("03/08/2019|ACLS|0|0|0|0|8|"), QStringLiteral("05/01/2019|BLS|0|0|0|0|8|")}));
    // Three rows: the heading and the two trainings.
    QCOMPARE(list().list()->Rows(), 3);

    // Saved again under another date: still the one training.
    type(form.dtpFileValue[0], QStringLiteral("03092019"));
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    key(form.dtpFileValue[0], Qt::Key_F2);
    QCOMPARE(stored(QStringLiteral("00017")),
        (QStringList{QStringLiteral("03/09/2019|ACLS|0|0|0|0|8|"), QStringLiteral("05/01/2019|BLS|0|0|0|0|8|")}));

    // Onto the other training's start date and title: refused in words, nothing written.
    type(form.dtpFileValue[0], QStringLiteral("05012019"));
    type(form.txtFileValue[1], QStringLiteral("BLS"));
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    key(form.txtFileValue[1], Qt::Key_F2);
    // Only part of the refusal is fixed; QVERIFY2 prints the whole prompt when it is missing.
    QVERIFY2(t.dialogs().records().last().prompt.contains(
                 QLatin1String("The employee already has the training BLS starting 05/01/2019.")),
        qPrintable(t.dialogs().records().last().prompt));
    QCOMPARE(stored(QStringLiteral("00017")).size(), 2);

    // F4 with the employee on screen alone corrects it too.
    type(form.dtpFileValue[0], QStringLiteral("03102019"));
    type(form.txtFileValue[1], QStringLiteral("ACLS"));
    t.dialogs().answerModal([](QDialog &picker) {
        auto *tree = picker.findChild<QTreeWidget *>();
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            if (tree->topLevelItem(i)->text(0) == QLatin1String("00017"))
                tree->topLevelItem(i)->setCheckState(0, Qt::Checked);
        }
        // A mouse click on cmdOK here, where multipleSave uses WindowTest::clickButton.
        QTest::mouseClick(picker.findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);
        return int(QDialog::Accepted);
    });
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    key(form.txtFileValue[1], Qt::Key_F4);
    QCOMPARE(stored(QStringLiteral("00017")),
        (QStringList{QStringLiteral("03/10/2019|ACLS|0|0|0|0|8|"), QStringLiteral("05/01/2019|BLS|0|0|0|0|8|")}));
    f.Unload();
}

// The list hands the entry the training's codes beside their descriptions: a title
// whose description another title shares opens, and is saved, under its own code.
void tst_frmTraining::openedTrainingKeepsItsCodes()
{
    Db::Connection &db = TestSession::db();
    // BLS-R shares its description with BLS, so a code looked up from the description could come
    // back as BLS.
    db.exec(QStringLiteral("INSERT INTO tbcTrainingTitle (Code, Description) VALUES ('BLS-R', 'Basic Life Support')"));
    TestSession::db().execute(Db::Call(QStringLiteral("sp_SaveEmployeeTraining"),
        {Db::Value::text("00017"), Db::Value::text("03/01/2019"), Db::Value::text("03/02/2019"),
            Db::Value::text("BLS-R"), Db::Value::text("0"), Db::Value::text("0"), Db::Value::text("0"),
            Db::Value::text("AUD"), Db::Value::text("RC"), Db::Value::text("8"), Db::Value::text(""),
            Db::Value::text("2019"), Db::Value::text(""), Db::Value::text("0")}));
    open(QStringLiteral("00017"));
    // Data row 0 is the only training; column 3 is clicked to select it.
    WindowTest::clickCell(list().list(), 0, 3);
    key(list().list(), Qt::Key_E, Qt::ControlModifier);
    frmTrainingFile &f = file();
    QVERIFY(f.isShown());
    Ui::FieldForm &form = f.form();
    using W = frmTrainingFile;
    // The named box indexes of frmTrainingFile: each code must be the stored one beside its
    // description.
    QCOMPARE((QStringList{form.txtFileValue[W::TitleBox]->text(), form.lblDescription[W::TitleBox]->text(),
                 form.txtFileValue[W::VenueBox]->text(), form.lblDescription[W::VenueBox]->text(),
                 form.txtFileValue[W::ConductorBox]->text(), form.lblDescription[W::ConductorBox]->text()}),
        (QStringList{"BLS-R", "Basic Life Support", "AUD", "Auditorium", "RC", "Red Cross"}));
    QVERIFY(!f.saveButton()->isEnabled());

    // Another end date: the training opened is saved again, under its code.
    WindowTest::activateMain();
    WindowTest::focusOn(form.dtpFileValue[W::EndDate]);
    QTest::keyClick(form.dtpFileValue[W::EndDate], Qt::Key_A, Qt::ControlModifier);
    // Only the end date changes, so the save must write the same training under BLS-R.
    QTest::keyClicks(form.dtpFileValue[W::EndDate], QStringLiteral("03032019"));
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    key(form.dtpFileValue[W::EndDate], Qt::Key_F2);
    QCOMPARE(t.dialogs().records().last(), message(kSaved, Ui::Msg::Information));
    QCOMPARE(stored(QStringLiteral("00017")), QStringList{QStringLiteral("03/01/2019|BLS-R|0|0|0|0|8|")});
    QCOMPARE(
        db.scalar(QStringLiteral("SELECT mdy(EndDate) FROM tbhTraining")).toString(), QStringLiteral("03/03/2019"));
    f.Unload();
    // Trainings are deleted before the title they refer to, leaving later slots the seeded titles
    // only.
    db.exec(QStringLiteral("DELETE FROM tbhTraining"));
    db.exec(QStringLiteral("DELETE FROM tbcTrainingTitle WHERE Code = 'BLS-R'"));
}

// QTEST_MAIN builds the application and runs the slots; the moc include is needed because the
// Q_OBJECT class lives in this .cpp.
QTEST_MAIN(tst_frmTraining)
#include "tst_frmTraining.moc"
