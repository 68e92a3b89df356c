/*
 * Tests frmMainMDIMirrane, the one main window that instance() creates on first use and release()
 * destroys. No session is involved. initTestCase installs the window's two static badge actions
 * once: one appends each refreshed badge to g_refreshed and the other counts closing calls. init
 * clears both and fixes Core::Clock at kNow, so the time and date panels are predictable. cleanup
 * releases the window, deletes any gBuild and gLogin left behind, and restores the real clock, so
 * each test starts with no window.
 */
#include "bindora/clsBindora.h"
#include "platform/core/Clock.h"
#include "platform/ui/ScriptedDialogs.h"
#include "portiva/clsPortiva.h"
#include "shell/MenuBarControl.h"
#include "shell/MenuPictures.h"
#include "shell/frmBackground.h"
#include "shell/frmMainMDIMirrane.h"
#include "shell/modMirrane.h"
#include "shell/modMirraneMiscs.h"

#include <QCloseEvent>
#include <QImage>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>

using Ui::ScriptedDialogs;

// Needed so Shell::Badge can be a QTest data column and be read with QFETCH.
Q_DECLARE_METATYPE(Shell::Badge)

// The main window without a session: its load, its controls, the badge timers, the
// background's place and the exit question. The badge refreshes are recorded instead
// of counted in a database.
class tst_MainWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void loadBuildsMenuThenRefreshesBadges();
    void clientArea();
    void imageList();
    void statusBar();
    void badgeTimers_data();
    void badgeTimers();
    void exitQuestion_data();
    void exitQuestion();
    void refusingChildKeepsSession();
    void backgroundCentredOnResize_data();
    void backgroundCentredOnResize();
};

namespace {

// Badges in the order their refreshes ran, so tests can check both which badges refreshed and the
// order.
QList<Shell::Badge> g_refreshed;
int g_closingCalls = 0;

// The fixed clock time; statusBar expects its time and date in the short locale format.
const QDateTime kNow(QDate(2008, 12, 31), QTime(14, 5, 0));

// A child window that will not close.
class StubbornWindow : public QWidget {
protected:
    // Ignoring the close event makes this child refuse to close, which refusingChildKeepsSession
    // relies on.
    void closeEvent(QCloseEvent *event) override { event->ignore(); }
};

} // namespace

void tst_MainWindow::initTestCase()
{
    frmMainMDIMirrane::setBadgeActions([](Shell::Badge badge) { g_refreshed.append(badge); }, [] { ++g_closingCalls; });
}

void tst_MainWindow::init()
{
    g_refreshed.clear();
    g_closingCalls = 0;
    Core::Clock::setFixed(kNow);
}

void tst_MainWindow::cleanup()
{
    frmMainMDIMirrane::release();
    // Setting the globals to null after deleting them matters: exitQuestion's No case leaves them
    // set. In the Yes case the window has already cleared them, and deleting null does nothing.
    delete gBuild;
    gBuild = nullptr;
    delete gLogin;
    gLogin = nullptr;
    Core::Clock::reset();
}

void tst_MainWindow::loadBuildsMenuThenRefreshesBadges()
{
    // No window exists yet, which shows that cleanup's release took effect and that instance()
    // below does the full load.
    QVERIFY(!frmMainMDIMirrane::exists());
    frmMainMDIMirrane &main = frmMainMDIMirrane::instance();

    // Loading runs three badge refreshes in this order.
    QCOMPARE(g_refreshed,
        (QList<Shell::Badge>{Shell::Badge::ExpiringContract, Shell::Badge::Evaluation, Shell::Badge::ExpiringPRC}));
    QCOMPARE(main.windowTitle(), QStringLiteral("Calvor Mirrane"));
    QVERIFY(!main.windowIcon().isNull());
    QVERIFY(main.windowState() & Qt::WindowMaximized);

    // The menu is built on the window's menu bar and reachable by key.
    QCOMPARE(main.menuBar()->objectName(), QStringLiteral("xpMirraneMenu"));
    QCOMPARE(main.menuBar()->actions().size(), 3);
    MenuControl &menu = main.xpMirraneMenu();
    const int exit = menu.IDFromKey(QStringLiteral("keyExit"));
    QVERIFY(static_cast<MenuBarControl &>(menu).item(exit));
    QCOMPARE(menu.KeyFromID(exit), QStringLiteral("keyExit"));

    // frmBackground: made hidden, disabled, white, 6135 x 6090 twips.
    frmBackground *background = main.background();
    QVERIFY(background);
    QVERIFY(background->isHidden());
    QVERIFY(!background->isEnabled());
    // At 96 DPI a pixel is 15 twips, so 6135 x 6090 twips gives 409 x 406 pixels.
    QCOMPARE(background->size(), QSize(409, 406));
    QCOMPARE(background->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(background->parentWidget(), main.mdiArea()->viewport());

    // Later uses find the loaded window.
    QCOMPARE(&frmMainMDIMirrane::instance(), &main);
    // The second instance() returned the same window without reloading, so no further refreshes
    // were recorded.
    QCOMPARE(g_refreshed.size(), 3);
}

void tst_MainWindow::clientArea()
{
    frmMainMDIMirrane &main = frmMainMDIMirrane::instance();
    main.showNormal();
    main.resize(900, 640);
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QWidget *viewport = main.mdiArea()->viewport();
    // QTRY waits until the background texture has been redrawn at the viewport's new size.
    QTRY_COMPARE(main.mdiArea()->background().texture().size(), viewport->size());

    // The client area's blue, with the emblem in the middle.
    const QImage area = main.mdiArea()->background().texture().toImage();
    QCOMPARE(area.pixelColor(0, 0), QColor(27, 80, 143));
    QCOMPARE(area.pixelColor(area.width() - 1, area.height() - 1), QColor(27, 80, 143));
    // Counts light pixels in a 200 x 200 square at the centre. More than 1000 of its 40000 pixels
    // must be light for the emblem to count as drawn.
    int light = 0;
    for (int y = area.height() / 2 - 100; y < area.height() / 2 + 100; ++y)
        for (int x = area.width() / 2 - 100; x < area.width() / 2 + 100; ++x)
            light += area.pixelColor(x, y).lightness() > 200 ? 1 : 0;
    QVERIFY2(light > 1000, qPrintable(QString::number(light)));
}

void tst_MainWindow::imageList()
{
    const QStringList keys = {
        "ico_RedCheck",
        "keyAddEmployee",
        "keyCancelButton",
        "ico_Down",
        "ico_Up",
        "keyEmployeeRecords",
        "keyViewProcessedIndividual",
        "keyProjected13thMonth",
        "keyJournalSummary",
        "keyJournal",
        "keyCloseYear",
        "keyPayslip",
        "keyEmployeesServiceRecordIndividual",
        "keyBindoraFile",
        "keyCompanyProfile",
        "keyTaxTable",
        "keyViewNegativeNetPays",
        "keyEmployeeSelection",
        "keySetPayrollDate",
        "keyTimeForm",
        "keyEmployeesOtherDeductionsIndividual",
        "keyEmployeesOtherEarningsIndividual",
        "keyEmployeesInsurancesIndividual",
        "keyEmployeesLoansIndividual",
        "keyAnnualTaxTable",
        "keySSSTable",
        "keyMedicareTable",
        "keyAccumulateData",
        "keyEmployeesAllowanceIndividual",
        "keyProcessPayroll",
        "keyDataEntryIndividual",
        "ico_OrangeCheck",
        "ico_GreenCheck",
        "keyAddNew",
        "keyEmployees",
        "keyDelete",
        "keyHelp",
        "keyEdit",
        "ico_RedCross",
        "ico_OrangeCross",
        "ico_GreenCross",
    };
    QCOMPARE(keys.size(), 41);
    // The order matters as well as the set of keys.
    QCOMPARE(MenuPictures::keys(), keys);

    frmMainMDIMirrane &main = frmMainMDIMirrane::instance();
    QCOMPARE(main.imlFileValue().count(), 41);
    QList<QImage> drawn;
    for (const QString &key : keys) {
        const QPixmap picture = GetMenuPicture(key);
        QVERIFY2(!picture.isNull(), qPrintable(key));
        QCOMPARE(picture.size(), QSize(16, 16));
        const QImage image = picture.toImage();
        int painted = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                painted += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
        // A picture needs at least 20 of its 256 pixels clearly opaque (alpha above 128), and must
        // differ from every earlier picture.
        QVERIFY2(painted >= 20, qPrintable(key));
        QVERIFY2(!drawn.contains(image), qPrintable(key + " looks like another picture"));
        drawn.append(image);
    }
    QVERIFY(GetMenuPicture(QStringLiteral("keyNoSuchPicture")).isNull());
    QVERIFY(GetMenuPicture(QString()).isNull());
    QVERIFY(main.imlFileValue().contains(QStringLiteral("keyAddNew")));
    QVERIFY(!main.imlFileValue().contains(QStringLiteral("keyNoSuchPicture")));
    // Still 41 after the failed lookups above, so asking for an unknown key adds nothing to the
    // image list.
    QCOMPARE(main.imlFileValue().count(), 41);
    // A picture asked for again is the one already drawn, not a new drawing.
    QCOMPARE(
        GetMenuPicture(QStringLiteral("keyAddNew")).cacheKey(), GetMenuPicture(QStringLiteral("keyAddNew")).cacheKey());

    // Without the main window there are no pictures to give.
    frmMainMDIMirrane::release();
    QVERIFY(GetMenuPicture(QStringLiteral("keyAddNew")).isNull());
}

void tst_MainWindow::statusBar()
{
    frmMainMDIMirrane &main = frmMainMDIMirrane::instance();
    QCOMPARE(main.statusBar()->objectName(), QStringLiteral("stbMirraneMDI"));
    // Panel 1 holds the user text and starts empty. Panels 2 and 3 show the clock's time and date.
    QCOMPARE(main.statusPanelText(1), QString());
    QCOMPARE(main.statusPanelText(2), QLocale().toString(kNow.time(), QLocale::ShortFormat));
    QCOMPARE(main.statusPanelText(3), QLocale().toString(kNow.date(), QLocale::ShortFormat));

    main.setStatusPanelText(1, QStringLiteral("Current User: Maria Santos"));
    QCOMPARE(main.statusPanelText(1), QStringLiteral("Current User: Maria Santos"));
    // Panels outside 1 to 3 read back as empty.
    QCOMPARE(main.statusPanelText(0), QString());
    QCOMPARE(main.statusPanelText(4), QString());

    // Time and date follow the clock; the user's panel stays as written.
    const QDateTime later(QDate(2009, 1, 1), QTime(0, 1, 0));
    Core::Clock::setFixed(later);
    // QTRY waits for the window's own refresh to pick up the moved clock, since nothing here
    // forces one.
    QTRY_COMPARE(main.statusPanelText(2), QLocale().toString(later.time(), QLocale::ShortFormat));
    QCOMPARE(main.statusPanelText(3), QLocale().toString(later.date(), QLocale::ShortFormat));
    QCOMPARE(main.statusPanelText(1), QStringLiteral("Current User: Maria Santos"));
}

void tst_MainWindow::badgeTimers_data()
{
    QTest::addColumn<QString>("timer");
    QTest::addColumn<Shell::Badge>("badge");
    QTest::newRow("evaluation") << "tmrEvaluation" << Shell::Badge::Evaluation;
    QTest::newRow("expiring contract") << "tmrExpiringContract" << Shell::Badge::ExpiringContract;
    QTest::newRow("expiring PRC") << "tmrExpiringPRC" << Shell::Badge::ExpiringPRC;
}

void tst_MainWindow::badgeTimers()
{
    QFETCH(QString, timer);
    QFETCH(Shell::Badge, badge);
    frmMainMDIMirrane &main = frmMainMDIMirrane::instance();
    QTimer &t = timer == QLatin1String("tmrEvaluation") ? main.tmrEvaluation()
        : timer == QLatin1String("tmrExpiringContract") ? main.tmrExpiringContract()
                                                        : main.tmrExpiringPRC();
    QCOMPARE(t.objectName(), timer);
    // Each badge timer comes loaded as a stopped, single-shot, 10-second timer.
    QCOMPARE(t.interval(), 10000);
    QVERIFY(!t.isActive());
    QVERIFY(t.isSingleShot());

    // Fired, it refreshes its own badge once and is stopped again.
    g_refreshed.clear();
    // The interval is cut to 5 ms so the test runs quickly. The 30 ms wait afterwards covers
    // several more intervals, in which a repeating timer would have recorded more refreshes.
    t.setInterval(5);
    t.start();
    QTRY_COMPARE(g_refreshed, QList<Shell::Badge>{badge});
    QVERIFY(!t.isActive());
    QTest::qWait(30);
    QCOMPARE(g_refreshed.size(), 1);
}

void tst_MainWindow::exitQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    // The answer is scripted, and the test expects it to decide whether the window, its children
    // and the session objects go.
    QTest::newRow("No keeps everything open") << Ui::Msg::AnswerNo << false;
    QTest::newRow("Yes ends the session") << Ui::Msg::AnswerYes << true;
}

void tst_MainWindow::exitQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, closes);
    ScriptedDialogs dialogs;
    ScriptedDialogs::Install installed(dialogs);
    dialogs.answerMessage(answer);

    frmMainMDIMirrane &main = frmMainMDIMirrane::instance();
    main.show();
    QMdiSubWindow *child = main.mdiArea()->addSubWindow(new QWidget);
    // Kept alive after closing so the child can still be asked whether it is visible.
    child->setAttribute(Qt::WA_DeleteOnClose, false);
    child->show();
    auto *login = new Portiva::clsPortiva;
    auto *build = new Bindora::clsBindora;
    gLogin = login;
    gBuild = build;

    QCOMPARE(main.close(), closes);
    const ScriptedDialogs::Record asked{ScriptedDialogs::Kind::Message,
        QStringLiteral("Are you sure you want to exit?"), 4, QStringLiteral("Calvor Program")};
    // The exit question must be the only dialog, with exactly this text, style 4 and title.
    QCOMPARE(dialogs.records(), QList<ScriptedDialogs::Record>{asked});
    QVERIFY(dialogs.unexpected().isEmpty());
    QCOMPARE(main.isVisible(), !closes);
    QCOMPARE(child->isVisible(), !closes);
    // On Yes the closing action runs once and the window clears both globals. On No the objects
    // stay set, and cleanup deletes them.
    QCOMPARE(g_closingCalls, closes ? 1 : 0);
    if (closes) {
        QCOMPARE(gBuild, nullptr);
        QCOMPARE(gLogin, nullptr);
    } else {
        QCOMPARE(gBuild, build);
        QCOMPARE(gLogin, login);
    }
}

void tst_MainWindow::refusingChildKeepsSession()
{
    ScriptedDialogs dialogs;
    ScriptedDialogs::Install installed(dialogs);
    // Yes is scripted, but the child still refuses to close. The window must then stay open and
    // keep gLogin.
    dialogs.answerMessage(Ui::Msg::AnswerYes);

    frmMainMDIMirrane &main = frmMainMDIMirrane::instance();
    main.show();
    main.mdiArea()->addSubWindow(new StubbornWindow)->show();
    gLogin = new Portiva::clsPortiva;

    QVERIFY(!main.close());
    QVERIFY(main.isVisible());
    QVERIFY(gLogin);
    QVERIFY(dialogs.unexpected().isEmpty());
}

void tst_MainWindow::backgroundCentredOnResize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("larger than the background") << QSize(1000, 700);
    QTest::newRow("smaller than the background") << QSize(380, 320);
    QTest::newRow("odd sizes") << QSize(777, 555);
}

void tst_MainWindow::backgroundCentredOnResize()
{
    QFETCH(QSize, size);
    frmMainMDIMirrane &main = frmMainMDIMirrane::instance();
    main.showNormal();
    main.resize(size);
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QTRY_COMPARE(main.size(), size);

    // Converts pixels to twips at the screen's logical DPI; at 96 DPI that is 15, so 1000 x 700
    // pixels become 15000 x 10500 twips.
    const double twipsPerPixel = 1440.0 / main.logicalDpiY();
    QCOMPARE(main.menuHeightTwips(), qRound(main.menuBar()->height() * twipsPerPixel));
    const QPoint twips
        = CenterBackgroundPosition(qRound(size.width() * twipsPerPixel), qRound(size.height() * twipsPerPixel),
            frmBackground::WidthTwips, frmBackground::HeightTwips, main.menuHeightTwips());
    // CenterBackgroundPosition works in twips, including the menu height. Its answer is converted
    // back to pixels and compared with where the window placed the still-hidden background.
    const QPoint expected(qRound(twips.x() / twipsPerPixel), qRound(twips.y() / twipsPerPixel));
    QTRY_COMPARE(main.background()->pos(), expected);
    QVERIFY(main.background()->isHidden());
}

QTEST_MAIN(tst_MainWindow)
#include "tst_MainWindow.moc"
