/*
 * Builds the accomplishments window of InlineSheet from three declarations: the list frame's
 * settings (declared), the editor's two fields (fields) and the sheet's texts (texts), all passed
 * to the base constructor. The base does the work of listing, editing, saving and removing; this
 * class only renames and titles the list frame, sets the order the keys move through the editor,
 * places the editor's two rows and refuses an entry without a code or with a bad date. The caption
 * is set again after each employee is loaded.
 */
#include "records/frmAccomp.h"

#include "bindora/clsBindora.h"
#include "employee/ProfileHeader.h"
#include "employee/clsEmployeeProfile.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryBox.h"
#include "server/HistorySheetProcedures.h"
#include "shell/WindowKit.h"
#include "shell/modMirraneMiscs.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

const QString kTitle = QStringLiteral("Employee Profile");
const QString kListCaption = QStringLiteral(" List of Accomplishments");

Shell::RecordFrameSettings declared()
{
    Shell::RecordFrameSettings s;
    s.caption = QStringLiteral(" Accomplishments");
    s.title = kTitle;
    s.emptyMessage = QStringLiteral("There are no registered employees for this Department.");
    s.topDivisor = 4;
    s.individualKey = QStringLiteral("keyEmployeesAccomplishmentIndividual");
    s.departmentKey = QStringLiteral("keyEmployeesAccomplishmentDepartment");
    // Four labels here, and a fourth repick that also walks, as the next setting declares.
    s.repickLabels = {QStringLiteral("F9"), QStringLiteral("F10"), QStringLiteral("F11"), QStringLiteral("F12")};
    s.fourthRepickWithWalk = true;
    s.walkKeys = Shell::WalkKeys::CtrlPage;
    s.walkLabels = true;
    s.closeCaption = QStringLiteral(" ESC - Close");
    // The list's lines come from the employee profile's accomplishments for the employee number
    // given.
    s.records = [](const QString &number) { return gEmployeeProfile().GetAccomp(number); };
    s.visibleColumns = QStringLiteral("(0)(1)");
    s.header = ProfileHeaderOf;
    s.actionKeys
        = {{Qt::CTRL | Qt::Key_A, QStringLiteral("keyAdd")}, {Qt::CTRL | Qt::Key_D, QStringLiteral("keyDelete")}};
    return s;
}

std::vector<Ui::Field> fields()
{
    using Ui::Field;
    // One code field with its pick list, at most 20 characters, read from and written to
    // AccompCode with Accomplishment named beside it, then a date field on DateGranted.
    return {
        Field::code(frmAccomp::AccompBox, frmAccomp::AccompBox, QStringLiteral("Accomplishment Code "),
            Shell::PickerOf(&Bindora::clsBindora::objAccomp), {}, {})
            .maxLength(20)
            .column(QStringLiteral("AccompCode"), QStringLiteral("Accomplishment")),
        Field::date(frmAccomp::GrantedDate, QStringLiteral("Date Granted "), {}, {})
            .column(QStringLiteral("DateGranted")),
    };
}

InlineSheetTexts texts()
{
    InlineSheetTexts t;
    t.entry = QStringLiteral("accomplishment");
    t.required = QStringLiteral("Please enter the NAME and valid DATE of the Accomplishment.");
    t.saved = QStringLiteral("Accomplishment has been successfully saved.");
    t.removeQuestion = QStringLiteral("Are you sure you want to remove this Accomplishment?");
    t.removed = QStringLiteral("Accomplishment has been successfully removed.");
    // The accomplishments table supplies the save and remove procedures' names and arguments.
    t.table = Server::accompTable();
    t.buttonNames = {QStringLiteral("cmdFileValue0"), QStringLiteral("cmdFileValue1"), QStringLiteral("cmdFileValue3")};
    t.buttonCaptions = {QStringLiteral("New"), QStringLiteral("Delete"), QStringLiteral("&Save")};
    // The editor lies in the list's frame, which has the caption.
    t.editorCaption.clear();
    t.walkMarksChanged = false;
    return t;
}

} // namespace

frmAccomp::frmAccomp()
    : InlineSheet(declared(), fields(), texts())
{
}

void frmAccomp::setupControls(QWidget *body)
{
    InlineSheet::setupControls(body);
    fmeList->setObjectName(QStringLiteral("fmeMain"));
    fmeList->setTitle(kListCaption);
    // Enter moves from the code box to the date and then to Save; nothing else is in the order.
    form().keys()->setEntryOrder({txtFileValue[AccompBox], form().dtpFileValue[GrantedDate], cmdSave});
}

void frmAccomp::employeeLoaded(const QString &number)
{
    // The base load runs first, so this caption is the last one set for each employee, whatever
    // the base put there.
    InlineSheet::employeeLoaded(number);
    // Skipped when the list frame of the current load does not exist.
    if (fmeList)
        fmeList->setTitle(kListCaption + QLatin1Char(' '));
}

void frmAccomp::layoutEditor(QGridLayout *grid)
{
    using Kind = Ui::Field::Kind;
    // Code on row 0, date on row 1 of the editor's grid.
    form().row(grid, 0, Kind::Code, AccompBox);
    form().row(grid, 1, Kind::Date, GrantedDate);
}

bool frmAccomp::checkEntry()
{
    // The code, and a date that is empty or whole and possible.
    if (code().isEmpty() || form().invalidField()) {
        // Same wording as the declared required text; focus goes back to the code box so it can be
        // corrected at once.
        ShowMessage(
            QStringLiteral("Please enter the NAME and valid DATE of the Accomplishment."), Ui::Msg::OkOnly, kTitle);
        focusCode();
        return false;
    }
    return true;
}
