#pragma once

#include "platform/db/Value.h"

#include <QString>

#include <functional>

class QBoxLayout;
class QPushButton;
class QRadioButton;
class QWidget;

// Small helpers shared by the time and compensation windows.
namespace Compensation {

// "#,##0.00" of an amount text ("" or a text that is no number: 0.00).
QString Grouped(const QString &amount);
// "0.00" of an amount text, grouping commas understood, as the calls send it.
QString Plain(const QString &amount);
// An amount text as a bound money value (0 when it is no number).
Db::Value Money(const QString &amount);
inline Db::Value Text(const QString &text)
{
    return Db::Value::text(text);
}
// The allowance dialogs' lower part, added to `layout`: the " Scope " frame with the
// two options (one employee, all employees) and the row of OK and Close buttons.
void AddScopeAndButtons(QWidget *body, QBoxLayout *layout, QRadioButton *oneEmployee, QRadioButton *allEmployees,
    QPushButton *&cmdOK, QPushButton *&cmdExit);
// Runs a database command behind the please-wait window: a failure takes the
// please-wait window away before its message. True when the command went through.
bool RunWithWait(QWidget *form, const QString &waitText, const QString &command, const std::function<void()> &body);

} // namespace Compensation
