/*
 * Opens the appraisal window on the staff appraisal definition.
 */
#include "appraisal/frmAppraisalStaff.h"

frmAppraisalStaff::frmAppraisalStaff()
    : AppraisalWindow(Appraisal::staffAppraisal())
{
}
