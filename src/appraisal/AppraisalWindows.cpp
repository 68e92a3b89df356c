/*
 * Registers the manager and staff appraisal windows with the shell's window registry.
 */
#include "appraisal/AppraisalWindows.h"

#include "appraisal/frmAppraisalManager.h"
#include "appraisal/frmAppraisalStaff.h"
#include "shell/WindowRegistry.h"

void registerAppraisalWindows()
{
    Shell::registerWindow<frmAppraisalManager>();
    Shell::registerWindow<frmAppraisalStaff>();
}
