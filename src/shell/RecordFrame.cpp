/*
 * Builds and runs the per-employee record window: setupControls lays out the optional seven-box
 * profile header, the previous/pointer/next walk, the window's own content, the list grid, the
 * re-pick buttons and Close, then routes every key through previewKey. onLoad reads the view mode,
 * loads one employee or a department or everyone into EmployeeList, and shows the walk only when
 * there is more than one. LoadEmployee refills the header, list and pointer text for one employee
 * number, and MovePointer steps CurrentIndex through EmployeeList before reloading. Windows built
 * on the frame change it through the settings and the virtual hooks buildContent, recordAction,
 * employeeLoaded and windowKey.
 */
#include "shell/RecordFrame.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyboardMovement.h"
#include "platform/ui/Named.h"
#include "shell/Dispatcher.h"
#include "shell/MenuControl.h"
#include "shell/WindowKit.h"
#include "shell/frmMainMDIMirrane.h"
#include "shell/modEmployeeLists.h"
#include "shell/modGridFunctions.h"
#include "shell/modMirrane.h"
#include "shell/modMirraneMiscs.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace Shell {

namespace {

// Must match the number of entries in kHeader: setupControls indexes kHeader[i] for i below this
// count.
constexpr int kHeaderBoxes = 7;
// Slots kept in cmdDepartment and fmeRepick; re-pick indexes at or beyond this get a button but no
// slot.
constexpr int kRepickButtons = 4;

// The header boxes in the order they are filled, with their labels and their place in
// the header: the long texts (name, department, position) in the wide left column, the
// short ones on the right above the walk.
struct HeaderBox {
    // The field number in the form (the txtFileValue slot), which differs from the entry's place
    // in kHeader.
    int index;
    const char *label;
    QString ProfileHeader::*text;
    int row;
    int column;
};
// Column 0 holds labels for rows 0 to 3 with their boxes in column 1; column 2 holds labels for
// rows 0 to 2 with their boxes in column 3, which leaves row 3 of columns 2 and 3 for the walk.
const HeaderBox kHeader[] = {
    {0, "Employee # ", &ProfileHeader::number, 0, 0},
    {3, "Name ", &ProfileHeader::name, 1, 0},
    {1, "Civil Status ", &ProfileHeader::civilStatus, 0, 2},
    {4, "Department ", &ProfileHeader::department, 2, 0},
    {5, "Position ", &ProfileHeader::position, 3, 0},
    {2, "Date Hired ", &ProfileHeader::dateHired, 1, 2},
    {6, "Gender ", &ProfileHeader::gender, 2, 2},
};
// The characters a box of the wide column shows whole: a position such as
// "Administrative Officer IV (Human Resource Management Officer II)".
constexpr int kWideBoxCharacters = 66;

// With a header, puts seven empty read-only text fields numbered 0 to 6 in front of the window's
// fields, so the window's own numbers start at 7; without one, the fields pass through unchanged.
std::vector<Ui::Field> withHeader(std::vector<Ui::Field> fields, bool header)
{
    if (!header)
        return fields;
    std::vector<Ui::Field> all;
    for (const HeaderBox &box : kHeader)
        all.push_back(std::move(Ui::Field::text(box.index, QLatin1String(box.label), {}, {}).readOnly()));
    all.insert(all.end(), std::make_move_iterator(fields.begin()), std::make_move_iterator(fields.end()));
    return all;
}

// Drops only the keypad flag, so a key matches from either keyboard block; any other extra
// modifier, such as Shift, makes it fail.
bool matches(const QKeyEvent *event, QKeyCombination combination)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return event->key() == combination.key() && modifiers == combination.keyboardModifiers();
}

} // namespace

// m_form's initializer reads m_settings.profileHeader, which works because m_settings is declared
// before m_form and so is built first.
RecordFrame::RecordFrame(RecordFrameSettings settings, std::vector<Ui::Field> fields, Placement placement)
    : EmployeeWindow(placement)
    , txtFileValue(m_form.txtFileValue)
    , m_settings(std::move(settings))
    , m_form(withHeader(std::move(fields), m_settings.profileHeader))
{
    setWindowTitle(m_settings.caption);
    // A fixed border: no minimise or maximise box.
    setFrameFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

RecordFrame::~RecordFrame() = default;

QString RecordFrame::messageTitle() const
{
    return m_settings.title;
}

// With no contents text the area gets no layout, leaving it empty at zero size.
void RecordFrame::buildContent(QWidget *area)
{
    if (m_settings.contents.isEmpty())
        return;
    auto *what = new QLabel(m_settings.contents, area);
    what->setObjectName(QStringLiteral("lblContents"));
    what->setWordWrap(true);
    (new QVBoxLayout(area))->addWidget(what);
}

void RecordFrame::recordAction(const QString &)
{
}

void RecordFrame::employeeLoaded(const QString &)
{
}

bool RecordFrame::windowKey(QKeyEvent *)
{
    return false;
}

void RecordFrame::setupControls(QWidget *body)
{
    m_form.build(body);
    body->setStyleSheet(Ui::FieldForm::labelStyleSheet());
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->setSpacing(6);

    // The walk: previous, pointer, next, with their key labels.
    fmePointer = new QFrame(body);
    fmePointer->setObjectName(QStringLiteral("fmePointer"));
    auto *walk = new QHBoxLayout(fmePointer);
    walk->setContentsMargins(0, 0, 0, 0);
    // Slot 0 is next and slot 1 is previous; both are filled by the loop below.
    cmdPosition.assign(2, nullptr);
    // The tips name the keys where Ctrl+PgDn and Ctrl+PgUp walk.
    const bool ctrlPage = m_settings.walkKeys == WalkKeys::CtrlPage;
    // Previous (1) is built before next (0); the layout order is set further down, not by this
    // loop.
    for (int i : {1, 0}) {
        auto *button = new QToolButton(fmePointer);
        button->setObjectName(QStringLiteral("cmdPosition%1").arg(i));
        button->setArrowType(i == 0 ? Qt::RightArrow : Qt::LeftArrow);
        // walkCaptions is read as next first, then previous; a missing caption leaves an
        // arrow-only button.
        if (i < m_settings.walkCaptions.size()) {
            button->setText(m_settings.walkCaptions.at(i));
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        }
        if (i == 0)
            button->setToolTip(ctrlPage ? QStringLiteral("Next (Ctrl-PgDn)") : QStringLiteral("Next"));
        else
            button->setToolTip(ctrlPage ? QStringLiteral("Previous (Ctrl-PgUp)") : QStringLiteral("Previous"));
        // Windows that show the buttons but set walkButtonsAct false get clicks that do nothing.
        connect(button, &QToolButton::clicked, this, [this, i] {
            if (m_settings.walkButtonsAct)
                MovePointer(i);
        });
        cmdPosition[std::size_t(i)] = button;
    }
    // Design text that remains shown in windows that walk no list, since LoadEmployee rewrites it
    // only for walking windows.
    txtPointer = new QLineEdit(QStringLiteral("<EMPTY>"), fmePointer);
    txtPointer->setObjectName(QStringLiteral("txtPointer"));
    txtPointer->setReadOnly(true);
    txtPointer->setAlignment(Qt::AlignCenter);
    txtPointer->setFocusPolicy(Qt::NoFocus);
    txtPointer->setFixedWidth(90);
    walk->addStretch(1);
    const auto walkLabel
        = [this](const QString &key) { return Ui::namedLabel(key, QStringLiteral("lbl") + key, fmePointer); };
    if (m_settings.walkLabels)
        walk->addWidget(walkLabel(QStringLiteral("F3")));
    walk->addWidget(cmdPosition[1]);
    walk->addWidget(txtPointer);
    walk->addWidget(cmdPosition[0]);
    if (m_settings.walkLabels)
        walk->addWidget(walkLabel(QStringLiteral("F4")));

    // The profile header.
    if (m_settings.profileHeader) {
        auto *header = new QGroupBox(QStringLiteral(" Profile Info "), body);
        header->setObjectName(QStringLiteral("Frame4"));
        auto *grid = new QGridLayout(header);
        grid->setHorizontalSpacing(4);
        grid->setVerticalSpacing(3);
        // Each header label and box come from the field form by their field number and are moved
        // into the group box; they take no focus, so Tab skips the read-only header.
        for (int i = 0; i < kHeaderBoxes; ++i) {
            const HeaderBox &box = kHeader[i];
            QLabel *label = m_form.caption(Ui::Field::Kind::Text, box.index, header);
            // For example "Name " becomes " Name".
            if (m_settings.labelsAfterBlank)
                label->setText(QLatin1Char(' ') + label->text().trimmed());
            grid->addWidget(label, box.row, box.column);
            QWidget *control = m_form.control(Ui::Field::Kind::Text, box.index);
            control->setParent(header);
            control->setFocusPolicy(Qt::NoFocus);
            grid->addWidget(control, box.row, box.column + 1);
        }
        // Keeps the wide column able to show 66 average characters, e.g. 462 pixels at 7 pixels
        // per character.
        grid->setColumnMinimumWidth(1, header->fontMetrics().averageCharWidth() * kWideBoxCharacters);
        grid->setColumnStretch(1, 2);
        grid->setColumnStretch(3, 1);
        // With a header, the walk sits in the free row 3 to the right; otherwise it goes above the
        // content on its own.
        grid->addWidget(fmePointer, 3, 2, 1, 2);
        layout->addWidget(header);
    } else {
        layout->addWidget(fmePointer);
    }

    // The window's own controls.
    auto *content = new QWidget(body);
    content->setObjectName(QStringLiteral("fmeContent"));
    buildContent(content);
    layout->addWidget(content, 1);

    // The list.
    mshList = nullptr;
    fmeList = nullptr;
    // Both list pointers stay null without a header, and every later use checks mshList or fmeList
    // first.
    if (m_settings.profileHeader) {
        fmeList
            = new QGroupBox(m_settings.listCaption.isEmpty() ? QStringLiteral(" List ") : m_settings.listCaption, body);
        fmeList->setObjectName(QStringLiteral("fmeList"));
        mshList = new Ui::FlexGrid(fmeList);
        mshList->setObjectName(QStringLiteral("mshList"));
        mshList->setSelectionBehavior(QAbstractItemView::SelectRows);
        mshList->setMinimumHeight(160);
        // Its rows are chosen whole: Tab goes on to the next control, not cell by cell.
        mshList->setTabKeyNavigation(false);
        (new QVBoxLayout(fmeList))->addWidget(mshList);
        // A double-click on any cell acts as the edit action of the popup.
        connect(mshList, &Ui::FlexGrid::cellDoubleClicked, this, [this] { recordAction(QStringLiteral("keyEdit")); });
        layout->addWidget(fmeList, 2);
    }

    // Re-pick and Close: the employee's button, the department's, then the buttons that
    // only their captions ask for; each with its caption on its left.
    auto *buttons = new QHBoxLayout;
    // Slots start null, so a window with no re-pick buttons, or with indexes that are never built,
    // sees nullptr entries.
    cmdDepartment.assign(kRepickButtons, nullptr);
    fmeRepick.assign(kRepickButtons, nullptr);
    // An empty individualKey suppresses every re-pick button, including the ones that only have
    // captions.
    if (!m_settings.individualKey.isEmpty()) {
        // The two acting buttons come first, then each other index that has a caption, below four.
        // For example, individual 1, department 0 and four captions give the order 1, 0, 2, 3.
        QList<int> indexes{m_settings.individualButton, m_settings.departmentButton};
        for (int index = 0; index < m_settings.repickLabels.size() && index < kRepickButtons; ++index) {
            if (!indexes.contains(index))
                indexes << index;
        }
        for (int index : std::as_const(indexes)) {
            auto *place = new QWidget(body);
            auto *row = new QHBoxLayout(place);
            row->setContentsMargins(0, 0, 0, 0);
            // value() gives an empty string for an index past the captions, so that button has no
            // label.
            if (const QString caption = m_settings.repickLabels.value(index); !caption.isEmpty())
                row->addWidget(Ui::namedLabel(caption, QStringLiteral("lbl") + caption, place));
            auto *button = new QPushButton(place);
            button->setObjectName(QStringLiteral("cmdDepartment%1").arg(index));
            if (index == m_settings.individualButton || index == m_settings.departmentButton) {
                const bool one = index == m_settings.individualButton;
                button->setText(one ? QStringLiteral("Employee") : QStringLiteral("Department"));
                button->setToolTip(one ? m_settings.individualTip : m_settings.departmentTip);
                // A click leaves the keys in the clerk's box: a pick ended without another
                // employee gives them back to it, as F9 does.
                button->setFocusPolicy(Qt::TabFocus);
                connect(button, &QPushButton::clicked, this, [this, index] { Repick(index); });
            } else {
                // A button without an action shows that it does nothing (unless the window
                // keeps it enabled) and leaves the focus where it is; a window that gives it
                // an action enables it.
                button->setEnabled(m_settings.idleButtonsEnabled);
                button->setFocusPolicy(Qt::NoFocus);
            }
            button->setAutoDefault(false);
            row->addWidget(button);
            // Buttons built for indexes outside 0 to 3 appear in the row but cannot be reached
            // through cmdDepartment or fmeRepick.
            if (index >= 0 && index < kRepickButtons) {
                cmdDepartment[std::size_t(index)] = button;
                fmeRepick[std::size_t(index)] = place;
            }
            buttons->addWidget(place);
        }
    }
    buttons->addStretch(1);
    cmdExit = new QPushButton(m_settings.closeCaption, body);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setToolTip(m_settings.closeTip);
    cmdExit->setAutoDefault(false);
    connect(cmdExit, &QPushButton::clicked, this, &RecordFrame::CloseWindow);
    buttons->addWidget(cmdExit);
    layout->addLayout(buttons);

    if (m_settings.popup)
        buildPopup(body);
    else
        xpPopup = nullptr;

    // Every key reaching the body goes first to previewKey, which handles the frame's keys before
    // the focused control sees them.
    m_keys = new Ui::KeyboardMovement(body);
    m_keys->setKeyPreview([this](QKeyEvent *event) { return previewKey(event); });
    m_form.attach(body, m_keys);
    body->setMinimumSize(560, 0);
}

void RecordFrame::buildPopup(QWidget *body)
{
    // The menu opens from a right-click on the list grid; its items call PopupClick with their key
    // names.
    xpPopup = new QMenu(QStringLiteral("&PopUp"), body);
    xpPopup->setObjectName(QStringLiteral("xpPopup"));
    const struct {
        const char *key;
        const char *caption;
        const char *picture;
        Qt::Key shortcut;
    } items[] = {
        {"keyAdd", "&Add New", "keyAddNew", Qt::Key_A},
        {"keyEdit", "&View/Edit", "keyEdit", Qt::Key_E},
        {"keyDelete", "&Delete", "keyDelete", Qt::Key_D},
        {nullptr, nullptr, nullptr, Qt::Key_unknown},
        {"keyHelp", "&Help", "keyHelp", Qt::Key_H},
    };
    for (const auto &item : items) {
        // An entry with a null key stands for a separator.
        if (!item.key) {
            xpPopup->addSeparator();
            continue;
        }
        QAction *action = xpPopup->addAction(QIcon(GetMenuPicture(QLatin1String(item.picture))),
            QLatin1String(item.caption), this, [this, key = QString::fromLatin1(item.key)] { PopupClick(key); });
        action->setObjectName(QLatin1String(item.key));
        // The shortcut is shown beside the item; the window's keys act on it.
        action->setShortcut(QKeySequence(Qt::CTRL | item.shortcut));
        // The shortcut fires only while the menu itself has focus; with the menu closed, Ctrl keys
        // reach actions only through actionKeys in previewKey.
        action->setShortcutContext(Qt::WidgetShortcut);
    }
    mshList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(mshList, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &at) { xpPopup->popup(mshList->viewport()->mapToGlobal(at)); });
}

// The walk starts hidden, and only a list of more than one employee brings it back.
void RecordFrame::onLoad()
{
    ShowPointer(false);
    KeepOpen = true;
    PlaceOnMainWindow(*this, m_settings.topDivisor);

    // The mode is compared as the text it is kept in: a mode never set loads nothing.
    if (viewModeText().isEmpty())
        return;
    // kOneEmployee loads the mode's key, if there is one, and leaves the walk hidden.
    const qint32 mode = ViewMode();
    if (mode == kOneEmployee) {
        if (!ModeKey().isEmpty())
            LoadEmployee(ModeKey());
        return;
    }
    // A department walk also needs a department key; a mode the window does not walk returns with
    // nothing loaded and the window still kept open.
    const bool department = mode == kDepartment && m_settings.walksDepartment && !ModeKey().isEmpty();
    const bool everyone = mode == kEveryone && m_settings.walksEveryone;
    if (!department && !everyone)
        return;
    EmployeeCount = qint16(department ? LoadDepartmentEmployees(ModeKey(), EmployeeList, txtPointer)
                                      : LoadAllEmployeesA2Z(EmployeeList, txtPointer));
    // An empty result clears KeepOpen before the refusal, so the window does not stay open on an
    // empty list.
    if (EmployeeCount <= 0) {
        KeepOpen = false;
        refuseEmptyList(m_settings.emptyMessage, m_settings.title);
        return;
    }
    ShowPointer(true);
    // The net effect of the two calls: the walk stays visible only for two or more employees.
    ShowPointer(EmployeeCount > 1);
    CurrentIndex = 0;
    LoadEmployee(EmployeeList.value(CurrentIndex));
}

QWidget *RecordFrame::initialFocus() const
{
    // A list that is hidden, disabled (showing its no-items line) or unfocusable gives the choice
    // back to the base window.
    if (mshList && mshList->isVisible() && mshList->isEnabled() && mshList->focusPolicy() != Qt::NoFocus)
        return mshList;
    return EmployeeWindow::initialFocus();
}

void RecordFrame::ShowPointer(bool visible)
{
    if (fmePointer)
        fmePointer->setVisible(visible);
    // The fourth re-pick place follows the walk only when the settings ask for it and that slot
    // was built.
    if (m_settings.fourthRepickWithWalk && fmeRepick.size() > 3 && fmeRepick[3])
        fmeRepick[3]->setVisible(visible);
}

bool RecordFrame::pointerShown() const
{
    // Visibility relative to the body, so the answer does not depend on whether the window itself
    // is on screen.
    return fmePointer && body() && fmePointer->isVisibleTo(body());
}

void RecordFrame::LoadEmployee(const QString &number)
{
    // Without a body (before setupControls) nothing exists to fill.
    if (!body())
        return;
    // Before the employee's values: a number taken by another employee in between is
    // refused by the saves, never saved on.
    m_employee.read(SessionConnection(), number);
    // Stays 0 without a list, so the caption then reads a count of 0.
    int count = 0;
    if (mshList) {
        // With no records getter the grid is filled from an empty set.
        Db::Recordset set = m_settings.records ? m_settings.records(number) : Db::Recordset();
        FillGrid(*mshList, set, m_settings.visibleColumns, m_settings.formatColumns);
        // The grid took the set's rows: count them there (none when it shows its no-items line).
        count = mshList->isEnabled() ? mshList->Rows() - mshList->FixedRows() : 0;
    }
    if (m_settings.profileHeader) {
        const ProfileHeader header = m_settings.header ? m_settings.header(number) : ProfileHeader{};
        for (const HeaderBox &box : kHeader)
            txtFileValue[std::size_t(box.index)]->setText(header.*box.text);
    }
    // A window that walks no list keeps the pointer's design text.
    if (m_settings.walksDepartment || m_settings.walksEveryone)
        txtPointer->setText(QStringLiteral("%1 of %2").arg(CurrentIndex + 1).arg(EmployeeCount));
    // The caption is expected to end in an open parenthesis: " List of Educ (" with 3 rows gives "
    // List of Educ (3)".
    if (fmeList && !m_settings.listCaption.isEmpty())
        fmeList->setTitle(m_settings.listCaption + QString::number(count) + QLatin1Char(')'));
    employeeLoaded(number);
}

bool RecordFrame::walking() const
{
    const qint32 mode = ViewMode();
    // Also requires EmployeeList to hold at least EmployeeCount numbers, so the value() lookups in
    // MovePointer land on loaded entries.
    return ((mode == kDepartment && m_settings.walksDepartment) || (mode == kEveryone && m_settings.walksEveryone))
        && EmployeeCount > 0 && EmployeeList.size() > EmployeeCount - 1;
}

void RecordFrame::MovePointer(int direction)
{
    // A window that walks no list (the allowance list, its walk always shown) stands at
    // both ends: the step says so, and the employee stays.
    const bool walksNoList = !m_settings.walksDepartment && !m_settings.walksEveryone;
    // A walking window that has lost its list ignores the step; a window without a list still
    // shows the end messages.
    if (!isLoaded() || (!walksNoList && !walking()))
        return;
    qint16 index = CurrentIndex;
    // Direction 0 steps forward unless already at EmployeeCount - 1; direction 1 steps back unless
    // at 0; any other value leaves the index alone. For example, at index 4 of 5, direction 0
    // shows the LAST message.
    if (direction == 0) {
        if (index < EmployeeCount - 1)
            ++index;
        else
            ShowMessage(QStringLiteral("You are at the LAST Employee of this Department."), Ui::Msg::Information,
                m_settings.title);
    } else if (direction == 1) {
        if (index <= 0)
            ShowMessage(QStringLiteral("You are at the FIRST Employee of this Department."), Ui::Msg::Information,
                m_settings.title);
        else
            --index;
    }
    // Here the message is the whole effect: no employee is reloaded.
    if (walksNoList)
        return;
    // Another employee replaces what the window shows: its unsaved edits are asked for.
    if (index != CurrentIndex && !confirmDiscard())
        return;
    // An unchanged index skips the discard question but still reloads the same employee.
    CurrentIndex = index;
    LoadEmployee(EmployeeList.value(CurrentIndex));
}

void RecordFrame::Repick(int index)
{
    // The hide happens even when the index has no key and the method returns without re-picking.
    if (m_settings.hideBeforeRepick)
        Hide();
    QString key;
    if (index == m_settings.individualButton)
        key = m_settings.individualKey;
    else if (index == m_settings.departmentButton)
        key = m_settings.departmentKey;
    // An index that is neither the individual nor the department button has no key and does
    // nothing further.
    if (key.isEmpty())
        return;
    // The dispatcher may unload and reopen this window; nothing here runs after it.
    xpMirraneMenu_Click(frmMainMDIMirrane::instance().xpMirraneMenu().IDFromKey(key));
}

void RecordFrame::PopupClick(const QString &key)
{
    if (key == QLatin1String("keyHelp")) {
        ShowMessage(QStringLiteral("Sorry, HELP is not available in this context."), Ui::Msg::OkOnly, m_settings.title);
        return;
    }
    if (key == QLatin1String("keyAdd") || key == QLatin1String("keyEdit") || key == QLatin1String("keyDelete"))
        recordAction(key);
}

void RecordFrame::CloseWindow()
{
    // A refused close leaves the window open and loaded.
    if (queryClose())
        Unload();
}

bool RecordFrame::previewKey(QKeyEvent *event)
{
    // Order of precedence: the window's hook, Esc, walk keys, the first two re-pick keys, action
    // keys, then Enter on the list; the first match consumes the key.
    if (windowKey(event))
        return true;
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // Esc with Ctrl is left to other handlers; Esc with other modifiers still closes.
    if (key == Qt::Key_Escape && m_settings.escapeCloses && !(modifiers & Qt::ControlModifier)) {
        CloseWindow();
        return true;
    }
    switch (m_settings.walkKeys) {
    case WalkKeys::CtrlPage:
        if (modifiers == Qt::ControlModifier && (key == Qt::Key_PageDown || key == Qt::Key_PageUp)) {
            if (pointerShown())
                MovePointer(key == Qt::Key_PageDown ? 0 : 1);
            // The Ctrl+Page keys are consumed even while the walk is hidden, so they never reach
            // the focused control.
            return true;
        }
        break;
    case WalkKeys::F3F4:
        // F3 and F4 match with any modifiers and are always consumed; MovePointer itself decides
        // whether a walk happens.
        if (key == Qt::Key_F4 || key == Qt::Key_F3) {
            MovePointer(key == Qt::Key_F4 ? 0 : 1);
            return true;
        }
        break;
    case WalkKeys::None:
        break;
    }
    // Entry 0 presses the individual button and entry 1 the department button; any later entries
    // are ignored.
    for (int i = 0; i < m_settings.repickKeys.size() && i < 2; ++i) {
        if (matches(event, m_settings.repickKeys.at(i))) {
            Repick(i == 0 ? m_settings.individualButton : m_settings.departmentButton);
            return true;
        }
    }
    // Each matching combination sends its action string through PopupClick, so "keyHelp" shows the
    // help message as the menu item does.
    for (const auto &[combination, action] : std::as_const(m_settings.actionKeys)) {
        if (matches(event, combination)) {
            PopupClick(action);
            return true;
        }
    }
    // Enter edits only when the list has focus and holds rows (is enabled); otherwise it goes on
    // to the focused control.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && mshList && mshList->hasFocus() && mshList->isEnabled()) {
        recordAction(QStringLiteral("keyEdit"));
        return true;
    }
    return false;
}

} // namespace Shell
