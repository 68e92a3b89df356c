#include "platform/db/Recordset.h"

#include "platform/core/Convert.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"

#include <QDate>
#include <QDateTime>

namespace Db {

Recordset::Recordset(QStringList columns, QList<QVariantList> rows)
    : m_columns(std::move(columns))
    , m_rows(std::move(rows))
    , m_open(true)
{
}

void Recordset::setSource(Connection *connection, const Call &call)
{
    m_connection = connection;
    m_call = call;
}

void Recordset::open()
{
    if (!m_connection || m_call.isEmpty())
        throw Error(QStringLiteral("The record set has no statement to open."));
    Recordset fresh = m_connection->open(m_call);
    m_columns = std::move(fresh.m_columns);
    m_rows = std::move(fresh.m_rows);
    m_position = 0;
    m_open = true;
}

void Recordset::close()
{
    m_rows.clear();
    m_position = 0;
    m_open = false;
}

void Recordset::moveNext()
{
    if (m_position < m_rows.size())
        ++m_position;
}

int Recordset::indexOf(const QString &name) const
{
    for (qsizetype i = 0; i < m_columns.size(); ++i) {
        if (m_columns.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

int Recordset::requireIndex(const QString &name) const
{
    const int i = indexOf(name);
    if (i < 0)
        throw Error(QStringLiteral("The result of %1 has no column %2.").arg(m_call.procedure(), name));
    return i;
}

const QVariant &Recordset::cell(int column) const
{
    if (eof())
        throw Error(QStringLiteral("The result of %1 has no current row.").arg(m_call.procedure()));
    return m_rows.at(m_position).at(column);
}

QVariant Recordset::value(const QString &name) const
{
    return cell(requireIndex(name));
}

QVariant Recordset::value(int column) const
{
    if (column < 0 || column >= m_columns.size())
        throw Error(QStringLiteral("The result of %1 has no column %2.").arg(m_call.procedure()).arg(column));
    return cell(column);
}

QString Recordset::toText(const QVariant &value)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return Core::numberToText(value.toDouble());
    case QMetaType::QDate:
        return Core::formatDate(value.toDate());
    case QMetaType::QDateTime:
        return Core::formatDate(value.toDateTime().date());
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default:
        return value.toString();
    }
}

QString Recordset::text(const QString &name) const
{
    return toText(value(name));
}

QString Recordset::text(int column) const
{
    return toText(value(column));
}

double Recordset::number(const QString &name) const
{
    const QVariant v = value(name);
    if (v.isNull())
        return 0.0;
    if (v.typeId() == QMetaType::QString)
        return Core::toNumber(v.toString()).value_or(0.0);
    return v.toDouble();
}

qint64 Recordset::integer(const QString &name) const
{
    const QVariant v = value(name);
    if (v.isNull())
        return 0;
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::QString)
        return qRound64(number(name));
    return v.toLongLong();
}

Core::Currency Recordset::money(const QString &name) const
{
    const QVariant v = value(name);
    if (v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return Core::Currency::fromUnits(v.toLongLong() * Core::Currency::Scale);
    case QMetaType::QString:
        return Core::Currency::parse(v.toString()).value_or(Core::Currency());
    default:
        return Core::Currency::fromDouble(v.toDouble());
    }
}

bool Recordset::isNull(const QString &name) const
{
    return value(name).isNull();
}

} // namespace Db
