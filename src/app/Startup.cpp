#include "app/Startup.h"

#include "appraisal/AppraisalWindows.h"
#include "bindora/clsBindora.h"
#include "compensation/CompensationWindows.h"
#include "employee/AlertBadge.h"
#include "employee/EmployeeProfileWindows.h"
#include "employee/clsEmployeeProfile.h"
#include "employee_file/EmployeeFileWindows.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/ui/ActivationKeeper.h"
#include "platform/ui/Dialogs.h"
#include "portiva/clsPortiva.h"
#include "positions/PositionsWindows.h"
#include "records/RecordsWindows.h"
#include "reports/ReportsWindows.h"
#include "setup/SetupWindows.h"
#include "setup/clsCompanySetup.h"
#include "setup/clsPayrollSetup.h"
#include "shell/frmMainMDIMirrane.h"
#include "shell/modMirrane.h"
#include "shell/modMirraneMiscs.h"

#include <exception>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace App {

namespace {

const QString kTitle = QStringLiteral("Mirrane");

// Every window of the program, known by name to the dispatcher and the other openers.
void registerWindows()
{
    static const bool registered = [] {
        registerSetupWindows();
        registerEmployeeProfileWindows();
        registerEmployeeFileWindows();
        registerRecordsWindows();
        registerCompensationWindows();
        registerPositionsWindows();
        registerReportsWindows();
        registerAppraisalWindows();
        return true;
    }();
    Q_UNUSED(registered);
}

// The log-in checks the password's hash on a worker thread that fills tens of megabytes
// of fresh memory, while this thread may build the main window. Each growth of the heap
// meanwhile waits on that thread's page faults (both need the address space), which
// made the window's building several times slower; a heap that grows in steps of a few
// megabytes seldom needs to grow then.
void growHeapInSteps()
{
#ifdef __GLIBC__
    mallopt(M_TOP_PAD, 4 << 20);
#endif
}

// The steps after the rights check; any failure ends the start.
void openSession()
{
    // 7. The lookup component.
    gBuild = new Bindora::clsBindora;
    // 8.-10. The session's log-on values.
    gServerName = gLogin->ServerName();
    gDatabaseName = gClientEdition == QLatin1String(kClientEditionDavim) ? QStringLiteral("PAYROLL_HOSPITAL")
                                                                         : QStringLiteral("PAYROLL");
    gUserID = gLogin->UserID();
    gServerPassword = gLogin->ServerPassword();
    gUserCode = gLogin->EmployeeCode();
    // 11. The session database is the connection's default.
    gLogin->sqlconnection().setDefaultDatabase(gDatabaseName);
    // 12.-14. The lookup component's own connection and options.
    QString connectionString = BuildConnectionString(gConnectionSettings);
    gBuild->InitConnection(connectionString);
    gBuild->SetOptions(0, 0, 1);
    // 15. The company profile; its load finishes the main window's status bar.
    gCompanySetup().RefreshCompany();
    // 16. The payroll switches.
    gPayrollSetup().PayrollSetup();
    // 17. From here on the main window drives the program.
    frmMainMDIMirrane::instance().showMaximized();
}

} // namespace

StartupResult Main()
{
    growHeapInSteps();
    registerWindows();
    Ui::keepActivationWithInputFocus();
    // The main window releases the employee record between the lookup and the login
    // component. The company profile lives until the program ends.
    frmMainMDIMirrane::setComponentRelease([] { releaseEmployeeProfile(); });

    // 1.-4. Edition, login component, required department, log-in dialog.
    gClientEdition = QLatin1String(kClientEditionDavim);
    gLogin = new Portiva::clsPortiva;
    gLogin->setPasswordDeptCode(QStringLiteral("HR"));
    // The main window is built, without its load, while the clerk types in the log-in
    // window (failing that, while the password is checked); the font of the alert badges
    // that open with it and the database drivers are loaded then too.
    gLogin->setOnFirstAttempt([] {
        frmMainMDIMirrane::prepare();
        AlertBadge::loadFont();
        Db::Connection::loadDrivers();
    });
    gLogin->ShowMain();

    // 5. A cancelled log-in ends the program.
    if (!gLogin->Connected()) {
        ShowMessage(QStringLiteral("Program has been cancelled!"), Ui::Msg::OkOnly, kTitle);
        return StartupResult::Cancelled;
    }
    gEmployeeCode = gLogin->EmployeeCode();
    gEmployeeName = gLogin->EmployeeName();

    // 6. Only the HR office and the "00" department may use the program.
    const QString department = gLogin->PasswordDeptCode();
    if (department != QLatin1String("00") && department != QLatin1String("HR")) {
        ShowMessage(QStringLiteral("Unauthorized User!"), Ui::Msg::OkOnly, kTitle);
        return StartupResult::Unauthorized;
    }

    try {
        openSession();
    } catch (const Db::Error &e) {
        ShowMessage(QStringLiteral("The program cannot start.\n\n%1").arg(e.message()), Ui::Msg::Critical, kTitle);
        return StartupResult::Failed;
    } catch (const std::exception &e) {
        ShowMessage(QStringLiteral("The program cannot start.\n\n%1").arg(QString::fromLocal8Bit(e.what())),
            Ui::Msg::Critical, kTitle);
        return StartupResult::Failed;
    }
    return StartupResult::Running;
}

void Shutdown()
{
    // The main window's unload releases the components when the user closes it; what is
    // left here is a run that never got that far (a failed start, a test).
    frmMainMDIMirrane::release();
    delete gBuild;
    gBuild = nullptr;
    delete gLogin;
    gLogin = nullptr;
}

} // namespace App
