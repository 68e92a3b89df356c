#include "WindowTest.h"

#include "bindora/clsBindora.h"
#include "compensation/frmAllowance.h"
#include "compensation/frmOvertime.h"
#include "compensation/frmOvertimeFile.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/EntryBox.h"
#include "setup/clsCompanySetup.h"

#include <QPushButton>

// Opens `w` afresh on employee 00017, the main window active.
static void openFor00017(Shell::RecordFrame &w)
{
    w.Unload();
    w.setViewMode(Shell::EmployeeWindow::kOneEmployee);
    w.setModeKey(QStringLiteral("00017"));
    w.Show();
    WindowTest::activateMain();
}

// The overtime entry's own word for a date it cannot read.
class tst_frmOvertimeFile : public QObject {
    Q_OBJECT
    WindowTest t;

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { t.stop(); }
    void init() { t.begin(); }
    void cleanup() { t.end(); }

    void unreadableDateIsRefused_data();
    void unreadableDateIsRefused();
    void blankEntryIsNotSaved_data();
    void blankEntryIsNotSaved();
    void stopAndStartAreChecked_data();
    void stopAndStartAreChecked();
    void buttonsSayWhatTheyDo();
    void listsEndWithCloseFocused();
};

void tst_frmOvertimeFile::initTestCase()
{
    QVERIFY(t.start("MirraneOvertimeFileTest"));
    TestSession::addEmployee(QStringLiteral("00017"), QStringLiteral("Santos"), QStringLiteral("Ana"), QString());
    gCompanySetup().setPayrollDate(QStringLiteral("09/30/2024"));
    TestSession::db().exec(
        QStringLiteral("INSERT INTO tbcAttendCode (Code, Description) VALUES ('OT1', 'Regular Overtime')"));
    gBuild->objOTCode.Refresh();
}

void tst_frmOvertimeFile::unreadableDateIsRefused_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::newRow("payroll date, no such day") << 0 << "02302024";
    QTest::newRow("payroll date, half typed") << 0 << "0930";
    QTest::newRow("date rendered, no such month") << 2 << "13012024";
}

void tst_frmOvertimeFile::unreadableDateIsRefused()
{
    QFETCH(int, box);
    QFETCH(QString, typed);
    auto &w = Shell::Form<frmOvertime>();
    openFor00017(w);
    t.dialogs().answerModal([&](QDialog &d) {
        auto &e = static_cast<frmOvertimeFile &>(d);
        WindowTest::typeInto(e.form().txtFileValue[2], QStringLiteral("OTREG"));
        // The clerk empties the date and types it anew.
        Ui::DateBox *date = e.form().dtpFileValue[std::size_t(box)];
        WindowTest::typeInto(date, QString());
        ClerkInput::type(typed);
        QTest::mouseClick(e.okButton(), Qt::LeftButton);
        QTest::mouseClick(e.closeButton(), Qt::LeftButton);
        return int(QDialog::Rejected);
    });
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    t.dialogs().answerMessage(Ui::Msg::AnswerYes); // leave without saving
    ClerkInput::key(Qt::Key_A, Qt::ControlModifier);
    const auto records = t.dialogs().records();
    QVERIFY(records.size() >= 2);
    QCOMPARE(records.at(1).prompt, QStringLiteral("Invalid Date. Please check."));
    QCOMPARE(records.at(1).title, QStringLiteral("Employee Overtime File"));
    QCOMPARE(TestSession::db().scalar(QStringLiteral("SELECT COUNT(*) FROM tbhEmployeeOvertime")).toInt(), 0);
    w.Unload();
}

void tst_frmOvertimeFile::blankEntryIsNotSaved_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("date rendered") << "dtpFileValue2";
    QTest::newRow("start") << "dtpFileValue1";
    QTest::newRow("stop") << "dtpFileValue3";
    QTest::newRow("hours") << "txtFileValue1";
}

// A complete entry whose date rendered, start, stop or hours the clerk then clears: after
// the question the entry is refused with the overtime warning, nothing is saved, and the
// entry stays on screen with OK disabled.
void tst_frmOvertimeFile::blankEntryIsNotSaved()
{
    QFETCH(QString, box);
    auto &w = Shell::Form<frmOvertime>();
    openFor00017(w);
    bool found = false;
    bool stayed = false;
    t.dialogs().answerModal([&](QDialog &d) {
        auto &e = static_cast<frmOvertimeFile &>(d);
        WindowTest::typeInto(e.form().txtFileValue[2], QStringLiteral("OT1"));
        WindowTest::typeInto(e.form().dtpFileValue[2], QStringLiteral("09022024"));
        WindowTest::typeInto(e.startBox(), QStringLiteral("0800"));
        WindowTest::typeInto(e.stopBox(), QStringLiteral("1700"));
        auto *cleared = e.findChild<QLineEdit *>(box);
        found = cleared != nullptr;
        if (cleared)
            WindowTest::typeInto(cleared, QString());
        ClerkInput::clickOnItsTab(e.okButton());
        stayed = e.isLoaded() && !e.okButton()->isEnabled();
        ClerkInput::clickOnItsTab(e.closeButton());
        return int(QDialog::Rejected);
    });
    t.dialogs().answerMessage(Ui::Msg::AnswerYes); // Are you sure you want to save?
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    ClerkInput::key(Qt::Key_A, Qt::ControlModifier);
    QVERIFY(found);
    const auto records = t.dialogs().records();
    QVERIFY(records.size() >= 3);
    QCOMPARE(records.at(1).prompt, QStringLiteral("Are you sure you want to save?"));
    QCOMPARE(records.at(2).prompt, QStringLiteral("WARNING: This entry for OVERTIME is invalid! Data not saved."));
    QCOMPARE(records.at(2).title, QStringLiteral("Employee Overtime File"));
    QVERIFY(stayed);
    QCOMPARE(TestSession::db().scalar(QStringLiteral("SELECT COUNT(*) FROM tbhEmployeeOvertime")).toInt(), 0);
    w.Unload();
}

void tst_frmOvertimeFile::stopAndStartAreChecked_data()
{
    QTest::addColumn<QString>("start"); // "" keeps the time the line opened with (now)
    QTest::addColumn<QString>("stop"); // "" keeps the time the line opened with (now)
    QTest::addColumn<QString>("hours"); // typed over the computed hours; "" keeps them
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("focused"); // the box that has the focus after a refusal
    QTest::addColumn<double>("saved"); // the hours saved; -1: nothing saved

    const int yes = Ui::Msg::AnswerYes;
    const int no = Ui::Msg::AnswerNo;
    const int ok = Ui::Msg::AnswerOk;
    const QString sure = QStringLiteral("Are you sure you want to save?");
    const QString midnight = QStringLiteral("The stop is before the start: does the overtime run past midnight?");
    const QString done = QStringLiteral("Overtime File(s) has been successfully saved.");
    const QString leave = QStringLiteral("File has not been saved. Do you wish to exit?");
    const QString invalid = QStringLiteral("WARNING: This entry for OVERTIME is invalid! Data not saved.");

    // A stop typed a few minutes before the start: asked, never 24 hours by a slip.
    QTest::newRow("stop before start, No")
        << "0830"
        << "0815" << QString() << QList<int>{yes, no, yes} << QStringList{sure, midnight, leave} << "stop" << -1.0;
    QTest::newRow("stop before start, Yes")
        << "0830"
        << "0815" << QString() << QList<int>{yes, yes, ok} << QStringList{sure, midnight, done} << QString() << 24.0;
    QTest::newRow("night shift, Yes") << "2200"
                                      << "0600" << QString() << QList<int>{yes, yes, ok}
                                      << QStringList{sure, midnight, done} << QString() << 8.0;
    QTest::newRow("night shift, hours typed, Yes")
        << "2200"
        << "0600"
        << "7" << QList<int>{yes, yes, ok} << QStringList{sure, midnight, done} << QString() << 7.0;
    // The times alone making 0 hours: refused.
    QTest::newRow("new line as opened, nothing typed") << QString() << QString() << QString() << QList<int>{yes, ok}
                                                       << QStringList{sure, invalid} << "elsewhere" << -1.0;
    QTest::newRow("stop typed equal to the start")
        << "0800"
        << "0800" << QString() << QList<int>{yes, ok} << QStringList{sure, invalid} << "elsewhere" << -1.0;
    // Hours the clerk typed are saved as typed, whatever the times.
    QTest::newRow("new line as opened, hours typed")
        << QString() << QString() << "3" << QList<int>{yes, ok} << QStringList{sure, done} << QString() << 3.0;
    QTest::newRow("new line as opened, minutes then h")
        << QString() << QString() << "90h" << QList<int>{yes, ok} << QStringList{sure, done} << QString() << 1.5;
    QTest::newRow("stop equal to start, hours typed")
        << "0800"
        << "0800"
        << "8" << QList<int>{yes, ok} << QStringList{sure, done} << QString() << 8.0;
    QTest::newRow("24 hours typed") << "0800"
                                    << "1700"
                                    << "24" << QList<int>{yes, ok} << QStringList{sure, done} << QString() << 24.0;
    QTest::newRow("more than the whole hours between the times")
        << "0800"
        << "0930"
        << "3" << QList<int>{yes, ok} << QStringList{sure, done} << QString() << 3.0;
    QTest::newRow("minutes typed as hours")
        << "0800"
        << "0930"
        << "1.5" << QList<int>{yes, ok} << QStringList{sure, done} << QString() << 1.5;
    QTest::newRow("whole hours past the times")
        << "0845"
        << "0915" << QString() << QList<int>{yes, ok} << QStringList{sure, done} << QString() << 1.0;
}

// The start and the stop of a line, checked after the question: a stop before the start
// runs past midnight only by the clerk's word, and hours the times alone make 0 are
// refused; hours the clerk typed are saved as typed. A refused line stays on screen, unsaved.
void tst_frmOvertimeFile::stopAndStartAreChecked()
{
    QFETCH(QString, start);
    QFETCH(QString, stop);
    QFETCH(QString, hours);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, asked);
    QFETCH(QString, focused);
    QFETCH(double, saved);

    TestSession::db().exec(QStringLiteral("DELETE FROM tbhEmployeeOvertime"));
    auto &w = Shell::Form<frmOvertime>();
    openFor00017(w);
    QString focusAfter;
    t.dialogs().answerModal([&](QDialog &d) {
        auto &e = static_cast<frmOvertimeFile &>(d);
        WindowTest::typeInto(e.form().txtFileValue[2], QStringLiteral("OT1"));
        WindowTest::typeInto(e.form().dtpFileValue[2], QStringLiteral("09022024"));
        if (!start.isEmpty())
            WindowTest::typeInto(e.startBox(), start);
        if (!stop.isEmpty())
            WindowTest::typeInto(e.stopBox(), stop);
        if (!hours.isEmpty())
            WindowTest::typeInto(e.form().txtFileValue[1], hours);
        ClerkInput::clickOnItsTab(e.okButton());
        if (!e.isLoaded())
            return int(QDialog::Accepted);
        const QWidget *focus = QApplication::focusWidget();
        focusAfter = focus == e.stopBox()       ? QStringLiteral("stop")
            : focus == e.form().txtFileValue[1] ? QStringLiteral("hours")
                                                : QStringLiteral("elsewhere");
        // Close asks only while OK is enabled (a refused line past the warning is not).
        ClerkInput::clickOnItsTab(e.closeButton());
        return int(QDialog::Rejected);
    });
    for (int answer : answers)
        t.dialogs().answerMessage(answer);
    ClerkInput::key(Qt::Key_A, Qt::ControlModifier);

    QStringList prompts;
    const auto records = t.dialogs().records();
    for (qsizetype i = 1; i < records.size(); ++i)
        prompts << records.at(i).prompt;
    QCOMPARE(prompts, asked);
    QCOMPARE(focusAfter, focused);
    if (saved < 0) {
        QCOMPARE(TestSession::db().scalar(QStringLiteral("SELECT COUNT(*) FROM tbhEmployeeOvertime")).toInt(), 0);
    } else {
        QCOMPARE(TestSession::db().scalar(QStringLiteral("SELECT COUNT(*) FROM tbhEmployeeOvertime")).toInt(), 1);
        QCOMPARE(TestSession::db().scalar(QStringLiteral("SELECT Hours FROM tbhEmployeeOvertime")).toDouble(), saved);
    }
    TestSession::db().exec(QStringLiteral("DELETE FROM tbhEmployeeOvertime"));
    w.Unload();
}

// OK saves and Close leaves: each button's tooltip says which.
void tst_frmOvertimeFile::buttonsSayWhatTheyDo()
{
    auto &w = Shell::Form<frmOvertime>();
    openFor00017(w);
    QStringList tips;
    t.dialogs().answerModal([&](QDialog &d) {
        auto &e = static_cast<frmOvertimeFile &>(d);
        tips << e.okButton()->toolTip() << e.closeButton()->toolTip();
        ClerkInput::clickOnItsTab(e.closeButton());
        return int(QDialog::Rejected);
    });
    ClerkInput::key(Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(tips, (QStringList{QStringLiteral("Save this overtime line"), QStringLiteral("Exit this window (Esc)")}));
    w.Unload();
}

// Activated, the allowance and the overtime lists pass the focus over their list to Close.
void tst_frmOvertimeFile::listsEndWithCloseFocused()
{
    for (Shell::RecordFrame *w :
        std::initializer_list<Shell::RecordFrame *>{&Shell::Form<frmOvertime>(), &Shell::Form<frmAllowance>()}) {
        openFor00017(*w);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->closeButton()));
        w->Unload();
    }
}

QTEST_MAIN(tst_frmOvertimeFile)
#include "tst_frmOvertimeFile.moc"
