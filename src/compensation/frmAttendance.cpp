/*
 * Keeps one employee's absence lines for a pay date on three tabs: the list, the details (date
 * rendered, time with and without pay, computed amounts) and the computation data (the rates). The
 * list drives the entry. A change of current row, a click, an employee load or a refresh puts the
 * current line into the boxes through loadLine, which also records the line's id and row version.
 * A typed change marks the form changed, and through boxChanged it works out the dependent boxes
 * and the computed amounts in UpdateComputation; m_computing stops the computation's own writes
 * from starting it again. SaveLine checks the entry, asks for confirmation, and writes in a
 * transaction after claiming the loaded version. DeleteLine removes a line by id. Both then reread
 * the list.
 */
#include "compensation/frmAttendance.h"

#include "bindora/clsBindora.h"
#include "compensation/AbsenceDeduction.h"
#include "compensation/CompensationKit.h"
#include "employee/ProfileHeader.h"
#include "employee/clsEmployeeProfile.h"
#include "platform/core/Clock.h"
#include "platform/core/Convert.h"
#include "platform/db/Call.h"
#include "platform/db/Connection.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Named.h"
#include "server/CompensationProcedures.h"
#include "server/RecordVersion.h"
#include "setup/clsCompanySetup.h"
#include "setup/frmSalaryList.h"
#include "shell/CommandGuard.h"
#include "shell/Dispatcher.h"
#include "shell/MenuBarControl.h"
#include "shell/WindowRegistry.h"
#include "shell/frmMainMDIMirrane.h"
#include "shell/modGridFunctions.h"
#include "shell/modMirrane.h"
#include "shell/modMirraneMiscs.h"

#include <QApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString kTitle = QStringLiteral("Employee Absences");
// Column selectors in the grid helper's "(n)" form: kVisible names the list columns shown and
// kFormats those FillGrid formats. The frame settings and RefreshList share them, so both fills of
// the list agree.
const QString kVisible = QStringLiteral("(0)(1)(8)(20)");
const QString kFormats = QStringLiteral("(8)(20)");
// The menu key behind F11 and the A to Z button, turned into a menu id only when clicked.
const QString kEveryoneKey = QStringLiteral("keyEmployeesAttendanceA2Z");

// The red reminder that every tab shows.
QLabel *switchTabsLabel(QWidget *parent)
{
    auto *label = new QLabel(QStringLiteral("( F6 - Switch Tabs )"), parent);
    label->setObjectName(QStringLiteral("lblSwitchTabs"));
    label->setStyleSheet(QStringLiteral("color: red;"));
    return label;
}

// Boxes of the entry.
enum Box {
    HourRate = 7,
    DayRate = 8,
    PERA = 9,
    Subsistence = 10,
    HazardPay = 11,
    Laundry = 12,
    MonthRate = 13,
    Longevity = 14,
    AddCom = 15,
    Leaves = 16,
    Basic = 17,
    Allowance = 18,
    Total = 19,
    Month = 20,
    Day = 21,
    CalendarDays = 22,
    WDays = 23,
    WHours = 24,
    WMinutes = 25,
    WODays = 26,
    WOHours = 27,
    WOMinutes = 28,
};

// The pay date of the entry, in dtpFileValue.
enum Date { PayDateBox = 1 };
// Stands for the pay date among the boxes of a group.
constexpr int kPayDateSlot = -1;

// The days, hours and minutes and the date rendered are counts; the other boxes are
// amounts, shown "#,##0.00".
bool isCount(int box)
{
    // For example, isCount(WHours) is true and isCount(Total) is false; loadLine uses this to
    // group amounts only.
    return box == Month || box == Day || box == CalendarDays || (box >= WDays && box <= WOMinutes);
}

// The boxes with their captions and the list's columns they show. The computed amounts
// are worked out from the rest; Calendar Days, Leaves Available and Total Amount are no
// column of a line.
std::vector<Ui::Field> fields()
{
    struct Def {
        int index;
        const char *caption;
        bool locked;
        const char *column;
    };
    // The form receives its fields in this order, not the enum's order. A locked box is read-only,
    // and a box with a null column is not found by fieldAt, so loadRow and the save never read or
    // fill it by column.
    const Def defs[] = {{MonthRate, "Monthly Rate", false, "MonthRate"}, {DayRate, "Daily Rate", false, "DayRate"},
        {HourRate, "Hourly Rate", false, "HourRate"}, {Laundry, "Laundry Allowance", false, "Laundry"},
        {Subsistence, "Subsistence Allowance", false, "Subsistence"}, {PERA, "P.E.R.A.", false, "PERA"},
        {AddCom, "Additional Compensation", false, "AdCom"}, {HazardPay, "Hazard Pay", false, "HazardPay"},
        {Longevity, "Longevity Pay", false, "Longevity"}, {Month, "Month", false, "Month"}, {Day, "Day", false, "Day"},
        {CalendarDays, "Calendar Days", true, nullptr}, {WDays, "Day(s)", false, "WDays"},
        {WHours, "Hour(s)", false, "WHours"}, {WMinutes, "Minute(s)", false, "WMinutes"},
        {WODays, "Day(s)", false, "WODays"}, {WOHours, "Hour(s)", false, "WOHours"},
        {WOMinutes, "Minute(s)", false, "WOMinutes"}, {Leaves, "Leaves Available", false, nullptr},
        {Basic, "Basic LP+HP", true, "BasicAmount"}, {Allowance, "Allowance (PASL)", true, "AllowanceAmount"},
        {Total, "Total Amount", true, nullptr}};
    std::vector<Ui::Field> list;
    for (const Def &d : defs) {
        Ui::Field f = Ui::Field::text(d.index, QStringLiteral(" ") + QLatin1String(d.caption), nullptr, nullptr);
        if (d.locked)
            f.readOnly();
        if (d.column)
            f.column(QLatin1String(d.column));
        list.push_back(f);
    }
    // The pay date is the one date field; its index 1 counts within dtpFileValue, a numbering
    // separate from the text boxes.
    list.push_back(
        Ui::Field::date(PayDateBox, QStringLiteral(" Pay Date"), nullptr, nullptr).column(QStringLiteral("PayDate")));
    return list;
}

// F9 and F10 re-pick; F3 and F4 walk, also across every employee (walksEveryone). F11 and F12 only
// get their captions here: setupControls and windowKey give them their work.
Shell::RecordFrameSettings declared()
{
    Shell::RecordFrameSettings s;
    s.caption = QStringLiteral(" Attendance");
    s.title = kTitle;
    s.emptyMessage = QStringLiteral("There are no registered employees for this department.");
    s.topDivisor = 2;
    s.individualKey = QStringLiteral("keyEmployeesAttendanceIndividual");
    s.departmentKey = QStringLiteral("keyEmployeesAttendanceDepartment");
    s.repickKeys = {Qt::Key_F9, Qt::Key_F10};
    s.repickLabels = {QStringLiteral("F9"), QStringLiteral("F10"), QStringLiteral("F11"), QStringLiteral("F12")};
    s.walkKeys = Shell::WalkKeys::F3F4;
    s.walkLabels = true;
    s.walksEveryone = true;
    s.closeCaption = QStringLiteral("Esc - Close");
    s.labelsAfterBlank = true;
    // Only the start of the list frame's title; RefreshList completes it with the record count,
    // e.g. " List of Absences (3)".
    s.listCaption = QStringLiteral(" List of Absences (");
    s.records = [](const QString &number) { return gEmployeeProfile().GetAttendance(number, QString()); };
    s.visibleColumns = kVisible;
    s.formatColumns = kFormats;
    s.header = ProfileHeaderOf;
    return s;
}

QString mdy(const QDate &date)
{
    return date.toString(QStringLiteral("MM/dd/yyyy"));
}

// An amount box's value: its full number, grouping commas understood, to two decimals.
double amount(const QString &text)
{
    // Text that does not read as a number counts as 0, so a blank or mistyped rate adds nothing to
    // the computation.
    return Core::toNumber(Compensation::Plain(text)).value_or(0);
}

// A whole number within [low, high], or nothing.
std::optional<int> whole(const QString &text, int low, int high)
{
    // Trimmed first: " 7 " gives 7 for a month, while "13" or "7a" gives nothing.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

} // namespace

// m_version is tied to the attendance table's version name and to the employee the frame loads, so
// SaveLine can claim the line and the employee.
frmAttendance::frmAttendance()
    : RecordFrame(declared(), fields())
    , m_version(Server::versionName(Server::attendanceTable()), &loadedEmployee())
{
}

QString frmAttendance::number() const
{
    // Header box 0 holds the employee number; the result is empty before any boxes exist.
    return txtFileValue.empty() ? QString() : txtFileValue[0]->text();
}

void frmAttendance::setBox(int index, const QString &text)
{
    // Setting text fires textChanged, so every call can run boxChanged and a new computation
    // unless m_computing is set.
    txtFileValue[std::size_t(index)]->setText(text);
}

void frmAttendance::setupControls(QWidget *body)
{
    RecordFrame::setupControls(body);
    mshList->setHeadingWords({{QStringLiteral("MonthRate"), QStringLiteral("Month Rate")},
        {QStringLiteral("PayDate"), QStringLiteral("Pay Date")}});
    // F11 re-picks every employee from A to Z; F12, beside the walk, finds an employee of
    // the walk list.
    cmdDepartment[2]->setText(QStringLiteral("A to Z"));
    cmdDepartment[2]->setToolTip(QStringLiteral("All Employees from A to Z"));
    cmdDepartment[3]->setText(QStringLiteral("Find"));
    cmdDepartment[3]->setToolTip(QStringLiteral("Find an Employee in this List"));
    // The click goes through the main menu's handler with the menu id of kEveryoneKey, as choosing
    // that menu item does.
    connect(cmdDepartment[2], &QPushButton::clicked, this,
        [] { xpMirraneMenu_Click(frmMainMDIMirrane::instance().xpMirraneMenu().IDFromKey(kEveryoneKey)); });
    connect(cmdDepartment[3], &QPushButton::clicked, this, &frmAttendance::FindEmployee);
    // Both are enabled here and take focus by Tab as well as by click.
    for (QPushButton *button : {cmdDepartment[2], cmdDepartment[3]}) {
        button->setEnabled(true);
        button->setFocusPolicy(Qt::StrongFocus);
    }
    // Moves the fourth re-pick frame into the walk frame's layout, beside the walk buttons; a
    // layout that is not a box layout leaves it where it was.
    if (auto *walk = qobject_cast<QBoxLayout *>(fmePointer->layout()))
        walk->addWidget(fmeRepick[3]);
}

void frmAttendance::buildContent(QWidget *area)
{
    // The frame's field form, built from fields(); the group lambda places its boxes into this
    // load's widgets.
    Ui::FieldForm &f = form();
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    sstFileValue = new QTabWidget(area);
    sstFileValue->setObjectName(QStringLiteral("sstFileValue"));
    layout->addWidget(sstFileValue);

    // Created without a parent; addTab gives the page its parent.
    auto *list = new QWidget;
    auto *listRow = new QHBoxLayout(list);
    cmdAdd = new QPushButton(QStringLiteral("&New"), list);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdRemove = new QPushButton(QStringLiteral("Delete"), list);
    cmdRemove->setObjectName(QStringLiteral("cmdRemove"));
    dtpPayrollDate = new QDateEdit(list);
    dtpPayrollDate->setObjectName(QStringLiteral("dtpPayrollDate"));
    dtpPayrollDate->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    dtpPayrollDate->setCalendarPopup(true);
    cmdLoadNewDate = new QPushButton(QStringLiteral("Refresh"), list);
    cmdLoadNewDate->setObjectName(QStringLiteral("cmdLoadNewDate"));
    for (QWidget *w : std::initializer_list<QWidget *>{
             cmdAdd, cmdRemove, new QLabel(QStringLiteral("Pay Date"), list), dtpPayrollDate, cmdLoadNewDate})
        listRow->addWidget(w);
    listRow->addStretch(1);
    listRow->addWidget(switchTabsLabel(list));
    sstFileValue->addTab(list, QStringLiteral("List of Absences"));

    // A group of boxes in one or more columns, each read from the top down; the pay date
    // (kPayDateSlot) is the date box of the entry.
    using Columns = std::initializer_list<std::initializer_list<int>>;
    auto group = [&](QWidget *parent, const QString &caption, Columns columns) {
        auto *box = new QGroupBox(caption, parent);
        // A group's object name is its caption without spaces: " With Pay " gives fmeWithPay, and
        // the rates group, which has an empty caption, is named fme.
        box->setObjectName(QStringLiteral("fme") + QString(caption).remove(QLatin1Char(' ')));
        auto *side = new QHBoxLayout(box);
        for (const auto &column : columns) {
            auto *grid = new QGridLayout;
            side->addLayout(grid);
            int row = 0;
            for (int i : column) {
                if (i == kPayDateSlot) {
                    f.row(grid, row++, Ui::Field::Kind::Date, PayDateBox);
                    continue;
                }
                f.row(grid, row++, Ui::Field::Kind::Text, i);
                // Every text box placed in a group is right-aligned, counts and amounts alike.
                f.txtFileValue[std::size_t(i)]->setAlignment(Qt::AlignRight);
            }
            // A stretch under the last row keeps a shorter column packed at the top.
            grid->setRowStretch(row, 1);
        }
        return box;
    };
    auto *details = new QWidget;
    auto *dgrid = new QGridLayout(details);
    dgrid->addWidget(group(details, QStringLiteral(" Date Rendered "), {{Month, Day, CalendarDays}}), 0, 0);
    dgrid->addWidget(group(details, QStringLiteral(" With Pay "), {{WDays, WHours, WMinutes}}), 0, 1);
    dgrid->addWidget(group(details, QStringLiteral(" Without Pay "), {{WODays, WOHours, WOMinutes}}), 0, 2);
    // The amounts in two columns keep the tab within a small screen.
    dgrid->addWidget(
        group(details, QStringLiteral(" Computed Amounts "), {{Basic, Allowance}, {Total, kPayDateSlot}}), 1, 0, 1, 2);
    // Below the one box of the last column, beside the amounts: the reminder and Save.
    auto *last = new QVBoxLayout;
    last->addWidget(group(details, QStringLiteral(" Additional Information "), {{Leaves}}));
    last->addStretch(1);
    cmdSave = new QPushButton(QStringLiteral("F2 - Save"), details);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    auto *saveRow = new QHBoxLayout;
    saveRow->addWidget(switchTabsLabel(details));
    saveRow->addStretch(1);
    saveRow->addWidget(cmdSave);
    last->addLayout(saveRow);
    dgrid->addLayout(last, 1, 2);
    // Row 2 takes the spare height, so both rows of groups stay at the top of the tab.
    dgrid->setRowStretch(2, 1);
    sstFileValue->addTab(details, QStringLiteral("Details"));

    auto *rates = new QWidget;
    auto *rlayout = new QVBoxLayout(rates);
    // The rates in two columns, as the amounts of the details.
    rlayout->addWidget(group(rates, QString(),
        {{MonthRate, DayRate, HourRate, Laundry, Subsistence}, {PERA, AddCom, HazardPay, Longevity}}));
    cmdLoadHistory = new QPushButton(QStringLiteral("Get Previous Rate"), rates);
    cmdLoadHistory->setObjectName(QStringLiteral("cmdLoadHistory"));
    auto *rateRow = new QHBoxLayout;
    rateRow->addWidget(switchTabsLabel(rates));
    rateRow->addStretch(1);
    rateRow->addWidget(cmdLoadHistory);
    rlayout->addLayout(rateRow);
    sstFileValue->addTab(rates, QStringLiteral("Computation Data"));
    Ui::nameTabPages(sstFileValue);

    // None of these buttons becomes the default button when it has focus.
    for (QPushButton *b : {cmdAdd, cmdRemove, cmdLoadNewDate, cmdSave, cmdLoadHistory})
        b->setAutoDefault(false);
    connect(cmdAdd, &QPushButton::clicked, this, &frmAttendance::NewLine);
    connect(cmdRemove, &QPushButton::clicked, this, &frmAttendance::DeleteLine);
    connect(cmdSave, &QPushButton::clicked, this, &frmAttendance::SaveLine);
    connect(cmdLoadHistory, &QPushButton::clicked, this, &frmAttendance::LoadPreviousRate);
    // Refresh reads the list for the employee on screen and the date in the list tab's picker, not
    // for the entry's own pay date.
    connect(
        cmdLoadNewDate, &QPushButton::clicked, this, [this] { RefreshList(number(), mdy(dtpPayrollDate->date())); });
    // The form outlives this load: its connections go with the load's controls.
    connect(&f, &Ui::FieldForm::saveRequested, area, [this] { SaveLine(); });
    connect(&f, &Ui::FieldForm::closeRequested, area, [this] { CloseWindow(); });
    // Every box from HourRate through WOMinutes reports its changes by index. When editing ends,
    // every box but Month, Day and Calendar Days is regrouped, the counts of days, hours and
    // minutes included.
    for (int i = HourRate; i <= WOMinutes; ++i) {
        Ui::EntryBox *box = f.txtFileValue[std::size_t(i)];
        connect(box, &QLineEdit::textChanged, this, [this, i] { boxChanged(i); });
        if (i != Month && i != Day && i != CalendarDays)
            connect(box, &QLineEdit::editingFinished, this, &frmAttendance::FormatNumerics);
    }
    // textEdited fires only for user edits, so a pay date set by code does not mark the form
    // changed.
    connect(f.dtpFileValue[PayDateBox], &QLineEdit::textEdited, this, [this] { form().setChanged(true); });
}

void frmAttendance::onLoad()
{
    // The attendance date sets the pay date of a new line and the calendar days; today
    // stands in for a missing one (New says so).
    m_attendanceDate = QDate::fromString(gCompanySetup().AttendanceDate(), QStringLiteral("MM/dd/yyyy"));
    m_attendanceDateSet = m_attendanceDate.isValid();
    if (!m_attendanceDateSet)
        m_attendanceDate = Core::Clock::today();
    // Id 0 marks a new line, for which SaveLine claims only the employee.
    AttendanceId = 0;
    form().setSaveButton(cmdSave);
    // Only a move to another row loads the line. Moves made while RefreshList fills the grid are
    // ignored, and RefreshList loads the line itself once the fill ends.
    connect(mshList, &Ui::FlexGrid::currentCellChanged, this, [this](int row, int, int previous, int) {
        if (row != previous && !m_filling)
            loadLine();
    });
    // A click loads even the row already current, so it puts back the stored values over anything
    // typed.
    connect(mshList, &Ui::FlexGrid::cellClicked, this, [this] { loadLine(); });
    ClearDataEntry();
    RecordFrame::onLoad();
    // Without a body the load's controls do not exist, so the rest is skipped.
    if (!body())
        return;
    dtpPayrollDate->setDate(m_attendanceDate);
    // The fills so far are not user changes: the window opens unchanged, on the list tab.
    form().setChanged(false);
    sstFileValue->setCurrentIndex(0);
}

void frmAttendance::onActivate()
{
    RecordFrame::onActivate();
    // The list takes the focus, unless the user is in a box of the entry: coming back
    // to the window, or clicking into a box, never moves them out of what they type.
    if (!mshList || !mshList->isEnabled() || typingInBox())
        return;
    mshList->setFocus(Qt::ActiveWindowFocusReason);
}

void frmAttendance::employeeLoaded(const QString &number)
{
    // The employee's first line is in the entry with its own id and rates; an employee
    // without lines gets an empty entry with the current rates.
    if (mshList->isEnabled()) {
        loadLine();
    } else {
        AttendanceId = 0;
        cmdRemove->setEnabled(false);
        ClearDataEntry();
        // Fills the current rates and sets the attendance date as the pay date.
        AllowanceData(number);
    }
    form().setChanged(false);
}

bool frmAttendance::typingInBox() const
{
    // Only an editable line edit inside this window's body counts. The read-only computed boxes
    // and Calendar Days do not count, and neither does focus in another window.
    const auto *box = qobject_cast<const QLineEdit *>(QApplication::focusWidget());
    return box && body() && body()->isAncestorOf(box) && !box->isReadOnly();
}

bool frmAttendance::windowKey(QKeyEvent *event)
{
    // True means the key is handled here; false leaves it for the focused control.
    switch (event->key()) {
    case Qt::Key_F6:
        NextTab();
        return true;
    case Qt::Key_F11:
        // F11 clicks the A to Z button, so the key and the click take the same menu route.
        cmdDepartment[2]->click();
        return true;
    case Qt::Key_F12:
        FindEmployee();
        return true;
    case Qt::Key_N:
        // N starts a new line from the list, the tabs and the buttons; in a box it is a
        // typed letter, so that a key typed by mistake never throws the line away.
        if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier) || typingInBox())
            return false;
        NewLine();
        return true;
    default:
        return false;
    }
}

void frmAttendance::NextTab()
{
    if (!sstFileValue)
        return;
    // Cycles the three tabs, wrapping from the last one back to the list.
    sstFileValue->setCurrentIndex((sstFileValue->currentIndex() + 1) % sstFileValue->count());
}

void frmAttendance::FindEmployee()
{
    const qint32 mode = ViewMode();
    // Only in department or everyone mode does EmployeeList hold a walk to search.
    if (!isLoaded() || (mode != kDepartment && mode != kEveryone) || EmployeeList.isEmpty() || !gBuild)
        return;
    Bindora::PickList &list = gBuild->objEmployee;
    if (!list.ShowList(QString(), true, QString(), QStringLiteral("1"), gEmployeeCode)) {
        ShowMessage(QStringLiteral("You did not choose an employee."), Ui::Msg::OkOnly, kTitle);
        return;
    }
    const QString code = list.Code().trimmed();
    // The first trimmed match is loaded; a picked employee outside the walk list does nothing,
    // with no message.
    for (int i = 0; i < EmployeeList.size(); ++i) {
        if (EmployeeList.at(i).trimmed() != code)
            continue;
        if (!body())
            return;
        // The walk position moves to the found employee, so the "n of m" pointer and the walk keys
        // continue from there.
        CurrentIndex = qint16(i);
        LoadEmployee(EmployeeList.at(i));
        return;
    }
}

bool frmAttendance::hasRow() const
{
    // Also while the window loads: the opening puts the first line into the entry.
    return body() && mshList && mshList->isEnabled() && mshList->Row() >= mshList->FixedRows();
}

void frmAttendance::RefreshList(const QString &number, const QString &payDate)
{
    if (!body())
        return;
    Shell::RunCommand(QStringLiteral("Reading the absences"), [&] {
        Db::Recordset set = gEmployeeProfile().GetAttendance(number, payDate);
        m_filling = true;
        // The scope guard clears m_filling even if the read or the fill throws, so row changes
        // from the fill never load a half-filled row.
        const auto filled = qScopeGuard([this] { m_filling = false; });
        FillGrid(*mshList, set, kVisible, kFormats);
        fmeList->setTitle(settings().listCaption + QString::number(set.recordCount()) + QLatin1Char(')'));
    });
    // For example, CurrentIndex 0 with EmployeeCount 12 shows "1 of 12".
    txtPointer->setText(QStringLiteral("%1 of %2").arg(CurrentIndex + 1).arg(EmployeeCount));
    // The entry follows the list: its current line, or nothing.
    if (mshList->isEnabled()) {
        loadLine();
    } else {
        AttendanceId = 0;
        cmdRemove->setEnabled(false);
        ClearDataEntry();
        form().setChanged(false);
    }
}

void frmAttendance::AllowanceData(const QString &number)
{
    if (!body() || number.trimmed().isEmpty())
        return;
    Compensation::RunWithWait(this, QStringLiteral("Please wait while getting current rates"),
        QStringLiteral("Reading the current rates"), [&] {
            clsEmployeeProfile &p = gEmployeeProfile();
            p.GetEmployeeProfile(number);
            p.GetAttendanceData(number);
            // Days in the attendance date's month, e.g. 30: a monthly rate of 15,000.00 then gives
            // a daily rate of 500.00 and an hourly rate of 62.50.
            const double days = DaysInMonth(quint8(m_attendanceDate.month()), mdy(m_attendanceDate));
            const QString rate = p.MonthRate();
            const auto perDay = [&](double divisor) {
                // An empty monthly rate leaves both derived rates empty rather than zero.
                return rate.isEmpty() ? QString() : Core::numberToText(amount(rate) / days / divisor);
            };
            // The monthly rate first: its change works out the daily and hourly rates,
            // which the rates given here then replace.
            fill({{QStringLiteral("MonthRate"), rate}, {QStringLiteral("DayRate"), perDay(1)},
                     {QStringLiteral("HourRate"), perDay(8)}, {QStringLiteral("PERA"), p.PERA()},
                     {QStringLiteral("AdCom"), p.AdCom()}, {QStringLiteral("Subsistence"), p.Subsistence()},
                     {QStringLiteral("Laundry"), p.Laundry()}, {QStringLiteral("HazardPay"), p.HazardPay()},
                     {QStringLiteral("Longevity"), p.Longevity()}},
                [](const QString &value) { return value.isEmpty() ? QString() : Compensation::Grouped(value); });
        });
    // Set after the wait, to the attendance date, so a new line's pay date always starts there.
    form().dtpFileValue[PayDateBox]->setValue(mdy(m_attendanceDate));
}

void frmAttendance::fill(
    const QList<std::pair<QString, QString>> &values, const std::function<QString(const QString &)> &shown)
{
    // Columns with no field are skipped. Each value passes through shown first, and setValue fires
    // the box's change, which is why the monthly rate comes first in both callers.
    for (const auto &[column, value] : values) {
        if (const Ui::Field *field = form().fieldAt(column))
            form().setValue(*field, shown(value));
    }
}

void frmAttendance::ClearDataEntry()
{
    if (!body())
        return;
    for (int i = MonthRate; i <= WOMinutes; ++i)
        setBox(i, QString());
    form().dtpFileValue[PayDateBox]->setValue(QString());
}

void frmAttendance::FormatNumerics()
{
    if (!body())
        return;
    // Every amount and count box is regrouped, not only the one edited; e.g. a typed 1500 shows as
    // 1,500.00.
    for (int i = HourRate; i <= WOMinutes; ++i) {
        if (i == Month || i == Day || i == CalendarDays)
            continue;
        setBox(i, Compensation::Grouped(txtFileValue[std::size_t(i)]->text()));
    }
}

void frmAttendance::boxChanged(int index)
{
    // m_computing is set while UpdateComputation writes its results, so those writes do not start
    // it again; a change to any of the three computed boxes never starts a computation.
    if (m_computing || !body())
        return;
    if (index == Basic || index == Allowance || index == Total)
        return;
    form().setChanged(true);
    // A new monthly rate works out the daily and hourly rates, e.g. 21,000.00 over 30 days gives
    // 700.00 and 87.50. Each setBox re-enters boxChanged for its own box, which computes again.
    if (index == MonthRate) {
        const double days = DaysInMonth(quint8(m_attendanceDate.month()), mdy(m_attendanceDate));
        const double rate = Compensation::LeadingCount(txtFileValue[MonthRate]->text());
        setBox(DayRate, Core::formatAmountGrouped(rate / days));
        setBox(HourRate, Core::formatAmountGrouped(rate / days / 8));
    }
    // Calendar Days follows the month, with the count as DaysInMonth gives it for the attendance
    // date; a month outside 1 to 12 gives 0.
    if (index == Month) {
        const auto month = whole(txtFileValue[Month]->text(), 1, 12);
        setBox(CalendarDays, QString::number(month ? DaysInMonth(quint8(*month), mdy(m_attendanceDate)) : 0));
    }
    UpdateComputation();
}

void frmAttendance::UpdateComputation()
{
    if (!body())
        return;
    using namespace Compensation;
    auto count = [this](int box) { return LeadingCount(txtFileValue[std::size_t(box)]->text()); };
    auto money = [this](int box) { return amount(txtFileValue[std::size_t(box)]->text()); };
    // The days counted are those with pay plus those without. Calendar Days is cut to whole days
    // before either amount is worked out.
    const double total = count(WDays) + count(WODays);
    const double days = double(qint64(count(CalendarDays)));
    const double allowance = ComputeAllowanceAmount(
        days, count(WODays), total, money(Subsistence), money(PERA), money(AddCom), money(Laundry));
    const double basic = ComputeBasicAmount(days, count(WODays), count(WOHours), count(WOMinutes), total,
        money(MonthRate), money(Longevity), money(HazardPay));
    m_computing = true;
    setBox(Allowance, Core::formatAmountGrouped(allowance));
    setBox(Basic, Core::formatAmountGrouped(basic));
    // Total is the basic plus the allowance amount, e.g. 10,000.00 + 2,000.00 gives 12,000.00.
    setBox(Total, Core::formatAmountGrouped(basic + allowance));
    m_computing = false;
}

void frmAttendance::loadLine()
{
    if (!hasRow())
        return;
    const int row = mshList->Row();
    // The line's id and row version come from the list's columns; the version is keyed by the
    // employee and the id, so a save can tell whether the line was saved elsewhere since it was
    // loaded.
    AttendanceId = mshList->cellText(row, QStringLiteral("AttendanceId")).toLongLong();
    m_version.load({Db::Value::text(number()), Db::Value::integer(AttendanceId)},
        mshList->cellText(row, QStringLiteral("RowVersion")));
    // Amount boxes are loaded grouped; counts and the pay date are loaded as the list has them.
    form().loadRow([this, row](const QString &column) {
        const QString text = mshList->cellText(row, column);
        const Ui::Field *field = form().fieldAt(column);
        return field && field->kind == Ui::Field::Kind::Text && !isCount(field->index) ? Compensation::Grouped(text)
                                                                                       : text;
    });
    // The computed amounts as the line's boxes give them.
    UpdateComputation();
    cmdRemove->setEnabled(true);
    // Filling the boxes fired their changes, so the loaded line is marked unchanged again.
    form().setChanged(false);
}

void frmAttendance::NewLine()
{
    if (!isLoaded() || number().trimmed().isEmpty())
        return;
    // A missing attendance date is reported but does not stop the new line: today's date stands
    // in, as onLoad set it.
    if (!m_attendanceDateSet) {
        ShowMessage(QStringLiteral("The company's attendance date is not set or is not a date. Today's date is used "
                                   "instead; please check the company profile."),
            Ui::Msg::Exclamation, kTitle);
    }
    AttendanceId = 0;
    ClearDataEntry();
    cmdRemove->setEnabled(false);
    AllowanceData(number());
    // A new line starts on the details tab, at Month.
    sstFileValue->setCurrentIndex(1);
    txtFileValue[Month]->setFocus();
}

void frmAttendance::SaveLine()
{
    if (!isLoaded())
        return;
    if (number().trimmed().isEmpty()) {
        ShowMessage(QStringLiteral("There is no employee for this entry. Please load an employee first."),
            Ui::Msg::Information, kTitle);
        return;
    }
    // For example, Month 13 or Day 0 stops the save here, with the offending box focused on the
    // details tab.
    const auto month = whole(txtFileValue[Month]->text(), 1, 12);
    const auto day = whole(txtFileValue[Day]->text(), 1, 31);
    if (!month || !day) {
        ShowMessage(!month ? QStringLiteral("The Month must be a whole number from 1 to 12.")
                           : QStringLiteral("The Day must be a whole number from 1 to 31."),
            Ui::Msg::Information, kTitle);
        sstFileValue->setCurrentIndex(1);
        txtFileValue[!month ? Month : Day]->setFocus();
        return;
    }
    // A Total whose leading number is 0 counts as an empty entry.
    if (Compensation::LeadingCount(txtFileValue[Total]->text()) == 0) {
        ShowMessage(QStringLiteral("Can't save an empty entry. Please fill up the necessary fields."),
            Ui::Msg::Information, kTitle);
        sstFileValue->setCurrentIndex(1);
        txtFileValue[Month]->setFocus();
        return;
    }
    const auto payDate = form().dtpFileValue[PayDateBox]->date();
    if (!payDate) {
        ShowMessage(QStringLiteral("Please enter a valid Pay Date."), Ui::Msg::Information, kTitle);
        sstFileValue->setCurrentIndex(1);
        form().dtpFileValue[PayDateBox]->setFocus();
        return;
    }
    if (ShowMessage(QStringLiteral("Are you sure you want to save the changes?"), Ui::Msg::YesNo, kTitle)
        != Ui::Msg::AnswerYes)
        return;
    using Compensation::Text;
    // The line's columns in the order the declared save takes them: the line itself,
    // then each number from the box of its column, plain numbers and money as declared.
    static const Server::TableDeclaration lines = Server::attendanceTable();
    const QHash<QString, Db::Value> values{{QStringLiteral("EmpNum"), Text(number())},
        {QStringLiteral("PayDate"), Text(mdy(*payDate))},
        {QStringLiteral("AttendanceId"), Text(QString::number(AttendanceId))},
        {QStringLiteral("Month"), Text(QString::number(*month))}, {QStringLiteral("Day"), Text(QString::number(*day))}};
    const Db::Call call
        = lines.call(lines.save.name, lines.save.arguments, [this, &values](const Server::Column &column) {
              if (values.contains(column.name))
                  return values.value(column.name);
              const Ui::Field *field = form().fieldAt(column.name);
              // A declared argument with no box fails the assertion in debug builds; release
              // builds send it empty.
              Q_ASSERT_X(field, "frmAttendance::Save", "a saved column without a box");
              return column.typed(field ? form().value(*field) : QString(), Server::Column::Typing::Cents);
          });
    const bool saved = Compensation::RunWithWait(this, QStringLiteral("Please wait while updating attendance records"),
        QStringLiteral("Saving the absence"), [&] {
            // The line as loaded: refused when it was saved since, in another window or by
            // another user, so that nothing saved meanwhile is written over. A new line
            // claims the employee on screen alone.
            Db::Connection &c = SessionConnection();
            // The claim and the save share one transaction; the commit comes only after both have
            // succeeded.
            Db::Connection::Transaction transaction(c);
            if (AttendanceId <= 0)
                m_version.clear();
            m_version.claim(c);
            c.execute(call);
            transaction.commit();
        });
    // A refused or failed save leaves the entry as typed, for another try.
    if (!saved)
        return;
    // The picker follows the saved pay date, and the list is reread for that date, so the saved
    // line shows.
    dtpPayrollDate->setDate(*payDate);
    RefreshList(number(), mdy(*payDate));
    // A fresh line: no id, so that the next save adds a line.
    AttendanceId = 0;
    ClearDataEntry();
    form().setChanged(false);
    sstFileValue->setCurrentIndex(1);
    txtFileValue[Month]->setFocus();
}

void frmAttendance::DeleteLine()
{
    if (!hasRow())
        return;
    if (ShowMessage(QStringLiteral("Are you sure you want to delete this record??"), Ui::Msg::YesNo, kTitle)
        != Ui::Msg::AnswerYes)
        return;
    // The id comes from the list's current row, not from AttendanceId, so the row selected is the
    // one removed.
    const qint64 id = mshList->cellText(mshList->Row(), QStringLiteral("AttendanceId")).toLongLong();
    // Stays -1 when the command does not complete; 0 means the procedure deleted nothing; more
    // means it deleted the line.
    qint64 removed = -1;
    Shell::RunCommand(QStringLiteral("Deleting the absence"), [&] {
        static const Server::TableDeclaration lines = Server::attendanceTable();
        Db::Recordset result = SessionConnection().execute(
            lines.call(lines.remove.name, lines.remove.arguments, [this, id](const Server::Column &column) {
                // Every remove argument but AttendanceId takes the employee number.
                return column.name == QLatin1String("AttendanceId") ? Db::Value::integer(id)
                                                                    : Compensation::Text(number());
            }));
        // No result row counts as nothing deleted.
        removed = result.eof() ? 0 : result.integer("Deleted");
    });
    if (removed < 0)
        return;
    if (removed == 0)
        ShowMessage(
            QStringLiteral("This attendance record was not found: it may have been deleted already, in another window "
                           "or by another user."),
            Ui::Msg::Information, kTitle);
    else
        ShowMessage(QStringLiteral("Attendance record has been successfully deleted."), Ui::Msg::OkOnly, kTitle);
    AttendanceId = 0;
    // Reread for the picker's date; the entry then follows the new current line, or clears when
    // there is none.
    RefreshList(number(), mdy(dtpPayrollDate->date()));
}

void frmAttendance::LoadPreviousRate()
{
    if (!isLoaded() || number().trimmed().isEmpty())
        return;
    // The salary history picker, shown modal for this employee. An empty monthly rate afterwards
    // leaves the boxes as they were.
    auto &picker = Shell::Window<frmSalaryList>(QStringLiteral("frmSalaryList"));
    picker.setEmpnum(number());
    picker.ShowModal();
    if (!picker.MonthRate().isEmpty()) {
        fill({{QStringLiteral("MonthRate"), picker.MonthRate()}, {QStringLiteral("Longevity"), picker.Longevity()},
                 {QStringLiteral("HazardPay"), picker.HazardPay()}, {QStringLiteral("PERA"), picker.PERA()},
                 {QStringLiteral("AdCom"), picker.AddCom()}, {QStringLiteral("Subsistence"), picker.Subsistence()},
                 {QStringLiteral("Laundry"), picker.Laundry()}},
            Compensation::Plain);
    }
    FormatNumerics();
}
