#include "server/Schema.h"

namespace Server {

// The employee's payroll-side ledgers: store charges, delays, allotted leaves and the
// net pay of each payroll. The payroll writes the delays and the net pay; this program
// reads them. Every row belongs to one employee and goes with the master row.
QStringList employeeLedgerTableStatements()
{
    return {
        // Charges at the institution's store, paid off through payroll deductions.
        QStringLiteral("CREATE TABLE tbpEmployeeStore ("
                       " EmpNum VARCHAR(20) NOT NULL REFERENCES tbcMaster (EmpNum) ON DELETE CASCADE,"
                       " ChargeNum VARCHAR(30) NOT NULL,"
                       " ChargeDate {DATE},"
                       " PayrollDate {DATE},"
                       " Description VARCHAR(100),"
                       " Amount {MONEY} NOT NULL DEFAULT 0,"
                       " Deduction {MONEY} NOT NULL DEFAULT 0,"
                       " Balance {MONEY} NOT NULL DEFAULT 0,"
                       " Remarks VARCHAR(200),"
                       " Terms INTEGER NOT NULL DEFAULT 0,"
                       " PRIMARY KEY (EmpNum, ChargeNum))"),
        QStringLiteral("CREATE INDEX ixEmployeeStorePayroll ON tbpEmployeeStore (PayrollDate)"),

        // Minutes late on a working day, with the payroll that deducts them.
        QStringLiteral("CREATE TABLE tbpEmployeeDelay ("
                       " EmpNum VARCHAR(20) NOT NULL REFERENCES tbcMaster (EmpNum) ON DELETE CASCADE,"
                       " DelayDate {DATE} NOT NULL,"
                       " PayrollDate {DATE},"
                       " Minutes INTEGER NOT NULL DEFAULT 0,"
                       " PRIMARY KEY (EmpNum, DelayDate))"),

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
