#pragma once

#include "platform/db/Connection.h"
#include "server/Args.h"

#include <QHash>
#include <QString>

#include <functional>

namespace Server {

using Procedure = std::function<Db::Recordset(Db::Connection &, const Args &)>;

// The stored procedures: name -> C++ body running bound SQL. Procedures that write
// run inside one transaction. Unknown names and wrong argument counts are errors.
class Registry : public Db::ProcedureHost {
public:
    static Registry &instance();

    // A procedure that only reads.
    void addRead(const QString &name, int argCount, Procedure body);
    // A procedure that writes: its statements run in one transaction.
    void addWrite(const QString &name, int argCount, Procedure body);
    // A write whose callers send from `minArgCount` to `maxArgCount` values.
    void addWrite(const QString &name, int minArgCount, int maxArgCount, Procedure body);
    bool contains(const QString &name) const;
    QStringList names() const;

    void prepare(Db::Connection &connection) override;
    Db::Recordset run(Db::Connection &connection, const Db::Call &call) override;
    QHash<QString, int> columnLengths(const QString &table) const override;

private:
    struct Entry {
        int minArgCount;
        int maxArgCount;
        bool writes;
        Procedure body;
    };
    void add(const QString &name, Entry entry);
    QHash<QString, Entry>::const_iterator find(const QString &name) const;

    QHash<QString, Entry> m_procedures; // by lower-case name
    QHash<QString, QString> m_spellings; // registered spelling -> lower-case name
};

// Registers every procedure and makes the registry the connections' procedure host.
// Safe to call more than once.
void install();

} // namespace Server
