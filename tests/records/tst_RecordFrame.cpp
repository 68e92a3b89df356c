#include "WindowTest.h"

#include "platform/ui/EntryBox.h"
#include "platform/ui/FlexGrid.h"
#include "records/frmTraining.h"
#include "shell/Dispatcher.h"
#include "shell/MenuControl.h"
#include "shell/ProgressWait.h"
#include "shell/RecordFrame.h"
#include "shell/WindowKit.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

using Shell::EmployeeWindow;
using Shell::MirraneWindow;
using Shell::RecordFrame;
using Record = Ui::ScriptedDialogs::Record;
using Kind = Ui::ScriptedDialogs::Kind;

// The training window with edits of its own: a box whose typing marks the window
// changed until it is "saved". Registered under the training window's name before the
// program registers its windows, so the dispatcher and the record buttons reach it.
class tstEditedTraining : public frmTraining {
    Q_OBJECT

public:
    QLineEdit *edit = nullptr;
    bool changed = false;
    int unloads = 0;

    bool hasUnsavedChanges() const override { return changed; }

protected:
    void buildContent(QWidget *area) override
    {
        edit = new QLineEdit(area);
        edit->setObjectName(QStringLiteral("txtEdited"));
        (new QVBoxLayout(area))->addWidget(edit);
        connect(edit, &QLineEdit::textEdited, this, [this] { changed = true; });
    }
    void onUnload() override
    {
        ++unloads;
        changed = false;
    }
};

// A plain child window for the modal show and the progress window.
class tstChild : public MirraneWindow {
    Q_OBJECT

public:
    tstChild()
        : MirraneWindow(Placement::Child)
    {
    }

protected:
    void setupControls(QWidget *body) override { (new QVBoxLayout(body))->addWidget(new QLineEdit(body)); }
};

// The per-employee record frame on the program's windows: opening through the
// dispatcher, the department walk, the re-pick, the record buttons, the unsaved-changes
// questions, and the window protocol around it (modal child, progress window, Exit).
class tst_RecordFrame : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void opensOnADepartment_data();
    void opensOnADepartment();
    void controlsNameTheirKeys_data();
    void controlsNameTheirKeys();
    void buttonsWithoutAnActionShowIt_data();
    void buttonsWithoutAnActionShowIt();
    void allowanceWalkShowsItsKeys_data();
    void allowanceWalkShowsItsKeys();
    void walksTheDepartment_data();
    void walksTheDepartment();
    void oneEmployeeDepartmentHasNoWalk();
    void emptyDepartmentIsRefusedOnce_data();
    void emptyDepartmentIsRefusedOnce();
    void headerAndEmptyList();
    void repickGoesThroughTheDispatcher();
    void recordButtonsReopenTheWindow();
    void unsavedChangesAreAskedFor_data();
    void unsavedChangesAreAskedFor();
    void modalChildBlocksTheMenu();
    void progressWindowHidesTheWholeChild();
    // Last: it ends the session.
    void exitAsksAndUnloadsHiddenWindows();

private:
    static RecordFrame &frame(const QString &name) { return Shell::Window<RecordFrame>(name); }
    static tstEditedTraining &training()
    {
        return static_cast<tstEditedTraining &>(Shell::Window<RecordFrame>(QStringLiteral("frmTraining")));
    }
    static QString header(RecordFrame &w, int box) { return w.form().txtFileValue[std::size_t(box)]->text(); }
    static Record message(const QString &prompt, int style, const QString &title)
    {
        return {Kind::Message, prompt, style, title};
    }

    WindowTest t;
};

const QString kLast = QStringLiteral("You are at the LAST Employee of this Department.");
const QString kFirst = QStringLiteral("You are at the FIRST Employee of this Department.");
const QString kAskExit = QStringLiteral("File has not been saved. Do you wish to exit?");

void tst_RecordFrame::initTestCase()
{
    Shell::WindowRegistry::instance().add(QStringLiteral("frmTraining"), [] { return new tstEditedTraining; });
    QVERIFY(t.start("MirraneRecordFrameTest"));
    TestSession::addDepartment(QStringLiteral("NUR"), QStringLiteral("Nursing Service"));
    TestSession::addDepartment(QStringLiteral("ER"), QStringLiteral("Emergency Room"));
    TestSession::addDepartment(QStringLiteral("LAB"), QStringLiteral("Laboratory"));
    TestSession::addEmployee(
        QStringLiteral("00017"), QStringLiteral("Santos"), QStringLiteral("Maria"), QStringLiteral("NUR"));
    TestSession::addEmployee(
        QStringLiteral("00012"), QStringLiteral("Abad"), QStringLiteral("Luis"), QStringLiteral("NUR"));
    TestSession::addEmployee(
        QStringLiteral("00030"), QStringLiteral("Cruz"), QStringLiteral("Rosa"), QStringLiteral("NUR"));
    TestSession::addEmployee(
        QStringLiteral("00020"), QStringLiteral("Lim"), QStringLiteral("Paolo"), QStringLiteral("ER"));
    TestSession::db().exec(QStringLiteral("UPDATE tbcMaster SET Middlename = ? WHERE EmpNum = ?"),
        {QStringLiteral("Dizon"), QStringLiteral("00017")});
}

void tst_RecordFrame::cleanupTestCase()
{
    t.stop();
}

void tst_RecordFrame::init()
{
    t.begin();
}

void tst_RecordFrame::cleanup()
{
    t.end();
}

void tst_RecordFrame::opensOnADepartment_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("walks");

    const struct {
        const char *kind;
        const char *window;
    } windows[] = {
        {"", "frmEmployeeFile"},
        {"ServiceRecord", "frmServiceRecord"},
        {"MedicalRecord", "frmMedicalRecord"},
        {"Training", "frmTraining"},
        {"Examination", "frmExamination"},
        {"Education", "frmEducation"},
        {"Membership", "frmMembership"},
        {"Accomplishment", "frmAccomp"},
        {"Allowance", "frmAllowance"},
        {"Overtime", "frmOvertime"},
        {"Attendance", "frmAttendance"},
    };
    for (const auto &w : windows) {
        QTest::newRow(w.window) << QStringLiteral("keyEmployees%1Department").arg(QLatin1String(w.kind))
                                << QString::fromLatin1(w.window)
                                // The allowance list acts on one employee only.
                                << (QLatin1String(w.window) != QLatin1String("frmAllowance"));
    }
}

// Each per-employee window opens on a department through the dispatcher: the first
// employee, the pointer, and the walk buttons with two or more employees.
void tst_RecordFrame::opensOnADepartment()
{
    QFETCH(QString, key);
    QFETCH(QString, window);
    QFETCH(bool, walks);

    t.pick(QStringLiteral("NUR"));
    DispatchKey(key);
    RecordFrame &w = frame(window);
    QVERIFY(w.isShown());
    QCOMPARE(w.ViewMode(), EmployeeWindow::kDepartment);
    // The allowance list shows its walk controls, but walks no list.
    QVERIFY(w.pointerShown() || !walks);
    if (!walks) {
        QCOMPARE(w.EmployeeCount, qint16(0));
        return;
    }
    QCOMPARE(w.EmployeeCount, qint16(3));
    QCOMPARE(w.pointerBox()->text(), QStringLiteral("1 of 3"));
    if (w.settings().profileHeader)
        QCOMPARE(header(w, 0), QStringLiteral("00012"));
}

void tst_RecordFrame::controlsNameTheirKeys_data()
{
    QTest::addColumn<QString>("kind"); // of the department key keyEmployees<kind>Department
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("tips"); // of the next and the previous button
    QTest::addColumn<QStringList>("labels"); // beside the re-pick buttons, in their order

    const QStringList ctrlPage{"Next (Ctrl-PgDn)", "Previous (Ctrl-PgUp)"};
    const QStringList fourKeys{"F9", "F10", "F11", "F12"};
    QTest::newRow("medical record") << "MedicalRecord"
                                    << "frmMedicalRecord" << ctrlPage << QStringList();
    QTest::newRow("examination") << "Examination"
                                 << "frmExamination" << ctrlPage << QStringList();
    QTest::newRow("training") << "Training"
                              << "frmTraining" << QStringList{"Next", "Previous"} << fourKeys;
    QTest::newRow("service record") << "ServiceRecord"
                                    << "frmServiceRecord" << QStringList{"Next", "Previous"}
                                    << QStringList{"F9", "F10"};
    QTest::newRow("accomplishments") << "Accomplishment"
                                     << "frmAccomp" << ctrlPage << fourKeys;
}

// On a department walk, the walk buttons' tips name the keys that press them where
// Ctrl+PgDn and Ctrl+PgUp walk, and the training, service record and accomplishment
// lists show their re-pick keys beside their buttons; the one labelled "F12" only on a
// walk.
void tst_RecordFrame::controlsNameTheirKeys()
{
    QFETCH(QString, kind);
    QFETCH(QString, window);
    QFETCH(QStringList, tips);
    QFETCH(QStringList, labels);

    t.pick(QStringLiteral("NUR"));
    DispatchKey(QStringLiteral("keyEmployees%1Department").arg(kind));
    RecordFrame *w = &frame(window);
    QVERIFY(w->isShown() && w->pointerShown());
    for (int i = 0; i < 2; ++i) {
        QToolButton *button = w->walkButton(i);
        QVERIFY(button->isVisible());
        // The clerk rests the mouse on the button.
        const QPoint at = button->rect().center();
        QHelpEvent hover(QEvent::ToolTip, at, button->mapToGlobal(at));
        QApplication::sendEvent(button, &hover);
        QTRY_COMPARE(QToolTip::text(), tips.at(i));
        QToolTip::hideText();
    }
    QStringList shown;
    for (const QPushButton *button : w->repickButtons()) {
        if (!button)
            continue;
        // The label on the button's left, on its row.
        for (const QLabel *label : w->findChildren<QLabel *>()) {
            const QRect place(label->mapTo(w, QPoint()), label->size());
            const QRect beside(button->mapTo(w, QPoint()), button->size());
            if (label->isVisible() && place.right() < beside.left() && beside.left() - place.right() < 20
                && place.center().y() >= beside.top() && place.center().y() <= beside.bottom())
                shown << label->text();
        }
    }
    QCOMPARE(shown, labels);

    // One employee: no walk, and the button labelled "F12" goes with it.
    if (labels.contains(QStringLiteral("F12"))) {
        t.pick(QStringLiteral("00017"));
        DispatchKey(QStringLiteral("keyEmployees%1Individual").arg(kind));
        w = &frame(window);
        QVERIFY(w->isShown() && !w->pointerShown());
        QVERIFY(w->repickButtons().at(2)->isVisible());
        QVERIFY(!w->repickButtons().at(3)->isVisible());
    }
}

void tst_RecordFrame::buttonsWithoutAnActionShowIt_data()
{
    QTest::addColumn<QString>("kind"); // of the department key keyEmployees<kind>Department
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("acts"); // the window gives the buttons beside F11 and F12 actions
    QTest::addColumn<bool>("enabled"); // they are enabled

    QTest::newRow("employee file") << ""
                                   << "frmEmployeeFile" << false << false;
    QTest::newRow("training") << "Training"
                              << "frmTraining" << false << false;
    QTest::newRow("accomplishments") << "Accomplishment"
                                     << "frmAccomp" << false << false;
    QTest::newRow("allowance") << "Allowance"
                               << "frmAllowance" << false << true;
    QTest::newRow("attendance") << "Attendance"
                                << "frmAttendance" << true << true;
}

// The buttons beside F11 and F12 that do nothing are shown disabled (the allowance list
// keeps them enabled), and a click on one does nothing and leaves the focus where it
// was; those a window gives an action to are live.
void tst_RecordFrame::buttonsWithoutAnActionShowIt()
{
    QFETCH(QString, kind);
    QFETCH(QString, window);
    QFETCH(bool, acts);
    QFETCH(bool, enabled);

    t.pick(QStringLiteral("NUR"));
    DispatchKey(QStringLiteral("keyEmployees%1Department").arg(kind));
    RecordFrame &w = frame(window);
    QVERIFY(w.isShown());
    QTest::qWait(20); // the last window's close hands the activation back
    WindowTest::activateMain();
    const qsizetype asked = t.dialogs().records().size();
    const QString shown = w.form().txtFileValue[0]->text();
    int clicked = 0;
    for (int index : {2, 3}) {
        QPushButton *button = w.repickButtons().at(std::size_t(index));
        QVERIFY(button);
        QCOMPARE(button->isEnabled(), enabled);
        QCOMPARE(button->focusPolicy() == Qt::NoFocus, !acts);
        // The employee file never shows the one beside "F11".
        if (acts || !button->isVisible())
            continue;
        QVERIFY(button->text().isEmpty() && button->toolTip().isEmpty());
        WindowTest::focusOn(w.closeButton());
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), w.closeButton());
        QVERIFY(w.isShown());
        QCOMPARE(w.form().txtFileValue[0]->text(), shown);
        ++clicked;
    }
    QCOMPARE(clicked > 0, !acts);
    QCOMPARE(t.dialogs().records().size(), asked);
}

void tst_RecordFrame::allowanceWalkShowsItsKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("pick");
    QTest::addColumn<QString>("number"); // on screen: "" for none

    QTest::newRow("one employee") << "keyEmployeesAllowanceIndividual"
                                  << "00017"
                                  << "00017";
    QTest::newRow("a department") << "keyEmployeesAllowanceDepartment"
                                  << "NUR"
                                  << "";
}

// The allowance list shows its walk buttons with "F3" and "F4" beside them, for one
// employee and after a department pick. It walks no list: the buttons and Ctrl+PgDn and
// Ctrl+PgUp say that it stands at the end, and the window keeps what it shows.
void tst_RecordFrame::allowanceWalkShowsItsKeys()
{
    QFETCH(QString, key);
    QFETCH(QString, pick);
    QFETCH(QString, number);

    t.pick(pick);
    DispatchKey(key);
    RecordFrame &w = frame(QStringLiteral("frmAllowance"));
    QVERIFY(w.isShown() && w.pointerShown());
    for (const char *name : {"lblF3", "cmdPosition1", "txtPointer", "cmdPosition0", "lblF4"}) {
        auto *control = w.findChild<QWidget *>(QLatin1String(name));
        QVERIFY2(control && control->isVisible(), name);
    }
    // "F3" on the left of Previous, "F4" on the right of Next.
    const auto left = [&w](const char *name) {
        auto *control = w.findChild<QWidget *>(QLatin1String(name));
        return control->mapTo(&w, QPoint()).x();
    };
    QVERIFY(left("lblF3") < left("cmdPosition1") && left("cmdPosition0") < left("lblF4"));
    QCOMPARE(w.pointerBox()->text(), QStringLiteral("<EMPTY>"));
    QTest::qWait(20); // the last window's close hands the activation back
    WindowTest::activateMain();

    const QString title = QStringLiteral("Employee Allowance");
    for (int i = 0; i < 4; ++i)
        t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    const qsizetype picked = t.dialogs().records().size();
    WindowTest::clickButton(w.walkButton(0));
    WindowTest::clickButton(w.walkButton(1));
    WindowTest::focusOn(w.closeButton());
    QTest::keyClick(w.closeButton(), Qt::Key_PageDown, Qt::ControlModifier);
    QTest::keyClick(w.closeButton(), Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(t.dialogs().records().mid(picked),
        (QList<Record>{message(kLast, Ui::Msg::Information, title), message(kFirst, Ui::Msg::Information, title),
            message(kLast, Ui::Msg::Information, title), message(kFirst, Ui::Msg::Information, title)}));
    QVERIFY(w.isShown());
    QCOMPARE(header(w, 0), number);
}

void tst_RecordFrame::walksTheDepartment_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("next");
    QTest::addColumn<int>("previous");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("title");

    const int ctrl = Qt::ControlModifier;
    QTest::newRow("education, Ctrl+PgDn/PgUp")
        << "frmEducation" << int(Qt::Key_PageDown) << int(Qt::Key_PageUp) << ctrl << "Employee Profile";
    QTest::newRow("overtime, Ctrl+PgDn/PgUp")
        << "frmOvertime" << int(Qt::Key_PageDown) << int(Qt::Key_PageUp) << ctrl << "Employee Overtime";
    QTest::newRow("service record, F4/F3")
        << "frmServiceRecord" << int(Qt::Key_F4) << int(Qt::Key_F3) << 0 << "Employee Service Record";
    QTest::newRow("buttons") << "frmMembership" << -1 << -1 << 0 << "Membership Profile";
}

// Next twice reaches the third employee; a third Next tells LAST and loads the same one;
// Previous on the first tells FIRST.
void tst_RecordFrame::walksTheDepartment()
{
    QFETCH(QString, window);
    QFETCH(int, next);
    QFETCH(int, previous);
    QFETCH(int, modifiers);
    QFETCH(QString, title);

    RecordFrame &w = frame(window);
    w.setViewMode(EmployeeWindow::kDepartment);
    w.setModeKey(QStringLiteral("NUR"));
    w.Show();
    WindowTest::activateMain();
    WindowTest::focusOn(w.closeButton());
    const auto step = [&](int key, int button) {
        if (key < 0)
            WindowTest::clickButton(w.walkButton(button));
        else
            QTest::keyClick(w.closeButton(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    };

    step(next, 0);
    step(next, 0);
    QCOMPARE(w.pointerBox()->text(), QStringLiteral("3 of 3"));
    QCOMPARE(header(w, 0), QStringLiteral("00017"));
    QCOMPARE(header(w, 3), QStringLiteral("Santos, Maria D."));
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    step(next, 0);
    QCOMPARE(w.pointerBox()->text(), QStringLiteral("3 of 3"));
    QCOMPARE(header(w, 0), QStringLiteral("00017"));
    for (int i = 0; i < 2; ++i)
        step(previous, 1);
    QCOMPARE(header(w, 0), QStringLiteral("00012"));
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    step(previous, 1);
    QCOMPARE(w.pointerBox()->text(), QStringLiteral("1 of 3"));
    QCOMPARE(t.dialogs().records(),
        (QList<Record>{message(kLast, Ui::Msg::Information, title), message(kFirst, Ui::Msg::Information, title)}));
}

void tst_RecordFrame::oneEmployeeDepartmentHasNoWalk()
{
    RecordFrame &w = frame(QStringLiteral("frmEducation"));
    w.setViewMode(EmployeeWindow::kDepartment);
    w.setModeKey(QStringLiteral("ER"));
    w.Show();
    WindowTest::activateMain();
    QVERIFY(!w.pointerShown());
    QCOMPARE(w.pointerBox()->text(), QStringLiteral("1 of 1"));
    WindowTest::focusOn(w.closeButton());
    QTest::keyClick(w.closeButton(), Qt::Key_PageDown, Qt::ControlModifier);
    QVERIFY(t.dialogs().records().isEmpty());

    // One employee after a department walk: F4 walks nowhere, the list says it is at the
    // end and keeps its employee.
    auto &training = frame(QStringLiteral("frmServiceRecord"));
    training.setViewMode(EmployeeWindow::kDepartment);
    training.setModeKey(QStringLiteral("NUR"));
    training.Show();
    training.Unload();
    training.setViewMode(EmployeeWindow::kOneEmployee);
    training.setModeKey(QStringLiteral("00020"));
    training.Show();
    WindowTest::activateMain();
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    ClerkInput::key(Qt::Key_F4);
    QCOMPARE(t.dialogs().records(),
        QList<Record>{message(kLast, Ui::Msg::Information, QStringLiteral("Employee Service Record"))});
    QCOMPARE(header(training, 0), QStringLiteral("00020"));
}

// The header of an unknown number stays empty but for the lists' answers; a window
// whose records are still to come shows the list's no-items line, and its count caption.
void tst_RecordFrame::emptyDepartmentIsRefusedOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    const QString lower = QStringLiteral("There are no registered employees for this department.");
    const QString upper = QStringLiteral("There are no registered employees for this Department.");
    QTest::newRow("frmServiceRecord") << "ServiceRecord" << lower << "Employee Service Record";
    QTest::newRow("frmMedicalRecord") << "MedicalRecord" << upper << "Medical Record Profile";
    QTest::newRow("frmTraining") << "Training" << lower << "Employee Training";
    QTest::newRow("frmEducation") << "Education" << upper << "Employee Profile";
    QTest::newRow("frmAccomp") << "Accomplishment" << upper << "Employee Profile";
}

// A department without employees is refused with the window's message; the window's
// next menu choice goes straight to its pick, without the message again.
void tst_RecordFrame::emptyDepartmentIsRefusedOnce()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QFETCH(QString, title);

    t.pick(QStringLiteral("LAB"));
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    DispatchKey(QStringLiteral("keyEmployees%1Department").arg(kind));
    const Record refused = Record{Kind::Message, message, Ui::Msg::OkOnly, title};
    QCOMPARE(t.dialogs().records().size(), 2);
    QCOMPARE(t.dialogs().records().last(), refused);

    for (const char *next : {"Individual", "Department"}) {
        const qsizetype before = t.dialogs().records().size();
        t.closePick();
        DispatchKey(QStringLiteral("keyEmployees%1%2").arg(kind, QLatin1String(next)));
        QCOMPARE(t.dialogs().records().size(), before + 1);
        QVERIFY2(t.dialogs().records().last().kind != Kind::Message, next);
    }
    t.pick(QStringLiteral("00017"));
    DispatchKey(QStringLiteral("keyEmployees%1Individual").arg(kind));
    RecordFrame &w = frame(QLatin1String(QTest::currentDataTag()));
    QVERIFY(w.isShown());
    QCOMPARE(w.ModeKey(), QStringLiteral("00017"));
}

void tst_RecordFrame::headerAndEmptyList()
{
    RecordFrame &w = frame(QStringLiteral("frmEducation"));
    w.setViewMode(EmployeeWindow::kOneEmployee);
    w.setModeKey(QStringLiteral("00099"));
    w.Show();
    QCOMPARE(header(w, 0), QString());
    QCOMPARE(w.list()->TextMatrix(0, 0), QStringLiteral("There are no items in this view."));
    QVERIFY(!w.list()->isEnabled());
    QCOMPARE(w.listFrame()->title(), QStringLiteral(" List of Educ (0)"));
    QVERIFY(!w.pointerShown());

    // Without a view mode nothing loads.
    RecordFrame &never = frame(QStringLiteral("frmMembership"));
    never.setModeKey(QStringLiteral("00017"));
    never.Show();
    QCOMPARE(header(never, 0), QString());

    // Help in the popup.
    RecordFrame &overtime = frame(QStringLiteral("frmOvertime"));
    overtime.Show();
    WindowTest::activateMain();
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    ClerkInput::choosePopup(overtime.list(), -1, QStringLiteral("keyHelp"));
    QCOMPARE(t.dialogs().records(),
        QList<Record>{message(QStringLiteral("Sorry, HELP is not available in this context."), Ui::Msg::OkOnly,
            QStringLiteral("Employee Overtime"))});
}

// cmdDepartment sends the window's own keys to the dispatcher, which picks and reopens.
void tst_RecordFrame::repickGoesThroughTheDispatcher()
{
    RecordFrame &w = frame(QStringLiteral("frmMedicalRecord"));
    w.setViewMode(EmployeeWindow::kDepartment);
    w.setModeKey(QStringLiteral("NUR"));
    w.Show();
    // The medical window's one-employee button is element 3.
    t.pick(QStringLiteral("00020"));
    WindowTest::clickButton(w.repickButtons()[3]);
    QVERIFY(w.isShown());
    QCOMPARE(w.ViewMode(), EmployeeWindow::kOneEmployee);
    QCOMPARE(w.ModeKey(), QStringLiteral("00020"));
    QCOMPARE(header(w, 0), QStringLiteral("00020"));

    t.pick(QStringLiteral("NUR"));
    WindowTest::clickButton(w.repickButtons()[2]);
    QCOMPARE(w.ViewMode(), EmployeeWindow::kDepartment);
    QCOMPARE(w.pointerBox()->text(), QStringLiteral("1 of 3"));

    // A key of the window re-picks as well; a closed pick shows it again as it was.
    auto &training = frame(QStringLiteral("frmTraining"));
    training.setViewMode(EmployeeWindow::kOneEmployee);
    training.setModeKey(QStringLiteral("00017"));
    training.Show();
    WindowTest::activateMain();
    WindowTest::focusOn(training.closeButton());
    t.closePick();
    QTest::keyClick(training.closeButton(), Qt::Key_F9);
    QVERIFY(training.isShown());
    QCOMPARE(header(training, 0), QStringLiteral("00017"));
    QCOMPARE(t.dialogs().records().size(), 3);
}

// The record buttons: the target unloads and reopens on the employee, also when it
// already shows that employee or a department.
void tst_RecordFrame::recordButtonsReopenTheWindow()
{
    RecordFrame &w = frame(QStringLiteral("frmExamination"));
    w.setViewMode(EmployeeWindow::kDepartment);
    w.setModeKey(QStringLiteral("NUR"));
    w.Show();
    QStringList seen;
    connect(&w, &MirraneWindow::unloaded, this, [&] { seen << QStringLiteral("unload"); });
    connect(&w, &MirraneWindow::loaded, this, [&] { seen << QStringLiteral("load ") + w.ModeKey(); });

    QVERIFY(Shell::OpenForEmployee(QStringLiteral("frmExamination"), QStringLiteral("00017")));
    QVERIFY(Shell::OpenForEmployee(QStringLiteral("frmExamination"), QStringLiteral("00017")));
    QCOMPARE(seen, (QStringList{"unload", "load 00017", "unload", "load 00017"}));
    QCOMPARE(w.ViewMode(), EmployeeWindow::kOneEmployee);
    QVERIFY(!w.pointerShown());
    QCOMPARE(header(w, 0), QStringLiteral("00017"));

    // The memo, a window of its own, opens the same way.
    QVERIFY(Shell::OpenForEmployee(QStringLiteral("frmMessage"), QStringLiteral("00012")));
    RecordFrame &memo = frame(QStringLiteral("frmMessage"));
    QVERIFY(memo.isShown());
    QVERIFY(memo.isWindow());
    QCOMPARE(header(memo, 0), QStringLiteral("00012"));
}

void tst_RecordFrame::unsavedChangesAreAskedFor_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("answer");
    for (const char *how : {"pick", "walk", "record button", "close"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, No").arg(QLatin1String(how))))
            << QString::fromLatin1(how) << int(Ui::Msg::AnswerNo);
        QTest::newRow(qPrintable(QStringLiteral("%1, Yes").arg(QLatin1String(how))))
            << QString::fromLatin1(how) << int(Ui::Msg::AnswerYes);
    }
}

// A window with unsaved edits is asked before a pick, a walk step, a record button or
// a close replaces it: No keeps it and its edits, Yes goes on.
void tst_RecordFrame::unsavedChangesAreAskedFor()
{
    QFETCH(QString, how);
    QFETCH(int, answer);

    tstEditedTraining &w = training();
    w.setViewMode(EmployeeWindow::kDepartment);
    w.setModeKey(QStringLiteral("NUR"));
    w.Show();
    WindowTest::activateMain();
    WindowTest::focusOn(w.edit);
    QTest::keyClicks(w.edit, QStringLiteral("unsaved"));
    QVERIFY(w.hasUnsavedChanges());
    const int unloadsBefore = w.unloads;

    if (how == QLatin1String("pick"))
        t.pick(QStringLiteral("00020"));
    t.dialogs().answerMessage(answer);
    if (how == QLatin1String("pick"))
        DispatchKey(QStringLiteral("keyEmployeesTrainingIndividual"));
    else if (how == QLatin1String("walk"))
        QTest::keyClick(w.edit, Qt::Key_F4);
    else if (how == QLatin1String("record button"))
        Shell::OpenForEmployee(QStringLiteral("frmTraining"), QStringLiteral("00020"));
    else
        QTest::keyClick(w.edit, Qt::Key_Escape);

    QCOMPARE(t.dialogs().records().last(), message(kAskExit, Ui::Msg::YesNo, QStringLiteral("Employee Training")));
    if (answer == Ui::Msg::AnswerNo) {
        QVERIFY(w.isShown());
        QCOMPARE(w.unloads, unloadsBefore);
        QCOMPARE(w.edit->text(), QStringLiteral("unsaved"));
        QCOMPARE(w.pointerBox()->text(), QStringLiteral("1 of 3"));
        QCOMPARE(w.ModeKey(), QStringLiteral("NUR"));
        return;
    }
    if (how == QLatin1String("walk")) {
        QCOMPARE(w.pointerBox()->text(), QStringLiteral("2 of 3"));
    } else if (how == QLatin1String("close")) {
        QVERIFY(!w.isLoaded());
    } else {
        QCOMPARE(w.unloads, unloadsBefore + 1);
        QCOMPARE(w.ModeKey(), QStringLiteral("00020"));
        QCOMPARE(w.edit->text(), QString());
    }
}

// While a child window is shown modal, the menu and the other windows take no input
// and a menu click runs no command.
void tst_RecordFrame::modalChildBlocksTheMenu()
{
    frmMainMDIMirrane &main = frmMainMDIMirrane::instance();
    RecordFrame &other = frame(QStringLiteral("frmEducation"));
    other.Show();
    auto &child = Shell::Form<tstChild>();
    bool menuEnabled = true;
    bool otherEnabled = true;
    QTimer::singleShot(0, &child, [&] {
        menuEnabled = main.menuWidget()->isEnabled();
        otherEnabled = other.frame()->isEnabled();
        // The menu's "not yet available" command would show a message.
        MenuControl &menu = main.xpMirraneMenu();
        Q_EMIT menu.Click(menu.IDFromKey(QStringLiteral("keyBindoraFile")));
        child.Hide();
    });
    child.ShowModal();
    QVERIFY(!menuEnabled);
    QVERIFY(!otherEnabled);
    QVERIFY(t.dialogs().records().isEmpty());
    QVERIFY(main.menuWidget()->isEnabled());
    QVERIFY(other.frame()->isEnabled());
}

void tst_RecordFrame::progressWindowHidesTheWholeChild()
{
    auto &child = Shell::Form<tstChild>();
    child.Show();
    ShowProgressWait(&child, QStringLiteral("Please wait while saving this employee batch..."), true);
    QVERIFY(child.isLoaded());
    QVERIFY(!child.isShown());
    QVERIFY(child.frame()->isHidden());
    HideProgressWait(&child, true);
    QVERIFY(child.isShown());
    QVERIFY(!child.frame()->isHidden());
}

// Exit: after Yes to the exit question, a window with unsaved edits is asked (No keeps
// the session); then every loaded window runs its unload handling, hidden ones too.
void tst_RecordFrame::exitAsksAndUnloadsHiddenWindows()
{
    frmMainMDIMirrane &main = frmMainMDIMirrane::instance();
    tstEditedTraining &w = training();
    w.setViewMode(EmployeeWindow::kOneEmployee);
    w.setModeKey(QStringLiteral("00017"));
    w.Show();
    w.changed = true;
    RecordFrame &hidden = frame(QStringLiteral("frmOvertime"));
    hidden.Hide();
    QVERIFY(hidden.isLoaded());
    int hiddenUnloads = 0;
    connect(&hidden, &MirraneWindow::unloaded, this, [&] { ++hiddenUnloads; });

    const Record askExit
        = message(QStringLiteral("Are you sure you want to exit?"), Ui::Msg::YesNo, QStringLiteral("Calvor Program"));
    const Record askUnsaved = message(kAskExit, Ui::Msg::YesNo, QStringLiteral("Employee Training"));
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerNo);
    QVERIFY(!main.close());
    QCOMPARE(t.dialogs().records(), (QList<Record>{askExit, askUnsaved}));
    QVERIFY(w.isShown());
    QVERIFY(hidden.isLoaded());
    QVERIFY(gLogin);

    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    const int unloadsBefore = w.unloads;
    QVERIFY(main.close());
    QCOMPARE(w.unloads, unloadsBefore + 1);
    QCOMPARE(hiddenUnloads, 1);
    QVERIFY(!hidden.isLoaded());
    QVERIFY(!gLogin);
}

QTEST_MAIN(tst_RecordFrame)
#include "tst_RecordFrame.moc"
