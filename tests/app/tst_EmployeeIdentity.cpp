#include "ClusterSession.h"
#include "WindowTest.h"

#include "bindora/clsBindora.h"
#include "compensation/frmAllowance.h"
#include "compensation/frmAllowanceFile.h"
#include "compensation/frmAttendance.h"
#include "compensation/frmOvertime.h"
#include "compensation/frmOvertimeFile.h"
#include "employee/frmProvAddress.h"
#include "employee_file/EmployeeFileFields.h"
#include "employee_file/frmEmployeeFile.h"
#include "employee_file/frmLeavesAdvance.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FieldForm.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MemoBox.h"
#include "records/frmEducation.h"
#include "records/frmMedicalRecord.h"
#include "records/frmMessage.h"
#include "records/frmServiceRecord.h"
#include "records/frmServiceRecordFile.h"
#include "records/frmTraining.h"
#include "records/frmTrainingFile.h"
#include "setup/clsCompanySetup.h"
#include "shell/WindowKit.h"

#include <QPushButton>

#include <functional>

using Record = Ui::ScriptedDialogs::Record;

namespace {

// ALAST, whose window is open; BLAST, whose number the other clerk gives ALAST's; and the
// number that ALAST's takes in between.
const QString kAlast = QStringLiteral("00031");
const QString kBlast = QStringLiteral("00032");
const QString kBetween = QStringLiteral("00039");

// A window that adds a line for the employee on screen: the table it saves into, and the
// clerk's work in it: the window opened on ALAST, a new line typed, `meanwhile` (the other
// clerk), then its Save with its questions answered (`refused`: the save is refused).
// Gives what the entry shows of the typed line after the save.
struct LineWindow {
    const char *name;
    const char *table;
    QString typed;
    std::function<QString(WindowTest &t, const std::function<void()> &meanwhile, bool refused)> work;
};

// Window `W` opened afresh on ALAST alone.
template <class W> W &openOnAlast()
{
    auto &w = Shell::Form<W>();
    w.Unload();
    w.setViewMode(Shell::EmployeeWindow::kOneEmployee);
    w.setModeKey(kAlast);
    w.Show();
    WindowTest::activateMain();
    return w;
}

// The employee file on ALAST: a new dependent typed (and kept through Save All when
// `saveAll`), then the other clerk, then the dependent's Save.
QString dependent(WindowTest &t, const std::function<void()> &meanwhile, bool saveAll)
{
    using Button = frmEmployeeFile::Button;
    frmEmployeeFile &w = openOnAlast<frmEmployeeFile>();
    ClerkInput::clickOnItsTab(w.pushButton(Button::AddDependent));
    WindowTest::typeInto(w.form().txtFileValue[EmployeeFile::DependentNameBox], QStringLiteral("MARIA"));
    WindowTest::typeInto(w.form().dtpFileValue[EmployeeFile::DependentBirthDate], QStringLiteral("04052015"));
    if (saveAll) {
        t.dialogs().answerMessage(Ui::Msg::AnswerYes);
        t.dialogs().answerMessage(Ui::Msg::AnswerOk);
        ClerkInput::key(Qt::Key_F2);
        if (t.dialogs().records().value(1).prompt != QLatin1String("The entire Profile has been successfully saved."))
            return QStringLiteral("Save All did not save: ") + t.dialogs().records().value(1).prompt;
    }
    meanwhile();
    QPushButton *save = w.pushButton(Button::SaveDependent);
    ClerkInput::clickTabOf(save);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(save);
    return w.form().txtFileValue[EmployeeFile::DependentNameBox]->text();
}

QString educationEntry(WindowTest &t, const std::function<void()> &meanwhile, bool)
{
    Shell::OpenForEmployee(QStringLiteral("frmEducation"), kAlast);
    auto &w = Shell::Form<frmEducation>();
    WindowTest::activateMain();
    WindowTest::clickButton(w.addButton());
    WindowTest::typeInto(w.form().txtFileValue[7], QStringLiteral("01"));
    meanwhile();
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    QTest::mouseClick(w.saveButton(), Qt::LeftButton);
    return w.form().txtFileValue[7]->text();
}

QString medicalRecord(WindowTest &t, const std::function<void()> &meanwhile, bool)
{
    Shell::OpenForEmployee(QStringLiteral("frmMedicalRecord"), kAlast);
    WindowTest::activateMain();
    auto &w = Shell::Form<frmMedicalRecord>();
    WindowTest::clickButton(w.addButton());
    WindowTest::typeInto(w.form().txtFileValue[7], QStringLiteral("AP"));
    WindowTest::typeInto(w.form().dtpFileValue[0], QStringLiteral("01022024"));
    meanwhile();
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.saveButton());
    return w.form().txtFileValue[7]->text();
}

// The memo is the sheet of the employee's posts: the first one here.
QString memo(WindowTest &t, const std::function<void()> &meanwhile, bool)
{
    Shell::OpenForEmployee(QStringLiteral("frmMessage"), kAlast);
    auto &w = Shell::Form<frmMessage>();
    WindowTest::focusOn(w.messageBox());
    ClerkInput::type(QStringLiteral("Bring the PRC card."));
    meanwhile();
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    ClerkInput::key(Qt::Key_F2);
    return w.isLoaded() ? w.messageBox()->toPlainText() : QString();
}

QString serviceRecordLine(WindowTest &t, const std::function<void()> &meanwhile, bool)
{
    Shell::OpenForEmployee(QStringLiteral("frmServiceRecord"), kAlast);
    QTest::mouseClick(Shell::Form<frmServiceRecord>().newButton(), Qt::LeftButton);
    auto &e = Shell::Form<frmServiceRecordFile>();
    WindowTest::typeInto(e.form().dtpFileValue[0], QStringLiteral("01152020"));
    for (const auto &[box, text] : {std::pair(1, "P1"), std::pair(2, "C1"), std::pair(3, "T1"), std::pair(4, "12000"),
             std::pair(5, "A"), std::pair(6, "0"), std::pair(7, "M"), std::pair(8, "R1")})
        WindowTest::typeInto(e.box(box), QLatin1String(text));
    meanwhile();
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    QTest::mouseClick(e.button(frmServiceRecordFile::Button::Save), Qt::LeftButton);
    return e.box(1)->text();
}

QString training(WindowTest &t, const std::function<void()> &meanwhile, bool)
{
    Shell::OpenForEmployee(QStringLiteral("frmTraining"), kAlast);
    WindowTest::activateMain();
    auto &list = Shell::Form<frmTraining>();
    WindowTest::focusOn(list.closeButton());
    QTest::keyClick(list.closeButton(), Qt::Key_N, Qt::ControlModifier);
    auto &file = Shell::Form<frmTrainingFile>();
    Ui::FieldForm &form = file.form();
    WindowTest::typeInto(form.dtpFileValue[0], QStringLiteral("03012019"));
    WindowTest::typeInto(form.dtpFileValue[1], QStringLiteral("03022019"));
    WindowTest::typeInto(form.txtFileValue[1], QStringLiteral("BLS"));
    WindowTest::typeInto(form.txtFileValue[2], QStringLiteral("AUD"));
    WindowTest::typeInto(form.txtFileValue[3], QStringLiteral("RC"));
    meanwhile();
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::focusOn(form.dtpFileValue[0]);
    QTest::keyClick(form.dtpFileValue[0], Qt::Key_F2);
    return form.txtFileValue[1]->text();
}

// A list window `L` on ALAST whose Ctrl+A opens its entry `E` modally: `type` types the
// new line there and gives the box that shows it; then the other clerk, OK (with "Are you
// sure you want to save?" first when `asks`), and the entry closed (refused, it asks to
// leave without saving).
template <class L, class E>
QString modalEntry(WindowTest &t, const std::function<void()> &meanwhile, bool refused, bool asks,
    const std::function<QLineEdit *(E &)> &type)
{
    auto &list = openOnAlast<L>();
    QString typed;
    t.dialogs().answerModal([&](QDialog &d) {
        auto &e = static_cast<E &>(d);
        QLineEdit *shown = type(e);
        meanwhile();
        ClerkInput::clickOnItsTab(e.okButton());
        if (e.isLoaded()) {
            typed = shown->text();
            ClerkInput::clickOnItsTab(e.closeButton());
        }
        return int(QDialog::Rejected);
    });
    if (asks)
        t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    if (refused)
        t.dialogs().answerMessage(Ui::Msg::AnswerYes); // leave without saving
    ClerkInput::key(Qt::Key_A, Qt::ControlModifier);
    list.Unload();
    return typed;
}

// A new allowance of code RA, picked from the allowance list: its amount typed.
QString allowance(WindowTest &t, const std::function<void()> &meanwhile, bool refused)
{
    t.pick(QStringLiteral("RA"));
    return modalEntry<frmAllowance, frmAllowanceFile>(t, meanwhile, refused, false, [](frmAllowanceFile &e) {
        QLineEdit *amount = e.form().txtFileValue[frmAllowanceFile::AmountBox];
        ClerkInput::typeInto(amount, QStringLiteral("1234.5"));
        ClerkInput::key(Qt::Key_Return);
        return amount;
    });
}

QString overtime(WindowTest &t, const std::function<void()> &meanwhile, bool refused)
{
    return modalEntry<frmOvertime, frmOvertimeFile>(t, meanwhile, refused, true, [](frmOvertimeFile &e) {
        QLineEdit *code = e.form().txtFileValue[frmOvertimeFile::CodeBox];
        WindowTest::typeInto(code, QStringLiteral("OT1"));
        WindowTest::typeInto(e.form().dtpFileValue[frmOvertimeFile::RenderedDateBox], QStringLiteral("09022024"));
        WindowTest::typeInto(e.startBox(), QStringLiteral("0800"));
        WindowTest::typeInto(e.stopBox(), QStringLiteral("1700"));
        return code;
    });
}

// The absence window, whose entry starts a new line for an employee without lines: its
// month, day and days without pay.
QString absence(WindowTest &t, const std::function<void()> &meanwhile, bool refused)
{
    auto &w = openOnAlast<frmAttendance>();
    QCoreApplication::processEvents();
    WindowTest::activateMain();
    ClerkInput::clickTab(w.tabs(), 1);
    Ui::FieldForm &form = w.form();
    WindowTest::typeInto(form.txtFileValue[20], QStringLiteral("9"));
    WindowTest::typeInto(form.txtFileValue[21], QStringLiteral("3"));
    WindowTest::typeInto(form.txtFileValue[26], QStringLiteral("1"));
    meanwhile();
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    if (refused)
        t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    QTest::keyClick(form.txtFileValue[26], Qt::Key_F2);
    const QString typed = form.txtFileValue[21]->text();
    w.Unload();
    return typed;
}

QString advanceLeave(WindowTest &t, const std::function<void()> &meanwhile, bool)
{
    frmEmployeeFile &file = openOnAlast<frmEmployeeFile>();
    auto &w = Shell::Form<frmLeavesAdvance>();
    QString typed;
    t.dialogs().answerModal([&](QDialog &) {
        WindowTest::clickButton(w.addButton());
        WindowTest::typeInto(w.form().txtFileValue[frmLeavesAdvance::CodeBox], QStringLiteral("801"));
        ClerkInput::key(Qt::Key_Return);
        ClerkInput::activateWindowOf(&w);
        WindowTest::typeInto(w.form().dtpFileValue[frmLeavesAdvance::StartDate], QStringLiteral("03102024"));
        WindowTest::typeInto(w.form().dtpFileValue[frmLeavesAdvance::EndDate], QStringLiteral("03122024"));
        meanwhile();
        WindowTest::clickButton(w.saveButton());
        typed = w.form().dtpFileValue[frmLeavesAdvance::StartDate]->text();
        WindowTest::clickButton(w.closeButton());
        return int(QDialog::Accepted);
    });
    t.pick(QStringLiteral("801"));
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    ClerkInput::clickOnItsTab(file.pushButton(frmEmployeeFile::Button::AdvanceLeave));
    return typed;
}

// The provincial address, a dialog of the employee file: its street typed.
QString provincialAddress(WindowTest &t, const std::function<void()> &meanwhile, bool)
{
    frmEmployeeFile &file = openOnAlast<frmEmployeeFile>();
    QString typed;
    t.dialogs().answerModal([&](QDialog &d) {
        const auto child = [&d](const char *name) { return d.findChild<QWidget *>(QLatin1String(name)); };
        WindowTest::typeInto(child("txtFileValue0"), QStringLiteral("PUROK 3"));
        meanwhile();
        WindowTest::clickButton(qobject_cast<QPushButton *>(child("cmdSave")));
        // Refused, the dialog stays with what was typed; saved, it is gone.
        if (QWidget *street = child("txtFileValue0"); street && street->isVisible()) {
            typed = qobject_cast<QLineEdit *>(street)->text();
            WindowTest::clickButton(qobject_cast<QPushButton *>(child("cmdExit")));
        }
        return int(QDialog::Rejected);
    });
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    ClerkInput::clickOnItsTab(file.pushButton(frmEmployeeFile::Button::ProvAddress));
    return typed;
}

const QList<LineWindow> &lineWindows()
{
    static const QList<LineWindow> windows = {
        {"dependent", "tbcEmployeeDependent", QStringLiteral("MARIA"),
            [](WindowTest &t, const std::function<void()> &meanwhile, bool) { return dependent(t, meanwhile, false); }},
        {"dependent kept through Save All", "tbcEmployeeDependent", QStringLiteral("MARIA"),
            [](WindowTest &t, const std::function<void()> &meanwhile, bool) { return dependent(t, meanwhile, true); }},
        {"education entry", "tbhEmployeeEducation", QStringLiteral("01"), educationEntry},
        {"medical record", "tbhMedicalRecord", QStringLiteral("AP"), medicalRecord},
        {"memo", "tbhEmployeeMemo", QStringLiteral("Bring the PRC card."), memo},
        {"service record line", "tbcEmployeeServiceRecord", QStringLiteral("P1"), serviceRecordLine},
        {"training", "tbhTraining", QStringLiteral("BLS"), training},
        {"allowance", "tbhEmployeeAllowance", QStringLiteral("1,234.50"), allowance},
        {"overtime", "tbhEmployeeOvertime", QStringLiteral("OT1"), overtime},
        {"absence", "tbhEmployeeAttendance", QStringLiteral("3"), absence},
        {"advance leave", "tbcEmployeeLeaveAdvance", QStringLiteral("03/10/2024"), advanceLeave},
        {"provincial address", "tbcEmployeeProvAddress", QStringLiteral("PUROK 3"), provincialAddress},
    };
    return windows;
}

} // namespace

// Each window that adds a line for the employee on screen, while another clerk changes
// that employee: the line is saved on the employee the window shows, or refused in words
// with the typing kept, never saved on another employee who took the number meanwhile; in
// a session on the embedded database, and on a PostgreSQL cluster of the test's own.
class tst_EmployeeIdentity : public QObject {
    Q_OBJECT

public:
    explicit tst_EmployeeIdentity(bool onServer = false)
        : m_onServer(onServer)
    {
    }

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase()
    {
        t.stop();
        m_cluster.reset();
    }
    void init();
    void cleanup() { t.end(); }

    void aLineLandsOnTheEmployeeShownOrIsRefused_data();
    void aLineLandsOnTheEmployeeShownOrIsRefused();

private:
    // Another clerk's program on the session's database.
    std::unique_ptr<Db::Connection> otherClerk() const
    {
        return Db::Connection::connect(ClusterSession::endpoint(m_cluster.get()));
    }
    static int lines(const char *table, const QString &number)
    {
        return TestSession::db()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE EmpNum = ?").arg(QLatin1String(table)), {number})
            .toInt();
    }

    WindowTest t;
    bool m_onServer = false;
    std::unique_ptr<PrivateCluster> m_cluster;
};

void tst_EmployeeIdentity::initTestCase()
{
    if (m_onServer) {
        m_cluster = ClusterSession::start("MirraneEmployeeIdentityServerTest");
        QVERIFY(m_cluster);
    } else {
        QVERIFY(t.start("MirraneEmployeeIdentityTest"));
    }
    Db::Connection &db = TestSession::db();
    for (const auto &[table, code, description] :
        {std::tuple("tbcEducCode", "01", "College"), std::tuple("tbcTrainingTitle", "BLS", "Basic Life Support"),
            std::tuple("tbcTrainingVenue", "AUD", "Auditorium"), std::tuple("tbcTrainingCon", "RC", "Red Cross"),
            std::tuple("tbcAttendCode", "OT1", "Regular Overtime"), std::tuple("tbcMedType", "AP", "Annual Physical"),
            std::tuple("tbcPosition", "P1", "Staff Nurse"), std::tuple("tbcCompany", "C1", "City Hospital"),
            std::tuple("tbcEmployType", "T1", "Permanent"), std::tuple("tbcSerRemarks", "R1", "Promotion"),
            std::tuple("tbcAllowCode", "RA", "Representation")}) {
        db.exec(QStringLiteral("INSERT INTO %1 (Code, Description) VALUES (?, ?)").arg(QLatin1String(table)),
            {QLatin1String(code), QLatin1String(description)});
    }
    gBuild->objOTCode.Refresh();
    gCompanySetup().setPayrollDate(QStringLiteral("09/30/2024"));
    gCompanySetup().setAttendanceDate(QStringLiteral("09/15/2024"));
}

void tst_EmployeeIdentity::init()
{
    t.begin();
    Db::Connection &db = TestSession::db();
    for (const QString &number : {kAlast, kBlast, kBetween}) {
        if (!db.select(QStringLiteral("SELECT EmpNum FROM tbcMaster WHERE EmpNum = ?"), {number}).eof())
            db.execute(Db::Call(QStringLiteral("sp_DeleteEmployee"), {Db::Value::text(number), Db::Value::text("1")}));
    }
    // Employees whose records Save All takes as they stand.
    for (const auto &[number, last, first] :
        {std::tuple(kAlast, "ALAST", "ANNA"), std::tuple(kBlast, "BLAST", "BEN")}) {
        db.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname, Firstname, Middlename, BirthDate, GenderCode,"
                               " CivilStatusCode, DepartmentCode, PositionCode, EmployeeStatusCode, EmploymentTypeCode,"
                               " EmploymentMode, ReportGroupCode, NatureCode, SalarySchemeCode, TaxStatus, SalaryGrade,"
                               " MonthRate, GSNumber, PHICNumber, PagNumber, DateEmployed)"
                               " VALUES (?, ?, ?, 'CRUZ', ?, 'F', 'S', 'NUR', 'P1', '1', 'V', 'P', 'R', 'OR',"
                               " 'M', 'S', '11', 20000, ?, ?, ?, ?)"),
            {number, QLatin1String(last), QLatin1String(first), QDate(1988, 2, 14),
                QString(QStringLiteral("33-") + number), QString(QStringLiteral("PH-") + number),
                QString(QStringLiteral("PG-") + number), QDate(2015, 6, 1)});
    }
}

void tst_EmployeeIdentity::aLineLandsOnTheEmployeeShownOrIsRefused_data()
{
    QTest::addColumn<int>("window");
    // What the other clerk does between the load and the save; 3: the clerk's own number
    // change, in another window of the same program.
    QTest::addColumn<int>("change");
    QTest::addColumn<QString>("refusal"); // "" when the line is saved on ALAST
    const QString swapped = QStringLiteral(
        "The employee %1 that this window opened, ALAST, ANNA, is under the number %2 now: the number was changed "
        "meanwhile, in another window or by another user. Nothing was saved; open the employee again.")
                                .arg(kAlast, kBetween);
    const QString replaced
        = QStringLiteral("The employee %1 that this window opened is no longer in the file: the employee was removed "
                         "meanwhile, in another window or by another user, and the number is another employee's now. "
                         "Nothing was saved; open the employee again.")
              .arg(kAlast);
    for (int i = 0; i < lineWindows().size(); ++i) {
        const char *name = lineWindows().at(i).name;
        QTest::addRow("%s, numbers swapped", name) << i << 0 << swapped;
        QTest::addRow("%s, name and address saved", name) << i << 1 << QString();
        QTest::addRow("%s, removed and the number given again", name) << i << 2 << replaced;
        QTest::addRow("%s, number changed by the clerk himself", name) << i << 3 << swapped;
    }
}

void tst_EmployeeIdentity::aLineLandsOnTheEmployeeShownOrIsRefused()
{
    QFETCH(int, window);
    QFETCH(int, change);
    QFETCH(QString, refusal);
    const LineWindow &w = lineWindows().at(window);
    const auto meanwhile = [&] {
        auto other = otherClerk();
        const auto call = [&other](const char *procedure, const QStringList &values) {
            Db::Call c{QLatin1String(procedure)};
            for (const QString &value : values)
                c << Db::Value::text(value);
            other->execute(c);
        };
        switch (change) {
        case 0: // ALAST's and BLAST's numbers swapped, as the employee file's Save All does it
            call("sp_Mirrane_ChangeEmployeeNumber", {kAlast, kBetween});
            call("sp_Mirrane_ChangeEmployeeNumber", {kBlast, kAlast});
            break;
        case 3: // on the session's own connection: the refusal blames nobody
            TestSession::db().execute(Db::Call(QStringLiteral("sp_Mirrane_ChangeEmployeeNumber"),
                {Db::Value::text(kAlast), Db::Value::text(kBetween)}));
            break;
        case 1:
            other->exec(QStringLiteral("UPDATE tbcMaster SET Lastname = 'ALASTE', Street = '12 Mabini St.'"
                                       " WHERE EmpNum = ?"),
                {kAlast});
            break;
        default: // ALAST removed, and a new employee entered under the freed number
            call("sp_DeleteEmployee", {kAlast, QStringLiteral("1")});
            call("sp_Mirrane_AddEmployee", {kAlast});
            break;
        }
    };
    const QString shown = w.work(t, meanwhile, !refusal.isEmpty());
    QList<QString> prompts;
    for (const Record &record : t.dialogs().records())
        prompts << record.prompt;
    if (refusal.isEmpty()) {
        // Saved on ALAST, under the number ALAST has.
        QCOMPARE(lines(w.table, kAlast), 1);
        QVERIFY2(!prompts.join(QLatin1Char('\n')).contains(QLatin1String("this window opened")),
            qPrintable(prompts.join(QLatin1Char('\n'))));
        return;
    }
    QVERIFY2(std::any_of(prompts.cbegin(), prompts.cend(), [&](const QString &p) { return p.contains(refusal); }),
        qPrintable(prompts.join(QLatin1Char('\n'))));
    // Nothing stored on either employee; the typing stays on screen.
    QCOMPARE(
        TestSession::db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(w.table))).toInt(), 0);
    QCOMPARE(shown, w.typed);
}

int main(int argc, char *argv[])
{
    return ClusterSession::runOnEachEngine<tst_EmployeeIdentity>(argc, argv);
}
#include "tst_EmployeeIdentity.moc"
