#pragma once

#include "platform/db/Error.h"

#include <QRegularExpression>
#include <QString>

namespace Db {

// A failure as a clerk reads it: the procedure's name that starts the message for the
// logs ("sp_RestoreCurrentTaxData: there is ...") is left out, and the rest reads as a
// sentence ("There is no tax table of 01/01/2026 to restore.").
inline QString userMessage(const Error &error)
{
    static const QRegularExpression procedurePrefix(QStringLiteral("^(?:sp|MIRRANE|Mirrane)_\\w+: "));
    QString text = error.message().trimmed();
    text.remove(procedurePrefix);
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    return text;
}

} // namespace Db
