#include "positions/frmBuildPosition.h"

#include "bindora/clsBindora.h"
#include "platform/db/Connection.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Twips.h"
#include "shell/CommandGuard.h"
#include "shell/WindowKit.h"
#include "shell/modGridFunctions.h"
#include "shell/modMirrane.h"
#include "shell/modMirraneMiscs.h"

#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>

namespace {

const QString kTitle = QStringLiteral("Calvor Program");
const QString kAddCaption = QStringLiteral("Add Position");
const QString kAllColumns
    = QStringLiteral("(0)(1)(2)(3)(4)(5)(6)(7)(8)(9)(10)(11)(12)(13)(14)(15)(16)(17)(18)(19)(20)(21)(22)(23)");

// Places a control in its container, in twips.
void at(QWidget *control, int left, int top, int width, int height)
{
    const QWidget &on = *control;
    control->setGeometry(Ui::twipsToPixels(left, on), Ui::twipsToPixels(top, on, Qt::Vertical),
        Ui::twipsToPixels(width, on), Ui::twipsToPixels(height, on, Qt::Vertical));
}

QLabel *label(const QString &text, QWidget *parent, int left, int top, int width = 1100, int height = 255)
{
    auto *l = new QLabel(text, parent);
    at(l, left, top, width, height);
    return l;
}

QPushButton *button(const QString &name, const QString &caption, QWidget *parent, int left, int top)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    at(b, left, top, 1290, 570);
    return b;
}

QToolButton *pictureButton(const QString &name, QWidget *parent, int left, int top)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setIcon(parent->style()->standardIcon(QStyle::SP_FileDialogContentsView));
    at(b, left, top, 375, 315);
    return b;
}

} // namespace

frmBuildPosition::frmBuildPosition()
    : MirraneWindow(Placement::Child)
{
    setWindowTitle(QStringLiteral("Position Build File"));
}

void frmBuildPosition::setupControls(QWidget *body)
{
    body->setFont(QFont(QStringLiteral("Tahoma"), 8));
    body->setFixedSize(Ui::twipsToPixels(10185, *body), Ui::twipsToPixels(7695 - 300, *body, Qt::Vertical));

    auto *band = label(QStringLiteral(" Position Build File Maintenance"), body, 120, 105, 9975, 435);
    band->setStyleSheet(QStringLiteral("QLabel { background: #37699F; color: palette(highlighted-text);"
                                       " font: bold 15.75pt 'Tahoma'; border: 1px solid black; }"));
    auto *instruction
        = label(QStringLiteral("Enter the Position Code  or Current Item  # to view the position record details and "
                               "employee list accordingly. You can add a new position by clicking on the [Add "
                               "Position] button located at the right corner of this window."),
            body, 150, 660, 8475, 495);
    instruction->setWordWrap(true);
    instruction->setStyleSheet(QStringLiteral("QLabel { font-size: 7pt; }"));
    auto *note = label(
        QStringLiteral("NOTE: With regards to Plantilla, just put the number of Slots when you need to add additional "
                       "slots for a particular item. However, in case the particular position title (e.g. "
                       "ADMINISTRATIVE OFFICER I, CLERK I, NURSE I, etc.) have several Slots but each has different "
                       "Item #, you need to add a NEW position record. After adding, you will be given a new position "
                       "code. All you have to do is to enter the description of the Item and fill up the remaining "
                       "fields."),
        body, 165, 1245, 8385, 855);
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("QLabel { color: #9A5323; font-size: 7pt; }"));

    cmdAdd = button(QStringLiteral("cmdAdd"), kAddCaption, body, 8775, 720);
    cmdSaveAll = button(QStringLiteral("cmdSaveAll"), QStringLiteral("   Save"), body, 8775, 1410);
    cmdExit = button(QStringLiteral("cmdExit"), QStringLiteral("[Esc]  Close"), body, 8775, 6400);
    connect(cmdAdd, &QPushButton::clicked, this, &frmBuildPosition::addClicked);
    connect(cmdSaveAll, &QPushButton::clicked, this, &frmBuildPosition::save);
    connect(cmdExit, &QPushButton::clicked, this, [this] { Unload(); });

    auto *tabs = new QTabWidget(body);
    tabs->setObjectName(QStringLiteral("SSTab1"));
    at(tabs, 120, 2310, 8505, 4980);
    auto *page = new QWidget;
    tabs->addTab(page, QStringLiteral("Position File Details"));

    auto *panel = new QWidget(page);
    panel->setAutoFillBackground(true);
    panel->setStyleSheet(QStringLiteral("QWidget#panel { background: #C0C0C0; }"));
    panel->setObjectName(QStringLiteral("panel"));
    at(panel, 60, 60, 8370, 2055);

    txtFileValue.assign(10, nullptr);
    const auto box = [this](int n, QWidget *parent, int left, int top, int width = 720) {
        auto *b = new Ui::EntryBox(parent);
        b->setObjectName(QStringLiteral("txtFileValue%1").arg(n));
        at(b, left, top, width, 315);
        b->installEventFilter(this);
        connect(b, &QLineEdit::textChanged, this, [this] { cmdSaveAll->setEnabled(true); });
        txtFileValue[n] = b;
    };
    label(QStringLiteral("Code"), panel, 150, 285);
    box(0, panel, 1860, 195, 1575);
    cmdLookUp = pictureButton(QStringLiteral("cmdLookUp"), panel, 3435, 195);
    connect(cmdLookUp, &QToolButton::clicked, this, &frmBuildPosition::lookUpClicked);
    chkStatus = new QCheckBox(QStringLiteral("Active Position"), panel);
    chkStatus->setObjectName(QStringLiteral("chkStatus"));
    at(chkStatus, 4320, 225, 1695, 255);
    label(QStringLiteral("Description"), panel, 150, 585);
    box(1, panel, 1860, 555, 6345);

    auto *current = new QGroupBox(QStringLiteral(" Current Settings "), panel);
    current->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; color: #C04000; }"
                                          " QLabel { font-weight: normal; color: black; font-size: 7pt; }"));
    at(current, 105, 915, 4545, 1035);
    label(QStringLiteral("Item #"), current, 120, 240, 1000);
    box(2, current, 1155, 210);
    cmdPerItemList = pictureButton(QStringLiteral("cmdPerItemList"), current, 1890, 210);
    connect(cmdPerItemList, &QToolButton::clicked, this, &frmBuildPosition::perItemClicked);
    label(QStringLiteral("Salary Grade"), current, 120, 600, 1000);
    box(3, current, 1155, 570);
    label(QStringLiteral("# of Slots"), current, 2700, 240, 1100);
    box(4, current, 3855, 210);
    label(QStringLiteral("Initial Step"), current, 2700, 600, 1100);
    box(5, current, 3855, 570);

    auto *previous = new QGroupBox(QStringLiteral(" Previous Settings "), panel);
    previous->setStyleSheet(QStringLiteral("QGroupBox { color: #C04000; } QLabel { color: black; font-size: 7pt; }"));
    at(previous, 4710, 915, 3510, 1035);
    label(QStringLiteral("Item #"), previous, 120, 240, 1000);
    box(6, previous, 1155, 210);
    label(QStringLiteral("Salary Grade"), previous, 120, 600, 1000);
    box(7, previous, 1155, 570);
    label(QStringLiteral("# of Slots"), previous, 1950, 240, 850);
    box(8, previous, 2805, 210);
    label(QStringLiteral("Initial Step"), previous, 1950, 600, 850);
    box(9, previous, 2805, 570);
    txtFileValue[0]->setMaxLength(20);
    txtFileValue[1]->setMaxLength(200);
    for (const int n : {2, 6})
        txtFileValue[n]->setMaxLength(20);
    for (const int n : {3, 4, 5, 7, 8, 9})
        txtFileValue[n]->setMaxLength(10);

    grdMain = new Ui::FlexGrid(page);
    grdMain->setObjectName(QStringLiteral("grdMain"));
    at(grdMain, 60, 2160, 8370, 2730);
    lblTaken = new QLabel(QStringLiteral("Slots taken: "), page);
    lblTaken->setObjectName(QStringLiteral("lblTaken"));
    lblTaken->setStyleSheet(QStringLiteral("QLabel { color: red; font-weight: bold; }"));
    at(lblTaken, 105, 4650, 2610, 225);
    lblTaken->lower(); // under the grid, which covers it unless the grid is short

    setTabOrder(txtFileValue[0], txtFileValue[1]);
}

void frmBuildPosition::onLoad()
{
    Shell::PlaceOnMainWindow(*this, 3);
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

void frmBuildPosition::ClearPositionFields()
{
    // By the controls' names: every text box but the search box blanks, every check box
    // clears.
    for (QWidget *control : body()->findChildren<QWidget *>()) {
        const QString name = control->objectName();
        const QString kind = name.left(3).toUpper();
        if (kind == QLatin1String("TXT") && name != QLatin1String("txtSearchCode")) {
            if (auto *text = qobject_cast<QLineEdit *>(control))
                text->setText(QString());
        } else if (kind == QLatin1String("CHK")) {
            if (auto *check = qobject_cast<QCheckBox *>(control))
                check->setChecked(false);
        }
    }
}

qint64 frmBuildPosition::NextPositionCode()
{
    qint64 code = 0;
    bool read = false;
    Shell::RunCommand(QStringLiteral("Reading the next position code"), [&] {
        Db::Recordset next = SessionConnection().open(Db::Call(QStringLiteral("sp_Mirrane_NextPositionCode")));
        if (!next.eof()) {
            code = next.integer("NewCode");
            read = true;
        }
    });
    if (!read) {
        ShowMessage(QStringLiteral("WARNING! Can't add new position."), Ui::Msg::OkOnly, kTitle);
        return 0;
    }
    return code;
}

void frmBuildPosition::ChangeOperation(int operation)
{
    m_operation = operation;
    if (operation == Add) {
        ClearPositionFields();
        const qint64 code = NextPositionCode();
        m_proposedCode = QString::number(code);
        txtFileValue[0]->setText(m_proposedCode);
        chkStatus->setChecked(true);
        txtFileValue[0]->setEnabled(false);
        cmdSaveAll->setEnabled(false);
    } else if (operation == View) {
        ClearPositionFields();
        cmdSaveAll->setEnabled(false);
        txtFileValue[0]->setEnabled(true);
        txtFileValue[0]->setFocus();
    }
}

Db::Recordset frmBuildPosition::GetPositionEmployees(const QString &code)
{
    Db::Recordset set
        = SessionConnection().open(Db::Call(QStringLiteral("sp_Position_Item_Employees"), {Db::Value::text(code)}));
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
    if (record.eof()) {
        ClearPositionFields();
        m_proposedCode.clear();
        return false;
    }
    const char *columns[] = {"Code", "Description", "Item", "ItemCount", "ItemPrev", "ItemPrevCount", "SalaryGrade",
        "SalaryStep", "SalaryGradePrev", "SalaryStepPrev"};
    const int boxes[] = {0, 1, 2, 4, 6, 8, 3, 5, 7, 9};
    for (int i = 0; i < 10; ++i)
        txtFileValue[boxes[i]]->setText(record.text(columns[i]));
    chkStatus->setChecked(record.text("Status").trimmed().toInt() != 0);
    // A position found while adding is the one a save then writes.
    m_proposedCode.clear();
    return true;
}

void frmBuildPosition::showHolders(Db::Recordset holders, int heightFound, int heightEmpty)
{
    FillGrid(*grdMain, holders, kAllColumns, QString());
    const int widths[] = {1000, 1300, 3500, 1000, 1500};
    for (int c = 0; c < 5; ++c)
        grdMain->setColWidth(c, widths[c]);
    lblTaken->setText(QStringLiteral("Slots taken: %1").arg(QStringLiteral(" %1").arg(grdMain->Rows() - 1)));
    const QRect place = grdMain->geometry();
    if (!grdMain->TextMatrix(1, 0).isEmpty()) {
        grdMain->setGeometry(
            place.x(), place.y(), place.width(), Ui::twipsToPixels(heightFound, *grdMain, Qt::Vertical));
    } else {
        grdMain->setGeometry(
            place.x(), place.y(), place.width(), Ui::twipsToPixels(heightEmpty, *grdMain, Qt::Vertical));
        grdMain->setColWidth(0, 8000);
    }
    grdMain->viewport()->update();
}

void frmBuildPosition::LoadPositionByCode()
{
    Shell::RunCommand(QStringLiteral("Looking the position up"), [this] {
        Db::Recordset record = SessionConnection().open(
            Db::Call(QStringLiteral("sp_GetPositionDetails"), {Db::Value::text(txtFileValue[0]->text())}));
        if (!showRecord(record))
            return;
        // The grid is 4275 twips high with holders, 4560 without, as laid out.
        showHolders(GetPositionEmployees(txtFileValue[0]->text()), 4275 - 300, 4560 - 300);
    });
}

void frmBuildPosition::LoadPositionByItem()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Shell::RunCommand(QStringLiteral("Looking the item up"), [this] {
        Db::Recordset record = SessionConnection().open(
            Db::Call(QStringLiteral("sp_GetPositionDetails_ByItem"), {Db::Value::text(txtFileValue[2]->text())}));
        if (!showRecord(record))
            return;
        showHolders(GetPositionEmployeesPerItem(txtFileValue[2]->text()), 2445 - 300, 2730 - 300);
    });
    QApplication::restoreOverrideCursor();
}

void frmBuildPosition::addClicked()
{
    if (cmdAdd->text() == kAddCaption) {
        cmdAdd->setText(QStringLiteral("Cancel"));
        ChangeOperation(Add);
        txtFileValue[1]->setFocus();
    } else {
        cmdAdd->setText(kAddCaption);
        ChangeOperation(View);
        txtFileValue[0]->setFocus();
    }
}

void frmBuildPosition::lookUpClicked()
{
    Bindora::PickList &positions = gBuild->objPosition;
    bool taken = false;
    Shell::RunCommand(QStringLiteral("The position list"), [&] { taken = positions.ShowList(QString(), true); });
    if (!taken)
        return;
    txtFileValue[0]->setText(positions.Code());
    txtFileValue[1]->setText(positions.GetItem(positions.Code()));
    LoadPositionByCode();
    if (txtFileValue[0]->isEnabled())
        txtFileValue[0]->setFocus();
}

void frmBuildPosition::perItemClicked()
{
    if (txtFileValue[2]->text().isEmpty()) {
        ShowMessage(QStringLiteral("Please enter the item number to view."), Ui::Msg::OkOnly, QString());
        return;
    }
    LoadPositionByItem();
    if (txtFileValue[2]->isEnabled())
        txtFileValue[2]->setFocus();
}

bool frmBuildPosition::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *box = qobject_cast<Ui::EntryBox *>(watched);
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (box && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            if (box == txtFileValue[0]) {
                if (gBuild->objPosition.GetItem(box->text()) != QLatin1String("UNKNOWN"))
                    LoadPositionByCode();
            } else if (box == txtFileValue[2]) {
                perItemClicked();
            }
            box->selectAll();
            return true;
        }
        if (box && key == Qt::Key_F3) {
            lookUpClicked();
            return true;
        }
    } else if (event->type() == QEvent::FocusIn && watched == txtFileValue[0]) {
        QMetaObject::invokeMethod(txtFileValue[0], &QLineEdit::selectAll, Qt::QueuedConnection);
    }
    return MirraneWindow::eventFilter(watched, event);
}

void frmBuildPosition::save()
{
    // Description, status, current item and slots, previous item and slots, current
    // grade and step, previous grade and step.
    QList<Db::Value> values{Db::Value::text(txtFileValue[1]->text()),
        Db::Value::text(chkStatus->isChecked() ? QStringLiteral("1") : QStringLiteral("0"))};
    for (const int n : {2, 4, 6, 8, 3, 5, 7, 9})
        values << Db::Value::text(txtFileValue[n]->text());

    // An add still showing its proposed code adds; a found position is saved as itself.
    const bool adding = m_operation == Add && !m_proposedCode.isEmpty();
    QString savedCode;
    const bool saved = Shell::RunCommand(QStringLiteral("Saving the position"), [&] {
        Db::Call call(adding ? QStringLiteral("sp_Mirrane_AddBuildPosition") : QStringLiteral("sp_SaveBuildPosition"));
        if (!adding)
            call << Db::Value::text(txtFileValue[0]->text());
        for (const Db::Value &value : values)
            call << value;
        Db::Recordset result = SessionConnection().execute(call);
        savedCode = adding ? result.text("Code") : txtFileValue[0]->text();
    });
    if (!saved)
        return; // the record stays on screen as typed
    gBuild->objPosition.Refresh();
    if (adding && savedCode != m_proposedCode) {
        ShowMessage(QStringLiteral("Code %1 was taken by another position meanwhile; this position has been saved "
                                   "under code %2.")
                        .arg(m_proposedCode, savedCode),
            Ui::Msg::OkOnly + Ui::Msg::Information, kTitle);
    }
    ChangeOperation(View);
    cmdAdd->setText(kAddCaption);
}
