#include "records/frmExaminationFile.h"

#include "bindora/clsBindora.h"
#include "platform/db/Call.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/KeyboardMovement.h"
#include "platform/ui/MemoBox.h"
#include "records/frmExamination.h"
#include "server/HistoryRecordProcedures.h"
#include "shell/CommandGuard.h"
#include "shell/WindowKit.h"
#include "shell/WindowRegistry.h"
#include "shell/frmMainMDIMirrane.h"
#include "shell/modMirrane.h"
#include "shell/modMirraneMiscs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kTitle = QStringLiteral("Employee Examination File");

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

std::vector<Ui::Field> fields()
{
    using Ui::Field;
    const auto picker = [](Bindora::PickList Bindora::clsBindora::*list) {
        return Shell::PickerOf(list, Shell::PickDescription::Given, Shell::Unknown::Blank);
    };
    using W = frmExaminationFile;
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

} // namespace

frmExaminationFile::frmExaminationFile()
    : TrainingExaminationFile(Placement::TopLevel, fields(), kTitle)
{
    setWindowTitle(QStringLiteral(" Examination File"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

void frmExaminationFile::layoutFields(QWidget *body)
{
    using Kind = Ui::Field::Kind;
    Ui::FieldForm &f = m_form;
    auto *outer = new QVBoxLayout(body);
    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(3);
    f.row(grid, 0, Kind::Text, EmployeeBox);
    f.row(grid, 1, Kind::Date, ExamDate);
    f.row(grid, 2, Kind::Code, TitleBox);
    f.row(grid, 3, Kind::Code, VenueBox);
    f.row(grid, 4, Kind::Text, RatingBox);
    f.row(grid, 5, Kind::Memo, RemarksBox, 3);
    grid->setColumnStretch(3, 1);
    // An examination's or a venue's description reads on one line, whole: the window
    // widens to the longest one rather than wrapping it out of its row.
    for (int box : {TitleBox, VenueBox}) {
        QLabel *description = f.lblDescription[std::size_t(box)];
        description->setWordWrap(false);
        description->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    }
    f.txtFileValue[EmployeeBox]->setFocusPolicy(Qt::NoFocus);
    outer->addLayout(grid, 1);

    auto *buttons = new QHBoxLayout;
    cmdClear = new QPushButton(QStringLiteral("Clear"), body);
    cmdClear->setObjectName(QStringLiteral("cmdClear"));
    cmdSave = new QPushButton(QStringLiteral("Save"), body);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdClose = new QPushButton(QStringLiteral("Close"), body);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    buttons->addWidget(cmdClear);
    buttons->addStretch(1);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    for (QPushButton *b : {cmdClear, cmdSave, cmdClose})
        b->setAutoDefault(false);
    outer->addLayout(buttons);

    connect(cmdSave, &QPushButton::clicked, this, &frmExaminationFile::Save);
    connect(cmdClose, &QPushButton::clicked, this, &frmExaminationFile::ConfirmExit);
    connect(cmdClear, &QPushButton::clicked, this, [this] {
        ClearFields();
        m_form.txtFileValue[EmployeeBox]->setFocus(Qt::OtherFocusReason);
    });
    body->setMinimumWidth(480);
}

void frmExaminationFile::onLoad()
{
    if (frmMainMDIMirrane::exists()) {
        const QWidget &main = frmMainMDIMirrane::instance();
        move(main.x() + (main.width() - width()) / 2, main.y() + (main.height() - height()) / 2);
    }
    Ui::FieldForm &f = m_form;
    // The fields read the properties the list set, by name: each code box its code and
    // the description beside it.
    f.loadRow([this](const QString &member) { return property(member.toLatin1().constData()).toString(); });
    m_savedKey = ExaminationExamDate.isEmpty() && ExaminationTitleCode.isEmpty() ? QStringList() : shownKey();
    f.keys()->setEntryOrder({f.dtpFileValue[ExamDate], f.txtFileValue[TitleBox], f.txtFileValue[VenueBox],
        f.txtFileValue[RatingBox], f.memoFileValue[RemarksBox], cmdSave});
    f.setChanged(false);
}

std::span<const TrainingExaminationFile::Property> frmExaminationFile::listProperties() const
{
    return kListProperties;
}

const Server::TableDeclaration &frmExaminationFile::table() const
{
    static const Server::TableDeclaration declared = Server::examinationTable();
    return declared;
}

void frmExaminationFile::onUnload()
{
    cmdClose = nullptr;
    TrainingExaminationFile::onUnload();
}

bool frmExaminationFile::ValidateExamination()
{
    return checkDate(ExamDate)
        && checkCode(TitleBox, gBuild->objExamTitle, QStringLiteral("Invalid Examination Code. Please check."))
        && checkCode(VenueBox, gBuild->objExamVenue, QStringLiteral("Invalid Venue Code. Please check."));
}

void frmExaminationFile::ClearFields()
{
    // What is typed next is an examination of its own.
    m_savedKey.clear();
    TrainingExaminationFile::ClearFields();
}

void frmExaminationFile::Save()
{
    if (!isLoaded())
        return;
    bool valid = false;
    Shell::RunCommand(kTitle, [&] { valid = ValidateExamination(); });
    if (!valid)
        return;
    if (ShowMessage(QStringLiteral("Are you sure you want to save?"), Ui::Msg::YesNo, kTitle) != Ui::Msg::AnswerYes)
        return;
    // A new examination is added: it never replaces an examination that is there. The
    // one shown under another date or examination replaces the one it was opened as (or
    // last saved as), named after the six values, rather than being saved beside it.
    const QStringList key = shownKey();
    const bool adds = m_savedKey.isEmpty();
    // One saved under its own key is corrected too: only while it is there as saved.
    const bool corrects = !adds;
    Db::Call call = saveCall(adds ? QStringLiteral("sp_Mirrane_AddEmployeeExamination")
            : corrects            ? QStringLiteral("sp_Mirrane_CorrectEmployeeExamination")
                                  : table().save.name,
        text(EmployeeBox));
    if (corrects) {
        for (const QString &value : std::as_const(m_savedKey))
            call << Db::Value::text(value);
    }
    if (!Shell::RunCommand(kTitle, [&] { SessionConnection().execute(call); }))
        return; // nothing saved: Save stays enabled
    m_savedKey = key;
    m_form.setChanged(false);
    Shell::RunCommand(kTitle, [this] { Shell::Form<frmExamination>().FillList(text(EmployeeBox)); });
    ShowMessage(QStringLiteral("Examination File has been successfully saved."), Ui::Msg::Information, kTitle);
}
