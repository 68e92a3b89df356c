#include "compensation/frmDeleteAllowance.h"

#include "compensation/CompensationKit.h"
#include "platform/db/Call.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryBox.h"
#include "shell/WindowKit.h"
#include "shell/modMirrane.h"
#include "shell/modMirraneMiscs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString kTitle = QStringLiteral("Delete Allowance");

} // namespace

frmDeleteAllowance::frmDeleteAllowance()
    : MirraneWindow(Placement::TopLevel)
    , txtFileValue(m_form.txtFileValue)
    , chkFileValue(m_form.chkFileValue)
    , optFileValue(m_form.optFileValue)
    , m_form({
          Ui::Field::text(
              0, QStringLiteral("Title "), [this] { return AllowanceTitle; }, nullptr)
              .readOnly(),
          Ui::Field::check(
              0, QStringLiteral("Consider DATE Match"), [] { return QStringLiteral("0"); },
              [this](const QString &v) { m_dateMatch = v; }),
          Ui::Field::check(
              1, QStringLiteral("Consider STATUS Match"),
              [this] { return Status.startsWith(QLatin1Char('1')) ? QStringLiteral("1") : QStringLiteral("0"); },
              [this](const QString &v) { m_statusMatch = v; }),
          Ui::Field::option(
              0, QStringLiteral("Delete from this employee only"), 1, QStringLiteral("Delete from all employees"),
              [] { return QStringLiteral("True"); }, [this](const QString &v) { m_onlyThis = v; }),
      })
{
    setWindowTitle(QStringLiteral(" Delete Allowance"));
}

QString frmDeleteAllowance::messageTitle() const
{
    return kTitle;
}

void frmDeleteAllowance::setupControls(QWidget *body)
{
    m_form.build(body);
    body->setStyleSheet(Ui::FieldForm::labelStyleSheet());
    auto *layout = new QVBoxLayout(body);

    auto *details = new QGroupBox(QStringLiteral(" Deletion Details "), body);
    auto *grid = new QGridLayout(details);
    m_form.row(grid, 0, Ui::Field::Kind::Text, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Options "), details), 1, 0);
    grid->addWidget(chkFileValue[0], 1, 1);
    grid->addWidget(chkFileValue[1], 2, 1);
    layout->addWidget(details);

    Compensation::AddScopeAndButtons(body, layout, optFileValue[0], optFileValue[1], cmdOK, cmdExit);

    m_form.attach(body);
    m_form.setSaveButton(cmdOK);
    m_form.keys()->setEntryOrder({chkFileValue[0], chkFileValue[1], optFileValue[0], optFileValue[1], cmdOK});
    connect(cmdOK, &QPushButton::clicked, this, &frmDeleteAllowance::Remove);
    connect(cmdExit, &QPushButton::clicked, this, &frmDeleteAllowance::reject);
    connect(&m_form, &Ui::FieldForm::closeRequested, body, [this] { reject(); });
}

void frmDeleteAllowance::onLoad()
{
    m_form.load();
    m_form.setChanged(false);
    Shell::PlaceOnMainWindow(*this, 3);
    chkFileValue[0]->setFocus();
}

void frmDeleteAllowance::onUnload()
{
    m_form.clear();
}

void frmDeleteAllowance::Remove()
{
    if (!isLoaded())
        return;
    m_form.store();
    const bool onlyThis = m_onlyThis == QLatin1String("True");
    using namespace Compensation;
    const Db::Call call(QStringLiteral("sp_DeleteEmployeeAllowance"),
        {Text(BoolToFlag(onlyThis) + m_dateMatch + m_statusMatch), Text(Empnum), Text(AllowanceCode.trimmed()),
            Text(DateGranted), Text(Status.trimmed().left(1))});
    int removed = 0;
    const bool done = RunWithWait(this, QStringLiteral("Please wait while deleting matching records"),
        QStringLiteral("Deleting the allowance"), [&] {
            Db::Recordset result = SessionConnection().execute(call);
            removed = result.eof() ? 0 : int(result.integer("Deleted"));
        });
    if (!done)
        return;
    if (removed == 0) {
        ShowMessage(
            QStringLiteral("No matching allowance was found. Nothing has been deleted."), Ui::Msg::Information, kTitle);
        return;
    }
    ShowMessage(onlyThis
            ? QStringLiteral("Changes has been succesfully applied to ") + EmpName.toUpper() + QLatin1Char('.')
            : QStringLiteral("Changes has been succesfully applied to ALL EMPLOYEES."),
        Ui::Msg::OkOnly, kTitle);
    m_form.setChanged(false);
    Unload();
}
