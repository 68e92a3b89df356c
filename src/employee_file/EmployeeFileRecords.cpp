#include "employee_file/frmEmployeeFile.h"

#include "bindora/clsBindora.h"
#include "employee/clsAge.h"
#include "employee/clsEmployeeProfile.h"
#include "employee_file/EmployeeFileFields.h"
#include "employee_file/EmployeeSubLists.h"
#include "employee_file/RateConversion.h"
#include "platform/core/Clock.h"
#include "platform/core/Convert.h"
#include "platform/db/Call.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyboardMovement.h"
#include "platform/ui/MemoBox.h"
#include "server/Migrations.h"
#include "setup/clsCompanySetup.h"
#include "setup/clsPayrollSetup.h"
#include "shell/CommandGuard.h"
#include "shell/WindowKit.h"
#include "shell/WindowRegistry.h"
#include "shell/frmMainMDIMirrane.h"
#include "shell/modEmployeeLists.h"
#include "shell/modGridFunctions.h"
#include "shell/modMirrane.h"
#include "shell/modMirraneMiscs.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using EmployeeFile::EmployeeFileState;
#include "employee_file/EmployeeFileKit.h"

using namespace EmployeeFile;
using namespace EmployeeFile::Kit;
using Kind = Ui::Field::Kind;

// ---- Record buttons ----------------------------------------------------------------

void frmEmployeeFile::FileClick(int index)
{
    if (!body() || index < 0 || index > 9)
        return;
    Shell::OpenForEmployee(QLatin1String(kRecordWindows[index]), box(EmpNumBox));
}

void frmEmployeeFile::ProvAddressClick()
{
    if (!body())
        return;
    Shell::MirraneWindow &address = Shell::Window(QStringLiteral("frmProvAddress"));
    address.setProtocolProperty("Empnum", box(EmpNumBox));
    address.ShowModal();
}

void frmEmployeeFile::AdvanceLeaveClick()
{
    if (!body())
        return;
    Shell::MirraneWindow &advance = Shell::Window(QStringLiteral("frmLeavesAdvance"));
    advance.setProtocolProperty("GetEmpnum", box(EmpNumBox));
    advance.ShowModal();
}
