#pragma once

#include "platform/core/Currency.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

namespace Db {

// One typed argument of a stored-procedure call.
class Value {
public:
    enum class Kind { Null, Text, Date, Integer, Number, Money, Bytes };

    Value() = default; // NULL
    static Value null() { return {}; }
    static Value text(const QString &text);
    // A date as the windows hold it: "MM/dd/yyyy" text, or "", "--/--/----" for none.
    static Value date(const QString &mdy);
    static Value date(const QDate &date);
    static Value integer(qint64 value);
    static Value number(double value);
    static Value money(Core::Currency value);
    static Value flag(bool value) { return integer(value ? 1 : 0); }
    static Value bytes(const QByteArray &data);

    Kind kind() const { return m_kind; }
    bool isNull() const { return m_kind == Kind::Null; }

    // How the value stands in the call's text (Call::text()): quoted text with quotes
    // doubled, a date quoted ('' when blank), numbers bare ("0.00" for money), NULL.
    QString render() const;

    // The value read as each type; conversions follow the conversion module.
    QString toText() const; // NULL -> ""
    std::optional<QDate> toDate() const; // blank or unreadable -> nothing
    std::optional<double> toNumber() const; // not a number -> nothing
    std::optional<Core::Currency> toMoney() const;
    QByteArray toBytes() const;

private:
    Kind m_kind = Kind::Null;
    QVariant m_data;
};

} // namespace Db
