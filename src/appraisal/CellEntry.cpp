/*
 * A frameless, right-aligned line edit laid over grid cells that swallows certain typed keys.
 */
#include "appraisal/CellEntry.h"

#include <QKeyEvent>

namespace Appraisal {

CellEntry::CellEntry(QWidget *parent)
    : QLineEdit(parent)
{
    setFrame(false);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void CellEntry::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    if (typed == QLatin1String("'") || (typed == QLatin1String(":") && text().contains(u':'))) {
        // Accepting the event without passing it on means the character is never typed.
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace Appraisal
