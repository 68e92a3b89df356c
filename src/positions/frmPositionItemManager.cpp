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
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kTitle = QStringLiteral("Calvor Program");
// Every column of the list but the version of its items.
const QString kAllColumns = QStringLiteral("(0)(1)(2)(3)(4)(5)(6)(7)(8)(9)(10)(11)(12)(13)(14)(15)(16)(17)");

using Ui::Field;
using W = frmPositionItemManager;

// The list's columns (sp_Position_EmployeesList) the window reads by name.
const QString kItem = QStringLiteral("Item");
const QString kPage = QStringLiteral("Page");
const QString kType = QStringLiteral("Type");
const QString kPt = QStringLiteral("PT #");
const QString kTitleColumn = QStringLiteral("Position Title");
const QString kDept = QStringLiteral("Dept");
const QStringList kKeyColumns{kItem, kPage, kType, kPt};

// The read that fills a box, by the column the box names.
enum class Read {
    Holder, // the item's holder: sp_Position_Get_EmployeeByItemPage
    Item, // the item's own details: sp_Position_Get_PositionSalaryGrade
    ListRow, // the list's row, into the add/edit frame
    Window, // the window's own rules
};

struct BoxDesign {
    Field field;
    const char *name; // the control's object name
    Read read;
};

// The boxes: caption, rules, the column each names and the read that fills it. A box
// the window fills is read-only; the values are copied by the window's loaders and
// saves, so the fields carry no getter or setter.
const std::vector<BoxDesign> &boxes()
{
    const auto shown = [](int box, const char *caption, const char *column) {
        return Field::text(box, QLatin1String(caption), nullptr, nullptr).readOnly().column(QLatin1String(column));
    };
    const auto typed = [](int box, const char *caption, int length, const char *column) {
        return Field::text(box, QLatin1String(caption), nullptr, nullptr)
            .maxLength(length)
            .column(QLatin1String(column));
    };
    static const std::vector<BoxDesign> all{
        {shown(W::EmpNumBox, "Employee ID", "Empnum"), "txtEmpnum", Read::Holder},
        {shown(W::EmpNameBox, "Name", "EmpName"), "txtEmpName", Read::Holder},
        {shown(W::PositionBox, "Current Position", "Position"), "txtPosition", Read::Holder},
        // The list's department with a holder, the item's without (enterRow).
        {shown(W::DeptCodeBox, "Dept. Code", "DepartmentCode"), "txtDeptCode", Read::Window},
        {shown(W::DeptNameBox, "Department Name", "Department"), "txtDeptName", Read::Holder},
        {shown(W::GradeCurrentBox, "Salary Grade", "SalaryGrade"), "txtSalaryGradeCurrent", Read::Holder},
        {shown(W::StepCurrentBox, "Step", "SalaryStep"), "txtSalaryStepCurrent", Read::Holder},
        {shown(W::GradeBox, "Salary Grade", "Grade"), "txtSalaryGrade", Read::Item},
        {shown(W::StepBox, "Step", "Step"), "txtSalaryStep", Read::Item},
        {shown(W::ItemTypeBox, "Type", "ItemType"), "txtItemType", Read::Item},
        {shown(W::DupCountBox, "PT #", "DupCount"), "txtDupCount", Read::Item},
        {typed(W::NatureBox, "Nature", 20, "Nature"), "txtNature", Read::Holder},
        {shown(W::NatureDescriptionBox, "", ""), "lblDescription", Read::Window},
        {typed(W::PageBox, "Page", 4, "PrintPage"), "txtPage", Read::Item},
        {typed(W::ItemBox, "Item", 20, "Item"), "txtItem", Read::ListRow},
        {typed(W::SlotBox, "Page", 20, "Page"), "txtSlot", Read::ListRow},
        {typed(W::AddItemTypeBox, "Type", 20, "Type"), "txtAddItemType", Read::ListRow},
        {typed(W::AddDupCountBox, "PT #", 20, "PT #"), "txtAddDupCount", Read::ListRow},
        {typed(W::DescriptionBox, "Position Title", 200, "Position Title"), "txtDescription", Read::ListRow},
        {typed(W::PrevItemBox, "Item", 20, "Prev Item"), "txtPrevItem", Read::ListRow},
        {typed(W::PrevSlotBox, "Page", 20, "Prev Page"), "txtPrevSlot", Read::ListRow},
        {shown(W::PrevGradeBox, "Salary Grade", "Prev Grade"), "txtPrevSalaryGrade", Read::ListRow},
        {shown(W::PrevStepBox, "Step", "Prev Step"), "txtPrevSalaryStep", Read::ListRow},
        {Field::date(W::EffectivityDate, QStringLiteral("Effectivity Date"), nullptr, nullptr)
                .column(QStringLiteral("EffectivityDate")),
            "dtpEffectivityDate", Read::Holder},
    };
    return all;
}

std::vector<Field> fields()
{
    std::vector<Field> all;
    for (const BoxDesign &d : boxes())
        all.push_back(d.field);
    return all;
}

// Every box that `read` fills, from `row` by the box's column ("" for each when there is
// no row). A date goes into its box as read: a stored text that is no date shows as it is.
void fill(Ui::FieldForm &form, Read read, const Ui::FieldForm::Row &row)
{
    for (const BoxDesign &d : boxes()) {
        if (d.read != read)
            continue;
        const QString value = row ? row(d.field.columnName) : QString();
        if (d.field.kind == Field::Kind::Date)
            form.dtpFileValue[d.field.index]->setValue(value);
        else
            form.txtFileValue[d.field.index]->setText(value);
    }
}

// Where an argument of a save call comes from: the box that names the column, the
// column of the list's current row, or a value the save passes itself.
enum class From { Box, ListedRow, Given };
struct Argument {
    From from;
    const char *name;
};
struct CallDeclaration {
    const char *procedure;
    std::vector<Argument> arguments;
};

// The item's save from the frame: the new position's code, its title and status, the
// old item and page, the previous item and page, the item's grade and step (the panel's),
// the previous grade and step, the old type and PT #, and the new key.
const CallDeclaration kItemSave{"sp_SaveBuildPosition_Individual",
    {{From::Given, "Code"}, {From::Box, "Position Title"}, {From::Given, "Status"}, {From::Given, "Old Item"},
        {From::Given, "Old Page"}, {From::Box, "Prev Item"}, {From::Box, "Prev Page"}, {From::Box, "Grade"},
        {From::Box, "Step"}, {From::Box, "Prev Grade"}, {From::Box, "Prev Step"}, {From::Given, "Old Type"},
        {From::Given, "Old PT #"}, {From::Box, "Item"}, {From::Box, "Page"}, {From::Box, "Type"}, {From::Box, "PT #"}}};

// The panel's save: the holder, the listed item and page, the item's grade and step,
// the holder's grade and step, the old type and PT #, the new type and PT #, the print
// page (a number), the department, the effectivity date and the nature.
const CallDeclaration kDetailsSave{"sp_Position_Save_EmployeeByItemPage",
    {{From::Box, "Empnum"}, {From::ListedRow, "Item"}, {From::ListedRow, "Page"}, {From::Box, "Grade"},
        {From::Box, "Step"}, {From::Box, "SalaryGrade"}, {From::Box, "SalaryStep"}, {From::Given, "Old Type"},
        {From::Given, "Old PT #"}, {From::Box, "ItemType"}, {From::Box, "DupCount"}, {From::Given, "Print Page"},
        {From::Box, "DepartmentCode"}, {From::Box, "EffectivityDate"}, {From::Box, "Nature"}}};

// A declared call: each argument from its place, in the declared order.
Db::Call declaredCall(const CallDeclaration &declared, const Ui::FieldForm &form, const Ui::FieldForm::Row &listed,
    const QHash<QString, Db::Value> &given)
{
    Db::Call call(QLatin1String(declared.procedure));
    for (const Argument &argument : declared.arguments) {
        const QString name = QLatin1String(argument.name);
        switch (argument.from) {
        case From::Box: {
            const Field *field = form.fieldAt(name);
            Q_ASSERT_X(field, "declaredCall", "an argument without a box");
            call << Db::Value::text(field ? form.value(*field) : QString());
            break;
        }
        case From::ListedRow:
            call << Db::Value::text(listed(name));
            break;
        case From::Given:
            Q_ASSERT_X(given.contains(name), "declaredCall", "an argument not given");
            call << given.value(name);
            break;
        }
    }
    return call;
}

// A call on an item's key (item, page, type, PT #).
// An item's key (item, page, type, PT #) as a call's values: the item's procedures and
// its version's.
QList<Db::Value> keyValues(const QStringList &key)
{
    QList<Db::Value> values;
    for (const QString &part : key)
        values << Db::Value::text(part);
    return values;
}

Db::Call keyCall(const QString &procedure, const QStringList &key)
{
    Db::Call call(procedure);
    for (const Db::Value &value : keyValues(key))
        call << value;
    return call;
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

Ui::EntryBox *frmPositionItemManager::box(Box which) const
{
    return m_form.txtFileValue[which];
}

Ui::DateBox *frmPositionItemManager::effectivityDate() const
{
    return m_form.dtpFileValue[EffectivityDate];
}

void frmPositionItemManager::onUnload()
{
    m_form.clear();
}

void frmPositionItemManager::setupControls(QWidget *body)
{
    body->setFont(QFont(QStringLiteral("Tahoma"), 8));
    m_form.build(body);
    for (const BoxDesign &d : boxes())
        m_form.control(d.field.kind, d.field.index)->setObjectName(QLatin1String(d.name));

    buildList(body);
    QWidget *strip = buildButtonStrip(body);
    auto *details = new QVBoxLayout;
    details->setSpacing(6);
    addEmployeeDetails(details, body);
    details->addSpacing(6);
    addPositionDetails(details, body);
    addClosingButtons(details, body);
    connectDetails();
    QWidget *listArea = buildListArea(body);

    auto *left = new QVBoxLayout;
    left->setSpacing(0);
    left->addWidget(listArea, 1);
    left->addWidget(strip);
    auto *layout = new QHBoxLayout(body);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(10);
    layout->addLayout(left, 1);
    layout->addLayout(details);

    // Esc closes from anywhere in the window, as in a dialog; Enter, Down
    // and Up move among the fields in view.
    auto *keys = new Ui::KeyboardMovement(body);
    keys->setStaysOnTab(true);
    connect(keys, &Ui::KeyboardMovement::escapePressed, this, [this] { reject(); });
    m_form.attach(body, keys);
    fmePositionFile->hide();
    setFocusChain();

    layout->activate();
    body->setFixedSize(body->sizeHint());
}

void frmPositionItemManager::onLoad()
{
    Shell::PlaceOnMainWindow(*this, 3);
    m_oldKey = {};
    m_frameVersion.clear();
    m_oldItemType.clear();
    m_oldDupCount.clear();
    cmdSave->setEnabled(false);
    LoadPositionList();
    if (hasItems()) {
        grdPositionList->setRow(1);
        grdPositionList->setColSel(listColumn(kTitleColumn));
    }
}

Db::Recordset frmPositionItemManager::GetPositionEmployeesList()
{
    // Each item with its version, which the item's save claims.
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

QString frmPositionItemManager::listed(const QString &column) const
{
    return grdPositionList->cellText(grdPositionList->Row(), column);
}

QStringList frmPositionItemManager::listedKey() const
{
    QStringList key;
    for (const QString &column : kKeyColumns)
        key << listed(column);
    return key;
}

int frmPositionItemManager::listColumn(const QString &name) const
{
    for (int c = 0; c < grdPositionList->Cols(); ++c) {
        if (grdPositionList->TextMatrix(0, c).compare(name, Qt::CaseInsensitive) == 0)
            return c;
    }
    return -1;
}

void frmPositionItemManager::LoadItemEmployee(const QStringList &key)
{
    Db::Recordset holder = SessionConnection().open(keyCall(QStringLiteral("sp_Position_Get_EmployeeByItemPage"), key));
    // The versions with the values: the details' save claims the item and the holder as
    // shown. A vacant item's version comes with its grade (LoadItemSalaryGrade).
    m_itemVersion.clear();
    m_holderVersion.clear();
    if (holder.eof()) {
        fill(m_form, Read::Holder, nullptr);
        box(DeptCodeBox)->clear();
        box(NatureDescriptionBox)->clear();
        box(EmpNameBox)->setText(QStringLiteral("(This item is vacant.)"));
        return;
    }
    fill(m_form, Read::Holder, [&holder](const QString &column) { return holder.text(column); });
    m_itemVersion.load(keyValues(key), holder.text(QStringLiteral("ItemVersion")));
    m_holderVersion.load(
        {Db::Value::text(holder.text(QStringLiteral("Empnum")))}, holder.text(QStringLiteral("HolderVersion")));
    box(DeptCodeBox)->setText(listed(kDept));
    const QString nature = box(NatureBox)->text();
    box(NatureDescriptionBox)->setText(nature.isEmpty() ? QString() : gBuild->objSerRemarks.GetItem(nature));
}

void frmPositionItemManager::LoadItemSalaryGrade(const QStringList &key)
{
    Db::Recordset detail
        = SessionConnection().open(keyCall(QStringLiteral("sp_Position_Get_PositionSalaryGrade"), key));
    if (detail.eof()) {
        fill(m_form, Read::Item, nullptr);
        box(DeptCodeBox)->clear();
        box(DeptNameBox)->clear();
        return;
    }
    fill(m_form, Read::Item, [&detail](const QString &column) { return detail.text(column); });
    if (!m_itemVersion.isLoaded()) {
        m_itemVersion.load(keyValues(key), detail.text(QStringLiteral("ItemVersion")));
    }
    if (box(EmpNumBox)->text().isEmpty()) {
        const QString department = detail.text(QStringLiteral("DepartmentCode"));
        box(DeptCodeBox)->setText(department);
        // An item without a department shows none, rather than "UNKNOWN".
        box(DeptNameBox)->setText(department.isEmpty() ? QString() : gBuild->objDepartment.GetItem(department));
    }
}

void frmPositionItemManager::enterRow()
{
    if (m_entering || !hasItems() || grdPositionList->Row() < 1)
        return;
    m_entering = true;
    cmdSave->setEnabled(false);
    Shell::RunCommand(QStringLiteral("Reading the plantilla item"), [this] {
        LoadItemEmployee(listedKey());
        LoadItemSalaryGrade(listedKey());
    });
    bool isNumber = false;
    const int pt = box(DupCountBox)->text().toInt(&isNumber);
    flscrDupCount->blockSignals(true);
    flscrDupCount->setValue(isNumber && pt > 0 ? pt : 1);
    flscrDupCount->blockSignals(false);
    m_oldItemType = listed(kType);
    m_oldDupCount = listed(kPt);
    if (box(PositionBox)->text().isEmpty())
        box(PositionBox)->setText(listed(kTitleColumn));
    m_entering = false;
}

void frmPositionItemManager::selectItem(const QStringList &key)
{
    if (!hasItems())
        return;
    int found = 1;
    for (int r = 1; r < grdPositionList->Rows(); ++r) {
        bool same = true;
        for (qsizetype c = 0; c < kKeyColumns.size() && same; ++c)
            same = grdPositionList->cellText(r, kKeyColumns.at(c)) == key.value(c);
        if (same) {
            found = r;
            break;
        }
    }
    m_entering = true;
    grdPositionList->setRow(found);
    grdPositionList->setColSel(listColumn(kTitleColumn));
    m_entering = false;
    enterRow();
}

void frmPositionItemManager::addNewClicked()
{
    // A new item under the item above the current row: its item, type, PT # and title,
    // on the next page; no previous item.
    const int r = hasItems() ? grdPositionList->Row() : 1;
    const QStringList proposed{kItem, kPage, kType, kPt, kTitleColumn};
    fill(m_form, Read::ListRow, [this, r, &proposed](const QString &column) {
        if (r <= 1 || !proposed.contains(column))
            return QString();
        const QString above = grdPositionList->cellText(r - 1, column);
        return column == kPage ? QString::number(above.toLongLong() + 1) : above;
    });
    m_oldKey = {};
    m_frameVersion.clear();
    fmePositionFile->show();
    fmePositionFile->raise();
    box(ItemBox)->setFocus();
}

void frmPositionItemManager::editClicked()
{
    if (!hasItems())
        return;
    fill(m_form, Read::ListRow, [this](const QString &column) { return listed(column); });
    const QStringList key = listedKey();
    std::copy(key.begin(), key.end(), m_oldKey.begin());
    m_frameVersion.load(keyValues(key), listed(QStringLiteral("RowVersion")));
    fmePositionFile->show();
    fmePositionFile->raise();
    box(ItemBox)->setFocus();
}

void frmPositionItemManager::saveItem()
{
    bool failed = false;
    const qint64 code = frmBuildPosition::NextPositionCode(&failed);
    if (failed)
        return; // told; the frame stays open as typed
    const QStringList newKey{
        box(ItemBox)->text(), box(SlotBox)->text(), box(AddItemTypeBox)->text(), box(AddDupCountBox)->text()};
    const Db::Call call = declaredCall(kItemSave, m_form, nullptr,
        {{QStringLiteral("Code"), Db::Value::text(code == 0 ? QString() : QString::number(code))},
            {QStringLiteral("Status"), Db::Value::text(QStringLiteral("1"))},
            {QStringLiteral("Old Item"), Db::Value::text(m_oldKey[0])},
            {QStringLiteral("Old Page"), Db::Value::text(m_oldKey[1])},
            {QStringLiteral("Old Type"), Db::Value::text(m_oldKey[2])},
            {QStringLiteral("Old PT #"), Db::Value::text(m_oldKey[3])}});
    if (!Shell::RunCommand(QStringLiteral("Saving the item"), [this, &call, &newKey] {
            // The item as the list showed it (a new one has none): refused when it was
            // saved since, in another window or by another user, so that nothing saved
            // meanwhile is written over; the frame keeps what was typed.
            Db::Connection &c = SessionConnection();
            m_frameVersion.save(
                c, [&] { c.execute(call); }, keyValues(newKey));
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
    const Db::Call call = keyCall(QStringLiteral("sp_Position_Item_Delete"), listedKey());
    if (ShowMessage(QStringLiteral("Are you sure you want to delete this item?"), Ui::Msg::YesNo, kTitle)
        == Ui::Msg::AnswerYes) {
        if (Shell::RunCommand(QStringLiteral("Deleting the item"), [&call] { SessionConnection().execute(call); })) {
            // The list as stored (its empty message after the last item), on the row
            // that followed the deleted one.
            LoadPositionList();
            if (hasItems() && row > 1) {
                grdPositionList->setRow(std::min(row, grdPositionList->Rows() - 1));
                grdPositionList->setColSel(listColumn(kTitleColumn));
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
    // The new holder's version before the values the save writes back (grade and step).
    Shell::RunCommand(QStringLiteral("Reading the employee"), [&] {
        m_holderVersion.read(SessionConnection(), {Db::Value::text(employees.Code())});
        profile.GetEmployeeProfile(employees.Code());
    });
    box(EmpNumBox)->setText(profile.Empnum());
    box(EmpNameBox)->setText(joinedName(profile));
    box(PositionBox)->setText(gBuild->objPosition.GetItem(profile.PositionCode()));
    // The new holder's own grade and step, so that the save keeps them.
    box(GradeCurrentBox)->setText(profile.SalaryGrade());
    box(StepCurrentBox)->setText(profile.SalGradeStep());
    cmdSave->setEnabled(true);
}

void frmPositionItemManager::changeDepartment()
{
    cmdSave->setEnabled(true);
    Bindora::PickList &departments = gBuild->objDepartment;
    bool taken = false;
    Shell::RunCommand(QStringLiteral("The department list"), [&] { taken = departments.ShowList(QString(), true); });
    if (taken) {
        box(DeptCodeBox)->setText(departments.Code());
        box(DeptNameBox)->setText(departments.Name());
    }
}

void frmPositionItemManager::changeItemType()
{
    cmdSave->setEnabled(true);
    Bindora::PickList &types = gBuild->objEmployType;
    bool taken = false;
    Shell::RunCommand(QStringLiteral("The employment type list"), [&] { taken = types.ShowList(QString(), true); });
    if (taken)
        box(ItemTypeBox)->setText(types.Code());
}

void frmPositionItemManager::changeNature()
{
    Bindora::PickList &natures = gBuild->objSerRemarks;
    bool taken = false;
    Shell::RunCommand(QStringLiteral("The nature list"), [&] { taken = natures.ShowList(QString(), true); });
    if (taken) {
        box(NatureBox)->setText(natures.Code());
        box(NatureDescriptionBox)->setText(natures.GetItem(natures.Code()));
    }
}

void frmPositionItemManager::pickSalary(Box grade, Box step, QPushButton *save)
{
    save->setEnabled(true);
    auto &table = Shell::Form<frmSalaryTable>();
    table.setMode(1);
    table.ShowModal();
    if (table.Grade().isEmpty())
        return;
    box(grade)->setText(table.Grade());
    box(step)->setText(table.Step());
}

void frmPositionItemManager::saveDetails()
{
    if (!hasItems())
        return;
    Ui::DateBox *dateBox = effectivityDate();
    const QString date = dateBox->value();
    if (date != Core::BlankDate && !dateBox->date()) {
        ShowMessage(QStringLiteral("\"%1\" is not a complete, valid date. Please type it as mm/dd/yyyy, or clear it.")
                        .arg(date),
            Ui::Msg::OkOnly + Ui::Msg::Exclamation, kTitle);
        dateBox->setFocus();
        return;
    }
    cmdSave->setEnabled(false);
    QString page = box(PageBox)->text();
    const QString pageNumber = FormatAmount(page, 1);
    const Db::Call call = declaredCall(kDetailsSave, m_form, [this](const QString &column) { return listed(column); },
        {{QStringLiteral("Old Type"), Db::Value::text(m_oldItemType)},
            {QStringLiteral("Old PT #"), Db::Value::text(m_oldDupCount)},
            {QStringLiteral("Print Page"), Db::Value::number(pageNumber.toDouble())}});
    const QStringList saved{
        listed(kItem), listed(kPage), box(ItemTypeBox)->text().trimmed(), box(DupCountBox)->text().trimmed()};
    if (!Shell::RunCommand(QStringLiteral("Saving the employee details"), [this, &call] {
            // The item and its holder as shown: refused when either was saved since, in
            // another window or by another user (a holder's grade and step among them),
            // so that nothing saved meanwhile is written over.
            Db::Connection &c = SessionConnection();
            Db::Connection::Transaction scope(c);
            m_itemVersion.claim(c);
            if (!box(EmpNumBox)->text().isEmpty())
                m_holderVersion.claim(c);
            c.execute(call);
            scope.commit();
        })) {
        cmdSave->setEnabled(true); // nothing was saved: the clerk may try again
        return;
    }
    gBuild->objPosition.Refresh();
    ShowMessage(QStringLiteral("Employee details has been successfully saved."), Ui::Msg::OkOnly, kTitle);
    // The list as stored, on the saved item's row, which shows the item and its holder
    // again with the versions this save left.
    LoadPositionList();
    selectItem(saved);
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
