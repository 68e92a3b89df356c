#include "server/Schema.h"

namespace Server {

// The employee record's own tables beside tbcMaster. Every row belongs to one employee
// and goes with the employee's master row when that is deleted.
QStringList employeeTableStatements()
{
    return {
        // The provincial address, kept apart from the city address of the master row.
        QStringLiteral("CREATE TABLE tbcEmployeeProvAddress ("
                       " EmpNum VARCHAR(20) NOT NULL PRIMARY KEY REFERENCES tbcMaster (EmpNum) ON DELETE CASCADE,"
                       " Street VARCHAR(100),"
                       " Barangay VARCHAR(60),"
                       " ZIPCode VARCHAR(20))"),

        // The salary history: the monthly rate and the six allowance figures of each
        // period covered, one row per period.
        QStringLiteral("CREATE TABLE tbcEmployeeRateHistory ("
                       " EmpNum VARCHAR(20) NOT NULL REFERENCES tbcMaster (EmpNum) ON DELETE CASCADE,"
                       " DateCovered {DATE} NOT NULL,"
                       " MonthRate {MONEY} NOT NULL DEFAULT 0,"
                       " Longevity {MONEY} NOT NULL DEFAULT 0,"
                       " HazardPay {MONEY} NOT NULL DEFAULT 0,"
                       " PERA {MONEY} NOT NULL DEFAULT 0,"
                       " AdCom {MONEY} NOT NULL DEFAULT 0,"
                       " Laundry {MONEY} NOT NULL DEFAULT 0,"
                       " Subsistence {MONEY} NOT NULL DEFAULT 0,"
                       " PRIMARY KEY (EmpNum, DateCovered))"),

        // The allowance figures the attendance entry starts from.
        QStringLiteral("CREATE TABLE tbcEmployeeAttendanceData ("
                       " EmpNum VARCHAR(20) NOT NULL PRIMARY KEY REFERENCES tbcMaster (EmpNum) ON DELETE CASCADE,"
                       " PERA {MONEY} NOT NULL DEFAULT 0,"
                       " AdCom {MONEY} NOT NULL DEFAULT 0,"
                       " Laundry {MONEY} NOT NULL DEFAULT 0,"
                       " Subsistence {MONEY} NOT NULL DEFAULT 0,"
                       " HazardPay {MONEY} NOT NULL DEFAULT 0,"
                       " Longevity {MONEY} NOT NULL DEFAULT 0)"),

        // Vacation and sick leave days used, against the allotments of the master row.
        QStringLiteral("CREATE TABLE tbcEmployeeLeaveUsage ("
                       " EmpNum VARCHAR(20) NOT NULL PRIMARY KEY REFERENCES tbcMaster (EmpNum) ON DELETE CASCADE,"
                       " VLDays {DOUBLE} NOT NULL DEFAULT 0,"
                       " SLDays {DOUBLE} NOT NULL DEFAULT 0)"),
    };
}

} // namespace Server
