#include "setup/frmCompanySetup.h"

#include "app/modMirrane.h"
#include "bindora/clsBindora.h"
#include "platform/core/Convert.h"
#include "platform/db/Call.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FocusColours.h"
#include "portiva/clsPortiva.h"
#include "setup/clsCompanySetup.h"
#include "setup/clsPayrollSetup.h"
#include "shell/CommandGuard.h"
#include "shell/WindowRegistry.h"
#include "shell/frmMainMDIMirrane.h"
#include "shell/modMirrane.h"
#include "shell/modMirraneMiscs.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

const QString kTitle = QStringLiteral("Company Setup");

constexpr int kTextCount = 48;
constexpr int kDateCount = 12;
constexpr int kCheckCount = 8;
constexpr int kOptionCount = 10;
constexpr int kPickCount = 43;
constexpr int kNameBox = 1;
constexpr int kRowHeight = 22;

using Getter = QString (clsCompanySetup::*)() const;
using Setter = void (clsCompanySetup::*)(const QString &);

enum class Kind { Text, Date, Check, Option };

// One field of the window and the profile property it shows. An option pair is
// `index` (the "true" option) and `second`.
struct Field {
    Kind kind;
    int index;
    int second;
    Getter get;
    Setter set;
};

#define PROFILE(name) &clsCompanySetup::name, &clsCompanySetup::set##name

// clang-format off
const Field kFields[] = {
    {Kind::Text, 1, -1, PROFILE(CompanyName)},
    // General
    {Kind::Text, 40, -1, PROFILE(Street)},
    {Kind::Text, 41, -1, PROFILE(Barangay)},
    {Kind::Text, 42, -1, PROFILE(ZIPCode)},
    {Kind::Text, 0, -1, PROFILE(Country)},
    {Kind::Text, 19, -1, PROFILE(BankCode)},
    {Kind::Text, 18, -1, PROFILE(BankAddress)},
    // Payroll Profile
    {Kind::Text, 2, -1, PROFILE(Administrator)},
    {Kind::Text, 9, -1, PROFILE(OICPersonnel)},
    {Kind::Text, 8, -1, PROFILE(PayrollMaster)},
    {Kind::Text, 3, -1, PROFILE(TIN)},
    {Kind::Text, 4, -1, PROFILE(GSIS)},
    {Kind::Text, 5, -1, PROFILE(Pagibig)},
    {Kind::Text, 6, -1, PROFILE(BankAccount)},
    {Kind::Text, 35, -1, PROFILE(PHIC)},
    {Kind::Text, 7, -1, PROFILE(Others)},
    {Kind::Text, 33, -1, PROFILE(ContactNumber1)},
    {Kind::Text, 34, -1, PROFILE(ContactNumber2)},
    // Payroll Setup
    {Kind::Date, 3, -1, PROFILE(PayrollDate)},
    {Kind::Date, 2, -1, PROFILE(PayrollDate2)},
    {Kind::Date, 0, -1, PROFILE(PreviousDate)},
    {Kind::Date, 4, -1, PROFILE(PreviousDate2)},
    {Kind::Check, 0, -1, PROFILE(DataEntryStatus)},
    {Kind::Check, 1, -1, PROFILE(DataProcessStatus)},
    {Kind::Check, 2, -1, PROFILE(AccumulationStatus)},
    {Kind::Check, 7, -1, PROFILE(DataEntryStatus2)},
    {Kind::Check, 6, -1, PROFILE(DataProcessStatus2)},
    {Kind::Check, 5, -1, PROFILE(AccumulationStatus2)},
    {Kind::Check, 3, -1, PROFILE(YearEndStatus)},
    {Kind::Option, 6, 7, PROFILE(IsFirstHalf)},
    {Kind::Option, 0, 1, PROFILE(IsSameHalf)},
    {Kind::Option, 3, 2, PROFILE(IsProjectedTax)},
    {Kind::Option, 5, 4, PROFILE(IsTaxDueActual)},
    // Payment Transitions
    {Kind::Text, 10, -1, PROFILE(TaxCycle)},
    {Kind::Text, 11, -1, PROFILE(GSISCycle)},
    {Kind::Text, 12, -1, PROFILE(PagibigCycle)},
    {Kind::Text, 13, -1, PROFILE(BonusCycle)},
    {Kind::Date, 8, -1, PROFILE(SalTableDate)},
    {Kind::Date, 7, -1, PROFILE(TaxTableDate)},
    {Kind::Date, 1, -1, PROFILE(AnnualYear)},
    {Kind::Date, 10, -1, PROFILE(AttendanceDate)},
    {Kind::Text, 14, -1, PROFILE(YearDays)},
    {Kind::Text, 15, -1, PROFILE(DayHours)},
    {Kind::Text, 36, -1, PROFILE(MonthDays)},
    {Kind::Date, 11, -1, PROFILE(AnnualStart)},
    {Kind::Date, 9, -1, PROFILE(AnnualEnd)},
    {Kind::Text, 45, -1, PROFILE(YearDays2)},
    {Kind::Text, 46, -1, PROFILE(DayHours2)},
    {Kind::Text, 47, -1, PROFILE(MonthDays2)},
    // Miscs
    {Kind::Text, 16, -1, PROFILE(ATMDiskPath)},
    {Kind::Text, 17, -1, PROFILE(R3DiskPath)},
    {Kind::Text, 20, -1, PROFILE(PagibigDiskPath)},
    {Kind::Text, 21, -1, PROFILE(SSSLoanDiskPath)},
    {Kind::Text, 22, -1, PROFILE(AlphalistDiskPath)},
    {Kind::Date, 6, -1, PROFILE(BonusFirstDate)},
    {Kind::Date, 5, -1, PROFILE(BonusSecondDate)},
    {Kind::Text, 37, -1, PROFILE(BonusMonths)},
    {Kind::Option, 8, 9, PROFILE(IsPagComputed)},
    {Kind::Check, 4, -1, PROFILE(ProcessBonus)},
    // Reports
    {Kind::Text, 23, -1, PROFILE(ReportSignatory1)},
    {Kind::Text, 26, -1, PROFILE(ReportSignatory2)},
    {Kind::Text, 24, -1, PROFILE(ReportSignatory3)},
    {Kind::Text, 25, -1, PROFILE(ReportSignatory4)},
    {Kind::Text, 27, -1, PROFILE(ReportSignatory5)},
    {Kind::Text, 28, -1, PROFILE(ReportSignatory6)},
    {Kind::Text, 29, -1, PROFILE(ReportSignatory7)},
    {Kind::Text, 30, -1, PROFILE(ReportSignatory8)},
    {Kind::Text, 31, -1, PROFILE(ReportSignatory9)},
    {Kind::Text, 32, -1, PROFILE(ReportSignatory10)},
};
// clang-format on

#undef PROFILE

// A code box with its pick list. Only the ZIP code and the bank show "UNKNOWN" for a
// code their list does not know; the pay cycles show nothing.
struct CodedField {
    int text;
    int button; // the pick button and the description label
    Bindora::PickList Bindora::clsBindora::*list;
    bool showsUnknown;
};

const CodedField kCodedFields[] = {
    {19, 0, &Bindora::clsBindora::objbank, true},
    {10, 10, &Bindora::clsBindora::objPayCycle, false},
    {11, 11, &Bindora::clsBindora::objPayCycle, false},
    {12, 12, &Bindora::clsBindora::objPayCycle, false},
    {13, 13, &Bindora::clsBindora::objPayCycle, false},
    {42, 42, &Bindora::clsBindora::objZIPCode, true},
};

const CodedField *codedField(int textIndex)
{
    for (const CodedField &coded : kCodedFields) {
        if (coded.text == textIndex)
            return &coded;
    }
    return nullptr;
}

const QString kUnknown = QStringLiteral("UNKNOWN");

// The value of the number a text starts with, as the status columns are read: blanks
// first are skipped, anything after the number is ignored, no number is 0.
double leadingNumber(const QString &text)
{
    const QString trimmed = text.trimmed();
    int end = 0;
    if (end < trimmed.size() && (trimmed[end] == QLatin1Char('-') || trimmed[end] == QLatin1Char('+')))
        ++end;
    bool point = false;
    while (end < trimmed.size()
        && (trimmed[end].isDigit() || (trimmed[end] == QLatin1Char('.') && !std::exchange(point, true))))
        ++end;
    return Core::toNumber(QStringView(trimmed).left(end)).value_or(0.0);
}

// A flag reads as true when it is "True" or a number other than 0.
bool readsTrue(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    const auto number = Core::toNumber(trimmed);
    return number && *number != 0.0;
}

Qt::CheckState checkStateOf(const QString &status)
{
    switch (qRound(leadingNumber(status))) {
    case 1:
        return Qt::Checked;
    case 2:
        return Qt::PartiallyChecked;
    default:
        return Qt::Unchecked;
    }
}

QString statusOf(Qt::CheckState state)
{
    switch (state) {
    case Qt::Checked:
        return QStringLiteral("1");
    case Qt::PartiallyChecked:
        return QStringLiteral("2");
    default:
        return QStringLiteral("0");
    }
}

// Lets pending window events run, as the window does around its questions.
void yield()
{
    QCoreApplication::processEvents();
}

QFont entryFont()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    return font;
}

QFont buttonFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    return font;
}

const QString kStyle = QStringLiteral(
    "QLabel[kind=\"caption\"] { background-color: rgb(164, 191, 242); border: 1px solid rgb(112, 128, 160);"
    " padding: 0px 3px; }"
    "QLabel[kind=\"description\"] { background-color: rgb(226, 208, 160); color: rgb(128, 0, 0);"
    " border: 1px solid rgb(150, 130, 90); padding: 0px 3px; }"
    "QGroupBox { border: 1px solid rgb(170, 170, 170); border-radius: 3px; margin-top: 8px; }"
    "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 8px;"
    " padding: 0px 2px; color: rgb(192, 0, 0); }"
    "QPushButton#cmdSave, QPushButton#cmdExit { background-color: rgb(198, 167, 136);"
    " border: 1px solid rgb(128, 100, 72); border-radius: 3px; padding: 4px 18px; min-width: 64px; }"
    "QPushButton#cmdSave:hover, QPushButton#cmdExit:hover { background-color: rgb(214, 188, 160); }"
    "QPushButton#cmdSave:pressed, QPushButton#cmdExit:pressed { background-color: rgb(176, 146, 116); }"
    "QPushButton#cmdSave:disabled { color: rgb(140, 124, 108); background-color: rgb(222, 208, 194);"
    " border-color: rgb(176, 160, 144); }"
    "QPushButton#cmdSave:focus, QPushButton#cmdExit:focus { border: 2px solid rgb(0, 0, 128); }");

QGroupBox *group(const QString &title, QWidget *parent)
{
    auto *box = new QGroupBox(title, parent);
    // Wide enough for its whole caption.
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(title) + 32);
    return box;
}

QGridLayout *gridOf(QWidget *widget)
{
    auto *grid = new QGridLayout(widget);
    grid->setContentsMargins(8, 14, 8, 8);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    return grid;
}

// The page a tab set shows `widget` on, made current (also for tab sets inside tabs).
void revealTab(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget());
        if (!stack)
            continue;
        if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget()))
            tabs->setCurrentWidget(w);
    }
}

} // namespace

frmCompanySetup::frmCompanySetup()
    : MirraneWindow(Placement::Child)
{
    setWindowTitle(QStringLiteral("Company Profile"));
    // A fixed dialog border: no minimise or maximise box.
    setFrameFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

frmCompanySetup::~frmCompanySetup() = default;

// ---------------------------------------------------------------------------------
// Building the controls

Ui::EntryBox *frmCompanySetup::makeText(int index, QWidget *parent)
{
    auto *box = new Ui::EntryBox(parent);
    box->setObjectName(QStringLiteral("txtFileValue%1").arg(index));
    box->setUpperCase(true);
    box->setFont(entryFont());
    box->setFixedHeight(kRowHeight);
    txtFileValue[index] = box;
    connect(box, &QLineEdit::textChanged, this, &frmCompanySetup::setChanged);
    return box;
}

Ui::DateBox *frmCompanySetup::makeDate(int index, QWidget *parent)
{
    auto *box = new Ui::DateBox(parent);
    box->setObjectName(QStringLiteral("dtpFileValue%1").arg(index));
    box->setFont(entryFont());
    box->setFixedHeight(kRowHeight);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 14);
    dtpFileValue[index] = box;
    connect(box, &QLineEdit::textChanged, this, &frmCompanySetup::setChanged);
    return box;
}

QCheckBox *frmCompanySetup::makeCheck(int index, const QString &text, QWidget *parent)
{
    auto *check = new QCheckBox(text, parent);
    check->setObjectName(QStringLiteral("chkFileValue%1").arg(index));
    chkFileValue[index] = check;
    connect(check, &QCheckBox::clicked, this, [this, check] {
        // A greyed status is shown as loaded; a click makes it an ordinary tick box again.
        check->setTristate(false);
        setChanged();
    });
    return check;
}

QRadioButton *frmCompanySetup::makeOption(int index, const QString &text, QWidget *parent)
{
    auto *option = new QRadioButton(text, parent);
    option->setObjectName(QStringLiteral("optFileValue%1").arg(index));
    optFileValue[index] = option;
    connect(option, &QRadioButton::clicked, this, &frmCompanySetup::setChanged);
    return option;
}

QLabel *frmCompanySetup::makeCaption(const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setProperty("kind", QStringLiteral("caption"));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFixedHeight(kRowHeight);
    label->setBuddy(buddy);
    if (auto *date = qobject_cast<Ui::DateBox *>(buddy)) {
        const auto at = std::find(dtpFileValue.begin(), dtpFileValue.end(), date);
        m_dateCaptions[std::size_t(at - dtpFileValue.begin())]
            = QString(text).replace(QLatin1String("&&"), QLatin1String("&")).trimmed();
    }
    return label;
}

void frmCompanySetup::addCodedRow(
    QGridLayout *grid, QWidget *parent, int row, const QString &caption, int index, int button)
{
    auto *box = makeText(index, parent);
    box->setFixedWidth(72);
    auto *pickButton = new QToolButton(parent);
    pickButton->setObjectName(QStringLiteral("cmdShowList%1").arg(button));
    pickButton->setText(QStringLiteral("..."));
    pickButton->setFixedSize(kRowHeight, kRowHeight);
    pickButton->setToolTip(QStringLiteral("Pick from the list (F3)"));
    cmdShowList[button] = pickButton;
    connect(pickButton, &QToolButton::clicked, this, [this, index] { pick(index); });
    auto *description = new QLabel(parent);
    description->setObjectName(QStringLiteral("lblDescription%1").arg(button));
    description->setProperty("kind", QStringLiteral("description"));
    description->setWordWrap(true);
    description->setFixedHeight(kRowHeight);
    description->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    lblDescription[button] = description;
    grid->addWidget(makeCaption(caption, box, parent), row, 0);
    grid->addWidget(box, row, 1);
    grid->addWidget(pickButton, row, 2);
    grid->addWidget(description, row, 3);
}

void frmCompanySetup::setupControls(QWidget *body)
{
    txtFileValue.assign(kTextCount, nullptr);
    dtpFileValue.assign(kDateCount, nullptr);
    chkFileValue.assign(kCheckCount, nullptr);
    optFileValue.assign(kOptionCount, nullptr);
    cmdShowList.assign(kPickCount, nullptr);
    lblDescription.assign(kPickCount, nullptr);
    m_dateCaptions.assign(kDateCount, QString());

    body->setStyleSheet(kStyle);

    auto *details = group(QStringLiteral(" Details "), body);
    auto *name = makeText(kNameBox, details);
    auto *nameRow = new QHBoxLayout;
    nameRow->setSpacing(4);
    nameRow->addWidget(makeCaption(QStringLiteral("Name "), name, details));
    nameRow->addWidget(name, 1);

    sstFileValue = new QTabWidget(details);
    sstFileValue->setObjectName(QStringLiteral("sstFileValue"));
    sstFileValue->setUsesScrollButtons(false);
    sstFileValue->addTab(buildGeneral(), QStringLiteral("General"));
    sstFileValue->addTab(buildPayrollProfile(), QStringLiteral("Payroll Profile"));
    sstFileValue->addTab(buildPayrollSetup(), QStringLiteral("Payroll Setup"));
    sstFileValue->addTab(buildPaymentTransitions(), QStringLiteral("Payment Transitions"));
    sstFileValue->addTab(buildMiscs(), QStringLiteral("Miscs "));
    sstFileValue->addTab(buildReports(), QStringLiteral("Reports"));

    auto *detailsLayout = new QVBoxLayout(details);
    detailsLayout->setContentsMargins(8, 16, 8, 8);
    detailsLayout->setSpacing(6);
    detailsLayout->addLayout(nameRow);
    detailsLayout->addWidget(sstFileValue);

    cmdSave = new QPushButton(QStringLiteral("Save"), body);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdExit = new QPushButton(QStringLiteral("Close"), body);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    for (QPushButton *button : {cmdSave, cmdExit})
        button->setFont(buttonFont());
    connect(cmdSave, &QPushButton::clicked, this, &frmCompanySetup::save);
    connect(cmdExit, &QPushButton::clicked, this, &frmCompanySetup::closeWindow);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdExit);

    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->setSpacing(8);
    layout->addWidget(details);
    layout->addLayout(buttons);

    setFocusOrder();

    // Keys and focus handling for every control of the window.
    body->installEventFilter(this);
    const auto widgets = body->findChildren<QWidget *>();
    for (QWidget *widget : widgets)
        widget->installEventFilter(this);
    m_colours = new Ui::FocusColours(body);
    m_colours->watch(body);

    // A fixed dialog size: what the controls need, with the style sheet applied.
    body->ensurePolished();
    layout->activate();
    body->setFixedSize(body->sizeHint());
}

QWidget *frmCompanySetup::buildGeneral()
{
    auto *page = new QWidget;

    auto *address = group(QStringLiteral(" Address "), page);
    auto *grid = gridOf(address);
    const auto textRow = [&](int row, const QString &caption, int index) {
        auto *box = makeText(index, address);
        grid->addWidget(makeCaption(caption, box, address), row, 0);
        grid->addWidget(box, row, 1, 1, 3);
    };
    textRow(0, QStringLiteral("Street "), 40);
    textRow(1, QStringLiteral("Barangay "), 41);
    addCodedRow(grid, address, 2, QStringLiteral("ZIP Code && Address "), 42, 42);
    textRow(3, QStringLiteral("Country "), 0);
    grid->setColumnStretch(3, 1);

    auto *bank = group(QStringLiteral(" Bank "), page);
    auto *bankGrid = gridOf(bank);
    addCodedRow(bankGrid, bank, 0, QStringLiteral("Bank Code && Name "), 19, 0);
    auto *bankAddress = makeText(18, bank);
    bankGrid->addWidget(makeCaption(QStringLiteral("Address"), bankAddress, bank), 1, 0);
    bankGrid->addWidget(bankAddress, 1, 1, 1, 3);
    bankGrid->setColumnStretch(3, 1);

    // Both groups align their captions.
    const int captionWidth = QFontMetrics(page->font()).horizontalAdvance(QStringLiteral("ZIP Code & Address ")) + 12;
    grid->setColumnMinimumWidth(0, captionWidth);
    bankGrid->setColumnMinimumWidth(0, captionWidth);

    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    layout->addWidget(address);
    layout->addWidget(bank);
    layout->addStretch(1);
    return page;
}

// A page of captioned text boxes, one per row: (caption, box number).
QWidget *frmCompanySetup::buildTextPage(std::initializer_list<std::pair<const char *, int>> rows)
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    int row = 0;
    for (const auto &[caption, index] : rows) {
        auto *box = makeText(index, page);
        grid->addWidget(makeCaption(QString::fromUtf8(caption), box, page), row, 0);
        grid->addWidget(box, row, 1);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(row, 1);
    return page;
}

QWidget *frmCompanySetup::buildPayrollProfile()
{
    return buildTextPage({
        {"Administrator ", 2},
        {"OIC Personnel ", 9},
        {"Payroll Master ", 8},
        {"T.I.N. ", 3},
        {"GSIS/SSS # ", 4},
        {"Pag-ibig # ", 5},
        {"Bank Account # ", 6},
        {"PHIC # ", 35},
        {"Others ", 7},
        {"Contact Number 1", 33},
        {"Contact Number 2", 34},
    });
}

QWidget *frmCompanySetup::buildPayrollSetup()
{
    auto *page = new QWidget;

    auto *dates = group(QStringLiteral(" Payroll Dates "), page);
    auto *dateGrid = gridOf(dates);
    const auto dateCell = [&](int row, int column, const QString &caption, int index) {
        auto *box = makeDate(index, dates);
        dateGrid->addWidget(makeCaption(caption, box, dates), row, column);
        dateGrid->addWidget(box, row, column + 1);
    };
    dateCell(0, 0, QStringLiteral("First Half "), 3);
    dateCell(1, 0, QStringLiteral("Second Half "), 2);
    dateCell(0, 3, QStringLiteral("Prev 1st Half "), 0);
    dateCell(1, 3, QStringLiteral("Prev 2nd Half "), 4);
    dateGrid->setColumnMinimumWidth(2, 12);
    dateGrid->setColumnStretch(2, 1);

    auto *halves = new QTabWidget(page);
    halves->setObjectName(QStringLiteral("sstHalfStatus"));
    halves->setUsesScrollButtons(false);
    const auto halfPage = [&](int entry, int processing, int accumulation) {
        auto *statusPage = new QWidget;
        auto *statusLayout = new QVBoxLayout(statusPage);
        statusLayout->setContentsMargins(10, 6, 10, 6);
        statusLayout->setSpacing(2);
        statusLayout->addWidget(makeCheck(entry, QStringLiteral(" Payroll Date Entry"), statusPage));
        statusLayout->addWidget(makeCheck(processing, QStringLiteral(" Payroll Data Processing"), statusPage));
        statusLayout->addWidget(makeCheck(accumulation, QStringLiteral(" Data Accumulation"), statusPage));
        return statusPage;
    };
    halves->addTab(halfPage(0, 1, 2), QStringLiteral("  1st Half Status  "));
    halves->addTab(halfPage(7, 6, 5), QStringLiteral(" 2nd Half Status  "));

    auto *yearEnd = makeCheck(3, QStringLiteral(" Year-end Procedures and Setup"), page);

    const auto pair
        = [&](const QString &title, int first, const QString &firstText, int second, const QString &secondText) {
              auto *box = group(title, page);
              auto *pairLayout = new QVBoxLayout(box);
              pairLayout->setContentsMargins(10, 14, 8, 6);
              pairLayout->setSpacing(2);
              pairLayout->addWidget(makeOption(first, firstText, box));
              pairLayout->addWidget(makeOption(second, secondText, box));
              return box;
          };
    auto *activePeriod = pair(QStringLiteral(" Active Period "), 6, QStringLiteral("1st Half of the Month"), 7,
        QStringLiteral("2nd Half of the Month"));
    auto *division = pair(QStringLiteral(" Payroll Report Division "), 0, QStringLiteral("1st Half equals 2nd Half"), 1,
        QStringLiteral("Independent Processing"));
    auto *taxBase = pair(QStringLiteral(" Tax Computation Base "), 3, QStringLiteral("Projected Tax Algorithm"), 2,
        QStringLiteral("Table-Based Computation"));
    auto *annualBase = pair(QStringLiteral(" Annual Tax Report Base "), 5, QStringLiteral("Real-Time Data"), 4,
        QStringLiteral("Fetch From Exported Data"));
    optFileValue[4]->setEnabled(false);

    auto *statusColumn = new QVBoxLayout;
    statusColumn->setSpacing(6);
    statusColumn->addWidget(halves);
    statusColumn->addWidget(yearEnd);
    statusColumn->addStretch(1);

    auto *periodColumn = new QVBoxLayout;
    periodColumn->setSpacing(8);
    periodColumn->addWidget(activePeriod);
    periodColumn->addWidget(division);
    periodColumn->addStretch(1);

    auto *options = new QGridLayout;
    options->setSpacing(8);
    options->addLayout(statusColumn, 0, 0);
    options->addLayout(periodColumn, 0, 1);
    options->addWidget(taxBase, 1, 0);
    options->addWidget(annualBase, 1, 1);
    options->setColumnStretch(0, 1);
    options->setColumnStretch(1, 1);

    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    layout->addWidget(dates);
    layout->addLayout(options);
    layout->addStretch(1);
    return page;
}

QWidget *frmCompanySetup::buildPaymentTransitions()
{
    auto *page = new QWidget;

    auto *cycles = group(QStringLiteral(" Payroll Computations Cycle "), page);
    auto *cycleGrid = gridOf(cycles);
    addCodedRow(cycleGrid, cycles, 0, QStringLiteral("Tax "), 10, 10);
    addCodedRow(cycleGrid, cycles, 1, QStringLiteral("GSIS/SSS "), 11, 11);
    addCodedRow(cycleGrid, cycles, 2, QStringLiteral("Pag-ibig "), 12, 12);
    addCodedRow(cycleGrid, cycles, 3, QStringLiteral("13th Month  "), 13, 13);
    cycleGrid->setColumnStretch(3, 1);

    // A group of date rows or of text rows, caption and box.
    const auto rows = [&](const QString &title, const QList<QPair<QString, int>> &fields, bool dates) {
        auto *box = group(title, page);
        auto *grid = gridOf(box);
        int row = 0;
        for (const auto &[caption, index] : fields) {
            QLineEdit *field = nullptr;
            if (dates) {
                field = makeDate(index, box);
            } else {
                auto *text = makeText(index, box);
                text->setFixedWidth(72);
                text->setAlignment(Qt::AlignRight);
                field = text;
            }
            grid->addWidget(makeCaption(caption, field, box), row, 0);
            grid->addWidget(field, row, 1);
            ++row;
        }
        grid->setColumnStretch(0, 1);
        return box;
    };

    auto *tableDates = rows(QStringLiteral(" Table Dates "),
        {{QStringLiteral("Salary Table "), 8}, {QStringLiteral("Tax Table "), 7}}, true);
    auto *reference = rows(QStringLiteral(" Report Reference "), {{QStringLiteral("Report Date "), 1}}, true);
    auto *attendance = rows(QStringLiteral(" Attendance "), {{QStringLiteral("Applic. Date "), 10}}, true);
    auto *scope = rows(QStringLiteral(" Annual Report Scope "),
        {{QStringLiteral("Start Date "), 11}, {QStringLiteral("End Date "), 9}}, true);
    auto *regular = rows(QStringLiteral("Calendar Status - Regular Employee "),
        {{QStringLiteral("Days per Year "), 14}, {QStringLiteral("Hrs per Day "), 15},
            {QStringLiteral("Day per Month "), 36}},
        false);
    auto *probationary = rows(QStringLiteral("Calendar Status - Probationary Employee"),
        {{QStringLiteral("Days per Year "), 45}, {QStringLiteral("Hrs Per Day "), 46},
            {QStringLiteral("Day per Month "), 47}},
        false);

    cmdCustomCalendarStatus = new QPushButton(QStringLiteral("Custom Calendar Status"), page);
    cmdCustomCalendarStatus->setObjectName(QStringLiteral("cmdCustomCalendarStatus"));
    cmdCustomCalendarStatus->setFont(buttonFont());
    connect(cmdCustomCalendarStatus, &QPushButton::clicked, this, &frmCompanySetup::showCustomCalendarStatus);

    auto *left = new QVBoxLayout;
    left->setSpacing(6);
    left->addWidget(tableDates);
    left->addWidget(reference);
    left->addWidget(attendance);
    left->addWidget(scope);
    left->addStretch(1);

    auto *right = new QVBoxLayout;
    right->setSpacing(6);
    right->addWidget(regular);
    right->addWidget(probationary);
    right->addStretch(1);
    right->addWidget(cmdCustomCalendarStatus);

    auto *columns = new QHBoxLayout;
    columns->setSpacing(8);
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);

    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    layout->addWidget(cycles);
    layout->addLayout(columns, 1);
    return page;
}

QWidget *frmCompanySetup::buildMiscs()
{
    auto *page = new QWidget;

    auto *paths = group(QStringLiteral(" Diskette Remittance File Path "), page);
    auto *pathGrid = gridOf(paths);
    const auto pathRow = [&](int row, const QString &caption, int index) {
        auto *box = makeText(index, paths);
        pathGrid->addWidget(makeCaption(caption, box, paths), row, 0);
        pathGrid->addWidget(box, row, 1);
    };
    pathRow(0, QStringLiteral("ATM Disk (Bank) "), 16);
    pathRow(1, QStringLiteral("SSS R-3 Disk "), 17);
    pathRow(2, QStringLiteral("Pag-big Disk "), 20);
    pathRow(3, QStringLiteral("SSS Salary Loan Disk "), 21);
    pathRow(4, QStringLiteral("Alphalist Disk "), 22);
    pathGrid->setColumnStretch(1, 1);

    auto *bonus = group(QStringLiteral(" 13th Month Pay Dates "), page);
    auto *bonusGrid = gridOf(bonus);
    auto *bonusStart = makeDate(6, bonus);
    auto *bonusEnd = makeDate(5, bonus);
    auto *bonusMonths = makeText(37, bonus);
    bonusMonths->setFixedWidth(bonusStart->width());
    bonusMonths->setAlignment(Qt::AlignRight);
    bonusGrid->addWidget(makeCaption(QStringLiteral("Start Date "), bonusStart, bonus), 0, 0);
    bonusGrid->addWidget(bonusStart, 0, 1);
    bonusGrid->addWidget(makeCaption(QStringLiteral("End Date "), bonusEnd, bonus), 1, 0);
    bonusGrid->addWidget(bonusEnd, 1, 1);
    bonusGrid->addWidget(makeCaption(QStringLiteral("# of Months "), bonusMonths, bonus), 2, 0);
    bonusGrid->addWidget(bonusMonths, 2, 1);
    bonusGrid->setColumnStretch(0, 1);

    auto *pagibig = group(QStringLiteral("Pag-ibig Computation Type"), page);
    auto *pagibigLayout = new QVBoxLayout(pagibig);
    pagibigLayout->setContentsMargins(10, 14, 8, 6);
    pagibigLayout->setSpacing(2);
    pagibigLayout->addWidget(makeOption(8, QStringLiteral("Computed"), pagibig));
    pagibigLayout->addWidget(makeOption(9, QStringLiteral("Mandatory"), pagibig));
    pagibigLayout->addStretch(1);

    auto *middle = new QHBoxLayout;
    middle->setSpacing(8);
    middle->addWidget(bonus, 1);
    middle->addWidget(pagibig, 1);

    auto *processBonus = makeCheck(4, QStringLiteral("Enable 13th Month Processing"), page);

    cmdRestoreTaxLocation = new QPushButton(QStringLiteral("Restore Current Year Tax Data"), page);
    cmdRestoreTaxLocation->setObjectName(QStringLiteral("cmdRestoreTaxLocation"));
    cmdRestoreTaxLocation->setFont(buttonFont());
    connect(cmdRestoreTaxLocation, &QPushButton::clicked, this, &frmCompanySetup::restoreTaxData);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(processBonus);
    bottom->addStretch(1);
    bottom->addWidget(cmdRestoreTaxLocation);

    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    layout->addWidget(paths);
    layout->addLayout(middle);
    layout->addLayout(bottom);
    layout->addStretch(1);
    return page;
}

QWidget *frmCompanySetup::buildReports()
{
    return buildTextPage({
        {"Report Signatory  #1 ", 23},
        {"Report Signatory  #2 ", 26},
        {"Report Signatory  #3 ", 24},
        {"Report Signatory  #4 ", 25},
        {"Report Signatory  #5 ", 27},
        {"Report Signatory  #6 ", 28},
        {"Report Signatory  #7 ", 29},
        {"Position of Tax OIC", 30},
        {"Administrator's Gender ", 31},
        {"Administrator's C. Status ", 32},
    });
}

void frmCompanySetup::setFocusOrder()
{
    // The entry order: the company name, then the fields as the office fills them in;
    // Save closes it. Every other control follows Save.
    m_entryOrder = {
        txtFileValue[kNameBox],
        dtpFileValue[8],
        dtpFileValue[7],
        txtFileValue[9],
        dtpFileValue[3],
        dtpFileValue[2],
        dtpFileValue[0],
        sstFileValue->tabBar(),
        dtpFileValue[10],
        txtFileValue[40],
        txtFileValue[41],
        txtFileValue[42],
        txtFileValue[0],
        txtFileValue[8],
        txtFileValue[2],
        txtFileValue[3],
        txtFileValue[4],
        txtFileValue[5],
        txtFileValue[6],
        txtFileValue[10],
        txtFileValue[11],
        txtFileValue[12],
        txtFileValue[13],
        dtpFileValue[6],
        dtpFileValue[5],
    };

    std::vector<QWidget *> order = m_entryOrder;
    order.push_back(cmdSave);
    order.push_back(cmdExit);
    // The rest in the order they stand on the window.
    const auto all = body()->findChildren<QWidget *>();
    for (QWidget *widget : all) {
        if ((widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !widget->focusProxy()
            && std::find(order.begin(), order.end(), widget) == order.end())
            order.push_back(widget);
    }
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// ---------------------------------------------------------------------------------
// Load, activation, unload

void frmCompanySetup::onLoad()
{
    // A third down the main window, in the middle across.
    if (QWidget *placed = frame()) {
        const frmMainMDIMirrane &main = frmMainMDIMirrane::instance();
        placed->move(
            std::max(0, (main.width() - placed->width()) / 2), std::max(0, (main.height() - placed->height()) / 3));
    }
    sstFileValue->setCurrentIndex(0);

    gCompanySetup().RefreshCompany();
    fillFields();

    cmdCustomCalendarStatus->setVisible(clsPayrollSetup::isOn(gPayrollSetup().WithCustomCalendarStatus()));
    // Filling the fields counted as changes; the window starts unchanged.
    cmdSave->setEnabled(false);
}

void frmCompanySetup::onActivate()
{
    if (txtFileValue.empty())
        return;
    Ui::EntryBox *name = txtFileValue[kNameBox];
    name->setFocus(Qt::OtherFocusReason);
    // The sub-window gives the focus back to the control it last had once the
    // activation is through (while the main window is not active yet); the company
    // name takes it after that.
    QTimer::singleShot(0, name, [name] { name->setFocus(Qt::OtherFocusReason); });
}

void frmCompanySetup::onUnload()
{
    txtFileValue.clear();
    dtpFileValue.clear();
    chkFileValue.clear();
    optFileValue.clear();
    cmdShowList.clear();
    lblDescription.clear();
    m_entryOrder.clear();
    sstFileValue = nullptr;
    cmdSave = cmdExit = cmdCustomCalendarStatus = cmdRestoreTaxLocation = nullptr;
    m_colours = nullptr;
}

void frmCompanySetup::fillFields()
{
    const clsCompanySetup &profile = gCompanySetup();
    for (const Field &field : kFields) {
        const QString value = (profile.*field.get)();
        switch (field.kind) {
        case Kind::Text:
            txtFileValue[field.index]->setText(value);
            break;
        case Kind::Date:
            // A text that is no date shows as the empty pattern.
            if (const auto date = Core::toDate(value))
                dtpFileValue[field.index]->setValue(Core::formatDate(*date));
            else
                dtpFileValue[field.index]->setValue(QString());
            break;
        case Kind::Check: {
            const Qt::CheckState state = checkStateOf(value);
            QCheckBox *check = chkFileValue[field.index];
            check->setTristate(state == Qt::PartiallyChecked);
            check->setCheckState(state);
            break;
        }
        case Kind::Option:
            (readsTrue(value) ? optFileValue[field.index] : optFileValue[field.second])->setChecked(true);
            break;
        }
    }

    for (const CodedField &coded : kCodedFields) {
        Bindora::PickList &list = gBuild->*coded.list;
        QString description = list.GetItem(txtFileValue[coded.text]->text());
        if (!coded.showsUnknown && description == kUnknown)
            description.clear();
        lblDescription[coded.button]->setText(description);
    }
}

void frmCompanySetup::copyFieldsToProfile()
{
    clsCompanySetup &profile = gCompanySetup();
    for (const Field &field : kFields) {
        QString value;
        switch (field.kind) {
        case Kind::Text:
            value = txtFileValue[field.index]->text();
            break;
        case Kind::Date:
            value = dtpFileValue[field.index]->value();
            break;
        case Kind::Check:
            value = statusOf(chkFileValue[field.index]->checkState());
            break;
        case Kind::Option:
            value = optFileValue[field.index]->isChecked() ? QStringLiteral("True") : QStringLiteral("False");
            break;
        }
        (profile.*field.set)(value);
    }
}

Ui::DateBox *frmCompanySetup::invalidDateBox() const
{
    for (const Field &field : kFields) {
        if (field.kind != Kind::Date)
            continue;
        Ui::DateBox *box = dtpFileValue[field.index];
        if (box->value() != Core::BlankDate && !box->date())
            return box;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------
// Actions

void frmCompanySetup::setChanged()
{
    if (cmdSave)
        cmdSave->setEnabled(true);
}

void frmCompanySetup::save()
{
    if (!cmdSave)
        return;
    // A date box holds a whole date or nothing: a half-typed or impossible date would
    // silently become an empty date.
    if (Ui::DateBox *box = invalidDateBox()) {
        const auto at = std::find(dtpFileValue.begin(), dtpFileValue.end(), box);
        const QString caption = m_dateCaptions[std::size_t(at - dtpFileValue.begin())];
        ShowMessage(QStringLiteral("\"%1\" is not a complete, valid date. Please type it as mm/dd/yyyy, or clear it.")
                        .arg(caption),
            Ui::Msg::OkOnly + Ui::Msg::Exclamation, kTitle);
        revealTab(box);
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
        return;
    }

    yield();
    if (ShowMessage(QStringLiteral("Are you sure you want to save?"), Ui::Msg::YesNo, kTitle) != Ui::Msg::AnswerYes)
        return;
    yield();
    const bool saved = Shell::RunCommand(QStringLiteral("Saving the company profile"), [this] {
        copyFieldsToProfile();
        gCompanySetup().SaveCompanyProfile();
    });
    if (!saved)
        return;
    ShowMessage(QStringLiteral("Company Profile File(s) has been successfully saved."),
        Ui::Msg::OkOnly + Ui::Msg::Information, kTitle);
    yield();
    if (cmdSave)
        cmdSave->setEnabled(false);
    yield();
}

void frmCompanySetup::closeWindow()
{
    if (cmdSave && cmdSave->isEnabled()
        && ShowMessage(QStringLiteral("File has not been saved. Do you wish to exit?"), Ui::Msg::YesNo, kTitle)
            != Ui::Msg::AnswerYes)
        return;
    Unload();
}

void frmCompanySetup::pick(int textIndex)
{
    const CodedField *coded = codedField(textIndex);
    if (!coded || txtFileValue.empty())
        return;
    Bindora::PickList &list = gBuild->*coded->list;
    Shell::RunCommand(QStringLiteral("The pick list"), [&] {
        if (!list.ShowList(QString(), true) || txtFileValue.empty())
            return;
        txtFileValue[coded->text]->setText(list.Code());
        lblDescription[coded->button]->setText(list.GetItem(list.Code()));
    });
}

void frmCompanySetup::restoreTaxData()
{
    if (ShowMessage(QStringLiteral("Make sure you're done with all the Annual Tax Reports of the previous year before "
                                   "doing this option. Are you sure you want to restore the Tax Location now?"),
            Ui::Msg::YesNo, kTitle)
        != Ui::Msg::AnswerYes)
        return;
    const bool restored = Shell::RunCommand(QStringLiteral("Restoring the tax data"),
        [] { gLogin->sqlconnection().execute(Db::Call(QStringLiteral("sp_RestoreCurrentTaxData"))); });
    if (restored) {
        ShowMessage(
            QStringLiteral("Cuurent Tax data has been succesfully restored. View Alphalist to check and confirm."),
            Ui::Msg::OkOnly, QStringLiteral("Calvor Program"));
    }
}

void frmCompanySetup::showCustomCalendarStatus()
{
    Hide();
    Shell::RunCommand(QStringLiteral("Custom Calendar Status"),
        [] { Shell::Window(QStringLiteral("frmCustomCalendarStatus")).ShowModal(); });
    Show();
    // The sub-window may still count as the active one, so it is not activated anew.
    onActivate();
}

// ---------------------------------------------------------------------------------
// Keys

void frmCompanySetup::moveFocus(bool forward)
{
    yield();
    // As Tab or Shift+Tab would: within this window.
    focusNextPrevChild(forward);
}

bool frmCompanySetup::handleKey(QWidget *focused, int key)
{
    if (key == Qt::Key_F2) {
        save();
        return true;
    }

    const bool isBox = qobject_cast<QLineEdit *>(focused) != nullptr;
    const bool isCheck = qobject_cast<QCheckBox *>(focused) != nullptr;
    const bool isSave = focused == cmdSave;
    const auto entry = std::find(m_entryOrder.begin(), m_entryOrder.end(), focused);
    const bool beforeSave = entry != m_entryOrder.end();
    const bool isFirst = entry == m_entryOrder.begin();

    switch (key) {
    case Qt::Key_Escape:
        // Only the entry fields close the window; elsewhere Esc does nothing.
        if (isBox || isCheck)
            closeWindow();
        return true;
    case Qt::Key_Up:
        if (isBox || isCheck || isSave) {
            if (!(isBox && isFirst))
                moveFocus(false);
            return true;
        }
        return false;
    case Qt::Key_Down:
        if (isBox || isCheck) {
            if (!isBox || beforeSave)
                moveFocus(true);
            return true;
        }
        if (isSave)
            return true;
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (isSave) {
            save();
            return true;
        }
        if (isBox || isCheck) {
            moveFocus(true);
            return true;
        }
        return false;
    case Qt::Key_F3:
        if (auto *text = qobject_cast<Ui::EntryBox *>(focused)) {
            const auto at = std::find(txtFileValue.begin(), txtFileValue.end(), text);
            if (at != txtFileValue.end())
                pick(int(at - txtFileValue.begin()));
        }
        return true;
    default:
        return false;
    }
}

bool frmCompanySetup::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Judged once, where the key arrives first: the control with the focus (a key it
        // passes on reaches its parents too).
        QWidget *focused = QApplication::focusWidget();
        if (watched != focused && !(watched == body() && (!focused || !body()->isAncestorOf(focused))))
            break;
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            break;
        return handleKey(static_cast<QWidget *>(watched), key->key());
    }
    case QEvent::FocusIn:
        // A box that takes the focus has its whole content selected.
        if (auto *box = qobject_cast<QLineEdit *>(watched))
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
        break;
    default:
        break;
    }
    return MirraneWindow::eventFilter(watched, event);
}
