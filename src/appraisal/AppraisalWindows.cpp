#include "appraisal/AppraisalWindows.h"

#include "appraisal/frmAppraisalManager.h"
#include "shell/WindowRegistry.h"

void registerAppraisalWindows()
{
    Shell::registerWindow<frmAppraisalManager>();
}
