#include "records/frmMedicalRecord.h"

#include "bindora/clsBindora.h"
#include "employee/ProfileHeader.h"
#include "employee/clsEmployeeProfile.h"
#include "platform/core/Clock.h"
#include "platform/core/Convert.h"
#include "platform/db/Call.h"
#include "platform/db/Connection.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MemoBox.h"
#include "platform/ui/Named.h"
#include "server/HistoryRecordProcedures.h"
#include "server/RecordVersion.h"
#include "shell/CommandGuard.h"
#include "shell/WindowKit.h"
#include "shell/modGridFunctions.h"
#include "shell/modMirrane.h"
#include "shell/modMirraneMiscs.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kTitle = QStringLiteral("Medical Record Profile");
// Every column of the list but the version of its lines.
const QString kAllColumns = QStringLiteral("(0)(1)(2)(3)(4)(5)(6)");

Shell::RecordFrameSettings declared()
{
    Shell::RecordFrameSettings s;
    s.caption = QStringLiteral(" Medical Record");
    s.title = kTitle;
    s.emptyMessage = QStringLiteral("There are no registered employees for this Department.");
    s.topDivisor = 4;
    s.individualKey = QStringLiteral("keyEmployeesMedicalRecordIndividual");
    s.departmentKey = QStringLiteral("keyEmployeesMedicalRecordDepartment");
    s.individualButton = 3;
    s.departmentButton = 2;
    s.walkKeys = Shell::WalkKeys::CtrlPage;
    s.records = [](const QString &number) { return gEmployeeProfile().GetMedicalRecord(number); };
    s.visibleColumns = kAllColumns;
    s.listCaption = QStringLiteral(" List of MedRec (");
    s.header = ProfileHeaderOf;
    s.actionKeys
        = {{Qt::CTRL | Qt::Key_A, QStringLiteral("keyAdd")}, {Qt::CTRL | Qt::Key_D, QStringLiteral("keyDelete")}};
    return s;
}

// The table the editor saves into, as the server declares it.
const Server::TableDeclaration &declaredTable()
{
    static const Server::TableDeclaration table = Server::medicalRecordTable();
    return table;
}

// The editor's fields, each named after its column of the table and of the list.
std::vector<Ui::Field> fields()
{
    using Ui::Field;
    return {
        Field::code(frmMedicalRecord::RecordCodeBox, frmMedicalRecord::RecordCodeBox, QStringLiteral("Record Code "),
            Shell::PickerOf(&Bindora::clsBindora::objMedType, Shell::PickDescription::Given, Shell::Unknown::Blank), {},
            {})
            .maxLength(20)
            .column(QStringLiteral("MedCode"), QStringLiteral("RecordType")),
        Field::memo(frmMedicalRecord::DescriptionBox, QStringLiteral("Description "), {}, {})
            .maxLength(250)
            .column(QStringLiteral("Description")),
        Field::date(frmMedicalRecord::FromDate, QStringLiteral("From"), {}, {}).column(QStringLiteral("DateFrom")),
        Field::date(frmMedicalRecord::ToDate, QStringLiteral("To"), {}, {}).column(QStringLiteral("DateTo")),
        Field::memo(frmMedicalRecord::StatusBox, QStringLiteral("Status "), {}, {})
            .maxLength(250)
            .column(QStringLiteral("Status")),
    };
}

} // namespace

frmMedicalRecord::frmMedicalRecord()
    : RecordFrame(declared(), fields())
    , m_version(Server::versionName(declaredTable()), &loadedEmployee())
{
}

void frmMedicalRecord::buildContent(QWidget *area)
{
    auto *layout = new QHBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *commands = new QVBoxLayout;
    cmdAddMedicalRecord = new QPushButton(QStringLiteral("Add"), area);
    cmdAddMedicalRecord->setObjectName(QStringLiteral("cmdAddMedicalRecord"));
    cmdRemoveMedicalRecord = new QPushButton(QStringLiteral("Remove"), area);
    cmdRemoveMedicalRecord->setObjectName(QStringLiteral("cmdRemoveMedicalRecord"));
    for (QPushButton *button : {cmdAddMedicalRecord, cmdRemoveMedicalRecord}) {
        button->setAutoDefault(false);
        commands->addWidget(button);
    }
    commands->addStretch(1);
    connect(cmdAddMedicalRecord, &QPushButton::clicked, this, [this] { PopupClick(QStringLiteral("keyAdd")); });
    connect(cmdRemoveMedicalRecord, &QPushButton::clicked, this, [this] { PopupClick(QStringLiteral("keyDelete")); });

    auto *editor = new QGroupBox(QStringLiteral(" Modification Details "), area);
    editor->setObjectName(QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(editor);
    grid->setVerticalSpacing(3);
    Ui::FieldForm &f = form();
    using Kind = Ui::Field::Kind;
    f.row(grid, 0, Kind::Code, RecordCodeBox);
    f.row(grid, 1, Kind::Memo, DescriptionBox, 3);
    auto *scope = new QHBoxLayout;
    grid->addWidget(Ui::namedLabel(QStringLiteral("Scope "), QStringLiteral("lblScope"), editor), 2, 0, Qt::AlignRight);
    for (int i : {FromDate, ToDate}) {
        QWidget *box = f.control(Kind::Date, i);
        box->setParent(editor);
        scope->addWidget(f.caption(Kind::Date, i, editor));
        scope->addWidget(box);
    }
    scope->addStretch(1);
    grid->addLayout(scope, 2, 1, 1, 3);
    f.row(grid, 3, Kind::Memo, StatusBox, 3);
    cmdSaveMedicalRecord = new QPushButton(QStringLiteral("&Save"), editor);
    cmdSaveMedicalRecord->setObjectName(QStringLiteral("cmdSaveMedicalRecord"));
    cmdSaveMedicalRecord->setAutoDefault(false);
    connect(cmdSaveMedicalRecord, &QPushButton::clicked, this, &frmMedicalRecord::SaveRecord);
    grid->addWidget(cmdSaveMedicalRecord, 4, 3, Qt::AlignRight);
    grid->setColumnStretch(3, 1);

    layout->addLayout(commands);
    layout->addWidget(editor, 1);

    f.setSaveButton(cmdSaveMedicalRecord);
}

void frmMedicalRecord::onLoad()
{
    // The editor starts empty with Save and Remove disabled; the list's clicks load rows.
    connect(mshList, &Ui::FlexGrid::cellClicked, this, [this] { LoadRow(); });
    mshList->setWrapsLines(true);
    mshList->setHeadingWords({{QStringLiteral("RecordType"), QStringLiteral("Record Type")},
        {QStringLiteral("DateFrom"), QStringLiteral("From")}, {QStringLiteral("DateTo"), QStringLiteral("To")},
        {QStringLiteral("MedCode"), QStringLiteral("Code")}, {QStringLiteral("EmpNum"), QStringLiteral("Emp #")}});
    RecordFrame::onLoad();
    // The keyboard of the window is made after its content: the entry order goes now.
    Ui::FieldForm &f = form();
    f.keys()->setEntryOrder({f.txtFileValue[RecordCodeBox], f.memoFileValue[DescriptionBox], f.dtpFileValue[FromDate],
        f.dtpFileValue[ToDate], f.memoFileValue[StatusBox], cmdSaveMedicalRecord});
    // The editing flag: a date change enables Save; a change of a text box only while
    // the record code is filled.
    const auto textChanged = [this] {
        if (!txtFileValue[RecordCodeBox]->text().isEmpty())
            m_saveWanted = true;
        form().setChanged(m_saveWanted);
    };
    connect(f.txtFileValue[RecordCodeBox], &QLineEdit::textChanged, this, textChanged);
    for (int i : {DescriptionBox, StatusBox})
        connect(f.memoFileValue[std::size_t(i)], &QPlainTextEdit::textChanged, this, textChanged);
    for (int i : {FromDate, ToDate}) {
        connect(f.dtpFileValue[std::size_t(i)], &QLineEdit::textChanged, this, [this] {
            m_saveWanted = true;
            form().setChanged(true);
        });
    }
    setSaved();
    cmdRemoveMedicalRecord->setEnabled(false);
}

void frmMedicalRecord::employeeLoaded(const QString &)
{
    // Another employee: nothing of the previous one's editor may be saved or removed
    // under this one.
    txtFileValue[RecordCodeBox]->clear();
    for (int i : {DescriptionBox, StatusBox})
        form().memoFileValue[std::size_t(i)]->clear();
    form().lblDescription[RecordCodeBox]->clear();
    for (int i : {FromDate, ToDate})
        form().dtpFileValue[std::size_t(i)]->setValue(QString());
    IsNewEntry = false;
    forgetRow();
    setSaved();
}

void frmMedicalRecord::setSaved()
{
    m_saveWanted = false;
    form().setChanged(false);
}

void frmMedicalRecord::forgetRow()
{
    LoadedCode.clear();
    LoadedDate.clear();
    if (cmdRemoveMedicalRecord)
        cmdRemoveMedicalRecord->setEnabled(false);
}

void frmMedicalRecord::recordAction(const QString &key)
{
    if (key == QLatin1String("keyAdd"))
        AddRecord();
    else if (key == QLatin1String("keyDelete"))
        RemoveRecord();
}

void frmMedicalRecord::fillList()
{
    FillGrid(*mshList, gEmployeeProfile().GetMedicalRecord(txtFileValue[0]->text()), kAllColumns, QString());
}

void frmMedicalRecord::LoadRow()
{
    if (!isLoaded() || IsNewEntry || !mshList->isEnabled() || mshList->Rows() < 2)
        return;
    const int row = mshList->Row();
    if (row < 1)
        return;
    const auto cell = [&](const QString &column) { return mshList->cellText(row, column); };
    form().loadRow(cell);
    LoadedCode = cell(QStringLiteral("MedCode"));
    LoadedDate = cell(QStringLiteral("DateFrom"));
    m_version.load(versionKey(loadedKey()), cell(QStringLiteral("RowVersion")));
    setSaved();
    cmdRemoveMedicalRecord->setEnabled(true);
}

void frmMedicalRecord::ClearEntry()
{
    Ui::FieldForm &f = form();
    txtFileValue[RecordCodeBox]->clear();
    for (int i : {DescriptionBox, StatusBox})
        f.memoFileValue[std::size_t(i)]->clear();
    f.lblDescription[RecordCodeBox]->clear();
    const QString today = Core::formatDate(Core::Clock::today());
    for (int i : {FromDate, ToDate})
        f.dtpFileValue[std::size_t(i)]->setValue(today);
}

void frmMedicalRecord::AddRecord()
{
    if (!isLoaded())
        return;
    IsNewEntry = true;
    // The editor no longer shows the row that Remove would delete.
    forgetRow();
    ClearEntry();
    form().setChanged(true);
    txtFileValue[RecordCodeBox]->setFocus(Qt::OtherFocusReason);
}

void frmMedicalRecord::SaveRecord()
{
    if (!isLoaded())
        return;
    Ui::FieldForm &f = form();
    if (txtFileValue[RecordCodeBox]->text().isEmpty()) {
        ShowMessage(QStringLiteral("Please enter the LEVEL of the Medical Record entry."), Ui::Msg::OkOnly, kTitle);
        txtFileValue[RecordCodeBox]->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A code that is no medical record type would be saved as a record nobody can read.
    bool known = false;
    if (!Shell::RunCommand(kTitle, [&] {
            known = gBuild->objMedType.GetItem(txtFileValue[RecordCodeBox]->text()) != QLatin1String("UNKNOWN");
        }))
        return;
    if (!known) {
        ShowMessage(QStringLiteral("Invalid Record Code. Please check."), Ui::Msg::OkOnly, kTitle);
        txtFileValue[RecordCodeBox]->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A date half typed or impossible is refused; a blank one is saved as none.
    if (!f.checkFields(kTitle))
        return;
    const Server::TableDeclaration &table = declaredTable();
    const QString number = txtFileValue[0]->text();
    // A new record is added: it never replaces a record that is there. The record in the
    // editor saved under another code or From date replaces the one it was loaded from,
    // which the call names after the save's values, rather than being saved beside it.
    const QStringList key = shownKey();
    const bool adds = IsNewEntry || LoadedCode.isEmpty();
    // A record saved under its own key is corrected too: only while it is there as loaded.
    const bool corrects = !adds;
    Db::Call call = table.call(adds ? QStringLiteral("sp_Mirrane_AddEmployeeMedicalRecord")
            : corrects              ? QStringLiteral("sp_Mirrane_CorrectEmployeeMedicalRecord")
                                    : table.save.name,
        table.save.arguments, number, [this](const QString &column) { return entryValue(column); });
    if (corrects) {
        for (const QString &value : loadedKey())
            call << Db::Value::text(value);
    }
    // The record as loaded: refused when it was saved since, in another window or by
    // another user.
    if (adds)
        m_version.clear();
    if (!Shell::RunCommand(kTitle, [&] {
            Db::Connection &c = SessionConnection();
            m_version.save(
                c, [&] { c.execute(call); }, versionKey(key));
        }))
        return;
    setSaved();
    IsNewEntry = false;
    // The editor now shows the record just saved: Remove deletes that one.
    LoadedCode = key.value(0);
    LoadedDate = key.value(1);
    cmdRemoveMedicalRecord->setEnabled(true);
    ShowMessage(QStringLiteral("MedicalRecord entry has been successfully saved."), Ui::Msg::OkOnly, kTitle);
    Shell::RunCommand(kTitle, [this] { fillList(); });
    mshList->setFocus(Qt::OtherFocusReason);
}

QString frmMedicalRecord::entryValue(const QString &column)
{
    const Ui::Field *field = form().fieldAt(column);
    Q_ASSERT_X(field, "frmMedicalRecord::entryValue", "a saved column without a field");
    if (!field)
        return QString();
    // A blank date is saved as none, and keys a record without one.
    if (field->kind == Ui::Field::Kind::Date && !form().dtpFileValue[std::size_t(field->index)]->date())
        return QString();
    return form().value(*field);
}

QStringList frmMedicalRecord::shownKey()
{
    const Server::TableDeclaration &table = declaredTable();
    QStringList key;
    for (const QString &column : table.remove.arguments) {
        if (column != table.employeeColumn)
            key << entryValue(column);
    }
    return key;
}

QStringList frmMedicalRecord::loadedKey() const
{
    return {LoadedCode, LoadedDate};
}

QList<Db::Value> frmMedicalRecord::versionKey(const QStringList &key) const
{
    return declaredTable().removeLine(txtFileValue[0]->text(), key).args();
}

void frmMedicalRecord::RemoveRecord()
{
    // Only a row loaded into the editor is removed, by the key it was loaded with.
    if (!isLoaded() || LoadedCode.isEmpty())
        return;
    if (ShowMessage(QStringLiteral("Are you sure you want to remove this MedicalRecord?"), Ui::Msg::YesNo, kTitle)
        != Ui::Msg::AnswerYes)
        return;
    const Server::TableDeclaration &table = declaredTable();
    Db::Call call(table.remove.name);
    call << Db::Value::text(txtFileValue[0]->text());
    for (const QString &value : loadedKey())
        call << Db::Value::text(value);
    if (!Shell::RunCommand(kTitle, [&] { SessionConnection().execute(call); }))
        return;
    ShowMessage(QStringLiteral("MedicalRecord has been successfully removed."), Ui::Msg::OkOnly, kTitle);
    forgetRow();
    Shell::RunCommand(kTitle, [this] { fillList(); });
    if (mshList->isEnabled() && mshList->Rows() > 1) {
        IsNewEntry = false;
        LoadRow();
    } else {
        // The cleared editor's dates are a change: Save stays enabled.
        ClearEntry();
    }
}
