/*
 * Writes and reads "key=value;" connection text. build quotes each value through quoteValue and
 * joins the pairs. parse walks the text back into pairs in order and gives nothing for malformed
 * text. value looks a key up among the pairs without regard to case.
 */
#include "platform/db/ConnectionString.h"

namespace Db::ConnectionString {

QString quoteValue(const QString &value)
{
    static const QString special = QStringLiteral(";={}\"'");
    // An empty value needs no braces and is written as "PWD=;".
    bool needsBraces = !value.isEmpty() && (value.front().isSpace() || value.back().isSpace());
    for (const QChar c : value) {
        if (special.contains(c)) {
            needsBraces = true;
            break;
        }
    }
    if (!needsBraces)
        return value;
    QString inner = value;
    // Only '}' is doubled, because parse reads "}}" inside braces as one '}'; for example, "a}b"
    // becomes "{a}}b}".
    inner.replace(QLatin1Char('}'), QLatin1String("}}"));
    return QLatin1Char('{') + inner + QLatin1Char('}');
}

QString build(const Pairs &pairs)
{
    QString out;
    for (const auto &[key, value] : pairs)
        out += key + QLatin1Char('=') + quoteValue(value) + QLatin1Char(';');
    return out;
}

std::optional<Pairs> parse(const QString &text)
{
    Pairs pairs;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        if (text.at(i) == QLatin1Char(';')) { // empty part
            ++i;
            continue;
        }
        const qsizetype eq = text.indexOf(QLatin1Char('='), i);
        const qsizetype semi = text.indexOf(QLatin1Char(';'), i);
        // A ';' before the '=' means the part has no '=', so "abc;x=1" fails.
        if (eq < 0 || (semi >= 0 && semi < eq))
            return std::nullopt;
        const QString key = text.mid(i, eq - i).trimmed();
        if (key.isEmpty())
            return std::nullopt;
        i = eq + 1;
        QString value;
        if (i < n && text.at(i) == QLatin1Char('{')) {
            ++i;
            bool closed = false;
            while (i < n) {
                const QChar c = text.at(i);
                if (c == QLatin1Char('}')) {
                    // Inside braces "}}" is one literal '}', and a lone '}' closes the value.
                    if (i + 1 < n && text.at(i + 1) == QLatin1Char('}')) {
                        value += c;
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                value += c;
                ++i;
            }
            // Only ';' or the end of the text may follow a closing brace, so "{a}b;" fails.
            if (!closed || (i < n && text.at(i) != QLatin1Char(';')))
                return std::nullopt;
        } else {
            // A plain value runs to the next ';' untrimmed; semi still holds, being past eq.
            const qsizetype end = semi < 0 ? n : semi;
            value = text.mid(i, end - i);
            i = end;
        }
        pairs.append({key, value});
        if (i < n) // the ';' after the value
            ++i;
    }
    return pairs;
}

QString value(const Pairs &pairs, const QString &key)
{
    for (const auto &[k, v] : pairs) {
        // When a key repeats, the first pair wins.
        if (k.compare(key, Qt::CaseInsensitive) == 0)
            return v;
    }
    return {};
}

} // namespace Db::ConnectionString
