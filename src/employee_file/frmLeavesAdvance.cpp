#include "employee_file/frmLeavesAdvance.h"

#include "bindora/clsBindora.h"
#include "employee/clsEmployeeProfile.h"
#include "employee_file/LeaveRules.h"
#include "platform/core/Clock.h"
#include "platform/core/Convert.h"
#include "platform/db/Connection.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyboardMovement.h"
#include "platform/ui/MemoBox.h"
#include "platform/ui/Twips.h"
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
const QString kColumns = QStringLiteral("(0)(1)(2)(3)(4)");
const QString kAdvanceLeaves = QStringLiteral("sp_GetLeavesAdvance");

constexpr int kWidthTwips = 6330;
constexpr int kHeightTwips = 7500;

using Ui::Field;

std::vector<Field> fields(const std::function<void()> &beforePick)
{
    const Field::Getter none = [] { return QString(); };
    const Field::Setter ignore = [](const QString &) {};
    Ui::Picker picker = Shell::PickerOf(&Bindora::clsBindora::objLeaveCode, Shell::PickDescription::Empty);
    // A line taken from the list starts a fresh entry.
    picker.show = [show = picker.show, beforePick](const QString &description) {
        const bool taken = show(description);
        if (taken)
            beforePick();
        return taken;
    };
    return {
        Field::code(87, 87, QStringLiteral("Leave Code "), picker, none, ignore),
        Field::date(12, QStringLiteral("Start Date "), none, ignore),
        Field::date(13, QStringLiteral("End Date "), none, ignore),
        Field::memo(88, QStringLiteral("Remarks "), none, ignore).maxLength(500),
        Field::check(2, QStringLiteral("Half day"), none, ignore),
        Field::check(3, QStringLiteral("Without  Pay"), none, ignore),
    };
}

Db::Call call(const QString &procedure, const QString &number, const QStringList &values)
{
    Db::Call c(procedure, {Db::Value::text(number)});
    for (const QString &value : values)
        c << Db::Value::text(value);
    return c;
}

// The cells of a grid's current row.
QStringList cells(const Ui::FlexGrid &grid, std::initializer_list<int> columns)
{
    QStringList values;
    for (int column : columns)
        values << grid.TextMatrix(grid.Row(), column);
    return values;
}

bool hasLines(const Ui::FlexGrid &grid)
{
    return grid.isEnabled() && grid.Rows() > grid.FixedRows() && grid.Row() >= grid.FixedRows();
}

} // namespace

frmLeavesAdvance::frmLeavesAdvance()
    : MirraneWindow(Placement::TopLevel)
    , m_form(fields([this] { ClearEntry(); }))
{
    setWindowTitle(QStringLiteral(" Advance Leave Entry"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

void frmLeavesAdvance::setupControls(QWidget *body)
{
    m_form.setUpperCase(false);
    m_form.build(body);
    auto *outer = new QVBoxLayout(body);

    auto *details = new QGroupBox(QStringLiteral("Details"), body);
    auto *grid = new QGridLayout(details);
    m_form.row(grid, 0, Field::Kind::Code, 87, 1);
    grid->addWidget(m_form.caption(Field::Kind::Date, 12, details), 1, 0);
    auto *dates = new QHBoxLayout;
    dates->addWidget(m_form.dtpFileValue[12]);
    dates->addWidget(m_form.caption(Field::Kind::Date, 13, details));
    dates->addWidget(m_form.dtpFileValue[13]);
    dates->addStretch();
    grid->addLayout(dates, 1, 1, 1, 3);
    m_form.row(grid, 2, Field::Kind::Memo, 88, 3);
    grid->addWidget(m_form.chkFileValue[2], 3, 1);
    grid->addWidget(m_form.chkFileValue[3], 4, 1);
    auto *buttons = new QHBoxLayout;
    cmdAddLeaveAdvance = new QPushButton(QStringLiteral("Add"), details);
    cmdRemoveLeaveAdvance = new QPushButton(QStringLiteral("Remove"), details);
    cmdSaveLeaveAdvance = new QPushButton(QStringLiteral("Save"), details);
    buttons->addStretch();
    for (QPushButton *button : {cmdAddLeaveAdvance, cmdRemoveLeaveAdvance, cmdSaveLeaveAdvance})
        buttons->addWidget(button);
    grid->addLayout(buttons, 3, 2, 2, 2);
    outer->addWidget(details);

    const auto list = [&](const QString &title, Ui::FlexGrid *&flex, QPushButton *&mover, QStyle::StandardPixmap icon,
                          const QString &tip) {
        auto *box = new QGroupBox(title, body);
        auto *row = new QHBoxLayout(box);
        flex = new Ui::FlexGrid(box);
        row->addWidget(flex, 1);
        mover = new QPushButton(box);
        mover->setIcon(style()->standardIcon(icon));
        mover->setToolTip(tip);
        row->addWidget(mover, 0, Qt::AlignBottom);
        outer->addWidget(box, 1);
    };
    list(QStringLiteral("Advance Leave List"), mshLeavesAdvance, cmdDown, QStyle::SP_ArrowDown,
        QStringLiteral("Move the advance leave into the leave list"));
    list(QStringLiteral("Leave List"), mshLeaves, cmdUp, QStyle::SP_ArrowUp,
        QStringLiteral("Move the leave up into the advance leaves"));
    mshLeavesAdvance->setObjectName(QStringLiteral("mshLeavesAdvance"));
    mshLeaves->setObjectName(QStringLiteral("mshLeaves"));

    cmdExit = new QPushButton(QStringLiteral("Close"), body);
    outer->addWidget(cmdExit, 0, Qt::AlignRight);
    for (QPushButton *button :
        {cmdAddLeaveAdvance, cmdRemoveLeaveAdvance, cmdSaveLeaveAdvance, cmdUp, cmdDown, cmdExit})
        button->setAutoDefault(false);

    m_form.attach(body);
    m_form.keys()->setKeyPreview([this](QKeyEvent *event) { return codeEntered(event); });

    const auto run = [this](void (frmLeavesAdvance::*action)()) {
        return [this, action] { Shell::RunCommand(windowTitle(), [this, action] { (this->*action)(); }); };
    };
    connect(cmdAddLeaveAdvance, &QPushButton::clicked, this, [this] {
        ClearEntry();
        m_loaded.reset();
        EnableEntry(true);
        m_form.txtFileValue[87]->setFocus();
    });
    connect(cmdSaveLeaveAdvance, &QPushButton::clicked, this, run(&frmLeavesAdvance::save));
    connect(cmdRemoveLeaveAdvance, &QPushButton::clicked, this, run(&frmLeavesAdvance::remove));
    connect(
        cmdDown, &QPushButton::clicked, this, [this] { Shell::RunCommand(windowTitle(), [this] { moveLine(true); }); });
    connect(
        cmdUp, &QPushButton::clicked, this, [this] { Shell::RunCommand(windowTitle(), [this] { moveLine(false); }); });
    connect(mshLeavesAdvance, &Ui::FlexGrid::cellClicked, this, [this] { loadLine(); });
    connect(cmdExit, &QPushButton::clicked, this, &frmLeavesAdvance::Unload);

    connect(m_form.txtFileValue[87], &QLineEdit::textChanged, this, [this] { edited(true); });
    connect(m_form.memoFileValue[88], &QPlainTextEdit::textChanged, this, [this] { edited(true); });
    for (int box : {12, 13})
        connect(m_form.dtpFileValue[box], &QLineEdit::textChanged, this, [this] { edited(false); });
    connect(
        m_form.txtFileValue[87], &QLineEdit::textChanged, this, &frmLeavesAdvance::updateChecks, Qt::QueuedConnection);

    setFixedSize(Ui::twipsToPixels(kWidthTwips, *this), Ui::twipsToPixels(kHeightTwips, *this, Qt::Vertical));
}

void frmLeavesAdvance::onLoad()
{
    if (const QScreen *screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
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
    // The employee file shows the ledger and the days used as they are now.
    Shell::MirraneWindow *file = Shell::WindowRegistry::instance().existing(QStringLiteral("frmEmployeeFile"));
    if (file && file->isLoaded() && file->metaObject()->indexOfMethod("Refresh_LeaveList()") >= 0)
        file->invoke("Refresh_LeaveList");
}

bool frmLeavesAdvance::codeEntered(QKeyEvent *event)
{
    Ui::EntryBox *code = m_form.txtFileValue[87];
    if (event->type() != QEvent::KeyPress || (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        || QApplication::focusWidget() != code)
        return false;
    if (code->text().isEmpty()) {
        m_form.pick(87);
        return true;
    }
    Shell::RunCommand(windowTitle(), [this, code] {
        Bindora::PickList &list = gBuild->objLeaveCode;
        if (list.ShowList(code->text(), true)) {
            code->setText(list.Code());
            m_form.lblDescription[87]->setText(list.GetItem(list.Code()));
            m_form.dtpFileValue[12]->setFocus();
        } else {
            m_form.lblDescription[87]->setText(QStringLiteral("UNKNOWN"));
        }
        updateChecks();
    });
    return true;
}

void frmLeavesAdvance::EnableEntry(bool enabled)
{
    for (QWidget *control :
        std::initializer_list<QWidget *>{m_form.txtFileValue[87], m_form.memoFileValue[88], m_form.dtpFileValue[12],
            m_form.dtpFileValue[13], m_form.chkFileValue[2], m_form.chkFileValue[3], m_form.cmdShowList[87]})
        control->setEnabled(enabled);
    if (enabled)
        updateChecks();
}

void frmLeavesAdvance::ClearEntry()
{
    const QString today = Core::formatDate(Core::Clock::today());
    m_form.txtFileValue[87]->clear();
    m_form.lblDescription[87]->clear();
    m_form.memoFileValue[88]->clear();
    m_form.dtpFileValue[12]->setValue(today);
    m_form.dtpFileValue[13]->setValue(today);
    m_form.chkFileValue[2]->setChecked(false);
    m_form.chkFileValue[3]->setChecked(false);
}

void frmLeavesAdvance::refreshLists()
{
    Db::Recordset advance = SessionConnection().open(Db::Call(kAdvanceLeaves, {Db::Value::text(m_empnum)}));
    advance.closeKeepingRows();
    FillGrid(*mshLeavesAdvance, advance, kColumns, QString());
    FillGrid(*mshLeaves, gEmployeeProfile().GetLeave(m_empnum), kColumns, QString());
}

void frmLeavesAdvance::loadLine()
{
    const Ui::FlexGrid &grid = *mshLeavesAdvance;
    if (!hasLines(grid) || grid.TextMatrix(grid.Row(), 0).isEmpty())
        return;
    const QStringList line = cells(grid, {0, 1, 2, 3, 4, 5, 6, 7});
    m_form.txtFileValue[87]->setText(line.at(0));
    m_form.dtpFileValue[12]->setValue(line.at(2));
    m_form.dtpFileValue[13]->setValue(line.at(3));
    m_form.memoFileValue[88]->setText(line.at(5));
    m_form.chkFileValue[2]->setChecked(line.at(6) == QLatin1String("1"));
    m_form.chkFileValue[3]->setChecked(line.at(7) == QLatin1String("1"));
    m_form.lblDescription[87]->setText(gBuild->objLeaveCode.GetItem(line.at(0)));
    updateChecks();
    m_loaded = QStringList{line.at(0), line.at(2), line.at(3)};
    cmdRemoveLeaveAdvance->setEnabled(true);
}

bool frmLeavesAdvance::ValidateAdvanceLeave()
{
    const auto refuse = [this](const QString &message, QWidget *focus) {
        ShowMessage(message, Ui::Msg::Exclamation, kTitle);
        if (focus && focus->isEnabled())
            focus->setFocus();
        return false;
    };
    QWidget *codeBox = m_form.txtFileValue[87];
    const QString code = m_form.txtFileValue[87]->text().trimmed();
    const QString description = m_form.lblDescription[87]->text().trimmed();
    if (code.isEmpty() || description.isEmpty())
        return refuse(QStringLiteral("Leave Code is empty. Leave has NOT been saved."), codeBox);
    if (description == QLatin1String("UNKNOWN"))
        return refuse(QStringLiteral("Leave cannot be found. Leave has NOT been saved."), codeBox);
    const auto start = m_form.dtpFileValue[12]->date();
    if (!start)
        return refuse(
            QStringLiteral("Start Date is not a valid date. Leave has NOT been saved."), m_form.dtpFileValue[12]);
    const auto end = m_form.dtpFileValue[13]->date();
    if (!end)
        return refuse(
            QStringLiteral("End Date is not a valid date. Leave has NOT been saved."), m_form.dtpFileValue[13]);
    if (*end < *start)
        return refuse(QStringLiteral("End Date should be greater then the date start. Leave has NOT been saved."),
            m_form.dtpFileValue[13]);

    // The other advance lines as the database holds them; the line being changed does
    // not count.
    QList<EmployeeFile::LeaveRules::Line> lines;
    Db::Recordset advance = SessionConnection().open(Db::Call(kAdvanceLeaves, {Db::Value::text(m_empnum)}));
    for (; !advance.eof(); advance.moveNext()) {
        lines.append({advance.text("LeaveCode"), Core::toDate(advance.text("DateFrom")).value_or(QDate()),
            Core::toDate(advance.text("DateTo")).value_or(QDate())});
    }
    std::optional<EmployeeFile::LeaveRules::Line> edited;
    if (m_loaded) {
        edited = EmployeeFile::LeaveRules::Line{m_loaded->at(0), Core::toDate(m_loaded->at(1)).value_or(QDate()),
            Core::toDate(m_loaded->at(2)).value_or(QDate())};
    }
    if (EmployeeFile::LeaveRules::firstClash(lines, {code, *start, *end}, edited))
        return refuse(
            QStringLiteral("There is existing leave in the specified date range. Leave has NOT been saved."), nullptr);
    return true;
}

void frmLeavesAdvance::save()
{
    if (m_form.txtFileValue[87]->text().isEmpty() || !m_form.dtpFileValue[12]->date()
        || !m_form.dtpFileValue[13]->date()) {
        ShowMessage(QStringLiteral("Please enter the CODE and valid STARTDATE, ENDDATE of the Leave."), Ui::Msg::OkOnly,
            kTitle);
        if (m_form.txtFileValue[87]->isEnabled())
            m_form.txtFileValue[87]->setFocus();
        return;
    }
    if (!ValidateAdvanceLeave())
        return;
    const QString start = Core::formatDate(*m_form.dtpFileValue[12]->date());
    const QString end = Core::formatDate(*m_form.dtpFileValue[13]->date());
    const QStringList key{m_form.txtFileValue[87]->text(), start, end};
    {
        // A shown line saved with another code or other dates is replaced.
        Db::Connection &c = SessionConnection();
        Db::Connection::Transaction transaction(c);
        if (m_loaded && *m_loaded != key)
            c.execute(call(QStringLiteral("sp_DeleteEmployeeLeaveAdvance"), m_empnum, *m_loaded));
        // A line added, or moved to another key, never replaces a line that is there.
        const bool adds = !m_loaded || *m_loaded != key;
        c.execute(call(
            adds ? QStringLiteral("sp_Mirrane_AddEmployeeLeaveAdvance") : QStringLiteral("sp_SaveEmployeeLeaveAdvance"),
            m_empnum,
            key
                + QStringList{QStringLiteral("1"), m_form.memoFileValue[88]->text(),
                    m_form.chkFileValue[2]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"),
                    m_form.chkFileValue[3]->isChecked() ? QStringLiteral("1") : QStringLiteral("0")}));
        transaction.commit();
    }
    m_loaded = key;
    ShowMessage(QStringLiteral("Leave has been successfully saved."), Ui::Msg::Information, kTitle);
    cmdSaveLeaveAdvance->setEnabled(false);
    refreshLists();
    EnableEntry(false);
}

void frmLeavesAdvance::remove()
{
    if (ShowMessage(QStringLiteral("Are you sure you want to remove this leave?"), Ui::Msg::YesNo, kTitle)
        != Ui::Msg::AnswerYes)
        return;
    if (!hasLines(*mshLeavesAdvance))
        return;
    SessionConnection().execute(
        call(QStringLiteral("sp_DeleteEmployeeLeaveAdvance"), m_empnum, cells(*mshLeavesAdvance, {0, 2, 3})));
    m_loaded.reset();
    ShowMessage(QStringLiteral("Leave has been successfully removed."), Ui::Msg::OkOnly, kTitle);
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
    if (!hasLines(source) || source.TextMatrix(source.Row(), 0).trimmed().isEmpty())
        return;
    // The line is added to the other list: one of the same key there is not replaced.
    const QString into
        = down ? QStringLiteral("sp_Mirrane_AddEmployeeLeave") : QStringLiteral("sp_Mirrane_AddEmployeeLeaveAdvance");
    const QString from
        = down ? QStringLiteral("sp_DeleteEmployeeLeaveAdvance") : QStringLiteral("sp_DeleteEmployeeLeave");
    {
        // The line lands in the other list and leaves this one, or stays where it was.
        Db::Connection &c = SessionConnection();
        Db::Connection::Transaction transaction(c);
        c.execute(call(into, m_empnum, cells(source, {0, 2, 3, 4, 5, 6, 7})));
        c.execute(call(from, m_empnum, cells(source, {0, 2, 3})));
        transaction.commit();
    }
    m_loaded.reset();
    refreshLists();
}

void frmLeavesAdvance::edited(bool needsCode)
{
    if (needsCode && m_form.txtFileValue[87]->text().isEmpty())
        return;
    cmdSaveLeaveAdvance->setEnabled(true);
}

void frmLeavesAdvance::updateChecks()
{
    if (!m_form.isBuilt())
        return;
    const QString description = m_form.lblDescription[87]->text();
    const bool known = !description.isEmpty() && description != QLatin1String("UNKNOWN");
    m_form.chkFileValue[2]->setEnabled(known && m_form.txtFileValue[87]->isEnabled());
    m_form.chkFileValue[3]->setEnabled(known && m_form.txtFileValue[87]->isEnabled());
}
