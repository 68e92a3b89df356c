#include "DateBox.h"

#include "EntryWidgets.h"
#include "platform/core/Convert.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QRegularExpression>

namespace Ui {

DateBox::DateBox(QWidget *parent)
    : QLineEdit(parent)
{
    setInputMask(QStringLiteral("99/99/9999;-"));
    connect(this, &QLineEdit::textEdited, this, [this] { m_unreadable.clear(); });
}

QString DateBox::value() const
{
    return displayText();
}

void DateBox::setValue(const QString &text)
{
    m_unreadable.clear();
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed == Core::BlankDate) {
        // Clearing a blank box changes nothing but its undo history.
        if (!holdsAsSet(Core::BlankDate, true)) {
            clear();
            m_cursorAsSet = cursorPosition();
        }
        return;
    }
    // The text the box shows already (a date set before): nothing to read again.
    if (trimmed == displayText() && holdsAsSet(trimmed, false))
        return;
    const auto parsed = Core::toDate(trimmed);
    // A text in no form of a date, not even the box's own partial one, is not put
    // through the mask (which would make digits of it a date it never was).
    static const QRegularExpression ownForm(QStringLiteral("^[0-9-]{2}/[0-9-]{2}/[0-9-]{4}$"));
    if (!parsed && !ownForm.match(trimmed).hasMatch()) {
        setValue(QString());
        m_unreadable = trimmed;
        return;
    }
    const QString shown = parsed ? Core::formatDate(*parsed) : trimmed;
    if (parsed && holdsAsSet(shown, false))
        return;
    setText(shown);
    m_cursorAsSet = cursorPosition();
}

bool DateBox::holdsAsSet(QStringView shown, bool blank) const
{
    // Setting the text again would change nothing the box shows or keeps: the same
    // text, no selection, the cursor where the last setting left it, and (setText
    // drops the undo history) no edit to undo.
    if (cursorPosition() != m_cursorAsSet || hasFocus() || hasSelectedText() || displayText() != shown)
        return false;
    return blank || (!isModified() && !isUndoAvailable() && !isRedoAvailable());
}

std::optional<QDate> DateBox::date() const
{
    return Core::toDate(value());
}

void DateBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // A click selects on its press, after the line edit has placed the cursor.
    m_focusedByMouse = event->reason() == Qt::MouseFocusReason;
    if (!m_focusedByMouse && entersField(this, event->reason()))
        selectAll();
}

void DateBox::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    noteKeysLeft(this);
}

void DateBox::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    m_selectedByPress = false;
    if (event->button() == Qt::LeftButton && (m_focusedByMouse || value() == Core::BlankDate)) {
        selectAll();
        m_selectedByPress = true;
        m_pressedAt = event->position().toPoint();
    }
    m_focusedByMouse = false;
}

void DateBox::mouseMoveEvent(QMouseEvent *event)
{
    if (m_selectedByPress
        && (event->position().toPoint() - m_pressedAt).manhattanLength() < QApplication::startDragDistance())
        return;
    m_selectedByPress = false;
    QLineEdit::mouseMoveEvent(event);
}

void DateBox::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    m_selectedByPress = false;
}

} // namespace Ui
