#include "TestSession.h"

#include "platform/core/Clock.h"
#include "shell/EmployeeWindow.h"
#include "shell/MirraneWindow.h"
#include "shell/WindowRegistry.h"
#include "shell/frmMainMDIMirrane.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

// How child windows enter the main window's document area: at start-up the alert badges
// leave the main window active, and a child window's title bar carries the program's
// icon from the first time it opens.
class tst_SubWindowAttach : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void startupLeavesTheMainWindowActive();
    void titleBarCarriesTheProgramIcon_data();
    void titleBarCarriesTheProgramIcon();
};

namespace {

const QDate kToday(2024, 6, 3);

} // namespace

void tst_SubWindowAttach::initTestCase()
{
    TestSession::prepare("MirraneSubWindowAttachTest");
    Core::Clock::setFixed(QDateTime(kToday, QTime(9, 0)));
    // A first session makes the database and the account; its employees are due for
    // every alert, so that the next start shows all three badges.
    QVERIFY(TestSession::start());
    TestSession::addDepartment(QStringLiteral("NUR"), QStringLiteral("Nursing Service"));
    TestSession::addEmployee(
        QStringLiteral("00017"), QStringLiteral("SANTOS"), QStringLiteral("MARIA"), QStringLiteral("NUR"));
    TestSession::db().exec(
        QStringLiteral(
            "UPDATE tbcMaster SET ContractEnd = ?, PRCExpiryDate = ?, ProbationaryDate = ? WHERE EmpNum = ?"),
        {kToday.addDays(30), kToday.addDays(60), kToday.addDays(5), QStringLiteral("00017")});
    TestSession::stop();
    QVERIFY(!frmMainMDIMirrane::exists());
    QVERIFY(TestSession::start());
}

void tst_SubWindowAttach::cleanupTestCase()
{
    TestSession::stop();
    Core::Clock::reset();
}

void tst_SubWindowAttach::startupLeavesTheMainWindowActive()
{
    frmMainMDIMirrane &main = frmMainMDIMirrane::instance();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    for (const char *name : {"frmExpiringContract", "frmEvaluation", "frmExpiringPRC"})
        QVERIFY2(Shell::WindowRegistry::instance().window(QLatin1String(name)).isShown(), name);
    // Whatever the window system still delivers after the start: the main window keeps
    // the activation, and no other window of the program took it.
    QTest::qWait(200);
    QVERIFY(main.isActiveWindow());
    QCOMPARE(QApplication::activeWindow(), &main);
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *window : windows) {
        if (window != &main)
            QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    }
}

void tst_SubWindowAttach::titleBarCarriesTheProgramIcon_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : Shell::WindowRegistry::instance().names()) {
        Shell::MirraneWindow &window = Shell::WindowRegistry::instance().window(name);
        if (window.placement() == Shell::MirraneWindow::Placement::Child)
            QTest::newRow(qPrintable(name)) << name;
    }
}

void tst_SubWindowAttach::titleBarCarriesTheProgramIcon()
{
    QFETCH(QString, name);
    Ui::ScriptedDialogs quiet;
    Ui::ScriptedDialogs::Install installed(quiet);
    Shell::MirraneWindow &window = Shell::WindowRegistry::instance().window(name);
    if (auto *employee = qobject_cast<Shell::EmployeeWindow *>(&window)) {
        employee->setViewMode(Shell::EmployeeWindow::kOneEmployee);
        employee->setModeKey(QStringLiteral("00017"));
    }
    window.Show();
    QVERIFY(window.isShown());
    auto *frame = qobject_cast<QMdiSubWindow *>(window.frame());
    QVERIFY(frame);
    if (frame->windowFlags() & Qt::FramelessWindowHint) {
        window.Unload();
        QSKIP("The window has no title bar.");
    }
    // The title bar as first drawn is the one drawn once the sub-window has been told
    // of its icon again.
    const QImage drawn = frame->grab().toImage();
    QEvent iconChange(QEvent::WindowIconChange);
    QCoreApplication::sendEvent(frame, &iconChange);
    const QImage told = frame->grab().toImage();
    window.Unload();
    Shell::WindowRegistry::instance().releaseAll();
    QVERIFY(!drawn.isNull());
    QCOMPARE(drawn, told);
}

QTEST_MAIN(tst_SubWindowAttach)
#include "tst_SubWindowAttach.moc"
