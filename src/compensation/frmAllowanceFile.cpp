#include "compensation/frmAllowanceFile.h"

#include "compensation/CompensationKit.h"
#include "platform/db/Call.h"
#include "platform/db/Connection.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryBox.h"
#include "shell/WindowKit.h"
#include "shell/modMirrane.h"
#include "shell/modMirraneMiscs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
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
          Ui::Field::text(
              0, QStringLiteral("Title "), [this] { return AllowanceTitle; }, nullptr)
              .readOnly(),
          Ui::Field::check(
              0, QStringLiteral(" Active"), [this] { return m_active; }, [this](const QString &v) { m_active = v; }),
          Ui::Field::text(
              1, QStringLiteral("Amount "), [this] { return m_amount; }, [this](const QString &v) { m_amount = v; }),
          Ui::Field::option(
              0, QStringLiteral("Apply changes to this employee only"), 1,
              QStringLiteral("Apply changes to all mployees"), [] { return QStringLiteral("True"); },
              [this](const QString &v) { m_onlyThis = v; }),
          Ui::Field::date(
              0, QStringLiteral("Date Granted "), [this] { return m_date; }, [this](const QString &v) { m_date = v; }),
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
    auto *grid = new QGridLayout(details);
    m_form.row(grid, 0, Ui::Field::Kind::Text, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Calculation "), details), 1, 0);
    cmbFileValue = new QComboBox(details);
    cmbFileValue->setObjectName(QStringLiteral("cmbFileValue"));
    cmbFileValue->setEditable(false);
    cmbFileValue->addItems({kFixed, kPercentage});
    grid->addWidget(cmbFileValue, 1, 1);
    grid->addWidget(chkFileValue[0], 1, 2);
    m_form.row(grid, 2, Ui::Field::Kind::Text, 1);
    txtFileValue[1]->setAlignment(Qt::AlignRight);
    lblPercentage = new QLabel(QStringLiteral("% of Salary rate"), details);
    lblPercentage->setObjectName(QStringLiteral("lblPercentage"));
    grid->addWidget(lblPercentage, 2, 2);
    m_form.row(grid, 3, Ui::Field::Kind::Date, 0);
    layout->addWidget(details);

    Compensation::AddScopeAndButtons(body, layout, optFileValue[0], optFileValue[1], cmdOK, cmdExit);

    m_form.attach(body);
    m_form.setSaveButton(cmdOK);
    m_form.keys()->setEntryOrder(
        {cmbFileValue, txtFileValue[1], optFileValue[0], optFileValue[1], dtpFileValue[0], chkFileValue[0], cmdOK});
    connect(cmbFileValue, &QComboBox::currentIndexChanged, this, [this](int index) {
        lblPercentage->setVisible(index == 1);
        m_form.setChanged(true);
    });
    connect(txtFileValue[1], &QLineEdit::editingFinished, this,
        [this] { txtFileValue[1]->setText(Compensation::Grouped(txtFileValue[1]->text())); });
    connect(cmdOK, &QPushButton::clicked, this, &frmAllowanceFile::Save);
    connect(cmdExit, &QPushButton::clicked, this, &frmAllowanceFile::reject);
    connect(&m_form, &Ui::FieldForm::closeRequested, body, [this] { reject(); });
}

void frmAllowanceFile::onLoad()
{
    const QString status = Status.trimmed();
    m_active = status.startsWith(QLatin1Char('1')) ? QStringLiteral("1") : QStringLiteral("0");
    m_amount = Compensation::Grouped(Amount);
    m_date = DateGranted;
    m_form.load();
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

void frmAllowanceFile::Save()
{
    if (!isLoaded())
        return;
    txtFileValue[1]->setText(Compensation::Grouped(txtFileValue[1]->text()));
    if (!m_form.checkFields(kTitle))
        return;
    m_form.store();
    const bool onlyThis = m_onlyThis == QLatin1String("True");
    if (Empnum.trimmed().isEmpty()) {
        ShowMessage(QStringLiteral("There is no employee to apply the allowance to. Please load an employee first."),
            Ui::Msg::Information, kTitle);
        return;
    }
    const QString flags = BoolToFlag(onlyThis) + BoolToFlag(cmbFileValue->currentIndex() == 1) + m_active;
    const auto granted = dtpFileValue[0]->date();
    using namespace Compensation;
    const Db::Call call(QStringLiteral("sp_SaveEmployeeAllowance"),
        {Text(flags), Text(Empnum), Text(AllowanceCode.trimmed()), Money(m_amount),
            Text(granted ? granted->toString(QStringLiteral("MM/dd/yyyy")) : QString())});
    const bool saved = RunWithWait(this, QStringLiteral("Please wait while updating Allowances"),
        QStringLiteral("Saving the allowance"), [&] { SessionConnection().execute(call); });
    if (!saved)
        return;
    ShowMessage(onlyThis
            ? QStringLiteral("Changes has been succesfully applied to ") + EmpName.toUpper() + QLatin1Char('.')
            : QStringLiteral("Changes has been succesfully applied to ALL EMPLOYEES."),
        Ui::Msg::OkOnly, kTitle);
    m_form.setChanged(false);
    Unload();
}
