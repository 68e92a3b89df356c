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
#include "server/Migrations.h"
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

namespace {

const QString kTitle = QStringLiteral("Employee Service Record File");

using Bindora::clsBindora;
using List = Bindora::PickList clsBindora::*;

// The code of a description the list shows ("" when the list has none).
QString codeOf(List list, const QString &description)
{
    return gBuild && !description.isEmpty() ? (gBuild->*list).GetItem(description, 2) : QString();
}

QString describe(List list, const QString &code)
{
    return gBuild ? (gBuild->*list).GetItem(code) : QStringLiteral("UNKNOWN");
}

// The amount of a box: grouping commas understood; empty, or no number, is 0.
Core::Currency amountOf(const QString &text)
{
    return Core::Currency::fromDouble(Core::toNumber(text).value_or(0.0));
}

// The code boxes: box, its pick button and label, its list.
struct CodeBox {
    int index;
    int second;
    List list;
};
const CodeBox kCodes[] = {
    {1, 1, &clsBindora::objPosition},
    {2, 2, &clsBindora::objCompany},
    {18, 0, &clsBindora::objDepartment},
    {3, 3, &clsBindora::objEmployType},
    {5, 5, &clsBindora::objPayCycle},
    {7, 7, &clsBindora::objPayCycle},
    {8, 8, &clsBindora::objSerRemarks},
};

} // namespace

frmServiceRecordFile::frmServiceRecordFile()
    : MirraneWindow(Placement::Child)
    , txtFileValue(m_form.txtFileValue)
    , m_form([this] {
        using Ui::Field;
        const auto amount = [](const double *value) { return [value] { return Core::formatAmountGrouped(*value); }; };
        const auto code = [](List list, const QString *description) {
            return [list, description] { return codeOf(list, *description); };
        };
        const auto picker = [](List list) { return Shell::PickerOf(list, Shell::PickDescription::Empty); };
        return std::vector<Field>{
            Field::text(0, QStringLiteral("Employee # "), [this] { return ServiceRecordEmpnum; }, {}).readOnly(),
            Field::date(0, QStringLiteral("Start Date "), [this] { return ServiceRecordDateStart; }, {}),
            Field::date(1, QStringLiteral("End Date "), [this] { return ServiceRecordDateEnd; }, {}),
            Field::text(17, QStringLiteral("End Status "), [this] { return EndStatus; }, {}),
            Field::code(1, 1, QStringLiteral("Designation / Position "), picker(&clsBindora::objPosition),
                code(&clsBindora::objPosition, &ServiceRecordPositionCode), {}),
            Field::code(2, 2, QStringLiteral("Company Name "), picker(&clsBindora::objCompany),
                code(&clsBindora::objCompany, &ServiceRecordCompanyCode), {}),
            Field::code(18, 0, QStringLiteral("Department "), picker(&clsBindora::objDepartment),
                [this] { return Department; }, {}),
            Field::code(3, 3, QStringLiteral("Employment Type "), picker(&clsBindora::objEmployType),
                code(&clsBindora::objEmployType, &ServiceRecordEmpTypeCode), {}),
            Field::text(4, QStringLiteral("Annual Rate "), amount(&ServiceRecordSalary), {}).numeric(),
            Field::code(5, 5, QStringLiteral("Pay Cycle "), picker(&clsBindora::objPayCycle),
                code(&clsBindora::objPayCycle, &ServiceRecordSalCycleCode), {}),
            Field::text(6, QStringLiteral("Total Allowance "), amount(&ServiceRecordAllowance), {}).numeric(),
            Field::code(7, 7, QStringLiteral("Pay Cycle "), picker(&clsBindora::objPayCycle),
                code(&clsBindora::objPayCycle, &ServiceRecordAllowCycleCode), {}),
            Field::code(8, 8, QStringLiteral("Remarks "), picker(&clsBindora::objSerRemarks),
                code(&clsBindora::objSerRemarks, &ServiceRecordRemarksCode), {}),
            Field::text(19, QStringLiteral("Other Remarks "), [this] { return Remarks; }, {}),
            Field::text(9, QStringLiteral("Monthly Rate "), amount(&MonthRate), {}).numeric(),
            Field::text(10, QStringLiteral("Longevity Rate "), amount(&Longevity), {}).numeric(),
            Field::text(11, QStringLiteral("Hazard Pay "), amount(&HazardPay), {}).numeric(),
            Field::text(16, QStringLiteral("Masteral Rate "), amount(&Masteral), {}).numeric(),
            Field::text(12, QStringLiteral("PERAA"), amount(&PERA), {}).numeric(),
            Field::text(13, QStringLiteral("Subsistence "), amount(&Subsistence), {}).numeric(),
            Field::text(14, QStringLiteral("Add. Comp. "), amount(&AddCom), {}).numeric(),
            Field::text(15, QStringLiteral("Laundry "), amount(&Laundry), {}).numeric(),
        };
    }())
{
    setWindowTitle(QStringLiteral(" Service Record File"));
    setFrameFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    m_form.setUpperCase(true);
    // Each box takes no more than the column it is saved to is declared to hold.
    m_form.setLengthOf([](const Ui::Field &field) {
        static const QHash<int, QString> columns{{17, QStringLiteral("endstatus")}, {1, QStringLiteral("positioncode")},
            {2, QStringLiteral("companycode")}, {18, QStringLiteral("departmentcode")},
            {3, QStringLiteral("employmenttypecode")}, {5, QStringLiteral("salarycyclecode")},
            {7, QStringLiteral("allowancecyclecode")}, {8, QStringLiteral("remarkscode")},
            {19, QStringLiteral("remarks")}};
        const QString column = columns.value(field.index);
        return column.isEmpty()
            ? 0
            : Server::declaredColumnLengths().value(QStringLiteral("tbcemployeeservicerecord")).value(column);
    });
}

QString frmServiceRecordFile::messageTitle() const
{
    return kTitle;
}

bool frmServiceRecordFile::hasUnsavedChanges() const
{
    return m_form.isBuilt() && m_form.isChanged();
}

void frmServiceRecordFile::setupControls(QWidget *body)
{
    using Kind = Ui::Field::Kind;
    m_form.build(body);
    body->setStyleSheet(Ui::FieldForm::labelStyleSheet());
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(8, 6, 8, 8);

    auto *main = new QGroupBox(body);
    main->setObjectName(QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(main);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    m_form.row(grid, 0, Kind::Text, 0);
    m_form.row(grid, 1, Kind::Date, 0);
    m_form.row(grid, 2, Kind::Date, 1);
    m_form.row(grid, 3, Kind::Text, 17, 3);
    int row = 4;
    for (int index : {1, 2, 18, 3})
        m_form.row(grid, row++, Kind::Code, index);
    m_form.row(grid, row, Kind::Text, 4);
    m_form.row(grid, row + 1, Kind::Code, 5);
    m_form.row(grid, row + 2, Kind::Text, 6);
    m_form.row(grid, row + 3, Kind::Code, 7);
    m_form.row(grid, row + 4, Kind::Code, 8);
    // The free-text remark lies over the remark's description.
    QWidget *other = txtFileValue[19];
    other->setParent(main);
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
    const int rates[] = {9, 10, 11, 16, 12, 13, 14, 15};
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
        txtFileValue[0]->setFocus(Qt::OtherFocusReason);
    });
    connect(cmdShowDetails, &QPushButton::clicked, this, [this] { ShowDetails(!DetailsShown); });
    connect(cmdSave, &QPushButton::clicked, this, &frmServiceRecordFile::Save);
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        ConfirmExit();
        // The list shows again, also when the window stays open.
        if (auto *list = Shell::WindowRegistry::instance().existing(QStringLiteral("frmServiceRecord")))
            if (list->isLoaded())
                list->Show();
    });
    connect(m_form.dtpFileValue[1], &QLineEdit::textChanged, this, &frmServiceRecordFile::endStatusRule);
    for (const CodeBox &c : kCodes) {
        connect(txtFileValue[std::size_t(c.index)], &QLineEdit::editingFinished, this,
            [this, index = c.index] { describeCode(index); });
    }
    connect(txtFileValue[8], &QLineEdit::textChanged, this, &frmServiceRecordFile::showOthers);
    for (int index : {4, 6}) {
        connect(txtFileValue[std::size_t(index)], &QLineEdit::editingFinished, this, [this, index] {
            Ui::EntryBox *box = txtFileValue[std::size_t(index)];
            if (const auto value = Core::toNumber(box->text()))
                box->setText(Core::formatAmountGrouped(*value));
        });
    }
    // The form outlives this load: its connections go with the load's controls.
    connect(&m_form, &Ui::FieldForm::saveRequested, body, [this] { Save(); });
    connect(&m_form, &Ui::FieldForm::closeRequested, body, [this] { ConfirmExit(); });

    m_form.attach(body);
    m_form.setSaveButton(cmdSave);
    m_form.keys()->setKeyPreview([this](QKeyEvent *event) { return previewKey(event); });
    m_form.keys()->setEntryOrder({txtFileValue[0], m_form.dtpFileValue[0], m_form.dtpFileValue[1], txtFileValue[17],
        txtFileValue[1], txtFileValue[2], txtFileValue[18], txtFileValue[3], txtFileValue[4], txtFileValue[5],
        txtFileValue[6], txtFileValue[7], txtFileValue[8], txtFileValue[9], txtFileValue[10], txtFileValue[11],
        txtFileValue[16], txtFileValue[12], txtFileValue[13], txtFileValue[14], txtFileValue[15], cmdSave});
}

bool frmServiceRecordFile::previewKey(QKeyEvent *event)
{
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
        return txtFileValue.size() > 18 && QApplication::focusWidget() == txtFileValue[18];
    default:
        return false;
    }
}

void frmServiceRecordFile::onLoad()
{
    m_form.load();
    // The descriptions as the list showed them; the department's from its list.
    const QString *descriptions[] = {&ServiceRecordPositionCode, &ServiceRecordCompanyCode, nullptr,
        &ServiceRecordEmpTypeCode, &ServiceRecordSalCycleCode, &ServiceRecordAllowCycleCode, &ServiceRecordRemarksCode};
    for (std::size_t i = 0; i < std::size(kCodes); ++i) {
        QLabel *label = m_form.lblDescription[std::size_t(kCodes[i].second)];
        if (descriptions[i]) {
            label->setText(*descriptions[i]);
        } else {
            const QString department = Department.isEmpty() ? QString() : describe(kCodes[i].list, Department);
            label->setText(department == QLatin1String("UNKNOWN") ? QString() : department);
        }
    }
    endStatusRule();
    m_correcting = ActionMade == 1;
    rememberLine();
    txtFileValue[19]->setVisible(
        describe(&clsBindora::objSerRemarks, txtFileValue[8]->text()) == QLatin1String("OTHERS"));
    ShowDetails(false);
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
    QPoint at((screen.width() - placed->width()) / 2, (screen.height() - placed->height()) / 4);
    if (parent)
        at = parent->mapFromGlobal(screen.topLeft() + at);
    placed->move(std::max(0, at.x()), std::max(0, at.y()));
}

void frmServiceRecordFile::onUnload()
{
    const QString number = txtFileValue.empty() ? ServiceRecordEmpnum : txtFileValue[0]->text();
    m_form.clear();
    Frame3 = nullptr;
    cmdClear = cmdShowDetails = cmdSave = cmdCancel = nullptr;
    // The list reads the employee's lines again and shows itself.
    auto *window = Shell::WindowRegistry::instance().existing(QStringLiteral("frmServiceRecord"));
    if (auto *list = qobject_cast<frmServiceRecord *>(window); list && list->isLoaded()) {
        list->LoadEmployee(number);
        list->Show();
    }
}

void frmServiceRecordFile::endStatusRule()
{
    Ui::EntryBox *status = txtFileValue[17];
    if (m_form.dtpFileValue[1]->value() != Core::BlankDate) {
        status->clear();
        status->setEnabled(false);
    } else {
        status->setEnabled(true);
    }
}

void frmServiceRecordFile::describeCode(int index)
{
    for (const CodeBox &c : kCodes) {
        if (c.index == index && index != 18)
            m_form.lblDescription[std::size_t(c.second)]->setText(
                describe(c.list, txtFileValue[std::size_t(index)]->text()));
    }
}

void frmServiceRecordFile::showOthers()
{
    // Emptying the boxes (F7) leaves the free-text remark as it is shown.
    if (m_clearing)
        return;
    if (txtFileValue.size() > 19 && txtFileValue[19])
        txtFileValue[19]->setVisible(
            describe(&clsBindora::objSerRemarks, txtFileValue[8]->text()).toUpper() == QLatin1String("OTHERS"));
}

void frmServiceRecordFile::ShowDetails(bool shown)
{
    if (!Frame3)
        return;
    DetailsShown = shown;
    Frame3->setVisible(shown);
    cmdShowDetails->setText(shown ? QStringLiteral("F6 - Hide Details") : QStringLiteral("F6 - Show Details"));
    cmdShowDetails->setIcon(QIcon(GetMenuPicture(shown ? QStringLiteral("ico_Up") : QStringLiteral("ico_Down"))));
    if (QWidget *placed = frame())
        placed->adjustSize();
}

void frmServiceRecordFile::rememberLine()
{
    m_lineStart = m_form.dtpFileValue[0]->value();
    m_lineRate = txtFileValue[4]->text();
}

void frmServiceRecordFile::ClearFields()
{
    if (!cmdSave)
        return;
    // What is typed next is a line of its own.
    m_correcting = false;
    m_clearing = true;
    for (Ui::EntryBox *box : txtFileValue) {
        if (box && box != txtFileValue[0])
            box->clear();
    }
    m_clearing = false;
    for (Ui::DateBox *box : m_form.dtpFileValue)
        box->setValue(QString());
    m_form.setChanged(true);
}

bool frmServiceRecordFile::ValidateServiceRecord()
{
    const auto refuse = [this](const QString &prompt, QWidget *box) {
        ShowMessage(prompt, Ui::Msg::Information, kTitle);
        box->setFocus(Qt::OtherFocusReason);
        return false;
    };
    for (Ui::DateBox *box : m_form.dtpFileValue) {
        if (box->value() != Core::BlankDate && !box->date())
            return refuse(QStringLiteral("Invalid Date. Please check."), box);
    }
    const struct {
        int index;
        List list;
        const char *message;
    } codes[] = {
        {1, &clsBindora::objPosition, "Invalid Position Code. Please check."},
        {5, &clsBindora::objPayCycle, "Invalid Salary Pay Cycle Code. Please check."},
        {7, &clsBindora::objPayCycle, "Invalid Allowance Pay Cycle Code. Please check."},
        {3, &clsBindora::objEmployType, "Invalid Employment Type  Code. Please check."},
        {2, &clsBindora::objCompany, "Invalid Company Code. Please check."},
        {8, &clsBindora::objSerRemarks, "Invalid Service Remarks Code. Please check."},
    };
    for (const auto &c : codes) {
        Ui::EntryBox *box = txtFileValue[std::size_t(c.index)];
        if (describe(c.list, box->text()) == QLatin1String("UNKNOWN"))
            return refuse(QLatin1String(c.message), box);
    }
    // An amount that is no number would be saved as 0.00.
    return m_form.checkFields(kTitle);
}

Db::Call frmServiceRecordFile::SaveCall()
{
    const auto text = [this](int index) { return Db::Value::text(txtFileValue[std::size_t(index)]->text()); };
    const auto money
        = [this](int index) { return Db::Value::money(amountOf(txtFileValue[std::size_t(index)]->text())); };
    Db::Call call(QStringLiteral("sp_SaveEmployeeServiceRecord"));
    call << text(0) << Db::Value::date(m_form.dtpFileValue[0]->value())
         << Db::Value::date(m_form.dtpFileValue[1]->value()) << text(1) << money(4) << text(5) << money(6) << text(7)
         << text(3) << text(2) << text(8);
    for (int index : {9, 10, 11, 12, 14, 15, 13, 16})
        call << money(index);
    call << Db::Value::text(QStringLiteral("E")) << Db::Value::text(gEmployeeCode) << text(18) << text(19) << text(17);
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
    m_form.setChanged(false);
    const Db::Call call = SaveCall();
    if (!Shell::RunCommand(
            QStringLiteral("Saving the service record line"), [&call] { SessionConnection().execute(call); })) {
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
    if (confirmDiscard())
        Unload();
}
