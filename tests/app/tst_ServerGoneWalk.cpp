#include "ConnectionTesting.h"
#include "PrivateCluster.h"
#include "TestSession.h"

#include "app/MirraneApplication.h"
#include "employee/AlertBadge.h"
#include "platform/core/Clock.h"
#include "platform/db/Error.h"
#include "shell/CommandTable.h"
#include "shell/Dispatcher.h"
#include "shell/WindowRegistry.h"
#include "shell/frmMainMDIMirrane.h"

#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <functional>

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

const char *const kBadges[] = {"frmExpiringContract", "frmEvaluation", "frmExpiringPRC"};

// An employee of department NUR whose record Save All accepts as it is (every field it
// requires is filled, so that it goes on to the duplicate tests of the employee and
// government numbers), whose contract, licence and evaluation fall due within the
// badges' windows.
void addEmployeeDue(const QString &number, const QString &last, const QString &first)
{
    TestSession::addEmployee(number, last, first, QStringLiteral("NUR"));
    const QDate today = Core::Clock::today();
    TestSession::db().exec(
        QStringLiteral("UPDATE tbcMaster SET Middlename = ?, BirthDate = ?, GenderCode = ?, CivilStatusCode = ?,"
                       " MonthRate = ?, DayRate = ?, HourRate = ?, MinuteRate = ?, TIN = ?, GSNumber = ?,"
                       " PHICNumber = ?, PagNumber = ?, PositionCode = ?, EmploymentTypeCode = ?, EmploymentMode = ?,"
                       " ReportGroupCode = ?, NatureCode = ?, SalarySchemeCode = ?, TaxStatus = ?, SalaryGrade = ?,"
                       " DateEmployed = ?, ContractEnd = ?, PRCExpiryDate = ?, ProbationaryDate = ? WHERE EmpNum = ?"),
        {QStringLiteral("Cruz"), QDate(1990, 5, 10), QStringLiteral("F"), QStringLiteral("S"), 20000, 919.54, 114.94,
            1.92, QString(QStringLiteral("123-") + number), QString(QStringLiteral("33-") + number),
            QString(QStringLiteral("PH-") + number), QString(QStringLiteral("PG-") + number), QStringLiteral("P1"),
            QStringLiteral("V"), QStringLiteral("P"), QStringLiteral("R"), QStringLiteral("OR"), QStringLiteral("M"),
            QStringLiteral("S"), QStringLiteral("11"), QDate(2015, 6, 1), today.addDays(10), today.addDays(20),
            today.addDays(5), number});
}

// Employee 00017, and every window the commands open, each once, opened while the
// database is there; the names of those shown.
QStringList openEveryWindow()
{
    TestSession::addDepartment(QStringLiteral("NUR"), QStringLiteral("Nursing Service"));
    addEmployeeDue(QStringLiteral("00017"), QStringLiteral("Santos"), QStringLiteral("Maria"));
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

AlertBadge *badge(const char *name)
{
    return static_cast<AlertBadge *>(Shell::WindowRegistry::instance().existing(QLatin1String(name)));
}

// The badges' timers (started by the employee file after a save), each fired once as
// if its ten seconds had passed; true when each one fired.
bool fireBadgeTimers()
{
    frmMainMDIMirrane &main = frmMainMDIMirrane::instance();
    bool fired = true;
    for (QTimer *timer : {&main.tmrExpiringContract(), &main.tmrEvaluation(), &main.tmrExpiringPRC()}) {
        const int interval = timer->interval();
        timer->setInterval(5);
        timer->start();
        fired = QTest::qWaitFor([timer] { return !timer->isActive(); }) && fired;
        timer->setInterval(interval);
    }
    return fired;
}

// Whether each badge's count is `count` (as its timer last counted it).
bool badgesCount(int count)
{
    for (const char *name : kBadges) {
        if (!badge(name) || badge(name)->AlertCount() != count)
            return false;
    }
    return true;
}

// What a clerk does while the database is away, and what the program tells meanwhile:
// every enabled button of every window pressed in turn, then each alert badge clicked,
// then the badges' timers fired twice. Each message is kept under the window and button
// (or "badge timers") it came from.
struct Walk {
    int pressed = 0;
    int timerRounds = 0;
    QStringList told;
};

Walk walkEveryWindow(const QStringList &opened)
{
    Walk walk;
    YesClerk clerk;
    Ui::Dialogs::install(&clerk);
    const auto keep = [&clerk, &walk](qsizetype shown, const QString &where) {
        for (qsizetype i = shown; i < clerk.messages.size(); ++i)
            walk.told << where + u": " + clerk.messages.at(i);
    };
    // Save All of the employee file first, while the employee it opened on is in the
    // file: its Add/Cancel button, first of the window's buttons, ends the editing.
    if (Shell::MirraneWindow *file = Shell::WindowRegistry::instance().existing(QStringLiteral("frmEmployeeFile"))) {
        auto *saveAll = file->findChild<QAbstractButton *>(QStringLiteral("cmdSaveAll"));
        if (file->isShown() && saveAll && saveAll->isVisible() && saveAll->isEnabled()) {
            const qsizetype shown = clerk.messages.size();
            QTest::mouseClick(saveAll, Qt::LeftButton, {}, saveAll->rect().center());
            ++walk.pressed;
            keep(shown, QStringLiteral("frmEmployeeFile/cmdSaveAll"));
        }
    }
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
            ++walk.pressed;
            keep(shown, name + u'/' + button->objectName());
        }
    }
    for (const char *name : kBadges) {
        AlertBadge *shownBadge = badge(name);
        auto *label = shownBadge && shownBadge->isShown() ? shownBadge->findChild<QLabel *>() : nullptr;
        if (!label)
            continue;
        const qsizetype shown = clerk.messages.size();
        QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
        ++walk.pressed;
        keep(shown, QLatin1String(name));
    }
    for (int round = 0; round < 2; ++round) {
        const qsizetype shown = clerk.messages.size();
        if (fireBadgeTimers())
            ++walk.timerRounds;
        keep(shown, QStringLiteral("badge timers"));
    }
    Ui::Dialogs::install(nullptr);
    return walk;
}

// What Save All of the employee file told while the database was away.
QStringList toldBySaveAll(const Walk &walk)
{
    QStringList told;
    for (const QString &text : walk.told)
        if (text.startsWith(QLatin1String("frmEmployeeFile/cmdSaveAll: ")))
            told << text;
    return told;
}

bool isFailure(const QString &text)
{
    return text.contains(QLatin1String("could not be completed")) || text.contains(QLatin1String("cannot"))
        || text.contains(QLatin1String("failed"));
}

QStringList failuresOf(const Walk &walk)
{
    QStringList failures;
    for (const QString &text : walk.told)
        if (isFailure(text))
            failures << text;
    return failures;
}

// What holds whatever took the database away (`readable`: another program holds the
// write lock, so that reading still works). Many actions were tried and failures told;
// no save was told done; Save All went past its checks of empty fields to the duplicate
// tests (which read, before its question); each badge clicked told its failure, and the
// badges' timers told theirs once, not at every refresh.
void checkWalkAway(const Walk &walk, bool readable)
{
    QVERIFY2(walk.pressed > 50, qPrintable(QString::number(walk.pressed)));
    QCOMPARE(walk.timerRounds, 2);
    QVERIFY(!failuresOf(walk).isEmpty());
    for (const QString &text : walk.told)
        QVERIFY2(!text.contains(QLatin1String("successfully")), qPrintable(text));

    const QStringList saveAll = toldBySaveAll(walk);
    const QString question = QStringLiteral("Are you sure you want to save the changes?");
    QVERIFY2(!saveAll.isEmpty(), qPrintable(walk.told.join(u'\n')));
    QVERIFY2(!saveAll.join(u'\n').contains(QLatin1String("is empty")), qPrintable(saveAll.join(u'\n')));
    QVERIFY2(saveAll.join(u'\n').contains(question) == readable, qPrintable(saveAll.join(u'\n')));
    QVERIFY2(isFailure(saveAll.last()), qPrintable(saveAll.join(u'\n')));

    QStringList badgesTold;
    QStringList timersTold;
    for (const QString &text : walk.told) {
        if (text.startsWith(QLatin1String("badge timers: ")))
            timersTold << text;
        for (const char *name : kBadges)
            if (text.startsWith(QLatin1String(name) + QLatin1String(": ")))
                badgesTold << text;
    }
    if (readable) {
        QVERIFY2(timersTold.isEmpty(), qPrintable(timersTold.join(u'\n')));
        return;
    }
    QCOMPARE(badgesTold.size(), 3);
    for (const QString &text : std::as_const(badgesTold))
        QVERIFY2(isFailure(text), qPrintable(text));
    QCOMPARE(timersTold.size(), 1);
    QVERIFY2(timersTold.first().startsWith(QLatin1String("badge timers: Counting the alerts could not be completed.")),
        qPrintable(timersTold.first()));
}

// Once the database is back the badges' timers count again: another employee due makes
// each count 2, and nothing is told.
void checkBadgesCountAgain()
{
    addEmployeeDue(QStringLiteral("00019"), QStringLiteral("Lim"), QStringLiteral("Ana"));
    YesClerk clerk;
    Ui::Dialogs::install(&clerk);
    const bool fired = fireBadgeTimers();
    Ui::Dialogs::install(nullptr);
    QVERIFY(fired);
    QVERIFY2(clerk.messages.isEmpty(), qPrintable(clerk.messages.join(u'\n')));
    QVERIFY(badgesCount(2));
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
    void everyWindowWithTheFileTakenAway_data();
    void everyWindowWithTheFileTakenAway();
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
    QVERIFY(TestSession::startOnServer(cluster.server(), cluster.url().userName(), cluster.url().password()));
    const QStringList opened = openEveryWindow();
    QVERIFY(opened.size() > 20);
    QVERIFY(fireBadgeTimers());
    QVERIFY(badgesCount(1));
    const QMap<QString, int> before = rowCounts(TestSession::db());

    QVERIFY(cluster.halt());
    const Walk walk = walkEveryWindow(opened);
    QVERIFY(cluster.resume());
    qInfo() << opened.size() << "windows," << walk.pressed << "presses";
    checkWalkAway(walk, false);
    if (QTest::currentTestFailed())
        return;
    // Each failure is told in the program's words: the server cannot be reached (or the
    // connection was lost and the action not completed), never the driver's text.
    for (const QString &failure : failuresOf(walk)) {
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
    checkBadgesCountAgain();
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
    const auto restoreWait = qScopeGuard([programWait] { Db::ConnectionTesting::setBusyWait(programWait); });
    TestSession::prepare("MirraneFileLockedWalk");
    QVERIFY(TestSession::start());
    const QStringList opened = openEveryWindow();
    QVERIFY(opened.size() > 20);
    QVERIFY(fireBadgeTimers());
    QVERIFY(badgesCount(1));
    const QMap<QString, int> before = rowCounts(TestSession::db());

    const QString file = Db::Connection::embeddedFile(TestSession::endpoint().database);
    Walk walk;
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other program"));
        other.setDatabaseName(file);
        QVERIFY(other.open());
        QSqlQuery lock(other);
        QVERIFY2(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")), qPrintable(lock.lastError().text()));
        QElapsedTimer timer;
        timer.start();
        walk = walkEveryWindow(opened);
        qInfo() << opened.size() << "windows," << walk.pressed << "presses in" << timer.elapsed() << "ms";
        QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
        lock.finish();
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other program"));

    // The lock keeps no one from reading: the badges count, and Save All asks its
    // question and is told that the data is busy.
    checkWalkAway(walk, true);
    if (QTest::currentTestFailed())
        return;
    const QString busy
        = QStringLiteral("The same data are being saved in another window or by another user. Try again in a moment.");
    int busyTold = 0;
    for (const QString &text : std::as_const(walk.told)) {
        if (text.contains(busy))
            ++busyTold;
        else
            QVERIFY2(!isFailure(text), qPrintable(text));
        QVERIFY2(!text.contains(QLatin1String("QSQLITE")) && !text.contains(QLatin1String("database is locked")),
            qPrintable(text));
    }
    QVERIFY2(busyTold > 0, qPrintable(walk.told.join(u'\n')));
    QVERIFY2(toldBySaveAll(walk).join(u'\n').contains(busy), qPrintable(toldBySaveAll(walk).join(u'\n')));

    // Nothing was half written, and the session writes again.
    QCOMPARE(rowCounts(TestSession::db()), before);
    TestSession::addEmployee(
        QStringLiteral("00018"), QStringLiteral("Reyes"), QStringLiteral("Jose"), QStringLiteral("NUR"));
    QCOMPARE(TestSession::db()
                 .scalar(QStringLiteral("SELECT Lastname FROM tbcMaster WHERE EmpNum = ?"), {QStringLiteral("00018")})
                 .toString(),
        QStringLiteral("Reyes"));
    checkBadgesCountAgain();
    TestSession::stop();
}

void tst_ServerGoneWalk::everyWindowWithTheFileTakenAway_data()
{
    QTest::addColumn<QString>("away");
    QTest::addColumn<QStringList>("told");
    const QString gone = QStringLiteral("is no longer there: it was moved, renamed, deleted or replaced while the "
                                        "program was using it. Put the file back");
    const QString damaged = QStringLiteral("is damaged or is not a database of this program, so it cannot be used.");
    // Its name unlinked (the file kept under another name, to be put back).
    QTest::newRow("removed") << "removed" << QStringList{gone};
    // Another file at its name, one of text: once the session let go of its file, what
    // lies at the name is no database.
    QTest::newRow("replaced by a text file") << "replaced" << QStringList{gone, damaged};
    // The same file, written over with text, or cut to nothing.
    QTest::newRow("written over with text") << "written over" << QStringList{damaged};
    QTest::newRow("emptied") << "emptied" << QStringList{damaged};
}

// The embedded file is taken away while every window is open: each action that reaches
// the database is refused in the program's words, naming the file, and writes nothing
// (SQLite would go on with the file it holds, and a save told done would be lost with
// it); once the file is back the session works again, with all it had saved before.
void tst_ServerGoneWalk::everyWindowWithTheFileTakenAway()
{
    QFETCH(QString, away);
    QFETCH(QStringList, told);
    TestSession::prepare("MirraneFileTakenAwayWalk");
    QVERIFY(TestSession::start());
    const QStringList opened = openEveryWindow();
    QVERIFY(opened.size() > 20);
    QVERIFY(fireBadgeTimers());
    QVERIFY(badgesCount(1));
    const QMap<QString, int> before = rowCounts(TestSession::db());

    const QString file = Db::Connection::embeddedFile(TestSession::endpoint().database);
    const QString aside = file + QStringLiteral(".aside");
    QFile::remove(aside);
    QByteArray kept;
    const auto writeFile = [&file](const QByteArray &bytes) {
        QFile f(file);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
    };
    const QByteArray text = QByteArray("Payroll notes, not a database\n").repeated(200);
    if (away == QLatin1String("removed") || away == QLatin1String("replaced")) {
        QVERIFY(QFile::rename(file, aside));
        if (away == QLatin1String("replaced"))
            QVERIFY(writeFile(text));
    } else {
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        kept = f.readAll();
        f.close();
        QVERIFY(kept.startsWith("SQLite format 3"));
        QVERIFY(writeFile(away == QLatin1String("emptied") ? QByteArray() : text));
    }

    QElapsedTimer timer;
    timer.start();
    const Walk walk = walkEveryWindow(opened);
    qInfo() << opened.size() << "windows," << walk.pressed << "presses in" << timer.elapsed() << "ms";

    // Put back.
    if (kept.isEmpty()) {
        QFile::remove(file);
        QVERIFY(QFile::rename(aside, file));
    } else {
        QVERIFY(writeFile(kept));
    }

    checkWalkAway(walk, false);
    if (QTest::currentTestFailed())
        return;
    const QString named = QStringLiteral("The database file \"%1\" ").arg(QDir::toNativeSeparators(file));
    for (const QString &failure : failuresOf(walk)) {
        QVERIFY2(std::any_of(told.cbegin(), told.cend(),
                     [&failure, &named](const QString &reason) { return failure.contains(named + reason); }),
            qPrintable(failure));
        for (const char *driver : {"QSQLITE", "disk I/O", "file is not a database", "malformed", "Unable to"})
            QVERIFY2(!failure.contains(QLatin1String(driver)), qPrintable(failure));
    }

    // Nothing was lost or half written, and the session works again.
    QCOMPARE(rowCounts(TestSession::db()), before);
    QCOMPARE(TestSession::db()
                 .scalar(QStringLiteral("SELECT Lastname FROM tbcMaster WHERE EmpNum = ?"), {QStringLiteral("00017")})
                 .toString(),
        QStringLiteral("Santos"));
    TestSession::addEmployee(
        QStringLiteral("00018"), QStringLiteral("Reyes"), QStringLiteral("Jose"), QStringLiteral("NUR"));
    QCOMPARE(TestSession::db()
                 .scalar(QStringLiteral("SELECT Lastname FROM tbcMaster WHERE EmpNum = ?"), {QStringLiteral("00018")})
                 .toString(),
        QStringLiteral("Reyes"));
    checkBadgesCountAgain();
    TestSession::stop();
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
