#pragma once

#include "platform/db/Connection.h"

namespace Db {

// The busy wait of a test process. A test that holds the embedded file's write lock
// from another connection on purpose would wait the program's full busy wait at each
// action; it shortens the wait for the connections it opens next.
//
// Only tests include this: the program always waits Connection's own time.
class ConnectionTesting {
public:
    static void setBusyWait(int ms) { Connection::s_busyWaitMs = ms; }
    static int busyWait() { return Connection::s_busyWaitMs; }
};

} // namespace Db
