#pragma once

// The payroll switches. For now they are not read from the database; the company
// setup brings them.
class clsPayrollSetup
{
public:
    bool PayrollSetup();
};

// The one set of payroll switches, created on first use.
clsPayrollSetup &gPayrollSetup();
