#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <memory>
#include <utility>

namespace Db {
class Connection;
}

namespace Report {

// The rows of a report's query, read once, front to back. The layout takes each row as
// it comes and keeps none of them.
class RowSource {
public:
    virtual ~RowSource() = default;
    virtual const QStringList &columns() const = 0;
    // Moves to the next row; false after the last.
    virtual bool next() = 0;
    virtual QVariant value(int column) const = 0;
};

// The rows of bound SQL on a connection. The session `settings` (PostgreSQL's, by name
// and value) hold for this statement alone: it runs in a transaction of its own that
// sets them locally. Throws ReportError when the statement fails.
std::unique_ptr<RowSource> selectRows(Db::Connection &connection, const QString &sql, const QVariantList &binds,
    const QList<std::pair<QString, QString>> &settings = {});

} // namespace Report
