#pragma once

#include "platform/db/Connection.h"

#include <QString>

#include <functional>
#include <memory>

namespace Portiva {

// The login component: shows the log-in window, checks the user and holds the one
// database connection of the run together with who logged in.
//
// On the embedded database the program checks the password against the account's
// salted hash; on a PostgreSQL server the server checks it and the account only gives
// the user's employee, department and rights. A database without accounts asks for
// the first one, which gets the HR department and full rights.
class clsPortiva {
public:
    clsPortiva();
    ~clsPortiva();
    clsPortiva(const clsPortiva &) = delete;
    clsPortiva &operator=(const clsPortiva &) = delete;

    // The department of the account that logged in, exactly as stored; empty while
    // nobody has logged in.
    QString PasswordDeptCode() const;
    // Start-up presets the department it expects. The preset is not kept: reading gives
    // only the logged-in account's department, so no preset can let anyone in.
    void setPasswordDeptCode(const QString &departmentCode);

    // Shows the log-in window until the user has logged in or cancelled. A failed
    // attempt is explained and the window shown again with server and user kept.
    void ShowMain();
    // Work that ShowMain runs once, before it is known whether the log-in succeeds: at
    // the first idle moment after the log-in window has painted, while the user types;
    // failing that (no idle moment, or the work failed then), on the first attempt that
    // is checked: on the embedded database while the password's hash is checked on a
    // worker thread, on a server before connecting. Start-up builds the main window
    // meanwhile. It must reach no data: nobody has logged in.
    void setOnFirstAttempt(std::function<void()> start);
    // True after a successful log-in, with the connection open.
    bool Connected() const;

    QString EmployeeCode() const { return m_employeeCode; }
    QString EmployeeName() const { return m_employeeName; }
    QString ServerName() const { return m_serverName; }
    QString UserID() const { return m_userId; }
    // The password the server accepted; empty on the embedded database. Held in memory
    // only, for the components that open connections of their own.
    QString ServerPassword() const { return m_serverPassword; }
    QString UserRights() const { return m_userRights; }

    // The connection of the run. Throws Db::Error when nobody has logged in.
    Db::Connection &sqlconnection();

    // The database the log-in opens; "PAYROLL_HOSPITAL" unless set.
    QString loginDatabase() const { return m_loginDatabase; }
    void setLoginDatabase(const QString &database);

private:
    enum class Outcome { LoggedIn, Refused, Cancelled };

    Outcome logIn(const QString &server, const QString &user, const QString &password);
    Outcome createFirstAccount(std::unique_ptr<Db::Connection> &connection, const QString &server, const QString &user,
        const QString &password);
    // Makes the account of `row` (a sp_Portiva_GetUser row) the logged-in one.
    void take(std::unique_ptr<Db::Connection> connection, const Db::Recordset &row, const QString &server,
        const QString &serverPassword);
    void logOut();
    // Shows the log-in window of the attempt being checked again, once.
    void showAttempt();
    // Runs the first attempt's work, once.
    void startFirstAttemptWork();
    // Runs it while the log-in window waits for the user; a failure leaves it to the
    // first attempt.
    void startFirstAttemptWorkEarly();

    QString m_loginDatabase;
    std::function<void()> m_onFirstAttempt;
    std::function<void()> m_showAttempt;
    std::unique_ptr<Db::Connection> m_connection;
    QString m_serverName;
    QString m_userId;
    QString m_serverPassword;
    QString m_employeeCode;
    QString m_employeeName;
    QString m_departmentCode;
    QString m_userRights;
};

} // namespace Portiva
