/*
 * Guards an employee's master row during writes and lists the tables that hold an employee's rows.
 * holdEmployee and employeeHeld read the tbcMaster row with a shared key lock, and lockEmployee
 * reads it with an update lock, all three through masterRow. A save calls the hold before its
 * write, while the number change and the deletion call the lock first, inside their transactions,
 * so the two exclude each other. employeeRecordTables is the fixed list that sp_DeleteEmployee
 * walks before removing the master row.
 */
#include "server/EmployeeTables.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"

namespace Server {

namespace {

// The lock clause is appended only on PostgreSQL; elsewhere the select takes no row lock, and true
// means only that the row exists. The number is bound, and the clause is one of the two literals
// passed by this file.
bool masterRow(Db::Connection &c, const QString &number, const char *lock)
{
    const QString sql = QStringLiteral("SELECT EmpNum FROM tbcMaster WHERE EmpNum = ?")
        + (c.engine() == Db::Engine::Postgres ? QLatin1String(lock) : QLatin1String());
    return !c.select(sql, {number}).eof();
}

} // namespace

QString employeeGoneText(const QString &number)
{
    // The number is trimmed only for the message; the lookups use it as given.
    return QStringLiteral("The employee %1 is not in the file: the employee's number may have been changed or the "
                          "employee removed meanwhile, in another window or by another user. Nothing was saved; open "
                          "the employee again.")
        .arg(number.trimmed());
}

bool employeeHeld(Db::Connection &c, const QString &number)
{
    // FOR KEY SHARE blocks the row's deletion, a change of its key and FOR UPDATE by others, but
    // lets other holders through.
    return masterRow(c, number, " FOR KEY SHARE");
}

void holdEmployee(Db::Connection &c, const QString &number)
{
    // Refused as RowGone, so the caller's write never runs.
    if (!employeeHeld(c, number))
        throw Db::Error(employeeGoneText(number), Db::Error::Kind::RowGone);
}

bool lockEmployee(Db::Connection &c, const QString &number)
{
    // FOR UPDATE conflicts with FOR KEY SHARE, so it waits for the saves that hold the row and
    // makes later ones wait until this transaction ends.
    return masterRow(c, number, " FOR UPDATE");
}

const QList<EmployeeTable> &employeeRecordTables()
{
    // Built once, on the first call, and shared by every caller. The column names are used as
    // written in the deletion's statement, including tbStaffAppraisal's Empnum.
    static const QList<EmployeeTable> tables = {
        {QStringLiteral("tbcEmployeeProvAddress"), QStringLiteral("EmpNum")},
        // The photo.
        {QStringLiteral("tbcEmployeePhoto"), QStringLiteral("EmpNum")},
        {QStringLiteral("tbcEmployeeRateHistory"), QStringLiteral("EmpNum")},
        {QStringLiteral("tbcEmployeeAttendanceData"), QStringLiteral("EmpNum")},
        // The employee's own calendar, when it differs from the company's.
        {QStringLiteral("tbpCustomCalendarStatus"), QStringLiteral("EmpNum")},
        {QStringLiteral("tbpEmployeeStore"), QStringLiteral("EmpNum")},
        {QStringLiteral("tbpEmployeeDelay"), QStringLiteral("EmpNum")},
        {QStringLiteral("tbcEmployeeAllotedLeave"), QStringLiteral("EmpNum")},
        {QStringLiteral("tbpEmployeeNetPay"), QStringLiteral("EmpNum")},
        // The employee's performance appraisals.
        {QStringLiteral("tbStaffAppraisal"), QStringLiteral("Empnum")},
        // The remarks of the employment authorization.
        {QStringLiteral("tbhAuthorization"), QStringLiteral("EmpNum")},
        // The service record lines.
        {QStringLiteral("tbcEmployeeServiceRecord"), QStringLiteral("EmpNum")},
        // The employee file's sub-lists.
        {QStringLiteral("tbcEmployeeDependent"), QStringLiteral("EmpNum")},
        {QStringLiteral("tbcEmployeeSkill"), QStringLiteral("EmpNum")},
        {QStringLiteral("tbcEmployeeOffense"), QStringLiteral("EmpNum")},
        {QStringLiteral("tbcEmployeeLeave"), QStringLiteral("EmpNum")},
        {QStringLiteral("tbcEmployeeLeaveAdvance"), QStringLiteral("EmpNum")},
        // Allowances, overtime and absence lines.
        {QStringLiteral("tbhEmployeeAllowance"), QStringLiteral("EmpNum")},
        {QStringLiteral("tbhEmployeeOvertime"), QStringLiteral("EmpNum")},
        {QStringLiteral("tbhEmployeeAttendance"), QStringLiteral("EmpNum")},
        // Education, memberships, accomplishments and memos.
        {QStringLiteral("tbhEmployeeEducation"), QStringLiteral("EmpNum")},
        {QStringLiteral("tbhEmployeeMembership"), QStringLiteral("EmpNum")},
        {QStringLiteral("tbhEmployeeAccomp"), QStringLiteral("EmpNum")},
        {QStringLiteral("tbhEmployeeMemo"), QStringLiteral("EmpNum")},
        // Medical records, trainings and examinations.
        {QStringLiteral("tbhMedicalRecord"), QStringLiteral("EmpNum")},
        {QStringLiteral("tbhTraining"), QStringLiteral("EmpNum")},
        {QStringLiteral("tbhExamination"), QStringLiteral("EmpNum")},
        // The notices of step increment.
        {QStringLiteral("tbhStepIncrement"), QStringLiteral("EmpNum")},
        // The save history of the employee file.
        {QStringLiteral("tbcEmployeeHistory"), QStringLiteral("EmpNum")},
    };
    return tables;
}

} // namespace Server
