/*
 * Edits every employee's custom calendar figures in one grid and writes the grid back as a whole.
 * onLoad sizes the columns, starts from one empty row and fills the grid from
 * sp_GetEmployeeCustomCalendarStatus. A click or Enter moves a floating entry box through the
 * editable cells, and only entryEnter copies its text into a cell. Save checks the rows and
 * reloads the grid from the database. All grid text is read through cell and written through
 * setCell, which creates missing items.
 */
#include "setup/frmCustomCalendarStatus.h"

#include "bindora/clsBindora.h"
#include "employee/clsEmployeeProfile.h"
#include "platform/core/Convert.h"
#include "platform/db/Connection.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/Twips.h"
#include "portiva/clsPortiva.h"
#include "server/SalaryTaxProcedures.h"
#include "shell/CommandGuard.h"
#include "shell/frmMainMDIMirrane.h"
#include "shell/modMirrane.h"
#include "shell/modMirraneMiscs.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The answer of GetItem that entryEnter takes to mean the employee list does not know the typed
// number, which opens the employee pick list.
const QString kUnknown = QStringLiteral("UNKNOWN");

// The grid's headings, as designed.
const QStringList kHeadings
    = {QString(), QStringLiteral("Department"), QStringLiteral("Empnum"), QStringLiteral("Employee Name"),
        QStringLiteral("Days per Year"), QStringLiteral("Days per Month"), QStringLiteral("Hours per Day")};

// What the save says of a figure it cannot take.
QString figureName(int column)
{
    // Called only with the three figure columns; every column other than YearDays and MonthDays is
    // named as hours per day.
    switch (column) {
    case frmCustomCalendarStatus::YearDays:
        return QStringLiteral("days per year");
    case frmCustomCalendarStatus::MonthDays:
        return QStringLiteral("days per month");
    default:
        return QStringLiteral("hours per day");
    }
}

// The employee the list has taken, named as the stored rows name it: "LAST, FIRST".
QString takenName(Bindora::PickList &employees)
{
    // With an empty first name this is the last name alone, with no trailing comma.
    const QString first = employees.Firstname();
    return first.isEmpty() ? employees.Name() : employees.Name() + QStringLiteral(", ") + first;
}

// One row of the grid as the save reads it.
struct CalendarRow {
    int number = 0; // 1 for the first data row
    QString employee;
    QString figures[3]; // days per year, days per month, hours per day
    // Filled only after every figure of the row reads as a number; index 0, 1 and 2 are what the
    // save sends as YearDays, MonthDays and DayHours.
    double values[3] = {};
};

} // namespace

frmCustomCalendarStatus::frmCustomCalendarStatus()
    : MirraneWindow(Placement::TopLevel)
{
    setWindowTitle(QStringLiteral("Custom Calendar Status"));
    // A fixed-size dialog whose title bar offers only the close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
        | Qt::MSWindowsFixedSizeDialogHint);
}

void frmCustomCalendarStatus::setupControls(QWidget *body)
{
    auto *layout = new QVBoxLayout(body);
    layout->setSizeConstraint(QLayout::SetFixedSize); // a fixed dialog border

    m_grid = new QTableWidget(0, ColumnCount, body);
    m_grid->setObjectName(QStringLiteral("mshList"));
    m_grid->setHorizontalHeaderLabels(kHeadings);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setHighlightSections(false);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers); // edited through the entry box only
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_grid->setFixedSize(900, 360);
    connect(m_grid, &QTableWidget::cellClicked, this, &frmCustomCalendarStatus::gridClicked);
    layout->addWidget(m_grid);

    // The box is a child of the grid's viewport, so the visualRect of a cell can serve directly as
    // its geometry; it stays hidden until a cell is edited, and the filter catches its Enter key.
    m_entry = new Ui::EntryBox(m_grid->viewport());
    m_entry->setObjectName(QStringLiteral("txtEntry"));
    m_entry->setUpperCase(true);
    m_entry->setFrame(false);
    m_entry->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(164, 191, 242); }"));
    m_entry->hide();
    m_entry->installEventFilter(this);

    auto *buttons = new QHBoxLayout;
    auto *remove = new QPushButton(QStringLiteral("Delete Selected Row"), body);
    remove->setObjectName(QStringLiteral("cmdDelete"));
    connect(remove, &QPushButton::clicked, this, &frmCustomCalendarStatus::deleteRow);
    buttons->addWidget(remove);
    buttons->addStretch(1);
    auto *save = new QPushButton(QStringLiteral("Save"), body);
    save->setObjectName(QStringLiteral("cmdSave"));
    connect(save, &QPushButton::clicked, this, &frmCustomCalendarStatus::save);
    buttons->addWidget(save);
    auto *exit = new QPushButton(QStringLiteral("Close"), body);
    exit->setObjectName(QStringLiteral("cmdExit"));
    // Close rejects at once: grid edits that were not saved are dropped without a question.
    connect(exit, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    buttons->addWidget(exit);
    for (QPushButton *button : {remove, save, exit})
        button->setAutoDefault(false); // Enter belongs to the entry box
    layout->addLayout(buttons);
}

void frmCustomCalendarStatus::onLoad()
{
    // The editable and digit lists must exist before any cell can be edited, and the grid starts
    // with the one empty row before the stored rows replace it.
    SetupCalendarGrid();
    showDesignRow();
    LoadCalendarStatusList();

    // The window is centred on the main window only when that window exists; otherwise it keeps
    // its default place.
    if (frmMainMDIMirrane::exists()) {
        adjustSize();
        const QRect main = frmMainMDIMirrane::instance().frameGeometry();
        move(main.x() + (main.width() - width()) / 2, main.y() + (main.height() - height()) / 2);
    }
}

void frmCustomCalendarStatus::SetupCalendarGrid()
{
    // Widths are given in twips and converted for this window; the margin is set directly in
    // pixels, and the employee number column keeps the default width.
    const auto pixels = [this](int twips) { return Ui::twipsToPixels(twips, *this); };
    m_grid->setColumnWidth(Margin, 14);
    m_grid->setColumnWidth(Department, pixels(3000));
    m_grid->setColumnWidth(EmployeeName, pixels(2300));
    for (const int column : {YearDays, MonthDays, DayHours})
        m_grid->setColumnWidth(column, pixels(1650));
    // The order of this list is the order in which Enter walks a row; Department and Employee Name
    // are filled by the lookup, never typed.
    m_editableColumns = {EmployeeNumber, YearDays, MonthDays, DayHours};
    m_digitColumns = {YearDays, MonthDays, DayHours};
}

QString frmCustomCalendarStatus::cell(int row, int column) const
{
    const QTableWidgetItem *item = m_grid->item(row, column);
    // A cell without an item reads as empty, so callers never check for an item.
    return item ? item->text() : QString();
}

void frmCustomCalendarStatus::setCell(int row, int column, const QString &text)
{
    QTableWidgetItem *item = m_grid->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        // No ItemIsEditable flag: the grid never edits in place, only the entry box changes text,
        // and margin cells take the button colour.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        if (column == Margin)
            item->setBackground(palette().button());
        m_grid->setItem(row, column, item);
    }
    item->setText(text);
}

void frmCustomCalendarStatus::appendRow()
{
    const int row = m_grid->rowCount();
    m_grid->insertRow(row);
    // Every cell of a new row gets an item here, so later setCell calls only set text.
    for (int column = 0; column < ColumnCount; ++column)
        setCell(row, column, QString());
}

void frmCustomCalendarStatus::showDesignRow()
{
    m_grid->setRowCount(0);
    appendRow();
}

void frmCustomCalendarStatus::LoadCalendarStatusList()
{
    // All rows are read and the set is closed before the grid is touched.
    Db::Recordset set = SessionConnection().open(Db::Call(QStringLiteral("sp_GetEmployeeCustomCalendarStatus")));
    const QList<QVariantList> rows = set.rows();
    set.close();

    // The grid shows the table as stored: after a save that left it empty, the
    // design's empty row rather than the rows that were not saved.
    if (rows.isEmpty()) {
        showDesignRow();
        return;
    }
    m_grid->setRowCount(0);
    for (int r = 0; r < rows.size(); ++r) {
        appendRow();
        // The first six fields of each stored row fill columns 1 to 6 in order, so the procedure's
        // field order must match Department through DayHours; a field the row lacks reaches toText
        // as an empty QVariant.
        for (int field = 0; field < ColumnCount - 1; ++field)
            setCell(r, field + 1, Db::Recordset::toText(rows.at(r).value(field)));
    }
}

void frmCustomCalendarStatus::gridClicked()
{
    // Hiding the box does not write its text, so a click elsewhere drops what was typed; a click
    // on a non-editable column only closes the box.
    hideEntry();
    if (m_editableColumns.contains(m_grid->currentColumn()))
        ShowCellEditor();
}

void frmCustomCalendarStatus::ShowCellEditor()
{
    const int row = m_grid->currentRow();
    const int column = m_grid->currentColumn();
    if (row < 0)
        return;
    // Scrolled first so that visualRect gives the cell's visible place.
    m_grid->scrollToItem(m_grid->item(row, column));
    // Digits only where a figure goes; the validator also keeps pasted text out.
    if (m_digitColumns.contains(column))
        m_entry->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_entry));
    else
        m_entry->setValidator(nullptr);
    m_entry->setGeometry(m_grid->visualRect(m_grid->model()->index(row, column)));
    m_entry->setText(cell(row, column));
    // Selected so that typing replaces the cell's text.
    m_entry->selectAll();
    m_entry->show();
    m_entry->raise();
    m_entry->setFocus();
}

bool frmCustomCalendarStatus::eventFilter(QObject *watched, QEvent *event)
{
    // Only Return and Enter in the entry box are taken here; every other key and object passes to
    // the base filter.
    if (watched == m_entry && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            entryEnter();
            return true;
        }
    }
    return MirraneWindow::eventFilter(watched, event);
}

void frmCustomCalendarStatus::hideEntry()
{
    // The grid takes the focus first: a focused box that hides hands the focus on as a
    // Tab would, and the grid would take that Tab as a move to the next cell.
    if (m_entry->hasFocus())
        m_grid->setFocus(Qt::OtherFocusReason);
    m_entry->hide();
}

void frmCustomCalendarStatus::entryEnter()
{
    int row = m_grid->currentRow();
    int column = m_grid->currentColumn();
    if (row < 0)
        return;

    if (column == EmployeeNumber) {
        Bindora::PickList &employees = gBuild->objEmployee;
        const QString typed = m_entry->text();
        QString name;
        // An unknown number opens the pick list with the typed text; a pick replaces the box's
        // text with the chosen code, and a cancel empties it, which also empties the name cell.
        if (employees.GetItem(typed) == kUnknown) {
            QString userCode = gEmployeeCode;
            if (employees.ShowList(typed, true, QString(), QStringLiteral("1"), userCode)) {
                m_entry->setText(employees.Code());
                name = takenName(employees);
            } else {
                m_entry->clear();
            }
        } else {
            // For a known number the name is taken from the list when ShowList(typed, false)
            // succeeds, otherwise it is the text GetItem returns.
            name = employees.ShowList(typed, false) ? takenName(employees) : employees.GetItem(typed);
        }
        setCell(row, EmployeeName, name);
        if (!m_entry->text().isEmpty()) {
            // Loads the profile into the shared gEmployeeProfile, replacing what it held, so its
            // department code can be read.
            gEmployeeProfile().GetEmployeeProfile(m_entry->text());
            setCell(row, Department, gBuild->objDepartment.GetItem(gEmployeeProfile().DepartmentCode()));
        }
    }

    // Written after the lookup so that a picked code replaces the typed text.
    setCell(row, column, m_entry->text());

    // Enter moves to the next editable column, then to the next row's employee number; on the last
    // row a new row is added only once that row has an employee. Example: DayHours of row 1 of 3
    // is place 3, the last, so the cursor goes to row 2, EmployeeNumber.
    const int place = int(m_editableColumns.indexOf(column));
    if (place >= 0 && place < m_editableColumns.size() - 1) {
        column = m_editableColumns.at(place + 1);
    } else if (row < m_grid->rowCount() - 1) {
        ++row;
        column = EmployeeNumber;
    } else if (!cell(row, EmployeeNumber).isEmpty()) {
        appendRow();
        ++row;
        column = EmployeeNumber;
    } else {
        ShowMessage(QStringLiteral("Please select employee."), Ui::Msg::Exclamation, QString());
        // Department is not editable, so the gridClicked below leaves the box hidden.
        column = Department;
    }
    m_grid->setCurrentCell(row, column);
    gridClicked();
}

void frmCustomCalendarStatus::deleteRow()
{
    if (ShowMessage(QStringLiteral("Are you sure you want to delete the selected row?"),
            Ui::Msg::YesNo + Ui::Msg::Question, QString())
        != Ui::Msg::AnswerYes)
        return;
    // The only row is blanked rather than removed, so the grid always keeps one row; with no
    // current row a confirmed delete does nothing.
    if (m_grid->rowCount() == 1) {
        for (int column = Department; column < ColumnCount; ++column)
            setCell(0, column, QString());
    } else if (m_grid->currentRow() >= 0) {
        m_grid->removeRow(m_grid->currentRow());
    }
    hideEntry();
}

void frmCustomCalendarStatus::save()
{
    if (ShowMessage(
            QStringLiteral("Are you sure you want to save changes?"), Ui::Msg::YesNo + Ui::Msg::Question, QString())
        != Ui::Msg::AnswerYes)
        return;
    // Text still in the entry box was never copied to its cell and is not saved.
    hideEntry();

    // Every row the user began. A row without any of the four values is no entry at
    // all; a row with some of them is listed before anything is written.
    const int figureColumns[3] = {YearDays, MonthDays, DayHours};
    QList<CalendarRow> complete;
    QStringList incomplete;
    for (int r = 0; r < m_grid->rowCount(); ++r) {
        CalendarRow row;
        row.number = r + 1;
        row.employee = cell(r, EmployeeNumber).trimmed();
        QStringList missing;
        if (row.employee.isEmpty())
            missing << QStringLiteral("employee number");
        for (int f = 0; f < 3; ++f) {
            row.figures[f] = cell(r, figureColumns[f]).trimmed();
            if (row.figures[f].isEmpty())
                missing << figureName(figureColumns[f]);
        }
        // All four values empty: the row is skipped without a word. Example: an employee number
        // with no hours gives "Row 3 (123): no hours per day".
        if (missing.size() == 4)
            continue;
        if (!missing.isEmpty()) {
            const QString who = row.employee.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(row.employee);
            incomplete
                << QStringLiteral("Row %1%2: no %3").arg(row.number).arg(who, missing.join(QStringLiteral(", ")));
            continue;
        }
        complete << row;
    }

    // The figures go to the database as numbers; a text that is not one is refused.
    for (CalendarRow &row : complete) {
        for (int f = 0; f < 3; ++f) {
            // The first figure that Core::toNumber cannot read stops the whole save with nothing
            // written.
            const auto value = Core::toNumber(row.figures[f]);
            if (!value) {
                ShowMessage(QStringLiteral("The %1 of row %2 (%3) is not a number: \"%4\".\n\nNothing has been saved.")
                                .arg(figureName(figureColumns[f]))
                                .arg(row.number)
                                .arg(row.employee, row.figures[f]),
                    Ui::Msg::Exclamation, QString());
                return;
            }
            row.values[f] = *value;
        }
    }

    // One row per employee: each number is looked up once, so a long table is checked
    // at once.
    QHash<QString, int> firstRow;
    firstRow.reserve(complete.size());
    for (const CalendarRow &row : complete) {
        const QString key = row.employee.toUpper();
        const auto it = firstRow.constFind(key);
        if (it == firstRow.constEnd()) {
            firstRow.insert(key, row.number);
        } else {
            ShowMessage(QStringLiteral("Employee %1 is entered in row %2 and in row %3; an employee has one row "
                                       "only.\n\nNothing has been saved.")
                            .arg(row.employee)
                            .arg(it.value())
                            .arg(row.number),
                Ui::Msg::Exclamation, QString());
            return;
        }
    }

    // Incomplete rows are reported only after every check has passed; No leaves the database
    // untouched.
    if (!incomplete.isEmpty()
        && ShowMessage(QStringLiteral("These rows are incomplete and will not be saved:\n\n%1\n\nSave the other rows?")
                           .arg(incomplete.join(QLatin1Char('\n'))),
               Ui::Msg::YesNo + Ui::Msg::Exclamation, QString())
            != Ui::Msg::AnswerYes)
        return;

    // The table is replaced as a whole or not at all.
    // A row's figures are the declared save's year days, month days and day hours.
    static const Server::TableDeclaration calendars = Server::customCalendarStatusTable();
    const bool saved = Shell::RunCommand(QStringLiteral("Saving the custom calendar statuses"), [&complete] {
        Db::Connection &connection = SessionConnection();
        Db::Connection::Transaction transaction(connection);
        // The table is cleared first, so stored rows that are missing from the grid go away; with
        // no complete rows the table ends empty.
        connection.execute(Db::Call(QStringLiteral("sp_ClearEmployeeCustomCalendarStatus")));
        for (const CalendarRow &row : complete) {
            connection.execute(
                calendars.call(calendars.save.name, calendars.save.arguments, [&row](const Server::Column &column) {
                    if (column.name == QLatin1String("YearDays"))
                        return Db::Value::number(row.values[0]);
                    if (column.name == QLatin1String("MonthDays"))
                        return Db::Value::number(row.values[1]);
                    if (column.name == QLatin1String("DayHours"))
                        return Db::Value::number(row.values[2]);
                    return Db::Value::text(row.employee);
                }));
        }
        transaction.commit();
    });
    // When the command does not complete, the grid keeps its edits and is not reloaded.
    if (!saved)
        return;

    ShowMessage(QStringLiteral("Data has been successfully saved."), Ui::Msg::Information, QString());
    // Reloading shows what was stored, so incomplete rows leave the grid and an empty table shows
    // the single empty row.
    LoadCalendarStatusList();
    hideEntry();
}
