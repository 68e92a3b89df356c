#include "ClerkInput.h"
#include "ClusterSession.h"

#include "employee/frmEmployeeList.h"
#include "shell/WindowRegistry.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTreeWidget>

using Ui::ScriptedDialogs;

// The employee selection list in a session: the list and its tick boxes, the search,
// the picker protocol and the permanent deletion; on the embedded database, and in a
// session on a PostgreSQL cluster of the test's own.
class tst_frmEmployeeList : public QObject {
    Q_OBJECT
    bool m_onServer = false;
    std::unique_ptr<PrivateCluster> m_cluster;

public:
    explicit tst_frmEmployeeList(bool onServer = false)
        : m_onServer(onServer)
    {
    }

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void listsEveryEmployeeByName();
    void tickButtons();
    void showSelectedOnly();
    void search_data();
    void search();
    void picker();
    void pickerClosedWithoutPick();
    void maintenanceLayout();
    void deletionAnsweredNoYesCancel();
    void deletionWithNothingTicked();
    void deletionOfAnEmployeeNoLongerUnderTheNumber_data();
    void deletionOfAnEmployeeNoLongerUnderTheNumber();
    void deletionOfAnEmployeeChangedSinceTheListWasRead_data();
    void deletionOfAnEmployeeChangedSinceTheListWasRead();

private:
    frmEmployeeList &list() { return Shell::Form<frmEmployeeList>(); }
    QTreeWidget &tree() { return *list().findChild<QTreeWidget *>(QStringLiteral("lvwMain")); }
    QPushButton &button(const char *name) { return *list().findChild<QPushButton *>(QLatin1String(name)); }
    QCheckBox &selectedOnlyBox() { return *list().findChild<QCheckBox *>(QStringLiteral("chkFileValue0")); }

    // Loads the list as its openers do, in the given mode.
    void open(qint16 mode);
    void tick(const QList<int> &rows);
    QStringList column(int column);
    QStringList ticked();

    std::unique_ptr<ScriptedDialogs> m_script;
    std::unique_ptr<ScriptedDialogs::Install> m_installed;
    ScriptedDialogs &dialogs() { return *m_script; }
};

namespace {

struct Person {
    const char *number;
    const char *last;
    const char *first;
    const char *middle;
};

// In name order, as the list shows them.
const Person kPeople[] = {
    {"00031", "ABAD", "LUIS", "dela Paz"},
    {"00032", "DE LEON", "ROSA", ""},
    {"00033", "DELA CRUZ", "ANA", "Bautista"},
    {"00034", "REYES", "JOSE", "Mercado"},
    {"00035", "SANTOS", "MARIA", "Ocampo"},
};

QStringList numbers(std::initializer_list<int> indexes)
{
    QStringList out;
    for (int i : indexes)
        out << QLatin1String(kPeople[i].number);
    return out;
}

int countRows(const QString &table, const QString &number)
{
    return int(TestSession::db()
                   .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE EmpNum = ?").arg(table), {number})
                   .toLongLong());
}

// The second employee's records: an address and two rate history lines.
void addRecordsOf00032()
{
    Db::Connection &db = TestSession::db();
    db.exec(QStringLiteral("INSERT INTO tbcEmployeeProvAddress (EmpNum, Street) VALUES (?, ?)"),
        {QStringLiteral("00032"), QStringLiteral("Mabini St.")});
    for (const QDate &covered : {QDate(2022, 1, 1), QDate(2023, 1, 1)}) {
        db.exec(QStringLiteral("INSERT INTO tbcEmployeeRateHistory (EmpNum, DateCovered) VALUES (?, ?)"),
            {QStringLiteral("00032"), covered});
    }
}

// Runs the procedure with text values, as another clerk's program does on `c`.
void runCall(Db::Connection &c, const QString &procedure, const QStringList &values)
{
    Db::Call call(procedure);
    for (const QString &value : values)
        call << Db::Value::text(value);
    c.execute(call);
}

ScriptedDialogs::Record message(const QString &prompt, int style)
{
    return {ScriptedDialogs::Kind::Message, prompt, style, QStringLiteral("Employee Selection")};
}

} // namespace

void tst_frmEmployeeList::initTestCase()
{
    if (m_onServer) {
        m_cluster = ClusterSession::start("MirraneEmployeeListServerTest");
        QVERIFY(m_cluster);
        return;
    }
    TestSession::prepare("MirraneEmployeeListTest");
    QVERIFY(TestSession::start());
}

void tst_frmEmployeeList::cleanupTestCase()
{
    TestSession::stop();
    m_cluster.reset();
}

void tst_frmEmployeeList::init()
{
    // Every test starts from the same five employees.
    Db::Connection &db = TestSession::db();
    db.exec(QStringLiteral("DELETE FROM tbcEmployeeProvAddress"));
    db.exec(QStringLiteral("DELETE FROM tbcEmployeeRateHistory"));
    db.exec(QStringLiteral("DELETE FROM tbcMaster"));
    // Stored out of name order.
    for (int i = int(std::size(kPeople)) - 1; i >= 0; --i) {
        const Person &p = kPeople[i];
        db.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname, Firstname, Middlename) VALUES (?, ?, ?, ?)"),
            {QString::fromLatin1(p.number), QString::fromLatin1(p.last), QString::fromLatin1(p.first),
                QString::fromLatin1(p.middle)});
    }
    m_script = std::make_unique<ScriptedDialogs>();
    m_installed = std::make_unique<ScriptedDialogs::Install>(*m_script);
}

void tst_frmEmployeeList::cleanup()
{
    const QStringList unexpected = dialogs().unexpected();
    const int pending = dialogs().pendingAnswers();
    m_installed.reset();
    m_script.reset();
    Shell::WindowRegistry::instance().releaseAll();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
    QCOMPARE(pending, 0);
}

void tst_frmEmployeeList::open(qint16 mode)
{
    list().Load();
    list().RefreshList();
    list().setShowSelectedOnly(false);
    list().setMode(mode);
}

void tst_frmEmployeeList::tick(const QList<int> &rows)
{
    for (int row : rows)
        tree().topLevelItem(row - 1)->setCheckState(0, Qt::Checked);
}

QStringList tst_frmEmployeeList::column(int column)
{
    QStringList out;
    for (int i = 0; i < tree().topLevelItemCount(); ++i)
        out << tree().topLevelItem(i)->text(column);
    return out;
}

QStringList tst_frmEmployeeList::ticked()
{
    QStringList out;
    for (int i = 0; i < tree().topLevelItemCount(); ++i) {
        if (tree().topLevelItem(i)->checkState(0) == Qt::Checked)
            out << tree().topLevelItem(i)->text(0);
    }
    return out;
}

void tst_frmEmployeeList::listsEveryEmployeeByName()
{
    open(frmEmployeeList::kMaintenance);
    list().Show();
    QCOMPARE(list().windowTitle(), QStringLiteral("Employee Selection List"));
    QCOMPARE(column(0), numbers({0, 1, 2, 3, 4}));
    QCOMPARE(column(1), (QStringList{"ABAD", "DE LEON", "DELA CRUZ", "REYES", "SANTOS"}));
    QCOMPARE(column(3), (QStringList{"dela Paz", "", "Bautista", "Mercado", "Ocampo"}));
    QVERIFY(ticked().isEmpty());
    QCOMPARE(tree().currentItem(), tree().topLevelItem(0));

    // A refresh takes the database as it now stands and drops the ticks.
    tick({1, 2});
    TestSession::db().exec(QStringLiteral("DELETE FROM tbcMaster WHERE EmpNum = ?"), {QStringLiteral("00031")});
    ClerkInput::clickButton(&button("cmdFileValue2"));
    QCOMPARE(column(0), numbers({1, 2, 3, 4}));
    QVERIFY(ticked().isEmpty());
}

void tst_frmEmployeeList::tickButtons()
{
    open(frmEmployeeList::kMaintenance);
    list().Show();
    tick({2, 4});

    ClerkInput::clickButton(&button("cmdFileValue1")); // Swap
    QCOMPARE(ticked(), numbers({0, 2, 4}));
    ClerkInput::clickButton(&button("cmdFileValue3")); // Select All
    QCOMPARE(ticked(), numbers({0, 1, 2, 3, 4}));
    ClerkInput::clickButton(&button("cmdFileValue0")); // Unselect All
    QVERIFY(ticked().isEmpty());
    ClerkInput::clickButton(&button("cmdFileValue1"));
    QCOMPARE(ticked(), numbers({0, 1, 2, 3, 4}));
}

void tst_frmEmployeeList::showSelectedOnly()
{
    open(frmEmployeeList::kMaintenance);
    list().Show();
    tick({2, 5});

    // Set by code, the box filters nothing.
    list().setShowSelectedOnly(true);
    QCOMPARE(column(0), numbers({0, 1, 2, 3, 4}));
    list().setShowSelectedOnly(false);

    // Ticked by the user: only the ticked rows stay.
    ClerkInput::clickButton(&selectedOnlyBox());
    QVERIFY(selectedOnlyBox().isChecked());
    QCOMPARE(column(0), numbers({1, 4}));
    QCOMPARE(ticked(), numbers({1, 4}));
    // A row unticked meanwhile stays out when the list is restored.
    tree().topLevelItem(1)->setCheckState(0, Qt::Unchecked);

    // Unticked: the whole list again, with the ticks as they stood.
    ClerkInput::clickButton(&selectedOnlyBox());
    QCOMPARE(column(0), numbers({0, 1, 2, 3, 4}));
    QCOMPARE(ticked(), numbers({1}));
    // The maintenance list is back on screen after the please-wait window.
    QVERIFY(list().isShown());
}

void tst_frmEmployeeList::search_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("current");

    QTest::newRow("first of two prefixes") << "de"
                                           << "DE"
                                           << "00032";
    QTest::newRow("longer prefix") << "dela"
                                   << "DELA"
                                   << "00033";
    QTest::newRow("whole name") << "Santos"
                                << "SANTOS"
                                << "00035";
    QTest::newRow("a blank inside") << "de l"
                                    << "DE L"
                                    << "00032";
    QTest::newRow("no last name starts so") << "x"
                                            << "X"
                                            << "00034";
    QTest::newRow("found, then not") << "dx"
                                     << "DX"
                                     << "00032";
    QTest::newRow("longer than any name") << "reyesx"
                                          << "REYESX"
                                          << "00034";
}

void tst_frmEmployeeList::search()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, current);

    open(frmEmployeeList::kMaintenance);
    list().Show();
    // A current row that a failed search leaves where it is.
    tree().setCurrentItem(tree().topLevelItem(3));

    auto *box = list().findChild<QLineEdit *>(QStringLiteral("txtSearch"));
    QTest::keyClicks(box, typed);
    QCOMPARE(box->text(), shown);
    QCOMPARE(tree().currentItem()->text(0), current);
}

void tst_frmEmployeeList::picker()
{
    QWidget source;
    open(frmEmployeeList::kPicker);
    // As an opener that knows the window only by its name sets it.
    Shell::Window(QStringLiteral("frmEmployeeList")).setProtocolProperty("SourceForm", QVariant::fromValue(&source));
    QCOMPARE(list().SourceForm(), &source);

    QList<bool> shown;
    dialogs().answerModal([this, &shown](QDialog &) {
        shown = {button("cmdOK").isVisibleTo(&list()), button("cmdFileValue4").isVisibleTo(&list()),
            button("cmdFileValue5").isVisibleTo(&list())};
        tick({5, 2});
        ClerkInput::clickButton(&button("cmdOK"));
        return int(QDialog::Accepted);
    });
    list().ShowModal();

    // The picker: "Pick Selection", no "Permanent Deletion" and no "Close".
    QCOMPARE(shown, (QList<bool>{true, false, false}));

    QCOMPARE(dialogs().records().constLast().title, QStringLiteral("Employee Selection List"));
    QCOMPARE(list().Selections(), numbers({1, 4}));
    QCOMPARE(list().protocolProperty("Selections").toStringList(), numbers({1, 4}));
    QVERIFY(!list().isLoaded());
    QVERIFY(source.isVisible());
}

void tst_frmEmployeeList::pickerClosedWithoutPick()
{
    QWidget source;
    // An earlier pick of the run.
    list().setSelections(numbers({0}));

    open(frmEmployeeList::kPicker);
    list().setSourceForm(&source);
    dialogs().answerModal([this](QDialog &dialog) {
        tick({3});
        dialog.close(); // the close box
        return int(QDialog::Rejected);
    });
    list().ShowModal();

    // Nothing picked this time, whatever was picked before.
    QCOMPARE(list().Selections().size(), 0);
    QVERIFY(!list().isLoaded());
    QVERIFY(source.isVisible());

    // Closed by "Pick Selection" with nothing ticked: nothing picked either.
    source.hide();
    open(frmEmployeeList::kPicker);
    dialogs().answerModal([this](QDialog &) {
        ClerkInput::clickButton(&button("cmdOK"));
        return int(QDialog::Accepted);
    });
    list().ShowModal();
    QVERIFY(list().Selections().isEmpty());
    QVERIFY(source.isVisible());
}

void tst_frmEmployeeList::maintenanceLayout()
{
    open(frmEmployeeList::kMaintenance);
    list().Show();
    QVERIFY(!button("cmdOK").isVisibleTo(&list()));
    QVERIFY(button("cmdFileValue4").isVisibleTo(&list()));
    QVERIFY(button("cmdFileValue5").isVisibleTo(&list()));
    QCOMPARE(list().findChild<QGroupBox *>(QStringLiteral("fraCommands"))->title(), QStringLiteral(" Commands "));
    const int maintenanceWidth = list().width();

    // The picker is narrower.
    list().Unload();
    open(frmEmployeeList::kPicker);
    list().Show();
    QVERIFY(list().width() < maintenanceWidth);
    QVERIFY(button("cmdOK").isVisibleTo(&list()));

    // "Close" unloads the maintenance list and shows nothing else.
    list().Unload();
    QWidget source;
    list().setSourceForm(&source);
    open(frmEmployeeList::kMaintenance);
    list().Show();
    ClerkInput::clickButton(&button("cmdFileValue5"));
    QVERIFY(!list().isLoaded());
    QVERIFY(!source.isVisible());
}

void tst_frmEmployeeList::deletionAnsweredNoYesCancel()
{
    // The second employee has records of their own.
    addRecordsOf00032();
    Db::Connection &db = TestSession::db();
    db.exec(QStringLiteral("INSERT INTO tbcEmployeeProvAddress (EmpNum, Street) VALUES (?, ?)"),
        {QStringLiteral("00033"), QStringLiteral("Rizal St.")});

    open(frmEmployeeList::kMaintenance);
    list().Show();
    tick({1, 2, 3});

    dialogs().answerMessage(Ui::Msg::AnswerOk); // the warning
    dialogs().answerMessage(Ui::Msg::AnswerNo);
    dialogs().answerMessage(Ui::Msg::AnswerYes);
    dialogs().answerMessage(Ui::Msg::AnswerOk); // deleted
    dialogs().answerMessage(Ui::Msg::AnswerCancel);
    ClerkInput::clickButton(&button("cmdFileValue4"));

    using Record = ScriptedDialogs::Record;
    const auto message = [](const char *prompt, int style) {
        return Record{
            ScriptedDialogs::Kind::Message, QLatin1String(prompt), style, QStringLiteral("Employee Selection")};
    };
    QCOMPARE(dialogs().records(),
        (QList<Record>{
            message("WARNING! This option is for emergency purposes only!", 16),
            // A middle name in lower case gives its capital; none gives nothing.
            message("Are you sure you want to permanently DELETE Employee #00031: ABAD, LUIS D?", 19),
            message("Are you sure you want to permanently DELETE Employee #00032: DE LEON, ROSA ?", 19),
            message("Record has been successfully deleted.", 16),
            message("Are you sure you want to permanently DELETE Employee #00033: DELA CRUZ, ANA B?", 19),
        }));

    // Only the second went, with every record of theirs.
    QCOMPARE(countRows(QStringLiteral("tbcMaster"), QStringLiteral("00032")), 0);
    QCOMPARE(countRows(QStringLiteral("tbcEmployeeProvAddress"), QStringLiteral("00032")), 0);
    QCOMPARE(countRows(QStringLiteral("tbcEmployeeRateHistory"), QStringLiteral("00032")), 0);
    QCOMPARE(countRows(QStringLiteral("tbcMaster"), QStringLiteral("00031")), 1);
    QCOMPARE(countRows(QStringLiteral("tbcMaster"), QStringLiteral("00033")), 1);
    QCOMPARE(countRows(QStringLiteral("tbcEmployeeProvAddress"), QStringLiteral("00033")), 1);

    // Its row is gone from the list; the others keep their ticks.
    QCOMPARE(column(0), numbers({0, 2, 3, 4}));
    QCOMPARE(ticked(), numbers({0, 2}));
    QVERIFY(list().isShown());
}

void tst_frmEmployeeList::deletionWithNothingTicked()
{
    open(frmEmployeeList::kMaintenance);
    list().Show();
    dialogs().answerMessage(Ui::Msg::AnswerOk);
    ClerkInput::clickButton(&button("cmdFileValue4"));

    QCOMPARE(dialogs().records(),
        (QList<ScriptedDialogs::Record>{{ScriptedDialogs::Kind::Message,
            QStringLiteral("Please select the employee(s) to delete"), 48, QStringLiteral("Employee Selection")}}));
    QCOMPARE(column(0), numbers({0, 1, 2, 3, 4}));
}

void tst_frmEmployeeList::deletionOfAnEmployeeNoLongerUnderTheNumber_data()
{
    QTest::addColumn<QString>("procedure"); // what another clerk does to employee 00032
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("now"); // the employee's number afterwards; none: removed
    QTest::newRow("number changed") << "sp_Mirrane_ChangeEmployeeNumber" << QStringList{"00032", "00099"} << "00099";
    QTest::newRow("removed") << "sp_DeleteEmployee" << QStringList{"00032", "1"} << QString();
}

// The list is read; another clerk changes the number of a ticked employee, or removes
// the employee. Yes to that employee deletes nothing and says so instead of a deletion;
// the list is read again, the other ticked employees keep their ticks and are asked as
// before, and those answered Yes are deleted.
void tst_frmEmployeeList::deletionOfAnEmployeeNoLongerUnderTheNumber()
{
    QFETCH(QString, procedure);
    QFETCH(QStringList, values);
    QFETCH(QString, now);
    addRecordsOf00032();
    open(frmEmployeeList::kMaintenance);
    list().Show();
    tick({1, 2, 3, 4});
    {
        auto otherClerk = Db::Connection::connect(ClusterSession::endpoint(m_cluster.get()));
        runCall(*otherClerk, procedure, values);
    }

    dialogs().answerMessage(Ui::Msg::AnswerOk); // the warning
    for (const int answer : {Ui::Msg::AnswerYes, Ui::Msg::AnswerOk, Ui::Msg::AnswerYes, Ui::Msg::AnswerOk,
             Ui::Msg::AnswerNo, Ui::Msg::AnswerYes, Ui::Msg::AnswerOk})
        dialogs().answerMessage(answer);
    ClerkInput::clickButton(&button("cmdFileValue4"));

    const QString deleted = QStringLiteral("Record has been successfully deleted.");
    QCOMPARE(dialogs().records(),
        (QList<ScriptedDialogs::Record>{
            message(QStringLiteral("WARNING! This option is for emergency purposes only!"), 16),
            message(QStringLiteral("Are you sure you want to permanently DELETE Employee #00031: ABAD, LUIS D?"), 19),
            message(deleted, 16),
            message(QStringLiteral("Are you sure you want to permanently DELETE Employee #00032: DE LEON, ROSA ?"), 19),
            message(QStringLiteral("Employee #00032: DE LEON, ROSA was not deleted: that employee is no longer under "
                                   "this number (the number may have been changed or the employee removed, in another "
                                   "window or by another user). The list has been read again."),
                48),
            message(
                QStringLiteral("Are you sure you want to permanently DELETE Employee #00033: DELA CRUZ, ANA B?"), 19),
            message(QStringLiteral("Are you sure you want to permanently DELETE Employee #00034: REYES, JOSE M?"), 19),
            message(deleted, 16),
        }));

    // Those answered Yes went; the employee under the new number keeps every record.
    for (const char *gone : {"00031", "00032", "00034"})
        QCOMPARE(countRows(QStringLiteral("tbcMaster"), QLatin1String(gone)), 0);
    QCOMPARE(countRows(QStringLiteral("tbcMaster"), QStringLiteral("00033")), 1);
    if (!now.isEmpty()) {
        QCOMPARE(countRows(QStringLiteral("tbcMaster"), now), 1);
        QCOMPARE(countRows(QStringLiteral("tbcEmployeeProvAddress"), now), 1);
        QCOMPARE(countRows(QStringLiteral("tbcEmployeeRateHistory"), now), 2);
    }

    // The list as it stands now; the one answered No is still ticked, the moved one is not.
    QStringList shown = now.isEmpty() ? QStringList() : QStringList{now};
    shown << numbers({2, 4});
    QCOMPARE(column(0), shown);
    QCOMPARE(ticked(), numbers({2}));
    QVERIFY(list().isShown());
}

void tst_frmEmployeeList::deletionOfAnEmployeeChangedSinceTheListWasRead_data()
{
    // What another clerk does to employee 00031 (ABAD) after the list was read, as
    // statements on their own connection, and who is under 00031 afterwards.
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<QString>("nowUnder00031");
    const QString changeNumber = QStringLiteral("sp_Mirrane_ChangeEmployeeNumber");
    QTest::newRow("numbers swapped") << QStringList{changeNumber + " 00031 00099", changeNumber + " 00032 00031"}
                                     << "DE LEON";
    QTest::newRow("deleted and entered again") << QStringList{"sp_DeleteEmployee 00031 1",
        "INSERT INTO tbcMaster (EmpNum, Lastname, Firstname) VALUES ('00031', 'NUEVO', 'PAZ')"}
                                               << "NUEVO";
    QTest::newRow("another field changed")
        << QStringList{"UPDATE tbcMaster SET Street = 'MABINI ST' WHERE EmpNum = '00031'"} << "ABAD";
}

// The list is read; another clerk gives the number of a ticked employee to another
// employee, or enters a new employee under it, or changes the employee. Yes to that
// employee deletes nobody and says so, naming the employee as the list showed them; the
// list is read again and the other ticked employees are asked and deleted as before.
void tst_frmEmployeeList::deletionOfAnEmployeeChangedSinceTheListWasRead()
{
    QFETCH(QStringList, statements);
    QFETCH(QString, nowUnder00031);
    addRecordsOf00032();
    open(frmEmployeeList::kMaintenance);
    list().Show();
    tick({1, 3, 4});
    {
        auto otherClerk = Db::Connection::connect(ClusterSession::endpoint(m_cluster.get()));
        for (const QString &statement : statements) {
            if (!statement.startsWith(QLatin1String("sp_"))) {
                otherClerk->exec(statement);
                continue;
            }
            const QStringList words = statement.split(QLatin1Char(' '));
            runCall(*otherClerk, words.first(), words.mid(1));
        }
    }

    for (const int answer : {Ui::Msg::AnswerOk, Ui::Msg::AnswerYes, Ui::Msg::AnswerOk, Ui::Msg::AnswerYes,
             Ui::Msg::AnswerOk, Ui::Msg::AnswerNo})
        dialogs().answerMessage(answer);
    ClerkInput::clickButton(&button("cmdFileValue4"));

    QCOMPARE(dialogs().records(),
        (QList<ScriptedDialogs::Record>{
            message(QStringLiteral("WARNING! This option is for emergency purposes only!"), 16),
            message(QStringLiteral("Are you sure you want to permanently DELETE Employee #00031: ABAD, LUIS D?"), 19),
            message(
                QStringLiteral("Employee #00031: ABAD, LUIS D was not deleted: the employee under this number was "
                               "changed after the list was read, in another window or by another user (the employee "
                               "changed, or the number given to another employee). The list has been read again."),
                48),
            message(
                QStringLiteral("Are you sure you want to permanently DELETE Employee #00033: DELA CRUZ, ANA B?"), 19),
            message(QStringLiteral("Record has been successfully deleted."), 16),
            message(QStringLiteral("Are you sure you want to permanently DELETE Employee #00034: REYES, JOSE M?"), 19),
        }));

    // Whoever is under 00031 now is kept with every record; only the one answered Yes
    // among the others went.
    QCOMPARE(TestSession::db()
                 .scalar(QStringLiteral("SELECT Lastname FROM tbcMaster WHERE EmpNum = ?"), {QStringLiteral("00031")})
                 .toString(),
        nowUnder00031);
    if (nowUnder00031 == QLatin1String("DE LEON")) {
        QCOMPARE(countRows(QStringLiteral("tbcMaster"), QStringLiteral("00099")), 1);
        QCOMPARE(countRows(QStringLiteral("tbcEmployeeProvAddress"), QStringLiteral("00031")), 1);
        QCOMPARE(countRows(QStringLiteral("tbcEmployeeRateHistory"), QStringLiteral("00031")), 2);
    }
    QCOMPARE(countRows(QStringLiteral("tbcMaster"), QStringLiteral("00033")), 0);
    QCOMPARE(countRows(QStringLiteral("tbcMaster"), QStringLiteral("00034")), 1);

    // The list as it stands now; the row under 00031 is not ticked (it is not the
    // employee ticked, or not as ticked), the one answered No is.
    QVERIFY(column(0).contains(QStringLiteral("00031")));
    QVERIFY(!column(0).contains(QStringLiteral("00033")));
    QCOMPARE(ticked(), numbers({3}));
    QVERIFY(list().isShown());
}

int main(int argc, char *argv[])
{
    return ClusterSession::runOnEachEngine<tst_frmEmployeeList>(argc, argv);
}
#include "tst_frmEmployeeList.moc"
