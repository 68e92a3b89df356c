/*
 * Shows an employee's overtime lines in a record frame, with a payroll-date picker that narrows
 * the list and Ctrl+A, Ctrl+E and Ctrl+D to add, edit and delete a line. declared() hands the base
 * frame its keys, captions and the loader of the list. Add and edit fill the shared
 * frmOvertimeFile form, either with defaults or from the current grid row. They then hide this
 * window while that form runs modal and reload the list afterwards. Delete removes the current
 * line through the overtime table's remove procedure, keyed by the employee and the line id. The
 * positions in Col must match the order of the columns that GetOvertime returns.
 */
#include "compensation/frmOvertime.h"

#include "compensation/frmOvertimeFile.h"
#include "employee/ProfileHeader.h"
#include "employee/clsEmployeeProfile.h"
#include "platform/core/Clock.h"
#include "platform/db/Call.h"
#include "platform/db/Connection.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FlexGrid.h"
#include "server/CompensationProcedures.h"
#include "setup/clsCompanySetup.h"
#include "shell/CommandGuard.h"
#include "shell/WindowRegistry.h"
#include "shell/modGridFunctions.h"
#include "shell/modMirrane.h"
#include "shell/modMirraneMiscs.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTime>

namespace {

const QString kTitle = QStringLiteral("Employee Overtime");
// Every column of the list but the version of its lines.
const QString kVisible = QStringLiteral("(0)(1)(2)(3)(4)(5)(6)(7)(8)(9)(10)");
const QString kCaption = QStringLiteral(" List of Overtime (");

// The list's columns.
namespace Col {
// The positions 0 to 10, in the same order as kVisible.
enum { EmpNum = 0, Description, DateRendered, Hours, StartTime, StopTime, Type, PayrollDate, Status, Id, Code };
}

// These settings are passed to the base constructor, before any control exists.
Shell::RecordFrameSettings declared()
{
    Shell::RecordFrameSettings s;
    s.caption = QStringLiteral(" Overtimes");
    s.title = kTitle;
    s.emptyMessage = QStringLiteral("There are no registered employees for this department.");
    s.topDivisor = 2;
    s.individualKey = QStringLiteral("keyEmployeesOvertimeIndividual");
    s.departmentKey = QStringLiteral("keyEmployeesOvertimeDepartment");
    s.repickKeys = {Qt::CTRL | Qt::Key_M, Qt::CTRL | Qt::Key_R};
    // The tips name the keys that re-pick here (Ctrl+E and Ctrl+D open and delete a line).
    s.individualTip = QStringLiteral("Choose another Employee (Ctrl-M)");
    s.departmentTip = QStringLiteral("Choose another Department (Ctrl-R)");
    s.walkKeys = Shell::WalkKeys::CtrlPage;
    s.walkCaptions = {QStringLiteral("Next        "), QStringLiteral("        Back")};
    s.closeCaption = QStringLiteral("        Close");
    s.closeTip = QStringLiteral("Exit this window (Esc)");
    s.listCaption = kCaption;
    // This makes the same call as RefreshList, with an empty payroll date.
    s.records = [](const QString &number) { return gEmployeeProfile().GetOvertime(number, QString()); };
    s.visibleColumns = kVisible;
    s.header = ProfileHeaderOf;
    s.popup = true;
    // The key names here are the ones recordAction dispatches on.
    s.actionKeys = {{Qt::CTRL | Qt::Key_A, QStringLiteral("keyAdd")},
        {Qt::CTRL | Qt::Key_D, QStringLiteral("keyDelete")}, {Qt::CTRL | Qt::Key_E, QStringLiteral("keyEdit")}};
    return s;
}

// The company's payroll date; today when it is missing or no date, after a warning
// when the date goes into a new line.
QDate payrollDate(bool warn)
{
    const QDate date = QDate::fromString(gCompanySetup().PayrollDate(), QStringLiteral("MM/dd/yyyy"));
    if (date.isValid())
        return date;
    if (warn) {
        ShowMessage(QStringLiteral("The company's payroll date is not set or is not a date. Today's date is used "
                                   "instead; please check the company profile."),
            Ui::Msg::Exclamation, kTitle);
    }
    return Core::Clock::today();
}

// The text is trimmed, then tried with and without seconds. For example, " 07:05:30 " fails the
// first format, parses with the second and comes back as "07:05". Text that fits neither format
// gives an empty string.
QString hhmm(const QString &text)
{
    QTime time = QTime::fromString(text.trimmed(), QStringLiteral("HH:mm"));
    if (!time.isValid())
        time = QTime::fromString(text.trimmed(), QStringLiteral("HH:mm:ss"));
    return time.isValid() ? time.toString(QStringLiteral("HH:mm")) : QString();
}

} // namespace

frmOvertime::frmOvertime()
    : RecordFrame(declared())
{
}

void frmOvertime::setupControls(QWidget *body)
{
    // The base builds the list first. Its headings are then renamed by the column names the
    // records carry.
    RecordFrame::setupControls(body);
    mshList->setHeadingWords({{QStringLiteral("EmpNum"), QStringLiteral("Emp #")},
        {QStringLiteral("DateRendered"), QStringLiteral("Date Rendered")},
        {QStringLiteral("StartTime"), QStringLiteral("Start Time")},
        {QStringLiteral("StopTime"), QStringLiteral("Stop Time")}, {QStringLiteral("TypeOfOT"), QStringLiteral("Type")},
        {QStringLiteral("PayrollDate"), QStringLiteral("Payroll Date")},
        {QStringLiteral("OvertimeId"), QStringLiteral("Line #")}, {QStringLiteral("OTCode"), QStringLiteral("Code")}});
}

void frmOvertime::buildContent(QWidget *area)
{
    auto *row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    cmdLoadNewDate = new QPushButton(QStringLiteral("Payroll Date"), area);
    cmdLoadNewDate->setObjectName(QStringLiteral("cmdLoadNewDate"));
    // The button is not auto-default, so pressing Enter elsewhere in the frame does not press it.
    cmdLoadNewDate->setAutoDefault(false);
    dtpPayrollDate = new QDateEdit(area);
    dtpPayrollDate->setObjectName(QStringLiteral("dtpPayrollDate"));
    dtpPayrollDate->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    dtpPayrollDate->setCalendarPopup(true);
    row->addWidget(cmdLoadNewDate);
    row->addWidget(dtpPayrollDate);
    connect(cmdLoadNewDate, &QPushButton::clicked, this, &frmOvertime::LoadNewDate);
}

void frmOvertime::onLoad()
{
    RecordFrame::onLoad();
    if (!body())
        return;
    // The picker starts at the company's payroll date, or at today's date if that one is unusable.
    Shell::RunCommand(QStringLiteral("Reading the payroll date"), [&] { dtpPayrollDate->setDate(payrollDate(false)); });
}

void frmOvertime::LoadNewDate()
{
    if (!body())
        return;
    // The employee number is read before the command runs, and the lambda captures it by
    // reference.
    const QString number = txtFileValue[0]->text();
    Shell::RunCommand(QStringLiteral("Reading the overtimes"), [&] {
        Db::Recordset &set
            = gEmployeeProfile().GetOvertime(number, dtpPayrollDate->date().toString(QStringLiteral("MM/dd/yyyy")));
        FillGrid(*mshList, set, kVisible, QString());
        // The pointer shows CurrentIndex + 1, so with CurrentIndex 2 and EmployeeCount 5 it reads
        // "3 of 5". The caption gains the record count, so four lines give " List of Overtime
        // (4)".
        txtPointer->setText(QStringLiteral("%1 of %2").arg(CurrentIndex + 1).arg(EmployeeCount));
        fmeList->setTitle(kCaption + QString::number(set.recordCount()) + QLatin1Char(')'));
    });
}

void frmOvertime::RefreshList()
{
    if (!body())
        return;
    const QString number = txtFileValue[0]->text();
    // Unlike LoadNewDate, this passes an empty payroll date and leaves the pointer and caption
    // untouched.
    Shell::RunCommand(QStringLiteral("Reading the overtimes"),
        [&] { FillGrid(*mshList, gEmployeeProfile().GetOvertime(number, QString()), kVisible, QString()); });
}

bool frmOvertime::hasRow() const
{
    // A row counts only past the fixed heading rows, and only while the grid is enabled and the
    // window is loaded.
    return isLoaded() && mshList && mshList->isEnabled() && mshList->Row() >= mshList->FixedRows();
}

void frmOvertime::recordAction(const QString &key)
{
    if (key == QLatin1String("keyAdd")) {
        // Nothing to add to while no employee is on screen.
        if (!isLoaded() || txtFileValue[0]->text().trimmed().isEmpty())
            return;
        // ActionMade is 0 for a new line and 1 for an edit. It is set before the entry is filled
        // and shown.
        Shell::Form<frmOvertimeFile>().ActionMade = 0;
        fillEntry(false);
        ShowFileWindow();
    } else if (key == QLatin1String("keyEdit")) {
        if (!hasRow())
            return;
        Shell::Form<frmOvertimeFile>().ActionMade = 1;
        fillEntry(true);
        ShowFileWindow();
    } else if (key == QLatin1String("keyDelete")) {
        // removeCurrent does its own row check and confirmation.
        removeCurrent();
    }
}

void frmOvertime::fillEntry(bool currentRow)
{
    auto &entry = Shell::Form<frmOvertimeFile>();
    entry.Empnum = txtFileValue[0]->text();
    entry.setEmployee(loadedEmployee());
    // A new line starts with today's date, start and end both at the current minute, type "S",
    // status "1", amount "0" and no version.
    if (!currentRow) {
        const QString now = Core::Clock::now().time().toString(QStringLiteral("HH:mm"));
        entry.Code.clear();
        entry.DateRendered = Core::Clock::today().toString(QStringLiteral("MM/dd/yyyy"));
        entry.StartTime = now;
        entry.EndTime = now;
        entry.TypeOFOT = QStringLiteral("S");
        entry.PayrollDate = dtpPayrollDate->date().toString(QStringLiteral("MM/dd/yyyy"));
        QString payroll;
        Shell::RunCommand(QStringLiteral("Reading the payroll date"),
            [&] { payroll = payrollDate(true).toString(QStringLiteral("MM/dd/yyyy")); });
        // payrollDate always returns a valid date, so the payroll text is empty only when the
        // command did not finish. The picker's date then stays.
        if (!payroll.isEmpty())
            entry.PayrollDate = payroll;
        entry.Status = QStringLiteral("1");
        entry.Amount = QStringLiteral("0");
        entry.RowVersion.clear();
        return;
    }
    const int row = mshList->Row();
    // The code as the line stores it.
    entry.Code = mshList->TextMatrix(row, Col::Code);
    entry.DateRendered = mshList->TextMatrix(row, Col::DateRendered);
    // Times from the grid are cut to "HH:mm". A time that does not parse arrives empty.
    entry.StartTime = hhmm(mshList->TextMatrix(row, Col::StartTime));
    entry.EndTime = hhmm(mshList->TextMatrix(row, Col::StopTime));
    entry.TypeOFOT = mshList->TextMatrix(row, Col::Type);
    entry.PayrollDate = mshList->TextMatrix(row, Col::PayrollDate);
    entry.Status = mshList->TextMatrix(row, Col::Status);
    // The entry's amount is taken from the Hours column.
    entry.Amount = mshList->TextMatrix(row, Col::Hours);
    entry.RowVersion = mshList->cellText(row, QStringLiteral("RowVersion"));
}

void frmOvertime::ShowFileWindow()
{
    Hide();
    // ShowModal blocks until the entry closes. Only then does this window come back.
    Shell::Form<frmOvertimeFile>().ShowModal();
    Show();
    // The lines as they are now, saved or not: a line opened again shows what another
    // clerk saved meanwhile, with its version.
    RefreshList();
}

void frmOvertime::removeCurrent()
{
    if (!hasRow())
        return;
    if (ShowMessage(QStringLiteral("Are you sure you want to ERASE this file?"), Ui::Msg::YesNo, kTitle)
        != Ui::Msg::AnswerYes)
        return;
    const int row = mshList->Row();
    // The line by the employee shown and the line's id.
    static const Server::TableDeclaration lines = Server::overtimeTable();
    const Db::Call call
        = lines.call(lines.remove.name, lines.remove.arguments, [this, row](const Server::Column &column) {
              // Every argument of the remove procedure gets the employee number as text, except
              // OvertimeId, which gets the row's line id as an integer.
              return column.name == QLatin1String("OvertimeId")
                  ? Db::Value::integer(mshList->TextMatrix(row, Col::Id).toLongLong())
                  : Db::Value::text(txtFileValue[0]->text());
          });
    // The count starts at -1. If the command does not finish, it stays -1 and no message is shown.
    // An empty result sets it to 0, which is reported as "not found".
    qint64 removed = -1;
    Shell::RunCommand(QStringLiteral("Deleting the overtime"), [&] {
        Db::Recordset result = SessionConnection().execute(call);
        removed = result.eof() ? 0 : result.integer("Deleted");
    });
    if (removed < 0)
        return;
    if (removed == 0)
        ShowMessage(QStringLiteral(
                        "This overtime line was not found: it may have been deleted already, in another window or by "
                        "another user."),
            Ui::Msg::Information, kTitle);
    else
        ShowMessage(QStringLiteral("File has been successfully deleted."), Ui::Msg::Information, kTitle);
    // The list is reloaded after either message.
    RefreshList();
}

void frmOvertime::onActivate()
{
    RecordFrame::onActivate();
    // The list takes the focus (its current row selected), then Close.
    if (mshList && mshList->isEnabled())
        mshList->setFocus(Qt::ActiveWindowFocusReason);
    if (cmdExit)
        cmdExit->setFocus(Qt::ActiveWindowFocusReason);
}
