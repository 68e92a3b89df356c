/*
 * Shows one employee's allowances in a record frame and sends New, Edit and Delete to two modal
 * dialogs. The settings from declared() drive the frame: its re-pick and walk keys, how the list
 * is read for an employee number, and which columns show. Every action ends in runModal. It copies
 * a line into the dialog's properties by column name, hides this window while the dialog runs,
 * then shows it again and reloads the employee so the list shows what the dialog did. New builds
 * its line from the picked allowance code rather than from the grid, and reuses the row version of
 * a listed line with the same code.
 */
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

#include <QDate>
#include <QHBoxLayout>
#include <QHash>
#include <QPushButton>

namespace {

// The frame's fixed settings, handed to the RecordFrame constructor. Ctrl+E and Ctrl+D are the
// re-pick keys, and Ctrl+A is bound to keyAdd, the key recordAction turns into addNew.
Shell::RecordFrameSettings declared()
{
    Shell::RecordFrameSettings s;
    s.caption = QStringLiteral(" Allowance List");
    s.title = QStringLiteral("Employee Allowance");
    s.topDivisor = 4;
    s.individualKey = QStringLiteral("keyEmployeesAllowanceIndividual");
    s.departmentKey = QStringLiteral("keyEmployeesAllowanceDepartment");
    s.repickKeys = {Qt::CTRL | Qt::Key_E, Qt::CTRL | Qt::Key_D};
    // Captions only: F11 and F12 stand beside buttons that do nothing, enabled all the same.
    s.repickLabels = {QStringLiteral("F9"), QStringLiteral("F10"), QStringLiteral("F11"), QStringLiteral("F12")};
    s.idleButtonsEnabled = true;
    s.walkKeys = Shell::WalkKeys::CtrlPage;
    s.walkLabels = true;
    s.walksDepartment = false;
    s.records = [](const QString &number) { return gEmployeeProfile().GetAllowance(number, QString()); };
    // Every column of the list but the version of its lines.
    s.visibleColumns = QStringLiteral("(0)(1)(2)(3)(4)(5)");
    s.header = ProfileHeaderOf;
    s.popup = true;
    s.actionKeys = {{Qt::CTRL | Qt::Key_A, QStringLiteral("keyAdd")}};
    return s;
}

// The properties the entry and the removal are given, each with the list's column it
// comes from (a window takes those it has).
const struct {
    const char *property;
    const char *column;
} kHandedOver[] = {
    {"AllowanceCode", "Code"},
    {"Amount", "Amount"},
    {"DateGranted", "DateGranted"},
    {"Status", "Status"},
    {"Calculation", "Calculation"},
    {"RowVersion", "RowVersion"},
};

// Returns the text again only when it parses as MM/dd/yyyy; a blank cell or text that is not a
// date gives an empty string, so the dialog gets no date rather than a wrong one.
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

void frmAllowance::buildContent(QWidget *area)
{
    // Made anew on each load (onUnload drops the pointer). The click goes through PopupClick with
    // keyAdd, the key Ctrl+A is bound to. With autoDefault off, the button does not become the
    // default button when it has focus.
    cmdAddNew = new QPushButton(QStringLiteral("New"), area);
    cmdAddNew->setObjectName(QStringLiteral("cmdAddNew"));
    cmdAddNew->setAutoDefault(false);
    connect(cmdAddNew, &QPushButton::clicked, this, [this] { PopupClick(QStringLiteral("keyAdd")); });
    auto *row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(cmdAddNew);
    row->addStretch(1);
}

void frmAllowance::setupControls(QWidget *body)
{
    RecordFrame::setupControls(body);
    // Shows the DateGranted column's heading as two words.
    mshList->setHeadingWords({{QStringLiteral("DateGranted"), QStringLiteral("Date Granted")}});
}

void frmAllowance::onLoad()
{
    RecordFrame::onLoad();
    // The walk buttons and their captions, for one employee and for a department alike.
    ShowPointer(true);
}

void frmAllowance::onUnload()
{
    // The button goes with the load's controls, so the pointer is cleared before the base class
    // unloads, and newButton() returns null while unloaded.
    cmdAddNew = nullptr;
    RecordFrame::onUnload();
}

// True only when a row below the fixed heading rows is current in an enabled list; listedVersion
// also treats a disabled list as having no lines.
bool frmAllowance::hasRow() const
{
    return isLoaded() && mshList && mshList->isEnabled() && mshList->Row() >= mshList->FixedRows();
}

// Any other key is ignored.
void frmAllowance::recordAction(const QString &key)
{
    if (key == QLatin1String("keyAdd"))
        addNew();
    else if (key == QLatin1String("keyEdit"))
        ShowFileWindow();
    else if (key == QLatin1String("keyDelete"))
        removeCurrent();
}

// Properties are set only when the dialog's meta-object declares them, so one routine serves both
// frmAllowanceFile and frmDeleteAllowance, and entries of kHandedOver that a dialog lacks are
// skipped.
void frmAllowance::runModal(Shell::MirraneWindow &dialog, const std::function<QString(const QString &)> &line)
{
    // The allowance by its columns, and the employee on screen.
    const QString code = line(QStringLiteral("Code"));
    dialog.setProtocolProperty(
        "AllowanceTitle", QString(code + QStringLiteral(" - ") + line(QStringLiteral("Description"))));
    for (const auto &handed : kHandedOver) {
        if (dialog.metaObject()->indexOfProperty(handed.property) >= 0)
            dialog.setProtocolProperty(handed.property, line(QLatin1String(handed.column)));
    }
    // Header box 0 is read as the employee number and box 3 as the name.
    dialog.setProtocolProperty("Empnum", txtFileValue[0]->text());
    dialog.setProtocolProperty("EmpName", txtFileValue[3]->text());
    if (auto *file = qobject_cast<frmAllowanceFile *>(&dialog))
        file->setEmployee(loadedEmployee());

    // The number is kept before the dialog runs, so the reload afterwards uses the employee that
    // was on screen when the dialog opened.
    const QString number = txtFileValue[0]->text();
    Hide();
    dialog.ShowModal();
    Show();
    // The reload runs whatever the dialog did, so a saved or removed line shows at once.
    Shell::RunCommand(QStringLiteral("Reading the allowances"), [&] { LoadEmployee(number); });
}

void frmAllowance::addNew()
{
    // Nothing to add to while no employee is on screen.
    if (!isLoaded() || txtFileValue[0]->text().trimmed().isEmpty())
        return;
    // ShowList reports whether a code was picked; a cancelled pick ends here without opening the
    // entry.
    bool taken = false;
    Shell::RunCommand(QStringLiteral("The allowance codes"), [&] { taken = gBuild->objAllowCode.ShowList(); });
    if (!taken)
        return;
    // A new allowance: the code picked, nothing yet, active, a fixed amount, granted today.
    const QHash<QString, QString> line{
        {QStringLiteral("Code"), gBuild->objAllowCode.Code()},
        {QStringLiteral("Description"), gBuild->objAllowCode.Name()},
        {QStringLiteral("Amount"), QStringLiteral("0")},
        {QStringLiteral("DateGranted"), Core::Clock::today().toString(QStringLiteral("MM/dd/yyyy"))},
        {QStringLiteral("Status"), QStringLiteral("1 - ACTIVE")},
        {QStringLiteral("Calculation"), QStringLiteral("01")},
        // The employee's line of the code when the list has one: the save replaces it.
        {QStringLiteral("RowVersion"), listedVersion(gBuild->objAllowCode.Code())},
    };
    // The hash is captured by reference and runModal uses it before it returns, so the local
    // outlives every lookup; a column the hash lacks gives an empty string.
    runModal(Shell::Form<frmAllowanceFile>(), [&line](const QString &column) { return line.value(column); });
}

// Codes are compared trimmed on both sides, so padding in a grid cell does not hide a match; the
// first matching row wins.
QString frmAllowance::listedVersion(const QString &code) const
{
    if (!mshList->isEnabled())
        return QString();
    for (int row = mshList->FixedRows(); row < mshList->Rows(); ++row) {
        if (mshList->cellText(row, QStringLiteral("Code")).trimmed() == code.trimmed())
            return mshList->cellText(row, QStringLiteral("RowVersion"));
    }
    return QString();
}

std::function<QString(const QString &)> frmAllowance::currentLine() const
{
    // The row is captured when the function is made, not when it is called, so the dialog gets the
    // line that was current when the action started, even if the list's current row moves later.
    return [grid = mshList, row = mshList->Row()](const QString &column) {
        const QString text = grid->cellText(row, column);
        return column == QLatin1String("DateGranted") ? mdy(text) : text;
    };
}

void frmAllowance::ShowFileWindow()
{
    if (hasRow())
        runModal(Shell::Form<frmAllowanceFile>(), currentLine());
}

void frmAllowance::removeCurrent()
{
    if (hasRow())
        runModal(Shell::Form<frmDeleteAllowance>(), currentLine());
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
