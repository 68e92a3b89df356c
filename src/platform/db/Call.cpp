/*
 * Holds a procedure name and its arguments in order, and renders them as one line for logging; the
 * separators after chosen argument positions get an extra blank.
 */
#include "platform/db/Call.h"

namespace Db {

Call::Call(const QString &procedure, std::initializer_list<Value> args)
    : m_procedure(procedure)
    , m_args(args)
{
}

Call &Call::operator<<(const Value &value)
{
    m_args.append(value);
    return *this;
}

Call &Call::blankAfterSeparator(qsizetype index)
{
    // Repeated requests for the same index are kept once.
    if (!m_blankAfter.contains(index))
        m_blankAfter.append(index);
    return *this;
}

QString Call::text() const
{
    QString out = m_procedure;
    for (qsizetype i = 0; i < m_args.size(); ++i) {
        // The name is followed by a blank, then arguments joined by "," or ", "; a call without
        // arguments is just its name.
        if (i == 0)
            out += QLatin1Char(' ');
        else
            out += m_blankAfter.contains(i - 1) ? QStringLiteral(", ") : QStringLiteral(",");
        out += m_args.at(i).render();
    }
    return out;
}

} // namespace Db
