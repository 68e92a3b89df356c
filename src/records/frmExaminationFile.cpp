/*
 * Builds the fixed setup of the modal examination entry window and hands it to
 * TrainingExaminationFile, which does the work. Each field is bound to one of the window's
 * properties, which kListProperties fills from the columns of the examination list. The title and
 * venue codes are checked against their pick lists. Saves go through an add or a correct
 * procedure. After a save, the open frmExamination list is refilled for the employee.
 */
#include "records/frmExaminationFile.h"

#include "bindora/clsBindora.h"
#include "records/frmExamination.h"
#include "server/HistoryRecordProcedures.h"
#include "shell/WindowKit.h"
#include "shell/WindowRegistry.h"

namespace {

using W = frmExaminationFile;

// The properties the list sets, each from its column of sp_GetEmployeeExamination.
const TrainingExaminationFile::Property kListProperties[] = {
    {"ExaminationExamDate", "ExamDate"},
    {"ExaminationTitle", "Examination"},
    {"ExaminationTitleCode", "ExamCode"},
    {"ExaminationVenue", "Venue"},
    {"ExaminationVenueCode", "VenueCode"},
    {"ExaminationRating", "Rating"},
    {"ExaminationRemarks", "Remarks"},
};

// The order of this list sets which box each property fills; a code field names two properties,
// its code first and then the description shown beside it.
std::vector<Ui::Field> fields()
{
    using Ui::Field;
    // Every code box here uses the same picker options, so only the pick list varies between the
    // title and the venue.
    const auto picker = [](Bindora::PickList Bindora::clsBindora::*list) {
        return Shell::PickerOf(list, Shell::PickDescription::Given, Shell::Unknown::Blank);
    };
    return {
        Field::text(W::EmployeeBox, QStringLiteral("Employee # "), {}, {})
            .readOnly()
            .column(QStringLiteral("ExaminationEmpnum")),
        Field::date(W::ExamDate, QStringLiteral("Exam Date "), {}, {}).column(QStringLiteral("ExaminationExamDate")),
        Field::code(W::TitleBox, W::TitleBox, QStringLiteral("Title / Examination Description "),
            picker(&Bindora::clsBindora::objExamTitle), {}, {})
            .maxLength(20)
            .column(QStringLiteral("ExaminationTitleCode"), QStringLiteral("ExaminationTitle")),
        Field::code(
            W::VenueBox, W::VenueBox, QStringLiteral("Venue "), picker(&Bindora::clsBindora::objExamVenue), {}, {})
            .maxLength(20)
            .column(QStringLiteral("ExaminationVenueCode"), QStringLiteral("ExaminationVenue")),
        Field::text(W::RatingBox, QStringLiteral("Rating "), {}, {})
            .maxLength(20)
            .column(QStringLiteral("ExaminationRating")),
        Field::memo(W::RemarksBox, QStringLiteral("Remarks "), {}, {})
            .maxLength(250)
            .column(QStringLiteral("ExaminationRemarks")),
    };
}

// A fresh Settings is built on each call, so each window gets its own fields and copies.
TrainingExaminationFile::Settings settings()
{
    using B = Bindora::clsBindora;
    TrainingExaminationFile::Settings s;
    s.title = QStringLiteral("Employee Examination File");
    s.caption = QStringLiteral(" Examination File");
    // A modal window of its own, centred over the main window.
    s.placement = W::Placement::TopLevel;
    // A fixed-size dialog frame with only a title bar and a close button.
    s.windowFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    s.minimumWidth = 480;
    s.fields = fields();
    // Pairs each property with its list column, as the list uses them to fill the window before
    // showing it.
    s.properties = kListProperties;
    s.wholeDescriptions = true;
    // Each entry pairs a code box with the pick list its text must be found in and the message
    // shown when it is not.
    s.codeChecks = {{W::TitleBox, &B::objExamTitle, "Invalid Examination Code. Please check."},
        {W::VenueBox, &B::objExamVenue, "Invalid Venue Code. Please check."}};
    s.table = Server::examinationTable();
    // The add procedure is for a new examination; the correct one is for an examination the list
    // already shows.
    s.addProcedure = QStringLiteral("sp_Mirrane_AddEmployeeExamination");
    s.correctProcedure = QStringLiteral("sp_Mirrane_CorrectEmployeeExamination");
    s.savedMessage = QStringLiteral("Examination File has been successfully saved.");
    s.buttons = {"Clear", "", "Save", "Close", "cmdClose"};
    // Reaches the examination list window through Shell::Form and refills it for the saved
    // employee number.
    s.fillList = [](const QString &number) { Shell::Form<frmExamination>().FillList(number); };
    return s;
}

} // namespace

// Settings are built fresh for each window, so nothing is shared between instances.
frmExaminationFile::frmExaminationFile()
    : TrainingExaminationFile(settings())
{
}
