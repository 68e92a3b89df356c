#include "setup/clsCompanySetup.h"

#include "shell/frmMainMDIMirrane.h"
#include "shell/modMirrane.h"

bool clsCompanySetup::RefreshCompany()
{
    frmMainMDIMirrane::instance().setStatusPanelText(1, QStringLiteral("Current User: ") + gEmployeeName);
    return true;
}

clsCompanySetup &gCompanySetup()
{
    static clsCompanySetup instance;
    return instance;
}
