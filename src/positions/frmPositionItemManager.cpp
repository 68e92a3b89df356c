#include "positions/frmPositionItemManager.h"

#include "bindora/clsBindora.h"
#include "employee/clsEmployeeProfile.h"
#include "platform/core/Convert.h"
#include "platform/db/Connection.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Twips.h"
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
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>

namespace {

const QString kTitle = QStringLiteral("Calvor Program");
const QString kAllColumns
    = QStringLiteral("(0)(1)(2)(3)(4)(5)(6)(7)(8)(9)(10)(11)(12)(13)(14)(15)(16)(17)(18)(19)(20)(21)(22)(23)");
const QString kBlue = QStringLiteral("#37699F");

void at(QWidget *control, int left, int top, int width, int height)
{
    const QWidget &on = *control;
    control->setGeometry(Ui::twipsToPixels(left, on), Ui::twipsToPixels(top, on, Qt::Vertical),
        Ui::twipsToPixels(width, on), Ui::twipsToPixels(height, on, Qt::Vertical));
}

// A caption above a box, never narrower than its text.
void caption(const QString &text, QWidget *parent, int left, int top, int width = 1500)
{
    auto *l = new QLabel(text, parent);
    at(l, left, top - 240, width, 225);
    if (l->sizeHint().width() > l->width())
        l->resize(l->sizeHint().width(), l->height());
}

template <class Box = QLineEdit>
Box *box(const QString &name, QWidget *parent, int left, int top, int width, int height = 330, bool locked = true)
{
    auto *b = new Box(parent);
    b->setObjectName(name);
    b->setReadOnly(locked);
    at(b, left, top, width, height);
    return b;
}

QPushButton *button(
    const QString &name, const QString &text, QWidget *parent, int left, int top, int width = 390, int height = 345)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    at(b, left, top, width, height);
    return b;
}

QLabel *heading(const QString &text, QWidget *parent, int left, int top)
{
    auto *l = new QLabel(text, parent);
    l->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; color: %1; }").arg(kBlue));
    at(l, left, top, 3000, 255);
    return l;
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
{
    setWindowTitle(QStringLiteral("Position Item Manager"));
}

void frmPositionItemManager::setupControls(QWidget *body)
{
    body->setFont(QFont(QStringLiteral("Tahoma"), 8));
    body->setFixedSize(Ui::twipsToPixels(12375, *body), Ui::twipsToPixels(7785 - 400, *body, Qt::Vertical));

    grdPositionList = new Ui::FlexGrid(body);
    grdPositionList->setObjectName(QStringLiteral("grdPositionList"));
    at(grdPositionList, 165, 135, 7035, 6390);
    grdPositionList->installEventFilter(this);
    connect(grdPositionList, &Ui::FlexGrid::currentCellChanged, this, [this](int row, int, int previousRow, int) {
        if (row != previousRow)
            enterRow();
    });

    auto *strip = new QWidget(body);
    strip->setObjectName(QStringLiteral("Picture1"));
    strip->setStyleSheet(QStringLiteral("QWidget#Picture1 { background: %1; }").arg(kBlue));
    strip->setAttribute(Qt::WA_StyledBackground);
    at(strip, 135, 6525, 7035, 720);
    cmdAddNew = button(QStringLiteral("cmdAddNew"), QStringLiteral("Add New Item..."), strip, 60, 75, 1830, 570);
    cmdEdit = button(QStringLiteral("cmdEdit"), QStringLiteral("Edit Item..."), strip, 1920, 75, 1830, 570);
    cmdRefresh = button(QStringLiteral("cmdRefresh"), QStringLiteral("Refresh List"), strip, 5400, 75, 1530, 570);
    connect(cmdAddNew, &QPushButton::clicked, this, &frmPositionItemManager::addNewClicked);
    connect(cmdEdit, &QPushButton::clicked, this, &frmPositionItemManager::editClicked);
    connect(cmdRefresh, &QPushButton::clicked, this, &frmPositionItemManager::LoadPositionList);

    // Employee Details
    heading(QStringLiteral(" Employee Details "), body, 7365, 915);
    caption(QStringLiteral("Employee ID"), body, 7365, 1455);
    txtEmpnum = box(QStringLiteral("txtEmpnum"), body, 7365, 1455, 1095);
    caption(QStringLiteral("Name"), body, 8550, 1455, 3210);
    txtEmpName = box(QStringLiteral("txtEmpName"), body, 8550, 1455, 3210);
    cmdChangeEmployee = button(QStringLiteral("cmdChangeEmployee"), QStringLiteral("..."), body, 11775, 1440);
    caption(QStringLiteral("Current Position"), body, 7350, 2160);
    txtPosition = box(QStringLiteral("txtPosition"), body, 7350, 2160, 4800);
    caption(QStringLiteral("Dept. Code"), body, 7365, 2835);
    txtDeptCode = box(QStringLiteral("txtDeptCode"), body, 7365, 2835, 1095);
    caption(QStringLiteral("Department Name"), body, 8550, 2835, 3210);
    txtDeptName = box(QStringLiteral("txtDeptName"), body, 8550, 2835, 3210);
    cmdChangeDepartment = button(QStringLiteral("cmdChangeDepartment"), QStringLiteral("..."), body, 11775, 2820);
    caption(QStringLiteral("Salary Grade"), body, 7350, 3525, 1020);
    txtSalaryGradeCurrent = box(QStringLiteral("txtSalaryGradeCurrent"), body, 7350, 3525, 1020);
    caption(QStringLiteral("Step"), body, 8490, 3525, 765);
    txtSalaryStepCurrent = box(QStringLiteral("txtSalaryStepCurrent"), body, 8490, 3525, 765);
    cmdSalaryTableCurrent = button(QStringLiteral("cmdSalaryTableCurrent"), QStringLiteral("..."), body, 9285, 3510);
    auto *fromFile = new QLabel(QStringLiteral("from Employee File..."), body);
    fromFile->setStyleSheet(QStringLiteral("QLabel { color: #C00000; font-style: italic; }"));
    at(fromFile, 9750, 3570, 2200, 255);

    // Position Details
    heading(QStringLiteral(" Position Details "), body, 7365, 3990);
    caption(QStringLiteral("Salary Grade"), body, 7350, 4635, 1020);
    txtSalaryGrade = box(QStringLiteral("txtSalaryGrade"), body, 7350, 4635, 1020);
    caption(QStringLiteral("Step"), body, 8490, 4635, 765);
    txtSalaryStep = box(QStringLiteral("txtSalaryStep"), body, 8490, 4635, 765);
    cmdShowSalaryTable = button(QStringLiteral("cmdShowSalaryTable"), QStringLiteral("..."), body, 9285, 4635);
    caption(QStringLiteral("Type"), body, 9825, 4635, 675);
    txtItemType = box(QStringLiteral("txtItemType"), body, 9825, 4635, 675);
    cmdItemType = button(QStringLiteral("cmdItemType"), QStringLiteral("..."), body, 10515, 4635);
    caption(QStringLiteral("PT #"), body, 10980, 4635, 765);
    txtDupCount = box(QStringLiteral("txtDupCount"), body, 10980, 4635, 765);
    flscrDupCount = new QScrollBar(Qt::Horizontal, body);
    flscrDupCount->setObjectName(QStringLiteral("flscrDupCount"));
    flscrDupCount->setRange(1, 9999);
    at(flscrDupCount, 11775, 4695, 360, 255);
    caption(QStringLiteral("Effectivity Date"), body, 7350, 5385, 1170);
    dtpEffectivityDate = new Ui::DateBox(body);
    dtpEffectivityDate->setObjectName(QStringLiteral("dtpEffectivityDate"));
    at(dtpEffectivityDate, 7350, 5385, 1170, 300);
    caption(QStringLiteral("Nature"), body, 8790, 5385, 555);
    txtNature = box<Ui::EntryBox>(QStringLiteral("txtNature"), body, 8790, 5385, 555, 300, false);
    txtNature->setMaxLength(20);
    cmdNatureList = button(QStringLiteral("cmdNatureList"), QStringLiteral("..."), body, 9360, 5385, 390, 300);
    lblDescription = box(QStringLiteral("lblDescription"), body, 9765, 5385, 2370, 300);
    lblDescription->setStyleSheet(QStringLiteral("QLineEdit { background: #E2D0A0; }"));
    auto *pageCaption = new QLabel(QStringLiteral("Page"), body);
    pageCaption->setStyleSheet(QStringLiteral("QLabel { font: bold 14.25pt 'Tahoma'; }"));
    at(pageCaption, 9870, 6030, 900, 400);
    txtPage = box(QStringLiteral("txtPage"), body, 10740, 5715, 1455, 765, false);
    txtPage->setMaxLength(4);
    txtPage->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtPage->setFrame(false);
    txtPage->setStyleSheet(QStringLiteral("QLineEdit { font: 30pt 'Arial Black'; color: #20538C; }"));
    txtPage->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtPage));
    cmdSave = button(QStringLiteral("cmdSave"), QStringLiteral("   Save"), body, 9420, 6570, 1290, 570);
    cmdExit = button(QStringLiteral("cmdExit"), QStringLiteral("Close"), body, 10845, 6570, 1290, 570);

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

    // The add/edit frame, over the list.
    fmePositionFile = new QFrame(body);
    fmePositionFile->setObjectName(QStringLiteral("fmePositionFile"));
    fmePositionFile->setFrameShape(QFrame::Box);
    fmePositionFile->setAutoFillBackground(true);
    at(fmePositionFile, 135, 150, 8085, 1845);
    const auto frameBox = [this](const QString &name, const QString &text, int left, int top, int width) {
        caption(text, fmePositionFile, left, top, width);
        auto *b = box<Ui::EntryBox>(name, fmePositionFile, left, top, width, 330, false);
        b->setMaxLength(20);
        return b;
    };
    txtItem = frameBox(QStringLiteral("txtItem"), QStringLiteral("Item"), 120, 495, 615);
    txtSlot = frameBox(QStringLiteral("txtSlot"), QStringLiteral("Page"), 930, 495, 615);
    txtAddItemType = frameBox(QStringLiteral("txtAddItemType"), QStringLiteral("Type"), 1725, 495, 615);
    txtAddDupCount = frameBox(QStringLiteral("txtAddDupCount"), QStringLiteral("PT #"), 2535, 495, 615);
    txtDescription = frameBox(QStringLiteral("txtDescription"), QStringLiteral("Position Title"), 3345, 495, 4620);
    txtDescription->setMaxLength(200);
    txtDescription->setUpperCase(true);
    heading(QStringLiteral(" Previous Item"), fmePositionFile, 240, 900)->setObjectName(QStringLiteral("txtTitle"));
    txtPrevItem = frameBox(QStringLiteral("txtPrevItem"), QStringLiteral("Item"), 120, 1395, 615);
    txtPrevSlot = frameBox(QStringLiteral("txtPrevSlot"), QStringLiteral("Page"), 930, 1395, 615);
    caption(QStringLiteral("Salary Grade"), fmePositionFile, 1710, 1395, 1020);
    txtPrevSalaryGrade = box(QStringLiteral("txtPrevSalaryGrade"), fmePositionFile, 1710, 1395, 1020);
    caption(QStringLiteral("Step"), fmePositionFile, 2850, 1395, 795);
    txtPrevSalaryStep = box(QStringLiteral("txtPrevSalaryStep"), fmePositionFile, 2850, 1395, 795);
    cmdShowSalaryTablePrev
        = button(QStringLiteral("cmdShowSalaryTablePrev"), QStringLiteral("..."), fmePositionFile, 3645, 1395);
    cmdSaveItem
        = button(QStringLiteral("cmdSaveItem"), QStringLiteral("   Save"), fmePositionFile, 5280, 1080, 1290, 555);
    cmdCancel = button(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), fmePositionFile, 6675, 1080, 1290, 555);
    connect(cmdShowSalaryTablePrev, &QPushButton::clicked, this,
        [this] { pickSalary(txtPrevSalaryGrade, txtPrevSalaryStep, cmdSaveItem); });
    connect(cmdSaveItem, &QPushButton::clicked, this, &frmPositionItemManager::saveItem);
    connect(cmdCancel, &QPushButton::clicked, fmePositionFile, &QWidget::hide);
    fmePositionFile->hide();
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
    Db::Recordset set = SessionConnection().open(Db::Call(QStringLiteral("sp_Position_EmployeesList")));
    set.closeKeepingRows();
    return set;
}

void frmPositionItemManager::LoadPositionList()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    grdPositionList->setRedraw(false);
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
    grdPositionList->setRedraw(true);
    QApplication::restoreOverrideCursor();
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
    const qint64 code = frmBuildPosition::NextPositionCode();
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
    if (!Shell::RunCommand(QStringLiteral("Saving the item"), [&call] { SessionConnection().execute(call); }))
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
    if (!Shell::RunCommand(
            QStringLiteral("Saving the employee details"), [&call] { SessionConnection().execute(call); })) {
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
