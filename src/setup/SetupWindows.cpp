/*
 * Registers the five setup window types with the shell's window registry, then hands the employee
 * record a callback for the current payroll date, which reads it from the company setup each time
 * it is called rather than once here.
 */
#include "setup/SetupWindows.h"

#include "employee/clsEmployeeProfile.h"
#include "setup/clsCompanySetup.h"

#include "setup/frmCompanySetup.h"
#include "setup/frmCustomCalendarStatus.h"
#include "setup/frmSalaryList.h"
#include "setup/frmSalaryTable.h"
#include "setup/frmTaxTable.h"
#include "shell/WindowRegistry.h"

void registerSetupWindows()
{
    Shell::registerWindow<frmCompanySetup>();
    Shell::registerWindow<frmSalaryTable>();
    Shell::registerWindow<frmTaxTable>();
    Shell::registerWindow<frmSalaryList>();
    Shell::registerWindow<frmCustomCalendarStatus>();
    // The employee record asks the company profile for the current payroll date.
    clsEmployeeProfile::setPayrollDateSource([] { return gCompanySetup().GetCurrentPayrollDateByPass(); });
}
