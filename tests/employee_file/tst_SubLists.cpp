#include "ClusterSession.h"
#include "WindowTest.h"

#include "bindora/clsBindora.h"
#include "employee/clsEmployeeProfile.h"
#include "employee_file/EmployeeFileKit.h"
#include "employee_file/EmployeeSubLists.h"
#include "employee_file/frmEmployeeFile.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FieldForm.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MemoBox.h"
#include "shell/EmployeeWindow.h"
#include "shell/WindowRegistry.h"
#include "shell/modMirrane.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

using Record = Ui::ScriptedDialogs::Record;
using Kind = Ui::ScriptedDialogs::Kind;

namespace {

const QString kTitle = QStringLiteral("Employee Profile");
const QString kProgram = QStringLiteral("Mirrane");

std::vector<Ui::Field> fields()
{
    using Ui::Field;
    const Field::Getter none = [] { return QString(); };
    const Field::Setter ignore = [](const QString &) {};
    const Ui::Picker noPick;
    std::vector<Field> f;
    for (int i : {36, 64, 69, 70, 67, 85, 86})
        f.push_back(Field::text(i, QString(), none, ignore));
    f.push_back(Field::memo(88, QString(), none, ignore));
    for (int i : {89, 90})
        f.push_back(Field::text(i, QString(), none, ignore).readOnly());
    for (int i : {37, 62, 66, 65, 87})
        f.push_back(Field::code(i, i, QString(), noPick, none, ignore));
    for (int i : {4, 5, 6, 12, 13})
        f.push_back(Field::date(i, QString(), none, ignore));
    for (int i : {0, 2, 3})
        f.push_back(Field::check(i, QString(), none, ignore));
    return f;
}

// The employee file's sub-list controls, as the window lays them out, with box 0 and
// the number the employee is saved under.
struct Fixture {
    QWidget window;
    Ui::FieldForm form{fields()};
    QLineEdit number;
    QString savedNumber;
    Ui::FlexGrid grids[4];
    QPushButton buttons[12];
    std::unique_ptr<EmployeeFile::SubLists> lists;

    Fixture()
    {
        form.build(&window);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(&number);
        for (Ui::FlexGrid &grid : grids)
            layout->addWidget(&grid);
        for (QPushButton &button : buttons)
            layout->addWidget(&button);
        form.attach(&window);
        EmployeeFile::SubListControls c;
        c.form = &form;
        c.dependents = &grids[0];
        c.skills = &grids[1];
        c.offenses = &grids[2];
        c.leaves = &grids[3];
        QAbstractButton **slots[] = {&c.cmdAddDependent, &c.cmdSaveDependent, &c.cmdRemoveDependent, &c.cmdAddSkill,
            &c.cmdSaveSkill, &c.cmdRemoveSkill, &c.cmdAddOffense, &c.cmdSaveOffense, &c.cmdRemoveOffense,
            &c.cmdAddLeave, &c.cmdSaveLeave, &c.cmdRemoveLeave};
        for (int i = 0; i < 12; ++i)
            *slots[i] = &buttons[i];
        c.employeeNumber = [this] { return number.text(); };
        c.savedNumber = [this] { return savedNumber; };
        lists = std::make_unique<EmployeeFile::SubLists>(c);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    // What the window does on each employee load.
    void loadEmployee(const QString &employee)
    {
        number.setText(employee);
        savedNumber = employee;
        // As the window loads an employee.
        lists->FillList(grids[0], gEmployeeProfile().GetDependents(employee));
        lists->FillList(grids[1], gEmployeeProfile().GetSkill(employee));
        lists->FillList(grids[2], gEmployeeProfile().GetOffense(employee));
        lists->Refresh_LeaveList();
        lists->EmployeeLoaded();
    }

    QPushButton &add(int list) { return buttons[list * 3]; }
    QPushButton &save(int list) { return buttons[list * 3 + 1]; }
    QPushButton &remove(int list) { return buttons[list * 3 + 2]; }
    Ui::EntryBox *box(int i) { return form.txtFileValue.at(i); }
    Ui::DateBox *date(int i) { return form.dtpFileValue.at(i); }
    // Clicks data row `row` (from 0) of grid `list`.
    void click(int list, int row)
    {
        Ui::FlexGrid &grid = grids[list];
        grid.setRow(row + 1);
        const QRect cell = grid.visualRect(grid.model()->index(row, 0));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    }
    // A leave typed into the entry after Add.
    void typeLeave(
        const QString &code, const QString &from, const QString &to, bool halfDay = false, bool withoutPay = false)
    {
        WindowTest::clickButton(&add(3));
        WindowTest::typeInto(box(87), code);
        form.lblDescription.at(87)->setText(gBuild->objLeaveCode.GetItem(code));
        // The date boxes take the digits; their mask puts the slashes.
        const auto digits = [](QString date) { return date.remove(QLatin1Char('/')); };
        WindowTest::typeInto(date(12), digits(from));
        WindowTest::typeInto(date(13), digits(to));
        for (const auto &[box, ticked] : {std::pair{2, halfDay}, std::pair{3, withoutPay}}) {
            if (form.chkFileValue.at(box)->isChecked() != ticked)
                WindowTest::clickButton(form.chkFileValue.at(box));
        }
    }
};

enum List { Dependents, Skills, Offenses, Leaves };

// The rows of `table` for `number` as texts, a date as "yyyy-MM-dd" on either engine.
QList<QStringList> stored(const char *table, const char *columns, const QString &number = QStringLiteral("00017"))
{
    QList<QStringList> rows;
    Db::Recordset rs = TestSession::db().select(QStringLiteral("SELECT %1 FROM %2 WHERE EmpNum = ? ORDER BY 1")
                                                    .arg(QLatin1String(columns), QLatin1String(table)),
        {number});
    for (; !rs.eof(); rs.moveNext()) {
        QStringList row;
        for (int i = 0; i < rs.columns().size(); ++i) {
            const QVariant value = rs.value(i);
            row << (value.typeId() == QMetaType::QDate ? value.toDate().toString(Qt::ISODate) : rs.text(i));
        }
        rows << row;
    }
    return rows;
}

void exec(const char *procedure, const QStringList &values)
{
    Db::Call call{QLatin1String(procedure)};
    for (const QString &value : values)
        call << Db::Value::text(value);
    TestSession::db().execute(call);
}

Record message(const QString &text, int style = 0, const QString &title = kTitle)
{
    return {Kind::Message, text, style, title};
}

// The start of the two-clerk cases, from the test's data row: the line of `values` saved
// by `procedure` and opened from grid `list`, another clerk's `otherClerk` run on it, and
// `typed` typed into box `keyBox` (a date box when `keyIsDate`), the line's key box but
// where a case types into another value.
void openLineAnotherClerkChanges(Fixture &f)
{
    QFETCH(int, list);
    QFETCH(QString, procedure);
    QFETCH(QStringList, values);
    QFETCH(QString, otherClerk);
    QFETCH(int, keyBox);
    QFETCH(bool, keyIsDate);
    QFETCH(QString, typed);
    exec(procedure.toLatin1().constData(), values);
    f.loadEmployee(QStringLiteral("00017"));
    f.click(list, 0);
    TestSession::db().exec(otherClerk);
    WindowTest::typeInto(keyIsDate ? static_cast<QWidget *>(f.date(keyBox)) : f.box(keyBox), typed);
}

// Each list of the employee file: its Add and Save, table, noun and save procedure.
struct WindowList {
    frmEmployeeFile::Button add;
    frmEmployeeFile::Button save;
    const char *table;
    const char *noun;
    const char *procedure;
};
const WindowList &windowList(int list)
{
    using Button = frmEmployeeFile::Button;
    static const WindowList lists[] = {
        {Button::AddDependent, Button::SaveDependent, "tbcEmployeeDependent", "dependent", "sp_SaveEmployeeDependent"},
        {Button::AddSkill, Button::SaveSkill, "tbcEmployeeSkill", "skill", "sp_SaveEmployeeSkill"},
        {Button::AddOffense, Button::SaveOffense, "tbcEmployeeOffense", "offense", "sp_SaveEmployeeOffense"},
        {Button::AddLeave, Button::SaveLeave, "tbcEmployeeLeave", "leave", "sp_SaveEmployeeLeave"}};
    return lists[list];
}

// Box `box` of the employee file's entries, a date box as kDate + its number.
QLineEdit *entryBox(frmEmployeeFile &w, int box)
{
    using EmployeeFile::Kit::kDate;
    return box >= kDate ? static_cast<QLineEdit *>(w.form().dtpFileValue[std::size_t(box - kDate)])
                        : w.form().txtFileValue[std::size_t(box)];
}

// What an entry box shows as it was typed: a date box its digits alone.
QString typedText(const QLineEdit *box)
{
    return qobject_cast<const Ui::DateBox *>(box) ? box->text().remove(QLatin1Char('/')) : box->text();
}

// The number of employee 00074 that a case typed into box 0 and saved (07474), put back.
void putNumberBack()
{
    if (TestSession::db().select(QStringLiteral("SELECT EmpNum FROM tbcMaster WHERE EmpNum = '07474'")).eof())
        return;
    exec("sp_Mirrane_ChangeEmployeeNumber", {"07474", "00074"});
}

// On the employee file: the first line of list `list` opened from its grid (`open`), or
// its Add pressed, and `typed` typed into the entry's `boxes` (a date box as kDate + its
// number).
void openOrAddAndType(frmEmployeeFile &w, int list, bool open, const QList<int> &boxes, const QStringList &typed)
{
    const WindowList &of = windowList(list);
    if (open) {
        ClerkInput::clickTabOf(w.pushButton(of.save));
        WindowTest::clickCell(w.subList(frmEmployeeFile::SubList(list)), 0, 0);
    } else {
        ClerkInput::clickOnItsTab(w.pushButton(of.add));
    }
    for (int i = 0; i < boxes.size(); ++i)
        WindowTest::typeInto(entryBox(w, boxes.at(i)), typed.at(i));
}

// Back on the tab of list `list`: its entry holds `typed` in `boxes` as typed, its Save
// on; the Save saves the line, which then holds `values` in `columns` under `number`.
void typedLineSaves(WindowTest &t, frmEmployeeFile &w, int list, const QList<int> &boxes, const QStringList &typed,
    const QString &number, const QString &columns, const QStringList &values)
{
    const WindowList &of = windowList(list);
    QPushButton *save = w.pushButton(of.save);
    ClerkInput::clickTabOf(save);
    for (int i = 0; i < boxes.size(); ++i)
        QCOMPARE(typedText(entryBox(w, boxes.at(i))), typed.at(i));
    QVERIFY(save->isEnabled());
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(save);
    const QString noun = QLatin1String(of.noun);
    const QString saved = noun.left(1).toUpper() + noun.mid(1) + QStringLiteral(" has been successfully saved.");
    QCOMPARE(t.dialogs().records().last(), message(saved, Ui::Msg::OkOnly));
    const QByteArray columnList = columns.toLatin1();
    QCOMPARE(stored(of.table, columnList.constData(), number), (QList<QStringList>{values}));
}

// The columns of a case that types into a line: the list, the line saved beforehand and
// opened (none: Add), the entry's boxes typed (a date box as kDate + its number) and what.
void addTypedLineColumns()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QList<int>>("boxes");
    QTest::addColumn<QStringList>("typed");
}

// F2 on the employee file whose box 0 holds a number typed over the saved one: Yes to the
// changed number, Yes to the save, OK to the saved profile.
void saveAllUnderTheTypedNumber(WindowTest &t, frmEmployeeFile &w)
{
    const qsizetype before = t.dialogs().records().size();
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    ClerkInput::key(Qt::Key_F2);
    QCOMPARE(t.dialogs().records().size(), before + 3);
    QCOMPARE(t.dialogs().records().last(),
        message(QStringLiteral("The entire Profile has been successfully saved."), Ui::Msg::OkOnly));
    QCOMPARE(w.state().CurrentEmpnum, w.form().txtFileValue[EmployeeFile::EmpNumBox]->text());
}

// The employee file opened for employee `number`, in edit mode.
frmEmployeeFile &openEmployeeFile(const QString &number)
{
    auto &w = Shell::Form<frmEmployeeFile>();
    w.Unload();
    w.setViewMode(Shell::EmployeeWindow::kOneEmployee);
    w.setModeKey(number);
    w.Show();
    WindowTest::activateMain();
    return w;
}

} // namespace

// The dependents, skills, offenses and leave ledger of the employee file, worked
// through their entries and buttons on a session database: the embedded one, or one on
// a PostgreSQL cluster of the test's own (the session logs in to the program's own
// database name, which on a shared server could hold an office's data).
class tst_SubLists : public QObject {
    Q_OBJECT
    WindowTest t;
    bool m_onServer = false;
    std::unique_ptr<PrivateCluster> m_cluster;

public:
    explicit tst_SubLists(bool onServer = false)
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

    void vacationBalance();
    void leaveChecks_data();
    void leaveChecks();
    void editedLeaveReplacesItsLine();
    void anotherEmployeeIsNotTouched();
    void removeUsesTheLoadedKey();
    void aLineAnotherClerkChangedIsNotCorrectedOrRemoved_data();
    void aLineAnotherClerkChangedIsNotCorrectedOrRemoved();
    void aLineAnotherClerkChangedIsNotBroughtBack_data();
    void aLineAnotherClerkChangedIsNotBroughtBack();
    void aValueAnotherClerkSavedIsNotPutBack_data();
    void aValueAnotherClerkSavedIsNotPutBack();
    void eachGridLoadsItsOwnEntry();
    void offenseDates();
    void aClickedLineFillsItsEntry_data();
    void aClickedLineFillsItsEntry();
    void aLineUnderANumberNotSavedIsRefused_data();
    void aLineUnderANumberNotSavedIsRefused();
    void aNumberAnotherUserChangedIsStillTold();
    void theWindowRefusesALineUnderANumberNotSaved_data();
    void theWindowRefusesALineUnderANumberNotSaved();
    void aRefusedLineSavesOnceTheNumberIs_data();
    void aRefusedLineSavesOnceTheNumberIs();
    void aLineWaitingForTheNumberKeepsItsOpenedVersion_data();
    void aLineWaitingForTheNumberKeepsItsOpenedVersion();
    void aLineAnotherClerkCorrectedIsNotRemoved_data();
    void aLineAnotherClerkCorrectedIsNotRemoved();
    void saveAllKeepsALineTypedAndNotSaved_data();
    void saveAllKeepsALineTypedAndNotSaved();
    void closingAsksAboutALineKeptThroughSaveAll();

private:
    // Another clerk's program on the session's database: a second session on the cluster,
    // a second connection to the embedded file.
    std::unique_ptr<Db::Connection> otherClerk() const
    {
        return Db::Connection::connect(ClusterSession::endpoint(m_cluster.get()));
    }
};

void tst_SubLists::initTestCase()
{
    if (m_onServer) {
        m_cluster = ClusterSession::start("MirraneSubListsServerTest");
        QVERIFY(m_cluster);
    } else {
        QVERIFY(t.start("MirraneSubListsTest"));
    }
    TestSession::addEmployee(QStringLiteral("00017"), QStringLiteral("Santos"), QStringLiteral("Ana"), QString());
    TestSession::addEmployee(QStringLiteral("00018"), QStringLiteral("Reyes"), QStringLiteral("Jose"), QString());
    TestSession::db().exec(
        QStringLiteral("UPDATE tbcMaster SET VacationLeave = 15, SickLeave = 10 WHERE EmpNum = ?"), {"00017"});
    TestSession::db().exec(QStringLiteral("INSERT INTO tbcSkill (Code, Description) VALUES ('CPR', 'Basic Life "
                                          "Support'), ('IV', 'IV Therapy')"));
    TestSession::db().exec(QStringLiteral("INSERT INTO tbcOffense (Code, Description) VALUES ('TAR', 'Tardiness')"));
    // An employee whose record Save All takes as it stands.
    TestSession::db().exec(
        QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname, Firstname, Middlename, BirthDate, GenderCode,"
                       " CivilStatusCode, DepartmentCode, PositionCode, EmployeeStatusCode, EmploymentTypeCode,"
                       " EmploymentMode, ReportGroupCode, NatureCode, SalarySchemeCode, TaxStatus, SalaryGrade,"
                       " MonthRate, GSNumber, PHICNumber, PagNumber, DateEmployed)"
                       " VALUES ('00074', 'LIM', 'ROSA', 'CRUZ', ?, 'F', 'S', 'NUR', 'P1', '1', 'V', 'P', 'R', 'OR',"
                       " 'M', 'S', '11', 20000, '33-74', 'PH-74', 'PG-74', ?)"),
        {QDate(1988, 2, 14), QDate(2015, 6, 1)});
}

void tst_SubLists::init()
{
    t.begin();
    for (const char *table : {"tbcEmployeeDependent", "tbcEmployeeSkill", "tbcEmployeeOffense", "tbcEmployeeLeave",
             "tbcEmployeeLeaveAdvance"})
        TestSession::db().exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
}

void tst_SubLists::vacationBalance()
{
    // 15 days allotted, 14 used.
    exec("sp_SaveEmployeeLeave", {"00017", "801", "01/08/2024", "01/21/2024", "1", "", "0", "0"});
    Fixture f;
    f.loadEmployee(QStringLiteral("00017"));
    QCOMPARE(f.box(90)->text(), QStringLiteral("14"));
    QVERIFY(!f.save(Leaves).isEnabled());

    // The allotment comes from the record, whatever the box shows.
    WindowTest::typeInto(f.box(85), QStringLiteral("99"));
    f.typeLeave(QStringLiteral("801"), QStringLiteral("03/02/2024"), QStringLiteral("03/03/2024"));
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(&f.save(Leaves));
    QCOMPARE(t.dialogs().records().last(), message("Employee has  1 vacation leave available.", 0, kProgram));
    QCOMPARE(stored("tbcEmployeeLeave", "LeaveCode, Days").size(), 1);
    QVERIFY(f.lists->IsAddingLeave());

    // A half day fits: saved, the ledger and the days used refreshed.
    WindowTest::clickButton(f.form.chkFileValue.at(2));
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(&f.save(Leaves));
    QCOMPARE(t.dialogs().records().last(), message("Leave has been successfully saved."));
    QCOMPARE(
        stored("tbcEmployeeLeave", "DateFrom, Days"), (QList<QStringList>{{"2024-01-08", "14"}, {"2024-03-02", "1"}}));
    QCOMPARE(f.grids[Leaves].Rows(), 3);
    QCOMPARE(f.box(90)->text(), QStringLiteral("15"));
    QVERIFY(!f.lists->IsAddingLeave());
    QVERIFY(!f.save(Leaves).isEnabled());

    // Without pay there is no balance test.
    f.typeLeave(QStringLiteral("801"), QStringLiteral("04/01/2024"), QStringLiteral("04/05/2024"), false, true);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(&f.save(Leaves));
    QCOMPARE(t.dialogs().records().last(), message("Leave has been successfully saved."));
    QCOMPARE(f.box(90)->text(), QStringLiteral("15"));

    // The used days follow a removal.
    f.click(Leaves, 1);
    QCOMPARE(f.box(87)->text(), QStringLiteral("801"));
    QCOMPARE(f.date(12)->value(), QStringLiteral("03/02/2024"));
    QVERIFY(f.form.chkFileValue.at(2)->isChecked());
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(&f.remove(Leaves));
    QCOMPARE(f.box(90)->text(), QStringLiteral("14"));
    QCOMPARE(stored("tbcEmployeeLeave", "DateFrom").size(), 2);
}

void tst_SubLists::leaveChecks_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("withoutPay");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");

    // The ledger holds 801 from 03/10/2024 to 03/12/2024.
    const QString clash
        = QStringLiteral("There is existing leave in the specified date range. Leave has NOT been saved.");
    const QString entry = QStringLiteral("Please enter the CODE and valid STARTDATE, ENDDATE of the Leave.");
    const QString range = QStringLiteral("Invalid Date Range entered.");
    QTest::newRow("no code") << ""
                             << "03/01/2024"
                             << "03/01/2024" << false << entry << kTitle;
    QTest::newRow("partial date") << "802"
                                  << "03/1-/2024"
                                  << "03/01/2024" << false << entry << kTitle;
    QTest::newRow("end before start, other code") << "802"
                                                  << "03/05/2024"
                                                  << "03/04/2024" << false << range << kProgram;
    QTest::newRow("end before start, without pay") << "801"
                                                   << "03/05/2024"
                                                   << "03/04/2024" << true << range << kProgram;
    QTest::newRow("shared day") << "802"
                                << "03/12/2024"
                                << "03/15/2024" << false << clash << kProgram;
    QTest::newRow("encloses the line") << "802"
                                       << "03/08/2024"
                                       << "03/20/2024" << false << clash << kProgram;
    QTest::newRow("inside the line") << "800"
                                     << "03/11/2024"
                                     << "03/11/2024" << false << clash << kProgram;
    QTest::newRow("sick leave fits") << "800"
                                     << "03/13/2024"
                                     << "03/22/2024" << false << "Leave has been successfully saved." << kTitle;
    QTest::newRow("sick leave over") << "800"
                                     << "03/13/2024"
                                     << "03/23/2024" << false << "Employee has  10 sick leave available." << kProgram;
}

void tst_SubLists::leaveChecks()
{
    QFETCH(QString, code);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, withoutPay);
    QFETCH(QString, message);
    QFETCH(QString, title);
    exec("sp_SaveEmployeeLeave", {"00017", "801", "03/10/2024", "03/12/2024", "1", "", "0", "0"});
    Fixture f;
    f.loadEmployee(QStringLiteral("00017"));
    f.typeLeave(code, from, to, false, withoutPay);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(&f.save(Leaves));
    QCOMPARE(t.dialogs().records(), (QList<Record>{::message(message, 0, title)}));
    const bool saved = message == QLatin1String("Leave has been successfully saved.");
    QCOMPARE(stored("tbcEmployeeLeave", "LeaveCode").size(), saved ? 2 : 1);
}

void tst_SubLists::editedLeaveReplacesItsLine()
{
    exec("sp_SaveEmployeeLeave", {"00017", "801", "03/10/2024", "03/12/2024", "1", "", "0", "0"});
    exec("sp_SaveEmployeeLeave", {"00017", "805", "03/20/2024", "03/20/2024", "1", "", "0", "0"});
    Fixture f;
    f.loadEmployee(QStringLiteral("00017"));
    f.click(Leaves, 0);
    QVERIFY(!f.save(Leaves).isEnabled());
    QVERIFY(f.remove(Leaves).isEnabled());

    // The line does not clash with itself; widened, it replaces itself.
    WindowTest::typeInto(f.date(13), QStringLiteral("03142024"));
    ClerkInput::focusOn(f.form.memoFileValue.at(88));
    ClerkInput::type(QStringLiteral("extended"));
    QVERIFY(f.save(Leaves).isEnabled());
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(&f.save(Leaves));
    QCOMPARE(stored("tbcEmployeeLeave", "LeaveCode, DateFrom, DateTo, Remarks, Days"),
        (QList<QStringList>{
            {"801", "2024-03-10", "2024-03-14", "extended", "5"}, {"805", "2024-03-20", "2024-03-20", "", "1"}}));
    QCOMPARE(f.box(90)->text(), QStringLiteral("5"));

    // Onto the other line: refused.
    WindowTest::typeInto(f.date(13), QStringLiteral("03202024"));
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(&f.save(Leaves));
    QCOMPARE(t.dialogs().records().last().prompt,
        QStringLiteral("There is existing leave in the specified date range. Leave has NOT been saved."));
    QCOMPARE(stored("tbcEmployeeLeave", "DateTo").size(), 2);
    // A replacement whose save fails keeps the line as it was.
    WindowTest::typeInto(f.date(13), QStringLiteral("03162024"));
    const bool server = TestSession::db().engine() == Db::Engine::Postgres;
    if (server) {
        TestSession::db().exec(QStringLiteral("CREATE FUNCTION refuseLeave() RETURNS trigger LANGUAGE plpgsql"
                                              " AS $$ BEGIN RAISE EXCEPTION 'refused'; END $$"));
        TestSession::db().exec(QStringLiteral("CREATE TRIGGER refuseLeave BEFORE INSERT ON tbcEmployeeLeave"
                                              " FOR EACH ROW EXECUTE FUNCTION refuseLeave()"));
    } else {
        TestSession::db().exec(QStringLiteral(
            "CREATE TRIGGER refuseLeave BEFORE INSERT ON tbcEmployeeLeave BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    }
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(&f.save(Leaves));
    TestSession::db().exec(server ? QStringLiteral("DROP TRIGGER refuseLeave ON tbcEmployeeLeave")
                                  : QStringLiteral("DROP TRIGGER refuseLeave"));
    if (server)
        TestSession::db().exec(QStringLiteral("DROP FUNCTION refuseLeave()"));
    QCOMPARE(stored("tbcEmployeeLeave", "DateTo"), (QList<QStringList>{{"2024-03-14"}, {"2024-03-20"}}));
    QVERIFY(f.save(Leaves).isEnabled());
}

void tst_SubLists::anotherEmployeeIsNotTouched()
{
    exec("sp_SaveEmployeeDependent", {"00017", "ANA", "01/31/2015", "S", "DA", "9", "1"});
    exec("sp_SaveEmployeeOffense", {"00017", "TAR", "warning", "01/05/2023", "01/05/2023"});
    exec("sp_SaveEmployeeLeave", {"00017", "805", "03/20/2024", "03/20/2024", "1", "", "0", "0"});
    Fixture f;
    f.loadEmployee(QStringLiteral("00017"));
    f.click(Dependents, 0);
    f.click(Offenses, 0);
    f.click(Leaves, 0);
    QCOMPARE(f.box(36)->text(), QStringLiteral("ANA"));
    QCOMPARE(f.lists->SelectedDependentName(), QStringLiteral("ANA"));
    WindowTest::typeInto(f.box(36), QStringLiteral("ANA B"));
    QVERIFY(f.save(Dependents).isEnabled());

    // Walking to the next employee: every entry empty, nothing to save or remove.
    f.loadEmployee(QStringLiteral("00018"));
    QCOMPARE(f.box(36)->text(), QString());
    QCOMPARE(f.box(65)->text(), QString());
    QCOMPARE(f.box(87)->text(), QString());
    QCOMPARE(f.lists->SelectedDependentName(), QString());
    for (int list : {Dependents, Skills, Offenses, Leaves}) {
        QVERIFY(!f.save(list).isEnabled());
        QVERIFY(!f.remove(list).isEnabled());
        // A click on a grey button reaches nothing.
        QTest::mouseClick(&f.save(list), Qt::LeftButton);
        QTest::mouseClick(&f.remove(list), Qt::LeftButton);
    }
    // Typing alone does not make a row to save.
    WindowTest::typeInto(f.box(36), QStringLiteral("PEDRO"));
    QVERIFY(!f.save(Dependents).isEnabled());
    QCOMPARE(t.dialogs().records(), QList<Record>());
    QCOMPARE(stored("tbcEmployeeDependent", "DependentName, EmpNum"), (QList<QStringList>{{"ANA", "00017"}}));
    QCOMPARE(stored("tbcEmployeeOffense", "OffenseCode, EmpNum").size(), 1);
    QCOMPARE(stored("tbcEmployeeLeave", "LeaveCode, EmpNum").size(), 1);
    QVERIFY(stored("tbcEmployeeDependent", "DependentName, EmpNum", QStringLiteral("00018")).isEmpty());
}

void tst_SubLists::removeUsesTheLoadedKey()
{
    exec("sp_SaveEmployeeDependent", {"00017", "ANA", "01/31/2015", "S", "DA", "9", "1"});
    exec("sp_SaveEmployeeDependent", {"00017", "BEN", "02/01/2016", "S", "SO", "8", "0"});
    Fixture f;
    f.loadEmployee(QStringLiteral("00017"));
    f.click(Dependents, 0);
    QCOMPARE(f.box(62)->text(), QStringLiteral("S"));
    QCOMPARE(f.form.lblDescription.at(37)->text(), QStringLiteral("Daughter"));
    QCOMPARE(f.box(64)->text(), QStringLiteral("9"));
    QVERIFY(f.form.chkFileValue.at(0)->isChecked());
    // The list reads in the clerk's words: headings, the flag as Yes or No, and no
    // code or number column.
    const Ui::FlexGrid &list = f.grids[Dependents];
    QStringList shown;
    for (int c = 0; c < list.Cols(); ++c) {
        if (!list.isColumnHidden(c))
            shown << list.model()->headerData(c, Qt::Horizontal).toString();
    }
    QCOMPARE(shown, (QStringList{"Name", "Age", "Birthdate", "Civil Status", "Relationship", "Qualified"}));
    QCOMPARE(list.TextMatrix(1, 5), QStringLiteral("Yes"));
    QCOMPARE(list.TextMatrix(2, 5), QStringLiteral("No"));

    // The name as loaded is removed, whatever the box now shows.
    WindowTest::typeInto(f.box(36), QStringLiteral("BEN"));
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(&f.remove(Dependents));
    QCOMPARE(t.dialogs().records(),
        (QList<Record>{message("Are you sure you want to remove this dependent?", 4),
            message("Dependent has been successfully removed.")}));
    QCOMPARE(stored("tbcEmployeeDependent", "DependentName"), (QList<QStringList>{{"BEN"}}));
    // The remaining row is loaded; removing it empties the list and the entry.
    QCOMPARE(f.lists->SelectedDependentName(), QStringLiteral("BEN"));
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(&f.remove(Dependents));
    QVERIFY(stored("tbcEmployeeDependent", "DependentName").isEmpty());
    QCOMPARE(f.box(36)->text(), QString());
    QVERIFY(!f.remove(Dependents).isEnabled());
    QVERIFY(!f.grids[Dependents].isEnabled());

    // A renamed dependent replaces the one loaded.
    exec("sp_SaveEmployeeDependent", {"00017", "ANA", "01/31/2015", "S", "DA", "9", "1"});
    f.loadEmployee(QStringLiteral("00017"));
    f.click(Dependents, 0);
    WindowTest::typeInto(f.box(36), QStringLiteral("ANA MARIE"));
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(&f.save(Dependents));
    QCOMPARE(
        stored("tbcEmployeeDependent", "DependentName, BirthDate"), (QList<QStringList>{{"ANA MARIE", "2015-01-31"}}));
}

void tst_SubLists::aLineAnotherClerkChangedIsNotCorrectedOrRemoved_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<QString>("procedure");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("otherClerk");
    QTest::addColumn<int>("keyBox");
    QTest::addColumn<bool>("keyIsDate");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("noun");
    QTest::addColumn<QString>("removed");
    QTest::newRow("dependents") << int(Dependents) << "sp_SaveEmployeeDependent"
                                << QStringList{"00017", "ANA", "01/31/2015", "S", "DA", "9", "1"}
                                << "UPDATE tbcEmployeeDependent SET DependentName = 'ANA A'" << 36 << false << "ANA B"
                                << "tbcEmployeeDependent"
                                << "DependentName"
                                << "ANA A"
                                << "dependent"
                                << "Dependent has been successfully removed.";
    QTest::newRow("skills") << int(Skills) << "sp_SaveEmployeeSkill" << QStringList{"00017", "CPR"}
                            << "UPDATE tbcEmployeeSkill SET SkillCode = 'IV'" << 66 << false << "XYZ"
                            << "tbcEmployeeSkill"
                            << "SkillCode"
                            << "IV"
                            << "skill"
                            << "Skill has been successfully removed.";
    QTest::newRow("offenses") << int(Offenses) << "sp_SaveEmployeeOffense"
                              << QStringList{"00017", "TAR", "WARNING", "01/02/2020", "01/03/2020"}
                              << "UPDATE tbcEmployeeOffense SET DateTo = '2020-01-04'" << 6 << true << "01052020"
                              << "tbcEmployeeOffense"
                              << "DateTo"
                              << "2020-01-04"
                              << "offense"
                              << "Offense has been successfully removed.";
    QTest::newRow("leaves") << int(Leaves) << "sp_SaveEmployeeLeave"
                            << QStringList{"00017", "801", "03/10/2024", "03/12/2024", "1", "", "0", "0"}
                            << "UPDATE tbcEmployeeLeave SET DateFrom = '2024-04-01', DateTo = '2024-04-02', Days = 2"
                            << 13 << true << "03142024"
                            << "tbcEmployeeLeave"
                            << "DateTo"
                            << "2024-04-02"
                            << "leave"
                            << "Leave has been successfully removed.";
}

// Two clerks open the same line; the first saves it under another key. The second
// clerk's correction (under yet another key) is refused in words and leaves the first
// clerk's line alone, one line from one; the second clerk's removal says the line was
// not found instead of reporting a removal.
void tst_SubLists::aLineAnotherClerkChangedIsNotCorrectedOrRemoved()
{
    QFETCH(int, list);
    QFETCH(QString, table);
    QFETCH(QString, key);
    QFETCH(QString, kept);
    QFETCH(QString, noun);
    QFETCH(QString, removed);
    Fixture f;
    openLineAnotherClerkChanges(f);
    QVERIFY(f.save(list).isEnabled());
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(&f.save(list));
    QCOMPARE(t.dialogs().records().size(), 1);
    QVERIFY2(t.dialogs().records().at(0).prompt.contains(
                 QStringLiteral("The %1 that was opened is no longer in the list; it may have been changed or removed "
                                "meanwhile, in another window or by another user. Nothing was saved.")
                     .arg(noun)),
        qPrintable(t.dialogs().records().at(0).prompt));
    const QByteArray tableName = table.toLatin1();
    const QByteArray keyName = key.toLatin1();
    QCOMPARE(stored(tableName.constData(), keyName.constData()), (QList<QStringList>{{kept}}));

    // The removal of the line as loaded: not found, and nothing said removed.
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(&f.remove(list));
    QCOMPARE(t.dialogs().records().size(), 3);
    const QString said = t.dialogs().records().at(2).prompt;
    QVERIFY2(said.contains(QStringLiteral("The %1 was not found; it may have been changed or removed meanwhile, in "
                                          "another window or by another user.")
                               .arg(noun)),
        qPrintable(said));
    QVERIFY(said != removed);
    QCOMPARE(stored(tableName.constData(), keyName.constData()), (QList<QStringList>{{kept}}));
    // The list shows what is there now; nothing is loaded to remove.
    QVERIFY(!f.remove(list).isEnabled());
}

void tst_SubLists::aLineAnotherClerkChangedIsNotBroughtBack_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<QString>("procedure");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("otherClerk");
    QTest::addColumn<int>("keyBox");
    QTest::addColumn<bool>("keyIsDate");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("noun");
    const QString removed = QStringLiteral("DELETE FROM %1");
    QTest::newRow("dependent renamed") << int(Dependents) << "sp_SaveEmployeeDependent"
                                       << QStringList{"00017", "ANA", "01/31/2015", "S", "DA", "9", "1"}
                                       << "UPDATE tbcEmployeeDependent SET DependentName = 'ANA A'" << 36 << false
                                       << "ANA"
                                       << "tbcEmployeeDependent"
                                       << "DependentName"
                                       << "ANA A"
                                       << "dependent";
    QTest::newRow("dependent removed") << int(Dependents) << "sp_SaveEmployeeDependent"
                                       << QStringList{"00017", "ANA", "01/31/2015", "S", "DA", "9", "1"}
                                       << removed.arg(QLatin1String("tbcEmployeeDependent")) << 36 << false << "ANA"
                                       << "tbcEmployeeDependent"
                                       << "DependentName"
                                       << ""
                                       << "dependent";
    QTest::newRow("skill") << int(Skills) << "sp_SaveEmployeeSkill" << QStringList{"00017", "CPR"}
                           << "UPDATE tbcEmployeeSkill SET SkillCode = 'IV'" << 66 << false << "CPR"
                           << "tbcEmployeeSkill"
                           << "SkillCode"
                           << "IV"
                           << "skill";
    QTest::newRow("offense") << int(Offenses) << "sp_SaveEmployeeOffense"
                             << QStringList{"00017", "TAR", "WARNING", "01/02/2020", "01/03/2020"}
                             << "UPDATE tbcEmployeeOffense SET DateTo = '2020-01-04'" << 6 << true << "01032020"
                             << "tbcEmployeeOffense"
                             << "DateTo"
                             << "2020-01-04"
                             << "offense";
    QTest::newRow("leave") << int(Leaves) << "sp_SaveEmployeeLeave"
                           << QStringList{"00017", "801", "03/10/2024", "03/12/2024", "1", "", "0", "0"}
                           << "UPDATE tbcEmployeeLeave SET DateFrom = '2024-04-01', DateTo = '2024-04-02', Days = 2"
                           << 13 << true << "03122024"
                           << "tbcEmployeeLeave"
                           << "DateTo"
                           << "2024-04-02"
                           << "leave";
}

// Two clerks open the same line; the first renames it (or removes it). The second
// clerk's save of the line under the key it was loaded with is refused in the
// removals' words and does not bring the line back beside the first clerk's.
void tst_SubLists::aLineAnotherClerkChangedIsNotBroughtBack()
{
    QFETCH(int, list);
    QFETCH(QString, table);
    QFETCH(QString, key);
    QFETCH(QString, kept);
    QFETCH(QString, noun);
    Fixture f;
    // The key typed again as it was loaded: the line is saved under its own key.
    openLineAnotherClerkChanges(f);
    QVERIFY(f.save(list).isEnabled());
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(&f.save(list));
    QCOMPARE(t.dialogs().records().size(), 1);
    QVERIFY2(t.dialogs().records().at(0).prompt.contains(
                 QStringLiteral("The %1 was not found; it may have been changed or removed meanwhile, in another "
                                "window or by another user.")
                     .arg(noun)),
        qPrintable(t.dialogs().records().at(0).prompt));
    const QByteArray tableName = table.toLatin1();
    const QByteArray keyName = key.toLatin1();
    QCOMPARE(stored(tableName.constData(), keyName.constData()),
        kept.isEmpty() ? QList<QStringList>() : QList<QStringList>{{kept}});
}

void tst_SubLists::eachGridLoadsItsOwnEntry()
{
    exec("sp_SaveEmployeeDependent", {"00017", "ANA", "01/31/2015", "S", "DA", "9", "1"});
    exec("sp_SaveEmployeeSkill", {"00017", "CPR"});
    exec("sp_SaveEmployeeSkill", {"00017", "IV"});
    Fixture f;
    f.loadEmployee(QStringLiteral("00017"));
    // The keyboard walks the skills: each skill entered is loaded, the dependent is not.
    f.grids[Skills].setFocus();
    QTRY_VERIFY(f.grids[Skills].hasFocus());
    f.grids[Skills].setRow(2);
    QCOMPARE(f.box(66)->text(), QStringLiteral("IV"));
    QCOMPARE(f.form.lblDescription.at(66)->text(), QStringLiteral("IV Therapy"));
    QCOMPARE(f.box(36)->text(), QString());
    QVERIFY(f.remove(Skills).isEnabled());

    // After Add, a click loads nothing until the skill is saved.
    WindowTest::clickButton(&f.add(Skills));
    f.click(Skills, 0);
    QCOMPARE(f.box(66)->text(), QString());
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(&f.save(Skills));
    QCOMPARE(t.dialogs().records().last(), message("Please enter the CODE  of the Skill."));
    QVERIFY(f.lists->IsAddingSkill());

    // After Add on the dependents, a click on the grid loads the row.
    WindowTest::clickButton(&f.add(Dependents));
    f.click(Dependents, 0);
    QCOMPARE(f.box(36)->text(), QStringLiteral("ANA"));
}

void tst_SubLists::offenseDates()
{
    Fixture f;
    f.loadEmployee(QStringLiteral("00017"));
    WindowTest::clickButton(&f.add(Offenses));
    WindowTest::typeInto(f.box(65), QStringLiteral("TAR"));
    WindowTest::typeInto(f.box(67), QStringLiteral("suspension"));
    for (const auto &[from, to, text] :
        {std::tuple{"01/05/1900", "01/06/1900", "Please enter valid STARTDATE, ENDDATE of the Offense."},
            std::tuple{"01/05/2024", "01/04/2024", "Invalid Date Range entered."}}) {
        WindowTest::typeInto(f.date(5), QString::fromLatin1(from).remove(QLatin1Char('/')));
        WindowTest::typeInto(f.date(6), QString::fromLatin1(to).remove(QLatin1Char('/')));
        t.dialogs().answerMessage(Ui::Msg::AnswerOk);
        WindowTest::clickButton(&f.save(Offenses));
        QCOMPARE(t.dialogs().records().last().prompt, QLatin1String(text));
    }
    QVERIFY(stored("tbcEmployeeOffense", "OffenseCode").isEmpty());
    WindowTest::typeInto(f.date(6), QStringLiteral("01092024"));
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(&f.save(Offenses));
    QCOMPARE(t.dialogs().records().last(), message("Offense has been successfully saved."));
    QCOMPARE(stored("tbcEmployeeOffense", "OffenseCode, Penalty, DateFrom, DateTo"),
        (QList<QStringList>{{"TAR", "suspension", "2024-01-05", "2024-01-09"}}));
    QCOMPARE(f.grids[Offenses].TextMatrix(1, 0), QStringLiteral("Tardiness"));
}

void tst_SubLists::aClickedLineFillsItsEntry_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<QString>("saveProcedure");
    QTest::addColumn<QStringList>("line");
    QTest::addColumn<QString>("table");
    // Each control of the entry and what it shows: "t" a text box, "m" the remark box,
    // "l" a code's description, "d" a date box, "c" a check box (1 ticked), by number.
    QTest::addColumn<QStringList>("entry");
    const QString leave = gBuild->objLeaveCode.GetItem(QStringLiteral("805"));
    QTest::newRow("dependent") << int(Dependents) << "sp_SaveEmployeeDependent"
                               << QStringList{"00017", "ANA", "01/31/2015", "S", "DA", "9", "1"}
                               << "tbcEmployeeDependent"
                               << QStringList{"t36=ANA", "d4=01/31/2015", "t62=S", "l62=Single", "t37=DA",
                                      "l37=Daughter", "t64=9", "c0=1"};
    QTest::newRow("skill") << int(Skills) << "sp_SaveEmployeeSkill" << QStringList{"00017", "CPR"} << "tbcEmployeeSkill"
                           << QStringList{"t66=CPR", "l66=Basic Life Support"};
    QTest::newRow("offense") << int(Offenses) << "sp_SaveEmployeeOffense"
                             << QStringList{"00017", "TAR", "written warning", "01/05/2024", "01/09/2024"}
                             << "tbcEmployeeOffense"
                             << QStringList{"t65=TAR", "l65=Tardiness", "t67=written warning", "d5=01/05/2024",
                                    "d6=01/09/2024"};
    QTest::newRow("leave") << int(Leaves) << "sp_SaveEmployeeLeave"
                           << QStringList{"00017", "805", "03/20/2024", "03/21/2024", "1", "clinic", "1", "0"}
                           << "tbcEmployeeLeave"
                           << QStringList{"t87=805", "l87=" + leave, "d12=03/20/2024", "d13=03/21/2024", "m88=clinic",
                                  "c2=1", "c3=0"};
}

void tst_SubLists::aClickedLineFillsItsEntry()
{
    QFETCH(int, list);
    QFETCH(QString, saveProcedure);
    QFETCH(QStringList, line);
    QFETCH(QString, table);
    QFETCH(QStringList, entry);
    exec(saveProcedure.toLatin1().constData(), line);
    Fixture f;
    f.loadEmployee(QStringLiteral("00017"));
    f.click(list, 0);
    for (const QString &control : std::as_const(entry)) {
        const int n = control.section(QLatin1Char('='), 0, 0).mid(1).toInt();
        QString shown;
        switch (control.at(0).toLatin1()) {
        case 't':
            shown = f.box(n)->text();
            break;
        case 'm':
            shown = f.form.memoFileValue.at(n)->text();
            break;
        case 'l':
            shown = f.form.lblDescription.at(n)->text();
            break;
        case 'd':
            shown = f.date(n)->value();
            break;
        case 'c':
            shown = f.form.chkFileValue.at(n)->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
            break;
        }
        QCOMPARE(shown, control.section(QLatin1Char('='), 1));
    }
    QVERIFY(!f.save(list).isEnabled());

    // Remove deletes the line by the key it was loaded with.
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(&f.remove(list));
    QVERIFY(stored(table.toLatin1().constData(), "EmpNum").isEmpty());
}

void tst_SubLists::aValueAnotherClerkSavedIsNotPutBack_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<QString>("procedure");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("otherClerk");
    QTest::addColumn<int>("keyBox");
    QTest::addColumn<bool>("keyIsDate");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("what");
    QTest::newRow("dependents") << int(Dependents) << "sp_SaveEmployeeDependent"
                                << QStringList{"00017", "ANA", "01/31/2015", "S", "DA", "9", "1"}
                                << "UPDATE tbcEmployeeDependent SET CivilStatusCode = 'M'" << 37 << false << "SO"
                                << "tbcEmployeeDependent"
                                << "CivilStatusCode || RelationshipCode"
                                << "MDA"
                                << "The dependent";
    QTest::newRow("offenses") << int(Offenses) << "sp_SaveEmployeeOffense"
                              << QStringList{"00017", "TAR", "WARNING", "01/02/2020", "01/03/2020"}
                              << "UPDATE tbcEmployeeOffense SET Penalty = 'SUSPENSION'" << 67 << false << "REPRIMAND"
                              << "tbcEmployeeOffense"
                              << "Penalty"
                              << "SUSPENSION"
                              << "The offense";
}

// Two clerks open the same line and change different values of it, one after the other:
// the second clerk's save is refused in words, the first clerk's value stays and the
// second keeps what was typed.
void tst_SubLists::aValueAnotherClerkSavedIsNotPutBack()
{
    QFETCH(int, list);
    QFETCH(int, keyBox);
    QFETCH(QString, typed);
    QFETCH(QString, table);
    QFETCH(QString, columns);
    QFETCH(QString, kept);
    QFETCH(QString, what);
    Fixture f;
    openLineAnotherClerkChanges(f);
    QVERIFY(f.save(list).isEnabled());
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(&f.save(list));
    QCOMPARE(t.dialogs().records().size(), 1);
    QVERIFY2(t.dialogs().records().at(0).prompt.contains(what
                 + QStringLiteral(" was changed after this window opened it, in another window or by another user. "
                                  "Nothing was saved")),
        qPrintable(t.dialogs().records().at(0).prompt));
    const QByteArray tableName = table.toLatin1();
    const QByteArray columnList = columns.toLatin1();
    QCOMPARE(stored(tableName.constData(), columnList.constData()), (QList<QStringList>{{kept}}));
    QCOMPARE(f.box(keyBox)->text(), typed);
}

void tst_SubLists::aLineUnderANumberNotSavedIsRefused_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<QString>("procedure");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("box"); // a box of the opened line typed over (a date box when `isDate`)
    QTest::addColumn<bool>("isDate");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column"); // the column the box is saved into
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("noun");
    QTest::addColumn<QString>("saved");
    QTest::newRow("dependent") << int(Dependents) << "sp_SaveEmployeeDependent"
                               << QStringList{"00017", "ANA", "01/31/2015", "S", "DA", "9", "1"} << 37 << false << "SO"
                               << "tbcEmployeeDependent"
                               << "RelationshipCode"
                               << "DA"
                               << "SO"
                               << "dependent"
                               << "Dependent has been successfully saved.";
    QTest::newRow("skill") << int(Skills) << "sp_SaveEmployeeSkill" << QStringList{"00017", "CPR"} << 66 << false
                           << "IV"
                           << "tbcEmployeeSkill"
                           << "SkillCode"
                           << "CPR"
                           << "IV"
                           << "skill"
                           << "Skill has been successfully saved.";
    QTest::newRow("offense") << int(Offenses) << "sp_SaveEmployeeOffense"
                             << QStringList{"00017", "TAR", "WARNING", "01/02/2020", "01/03/2020"} << 67 << false
                             << "REPRIMAND"
                             << "tbcEmployeeOffense"
                             << "Penalty"
                             << "WARNING"
                             << "REPRIMAND"
                             << "offense"
                             << "Offense has been successfully saved.";
    QTest::newRow("leave") << int(Leaves) << "sp_SaveEmployeeLeave"
                           << QStringList{"00017", "801", "03/10/2024", "03/12/2024", "1", "", "0", "0"} << 13 << true
                           << "03142024"
                           << "tbcEmployeeLeave"
                           << "DateTo"
                           << "2024-03-12"
                           << "2024-03-14"
                           << "leave"
                           << "Leave has been successfully saved.";
}

// A new number typed into box 0 and not saved yet: the opened line's save and removal
// are refused in words that say so (no other user is involved), nothing is written
// under either number, and what was typed stays. With the number put back the line
// saves as before.
void tst_SubLists::aLineUnderANumberNotSavedIsRefused()
{
    QFETCH(int, list);
    QFETCH(QString, procedure);
    QFETCH(QStringList, values);
    QFETCH(int, box);
    QFETCH(bool, isDate);
    QFETCH(QString, typed);
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, noun);
    QFETCH(QString, saved);
    exec(procedure.toLatin1().constData(), values);
    Fixture f;
    f.loadEmployee(QStringLiteral("00017"));
    f.click(list, 0);
    QWidget *entryBox = isDate ? static_cast<QWidget *>(f.date(box)) : f.box(box);
    WindowTest::typeInto(entryBox, typed);
    WindowTest::typeInto(&f.number, QStringLiteral("00099"));
    QVERIFY(f.save(list).isEnabled());

    const QString notSaved = QStringLiteral("The employee number '00099' is not saved yet. Save the employee first, or "
                                            "put the number back, then %1 the %2 again.");
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(&f.save(list));
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(&f.remove(list));
    QCOMPARE(t.dialogs().records(),
        (QList<Record>{message(notSaved.arg(QStringLiteral("save"), noun)),
            message(notSaved.arg(QStringLiteral("remove"), noun))}));
    const QByteArray tableName = table.toLatin1();
    const QByteArray columnName = column.toLatin1();
    QCOMPARE(stored(tableName.constData(), columnName.constData()), (QList<QStringList>{{before}}));
    QVERIFY(stored(tableName.constData(), columnName.constData(), QStringLiteral("00099")).isEmpty());
    QCOMPARE(isDate ? f.date(box)->value().remove(QLatin1Char('/')) : f.box(box)->text(), typed);
    QCOMPARE(f.number.text(), QStringLiteral("00099"));
    QVERIFY(f.save(list).isEnabled());
    QVERIFY(f.remove(list).isEnabled());

    WindowTest::typeInto(&f.number, QStringLiteral("00017"));
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(&f.save(list));
    QCOMPARE(t.dialogs().records().size(), 3);
    QCOMPARE(t.dialogs().records().last(), message(saved));
    QCOMPARE(stored(tableName.constData(), columnName.constData()), (QList<QStringList>{{after}}));
}

// The employee's number changed by another user after the load, box 0 untouched: the
// save is still refused as the database tells it, in the words of a change by another
// user.
void tst_SubLists::aNumberAnotherUserChangedIsStillTold()
{
    Fixture f;
    f.loadEmployee(QStringLiteral("00017"));
    WindowTest::clickButton(&f.add(Skills));
    WindowTest::typeInto(f.box(66), QStringLiteral("CPR"));
    exec("sp_Mirrane_ChangeEmployeeNumber", {"00017", "00019"});
    const auto back = qScopeGuard([] { exec("sp_Mirrane_ChangeEmployeeNumber", {"00019", "00017"}); });
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(&f.save(Skills));
    QCOMPARE(t.dialogs().records().size(), 1);
    QVERIFY2(t.dialogs().records().at(0).prompt.contains(QStringLiteral(
                 "The employee 00017 is not in the file: the employee's number may have been changed or the employee "
                 "removed meanwhile, in another window or by another user. Nothing was saved")),
        qPrintable(t.dialogs().records().at(0).prompt));
    QVERIFY(TestSession::db().select(QStringLiteral("SELECT EmpNum FROM tbcEmployeeSkill")).eof());
}

void tst_SubLists::theWindowRefusesALineUnderANumberNotSaved_data()
{
    QTest::addColumn<bool>("newEmployee");
    QTest::addColumn<bool>("advanceLeave");
    QTest::addColumn<QString>("typed"); // into box 0
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("number"); // box 0 in the end
    const QString inUse = QStringLiteral("00018");
    QTest::newRow("skill, number typed over the saved one")
        << false << false << "00099"
        << "The employee number '00099' is not saved yet. Save the employee first, or put the number back, then "
           "save the skill again."
        << "00099";
    QTest::newRow("skill, new employee") << true << false << "00099"
                                         << "The new employee is not saved yet. Save the employee first, then save "
                                            "the skill again."
                                         << "00099";
    QTest::newRow("skill, another employee's number emptied")
        << false << false << inUse << "Employee # is empty. Please check"
        << "";
    QTest::newRow("advance leave, number typed over the saved one")
        << false << true << "00099"
        << "The employee number '00099' is not saved yet. Save the employee first, or put the number back, then "
           "file the advance leave again."
        << "00099";
    QTest::newRow("advance leave, new employee")
        << true << true << "00099"
        << "The new employee is not saved yet. Save the employee first, then file the advance leave again."
        << "00099";
    QTest::newRow("advance leave, another employee's number emptied")
        << false << true << inUse << "Employee # is empty. Please check"
        << "";
}

// The employee file itself: a skill added, or the advance leaves opened, under a number
// typed into box 0 (over the loaded employee's, or for a new employee) is refused in the
// clerk's words and nothing is written or opened; box 0 and the skill keep what was typed.
// Another employee's number is warned of and emptied as box 0 is left: the refusal then
// says that box 0 is empty, as Save All does.
void tst_SubLists::theWindowRefusesALineUnderANumberNotSaved()
{
    QFETCH(bool, newEmployee);
    QFETCH(bool, advanceLeave);
    QFETCH(QString, typed);
    QFETCH(QString, said);
    QFETCH(QString, number);
    using Button = frmEmployeeFile::Button;
    frmEmployeeFile &w = openEmployeeFile(QStringLiteral("00017"));
    if (newEmployee) {
        // Cancel the edit mode of the opening, then Add.
        WindowTest::clickButton(w.pushButton(Button::AddCancel));
        WindowTest::clickButton(w.pushButton(Button::AddCancel));
        QVERIFY(w.state().IsNewEmployee);
    }
    QLineEdit *numberBox = w.form().txtFileValue[EmployeeFile::EmpNumBox];
    WindowTest::typeInto(numberBox, typed);
    QList<Record> expected;
    if (number.isEmpty()) {
        t.dialogs().answerMessage(Ui::Msg::AnswerOk);
        expected << message(
            QStringLiteral("WARNING! The employee number number you entered is already in use by Reyes, Jose."),
            Ui::Msg::OkOnly, kProgram);
    }
    expected << message(said, Ui::Msg::OkOnly);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    if (advanceLeave) {
        ClerkInput::clickOnItsTab(w.pushButton(Button::AdvanceLeave));
        QVERIFY(!Shell::Window(QStringLiteral("frmLeavesAdvance")).isVisible());
    } else {
        ClerkInput::clickOnItsTab(w.pushButton(Button::AddSkill));
        WindowTest::typeInto(w.form().txtFileValue[EmployeeFile::SkillCodeBox], QStringLiteral("CPR"));
        WindowTest::clickButton(w.pushButton(Button::SaveSkill));
        QCOMPARE(w.form().txtFileValue[EmployeeFile::SkillCodeBox]->text(), QStringLiteral("CPR"));
        QVERIFY(w.pushButton(Button::SaveSkill)->isEnabled());
    }
    QCOMPARE(t.dialogs().records(), expected);
    QVERIFY(TestSession::db().select(QStringLiteral("SELECT EmpNum FROM tbcEmployeeSkill")).eof());
    QCOMPARE(numberBox->text(), number);
}

void tst_SubLists::aRefusedLineSavesOnceTheNumberIs_data()
{
    using EmployeeFile::Kit::kDate;
    addTypedLineColumns(); // the line opened: an offense
    QTest::addColumn<bool>("saveAll"); // the employee saved under the new number; else the number put back
    QTest::addColumn<QString>("column"); // a column of the saved line, and its value
    QTest::addColumn<QString>("value");
    const QStringList dependent{"ABAD, LUIS", "04052015"};
    QTest::newRow("dependent, Save All") << int(Dependents) << QStringList() << QList<int>{36, kDate + 4} << dependent
                                         << true << "DependentName"
                                         << "ABAD, LUIS";
    QTest::newRow("skill, Save All") << int(Skills) << QStringList() << QList<int>{66} << QStringList{"CPR"} << true
                                     << "SkillCode"
                                     << "CPR";
    QTest::newRow("offense opened and corrected, Save All")
        << int(Offenses) << QStringList{"TAR", "WARNING", "01/02/2020", "01/03/2020"} << QList<int>{67}
        << QStringList{"REPRIMAND"} << true << "Penalty"
        << "REPRIMAND";
    QTest::newRow("leave, Save All") << int(Leaves) << QStringList() << QList<int>{87, kDate + 12, kDate + 13}
                                     << QStringList{"807", "03102024", "03112024"} << true << "LeaveCode"
                                     << "807";
    QTest::newRow("dependent, number put back")
        << int(Dependents) << QStringList() << QList<int>{36, kDate + 4} << dependent << false << "DependentName"
        << "ABAD, LUIS";
}

// A line typed under a number typed into box 0 is refused until the number is saved or
// put back, as the refusal says; the line waits as typed, its Save on, whichever the
// clerk does (from another tab), and then saves under the number in box 0.
void tst_SubLists::aRefusedLineSavesOnceTheNumberIs()
{
    QFETCH(int, list);
    QFETCH(QStringList, opened);
    QFETCH(QList<int>, boxes);
    QFETCH(QStringList, typed);
    QFETCH(bool, saveAll);
    QFETCH(QString, column);
    QFETCH(QString, value);
    const WindowList &of = windowList(list);
    const QString noun = QLatin1String(of.noun);
    const auto back = qScopeGuard(putNumberBack);
    if (!opened.isEmpty())
        exec("sp_SaveEmployeeOffense", QStringList{"00074"} + opened);
    frmEmployeeFile &w = openEmployeeFile(QStringLiteral("00074"));
    QLineEdit *number = w.form().txtFileValue[EmployeeFile::EmpNumBox];
    WindowTest::typeInto(number, QStringLiteral("07474"));
    QPushButton *save = w.pushButton(of.save);
    openOrAddAndType(w, list, !opened.isEmpty(), boxes, typed);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(save);
    const QString refusal = QStringLiteral("The employee number '07474' is not saved yet. Save the employee first, or "
                                           "put the number back, then save the %1 again.")
                                .arg(noun);
    QCOMPARE(t.dialogs().records(), (QList<Record>{message(refusal, Ui::Msg::OkOnly)}));

    QString savedUnder = QStringLiteral("00074");
    if (saveAll) {
        savedUnder = QStringLiteral("07474");
        saveAllUnderTheTypedNumber(t, w);
        QCOMPARE(w.state().CurrentEmpnum, savedUnder);
    } else {
        // From another tab (box 0 shows above the tabs).
        ClerkInput::clickTabOf(w.form().txtFileValue[EmployeeFile::BirthPlaceBox]);
        WindowTest::typeInto(number, savedUnder);
    }
    QCOMPARE(number->text(), savedUnder);
    // Back to the line's tab: the line as typed, ready to save.
    typedLineSaves(t, w, list, boxes, typed, savedUnder, column, {value});
}

void tst_SubLists::aLineWaitingForTheNumberKeepsItsOpenedVersion_data()
{
    using EmployeeFile::Kit::kDate;
    QTest::addColumn<int>("list");
    QTest::addColumn<QStringList>("opened"); // the line as saved beforehand, after the employee's number
    QTest::addColumn<bool>("openedFirst"); // opened and corrected before the number is typed; else after
    QTest::addColumn<int>("box"); // the box of the opened line typed over (a date box as kDate + its number)
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("meanwhile"); // the line as another clerk saves it meanwhile; none: nobody
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QStringList>("kept"); // the line under the new number in the end
    const QStringList pedro{"PEDRO", "05/06/2010", "S", "SO", "14", "1"};
    const QStringList offense{"TAR", "WARNING", "01/02/2020", "01/03/2020"};
    const QStringList leave{"807", "03/10/2024", "03/12/2024", "1", "", "0", "0"};
    const QString dependentColumns = QStringLiteral("CivilStatusCode, RelationshipCode");
    QTest::newRow("dependent, another clerk's relationship")
        << int(Dependents) << pedro << false << int(EmployeeFile::DependentCivilStatusBox) << "M"
        << QStringList{"PEDRO", "05/06/2010", "S", "DA", "14", "1"} << dependentColumns << QStringList{"S", "DA"};
    QTest::newRow("dependent, nobody else")
        << int(Dependents) << pedro << false << int(EmployeeFile::DependentCivilStatusBox) << "M" << QStringList()
        << dependentColumns << QStringList{"M", "SO"};
    QTest::newRow("offense opened first, another clerk's penalty")
        << int(Offenses) << offense << true << int(EmployeeFile::PenaltyBox) << "REPRIMAND"
        << QStringList{"TAR", "SUSPENSION", "01/02/2020", "01/03/2020"} << "Penalty" << QStringList{"SUSPENSION"};
    QTest::newRow("offense opened first, nobody else")
        << int(Offenses) << offense << true << int(EmployeeFile::PenaltyBox) << "REPRIMAND" << QStringList()
        << "Penalty" << QStringList{"REPRIMAND"};
    QTest::newRow("leave end corrected, another clerk's remark")
        << int(Leaves) << leave << false << kDate + EmployeeFile::LeaveEndDate << "03142024"
        << QStringList{"807", "03/10/2024", "03/12/2024", "1", "FILED LATE", "0", "0"} << "DateTo, Remarks"
        << QStringList{"2024-03-12", "FILED LATE"};
    QTest::newRow("leave end corrected, nobody else")
        << int(Leaves) << leave << false << kDate + EmployeeFile::LeaveEndDate << "03142024" << QStringList()
        << "DateTo, Remarks" << QStringList{"2024-03-14", ""};
}

// A line opened in the employee file waits for the number typed into box 0; another clerk
// saves the line meanwhile, and Save All moves the employee to the new number. The waiting
// line's save is refused in words as the change of another clerk, which stays, and the
// entry keeps what was typed. Without another clerk the line saves under the new number.
void tst_SubLists::aLineWaitingForTheNumberKeepsItsOpenedVersion()
{
    QFETCH(int, list);
    QFETCH(QStringList, opened);
    QFETCH(bool, openedFirst);
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QStringList, meanwhile);
    QFETCH(QString, columns);
    QFETCH(QStringList, kept);
    const WindowList &of = windowList(list);
    const auto back = qScopeGuard(putNumberBack);
    exec(of.procedure, QStringList{"00074"} + opened);
    frmEmployeeFile &w = openEmployeeFile(QStringLiteral("00074"));
    QLineEdit *number = w.form().txtFileValue[EmployeeFile::EmpNumBox];
    QPushButton *save = w.pushButton(of.save);
    QLineEdit *corrected = entryBox(w, box);
    const auto openAndCorrect = [&] {
        ClerkInput::clickTabOf(save);
        WindowTest::clickCell(w.subList(frmEmployeeFile::SubList(list)), 0, 0);
        WindowTest::typeInto(corrected, typed);
    };
    if (openedFirst) {
        openAndCorrect();
        WindowTest::typeInto(number, QStringLiteral("07474"));
    } else {
        WindowTest::typeInto(number, QStringLiteral("07474"));
        openAndCorrect();
    }
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(save);
    QCOMPARE(t.dialogs().records().size(), 1);
    QVERIFY2(t.dialogs().records().at(0).prompt.startsWith(QStringLiteral("The employee number '07474' is not saved")),
        qPrintable(t.dialogs().records().at(0).prompt));

    if (!meanwhile.isEmpty()) {
        Db::Call call{QLatin1String(of.procedure)};
        for (const QString &value : QStringList{"00074"} + meanwhile)
            call << Db::Value::text(value);
        otherClerk()->execute(call);
    }
    saveAllUnderTheTypedNumber(t, w);
    ClerkInput::clickTabOf(save);
    QCOMPARE(typedText(corrected), typed);
    QVERIFY(save->isEnabled());
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(save);
    const QString said = t.dialogs().records().last().prompt;
    const QString noun = QLatin1String(of.noun);
    const QString what = noun.left(1).toUpper() + noun.mid(1);
    if (meanwhile.isEmpty()) {
        QCOMPARE(said, what + QStringLiteral(" has been successfully saved."));
    } else {
        // The failure names the action, as the other windows' do.
        QVERIFY2(said.startsWith(QStringLiteral("Saving the %1 could not be completed.").arg(noun)), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("The %1 was changed after this window opened it, in another window or "
                                              "by another user. Nothing was saved")
                                   .arg(noun)),
            qPrintable(said));
        QCOMPARE(typedText(corrected), typed);
        QVERIFY(save->isEnabled());
    }
    const QByteArray columnList = columns.toLatin1();
    QCOMPARE(stored(of.table, columnList.constData(), QStringLiteral("07474")), (QList<QStringList>{kept}));
}

void tst_SubLists::aLineAnotherClerkCorrectedIsNotRemoved_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<QStringList>("opened"); // the line as saved, after the employee's number
    QTest::addColumn<QStringList>("corrected"); // the line as another clerk saves it meanwhile
    QTest::addColumn<QString>("column"); // the corrected column and its value
    QTest::addColumn<QString>("value");
    QTest::newRow("dependent") << int(Dependents) << QStringList{"ANA", "01/31/2015", "S", "DA", "9", "1"}
                               << QStringList{"ANA", "01/31/2015", "M", "DA", "9", "1"} << "CivilStatusCode"
                               << "M";
    QTest::newRow("offense") << int(Offenses) << QStringList{"TAR", "WARNING", "01/02/2020", "01/03/2020"}
                             << QStringList{"TAR", "SUSPENSION", "01/02/2020", "01/03/2020"} << "Penalty"
                             << "SUSPENSION";
    QTest::newRow("leave") << int(Leaves) << QStringList{"807", "03/10/2024", "03/12/2024", "1", "", "0", "0"}
                           << QStringList{"807", "03/10/2024", "03/12/2024", "1", "FILED LATE", "0", "0"} << "Remarks"
                           << "FILED LATE";
}

// Two clerks open the same line; the first corrects a value and saves. The second
// clerk's Remove is refused in words, naming the action, and the first clerk's line stays
// as corrected; the list is read again, and the line opened anew from it is removed.
void tst_SubLists::aLineAnotherClerkCorrectedIsNotRemoved()
{
    QFETCH(int, list);
    QFETCH(QStringList, opened);
    QFETCH(QStringList, corrected);
    QFETCH(QString, column);
    QFETCH(QString, value);
    const WindowList &of = windowList(list);
    const QString noun = QLatin1String(of.noun);
    const QByteArray columnName = column.toLatin1();
    exec(of.procedure, QStringList{"00017"} + opened);
    Fixture f;
    f.loadEmployee(QStringLiteral("00017"));
    f.click(list, 0);
    Db::Call call{QLatin1String(of.procedure)};
    for (const QString &v : QStringList{"00017"} + corrected)
        call << Db::Value::text(v);
    otherClerk()->execute(call);

    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(&f.remove(list));
    QCOMPARE(t.dialogs().records().size(), 2);
    const QString said = t.dialogs().records().at(1).prompt;
    QVERIFY2(said.startsWith(QStringLiteral("Removing the %1 could not be completed.").arg(noun)), qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("The %1 was changed after this window opened it, in another window or by "
                                          "another user. Nothing was removed; the list shows it as it is now.")
                               .arg(noun)),
        qPrintable(said));
    QCOMPARE(stored(of.table, columnName.constData()), (QList<QStringList>{{value}}));
    // Nothing is left loaded to remove.
    QVERIFY(!f.remove(list).isEnabled());

    // The list was read again: the line opened anew from it, as stored now, is removed.
    f.click(list, 0);
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(&f.remove(list));
    const QString what = noun.left(1).toUpper() + noun.mid(1);
    QCOMPARE(t.dialogs().records().last(), message(what + QStringLiteral(" has been successfully removed.")));
    QVERIFY(stored(of.table, columnName.constData()).isEmpty());
}

void tst_SubLists::saveAllKeepsALineTypedAndNotSaved_data()
{
    using EmployeeFile::Kit::kDate;
    addTypedLineColumns();
    QTest::addColumn<bool>("renumbered"); // a number typed into box 0 and saved with the employee
    QTest::addColumn<QString>("columns"); // columns of the saved line, and their values
    QTest::addColumn<QStringList>("values");
    const QStringList pedro{"PEDRO", "05/06/2010", "S", "SO", "14", "1"};
    const QList<int> civilStatus{EmployeeFile::DependentCivilStatusBox};
    for (const bool renumbered : {false, true}) {
        const char *number = renumbered ? ", number changed" : "";
        QTest::addRow("dependent opened, civil status typed%s", number)
            << int(Dependents) << pedro << civilStatus << QStringList{"M"} << renumbered
            << "DependentName, CivilStatusCode" << QStringList{"PEDRO", "M"};
        QTest::addRow("dependent added%s", number)
            << int(Dependents) << QStringList() << QList<int>{36, kDate + 4} << QStringList{"ABAD, LUIS", "04052015"}
            << renumbered << "DependentName" << QStringList{"ABAD, LUIS"};
    }
    QTest::newRow("offense opened, penalty typed, number changed")
        << int(Offenses) << QStringList{"TAR", "WARNING", "01/02/2020", "01/03/2020"} << QList<int>{67}
        << QStringList{"REPRIMAND"} << true << "Penalty" << QStringList{"REPRIMAND"};
    QTest::newRow("leave opened, end typed")
        << int(Leaves) << QStringList{"807", "03/10/2024", "03/12/2024", "1", "", "0", "0"}
        << QList<int>{kDate + EmployeeFile::LeaveEndDate} << QStringList{"03142024"} << false << "DateTo"
        << QStringList{"2024-03-14"};
    QTest::newRow("skill added, number changed") << int(Skills) << QStringList() << QList<int>{66} << QStringList{"CPR"}
                                                 << true << "SkillCode" << QStringList{"CPR"};
}

// A line opened or added and typed into, its Save not pressed, then F2: Save All saves the
// profile and says so, and the entry still holds what was typed, its Save on; its Save then
// saves the line under the number the employee is saved under.
void tst_SubLists::saveAllKeepsALineTypedAndNotSaved()
{
    QFETCH(int, list);
    QFETCH(QStringList, opened);
    QFETCH(QList<int>, boxes);
    QFETCH(QStringList, typed);
    QFETCH(bool, renumbered);
    QFETCH(QString, columns);
    QFETCH(QStringList, values);
    const WindowList &of = windowList(list);
    const auto back = qScopeGuard(putNumberBack);
    if (!opened.isEmpty())
        exec(of.procedure, QStringList{"00074"} + opened);
    frmEmployeeFile &w = openEmployeeFile(QStringLiteral("00074"));
    QLineEdit *number = w.form().txtFileValue[EmployeeFile::EmpNumBox];
    const QString savedUnder = renumbered ? QStringLiteral("07474") : QStringLiteral("00074");
    if (renumbered)
        WindowTest::typeInto(number, savedUnder);
    QPushButton *save = w.pushButton(of.save);
    openOrAddAndType(w, list, !opened.isEmpty(), boxes, typed);
    QVERIFY(save->isEnabled());

    if (renumbered) {
        saveAllUnderTheTypedNumber(t, w);
    } else {
        t.dialogs().answerMessage(Ui::Msg::AnswerYes);
        t.dialogs().answerMessage(Ui::Msg::AnswerOk);
        ClerkInput::key(Qt::Key_F2);
        QCOMPARE(t.dialogs().records(),
            (QList<Record>{message(QStringLiteral("Are you sure you want to save the changes?"), Ui::Msg::YesNo,
                               QStringLiteral("Calvor Program")),
                message(QStringLiteral("The entire Profile has been successfully saved."), Ui::Msg::OkOnly)}));
    }
    QCOMPARE(w.state().CurrentEmpnum, savedUnder);
    typedLineSaves(t, w, list, boxes, typed, savedUnder, columns, values);
}

// A dependent opened and its civil status typed, then F2: the profile is saved and the
// entry keeps the M, its Save on. Closing the window then asks as it asks before the save:
// Esc answered No keeps the window and the M; [Esc] Close answered Yes closes it, and the
// line stays as it was saved.
void tst_SubLists::closingAsksAboutALineKeptThroughSaveAll()
{
    exec("sp_SaveEmployeeDependent", {"00074", "PEDRO", "05/06/2010", "S", "SO", "14", "1"});
    frmEmployeeFile &w = openEmployeeFile(QStringLiteral("00074"));
    QPushButton *save = w.pushButton(frmEmployeeFile::Button::SaveDependent);
    QLineEdit *civilStatus = entryBox(w, EmployeeFile::DependentCivilStatusBox);
    openOrAddAndType(w, Dependents, true, {EmployeeFile::DependentCivilStatusBox}, {"M"});
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    ClerkInput::key(Qt::Key_F2);
    QCOMPARE(t.dialogs().records().last(),
        message(QStringLiteral("The entire Profile has been successfully saved."), Ui::Msg::OkOnly));
    QCOMPARE(w.state().FileMode, EmployeeFile::EmployeeFileState::View);
    QCOMPARE(civilStatus->text(), QStringLiteral("M"));
    QVERIFY(save->isEnabled());

    const Record ask = message(QStringLiteral("File has not been saved. Do you wish to exit?"), Ui::Msg::YesNo);
    // Another employee picked (F9) asks too; No keeps the window on the kept entry.
    qsizetype before = t.dialogs().records().size();
    t.pick(QStringLiteral("00017"));
    t.dialogs().answerMessage(Ui::Msg::AnswerNo);
    ClerkInput::key(Qt::Key_F9);
    QCOMPARE(t.dialogs().records().last(), ask);
    QVERIFY(w.isShown());
    QCOMPARE(w.form().txtFileValue[EmployeeFile::EmpNumBox]->text(), QStringLiteral("00074"));
    QCOMPARE(civilStatus->text(), QStringLiteral("M"));
    QVERIFY(save->isEnabled());

    before = t.dialogs().records().size();
    t.dialogs().answerMessage(Ui::Msg::AnswerNo);
    ClerkInput::key(Qt::Key_Escape);
    QCOMPARE(t.dialogs().records().size(), before + 1);
    QCOMPARE(t.dialogs().records().last(), ask);
    QVERIFY(w.isShown());
    QCOMPARE(civilStatus->text(), QStringLiteral("M"));
    QVERIFY(save->isEnabled());

    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    WindowTest::clickButton(w.closeButton());
    QCOMPARE(t.dialogs().records().size(), before + 2);
    QCOMPARE(t.dialogs().records().last(), ask);
    QVERIFY(!w.isLoaded());
    QCOMPARE(stored("tbcEmployeeDependent", "DependentName, CivilStatusCode", QStringLiteral("00074")),
        (QList<QStringList>{{"PEDRO", "S"}}));

    // An entry typed in view mode, with no Save All since, closes at once, as the view
    // mode does: a skill opened and typed over (its row's click leaves the mode).
    exec("sp_SaveEmployeeSkill", {"00074", "CPR"});
    frmEmployeeFile &again = openEmployeeFile(QStringLiteral("00074"));
    WindowTest::clickButton(again.pushButton(frmEmployeeFile::Button::AddCancel));
    openOrAddAndType(again, Skills, true, {EmployeeFile::SkillCodeBox}, {"IV"});
    QVERIFY(again.pushButton(frmEmployeeFile::Button::SaveSkill)->isEnabled());
    QCOMPARE(again.state().FileMode, EmployeeFile::EmployeeFileState::View);
    const qsizetype shown = t.dialogs().records().size();
    ClerkInput::key(Qt::Key_Escape);
    QCOMPARE(t.dialogs().records().size(), shown);
    QVERIFY(!again.isLoaded());
}

int main(int argc, char *argv[])
{
    return ClusterSession::runOnEachEngine<tst_SubLists>(argc, argv);
}
#include "tst_SubLists.moc"
