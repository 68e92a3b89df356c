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
#include "platform/ui/VbColor.h"
#include "platform/ui/WaitCursor.h"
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
#include <QVBoxLayout>

namespace {

const QString kTitle = QStringLiteral("Calvor Program");
const QString kLoad = QStringLiteral("MIRRANE_ServiceRecords_StepIncrements_Employee_Get");

// The boxes of amounts and steps, which must read as numbers when they are not empty.
constexpr int kNumberBoxes[] = {42, 0, 43, 44, 45, 46};
// The boxes that format themselves when they lose the focus.
constexpr int kAmountBoxes[] = {42, 44, 46};

// "#,#00.00": grouped, at least two digits before the point (5 is 05.00).
QString twoDigitAmount(double value)
{
    QString text = Core::formatFixed(value, 2, true);
    const qsizetype digits = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (text.indexOf(QLatin1Char('.')) - digits < 2)
        text.insert(digits, QLatin1Char('0'));
    return text;
}

// The number the leading digits of a text give (0 when it starts otherwise).
int leadingNumber(const QString &text)
{
    qsizetype end = 0;
    while (end < text.size() && text.at(end).isDigit())
        ++end;
    return end == 0 ? 0 : text.left(end).toInt();
}

Db::Value numberValue(const QString &text)
{
    return Db::Value::money(Core::Currency::parse(Core::amountFromText(text, false)).value_or(Core::Currency()));
}

Db::Value dateValue(const Ui::DateBox *box)
{
    const std::optional<QDate> date = box->date();
    return date ? Db::Value::date(*date) : Db::Value::null();
}

// "MMMM dd, yyyy" ("January 05, 2027"); empty for no date.
QString longDate(const std::optional<QDate> &date)
{
    return date ? QLocale::c().toString(*date, QStringLiteral("MMMM dd, yyyy")) : QString();
}

QLabel *label(const QString &text, QWidget *parent, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *l = new QLabel(text, parent);
    l->setAlignment(align);
    return l;
}

// The bold "P" before a rate or amount.
QLabel *peso(QWidget *parent)
{
    auto *p = label(QStringLiteral("P"), parent, Qt::AlignRight | Qt::AlignVCenter);
    QFont font = p->font();
    font.setBold(true);
    p->setFont(font);
    return p;
}

} // namespace

frmNOSI::frmNOSI()
    : MirraneWindow(Placement::TopLevel)
{
    setWindowTitle(QStringLiteral("Mirrane Reports"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

void frmNOSI::setupControls(QWidget *body)
{
    txtField.assign(48, nullptr);
    dtpField.assign(49, nullptr);
    txtFileValue.assign(51, nullptr);
    lblDescription.assign(51, nullptr);
    cmdShowList.assign(51, nullptr);

    const auto text = [body](const char *name, Qt::Alignment align = Qt::AlignLeft) {
        auto *box = new Ui::EntryBox(body);
        box->setObjectName(QLatin1String(name));
        box->setAlignment(align | Qt::AlignVCenter);
        return box;
    };
    for (const int i : {0, 37, 38, 39, 42, 43, 44, 45, 46, 47}) {
        const bool amount = i == 0 || i == 42 || i == 44 || i == 46;
        const bool centred = i == 39 || i == 43 || i == 45 || i == 47;
        txtField[i] = text(qPrintable(QStringLiteral("txtField(%1)").arg(i)),
            amount ? Qt::AlignRight : (centred ? Qt::AlignHCenter : Qt::AlignLeft));
    }
    // As long as the notice's columns take them.
    for (const int i : {38, 39, 47})
        txtField[i]->setMaxLength(100);
    txtField[42]->setReadOnly(true); // the current rate comes from the employee or the grade pick
    for (const int i : {36, 40, 41, 48}) {
        dtpField[i] = new Ui::DateBox(body);
        dtpField[i]->setObjectName(QStringLiteral("dtpField(%1)").arg(i));
    }
    txtGradeCurrent = text("txtGradeCurrent", Qt::AlignHCenter);
    txtStepCurrent = text("txtStepCurrent", Qt::AlignHCenter);
    txtGradeNew = text("txtGradeNew", Qt::AlignHCenter);
    txtStepNew = text("txtStepNew", Qt::AlignHCenter);
    for (Ui::EntryBox *box : {txtGradeCurrent, txtStepCurrent, txtGradeNew, txtStepNew})
        box->setMaxLength(10);
    txtFileValue[50] = text("txtFileValue(50)");
    txtFileValue[50]->setMaxLength(20);
    lblDescription[50] = new QLineEdit(body);
    lblDescription[50]->setObjectName(QStringLiteral("lblDescription(50)"));
    lblDescription[50]->setReadOnly(true);
    lblDescription[50]->setFocusPolicy(Qt::NoFocus);
    txtEmpnum = text("txtEmpnum");
    txtEmpnum->hide();

    const auto button = [body](const QString &caption, const QString &name) {
        auto *b = new QPushButton(caption, body);
        b->setObjectName(name);
        // Enter in a box never presses a button of this window.
        b->setAutoDefault(false);
        b->setDefault(false);
        return b;
    };
    for (const int i : {0, 1, 2, 3, 50}) {
        cmdShowList[i] = button(QStringLiteral("..."), QStringLiteral("cmdShowList(%1)").arg(i));
        cmdShowList[i]->setFixedWidth(28);
    }
    cmdOK = button(QStringLiteral("Save and Print"), QStringLiteral("cmdOK"));
    cmdExit = button(QStringLiteral("Close"), QStringLiteral("cmdExit"));

    connect(cmdShowList[0], &QPushButton::clicked, this, &frmNOSI::pickEmployee);
    connect(cmdShowList[1], &QPushButton::clicked, this, &frmNOSI::pickDepartment);
    connect(cmdShowList[2], &QPushButton::clicked, this, [this] { pickGrade(false); });
    connect(cmdShowList[3], &QPushButton::clicked, this, [this] { pickGrade(true); });
    connect(cmdShowList[50], &QPushButton::clicked, this, &frmNOSI::pickReason);
    connect(cmdOK, &QPushButton::clicked, this, &frmNOSI::SaveAndPrint);
    connect(cmdExit, &QPushButton::clicked, this, &frmNOSI::Unload);
    for (const int i : kAmountBoxes)
        txtField[i]->installEventFilter(this);

    // The header band.
    auto *band = new QWidget(body);
    band->setObjectName(QStringLiteral("picHeader"));
    band->setAutoFillBackground(true);
    QPalette palette = band->palette();
    palette.setColor(QPalette::Window, Ui::vbColor(0x8F501B));
    palette.setColor(QPalette::WindowText, Qt::white);
    band->setPalette(palette);
    auto *bandLayout = new QVBoxLayout(band);
    auto *title = new QLabel(QStringLiteral("Notice of Step Increment"), band);
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPointSizeF(9.75);
    titleFont.setBold(true);
    title->setFont(titleFont);
    bandLayout->addWidget(title);
    bandLayout->addWidget(
        new QLabel(QStringLiteral("Finalize all the fields below and click the print button."), band));

    auto *grid = new QGridLayout;
    int row = 0;
    // Caption, box spanning columns 1-4 (or the given span), pick button in column 5.
    const auto line = [&](const QString &caption, QWidget *box, QPushButton *pick = nullptr) {
        grid->addWidget(label(caption, body), row, 0);
        grid->addWidget(box, row, 1, 1, 4);
        if (pick)
            grid->addWidget(pick, row, 5);
        ++row;
    };
    line(QStringLiteral("Employee Name"), txtField[37], cmdShowList[0]);
    line(QStringLiteral("Date"), dtpField[36]);
    line(QStringLiteral("Department"), txtField[38], cmdShowList[1]);
    auto *pursuant
        = label(QStringLiteral("Pursuant to Joint Civil Service Commission ( CSC ) and Department of Budget and "
                               "Management ( DBM ) Circular  No. 1, s. 1990 implememnting Setion 13 ( c )  of "
                               "R.A. No. 6758, your salary as"),
            body, Qt::AlignCenter);
    pursuant->setWordWrap(true);
    pursuant->setMinimumHeight(pursuant->fontMetrics().lineSpacing() * 3 + 4);
    grid->addWidget(pursuant, row++, 0, 1, 6);
    grid->addWidget(txtField[39], row++, 1, 1, 4);

    auto *salary = label(QStringLiteral("Basic Monthly Salary"), body);
    grid->addWidget(salary, row++, 0, 1, 6);
    grid->addWidget(label(QStringLiteral("Grade"), body, Qt::AlignCenter), row, 1);
    grid->addWidget(label(QStringLiteral("Step"), body, Qt::AlignCenter), row, 2);
    ++row;
    grid->addWidget(label(QStringLiteral("As of"), body), row, 0);
    grid->addWidget(dtpField[41], row, 4);
    ++row;
    grid->addWidget(txtGradeCurrent, row, 1);
    grid->addWidget(txtStepCurrent, row, 2);
    grid->addWidget(peso(body), row, 3);
    grid->addWidget(txtField[42], row, 4);
    grid->addWidget(cmdShowList[2], row, 5);
    ++row;
    grid->addWidget(label(QStringLiteral("Effectivity Date"), body), row, 0);
    grid->addWidget(dtpField[40], row, 4);
    ++row;
    grid->addWidget(txtGradeNew, row, 1);
    grid->addWidget(txtStepNew, row, 2);
    grid->addWidget(peso(body), row, 3);
    grid->addWidget(txtField[0], row, 4);
    grid->addWidget(cmdShowList[3], row, 5);
    ++row;
    grid->addWidget(label(QStringLiteral("Salary Adjustment"), body), row++, 0, 1, 6);
    grid->addWidget(label(QStringLiteral("a) MERIT"), body), row, 0);
    grid->addWidget(txtField[43], row, 1);
    grid->addWidget(label(QStringLiteral("Step / s"), body), row, 2);
    grid->addWidget(peso(body), row, 3);
    grid->addWidget(txtField[44], row, 4);
    ++row;
    grid->addWidget(label(QStringLiteral("b) LENGTH OF SERVICE"), body), row, 0);
    grid->addWidget(txtField[45], row, 1);
    grid->addWidget(label(QStringLiteral("Step / s"), body), row, 2);
    grid->addWidget(peso(body), row, 3);
    grid->addWidget(txtField[46], row, 4);
    ++row;
    grid->addWidget(label(QStringLiteral("Reason For Change"), body), row, 0);
    grid->addWidget(txtFileValue[50], row, 1, 1, 2);
    grid->addWidget(lblDescription[50], row, 3, 1, 2);
    grid->addWidget(cmdShowList[50], row, 5);
    ++row;
    auto *subject
        = label(QStringLiteral("The step increment/s is/are subject to reveq and post-adit by the Department of "
                               "Budjet and Management  and subject toreadjustment and refund if found not in "
                               "order."),
            body, Qt::AlignCenter);
    subject->setWordWrap(true);
    subject->setMinimumHeight(subject->fontMetrics().lineSpacing() * 2 + 4);
    grid->addWidget(subject, row++, 0, 1, 6);
    grid->addWidget(label(QStringLiteral("Date of Last Promotion / Entrance to Duty:"), body), row, 0, 1, 3);
    grid->addWidget(dtpField[48], row, 4);
    ++row;
    grid->addWidget(txtField[47], row++, 2, 1, 3);
    grid->addWidget(label(QStringLiteral("Hospital Administrator"), body, Qt::AlignCenter), row++, 2, 1, 3);
    grid->setColumnStretch(4, 1);
    grid->setColumnMinimumWidth(4, 160);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addStretch();
    buttons->addWidget(cmdExit);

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
    setTabOrder(txtField[37], cmdShowList[0]);
    QWidget *previous = cmdShowList[0];
    for (QWidget *w : std::initializer_list<QWidget *>{dtpField[36], txtField[38], cmdShowList[1], txtField[39],
             dtpField[41], txtGradeCurrent, txtStepCurrent, txtField[42], cmdShowList[2], dtpField[40], txtGradeNew,
             txtStepNew, txtField[0], cmdShowList[3], txtField[43], txtField[44], txtField[45], txtField[46],
             txtFileValue[50], cmdShowList[50], dtpField[48], txtField[47], cmdOK, cmdExit}) {
        setTabOrder(previous, w);
        previous = w;
    }
}

void frmNOSI::place()
{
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
    place();
    m_dateEmployed.clear();
    if (m_mode == QLatin1String("EDIT")) {
        LoadNotice();
        txtEmpnum->setText(m_empnum);
    } else {
        ClearAllFields();
        EnableFields(false);
        dtpField[36]->setValue(Core::formatDate(Core::Clock::today()));
        GetExecutiveDirector();
    }
}

void frmNOSI::onUnload()
{
    m_dateEmployed.clear();
}

void frmNOSI::ClearAllFields()
{
    for (auto *box : txtField) {
        if (box)
            box->clear();
    }
    for (auto *box : {txtGradeCurrent, txtStepCurrent, txtGradeNew, txtStepNew, txtEmpnum, txtFileValue[50]})
        box->clear();
    for (auto *box : dtpField) {
        if (box)
            box->setValue(QString());
    }
}

void frmNOSI::EnableFields(bool state)
{
    for (QWidget *w : body()->findChildren<QWidget *>()) {
        const QString name = w->objectName().toUpper();
        if (name.startsWith(QLatin1String("TXT")) || name.startsWith(QLatin1String("DTP"))
            || name.startsWith(QLatin1String("CMD")))
            w->setEnabled(state);
    }
    txtField[37]->setEnabled(true);
    cmdShowList[0]->setEnabled(true);
    cmdExit->setEnabled(true);
}

void frmNOSI::LoadDetails()
{
    clsEmployeeProfile profile;
    profile.GetEmployeeProfile(txtEmpnum->text());
    txtField[38]->setText(gBuild->objDepartment.GetItem(profile.DepartmentCode()));
    txtField[39]->setText(gBuild->objPosition.GetItem(profile.PositionCode()));
    txtField[42]->setText(Core::amountFromText(profile.MonthRate(), true));
    txtGradeCurrent->setText(profile.SalaryGrade());
    txtStepCurrent->setText(profile.SalGradeStep());
    dtpField[48]->setValue(profile.DateEmployed());
    m_dateEmployed = profile.DateEmployed();
    dtpField[41]->setValue(profile.DateEmployed());
    dtpField[40]->setValue(Core::formatDate(Core::Clock::today()));
}

void frmNOSI::GetExecutiveDirector()
{
    Shell::RunCommand(QStringLiteral("Finding the hospital administrator"), [this] {
        const Db::Recordset holder = Server::selectExecutiveDirector(SessionConnection());
        if (holder.eof()) {
            txtField[47]->setText(gCompanySetup().Administrator().remove(QLatin1Char(',')));
            return;
        }
        txtField[47]->setText(holder.text(QStringLiteral("Firstname")) + QLatin1Char(' ')
            + holder.text(QStringLiteral("MI")) + QStringLiteral(". ") + holder.text(QStringLiteral("Lastname"))
            + QStringLiteral(", M.D."));
    });
}

void frmNOSI::LoadNotice()
{
    Shell::RunCommand(QStringLiteral("Loading the notice"), [this] {
        Db::Recordset rs = SessionConnection().open(
            Db::Call(kLoad, {Db::Value::date(m_effectivityDate), Db::Value::text(m_empnum)}));
        if (rs.eof()) {
            ShowMessage(QStringLiteral("Employee not found."), Ui::Msg::OkOnly, kTitle);
            return;
        }
        const auto field = [&rs](const char *name) { return rs.text(QLatin1String(name)); };
        dtpField[36]->setValue(field("CurrentDate"));
        txtField[37]->setText(
            field("Employee Name").chopped(std::min<qsizetype>(10, field("Employee Name").size())).trimmed());
        txtField[38]->setText(field("Department"));
        txtField[39]->setText(field("Designation"));
        const std::optional<QDate> effectivity = Core::toDate(field("Effectivity"));
        dtpField[40]->setValue(field("Effectivity"));
        dtpField[41]->setValue(effectivity ? Core::formatDate(effectivity->addDays(-1)) : QString());
        txtField[42]->setText(Core::amountFromText(field("CurrentRate"), true));
        txtField[44]->setText(Core::amountFromText(field("MeritAmount"), true));
        txtField[46]->setText(Core::amountFromText(field("ServiceAmount"), true));
        txtField[0]->setText(Core::amountFromText(field("NewRate"), true));
        // Steps as a clerk typed them: 1, not 1.0000.
        txtField[43]->setText(Core::numberToText(rs.number(QStringLiteral("MeritSteps"))));
        txtField[45]->setText(Core::numberToText(rs.number(QStringLiteral("ServiceSteps"))));
        txtField[47]->setText(field("Director"));
        dtpField[48]->setValue(field("Employment"));
        txtGradeCurrent->setText(field("SalaryGrade"));
        txtStepCurrent->setText(field("SalaryStep"));
        txtGradeNew->setText(field("SalaryGrade_New"));
        txtStepNew->setText(field("SalaryStep_New"));
        txtFileValue[50]->setText(field("NatureCode"));
        lblDescription[50]->setText(gBuild->objSerRemarks.GetItem(field("NatureCode")));
        rs.close();
    });
}

void frmNOSI::pickEmployee()
{
    Shell::RunCommand(QStringLiteral("Picking the employee"), [this] {
        Bindora::PickList &list = gBuild->objEmployee;
        if (!list.ShowList(QString(), true, QString(), QStringLiteral("1"), gEmployeeCode))
            return;
        txtField[37]->setText(
            list.Firstname() + QLatin1Char(' ') + list.Middlename().left(1) + QStringLiteral(". ") + list.Name());
        txtEmpnum->setText(list.Code());
        LoadDetails();
        EnableFields(true);
    });
}

void frmNOSI::pickDepartment()
{
    Shell::RunCommand(QStringLiteral("Picking the department"), [this] {
        if (gBuild->objDepartment.ShowList(QString(), true))
            txtField[38]->setText(gBuild->objDepartment.Name());
    });
}

void frmNOSI::pickReason()
{
    Shell::RunCommand(QStringLiteral("Picking the reason for change"), [this] {
        Bindora::PickList &list = gBuild->objSerRemarks;
        if (!list.ShowList(QString(), true))
            return;
        txtFileValue[50]->setText(list.Code());
        lblDescription[50]->setText(list.GetItem(list.Code()));
    });
}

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
            txtGradeCurrent->setText(grade);
            txtStepCurrent->setText(step);
            txtField[42]->setText(twoDigitAmount(rate));
            return;
        }
        txtGradeNew->setText(grade);
        txtStepNew->setText(step);
        txtField[0]->setText(twoDigitAmount(rate));
        // The length of service takes the difference by default.
        const double current = Core::toNumber(Core::amountFromText(txtField[42]->text(), false)).value_or(0);
        const double fresh = Core::toNumber(Core::amountFromText(txtField[0]->text(), false)).value_or(0);
        txtField[46]->setText(twoDigitAmount(fresh - current));
        txtField[45]->setText(
            QString::number(leadingNumber(txtStepNew->text()) - leadingNumber(txtStepCurrent->text())));
    });
}

bool frmNOSI::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        for (const int i : kAmountBoxes) {
            if (watched == txtField[i] && Core::isNumeric(txtField[i]->text()))
                txtField[i]->setText(Core::amountFromText(txtField[i]->text(), true));
        }
    }
    return MirraneWindow::eventFilter(watched, event);
}

bool frmNOSI::checkBeforeSave()
{
    const auto refuse = [](const QString &prompt, QWidget *focus) {
        ShowMessage(prompt, Ui::Msg::OkOnly + Ui::Msg::Exclamation, kTitle);
        focus->setFocus();
        return false;
    };
    if (txtEmpnum->text().trimmed().isEmpty())
        return refuse(QStringLiteral("Please pick the employee of the notice."), cmdShowList[0]);
    if (!dtpField[40]->date())
        return refuse(QStringLiteral("Please enter a valid effectivity date (mm/dd/yyyy)."), dtpField[40]);
    const struct {
        int index;
        const char *caption;
    } dates[] = {{36, "Date"}, {41, "As of"}, {48, "Date of Last Promotion / Entrance to Duty"}};
    for (const auto &d : dates) {
        Ui::DateBox *box = dtpField[d.index];
        if (!box->date() && box->value() != Core::BlankDate) {
            return refuse(
                QStringLiteral("\"%1\" is not a complete, valid date. Please type it as mm/dd/yyyy, or clear it.")
                    .arg(QLatin1String(d.caption)),
                box);
        }
    }
    const QStringList numberCaptions = {QStringLiteral("Basic Monthly Salary"), QStringLiteral("New Monthly Salary"),
        QStringLiteral("MERIT Step / s"), QStringLiteral("MERIT amount"), QStringLiteral("LENGTH OF SERVICE Step / s"),
        QStringLiteral("LENGTH OF SERVICE amount")};
    for (qsizetype i = 0; i < qsizetype(std::size(kNumberBoxes)); ++i) {
        Ui::EntryBox *box = txtField[kNumberBoxes[i]];
        if (!box->text().trimmed().isEmpty() && !Core::isNumeric(box->text())) {
            return refuse(QStringLiteral("\"%1\" is not a number. Please type a number (for example 7.5), or clear it.")
                              .arg(numberCaptions.at(i)),
                box);
        }
    }
    return true;
}

Ui::EntryBox *frmNOSI::box(Box which) const
{
    switch (which) {
    case Box::GradeCurrent:
        return txtGradeCurrent;
    case Box::StepCurrent:
        return txtStepCurrent;
    case Box::GradeNew:
        return txtGradeNew;
    case Box::StepNew:
        return txtStepNew;
    case Box::Empnum:
        return txtEmpnum;
    }
    return nullptr;
}

Db::Call frmNOSI::saveCall() const
{
    const auto text = [](const QLineEdit *box) { return Db::Value::text(box->text()); };
    QString signatory = txtField[47]->text();
    signatory.remove(QLatin1Char(','));
    // Each column's value; the declared save puts them in its order.
    const QHash<QString, Db::Value> values{
        {QStringLiteral("EmpNum"), text(txtEmpnum)},
        {QStringLiteral("CurrentDate"), dateValue(dtpField[36])},
        {QStringLiteral("Effectivity"), dateValue(dtpField[40])},
        {QStringLiteral("Department"), text(txtField[38])},
        {QStringLiteral("Designation"), text(txtField[39])},
        {QStringLiteral("MeritSteps"), numberValue(txtField[43]->text())},
        {QStringLiteral("ServiceSteps"), numberValue(txtField[45]->text())},
        {QStringLiteral("MeritAmount"), numberValue(txtField[44]->text())},
        {QStringLiteral("ServiceAmount"), numberValue(txtField[46]->text())},
        {QStringLiteral("Director"), Db::Value::text(signatory)},
        {QStringLiteral("SalaryGrade"), text(txtGradeCurrent)},
        {QStringLiteral("SalaryStep"), text(txtStepCurrent)},
        {QStringLiteral("SalaryGrade_New"), text(txtGradeNew)},
        {QStringLiteral("SalaryStep_New"), text(txtStepNew)},
        {QStringLiteral("CurrentRate"), numberValue(txtField[42]->text())},
        {QStringLiteral("NewRate"), numberValue(txtField[0]->text())},
        {QStringLiteral("Employment"), dateValue(dtpField[48])},
        {QStringLiteral("NatureCode"), text(txtFileValue[50])},
        {QStringLiteral("SavedBy"), Db::Value::text(gEmployeeCode)},
    };
    static const Server::TableDeclaration notices = Server::stepIncrementTable();
    const Db::Call declared = notices.call(notices.save.name, notices.save.arguments,
        [&values](const Server::Column &column) { return values.value(column.name); });
    Db::Call call(notices.save.name);
    for (int i = 0; i < Server::kStepIncrementUnusedValues; ++i)
        call << Db::Value::null();
    for (const Db::Value &value : declared.args())
        call << value;
    return call;
}

QStringList frmNOSI::printValues() const
{
    QStringList values(50);
    const clsCompanySetup &company = gCompanySetup();
    values[0] = company.CompanyName();
    values[1] = company.GetCompanyAddress();
    values[2] = QStringLiteral("Notice for Change Of Salary").toUpper();
    values[4] = longDate(dtpField[40]->date());
    values[10] = txtEmpnum->text();
    values[11] = company.PayrollMaster();
    values[12] = company.OICPersonnel();
    values[35] = longDate(dtpField[36]->date());
    values[36] = txtField[37]->text();
    values[37] = txtField[38]->text();
    values[38] = txtField[39]->text();
    values[39] = longDate(dtpField[40]->date());
    values[40] = longDate(dtpField[41]->date());
    values[41] = txtField[42]->text();
    values[42] = txtField[43]->text();
    values[43] = txtField[44]->text();
    values[44] = txtField[45]->text();
    values[45] = txtField[46]->text();
    values[46] = txtField[47]->text();
    values[47] = longDate(dtpField[48]->date());
    values[48] = txtEmpnum->text();
    values[49] = longDate(Core::toDate(m_dateEmployed));
    return values;
}

void frmNOSI::SaveAndPrint()
{
    if (!checkBeforeSave())
        return;
    bool prepared = false;
    {
        Ui::WaitCursor wait;
        // The notice prints only once it is saved.
        if (!Shell::RunCommand(
                QStringLiteral("Saving the notice"), [this] { SessionConnection().execute(saveCall()); }))
            return;
        prepared = PrepareReport(QStringLiteral("REPORTS\\NOSI.RPT"), printValues());
    }
    if (prepared)
        ShowReport(false, QStringLiteral("Notice of Step Increment"), false, true);
}
