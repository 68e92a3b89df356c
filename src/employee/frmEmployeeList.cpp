/*
 * Employee selection window with two modes. As a picker, it hands back the ticked employee numbers
 * in m_selections; in maintenance mode it offers permanent deletion. Rows come from
 * sp_GetEmployeeSelectionList into a tick-box tree, and the helpers number rows from 1, so row 1
 * is top-level item 0. Each row also keeps the version of its master row: a reload can then tick
 * again what was ticked, and a deletion can refuse an employee changed since the list was read.
 * The controls are built in setupControls and their pointers are cleared in onUnload, so the
 * helpers check them before use.
 */
#include "employee/frmEmployeeList.h"

#include "platform/db/Call.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryWidgets.h"
#include "platform/ui/FocusColours.h"
#include "platform/ui/Twips.h"
#include "portiva/clsPortiva.h"
#include "shell/LoadedVersion.h"
#include "shell/ProgressWait.h"
#include "shell/frmMainMDIMirrane.h"
#include "shell/modMirrane.h"
#include "shell/modMirraneMiscs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

// Designed sizes, in twips, are turned into pixels against this window. applyMode later replaces
// the designed width with the picker width or the maintenance width.
constexpr int kDesignedWidthTwips = 10005;
constexpr int kPickerWidthTwips = 7380;
constexpr int kMaintenanceWidthTwips = 10095;
constexpr int kHeightTwips = 6165;
constexpr int kListWidthTwips = 7065;
constexpr int kListHeightTwips = 4590;

// The first four fields of the list's result fill these columns by position. ColumnCount also
// bounds that copy in loadRecordset.
enum Column { NumberColumn, LastNameColumn, FirstNameColumn, MiddleNameColumn, ColumnCount };
// Where a row keeps the version of the employee's master row as the list read it.
constexpr int kVersionRole = Qt::UserRole + 1;

const QString kTitle = QStringLiteral("Employee Selection");
const QString kRefreshing = QStringLiteral("Please wait while refreshing employee list...");

QPushButton *button(const QString &name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    // Enter in the search box must never press a button of the window.
    b->setAutoDefault(false);
    return b;
}

} // namespace

frmEmployeeList::frmEmployeeList()
    : MirraneWindow(Placement::TopLevel)
{
    setWindowTitle(QStringLiteral("Employee Selection List"));
    // A fixed dialog: no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

void frmEmployeeList::setupControls(QWidget *body)
{
    auto *columns = new QHBoxLayout(body);
    auto *left = new QVBoxLayout;
    columns->addLayout(left, 1);

    // The search strip.
    auto *strip = new QFrame(body);
    strip->setObjectName(QStringLiteral("fraSearch"));
    strip->setAutoFillBackground(true);
    QPalette stripPalette = strip->palette();
    stripPalette.setColor(QPalette::Window, QColor(125, 173, 225));
    strip->setPalette(stripPalette);
    auto *stripLayout = new QHBoxLayout(strip);
    auto *searchLabel = new QLabel(QStringLiteral("Search"), strip);
    searchLabel->setObjectName(QStringLiteral("lblSearch"));
    m_search = new QLineEdit(strip);
    m_search->setObjectName(QStringLiteral("txtSearch"));
    searchLabel->setBuddy(m_search);
    m_search->installEventFilter(this);
    connect(m_search, &QLineEdit::textEdited, this, &frmEmployeeList::searchEdited);
    m_showSelectedOnly = new QCheckBox(QStringLiteral("Show selected items only"), strip);
    m_showSelectedOnly->setObjectName(QStringLiteral("chkFileValue0"));
    // Acts on the user's click only; a tick set by code runs nothing.
    connect(m_showSelectedOnly, &QCheckBox::clicked, this, &frmEmployeeList::selectedOnlyClicked);
    stripLayout->addWidget(searchLabel);
    stripLayout->addWidget(m_search, 1);
    stripLayout->addWidget(m_showSelectedOnly);
    left->addWidget(strip);

    // The list: one row per employee, each with a tick box.
    m_list = new QTreeWidget(body);
    m_list->setObjectName(QStringLiteral("lvwMain"));
    m_list->setColumnCount(ColumnCount);
    m_list->setHeaderLabels({QStringLiteral("Employee #"), QStringLiteral("Last Name"), QStringLiteral("First Name"),
        QStringLiteral("Middle Name")});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // The minimum is half the designed list size in each direction.
    m_list->setMinimumSize(
        Ui::twipsToPixels(kListWidthTwips, *this) / 2, Ui::twipsToPixels(kListHeightTwips, *this) / 2);
    m_list->header()->resizeSection(NumberColumn, Ui::twipsToPixels(1400, *this));
    m_list->header()->resizeSection(LastNameColumn, Ui::twipsToPixels(1900, *this));
    m_list->header()->resizeSection(FirstNameColumn, Ui::twipsToPixels(1900, *this));
    left->addWidget(m_list, 1);

    auto *buttons = new QHBoxLayout;
    QPushButton *selectAll = button(QStringLiteral("cmdFileValue3"), QStringLiteral("Select All"), body);
    QPushButton *unselectAll = button(QStringLiteral("cmdFileValue0"), QStringLiteral("Unselect All"), body);
    QPushButton *swap = button(QStringLiteral("cmdFileValue1"), QStringLiteral("Swap"), body);
    m_pick = button(QStringLiteral("cmdOK"), QStringLiteral("Pick Selection"), body);
    QPushButton *refresh = button(QStringLiteral("cmdFileValue2"), QStringLiteral("Refresh List"), body);
    for (QPushButton *b : {selectAll, unselectAll, swap, m_pick, refresh})
        buttons->addWidget(b);
    left->addLayout(buttons);
    connect(selectAll, &QPushButton::clicked, this, [this] { setAllTicks(Qt::Checked); });
    connect(unselectAll, &QPushButton::clicked, this, [this] { setAllTicks(Qt::Unchecked); });
    connect(swap, &QPushButton::clicked, this, &frmEmployeeList::swapTicks);
    connect(m_pick, &QPushButton::clicked, this, &frmEmployeeList::pickSelection);
    connect(refresh, &QPushButton::clicked, this, &frmEmployeeList::refreshClicked);

    // The commands of the maintenance list, at the right.
    m_commands = new QGroupBox(QStringLiteral(" Commands "), body);
    m_commands->setObjectName(QStringLiteral("fraCommands"));
    auto *commands = new QVBoxLayout(m_commands);
    QPushButton *deletion = button(QStringLiteral("cmdFileValue4"), QStringLiteral("Permanent Deletion"), m_commands);
    QPushButton *close = button(QStringLiteral("cmdFileValue5"), QStringLiteral("Close"), m_commands);
    commands->addWidget(deletion);
    commands->addWidget(close);
    commands->addStretch(1);
    columns->addWidget(m_commands);
    connect(deletion, &QPushButton::clicked, this, &frmEmployeeList::permanentDeletion);
    connect(close, &QPushButton::clicked, this, &MirraneWindow::Unload);

    m_colours = new Ui::FocusColours(body);
    m_colours->watch(m_search);

    // The fixed size starts at the designed width. applyMode then narrows or widens it to the
    // width of the current mode.
    setFixedSize(Ui::twipsToPixels(kDesignedWidthTwips, *this), Ui::twipsToPixels(kHeightTwips, *this));
}

void frmEmployeeList::onLoad()
{
    // A pick made during an earlier show must not count for this one.
    m_picked = false;
    // Centres the window on the main frame when that frame exists. For example, a frame at x 100
    // with width 1000 and a window 400 wide gives x = 100 + 500 - 200 = 400.
    if (frmMainMDIMirrane::exists()) {
        const QRect main = frmMainMDIMirrane::instance().geometry();
        move(main.x() + main.width() / 2 - width() / 2, main.y() + main.height() / 2 - height() / 2);
    }
    applyMode();
}

void frmEmployeeList::onActivate()
{
    applyMode();
    unsetCursor();
}

void frmEmployeeList::showEvent(QShowEvent *event)
{
    // Before the window is loaded its controls are not built yet, so the mode is applied only once
    // it is.
    if (isLoaded())
        applyMode();
    MirraneWindow::showEvent(event);
}

void frmEmployeeList::applyMode()
{
    // Before setupControls, or after onUnload has cleared the pointers, there is nothing to show
    // or hide.
    if (!m_commands)
        return;
    // The picker is narrower: the commands fall outside it.
    if (m_mode == kPicker) {
        m_commands->hide();
        m_pick->show();
        setFixedWidth(Ui::twipsToPixels(kPickerWidthTwips, *this));
    } else if (m_mode == kMaintenance) {
        m_commands->show();
        m_pick->hide();
        setFixedWidth(Ui::twipsToPixels(kMaintenanceWidthTwips, *this));
    }
}

void frmEmployeeList::onUnload()
{
    // In picker mode, closing by any route other than the pick button leaves the caller an empty
    // list. The form that opened the picker is shown again: through Show when it is a
    // MirraneWindow, otherwise through plain show.
    if (m_mode == kPicker) {
        // Only "Pick Selection" leaves a choice behind.
        if (!m_picked)
            m_selections.clear();
        if (m_sourceForm) {
            if (auto *window = qobject_cast<Shell::MirraneWindow *>(m_sourceForm.data()))
                window->Show();
            else
                m_sourceForm->show();
        }
    }
    m_picked = false;
    // The controls go with the window's body, and every helper tests these pointers before using
    // them.
    m_list = nullptr;
    m_search = nullptr;
    m_showSelectedOnly = nullptr;
    m_pick = nullptr;
    m_commands = nullptr;
    m_colours = nullptr;
}

bool frmEmployeeList::eventFilter(QObject *watched, QEvent *event)
{
    if (m_search && watched == m_search) {
        if (event->type() == QEvent::FocusIn) {
            // Entered (not given the keys back after a message): after the click that gave
            // the focus has placed the cursor.
            if (Ui::entersField(static_cast<QFocusEvent *>(event)->reason()))
                QTimer::singleShot(0, m_search, &QLineEdit::selectAll);
        } else if (event->type() == QEvent::KeyRelease && !m_search->text().isEmpty()) {
            SearchList();
        }
    }
    return MirraneWindow::eventFilter(watched, event);
}

bool frmEmployeeList::ShowSelectedOnly() const
{
    // False when the window is not built.
    return m_showSelectedOnly && m_showSelectedOnly->isChecked();
}

void frmEmployeeList::setShowSelectedOnly(bool on)
{
    // Loading first makes sure the tick box exists. setChecked does not emit clicked, so the list
    // itself is not reworked.
    Load();
    if (m_showSelectedOnly)
        m_showSelectedOnly->setChecked(on);
}

// The list control's operations -----------------------------------------------------

int frmEmployeeList::rowCount() const
{
    return m_list ? m_list->topLevelItemCount() : 0;
}

QTreeWidgetItem *frmEmployeeList::rowItem(int row) const
{
    // A row below 1 gives null. A row past the end also gives null, because topLevelItem returns
    // null for an index out of range.
    return m_list && row >= 1 ? m_list->topLevelItem(row - 1) : nullptr;
}

int frmEmployeeList::selectedCount() const
{
    int count = 0;
    for (int row = 1; row <= rowCount(); ++row)
        count += isItemSelected(row) ? 1 : 0;
    return count;
}

QString frmEmployeeList::itemText(int row, int column) const
{
    const QTreeWidgetItem *item = rowItem(row);
    return item ? item->text(column) : QString();
}

bool frmEmployeeList::isItemSelected(int row) const
{
    const QTreeWidgetItem *item = rowItem(row);
    return item && item->checkState(NumberColumn) == Qt::Checked;
}

void frmEmployeeList::setCurrentRow(int row)
{
    if (QTreeWidgetItem *item = rowItem(row))
        m_list->setCurrentItem(item);
}

void frmEmployeeList::loadRecordset(Db::Recordset &set)
{
    // The ticked numbers and their versions are kept before the rows are cleared, so that
    // restoreTicks can tick them again after the reload. Every new row starts unticked.
    m_tickedBeforeReload.clear();
    for (int row = 1; row <= rowCount(); ++row) {
        if (isItemSelected(row))
            m_tickedBeforeReload.insert(itemText(row, NumberColumn), rowVersion(row));
    }
    // When the result has no RowVersion column, rows keep no version. A later comparison in
    // restoreTicks then compares empty text.
    const int versionColumn = set.indexOf("RowVersion");

    m_list->setUpdatesEnabled(false);
    m_list->clear();
    QList<QTreeWidgetItem *> items;
    // Reads from the set's current row to its end. A column the result lacks is left as empty
    // text.
    for (; !set.eof(); set.moveNext()) {
        auto *item = new QTreeWidgetItem;
        for (int c = 0; c < ColumnCount; ++c)
            item->setText(c, c < set.fieldCount() ? set.text(c) : QString());
        if (versionColumn >= 0)
            item->setData(NumberColumn, kVersionRole, set.text(versionColumn));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(NumberColumn, Qt::Unchecked);
        items << item;
    }
    m_list->addTopLevelItems(items);
    m_list->setUpdatesEnabled(true);
}

int frmEmployeeList::rowOf(const QString &number) const
{
    for (int row = 1; row <= rowCount(); ++row) {
        if (itemText(row, NumberColumn) == number)
            return row;
    }
    // 0 means not listed, and callers test the result as a boolean.
    return 0;
}

void frmEmployeeList::removeEmployee(const QString &number)
{
    if (const int row = rowOf(number))
        delete m_list->takeTopLevelItem(row - 1);
}

void frmEmployeeList::setAllTicks(Qt::CheckState state)
{
    for (int row = 1; row <= rowCount(); ++row)
        rowItem(row)->setCheckState(NumberColumn, state);
}

void frmEmployeeList::swapTicks()
{
    for (int row = 1; row <= rowCount(); ++row)
        rowItem(row)->setCheckState(NumberColumn, isItemSelected(row) ? Qt::Unchecked : Qt::Checked);
}

void frmEmployeeList::showTickedOnly()
{
    // Walking backwards means that taking a row out only renumbers rows already visited. For
    // example, with rows 1 to 3 and row 2 unticked, row 3 is kept, row 2 is deleted, then row 1 is
    // checked.
    for (int row = rowCount(); row >= 1; --row) {
        if (!isItemSelected(row))
            delete m_list->takeTopLevelItem(row - 1);
    }
}

QString frmEmployeeList::rowVersion(int row) const
{
    const QTreeWidgetItem *item = rowItem(row);
    return item ? item->data(NumberColumn, kVersionRole).toString() : QString();
}

void frmEmployeeList::restoreTicks(bool unchangedOnly)
{
    // With unchangedOnly, a remembered tick returns only where the row's version, compared as
    // text, equals the version read before the reload.
    for (int row = 1; row <= rowCount(); ++row) {
        const auto ticked = m_tickedBeforeReload.constFind(itemText(row, NumberColumn));
        if (ticked != m_tickedBeforeReload.cend() && (!unchangedOnly || *ticked == rowVersion(row)))
            rowItem(row)->setCheckState(NumberColumn, Qt::Checked);
    }
}

// The window's operations ------------------------------------------------------------

void frmEmployeeList::RefreshList()
{
    // Load builds the controls when they are missing. A failing call throws Db::Error out of here
    // before the list is touched.
    Load();
    Db::Recordset set = SessionConnection().open(Db::Call(QStringLiteral("sp_GetEmployeeSelectionList")));
    loadRecordset(set);
    setCurrentRow(1);
}

void frmEmployeeList::SearchList()
{
    if (!m_search)
        return;
    // The box already holds capitals, because searchEdited upper-cases it. Example: "SM" makes the
    // first last name starting with "SM", such as "SMITH", current and scrolls it into view. When
    // nothing matches, the current row stays where it was.
    const QString text = m_search->text().toUpper();
    for (int row = 1; row <= rowCount(); ++row) {
        // Compared as it stands: the names are kept in capitals.
        if (itemText(row, LastNameColumn).left(text.size()) == text) {
            setCurrentRow(row);
            m_list->scrollToItem(rowItem(row));
            return;
        }
    }
}

void frmEmployeeList::searchEdited(const QString &text)
{
    const QString upper = text.toUpper();
    // Returning when the text is already in capitals keeps the cursor where the user left it.
    // setText does not emit textEdited, so the rewrite does not call this method again.
    if (upper == text)
        return;
    const int cursor = m_search->cursorPosition();
    m_search->setText(upper);
    m_search->setCursorPosition(cursor);
}

void frmEmployeeList::selectedOnlyClicked(bool checked)
{
    // The picker is a modal show: hiding it would end the show before anything was
    // picked, so it stays on screen while the list is reworked.
    const bool hideWindow = m_mode != kPicker;
    ShowProgressWait(this,
        checked ? QStringLiteral("Please wait while formatting employee list...")
                : QStringLiteral("Please wait while restoring selected employees..."),
        hideWindow);
    try {
        // Ticking shows only the ticked rows by deleting the others. Unticking reads the whole
        // list again and ticks again what was ticked, whatever version it now has.
        if (checked) {
            showTickedOnly();
        } else {
            RefreshList();
            restoreTicks();
        }
    } catch (...) {
        HideProgressWait(this, hideWindow);
        throw;
    }
    // Processing events here can unload the window. The window is restored only if it is still
    // loaded.
    QCoreApplication::processEvents();
    HideProgressWait(this, hideWindow && isLoaded());
}

void frmEmployeeList::refreshClicked()
{
    const bool hideWindow = m_mode != kPicker;
    ShowProgressWait(this, kRefreshing, hideWindow);
    try {
        RefreshList();
        // The full list is back, so the box is unticked. setChecked does not emit clicked, so the
        // list is not reworked a second time.
        m_showSelectedOnly->setChecked(false);
    } catch (...) {
        HideProgressWait(this, hideWindow);
        throw;
    }
    HideProgressWait(this, hideWindow);
}

void frmEmployeeList::pickSelection()
{
    // The numbers are gathered in list order. Setting m_picked keeps them through onUnload.
    QStringList picked;
    for (int row = 1; row <= rowCount(); ++row) {
        if (isItemSelected(row))
            picked << itemText(row, NumberColumn);
    }
    m_selections = picked;
    m_picked = true;
    setResult(QDialog::Accepted);
    Unload();
}

void frmEmployeeList::permanentDeletion()
{
    // Nothing is deleted, and no warning is shown, until at least one row is ticked.
    if (selectedCount() <= 0) {
        ShowMessage(QStringLiteral("Please select the employee(s) to delete"), Ui::Msg::Exclamation, kTitle);
        return;
    }
    ShowMessage(QStringLiteral("WARNING! This option is for emergency purposes only!"), Ui::Msg::Critical, kTitle);

    // The ticked rows as they stand now, so that removing a row (which renumbers the
    // rows after it) offers every ticked employee once.
    struct Employee {
        QString number;
        QString last;
        QString first;
        QString middle;
        QString version;
    };
    QList<Employee> ticked;
    for (int row = 1; row <= rowCount(); ++row) {
        if (isItemSelected(row)) {
            ticked << Employee{itemText(row, NumberColumn), itemText(row, LastNameColumn),
                itemText(row, FirstNameColumn), itemText(row, MiddleNameColumn), rowVersion(row)};
        }
    }

    for (const Employee &e : ticked) {
        // The name is built as last, first and the capitalised first letter of the middle name.
        // Example: "CRUZ", "JUAN", "dela" gives "CRUZ, JUAN D".
        const QString name = e.last + QStringLiteral(", ") + e.first + QLatin1Char(' ') + e.middle.toUpper().left(1);
        const QString question = QStringLiteral("Are you sure you want to permanently DELETE Employee #") + e.number
            + QStringLiteral(": ") + name + QLatin1Char('?');
        const int answer = ShowMessage(question, Ui::Msg::YesNoCancel + Ui::Msg::Critical, kTitle);
        // Cancel stops the whole run. No skips this employee. A deletion that was refused, or that
        // left the window closed, also stops the run.
        if (answer == Ui::Msg::AnswerCancel)
            return;
        if (answer == Ui::Msg::AnswerYes && !deleteEmployee(e.number, e.version, name))
            return;
        QCoreApplication::processEvents();
        // The window can close while events are processed, and the list it was walking is gone.
        if (!isLoaded())
            return;
    }
}

bool frmEmployeeList::deleteEmployee(const QString &number, const QString &version, const QString &name)
{
    // Only the employee the list showed is deleted: the master row is claimed first, in
    // the deletion's transaction, with the version the list read. A number that another
    // user gave another employee, or removed, and an employee changed since the list was
    // read, are refused and nothing is deleted: the list is read again (the rows still
    // ticked as they were stay ticked) and the clerk is told, the employee named as the
    // list showed them.
    Shell::LoadedVersion shown(QStringLiteral("Employee"));
    // The version recorded here is the one the list read for this row, not a fresh read.
    shown.load({Db::Value::text(number)}, version);
    try {
        Db::Connection &c = SessionConnection();
        shown.claimAndRemove(
            c,
            [&] {
                c.execute(Db::Call(QStringLiteral("sp_DeleteEmployee"),
                    {Db::Value::text(number), Db::Value::text(QStringLiteral("1"))}));
            },
            QStringLiteral("employee"));
    } catch (const Db::Error &error) {
        // Only a claimed row that no longer matches is handled here. Any other database error goes
        // to the caller with nothing removed from the list.
        if (error.kind() != Db::Error::Kind::RowGone)
            throw;
        RefreshList();
        restoreTicks(true);
        // After the reload, whether the number is still listed decides which reason the clerk is
        // given.
        const QString why = rowOf(number) != 0
            ? QStringLiteral("the employee under this number was changed after the list was read, in another window "
                             "or by another user (the employee changed, or the number given to another employee)")
            : QStringLiteral("that employee is no longer under this number (the number may have been changed or the "
                             "employee removed, in another window or by another user)");
        ShowMessage(QStringLiteral("Employee #%1: %2 was not deleted: %3. The list has been read again.")
                        .arg(number, name.trimmed(), why),
            Ui::Msg::Exclamation, kTitle);
        // The run goes on to the next ticked employee only while the window is still open.
        return isLoaded();
    }
    // Only this row is taken out. The other rows keep their ticks, so the remaining employees from
    // the run are still ticked.
    removeEmployee(number);
    QCoreApplication::processEvents();
    if (!isLoaded())
        return false;
    ShowMessage(QStringLiteral("Record has been successfully deleted."), Ui::Msg::Critical, kTitle);
    return true;
}
