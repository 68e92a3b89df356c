/*
 * Drives the three alert badges and the employee list they open through a test session with a
 * seeded database. initTestCase starts the session and adds one department and two employees. init
 * pins the clock to kToday and clears every alert date, and each test then writes the dates it
 * needs through addAlertDates before calling Shell::RefreshBadge. A ScriptedDialogs script
 * installed for each test answers modal dialogs, so a click on a badge's label runs the test's
 * lambda while the list is still open and records its caption. cleanup checks the script for
 * unexpected dialogs and unused answers and releases every registered window, so the next test
 * sees fresh badge instances.
 */
#include "../shell/TestSession.h"

#include "employee/frmBirthdayList.h"
#include "employee/frmEvaluation.h"
#include "employee/frmEvaluationList.h"
#include "employee/frmExpiringContract.h"
#include "employee/frmExpiringPRC.h"
#include "platform/core/Clock.h"
#include "platform/core/Convert.h"
#include "platform/ui/FlexGrid.h"
#include "shell/AlertBadges.h"
#include "shell/frmMainMDIMirrane.h"

#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QSet>

using Ui::ScriptedDialogs;

// Registers the badge enum with Qt's metatype system so it can be a column type in
// QTest::addColumn and be read back with QFETCH.
Q_DECLARE_METATYPE(Shell::Badge)

// The three alert badges in a session (shown and closed by their counts, placed side
// by side, blinking, closing themselves once isToClose is set) and the list that a
// click on a badge opens.
class tst_AlertBadges : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void showAndHideByCount();
    void sideBySide();
    void blink();
    void clickOpensList_data();
    void clickOpensList();
    void lookSurvivesList_data();
    void lookSurvivesList();
    void emptyLists_data();
    void emptyLists();
    void evaluationBadgeClosing();
    void birthdayList();

private:
    // Dialog script for the current test; created in init and reset in cleanup after its
    // unexpected dialogs and pending answers have been read.
    std::unique_ptr<ScriptedDialogs> m_script;
    // Keeps the script installed while it lives; cleanup resets it before m_script, so the
    // installation never outlives the script it was given.
    std::unique_ptr<ScriptedDialogs::Install> m_installed;
};

namespace {

// Date the clock is fixed to in init. Every alert date in addAlertDates is an offset from it, so
// the expected cells 02/25/2024, 02/20/2024 and 04/20/2024 in clickOpensList_data are kToday plus
// 5, 0 and 60 days (2024 is a leap year, so 60 days from 20 February lands on 20 April).
const QDate kToday(2024, 2, 20);

// Maps a badge enum to its registered form. ExpiringPRC breaks out of the switch to the shared
// return, so any value not listed also yields the PRC badge.
AlertBadge &badge(Shell::Badge which)
{
    switch (which) {
    case Shell::Badge::Evaluation:
        return Shell::Form<frmEvaluation>();
    case Shell::Badge::ExpiringContract:
        return Shell::Form<frmExpiringContract>();
    case Shell::Badge::ExpiringPRC:
        break;
    }
    return Shell::Form<frmExpiringPRC>();
}

// Returns the first QLabel child without a null check, so every caller relies on the badge having
// built its label.
QLabel &label(AlertBadge &badge)
{
    // The badge's one label (lblEvaluation, lblExpiringContract, lblExpiringPRC).
    return *badge.findChild<QLabel *>();
}

// The label's Window palette colour is the one the blink cycle changes, so this is what the tests
// compare with cycleA and cycleB.
QColor background(AlertBadge &badge)
{
    return label(badge).palette().color(QPalette::Window);
}

// The badge as drawn at each step of its cycle, the step painted by hand.
QList<QImage> drawnCycle(AlertBadge &badge)
{
    QList<QImage> images;
    for (int step = 0; step < AlertBadge::kCycleLength; ++step) {
        // Ticks until the step equals the one wanted, then one more Blink paints that step. Blink
        // paints the current step and then advances, so image i shows step i's colours.
        while (badge.BlinkStep() != step)
            badge.Blink();
        badge.Blink();
        // Grabs the whole badge frame rather than the label, so the frame's size and the label's
        // place in it are part of each image.
        images << badge.frame()->grab().toImage();
    }
    return images;
}

// Counts distinct pixel values. A result of 1 means the frame is one flat colour, with the text
// lost in its background.
int colourCount(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    }
    return int(colours.size());
}

// Converts twips to pixels at the main window's horizontal DPI, 1440 twips to the inch. For
// example, at 96 dpi twips(2040) is 2040 * 96 / 1440 = 136. The multiplication comes before the
// integer division, so the result is truncated only once.
int twips(int value)
{
    return value * frmMainMDIMirrane::instance().logicalDpiX() / 1440;
}

// The MDI area's viewport; its width is the right edge the badges are placed from.
QWidget &clientArea()
{
    return *frmMainMDIMirrane::instance().mdiArea()->viewport();
}

// Two employees on the contract list, one on the licence list, one due for evaluation.
void addAlertDates()
{
    Db::Connection &db = TestSession::db();
    // 00017 gets a contract end 30 days out and a PRC expiry 60 days out, and 00012 a contract end
    // of today and a probationary date 5 days out. That gives the counts 2, 1 and 1 that
    // showAndHideByCount expects for contract, evaluation and PRC.
    db.exec(QStringLiteral("UPDATE tbcMaster SET ContractEnd = ?, PRCExpiryDate = ? WHERE EmpNum = ?"),
        {kToday.addDays(30), kToday.addDays(60), QStringLiteral("00017")});
    db.exec(QStringLiteral("UPDATE tbcMaster SET ContractEnd = ?, ProbationaryDate = ? WHERE EmpNum = ?"),
        {kToday, kToday.addDays(5), QStringLiteral("00012")});
}

void clearAlertDates()
{
    // Clears all four alert dates for every row, not only the two seeded employees, so each test
    // starts with no badge due.
    TestSession::db().exec(QStringLiteral("UPDATE tbcMaster SET ContractEnd = NULL, PRCExpiryDate = NULL,"
                                          " ProbationaryDate = NULL, RegularizationDate = NULL"));
}

} // namespace

void tst_AlertBadges::initTestCase()
{
    // The department and both employees are added once and shared by every test; only their dates
    // are reset for each test in init.
    TestSession::prepare("MirraneAlertBadgesTest");
    QVERIFY(TestSession::start());
    TestSession::addDepartment(QStringLiteral("NUR"), QStringLiteral("Nursing Service and Clinical Laboratory"));
    TestSession::addEmployee(
        QStringLiteral("00017"), QStringLiteral("SANTOS"), QStringLiteral("MARIA"), QStringLiteral("NUR"));
    TestSession::addEmployee(
        QStringLiteral("00012"), QStringLiteral("ABAD"), QStringLiteral("LUIS"), QStringLiteral("NUR"));
}

void tst_AlertBadges::cleanupTestCase()
{
    TestSession::stop();
}

void tst_AlertBadges::init()
{
    // Pins the clock before any badge query runs, so due dates are judged against kToday; cleanup
    // undoes this with Clock::reset.
    Core::Clock::setFixed(QDateTime(kToday, QTime(9, 0)));
    clearAlertDates();
    m_script = std::make_unique<ScriptedDialogs>();
    m_installed = std::make_unique<ScriptedDialogs::Install>(*m_script);
}

void tst_AlertBadges::cleanup()
{
    // Reads the script's findings before destroying it, and checks them only after every teardown
    // step. A failed check returns early, but by then the clock is reset and the windows are
    // released.
    const QStringList unexpected = m_script->unexpected();
    const int pending = m_script->pendingAnswers();
    m_installed.reset();
    m_script.reset();
    Core::Clock::reset();
    // Fresh instances: isToClose and the blink step start over.
    Shell::WindowRegistry::instance().releaseAll();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
    QCOMPARE(pending, 0);
}

void tst_AlertBadges::showAndHideByCount()
{
    const QList<Shell::Badge> all{Shell::Badge::ExpiringContract, Shell::Badge::Evaluation, Shell::Badge::ExpiringPRC};

    // Nothing due: no badge.
    for (Shell::Badge b : all)
        Shell::RefreshBadge(b);
    // With every date cleared, RefreshBadge must leave each badge unloaded.
    for (Shell::Badge b : all)
        QVERIFY(!badge(b).isLoaded());

    addAlertDates();
    for (Shell::Badge b : all)
        Shell::RefreshBadge(b);
    // Counts in the order of all: contract covers both employees, evaluation only 00012 and PRC
    // only 00017.
    const QList<int> counts{2, 1, 1};
    for (int i = 0; i < all.size(); ++i) {
        AlertBadge &shown = badge(all.at(i));
        QVERIFY(shown.isShown());
        QVERIFY(shown.isAlreadyShow());
        QCOMPARE(shown.AlertCount(), counts.at(i));
        // The designed text in the designed font, whatever the count, and all of it in sight.
        QCOMPARE(label(shown).font().pointSizeF(), 13.5);
        // Measures the trimmed text, so the padding spaces in the captions need not fit inside the
        // label's width.
        QVERIFY2(label(shown).fontMetrics().horizontalAdvance(label(shown).text().trimmed()) <= label(shown).width(),
            qPrintable(label(shown).text()));
    }
    QCOMPARE(label(badge(Shell::Badge::ExpiringContract)).text(), QStringLiteral(" Expiring Contract "));
    QCOMPARE(label(badge(Shell::Badge::Evaluation)).text(), QStringLiteral(" For Evaluation"));
    // The captions carry their own leading and trailing spaces, which are compared exactly.
    QCOMPARE(label(badge(Shell::Badge::ExpiringPRC)).text(), QStringLiteral("    Expiring PRC "));

    // The count changes while the badge is on screen; the badge stays as it is.
    TestSession::db().exec(
        QStringLiteral("UPDATE tbcMaster SET ContractEnd = NULL WHERE EmpNum = ?"), {QStringLiteral("00012")});
    // AlertCount follows the database on refresh, though the label text is not rewritten.
    Shell::RefreshBadge(Shell::Badge::ExpiringContract);
    QCOMPARE(badge(Shell::Badge::ExpiringContract).AlertCount(), 1);
    QCOMPARE(label(badge(Shell::Badge::ExpiringContract)).text(), QStringLiteral(" Expiring Contract "));

    // Down to 0: the badge closes; the others stay.
    clearAlertDates();
    // Only the PRC badge is refreshed after the clear, so the contract and evaluation badges stay
    // shown even though the database now gives them nothing.
    Shell::RefreshBadge(Shell::Badge::ExpiringPRC);
    QVERIFY(!badge(Shell::Badge::ExpiringPRC).isLoaded());
    QVERIFY(!badge(Shell::Badge::ExpiringPRC).isBlinking());
    QVERIFY(badge(Shell::Badge::ExpiringContract).isShown());
    QVERIFY(badge(Shell::Badge::Evaluation).isShown());
}

void tst_AlertBadges::sideBySide()
{
    addAlertDates();
    Shell::RefreshBadge(Shell::Badge::Evaluation);
    AlertBadge &evaluation = badge(Shell::Badge::Evaluation);
    // Positions are measured from the viewport's right edge. For example, at 96 dpi the evaluation
    // badge's left edge is right - 2220 * 96 / 1440 = right - 148.
    const int right = clientArea().width();
    // Alone, the evaluation badge stands 180 twips from the right edge, at the top.
    QCOMPARE(evaluation.frame()->geometry().topLeft(), QPoint(right - twips(2040 + 180), 0));
    QCOMPARE(evaluation.frame()->width(), twips(2040));

    Shell::RefreshBadge(Shell::Badge::ExpiringContract);
    Shell::RefreshBadge(Shell::Badge::ExpiringPRC);
    AlertBadge &contract = badge(Shell::Badge::ExpiringContract);
    AlertBadge &prc = badge(Shell::Badge::ExpiringPRC);
    // The contract badge starts 2355 + 2225 twips from the right, further left than the evaluation
    // badge's 2220. It must still end before the evaluation badge begins.
    QCOMPARE(contract.frame()->geometry().topLeft(), QPoint(right - twips(2355 + 2225), 0));
    // The licence badge ends where the contract badge begins.
    QCOMPARE(prc.frame()->geometry().topLeft(), QPoint(right - twips(2 * 2355 + 2225), 0));
    // The PRC badge starts one further 2355-twip step to the left, and its width must exactly fill
    // the gap up to the contract badge.
    QCOMPARE(prc.frame()->x() + prc.frame()->width(), contract.frame()->x());
    QVERIFY(contract.frame()->geometry().right() < evaluation.frame()->x());
}

void tst_AlertBadges::blink()
{
    addAlertDates();
    Shell::RefreshBadge(Shell::Badge::Evaluation);
    Shell::RefreshBadge(Shell::Badge::ExpiringContract);
    AlertBadge &evaluation = badge(Shell::Badge::Evaluation);
    AlertBadge &contract = badge(Shell::Badge::ExpiringContract);
    QVERIFY(evaluation.isBlinking());
    QVERIFY(contract.isBlinking());

    // The timer runs: the step moves on by itself.
    const int stepBefore = evaluation.BlinkStep();
    // Polls for up to 2000 ms while processing events, so the badge's own timer gets the chance to
    // fire and move the step.
    QTRY_VERIFY_WITH_TIMEOUT(evaluation.BlinkStep() != stepBefore, 2000);

    // Tick by tick, each badge walks its own cycle and starts again after step 6.
    evaluation.Unload();
    contract.Unload();
    while (evaluation.BlinkStep() != 0)
        evaluation.Blink();
    while (contract.BlinkStep() != 0)
        contract.Blink();
    evaluation.Show();
    contract.Show();
    // Before the first Blink, at step 0, the evaluation badge shows its designed colours:
    // background (192, 64, 0) and text (255, 255, 0).
    QCOMPARE(background(evaluation), QColor(192, 64, 0));
    QCOMPARE(label(evaluation).palette().color(QPalette::WindowText), QColor(255, 255, 0));
    // Runs two full cycles, so the wrap from the last step back to 0 is checked. Each Blink paints
    // the current step, evaluation from cycleA and contract from cycleB.
    for (int tick = 0; tick < 2 * AlertBadge::kCycleLength; ++tick) {
        const int step = tick % AlertBadge::kCycleLength;
        QCOMPARE(evaluation.BlinkStep(), step);
        evaluation.Blink();
        contract.Blink();
        QCOMPARE(background(evaluation), AlertBadge::cycleA().at(step));
        QCOMPARE(background(contract), AlertBadge::cycleB().at(step));
    }
    // At step 3, cycleA shows the text's yellow while cycleB shows the evaluation badge's starting
    // background.
    QCOMPARE(AlertBadge::cycleA().at(3), QColor(255, 255, 0));
    QCOMPARE(AlertBadge::cycleB().at(3), QColor(192, 64, 0));

    // Closed, the badge stops blinking and keeps its step for the next time.
    evaluation.Blink();
    evaluation.Blink();
    evaluation.Unload();
    QVERIFY(!evaluation.isBlinking());
    QCOMPARE(evaluation.BlinkStep(), 2);
    evaluation.Show();
    QCOMPARE(evaluation.BlinkStep(), 2);
    QVERIFY(evaluation.isBlinking());
}

void tst_AlertBadges::clickOpensList_data()
{
    QTest::addColumn<Shell::Badge>("which");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<QStringList>("firstRow");

    // Each first row is the employee the list shows first, with dates as MM/dd/yyyy and empty
    // cells where no date was set: 00012's regular and start dates, and 00017's PRC number.
    QTest::newRow("evaluation") << Shell::Badge::Evaluation << "EVALUATION"
                                << "LIST OF EMPLOYEES FOR EVALUATION"
                                << QStringList{"Emp #", "Last Name", "First Name", "Department", "Probationary",
                                       "Regular Date"}
                                << QStringList{"00012", "ABAD", "LUIS", "Nursing Service and Clinical Laboratory",
                                       "02/25/2024", ""};
    QTest::newRow("contract") << Shell::Badge::ExpiringContract << "CONTRACT"
                              << "LIST OF EMPLOYEES FOR RENEWAL OF CONTRACT"
                              << QStringList{"Emp #", "Last Name", "First Name", "Department", "Start Date",
                                     "Contract End"}
                              << QStringList{"00012", "ABAD", "LUIS", "Nursing Service and Clinical Laboratory", "",
                                     "02/20/2024"};
    QTest::newRow("PRC") << Shell::Badge::ExpiringPRC << "PRC"
                         << "LIST OF EMPLOYEES FOR RENEWAL OF PRC"
                         << QStringList{"Emp #", "Last Name", "First Name", "PRC Number", "PRC Expiry"}
                         << QStringList{"00017", "SANTOS", "MARIA", "", "04/20/2024"};
}

void tst_AlertBadges::clickOpensList()
{
    QFETCH(Shell::Badge, which);
    QFETCH(QString, category);
    QFETCH(QString, caption);
    QFETCH(QStringList, header);
    QFETCH(QStringList, firstRow);

    addAlertDates();
    Shell::RefreshBadge(which);
    AlertBadge &clicked = badge(which);
    QVERIFY(clicked.isShown());

    QString seenCategory;
    QStringList seenHeader;
    QStringList seenRow;
    QList<int> widths;
    int alignment = 0;
    bool enabled = false;
    bool resizable = false;
    bool onScreen = false;
    QStringList cutOff;
    // The lambda runs while the modal list is open, so it reads the grid as shown, and returning
    // Rejected closes it. Everything is copied into locals because the checks after the click run
    // once the dialog is gone.
    m_script->answerModal([&](QDialog &dialog) {
        // Every badge's click opens frmEvaluationList, as the recorded prompt confirms below, so
        // this cast holds for all three rows.
        auto &list = static_cast<frmEvaluationList &>(dialog);
        Ui::FlexGrid &grid = *list.mshList();
        seenCategory = list.strCategory();
        for (int c = 0; c < grid.Cols(); ++c) {
            seenHeader << grid.TextMatrix(0, c);
            seenRow << grid.TextMatrix(1, c);
            widths << grid.ColWidth(c);
        }
        // Read from model row 0, column 1, which must be aligned left and centred vertically.
        alignment = int(grid.model()->index(0, 1).data(Qt::TextAlignmentRole).toInt());
        // No heading and no cell is cut off: each column is as wide as its text.
        const QFontMetrics headerFont(grid.horizontalHeader()->font());
        const QFontMetrics cellFont(grid.font());
        // The columns fit beside the scroll bar of a long list.
        if (grid.horizontalHeader()->length()
            > grid.width() - 2 * grid.frameWidth() - grid.verticalScrollBar()->sizeHint().width())
            cutOff << QStringLiteral("the last column");
        for (int c = 0; c < grid.Cols(); ++c) {
            // Allows 8 pixels of padding in each column. Row 0 is measured with the header font
            // and the other rows with the grid font.
            const int room = grid.columnWidth(c) - 8;
            for (int r = 0; r < grid.Rows(); ++r) {
                const QFontMetrics &font = r == 0 ? headerFont : cellFont;
                if (font.horizontalAdvance(grid.TextMatrix(r, c)) > room)
                    cutOff << grid.TextMatrix(r, c);
            }
        }
        // A dialog whose minimum and maximum sizes are equal cannot be resized.
        resizable = list.minimumSize() != list.maximumSize();
        const QRect screen = list.screen()->availableGeometry();
        // Accepts either the outer frame geometry or the client geometry lying wholly inside the
        // screen's available area.
        onScreen = screen.contains(list.frameGeometry()) || screen.contains(list.geometry());
        enabled = grid.isEnabled();
        return int(QDialog::Rejected);
    });
    QTest::mouseClick(&label(clicked), Qt::LeftButton);

    // Exactly one modal was recorded, so the click opened the list once and nothing else.
    QCOMPARE(m_script->records().size(), 1);
    QCOMPARE(m_script->records().constFirst().prompt, QStringLiteral("frmEvaluationList"));
    QCOMPARE(m_script->records().constFirst().title, caption);
    QCOMPARE(seenCategory, category);
    QCOMPARE(seenHeader, header);
    QCOMPARE(seenRow, firstRow);
    QCOMPARE(cutOff.join("/"), QString());
    // The designed widths over those of the fill, never narrower; the names aligned left.
    const QList<int> designed{800, 1500, 1500, 1400, 1300, 1300};
    QCOMPARE(widths.size(), header.size());
    for (int c = 0; c < widths.size(); ++c)
        QVERIFY2(widths.at(c) >= designed.at(c), qPrintable(header.at(c)));
    QVERIFY(resizable);
    QVERIFY(onScreen);
    QCOMPARE(alignment, int(Qt::AlignLeft | Qt::AlignVCenter));
    QVERIFY(enabled);
    // Rejecting the dialog unloads the list form again.
    QVERIFY(!Shell::Form<frmEvaluationList>().isLoaded());

    // Any list sets the evaluation badge's isToClose.
    QVERIFY(Shell::Form<frmEvaluation>().isToClose());
}

void tst_AlertBadges::lookSurvivesList_data()
{
    QTest::addColumn<Shell::Badge>("which");
    QTest::addColumn<int>("leftFromRight");
    // Offsets in twips from the viewport's right edge, the same ones sideBySide checks.
    QTest::newRow("evaluation") << Shell::Badge::Evaluation << 2040 + 180;
    QTest::newRow("contract") << Shell::Badge::ExpiringContract << 2355 + 2225;
    QTest::newRow("PRC") << Shell::Badge::ExpiringPRC << 2 * 2355 + 2225;
}

// The clerk opens a badge's list with the mouse and closes it: the badge is drawn as
// before, text and colours, and goes on blinking where it stood.
void tst_AlertBadges::lookSurvivesList()
{
    QFETCH(Shell::Badge, which);
    QFETCH(int, leftFromRight);

    addAlertDates();
    const QList<Shell::Badge> all{Shell::Badge::ExpiringContract, Shell::Badge::Evaluation, Shell::Badge::ExpiringPRC};
    for (Shell::Badge b : all)
        Shell::RefreshBadge(b);
    AlertBadge &clicked = badge(which);
    const QString text = label(clicked).text();
    const QSize size = clicked.frame()->size();
    const int count = clicked.AlertCount();
    // Captures each step's image before the click. drawnCycle leaves the step at 0, because the
    // last step wraps around.
    const QList<QImage> before = drawnCycle(clicked);
    const AlertBadge::ColourCycle &cycle
        = which == Shell::Badge::Evaluation ? AlertBadge::cycleA() : AlertBadge::cycleB();
    // Yellow text on every background but yellow, where the badge is one yellow box.
    for (int step = 0; step < AlertBadge::kCycleLength; ++step) {
        const bool yellow = cycle.at(step) == QColor(255, 255, 0);
        // The frame must be a single colour on the yellow step and on no other.
        QCOMPARE(colourCount(before.at(step)) == 1, yellow);
    }

    // Answers the list dialog without inspecting it, so the click goes straight through and the
    // dialog closes.
    m_script->cancelModal();
    QTest::mouseClick(&label(clicked), Qt::LeftButton);
    QCOMPARE(m_script->records().size(), 1);
    QVERIFY(!Shell::Form<frmEvaluationList>().isLoaded());
    for (Shell::Badge b : all) {
        AlertBadge &other = badge(b);
        QVERIFY(other.isShown());
        QVERIFY(other.frame()->isVisible());
        QVERIFY(other.isBlinking());
        QVERIFY(label(other).isVisible());
    }
    QCOMPARE(label(clicked).text(), text);
    QCOMPARE(label(clicked).font().pointSizeF(), 13.5);
    QCOMPARE(label(clicked).palette().color(QPalette::WindowText), QColor(255, 255, 0));
    QCOMPARE(clicked.frame()->geometry().topLeft(), QPoint(clientArea().width() - twips(leftFromRight), 0));
    QCOMPARE(clicked.frame()->size(), size);
    QCOMPARE(clicked.AlertCount(), count);
    // Checks that the timer itself still runs after the dialog closes, not only that the blinking
    // flag is set.
    const int step = clicked.BlinkStep();
    QTRY_VERIFY_WITH_TIMEOUT(clicked.BlinkStep() != step, 2000);
    const QList<QImage> after = drawnCycle(clicked);
    for (int s = 0; s < AlertBadge::kCycleLength; ++s)
        QVERIFY2(after.at(s) == before.at(s), qPrintable(QStringLiteral("step %1").arg(s)));
}

void tst_AlertBadges::emptyLists_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("firstHeader");

    // An empty result: the empty view, laid out again to the category's columns.
    QTest::newRow("EVALUATION") << "EVALUATION" << 6 << "There are no items in this view.";
    QTest::newRow("CONTRACT") << "CONTRACT" << 6 << "There are no items in this view.";
    QTest::newRow("PRC") << "PRC" << 5 << "There are no items in this view.";
    // No category: nothing runs, six empty columns.
    QTest::newRow("none") << "" << 6 << "";
    QTest::newRow("lower case is no category") << "prc" << 6 << "";
}

void tst_AlertBadges::emptyLists()
{
    QFETCH(QString, category);
    QFETCH(int, columns);
    QFETCH(QString, firstHeader);

    // Drives the form directly, without a badge click, so only the category set here decides the
    // columns.
    auto &list = Shell::Form<frmEvaluationList>();
    list.setStrCategory(category);
    int cols = 0;
    int rows = 0;
    QString header;
    QStringList texts;
    m_script->answerModal([&](QDialog &) {
        Ui::FlexGrid &grid = *list.mshList();
        cols = grid.Cols();
        rows = grid.Rows();
        header = grid.TextMatrix(0, 0);
        // Starts at column 1 to skip the header cell already captured. Every other header cell and
        // first-row cell must be empty.
        for (int c = 1; c < grid.Cols(); ++c)
            texts << grid.TextMatrix(0, c) << grid.TextMatrix(1, c);
        return int(QDialog::Rejected);
    });
    list.ShowModal();

    QCOMPARE(cols, columns);
    QCOMPARE(rows, 2);
    QCOMPARE(header, firstHeader);
    // One header cell and one row cell for each column after the first, so 2 * (columns - 1) empty
    // strings, for example 8 for the five-column PRC layout.
    QCOMPARE(texts, QStringList(2 * (columns - 1), QString()));
    // Even an empty list, or one with no category, sets the evaluation badge's isToClose.
    QVERIFY(Shell::Form<frmEvaluation>().isToClose());
}

void tst_AlertBadges::evaluationBadgeClosing()
{
    addAlertDates();
    auto &evaluation = Shell::Form<frmEvaluation>();
    QVERIFY(!evaluation.isToClose());
    Shell::RefreshBadge(Shell::Badge::Evaluation);
    QVERIFY(evaluation.isShown());

    // The contract list opens: the evaluation badge on screen keeps blinking...
    Shell::RefreshBadge(Shell::Badge::ExpiringContract);
    m_script->cancelModal();
    // OpenList is the path a click on the contract badge takes; cancelModal answers the dialog it
    // opens.
    Shell::Form<frmExpiringContract>().OpenList();
    QVERIFY(evaluation.isToClose());
    QVERIFY(evaluation.isShown());
    QVERIFY(evaluation.isBlinking());

    // ...but once closed it closes itself at once whenever it loads again.
    evaluation.Unload();
    Shell::RefreshBadge(Shell::Badge::Evaluation);
    QVERIFY(!evaluation.isLoaded());
    QVERIFY(!evaluation.isAlreadyShow());
    QVERIFY(!evaluation.isBlinking());

    // The other badges have the same member, and nothing sets theirs.
    auto &contract = Shell::Form<frmExpiringContract>();
    QVERIFY(!contract.isToClose());
    // Setting the flag by hand shows that the contract badge honours it the same way on Show.
    contract.setIsToClose(true);
    contract.Unload();
    contract.Show();
    QVERIFY(!contract.isLoaded());
    QVERIFY(!contract.isAlreadyShow());

    // Leaving the program sets it too.
    Shell::WindowRegistry::instance().releaseAll();
    Shell::SetEvaluationBadgeClosing();
    Shell::RefreshBadge(Shell::Badge::Evaluation);
    QVERIFY(!Shell::Form<frmEvaluation>().isLoaded());
}

// The celebrants' window: a child of the main window with its heading, opened by nobody
// yet; loading the list does nothing.
void tst_AlertBadges::birthdayList()
{
    auto &w = Shell::Form<frmBirthdayList>();
    w.Show();
    QVERIFY(w.isShown());
    // The frame is an MDI subwindow, which is what makes the form a child of the main window.
    QVERIFY(qobject_cast<QMdiSubWindow *>(w.frame()));
    QCOMPARE(w.windowTitle(), QStringLiteral("BirthDay Celebrants"));
    auto *title = w.findChild<QLabel *>(QStringLiteral("lblTitle"));
    QVERIFY(title);
    QCOMPARE(title->text(), QStringLiteral(" Celebrants of the Day"));
    QVERIFY(title->font().bold());
    QCOMPARE(title->font().pointSizeF(), 15.75);
    QCOMPARE(title->palette().color(QPalette::Window), QColor(55, 105, 159));
    w.LoadPositionList();
    // Only the title label remains after LoadPositionList, so the call adds no labels.
    QCOMPARE(w.findChildren<QLabel *>().size(), 1);
    w.Unload();
}

QTEST_MAIN(tst_AlertBadges)
#include "tst_AlertBadges.moc"
