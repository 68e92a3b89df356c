/*
 * Runs one pick list's server procedures: each call passes the definition's key first and then its
 * own arguments, and either returns the procedure's recordset or executes it for its effect.
 * current() turns the row a recordset stands on into a ListItem whose extras follow the
 * definition's extra columns in order. The store holds references to the connection and the
 * definition, so both must outlive it.
 */
#include "bindora/ListStore.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/UserMessage.h"
#include "server/ListDefinitions.h"

#include <QRegularExpression>

using Db::Call;
using Db::Value;

namespace Bindora {

namespace {

// The procedure takes four extra columns; a list declares at most that many.
constexpr int kExtraArguments = 4;

} // namespace

ListStore::ListStore(Db::Connection &connection, const Server::ListDefinition &definition)
    : m_connection(connection)
    , m_definition(definition)
{
}

Db::Recordset ListStore::rows(const QString &status) const
{
    return m_connection.open(
        Call(QStringLiteral("sp_Bindora_GetList"), {Value::text(m_definition.key), Value::text(status)}));
}

Db::Recordset ListStore::item(const QString &code) const
{
    return m_connection.open(
        Call(QStringLiteral("sp_Bindora_GetItem"), {Value::text(m_definition.key), Value::text(code)}));
}

Db::Recordset ListStore::find(const QString &text) const
{
    return m_connection.open(
        Call(QStringLiteral("sp_Bindora_FindItem"), {Value::text(m_definition.key), Value::text(text)}));
}

void ListStore::save(const QString &originalCode, const ListItem &item) const
{
    Call call(QStringLiteral("sp_Bindora_SaveItem"),
        {Value::text(m_definition.key), Value::text(originalCode), Value::text(item.code), Value::text(item.name)});
    // Exactly four extra arguments are always sent: value(i) gives an empty string past the item's
    // extras, so an item with two extras sends two texts and two empty ones, and any extra beyond
    // the fourth is not sent.
    for (int i = 0; i < kExtraArguments; ++i)
        call << Value::text(item.extras.value(i));
    try {
        m_connection.execute(call);
    } catch (const Db::Error &error) {
        // Another clerk added the same code between the check and the insert.
        if (error.kind() == Db::Error::Kind::Duplicate)
            throw Db::Error(QStringLiteral("The code '%1' is already in the list.").arg(item.code.trimmed()),
                Db::Error::Kind::Duplicate);
        throw;
    }
}

void ListStore::remove(const QString &code) const
{
    m_connection.execute(
        Call(QStringLiteral("sp_Bindora_DeleteItem"), {Value::text(m_definition.key), Value::text(code)}));
}

ListItem ListStore::current(const Db::Recordset &set) const
{
    ListItem item;
    item.code = set.text(QStringLiteral("Code"));
    item.name = set.text(QStringLiteral("Name"));
    for (const QString &column : m_definition.extraColumns)
        item.extras << (set.hasField(column) ? set.text(column) : QString());
    return item;
}

QString ListStore::userMessage(const Db::Error &error)
{
    return Db::userMessage(error);
}

} // namespace Bindora
