#include "setup/clsPayrollSetup.h"

bool clsPayrollSetup::PayrollSetup()
{
    return true;
}

clsPayrollSetup &gPayrollSetup()
{
    static clsPayrollSetup instance;
    return instance;
}
