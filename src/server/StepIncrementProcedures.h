#pragma once

#include "platform/db/Recordset.h"
#include "server/TableDeclaration.h"

#include <QStringList>

namespace Db {
class Connection;
}

namespace Server {

class Registry;

// The notices of step increment, one row per employee and effectivity date
// (tbhStepIncrement); a notice goes with its employee's master row. The save and delete
// below check more than the columns do and run the declaration's statements.
TableDeclaration stepIncrementTable();
// The values the save takes before the declared columns (unused).
constexpr int kStepIncrementUnusedValues = 2;
QStringList stepIncrementTableStatements();

//   MIRRANE_ServiceRecords_StepIncrements_Save  21 values: two unused leading values, the
//       employee number, the notice date, the effectivity date, department, designation,
//       merit steps, length-of-service steps, merit amount, length-of-service amount,
//       signatory, current grade and step, new grade and step, current and new monthly
//       rate, date of last promotion / entrance to duty, reason-for-change code, the user
//       who saved. Adds the notice or replaces the one of that employee and effectivity
//       date. An employee number that is not in the employee file and a missing or
//       impossible effectivity date are refused.
//   MIRRANE_ServiceRecords_StepIncrements_Employee_Get 'effectivity','number'
//       -> the notice: CurrentDate, Employee Name (the name, then the number in the last
//          10 characters), Effectivity, Department, Designation, MeritSteps,
//          ServiceSteps, MeritAmount, ServiceAmount, Director, SalaryGrade, SalaryStep,
//          SalaryGrade_New, SalaryStep_New, CurrentRate, NewRate, Employment, NatureCode
//   MIRRANE_ServiceRecords_StepIncrements_List 'effectivity'
//       -> Effectivity Date, Employee Name, Department, Designation of that date's
//          notices, by name
//   MIRRANE_ServiceRecords_StepIncrements_Delete 'effectivity','number'
//       -> removes that notice; one that is not there is refused
void registerStepIncrementProcedures(Registry &registry);

// The default signatory of a notice: Lastname, Firstname, MI of the active holder of
// plantilla item 1 (no row when there is none).
Db::Recordset selectExecutiveDirector(Db::Connection &connection);

} // namespace Server
