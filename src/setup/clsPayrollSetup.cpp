/*
 * Loads eight payroll switches from the first row that sp_GetPayrollSetup returns and keeps each
 * as text, on the connection given at construction or else the session's. PayrollSetup must run
 * before the getters hold anything read from the database; until then they hold what the setters
 * left. autoNumberOn reads AutoNumber as a number, while the other switches are compared as text
 * by isOn.
 */
#include "setup/clsPayrollSetup.h"

#include "platform/core/Convert.h"
#include "platform/db/Connection.h"
#include "portiva/clsPortiva.h"
#include "shell/modMirrane.h"

#include <stdexcept>

clsPayrollSetup::clsPayrollSetup(Db::Connection *connection)
    : m_connection(connection)
{
}

Db::Connection &clsPayrollSetup::connection() const
{
    if (m_connection)
        return *m_connection;
    return SessionConnection();
}

bool clsPayrollSetup::PayrollSetup()
{
    m_sql = Db::Call(QStringLiteral("sp_GetPayrollSetup"));
    // The record set is a member reused by every load, so one still open from an earlier load is
    // closed before it is reassigned.
    if (m_rs.isOpen())
        m_rs.close();
    m_rs = connection().open(m_sql);

    const struct {
        QString *value;
        const char *column;
    } switches[] = {
        {&m_AutoNumber, "AutoNumber"},
        {&m_ProcessOnce, "ProcessOnce"},
        {&m_ViewMachineNumber, "ViewMacNum"},
        {&m_PostOnce, "PostOnce"},
        {&m_LockEmpnum, "LockEmpnum"},
        {&m_ViewLecRate, "ViewLecRate"},
        {&m_ViewLabRate, "ViewLabRate"},
        {&m_WithCustomCalendarStatus, "WithCustomCalendarStatus"},
    };
    // With no row, eof is true and every switch becomes an empty string instead of keeping the
    // text of an earlier load.
    for (const auto &s : switches)
        *s.value = m_rs.eof() ? QString() : m_rs.text(QLatin1String(s.column));

    m_rs.close();
    return true;
}

bool clsPayrollSetup::autoNumberOn() const
{
    const auto value = Core::toNumber(m_AutoNumber);
    // Text that is not a number yields no value and counts as off. "01" reads as 1 and counts as
    // on.
    return value && *value == 1.0;
}

clsPayrollSetup &gPayrollSetup()
{
    // Built on the first call with no connection, so it reads through the session's connection.
    static clsPayrollSetup instance;
    return instance;
}
