#include "DateBox.h"

#include "platform/core/Convert.h"

namespace Ui {

DateBox::DateBox(QWidget *parent)
    : QLineEdit(parent)
{
    setInputMask(QStringLiteral("99/99/9999;-"));
}

QString DateBox::value() const
{
    return displayText();
}

void DateBox::setValue(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed == Core::BlankDate) {
        clear();
        return;
    }
    if (const auto parsed = Core::toDate(trimmed))
        setText(Core::formatDate(*parsed));
    else
        setText(trimmed);
}

std::optional<QDate> DateBox::date() const
{
    return Core::toDate(value());
}

} // namespace Ui
