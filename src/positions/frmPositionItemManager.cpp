#include "positions/frmPositionItemManager.h"

#include "bindora/clsBindora.h"
#include "employee/clsEmployeeProfile.h"
#include "platform/core/Convert.h"
#include "platform/db/Connection.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyboardMovement.h"
#include "platform/ui/RedrawOff.h"
#include "platform/ui/WaitCursor.h"
#include "positions/frmBuildPosition.h"
#include "setup/frmSalaryTable.h"
#include "shell/CommandGuard.h"
#include "shell/WindowKit.h"
#include "shell/WindowRegistry.h"
#include "shell/modGridFunctions.h"
#include "shell/modMirrane.h"
#include "shell/modMirraneMiscs.h"

#include <QApplication>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kTitle = QStringLiteral("Calvor Program");
const QString kAllColumns
    = QStringLiteral("(0)(1)(2)(3)(4)(5)(6)(7)(8)(9)(10)(11)(12)(13)(14)(15)(16)(17)(18)(19)(20)(21)(22)(23)");
const QString kBlue = QStringLiteral("#37699F");

// An item's key as one text, for the versions read with the list.
QString versionKey(const QString &item, const QString &page, const QString &type, const QString &pt)
{
    return QStringList{item, page, type, pt}.join(QChar(0x1f));
}

// The item's version as stored; -1 when the item is not there.
qint64 storedVersion(Db::Connection &c, const std::array<QString, 4> &key)
{
    const Db::Recordset version = c.open(Db::Call(QStringLiteral("sp_Mirrane_GetPositionItemVersion"),
        {Db::Value::text(key[0]), Db::Value::text(key[1]), Db::Value::text(key[2]), Db::Value::text(key[3])}));
    return version.eof() ? -1 : version.integer("RowVersion");
}

using Ui::Field;

// The boxes, by their number on the form.
enum Box {
    // Employee Details
    EmpNum,
    EmpName,
    Position,
    DeptCode,
    DeptName,
    GradeCurrent,
    StepCurrent,
    // Position Details
    Grade,
    Step,
    ItemType,
    DupCount,
    Nature,
    NatureDescription,
    Page,
    // The add/edit frame
    Item,
    Slot,
    AddItemType,
    AddDupCount,
    Description,
    PrevItem,
    PrevSlot,
    PrevGrade,
    PrevStep,
};
constexpr int kEffectivityDate = 0;

struct BoxDesign {
    Box box;
    const char *name;
    const char *caption;
    int length; // 0: read-only, filled by the window
};

const BoxDesign kBoxes[] = {
    {EmpNum, "txtEmpnum", "Employee ID", 0},
    {EmpName, "txtEmpName", "Name", 0},
    {Position, "txtPosition", "Current Position", 0},
    {DeptCode, "txtDeptCode", "Dept. Code", 0},
    {DeptName, "txtDeptName", "Department Name", 0},
    {GradeCurrent, "txtSalaryGradeCurrent", "Salary Grade", 0},
    {StepCurrent, "txtSalaryStepCurrent", "Step", 0},
    {Grade, "txtSalaryGrade", "Salary Grade", 0},
    {Step, "txtSalaryStep", "Step", 0},
    {ItemType, "txtItemType", "Type", 0},
    {DupCount, "txtDupCount", "PT #", 0},
    {Nature, "txtNature", "Nature", 20},
    {NatureDescription, "lblDescription", "", 0},
    {Page, "txtPage", "Page", 4},
    {Item, "txtItem", "Item", 20},
    {Slot, "txtSlot", "Page", 20},
    {AddItemType, "txtAddItemType", "Type", 20},
    {AddDupCount, "txtAddDupCount", "PT #", 20},
    {Description, "txtDescription", "Position Title", 200},
    {PrevItem, "txtPrevItem", "Item", 20},
    {PrevSlot, "txtPrevSlot", "Page", 20},
    {PrevGrade, "txtPrevSalaryGrade", "Salary Grade", 0},
    {PrevStep, "txtPrevSalaryStep", "Step", 0},
};

// The values are copied by the window's loaders and saves, so the fields carry no
// getter or setter.
std::vector<Field> fields()
{
    std::vector<Field> all;
    for (const BoxDesign &d : kBoxes) {
        Field field = Field::text(d.box, QLatin1String(d.caption), nullptr, nullptr);
        if (d.length > 0)
            field.maxLength(d.length);
        else
            field.readOnly();
        all.push_back(field);
    }
    all.push_back(Field::date(kEffectivityDate, QStringLiteral("Effectivity Date"), nullptr, nullptr));
    return all;
}

QPushButton *commandButton(const QString &name, const QString &text, QWidget *parent, int width = 26, int height = 23)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setFixedSize(width, height);
    return b;
}

QLabel *heading(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; color: %1; }").arg(kBlue));
    return l;
}

QHBoxLayout *rowLayout()
{
    auto *row = new QHBoxLayout;
    row->setSpacing(4);
    return row;
}

QString joinedName(const clsEmployeeProfile &profile)
{
    QStringList parts;
    for (const QString &part : {profile.Firstname(), profile.Middlename(), profile.Lastname()}) {
        if (!part.trimmed().isEmpty())
            parts << part.trimmed();
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace

frmPositionItemManager::frmPositionItemManager()
    : MirraneWindow(Placement::Child)
    , m_form(fields())
{
    setWindowTitle(QStringLiteral("Position Item Manager"));
}

frmPositionItemManager::~frmPositionItemManager() = default;

QPushButton *frmPositionItemManager::button(Button which) const
{
    switch (which) {
    case Button::AddNew:
        return cmdAddNew;
    case Button::Edit:
        return cmdEdit;
    case Button::ChangeEmployee:
        return cmdChangeEmployee;
    case Button::Save:
        return cmdSave;
    case Button::SaveItem:
        return cmdSaveItem;
    }
    return nullptr;
}

QLineEdit *frmPositionItemManager::textBox(TextBox which) const
{
    switch (which) {
    case TextBox::Empnum:
        return txtEmpnum;
    case TextBox::EmpName:
        return txtEmpName;
    case TextBox::Position:
        return txtPosition;
    case TextBox::DeptName:
        return txtDeptName;
    case TextBox::SalaryGradeCurrent:
        return txtSalaryGradeCurrent;
    case TextBox::SalaryStepCurrent:
        return txtSalaryStepCurrent;
    case TextBox::ItemType:
        return txtItemType;
    case TextBox::DupCount:
        return txtDupCount;
    case TextBox::Page:
        return txtPage;
    case TextBox::Item:
        return txtItem;
    case TextBox::Slot:
        return txtSlot;
    case TextBox::AddItemType:
        return txtAddItemType;
    case TextBox::AddDupCount:
        return txtAddDupCount;
    case TextBox::Description:
        return txtDescription;
    }
    return nullptr;
}

void frmPositionItemManager::onUnload()
{
    m_form.clear();
}

QVBoxLayout *frmPositionItemManager::captioned(int box, int width, QWidget *parent)
{
    QWidget *control = box == -1 ? static_cast<QWidget *>(m_form.dtpFileValue[kEffectivityDate])
                                 : static_cast<QWidget *>(m_form.txtFileValue[box]);
    const Field::Kind kind = box == -1 ? Field::Kind::Date : Field::Kind::Text;
    control->setParent(parent);
    if (width > 0)
        control->setFixedWidth(width);
    auto *column = new QVBoxLayout;
    column->setSpacing(1);
    QLabel *caption = m_form.caption(kind, box == -1 ? kEffectivityDate : box, parent);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    caption->setFixedHeight(caption->sizeHint().height());
    column->addWidget(caption);
    column->addWidget(control);
    return column;
}

void frmPositionItemManager::setupControls(QWidget *body)
{
    body->setFont(QFont(QStringLiteral("Tahoma"), 8));
    m_form.build(body);
    for (const BoxDesign &d : kBoxes)
        m_form.txtFileValue[d.box]->setObjectName(QLatin1String(d.name));
    const auto text = [this](Box b) { return m_form.txtFileValue[b]; };

    grdPositionList = new Ui::FlexGrid(body);
    grdPositionList->setObjectName(QStringLiteral("grdPositionList"));
    grdPositionList->installEventFilter(this);
    connect(grdPositionList, &Ui::FlexGrid::currentCellChanged, this, [this](int row, int, int previousRow, int) {
        if (row != previousRow)
            enterRow();
    });

    auto *strip = new QWidget(body);
    strip->setObjectName(QStringLiteral("Picture1"));
    strip->setStyleSheet(QStringLiteral("QWidget#Picture1 { background: %1; }").arg(kBlue));
    strip->setAttribute(Qt::WA_StyledBackground);
    const int wide = strip->fontMetrics().horizontalAdvance(QStringLiteral("Add New Item...")) + 40;
    cmdAddNew = commandButton(QStringLiteral("cmdAddNew"), QStringLiteral("Add New Item..."), strip, wide, 36);
    cmdEdit = commandButton(QStringLiteral("cmdEdit"), QStringLiteral("Edit Item..."), strip, wide, 36);
    cmdRefresh = commandButton(QStringLiteral("cmdRefresh"), QStringLiteral("Refresh List"), strip, wide, 36);
    auto *stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(4, 5, 4, 5);
    stripLayout->setSpacing(4);
    stripLayout->addWidget(cmdAddNew);
    stripLayout->addWidget(cmdEdit);
    stripLayout->addStretch(1);
    stripLayout->addWidget(cmdRefresh);
    connect(cmdAddNew, &QPushButton::clicked, this, &frmPositionItemManager::addNewClicked);
    connect(cmdEdit, &QPushButton::clicked, this, &frmPositionItemManager::editClicked);
    connect(cmdRefresh, &QPushButton::clicked, this, &frmPositionItemManager::LoadPositionList);

    // Employee Details
    txtEmpnum = text(EmpNum);
    txtEmpName = text(EmpName);
    txtPosition = text(Position);
    txtDeptCode = text(DeptCode);
    txtDeptName = text(DeptName);
    txtSalaryGradeCurrent = text(GradeCurrent);
    txtSalaryStepCurrent = text(StepCurrent);
    cmdChangeEmployee = commandButton(QStringLiteral("cmdChangeEmployee"), QStringLiteral("..."), body);
    cmdChangeDepartment = commandButton(QStringLiteral("cmdChangeDepartment"), QStringLiteral("..."), body);
    cmdSalaryTableCurrent = commandButton(QStringLiteral("cmdSalaryTableCurrent"), QStringLiteral("..."), body);
    auto *fromFile = new QLabel(QStringLiteral("from Employee File..."), body);
    fromFile->setStyleSheet(QStringLiteral("QLabel { color: #C00000; font-style: italic; }"));

    auto *details = new QVBoxLayout;
    details->setSpacing(6);
    details->addWidget(heading(QStringLiteral(" Employee Details "), body));
    auto *holder = rowLayout();
    holder->addLayout(captioned(EmpNum, 73, body));
    holder->addLayout(captioned(EmpName, 0, body), 1);
    holder->addWidget(cmdChangeEmployee, 0, Qt::AlignBottom);
    details->addLayout(holder);
    details->addLayout(captioned(Position, 0, body));
    auto *department = rowLayout();
    department->addLayout(captioned(DeptCode, 73, body));
    department->addLayout(captioned(DeptName, 0, body), 1);
    department->addWidget(cmdChangeDepartment, 0, Qt::AlignBottom);
    details->addLayout(department);
    auto *ownGrade = rowLayout();
    ownGrade->addLayout(captioned(GradeCurrent, 68, body));
    ownGrade->addLayout(captioned(StepCurrent, 51, body));
    ownGrade->addWidget(cmdSalaryTableCurrent, 0, Qt::AlignBottom);
    ownGrade->addWidget(fromFile, 0, Qt::AlignBottom);
    ownGrade->addStretch(1);
    details->addLayout(ownGrade);

    // Position Details
    txtSalaryGrade = text(Grade);
    txtSalaryStep = text(Step);
    txtItemType = text(ItemType);
    txtDupCount = text(DupCount);
    txtNature = text(Nature);
    lblDescription = text(NatureDescription);
    lblDescription->setStyleSheet(QStringLiteral("QLineEdit { background: #E2D0A0; }"));
    txtPage = text(Page);
    dtpEffectivityDate = m_form.dtpFileValue[kEffectivityDate];
    dtpEffectivityDate->setObjectName(QStringLiteral("dtpEffectivityDate"));
    cmdShowSalaryTable = commandButton(QStringLiteral("cmdShowSalaryTable"), QStringLiteral("..."), body);
    cmdItemType = commandButton(QStringLiteral("cmdItemType"), QStringLiteral("..."), body);
    cmdNatureList = commandButton(QStringLiteral("cmdNatureList"), QStringLiteral("..."), body);
    flscrDupCount = new QScrollBar(Qt::Horizontal, body);
    flscrDupCount->setObjectName(QStringLiteral("flscrDupCount"));
    flscrDupCount->setRange(1, 9999);
    flscrDupCount->setFixedSize(26, 18);

    details->addSpacing(6);
    details->addWidget(heading(QStringLiteral(" Position Details "), body));
    auto *item = rowLayout();
    item->addLayout(captioned(Grade, 68, body));
    item->addLayout(captioned(Step, 51, body));
    item->addWidget(cmdShowSalaryTable, 0, Qt::AlignBottom);
    item->addSpacing(6);
    item->addLayout(captioned(ItemType, 45, body));
    item->addWidget(cmdItemType, 0, Qt::AlignBottom);
    item->addSpacing(6);
    item->addLayout(captioned(DupCount, 51, body));
    item->addWidget(flscrDupCount, 0, Qt::AlignBottom);
    item->addStretch(1);
    details->addLayout(item);
    auto *appointment = rowLayout();
    appointment->addLayout(captioned(-1, 0, body));
    appointment->addLayout(captioned(Nature, 44, body));
    appointment->addWidget(cmdNatureList, 0, Qt::AlignBottom);
    appointment->addLayout(captioned(NatureDescription, 0, body), 1);
    details->addLayout(appointment);

    auto *pageCaption = new QLabel(QStringLiteral("Page"), body);
    pageCaption->setStyleSheet(QStringLiteral("QLabel { font: bold 14.25pt 'Tahoma'; }"));
    txtPage->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtPage->setFrame(false);
    txtPage->setStyleSheet(QStringLiteral("QLineEdit { font: 30pt 'Arial Black'; color: #20538C; }"));
    txtPage->setFixedSize(110, 56);
    txtPage->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtPage));
    auto *printPage = rowLayout();
    printPage->addStretch(1);
    printPage->addWidget(pageCaption, 0, Qt::AlignVCenter);
    printPage->addWidget(txtPage);
    details->addStretch(1);
    details->addLayout(printPage);

    cmdSave = commandButton(QStringLiteral("cmdSave"), QStringLiteral("   Save"), body, wide - 20, 36);
    cmdExit = commandButton(QStringLiteral("cmdExit"), QStringLiteral("Close"), body, wide - 20, 36);
    auto *closing = rowLayout();
    closing->addStretch(1);
    closing->addWidget(cmdSave);
    closing->addWidget(cmdExit);
    details->addLayout(closing);

    connect(cmdChangeEmployee, &QPushButton::clicked, this, &frmPositionItemManager::changeEmployee);
    connect(cmdChangeDepartment, &QPushButton::clicked, this, &frmPositionItemManager::changeDepartment);
    connect(cmdItemType, &QPushButton::clicked, this, &frmPositionItemManager::changeItemType);
    connect(cmdNatureList, &QPushButton::clicked, this, &frmPositionItemManager::changeNature);
    connect(cmdSalaryTableCurrent, &QPushButton::clicked, this,
        [this] { pickSalary(txtSalaryGradeCurrent, txtSalaryStepCurrent, cmdSave); });
    connect(cmdShowSalaryTable, &QPushButton::clicked, this,
        [this] { pickSalary(txtSalaryGrade, txtSalaryStep, cmdSave); });
    connect(flscrDupCount, &QScrollBar::valueChanged, this, [this](int value) {
        txtDupCount->setText(QString::number(value));
        cmdSave->setEnabled(true);
    });
    for (QLineEdit *typed :
        {static_cast<QLineEdit *>(dtpEffectivityDate), static_cast<QLineEdit *>(txtNature), txtPage})
        connect(typed, &QLineEdit::textChanged, this, [this] { cmdSave->setEnabled(true); });
    connect(cmdSave, &QPushButton::clicked, this, &frmPositionItemManager::saveDetails);
    connect(cmdExit, &QPushButton::clicked, this, [this] { Unload(); });

    // The add/edit frame, over the top of the list.
    auto *listArea = new QWidget(body);
    fmePositionFile = new QFrame(listArea);
    fmePositionFile->setObjectName(QStringLiteral("fmePositionFile"));
    fmePositionFile->setFrameShape(QFrame::Box);
    fmePositionFile->setAutoFillBackground(true);
    txtItem = text(Item);
    txtSlot = text(Slot);
    txtAddItemType = text(AddItemType);
    txtAddDupCount = text(AddDupCount);
    txtDescription = text(Description);
    txtDescription->setUpperCase(true);
    txtPrevItem = text(PrevItem);
    txtPrevSlot = text(PrevSlot);
    txtPrevSalaryGrade = text(PrevGrade);
    txtPrevSalaryStep = text(PrevStep);
    cmdShowSalaryTablePrev
        = commandButton(QStringLiteral("cmdShowSalaryTablePrev"), QStringLiteral("..."), fmePositionFile);
    cmdSaveItem
        = commandButton(QStringLiteral("cmdSaveItem"), QStringLiteral("   Save"), fmePositionFile, wide - 20, 36);
    cmdCancel = commandButton(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), fmePositionFile, wide - 20, 36);
    auto *frameLayout = new QVBoxLayout(fmePositionFile);
    frameLayout->setContentsMargins(8, 6, 8, 8);
    frameLayout->setSpacing(6);
    auto *key = rowLayout();
    for (Box b : {Item, Slot, AddItemType, AddDupCount})
        key->addLayout(captioned(b, 41, fmePositionFile));
    key->addLayout(captioned(Description, 0, fmePositionFile), 1);
    frameLayout->addLayout(key);
    auto *title = heading(QStringLiteral(" Previous Item"), fmePositionFile);
    title->setObjectName(QStringLiteral("txtTitle"));
    frameLayout->addWidget(title);
    auto *previous = rowLayout();
    previous->addLayout(captioned(PrevItem, 41, fmePositionFile));
    previous->addLayout(captioned(PrevSlot, 41, fmePositionFile));
    previous->addLayout(captioned(PrevGrade, 68, fmePositionFile));
    previous->addLayout(captioned(PrevStep, 53, fmePositionFile));
    previous->addWidget(cmdShowSalaryTablePrev, 0, Qt::AlignBottom);
    previous->addStretch(1);
    previous->addWidget(cmdSaveItem, 0, Qt::AlignBottom);
    previous->addWidget(cmdCancel, 0, Qt::AlignBottom);
    frameLayout->addLayout(previous);
    connect(cmdShowSalaryTablePrev, &QPushButton::clicked, this,
        [this] { pickSalary(txtPrevSalaryGrade, txtPrevSalaryStep, cmdSaveItem); });
    connect(cmdSaveItem, &QPushButton::clicked, this, &frmPositionItemManager::saveItem);
    connect(cmdCancel, &QPushButton::clicked, fmePositionFile, &QWidget::hide);

    // The frame shares the list's place, at its top; the list is wide enough for it.
    auto *listLayout = new QGridLayout(listArea);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->addWidget(grdPositionList, 0, 0);
    listLayout->addWidget(fmePositionFile, 0, 0, Qt::AlignTop);
    grdPositionList->setMinimumSize(fmePositionFile->sizeHint().width(), 400);

    auto *left = new QVBoxLayout;
    left->setSpacing(0);
    left->addWidget(listArea, 1);
    left->addWidget(strip);
    auto *layout = new QHBoxLayout(body);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(10);
    layout->addLayout(left, 1);
    layout->addLayout(details);

    // Esc closes from anywhere in the window, as the dialog's own key did; Enter, Down
    // and Up move among the fields in view.
    auto *keys = new Ui::KeyboardMovement(body);
    keys->setStaysOnTab(true);
    connect(keys, &Ui::KeyboardMovement::escapePressed, this, [this] { reject(); });
    m_form.attach(body, keys);
    fmePositionFile->hide();

    // The list first, then the panel from top to bottom, then the frame.
    const std::vector<QWidget *> chain{grdPositionList, cmdAddNew, cmdEdit, cmdRefresh, txtEmpnum, txtEmpName,
        cmdChangeEmployee, txtPosition, txtDeptCode, txtDeptName, cmdChangeDepartment, txtSalaryGradeCurrent,
        txtSalaryStepCurrent, cmdSalaryTableCurrent, txtSalaryGrade, txtSalaryStep, cmdShowSalaryTable, txtItemType,
        cmdItemType, txtDupCount, flscrDupCount, dtpEffectivityDate, txtNature, cmdNatureList, lblDescription, txtPage,
        cmdSave, cmdExit, txtItem, txtSlot, txtAddItemType, txtAddDupCount, txtDescription, txtPrevItem, txtPrevSlot,
        txtPrevSalaryGrade, txtPrevSalaryStep, cmdShowSalaryTablePrev, cmdSaveItem, cmdCancel};
    for (std::size_t i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);

    layout->activate();
    body->setFixedSize(body->sizeHint());
}

void frmPositionItemManager::onLoad()
{
    Shell::PlaceOnMainWindow(*this, 3);
    m_oldKey = {};
    m_oldItemType.clear();
    m_oldDupCount.clear();
    cmdSave->setEnabled(false);
    LoadPositionList();
    if (hasItems()) {
        grdPositionList->setRow(1);
        grdPositionList->setColSel(4);
    }
}

Db::Recordset frmPositionItemManager::GetPositionEmployeesList()
{
    // The versions before the list: a save that lands in between leaves a version older
    // than the values shown, and the item's save refuses instead of writing them over.
    m_itemVersions.clear();
    Db::Recordset versions = SessionConnection().open(Db::Call(QStringLiteral("sp_Mirrane_GetPositionItemVersions")));
    for (; !versions.eof(); versions.moveNext()) {
        m_itemVersions.insert(versionKey(versions.text("Item"), versions.text("Page"), versions.text("ItemType"),
                                  versions.text("DupCount")),
            versions.integer("RowVersion"));
    }
    Db::Recordset set = SessionConnection().open(Db::Call(QStringLiteral("sp_Position_EmployeesList")));
    set.closeKeepingRows();
    return set;
}

void frmPositionItemManager::LoadPositionList()
{
    {
        const Ui::WaitCursor wait;
        const Ui::RedrawOff redrawOff(*grdPositionList);
        m_entering = true; // the fill moves the current cell; the row is entered below
        Shell::RunCommand(QStringLiteral("Reading the plantilla items"), [this] {
            Db::Recordset rows = GetPositionEmployeesList();
            FillGrid(*grdPositionList, rows, kAllColumns, QString());
        });
        m_entering = false;
        if (hasItems()) {
            const int widths[] = {495, 435, 495, 495, 3810, 975, 0, 0, 0, 0};
            for (int c = 0; c < 10; ++c)
                grdPositionList->setColWidth(c, widths[c]);
        }
        grdPositionList->setScrollBars(2);
    }
    if (hasItems())
        enterRow();
}

bool frmPositionItemManager::hasItems() const
{
    return grdPositionList->isEnabled() && grdPositionList->Rows() > 1;
}

QString frmPositionItemManager::cell(int column) const
{
    return grdPositionList->TextMatrix(grdPositionList->Row(), column);
}

void frmPositionItemManager::LoadItemEmployee(
    const QString &item, const QString &page, const QString &type, const QString &pt)
{
    Db::Recordset holder = SessionConnection().open(Db::Call(QStringLiteral("sp_Position_Get_EmployeeByItemPage"),
        {Db::Value::text(item), Db::Value::text(page), Db::Value::text(type), Db::Value::text(pt)}));
    if (holder.eof()) {
        for (QLineEdit *b : {txtEmpnum, txtPosition, txtDeptCode, txtDeptName, txtSalaryGradeCurrent,
                 txtSalaryStepCurrent, static_cast<QLineEdit *>(txtNature), lblDescription})
            b->clear();
        txtEmpName->setText(QStringLiteral("(This item is vacant.)"));
        dtpEffectivityDate->setValue(QString());
        return;
    }
    txtEmpnum->setText(holder.text("Empnum"));
    txtEmpName->setText(holder.text("EmpName"));
    txtPosition->setText(holder.text("Position"));
    txtDeptCode->setText(cell(5));
    txtDeptName->setText(holder.text("Department"));
    txtSalaryGradeCurrent->setText(holder.text("SalaryGrade"));
    txtSalaryStepCurrent->setText(holder.text("SalaryStep"));
    dtpEffectivityDate->setValue(holder.text("EffectivityDate"));
    txtNature->setText(holder.text("Nature"));
    lblDescription->setText(txtNature->text().isEmpty() ? QString() : gBuild->objSerRemarks.GetItem(txtNature->text()));
}

void frmPositionItemManager::LoadItemSalaryGrade(
    const QString &item, const QString &page, const QString &type, const QString &pt)
{
    Db::Recordset detail = SessionConnection().open(Db::Call(QStringLiteral("sp_Position_Get_PositionSalaryGrade"),
        {Db::Value::text(item), Db::Value::text(page), Db::Value::text(type), Db::Value::text(pt)}));
    if (detail.eof()) {
        for (QLineEdit *b :
            {txtSalaryGrade, txtSalaryStep, txtItemType, txtDupCount, txtPage, txtDeptCode, txtDeptName})
            b->clear();
        return;
    }
    txtSalaryGrade->setText(detail.text("Grade"));
    txtSalaryStep->setText(detail.text("Step"));
    txtItemType->setText(detail.text("ItemType"));
    txtDupCount->setText(detail.text("DupCount"));
    txtPage->setText(detail.text("PrintPage"));
    if (txtEmpnum->text().isEmpty()) {
        txtDeptCode->setText(detail.text("DepartmentCode"));
        // An item without a department shows none, rather than "UNKNOWN".
        txtDeptName->setText(
            txtDeptCode->text().isEmpty() ? QString() : gBuild->objDepartment.GetItem(txtDeptCode->text()));
    }
}

void frmPositionItemManager::enterRow()
{
    if (m_entering || !hasItems() || grdPositionList->Row() < 1)
        return;
    m_entering = true;
    cmdSave->setEnabled(false);
    Shell::RunCommand(QStringLiteral("Reading the plantilla item"), [this] {
        LoadItemEmployee(cell(0), cell(1), cell(2), cell(3));
        LoadItemSalaryGrade(cell(0), cell(1), cell(2), cell(3));
    });
    bool isNumber = false;
    const int pt = txtDupCount->text().toInt(&isNumber);
    flscrDupCount->blockSignals(true);
    flscrDupCount->setValue(isNumber && pt > 0 ? pt : 1);
    flscrDupCount->blockSignals(false);
    m_oldItemType = cell(2);
    m_oldDupCount = cell(3);
    if (txtPosition->text().isEmpty())
        txtPosition->setText(cell(4));
    m_entering = false;
}

void frmPositionItemManager::selectItem(const QStringList &key)
{
    if (!hasItems())
        return;
    int found = 1;
    for (int r = 1; r < grdPositionList->Rows(); ++r) {
        bool same = true;
        for (int c = 0; c < 4 && same; ++c)
            same = grdPositionList->TextMatrix(r, c) == key.value(c);
        if (same) {
            found = r;
            break;
        }
    }
    m_entering = true;
    grdPositionList->setRow(found);
    grdPositionList->setColSel(4);
    m_entering = false;
    enterRow();
}

void frmPositionItemManager::addNewClicked()
{
    const int r = hasItems() ? grdPositionList->Row() : 1;
    if (r > 1) {
        const auto above = [this, r](int c) { return grdPositionList->TextMatrix(r - 1, c); };
        txtItem->setText(above(0));
        txtSlot->setText(QString::number(above(1).toLongLong() + 1));
        txtAddItemType->setText(above(2));
        txtAddDupCount->setText(above(3));
        txtDescription->setText(above(4));
    } else {
        for (Ui::EntryBox *b : {txtItem, txtSlot, txtAddItemType, txtAddDupCount, txtDescription})
            b->clear();
    }
    m_oldKey = {};
    for (QLineEdit *b : {static_cast<QLineEdit *>(txtPrevItem), static_cast<QLineEdit *>(txtPrevSlot),
             txtPrevSalaryGrade, txtPrevSalaryStep})
        b->clear();
    fmePositionFile->show();
    fmePositionFile->raise();
    txtItem->setFocus();
}

void frmPositionItemManager::editClicked()
{
    if (!hasItems())
        return;
    Ui::EntryBox *keys[] = {txtItem, txtSlot, txtAddItemType, txtAddDupCount};
    for (int c = 0; c < 4; ++c) {
        keys[c]->setText(cell(c));
        m_oldKey[c] = cell(c);
    }
    // An item listed without a version was added after the versions were read: its save
    // is refused until the list is read again.
    m_frameVersion = m_itemVersions.value(versionKey(cell(0), cell(1), cell(2), cell(3)), -1);
    txtDescription->setText(cell(4));
    txtPrevItem->setText(cell(6));
    txtPrevSlot->setText(cell(7));
    txtPrevSalaryGrade->setText(cell(8));
    txtPrevSalaryStep->setText(cell(9));
    fmePositionFile->show();
    fmePositionFile->raise();
    txtItem->setFocus();
}

void frmPositionItemManager::saveItem()
{
    bool failed = false;
    const qint64 code = frmBuildPosition::NextPositionCode(&failed);
    if (failed)
        return; // told; the frame stays open as typed
    const QStringList newKey{txtItem->text(), txtSlot->text(), txtAddItemType->text(), txtAddDupCount->text()};
    Db::Call call(QStringLiteral("sp_SaveBuildPosition_Individual"));
    call << Db::Value::text(code == 0 ? QString() : QString::number(code)) << Db::Value::text(txtDescription->text())
         << Db::Value::text(QStringLiteral("1")) << Db::Value::text(m_oldKey[0]) << Db::Value::text(m_oldKey[1])
         << Db::Value::text(txtPrevItem->text()) << Db::Value::text(txtPrevSlot->text())
         << Db::Value::text(txtSalaryGrade->text()) << Db::Value::text(txtSalaryStep->text())
         << Db::Value::text(txtPrevSalaryGrade->text()) << Db::Value::text(txtPrevSalaryStep->text())
         << Db::Value::text(m_oldKey[2]) << Db::Value::text(m_oldKey[3]);
    for (const QString &part : newKey)
        call << Db::Value::text(part);
    const bool adding = std::all_of(m_oldKey.begin(), m_oldKey.end(), [](const QString &k) { return k.isEmpty(); });
    if (!Shell::RunCommand(QStringLiteral("Saving the item"), [this, &call, adding] {
            // The item as the list showed it: refused when another clerk saved it since, so
            // that no value of theirs is written over; the frame keeps what was typed.
            Db::Connection &c = SessionConnection();
            Db::Connection::Transaction scope(c);
            if (!adding) {
                c.execute(Db::Call(QStringLiteral("sp_Mirrane_ClaimPositionItemVersion"),
                    {Db::Value::text(m_oldKey[0]), Db::Value::text(m_oldKey[1]), Db::Value::text(m_oldKey[2]),
                        Db::Value::text(m_oldKey[3]), Db::Value::integer(m_frameVersion)}));
            }
            c.execute(call);
            scope.commit();
        }))
        return; // the frame stays open as typed
    gBuild->objPosition.Refresh();
    ShowMessage(QStringLiteral("Item has been successfully saved."), Ui::Msg::OkOnly, kTitle);
    fmePositionFile->hide();
    // The list as stored, on the saved item's row: whatever row was current meanwhile.
    LoadPositionList();
    selectItem(newKey);
    grdPositionList->setFocus();
}

void frmPositionItemManager::deleteItem()
{
    if (!hasItems())
        return;
    const int row = grdPositionList->Row();
    const Db::Call call(QStringLiteral("sp_Position_Item_Delete"),
        {Db::Value::text(cell(0)), Db::Value::text(cell(1)), Db::Value::text(cell(2)), Db::Value::text(cell(3))});
    if (ShowMessage(QStringLiteral("Are you sure you want to delete this item?"), Ui::Msg::YesNo, kTitle)
        == Ui::Msg::AnswerYes) {
        if (Shell::RunCommand(QStringLiteral("Deleting the item"), [&call] { SessionConnection().execute(call); })) {
            // The list as stored (its empty message after the last item), on the row
            // that followed the deleted one.
            LoadPositionList();
            if (hasItems() && row > 1) {
                grdPositionList->setRow(std::min(row, grdPositionList->Rows() - 1));
                grdPositionList->setColSel(4);
            }
        }
    }
    grdPositionList->setFocus();
}

void frmPositionItemManager::changeEmployee()
{
    Bindora::PickList &employees = gBuild->objEmployee;
    bool taken = false;
    Shell::RunCommand(QStringLiteral("The employee list"), [&] {
        QString userCode = gEmployeeCode;
        taken = employees.ShowList(QString(), true, QString(), QStringLiteral("1"), userCode);
    });
    if (!taken)
        return;
    clsEmployeeProfile profile;
    Shell::RunCommand(QStringLiteral("Reading the employee"), [&] { profile.GetEmployeeProfile(employees.Code()); });
    txtEmpnum->setText(profile.Empnum());
    txtEmpName->setText(joinedName(profile));
    txtPosition->setText(gBuild->objPosition.GetItem(profile.PositionCode()));
    // The new holder's own grade and step, so that the save keeps them.
    txtSalaryGradeCurrent->setText(profile.SalaryGrade());
    txtSalaryStepCurrent->setText(profile.SalGradeStep());
    cmdSave->setEnabled(true);
}

void frmPositionItemManager::changeDepartment()
{
    cmdSave->setEnabled(true);
    Bindora::PickList &departments = gBuild->objDepartment;
    bool taken = false;
    Shell::RunCommand(QStringLiteral("The department list"), [&] { taken = departments.ShowList(QString(), true); });
    if (taken) {
        txtDeptCode->setText(departments.Code());
        txtDeptName->setText(departments.Name());
    }
}

void frmPositionItemManager::changeItemType()
{
    cmdSave->setEnabled(true);
    Bindora::PickList &types = gBuild->objEmployType;
    bool taken = false;
    Shell::RunCommand(QStringLiteral("The employment type list"), [&] { taken = types.ShowList(QString(), true); });
    if (taken)
        txtItemType->setText(types.Code());
}

void frmPositionItemManager::changeNature()
{
    Bindora::PickList &natures = gBuild->objSerRemarks;
    bool taken = false;
    Shell::RunCommand(QStringLiteral("The nature list"), [&] { taken = natures.ShowList(QString(), true); });
    if (taken) {
        txtNature->setText(natures.Code());
        lblDescription->setText(natures.GetItem(natures.Code()));
    }
}

void frmPositionItemManager::pickSalary(QLineEdit *grade, QLineEdit *step, QPushButton *save)
{
    save->setEnabled(true);
    auto &table = Shell::Form<frmSalaryTable>();
    table.setMode(1);
    table.ShowModal();
    if (table.Grade().isEmpty())
        return;
    grade->setText(table.Grade());
    step->setText(table.Step());
}

void frmPositionItemManager::saveDetails()
{
    if (!hasItems())
        return;
    const QString date = dtpEffectivityDate->value();
    if (date != Core::BlankDate && !dtpEffectivityDate->date()) {
        ShowMessage(QStringLiteral("\"%1\" is not a complete, valid date. Please type it as mm/dd/yyyy, or clear it.")
                        .arg(date),
            Ui::Msg::OkOnly + Ui::Msg::Exclamation, kTitle);
        dtpEffectivityDate->setFocus();
        return;
    }
    cmdSave->setEnabled(false);
    QString page = txtPage->text();
    const QString pageNumber = FormatAmount(page, 1);
    const Db::Call call(QStringLiteral("sp_Position_Save_EmployeeByItemPage"),
        {Db::Value::text(txtEmpnum->text()), Db::Value::text(cell(0)), Db::Value::text(cell(1)),
            Db::Value::text(txtSalaryGrade->text()), Db::Value::text(txtSalaryStep->text()),
            Db::Value::text(txtSalaryGradeCurrent->text()), Db::Value::text(txtSalaryStepCurrent->text()),
            Db::Value::text(m_oldItemType), Db::Value::text(m_oldDupCount), Db::Value::text(txtItemType->text()),
            Db::Value::text(txtDupCount->text()), Db::Value::number(pageNumber.toDouble()),
            Db::Value::text(txtDeptCode->text()), Db::Value::text(date), Db::Value::text(txtNature->text())});
    const std::array<QString, 4> listed{cell(0), cell(1), m_oldItemType, m_oldDupCount};
    const std::array<QString, 4> saved{cell(0), cell(1), txtItemType->text().trimmed(), txtDupCount->text().trimmed()};
    const QString listedKey = versionKey(listed[0], listed[1], listed[2], listed[3]);
    qint64 left = -1;
    if (!Shell::RunCommand(QStringLiteral("Saving the employee details"), [&call, &saved, &left] {
            Db::Connection &c = SessionConnection();
            Db::Connection::Transaction scope(c);
            c.execute(call);
            left = storedVersion(c, saved);
            scope.commit();
        })) {
        cmdSave->setEnabled(true); // nothing was saved: the clerk may try again
        return;
    }
    gBuild->objPosition.Refresh();
    ShowMessage(QStringLiteral("Employee details has been successfully saved."), Ui::Msg::OkOnly, kTitle);
    txtPosition->setText(cell(4));
    const int row = grdPositionList->Row();
    grdPositionList->setTextMatrix(row, 2, txtItemType->text());
    grdPositionList->setTextMatrix(row, 3, txtDupCount->text());
    grdPositionList->setTextMatrix(row, 5, txtDeptCode->text());
    // The item's key is now the saved one: the next save addresses it.
    m_oldItemType = txtItemType->text();
    m_oldDupCount = txtDupCount->text();
    // This save raised the item's version by one: the item's save claims the raised one.
    // A version raised further was raised by another clerk too, whose values the list
    // does not show: the item's save stays refused until the list is read again.
    const qint64 listedVersion = m_itemVersions.contains(listedKey) ? m_itemVersions.take(listedKey) : -1;
    m_itemVersions.insert(versionKey(cell(0), cell(1), txtItemType->text(), txtDupCount->text()),
        left == listedVersion + 1 ? left : listedVersion);
}

bool frmPositionItemManager::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == grdPositionList) {
        if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
            deleteItem();
            return true;
        }
        if (event->type() == QEvent::FocusIn)
            enterRow();
    }
    return MirraneWindow::eventFilter(watched, event);
}
