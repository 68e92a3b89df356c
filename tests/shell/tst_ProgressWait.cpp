/*
 * Tests the modeless please-wait window that runs around a long operation. ShowProgressWait opens
 * the single frmProgressWait over an optional form, SetProgressText replaces its line, and
 * HideProgressWait closes it and restores the form. The main window is opened once for the whole
 * run and is the wait window's parent, so releasing it at the end must take the wait window with
 * it. cleanup closes the wait window after every test so each test starts with it closed.
 */
#include "shell/ProgressWait.h"
#include "shell/frmMainMDIMirrane.h"
#include "shell/frmProgressWait.h"

#include <QApplication>
#include <QProgressBar>
#include <QTest>

// The please-wait window and the three procedures around a long operation.
class tst_ProgressWait : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void showAndHide_data();
    void showAndHide();
    void lineText();
    void displayTextSetByCaller();
    void window();
    void placement_data();
    void placement();

private:
    frmMainMDIMirrane *m_main = nullptr;
};

namespace {
// Both parts are needed: the attribute shows the cursor was set on this widget itself rather than
// reaching it some other way, and the shape shows it is the wait cursor.
bool hasWaitCursor(const QWidget &widget)
{
    return widget.testAttribute(Qt::WA_SetCursor) && widget.cursor().shape() == Qt::WaitCursor;
}
} // namespace

void tst_ProgressWait::initTestCase()
{
    // The badge actions are given as no-ops before instance() first builds the main window.
    frmMainMDIMirrane::setBadgeActions([](Shell::Badge) {}, [] {});
    m_main = &frmMainMDIMirrane::instance();
    m_main->showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
}

void tst_ProgressWait::cleanup()
{
    // With no form this only closes the wait window, so a test that fails midway leaves nothing
    // open for the next one.
    HideProgressWait(nullptr, false);
}

void tst_ProgressWait::cleanupTestCase()
{
    frmMainMDIMirrane::release();
    QVERIFY(!frmProgressWait::exists()); // it went with the main window
}

void tst_ProgressWait::showAndHide_data()
{
    QTest::addColumn<bool>("hideForm");
    QTest::addColumn<bool>("showForm");
    QTest::newRow("form stays") << false << false;
    QTest::newRow("form hidden, stays hidden") << true << false;
    QTest::newRow("form hidden, shown again") << true << true;
    QTest::newRow("form stays, shown again") << false << true;
}

void tst_ProgressWait::showAndHide()
{
    QFETCH(bool, hideForm);
    QFETCH(bool, showForm);
    QWidget form;
    form.show();

    ShowProgressWait(&form, QStringLiteral("Please wait while saving this employee batch..."), hideForm);
    const frmProgressWait &progress = frmProgressWait::instance();
    QVERIFY(progress.isVisible());
    QCOMPARE(form.isVisible(), !hideForm);
    QVERIFY(hasWaitCursor(form));
    QVERIFY(!QApplication::activeModalWidget()); // modeless: nothing is blocked
    QVERIFY(m_main->isEnabled());

    HideProgressWait(&form, showForm);
    QVERIFY(!progress.isVisible());
    QCOMPARE(form.cursor().shape(), Qt::ArrowCursor);
    // The form ends up hidden only when ShowProgressWait hid it and HideProgressWait was not asked
    // to show it again; for hideForm true and showForm false this gives false.
    QCOMPARE(form.isVisible(), !hideForm || showForm);
}

void tst_ProgressWait::lineText()
{
    ShowProgressWait(nullptr, QStringLiteral("Please wait while refreshing employee list..."), false);
    frmProgressWait &progress = frmProgressWait::instance();
    // The opening text gets "..." appended even when it already ends in dots, hence six dots here.
    QCOMPARE(progress.lineText(), QStringLiteral("Please wait while refreshing employee list......"));

    SetProgressText(QStringLiteral("Saving training record for employee REYES, ANA..."));
    // SetProgressText shows its text exactly as given, with no dots added.
    QCOMPARE(progress.lineText(), QStringLiteral("Saving training record for employee REYES, ANA..."));
    SetProgressText(QStringLiteral("Saving"));
    QCOMPARE(progress.lineText(), QStringLiteral("Saving"));
    HideProgressWait(nullptr, false);

    // Each opening starts from its own text again.
    ShowProgressWait(nullptr, QStringLiteral("Please wait while getting current rates"), false);
    // Three dots appear once again, so the text from SetProgressText does not carry over into a
    // new opening.
    QCOMPARE(progress.lineText(), QStringLiteral("Please wait while getting current rates..."));
}

void tst_ProgressWait::displayTextSetByCaller()
{
    frmProgressWait &progress = frmProgressWait::instance();
    progress.setDisplayText(QStringLiteral("Please wait while updating Allowances"));
    // Setting the text does not open the window; the dotted line appears once show() is called.
    QVERIFY(!progress.isVisible()); // the text waits for the window to open
    progress.show();
    QCOMPARE(progress.lineText(), QStringLiteral("Please wait while updating Allowances..."));
    progress.close();
    QVERIFY(!progress.isVisible());
}

void tst_ProgressWait::window()
{
    ShowProgressWait(nullptr, QStringLiteral("Please wait"), false);
    const frmProgressWait &progress = frmProgressWait::instance();
    QCOMPARE(progress.parentWidget(), m_main);
    QVERIFY(progress.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(progress.windowFlags() & Qt::WindowDoesNotAcceptFocus);
    // At 15 twips per pixel, 5085 twips is 339 pixels and 750 twips is 50 pixels.
    QCOMPARE(progress.width(), 339); // 5085 twips
    QVERIFY(progress.height() >= 50); // 750 twips
    QCOMPARE(progress.palette().color(QPalette::Window), QColor(125, 173, 225));
    const auto *busy = progress.findChild<QProgressBar *>(QStringLiteral("prgBusy"));
    QVERIFY(busy && busy->isVisible());
    QCOMPARE(busy->minimum(), 0);
    // With minimum and maximum both 0, QProgressBar shows a busy indicator instead of a
    // percentage.
    QCOMPARE(busy->maximum(), 0); // runs without a measure
}

void tst_ProgressWait::placement_data()
{
    QTest::addColumn<QSize>("mainSize");
    QTest::newRow("wide") << QSize(1000, 700);
    QTest::newRow("odd") << QSize(801, 601);
    QTest::newRow("narrower than the window") << QSize(320, 240);
}

void tst_ProgressWait::placement()
{
    QFETCH(QSize, mainSize);
    m_main->resize(mainSize);
    // The window system may apply the resize later, so this retries until the size takes effect.
    QTRY_COMPARE(m_main->size(), mainSize);

    ShowProgressWait(nullptr, QStringLiteral("Please wait"), false);
    const frmProgressWait &progress = frmProgressWait::instance();
    // The window is centred horizontally and set a third of the way down. For example, with a
    // 1000-wide main window and a 339-wide wait window, x = 500 - 169.5 = 330.5, which qRound
    // makes 331. The point is in main-window coordinates, so it is mapped to global before
    // comparing.
    const QPoint expected(qRound(mainSize.width() / 2.0 - progress.width() / 2.0),
        qRound(mainSize.height() / 3.0 - progress.height() / 3.0));
    QCOMPARE(progress.pos(), m_main->mapToGlobal(expected));
}

QTEST_MAIN(tst_ProgressWait)
#include "tst_ProgressWait.moc"
