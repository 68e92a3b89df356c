#pragma once

#include "bindora/ListItem.h"
#include "platform/db/Recordset.h"

#include <QString>

namespace Db {
class Connection;
class Error;
} // namespace Db

namespace Server {
struct ListDefinition;
}

namespace Bindora {

// The server side of one pick list: the sp_Bindora_* procedures for that list. Every
// result has the columns Code, Name and then the list's extra columns under their
// own names. Failures are Db::Error.
class ListStore {
public:
    ListStore(Db::Connection &connection, const Server::ListDefinition &definition);

    const Server::ListDefinition &definition() const { return m_definition; }

    // Every row, ordered by description; with a status only the rows of that status.
    Db::Recordset rows(const QString &status = QString()) const;
    // The row of a code (none or one).
    Db::Recordset item(const QString &code) const;
    // The rows whose code is the text, else whose description is (case and blanks
    // around it aside), code matches first.
    Db::Recordset find(const QString &text) const;
    // Adds a row (originalCode empty) or changes the row of originalCode.
    void save(const QString &originalCode, const ListItem &item) const;
    void remove(const QString &code) const;

    // The current row of a result of this list.
    ListItem current(const Db::Recordset &set) const;

    // The sentence for the user in a server refusal, without the procedure's name
    // that the call layer puts in front of it.
    static QString userMessage(const Db::Error &error);

private:
    Db::Connection &m_connection;
    const Server::ListDefinition &m_definition;
};

} // namespace Bindora
