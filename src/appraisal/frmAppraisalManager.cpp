/*
 * Opens the appraisal window on the manager appraisal definition.
 */
#include "appraisal/frmAppraisalManager.h"

frmAppraisalManager::frmAppraisalManager()
    : AppraisalWindow(Appraisal::managerAppraisal())
{
}
