#pragma once

#include "server/TableDeclaration.h"

#include <QDate>
#include <QStringList>

namespace Server {

class Registry;

// The employee file's sub-lists: dependents, special skills, offenses, the leave ledger
// and the advance leaves, one table each. Every get returns the columns the employee
// file reads by position first (descriptions of the codes, dates "MM/dd/yyyy"), then the
// codes themselves:
//
//   sp_GetEmployeeDependents 'number' -> DependentName, Age, BirthDate, CivilStatus,
//                                        Relationship, Qualified, CivilStatusCode,
//                                        RelationshipCode, EmpNum (by name)
//   sp_SaveEmployeeDependent 'number','name','birthdate','civil status','relationship',
//                            'age','qualified'                (key: number and name)
//   sp_DeleteEmployeeDependent 'number','name'
//   sp_GetEmployeeSkill 'number'      -> Skill, SkillCode, EmpNum (by description)
//   sp_SaveEmployeeSkill / sp_DeleteEmployeeSkill 'number','skill code'
//   sp_GetEmployeeOffense 'number'    -> Offense, Penalty, DateFrom, DateTo, OffenseCode,
//                                        EmpNum (newest first)
//   sp_SaveEmployeeOffense 'number','code','penalty','from','to'  (key: number, code, dates)
//   sp_DeleteEmployeeOffense 'number','code','from','to'
//   sp_GetEmployeeLeave 'number'      -> LeaveCode, Leave, DateFrom, DateTo, LeaveStatus,
//   sp_GetLeavesAdvance 'number'         Remarks, HalfDay, WithoutPay, Days, EmpNum (by start)
//   sp_SaveEmployeeLeave / sp_SaveEmployeeLeaveAdvance 'number','code','from','to',
//                            'status','remarks','half day','without pay'
//                                                              (key: number, code, dates)
//   sp_DeleteEmployeeLeave / sp_DeleteEmployeeLeaveAdvance 'number','code','from','to'
//   sp_GetEmployeeLeaveUsage 'number' -> VLDays, SLDays: the days of the ledger's paid
//                                        vacation ("801") and sick ("800") leaves
//
// A save refuses an empty key, a missing date and a range that ends before it starts.
// A leave line keeps the days it counts (`leaveDays`), so the usage is the ledger's sum.
double leaveDays(const QDate &start, const QDate &end, bool halfDay);

// The leave codes with an allotment on the master record.
inline constexpr char kVacationLeaveCode[] = "801";
inline constexpr char kSickLeaveCode[] = "800";

TableDeclaration dependentTable();
TableDeclaration skillTable();
TableDeclaration offenseTable();
TableDeclaration leaveTable();
TableDeclaration advanceLeaveTable();

// The five tables, for a migration step.
QStringList employeeSubListTableStatements();

void registerEmployeeSubListProcedures(Registry &registry);

} // namespace Server
