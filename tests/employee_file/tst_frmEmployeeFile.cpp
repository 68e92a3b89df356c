#include "WindowTest.h"

#include "bindora/clsBindora.h"
#include "employee/clsEmployeeProfile.h"
#include "employee_file/frmEmployeeFile.h"
#include "employee_file/frmLeavesAdvance.h"
#include "platform/core/Clock.h"
#include "platform/core/Convert.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyboardMovement.h"
#include "platform/ui/MemoBox.h"
#include "setup/clsCompanySetup.h"
#include "setup/clsPayrollSetup.h"
#include "shell/Dispatcher.h"
#include "shell/EmployeeWindow.h"
#include "shell/modMirrane.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryFile>
#include <QThread>
#include <QToolButton>

#include <latch>
#include <thread>

using Shell::EmployeeWindow;
using Record = Ui::ScriptedDialogs::Record;
using Kind = Ui::ScriptedDialogs::Kind;
using State = EmployeeFile::EmployeeFileState;
using Button = frmEmployeeFile::Button;
using SubList = frmEmployeeFile::SubList;
// The boxes by their names in the field form.
using enum EmployeeFile::Box;
using enum EmployeeFile::Date;
using enum EmployeeFile::Check;

// The employee file in a session: opening, the load of every tab, the modes, Save All
// with its checks and its one transaction, the department walk, the picks and rates,
// and the photo.
class tst_frmEmployeeFile : public QObject {
    Q_OBJECT
    WindowTest t;
    QString m_viewLecRate;

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { t.stop(); }
    void init();
    void cleanup();

    void loadsEveryTab();
    void cancelAndAddSwitchModes();
    void saveAllWritesTheRecord();
    void savedShowsAsSavedWhereverTheCursorIs_data();
    void savedShowsAsSavedWhereverTheCursorIs();
    void serviceRecordLine();
    void serviceRecordLineLands();
    void addRefusesADuplicateNumber_data();
    void addRefusesADuplicateNumber();
    void addRefusesATakenEmployeeNumber();
    void numberChangeStillChecks();
    void failedSaveWritesNothing();
    void storedValuesNeverStopSaveAll_data();
    void storedValuesNeverStopSaveAll();
    void storedDatesInOtherFormsSurviveSaveAll();
    void refusesValuesByName_data();
    void refusesValuesByName();
    void addRefusesANumberTakenMeanwhile();
    void numberChangeTakesTheEmployeeAlong();
    void walksADepartment();
    void walkKeepsEachBoxLimit();
    void emptyDepartmentLeavesNoWindow();
    void ratesAndPicks();
    void photo();
    void enterKey_data();
    void enterKey();
    void leaveRemarkKeys_data();
    void leaveRemarkKeys();
    void buttonColours();
    void subListsWriteForTheEmployeeOnScreen();
    void dependentAddedMeanwhileIsNotReplaced();
    void saveAllRefusesARecordSavedMeanwhile();
    void closingWithAnImpossibleDate();
};

namespace {

const QString kTitle = QStringLiteral("Employee Profile");

Record message(const QString &prompt, int style, const QString &title)
{
    return Record{Kind::Message, prompt, style, title};
}

frmEmployeeFile &open(qint32 mode, const QString &key)
{
    auto &w = Shell::Form<frmEmployeeFile>();
    w.Unload();
    w.setViewMode(mode);
    w.setModeKey(key);
    w.Show();
    WindowTest::activateMain();
    return w;
}

// Save All pressed with a service-record change, Yes to writing the line: the first
// confirmation, the save's OK, the question and the service record's note are answered.
void saveAllWritingTheLine(WindowTest &t, frmEmployeeFile &w)
{
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.pushButton(Button::SaveAll));
}

// The main window active again before the clerk types: offscreen, its loss of the
// activation left by the test before (a message) may still be on its way.
void settle()
{
    QCoreApplication::processEvents();
    WindowTest::activateMain();
}

// The calculator beside rate box `n`.
QToolButton *computeButton(frmEmployeeFile &w, int n)
{
    return w.findChild<QToolButton *>(QStringLiteral("cmdCompute%1").arg(n));
}

QString box(frmEmployeeFile &w, int n)
{
    if (n == LeaveRemarkBox)
        return w.form().memoFileValue[LeaveRemarkBox]->text();
    return w.form().txtFileValue[std::size_t(n)]->text();
}

int historyLines(const QString &number)
{
    return TestSession::db()
        .scalar(QStringLiteral("SELECT COUNT(*) FROM tbcEmployeeHistory WHERE EmpNum = ?"), {number})
        .toInt();
}

QString stored(const QString &column, const QString &number)
{
    return TestSession::db()
        .scalar(QStringLiteral("SELECT %1 FROM tbcMaster WHERE EmpNum = ?").arg(column), {number})
        .toString();
}

// The mandatory boxes of a new employee but the number and the TIN, typed box by box,
// with the government numbers `ids` (SSS, PhilHealth, Pag-IBIG). Leaving a number box
// checks it at once, so the caller types the number and the TIN where its case needs them.
void fillNewEmployee(frmEmployeeFile &w, const QStringList &ids)
{
    const std::pair<int, QString> values[] = {{LastnameBox, QStringLiteral("LIM")},
        {FirstnameBox, QStringLiteral("ROSA")}, {MiddlenameBox, QStringLiteral("TAN")},
        {DepartmentBox, QStringLiteral("ER")}, {PositionBox, QStringLiteral("P1")},
        {SalaryGradeBox, QStringLiteral("11")}, {SssNumberBox, ids.value(0)}, {PhicNumberBox, ids.value(1)},
        {PagIbigNumberBox, ids.value(2)}, {MonthRateBox, QStringLiteral("20,000.00")}};
    for (const auto &[n, text] : values)
        ClerkInput::typeInto(w.form().txtFileValue[std::size_t(n)], text);
    ClerkInput::typeInto(w.form().dtpFileValue[BirthDate], QStringLiteral("02/03/1995"));
}

const QStringList kFirstIds{QStringLiteral("33-0000001-1"), QStringLiteral("PH-1"), QStringLiteral("PG-1")};

} // namespace

void tst_frmEmployeeFile::initTestCase()
{
    QVERIFY(t.start("MirraneEmployeeFileTest"));
    TestSession::addDepartment(QStringLiteral("NUR"), QStringLiteral("NURSING"));
    TestSession::addDepartment(QStringLiteral("ER"), QStringLiteral("EMERGENCY"));
    TestSession::addDepartment(QStringLiteral("X"), QStringLiteral("NOBODY"));
    TestSession::addEmployee(
        QStringLiteral("00012"), QStringLiteral("ABAD"), QStringLiteral("ZENY"), QStringLiteral("NUR"));
    TestSession::addEmployee(
        QStringLiteral("00015"), QStringLiteral("REYES"), QStringLiteral("JOSE"), QStringLiteral("NUR"));
    TestSession::addEmployee(
        QStringLiteral("00017"), QStringLiteral("SANTOS"), QStringLiteral("ANA"), QStringLiteral("NUR"));
    TestSession::addEmployee(
        QStringLiteral("00020"), QStringLiteral("CRUZ"), QStringLiteral("LEA"), QStringLiteral("ER"));
    TestSession::db().exec(
        QStringLiteral("UPDATE tbcMaster SET Middlename = ?, BirthDate = ?, GenderCode = ?, CivilStatusCode = ?,"
                       " MonthRate = ?, DayRate = ?, HourRate = ?, MinuteRate = ?, NextRate = ?, PrevRate = ?,"
                       " TIN = ?, GSNumber = ?, PHICNumber = ?, PagNumber = ?, Street = ?, PositionCode = ?,"
                       " EmploymentTypeCode = ?, EmploymentMode = ?, ReportGroupCode = ?, NatureCode = ?,"
                       " SalarySchemeCode = ?, TaxStatus = ?, SalaryGrade = ?, DateEmployed = ?, VacationLeave = ?"
                       " WHERE EmpNum = ?"),
        {QStringLiteral("DELA"), QDate(1990, 5, 10), QStringLiteral("F"), QStringLiteral("S"), 20000, 919.54, 114.94,
            1.92, 21000, 18000, QStringLiteral("123456789"), QStringLiteral("33-1"), QStringLiteral("PH-17"),
            QStringLiteral("PG-17"), QStringLiteral("RIZAL ST"), QStringLiteral("P1"), QStringLiteral("V"),
            QStringLiteral("P"), QStringLiteral("R"), QStringLiteral("OR"), QStringLiteral("M"), QStringLiteral("S"),
            QStringLiteral("11"), QDate(2015, 6, 1), 15, QStringLiteral("00017")});
}

void tst_frmEmployeeFile::init()
{
    t.begin();
    m_viewLecRate = gPayrollSetup().ViewLecRate();
    gCompanySetup().setYearDays(QStringLiteral("261"));
    gCompanySetup().setDayHours(QStringLiteral("8"));
    gCompanySetup().setMasteralRate(0.1);
}

void tst_frmEmployeeFile::cleanup()
{
    Core::Clock::reset();
    gClientEdition = QLatin1String(kClientEditionDavim);
    gPayrollSetup().setViewLecRate(m_viewLecRate);
    t.end();
}

// One employee from the menu's protocol: every tab filled, the window in edit mode
// after its first activation, Save enabled and the record buttons off.
void tst_frmEmployeeFile::loadsEveryTab()
{
    frmEmployeeFile &w = open(EmployeeWindow::kOneEmployee, QStringLiteral("00017"));
    QVERIFY(w.isShown());
    QCOMPARE(w.windowTitle(), QStringLiteral(" Employee File"));
    QCOMPARE(box(w, EmpNumBox), QStringLiteral("00017"));
    QCOMPARE(box(w, LastnameBox), QStringLiteral("SANTOS"));
    QCOMPARE(box(w, MiddlenameBox), QStringLiteral("DELA"));
    QCOMPARE(box(w, MonthRateBox), QStringLiteral("20,000.00"));
    QCOMPARE(box(w, DayRateBox), QStringLiteral("919.54"));
    QCOMPARE(box(w, NextRateBox), QStringLiteral("21000.00"));
    QCOMPARE(box(w, PreviousRateBox), QStringLiteral("18000.00"));
    QCOMPARE(box(w, LectureMonthlyBox), QStringLiteral("0.00"));
    QCOMPARE(box(w, VacationLeaveBox), QStringLiteral("15"));
    QCOMPARE(box(w, VacationLeaveUsedBox), QStringLiteral("0"));
    // Save All does not write the allotted leave days: the boxes only show them.
    for (int n : {VacationLeaveBox, SickLeaveBox}) {
        ClerkInput::typeInto(w.form().txtFileValue[std::size_t(n)], QStringLiteral("99"));
        QVERIFY(w.form().txtFileValue[std::size_t(n)]->isReadOnly());
    }
    QCOMPARE(box(w, VacationLeaveBox), QStringLiteral("15"));
    QCOMPARE(box(w, SickLeaveBox), QStringLiteral("0"));
    QCOMPARE(box(w, StreetBox), QStringLiteral("RIZAL ST"));
    QCOMPARE(w.form().dtpFileValue[BirthDate]->value(), QStringLiteral("05/10/1990"));
    QCOMPARE(w.form().dtpFileValue[DateHired]->value(), QStringLiteral("06/01/2015"));
    QCOMPARE(w.form().dtpFileValue[DateResigned]->value(), QStringLiteral("--/--/----"));
    QCOMPARE(w.form().lblDescription[DepartmentBox]->text(), QStringLiteral("NURSING"));
    QCOMPARE(w.form().lblDescription[GenderBox]->text(), gBuild->objGender.GetItem(QStringLiteral("F")));
    QVERIFY(w.ageBox(frmEmployeeFile::AgePart::Years)->text().toInt() >= 30);
    QVERIFY(!w.pointerShown());
    QCOMPARE(w.tabs()->count(), 10);
    QCOMPARE(w.tabs()->tabText(3), QStringLiteral("Wage && Tax"));
    for (SubList list : {SubList::Dependents, SubList::Skills, SubList::Offenses, SubList::Leaves})
        QVERIFY(w.subList(list));
    QVERIFY(w.pushButton(Button::AdvanceLeave) && w.pushButton(Button::SaveDependent)
        && w.pushButton(Button::RemoveOffense));
    // The client edition masks and locks the basic rates.
    QCOMPARE(w.form().txtFileValue[MonthRateBox]->echoMode(), QLineEdit::Password);
    QVERIFY(w.form().txtFileValue[MonthRateBox]->isReadOnly());
    QVERIFY(!w.form().cmdShowList[MonthRateBox]->isEnabled());

    QCOMPARE(int(w.state().FileMode), int(State::Edit));
    QVERIFY(w.pushButton(Button::SaveAll)->isEnabled());
    QCOMPARE(w.pushButton(Button::AddCancel)->text(), QStringLiteral("Cancel"));
    for (int i = 0; i < 10; ++i)
        QVERIFY(!w.recordButton(i)->isEnabled());
    QVERIFY(t.dialogs().records().isEmpty());
}

void tst_frmEmployeeFile::cancelAndAddSwitchModes()
{
    frmEmployeeFile &w = open(EmployeeWindow::kOneEmployee, QStringLiteral("00017"));
    gPayrollSetup().setAutoNumber(QStringLiteral("1"));
    // Cancel: view mode, record buttons on.
    WindowTest::clickButton(w.pushButton(Button::AddCancel));
    QCOMPARE(int(w.state().FileMode), int(State::View));
    QVERIFY(!w.pushButton(Button::SaveAll)->isEnabled());
    QVERIFY(w.recordButton(0)->isEnabled());
    QCOMPARE(w.pushButton(Button::AddCancel)->text(), QStringLiteral("[F5]                     Add Employee"));

    // Add: the window emptied, the proposed number and the defaults.
    WindowTest::clickButton(w.pushButton(Button::AddCancel));
    QCOMPARE(int(w.state().FileMode), int(State::Add));
    QVERIFY(w.state().IsNewEmployee);
    gPayrollSetup().PayrollSetup();
    const QString proposed = gPayrollSetup().AutoNumber().toInt() == 1 ? gCompanySetup().GetLastEmpnum() : QString();
    QCOMPARE(box(w, EmpNumBox), proposed);
    QCOMPARE(box(w, LinkNumberBox), proposed);
    QCOMPARE(box(w, LastnameBox), QString());
    QCOMPARE(box(w, GenderBox), QStringLiteral("M"));
    QCOMPARE(box(w, NatureBox), QStringLiteral("OR"));
    QCOMPARE(box(w, NextRateBox), QStringLiteral("0"));
    QCOMPARE(w.form().dtpFileValue[BirthDate]->value(), Core::formatDate(Core::Clock::today()));
    QCOMPARE(w.form().dtpFileValue[DateResigned]->value(), QStringLiteral("--/--/----"));

    // The defaults count as entries: the next press asks; No keeps the new entry.
    t.dialogs().answerMessage(Ui::Msg::AnswerNo);
    WindowTest::clickButton(w.pushButton(Button::AddCancel));
    QCOMPARE(int(w.state().FileMode), int(State::Add));
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    WindowTest::clickButton(w.pushButton(Button::AddCancel));
    QCOMPARE(int(w.state().FileMode), int(State::View));
    QCOMPARE(box(w, EmpNumBox), QStringLiteral("00017"));
    QVERIFY(!w.state().IsNewEmployee);
    const Record ask = message(
        QStringLiteral("File has not been saved. Do you wish to ignore the changes?"), Ui::Msg::YesNo, kTitle);
    QCOMPARE(t.dialogs().records(), (QList<Record>{ask, ask}));
}

// Edit, F2, Yes: the history line and the five saves land; no service-record question
// after a street edit; the window reloads in view mode and shows the edit.
void tst_frmEmployeeFile::saveAllWritesTheRecord()
{
    frmEmployeeFile &w = open(EmployeeWindow::kOneEmployee, QStringLiteral("00017"));
    const int before = historyLines(QStringLiteral("00017"));
    ClerkInput::typeInto(w.form().txtFileValue[StreetBox], QStringLiteral("mabini's st"));
    QCOMPARE(box(w, StreetBox), QStringLiteral("MABINI`S ST"));
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    QTest::keyClick(w.form().txtFileValue[StreetBox], Qt::Key_F2);
    QCOMPARE(t.dialogs().records(),
        (QList<Record>{message(QStringLiteral("Are you sure you want to save the changes?"), Ui::Msg::YesNo,
                           QStringLiteral("Calvor Program")),
            message(QStringLiteral("The entire Profile has been successfully saved."), Ui::Msg::OkOnly, kTitle)}));
    QCOMPARE(historyLines(QStringLiteral("00017")), before + 1);
    QCOMPARE(stored(QStringLiteral("Street"), QStringLiteral("00017")), QStringLiteral("MABINI`S ST"));
    QCOMPARE(stored(QStringLiteral("Lastname"), QStringLiteral("00017")), QStringLiteral("SANTOS"));
    QCOMPARE(Core::toNumber(stored(QStringLiteral("MonthRate"), QStringLiteral("00017"))).value_or(0), 20000.0);
    QCOMPARE(int(w.state().FileMode), int(State::View));
    QCOMPARE(box(w, StreetBox), QStringLiteral("MABINI`S ST"));
    QVERIFY(!w.pushButton(Button::SaveAll)->isEnabled());
}

void tst_frmEmployeeFile::savedShowsAsSavedWhereverTheCursorIs_data()
{
    QTest::addColumn<QString>("birthplace"); // typed into Birthplace first; empty: nothing
    QTest::addColumn<int>("dateBox"); // the date box that takes the cursor then; -1: none
    QTest::addColumn<QString>("how"); // "tab" from Birthplace, "click", or a date typed in
    QTest::newRow("Birthdate, by Tab after Birthplace") << "MANILA" << int(BirthDate) << "tab";
    QTest::newRow("Birthdate, clicked, nothing typed") << "" << int(BirthDate) << "click";
    QTest::newRow("Birthdate, typed") << "" << int(BirthDate) << "05/10/1990";
    QTest::newRow("Birthplace") << "PASIG" << -1 << "";
    QTest::newRow("Date Hired, clicked") << "" << int(DateHired) << "click";
    QTest::newRow("Date Hired, typed") << "CEBU" << int(DateHired) << "06/01/2015";
}

// A Save All that says it saved leaves the window in view mode whichever box held the
// cursor: the keys that went to the save and to its messages are no edit of that box.
void tst_frmEmployeeFile::savedShowsAsSavedWhereverTheCursorIs()
{
    QFETCH(QString, birthplace);
    QFETCH(int, dateBox);
    QFETCH(QString, how);
    frmEmployeeFile &w = open(EmployeeWindow::kOneEmployee, QStringLiteral("00017"));
    settle();
    if (!birthplace.isEmpty())
        ClerkInput::typeInto(w.form().txtFileValue[BirthPlaceBox], birthplace);
    if (dateBox >= 0) {
        Ui::DateBox *date = w.form().dtpFileValue[std::size_t(dateBox)];
        if (how == QLatin1String("tab")) {
            ClerkInput::key(Qt::Key_Tab);
        } else if (how == QLatin1String("click")) {
            ClerkInput::clickTabOf(date);
            QTest::mouseClick(date, Qt::LeftButton, {}, date->rect().center());
        } else {
            ClerkInput::typeInto(date, how);
        }
        QTRY_COMPARE(ClerkInput::focused(), static_cast<QWidget *>(date));
    }
    QCOMPARE(int(w.state().FileMode), int(State::Edit));

    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    ClerkInput::key(Qt::Key_F2);
    const QList<Record> saved{message(QStringLiteral("Are you sure you want to save the changes?"), Ui::Msg::YesNo,
                                  QStringLiteral("Calvor Program")),
        message(QStringLiteral("The entire Profile has been successfully saved."), Ui::Msg::OkOnly, kTitle)};
    QCOMPARE(t.dialogs().records(), saved);
    if (!birthplace.isEmpty())
        QCOMPARE(stored(QStringLiteral("BirthPlace"), QStringLiteral("00017")), birthplace);

    QCOMPARE(int(w.state().FileMode), int(State::View));
    QCOMPARE(w.pushButton(Button::AddCancel)->text(), QStringLiteral("[F5]                     Add Employee"));
    QVERIFY(!w.pushButton(Button::SaveAll)->isEnabled());
    for (int i = 0; i < 10; ++i)
        QVERIFY(w.recordButton(i)->isEnabled());
    // Esc closes the window without a question.
    QTest::keyClick(ClerkInput::focused() ? ClerkInput::focused() : w.window(), Qt::Key_Escape);
    QVERIFY(!w.isShown());
    QCOMPARE(t.dialogs().records(), saved);
}

// The service-record line Save All writes: the employee file's values on today's date,
// in the 22 values of a line. A salary step edit marks the service record.
void tst_frmEmployeeFile::serviceRecordLine()
{
    Core::Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    frmEmployeeFile &w = open(EmployeeWindow::kOneEmployee, QStringLiteral("00017"));
    ClerkInput::typeInto(w.form().txtFileValue[DepartmentBox], QStringLiteral("NUR"));
    ClerkInput::typeInto(w.form().txtFileValue[SalaryStepBox], QStringLiteral("2"));
    QVERIFY(w.state().ServiceRecordChanged);
    saveAllWritingTheLine(t, w);
    QCOMPARE(t.dialogs().records().size(), 4);
    QCOMPARE(t.dialogs().records().at(2).title, QStringLiteral("ALERT: Service Record"));

    // The line's values in the order of the procedure's values; the amounts as numbers.
    Db::Recordset line = TestSession::db().select(
        QStringLiteral("SELECT EmpNum, mdy(DateStart), mdy(DateEnd), PositionCode, AnnualRate, SalaryCycleCode,"
                       " Allowance, AllowanceCycleCode, EmploymentTypeCode, CompanyCode, RemarksCode, MonthlyRate,"
                       " Longevity, HazardPay, PERA, AddCom, Laundry, Subsistence, Masteral, SourceMark, EncodedBy,"
                       " DepartmentCode FROM tbcEmployeeServiceRecord WHERE EmpNum = ?"),
        {QStringLiteral("00017")});
    QVERIFY(!line.eof());
    QStringList values;
    for (int i = 0; i < 22; ++i) {
        const bool amount = i == 4 || i == 6 || (i >= 11 && i <= 18);
        values << (amount ? QString::number(Core::toNumber(line.text(i)).value_or(-1), 'f', 2) : line.text(i));
    }
    const QString none = QStringLiteral("0.00");
    QCOMPARE(values,
        (QStringList{QStringLiteral("00017"), QStringLiteral("03/05/2024"), QString(), QStringLiteral("P1"),
            QStringLiteral("240000.00"), QStringLiteral("A"), none, QStringLiteral("M"), QStringLiteral("V"),
            QStringLiteral("2"), QStringLiteral("OR"), none, none, none, none, none, none, none, none,
            QStringLiteral("S"), gEmployeeCode, QStringLiteral("NUR")}));
    line.moveNext();
    QVERIFY(line.eof());
    Shell::Window<EmployeeWindow>(QStringLiteral("frmServiceRecord")).Unload();
    TestSession::db().exec(QStringLiteral("DELETE FROM tbcEmployeeServiceRecord WHERE EmpNum = '00017'"));
}

// A rate edit, F2, Yes to the service-record question: the line lands with the
// employee file's values, the service record opens, and the window shows the saved
// employee.
void tst_frmEmployeeFile::serviceRecordLineLands()
{
    // An edition that leaves the monthly rate open to the clerk.
    gClientEdition = QStringLiteral("HOSPITAL");
    frmEmployeeFile &w = open(EmployeeWindow::kOneEmployee, QStringLiteral("00015"));
    for (const auto &[n, text] :
        {std::pair(3, QStringLiteral("LUNA")), std::pair(8, QStringLiteral("S")), std::pair(9, QStringLiteral("M")),
            std::pair(25, QStringLiteral("P1")), std::pair(26, QStringLiteral("V")), std::pair(27, QStringLiteral("1")),
            std::pair(28, QStringLiteral("P")), std::pair(29, QStringLiteral("R")), std::pair(50, QStringLiteral("OR")),
            std::pair(38, QStringLiteral("M")), std::pair(39, QStringLiteral("S")), std::pair(52, QStringLiteral("9")),
            std::pair(45, QStringLiteral("SSS-15")), std::pair(46, QStringLiteral("PH-15")),
            std::pair(47, QStringLiteral("PG-15")), std::pair(35, QStringLiteral("15,000.00"))})
        ClerkInput::typeInto(w.form().txtFileValue[std::size_t(n)], text);
    ClerkInput::typeInto(w.form().dtpFileValue[BirthDate], QStringLiteral("01/02/1980"));
    QVERIFY(w.state().ServiceRecordChanged);
    saveAllWritingTheLine(t, w);
    QCOMPARE(t.dialogs().records().size(), 4);
    QCOMPARE(t.dialogs().records().at(2),
        message(QStringLiteral("Update to Service Record has been detected. Do you wish to update the changes direct "
                               "to the Employee's SERVICE RECORD?"),
            Ui::Msg::YesNo, QStringLiteral("ALERT: Service Record")));
    QCOMPARE(t.dialogs().records().at(3),
        message(QStringLiteral("Service Record File has been updated. Please enter additional details on the Service "
                               "Record."),
            Ui::Msg::OkOnly + Ui::Msg::Information, kTitle));
    Db::Recordset line = TestSession::db().select(
        QStringLiteral("SELECT PositionCode, AnnualRate, SalaryCycleCode, SourceMark, DepartmentCode, EncodedBy"
                       " FROM tbcEmployeeServiceRecord WHERE EmpNum = ?"),
        {QStringLiteral("00015")});
    QVERIFY(!line.eof());
    QCOMPARE(line.text(0), QStringLiteral("P1"));
    // The year's pay at the monthly rate of 15,000 (pay cycle A: annual).
    QCOMPARE(Core::toNumber(line.text(1)).value_or(0), 180000.0);
    QCOMPARE(line.text(2), QStringLiteral("A"));
    QCOMPARE(line.text(3), QStringLiteral("S"));
    QCOMPARE(line.text(4), QStringLiteral("NUR"));
    QCOMPARE(line.text(5), gEmployeeCode);
    QVERIFY(!w.state().ServiceRecordChanged);
    QVERIFY(!w.pushButton(Button::SaveAll)->isEnabled());
    // The employee is shown as saved: view mode, the record buttons on.
    QCOMPARE(int(w.state().FileMode), int(State::View));
    QVERIFY(w.recordButton(0)->isEnabled());
    auto &record = Shell::Window<EmployeeWindow>(QStringLiteral("frmServiceRecord"));
    QVERIFY(record.isShown());
    QCOMPARE(record.ModeKey(), QStringLiteral("00015"));
    record.Unload();
}

void tst_frmEmployeeFile::addRefusesADuplicateNumber_data()
{
    QTest::addColumn<QString>("tin");
    QTest::addColumn<bool>("refused");
    QTest::newRow("dashes") << "123-456-789" << true;
    QTest::newRow("blanks") << "123 456 789" << true;
    QTest::newRow("another") << "999-000-111" << false;
}

// A new employee whose TIN another employee holds, written with other separators, is
// refused with the warning, and nothing is written.
void tst_frmEmployeeFile::addRefusesADuplicateNumber()
{
    QFETCH(QString, tin);
    QFETCH(bool, refused);
    // An edition that leaves the monthly rate open to the clerk.
    gClientEdition = QStringLiteral("HOSPITAL");
    frmEmployeeFile &w = open(EmployeeWindow::kOneEmployee, QStringLiteral("00017"));
    WindowTest::clickButton(w.pushButton(Button::AddCancel)); // Cancel
    WindowTest::clickButton(w.pushButton(Button::AddCancel)); // Add
    const QString number = refused ? QStringLiteral("00101") : QStringLiteral("00102");
    fillNewEmployee(w, kFirstIds);
    ClerkInput::typeInto(w.form().txtFileValue[EmpNumBox], number);
    ClerkInput::typeInto(w.form().txtFileValue[TinBox], tin);
    if (refused) {
        // F2 in the TIN box: Save All's own check refuses it (leaving the box would
        // warn before the save).
        t.dialogs().answerMessage(Ui::Msg::AnswerOk);
        ClerkInput::key(Qt::Key_F2);
        QCOMPARE(t.dialogs().records(),
            QList<Record>{message(QStringLiteral("TIN entered is already in used by (00017) SANTOS ANA."),
                Ui::Msg::OkOnly + Ui::Msg::Exclamation, QStringLiteral("Warning!"))});
        QCOMPARE(historyLines(number), 0);
        QCOMPARE(stored(QStringLiteral("EmpNum"), number), QString());
        QVERIFY(w.pushButton(Button::SaveAll)->isEnabled());
        // The message, then the focus on the refused number, on its tab.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.form().txtFileValue[TinBox]));
        QCOMPARE(w.tabs()->currentIndex(), 3);
        return;
    }
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    // A new employee is always asked about the service record.
    t.dialogs().answerMessage(Ui::Msg::AnswerNo);
    WindowTest::clickButton(w.pushButton(Button::SaveAll));
    QCOMPARE(t.dialogs().records().size(), 3);
    QCOMPARE(t.dialogs().records().at(2).title, QStringLiteral("ALERT: Service Record"));
    QCOMPARE(stored(QStringLiteral("Lastname"), number), QStringLiteral("LIM"));
    QCOMPARE(stored(QStringLiteral("TIN"), number), tin);
    QCOMPARE(historyLines(number), 1);
    QCOMPARE(int(w.state().FileMode), int(State::View));
    QCOMPARE(box(w, EmpNumBox), number);
}

// In add mode a number that belongs to an employee is refused: the other employee's
// master record is never saved over.
void tst_frmEmployeeFile::addRefusesATakenEmployeeNumber()
{
    gClientEdition = QStringLiteral("HOSPITAL");
    frmEmployeeFile &w = open(EmployeeWindow::kOneEmployee, QStringLiteral("00017"));
    WindowTest::clickButton(w.pushButton(Button::AddCancel));
    WindowTest::clickButton(w.pushButton(Button::AddCancel));
    fillNewEmployee(w, {QStringLiteral("33-0000112-1"), QStringLiteral("PH-112"), QStringLiteral("PG-112")});
    ClerkInput::typeInto(w.form().txtFileValue[EmpNumBox], QStringLiteral("00012"));
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    // The press on Save All takes the focus from the number box: the box's check warns,
    // empties it and keeps the focus there, and the press saves nothing.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.form().txtFileValue[EmpNumBox]));
    WindowTest::clickButton(w.pushButton(Button::SaveAll));
    QCOMPARE(t.dialogs().records(),
        QList<Record>{
            message(QStringLiteral("WARNING! The employee number number you entered is already in use by ABAD, ZENY."),
                Ui::Msg::OkOnly, QStringLiteral("Mirrane"))});
    QCOMPARE(box(w, EmpNumBox), QString());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.form().txtFileValue[EmpNumBox]));
    QCOMPARE(stored(QStringLiteral("Lastname"), QStringLiteral("00012")), QStringLiteral("ABAD"));
    QCOMPARE(historyLines(QStringLiteral("00012")), 0);
}

// After Yes to a number change the mandatory fields are still checked.
void tst_frmEmployeeFile::numberChangeStillChecks()
{
    frmEmployeeFile &w = open(EmployeeWindow::kOneEmployee, QStringLiteral("00020"));
    settle();
    ClerkInput::typeInto(w.form().txtFileValue[EmpNumBox], QStringLiteral("00920"));
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.pushButton(Button::SaveAll));
    QCOMPARE(t.dialogs().records(),
        (QList<Record>{
            message(QStringLiteral("Employee # has been changed from 00020 to 00920. Do you want to proceed? "),
                Ui::Msg::YesNo + Ui::Msg::Question, kTitle),
            message(QStringLiteral("Middlename is empty. Please check"), Ui::Msg::OkOnly, kTitle)}));
    QCOMPARE(stored(QStringLiteral("EmpNum"), QStringLiteral("00920")), QString());
}

// A save that fails half-way writes nothing: no history line, no success message, Save
// still enabled, the window not reloaded. The database refuses the contacts, the last
// of the five parts.
void tst_frmEmployeeFile::failedSaveWritesNothing()
{
    TestSession::db().exec(QStringLiteral(
        "CREATE TRIGGER refuse_street BEFORE UPDATE OF Street ON tbcMaster WHEN NEW.Street = 'NEW STREET'"
        " BEGIN SELECT RAISE(ABORT, 'the street is refused'); END"));
    const auto dropped
        = qScopeGuard([] { TestSession::db().exec(QStringLiteral("DROP TRIGGER IF EXISTS refuse_street")); });
    frmEmployeeFile &w = open(EmployeeWindow::kOneEmployee, QStringLiteral("00017"));
    const int before = historyLines(QStringLiteral("00017"));
    settle();
    ClerkInput::typeInto(w.form().txtFileValue[LastnameBox], QStringLiteral("SANTOS-LUNA"));
    ClerkInput::typeInto(w.form().txtFileValue[StreetBox], QStringLiteral("NEW STREET"));
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk); // the error
    WindowTest::clickButton(w.pushButton(Button::SaveAll));
    QCOMPARE(t.dialogs().records().size(), 2);
    QVERIFY2(t.dialogs().records().at(1).prompt.startsWith(QLatin1String("Save All could not be completed.")),
        qPrintable(t.dialogs().records().at(1).prompt));
    QCOMPARE(historyLines(QStringLiteral("00017")), before);
    QCOMPARE(stored(QStringLiteral("Lastname"), QStringLiteral("00017")), QStringLiteral("SANTOS"));
    QCOMPARE(stored(QStringLiteral("Street"), QStringLiteral("00017")) == QLatin1String("NEW STREET"), false);
    QVERIFY(w.pushButton(Button::SaveAll)->isEnabled());
    QCOMPARE(box(w, StreetBox), QStringLiteral("NEW STREET"));
    QCOMPARE(box(w, LastnameBox), QStringLiteral("SANTOS-LUNA"));
}

namespace {

// Removes employee `number` and its history lines.
void removeEmployee(const QString &number)
{
    for (const char *table : {"tbcEmployeeHistory", "tbcMaster"})
        TestSession::db().exec(QStringLiteral("DELETE FROM %1 WHERE EmpNum = ?").arg(QLatin1String(table)), {number});
}

// Employee `number` as a copy of 00017, with its own numbers, removed again with its
// history lines when the returned guard goes.
[[nodiscard]] auto copyOf17(const QString &number)
{
    Db::Connection &db = TestSession::db();
    removeEmployee(number);
    db.exec(QStringLiteral("CREATE TEMP TABLE copied AS SELECT * FROM tbcMaster WHERE EmpNum = '00017'"));
    db.exec(QStringLiteral("UPDATE copied SET EmpNum = ?, TIN = ?, GSNumber = ?, PHICNumber = ?, PagNumber = ?"),
        {number, QString(QStringLiteral("TIN-") + number), QString(QStringLiteral("SSS-") + number),
            QString(QStringLiteral("PH-") + number), QString(QStringLiteral("PG-") + number)});
    db.exec(QStringLiteral("INSERT INTO tbcMaster SELECT * FROM copied"));
    db.exec(QStringLiteral("DROP TABLE copied"));
    return qScopeGuard([number] { removeEmployee(number); });
}

// The control that a refusal puts the focus on: text box n, or date box n - kDate.
constexpr int kDate = 100;
QWidget *focusTarget(frmEmployeeFile &w, int n)
{
    if (n >= kDate)
        return w.form().dtpFileValue[std::size_t(n - kDate)];
    return w.form().txtFileValue[std::size_t(n)];
}

} // namespace

void tst_frmEmployeeFile::storedValuesNeverStopSaveAll_data()
{
    QTest::addColumn<QString>("column");
    // The stored value as SQL, so that it reaches the table as other software writes it.
    QTest::addColumn<QString>("value");
    // Saved: the value stored by the save; refused: the message and the box it focuses.
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<int>("focus");
    QTest::addColumn<int>("tab");

    const QString none;
    QTest::newRow("control character in the TIN") << "TIN"
                                                  << "'123' || char(1) || '-555'"
                                                  << "123-555" << none << -1 << -1;
    QTest::newRow("tab and line break in the street") << "Street"
                                                      << "'RIZAL' || char(9) || 'ST' || char(13, 10) || 'EAST'"
                                                      << "RIZAL ST  EAST" << none << -1 << -1;
    QTest::newRow("control character in a code") << "ReligionCode"
                                                 << "char(27) || '1'"
                                                 << "1" << none << -1 << -1;
    QTest::newRow("street longer than its column")
        << "Street"
        << "'" + QString(120, QLatin1Char('A')) + "'" << none
        << "Street is longer than 100 characters. Please shorten it." << int(StreetBox) << 4;
    QTest::newRow("number of children in words")
        << "Children"
        << "'TWO'" << none
        << "\"No. of Children\" is not a number. Please type a number (for example 7.5), or clear it."
        << int(ChildrenBox) << 1;
    QTest::newRow("birth date far ahead")
        << "BirthDate"
        << "'9999-12-31'" << none << "Birthdate cannot be later than today. Please check" << kDate + BirthDate << 0;
    QTest::newRow("negative next rate") << "NextRate"
                                        << "-5000" << none << "Next Rate cannot be less than zero. Please check"
                                        << int(NextRateBox) << 3;
    QTest::newRow("previous rate in words")
        << "PrevRate"
        << "'TEN'" << none << "\"Previous Rate\" is not a number. Please type a number (for example 7.5), or clear it."
        << int(PreviousRateBox) << 3;
}

// Values that other software stored and the boxes would not take: the employee loads
// and shows them; Save All takes the control characters out and saves, or refuses the
// value by the name of its box, with the focus there, and writes nothing. It never stops
// the program.
void tst_frmEmployeeFile::storedValuesNeverStopSaveAll()
{
    QFETCH(QString, column);
    QFETCH(QString, value);
    QFETCH(QString, saved);
    QFETCH(QString, refusal);
    QFETCH(int, focus);
    QFETCH(int, tab);
    const QString number = QStringLiteral("00041");
    const auto removed = copyOf17(number);
    TestSession::db().exec(
        QStringLiteral("UPDATE tbcMaster SET %1 = %2 WHERE EmpNum = ?").arg(column, value), {number});
    const QString before = stored(column, number);

    frmEmployeeFile &w = open(EmployeeWindow::kOneEmployee, number);
    QCOMPARE(box(w, EmpNumBox), number);
    settle();
    if (refusal.isEmpty()) {
        t.dialogs().answerMessage(Ui::Msg::AnswerYes);
        t.dialogs().answerMessage(Ui::Msg::AnswerOk);
        WindowTest::clickButton(w.pushButton(Button::SaveAll));
        QCOMPARE(t.dialogs().records().size(), 2);
        QCOMPARE(t.dialogs().records().at(1).prompt, QStringLiteral("The entire Profile has been successfully saved."));
        QCOMPARE(stored(column, number), saved);
        QCOMPARE(historyLines(number), 1);
        QCOMPARE(int(w.state().FileMode), int(State::View));
        return;
    }
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.pushButton(Button::SaveAll));
    QCOMPARE(t.dialogs().records(), QList<Record>{message(refusal, Ui::Msg::OkOnly + Ui::Msg::Exclamation, kTitle)});
    QTRY_COMPARE(QApplication::focusWidget(), focusTarget(w, focus));
    QCOMPARE(w.tabs()->currentIndex(), tab);
    QCOMPARE(historyLines(number), 0);
    QCOMPARE(stored(column, number), before);
    QVERIFY(w.pushButton(Button::SaveAll)->isEnabled());
}

// Dates that other software stored in other forms: those that read as dates show and
// are saved as dates; one that reads as none shows empty, is named to the clerk at Save
// All and stays as it is stored, and a birth date so stored does not count as missing.
void tst_frmEmployeeFile::storedDatesInOtherFormsSurviveSaveAll()
{
    const QString number = QStringLiteral("00042");
    const auto removed = copyOf17(number);
    TestSession::db().exec(
        QStringLiteral("UPDATE tbcMaster SET PRCExpiryDate = '01/15/2027', DateResigned = '2027-1-5',"
                       " ContractEnd = '20270115', SalStepDate = 'N/A', BirthDate = 'UNKNOWN' WHERE EmpNum = ?"),
        {number});

    frmEmployeeFile &w = open(EmployeeWindow::kOneEmployee, number);
    QCOMPARE(box(w, EmpNumBox), number);
    using namespace EmployeeFile;
    const auto shown = [&w](int date) { return w.form().dtpFileValue[std::size_t(date)]->value(); };
    QCOMPARE((QStringList{shown(PrcExpiryDate), shown(DateResigned), shown(ContractEndDate), shown(SalaryTableDate),
                 shown(BirthDate)}),
        (QStringList{"01/15/2027", "01/05/2027", "01/15/2027", "--/--/----", "--/--/----"}));
    settle();
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.pushButton(Button::SaveAll));
    QCOMPARE(t.dialogs().records().size(), 3);
    QCOMPARE(t.dialogs().records().at(0),
        message(QStringLiteral("These boxes show empty because the date stored in them cannot be read:\n"
                               "Birthdate: \"UNKNOWN\"\nSalary Table Date: \"N/A\"\n\n"
                               "Save All keeps each such date as it is stored. To replace one, type the date "
                               "(mm/dd/yyyy) into its box."),
            Ui::Msg::OkOnly + Ui::Msg::Information, kTitle));
    QCOMPARE(t.dialogs().records().at(2).prompt, QStringLiteral("The entire Profile has been successfully saved."));
    QStringList saved;
    for (const char *column : {"PRCExpiryDate", "DateResigned", "ContractEnd", "SalStepDate", "BirthDate"})
        saved << stored(QLatin1String(column), number);
    QCOMPARE(saved, (QStringList{"2027-01-15", "2027-01-05", "2027-01-15", "N/A", "UNKNOWN"}));
}

void tst_frmEmployeeFile::refusesValuesByName_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("column");

    const auto negative = [](const char *name) {
        return QStringLiteral("%1 cannot be less than zero. Please check").arg(QLatin1String(name));
    };
    const auto words = [](const char *name) {
        return QStringLiteral("\"%1\" is not a number. Please type a number (for example 7.5), or clear it.")
            .arg(QLatin1String(name));
    };
    QTest::newRow("negative monthly rate")
        << int(MonthRateBox) << "-5,000.00" << negative("Basic Monthly Rate") << "MonthRate";
    QTest::newRow("negative daily rate") << int(DayRateBox) << "-5,000.00" << negative("Basic Daily Rate") << "DayRate";
    QTest::newRow("negative hourly rate")
        << int(HourRateBox) << "-5,000.00" << negative("Basic Hourly Rate") << "HourRate";
    QTest::newRow("negative rate per minute")
        << int(MinuteRateBox) << "-5,000.00" << negative("Basic Rate per Minute") << "MinuteRate";
    QTest::newRow("negative next rate") << int(NextRateBox) << "-5,000.00" << negative("Next Rate") << "NextRate";
    QTest::newRow("lecture hourly rate in letters")
        << int(LectureHourlyBox) << "ABC" << words("Lecture Hourly Rate") << "HourRate2";
    QTest::newRow("monthly rate in letters")
        << int(MonthRateBox) << "ABC" << words("Basic Monthly Rate") << "MonthRate";
    QTest::newRow("huge lecture daily rate")
        << int(LectureDailyBox) << "99999999999999999999"
        << QStringLiteral("Lecture Daily Rate is too large. Please check") << "DayRate2";
    QTest::newRow("number of children in words") << int(ChildrenBox) << "TWO" << words("No. of Children") << "Children";
    QTest::newRow("half a child") << int(ChildrenBox) << "1.5"
                                  << QStringLiteral("No. of Children must be a whole number from 0 to 99. Please check")
                                  << "Children";
    QTest::newRow("birth date in the year 9999")
        << kDate + BirthDate << "12319999" << QStringLiteral("Birthdate cannot be later than today. Please check")
        << "BirthDate";
}

// A value the clerk types that cannot be saved as it stands is refused by the name of
// its box, with the focus there on its tab; nothing is written.
void tst_frmEmployeeFile::refusesValuesByName()
{
    QFETCH(int, n);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    QFETCH(QString, column);
    // An edition that leaves the basic rates open, with the lecture tab shown.
    gClientEdition = QStringLiteral("HOSPITAL");
    gPayrollSetup().setViewLecRate(QStringLiteral("1"));
    frmEmployeeFile &w = open(EmployeeWindow::kOneEmployee, QStringLiteral("00017"));
    settle();
    const int before = historyLines(QStringLiteral("00017"));
    const QString was = stored(column, QStringLiteral("00017"));
    QWidget *target = focusTarget(w, n);
    ClerkInput::typeInto(target, typed);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.pushButton(Button::SaveAll));
    QCOMPARE(t.dialogs().records(), QList<Record>{message(refusal, Ui::Msg::OkOnly + Ui::Msg::Exclamation, kTitle)});
    QTRY_COMPARE(QApplication::focusWidget(), target);
    QCOMPARE(w.tabs()->currentIndex(), n == kDate + BirthDate ? 0 : n == ChildrenBox ? 1 : 3);
    QCOMPARE(historyLines(QStringLiteral("00017")), before);
    QCOMPARE(stored(column, QStringLiteral("00017")), was);
    QVERIFY(w.pushButton(Button::SaveAll)->isEnabled());
}

// Another clerk adds an employee of the same number while this one presses Save: the
// master row is added, not saved over, so this Save All is refused, says why and keeps
// everything typed; the other clerk's employee stays as saved.
void tst_frmEmployeeFile::addRefusesANumberTakenMeanwhile()
{
    gClientEdition = QStringLiteral("HOSPITAL");
    frmEmployeeFile &w = open(EmployeeWindow::kOneEmployee, QStringLiteral("00017"));
    WindowTest::focusOn(w.form().txtFileValue[LastnameBox]);
    QTest::keyClick(w.form().txtFileValue[LastnameBox], Qt::Key_F5); // Cancel
    QTest::keyClick(w.form().txtFileValue[LastnameBox], Qt::Key_F5); // Add
    QCOMPARE(int(w.state().FileMode), int(State::Add));
    fillNewEmployee(w, {QStringLiteral("33-0000130-1"), QStringLiteral("PH-130"), QStringLiteral("PG-130")});
    ClerkInput::typeInto(w.form().txtFileValue[EmpNumBox], QStringLiteral("00130"));
    ClerkInput::typeInto(w.form().txtFileValue[TinBox], QStringLiteral("777-000-130"));

    // The other clerk's Save All has added the row and commits a moment after this one
    // has checked the number.
    std::latch added(1);
    std::latch pressed(1);
    std::thread other([&] {
        auto c = Db::Connection::connect(TestSession::endpoint());
        Db::Connection::Transaction transaction(*c);
        c->execute(Db::Call(QStringLiteral("sp_Mirrane_AddEmployee"), {Db::Value::text(QStringLiteral("00130"))}));
        c->exec(QStringLiteral("UPDATE tbcMaster SET Lastname = 'OTHER' WHERE EmpNum = '00130'"));
        added.count_down();
        pressed.wait();
        QThread::msleep(300);
        transaction.commit();
    });
    added.wait();
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    pressed.count_down();
    QTest::mouseClick(w.pushButton(Button::SaveAll), Qt::LeftButton);
    other.join();

    const QList<Record> &asked = t.dialogs().records();
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked.at(1).prompt,
        QStringLiteral("Save All could not be completed.\n\nThe employee number 00130 has been taken by another "
                       "employee in the meantime. Type another number and save again."));
    QCOMPARE(stored(QStringLiteral("Lastname"), QStringLiteral("00130")), QStringLiteral("OTHER"));
    QCOMPARE(historyLines(QStringLiteral("00130")), 0);
    QCOMPARE(box(w, EmpNumBox), QStringLiteral("00130"));
    QCOMPARE(box(w, LastnameBox), QStringLiteral("LIM"));
    QCOMPARE(box(w, TinBox), QStringLiteral("777-000-130"));
    QCOMPARE(int(w.state().FileMode), int(State::Add));
    QVERIFY(w.pushButton(Button::SaveAll)->isEnabled());
    TestSession::db().exec(QStringLiteral("DELETE FROM tbcMaster WHERE EmpNum = '00130'"));
}

// An employee's number changed in edit mode and confirmed: the duplicate tests do not
// count the employee's own numbers, and the employee, with the rows of the sub-lists
// and the save history, is saved under the new number.
void tst_frmEmployeeFile::numberChangeTakesTheEmployeeAlong()
{
    Db::Connection &db = TestSession::db();
    db.exec(QStringLiteral("CREATE TEMP TABLE copied AS SELECT * FROM tbcMaster WHERE EmpNum = '00017'"));
    db.exec(QStringLiteral("UPDATE copied SET EmpNum = '00031', TIN = '555-000-031', GSNumber = '33-31',"
                           " PHICNumber = 'PH-31', PagNumber = 'PG-31'"));
    db.exec(QStringLiteral("INSERT INTO tbcMaster SELECT * FROM copied"));
    db.exec(QStringLiteral("DROP TABLE copied"));
    db.execute(Db::Call(QStringLiteral("sp_SaveEmployeeDependent"),
        {Db::Value::text(QStringLiteral("00031")), Db::Value::text(QStringLiteral("JUAN")),
            Db::Value::text(QStringLiteral("05/02/2010")), Db::Value::text(QStringLiteral("S")),
            Db::Value::text(QStringLiteral("SO")), Db::Value::text(QStringLiteral("14")),
            Db::Value::text(QStringLiteral("1"))}));
    db.execute(Db::Call(QStringLiteral("sp_SaveEmployeeHistory"),
        {Db::Value::text(QStringLiteral("00031")), Db::Value::text(QStringLiteral("U01")), Db::Value::text(QString()),
            Db::Value::text(QStringLiteral("1"))}));

    frmEmployeeFile &w = open(EmployeeWindow::kOneEmployee, QStringLiteral("00031"));
    ClerkInput::typeInto(w.form().txtFileValue[EmpNumBox], QStringLiteral("00931"));
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    QTest::mouseClick(w.pushButton(Button::SaveAll), Qt::LeftButton);
    QCOMPARE(t.dialogs().records(),
        (QList<Record>{
            message(QStringLiteral("Employee # has been changed from 00031 to 00931. Do you want to proceed? "),
                Ui::Msg::YesNo + Ui::Msg::Question, kTitle),
            message(QStringLiteral("Are you sure you want to save the changes?"), Ui::Msg::YesNo,
                QStringLiteral("Calvor Program")),
            message(QStringLiteral("The entire Profile has been successfully saved."), Ui::Msg::OkOnly, kTitle)}));
    QCOMPARE(stored(QStringLiteral("Lastname"), QStringLiteral("00931")), QStringLiteral("SANTOS"));
    QCOMPARE(stored(QStringLiteral("TIN"), QStringLiteral("00931")), QStringLiteral("555-000-031"));
    QCOMPARE(stored(QStringLiteral("EmpNum"), QStringLiteral("00031")), QString());
    QCOMPARE(historyLines(QStringLiteral("00931")), 2);
    QCOMPARE(historyLines(QStringLiteral("00031")), 0);
    QCOMPARE(
        db.scalar(QStringLiteral("SELECT EmpNum FROM tbcEmployeeDependent WHERE DependentName = 'JUAN'")).toString(),
        QStringLiteral("00931"));
    QCOMPARE(int(w.state().FileMode), int(State::View));
    QCOMPARE(w.state().CurrentEmpnum, QStringLiteral("00931"));
    db.exec(QStringLiteral("DELETE FROM tbcEmployeeHistory WHERE EmpNum = '00931'"));
    db.exec(QStringLiteral("DELETE FROM tbcMaster WHERE EmpNum = '00931'"));
}

// A walk shows a text that other software stored longer than its column whole, and the
// next employee's box takes no more than its column again; walking back shows it whole
// once more.
void tst_frmEmployeeFile::walkKeepsEachBoxLimit()
{
    const QString longStreet(120, QLatin1Char('A'));
    const QString before = stored(QStringLiteral("Street"), QStringLiteral("00012"));
    const auto restored = qScopeGuard([&] {
        TestSession::db().exec(QStringLiteral("UPDATE tbcMaster SET Street = ? WHERE EmpNum = '00012'"), {before});
    });
    // Written as other software would, past the checks of the program's own statements.
    TestSession::db().exec(QStringLiteral("UPDATE tbcMaster SET Street = '%1' WHERE EmpNum = '00012'").arg(longStreet));

    frmEmployeeFile &w = open(EmployeeWindow::kDepartment, QStringLiteral("NUR"));
    QLineEdit *street = w.form().txtFileValue[EmployeeFile::StreetBox];
    QCOMPARE(box(w, EmpNumBox), QStringLiteral("00012"));
    QCOMPARE(street->text(), longStreet);
    QCOMPARE(street->maxLength(), 120);
    WindowTest::clickButton(w.walkButton(0));
    QCOMPARE(box(w, EmpNumBox), QStringLiteral("00015"));
    QCOMPARE(street->maxLength(), 100);
    WindowTest::clickButton(w.walkButton(1));
    QCOMPARE(box(w, EmpNumBox), QStringLiteral("00012"));
    QCOMPARE(street->text(), longStreet);
    QCOMPARE(street->maxLength(), 120);
    QVERIFY(t.dialogs().records().isEmpty());
}

void tst_frmEmployeeFile::walksADepartment()
{
    frmEmployeeFile &w = open(EmployeeWindow::kDepartment, QStringLiteral("NUR"));
    QVERIFY(w.pointerShown());
    QCOMPARE(w.pointerBox()->text(), QStringLiteral("1 of 3"));
    QCOMPARE(box(w, EmpNumBox), QStringLiteral("00012"));
    WindowTest::clickButton(w.walkButton(0));
    WindowTest::clickButton(w.walkButton(0));
    QCOMPARE(w.pointerBox()->text(), QStringLiteral("3 of 3"));
    QCOMPARE(box(w, EmpNumBox), QStringLiteral("00017"));
    // The walked-to number is the one the window holds: no number change to ask about.
    QCOMPARE(w.state().CurrentEmpnum, QStringLiteral("00017"));
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.walkButton(0));
    QCOMPARE(box(w, EmpNumBox), QStringLiteral("00017"));
    WindowTest::clickButton(w.walkButton(1));
    WindowTest::clickButton(w.walkButton(1));
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.walkButton(1));
    QCOMPARE(w.pointerBox()->text(), QStringLiteral("1 of 3"));
    QCOMPARE(int(w.state().FileMode), int(State::Edit));
    QCOMPARE(t.dialogs().records(),
        (QList<Record>{
            message(QStringLiteral("You are at the LAST Employee of this Department."), Ui::Msg::Information, kTitle),
            message(
                QStringLiteral("You are at the FIRST Employee of this Department."), Ui::Msg::Information, kTitle)}));
    // Esc outside view mode asks; No keeps the window.
    t.dialogs().answerMessage(Ui::Msg::AnswerNo);
    WindowTest::focusOn(w.form().txtFileValue[LastnameBox]);
    QTest::keyClick(w.form().txtFileValue[LastnameBox], Qt::Key_Escape);
    QVERIFY(w.isLoaded());
    QCOMPARE(t.dialogs().records().last(),
        message(QStringLiteral("File has not been saved. Do you wish to exit?"), Ui::Msg::YesNo, kTitle));
    // PgDn walks the tabs from wherever the focus goes; on Dependents the Save frame hides.
    settle();
    WindowTest::focusOn(w.form().txtFileValue[LastnameBox]);
    for (int i = 0; i < 5; ++i)
        ClerkInput::key(Qt::Key_PageDown);
    QCOMPARE(w.tabs()->currentIndex(), 5);
    QVERIFY(!w.findChild<QFrame *>(QStringLiteral("fmeButton2"))->isVisibleTo(&w));
    QVERIFY(!w.pushButton(Button::SaveDependent)->isEnabled());
}

void tst_frmEmployeeFile::emptyDepartmentLeavesNoWindow()
{
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    frmEmployeeFile &w = open(EmployeeWindow::kDepartment, QStringLiteral("X"));
    QCOMPARE(t.dialogs().records(),
        QList<Record>{message(
            QStringLiteral("There are no registered employees for this department."), Ui::Msg::OkOnly, kTitle)});
    QTRY_VERIFY(!w.isShown());
}

void tst_frmEmployeeFile::ratesAndPicks()
{
    // An edition that leaves the basic rates open, with the lecture tab shown: every
    // calculator within the clerk's reach.
    gClientEdition = QStringLiteral("HOSPITAL");
    gPayrollSetup().setViewLecRate(QStringLiteral("1"));
    frmEmployeeFile &w = open(EmployeeWindow::kOneEmployee, QStringLiteral("00017"));
    // Offscreen, the main window's loss of the activation left by the test before may
    // still be on its way.
    QCoreApplication::processEvents();
    WindowTest::activateMain();
    // The lecture calculator: two-decimal texts, no grouping.
    ClerkInput::typeInto(w.form().txtFileValue[LectureHourlyBox], QStringLiteral("250"));
    WindowTest::clickButton(computeButton(w, LectureHourlyBox));
    QCOMPARE((QStringList{box(w, LectureMonthlyBox), box(w, LectureDailyBox), box(w, LectureHourlyBox),
                 box(w, LectureMinuteBox)}),
        (QStringList{"43500.00", "2000.00", "250.00", "4.17"}));
    // The basic calculator ends with thousands separators.
    ClerkInput::typeInto(w.form().txtFileValue[DayRateBox], QStringLiteral("1,000"));
    WindowTest::clickButton(computeButton(w, DayRateBox));
    QCOMPARE((QStringList{box(w, MonthRateBox), box(w, DayRateBox), box(w, HourRateBox), box(w, MinuteRateBox)}),
        (QStringList{"21,750.00", "1,000.00", "125.00", "2.08"}));
    // The masteral tick raises the monthly rate and the next rate; a masteral start date
    // makes it available when the clerk leaves the date.
    ClerkInput::typeInto(w.form().dtpFileValue[MasteralStartDate], QStringLiteral("06/01/2020"));
    ClerkInput::typeInto(w.form().txtFileValue[MonthRateBox], QStringLiteral("20000"));
    ClerkInput::clickTabOf(w.form().chkFileValue[MasteralCheck]);
    WindowTest::clickButton(w.form().chkFileValue[MasteralCheck]);
    QCOMPARE(box(w, MonthRateBox), QStringLiteral("22,000.00"));
    QCOMPARE(box(w, NextRateBox), QStringLiteral("22,000.00"));
    QCOMPARE(box(w, DayRateBox), QStringLiteral("1011.49"));
    WindowTest::clickButton(w.form().chkFileValue[MasteralCheck]);
    QCOMPARE(box(w, MonthRateBox), QStringLiteral("20,000.00"));

    // Without the company's days and hours the rates stay and a message says why.
    gCompanySetup().setDayHours(QString());
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    ClerkInput::clickTabOf(w.form().txtFileValue[LectureHourlyBox]);
    WindowTest::clickButton(computeButton(w, LectureHourlyBox));
    QCOMPARE(box(w, LectureDailyBox), QStringLiteral("2000.00"));
    QCOMPARE(t.dialogs().records().size(), 1);

    // The client edition locks the basic rates and their calculators.
    gClientEdition = QLatin1String(kClientEditionDavim);
    open(EmployeeWindow::kOneEmployee, QStringLiteral("00017"));
    QVERIFY(w.form().txtFileValue[DayRateBox]->isReadOnly());
    QVERIFY(!computeButton(w, DayRateBox)->isEnabled());
    // A cancelled Next Rate pick leaves the box as it was.
    const QString next = box(w, NextRateBox);
    t.closePick();
    ClerkInput::clickOnItsTab(w.form().cmdShowList[NextRateBox]);
    QCOMPARE(Core::toNumber(box(w, NextRateBox)).value_or(-1), Core::toNumber(next).value_or(-2));
    // In the client edition F3 in the locked monthly rate still opens the salary table;
    // closed without a pick, it changes nothing.
    const QString rate = box(w, MonthRateBox);
    t.closePick();
    WindowTest::focusOn(w.form().txtFileValue[MonthRateBox]);
    QTest::keyClick(w.form().txtFileValue[MonthRateBox], Qt::Key_F3);
    QCOMPARE(t.dialogs().records().size(), 3);
    QCOMPARE(t.dialogs().records().last().prompt, QStringLiteral("frmSalaryTable"));
    QCOMPARE(box(w, MonthRateBox), rate);

    // A code pick writes the code and the table's description; a closed list changes nothing.
    t.pick(QStringLiteral("ER"));
    ClerkInput::clickOnItsTab(w.form().cmdShowList[DepartmentBox]);
    QCOMPARE(box(w, DepartmentBox), QStringLiteral("ER"));
    QCOMPARE(w.form().lblDescription[DepartmentBox]->text(), QStringLiteral("EMERGENCY"));
    t.closePick();
    ClerkInput::clickOnItsTab(w.form().cmdShowList[DepartmentBox]);
    QCOMPARE(box(w, DepartmentBox), QStringLiteral("ER"));
}

// A chosen picture is kept only when it reads as one; Save All stores it once and
// forgets it.
void tst_frmEmployeeFile::photo()
{
    frmEmployeeFile &w = open(EmployeeWindow::kOneEmployee, QStringLiteral("00020"));
    QTemporaryFile notAPicture(QDir::tempPath() + QStringLiteral("/XXXXXX.jpg"));
    QVERIFY(notAPicture.open());
    notAPicture.write("not a picture");
    notAPicture.close();
    t.dialogs().answerFile(notAPicture.fileName());
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    ClerkInput::clickOnItsTab(w.pushButton(Button::AddPicture));
    QVERIFY(w.photoFileName().isEmpty());
    QCOMPARE(t.dialogs().records().last().prompt.left(7), QStringLiteral("ERROR: "));

    QTemporaryFile picture(QDir::tempPath() + QStringLiteral("/XXXXXX.jpg"));
    QVERIFY(picture.open());
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(&picture, "JPG"));
    picture.close();
    t.dialogs().answerFile(picture.fileName());
    ClerkInput::clickOnItsTab(w.pushButton(Button::AddPicture));
    QCOMPARE(w.photoFileName(), picture.fileName());
    QVERIFY(!w.photo()->pixmap().isNull());

    // The cancel drops the chosen picture.
    WindowTest::clickButton(w.pushButton(Button::AddCancel));
    QVERIFY(w.photoFileName().isEmpty());
    QVERIFY(gEmployeeProfile().GetPhoto(QStringLiteral("00020"), QStringLiteral("1")).isNull());

    // A stored photo that does not decode shows an empty picture, without a message.
    TestSession::db().exec(QStringLiteral("INSERT INTO tbcEmployeePhoto (Photo, EmpNum) VALUES (?, ?)"),
        {QByteArray("garbage"), QStringLiteral("00020")});
    open(EmployeeWindow::kOneEmployee, QStringLiteral("00020"));
    QVERIFY(w.photo()->pixmap().isNull());
}

// The sub-lists work on the window's own boxes and grids: a dependent added for the
// employee on screen lands under that employee, a walk step empties the entry and
// locks Save, and the advance-leave button opens the dialog for box 0's employee,
// which refreshes the ledger when it closes.
void tst_frmEmployeeFile::subListsWriteForTheEmployeeOnScreen()
{
    frmEmployeeFile &w = open(EmployeeWindow::kDepartment, QStringLiteral("NUR"));
    QCOMPARE(box(w, EmpNumBox), QStringLiteral("00012"));
    QVERIFY(!w.pushButton(Button::SaveDependent)->isEnabled());
    settle();
    ClerkInput::clickTabOf(w.pushButton(Button::AddDependent));
    WindowTest::clickButton(w.pushButton(Button::AddDependent));
    ClerkInput::typeInto(w.form().txtFileValue[DependentNameBox], QStringLiteral("ABAD, LUIS"));
    ClerkInput::typeInto(w.form().dtpFileValue[DependentBirthDate], QStringLiteral("04052015"));
    QVERIFY(!box(w, DependentAgeBox).isEmpty());
    QVERIFY(w.pushButton(Button::SaveDependent)->isEnabled());
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.pushButton(Button::SaveDependent));
    QCOMPARE(t.dialogs().records().last(),
        message(QStringLiteral("Dependent has been successfully saved."), Ui::Msg::OkOnly, kTitle));
    QCOMPARE(TestSession::db()
                 .scalar(QStringLiteral("SELECT EmpNum FROM tbcEmployeeDependent WHERE DependentName = ?"),
                     {QStringLiteral("ABAD, LUIS")})
                 .toString(),
        QStringLiteral("00012"));
    QCOMPARE(w.subList(SubList::Dependents)->TextMatrix(w.subList(SubList::Dependents)->FixedRows(), 0),
        QStringLiteral("ABAD, LUIS"));

    // The next employee (leaving the typed entry unsaved, as asked): nothing of the
    // first one's entry is left to save.
    settle();
    ClerkInput::typeInto(w.form().txtFileValue[DependentNameBox], QStringLiteral("ABAD, LUIS"));
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    WindowTest::clickButton(w.walkButton(0));
    QCOMPARE(t.dialogs().records().last(),
        message(QStringLiteral("File has not been saved. Do you wish to exit?"), Ui::Msg::YesNo, kTitle));
    QCOMPARE(box(w, EmpNumBox), QStringLiteral("00015"));
    QCOMPARE(box(w, DependentNameBox), QString());
    QVERIFY(!w.pushButton(Button::SaveDependent)->isEnabled());
    QVERIFY(!w.pushButton(Button::RemoveDependent)->isEnabled());
    QVERIFY(!w.subList(SubList::Dependents)->isEnabled());

    // A leave filed in advance and moved to the ledger shows in the window's ledger.
    TestSession::db().execute(Db::Call(QStringLiteral("sp_SaveEmployeeLeave"),
        {Db::Value::text(QStringLiteral("00015")), Db::Value::text(QStringLiteral("807")),
            Db::Value::text(QStringLiteral("03/10/2024")), Db::Value::text(QStringLiteral("03/11/2024")),
            Db::Value::text(QStringLiteral("1")), Db::Value::text(QString()), Db::Value::text(QStringLiteral("0")),
            Db::Value::text(QStringLiteral("0"))}));
    QString shownFor;
    t.dialogs().answerModal([&](QDialog &) {
        auto &advance = Shell::Form<frmLeavesAdvance>();
        shownFor = advance.GetEmpnum().toString();
        WindowTest::clickButton(advance.closeButton());
        return int(QDialog::Accepted);
    });
    ClerkInput::clickTabOf(w.pushButton(Button::AdvanceLeave));
    WindowTest::clickButton(w.pushButton(Button::AdvanceLeave));
    QCOMPARE(shownFor, QStringLiteral("00015"));
    QVERIFY(w.subList(SubList::Leaves)->isEnabled());
    QCOMPARE(w.subList(SubList::Leaves)->TextMatrix(w.subList(SubList::Leaves)->FixedRows(), 0), QStringLiteral("807"));
}

// A dependent added while another clerk added one of the same name: the add is refused
// in words, the other clerk's line keeps its values, and the typed entry stays.
void tst_frmEmployeeFile::dependentAddedMeanwhileIsNotReplaced()
{
    frmEmployeeFile &w = open(EmployeeWindow::kOneEmployee, QStringLiteral("00020"));
    ClerkInput::clickTab(w.tabs(), 5);
    QTest::mouseClick(w.pushButton(Button::AddDependent), Qt::LeftButton);
    ClerkInput::typeInto(w.form().txtFileValue[DependentNameBox], QStringLiteral("cruz, ben"));
    ClerkInput::typeInto(w.form().dtpFileValue[DependentBirthDate], QStringLiteral("04052015"));
    QVERIFY(w.pushButton(Button::SaveDependent)->isEnabled());
    TestSession::db().execute(Db::Call(QStringLiteral("sp_SaveEmployeeDependent"),
        {Db::Value::text(QStringLiteral("00020")), Db::Value::text(QStringLiteral("CRUZ, BEN")),
            Db::Value::text(QStringLiteral("01/01/2001")), Db::Value::text(QStringLiteral("S")),
            Db::Value::text(QStringLiteral("SO")), Db::Value::text(QStringLiteral("23")),
            Db::Value::text(QStringLiteral("0"))}));
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    QTest::mouseClick(w.pushButton(Button::SaveDependent), Qt::LeftButton);
    QVERIFY2(t.dialogs().records().last().prompt.endsWith(
                 QLatin1String("This line is already in the list (it may have been added meanwhile, in another window "
                               "or by another user). Open it there to change it.")),
        qPrintable(t.dialogs().records().last().prompt));
    QCOMPARE(TestSession::db()
                 .scalar(QStringLiteral("SELECT mdy(BirthDate) FROM tbcEmployeeDependent WHERE DependentName = ?"),
                     {QStringLiteral("CRUZ, BEN")})
                 .toString(),
        QStringLiteral("01/01/2001"));
    QCOMPARE(box(w, DependentNameBox), QStringLiteral("CRUZ, BEN"));
    TestSession::db().exec(QStringLiteral("DELETE FROM tbcEmployeeDependent WHERE EmpNum = '00020'"));
    ClerkInput::clickTab(w.tabs(), 0);
}

// Two clerks on one employee: this window loads the employee, the other clerk's Save All
// (another program on the same file) changes the father's name, then this clerk's Save All
// of a new street is refused in words. The row keeps the other clerk's change and none of
// this one's, and the boxes keep what was typed. Loaded again, the street is saved, and
// saved again after that from the version the save left.
void tst_frmEmployeeFile::saveAllRefusesARecordSavedMeanwhile()
{
    const QString street = stored(QStringLiteral("Street"), QStringLiteral("00017"));
    const auto restore = qScopeGuard([&] {
        TestSession::db().exec(QStringLiteral("UPDATE tbcMaster SET Street = ?, FatherName = NULL WHERE EmpNum = ?"),
            {street, QStringLiteral("00017")});
    });
    frmEmployeeFile &w = open(EmployeeWindow::kOneEmployee, QStringLiteral("00017"));
    const auto typeStreet = [&](const QString &text) { ClerkInput::typeInto(w.form().txtFileValue[StreetBox], text); };
    typeStreet(QStringLiteral("mabini st"));
    {
        auto other = Db::Connection::connect(TestSession::endpoint());
        Db::Call details(QStringLiteral("sp_SaveEmployeeOtherDetails"));
        for (int i = 0; i < 13; ++i)
            details << Db::Value::text(i == 0 ? QStringLiteral("00017") : i == 4 ? QStringLiteral("PEDRO") : QString());
        other->execute(details);
    }
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    QTest::mouseClick(w.pushButton(Button::SaveAll), Qt::LeftButton);
    const QList<Record> &asked = t.dialogs().records();
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked.at(1).prompt,
        QStringLiteral("Save All could not be completed.\n\nThe employee's profile was changed after this window "
                       "opened it, in another window or by another user. Nothing was saved; open it again to see "
                       "what it holds now, then make your change again."));
    QCOMPARE(stored(QStringLiteral("FatherName"), QStringLiteral("00017")), QStringLiteral("PEDRO"));
    QCOMPARE(stored(QStringLiteral("Street"), QStringLiteral("00017")), street);
    QCOMPARE(box(w, StreetBox), QStringLiteral("MABINI ST"));
    QVERIFY(w.pushButton(Button::SaveAll)->isEnabled());

    // Opened again: the other clerk's change shows, and two saves in a row go through.
    w.Unload();
    frmEmployeeFile &again = open(EmployeeWindow::kOneEmployee, QStringLiteral("00017"));
    QCOMPARE(box(again, FatherNameBox), QStringLiteral("PEDRO"));
    for (const QString &text : {QStringLiteral("mabini st"), QStringLiteral("luna st")}) {
        settle();
        ClerkInput::typeInto(again.form().txtFileValue[StreetBox], text);
        t.dialogs().answerMessage(Ui::Msg::AnswerYes);
        t.dialogs().answerMessage(Ui::Msg::AnswerOk);
        QTest::mouseClick(again.pushButton(Button::SaveAll), Qt::LeftButton);
        QCOMPARE(
            t.dialogs().records().last().prompt, QStringLiteral("The entire Profile has been successfully saved."));
        QCOMPARE(stored(QStringLiteral("Street"), QStringLiteral("00017")), text.toUpper());
    }
    QCOMPARE(stored(QStringLiteral("FatherName"), QStringLiteral("00017")), QStringLiteral("PEDRO"));
}

// Enter's own work before the move on: an empty Department, Position or Section box opens
// its list; the leave code is looked up (or picked when empty); the last box of a
// sub-list's entry hands over to its Save button while that is enabled.
// An impossible birth date typed, then Esc: the window asks, and No keeps it with the
// date as typed; Yes closes it without a word about the date (its check does not run on
// a window that is closing). The file opens again from the menu for the next employee.
void tst_frmEmployeeFile::closingWithAnImpossibleDate()
{
    frmEmployeeFile &w = open(EmployeeWindow::kOneEmployee, QStringLiteral("00017"));
    settle();
    Ui::DateBox *birthDate = w.form().dtpFileValue[BirthDate];
    ClerkInput::typeInto(birthDate, QStringLiteral("02302020"));
    const Record ask = message(QStringLiteral("File has not been saved. Do you wish to exit?"), Ui::Msg::YesNo, kTitle);

    t.dialogs().answerMessage(Ui::Msg::AnswerNo);
    ClerkInput::key(Qt::Key_Escape);
    QCOMPARE(t.dialogs().records(), QList<Record>{ask});
    QVERIFY(w.isShown());
    QCOMPARE(birthDate->value(), QStringLiteral("02/30/2020"));

    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    ClerkInput::key(Qt::Key_Escape);
    QCOMPARE(t.dialogs().records(), (QList<Record>{ask, ask}));
    QVERIFY(!w.isLoaded());
    QCoreApplication::processEvents();

    t.pick(QStringLiteral("00020"));
    DispatchKey(QStringLiteral("keyEmployeesIndividual"));
    QTRY_VERIFY(w.isShown());
    QCOMPARE(box(w, EmpNumBox), QStringLiteral("00020"));
    QCOMPARE(t.dialogs().records().size(), 3);
}

void tst_frmEmployeeFile::enterKey_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pick"); // "" no list expected, "-" the list is closed
    QTest::addColumn<bool>("saveOn");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("description"); // "*": not looked at
    QTest::addColumn<QString>("focus");

    QTest::newRow("filled department: no list") << int(DepartmentBox) << "NUR"
                                                << "" << false << "NUR"
                                                << "*"
                                                << "txtFileValue74";
    QTest::newRow("empty department: picked") << int(DepartmentBox) << ""
                                              << "ER" << false << "ER"
                                              << "EMERGENCY"
                                              << "txtFileValue74";
    QTest::newRow("empty position: list closed") << int(PositionBox) << ""
                                                 << "-" << false << ""
                                                 << "*"
                                                 << "txtFileValue26";
    QTest::newRow("empty section: list closed") << int(SectionBox) << ""
                                                << "-" << false << ""
                                                << "*"
                                                << "txtFileValue25";
    QTest::newRow("empty box without a list") << int(EmploymentTypeBox) << ""
                                              << "" << false << ""
                                              << "*"
                                              << "txtFileValue27";
    QTest::newRow("leave code found") << int(LeaveCodeBox) << "801"
                                      << "801" << false << "801"
                                      << "Vacation Leave"
                                      << "dtpFileValue12";
    QTest::newRow("leave code not taken") << int(LeaveCodeBox) << "ZZ"
                                          << "-" << false << "ZZ"
                                          << "UNKNOWN"
                                          << "dtpFileValue12";
    QTest::newRow("empty leave code: picked") << int(LeaveCodeBox) << ""
                                              << "800" << false << "800"
                                              << "Sick Leave"
                                              << "dtpFileValue12";
    QTest::newRow("dependent's age, Save on") << int(DependentAgeBox) << "5"
                                              << "" << true << "5"
                                              << ""
                                              << "cmdSaveDependent";
    QTest::newRow("dependent's age, Save off") << int(DependentAgeBox) << "5"
                                               << "" << false << "5"
                                               << ""
                                               << "txtFileValue85";
    // Leaving the skill code box looks its code up: the list does not hold NURS.
    QTest::newRow("skill code, Save on") << int(SkillCodeBox) << "NURS"
                                         << "" << true << "NURS"
                                         << "UNKNOWN"
                                         << "cmdSaveSkill";
    QTest::newRow("penalty, Save on") << int(PenaltyBox) << "3 DAYS"
                                      << "" << true << "3 DAYS"
                                      << ""
                                      << "cmdSaveOffense";
    QTest::newRow("penalty, Save off") << int(PenaltyBox) << "3 DAYS"
                                       << "" << false << "3 DAYS"
                                       << ""
                                       << "txtFileValue35";
    // Enter starts a new line of the remark, whether Save is on or off.
    QTest::newRow("leave remark, Save on") << int(LeaveRemarkBox) << "FLU"
                                           << "" << true << "FLU\n"
                                           << ""
                                           << "txtFileValue88";
    QTest::newRow("leave remark, Save off") << int(LeaveRemarkBox) << "FLU"
                                            << "" << false << "FLU\n"
                                            << ""
                                            << "txtFileValue88";
}

void tst_frmEmployeeFile::enterKey()
{
    QFETCH(int, n);
    QFETCH(QString, typed);
    QFETCH(QString, pick);
    QFETCH(bool, saveOn);
    QFETCH(QString, value);
    QFETCH(QString, description);
    QFETCH(QString, focus);

    frmEmployeeFile &w = open(EmployeeWindow::kOneEmployee, QStringLiteral("00017"));
    QTRY_COMPARE(w.state().FileMode, State::Edit); // the first activation has run
    settle();
    // The leave's remark is a box of several lines.
    QWidget *b = n == LeaveRemarkBox ? static_cast<QWidget *>(w.form().memoFileValue[LeaveRemarkBox])
                                     : static_cast<QWidget *>(w.form().txtFileValue[std::size_t(n)]);
    // A sub-list's Save is on while a line is being added: Add, then the typing.
    const std::pair<int, Button> adds[] = {{DependentAgeBox, Button::AddDependent}, {SkillCodeBox, Button::AddSkill},
        {PenaltyBox, Button::AddOffense}, {LeaveRemarkBox, Button::AddLeave}};
    for (const auto &[box, add] : adds) {
        if (saveOn && box == n)
            ClerkInput::clickOnItsTab(w.pushButton(add));
    }
    ClerkInput::typeInto(b, typed);
    QLabel *label = w.form().lblDescription[std::size_t(n)];
    if (typed.isEmpty() && label)
        label->clear(); // a fresh entry: the list opens unfiltered
    if (pick == QLatin1String("-"))
        t.closePick();
    else if (!pick.isEmpty())
        t.pick(pick);
    ClerkInput::key(Qt::Key_Return);
    QCOMPARE(box(w, n), value);
    if (label && description != QLatin1String("*"))
        QCOMPARE(label->text(), description);
    QWidget *shell = b->window();
    QTRY_VERIFY(shell->focusWidget());
    QTRY_COMPARE(shell->focusWidget()->objectName(), focus);
    if (n == LeaveCodeBox) {
        // Half day and without pay go with a known leave only.
        const bool known = description != QLatin1String("UNKNOWN");
        QTRY_COMPARE(w.form().chkFileValue[HalfDayCheck]->isEnabled(), known);
        QCOMPARE(w.form().chkFileValue[WithoutPayCheck]->isEnabled(), known);
    }
    // On the Save button, Enter runs the save (its message answered).
    if (qobject_cast<QPushButton *>(shell->focusWidget())) {
        t.dialogs().answerMessage(Ui::Msg::AnswerOk);
        QTest::keyClick(shell->focusWidget(), Qt::Key_Return);
        QCOMPARE(t.dialogs().records().size(), 1);
    }
}

// The leave's remark takes its lines as every memo does: Enter and Shift+Enter a new line,
// also while the leave's Save is enabled; Ctrl+Enter moves on.
void tst_frmEmployeeFile::leaveRemarkKeys_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("remark");
    QTest::addColumn<bool>("stays");

    QTest::newRow("Enter") << int(Qt::NoModifier) << "FLU\nSHOT" << true;
    QTest::newRow("Shift+Enter") << int(Qt::ShiftModifier) << "FLU\nSHOT" << true;
    QTest::newRow("Ctrl+Enter") << int(Qt::ControlModifier) << "FLU" << false;
}

void tst_frmEmployeeFile::leaveRemarkKeys()
{
    QFETCH(int, modifiers);
    QFETCH(QString, remark);
    QFETCH(bool, stays);

    frmEmployeeFile &w = open(EmployeeWindow::kOneEmployee, QStringLiteral("00017"));
    QTRY_COMPARE(w.state().FileMode, State::Edit); // the first activation has run
    settle();
    Ui::MemoBox *memo = w.form().memoFileValue[LeaveRemarkBox];
    ClerkInput::clickTabOf(memo);
    ClerkInput::typeInto(w.form().txtFileValue[LeaveCodeBox], QStringLiteral("800"));
    ClerkInput::typeInto(memo, QStringLiteral("Flu"));
    QVERIFY(w.pushButton(Button::SaveLeave)->isEnabled());
    ClerkInput::key(Qt::Key_Return, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(ClerkInput::holdsFocus(memo), stays);
    if (stays)
        ClerkInput::type(QStringLiteral("shot"));
    QCOMPARE(memo->text(), remark);
}

// The in-house buttons take the hover colours under the mouse; the rate and
// provincial-address buttons keep the platform's look.
void tst_frmEmployeeFile::buttonColours()
{
    frmEmployeeFile &w = open(EmployeeWindow::kOneEmployee, QStringLiteral("00017"));
    for (QAbstractButton *b :
        std::initializer_list<QAbstractButton *>{w.pushButton(Button::SaveAll), w.pushButton(Button::AddCancel),
            w.recordButton(0), w.form().cmdShowList[DepartmentBox], w.form().cmdShowList[LeaveCodeBox]}) {
        QVERIFY2(b->styleSheet().contains(QStringLiteral(":hover")), qPrintable(b->objectName()));
        QVERIFY(b->styleSheet().contains(QStringLiteral("#C6A788")));
    }
    QVERIFY(w.pushButton(Button::ProvAddress)->styleSheet().isEmpty());
    const QList<QToolButton *> calculators
        = w.findChildren<QToolButton *>(QRegularExpression(QStringLiteral("^cmdCompute\\d+$")));
    QCOMPARE(calculators.size(), 12);
    for (QToolButton *b : calculators)
        QVERIFY(b->styleSheet().isEmpty());
}

QTEST_MAIN(tst_frmEmployeeFile)
#include "tst_frmEmployeeFile.moc"
