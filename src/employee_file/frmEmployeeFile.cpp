#include "employee_file/frmEmployeeFile.h"

#include "bindora/clsBindora.h"
#include "employee/clsAge.h"
#include "employee/clsEmployeeProfile.h"
#include "employee_file/EmployeeFileFields.h"
#include "employee_file/EmployeeSubLists.h"
#include "employee_file/RateConversion.h"
#include "platform/core/Clock.h"
#include "platform/core/Convert.h"
#include "platform/db/Call.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyboardMovement.h"
#include "platform/ui/MemoBox.h"
#include "server/Migrations.h"
#include "setup/clsCompanySetup.h"
#include "setup/clsPayrollSetup.h"
#include "shell/CommandGuard.h"
#include "shell/WindowKit.h"
#include "shell/WindowRegistry.h"
#include "shell/frmMainMDIMirrane.h"
#include "shell/modEmployeeLists.h"
#include "shell/modGridFunctions.h"
#include "shell/modMirrane.h"
#include "shell/modMirraneMiscs.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using EmployeeFile::EmployeeFileState;
using EmployeeFile::RateBasis;
using Ui::Field;
using Kind = Ui::Field::Kind;

namespace {

const QString kTitle = QStringLiteral("Employee Profile");
const QString kAddCaption = QStringLiteral("[F5]") + QString(21, QLatin1Char(' ')) + QStringLiteral("Add Employee");
const QString kCancelCaption = QStringLiteral("Cancel");
using namespace EmployeeFile;
constexpr int kTextBoxes = BoxCount;
constexpr int kLeaveRemark = LeaveRemarkBox;

// The rate boxes by set (basic, lecture, laboratory) and unit (monthly .. per minute).
constexpr int kRates[3][4] = {{35, 34, 33, 32}, {75, 76, 77, 78}, {79, 80, 81, 82}};

// The focus order; dates are 100 + their number.
constexpr int kDate = 100;
const int kFocusOrder[] = {0, 1, 2, 3, 93, 94, 84, 4, kDate + 0, 6, 7, 8, 9, 10, 11, 12, 13, 43, 44, 14, 71, 15, 16, 17,
    18, 19, 20, 21, 22, 23, 24, 74, 25, 26, 27, 28, 29, 50, kDate + 1, kDate + 2, kDate + 7, kDate + 8, kDate + 3, 30,
    31, 72, kDate + 9, 73, 38, 52, 63, 68, 39, 5, 45, 46, 47, 48, 49, 40, 41, 42, 53, 54, 55, 56, 57, 58, 59, 60, 61,
    36, kDate + 4, 62, 37, 64, 85, 86, 87, kDate + 12, kDate + 13, 88, 65, kDate + 5, kDate + 6, 67, 35, 34, 33, 32};

// The government and bank numbers and the names their warnings give them.
struct NumberBox {
    int box;
    const char *label;
};
const NumberBox kNumbers[] = {{5, "TIN"}, {45, "SSS Number"}, {46, "PHIC Number"}, {47, "Pag-IBIG Number"},
    {48, "PRC Number"}, {49, "Bank Account"}, {92, "PERAA Number"}};

// The record buttons and the windows they open.
const char *const kRecordWindows[] = {"frmServiceRecord", "frmMedicalRecord", "frmTraining", "frmExamination",
    "frmEducation", "frmAllowance", "frmMembership", "frmAccomp", "frmMessage", "frmOvertime"};
const char *const kRecordCaptions[] = {"Service Record", "Medical Record", "Trainings", "Examinations", "Education",
    "Allowance", "Memberships", "Accomplishments", "Message", "Overtime"};

// The colours of the boxes.
const QString kBoxColours = QStringLiteral("background-color: #F2F0FF; color: black;");
const QString kNumberColours = QStringLiteral("background-color: #FFFFC0; color: #800000;");

QGridLayout *formGrid(QWidget *w)
{
    auto *grid = new QGridLayout(w);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    grid->setColumnStretch(3, 1);
    return grid;
}

// The in-house buttons: normal colours (caption 0, button &H88A7C6), hover colours under
// the mouse (caption &HC0, button &HA0D0E2); the focused one has a darker frame.
const QString kButtonColours
    = QStringLiteral("QPushButton, QToolButton { background-color: #C6A788; color: black; border: 1px solid #8C7456;"
                     " border-radius: 2px; padding: 3px 8px; }"
                     "QToolButton { padding: 1px 3px; }"
                     "QPushButton:hover, QToolButton:hover { background-color: #E2D0A0; color: #C00000; }"
                     "QPushButton:focus, QToolButton:focus { border: 2px solid #5A4428; }"
                     "QPushButton:disabled, QToolButton:disabled { color: #7D6E5C; }");

QPushButton *button(const QString &caption, const char *name, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace

namespace {

Shell::RecordFrameSettings declared()
{
    Shell::RecordFrameSettings s;
    s.caption = QStringLiteral(" Employee File");
    s.title = kTitle;
    s.emptyMessage = QStringLiteral("There are no registered employees for this department.");
    s.topDivisor = 3;
    s.individualKey = QStringLiteral("keyEmployeesIndividual");
    s.departmentKey = QStringLiteral("keyEmployeesDepartment");
    s.repickKeys = {Qt::Key_F9, Qt::Key_F10};
    s.hideBeforeRepick = true;
    s.walkKeys = Shell::WalkKeys::None;
    s.escapeCloses = true;
    s.profileHeader = false;
    return s;
}

} // namespace

frmEmployeeFile::frmEmployeeFile()
    : RecordFrame(declared(), masterFields(m_saving))
    , dtpFileValue(form().dtpFileValue)
    , chkFileValue(form().chkFileValue)
    , lblDescription(form().lblDescription)
    , cmdShowList(form().cmdShowList)
{
    form().setUpperCase(true);
    form().setLengthOf(&masterLength);
    m_loadOrder = loadOrder(form().fields());
}

frmEmployeeFile::~frmEmployeeFile() = default;

QString frmEmployeeFile::box(int index) const
{
    if (index == kLeaveRemark)
        return const_cast<frmEmployeeFile *>(this)->form().memoFileValue[kLeaveRemark]->text();
    return txtFileValue[std::size_t(index)]->text();
}

void frmEmployeeFile::setBox(int index, const QString &text)
{
    if (box(index) == text)
        return;
    if (m_loading)
        m_lastLoadedChange = index;
    if (index == kLeaveRemark)
        form().memoFileValue[kLeaveRemark]->setText(text);
    else
        txtFileValue[std::size_t(index)]->setText(text);
}

bool frmEmployeeFile::isCode(int index) const
{
    const Ui::Field *field = const_cast<frmEmployeeFile *>(this)->form().fieldOf(txtFileValue[std::size_t(index)]);
    return field && field->kind == Kind::Code;
}

void frmEmployeeFile::describe(int index)
{
    const Ui::Field *field = form().fieldOf(txtFileValue[std::size_t(index)]);
    if (gBuild && field && field->picker.describe)
        lblDescription[std::size_t(index)]->setText(field->picker.describe(box(index)));
}

void frmEmployeeFile::tidyBox(int index, const QString &text)
{
    const bool tidying = std::exchange(m_tidying, true);
    setBox(index, text);
    m_tidying = tidying;
}

// ---- Layout ------------------------------------------------------------------------

void frmEmployeeFile::setupControls(QWidget *body)
{
    RecordFrame::setupControls(body);
    cmdExit->setText(QStringLiteral("[Esc]  Close"));
    // The walk buttons carry the labels "F3" and "F4" (the walk itself is by click).
    if (auto *walk = qobject_cast<QBoxLayout *>(fmePointer->layout())) {
        auto *lblF3 = new QLabel(QStringLiteral("F3"), fmePointer);
        lblF3->setObjectName(QStringLiteral("lblF3"));
        auto *lblF4 = new QLabel(QStringLiteral("F4"), fmePointer);
        lblF4->setObjectName(QStringLiteral("lblF4"));
        walk->insertWidget(walk->indexOf(cmdPosition[1]), lblF3);
        walk->insertWidget(walk->indexOf(cmdPosition[0]) + 1, lblF4);
    }
    for (QPushButton *b : cmdDepartment) {
        if (b)
            b->setText(b->objectName().endsWith(QLatin1Char('0')) ? QStringLiteral("F9  Employee")
                                                                  : QStringLiteral("F10  Department"));
    }

    Ui::KeyboardMovement *keys = form().keys();
    std::vector<QWidget *> order;
    for (int n : kFocusOrder)
        order.push_back(n >= kDate  ? static_cast<QWidget *>(dtpFileValue[std::size_t(n - kDate)])
                : n == kLeaveRemark ? static_cast<QWidget *>(form().memoFileValue[kLeaveRemark])
                                    : static_cast<QWidget *>(txtFileValue[std::size_t(n)]));
    keys->setEntryOrder(order);
    connect(keys, &Ui::KeyboardMovement::addPressed, this, &frmEmployeeFile::AddCancel);
    connect(keys, &Ui::KeyboardMovement::pickPressed, this, [this](QWidget *focused) {
        if (focused == txtFileValue[35] && gClientEdition != QLatin1String("DAVIM"))
            ShowListClick(35);
        else if (focused == txtFileValue[83])
            ShowListClick(83);
    });
    // The form outlives this load: the connection goes with the load's controls.
    connect(&form(), &Ui::FieldForm::saveRequested, body, [this] { SaveAll(); });

    for (int n = 0; n < kTextBoxes; ++n) {
        if (n == kLeaveRemark)
            continue;
        QLineEdit *b = txtFileValue[std::size_t(n)];
        connect(b, &QLineEdit::textChanged, this, [this, n] { boxChanged(n); });
        b->installEventFilter(this);
    }
    Ui::MemoBox *remark = form().memoFileValue[kLeaveRemark];
    connect(remark, &QPlainTextEdit::textChanged, this, [this] { boxChanged(kLeaveRemark); });
    remark->installEventFilter(this);
    txtFileValue[0]->setStyleSheet(kNumberColours);
    for (std::size_t n = 0; n < dtpFileValue.size(); ++n) {
        dtpFileValue[n]->installEventFilter(this);
        connect(dtpFileValue[n], &QLineEdit::textChanged, this, [this, n] {
            switch (n) {
            case 0:
                showAge(dtpFileValue[0], txtAge[0], txtAge[1], txtAge[2]);
                break;
            case 4:
                showAge(dtpFileValue[4], txtFileValue[64], txtFileValue[70], txtFileValue[69]);
                break;
            default:
                break;
            }
        });
    }
    connect(chkFileValue[1], &QCheckBox::clicked, this, [this](bool on) { ComputeMasteral(on ? 1 : 0); });
    body->setMinimumSize(900, 0);

    // The sub-lists' entries write at once; they enable their own Save buttons.
    EmployeeFile::SubListControls c;
    c.form = &form();
    c.dependents = mshList[5];
    c.skills = mshList[7];
    c.offenses = mshList[8];
    c.leaves = mshLeaves;
    c.cmdAddDependent = cmdAddDependent;
    c.cmdSaveDependent = cmdSaveDependent;
    c.cmdRemoveDependent = cmdRemoveDependent;
    c.cmdAddSkill = cmdAddSkill;
    c.cmdSaveSkill = cmdSaveSkill;
    c.cmdRemoveSkill = cmdRemoveSkill;
    c.cmdAddOffense = cmdAddOffense;
    c.cmdSaveOffense = cmdSaveOffense;
    c.cmdRemoveOffense = cmdRemoveOffense;
    c.cmdAddLeave = cmdAddLeave;
    c.cmdSaveLeave = cmdSaveLeave;
    c.cmdRemoveLeave = cmdRemoveLeave;
    c.employeeNumber = [this] { return box(0); };
    m_subLists = new EmployeeFile::SubLists(c, body);
    connect(cmdFileAdvanceLeave, &QPushButton::clicked, this, &frmEmployeeFile::AdvanceLeaveClick);

    // The hover colours go to these buttons only (not the rate and provincial-address ones).
    std::vector<QAbstractButton *> coloured{cmdAddCancel, cmdSaveAll, cmdExit};
    coloured.insert(coloured.end(), cmdFile.begin(), cmdFile.end());
    coloured.insert(coloured.end(), cmdDepartment.begin(), cmdDepartment.end());
    coloured.insert(coloured.end(), cmdPosition.begin(), cmdPosition.end());
    coloured.insert(coloured.end(), cmdShowList.begin(), cmdShowList.end());
    for (QAbstractButton *b : coloured) {
        if (b)
            b->setStyleSheet(kButtonColours);
    }
    // Add and Cancel share the button: it is as wide as the wider caption with its icon,
    // so the whole "[F5] ... Add Employee" shows in the window laid out for either.
    int widest = 0;
    for (const bool view : {true, false}) {
        cmdAddCancel->setText(view ? kAddCaption : kCancelCaption);
        cmdAddCancel->setIcon(
            QIcon(GetMenuPicture(view ? QStringLiteral("keyAddEmployee") : QStringLiteral("keyCancelButton"))));
        widest = std::max(widest, cmdAddCancel->sizeHint().width());
    }
    cmdAddCancel->setMinimumWidth(widest);
}

void frmEmployeeFile::buildContent(QWidget *area)
{
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);

    // The pick buttons of the boxes that are no code boxes, and the rate buttons.
    cmdShowList.resize(kTextBoxes, nullptr);
    lblDescription.resize(kTextBoxes, nullptr);
    for (int n : {35, 72, 75, 79, 83, 87}) {
        auto *b = new QToolButton(area);
        b->setObjectName(QStringLiteral("cmdShowList%1").arg(n));
        b->setText(QStringLiteral("..."));
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, [this, n] { ShowListClick(n); });
        cmdShowList[std::size_t(n)] = b;
    }
    auto *leaveDescription = new QLabel(area);
    leaveDescription->setObjectName(QStringLiteral("lblDescription87"));
    leaveDescription->setProperty("kind", QStringLiteral("description"));
    lblDescription[87] = leaveDescription;
    for (int n = 0; n < kTextBoxes; ++n) {
        if (isCode(n) && cmdShowList[std::size_t(n)])
            cmdShowList[std::size_t(n)]->setFocusPolicy(Qt::NoFocus);
    }
    cmdCompute.assign(kTextBoxes, nullptr);
    for (const auto &set : kRates) {
        for (int n : set) {
            auto *b = new QToolButton(area);
            b->setObjectName(QStringLiteral("cmdCompute%1").arg(n));
            b->setText(QStringLiteral("="));
            b->setToolTip(QStringLiteral("Compute the other rates from this one"));
            b->setFocusPolicy(Qt::NoFocus);
            connect(b, &QToolButton::clicked, this, [this, n] { ComputeClick(n); });
            cmdCompute[std::size_t(n)] = b;
        }
    }
    for (int n = 0; n < kTextBoxes; ++n) {
        if (isRightAligned(n))
            txtFileValue[std::size_t(n)]->setAlignment(Qt::AlignRight);
    }
    txtAge.clear();
    for (int i = 0; i < 3; ++i) {
        auto *age = new QLineEdit(area);
        age->setObjectName(QStringLiteral("txtAge%1").arg(i));
        age->setReadOnly(true);
        age->setFocusPolicy(Qt::NoFocus);
        age->setFixedWidth(36);
        age->setAlignment(Qt::AlignCenter);
        txtAge.push_back(age);
    }

    layout->addWidget(buildHeader(area));

    sstEmployeeFile = new QTabWidget(area);
    sstEmployeeFile->setObjectName(QStringLiteral("sstEmployeeFile"));
    const char *const captions[] = {"Identification", "Other Details", "Employment", "Wage && Tax", "Contacts",
        "Dependents", "Leaves", "Special Skills", "Offenses", "Photo"};
    for (int tab = 0; tab < 10; ++tab)
        sstEmployeeFile->addTab(buildTab(tab), QLatin1String(captions[tab]));
    connect(sstEmployeeFile, &QTabWidget::currentChanged, this, &frmEmployeeFile::tabShown);
    layout->addWidget(sstEmployeeFile, 1);

    fmeButton2 = new QFrame(area);
    fmeButton2->setObjectName(QStringLiteral("fmeButton2"));
    auto *save = new QHBoxLayout(fmeButton2);
    save->setContentsMargins(0, 0, 0, 0);
    save->addStretch(1);
    cmdSaveAll = button(QStringLiteral("[F2]   Save"), "cmdSaveAll", fmeButton2);
    cmdSaveAll->setMinimumWidth(140);
    connect(cmdSaveAll, &QPushButton::clicked, this, &frmEmployeeFile::SaveAll);
    save->addWidget(cmdSaveAll);
    layout->addWidget(fmeButton2);
}

QWidget *frmEmployeeFile::buildHeader(QWidget *parent)
{
    auto *header = new QWidget(parent);
    auto *outer = new QVBoxLayout(header);
    outer->setContentsMargins(0, 0, 0, 0);

    auto *names = new QWidget(header);
    auto *grid = new QGridLayout(names);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    const auto put = [&](int box, int row, int column, int width) {
        grid->addWidget(form().caption(Kind::Text, box, names), row, column);
        QLineEdit *b = txtFileValue[std::size_t(box)];
        b->setParent(names);
        if (width > 0)
            b->setFixedWidth(width);
        grid->addWidget(b, row, column + 1);
    };
    put(0, 0, 0, 110);
    put(1, 0, 2, 0);
    put(2, 0, 4, 0);
    put(3, 0, 6, 0);
    put(93, 1, 0, 110);
    put(94, 1, 2, 0);
    put(84, 1, 4, 40);
    txtFileValue[84]->setAlignment(Qt::AlignCenter);
    lblMachineNumber = form().caption(Kind::Text, 91, names);
    lblMachineNumber->setObjectName(QStringLiteral("lblLabel95"));
    grid->addWidget(lblMachineNumber, 1, 6);
    txtFileValue[91]->setParent(names);
    grid->addWidget(txtFileValue[91], 1, 7);
    lblMachineNumber->hide();
    txtFileValue[91]->hide();
    // The link number shares the machine number's place and is never shown.
    txtFileValue[83]->setParent(names);
    txtFileValue[83]->hide();
    cmdShowList[83]->setParent(names);
    cmdShowList[83]->hide();
    for (int c : {1, 3, 5, 7})
        grid->setColumnStretch(c, 1);
    outer->addWidget(names);

    auto *frame1 = new QGroupBox(header);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto *buttons = new QHBoxLayout(frame1);
    buttons->setContentsMargins(4, 4, 4, 4);
    buttons->setSpacing(3);
    cmdFile.clear();
    for (int i = 0; i < 10; ++i) {
        QPushButton *b = button(
            QLatin1String(kRecordCaptions[i]), QStringLiteral("cmdFile%1").arg(i).toLatin1().constData(), frame1);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, [this, i] { FileClick(i); });
        cmdFile.push_back(b);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    cmdAddCancel = button(kAddCaption, "cmdAddCancel", frame1);
    cmdAddCancel->setFocusPolicy(Qt::NoFocus);
    connect(cmdAddCancel, &QPushButton::clicked, this, &frmEmployeeFile::AddCancel);
    buttons->addWidget(cmdAddCancel);
    outer->addWidget(frame1);
    return header;
}

QWidget *frmEmployeeFile::buildTab(int tab)
{
    auto *page = new QWidget;
    auto &f = form();
    const auto rows = [&](QGridLayout *grid, std::initializer_list<int> boxes, int first = 0) {
        int r = first;
        for (int n : boxes) {
            if (n >= kDate)
                f.row(grid, r++, Kind::Date, n - kDate);
            else if (isCode(n))
                f.row(grid, r++, Kind::Code, n);
            else
                f.row(grid, r++, Kind::Text, n, 3);
        }
        grid->setRowStretch(r, 1);
        return r;
    };
    const auto column = [&](QWidget *parent, std::initializer_list<int> boxes) {
        auto *w = new QWidget(parent);
        rows(formGrid(w), boxes);
        return w;
    };
    const auto group = [&](const QString &title, const char *name, QWidget *parent) {
        auto *g = new QGroupBox(title, parent);
        g->setObjectName(QLatin1String(name));
        return g;
    };
    auto *layout = new QHBoxLayout(page);

    switch (tab) {
    case 0: {
        auto *left = new QWidget(page);
        auto *grid = formGrid(left);
        f.row(grid, 0, Kind::Text, 4, 3);
        f.row(grid, 1, Kind::Date, 0);
        auto *age = new QHBoxLayout;
        const char *const units[] = {"Yr ", "Mn ", "Dy "};
        for (int i = 0; i < 3; ++i) {
            age->addWidget(new QLabel(QLatin1String(units[i]), left));
            age->addWidget(txtAge[std::size_t(i)]);
            txtAge[std::size_t(i)]->setParent(left);
        }
        age->addStretch(1);
        grid->addLayout(age, 1, 2, 1, 2);
        rows(grid, {6, 7, 8, 9, 10, 11}, 2);
        layout->addWidget(left, 1);
        layout->addWidget(column(page, {12, 13, 43, 44}), 1);
        break;
    }
    case 1:
        layout->addWidget(column(page, {14, 15, 71, 16, 17, 18, 19}), 1);
        layout->addWidget(column(page, {20, 21, 22, 23}), 1);
        break;
    case 2: {
        layout->addWidget(column(page, {24, 74, 25, 26, 27, 28, 29, 50, 30, 31}), 3);
        auto *dates = group(QStringLiteral(" Employment Dates "), "Frame11", page);
        SSTab1 = new QTabWidget(dates);
        SSTab1->setObjectName(QStringLiteral("SSTab1"));
        SSTab1->addTab(column(SSTab1, {kDate + 1, kDate + 2, kDate + 7, kDate + 8, kDate + 10, kDate + 11}),
            QStringLiteral("Dates 1"));
        SSTab1->addTab(
            column(SSTab1, {kDate + 3, kDate + 14, kDate + 15, kDate + 16, kDate + 17}), QStringLiteral("Dates 2"));
        (new QVBoxLayout(dates))->addWidget(SSTab1);
        layout->addWidget(dates, 2);
        break;
    }
    case 3: {
        auto *left = new QWidget(page);
        auto *v = new QVBoxLayout(left);
        v->setContentsMargins(0, 0, 0, 0);
        auto *top = new QWidget(left);
        auto *grid = formGrid(top);
        int r = rows(grid, {38, 39}, 0);
        grid->setRowStretch(r, 0);
        f.row(grid, r, Kind::Text, 52);
        auto *step = new QHBoxLayout;
        step->addWidget(f.caption(Kind::Text, 51, top));
        txtFileValue[51]->setParent(top);
        step->addWidget(txtFileValue[51]);
        step->addStretch(1);
        grid->addLayout(step, r++, 2, 1, 2);
        f.row(grid, r, Kind::Text, 68);
        auto *page2 = new QHBoxLayout;
        page2->addWidget(f.caption(Kind::Text, 63, top));
        txtFileValue[63]->setParent(top);
        page2->addWidget(txtFileValue[63]);
        page2->addStretch(1);
        grid->addLayout(page2, r++, 2, 1, 2);
        for (int n : {72, 73}) {
            f.row(grid, r, Kind::Text, n);
            if (n == 72) {
                cmdShowList[72]->setParent(top);
                grid->addWidget(cmdShowList[72], r, 2);
            }
            ++r;
        }
        f.row(grid, r++, Kind::Date, 9);
        auto *masteral = chkFileValue[1];
        masteral->setParent(top);
        grid->addWidget(masteral, r++, 0, 1, 4);
        v->addWidget(top);

        sstFileValue = new QTabWidget(left);
        sstFileValue->setObjectName(QStringLiteral("sstFileValue"));
        const char *const sets[] = {"Basic Rate", "Lecture", "Laboratory"};
        const char *const marks[] = {"B A S I C", "L E C", "L A B"};
        for (int s = 0; s < 3; ++s) {
            auto *w = new QWidget(sstFileValue);
            auto *g = formGrid(w);
            g->setColumnStretch(3, 0);
            g->setColumnStretch(4, 1);
            for (int u = 0; u < 4; ++u) {
                const int n = kRates[s][u];
                f.row(g, u, Kind::Text, n);
                txtFileValue[std::size_t(n)]->setFixedWidth(120);
                cmdCompute[std::size_t(n)]->setParent(w);
                g->addWidget(cmdCompute[std::size_t(n)], u, 2);
                if (u == 0) {
                    cmdShowList[std::size_t(n)]->setParent(w);
                    g->addWidget(cmdShowList[std::size_t(n)], u, 3);
                }
            }
            auto *mark = new QLabel(QLatin1String(marks[s]), w);
            mark->setAlignment(Qt::AlignCenter);
            g->addWidget(mark, 0, 4, 4, 1);
            sstFileValue->addTab(w, QLatin1String(sets[s]));
        }
        v->addWidget(sstFileValue);
        v->addStretch(1);
        layout->addWidget(left, 1);
        auto *numbers = group(QStringLiteral(" Personal/Employment Numbers "), "Frame9", page);
        rows(formGrid(numbers), {5, 45, 46, 47, 48, 49, 92});
        layout->addWidget(numbers, 1, Qt::AlignTop);
        break;
    }
    case 4: {
        auto *contacts = group(QStringLiteral(" Contact Numbers / Persons"), "Frame2", page);
        rows(formGrid(contacts), {53, 54, 55, 56, 57, 58, 59, 60, 61});
        layout->addWidget(contacts, 1);
        auto *address = group(QStringLiteral(" Address Information (City)"), "Frame3", page);
        auto *grid = formGrid(address);
        const int r = rows(grid, {40, 41, 42});
        lblDescription[42]->setFixedHeight(36);
        grid->setRowStretch(r, 0);
        cmdProvAddress = button(QStringLiteral("Provincial Address"), "cmdProvAddress", address);
        connect(cmdProvAddress, &QPushButton::clicked, this, &frmEmployeeFile::ProvAddressClick);
        grid->addWidget(cmdProvAddress, r, 1, 1, 3, Qt::AlignLeft);
        grid->setRowStretch(r + 1, 1);
        layout->addWidget(address, 1, Qt::AlignTop);
        break;
    }
    case 5:
    case 7:
    case 8: {
        auto *grid = new Ui::FlexGrid(page);
        grid->setObjectName(QStringLiteral("mshList%1").arg(tab));
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        mshList.resize(9, nullptr);
        mshList[std::size_t(tab)] = grid;
        auto *side = new QVBoxLayout;
        const char *const titles[] = {" Dependent's Information ", " Skill's Information ", " Offense's Information "};
        const char *const frames[] = {"Frame3_1", "Frame3_2", "Frame3_3"};
        const int which = tab == 5 ? 0 : tab == 7 ? 1 : 2;
        auto *entry = group(QLatin1String(titles[which]), frames[which], page);
        auto *g = formGrid(entry);
        int r = 0;
        if (tab == 5) {
            r = rows(g, {36, kDate + 4}, 0);
            auto *age = new QHBoxLayout;
            for (int n : {64, 70, 69}) {
                txtFileValue[std::size_t(n)]->setParent(entry);
                txtFileValue[std::size_t(n)]->setFixedWidth(40);
                age->addWidget(f.caption(Kind::Text, n, entry));
                age->addWidget(txtFileValue[std::size_t(n)]);
            }
            age->addStretch(1);
            g->setRowStretch(r, 0);
            g->addLayout(age, r++, 0, 1, 4);
            r = rows(g, {62, 37}, r);
            g->setRowStretch(r, 0);
            chkFileValue[0]->setParent(entry);
            g->addWidget(chkFileValue[0], r++, 0, 1, 4);
        } else if (tab == 7) {
            r = rows(g, {66}, 0);
        } else {
            r = rows(g, {65, 67, kDate + 5, kDate + 6}, 0);
            lblDescription[65]->setFixedHeight(36);
        }
        g->setRowStretch(r, 0);
        g->setRowStretch(r + 1, 1);
        side->addWidget(entry);
        auto *buttons = new QHBoxLayout;
        const char *const nouns[] = {"Dependent", "Skill", "Offense"};
        QPushButton *made[3];
        const char *const verbs[] = {"Add", "Save", "Remove"};
        for (int i = 0; i < 3; ++i) {
            const QString name = QStringLiteral("cmd%1%2").arg(QLatin1String(verbs[i]), QLatin1String(nouns[which]));
            made[i] = button(QLatin1String(verbs[i]), name.toLatin1().constData(), page);
            buttons->addWidget(made[i]);
        }
        side->addLayout(buttons);
        side->addStretch(1);
        QPushButton **targets[3][3] = {{&cmdAddDependent, &cmdSaveDependent, &cmdRemoveDependent},
            {&cmdAddSkill, &cmdSaveSkill, &cmdRemoveSkill}, {&cmdAddOffense, &cmdSaveOffense, &cmdRemoveOffense}};
        for (int i = 0; i < 3; ++i)
            *targets[which][i] = made[i];
        layout->addWidget(grid, 3);
        layout->addLayout(side, 2);
        break;
    }
    case 6: {
        auto *ledger = group(QStringLiteral(" Leaves Usage Ledger "), "Frame10", page);
        auto *v = new QVBoxLayout(ledger);
        auto *top = new QWidget(ledger);
        auto *g = formGrid(top);
        g->setColumnStretch(3, 0);
        for (int i = 0; i < 2; ++i) {
            const int allotted = i == 0 ? 85 : 86;
            const int used = i == 0 ? 90 : 89;
            f.row(g, i, Kind::Text, allotted);
            txtFileValue[std::size_t(allotted)]->setFixedWidth(60);
            g->addWidget(f.caption(Kind::Text, used, top), i, 2);
            txtFileValue[std::size_t(used)]->setParent(top);
            txtFileValue[std::size_t(used)]->setFixedWidth(60);
            g->addWidget(txtFileValue[std::size_t(used)], i, 3);
        }
        f.row(g, 2, Kind::Text, 87);
        txtFileValue[87]->setFixedWidth(72);
        cmdShowList[87]->setParent(top);
        g->addWidget(cmdShowList[87], 2, 2);
        lblDescription[87]->setParent(top);
        g->addWidget(lblDescription[87], 2, 3, 1, 3);
        f.row(g, 3, Kind::Date, 12);
        f.row(g, 4, Kind::Date, 13);
        for (int c : {2, 3}) {
            chkFileValue[std::size_t(c)]->setParent(top);
            g->addWidget(chkFileValue[std::size_t(c)], c + 1, 2, 1, 2);
        }
        f.row(g, 5, Kind::Memo, kLeaveRemark, 5);
        g->setColumnStretch(5, 1);
        v->addWidget(top);
        auto *buttons = new QHBoxLayout;
        cmdAddLeave = button(QStringLiteral("Add"), "cmdAddLeave", ledger);
        cmdSaveLeave = button(QStringLiteral("Save"), "cmdSaveLeave", ledger);
        cmdRemoveLeave = button(QStringLiteral("Remove"), "cmdRemoveLeave", ledger);
        cmdFileAdvanceLeave = button(QStringLiteral("File Advance Leave"), "cmdFileAdvanceLeave", ledger);
        for (QPushButton *b : {cmdAddLeave, cmdSaveLeave, cmdRemoveLeave})
            buttons->addWidget(b);
        buttons->addStretch(1);
        buttons->addWidget(cmdFileAdvanceLeave);
        v->addLayout(buttons);
        mshLeaves = new Ui::FlexGrid(ledger);
        mshLeaves->setObjectName(QStringLiteral("mshLeaves"));
        mshLeaves->setSelectionBehavior(QAbstractItemView::SelectRows);
        v->addWidget(mshLeaves, 1);
        layout->addWidget(ledger);
        break;
    }
    case 9: {
        auto *v = new QVBoxLayout;
        cmdAddPicture = button(QStringLiteral("Add Picture..."), "cmdAddPicture", page);
        connect(cmdAddPicture, &QPushButton::clicked, this, &frmEmployeeFile::AddPicture);
        v->addWidget(cmdAddPicture);
        v->addStretch(1);
        layout->addLayout(v);
        vptPhoto = new QScrollArea(page);
        vptPhoto->setObjectName(QStringLiteral("vptPhoto"));
        imgPhoto = new QLabel(vptPhoto);
        imgPhoto->setObjectName(QStringLiteral("imgPhoto"));
        imgPhoto->setAlignment(Qt::AlignCenter);
        vptPhoto->setWidget(imgPhoto);
        vptPhoto->setWidgetResizable(true);
        layout->addWidget(vptPhoto, 1);
        break;
    }
    default:
        break;
    }
    return page;
}

// ---- Opening, modes, closing ---------------------------------------------------------

void frmEmployeeFile::onLoad()
{
    m_activatePending = true;
    State.IsNewEmployee = false;
    applyPayrollOptions();
    // The frame places the window, walks the department or loads the one employee
    // (employeeLoaded), and tells about an empty department.
    RecordFrame::onLoad();
    State.CurrentEmpnum = box(0);
    // The employee was just read: view mode without reading it again.
    State.setMode(EmployeeFileState::View);
    State.IsChanged = false;
    State.ServiceRecordChanged = false;
    applyMode();
    applyEdition();
}

void frmEmployeeFile::onActivate()
{
    RecordFrame::onActivate();
    if (m_activatePending) {
        m_activatePending = false;
        SetFileMode(EmployeeFileState::Edit);
    }
}

void frmEmployeeFile::onUnload()
{
    setModeKey(QString());
    PhotoFileName.clear();
    m_activatePending = false;
}

bool frmEmployeeFile::queryClose()
{
    if (!State.asksOnExit())
        return true;
    return ShowMessage(QStringLiteral("File has not been saved. Do you wish to exit?"), Ui::Msg::YesNo, kTitle)
        == Ui::Msg::AnswerYes;
}

bool frmEmployeeFile::hasUnsavedChanges() const
{
    return State.Edited && State.FileMode != EmployeeFileState::View;
}

void frmEmployeeFile::employeeLoaded(const QString &number)
{
    LoadEmployeeProfile(number, false);
}

void frmEmployeeFile::SetFileMode(quint8 mode)
{
    if (!body())
        return;
    switch (mode) {
    case EmployeeFileState::View:
        LoadEmployeeProfile(State.CurrentEmpnum, false);
        State.setMode(EmployeeFileState::View);
        sstEmployeeFile->setCurrentIndex(0);
        sstFileValue->setCurrentIndex(0);
        sstFileValue->setTabVisible(1, gPayrollSetup().ViewLecRate() == QLatin1String("1"));
        sstFileValue->setTabVisible(2, gPayrollSetup().ViewLabRate() == QLatin1String("1"));
        break;
    case EmployeeFileState::Add:
        State.CurrentEmpnum = box(0);
        State.setMode(EmployeeFileState::Add);
        sstEmployeeFile->setCurrentIndex(0);
        clearFields();
        break;
    case EmployeeFileState::Edit:
        State.setMode(EmployeeFileState::Edit);
        break;
    default:
        return;
    }
    applyMode();
}

void frmEmployeeFile::applyMode()
{
    if (!cmdAddCancel)
        return;
    const bool view = State.FileMode == EmployeeFileState::View;
    cmdAddCancel->setText(view ? kAddCaption : kCancelCaption);
    cmdAddCancel->setIcon(
        QIcon(GetMenuPicture(view ? QStringLiteral("keyAddEmployee") : QStringLiteral("keyCancelButton"))));
    cmdSaveAll->setEnabled(!view);
    for (QPushButton *b : cmdFile)
        b->setEnabled(view);
}

void frmEmployeeFile::applyPayrollOptions()
{
    if (!body())
        return;
    const bool machine = gPayrollSetup().ViewMachineNumber() == QLatin1String("1");
    lblMachineNumber->setVisible(machine);
    txtFileValue[91]->setVisible(machine);
    txtFileValue[0]->setReadOnly(gPayrollSetup().LockEmpnum() == QLatin1String("1"));
    sstFileValue->setTabVisible(1, gPayrollSetup().ViewLecRate() == QLatin1String("1"));
    sstFileValue->setTabVisible(2, gPayrollSetup().ViewLabRate() == QLatin1String("1"));
}

void frmEmployeeFile::applyEdition()
{
    // The laboratory monthly rate is masked in every edition; the client edition masks
    // and locks the basic rates and their buttons as well. The boxes keep their values.
    QList<int> masked{79};
    if (gClientEdition == QLatin1String("DAVIM")) {
        masked << 35 << 34 << 33 << 32;
        for (int n : {35, 34, 33, 32}) {
            txtFileValue[std::size_t(n)]->setReadOnly(true);
            cmdCompute[std::size_t(n)]->setEnabled(false);
        }
        cmdShowList[35]->setEnabled(false);
    }
    for (int n : masked) {
        txtFileValue[std::size_t(n)]->setEchoMode(QLineEdit::Password);
        txtFileValue[std::size_t(n)]->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    }
}

void frmEmployeeFile::AddCancel()
{
    if (!body())
        return;
    switch (State.addCancelPressed()) {
    case EmployeeFileState::AddCancel::AskIgnoreChanges:
        if (ShowMessage(
                QStringLiteral("File has not been saved. Do you wish to ignore the changes?"), Ui::Msg::YesNo, kTitle)
            == Ui::Msg::AnswerYes)
            SetFileMode(EmployeeFileState::View);
        return;
    case EmployeeFileState::AddCancel::Cancel:
        SetFileMode(EmployeeFileState::View);
        return;
    case EmployeeFileState::AddCancel::StartAdd:
        PhotoFileName.clear();
        SetFileMode(EmployeeFileState::Add);
        newEmployeeDefaults();
        return;
    }
}

void frmEmployeeFile::clearFields()
{
    const bool loading = m_loading;
    m_loading = true;
    for (QLineEdit *b : txtFileValue) {
        if (b)
            b->clear();
    }
    form().memoFileValue[kLeaveRemark]->clear();
    for (QLabel *d : lblDescription) {
        if (d)
            d->clear();
    }
    for (QLineEdit *a : txtAge)
        a->clear();
    for (Ui::DateBox *d : dtpFileValue)
        d->setValue(QString());
    for (QCheckBox *c : chkFileValue)
        c->setChecked(false);
    for (Ui::FlexGrid *g : mshList) {
        if (g)
            g->Clear();
    }
    mshLeaves->Clear();
    imgPhoto->clear();
    m_loading = loading;
}

void frmEmployeeFile::newEmployeeDefaults()
{
    gPayrollSetup().PayrollSetup();
    const auto autoNumber = Core::toNumber(gPayrollSetup().AutoNumber());
    if (autoNumber && *autoNumber == 1)
        setBox(0, gCompanySetup().GetLastEmpnum());
    setBox(83, box(0));

    const QString today = Core::formatDate(Core::Clock::today());
    const QString payroll = gCompanySetup().GetCurrentPayrollDate();
    dtpFileValue[0]->setValue(today);
    dtpFileValue[1]->setValue(payroll);
    dtpFileValue[2]->setValue(QString());
    dtpFileValue[3]->setValue(gCompanySetup().SalTableDate());
    for (int n : {9, 7, 8})
        dtpFileValue[std::size_t(n)]->setValue(payroll);

    for (int n : {32, 33, 34, 35})
        setBox(n, QStringLiteral("0"));
    const QString activeStatus
        = gBuild ? gBuild->objEmployeeStatus.GetItem(QStringLiteral("Active"), qint16(2)) : QString();
    const std::pair<int, QString> codes[]
        = {{9, QStringLiteral("M")}, {8, QStringLiteral("S")}, {6, QStringLiteral("1")}, {7, QStringLiteral("1")},
            {39, QStringLiteral("S")}, {26, QStringLiteral("V")}, {28, QStringLiteral("P")}, {27, activeStatus},
            {29, QStringLiteral("R")}, {38, QStringLiteral("M")}, {50, QStringLiteral("OR")}};
    for (const auto &[n, code] : codes) {
        setBox(n, code);
        describe(n);
    }
    for (int n : {72, 73, 78, 77, 76, 75, 82, 81, 80, 79})
        setBox(n, QStringLiteral("0"));
    QLineEdit *first = txtFileValue[0]->isReadOnly() ? txtFileValue[1] : txtFileValue[0];
    first->setFocus(Qt::OtherFocusReason);
}

// ---- Loading -----------------------------------------------------------------------

void frmEmployeeFile::LoadEmployeeProfile(const QString &number, bool keepNumber)
{
    if (!body())
        return;
    clsEmployeeProfile &p = gEmployeeProfile();
    p.GetEmployeeProfile(number);
    PhotoFileName.clear();

    // The boxes are written without the per-box edit handling; the end state is set once.
    m_loading = true;
    m_lastLoadedChange = -1;

    // Every box the field table reads from the employee record, in its load order.
    for (const Ui::Field *field : m_loadOrder) {
        const QString value = field->get();
        switch (field->kind) {
        case Kind::Date:
            dtpFileValue[std::size_t(field->index)]->setValue(value);
            break;
        case Kind::Check:
            // Ticking by code shows the stored flag; the masteral raise runs only on a click.
            chkFileValue[std::size_t(field->index)]->setChecked(value == QLatin1String("1"));
            break;
        default:
            if (field->index == EmpNumBox && keepNumber)
                break;
            setBox(field->index, value);
            if (field->kind == Kind::Code)
                describe(field->index);
            break;
        }
    }
    // What the next-rate pick compares with: the rates as loaded.
    txtFileValue[72]->setProperty("Tag", box(72));
    txtFileValue[73]->setProperty("Tag", box(73));

    if (!p.MasteralDate().isEmpty())
        chkFileValue[1]->setEnabled(true);

    p.GetPhoto(number, QStringLiteral("1"), *imgPhoto);
    fillSubLists(box(0));
    if (m_subLists)
        m_subLists->EmployeeLoaded();
    showAge(dtpFileValue[0], txtAge[0], txtAge[1], txtAge[2]);
    txtPointer->setText(QStringLiteral("%1 of %2").arg(CurrentIndex + 1).arg(EmployeeCount));

    m_loading = false;
    // The number the window holds is the one just loaded (a walk step included), so
    // neither leaving box 0 nor Save All takes it for a changed number.
    if (!keepNumber)
        State.CurrentEmpnum = box(0);
    if (State.loaded(m_lastLoadedChange))
        applyMode();
}

namespace {

const QString kVisible = QStringLiteral("(0)(1)(2)(3)(4)(5)(6)(7)(8)(9)(10)(11)(12)");

void fillList(Ui::FlexGrid &grid, Db::Recordset &(clsEmployeeProfile::*getter)(const QString &), const QString &number)
{
    FillGrid(grid, (gEmployeeProfile().*getter)(number), kVisible, QString());
}

} // namespace

void frmEmployeeFile::fillSubLists(const QString &number)
{
    fillList(*mshList[5], &clsEmployeeProfile::GetDependents, number);
    fillList(*mshLeaves, &clsEmployeeProfile::GetLeave, number);
    const auto usage = gEmployeeProfile().LoadLeaveUsage(number);
    setBox(90, usage.VLDays);
    setBox(89, usage.SLDays);
    fillList(*mshList[7], &clsEmployeeProfile::GetSkill, number);
    fillList(*mshList[8], &clsEmployeeProfile::GetOffense, number);
}

void frmEmployeeFile::Refresh_LeaveList()
{
    if (m_subLists)
        m_subLists->Refresh_LeaveList();
}

void frmEmployeeFile::showAge(Ui::DateBox *date, QLineEdit *years, QLineEdit *months, QLineEdit *days)
{
    if (!date->date()) {
        for (QLineEdit *b : {years, months, days})
            b->setText(QStringLiteral("NA"));
        return;
    }
    QString current;
    gAge().ComputeAge(date->value(), current);
    years->setText(QString::number(gAge().Years()));
    months->setText(QString::number(gAge().Months()));
    days->setText(QString::number(gAge().Days()));
}

void frmEmployeeFile::FormatNumerics()
{
    if (!body())
        return;
    for (int n : {35, 34, 32, 33, 73, 72})
        tidyBox(n, groupedAmount(box(n)));
}

void frmEmployeeFile::AddPicture()
{
    if (!body())
        return;
    cmdSaveAll->setEnabled(true);
    const QString path = Ui::Dialogs::instance().openFileName(
        this, QStringLiteral("Add Picture"), QStringLiteral("JPEG Files (*.jpg *.jpeg)"));
    if (path.isEmpty())
        return;
    // Only a file that reads as a picture, within the stored size, is kept for the save.
    QFile file(path);
    QImage picture;
    if (file.open(QIODevice::ReadOnly) && file.size() <= clsEmployeeProfile::MaxPhotoBytes)
        picture = QImage::fromData(file.read(clsEmployeeProfile::MaxPhotoBytes + 1));
    if (picture.isNull()) {
        ShowMessage(QStringLiteral("ERROR: The chosen file is not a picture of at most 5 MB that can be shown."),
            Ui::Msg::OkOnly, QStringLiteral("Calvor Program"));
        return;
    }
    PhotoFileName = path;
    imgPhoto->setPixmap(QPixmap::fromImage(picture));
}

// ---- Editing -----------------------------------------------------------------------

void frmEmployeeFile::boxChanged(int n)
{
    if (m_loading || m_tidying)
        return;
    const bool switched = State.textChanged(n);
    if (State.FileMode != EmployeeFileState::Add) {
        if ((n == 36 || n == 37 || n == 62 || n == 64) && !box(36).isEmpty() && cmdSaveDependent)
            cmdSaveDependent->setEnabled(true);
        if ((n == 65 || n == 67) && !box(65).isEmpty() && cmdSaveOffense)
            cmdSaveOffense->setEnabled(true);
        if (n == 66 && !box(66).isEmpty() && cmdSaveSkill)
            cmdSaveSkill->setEnabled(true);
        if ((n == 87 || n == 88) && !box(87).isEmpty() && cmdSaveLeave)
            cmdSaveLeave->setEnabled(true);
    }
    if (switched)
        applyMode();
}

bool frmEmployeeFile::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // A message box or another window taking the focus is no leaving of the box.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            for (int n = 0; n < kTextBoxes; ++n) {
                if (watched == txtFileValue[std::size_t(n)]
                    || (n == kLeaveRemark && watched == form().memoFileValue[kLeaveRemark])) {
                    leftBox(n);
                    break;
                }
            }
            for (std::size_t n = 0; n < dtpFileValue.size(); ++n) {
                if (watched == dtpFileValue[n]) {
                    leftDate(int(n));
                    break;
                }
            }
        }
    } else if (event->type() == QEvent::KeyRelease) {
        for (std::size_t n = 0; n < dtpFileValue.size(); ++n) {
            if (watched == dtpFileValue[n]) {
                if (State.dateKeyReleased(int(n)))
                    applyMode();
                break;
            }
        }
    }
    return RecordFrame::eventFilter(watched, event);
}

bool frmEmployeeFile::windowKey(QKeyEvent *event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const int tabs = sstEmployeeFile ? sstEmployeeFile->count() : 0;
    switch (event->key()) {
    case Qt::Key_PageDown:
        if (sstEmployeeFile->currentIndex() < tabs - 1)
            sstEmployeeFile->setCurrentIndex(sstEmployeeFile->currentIndex() + 1);
        return true;
    case Qt::Key_PageUp:
        if (sstEmployeeFile->currentIndex() > 0)
            sstEmployeeFile->setCurrentIndex(sstEmployeeFile->currentIndex() - 1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return enterPressed();
    case Qt::Key_Up:
        // Up stays in the first two boxes (box 0 and the last name, box 1).
        return event->modifiers() == Qt::NoModifier && txtFileValue.size() > 1
            && QApplication::focusWidget() == txtFileValue[1];
    default:
        return false;
    }
}

bool frmEmployeeFile::enterPressed()
{
    QWidget *focus = body() ? body()->window()->focusWidget() : nullptr;
    if (!focus)
        return false;
    // Enter presses the button that has the focus, as Space does.
    if (auto *b = qobject_cast<QPushButton *>(focus); b && body()->isAncestorOf(b)) {
        if (b->isEnabled())
            b->click();
        return true;
    }
    const auto at = std::find(txtFileValue.begin(), txtFileValue.end(), focus);
    const bool remark = focus == form().memoFileValue[kLeaveRemark];
    if (at == txtFileValue.end() && !remark)
        return false;
    // In the leave's remark Enter goes to Save while Save is enabled, else it starts a
    // new line.
    const int n = remark ? kLeaveRemark : int(at - txtFileValue.begin());
    switch (n) {
    case 24:
    case 25:
    case 74:
        if (box(n).isEmpty())
            ShowListClick(n);
        break;
    case 64:
    case 66:
    case 67:
    case 88: {
        // The last box of a sub-list's entry hands over to its Save button.
        QPushButton *save = n == 64 ? cmdSaveDependent
            : n == 66               ? cmdSaveSkill
            : n == 67               ? cmdSaveOffense
                                    : cmdSaveLeave;
        if (save && save->isEnabled()) {
            Ui::showTabsOf(save);
            save->setFocus(Qt::TabFocusReason);
            return true;
        }
        break;
    }
    case 87:
        if (box(87).isEmpty())
            ShowListClick(87);
        else
            lookUpLeaveCode(box(87));
        break;
    default:
        break;
    }
    // Then on to the next box, as Down; a pick may have closed the window.
    return !body();
}

void frmEmployeeFile::tabShown(int tab)
{
    if (m_loading || !body())
        return;
    const int focus[] = {4, 14, 24, 72, 40};
    if (tab >= 0 && tab < 5)
        txtFileValue[std::size_t(focus[tab])]->setFocus(Qt::OtherFocusReason);
    if (tab == 5) {
        if (mshList[5]->isEnabled() && mshList[5]->Rows() > 1)
            mshList[5]->setFocus(Qt::OtherFocusReason);
        cmdSaveDependent->setEnabled(false);
        cmdRemoveDependent->setEnabled(false);
    }
    fmeButton2->setVisible(tab < 5 || tab == 9);
}

void frmEmployeeFile::leftBox(int n)
{
    if (!body())
        return;
    if (n == 0) {
        const bool editing = State.FileMode == EmployeeFileState::Add || State.FileMode == EmployeeFileState::Edit;
        if (editing && (box(0) != State.CurrentEmpnum || State.IsNewEmployee) && warnIfTaken(box(0))) {
            setBox(0, QString());
            txtFileValue[0]->setFocus(Qt::OtherFocusReason);
            return;
        }
        txtFileValue[0]->setStyleSheet(QString());
    } else if (n == 3) {
        tidyBox(84, box(3).left(1).toUpper());
    } else if (isCode(n)) {
        describe(n);
    } else {
        for (const NumberBox &number : kNumbers) {
            if (number.box == n) {
                IsNumberUnique(n, box(n));
                break;
            }
        }
    }
    FormatNumerics();
}

void frmEmployeeFile::leftDate(int n)
{
    Ui::DateBox *date = dtpFileValue[std::size_t(n)];
    if (n == 8)
        chkFileValue[1]->setEnabled(date->date().has_value());
    if (date->value() != Core::BlankDate && !date->date()) {
        ShowMessage(QStringLiteral("Please enter valid date."), Ui::Msg::OkOnly + Ui::Msg::Information,
            QStringLiteral(" Message"));
        date->setFocus(Qt::OtherFocusReason);
        date->selectAll();
    }
}

// ---- Picks -------------------------------------------------------------------------

void frmEmployeeFile::ShowListClick(int n)
{
    if (!body() || n < 0 || n >= kTextBoxes)
        return;
    QLineEdit *target = txtFileValue[std::size_t(n)];
    if (isCode(n)) {
        form().pick(n);
    } else if (n == 35 || n == 72) {
        pickSalary(n);
        return;
    } else if (n == 83) {
        pickLink();
        if (target->isVisible())
            target->setFocus(Qt::OtherFocusReason);
        return;
    } else if (n == 87) {
        lookUpLeaveCode(QString());
    }
    if (body())
        target->setFocus(Qt::OtherFocusReason);
}

void frmEmployeeFile::lookUpLeaveCode(const QString &search)
{
    if (!gBuild)
        return;
    bool taken = false;
    Shell::RunCommand(QStringLiteral("The pick list"), [&] { taken = gBuild->objLeaveCode.ShowList(search, true); });
    if (!body())
        return;
    if (taken) {
        setBox(87, gBuild->objLeaveCode.Code());
        lblDescription[87]->setText(gBuild->objLeaveCode.GetItem(gBuild->objLeaveCode.Code()));
    } else if (!search.isEmpty()) {
        lblDescription[87]->setText(QStringLiteral("UNKNOWN"));
    } else {
        return;
    }
    if (m_subLists)
        m_subLists->updateLeaveChecks();
}

void frmEmployeeFile::pickSalary(int n)
{
    Shell::MirraneWindow &table = Shell::Window(QStringLiteral("frmSalaryTable"));
    table.setProtocolProperty("Mode", 1);
    table.ShowModal();
    const QString value = table.protocolProperty("Value").toString();
    if (!body() || value.isEmpty())
        return; // nothing picked: the boxes stay as they were
    if (n == 72) {
        setBox(72, value);
        txtFileValue[72]->setFocus(Qt::OtherFocusReason);
        return;
    }
    QString amount = value;
    if (box(28) == QLatin1String("P"))
        amount = Core::numberToText(Core::toNumber(value).value_or(0) / 2);
    setBox(35, groupedAmount(amount));
    if (const auto basis = rateBasis(true)) {
        setBox(34, basis->convert(box(35), RateBasis::Monthly, RateBasis::Daily));
        setBox(33, basis->convert(box(35), RateBasis::Monthly, RateBasis::Hourly));
        setBox(32, basis->convert(box(35), RateBasis::Monthly, RateBasis::PerMinute));
    }
    setBox(52, table.protocolProperty("Grade").toString());
    setBox(51, table.protocolProperty("Step").toString());
    dtpFileValue[3]->setValue(table.protocolProperty("SalStepDate").toString());
    const auto monthly = Core::toNumber(box(35));
    const auto next = Core::toNumber(box(72));
    if (monthly && next && *monthly != *next)
        setBox(73, box(72));
    setBox(72, box(35));
    const auto tag = Core::toNumber(txtFileValue[72]->property("Tag").toString());
    const auto nextNow = Core::toNumber(box(72));
    if (tag && nextNow && *tag == *nextNow)
        setBox(73, groupedAmount(txtFileValue[73]->property("Tag").toString()));
    txtFileValue[35]->setFocus(Qt::OtherFocusReason);
}

void frmEmployeeFile::pickLink()
{
    if (!gBuild)
        return;
    Bindora::PickList &employees = gBuild->objEmployee;
    bool taken = false;
    Shell::RunCommand(QStringLiteral("The pick list"),
        [&] { taken = employees.ShowList(QString(), true, QString(), QStringLiteral("1"), gEmployeeCode); });
    if (!taken || !body())
        return;
    setBox(83,
        gEmployeeProfile().GetFirstLinkNum(
            employees.Code(), employees.Name(), employees.Firstname(), employees.Middlename()));
    LoadEmployeeProfile(box(83).trimmed(), true);
}

// ---- Rates -------------------------------------------------------------------------

std::optional<RateBasis> frmEmployeeFile::rateBasis(bool tell) const
{
    const auto basis = RateBasis::from(gCompanySetup().YearDays(), gCompanySetup().DayHours());
    if (!basis && tell) {
        ShowMessage(QStringLiteral("The rates cannot be converted: the company's days in a year and hours in a day "
                                   "are not set. Please enter them in the Company Setup."),
            Ui::Msg::OkOnly + Ui::Msg::Information, kTitle);
    }
    return basis;
}

QString frmEmployeeFile::ComputeMonthly(const QString &amount, int unit) const
{
    const auto basis = rateBasis(false);
    return basis ? basis->convert(amount, unit, RateBasis::Monthly) : QString();
}

QString frmEmployeeFile::ComputeDaily(const QString &amount, int unit) const
{
    const auto basis = rateBasis(false);
    return basis ? basis->convert(amount, unit, RateBasis::Daily) : QString();
}

QString frmEmployeeFile::ComputeHour(const QString &amount, int unit) const
{
    const auto basis = rateBasis(false);
    return basis ? basis->convert(amount, unit, RateBasis::Hourly) : QString();
}

QString frmEmployeeFile::ComputeMinute(const QString &amount, int unit) const
{
    const auto basis = rateBasis(false);
    return basis ? basis->convert(amount, unit, RateBasis::PerMinute) : QString();
}

void frmEmployeeFile::ComputeClick(int n)
{
    if (!body())
        return;
    for (const auto &set : kRates) {
        for (int unit = 1; unit <= 4; ++unit) {
            if (set[unit - 1] != n)
                continue;
            const auto basis = rateBasis(true);
            if (!basis)
                return;
            const QString amount = box(n);
            for (int target = 1; target <= 4; ++target)
                setBox(set[target - 1], basis->convert(amount, unit, RateBasis::Unit(target)));
            FormatNumerics();
            return;
        }
    }
}

void frmEmployeeFile::ComputeMasteral(int mode)
{
    if (!body() || (mode != 0 && mode != 1))
        return;
    const auto raised = EmployeeFile::masteralRate(box(35), gCompanySetup().MasteralRate(), mode == 1);
    if (!raised)
        return;
    setBox(35, EmployeeFile::amountText(*raised));
    setBox(72, box(35));
    if (const auto basis = rateBasis(true)) {
        setBox(34, basis->convert(box(35), RateBasis::Monthly, RateBasis::Daily));
        setBox(33, basis->convert(box(35), RateBasis::Monthly, RateBasis::Hourly));
        setBox(32, basis->convert(box(35), RateBasis::Monthly, RateBasis::PerMinute));
    }
}

// ---- Record buttons ----------------------------------------------------------------

void frmEmployeeFile::FileClick(int index)
{
    if (!body() || index < 0 || index > 9)
        return;
    Shell::OpenForEmployee(QLatin1String(kRecordWindows[index]), box(0));
}

void frmEmployeeFile::ProvAddressClick()
{
    if (!body())
        return;
    Shell::MirraneWindow &address = Shell::Window(QStringLiteral("frmProvAddress"));
    address.setProtocolProperty("Empnum", box(0));
    address.ShowModal();
}

void frmEmployeeFile::AdvanceLeaveClick()
{
    if (!body())
        return;
    Shell::MirraneWindow &advance = Shell::Window(QStringLiteral("frmLeavesAdvance"));
    advance.setProtocolProperty("GetEmpnum", box(0));
    advance.ShowModal();
}

// ---- Save All ----------------------------------------------------------------------

bool frmEmployeeFile::warnIfTaken(const QString &number)
{
    if (number.trimmed().isEmpty() || !EmployeeExists(number))
        return false;
    clsEmployeeProfile holder;
    holder.GetEmployeeProfile(number);
    ShowMessage(QStringLiteral("WARNING! The employee number number you entered is already in use by ")
            + holder.Lastname() + QStringLiteral(", ") + holder.Firstname() + QStringLiteral("."),
        Ui::Msg::OkOnly, QStringLiteral("Mirrane"));
    return true;
}

// The number of the employee's own row, which the duplicate tests leave out: the number
// the window loaded, also while box 0 holds a new number for it; a new employee's box 0.
QString frmEmployeeFile::ownNumber() const
{
    const bool existing = State.FileMode != EmployeeFileState::Add && !State.IsNewEmployee;
    return existing && !State.CurrentEmpnum.isEmpty() ? State.CurrentEmpnum : box(0);
}

bool frmEmployeeFile::IsNumberUnique(int boxIndex, const QString &number)
{
    if (number.trimmed().isEmpty())
        return true;
    Db::Recordset found = SessionConnection().open(Db::Call(QStringLiteral("sp_Mirrane_GetDuplicateNumber"),
        {Db::Value::integer(boxIndex), Db::Value::text(ownNumber()), Db::Value::text(number)}));
    if (found.eof())
        return true;
    QString label;
    for (const NumberBox &b : kNumbers) {
        if (b.box == boxIndex)
            label = QLatin1String(b.label);
    }
    ShowMessage(label + QStringLiteral(" entered is already in used by (") + found.text(QStringLiteral("Empnum"))
            + QStringLiteral(") ") + found.text(QStringLiteral("EmployeeName")) + QStringLiteral("."),
        Ui::Msg::OkOnly + Ui::Msg::Exclamation, QStringLiteral("Warning!"));
    return false;
}

bool frmEmployeeFile::ValidateProfile()
{
    // The message, then the focus on the field, on its tab (-1 the birth date, -2 the
    // date hired).
    const auto refuse = [this](const QString &field, int focus) {
        ShowMessage(field + QStringLiteral(" is empty. Please check"), Ui::Msg::OkOnly, kTitle);
        QLineEdit *target = focus >= 0 ? static_cast<QLineEdit *>(txtFileValue[std::size_t(focus)])
                                       : dtpFileValue[focus == -1 ? 0 : 1];
        Ui::showTabsOf(target);
        target->setFocus(Qt::OtherFocusReason);
        target->selectAll();
        return false;
    };
    if (box(0).trimmed().isEmpty())
        return refuse(QStringLiteral("Employee #"), 0);

    const bool adding = State.FileMode == EmployeeFileState::Add;
    if (box(0) != State.CurrentEmpnum && !adding) {
        const int answer = ShowMessage(QStringLiteral("Employee # has been changed from ") + State.CurrentEmpnum
                + QStringLiteral(" to ") + box(0) + QStringLiteral(". Do you want to proceed? "),
            Ui::Msg::YesNo + Ui::Msg::Question, kTitle);
        if (answer != Ui::Msg::AnswerYes) {
            txtFileValue[0]->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    // A number that belongs to another employee is never saved over: in add mode, or
    // whenever the number differs from the one loaded.
    if ((adding && State.IsNewEmployee) || box(0) != State.CurrentEmpnum) {
        if (warnIfTaken(box(0))) {
            setBox(0, QString());
            txtFileValue[0]->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }

    const auto empty = [this](int n) { return box(n).trimmed().isEmpty(); };
    const struct {
        int box;
        const char *field;
        int focus;
    } mandatory[]
        = {{1, "Lastname", 1}, {2, "Firstname", 2}, {3, "Middlename", 3}, {-1, "Birthdate", -1}, {8, "Civil Status", 8},
            {9, "Gender", 9}, {24, "Department", 24}, {25, "Position", 25}, {26, "Employement Type", 26},
            {27, "Employee Status", 27}, {28, "Employement Mode", 28}, {29, "Report Group", 29}, {50, "Nature", 50},
            {38, "Salary Scheme", 38}, {35, "Monthrate", 35}, {39, "Tax Code", 39}, {-2, "Date Hired", -2},
            {52, "Salary Grade", 52}, {45, "SSS #", 45}, {46, "PHIC #", 46}, {47, "Pag-Ibig #", 47}};
    for (const auto &m : mandatory) {
        bool fails = false;
        if (m.box == -1)
            fails = dtpFileValue[0]->value() == Core::BlankDate;
        else if (m.box == -2)
            fails = dtpFileValue[1]->value() == QLatin1String("01/01/1900")
                || dtpFileValue[1]->value().trimmed().isEmpty();
        else
            fails = empty(m.box);
        if (fails)
            return refuse(QLatin1String(m.field), m.focus);
    }
    // A half-typed or impossible date cannot be saved.
    if (!form().checkFields(kTitle))
        return false;
    for (const NumberBox &number : kNumbers) {
        if (!IsNumberUnique(number.box, box(number.box))) {
            QLineEdit *taken = txtFileValue[std::size_t(number.box)];
            Ui::showTabsOf(taken);
            taken->setFocus(Qt::OtherFocusReason);
            taken->selectAll();
            return false;
        }
    }
    return true;
}

void frmEmployeeFile::SaveAll()
{
    if (!body())
        return;
    if (!ValidateProfile())
        return;
    if (ShowMessage(QStringLiteral("Are you sure you want to save the changes?"), Ui::Msg::YesNo,
            QStringLiteral("Calvor Program"))
        != Ui::Msg::AnswerYes)
        return;
    cmdAddCancel->setEnabled(true);
    cmdSaveAll->setEnabled(false);

    const QString number = box(0);
    // The five parts of the record, from the field table.
    m_saving = MasterRecord();
    form().store();
    const MasterRecord record = m_saving;

    const QString photo = PhotoFileName;
    // A new employee's row is added, never saved over one that another clerk added with
    // the same number meanwhile; an employee whose number was changed takes every row of
    // theirs to the new number first.
    const bool adding = State.FileMode == EmployeeFileState::Add && State.IsNewEmployee;
    const QString previous = State.CurrentEmpnum;
    const bool renaming = !adding && !previous.isEmpty() && previous != number;
    bool taken = false;
    // The history line, the five saves and the photo land together or not at all.
    const bool saved = Shell::RunCommand(QStringLiteral("Save All"), [&] {
        clsEmployeeProfile &p = gEmployeeProfile();
        auto scope = p.BeginTransaction();
        try {
            if (adding) {
                SessionConnection().execute(
                    Db::Call(QStringLiteral("sp_Mirrane_AddEmployee"), {Db::Value::text(number)}));
            } else if (renaming) {
                SessionConnection().execute(Db::Call(QStringLiteral("sp_Mirrane_ChangeEmployeeNumber"),
                    {Db::Value::text(previous), Db::Value::text(number)}));
            }
        } catch (const Db::Error &e) {
            taken = e.kind() == Db::Error::Kind::Duplicate;
            throw;
        }
        SessionConnection().execute(Db::Call(QStringLiteral("sp_SaveEmployeeHistory"),
            {Db::Value::text(number), Db::Value::text(gUserCode), Db::Value::text(QString()),
                Db::Value::text(QStringLiteral("1"))}));
        p.SaveIdentification(record.identification);
        p.SaveOtherDetails(record.otherDetails);
        p.SaveEmployment(record.employment);
        p.SaveWageTax(record.wageTax);
        p.SaveContacts(record.contacts);
        if (!photo.isEmpty())
            p.SavePhoto(number, photo);
        scope.commit();
    });
    if (!body())
        return;
    if (!saved) {
        // Everything typed stays; a number taken meanwhile waits for another one.
        cmdSaveAll->setEnabled(true);
        if (taken)
            txtFileValue[0]->setFocus(Qt::OtherFocusReason);
        return;
    }
    PhotoFileName.clear();
    ShowMessage(QStringLiteral("The entire Profile has been successfully saved."), Ui::Msg::OkOnly, kTitle);

    if (State.asksServiceRecord()
        && ShowMessage(QStringLiteral("Update to Service Record has been detected. Do you wish to update the changes "
                                      "direct to the Employee's SERVICE RECORD?"),
               Ui::Msg::YesNo, QStringLiteral("ALERT: Service Record"))
            == Ui::Msg::AnswerYes) {
        const Db::Call line = serviceRecordLine();
        const bool written
            = Shell::RunCommand(QStringLiteral("The service record line"), [&] { SessionConnection().execute(line); });
        State.saved(number, written);
        if (written) {
            ShowMessage(QStringLiteral("Service Record File has been updated. Please enter additional details on the "
                                       "Service Record."),
                Ui::Msg::OkOnly + Ui::Msg::Information, kTitle);
            Shell::OpenForEmployee(QStringLiteral("frmServiceRecord"), number);
        }
        return;
    }
    if (frmMainMDIMirrane::exists()) {
        frmMainMDIMirrane::instance().tmrEvaluation().start();
        frmMainMDIMirrane::instance().tmrExpiringContract().start();
    }
    State.saved(number, false);
    SetFileMode(EmployeeFileState::View);
}

Db::Call frmEmployeeFile::serviceRecordLine() const
{
    using Db::Value;
    const auto zero = [] { return Value::integer(0); };
    QString monthly = box(35);
    const auto amount = Core::Currency::parse(FormatAmount(monthly, 1));
    return Db::Call(QStringLiteral("sp_SaveEmployeeServiceRecord"),
        {Value::text(box(0)), Value::date(Core::Clock::today()), Value::date(QString()), Value::text(box(25)),
            Value::money(amount.value_or(Core::Currency())), Value::text(QStringLiteral("A")), zero(),
            Value::text(QStringLiteral("M")), Value::text(box(26)), Value::text(QStringLiteral("2")),
            Value::text(box(50)), zero(), zero(), zero(), zero(), zero(), zero(), zero(), zero(),
            Value::text(QStringLiteral("S")), Value::text(gEmployeeCode), Value::text(box(24))});
}
