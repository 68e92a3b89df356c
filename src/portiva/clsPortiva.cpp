#include "portiva/clsPortiva.h"

#include "platform/db/Error.h"
#include "platform/db/UserMessage.h"
#include "platform/ui/Dialogs.h"
#include "portiva/FirstAccountDialog.h"
#include "portiva/LoginDialog.h"
#include "portiva/PasswordHash.h"

#include <QEvent>
#include <QScopeGuard>
#include <QTimer>

#include <future>
#include <utility>

using Db::Call;
using Db::Value;

namespace Portiva {

namespace {

const QString kTitle = QStringLiteral("Mirrane");
// The first account of a database: the HR office, with every right.
const QString kFirstDepartment = QStringLiteral("HR");
const QString kFullRights = QStringLiteral("AS");

void tell(const QString &text, int icon)
{
    Ui::Dialogs::instance().message(text, Ui::Msg::OkOnly + icon, kTitle);
}

// Overwrites a password copy before letting it go. Once the field it came from is
// cleared the copy is the only holder of its characters, so this reaches them.
void forget(QString &secret)
{
    secret.fill(QChar(0));
    secret.clear();
}

// Who a refused clerk turns to: the accounts are kept with the accounts tool by the
// one who set the database up (on a server its owner, on this computer the user who
// owns the data file), not by the clerks.
const QString &accountsKeeper()
{
    static const QString text
        = QStringLiteral("the person who keeps the program's accounts (the one who set up this database)");
    return text;
}

const QString &wrongPassword()
{
    static const QString text = QStringLiteral("The user name or password is not correct.");
    return text;
}

// Now that the password is known to match, replaces a hash of an earlier method or of
// lower limits by a current one, unless the account's hash changed meanwhile. The old
// hash keeps working when this fails, so the log-in goes on regardless.
void upgradeHash(Db::Connection &connection, const QString &user, const QString &stored, const QString &password)
{
    try {
        if (PasswordHash::needsRehash(stored))
            connection.execute(Call(QStringLiteral("sp_Portiva_ReplacePasswordHash"),
                {Value::text(user), Value::text(stored), Value::text(PasswordHash::create(password))}));
    } catch (const std::exception &e) {
        qWarning("The password hash of an account could not be upgraded: %s", e.what());
    }
}

// Calls `then` once, at the first idle moment after `window` has painted: the user
// reads it and types meanwhile.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget &window, std::function<void()> then)
        : m_then(std::move(then))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { std::exchange(m_then, {})(); });
        }
        return false;
    }

private:
    std::function<void()> m_then;
};

} // namespace

clsPortiva::clsPortiva()
    : m_loginDatabase(QStringLiteral("PAYROLL_HOSPITAL"))
{
}

clsPortiva::~clsPortiva()
{
    logOut();
}

QString clsPortiva::PasswordDeptCode() const
{
    return Connected() ? m_departmentCode : QString();
}

void clsPortiva::setPasswordDeptCode(const QString &)
{
    // Deliberately ignored: the department comes from the account that logs in.
}

bool clsPortiva::Connected() const
{
    return m_connection && m_connection->database().isOpen();
}

Db::Connection &clsPortiva::sqlconnection()
{
    if (!m_connection)
        throw Db::Error(QStringLiteral("Nobody has logged in: there is no database connection."));
    return *m_connection;
}

void clsPortiva::setLoginDatabase(const QString &database)
{
    m_loginDatabase = database;
}

void clsPortiva::setOnFirstAttempt(std::function<void()> start)
{
    m_onFirstAttempt = std::move(start);
}

void clsPortiva::ShowMain()
{
    logOut();
    LoginDialog dialog;
    // The first attempt's work starts as soon as the dialog shows and the user types,
    // unless an attempt comes first.
    const AfterFirstPaint whileTyping(dialog, [this] { startFirstAttemptWorkEarly(); });
    for (;;) {
        if (Ui::Dialogs::instance().execModal(dialog) != QDialog::Accepted) {
            dialog.clearPassword();
            return;
        }
        const QString server = dialog.server();
        const QString user = dialog.user();
        QString password = dialog.password();
        dialog.clearPassword();

        // The dialog comes back where it was while the attempt is checked, so a refusal
        // shows over it and the user goes on typing in the same place. The check shows
        // it: on the embedded database while the password's hash is checked, which then
        // hides the time that takes.
        m_showAttempt = [&dialog] { dialog.show(); };
        const auto shown = qScopeGuard([this] { showAttempt(); });
        const Outcome outcome = logIn(server, user, password);
        forget(password);
        if (outcome != Outcome::Refused)
            return;
    }
}

void clsPortiva::showAttempt()
{
    if (m_showAttempt)
        std::exchange(m_showAttempt, {})();
}

void clsPortiva::startFirstAttemptWork()
{
    if (m_onFirstAttempt)
        std::exchange(m_onFirstAttempt, {})();
}

void clsPortiva::startFirstAttemptWorkEarly()
{
    if (!m_onFirstAttempt)
        return;
    try {
        // Kept until it has run through: a failure is left to the first attempt, which
        // runs the work again and tells the user.
        const std::function<void()> work = m_onFirstAttempt;
        work();
        m_onFirstAttempt = {};
    } catch (...) {
    }
}

clsPortiva::Outcome clsPortiva::logIn(const QString &server, const QString &user, const QString &password)
{
    if (user.isEmpty()) {
        showAttempt();
        tell(QStringLiteral("Enter your user name."), Ui::Msg::Exclamation);
        return Outcome::Refused;
    }

    Db::Endpoint endpoint;
    endpoint.server = server;
    endpoint.database = m_loginDatabase;
    const bool embedded = endpoint.isEmbedded();
    if (!embedded) {
        // The server checks the password.
        endpoint.user = user;
        endpoint.password = password;
        showAttempt();
        startFirstAttemptWork();
    }

    std::unique_ptr<Db::Connection> connection;
    try {
        connection = Db::Connection::connect(endpoint);
        // The account first: only a name without one asks whether there are accounts at all.
        const Db::Recordset row = connection->open(Call(QStringLiteral("sp_Portiva_GetUser"), {Value::text(user)}));
        if (row.eof()
            && connection->open(Call(QStringLiteral("sp_Portiva_CountUsers"))).integer(QStringLiteral("UserCount"))
                == 0) {
            showAttempt();
            return createFirstAccount(connection, server, user, password);
        }
        if (embedded) {
            // A missing account costs the same check as a wrong password and reads the same.
            const QString stored = row.eof() ? QString() : row.text(QStringLiteral("PasswordHash"));
            // The hash takes long to check on purpose; the first attempt's work runs
            // here meanwhile.
            std::future<bool> check = std::async(
                std::launch::async, [&password, &stored] { return PasswordHash::verify(password, stored); });
            try {
                showAttempt();
                startFirstAttemptWork();
            } catch (...) {
                check.wait();
                throw;
            }
            const bool matches = check.get();
            if (row.eof() || !matches) {
                connection.reset();
                tell(wrongPassword(), Ui::Msg::Exclamation);
                return Outcome::Refused;
            }
            upgradeHash(*connection, row.text(QStringLiteral("UserName")), stored, password);
        } else if (row.eof()) {
            connection.reset();
            tell(QStringLiteral("The server accepted the user \"%1\", but this program has no account for that "
                                "user.\n\nAsk %2 to add an account for you.")
                     .arg(user, accountsKeeper()),
                Ui::Msg::Exclamation);
            return Outcome::Refused;
        }
        if (row.integer(QStringLiteral("Disabled")) != 0) {
            connection.reset();
            tell(QStringLiteral("The account \"%1\" is disabled.\n\nAsk %2 to enable it.").arg(user, accountsKeeper()),
                Ui::Msg::Exclamation);
            return Outcome::Refused;
        }
        take(std::move(connection), row, server, embedded ? QString() : password);
        return Outcome::LoggedIn;
    } catch (const Db::Error &e) {
        connection.reset();
        showAttempt();
        if (e.kind() == Db::Error::Kind::ReadNotAllowed) {
            // A log-in that may not read the program's data (or open its database) lacks
            // the clerks' rights; it changed nothing.
            tell(QStringLiteral("Your log-in \"%1\" has no rights to the program's data.\n\nAsk %2 to give your "
                                "log-in the clerks' role.")
                     .arg(user, accountsKeeper()),
                Ui::Msg::Exclamation);
            return Outcome::Refused;
        }
        tell(QStringLiteral("The log-in could not be completed.\n\n%1").arg(Db::userMessage(e)), Ui::Msg::Critical);
        return Outcome::Refused;
    } catch (const std::exception &e) {
        connection.reset();
        showAttempt();
        tell(QStringLiteral("The log-in could not be completed.\n\n%1").arg(QString::fromLocal8Bit(e.what())),
            Ui::Msg::Critical);
        return Outcome::Refused;
    }
}

clsPortiva::Outcome clsPortiva::createFirstAccount(
    std::unique_ptr<Db::Connection> &connection, const QString &server, const QString &user, const QString &password)
{
    const bool embedded = connection->endpoint().isEmbedded();
    FirstAccountDialog dialog(embedded ? FirstAccountDialog::Mode::Embedded : FirstAccountDialog::Mode::Server, user);
    for (;;) {
        if (Ui::Dialogs::instance().execModal(dialog) != QDialog::Accepted) {
            dialog.clearPasswords();
            connection.reset();
            return Outcome::Cancelled;
        }
        dialog.show(); // stays where it was while a complaint shows
        const QString userName = dialog.userName();
        QString newPassword = dialog.password();
        QString confirmation = dialog.confirmation();
        dialog.clearPasswords();

        QString problem;
        if (userName.isEmpty() || dialog.employeeCode().isEmpty() || dialog.employeeName().isEmpty())
            problem = QStringLiteral("Enter the user name, the employee code and the name of the account.");
        else if (embedded && newPassword.isEmpty())
            problem = QStringLiteral("Enter a password for the account.");
        else if (embedded && newPassword != confirmation)
            problem = QStringLiteral("The two passwords are not the same. Type the password in both boxes again.");

        const QString hash = problem.isEmpty() && embedded ? PasswordHash::create(newPassword) : QString();
        forget(newPassword);
        forget(confirmation);
        if (!problem.isEmpty()) {
            tell(problem, Ui::Msg::Exclamation);
            continue;
        }

        const Db::Recordset created = connection->execute(Call(QStringLiteral("sp_Portiva_CreateFirstUser"),
            {Value::text(userName), Value::text(dialog.employeeCode()), Value::text(dialog.employeeName()),
                Value::text(kFirstDepartment), Value::text(kFullRights),
                embedded ? Value::text(hash) : Value::null()}));
        if (created.integer(QStringLiteral("Created")) == 0) {
            // Someone else created the first account meanwhile: log in with an account.
            connection.reset();
            tell(QStringLiteral("An account was created on this database in the meantime. "
                                "Log in with an existing account."),
                Ui::Msg::Exclamation);
            return Outcome::Refused;
        }

        const Db::Recordset row = connection->open(Call(QStringLiteral("sp_Portiva_GetUser"), {Value::text(userName)}));
        if (row.eof())
            throw Db::Error(QStringLiteral("The new account could not be read back."));
        take(std::move(connection), row, server, embedded ? QString() : password);
        return Outcome::LoggedIn;
    }
}

void clsPortiva::take(std::unique_ptr<Db::Connection> connection, const Db::Recordset &row, const QString &server,
    const QString &serverPassword)
{
    m_connection = std::move(connection);
    m_serverName = server;
    m_serverPassword = serverPassword;
    m_userId = row.text(QStringLiteral("UserName"));
    m_employeeCode = row.text(QStringLiteral("EmployeeCode"));
    m_employeeName = row.text(QStringLiteral("EmployeeName"));
    m_departmentCode = row.text(QStringLiteral("DepartmentCode"));
    m_userRights = row.text(QStringLiteral("UserRights"));
}

void clsPortiva::logOut()
{
    m_connection.reset();
    m_serverName.clear();
    forget(m_serverPassword);
    m_userId.clear();
    m_employeeCode.clear();
    m_employeeName.clear();
    m_departmentCode.clear();
    m_userRights.clear();
}

} // namespace Portiva
