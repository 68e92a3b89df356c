/*
 * Stands in for the dialog service with a queue of scripted answers. message(), openFileName() and
 * execModal() each append a Record and then ask take() for the front answer of their kind. A
 * missing answer, an answer of the wrong kind or an answer the box lacks is written to
 * m_unexpected, and the call gets the dismissing result. For modal dialogs the answer is a handler
 * that works the shown, non-modal dialog. answerPick() and cancelModal() are ready-made handlers.
 * Install swaps the global Dialogs instance for a scope.
 */
#include "ScriptedDialogs.h"

#include <QDialog>
#include <QPointer>

namespace Ui {

namespace {

// Names the kind of the waiting answer in mismatch reports.
QString kindName(ScriptedDialogs::Kind kind)
{
    switch (kind) {
    case ScriptedDialogs::Kind::Message:
        return QStringLiteral("message");
    case ScriptedDialogs::Kind::File:
        return QStringLiteral("file");
    case ScriptedDialogs::Kind::Modal:
        return QStringLiteral("modal");
    }
    return {};
}

// The same button sets as QtDialogs::messageLayout(), so a scripted answer is checked against the
// buttons the real box would show.
bool offers(int style, int answer)
{
    switch (Msg::buttonSet(style)) {
    case Msg::YesNoCancel:
        return answer == Msg::AnswerYes || answer == Msg::AnswerNo || answer == Msg::AnswerCancel;
    case Msg::YesNo:
        return answer == Msg::AnswerYes || answer == Msg::AnswerNo;
    default:
        return answer == Msg::AnswerOk;
    }
}

} // namespace

// The service in force is saved before the swap, so nested guards restore in reverse order.
ScriptedDialogs::Install::Install(ScriptedDialogs &dialogs)
    : m_previous(&Dialogs::instance())
{
    Dialogs::install(&dialogs);
}

ScriptedDialogs::Install::~Install()
{
    Dialogs::install(m_previous);
}

void ScriptedDialogs::answerMessage(int answer)
{
    m_answers.push_back({Kind::Message, answer, {}, {}});
}

void ScriptedDialogs::answerFile(const QString &path)
{
    m_answers.push_back({Kind::File, 0, path, {}});
}

void ScriptedDialogs::answerModal(ModalHandler handler)
{
    m_answers.push_back({Kind::Modal, 0, {}, std::move(handler)});
}

void ScriptedDialogs::answerPick(const QString &code)
{
    // The handler captures this to report failures, which is why the class cannot be copied.
    answerModal([this, code](QDialog &dialog) {
        auto *pickable = dynamic_cast<Pickable *>(&dialog);
        if (!pickable) {
            m_unexpected << QStringLiteral("pick \"%1\": %2 is not a pick list")
                                .arg(code, QString::fromLatin1(dialog.metaObject()->className()));
            return int(QDialog::Rejected);
        }
        if (!pickable->selectCode(code)) {
            m_unexpected << QStringLiteral("pick \"%1\": no such code in %2")
                                .arg(code, QString::fromLatin1(dialog.metaObject()->className()));
            return int(QDialog::Rejected);
        }
        dialog.accept();
        return int(QDialog::Accepted);
    });
}

void ScriptedDialogs::cancelModal()
{
    answerModal([](QDialog &) { return int(QDialog::Rejected); });
}

// An answer of the wrong kind is left at the front, so a later call of its kind can still take it.
bool ScriptedDialogs::take(Kind kind, const QString &asked, Answer &answer)
{
    if (m_answers.empty()) {
        m_unexpected << asked + QStringLiteral(": no scripted answer left");
        return false;
    }
    if (m_answers.front().kind != kind) {
        m_unexpected << asked + QStringLiteral(": the next scripted answer is for a ")
                + kindName(m_answers.front().kind);
        return false;
    }
    answer = std::move(m_answers.front());
    m_answers.pop_front();
    return true;
}

int ScriptedDialogs::message(const QString &prompt, int style, const QString &title)
{
    // Recorded before the answer is taken, so unexpected interactions appear in records() too.
    m_records.append({Kind::Message, prompt, style, title});
    const QString asked = QStringLiteral("message \"%1\" (style %2, title \"%3\")").arg(prompt).arg(style).arg(title);

    Answer answer;
    if (!take(Kind::Message, asked, answer))
        return Msg::cancelAnswer(style);
    // For example, AnswerOk scripted for a YesNo style is reported, and the style's cancel answer
    // is returned.
    if (!offers(style, answer.value)) {
        m_unexpected << asked + QStringLiteral(": scripted answer %1 is not one of its buttons").arg(answer.value);
        return Msg::cancelAnswer(style);
    }
    return answer.value;
}

QString ScriptedDialogs::openFileName(QWidget *, const QString &caption, const QString &filter)
{
    m_records.append({Kind::File, filter, 0, caption});
    const QString asked = QStringLiteral("file \"%1\" (filter \"%2\")").arg(caption, filter);

    Answer answer;
    if (!take(Kind::File, asked, answer))
        return {};
    return answer.path;
}

int ScriptedDialogs::execModal(QDialog &dialog)
{
    const QString className = QString::fromLatin1(dialog.metaObject()->className());
    m_records.append({Kind::Modal, className, 0, dialog.windowTitle()});
    const QString asked = QStringLiteral("modal %1 (title \"%2\")").arg(className, dialog.windowTitle());

    Answer answer;
    if (!take(Kind::Modal, asked, answer)) {
        // The dialog is finished as rejected, so code waiting on finished() runs as for a
        // dismissed box.
        dialog.done(QDialog::Rejected);
        return QDialog::Rejected;
    }

    // Shown as exec() would, so the dialog's own show-time code runs, but not modal:
    // the handler works it from here.
    QPointer<QDialog> guard(&dialog);
    bool finished = false;
    // The flag tells whether the handler itself accepted or rejected the dialog. answerPick()
    // calls accept(), for instance, so done() is not called a second time.
    const auto connection = QObject::connect(&dialog, &QDialog::finished, [&finished] { finished = true; });
    dialog.show();

    const int result = answer.handler(dialog);
    // The handler may destroy the dialog; then only its return value is left to give back.
    if (!guard)
        return result;
    // The lambda refers to a local flag, so the connection must end before this frame does.
    QObject::disconnect(connection);
    if (!finished)
        dialog.done(result);
    // The dialog's own result wins over the handler's return when the handler finished the dialog
    // itself.
    return dialog.result();
}

} // namespace Ui
