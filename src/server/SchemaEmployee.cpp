#include "server/Schema.h"
#include "server/TableDeclaration.h"

namespace Server {

namespace {

using Type = Column::Type;

Column text(const char *name, int length)
{
    return {QLatin1String(name), Type::Text, length};
}

Column money(const char *name)
{
    return {QLatin1String(name), Type::Money};
}

} // namespace

TableDeclaration provincialAddressTable()
{
    // The provincial address, kept apart from the city address of the master row.
    TableDeclaration t;
    t.table = QStringLiteral("tbcEmployeeProvAddress");
    t.columns = {text("EmpNum", 20), text("Street", 100), text("Barangay", 60), text("ZIPCode", 20)};
    t.key = {QStringLiteral("EmpNum")};
    t.get = {QStringLiteral("sp_GetEmployeeProvAddress"), {QStringLiteral("EmpNum")}, {}};
    t.getColumns = {QStringLiteral("Street"), QStringLiteral("Barangay"), QStringLiteral("ZIPCode")};
    // Written out: it names a missing employee and stores blanks as NULL.
    t.save = {QString(),
        {QStringLiteral("EmpNum"), QStringLiteral("Street"), QStringLiteral("Barangay"), QStringLiteral("ZIPCode")},
        {}};
    return t;
}

TableDeclaration rateHistoryTable()
{
    // The salary history: the monthly rate and the six allowance figures of each period
    // covered, one row per period.
    TableDeclaration t;
    t.table = QStringLiteral("tbcEmployeeRateHistory");
    t.columns = {text("EmpNum", 20), {QStringLiteral("DateCovered"), Type::Date}, money("MonthRate"),
        money("Longevity"), money("HazardPay"), money("PERA"), money("AdCom"), money("Laundry"), money("Subsistence")};
    t.key = {QStringLiteral("EmpNum"), QStringLiteral("DateCovered")};
    t.get
        = {QStringLiteral("sp_GetEmployeeRateHistory"), {QStringLiteral("EmpNum")}, QStringLiteral("DateCovered DESC")};
    t.getColumns = {QStringLiteral("DateCovered"), QStringLiteral("MonthRate"), QStringLiteral("Longevity"),
        QStringLiteral("HazardPay"), QStringLiteral("PERA"), QStringLiteral("AdCom"), QStringLiteral("Laundry"),
        QStringLiteral("Subsistence")};
    return t;
}

TableDeclaration attendanceDataTable()
{
    // The allowance figures the attendance entry starts from.
    TableDeclaration t;
    t.table = QStringLiteral("tbcEmployeeAttendanceData");
    t.columns = {text("EmpNum", 20), money("PERA"), money("AdCom"), money("Laundry"), money("Subsistence"),
        money("HazardPay"), money("Longevity")};
    t.key = {QStringLiteral("EmpNum")};
    t.get = {QStringLiteral("sp_GetAttendanceData"), {QStringLiteral("EmpNum")}, {}};
    t.getColumns = {QStringLiteral("PERA"), QStringLiteral("AdCom"), QStringLiteral("Laundry"),
        QStringLiteral("Subsistence"), QStringLiteral("HazardPay"), QStringLiteral("Longevity")};
    return t;
}

// The employee record's own tables beside tbcMaster. Every row belongs to one employee
// and goes with the employee's master row when that is deleted.
QStringList employeeTableStatements()
{
    return {
        provincialAddressTable().createStatement(),
        rateHistoryTable().createStatement(),
        attendanceDataTable().createStatement(),
        // Vacation and sick leave days used, against the allotments of the master row.
        QStringLiteral("CREATE TABLE tbcEmployeeLeaveUsage ("
                       " EmpNum VARCHAR(20) NOT NULL PRIMARY KEY REFERENCES tbcMaster (EmpNum) ON DELETE CASCADE,"
                       " VLDays {DOUBLE} NOT NULL DEFAULT 0,"
                       " SLDays {DOUBLE} NOT NULL DEFAULT 0)"),
    };
}

} // namespace Server
