/*
 * Text reaches the box three ways: typed keys, input-method commits and pasted or dropped data.
 * Each way goes through typed(), which turns ' into ` and can upper-case. Pasted text is first
 * cleaned of control characters. Then fitting() cuts the text to the room left under the length
 * limit, and insert() puts it in place of the selection. Keys that carry no printable text, or
 * that come with Ctrl or Alt, go on to QPlainTextEdit unchanged.
 */
#include "MemoBox.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

#include <algorithm>

namespace Ui {

namespace {

// Empty text is not printable, so arrows, Delete and other keys without text fall through to the
// base editor.
bool isPrintable(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

} // namespace

MemoBox::MemoBox(QWidget *parent)
    : QPlainTextEdit(parent)
{
    // Tab and Shift+Tab move the focus instead of writing a tab character.
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void MemoBox::setText(const QString &text)
{
    // Writing only on a change keeps the cursor and the undo history when the same text is set
    // again.
    if (text == toPlainText())
        return;
    setPlainText(text);
}

QString MemoBox::typed(const QString &text) const
{
    QString result = text;
    result.replace(QLatin1Char('\''), QLatin1Char('`'));
    return m_upperCase ? result.toUpper() : result;
}

QString MemoBox::fitting(const QString &text) const
{
    if (m_maxLength <= 0)
        return text;
    // The selection is replaced, so it does not count. With a limit of 10, 8 characters shown and
    // 3 selected, 5 are kept and 5 more fit.
    const qsizetype kept = toPlainText().size() - textCursor().selectedText().size();
    return text.left(std::max<qsizetype>(0, m_maxLength - kept));
}

void MemoBox::insert(const QString &text)
{
    const QString fits = fitting(text);
    // Nothing left to fit still clears a selection; with no selection nothing changes.
    if (!fits.isEmpty() || textCursor().hasSelection())
        insertPlainText(fits);
}

void MemoBox::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && modifiers == Qt::ControlModifier) {
        focusNextPrevChild(true);
        return;
    }
    // Shift+Enter also starts a line, and the break goes through insert(), so it counts against
    // the limit. A read-only box still swallows Enter.
    if (enter && (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)) {
        if (!isReadOnly())
            insert(QStringLiteral("\n"));
        return;
    }
    const QString text = event->text();
    // Ctrl and Alt combinations stay with the base editor, so its shortcuts keep working.
    if (!isReadOnly() && isPrintable(text) && !(modifiers & (Qt::ControlModifier | Qt::AltModifier))) {
        insert(typed(text));
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MemoBox::inputMethodEvent(QInputMethodEvent *event)
{
    const QString commit = fitting(typed(event->commitString()));
    // Only a commit that typed() or fitting() changed is rebuilt, keeping the preedit and its
    // attributes.
    if (commit == event->commitString()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent copy(event->preeditString(), event->attributes());
    copy.setCommitString(commit, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&copy);
    // The caller sees whether the rebuilt event was taken.
    event->setAccepted(copy.isAccepted());
}

bool MemoBox::canInsertFromMimeData(const QMimeData *source) const
{
    return source->hasText();
}

void MemoBox::insertFromMimeData(const QMimeData *source)
{
    if (!source->hasText() || isReadOnly())
        return;
    // Line breaks of any system become "\n"; other control characters go.
    QString text = source->text();
    // \r\n is replaced before a lone \r, so a Windows line break becomes one "\n", not two.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    text.removeIf([](QChar c) { return c != QLatin1Char('\n') && !c.isPrint(); });
    insert(typed(text));
}

} // namespace Ui
