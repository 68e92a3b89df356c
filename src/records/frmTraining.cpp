/*
 * Lists the trainings of the employee on screen and hands Add and Edit over to the entry window
 * frmTrainingFile. The RecordFrame base is built from declared(), which names the caption, the
 * keys, the grid columns and GetTraining as the row source. Ctrl+N, Ctrl+E, Ctrl+D and the Add
 * button all arrive in recordAction by their key names. Add and Edit first fill the entry window's
 * properties, then hide this window and show that one. Delete confirms, calls the training table's
 * remove procedure with the row's key cells, and then refills the list.
 */
#include "records/frmTraining.h"

#include "employee/ProfileHeader.h"
#include "employee/clsEmployeeProfile.h"
#include "platform/db/Call.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FlexGrid.h"
#include "records/frmTrainingFile.h"
#include "server/HistoryRecordProcedures.h"
#include "shell/CommandGuard.h"
#include "shell/WindowRegistry.h"
#include "shell/modGridFunctions.h"
#include "shell/modMirrane.h"
#include "shell/modMirraneMiscs.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace {

const QString kTitle = QStringLiteral("Employee Training");
// These two column selectors go both to the frame settings and to FillGrid, so a list refilled
// after a save or a delete has the same columns and formats as the first fill.
const QString kVisible = QStringLiteral("(3)(4)(5)(6)");
const QString kFormat = QStringLiteral("(3)(4)");

Shell::RecordFrameSettings declared()
{
    Shell::RecordFrameSettings s;
    s.caption = QStringLiteral(" Employee Trainings");
    s.title = kTitle;
    s.emptyMessage = QStringLiteral("There are no registered employees for this department.");
    s.topDivisor = 4;
    s.individualKey = QStringLiteral("keyEmployeesTrainingIndividual");
    s.departmentKey = QStringLiteral("keyEmployeesTrainingDepartment");
    s.repickKeys = {Qt::Key_F9, Qt::Key_F10};
    s.repickLabels = {QStringLiteral("F9"), QStringLiteral("F10"), QStringLiteral("F11"), QStringLiteral("F12")};
    s.fourthRepickWithWalk = true;
    s.walkKeys = Shell::WalkKeys::F3F4;
    s.walkLabels = true;
    // The frame fills its list from the same GetTraining call that FillList uses.
    s.records = [](const QString &number) { return gEmployeeProfile().GetTraining(number); };
    s.visibleColumns = kVisible;
    s.formatColumns = kFormat;
    s.header = ProfileHeaderOf;
    s.popup = true;
    s.actionKeys = {{Qt::CTRL | Qt::Key_N, QStringLiteral("keyAdd")}, {Qt::CTRL | Qt::Key_E, QStringLiteral("keyEdit")},
        {Qt::CTRL | Qt::Key_D, QStringLiteral("keyDelete")}};
    return s;
}

} // namespace

frmTraining::frmTraining()
    : RecordFrame(declared())
{
}

void frmTraining::buildContent(QWidget *area)
{
    auto *layout = new QHBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    cmdNew = new QPushButton(QStringLiteral("Ctrl+N - Add"), area);
    cmdNew->setObjectName(QStringLiteral("cmdNew"));
    cmdNew->setAutoDefault(false);
    // The button goes through PopupClick with the Ctrl+N key name, so a click and the shortcut
    // take the same path.
    connect(cmdNew, &QPushButton::clicked, this, [this] { PopupClick(QStringLiteral("keyAdd")); });
    layout->addWidget(cmdNew);
    layout->addStretch(1);
}

void frmTraining::setupControls(QWidget *body)
{
    RecordFrame::setupControls(body);
    // The remarks show in full, line breaks included.
    mshList->setWrapsLines(true);
    cmdExit->setText(QStringLiteral(" ESC - Close"));
    mshList->setHeadingWords({{QStringLiteral("StartDate"), QStringLiteral("Start Date")},
        {QStringLiteral("EndDate"), QStringLiteral("End Date")},
        {QStringLiteral("ConductedBy"), QStringLiteral("Conducted By")}});
}

bool frmTraining::hasRow() const
{
    // A disabled list, or a current row below 1, counts as no training, so Edit and Delete do
    // nothing then.
    return isLoaded() && mshList && mshList->isEnabled() && mshList->Row() >= 1;
}

void frmTraining::recordAction(const QString &key)
{
    if (key == QLatin1String("keyAdd")) {
        // The properties are set before the entry window is shown, so it loads with them in place.
        FillTrainingFile(0);
        Shell::RunCommand(kTitle, [this] { ShowFileWindow(); });
    } else if (key == QLatin1String("keyEdit")) {
        // The no-items line names no training.
        if (!hasRow())
            return;
        FillTrainingFile(1);
        Shell::RunCommand(kTitle, [this] { ShowFileWindow(); });
    } else if (key == QLatin1String("keyDelete")) {
        if (hasRow())
            removeTraining();
    }
}

void frmTraining::FillTrainingFile(qint32 mode)
{
    // Only modes 0 and 1 are accepted; any other value leaves the entry window's properties as
    // they were.
    if (!isLoaded() || (mode != 0 && mode != 1))
        return;
    auto &file = Shell::Form<frmTrainingFile>();
    file.TrainingEmpnum = txtFileValue[0]->text();
    file.setEmployee(loadedEmployee());
    // A new training is blank, its flags clear.
    const int row = mshList->Row();
    // The entry window asks for each property's column by name; in mode 1 the answer is that cell
    // of the current row, and in mode 0 every answer is an empty string.
    file.setListProperties(
        [&](const QString &column) { return mode == 1 ? mshList->cellText(row, column) : QString(); });
}

void frmTraining::ShowFileWindow()
{
    auto &file = Shell::Form<frmTrainingFile>();
    // Unloading an open entry window shows this one: unload it first.
    file.Unload();
    Hide();
    file.Show();
}

void frmTraining::FillList(const QString &number)
{
    if (!isLoaded())
        return;
    FillGrid(*mshList, gEmployeeProfile().GetTraining(number), kVisible, kFormat);
}

void frmTraining::removeTraining()
{
    // Any answer other than Yes leaves the row in place.
    if (ShowMessage(QStringLiteral("Are you sure you want to ERASE this file?"), Ui::Msg::YesNo, kTitle)
        != Ui::Msg::AnswerYes)
        return;
    // The row's own key: the date as the list shows it and the title's code.
    const int row = mshList->Row();
    const Server::TableDeclaration::Procedure remove = Server::trainingTable().remove;
    Db::Call call(remove.name);
    // The procedure's argument list names grid columns; each value is read from the current row as
    // text, in the declared order.
    for (const QString &column : remove.arguments)
        call << Db::Value::text(mshList->cellText(row, column));
    // If the command fails, there is no success message and the list is not refilled.
    if (!Shell::RunCommand(kTitle, [&] { SessionConnection().execute(call); }))
        return;
    ShowMessage(QStringLiteral("File has been successfully deleted."), Ui::Msg::Information, kTitle);
    // The list is read again for the same employee number, so the deleted row disappears.
    Shell::RunCommand(kTitle, [this] { FillList(txtFileValue[0]->text()); });
}
