/*
 * Lists the service record lines of one employee, or of a department's employees, on top of
 * Shell::RecordFrame, whose settings fix the columns, keys and the recordset read for an employee
 * number. Ctrl+N, Ctrl+E and Ctrl+D arrive as key names in recordAction. Add and edit fill the
 * public fields of the frmServiceRecordFile instance, hide this list and show that entry window.
 * Delete builds the table's remove call from the current row, runs it on the session connection
 * and then refills the grid with the same column sets as the first fill.
 */
#include "records/frmServiceRecord.h"

#include "employee/ProfileHeader.h"
#include "employee/clsEmployeeProfile.h"
#include "platform/core/Convert.h"
#include "platform/core/Currency.h"
#include "platform/db/Connection.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FlexGrid.h"
#include "records/frmServiceRecordFile.h"
#include "server/ServiceRecordProcedures.h"
#include "shell/CommandGuard.h"
#include "shell/WindowKit.h"
#include "shell/WindowRegistry.h"
#include "shell/modGridFunctions.h"
#include "shell/modMirrane.h"
#include "shell/modMirraneMiscs.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

namespace {

const QString kTitle = QStringLiteral("Employee Service Record");
// Both column sets are passed to the frame settings and again to FillGrid after a delete, so the
// refilled grid shows and formats the same columns as the first fill.
const QString kVisible = QStringLiteral("(1)(2)(21)(22)(23)");
const QString kFormatted = QStringLiteral("(1)(2)(4)(6)(11)(12)(13)(14)(15)(16)(17)(18)");

// The lines of `number`, each with its version, which the entry window's correction
// claims.
Shell::RecordFrameSettings serviceRecordSettings()
{
    Shell::RecordFrameSettings s;
    s.caption = QStringLiteral(" Service Record");
    s.title = kTitle;
    s.emptyMessage = QStringLiteral("There are no registered employees for this department.");
    s.topDivisor = 2;
    s.individualKey = QStringLiteral("keyEmployeesServiceRecordIndividual");
    s.departmentKey = QStringLiteral("keyEmployeesServiceRecordDepartment");
    s.repickKeys = {Qt::Key_F9, Qt::Key_F10};
    s.repickLabels = {QStringLiteral("F9"), QStringLiteral("F10")};
    s.walkKeys = Shell::WalkKeys::F3F4;
    s.walkLabels = true;
    s.closeCaption = QStringLiteral(" ESC - Close");
    // DeleteLine reads the refill through settings().records, so this lambda is the one source of
    // the grid's rows.
    s.records = [](const QString &number) -> Db::Recordset & { return gEmployeeProfile().GetServiceRecord(number); };
    s.visibleColumns = kVisible;
    s.formatColumns = kFormatted;
    s.header = ProfileHeaderOf;
    s.popup = true;
    // The key names here are the ones recordAction compares against; the New button uses "keyAdd"
    // as well.
    s.actionKeys = {{Qt::CTRL | Qt::Key_N, QStringLiteral("keyAdd")},
        {Qt::CTRL | Qt::Key_D, QStringLiteral("keyDelete")}, {Qt::CTRL | Qt::Key_E, QStringLiteral("keyEdit")}};
    return s;
}

} // namespace

frmServiceRecord::frmServiceRecord()
    : RecordFrame(serviceRecordSettings())
{
}

void frmServiceRecord::buildContent(QWidget *area)
{
    cmdNew = new QPushButton(QStringLiteral("Ctrl+N - Add"), area);
    cmdNew->setObjectName(QStringLiteral("cmdNew"));
    cmdNew->setAutoDefault(false);
    connect(cmdNew, &QPushButton::clicked, this, [this] { PopupClick(QStringLiteral("keyAdd")); });
    auto *row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(cmdNew);
    row->addStretch(1);
}

void frmServiceRecord::setupControls(QWidget *body)
{
    // The base setup comes first, and the heading words are then applied to mshList.
    RecordFrame::setupControls(body);
    mshList->setHeadingWords({{QStringLiteral("StartDate"), QStringLiteral("Start Date")},
        {QStringLiteral("EndDate"), QStringLiteral("End Date")}});
}

// Returning false leaves F3 and F4 to the frame's own handling, which covers every case other than
// a loaded window in one-employee mode.
bool frmServiceRecord::windowKey(QKeyEvent *event)
{
    // One employee, no walk list: the position is at both ends at once.
    const bool step = event->key() == Qt::Key_F3 || event->key() == Qt::Key_F4;
    if (!step || ViewMode() != kOneEmployee || !isLoaded())
        return false;
    ShowMessage(event->key() == Qt::Key_F3 ? QStringLiteral("You are at the FIRST Employee of this Department.")
                                           : QStringLiteral("You are at the LAST Employee of this Department."),
        Ui::Msg::Information, kTitle);
    return true;
}

void frmServiceRecord::onActivate()
{
    RecordFrame::onActivate();
    // Wherever it was moved, the list comes back a quarter down the main window.
    PlaceOnMainWindow(*this, 4);
}

void frmServiceRecord::onUnload()
{
    // cmdNew goes with the load's controls, so clearing it keeps newButton() from handing out a
    // widget that is gone.
    cmdNew = nullptr;
    RecordFrame::onUnload();
}

void frmServiceRecord::recordAction(const QString &key)
{
    // ActionMade tells the entry window's onLoad whether it is correcting a line: 0 for add, 1 for
    // edit.
    auto &entry = Shell::Form<frmServiceRecordFile>();
    if (key == QLatin1String("keyAdd")) {
        entry.ActionMade = 0;
        FillServiceRecordFile(0);
        ShowFileWindow();
    } else if (key == QLatin1String("keyEdit")) {
        // An empty list has no line to open.
        if (!hasLines())
            return;
        entry.ActionMade = 1;
        FillServiceRecordFile(1);
        ShowFileWindow();
    } else if (key == QLatin1String("keyDelete")) {
        DeleteLine();
    }
}

bool frmServiceRecord::hasLines() const
{
    // Row 0 is the heading row, so a line exists only when there are at least 2 rows and the
    // current row is 1 or more; a grid with only its heading gives false.
    return mshList && mshList->isEnabled() && mshList->Rows() > 1 && mshList->Row() >= 1;
}

double frmServiceRecord::amountAt(int column) const
{
    // A cell reading "1,234.50" gives 1234.5, and an empty or non-numeric cell gives 0.0.
    return Core::toNumber(mshList->TextMatrix(mshList->Row(), column)).value_or(0.0);
}

void frmServiceRecord::FillServiceRecordFile(int mode)
{
    auto &entry = Shell::Form<frmServiceRecordFile>();
    // An entry window still open keeps its line: it is only brought forward.
    if (entry.isLoaded())
        return;
    // Mode 1 on a list without lines falls back to the blanks of an add.
    const bool edit = mode == 1 && hasLines();
    const int row = edit ? mshList->Row() : 0;
    const auto text = [&](int column) { return edit ? mshList->TextMatrix(row, column) : QString(); };
    const auto amount = [&](int column) { return edit ? amountAt(column) : 0.0; };
    // The employee is the one on screen, whatever the row holds.
    entry.ServiceRecordEmpnum = txtFileValue[0]->text();
    entry.setEmployee(loadedEmployee());
    // The cells hand over what the grid shows; for position, company and the other code columns
    // onLoad turns these descriptions back into codes, while column 20 is read there as a
    // department code. Columns 21 and 22 are not handed over.
    entry.ServiceRecordDateStart = text(1);
    entry.ServiceRecordDateEnd = text(2);
    entry.ServiceRecordPositionCode = text(3);
    entry.ServiceRecordSalary = amount(4);
    entry.ServiceRecordSalCycleCode = text(5);
    entry.ServiceRecordAllowance = amount(6);
    entry.ServiceRecordAllowCycleCode = text(7);
    entry.ServiceRecordEmpTypeCode = text(8);
    entry.ServiceRecordCompanyCode = text(9);
    entry.ServiceRecordRemarksCode = text(10);
    entry.MonthRate = amount(11);
    entry.Longevity = amount(12);
    entry.HazardPay = amount(13);
    entry.PERA = amount(14);
    entry.AddCom = amount(15);
    entry.Laundry = amount(16);
    entry.Subsistence = amount(17);
    entry.Masteral = amount(18);
    entry.EndStatus = text(19);
    entry.Department = text(20);
    entry.Remarks = text(23);
    // Column 24 carries the line's version, which the entry window loads to detect a save made
    // since; an add has none.
    entry.LineVersion = edit ? text(24) : QString();
}

void frmServiceRecord::ShowFileWindow()
{
    // The list is hidden before the entry window is shown. The entry window's unload reloads this
    // list and shows it again.
    Hide();
    Shell::Form<frmServiceRecordFile>().Show();
}

void frmServiceRecord::DeleteLine()
{
    // An empty list has no line to delete.
    if (!hasLines())
        return;
    // Nothing is deleted unless the answer is Yes.
    if (ShowMessage(QStringLiteral("Are you sure you want to ERASE this file?"), Ui::Msg::YesNo, kTitle)
        != Ui::Msg::AnswerYes)
        return;
    const int row = mshList->Row();
    // The line by the columns that name it: the list's employee, start date and rate.
    static const Server::TableDeclaration lines = Server::serviceRecordTable();
    // Each argument of the remove call is filled by column name: AnnualRate comes from cell 4 as
    // money, DateStart from cell 1 as a date, and any other column from cell 0 as text.
    const Db::Call call
        = lines.call(lines.remove.name, lines.remove.arguments, [this, row](const Server::Column &column) {
              if (column.name == QLatin1String("AnnualRate"))
                  return Db::Value::money(Core::Currency::fromDouble(amountAt(4)));
              if (column.name == QLatin1String("DateStart"))
                  return Db::Value::date(mshList->TextMatrix(row, 1));
              return Db::Value::text(mshList->TextMatrix(row, 0));
          });
    // The statement is kept before it runs, so it stays readable even when the delete fails.
    SqlText = call.text();
    const bool deleted = Shell::RunCommand(
        QStringLiteral("Deleting the service record line"), [&call] { SessionConnection().execute(call); });
    // When the command reports failure, or the grid is no longer there, no message is shown and
    // nothing is refilled.
    if (!deleted || !mshList)
        return;
    ShowMessage(QStringLiteral("File has been successfully deleted."), Ui::Msg::Information, kTitle);
    Shell::RunCommand(QStringLiteral("Reading the service record"), [this] {
        // The refill is read by the number in the window's employee box, not by the deleted row.
        Db::Recordset set = settings().records(txtFileValue[0]->text());
        FillGrid(*mshList, set, kVisible, kFormatted);
    });
}
