/*
 * Typed keys and input-method commits are rewritten before the line edit sees them: ' becomes `,
 * and letters go upper-case when upper-casing is on. Any user edit that still carries control
 * characters is cleaned afterwards through textEdited, which fires for typing, paste and drop but
 * not for setText.
 */
#include "EntryBox.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

#include <algorithm>

namespace Ui {

namespace {

// A key with no text, or with a non-printing character such as Backspace's, passes unchanged.
bool isPrintable(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

} // namespace

EntryBox::EntryBox(QWidget *parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, &EntryBox::cleanEdit);
}

// Tab, LF and CR each become one blank, and other control characters such as NUL drop out, so the
// result can be shorter: "a\tb\0c" gives "a bc".
QString EntryBox::withoutControls(const QString &text)
{
    QString clean;
    clean.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            clean += QLatin1Char(' ');
        else if (c.category() != QChar::Other_Control)
            clean += c;
    }
    return clean;
}

// A user's edit (typing, a paste, a drop) that brought control characters in: they go,
// and the cursor keeps its place in what is left.
void EntryBox::cleanEdit(const QString &text)
{
    const QString clean = withoutControls(text);
    if (clean == text)
        return;
    // The cursor is mapped by cleaning only the text before it: with "a\0b" and the cursor at 3,
    // the cleaned prefix "ab" puts it at 2.
    const int cursor = int(withoutControls(text.left(cursorPosition())).size());
    // setText emits textChanged but not textEdited, so this does not run again on its own result.
    setText(clean);
    setCursorPosition(cursor);
}

QString EntryBox::typed(const QString &text) const
{
    QString result = text;
    result.replace(QLatin1Char('\''), QLatin1Char('`'));
    return m_upperCase ? result.toUpper() : result;
}

void EntryBox::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    if (isPrintable(text)) {
        const QString changed = typed(text);
        if (changed != text) {
            // A QKeyEvent's text cannot be changed, so a copy carrying the new text is passed on,
            // and its acceptance is copied back for the caller.
            QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                event->nativeVirtualKey(), event->nativeModifiers(), changed, event->isAutoRepeat(), event->count(),
                event->device());
            QLineEdit::keyPressEvent(&copy);
            event->setAccepted(copy.isAccepted());
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void EntryBox::inputMethodEvent(QInputMethodEvent *event)
{
    const QString commit = typed(event->commitString());
    if (commit == event->commitString()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // The preedit text and attributes stay as they were; only the commit string, with its
    // replacement range, is rewritten.
    QInputMethodEvent copy(event->preeditString(), event->attributes());
    copy.setCommitString(commit, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&copy);
    event->setAccepted(copy.isAccepted());
}

} // namespace Ui
