/*
 * Starts a PostgreSQL cluster through the project's pg-throwaway.sh and keeps it for the object's
 * lifetime. Each action runs bash, sources that script and hands it the cluster's folder and port
 * in PG_THROWAWAY_DIR and PG_THROWAWAY_PORT, so later commands reach the cluster the constructor
 * started. The folder is also the running flag: when it is empty, the start failed and the
 * destructor stops nothing. endpoint() and createDatabase() connect as the owner named in the URL.
 */
#pragma once

#include "platform/db/Connection.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QUrl>

#ifndef MIRRANE_SOURCE_DIR
#error "PrivateCluster needs MIRRANE_SOURCE_DIR, the project's folder (its throwaway script)"
#endif

// A PostgreSQL cluster of one test alone, from the project's throwaway script, so that
// stopping it (to see what the program does while its server is gone) disturbs no other
// test. Not running when the script could not start it.
class PrivateCluster {
public:
    PrivateCluster()
    {
        // The start's own output goes to /dev/null, so only the folder, the port and the URL from
        // MIRRANE_PG_TEST come back, one per line. Empty lines are dropped.
        const QStringList lines = script(QStringLiteral("pg_throwaway_start >/dev/null && echo \"$PG_THROWAWAY_DIR\" "
                                                        "&& echo \"$PG_THROWAWAY_PORT\" && echo \"$MIRRANE_PG_TEST\""))
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // A failed script, a timeout or an empty variable gives fewer than three lines and leaves
        // m_dir empty, so isRunning() is false.
        if (lines.size() != 3)
            return;
        m_dir = lines.at(0);
        m_port = lines.at(1);
        m_url = QUrl(lines.at(2));
    }
    ~PrivateCluster()
    {
        if (!m_dir.isEmpty())
            script(QStringLiteral("pg_throwaway_stop"));
    }
    // Copies are barred because each copy's destructor would stop the same cluster.
    PrivateCluster(const PrivateCluster &) = delete;
    PrivateCluster &operator=(const PrivateCluster &) = delete;

    bool isRunning() const { return !m_dir.isEmpty(); }
    // The trailing echo shows success: script() returns an empty string on a non-zero exit or a
    // timeout.
    bool halt() { return !script(QStringLiteral("pg_throwaway_halt && echo ok")).isEmpty(); }
    bool resume() { return !script(QStringLiteral("pg_throwaway_resume && echo ok")).isEmpty(); }
    QString server() const { return QStringLiteral("127.0.0.1:") + m_port; }
    const QUrl &url() const { return m_url; }
    // The cluster's own database, as its owner.
    Db::Endpoint endpoint() const
    {
        Db::Endpoint endpoint;
        endpoint.server = server();
        endpoint.user = m_url.userName();
        endpoint.password = m_url.password();
        endpoint.database = QStringLiteral("postgres");
        return endpoint;
    }
    // A database of the program, made as the cluster's owner.
    bool createDatabase(const QString &name) const
    {
        bool ok = false;
        {
            // The handle lives in its own scope so that it is gone before removeDatabase drops the
            // named connection.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("cluster-admin"));
            db.setHostName(QStringLiteral("127.0.0.1"));
            db.setPort(m_port.toInt());
            db.setUserName(m_url.userName());
            db.setPassword(m_url.password());
            db.setDatabaseName(QStringLiteral("postgres"));
            ok = db.open() && QSqlQuery(db).exec(QStringLiteral("CREATE DATABASE \"%1\"").arg(name));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("cluster-admin"));
        return ok;
    }
    static bool serverProgramsInstalled()
    {
        return QProcess::execute(QStringLiteral("bash"),
                   {QStringLiteral("-c"), QStringLiteral("ls -d /usr/lib/postgresql/*/bin >/dev/null 2>&1")})
            == 0;
    }

private:
    QString script(const QString &commands) const
    {
        QProcess bash;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PG_THROWAWAY_DIR"), m_dir);
        env.insert(QStringLiteral("PG_THROWAWAY_PORT"), m_port);
        bash.setProcessEnvironment(env);
        bash.start(QStringLiteral("bash"),
            {QStringLiteral("-c"), QStringLiteral("source \"$0\" && ") + commands,
                QStringLiteral(MIRRANE_SOURCE_DIR "/scripts/pg-throwaway.sh")});
        if (!bash.waitForFinished(60000) || bash.exitCode() != 0)
            return QString();
        return QString::fromLocal8Bit(bash.readAllStandardOutput()).trimmed();
    }

    QString m_dir;
    QString m_port;
    QUrl m_url;
};
