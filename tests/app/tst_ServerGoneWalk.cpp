#include "ConnectionTesting.h"
#include "PrivateCluster.h"
#include "TestSession.h"

#include "app/MirraneApplication.h"
#include "platform/db/Error.h"
#include "shell/CommandTable.h"
#include "shell/Dispatcher.h"
#include "shell/WindowRegistry.h"
#include "shell/frmMainMDIMirrane.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QUrl>

using Shell::Command;
using Shell::CommandKind;

namespace {

// A clerk who says yes to every question (so that each action goes on to the database),
// OK to every message, picks nothing and chooses no file; every message is kept.
class YesClerk : public Ui::Dialogs {
public:
    int message(const QString &prompt, int style, const QString &) override
    {
        messages << prompt;
        const int set = Ui::Msg::buttonSet(style);
        return set == Ui::Msg::YesNo || set == Ui::Msg::YesNoCancel ? Ui::Msg::AnswerYes : Ui::Msg::AnswerOk;
    }
    QString openFileName(QWidget *, const QString &, const QString &) override { return QString(); }
    int execModal(QDialog &dialog) override
    {
        // Shown, so that a pick list loads its rows from the database, then closed.
        dialog.show();
        QCoreApplication::processEvents();
        dialog.hide();
        return QDialog::Rejected;
    }
    QStringList messages;
};

// Every table's row count, to tell that nothing was half written.
QMap<QString, int> rowCounts(Db::Connection &c)
{
    QMap<QString, int> counts;
    const Db::Recordset tables = c.select(c.engine() == Db::Engine::Sqlite
            ? QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'")
            : QStringLiteral("SELECT table_name FROM information_schema.tables WHERE "
                             "table_schema = 'public' AND table_type = 'BASE TABLE'"));
    for (const QVariantList &row : tables.rows()) {
        const QString table = row.at(0).toString();
        counts.insert(table, c.scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table)).toInt());
    }
    return counts;
}

// Employee 00017 of department NUR, and every window the commands open, each once,
// opened while the database is there; the names of those shown.
QStringList openEveryWindow()
{
    TestSession::addDepartment(QStringLiteral("NUR"), QStringLiteral("Nursing Service"));
    TestSession::addEmployee(
        QStringLiteral("00017"), QStringLiteral("Santos"), QStringLiteral("Maria"), QStringLiteral("NUR"));
    QStringList opened;
    for (const Command &c : Shell::CommandTable::commands()) {
        if (c.kind != CommandKind::EmployeeWindow && c.kind != CommandKind::Window
            && c.kind != CommandKind::EmployeeSelection && c.kind != CommandKind::Appraisal
            && c.kind != CommandKind::Report)
            continue;
        if (opened.contains(c.target))
            continue;
        Ui::ScriptedDialogs dialogs;
        Ui::ScriptedDialogs::Install installed(dialogs);
        if (c.kind == CommandKind::EmployeeWindow)
            dialogs.answerPick(QStringLiteral("00017"));
        DispatchKey(c.key);
        if (Shell::MirraneWindow *w = Shell::WindowRegistry::instance().existing(c.target); w && w->isShown())
            opened << c.target;
    }
    return opened;
}

// Presses every enabled button of every window in turn, as a clerk would; the number of
// presses, and each message the clerk was shown, under the window and button it came from.
int pressEveryButton(const QStringList &opened, QStringList &told)
{
    YesClerk clerk;
    Ui::Dialogs::install(&clerk);
    int pressed = 0;
    for (const QString &name : opened) {
        Shell::MirraneWindow *window = Shell::WindowRegistry::instance().existing(name);
        if (!window || !window->isShown())
            continue;
        const QList<QAbstractButton *> buttons = window->findChildren<QAbstractButton *>();
        for (QAbstractButton *button : buttons) {
            if (!window->isShown() || !button->isVisible() || !button->isEnabled())
                continue;
            const qsizetype shown = clerk.messages.size();
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            ++pressed;
            for (qsizetype i = shown; i < clerk.messages.size(); ++i)
                told << name + u'/' + button->objectName() + u": " + clerk.messages.at(i);
        }
    }
    Ui::Dialogs::install(nullptr);
    return pressed;
}

bool isFailure(const QString &text)
{
    return text.contains(QLatin1String("could not be completed")) || text.contains(QLatin1String("cannot"))
        || text.contains(QLatin1String("failed"));
}

} // namespace

// The server goes away while every window of the program is open: each button of each
// window is pressed as a clerk would. The program keeps running, says that the server
// cannot be reached, writes nothing half, and works again once the server is back.
class tst_ServerGoneWalk : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void failureOutOfAHandlerIsTold_data();
    void failureOutOfAHandlerIsTold();
    void everyWindowWithTheServerGone();
    void everyWindowWithTheFileLocked();
};

void tst_ServerGoneWalk::failureOutOfAHandlerIsTold_data()
{
    QTest::addColumn<int>("thrown");
    QTest::addColumn<QString>("told");
    QTest::newRow("server gone") << 0
                                 << "The last action could not be completed.\n\nThe database server \"db\" cannot be "
                                    "reached.";
    QTest::newRow("procedure") << 1 << "The last action could not be completed.\n\nThere is no such employee.";
    QTest::newRow("library") << 2 << "The last action could not be completed.\n\nbad_function_call";
    QTest::newRow("anything") << 3 << "The last action could not be completed.\n\nAn unexpected error occurred.";
}

// A button whose handler lets a failure out: the clerk is told, and the program goes on
// (the next press is handled as well).
void tst_ServerGoneWalk::failureOutOfAHandlerIsTold()
{
    QFETCH(int, thrown);
    QFETCH(QString, told);
    QPushButton button(QStringLiteral("Save"));
    QObject::connect(&button, &QPushButton::clicked, [thrown] {
        switch (thrown) {
        case 0:
            throw Db::Error(
                QStringLiteral("The database server \"db\" cannot be reached."), Db::Error::Kind::Unreachable);
        case 1:
            throw Db::Error(QStringLiteral("sp_GetEmployee: there is no such employee."));
        case 2:
            std::function<void()>()();
            break;
        default:
            throw 42;
        }
    });
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    Ui::ScriptedDialogs dialogs;
    Ui::ScriptedDialogs::Install installed(dialogs);
    dialogs.answerMessage(Ui::Msg::AnswerOk);
    dialogs.answerMessage(Ui::Msg::AnswerOk);
    for (int press = 0; press < 2; ++press)
        QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center());
    QCOMPARE(dialogs.records().size(), 2);
    for (const Ui::ScriptedDialogs::Record &r : dialogs.records()) {
        QVERIFY2(r.prompt.startsWith(told), qPrintable(r.prompt));
        QCOMPARE(r.title, QStringLiteral("Calvor Program"));
    }
}

void tst_ServerGoneWalk::everyWindowWithTheServerGone()
{
    if (!PrivateCluster::serverProgramsInstalled())
        QSKIP("the PostgreSQL server programs are not installed");
    PrivateCluster cluster;
    QVERIFY(cluster.isRunning());
    QVERIFY(cluster.createDatabase(TestSession::endpoint().database));
    TestSession::prepare("MirraneServerGoneWalk");
    {
        Ui::ScriptedDialogs login;
        Ui::ScriptedDialogs::Install installed(login);
        login.answerModal([&cluster](QDialog &d) {
            TestSession::fill(d, "txtServer", cluster.server());
            TestSession::fill(d, "txtUser", cluster.url().userName());
            TestSession::fill(d, "txtPassword", cluster.url().password());
            return int(QDialog::Accepted);
        });
        login.answerModal([](QDialog &d) {
            TestSession::fill(d, "txtEmployeeCode", QStringLiteral("00001"));
            TestSession::fill(d, "txtEmployeeName", QStringLiteral("Test Clerk"));
            return int(QDialog::Accepted);
        });
        QCOMPARE(App::Main(), App::StartupResult::Running);
    }
    const QStringList opened = openEveryWindow();
    QVERIFY(opened.size() > 20);
    const QMap<QString, int> before = rowCounts(TestSession::db());

    QVERIFY(cluster.halt());
    QStringList told;
    const int pressed = pressEveryButton(opened, told);
    QVERIFY(cluster.resume());
    QStringList failures;
    for (const QString &text : std::as_const(told))
        if (isFailure(text))
            failures << text;

    qInfo() << opened.size() << "windows," << pressed << "presses";
    QVERIFY2(pressed > 50, qPrintable(QString::number(pressed)));
    QVERIFY(!failures.isEmpty());
    // Each failure is told in the program's words: the server cannot be reached (or the
    // connection was lost and the action not completed), never the driver's text.
    for (const QString &failure : std::as_const(failures)) {
        QVERIFY2(failure.contains(QStringLiteral("The database server \"%1\" cannot be reached.").arg(cluster.server()))
                || failure.contains(QLatin1String("was lost, and the last action was not completed")),
            qPrintable(failure));
        QVERIFY2(!failure.contains(QLatin1String("QPSQL")) && !failure.contains(QLatin1String("Connection refused")),
            qPrintable(failure));
    }
    // Nothing was half written, and the session works again.
    QCOMPARE(rowCounts(TestSession::db()), before);
    QCOMPARE(TestSession::db()
                 .scalar(QStringLiteral("SELECT Lastname FROM tbcMaster WHERE EmpNum = ?"), {QStringLiteral("00017")})
                 .toString(),
        QStringLiteral("Santos"));
    TestSession::stop();
}

// Another program holds the embedded file's write lock while every window is open: each
// action that writes is told that the data is busy in the program's words (after a
// shortened busy wait), nothing is half written, and the session works again once the
// lock is let go.
void tst_ServerGoneWalk::everyWindowWithTheFileLocked()
{
    const int programWait = Db::ConnectionTesting::busyWait();
    Db::ConnectionTesting::setBusyWait(100);
    TestSession::prepare("MirraneFileLockedWalk");
    QVERIFY(TestSession::start());
    const QStringList opened = openEveryWindow();
    QVERIFY(opened.size() > 20);
    const QMap<QString, int> before = rowCounts(TestSession::db());

    const QString file = Db::Connection::embeddedFile(TestSession::endpoint().database);
    QStringList told;
    int pressed = 0;
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other program"));
        other.setDatabaseName(file);
        QVERIFY(other.open());
        QSqlQuery lock(other);
        QVERIFY2(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")), qPrintable(lock.lastError().text()));
        QElapsedTimer timer;
        timer.start();
        pressed = pressEveryButton(opened, told);
        qInfo() << opened.size() << "windows," << pressed << "presses in" << timer.elapsed() << "ms";
        QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
        lock.finish();
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other program"));

    QVERIFY2(pressed > 50, qPrintable(QString::number(pressed)));
    const QString busy = QStringLiteral("Another user is saving the same data. Try again in a moment.");
    int busyTold = 0;
    for (const QString &text : std::as_const(told)) {
        if (text.contains(busy))
            ++busyTold;
        else
            QVERIFY2(!isFailure(text), qPrintable(text));
        QVERIFY2(!text.contains(QLatin1String("QSQLITE")) && !text.contains(QLatin1String("database is locked")),
            qPrintable(text));
    }
    QVERIFY2(busyTold > 0, qPrintable(told.join(u'\n')));

    // Nothing was half written, and the session writes again.
    QCOMPARE(rowCounts(TestSession::db()), before);
    TestSession::addEmployee(
        QStringLiteral("00018"), QStringLiteral("Reyes"), QStringLiteral("Jose"), QStringLiteral("NUR"));
    QCOMPARE(TestSession::db()
                 .scalar(QStringLiteral("SELECT Lastname FROM tbcMaster WHERE EmpNum = ?"), {QStringLiteral("00018")})
                 .toString(),
        QStringLiteral("Reyes"));
    TestSession::stop();
    Db::ConnectionTesting::setBusyWait(programWait);
}

// The program's own application object, whose net every event handler runs inside.
int main(int argc, char *argv[])
{
    MirraneApplication app(argc, argv);
    tst_ServerGoneWalk test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ServerGoneWalk.moc"
