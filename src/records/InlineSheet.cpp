#include "records/InlineSheet.h"

#include "platform/core/Clock.h"
#include "platform/core/Convert.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FlexGrid.h"
#include "server/HistorySheetProcedures.h"
#include "server/RecordVersion.h"
#include "shell/CommandGuard.h"
#include "shell/modGridFunctions.h"
#include "shell/modMirrane.h"
#include "shell/modMirraneMiscs.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

InlineSheet::InlineSheet(Shell::RecordFrameSettings settings, std::vector<Ui::Field> fields, InlineSheetTexts texts)
    : RecordFrame(std::move(settings), std::move(fields))
    , m_texts(std::move(texts))
    , m_version(Server::versionName(m_texts.table), &loadedEmployee())
{
}

void InlineSheet::buildContent(QWidget *area)
{
    auto *editor = new QGroupBox(m_texts.editorCaption, area);
    editor->setObjectName(QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(editor);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    layoutEditor(grid);
    grid->setColumnStretch(3, 1);

    auto *buttons = new QHBoxLayout;
    QPushButton **made[] = {&cmdAdd, &cmdRemove, &cmdSave};
    for (int i = 0; i < 3; ++i) {
        auto *button = new QPushButton(m_texts.buttonCaptions.value(i), editor);
        button->setObjectName(m_texts.buttonNames.value(i));
        button->setAutoDefault(false);
        buttons->addWidget(button);
        *made[i] = button;
    }
    buttons->addStretch(1);
    grid->addLayout(buttons, grid->rowCount(), 0, 1, 4);
    connect(cmdAdd, &QPushButton::clicked, this, &InlineSheet::Add);
    connect(cmdRemove, &QPushButton::clicked, this, &InlineSheet::Remove);
    connect(cmdSave, &QPushButton::clicked, this, &InlineSheet::Save);

    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(editor);
}

void InlineSheet::layoutScope(QGridLayout *grid, int row, QWidget *from, QWidget *to)
{
    QWidget *parent = grid->parentWidget();
    auto *scope = new QLabel(QStringLiteral("Scope "), parent);
    scope->setObjectName(QStringLiteral("lblScope"));
    scope->setProperty("kind", QStringLiteral("caption"));
    scope->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    scope->setBuddy(from);
    auto *period = new QHBoxLayout;
    // "From [from] To [to]": the words apart from the boxes.
    period->setSpacing(6);
    for (const auto &[word, box] : {std::pair(QStringLiteral("From"), from), std::pair(QStringLiteral("To"), to)}) {
        auto *label = new QLabel(word, parent);
        label->setObjectName(QStringLiteral("lbl") + word);
        box->setParent(parent);
        period->addWidget(label);
        period->addWidget(box);
    }
    period->addStretch(1);
    grid->addWidget(scope, row, 0);
    grid->addLayout(period, row, 1, 1, 3);
}

void InlineSheet::setupControls(QWidget *body)
{
    RecordFrame::setupControls(body);
    form().setSaveButton(cmdSave);
    connect(mshList, &Ui::FlexGrid::cellClicked, this, [this] { LoadRow(); });
}

void InlineSheet::onLoad()
{
    RecordFrame::onLoad();
    if (!cmdSave)
        return;
    form().setChanged(false);
    cmdRemove->setEnabled(false);
}

void InlineSheet::onUnload()
{
    cmdAdd = cmdRemove = cmdSave = nullptr;
    RecordFrame::onUnload();
}

void InlineSheet::recordAction(const QString &key)
{
    if (key == QLatin1String("keyAdd"))
        Add();
    else if (key == QLatin1String("keyDelete"))
        Remove();
    else if (key == QLatin1String("keyEdit"))
        LoadRow();
}

void InlineSheet::employeeLoaded(const QString &)
{
    // The entry loaded before belongs to the employee shown before: it is not removed
    // for this one. The editor's values stay and may be saved for this employee.
    forgetLoadedRow();
    if (m_texts.walkMarksChanged && cmdSave && !code().isEmpty())
        form().setChanged(true);
}

void InlineSheet::forgetLoadedRow()
{
    SelectedCode.clear();
    m_loadedNumber.clear();
    m_loadedKey.clear();
    m_version.clear();
    if (cmdRemove)
        cmdRemove->setEnabled(false);
}

QString InlineSheet::cell(int row, const QString &column) const
{
    return mshList ? mshList->cellText(row, column) : QString();
}

QString InlineSheet::code() const
{
    return txtFileValue.size() > CodeBox && txtFileValue[CodeBox] ? txtFileValue[CodeBox]->text() : QString();
}

void InlineSheet::focusCode()
{
    if (txtFileValue.size() > CodeBox && txtFileValue[CodeBox])
        txtFileValue[CodeBox]->setFocus(Qt::OtherFocusReason);
}

void InlineSheet::readRow(int row)
{
    form().loadRow([this, row](const QString &column) { return cell(row, column); });
}

void InlineSheet::clearEditor()
{
    const QString today = Core::formatDate(Core::Clock::today());
    form().loadRow([this, &today](const QString &column) {
        const Ui::Field *field = form().fieldAt(column);
        return field && field->kind == Ui::Field::Kind::Date ? today : QString();
    });
}

Db::Value InlineSheet::argument(const QString &column, const QString &number)
{
    if (column == m_texts.table.employeeColumn)
        return Db::Value::text(number);
    const Ui::Field *field = form().fieldAt(column);
    Q_ASSERT_X(field, "InlineSheet::argument", "a save argument without a field");
    if (!field)
        return Db::Value::null();
    const QString value = form().value(*field);
    return field->kind == Ui::Field::Kind::Date ? Db::Value::date(value) : Db::Value::text(value);
}

bool InlineSheet::checkEntry()
{
    if (code().isEmpty()) {
        ShowMessage(m_texts.required, Ui::Msg::OkOnly, settings().title);
        focusCode();
        return false;
    }
    return true;
}

void InlineSheet::LoadRow()
{
    if (!mshList || !cmdSave || !mshList->isEnabled() || mshList->Rows() <= 1 || AddingNew)
        return;
    const int row = mshList->Row();
    const QString number = txtFileValue[0]->text();
    // Only a row of the employee on screen.
    if (row < 1 || cell(row, m_texts.table.employeeColumn) != number)
        return;
    readRow(row);
    m_loadedNumber = number;
    m_loadedKey.clear();
    for (const QString &column : std::as_const(m_texts.table.remove.arguments)) {
        if (column != m_texts.table.employeeColumn)
            m_loadedKey << cell(row, column);
    }
    SelectedCode = m_loadedKey.value(0);
    m_version.load(entryCall(number, m_loadedKey).args(), cell(row, QStringLiteral("RowVersion")));
    form().setChanged(false);
    cmdRemove->setEnabled(true);
}

void InlineSheet::ClearEntry()
{
    clearEditor();
    form().setChanged(true);
}

void InlineSheet::Add()
{
    if (!cmdSave)
        return;
    AddingNew = true;
    forgetLoadedRow();
    ClearEntry();
    focusCode();
}

void InlineSheet::Save()
{
    if (!cmdSave || !checkEntry())
        return;
    const QString number = txtFileValue[0]->text();
    if (number.isEmpty())
        return;
    const bool wasAdding = AddingNew;
    form().setChanged(false);
    AddingNew = false;
    // A new entry is added: a code the employee has is refused, never saved over. The
    // entry loaded from the list (or saved last) is corrected: the line opened is
    // replaced, its code and date too, instead of a second line beside it.
    const bool corrects = !wasAdding && !m_loadedKey.isEmpty() && m_loadedNumber == number;
    Db::Call call(
        corrects ? Server::sheetCorrectionProcedure(m_texts.table) : Server::sheetAddProcedure(m_texts.table));
    for (const QString &column : std::as_const(m_texts.table.save.arguments))
        call << argument(column, number);
    if (corrects) {
        for (const QString &opened : std::as_const(m_loadedKey))
            call << Db::Value::text(opened);
    } else {
        m_version.clear(); // a new entry: nothing loaded to claim
    }
    // The entry as saved: the one the next save corrects and Remove removes.
    QStringList savedKey;
    for (const QString &column : std::as_const(m_texts.table.remove.arguments)) {
        if (column != m_texts.table.employeeColumn)
            savedKey << argument(column, number).toText();
    }
    SqlText = call.text();
    bool taken = false;
    bool refused = false;
    // The entry opened is corrected only as it was loaded: refused when it was saved since,
    // in another window or by another user.
    const bool saved = Shell::RunCommand(QStringLiteral("Saving the %1").arg(m_texts.entry), [&] {
        try {
            Db::Connection &c = SessionConnection();
            m_version.save(
                c, [&] { c.execute(call); }, entryCall(number, savedKey).args());
        } catch (const Db::Error &e) {
            taken = e.kind() == Db::Error::Kind::Duplicate;
            refused = taken || e.kind() == Db::Error::Kind::RowGone;
            throw;
        }
    });
    if (!saved) {
        // What was typed stays. A code the employee has already: the list takes a click
        // again, so that the entry there can be opened as the message says.
        AddingNew = wasAdding && !taken;
        if (cmdSave)
            form().setChanged(true);
        // Refused for what another user saved or removed: the list shows what is stored
        // now, so that a click on the row opens that.
        if (refused)
            refillList(number);
        return;
    }
    m_loadedNumber = number;
    m_loadedKey = savedKey;
    SelectedCode = m_loadedKey.value(0);
    if (cmdRemove)
        cmdRemove->setEnabled(true);
    ShowMessage(m_texts.saved, Ui::Msg::OkOnly, settings().title);
    refillList(number);
    if (mshList)
        mshList->setFocus(Qt::OtherFocusReason);
}

void InlineSheet::Remove()
{
    // Only the entry loaded for the employee on screen (Remove enabled) is removed.
    if (!cmdRemove || !cmdRemove->isEnabled() || m_loadedNumber.isEmpty())
        return;
    if (ShowMessage(m_texts.removeQuestion, Ui::Msg::YesNo, settings().title) != Ui::Msg::AnswerYes)
        return;
    const Db::Call call = entryCall(m_loadedNumber, m_loadedKey);
    SqlText = call.text();
    const QString number = m_loadedNumber;
    // The entry is removed only as it was loaded: refused when it was saved since, in
    // another window or by another user.
    bool refused = false;
    const bool removed = Shell::RunCommand(QStringLiteral("Removing the %1").arg(m_texts.entry), [&] {
        try {
            Db::Connection &c = SessionConnection();
            m_version.claimAndRemove(
                c, [&] { c.execute(call); }, m_texts.entry);
        } catch (const Db::Error &e) {
            refused = e.kind() == Db::Error::Kind::RowGone;
            throw;
        }
    });
    // Refused for what another user saved or removed: the list shows what is stored now,
    // so that a click on the row opens that.
    if (!removed && refused && cmdSave)
        refillList(number);
    if (!removed || !cmdSave)
        return;
    ShowMessage(m_texts.removed, Ui::Msg::OkOnly, settings().title);
    forgetLoadedRow();
    refillList(number);
    if (mshList && mshList->isEnabled() && mshList->Rows() > 1) {
        LoadRow();
    } else {
        ClearEntry();
    }
}

Db::Call InlineSheet::entryCall(const QString &number, const QStringList &key) const
{
    qsizetype at = 0;
    return m_texts.table.call(m_texts.table.remove.name, m_texts.table.remove.arguments, number,
        [&key, &at](const QString &) { return key.value(at++); });
}

void InlineSheet::refillList(const QString &number)
{
    Shell::RunCommand(QStringLiteral("Reading the list"), [this, &number] {
        if (!mshList || !settings().records)
            return;
        Db::Recordset set = settings().records(number);
        FillGrid(*mshList, set, settings().visibleColumns, settings().formatColumns);
        if (fmeList && !settings().listCaption.isEmpty())
            fmeList->setTitle(settings().listCaption
                + QString::number(mshList->isEnabled() ? mshList->Rows() - mshList->FixedRows() : 0)
                + QLatin1Char(')'));
    });
}
