#include "FocusColours.h"

#include "BgrColor.h"
#include "EntryWidgets.h"

#include <QApplication>
#include <QChildEvent>
#include <QFocusEvent>
#include <QWidget>

namespace Ui {

FocusColours::FocusColours(QObject *parent)
    : QObject(parent)
{
}

QColor FocusColours::focusedBackground()
{
    return bgrColor(0xF2DCAE);
}
QColor FocusColours::focusedText()
{
    return bgrColor(0x800000);
}
QColor FocusColours::unfocusedBackground()
{
    return bgrColor(0xFFF0F2);
}
QColor FocusColours::unfocusedText()
{
    return bgrColor(0x000000);
}

void FocusColours::paint(QWidget *entry, bool focused)
{
    if (!isEntry(entry))
        return;

    const QColor background = focused ? focusedBackground() : unfocusedBackground();
    const QColor text = focused ? focusedText() : unfocusedText();
    const bool combo = qobject_cast<QComboBox *>(entry) != nullptr;

    QPalette palette = entry->palette();
    const QPalette before = palette;
    // Disabled entries keep the style's disabled look.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, background);
        palette.setColor(group, QPalette::Text, text);
        if (combo) {
            // A closed, non-editable combo box is drawn like a button.
            palette.setColor(group, QPalette::Button, background);
            palette.setColor(group, QPalette::ButtonText, text);
        }
    }
    if (palette != before || !entry->testAttribute(Qt::WA_SetPalette))
        entry->setPalette(palette);
}

void FocusColours::watch(QWidget *window)
{
    m_spreadToChildren = true;
    watchTree(window);
}

void FocusColours::watchTree(QWidget *widget)
{
    widget->installEventFilter(this);
    QWidget *field = fieldOf(widget);
    paint(field, field->hasFocus());
    const auto children = widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children)
        watchTree(child);
}

bool FocusColours::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        if (watched->isWidgetType())
            paint(fieldOf(static_cast<QWidget *>(watched)), true);
        break;
    case QEvent::FocusOut:
        if (watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            // A popup over the field (context menu, combo list) does not take its turn.
            QWidget *popup = QApplication::activePopupWidget();
            if (static_cast<QFocusEvent *>(event)->reason() == Qt::PopupFocusReason
                || (popup && popup != widget->window()))
                break;
            paint(fieldOf(widget), false);
        }
        break;
    case QEvent::Polish:
        // Seen when installed on the application: a widget about to be shown for
        // the first time, fully built by now.
        if (watched->isWidgetType()) {
            QWidget *field = fieldOf(static_cast<QWidget *>(watched));
            paint(field, field->hasFocus());
        }
        break;
    case QEvent::ChildPolished:
        // A widget put into the window later, now fully built with its own children.
        if (m_spreadToChildren) {
            QObject *child = static_cast<QChildEvent *>(event)->child();
            if (child->isWidgetType())
                watchTree(static_cast<QWidget *>(child));
        }
        break;
    default:
        break;
    }
    return false;
}

} // namespace Ui
