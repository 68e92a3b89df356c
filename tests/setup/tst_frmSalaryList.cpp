/*
 * Checks the salary-history picker by showing it modally for a seeded employee and reading its
 * results after it closes. initTestCase starts a session with two employees and gives only 00017
 * two rate-history rows. pick() sets the employee number, shows the form and runs the test's
 * callback inside the scripted modal answer, where the callback has to end the dialog with OK, a
 * double-click, Close or Esc. Each test then reads the eight result getters from the same
 * registered form, and cleanup releases every window between tests.
 */
#include "../shell/TestSession.h"
#include "../support/ClerkInput.h"

#include "platform/core/Convert.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/TitleStrip.h"
#include "setup/frmSalaryList.h"

#include <QPushButton>
#include <QToolButton>

#include <functional>

using Ui::ScriptedDialogs;

namespace {

// Empnum and the seven results, in the order the attendance window reads them.
QStringList results(const frmSalaryList &w)
{
    // The order matters: pickARow compares these values by position with its expected list, and
    // closeEmptiesEverything compares them with eight empty strings.
    return {
        w.Empnum(), w.MonthRate(), w.Longevity(), w.HazardPay(), w.PERA(), w.AddCom(), w.Subsistence(), w.Laundry()};
}

Ui::FlexGrid &grid(QWidget &w)
{
    // The grid is found by object name and dereferenced directly, so renaming the grid in the form
    // breaks every test that calls this.
    return *w.findChild<Ui::FlexGrid *>(QStringLiteral("mshList"));
}

QString dateCovered(QWidget &w)
{
    // The date box tracks the grid's current row, as pickARow checks before and after it moves the
    // row.
    return w.findChild<QLineEdit *>(QStringLiteral("txtFileValue0"))->text();
}

} // namespace

// The salary-history picker: the employee's history in the grid, the figures of the
// picked row, and the empty results of a close.
class tst_frmSalaryList : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void pickARow_data();
    void pickARow();
    void closeEmptiesEverything_data();
    void closeEmptiesEverything();
    void employeeWithoutHistory();
    void buttonsSayWhatTheyDo();

private:
    // Shows the picker for `number` modally; `user` works it while it is shown.
    void pick(const QString &number, const std::function<void(frmSalaryList &)> &user);
};

void tst_frmSalaryList::initTestCase()
{
    TestSession::prepare("MirraneSalaryListTest");
    // The session must be running before departments, employees and history rows can be added.
    QVERIFY(TestSession::start());
    TestSession::addDepartment(QStringLiteral("NUR"), QStringLiteral("Nursing Service"));
    TestSession::addEmployee(
        QStringLiteral("00017"), QStringLiteral("Santos"), QStringLiteral("Maria"), QStringLiteral("NUR"));
    // This employee gets no history rows, which is the case employeeWithoutHistory depends on.
    TestSession::addEmployee(
        QStringLiteral("00012"), QStringLiteral("Abad"), QStringLiteral("Luis"), QStringLiteral("NUR"));
    // Every row is inserted for employee 00017. The bound values follow the column list, so the
    // laundry argument comes before subsistence.
    const auto history = [](const QDate &covered, double rate, double longevity, double hazard, double pera,
                             double adcom, double laundry, double subsistence) {
        TestSession::db().exec(
            QStringLiteral("INSERT INTO tbcEmployeeRateHistory (EmpNum, DateCovered, MonthRate, Longevity, HazardPay,"
                           " PERA, AdCom, Laundry, Subsistence) VALUES ('00017', ?, ?, ?, ?, ?, ?, ?, ?)"),
            {covered, rate, longevity, hazard, pera, adcom, laundry, subsistence});
    };
    // The grid lists newest first, so the second insert is grid row 1 and this one is grid row 2.
    history(QDate(2023, 1, 1), 27000, 0, 3000, 2000, 150, 150, 1500);
    history(QDate(2024, 1, 1), 29165.5, 500, 3200, 2000, 175, 160, 1600);
}

void tst_frmSalaryList::cleanupTestCase()
{
    TestSession::stop();
}

void tst_frmSalaryList::cleanup()
{
    // Within a test, Shell::Form keeps handing back the same picker, which is how results are read
    // after the dialog closes. Releasing all windows here keeps one test's picks out of the next
    // test.
    Shell::WindowRegistry::instance().releaseAll();
}

void tst_frmSalaryList::pick(const QString &number, const std::function<void(frmSalaryList &)> &user)
{
    auto &w = Shell::Form<frmSalaryList>();
    // Installing the script routes modal dialogs to it only while `installed` is in scope.
    ScriptedDialogs dialogs;
    ScriptedDialogs::Install installed(dialogs);
    // This runs while the form is shown. `user` closes the dialog through the form's own controls,
    // and Rejected is only the value the scripted modal reports back.
    dialogs.answerModal([&](QDialog &) {
        user(w);
        return int(QDialog::Rejected);
    });
    // The number is set before ShowModal so the form loads that employee's history. Empnum() later
    // hands the same number back.
    w.setProtocolProperty("Empnum", number);
    w.ShowModal();
    // After the modal ends the form is unloaded, yet its getters still hold the results that
    // callers read.
    QVERIFY(!w.isLoaded());
    QVERIFY(dialogs.unexpected().isEmpty());
}

void tst_frmSalaryList::pickARow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<QStringList>("expected");

    // Newest first; the figures come back as the grid shows them.
    QTest::newRow("first row, OK") << 1 << false
                                   << QStringList{"00017", "29165.5", "500", "3200", "2000", "175", "1600", "160"};
    QTest::newRow("second row, double-click")
        << 2 << true << QStringList{"00017", "27000", "0", "3000", "2000", "150", "1500", "150"};
}

void tst_frmSalaryList::pickARow()
{
    QFETCH(int, row);
    QFETCH(bool, doubleClick);
    QFETCH(QStringList, expected);

    QStringList shownDates;
    pick(QStringLiteral("00017"), [&](frmSalaryList &w) {
        Ui::FlexGrid &g = grid(w);
        // The checks sit in a lambda that is called at once. A failure then returns only from that
        // lambda, so the code below still closes the dialog and the modal loop ends.
        [&] {
            QVERIFY(g.isEnabled());
            // Three rows: the header row plus the two history rows.
            QCOMPARE(g.Rows(), 3);
        }();
        shownDates << dateCovered(w);
        g.setRow(row);
        shownDates << dateCovered(w);
        if (doubleClick) {
            // Grid row 0 is the header while model rows start at the data, so grid row 2 is model
            // row 1.
            const QPoint at = g.visualRect(g.model()->index(row - 1, 1)).center();
            // A single click makes the cell current before the double-click picks it.
            QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, at);
        } else {
            ClerkInput::clickButton(w.findChild<QPushButton *>(QStringLiteral("cmdOK")));
        }
    });
    // The date box follows the current row.
    QCOMPARE(shownDates.first(), QStringLiteral("01/01/2024"));
    QCOMPARE(shownDates.last(), row == 1 ? QStringLiteral("01/01/2024") : QStringLiteral("01/01/2023"));

    const QStringList picked = results(Shell::Form<frmSalaryList>());
    QCOMPARE(picked.first(), expected.first());
    // Figures are compared as numbers from index 1 onward. The fallbacks differ (-1 and -2), so a
    // text that fails to parse on either side can never match.
    for (int i = 1; i < expected.size(); ++i)
        QCOMPARE(Core::toNumber(picked.at(i)).value_or(-1), Core::toNumber(expected.at(i)).value_or(-2));
}

void tst_frmSalaryList::closeEmptiesEverything_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Close button") << "cmdExit";
    QTest::newRow("title strip close") << "sbtClose";
    // "Esc" is not an object name. It is sent as a key press to the form.
    QTest::newRow("Esc") << "Esc";
}

void tst_frmSalaryList::closeEmptiesEverything()
{
    QFETCH(QString, how);
    // A pick first, so that there is something to empty.
    pick(QStringLiteral("00017"),
        [](frmSalaryList &w) { ClerkInput::clickButton(w.findChild<QPushButton *>(QStringLiteral("cmdOK"))); });
    // The first pick must have filled the results, or the emptying below would prove nothing.
    QVERIFY(!Shell::Form<frmSalaryList>().MonthRate().isEmpty());

    pick(QStringLiteral("00017"), [&](frmSalaryList &w) {
        // The check is wrapped in a lambda so that a failed title check still lets the dialog
        // close.
        [&] { QCOMPARE(w.findChild<Ui::TitleStrip *>()->title(), QStringLiteral("Salary History")); }();
        if (how == QLatin1String("Esc"))
            QTest::keyClick(&w, Qt::Key_Escape);
        else
            ClerkInput::clickButton(w.findChild<QAbstractButton *>(how));
    });
    // All eight values are empty, including the employee number that was set before showing.
    QCOMPARE(results(Shell::Form<frmSalaryList>()), QStringList(8, QString()));
}

void tst_frmSalaryList::employeeWithoutHistory()
{
    pick(QStringLiteral("00012"), [](frmSalaryList &w) {
        Ui::FlexGrid &g = grid(w);
        [&] {
            QVERIFY(!g.isEnabled());
            // The disabled grid shows its placeholder text in cell 0,0 instead of rows.
            QCOMPARE(g.TextMatrix(0, 0), QStringLiteral("There are no items in this view."));
            QCOMPARE(dateCovered(w), QString());
        }();
        // OK on an empty history picks nothing.
        ClerkInput::clickButton(w.findChild<QPushButton *>(QStringLiteral("cmdOK")));
    });
    QCOMPARE(Shell::Form<frmSalaryList>().MonthRate(), QString());
}

// OK takes the chosen row and Close leaves: each button's tooltip says which.
void tst_frmSalaryList::buttonsSayWhatTheyDo()
{
    QStringList tips;
    pick(QStringLiteral("00017"), [&](frmSalaryList &w) {
        // The tooltips are read in this order, OK then Close, to match the expected list.
        for (const char *name : {"cmdOK", "cmdExit"})
            tips << w.findChild<QPushButton *>(QLatin1String(name))->toolTip();
        ClerkInput::clickButton(w.findChild<QPushButton *>(QStringLiteral("cmdExit")));
    });
    QCOMPARE(tips,
        (QStringList{QStringLiteral("Take the rates of the chosen row"), QStringLiteral("Exit this window (Esc)")}));
}

QTEST_MAIN(tst_frmSalaryList)
#include "tst_frmSalaryList.moc"
