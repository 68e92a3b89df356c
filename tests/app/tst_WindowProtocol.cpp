#include "TestSession.h"

#include "employee/frmEvaluation.h"
#include "employee_file/frmEmployeeFile.h"
#include "platform/core/Clock.h"
#include "platform/ui/EntryBox.h"
#include "records/frmTraining.h"
#include "reports/frmReportOption.h"
#include "shell/AlertBadges.h"
#include "shell/EmployeeWindow.h"
#include "shell/WindowRegistry.h"
#include "shell/frmMainMDIMirrane.h"
#include "shell/modEmployeeLists.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTimer>
#include <QVBoxLayout>

using Shell::EmployeeWindow;
using Shell::MirraneWindow;
using Ui::ScriptedDialogs;

// A window of each placement that counts what happens to it.
class tstWindow : public MirraneWindow {
    Q_OBJECT

public:
    using MirraneWindow::MirraneWindow;

    int loads = 0;
    int activations = 0;
    int unloads = 0;
    bool mayClose = true;
    QLineEdit *edit = nullptr;

protected:
    void setupControls(QWidget *body) override
    {
        edit = new QLineEdit(body);
        (new QVBoxLayout(body))->addWidget(edit);
    }
    void onLoad() override { ++loads; }
    void onActivate() override { ++activations; }
    void onUnload() override { ++unloads; }
    bool queryClose() override { return mayClose; }
};

class tstChild : public tstWindow {
    Q_OBJECT

public:
    tstChild()
        : tstWindow(Placement::Child)
    {
    }
};

class tstDialog : public tstWindow {
    Q_OBJECT

public:
    tstDialog()
        : tstWindow(Placement::TopLevel)
    {
    }
};

// The window protocol on the program's own windows and on two test windows, with the
// employee lists and alert badges the per-employee windows and the main window use.
class tst_WindowProtocol : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void oneInstancePerWindow();
    void showHideUnload();
    void unloadResetsControlsButKeepsProperties();
    void userCloseAsksTheWindow();
    void modalShowOfChildReturnsWhenItHides();
    void modalShowOfDialog();
    void emptyDepartment_data();
    void emptyDepartment();
    void emptyDepartmentLoadedHidden();
    void departmentWalk();
    void employeeExistsAndAmounts();
    void badges();
    void instancesOutliveTheMainWindow();

private:
    static QMdiArea &area() { return *frmMainMDIMirrane::instance().mdiArea(); }
};

void tst_WindowProtocol::initTestCase()
{
    TestSession::prepare("MirraneWindowProtocolTest");
    QVERIFY(TestSession::start());
    TestSession::addDepartment(QStringLiteral("NUR"), QStringLiteral("Nursing Service"));
    TestSession::addDepartment(QStringLiteral("LAB"), QStringLiteral("Laboratory"));
    TestSession::addEmployee(
        QStringLiteral("00017"), QStringLiteral("Santos"), QStringLiteral("Maria"), QStringLiteral("NUR"));
    TestSession::addEmployee(
        QStringLiteral("00012"), QStringLiteral("Abad"), QStringLiteral("Luis"), QStringLiteral("NUR"));
    TestSession::addEmployee(QStringLiteral("00030"), QStringLiteral("Cruz"), QStringLiteral("Rosa"),
        QStringLiteral("NUR"), QStringLiteral("2"));
}

void tst_WindowProtocol::cleanupTestCase()
{
    TestSession::stop();
}

void tst_WindowProtocol::cleanup()
{
    Core::Clock::reset();
    Shell::WindowRegistry::instance().releaseAll();
}

void tst_WindowProtocol::oneInstancePerWindow()
{
    MirraneWindow &byName = Shell::Window(QStringLiteral("frmTraining"));
    QCOMPARE(&byName, &Shell::Form<frmTraining>());
    QCOMPARE(&Shell::Window<EmployeeWindow>(QStringLiteral("frmTraining")), &Shell::Form<frmTraining>());
    QCOMPARE(byName.formName(), QStringLiteral("frmTraining"));

    // Loading and unloading open and close the window, not the instance.
    byName.Show();
    byName.Unload();
    byName.Show();
    QCOMPARE(&Shell::Window(QStringLiteral("frmTraining")), &byName);

    QVERIFY_THROWS_EXCEPTION(std::runtime_error, Shell::Window(QStringLiteral("frmNoSuchWindow")));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, Shell::Window<EmployeeWindow>(QStringLiteral("frmReportOption")));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, byName.setProtocolProperty("ReportCode", 5));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, byName.setProtocolProperty("ViewMode", QStringLiteral("x")));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, byName.invoke("RefreshList"));
}

void tst_WindowProtocol::showHideUnload()
{
    auto &w = Shell::Form<tstChild>();
    QSignalSpy activated(&w, &MirraneWindow::activated);

    // Hiding a window that is not loaded loads it, hidden.
    w.Hide();
    QVERIFY(w.isLoaded());
    QVERIFY(!w.isShown());
    QCOMPARE(w.loads, 1);

    w.Show();
    QVERIFY(w.isShown());
    QVERIFY(area().subWindowList().contains(w.frame()));
    QCOMPARE(area().activeSubWindow(), w.frame());
    QCOMPARE(activated.count(), 1);

    // Shown again: brought forward, never reloaded.
    w.Show();
    QCOMPARE(w.loads, 1);

    // Another window takes the focus; coming back activates it again.
    auto &other = Shell::Form<frmTraining>();
    other.Show();
    QCOMPARE(area().activeSubWindow(), other.frame());
    w.Show();
    QCOMPARE(activated.count(), 2);
    QCOMPARE(w.activations, 2);

    QMdiSubWindow *frame = static_cast<QMdiSubWindow *>(w.frame());
    w.Unload();
    QVERIFY(!w.isLoaded());
    QCOMPARE(w.unloads, 1);
    QCOMPARE(w.frame(), nullptr);
    QVERIFY(!area().subWindowList().contains(frame));
    w.Unload(); // unloading an unloaded window does nothing
    QCOMPARE(w.unloads, 1);
}

void tst_WindowProtocol::unloadResetsControlsButKeepsProperties()
{
    auto &w = Shell::Form<tstChild>();
    w.Show();
    w.edit->setText(QStringLiteral("typed before the unload"));
    w.Unload();
    w.Show();
    QCOMPARE(w.edit->text(), QString());

    // A record window keeps what it was opened on; the employee file empties ModeKey.
    auto &training = Shell::Form<frmTraining>();
    training.setViewMode(EmployeeWindow::kDepartment);
    training.setModeKey(QStringLiteral("NUR"));
    training.Show();
    QCOMPARE(training.findChild<QLineEdit *>(QStringLiteral("txtPointer"))->text(), QStringLiteral("1 of 3"));
    training.Unload();
    QCOMPARE(training.ModeKey(), QStringLiteral("NUR"));
    QCOMPARE(training.ViewMode(), EmployeeWindow::kDepartment);
    QCOMPARE(training.protocolProperty("ViewMode"), QVariant(1));

    auto &file = Shell::Form<frmEmployeeFile>();
    file.setViewMode(EmployeeWindow::kOneEmployee);
    file.setModeKey(QStringLiteral("00017"));
    file.Show();
    QCOMPARE(file.form().txtFileValue[0]->text(), QStringLiteral("00017"));
    // Setting a property of an open window does not reload it.
    file.setModeKey(QStringLiteral("00012"));
    QCOMPARE(file.form().txtFileValue[0]->text(), QStringLiteral("00017"));
    file.Unload();
    QCOMPARE(file.ModeKey(), QString());
    QCOMPARE(file.ViewMode(), EmployeeWindow::kOneEmployee);

    auto &report = Shell::Form<frmReportOption>();
    report.setProtocolProperty("ReportCode", 108);
    report.setProtocolProperty("LeaveCode", 3);
    report.Show();
    report.Unload();
    QCOMPARE(report.protocolProperty("ReportCode"), QVariant(108));
    QCOMPARE(report.LeaveCode(), 3);
}

void tst_WindowProtocol::userCloseAsksTheWindow()
{
    auto &child = Shell::Form<tstChild>();
    child.Show();
    child.mayClose = false;
    QVERIFY(!child.frame()->close());
    QVERIFY(child.isShown());
    child.mayClose = true;
    child.frame()->close();
    QVERIFY(!child.isLoaded());
    QCOMPARE(child.unloads, 1);

    auto &dialog = Shell::Form<tstDialog>();
    dialog.Show();
    QVERIFY(dialog.isShown());
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isLoaded());
    dialog.Show();
    dialog.close();
    QVERIFY(!dialog.isLoaded());
    QCOMPARE(dialog.unloads, 2);
}

void tst_WindowProtocol::modalShowOfChildReturnsWhenItHides()
{
    auto &w = Shell::Form<tstChild>();
    bool shownWhileWaiting = false;
    QTimer::singleShot(0, &w, [&w, &shownWhileWaiting] {
        shownWhileWaiting = w.isShown();
        w.Hide();
    });
    QTimer failsafe;
    failsafe.setSingleShot(true);
    connect(&failsafe, &QTimer::timeout, &w, &MirraneWindow::Unload);
    failsafe.start(5000);

    w.ShowModal();
    QVERIFY(failsafe.isActive());
    QVERIFY(shownWhileWaiting);
    QVERIFY(w.isLoaded());
    QVERIFY(!w.isShown());

    // Unloading ends it the same way.
    QTimer::singleShot(0, &w, &MirraneWindow::Unload);
    w.ShowModal();
    QVERIFY(failsafe.isActive());
    QVERIFY(!w.isLoaded());
}

void tst_WindowProtocol::modalShowOfDialog()
{
    ScriptedDialogs dialogs;
    ScriptedDialogs::Install installed(dialogs);
    auto &w = Shell::Form<tstDialog>();

    // The picker hides itself: the opener goes on, the window stays loaded.
    dialogs.answerModal([&w](QDialog &shown) {
        [&] { QCOMPARE(&shown, &w); }();
        w.Hide();
        return int(QDialog::Accepted);
    });
    QCOMPARE(w.ShowModal(), int(QDialog::Accepted));
    QVERIFY(w.isLoaded());
    QVERIFY(!w.isShown());

    // Closed by the user (left open by the handler): it unloads.
    dialogs.cancelModal();
    QCOMPARE(w.ShowModal(), int(QDialog::Rejected));
    QVERIFY(!w.isLoaded());
    QCOMPARE(w.loads, 1);
    QCOMPARE(w.unloads, 1);
    QVERIFY(dialogs.unexpected().isEmpty());
}

void tst_WindowProtocol::emptyDepartment_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("viewMode");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");

    const QString lower = QStringLiteral("There are no registered employees for this department.");
    const QString upper = QStringLiteral("There are no registered employees for this Department.");
    QTest::newRow("frmEmployeeFile") << "frmEmployeeFile" << 1 << lower << "Employee Profile";
    QTest::newRow("frmServiceRecord") << "frmServiceRecord" << 1 << lower << "Employee Service Record";
    QTest::newRow("frmMedicalRecord") << "frmMedicalRecord" << 1 << upper << "Medical Record Profile";
    QTest::newRow("frmTraining") << "frmTraining" << 1 << lower << "Employee Training";
    QTest::newRow("frmExamination") << "frmExamination" << 1 << lower << "Employee Examination";
    QTest::newRow("frmEducation") << "frmEducation" << 1 << upper << "Employee Profile";
    QTest::newRow("frmMembership") << "frmMembership" << 1 << upper << "Membership Profile";
    QTest::newRow("frmAccomp") << "frmAccomp" << 1 << upper << "Employee Profile";
    QTest::newRow("frmMessage") << "frmMessage" << 1 << lower << "Employee Absences";
    QTest::newRow("frmOvertime") << "frmOvertime" << 1 << lower << "Employee Overtime";
    QTest::newRow("frmAttendance") << "frmAttendance" << 1 << lower << "Employee Absences";
    // The allowance window acts on one employee only: a department shows nobody.
    QTest::newRow("frmAllowance") << "frmAllowance" << 1 << QString() << QString();
}

void tst_WindowProtocol::emptyDepartment()
{
    QFETCH(QString, window);
    QFETCH(int, viewMode);
    QFETCH(QString, message);
    QFETCH(QString, title);

    ScriptedDialogs dialogs;
    ScriptedDialogs::Install installed(dialogs);
    if (!message.isEmpty())
        dialogs.answerMessage(Ui::Msg::AnswerOk);

    auto &w = Shell::Window<EmployeeWindow>(window);
    w.setViewMode(viewMode);
    w.setModeKey(QStringLiteral("LAB"));
    w.Show();

    QVERIFY(dialogs.unexpected().isEmpty());
    if (message.isEmpty()) {
        QVERIFY(dialogs.records().isEmpty());
        QVERIFY(w.isShown());
        return;
    }
    QCOMPARE(dialogs.records(),
        (QList<ScriptedDialogs::Record>{{ScriptedDialogs::Kind::Message, message, Ui::Msg::OkOnly, title}}));
    // Shown by the opener, it unloads itself as it becomes active (a window of its own,
    // the memo, once the window system activates it).
    QTRY_VERIFY(!w.isLoaded());
    // The refused department goes with the list.
    QCOMPARE(w.ModeKey(), QString());
}

void tst_WindowProtocol::emptyDepartmentLoadedHidden()
{
    ScriptedDialogs dialogs;
    ScriptedDialogs::Install installed(dialogs);
    dialogs.answerMessage(Ui::Msg::AnswerOk);

    // Hidden first (as the dispatcher does before a pick), the window loads, tells the
    // user and waits hidden; the next activation unloads it.
    auto &w = Shell::Form<frmTraining>();
    w.setViewMode(EmployeeWindow::kDepartment);
    w.setModeKey(QStringLiteral("LAB"));
    w.Hide();
    QCOMPARE(dialogs.records().size(), 1);
    QVERIFY(w.isLoaded());
    QVERIFY(!w.isShown());

    QSignalSpy activated(&w, &MirraneWindow::activated);
    w.Show();
    QVERIFY(!w.isLoaded());
    QCOMPARE(activated.count(), 0);

    // A later load is a load like any other.
    w.setModeKey(QStringLiteral("NUR"));
    w.Show();
    QVERIFY(w.isShown());
    QCOMPARE(dialogs.records().size(), 1);
}

void tst_WindowProtocol::departmentWalk()
{
    QLineEdit pointer;
    QStringList list;

    // Every employee of the department, by name, with a spare entry at the end.
    QCOMPARE(LoadDepartmentEmployees(QStringLiteral("NUR"), list, &pointer), 3);
    QCOMPARE(list, (QStringList{"00012", "00030", "00017", QString()}));
    QCOMPARE(pointer.text(), QStringLiteral("1 of 3"));

    // None: the list and the box keep what they held.
    QCOMPARE(LoadDepartmentEmployees(QStringLiteral("LAB"), list, &pointer), 0);
    QCOMPARE(list.size(), 4);
    QCOMPARE(pointer.text(), QStringLiteral("1 of 3"));
    QCOMPARE(LoadDepartmentEmployees(QStringLiteral("O'BRIEN"), list, nullptr), 0);

    pointer.clear();
    QCOMPARE(LoadAllEmployeesA2Z(list, &pointer), 3);
    QCOMPARE(list.last(), QString());
    QCOMPARE(pointer.text(), QStringLiteral("1 of 3"));
}

void tst_WindowProtocol::employeeExistsAndAmounts()
{
    QVERIFY(EmployeeExists(QStringLiteral("00017")));
    QVERIFY(!EmployeeExists(QStringLiteral("00099")));
    QVERIFY(!EmployeeExists(QString()));

    QCOMPARE(FormatDoubleAmount(1234.5, 1), QStringLiteral("1234.50"));
    QCOMPARE(FormatDoubleAmount(1234.5, 2), QStringLiteral("1,234.50"));
    QCOMPARE(FormatDoubleAmount(1234.5, 3), QString());
    QCOMPARE(FormatDoubleAmount(0.005, 1), QStringLiteral("0.01"));
    QCOMPARE(FormatDoubleAmount(-1234567.891, 2), QStringLiteral("-1,234,567.89"));
}

void tst_WindowProtocol::badges()
{
    const QDate today(2024, 2, 20);
    Core::Clock::setFixed(QDateTime(today, QTime(9, 0)));
    auto &db = TestSession::db();
    db.exec(QStringLiteral("UPDATE tbcMaster SET ContractEnd = ?, PRCExpiryDate = ? WHERE EmpNum = ?"),
        {today.addDays(30), today.addDays(60), QStringLiteral("00017")});
    db.exec(QStringLiteral("UPDATE tbcMaster SET ContractEnd = ? WHERE EmpNum = ?"), {today, QStringLiteral("00012")});
    // Not active: counted nowhere.
    db.exec(QStringLiteral("UPDATE tbcMaster SET RegularizationDate = ? WHERE EmpNum = ?"),
        {today, QStringLiteral("00030")});
    const auto clearDates = qScopeGuard([&db] {
        db.exec(QStringLiteral("UPDATE tbcMaster SET ContractEnd = NULL, PRCExpiryDate = NULL,"
                               " RegularizationDate = NULL"));
    });

    QCOMPARE(CountExpiringContracts(), 2);
    QCOMPARE(CountExpiringPRC(), 1);
    QCOMPARE(CountEvaluationDue(), 0);

    Shell::RefreshBadge(Shell::Badge::ExpiringContract);
    Shell::RefreshBadge(Shell::Badge::Evaluation);
    Shell::RefreshBadge(Shell::Badge::ExpiringPRC);
    MirraneWindow &contract = Shell::Window(QStringLiteral("frmExpiringContract"));
    MirraneWindow &prc = Shell::Window(QStringLiteral("frmExpiringPRC"));
    auto &evaluation = Shell::Form<frmEvaluation>();
    QVERIFY(contract.isShown());
    QVERIFY(prc.isShown());
    QVERIFY(!evaluation.isLoaded());
    QCOMPARE(contract.protocolProperty("AlertCount"), QVariant(2));
    QCOMPARE(contract.findChild<QLabel *>(QStringLiteral("lblExpiringContract"))->text(),
        QStringLiteral(" Expiring Contract "));

    // Side by side along the top of the client area, the licence badge leftmost, the
    // contract badge ending where the evaluation badge would begin.
    db.exec(QStringLiteral("UPDATE tbcMaster SET ProbationaryDate = ? WHERE EmpNum = ?"),
        {today.addDays(1), QStringLiteral("00017")});
    Shell::RefreshBadge(Shell::Badge::Evaluation);
    QVERIFY(evaluation.isShown());
    const int right = area().viewport()->width();
    QCOMPARE(evaluation.frame()->y(), 0);
    QCOMPARE(contract.frame()->y(), 0);
    QVERIFY(evaluation.frame()->geometry().right() < right);
    QVERIFY(contract.frame()->geometry().right() < evaluation.frame()->x());
    QVERIFY(prc.frame()->geometry().right() <= contract.frame()->x());
    QVERIFY(prc.frame()->x() > 0);
    // They keep to the right edge when the client area changes size.
    const int evaluationX = evaluation.frame()->x();
    area().viewport()->resize(right - 100, area().viewport()->height());
    QCOMPARE(evaluation.frame()->x(), evaluationX - 100);

    // A count of 0 closes the badge.
    db.exec(QStringLiteral("UPDATE tbcMaster SET PRCExpiryDate = NULL"));
    Shell::RefreshBadge(Shell::Badge::ExpiringPRC);
    QVERIFY(!prc.isLoaded());

    // Once the program is closing, the evaluation badge closes itself at once whenever it
    // loads again; one already on screen stays.
    Shell::SetEvaluationBadgeClosing();
    QVERIFY(evaluation.isToClose());
    Shell::RefreshBadge(Shell::Badge::Evaluation);
    QVERIFY(evaluation.isShown());
    evaluation.Unload();
    Shell::RefreshBadge(Shell::Badge::Evaluation);
    QVERIFY(!evaluation.isLoaded());
    QVERIFY(!evaluation.isAlreadyShow());
}

void tst_WindowProtocol::instancesOutliveTheMainWindow()
{
    auto &training = Shell::Form<frmTraining>();
    training.setViewMode(EmployeeWindow::kOneEmployee);
    training.setModeKey(QStringLiteral("00017"));
    training.Show();

    // The main window goes (the end of a run): the instance and its properties stay, the
    // window ends unloaded without its handlers.
    frmMainMDIMirrane::release();
    QCOMPARE(Shell::WindowRegistry::instance().existing(QStringLiteral("frmTraining")), &training);
    QVERIFY(!training.isLoaded());
    QCOMPARE(training.ModeKey(), QStringLiteral("00017"));

    frmMainMDIMirrane::instance().show();
    training.Show();
    QVERIFY(training.isShown());
    QVERIFY(area().subWindowList().contains(training.frame()));
}

QTEST_MAIN(tst_WindowProtocol)
#include "tst_WindowProtocol.moc"
