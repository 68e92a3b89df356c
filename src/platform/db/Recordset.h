#pragma once

#include "platform/core/Currency.h"
#include "platform/db/Call.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace Db {

class Connection;

// A client-side snapshot of a result: named columns and rows, with a cursor.
//
// A set that came from a call remembers the call and its connection, so it can be
// closed (rows dropped, call kept: a "closed set") and opened again later, which
// re-runs the call and takes a fresh snapshot.
//
// Column names are matched without regard to case. At this boundary a NULL reads as
// the empty text or as 0; dates arrive as "MM/dd/yyyy" text.
class Recordset {
public:
    Recordset() = default;
    Recordset(QStringList columns, QList<QVariantList> rows);

    // Where the rows came from; open() re-runs this call on this connection.
    void setSource(Connection *connection, const Call &call);
    const Call &call() const { return m_call; }
    Connection *connection() const { return m_connection; }

    bool isOpen() const { return m_open; }
    void open();
    void close();

    // Cursor
    bool eof() const { return !m_open || m_position >= m_rows.size(); }
    void moveNext();
    void moveFirst() { m_position = 0; }
    int position() const { return int(m_position); }
    int recordCount() const { return int(m_rows.size()); }

    // Columns
    int fieldCount() const { return int(m_columns.size()); }
    const QStringList &columns() const { return m_columns; }
    int indexOf(const QString &name) const; // -1 when there is no such column
    bool hasField(const QString &name) const { return indexOf(name) >= 0; }

    // Fields of the current row. An unknown column name throws Db::Error.
    QVariant value(const QString &name) const;
    QVariant value(int column) const;
    QString text(const QString &name) const;
    QString text(int column) const;
    double number(const QString &name) const;
    qint64 integer(const QString &name) const;
    Core::Currency money(const QString &name) const;
    bool isNull(const QString &name) const;

    // Every row, for grids that copy the whole set.
    const QList<QVariantList> &rows() const { return m_rows; }

    // The text of any field value as the boundary gives it.
    static QString toText(const QVariant &value);

private:
    int requireIndex(const QString &name) const;
    const QVariant &cell(int column) const;

    QStringList m_columns;
    QList<QVariantList> m_rows;
    qsizetype m_position = 0;
    bool m_open = false;
    Connection *m_connection = nullptr;
    Call m_call;
};

} // namespace Db
