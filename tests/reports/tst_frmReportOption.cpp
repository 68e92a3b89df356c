#include "../shell/TestSession.h"
#include "../support/ClerkInput.h"
#include "../support/ClusterSession.h"
#include "PdfText.h"

#include "bindora/clsBindora.h"
#include "platform/report/Document.h"
#include "platform/report/Report.h"
#include "platform/report/frmReportViewer.h"
#include "platform/report/modReports.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/EntryBox.h"
#include "reports/frmReportOption.h"
#include "server/SampleData.h"
#include "setup/clsCompanySetup.h"
#include "shell/Dispatcher.h"
#include "shell/frmMainMDIMirrane.h"

#include <QApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

using Ui::ScriptedDialogs;

namespace {

// ALAST, whose authorization the clerk prints; BLAST, whose number another clerk gives
// ALAST's meanwhile; and the number ALAST's takes in between.
const QString kAlast = QStringLiteral("90031");
const QString kBlast = QStringLiteral("90032");
const QString kBetween = QStringLiteral("90039");

// What happens to ALAST between the pick and Print/View or Close.
enum class Meanwhile {
    Nothing,
    SwappedByAnotherClerk, // ALAST's and BLAST's numbers swapped in another program
    SwappedInAnotherWindow, // the same, on this program's own connection
    RemovedAndNumberGiven, // ALAST removed, a new employee entered under the number
};

} // namespace

Q_DECLARE_METATYPE(Meanwhile)

// The report dialog in a session: opened from the menu, its filters, the remarks of the
// employment authorization, and Print/View through to the saved PDF; on the embedded
// database, and on a PostgreSQL cluster of the test's own.
class tst_frmReportOption : public QObject {
    Q_OBJECT

public:
    explicit tst_frmReportOption(bool onServer = false)
        : m_onServer(onServer)
    {
    }

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void menuOpensDialogAndPreviews();
    void codeWithoutReport();
    void activationResetsTheGeneralFilters();
    void filterBehaviour();
    void keysStayOnTheTabShown_data();
    void keysStayOnTheTabShown();
    void authorizationRemarks();
    void anAuthorizationPrintsOnlyForTheEmployeePicked_data();
    void anAuthorizationPrintsOnlyForTheEmployeePicked();
    void closeSavesTheRemarksOrStaysOnce_data();
    void closeSavesTheRemarksOrStaysOnce();
    void aPressSlidOffPrintViewSavesOnLeavingIt();

private:
    frmReportOption &dialog() { return Shell::Form<frmReportOption>(); }
    void open(const QString &key);
    void activateMain();
    void pickAnswer(const QString &code);
    void typeRemarks(const QString &text);
    static QList<frmReportViewer *> viewers();
    QString remarksInDatabase(const QString &number);
    int rowsWithRemarks(const QString &remarks);
    void addAlastAndBlast();
    void openAuthorizationOnAlast();
    void happen(Meanwhile what);

    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<ScriptedDialogs::Install> m_installed;
    QTemporaryDir m_dir;
    bool m_onServer = false;
    std::unique_ptr<PrivateCluster> m_cluster;
};

void tst_frmReportOption::initTestCase()
{
    if (m_onServer) {
        m_cluster = ClusterSession::start("MirraneReportOptionServerTest");
        QVERIFY(m_cluster);
    } else {
        TestSession::prepare("MirraneReportOptionTest");
        QVERIFY(TestSession::start());
    }
    Server::generateSampleEmployees(TestSession::db(), 60, 9);
    gBuild->objDepartment.Refresh();
    TestSession::db().exec(
        QStringLiteral("UPDATE tbcCompanyProfile SET CompanyName = ?, PayrollDate = ?, IsFirstHalf = 1"),
        {QStringLiteral("ST. CALVOR GENERAL HOSPITAL"), QDate(2026, 2, 15)});
    gCompanySetup().RefreshCompany();
}

void tst_frmReportOption::cleanupTestCase()
{
    TestSession::stop();
    m_cluster.reset();
}

void tst_frmReportOption::init()
{
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_installed = std::make_unique<ScriptedDialogs::Install>(*m_dialogs);
}

void tst_frmReportOption::cleanup()
{
    for (frmReportViewer *v : viewers())
        delete v;
    if (!QTest::currentTestFailed())
        QVERIFY2(m_dialogs->unexpected().isEmpty(), qPrintable(m_dialogs->unexpected().join(QLatin1Char('\n'))));
    m_installed.reset();
    m_dialogs.reset();
    Shell::WindowRegistry::instance().releaseAll();
}

void tst_frmReportOption::open(const QString &key)
{
    DispatchKey(key);
    QTRY_VERIFY(dialog().isShown());
    activateMain();
    QApplication::processEvents();
}

void tst_frmReportOption::activateMain()
{
    // Focus moves (and so the look-ups and saves on leaving a box) need an active window.
    QApplication::processEvents();
    frmMainMDIMirrane &main = frmMainMDIMirrane::instance();
    if (!main.isActiveWindow()) {
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
    }
}

// The remarks box's text replaced by typing (ClerkInput::typeInto).
void tst_frmReportOption::typeRemarks(const QString &text)
{
    ClerkInput::typeInto(dialog().remarksBox(), text);
    QCOMPARE(dialog().remarksBox()->toPlainText(), text);
}

void tst_frmReportOption::pickAnswer(const QString &code)
{
    m_dialogs->answerModal([code](QDialog &list) {
        auto *pickable = dynamic_cast<Ui::Pickable *>(&list);
        if (!pickable || !pickable->selectCode(code))
            return int(QDialog::Rejected);
        list.accept();
        return int(QDialog::Accepted);
    });
}

QList<frmReportViewer *> tst_frmReportOption::viewers()
{
    QList<frmReportViewer *> list;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *v = qobject_cast<frmReportViewer *>(w); v && v->isVisible())
            list << v;
    }
    return list;
}

QString tst_frmReportOption::remarksInDatabase(const QString &number)
{
    return TestSession::db()
        .scalar(QStringLiteral("SELECT Remarks FROM tbhAuthorization WHERE EmpNum = ?"), {number})
        .toString();
}

int tst_frmReportOption::rowsWithRemarks(const QString &remarks)
{
    return TestSession::db()
        .scalar(QStringLiteral("SELECT COUNT(*) FROM tbhAuthorization WHERE Remarks = ?"), {remarks})
        .toInt();
}

// ALAST and BLAST afresh, each with remarks on file.
void tst_frmReportOption::addAlastAndBlast()
{
    Db::Connection &db = TestSession::db();
    for (const QString &number : {kAlast, kBlast, kBetween}) {
        if (!db.select(QStringLiteral("SELECT EmpNum FROM tbcMaster WHERE EmpNum = ?"), {number}).eof())
            db.execute(Db::Call(QStringLiteral("sp_DeleteEmployee"), {Db::Value::text(number), Db::Value::text("1")}));
        db.exec(QStringLiteral("DELETE FROM tbhAuthorization WHERE EmpNum = ?"), {number});
    }
    TestSession::addEmployee(kAlast, QStringLiteral("ALAST"), QStringLiteral("ANNA"), QStringLiteral("ER"));
    TestSession::addEmployee(kBlast, QStringLiteral("BLAST"), QStringLiteral("BEN"), QStringLiteral("ER"));
    for (const auto &[number, remarks] : {std::pair(kAlast, "Probationary"), std::pair(kBlast, "Transferred")}) {
        db.execute(Db::Call(QStringLiteral("sp_SaveEmployeeAuthorization"),
            {Db::Value::text(number), Db::Value::text(QLatin1String(remarks))}));
    }
}

// ALAST and BLAST afresh, and the employment authorization with ALAST picked, the
// remarks' tab shown.
void tst_frmReportOption::openAuthorizationOnAlast()
{
    addAlastAndBlast();
    open(QStringLiteral("keyAuthorization"));
    frmReportOption &d = dialog();
    pickAnswer(kAlast);
    QTest::mouseClick(d.pickButton(0), Qt::LeftButton);
    QCOMPARE(d.codeBox(0)->text(), kAlast);
    activateMain();
    // Offscreen, the activation handed back after the pick list comes back to the dialog
    // as an activation, which empties the employee box: the number typed back.
    ClerkInput::clickOnItsTab(d.filterChoice(0, 1));
    ClerkInput::typeInto(d.codeBox(0), kAlast);
    QCOMPARE(d.remarksBox()->toPlainText(), QStringLiteral("Probationary"));
    ClerkInput::clickTab(d.optionTabs(), 3);
}

void tst_frmReportOption::happen(Meanwhile what)
{
    if (what == Meanwhile::Nothing)
        return;
    std::unique_ptr<Db::Connection> other;
    if (what != Meanwhile::SwappedInAnotherWindow)
        other = Db::Connection::connect(ClusterSession::endpoint(m_cluster.get()));
    Db::Connection &c = other ? *other : TestSession::db();
    const auto call = [&c](const char *procedure, const QStringList &values) {
        Db::Call statement{QLatin1String(procedure)};
        for (const QString &value : values)
            statement << Db::Value::text(value);
        c.execute(statement);
    };
    if (what == Meanwhile::RemovedAndNumberGiven) {
        call("sp_DeleteEmployee", {kAlast, QStringLiteral("1")});
        call("sp_Mirrane_AddEmployee", {kAlast});
        return;
    }
    // As the employee file's Save All does it.
    call("sp_Mirrane_ChangeEmployeeNumber", {kAlast, kBetween});
    call("sp_Mirrane_ChangeEmployeeNumber", {kBlast, kAlast});
}

void tst_frmReportOption::menuOpensDialogAndPreviews()
{
    open(QStringLiteral("keyAccomplishments"));
    QCOMPARE(dialog().windowTitle(), QStringLiteral("REPORT OF EMPLOYEE ACCOMPLISHMENTS"));
    open(QStringLiteral("keyEmployeeListingsDateHiredByMonthDepartment"));
    QTRY_COMPARE(dialog().windowTitle(), QStringLiteral("LIST OF EMPLOYMENT DATE ORDER BY MONTH"));
    QCOMPARE(dialog().state().file, QStringLiteral("EMPLOYEEMISCS.RPT"));

    // The emergency room only.
    frmReportOption &d = dialog();
    ClerkInput::clickOnItsTab(d.filterChoice(2, 1));
    QVERIFY(ClerkInput::holdsFocus(d.codeBox(2)));
    ClerkInput::type(QStringLiteral("er"));
    QCOMPARE(d.codeBox(2)->text(), QStringLiteral("ER"));
    d.okButton()->setFocus();
    QCOMPARE(d.description(2)->text(), QStringLiteral("Emergency Room"));
    QTest::mouseClick(d.okButton(), Qt::LeftButton);
    QCOMPARE(d.state().values[8], QStringLiteral("DATEHIRED"));
    QCOMPARE(d.state().values[12], QStringLiteral("ER"));
    QTRY_COMPARE(viewers().size(), 1);
    frmReportViewer *viewer = viewers().first();
    QCOMPARE(viewer->windowTitle(), QStringLiteral("LIST OF EMPLOYMENT DATE ORDER BY MONTH"));
    QVERIFY(d.isShown()); // the dialog stays open beside the viewer

    const QString pdf = m_dir.filePath(QStringLiteral("hired.pdf"));
    m_dialogs->answerModal([&](QDialog &files) {
        dynamic_cast<QFileDialog &>(files).selectFile(pdf);
        return int(QDialog::Accepted);
    });
    viewer->saveAsPdf();
    const QString text = pdfText(pdf);
    QVERIFY(text.contains(QStringLiteral("LIST OF EMPLOYMENT DATE ORDER BY MONTH")));
    QVERIFY(text.contains(QStringLiteral("Print Date: ")));
    int listed = 0;
    for (Db::Recordset rs = TestSession::db().select(QStringLiteral("SELECT EmpNum, DepartmentCode FROM tbcMaster"));
         !rs.eof(); rs.moveNext()) {
        const bool emergency = rs.text(1) == QLatin1String("ER");
        QVERIFY2(text.contains(rs.text(0)) == emergency, qPrintable(rs.text(0)));
        listed += emergency ? 1 : 0;
    }
    QVERIFY(listed > 0);
}

void tst_frmReportOption::codeWithoutReport()
{
    // The service record without signatory has its row: the service record's file, which
    // leaves the signatory out for this code.
    open(QStringLiteral("keyEmployeeListingsDateHiredByMonthDepartment"));
    open(QStringLiteral("keyServiceRecordsWithoutSignatory"));
    frmReportOption &d = dialog();
    QCOMPARE(d.windowTitle(), QStringLiteral("SERVICE RECORDS (Without Signatory)"));
    QCOMPARE(d.state().file, QStringLiteral("SERVICERECORD.RPT"));
    QTest::mouseClick(d.okButton(), Qt::LeftButton);
    QTRY_COMPARE(viewers().size(), 1);
    QCOMPARE(viewers().first()->report()->parameterValue(QStringLiteral("ReportCode")), QStringLiteral("67"));
    delete viewers().first();

    // A code without a row (no command sends one) on the open dialog takes effect at
    // once: nothing of the report before.
    d.setReportCode(99);
    QCOMPARE(d.windowTitle(), QStringLiteral(" Report Parameters "));
    QVERIFY(d.state().file.isEmpty());
    QVERIFY(d.state().sortKey.isEmpty());
    m_dialogs->answerMessage(Ui::Msg::AnswerOk);
    QTest::mouseClick(d.okButton(), Qt::LeftButton);
    QCOMPARE(m_dialogs->records().size(), 1);
    QCOMPARE(m_dialogs->records().at(0).prompt, QStringLiteral("This report is not available."));
    QVERIFY(viewers().isEmpty());

    // Close: the code goes back to 0 and the dialog unloads.
    QTest::mouseClick(d.closeButton(), Qt::LeftButton);
    QVERIFY(!d.isLoaded());
    QCOMPARE(d.ReportCode(), 0);
}

void tst_frmReportOption::activationResetsTheGeneralFilters()
{
    open(QStringLiteral("keyEmployeeListingsEmployeeListA2Z"));
    frmReportOption &d = dialog();
    QCOMPARE(d.codeBox(1)->text(), QStringLiteral("1"));
    QCOMPARE(d.description(1)->text(), QStringLiteral("Active"));
    QVERIFY(d.filterChoice(1, 1)->isChecked());
    QVERIFY(d.filterChoice(0, 0)->isChecked());
    QVERIFY(!d.codeBox(0)->isEnabled());

    ClerkInput::typeInto(d.codeBox(1), QStringLiteral("2"));
    ClerkInput::clickOnItsTab(d.filterChoice(6, 1));
    ClerkInput::typeInto(d.codeBox(6), QStringLiteral("F"));
    ClerkInput::clickOnItsTab(d.dateChoice(1));
    QVERIFY(d.rangeDate(0)->date().has_value());

    // Another child window, then back.
    DispatchKey(QStringLiteral("keyCompanySetup"));
    QApplication::processEvents();
    m_dialogs.reset(new ScriptedDialogs); // the rights message, if any, is not this test's
    m_installed.reset(new ScriptedDialogs::Install(*m_dialogs));
    frmMainMDIMirrane::instance().mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(d.frame()));
    QApplication::processEvents();
    QTRY_COMPARE(d.codeBox(1)->text(), QStringLiteral("1"));
    QVERIFY(!d.rangeDate(0)->date().has_value());
    QVERIFY(d.dateChoice(0)->isChecked());
    QCOMPARE(d.codeBox(6)->text(), QStringLiteral("F")); // kept
}

void tst_frmReportOption::filterBehaviour()
{
    open(QStringLiteral("keyEmployeeListingsEmployeeListA2Z"));
    frmReportOption &d = dialog();

    // A pick button on the open choice switches to the particular choice; a cancelled
    // list leaves an enabled, empty box.
    QVERIFY(d.filterChoice(19, 0)->isChecked());
    m_dialogs->cancelModal();
    QTest::mouseClick(d.pickButton(19), Qt::LeftButton);
    QVERIFY(d.filterChoice(19, 1)->isChecked());
    QVERIFY(d.codeBox(19)->isEnabled());
    QCOMPARE(d.codeBox(19)->text(), QString());

    // A pick fills code and description; the open choice empties both, and only those.
    pickAnswer(QStringLiteral("ER"));
    QTest::mouseClick(d.pickButton(2), Qt::LeftButton);
    QCOMPARE(d.codeBox(2)->text(), QStringLiteral("ER"));
    QCOMPARE(d.description(2)->text(), QStringLiteral("Emergency Room"));
    ClerkInput::clickButton(d.filterChoice(2, 0));
    QCOMPARE(d.codeBox(2)->text(), QString());
    QCOMPARE(d.description(2)->text(), QString());
    QCOMPARE(d.codeBox(1)->text(), QStringLiteral("1"));

    // Ages: letters are dropped; leaving From fills an empty To.
    d.ageOption(2);
    QTest::keyClicks(d.ageBox(0), QStringLiteral("2x0"));
    QCOMPARE(d.ageBox(0)->text(), QStringLiteral("20"));
    d.ageBox(1)->setFocus();
    QCOMPARE(d.ageBox(1)->text(), QStringLiteral("20"));

    // F3 on a pick button past 3 does nothing; Esc on a pick button closes the dialog.
    QTest::keyClick(d.pickButton(4), Qt::Key_F3);
    QVERIFY(m_dialogs->records().size() == 2);
    QTest::keyClick(d.ageBox(1), Qt::Key_Escape);
    QVERIFY(d.isShown());
    QTest::keyClick(d.pickButton(4), Qt::Key_Escape);
    QVERIFY(!d.isLoaded());
}

void tst_frmReportOption::keysStayOnTheTabShown_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Down") << int(Qt::Key_Down);
    QTest::newRow("Up") << int(Qt::Key_Up);
}

void tst_frmReportOption::keysStayOnTheTabShown()
{
    QFETCH(int, key);
    open(QStringLiteral("keyEmployeeListingsEmployeeListA2Z"));
    frmReportOption &d = dialog();
    // In the Employee Status box of the general options, a key that moves on stays among
    // the fields in view: no other tab comes forward.
    ClerkInput::typeInto(d.codeBox(1), QStringLiteral("1"));
    ClerkInput::key(key);
    QCOMPARE(d.optionTabs()->currentIndex(), 0);
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QVERIFY2(focus != d.codeBox(1), qPrintable(ClerkInput::describe(focus)));
    QVERIFY2(focus->isVisible(), qPrintable(ClerkInput::describe(focus)));
    QVERIFY2(d.isAncestorOf(focus), qPrintable(ClerkInput::describe(focus)));
}

void tst_frmReportOption::authorizationRemarks()
{
    open(QStringLiteral("keyAuthorization"));
    frmReportOption &d = dialog();
    QCOMPARE(d.windowTitle(), QStringLiteral("EMPLOYMENT AUTHORIZATION"));
    QVERIFY(!d.remarksFrame()->isEnabled());

    pickAnswer(QStringLiteral("00003"));
    QTest::mouseClick(d.pickButton(0), Qt::LeftButton);
    QVERIFY(d.remarksFrame()->isEnabled());
    activateMain(); // the pick list had the focus
    QCOMPARE(d.remarksBox()->toPlainText(), QString());

    // Leaving the box saves what changed, under the picked employee.
    const QString remarks = QString(50, QLatin1Char('r')) + QStringLiteral("s");
    ClerkInput::clickTab(d.optionTabs(), 3);
    typeRemarks(QStringLiteral("  ") + remarks + QStringLiteral(" "));
    d.okButton()->setFocus();
    QCOMPARE(remarksInDatabase(QStringLiteral("00003")), remarks);

    // Leaving it unchanged writes nothing; "All Employees" does not move the remarks to
    // an empty code.
    TestSession::db().exec(QStringLiteral("UPDATE tbhAuthorization SET Remarks = 'elsewhere' WHERE EmpNum = '00003'"));
    d.remarksBox()->setFocus();
    d.okButton()->setFocus();
    QCOMPARE(remarksInDatabase(QStringLiteral("00003")), QStringLiteral("elsewhere"));
    ClerkInput::clickOnItsTab(d.filterChoice(0, 0));
    typeRemarks(QStringLiteral("Second contract"));
    d.okButton()->setFocus();
    QCOMPARE(
        TestSession::db().scalar(QStringLiteral("SELECT COUNT(*) FROM tbhAuthorization WHERE EmpNum = ''")).toInt(), 0);
    QCOMPARE(remarksInDatabase(QStringLiteral("00003")), QStringLiteral("Second contract"));

    // 51 characters print as 50 + 1, and reach the letter's remark lines.
    typeRemarks(remarks);
    QTest::mouseClick(d.okButton(), Qt::LeftButton);
    QCOMPARE(d.state().values[30], QString(50, QLatin1Char('r')));
    QCOMPARE(d.state().values[31], QStringLiteral("s"));
    QTRY_COMPARE(viewers().size(), 1);
    QCOMPARE(viewers().first()->report()->parameterValue(QStringLiteral("Remark2")), QStringLiteral("s"));
    // The letter prints the remarks whole, as one paragraph.
    QCOMPARE(d.state().values[35], remarks);
    QCOMPARE(viewers().first()->report()->parameterValue(QStringLiteral("Remarks")), remarks);
    delete viewers().first();

    // Empty remarks ask first; No prepares nothing.
    typeRemarks(QStringLiteral("   "));
    const int asked = int(m_dialogs->records().size());
    m_dialogs->answerMessage(Ui::Msg::AnswerNo);
    QTest::mouseClick(d.okButton(), Qt::LeftButton);
    QCOMPARE(m_dialogs->records().size(), asked + 1);
    const ScriptedDialogs::Record question = m_dialogs->records().last();
    QCOMPARE(question.prompt, QStringLiteral("No remarks entered. Do you wish to continue?"));
    QCOMPARE(question.style, Ui::Msg::YesNo | Ui::Msg::Critical);
    QCOMPARE(question.title, QStringLiteral("Warning"));
    QCOMPARE(d.state().values[31], QStringLiteral("s")); // untouched

    // Yes goes on with five empty lines.
    m_dialogs->answerMessage(Ui::Msg::AnswerYes);
    QTest::mouseClick(d.okButton(), Qt::LeftButton);
    QCOMPARE(d.state().values[30], QString());
    QCOMPARE(d.state().values[31], QString());
    QTRY_COMPARE(viewers().size(), 1);
}

void tst_frmReportOption::anAuthorizationPrintsOnlyForTheEmployeePicked_data()
{
    QTest::addColumn<QString>("typed"); // empty: the remarks left as loaded
    QTest::addColumn<Meanwhile>("meanwhile");
    QTest::addColumn<QString>("refusal"); // how the message begins; empty: it prints
    const QString typed = QStringLiteral("Re-hired on contract");
    const QString notSaved = QStringLiteral("The remarks could not be saved: ");
    const QString notPrinted = QStringLiteral("The authorization was not printed: ");
    QTest::newRow("typed, nobody else") << typed << Meanwhile::Nothing << QString();
    QTest::newRow("as loaded, nobody else") << QString() << Meanwhile::Nothing << QString();
    QTest::newRow("typed, numbers swapped by another clerk") << typed << Meanwhile::SwappedByAnotherClerk << notSaved;
    QTest::newRow("as loaded, numbers swapped by another clerk")
        << QString() << Meanwhile::SwappedByAnotherClerk << notPrinted;
    QTest::newRow("typed, numbers swapped in another window") << typed << Meanwhile::SwappedInAnotherWindow << notSaved;
    QTest::newRow("as loaded, removed and the number given again")
        << QString() << Meanwhile::RemovedAndNumberGiven << notPrinted;
}

// Print/View pressed from the remarks box: the authorization prints for ALAST with the
// remarks shown, saved on ALAST; when ALAST no longer holds the number it is refused in
// one message, nothing is prepared or shown and the remarks stay on screen.
void tst_frmReportOption::anAuthorizationPrintsOnlyForTheEmployeePicked()
{
    QFETCH(QString, typed);
    QFETCH(Meanwhile, meanwhile);
    QFETCH(QString, refusal);
    openAuthorizationOnAlast();
    if (QTest::currentTestFailed())
        return;
    frmReportOption &d = dialog();
    if (typed.isEmpty())
        ClerkInput::focusOn(d.remarksBox());
    else
        typeRemarks(typed);
    const QString shown = d.remarksBox()->toPlainText();
    happen(meanwhile);
    gReport.reset();
    const qsizetype asked = m_dialogs->records().size();
    if (!refusal.isEmpty())
        m_dialogs->answerMessage(Ui::Msg::AnswerOk);
    ClerkInput::clickButton(d.okButton());

    if (refusal.isEmpty()) {
        QCOMPARE(m_dialogs->records().size(), asked);
        QTRY_COMPARE(viewers().size(), 1);
        const frmReportViewer &viewer = *viewers().first();
        QCOMPARE(viewer.report()->parameterValue(QStringLiteral("Empnum")), kAlast);
        QCOMPARE(viewer.report()->parameterValue(QStringLiteral("Remarks")), shown);
        QString letter;
        for (const Report::Document::Page &page : viewer.document().pages()) {
            for (const Report::Document::Text &text : page.texts)
                letter += text.text + QLatin1Char(' ');
        }
        QVERIFY2(letter.contains(QStringLiteral("ALAST")), qPrintable(letter));
        QCOMPARE(remarksInDatabase(kAlast), shown);
        return;
    }
    QCOMPARE(m_dialogs->records().size(), asked + 1);
    const QString said = m_dialogs->records().last().prompt;
    QVERIFY2(said.startsWith(refusal) && said.contains(QStringLiteral("Nothing was saved")), qPrintable(said));
    QVERIFY(!gReport);
    QVERIFY(viewers().isEmpty());
    QVERIFY(d.isShown());
    QCOMPARE(d.remarksBox()->toPlainText(), shown);
    if (!typed.isEmpty())
        QCOMPARE(rowsWithRemarks(typed), 0);
}

void tst_frmReportOption::closeSavesTheRemarksOrStaysOnce_data()
{
    QTest::addColumn<Meanwhile>("meanwhile");
    QTest::addColumn<bool>("leftWithTab"); // the box left with Tab before Close
    QTest::newRow("nobody else") << Meanwhile::Nothing << false;
    QTest::newRow("numbers swapped") << Meanwhile::SwappedByAnotherClerk << false;
    QTest::newRow("numbers swapped, the box left with Tab") << Meanwhile::SwappedByAnotherClerk << true;
}

// Close pressed with remarks typed saves them and closes. Refused, the clerk is told
// once: a Close that met the refusal leaves the dialog open with the remarks, and the next
// Close closes; a Close after the refusal was said on leaving the box closes at once.
void tst_frmReportOption::closeSavesTheRemarksOrStaysOnce()
{
    QFETCH(Meanwhile, meanwhile);
    QFETCH(bool, leftWithTab);
    openAuthorizationOnAlast();
    if (QTest::currentTestFailed())
        return;
    frmReportOption &d = dialog();
    const QString typed = QStringLiteral("Contract renewed");
    typeRemarks(typed);
    happen(meanwhile);
    const bool refused = meanwhile != Meanwhile::Nothing;
    const qsizetype asked = m_dialogs->records().size();
    if (refused)
        m_dialogs->answerMessage(Ui::Msg::AnswerOk);
    if (leftWithTab) {
        ClerkInput::key(Qt::Key_Tab);
        QVERIFY(!ClerkInput::holdsFocus(d.remarksBox()));
    }
    ClerkInput::clickButton(d.closeButton());
    if (!refused) {
        QCOMPARE(m_dialogs->records().size(), asked);
        QVERIFY(!d.isLoaded());
        QCOMPARE(remarksInDatabase(kAlast), typed);
        return;
    }
    QCOMPARE(m_dialogs->records().size(), asked + 1);
    const QString said = m_dialogs->records().last().prompt;
    QVERIFY2(said.contains(QStringLiteral("Nothing was saved")), qPrintable(said));
    if (!leftWithTab) {
        QVERIFY(d.isShown());
        QCOMPARE(d.remarksBox()->toPlainText(), typed);
        ClerkInput::clickButton(d.closeButton());
        QCOMPARE(m_dialogs->records().size(), asked + 1);
    }
    QVERIFY(!d.isLoaded());
    QCOMPARE(rowsWithRemarks(typed), 0);
}

// A press on Print/View slid off the button before its release prints nothing; the
// remarks that the press left are saved once the focus leaves the button.
void tst_frmReportOption::aPressSlidOffPrintViewSavesOnLeavingIt()
{
    openAuthorizationOnAlast();
    if (QTest::currentTestFailed())
        return;
    frmReportOption &d = dialog();
    const QString typed = QStringLiteral("Contract renewed");
    typeRemarks(typed);
    QTest::mousePress(d.okButton(), Qt::LeftButton, {}, d.okButton()->rect().center());
    QTest::mouseRelease(d.okButton(), Qt::LeftButton, {}, QPoint(-10, -10));
    QVERIFY(ClerkInput::holdsFocus(d.okButton()));
    QVERIFY(viewers().isEmpty());
    ClerkInput::key(Qt::Key_Tab);
    QCOMPARE(remarksInDatabase(kAlast), typed);
}

int main(int argc, char *argv[])
{
    return ClusterSession::runOnEachEngine<tst_frmReportOption>(argc, argv);
}
#include "tst_frmReportOption.moc"
