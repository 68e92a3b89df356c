#include "WindowTest.h"

#include "compensation/frmAttendance.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FlexGrid.h"
#include "setup/clsCompanySetup.h"
#include "shell/frmProgressWait.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using Shell::EmployeeWindow;

// The absence window's own keys and buttons, and its entry as the list and the walk
// fill it: a line goes into the entry with its id and the rates it was saved with.
class tst_frmAttendance : public QObject {
    Q_OBJECT
    WindowTest t;

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { t.stop(); }
    void init() { t.begin(); }
    void cleanup() { t.end(); }

    void tabsAndButtons();
    void firstLineIsInTheEntryWithItsRates();
    void walkedLineIsUpdatedNotDuplicated();
    void employeeWithoutLinesGetsCurrentRates();
    void findsAnEmployeeOfTheWalk();
    void findIsOnlyForAWalk();
    void nStartsANewLineOutsideTheBoxes();
    void listTakesTheFocusOnActivation();
    void savedLineKeepsEveryValue();
};

namespace {

const QString kDepartment = QStringLiteral("NUR");
const QString kAbad = QStringLiteral("00021");
const QString kBautista = QStringLiteral("00022");
const QString kCruz = QStringLiteral("00023");

Db::Connection &db()
{
    return TestSession::db();
}

frmAttendance &open(qint32 mode, const QString &key)
{
    auto &w = Shell::Form<frmAttendance>();
    w.Unload();
    w.setViewMode(mode);
    w.setModeKey(key);
    w.Show();
    WindowTest::activateMain();
    return w;
}

// One stored line: month 9, the given day and days without pay, saved with a monthly
// rate of 24,000.00 (the employees earn 30,000.00 now) and its own allowances.
qint64 addLine(const QString &number, int day, double woDays)
{
    db().exec(QStringLiteral("INSERT INTO tbhEmployeeAttendance (EmpNum, PayDate, Month, Day, WODays, MonthRate,"
                             " DayRate, HourRate, PERA, Subsistence, Laundry, HazardPay, BasicAmount, AllowanceAmount)"
                             " VALUES (?, ?, 9, ?, ?, 24000, 800, 100, 1800, 1200, 100, 300, 0, 0)"),
        {number, QDate(2024, 9, 15), day, woDays});
    return db().scalar(QStringLiteral("SELECT MAX(AttendanceId) FROM tbhEmployeeAttendance")).toLongLong();
}

int lines(const QString &number)
{
    return db().scalar(QStringLiteral("SELECT COUNT(*) FROM tbhEmployeeAttendance WHERE EmpNum = ?"), {number}).toInt();
}

// Shows page `tab` of the window by a click on its tab.
void showTab(frmAttendance &w, int tab)
{
    QCoreApplication::processEvents();
    WindowTest::activateMain();
    ClerkInput::clickTab(w.tabs(), tab);
}

} // namespace

void tst_frmAttendance::initTestCase()
{
    QVERIFY(t.start("MirraneAttendanceTest"));
    TestSession::addDepartment(kDepartment, QStringLiteral("Nursing"));
    TestSession::addEmployee(kAbad, QStringLiteral("Abad"), QStringLiteral("Ana"), kDepartment);
    TestSession::addEmployee(kBautista, QStringLiteral("Bautista"), QStringLiteral("Ben"), kDepartment);
    TestSession::addEmployee(kCruz, QStringLiteral("Cruz"), QStringLiteral("Carl"), kDepartment);
    db().exec(QStringLiteral("UPDATE tbcMaster SET MonthRate = 30000, DayRate = 1000, HourRate = 125"));
    for (const QString &number : {kAbad, kBautista, kCruz}) {
        db().exec(QStringLiteral("INSERT INTO tbcEmployeeAttendanceData (EmpNum, PERA, AdCom, Laundry, Subsistence,"
                                 " HazardPay, Longevity) VALUES (?, 2000, 0, 150, 1500, 500, 0)"),
            {number});
    }
    gCompanySetup().setAttendanceDate(QStringLiteral("09/15/2024"));
}

void tst_frmAttendance::tabsAndButtons()
{
    auto &w = open(EmployeeWindow::kDepartment, kDepartment);
    // Every tab reminds of F6, and F6 walks the tabs round.
    for (int tab = 0; tab < w.tabs()->count(); ++tab) {
        const auto labels = w.tabs()->widget(tab)->findChildren<QLabel *>(QStringLiteral("lblSwitchTabs"));
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first()->text(), QStringLiteral("( F6 - Switch Tabs )"));
    }
    WindowTest::focusOn(w.addButton());
    QCOMPARE(w.tabs()->currentIndex(), 0);
    for (int expected : {1, 2, 0}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        QCOMPARE(w.tabs()->currentIndex(), expected);
    }
    QCOMPARE(w.closeButton()->text(), QStringLiteral("Esc - Close"));
    QCOMPARE(w.repickButtons().size(), std::size_t(4));
    for (QPushButton *button : w.repickButtons())
        QVERIFY(button && button->isVisibleTo(&w));
    for (const char *key : {"F9", "F10", "F11", "F12"})
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("lbl") + QLatin1String(key))->text(), QLatin1String(key));

    // F11 sends the A-to-Z key, which the dispatcher does not act on: the window stays.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
    QTest::mouseClick(w.repickButtons()[2], Qt::LeftButton);
    QVERIFY(w.isLoaded());
    QCOMPARE(w.CurrentIndex, qint16(0));
    w.Unload();
}

void tst_frmAttendance::firstLineIsInTheEntryWithItsRates()
{
    const qint64 id = addLine(kAbad, 3, 2);
    auto &w = open(EmployeeWindow::kOneEmployee, kAbad);
    QCOMPARE(w.AttendanceId, id);
    QCOMPARE(w.form().txtFileValue[20]->text(), QStringLiteral("9"));
    QCOMPARE(w.form().txtFileValue[21]->text(), QStringLiteral("3"));
    QCOMPARE(w.form().txtFileValue[26]->text(), QStringLiteral("2"));
    // The rates the line was saved with, not today's.
    QCOMPARE(w.form().txtFileValue[13]->text(), QStringLiteral("24,000.00"));
    QCOMPARE(w.form().txtFileValue[9]->text(), QStringLiteral("1,800.00"));
    QCOMPARE(w.form().dtpFileValue[1]->value(), QStringLiteral("09/15/2024"));
    QVERIFY(w.removeButton()->isEnabled());
    w.Unload();
    db().exec(QStringLiteral("DELETE FROM tbhEmployeeAttendance"));
}

void tst_frmAttendance::walkedLineIsUpdatedNotDuplicated()
{
    addLine(kAbad, 3, 2);
    const qint64 second = addLine(kBautista, 7, 1);
    auto &w = open(EmployeeWindow::kDepartment, kDepartment);
    QCOMPARE(w.pointerBox()->text(), QStringLiteral("1 of 3"));
    WindowTest::focusOn(w.list());
    QTest::keyClick(w.list(), Qt::Key_F4);
    QCOMPARE(w.pointerBox()->text(), QStringLiteral("2 of 3"));
    QCOMPARE(w.AttendanceId, second);
    QCOMPARE(w.form().txtFileValue[21]->text(), QStringLiteral("7"));
    QCOMPARE(w.form().txtFileValue[13]->text(), QStringLiteral("24,000.00"));

    // One more day without pay on that line, and F2: the line changes, none is added.
    showTab(w, 1);
    ClerkInput::typeInto(w.form().txtFileValue[26], QStringLiteral("3"));
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    QTest::keyClick(w.form().txtFileValue[26], Qt::Key_F2);
    QCOMPARE(t.dialogs().records().last().prompt, QStringLiteral("Are you sure you want to save the changes?"));
    QCOMPARE(lines(kBautista), 1);
    QCOMPARE(db().scalar(QStringLiteral("SELECT WODays FROM tbhEmployeeAttendance WHERE AttendanceId = ?"), {second})
                 .toDouble(),
        3.0);
    // The entry starts afresh after the save: a new line typed now is added.
    QCOMPARE(w.AttendanceId, qint64(0));
    w.Unload();
    db().exec(QStringLiteral("DELETE FROM tbhEmployeeAttendance"));
}

void tst_frmAttendance::employeeWithoutLinesGetsCurrentRates()
{
    addLine(kAbad, 3, 2);
    auto &w = open(EmployeeWindow::kDepartment, kDepartment);
    QVERIFY(w.AttendanceId > 0);
    // F4 twice where the focus is, the window active again after each walk's wait.
    for (int i = 0; i < 2; ++i) {
        QCoreApplication::processEvents();
        WindowTest::activateMain();
        ClerkInput::key(Qt::Key_F4);
    }
    QCOMPARE(w.pointerBox()->text(), QStringLiteral("3 of 3"));
    QCOMPARE(w.AttendanceId, qint64(0));
    QCOMPARE(w.form().txtFileValue[20]->text(), QString());
    QCOMPARE(w.form().txtFileValue[13]->text(), QStringLiteral("30,000.00"));
    QVERIFY(!w.removeButton()->isEnabled());
    QCOMPARE(frmProgressWait::instance().lineText(), QStringLiteral("Please wait while getting current rates..."));
    w.Unload();
    db().exec(QStringLiteral("DELETE FROM tbhEmployeeAttendance"));
}

void tst_frmAttendance::findsAnEmployeeOfTheWalk()
{
    auto &w = open(EmployeeWindow::kDepartment, kDepartment);
    WindowTest::focusOn(w.addButton());
    t.pick(kCruz);
    QTest::keyClick(w.addButton(), Qt::Key_F12);
    QCOMPARE(w.CurrentIndex, qint16(2));
    QCOMPARE(w.form().txtFileValue[0]->text(), kCruz);

    // The button does the same; a pick list closed without a choice says so.
    t.closePick();
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    QTest::mouseClick(w.repickButtons()[3], Qt::LeftButton);
    QCOMPARE(t.dialogs().records().last().prompt, QStringLiteral("You did not choose an employee."));
    QCOMPARE(t.dialogs().records().last().title, QStringLiteral("Employee Absences"));
    QCOMPARE(w.CurrentIndex, qint16(2));
    w.Unload();
}

void tst_frmAttendance::findIsOnlyForAWalk()
{
    auto &w = open(EmployeeWindow::kOneEmployee, kAbad);
    WindowTest::focusOn(w.addButton());
    QTest::keyClick(w.addButton(), Qt::Key_F12);
    QVERIFY(t.dialogs().records().isEmpty());
    QVERIFY(!w.repickButtons()[3]->isVisibleTo(&w));
    w.Unload();
}

void tst_frmAttendance::nStartsANewLineOutsideTheBoxes()
{
    const qint64 id = addLine(kAbad, 3, 2);
    auto &w = open(EmployeeWindow::kOneEmployee, kAbad);
    QCOMPARE(w.AttendanceId, id);

    // In a box N is only a letter: the line being typed stays.
    showTab(w, 1);
    QCoreApplication::processEvents();
    WindowTest::activateMain();
    WindowTest::focusOn(w.form().txtFileValue[21]);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.form().txtFileValue[21]));
    QTest::keyClick(w.form().txtFileValue[21], Qt::Key_End);
    QTest::keyClick(w.form().txtFileValue[21], 'N');
    QCOMPARE(w.form().txtFileValue[21]->text(), QStringLiteral("3N"));
    QCOMPARE(w.form().txtFileValue[20]->text(), QStringLiteral("9"));
    QCOMPARE(w.AttendanceId, id);

    // In the list it starts a new line: current rates, no id, Delete off, focus on Month.
    showTab(w, 0);
    WindowTest::focusOn(w.list());
    QTest::keyClick(w.list(), Qt::Key_N);
    QCOMPARE(w.tabs()->currentIndex(), 1);
    QCOMPARE(w.AttendanceId, qint64(0));
    QCOMPARE(w.form().txtFileValue[20]->text(), QString());
    QCOMPARE(w.form().txtFileValue[13]->text(), QStringLiteral("30,000.00"));
    QVERIFY(!w.removeButton()->isEnabled());
    // The rates were read behind the please-wait window; back in the window, the focus
    // is on Month.
    WindowTest::activateMain();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.form().txtFileValue[20]));
    w.Unload();
    db().exec(QStringLiteral("DELETE FROM tbhEmployeeAttendance"));
}

void tst_frmAttendance::listTakesTheFocusOnActivation()
{
    addLine(kAbad, 3, 2);
    auto &w = open(EmployeeWindow::kOneEmployee, kAbad);
    WindowTest::activateMain();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.list()));
    w.Unload();
    db().exec(QStringLiteral("DELETE FROM tbhEmployeeAttendance"));
}

void tst_frmAttendance::savedLineKeepsEveryValue()
{
    // A line with a value of its own in every column, saved again after one typed change:
    // every other value goes back into its own column.
    const QString columns
        = QStringLiteral("Month, Day, WDays, WHours, WMinutes, WODays, WOHours, WOMinutes, MonthRate,"
                         " DayRate, HourRate, Longevity, Subsistence, PERA, AdCom, Laundry, HazardPay");
    db().exec(QStringLiteral("INSERT INTO tbhEmployeeAttendance (EmpNum, PayDate, %1, BasicAmount, AllowanceAmount)"
                             " VALUES (?, ?, 9, 4, 1, 2, 3, 1, 5, 6, 24000, 800, 100, 700, 1200, 1800, 400, 110, 300,"
                             " 0, 0)")
                  .arg(columns),
        {kAbad, QDate(2024, 9, 15)});
    auto &w = open(EmployeeWindow::kOneEmployee, kAbad);
    showTab(w, 1);
    ClerkInput::typeInto(w.form().txtFileValue[24], QStringLiteral("8")); // hours with pay
    // The computed amounts as the entry shows them.
    const double basic = w.form().txtFileValue[17]->text().remove(QLatin1Char(',')).toDouble();
    const double allowance = w.form().txtFileValue[18]->text().remove(QLatin1Char(',')).toDouble();
    QVERIFY(basic > 0 && allowance > 0);
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    QTest::keyClick(w.form().txtFileValue[24], Qt::Key_F2);
    QCOMPARE(t.dialogs().records().last().prompt, QStringLiteral("Are you sure you want to save the changes?"));
    QCOMPARE(lines(kAbad), 1);

    Db::Recordset line
        = db().select(QStringLiteral("SELECT %1, BasicAmount, AllowanceAmount, mdy(PayDate) FROM tbhEmployeeAttendance")
                          .arg(columns));
    const QList<double> expected{
        9, 4, 1, 8, 3, 1, 5, 6, 24000, 800, 100, 700, 1200, 1800, 400, 110, 300, basic, allowance};
    QList<double> saved;
    for (int i = 0; i < int(expected.size()); ++i)
        saved << line.text(i).toDouble();
    QCOMPARE(saved, expected);
    QCOMPARE(line.text(int(expected.size())), QStringLiteral("09/15/2024"));
    w.Unload();
    db().exec(QStringLiteral("DELETE FROM tbhEmployeeAttendance"));
}

QTEST_MAIN(tst_frmAttendance)
#include "tst_frmAttendance.moc"
