/*
 * Builds the typed arguments of a stored-procedure call and reads them back. Each factory sets the
 * kind and puts its payload in one QVariant: text or date text, a qint64, a double, the currency's
 * integer units, or raw bytes. render() turns that payload into the literal that stands in the
 * call's text. The to* readers convert it to other types, giving nothing or an empty value where
 * the kind has no sensible reading.
 */
#include "platform/db/Value.h"

#include "platform/core/Convert.h"

namespace Db {

namespace {
// Doubles each single quote and then wraps the text in quotes, so O'Neil becomes 'O''Neil' and the
// quote cannot end the literal early.
QString quoted(const QString &text)
{
    QString doubled = text;
    doubled.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + doubled + QLatin1Char('\'');
}
} // namespace

Value Value::text(const QString &text)
{
    Value v;
    v.m_kind = Kind::Text;
    v.m_data = text;
    return v;
}

Value Value::date(const QString &mdy)
{
    Value v;
    v.m_kind = Kind::Date;
    // The blank-date marker is stored as empty text, so render() gives '' for it, the same as for
    // an empty date.
    v.m_data = mdy == Core::BlankDate ? QString() : mdy;
    return v;
}

Value Value::date(const QDate &date)
{
    return Value::date(Core::formatDate(date));
}

Value Value::integer(qint64 value)
{
    Value v;
    v.m_kind = Kind::Integer;
    v.m_data = value;
    return v;
}

Value Value::number(double value)
{
    Value v;
    v.m_kind = Kind::Number;
    v.m_data = value;
    return v;
}

Value Value::money(Core::Currency value)
{
    Value v;
    v.m_kind = Kind::Money;
    // Money keeps the currency's integer units rather than a double, so render(), toText(),
    // toNumber() and toMoney() all rebuild the same amount with fromUnits.
    v.m_data = value.units();
    return v;
}

Value Value::bytes(const QByteArray &data)
{
    Value v;
    v.m_kind = Kind::Bytes;
    v.m_data = data;
    return v;
}

QString Value::render() const
{
    switch (m_kind) {
    case Kind::Null:
        return QStringLiteral("NULL");
    case Kind::Text:
    case Kind::Date:
        return quoted(m_data.toString());
    case Kind::Integer:
        return QString::number(m_data.toLongLong());
    case Kind::Number:
        return Core::numberToText(m_data.toDouble());
    case Kind::Money:
        return Core::Currency::fromUnits(m_data.toLongLong()).toFixed(2);
    case Kind::Bytes:
        return QStringLiteral("0x") + QString::fromLatin1(m_data.toByteArray().toHex());
    }
    // Reached only when m_kind holds a value outside the enum, since every listed kind returns
    // inside the switch.
    return {};
}

QString Value::toText() const
{
    switch (m_kind) {
    case Kind::Null:
    case Kind::Bytes:
        return {};
    case Kind::Text:
    case Kind::Date:
    case Kind::Integer:
        return m_data.toString();
    case Kind::Number:
        return Core::numberToText(m_data.toDouble());
    case Kind::Money:
        return Core::Currency::fromUnits(m_data.toLongLong()).toString();
    }
    return {};
}

std::optional<QDate> Value::toDate() const
{
    // Only text and date kinds are read as dates; an Integer or Money value never turns into a
    // date.
    if (m_kind != Kind::Text && m_kind != Kind::Date)
        return std::nullopt;
    return Core::toDate(m_data.toString());
}

std::optional<double> Value::toNumber() const
{
    switch (m_kind) {
    case Kind::Integer:
        return double(m_data.toLongLong());
    case Kind::Number:
        return m_data.toDouble();
    case Kind::Money:
        return Core::Currency::fromUnits(m_data.toLongLong()).toDouble();
    case Kind::Text:
        return Core::toNumber(m_data.toString());
    default:
        return std::nullopt;
    }
}

std::optional<Core::Currency> Value::toMoney() const
{
    switch (m_kind) {
    case Kind::Integer:
        // An Integer counts whole currency units, so it is multiplied by Scale: 5 becomes
        // fromUnits(5 * Scale).
        return Core::Currency::fromUnits(m_data.toLongLong() * Core::Currency::Scale);
    case Kind::Number:
        return Core::Currency::fromDouble(m_data.toDouble());
    case Kind::Money:
        return Core::Currency::fromUnits(m_data.toLongLong());
    case Kind::Text:
        return Core::Currency::parse(m_data.toString());
    default:
        return std::nullopt;
    }
}

QByteArray Value::toBytes() const
{
    // Only a Bytes value gives data; every other kind, NULL included, gives an empty array.
    return m_kind == Kind::Bytes ? m_data.toByteArray() : QByteArray();
}

} // namespace Db
