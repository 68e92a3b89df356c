#include "server/EmployeeListProcedures.h"

#include "platform/core/Clock.h"
#include "server/Registry.h"

#include <QDate>

namespace Server {

namespace {

// How far ahead each alert list looks, in days after today; today is always included.
constexpr int kContractDays = 30;
constexpr int kPRCDays = 60;
constexpr int kEvaluationDays = 30;

// The employee code of an active employee (the status pick list's fixed "Active").
const QString kActive = QStringLiteral("1");

// By name as the office reads a list: last name, first name, middle name, then the
// number. Case is ignored and a missing name sorts first, alike on both engines.
const QString kByName = QStringLiteral(" ORDER BY UPPER(COALESCE(m.Lastname, '')), UPPER(COALESCE(m.Firstname, '')),"
                                       " UPPER(COALESCE(m.Middlename, '')), m.EmpNum");

const QString kWalkColumns = QStringLiteral("SELECT m.EmpNum, m.Lastname, m.Firstname, m.Middlename FROM tbcMaster m");

// Today and the last day of an alert window, both bound as dates.
QVariantList window(int days)
{
    const QDate today = Core::Clock::today();
    return {today, today.addDays(days)};
}

// Who is on each alert list: the lists and their counts share these conditions, with
// the values of alertValues().
const QString kEvaluationDue = QStringLiteral(
    " WHERE m.EmployeeStatusCode = ? AND (m.ProbationaryDate BETWEEN ? AND ? OR m.RegularizationDate BETWEEN ? AND ?)");
const QString kContractExpiring = QStringLiteral(" WHERE m.EmployeeStatusCode = ? AND m.ContractEnd BETWEEN ? AND ?");
const QString kPRCExpiring = QStringLiteral(" WHERE m.EmployeeStatusCode = ? AND m.PRCExpiryDate BETWEEN ? AND ?");

// The evaluation count, the same employees as kEvaluationDue: the values are the status
// and the window, twice over.
const QString kCountEvaluationDue = QStringLiteral(
    "SELECT (SELECT COUNT(*) FROM tbcMaster WHERE EmployeeStatusCode = ? AND ProbationaryDate BETWEEN ? AND ?)"
    " + (SELECT COUNT(*) FROM tbcMaster WHERE EmployeeStatusCode = ? AND RegularizationDate BETWEEN ? AND ?"
    " AND (ProbationaryDate IS NULL OR ProbationaryDate NOT BETWEEN ? AND ?)) AS ctr");

QVariantList alertValues(int days, int windows)
{
    const QVariantList w = window(days);
    QVariantList values{kActive};
    for (int i = 0; i < windows; ++i)
        values << w;
    return values;
}

} // namespace

// The three alert lists name their columns as the list window shows them.
void registerEmployeeListProcedures(Registry &registry)
{
    registry.addRead(QStringLiteral("sp_GetEmployeeByDepartment"), 1, [](Db::Connection &c, const Args &a) {
        return c.select(kWalkColumns + QStringLiteral(" WHERE m.DepartmentCode = ?") + kByName, {a.text(0)});
    });

    registry.addRead(QStringLiteral("sp_GetEmployeeByA2Z"), 0,
        [](Db::Connection &c, const Args &) { return c.select(kWalkColumns + kByName); });

    registry.addRead(QStringLiteral("sp_Mirrane_EmployeeExists"), 1, [](Db::Connection &c, const Args &a) {
        return c.select(QStringLiteral("SELECT COUNT(*) AS ctr FROM tbcMaster WHERE EmpNum = ?"), {a.text(0)});
    });

    registry.addRead(QStringLiteral("sp_Mirrane_AnyEmployee"), 0, [](Db::Connection &c, const Args &) {
        return c.select(QStringLiteral("SELECT EmpNum FROM tbcMaster LIMIT 1"));
    });

    registry.addRead(QStringLiteral("sp_GetEmployeeForEvaluatonList"), 0, [](Db::Connection &c, const Args &) {
        const QVariantList w = window(kEvaluationDays);
        // Listed by the first of the two dates that falls due.
        return c.select(
            QStringLiteral("SELECT m.EmpNum AS \"Emp #\", m.Lastname AS \"Last Name\", m.Firstname AS \"First Name\","
                           " d.Description AS \"Department\", mdy(m.ProbationaryDate) AS \"Probationary\","
                           " mdy(m.RegularizationDate) AS \"Regular Date\""
                           " FROM tbcMaster m LEFT JOIN tbcDepartment d ON d.Code = m.DepartmentCode")
                + kEvaluationDue
                + QStringLiteral(" ORDER BY CASE WHEN m.ProbationaryDate BETWEEN ? AND ? THEN m.ProbationaryDate"
                                 " ELSE m.RegularizationDate END,"
                                 " UPPER(COALESCE(m.Lastname, '')), UPPER(COALESCE(m.Firstname, '')), m.EmpNum"),
            {kActive, w[0], w[1], w[0], w[1], w[0], w[1]});
    });

    registry.addRead(QStringLiteral("sp_GetEmployeeExpiringContractList"), 0, [](Db::Connection &c, const Args &) {
        const QVariantList w = window(kContractDays);
        return c.select(QStringLiteral("SELECT m.EmpNum AS \"Emp #\", m.Lastname AS \"Last Name\","
                                       " m.Firstname AS \"First Name\", d.Description AS \"Department\","
                                       " mdy(m.ContractStart) AS \"Start Date\","
                                       " mdy(m.ContractEnd) AS \"Contract End\""
                                       " FROM tbcMaster m LEFT JOIN tbcDepartment d ON d.Code = m.DepartmentCode")
                + kContractExpiring
                + QStringLiteral(" ORDER BY m.ContractEnd, UPPER(COALESCE(m.Lastname, '')),"
                                 " UPPER(COALESCE(m.Firstname, '')), m.EmpNum"),
            {kActive, w[0], w[1]});
    });

    registry.addRead(QStringLiteral("sp_GetEmployeeExpiringPRCList"), 0, [](Db::Connection &c, const Args &) {
        const QVariantList w = window(kPRCDays);
        return c.select(QStringLiteral("SELECT m.EmpNum AS \"Emp #\", m.Lastname AS \"Last Name\","
                                       " m.Firstname AS \"First Name\", m.PRCNumber AS \"PRC Number\","
                                       " mdy(m.PRCExpiryDate) AS \"PRC Expiry\""
                                       " FROM tbcMaster m")
                + kPRCExpiring
                + QStringLiteral(" ORDER BY m.PRCExpiryDate, UPPER(COALESCE(m.Lastname, '')),"
                                 " UPPER(COALESCE(m.Firstname, '')), m.EmpNum"),
            {kActive, w[0], w[1]});
    });
}

QStringList alertIndexStatements()
{
    QStringList statements;
    for (const char *date : {"ContractEnd", "PRCExpiryDate", "ProbationaryDate"}) {
        statements << QStringLiteral("CREATE INDEX ix_tbcMaster_Active%1 ON tbcMaster (EmployeeStatusCode, %1)")
                          .arg(QLatin1String(date));
    }
    // The evaluation count's second part also tests the probationary date.
    statements << QStringLiteral("CREATE INDEX ix_tbcMaster_ActiveRegularizationDate"
                                 " ON tbcMaster (EmployeeStatusCode, RegularizationDate, ProbationaryDate)");
    return statements;
}

void registerEmployeeCountProcedures(Registry &registry)
{
    // The badges only count: the server counts, no list travels; each count reads only
    // the entries of its window in an index of the status and the date.
    const auto count = [&registry](const char *name, const QString &condition, int days, int windows) {
        registry.addRead(QLatin1String(name), 0, [condition, days, windows](Db::Connection &c, const Args &) {
            return c.select(
                QStringLiteral("SELECT COUNT(*) AS ctr FROM tbcMaster m") + condition, alertValues(days, windows));
        });
    };
    // Those due by their probationary date, and those due by their regularization date
    // alone: two counts that each read one index.
    registry.addRead(QStringLiteral("sp_Mirrane_CountEmployeeForEvaluation"), 0, [](Db::Connection &c, const Args &) {
        const QVariantList w = window(kEvaluationDays);
        return c.select(kCountEvaluationDue, {kActive, w[0], w[1], kActive, w[0], w[1], w[0], w[1]});
    });
    count("sp_Mirrane_CountEmployeeExpiringContract", kContractExpiring, kContractDays, 1);
    count("sp_Mirrane_CountEmployeeExpiringPRC", kPRCExpiring, kPRCDays, 1);
}

} // namespace Server
