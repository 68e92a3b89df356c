#include "compensation/frmAllowance.h"

#include "bindora/PickList.h"
#include "bindora/clsBindora.h"
#include "compensation/frmAllowanceFile.h"
#include "compensation/frmDeleteAllowance.h"
#include "employee/ProfileHeader.h"
#include "employee/clsEmployeeProfile.h"
#include "platform/core/Clock.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FlexGrid.h"

#include "shell/CommandGuard.h"
#include "shell/WindowRegistry.h"
#include "shell/modMirrane.h"
#include <QPushButton>

#include <QDate>

namespace {

// The list's columns.
namespace Col {
enum { Code = 0, Description, Amount, DateGranted, Status, Calculation };
}

Shell::RecordFrameSettings declared()
{
    Shell::RecordFrameSettings s;
    s.caption = QStringLiteral(" Allowance List");
    s.title = QStringLiteral("Employee Allowance");
    s.topDivisor = 4;
    s.individualKey = QStringLiteral("keyEmployeesAllowanceIndividual");
    s.departmentKey = QStringLiteral("keyEmployeesAllowanceDepartment");
    s.repickKeys = {Qt::CTRL | Qt::Key_E, Qt::CTRL | Qt::Key_D};
    s.walkKeys = Shell::WalkKeys::CtrlPage;
    s.walksDepartment = false;
    s.records = [](const QString &number) { return gEmployeeProfile().GetAllowance(number, QString()); };
    s.visibleColumns
        = QStringLiteral("(0)(1)(2)(3)(4)(5)(6)(7)(8)(9)(10)(11)(12)(13)(14)(15)(16)(17)(18)(19)(20)(21)(22)(23)");
    s.header = ProfileHeaderOf;
    s.popup = true;
    s.actionKeys = {{Qt::CTRL | Qt::Key_A, QStringLiteral("keyAdd")}};
    return s;
}

QString mdy(const QString &text)
{
    const QDate date = QDate::fromString(text, QStringLiteral("MM/dd/yyyy"));
    return date.isValid() ? date.toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

} // namespace

frmAllowance::frmAllowance()
    : RecordFrame(declared())
{
}

bool frmAllowance::hasRow() const
{
    return isLoaded() && mshList && mshList->isEnabled() && mshList->Row() >= mshList->FixedRows();
}

void frmAllowance::recordAction(const QString &key)
{
    if (key == QLatin1String("keyAdd"))
        addNew();
    else if (key == QLatin1String("keyEdit"))
        ShowFileWindow();
    else if (key == QLatin1String("keyDelete"))
        removeCurrent();
}

void frmAllowance::runModal(Shell::MirraneWindow &dialog)
{
    const QString number = txtFileValue[0]->text();
    Hide();
    dialog.ShowModal();
    Show();
    Shell::RunCommand(QStringLiteral("Reading the allowances"), [&] { LoadEmployee(number); });
}

void frmAllowance::addNew()
{
    // Nothing to add to while no employee is on screen.
    if (!isLoaded() || txtFileValue[0]->text().trimmed().isEmpty())
        return;
    bool taken = false;
    Shell::RunCommand(QStringLiteral("The allowance codes"), [&] { taken = gBuild->objAllowCode.ShowList(); });
    if (!taken)
        return;
    auto &entry = Shell::Form<frmAllowanceFile>();
    entry.AllowanceCode = gBuild->objAllowCode.Code();
    entry.AllowanceTitle = entry.AllowanceCode + QStringLiteral(" - ") + gBuild->objAllowCode.Name();
    entry.Amount = QStringLiteral("0");
    entry.Empnum = txtFileValue[0]->text();
    entry.EmpName = txtFileValue[3]->text();
    entry.Status = QStringLiteral("1 - ACTIVE");
    entry.Calculation = QStringLiteral("01");
    entry.DateGranted = Core::Clock::today().toString(QStringLiteral("MM/dd/yyyy"));
    runModal(entry);
}

void frmAllowance::ShowFileWindow()
{
    if (!hasRow())
        return;
    const int row = mshList->Row();
    auto &entry = Shell::Form<frmAllowanceFile>();
    entry.AllowanceCode = mshList->TextMatrix(row, Col::Code);
    entry.AllowanceTitle = entry.AllowanceCode + QStringLiteral(" - ") + mshList->TextMatrix(row, Col::Description);
    entry.Amount = mshList->TextMatrix(row, Col::Amount);
    entry.Empnum = txtFileValue[0]->text();
    entry.EmpName = txtFileValue[3]->text();
    entry.Status = mshList->TextMatrix(row, Col::Status);
    entry.Calculation = mshList->TextMatrix(row, Col::Calculation);
    entry.DateGranted = mdy(mshList->TextMatrix(row, Col::DateGranted));
    runModal(entry);
}

void frmAllowance::removeCurrent()
{
    if (!hasRow())
        return;
    const int row = mshList->Row();
    auto &removal = Shell::Form<frmDeleteAllowance>();
    removal.AllowanceCode = mshList->TextMatrix(row, Col::Code);
    removal.AllowanceTitle = removal.AllowanceCode + QStringLiteral(" - ") + mshList->TextMatrix(row, Col::Description);
    removal.Empnum = txtFileValue[0]->text();
    removal.EmpName = txtFileValue[3]->text();
    removal.Status = mshList->TextMatrix(row, Col::Status);
    removal.DateGranted = mdy(mshList->TextMatrix(row, Col::DateGranted));
    runModal(removal);
}

void frmAllowance::onActivate()
{
    RecordFrame::onActivate();
    // The list takes the focus (its current row selected), then Close.
    if (mshList && mshList->isEnabled())
        mshList->setFocus(Qt::ActiveWindowFocusReason);
    if (cmdExit)
        cmdExit->setFocus(Qt::ActiveWindowFocusReason);
}
