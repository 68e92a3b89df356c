#include "compensation/frmAllowanceFile.h"

#include "compensation/CompensationKit.h"
#include "platform/core/Convert.h"
#include "platform/core/Currency.h"
#include "platform/db/Call.h"
#include "platform/db/Connection.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/Named.h"
#include "shell/WindowKit.h"
#include "shell/modMirrane.h"
#include "shell/modMirraneMiscs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

const QString kTitle = QStringLiteral("Employee Allowance");
const QString kFixed = QStringLiteral("01 - Fixed Amount").leftJustified(25);
const QString kPercentage = QStringLiteral("02 - Salary Percentage").leftJustified(25);

} // namespace

frmAllowanceFile::frmAllowanceFile()
    : MirraneWindow(Placement::TopLevel)
    , txtFileValue(m_form.txtFileValue)
    , dtpFileValue(m_form.dtpFileValue)
    , chkFileValue(m_form.chkFileValue)
    , optFileValue(m_form.optFileValue)
    , m_form({
          Ui::Field::text(TitleBox, QStringLiteral("Title "), {}, {}).readOnly().column(QStringLiteral("Title")),
          Ui::Field::check(ActiveCheck, QStringLiteral(" Active"), {}, {}).column(QStringLiteral("Active")),
          Ui::Field::text(AmountBox, QStringLiteral("Amount "), {}, {}).amount().column(QStringLiteral("Amount")),
          Ui::Field::option(ThisEmployeeOption, QStringLiteral("Apply changes to this employee only"),
              AllEmployeesOption, QStringLiteral("Apply changes to all mployees"), {}, {})
              .column(QStringLiteral("ThisEmployeeOnly")),
          Ui::Field::date(GrantedDate, QStringLiteral("Date Granted "), {}, {}).column(QStringLiteral("DateGranted")),
      })
{
    setWindowTitle(QStringLiteral(" Allowance File"));
}

QString frmAllowanceFile::messageTitle() const
{
    return kTitle;
}

void frmAllowanceFile::setupControls(QWidget *body)
{
    m_form.build(body);
    body->setStyleSheet(Ui::FieldForm::labelStyleSheet());
    auto *layout = new QVBoxLayout(body);

    auto *details = new QGroupBox(QStringLiteral(" Modification Details "), body);
    details->setObjectName(QStringLiteral("fmeDetails"));
    auto *grid = new QGridLayout(details);
    m_form.row(grid, 0, Ui::Field::Kind::Text, TitleBox, 2);
    grid->addWidget(Ui::namedLabel(QStringLiteral("Calculation "), QStringLiteral("lblCalculation"), details), 1, 0);
    cmbFileValue = new QComboBox(details);
    cmbFileValue->setObjectName(QStringLiteral("cmbFileValue"));
    cmbFileValue->setEditable(false);
    cmbFileValue->addItems({kFixed, kPercentage});
    grid->addWidget(cmbFileValue, 1, 1);
    grid->addWidget(chkFileValue[ActiveCheck], 1, 2);
    m_form.row(grid, 2, Ui::Field::Kind::Text, AmountBox);
    txtFileValue[AmountBox]->setAlignment(Qt::AlignRight);
    lblPercentage = new QLabel(QStringLiteral("% of Salary rate"), details);
    lblPercentage->setObjectName(QStringLiteral("lblPercentage"));
    grid->addWidget(lblPercentage, 2, 2);
    m_form.row(grid, 3, Ui::Field::Kind::Date, GrantedDate);
    layout->addWidget(details);

    Compensation::AddScopeAndButtons(
        body, layout, optFileValue[ThisEmployeeOption], optFileValue[AllEmployeesOption], cmdOK, cmdExit);

    m_form.attach(body);
    m_form.setSaveButton(cmdOK);
    m_form.keys()->setEntryOrder({cmbFileValue, txtFileValue[AmountBox], optFileValue[ThisEmployeeOption],
        optFileValue[AllEmployeesOption], dtpFileValue[GrantedDate], chkFileValue[ActiveCheck], cmdOK});
    connect(cmbFileValue, &QComboBox::currentIndexChanged, this, [this](int index) {
        lblPercentage->setVisible(index == 1);
        m_form.setChanged(true);
    });
    connect(txtFileValue[AmountBox], &QLineEdit::editingFinished, this, &frmAllowanceFile::tidyAmount);
    connect(cmdOK, &QPushButton::clicked, this, &frmAllowanceFile::Save);
    connect(cmdExit, &QPushButton::clicked, this, &frmAllowanceFile::reject);
    connect(&m_form, &Ui::FieldForm::closeRequested, body, [this] { reject(); });
}

void frmAllowanceFile::onLoad()
{
    // The allowance as the list handed it over, by column: active when its status
    // begins with 1; a change applies to this employee only.
    const QHash<QString, QString> line{
        {QStringLiteral("Title"), AllowanceTitle},
        {QStringLiteral("Active"),
            Status.trimmed().startsWith(QLatin1Char('1')) ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("Amount"), Compensation::Grouped(Amount)},
        {QStringLiteral("ThisEmployeeOnly"), QStringLiteral("True")},
        {QStringLiteral("DateGranted"), DateGranted},
    };
    m_form.loadRow([&line](const QString &column) { return line.value(column); });
    m_version.load({Compensation::Text(Empnum), Compensation::Text(AllowanceCode.trimmed())}, RowVersion);
    // The title box cannot be typed into: it is as wide as the allowance it names.
    Ui::EntryBox *title = txtFileValue[TitleBox];
    title->setMinimumWidth(title->fontMetrics().horizontalAdvance(title->text()) + title->textMargins().left()
        + title->textMargins().right() + 2 * title->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, title)
        + 8);
    // A stored percentage opens as a percentage.
    const bool percentage = Calculation.trimmed().startsWith(QLatin1String("02"));
    {
        const QSignalBlocker quiet(cmbFileValue);
        cmbFileValue->setCurrentIndex(percentage ? 1 : 0);
    }
    lblPercentage->setVisible(percentage);
    m_form.setChanged(false);
    Shell::PlaceOnMainWindow(*this, 3);
    cmbFileValue->setFocus();
}

void frmAllowanceFile::onUnload()
{
    m_form.clear();
}

QString frmAllowanceFile::valueAt(const QString &column) const
{
    const Ui::Field *field = m_form.fieldAt(column);
    return field ? m_form.value(*field) : QString();
}

void frmAllowanceFile::tidyAmount()
{
    // An amount shows grouped with two decimals, and nothing as 0.00; a text that does
    // not read as an amount stays as typed, for the save to name it.
    Ui::EntryBox *box = txtFileValue[AmountBox];
    const QString text = box->text();
    if (text.trimmed().isEmpty() || Core::Currency::parse(text))
        box->setText(Compensation::Grouped(text));
}

void frmAllowanceFile::Save()
{
    if (!isLoaded())
        return;
    tidyAmount();
    // Text that is no amount, or one below zero or beyond the column, is refused by name
    // before anything is written, for this employee or for all.
    if (!m_form.checkFields(kTitle))
        return;
    const bool onlyThis = valueAt(QStringLiteral("ThisEmployeeOnly")) == QLatin1String("True");
    if (Empnum.trimmed().isEmpty()) {
        ShowMessage(QStringLiteral("There is no employee to apply the allowance to. Please load an employee first."),
            Ui::Msg::Information, kTitle);
        return;
    }
    // The flags: this employee only, a salary percentage, active.
    const QString flags
        = BoolToFlag(onlyThis) + BoolToFlag(cmbFileValue->currentIndex() == 1) + valueAt(QStringLiteral("Active"));
    const auto granted = Core::toDate(valueAt(QStringLiteral("DateGranted")));
    using namespace Compensation;
    Db::Call call(QStringLiteral("sp_SaveEmployeeAllowance"),
        {Text(flags), Text(Empnum), Text(AllowanceCode.trimmed()), Money(valueAt(QStringLiteral("Amount"))),
            Text(granted ? granted->toString(QStringLiteral("MM/dd/yyyy")) : QString())});
    // The employee's line as opened: refused when it was saved since (or added, when there
    // was none), in another window or by another user, so that nothing saved meanwhile is
    // written over, for this employee or for all. A line the list showed is named to the
    // save, which refuses it when it was removed since instead of adding it again.
    if (!RowVersion.trimmed().isEmpty())
        call << Text(AllowanceCode.trimmed());
    const bool saved = RunWithWait(
        this, QStringLiteral("Please wait while updating Allowances"), QStringLiteral("Saving the allowance"), [&] {
            Db::Connection &c = SessionConnection();
            m_version.claimAndWrite(c, [&] { c.execute(call); });
        });
    if (!saved)
        return;
    ShowMessage(onlyThis
            ? QStringLiteral("Changes has been succesfully applied to ") + EmpName.toUpper() + QLatin1Char('.')
            : QStringLiteral("Changes has been succesfully applied to ALL EMPLOYEES."),
        Ui::Msg::OkOnly, kTitle);
    m_form.setChanged(false);
    Unload();
}
