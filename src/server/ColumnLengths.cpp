/*
 * Gathers every declared table into one list and derives, for each table, the lengths of its
 * bounded text columns. Tables that are not declared fall back to undeclaredColumnLengths(). Table
 * and column names are lower-cased on both sides, so lookups ignore case.
 */
#include "server/ColumnLengths.h"

#include "server/AuthorizationProcedures.h"
#include "server/CompensationProcedures.h"
#include "server/EmployeeFileProcedures.h"
#include "server/EmployeeSubListProcedures.h"
#include "server/HistoryRecordProcedures.h"
#include "server/HistorySheetProcedures.h"
#include "server/MasterTable.h"
#include "server/Migrations.h"
#include "server/PositionProcedures.h"
#include "server/SalaryTaxProcedures.h"
#include "server/Schema.h"
#include "server/ServiceRecordProcedures.h"
#include "server/StepIncrementProcedures.h"

namespace Server {

namespace {

// The master is declared by its columns and key alone, with no employee column.
TableDeclaration masterDeclaration()
{
    TableDeclaration master;
    master.table = QStringLiteral("tbcMaster");
    master.employeeColumn.clear();
    for (const MasterColumn &c : masterColumns())
        master.columns << c.column;
    master.key = {kMasterKey};
    return master;
}

} // namespace

const QList<TableDeclaration> &declaredTables()
{
    // Built once on first use and returned by reference thereafter.
    static const QList<TableDeclaration> tables = {
        masterDeclaration(),
        provincialAddressTable(),
        rateHistoryTable(),
        attendanceDataTable(),
        employeeStoreTable(),
        employeeDelayTable(),
        staffAppraisalTable(),
        techSkillTable(),
        authorizationTable(),
        dependentTable(),
        skillTable(),
        offenseTable(),
        leaveTable(),
        advanceLeaveTable(),
        educationTable(),
        membershipTable(),
        accompTable(),
        memoTable(),
        medicalRecordTable(),
        trainingTable(),
        examinationTable(),
        allowanceTable(),
        overtimeTable(),
        attendanceTable(),
        customCalendarStatusTable(),
        stepIncrementTable(),
        serviceRecordTable(),
        positionTable(),
        employeeHistoryTable(),
    };
    return tables;
}

QHash<QString, int> columnLengths(const QString &table)
{
    static const QHash<QString, QHash<QString, int>> declared = [] {
        QHash<QString, QHash<QString, int>> lengths;
        for (const TableDeclaration &t : declaredTables()) {
            // operator[] merges declarations that share a table name; insert lets a later length
            // replace an earlier one for the same column.
            QHash<QString, int> &columns = lengths[t.table.toLower()];
            for (const Column &c : t.columns) {
                // Non-text columns and TEXT columns (length 0) are skipped, so they are absent
                // from the result.
                if (c.type == Column::Type::Text && c.length > 0)
                    columns.insert(c.name.toLower(), c.length);
            }
        }
        return lengths;
    }();
    const QString name = table.toLower();
    const auto found = declared.constFind(name);
    // A table found in neither source gets an empty hash.
    return found != declared.constEnd() ? found.value() : undeclaredColumnLengths().value(name);
}

} // namespace Server
