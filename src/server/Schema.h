#pragma once

#include <QStringList>

namespace Server {

struct TableDeclaration;

// The statements of the schema steps that Migrations.cpp lists. Once a step is
// released its statements never change; later changes go into a new step.

// The employee master tbcMaster and its indexes.
QStringList masterTableStatements();
// One code table per pick list (tbcDepartment, tbcGender, tbcZIPCode, ...).
QStringList codeTableStatements();
// The rows a new database starts with: genders, civil statuses, leave codes, ...
QStringList codeTableSeedStatements();
// The employee record's own tables: provincial address, rate history, attendance
// data and leave usage.
QStringList employeeTableStatements();
// The first three of them, declared (their gets come from the declarations).
TableDeclaration provincialAddressTable();
TableDeclaration rateHistoryTable();
TableDeclaration attendanceDataTable();
// The company profile and the payroll switches (one row each, seeded), and the
// payroll's tax, SSS, Medicare and annual tax entries.
QStringList companyTableStatements();
// The dated salary-grade and tax tables (one sample version each), the working tax
// rows and the custom calendar statuses.
QStringList salaryTaxTableStatements();
// The employee's store charges, delays, allotted leaves and net pay per payroll.
QStringList employeeLedgerTableStatements();
// The first two of them, declared (their statements come from the declarations).
TableDeclaration employeeStoreTable();
TableDeclaration employeeDelayTable();
// The banks list of a new (or upgraded) database.
QStringList bankSeedStatements();
// The lists a clerk picks from and no window fills: companies, medical record types,
// allowance and attendance codes, courses, training and examination venues. Adds only
// the rows a database lacks. (Schema step 21; the company as it was seeded then.)
QStringList clerkListSeedStatements();
// The company of the service record lines that the employee file writes: the seeded
// company takes their code (moving the lines that named it by its old code), or is added
// under it. Adds or moves nothing when a company has that code.
QStringList companyCodeStatements();
// The lists a clerk picks from as a database has them now (the sample data): the
// company of companyCodeStatements() and the other lists of clerkListSeedStatements().
QStringList clerkListStatements();
// The appraisals and the technical-skill sets (staff and managers, seeded).
QStringList appraisalTableStatements();
// Both, declared: the appraisal's save and delete run its statements, the skills' get
// is the declaration's.
TableDeclaration staffAppraisalTable();
TableDeclaration techSkillTable();

} // namespace Server
