#pragma once

#include <QString>

#include <stdexcept>

namespace Db {

// A database failure: cannot connect, an unknown procedure, a statement that fails.
// The message names the failure and the procedure, never the values it was given.
class Error : public std::runtime_error {
public:
    // What a caller may want to tell apart. Races that users cause between them get a
    // kind of their own, so that a window can word them in its own terms.
    enum class Kind {
        Other,
        Duplicate, // a key taken by another user meanwhile
        RowGone, // a row another user deleted meanwhile
        Busy, // the data are locked by another user longer than the wait allows
        ConnectionLost, // the server went away; the next call reconnects
        Unreachable, // the server cannot be reached at all
        NotAllowed, // the log-in lacks the right for the statement
        ReadNotAllowed, // the log-in may not read the data (a read on its own) or open the database
        LoginRefused, // the server refused the user name or the password
        Unusable, // the embedded database file is damaged or holds no database
    };

    explicit Error(const QString &message, Kind kind = Kind::Other)
        : std::runtime_error(message.toStdString())
        , m_message(message)
        , m_kind(kind)
    {
    }
    const QString &message() const { return m_message; }
    Kind kind() const { return m_kind; }

private:
    QString m_message;
    Kind m_kind;
};

} // namespace Db
