/*
 * Edits one overtime line of one employee in a modal window that the overtime list fills through
 * the properties before loading. onLoad reads the employee's rates, turns the handed-over line
 * into column values for the field form and, for a reopened line, loads its version. Typing a
 * start and stop works out the hours, and any change to the hours or code recomputes the projected
 * amount from the hourly rate. Save checks dates, times, code, employee and hours in turn, asks
 * for confirmation, then runs the overtime table's declared save under the loaded version and
 * unloads.
 */
#include "compensation/frmOvertimeFile.h"

#include "bindora/PickList.h"
#include "bindora/clsBindora.h"
#include "compensation/CompensationKit.h"
#include "employee/clsEmployeeProfile.h"
#include "platform/core/Convert.h"
#include "platform/db/Call.h"
#include "platform/db/Connection.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/Named.h"
#include "platform/ui/TitleStrip.h"
#include "server/CompensationProcedures.h"
#include "shell/CommandGuard.h"
#include "shell/WindowKit.h"
#include "shell/modMirrane.h"
#include "shell/modMirraneMiscs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTime>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Title of every message box and of messageTitle; the window's own caption is "Overtimes".
const QString kTitle = QStringLiteral("Employee Overtime File");

// Accepts only a 24-hour HH:mm time after trimming; "25:00", "12:60" or a half-typed box give
// nothing, which lets callers tell a time from an unfinished entry.
std::optional<QTime> timeOf(const QString &text)
{
    const QTime time = QTime::fromString(text.trimmed(), QStringLiteral("HH:mm"));
    if (!time.isValid())
        return std::nullopt;
    return time;
}

// Text that Core::toDate reads as a date comes back as MM/dd/yyyy for the date boxes; any other
// text becomes empty instead of passing through.
QString mdy(const QString &text)
{
    const auto date = Core::toDate(text.trimmed());
    return date ? date->toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

} // namespace

// Each field's column is the key that onLoad's line and valueAt look it up by; the rates and the
// projected amount are read-only, and the hours box takes numbers only.
frmOvertimeFile::frmOvertimeFile()
    : MirraneWindow(Placement::TopLevel)
    , txtFileValue(m_form.txtFileValue)
    , dtpFileValue(m_form.dtpFileValue)
    , m_form({
          Ui::Field::date(PayrollDateBox, QStringLiteral("Payroll Date "), {}, {})
              .column(QStringLiteral("PayrollDate")),
          Ui::Field::text(DayRateBox, QStringLiteral("Daily Rate "), {}, {})
              .readOnly()
              .column(QStringLiteral("DayRate")),
          Ui::Field::text(HourRateBox, QStringLiteral("Hourly Rate "), {}, {})
              .readOnly()
              .column(QStringLiteral("HourRate")),
          Ui::Field::code(CodeBox, CodeBox, QStringLiteral("Attendance Code"),
              Shell::PickerOf(&Bindora::clsBindora::objOTCode, Shell::PickDescription::Given, Shell::Unknown::Blank),
              {}, {})
              .column(QStringLiteral("Code")),
          Ui::Field::date(RenderedDateBox, QStringLiteral("Date Rendered"), {}, {})
              .column(QStringLiteral("DateRendered")),
          Ui::Field::text(HoursBox, QStringLiteral("Hour(s) "), {}, {}).numeric().column(QStringLiteral("Hours")),
          Ui::Field::text(ProjectedBox, QStringLiteral("Projected Computation "), {}, {})
              .readOnly()
              .column(QStringLiteral("Projected")),
      })
{
    setWindowTitle(QStringLiteral("Overtimes"));
    // The title strip takes the place of the system's title bar.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

QString frmOvertimeFile::messageTitle() const
{
    return kTitle;
}

void frmOvertimeFile::setupControls(QWidget *body)
{
    m_form.build(body);
    body->setStyleSheet(Ui::FieldForm::labelStyleSheet());
    const Ui::FramedBody framed = Ui::frameWithTitleStrip(body, windowTitle());
    framed.strip->closeButton()->setToolTip(QStringLiteral("Exit (Esc)"));
    connect(framed.strip, &Ui::TitleStrip::closeClicked, this, &frmOvertimeFile::reject);
    QVBoxLayout *layout = framed.content;

    auto *payroll = new QGroupBox(QStringLiteral(" Payroll Status "), body);
    payroll->setObjectName(QStringLiteral("fmePayroll"));
    auto *top = new QGridLayout(payroll);
    m_form.row(top, 0, Ui::Field::Kind::Date, PayrollDateBox);
    m_form.row(top, 1, Ui::Field::Kind::Text, DayRateBox);
    m_form.row(top, 2, Ui::Field::Kind::Text, HourRateBox);
    layout->addWidget(payroll);

    auto *entry = new QGroupBox(QStringLiteral(" Overtime Entry "), body);
    entry->setObjectName(QStringLiteral("fmeEntry"));
    auto *grid = new QGridLayout(entry);
    m_form.row(grid, 0, Ui::Field::Kind::Code, CodeBox);
    m_form.row(grid, 1, Ui::Field::Kind::Date, RenderedDateBox);
    txtStart = new QLineEdit(entry);
    txtStart->setObjectName(QStringLiteral("dtpFileValue1"));
    txtStop = new QLineEdit(entry);
    txtStop->setObjectName(QStringLiteral("dtpFileValue3"));
    // The mask wants two digits, a colon and two digits, with '-' for untyped places. textEdited
    // fires only on typing, so onLoad's setText keeps the hours handed over instead of replacing
    // them with hours worked out from the times.
    for (QLineEdit *box : {txtStart, txtStop}) {
        box->setInputMask(QStringLiteral("99:99;-"));
        connect(box, &QLineEdit::textEdited, this, &frmOvertimeFile::timesEdited);
    }
    const auto label
        = [entry](const QString &caption, const QString &name) { return Ui::namedLabel(caption, name, entry); };
    grid->addWidget(label(QStringLiteral("Start "), QStringLiteral("lblDate1")), 2, 0);
    grid->addWidget(txtStart, 2, 1);
    grid->addWidget(label(QStringLiteral("Stop "), QStringLiteral("lblDate3")), 3, 0);
    grid->addWidget(txtStop, 3, 1);
    m_form.row(grid, 4, Ui::Field::Kind::Text, HoursBox);
    grid->addWidget(label(QStringLiteral("Type "), QStringLiteral("lblType")), 5, 0);
    cmbFileValue = new QComboBox(entry);
    cmbFileValue->setObjectName(QStringLiteral("cmbFileValue"));
    cmbFileValue->addItems({QStringLiteral("S - Scheduled"), QStringLiteral("E - Emergency")});
    grid->addWidget(cmbFileValue, 5, 1);
    m_form.row(grid, 6, Ui::Field::Kind::Text, ProjectedBox);
    for (int i : {DayRateBox, HoursBox, ProjectedBox, HourRateBox})
        txtFileValue[std::size_t(i)]->setAlignment(Qt::AlignRight);
    QFont big = txtFileValue[ProjectedBox]->font();
    big.setPointSizeF(14.25);
    big.setBold(true);
    txtFileValue[ProjectedBox]->setFont(big);
    layout->addWidget(entry);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdOK = new QPushButton(QStringLiteral("          OK"), body);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdExit = new QPushButton(QStringLiteral("          Close"), body);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdOK->setToolTip(QStringLiteral("Save this overtime line"));
    cmdExit->setToolTip(QStringLiteral("Exit this window (Esc)"));
    for (QPushButton *b : {cmdOK, cmdExit}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);

    m_form.attach(body);
    m_form.setSaveButton(cmdOK);
    // Enter walks the editable controls in window order, from payroll date to OK, skipping the
    // read-only rates and projected amount.
    m_form.keys()->setEntryOrder({dtpFileValue[PayrollDateBox], txtFileValue[CodeBox], dtpFileValue[RenderedDateBox],
        txtStart, txtStop, txtFileValue[HoursBox], cmbFileValue, cmdOK});
    txtFileValue[HoursBox]->installEventFilter(this);
    // textChanged fires on typing and on loading alike, so the projected amount is recomputed
    // whenever the hours or code change either way.
    connect(txtFileValue[HoursBox], &QLineEdit::textChanged, this, &frmOvertimeFile::project);
    connect(txtFileValue[CodeBox], &QLineEdit::textChanged, this, &frmOvertimeFile::project);
    connect(cmdOK, &QPushButton::clicked, this, &frmOvertimeFile::Save);
    connect(cmdExit, &QPushButton::clicked, this, &frmOvertimeFile::reject);
    // The form outlives this load: its connections go with the load's controls.
    connect(&m_form, &Ui::FieldForm::closeRequested, body, [this] { reject(); });
    connect(&m_form, &Ui::FieldForm::saveRequested, body, [this] { Save(); });
}

void frmOvertimeFile::onLoad()
{
    QString dayRate, hourRate;
    Shell::RunCommand(QStringLiteral("Reading the employee's rates"), [&] {
        // The hourly rate read here is what project multiplies the hours by.
        gEmployeeProfile().GetEmployeeProfile(Empnum);
        dayRate = gEmployeeProfile().DayRate();
        hourRate = gEmployeeProfile().HourRate();
    });
    // The line as the list handed it over, with the employee's rates, by column.
    const QHash<QString, QString> line{
        {QStringLiteral("PayrollDate"), mdy(PayrollDate)},
        {QStringLiteral("DayRate"), dayRate},
        {QStringLiteral("HourRate"), hourRate},
        {QStringLiteral("Code"), Code == QLatin1String("UNKNOWN") ? QString() : Code},
        {QStringLiteral("DateRendered"), mdy(DateRendered)},
        {QStringLiteral("Hours"), Amount},
        {QStringLiteral("Projected"), QStringLiteral("0.00")},
    };
    // The code and date rendered as opened identify the stored line that a correction replaces,
    // even after the clerk changes both boxes. Only ActionMade 1 with a code corrects; a line
    // handed over without a code is saved without the opened key and claims no version.
    m_openedCode = line.value(QStringLiteral("Code"));
    m_openedRendered = line.value(QStringLiteral("DateRendered"));
    m_correcting = ActionMade == 1 && !m_openedCode.isEmpty();
    if (m_correcting) {
        m_version.load(
            {Compensation::Text(Empnum), Compensation::Text(m_openedCode), Compensation::Text(m_openedRendered)},
            RowVersion);
    } else {
        m_version.clear();
    }
    m_form.loadRow([&line](const QString &column) { return line.value(column); });
    txtStart->setText(StartTime);
    txtStop->setText(EndTime);
    // Only a type of S, in any case and with spaces around it, selects Scheduled; a blank or any
    // other type opens as Emergency.
    cmbFileValue->setCurrentIndex(TypeOFOT.trimmed().toUpper() == QLatin1String("S") ? 0 : 1);
    project();
    // Loading the boxes fired their change signals; clearing the flag afterwards means a window
    // closed untouched has no unsaved changes.
    m_form.setChanged(false);
    Shell::PlaceOnMainWindow(*this, 3);
    txtFileValue[CodeBox]->setFocus();
}

void frmOvertimeFile::onUnload()
{
    m_form.clear();
}

bool frmOvertimeFile::eventFilter(QObject *watched, QEvent *event)
{
    // "h" in the hours box reads what it holds as minutes and writes the hours.
    if (event->type() == QEvent::KeyPress && txtFileValue.size() > HoursBox && watched == txtFileValue[HoursBox]) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_H && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            // Text that is no number counts as 0 minutes; 90 gives 1.5 and 100 gives 1.67 after
            // rounding to two places. The key is consumed, so no h is typed, and the form is
            // marked changed by hand.
            const double minutes = Core::toNumber(txtFileValue[HoursBox]->text()).value_or(0);
            txtFileValue[HoursBox]->setText(
                Core::numberToText(Core::roundTo(minutes / 60, 2, Core::Rounding::HalfEven)));
            m_form.setChanged(true);
            return true;
        }
    }
    return MirraneWindow::eventFilter(watched, event);
}

std::optional<int> frmOvertimeFile::HoursBetween(const QString &start, const QString &stop)
{
    const auto from = timeOf(start);
    const auto to = timeOf(stop);
    if (!from || !to)
        return std::nullopt;
    // Only the hour parts count: 08:45 to 10:15 gives 2, 22:00 to 02:00 gives -20 + 24 = 4, and
    // 09:30 to 09:10 gives 0 + 24 = 24, the case stopBeforeStartAgreed asks about. Equal times
    // give 0.
    int hours = to->hour() - from->hour();
    if (*to < *from)
        hours += 24;
    return hours;
}

// Save calls this only after both times have parsed, which the dereferences below rely on; equal
// start and stop pass without a question.
bool frmOvertimeFile::stopBeforeStartAgreed()
{
    // A stop typed a few minutes before the start would make a line of 24 hours: the line
    // runs past midnight only by the clerk's word. The hours themselves are saved as they
    // stand, typed or worked out from the times; a 0 from the times never reaches here.
    if (*timeOf(txtStop->text()) >= *timeOf(txtStart->text()))
        return true;
    if (ShowMessage(QStringLiteral("The stop is before the start: does the overtime run past midnight?"),
            Ui::Msg::YesNo, kTitle)
        == Ui::Msg::AnswerYes)
        return true;
    // A No sends focus to the stop box, and Save returns with the window still open.
    txtStop->setFocus();
    return false;
}

void frmOvertimeFile::timesEdited()
{
    m_form.setChanged(true);
    // The hours are rewritten only once both boxes hold full times, so a half-typed time leaves
    // them as they were; every keystroke still marks the form changed.
    if (const auto hours = HoursBetween(txtStart->text(), txtStop->text()))
        txtFileValue[HoursBox]->setText(QString::number(*hours));
}

void frmOvertimeFile::project()
{
    // The guard covers signals that arrive before the form's boxes are built. Text that is no
    // number counts as 0: an hourly rate of 75.50 and 3 hours give 226.5 before formatting, and a
    // blank rate gives 0.
    if (txtFileValue.size() <= HourRateBox || !txtFileValue[ProjectedBox])
        return;
    const double rate = Core::toNumber(txtFileValue[HourRateBox]->text()).value_or(0);
    const double hours = Core::toNumber(txtFileValue[HoursBox]->text()).value_or(0);
    txtFileValue[ProjectedBox]->setText(Core::formatAmountGrouped(rate * hours));
}

QString frmOvertimeFile::valueAt(const QString &column) const
{
    const Ui::Field *field = m_form.fieldAt(column);
    return field ? m_form.value(*field) : QString();
}

void frmOvertimeFile::Save()
{
    // Enter or the form's save request can arrive while the window is not loaded or OK is
    // disabled, and both cases are ignored.
    if (!isLoaded() || !cmdOK->isEnabled())
        return;
    // The dates and times in their order on the window: payroll date, start, date
    // rendered, stop. A box that is not blank must hold a date or a time.
    const auto invalidDate = [](QLineEdit *box) {
        // A date box is wrong only when it is not blank yet holds no date. A time box counts as
        // blank when nothing but colons and spaces remain; otherwise it must read as HH:mm.
        auto *date = qobject_cast<Ui::DateBox *>(box);
        if (date)
            return date->value() != Core::BlankDate && !date->date();
        const bool blank = box->text().remove(QLatin1Char(':')).trimmed().isEmpty();
        return !blank && !timeOf(box->text());
    };
    for (QLineEdit *box :
        {static_cast<QLineEdit *>(m_form.dtpFileValue[PayrollDateBox]), static_cast<QLineEdit *>(txtStart),
            static_cast<QLineEdit *>(m_form.dtpFileValue[RenderedDateBox]), static_cast<QLineEdit *>(txtStop)}) {
        // Checking stops at the first wrong box, which takes the focus.
        if (invalidDate(box)) {
            ShowMessage(QStringLiteral("Invalid Date. Please check."), Ui::Msg::Information, kTitle);
            box->setFocus();
            return;
        }
    }
    if (!m_form.checkFields(kTitle))
        return;
    QString description;
    const QString code = txtFileValue[CodeBox]->text().trimmed();
    // A blank code is treated as unknown without a lookup; a code whose lookup gives UNKNOWN or
    // nothing keeps the window open on the code box.
    Shell::RunCommand(QStringLiteral("Reading the overtime codes"),
        [&] { description = code.isEmpty() ? QStringLiteral("UNKNOWN") : gBuild->objOTCode.GetItem(code); });
    if (description == QLatin1String("UNKNOWN") || description.isEmpty()) {
        ShowMessage(QStringLiteral("Invalid Overtime CODE. Please check."), Ui::Msg::Information, kTitle);
        txtFileValue[CodeBox]->setFocus();
        return;
    }
    if (Empnum.trimmed().isEmpty()) {
        ShowMessage(QStringLiteral("There is no employee for this overtime. Please load an employee first."),
            Ui::Msg::Information, kTitle);
        return;
    }
    // The confirmation comes before the completeness check below, so a Yes can still end in the
    // not-saved warning.
    if (ShowMessage(QStringLiteral("Are you sure you want to save?"), Ui::Msg::YesNo, kTitle) != Ui::Msg::AnswerYes)
        return;
    const QString hoursText = valueAt(QStringLiteral("Hours"));
    const QString rendered = valueAt(QStringLiteral("DateRendered"));
    const auto hours = Core::toNumber(hoursText);
    // A blank date box reads as its mask ("--/--/----"), never as an empty text; past the
    // checks above, a date box without a date is blank.
    if (!m_form.dtpFileValue[RenderedDateBox]->date() || !timeOf(txtStart->text()) || !timeOf(txtStop->text())
        || hoursText.trimmed().isEmpty() || !hours || *hours <= 0) {
        // The flag is cleared before the warning, so closing afterwards does not ask about unsaved
        // changes. This check fails for a blank date rendered, a start or stop that is no time,
        // and hours that are blank, not a number, 0 or negative.
        m_form.setChanged(false);
        ShowMessage(QStringLiteral("WARNING: This entry for OVERTIME is invalid! Data not saved."),
            Ui::Msg::Information, kTitle);
        return;
    }
    if (!stopBeforeStartAgreed())
        return;
    using Compensation::Text;
    // The line's columns in the order the declared save takes them; the status is "1".
    static const Server::TableDeclaration lines = Server::overtimeTable();
    // The times are written back from their parsed values as HH:mm, the type as the first letter
    // of the chosen item (S or E), and the hours as a number; the other columns go as text.
    const QHash<QString, Db::Value> values{{QStringLiteral("EmpNum"), Text(Empnum)},
        {QStringLiteral("OTCode"), Text(code)}, {QStringLiteral("DateRendered"), Text(rendered)},
        {QStringLiteral("StartTime"), Text(timeOf(txtStart->text())->toString(QStringLiteral("HH:mm")))},
        {QStringLiteral("StopTime"), Text(timeOf(txtStop->text())->toString(QStringLiteral("HH:mm")))},
        {QStringLiteral("TypeOfOT"), Text(cmbFileValue->currentText().left(1))},
        {QStringLiteral("PayrollDate"), Text(valueAt(QStringLiteral("PayrollDate")))},
        {QStringLiteral("Hours"), Db::Value::number(*hours)}, {QStringLiteral("Status"), Text(QStringLiteral("1"))}};
    // Each argument of the declared save takes its value by column name; a name missing from
    // values fails the assertion in debug builds and otherwise reads as a default value.
    Db::Call call = lines.call(lines.save.name, lines.save.arguments, [&values](const Server::Column &column) {
        Q_ASSERT_X(values.contains(column.name), "frmOvertimeFile::Save", "a saved column without a value");
        return values.value(column.name);
    });
    // A reopened line is corrected in place, also when its code or date changed.
    if (m_correcting)
        call << Text(m_openedCode) << Text(m_openedRendered);
    // The reopened line as loaded: refused when it was saved since, in another window or
    // by another user, so that nothing saved meanwhile is written over.
    if (!Shell::RunCommand(QStringLiteral("Saving the overtime"), [&] {
            // When the save fails, Save returns before the flag is cleared, and the window stays
            // open with its entries still marked changed.
            Db::Connection &c = SessionConnection();
            m_version.claimAndWrite(c, [&] { c.execute(call); });
        }))
        return;
    // The flag is cleared before Unload, so unloading does not ask about unsaved changes.
    m_form.setChanged(false);
    ShowMessage(QStringLiteral("Overtime File(s) has been successfully saved."), Ui::Msg::Information, kTitle);
    Unload();
}
