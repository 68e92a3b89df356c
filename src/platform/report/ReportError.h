#pragma once

#include <QString>

#include <stdexcept>

namespace Report {

// A report that cannot be read or run: a missing or malformed file, a query that fails.
// The message is written for the user.
class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString &message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {
    }
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

} // namespace Report
