#include "employee_file/EmployeeSubLists.h"

#include "bindora/clsBindora.h"
#include "employee/clsEmployeeProfile.h"
#include "employee_file/LeaveRules.h"
#include "platform/core/Clock.h"
#include "platform/core/Convert.h"
#include "platform/db/Connection.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FieldForm.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MemoBox.h"
#include "server/EmployeeSubListProcedures.h"
#include "shell/CommandGuard.h"
#include "shell/modGridFunctions.h"
#include "shell/modMirrane.h"
#include "shell/modMirraneMiscs.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSignalBlocker>

namespace EmployeeFile {

namespace {

const QString kTitle = QStringLiteral("Employee Profile");
// Messages raised without a title of their own carry the program's.
const QString kProgramTitle = QStringLiteral("Mirrane");
const QString kColumns = QStringLiteral("(0)(1)(2)(3)(4)(5)(6)(7)(8)(9)(10)(11)(12)");

Db::Call call(const QString &procedure, const QString &number, const QStringList &values)
{
    Db::Call c(procedure, {Db::Value::text(number)});
    for (const QString &value : values)
        c << Db::Value::text(value);
    return c;
}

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

// Puts the clerk's headings over the column names of a filled list and shows its flags
// as "Yes" and "No"; gives the columns to show (those with a heading).
QString putHeadings(Ui::FlexGrid &grid, const ListView &view)
{
    QString visible;
    for (int c = 0; c < grid.Cols(); ++c) {
        const QString heading = view.headings.value(c);
        if (heading.isEmpty())
            continue;
        grid.setTextMatrix(0, c, heading);
        visible += QStringLiteral("(%1)").arg(c);
    }
    for (int c : view.flags) {
        for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
            grid.setTextMatrix(r, c, flagged(grid.TextMatrix(r, c)) ? kYes : kNo);
    }
    return visible;
}

// Whether a list shows the clerk's headings already (it was filled with them).
bool showsHeadings(const Ui::FlexGrid &grid, const ListView &view)
{
    for (int c = 0; c < grid.Cols(); ++c) {
        const QString heading = view.headings.value(c);
        if (!heading.isEmpty() && grid.TextMatrix(0, c) != heading)
            return false;
    }
    return true;
}

// Fills a list from its record set with the clerk's headings, flags and widths, in one
// pass: the grid is sized once.
void fillList(Ui::FlexGrid &grid, Db::Recordset &rows, const ListView &view)
{
    FillGrid(grid, rows, kColumns, QString(), [&view](Ui::FlexGrid &filled) { return putHeadings(filled, view); });
}

// The same for a list filled with its column names: the headings, flags and widths put
// on it, the other columns hidden. A list that shows them already, and an empty list
// (its empty view), stay as they are.
void present(Ui::FlexGrid &grid, const ListView &view)
{
    if (!grid.isEnabled() || grid.Rows() <= grid.FixedRows() || showsHeadings(grid, view))
        return;
    // The headings, flags and widths are told to the grid's view once, at the end.
    const bool redraw = grid.Redraw();
    grid.setRedraw(false);
    const auto restore = qScopeGuard([&grid, redraw] { grid.setRedraw(redraw); });
    SizeGridColumns(grid, putHeadings(grid, view));
}

// The view of one of the four lists.
const ListView &viewOf(const SubListControls &c, const Ui::FlexGrid *grid)
{
    return grid == c.dependents ? kDependentsView
        : grid == c.skills      ? kSkillsView
        : grid == c.offenses    ? kOffensesView
                                : kLeavesView;
}

LeaveRules::Line lineOf(const QStringList &key)
{
    return {key.value(0), Core::toDate(key.value(1)).value_or(QDate()), Core::toDate(key.value(2)).value_or(QDate())};
}

} // namespace

// One sub-list: its grid and buttons, the row loaded into its entry and what differs
// between the lists.
struct SubLists::Entry {
    Ui::FlexGrid *grid = nullptr;
    QAbstractButton *add = nullptr;
    QAbstractButton *save = nullptr;
    QAbstractButton *remove = nullptr;
    QWidget *keyBox = nullptr;
    bool adding = false;
    // The key of the row loaded into the entry (the delete's values after the number).
    std::optional<QStringList> loaded;

    QString saveProcedure;
    QString addProcedure; // a new line, or a loaded one moved to another key
    QString deleteProcedure;
    QString saved;
    QString removeQuestion;
    QString removed;
    std::function<Db::Recordset &(const QString &number)> rows;
    std::function<void()> clear;
    // Fills the entry from a grid row; gives the row's key.
    std::function<QStringList(int row)> fill;
    // The entry may be saved: otherwise it has told the user why.
    std::function<bool()> valid;
    // The save's values after the number, and the key they make.
    std::function<QStringList()> values;
    std::function<QStringList(const QStringList &values)> key;
};

SubLists::SubLists(const SubListControls &controls, QObject *parent)
    : QObject(parent)
    , m_c(controls)
    , m_dependent(std::make_unique<Entry>())
    , m_skill(std::make_unique<Entry>())
    , m_offense(std::make_unique<Entry>())
    , m_leave(std::make_unique<Entry>())
{
    Ui::FieldForm &f = *m_c.form;
    const auto box = [&f](int i) { return f.txtFileValue.at(i); };
    const auto memo = [&f](int i) { return f.memoFileValue.at(i); };
    const auto date = [&f](int i) { return f.dtpFileValue.at(i); };
    const auto check = [&f](int i) { return f.chkFileValue.at(i); };
    const auto label = [&f](int i) { return f.lblDescription.at(i); };
    const auto cell = [](Ui::FlexGrid *grid, int row, int column) { return grid->TextMatrix(row, column); };
    const auto today = [] { return Core::formatDate(Core::Clock::today()); };

    Entry &d = *m_dependent;
    d.grid = m_c.dependents;
    d.add = m_c.cmdAddDependent;
    d.save = m_c.cmdSaveDependent;
    d.remove = m_c.cmdRemoveDependent;
    d.keyBox = box(36);
    d.saveProcedure = QStringLiteral("sp_SaveEmployeeDependent");
    d.addProcedure = QStringLiteral("sp_Mirrane_AddEmployeeDependent");
    d.deleteProcedure = QStringLiteral("sp_DeleteEmployeeDependent");
    d.saved = QStringLiteral("Dependent has been successfully saved.");
    d.removeQuestion = QStringLiteral("Are you sure you want to remove this dependent?");
    d.removed = QStringLiteral("Dependent has been successfully removed.");
    d.rows = [](const QString &number) -> Db::Recordset & { return gEmployeeProfile().GetDependents(number); };
    d.clear = [=] {
        clearBox(box(36));
        date(4)->setValue(QString());
        for (int i : {62, 37, 64})
            clearBox(box(i));
        clearLabel(label(62));
        clearLabel(label(37));
    };
    d.fill = [=, grid = d.grid](int row) {
        box(36)->setText(cell(grid, row, 0));
        date(4)->setValue(cell(grid, row, 2));
        box(62)->setText(cell(grid, row, 6));
        label(62)->setText(cell(grid, row, 3));
        box(37)->setText(cell(grid, row, 7));
        label(37)->setText(cell(grid, row, 4));
        box(64)->setText(cell(grid, row, 1));
        check(0)->setChecked(flagged(cell(grid, row, 5)));
        return QStringList{cell(grid, row, 0)};
    };
    d.valid = [=] {
        if (!box(36)->text().isEmpty() && date(4)->date())
            return true;
        ShowMessage(
            QStringLiteral("Please enter the NAME and valid BIRTHDATE of the Dependent."), Ui::Msg::OkOnly, kTitle);
        box(36)->setFocus();
        return false;
    };
    d.values = [=] {
        return QStringList{
            box(36)->text(), dateText(date(4)), box(62)->text(), box(37)->text(), box(64)->text(), flag(check(0))};
    };
    d.key = [](const QStringList &values) { return QStringList{values.at(0)}; };

    Entry &s = *m_skill;
    s.grid = m_c.skills;
    s.add = m_c.cmdAddSkill;
    s.save = m_c.cmdSaveSkill;
    s.remove = m_c.cmdRemoveSkill;
    s.keyBox = box(66);
    s.saveProcedure = QStringLiteral("sp_SaveEmployeeSkill");
    s.addProcedure = QStringLiteral("sp_Mirrane_AddEmployeeSkill");
    s.deleteProcedure = QStringLiteral("sp_DeleteEmployeeSkill");
    s.saved = QStringLiteral("Skill has been successfully saved.");
    s.removeQuestion = QStringLiteral("Are you sure you want to remove this Skill?");
    s.removed = QStringLiteral("Skill has been successfully removed.");
    s.rows = [](const QString &number) -> Db::Recordset & { return gEmployeeProfile().GetSkill(number); };
    s.clear = [=] {
        clearBox(box(66));
        clearLabel(label(66));
    };
    s.fill = [=, grid = s.grid](int row) {
        box(66)->setText(cell(grid, row, 1));
        label(66)->setText(cell(grid, row, 0));
        return QStringList{cell(grid, row, 1)};
    };
    s.valid = [=] {
        if (!box(66)->text().isEmpty())
            return true;
        ShowMessage(QStringLiteral("Please enter the CODE  of the Skill."), Ui::Msg::OkOnly, kTitle);
        box(66)->setFocus();
        return false;
    };
    s.values = [=] { return QStringList{box(66)->text()}; };
    s.key = [](const QStringList &values) { return values; };

    Entry &o = *m_offense;
    o.grid = m_c.offenses;
    o.add = m_c.cmdAddOffense;
    o.save = m_c.cmdSaveOffense;
    o.remove = m_c.cmdRemoveOffense;
    o.keyBox = box(65);
    o.saveProcedure = QStringLiteral("sp_SaveEmployeeOffense");
    o.addProcedure = QStringLiteral("sp_Mirrane_AddEmployeeOffense");
    o.deleteProcedure = QStringLiteral("sp_DeleteEmployeeOffense");
    o.saved = QStringLiteral("Offense has been successfully saved.");
    o.removeQuestion = QStringLiteral("Are you sure you want to remove this offense?");
    o.removed = QStringLiteral("Offense has been successfully removed.");
    o.rows = [](const QString &number) -> Db::Recordset & { return gEmployeeProfile().GetOffense(number); };
    o.clear = [=] {
        clearBox(box(65));
        const QString now = today();
        date(5)->setValue(now);
        date(6)->setValue(now);
        clearBox(box(67));
        clearLabel(label(65));
    };
    o.fill = [=, grid = o.grid](int row) {
        box(65)->setText(cell(grid, row, 4));
        label(65)->setText(cell(grid, row, 0));
        box(67)->setText(cell(grid, row, 1));
        date(5)->setValue(cell(grid, row, 2));
        date(6)->setValue(cell(grid, row, 3));
        return QStringList{cell(grid, row, 4), cell(grid, row, 2), cell(grid, row, 3)};
    };
    o.valid = [=] {
        const auto from = date(5)->date();
        const auto to = date(6)->date();
        if (box(65)->text().isEmpty() || !from || !to) {
            ShowMessage(QStringLiteral("Please enter the CODE and valid STARTDATE, ENDDATE of the Offense."),
                Ui::Msg::OkOnly, kTitle);
            box(65)->setFocus();
            return false;
        }
        if (from->year() <= 1900 || to->year() <= 1900) {
            ShowMessage(
                QStringLiteral("Please enter valid STARTDATE, ENDDATE of the Offense."), Ui::Msg::OkOnly, kTitle);
            box(65)->setFocus();
            return false;
        }
        if (*to < *from) {
            ShowMessage(QStringLiteral("Invalid Date Range entered."), Ui::Msg::OkOnly, kProgramTitle);
            return false;
        }
        return true;
    };
    o.values = [=] { return QStringList{box(65)->text(), box(67)->text(), dateText(date(5)), dateText(date(6))}; };
    o.key = [](const QStringList &values) { return QStringList{values.at(0), values.at(2), values.at(3)}; };

    Entry &l = *m_leave;
    l.grid = m_c.leaves;
    l.add = m_c.cmdAddLeave;
    l.save = m_c.cmdSaveLeave;
    l.remove = m_c.cmdRemoveLeave;
    l.keyBox = box(87);
    l.saveProcedure = QStringLiteral("sp_SaveEmployeeLeave");
    l.addProcedure = QStringLiteral("sp_Mirrane_AddEmployeeLeave");
    l.deleteProcedure = QStringLiteral("sp_DeleteEmployeeLeave");
    l.saved = QStringLiteral("Leave has been successfully saved.");
    l.removeQuestion = QStringLiteral("Are you sure you want to remove this leave?");
    l.removed = QStringLiteral("Leave has been successfully removed.");
    l.rows = [](const QString &number) -> Db::Recordset & { return gEmployeeProfile().GetLeave(number); };
    l.clear = [=] {
        clearBox(box(87));
        clearLabel(label(87));
        clearMemo(memo(88));
        const QString now = today();
        date(12)->setValue(now);
        date(13)->setValue(now);
        check(2)->setChecked(false);
        check(3)->setChecked(false);
    };
    l.fill = [=, grid = l.grid](int row) {
        const QString code = cell(grid, row, 0);
        box(87)->setText(code);
        date(12)->setValue(cell(grid, row, 2));
        date(13)->setValue(cell(grid, row, 3));
        memo(88)->setText(cell(grid, row, 5));
        check(2)->setChecked(flagged(cell(grid, row, 6)));
        check(3)->setChecked(flagged(cell(grid, row, 7)));
        label(87)->setText(gBuild->objLeaveCode.GetItem(code));
        return QStringList{code, cell(grid, row, 2), cell(grid, row, 3)};
    };
    l.values = [=] {
        // The fifth value is always 1 for a leave filed here.
        return QStringList{box(87)->text(), dateText(date(12)), dateText(date(13)), QStringLiteral("1"),
            memo(88)->text(), flag(check(2)), flag(check(3))};
    };
    l.valid = [this, &l] { return leaveCanBeFiled(l.values()); };
    l.key = [](const QStringList &values) { return values.mid(0, 3); };

    connectControls();
}

SubLists::~SubLists() = default;

void SubLists::connectControls()
{
    Ui::FieldForm &f = *m_c.form;
    for (Entry *entry : {m_dependent.get(), m_skill.get(), m_offense.get(), m_leave.get()}) {
        Entry &e = *entry;
        const auto run = [this](const std::function<void()> &body) { Shell::RunCommand(kTitle, body); };
        connect(e.add, &QAbstractButton::clicked, this, [this, &e] { add(e); });
        connect(e.save, &QAbstractButton::clicked, this, [this, &e, run] { run([this, &e] { save(e); }); });
        connect(e.remove, &QAbstractButton::clicked, this, [this, &e, run] { run([this, &e] { remove(e); }); });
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
    const auto text = [&](int box, Entry &e, bool needsKey) {
        connect(f.txtFileValue.at(box), &QLineEdit::textChanged, this, [this, &e, needsKey] { edited(e, needsKey); });
    };
    const auto date = [&](int box, Entry &e) {
        connect(f.dtpFileValue.at(box), &QLineEdit::textChanged, this, [this, &e] { edited(e, false); });
    };
    for (int box : {36, 37, 62, 64})
        text(box, *m_dependent, true);
    date(4, *m_dependent);
    connect(f.chkFileValue.at(0), &QAbstractButton::clicked, this, [this] { edited(*m_dependent, true); });
    text(66, *m_skill, true);
    for (int box : {65, 67})
        text(box, *m_offense, true);
    date(5, *m_offense);
    date(6, *m_offense);
    text(87, *m_leave, true);
    connect(f.memoFileValue.at(88), &QPlainTextEdit::textChanged, this, [this] { edited(*m_leave, true); });
    date(12, *m_leave);
    date(13, *m_leave);
    // The description follows the code (a pick writes it after the code): half day and
    // without pay go with a known leave code only.
    connect(f.txtFileValue.at(87), &QLineEdit::textChanged, this, &SubLists::updateLeaveChecks, Qt::QueuedConnection);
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
    present(*m_c.dependents, kDependentsView);
    present(*m_c.skills, kSkillsView);
    present(*m_c.offenses, kOffensesView);
    present(*m_c.leaves, kLeavesView);
    Ui::FieldForm &f = *m_c.form;
    quietly([&] {
        for (Entry *e : {m_dependent.get(), m_skill.get(), m_offense.get(), m_leave.get()})
            e->clear();
        f.chkFileValue.at(0)->setChecked(false);
        clearBox(f.txtFileValue.at(69));
        clearBox(f.txtFileValue.at(70));
    });
    for (Entry *e : {m_dependent.get(), m_skill.get(), m_offense.get(), m_leave.get()}) {
        e->adding = false;
        e->loaded.reset();
        e->save->setEnabled(false);
        e->remove->setEnabled(false);
    }
    updateLeaveChecks();
}

void SubLists::Refresh_LeaveList()
{
    const QString number = m_c.employeeNumber();
    fillList(*m_c.leaves, gEmployeeProfile().GetLeave(number), kLeavesView);
    const clsEmployeeProfile::LeaveUsage usage = gEmployeeProfile().LoadLeaveUsage(number);
    quietly([&] {
        m_c.form->txtFileValue.at(90)->setText(usage.VLDays);
        m_c.form->txtFileValue.at(89)->setText(usage.SLDays);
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
    entry.loaded.reset();
    quietly(entry.clear);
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
    quietly([&] { entry.loaded = entry.fill(row); });
    entry.save->setEnabled(false);
    entry.remove->setEnabled(true);
    if (&entry == m_leave.get())
        updateLeaveChecks();
}

void SubLists::save(Entry &entry)
{
    if (!entry.valid())
        return;
    const QString number = m_c.employeeNumber();
    const QStringList values = entry.values();
    const QStringList key = entry.key(values);
    {
        // A loaded row whose key was edited is replaced, not kept beside the new one.
        Db::Connection &c = SessionConnection();
        Db::Connection::Transaction transaction(c);
        if (entry.loaded && *entry.loaded != key)
            c.execute(call(entry.deleteProcedure, number, *entry.loaded));
        // A line added, or moved to another key, never replaces a line that is there.
        const bool adds = !entry.loaded || *entry.loaded != key;
        c.execute(call(adds ? entry.addProcedure : entry.saveProcedure, number, values));
        transaction.commit();
    }
    entry.save->setEnabled(false);
    entry.adding = false;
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
    if (!entry.loaded)
        return;
    if (ShowMessage(entry.removeQuestion, Ui::Msg::YesNo, kTitle) != Ui::Msg::AnswerYes)
        return;
    SessionConnection().execute(call(entry.deleteProcedure, m_c.employeeNumber(), *entry.loaded));
    entry.loaded.reset();
    ShowMessage(entry.removed, Ui::Msg::OkOnly, kTitle);
    refill(entry);
    load(entry);
    if (!entry.loaded) {
        quietly(entry.clear);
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

void SubLists::updateLeaveChecks()
{
    Ui::FieldForm &f = *m_c.form;
    const QString description = f.lblDescription.at(87)->text();
    const bool known = !description.isEmpty() && description != QLatin1String("UNKNOWN");
    f.chkFileValue.at(2)->setEnabled(known);
    f.chkFileValue.at(3)->setEnabled(known);
}

bool SubLists::leaveCanBeFiled(const QStringList &values)
{
    Ui::FieldForm &f = *m_c.form;
    const QString number = m_c.employeeNumber();
    const QString code = values.at(0);
    const auto start = f.dtpFileValue.at(12)->date();
    const auto end = f.dtpFileValue.at(13)->date();
    if (code.isEmpty() || !start || !end) {
        ShowMessage(QStringLiteral("Please enter the CODE and valid STARTDATE, ENDDATE of the Leave."), Ui::Msg::OkOnly,
            kTitle);
        f.txtFileValue.at(87)->setFocus();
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
    if (allotment == LeaveRules::Allotment::None || f.chkFileValue.at(3)->isChecked())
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
    const double days = Server::leaveDays(*start, *end, f.chkFileValue.at(2)->isChecked());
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
