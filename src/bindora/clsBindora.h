#pragma once

#include "platform/db/Connection.h"

#include <QString>

#include <memory>

namespace Bindora {

// The lookup component: owns the code tables and their pick lists. It keeps a
// connection of its own to the session database, opened from the connection text
// that start-up hands it.
class clsBindora
{
public:
    clsBindora();
    ~clsBindora();

    // Opens the component's own connection from "provider=..;Server=..;Database=..;
    // UID=..;PWD=..;" (values quoted by the braces rule). Throws Db::Error when the
    // text is malformed or the database cannot be opened.
    void InitConnection(QString &connectionString);
    // Display options of the pick lists, given once by start-up.
    void SetOptions(qint16 option1, qint16 option2, qint16 option3);

    bool isConnected() const { return m_connection != nullptr; }
    Db::Connection &connection();
    qint16 option(int index) const { return m_options[index]; }

private:
    std::unique_ptr<Db::Connection> m_connection;
    qint16 m_options[3] = {0, 0, 0};
};

} // namespace Bindora
