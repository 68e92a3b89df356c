#include "ClerkInput.h"
#include "PdfText.h"
#include "WindowManagerTesting.h"
#include "WindowTest.h"

#include "employee_file/EmployeeFileFields.h"
#include "employee_file/frmEmployeeFile.h"
#include "platform/core/Clock.h"
#include "platform/core/Convert.h"
#include "platform/report/frmReportViewer.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/QtDialogs.h"
#include "records/InlineSheet.h"
#include "setup/clsCompanySetup.h"
#include "shell/CommandTable.h"
#include "shell/Dispatcher.h"
#include "shell/EmployeeWindow.h"
#include "shell/RecordFrame.h"
#include "shell/WindowKit.h"

#include <QAbstractButton>
#include <QAbstractNativeEventFilter>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <tuple>

using namespace ClerkInput;
using Kind = Ui::ScriptedDialogs::Kind;
using Record = Ui::ScriptedDialogs::Record;
using Shell::EmployeeWindow;

// The main road as a clerk walks it on a desktop: the real display, the window
// manager's activation and focus, the mouse on the buttons and keys into whatever has
// the focus.
class tst_MainRoad : public QObject {
    Q_OBJECT
    WindowTest t;

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { t.stop(); }
    void init();
    void cleanup() { t.end(); }

    void opensTheFirstEmployeeOfANewDatabase();
    void picksEditsAndSavesAnEmployee();
    void recordButtonsOpenOnTheFirstClick();
    void closingARecordWindowGivesTheKeysBack_data();
    void closingARecordWindowGivesTheKeysBack();
    void oneF2OneActionAndTheFocusOnTheRefusedBox();
    void dateBoxTakesTypingAfterAClick();
    void closingWithAnImpossibleDate();
    void keysOnButtons();
    void messageBoxAnswersItsMnemonics_data();
    void messageBoxAnswersItsMnemonics();
    void messageBoxShowsItsWholeTitle();
    void walksADepartment();
    void addsAnEntryInTheSheetWindows_data();
    void addsAnEntryInTheSheetWindows();
    void addsAMedicalRecord();
    void serviceRecordEntrySavesOncePerF2();
    void addsATraining();
    void addsAnExamination();
    void addsAnAllowance();
    void addsOvertime();
    void postsAMemo();
    void closingAWindowOverTheEmployeeFileGivesTheKeysBack_data();
    void closingAWindowOverTheEmployeeFileGivesTheKeysBack();
    void printsAReportToPdf();
    void positionLevelsOpenInFrontWhereTheirRulePutsThem();
    void positionLevelsGoBehindTheMainWindowAndComeBackByTheMenu();
    void positionLevelsAreNeitherMinimisedNorMaximisedNorResized();
    void everyWindowFitsTheScreen();
    void everyControlFitsItsWindow();
    void alertListShowsItsLastRow_data();
    void alertListShowsItsLastRow();
    // Last: these open every window, the company profile among them, which reads the
    // profile the tests above set in memory again from the database.
    void windowMnemonicsBeforeTheMenu_data();
    void windowMnemonicsBeforeTheMenu();
    void companyProfileClosesByEscAfterSave_data();
    void companyProfileClosesByEscAfterSave();
    void pickListClosedBeforeTheWindowManagerGivesTheKeysBack();
    void activationLostWhileTheDisplayKeepsTheFocus();
    void theClerksBoxComesBackAsItWas_data();
    void theClerksBoxComesBackAsItWas();
    void aRecordWindowComesBackAsItWasAfterARepick_data();
    void aRecordWindowComesBackAsItWasAfterARepick();
    void closingTheLevelEditorGivesTheKeysToTheWindowUnderIt_data();
    void closingTheLevelEditorGivesTheKeysToTheWindowUnderIt();
    // The keys where the clerk expects them: a picked employee, the menu bar left, a
    // re-pick cancelled on a sheet, Tab in a list.
    void aPickedEmployeeComesWithHisNumberSelected_data();
    void aPickedEmployeeComesWithHisNumberSelected();
    void leavingTheMenuBarGivesTheBoxBackAsItWas_data();
    void leavingTheMenuBarGivesTheBoxBackAsItWas();
    void aSheetComesBackToTheClerksBoxAfterACancelledRepick_data();
    void aSheetComesBackToTheClerksBoxAfterACancelledRepick();
    void tabLeavesTheAccomplishmentList();
};

namespace {

const QString kTitle = QStringLiteral("Employee Profile");
const QString kEmployee = QStringLiteral("00017");

frmMainMDIMirrane &mainWindow()
{
    return frmMainMDIMirrane::instance();
}

frmEmployeeFile &employeeFile()
{
    return Shell::Form<frmEmployeeFile>();
}

QDialogButtonBox *buttonsOf(QDialog &dialog)
{
    return dialog.findChild<QDialogButtonBox *>();
}

// How long a step that goes through the window manager (a window shown, activated, its
// focus handed on) may take: on a loaded machine the display server, the window manager
// and the program wait for the processor in turn, and a hand-over can take seconds.
constexpr int kWindowManagerWait = 20000;

// The window's frame as the screen shows it, once the window manager has framed it fully
// inside `inside`; else as it stands when the wait ends.
QRect frameWithin(const QWidget &window, const QRect &inside)
{
    QRect frame;
    // The caller checks the frame it gets.
    std::ignore = QTest::qWaitFor(
        [&] {
            frame = WindowManagerTesting::frameOnScreen(window.windowHandle());
            return !frame.isNull() && inside.contains(frame);
        },
        kWindowManagerWait);
    return frame;
}

// Waits for a modal dialog the program shows, then types into it as a clerk does.
void waitActive(QWidget &window)
{
    QVERIFY(QTest::qWaitForWindowExposed(&window, kWindowManagerWait));
    if (!window.isActiveWindow())
        window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window, kWindowManagerWait));
}

void typeAndEnter(QDialog &list, const QString &code)
{
    waitActive(list);
    QTRY_VERIFY_WITH_TIMEOUT(holdsFocus(&list), kStepWait);
    type(code);
    key(Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!list.isVisible(), kStepWait);
}

// The pick list that the program shows next: the clerk types the code into its search
// box and presses Enter.
void pickByTyping(WindowTest &t, const QString &code)
{
    t.dialogs().answerModal([code](QDialog &list) {
        typeAndEnter(list, code);
        return list.result();
    });
}

QMdiSubWindow *activeDocument()
{
    return mainWindow().mdiArea()->activeSubWindow();
}

// Where the display has the input focus and which window the window manager takes as
// active, for a failure's message: a window of the program by its name, another by its id.
QString displayFocus()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return QString();
    xcb_connection_t *c = x11->connection();
    const auto named = [](xcb_window_t id) {
        const QWindowList windows = QGuiApplication::allWindows();
        for (const QWindow *w : windows) {
            if (w->handle() && w->winId() == id)
                return w->objectName();
        }
        return QStringLiteral("0x%1").arg(id, 0, 16);
    };
    xcb_window_t focus = XCB_WINDOW_NONE;
    if (xcb_get_input_focus_reply_t *reply = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)) {
        focus = reply->focus;
        std::free(reply);
    }
    xcb_window_t active = XCB_WINDOW_NONE;
    const char name[] = "_NET_ACTIVE_WINDOW";
    if (xcb_intern_atom_reply_t *atom
        = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof(name) - 1, name), nullptr)) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        if (xcb_get_property_reply_t *reply
            = xcb_get_property_reply(c, xcb_get_property(c, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr)) {
            if (xcb_get_property_value_length(reply) >= int(sizeof(xcb_window_t)))
                active = *static_cast<xcb_window_t *>(xcb_get_property_value(reply));
            std::free(reply);
        }
        std::free(atom);
    }
    return QStringLiteral("; display focus: %1; window manager's active window: %2").arg(named(focus), named(active));
}

// The window is the active one (inside the main window, or a window of its own), and
// one of its controls has the focus: once it is, and again once what its activation set
// going is through (the focus the window hands on after it, the window manager's
// hand-overs and the display's reports of them), as the clerk finds it before acting.
void verifyActiveWithFocus(Shell::MirraneWindow &window)
{
    for (const bool settled : {false, true}) {
        QTRY_VERIFY2_WITH_TIMEOUT(window.isShown(), qPrintable(window.formName()), kWindowManagerWait);
        if (window.placement() == Shell::MirraneWindow::Placement::Child)
            QTRY_COMPARE_WITH_TIMEOUT(activeDocument(), window.frame(), kWindowManagerWait);
        else
            QTRY_VERIFY2_WITH_TIMEOUT(
                window.isActiveWindow(), qPrintable(window.formName() + " is not active"), kWindowManagerWait);
        QTRY_VERIFY2_WITH_TIMEOUT(holdsFocus(&window),
            qPrintable(window.formName() + " has no focus; " + whereTheFocusIs() + displayFocus()), kWindowManagerWait);
        if (!settled)
            QVERIFY2(WindowManagerTesting::waitForTheWindowManager(kWindowManagerWait),
                "the window manager does not answer");
    }
}

// The window manager late: while this lives, the input focus that the window manager
// hands from window to window reaches the program no more (its focus-in and focus-out
// events are held back), as when each hand-over comes only after the clerk has typed on.
// The hand-overs of the steps before (a menu closed, a window activated) reach it first.
class LateWindowManager : public WindowManagerTesting::DisplayEventFilter {
public:
    LateWindowManager()
    {
        QVERIFY2(
            WindowManagerTesting::waitForTheWindowManager(kWindowManagerWait), "the window manager does not answer");
    }

protected:
    bool filter(const xcb_generic_event_t &, int kind) override
    {
        return kind == XCB_FOCUS_IN || kind == XCB_FOCUS_OUT;
    }
};

// Sends the window manager a request about `window`, as a clerk's click on its frame or
// a task bar makes it.
void askTheWindowManager(QWidget &window, const char *request, std::initializer_list<quint32> data)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    QVERIFY(x11 && window.windowHandle());
    xcb_connection_t *c = x11->connection();
    xcb_intern_atom_reply_t *atom
        = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, quint16(qstrlen(request)), request), nullptr);
    QVERIFY(atom);
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(window.windowHandle()->winId());
    event.type = atom->atom;
    std::copy(data.begin(), data.end(), event.data.data32);
    std::free(atom);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char *>(&event));
    xcb_flush(c);
}

// A click on `window` as the window manager takes it: the window manager is asked to
// activate it as for a click of the clerk's (source 2, as a task bar asks), and it has
// the display's input focus. (QWidget::activateWindow() cannot stand in for the click
// while a window the program owns has the focus: Qt then sets the input focus itself,
// with the program's last known time, which the display server ignores when the window
// manager gave the focus later.)
void clickThroughTheWindowManager(QWidget &window)
{
    askTheWindowManager(window, "_NET_ACTIVE_WINDOW", {2, XCB_CURRENT_TIME});
    QVERIFY(!QTest::currentTestFailed());
    // Not QWindow::isActive(), which a window of its own that it owns makes true too.
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::focusWindow(), window.windowHandle(), kWindowManagerWait);
}

// The window is the active one with the focus, and still is a while later, with the
// window manager late: the window system layer takes an activation that no focus-in from
// the window manager follows as lost after a tenth of a second.
void verifyKeepsTheKeys(Shell::MirraneWindow &window)
{
    verifyActiveWithFocus(window);
    QTest::qWait(500);
    QVERIFY2(holdsFocus(&window), qPrintable(window.formName() + " lost the focus"));
}

// Closes the window as the clerk does: `close` is Esc, or the name of its button.
void closeByEscOrButton(Shell::MirraneWindow &window, const QString &close)
{
    if (close == QLatin1String("Esc"))
        key(Qt::Key_Escape);
    else
        click(window.findChild<QPushButton *>(close));
    QTRY_VERIFY2_WITH_TIMEOUT(!window.isShown(), qPrintable(window.formName() + " stays open"), kStepWait);
}

// The messages asked so far (the pick lists left out).
QList<Record> messages(WindowTest &t)
{
    QList<Record> found;
    for (const Record &r : t.dialogs().records()) {
        if (r.kind == Kind::Message)
            found << r;
    }
    return found;
}

QString asked(const WindowTest &t)
{
    QStringList lines;
    for (const Record &r : const_cast<WindowTest &>(t).dialogs().records())
        lines << r.prompt;
    return lines.join(QLatin1String(" | "));
}

// Fully inside the main window's document area, below the alert badges; a window of
// its own fully on the screen.
void verifyFits(Shell::MirraneWindow &window)
{
    const QWidget *frame = window.frame();
    QVERIFY(frame);
    if (window.placement() == Shell::MirraneWindow::Placement::TopLevel) {
        const QRect screen = window.screen()->availableGeometry();
        QVERIFY2(screen.contains(frameWithin(window, screen)), qPrintable(window.formName() + " off the screen"));
        return;
    }
    const QRect free = mainWindow().mdiArea()->viewport()->rect();
    QVERIFY2(free.contains(frame->geometry()),
        qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 in %6x%7")
                       .arg(window.formName())
                       .arg(frame->x())
                       .arg(frame->y())
                       .arg(frame->width())
                       .arg(frame->height())
                       .arg(free.width())
                       .arg(free.height())));
    QVERIFY2(frame->y() >= Shell::BadgeStripHeight(),
        qPrintable(QStringLiteral("%1 under the badges: at %2, %3 high of %4")
                       .arg(window.formName())
                       .arg(frame->y())
                       .arg(frame->height())
                       .arg(free.height())));
    // The main window itself is on the screen.
    const QRect screen = mainWindow().screen()->availableGeometry();
    QVERIFY(screen.contains(mainWindow().frameGeometry()) || mainWindow().isMaximized());
}

frmEmployeeFile &openEmployeeFile(WindowTest &t, const QString &number)
{
    pickByTyping(t, number);
    chooseMenu(mainWindow().menuBar(), QStringLiteral("File"), QStringLiteral("Employees File..."));
    frmEmployeeFile &w = employeeFile();
    verifyActiveWithFocus(w);
    return w;
}

void clickTab(QTabWidget *tabs, const QString &caption)
{
    QTabBar *bar = tabs->tabBar();
    for (int i = 0; i < bar->count(); ++i) {
        if (plain(bar->tabText(i)) == caption) {
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
            QTRY_COMPARE_WITH_TIMEOUT(tabs->currentIndex(), i, kStepWait);
            return;
        }
    }
    QFAIL(qPrintable("no tab " + caption));
}

// The one box of a window that the clerk clicks into (the focus moves there).
void clickInto(QWidget *box)
{
    click(box);
    QTRY_VERIFY_WITH_TIMEOUT(holdsFocus(box), kStepWait);
}

void logIn(QDialog &login)
{
    waitActive(login);
    QTRY_VERIFY_WITH_TIMEOUT(holdsFocus(login.findChild<QLineEdit *>(QStringLiteral("txtUser"))), kStepWait);
    type(TestSession::kUser);
    key(Qt::Key_Tab);
    type(TestSession::kPassword);
    click(buttonsOf(login)->button(QDialogButtonBox::Ok));
    QTRY_VERIFY_WITH_TIMEOUT(!login.isVisible(), kStepWait);
}

void createFirstAccount(QDialog &first)
{
    waitActive(first);
    clickInto(first.findChild<QLineEdit *>(QStringLiteral("txtEmployeeCode")));
    type(QStringLiteral("00001"));
    key(Qt::Key_Tab);
    type(QStringLiteral("Test Clerk"));
    key(Qt::Key_Tab);
    type(TestSession::kPassword);
    key(Qt::Key_Tab);
    type(TestSession::kPassword);
    click(buttonsOf(first)->button(QDialogButtonBox::Ok));
    QTRY_VERIFY_WITH_TIMEOUT(!first.isVisible(), kStepWait);
}

} // namespace

// The employees the tests work on; the first test finds the database without any.
static void addEmployees()
{
    for (const auto &[number, last, first] : {std::tuple(QStringLiteral("00012"), "ABAD", "ZENY"),
             std::tuple(QStringLiteral("00015"), "REYES", "JOSE"), std::tuple(kEmployee, "SANTOS", "ANA")})
        TestSession::addEmployee(number, QLatin1String(last), QLatin1String(first), QStringLiteral("NUR"));
    // Every mandatory field of the master record, so that Save All passes.
    TestSession::db().exec(
        QStringLiteral("UPDATE tbcMaster SET Middlename = ?, BirthDate = ?, GenderCode = ?, CivilStatusCode = ?,"
                       " MonthRate = ?, DayRate = ?, HourRate = ?, MinuteRate = ?, NextRate = ?, PrevRate = ?,"
                       " Street = ?, PositionCode = ?,"
                       " EmploymentTypeCode = ?, EmploymentMode = ?, ReportGroupCode = ?, NatureCode = ?,"
                       " SalarySchemeCode = ?, TaxStatus = ?, SalaryGrade = ?, DateEmployed = ?"
                       " WHERE EmpNum IN ('00012', '00015', '00017')"),
        {QStringLiteral("DELA"), QDate(1990, 5, 10), QStringLiteral("F"), QStringLiteral("S"), 20000, 919.54, 114.94,
            1.92, 21000, 18000, QStringLiteral("RIZAL ST"), QStringLiteral("P1"), QStringLiteral("V"),
            QStringLiteral("P"), QStringLiteral("R"), QStringLiteral("OR"), QStringLiteral("M"), QStringLiteral("S"),
            QStringLiteral("11"), QDate(2015, 6, 1)});
    TestSession::db().exec(QStringLiteral("UPDATE tbcMaster SET TIN = ?, GSNumber = ?, PHICNumber = ?, PagNumber = ?"
                                          " WHERE EmpNum = ?"),
        {QStringLiteral("123456789"), QStringLiteral("33-1"), QStringLiteral("PH-17"), QStringLiteral("PG-17"),
            kEmployee});
    // A contract that ends soon: the contract badge shows, and its refresh after Save
    // All finds it again.
    TestSession::db().exec(QStringLiteral("UPDATE tbcMaster SET ContractEnd = ? WHERE EmpNum = '00012'"),
        {Core::Clock::today().addDays(10)});
    TestSession::db().exec(QStringLiteral("INSERT INTO tbcEmployeeAttendanceData (EmpNum, PERA, AdCom, Laundry,"
                                          " Subsistence, HazardPay, Longevity) VALUES (?, 2000, 0, 150, 1500, 500, 0)"),
        {kEmployee});
    // The company profile as the tests need it (read again from the database by a new
    // employee's defaults).
    gCompanySetup().setPayrollDate(Core::formatDate(Core::Clock::today()));
    gCompanySetup().setAttendanceDate(Core::formatDate(Core::Clock::today().addDays(-15)));
    gCompanySetup().setYearDays(QStringLiteral("261"));
    gCompanySetup().setDayHours(QStringLiteral("8"));
}

void tst_MainRoad::initTestCase()
{
    TestSession::prepare("MirraneMainRoadTest");
    // The log-in and the first account, typed into the real dialogs and sent with the
    // mouse.
    Ui::ScriptedDialogs dialogs;
    Ui::ScriptedDialogs::Install installed(dialogs);
    dialogs.answerModal([](QDialog &login) {
        logIn(login);
        return login.result();
    });
    dialogs.answerModal([](QDialog &first) {
        createFirstAccount(first);
        return first.result();
    });
    QCOMPARE(int(App::Main()), int(App::StartupResult::Running));
    QVERIFY2(dialogs.unexpected().isEmpty(), qPrintable(dialogs.unexpected().join(QLatin1Char('\n'))));
    QVERIFY(QTest::qWaitForWindowActive(&mainWindow(), kWindowManagerWait));

    TestSession::addDepartment(QStringLiteral("NUR"), QStringLiteral("NURSING"));
    TestSession::addDepartment(QStringLiteral("ER"), QStringLiteral("EMERGENCY"));
    for (const auto &[table, code, description] :
        {std::tuple("tbcEducCode", "01", "College"), std::tuple("tbcSchool", "S1", "State University"),
            std::tuple("tbcCourse", "C1", "Nursing"), std::tuple("tbcAccomp", "AC1", "Best Nurse"),
            std::tuple("tbcClubs", "A1", "Nurses Association"), std::tuple("tbcMedType", "AP", "Annual Physical"),
            std::tuple("tbcPosition", "P1", "Staff Nurse"), std::tuple("tbcCompany", "C1", "City Hospital"),
            std::tuple("tbcEmployType", "T1", "Permanent"), std::tuple("tbcSerRemarks", "R1", "Promotion"),
            std::tuple("tbcTrainingTitle", "BLS", "Basic Life Support"),
            std::tuple("tbcTrainingVenue", "AUD", "Auditorium"), std::tuple("tbcTrainingCon", "RC", "Red Cross"),
            std::tuple("tbcExamTitle", "NLE", "Nurse Licensure"), std::tuple("tbcExamVenue", "PRC", "PRC Manila"),
            std::tuple("tbcAllowCode", "RA", "Representation"),
            std::tuple("tbcAttendCode", "OT1", "Regular Overtime")}) {
        TestSession::db().exec(
            QStringLiteral("INSERT INTO %1 (Code, Description) VALUES (?, ?)").arg(QLatin1String(table)),
            {QLatin1String(code), QLatin1String(description)});
    }
}

void tst_MainRoad::init()
{
    static bool added = false;
    if (!added && QLatin1String(QTest::currentTestFunction()) != "opensTheFirstEmployeeOfANewDatabase") {
        added = true;
        addEmployees();
    }
    t.begin();
}

// A new database has no employee to pick: the menu's Employees File opens the file on
// a new employee, as Add (F5) does, and the clerk types at once.
void tst_MainRoad::opensTheFirstEmployeeOfANewDatabase()
{
    QCOMPARE(TestSession::db().scalar(QStringLiteral("SELECT COUNT(*) FROM tbcMaster")).toInt(), 0);
    chooseMenu(mainWindow().menuBar(), QStringLiteral("File"), QStringLiteral("Employees File..."));
    frmEmployeeFile &w = employeeFile();
    verifyActiveWithFocus(w);
    QCOMPARE(int(w.state().FileMode), int(EmployeeFile::EmployeeFileState::Add));
    QCOMPARE(w.form().txtFileValue[83]->text(), w.form().txtFileValue[0]->text());
    clickInto(w.form().txtFileValue[1]);
    type(QStringLiteral("DELA CRUZ"));
    QCOMPARE(w.form().txtFileValue[1]->text(), QStringLiteral("DELA CRUZ"));
    QVERIFY2(t.dialogs().records().isEmpty(), qPrintable(asked(t)));

    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    key(Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!w.isShown(), kStepWait);
}

// The employee picked from the menu, a box edited on its tab, F2; ten seconds later
// the badges refresh and the keyboard still works in the employee file.
void tst_MainRoad::picksEditsAndSavesAnEmployee()
{
    frmEmployeeFile &w = openEmployeeFile(t, kEmployee);
    verifyFits(w);
    QCOMPARE(w.form().txtFileValue[0]->text(), kEmployee);

    clickTab(w.tabs(), QStringLiteral("Contacts"));
    clickInto(w.form().txtFileValue[40]);
    key(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("mabini's st"));
    QCOMPARE(w.form().txtFileValue[40]->text(), QStringLiteral("MABINI`S ST"));

    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    QVERIFY2(holdsFocus(w.form().txtFileValue[40]), qPrintable(focused()->objectName()));
    QVERIFY2(messages(t).isEmpty(), qPrintable(asked(t)));
    key(Qt::Key_F2);
    QVERIFY2(messages(t).size() == 2, qPrintable(asked(t)));
    QCOMPARE(messages(t),
        (QList<Record>{{Kind::Message, QStringLiteral("Are you sure you want to save the changes?"), Ui::Msg::YesNo,
                           QStringLiteral("Calvor Program")},
            {Kind::Message, QStringLiteral("The entire Profile has been successfully saved."), Ui::Msg::OkOnly,
                kTitle}}));
    QCOMPARE(TestSession::db()
                 .scalar(QStringLiteral("SELECT Street FROM tbcMaster WHERE EmpNum = ?"), {kEmployee})
                 .toString(),
        QStringLiteral("MABINI`S ST"));

    // The badge refresh that Save All started (its ten seconds shortened) leaves the
    // employee file active, with the focus where the clerk left it.
    QTimer *timer = &mainWindow().tmrExpiringContract();
    QVERIFY(timer->isActive());
    QWidget *focus = focused();
    QVERIFY(holdsFocus(&w));
    timer->start(1);
    QTRY_VERIFY_WITH_TIMEOUT(!timer->isActive(), kStepWait);
    auto *badge = Shell::WindowRegistry::instance().existing(QStringLiteral("frmExpiringContract"));
    QVERIFY(badge && badge->isShown());
    QCOMPARE(activeDocument(), w.frame());
    QCOMPARE(focused(), focus);
    QVERIFY(mainWindow().isActiveWindow());
    // Badges stay under the windows: never over a title bar.
    QVERIFY(!badge->frame()->geometry().intersects(w.frame()->geometry()));
}

// In view mode, with a box holding the focus, each record button opens its window at
// the first click; the window is active, fully visible, its keys work at once (Esc
// closes it), and the employee file stays in view mode.
void tst_MainRoad::recordButtonsOpenOnTheFirstClick()
{
    frmEmployeeFile &w = openEmployeeFile(t, kEmployee);
    // The file opens in edit mode; Cancel shows it in view mode.
    click(w.pushButton(frmEmployeeFile::Button::AddCancel));
    QTRY_VERIFY_WITH_TIMEOUT(w.recordButton(5)->isEnabled(), kStepWait);

    const char *windows[] = {"frmServiceRecord", "frmMedicalRecord", "frmTraining", "frmExamination", "frmEducation",
        "frmAllowance", "frmMembership", "frmAccomp", "frmMessage", "frmOvertime"};
    for (int index = 0; index < 10; ++index) {
        const QString name = QLatin1String(windows[index]);
        // A box of the employee file has the focus, as after reading the record.
        clickInto(w.form().txtFileValue[1]);
        click(w.recordButton(index));
        auto *opened = Shell::WindowRegistry::instance().existing(name);
        QVERIFY2(opened, qPrintable(name));
        verifyActiveWithFocus(*opened);
        verifyFits(*opened);
        QCOMPARE(opened->protocolProperty("ModeKey").toString(), kEmployee);
        QCOMPARE(int(w.state().FileMode), int(EmployeeFile::EmployeeFileState::View));
        QVERIFY(w.recordButton(index)->isEnabled());
        QVERIFY2(!static_cast<Shell::MirraneWindow &>(w).hasUnsavedChanges(), qPrintable(name));

        key(Qt::Key_Escape);
        QTRY_VERIFY2_WITH_TIMEOUT(!opened->isShown(), qPrintable(name + " stays open"), kStepWait);
        verifyActiveWithFocus(w);
    }
    QVERIFY(messages(t).isEmpty());
    key(Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!w.isShown(), kStepWait);
}

void tst_MainRoad::closingARecordWindowGivesTheKeysBack_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("close"); // the key or the button that closes the window
    QTest::newRow("trainings, Esc") << 2 << "Esc";
    QTest::newRow("trainings, Close") << 2 << "cmdExit";
    QTest::newRow("examinations, Esc") << 3 << "Esc";
    QTest::newRow("medical record, Close") << 1 << "cmdExit";
    QTest::newRow("education, Esc") << 4 << "Esc";
    QTest::newRow("allowances, Close") << 5 << "cmdExit";
    QTest::newRow("memo, Close") << 8 << "cmdExit";
    QTest::newRow("memo, Esc") << 8 << "Esc";
    QTest::newRow("overtime, Esc") << 9 << "Esc";
}

// F5 (view mode), a record window opened from its button and closed: the employee file
// is the active window again with the focus on that button, and its keys work.
void tst_MainRoad::closingARecordWindowGivesTheKeysBack()
{
    QFETCH(int, button);
    QFETCH(QString, close);

    frmEmployeeFile &w = openEmployeeFile(t, kEmployee);
    key(Qt::Key_F5);
    QTRY_COMPARE_WITH_TIMEOUT(int(w.state().FileMode), int(EmployeeFile::EmployeeFileState::View), kStepWait);
    QTRY_VERIFY_WITH_TIMEOUT(w.recordButton(button)->isEnabled(), kStepWait);
    click(w.recordButton(button));
    const char *windows[] = {"frmServiceRecord", "frmMedicalRecord", "frmTraining", "frmExamination", "frmEducation",
        "frmAllowance", "frmMembership", "frmAccomp", "frmMessage", "frmOvertime"};
    auto *window = Shell::WindowRegistry::instance().existing(QLatin1String(windows[button]));
    QVERIFY(window);
    verifyActiveWithFocus(*window);
    closeByEscOrButton(*window, close);

    verifyActiveWithFocus(w);
    QTRY_COMPARE_WITH_TIMEOUT(focused(), static_cast<QWidget *>(w.recordButton(button)), kStepWait);
    // PgDn turns the tab; Esc closes the file.
    const int tab = w.tabs()->currentIndex();
    key(Qt::Key_PageDown);
    QTRY_VERIFY_WITH_TIMEOUT(w.tabs()->currentIndex() != tab, kStepWait);
    key(Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!w.isShown(), kStepWait);
}

// The employee file loaded a second time (its form outlives the first load): one F2,
// one refusal. Each refusal puts the focus on its box, on its tab.
void tst_MainRoad::oneF2OneActionAndTheFocusOnTheRefusedBox()
{
    for (int load = 0; load < 2; ++load) {
        frmEmployeeFile &w = openEmployeeFile(t, load == 0 ? QStringLiteral("00015") : kEmployee);
        QCOMPARE(w.form().txtFileValue[0]->text(), load == 0 ? QStringLiteral("00015") : kEmployee);
    }
    frmEmployeeFile &w = employeeFile();
    click(w.pushButton(frmEmployeeFile::Button::AddCancel)); // Cancel: view mode
    QTRY_COMPARE_WITH_TIMEOUT(int(w.state().FileMode), int(EmployeeFile::EmployeeFileState::View), kStepWait);
    click(w.pushButton(frmEmployeeFile::Button::AddCancel)); // Add
    QTRY_COMPARE_WITH_TIMEOUT(int(w.state().FileMode), int(EmployeeFile::EmployeeFileState::Add), kStepWait);
    QTRY_VERIFY_WITH_TIMEOUT(holdsFocus(&w), kStepWait);

    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    QVERIFY2(messages(t).isEmpty(), qPrintable(asked(t)));
    key(Qt::Key_F2);
    QCOMPARE(messages(t),
        (QList<Record>{{Kind::Message, QStringLiteral("Lastname is empty. Please check"), Ui::Msg::OkOnly, kTitle}}));
    QTRY_COMPARE_WITH_TIMEOUT(focused(), static_cast<QWidget *>(w.form().txtFileValue[1]), kStepWait);
    type(QStringLiteral("LIM"));
    key(Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(focused(), static_cast<QWidget *>(w.form().txtFileValue[2]), kStepWait);
    type(QStringLiteral("ROSA"));
    key(Qt::Key_Return);
    type(QStringLiteral("TAN"));

    // Department lies on the Employment tab: the message, then that tab and the box.
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    key(Qt::Key_F2);
    QCOMPARE(messages(t).size(), 2);
    QCOMPARE(messages(t).last().prompt, QStringLiteral("Department is empty. Please check"));
    QTRY_COMPARE_WITH_TIMEOUT(focused(), static_cast<QWidget *>(w.form().txtFileValue[24]), kStepWait);
    QCOMPARE(w.tabs()->currentIndex(), 2);
    QVERIFY(w.form().txtFileValue[24]->isVisible());

    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    key(Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!w.isShown(), kStepWait);
    QCOMPARE(messages(t).last().prompt, QStringLiteral("File has not been saved. Do you wish to exit?"));
}

// A click into a date box, empty or not, and typed digits replace its text.
void tst_MainRoad::dateBoxTakesTypingAfterAClick()
{
    frmEmployeeFile &w = openEmployeeFile(t, kEmployee);
    clickTab(w.tabs(), QStringLiteral("Employment"));
    Ui::DateBox *resigned = w.form().dtpFileValue[2];
    QCOMPARE(resigned->value(), QStringLiteral("--/--/----"));
    clickInto(resigned);
    type(QStringLiteral("01022020"));
    QCOMPARE(resigned->value(), QStringLiteral("01/02/2020"));

    // Emptied while it keeps the focus, then clicked at its end again.
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_Delete);
    QCOMPARE(resigned->value(), QStringLiteral("--/--/----"));
    QTest::mouseClick(resigned, Qt::LeftButton, {}, QPoint(resigned->width() - 4, resigned->height() / 2));
    type(QStringLiteral("03042021"));
    QCOMPARE(resigned->value(), QStringLiteral("03/04/2021"));

    // A filled box entered by the mouse: the whole date is replaced.
    Ui::DateBox *hired = w.form().dtpFileValue[1];
    clickInto(hired);
    type(QStringLiteral("07082016"));
    QCOMPARE(hired->value(), QStringLiteral("07/08/2016"));

    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    key(Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!w.isShown(), kStepWait);
}

// An impossible birth date typed, then Esc and Yes: the file closes without a word about
// the date (its check does not run on a window that is closing), and opens again from
// the menu, its pick list first.
void tst_MainRoad::closingWithAnImpossibleDate()
{
    frmEmployeeFile &w = openEmployeeFile(t, kEmployee);
    clickInto(w.form().dtpFileValue[0]);
    type(QStringLiteral("02302020"));
    QCOMPARE(w.form().dtpFileValue[0]->value(), QStringLiteral("02/30/2020"));
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    key(Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!w.isShown(), kStepWait);
    QCOMPARE(messages(t),
        (QList<Record>{
            {Kind::Message, QStringLiteral("File has not been saved. Do you wish to exit?"), Ui::Msg::YesNo, kTitle}}));

    openEmployeeFile(t, QStringLiteral("00015"));
    QCOMPARE(w.form().txtFileValue[0]->text(), QStringLiteral("00015"));
    QCOMPARE(messages(t).size(), 1);
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    key(Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!w.isShown(), kStepWait);
}

// Alt and a window's mnemonic press the window's button, not the main menu's item;
// Enter presses the focused button.
void tst_MainRoad::keysOnButtons()
{
    frmEmployeeFile &w = openEmployeeFile(t, kEmployee);
    click(w.pushButton(frmEmployeeFile::Button::AddCancel));
    QTRY_VERIFY_WITH_TIMEOUT(w.recordButton(1)->isEnabled(), kStepWait);
    click(w.recordButton(1));
    auto *medical = Shell::WindowRegistry::instance().existing(QStringLiteral("frmMedicalRecord"));
    QVERIFY(medical);
    verifyActiveWithFocus(*medical);

    // "&Save" of the medical record's editor: Alt+S is the window's, the Setup menu
    // stays closed.
    key(Qt::Key_S, Qt::AltModifier);
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(medical->isShown());

    // Enter on the focused Close button closes the window.
    auto *close = medical->findChild<QPushButton *>(QStringLiteral("cmdExit"));
    QVERIFY(close);
    for (int i = 0; i < 60 && focused() != close; ++i)
        key(Qt::Key_Tab);
    QCOMPARE(focused(), static_cast<QWidget *>(close));
    key(Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!medical->isShown(), kStepWait);

    verifyActiveWithFocus(w);
    key(Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!w.isShown(), kStepWait);
}

namespace {

// The windows that open inside the main window, where the main menu's Alt keys are
// within reach, without the badges and the background that place themselves.
QStringList documentWindows()
{
    const QStringList placedByThemselves{QStringLiteral("frmBackground"), QStringLiteral("frmEvaluation"),
        QStringLiteral("frmExpiringContract"), QStringLiteral("frmExpiringPRC")};
    QStringList names;
    for (const QString &name : Shell::WindowRegistry::instance().names()) {
        if (!placedByThemselves.contains(name)
            && Shell::WindowRegistry::instance().window(name).placement() == Shell::MirraneWindow::Placement::Child)
            names << name;
    }
    return names;
}

// Opens `name` as its openers do (a per-employee window for one employee).
Shell::MirraneWindow &openAsTheMenuDoes(const QString &name)
{
    Shell::MirraneWindow &window = Shell::WindowRegistry::instance().window(name);
    if (auto *employee = qobject_cast<EmployeeWindow *>(&window)) {
        employee->setViewMode(EmployeeWindow::kOneEmployee);
        employee->setModeKey(kEmployee);
    }
    window.Show();
    return window;
}

// The visible buttons of a window whose captions underline a letter.
QList<QAbstractButton *> mnemonicButtons(QWidget &window)
{
    QList<QAbstractButton *> found;
    for (QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        if (button->isVisible() && !QKeySequence::mnemonic(button->text()).isEmpty())
            found << button;
    }
    return found;
}

} // namespace

void tst_MainRoad::windowMnemonicsBeforeTheMenu_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : documentWindows())
        QTest::newRow(qPrintable(name)) << name;
}

// Every Alt key that a window inside the main window shows on a button is the window's:
// the main menu stays closed and the button acts (a greyed one does nothing).
void tst_MainRoad::windowMnemonicsBeforeTheMenu()
{
    QFETCH(QString, name);
    Ui::ScriptedDialogs quiet;
    Ui::ScriptedDialogs::Install installed(quiet);
    // A window that a button opens and waits for goes again at once.
    QTimer modal;
    modal.setInterval(20);
    connect(&modal, &QTimer::timeout, this, [&name] {
        if (!Shell::MirraneWindow::modalChildRunning())
            return;
        for (QMdiSubWindow *sub : mainWindow().mdiArea()->subWindowList()) {
            auto *other = qobject_cast<Shell::MirraneWindow *>(sub->widget());
            if (other && other->formName() != name && other == activeDocument()->widget())
                other->Unload();
        }
    });
    modal.start();

    Shell::MirraneWindow &window = openAsTheMenuDoes(name);
    if (!window.isShown())
        QSKIP("The window does not open on its own.");
    const QList<QAbstractButton *> buttons = mnemonicButtons(window);
    QStringList tried;
    for (QAbstractButton *button : buttons) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
        const QString label = plain(button->text()).trimmed() + " " + mnemonic.toString();
        // The window again in front, as the clerk left it.
        if (!window.isShown())
            openAsTheMenuDoes(name);
        if (activeDocument() != window.frame())
            window.Show();
        verifyActiveWithFocus(window);
        if (!button || !button->isVisible())
            continue;
        const bool enabled = button->isEnabled();
        bool acted = false;
        QMetaObject::Connection spy = connect(button, &QAbstractButton::clicked, this, [&acted] { acted = true; });
        key(int(mnemonic[0].key()), Qt::AltModifier);
        disconnect(spy);
        QVERIFY2(!QApplication::activePopupWidget(), qPrintable(label + " opened a menu"));
        QVERIFY2(!mainWindow().menuBar()->activeAction(), qPrintable(label + " went to the main menu"));
        QVERIFY2(acted == enabled, qPrintable(label + (enabled ? " did not act" : " acted while greyed")));
        tried << label;
    }
    // The record sheets save with Alt+S alike.
    const QStringList savedByAltS{QStringLiteral("frmAccomp"), QStringLiteral("frmEducation"),
        QStringLiteral("frmMembership"), QStringLiteral("frmMedicalRecord")};
    if (savedByAltS.contains(name))
        QVERIFY2(tried.filter(QStringLiteral("Alt+S")).size() == 1, qPrintable(tried.join(QLatin1String(", "))));
    for (QMdiSubWindow *sub : mainWindow().mdiArea()->subWindowList()) {
        auto *other = qobject_cast<Shell::MirraneWindow *>(sub->widget());
        if (other && other->isShown() && documentWindows().contains(other->formName()))
            other->Unload();
    }
    if (window.isShown())
        window.Unload();
}

void tst_MainRoad::messageBoxAnswersItsMnemonics_data()
{
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("answer");
    QTest::newRow("N") << int(Qt::Key_N) << 0 << Ui::Msg::AnswerNo;
    QTest::newRow("Y") << int(Qt::Key_Y) << 0 << Ui::Msg::AnswerYes;
    QTest::newRow("Alt+N") << int(Qt::Key_N) << int(Qt::AltModifier) << Ui::Msg::AnswerNo;
    QTest::newRow("Alt+Y") << int(Qt::Key_Y) << int(Qt::AltModifier) << Ui::Msg::AnswerYes;
}

// The real message box, answered by a key as soon as it is on screen.
void tst_MainRoad::messageBoxAnswersItsMnemonics()
{
    QFETCH(int, keyCode);
    QFETCH(int, modifiers);
    QFETCH(int, answer);

    bool pressed = false;
    QTimer watch;
    watch.setInterval(20);
    connect(&watch, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (pressed || !box || !box->isActiveWindow() || !QApplication::focusWidget())
            return;
        pressed = true;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(keyCode), Qt::KeyboardModifiers(modifiers));
    });
    watch.start();
    Ui::QtDialogs real;
    QCOMPARE(
        real.message(QStringLiteral("File has not been saved. Do you wish to exit?"), Ui::Msg::YesNo, kTitle), answer);
    QVERIFY(pressed);
}

// A short message under a long title: the box is wide enough for the title bar to show
// the whole title (in the bold face window managers use) beside its icon and buttons,
// each about as wide as the bar is high.
void tst_MainRoad::messageBoxShowsItsWholeTitle()
{
    int width = 0;
    int needed = 0;
    int ticks = 0;
    QTimer watch;
    watch.setInterval(20);
    connect(&watch, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (width > 0 || !box || !box->isActiveWindow() || !QApplication::focusWidget())
            return;
        // The window manager's frame comes after the box is active: seconds after it on a
        // loaded machine.
        const int bar = box->frameGeometry().height() - box->geometry().height();
        if (bar <= 0 && ++ticks < kWindowManagerWait / watch.interval())
            return;
        QFont bold = box->font();
        bold.setBold(true);
        needed = QFontMetrics(bold).horizontalAdvance(box->windowTitle()) + 5 * std::max(bar, 20) + 8;
        width = box->width();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    watch.start();
    Ui::QtDialogs real;
    real.message(QStringLiteral("Invalid Company Code. Please check."), Ui::Msg::Information,
        QStringLiteral("Employee Service Record File"));
    QVERIFY(width > 0);
    QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 of %2").arg(width).arg(needed)));
}

// A department walked with the mouse while a box has the focus: each click is a step,
// and nothing typed means no question.
void tst_MainRoad::walksADepartment()
{
    frmEmployeeFile &w = openEmployeeFile(t, kEmployee);
    // F10 picks a department.
    pickByTyping(t, QStringLiteral("NUR"));
    click(w.repickButtons()[1]);
    verifyActiveWithFocus(w);
    verifyFits(w);
    QTRY_COMPARE_WITH_TIMEOUT(w.pointerBox()->text(), QStringLiteral("1 of 3"), kStepWait);
    QVERIFY(w.walkButton(0)->isVisible());

    for (const char *expected : {"2 of 3", "3 of 3"}) {
        clickInto(w.form().txtFileValue[2]);
        click(w.walkButton(0));
        QTRY_COMPARE_WITH_TIMEOUT(w.pointerBox()->text(), QLatin1String(expected), kStepWait);
    }
    QVERIFY2(messages(t).isEmpty(), qPrintable(asked(t)));
    click(w.walkButton(1));
    QTRY_COMPARE_WITH_TIMEOUT(w.pointerBox()->text(), QStringLiteral("2 of 3"), kStepWait);
    QVERIFY(messages(t).isEmpty());

    if (static_cast<Shell::MirraneWindow &>(w).hasUnsavedChanges()
        || w.state().FileMode != EmployeeFile::EmployeeFileState::View)
        t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    key(Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!w.isShown(), kStepWait);
}

void tst_MainRoad::addsAnEntryInTheSheetWindows_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("typed"); // box (t7 txtFileValue7, d0 dtpFileValue0) = text
    QTest::addColumn<QString>("said");

    QTest::newRow("education") << 4 << "tbhEmployeeEducation"
                               << QStringList{"t7=01", "t9=S1", "t8=C1", "d0=1990", "d1=1994", "t10=X"}
                               << "Education entry has been successfully saved.";
    QTest::newRow("memberships") << 6 << "tbhEmployeeMembership"
                                 << QStringList{"t7=A1", "t8=PRESIDENT", "d0=01152020", "d1=12312021", "t10=X"}
                                 << "Membership entry has been successfully saved.";
    QTest::newRow("accomplishments") << 7 << "tbhEmployeeAccomp" << QStringList{"t7=AC1", "d0=03012019"}
                                     << "Accomplishment has been successfully saved.";
}

// A record window opened from its button; the clerk adds an entry with the keys, clicks
// into each box, types, and saves with the mouse.
void tst_MainRoad::addsAnEntryInTheSheetWindows()
{
    QFETCH(int, button);
    QFETCH(QString, table);
    QFETCH(QStringList, typed);
    QFETCH(QString, said);

    frmEmployeeFile &file = openEmployeeFile(t, kEmployee);
    click(file.pushButton(frmEmployeeFile::Button::AddCancel));
    QTRY_VERIFY_WITH_TIMEOUT(file.recordButton(button)->isEnabled(), kStepWait);
    click(file.recordButton(button));
    auto *sheet = qobject_cast<InlineSheet *>(activeDocument() ? activeDocument()->widget() : nullptr);
    QVERIFY(sheet);
    verifyActiveWithFocus(*sheet);
    verifyFits(*sheet);

    key(Qt::Key_A, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(sheet->AddingNew, kStepWait);
    for (const QString &entry : typed) {
        const QString name = entry.section(QLatin1Char('='), 0, 0);
        // A one-line box or a box of several lines (remarks).
        auto *box = sheet->findChild<QWidget *>(
            (name.startsWith(QLatin1Char('t')) ? QStringLiteral("txtFileValue") : QStringLiteral("dtpFileValue"))
            + name.mid(1));
        QVERIFY2(box, qPrintable(name));
        clickInto(box);
        key(Qt::Key_Home);
        key(Qt::Key_End, Qt::ShiftModifier);
        type(entry.section(QLatin1Char('='), 1));
    }
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    click(sheet->saveButton());
    QVERIFY2(messages(t).size() == 1, qPrintable(asked(t)));
    QCOMPARE(messages(t).first().prompt, said);
    QCOMPARE(TestSession::db()
                 .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE EmpNum = ?").arg(table), {kEmployee})
                 .toInt(),
        1);

    key(Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!sheet->isShown(), kStepWait);
    verifyActiveWithFocus(file);
    key(Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!file.isShown(), kStepWait);
}

namespace {

// Opens the record window of `button` from the employee file in view mode.
Shell::MirraneWindow *openRecordWindow(WindowTest &t, int button)
{
    frmEmployeeFile &file = openEmployeeFile(t, kEmployee);
    click(file.pushButton(frmEmployeeFile::Button::AddCancel));
    if (!QTest::qWaitFor([&] { return file.recordButton(button)->isEnabled(); }, kStepWait))
        return nullptr;
    click(file.recordButton(button));
    QMdiSubWindow *active = activeDocument();
    return active ? qobject_cast<Shell::MirraneWindow *>(active->widget()) : nullptr;
}

// Clicks into the box of `window` named `name` and types `text` over what it holds.
void fill(QWidget &window, const QString &name, const QString &text)
{
    auto *box = window.findChild<QWidget *>(name); // a one-line box or a box of several lines

    QVERIFY2(box, qPrintable(name));
    clickInto(box);
    if (QTest::currentTestFailed())
        return; // nothing typed into another box
    key(Qt::Key_Home);
    key(Qt::Key_End, Qt::ShiftModifier);
    type(text);
}

int count(const QString &table)
{
    return TestSession::db()
        .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE EmpNum = ?").arg(table), {kEmployee})
        .toInt();
}

} // namespace

void tst_MainRoad::addsAMedicalRecord()
{
    Shell::MirraneWindow *medical = openRecordWindow(t, 1);
    QVERIFY(medical && medical->formName() == QLatin1String("frmMedicalRecord"));
    verifyActiveWithFocus(*medical);
    click(medical->findChild<QPushButton *>(QStringLiteral("cmdAddMedicalRecord")));
    fill(*medical, QStringLiteral("txtFileValue7"), QStringLiteral("AP"));
    fill(*medical, QStringLiteral("txtFileValue8"), QStringLiteral("Chest X-ray"));
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    click(medical->findChild<QPushButton *>(QStringLiteral("cmdSaveMedicalRecord")));
    QVERIFY2(messages(t).size() == 1, qPrintable(asked(t)));
    QCOMPARE(messages(t).first().prompt, QStringLiteral("MedicalRecord entry has been successfully saved."));
    QCOMPARE(count(QStringLiteral("tbhMedicalRecord")), 1);
}

// The entry window loaded twice (its form lives on between loads): F2 asks once and
// saves once.
void tst_MainRoad::serviceRecordEntrySavesOncePerF2()
{
    Shell::MirraneWindow *list = openRecordWindow(t, 0);
    QVERIFY(list && list->formName() == QLatin1String("frmServiceRecord"));
    verifyActiveWithFocus(*list);
    verifyFits(*list);
    const auto entry
        = [] { return Shell::WindowRegistry::instance().existing(QStringLiteral("frmServiceRecordFile")); };
    for (int load = 0; load < 2; ++load) {
        click(list->findChild<QPushButton *>(QStringLiteral("cmdNew")));
        QTRY_VERIFY_WITH_TIMEOUT(entry() && entry()->isShown(), kStepWait);
        verifyActiveWithFocus(*entry());
        verifyFits(*entry());
        if (load == 0) {
            click(entry()->findChild<QPushButton *>(QStringLiteral("cmdCancel")));
            QTRY_VERIFY_WITH_TIMEOUT(!entry()->isShown(), kStepWait);
            verifyActiveWithFocus(*list);
        }
    }
    Shell::MirraneWindow &e = *entry();
    fill(e, QStringLiteral("dtpFileValue0"), QStringLiteral("01152020"));
    for (const auto &[box, text] : {std::pair("txtFileValue1", "P1"), std::pair("txtFileValue2", "C1"),
             std::pair("txtFileValue3", "T1"), std::pair("txtFileValue4", "12345.5"), std::pair("txtFileValue5", "A"),
             std::pair("txtFileValue7", "M"), std::pair("txtFileValue8", "R1")})
        fill(e, QLatin1String(box), QLatin1String(text));
    QVERIFY2(messages(t).isEmpty(), qPrintable(asked(t)));
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    key(Qt::Key_F2);
    QVERIFY2(messages(t).size() == 2, qPrintable(asked(t)));
    QCOMPARE(messages(t).first().prompt, QStringLiteral("Are you sure you want to save?"));
    QCOMPARE(messages(t).last().prompt, QStringLiteral("ServiceRecord File has been successfully saved."));
    QCOMPARE(count(QStringLiteral("tbcEmployeeServiceRecord")), 1);
}

namespace {

void enterExamination(QDialog &entry)
{
    waitActive(entry);
    fill(entry, QStringLiteral("dtpFileValue0"), QStringLiteral("06102018"));
    for (const auto &[box, text] : {std::pair("txtFileValue1", "NLE"), std::pair("txtFileValue2", "PRC"),
             std::pair("txtFileValue3", "85.5"), std::pair("txtFileValue4", "Passed")})
        fill(entry, QLatin1String(box), QLatin1String(text));
    click(entry.findChild<QPushButton *>(QStringLiteral("cmdSave")));
    click(entry.findChild<QPushButton *>(QStringLiteral("cmdClose")));
    QTRY_VERIFY_WITH_TIMEOUT(!entry.isVisible(), kStepWait);
}

void enterAllowance(QDialog &entry)
{
    waitActive(entry);
    fill(entry, QStringLiteral("txtFileValue1"), QStringLiteral("1234.5"));
    key(Qt::Key_Return);
    click(entry.findChild<QPushButton *>(QStringLiteral("cmdOK")));
    QTRY_VERIFY_WITH_TIMEOUT(!entry.isVisible(), kStepWait);
}

} // namespace

// The training entry window from the list's Ctrl+N, typed and saved with F2.
void tst_MainRoad::addsATraining()
{
    Shell::MirraneWindow *list = openRecordWindow(t, 2);
    QVERIFY(list && list->formName() == QLatin1String("frmTraining"));
    verifyActiveWithFocus(*list);
    key(Qt::Key_N, Qt::ControlModifier);
    auto *entry = Shell::WindowRegistry::instance().existing(QStringLiteral("frmTrainingFile"));
    QVERIFY(entry);
    verifyActiveWithFocus(*entry);
    verifyFits(*entry);
    fill(*entry, QStringLiteral("dtpFileValue0"), QStringLiteral("03012019"));
    fill(*entry, QStringLiteral("dtpFileValue1"), QStringLiteral("03022019"));
    for (const auto &[box, text] : {std::pair("txtFileValue1", "BLS"), std::pair("txtFileValue2", "AUD"),
             std::pair("txtFileValue3", "RC"), std::pair("txtFileValue5", "2019"), std::pair("txtFileValue6", "16"),
             std::pair("txtFileValue7", "Refresher")}) {
        fill(*entry, QLatin1String(box), QLatin1String(text));
    }
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    key(Qt::Key_F2);
    QVERIFY2(messages(t).size() == 2, qPrintable(asked(t)));
    QCOMPARE(messages(t).last().prompt, QStringLiteral("Training File has been successfully saved."));
    QCOMPARE(count(QStringLiteral("tbhTraining")), 1);
}

// The examination entry from the list's Add button, typed and saved with the mouse.
void tst_MainRoad::addsAnExamination()
{
    Shell::MirraneWindow *list = openRecordWindow(t, 3);
    QVERIFY(list && list->formName() == QLatin1String("frmExamination"));
    verifyActiveWithFocus(*list);
    t.dialogs().answerModal([](QDialog &entry) {
        enterExamination(entry);
        return entry.result();
    });
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    click(list->findChild<QPushButton *>(QStringLiteral("cmdAdd")));
    QVERIFY2(messages(t).size() == 2, qPrintable(asked(t)));
    QCOMPARE(messages(t).last().prompt, QStringLiteral("Examination File has been successfully saved."));
    QCOMPARE(count(QStringLiteral("tbhExamination")), 1);
}

// The allowance list's Ctrl+A: the allowance code picked, the amount typed, OK.
void tst_MainRoad::addsAnAllowance()
{
    Shell::MirraneWindow *list = openRecordWindow(t, 5);
    QVERIFY(list && list->formName() == QLatin1String("frmAllowance"));
    verifyActiveWithFocus(*list);
    pickByTyping(t, QStringLiteral("RA"));
    t.dialogs().answerModal([](QDialog &entry) {
        enterAllowance(entry);
        return entry.result();
    });
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    key(Qt::Key_A, Qt::ControlModifier);
    QVERIFY2(messages(t).size() == 1, qPrintable(asked(t)));
    QVERIFY(messages(t).first().prompt.startsWith(QLatin1String("Changes has been succesfully applied to ")));
    QCOMPARE(count(QStringLiteral("tbhEmployeeAllowance")), 1);
}

namespace {

void enterOvertime(QDialog &entry)
{
    waitActive(entry);
    fill(entry, QStringLiteral("txtFileValue2"), QStringLiteral("OT1"));
    fill(entry, QStringLiteral("dtpFileValue1"), QStringLiteral("0800"));
    fill(entry, QStringLiteral("dtpFileValue3"), QStringLiteral("1700"));
    click(entry.findChild<QPushButton *>(QStringLiteral("cmdOK")));
    QTRY_VERIFY_WITH_TIMEOUT(!entry.isVisible(), kStepWait);
}

} // namespace

// The overtime list's Ctrl+A: the code and the start and stop times typed, OK.
void tst_MainRoad::addsOvertime()
{
    Shell::MirraneWindow *list = openRecordWindow(t, 9);
    QVERIFY(list && list->formName() == QLatin1String("frmOvertime"));
    verifyActiveWithFocus(*list);
    t.dialogs().answerModal([](QDialog &entry) {
        enterOvertime(entry);
        return entry.result();
    });
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    key(Qt::Key_A, Qt::ControlModifier);
    QVERIFY2(messages(t).size() == 2, qPrintable(asked(t)));
    QCOMPARE(messages(t).last().prompt, QStringLiteral("Overtime File(s) has been successfully saved."));
    QCOMPARE(count(QStringLiteral("tbhEmployeeOvertime")), 1);
}

// The memo, a window of its own: typed and saved with the mouse; the employee file is
// the active window again afterwards, with the focus.
void tst_MainRoad::postsAMemo()
{
    frmEmployeeFile &file = openEmployeeFile(t, kEmployee);
    click(file.pushButton(frmEmployeeFile::Button::AddCancel));
    QTRY_VERIFY_WITH_TIMEOUT(file.recordButton(8)->isEnabled(), kStepWait);
    click(file.recordButton(8));
    auto *memo = Shell::WindowRegistry::instance().existing(QStringLiteral("frmMessage"));
    QVERIFY(memo);
    verifyActiveWithFocus(*memo);
    verifyFits(*memo);
    clickInto(memo->findChild<QWidget *>(QStringLiteral("txtMessage")));
    type(QStringLiteral("Bring the PRC card."));
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    click(memo->findChild<QPushButton *>(QStringLiteral("cmdFileValue3")));
    QVERIFY2(messages(t).size() == 1, qPrintable(asked(t)));
    QCOMPARE(messages(t).first().prompt, QStringLiteral("Message has been successfully saved."));
    QTRY_VERIFY_WITH_TIMEOUT(!memo->isLoaded(), kStepWait);
    verifyActiveWithFocus(file);
}

namespace {

// The test's dialog service with the messages on screen: each message box is shown for
// real, so that it takes the activation and the focus from the window under it as on
// the clerk's desktop, and is answered by its key (Y, N, or Enter for OK) once it is
// active. The answers and the record are the script's; the file dialogs go to it, and
// the modal windows too, or, with Modals::OnScreenClosedByEsc, are shown for real and
// closed by Esc once active.
class MessagesOnScreen : public Ui::Dialogs {
public:
    enum class Modals { Scripted, OnScreenClosedByEsc };

    explicit MessagesOnScreen(Ui::ScriptedDialogs &script, Modals modals = Modals::Scripted)
        : m_script(script)
        , m_modals(modals)
        , m_previous(&Ui::Dialogs::instance())
    {
        install(this);
    }
    ~MessagesOnScreen() override { install(m_previous); }
    MessagesOnScreen(const MessagesOnScreen &) = delete;
    MessagesOnScreen &operator=(const MessagesOnScreen &) = delete;

    int message(const QString &prompt, int style, const QString &title) override
    {
        const int answer = m_script.message(prompt, style, title);
        const Qt::Key key = answer == Ui::Msg::AnswerYes ? Qt::Key_Y
            : answer == Ui::Msg::AnswerNo                ? Qt::Key_N
            : answer == Ui::Msg::AnswerCancel            ? Qt::Key_Escape
                                                         : Qt::Key_Return;
        QTimer watch;
        pressWhenActive(watch, key, [] { return qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); });
        return Ui::QtDialogs().message(prompt, style, title);
    }
    QString openFileName(QWidget *parent, const QString &caption, const QString &filter) override
    {
        return m_script.openFileName(parent, caption, filter);
    }
    int execModal(QDialog &dialog) override
    {
        if (m_modals == Modals::Scripted)
            return m_script.execModal(dialog);
        m_shownModals << QString::fromLatin1(dialog.metaObject()->className());
        QTimer watch;
        pressWhenActive(watch, Qt::Key_Escape,
            [&dialog] { return QApplication::activeModalWidget() == &dialog ? &dialog : nullptr; });
        return Ui::QtDialogs().execModal(dialog);
    }
    // The classes of the modal windows shown on screen, in order.
    QStringList shownModals() const { return m_shownModals; }

private:
    // Presses `key` into the focused control of the modal window that `shown` finds, once
    // that window is the active one.
    static void pressWhenActive(QTimer &watch, Qt::Key key, const std::function<QWidget *()> &shown)
    {
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, [&watch, key, shown] {
            QWidget *window = shown();
            if (!window || !window->isActiveWindow() || !QApplication::focusWidget())
                return;
            watch.stop();
            QTest::keyClick(QApplication::focusWidget(), key);
        });
        watch.start();
    }

    Ui::ScriptedDialogs &m_script;
    const Modals m_modals;
    Ui::Dialogs *m_previous;
    QStringList m_shownModals;
};

// Opens a window over the employee file `w` in the clerk's `way`, from the box or the
// button the clerk leaves there (`left`); the window opened, shown and active.
Shell::MirraneWindow *openOver(WindowTest &t, frmEmployeeFile &w, const QString &way, QWidget *&left)
{
    const auto opened = [](const char *name) {
        auto *window = Shell::WindowRegistry::instance().existing(QLatin1String(name));
        if (window)
            verifyActiveWithFocus(*window);
        return window;
    };
    QWidget *birthplace = w.form().txtFileValue[EmployeeFile::BirthPlaceBox];
    left = birthplace;
    if (way == QLatin1String("record button")) {
        // View mode, where the record buttons work; the button takes the focus.
        click(w.pushButton(frmEmployeeFile::Button::AddCancel));
        if (!QTest::qWaitFor([&] { return w.recordButton(2)->isEnabled(); }, kStepWait))
            return nullptr;
        clickInto(birthplace);
        left = w.recordButton(2);
        click(w.recordButton(2));
        return opened("frmTraining");
    }
    if (way == QLatin1String("File > Trainings") || way == QLatin1String("File > Service Record")) {
        clickInto(birthplace);
        pickByTyping(t, kEmployee);
        chooseMenu(mainWindow().menuBar(), QStringLiteral("File"), way.section(QLatin1String(" > "), 1));
        return opened(way.endsWith(QLatin1String("Trainings")) ? "frmTraining" : "frmServiceRecord");
    }
    if (way == QLatin1String("Save All")) {
        // A new salary grade, a mobile number, F2: the profile is saved, the line
        // written, and the service record opens on the employee.
        typeInto(w.form().txtFileValue[EmployeeFile::SalaryGradeBox], QStringLiteral("12"));
        typeInto(w.form().txtFileValue[EmployeeFile::MobileNumberBox], QStringLiteral("0917-555-0101"));
        for (int answer : {Ui::Msg::AnswerYes, Ui::Msg::AnswerOk, Ui::Msg::AnswerYes, Ui::Msg::AnswerOk})
            t.dialogs().answerMessage(answer);
        key(Qt::Key_F2);
        // The file shows the saved employee in view mode, on its first tab with the
        // cursor in Birthplace.
        left = birthplace;
        return opened("frmServiceRecord");
    }
    clickInto(birthplace);
    if (way == QLatin1String("report")) {
        chooseMenuPath(mainWindow().menuBar(),
            {QStringLiteral("Reports"), QStringLiteral("Employee Listings"), QStringLiteral("Employees' Date Hired"),
                QStringLiteral("By Month"), QStringLiteral("Alphabetical")});
        return opened("frmReportOption");
    }
    chooseMenu(mainWindow().menuBar(), QStringLiteral("Setup"), QStringLiteral("Employee Selection..."));
    return opened("frmEmployeeList");
}

} // namespace

void tst_MainRoad::closingAWindowOverTheEmployeeFileGivesTheKeysBack_data()
{
    QTest::addColumn<QString>("way"); // how the clerk opens the window
    QTest::addColumn<QString>("close"); // Esc, or the window's close button
    const std::pair<const char *, const char *> ways[]
        = {{"record button", "cmdExit"}, {"File > Trainings", "cmdExit"}, {"File > Service Record", "cmdExit"},
            {"Save All", "cmdExit"}, {"report", "cmdExit"}, {"list", "cmdFileValue5"}};
    for (const auto &[way, button] : ways) {
        // The report options take Esc only on a pick button.
        if (QLatin1String(way) != QLatin1String("report"))
            QTest::addRow("%s, Esc", way) << QString::fromLatin1(way) << QStringLiteral("Esc");
        QTest::addRow("%s, Close", way) << QString::fromLatin1(way) << QString::fromLatin1(button);
    }
}

// Whatever window opens over the employee file, and however it opened, its close (Esc
// or its Close button) leaves the employee file the active window with the focus where
// the clerk left it; the next keys land there: typed text goes into the box and F2
// saves it (from a record button, PgDn turns the tab). The messages show on screen.
void tst_MainRoad::closingAWindowOverTheEmployeeFileGivesTheKeysBack()
{
    QFETCH(QString, way);
    QFETCH(QString, close);
    MessagesOnScreen onScreen(t.dialogs());
    // The employee as it was: the boxes typed into, and no service record line of today.
    Db::Recordset stored = TestSession::db().select(
        QStringLiteral("SELECT SalaryGrade, BirthPlace, MobileNum FROM tbcMaster WHERE EmpNum = ?"), {kEmployee});
    QVERIFY(!stored.eof());
    const QVariantList values{stored.text(0), stored.text(1), stored.text(2), kEmployee};
    stored.close();
    const auto restore = qScopeGuard([&values] {
        TestSession::db().exec(
            QStringLiteral("UPDATE tbcMaster SET SalaryGrade = ?, BirthPlace = ?, MobileNum = ? WHERE EmpNum = ?"),
            values);
        TestSession::db().exec(
            QStringLiteral("DELETE FROM tbcEmployeeServiceRecord WHERE EmpNum = ? AND DateStart = ?"),
            {kEmployee, Core::Clock::today()});
    });

    // The clerk's desktop: the contract badge shows (a contract ends within the month).
    mainWindow().tmrExpiringContract().start(1);
    QTRY_VERIFY_WITH_TIMEOUT(!mainWindow().tmrExpiringContract().isActive(), kStepWait);
    auto *badge = Shell::WindowRegistry::instance().existing(QStringLiteral("frmExpiringContract"));
    QVERIFY(badge && badge->isShown());

    frmEmployeeFile &w = openEmployeeFile(t, kEmployee);
    QWidget *left = nullptr;
    Shell::MirraneWindow *window = openOver(t, w, way, left);
    QVERIFY2(window, qPrintable(way + " opened nothing"));
    QVERIFY(!QTest::currentTestFailed());
    closeByEscOrButton(*window, close);

    verifyActiveWithFocus(w);
    QTRY_COMPARE_WITH_TIMEOUT(focused(), left, kStepWait);
    if (auto *box = qobject_cast<QLineEdit *>(left)) {
        const QString before = box->text();
        type(QStringLiteral("XYZ"));
        QCOMPARE(box->text().size(), before.size() + 3);
        QVERIFY2(box->text().contains(QStringLiteral("XYZ")), qPrintable(box->text()));
        const int asked = int(messages(t).size());
        t.dialogs().answerMessage(Ui::Msg::AnswerYes);
        t.dialogs().answerMessage(Ui::Msg::AnswerOk);
        key(Qt::Key_F2);
        QCOMPARE(messages(t).size(), asked + 2);
        QCOMPARE(messages(t).last().prompt, QStringLiteral("The entire Profile has been successfully saved."));
        QCOMPARE(TestSession::db()
                     .scalar(QStringLiteral("SELECT BirthPlace FROM tbcMaster WHERE EmpNum = ?"), {kEmployee})
                     .toString(),
            box->text());
    } else {
        const int tab = w.tabs()->currentIndex();
        key(Qt::Key_PageDown);
        QTRY_VERIFY_WITH_TIMEOUT(w.tabs()->currentIndex() != tab, kStepWait);
    }
    QVERIFY(w.isShown());
}

// A report chosen from the menu with the mouse, previewed, and saved as PDF with Ctrl+S.
void tst_MainRoad::printsAReportToPdf()
{
    chooseMenuPath(mainWindow().menuBar(),
        {QStringLiteral("Reports"), QStringLiteral("Employee Listings"), QStringLiteral("Employees' Date Hired"),
            QStringLiteral("By Month"), QStringLiteral("Alphabetical")});
    auto *options = Shell::WindowRegistry::instance().existing(QStringLiteral("frmReportOption"));
    QVERIFY(options);
    verifyActiveWithFocus(*options);
    verifyFits(*options);
    click(options->findChild<QPushButton *>(QStringLiteral("cmdOK")));
    QVERIFY2(messages(t).isEmpty(), qPrintable(asked(t) + " / " + t.dialogs().unexpected().join(QLatin1Char('|'))));

    const auto shownViewer = [] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *v = qobject_cast<frmReportViewer *>(w); v && v->isVisible())
                return v;
        }
        return static_cast<frmReportViewer *>(nullptr);
    };
    frmReportViewer *viewer = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((viewer = shownViewer()), kStepWait);
    QVERIFY(QTest::qWaitForWindowActive(viewer, kWindowManagerWait));
    QTRY_VERIFY_WITH_TIMEOUT(holdsFocus(viewer), kStepWait);
    const QRect screen = viewer->screen()->availableGeometry();
    QVERIFY(screen.contains(frameWithin(*viewer, screen)));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("hired.pdf"));
    t.dialogs().answerModal([pdf](QDialog &files) {
        dynamic_cast<QFileDialog &>(files).selectFile(pdf);
        return int(QDialog::Accepted);
    });
    key(Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(pdf), kStepWait);
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(QStringLiteral("LIST OF EMPLOYMENT DATE")), qPrintable(text.left(400)));
    QVERIFY(text.contains(QStringLiteral("SANTOS")));
    viewer->close();
    QTRY_VERIFY_WITH_TIMEOUT(!viewer->isVisible() || !QPointer<frmReportViewer>(viewer), kStepWait);
}

Shell::MirraneWindow *openPositionLevels()
{
    chooseMenuPath(mainWindow().menuBar(),
        {QStringLiteral("Setup"), QStringLiteral("Main Build Files"), QStringLiteral("Position Level")});
    auto *levels = Shell::WindowRegistry::instance().existing(QStringLiteral("frmPositionLevel"));
    if (levels)
        verifyActiveWithFocus(*levels);
    return levels;
}

// The program's window the screen shows at the middle of `window`'s frame, as the window
// manager stacks them.
QWindow *shownAtTheMiddleOf(const QWidget &window)
{
    const QRect frame = WindowManagerTesting::frameOnScreen(window.windowHandle());
    return frame.isNull() ? nullptr : QGuiApplication::topLevelAt(frame.center());
}

void verifyInFront(const QWidget &window, const QWidget &over, const char *when)
{
    QTRY_VERIFY2_WITH_TIMEOUT(shownAtTheMiddleOf(over) == window.windowHandle(),
        qPrintable(QStringLiteral("%1: %2 is not in front").arg(QLatin1String(when), window.windowTitle())),
        kWindowManagerWait);
}

// The level editor's frame stands where its rule puts it, as the screen shows both
// frames: half the main window's width and height from the screen's corner, less half
// its own. The editor is placed before the window manager frames it, its frame taken as
// thick as the main window's; a window manager may frame a maximised main window thinner
// (openbox leaves out its border), and the editor may then stand off by half the
// difference.
void verifyPlacedByTheRule(const QWidget &levels, const char *when)
{
    QRect frame;
    QPoint rule;
    QSize off;
    const bool placed = QTest::qWaitFor(
        [&] {
            frame = WindowManagerTesting::frameOnScreen(levels.windowHandle());
            const QRect main = WindowManagerTesting::frameOnScreen(mainWindow().windowHandle());
            rule = QPoint(main.width() / 2 - frame.width() / 2, main.height() / 2 - frame.height() / 2);
            const QSize thicker = (frame.size() - levels.size()) - (main.size() - mainWindow().size());
            off = QSize((std::abs(thicker.width()) + 1) / 2, (std::abs(thicker.height()) + 1) / 2);
            return !frame.isNull() && !main.isNull() && std::abs(frame.x() - rule.x()) <= off.width()
                && std::abs(frame.y() - rule.y()) <= off.height();
        },
        kWindowManagerWait);
    QVERIFY2(placed,
        qPrintable(QStringLiteral("%1: the frame at %2,%3 %4x%5, where the rule puts it at %6,%7 (give or take %8,%9)")
                       .arg(QLatin1String(when))
                       .arg(frame.x())
                       .arg(frame.y())
                       .arg(frame.width())
                       .arg(frame.height())
                       .arg(rule.x())
                       .arg(rule.y())
                       .arg(off.width())
                       .arg(off.height())));
}

// The clerk drags the window's frame to `to` on the screen.
void moveThroughTheWindowManager(QWidget &window, QPoint to)
{
    askTheWindowManager(window, "_NET_MOVERESIZE_WINDOW",
        {quint32(XCB_GRAVITY_NORTH_WEST) | 1U << 8 | 1U << 9 | 2U << 12, quint32(to.x()), quint32(to.y()), 0, 0});
    QVERIFY(!QTest::currentTestFailed());
    QTRY_COMPARE_WITH_TIMEOUT(
        WindowManagerTesting::frameOnScreen(window.windowHandle()).topLeft(), to, kWindowManagerWait);
}

// The position level editor, opened from the menu, is in front with the keys, its frame
// where its rule puts it across the main window's size. Moved by the clerk, it goes
// there again at Refresh, and when it opens again.
void tst_MainRoad::positionLevelsOpenInFrontWhereTheirRulePutsThem()
{
    Shell::MirraneWindow *levels = openPositionLevels();
    QVERIFY(levels);
    QVERIFY(levels->isWindow());
    verifyInFront(*levels, *levels, "opened");
    verifyPlacedByTheRule(*levels, "opened");
    QVERIFY(!QTest::currentTestFailed());
    const QSize framed = WindowManagerTesting::frameOnScreen(levels->windowHandle()).size();

    const QPoint corner = mainWindow().screen()->availableGeometry().topLeft() + QPoint(40, 60);
    moveThroughTheWindowManager(*levels, corner);
    QVERIFY(!QTest::currentTestFailed());
    click(levels->findChild<QPushButton *>(QStringLiteral("cmdFileValue2")));
    verifyPlacedByTheRule(*levels, "at Refresh");
    QVERIFY(!QTest::currentTestFailed());
    verifyActiveWithFocus(*levels);
    QCOMPARE(WindowManagerTesting::frameOnScreen(levels->windowHandle()).size(), framed);

    moveThroughTheWindowManager(*levels, corner);
    QVERIFY(!QTest::currentTestFailed());
    key(Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!levels->isShown(), kWindowManagerWait);
    QVERIFY(openPositionLevels() == levels);
    verifyPlacedByTheRule(*levels, "opened again");
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(WindowManagerTesting::frameOnScreen(levels->windowHandle()).size(), framed);
    levels->Unload();
}

// The level editor is a window of its own: a click on the main window brings the main
// window over it, and the menu brings the editor forward again with the keys.
void tst_MainRoad::positionLevelsGoBehindTheMainWindowAndComeBackByTheMenu()
{
    Shell::MirraneWindow *levels = openPositionLevels();
    QVERIFY(levels);
    verifyInFront(*levels, *levels, "opened");
    QVERIFY(!QTest::currentTestFailed());

    clickThroughTheWindowManager(mainWindow());
    QVERIFY(!QTest::currentTestFailed());
    verifyInFront(mainWindow(), *levels, "after a click on the main window");
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(openPositionLevels() == levels);
    verifyInFront(*levels, *levels, "the menu after the click");
    QVERIFY(!QTest::currentTestFailed());
    levels->Unload();
}

// What the window manager offers for `window` (_NET_WM_ALLOWED_ACTIONS), by the atoms'
// names ("_NET_WM_ACTION_CLOSE").
QStringList allowedActions(const QWidget &window)
{
    xcb_connection_t *c = WindowManagerTesting::display();
    if (!c || !window.windowHandle())
        return {};
    const xcb_atom_t property = WindowManagerTesting::atomNamed(c, "_NET_WM_ALLOWED_ACTIONS");
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, xcb_window_t(window.winId()), property, XCB_ATOM_ATOM, 0, 64), nullptr);
    if (!reply)
        return {};
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
    const int count = reply->format == 32 ? int(reply->value_len) : 0;
    QStringList names;
    for (int i = 0; i < count; ++i) {
        if (xcb_get_atom_name_reply_t *name = xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atoms[i]), nullptr)) {
            names << QString::fromLatin1(xcb_get_atom_name_name(name), xcb_get_atom_name_name_length(name));
            std::free(name);
        }
    }
    std::free(reply);
    return names;
}

// What the window manager offers for the level editor: a close box and moving it, but
// neither minimising nor maximising nor resizing it.
void verifyFixedBorder(const QWidget &levels, const char *when)
{
    QStringList offered;
    // The window manager states the actions once it has framed the window.
    QTRY_VERIFY_WITH_TIMEOUT(!(offered = allowedActions(levels)).isEmpty(), kWindowManagerWait);
    const QString says = QStringLiteral("%1: %2").arg(QLatin1String(when), offered.join(QLatin1Char(' ')));
    for (const char *action : {"_NET_WM_ACTION_CLOSE", "_NET_WM_ACTION_MOVE"})
        QVERIFY2(offered.contains(QLatin1String(action)), qPrintable(says));
    for (const char *action : {"_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
             "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_FULLSCREEN", "_NET_WM_ACTION_RESIZE"})
        QVERIFY2(!offered.contains(QLatin1String(action)), qPrintable(says));
}

// The level editor has a fixed single border, also when it opens again: the window
// manager offers a close box and lets the clerk move it, but offers neither minimising
// nor maximising nor resizing, and the clerk's requests for them (its keys, a task bar, a
// pager) leave the frame as it was, on the screen and in front.
void tst_MainRoad::positionLevelsAreNeitherMinimisedNorMaximisedNorResized()
{
    Shell::MirraneWindow *levels = openPositionLevels();
    QVERIFY(levels);
    verifyInFront(*levels, *levels, "opened");
    QVERIFY(!QTest::currentTestFailed());
    verifyFixedBorder(*levels, "opened");
    QVERIFY(!QTest::currentTestFailed());

    const QRect framed = WindowManagerTesting::frameOnScreen(levels->windowHandle());
    QVERIFY(!framed.isNull());
    xcb_connection_t *c = WindowManagerTesting::display();
    const auto atom = [c](const char *name) { return quint32(WindowManagerTesting::atomNamed(c, name)); };
    constexpr quint32 add = 1;
    constexpr quint32 byTheClerk = 2; // the source of a request: a pager or a task bar
    constexpr quint32 iconic = 3;
    askTheWindowManager(*levels, "WM_CHANGE_STATE", {iconic});
    askTheWindowManager(*levels, "_NET_WM_STATE",
        {add, atom("_NET_WM_STATE_MAXIMIZED_VERT"), atom("_NET_WM_STATE_MAXIMIZED_HORZ"), byTheClerk});
    askTheWindowManager(*levels, "_NET_WM_STATE", {add, atom("_NET_WM_STATE_FULLSCREEN"), 0, byTheClerk});
    // A new width and height, the corner where it is.
    askTheWindowManager(*levels, "_NET_MOVERESIZE_WINDOW",
        {quint32(XCB_GRAVITY_NORTH_WEST) | 1U << 10 | 1U << 11 | byTheClerk << 12, 0, 0, quint32(levels->width() + 120),
            quint32(levels->height() + 90)});
    QVERIFY(!QTest::currentTestFailed());
    // Whatever the window manager does for them is done by now.
    QVERIFY(WindowManagerTesting::waitForTheWindowManager(kWindowManagerWait));
    QVERIFY2(WindowManagerTesting::viewable(levels->windowHandle()), "minimised");
    QCOMPARE(WindowManagerTesting::frameOnScreen(levels->windowHandle()), framed);
    verifyInFront(*levels, *levels, "after the requests");
    QVERIFY(!QTest::currentTestFailed());
    verifyActiveWithFocus(*levels);

    key(Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!levels->isShown(), kWindowManagerWait);
    QVERIFY(openPositionLevels() == levels);
    verifyFixedBorder(*levels, "opened again");
    QVERIFY(!QTest::currentTestFailed());
    verifyInFront(*levels, *levels, "opened again");
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(WindowManagerTesting::frameOnScreen(levels->windowHandle()).size(), framed.size());
    levels->Unload();
}

// Every window of the program, opened as its openers open it (the per-employee ones for
// one employee), is fully visible on the screen (1366x768, and 1024x768 in
// tst_MainRoad_1024x768): inside the document area and below the badges, or on the
// screen. Whatever a window asks while it opens is dismissed.
void tst_MainRoad::everyWindowFitsTheScreen()
{
    Ui::ScriptedDialogs quiet;
    Ui::ScriptedDialogs::Install installed(quiet);
    const QStringList placedByThemselves{QStringLiteral("frmBackground"), QStringLiteral("frmEvaluation"),
        QStringLiteral("frmExpiringContract"), QStringLiteral("frmExpiringPRC")};
    QStringList checked;
    QStringList misfits;
    for (const QString &name : Shell::WindowRegistry::instance().names()) {
        if (placedByThemselves.contains(name))
            continue;
        Shell::MirraneWindow &window = Shell::WindowRegistry::instance().window(name);
        if (auto *employee = qobject_cast<EmployeeWindow *>(&window)) {
            employee->setViewMode(EmployeeWindow::kOneEmployee);
            employee->setModeKey(kEmployee);
        }
        window.Show();
        if (!window.isShown())
            continue;
        const QWidget *frame = window.frame();
        const QRect inside = window.placement() == Shell::MirraneWindow::Placement::TopLevel
            ? window.screen()->availableGeometry()
            : mainWindow().mdiArea()->viewport()->rect();
        const QRect at = window.placement() == Shell::MirraneWindow::Placement::TopLevel ? frameWithin(window, inside)
                                                                                         : frame->geometry();
        if (!inside.contains(at))
            misfits << QStringLiteral("%1 at %2,%3 %4x%5")
                           .arg(name)
                           .arg(at.x())
                           .arg(at.y())
                           .arg(at.width())
                           .arg(at.height());
        checked << name;
        window.Unload();
    }
    QVERIFY2(checked.size() > 20, qPrintable(checked.join(QLatin1Char(' '))));
    Shell::WindowRegistry::instance().releaseAll();
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1String("; "))));
}

namespace {

// Whether `widget` shows inside a scrolled area (the area's viewport clips it by design).
bool insideScrolledContents(const QWidget *widget, const QWidget *window)
{
    for (const QWidget *w = widget->parentWidget(); w && w != window; w = w->parentWidget()) {
        if (auto *area = qobject_cast<const QAbstractScrollArea *>(w->parentWidget()); area && area->viewport() == w)
            return true;
    }
    return false;
}

// The width a push button's style leaves for its caption and picture, and the width
// they take, blanks included: the button centres them, so a caption wider than its
// room loses letters at both ends.
int captionRoom(const QPushButton &button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
}

int captionNeeds(const QPushButton &button)
{
    const int picture = button.icon().isNull() ? 0 : button.iconSize().width() + 4;
    return picture + button.fontMetrics().horizontalAdvance(plain(button.text()));
}

// What of the window's controls is cut: a control outside the widget it sits in, a
// caption longer than its label or button, a group title longer than its frame, a
// column heading cut or out of the list's sight.
QStringList cutControls(QWidget &window)
{
    QStringList cut;
    const auto name = [&window](const QWidget *w) {
        QString n = w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className()) : w->objectName();
        for (const QWidget *p = w->parentWidget(); p && p != &window; p = p->parentWidget()) {
            if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_"))) {
                n = p->objectName() + QLatin1Char('/') + n;
                break;
            }
        }
        return n;
    };
    for (QWidget *w : window.findChildren<QWidget *>()) {
        if (!w->isVisible() || w->isWindow() || !w->parentWidget() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // A list's heading row is its own: it scrolls with the list.
        const bool heading = qobject_cast<QHeaderView *>(w) && qobject_cast<QAbstractItemView *>(w->parentWidget());
        if (!heading && (qobject_cast<QAbstractScrollArea *>(w->parentWidget()) || insideScrolledContents(w, &window)))
            continue;
        if (!w->parentWidget()->rect().contains(w->geometry()))
            cut << QStringLiteral("%1 outside (%2,%3 %4x%5 in %6x%7)")
                       .arg(name(w))
                       .arg(w->x())
                       .arg(w->y())
                       .arg(w->width())
                       .arg(w->height())
                       .arg(w->parentWidget()->width())
                       .arg(w->parentWidget()->height());
        if (auto *label = qobject_cast<QLabel *>(w); label && !label->wordWrap() && !label->text().isEmpty()
            && label->pixmap().isNull() && label->width() < label->sizeHint().width() - 1)
            cut << QStringLiteral("%1 \"%2\" cut (%3 of %4)")
                       .arg(name(w), label->text())
                       .arg(label->width())
                       .arg(label->sizeHint().width());
        // A label that wraps its text needs the height of every line.
        if (auto *label = qobject_cast<QLabel *>(w); label && label->wordWrap() && !label->text().isEmpty()
            && label->height() < label->heightForWidth(label->width()) - 1)
            cut << QStringLiteral("%1 \"%2\" cut (%3 of %4 high)")
                       .arg(name(w), label->text())
                       .arg(label->height())
                       .arg(label->heightForWidth(label->width()));
        // A box the clerk cannot type into shows its whole text.
        if (auto *box = qobject_cast<QLineEdit *>(w); box && box->isReadOnly() && !box->text().isEmpty()) {
            const QMargins margins = box->textMargins();
            const int frame
                = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) : 0;
            const int width = box->width() - 2 * frame - margins.left() - margins.right() - 4;
            if (width < box->fontMetrics().horizontalAdvance(box->text()))
                cut << QStringLiteral("%1 \"%2\" cut (%3 of %4)")
                           .arg(name(w), box->text())
                           .arg(width)
                           .arg(box->fontMetrics().horizontalAdvance(box->text()));
        }
        if (auto *button = qobject_cast<QPushButton *>(w); button && !button->text().isEmpty()) {
            const int room = captionRoom(*button);
            const int needed = captionNeeds(*button);
            if (room < needed)
                cut << QStringLiteral("%1 \"%2\" cut (%3 of %4)").arg(name(w), button->text()).arg(room).arg(needed);
        }
        if (auto *button = qobject_cast<QAbstractButton *>(w); button && !qobject_cast<QPushButton *>(w)
            && !qobject_cast<QToolButton *>(w) && !button->text().isEmpty()
            && button->width() < button->sizeHint().width())
            cut << QStringLiteral("%1 \"%2\" cut (%3 of %4)")
                       .arg(name(w), button->text())
                       .arg(button->width())
                       .arg(button->sizeHint().width());
        if (auto *bar = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < bar->count(); ++i) {
                if (!bar->isTabVisible(i))
                    continue;
                const QRect tab = bar->tabRect(i);
                const int needed = bar->fontMetrics().horizontalAdvance(plain(bar->tabText(i)));
                if (tab.right() > bar->width() || tab.left() < 0 || tab.width() < needed + 4)
                    cut << QStringLiteral("%1 tab \"%2\" cut").arg(name(w), bar->tabText(i));
            }
        }
        if (auto *group = qobject_cast<QGroupBox *>(w); group && !group->title().isEmpty()
            && group->width() < group->fontMetrics().horizontalAdvance(plain(group->title())) + 16)
            cut << QStringLiteral("%1 title \"%2\" cut").arg(name(w), group->title());
        if (auto *header = qobject_cast<QHeaderView *>(w); header && header->orientation() == Qt::Horizontal) {
            const QFontMetrics metrics(header->font());
            const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 4;
            for (int i = 0; i < header->count(); ++i) {
                if (header->isSectionHidden(i) || header->sectionSize(i) == 0)
                    continue;
                const QString text = header->model()->headerData(i, Qt::Horizontal).toString();
                int needed = 0;
                for (const QString &line : text.split(QLatin1Char('\n')))
                    needed = std::max(needed, metrics.horizontalAdvance(line.trimmed()));
                if (needed > 0 && header->sectionSize(i) < needed + margins)
                    cut << QStringLiteral("%1 heading \"%2\" cut (%3 of %4)")
                               .arg(name(header), text)
                               .arg(header->sectionSize(i))
                               .arg(needed + margins);
                // A column beyond the list's width is in reach when the list scrolls to it.
                auto *view = qobject_cast<QAbstractScrollArea *>(header->parentWidget());
                const bool scrolls
                    = view && view->horizontalScrollBar()->isVisible() && view->horizontalScrollBar()->maximum() > 0;
                if (header->sectionPosition(i) + header->sectionSize(i) > header->width() + 1 && !scrolls)
                    cut << QStringLiteral("%1 column \"%2\" out of sight").arg(name(header), text);
            }
        }
    }
    return cut;
}

// Each tab page of the tab controls in `within` (tabs inside tabs as well) shown in turn
// by a click on its tab, and `check` run on it with `where` and the tab's caption.
void onEveryTab(QWidget *within, const QString &where, const std::function<void(const QString &)> &check)
{
    check(where);
    for (QTabWidget *tabs : within->findChildren<QTabWidget *>()) {
        // A tab control on a page of another is walked with that page.
        bool onAPage = false;
        for (const QWidget *p = tabs->parentWidget(); p && p != within; p = p->parentWidget())
            onAPage = onAPage || qobject_cast<const QTabWidget *>(p);
        if (onAPage || !tabs->isVisible())
            continue;
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabVisible(i) || !tabs->isTabEnabled(i))
                continue;
            if (i != tabs->currentIndex()) {
                ClerkInput::clickTab(tabs, i);
                if (QTest::currentTestFailed())
                    return;
                QTest::qWait(0);
            }
            onEveryTab(tabs->widget(i), where + QLatin1String(", tab ") + plain(tabs->tabText(i)), check);
        }
    }
}

} // namespace

namespace {

const QString kLongExamination
    = QStringLiteral("Civil Service Examination (Sub-professional) for Allied Health Workers");
const QString kLongVenue = QStringLiteral("Professional Regulation Commission, Regional Office VIII, Tacloban City");
const QString kLongAllowance = QStringLiteral("Hazard Pay of Public Health Workers (Magna Carta, Section 21)");
const QString kLongPosition = QStringLiteral("Administrative Officer IV (Human Resource Management Officer II)");
const QString kLongDepartment = QStringLiteral("Human Resource Management and Development Division");

// Records with texts as long as a clerk's real ones (a short fixture hides what a
// window cuts): an examination, an allowance of a large amount and a medical record
// of the employee the windows open on, whose position and department (shown in the
// record windows' profile header) have long names too.
void addLongRecords()
{
    for (const auto &[table, code, description] : {std::tuple("tbcExamTitle", "LX", kLongExamination),
             std::tuple("tbcExamVenue", "LV", kLongVenue), std::tuple("tbcAllowCode", "LA", kLongAllowance),
             std::tuple("tbcMedType", "LM",
                 QStringLiteral("Pre-employment Physical, Psychological and Drug Dependency Examination")),
             std::tuple("tbcPosition", "LP", kLongPosition), std::tuple("tbcDepartment", "LD", kLongDepartment)}) {
        TestSession::db().exec(
            QStringLiteral("INSERT INTO %1 (Code, Description) VALUES (?, ?)").arg(QLatin1String(table)),
            {QLatin1String(code), description});
    }
    TestSession::db().exec(QStringLiteral("INSERT INTO tbhExamination (EmpNum, ExamCode, ExamDate, Rating, VenueCode,"
                                          " Remarks) VALUES (?, 'LX', ?, '98.75', 'LV', ?)"),
        {kEmployee, QDate(2019, 6, 10),
            QStringLiteral("Passed with a rating high enough for the first-level eligibility of the office")});
    for (const auto &[code, amount] : {std::pair("LA", 1234567.89), std::pair("RA", 987654.32)}) {
        TestSession::db().exec(
            QStringLiteral("INSERT INTO tbhEmployeeAllowance (EmpNum, AllowCode, Amount, Percentage,"
                           " Active, DateGranted) VALUES (?, ?, ?, 0, 1, ?)"
                           " ON CONFLICT (EmpNum, AllowCode) DO UPDATE SET Amount = EXCLUDED.Amount"),
            {kEmployee, QLatin1String(code), amount, QDate(2020, 1, 15)});
    }
    TestSession::db().exec(
        QStringLiteral("INSERT INTO tbhMedicalRecord (EmpNum, MedCode, Description, DateFrom, DateTo,"
                       " Status) VALUES (?, 'LM', ?, ?, ?, ?)"),
        {kEmployee,
            QStringLiteral("Chest X-ray, complete blood count, urinalysis, drug test and psychological evaluation"),
            QDate(2021, 3, 1), QDate(2021, 3, 5),
            QStringLiteral("Fit to work; follow-up of the blood pressure with the company physician in six months")});
    for (const char *table : {"tbcEmployeeLeaveAdvance", "tbcEmployeeLeave"}) {
        TestSession::db().exec(
            QStringLiteral("INSERT INTO %1 (EmpNum, LeaveCode, DateFrom, DateTo, LeaveStatus, Remarks,"
                           " HalfDay, WithoutPay, Days) VALUES (?, '810', ?, ?, 1, ?, 0, 0, 10)")
                .arg(QLatin1String(table)),
            {kEmployee, QDate(2022, 8, 1), QDate(2022, 8, 12),
                QStringLiteral("Gynecological surgery, with the medical certificate of the attending physician")});
    }
}

// The windows that no menu command opens, each with what its opener hands it: the memo,
// the entry windows with a row of their lists, the windows and pickers that other
// windows' buttons open, the advance leaves of the employee file, the staff appraisal
// window, a badge's list, the birthday list.
const QList<std::pair<QString, QList<std::pair<const char *, QString>>>> &windowsNoMenuOpens()
{
    static const QList<std::pair<QString, QList<std::pair<const char *, QString>>>> windows{
        {QStringLiteral("frmMessage"), {}},
        {QStringLiteral("frmServiceRecordFile"), {}},
        {QStringLiteral("frmTrainingFile"), {}},
        {QStringLiteral("frmExaminationFile"),
            {{"ExaminationEmpnum", kEmployee}, {"ExaminationExamDate", QStringLiteral("06/10/2019")},
                {"ExaminationTitle", kLongExamination}, {"ExaminationTitleCode", QStringLiteral("LX")},
                {"ExaminationVenue", kLongVenue}, {"ExaminationVenueCode", QStringLiteral("LV")},
                {"ExaminationRating", QStringLiteral("98.75")}, {"ExaminationRemarks", QStringLiteral("Passed")}}},
        {QStringLiteral("frmAllowanceFile"),
            {{"AllowanceCode", QStringLiteral("LA")}, {"AllowanceTitle", QStringLiteral("LA - ") + kLongAllowance},
                {"Empnum", kEmployee}, {"EmpName", QStringLiteral("ANA DELA SANTOS")},
                {"Amount", QStringLiteral("1234567.89")}, {"DateGranted", QStringLiteral("01/15/2020")},
                {"Status", QStringLiteral("1 - ACTIVE")}, {"Calculation", QStringLiteral("01 - Fixed Amount")}}},
        {QStringLiteral("frmOvertimeFile"), {}},
        {QStringLiteral("frmDeleteAllowance"), {}},
        {QStringLiteral("frmCustomCalendarStatus"), {}},
        {QStringLiteral("frmSalaryList"), {}},
        {QStringLiteral("frmNOSI"), {}},
        {QStringLiteral("frmProvAddress"), {{"Empnum", kEmployee}}},
        {QStringLiteral("frmAppraisalStaff"), {}},
        {QStringLiteral("frmLeavesAdvance"), {{"GetEmpnum", kEmployee}}},
        {QStringLiteral("frmEvaluationList"), {}},
        {QStringLiteral("frmBirthdayList"), {}},
    };
    return windows;
}

} // namespace

// Every window the program opens, through each menu command that opens it and as other
// windows open it, on the screen (1366x768, and 1024x768 in tst_MainRoad_1024x768), with
// long texts in its lists and boxes: on each of its tabs every control lies inside what
// holds it, no caption, label, button, tab, description or read-only box is cut and
// every column heading of a list reads whole.
void tst_MainRoad::everyControlFitsItsWindow()
{
    Ui::ScriptedDialogs quiet;
    Ui::ScriptedDialogs::Install installed(quiet);
    addLongRecords();
    // The employee the windows open on holds the long position and department for this
    // test only; the tests after it find the employee as before.
    const QVariant position
        = TestSession::db().scalar(QStringLiteral("SELECT PositionCode FROM tbcMaster WHERE EmpNum = ?"), {kEmployee});
    const QVariant department = TestSession::db().scalar(
        QStringLiteral("SELECT DepartmentCode FROM tbcMaster WHERE EmpNum = ?"), {kEmployee});
    TestSession::db().exec(
        QStringLiteral("UPDATE tbcMaster SET PositionCode = 'LP', DepartmentCode = 'LD' WHERE EmpNum = ?"),
        {kEmployee});
    const auto restored = qScopeGuard([&] {
        TestSession::db().exec(
            QStringLiteral("UPDATE tbcMaster SET PositionCode = ?, DepartmentCode = ? WHERE EmpNum = ?"),
            {position, department, kEmployee});
    });
    QStringList problems;
    // What is cut in the window as opened, on each of its tabs, and in the employee
    // file also in view mode (its Add button's caption), under the way it was opened.
    const auto check = [&problems](Shell::MirraneWindow &window, const QString &opened) {
        if (window.placement() == Shell::MirraneWindow::Placement::TopLevel)
            QVERIFY2(QTest::qWaitForWindowExposed(&window, kWindowManagerWait), qPrintable(opened));
        QTest::qWait(0);
        // Each cut control once, where it was seen first.
        QSet<QString> seen;
        const auto collect = [&window, &seen, &problems](const QString &where) {
            for (const QString &cut : cutControls(window)) {
                if (!seen.contains(cut))
                    problems << where + QLatin1String(": ") + cut;
                seen.insert(cut);
            }
        };
        onEveryTab(&window, opened, collect);
        if (auto *addCancel = window.findChild<QPushButton *>(QStringLiteral("cmdAddCancel"));
            addCancel && addCancel->isVisible() && addCancel->text() == QLatin1String("Cancel")) {
            click(addCancel);
            QTRY_VERIFY_WITH_TIMEOUT(addCancel->text() != QLatin1String("Cancel"), kStepWait);
            collect(opened + QLatin1String(", view mode"));
        }
        // A list with nothing in it yet says so, rather than showing blank rows.
        const QString name = window.objectName();
        if (name == QLatin1String("frmBuildPosition") || name == QLatin1String("frmNOSI_Selection")) {
            for (const Ui::FlexGrid *grid : window.findChildren<Ui::FlexGrid *>()) {
                if (grid->isVisible() && !grid->hasPlaceholderRow())
                    problems << name + QLatin1String(": ") + grid->objectName() + QLatin1String(" shows blank rows");
            }
        }
    };
    // Every menu command that opens a window, as the menu sends it: the employee picked
    // for one employee, a department of several for a department (its walk shown).
    for (const Shell::Command &command : Shell::CommandTable::commands()) {
        if (command.kind == Shell::CommandKind::CodeTable
            || !Shell::WindowRegistry::instance().names().contains(command.target))
            continue;
        if (command.kind == Shell::CommandKind::EmployeeWindow)
            quiet.answerPick(command.value == EmployeeWindow::kOneEmployee ? kEmployee : QStringLiteral("NUR"));
        DispatchKey(command.key);
        Shell::MirraneWindow *window = Shell::WindowRegistry::instance().existing(command.target);
        if (!window || !window->isShown()) {
            problems << command.key + QLatin1String(": opens no window");
            continue;
        }
        check(*window, command.target + QLatin1String(" (") + command.key + QLatin1Char(')'));
        QVERIFY(!QTest::currentTestFailed());
        window->Unload();
    }
    // The windows that no menu command opens, as their openers open them.
    for (const auto &[name, properties] : windowsNoMenuOpens()) {
        Shell::MirraneWindow &window = Shell::WindowRegistry::instance().window(name);
        for (const auto &[property, value] : properties)
            window.setProtocolProperty(property, value);
        openAsTheMenuDoes(name);
        if (!window.isShown()) {
            problems << name + QLatin1String(": does not open");
            continue;
        }
        check(window, name);
        QVERIFY(!QTest::currentTestFailed());
        window.Unload();
    }
    Shell::WindowRegistry::instance().releaseAll();
    for (const QString &problem : std::as_const(problems))
        qWarning("%s", qPrintable(problem));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void tst_MainRoad::alertListShowsItsLastRow_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<int>("rows");
    QTest::newRow("contracts, a few") << "CONTRACT" << 3;
    QTest::newRow("contracts, a long list") << "CONTRACT" << 45;
    QTest::newRow("licences, a long list") << "PRC" << 45;
}

// The list an alert badge opens, as the badge opens it, with a few rows and with more
// than it can show: the clerk goes to its end with Ctrl+End and reads the last row
// whole, inside the window on the screen.
void tst_MainRoad::alertListShowsItsLastRow()
{
    QFETCH(QString, category);
    QFETCH(int, rows);

    const QString column
        = category == QLatin1String("PRC") ? QStringLiteral("PRCExpiryDate") : QStringLiteral("ContractEnd");
    const int listed = TestSession::db()
                           .scalar(QStringLiteral("SELECT COUNT(*) FROM tbcMaster WHERE %1 IS NOT NULL").arg(column))
                           .toInt();
    for (int i = listed; i < rows; ++i) {
        const QString number = QStringLiteral("A%1%2").arg(category.left(1)).arg(i, 3, 10, QLatin1Char('0'));
        TestSession::addEmployee(
            number, QStringLiteral("LISTED"), QStringLiteral("NUMBER %1").arg(i), QStringLiteral("ER"));
        TestSession::db().exec(QStringLiteral("UPDATE tbcMaster SET %1 = ?, ContractStart = ?, PRCNumber = ?"
                                              " WHERE EmpNum = ?")
                                   .arg(column),
            {Core::Clock::today().addDays(1 + i % 20), QDate(2024, 1, 1), QStringLiteral("0123456"), number});
    }

    int shown = 0;
    QStringList problems;
    t.dialogs().answerModal([&](QDialog &list) {
        waitActive(list);
        auto *grid = list.findChild<Ui::FlexGrid *>(QStringLiteral("mshList"));
        if (!grid)
            return int(QDialog::Rejected);
        shown = grid->Rows() - grid->FixedRows();
        clickInto(grid);
        key(Qt::Key_End, Qt::ControlModifier);
        const auto lastRow
            = [grid] { return grid->visualRect(grid->model()->index(grid->model()->rowCount() - 1, 0)); };
        std::ignore = QTest::qWaitFor(
            [&] { return lastRow().top() >= 0 && lastRow().bottom() < grid->viewport()->height(); }, kStepWait);
        const QRect last = lastRow();
        if (last.top() < 0 || last.bottom() >= grid->viewport()->height())
            problems << QStringLiteral("last row at %1..%2 in a view %3 high")
                            .arg(last.top())
                            .arg(last.bottom())
                            .arg(grid->viewport()->height());
        const QRect onScreen(grid->viewport()->mapToGlobal(QPoint(0, 0)), grid->viewport()->size());
        if (!list.screen()->availableGeometry().contains(onScreen))
            problems << QStringLiteral("the list runs off the screen");
        if (const QRect screen = list.screen()->availableGeometry(); !screen.contains(frameWithin(list, screen)))
            problems << QStringLiteral("the window runs off the screen");
        for (const QString &cut : cutControls(list))
            problems << cut;
        return int(QDialog::Rejected);
    });
    Shell::MirraneWindow &list = Shell::WindowRegistry::instance().window(QStringLiteral("frmEvaluationList"));
    list.setProtocolProperty("strCategory", category);
    list.setWindowTitle(QStringLiteral("LIST OF EMPLOYEES"));
    list.ShowModal();
    QVERIFY2(t.dialogs().unexpected().isEmpty(), qPrintable(t.dialogs().unexpected().join(QLatin1Char('\n'))));
    QCOMPARE(shown, rows);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void tst_MainRoad::companyProfileClosesByEscAfterSave_data()
{
    QTest::addColumn<bool>("tab"); // a Tab before Esc
    QTest::addColumn<bool>("late"); // the window manager late with every hand-over of the focus
    QTest::newRow("Esc") << false << false;
    QTest::newRow("Tab, Esc") << true << false;
    QTest::newRow("Esc, the window manager late") << false << true;
}

// The company profile from the menu, a box typed into, Save with the mouse, Yes and OK
// on screen: Esc closes it wherever the save left the focus, also after a Tab, and also
// when the window manager has handed the focus to neither box nor back when they close.
void tst_MainRoad::companyProfileClosesByEscAfterSave()
{
    QFETCH(bool, tab);
    QFETCH(bool, late);
    MessagesOnScreen onScreen(t.dialogs());
    chooseMenu(mainWindow().menuBar(), QStringLiteral("Setup"), QStringLiteral("Company Profile..."));
    auto *profile = Shell::WindowRegistry::instance().existing(QStringLiteral("frmCompanySetup"));
    QVERIFY(profile);
    verifyActiveWithFocus(*profile);
    typeInto(profile->findChild<QWidget *>(QStringLiteral("txtFileValue41")),
        tab ? QStringLiteral("SAN ROQUE") : QStringLiteral("POBLACION"));
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    std::optional<LateWindowManager> lateManager;
    if (late)
        lateManager.emplace();
    click(profile->findChild<QPushButton *>(QStringLiteral("cmdSave")));
    QVERIFY2(messages(t).size() == 2, qPrintable(asked(t)));
    QCOMPARE(messages(t).last().prompt, QStringLiteral("Company Profile File(s) has been successfully saved."));
    if (late)
        verifyKeepsTheKeys(*profile);
    else
        verifyActiveWithFocus(*profile);
    lateManager.reset();

    if (tab)
        key(Qt::Key_Tab);
    key(Qt::Key_Escape);
    QTRY_VERIFY2_WITH_TIMEOUT(
        !profile->isShown(), qPrintable(focused() ? describe(focused()) : QStringLiteral("no focus")), kStepWait);
    QCOMPARE(messages(t).size(), 2);
}

namespace {

// What the clerk types at the end of the focused box goes into it; Esc then closes the
// window, its change let go.
void typeAtTheEndAndClose(WindowTest &t, Shell::MirraneWindow &window, const QString &typed)
{
    auto *box = qobject_cast<QLineEdit *>(focused());
    QVERIFY2(box, qPrintable(describe(focused())));
    const QString before = box->text();
    key(Qt::Key_End);
    type(typed);
    QCOMPARE(box->text(), before + typed);

    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    key(Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!window.isShown(), kStepWait);
}

} // namespace

// F3 in the company profile's ZIP code box opens its pick list on screen, and the clerk
// closes it with Esc before the window manager has handed it the focus (nor back): the
// profile has the keys again, and what she types goes into its focused box.
void tst_MainRoad::pickListClosedBeforeTheWindowManagerGivesTheKeysBack()
{
    MessagesOnScreen onScreen(t.dialogs(), MessagesOnScreen::Modals::OnScreenClosedByEsc);
    chooseMenu(mainWindow().menuBar(), QStringLiteral("Setup"), QStringLiteral("Company Profile..."));
    auto *profile = Shell::WindowRegistry::instance().existing(QStringLiteral("frmCompanySetup"));
    QVERIFY(profile);
    verifyActiveWithFocus(*profile);
    auto *zip = profile->findChild<QLineEdit *>(QStringLiteral("txtFileValue42"));
    QVERIFY(zip);
    clickTabOf(zip);
    clickInto(zip);
    {
        LateWindowManager late;
        key(Qt::Key_F3);
        QCOMPARE(onScreen.shownModals(), QStringList{QStringLiteral("Bindora::PickWindow")});
        verifyKeepsTheKeys(*profile);
    }
    QVERIFY(!QTest::currentTestFailed());
    typeAtTheEndAndClose(t, *profile, QStringLiteral("7"));
}

// Qt takes a message box for active as it shows; one answered before the window manager
// has even moved the input focus to it leaves the input focus, and the window manager's
// active window, where they were. Qt is then left without an active window (as here)
// while the display has nothing to report: the profile takes the keys again all the same.
void tst_MainRoad::activationLostWhileTheDisplayKeepsTheFocus()
{
    chooseMenu(mainWindow().menuBar(), QStringLiteral("Setup"), QStringLiteral("Company Profile..."));
    auto *profile = Shell::WindowRegistry::instance().existing(QStringLiteral("frmCompanySetup"));
    QVERIFY(profile);
    verifyActiveWithFocus(*profile);
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(nullptr);
    QT_WARNING_POP
    verifyKeepsTheKeys(*profile);
    QVERIFY(!QTest::currentTestFailed());
    typeAtTheEndAndClose(t, *profile, QStringLiteral("9"));
}

namespace {

// A box as the clerk left it: its text, the cursor in it, and no selection.
struct BoxAsLeft {
    QLineEdit *box = nullptr;
    QString text;
    int cursor = 0;
};

// The clerk clicks into `box`, goes to its end, types `typed` and steps one to the left.
BoxAsLeft typeIntoAndStepBack(QLineEdit *box, const QString &typed)
{
    clickTabOf(box);
    clickInto(box);
    // The box selects its text after the click, before the clerk's next key.
    QCoreApplication::processEvents();
    key(Qt::Key_End);
    type(typed);
    key(Qt::Key_Left);
    return {box, box->text(), box->cursorPosition()};
}

// The keys are back in the box as the clerk left it: the same text, no selection, the
// cursor where it was; the next letter goes in there and replaces nothing.
void verifyTypingGoesOn(Shell::MirraneWindow &window, const BoxAsLeft &left)
{
    verifyActiveWithFocus(window);
    QTRY_VERIFY2_WITH_TIMEOUT(focused() == left.box, qPrintable(whereTheFocusIs()), kStepWait);
    // A late selection (after the focus change) has its chance to show.
    QTest::qWait(50);
    QCOMPARE(left.box->text(), left.text);
    QVERIFY2(!left.box->hasSelectedText(), qPrintable(left.box->selectedText()));
    QCOMPARE(left.box->cursorPosition(), left.cursor);
    type(QStringLiteral("Z"));
    QCOMPARE(left.box->text(), left.text.left(left.cursor) + QLatin1Char('Z') + left.text.mid(left.cursor));
}

// The clerk clicks into the position level editor's list and closes the editor by Esc or
// by its title bar's close button.
void clickIntoAndClose(Shell::MirraneWindow &levels, const QString &close)
{
    auto *grid = levels.findChild<Ui::FlexGrid *>(QStringLiteral("mshList"));
    QVERIFY(grid);
    clickThroughTheWindowManager(levels);
    QVERIFY(!QTest::currentTestFailed());
    clickCell(grid, 0, 0);
    QTRY_VERIFY_WITH_TIMEOUT(holdsFocus(grid), kStepWait);
    if (close == QLatin1String("Esc"))
        key(Qt::Key_Escape);
    else
        askTheWindowManager(levels, "_NET_CLOSE_WINDOW", {XCB_CURRENT_TIME, 2});
    QTRY_VERIFY_WITH_TIMEOUT(!levels.isShown(), kWindowManagerWait);
}

// Opens the position level editor from the menu over the window the clerk works in,
// and closes it after a click into its list.
void openAndCloseTheLevelEditor(const QString &close)
{
    chooseMenuPath(mainWindow().menuBar(),
        {QStringLiteral("Setup"), QStringLiteral("Main Build Files"), QStringLiteral("Position Level")});
    auto *levels = Shell::WindowRegistry::instance().existing(QStringLiteral("frmPositionLevel"));
    QVERIFY(levels);
    verifyActiveWithFocus(*levels);
    clickIntoAndClose(*levels, close);
}

} // namespace

void tst_MainRoad::theClerksBoxComesBackAsItWas_data()
{
    QTest::addColumn<int>("box"); // the employee file's box the clerk types in
    QTest::addColumn<QString>("way"); // what takes the keys away and gives them back
    for (const int box : {EmployeeFile::BirthPlaceBox, EmployeeFile::MaidenNameBox}) {
        const char *name = box == EmployeeFile::BirthPlaceBox ? "Birthplace" : "Maiden Name";
        for (const char *way : {"F9, Esc", "F10, Esc", "F9, the same employee"})
            QTest::addRow("%s, %s", name, way) << box << QString::fromLatin1(way);
    }
    const std::pair<int, const char *> others[]
        = {{EmployeeFile::BirthPlaceBox, "save question, No"}, {EmployeeFile::NationalityBox, "F3, Esc"},
            {EmployeeFile::BirthPlaceBox, "level editor, Esc"}, {EmployeeFile::MaidenNameBox, "level editor, Close"}};
    for (const auto &[box, way] : others)
        QTest::addRow("box %d, %s", box, way) << box << QString::fromLatin1(way);
}

// The clerk types in a box of the employee file and leaves the cursor inside its text;
// a re-pick cancelled or ended on the same employee, a message answered, a pick list
// closed with Esc, or a window of its own closed over it: the same box has the keys
// again, its text and cursor as they were, and the next letter goes in there.
void tst_MainRoad::theClerksBoxComesBackAsItWas()
{
    QFETCH(int, box);
    QFETCH(QString, way);
    frmEmployeeFile &w = openEmployeeFile(t, kEmployee);
    const BoxAsLeft left = typeIntoAndStepBack(w.form().txtFileValue[std::size_t(box)], QStringLiteral("ILO"));
    QVERIFY(!QTest::currentTestFailed());
    {
        const auto modals = way.endsWith(QLatin1String("Esc")) && !way.startsWith(QLatin1String("level"))
            ? MessagesOnScreen::Modals::OnScreenClosedByEsc
            : MessagesOnScreen::Modals::Scripted;
        MessagesOnScreen onScreen(t.dialogs(), modals);
        if (way.startsWith(QLatin1String("F9")) || way.startsWith(QLatin1String("F10"))) {
            if (way.endsWith(QLatin1String("same employee")))
                pickByTyping(t, kEmployee);
            key(way.startsWith(QLatin1String("F9")) ? Qt::Key_F9 : Qt::Key_F10);
        } else if (way == QLatin1String("save question, No")) {
            t.dialogs().answerMessage(Ui::Msg::AnswerNo);
            key(Qt::Key_F2);
            QCOMPARE(messages(t).size(), 1);
            QCOMPARE(messages(t).first().prompt, QStringLiteral("Are you sure you want to save the changes?"));
        } else if (way == QLatin1String("F3, Esc")) {
            key(Qt::Key_F3);
            QCOMPARE(onScreen.shownModals().size(), 1);
        } else {
            openAndCloseTheLevelEditor(way.section(QLatin1String(", "), 1));
        }
        QVERIFY(!QTest::currentTestFailed());
        verifyTypingGoesOn(w, left);
    }
    QVERIFY(!QTest::currentTestFailed());
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    key(Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!w.isShown(), kStepWait);
}

void tst_MainRoad::aRecordWindowComesBackAsItWasAfterARepick_data()
{
    QTest::addColumn<QString>("menu"); // the File menu's item that opens the window
    QTest::addColumn<QString>("window");
    QTest::addColumn<QKeyCombination>("repick");
    QTest::addColumn<bool>("same"); // the same employee picked, else the pick cancelled
    QTest::newRow("trainings, F9, Esc") << "Trainings"
                                        << "frmTraining" << QKeyCombination(Qt::Key_F9) << false;
    QTest::newRow("trainings, F9, the same employee") << "Trainings"
                                                      << "frmTraining" << QKeyCombination(Qt::Key_F9) << true;
    QTest::newRow("trainings, F10, Esc") << "Trainings"
                                         << "frmTraining" << QKeyCombination(Qt::Key_F10) << false;
    QTest::newRow("service record, F9, Esc") << "Service Record"
                                             << "frmServiceRecord" << QKeyCombination(Qt::Key_F9) << false;
}

// A per-employee record window re-picked from its keys and the pick cancelled or ended on
// the same employee: the window comes back with the keys where the clerk had them, on the
// same row of its list.
void tst_MainRoad::aRecordWindowComesBackAsItWasAfterARepick()
{
    QFETCH(QString, menu);
    QFETCH(QString, window);
    QFETCH(QKeyCombination, repick);
    QFETCH(bool, same);
    pickByTyping(t, kEmployee);
    chooseMenu(mainWindow().menuBar(), QStringLiteral("File"), menu);
    auto *records = Shell::WindowRegistry::instance().existing(window);
    QVERIFY(records);
    verifyActiveWithFocus(*records);
    QWidget *keys = focused();
    const auto *list = qobject_cast<QAbstractItemView *>(keys);
    const QModelIndex row = list ? list->currentIndex() : QModelIndex();
    {
        MessagesOnScreen onScreen(
            t.dialogs(), same ? MessagesOnScreen::Modals::Scripted : MessagesOnScreen::Modals::OnScreenClosedByEsc);
        if (same)
            pickByTyping(t, kEmployee);
        key(repick.key(), repick.keyboardModifiers());
        QTRY_VERIFY_WITH_TIMEOUT(t.dialogs().records().size() > 0, kStepWait);
        verifyActiveWithFocus(*records);
    }
    QTRY_VERIFY2_WITH_TIMEOUT(focused() == keys, qPrintable(whereTheFocusIs()), kStepWait);
    if (list)
        QCOMPARE(list->currentIndex(), row);
    key(Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!records->isShown(), kStepWait);
}

void tst_MainRoad::closingTheLevelEditorGivesTheKeysToTheWindowUnderIt_data()
{
    QTest::addColumn<QString>("close");
    QTest::addColumn<bool>("typed"); // the clerk typed in the position file's box first
    QTest::newRow("Esc") << "Esc" << false;
    QTest::newRow("Close") << "Close" << false;
    QTest::newRow("Esc, box typed in") << "Esc" << true;
    QTest::newRow("Close, box typed in") << "Close" << true;
}

// The level editor open, the position file opened under it from the menu (a box of it
// typed in, or not), then a click into the editor's list: closing the editor gives the
// keys to the position file, to the box as the clerk left it.
void tst_MainRoad::closingTheLevelEditorGivesTheKeysToTheWindowUnderIt()
{
    QFETCH(QString, close);
    QFETCH(bool, typed);
    // The clerk's desktop: the contract badge shows (a contract ends within the month).
    mainWindow().tmrExpiringContract().start(1);
    QTRY_VERIFY_WITH_TIMEOUT(!mainWindow().tmrExpiringContract().isActive(), kStepWait);
    const QStringList menu{QStringLiteral("Setup"), QStringLiteral("Main Build Files")};
    chooseMenuPath(mainWindow().menuBar(), menu + QStringList{QStringLiteral("Position Level")});
    auto *levels = Shell::WindowRegistry::instance().existing(QStringLiteral("frmPositionLevel"));
    QVERIFY(levels);
    verifyActiveWithFocus(*levels);
    // The clerk goes to the main window's menu: the window manager activates the main window.
    clickThroughTheWindowManager(mainWindow());
    QVERIFY(!QTest::currentTestFailed());
    chooseMenuPath(mainWindow().menuBar(), menu + QStringList{QStringLiteral("Employee List per Positions")});
    auto *positions = Shell::WindowRegistry::instance().existing(QStringLiteral("frmBuildPosition"));
    QVERIFY(positions);
    verifyActiveWithFocus(*positions);
    auto *box = qobject_cast<QLineEdit *>(focused());
    QVERIFY2(box, qPrintable(whereTheFocusIs()));
    const BoxAsLeft left
        = typed ? typeIntoAndStepBack(box, QStringLiteral("AB")) : BoxAsLeft{box, box->text(), box->cursorPosition()};
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(!box->hasSelectedText());

    clickIntoAndClose(*levels, close);
    QVERIFY(!QTest::currentTestFailed());
    verifyTypingGoesOn(*positions, left);
    QVERIFY(!QTest::currentTestFailed());
    // Esc closes it: the keys reach the window itself.
    key(Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!positions->isShown(), kStepWait);
}

// ---------------------------------------------------------------------------------
// The keys where the clerk expects them.

namespace {

// A key where the clerk's keys go while a menu may be open: into the open menu, else
// into the focused widget.
void keyToMenuOrFocus(int pressed)
{
    QWidget *target = QApplication::activePopupWidget();
    if (!target)
        target = focused();
    QVERIFY2(target, "no widget has the focus");
    QTest::keyClick(target, Qt::Key(pressed));
}

// The text of a box of one line or of several.
QString textOf(const QWidget *box)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(box))
        return line->text();
    if (const auto *memo = qobject_cast<const QPlainTextEdit *>(box))
        return memo->toPlainText();
    return QString();
}

} // namespace

void tst_MainRoad::aPickedEmployeeComesWithHisNumberSelected_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("F9, another employee") << "F9";
    QTest::newRow("F9, another employee, typing given up") << "F9, typed";
    QTest::newRow("File menu, the file closed") << "menu";
    QTest::newRow("File menu, over the open file") << "menu, open";
}

// The employee file opened on a picked employee gives the keys to his number, selected
// whole: the clerk's next key replaces it.
void tst_MainRoad::aPickedEmployeeComesWithHisNumberSelected()
{
    QFETCH(QString, way);
    const QString other = QStringLiteral("00015");
    {
        MessagesOnScreen onScreen(t.dialogs());
        if (way != QLatin1String("menu")) {
            frmEmployeeFile &w = openEmployeeFile(t, kEmployee);
            if (way.endsWith(QLatin1String("typed")))
                typeIntoAndStepBack(w.form().txtFileValue[EmployeeFile::BirthPlaceBox], QStringLiteral("Q"));
        }
        QVERIFY(!QTest::currentTestFailed());
        pickByTyping(t, other);
        // The typing given up for the other employee.
        if (way.endsWith(QLatin1String("typed")))
            t.dialogs().answerMessage(Ui::Msg::AnswerYes);
        if (way.startsWith(QLatin1String("F9")))
            key(Qt::Key_F9);
        else
            chooseMenu(mainWindow().menuBar(), QStringLiteral("File"), QStringLiteral("Employees File..."));
        frmEmployeeFile &w = employeeFile();
        QTRY_VERIFY2_WITH_TIMEOUT(w.ModeKey() == other, qPrintable(asked(t)), kStepWait);
        verifyActiveWithFocus(w);
    }
    frmEmployeeFile &w = employeeFile();
    QLineEdit *number = w.form().txtFileValue[EmployeeFile::EmpNumBox];
    QTRY_VERIFY2_WITH_TIMEOUT(focused() == number, qPrintable(whereTheFocusIs()), kStepWait);
    QTRY_COMPARE_WITH_TIMEOUT(number->selectedText(), other, kStepWait);
    type(QStringLiteral("7"));
    QCOMPARE(number->text(), QStringLiteral("7"));
    // The number as it was, and the window closed.
    key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(number->text(), other);
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    key(Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!w.isShown(), kStepWait);
}

void tst_MainRoad::leavingTheMenuBarGivesTheBoxBackAsItWas_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Alt+F, Esc, Esc") << "Alt+F";
    QTest::newRow("a click on File, Esc, Esc") << "click";
    QTest::newRow("a message answered, Alt+F, Esc, Esc") << "message, Alt+F";
}

// The clerk opens the main menu from a box of the employee file and leaves it with Esc:
// the box has the keys again as the clerk left it, its text not selected.
void tst_MainRoad::leavingTheMenuBarGivesTheBoxBackAsItWas()
{
    QFETCH(QString, way);
    frmEmployeeFile &w = openEmployeeFile(t, kEmployee);
    const BoxAsLeft left = typeIntoAndStepBack(w.form().txtFileValue[EmployeeFile::BirthPlaceBox], QStringLiteral("Q"));
    QVERIFY(!QTest::currentTestFailed());
    {
        MessagesOnScreen onScreen(t.dialogs());
        if (way.startsWith(QLatin1String("message"))) {
            t.dialogs().answerMessage(Ui::Msg::AnswerNo);
            key(Qt::Key_F2);
            QCOMPARE(messages(t).size(), 1);
            verifyActiveWithFocus(w);
        }
        QMenuBar *bar = mainWindow().menuBar();
        if (way.endsWith(QLatin1String("Alt+F"))) {
            key(Qt::Key_F, Qt::AltModifier);
        } else {
            QAction *file = bar->actions().value(0);
            QVERIFY(file && plain(file->text()) == QLatin1String("File"));
            pointAt(bar, bar->actionGeometry(file).center());
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file).center());
        }
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activePopupWidget(), kStepWait);
        keyToMenuOrFocus(Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activePopupWidget(), kStepWait);
        keyToMenuOrFocus(Qt::Key_Escape);
        verifyTypingGoesOn(w, left);
    }
    QVERIFY(!QTest::currentTestFailed());
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    key(Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!w.isShown(), kStepWait);
}

void tst_MainRoad::aSheetComesBackToTheClerksBoxAfterACancelledRepick_data()
{
    QTest::addColumn<QString>("menu"); // the File menu's item that opens the sheet
    QTest::addColumn<QString>("box"); // the box the clerk types in
    QTest::newRow("medical record") << "Medical Record"
                                    << "txtFileValue8";
    QTest::newRow("accomplishments") << "Accomplishments"
                                     << "txtFileValue7";
    QTest::newRow("education") << "Education"
                               << "txtFileValue10";
    QTest::newRow("memberships") << "Memberships"
                                 << "txtFileValue10";
}

// The clerk types in a box of a sheet, clicks its Employee button and closes the pick
// list with Esc: the box has the keys again, and the next letter goes on after the typed.
void tst_MainRoad::aSheetComesBackToTheClerksBoxAfterACancelledRepick()
{
    QFETCH(QString, menu);
    QFETCH(QString, box);
    pickByTyping(t, kEmployee);
    chooseMenu(mainWindow().menuBar(), QStringLiteral("File"), menu);
    auto *sheet = qobject_cast<Shell::RecordFrame *>(activeDocument() ? activeDocument()->widget() : nullptr);
    QVERIFY(sheet);
    verifyActiveWithFocus(*sheet);
    key(Qt::Key_A, Qt::ControlModifier);
    auto *typed = sheet->findChild<QWidget *>(box);
    QVERIFY(typed);
    clickInto(typed);
    // The box selects its text after the click, before the clerk's next key.
    QCoreApplication::processEvents();
    key(Qt::Key_End);
    const QString before = textOf(typed);
    type(QStringLiteral("QQ"));
    {
        MessagesOnScreen onScreen(t.dialogs(), MessagesOnScreen::Modals::OnScreenClosedByEsc);
        click(sheet->repickButtons().at(std::size_t(sheet->settings().individualButton)));
        QTRY_COMPARE_WITH_TIMEOUT(onScreen.shownModals().size(), 1, kStepWait);
        verifyActiveWithFocus(*sheet);
    }
    QTRY_VERIFY2_WITH_TIMEOUT(focused() == typed, qPrintable(whereTheFocusIs()), kStepWait);
    type(QStringLiteral("Z"));
    QCOMPARE(textOf(typed), before + QStringLiteral("QQZ"));
    key(Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!sheet->isShown(), kStepWait);
}

// Tab in the accomplishment list goes on to the window's next control, as in the other
// record windows' lists.
void tst_MainRoad::tabLeavesTheAccomplishmentList()
{
    for (const char *code : {"AC1", "AC2"})
        TestSession::db().exec(
            QStringLiteral("INSERT INTO tbhEmployeeAccomp (EmpNum, AccompCode, DateGranted) VALUES (?, ?, ?)"),
            {QStringLiteral("00015"), QLatin1String(code), QDate(2019, 3, 1)});
    const auto restore = qScopeGuard([] {
        TestSession::db().exec(
            QStringLiteral("DELETE FROM tbhEmployeeAccomp WHERE EmpNum = ?"), {QStringLiteral("00015")});
    });
    pickByTyping(t, QStringLiteral("00015"));
    chooseMenu(mainWindow().menuBar(), QStringLiteral("File"), QStringLiteral("Accomplishments"));
    auto *sheet = qobject_cast<Shell::RecordFrame *>(activeDocument() ? activeDocument()->widget() : nullptr);
    QVERIFY(sheet && sheet->formName() == QLatin1String("frmAccomp"));
    verifyActiveWithFocus(*sheet);
    QTRY_VERIFY2_WITH_TIMEOUT(focused() == sheet->list(), qPrintable(whereTheFocusIs()), kStepWait);
    key(Qt::Key_Tab);
    QVERIFY2(focused() != sheet->list() && holdsFocus(sheet), qPrintable(whereTheFocusIs()));
    key(Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!sheet->isShown(), kStepWait);
}

QTEST_MAIN(tst_MainRoad)
#include "tst_MainRoad.moc"
