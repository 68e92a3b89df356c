#pragma once

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVariant>

namespace Ui {

// The field a widget belongs to: the spin box or combo box of an inner line edit,
// the scroll area of a viewport, otherwise the widget itself.
inline QWidget *fieldOf(QWidget *widget)
{
    if (!widget)
        return nullptr;
    QWidget *parent = widget->parentWidget();
    if (qobject_cast<QAbstractSpinBox *>(parent) || qobject_cast<QComboBox *>(parent))
        return qobject_cast<QLineEdit *>(widget) ? parent : widget;
    if (auto *area = qobject_cast<QAbstractScrollArea *>(parent); area && area->viewport() == widget)
        return parent;
    return widget;
}

// Whether a field is one the user types or chooses a value in.
inline bool isEntry(QWidget *field)
{
    return qobject_cast<QLineEdit *>(field) || qobject_cast<QTextEdit *>(field) || qobject_cast<QPlainTextEdit *>(field)
        || qobject_cast<QComboBox *>(field) || qobject_cast<QAbstractSpinBox *>(field);
}

// Whether a field that takes the focus for `reason` is entered: by the clerk (Tab, Enter,
// a click) or by the program naming it. Such a field selects its text. A window that
// only gets the keys back (a message or a pick list closed, the window shown again, the
// menu bar or a menu left) gives its field the focus with the window's own reasons, and
// the field keeps its text, cursor and selection as they were.
inline bool entersField(Qt::FocusReason reason)
{
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason;
}

// The property that marks a field which has had the keys and lost them.
inline constexpr char kHadTheKeys[] = "mirraneHadTheKeys";

// Marks `field` as one that has had the keys: a field's handler of its focus-out calls it.
inline void noteKeysLeft(QWidget *field)
{
    if (!field->property(kHadTheKeys).toBool())
        field->setProperty(kHadTheKeys, true);
}

// Whether `field` is entered as it takes the focus for `reason`: as above, and also the
// first time it gets the keys whatever the reason. A window that opens while a pick list
// or a message closes (the employee file on a picked employee) gives its first box the
// keys with its activation; that box is entered, not given them back. The mark is set as
// the field loses the keys (noteKeysLeft), so that every handler of one focus-in gets the
// same answer.
inline bool entersField(const QWidget *field, Qt::FocusReason reason)
{
    return entersField(reason) || !field->property(kHadTheKeys).toBool();
}

inline bool isMultiLine(QWidget *field)
{
    return qobject_cast<QTextEdit *>(field) || qobject_cast<QPlainTextEdit *>(field);
}

} // namespace Ui
