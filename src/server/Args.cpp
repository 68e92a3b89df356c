/*
 * Reads a procedure call's arguments by position and turns each into the value a statement binds.
 * Text is never null, dates, money and numbers are parsed, and an index past the call's arguments
 * reads as the shared null value. A value that cannot be converted throws Db::Error, with the
 * argument counted from 1.
 */
#include "server/Args.h"

#include "platform/core/Convert.h"
#include "platform/core/Currency.h"
#include "platform/db/Error.h"

#include <QDate>

namespace Server {

namespace {
// at() returns this by reference for every missing argument; being a namespace-scope constant, the
// reference never dangles.
const Db::Value kNull;
}

const Db::Value &Args::at(int i) const
{
    // A negative or past-the-end index yields kNull, so a call with fewer arguments than a
    // procedure reads sees the rest as NULL.
    return i >= 0 && i < m_call.args().size() ? m_call.args().at(i) : kNull;
}

QString Args::text(int i) const
{
    // A null QString binds as SQL NULL; text arguments are never NULL, at most empty.
    const QString t = at(i).toText();
    return t.isNull() ? QStringLiteral("") : t;
}

QVariant Args::textOrNull(int i) const
{
    const QString t = text(i);
    // Both a null and an empty text become a typed null QString, so they bind as a NULL of text
    // type.
    return t.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(t);
}

QVariant Args::date(int i) const
{
    const auto d = at(i).toDate();
    return d ? QVariant(*d) : QVariant(QMetaType::fromType<QDate>());
}

QVariant Args::completeDate(int i) const
{
    const Db::Value &value = at(i);
    const QString text = value.toText().trimmed();
    // Blank input is caught before parsing, so the blank date placeholder reads as NULL and does
    // not throw.
    if (value.isNull() || text.isEmpty() || text == Core::BlankDate)
        return QVariant(QMetaType::fromType<QDate>());
    const auto date = value.toDate();
    if (!date)
        throw Db::Error(QStringLiteral("argument %1 is not a complete date.").arg(i + 1));
    return *date;
}

void Args::notANumber(int i) const
{
    throw Db::Error(QStringLiteral("argument %1 is not a number.").arg(i + 1));
}

QVariant Args::money(int i) const
{
    const Db::Value &v = at(i);
    if (v.isNull() || v.toText().trimmed().isEmpty())
        return QVariant::fromValue(Core::Currency());
    const auto m = v.toMoney();
    if (!m)
        notANumber(i);
    return QVariant::fromValue(*m);
}

QVariant Args::number(int i) const
{
    const Db::Value &v = at(i);
    // Only a Text value that is blank reads as zero; any other kind goes to toNumber().
    if (v.isNull() || (v.kind() == Db::Value::Kind::Text && v.toText().trimmed().isEmpty()))
        return 0.0;
    const auto n = v.toNumber();
    if (!n)
        notANumber(i);
    return *n;
}

QVariant Args::integer(int i) const
{
    const Db::Value &v = at(i);
    if (v.kind() == Db::Value::Kind::Integer || v.kind() == Db::Value::Kind::Text) {
        bool whole = false;
        // Whole digits are read exactly: "9007199254740993" stays that value, which a double would
        // round.
        const qint64 exact = v.toText().trimmed().toLongLong(&whole);
        if (whole)
            return exact;
    }
    // The fallback rounds half away from zero: "2.5" becomes 3. number() throws first when the
    // text is not a number.
    return qint64(qRound64(number(i).toDouble()));
}

QVariant Args::flag(int i) const
{
    // "0" and blank give 0; "-3" or "0.5" give 1.
    return number(i).toDouble() != 0.0 ? 1 : 0;
}

QVariant Args::bytes(int i) const
{
    const Db::Value &v = at(i);
    return v.isNull() ? QVariant(QMetaType::fromType<QByteArray>()) : QVariant(v.toBytes());
}

} // namespace Server
