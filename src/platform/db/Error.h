#pragma once

#include <QString>

#include <stdexcept>

namespace Db {

// A database failure: cannot connect, an unknown procedure, a statement that fails.
// The message names the failure and the procedure, never the values it was given.
class Error : public std::runtime_error {
public:
    explicit Error(const QString &message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {
    }
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

} // namespace Db
