/*
 * Configures the shared TrainingExaminationFile base for trainings; the entry behaviour itself is
 * in that base. kListProperties pairs each property with its list column. fields() declares the
 * boxes and the columns that feed them. settings() combines these with the check-box flags, the
 * code checks, the add and correct procedures, the function keys and two callbacks into
 * frmTraining. One callback refills the list after a save, and the other shows the list again when
 * this window unloads.
 */
#include "records/frmTrainingFile.h"

#include "bindora/clsBindora.h"
#include "records/frmTraining.h"
#include "server/HistoryRecordProcedures.h"
#include "shell/WindowKit.h"
#include "shell/WindowRegistry.h"

namespace {

using W = frmTrainingFile;

// The properties the list sets, each from its column of sp_GetEmployeeTraining; the
// flags with the check boxes that show them.
const TrainingExaminationFile::Property kListProperties[] = {
    {"TrainingStartDate", "StartDate"},
    {"TrainingEndDate", "EndDate"},
    {"TrainingTitle", "Title"},
    {"TrainingTitleCode", "TitleCode"},
    {"TrainingVenue", "Venue"},
    {"TrainingVenueCode", "VenueCode"},
    {"TrainingConductedBy", "ConductedBy"},
    {"TrainingConductorCode", "ConCode"},
    {"TrainingSONumber", "SONumber"},
    {"TrainingSOYear", "SOYear"},
    {"TrainingHours", "Hours"},
    {"TrainingRemarks", "Remarks"},
    {"TrainingRequired", "Common", W::CommonCheck},
    {"TrainingCompleted", "Basic", W::BasicCheck},
    {"TrainingPaid", "Paid", W::PaidCheck},
    {"AdvanceTraining", "Advance", W::AdvanceCheck},
};

// Each field links a box number to its label and to the property that fills it. A code field names
// two properties: the code, then the description shown beside it.
std::vector<Ui::Field> fields()
{
    using Ui::Field;
    // All three code fields share one picker setup, with the description as given and a blank for
    // an unknown code. Only the Bindora list differs.
    const auto picker = [](Bindora::PickList Bindora::clsBindora::*list) {
        return Shell::PickerOf(list, Shell::PickDescription::Given, Shell::Unknown::Blank);
    };
    return {
        Field::text(W::EmployeeBox, QStringLiteral("Employee # "), {}, {})
            .readOnly()
            .column(QStringLiteral("TrainingEmpnum")),
        Field::date(W::StartDate, QStringLiteral("Start Date "), {}, {}).column(QStringLiteral("TrainingStartDate")),
        Field::date(W::EndDate, QStringLiteral("End Date "), {}, {}).column(QStringLiteral("TrainingEndDate")),
        Field::code(W::TitleBox, W::TitleBox, QStringLiteral("Title / Course Description "),
            picker(&Bindora::clsBindora::objTrainingTitle), {}, {})
            .maxLength(20)
            .column(QStringLiteral("TrainingTitleCode"), QStringLiteral("TrainingTitle")),
        Field::code(
            W::VenueBox, W::VenueBox, QStringLiteral("Venue "), picker(&Bindora::clsBindora::objTrainingVenue), {}, {})
            .maxLength(20)
            .column(QStringLiteral("TrainingVenueCode"), QStringLiteral("TrainingVenue")),
        Field::code(W::ConductorBox, W::ConductorBox, QStringLiteral("Conducted by "),
            picker(&Bindora::clsBindora::objTrainingCon), {}, {})
            .maxLength(20)
            .column(QStringLiteral("TrainingConductorCode"), QStringLiteral("TrainingConductedBy")),
        Field::text(W::SONumberBox, QStringLiteral("SO Number "), {}, {})
            .maxLength(30)
            .column(QStringLiteral("TrainingSONumber")),
        Field::text(W::SOYearBox, QStringLiteral("SO Year "), {}, {})
            .maxLength(10)
            .column(QStringLiteral("TrainingSOYear")),
        Field::text(W::HoursBox, QStringLiteral("Training Hours "), {}, {})
            .maxLength(20)
            .column(QStringLiteral("TrainingHours")),
        Field::memo(W::RemarksBox, QStringLiteral("Remarks "), {}, {})
            .maxLength(250)
            .column(QStringLiteral("TrainingRemarks")),
    };
}

TrainingExaminationFile::Settings settings()
{
    using B = Bindora::clsBindora;
    using Base = TrainingExaminationFile;
    TrainingExaminationFile::Settings s;
    s.title = QStringLiteral("Employee Training File");
    s.caption = QStringLiteral(" Training File Details");
    s.placement = W::Placement::Child;
    s.topDivisor = 4;
    // A fixed dialog border: no minimise or maximise box.
    s.windowFlags
        = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    s.minimumWidth = 560;
    s.fields = fields();
    // Four of these properties also carry the index of the check box that shows them, so a "0" or
    // "1" from the list sets that box.
    s.properties = kListProperties;
    // "Advance Departmental Training" stands third; Enter passes it by.
    s.flags = {{W::CommonCheck, "COMMON Training"}, {W::BasicCheck, "BASIC Departmental Training"},
        {W::AdvanceCheck, "Advance Departmental Training", false}, {W::PaidCheck, "Company Paid Training"}};
    // The S.O. number travels with the training but is not shown.
    s.hiddenBoxes = {W::SONumberBox};
    // Each code box is checked against the same Bindora list its picker uses; a code not found
    // there shows the message given here.
    s.codeChecks = {{W::TitleBox, &B::objTrainingTitle, "Invalid Training Code. Please check."},
        {W::VenueBox, &B::objTrainingVenue, "Invalid Venue Code. Please check."},
        {W::ConductorBox, &B::objTrainingCon, "Invalid Conductor Code. Please check."}};
    // The same table declaration supplies the remove procedure that frmTraining uses for Delete.
    s.table = Server::trainingTable();
    // A new training goes through the add procedure; a training opened for edit goes through the
    // correct procedure.
    s.addProcedure = QStringLiteral("sp_Mirrane_AddEmployeeTraining");
    s.correctProcedure = QStringLiteral("sp_Mirrane_CorrectEmployeeTraining");
    s.savedMessage = QStringLiteral("Training File has been successfully saved.");
    s.buttons = {" F7 - Clear", "F4 - Multiple Save", "   F2 - Save", " ESC - Close", "cmdCancel"};
    s.multipleSave = {"Do you wish to save this training to ", "Saving training record for employee "};
    // F2, F4 and F7 run the base's Save, MultipleSave and ClearFields.
    s.keys = {{Qt::Key_F2, &Base::Save}, {Qt::Key_F4, &Base::MultipleSave}, {Qt::Key_F7, &Base::ClearFields}};
    // After a save, the list is read again for the given employee number.
    s.fillList = [](const QString &number) { Shell::Form<frmTraining>().FillList(number); };
    // Whatever closes the entry window brings the list back.
    s.unloaded = [] {
        auto &list = Shell::Form<frmTraining>();
        // The list is shown again only if it is still loaded; if it has been unloaded, closing
        // this window shows nothing.
        if (list.isLoaded())
            list.Show();
    };
    return s;
}

} // namespace

frmTrainingFile::frmTrainingFile()
    : TrainingExaminationFile(settings())
{
}
