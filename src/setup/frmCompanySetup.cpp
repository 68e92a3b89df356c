/*
 * Shows and edits the company profile in one fixed-size window with six tabs. fields() lists every
 * box with its kind, its index and the gCompanySetup getter and setter it reads and writes. m_form
 * builds the controls from that list, and the build functions place each one by kind and index.
 * onLoad reads the profile's version, refreshes gCompanySetup and loads the boxes. save checks the
 * boxes, copies them into gCompanySetup and writes them only if the profile's version still
 * matches the one read at load. onUnload nulls the widget pointers, and save checks them so that
 * it does nothing once the window is gone.
 */
#include "setup/frmCompanySetup.h"

#include "bindora/clsBindora.h"
#include "platform/db/Call.h"
#include "platform/db/Connection.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/KeyboardMovement.h"
#include "platform/ui/Named.h"
#include "server/ColumnLengths.h"
#include "setup/clsCompanySetup.h"
#include "setup/clsPayrollSetup.h"
#include "shell/CommandGuard.h"
#include "shell/WindowKit.h"
#include "shell/WindowRegistry.h"
#include "shell/modMirrane.h"
#include "shell/modMirraneMiscs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Title of the window's message boxes, returned by messageTitle and passed to save's and restore's
// questions.
const QString kTitle = QStringLiteral("Company Setup");

// Index of the company name's text box, the only box outside the tabs; onActivate gives it the
// focus.
constexpr int kNameBox = 1;

// The profile property a field shows: its getter and setter on gCompanySetup.
#define PROFILE(name)                                                                                                  \
    [] { return gCompanySetup().name(); }, [](const QString &value) { gCompanySetup().set##name(value); }

using Ui::Field;

// The codes of the pick lists. The ZIP code and the bank show "UNKNOWN" for a code
// their list does not know; the pay cycles show nothing.
Ui::Picker list(Bindora::PickList Bindora::clsBindora::*list, Shell::Unknown unknown)
{
    // All the window's pick lists share PickDescription::Empty; only the treatment of an unknown
    // code is chosen per call.
    return Shell::PickerOf(list, Shell::PickDescription::Empty, unknown);
}

// A field's first number is its index within its own kind's array (txtFileValue, dtpFileValue,
// chkFileValue, optFileValue), which the build functions and setFocusOrder use to find its
// control. An index need only be unique within its kind, so text 3 (T.I.N.) and date 3 (First
// Half) both exist. An option field binds two radio buttons to one property, for example
// IsFirstHalf through buttons 6 and 7. A .column name is what the constructor uses to look up the
// box's length.
std::vector<Field> fields()
{
    // Builds a new picker on each call, so each of the four cycle fields gets its own; a cycle
    // code the list does not know shows blank.
    const auto payCycle = [] { return list(&Bindora::clsBindora::objPayCycle, Shell::Unknown::Blank); };
    // clang-format off
    return {
        Field::text(1, QStringLiteral("Name "), PROFILE(CompanyName)).column(QStringLiteral("CompanyName")),
        // General
        Field::text(40, QStringLiteral("Street "), PROFILE(Street)).column(QStringLiteral("Street")),
        Field::text(41, QStringLiteral("Barangay "), PROFILE(Barangay)).column(QStringLiteral("Barangay")),
        Field::code(42, 42, QStringLiteral("ZIP Code && Address "),
            list(&Bindora::clsBindora::objZIPCode, Shell::Unknown::Shown), PROFILE(ZIPCode))
                .column(QStringLiteral("ZIPCode")),
        Field::text(0, QStringLiteral("Country "), PROFILE(Country)).column(QStringLiteral("Country")),
        Field::code(19, 0, QStringLiteral("Bank Code && Name "),
            list(&Bindora::clsBindora::objbank, Shell::Unknown::Shown), PROFILE(BankCode))
                .column(QStringLiteral("BankCode")),
        Field::text(18, QStringLiteral("Address"), PROFILE(BankAddress)).column(QStringLiteral("BankAddress")),
        // Payroll Profile
        Field::text(2, QStringLiteral("Administrator "), PROFILE(Administrator))
            .column(QStringLiteral("Administrator")),
        Field::text(9, QStringLiteral("OIC Personnel "), PROFILE(OICPersonnel)).column(QStringLiteral("OICPersonnel")),
        Field::text(8, QStringLiteral("Payroll Master "), PROFILE(PayrollMaster))
            .column(QStringLiteral("PayrollMaster")),
        Field::text(3, QStringLiteral("T.I.N. "), PROFILE(TIN)).column(QStringLiteral("TIN")),
        Field::text(4, QStringLiteral("GSIS/SSS # "), PROFILE(GSIS)).column(QStringLiteral("GSIS")),
        Field::text(5, QStringLiteral("Pag-ibig # "), PROFILE(Pagibig)).column(QStringLiteral("Pagibig")),
        Field::text(6, QStringLiteral("Bank Account # "), PROFILE(BankAccount)).column(QStringLiteral("BankAccount")),
        Field::text(35, QStringLiteral("PHIC # "), PROFILE(PHIC)).column(QStringLiteral("PHIC")),
        Field::text(7, QStringLiteral("Others "), PROFILE(Others)).column(QStringLiteral("Others")),
        Field::text(33, QStringLiteral("Contact Number 1"), PROFILE(ContactNumber1))
            .column(QStringLiteral("ContactNumber1")),
        Field::text(34, QStringLiteral("Contact Number 2"), PROFILE(ContactNumber2))
            .column(QStringLiteral("ContactNumber2")),
        // Payroll Setup
        Field::date(3, QStringLiteral("First Half "), PROFILE(PayrollDate)),
        Field::date(2, QStringLiteral("Second Half "), PROFILE(PayrollDate2)),
        Field::date(0, QStringLiteral("Prev 1st Half "), PROFILE(PreviousDate)),
        Field::date(4, QStringLiteral("Prev 2nd Half "), PROFILE(PreviousDate2)),
        Field::check(0, QStringLiteral(" Payroll Date Entry"), PROFILE(DataEntryStatus)),
        Field::check(1, QStringLiteral(" Payroll Data Processing"), PROFILE(DataProcessStatus)),
        Field::check(2, QStringLiteral(" Data Accumulation"), PROFILE(AccumulationStatus)),
        Field::check(7, QStringLiteral(" Payroll Date Entry"), PROFILE(DataEntryStatus2)),
        Field::check(6, QStringLiteral(" Payroll Data Processing"), PROFILE(DataProcessStatus2)),
        Field::check(5, QStringLiteral(" Data Accumulation"), PROFILE(AccumulationStatus2)),
        Field::check(3, QStringLiteral(" Year-end Procedures and Setup"), PROFILE(YearEndStatus)),
        Field::option(6, QStringLiteral("1st Half of the Month"), 7, QStringLiteral("2nd Half of the Month"),
            PROFILE(IsFirstHalf)),
        Field::option(0, QStringLiteral("1st Half equals 2nd Half"), 1, QStringLiteral("Independent Processing"),
            PROFILE(IsSameHalf)),
        Field::option(3, QStringLiteral("Projected Tax Algorithm"), 2, QStringLiteral("Table-Based Computation"),
            PROFILE(IsProjectedTax)),
        Field::option(5, QStringLiteral("Real-Time Data"), 4, QStringLiteral("Fetch From Exported Data"),
            PROFILE(IsTaxDueActual)),
        // Payment Transitions
        Field::code(10, 10, QStringLiteral("Tax "), payCycle(), PROFILE(TaxCycle)).column(QStringLiteral("TaxCycle")),
        Field::code(11, 11, QStringLiteral("GSIS/SSS "), payCycle(), PROFILE(GSISCycle))
            .column(QStringLiteral("GSISCycle")),
        Field::code(12, 12, QStringLiteral("Pag-ibig "), payCycle(), PROFILE(PagibigCycle))
            .column(QStringLiteral("PagibigCycle")),
        Field::code(13, 13, QStringLiteral("13th Month  "), payCycle(), PROFILE(BonusCycle))
            .column(QStringLiteral("BonusCycle")),
        Field::date(8, QStringLiteral("Salary Table "), PROFILE(SalTableDate)),
        Field::date(7, QStringLiteral("Tax Table "), PROFILE(TaxTableDate)),
        Field::date(1, QStringLiteral("Report Date "), PROFILE(AnnualYear)),
        Field::date(10, QStringLiteral("Applic. Date "), PROFILE(AttendanceDate)),
        Field::text(14, QStringLiteral("Days per Year "), PROFILE(YearDays)).amount(),
        Field::text(15, QStringLiteral("Hrs per Day "), PROFILE(DayHours)).amount(),
        Field::text(36, QStringLiteral("Day per Month "), PROFILE(MonthDays)).amount(),
        Field::date(11, QStringLiteral("Start Date "), PROFILE(AnnualStart)),
        Field::date(9, QStringLiteral("End Date "), PROFILE(AnnualEnd)),
        Field::text(45, QStringLiteral("Days per Year "), PROFILE(YearDays2)).amount(),
        Field::text(46, QStringLiteral("Hrs Per Day "), PROFILE(DayHours2)).amount(),
        Field::text(47, QStringLiteral("Day per Month "), PROFILE(MonthDays2)).amount(),
        // Miscs
        Field::text(16, QStringLiteral("ATM Disk (Bank) "), PROFILE(ATMDiskPath)).column(QStringLiteral("ATMDiskPath")),
        Field::text(17, QStringLiteral("SSS R-3 Disk "), PROFILE(R3DiskPath)).column(QStringLiteral("R3DiskPath")),
        Field::text(20, QStringLiteral("Pag-big Disk "), PROFILE(PagibigDiskPath))
            .column(QStringLiteral("PagibigDiskPath")),
        Field::text(21, QStringLiteral("SSS Salary Loan Disk "), PROFILE(SSSLoanDiskPath))
            .column(QStringLiteral("SSSLoanDiskPath")),
        Field::text(22, QStringLiteral("Alphalist Disk "), PROFILE(AlphalistDiskPath))
            .column(QStringLiteral("AlphalistDiskPath")),
        Field::date(6, QStringLiteral("Start Date "), PROFILE(BonusFirstDate)),
        Field::date(5, QStringLiteral("End Date "), PROFILE(BonusSecondDate)),
        Field::text(37, QStringLiteral("# of Months "), PROFILE(BonusMonths)).amount(),
        Field::option(8, QStringLiteral("Computed"), 9, QStringLiteral("Mandatory"), PROFILE(IsPagComputed)),
        Field::check(4, QStringLiteral("Enable 13th Month Processing"), PROFILE(ProcessBonus)),
        // Reports
        Field::text(23, QStringLiteral("Report Signatory  #1 "), PROFILE(ReportSignatory1))
            .column(QStringLiteral("ReportSignatory1")),
        Field::text(26, QStringLiteral("Report Signatory  #2 "), PROFILE(ReportSignatory2))
            .column(QStringLiteral("ReportSignatory2")),
        Field::text(24, QStringLiteral("Report Signatory  #3 "), PROFILE(ReportSignatory3))
            .column(QStringLiteral("ReportSignatory3")),
        Field::text(25, QStringLiteral("Report Signatory  #4 "), PROFILE(ReportSignatory4))
            .column(QStringLiteral("ReportSignatory4")),
        Field::text(27, QStringLiteral("Report Signatory  #5 "), PROFILE(ReportSignatory5))
            .column(QStringLiteral("ReportSignatory5")),
        Field::text(28, QStringLiteral("Report Signatory  #6 "), PROFILE(ReportSignatory6))
            .column(QStringLiteral("ReportSignatory6")),
        Field::text(29, QStringLiteral("Report Signatory  #7 "), PROFILE(ReportSignatory7))
            .column(QStringLiteral("ReportSignatory7")),
        Field::text(30, QStringLiteral("Position of Tax OIC"), PROFILE(ReportSignatory8))
            .column(QStringLiteral("ReportSignatory8")),
        Field::text(31, QStringLiteral("Administrator's Gender "), PROFILE(ReportSignatory9))
            .column(QStringLiteral("ReportSignatory9")),
        Field::text(32, QStringLiteral("Administrator's C. Status "), PROFILE(ReportSignatory10))
            .column(QStringLiteral("ReportSignatory10")),
    };
    // clang-format on
}

#undef PROFILE

// The Save, Close and page buttons all use this font, set on each button, whatever font the window
// inherits.
QFont buttonFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    return font;
}

// Selectors match object names, so cmdSave and cmdExit must keep the names setupControls gives
// them. The group-box margin-top leaves room for the caption drawn over the top border.
const QString kStyle = QStringLiteral(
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

// A frame named after its caption: " Payroll Dates " is fraPayrollDates.
QGroupBox *group(const QString &title, QWidget *parent)
{
    auto *box = new QGroupBox(title, parent);
    QString name = QStringLiteral("fra");
    // Only letters and digits are kept: " Pag-ibig Computation Type" gives
    // fraPagibigComputationType.
    for (const QChar c : title) {
        if (c.isLetterOrNumber())
            name += c;
    }
    box->setObjectName(name);
    // Wide enough for its whole caption.
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(title) + 32);
    return box;
}

QGridLayout *gridOf(QWidget *widget)
{
    auto *grid = new QGridLayout(widget);
    // The top margin of 14 keeps the first row below the caption drawn over the group's border.
    grid->setContentsMargins(8, 14, 8, 8);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    return grid;
}

} // namespace

// The six array members are bound to m_form's arrays, so txtFileValue[40] is the control of text
// field 40 (Street) once m_form has built it.
frmCompanySetup::frmCompanySetup()
    : MirraneWindow(Placement::Child)
    , txtFileValue(m_form.txtFileValue)
    , dtpFileValue(m_form.dtpFileValue)
    , chkFileValue(m_form.chkFileValue)
    , optFileValue(m_form.optFileValue)
    , cmdShowList(m_form.cmdShowList)
    , lblDescription(m_form.lblDescription)
    , m_form(fields())
{
    setWindowTitle(QStringLiteral("Company Profile"));
    // A fixed dialog border: no minimise or maximise box.
    setFrameFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Set before any box exists; setupControls builds the boxes later.
    m_form.setUpperCase(true);
    // Each box the clerk types a word or a code into takes no more than its column holds.
    m_form.setLengthOf([](const Ui::Field &field) {
        // Number fields get 0 instead of a column length. Other fields look up their column name,
        // lower-cased, in tbcCompanyProfile's lengths, so "ZIPCode" is looked up as "zipcode".
        return field.isNumber
            ? 0
            : Server::columnLengths(QStringLiteral("tbcCompanyProfile")).value(field.columnName.toLower());
    });
    // The form's save request runs the same save as the Save button.
    connect(&m_form, &Ui::FieldForm::saveRequested, this, &frmCompanySetup::save);
    // Esc closes the window wherever the focus is: in a box, on a button (where a save
    // leaves it), on a tab or a check box.
    m_form.setEscapeClosesAnywhere(true);
    // The close request goes through closeWindow, like the Close button, so unsaved changes are
    // checked either way.
    connect(&m_form, &Ui::FieldForm::closeRequested, this, &frmCompanySetup::closeWindow);
}

frmCompanySetup::~frmCompanySetup() = default;

QString frmCompanySetup::messageTitle() const
{
    return kTitle;
}

bool frmCompanySetup::hasUnsavedChanges() const
{
    // Changes count only while the window is loaded, so before the first load or after an unload
    // nothing is unsaved.
    return isLoaded() && m_form.isChanged();
}

// ---------------------------------------------------------------------------------
// Building the controls

void frmCompanySetup::setupControls(QWidget *body)
{
    // Creates the control of every field; all later indexing of txtFileValue and the other arrays
    // relies on this running first.
    m_form.build(body);
    // The form's label style comes first and kStyle is appended after it.
    body->setStyleSheet(Ui::FieldForm::labelStyleSheet() + kStyle);

    auto *details = group(QStringLiteral(" Details "), body);
    auto *nameRow = new QHBoxLayout;
    nameRow->setSpacing(4);
    nameRow->addWidget(m_form.caption(Field::Kind::Text, kNameBox, details));
    // A stretch of 1 gives the name box all the spare width of the row.
    nameRow->addWidget(txtFileValue[kNameBox], 1);

    sstFileValue = new QTabWidget(details);
    sstFileValue->setObjectName(QStringLiteral("sstFileValue"));
    // Without scroll buttons all six tabs stay visible at once; the window's fixed size is taken
    // from this layout.
    sstFileValue->setUsesScrollButtons(false);
    sstFileValue->addTab(buildGeneral(), QStringLiteral("General"));
    // Payroll Profile rows appear in this order, top to bottom, each a text index from fields().
    sstFileValue->addTab(buildTextPage({2, 9, 8, 3, 4, 5, 6, 35, 7, 33, 34}), QStringLiteral("Payroll Profile"));
    sstFileValue->addTab(buildPayrollSetup(), QStringLiteral("Payroll Setup"));
    sstFileValue->addTab(buildPaymentTransitions(), QStringLiteral("Payment Transitions"));
    sstFileValue->addTab(buildMiscs(), QStringLiteral("Miscs "));
    // The Reports page lists signatories 1 to 7 by their indices (23, 26, 24, 25, 27, 28, 29),
    // then the three remaining texts (30, 31, 32).
    sstFileValue->addTab(buildTextPage({23, 26, 24, 25, 27, 28, 29, 30, 31, 32}), QStringLiteral("Reports"));
    Ui::nameTabPages(sstFileValue);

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
    // Save and Close run the same handlers as the form's save and close requests.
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

    // Runs after every control and button exists, because setFocusOrder lists sstFileValue's tab
    // bar and cmdSave, and setSaveButton needs cmdSave.
    m_form.attach(body);
    m_form.setSaveButton(cmdSave);
    setFocusOrder();

    // A fixed dialog size: what the controls need, with the style sheet applied.
    body->ensurePolished();
    layout->activate();
    body->setFixedSize(body->sizeHint());
}

// The General page has an Address group (Street, Barangay, ZIP code, Country) and a Bank group
// (bank code, bank address). In both groups grid column 3 takes the spare width.
QWidget *frmCompanySetup::buildGeneral()
{
    auto *page = new QWidget;

    auto *address = group(QStringLiteral(" Address "), page);
    auto *grid = gridOf(address);
    m_form.row(grid, 0, Field::Kind::Text, 40, 3);
    m_form.row(grid, 1, Field::Kind::Text, 41, 3);
    m_form.row(grid, 2, Field::Kind::Code, 42);
    m_form.row(grid, 3, Field::Kind::Text, 0, 3);
    grid->setColumnStretch(3, 1);

    auto *bank = group(QStringLiteral(" Bank "), page);
    auto *bankGrid = gridOf(bank);
    m_form.row(bankGrid, 0, Field::Kind::Code, 19);
    m_form.row(bankGrid, 1, Field::Kind::Text, 18, 3);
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

// A page of captioned text boxes, one per row.
QWidget *frmCompanySetup::buildTextPage(std::initializer_list<int> boxes)
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    int row = 0;
    for (int index : boxes)
        m_form.row(grid, row++, Field::Kind::Text, index);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(row, 1);
    return page;
}

QWidget *frmCompanySetup::buildPayrollSetup()
{
    auto *page = new QWidget;

    auto *dates = group(QStringLiteral(" Payroll Dates "), page);
    auto *dateGrid = gridOf(dates);
    // Each date gets its caption in `column` and its box in the column after it.
    const auto dateCell = [&](int row, int column, int index) {
        dateGrid->addWidget(m_form.caption(Field::Kind::Date, index, dates), row, column);
        dateGrid->addWidget(dtpFileValue[index], row, column + 1);
    };
    // First Half (3) and Second Half (2) go in columns 0 and 1; Prev 1st Half (0) and Prev 2nd
    // Half (4) go in columns 3 and 4.
    dateCell(0, 0, 3);
    dateCell(1, 0, 2);
    dateCell(0, 3, 0);
    dateCell(1, 3, 4);
    // Column 2 is an empty gap of at least 12 pixels that takes the spare width, pushing the two
    // date pairs apart.
    dateGrid->setColumnMinimumWidth(2, 12);
    dateGrid->setColumnStretch(2, 1);

    auto *halves = new QTabWidget(page);
    halves->setObjectName(QStringLiteral("sstHalfStatus"));
    halves->setUsesScrollButtons(false);
    // Lays out one half's check boxes top to bottom in the given order; the second half lists 7,
    // 6, 5 so that its captions run in the same order as the first half's.
    const auto halfPage = [&](std::initializer_list<int> checks) {
        auto *statusPage = new QWidget;
        auto *statusLayout = new QVBoxLayout(statusPage);
        statusLayout->setContentsMargins(10, 6, 10, 6);
        statusLayout->setSpacing(2);
        for (int index : checks)
            statusLayout->addWidget(chkFileValue[index]);
        return statusPage;
    };
    halves->addTab(halfPage({0, 1, 2}), QStringLiteral("  1st Half Status  "));
    halves->addTab(halfPage({7, 6, 5}), QStringLiteral(" 2nd Half Status  "));
    Ui::nameTabPages(halves);

    // Each option's two radio buttons get their own group box; Qt radio buttons exclude only their
    // siblings, so the four pairs do not clear one another.
    const auto pair = [&](const QString &title, int first, int second) {
        auto *box = group(title, page);
        auto *pairLayout = new QVBoxLayout(box);
        pairLayout->setContentsMargins(10, 14, 8, 6);
        pairLayout->setSpacing(2);
        pairLayout->addWidget(optFileValue[first]);
        pairLayout->addWidget(optFileValue[second]);
        return box;
    };
    auto *activePeriod = pair(QStringLiteral(" Active Period "), 6, 7);
    auto *division = pair(QStringLiteral(" Payroll Report Division "), 0, 1);
    auto *taxBase = pair(QStringLiteral(" Tax Computation Base "), 3, 2);
    auto *annualBase = pair(QStringLiteral(" Annual Tax Report Base "), 5, 4);
    // The clerk cannot pick Fetch From Exported Data (option 4) for the annual tax report base.
    optFileValue[4]->setEnabled(false);

    auto *statusColumn = new QVBoxLayout;
    statusColumn->setSpacing(6);
    statusColumn->addWidget(halves);
    statusColumn->addWidget(chkFileValue[3]);
    statusColumn->addStretch(1);

    auto *periodColumn = new QVBoxLayout;
    periodColumn->setSpacing(8);
    periodColumn->addWidget(activePeriod);
    periodColumn->addWidget(division);
    periodColumn->addStretch(1);

    // A 2 by 2 grid: the status tabs and Year-end check box sit above the tax base group, and the
    // period and division groups sit above the annual base group. Both columns share the width
    // equally.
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
    // Indices 10 to 13 give rows 0 to 3: Tax, GSIS/SSS, Pag-ibig, 13th Month.
    for (int index : {10, 11, 12, 13})
        m_form.row(cycleGrid, index - 10, Field::Kind::Code, index);
    cycleGrid->setColumnStretch(3, 1);

    // A group of date rows or of number rows, caption and box.
    const auto rows = [&](const QString &title, std::initializer_list<int> boxes, Field::Kind kind) {
        auto *box = group(title, page);
        auto *grid = gridOf(box);
        int row = 0;
        for (int index : boxes) {
            m_form.row(grid, row++, kind, index);
            if (kind == Field::Kind::Text)
                txtFileValue[index]->setFixedWidth(72);
        }
        grid->setColumnStretch(0, 1);
        return box;
    };

    auto *tableDates = rows(QStringLiteral(" Table Dates "), {8, 7}, Field::Kind::Date);
    auto *reference = rows(QStringLiteral(" Report Reference "), {1}, Field::Kind::Date);
    auto *attendance = rows(QStringLiteral(" Attendance "), {10}, Field::Kind::Date);
    auto *scope = rows(QStringLiteral(" Annual Report Scope "), {11, 9}, Field::Kind::Date);
    // Regular employees use numbers 14, 15 and 36, and probationary employees use 45, 46 and 47,
    // each in the order days per year, hours per day, days per month.
    auto *regular = rows(QStringLiteral("Calendar Status - Regular Employee "), {14, 15, 36}, Field::Kind::Text);
    auto *probationary
        = rows(QStringLiteral("Calendar Status - Probationary Employee"), {45, 46, 47}, Field::Kind::Text);

    // onLoad shows this button only when the payroll switch WithCustomCalendarStatus is on.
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
    // The stretch comes before the button, so the button sits at the foot of the right column.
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
    int row = 0;
    // The five path boxes in display order: ATM, SSS R-3, Pag-ibig, SSS salary loan, Alphalist.
    for (int index : {16, 17, 20, 21, 22})
        m_form.row(pathGrid, row++, Field::Kind::Text, index);
    pathGrid->setColumnStretch(1, 1);

    auto *bonus = group(QStringLiteral(" 13th Month Pay Dates "), page);
    auto *bonusGrid = gridOf(bonus);
    m_form.row(bonusGrid, 0, Field::Kind::Date, 6);
    m_form.row(bonusGrid, 1, Field::Kind::Date, 5);
    m_form.row(bonusGrid, 2, Field::Kind::Text, 37);
    // The # of Months box (37) takes the Start Date box's (6) width as it stands when this line
    // runs.
    txtFileValue[37]->setFixedWidth(dtpFileValue[6]->width());
    bonusGrid->setColumnStretch(0, 1);

    auto *pagibig = group(QStringLiteral("Pag-ibig Computation Type"), page);
    auto *pagibigLayout = new QVBoxLayout(pagibig);
    pagibigLayout->setContentsMargins(10, 14, 8, 6);
    pagibigLayout->setSpacing(2);
    // Computed (8) and Mandatory (9) share this group, so only one of them can be checked.
    pagibigLayout->addWidget(optFileValue[8]);
    pagibigLayout->addWidget(optFileValue[9]);
    pagibigLayout->addStretch(1);

    auto *middle = new QHBoxLayout;
    middle->setSpacing(8);
    middle->addWidget(bonus, 1);
    middle->addWidget(pagibig, 1);

    cmdRestoreTaxLocation = new QPushButton(QStringLiteral("Restore Current Year Tax Data"), page);
    cmdRestoreTaxLocation->setObjectName(QStringLiteral("cmdRestoreTaxLocation"));
    cmdRestoreTaxLocation->setFont(buttonFont());
    // Asks first, then runs the stored procedure; the page's boxes are not reloaded afterwards.
    connect(cmdRestoreTaxLocation, &QPushButton::clicked, this, &frmCompanySetup::restoreTaxData);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(chkFileValue[4]);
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

void frmCompanySetup::setFocusOrder()
{
    // The entry order: the company name, then the fields as the office fills them in
    // (across the tabs); Save closes it. Every other control follows Save and Close.
    m_form.keys()->setEntryOrder(
        {
            // Every entry must already be built, which setupControls ensures by calling this after
            // creating the tabs and buttons.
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
            cmdSave,
        },
        {cmdExit});
}

// ---------------------------------------------------------------------------------
// Load, activation, unload

void frmCompanySetup::onLoad()
{
    // A third down the main window, in the middle across.
    Shell::PlaceOnMainWindow(*this, 3);
    // Each load starts on the General tab, whatever tab was open before.
    sstFileValue->setCurrentIndex(0);

    // The profile's version before its values: a save that lands in between leaves the
    // window's version older than its values, and the save refuses instead of writing
    // them over.
    m_loadedVersion.read(SessionConnection(), {});
    // Reloads gCompanySetup from the database; m_form.load then copies each property into its box
    // through the getters in fields().
    gCompanySetup().RefreshCompany();
    m_form.load();
    // Uses the payroll switches as last loaded, without reloading them; the button shows only when
    // the text is exactly "1".
    cmdCustomCalendarStatus->setVisible(clsPayrollSetup::isOn(gPayrollSetup().WithCustomCalendarStatus()));
}

void frmCompanySetup::onActivate()
{
    // The arrays are empty before the form is built and again after onUnload clears it, so there
    // is no name box to focus.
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
    // Clears the form's controls and then nulls every widget pointer; save relies on a null
    // cmdSave to know the window is gone.
    m_form.clear();
    sstFileValue = nullptr;
    cmdSave = cmdExit = cmdCustomCalendarStatus = cmdRestoreTaxLocation = nullptr;
}

// ---------------------------------------------------------------------------------
// Actions

void frmCompanySetup::save()
{
    // Null after onUnload, so a late save request does nothing.
    if (!cmdSave)
        return;
    // A date box holds a whole date or nothing, a number box a number or nothing: a
    // half-typed date or a text such as "7,5" would silently be stored as nothing.
    if (!m_form.checkFields(kTitle))
        return;
    if (ShowMessage(QStringLiteral("Are you sure you want to save?"), Ui::Msg::YesNo, kTitle) != Ui::Msg::AnswerYes)
        return;
    // The success message and clearing the changed flag follow only when RunCommand returns true.
    const bool saved = Shell::RunCommand(QStringLiteral("Saving the company profile"), [this] {
        // Copies every box into gCompanySetup through its setter; the database is written only
        // inside the version-guarded save that follows.
        m_form.store();
        // The profile as the window loaded it: refused when it was saved since, so that
        // nothing saved meanwhile is written over; the boxes keep what was typed.
        m_loadedVersion.save(SessionConnection(), [] { gCompanySetup().SaveCompanyProfile(); }, {});
    });
    if (!saved)
        return;
    ShowMessage(QStringLiteral("Company Profile File(s) has been successfully saved."),
        Ui::Msg::OkOnly + Ui::Msg::Information, kTitle);
    // Checked again because onUnload may have run while the message boxes were open; the changed
    // flag is cleared only on a window still loaded.
    if (cmdSave)
        m_form.setChanged(false);
}

void frmCompanySetup::closeWindow()
{
    // Unload runs only when confirmDiscard returns true.
    if (confirmDiscard())
        Unload();
}

void frmCompanySetup::restoreTaxData()
{
    if (ShowMessage(QStringLiteral("Make sure you're done with all the Annual Tax Reports of the previous year before "
                                   "doing this option. Are you sure you want to restore the Tax Location now?"),
            Ui::Msg::YesNo, kTitle)
        != Ui::Msg::AnswerYes)
        return;
    // Calls sp_RestoreCurrentTaxData with no arguments on the session's connection. The success
    // message has its own title instead of kTitle.
    const bool restored = Shell::RunCommand(QStringLiteral("Restoring the tax data"),
        [] { SessionConnection().execute(Db::Call(QStringLiteral("sp_RestoreCurrentTaxData"))); });
    if (restored) {
        ShowMessage(
            QStringLiteral("Cuurent Tax data has been succesfully restored. View Alphalist to check and confirm."),
            Ui::Msg::OkOnly, QStringLiteral("Calvor Program"));
    }
}

void frmCompanySetup::showCustomCalendarStatus()
{
    // Hidden while the modal Custom Calendar Status window is open and shown again when it closes,
    // whether or not the command succeeded.
    Hide();
    Shell::RunCommand(QStringLiteral("Custom Calendar Status"),
        [] { Shell::Window(QStringLiteral("frmCustomCalendarStatus")).ShowModal(); });
    Show();
    // The sub-window may still count as the active one, so it is not activated anew.
    onActivate();
}
