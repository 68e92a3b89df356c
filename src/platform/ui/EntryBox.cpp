#include "EntryBox.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include <algorithm>

namespace Ui {

namespace {

// The paste entry of QLineEdit's standard context menu. Its text is Qt's own
// translation of "&Paste", followed by the shortcut when menus show shortcuts.
QAction *pasteAction(QMenu *menu)
{
    const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
    const auto actions = menu->actions();
    const auto found = std::find_if(actions.begin(), actions.end(), [&paste](QAction *action) {
        const QString text = action->text();
        return text == paste || text.startsWith(paste + QLatin1Char('\t'));
    });
    return found != actions.end() ? *found : nullptr;
}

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

void EntryBox::paste()
{
    if (isReadOnly())
        return;
    insert(typed(QGuiApplication::clipboard()->text(QClipboard::Clipboard)));
}

void EntryBox::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        paste();
        event->accept();
        return;
    }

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

void EntryBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (QAction *action = pasteAction(menu)) {
        disconnect(action, &QAction::triggered, this, nullptr);
        connect(action, &QAction::triggered, this, &EntryBox::paste);
    }
    menu->popup(event->globalPos());
    event->accept();
}

void EntryBox::dropEvent(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    // A drag inside the box moves text that is already in it.
    if (event->source() == this || !data || !data->hasText() || typed(data->text()) == data->text()) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData changed;
    changed.setText(typed(data->text()));
    QDropEvent copy(
        event->position(), event->possibleActions(), &changed, event->buttons(), event->modifiers(), event->type());
    copy.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&copy);
    event->setDropAction(copy.dropAction());
    event->setAccepted(copy.isAccepted());
}

void EntryBox::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle-button paste of the selection clipboard (X11).
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection()) {
        if (!isReadOnly()) {
            deselect();
            insert(typed(clipboard->text(QClipboard::Selection)));
        }
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

} // namespace Ui
