/*
 * Edits one employee's advance leaves in a fixed-size dialog: an entry of leave code, dates,
 * remarks and two checks above two grids, the advance leaves and the employee's leave ledger.
 * Clicking an advance line loads it into the entry and keeps its key in m_loaded and its row
 * version in m_version. Save then replaces that line or adds a new one, Remove deletes the grid's
 * current line, and the arrow buttons move a line between the two lists in one transaction. A
 * change to a shown line goes through a Shell::LoadedVersion built from the RowVersion the grid
 * showed. Both lists are read again after each change, and closing the dialog asks an open
 * employee file to show its ledger again.
 */
#include "employee_file/frmLeavesAdvance.h"

#include "bindora/clsBindora.h"
#include "employee/clsEmployeeProfile.h"
#include "employee_file/EmployeeSubLists.h"
#include "employee_file/LeaveRules.h"
#include "platform/core/Clock.h"
#include "platform/core/Convert.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyboardMovement.h"
#include "platform/ui/MemoBox.h"
#include "platform/ui/Twips.h"
#include "server/EmployeeSubListProcedures.h"
#include "server/RecordVersion.h"
#include "shell/CommandGuard.h"
#include "shell/WindowKit.h"
#include "shell/WindowRegistry.h"
#include "shell/modGridFunctions.h"
#include "shell/modMirrane.h"
#include "shell/modMirraneMiscs.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Every message of the dialog carries the program's title.
const QString kTitle = QStringLiteral("Mirrane");
// The column list both grids are filled with in refreshLists, so the advance leaves and the ledger
// show the same columns.
const QString kColumns = QStringLiteral("(0)(1)(2)(3)(4)");

// The dialog's fixed size in twips, turned into pixels at the end of setupControls; at 96 dots per
// inch a twip is a fifteenth of a pixel, so 6330 gives 422 pixels wide and 7500 gives 500 high.
constexpr int kWidthTwips = 6330;
constexpr int kHeightTwips = 7500;

using Ui::Field;
using W = frmLeavesAdvance;

// One of the two lists of leaves: its table as the server declares it, and the add of
// its save (a line whose key is there is refused, not replaced).
struct LeaveList {
    // The server's declaration of the list: the get, save and remove procedures, the line key and
    // the noun its errors use.
    Server::TableDeclaration table;
    // The procedure that inserts a line; save and moveLine use it instead of the table's own save
    // procedure.
    QString add;
};

// Built once, on the first call, and shared by every use in this file.
const LeaveList &advanceList()
{
    static const LeaveList list{Server::advanceLeaveTable(), QStringLiteral("sp_Mirrane_AddEmployeeLeaveAdvance")};
    return list;
}

// The ledger is declared like the advance list, so moveLine can take either one as the source and
// the other as the target.
const LeaveList &ledger()
{
    static const LeaveList list{Server::leaveTable(), QStringLiteral("sp_Mirrane_AddEmployeeLeave")};
    return list;
}

// The entry's field table; `beforePick` runs after a line is taken from the leave-code list (the
// constructor passes ClearEntry).
std::vector<Field> fields(const std::function<void()> &beforePick)
{
    // The leave-code list as the picker, set to give no description of its own.
    Ui::Picker picker = Shell::PickerOf(&Bindora::clsBindora::objLeaveCode, Shell::PickDescription::Empty);
    // A line taken from the list starts a fresh entry.
    picker.show = [show = picker.show, beforePick](const QString &description) {
        // `beforePick` runs only when the list reports a line taken; a cancelled pick leaves the
        // entry as it was.
        const bool taken = show(description);
        if (taken)
            beforePick();
        return taken;
    };
    // The description of a loaded code is looked up, as the picker describes it.
    return {
        Field::code(W::CodeBox, W::CodeBox, QStringLiteral("Leave Code "), picker, {}, {})
            .column(QStringLiteral("LeaveCode")),
        Field::date(W::StartDate, QStringLiteral("Start Date "), {}, {}).column(QStringLiteral("DateFrom")),
        Field::date(W::EndDate, QStringLiteral("End Date "), {}, {}).column(QStringLiteral("DateTo")),
        Field::memo(W::RemarksBox, QStringLiteral("Remarks "), {}, {}).maxLength(500).column(QStringLiteral("Remarks")),
        Field::check(W::HalfDayCheck, QStringLiteral("Half day"), {}, {}).column(QStringLiteral("HalfDay")),
        Field::check(W::WithoutPayCheck, QStringLiteral("Without  Pay"), {}, {}).column(QStringLiteral("WithoutPay")),
    };
}

// The cell of a grid's current row in the column named `column`.
std::function<QString(const QString &)> currentRow(const Ui::FlexGrid &grid)
{
    // The row is fixed when the function is made, so a later change of the grid's current row does
    // not move it; the grid is held by reference and must outlive the function.
    return [&grid, row = grid.Row()](const QString &column) { return grid.cellText(row, column); };
}

bool hasLines(const Ui::FlexGrid &grid)
{
    // True only for an enabled grid with a data line whose current row is below the fixed rows; a
    // grid with one fixed row and Rows() of 1 holds only its header and gives false.
    return grid.isEnabled() && grid.Rows() > grid.FixedRows() && grid.Row() >= grid.FixedRows();
}

} // namespace

// m_form gets the field table with ClearEntry as the action before a pick; m_version follows the
// advance table's rows for the employee held in m_employee.
frmLeavesAdvance::frmLeavesAdvance()
    : MirraneWindow(Placement::TopLevel)
    , m_form(fields([this] { ClearEntry(); }))
    , m_version(Server::versionName(advanceList().table), &m_employee)
{
    setWindowTitle(QStringLiteral(" Advance Leave Entry"));
    // A fixed-size dialog with a title and a close button only.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

void frmLeavesAdvance::setupControls(QWidget *body)
{
    // Entries keep the case typed; m_form.build makes the boxes, so it must come before any layout
    // below reads them.
    m_form.setUpperCase(false);
    m_form.build(body);
    auto *outer = new QVBoxLayout(body);

    auto *details = new QGroupBox(QStringLiteral("Details"), body);
    details->setObjectName(QStringLiteral("fraDetails"));
    auto *grid = new QGridLayout(details);
    m_form.row(grid, 0, Field::Kind::Code, CodeBox, 1);
    grid->addWidget(m_form.caption(Field::Kind::Date, StartDate, details), 1, 0);
    auto *dates = new QHBoxLayout;
    dates->addWidget(m_form.dtpFileValue[StartDate]);
    dates->addWidget(m_form.caption(Field::Kind::Date, EndDate, details));
    dates->addWidget(m_form.dtpFileValue[EndDate]);
    dates->addStretch();
    grid->addLayout(dates, 1, 1, 1, 3);
    m_form.row(grid, 2, Field::Kind::Memo, RemarksBox, 3);
    grid->addWidget(m_form.chkFileValue[HalfDayCheck], 3, 1);
    grid->addWidget(m_form.chkFileValue[WithoutPayCheck], 4, 1);
    auto *buttons = new QHBoxLayout;
    cmdAddLeaveAdvance = new QPushButton(QStringLiteral("Add"), details);
    cmdRemoveLeaveAdvance = new QPushButton(QStringLiteral("Remove"), details);
    cmdSaveLeaveAdvance = new QPushButton(QStringLiteral("Save"), details);
    buttons->addStretch();
    for (QPushButton *button : {cmdAddLeaveAdvance, cmdRemoveLeaveAdvance, cmdSaveLeaveAdvance})
        buttons->addWidget(button);
    // The Add, Remove and Save buttons take rows 3 and 4 beside the two checks, two columns wide.
    grid->addLayout(buttons, 3, 2, 2, 2);
    outer->addWidget(details);

    // Each list is a group box holding a grid and one arrow button at its bottom; the stretch of 1
    // lets the two lists share the height left under the entry.
    const auto list = [&](const QString &title, const char *name, Ui::FlexGrid *&flex, QPushButton *&mover,
                          QStyle::StandardPixmap icon, const QString &tip) {
        auto *box = new QGroupBox(title, body);
        box->setObjectName(QLatin1String(name));
        auto *row = new QHBoxLayout(box);
        flex = new Ui::FlexGrid(box);
        row->addWidget(flex, 1);
        mover = new QPushButton(box);
        mover->setIcon(style()->standardIcon(icon));
        mover->setToolTip(tip);
        row->addWidget(mover, 0, Qt::AlignBottom);
        outer->addWidget(box, 1);
    };
    // The down arrow sits beside the advance list and moves its line into the ledger
    // (moveLine(true)); the up arrow beside the ledger moves a ledger line into the advance list.
    list(QStringLiteral("Advance Leave List"), "fraAdvanceLeaveList", mshLeavesAdvance, cmdDown, QStyle::SP_ArrowDown,
        QStringLiteral("Move the advance leave into the leave list"));
    list(QStringLiteral("Leave List"), "fraLeaveList", mshLeaves, cmdUp, QStyle::SP_ArrowUp,
        QStringLiteral("Move the leave up into the advance leaves"));
    mshLeavesAdvance->setObjectName(QStringLiteral("mshLeavesAdvance"));
    mshLeaves->setObjectName(QStringLiteral("mshLeaves"));

    cmdExit = new QPushButton(QStringLiteral("Close"), body);
    outer->addWidget(cmdExit, 0, Qt::AlignRight);
    cmdAddLeaveAdvance->setObjectName(QStringLiteral("cmdAddLeaveAdvance"));
    cmdRemoveLeaveAdvance->setObjectName(QStringLiteral("cmdRemoveLeaveAdvance"));
    cmdSaveLeaveAdvance->setObjectName(QStringLiteral("cmdSaveLeaveAdvance"));
    cmdUp->setObjectName(QStringLiteral("cmdUp"));
    cmdDown->setObjectName(QStringLiteral("cmdDown"));
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    // No button takes Enter as a default button, so Enter in a box reaches the key preview
    // (codeEntered).
    for (QPushButton *button :
        {cmdAddLeaveAdvance, cmdRemoveLeaveAdvance, cmdSaveLeaveAdvance, cmdUp, cmdDown, cmdExit})
        button->setAutoDefault(false);

    // Attached only after every control is placed; the key preview is set on the keys object that
    // attach sets up.
    m_form.attach(body);
    m_form.keys()->setKeyPreview([this](QKeyEvent *event) { return codeEntered(event); });

    // Wraps a member action so that a click runs it through Shell::RunCommand under the window's
    // title.
    const auto run = [this](void (frmLeavesAdvance::*action)()) {
        return [this, action] { Shell::RunCommand(windowTitle(), [this, action] { (this->*action)(); }); };
    };
    // Add forgets the loaded line, so the next Save adds a line instead of replacing one; the
    // entry takes input only after Add.
    connect(cmdAddLeaveAdvance, &QPushButton::clicked, this, [this] {
        ClearEntry();
        m_loaded.reset();
        EnableEntry(true);
        m_form.txtFileValue[CodeBox]->setFocus();
    });
    connect(cmdSaveLeaveAdvance, &QPushButton::clicked, this, run(&frmLeavesAdvance::save));
    connect(cmdRemoveLeaveAdvance, &QPushButton::clicked, this, run(&frmLeavesAdvance::remove));
    connect(
        cmdDown, &QPushButton::clicked, this, [this] { Shell::RunCommand(windowTitle(), [this] { moveLine(true); }); });
    connect(
        cmdUp, &QPushButton::clicked, this, [this] { Shell::RunCommand(windowTitle(), [this] { moveLine(false); }); });
    connect(mshLeavesAdvance, &Ui::FlexGrid::cellClicked, this, [this] { loadLine(); });
    connect(cmdExit, &QPushButton::clicked, this, &frmLeavesAdvance::Unload);

    // The code and the remarks enable Save only once a code is there; a change of either date
    // enables it at once.
    connect(m_form.txtFileValue[CodeBox], &QLineEdit::textChanged, this, [this] { edited(true); });
    connect(m_form.memoFileValue[RemarksBox], &QPlainTextEdit::textChanged, this, [this] { edited(true); });
    for (int box : {StartDate, EndDate})
        connect(m_form.dtpFileValue[std::size_t(box)], &QLineEdit::textChanged, this, [this] { edited(false); });
    // Queued so that updateChecks runs after the current event: codeEntered sets the code before
    // its description, and a direct call would read the old description.
    connect(m_form.txtFileValue[CodeBox], &QLineEdit::textChanged, this, &frmLeavesAdvance::updateChecks,
        Qt::QueuedConnection);

    setFixedSize(Ui::twipsToPixels(kWidthTwips, *this), Ui::twipsToPixels(kHeightTwips, *this, Qt::Vertical));
}

void frmLeavesAdvance::onLoad()
{
    // Centred on the screen's free area: an area 1920 wide and a dialog 422 wide put the left edge
    // at 749.
    if (const QScreen *screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    // Opens with no line loaded, both lists read afresh and the entry blank and disabled until
    // Add.
    m_loaded.reset();
    refreshLists();
    ClearEntry();
    EnableEntry(false);
    updateChecks();
}

void frmLeavesAdvance::onUnload()
{
    m_form.clear();
    m_loaded.reset();
    m_employee.clear();
    // The employee file shows the ledger and the days used as they are now.
    Shell::MirraneWindow *file = Shell::WindowRegistry::instance().existing(QStringLiteral("frmEmployeeFile"));
    // The method is looked up by its signature first, so the call is made only to a loaded
    // employee file that declares Refresh_LeaveList().
    if (file && file->isLoaded() && file->metaObject()->indexOfMethod("Refresh_LeaveList()") >= 0)
        file->invoke("Refresh_LeaveList");
}

// Takes Return or Enter only while the code box has focus; an empty box opens the whole leave-code
// list, any other text searches it.
bool frmLeavesAdvance::codeEntered(QKeyEvent *event)
{
    Ui::EntryBox *code = m_form.txtFileValue[CodeBox];
    if (event->type() != QEvent::KeyPress || (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        || QApplication::focusWidget() != code)
        return false;
    if (code->text().isEmpty()) {
        m_form.pick(CodeBox);
        return true;
    }
    // True is returned whatever the search finds, so Enter in the code box never goes on to the
    // next box.
    Shell::RunCommand(windowTitle(), [this, code] {
        Bindora::PickList &list = gBuild->objLeaveCode;
        if (list.ShowList(code->text(), true)) {
            code->setText(list.Code());
            m_form.lblDescription[CodeBox]->setText(list.GetItem(list.Code()));
            m_form.dtpFileValue[StartDate]->setFocus();
        } else {
            // "UNKNOWN" is the marker that ValidateAdvanceLeave and updateChecks refuse.
            m_form.lblDescription[CodeBox]->setText(QStringLiteral("UNKNOWN"));
        }
        updateChecks();
    });
    return true;
}

void frmLeavesAdvance::EnableEntry(bool enabled)
{
    // The listed controls are switched together; on enabling, updateChecks turns the two checks
    // off again while the code has no known description.
    for (QWidget *control : std::initializer_list<QWidget *>{m_form.txtFileValue[CodeBox],
             m_form.memoFileValue[RemarksBox], m_form.dtpFileValue[StartDate], m_form.dtpFileValue[EndDate],
             m_form.chkFileValue[HalfDayCheck], m_form.chkFileValue[WithoutPayCheck], m_form.cmdShowList[CodeBox]})
        control->setEnabled(enabled);
    if (enabled)
        updateChecks();
}

void frmLeavesAdvance::ClearEntry()
{
    // Both dates today, the rest blank.
    const QString today = Core::formatDate(Core::Clock::today());
    // Each column of the field table gets today when its field is a date, an empty value
    // otherwise, and an empty value when no field has that column.
    m_form.loadRow([this, &today](const QString &column) {
        const Field *field = m_form.fieldAt(column);
        return field && field->kind == Field::Kind::Date ? today : QString();
    });
    // The description is no column of the field table, so loadRow leaves it and it is cleared
    // here.
    m_form.lblDescription[CodeBox]->clear();
}

void frmLeavesAdvance::refreshLists()
{
    // The advance lines come from the table's get procedure with the employee number; the ledger
    // comes from the employee profile's GetLeave.
    Db::Recordset advance
        = SessionConnection().open(Db::Call(advanceList().table.get.name, {Db::Value::text(m_empnum)}));
    advance.closeKeepingRows();
    FillGrid(*mshLeavesAdvance, advance, kColumns, QString());
    FillGrid(*mshLeaves, gEmployeeProfile().GetLeave(m_empnum), kColumns, QString());
}

void frmLeavesAdvance::loadLine()
{
    const Ui::FlexGrid &grid = *mshLeavesAdvance;
    // A click on a header, on an empty grid or on a line without a leave code loads nothing.
    if (!hasLines(grid))
        return;
    const auto line = currentRow(grid);
    if (line(QStringLiteral("LeaveCode")).isEmpty())
        return;
    m_form.loadRow(line);
    updateChecks();
    // The key is read in the table's lineKey order; ValidateAdvanceLeave reads its first three
    // values as code, start date and end date.
    QStringList key;
    for (const QString &column : advanceList().table.lineKey())
        key << line(column);
    m_loaded = key;
    // The version is kept against the remove call's arguments for this key, with the line's
    // RowVersion as the grid showed it, for Save to claim.
    m_version.load(advanceList().table.removeLine(m_empnum, key).args(), line(QStringLiteral("RowVersion")));
    cmdRemoveLeaveAdvance->setEnabled(true);
}

bool frmLeavesAdvance::ValidateAdvanceLeave()
{
    // Shows the message, focuses the box when it can take focus and returns false, so each check
    // ends validation.
    const auto refuse = [this](const QString &message, QWidget *focus) {
        ShowMessage(message, Ui::Msg::Exclamation, kTitle);
        if (focus && focus->isEnabled())
            focus->setFocus();
        return false;
    };
    QWidget *codeBox = m_form.txtFileValue[CodeBox];
    const QString code = m_form.txtFileValue[CodeBox]->text().trimmed();
    const QString description = m_form.lblDescription[CodeBox]->text().trimmed();
    // The checks run in this order: code and description, known code, valid start, valid end, end
    // not before start, then no clash. An end date equal to the start passes.
    if (code.isEmpty() || description.isEmpty())
        return refuse(QStringLiteral("Leave Code is empty. Leave has NOT been saved."), codeBox);
    if (description == QLatin1String("UNKNOWN"))
        return refuse(QStringLiteral("Leave cannot be found. Leave has NOT been saved."), codeBox);
    const auto start = m_form.dtpFileValue[StartDate]->date();
    if (!start)
        return refuse(QStringLiteral("Start Date is not a valid date. Leave has NOT been saved."),
            m_form.dtpFileValue[StartDate]);
    const auto end = m_form.dtpFileValue[EndDate]->date();
    if (!end)
        return refuse(
            QStringLiteral("End Date is not a valid date. Leave has NOT been saved."), m_form.dtpFileValue[EndDate]);
    if (*end < *start)
        return refuse(QStringLiteral("End Date should be greater then the date start. Leave has NOT been saved."),
            m_form.dtpFileValue[EndDate]);

    // The other advance lines as the database holds them; the line being changed does
    // not count.
    QList<EmployeeFile::LeaveRules::Line> lines;
    // Read from the database, not from the grid, so lines saved in another window or by another
    // user count.
    Db::Recordset advance
        = SessionConnection().open(Db::Call(advanceList().table.get.name, {Db::Value::text(m_empnum)}));
    for (; !advance.eof(); advance.moveNext()) {
        // A date that cannot be read becomes a null QDate.
        lines.append({advance.text("LeaveCode"), Core::toDate(advance.text("DateFrom")).value_or(QDate()),
            Core::toDate(advance.text("DateTo")).value_or(QDate())});
    }
    // The loaded line, as its key was when it was loaded, is passed to firstClash so the line
    // being changed is not counted.
    std::optional<EmployeeFile::LeaveRules::Line> edited;
    if (m_loaded) {
        edited = EmployeeFile::LeaveRules::Line{m_loaded->at(0), Core::toDate(m_loaded->at(1)).value_or(QDate()),
            Core::toDate(m_loaded->at(2)).value_or(QDate())};
    }
    // A clash refuses the save without focusing any box.
    if (EmployeeFile::LeaveRules::firstClash(lines, {code, *start, *end}, edited))
        return refuse(
            QStringLiteral("There is existing leave in the specified date range. Leave has NOT been saved."), nullptr);
    return true;
}

// The value of a column for the save call: "LeaveStatus" is always "1", a column with no field is
// empty, and a date is rewritten by Core::formatDate, with unreadable date text passed on as
// typed.
QString frmLeavesAdvance::entryValue(const QString &column) const
{
    // The fifth value of a line: 1 for every leave filed here.
    if (column == QLatin1String("LeaveStatus"))
        return QStringLiteral("1");
    const Field *field = m_form.fieldAt(column);
    if (!field)
        return QString();
    const QString value = m_form.value(*field);
    if (field->kind != Field::Kind::Date)
        return value;
    const auto date = Core::toDate(value);
    return date ? Core::formatDate(*date) : value;
}

// The entry's key in lineKey order, compared with m_loaded to tell whether the code or the dates
// changed.
QStringList frmLeavesAdvance::entryKey() const
{
    QStringList key;
    for (const QString &column : advanceList().table.lineKey())
        key << entryValue(column);
    return key;
}

void frmLeavesAdvance::save()
{
    // A quick check before ValidateAdvanceLeave: no code or an unreadable date stops the save with
    // one message for all three.
    if (m_form.txtFileValue[CodeBox]->text().isEmpty() || !m_form.dtpFileValue[StartDate]->date()
        || !m_form.dtpFileValue[EndDate]->date()) {
        ShowMessage(QStringLiteral("Please enter the CODE and valid STARTDATE, ENDDATE of the Leave."), Ui::Msg::OkOnly,
            kTitle);
        if (m_form.txtFileValue[CodeBox]->isEnabled())
            m_form.txtFileValue[CodeBox]->setFocus();
        return;
    }
    if (!ValidateAdvanceLeave())
        return;
    const Server::TableDeclaration &table = advanceList().table;
    const QStringList key = entryKey();
    {
        // A shown line is changed only while it is there as shown: its version refuses a
        // line saved since (in another window or by another user), its delete one that
        // was changed or removed, which the save then never brings back. A line saved
        // with another code or other dates is replaced.
        Db::Connection &c = SessionConnection();
        // With no loaded line the version is cleared, so a new line claims nothing.
        if (!m_loaded)
            m_version.clear();
        // The version is moved to the saved key's remove arguments, so a later save of this line
        // claims the line as saved here.
        m_version.save(
            c,
            [&] {
                if (m_loaded) {
                    const Db::Call remove = table.removeLine(m_empnum, *m_loaded);
                    // A changed key removes the old line through removeOpenedLine; an unchanged
                    // key removes it with a plain call before the add writes it again.
                    if (*m_loaded != key)
                        EmployeeFile::removeOpenedLine(c, remove, table.noun);
                    else
                        c.execute(remove);
                }
                // The line is added: it never replaces a line that is there.
                c.execute(table.call(advanceList().add, table.save.arguments, m_empnum,
                    [this](const QString &column) { return entryValue(column); }));
            },
            table.removeLine(m_empnum, key).args());
    }
    // The saved line becomes the loaded one, so a further Save replaces it; the entry is disabled
    // until Add.
    m_loaded = key;
    ShowMessage(QStringLiteral("Leave has been successfully saved."), Ui::Msg::Information, kTitle);
    cmdSaveLeaveAdvance->setEnabled(false);
    refreshLists();
    EnableEntry(false);
}

void frmLeavesAdvance::remove()
{
    // The question is asked before the grid is checked, so a Yes on an empty list removes nothing.
    if (ShowMessage(QStringLiteral("Are you sure you want to remove this leave?"), Ui::Msg::YesNo, kTitle)
        != Ui::Msg::AnswerYes)
        return;
    if (!hasLines(*mshLeavesAdvance))
        return;
    const Server::TableDeclaration &table = advanceList().table;
    const auto line = currentRow(*mshLeavesAdvance);
    // The remove call takes its arguments from the current row's columns.
    const Db::Call remove = table.call(table.remove.name, table.remove.arguments, m_empnum, line);
    try {
        // As the list shows it: a line saved since (in another window or by another
        // user) is not removed, and the lists show what is stored now.
        Db::Connection &c = SessionConnection();
        Shell::LoadedVersion shown(Server::versionName(table));
        shown.load(remove.args(), line(QStringLiteral("RowVersion")));
        shown.claimAndRemove(
            c, [&] { c.execute(remove); }, table.noun);
    } catch (const Db::Error &e) {
        // A line already gone still leaves both lists read afresh; the error is then thrown on to
        // RunCommand.
        if (e.kind() == Db::Error::Kind::RowGone)
            showListsAfterRemoval();
        throw;
    }
    ShowMessage(QStringLiteral("Leave has been successfully removed."), Ui::Msg::OkOnly, kTitle);
    showListsAfterRemoval();
}

// After a removal the grid's current line, if any, is loaded into the entry; otherwise the entry
// is cleared and Remove is disabled.
void frmLeavesAdvance::showListsAfterRemoval()
{
    m_loaded.reset();
    refreshLists();
    if (hasLines(*mshLeavesAdvance)) {
        loadLine();
    } else {
        ClearEntry();
        cmdRemoveLeaveAdvance->setEnabled(false);
    }
}

void frmLeavesAdvance::moveLine(bool down)
{
    const QString question = down
        ? QStringLiteral("Are you sure you want to copy the advance leave?")
        : QStringLiteral("Are you sure you want to move the selected leave to the advance leave?");
    if (ShowMessage(question, Ui::Msg::YesNo | Ui::Msg::Question, kTitle) != Ui::Msg::AnswerYes)
        return;
    const Ui::FlexGrid &source = down ? *mshLeavesAdvance : *mshLeaves;
    // No line, a header row or a blank leave code ends the move without a message.
    if (!hasLines(source) || source.cellText(source.Row(), QStringLiteral("LeaveCode")).trimmed().isEmpty())
        return;
    // The line is added to the other list: one of the same key there is not replaced.
    const LeaveList &from = down ? advanceList() : ledger();
    const LeaveList &into = down ? ledger() : advanceList();
    const auto line = currentRow(source);
    {
        // The line lands in the other list and leaves this one, or stays where it was.
        Db::Connection &c = SessionConnection();
        Db::Connection::Transaction transaction(c);
        // As the list shows it: a line saved since is refused, not moved back.
        const Db::Call remove = from.table.call(from.table.remove.name, from.table.remove.arguments, m_empnum, line);
        Shell::LoadedVersion shown(Server::versionName(from.table));
        shown.load(remove.args(), line(QStringLiteral("RowVersion")));
        // The claim comes before the add, so a line changed since it was shown is refused before
        // anything is written.
        shown.claim(c);
        // The same row supplies the columns of the add into the other list and of the removal from
        // this one.
        c.execute(into.table.call(into.add, into.table.save.arguments, m_empnum, line));
        c.execute(remove);
        transaction.commit();
    }
    // After a move no line is loaded, so a Save adds a new line.
    m_loaded.reset();
    refreshLists();
}

void frmLeavesAdvance::edited(bool needsCode)
{
    // needsCode is true for the code box and the remarks, so changing them with no code leaves
    // Save as it was.
    if (needsCode && m_form.txtFileValue[CodeBox]->text().isEmpty())
        return;
    cmdSaveLeaveAdvance->setEnabled(true);
}

void frmLeavesAdvance::updateChecks()
{
    // Queued calls can come before the form is built; they do nothing then.
    if (!m_form.isBuilt())
        return;
    const QString description = m_form.lblDescription[CodeBox]->text();
    const bool known = !description.isEmpty() && description != QLatin1String("UNKNOWN");
    // The checks take input only for a known code in an enabled code box: a description of
    // "UNKNOWN" or an empty one turns both off.
    const bool enabled = known && m_form.txtFileValue[CodeBox]->isEnabled();
    m_form.chkFileValue[HalfDayCheck]->setEnabled(enabled);
    m_form.chkFileValue[WithoutPayCheck]->setEnabled(enabled);
}
