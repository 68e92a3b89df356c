#pragma once

#include "Dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

namespace Ui {

// Test double for the dialog service. Answers come from a queue, in the order they
// were scripted, and every interaction is recorded so a test can assert the exact
// text. Nothing ever blocks: an interaction with no scripted answer left is recorded
// as unexpected and gets the answer of dismissing it (Cancel, No, OK, "", Rejected).
class ScriptedDialogs : public Dialogs {
public:
    enum class Kind { Message, File, Modal };

    ScriptedDialogs() = default;
    // Scripted pick answers refer to the object that holds them.
    ScriptedDialogs(const ScriptedDialogs &) = delete;
    ScriptedDialogs &operator=(const ScriptedDialogs &) = delete;

    // One interaction. Message: prompt, style and title as asked.
    // File: prompt is the filter, title the caption, style 0.
    // Modal: prompt is the dialog's class name, title its window title, style 0.
    struct Record {
        Kind kind = Kind::Message;
        QString prompt;
        int style = 0;
        QString title;

        bool operator==(const Record &) const = default;
    };

    // Installs a ScriptedDialogs for the lifetime of the guard, then restores the
    // service that was in force before.
    class Install {
    public:
        explicit Install(ScriptedDialogs &dialogs);
        ~Install();
        Install(const Install &) = delete;
        Install &operator=(const Install &) = delete;

    private:
        Dialogs *m_previous;
    };

    // Handler for a modal dialog: it is called with the dialog shown, may work its
    // widgets, and returns the result. A dialog the handler left open is finished
    // with that result.
    using ModalHandler = std::function<int(QDialog &)>;

    void answerMessage(int answer);
    void answerFile(const QString &path);
    void answerModal(ModalHandler handler);
    // Selects `code` in a Ui::Pickable dialog and accepts it. A dialog that is not
    // Pickable, or has no such code, is rejected and reported in unexpected().
    void answerPick(const QString &code);
    void cancelModal();

    const QList<Record> &records() const { return m_records; }
    // Descriptions of everything that did not go to script: interactions with no
    // (or a mismatched) answer, answers a box does not offer, failed picks.
    const QStringList &unexpected() const { return m_unexpected; }
    // Scripted answers not used yet.
    int pendingAnswers() const { return int(m_answers.size()); }

    int message(const QString &prompt, int style, const QString &title) override;
    QString openFileName(QWidget *parent, const QString &caption, const QString &filter) override;
    int execModal(QDialog &dialog) override;

private:
    struct Answer {
        Kind kind = Kind::Message;
        int value = 0;
        QString path;
        ModalHandler handler;
    };

    // Takes the next answer when it is of `kind`; otherwise reports `asked`.
    bool take(Kind kind, const QString &asked, Answer &answer);

    std::deque<Answer> m_answers;
    QList<Record> m_records;
    QStringList m_unexpected;
};

} // namespace Ui
