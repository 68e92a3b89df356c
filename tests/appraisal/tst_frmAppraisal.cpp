#include "../shell/TestSession.h"
#include "../support/ClerkInput.h"

#include "appraisal/CellEntry.h"
#include "appraisal/frmAppraisalManager.h"
#include "appraisal/frmAppraisalStaff.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FlexGrid.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>

using Appraisal::AppraisalWindow;
using Ui::ScriptedDialogs;
using Record = ScriptedDialogs::Record;
using Kind = ScriptedDialogs::Kind;

// The appraisal windows in a session: the skill sets, the editors over the grids, the
// header look-ups, save and reload, and what the staff window does differently.
class tst_frmAppraisal : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void skillSets_data();
    void skillSets();
    void twentyFirstSkill_data();
    void twentyFirstSkill();
    void saveAndReload();
    void replaceAndKeep();
    void unratedOverallWritesNothing();
    void headerChecks_data();
    void headerChecks();
    void failedLookUpClearsTheEmployee();
    void failedSaveKeepsThePrevious();
    void anAppraisalSavedMeanwhileIsNotWrittenOver();
    void anAppraisalIsNotSavedForWhoeverTookTheNumber();
    void editorsFollowTheRow();
    void detailsButton_data();
    void detailsButton();
    void headerKeys();
    void raterOthers();

private:
    template <class W> W &open(const QString &type = QStringLiteral("Staff"));
    static Ui::EntryBox &box(AppraisalWindow &w, int i)
    {
        return *w.findChild<Ui::EntryBox *>(QStringLiteral("txtFileValue%1").arg(i));
    }
    static Ui::DateBox &period(AppraisalWindow &w, int i)
    {
        return *w.findChild<Ui::DateBox *>(QStringLiteral("dtpFileValue%1").arg(i));
    }
    template <class T> static T &child(AppraisalWindow &w, const char *name)
    {
        T *found = w.findChild<T *>(QLatin1String(name));
        Q_ASSERT(found);
        return *found;
    }
    // Enter pressed where the focus is, which must be in `widget`.
    static void enter(QWidget &widget)
    {
        ClerkInput::activateWindowOf(&widget);
        QVERIFY2(ClerkInput::holdsFocus(&widget), qPrintable(ClerkInput::describe(&widget) + " has not the focus"));
        ClerkInput::key(Qt::Key_Return);
    }
    // Chooses item `index` of an open rating list by keys: Home, then Down.
    static void choose(QComboBox &list, int index)
    {
        ClerkInput::activateWindowOf(&list);
        QVERIFY2(list.isVisible() && ClerkInput::holdsFocus(&list), qPrintable(list.objectName() + " is not open"));
        ClerkInput::key(Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            ClerkInput::key(Qt::Key_Down);
        QCOMPARE(list.currentIndex(), index);
    }
    static void showTab(AppraisalWindow &w, int index) { ClerkInput::clickTab(&child<QTabWidget>(w, "SSTab1"), index); }
    // Clicks a cell of a grid (row counted with the heading row, as the window does),
    // on its tab page.
    static void clickCell(Ui::FlexGrid &grid, int row, int col)
    {
        ClerkInput::activateWindowOf(&grid);
        ClerkInput::clickTabOf(&grid);
        ClerkInput::clickCell(&grid, row - 1, col);
    }
    // Looks the employee up by number: the pick list is closed without a choice; an
    // unknown number is answered by OK to its message.
    void lookUp(AppraisalWindow &w, const QString &number, bool exists = true);
    // A complete appraisal typed the way a clerk types it.
    void fillIn(AppraisalWindow &w, const QString &evaluator, const QString &job);
    int savedRows(const QString &number, const QString &evaluator);

    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<ScriptedDialogs::Install> m_installed;
};

void tst_frmAppraisal::initTestCase()
{
    TestSession::prepare("MirraneAppraisalTest");
    QVERIFY(TestSession::start());
    TestSession::addDepartment(QStringLiteral("NUR"), QStringLiteral("Nursing Service"));
    TestSession::addEmployee(
        QStringLiteral("00017"), QStringLiteral("Santos"), QStringLiteral("Maria"), QStringLiteral("NUR"));
    TestSession::addEmployee(
        QStringLiteral("00018"), QStringLiteral("Reyes"), QStringLiteral("Jose"), QStringLiteral("NUR"));
    auto &db = TestSession::db();
    db.exec(QStringLiteral("INSERT INTO tbcPosition (Code, Description) VALUES ('SN1', 'Staff Nurse')"));
    db.exec(QStringLiteral("INSERT INTO tbcPosition (Code, Description) VALUES ('HN1', 'Head Nurse')"));
    db.exec(QStringLiteral("INSERT INTO tbcSectionCode (Code, Description) VALUES ('W3', 'Ward 3')"));
    db.exec(QStringLiteral("UPDATE tbcMaster SET PositionCode = 'SN1', SectionCode = 'W3' WHERE EmpNum = '00017'"));
}

void tst_frmAppraisal::cleanupTestCase()
{
    TestSession::stop();
}

void tst_frmAppraisal::init()
{
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_installed = std::make_unique<ScriptedDialogs::Install>(*m_dialogs);
    TestSession::db().exec(QStringLiteral("DELETE FROM tbStaffAppraisal"));
}

void tst_frmAppraisal::cleanup()
{
    const QStringList unexpected = m_dialogs->unexpected();
    const int pending = m_dialogs->pendingAnswers();
    Shell::Form<frmAppraisalManager>().Unload();
    Shell::Form<frmAppraisalStaff>().Unload();
    m_installed.reset();
    m_dialogs.reset();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u'\n')));
    QCOMPARE(pending, 0);
}

template <class W> W &tst_frmAppraisal::open(const QString &type)
{
    W &w = Shell::Form<W>();
    w.Unload();
    w.setAppraisalType(type);
    w.setAppraisalSave(QStringLiteral("Now"));
    w.Show();
    return w;
}

void tst_frmAppraisal::lookUp(AppraisalWindow &w, const QString &number, bool exists)
{
    ClerkInput::typeInto(&box(w, 3), number);
    m_dialogs->cancelModal();
    if (!exists)
        m_dialogs->answerMessage(Ui::Msg::AnswerOk);
    enter(box(w, 3));
}

void tst_frmAppraisal::fillIn(AppraisalWindow &w, const QString &evaluator, const QString &job)
{
    lookUp(w, QStringLiteral("00017"));
    ClerkInput::typeInto(&period(w, 0), QStringLiteral("01/01/2025"));
    ClerkInput::typeInto(&period(w, 1), QStringLiteral("12/31/2025"));
    ClerkInput::typeInto(&box(w, 11), evaluator);
    ClerkInput::clickButton(&child<QRadioButton>(w, "Rater1"));

    // Part I: one job row, then No to another one, then the overall row's rating.
    auto &tabs = child<QTabWidget>(w, "SSTab1");
    ClerkInput::clickTab(&tabs, 0);
    auto &grid = child<Ui::FlexGrid>(w, "mshList");
    auto &text = child<Appraisal::CellEntry>(w, "txtEntry");
    auto &rating = child<QComboBox>(w, "CboType");
    // From the end result (the staff window opens nothing on the description of the
    // last row), Enter with no description goes to the description.
    clickCell(grid, 1, 4);
    QVERIFY(text.isVisible());
    enter(text);
    QCOMPARE(w.jobs().col(), 1);
    QVERIFY(text.isVisible());
    ClerkInput::type(job);
    enter(text);
    QVERIFY(rating.isVisible());
    choose(rating, 1); // "4"
    enter(rating);
    QVERIFY(text.isVisible());
    ClerkInput::type(QStringLiteral("On time"));
    m_dialogs->answerMessage(Ui::Msg::AnswerNo); // "Enter another job description?"
    enter(text);
    clickCell(grid, 2, 2);
    choose(rating, 2); // "3"
    enter(rating);

    // Part II: the first skill rated and commented.
    ClerkInput::clickTab(&tabs, 1);
    auto &skills = child<Ui::FlexGrid>(w, "mshlist1");
    clickCell(skills, 1, 3);
    choose(child<QComboBox>(w, "CboType1"), 0);
    enter(child<QComboBox>(w, "CboType1"));
    QVERIFY(ClerkInput::holdsFocus(&child<Appraisal::CellEntry>(w, "txtEntry1")));
    ClerkInput::type(QStringLiteral("Neat charts"));
    enter(child<Appraisal::CellEntry>(w, "txtEntry1"));

    // Parts III to V.
    ClerkInput::clickTab(&tabs, 2);
    ClerkInput::clickButton(&child<QRadioButton>(w, "RateP31"));
    ClerkInput::clickTab(&tabs, 3);
    // The position comes from its pick list.
    ClerkInput::activateWindowOf(&w);
    ClerkInput::focusOn(&box(w, 2));
    m_dialogs->answerPick(QStringLiteral("HN1"));
    enter(box(w, 2));
    ClerkInput::clickButton(&child<QRadioButton>(w, "RType1"));
    ClerkInput::clickButton(&child<QRadioButton>(w, "date2"));
    ClerkInput::clickButton(&child<QPushButton>(w, "cmdSubmit"));
    ClerkInput::clickTab(&tabs, 4);
    ClerkInput::typeInto(&box(w, 13), QStringLiteral("Basic Life Support"));
    enter(box(w, 13));
}

int tst_frmAppraisal::savedRows(const QString &number, const QString &evaluator)
{
    return TestSession::db()
        .scalar(QStringLiteral("SELECT COUNT(*) FROM tbStaffAppraisal WHERE Empnum = ? AND Evaluator = ?"),
            {number, evaluator})
        .toInt();
}

void tst_frmAppraisal::skillSets_data()
{
    QTest::addColumn<bool>("staffWindow");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("firstSkill");
    QTest::newRow("manager window, Manager") << false << "Manager"
                                             << "Planning and Organizing";
    QTest::newRow("manager window, Staff") << false << "Staff"
                                           << "Job Knowledge";
    QTest::newRow("manager window, other case") << false << "manager"
                                                << "Job Knowledge";
    QTest::newRow("manager window, empty") << false << ""
                                           << "Job Knowledge";
    QTest::newRow("staff window, Manager") << true << "Manager"
                                           << "Job Knowledge";
}

void tst_frmAppraisal::skillSets()
{
    QFETCH(bool, staffWindow);
    QFETCH(QString, type);
    QFETCH(QString, firstSkill);
    AppraisalWindow &w
        = staffWindow ? static_cast<AppraisalWindow &>(open<frmAppraisalStaff>(type)) : open<frmAppraisalManager>(type);
    QCOMPARE(w.windowTitle(),
        staffWindow ? QStringLiteral("Workforce / Staff Appraisal") : QStringLiteral("Manager Appraisal"));
    QCOMPARE(child<QTabWidget>(w, "SSTab1").tabText(child<QTabWidget>(w, "SSTab1").currentIndex()),
        QStringLiteral("Part II"));
    auto &skills = child<Ui::FlexGrid>(w, "mshlist1");
    QCOMPARE(skills.TextMatrix(0, 1), QStringLiteral("TECHNICAL SKILL"));
    QCOMPARE(skills.TextMatrix(1, 0), QStringLiteral("1"));
    QCOMPARE(skills.TextMatrix(1, 1), firstSkill);
    QCOMPARE(skills.TextMatrix(1, 3), QStringLiteral(" "));
    QCOMPARE(skills.Rows(), w.skills().rows());
}

void tst_frmAppraisal::twentyFirstSkill_data()
{
    QTest::addColumn<bool>("staffWindow");
    QTest::addColumn<int>("skills");
    QTest::addColumn<int>("whiteCol"); // -1: nothing whitened
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<int>("currentCol");
    QTest::newRow("manager window, 21 skills") << false << 21 << 0 << 1 << 3;
    QTest::newRow("staff window, 21 skills") << true << 21 << 1 << 21 << 1;
    QTest::newRow("manager window, 20 skills") << false << 20 << -1 << 1 << 0;
    QTest::newRow("staff window, 22 skills") << true << 22 << -1 << 1 << 0;
}

void tst_frmAppraisal::twentyFirstSkill()
{
    QFETCH(bool, staffWindow);
    QFETCH(int, skills);
    QFETCH(int, whiteCol);
    QFETCH(int, currentRow);
    QFETCH(int, currentCol);
    auto &db = TestSession::db();
    const int seeded = db.scalar(QStringLiteral("SELECT COUNT(*) FROM tbTechSkill WHERE Code = '1'")).toInt();
    for (int n = seeded + 1; n <= skills; ++n) {
        db.exec(QStringLiteral("INSERT INTO tbTechSkill (Code, Num, Skill, Description) VALUES ('1', ?, ?, '')"),
            {n, QStringLiteral("Skill %1").arg(n)});
    }
    AppraisalWindow &w = staffWindow ? static_cast<AppraisalWindow &>(open<frmAppraisalStaff>())
                                     : open<frmAppraisalManager>(QStringLiteral("Staff"));
    db.exec(QStringLiteral("DELETE FROM tbTechSkill WHERE Code = '1' AND Num > ?"), {seeded});

    auto &grid = child<Ui::FlexGrid>(w, "mshlist1");
    QCOMPARE(grid.Rows(), skills + 1);
    QCOMPARE(grid.Row(), currentRow);
    QCOMPARE(grid.Col(), currentCol);
    for (int col = 0; col < 2; ++col) {
        const QColor colour = grid.CellForeColor(grid.Rows() - 1, col);
        QCOMPARE(colour == Qt::white, col == whiteCol);
    }
}

void tst_frmAppraisal::saveAndReload()
{
    frmAppraisalManager &w = open<frmAppraisalManager>(QStringLiteral("Manager"));
    fillIn(w, QStringLiteral("Cruz"), QStringLiteral("Keeps the ward charts"));
    QCOMPARE(box(w, 3).text(), QStringLiteral("Santos, Maria"));
    QCOMPARE(box(w, 4).text(), QStringLiteral("00017"));
    QCOMPARE(box(w, 5).text(), QStringLiteral("Staff Nurse"));
    QCOMPARE(box(w, 6).text(), QStringLiteral("Ward 3"));
    QCOMPARE(box(w, 12).text(), QStringLiteral("Peer Appraisal"));

    const auto jobs = w.jobs().dataRows();
    const auto skills = w.skills().dataRows();
    const auto placements = w.placements().dataRows();
    const auto training = w.training().dataRows();
    QCOMPARE(jobs,
        (QList<QStringList>{{"1", "Keeps the ward charts", "4", "Above Standard", "On time"},
            {"", "OVERALL PERFORMANCE RATING", "3", "Standard", "OVERALL RESULTS AND COMMENTS"}}));
    QCOMPARE(placements.constFirst(), (QStringList{"1", "Head Nurse", "Promotion", "Betweeen 6-12 months"}));
    QCOMPARE(training, (QList<QStringList>{{"1", "Basic Life Support"}, {"", ""}}));

    auto &save = child<QPushButton>(w, "cmdSave");
    m_dialogs->answerMessage(Ui::Msg::AnswerOk);
    ClerkInput::clickButton(&save);
    QCOMPARE(m_dialogs->records().constLast(),
        (Record{
            Kind::Message, QStringLiteral("Data files are successfully updated!"), 0, QStringLiteral("Information")}));
    QVERIFY(!save.isEnabled());
    // Part I 2 rows, Part II every skill, Part III one, Part IV three, Part V two.
    QCOMPARE(savedRows("00017", "Cruz"), 2 + int(skills.size()) + 1 + 3 + 2);

    // Reopened: the employee and the evaluator bring every part back.
    frmAppraisalManager &again = open<frmAppraisalManager>(QStringLiteral("Manager"));
    lookUp(again, QStringLiteral("00017"));
    ClerkInput::typeInto(&box(again, 11), QStringLiteral("Cruz"));
    enter(box(again, 11));
    QCOMPARE(again.jobs().dataRows(), jobs);
    QCOMPARE(again.skills().dataRows(), skills);
    QCOMPARE(again.placements().dataRows(), placements);
    QCOMPARE(again.training().dataRows(), training);
    QCOMPARE(box(again, 14).text(), QStringLiteral("4"));
    QCOMPARE(box(again, 15).text(), QStringLiteral("High Potential"));
    QVERIFY(child<QRadioButton>(again, "RateP31").isChecked());
    QCOMPARE(child<Ui::FlexGrid>(again, "mshList").TextMatrix(2, 2), QStringLiteral("3"));

    // Another evaluator has nothing saved: the start layout, Part III cleared.
    ClerkInput::typeInto(&box(again, 11), QStringLiteral("Reyes"));
    enter(box(again, 11));
    QCOMPARE(again.jobs().rows(), 2);
    QCOMPARE(again.jobs().text(1, 1), QString());
    QCOMPARE(again.skills().text(1, 3), QStringLiteral(" "));
    QCOMPARE(box(again, 14).text(), QString());
    QVERIFY(!child<QRadioButton>(again, "RateP31").isChecked());
}

void tst_frmAppraisal::replaceAndKeep()
{
    frmAppraisalManager &w = open<frmAppraisalManager>(QStringLiteral("Manager"));
    fillIn(w, QStringLiteral("Cruz"), QStringLiteral("Triage"));
    m_dialogs->answerMessage(Ui::Msg::AnswerOk);
    ClerkInput::clickButton(&child<QPushButton>(w, "cmdSave"));
    const int rows = savedRows("00017", "Cruz");

    // The staff window, another review period, the same evaluator: replaces.
    frmAppraisalStaff &staff = open<frmAppraisalStaff>();
    fillIn(staff, QStringLiteral("Cruz"), QStringLiteral("Rounds"));
    ClerkInput::typeInto(&period(staff, 0), QStringLiteral("01/01/2026"));
    ClerkInput::typeInto(&period(staff, 1), QStringLiteral("06/30/2026"));
    m_dialogs->answerMessage(Ui::Msg::AnswerOk);
    ClerkInput::clickButton(&child<QPushButton>(staff, "cmdSave"));
    QCOMPARE(savedRows("00017", "Cruz"), rows);
    QCOMPARE(TestSession::db()
                 .scalar(QStringLiteral("SELECT JobDescription FROM tbStaffAppraisal WHERE Section = 1 AND"
                                        " Evaluator = 'Cruz' ORDER BY RowID"))
                 .toString(),
        QStringLiteral("Rounds"));

    // Another evaluator keeps both; one that reads like a condition deletes nothing else.
    for (const QString &evaluator : {QStringLiteral("Reyes"), QStringLiteral("x' or '1'='1")}) {
        if (evaluator.contains(u'\''))
            box(staff, 11).setText(evaluator); // typing turns a quote into a backquote
        else
            ClerkInput::typeInto(&box(staff, 11), evaluator);
        child<QPushButton>(staff, "cmdSave").setEnabled(true);
        m_dialogs->answerMessage(Ui::Msg::AnswerOk);
        ClerkInput::clickButton(&child<QPushButton>(staff, "cmdSave"));
        QCOMPARE(savedRows("00017", evaluator), rows);
    }
    QCOMPARE(savedRows("00017", "Cruz"), rows);
}

void tst_frmAppraisal::unratedOverallWritesNothing()
{
    frmAppraisalManager &w = open<frmAppraisalManager>(QStringLiteral("Manager"));
    fillIn(w, QStringLiteral("Cruz"), QStringLiteral("Triage"));
    // The overall row's rating goes with the Delete of its row's cells.
    auto &grid = child<Ui::FlexGrid>(w, "mshList");
    clickCell(grid, 2, 2);
    QVERIFY(ClerkInput::holdsFocus(&grid));
    ClerkInput::key(Qt::Key_Delete);
    QCOMPARE(w.jobs().text(2, 2), QString());

    m_dialogs->answerMessage(Ui::Msg::AnswerOk);
    m_dialogs->answerMessage(Ui::Msg::AnswerOk);
    auto &save = child<QPushButton>(w, "cmdSave");
    ClerkInput::clickButton(&save);
    const QList<Record> &asked = m_dialogs->records();
    QCOMPARE(asked.at(asked.size() - 2),
        (Record{Kind::Message,
            QStringLiteral("Please rate the overall performance of the employee located in the last row."), 64,
            QStringLiteral("Information")}));
    QCOMPARE(asked.constLast().prompt, QStringLiteral("There is no data entered to save!"));
    QCOMPARE(savedRows("00017", "Cruz"), 0);
    QVERIFY(!save.isEnabled());
    QVERIFY(!child<Appraisal::CellEntry>(w, "txtEntry").isVisible());
}

void tst_frmAppraisal::headerChecks_data()
{
    QTest::addColumn<int>("field"); // box, or -1 / -2 for the review period's start / end
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("prompt");
    const QString incomplete = QStringLiteral("Please complete the neccesary fields before saving");
    QTest::newRow("no evaluator") << 11 << "" << incomplete;
    QTest::newRow("no I.D number") << 4 << "" << incomplete;
    QTest::newRow("empty start") << -1 << "" << incomplete;
    QTest::newRow("half-typed end") << -2 << "12/3"
                                    << "Invalid Date!";
    QTest::newRow("end before start") << -2 << "12/31/2024"
                                      << "End Date must be greater than Start Date";
}

void tst_frmAppraisal::headerChecks()
{
    QFETCH(int, field);
    QFETCH(QString, value);
    QFETCH(QString, prompt);
    frmAppraisalManager &w = open<frmAppraisalManager>(QStringLiteral("Manager"));
    fillIn(w, QStringLiteral("Cruz"), QStringLiteral("Triage"));
    if (field == 4) {
        // The I.D number takes no typing: a name typed over the looked-up one clears it.
        ClerkInput::activateWindowOf(&w);
        ClerkInput::focusOn(&box(w, 3));
        ClerkInput::key(Qt::Key_End);
        ClerkInput::type(QStringLiteral("x"));
        QCOMPARE(box(w, 4).text(), value);
    } else if (field >= 0) {
        ClerkInput::typeInto(&box(w, field), value);
    } else {
        ClerkInput::typeInto(&period(w, -field - 1), value);
    }

    m_dialogs->answerMessage(Ui::Msg::AnswerOk);
    auto &save = child<QPushButton>(w, "cmdSave");
    ClerkInput::clickButton(&save);
    QCOMPARE(m_dialogs->records().constLast().prompt, prompt);
    QCOMPARE(savedRows("00017", "Cruz"), 0);
    QVERIFY(save.isEnabled());
}

void tst_frmAppraisal::failedLookUpClearsTheEmployee()
{
    frmAppraisalManager &w = open<frmAppraisalManager>(QStringLiteral("Manager"));
    lookUp(w, QStringLiteral("00017"));
    QCOMPARE(box(w, 4).text(), QStringLiteral("00017"));
    // The I.D number takes no typing.
    QTest::keyClicks(&box(w, 4), QStringLiteral("99"));
    QCOMPARE(box(w, 4).text(), QStringLiteral("00017"));
    // A name typed over the looked-up one leaves no number until the next look-up.
    QTest::keyClicks(&box(w, 3), QStringLiteral("x"));
    QCOMPARE(box(w, 4).text(), QString());
    lookUp(w, QStringLiteral("00017"));
    QCOMPARE(box(w, 4).text(), QStringLiteral("00017"));

    lookUp(w, QStringLiteral("Nobody"), false);
    QCOMPARE(m_dialogs->records().constLast(),
        (Record{Kind::Message, QStringLiteral("Employee does not exist. Please check."), 64,
            QStringLiteral("Calvor Program")}));
    QCOMPARE(box(w, 3).text(), QString());
    QCOMPARE(box(w, 4).text(), QString());
    // Enter in the evaluator box with no employee reloads nothing.
    ClerkInput::typeInto(&box(w, 11), QStringLiteral("Cruz"));
    enter(box(w, 11));
}

void tst_frmAppraisal::failedSaveKeepsThePrevious()
{
    frmAppraisalManager &w = open<frmAppraisalManager>(QStringLiteral("Manager"));
    fillIn(w, QStringLiteral("Cruz"), QStringLiteral("Triage"));
    m_dialogs->answerMessage(Ui::Msg::AnswerOk);
    ClerkInput::clickButton(&child<QPushButton>(w, "cmdSave"));
    const int rows = savedRows("00017", "Cruz");

    // The database refuses the rows of Part IV: the save fails after its delete.
    auto &db = TestSession::db();
    db.exec(QStringLiteral("CREATE TRIGGER refuse_part4 BEFORE INSERT ON tbStaffAppraisal WHEN NEW.Section = 4"
                           " BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    child<QPushButton>(w, "cmdSave").setEnabled(true);
    m_dialogs->answerMessage(Ui::Msg::AnswerOk);
    ClerkInput::clickButton(&child<QPushButton>(w, "cmdSave"));
    db.exec(QStringLiteral("DROP TRIGGER refuse_part4"));

    const Record failure = m_dialogs->records().constLast();
    QVERIFY2(failure.prompt.startsWith(QStringLiteral("Saving the appraisal could not be completed.")),
        qPrintable(failure.prompt));
    QCOMPARE(failure.style, Ui::Msg::Critical);
    QCOMPARE(savedRows("00017", "Cruz"), rows);
    QVERIFY(child<QPushButton>(w, "cmdSave").isEnabled());
}

// An appraisal read in a window (the employee looked up, Enter in the evaluator box) and
// saved by another clerk's session since: the comment typed here is refused in words
// when Save is clicked and stays on screen, the other clerk's appraisal stays whole.
// Read again, one clerk saves twice in a row.
// The employee looked up is the one the appraisal is saved for: another clerk who gives
// the number to another employee meanwhile (00017 and 00018 swapped) has the save refused
// in words, nothing saved for either, the appraisal kept on screen.
void tst_frmAppraisal::anAppraisalIsNotSavedForWhoeverTookTheNumber()
{
    frmAppraisalManager &w = open<frmAppraisalManager>(QStringLiteral("Manager"));
    fillIn(w, QStringLiteral("Cruz"), QStringLiteral("Triage"));
    const auto jobs = w.jobs().dataRows();
    auto other = Db::Connection::connect(TestSession::endpoint());
    const auto change = [&other](const char *from, const char *to) {
        other->execute(Db::Call(QStringLiteral("sp_Mirrane_ChangeEmployeeNumber"),
            {Db::Value::text(QLatin1String(from)), Db::Value::text(QLatin1String(to))}));
    };
    change("00017", "00099");
    change("00018", "00017");
    const auto back = qScopeGuard([&] {
        change("00017", "00018");
        change("00099", "00017");
    });
    m_dialogs->answerMessage(Ui::Msg::AnswerOk);
    ClerkInput::clickButton(&child<QPushButton>(w, "cmdSave"));
    QVERIFY2(
        m_dialogs->records().constLast().prompt.contains(QStringLiteral(
            "The employee 00017 that this window opened, Santos, Maria, is under the number 00099 now: the number was "
            "changed meanwhile, in another window or by another user. Nothing was saved; open the employee again.")),
        qPrintable(m_dialogs->records().constLast().prompt));
    QCOMPARE(TestSession::db().scalar(QStringLiteral("SELECT COUNT(*) FROM tbStaffAppraisal")).toInt(), 0);
    QCOMPARE(w.jobs().dataRows(), jobs);
    QVERIFY(child<QPushButton>(w, "cmdSave").isEnabled());
}

void tst_frmAppraisal::anAppraisalSavedMeanwhileIsNotWrittenOver()
{
    frmAppraisalManager &first = open<frmAppraisalManager>(QStringLiteral("Manager"));
    fillIn(first, QStringLiteral("Cruz"), QStringLiteral("Triage"));
    m_dialogs->answerMessage(Ui::Msg::AnswerOk);
    ClerkInput::clickButton(&child<QPushButton>(first, "cmdSave"));
    const int rows = savedRows("00017", "Cruz");

    // Read, then a skill's comment typed and saved.
    const auto read = [&]() -> frmAppraisalManager & {
        frmAppraisalManager &w = open<frmAppraisalManager>(QStringLiteral("Manager"));
        ClerkInput::typeInto(&period(w, 0), QStringLiteral("01/01/2025"));
        ClerkInput::typeInto(&period(w, 1), QStringLiteral("12/31/2025"));
        lookUp(w, QStringLiteral("00017"));
        ClerkInput::typeInto(&box(w, 11), QStringLiteral("Cruz"));
        enter(box(w, 11));
        return w;
    };
    const auto comment = [&](AppraisalWindow &w, const QString &text) {
        showTab(w, 1);
        clickCell(child<Ui::FlexGrid>(w, "mshlist1"), 2, 3);
        choose(child<QComboBox>(w, "CboType1"), 1);
        enter(child<QComboBox>(w, "CboType1"));
        ClerkInput::type(text);
        enter(child<Appraisal::CellEntry>(w, "txtEntry1"));
        m_dialogs->answerMessage(Ui::Msg::AnswerOk);
        ClerkInput::clickButton(&child<QPushButton>(w, "cmdSave"));
    };
    const auto comments = [](const QString &text) {
        return TestSession::db()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM tbStaffAppraisal WHERE Comments2 = ?"), {text})
            .toInt();
    };

    frmAppraisalManager &w = read();
    {
        // Another clerk adds a training plan to the appraisal.
        QStringList values(33);
        values[0] = QStringLiteral("5");
        values[1] = QStringLiteral("00017");
        values[2] = QStringLiteral("01/01/2025");
        values[3] = QStringLiteral("12/31/2025");
        values[11] = QStringLiteral("Cruz");
        values[31] = QStringLiteral("2");
        values[32] = QStringLiteral("ACLS");
        Db::Call save(QStringLiteral("sp_SaveStaffAppraisal"));
        for (const QString &value : values)
            save << Db::Value::text(value);
        Db::Connection::connect(TestSession::endpoint())->execute(save);
    }
    comment(w, QStringLiteral("Steady"));
    QCOMPARE(m_dialogs->records().constLast(),
        (Record{Kind::Message,
            QStringLiteral("Saving the appraisal could not be completed.\n\nThe appraisal was changed after this "
                           "window opened it, in another window or by another user. Nothing was saved; open it "
                           "again to see what it holds now, then make your change again."),
            int(Ui::Msg::Critical), QStringLiteral("Calvor Program")}));
    QCOMPARE(w.skills().text(2, 5), QStringLiteral("Steady"));
    QVERIFY(child<QPushButton>(w, "cmdSave").isEnabled());
    QCOMPARE(savedRows("00017", "Cruz"), rows + 1);
    QCOMPARE(comments(QStringLiteral("Steady")), 0);

    frmAppraisalManager &again = read();
    QVERIFY(again.training().dataRows().contains(QStringList({"2", "ACLS"})));
    comment(again, QStringLiteral("Steady"));
    QCOMPARE(m_dialogs->records().constLast().prompt, QStringLiteral("Data files are successfully updated!"));
    comment(again, QStringLiteral("Steady, careful"));
    QCOMPARE(m_dialogs->records().constLast().prompt, QStringLiteral("Data files are successfully updated!"));
    QCOMPARE(comments(QStringLiteral("Steady, careful")), 1);
    QCOMPARE(savedRows("00017", "Cruz"), rows + 1);
}

void tst_frmAppraisal::editorsFollowTheRow()
{
    frmAppraisalManager &w = open<frmAppraisalManager>(QStringLiteral("Manager"));
    auto &grid = child<Ui::FlexGrid>(w, "mshList");
    auto &text = child<Appraisal::CellEntry>(w, "txtEntry");
    auto &rating = child<QComboBox>(w, "CboType");

    showTab(w, 0);
    clickCell(grid, 1, 1);
    // A quote is refused, a second colon too.
    QVERIFY(ClerkInput::holdsFocus(&text));
    ClerkInput::type(QStringLiteral("Ward's rounds: a:m"));
    QCOMPARE(text.text(), QStringLiteral("Wards rounds: am"));
    enter(text);
    // An empty rating is refused and the list opens again.
    QVERIFY(rating.isVisible());
    QCOMPARE(rating.currentIndex(), -1);
    m_dialogs->answerMessage(Ui::Msg::AnswerOk);
    enter(rating);
    QCOMPARE(m_dialogs->records().constLast().prompt, QStringLiteral("Type is empty!"));
    QVERIFY(rating.isVisible());
    choose(rating, 0);
    enter(rating);
    // Yes to another job description: job 1, an empty job 2 and the overall row.
    m_dialogs->answerMessage(Ui::Msg::AnswerYes);
    enter(text);
    QCOMPARE(m_dialogs->records().constLast(),
        (Record{Kind::Message, QStringLiteral("Enter another job description?"), 4, QStringLiteral("Information")}));
    QCOMPARE(grid.Rows(), 4);
    QCOMPARE(grid.TextMatrix(2, 0), QStringLiteral("2"));
    QCOMPARE(grid.TextMatrix(3, 1), QStringLiteral("OVERALL PERFORMANCE RATING"));
    QCOMPARE(w.jobs().row(), 2);
    QVERIFY(text.isVisible());
    ClerkInput::type(QStringLiteral("Charting"));
    enter(text);
    choose(rating, 1);
    enter(rating);

    // Add on the overall row puts a blank row above it; Delete on a middle row closes
    // the gap and renumbers.
    clickCell(grid, 3, 2);
    ClerkInput::clickButton(&child<QPushButton>(w, "cmdAdd"));
    QCOMPARE(grid.Rows(), 5);
    QCOMPARE(grid.TextMatrix(4, 1), QStringLiteral("OVERALL PERFORMANCE RATING"));
    clickCell(grid, 1, 3);
    QVERIFY(ClerkInput::holdsFocus(&grid));
    ClerkInput::key(Qt::Key_Delete);
    QCOMPARE(grid.Rows(), 4);
    QCOMPARE(grid.TextMatrix(1, 0), QStringLiteral("1"));
    QCOMPARE(grid.TextMatrix(1, 1), QStringLiteral("Charting"));
    QCOMPARE(grid.TextMatrix(2, 0), QStringLiteral("2"));
    QCOMPARE(grid.TextMatrix(3, 0), QStringLiteral("3"));
    QCOMPARE(grid.TextMatrix(3, 1), QStringLiteral("OVERALL PERFORMANCE RATING"));
}

void tst_frmAppraisal::detailsButton_data()
{
    QTest::addColumn<bool>("staffWindow");
    QTest::addColumn<QString>("show");
    QTest::addColumn<QString>("hide");
    QTest::newRow("manager") << false << "Show Scale Details"
                             << "Hide Scale Details";
    QTest::newRow("staff") << true << "Show Details"
                           << "Hide Details";
}

void tst_frmAppraisal::detailsButton()
{
    QFETCH(bool, staffWindow);
    QFETCH(QString, show);
    QFETCH(QString, hide);
    AppraisalWindow &w = staffWindow ? static_cast<AppraisalWindow &>(open<frmAppraisalStaff>())
                                     : open<frmAppraisalManager>(QStringLiteral("Staff"));
    auto &details = child<QPushButton>(w, "cmdShowDetails");
    auto &tabs = child<QTabWidget>(w, "SSTab1");
    QCOMPARE(details.text(), show);
    const int collapsed = w.height();
    ClerkInput::clickButton(&details);
    QCOMPARE(details.text(), hide);
    QVERIFY(w.height() > collapsed);
    QVERIFY(child<QWidget>(w, "Frame9").isVisible());
    // A tab change collapses; "Part III" and "Part V" have no details, Add is for Part I.
    ClerkInput::clickTab(&tabs, 2);
    QCOMPARE(details.text(), show);
    QCOMPARE(w.height(), collapsed);
    QVERIFY(!details.isEnabled());
    QVERIFY(!child<QPushButton>(w, "cmdAdd").isEnabled());
    ClerkInput::clickTab(&tabs, 3);
    ClerkInput::clickButton(&details);
    QVERIFY(child<QWidget>(w, "Frame7").isVisible());
    QVERIFY(!child<QWidget>(w, "Frame9").isVisible());
    ClerkInput::clickTab(&tabs, 0);
    QVERIFY(child<QPushButton>(w, "cmdAdd").isEnabled());
}

void tst_frmAppraisal::headerKeys()
{
    frmAppraisalManager &w = open<frmAppraisalManager>(QStringLiteral("Manager"));
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));

    // The Right arrow moves on wherever the caret stands; Enter moves on after its action.
    ClerkInput::typeInto(&box(w, 7), QStringLiteral("Ana Cruz"));
    box(w, 7).setCursorPosition(1);
    ClerkInput::key(Qt::Key_Right);
    QVERIFY(box(w, 8).hasFocus());
    m_dialogs->answerPick(QStringLiteral("SN1"));
    ClerkInput::focusOn(&box(w, 5));
    enter(box(w, 5));
    QCOMPARE(box(w, 5).text(), QStringLiteral("Staff Nurse"));
    ClerkInput::activateWindowOf(&w);
    QVERIFY(box(w, 6).hasFocus());
    // A pick list closed without a row leaves the box as it was.
    m_dialogs->cancelModal();
    ClerkInput::focusOn(&box(w, 5));
    enter(box(w, 5));
    QCOMPARE(box(w, 5).text(), QStringLiteral("Staff Nurse"));

    // The Part IV position takes no typing; the Part V box keeps the focus on Enter.
    auto &tabs = child<QTabWidget>(w, "SSTab1");
    ClerkInput::clickTab(&tabs, 3);
    QTest::keyClicks(&box(w, 2), QStringLiteral("Nurse"));
    QTest::keyClick(&box(w, 2), Qt::Key_Backspace);
    QCOMPARE(box(w, 2).text(), QString());
    ClerkInput::clickTab(&tabs, 4);
    box(w, 13).setFocus();
    QTest::keyClicks(&box(w, 13), QStringLiteral("Wound care"));
    enter(box(w, 13));
    QVERIFY(box(w, 13).hasFocus());
    QCOMPARE(box(w, 13).text(), QString());
    QCOMPARE(w.training().text(1, 1), QStringLiteral("Wound care"));

    // The review period: an end not after the start is refused and the box keeps the focus.
    ClerkInput::typeInto(&period(w, 0), QStringLiteral("03/01/2025"));
    ClerkInput::typeInto(&period(w, 1), QStringLiteral("03/01/2025"));
    m_dialogs->answerMessage(Ui::Msg::AnswerOk);
    enter(period(w, 1));
    QCOMPARE(m_dialogs->records().constLast(),
        (Record{Kind::Message, QStringLiteral("End Date must be greater than Start Date"), 64,
            QStringLiteral("Information")}));
    QVERIFY(period(w, 1).hasFocus());
    ClerkInput::typeInto(&period(w, 1), QStringLiteral("02/01/2026"));
    enter(period(w, 1));
    QVERIFY(box(w, 3).hasFocus());
}

void tst_frmAppraisal::raterOthers()
{
    frmAppraisalManager &w = open<frmAppraisalManager>(QStringLiteral("Manager"));
    ClerkInput::clickButton(&child<QRadioButton>(w, "Rater3"));
    QVERIFY(box(w, 12).isEnabled());
    QCOMPARE(box(w, 12).text(), QString());
    ClerkInput::typeInto(&box(w, 12), QStringLiteral("Patient"));
    ClerkInput::clickButton(&child<QRadioButton>(w, "Rater0"));
    QCOMPARE(box(w, 12).text(), QStringLiteral("Unit Head Appraisal"));
    QVERIFY(!box(w, 12).isEnabled());
}

QTEST_MAIN(tst_frmAppraisal)
#include "tst_frmAppraisal.moc"
