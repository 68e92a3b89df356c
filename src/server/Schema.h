#pragma once

#include <QStringList>

namespace Server {

// The statements of the schema steps that Migrations.cpp lists. Once a step is
// released its statements never change; later changes go into a new step.

// The employee master tbcMaster and its indexes.
QStringList masterTableStatements();
// One code table per pick list (tbcDepartment, tbcGender, tbcZIPCode, ...).
QStringList codeTableStatements();
// The rows a new database starts with: genders, civil statuses, leave codes, ...
QStringList codeTableSeedStatements();

} // namespace Server
