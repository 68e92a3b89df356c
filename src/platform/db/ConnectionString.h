#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace Db {

// The "key=value;" connection text the login component hands the lookup component,
// e.g. "provider=sqlOLEdb;Server=(local);Database=PAYROLL_HOSPITAL;UID=sa;PWD=;".
//
// A value holding ';', '=', '{', '}', a quote, or blanks at either end is written in
// braces with every '}' doubled ("PWD={a;b}}c};"), so no value can add or change a key.
// Other values go in as they are, so a text of plain values reads "key=value;" throughout.
namespace ConnectionString {

using Pairs = QList<QPair<QString, QString>>;

QString quoteValue(const QString &value);
// Every pair as key=value; (keys as given, values quoted where needed).
QString build(const Pairs &pairs);
// The pairs of a text; nothing when it is malformed (an unclosed brace, a part
// without '=', text after a closing brace). Keys keep their spelling.
std::optional<Pairs> parse(const QString &text);
// The value of a key, found without regard to case; empty when absent.
QString value(const Pairs &pairs, const QString &key);

} // namespace ConnectionString
} // namespace Db
