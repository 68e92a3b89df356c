// The program's start on the embedded database of 10,000 employees (BENCH_EMPLOYEES
// sets another number for --prepare), as a whole process: log-in (the password check
// included), session, company profile and the main window shown. Compare it with
// bench_minimal_window, a Qt Widgets program that shows one window, by timing both
// processes in turn (bench/startup.sh). The start prints how long its own password
// check took and how much of that time the main thread worked (it shows the log-in
// window again and builds the main window while the hash is checked on a thread of its
// own), then the moment its main window has painted. So the start is timed to the main
// window, apart from closing down, as the clerk waits for it; and the part of the check
// the main thread only waited through can be taken away run by run.
// --password-check times the check alone on the same account, in a warm process.
// --server does the same on the PostgreSQL server that MIRRANE_PG_TEST names (as its
// user, whose password the server checks): --prepare --server makes the database
// "PAYROLL_HOSPITAL" there afresh, and a start with --server logs in to it.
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
#include "platform/ui/ScriptedDialogs.h"
#include "portiva/PasswordHash.h"
#include "server/Registry.h"
#include "server/SampleData.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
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
        for (const char *sql :
            {"DROP DATABASE IF EXISTS \"PAYROLL_HOSPITAL\"", "CREATE DATABASE \"PAYROLL_HOSPITAL\""}) {
            if (!q.exec(QLatin1String(sql)))
                qFatal("%s: %s", sql, qPrintable(q.lastError().text()));
        }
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

void fill(QDialog &dialog, const char *name, const QString &text)
{
    if (auto *edit = dialog.findChild<QLineEdit *>(QLatin1String(name)))
        edit->setText(text);
}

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

    Ui::ScriptedDialogs dialogs;
    Ui::ScriptedDialogs::Install installed(dialogs);
    const ServerLogin server = onServer ? serverOf() : ServerLogin{QString(), kUser, kPassword};
    dialogs.answerModal([server](QDialog &dialog) {
        fill(dialog, "txtServer", server.address);
        fill(dialog, "txtUser", server.user);
        fill(dialog, "txtPassword", server.password);
        return int(QDialog::Accepted);
    });

    if (App::Main() != App::StartupResult::Running || !dialogs.unexpected().isEmpty()) {
        std::fprintf(stderr, "The start failed; run with --prepare first.\n%s\n",
            qPrintable(dialogs.unexpected().join(QLatin1Char('\n'))));
        App::Shutdown();
        return 1;
    }
    // The main window is shown; let it paint once, say when, then end (exit, not quit:
    // quit would close the main window, which asks first).
    QTimer::singleShot(0, &app, [] {
        std::printf("%.1f %.1f\n", double(g_checking) / 1e6, double(g_mainWorking) / 1e6);
        printShownAt();
        QCoreApplication::exit(0);
    });
    const int code = MirraneApplication::exec();
    App::Shutdown();
    return code;
}
