/*
 * A child window that collects report filters on nested tabs and prints the report of the current
 * report code. setupControls builds the code filters, range filters and remarks box once, into
 * arrays indexed by filter number. onActivate resets the first filters and reloads the catalogue
 * entry into m_state whenever the window activates or setReportCode changes the code. When focus
 * leaves a box, its description and range ends are filled in. For the authorization (code 101),
 * picking an employee loads remarks that leaving the box, Close and Print/View later save.
 * PrintView reads the boxes through filters(), fills m_state's values with the ReportValues
 * functions and passes them to PrepareReport and ShowReport.
 */
#include "reports/frmReportOption.h"

#include "bindora/clsBindora.h"
#include "platform/core/Clock.h"
#include "platform/core/Convert.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/report/ReportFolder.h"
#include "platform/report/modReports.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/KeyboardMovement.h"
#include "server/AuthorizationProcedures.h"
#include "setup/clsCompanySetup.h"
#include "shell/frmMainMDIMirrane.h"
#include "shell/modMirrane.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Filter numbers run from 0 to 23. Filters 14 to 18 do not exist, so their slots in the control
// arrays stay null.
constexpr int kFilters = 24;
// 250 characters is five remark lines of 50, the way SplitRemarks cuts them.
constexpr int kRemarksLength = 250;
// The boxes of a filter stand under the text of its options.
constexpr int kIndent = 21;

// One code filter: its frame caption, its radio-button names and texts, and the two pick lists it
// uses.
struct CodeFilterDesign {
    int index;
    const char *caption;
    const char *options; // the option array's name
    const char *open; // element 1
    const char *particular; // element 2
    const char *pickList; // the list the pick button shows
    const char *lookUp; // the list that describes a code typed and left; "" for none
};

// Only filters 0 to 4 name a look-up list, which matches lookUpCode stopping above 4.
const CodeFilterDesign kCodeFilters[] = {
    {0, " Employee Scope ", "optEmployee", "All Employees", "Choose a particular employee", "objEmployee",
        "objEmployee"},
    {1, " Employee Status ", "OptStatus", "Any", "Choose a status ", "objEmployeeStatus", "objEmployeeStatus"},
    {2, " Department Scope ", "OptDepartment", "All departments", "Choose a department", "objDepartment",
        "objDepartment"},
    {3, " Report Group ", "optGroup", "All Groups", "Choose a particular group", "objRepGroup", "objRepGroup"},
    {4, " Course Filter ", "optCourse", "All Courses", "Choose a particular course", "objCourse", "objBuildPayroll"},
    {5, " Civil Status Filter ", "optCivilStatus", "Any Status", "Choose a Particular Civil Status", "objCivilStatus",
        ""},
    {6, " Gender Filter ", "optGender", "Any Gender", "Choose a Particular Gender", "objGender", ""},
    {7, " Nationality Filter ", "optNationality", "Any Nationality", "Choose a Particular Nationality",
        "objNationality", ""},
    {8, " Religion Filter  ", "optReligion", "Any Religion", "Choose a Particular Religion", "objReligion", ""},
    {9, " Educational Attainment ", "optEducAttainment", "Any ", "Choose a particular Educational Attainment",
        "objEducCode", ""},
    {10, " School Graduated ", "optSchool", "All School", "Choose a particular School", "objSchool", ""},
    {11, " Training Title ", "optTrainingTitle", "All Titles", "Choose a particular Training Title", "objTrainingTitle",
        ""},
    {12, " Training Venue ", "optTrainingVenue", "All Venues", "Choose a particular Training Venue", "objTrainingVenue",
        ""},
    {13, " Training Conductor ", "optConductor", "All Conductors", "Choose a particular Training Conductor ",
        "objTrainingCon", ""},
    {19, " Position Filter ", "optPosition", "Any Position", "Choose a Particular Position", "objPosition", ""},
    {20, " Employement Type  / Employment Status", "optEmploymentType", "Any Type",
        "Choose a Particular Employment Type", "objEmployType", ""},
    {21, " Salary Scheme ", "optSalaryScheme", "Any Scheme", "Choose a Particular Salary Scheme", "objPayCycle", ""},
    {22, " Nature of Employment / Appointment ", "optEmploymentNature", "All", "Choose a Appointment", "objSerRemarks",
        ""},
    {23, " Section Code ", "optSection", "Any Section", "Choose a Particular Section Code", "objSectionCode", ""},
};

// The boxes of the range filters, by their number on the form.
constexpr int kAgeBox = 30; // and 31
constexpr int kSONumberBox = 32; // and 33
// Date boxes are numbered apart from text boxes (dtpFileValue against txtFileValue), so date box 0
// and text box 0 are different controls.
constexpr int kRangeDate = 0; // and 1
constexpr int kSchoolYearDate = 2; // and 3

// The filters' boxes. Their values go into the report values at Print/View, so the
// fields carry no getter or setter.
std::vector<Ui::Field> fields()
{
    using Ui::Field;
    // The code-filter text boxes take their filter numbers, 0 to 13 and 19 to 23; the age and S.O.
    // boxes sit at 30 to 33, clear of them.
    std::vector<Field> all;
    for (const CodeFilterDesign &d : kCodeFilters)
        all.push_back(Field::text(d.index, QLatin1String(d.caption), nullptr, nullptr));
    for (int e = 0; e < 2; ++e) {
        all.push_back(
            Field::text(kAgeBox + e, e == 0 ? QStringLiteral("Age From") : QStringLiteral("Age To"), nullptr, nullptr));
        all.push_back(Field::text(kSONumberBox + e,
            e == 0 ? QStringLiteral("S.O. Number From") : QStringLiteral("S.O. Number To"), nullptr, nullptr));
        all.push_back(Field::date(
            kRangeDate + e, e == 0 ? QStringLiteral("Date From") : QStringLiteral("Date To"), nullptr, nullptr));
        all.push_back(Field::date(kSchoolYearDate + e,
            e == 0 ? QStringLiteral("School Year From") : QStringLiteral("School Year To"), nullptr, nullptr));
    }
    return all;
}

// Returns nullptr for a number without a design (14 to 18, or out of range). buildCodeFilter and
// pick dereference the result, so they are only given listed numbers.
const CodeFilterDesign *designOf(int filter)
{
    for (const CodeFilterDesign &d : kCodeFilters) {
        if (d.index == filter)
            return &d;
    }
    return nullptr;
}

Bindora::PickList *pickList(const char *name)
{
    // Gives no list when gBuild is missing or the name is empty; that is how filters without a
    // look-up list skip it.
    return gBuild && *name ? gBuild->list(QLatin1String(name)) : nullptr;
}

// The in-house buttons: tan, lighter with a red caption under the mouse.
const char *const kButtonStyle = "QPushButton { background-color: #C6A788; color: black; border: 1px solid #8C7356;"
                                 " border-radius: 3px; padding: 6px; font-weight: bold; }"
                                 "QPushButton:hover { background-color: #E2D0A0; color: #C00000; }"
                                 "QPushButton:focus { border: 2px solid #5A4632; }";

const char *const kFrameStyle = "QGroupBox { font-weight: bold; color: #C00000; }";

std::optional<QDate> dateOf(const Ui::DateBox *box)
{
    // A missing box reads as no date.
    return box ? box->date() : std::nullopt;
}

} // namespace

frmReportOption::frmReportOption()
    : MirraneWindow(Placement::Child)
    , m_form(fields())
{
    setWindowTitle(QStringLiteral(" Report Parameters "));
}

// ---------------------------------------------------------------------------------
// Controls

QWidget *frmReportOption::buildCodeFilter(int filter, QWidget *parent)
{
    // The options take the design's array name plus 1 or 2, e.g. optGender1 and optGender2.
    // Clicking one calls filterOption with that element.
    const CodeFilterDesign &d = *designOf(filter);
    auto *frame = new QGroupBox(QLatin1String(d.caption), parent);
    frame->setObjectName(QStringLiteral("fmeFilter%1").arg(filter));
    frame->setStyleSheet(QLatin1String(kFrameStyle));
    auto *grid = new QGridLayout(frame);
    grid->setContentsMargins(8, 4, 8, 6);
    grid->setVerticalSpacing(2);
    for (int e = 0; e < 2; ++e) {
        auto *option = new QRadioButton(QLatin1String(e == 0 ? d.open : d.particular), frame);
        option->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(d.options)).arg(e + 1));
        option->setStyleSheet(QStringLiteral("color: palette(window-text); font-weight: normal;"));
        connect(option, &QRadioButton::clicked, this, [this, filter, e] { filterOption(filter, e + 1); });
        optFilter[filter][e] = option;
        grid->addWidget(option, e, 0, 1, 3);
    }
    // The code box belongs to m_form and is moved into this frame. Its width fits ten digits plus
    // a margin.
    Ui::EntryBox *code = m_form.txtFileValue[filter];
    code->setParent(frame);
    code->setObjectName(QStringLiteral("txtReport%1").arg(filter));
    code->setUpperCase(true);
    code->setFixedWidth(code->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")) + 12);
    code->setStyleSheet(QStringLiteral("font-weight: normal;"));
    // Watched so that leaving the box looks up its description (eventFilter).
    code->installEventFilter(this);
    // A picture, no caption.
    auto *button = new QPushButton(frame);
    button->setObjectName(QStringLiteral("cmdShowList%1").arg(filter));
    button->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    button->setToolTip(QStringLiteral("Pick from the list (F3)"));
    button->setFixedSize(31, code->height());
    button->setAutoDefault(false);
    // Watched for Escape, Enter and F3, which pickButtonKey handles.
    button->installEventFilter(this);
    connect(button, &QPushButton::clicked, this, [this, filter] { pick(filter); });
    auto *description = new QLineEdit(frame);
    description->setObjectName(QStringLiteral("lblDescription%1").arg(filter));
    // Read-only and left out of the focus chain: only a pick or a look-up writes it.
    description->setReadOnly(true);
    description->setFocusPolicy(Qt::NoFocus);
    description->setStyleSheet(QStringLiteral("background-color: #E2D0A0; font-weight: normal; color: black;"));
    description->setFixedHeight(code->height());
    auto *row = new QHBoxLayout;
    row->setContentsMargins(kIndent, 0, 0, 0);
    row->addWidget(code);
    row->addWidget(button);
    row->addWidget(description, 1);
    grid->addLayout(row, 2, 0, 1, 3);
    // Stored at the filter's own number; setupControls sizes these vectors before any frame is
    // built.
    txtReport[filter] = code;
    cmdShowList[filter] = button;
    lblDescription[filter] = description;
    return frame;
}

QWidget *frmReportOption::buildRangeFilter(const QString &caption, const QString &name, const QString &open,
    const QString &range, std::array<QRadioButton *, 2> &options, QWidget *from, QWidget *to, QWidget *parent)
{
    auto *frame = new QGroupBox(caption, parent);
    // The name loses its first three letters for the frame and labels. optDate gives fmeDate,
    // lblDateFrom and lblDateTo, with the options optDate1 and optDate2.
    frame->setObjectName(QStringLiteral("fme") + name.mid(3));
    frame->setStyleSheet(QLatin1String(kFrameStyle));
    auto *grid = new QGridLayout(frame);
    grid->setContentsMargins(8, 4, 8, 6);
    grid->setVerticalSpacing(2);
    for (int e = 0; e < 2; ++e) {
        // The options are not connected here; setupControls connects each pair to its own handler.
        options[e] = new QRadioButton(e == 0 ? open : range, frame);
        options[e]->setObjectName(name + QString::number(e + 1));
        options[e]->setStyleSheet(QStringLiteral("color: palette(window-text); font-weight: normal;"));
        grid->addWidget(options[e], e, 0, 1, 5);
    }
    auto *row = new QHBoxLayout;
    row->setContentsMargins(kIndent, 0, 0, 0);
    auto *fromLabel = new QLabel(QStringLiteral("From"), frame);
    fromLabel->setObjectName(QStringLiteral("lbl") + name.mid(3) + QStringLiteral("From"));
    auto *toLabel = new QLabel(QStringLiteral("To"), frame);
    toLabel->setObjectName(QStringLiteral("lbl") + name.mid(3) + QStringLiteral("To"));
    // The given boxes move into the frame beside the labels, with a gap after each label and
    // another before "To".
    for (QWidget *w : {static_cast<QWidget *>(fromLabel), from, static_cast<QWidget *>(toLabel), to}) {
        w->setParent(frame);
        w->setStyleSheet(QStringLiteral("font-weight: normal; color: palette(window-text);"));
        if (w == toLabel)
            row->addSpacing(12);
        row->addWidget(w);
        if (w == fromLabel || w == toLabel)
            row->addSpacing(4);
    }
    row->addStretch(1);
    grid->addLayout(row, 2, 0, 1, 5);
    return frame;
}

void frmReportOption::setupControls(QWidget *body)
{
    // Filled with nulls to 24 entries, so filters 14 to 18 keep null slots that filterOption,
    // filters() and the option reset skip.
    txtReport.assign(kFilters, nullptr);
    cmdShowList.assign(kFilters, nullptr);
    lblDescription.assign(kFilters, nullptr);
    optFilter.assign(kFilters, {nullptr, nullptr});

    auto *layout = new QHBoxLayout(body);
    layout->setContentsMargins(6, 6, 6, 6);
    sstOptions = new QTabWidget(body);
    sstOptions->setObjectName(QStringLiteral("sstOptions"));
    sstOptions->setUsesScrollButtons(false); // every tab in view
    layout->addWidget(sstOptions, 1);

    // A page is named by its tab control and its place there: sstOptions(0) -> "sstOptions0".
    const auto page = [](QTabWidget *parent) {
        // The name is taken before addTab, so the count is the index the page will get.
        auto *w = new QWidget(parent);
        w->setObjectName(parent->objectName() + QString::number(parent->count()));
        auto *v = new QVBoxLayout(w);
        v->setContentsMargins(6, 6, 6, 6);
        v->setSpacing(4);
        return w;
    };
    // These casts rely on every page carrying the QVBoxLayout that page creates.
    const auto add
        = [](QWidget *page, QWidget *frame) { static_cast<QVBoxLayout *>(page->layout())->addWidget(frame); };
    const auto finish = [](QWidget *page) { static_cast<QVBoxLayout *>(page->layout())->addStretch(1); };

    // The boxes are fetched from the form only after it is built on the body.
    m_form.build(body);
    for (int e = 0; e < 2; ++e) {
        dtpRange[e] = m_form.dtpFileValue[kRangeDate + e];
        dtpRange[e]->setObjectName(QStringLiteral("dtpRange%1").arg(e));
        dtpSchoolYear[e] = m_form.dtpFileValue[kSchoolYearDate + e];
        dtpSchoolYear[e]->setObjectName(QStringLiteral("dtpSchoolYear%1").arg(e));
        txtAge[e] = m_form.txtFileValue[kAgeBox + e];
        txtAge[e]->setObjectName(QStringLiteral("txtAge%1").arg(e));
        // Letters are dropped; digits, signs and points pass.
        txtAge[e]->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^A-Za-z]*")), txtAge[e]));
        txtSONumber[e] = m_form.txtFileValue[kSONumberBox + e];
        txtSONumber[e]->setObjectName(QStringLiteral("txtSONumber%1").arg(e));
        for (QWidget *w : {static_cast<QWidget *>(txtAge[e]), static_cast<QWidget *>(txtSONumber[e])})
            w->setFixedWidth(w->fontMetrics().horizontalAdvance(QStringLiteral("000000000")) + 12);
        // Watched for focus loss, which fills a blank end of the range from the other end
        // (fillRange). The S.O. boxes are not watched.
        for (QWidget *w : {static_cast<QWidget *>(dtpRange[e]), static_cast<QWidget *>(dtpSchoolYear[e]),
                 static_cast<QWidget *>(txtAge[e])})
            w->installEventFilter(this);
    }

    // General Options
    QWidget *general = page(sstOptions);
    // General Options holds filters 0 to 3, the only ones whose pick buttons answer F3.
    for (int i : {0, 1, 2, 3})
        add(general, buildCodeFilter(i, general));
    add(general,
        buildRangeFilter(QStringLiteral(" Date Range "), QStringLiteral("optDate"), QStringLiteral("All days"),
            QStringLiteral("Select date range"), optDate, dtpRange[0], dtpRange[1], general));
    finish(general);
    sstOptions->addTab(general, QStringLiteral("General Options"));

    // Employee Filters
    sstEmployee = new QTabWidget(sstOptions);
    sstEmployee->setObjectName(QStringLiteral("sstEmployee"));
    sstEmployee->setUsesScrollButtons(false); // every tab in view
    QWidget *personal = page(sstEmployee);
    for (int i : {5, 6, 7, 8})
        add(personal, buildCodeFilter(i, personal));
    add(personal,
        buildRangeFilter(QStringLiteral(" Age Range "), QStringLiteral("optAge"), QStringLiteral("All Ages"),
            QStringLiteral("Select Age Range"), optAge, txtAge[0], txtAge[1], personal));
    finish(personal);
    sstEmployee->addTab(personal, QStringLiteral("Personal"));
    QWidget *employment = page(sstEmployee);
    for (int i : {19, 20, 21, 22, 23})
        add(employment, buildCodeFilter(i, employment));
    finish(employment);
    sstEmployee->addTab(employment, QStringLiteral("Employment"));
    sstOptions->addTab(sstEmployee, QStringLiteral("Employee Filters"));

    // Miscellaneous
    sstMiscs = new QTabWidget(sstOptions);
    sstMiscs->setObjectName(QStringLiteral("sstMiscs"));
    sstMiscs->setUsesScrollButtons(false); // every tab in view
    QWidget *education = page(sstMiscs);
    // The course filter (4) sits on the Education tab, after filters 9 and 10.
    for (int i : {9, 10, 4})
        add(education, buildCodeFilter(i, education));
    add(education,
        buildRangeFilter(QStringLiteral(" School Year "), QStringLiteral("optSchoolYear"), QStringLiteral("Any Year"),
            QStringLiteral("Select Year Range"), optSchoolYear, dtpSchoolYear[0], dtpSchoolYear[1], education));
    finish(education);
    sstMiscs->addTab(education, QStringLiteral("Education"));
    QWidget *training = page(sstMiscs);
    for (int i : {11, 12, 13})
        add(training, buildCodeFilter(i, training));
    add(training,
        buildRangeFilter(QStringLiteral(" S.O. Number "), QStringLiteral("optSONumber"),
            QStringLiteral("All S.O. Numbers"), QStringLiteral("Select S.O. Number Range"), optSONumber, txtSONumber[0],
            txtSONumber[1], training));
    finish(training);
    sstMiscs->addTab(training, QStringLiteral("Training"));
    sstOptions->addTab(sstMiscs, QStringLiteral("Miscellaneous"));

    // Others: the authorization remarks
    QWidget *others = page(sstOptions);
    Frame3 = new QGroupBox(QStringLiteral(" Authorization Remarks "), others);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Frame3->setStyleSheet(QLatin1String(kFrameStyle));
    auto *remarksLayout = new QVBoxLayout(Frame3);
    txtRemarks = new QPlainTextEdit(Frame3);
    txtRemarks->setObjectName(QStringLiteral("txtRemarks"));
    txtRemarks->setStyleSheet(QStringLiteral("font-weight: normal; color: black;"));
    txtRemarks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtRemarks->setTabChangesFocus(true);
    txtRemarks->setFixedHeight(txtRemarks->fontMetrics().lineSpacing() * 5 + 12);
    txtRemarks->installEventFilter(this);
    connect(txtRemarks, &QPlainTextEdit::textChanged, this, [this] {
        // At most 250 characters, as the box allows.
        const QString text = txtRemarks->toPlainText();
        // setPlainText fires textChanged again, but the text is then within the limit, so there is
        // no loop. The cursor is put back, clamped to 250, because replacing the text moves it.
        if (text.size() > kRemarksLength) {
            QTextCursor cursor = txtRemarks->textCursor();
            const int position = std::min(cursor.position(), kRemarksLength);
            txtRemarks->setPlainText(text.left(kRemarksLength));
            cursor.setPosition(position);
            txtRemarks->setTextCursor(cursor);
        }
    });
    remarksLayout->addWidget(txtRemarks);
    // Stays disabled until loadRemarks enables it for an employee of the authorization report.
    Frame3->setEnabled(false);
    add(others, Frame3);
    finish(others);
    sstOptions->addTab(others, QStringLiteral("Others"));

    // Print/View and Close
    auto *buttons = new QVBoxLayout;
    buttons->setContentsMargins(0, 21, 0, 0);
    cmdOK = new QPushButton(QStringLiteral("Print/View"), body);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdExit = new QPushButton(QStringLiteral("Close"), body);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    for (QPushButton *b : {cmdOK, cmdExit}) {
        b->setStyleSheet(QLatin1String(kButtonStyle));
        // Both buttons share one size, wide enough for the Print/View caption.
        b->setFixedSize(b->fontMetrics().horizontalAdvance(QStringLiteral("Print/View")) + 40, 42);
        b->setAutoDefault(false);
        buttons->addWidget(b);
        buttons->addSpacing(8);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &frmReportOption::PrintView);
    connect(cmdExit, &QPushButton::clicked, this, &frmReportOption::CloseReportOptions);
    // Left without their click after a press that left the remarks box (eventFilter).
    cmdOK->installEventFilter(this);
    cmdExit->installEventFilter(this);

    // Each option passes its element: 1 for the open choice, 2 for the range.
    connect(optDate[0], &QRadioButton::clicked, this, [this] { dateOption(1); });
    connect(optDate[1], &QRadioButton::clicked, this, [this] { dateOption(2); });
    connect(optAge[0], &QRadioButton::clicked, this, [this] { ageOption(1); });
    connect(optAge[1], &QRadioButton::clicked, this, [this] { ageOption(2); });
    connect(optSchoolYear[0], &QRadioButton::clicked, this, [this] { schoolYearOption(1); });
    connect(optSchoolYear[1], &QRadioButton::clicked, this, [this] { schoolYearOption(2); });
    connect(optSONumber[0], &QRadioButton::clicked, this, [this] { soNumberOption(1); });
    connect(optSONumber[1], &QRadioButton::clicked, this, [this] { soNumberOption(2); });

    // As laid out: every open choice selected, the boxes empty.
    for (int i = 0; i < kFilters; ++i) {
        if (optFilter[i][0])
            optFilter[i][0]->setChecked(true);
    }
    for (auto *options : {&optDate, &optAge, &optSchoolYear, &optSONumber})
        (*options)[0]->setChecked(true);

    // Enter and Down move on, Up back, among the fields of the tab shown; the pick
    // buttons keep their own keys.
    auto *keys = new Ui::KeyboardMovement(body);
    keys->setStaysOnTab(true);
    // pickButtonKey returns false for any target that is not a pick button, so the movement keys
    // act as usual there.
    keys->setTargetKeyPreview([this](QWidget *target, QKeyEvent *event) { return pickButtonKey(target, event); });
    m_form.attach(body, keys);

    layout->activate();
    // The size is fixed to the laid-out size, so switching tabs does not resize the dialog.
    body->setFixedSize(body->sizeHint());
}

// ---------------------------------------------------------------------------------
// Load, activation, closing

void frmReportOption::onLoad()
{
    // Places the window centred across and a third of the way down the main window, never above or
    // left of its origin.
    if (QWidget *placed = frame(); placed && frmMainMDIMirrane::exists()) {
        const frmMainMDIMirrane &main = frmMainMDIMirrane::instance();
        placed->move(
            std::max(0, (main.width() - placed->width()) / 2), std::max(0, (main.height() - placed->height()) / 3));
    }
    for (Ui::DateBox *box : dtpRange)
        box->setValue(QString());
    sstOptions->setCurrentIndex(0);
    sstMiscs->setCurrentIndex(0);
    sstEmployee->setCurrentIndex(0);
    // With no employee's remarks loaded, saveRemarks writes nothing until loadRemarks runs.
    m_remarksEmpnum.clear();
    m_remarksStored.clear();
    m_remarksRefused.reset();
    m_remarksSaveDue = false;
}

void frmReportOption::onActivate()
{
    // While the boxes are not built yet there is nothing to reset.
    if (txtReport.empty() || !txtReport[0])
        return;
    // Filters 0 to 3 and the date range go back to their open choice, which empties and disables
    // their boxes.
    filterOption(0, 1);
    filterOption(1, 1);
    filterOption(2, 1);
    dateOption(1);
    filterOption(3, 1);
    for (int i : {0, 1, 2}) {
        txtReport[i]->clear();
        txtReport[i]->setEnabled(false);
    }
    for (int e = 0; e < 2; ++e) {
        dtpRange[e]->setValue(QString());
        dtpRange[e]->setEnabled(false);
        dtpSchoolYear[e]->setEnabled(false);
    }
    // The status filter then defaults to the particular code 1. The status list is asked for it,
    // and when it answers it supplies the code and its description.
    txtReport[1]->setText(QStringLiteral("1"));
    filterOption(1, 2);
    if (Bindora::PickList *status = pickList("objEmployeeStatus")) {
        if (status->ShowList(txtReport[1]->text(), false)) {
            txtReport[1]->setText(status->Code());
            lblDescription[1]->setText(status->GetItem(status->Code()));
        }
    }

    // The catalogue entry is reloaded after the filters. This empties values 0 to 29 and takes the
    // new code's title, file and sort key.
    applyCatalogue(m_state);
    if (m_state.reportCode == 91)
        txtReport[23]->setText(QStringLiteral("0"));
    setWindowTitle(m_state.title.isEmpty() ? QStringLiteral(" Report Parameters ") : m_state.title);
}

void frmReportOption::setReportCode(qint32 value)
{
    // Activation reruns only for a new code while the window is shown.
    const bool changed = value != m_state.reportCode;
    m_state.reportCode = value;
    if (changed && isShown())
        onActivate();
}

void frmReportOption::onUnload()
{
    // Unlike onLoad, this also forgets the loaded employee record.
    m_form.clear();
    m_remarksEmpnum.clear();
    m_remarksStored.clear();
    m_remarksEmployee.clear();
    m_remarksRefused.reset();
    m_remarksSaveDue = false;
}

void frmReportOption::CloseReportOptions()
{
    // Remarks not saved yet are saved first, as leaving the box does. Refused, the dialog
    // stays open with them, once: a Close after the refusal of these remarks was said
    // closes.
    if (isLoaded()) {
        // Any save postponed by a press on Close is dropped; the save below takes its place.
        m_remarksSaveDue = false;
        // For example, if remarks "ABC" are refused at the first Close, they stay in
        // m_remarksRefused. A second Close with the box still holding "ABC" skips the save and
        // closes, while edited text is tried again.
        if (TrimSpaces(txtRemarks->toPlainText()) != m_remarksRefused && !saveRemarks())
            return;
    }
    // The filter values and the report code are dropped, so the window is left with code 0.
    m_empnum.clear();
    m_status.clear();
    m_departmentCode.clear();
    m_dateFrom.clear();
    m_dateTo.clear();
    m_state.reportCode = 0;
    Unload();
}

// ---------------------------------------------------------------------------------
// Filters

void frmReportOption::filterOption(int filter, int element)
{
    // Filters 14 to 18 have no controls and are ignored.
    if (!txtReport[filter])
        return;
    optFilter[filter][element - 1]->setChecked(true);
    // Element 1 is the open choice: it empties the code and its description and disables the box.
    // Element 2 enables the box and moves the focus there.
    if (element == 1) {
        txtReport[filter]->clear();
        txtReport[filter]->setEnabled(false);
        lblDescription[filter]->clear();
    } else {
        txtReport[filter]->setEnabled(true);
        txtReport[filter]->setFocus(Qt::OtherFocusReason);
    }
}

void frmReportOption::dateOption(int element)
{
    optDate[element - 1]->setChecked(true);
    for (Ui::DateBox *box : dtpRange) {
        if (element == 1)
            box->setValue(QString());
        else
            box->setValue(gCompanySetup().GetCurrentPayrollDateByPass());
        box->setEnabled(element == 2);
    }
    if (element == 2)
        dtpRange[0]->setFocus(Qt::OtherFocusReason);
}

void frmReportOption::ageOption(int element)
{
    optAge[element - 1]->setChecked(true);
    for (Ui::EntryBox *box : txtAge) {
        if (element == 1)
            box->clear();
        box->setEnabled(element == 2);
    }
    if (element == 2)
        txtAge[0]->setFocus(Qt::OtherFocusReason);
}

void frmReportOption::schoolYearOption(int element)
{
    optSchoolYear[element - 1]->setChecked(true);
    // The school-year dates are not cleared on Any Year. filters() reports the option, and code 14
    // ignores the dates while it is chosen.
    for (Ui::DateBox *box : dtpSchoolYear)
        box->setEnabled(element == 2);
    if (element == 2)
        dtpSchoolYear[0]->setFocus(Qt::OtherFocusReason);
}

void frmReportOption::soNumberOption(int element)
{
    optSONumber[element - 1]->setChecked(true);
    for (Ui::EntryBox *box : txtSONumber) {
        if (element == 1)
            box->clear();
        box->setEnabled(element == 2);
    }
    if (element == 2)
        txtSONumber[0]->setFocus(Qt::OtherFocusReason);
}

void frmReportOption::pick(int filter)
{
    // The filter switches to its particular choice first, so a cancelled pick still leaves the
    // code box enabled and focused.
    filterOption(filter, 2);
    Bindora::PickList *list = pickList(designOf(filter)->pickList);
    if (!list)
        return;
    bool taken = false;
    // Filter 0, the employee list, is given further arguments, gEmployeeCode among them; the other
    // filters call the list with two.
    if (filter == 0) {
        QString user = gEmployeeCode;
        taken = list->ShowList(QString(), true, QString(), QStringLiteral("1"), user);
    } else {
        taken = list->ShowList(QString(), true);
    }
    if (!taken)
        return;
    txtReport[filter]->setText(list->Code());
    lblDescription[filter]->setText(list->GetItem(list->Code()));
    // For the authorization report, picking an employee loads that employee's remarks into the
    // box.
    if (filter == 0 && m_state.reportCode == 101)
        loadRemarks();
}

void frmReportOption::lookUpCode(int filter)
{
    // Filters above 4 have no look-up list, since their design's lookUp is empty.
    if (filter > 4)
        return;
    if (Bindora::PickList *list = pickList(designOf(filter)->lookUp))
        lblDescription[filter]->setText(list->GetItem(txtReport[filter]->text()));
}

void frmReportOption::fillRange(QLineEdit *from, QLineEdit *to)
{
    // A date box is blank when it holds no date; a plain box is blank when it holds no text.
    const auto blank = [](QLineEdit *box) {
        auto *date = qobject_cast<Ui::DateBox *>(box);
        return date ? !date->date().has_value() : box->text().isEmpty();
    };
    const auto copy = [](QLineEdit *source, QLineEdit *target) {
        if (auto *date = qobject_cast<Ui::DateBox *>(target))
            date->setValue(static_cast<Ui::DateBox *>(source)->value());
        else
            target->setText(source->text());
    };
    // If one end is filled and the other blank, the filled one is copied across: an age From of 25
    // with To empty sets To to 25. Both blank, or both filled, leaves them alone.
    if (blank(to))
        copy(from, to);
    if (blank(from))
        copy(to, from);
}

bool frmReportOption::pickButtonKey(QObject *target, QKeyEvent *event)
{
    // Any modifier but the keypad one (Shift, Ctrl, Alt) leaves the key to other handlers.
    if (event->modifiers() & ~Qt::KeypadModifier)
        return false;
    for (int i = 0; i < int(cmdShowList.size()); ++i) {
        // Only keys aimed at one of the pick buttons are taken; a null slot never matches a
        // target.
        if (!target || target != cmdShowList[i])
            continue;
        const int key = event->key();
        if (key == Qt::Key_Escape) {
            CloseReportOptions();
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            PrintView();
            return true;
        }
        // F3 opens the list only for filters 0 to 3; the other buttons let it pass.
        if (key == Qt::Key_F3 && i <= 3) {
            pick(i);
            return true;
        }
        // Any other key on a pick button is left for the default handling.
        return false;
    }
    return false;
}

bool frmReportOption::eventFilter(QObject *watched, QEvent *event)
{
    // A key sent to a pick button that does not hold the focus.
    if (event->type() == QEvent::KeyPress)
        return pickButtonKey(watched, static_cast<QKeyEvent *>(event)) || MirraneWindow::eventFilter(watched, event);
    // The boxes below return false without calling the base filter, so the box still gets its
    // focus event.
    if (event->type() == QEvent::FocusOut) {
        // Leaving one of the code boxes 0 to 4 looks up its description.
        for (int i = 0; i <= 4; ++i) {
            if (watched == txtReport[i]) {
                lookUpCode(i);
                return false;
            }
        }
        for (const auto &pair : {dtpRange, dtpSchoolYear}) {
            if (watched == pair[0] || watched == pair[1]) {
                fillRange(pair[0], pair[1]);
                return false;
            }
        }
        if (watched == txtAge[0] || watched == txtAge[1]) {
            fillRange(txtAge[0], txtAge[1]);
            return false;
        }
        // Leaving for another control of the dialog saves; a switch to another window
        // does not leave the box.
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        const bool leaves = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
        if (watched == txtRemarks && leaves) {
            // A press on Print/View or Close leaves it for their click, which saves and
            // stops on a refusal, so that the refusal is said once (the focus is already
            // on the button).
            QWidget *to = QApplication::focusWidget();
            if (reason == Qt::MouseFocusReason && (to == cmdOK || to == cmdExit))
                m_remarksSaveDue = true;
            else
                saveRemarks();
        } else if ((watched == cmdOK || watched == cmdExit) && leaves && m_remarksSaveDue) {
            // The flag is cleared before saving, so a later focus loss does not save twice.
            m_remarksSaveDue = false;
            saveRemarks();
        }
    }
    return MirraneWindow::eventFilter(watched, event);
}

ReportFilters frmReportOption::filters() const
{
    ReportFilters f;
    for (int i = 0; i < kFilters; ++i) {
        // Filters without controls (14 to 18) stay empty strings.
        if (txtReport[i]) {
            f.code[i] = txtReport[i]->text();
            f.description[i] = lblDescription[i]->text();
        }
    }
    f.dateFrom = dateOf(dtpRange[0]);
    f.dateTo = dateOf(dtpRange[1]);
    f.ageFrom = txtAge[0]->text();
    f.ageTo = txtAge[1]->text();
    // anyYear is whether the first school-year option is checked.
    f.anyYear = optSchoolYear[0]->isChecked();
    f.schoolYearFrom = dateOf(dtpSchoolYear[0]);
    f.schoolYearTo = dateOf(dtpSchoolYear[1]);
    f.soFrom = txtSONumber[0]->text();
    f.soTo = txtSONumber[1]->text();
    return f;
}

// ---------------------------------------------------------------------------------
// Authorization remarks

void frmReportOption::loadRemarks()
{
    // The frame is enabled whether or not the read below succeeds.
    Frame3->setEnabled(true);
    const QString number = txtReport[0]->text().trimmed();
    QString remarks;
    Shell::LoadedEmployee employee;
    try {
        employee.read(SessionConnection(), number);
        Db::Recordset rs = SessionConnection().open(
            Db::Call(QStringLiteral("sp_GetEmployeeAuthorization"), {Db::Value::text(number)}));
        // With no authorization row the remarks are empty.
        if (!rs.eof())
            remarks = rs.text(QStringLiteral("Remarks"));
    } catch (const Db::Error &e) {
        // On a database error the message is shown, and the loaded employee and stored remarks
        // stay as they were before.
        Ui::Dialogs::instance().message(e.message(), Ui::Msg::OkOnly | Ui::Msg::Critical, QStringLiteral("Warning"));
        return;
    }
    txtRemarks->setPlainText(remarks);
    m_remarksEmpnum = number;
    m_remarksEmployee = employee;
    // The stored copy is trimmed the same way saveRemarks trims the box, so untouched remarks
    // compare equal.
    m_remarksStored = TrimSpaces(remarks);
    // A new load forgets any earlier refusal.
    m_remarksRefused.reset();
}

bool frmReportOption::saveRemarks(bool claimUnchanged)
{
    // Only for the employee whose remarks were loaded; only what changed is written.
    const QString remarks = TrimSpaces(txtRemarks->toPlainText());
    const bool changed = remarks != m_remarksStored;
    // Returns true without writing when no employee's remarks are loaded, or when nothing changed
    // and no claim was asked for. PrintView asks for the claim on code 101 even when the remarks
    // are unchanged.
    if (m_remarksEmpnum.isEmpty() || (!changed && !claimUnchanged))
        return true;
    try {
        // The declaration is built once, on the first save.
        static const Server::TableDeclaration authorizations = Server::authorizationTable();
        Db::Connection &c = SessionConnection();
        // On the employee whose remarks were loaded, never on another who took the number.
        m_remarksEmployee.claimAndWrite(c, [&] {
            // With the remarks unchanged only the claim is made, and nothing is written.
            if (!changed)
                return;
            c.execute(authorizations.call(authorizations.save.name, authorizations.save.arguments,
                [this, &remarks](const Server::Column &column) {
                    // Every argument of the save procedure is the employee number, except the
                    // column named Remarks, which gets the trimmed text.
                    return Db::Value::text(column.name == QLatin1String("Remarks") ? remarks : m_remarksEmpnum);
                }));
        });
        m_remarksStored = remarks;
        m_remarksRefused.reset();
        return true;
    } catch (const Db::Error &e) {
        // The message names what failed: the save for changed remarks, the printing for an
        // unchanged claim.
        const QString what = changed ? QStringLiteral("The remarks could not be saved: %1")
                                     : QStringLiteral("The authorization was not printed: %1");
        Ui::Dialogs::instance().message(
            what.arg(e.message()), Ui::Msg::OkOnly | Ui::Msg::Critical, QStringLiteral("Warning"));
        // Only changed remarks are remembered as refused; that is what lets a second Close go
        // through.
        if (changed)
            m_remarksRefused = remarks;
        return false;
    }
}

// ---------------------------------------------------------------------------------
// Print/View

void frmReportOption::PrintView()
{
    if (!isLoaded())
        return;
    // The remarks typed are saved first, as leaving the box does. The authorization is
    // printed only with its remarks saved, for the employee whose remarks the box shows:
    // refused (the number given to another employee meanwhile, even with the remarks left
    // as stored), nothing is prepared and the remarks stay.
    const bool authorization = m_state.reportCode == 101;
    // A save postponed by a press on Print/View is done here instead.
    m_remarksSaveDue = false;
    // For any other report a failed save is reported, but printing goes on.
    if (!saveRemarks(authorization) && authorization)
        return;
    // An empty file means there is no report to prepare.
    if (m_state.file.isEmpty()) {
        Ui::Dialogs::instance().message(QStringLiteral("This report is not available."),
            Ui::Msg::OkOnly | Ui::Msg::Information, QStringLiteral("Report Parameters"));
        return;
    }
    if (authorization) {
        const QString remarks = txtRemarks->toPlainText();
        // Remarks of spaces alone count as none, and printing without remarks needs a Yes.
        if (TrimSpaces(remarks).isEmpty()) {
            const int answer
                = Ui::Dialogs::instance().message(QStringLiteral("No remarks entered. Do you wish to continue?"),
                    Ui::Msg::YesNo | Ui::Msg::Critical, QStringLiteral("Warning"));
            if (answer != Ui::Msg::AnswerYes)
                return;
        }
        // Set before fillReportValues, which leaves values 30 to 35 alone.
        applyRemarks(m_state, remarks);
    }
    // The company profile is refreshed so that figures changed elsewhere reach this report.
    gCompanySetup().RefreshCompany();
    fillReportValues(m_state, filters(), CompanyFigures::from(gCompanySetup()), Core::Clock::today());
    // All 50 values are passed in order, the empty ones included.
    const QStringList values(m_state.values.begin(), m_state.values.end());
    // The report is shown only when it was prepared. The window title uses the catalogue title,
    // not value 2.
    if (PrepareReport(Report::reportsFolder() + QLatin1Char('/') + m_state.file, values))
        ShowReport(m_state.groupTree, m_state.title, false, false);
}
