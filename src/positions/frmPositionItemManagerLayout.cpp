/*
 * Builds the position item manager's window: a button strip over a grid of positions, a details
 * panel of employee and position fields with closing Save and Close buttons, and a boxed add/edit
 * frame placed in the grid's own layout cell. Each field comes from box() or effectivityDate() and
 * is wrapped by captioned(), which takes its caption from m_form. The builders assign the button
 * members that connectDetails() and setFocusChain() use afterwards, so those two must run only
 * once the panel, closing buttons and list area exist. buildList() must also run before
 * buildListArea(), which lays out grdPositionList.
 */
#include "positions/frmPositionItemManager.h"

#include "platform/ui/DateBox.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FlexGrid.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

// The item manager's layout, part by part: the list with its button strip, the panel of
// Employee Details and Position Details, the add/edit frame over the list; their
// connections and the focus chain.

namespace {

using Ui::Field;

// One blue is shared by the section headings' text and the button strip's background.
const QString kBlue = QStringLiteral("#37699F");

// Auto-default is off so that Enter in a field does not press the button; the 26 by 23 default
// size is for the small "..." pickers.
QPushButton *commandButton(const QString &name, const QString &text, QWidget *parent, int width = 26, int height = 23)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setFixedSize(width, height);
    return b;
}

// The width of the wide command buttons.
int wideButton(const QWidget *parent)
{
    // The width of the longest strip caption plus 40 pixels of padding: a 90-pixel caption gives
    // 130-pixel buttons, and Save, Close and Cancel take 20 fewer.
    return parent->fontMetrics().horizontalAdvance(QStringLiteral("Add New Item...")) + 40;
}

QLabel *heading(const QString &text, const QString &name, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; color: %1; }").arg(kBlue));
    return l;
}

QHBoxLayout *rowLayout()
{
    auto *row = new QHBoxLayout;
    row->setSpacing(4);
    return row;
}

} // namespace

// A width of 0 leaves the control's width to the layout, so a stretch factor can widen it. The
// caption's height is fixed at its size hint and its text is bottom-aligned, so it sits tight
// above the control.
QVBoxLayout *frmPositionItemManager::captioned(
    QWidget *control, Field::Kind kind, int index, int width, QWidget *parent)
{
    control->setParent(parent);
    if (width > 0)
        control->setFixedWidth(width);
    auto *column = new QVBoxLayout;
    column->setSpacing(1);
    QLabel *caption = m_form.caption(kind, index, parent);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    caption->setFixedHeight(caption->sizeHint().height());
    column->addWidget(caption);
    column->addWidget(control);
    return column;
}

QVBoxLayout *frmPositionItemManager::captioned(Box box, int width, QWidget *parent)
{
    // The Box value doubles as the caption index, always of the Text kind.
    return captioned(this->box(box), Field::Kind::Text, box, width, parent);
}

QWidget *frmPositionItemManager::buildButtonStrip(QWidget *body)
{
    auto *strip = new QWidget(body);
    strip->setObjectName(QStringLiteral("Picture1"));
    strip->setStyleSheet(QStringLiteral("QWidget#Picture1 { background: %1; }").arg(kBlue));
    // A plain QWidget paints a style-sheet background only with this attribute; without it the
    // strip would stay unpainted.
    strip->setAttribute(Qt::WA_StyledBackground);
    const int wide = wideButton(strip);
    cmdAddNew = commandButton(QStringLiteral("cmdAddNew"), QStringLiteral("Add New Item..."), strip, wide, 36);
    cmdEdit = commandButton(QStringLiteral("cmdEdit"), QStringLiteral("Edit Item..."), strip, wide, 36);
    cmdRefresh = commandButton(QStringLiteral("cmdRefresh"), QStringLiteral("Refresh List"), strip, wide, 36);
    auto *stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(4, 5, 4, 5);
    stripLayout->setSpacing(4);
    stripLayout->addWidget(cmdAddNew);
    stripLayout->addWidget(cmdEdit);
    // The stretch pushes Refresh to the right end of the strip.
    stripLayout->addStretch(1);
    stripLayout->addWidget(cmdRefresh);
    connect(cmdAddNew, &QPushButton::clicked, this, &frmPositionItemManager::addNewClicked);
    connect(cmdEdit, &QPushButton::clicked, this, &frmPositionItemManager::editClicked);
    // Refresh reloads the list directly, with no confirmation step in between.
    connect(cmdRefresh, &QPushButton::clicked, this, &frmPositionItemManager::LoadPositionList);
    return strip;
}

void frmPositionItemManager::addEmployeeDetails(QVBoxLayout *details, QWidget *body)
{
    cmdChangeEmployee = commandButton(QStringLiteral("cmdChangeEmployee"), QStringLiteral("..."), body);
    cmdChangeDepartment = commandButton(QStringLiteral("cmdChangeDepartment"), QStringLiteral("..."), body);
    cmdSalaryTableCurrent = commandButton(QStringLiteral("cmdSalaryTableCurrent"), QStringLiteral("..."), body);
    auto *fromFile = new QLabel(QStringLiteral("from Employee File..."), body);
    fromFile->setObjectName(QStringLiteral("lblFromFile"));
    fromFile->setStyleSheet(QStringLiteral("QLabel { color: #C00000; font-style: italic; }"));

    details->addWidget(heading(QStringLiteral(" Employee Details "), QStringLiteral("fmeEmployee0"), body));
    auto *holder = rowLayout();
    holder->addLayout(captioned(EmpNumBox, 73, body));
    // Stretch factor 1 gives the name all the width the fixed 73-pixel number leaves.
    holder->addLayout(captioned(EmpNameBox, 0, body), 1);
    // Bottom alignment lines the button up with the boxes rather than their captions.
    holder->addWidget(cmdChangeEmployee, 0, Qt::AlignBottom);
    details->addLayout(holder);
    details->addLayout(captioned(PositionBox, 0, body));
    auto *department = rowLayout();
    department->addLayout(captioned(DeptCodeBox, 73, body));
    department->addLayout(captioned(DeptNameBox, 0, body), 1);
    department->addWidget(cmdChangeDepartment, 0, Qt::AlignBottom);
    details->addLayout(department);
    auto *ownGrade = rowLayout();
    ownGrade->addLayout(captioned(GradeCurrentBox, 68, body));
    ownGrade->addLayout(captioned(StepCurrentBox, 51, body));
    ownGrade->addWidget(cmdSalaryTableCurrent, 0, Qt::AlignBottom);
    ownGrade->addWidget(fromFile, 0, Qt::AlignBottom);
    // The trailing stretch keeps the grade row left-aligned, at the fixed widths set above.
    ownGrade->addStretch(1);
    details->addLayout(ownGrade);
}

void frmPositionItemManager::addPositionDetails(QVBoxLayout *details, QWidget *body)
{
    box(NatureDescriptionBox)->setStyleSheet(QStringLiteral("QLineEdit { background: #E2D0A0; }"));
    cmdShowSalaryTable = commandButton(QStringLiteral("cmdShowSalaryTable"), QStringLiteral("..."), body);
    cmdItemType = commandButton(QStringLiteral("cmdItemType"), QStringLiteral("..."), body);
    // A picture, no caption.
    cmdNatureList = commandButton(QStringLiteral("cmdNatureList"), QString(), body);
    // The icon comes from the running style, so it follows the platform's look.
    cmdNatureList->setIcon(body->style()->standardIcon(QStyle::SP_FileDialogContentsView));
    flscrDupCount = new QScrollBar(Qt::Horizontal, body);
    flscrDupCount->setObjectName(QStringLiteral("flscrDupCount"));
    // The scroll bar runs from 1 to 9999; connectDetails() copies its value into DupCountBox as
    // text.
    flscrDupCount->setRange(1, 9999);
    flscrDupCount->setFixedSize(26, 18);

    details->addWidget(heading(QStringLiteral(" Position Details "), QStringLiteral("fmeEmployee1"), body));
    auto *item = rowLayout();
    item->addLayout(captioned(GradeBox, 68, body));
    item->addLayout(captioned(StepBox, 51, body));
    item->addWidget(cmdShowSalaryTable, 0, Qt::AlignBottom);
    item->addSpacing(6);
    item->addLayout(captioned(ItemTypeBox, 45, body));
    item->addWidget(cmdItemType, 0, Qt::AlignBottom);
    item->addSpacing(6);
    item->addLayout(captioned(DupCountBox, 51, body));
    item->addWidget(flscrDupCount, 0, Qt::AlignBottom);
    item->addStretch(1);
    details->addLayout(item);
    auto *appointment = rowLayout();
    // The date control is captioned as a Date field, indexed by EffectivityDate rather than by a
    // Box value.
    appointment->addLayout(captioned(effectivityDate(), Field::Kind::Date, EffectivityDate, 0, body));
    appointment->addLayout(captioned(NatureBox, 44, body));
    appointment->addWidget(cmdNatureList, 0, Qt::AlignBottom);
    appointment->addLayout(captioned(NatureDescriptionBox, 0, body), 1);
    details->addLayout(appointment);

    // The print page, large, at the foot of the panel.
    Ui::EntryBox *page = box(PageBox);
    auto *pageCaption = new QLabel(QStringLiteral("Page"), body);
    // The caption's object name follows the lblLabel pattern with the PageBox number appended.
    pageCaption->setObjectName(QStringLiteral("lblLabel%1").arg(PageBox));
    pageCaption->setStyleSheet(QStringLiteral("QLabel { font: bold 14.25pt 'Tahoma'; }"));
    page->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    page->setFrame(false);
    page->setStyleSheet(QStringLiteral("QLineEdit { font: 30pt 'Arial Black'; color: #20538C; }"));
    page->setFixedSize(110, 56);
    // Only digits are accepted, and an empty page is still allowed by the validator.
    page->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), page));
    auto *printPage = rowLayout();
    printPage->addStretch(1);
    printPage->addWidget(pageCaption, 0, Qt::AlignVCenter);
    printPage->addWidget(page);
    // The stretch before the page row pushes it to the foot of the panel.
    details->addStretch(1);
    details->addLayout(printPage);
}

void frmPositionItemManager::addClosingButtons(QVBoxLayout *details, QWidget *body)
{
    const int wide = wideButton(body);
    // The leading spaces in the caption are part of the text itself.
    cmdSave = commandButton(QStringLiteral("cmdSave"), QStringLiteral("   Save"), body, wide - 20, 36);
    cmdExit = commandButton(QStringLiteral("cmdExit"), QStringLiteral("Close"), body, wide - 20, 36);
    auto *closing = rowLayout();
    closing->addStretch(1);
    closing->addWidget(cmdSave);
    closing->addWidget(cmdExit);
    details->addLayout(closing);
}

// Every button connected here must already exist, cmdSave included, which addClosingButtons()
// creates; connecting earlier would pass null senders.
void frmPositionItemManager::connectDetails()
{
    connect(cmdChangeEmployee, &QPushButton::clicked, this, &frmPositionItemManager::changeEmployee);
    connect(cmdChangeDepartment, &QPushButton::clicked, this, &frmPositionItemManager::changeDepartment);
    connect(cmdItemType, &QPushButton::clicked, this, &frmPositionItemManager::changeItemType);
    connect(cmdNatureList, &QPushButton::clicked, this, &frmPositionItemManager::changeNature);
    connect(cmdSalaryTableCurrent, &QPushButton::clicked, this,
        [this] { pickSalary(GradeCurrentBox, StepCurrentBox, cmdSave); });
    connect(cmdShowSalaryTable, &QPushButton::clicked, this, [this] { pickSalary(GradeBox, StepBox, cmdSave); });
    // Moving the scroll bar writes its value into DupCountBox and enables Save, e.g. value 3 sets
    // the text "3".
    connect(flscrDupCount, &QScrollBar::valueChanged, this, [this](int value) {
        box(DupCountBox)->setText(QString::number(value));
        cmdSave->setEnabled(true);
    });
    // The casts give the initializer list a single element type. Only these three fields enable
    // Save when their text changes.
    for (QLineEdit *typed : {static_cast<QLineEdit *>(effectivityDate()), static_cast<QLineEdit *>(box(NatureBox)),
             static_cast<QLineEdit *>(box(PageBox))})
        connect(typed, &QLineEdit::textChanged, this, [this] { cmdSave->setEnabled(true); });
    connect(cmdSave, &QPushButton::clicked, this, &frmPositionItemManager::saveDetails);
    connect(cmdExit, &QPushButton::clicked, this, [this] { Unload(); });
}

void frmPositionItemManager::buildList(QWidget *body)
{
    grdPositionList = new Ui::FlexGrid(body);
    grdPositionList->setObjectName(QStringLiteral("grdPositionList"));
    // The grid's events also pass through this window's event filter.
    grdPositionList->installEventFilter(this);
    connect(grdPositionList, &Ui::FlexGrid::currentCellChanged, this, [this](int row, int, int previousRow, int) {
        // enterRow() runs only when the current row changes, not on a column move within the same
        // row.
        if (row != previousRow)
            enterRow();
    });
}

QWidget *frmPositionItemManager::buildListArea(QWidget *body)
{
    auto *listArea = new QWidget(body);
    // The frame is built first because its size hint sets the list's minimum width below.
    buildItemFrame(listArea);

    // The frame shares the list's place, at its top; the list is wide enough for it.
    auto *listLayout = new QGridLayout(listArea);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->addWidget(grdPositionList, 0, 0);
    // The frame shares cell 0,0 with the list and is aligned to the top, so when shown it covers
    // the list's upper part.
    listLayout->addWidget(fmePositionFile, 0, 0, Qt::AlignTop);
    // The list is at least as wide as the frame and at least 400 pixels tall, so the frame never
    // overhangs it.
    grdPositionList->setMinimumSize(fmePositionFile->sizeHint().width(), 400);
    return listArea;
}

void frmPositionItemManager::buildItemFrame(QWidget *listArea)
{
    fmePositionFile = new QFrame(listArea);
    fmePositionFile->setObjectName(QStringLiteral("fmePositionFile"));
    fmePositionFile->setFrameShape(QFrame::Box);
    // Filling the background keeps the grid from showing through the frame.
    fmePositionFile->setAutoFillBackground(true);
    // The item description is forced to upper case as it is typed.
    box(DescriptionBox)->setUpperCase(true);
    const int wide = wideButton(listArea);
    cmdShowSalaryTablePrev
        = commandButton(QStringLiteral("cmdShowSalaryTablePrev"), QStringLiteral("..."), fmePositionFile);
    cmdSaveItem
        = commandButton(QStringLiteral("cmdSaveItem"), QStringLiteral("   Save"), fmePositionFile, wide - 20, 36);
    cmdCancel = commandButton(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), fmePositionFile, wide - 20, 36);

    auto *frameLayout = new QVBoxLayout(fmePositionFile);
    frameLayout->setContentsMargins(8, 6, 8, 8);
    frameLayout->setSpacing(6);
    auto *key = rowLayout();
    // The four key boxes share one 41-pixel width; the description then takes the rest of the row.
    for (Box b : {ItemBox, SlotBox, AddItemTypeBox, AddDupCountBox})
        key->addLayout(captioned(b, 41, fmePositionFile));
    key->addLayout(captioned(DescriptionBox, 0, fmePositionFile), 1);
    frameLayout->addLayout(key);
    auto *title = heading(QStringLiteral(" Previous Item"), QStringLiteral("txtTitle"), fmePositionFile);
    frameLayout->addWidget(title);
    auto *previous = rowLayout();
    previous->addLayout(captioned(PrevItemBox, 41, fmePositionFile));
    previous->addLayout(captioned(PrevSlotBox, 41, fmePositionFile));
    previous->addLayout(captioned(PrevGradeBox, 68, fmePositionFile));
    previous->addLayout(captioned(PrevStepBox, 53, fmePositionFile));
    previous->addWidget(cmdShowSalaryTablePrev, 0, Qt::AlignBottom);
    previous->addStretch(1);
    previous->addWidget(cmdSaveItem, 0, Qt::AlignBottom);
    previous->addWidget(cmdCancel, 0, Qt::AlignBottom);
    frameLayout->addLayout(previous);
    connect(cmdShowSalaryTablePrev, &QPushButton::clicked, this,
        [this] { pickSalary(PrevGradeBox, PrevStepBox, cmdSaveItem); });
    connect(cmdSaveItem, &QPushButton::clicked, this, &frmPositionItemManager::saveItem);
    // Cancel only hides the frame; whatever was typed stays in its boxes.
    connect(cmdCancel, &QPushButton::clicked, fmePositionFile, &QWidget::hide);
}

void frmPositionItemManager::setFocusChain()
{
    // The list first, then the panel from top to bottom, then the frame.
    const std::vector<QWidget *> chain{grdPositionList, cmdAddNew, cmdEdit, cmdRefresh, box(EmpNumBox), box(EmpNameBox),
        cmdChangeEmployee, box(PositionBox), box(DeptCodeBox), box(DeptNameBox), cmdChangeDepartment,
        box(GradeCurrentBox), box(StepCurrentBox), cmdSalaryTableCurrent, box(GradeBox), box(StepBox),
        cmdShowSalaryTable, box(ItemTypeBox), cmdItemType, box(DupCountBox), flscrDupCount, effectivityDate(),
        box(NatureBox), cmdNatureList, box(NatureDescriptionBox), box(PageBox), cmdSave, cmdExit, box(ItemBox),
        box(SlotBox), box(AddItemTypeBox), box(AddDupCountBox), box(DescriptionBox), box(PrevItemBox), box(PrevSlotBox),
        box(PrevGradeBox), box(PrevStepBox), cmdShowSalaryTablePrev, cmdSaveItem, cmdCancel};
    // Starting at 1 links each widget to the next one, pair by pair: 40 widgets give 39
    // setTabOrder calls.
    for (std::size_t i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}
