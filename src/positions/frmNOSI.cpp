/*
 * Runs the Notice of Step Increment window: a field form of text and date boxes, laid out like the
 * printed notice, then saved and printed. In EDIT mode onLoad fills the boxes from the stored
 * notice found by m_empnum and m_effectivityDate. Otherwise it clears them and keeps most controls
 * disabled until an employee is picked; the pick fills the rest from the employee profile and
 * enables the window. The pick buttons fill boxes inside Shell::RunCommand. A new-side grade pick
 * also defaults the length-of-service amount and steps to the difference from the current side.
 * SaveAndPrint checks the boxes, writes the notice through the declared step-increment save inside
 * m_employee.claimAndWrite, and only then prepares and shows the report from a 50-slot value list.
 */
#include "positions/frmNOSI.h"

#include "bindora/clsBindora.h"
#include "employee/clsEmployeeProfile.h"
#include "platform/core/Clock.h"
#include "platform/core/Convert.h"
#include "platform/core/Currency.h"
#include "platform/db/Connection.h"
#include "platform/report/modReports.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/Named.h"
#include "platform/ui/WaitCursor.h"
#include "positions/PositionsKit.h"
#include "server/StepIncrementProcedures.h"
#include "setup/clsCompanySetup.h"
#include "shell/CommandGuard.h"
#include "shell/WindowRegistry.h"
#include "shell/frmMainMDIMirrane.h"
#include "shell/modMirrane.h"
#include "shell/modMirraneMiscs.h"

#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The caption of every message box this window raises.
const QString kTitle = QStringLiteral("Calvor Program");
// The stored call the EDIT load opens, given the effectivity date and then the employee code.
const QString kLoad = QStringLiteral("MIRRANE_ServiceRecords_StepIncrements_Employee_Get");

using Ui::Field;
using W = frmNOSI;

// The boxes: each its caption (its name in a refusal), rules and column of the notice
// (the declared save's; the load reads the same names). The checks before a save go
// through them in this order: the dates, then the numbers.
std::vector<Field> fields()
{
    // Both makers pass no extra rules (the two null arguments) and attach the notice column the
    // box is saved to and loaded from.
    const auto text = [](int box, const char *caption, const char *column) {
        return Field::text(box, QLatin1String(caption), nullptr, nullptr).column(QLatin1String(column));
    };
    const auto date = [](int box, const char *caption, const char *column) {
        return Field::date(box, QLatin1String(caption), nullptr, nullptr).column(QLatin1String(column));
    };
    // The hidden Employee box, last, carries the picked or loaded employee code; an empty one is
    // the first thing checkBeforeSave refuses.
    return {
        text(W::EmployeeNameBox, "Employee Name", ""),
        date(W::NoticeDateBox, "Date", "CurrentDate"),
        date(W::AsOfDateBox, "As of", ""),
        date(W::PromotionDateBox, "Date of Last Promotion / Entrance to Duty", "Employment"),
        date(W::EffectivityDateBox, "Effectivity Date", "Effectivity"),
        // As long as the notice's columns take them.
        text(W::DepartmentBox, "Department", "Department").maxLength(100),
        text(W::DesignationBox, "Designation", "Designation").maxLength(100),
        text(W::SignatoryBox, "Hospital Administrator", "Director").maxLength(100),
        // The current rate comes from the employee or the grade pick.
        text(W::CurrentRateBox, "Basic Monthly Salary", "CurrentRate").numeric().readOnly(),
        text(W::NewRateBox, "New Monthly Salary", "NewRate").numeric(),
        text(W::MeritStepsBox, "MERIT Step / s", "MeritSteps").numeric(),
        text(W::MeritAmountBox, "MERIT amount", "MeritAmount").numeric(),
        text(W::ServiceStepsBox, "LENGTH OF SERVICE Step / s", "ServiceSteps").numeric(),
        text(W::ServiceAmountBox, "LENGTH OF SERVICE amount", "ServiceAmount").numeric(),
        text(W::GradeCurrentBox, "Grade", "SalaryGrade").maxLength(10),
        text(W::StepCurrentBox, "Step", "SalaryStep").maxLength(10),
        text(W::GradeNewBox, "Grade", "SalaryGrade_New").maxLength(10),
        text(W::StepNewBox, "Step", "SalaryStep_New").maxLength(10),
        text(W::ReasonBox, "Reason For Change", "NatureCode").maxLength(20),
        text(W::EmpnumBox, "Employee", "EmpNum"),
    };
}

// The boxes that format themselves when they lose the focus.
constexpr W::Box kAmountBoxes[] = {W::CurrentRateBox, W::MeritAmountBox, W::ServiceAmountBox};

// "#,#00.00": grouped, at least two digits before the point (5 is 05.00).
QString twoDigitAmount(double value)
{
    // Pads only when fewer than two digits stand before the point, skipping a leading minus: 5
    // gives "5.00", the point sits at 1, and a 0 goes in to make "05.00"; -3.5 gives "-3.50", the
    // point sits at 2 less the sign's 1, making "-03.50"; 1234.5 gives "1,234.50", which is
    // unchanged.
    QString text = Core::formatFixed(value, 2, true);
    const qsizetype digits = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (text.indexOf(QLatin1Char('.')) - digits < 2)
        text.insert(digits, QLatin1Char('0'));
    return text;
}

// The number the leading digits of a text give (0 when it starts otherwise).
int leadingNumber(const QString &text)
{
    // Counts the run of digits at the start: "12A" gives 12, and "A3" or "" gives 0. A run too
    // long for an int also gives 0, because QString::toInt fails.
    qsizetype end = 0;
    while (end < text.size() && text.at(end).isDigit())
        ++end;
    return end == 0 ? 0 : text.left(end).toInt();
}

// A text that Currency::parse cannot read becomes a default-constructed Currency, so a numeric
// column is sent as a money value, never as null.
Db::Value numberValue(const QString &text)
{
    return Db::Value::money(Core::Currency::parse(Core::amountFromText(text, false)).value_or(Core::Currency()));
}

Db::Value dateValue(const Ui::DateBox *box)
{
    // A box without a valid date sends a database null.
    const std::optional<QDate> date = box->date();
    return date ? Db::Value::date(*date) : Db::Value::null();
}

// "MMMM dd, yyyy" ("January 05, 2027"); empty for no date.
QString longDate(const std::optional<QDate> &date)
{
    // Uses the C locale, so the month names come out in English whatever the system locale is.
    return date ? QLocale::c().toString(*date, QStringLiteral("MMMM dd, yyyy")) : QString();
}

QLabel *label(
    const QString &text, const QString &name, QWidget *parent, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    // A named caption with the given alignment; left and vertically centred unless told otherwise.
    QLabel *l = Ui::namedLabel(text, name, parent);
    l->setAlignment(align);
    return l;
}

// The bold "P" before a rate or amount: lblPeso(n), n from the top.
QLabel *peso(QWidget *parent, int n)
{
    // Right-aligned so that it sits against the amount box in the next grid column.
    auto *p
        = label(QStringLiteral("P"), QStringLiteral("lblPeso(%1)").arg(n), parent, Qt::AlignRight | Qt::AlignVCenter);
    QFont font = p->font();
    font.setBold(true);
    p->setFont(font);
    return p;
}

} // namespace

// The field form is built from fields() here, before setupControls, so that setupControls can lay
// out its controls.
frmNOSI::frmNOSI()
    : MirraneWindow(Placement::TopLevel)
    , m_form(fields())
{
    setWindowTitle(QStringLiteral("Mirrane Reports"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

// The Box value is the index into the form's text boxes, so the enum order must match the indices
// given in fields().
Ui::EntryBox *frmNOSI::box(Box which) const
{
    return m_form.txtFileValue[which];
}

// The Date value is the index into the form's date boxes, in the same way.
Ui::DateBox *frmNOSI::date(Date which) const
{
    return m_form.dtpFileValue[which];
}

void frmNOSI::setupControls(QWidget *body)
{
    // Sized so that index 50 is valid; only slots 0 to 3 and 50 get widgets, and the others stay
    // null.
    lblDescription.assign(51, nullptr);
    cmdShowList.assign(51, nullptr);

    // The boxes keep the window's own font and sizes, and the names the window finds
    // them by (EnableFields); the window has no keys of its own, so the form's keyboard is
    // not attached.
    m_form.build(body);
    // The names set here (txtField(n), dtpField(n)) start with TXT or DTP once uppercased, which
    // is how EnableFields finds these controls.
    for (const Field &field : m_form.fields()) {
        QWidget *control = m_form.control(field.kind, field.index);
        control->setFont(body->font());
        control->setMinimumSize(0, 0);
        control->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        control->setObjectName(
            (field.kind == Field::Kind::Date ? QStringLiteral("dtpField(%1)") : QStringLiteral("txtField(%1)"))
                .arg(field.index));
    }
    for (const Box centred : {DesignationBox, MeritStepsBox, ServiceStepsBox, SignatoryBox, GradeCurrentBox,
             StepCurrentBox, GradeNewBox, StepNewBox})
        box(centred)->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // Holds the employee code for the save, the print and LoadDetails; the clerk never types it.
    box(EmpnumBox)->hide();
    // Shows the description of the reason code. It gets no focus, so the tab path skips it, and
    // its lbl prefix keeps EnableFields from toggling it.
    lblDescription[50] = new QLineEdit(body);
    lblDescription[50]->setObjectName(QStringLiteral("lblDescription(50)"));
    lblDescription[50]->setReadOnly(true);
    lblDescription[50]->setFocusPolicy(Qt::NoFocus);

    // autoDefault and default are both off, so Enter in a box never presses a button of this
    // window.
    const auto button = [body](const QString &caption, const QString &name) {
        auto *b = new QPushButton(caption, body);
        b->setObjectName(name);
        // Enter in a box never presses a button of this window.
        b->setAutoDefault(false);
        b->setDefault(false);
        return b;
    };
    // Pick buttons 0 to 3 and 50 share one icon and a fixed narrow width; their grid rows are set
    // in layoutBoxes.
    for (const int i : {0, 1, 2, 3, 50}) {
        // A picture, no caption.
        cmdShowList[i] = button(QString(), QStringLiteral("cmdShowList(%1)").arg(i));
        cmdShowList[i]->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
        cmdShowList[i]->setFixedWidth(28);
    }
    cmdOK = button(QStringLiteral("Save and Print"), QStringLiteral("cmdOK"));
    cmdExit = button(QStringLiteral("Close"), QStringLiteral("cmdExit"));

    // Pick 2 fills the current grade side and pick 3 the new side, through the same pickGrade.
    connect(cmdShowList[0], &QPushButton::clicked, this, &frmNOSI::pickEmployee);
    connect(cmdShowList[1], &QPushButton::clicked, this, &frmNOSI::pickDepartment);
    connect(cmdShowList[2], &QPushButton::clicked, this, [this] { pickGrade(false); });
    connect(cmdShowList[3], &QPushButton::clicked, this, [this] { pickGrade(true); });
    connect(cmdShowList[50], &QPushButton::clicked, this, &frmNOSI::pickReason);
    connect(cmdOK, &QPushButton::clicked, this, &frmNOSI::SaveAndPrint);
    connect(cmdExit, &QPushButton::clicked, this, &frmNOSI::Unload);
    // Lets eventFilter reformat these three boxes when they lose the focus.
    for (const Box amount : kAmountBoxes)
        box(amount)->installEventFilter(this);

    // The band across the top carries the title and the instruction line.
    QWidget *band = Positions::noticeBand(body, QStringLiteral("Notice of Step Increment"),
        new QLabel(QStringLiteral("Finalize all the fields below and click the print button.")));
    band->setObjectName(QStringLiteral("picHeader"));
    auto *grid = new QGridLayout;
    layoutBoxes(grid, body);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addStretch();
    buttons->addWidget(cmdExit);

    // A bottom margin only: the band runs to the window's edges, and the boxes and buttons are
    // inset by the inner layout.
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(band);
    auto *content = new QVBoxLayout;
    content->setContentsMargins(10, 4, 10, 0);
    content->addLayout(grid);
    content->addLayout(buttons);
    layout->addLayout(content);
    body->setMinimumWidth(560);

    // The focus moves down the window.
    setTabOrder(box(EmployeeNameBox), cmdShowList[0]);
    // Chains each control after the one before it, so Tab follows the visual order from the name
    // down to Close.
    QWidget *previous = cmdShowList[0];
    for (QWidget *w : std::initializer_list<QWidget *>{date(NoticeDateBox), box(DepartmentBox), cmdShowList[1],
             box(DesignationBox), date(AsOfDateBox), box(GradeCurrentBox), box(StepCurrentBox), box(CurrentRateBox),
             cmdShowList[2], date(EffectivityDateBox), box(GradeNewBox), box(StepNewBox), box(NewRateBox),
             cmdShowList[3], box(MeritStepsBox), box(MeritAmountBox), box(ServiceStepsBox), box(ServiceAmountBox),
             box(ReasonBox), cmdShowList[50], date(PromotionDateBox), box(SignatoryBox), cmdOK, cmdExit}) {
        setTabOrder(previous, w);
        previous = w;
    }
}

void frmNOSI::layoutBoxes(QGridLayout *grid, QWidget *body)
{
    // Six grid columns: 0 for captions, 1 and 2 for grade and step (or step counts), 3 for the
    // peso sign, 4 for rates and dates, and 5 for the pick buttons.
    int row = 0;
    // Caption, box spanning columns 1-4 (or the given span), pick button in column 5.
    const auto line = [&](const QString &caption, const QString &name, QWidget *box, QPushButton *pick = nullptr) {
        grid->addWidget(label(caption, name, body), row, 0);
        grid->addWidget(box, row, 1, 1, 4);
        if (pick)
            grid->addWidget(pick, row, 5);
        ++row;
    };
    line(QStringLiteral("Employee Name"), QStringLiteral("lblEmployeeName"), box(EmployeeNameBox), cmdShowList[0]);
    line(QStringLiteral("Date"), QStringLiteral("lblDate"), date(NoticeDateBox));
    line(QStringLiteral("Department"), QStringLiteral("lblDepartment"), box(DepartmentBox), cmdShowList[1]);
    // A wrapped paragraph across all six columns; its minimum height of three lines plus a little
    // stops the wrapped text from being clipped.
    auto *pursuant
        = label(QStringLiteral("Pursuant to Joint Civil Service Commission ( CSC ) and Department of Budget and "
                               "Management ( DBM ) Circular  No. 1, s. 1990 implememnting Setion 13 ( c )  of "
                               "R.A. No. 6758, your salary as"),
            QStringLiteral("lblPursuant"), body, Qt::AlignCenter);
    pursuant->setWordWrap(true);
    pursuant->setMinimumHeight(pursuant->fontMetrics().lineSpacing() * 3 + 4);
    grid->addWidget(pursuant, row++, 0, 1, 6);
    // Designation takes the box columns of its own row, under the paragraph, with no caption.
    grid->addWidget(box(DesignationBox), row++, 1, 1, 4);

    auto *salary = label(QStringLiteral("Basic Monthly Salary"), QStringLiteral("lblBasicSalary"), body);
    grid->addWidget(salary, row++, 0, 1, 6);
    grid->addWidget(label(QStringLiteral("Grade"), QStringLiteral("lblGrade"), body, Qt::AlignCenter), row, 1);
    grid->addWidget(label(QStringLiteral("Step"), QStringLiteral("lblStep"), body, Qt::AlignCenter), row, 2);
    ++row;
    // The As of date sits in the rate column, above the current grade, step and rate row.
    grid->addWidget(label(QStringLiteral("As of"), QStringLiteral("lblAsOf"), body), row, 0);
    grid->addWidget(date(AsOfDateBox), row, 4);
    ++row;
    grid->addWidget(box(GradeCurrentBox), row, 1);
    grid->addWidget(box(StepCurrentBox), row, 2);
    grid->addWidget(peso(body, 0), row, 3);
    grid->addWidget(box(CurrentRateBox), row, 4);
    grid->addWidget(cmdShowList[2], row, 5);
    ++row;
    grid->addWidget(label(QStringLiteral("Effectivity Date"), QStringLiteral("lblEffectivityDate"), body), row, 0);
    grid->addWidget(date(EffectivityDateBox), row, 4);
    ++row;
    grid->addWidget(box(GradeNewBox), row, 1);
    grid->addWidget(box(StepNewBox), row, 2);
    grid->addWidget(peso(body, 1), row, 3);
    grid->addWidget(box(NewRateBox), row, 4);
    grid->addWidget(cmdShowList[3], row, 5);
    ++row;
    grid->addWidget(
        label(QStringLiteral("Salary Adjustment"), QStringLiteral("lblSalaryAdjustment"), body), row++, 0, 1, 6);
    grid->addWidget(label(QStringLiteral("a) MERIT"), QStringLiteral("lblMerit"), body), row, 0);
    grid->addWidget(box(MeritStepsBox), row, 1);
    grid->addWidget(label(QStringLiteral("Step / s"), QStringLiteral("lblMeritSteps"), body), row, 2);
    grid->addWidget(peso(body, 2), row, 3);
    grid->addWidget(box(MeritAmountBox), row, 4);
    ++row;
    grid->addWidget(label(QStringLiteral("b) LENGTH OF SERVICE"), QStringLiteral("lblService"), body), row, 0);
    grid->addWidget(box(ServiceStepsBox), row, 1);
    grid->addWidget(label(QStringLiteral("Step / s"), QStringLiteral("lblServiceSteps"), body), row, 2);
    grid->addWidget(peso(body, 3), row, 3);
    grid->addWidget(box(ServiceAmountBox), row, 4);
    ++row;
    // The reason code takes columns 1 and 2, and its description takes 3 and 4, beside the code.
    grid->addWidget(label(QStringLiteral("Reason For Change"), QStringLiteral("lblReason"), body), row, 0);
    grid->addWidget(box(ReasonBox), row, 1, 1, 2);
    grid->addWidget(lblDescription[50], row, 3, 1, 2);
    grid->addWidget(cmdShowList[50], row, 5);
    ++row;
    auto *subject
        = label(QStringLiteral("The step increment/s is/are subject to reveq and post-adit by the Department of "
                               "Budjet and Management  and subject toreadjustment and refund if found not in "
                               "order."),
            QStringLiteral("lblSubject"), body, Qt::AlignCenter);
    subject->setWordWrap(true);
    subject->setMinimumHeight(subject->fontMetrics().lineSpacing() * 2 + 4);
    grid->addWidget(subject, row++, 0, 1, 6);
    grid->addWidget(
        label(QStringLiteral("Date of Last Promotion / Entrance to Duty:"), QStringLiteral("lblPromotion"), body), row,
        0, 1, 3);
    grid->addWidget(date(PromotionDateBox), row, 4);
    ++row;
    grid->addWidget(box(SignatoryBox), row++, 2, 1, 3);
    grid->addWidget(
        label(QStringLiteral("Hospital Administrator"), QStringLiteral("lblSignatory"), body, Qt::AlignCenter), row++,
        2, 1, 3);
    // Only the rate and date column grows when the window widens, and it is never narrower than
    // 160 pixels.
    grid->setColumnStretch(4, 1);
    grid->setColumnMinimumWidth(4, 160);
}

void frmNOSI::place()
{
    // Centres the window on the main window's frame, and only when the main window exists.
    // adjustSize runs first so the window's own frame size is final: a 1000-wide main window at x
    // 0 and a 600-wide window give x 200.
    if (!frmMainMDIMirrane::exists())
        return;
    adjustSize();
    const QWidget &main = frmMainMDIMirrane::instance();
    const QRect outer = main.frameGeometry();
    move(outer.x() + (outer.width() - frameGeometry().width()) / 2,
        outer.y() + (outer.height() - frameGeometry().height()) / 2);
}

void frmNOSI::onLoad()
{
    // The caller sets m_mode, and for EDIT also m_empnum and m_effectivityDate, before the load. A
    // new notice starts cleared and locked, dated today, with the administrator filled in.
    place();
    m_dateEmployed.clear();
    m_employee.clear();
    if (m_mode == QLatin1String("EDIT")) {
        LoadNotice();
        // Set after the load, so that a save and the print of an edited notice carry its employee
        // code.
        box(EmpnumBox)->setText(m_empnum);
    } else {
        ClearAllFields();
        EnableFields(false);
        date(NoticeDateBox)->setValue(Core::formatDate(Core::Clock::today()));
        GetExecutiveDirector();
    }
}

void frmNOSI::onUnload()
{
    // Clearing m_dateEmployed on load and on unload keeps an earlier pick's date out of the next
    // print.
    m_dateEmployed.clear();
    m_form.clear();
}

void frmNOSI::ClearAllFields()
{
    // Date boxes are emptied through an empty value, and text boxes through clear(); only the
    // form's fields are touched, and the reason description is left as it is.
    for (const Field &field : m_form.fields()) {
        if (field.kind == Field::Kind::Date)
            date(Date(field.index))->setValue(QString());
        else
            box(Box(field.index))->clear();
    }
}

void frmNOSI::EnableFields(bool state)
{
    // Matches object names case-insensitively by prefix among every child of the body, which
    // covers the form's boxes (hidden Employee included), the pick buttons, Save and Print and
    // Close.
    for (QWidget *w : body()->findChildren<QWidget *>()) {
        const QString name = w->objectName().toUpper();
        if (name.startsWith(QLatin1String("TXT")) || name.startsWith(QLatin1String("DTP"))
            || name.startsWith(QLatin1String("CMD")))
            w->setEnabled(state);
    }
    // These three stay enabled in any case, so the clerk can always pick an employee or leave;
    // Save and Print goes off with the others until a pick enables it.
    box(EmployeeNameBox)->setEnabled(true);
    cmdShowList[0]->setEnabled(true);
    cmdExit->setEnabled(true);
}

void frmNOSI::LoadDetails()
{
    // Reads the profile of the code already in the Employee box, so that box must be filled before
    // this call.
    clsEmployeeProfile profile;
    profile.GetEmployeeProfile(box(EmpnumBox)->text());
    box(DepartmentBox)->setText(gBuild->objDepartment.GetItem(profile.DepartmentCode()));
    box(DesignationBox)->setText(gBuild->objPosition.GetItem(profile.PositionCode()));
    box(CurrentRateBox)->setText(Core::amountFromText(profile.MonthRate(), true));
    box(GradeCurrentBox)->setText(profile.SalaryGrade());
    box(StepCurrentBox)->setText(profile.SalGradeStep());
    // The promotion date and the As of date both start at the date employed. The date employed is
    // kept for print slot 49, and LoadDetails is the only place that sets it.
    date(PromotionDateBox)->setValue(profile.DateEmployed());
    m_dateEmployed = profile.DateEmployed();
    date(AsOfDateBox)->setValue(profile.DateEmployed());
    date(EffectivityDateBox)->setValue(Core::formatDate(Core::Clock::today()));
}

void frmNOSI::GetExecutiveDirector()
{
    // With no row found, the signatory falls back to the company setup's administrator with commas
    // removed. Otherwise it is written as "First M. Last, M.D.".
    Shell::RunCommand(QStringLiteral("Finding the hospital administrator"), [this] {
        const Db::Recordset holder = Server::selectExecutiveDirector(SessionConnection());
        if (holder.eof()) {
            box(SignatoryBox)->setText(gCompanySetup().Administrator().remove(QLatin1Char(',')));
            return;
        }
        box(SignatoryBox)
            ->setText(holder.text(QStringLiteral("Firstname")) + QLatin1Char(' ') + holder.text(QStringLiteral("MI"))
                + QStringLiteral(". ") + holder.text(QStringLiteral("Lastname")) + QStringLiteral(", M.D."));
    });
}

void frmNOSI::LoadNotice()
{
    // The employee is read before the notice, for the claim a later save makes.
    Shell::RunCommand(QStringLiteral("Loading the notice"), [this] {
        m_employee.read(SessionConnection(), m_empnum);
        Db::Recordset rs = SessionConnection().open(
            Db::Call(kLoad, {Db::Value::date(m_effectivityDate), Db::Value::text(m_empnum)}));
        // With no stored notice, the boxes keep whatever they held before the message.
        if (rs.eof()) {
            ShowMessage(QStringLiteral("Employee not found."), Ui::Msg::OkOnly, kTitle);
            return;
        }
        const auto field = [&rs](const char *name) { return rs.text(QLatin1String(name)); };
        date(NoticeDateBox)->setValue(field("CurrentDate"));
        // Drops the last ten characters of the stored name and then trims. A 25-character name
        // keeps its first 15, and a name shorter than ten characters becomes empty.
        box(EmployeeNameBox)
            ->setText(field("Employee Name").chopped(std::min<qsizetype>(10, field("Employee Name").size())).trimmed());
        box(DepartmentBox)->setText(field("Department"));
        box(DesignationBox)->setText(field("Designation"));
        // As of is the day before the effectivity date, so an effectivity on the first of a month
        // gives the last day of the month before. An unreadable effectivity date leaves As of
        // empty.
        const std::optional<QDate> effectivity = Core::toDate(field("Effectivity"));
        date(EffectivityDateBox)->setValue(field("Effectivity"));
        date(AsOfDateBox)->setValue(effectivity ? Core::formatDate(effectivity->addDays(-1)) : QString());
        box(CurrentRateBox)->setText(Core::amountFromText(field("CurrentRate"), true));
        box(MeritAmountBox)->setText(Core::amountFromText(field("MeritAmount"), true));
        box(ServiceAmountBox)->setText(Core::amountFromText(field("ServiceAmount"), true));
        box(NewRateBox)->setText(Core::amountFromText(field("NewRate"), true));
        // Steps as a clerk typed them: 1, not 1.0000.
        box(MeritStepsBox)->setText(Core::numberToText(rs.number(QStringLiteral("MeritSteps"))));
        box(ServiceStepsBox)->setText(Core::numberToText(rs.number(QStringLiteral("ServiceSteps"))));
        box(SignatoryBox)->setText(field("Director"));
        date(PromotionDateBox)->setValue(field("Employment"));
        box(GradeCurrentBox)->setText(field("SalaryGrade"));
        box(StepCurrentBox)->setText(field("SalaryStep"));
        box(GradeNewBox)->setText(field("SalaryGrade_New"));
        box(StepNewBox)->setText(field("SalaryStep_New"));
        box(ReasonBox)->setText(field("NatureCode"));
        // The description is looked up again from the stored reason code, not read from the
        // notice.
        lblDescription[50]->setText(gBuild->objSerRemarks.GetItem(field("NatureCode")));
        rs.close();
    });
}

void frmNOSI::pickEmployee()
{
    // A cancelled list leaves every box as it was.
    Shell::RunCommand(QStringLiteral("Picking the employee"), [this] {
        Bindora::PickList &list = gBuild->objEmployee;
        if (!list.ShowList(QString(), true, QString(), QStringLiteral("1"), gEmployeeCode))
            return;
        // Only the middle name's first letter is used; an empty middle name still leaves the ". "
        // between the names.
        box(EmployeeNameBox)
            ->setText(
                list.Firstname() + QLatin1Char(' ') + list.Middlename().left(1) + QStringLiteral(". ") + list.Name());
        m_employee.read(SessionConnection(), list.Code());
        // The code goes in before LoadDetails, which reads it back from this box.
        box(EmpnumBox)->setText(list.Code());
        LoadDetails();
        EnableFields(true);
    });
}

void frmNOSI::pickDepartment()
{
    // Only the department's name is kept; the code of the picked department goes nowhere.
    Shell::RunCommand(QStringLiteral("Picking the department"), [this] {
        if (gBuild->objDepartment.ShowList(QString(), true))
            box(DepartmentBox)->setText(gBuild->objDepartment.Name());
    });
}

void frmNOSI::pickReason()
{
    // The code goes to the box that is saved, and its description goes to the read-only line
    // beside it.
    Shell::RunCommand(QStringLiteral("Picking the reason for change"), [this] {
        Bindora::PickList &list = gBuild->objSerRemarks;
        if (!list.ShowList(QString(), true))
            return;
        box(ReasonBox)->setText(list.Code());
        lblDescription[50]->setText(list.GetItem(list.Code()));
    });
}

// Opens the salary table modally in mode 1, then reads the Grade, Step and Value it exposes after
// closing. An empty grade means nothing was picked, and an unreadable value counts as 0.
void frmNOSI::pickGrade(bool newSide)
{
    Shell::RunCommand(QStringLiteral("Picking the salary grade"), [this, newSide] {
        Shell::MirraneWindow &table = Shell::Window(QStringLiteral("frmSalaryTable"));
        table.setProtocolProperty("Mode", 1);
        table.ShowModal();
        const QString grade = table.protocolProperty("Grade").toString();
        if (grade.isEmpty())
            return;
        const QString step = table.protocolProperty("Step").toString();
        const double rate
            = Core::toNumber(Core::amountFromText(table.protocolProperty("Value").toString(), false)).value_or(0);
        if (!newSide) {
            box(GradeCurrentBox)->setText(grade);
            box(StepCurrentBox)->setText(step);
            box(CurrentRateBox)->setText(twoDigitAmount(rate));
            return;
        }
        box(GradeNewBox)->setText(grade);
        box(StepNewBox)->setText(step);
        box(NewRateBox)->setText(twoDigitAmount(rate));
        // The length of service takes the difference by default.
        const double current = Core::toNumber(Core::amountFromText(box(CurrentRateBox)->text(), false)).value_or(0);
        const double fresh = Core::toNumber(Core::amountFromText(box(NewRateBox)->text(), false)).value_or(0);
        box(ServiceAmountBox)->setText(twoDigitAmount(fresh - current));
        // Steps are compared by their leading digits only: current "3" and new "5" give 2, and a
        // step starting with a letter counts as 0.
        box(ServiceStepsBox)
            ->setText(
                QString::number(leadingNumber(box(StepNewBox)->text()) - leadingNumber(box(StepCurrentBox)->text())));
    });
}

bool frmNOSI::eventFilter(QObject *watched, QEvent *event)
{
    // Only text the core takes as numeric is reformatted; anything else stays as typed for
    // checkBeforeSave to refuse. The event always goes on to the base filter, so focus handling is
    // unchanged.
    if (event->type() == QEvent::FocusOut) {
        for (const Box amount : kAmountBoxes) {
            Ui::EntryBox *typed = box(amount);
            if (watched == typed && Core::isNumeric(typed->text()))
                typed->setText(Core::amountFromText(typed->text(), true));
        }
    }
    return MirraneWindow::eventFilter(watched, event);
}

bool frmNOSI::checkBeforeSave()
{
    // Shows the refusal, puts the focus on the control at fault, and yields false for the caller
    // to return.
    const auto refuse = [](const QString &prompt, QWidget *focus) {
        ShowMessage(prompt, Ui::Msg::OkOnly + Ui::Msg::Exclamation, kTitle);
        focus->setFocus();
        return false;
    };
    // The Employee box is hidden, so the focus goes to the employee pick button instead.
    if (box(EmpnumBox)->text().trimmed().isEmpty())
        return refuse(QStringLiteral("Please pick the employee of the notice."), cmdShowList[0]);
    // An effectivity date that is empty or unreadable is refused by name before the per-box checks
    // run.
    if (!date(EffectivityDateBox)->date())
        return refuse(QStringLiteral("Please enter a valid effectivity date (mm/dd/yyyy)."), date(EffectivityDateBox));
    // A half-typed or impossible date, a text that is no number: named by its caption.
    for (const Field &field : m_form.fields()) {
        // Stops at the first box with a refusal, in the order of fields().
        const QString refusal = m_form.refusal(field);
        if (!refusal.isEmpty())
            return refuse(refusal, m_form.control(field.kind, field.index));
    }
    return true;
}

Db::Call frmNOSI::saveCall() const
{
    // Each column's value from the box that names it: a date as a date, an amount or a
    // count of steps as a number; the declared save puts them in its order.
    const auto valueOf = [this](const Server::Column &column) {
        // SavedBy is answered before any box look-up and takes gEmployeeCode.
        if (column.name == QLatin1String("SavedBy"))
            return Db::Value::text(gEmployeeCode);
        const Field *field = m_form.fieldAt(column.name);
        // Every declared column other than SavedBy must name a box. Debug builds stop here;
        // otherwise the column is sent as null.
        Q_ASSERT_X(field, "frmNOSI::saveCall", "a saved column without a box");
        if (!field)
            return Db::Value::null();
        if (field->kind == Field::Kind::Date)
            return dateValue(date(Date(field->index)));
        const QString text = m_form.value(*field);
        if (field->isNumber)
            return numberValue(text);
        // The signatory's name goes without commas.
        return Db::Value::text(field->index == SignatoryBox ? QString(text).remove(QLatin1Char(',')) : text);
    };
    // The declaration is built on the first save and reused by every later save.
    static const Server::TableDeclaration notices = Server::stepIncrementTable();
    const Db::Call declared = notices.call(notices.save.name, notices.save.arguments, valueOf);
    // The sent call is the declared arguments, in their order, preceded by
    // Server::kStepIncrementUnusedValues null values.
    Db::Call call(notices.save.name);
    for (int i = 0; i < Server::kStepIncrementUnusedValues; ++i)
        call << Db::Value::null();
    for (const Db::Value &value : declared.args())
        call << value;
    return call;
}

QStringList frmNOSI::printValues() const
{
    // Fifty empty strings, which the report reads by position; any slot not set below prints
    // empty.
    QStringList values(50);
    const clsCompanySetup &company = gCompanySetup();
    values[0] = company.CompanyName();
    values[1] = company.GetCompanyAddress();
    values[2] = QStringLiteral("Notice for Change Of Salary").toUpper();
    // Slots 4 and 39 both carry the effectivity date in long form.
    values[4] = longDate(date(EffectivityDateBox)->date());
    values[10] = box(EmpnumBox)->text();
    values[11] = company.PayrollMaster();
    values[12] = company.OICPersonnel();
    values[35] = longDate(date(NoticeDateBox)->date());
    values[36] = box(EmployeeNameBox)->text();
    values[37] = box(DepartmentBox)->text();
    values[38] = box(DesignationBox)->text();
    values[39] = longDate(date(EffectivityDateBox)->date());
    values[40] = longDate(date(AsOfDateBox)->date());
    values[41] = box(CurrentRateBox)->text();
    values[42] = box(MeritStepsBox)->text();
    values[43] = box(MeritAmountBox)->text();
    values[44] = box(ServiceStepsBox)->text();
    values[45] = box(ServiceAmountBox)->text();
    values[46] = box(SignatoryBox)->text();
    values[47] = longDate(date(PromotionDateBox)->date());
    values[48] = box(EmpnumBox)->text();
    // Only LoadDetails sets m_dateEmployed, so a notice opened in EDIT mode prints this slot empty
    // unless an employee is picked again.
    values[49] = longDate(Core::toDate(m_dateEmployed));
    return values;
}

void frmNOSI::SaveAndPrint()
{
    // A refusal has already shown its message and moved the focus.
    if (!checkBeforeSave())
        return;
    bool prepared = false;
    {
        // The wait cursor lasts through the save and the report's preparation, and is gone before
        // the report window shows.
        Ui::WaitCursor wait;
        // The notice prints only once it is saved.
        if (!Shell::RunCommand(QStringLiteral("Saving the notice"), [this] {
                Db::Connection &c = SessionConnection();
                m_employee.claimAndWrite(c, [&] { c.execute(saveCall()); });
            }))
            return;
        // The report is shown only when its preparation succeeded.
        prepared = PrepareReport(QStringLiteral("REPORTS\\NOSI.RPT"), printValues());
    }
    if (prepared)
        ShowReport(false, QStringLiteral("Notice of Step Increment"), false, true);
}
