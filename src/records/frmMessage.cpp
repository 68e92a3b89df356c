/*
 * Shows and saves the memo of one employee in a top-level window that has the profile header but
 * no list. Loading an employee reads the memo, along with the version held in m_memos. The text as
 * the box shows it is kept in m_shownMemo, and hasUnsavedChanges compares against it. Save posts
 * the text with leading and trailing spaces trimmed, guarded by that version, then unloads the
 * window. onUnload nulls the control pointers, so that readMemo and Save do nothing once the
 * window is gone.
 */
#include "records/frmMessage.h"

#include "employee/ProfileHeader.h"
#include "platform/db/Connection.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryBox.h"
#include "shell/CommandGuard.h"
#include "shell/modMirrane.h"
#include "shell/modMirraneMiscs.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The title of the save confirmation.
const QString kTitle = QStringLiteral("Employee Absences");

Shell::RecordFrameSettings declared()
{
    Shell::RecordFrameSettings s;
    s.caption = QStringLiteral("Employee Memo");
    s.title = kTitle;
    s.emptyMessage = QStringLiteral("There are no registered employees for this department.");
    // No walk keys: the memo of one employee is shown at a time.
    s.topDivisor = 3;
    s.walkKeys = Shell::WalkKeys::None;
    s.walkLabels = true;
    s.closeCaption = QStringLiteral(" ESC - Close");
    s.header = ProfileHeaderOf;
    return s;
}

// The text without the blanks before and after it; line breaks stay.
QString withoutBlanks(const QString &text)
{
    // Only spaces are trimmed; tabs and line breaks stay. For "  ab  ", first stops at 2 and last
    // at 4, giving "ab". An all-space text ends with first equal to last, giving "".
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

} // namespace

// No fields of its own; the window opens as a top-level window.
frmMessage::frmMessage()
    : RecordFrame(declared(), {}, Placement::TopLevel)
{
}

void frmMessage::buildContent(QWidget *area)
{
    txtMessage = new QPlainTextEdit(area);
    txtMessage->setObjectName(QStringLiteral("txtMessage"));
    // Tab leaves the memo instead of typing a tab into it.
    txtMessage->setTabChangesFocus(true);
    lblPostedby = new QLabel(area);
    lblPostedby->setObjectName(QStringLiteral("lblPostedby"));
    // Four slots, of which only slot 3 is filled, matching the object name cmdFileValue3.
    cmdFileValue.assign(4, nullptr);
    cmdFileValue[3] = new QPushButton(QStringLiteral("   F2 - Save"), area);
    cmdFileValue[3]->setObjectName(QStringLiteral("cmdFileValue3"));
    cmdFileValue[3]->setAutoDefault(false);
    connect(cmdFileValue[3], &QPushButton::clicked, this, &frmMessage::Save);

    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(txtMessage, 1);
    auto *row = new QHBoxLayout;
    row->addWidget(lblPostedby, 1);
    row->addWidget(cmdFileValue[3]);
    layout->addLayout(row);
}

void frmMessage::setupControls(QWidget *body)
{
    // The base builds the header, the list frame and the form before the memo's own wiring.
    RecordFrame::setupControls(body);
    // F2 saves, as its button says, also from inside the memo.
    connect(&form(), &Ui::FieldForm::saveRequested, body, [this] { Save(); });
    // The memo has the header but no list.
    if (fmeList)
        fmeList->hide();
}

bool frmMessage::hasUnsavedChanges() const
{
    // An unloaded window, whose memo box is null, reports no changes.
    return txtMessage && txtMessage->toPlainText() != m_shownMemo;
}

void frmMessage::onUnload()
{
    // Everything is cleared before the base unload; with the pointers null, a later readMemo or
    // Save returns at once.
    m_shownMemo.clear();
    m_memos.clear();
    txtMessage = nullptr;
    lblPostedby = nullptr;
    cmdFileValue.clear();
    RecordFrame::onUnload();
}

void frmMessage::employeeLoaded(const QString &number)
{
    readMemo(number);
}

void frmMessage::readMemo(const QString &number)
{
    if (!txtMessage)
        return;
    // Cleared before the read, so a failed read or an employee with no memo leaves an empty box
    // and m_shownMemo equal to it.
    txtMessage->clear();
    lblPostedby->clear();
    m_shownMemo.clear();
    m_memos.clear();
    Shell::RunCommand(QStringLiteral("Reading the memo"), [this, &number] {
        Db::Connection &c = SessionConnection();
        // The version first: a post landing in between makes it older than the memo read.
        m_memos.read(c, {Db::Value::text(number)});
        Db::Recordset memo = c.open(Db::Call(QStringLiteral("MIRRANE_Message_GetMemo"), {Db::Value::text(number)}));
        // No memo: the box stays empty and counts as unchanged until something is typed.
        if (memo.eof())
            return;
        txtMessage->setPlainText(memo.text(QStringLiteral("Remarks")));
        // As the box gives it back (its line breaks), so that an untouched memo is unchanged.
        m_shownMemo = txtMessage->toPlainText();
        lblPostedby->setText(QStringLiteral("Posted on : ") + memo.text(QStringLiteral("DatePosted"))
            + QStringLiteral(" by: ") + memo.text(QStringLiteral("PostedBy")));
    });
}

void frmMessage::Save()
{
    if (!txtMessage)
        return;
    // Slot 0 holds the employee number of the header.
    const QString number = txtFileValue[0]->text();
    // The number, the trimmed text and gEmployeeCode as the poster, in the order the procedure
    // takes them.
    const Db::Call call(QStringLiteral("MIRRANE_Message_SaveMemo"),
        {Db::Value::text(number), Db::Value::text(withoutBlanks(txtMessage->toPlainText())),
            Db::Value::text(gEmployeeCode)});
    // Posted only over the memo as read: refused, the memo as typed kept, when another was
    // posted since.
    if (!Shell::RunCommand(QStringLiteral("Saving the memo"), [&] {
            Db::Connection &c = SessionConnection();
            // The version read with the memo guards the post; the same number names the memo both
            // times.
            m_memos.save(c, [&] { c.execute(call); }, {Db::Value::text(number)});
        }))
        return;
    ShowMessage(QStringLiteral("Message has been successfully saved."), Ui::Msg::OkOnly, kTitle);
    // After a successful save the window closes.
    Unload();
}
