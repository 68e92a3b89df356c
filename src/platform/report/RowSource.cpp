/*
 * Runs a report's query and adapts the resulting recordset to the forward-only RowSource
 * interface. When settings are given, they are applied with set_config inside a transaction before
 * the query runs. Any Db::Error becomes a ReportError.
 */
#include "platform/report/RowSource.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/report/ReportError.h"

namespace Report {

namespace {

class RecordsetRows : public RowSource {
public:
    explicit RecordsetRows(Db::Recordset rows)
        : m_rows(std::move(rows))
    {
    }
    const QStringList &columns() const override { return m_rows.columns(); }
    // The first call does not move, so it reports the row the recordset opened on; each later call
    // moves one row before checking eof.
    bool next() override
    {
        if (m_started)
            m_rows.moveNext();
        m_started = true;
        return !m_rows.eof();
    }
    QVariant value(int column) const override { return m_rows.value(column); }

private:
    Db::Recordset m_rows;
    bool m_started = false;
};

} // namespace

std::unique_ptr<RowSource> selectRows(Db::Connection &connection, const QString &sql, const QVariantList &binds,
    const QList<std::pair<QString, QString>> &settings)
{
    try {
        if (settings.isEmpty())
            return std::make_unique<RecordsetRows>(connection.select(sql, binds));
        // set_config's third argument makes each setting local to this transaction, so the
        // settings lapse once it ends.
        Db::Connection::Transaction transaction(connection);
        for (const auto &[name, value] : settings)
            connection.scalar(QStringLiteral("SELECT set_config(?, ?, true)"), {name, value});
        auto rows = std::make_unique<RecordsetRows>(connection.select(sql, binds));
        transaction.commit();
        return rows;
    } catch (const Db::Error &e) {
        throw ReportError(QStringLiteral("The report's query failed: %1").arg(e.message()));
    }
}

} // namespace Report
