#include "WindowTest.h"

#include "employee_file/frmEmployeeFile.h"
#include "platform/core/Convert.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FlexGrid.h"
#include "setup/clsCompanySetup.h"
#include "setup/clsPayrollSetup.h"
#include "shell/EmployeeWindow.h"
#include "shell/modMirrane.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>

using Shell::EmployeeWindow;
using Record = Ui::ScriptedDialogs::Record;
using Kind = Ui::ScriptedDialogs::Kind;
using State = EmployeeFile::EmployeeFileState;
using Button = frmEmployeeFile::Button;

// A new employee's monthly rate from the salary table with F3, also where the edition
// locks the rate boxes; the service-record question after a change the service record
// carries; the window after a save; the words of the window's title and of a refusal on
// a rate page the office does not use.
class tst_EmployeeFileRateAndSave : public QObject {
    Q_OBJECT
    WindowTest t;
    QString m_viewLecRate;

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { t.stop(); }
    void init();
    void cleanup();

    void newEmployeeTakesTheRateWithF3();
    void serviceRecordQuestionStaysDue_data();
    void serviceRecordQuestionStaysDue();
    void savedNewEmployeeShowsAsSaved();
    void windowTitles_data();
    void windowTitles();
    void refusalOnAHiddenRatePageShowsItsTab();
};

namespace {

const QString kTitle = QStringLiteral("Employee Profile");
const QString kEmployee = QStringLiteral("00017");

Record message(const QString &prompt, int style, const QString &title)
{
    return Record{Kind::Message, prompt, style, title};
}

frmEmployeeFile &open(const QString &number)
{
    auto &w = Shell::Form<frmEmployeeFile>();
    w.Unload();
    w.setViewMode(EmployeeWindow::kOneEmployee);
    w.setModeKey(number);
    w.Show();
    QCoreApplication::processEvents();
    WindowTest::activateMain();
    return w;
}

QString box(frmEmployeeFile &w, int n)
{
    return w.form().txtFileValue[std::size_t(n)]->text();
}

// The messages asked so far (the salary table's showing left out).
QList<Record> messages(WindowTest &t)
{
    QList<Record> found;
    for (const Record &r : t.dialogs().records()) {
        if (r.kind == Kind::Message)
            found << r;
    }
    return found;
}

QStringList prompts(WindowTest &t)
{
    QStringList found;
    for (const Record &r : messages(t))
        found << r.prompt;
    return found;
}

QString stored(const QString &column, const QString &number)
{
    return TestSession::db()
        .scalar(QStringLiteral("SELECT %1 FROM tbcMaster WHERE EmpNum = ?").arg(column), {number})
        .toString();
}

int serviceRecordLines(const QString &number)
{
    return TestSession::db()
        .scalar(QStringLiteral("SELECT COUNT(*) FROM tbcEmployeeServiceRecord WHERE EmpNum = ?"), {number})
        .toInt();
}

// F5 twice from box 1: Cancel (view mode), then Add.
void startNewEmployee(frmEmployeeFile &w)
{
    WindowTest::focusOn(w.form().txtFileValue[1]);
    ClerkInput::key(Qt::Key_F5);
    ClerkInput::key(Qt::Key_F5);
    QCOMPARE(int(w.state().FileMode), int(State::Add));
}

// A new employee's boxes that Save All requires and a clerk types, with the number; the
// monthly rate and the salary grade are left to the caller.
void typeNewEmployee(frmEmployeeFile &w, const QString &number)
{
    const std::pair<int, QString> values[]
        = {{0, number}, {1, QStringLiteral("LIM")}, {2, QStringLiteral("ROSA")}, {3, QStringLiteral("TAN")},
            {24, QStringLiteral("ER")}, {25, QStringLiteral("P1")}, {45, QStringLiteral("33-") + number},
            {46, QStringLiteral("PH-") + number}, {47, QStringLiteral("PG-") + number}};
    for (const auto &[n, text] : values)
        ClerkInput::typeInto(w.form().txtFileValue[std::size_t(n)], text);
    ClerkInput::typeInto(w.form().dtpFileValue[0], QStringLiteral("02/03/1995"));
}

// What the clerk picks in the salary table: the cell of `row` (the first grade is 1)
// and `step`, double-clicked. The amount, grade and step of that cell go to `picked`.
void answerSalaryTable(WindowTest &t, int row, int step, QStringList *picked)
{
    t.dialogs().answerModal([=](QDialog &shown) {
        [&] {
            auto &table = dynamic_cast<Shell::MirraneWindow &>(shown);
            QCOMPARE(table.formName(), QStringLiteral("frmSalaryTable"));
            auto *grid = table.findChild<Ui::FlexGrid *>(QStringLiteral("grdSalaryTable"));
            QVERIFY(grid && grid->Rows() > row);
            *picked = QStringList{grid->TextMatrix(row, step), grid->TextMatrix(row, 0), QString::number(step)};
            const QPoint at = grid->visualRect(grid->model()->index(row - grid->FixedRows(), step)).center();
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
        }();
        return int(QDialog::Rejected);
    });
}

void removeEmployee(const QString &number)
{
    for (const char *table : {"tbcEmployeeServiceRecord", "tbcEmployeeHistory", "tbcMaster"})
        TestSession::db().exec(QStringLiteral("DELETE FROM %1 WHERE EmpNum = ?").arg(QLatin1String(table)), {number});
}

} // namespace

void tst_EmployeeFileRateAndSave::initTestCase()
{
    QVERIFY(t.start("MirraneEmployeeFileRateAndSaveTest"));
    TestSession::addDepartment(QStringLiteral("NUR"), QStringLiteral("NURSING"));
    TestSession::addDepartment(QStringLiteral("ER"), QStringLiteral("EMERGENCY"));
    for (const QString &number : {kEmployee, QStringLiteral("00020")})
        TestSession::addEmployee(number, QStringLiteral("SANTOS"), QStringLiteral("ANA"), QStringLiteral("NUR"));
    // Every box Save All requires, so that a save goes through.
    TestSession::db().exec(
        QStringLiteral("UPDATE tbcMaster SET Middlename = ?, BirthDate = ?, GenderCode = ?, CivilStatusCode = ?,"
                       " MonthRate = ?, DayRate = ?, HourRate = ?, MinuteRate = ?, NextRate = ?, PrevRate = ?,"
                       " PositionCode = ?, EmploymentTypeCode = ?, EmploymentMode = ?, ReportGroupCode = ?,"
                       " NatureCode = ?, SalarySchemeCode = ?, TaxStatus = ?, SalaryGrade = ?, SalGradeStep = ?,"
                       " DateEmployed = ?, GSNumber = EmpNum, PHICNumber = EmpNum, PagNumber = EmpNum"),
        {QStringLiteral("DELA"), QDate(1990, 5, 10), QStringLiteral("F"), QStringLiteral("S"), 20000, 919.54, 114.94,
            1.92, 20000, 18000, QStringLiteral("P1"), QStringLiteral("V"), QStringLiteral("R"), QStringLiteral("R"),
            QStringLiteral("OR"), QStringLiteral("M"), QStringLiteral("S"), QStringLiteral("11"), QStringLiteral("1"),
            QDate(2015, 6, 1)});
}

void tst_EmployeeFileRateAndSave::init()
{
    t.begin();
    m_viewLecRate = gPayrollSetup().ViewLecRate();
    gCompanySetup().setYearDays(QStringLiteral("261"));
    gCompanySetup().setDayHours(QStringLiteral("8"));
}

void tst_EmployeeFileRateAndSave::cleanup()
{
    gClientEdition = QLatin1String(kClientEditionDavim);
    gPayrollSetup().setViewLecRate(m_viewLecRate);
    t.end();
}

// The shipped edition masks and locks the basic rates and disables the button beside the
// monthly rate. A new employee without a rate is refused by Save All; the clerk reaches
// the monthly rate box (by mouse, or Up from the daily rate), where typing changes
// nothing, and F3 there opens the salary table: the pick fills the locked boxes, and
// the employee is saved with that rate.
void tst_EmployeeFileRateAndSave::newEmployeeTakesTheRateWithF3()
{
    gClientEdition = QLatin1String(kClientEditionDavim);
    const QString number = QStringLiteral("00150");
    const auto removed = qScopeGuard([&] { removeEmployee(number); });
    frmEmployeeFile &w = open(kEmployee);
    startNewEmployee(w);
    typeNewEmployee(w, number);
    QLineEdit *monthly = w.form().txtFileValue[35];
    QLineEdit *daily = w.form().txtFileValue[34];
    QVERIFY(monthly->isReadOnly() && monthly->echoMode() == QLineEdit::Password);
    QVERIFY(!w.form().cmdShowList[35]->isEnabled());

    // No rate yet: refused by name, nothing written.
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    ClerkInput::key(Qt::Key_F2);
    QCOMPARE(messages(t),
        QList<Record>{message(QStringLiteral("Monthrate is empty. Please check"), Ui::Msg::OkOnly, kTitle)});
    QCOMPARE(TestSession::db().scalar(QStringLiteral("SELECT COUNT(*) FROM tbcMaster WHERE EmpNum = ?"), {number}),
        QVariant(0));

    // The box takes the focus from the mouse and from the keys, never typing.
    ClerkInput::clickTabOf(daily);
    ClerkInput::activateWindowOf(daily);
    QTest::mouseClick(daily, Qt::LeftButton, {}, daily->rect().center());
    QTRY_VERIFY(ClerkInput::holdsFocus(daily));
    ClerkInput::key(Qt::Key_Up);
    QTRY_VERIFY(ClerkInput::holdsFocus(monthly));
    const QString before = box(w, 35);
    ClerkInput::type(QStringLiteral("9"));
    QCOMPARE(box(w, 35), before);

    QStringList picked;
    answerSalaryTable(t, 2, 3, &picked);
    ClerkInput::key(Qt::Key_F3);
    QCOMPARE(t.dialogs().records().size(), 2);
    QCOMPARE(t.dialogs().records().last().kind, Kind::Modal);
    QCOMPARE(picked.size(), 3);
    // A new employee's employment mode is "P": half the table's amount.
    const double amount = Core::toNumber(picked.at(0)).value_or(0) / 2;
    QVERIFY(amount > 0);
    QCOMPARE(box(w, 35), Core::formatAmountGrouped(amount));
    QCOMPARE(Core::toNumber(box(w, 34)).value_or(0), Core::roundTo(amount * 12 / 261, 2));
    QVERIFY(Core::toNumber(box(w, 33)).value_or(0) > 0 && Core::toNumber(box(w, 32)).value_or(0) > 0);
    QCOMPARE(box(w, 52), picked.at(1));
    QCOMPARE(box(w, 51), picked.at(2));
    QVERIFY(monthly->isReadOnly() && monthly->echoMode() == QLineEdit::Password);
    QTRY_VERIFY(ClerkInput::holdsFocus(monthly));

    // Saved with the rate; a new employee is asked about the service record (No here).
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    t.dialogs().answerMessage(Ui::Msg::AnswerNo);
    ClerkInput::key(Qt::Key_F2);
    QCOMPARE(prompts(t).mid(1),
        (QStringList{QStringLiteral("Are you sure you want to save the changes?"),
            QStringLiteral("The entire Profile has been successfully saved."),
            QStringLiteral("Update to Service Record has been detected. Do you wish to update the changes direct to "
                           "the Employee's SERVICE RECORD?")}));
    QCOMPARE(Core::toNumber(stored(QStringLiteral("MonthRate"), number)).value_or(0), amount);
    QCOMPARE(stored(QStringLiteral("SalaryGrade"), number), picked.at(1));
    QCOMPARE(int(w.state().FileMode), int(State::View));
    QCOMPARE(box(w, 35), Core::formatAmountGrouped(amount));
}

void tst_EmployeeFileRateAndSave::serviceRecordQuestionStaysDue_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("salary grade typed") << "grade";
    QTest::newRow("monthly rate picked with F3") << "rate";
}

// A change the service record carries (a promotion: the salary grade typed, or a new
// rate from the salary table), then a phone number, then F2: the question comes, and
// Yes writes the line. Declined, it is not asked again for a later edit of a phone.
void tst_EmployeeFileRateAndSave::serviceRecordQuestionStaysDue()
{
    QFETCH(QString, change);
    gClientEdition = QLatin1String(kClientEditionDavim);
    const auto lines = qScopeGuard([] {
        TestSession::db().exec(QStringLiteral("DELETE FROM tbcEmployeeServiceRecord WHERE EmpNum = ?"), {kEmployee});
        Shell::Window<EmployeeWindow>(QStringLiteral("frmServiceRecord")).Unload();
    });
    frmEmployeeFile &w = open(kEmployee);
    if (change == QLatin1String("grade")) {
        ClerkInput::typeInto(w.form().txtFileValue[52], QStringLiteral("12"));
    } else {
        QStringList picked;
        answerSalaryTable(t, 1, 2, &picked);
        ClerkInput::clickTabOf(w.form().txtFileValue[35]);
        QTest::mouseClick(w.form().txtFileValue[35], Qt::LeftButton);
        QTRY_VERIFY(ClerkInput::holdsFocus(w.form().txtFileValue[35]));
        ClerkInput::key(Qt::Key_F3);
        QCOMPARE(picked.size(), 3);
    }
    ClerkInput::typeInto(w.form().txtFileValue[53], QStringLiteral("555-0101"));
    const QString question = QStringLiteral("Update to Service Record has been detected. Do you wish to update the "
                                            "changes direct to the Employee's SERVICE RECORD?");

    // Declined: nothing written, and the question is not due any more.
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    t.dialogs().answerMessage(Ui::Msg::AnswerNo);
    ClerkInput::key(Qt::Key_F2);
    QCOMPARE(prompts(t).size(), 3);
    QCOMPARE(prompts(t).last(), question);
    QCOMPARE(serviceRecordLines(kEmployee), 0);
    ClerkInput::typeInto(w.form().txtFileValue[53], QStringLiteral("555-0102"));
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    ClerkInput::key(Qt::Key_F2);
    QCOMPARE(prompts(t).size(), 5);
    QVERIFY(!prompts(t).mid(3).contains(question));

    // Changed again, then a phone: Yes writes the line with the grade shown.
    ClerkInput::typeInto(w.form().txtFileValue[51], QStringLiteral("3"));
    ClerkInput::typeInto(w.form().txtFileValue[53], QStringLiteral("555-0103"));
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    ClerkInput::key(Qt::Key_F2);
    QCOMPARE(prompts(t).size(), 9);
    QCOMPARE(prompts(t).at(7), question);
    QCOMPARE(serviceRecordLines(kEmployee), 1);
    QCOMPARE(stored(QStringLiteral("SalGradeStep"), kEmployee), QStringLiteral("3"));
}

// A new employee saved with Yes to the service-record question: the line is written,
// the service record opens, and the employee file shows the saved employee as saved:
// view mode, the record buttons on, Add offered; closing it asks nothing.
void tst_EmployeeFileRateAndSave::savedNewEmployeeShowsAsSaved()
{
    // An edition that leaves the monthly rate open to typing.
    gClientEdition = QStringLiteral("HOSPITAL");
    const QString number = QStringLiteral("00151");
    const auto removed = qScopeGuard([&] {
        Shell::Window<EmployeeWindow>(QStringLiteral("frmServiceRecord")).Unload();
        removeEmployee(number);
    });
    frmEmployeeFile &w = open(kEmployee);
    startNewEmployee(w);
    typeNewEmployee(w, number);
    ClerkInput::typeInto(w.form().txtFileValue[52], QStringLiteral("11"));
    ClerkInput::typeInto(w.form().txtFileValue[35], QStringLiteral("20000"));

    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    ClerkInput::key(Qt::Key_F2);
    QCOMPARE(prompts(t).size(), 4);
    QVERIFY(prompts(t).at(3).startsWith(QLatin1String("Service Record File has been updated.")));
    QCOMPARE(serviceRecordLines(number), 1);
    QVERIFY(Shell::Window<EmployeeWindow>(QStringLiteral("frmServiceRecord")).isShown());

    QCOMPARE(int(w.state().FileMode), int(State::View));
    QVERIFY(!w.state().IsNewEmployee);
    QCOMPARE(box(w, 0), number);
    QCOMPARE(box(w, 1), QStringLiteral("LIM"));
    QCOMPARE(box(w, 35), QStringLiteral("20,000.00"));
    for (int i = 0; i < 10; ++i)
        QVERIFY(w.recordButton(i)->isEnabled());
    QVERIFY(!w.pushButton(Button::SaveAll)->isEnabled());
    QCOMPARE(w.pushButton(Button::AddCancel)->text(), QStringLiteral("[F5]                     Add Employee"));

    // Back in the employee file, Close: no question, the window goes.
    auto *close = w.findChild<QPushButton *>(QStringLiteral("cmdExit"));
    ClerkInput::activateWindowOf(close);
    WindowTest::clickButton(close);
    QTRY_VERIFY(!w.isShown());
    QCOMPARE(prompts(t).size(), 4);
}

void tst_EmployeeFileRateAndSave::windowTitles_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    QTest::newRow("employee file") << "frmEmployeeFile"
                                   << " Employee File";
    QTest::newRow("examinations") << "frmExamination"
                                  << "";
    QTest::newRow("trainings") << "frmTraining"
                               << " Employee Trainings";
}

// The title a window shows: its caption, blanks included; the examinations window has
// none.
void tst_EmployeeFileRateAndSave::windowTitles()
{
    QFETCH(QString, window);
    QFETCH(QString, title);
    QCOMPARE(Shell::Window<EmployeeWindow>(window).windowTitle(), title);
}

// A stored lecture rate that Save All refuses while the office does not use lecture
// rates: the refusal shows the lecture page under its own tab, "Lecture", with the
// focus in the refused box.
void tst_EmployeeFileRateAndSave::refusalOnAHiddenRatePageShowsItsTab()
{
    gPayrollSetup().setViewLecRate(QStringLiteral("0"));
    const QString number = QStringLiteral("00020");
    TestSession::db().exec(QStringLiteral("UPDATE tbcMaster SET HourRate2 = -5 WHERE EmpNum = ?"), {number});
    const auto restored = qScopeGuard([&] {
        TestSession::db().exec(QStringLiteral("UPDATE tbcMaster SET HourRate2 = 0 WHERE EmpNum = ?"), {number});
    });
    frmEmployeeFile &w = open(number);
    auto *rates = w.findChild<QTabWidget *>(QStringLiteral("sstFileValue"));
    QVERIFY(rates && !rates->isTabVisible(1));

    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.pushButton(Button::SaveAll));
    QCOMPARE(prompts(t), QStringList{QStringLiteral("Lecture Hourly Rate cannot be less than zero. Please check")});
    QTRY_COMPARE(QApplication::focusWidget(), w.form().txtFileValue[77]);
    QCOMPARE(w.tabs()->currentIndex(), 3);
    QCOMPARE(rates->currentIndex(), 1);
    QVERIFY(rates->isTabVisible(1));
    QCOMPARE(rates->tabBar()->currentIndex(), 1);
    QCOMPARE(rates->tabText(rates->currentIndex()), QStringLiteral("Lecture"));
}

QTEST_MAIN(tst_EmployeeFileRateAndSave)
#include "tst_EmployeeFileRateAndSave.moc"
