#pragma once

#include "PrivateCluster.h"
#include "TestSession.h"

#include <QApplication>
#include <QTest>

#include <memory>

// Window tests whose cases run on the embedded database and again in a session on a
// PostgreSQL cluster of the test's own (the session logs in to the program's own
// database name, which on a shared server could hold an office's data). The test class
// takes `onServer` in its constructor and starts its session with start() when it is set.
namespace ClusterSession {

// A cluster, and the program's session on its database (TestSession, the paths under
// `testName`); the session's database goes with the cluster. Null when either could not
// start.
inline std::unique_ptr<PrivateCluster> start(const char *testName)
{
    qInfo("The session is on a PostgreSQL server.");
    auto cluster = std::make_unique<PrivateCluster>();
    if (!cluster->isRunning() || !cluster->createDatabase(TestSession::endpoint().database))
        return nullptr;
    TestSession::prepare(testName);
    if (!TestSession::startOnServer(cluster->server(), cluster->url().userName(), cluster->url().password()))
        return nullptr;
    return cluster;
}

// The session's database on `cluster`, for a second program (another clerk's); the
// embedded one when there is no cluster.
inline Db::Endpoint endpoint(const PrivateCluster *cluster)
{
    if (!cluster)
        return TestSession::endpoint();
    Db::Endpoint endpoint = cluster->endpoint();
    endpoint.database = TestSession::endpoint().database;
    return endpoint;
}

// The test's main(): every case of `Test` on the embedded database, and again on a
// cluster when the tests run with a server (MIRRANE_PG_TEST) and its server programs are
// installed here.
template <class Test> int runOnEachEngine(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    QTEST_SET_MAIN_SOURCE_PATH
    Test embedded;
    int failed = QTest::qExec(&embedded, argc, argv);
    if (!qEnvironmentVariableIsEmpty("MIRRANE_PG_TEST") && PrivateCluster::serverProgramsInstalled()) {
        Test server(true);
        failed += QTest::qExec(&server, argc, argv);
    }
    return failed;
}

} // namespace ClusterSession
