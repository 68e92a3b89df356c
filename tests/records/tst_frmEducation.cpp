#include "ClusterSession.h"
#include "SheetTest.h"

#include "platform/core/Clock.h"
#include "platform/db/Connection.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/MemoBox.h"
#include "records/frmEducation.h"
#include "shell/WindowKit.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace SheetTest;

// The education sheet, and with it what the three inline sheets share: adding, saving,
// loading a row and removing the row loaded for the employee on screen; in a session on
// the embedded database, or on a PostgreSQL cluster of the test's own.
class tst_frmEducation : public QObject {
    Q_OBJECT

public:
    explicit tst_frmEducation(bool onServer = false)
        : m_onServer(onServer)
    {
    }

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase()
    {
        t.stop();
        m_cluster.reset();
    }
    void init();
    void cleanup() { t.end(); }

    void savesANewEntry();
    void emptyLevelIsRefused();
    void removesTheLoadedRow();
    void addingNewIgnoresClicks();
    void walkForgetsTheLoadedRow();
    void failuresSayWhyAndKeepSave();
    void anEntryAnotherClerkSavedIsNotWrittenOver();
    void aRefusedSaveLeavesTheListAsStored();
    void anEntryAnotherClerkSavedIsNotRemoved();

private:
    // Another clerk's program on the session's database.
    std::unique_ptr<Db::Connection> otherClerk() const
    {
        return Db::Connection::connect(ClusterSession::endpoint(m_cluster.get()));
    }
    static frmEducation &open(const QString &number)
    {
        SheetTest::open(QStringLiteral("frmEducation"), number);
        return Shell::Form<frmEducation>();
    }
    static int entries(const QString &number)
    {
        return TestSession::db()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM tbhEmployeeEducation WHERE EmpNum = ?"), {number})
            .toInt();
    }
    // The level 01 entry of employee 00012 (school S1, 1990 to 1994, no remarks), clicked
    // open in the sheet.
    static frmEducation &openStoredEntry()
    {
        exec(QStringLiteral("INSERT INTO tbhEmployeeEducation (EmpNum, EducCode, SchoolCode, YearFrom, YearTo, Remarks)"
                            " VALUES ('00012', '01', 'S1', '1990', '1994', '')"));
        frmEducation &w = open(QStringLiteral("00012"));
        clickRow(w.list(), 1);
        return w;
    }
    // That entry as stored: school, year to and remarks.
    static QString stored()
    {
        return TestSession::db()
            .scalar(QStringLiteral("SELECT SchoolCode || '/' || YearTo || '/' || Remarks FROM tbhEmployeeEducation"))
            .toString();
    }
    // Another clerk's program saves that entry with `remarks`.
    void otherClerkSavesRemarks(const QString &remarks) const
    {
        otherClerk()->execute(Db::Call(QStringLiteral("sp_SaveEmployeeEducation"),
            {Db::Value::text(QStringLiteral("00012")), Db::Value::text(QStringLiteral("01")),
                Db::Value::text(QStringLiteral("S1")), Db::Value::text(QString()),
                Db::Value::text(QStringLiteral("1990")), Db::Value::text(QStringLiteral("1994")),
                Db::Value::text(remarks)}));
    }

    WindowTest t;
    bool m_onServer = false;
    std::unique_ptr<PrivateCluster> m_cluster;
};

const QString kTitle = QStringLiteral("Employee Profile");

void tst_frmEducation::initTestCase()
{
    if (m_onServer) {
        m_cluster = ClusterSession::start("MirraneEducationServerTest");
        QVERIFY(m_cluster);
    } else {
        QVERIFY(t.start("MirraneEducationTest"));
    }
    TestSession::addDepartment(QStringLiteral("NUR"), QStringLiteral("Nursing Service"));
    TestSession::addEmployee(
        QStringLiteral("00012"), QStringLiteral("Abad"), QStringLiteral("Luis"), QStringLiteral("NUR"));
    TestSession::addEmployee(
        QStringLiteral("00017"), QStringLiteral("Santos"), QStringLiteral("Maria"), QStringLiteral("NUR"));
    for (const auto &[table, code, description] :
        {std::tuple("tbcEducCode", "01", "College"), std::tuple("tbcEducCode", "02", "High School"),
            std::tuple("tbcSchool", "S1", "State University"), std::tuple("tbcCourse", "C1", "Nursing")}) {
        exec(QStringLiteral("INSERT INTO %1 (Code, Description) VALUES (?, ?)").arg(QLatin1String(table)),
            {QLatin1String(code), QLatin1String(description)});
    }
}

void tst_frmEducation::init()
{
    t.begin();
    exec(QStringLiteral("DELETE FROM tbhEmployeeEducation"));
    Shell::Form<frmEducation>().AddingNew = false;
}

void tst_frmEducation::savesANewEntry()
{
    frmEducation &w = open(QStringLiteral("00012"));
    QCOMPARE(w.listFrame()->title(), QStringLiteral(" List of Educ (0)"));
    QVERIFY(!w.saveButton()->isEnabled());
    QVERIFY(!w.removeButton()->isEnabled());

    press(w.closeButton(), Qt::Key_A, Qt::ControlModifier);
    QVERIFY(w.AddingNew);
    const QString year = QString::number(Core::Clock::today().year());
    QCOMPARE(w.yearBox(0)->text(), year);
    QCOMPARE(w.yearBox(1)->text(), year);
    QVERIFY(w.saveButton()->isEnabled());

    type(w.form().txtFileValue[7], QStringLiteral("01"));
    type(w.form().txtFileValue[9], QStringLiteral("S1"));
    type(w.form().txtFileValue[8], QStringLiteral("C1"));
    type(w.yearBox(0), QStringLiteral("1990"));
    type(w.yearBox(1), QStringLiteral("1994"));
    type(w.form().memoFileValue[10], QStringLiteral("X"));
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    QTest::mouseClick(w.saveButton(), Qt::LeftButton);

    QCOMPARE(w.SqlText, QStringLiteral("sp_Mirrane_AddEmployeeEducation '00012','01','S1','C1','1990','1994','X'"));
    QCOMPARE(t.dialogs().records(),
        QList<Record>{message(QStringLiteral("Education entry has been successfully saved."), 0, kTitle)});
    QVERIFY(!w.AddingNew);
    QVERIFY(!w.saveButton()->isEnabled());
    QCOMPARE(w.listFrame()->title(), QStringLiteral(" List of Educ (1)"));
    QCOMPARE(w.list()->Rows(), 2);
    QCOMPARE(w.list()->TextMatrix(1, 0), QStringLiteral("College"));
    QCOMPARE(w.list()->TextMatrix(1, 1), QStringLiteral("State University"));
    QCOMPARE(w.list()->TextMatrix(1, 2), QStringLiteral("Nursing"));
    QCOMPARE(w.list()->ColWidth(7), 0); // the key columns are not shown

    // Changing the loaded entry's school and a typed quote.
    clickRow(w.list(), 1);
    QCOMPARE(w.SelectedCode, QStringLiteral("01"));
    QCOMPARE(w.form().lblDescription[7]->text(), QStringLiteral("College"));
    type(w.form().memoFileValue[10], QStringLiteral("Dean's list"));
    QCOMPARE(w.form().memoFileValue[10]->text(), QStringLiteral("Dean`s list"));
    type(w.yearBox(1), QString());
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    QTest::mouseClick(w.saveButton(), Qt::LeftButton);
    // The entry opened is corrected: named by its level and year from as loaded.
    QCOMPARE(w.SqlText,
        QStringLiteral(
            "sp_Mirrane_CorrectEmployeeEducation '00012','01','S1','C1','1990','','Dean`s list','01','1990'"));
    QCOMPARE(entries(QStringLiteral("00012")), 1);
    QCOMPARE(w.list()->TextMatrix(1, 5), QStringLiteral("Dean`s list"));
    QVERIFY(w.removeButton()->isEnabled());
}

void tst_frmEducation::emptyLevelIsRefused()
{
    frmEducation &w = open(QStringLiteral("00012"));
    WindowTest::clickButton(w.addButton());
    type(w.form().memoFileValue[10], QStringLiteral("no level"));
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    QTest::mouseClick(w.saveButton(), Qt::LeftButton);
    QCOMPARE(t.dialogs().records(),
        QList<Record>{message(QStringLiteral("Please enter the LEVEL of the Education entry."), 0, kTitle)});
    QVERIFY(w.AddingNew);
    QCOMPARE(entries(QStringLiteral("00012")), 0);

    // A year half typed is not stored as typed.
    type(w.form().txtFileValue[7], QStringLiteral("01"));
    type(w.yearBox(0), QStringLiteral("19"));
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    QTest::mouseClick(w.saveButton(), Qt::LeftButton);
    QCOMPARE(t.dialogs().records().size(), 2);
    QCOMPARE(entries(QStringLiteral("00012")), 0);
}

void tst_frmEducation::removesTheLoadedRow()
{
    for (const QString &number : {QStringLiteral("00012"), QStringLiteral("00017")}) {
        exec(QStringLiteral("INSERT INTO tbhEmployeeEducation (EmpNum, EducCode, YearFrom, YearTo) VALUES (?, '01', "
                            "'1990', '1994')"),
            {number});
    }
    exec(
        QStringLiteral("INSERT INTO tbhEmployeeEducation (EmpNum, EducCode, YearFrom) VALUES ('00012', '02', '1986')"));
    frmEducation &w = open(QStringLiteral("00012"));
    QCOMPARE(w.listFrame()->title(), QStringLiteral(" List of Educ (2)"));
    QCOMPARE(w.list()->TextMatrix(2, 0), QStringLiteral("College"));

    // Nothing loaded: Ctrl+D does nothing.
    press(w.list(), Qt::Key_D, Qt::ControlModifier);
    QVERIFY(t.dialogs().records().isEmpty());

    clickRow(w.list(), 2);
    QCOMPARE(w.form().txtFileValue[7]->text(), QStringLiteral("01"));
    QCOMPARE(w.yearBox(0)->text(), QStringLiteral("1990"));
    QVERIFY(w.removeButton()->isEnabled());
    QVERIFY(!w.saveButton()->isEnabled());
    // The loaded row is removed, whatever was typed since.
    type(w.yearBox(0), QStringLiteral("1991"));
    t.dialogs().answerMessage(Ui::Msg::AnswerNo);
    press(w.list(), Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(entries(QStringLiteral("00012")), 2);
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    QTest::mouseClick(w.removeButton(), Qt::LeftButton);
    QCOMPARE(w.SqlText, QStringLiteral("sp_DeleteEmployeeEducation '00012','01','1990'"));
    const Record ask = message(QStringLiteral("Are you sure you want to remove this Education?"), 4, kTitle);
    QCOMPARE(t.dialogs().records(),
        (QList<Record>{ask, ask, message(QStringLiteral("Education has been successfully removed."), 0, kTitle)}));
    QCOMPARE(entries(QStringLiteral("00017")), 1);

    // The row left is loaded; removing it leaves the editor cleared and Remove disabled.
    QCOMPARE(w.SelectedCode, QStringLiteral("02"));
    QCOMPARE(w.yearBox(0)->text(), QStringLiteral("1986"));
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    QTest::mouseClick(w.removeButton(), Qt::LeftButton);
    QCOMPARE(w.SqlText, QStringLiteral("sp_DeleteEmployeeEducation '00012','02','1986'"));
    QVERIFY(!w.list()->isEnabled());
    QCOMPARE(w.form().txtFileValue[7]->text(), QString());
    QCOMPARE(w.yearBox(0)->text(), QString::number(Core::Clock::today().year()));
    QVERIFY(!w.removeButton()->isEnabled());
    QVERIFY(w.SelectedCode.isEmpty());
}

void tst_frmEducation::addingNewIgnoresClicks()
{
    exec(
        QStringLiteral("INSERT INTO tbhEmployeeEducation (EmpNum, EducCode, YearFrom) VALUES ('00012', '01', '1990')"));
    frmEducation &w = open(QStringLiteral("00012"));
    WindowTest::clickButton(w.addButton());
    clickRow(w.list(), 1);
    QCOMPARE(w.form().txtFileValue[7]->text(), QString());
    QVERIFY(!w.removeButton()->isEnabled());
    // Closing and opening again does not end the adding.
    WindowTest::clickButton(w.closeButton());
    open(QStringLiteral("00012"));
    clickRow(w.list(), 1);
    QCOMPARE(w.form().txtFileValue[7]->text(), QString());
    type(w.form().txtFileValue[7], QStringLiteral("02"));
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.saveButton());
    clickRow(w.list(), 2);
    QCOMPARE(w.form().txtFileValue[7]->text(), QStringLiteral("01"));
}

void tst_frmEducation::walkForgetsTheLoadedRow()
{
    exec(
        QStringLiteral("INSERT INTO tbhEmployeeEducation (EmpNum, EducCode, YearFrom) VALUES ('00012', '01', '1990')"));
    exec(
        QStringLiteral("INSERT INTO tbhEmployeeEducation (EmpNum, EducCode, YearFrom) VALUES ('00017', '01', '1990')"));
    frmEducation &w = Shell::Form<frmEducation>();
    w.Unload();
    w.setViewMode(Shell::EmployeeWindow::kDepartment);
    w.setModeKey(QStringLiteral("NUR"));
    w.Show();
    WindowTest::activateMain();
    QCOMPARE(w.form().txtFileValue[0]->text(), QStringLiteral("00012"));
    clickRow(w.list(), 1);
    QVERIFY(w.removeButton()->isEnabled());

    press(w.list(), Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(w.form().txtFileValue[0]->text(), QStringLiteral("00017"));
    // The entry stays in the editor and may be saved for this employee, but the row
    // loaded for the first employee is not removed for this one.
    QCOMPARE(w.form().txtFileValue[7]->text(), QStringLiteral("01"));
    QVERIFY(w.saveButton()->isEnabled());
    QVERIFY(!w.removeButton()->isEnabled());
    QVERIFY(w.SelectedCode.isEmpty());
    press(w.list(), Qt::Key_D, Qt::ControlModifier);
    QVERIFY(t.dialogs().records().isEmpty());
    QCOMPARE(entries(QStringLiteral("00017")), 1);
    QCOMPARE(entries(QStringLiteral("00012")), 1);
}

void tst_frmEducation::failuresSayWhyAndKeepSave()
{
    TestSession::addEmployee(
        QStringLiteral("00055"), QStringLiteral("Reyes"), QStringLiteral("Ana"), QStringLiteral("NUR"));
    exec(
        QStringLiteral("INSERT INTO tbhEmployeeEducation (EmpNum, EducCode, YearFrom) VALUES ('00055', '01', '1990')"));
    frmEducation &w = open(QStringLiteral("00055"));
    clickRow(w.list(), 1);

    // Another clerk removed the entry meanwhile: no success message.
    exec(QStringLiteral("DELETE FROM tbhEmployeeEducation WHERE EmpNum = '00055'"));
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.removeButton());
    QCOMPARE(t.dialogs().records().size(), 2);
    QCOMPARE(t.dialogs().records().at(1).title, QStringLiteral("Calvor Program"));
    QVERIFY(t.dialogs().records().at(1).prompt.contains(QLatin1String("was not found")));

    // ... and the employee too: the save fails, says so, and Save stays enabled.
    exec(QStringLiteral("DELETE FROM tbcMaster WHERE EmpNum = '00055'"));
    type(w.form().memoFileValue[10], QStringLiteral("again"));
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.saveButton());
    QCOMPARE(t.dialogs().records().size(), 3);
    QVERIFY(t.dialogs().records().at(2).prompt.startsWith(QLatin1String("Saving the education entry could not")));
    QVERIFY(w.saveButton()->isEnabled());
}

// Two clerks open one entry: another clerk's session saves the remarks after this window
// opened it. The school typed here is refused in words when Save is pressed, stays on
// screen, and the other clerk's entry is the one stored. Opened again, one clerk saves
// twice in a row without a refusal.
void tst_frmEducation::anEntryAnotherClerkSavedIsNotWrittenOver()
{
    frmEducation &w = openStoredEntry();
    otherClerkSavesRemarks(QStringLiteral("Cum laude"));
    type(w.form().txtFileValue[9], QStringLiteral("S2"));
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    QTest::mouseClick(w.saveButton(), Qt::LeftButton);
    QCOMPARE(t.dialogs().records(),
        QList<Record>{message(QStringLiteral("Saving the education entry could not be completed.\n\nThe education "
                                             "entry was changed after this window opened it, in another window or by "
                                             "another user. Nothing was saved; open it again to see what it holds "
                                             "now, then make your change again."),
            int(Ui::Msg::Critical), QStringLiteral("Calvor Program"))});
    QCOMPARE(stored(), QStringLiteral("S1/1994/Cum laude"));
    QCOMPARE(w.form().txtFileValue[9]->text(), QStringLiteral("S2"));
    QVERIFY(w.saveButton()->isEnabled());

    // Opened again: the other clerk's remarks show, and two saves go through.
    w.Unload();
    open(QStringLiteral("00012"));
    clickRow(w.list(), 1);
    QCOMPARE(w.form().memoFileValue[10]->text(), QStringLiteral("Cum laude"));
    type(w.form().txtFileValue[9], QStringLiteral("S2"));
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    QTest::mouseClick(w.saveButton(), Qt::LeftButton);
    type(w.yearBox(1), QStringLiteral("1995"));
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    press(w.yearBox(1), Qt::Key_S, Qt::AltModifier);
    const Record saved = message(QStringLiteral("Education entry has been successfully saved."), 0, kTitle);
    QCOMPARE(t.dialogs().records().mid(1), (QList<Record>{saved, saved}));
    QCOMPARE(stored(), QStringLiteral("S2/1995/Cum laude"));
    QCOMPARE(entries(QStringLiteral("00012")), 1);
}

// Two clerks on one entry: another clerk's program saves its remarks, then removes it,
// while this window has it open. Each save typed here is refused, the typing stays, and
// the list shows what is stored now: a click on the row opens the other clerk's entry,
// whose save goes through; once removed, the entry is gone from the list.
void tst_frmEducation::aRefusedSaveLeavesTheListAsStored()
{
    frmEducation &w = openStoredEntry();
    // The message that a save typed into `box` ends in.
    const auto save = [&](QWidget *box, const QString &text) {
        type(box, text);
        t.dialogs().answerMessage(Ui::Msg::AnswerOk);
        QTest::mouseClick(w.saveButton(), Qt::LeftButton);
        return t.dialogs().records().constLast().prompt;
    };
    otherClerkSavesRemarks(QStringLiteral("Cum laude"));
    QVERIFY(save(w.form().txtFileValue[9], QStringLiteral("S2")).endsWith(QLatin1String("make your change again.")));
    QCOMPARE(w.form().txtFileValue[9]->text(), QStringLiteral("S2"));
    QCOMPARE(w.list()->TextMatrix(1, 5), QStringLiteral("Cum laude"));

    clickRow(w.list(), 1);
    QCOMPARE(w.form().memoFileValue[10]->text(), QStringLiteral("Cum laude"));
    QCOMPARE(save(w.form().txtFileValue[9], QStringLiteral("S2")),
        QStringLiteral("Education entry has been successfully saved."));
    QCOMPARE(stored(), QStringLiteral("S2/1994/Cum laude"));

    otherClerk()->execute(Db::Call(QStringLiteral("sp_DeleteEmployeeEducation"),
        {Db::Value::text(QStringLiteral("00012")), Db::Value::text(QStringLiteral("01")),
            Db::Value::text(QStringLiteral("1990"))}));
    QVERIFY(save(w.form().memoFileValue[10], QStringLiteral("Magna cum laude"))
                .endsWith(QLatin1String("is no longer in the list; it may have been changed or removed meanwhile, in "
                                        "another window or by another user. Nothing was saved.")));
    QCOMPARE(w.form().memoFileValue[10]->text(), QStringLiteral("Magna cum laude"));
    QCOMPARE(w.listFrame()->title(), QStringLiteral(" List of Educ (0)"));
    QCOMPARE(entries(QStringLiteral("00012")), 0);
}

// Another clerk's program saves the remarks of the entry this window has open; this
// window's Remove is refused in words and removes nothing, and the list shows what is
// stored now: the entry opened from it again is removed.
void tst_frmEducation::anEntryAnotherClerkSavedIsNotRemoved()
{
    frmEducation &w = openStoredEntry();
    otherClerkSavesRemarks(QStringLiteral("Cum laude"));
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    QTest::mouseClick(w.removeButton(), Qt::LeftButton);
    QCOMPARE(t.dialogs().records().constLast(),
        message(QStringLiteral("Removing the education entry could not be completed.\n\nThe education entry was "
                               "changed after this window opened it, in another window or by another user. Nothing "
                               "was removed; the list shows it as it is now."),
            int(Ui::Msg::Critical), QStringLiteral("Calvor Program")));
    QCOMPARE(stored(), QStringLiteral("S1/1994/Cum laude"));
    QCOMPARE(w.list()->TextMatrix(1, 5), QStringLiteral("Cum laude"));

    clickRow(w.list(), 1);
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    QTest::mouseClick(w.removeButton(), Qt::LeftButton);
    QCOMPARE(t.dialogs().records().constLast().prompt, QStringLiteral("Education has been successfully removed."));
    QCOMPARE(entries(QStringLiteral("00012")), 0);
}

int main(int argc, char *argv[])
{
    return ClusterSession::runOnEachEngine<tst_frmEducation>(argc, argv);
}
#include "tst_frmEducation.moc"
