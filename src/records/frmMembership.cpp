/*
 * Declares the membership sheet as an InlineSheet: list settings, editor fields and the sheet's
 * texts. InlineSheet builds the list, the editor and its buttons from these. The overrides then
 * run after or around the base steps. They wrap the list's lines, set the keyboard entry order
 * once the controls exist, place the editor rows on the grid, and add a date check after the base
 * entry check.
 */
#include "records/frmMembership.h"

#include "bindora/clsBindora.h"
#include "employee/ProfileHeader.h"
#include "employee/clsEmployeeProfile.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MemoBox.h"
#include "server/HistorySheetProcedures.h"
#include "shell/WindowKit.h"

#include <QGridLayout>
#include <QPushButton>

namespace {

const QString kTitle = QStringLiteral("Membership Profile");

Shell::RecordFrameSettings declared()
{
    Shell::RecordFrameSettings s;
    s.caption = QStringLiteral(" Memberships");
    s.title = kTitle;
    s.emptyMessage = QStringLiteral("There are no registered employees for this Department.");
    s.topDivisor = 4;
    // The key the window is opened with for one employee, and the key for a whole department.
    s.individualKey = QStringLiteral("keyEmployeesMembershipIndividual");
    s.departmentKey = QStringLiteral("keyEmployeesMembershipDepartment");
    s.walkKeys = Shell::WalkKeys::CtrlPage;
    s.listCaption = QStringLiteral(" List of Mem (");
    // Read again for each employee number the list shows.
    s.records = [](const QString &number) { return gEmployeeProfile().GetMembership(number); };
    s.visibleColumns = QStringLiteral("(0)(1)(2)(3)(4)");
    s.header = ProfileHeaderOf;
    // Ctrl+A and Ctrl+D send the same action keys as the Add and Remove commands.
    s.actionKeys
        = {{Qt::CTRL | Qt::Key_A, QStringLiteral("keyAdd")}, {Qt::CTRL | Qt::Key_D, QStringLiteral("keyDelete")}};
    return s;
}

std::vector<Ui::Field> fields()
{
    using Ui::Field;
    // The association box takes PickerOf's default options, unlike the pickers with explicit
    // options elsewhere; its code goes to ClubCode and its description to Association.
    return {
        Field::code(frmMembership::AssociationBox, frmMembership::AssociationBox, QStringLiteral("Association "),
            Shell::PickerOf(&Bindora::clsBindora::objClubs), {}, {})
            .maxLength(20)
            .column(QStringLiteral("ClubCode"), QStringLiteral("Association")),
        Field::text(frmMembership::PositionBox, QStringLiteral(" Position "), {}, {})
            .maxLength(60)
            .column(QStringLiteral("Position")),
        Field::date(frmMembership::FromDate, QStringLiteral("From"), {}, {}).column(QStringLiteral("DateFrom")),
        Field::date(frmMembership::ToDate, QStringLiteral("To"), {}, {}).column(QStringLiteral("DateTo")),
        Field::memo(frmMembership::RemarksBox, QStringLiteral("Remarks "), {}, {})
            .maxLength(250)
            .column(QStringLiteral("Remarks")),
    };
}

InlineSheetTexts texts()
{
    InlineSheetTexts t;
    t.entry = QStringLiteral("membership");
    t.required = QStringLiteral("Please enter the LEVEL of the Membership entry.");
    t.saved = QStringLiteral("Membership entry has been successfully saved.");
    t.removeQuestion = QStringLiteral("Are you sure you want to remove this Membership?");
    t.removed = QStringLiteral("Membership has been successfully removed.");
    t.table = Server::membershipTable();
    // The names and the captions share one order: add, remove, save.
    t.buttonNames = {
        QStringLiteral("cmdAddMembership"), QStringLiteral("cmdRemoveMembership"), QStringLiteral("cmdSaveMembership")};
    t.buttonCaptions = {QStringLiteral("Add"), QStringLiteral("Remove"), QStringLiteral("&Save")};
    return t;
}

} // namespace

frmMembership::frmMembership()
    : InlineSheet(declared(), fields(), texts())
{
}

void frmMembership::setupControls(QWidget *body)
{
    // The base call comes first because it creates the boxes and cmdSave that the entry order
    // below refers to.
    InlineSheet::setupControls(body);
    // The remarks show in full, line breaks included.
    mshList->setWrapsLines(true);
    const auto &dates = form().dtpFileValue;
    // Tab walks association, position, both dates, the remarks, and then Save.
    form().keys()->setEntryOrder({txtFileValue[AssociationBox], txtFileValue[PositionBox], dates[FromDate],
        dates[ToDate], form().memoFileValue[RemarksBox], cmdSave});
}

void frmMembership::layoutEditor(QGridLayout *grid)
{
    using Kind = Ui::Field::Kind;
    // Rows 0 to 3 of the editor grid; the position and remarks rows span three columns, and row 2
    // holds the From and To dates side by side.
    form().row(grid, 0, Kind::Code, AssociationBox);
    form().row(grid, 1, Kind::Text, PositionBox, 3);
    layoutScope(grid, 2, form().dtpFileValue[FromDate], form().dtpFileValue[ToDate]);
    form().row(grid, 3, Kind::Memo, RemarksBox, 3);
}

bool frmMembership::checkEntry()
{
    // A half-typed or impossible date (02/30/2019) would be stored as no date.
    return InlineSheet::checkEntry() && form().checkFields(kTitle);
}
