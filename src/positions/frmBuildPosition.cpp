/*
 * Maintains position records: a look-up by code or by item number fills the boxes from a position
 * row and the grid below with that position's holders, and Add Position proposes the next code for
 * a new record. The boxes are declared once in fields(), whose getters read the row through
 * m_record. save() builds its call from the position table's declaration, matching each column to
 * the box of that name. m_operation, m_proposedCode and the code and values last loaded decide
 * whether a save adds, rewrites a found position, and with which values as read. Each database
 * step runs inside Shell::RunCommand, whose result tells the caller whether it went through.
 */
#include "positions/frmBuildPosition.h"

#include "bindora/clsBindora.h"
#include "platform/db/Connection.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyboardMovement.h"
#include "platform/ui/WaitCursor.h"
#include "server/PositionProcedures.h"
#include "shell/CommandGuard.h"
#include "shell/WindowKit.h"
#include "shell/modGridFunctions.h"
#include "shell/modMirrane.h"
#include "shell/modMirraneMiscs.h"

#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kTitle = QStringLiteral("Calvor Program");
// addClicked tells an add under way from a view by comparing the button's text with this, so the
// caption set on the button and this text must stay equal.
const QString kAddCaption = QStringLiteral("Add Position");
// The holders' grid is filled with this column list, the indices 0 through 23.
const QString kAllColumns
    = QStringLiteral("(0)(1)(2)(3)(4)(5)(6)(7)(8)(9)(10)(11)(12)(13)(14)(15)(16)(17)(18)(19)(20)(21)(22)(23)");

using Ui::Field;
using W = frmBuildPosition;

// The fields, loaded from the look-up row of the window: the column each box shows.
std::vector<Field> fields(Db::Recordset *const &record)
{
    // Each getter reads m_record through the reference when m_form.load() runs, not when the
    // fields are made, so it sees whatever row showRecord points it at, and gives empty text while
    // it is null.
    const auto column
        = [&record](const char *name) { return [&record, name] { return record ? record->text(name) : QString(); }; };
    // The name given to column() is the one save looks the box up by, so it must equal a column
    // name of the position table's declaration, as well as the recordset column read on load.
    const auto box = [&](int index, const QString &caption, const char *name, int length) {
        return Field::text(index, caption, column(name), nullptr).maxLength(length).column(QLatin1String(name));
    };
    return {
        box(W::CodeBox, QStringLiteral("Code"), "Code", 20),
        box(W::DescriptionBox, QStringLiteral("Description"), "Description", 200),
        box(W::ItemBox, QStringLiteral("Item #"), "Item", 20),
        box(W::GradeBox, QStringLiteral("Salary Grade"), "SalaryGrade", 10),
        box(W::SlotsBox, QStringLiteral("# of Slots"), "ItemCount", 10),
        box(W::StepBox, QStringLiteral("Initial Step"), "SalaryStep", 10),
        box(W::PrevItemBox, QStringLiteral("Item #"), "ItemPrev", 20),
        box(W::PrevGradeBox, QStringLiteral("Salary Grade"), "SalaryGradePrev", 10),
        box(W::PrevSlotsBox, QStringLiteral("# of Slots"), "ItemPrevCount", 10),
        box(W::PrevStepBox, QStringLiteral("Initial Step"), "SalaryStepPrev", 10),
        // Any status but 0 is an active position.
        Field::check(
            W::StatusCheck, QStringLiteral("Active Position"),
            [&record] {
                // For example a Status of " 2 " trims to 2 and checks the box; empty or
                // non-numeric text converts to 0 and leaves it clear.
                return record && record->text("Status").trimmed().toInt() != 0 ? QStringLiteral("1")
                                                                               : QStringLiteral("0");
            },
            nullptr),
    };
}

// All three command buttons get this same fixed size, the width of the Add Position caption plus
// 28, so cmdAdd keeps its size when its text turns to Cancel.
QPushButton *commandButton(const QString &name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setFixedSize(b->fontMetrics().horizontalAdvance(QStringLiteral("Add Position")) + 28, 36);
    return b;
}

QToolButton *pictureButton(const QString &name, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setIcon(parent->style()->standardIcon(QStyle::SP_FileDialogContentsView));
    b->setFixedSize(25, 22);
    return b;
}

QLabel *wrapped(const QString &text, const QString &style, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setWordWrap(true);
    l->setStyleSheet(style);
    return l;
}

QGridLayout *gridOf(QWidget *widget)
{
    auto *grid = new QGridLayout(widget);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    return grid;
}

} // namespace

// m_form is built from getters holding a reference to m_record; they read it only while a load
// runs, so the member can still be null here.
frmBuildPosition::frmBuildPosition()
    : MirraneWindow(Placement::Child)
    , m_form(fields(m_record))
{
    setWindowTitle(QStringLiteral("Position Build File"));
}

frmBuildPosition::~frmBuildPosition() = default;

// Indexed by the same Box values fields() gave its boxes, so box(X) is the box of field X.
Ui::EntryBox *frmBuildPosition::box(Box which) const
{
    return m_form.txtFileValue[which];
}

QCheckBox *frmBuildPosition::statusCheck() const
{
    return m_form.chkFileValue[StatusCheck];
}

// Gives null for a value outside the three named buttons.
QAbstractButton *frmBuildPosition::button(Button which) const
{
    switch (which) {
    case Button::Add:
        return cmdAdd;
    case Button::SaveAll:
        return cmdSaveAll;
    case Button::PerItemList:
        return cmdPerItemList;
    }
    return nullptr;
}

void frmBuildPosition::setupControls(QWidget *body)
{
    body->setFont(QFont(QStringLiteral("Tahoma"), 8));
    m_form.build(body);
    // Any edit in any box enables Save; the status check box is not connected, so ticking it alone
    // leaves Save as it was.
    for (Ui::EntryBox *box : m_form.txtFileValue)
        connect(box, &QLineEdit::textChanged, this, [this] { cmdSaveAll->setEnabled(true); });
    QCheckBox *chkStatus = statusCheck();
    chkStatus->setObjectName(QStringLiteral("chkStatus"));

    auto *band = new QLabel(QStringLiteral(" Position Build File Maintenance"), body);
    band->setObjectName(QStringLiteral("lblTitle"));
    band->setStyleSheet(QStringLiteral("QLabel { background: #37699F; color: palette(highlighted-text);"
                                       " font: bold 15.75pt 'Tahoma'; border: 1px solid black; padding: 2px; }"));
    auto *instruction
        = wrapped(QStringLiteral("Enter the Position Code  or Current Item  # to view the position record details and "
                                 "employee list accordingly. You can add a new position by clicking on the [Add "
                                 "Position] button located at the right corner of this window."),
            QStringLiteral("QLabel { font-size: 7pt; }"), body);
    instruction->setObjectName(QStringLiteral("lblInstruction"));
    auto *note = wrapped(
        QStringLiteral("NOTE: With regards to Plantilla, just put the number of Slots when you need to add additional "
                       "slots for a particular item. However, in case the particular position title (e.g. "
                       "ADMINISTRATIVE OFFICER I, CLERK I, NURSE I, etc.) have several Slots but each has different "
                       "Item #, you need to add a NEW position record. After adding, you will be given a new position "
                       "code. All you have to do is to enter the description of the Item and fill up the remaining "
                       "fields."),
        QStringLiteral("QLabel { color: #9A5323; font-size: 7pt; }"), body);
    note->setObjectName(QStringLiteral("lblNote"));

    cmdAdd = commandButton(QStringLiteral("cmdAdd"), kAddCaption, body);
    cmdSaveAll = commandButton(QStringLiteral("cmdSaveAll"), QStringLiteral("   Save"), body);
    cmdExit = commandButton(QStringLiteral("cmdExit"), QStringLiteral("[Esc]  Close"), body);
    connect(cmdAdd, &QPushButton::clicked, this, &frmBuildPosition::addClicked);
    connect(cmdSaveAll, &QPushButton::clicked, this, &frmBuildPosition::save);
    connect(cmdExit, &QPushButton::clicked, this, [this] { Unload(); });

    auto *tabs = new QTabWidget(body);
    tabs->setObjectName(QStringLiteral("SSTab1"));
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("SSTab10"));
    tabs->addTab(page, QStringLiteral("Position File Details"));

    auto *panel = new QWidget(page);
    panel->setObjectName(QStringLiteral("panel"));
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(QStringLiteral("QWidget#panel { background: #C0C0C0; }"));
    auto *record = gridOf(panel);
    cmdLookUp = pictureButton(QStringLiteral("cmdLookUp"), panel);
    connect(cmdLookUp, &QToolButton::clicked, this, &frmBuildPosition::lookUpClicked);
    auto *codeRow = new QHBoxLayout;
    codeRow->setSpacing(0);
    // The boxes are reparented from where m_form.build put them into this panel; the code box, the
    // look-up button and the status check share one row.
    box(CodeBox)->setParent(panel);
    box(CodeBox)->setFixedWidth(105);
    codeRow->addWidget(box(CodeBox));
    codeRow->addWidget(cmdLookUp);
    codeRow->addSpacing(40);
    chkStatus->setParent(panel);
    codeRow->addWidget(chkStatus);
    codeRow->addStretch(1);
    record->addWidget(m_form.caption(Field::Kind::Text, CodeBox, panel), 0, 0);
    record->addLayout(codeRow, 0, 1);
    m_form.row(record, 1, Field::Kind::Text, DescriptionBox);

    // A settings group: item and grade in the first column, slots and step in the second.
    const auto settings = [&](const QString &title, const QString &style, Box item, Box grade, Box slots, Box step) {
        auto *group = new QGroupBox(title, panel);
        // The name drops the title's spaces: " Current Settings " gives "fmeCurrentSettings".
        group->setObjectName(QStringLiteral("fme") + QString(title).remove(QLatin1Char(' ')));
        group->setStyleSheet(style);
        auto *grid = gridOf(group);
        // Puts the field's caption at the given column and its box, 56 wide, in the column after
        // it.
        const auto cell = [&](Box index, int row, int column) {
            box(index)->setParent(group);
            box(index)->setFixedWidth(56);
            grid->addWidget(m_form.caption(Field::Kind::Text, index, group), row, column);
            grid->addWidget(box(index), row, column + 1);
        };
        cell(item, 0, 0);
        cell(grade, 1, 0);
        cell(slots, 0, 3);
        cell(step, 1, 3);
        // Column 2 separates the two pairs: at least 12 wide and the only column that stretches,
        // so spare width goes between them.
        grid->setColumnMinimumWidth(2, 12);
        grid->setColumnStretch(2, 1);
        return std::pair(group, grid);
    };
    auto [current, currentGrid] = settings(QStringLiteral(" Current Settings "),
        QStringLiteral("QGroupBox { font-weight: bold; color: #C04000; }"
                       " QLabel, QLineEdit, QToolButton { font-weight: normal; color: black; }"),
        ItemBox, GradeBox, SlotsBox, StepBox);
    cmdPerItemList = pictureButton(QStringLiteral("cmdPerItemList"), current);
    connect(cmdPerItemList, &QToolButton::clicked, this, &frmBuildPosition::perItemClicked);
    // The per-item button sits in that spacer column, held to its left edge, next to the current
    // item box.
    currentGrid->addWidget(cmdPerItemList, 0, 2, Qt::AlignLeft);
    auto [previous, previousGrid] = settings(QStringLiteral(" Previous Settings "),
        QStringLiteral("QGroupBox { color: #C04000; } QLabel, QLineEdit { color: black; }"), PrevItemBox, PrevGradeBox,
        PrevSlotsBox, PrevStepBox);
    Q_UNUSED(previousGrid);
    auto *groups = new QHBoxLayout;
    groups->setSpacing(8);
    groups->addWidget(current, 1);
    groups->addWidget(previous, 1);
    // The two groups share row 2 across both columns of the record grid, each taking half the
    // width.
    record->addLayout(groups, 2, 0, 1, 2);
    record->setColumnStretch(1, 1);

    grdMain = new Ui::FlexGrid(page);
    grdMain->setObjectName(QStringLiteral("grdMain"));
    grdMain->setMinimumHeight(150);
    lblTaken = new QLabel(QStringLiteral("Slots taken: "), page);
    lblTaken->setObjectName(QStringLiteral("lblTaken"));
    lblTaken->setStyleSheet(QStringLiteral("QLabel { color: red; font-weight: bold; }"));
    // The count shows after a look-up by item that found holders.
    lblTaken->hide();
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(4, 4, 4, 4);
    pageLayout->setSpacing(4);
    pageLayout->addWidget(panel);
    pageLayout->addWidget(grdMain, 1);
    pageLayout->addWidget(lblTaken);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(6);
    texts->addWidget(instruction);
    texts->addWidget(note);
    auto *topButtons = new QVBoxLayout;
    topButtons->setSpacing(8);
    topButtons->addWidget(cmdAdd);
    topButtons->addWidget(cmdSaveAll);
    topButtons->addStretch(1);
    auto *top = new QHBoxLayout;
    top->setSpacing(12);
    top->addLayout(texts, 1);
    top->addLayout(topButtons);
    auto *closeColumn = new QVBoxLayout;
    closeColumn->addStretch(1);
    closeColumn->addWidget(cmdExit);
    auto *middle = new QHBoxLayout;
    middle->setSpacing(12);
    middle->addWidget(tabs, 1);
    middle->addLayout(closeColumn);

    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->setSpacing(8);
    layout->addWidget(band);
    layout->addLayout(top);
    layout->addLayout(middle, 1);

    // Enter keeps its look-up meaning in the boxes; F3 in a box opens the position list.
    auto *keys = new Ui::KeyboardMovement(body);
    keys->setStaysOnTab(true);
    keys->setTargetKeyPreview([this](QWidget *target, QKeyEvent *event) { return enterPressed(target, event); });
    // Any entry box of the form opens the position list on F3, not only the code box.
    connect(keys, &Ui::KeyboardMovement::pickPressed, this, [this](QWidget *focused) {
        if (m_form.fieldOf(focused) && qobject_cast<Ui::EntryBox *>(focused))
            lookUpClicked();
    });
    // Escape closes the window as a rejection.
    connect(keys, &Ui::KeyboardMovement::escapePressed, this, [this] { reject(); });
    m_form.attach(body, keys);

    // The tab order runs through these widgets in this list's order, each pair set in turn.
    const std::vector<QWidget *> chain{box(CodeBox), box(DescriptionBox), cmdLookUp, chkStatus, box(ItemBox),
        cmdPerItemList, box(GradeBox), box(SlotsBox), box(StepBox), box(PrevItemBox), box(PrevGradeBox),
        box(PrevSlotsBox), box(PrevStepBox)};
    for (std::size_t i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);

    // The layout is activated first so the size hint reflects the children just placed.
    layout->activate();
    // The width is at least 680 and the height the hint's: a hint of 640 by 500 gives 680 by 500,
    // one of 720 by 500 stays.
    body->setFixedSize(body->sizeHint().expandedTo(QSize(680, 0)));
}

void frmBuildPosition::onLoad()
{
    // No position shown yet: the holders' list says it has none.
    grdMain->showEmptyView(QStringLiteral("There are no items in this view."));
    Shell::PlaceOnMainWindow(*this, 3);
    // The first activation then runs ChangeOperation(View) once, which clears the form and puts
    // the focus in the code box; later activations leave what is on screen.
    m_notActivated = true;
    m_operation = View;
}

void frmBuildPosition::onActivate()
{
    if (!m_notActivated)
        return;
    m_notActivated = false;
    ChangeOperation(View);
}

void frmBuildPosition::onUnload()
{
    m_form.clear();
}

void frmBuildPosition::ClearPositionFields()
{
    // Every box blanks and the status clears; a box that held text enables Save.
    for (const Field &field : m_form.fields())
        m_form.setValue(field, QString());
    // The loaded code and values go too, so a save after a clear sends no earlier values for
    // comparison.
    m_loadedCode.clear();
    m_loadedValues.clear();
}

// Returns 0 both when the read failed and when it gave no row; failed, when given, is set true
// only for a failed read.
qint64 frmBuildPosition::NextPositionCode(bool *failed)
{
    qint64 code = 0;
    bool read = false;
    const bool ran = Shell::RunCommand(QStringLiteral("Reading the next position code"), [&] {
        Db::Recordset next = SessionConnection().open(Db::Call(QStringLiteral("sp_Mirrane_NextPositionCode")));
        if (!next.eof()) {
            code = next.integer("NewCode");
            read = true;
        }
    });
    if (failed)
        *failed = !ran;
    // A read that failed has been told; the warning is for a read without a row.
    if (!ran)
        return 0;
    if (!read) {
        ShowMessage(QStringLiteral("WARNING! Can't add new position."), Ui::Msg::OkOnly, kTitle);
        return 0;
    }
    return code;
}

void frmBuildPosition::ChangeOperation(int operation)
{
    // A value other than Add and View is only stored.
    m_operation = operation;
    // An add blanks the form, shows the next code as the proposed one in a locked code box and
    // sets the status active.
    if (operation == Add) {
        ClearPositionFields();
        const qint64 code = NextPositionCode();
        m_proposedCode = QString::number(code);
        box(CodeBox)->setText(m_proposedCode);
        statusCheck()->setChecked(true);
        box(CodeBox)->setEnabled(false);
        // Save is disabled last because clearing the boxes and setting the code fire textChanged,
        // which enables it.
        cmdSaveAll->setEnabled(false);
    } else if (operation == View) {
        ClearPositionFields();
        cmdSaveAll->setEnabled(false);
        box(CodeBox)->setEnabled(true);
        box(CodeBox)->setFocus();
    }
}

Db::Recordset frmBuildPosition::GetPositionEmployees(const QString &code)
{
    Db::Recordset set
        = SessionConnection().open(Db::Call(QStringLiteral("sp_Position_Item_Employees"), {Db::Value::text(code)}));
    // The rows are kept while the set is closed, so the caller gets the holders with the set
    // already closed.
    set.closeKeepingRows();
    return set;
}

Db::Recordset frmBuildPosition::GetPositionEmployeesPerItem(const QString &item)
{
    Db::Recordset set = SessionConnection().open(
        Db::Call(QStringLiteral("sp_Position_Item_Employees_ByItem"), {Db::Value::text(item)}));
    set.closeKeepingRows();
    return set;
}

bool frmBuildPosition::showRecord(Db::Recordset &record)
{
    // A miss blanks every box and drops the proposed code, so a following save no longer counts as
    // an add.
    if (record.eof()) {
        ClearPositionFields();
        m_proposedCode.clear();
        return false;
    }
    // m_record points at the row only while m_form.load() runs: the field getters read through it,
    // and the row lives only in the caller.
    m_record = &record;
    m_form.load();
    m_record = nullptr;
    m_loadedCode = record.text("Code").trimmed();
    m_loadedValues.clear();
    // Every saved column's value but that of the first declared argument is kept in declaration
    // order; save appends them in that same order.
    for (const QString &column : Server::positionTable().save.arguments.mid(1))
        m_loadedValues << record.text(column);
    // A position found while adding is the one a save then writes.
    m_proposedCode.clear();
    return true;
}

void frmBuildPosition::showHolders(Db::Recordset holders, bool countShown)
{
    FillGrid(*grdMain, holders, kAllColumns, QString());
    const int widths[] = {1000, 1300, 3500, 1000, 1500};
    // Sets the widths of the first five columns only; the rest keep what FillGrid gave them.
    for (int c = 0; c < 5; ++c)
        grdMain->setColWidth(c, widths[c]);
    // The count is every grid row but the first: a grid of 4 rows shows "Slots taken:  3".
    lblTaken->setText(QStringLiteral("Slots taken: %1").arg(QStringLiteral(" %1").arg(grdMain->Rows() - 1)));
    // Holders count as found when the first row after the header has text in its first cell.
    const bool found = !grdMain->TextMatrix(1, 0).isEmpty();
    // An empty list shows its header whole.
    if (!found)
        grdMain->setColWidth(0, 8000);
    // The count shows only for a look-up by item (countShown) that found holders.
    lblTaken->setVisible(found && countShown);
    grdMain->viewport()->update();
}

void frmBuildPosition::LoadPositionByCode()
{
    Shell::RunCommand(QStringLiteral("Looking the position up"), [this] {
        Db::Recordset record = SessionConnection().open(
            Db::Call(QStringLiteral("sp_GetPositionDetails"), {Db::Value::text(box(CodeBox)->text())}));
        // On a miss the form is already blank; the holders' grid keeps what it showed before.
        if (!showRecord(record))
            return;
        showHolders(GetPositionEmployees(box(CodeBox)->text()), false);
    });
}

void frmBuildPosition::LoadPositionByItem()
{
    // Unlike the look-up by code, this one shows the wait cursor for its whole run.
    const Ui::WaitCursor wait;
    Shell::RunCommand(QStringLiteral("Looking the item up"), [this] {
        Db::Recordset record = SessionConnection().open(
            Db::Call(QStringLiteral("sp_GetPositionDetails_ByItem"), {Db::Value::text(box(ItemBox)->text())}));
        if (!showRecord(record))
            return;
        showHolders(GetPositionEmployeesPerItem(box(ItemBox)->text()), true);
    });
}

void frmBuildPosition::addClicked()
{
    // The same button starts an add and cancels it, going back to View; either way the form is
    // cleared.
    if (cmdAdd->text() == kAddCaption) {
        cmdAdd->setText(QStringLiteral("Cancel"));
        ChangeOperation(Add);
        box(DescriptionBox)->setFocus();
    } else {
        cmdAdd->setText(kAddCaption);
        ChangeOperation(View);
        box(CodeBox)->setFocus();
    }
}

void frmBuildPosition::lookUpClicked()
{
    Bindora::PickList &positions = gBuild->objPosition;
    bool taken = false;
    // taken stays false when the list fails or the user closes it without a pick.
    Shell::RunCommand(QStringLiteral("The position list"), [&] { taken = positions.ShowList(QString(), true); });
    if (!taken)
        return;
    box(CodeBox)->setText(positions.Code());
    // The description comes from the pick list first; the load by code then fills every box from
    // the position's row.
    box(DescriptionBox)->setText(positions.GetItem(positions.Code()));
    LoadPositionByCode();
    // During an add the code box is disabled, so the focus is left where it is.
    if (box(CodeBox)->isEnabled())
        box(CodeBox)->setFocus();
}

void frmBuildPosition::perItemClicked()
{
    if (box(ItemBox)->text().isEmpty()) {
        // The message goes out with an empty title, unlike the window's other messages.
        ShowMessage(QStringLiteral("Please enter the item number to view."), Ui::Msg::OkOnly, QString());
        return;
    }
    LoadPositionByItem();
    if (box(ItemBox)->isEnabled())
        box(ItemBox)->setFocus();
}

bool frmBuildPosition::enterPressed(QWidget *target, QKeyEvent *event)
{
    const int key = event->key();
    // Only a plain Return or keypad Enter is handled; with any other modifier, for example
    // Shift+Enter, the key is passed on.
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || (event->modifiers() & ~Qt::KeypadModifier))
        return false;
    auto *box = qobject_cast<Ui::EntryBox *>(target);
    if (!box || !m_form.fieldOf(box))
        return false;
    if (box == this->box(CodeBox)) {
        // The code box loads only a code the position list knows; for any other code the boxes
        // stay as typed.
        if (gBuild->objPosition.GetItem(box->text()) != QLatin1String("UNKNOWN"))
            LoadPositionByCode();
    } else if (box == this->box(ItemBox)) {
        perItemClicked();
    }
    // The look-up may have unloaded the window.
    if (isLoaded() && m_form.fieldOf(box))
        box->selectAll();
    // Every plain Enter in a form box is claimed, also in boxes where no look-up runs.
    return true;
}

void frmBuildPosition::save()
{
    // The values in the declared order: each box by the column it names.
    static const Server::TableDeclaration positions = Server::positionTable();
    const auto valueOf = [this](const Server::Column &column) {
        // The status column takes its value from the check box, "1" when ticked and "0" otherwise.
        if (column.name == QLatin1String("Status"))
            return Db::Value::text(statusCheck()->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        const Ui::Field *field = m_form.fieldAt(column.name);
        // A declared column without a box of that name asserts in debug builds and is sent as
        // empty text otherwise.
        Q_ASSERT_X(field, "frmBuildPosition::save", "a saved column without a box");
        return Db::Value::text(field ? m_form.value(*field) : QString());
    };

    // An add still showing its proposed code adds (the code is allocated then); a found
    // position is saved as itself.
    const bool adding = m_operation == Add && !m_proposedCode.isEmpty();
    // For an add Code is left out of the arguments: the add procedure allocates it and returns it
    // in the Code column.
    QStringList arguments = positions.save.arguments;
    if (adding)
        arguments.removeOne(QStringLiteral("Code"));
    Db::Call call = positions.call(
        adding ? QStringLiteral("sp_Mirrane_AddBuildPosition") : positions.save.name, arguments, valueOf);
    // The position found, saved under its own code, goes with its values as read: refused
    // when it was removed or these values saved since, in another window or by another
    // user. A code typed over it names a new position, which the save refuses when taken.
    if (!adding && !m_loadedCode.isEmpty() && box(CodeBox)->text().trimmed() == m_loadedCode) {
        // The values read are appended after the declared arguments, in the order showRecord read
        // them.
        for (const QString &value : std::as_const(m_loadedValues))
            call << Db::Value::text(value);
    }
    QString savedCode;
    const bool saved = Shell::RunCommand(QStringLiteral("Saving the position"), [&] {
        Db::Recordset result = SessionConnection().execute(call);
        // For a plain save the code saved is whatever the code box holds.
        savedCode = adding ? result.text("Code") : box(CodeBox)->text();
    });
    if (!saved)
        return; // the record stays on screen as typed
    // The position list is refreshed so its look-ups and names see the position just saved.
    gBuild->objPosition.Refresh();
    // For example proposed code 105 with 106 returned tells the user the position was saved under
    // 106.
    if (adding && savedCode != m_proposedCode) {
        ShowMessage(QStringLiteral("Code %1 was taken by another position meanwhile; this position has been saved "
                                   "under code %2.")
                        .arg(m_proposedCode, savedCode),
            Ui::Msg::OkOnly + Ui::Msg::Information, kTitle);
    }
    // Going back to View clears the form, and the button's caption returns to Add Position.
    ChangeOperation(View);
    cmdAdd->setText(kAddCaption);
}
