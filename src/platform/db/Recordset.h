#pragma once

#include "platform/core/Currency.h"
#include "platform/db/Call.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <memory>

class QSqlQuery;

namespace Db {

class Connection;

// The column names of a result with a case-insensitive name map, built once per
// result and shared by every set and row that reads it.
class Columns {
public:
    explicit Columns(QStringList names = {});

    const QStringList &names() const { return m_names; }
    int size() const { return int(m_names.size()); }
    // The first column of that name, case aside; -1 when there is none.
    int indexOf(QAnyStringView name) const;

private:
    int lookup(QAnyStringView name) const;

    struct Memo {
        const void *data = nullptr;
        qsizetype bytes = -1;
        int column = -1;
    };
    QStringList m_names;
    QList<int> m_slots; // open addressing: column index or -1
    mutable std::array<Memo, 256> m_memo; // recent look-ups (one thread, as the sets)
};

// Named access to the fields of one row; shared by Recordset (its current row) and
// RowView (a row of a forward-only read). At this boundary a NULL reads as the empty
// text or as 0; dates arrive as "MM/dd/yyyy" text. An unknown column throws Db::Error.
class Fields {
public:
    virtual ~Fields() = default;

    int fieldCount() const { return m_columns ? m_columns->size() : 0; }
    const QStringList &columns() const;
    int indexOf(QAnyStringView name) const { return m_columns ? m_columns->indexOf(name) : -1; }
    bool hasField(QAnyStringView name) const { return indexOf(name) >= 0; }

    QVariant value(QAnyStringView name) const;
    QVariant value(int column) const;
    QString text(QAnyStringView name) const;
    QString text(int column) const;
    double number(QAnyStringView name) const;
    qint64 integer(QAnyStringView name) const;
    Core::Currency money(QAnyStringView name) const;
    bool isNull(QAnyStringView name) const;

    // The conversions of the accessors above, for values read elsewhere.
    static QString toText(const QVariant &value);
    static double toNumber(const QVariant &value);
    static qint64 toInteger(const QVariant &value);
    static Core::Currency toMoney(const QVariant &value);

protected:
    Fields() = default;
    explicit Fields(std::shared_ptr<const Columns> columns)
        : m_columns(std::move(columns))
    {
    }
    // The value of a column in range of the current row; throws when there is none.
    virtual QVariant fieldValue(int column) const = 0;
    // Its text, as toText() gives it.
    virtual QString fieldText(int column) const;
    // Who gave the rows, for error messages.
    virtual QString origin() const = 0;

    std::shared_ptr<const Columns> m_columns;

private:
    int requireIndex(QAnyStringView name) const;
};

// A client-side snapshot of a result: named columns and rows, with a cursor.
//
// A set that came from a call remembers the call and its connection, so it can be
// closed (rows dropped, call kept: a "closed set") and opened again later, which
// re-runs the call and takes a fresh snapshot.
//
// The rows are kept compactly (every value encoded in one buffer) and shared between
// copies of the set: copying a set copies no rows. Column names are matched without
// regard to case through a name map built once per result.
class Recordset : public Fields {
public:
    Recordset() = default;
    Recordset(QStringList columns, const QList<QVariantList> &rows);

    // Where the rows came from; open() re-runs this call on this connection.
    void setSource(Connection *connection, const Call &call);
    const Call &call() const { return m_call; }
    Connection *connection() const { return m_connection; }

    bool isOpen() const { return m_open; }
    void open();
    void close();
    // Closes the set but keeps the rows just read, for the next reader that would run
    // the call again to take instead (FillGrid does). open() still runs the call again.
    void closeKeepingRows();
    bool hasKeptRows() const { return !m_open && m_rows != nullptr; }
    // The kept rows as an open set of their own; the set keeps none afterwards.
    Recordset takeKeptRows();

    // Cursor
    bool eof() const { return !m_open || m_position >= recordCount(); }
    void moveNext();
    void moveFirst() { m_position = 0; }
    int position() const { return int(m_position); }
    int recordCount() const;

    // Any cell by row (from 0) and column, whatever the cursor: for models over the set.
    // Out-of-range cells read as a null value.
    QVariant valueAt(int row, int column) const;
    QString textAt(int row, int column) const;

    // Every row as values: a copy, for small sets and tests.
    QList<QVariantList> rows() const;

    struct Rows; // the encoded rows (Recordset.cpp)

    // Builds a set row by row, each value in turn (what the connection does).
    class Builder {
    public:
        explicit Builder(const QStringList &columns);
        explicit Builder(std::shared_ptr<const Columns> columns);
        ~Builder();
        Builder(const Builder &) = delete;
        Builder &operator=(const Builder &) = delete;
        void add(const QVariant &value); // a row ends after fieldCount() values
        Recordset finish();

    private:
        // Room for `bytes` more at the end of the row being written.
        char *room(qsizetype bytes);

        std::shared_ptr<const Columns> m_columns;
        std::shared_ptr<Rows> m_rows;
        int m_column = 0;
        QByteArray m_row; // the row being written, moved into the rows when it is whole
        qsizetype m_used = 0;
    };

protected:
    QVariant fieldValue(int column) const override;
    QString fieldText(int column) const override;
    QString origin() const override;

private:
    const char *cellAt(int row, int column) const;

    std::shared_ptr<const Rows> m_rows;
    qsizetype m_position = 0;
    bool m_open = false;
    Connection *m_connection = nullptr;
    Call m_call;
    // Where the cells of one row start, decoded once per row visited.
    mutable QList<quint32> m_cellOffsets;
    mutable qsizetype m_decodedRow = -1;
};

// One row of a forward-only read (Connection::forEachRow). It is valid only inside the
// callback that receives it; copy the values that must outlive it.
class RowView : public Fields {
public:
    RowView(std::shared_ptr<const Columns> columns, const QSqlQuery &query)
        : Fields(std::move(columns))
        , m_query(query)
    {
    }

protected:
    QVariant fieldValue(int column) const override;
    QString origin() const override;

private:
    const QSqlQuery &m_query;
};

} // namespace Db
