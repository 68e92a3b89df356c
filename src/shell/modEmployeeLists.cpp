/*
 * Runs stored procedures on the session connection and turns their sets into employee-number lists
 * or counts. fillWalk serves both walks: it reads every Empnum, appends one empty entry, replaces
 * the caller's list in a single assignment and writes "1 of N" into the pointer box. serverCount
 * reads the ctr column of the first row for the three alert counts. SessionConnection throws when
 * nobody is logged in, so every function here needs a session.
 */
#include "shell/modEmployeeLists.h"

#include "platform/core/Convert.h"
#include "platform/db/Call.h"
#include "platform/db/Connection.h"
#include "portiva/clsPortiva.h"
#include "shell/modMirrane.h"

#include <QLineEdit>

#include <stdexcept>

namespace {

int fillWalk(Db::Recordset set, QStringList &list, QLineEdit *pointer)
{
    // An empty set returns before anything is written, so the caller's previous list and box text
    // stay as they were.
    if (set.eof()) {
        set.close();
        return 0;
    }
    // The count is taken before the walk and becomes the returned N; three employees give four
    // entries and "1 of 3".
    const int count = set.recordCount();
    QStringList numbers;
    numbers.reserve(count + 1);
    for (; !set.eof(); set.moveNext())
        numbers << set.text(QStringLiteral("Empnum"));
    numbers << QString(); // the spare entry past the last employee
    set.close();

    // The caller's list is replaced only after the walk has finished and the set is closed.
    list = numbers;
    if (pointer)
        pointer->setText(QStringLiteral("1 of %1").arg(count));
    return count;
}

// An alert list's size, counted by the server.
int serverCount(const QString &procedure)
{
    Db::Recordset set = SessionConnection().open(Db::Call(procedure));
    // A set without rows counts as 0.
    const int count = set.eof() ? 0 : int(set.integer(QStringLiteral("ctr")));
    set.close();
    return count;
}

} // namespace

int LoadDepartmentEmployees(const QString &departmentCode, QStringList &list, QLineEdit *pointer)
{
    return fillWalk(SessionConnection().open(
                        Db::Call(QStringLiteral("sp_GetEmployeeByDepartment"), {Db::Value::text(departmentCode)})),
        list, pointer);
}

int LoadAllEmployeesA2Z(QStringList &list, QLineEdit *pointer)
{
    return fillWalk(SessionConnection().open(Db::Call(QStringLiteral("sp_GetEmployeeByA2Z"))), list, pointer);
}

bool EmployeeExists(const QString &employeeNumber)
{
    Db::Recordset set = SessionConnection().open(
        Db::Call(QStringLiteral("sp_Mirrane_EmployeeExists"), {Db::Value::text(employeeNumber)}));
    // No row, or a ctr of 0, means the employee is absent.
    const bool exists = !set.eof() && set.integer(QStringLiteral("ctr")) != 0;
    set.close();
    return exists;
}

QString FormatDoubleAmount(double amount, quint8 style)
{
    switch (style) {
    // Any style other than 1 or 2 gives the empty text.
    case 1:
        return Core::formatAmount(amount);
    case 2:
        return Core::formatAmountGrouped(amount);
    default:
        return QString();
    }
}

int CountExpiringContracts()
{
    return serverCount(QStringLiteral("sp_Mirrane_CountEmployeeExpiringContract"));
}

int CountEvaluationDue()
{
    return serverCount(QStringLiteral("sp_Mirrane_CountEmployeeForEvaluation"));
}

int CountExpiringPRC()
{
    return serverCount(QStringLiteral("sp_Mirrane_CountEmployeeExpiringPRC"));
}
