/*
 * Builds the educational background window of InlineSheet: three code fields (level, course,
 * school) and a remarks memo are declared, while the two year boxes are built here in layoutEditor
 * and handled by this class alone. readRow fills them from the YearFrom and YearTo columns through
 * year(), clearEditor puts the current year in both, checkEntry refuses a year not of four digits,
 * and argument hands their text to the save for those two columns. kYearColumns and dtpFileValue
 * share their index, FromYear 0 with YearFrom and ToYear 1 with YearTo. onUnload drops the box
 * pointers, since each load builds new boxes.
 */
#include "records/frmEducation.h"

#include "bindora/clsBindora.h"
#include "employee/ProfileHeader.h"
#include "employee/clsEmployeeProfile.h"
#include "platform/core/Clock.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MemoBox.h"
#include "server/HistorySheetProcedures.h"
#include "shell/WindowKit.h"
#include "shell/modMirraneMiscs.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

const QString kTitle = QStringLiteral("Employee Profile");

Shell::RecordFrameSettings declared()
{
    Shell::RecordFrameSettings s;
    s.caption = QStringLiteral(" Educational Background");
    s.title = kTitle;
    s.emptyMessage = QStringLiteral("There are no registered employees for this Department.");
    s.topDivisor = 4;
    s.individualKey = QStringLiteral("keyEmployeesEducationIndividual");
    s.departmentKey = QStringLiteral("keyEmployeesEducationDepartment");
    s.walkKeys = Shell::WalkKeys::CtrlPage;
    // The list caption is declared here rather than set by setupControls.
    s.listCaption = QStringLiteral(" List of Educ (");
    s.records = [](const QString &number) { return gEmployeeProfile().GetEducation(number); };
    // Six list columns, 0 to 5, are shown.
    s.visibleColumns = QStringLiteral("(0)(1)(2)(3)(4)(5)");
    s.header = ProfileHeaderOf;
    s.actionKeys
        = {{Qt::CTRL | Qt::Key_A, QStringLiteral("keyAdd")}, {Qt::CTRL | Qt::Key_D, QStringLiteral("keyDelete")}};
    return s;
}

std::vector<Ui::Field> fields()
{
    using Bindora::clsBindora;
    using Ui::Field;
    // Each code field allows 20 characters and saves its code column with a description column
    // named beside it; remarks allow 250.
    return {
        Field::code(frmEducation::LevelBox, frmEducation::LevelBox, QStringLiteral("Level "),
            Shell::PickerOf(&clsBindora::objEducCode), {}, {})
            .maxLength(20)
            .column(QStringLiteral("EducCode"), QStringLiteral("Level")),
        Field::code(frmEducation::CourseBox, frmEducation::CourseBox, QStringLiteral("Course "),
            Shell::PickerOf(&clsBindora::objCourse), {}, {})
            .maxLength(20)
            .column(QStringLiteral("CourseCode"), QStringLiteral("Course")),
        Field::code(frmEducation::SchoolBox, frmEducation::SchoolBox, QStringLiteral("School "),
            Shell::PickerOf(&clsBindora::objSchool), {}, {})
            .maxLength(20)
            .column(QStringLiteral("SchoolCode"), QStringLiteral("School")),
        Field::memo(frmEducation::RemarksBox, QStringLiteral("Remarks "), {}, {})
            .maxLength(250)
            .column(QStringLiteral("Remarks")),
    };
}

// The year boxes (frmEducation::dtpFileValue) and their columns.
const char *const kYearColumns[] = {"YearFrom", "YearTo"};

InlineSheetTexts texts()
{
    InlineSheetTexts t;
    t.entry = QStringLiteral("education entry");
    t.required = QStringLiteral("Please enter the LEVEL of the Education entry.");
    t.saved = QStringLiteral("Education entry has been successfully saved.");
    t.removeQuestion = QStringLiteral("Are you sure you want to remove this Education?");
    t.removed = QStringLiteral("Education has been successfully removed.");
    // The education table supplies the save and remove procedures and their argument columns.
    t.table = Server::educationTable();
    t.buttonNames
        = {QStringLiteral("cmdAddEducation"), QStringLiteral("cmdRemoveEducation"), QStringLiteral("cmdSaveEducation")};
    t.buttonCaptions = {QStringLiteral("Add"), QStringLiteral("Remove"), QStringLiteral("&Save")};
    return t;
}

// A year as the boxes show it: four digits ("0000" formatted), else as it stands.
QString year(const QString &text)
{
    // Worked cases: "7" gives "0007", " 2015 " gives "2015"; "", "abc", "-3" and "12345" fail the
    // parse or the range and come back trimmed as they stand.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok && value >= 0 && value <= 9999 ? QStringLiteral("%1").arg(value, 4, 10, QLatin1Char('0'))
                                             : text.trimmed();
}

} // namespace

frmEducation::frmEducation()
    : InlineSheet(declared(), fields(), texts())
{
}

void frmEducation::setupControls(QWidget *body)
{
    InlineSheet::setupControls(body);
    // The remarks show in full, line breaks included.
    mshList->setWrapsLines(true);
    form().keys()->setEntryOrder({txtFileValue[LevelBox], txtFileValue[CourseBox], txtFileValue[SchoolBox],
        dtpFileValue[FromYear], dtpFileValue[ToYear], form().memoFileValue[RemarksBox], cmdSave});
}

void frmEducation::onUnload()
{
    // The pointers belong to the boxes of this load; emptying them first means nothing reads them
    // after unload, and the next layoutEditor builds two new ones.
    dtpFileValue.clear();
    InlineSheet::onUnload();
}

void frmEducation::layoutEditor(QGridLayout *grid)
{
    using Kind = Ui::Field::Kind;
    form().row(grid, 0, Kind::Code, LevelBox);
    form().row(grid, 1, Kind::Code, CourseBox);
    form().row(grid, 2, Kind::Code, SchoolBox);

    QWidget *parent = grid->parentWidget();
    // Two slots each load, indexed by FromYear and ToYear.
    dtpFileValue.assign(2, nullptr);
    for (int i = 0; i < 2; ++i) {
        auto *box = new QLineEdit(parent);
        box->setObjectName(QStringLiteral("dtpFileValue%1").arg(i));
        // The validator admits only up to four digits, so a box holds "" or 1 to 4 digits.
        box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), box));
        box->setMaxLength(4);
        // Wide enough for five zeros in the box's font plus 14 pixels of frame.
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 14);
        box->setAlignment(Qt::AlignCenter);
        // textEdited fires only on the user's typing, not on setText, so readRow and clearEditor
        // filling the boxes do not mark the entry changed.
        connect(box, &QLineEdit::textEdited, this, [this] { form().setChanged(true); });
        dtpFileValue[std::size_t(i)] = box;
    }
    // The years share row 3; the remarks follow on row 4.
    layoutScope(grid, 3, dtpFileValue[FromYear], dtpFileValue[ToYear]);
    form().row(grid, 4, Kind::Memo, RemarksBox, 3);
}

void frmEducation::readRow(int row)
{
    InlineSheet::readRow(row);
    // A cell of "7" shows as "0007"; a cell that is not a year shows as it stands.
    for (std::size_t i = 0; i < dtpFileValue.size(); ++i)
        dtpFileValue[i]->setText(year(cell(row, QLatin1String(kYearColumns[i]))));
}

void frmEducation::clearEditor()
{
    InlineSheet::clearEditor();
    // Both boxes default to the current year, four digits, for a new entry.
    const QString current = year(QString::number(Core::Clock::today().year()));
    for (QLineEdit *box : dtpFileValue)
        box->setText(current);
}

bool frmEducation::checkEntry()
{
    // The base's checks run first; the years are checked only when it passes.
    if (!InlineSheet::checkEntry())
        return false;
    // A year half typed would be stored as typed.
    for (QLineEdit *box : dtpFileValue) {
        // Empty passes and four digits pass; "20" is refused because the validator lets partial
        // years through.
        if (!box->text().isEmpty() && box->text().size() != 4) {
            ShowMessage(
                QStringLiteral("Please enter the year with four digits, or leave it empty."), Ui::Msg::OkOnly, kTitle);
            box->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

Db::Value frmEducation::argument(const QString &column, const QString &number)
{
    // The year columns take the box text as typed, already empty or four digits after checkEntry;
    // every other column goes to the base.
    for (std::size_t i = 0; i < dtpFileValue.size(); ++i) {
        if (column == QLatin1String(kYearColumns[i]))
            return Db::Value::text(dtpFileValue[i]->text());
    }
    return InlineSheet::argument(column, number);
}
