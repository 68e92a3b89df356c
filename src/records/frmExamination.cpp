/*
 * Shows one employee's examinations, or a department's, on RecordFrame, and opens
 * frmExaminationFile to add or edit one. The Add button, a double-click on the list's frame and
 * Ctrl+A all reach recordAction with keyAdd; there keyAdd and keyEdit first fill the entry
 * window's properties (blank, or from the current row) and then ShowFileWindow hides this window
 * for the modal entry window's time. keyDelete asks first, runs the examination table's remove
 * procedure with the current row's cells, then refills the list through FillList. Edit and Delete
 * act only when hasRow finds a real examination row.
 */
#include "records/frmExamination.h"

#include "employee/ProfileHeader.h"
#include "employee/clsEmployeeProfile.h"
#include "platform/db/Call.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FlexGrid.h"
#include "records/frmExaminationFile.h"
#include "server/HistoryRecordProcedures.h"
#include "shell/CommandGuard.h"
#include "shell/WindowRegistry.h"
#include "shell/modGridFunctions.h"
#include "shell/modMirrane.h"
#include "shell/modMirraneMiscs.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace {

const QString kTitle = QStringLiteral("Employee Examination");
// Every column of the list but the version of its lines.
const QString kAllColumns = QStringLiteral("(0)(1)(2)(3)(4)(5)(6)(7)");

Shell::RecordFrameSettings declared()
{
    Shell::RecordFrameSettings s;
    // The window has no caption.
    s.caption = QString();
    s.title = kTitle;
    s.emptyMessage = QStringLiteral("There are no registered employees for this department.");
    s.topDivisor = 3;
    s.individualKey = QStringLiteral("keyEmployeesExaminationIndividual");
    s.departmentKey = QStringLiteral("keyEmployeesExaminationDepartment");
    // Two repick keys, Ctrl+M and Ctrl+R.
    s.repickKeys = {Qt::CTRL | Qt::Key_M, Qt::CTRL | Qt::Key_R};
    s.walkKeys = Shell::WalkKeys::CtrlPage;
    s.records = [](const QString &number) { return gEmployeeProfile().GetExamination(number); };
    s.visibleColumns = kAllColumns;
    s.listCaption = QStringLiteral(" List of Examination (");
    s.header = ProfileHeaderOf;
    // Actions go through the popup by the keys named below.
    s.popup = true;
    s.actionKeys = {{Qt::CTRL | Qt::Key_A, QStringLiteral("keyAdd")}, {Qt::CTRL | Qt::Key_E, QStringLiteral("keyEdit")},
        {Qt::CTRL | Qt::Key_D, QStringLiteral("keyDelete")}};
    return s;
}

} // namespace

frmExamination::frmExamination()
    : RecordFrame(declared())
{
}

void frmExamination::buildContent(QWidget *area)
{
    auto *layout = new QHBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    // Not auto-default, so it does not become the default button when focused.
    cmdAdd = new QPushButton(QStringLiteral("Add "), area);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdAdd->setAutoDefault(false);
    connect(cmdAdd, &QPushButton::clicked, this, &frmExamination::AddNewRecord);
    layout->addWidget(cmdAdd);
    layout->addStretch(1);
}

void frmExamination::setupControls(QWidget *body)
{
    RecordFrame::setupControls(body);
    // The remarks show in full, line breaks included.
    mshList->setWrapsLines(true);
    // Maps column names to the headings shown above them.
    mshList->setHeadingWords(
        {{QStringLiteral("EmpNum"), QStringLiteral("Emp #")}, {QStringLiteral("ExamDate"), QStringLiteral("Exam Date")},
            {QStringLiteral("ExamCode"), QStringLiteral("Exam Code")},
            {QStringLiteral("VenueCode"), QStringLiteral("Venue Code")}});
    // A double-click on the list's frame adds, as Add does.
    fmeList->installEventFilter(this);
}

bool frmExamination::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true consumes the double-click so the base filter does not also handle it.
    if (watched == fmeList && event->type() == QEvent::MouseButtonDblClick) {
        AddNewRecord();
        return true;
    }
    return RecordFrame::eventFilter(watched, event);
}

bool frmExamination::hasRow() const
{
    // Requires a loaded window with an enabled list and a current row of 1 or more; anything lower
    // is not an examination.
    return isLoaded() && mshList && mshList->isEnabled() && mshList->Row() >= 1;
}

void frmExamination::AddNewRecord()
{
    // Passes keyAdd, the key Ctrl+A is declared with, so every way of adding shares recordAction.
    PopupClick(QStringLiteral("keyAdd"));
}

void frmExamination::recordAction(const QString &key)
{
    if (key == QLatin1String("keyAdd")) {
        // The properties are set before the window is shown, since the entry window reads them
        // when it opens.
        FillExaminationFile(0);
        Shell::RunCommand(kTitle, [this] { ShowFileWindow(); });
    } else if (key == QLatin1String("keyEdit")) {
        // The no-items line names no examination.
        if (!hasRow())
            return;
        FillExaminationFile(1);
        Shell::RunCommand(kTitle, [this] { ShowFileWindow(); });
    } else if (key == QLatin1String("keyDelete")) {
        if (hasRow())
            deleteExamination();
    }
}

void frmExamination::FillExaminationFile(qint32 mode)
{
    // Any mode but 0 or 1, or an unloaded window, leaves the entry window as it was.
    if (!isLoaded() || (mode != 0 && mode != 1))
        return;
    auto &file = Shell::Form<frmExaminationFile>();
    // Text box 0 holds the employee number on screen.
    file.ExaminationEmpnum = txtFileValue[0]->text();
    file.setEmployee(loadedEmployee());
    // A new examination is blank.
    const int row = mshList->Row();
    // For mode 1 each column's value is the current row's cell by column name; for mode 0 every
    // column gives "".
    file.setListProperties(
        [&](const QString &column) { return mode == 1 ? mshList->cellText(row, column) : QString(); });
}

void frmExamination::ShowFileWindow()
{
    // Hidden while the entry window is modal, and shown again only once ShowModal returns.
    Hide();
    Shell::Form<frmExaminationFile>().ShowModal();
    Show();
}

void frmExamination::FillList(const QString &number)
{
    if (!isLoaded())
        return;
    // All eight list columns are filled again from the employee profile's examinations.
    FillGrid(*mshList, gEmployeeProfile().GetExamination(number), kAllColumns, QString());
}

void frmExamination::deleteExamination()
{
    // Any answer but Yes leaves the examination in place.
    if (ShowMessage(QStringLiteral("Are you sure you want to ERASE this file?"), Ui::Msg::YesNo, kTitle)
        != Ui::Msg::AnswerYes)
        return;
    // The row's own key: employee, the date as the list shows it, the examination's code.
    const int row = mshList->Row();
    // The arguments follow the remove procedure's declared order, each read from the current row's
    // cell of that column.
    const Server::TableDeclaration::Procedure remove = Server::examinationTable().remove;
    Db::Call call(remove.name);
    for (const QString &column : remove.arguments)
        call << Db::Value::text(mshList->cellText(row, column));
    // On a failed run there is no success message and no refill.
    if (!Shell::RunCommand(kTitle, [&] { SessionConnection().execute(call); }))
        return;
    ShowMessage(QStringLiteral("File has been successfully deleted."), Ui::Msg::Information, kTitle);
    // Refills the list for the employee number in text box 0, so the deleted row disappears.
    Shell::RunCommand(kTitle, [this] { FillList(txtFileValue[0]->text()); });
}
