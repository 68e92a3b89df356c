#include "records/frmMembership.h"

#include "bindora/clsBindora.h"
#include "employee/ProfileHeader.h"
#include "employee/clsEmployeeProfile.h"
#include "platform/core/Clock.h"
#include "platform/core/Convert.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MemoBox.h"
#include "shell/WindowKit.h"

#include <QGridLayout>
#include <QLabel>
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
    s.individualKey = QStringLiteral("keyEmployeesMembershipIndividual");
    s.departmentKey = QStringLiteral("keyEmployeesMembershipDepartment");
    s.walkKeys = Shell::WalkKeys::CtrlPage;
    s.listCaption = QStringLiteral(" List of Mem (");
    s.records = [](const QString &number) { return gEmployeeProfile().GetMembership(number); };
    s.visibleColumns = QStringLiteral("(0)(1)(2)(3)(4)");
    s.header = ProfileHeaderOf;
    s.actionKeys
        = {{Qt::CTRL | Qt::Key_A, QStringLiteral("keyAdd")}, {Qt::CTRL | Qt::Key_D, QStringLiteral("keyDelete")}};
    return s;
}

std::vector<Ui::Field> fields()
{
    using Ui::Field;
    return {
        Field::code(7, 7, QStringLiteral("Association "), Shell::PickerOf(&Bindora::clsBindora::objClubs), {}, {})
            .maxLength(20),
        Field::text(8, QStringLiteral(" Position "), {}, {}).maxLength(60),
        Field::date(0, QStringLiteral("From "), {}, {}),
        Field::date(1, QStringLiteral("To "), {}, {}),
        Field::memo(10, QStringLiteral("Remarks "), {}, {}).maxLength(250),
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
    t.removeProcedure = QStringLiteral("sp_DeleteEmployeeMembership");
    t.keyColumns = {QStringLiteral("ClubCode"), QStringLiteral("DateFrom")};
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
    InlineSheet::setupControls(body);
    // The remarks show in full, line breaks included.
    mshList->setWrapsLines(true);
    const auto &dates = form().dtpFileValue;
    form().keys()->setEntryOrder(
        {txtFileValue[7], txtFileValue[8], dates[0], dates[1], form().memoFileValue[10], cmdSave});
}

void frmMembership::layoutEditor(QGridLayout *grid)
{
    using Kind = Ui::Field::Kind;
    form().row(grid, 0, Kind::Code, 7);
    form().row(grid, 1, Kind::Text, 8, 3);
    form().row(grid, 2, Kind::Date, 0);
    form().row(grid, 3, Kind::Date, 1);
    form().row(grid, 4, Kind::Memo, 10, 3);
}

void frmMembership::readRow(int row)
{
    txtFileValue[7]->setText(cell(row, QStringLiteral("ClubCode")));
    form().lblDescription[7]->setText(cell(row, QStringLiteral("Association")));
    txtFileValue[8]->setText(cell(row, QStringLiteral("Position")));
    form().memoFileValue[10]->setText(cell(row, QStringLiteral("Remarks")));
    form().dtpFileValue[0]->setValue(cell(row, QStringLiteral("DateFrom")));
    form().dtpFileValue[1]->setValue(cell(row, QStringLiteral("DateTo")));
}

void frmMembership::clearEditor()
{
    txtFileValue[7]->clear();
    form().lblDescription[7]->clear();
    txtFileValue[8]->clear();
    form().memoFileValue[10]->clear();
    const QString today = Core::formatDate(Core::Clock::today());
    form().dtpFileValue[0]->setValue(today);
    form().dtpFileValue[1]->setValue(today);
}

bool frmMembership::checkEntry()
{
    // A half-typed or impossible date (02/30/2019) would be stored as no date.
    return InlineSheet::checkEntry() && form().checkFields(kTitle);
}

Db::Call frmMembership::saveCall(const QString &number)
{
    const auto &dates = form().dtpFileValue;
    return Db::Call(QStringLiteral("sp_SaveEmployeeMembership"),
        {Db::Value::text(number), Db::Value::text(txtFileValue[7]->text()), Db::Value::text(txtFileValue[8]->text()),
            Db::Value::date(dates[0]->value()), Db::Value::date(dates[1]->value()),
            Db::Value::text(form().memoFileValue[10]->text())});
}
