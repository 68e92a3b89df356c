#include "employee_file/EmployeeSubLists.h"

#include "bindora/clsBindora.h"
#include "employee/clsEmployeeProfile.h"
#include "employee_file/EmployeeFileFields.h"
#include "employee_file/LeaveRules.h"
#include "platform/core/Clock.h"
#include "platform/core/Convert.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FieldForm.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MemoBox.h"
#include "server/EmployeeSubListProcedures.h"
#include "server/RecordVersion.h"
#include "shell/CommandGuard.h"
#include "shell/LoadedVersion.h"
#include "shell/modGridFunctions.h"
#include "shell/modMirrane.h"
#include "shell/modMirraneMiscs.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace EmployeeFile {

namespace {

const QString kTitle = QStringLiteral("Employee Profile");
// Messages raised without a title of their own carry the program's.
const QString kProgramTitle = QStringLiteral("Mirrane");

QString dateText(const Ui::DateBox *box)
{
    const auto date = box->date();
    return date ? Core::formatDate(*date) : box->value();
}

QString flag(const QCheckBox *box)
{
    return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

// Empties a box of an entry; one that is empty already (clearing it would change
// nothing) is left as it is.
void clearBox(QLineEdit *box)
{
    if (!box->text().isEmpty() || box->hasFocus())
        box->clear();
}

void clearLabel(QLabel *label)
{
    if (!label->text().isEmpty() || !label->pixmap().isNull())
        label->clear();
}

void clearMemo(QPlainTextEdit *memo)
{
    if (!memo->document()->isEmpty() || memo->hasFocus() || memo->document()->isUndoAvailable()
        || memo->document()->isRedoAvailable())
        memo->clear();
}

const QString kYes = QStringLiteral("Yes");
const QString kNo = QStringLiteral("No");

// A flag cell of a list as the clerk reads it ("Yes" or "No"), or as it came.
bool flagged(const QString &cell)
{
    return cell == kYes || cell.toDouble() != 0;
}

// What a sub-list shows of its record set: the clerk's heading of each column (an
// empty heading hides the column) and the columns that hold a flag.
struct ListView {
    QStringList headings;
    QList<int> flags;
};

// Dependents: DependentName, Age, BirthDate, CivilStatus, Relationship, Qualified,
// CivilStatusCode, RelationshipCode, EmpNum.
const ListView kDependentsView{
    {QStringLiteral("Name"), QStringLiteral("Age"), QStringLiteral("Birthdate"), QStringLiteral("Civil Status"),
        QStringLiteral("Relationship"), QStringLiteral("Qualified")},
    {5}};
// Skills: Skill, SkillCode, EmpNum.
const ListView kSkillsView{{QStringLiteral("Skill"), QStringLiteral("Code")}, {}};
// Offenses: Offense, Penalty, DateFrom, DateTo, OffenseCode, EmpNum.
const ListView kOffensesView{{QStringLiteral("Offense"), QStringLiteral("Penalty"), QStringLiteral("From"),
                                 QStringLiteral("To"), QStringLiteral("Code")},
    {}};
// Leaves: LeaveCode, Leave, DateFrom, DateTo, LeaveStatus, Remarks, HalfDay,
// WithoutPay, Days, EmpNum.
const ListView kLeavesView{
    {QStringLiteral("Code"), QStringLiteral("Leave"), QStringLiteral("From"), QStringLiteral("To"), QString(),
        QStringLiteral("Remarks"), QStringLiteral("Half Day"), QStringLiteral("Without Pay"), QStringLiteral("Days")},
    {6, 7}};

// Fills a list from its record set with the clerk's headings, flags and widths, in one
// pass: the grid is sized once.
void fillList(Ui::FlexGrid &grid, Db::Recordset &rows, const ListView &view)
{
    GridPresentation presentation{view.headings};
    if (!view.flags.isEmpty()) {
        presentation.cellText = [&view](int column, const QString &text) {
            return view.flags.contains(column) ? (flagged(text) ? kYes : kNo) : text;
        };
    }
    FillGrid(grid, rows, presentation);
}

// The view of one of the four lists.
const ListView &viewOf(const SubListControls &c, const Ui::FlexGrid *grid)
{
    return grid == c.dependents ? kDependentsView
        : grid == c.skills      ? kSkillsView
        : grid == c.offenses    ? kOffensesView
                                : kLeavesView;
}

// A ledger line from its key as loaded: the code, the start and the end.
LeaveRules::Line lineOf(const QStringList &key)
{
    return {key.value(0), Core::toDate(key.value(1)).value_or(QDate()), Core::toDate(key.value(2)).value_or(QDate())};
}

} // namespace

// One sub-list: its grid and buttons, the row loaded into its entry and what differs
// between the lists.
struct SubLists::Entry {
    // A box of the entry and the column of the list's line it shows, which is also the
    // column a save sends it as. A code box shows its description beside it: the line's
    // column `description`, or the look-up `describe` of its code.
    struct Field {
        Ui::Field::Kind kind = Ui::Field::Kind::Text;
        int index = 0; // its number among the boxes of its kind (Box, Date, Check)
        QString column;
        QString description = QString();
        std::function<QString(const QString &code)> describe = {};
    };

    Ui::FlexGrid *grid = nullptr;
    QAbstractButton *add = nullptr;
    QAbstractButton *save = nullptr;
    QAbstractButton *remove = nullptr;
    QWidget *keyBox = nullptr;
    bool adding = false;
    // A save or removal of the entry was refused for box 0's number, not saved yet: the
    // entry waits as it stands for the number to be saved or put back.
    bool waiting = false;
    // The key of the row loaded into the entry (its key columns but the employee's), and
    // the version it had then (or the one the entry's last save left), which a save of
    // the line claims.
    std::optional<QStringList> loaded;
    Shell::LoadedVersion version;

    // The table as the server declares it: the save's and the delete's arguments.
    Server::TableDeclaration table;
    // The save of a new line, or of a loaded one moved to another key: a line of that
    // key that is there already is refused, not replaced.
    QString addProcedure;
    // The list's columns in the order its get returns them. The heading row shows the
    // clerk's headings, not these names, so a line is read through this table.
    QStringList columns;
    // The entry's boxes, in the order a loaded line fills them.
    QList<Field> fields;
    // What a save sends for a column that no box shows.
    QHash<QString, QString> fixed;
    // An emptied entry: today in its date boxes (otherwise blank ones), its check boxes
    // cleared (otherwise kept).
    bool datesToday = false;
    bool clearsChecks = false;

    QString saved;
    QString removeQuestion;
    QString removed;
    std::function<Db::Recordset &(const QString &number)> rows;
    // The entry may be saved: otherwise it has told the user why.
    std::function<bool()> valid;
};

namespace {

using Kind = Ui::Field::Kind;
using Entry = SubLists::Entry;

// The text of the list's `row` in its column `column`.
QString cellOf(const Entry &entry, int row, const QString &column)
{
    return entry.grid->TextMatrix(row, int(entry.columns.indexOf(column)));
}

// The key of the list's `row`: its key columns but the employee's.
QStringList keyOf(const Entry &entry, int row)
{
    QStringList key;
    for (const QString &column : entry.table.lineKey())
        key << cellOf(entry, row, column);
    return key;
}

// Fills the entry from the list's `row`; gives the row's key.
QStringList showLine(Ui::FieldForm &f, const Entry &entry, int row)
{
    const auto cell = [&](const QString &column) { return cellOf(entry, row, column); };
    for (const Entry::Field &field : entry.fields) {
        const QString value = cell(field.column);
        switch (field.kind) {
        case Kind::Text:
            f.txtFileValue.at(field.index)->setText(value);
            break;
        case Kind::Code:
            f.txtFileValue.at(field.index)->setText(value);
            f.lblDescription.at(field.index)->setText(field.describe ? field.describe(value) : cell(field.description));
            break;
        case Kind::Memo:
            f.memoFileValue.at(field.index)->setText(value);
            break;
        case Kind::Date:
            f.dtpFileValue.at(field.index)->setValue(value);
            break;
        case Kind::Check:
            f.chkFileValue.at(field.index)->setChecked(flagged(value));
            break;
        case Kind::Option:
            break;
        }
    }
    return keyOf(entry, row);
}

// `today` is the date the entries that start at today's date take.
void clearEntry(Ui::FieldForm &f, const Entry &entry, const QString &today)
{
    const QString date = entry.datesToday ? today : QString();
    for (const Entry::Field &field : entry.fields) {
        switch (field.kind) {
        case Kind::Text:
            clearBox(f.txtFileValue.at(field.index));
            break;
        case Kind::Code:
            clearBox(f.txtFileValue.at(field.index));
            clearLabel(f.lblDescription.at(field.index));
            break;
        case Kind::Memo:
            clearMemo(f.memoFileValue.at(field.index));
            break;
        case Kind::Date:
            f.dtpFileValue.at(field.index)->setValue(date);
            break;
        case Kind::Check:
            if (entry.clearsChecks)
                f.chkFileValue.at(field.index)->setChecked(false);
            break;
        case Kind::Option:
            break;
        }
    }
}

// What a save sends for `column`: the text of the box that shows it (a date as a date,
// a check as 1 or 0), or the entry's fixed value.
QString entryValue(const Ui::FieldForm &f, const Entry &entry, const QString &column)
{
    for (const Entry::Field &field : entry.fields) {
        if (field.column != column)
            continue;
        switch (field.kind) {
        case Kind::Text:
        case Kind::Code:
            return f.txtFileValue.at(field.index)->text();
        case Kind::Memo:
            return f.memoFileValue.at(field.index)->text();
        case Kind::Date:
            return dateText(f.dtpFileValue.at(field.index));
        case Kind::Check:
            return flag(f.chkFileValue.at(field.index));
        case Kind::Option:
            break;
        }
    }
    return entry.fixed.value(column);
}

// The delete of the line loaded into the entry, by its key as loaded.
Db::Call removeCall(const Entry &entry, const QString &number)
{
    return entry.table.removeLine(number, entry.loaded.value_or(QStringList()));
}

} // namespace

void removeOpenedLine(Db::Connection &c, const Db::Call &remove, const QString &noun)
{
    try {
        c.execute(remove);
    } catch (const Db::Error &e) {
        if (e.kind() != Db::Error::Kind::RowGone)
            throw;
        throw Db::Error(Server::openedGoneText(noun), Db::Error::Kind::RowGone);
    }
}

QString unsavedNumberText(const QString &number, const QString &saved, const QString &again)
{
    // The lines go under box 0's number. One typed over the saved number (or a new
    // employee's) is in no row yet: the clerk is told the truth, and everything typed stays.
    if (!saved.isEmpty() && number == saved)
        return QString();
    // An empty box 0 (another employee's number typed there was emptied) is told as Save
    // All tells it.
    if (const QString empty = emptyNumberText(number); !empty.isEmpty())
        return empty;
    if (saved.isEmpty())
        return QStringLiteral("The new employee is not saved yet. Save the employee first, then %1 again.").arg(again);
    return QStringLiteral("The employee number '%1' is not saved yet. Save the employee first, or put the number "
                          "back, then %2 again.")
        .arg(number, again);
}

SubLists::SubLists(const SubListControls &controls, QObject *parent)
    : QObject(parent)
    , m_c(controls)
    , m_dependent(std::make_unique<Entry>())
    , m_skill(std::make_unique<Entry>())
    , m_offense(std::make_unique<Entry>())
    , m_leave(std::make_unique<Entry>())
{
    Ui::FieldForm &f = *m_c.form;
    const auto box = [&f](Box i) { return f.txtFileValue.at(i); };
    const auto date = [&f](Date i) { return f.dtpFileValue.at(i); };

    Entry &d = *m_dependent;
    d.grid = m_c.dependents;
    d.add = m_c.cmdAddDependent;
    d.save = m_c.cmdSaveDependent;
    d.remove = m_c.cmdRemoveDependent;
    d.keyBox = box(DependentNameBox);
    d.table = Server::dependentTable();
    d.addProcedure = QStringLiteral("sp_Mirrane_AddEmployeeDependent");
    d.columns = {QStringLiteral("DependentName"), QStringLiteral("Age"), QStringLiteral("BirthDate"),
        QStringLiteral("CivilStatus"), QStringLiteral("Relationship"), QStringLiteral("Qualified"),
        QStringLiteral("CivilStatusCode"), QStringLiteral("RelationshipCode"), QStringLiteral("EmpNum"),
        QStringLiteral("RowVersion")};
    // The birthdate first: its age goes into the age box, which the line's age follows.
    d.fields = {
        {Kind::Text, DependentNameBox, QStringLiteral("DependentName")},
        {Kind::Date, DependentBirthDate, QStringLiteral("BirthDate")},
        {Kind::Code, DependentCivilStatusBox, QStringLiteral("CivilStatusCode"), QStringLiteral("CivilStatus")},
        {Kind::Code, DependentRelationBox, QStringLiteral("RelationshipCode"), QStringLiteral("Relationship")},
        {Kind::Text, DependentAgeBox, QStringLiteral("Age")},
        {Kind::Check, QualifiedDependentCheck, QStringLiteral("Qualified")},
    };
    // A new dependent starts without a birthdate and keeps the qualified tick.
    d.datesToday = false;
    d.clearsChecks = false;
    d.saved = QStringLiteral("Dependent has been successfully saved.");
    d.removeQuestion = QStringLiteral("Are you sure you want to remove this dependent?");
    d.removed = QStringLiteral("Dependent has been successfully removed.");
    d.rows = [](const QString &number) -> Db::Recordset & { return gEmployeeProfile().GetDependents(number); };
    d.valid = [=] {
        if (!box(DependentNameBox)->text().isEmpty() && date(DependentBirthDate)->date())
            return true;
        ShowMessage(
            QStringLiteral("Please enter the NAME and valid BIRTHDATE of the Dependent."), Ui::Msg::OkOnly, kTitle);
        box(DependentNameBox)->setFocus();
        return false;
    };

    Entry &s = *m_skill;
    s.grid = m_c.skills;
    s.add = m_c.cmdAddSkill;
    s.save = m_c.cmdSaveSkill;
    s.remove = m_c.cmdRemoveSkill;
    s.keyBox = box(SkillCodeBox);
    s.table = Server::skillTable();
    s.addProcedure = QStringLiteral("sp_Mirrane_AddEmployeeSkill");
    s.columns = {
        QStringLiteral("Skill"), QStringLiteral("SkillCode"), QStringLiteral("EmpNum"), QStringLiteral("RowVersion")};
    s.fields = {{Kind::Code, SkillCodeBox, QStringLiteral("SkillCode"), QStringLiteral("Skill")}};
    s.saved = QStringLiteral("Skill has been successfully saved.");
    s.removeQuestion = QStringLiteral("Are you sure you want to remove this Skill?");
    s.removed = QStringLiteral("Skill has been successfully removed.");
    s.rows = [](const QString &number) -> Db::Recordset & { return gEmployeeProfile().GetSkill(number); };
    s.valid = [=] {
        if (!box(SkillCodeBox)->text().isEmpty())
            return true;
        ShowMessage(QStringLiteral("Please enter the CODE  of the Skill."), Ui::Msg::OkOnly, kTitle);
        box(SkillCodeBox)->setFocus();
        return false;
    };

    Entry &o = *m_offense;
    o.grid = m_c.offenses;
    o.add = m_c.cmdAddOffense;
    o.save = m_c.cmdSaveOffense;
    o.remove = m_c.cmdRemoveOffense;
    o.keyBox = box(OffenseCodeBox);
    o.table = Server::offenseTable();
    o.addProcedure = QStringLiteral("sp_Mirrane_AddEmployeeOffense");
    o.columns
        = {QStringLiteral("Offense"), QStringLiteral("Penalty"), QStringLiteral("DateFrom"), QStringLiteral("DateTo"),
            QStringLiteral("OffenseCode"), QStringLiteral("EmpNum"), QStringLiteral("RowVersion")};
    o.fields = {
        {Kind::Code, OffenseCodeBox, QStringLiteral("OffenseCode"), QStringLiteral("Offense")},
        {Kind::Text, PenaltyBox, QStringLiteral("Penalty")},
        {Kind::Date, OffenseStartDate, QStringLiteral("DateFrom")},
        {Kind::Date, OffenseEndDate, QStringLiteral("DateTo")},
    };
    o.datesToday = true;
    o.saved = QStringLiteral("Offense has been successfully saved.");
    o.removeQuestion = QStringLiteral("Are you sure you want to remove this offense?");
    o.removed = QStringLiteral("Offense has been successfully removed.");
    o.rows = [](const QString &number) -> Db::Recordset & { return gEmployeeProfile().GetOffense(number); };
    o.valid = [=] {
        const auto from = date(OffenseStartDate)->date();
        const auto to = date(OffenseEndDate)->date();
        if (box(OffenseCodeBox)->text().isEmpty() || !from || !to) {
            ShowMessage(QStringLiteral("Please enter the CODE and valid STARTDATE, ENDDATE of the Offense."),
                Ui::Msg::OkOnly, kTitle);
            box(OffenseCodeBox)->setFocus();
            return false;
        }
        if (from->year() <= 1900 || to->year() <= 1900) {
            ShowMessage(
                QStringLiteral("Please enter valid STARTDATE, ENDDATE of the Offense."), Ui::Msg::OkOnly, kTitle);
            box(OffenseCodeBox)->setFocus();
            return false;
        }
        if (*to < *from) {
            ShowMessage(QStringLiteral("Invalid Date Range entered."), Ui::Msg::OkOnly, kProgramTitle);
            return false;
        }
        return true;
    };

    Entry &l = *m_leave;
    l.grid = m_c.leaves;
    l.add = m_c.cmdAddLeave;
    l.save = m_c.cmdSaveLeave;
    l.remove = m_c.cmdRemoveLeave;
    l.keyBox = box(LeaveCodeBox);
    l.table = Server::leaveTable();
    l.addProcedure = QStringLiteral("sp_Mirrane_AddEmployeeLeave");
    l.columns = {QStringLiteral("LeaveCode"), QStringLiteral("Leave"), QStringLiteral("DateFrom"),
        QStringLiteral("DateTo"), QStringLiteral("LeaveStatus"), QStringLiteral("Remarks"), QStringLiteral("HalfDay"),
        QStringLiteral("WithoutPay"), QStringLiteral("Days"), QStringLiteral("EmpNum"), QStringLiteral("RowVersion")};
    // The description of a loaded code is looked up ("UNKNOWN" for a code the list
    // lacks), as a typed code's is: half day and without pay follow it.
    l.fields = {
        {Kind::Code, LeaveCodeBox, QStringLiteral("LeaveCode"), QString(),
            [](const QString &code) { return gBuild->objLeaveCode.GetItem(code); }},
        {Kind::Date, LeaveStartDate, QStringLiteral("DateFrom")},
        {Kind::Date, LeaveEndDate, QStringLiteral("DateTo")},
        {Kind::Memo, LeaveRemarkBox, QStringLiteral("Remarks")},
        {Kind::Check, HalfDayCheck, QStringLiteral("HalfDay")},
        {Kind::Check, WithoutPayCheck, QStringLiteral("WithoutPay")},
    };
    // Every leave filed here has the status 1.
    l.fixed = {{QStringLiteral("LeaveStatus"), QStringLiteral("1")}};
    l.datesToday = true;
    l.clearsChecks = true;
    l.saved = QStringLiteral("Leave has been successfully saved.");
    l.removeQuestion = QStringLiteral("Are you sure you want to remove this leave?");
    l.removed = QStringLiteral("Leave has been successfully removed.");
    l.rows = [](const QString &number) -> Db::Recordset & { return gEmployeeProfile().GetLeave(number); };
    l.valid = [this] { return leaveCanBeFiled(); };

    for (Entry *entry : {&d, &s, &o, &l})
        entry->version = Shell::LoadedVersion(Server::versionName(entry->table), m_c.employee);
    connectControls();
}

SubLists::~SubLists() = default;

void SubLists::connectControls()
{
    Ui::FieldForm &f = *m_c.form;
    for (Entry *entry : {m_dependent.get(), m_skill.get(), m_offense.get(), m_leave.get()}) {
        Entry &e = *entry;
        // A failure names the action: "Saving the dependent could not be completed."
        const auto run = [&e](const char *action, const std::function<void()> &body) {
            Shell::RunCommand(QStringLiteral("%1 the %2").arg(QLatin1String(action), e.table.noun), body);
        };
        connect(e.add, &QAbstractButton::clicked, this, [this, &e] { add(e); });
        connect(e.save, &QAbstractButton::clicked, this, [this, &e, run] { run("Saving", [this, &e] { save(e); }); });
        connect(
            e.remove, &QAbstractButton::clicked, this, [this, &e, run] { run("Removing", [this, &e] { remove(e); }); });
        connect(e.grid, &Ui::FlexGrid::cellClicked, this, [this, &e] { load(e); });
        // A row entered with the keyboard loads too; a refill moves the current row by
        // code, while the grid does not have the focus.
        connect(e.grid, &Ui::FlexGrid::currentCellChanged, this, [this, &e](int row, int, int previousRow, int) {
            if (row != previousRow && e.grid->hasFocus())
                load(e);
        });
        e.grid->viewport()->installEventFilter(this);
    }

    // Edits enable the sub-list's Save: the key, code, age, penalty and remark boxes
    // while the key box holds something, the date boxes always.
    const auto text = [&](Box box, Entry &e, bool needsKey) {
        connect(f.txtFileValue.at(box), &QLineEdit::textChanged, this, [this, &e, needsKey] { edited(e, needsKey); });
    };
    const auto date = [&](Date box, Entry &e) {
        connect(f.dtpFileValue.at(box), &QLineEdit::textChanged, this, [this, &e] { edited(e, false); });
    };
    for (Box box : {DependentNameBox, DependentRelationBox, DependentCivilStatusBox, DependentAgeBox})
        text(box, *m_dependent, true);
    date(DependentBirthDate, *m_dependent);
    connect(f.chkFileValue.at(QualifiedDependentCheck), &QAbstractButton::clicked, this,
        [this] { edited(*m_dependent, true); });
    text(SkillCodeBox, *m_skill, true);
    for (Box box : {OffenseCodeBox, PenaltyBox})
        text(box, *m_offense, true);
    date(OffenseStartDate, *m_offense);
    date(OffenseEndDate, *m_offense);
    text(LeaveCodeBox, *m_leave, true);
    connect(f.memoFileValue.at(LeaveRemarkBox), &QPlainTextEdit::textChanged, this, [this] { edited(*m_leave, true); });
    date(LeaveStartDate, *m_leave);
    date(LeaveEndDate, *m_leave);
    // The description follows the code (a pick writes it after the code): half day and
    // without pay go with a known leave code only.
    connect(f.txtFileValue.at(LeaveCodeBox), &QLineEdit::textChanged, this, &SubLists::updateLeaveChecks,
        Qt::QueuedConnection);
}

bool SubLists::eventFilter(QObject *watched, QEvent *event)
{
    // A press on any of the three grids ends the adding of a dependent.
    if (event->type() == QEvent::MouseButtonPress) {
        for (Ui::FlexGrid *grid : {m_c.dependents, m_c.skills, m_c.offenses}) {
            if (watched == grid->viewport())
                m_dependent->adding = false;
        }
    }
    return QObject::eventFilter(watched, event);
}

void SubLists::FillList(Ui::FlexGrid &grid, Db::Recordset &rows)
{
    fillList(grid, rows, viewOf(m_c, &grid));
}

void SubLists::EmployeeLoaded()
{
    Ui::FieldForm &f = *m_c.form;
    // The employee on screen read again under the number it is saved under (Save All
    // saved the number a line waits for, or a Cancel put the number back): the waiting
    // lines stay as they are, for their Save.
    const QString number = m_c.savedNumber();
    const bool again = !number.isEmpty() && m_c.employeeNumber() == number;
    const auto kept = [again](const Entry *e) { return again && e->waiting; };
    quietly([&] {
        // The clock is read once for the four entries.
        const QString today = Core::formatDate(Core::Clock::today());
        for (Entry *e : {m_dependent.get(), m_skill.get(), m_offense.get(), m_leave.get()}) {
            if (!kept(e))
                clearEntry(f, *e, today);
        }
        // A new employee's dependent entry starts unticked, without the age's parts.
        if (!kept(m_dependent.get())) {
            f.chkFileValue.at(QualifiedDependentCheck)->setChecked(false);
            clearBox(f.txtFileValue.at(DependentAgeDaysBox));
            clearBox(f.txtFileValue.at(DependentAgeMonthsBox));
        }
    });
    for (Entry *e : {m_dependent.get(), m_skill.get(), m_offense.get(), m_leave.get()}) {
        // A waiting line keeps the version it was opened with (moved with the number by
        // moveWaitingLines), never the one the list shows now, which may be another clerk's.
        if (kept(e))
            continue;
        e->adding = false;
        e->waiting = false;
        e->loaded.reset();
        e->save->setEnabled(false);
        e->remove->setEnabled(false);
    }
    updateLeaveChecks();
}

void SubLists::DependentsShown()
{
    if (m_dependent->waiting)
        return;
    m_dependent->save->setEnabled(false);
    m_dependent->remove->setEnabled(false);
}

void SubLists::KeepTypedLines()
{
    for (Entry *e : {m_dependent.get(), m_skill.get(), m_offense.get(), m_leave.get()}) {
        if (e->save->isEnabled() && (e->adding || e->loaded))
            e->waiting = true;
    }
}

bool SubLists::HoldsWaitingLine() const
{
    for (const Entry *e : {m_dependent.get(), m_skill.get(), m_offense.get(), m_leave.get()}) {
        if (e->waiting && e->save->isEnabled())
            return true;
    }
    return false;
}

std::function<void()> SubLists::moveWaitingLines(
    Db::Connection &c, const QString &to, const std::function<void()> &move)
{
    // Each waiting line, whether it still was as it was opened, and its version once moved.
    struct Waiting {
        Entry *entry;
        bool asOpened;
        Shell::LoadedVersion moved;
    };
    QList<Waiting> waiting;
    for (Entry *e : {m_dependent.get(), m_skill.get(), m_offense.get(), m_leave.get()}) {
        if (!e->waiting || !e->loaded)
            continue;
        // A refused claim writes nothing: its savepoint goes, Save All goes on.
        try {
            Db::Connection::Transaction claim(c);
            e->version.claim(c);
            claim.commit();
            waiting.append({e, true, e->version});
        } catch (const Db::Error &error) {
            if (error.kind() != Db::Error::Kind::RowGone)
                throw;
            waiting.append({e, false, e->version});
        }
    }
    move();
    for (Waiting &w : waiting) {
        const QList<Db::Value> key = w.entry->table.removeLine(to, *w.entry->loaded).args();
        // The version of a line changed by another clerk is none under the new number: its
        // claim refuses whatever line holds the key there.
        if (w.asOpened)
            w.moved.read(c, key);
        else
            w.moved.load(key, QString());
    }
    return [waiting] {
        for (const Waiting &w : waiting)
            w.entry->version = w.moved;
    };
}

void SubLists::Refresh_LeaveList()
{
    const QString number = m_c.employeeNumber();
    fillList(*m_c.leaves, gEmployeeProfile().GetLeave(number), kLeavesView);
    const clsEmployeeProfile::LeaveUsage usage = gEmployeeProfile().LoadLeaveUsage(number);
    quietly([&] {
        m_c.form->txtFileValue.at(VacationLeaveUsedBox)->setText(usage.VLDays);
        m_c.form->txtFileValue.at(SickLeaveUsedBox)->setText(usage.SLDays);
    });
}

bool SubLists::IsAddingDependent() const
{
    return m_dependent->adding;
}

bool SubLists::IsAddingSkill() const
{
    return m_skill->adding;
}

bool SubLists::IsAddingOffense() const
{
    return m_offense->adding;
}

bool SubLists::IsAddingLeave() const
{
    return m_leave->adding;
}

QString SubLists::SelectedDependentName() const
{
    return m_dependent->loaded ? m_dependent->loaded->value(0) : QString();
}

void SubLists::add(Entry &entry)
{
    entry.adding = true;
    entry.waiting = false;
    entry.loaded.reset();
    quietly([&] { clearEntry(*m_c.form, entry, Core::formatDate(Core::Clock::today())); });
    entry.save->setEnabled(true);
    entry.remove->setEnabled(false);
    entry.keyBox->setFocus();
}

void SubLists::load(Entry &entry)
{
    Ui::FlexGrid &grid = *entry.grid;
    if (grid.Rows() <= grid.FixedRows() || !grid.isEnabled() || entry.adding || grid.Row() < grid.FixedRows())
        return;
    const int row = grid.Row();
    quietly([&] { entry.loaded = showLine(*m_c.form, entry, row); });
    entry.waiting = false;
    takeVersion(entry, row);
    entry.save->setEnabled(false);
    entry.remove->setEnabled(true);
    if (&entry == m_leave.get())
        updateLeaveChecks();
}

void SubLists::save(Entry &entry)
{
    if (!underSavedNumber(entry, QStringLiteral("save")) || !entry.valid())
        return;
    const QString number = m_c.employeeNumber();
    const Server::TableDeclaration &table = entry.table;
    const auto valueOf = [this, &entry](const QString &column) { return entryValue(*m_c.form, entry, column); };
    QStringList key;
    for (const QString &column : table.lineKey())
        key << valueOf(column);
    {
        // A loaded row is changed only while it is there as loaded: its version refuses a
        // line that was saved since (in another window or by another user), and its
        // delete one that was renamed or removed ("The dependent was not found; ..."),
        // which the save then never brings back. A loaded row whose key was edited is
        // replaced, not kept beside the new one.
        Db::Connection &c = SessionConnection();
        if (!entry.loaded)
            entry.version.clear();
        entry.version.save(
            c,
            [&] {
                if (entry.loaded && *entry.loaded != key)
                    removeOpenedLine(c, removeCall(entry, number), table.noun);
                else if (entry.loaded)
                    c.execute(removeCall(entry, number));
                // The line is added: it never replaces a line that is there.
                c.execute(table.call(entry.addProcedure, table.save.arguments, number, valueOf));
            },
            table.removeLine(number, key).args());
    }
    entry.save->setEnabled(false);
    entry.adding = false;
    entry.waiting = false;
    entry.loaded = key;
    entry.remove->setEnabled(true);
    ShowMessage(entry.saved, Ui::Msg::OkOnly, kTitle);
    refill(entry);
    if (entry.grid->isEnabled())
        entry.grid->setFocus();
}

void SubLists::remove(Entry &entry)
{
    // Only a row loaded into the entry is removed, by its key as loaded.
    if (!entry.loaded || !underSavedNumber(entry, QStringLiteral("remove")))
        return;
    if (ShowMessage(entry.removeQuestion, Ui::Msg::YesNo, kTitle) != Ui::Msg::AnswerYes)
        return;
    try {
        // The line is removed only as it was opened: its version refuses a line that was
        // saved since (in another window or by another user), its delete one that was
        // renamed or removed.
        Db::Connection &c = SessionConnection();
        entry.version.claimAndRemove(
            c, [&] { c.execute(removeCall(entry, m_c.employeeNumber())); }, entry.table.noun);
    } catch (const Db::Error &e) {
        // Another clerk removed or changed the line first: the list shows what is there
        // now, and the failure is told instead of a removal.
        if (e.kind() == Db::Error::Kind::RowGone) {
            entry.loaded.reset();
            entry.waiting = false;
            entry.save->setEnabled(false);
            entry.remove->setEnabled(false);
            refill(entry);
        }
        throw;
    }
    entry.loaded.reset();
    entry.waiting = false;
    ShowMessage(entry.removed, Ui::Msg::OkOnly, kTitle);
    refill(entry);
    load(entry);
    if (!entry.loaded) {
        quietly([&] { clearEntry(*m_c.form, entry, Core::formatDate(Core::Clock::today())); });
        entry.save->setEnabled(false);
        entry.remove->setEnabled(false);
    }
}

void SubLists::refill(Entry &entry)
{
    if (&entry == m_leave.get()) {
        Refresh_LeaveList();
        return;
    }
    fillList(*entry.grid, entry.rows(m_c.employeeNumber()), viewOf(m_c, entry.grid));
}

void SubLists::edited(Entry &entry, bool needsKey)
{
    // Nothing is saved for a row that was neither loaded nor added.
    if (m_writing || !(entry.adding || entry.loaded))
        return;
    if (needsKey) {
        const auto *key = qobject_cast<QLineEdit *>(entry.keyBox);
        if (key && key->text().isEmpty())
            return;
    }
    entry.save->setEnabled(true);
}

bool SubLists::underSavedNumber(Entry &entry, const QString &action)
{
    const QString text = unsavedNumberText(
        m_c.employeeNumber(), m_c.savedNumber(), QStringLiteral("%1 the %2").arg(action, entry.table.noun));
    if (text.isEmpty())
        return true;
    entry.waiting = true;
    ShowMessage(text, Ui::Msg::OkOnly, kTitle);
    return false;
}

void SubLists::takeVersion(Entry &entry, int row)
{
    // The lists show the lines of the number the employee is saved under, also while
    // another is typed into box 0.
    entry.version.load(entry.table.removeLine(m_c.savedNumber(), *entry.loaded).args(),
        cellOf(entry, row, QStringLiteral("RowVersion")));
}

void SubLists::updateLeaveChecks()
{
    Ui::FieldForm &f = *m_c.form;
    const QString description = f.lblDescription.at(LeaveCodeBox)->text();
    const bool known = !description.isEmpty() && description != QLatin1String("UNKNOWN");
    f.chkFileValue.at(HalfDayCheck)->setEnabled(known);
    f.chkFileValue.at(WithoutPayCheck)->setEnabled(known);
}

bool SubLists::leaveCanBeFiled()
{
    Ui::FieldForm &f = *m_c.form;
    const QString number = m_c.employeeNumber();
    const QString code = f.txtFileValue.at(LeaveCodeBox)->text();
    const auto start = f.dtpFileValue.at(LeaveStartDate)->date();
    const auto end = f.dtpFileValue.at(LeaveEndDate)->date();
    if (code.isEmpty() || !start || !end) {
        ShowMessage(QStringLiteral("Please enter the CODE and valid STARTDATE, ENDDATE of the Leave."), Ui::Msg::OkOnly,
            kTitle);
        f.txtFileValue.at(LeaveCodeBox)->setFocus();
        return false;
    }
    if (*end < *start) {
        ShowMessage(QStringLiteral("Invalid Date Range entered."), Ui::Msg::OkOnly, kProgramTitle);
        return false;
    }

    // The ledger as the database holds it now; the line being changed does not count.
    const std::optional<LeaveRules::Line> edited
        = m_leave->loaded ? std::optional(lineOf(*m_leave->loaded)) : std::nullopt;
    QList<LeaveRules::Line> lines;
    double editedDays = 0;
    QString editedCode;
    Db::Recordset ledger
        = SessionConnection().open(Db::Call(QStringLiteral("sp_GetEmployeeLeave"), {Db::Value::text(number)}));
    for (; !ledger.eof(); ledger.moveNext()) {
        const LeaveRules::Line line{ledger.text("LeaveCode"), Core::toDate(ledger.text("DateFrom")).value_or(QDate()),
            Core::toDate(ledger.text("DateTo")).value_or(QDate())};
        lines << line;
        if (edited && line == *edited && ledger.integer("WithoutPay") == 0) {
            editedCode = line.code;
            editedDays = ledger.number("Days");
        }
    }
    if (LeaveRules::firstClash(lines, {code, *start, *end}, edited)) {
        ShowMessage(QStringLiteral("There is existing leave in the specified date range. Leave has NOT been saved."),
            Ui::Msg::OkOnly, kProgramTitle);
        return false;
    }

    // Paid vacation and sick leaves against the allotment on the employee's record.
    const LeaveRules::Allotment allotment = LeaveRules::allotmentOf(code);
    if (allotment == LeaveRules::Allotment::None || f.chkFileValue.at(WithoutPayCheck)->isChecked())
        return true;
    const bool vacation = allotment == LeaveRules::Allotment::Vacation;
    clsEmployeeProfile record;
    record.GetEmployeeProfile(number);
    const double allotted = vacation ? record.VacationLeave() : record.SickLeave();
    Db::Recordset usage
        = SessionConnection().open(Db::Call(QStringLiteral("sp_GetEmployeeLeaveUsage"), {Db::Value::text(number)}));
    double used = usage.eof() ? 0 : usage.number(vacation ? "VLDays" : "SLDays");
    if (!editedCode.isEmpty() && LeaveRules::allotmentOf(editedCode) == allotment)
        used -= editedDays;
    const double days = Server::leaveDays(*start, *end, f.chkFileValue.at(HalfDayCheck)->isChecked());
    if (LeaveRules::fits(allotted, used, days))
        return true;
    ShowMessage(LeaveRules::balanceMessage(allotment, allotted - used), Ui::Msg::OkOnly, kProgramTitle);
    return false;
}

void SubLists::quietly(const std::function<void()> &change)
{
    const bool changed = m_c.form->isChanged();
    const QSignalBlocker quiet(m_c.form);
    m_writing = true;
    change();
    m_writing = false;
    m_c.form->setChanged(changed);
}

} // namespace EmployeeFile
