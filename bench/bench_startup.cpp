// The program's start on the embedded database of 10,000 employees (BENCH_EMPLOYEES
// sets another number for --prepare), as a whole process, as a clerk meets it: the
// log-in window shows, the clerk types the password (a fast typist, a key every 40 ms)
// and presses Enter, then the log-in (the password check included), the session, the
// company profile and the main window follow. Compare it with bench_minimal_window, a Qt
// Widgets program that shows one window, by timing both processes in turn
// (bench/startup.sh). The start prints:
//   - how long its own password check took and how much of that time the main thread
//     worked (it shows the log-in window again meanwhile);
//   - the moment the log-in window had painted, the moment Enter was pressed, and the
//     longest a key waited for the program while the clerk typed (the main window is
//     built then, while the program is otherwise idle);
//   - the moment its main window has painted.
// So what the clerk waits for is the launch to the painted log-in window plus Enter to
// the painted main window; the typing is the clerk's own time.
// --password-check times the check alone on the same account, in a warm process.
// --server does the same on the PostgreSQL server that MIRRANE_PG_TEST names (as its
// user, whose password the server checks): --prepare --server makes the database
// "PAYROLL_HOSPITAL" there, and a start with --server logs in to it. That is the
// program's own database name, so --prepare --server makes it only on a server that
// has none, and never drops one: SERVER=1 bash bench/startup.sh starts a throwaway
// cluster for the purpose, prepares it and throws it away at the end.
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DMIRRANE_BUILD_BENCH=ON
//   cmake --build build-bench --target bench_startup bench_minimal_window bench_text_window
//   QT_QPA_PLATFORM=offscreen build-bench/bench/bench_startup --prepare
//   QT_QPA_PLATFORM=offscreen bash bench/startup.sh build-bench/bench
//
// The database is the program's embedded one under the application name
// "MirraneBench", so the program's own data are never touched.

#include "BenchSize.h"
#include "ShownAt.h"
#include "app/MirraneApplication.h"
#include "app/Startup.h"
#include "platform/db/Connection.h"
#include "platform/ui/Dialogs.h"
#include "portiva/PasswordHash.h"
#include "server/Registry.h"
#include "server/SampleData.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <vector>

#include <dlfcn.h>
#include <pthread.h>
#include <time.h>

namespace {

const QString kDatabase = QStringLiteral("PAYROLL_HOSPITAL");
const QString kUser = QStringLiteral("bench");
// The account of this throwaway database only.
const QString kPassword = QStringLiteral("bench only, not a real account");

// The server of MIRRANE_PG_TEST, for --server.
struct ServerLogin {
    QString address; // host:port, as the log-in dialog takes it
    QString user;
    QString password;
};

ServerLogin serverOf()
{
    const QUrl url(qEnvironmentVariable("MIRRANE_PG_TEST"));
    if (!url.isValid() || url.host().isEmpty())
        qFatal("--server needs MIRRANE_PG_TEST=postgresql://user:password@host:port");
    return {QStringLiteral("%1:%2").arg(url.host()).arg(url.port(5432)), url.userName(), url.password()};
}

int prepareServer()
{
    const ServerLogin server = serverOf();
    const QUrl url(qEnvironmentVariable("MIRRANE_PG_TEST"));
    {
        QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("bench_admin"));
        admin.setHostName(url.host());
        admin.setPort(url.port(5432));
        admin.setUserName(server.user);
        admin.setPassword(server.password);
        admin.setDatabaseName(QStringLiteral("postgres"));
        if (!admin.open())
            qFatal("Cannot reach the server: %s", qPrintable(admin.lastError().text()));
        QSqlQuery q(admin);
        // A database of that name on the server may hold an office's data: it is never
        // dropped or written into.
        if (!q.exec(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = 'PAYROLL_HOSPITAL'")))
            qFatal("%s", qPrintable(q.lastError().text()));
        if (q.next())
            qFatal("The server has a database \"PAYROLL_HOSPITAL\" already; the benchmark makes its own only on a "
                   "server without one (SERVER=1 bash bench/startup.sh starts a throwaway cluster for it).");
        if (!q.exec(QStringLiteral("CREATE DATABASE \"PAYROLL_HOSPITAL\"")))
            qFatal("CREATE DATABASE: %s", qPrintable(q.lastError().text()));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_admin"));
    Db::Endpoint endpoint;
    endpoint.server = server.address;
    endpoint.database = kDatabase;
    endpoint.user = server.user;
    endpoint.password = server.password;
    auto connection = Db::Connection::connect(endpoint);
    Server::generateSampleEmployees(*connection, benchEmployees(), 20240601);
    // The server checks the password: the account keeps none.
    connection->execute(Db::Call(QStringLiteral("sp_Portiva_SaveUser"),
        {Db::Value::text(server.user), Db::Value::text(QStringLiteral("00001")),
            Db::Value::text(QStringLiteral("Bench")), Db::Value::text(QStringLiteral("HR")),
            Db::Value::text(QStringLiteral("AS")), Db::Value::null()}));
    std::printf("%s/%s: %d employees and the account \"%s\"\n", qPrintable(server.address), qPrintable(kDatabase),
        benchEmployees(), qPrintable(server.user));
    return 0;
}

int prepare()
{
    const QString file = Db::Connection::embeddedFile(kDatabase);
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(file + suffix);
    Db::Endpoint endpoint;
    endpoint.database = kDatabase;
    auto connection = Db::Connection::connect(endpoint);
    Server::generateSampleEmployees(*connection, benchEmployees(), 20240601);
    connection->execute(Db::Call(QStringLiteral("sp_Portiva_SaveUser"),
        {Db::Value::text(kUser), Db::Value::text(QStringLiteral("00001")), Db::Value::text(QStringLiteral("Bench")),
            Db::Value::text(QStringLiteral("HR")), Db::Value::text(QStringLiteral("AS")),
            Db::Value::text(Portiva::PasswordHash::create(kPassword))}));
    std::printf("%s: %d employees and the account \"%s\"\n", qPrintable(file), benchEmployees(), qPrintable(kUser));
    return 0;
}

// The log-in's password check alone: the account's stored hash verified, the median of
// five, in milliseconds.
int passwordCheck()
{
    Db::Endpoint endpoint;
    endpoint.database = kDatabase;
    auto connection = Db::Connection::connect(endpoint);
    const QString stored
        = connection->scalar(QStringLiteral("SELECT PasswordHash FROM tbcPortivaUser WHERE UserName = ?"), {kUser})
              .toString();
    std::vector<qint64> times;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer timer;
        timer.start();
        if (!Portiva::PasswordHash::verify(kPassword, stored))
            return 1;
        times.push_back(timer.nsecsElapsed());
    }
    std::sort(times.begin(), times.end());
    std::printf("%.1f\n", double(times[2]) / 1e6);
    return 0;
}

// How long the password checks of this process took, and how much CPU time the main
// thread spent meanwhile, in nanoseconds.
std::atomic<qint64> g_checking{0};
std::atomic<qint64> g_mainWorking{0};
clockid_t g_mainClock;

qint64 mainThreadTime()
{
    timespec t{};
    clock_gettime(g_mainClock, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

qint64 wallClock()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A key pressed and let go in the widget that has the focus.
void press(int key, const QString &text = QString())
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return;
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(focus, &down);
    QCoreApplication::sendEvent(focus, &up);
}

// The clerk at the log-in window: server and user name are there already, the password
// is typed a key every kKeyInterval from the moment the window has painted, then Enter.
// Anything else the program asks is a failure of the start.
class Clerk : public QObject, public Ui::Dialogs {
public:
    explicit Clerk(ServerLogin login)
        : m_login(std::move(login))
    {
    }

    int message(const QString &prompt, int, const QString &) override
    {
        unexpected << prompt;
        return Ui::Msg::AnswerOk;
    }
    QString openFileName(QWidget *, const QString &, const QString &) override { return QString(); }
    int execModal(QDialog &dialog) override
    {
        auto *server = dialog.findChild<QLineEdit *>(QStringLiteral("txtServer"));
        auto *user = dialog.findChild<QLineEdit *>(QStringLiteral("txtUser"));
        if (m_loggedIn || !server || !user) {
            unexpected << QString::fromLatin1(dialog.metaObject()->className());
            return QDialog::Rejected;
        }
        m_loggedIn = true;
        server->setText(m_login.address);
        user->setText(m_login.user);
        dialog.installEventFilter(this);
        return dialog.exec();
    }

    QStringList unexpected;
    qint64 dialogPainted = 0; // wall clock, ns
    qint64 enterPressed = 0;
    qint64 longestKeyWait = 0; // ns

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Painted once the paint has been handled: from the next turn of the loop on.
            QTimer::singleShot(0, this, [this] {
                dialogPainted = wallClock();
                m_typing.start();
                typeNext();
            });
        }
        return false;
    }

private:
    static constexpr qint64 kKeyInterval = 40'000'000;

    // The next key, when its time has come: how late it is handled is how long the
    // clerk's key waited for the program.
    void typeNext()
    {
        const qint64 due = qint64(m_typed + 1) * kKeyInterval;
        const qint64 now = m_typing.nsecsElapsed();
        if (now < due) {
            QTimer::singleShot(int((due - now + 999'999) / 1'000'000), Qt::PreciseTimer, this, [this] { typeNext(); });
            return;
        }
        longestKeyWait = std::max(longestKeyWait, now - due);
        if (m_typed < m_login.password.size()) {
            const QChar c = m_login.password.at(m_typed++);
            press(c.unicode() < 128 && c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - u'A') : Qt::Key_unknown,
                QString(c));
            typeNext();
            return;
        }
        enterPressed = wallClock();
        press(Qt::Key_Return);
    }

    ServerLogin m_login;
    bool m_loggedIn = false;
    QElapsedTimer m_typing;
    qsizetype m_typed = 0;
};

} // namespace

// The hash library's check, timed: this definition stands in for the library's for the
// program's calls and runs the library's own.
extern "C" int crypto_pwhash_str_verify(const char *stored, const char *password, unsigned long long length)
{
    using Verify = int (*)(const char *, const char *, unsigned long long);
    static const auto verify = reinterpret_cast<Verify>(dlsym(RTLD_NEXT, "crypto_pwhash_str_verify"));
    const qint64 mainBefore = mainThreadTime();
    const auto start = std::chrono::steady_clock::now();
    const int result = verify(stored, password, length);
    g_checking
        += std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
    g_mainWorking += mainThreadTime() - mainBefore;
    return result;
}

int main(int argc, char *argv[])
{
    pthread_getcpuclockid(pthread_self(), &g_mainClock);
    MirraneApplication app(argc, argv);
    MirraneApplication::setOrganizationName(QStringLiteral("Calvor"));
    MirraneApplication::setApplicationName(QStringLiteral("MirraneBench"));
    Server::install();
    const bool onServer = app.arguments().contains(QStringLiteral("--server"));
    if (app.arguments().contains(QStringLiteral("--prepare")))
        return onServer ? prepareServer() : prepare();
    if (app.arguments().contains(QStringLiteral("--password-check")))
        return passwordCheck();

    Clerk clerk(onServer ? serverOf() : ServerLogin{QString(), kUser, kPassword});
    Ui::Dialogs::install(&clerk);
    const auto started = App::Main();
    Ui::Dialogs::install(nullptr);
    if (started != App::StartupResult::Running || !clerk.unexpected.isEmpty()) {
        std::fprintf(stderr, "The start failed; run with --prepare first.\n%s\n",
            qPrintable(clerk.unexpected.join(QLatin1Char('\n'))));
        App::Shutdown();
        return 1;
    }
    // The main window is shown; let it paint once, say when, then end (exit, not quit:
    // quit would close the main window, which asks first).
    QTimer::singleShot(0, &app, [&clerk] {
        std::printf("%.1f %.1f\n", double(g_checking) / 1e6, double(g_mainWorking) / 1e6);
        std::printf("%lld %lld %.1f\n", static_cast<long long>(clerk.dialogPainted),
            static_cast<long long>(clerk.enterPressed), double(clerk.longestKeyWait) / 1e6);
        printShownAt();
        QCoreApplication::exit(0);
    });
    const int code = MirraneApplication::exec();
    App::Shutdown();
    return code;
}
