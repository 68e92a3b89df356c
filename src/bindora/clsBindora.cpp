#include "bindora/clsBindora.h"

#include "platform/db/ConnectionString.h"
#include "platform/db/Error.h"

namespace Bindora {

clsBindora::clsBindora() = default;
clsBindora::~clsBindora() = default;

void clsBindora::InitConnection(QString &connectionString)
{
    const auto pairs = Db::ConnectionString::parse(connectionString);
    if (!pairs)
        throw Db::Error(QStringLiteral("The lookup component was given a malformed connection text."));
    Db::Endpoint endpoint;
    endpoint.server = Db::ConnectionString::value(*pairs, QStringLiteral("Server"));
    endpoint.database = Db::ConnectionString::value(*pairs, QStringLiteral("Database"));
    endpoint.user = Db::ConnectionString::value(*pairs, QStringLiteral("UID"));
    endpoint.password = Db::ConnectionString::value(*pairs, QStringLiteral("PWD"));
    m_connection.reset();
    m_connection = Db::Connection::connect(endpoint);
}

void clsBindora::SetOptions(qint16 option1, qint16 option2, qint16 option3)
{
    m_options[0] = option1;
    m_options[1] = option2;
    m_options[2] = option3;
}

Db::Connection &clsBindora::connection()
{
    if (!m_connection)
        throw Db::Error(QStringLiteral("The lookup component has no connection yet."));
    return *m_connection;
}

} // namespace Bindora
