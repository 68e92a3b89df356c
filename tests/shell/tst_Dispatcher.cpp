/*
 * Drives the command dispatcher inside a full session and checks what each command opens.
 * initTestCase seeds four departments and four employees, one department with a code equal to an
 * employee number. init installs a new dialog script per test, and cleanup fails on unexpected
 * dialogs or unused answers, then releases every window. Each test queues its answers first, for
 * example pick() to choose a code from a pick list, then dispatches a key or a menu ID. Afterwards
 * it checks window state, protocol properties, load/unload signals and the recorded dialogs.
 */
#include "TestSession.h"

#include "shell/CommandTable.h"
#include "shell/Dispatcher.h"
#include "shell/EmployeeWindow.h"
#include "shell/MainMenu.h"
#include "shell/MenuControl.h"
#include "shell/WindowRegistry.h"
#include "shell/frmMainMDIMirrane.h"

#include "server/Registry.h"

#include <QScopeGuard>
#include <QSignalSpy>

#include <utility>

using Shell::Command;
using Shell::CommandKind;
using Shell::EmployeeWindow;
using Shell::MirraneWindow;
using Ui::ScriptedDialogs;

// The command dispatcher in a session: the per-employee picks, the rights test, the
// report codes and every key of the command table.
class tst_Dispatcher : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void pickOpensComparesAndReloads_data();
    void pickOpensComparesAndReloads();
    void closedPick_data();
    void closedPick();
    void employeeFileAsksForOneRowBeforeThePick();
    void departmentCodeEqualToEmployeeNumberReloads();
    void emptyDepartmentPicked();
    void companySetupRights_data();
    void companySetupRights();
    void leaveLedgers_data();
    void leaveLedgers();
    void keysWithoutAction_data();
    void keysWithoutAction();
    void tableCounts();
    void everyCommandDispatches();
    void menuClickAndReentry();
    void failureNamesTheMenuItem_data();
    void failureNamesTheMenuItem();

private:
    // Scripts a pick of `code` that first runs `during` while the pick list is open.
    void pick(const QString &code, std::function<void()> during = {});
    static EmployeeWindow &window(const QString &name) { return Shell::Window<EmployeeWindow>(name); }
    // Detection relies on the "could not be completed" wording that a failing command puts into
    // its message box.
    static bool noFailureShown(const ScriptedDialogs &dialogs);

    // These are rebuilt in init for each test. m_installed refers to m_dialogs, so cleanup resets
    // it first.
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<ScriptedDialogs::Install> m_installed;
};

void tst_Dispatcher::initTestCase()
{
    TestSession::prepare("MirraneDispatcherTest");
    QVERIFY(TestSession::start());
    TestSession::addDepartment(QStringLiteral("NUR"), QStringLiteral("Nursing Service"));
    TestSession::addDepartment(QStringLiteral("ER"), QStringLiteral("Emergency Room"));
    TestSession::addDepartment(QStringLiteral("LAB"), QStringLiteral("Laboratory"));
    // A department whose code is also an employee number.
    TestSession::addDepartment(QStringLiteral("00020"), QStringLiteral("Annex Ward"));
    TestSession::addEmployee(
        QStringLiteral("00017"), QStringLiteral("Santos"), QStringLiteral("Maria"), QStringLiteral("NUR"));
    TestSession::addEmployee(
        QStringLiteral("00018"), QStringLiteral("Reyes"), QStringLiteral("Jose"), QStringLiteral("NUR"));
    // Employee 00020 works in ER, so the department coded 00020 and this employee are different
    // things.
    TestSession::addEmployee(
        QStringLiteral("00020"), QStringLiteral("Lim"), QStringLiteral("Paolo"), QStringLiteral("ER"));
    // This employee makes department 00020 non-empty; it is the one employee behind the "1 of 1"
    // count.
    TestSession::addEmployee(
        QStringLiteral("00031"), QStringLiteral("Tan"), QStringLiteral("Grace"), QStringLiteral("00020"));
}

void tst_Dispatcher::cleanupTestCase()
{
    TestSession::stop();
}

void tst_Dispatcher::init()
{
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_installed = std::make_unique<ScriptedDialogs::Install>(*m_dialogs);
}

void tst_Dispatcher::cleanup()
{
    // The checks are skipped after a failure, so a test that already failed reports its own
    // failure rather than a follow-on one.
    if (!QTest::currentTestFailed()) {
        QVERIFY2(m_dialogs->unexpected().isEmpty(), qPrintable(m_dialogs->unexpected().join(QLatin1Char('\n'))));
        // Every queued answer must have been used; a leftover one means a dialog the test expected
        // never opened.
        QCOMPARE(m_dialogs->pendingAnswers(), 0);
    }
    m_installed.reset();
    m_dialogs.reset();
    Shell::WindowRegistry::instance().releaseAll();
}

void tst_Dispatcher::pick(const QString &code, std::function<void()> during)
{
    // Captures by value, because the answer runs later, during DispatchKey, after pick() has
    // returned.
    m_dialogs->answerModal([code, during](QDialog &list) {
        if (during)
            during();
        auto *pickable = dynamic_cast<Ui::Pickable *>(&list);
        // A dialog that is not Pickable, or a code the list does not hold, is answered as a
        // cancel.
        if (!pickable || !pickable->selectCode(code))
            return int(QDialog::Rejected);
        // The list is accepted first so that it sees the same result a clerk's OK would give.
        list.accept();
        return int(QDialog::Accepted);
    });
}

bool tst_Dispatcher::noFailureShown(const ScriptedDialogs &dialogs)
{
    for (const ScriptedDialogs::Record &r : dialogs.records()) {
        if (r.kind == ScriptedDialogs::Kind::Message && r.prompt.contains(QLatin1String("could not be completed")))
            return false;
    }
    return true;
}

void tst_Dispatcher::pickOpensComparesAndReloads_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("viewMode");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    QTest::newRow("employee file, individual") << "keyEmployeesIndividual"
                                               << "frmEmployeeFile" << 0 << "00017"
                                               << "00018";
    QTest::newRow("employee file, department") << "keyEmployeesDepartment"
                                               << "frmEmployeeFile" << 1 << "NUR"
                                               << "ER";
    QTest::newRow("training, individual") << "keyEmployeesTrainingIndividual"
                                          << "frmTraining" << 0 << "00017"
                                          << "00020";
    QTest::newRow("training, department") << "keyEmployeesTrainingDepartment"
                                          << "frmTraining" << 1 << "NUR"
                                          << "ER";
    QTest::newRow("attendance, department") << "keyEmployeesAttendanceDepartment"
                                            << "frmAttendance" << 1 << "ER"
                                            << "NUR";
}

void tst_Dispatcher::pickOpensComparesAndReloads()
{
    QFETCH(QString, key);
    QFETCH(QString, window);
    QFETCH(int, viewMode);
    QFETCH(QString, first);
    QFETCH(QString, second);

    EmployeeWindow &w = this->window(window);
    // What the window held when it was unloaded, and what it loads with.
    QStringList seen;
    connect(&w, &MirraneWindow::unloaded, this, [&] { seen << QStringLiteral("unload ") + w.ModeKey(); });
    connect(&w, &MirraneWindow::loaded, this,
        [&] { seen << QStringLiteral("load %1 %2").arg(w.ViewMode()).arg(w.ModeKey()); });

    // First use: the window opens on the pick.
    pick(first);
    DispatchKey(key);
    QVERIFY(w.isShown());
    QCOMPARE(w.ViewMode(), viewMode);
    QCOMPARE(w.ModeKey(), first);

    // The same code again: only brought forward. Every key but the employee file's
    // Individual key hides the window during the pick.
    const bool staysDuringPick = key == QLatin1String("keyEmployeesIndividual");
    // Starts as the opposite of the expected value, so the compare fails if the `during` callback
    // never runs.
    bool shownDuringPick = !staysDuringPick;
    pick(first, [&] { shownDuringPick = w.isShown(); });
    DispatchKey(key);
    QCOMPARE(shownDuringPick, staysDuringPick);
    QVERIFY(w.isShown());

    // Another code: unloaded, then reopened on it.
    pick(second);
    DispatchKey(key);
    QVERIFY(w.isShown());
    QCOMPARE(w.ModeKey(), second);
    QCOMPARE(w.ViewMode(), viewMode);

    // The hide of a window that was not open loads it from its (empty) key first.
    const QString unloadKey = window == QLatin1String("frmEmployeeFile") ? QString() : first;
    QStringList expected;
    if (!staysDuringPick)
        expected << QStringLiteral("load 0 ") << QStringLiteral("unload ");
    // For the training row this gives "load 0 ", "unload ", "load 0 00017", "unload 00017", "load
    // 0 00020". The employee file's Individual row has only the last three, with an empty unload
    // key.
    expected << QStringLiteral("load %1 %2").arg(viewMode).arg(first) << QStringLiteral("unload ") + unloadKey
             << QStringLiteral("load %1 %2").arg(viewMode).arg(second);
    QCOMPARE(seen, expected);
    QVERIFY(noFailureShown(*m_dialogs));
}

void tst_Dispatcher::closedPick_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("openOn");
    QTest::addColumn<bool>("loadedAfter");
    QTest::addColumn<bool>("shownAfter");

    // Never opened: the employee file unloads, the others stay loaded and hidden.
    QTest::newRow("employee file, individual, not open") << "keyEmployeesIndividual"
                                                         << "frmEmployeeFile" << QString() << false << false;
    QTest::newRow("employee file, department, not open") << "keyEmployeesDepartment"
                                                         << "frmEmployeeFile" << QString() << true << false;
    QTest::newRow("service record, individual, not open") << "keyEmployeesServiceRecordIndividual"
                                                          << "frmServiceRecord" << QString() << true << false;
    QTest::newRow("overtime, department, not open") << "keyEmployeesOvertimeDepartment"
                                                    << "frmOvertime" << QString() << true << false;
    // Showing an employee: shown again, unchanged.
    QTest::newRow("employee file on an employee") << "keyEmployeesIndividual"
                                                  << "frmEmployeeFile"
                                                  << "00017" << true << true;
    QTest::newRow("medical record on an employee") << "keyEmployeesMedicalRecordIndividual"
                                                   << "frmMedicalRecord"
                                                   << "00017" << true << true;
}

void tst_Dispatcher::closedPick()
{
    QFETCH(QString, key);
    QFETCH(QString, window);
    QFETCH(QString, openOn);
    QFETCH(bool, loadedAfter);
    QFETCH(bool, shownAfter);

    EmployeeWindow &w = this->window(window);
    if (!openOn.isEmpty()) {
        // When given a code, the window is first opened on that employee, as if a clerk had left
        // it showing.
        w.setViewMode(EmployeeWindow::kOneEmployee);
        w.setModeKey(openOn);
        w.Show();
    }
    // The spy is attached after any setup Show, so only loads caused by the dispatch are counted.
    QSignalSpy loads(&w, &MirraneWindow::loaded);

    // The pick list the key opens is cancelled.
    m_dialogs->cancelModal();
    DispatchKey(key);
    QCOMPARE(w.isLoaded(), loadedAfter);
    QCOMPARE(w.isShown(), shownAfter);
    // The key is unchanged: empty for a window that was never opened, the employee's code
    // otherwise.
    QCOMPARE(w.ModeKey(), openOn);
    if (!openOn.isEmpty())
        QCOMPARE(loads.count(), 0);
}

namespace {

// The procedures the program calls, in order, each run by the registry.
class RecordingHost : public Db::ProcedureHost {
public:
    // Procedure names in call order; the test reads it at the moment the pick list opens.
    QStringList called;

    void prepare(Db::Connection &connection) override { Server::Registry::instance().prepare(connection); }
    Db::Recordset run(Db::Connection &connection, const Db::Call &call) override
    {
        // Recorded before running, so a call that then fails still shows up.
        called << call.procedure();
        return Server::Registry::instance().run(connection, call);
    }
    QHash<QString, int> columnLengths(const QString &table) const override
    {
        return Server::Registry::instance().columnLengths(table);
    }
};

} // namespace

// File > Employees File learns that there are employees from one row, not from the
// whole sorted list, before it shows the pick list.
void tst_Dispatcher::employeeFileAsksForOneRowBeforeThePick()
{
    RecordingHost host;
    // The host is a local; it is swapped back to the registry below before it goes out of scope.
    Db::Connection::setProcedureHost(&host);
    bool picking = false;
    QStringList before;
    m_dialogs->answerModal([&](QDialog &) {
        picking = true;
        // A snapshot of the calls made before the pick list showed; calls after that point are
        // left out.
        before = host.called;
        return int(QDialog::Rejected);
    });
    DispatchKey(QStringLiteral("keyEmployeesIndividual"));
    Db::Connection::setProcedureHost(&Server::Registry::instance());
    QVERIFY(picking);
    QVERIFY2(before.contains(QStringLiteral("sp_Mirrane_AnyEmployee")), qPrintable(before.join(QLatin1Char(' '))));
    QVERIFY2(
        !before.contains(QStringLiteral("sp_GetEmployeeSelectionList")), qPrintable(before.join(QLatin1Char(' '))));
    // The rejected pick leaves the employee file hidden.
    QVERIFY(!window(QStringLiteral("frmEmployeeFile")).isShown());
}

void tst_Dispatcher::departmentCodeEqualToEmployeeNumberReloads()
{
    EmployeeWindow &w = window(QStringLiteral("frmExamination"));
    pick(QStringLiteral("00020"));
    DispatchKey(QStringLiteral("keyEmployeesExaminationDepartment"));
    QCOMPARE(w.ViewMode(), EmployeeWindow::kDepartment);
    // Department 00020 holds only employee 00031, so the pointer reads "1 of 1".
    QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("txtPointer"))->text(), QStringLiteral("1 of 1"));

    // The employee of that number is someone else than the department: the window
    // reopens on the employee.
    QSignalSpy loads(&w, &MirraneWindow::loaded);
    pick(QStringLiteral("00020"));
    DispatchKey(QStringLiteral("keyEmployeesExaminationIndividual"));
    QCOMPARE(loads.count(), 1);
    QCOMPARE(w.ViewMode(), EmployeeWindow::kOneEmployee);
    QCOMPARE(w.ModeKey(), QStringLiteral("00020"));
    QVERIFY(w.isShown());
}

void tst_Dispatcher::emptyDepartmentPicked()
{
    EmployeeWindow &w = window(QStringLiteral("frmEducation"));
    pick(QStringLiteral("LAB"));
    // One OK for the refusal message that the empty department brings.
    m_dialogs->answerMessage(Ui::Msg::AnswerOk);
    DispatchKey(QStringLiteral("keyEmployeesEducationDepartment"));
    // The whole record is compared: its kind, its text, its OK-only buttons and its title.
    QCOMPARE(m_dialogs->records().last(),
        (ScriptedDialogs::Record{ScriptedDialogs::Kind::Message,
            QStringLiteral("There are no registered employees for this Department."), Ui::Msg::OkOnly,
            QStringLiteral("Employee Profile")}));
    QVERIFY(!w.isLoaded());
    // The refused department goes with the list.
    QCOMPARE(w.ModeKey(), QString());

    // The same department once more: the pick first, then the message once.
    const qsizetype before = m_dialogs->records().size();
    pick(QStringLiteral("LAB"));
    m_dialogs->answerMessage(Ui::Msg::AnswerOk);
    DispatchKey(QStringLiteral("keyEmployeesEducationDepartment"));
    // Two new records: the pick list and the one message.
    QCOMPARE(m_dialogs->records().size(), before + 2);
    QCOMPARE(m_dialogs->records().last().kind, ScriptedDialogs::Kind::Message);
    QVERIFY(!w.isLoaded());
}

void tst_Dispatcher::companySetupRights_data()
{
    QTest::addColumn<QString>("rights");
    QTest::addColumn<bool>("admitted");
    QTest::newRow("AS") << "AS" << true;
    QTest::newRow("as") << "as" << true;
    QTest::newRow("aSMIN") << "aSMIN" << true;
    QTest::newRow("A") << "A" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("SA") << "SA" << false;
    // Taken together, the rows admit rights whose text begins with A then S in either case, and
    // refuse a leading blank, reversed letters or a single letter.
    QTest::newRow(" AS") << " AS" << false;
}

void tst_Dispatcher::companySetupRights()
{
    QFETCH(QString, rights);
    QFETCH(bool, admitted);

    // Rights count from the log-in: a new session with the account's new rights.
    TestSession::setRights(rights);
    TestSession::stop();
    QVERIFY(TestSession::start());
    // The guard restores full rights and restarts the session even when a check below fails, so
    // later tests keep their access.
    const auto restore = qScopeGuard([] {
        TestSession::setRights(QStringLiteral("AS"));
        TestSession::stop();
        QVERIFY(TestSession::start());
    });

    // Only a refusal shows a message, so only then is an OK queued.
    if (!admitted)
        m_dialogs->answerMessage(Ui::Msg::AnswerOk);
    DispatchKey(QStringLiteral("keyCompanySetup"));
    // existing() may return null when the window was never created, hence the null checks below.
    MirraneWindow *company = Shell::WindowRegistry::instance().existing(QStringLiteral("frmCompanySetup"));
    if (admitted) {
        QVERIFY(m_dialogs->records().isEmpty());
        QVERIFY(company && company->isShown());
    } else {
        QCOMPARE(m_dialogs->records(),
            (QList<ScriptedDialogs::Record>{{ScriptedDialogs::Kind::Message,
                QStringLiteral("Sorry, you don't have enough rights to access this option. Please contact EDP "
                               "for assistance."),
                Ui::Msg::OkOnly, QStringLiteral("Calvor Program")}}));
        QVERIFY(!company || !company->isLoaded());
    }
}

void tst_Dispatcher::leaveLedgers_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("leaveCode");
    // Each leave key opens the same report code and differs only in its LeaveCode, 1 through 8.
    QTest::newRow("keyLeavesPL") << "keyLeavesPL" << 1;
    QTest::newRow("keyLeavesML") << "keyLeavesML" << 2;
    QTest::newRow("keyLeavesSL") << "keyLeavesSL" << 3;
    QTest::newRow("keyLeavesVL") << "keyLeavesVL" << 4;
    QTest::newRow("keyLeavesEL") << "keyLeavesEL" << 5;
    QTest::newRow("keyLeavesStudL") << "keyLeavesStudL" << 6;
    QTest::newRow("keyLeavesSusL") << "keyLeavesSusL" << 7;
    QTest::newRow("keyLeavesOB") << "keyLeavesOB" << 8;
}

void tst_Dispatcher::leaveLedgers()
{
    QFETCH(QString, key);
    QFETCH(int, leaveCode);

    // The window is fetched before dispatch so that the spy can watch its first load.
    MirraneWindow &report = Shell::Window(QStringLiteral("frmReportOption"));
    QSignalSpy loads(&report, &MirraneWindow::loaded);
    DispatchKey(key);
    QVERIFY(report.isShown());
    QCOMPARE(report.protocolProperty("ReportCode").toInt(), 108);
    QCOMPARE(report.protocolProperty("LeaveCode").toInt(), leaveCode);

    // A later report on the open dialog changes the code only, without reloading it.
    DispatchKey(QStringLiteral("keyServiceRecordsWithoutSignatory"));
    QCOMPARE(report.protocolProperty("ReportCode").toInt(), 67);
    QCOMPARE(report.protocolProperty("LeaveCode").toInt(), leaveCode);
    // One load in all: the second report reused the open dialog.
    QCOMPARE(loads.count(), 1);
    QVERIFY(m_dialogs->records().isEmpty());
}

void tst_Dispatcher::keysWithoutAction_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("no-action key with a menu item") << "keyAlphaList";
    QTest::newRow("no-action key") << "keyAlphaListNewPersonnel";
    QTest::newRow("the attendance window's A-Z key") << "keyEmployeesAttendanceA2Z";
    QTest::newRow("a submenu head") << "keyReport";
    QTest::newRow("empty") << "";
    // Keys are matched exactly, so a change of case or a trailing blank finds no command.
    QTest::newRow("case differs") << "keyemployeesindividual";
    QTest::newRow("trailing blank") << "keyEmployeesIndividual ";
}

void tst_Dispatcher::keysWithoutAction()
{
    QFETCH(QString, key);
    DispatchKey(key);
    // A key without an action shows nothing and loads no registered window.
    QVERIFY(m_dialogs->records().isEmpty());
    for (const QString &name : Shell::WindowRegistry::instance().names()) {
        const MirraneWindow *w = Shell::WindowRegistry::instance().existing(name);
        QVERIFY2(!w || !w->isLoaded(), qPrintable(name));
    }
}

void tst_Dispatcher::tableCounts()
{
    // The counts per kind add up to this total: 22+26+87+7+1+2+1+1+8 = 155.
    QCOMPARE(Shell::CommandTable::commands().size(), 155);
    QCOMPARE(Shell::CommandTable::count(CommandKind::EmployeeWindow), 22);
    QCOMPARE(Shell::CommandTable::count(CommandKind::CodeTable), 26);
    QCOMPARE(Shell::CommandTable::count(CommandKind::Report), 87);
    QCOMPARE(Shell::CommandTable::count(CommandKind::Window), 7);
    QCOMPARE(Shell::CommandTable::count(CommandKind::EmployeeSelection), 1);
    QCOMPARE(Shell::CommandTable::count(CommandKind::Appraisal), 2);
    QCOMPARE(Shell::CommandTable::count(CommandKind::Message), 1);
    QCOMPARE(Shell::CommandTable::count(CommandKind::Exit), 1);
    QCOMPARE(Shell::CommandTable::count(CommandKind::NoAction), 8);

    // Every key once; the two group keys open the same list.
    QSet<QString> keys;
    for (const Command &c : Shell::CommandTable::commands())
        keys.insert(c.key);
    // 155 distinct keys for 155 commands, so no key is listed twice.
    QCOMPARE(keys.size(), 155);
    QCOMPARE(Shell::CommandTable::find(QStringLiteral("keyEmployeeClassFile"))->target,
        Shell::CommandTable::find(QStringLiteral("keyBindoraGroupFile"))->target);
}

// Every key of the table, with the pick lists and editors closed, the message answered
// and the exit declined: no key fails, and each opens what the table names.
void tst_Dispatcher::everyCommandDispatches()
{
    for (const Command &c : Shell::CommandTable::commands()) {
        // A new script for each key, installed for this iteration only, so records and pending
        // answers belong to that key.
        ScriptedDialogs dialogs;
        ScriptedDialogs::Install installed(dialogs);
        switch (c.kind) {
        case CommandKind::EmployeeWindow:
        case CommandKind::CodeTable:
            // Pick lists and table editors are cancelled as soon as they open.
            dialogs.cancelModal();
            break;
        case CommandKind::Message:
            dialogs.answerMessage(Ui::Msg::AnswerOk);
            break;
        case CommandKind::Exit:
            // No declines the exit, so the run keeps the main window and every opened window.
            dialogs.answerMessage(Ui::Msg::AnswerNo);
            break;
        default:
            break;
        }

        DispatchKey(c.key);
        // The key is put in front of the failure text so that the failing command can be
        // identified.
        QVERIFY2(dialogs.unexpected().isEmpty(), qPrintable(c.key + u": " + dialogs.unexpected().join(u'\n')));
        QVERIFY2(dialogs.pendingAnswers() == 0, qPrintable(c.key));
        QVERIFY2(noFailureShown(dialogs), qPrintable(c.key));

        switch (c.kind) {
        case CommandKind::CodeTable: {
            QCOMPARE(dialogs.records().constFirst().prompt, QStringLiteral("Bindora::TableEditor"));
            // Titled as the menu item names the list, without its access letter (a key
            // without a menu item keeps the list's own title).
            QString caption;
            // Search every menu item; the caption drops its access-letter ampersand and
            // surrounding blanks. When no item carries the key, the title is not checked.
            for (const MainMenuItem &item : MainMenuItems()) {
                if (item.key && c.key == QLatin1String(item.key))
                    caption = QString::fromUtf8(item.caption).remove(u'&').trimmed();
            }
            if (!caption.isEmpty())
                QCOMPARE(dialogs.records().constFirst().title, caption);
            break;
        }
        case CommandKind::Report: {
            MirraneWindow &report = Shell::Window(c.target);
            QVERIFY2(report.isShown(), qPrintable(c.key));
            QCOMPARE(report.protocolProperty("ReportCode").toInt(), c.value);
            break;
        }
        case CommandKind::Window:
        case CommandKind::EmployeeSelection:
            QVERIFY2(Shell::Window(c.target).isShown(), qPrintable(c.key));
            // Only commands with a property name set one, and its value is the command's value.
            if (!c.property.isEmpty())
                QCOMPARE(Shell::Window(c.target).protocolProperty(c.property.toLatin1()).toInt(), c.value);
            break;
        case CommandKind::Appraisal:
            QVERIFY(Shell::Window(c.target).isShown());
            QCOMPARE(Shell::Window(c.target).protocolProperty("AppraisalType").toString(), c.text);
            QCOMPARE(Shell::Window(c.target).protocolProperty("AppraisalSave").toString(), QStringLiteral("Now"));
            break;
        case CommandKind::Message:
            QCOMPARE(dialogs.records().constFirst(),
                (ScriptedDialogs::Record{ScriptedDialogs::Kind::Message, QStringLiteral("Not yet available."),
                    Ui::Msg::OkOnly, QStringLiteral("Mirrane")}));
            break;
        case CommandKind::Exit:
            QCOMPARE(dialogs.records().constFirst().prompt, QStringLiteral("Are you sure you want to exit?"));
            // The declined exit leaves the main window visible.
            QVERIFY(frmMainMDIMirrane::instance().isVisible());
            break;
        default:
            break;
        }
    }

    // The employee selection list in maintenance mode, with "Show selected items only"
    // cleared; the browsing tables in Mode 2.
    MirraneWindow &list = Shell::Window(QStringLiteral("frmEmployeeList"));
    // Windows are not released inside the loop, so after it these show the last values the table
    // set.
    QCOMPARE(list.protocolProperty("Mode").toInt(), 1);
    QCOMPARE(list.protocolProperty("ShowSelectedOnly").toBool(), false);
    QCOMPARE(Shell::Window(QStringLiteral("frmSalaryTable")).protocolProperty("Mode").toInt(), 2);
    // The declined exit left every window open.
    QVERIFY(Shell::Window(QStringLiteral("frmReportOption")).isShown());
}

void tst_Dispatcher::menuClickAndReentry()
{
    MenuControl &menu = frmMainMDIMirrane::instance().xpMirraneMenu();

    // A menu item.
    xpMirraneMenu_Click(menu.IDFromKey(QStringLiteral("keyPositionFile")));
    QVERIFY(Shell::Window(QStringLiteral("frmBuildPosition")).isShown());

    // A key no menu item carries, as a window sends it.
    xpMirraneMenu_Click(menu.IDFromKey(QStringLiteral("keyManager")));
    MirraneWindow &appraisal = Shell::Window(QStringLiteral("frmAppraisalManager"));
    QVERIFY(appraisal.isShown());
    QCOMPARE(appraisal.protocolProperty("AppraisalType").toString(), QStringLiteral("Manager"));

    // A per-employee window re-picking through its own key.
    pick(QStringLiteral("00018"));
    xpMirraneMenu_Click(menu.IDFromKey(QStringLiteral("keyEmployeesOvertimeIndividual")));
    QCOMPARE(window(QStringLiteral("frmOvertime")).ModeKey(), QStringLiteral("00018"));

    // IDs without a key in the table.
    xpMirraneMenu_Click(menu.IDFromKey(QStringLiteral("keyFile")));
    xpMirraneMenu_Click(0);
    xpMirraneMenu_Click(-12345);
    // The single record is that pick list. The key-less IDs, 0 and a negative ID, show nothing.
    QCOMPARE(m_dialogs->records().size(), 1);
}

void tst_Dispatcher::failureNamesTheMenuItem_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("command");
    QTest::newRow("employee file") << "keyEmployeesIndividual"
                                   << "Employees File";
    QTest::newRow("a record window") << "keyEmployeesTrainingIndividual"
                                     << "Trainings";
    // A submenu item is named by its path, with " > " between the levels.
    QTest::newRow("a list in a submenu") << "keyDepartmentFile"
                                         << "Main Build Files > Departments List";
}

// A command that fails is named in the failure message as the menu names it, without
// its access letter and its "...".
void tst_Dispatcher::failureNamesTheMenuItem()
{
    QFETCH(QString, key);
    QFETCH(QString, command);
    // The lookup component away: every one of these commands fails at its first use.
    Bindora::clsBindora *lookup = std::exchange(gBuild, nullptr);
    const auto back = qScopeGuard([lookup] { gBuild = lookup; });
    m_dialogs->answerMessage(Ui::Msg::AnswerOk);
    DispatchKey(key);
    // Exactly one record: the failure message. No pick list opened before the command failed.
    QCOMPARE(m_dialogs->records().size(), 1);
    QCOMPARE(m_dialogs->records().constFirst().prompt,
        command + QStringLiteral(" could not be completed.\n\nThe lookup component is not ready."));
}

QTEST_MAIN(tst_Dispatcher)
#include "tst_Dispatcher.moc"
