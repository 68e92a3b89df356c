#include "records/frmExaminationFile.h"

#include "bindora/clsBindora.h"
#include "platform/db/Call.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/KeyboardMovement.h"
#include "platform/ui/MemoBox.h"
#include "records/frmExamination.h"
#include "shell/CommandGuard.h"
#include "shell/WindowKit.h"
#include "shell/WindowRegistry.h"
#include "shell/frmMainMDIMirrane.h"
#include "shell/modMirrane.h"
#include "shell/modMirraneMiscs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kTitle = QStringLiteral("Employee Examination File");

std::vector<Ui::Field> fields()
{
    using Ui::Field;
    const auto picker = [](Bindora::PickList Bindora::clsBindora::*list) {
        return Shell::PickerOf(list, Shell::PickDescription::Given, Shell::Unknown::Blank);
    };
    return {
        Field::text(0, QStringLiteral("Employee # "), {}, {}).readOnly(),
        Field::date(0, QStringLiteral("Exam Date "), {}, {}),
        Field::code(1, 1, QStringLiteral("Title / Examination Description "),
            picker(&Bindora::clsBindora::objExamTitle), {}, {})
            .maxLength(20),
        Field::code(2, 2, QStringLiteral("Venue "), picker(&Bindora::clsBindora::objExamVenue), {}, {}).maxLength(20),
        Field::text(3, QStringLiteral("Rating "), {}, {}).maxLength(20),
        Field::memo(4, QStringLiteral("Remarks "), {}, {}).maxLength(250),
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
    f.row(grid, 0, Kind::Text, 0);
    f.row(grid, 1, Kind::Date, 0);
    f.row(grid, 2, Kind::Code, 1);
    f.row(grid, 3, Kind::Code, 2);
    f.row(grid, 4, Kind::Text, 3);
    f.row(grid, 5, Kind::Memo, 4, 3);
    grid->setColumnStretch(3, 1);
    f.txtFileValue[0]->setFocusPolicy(Qt::NoFocus);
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
        m_form.txtFileValue[0]->setFocus(Qt::OtherFocusReason);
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
    f.txtFileValue[0]->setText(ExaminationEmpnum);
    // The list gives descriptions: the codes are looked up from them.
    Shell::RunCommand(kTitle, [&] {
        setCode(1, codeOf(gBuild->objExamTitle, ExaminationTitle), ExaminationTitle);
        setCode(2, codeOf(gBuild->objExamVenue, ExaminationVenue), ExaminationVenue);
    });
    f.txtFileValue[3]->setText(ExaminationRating);
    f.memoFileValue[4]->setText(ExaminationRemarks);
    f.dtpFileValue[0]->setValue(ExaminationExamDate);
    m_savedKey = ExaminationExamDate.isEmpty() && ExaminationTitle.isEmpty() ? QStringList()
                                                                             : QStringList{dateText(0), text(1)};
    f.keys()->setEntryOrder(
        {f.dtpFileValue[0], f.txtFileValue[1], f.txtFileValue[2], f.txtFileValue[3], f.memoFileValue[4], cmdSave});
    f.setChanged(false);
}

void frmExaminationFile::onUnload()
{
    cmdClose = nullptr;
    TrainingExaminationFile::onUnload();
}

bool frmExaminationFile::ValidateExamination()
{
    return checkDate(0) && checkCode(1, gBuild->objExamTitle, QStringLiteral("Invalid Examination Code. Please check."))
        && checkCode(2, gBuild->objExamVenue, QStringLiteral("Invalid Venue Code. Please check."));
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
    const QStringList key{dateText(0), text(1)};
    const bool adds = m_savedKey.isEmpty();
    const bool corrects = !adds && key != m_savedKey;
    Db::Call call(adds ? QStringLiteral("sp_Mirrane_AddEmployeeExamination")
            : corrects ? QStringLiteral("sp_Mirrane_CorrectEmployeeExamination")
                       : QStringLiteral("sp_SaveEmployeeExamination"),
        {Db::Value::text(text(0)), Db::Value::text(text(1)), Db::Value::text(dateText(0)), Db::Value::text(text(3)),
            Db::Value::text(text(2)), Db::Value::text(text(4))});
    if (corrects)
        call << Db::Value::text(m_savedKey.at(0)) << Db::Value::text(m_savedKey.at(1));
    if (!Shell::RunCommand(kTitle, [&] { SessionConnection().execute(call); }))
        return; // nothing saved: Save stays enabled
    m_savedKey = key;
    m_form.setChanged(false);
    Shell::RunCommand(kTitle, [this] { Shell::Form<frmExamination>().FillList(text(0)); });
    ShowMessage(QStringLiteral("Examination File has been successfully saved."), Ui::Msg::Information, kTitle);
}
