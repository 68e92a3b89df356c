#include "records/frmTrainingFile.h"

#include "bindora/clsBindora.h"
#include "employee/clsEmployeeProfile.h"
#include "employee/frmEmployeeList.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/KeyboardMovement.h"
#include "platform/ui/MemoBox.h"
#include "records/frmTraining.h"
#include "server/HistoryRecordProcedures.h"
#include "shell/CommandGuard.h"
#include "shell/ProgressWait.h"
#include "shell/WindowKit.h"
#include "shell/WindowRegistry.h"
#include "shell/modMirrane.h"
#include "shell/modMirraneMiscs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace {

const QString kTitle = QStringLiteral("Employee Training File");

// The properties the list sets, each from its column of sp_GetEmployeeTraining; the
// flags with the check boxes that show them.
using W = frmTrainingFile;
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

std::vector<Ui::Field> fields()
{
    using Shell::PickerOf;
    using Ui::Field;
    const auto picker = [](Bindora::PickList Bindora::clsBindora::*list) {
        return PickerOf(list, Shell::PickDescription::Given, Shell::Unknown::Blank);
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

QString flag(const QCheckBox *box)
{
    return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

frmTrainingFile::frmTrainingFile()
    : TrainingExaminationFile(Placement::Child, fields(), kTitle)
{
    setWindowTitle(QStringLiteral(" Training File Details"));
    // A fixed dialog border: no minimise or maximise box.
    setFrameFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

void frmTrainingFile::layoutFields(QWidget *body)
{
    using Kind = Ui::Field::Kind;
    Ui::FieldForm &f = m_form;
    auto *outer = new QVBoxLayout(body);
    auto *top = new QHBoxLayout;
    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(3);
    f.row(grid, 0, Kind::Text, EmployeeBox);
    f.row(grid, 1, Kind::Date, StartDate);
    f.row(grid, 2, Kind::Date, EndDate);
    f.row(grid, 3, Kind::Code, TitleBox);
    f.row(grid, 4, Kind::Code, VenueBox);
    f.row(grid, 5, Kind::Code, ConductorBox);
    f.row(grid, 6, Kind::Text, SONumberBox);
    f.row(grid, 7, Kind::Text, SOYearBox);
    f.row(grid, 8, Kind::Text, HoursBox);
    f.row(grid, 9, Kind::Memo, RemarksBox, 3);
    grid->setColumnStretch(3, 1);
    // The S.O. number travels with the training but is not shown.
    f.txtFileValue[SONumberBox]->hide();
    if (auto *label = qobject_cast<QLabel *>(grid->itemAtPosition(6, 0)->widget()))
        label->hide();
    f.txtFileValue[EmployeeBox]->setFocusPolicy(Qt::NoFocus);
    top->addLayout(grid, 1);

    auto *flags = new QGroupBox(body);
    flags->setObjectName(QStringLiteral("fmeIndicator"));
    auto *flagsLayout = new QVBoxLayout(flags);
    chkIndicator.assign(IndicatorCount, nullptr);
    const char *captions[]
        = {"COMMON Training", "BASIC Departmental Training", "Company Paid Training", "Advance Departmental Training"};
    for (int i = 0; i < IndicatorCount; ++i) {
        auto *check = new QCheckBox(QLatin1String(captions[i]), flags);
        check->setObjectName(QStringLiteral("chkIndicator%1").arg(i));
        connect(check, &QCheckBox::clicked, this, [this] { enableSave(true); });
        chkIndicator[std::size_t(i)] = check;
    }
    // "Advance Departmental Training" stands third.
    for (int i : {CommonCheck, BasicCheck, AdvanceCheck, PaidCheck})
        flagsLayout->addWidget(chkIndicator[std::size_t(i)]);
    flagsLayout->addStretch(1);
    top->addWidget(flags, 0, Qt::AlignTop);
    outer->addLayout(top, 1);

    auto *buttons = new QHBoxLayout;
    cmdClear = new QPushButton(QStringLiteral(" F7 - Clear"), body);
    cmdClear->setObjectName(QStringLiteral("cmdClear"));
    cmdMultipleSave = new QPushButton(QStringLiteral("F4 - Multiple Save"), body);
    cmdMultipleSave->setObjectName(QStringLiteral("cmdMultipleSave"));
    cmdSave = new QPushButton(QStringLiteral("   F2 - Save"), body);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdCancel = new QPushButton(QStringLiteral(" ESC - Close"), body);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addWidget(cmdClear);
    buttons->addStretch(1);
    for (QPushButton *b : {cmdMultipleSave, cmdSave, cmdCancel}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    cmdClear->setAutoDefault(false);
    outer->addLayout(buttons);

    connect(cmdSave, &QPushButton::clicked, this, &frmTrainingFile::Save);
    connect(cmdMultipleSave, &QPushButton::clicked, this, &frmTrainingFile::MultipleSave);
    connect(cmdCancel, &QPushButton::clicked, this, &frmTrainingFile::ConfirmExit);
    connect(cmdClear, &QPushButton::clicked, this, [this] {
        ClearFields();
        m_form.txtFileValue[EmployeeBox]->setFocus(Qt::OtherFocusReason);
    });
    // Multiple Save is enabled and disabled with Save.
    connect(&m_form, &Ui::FieldForm::changed, body, [this] { enableSave(true); });
    body->setMinimumWidth(560);
}

bool frmTrainingFile::windowKey(QKeyEvent *event)
{
    if (event->modifiers() != Qt::NoModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_F2:
        Save();
        return true;
    case Qt::Key_F4:
        MultipleSave();
        return true;
    case Qt::Key_F7:
        ClearFields();
        return true;
    default:
        return false;
    }
}

void frmTrainingFile::onLoad()
{
    Ui::FieldForm &f = m_form;
    // The fields read the properties the list set, by name: each code box its code and
    // the description beside it.
    f.loadRow([this](const QString &member) { return property(member.toLatin1().constData()).toString(); });
    for (const Property &flag : kListProperties) {
        if (flag.check >= 0)
            chkIndicator[std::size_t(flag.check)]->setChecked(
                property(flag.name).toString().trimmed() == QLatin1String("1"));
    }
    m_savedKey = TrainingStartDate.isEmpty() && TrainingTitleCode.isEmpty() ? QStringList() : shownKey();
    f.keys()->setEntryOrder({f.dtpFileValue[StartDate], f.dtpFileValue[EndDate], f.txtFileValue[TitleBox],
        f.txtFileValue[VenueBox], f.txtFileValue[ConductorBox], f.txtFileValue[SOYearBox], f.txtFileValue[HoursBox],
        f.memoFileValue[RemarksBox], chkIndicator[CommonCheck], chkIndicator[BasicCheck], chkIndicator[PaidCheck],
        cmdSave});
    enableSave(false);
}

void frmTrainingFile::onActivate()
{
    Shell::PlaceOnMainWindow(*this, 4);
}

void frmTrainingFile::onUnload()
{
    chkIndicator.clear();
    cmdMultipleSave = nullptr;
    cmdCancel = nullptr;
    TrainingExaminationFile::onUnload();
    // Whatever closes the entry window brings the list back.
    auto &list = Shell::Form<frmTraining>();
    if (list.isLoaded())
        list.Show();
}

void frmTrainingFile::enableSave(bool on)
{
    if (!cmdSave)
        return;
    m_form.setChanged(on);
    cmdMultipleSave->setEnabled(on);
}

void frmTrainingFile::ClearFields()
{
    // What is typed next is a training of its own.
    m_savedKey.clear();
    TrainingExaminationFile::ClearFields();
    for (QCheckBox *check : chkIndicator) {
        if (check->isChecked()) {
            check->setChecked(false);
            enableSave(true);
        }
    }
}

bool frmTrainingFile::ValidateTraining()
{
    return checkDate(StartDate) && checkDate(EndDate)
        && checkCode(TitleBox, gBuild->objTrainingTitle, QStringLiteral("Invalid Training Code. Please check."))
        && checkCode(VenueBox, gBuild->objTrainingVenue, QStringLiteral("Invalid Venue Code. Please check."))
        && checkCode(ConductorBox, gBuild->objTrainingCon, QStringLiteral("Invalid Conductor Code. Please check."));
}

std::span<const TrainingExaminationFile::Property> frmTrainingFile::listProperties() const
{
    return kListProperties;
}

const Server::TableDeclaration &frmTrainingFile::table() const
{
    static const Server::TableDeclaration declared = Server::trainingTable();
    return declared;
}

QString frmTrainingFile::columnValue(const QString &column) const
{
    const Property *shown = propertyOf(column);
    if (shown && shown->check >= 0)
        return flag(chkIndicator[std::size_t(shown->check)]);
    return TrainingExaminationFile::columnValue(column);
}

Db::Call frmTrainingFile::onScreenCall() const
{
    // The training shown under another start date or title replaces the one it was
    // opened as (or last saved as), named after the save's values, rather than being
    // saved beside it; under its own key it is corrected too, only while it is there
    // as saved.
    if (m_savedKey.isEmpty())
        return saveCall(table().save.name, text(EmployeeBox));
    Db::Call call = saveCall(QStringLiteral("sp_Mirrane_CorrectEmployeeTraining"), text(EmployeeBox));
    for (const QString &value : m_savedKey)
        call << Db::Value::text(value);
    return call;
}

void frmTrainingFile::fillList()
{
    Shell::Form<frmTraining>().FillList(text(EmployeeBox));
}

void frmTrainingFile::Save()
{
    if (!isLoaded())
        return;
    bool valid = false;
    Shell::RunCommand(kTitle, [&] { valid = ValidateTraining(); });
    if (!valid)
        return;
    if (ShowMessage(QStringLiteral("Are you sure you want to save?"), Ui::Msg::YesNo, kTitle) != Ui::Msg::AnswerYes)
        return;
    const bool wasChanged = m_form.isChanged();
    enableSave(false);
    // A new training is added: it never replaces a training that is there.
    const QStringList key = shownKey();
    const Db::Call call = m_savedKey.isEmpty()
        ? saveCall(QStringLiteral("sp_Mirrane_AddEmployeeTraining"), text(EmployeeBox))
        : onScreenCall();
    if (!Shell::RunCommand(kTitle, [&] { SessionConnection().execute(call); })) {
        // Nothing was saved: the entry keeps its unsaved state.
        enableSave(wasChanged);
        return;
    }
    m_savedKey = key;
    Shell::RunCommand(kTitle, [this] { fillList(); });
    ShowMessage(QStringLiteral("Training File has been successfully saved."), Ui::Msg::Information, kTitle);
}

void frmTrainingFile::MultipleSave()
{
    if (!isLoaded())
        return;
    enableSave(false);
    Shell::RunCommand(kTitle, [this] { runMultipleSave(); });
}

void frmTrainingFile::runMultipleSave()
{
    if (!ValidateTraining())
        return;

    // The employees to save it for, picked in the employee selection list.
    auto &picker = Shell::Form<frmEmployeeList>();
    Hide();
    {
        ShowProgressWait(this, QStringLiteral("Please wait while refreshing employee list"), false);
        const auto hide = qScopeGuard([this] { HideProgressWait(this, false); });
        picker.Load();
        picker.RefreshList();
        picker.setShowSelectedOnly(false);
    }
    picker.setSourceForm(this);
    picker.setMode(frmEmployeeList::kPicker);
    // "Close" leaves no selection behind: nothing to save.
    picker.setSelections({});
    picker.ShowModal();
    Show();
    const QStringList picked = picker.Selections();
    if (picked.isEmpty())
        return;
    if (ShowMessage(QStringLiteral("Are you sure you want to save?"), Ui::Msg::YesNo, kTitle) != Ui::Msg::AnswerYes)
        return;

    // The employee on screen first, without a question, and only once; a training opened
    // and given another key is corrected, as by Save.
    const QString onScreen = text(EmployeeBox);
    SessionConnection().execute(onScreenCall());
    if (!m_savedKey.isEmpty())
        m_savedKey = shownKey();
    {
        ShowProgressWait(this, QStringLiteral("Please wait while saving this employee batch"), true);
        const auto hide = qScopeGuard([this] { HideProgressWait(this, true); });
        for (const QString &number : picked) {
            if (number == onScreen)
                continue;
            const Db::Call call = saveCall(table().save.name, number);
            clsEmployeeProfile &profile = gEmployeeProfile();
            profile.GetEmployeeProfile(number);
            const QString name = profile.Lastname() + QStringLiteral(", ") + profile.Firstname();
            if (ShowMessage(QStringLiteral("Do you wish to save this training to ") + name,
                    Ui::Msg::Information + Ui::Msg::YesNo, QStringLiteral("Calvor Program"))
                != Ui::Msg::AnswerYes)
                continue;
            SetProgressText(QStringLiteral("Saving training record for employee ") + name + QStringLiteral("..."));
            SessionConnection().execute(call);
        }
    }
    ShowMessage(QStringLiteral("Training File has been successfully saved."), Ui::Msg::Information, kTitle);
    fillList();
}
