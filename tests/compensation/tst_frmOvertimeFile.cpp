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
