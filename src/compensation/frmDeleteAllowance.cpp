/*
 * A modal dialog that removes one allowance from the employee shown or from every employee,
 * optionally only where the date granted and the status match. The constructor declares four
 * fields on the field form, each bound to a column name. setupControls places their controls and
 * wires OK to Remove. onLoad fills the fields from the properties the caller set beforehand.
 * Remove reads the fields back by column, calls sp_DeleteEmployeeAllowance with a flag string and
 * the allowance's keys, reports how many lines went, and unloads only when at least one did.
 */
#include "compensation/frmDeleteAllowance.h"

#include "compensation/CompensationKit.h"
#include "platform/db/Call.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/Named.h"
#include "shell/WindowKit.h"
#include "shell/modMirrane.h"
#include "shell/modMirraneMiscs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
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
          Ui::Field::text(TitleBox, QStringLiteral("Title "), {}, {}).readOnly().column(QStringLiteral("Title")),
          Ui::Field::check(DateMatchCheck, QStringLiteral("Consider DATE Match"), {}, {})
              .column(QStringLiteral("DateMatch")),
          Ui::Field::check(StatusMatchCheck, QStringLiteral("Consider STATUS Match"), {}, {})
              .column(QStringLiteral("StatusMatch")),
          Ui::Field::option(ThisEmployeeOption, QStringLiteral("Delete from this employee only"), AllEmployeesOption,
              QStringLiteral("Delete from all employees"), {}, {})
              .column(QStringLiteral("ThisEmployeeOnly")),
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
    // The form's controls are built first, because the grid below reaches them through the
    // numbered vectors that refer into the form.
    m_form.build(body);
    body->setStyleSheet(Ui::FieldForm::labelStyleSheet());
    auto *layout = new QVBoxLayout(body);

    auto *details = new QGroupBox(QStringLiteral(" Deletion Details "), body);
    details->setObjectName(QStringLiteral("fmeDetails"));
    auto *grid = new QGridLayout(details);
    m_form.row(grid, 0, Ui::Field::Kind::Text, TitleBox, 2);
    grid->addWidget(Ui::namedLabel(QStringLiteral("Options "), QStringLiteral("lblOptions"), details), 1, 0);
    grid->addWidget(chkFileValue[DateMatchCheck], 1, 1);
    grid->addWidget(chkFileValue[StatusMatchCheck], 2, 1);
    layout->addWidget(details);

    Compensation::AddScopeAndButtons(
        body, layout, optFileValue[ThisEmployeeOption], optFileValue[AllEmployeesOption], cmdOK, cmdExit);

    m_form.attach(body);
    m_form.setSaveButton(cmdOK);
    // The entry order leaves out the read-only title and Exit.
    m_form.keys()->setEntryOrder({chkFileValue[DateMatchCheck], chkFileValue[StatusMatchCheck],
        optFileValue[ThisEmployeeOption], optFileValue[AllEmployeesOption], cmdOK});
    connect(cmdOK, &QPushButton::clicked, this, &frmDeleteAllowance::Remove);
    connect(cmdExit, &QPushButton::clicked, this, &frmDeleteAllowance::reject);
    // A close request from the form rejects the dialog, the same way Exit does.
    connect(&m_form, &Ui::FieldForm::closeRequested, body, [this] { reject(); });
}

void frmDeleteAllowance::onLoad()
{
    // The allowance as the list handed it over, by column: the status is matched when
    // the allowance is active; the removal is from this employee only.
    const QHash<QString, QString> line{
        {QStringLiteral("Title"), AllowanceTitle},
        {QStringLiteral("DateMatch"), QStringLiteral("0")},
        {QStringLiteral("StatusMatch"),
            Status.startsWith(QLatin1Char('1')) ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("ThisEmployeeOnly"), QStringLiteral("True")},
    };
    // Each field asks for its own column. A column that is missing from the hash gets an empty
    // string. A status starting with "1" turns the status match on; any other status, including an
    // empty one, turns it off.
    m_form.loadRow([&line](const QString &column) { return line.value(column); });
    Shell::PlaceOnMainWindow(*this, 3);
    chkFileValue[DateMatchCheck]->setFocus();
}

// The next load starts from empty fields, not from what this load left behind.
void frmDeleteAllowance::onUnload()
{
    m_form.clear();
}

QString frmDeleteAllowance::valueAt(const QString &column) const
{
    const Ui::Field *field = m_form.fieldAt(column);
    // A column with no field gives an empty string, so it adds nothing to the flag string.
    return field ? m_form.value(*field) : QString();
}

void frmDeleteAllowance::Remove()
{
    if (!isLoaded())
        return;
    // The scope option reports the text "True", not a flag, so it is compared as a string.
    const bool onlyThis = valueAt(QStringLiteral("ThisEmployeeOnly")) == QLatin1String("True");
    // The flags: this employee only, the date granted matched, the status matched.
    const QString flags
        = BoolToFlag(onlyThis) + valueAt(QStringLiteral("DateMatch")) + valueAt(QStringLiteral("StatusMatch"));
    using namespace Compensation;
    // Only the first character of the trimmed status is sent. If the status has a leading blank,
    // it is the character after the blank.
    const Db::Call call(QStringLiteral("sp_DeleteEmployeeAllowance"),
        {Text(flags), Text(Empnum), Text(AllowanceCode.trimmed()), Text(DateGranted), Text(Status.trimmed().left(1))});
    int removed = 0;
    // If the wait call reports failure, the function returns at once and the window stays open
    // with the user's choices intact.
    const bool done = RunWithWait(this, QStringLiteral("Please wait while deleting matching records"),
        QStringLiteral("Deleting the allowance"), [&] {
            Db::Recordset result = SessionConnection().execute(call);
            // An empty result counts as nothing deleted.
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
    // The form is marked unchanged before unloading, so hasUnsavedChanges reports false while the
    // window closes.
    m_form.setChanged(false);
    Unload();
}
