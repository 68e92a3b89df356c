#pragma once

#include "platform/db/Call.h"
#include "platform/db/Recordset.h"

#include <QString>

namespace Db {
class Connection;
}

// The payroll switches: one setup row whose columns turn features of other windows on
// or off. Each switch holds its column's text as read, "" before the first load and
// when the setup has no row. The switches are only read; the setters change the
// object alone.
//
// A switch is on when its text is exactly "1" (isOn: " 1", "1 ", "Y" are off); only
// AutoNumber is read as a number (autoNumberOn: "01" is on).
//
// The program has one instance, gPayrollSetup(), on the session's connection.
class clsPayrollSetup {
public:
    // Switches read through `connection`; nullptr is the session's.
    explicit clsPayrollSetup(Db::Connection *connection = nullptr);
    clsPayrollSetup(const clsPayrollSetup &) = delete;
    clsPayrollSetup &operator=(const clsPayrollSetup &) = delete;

    // Reloads all eight switches (sp_GetPayrollSetup, first row; none: all ""). Always
    // true.
    bool PayrollSetup();

    // A new employee gets the next employee number (see autoNumberOn).
    QString AutoNumber() const { return m_AutoNumber; }
    void setAutoNumber(const QString &value) { m_AutoNumber = value; }
    // Kept for the payroll; nothing here reads it.
    QString ProcessOnce() const { return m_ProcessOnce; }
    void setProcessOnce(const QString &value) { m_ProcessOnce = value; }
    // The employee file shows its machine number (column ViewMacNum).
    QString ViewMachineNumber() const { return m_ViewMachineNumber; }
    void setViewMachineNumber(const QString &value) { m_ViewMachineNumber = value; }
    // Kept for the payroll; nothing here reads it.
    QString PostOnce() const { return m_PostOnce; }
    void setPostOnce(const QString &value) { m_PostOnce = value; }
    // The employee file's employee number cannot be typed.
    QString LockEmpnum() const { return m_LockEmpnum; }
    void setLockEmpnum(const QString &value) { m_LockEmpnum = value; }
    // The employee file shows the lecture rate tab.
    QString ViewLecRate() const { return m_ViewLecRate; }
    void setViewLecRate(const QString &value) { m_ViewLecRate = value; }
    // The employee file shows the laboratory rate tab.
    QString ViewLabRate() const { return m_ViewLabRate; }
    void setViewLabRate(const QString &value) { m_ViewLabRate = value; }
    // The company profile window offers the custom calendar status editor.
    QString WithCustomCalendarStatus() const { return m_WithCustomCalendarStatus; }
    void setWithCustomCalendarStatus(const QString &value) { m_WithCustomCalendarStatus = value; }

    // A switch's text is exactly "1".
    static bool isOn(const QString &switchText) { return switchText == QLatin1String("1"); }
    // AutoNumber read as a number is 1; text that is no number (the "" of a missing
    // row among it) is off.
    bool autoNumberOn() const;

private:
    Db::Connection &connection() const;

    QString m_AutoNumber;
    QString m_ProcessOnce;
    QString m_ViewMachineNumber;
    QString m_PostOnce;
    QString m_LockEmpnum;
    QString m_ViewLecRate;
    QString m_ViewLabRate;
    QString m_WithCustomCalendarStatus;

    Db::Connection *m_connection;
    // The last query and the record set every load reuses.
    Db::Call m_sql;
    Db::Recordset m_rs;
};

// The one set of payroll switches, created on first use.
clsPayrollSetup &gPayrollSetup();
