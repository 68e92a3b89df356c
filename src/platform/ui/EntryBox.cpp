#include "EntryBox.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

#include <algorithm>

namespace Ui {

namespace {

bool isPrintable(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

} // namespace

EntryBox::EntryBox(QWidget *parent)
    : QLineEdit(parent)
{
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
    QInputMethodEvent copy(event->preeditString(), event->attributes());
    copy.setCommitString(commit, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&copy);
    event->setAccepted(copy.isAccepted());
}

} // namespace Ui
