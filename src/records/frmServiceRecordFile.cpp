/*
 * Enters one service record line as a child MirraneWindow holding a Ui::FieldForm built from a
 * list of fields, each tied to a table column. The list window sets the public fields and shows
 * this window; onLoad turns them into a row keyed by column name, loads the form, and remembers
 * the start date and annual rate that identify the line in the table. Save validates the form,
 * asks for confirmation, builds the save call from the table declaration and runs it under
 * m_lineVersion, which refuses a correction when the line was saved again since. After a
 * successful save, later saves correct that same line. Unloading clears the form and has the list
 * reload the employee and show itself.
 */
#include "records/frmServiceRecordFile.h"

#include "bindora/clsBindora.h"
#include "platform/core/Convert.h"
#include "platform/core/Currency.h"
#include "platform/db/Connection.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/KeyboardMovement.h"
#include "records/frmServiceRecord.h"
#include "server/ColumnLengths.h"
#include "server/ServiceRecordProcedures.h"
#include "shell/CommandGuard.h"
#include "shell/WindowKit.h"
#include "shell/WindowRegistry.h"
#include "shell/modMirrane.h"
#include "shell/modMirraneMiscs.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kTitle = QStringLiteral("Employee Service Record File");

using Bindora::clsBindora;
using List = Bindora::PickList clsBindora::*;

// The code of a description the list shows ("" when the list has none).
QString codeOf(List list, const QString &description)
{
    // Without gBuild, or for an empty description, no lookup is made and the code is empty.
    return gBuild && !description.isEmpty() ? (gBuild->*list).GetItem(description, 2) : QString();
}

QString describe(List list, const QString &code)
{
    // Without gBuild every code describes as "UNKNOWN", so every code check in
    // ValidateServiceRecord refuses.
    return gBuild ? (gBuild->*list).GetItem(code) : QStringLiteral("UNKNOWN");
}

// The amount of a box: grouping commas understood; empty, or no number, is 0.
Core::Currency amountOf(const QString &text)
{
    // "1,200.50" gives 1200.50, while "" or "ABC" gives 0.
    return Core::Currency::fromDouble(Core::toNumber(text).value_or(0.0));
}

// The code boxes: box, its pick button and label, its list.
struct CodeBox {
    // The number of the entry box.
    int index;
    // The number shared by the pick button and the description label.
    int second;
    // The pick list that codes and descriptions are looked up in.
    List list;
};
// The department's pick button and label carry the number 0.
const CodeBox kCodes[] = {
    {frmServiceRecordFile::PositionBox, frmServiceRecordFile::PositionBox, &clsBindora::objPosition},
    {frmServiceRecordFile::CompanyBox, frmServiceRecordFile::CompanyBox, &clsBindora::objCompany},
    {frmServiceRecordFile::DepartmentBox, 0, &clsBindora::objDepartment},
    {frmServiceRecordFile::EmploymentTypeBox, frmServiceRecordFile::EmploymentTypeBox, &clsBindora::objEmployType},
    {frmServiceRecordFile::SalaryCycleBox, frmServiceRecordFile::SalaryCycleBox, &clsBindora::objPayCycle},
    {frmServiceRecordFile::AllowanceCycleBox, frmServiceRecordFile::AllowanceCycleBox, &clsBindora::objPayCycle},
    {frmServiceRecordFile::RemarksCodeBox, frmServiceRecordFile::RemarksCodeBox, &clsBindora::objSerRemarks},
};

const CodeBox &codeBox(int index)
{
    // The index must be one of kCodes' boxes, because the result is dereferenced without an end
    // check; every call from code() in the constructor passes such a box.
    return *std::find_if(std::begin(kCodes), std::end(kCodes), [index](const CodeBox &c) { return c.index == index; });
}

} // namespace

// The field list is built by a lambda that is called at once, so m_form receives its complete set
// of fields at construction.
frmServiceRecordFile::frmServiceRecordFile()
    : MirraneWindow(Placement::Child)
    , txtFileValue(m_form.txtFileValue)
    , m_form([] {
        using Ui::Field;
        // The picker leaves the description empty.
        const auto picker = [](List list) { return Shell::PickerOf(list, Shell::PickDescription::Empty); };
        const auto text = [](int index, const QString &caption, const QString &column) {
            return Field::text(index, caption, {}, {}).column(column);
        };
        const auto amount = [&text](int index, const QString &caption, const QString &column) {
            return text(index, caption, column).amount();
        };
        const auto code = [&picker](
                              int index, const QString &caption, const QString &column, const QString &description) {
            const CodeBox &box = codeBox(index);
            // The code field takes its label and pick number from kCodes, and names both the code
            // column and the description column.
            return Field::code(box.index, box.second, caption, picker(box.list), {}, {}).column(column, description);
        };
        // The column names given here are the keys that onLoad's line supplies and that SaveCall
        // looks boxes up by through fieldAt, so a renamed column has to change in all three
        // places.
        return std::vector<Field>{
            text(NumberBox, QStringLiteral("Employee # "), QStringLiteral("EmpNum")).readOnly(),
            Field::date(StartDate, QStringLiteral("Start Date "), {}, {}).column(QStringLiteral("DateStart")),
            Field::date(EndDate, QStringLiteral("End Date "), {}, {}).column(QStringLiteral("DateEnd")),
            text(EndStatusBox, QStringLiteral("End Status "), QStringLiteral("EndStatus")),
            code(PositionBox, QStringLiteral("Designation / Position "), QStringLiteral("PositionCode"),
                QStringLiteral("Position")),
            code(CompanyBox, QStringLiteral("Company Name "), QStringLiteral("CompanyCode"), QStringLiteral("Company")),
            code(DepartmentBox, QStringLiteral("Department "), QStringLiteral("DepartmentCode"),
                QStringLiteral("Department")),
            code(EmploymentTypeBox, QStringLiteral("Employment Type "), QStringLiteral("EmploymentTypeCode"),
                QStringLiteral("EmploymentType")),
            amount(AnnualRateBox, QStringLiteral("Annual Rate "), QStringLiteral("AnnualRate")),
            code(SalaryCycleBox, QStringLiteral("Pay Cycle "), QStringLiteral("SalaryCycleCode"),
                QStringLiteral("SalaryCycle")),
            amount(AllowanceBox, QStringLiteral("Total Allowance "), QStringLiteral("Allowance")),
            code(AllowanceCycleBox, QStringLiteral("Pay Cycle "), QStringLiteral("AllowanceCycleCode"),
                QStringLiteral("AllowanceCycle")),
            code(RemarksCodeBox, QStringLiteral("Remarks "), QStringLiteral("RemarksCode"),
                QStringLiteral("ServiceRemarks")),
            text(OtherRemarksBox, QStringLiteral("Other Remarks "), QStringLiteral("Remarks")),
            amount(MonthlyRateBox, QStringLiteral("Monthly Rate "), QStringLiteral("MonthlyRate")),
            amount(LongevityBox, QStringLiteral("Longevity Rate "), QStringLiteral("Longevity")),
            amount(HazardPayBox, QStringLiteral("Hazard Pay "), QStringLiteral("HazardPay")),
            amount(MasteralBox, QStringLiteral("Masteral Rate "), QStringLiteral("Masteral")),
            amount(PeraBox, QStringLiteral("PERAA"), QStringLiteral("PERA")),
            amount(SubsistenceBox, QStringLiteral("Subsistence "), QStringLiteral("Subsistence")),
            amount(AddComBox, QStringLiteral("Add. Comp. "), QStringLiteral("AddCom")),
            amount(LaundryBox, QStringLiteral("Laundry "), QStringLiteral("Laundry")),
        };
    }())
{
    setWindowTitle(QStringLiteral(" Service Record File"));
    setFrameFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    m_form.setUpperCase(true);
    // Each box the clerk types a word into takes no more than its column is declared to hold.
    m_form.setLengthOf([](const Ui::Field &field) {
        // Only boxes the clerk types a word into are limited: text or code, not read-only and not
        // numeric. Every other box gets 0. The length is looked up by the column name in lower
        // case.
        const bool typed = (field.kind == Ui::Field::Kind::Text || field.kind == Ui::Field::Kind::Code)
            && !field.isReadOnly && !field.isNumber;
        return typed
            ? Server::columnLengths(QStringLiteral("tbcEmployeeServiceRecord")).value(field.columnName.toLower())
            : 0;
    });
}

QString frmServiceRecordFile::messageTitle() const
{
    return kTitle;
}

bool frmServiceRecordFile::hasUnsavedChanges() const
{
    // Before the form is built there is nothing to lose.
    return m_form.isBuilt() && m_form.isChanged();
}

void frmServiceRecordFile::setupControls(QWidget *body)
{
    using Kind = Ui::Field::Kind;
    // The boxes and labels laid out below exist only after build.
    m_form.build(body);
    body->setStyleSheet(Ui::FieldForm::labelStyleSheet());
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(8, 6, 8, 8);

    auto *main = new QGroupBox(body);
    main->setObjectName(QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(main);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    m_form.row(grid, 0, Kind::Text, NumberBox);
    m_form.row(grid, 1, Kind::Date, StartDate);
    m_form.row(grid, 2, Kind::Date, EndDate);
    m_form.row(grid, 3, Kind::Text, EndStatusBox, 3);
    // The four code boxes take rows 4 to 7, so row is 8 when the loop ends, and the rate and cycle
    // rows that follow take 8 to 12.
    int row = 4;
    for (int index : {PositionBox, CompanyBox, DepartmentBox, EmploymentTypeBox})
        m_form.row(grid, row++, Kind::Code, index);
    m_form.row(grid, row, Kind::Text, AnnualRateBox);
    m_form.row(grid, row + 1, Kind::Code, SalaryCycleBox);
    m_form.row(grid, row + 2, Kind::Text, AllowanceBox);
    m_form.row(grid, row + 3, Kind::Code, AllowanceCycleBox);
    m_form.row(grid, row + 4, Kind::Code, RemarksCodeBox);
    // The free-text remark lies over the remark's description.
    QWidget *other = txtFileValue[OtherRemarksBox];
    other->setParent(main);
    // With row at 8 this is row 12, column 3, the cell of the remark code's description.
    grid->addWidget(other, row + 4, 3);
    grid->setColumnStretch(3, 1);
    layout->addWidget(main);

    auto *buttons = new QHBoxLayout;
    const auto button = [&](QPushButton *&made, const char *name, const QString &caption) {
        made = new QPushButton(caption, body);
        made->setObjectName(QLatin1String(name));
        made->setAutoDefault(false);
        buttons->addWidget(made);
    };
    button(cmdClear, "cmdClear", QStringLiteral("  F7 - Clear"));
    button(cmdShowDetails, "cmdShowDetails", QStringLiteral("F6 - Show Details"));
    buttons->addStretch(1);
    button(cmdSave, "cmdSave", QStringLiteral("   F2 - Save"));
    button(cmdCancel, "cmdCancel", QStringLiteral(" ESC - Close"));
    layout->addLayout(buttons);

    Frame3 = new QGroupBox(QStringLiteral(" Aditional Details "), body);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto *details = new QGridLayout(Frame3);
    const int rates[]
        = {MonthlyRateBox, LongevityBox, HazardPayBox, MasteralBox, PeraBox, SubsistenceBox, AddComBox, LaundryBox};
    // Eight rates fill four rows in two pairs of columns: for i = 5 (SubsistenceBox) the caption
    // goes to row 1, column 2, and the box to row 1, column 3.
    for (int i = 0; i < 8; ++i) {
        const int index = rates[i];
        QWidget *box = txtFileValue[std::size_t(index)];
        box->setParent(Frame3);
        details->addWidget(m_form.caption(Kind::Text, index, Frame3), i % 4, (i / 4) * 2);
        details->addWidget(box, i % 4, (i / 4) * 2 + 1);
    }
    layout->addWidget(Frame3);
    layout->addStretch(1);

    connect(cmdClear, &QPushButton::clicked, this, [this] {
        ClearFields();
        txtFileValue[NumberBox]->setFocus(Qt::OtherFocusReason);
    });
    connect(cmdShowDetails, &QPushButton::clicked, this, [this] { ShowDetails(!DetailsShown); });
    connect(cmdSave, &QPushButton::clicked, this, &frmServiceRecordFile::Save);
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        // ConfirmExit can leave the window open when the clerk declines to discard.
        ConfirmExit();
        // The list shows again, also when the window stays open.
        if (auto *list = Shell::WindowRegistry::instance().existing(QStringLiteral("frmServiceRecord")))
            if (list->isLoaded())
                list->Show();
    });
    // Every change of the end date reapplies the end status rule.
    connect(m_form.dtpFileValue[EndDate], &QLineEdit::textChanged, this, &frmServiceRecordFile::endStatusRule);
    for (const CodeBox &c : kCodes) {
        // The department box is wired too, but describeCode skips it.
        connect(txtFileValue[std::size_t(c.index)], &QLineEdit::editingFinished, this,
            [this, index = c.index] { describeCode(index); });
    }
    connect(txtFileValue[RemarksCodeBox], &QLineEdit::textChanged, this, &frmServiceRecordFile::showOthers);
    for (int index : {AnnualRateBox, AllowanceBox}) {
        connect(txtFileValue[std::size_t(index)], &QLineEdit::editingFinished, this, [this, index] {
            // Showing the amount grouped is no edit: a line just saved stays saved when
            // the clerk leaves the box afterwards.
            Ui::EntryBox *box = txtFileValue[std::size_t(index)];
            if (const auto value = Core::toNumber(box->text())) {
                const bool changed = m_form.isChanged();
                box->setText(Core::formatAmountGrouped(*value));
                m_form.setChanged(changed);
            }
        });
    }
    // The form outlives this load: its connections go with the load's controls.
    connect(&m_form, &Ui::FieldForm::saveRequested, body, [this] { Save(); });
    connect(&m_form, &Ui::FieldForm::closeRequested, body, [this] { ConfirmExit(); });

    m_form.attach(body);
    m_form.setSaveButton(cmdSave);
    // Keys pass through previewKey first; a true result consumes the key.
    m_form.keys()->setKeyPreview([this](QKeyEvent *event) { return previewKey(event); });
    const auto &dates = m_form.dtpFileValue;
    // Enter moves through the boxes in this order and ends on the Save button.
    m_form.keys()->setEntryOrder({txtFileValue[NumberBox], dates[StartDate], dates[EndDate], txtFileValue[EndStatusBox],
        txtFileValue[PositionBox], txtFileValue[CompanyBox], txtFileValue[DepartmentBox],
        txtFileValue[EmploymentTypeBox], txtFileValue[AnnualRateBox], txtFileValue[SalaryCycleBox],
        txtFileValue[AllowanceBox], txtFileValue[AllowanceCycleBox], txtFileValue[RemarksCodeBox],
        txtFileValue[MonthlyRateBox], txtFileValue[LongevityBox], txtFileValue[HazardPayBox], txtFileValue[MasteralBox],
        txtFileValue[PeraBox], txtFileValue[SubsistenceBox], txtFileValue[AddComBox], txtFileValue[LaundryBox],
        cmdSave});
}

bool frmServiceRecordFile::previewKey(QKeyEvent *event)
{
    // Ctrl and Alt combinations are left to other handlers.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    switch (event->key()) {
    case Qt::Key_F6:
        ShowDetails(!DetailsShown);
        return true;
    case Qt::Key_F7:
        ClearFields();
        return true;
    case Qt::Key_Escape:
        ConfirmExit();
        return true;
    case Qt::Key_F3:
        // The department box has a pick button but no key.
        return txtFileValue.size() > DepartmentBox && QApplication::focusWidget() == txtFileValue[DepartmentBox];
    default:
        return false;
    }
}

void frmServiceRecordFile::onLoad()
{
    // The line as the list handed it over, by column: the codes behind the descriptions
    // the list showed; the department's description from its list.
    const QString department = Department.isEmpty() ? QString() : describe(&clsBindora::objDepartment, Department);
    const auto amount = [](double value) { return Core::formatAmountGrouped(value); };
    const QHash<QString, QString> line{
        {QStringLiteral("EmpNum"), ServiceRecordEmpnum},
        {QStringLiteral("DateStart"), ServiceRecordDateStart},
        {QStringLiteral("DateEnd"), ServiceRecordDateEnd},
        {QStringLiteral("EndStatus"), EndStatus},
        {QStringLiteral("PositionCode"), codeOf(&clsBindora::objPosition, ServiceRecordPositionCode)},
        {QStringLiteral("Position"), ServiceRecordPositionCode},
        {QStringLiteral("CompanyCode"), codeOf(&clsBindora::objCompany, ServiceRecordCompanyCode)},
        {QStringLiteral("Company"), ServiceRecordCompanyCode},
        {QStringLiteral("DepartmentCode"), Department},
        {QStringLiteral("Department"), department == QLatin1String("UNKNOWN") ? QString() : department},
        {QStringLiteral("EmploymentTypeCode"), codeOf(&clsBindora::objEmployType, ServiceRecordEmpTypeCode)},
        {QStringLiteral("EmploymentType"), ServiceRecordEmpTypeCode},
        {QStringLiteral("AnnualRate"), amount(ServiceRecordSalary)},
        {QStringLiteral("SalaryCycleCode"), codeOf(&clsBindora::objPayCycle, ServiceRecordSalCycleCode)},
        {QStringLiteral("SalaryCycle"), ServiceRecordSalCycleCode},
        {QStringLiteral("Allowance"), amount(ServiceRecordAllowance)},
        {QStringLiteral("AllowanceCycleCode"), codeOf(&clsBindora::objPayCycle, ServiceRecordAllowCycleCode)},
        {QStringLiteral("AllowanceCycle"), ServiceRecordAllowCycleCode},
        {QStringLiteral("RemarksCode"), codeOf(&clsBindora::objSerRemarks, ServiceRecordRemarksCode)},
        {QStringLiteral("ServiceRemarks"), ServiceRecordRemarksCode},
        {QStringLiteral("Remarks"), Remarks},
        {QStringLiteral("MonthlyRate"), amount(MonthRate)},
        {QStringLiteral("Longevity"), amount(Longevity)},
        {QStringLiteral("HazardPay"), amount(HazardPay)},
        {QStringLiteral("Masteral"), amount(Masteral)},
        {QStringLiteral("PERA"), amount(PERA)},
        {QStringLiteral("Subsistence"), amount(Subsistence)},
        {QStringLiteral("AddCom"), amount(AddCom)},
        {QStringLiteral("Laundry"), amount(Laundry)},
    };
    // Every field gets the value of its column, and a column missing from the line gets an empty
    // string.
    m_form.loadRow([&line](const QString &column) { return line.value(column); });
    // The rule runs after the load, so a loaded end date disables the end status.
    endStatusRule();
    m_correcting = ActionMade == 1;
    // The start date and rate as loaded identify the line in the table, and a correction names
    // them as the line it replaces.
    rememberLine();
    if (m_correcting)
        m_lineVersion.load(lineKey(m_lineStart, m_lineRate), LineVersion);
    else
        m_lineVersion.clear();
    // This comparison is exact, while showOthers upper-cases the description before comparing.
    txtFileValue[OtherRemarksBox]->setVisible(
        describe(&clsBindora::objSerRemarks, txtFileValue[RemarksCodeBox]->text()) == QLatin1String("OTHERS"));
    ShowDetails(false);
    // Loading and laying out are not edits, so a freshly opened line closes without asking.
    m_form.setChanged(false);
    onActivate();
}

void frmServiceRecordFile::onActivate()
{
    // Centred on the screen, a quarter down the free height.
    QWidget *placed = frame();
    if (!placed)
        return;
    const QRect screen = placed->screen() ? placed->screen()->availableGeometry() : QRect();
    QWidget *parent = placed->parentWidget();
    // On a free area of 1920×1040, a window of 800×600 gets (560, 110). With a parent, the point
    // is mapped into the parent's coordinates, and negative values are clamped to 0.
    QPoint at((screen.width() - placed->width()) / 2, (screen.height() - placed->height()) / 4);
    if (parent)
        at = parent->mapFromGlobal(screen.topLeft() + at);
    placed->move(std::max(0, at.x()), std::max(0, at.y()));
}

void frmServiceRecordFile::onUnload()
{
    // The number is read before the form is cleared. With the boxes gone, the number the list
    // handed over is used instead.
    const QString number = txtFileValue.empty() ? ServiceRecordEmpnum : txtFileValue[NumberBox]->text();
    m_form.clear();
    Frame3 = nullptr;
    // Save, ClearFields and ShowDetails return early on these null pointers until the next load.
    cmdClear = cmdShowDetails = cmdSave = cmdCancel = nullptr;
    // The list reads the employee's lines again and shows itself.
    auto *window = Shell::WindowRegistry::instance().existing(QStringLiteral("frmServiceRecord"));
    if (auto *list = qobject_cast<frmServiceRecord *>(window); list && list->isLoaded()) {
        // The list reloads the employee, so a line saved here appears in it.
        list->LoadEmployee(number);
        list->Show();
    }
}

void frmServiceRecordFile::endStatusRule()
{
    Ui::EntryBox *status = txtFileValue[EndStatusBox];
    // An end date that is not blank clears the end status and disables it, while a blank end date
    // enables it again.
    if (m_form.dtpFileValue[EndDate]->value() != Core::BlankDate) {
        status->clear();
        status->setEnabled(false);
    } else {
        status->setEnabled(true);
    }
}

void frmServiceRecordFile::describeCode(int index)
{
    for (const CodeBox &c : kCodes) {
        // Only the matching box's label is rewritten, and the department's label is never
        // rewritten here.
        if (c.index == index && index != DepartmentBox)
            m_form.lblDescription[std::size_t(c.second)]->setText(
                describe(c.list, txtFileValue[std::size_t(index)]->text()));
    }
}

void frmServiceRecordFile::showOthers()
{
    // Emptying the boxes (F7) leaves the free-text remark as it is shown.
    if (m_clearing)
        return;
    // Before the form is built there is no remark box to show or hide.
    if (txtFileValue.size() > OtherRemarksBox && txtFileValue[OtherRemarksBox])
        txtFileValue[OtherRemarksBox]->setVisible(
            describe(&clsBindora::objSerRemarks, txtFileValue[RemarksCodeBox]->text()).toUpper()
            == QLatin1String("OTHERS"));
}

void frmServiceRecordFile::ShowDetails(bool shown)
{
    // Before the first build and after unload there is no details frame.
    if (!Frame3)
        return;
    DetailsShown = shown;
    Frame3->setVisible(shown);
    cmdShowDetails->setText(shown ? QStringLiteral("F6 - Hide Details") : QStringLiteral("F6 - Show Details"));
    cmdShowDetails->setIcon(QIcon(GetMenuPicture(shown ? QStringLiteral("ico_Up") : QStringLiteral("ico_Down"))));
    // The window grows or shrinks to fit the details that are shown.
    if (QWidget *placed = frame())
        placed->adjustSize();
}

void frmServiceRecordFile::rememberLine()
{
    m_lineStart = m_form.dtpFileValue[StartDate]->value();
    m_lineRate = txtFileValue[AnnualRateBox]->text();
}

void frmServiceRecordFile::ClearFields()
{
    // A null save button means the window is not loaded.
    if (!cmdSave)
        return;
    // What is typed next is a line of its own.
    m_correcting = false;
    m_clearing = true;
    // The employee number survives, so the next line is for the same employee.
    for (Ui::EntryBox *box : txtFileValue) {
        if (box && box != txtFileValue[NumberBox])
            box->clear();
    }
    m_clearing = false;
    for (Ui::DateBox *box : m_form.dtpFileValue)
        box->setValue(QString());
    // A cleared form counts as unsaved, so closing it asks first.
    m_form.setChanged(true);
}

QPushButton *frmServiceRecordFile::button(Button which) const
{
    switch (which) {
    case Button::Clear:
        return cmdClear;
    case Button::Save:
        return cmdSave;
    case Button::Cancel:
        return cmdCancel;
    }
    // Reached only for a value outside the three cases.
    return nullptr;
}

bool frmServiceRecordFile::ValidateServiceRecord()
{
    const auto refuse = [this](const QString &prompt, QWidget *box) {
        ShowMessage(prompt, Ui::Msg::Information, kTitle);
        box->setFocus(Qt::OtherFocusReason);
        return false;
    };
    for (Ui::DateBox *box : m_form.dtpFileValue) {
        // A date that is not blank and does not parse is refused, and focus moves to its box.
        if (box->value() != Core::BlankDate && !box->date())
            return refuse(QStringLiteral("Invalid Date. Please check."), box);
    }
    const struct {
        int index;
        List list;
        const char *message;
    } codes[] = {
        {PositionBox, &clsBindora::objPosition, "Invalid Position Code. Please check."},
        {SalaryCycleBox, &clsBindora::objPayCycle, "Invalid Salary Pay Cycle Code. Please check."},
        {AllowanceCycleBox, &clsBindora::objPayCycle, "Invalid Allowance Pay Cycle Code. Please check."},
        {EmploymentTypeBox, &clsBindora::objEmployType, "Invalid Employment Type  Code. Please check."},
        {CompanyBox, &clsBindora::objCompany, "Invalid Company Code. Please check."},
        {RemarksCodeBox, &clsBindora::objSerRemarks, "Invalid Service Remarks Code. Please check."},
    };
    // The checks run in this order, and the first failing code is the one reported and focused.
    // The department code is not checked here.
    for (const auto &c : codes) {
        Ui::EntryBox *box = txtFileValue[std::size_t(c.index)];
        if (describe(c.list, box->text()) == QLatin1String("UNKNOWN"))
            return refuse(QLatin1String(c.message), box);
    }
    // An amount that is no number would be saved as 0.00.
    return m_form.checkFields(kTitle);
}

QList<Db::Value> frmServiceRecordFile::lineKey(const QString &start, const QString &rate) const
{
    // The key is the employee number, the start date and the annual rate: "12,000.00" becomes
    // 12000.00 as money.
    return {Db::Value::text(txtFileValue[NumberBox]->text()), Db::Value::date(start), Db::Value::money(amountOf(rate))};
}

Db::Call frmServiceRecordFile::SaveCall()
{
    // The values in the declared order: each box by the column it names, the source
    // mark and the clerk who encoded the line beside them.
    static const Server::TableDeclaration lines = Server::serviceRecordTable();
    // SourceMark is always "E" and EncodedBy the signed-in code; every other column takes its
    // box's value as typed.
    Db::Call call = lines.call(lines.save.name, lines.save.arguments, [this](const Server::Column &column) {
        if (column.name == QLatin1String("SourceMark"))
            return Db::Value::text(QStringLiteral("E"));
        if (column.name == QLatin1String("EncodedBy"))
            return Db::Value::text(gEmployeeCode);
        const Ui::Field *field = m_form.fieldAt(column.name);
        Q_ASSERT_X(field, "frmServiceRecordFile::SaveCall", "a saved column without a box");
        return column.typed(field ? m_form.value(*field) : QString(), Server::Column::Typing::AsTyped);
    });
    // A correction names the line it replaces, so a changed start date or rate does not
    // leave the old line beside the new one.
    if (m_correcting)
        call << Db::Value::date(m_lineStart) << Db::Value::money(amountOf(m_lineRate));
    return call;
}

void frmServiceRecordFile::Save()
{
    if (!cmdSave || !ValidateServiceRecord())
        return;
    if (ShowMessage(QStringLiteral("Are you sure you want to save?"), Ui::Msg::YesNo, kTitle) != Ui::Msg::AnswerYes)
        return;
    // The form is marked saved before the run and marked changed again below when the run fails,
    // so a failed save still asks before closing.
    m_form.setChanged(false);
    const Db::Call call = SaveCall();
    // The start date and rate being saved become the line's key once the save succeeds.
    const QString savedStart = m_form.dtpFileValue[StartDate]->value();
    const QString savedRate = txtFileValue[AnnualRateBox]->text();
    if (!Shell::RunCommand(QStringLiteral("Saving the service record line"), [&] {
            // A correction changes the line as the window opened it (or last saved it):
            // refused when it was saved since, in another window or by another user, so
            // that nothing saved meanwhile is written over; the boxes keep what was typed.
            // The line then keeps the version its save left, for the next correction.
            Db::Connection &c = SessionConnection();
            // An add carries no version, so the save compares against nothing.
            if (!m_correcting)
                m_lineVersion.clear();
            // The statement runs inside the version check, which is given the key of the line as
            // it will be after this save.
            m_lineVersion.save(
                c, [&] { c.execute(call); }, lineKey(savedStart, savedRate));
        })) {
        if (cmdSave)
            m_form.setChanged(true);
        return;
    }
    // A second save corrects the line just saved instead of adding it again.
    if (cmdSave) {
        m_correcting = true;
        rememberLine();
    }
    ShowMessage(QStringLiteral("ServiceRecord File has been successfully saved."), Ui::Msg::Information, kTitle);
}

void frmServiceRecordFile::ConfirmExit()
{
    // Unloads only when there is nothing to lose or the clerk agrees to discard it.
    if (confirmDiscard())
        Unload();
}
