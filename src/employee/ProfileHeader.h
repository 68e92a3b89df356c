#pragma once

#include "shell/RecordFrame.h"

// The profile header of the per-employee record windows: loads the employee into
// gEmployeeProfile (GetEmployeeProfile; an unknown number gives empty values) and
// gives the number, the name "LAST, FIRST M.", and the descriptions of the civil
// status, department, position and gender from their pick lists, with the hiring date
// as the record holds it.
Shell::ProfileHeader ProfileHeaderOf(const QString &number);
