/*
 * Shared helpers for the compensation windows. Amount text is normalised by stripping commas and
 * passing it to Core::amountFromText. A database command is wrapped so it runs behind the
 * please-wait window. The allowance dialogs' scope frame and OK and Close buttons are built here.
 */
#include "compensation/CompensationKit.h"

#include "platform/core/Convert.h"
#include "platform/core/Currency.h"
#include "shell/CommandGuard.h"
#include "shell/ProgressWait.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace Compensation {

QString Grouped(const QString &amount)
{
    // Commas are removed first so that a grouped text such as "1,200" is read as 1200; the bool
    // argument picks grouped output here and plain output in Plain.
    return Core::amountFromText(QString(amount).remove(QLatin1Char(',')), true);
}

QString Plain(const QString &amount)
{
    return Core::amountFromText(QString(amount).remove(QLatin1Char(',')), false);
}

Db::Value Money(const QString &amount)
{
    // A text that Currency::parse rejects falls back to a default-constructed Currency.
    return Db::Value::money(Core::Currency::parse(Plain(amount)).value_or(Core::Currency()));
}

bool RunWithWait(QWidget *form, const QString &waitText, const QString &command, const std::function<void()> &body)
{
    ShowProgressWait(form, waitText, false);
    bool waiting = true;
    // On an exception the wait window is hidden before the rethrow lets RunCommand handle the
    // failure, and `waiting` keeps the line after this call from hiding it a second time.
    const bool done = Shell::RunCommand(command, [&] {
        try {
            body();
        } catch (...) {
            HideProgressWait(form, false);
            waiting = false;
            throw;
        }
    });
    if (waiting)
        HideProgressWait(form, false);
    return done;
}

void AddScopeAndButtons(QWidget *body, QBoxLayout *layout, QRadioButton *oneEmployee, QRadioButton *allEmployees,
    QPushButton *&cmdOK, QPushButton *&cmdExit)
{
    auto *scope = new QGroupBox(QStringLiteral(" Scope "), body);
    scope->setObjectName(QStringLiteral("fmeScope"));
    auto *scopeLayout = new QVBoxLayout(scope);
    scopeLayout->addWidget(oneEmployee);
    scopeLayout->addWidget(allEmployees);
    layout->addWidget(scope);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // autoDefault is off so that focusing OK or Close does not make Enter press it; the buttons
    // are owned by `body` and handed back through the reference parameters.
    const auto button = [body](const QString &text, const QString &name) {
        auto *b = new QPushButton(text, body);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };
    cmdOK = button(QStringLiteral("OK"), QStringLiteral("cmdOK"));
    cmdExit = button(QStringLiteral("Close"), QStringLiteral("cmdExit"));
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdExit);
    layout->addLayout(buttons);
}

} // namespace Compensation
