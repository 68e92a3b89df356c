#include "server/Schema.h"
#include "server/TableDeclaration.h"

namespace Server {

namespace {

using Type = Column::Type;

Column text(const char *name, int length)
{
    return {QLatin1String(name), Type::Text, length};
}

Column typed(const char *name, Type type)
{
    return {QLatin1String(name), type};
}

} // namespace

TableDeclaration employeeStoreTable()
{
    // Charges at the institution's store, paid off through payroll deductions. The get
    // (one payroll or all) and the save (which checks the charge first) are written out.
    TableDeclaration t;
    t.table = QStringLiteral("tbpEmployeeStore");
    t.columns
        = {text("EmpNum", 20), text("ChargeNum", 30), typed("ChargeDate", Type::Date), typed("PayrollDate", Type::Date),
            text("Description", 100), typed("Amount", Type::Money), typed("Deduction", Type::Money),
            typed("Balance", Type::Money), text("Remarks", 200), typed("Terms", Type::Integer)};
    t.key = {QStringLiteral("EmpNum"), QStringLiteral("ChargeNum")};
    t.getColumns = {QStringLiteral("ChargeNum"), QStringLiteral("ChargeDate"), QStringLiteral("PayrollDate"),
        QStringLiteral("Description"), QStringLiteral("Amount"), QStringLiteral("Deduction"), QStringLiteral("Balance"),
        QStringLiteral("Remarks"), QStringLiteral("Terms")};
    for (const Column &c : std::as_const(t.columns))
        t.save.arguments << c.name;
    return t;
}

TableDeclaration employeeDelayTable()
{
    // Minutes late on a working day, with the payroll that deducts them. The payroll
    // writes them; the get (one payroll or all) is written out.
    TableDeclaration t;
    t.table = QStringLiteral("tbpEmployeeDelay");
    t.columns = {text("EmpNum", 20), typed("DelayDate", Type::Date), typed("PayrollDate", Type::Date),
        typed("Minutes", Type::Integer)};
    t.key = {QStringLiteral("EmpNum"), QStringLiteral("DelayDate")};
    t.getColumns = {QStringLiteral("DelayDate"), QStringLiteral("Minutes"), QStringLiteral("PayrollDate")};
    return t;
}

// The employee's payroll-side ledgers: store charges, delays, allotted leaves and the
// net pay of each payroll. The payroll writes the delays and the net pay; this program
// reads them. Every row belongs to one employee and goes with the master row.
QStringList employeeLedgerTableStatements()
{
    return {
        employeeStoreTable().createStatement(),
        QStringLiteral("CREATE INDEX ixEmployeeStorePayroll ON tbpEmployeeStore (PayrollDate)"),

        employeeDelayTable().createStatement(),

        // Vacation and sick leave days allotted to the employee for a year.
        QStringLiteral("CREATE TABLE tbcEmployeeAllotedLeave ("
                       " EmpNum VARCHAR(20) NOT NULL REFERENCES tbcMaster (EmpNum) ON DELETE CASCADE,"
                       " LeaveYear INTEGER NOT NULL,"
                       " VacationLeave {DOUBLE} NOT NULL DEFAULT 0,"
                       " SickLeave {DOUBLE} NOT NULL DEFAULT 0,"
                       " PRIMARY KEY (EmpNum, LeaveYear))"),

        // The outcome of each payroll per employee, by payroll date and pay group.
        QStringLiteral("CREATE TABLE tbpEmployeeNetPay ("
                       " PayrollDate {DATE} NOT NULL,"
                       " PayGroup VARCHAR(10) NOT NULL,"
                       " EmpNum VARCHAR(20) NOT NULL REFERENCES tbcMaster (EmpNum) ON DELETE CASCADE,"
                       " GrossPay {MONEY} NOT NULL DEFAULT 0,"
                       " Deductions {MONEY} NOT NULL DEFAULT 0,"
                       " NetPay {MONEY} NOT NULL DEFAULT 0,"
                       " PRIMARY KEY (PayrollDate, PayGroup, EmpNum))"),
        QStringLiteral("CREATE INDEX ixEmployeeNetPayEmployee ON tbpEmployeeNetPay (EmpNum)"),
    };
}

} // namespace Server
