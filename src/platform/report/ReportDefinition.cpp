/*
 * Turns a report file's JSON text into a ReportDefinition, checking each part as it goes, so the
 * first fault stops the read with a ReportError. ReportDefinition::parse drives the work in a
 * fixed order: it parses the JSON and checks the format tag, then reads the page setup, tables,
 * parameters, derived parameters, query, key filters, server settings, the base layout and the
 * views. The order matters because later checks look up names read earlier. The private Reader
 * holds only the file name and offers typed getters that fail with a message naming the file and
 * the place. Its layout method builds a Layout over a base, so each view inherits the keys it
 * leaves out, and layoutFor later picks a view's layout or the base one.
 */
#include "platform/report/ReportDefinition.h"

#include "platform/report/ReportError.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>

namespace Report {

namespace {

// The exact value the root's required "format" key must hold; any other text, even one that
// differs only in case or spacing, is rejected before anything else is read.
const QString kFormat = QStringLiteral("mirrane-report 1");

// The formats a column may name. Reader::format checks names against this list and turns an absent
// format into "text".
const QStringList kFormats = {QStringLiteral("text"), QStringLiteral("date"), QStringLiteral("money"),
    QStringLiteral("number"), QStringLiteral("integer"), QStringLiteral("monthname"), QStringLiteral("monthday"),
    QStringLiteral("year"), QStringLiteral("upper"), QStringLiteral("peso"), QStringLiteral("credits")};

// Reads one file; every fault names the file and the place.
class Reader {
public:
    explicit Reader(const QString &fileName)
        : m_file(fileName)
    {
    }

    // Never returns, so every check in Reader can test and fail without an else, and the code
    // after a failed test never runs.
    [[noreturn]] void fail(const QString &where, const QString &what) const
    {
        // The file, the place and the fault are joined into one sentence: file "pay.json", where
        // "column 2" and what "has no \"field\"" give: The report file pay.json is not valid:
        // column 2 has no "field".
        throw ReportError(QStringLiteral("The report file %1 is not valid: %2 %3.").arg(m_file, where, what));
    }

    // Reads an optional text. An absent key and an explicit null both count as missing: the result
    // is an empty string, or a failure when `required` is set. An array of strings is joined with
    // newlines, so ["SELECT *", "FROM t"] reads as two lines. A non-string item, or any other JSON
    // type, fails.
    QString text(const QJsonObject &o, const char *key, const QString &where, bool required = false) const
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined() || v.isNull()) {
            if (required)
                fail(where, QStringLiteral("has no \"%1\"").arg(QLatin1String(key)));
            return {};
        }
        // Long texts (queries) may be written as a list of lines.
        if (v.isArray()) {
            QStringList lines;
            for (const QJsonValue &line : v.toArray()) {
                if (!line.isString())
                    fail(where,
                        QStringLiteral("has a \"%1\" list with an item that is not a text").arg(QLatin1String(key)));
                lines << line.toString();
            }
            return lines.join(QLatin1Char('\n'));
        }
        if (!v.isString())
            fail(where, QStringLiteral("has a \"%1\" that is not a text").arg(QLatin1String(key)));
        return v.toString();
    }

    // Reads a strictly positive number, or gives `fallback` when the key is absent. Zero,
    // negatives, null and non-numbers all fail, so a key that is present can never yield the
    // fallback or zero.
    double number(const QJsonObject &o, const char *key, const QString &where, double fallback) const
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return fallback;
        if (!v.isDouble() || v.toDouble() <= 0)
            fail(where, QStringLiteral("has a \"%1\" that is not a positive number").arg(QLatin1String(key)));
        return v.toDouble();
    }

    // An absent key means false. Only JSON booleans pass, so null or the string "true" fails.
    bool flag(const QJsonObject &o, const char *key, const QString &where) const
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return false;
        if (!v.isBool())
            fail(where, QStringLiteral("has a \"%1\" that is not true or false").arg(QLatin1String(key)));
        return v.toBool();
    }

    // An absent key gives an empty list, so loops over the result run zero times. A key that is
    // present but is not a list, null included, fails.
    QJsonArray array(const QJsonObject &o, const char *key, const QString &where) const
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return {};
        if (!v.isArray())
            fail(where, QStringLiteral("has a \"%1\" that is not a list").arg(QLatin1String(key)));
        return v.toArray();
    }

    QJsonObject object(const QJsonValue &v, const QString &where) const
    {
        if (!v.isObject())
            fail(where, QStringLiteral("is not an object"));
        return v.toObject();
    }

    // Reads the band under `key` as a list of lines. A bare string is shorthand for a centred text
    // with every other setting at its default; an object is read key by key, each key with its own
    // check. `key` also decides whether "continued" is allowed, so group headers must be read
    // under "header".
    QList<BandLine> band(const QJsonObject &o, const char *key) const
    {
        QList<BandLine> lines;
        const QJsonArray items = array(o, key, QStringLiteral("the report"));
        for (qsizetype i = 0; i < items.size(); ++i) {
            const QString where = QStringLiteral("line %1 of \"%2\"").arg(i + 1).arg(QLatin1String(key));
            BandLine line;
            if (items.at(i).isString()) {
                line.center = items.at(i).toString();
            } else {
                const QJsonObject l = object(items.at(i), where);
                line.left = text(l, "left", where);
                line.center = text(l, "center", where);
                line.right = text(l, "right", where);
                line.style = style(text(l, "style", where), where);
                line.skipEmpty = flag(l, "skipEmpty", where);
                line.paragraph = text(l, "paragraph", where);
                // Presence is checked first because number() rejects zero. Leaving "indent" out
                // gives 0, while writing 0 or a negative value fails.
                line.indent = l.contains(QLatin1String("indent")) ? number(l, "indent", where, 0) : 0;
                line.align = alignment(text(l, "align", where), where);
                const QString rule = text(l, "rule", where);
                // The empty entry maps a missing "rule" to None. Any other text outside the table
                // fails below.
                static const QHash<QString, RuleKind> rules
                    = {{QString(), RuleKind::None}, {QStringLiteral("single"), RuleKind::Single},
                        {QStringLiteral("double"), RuleKind::Double}, {QStringLiteral("thick"), RuleKind::Thick}};
                if (!rules.contains(rule))
                    fail(where, QStringLiteral("has the unknown rule \"%1\"").arg(rule));
                line.rule = rules.value(rule);
                line.box = flag(l, "box", where);
                line.when = conditions(l, where);
                line.continued = flag(l, "continued", where);
                // Only lines of the page header or of a group header may be continued. A footer,
                // summary or report-header line marked so fails.
                if (line.continued && qstrcmp(key, "pageHeader") != 0 && qstrcmp(key, "header") != 0)
                    fail(where, QStringLiteral("is \"continued\" outside the page header and the group headers"));
                // A paragraph takes the whole width, so it may not share its line with positioned
                // texts. Joining the three texts and testing the result for empty catches any one
                // of them that is set.
                if (!line.paragraph.isEmpty() && !QString(line.left + line.center + line.right).isEmpty())
                    fail(where, QStringLiteral("has a paragraph beside left, center or right texts"));
            }
            lines << line;
        }
        return lines;
    }

    // An empty align means left. Only left, right and center are known, and center maps to
    // horizontal centring. Any other text fails, and because fail() never returns no value is
    // needed after it.
    Qt::Alignment alignment(const QString &align, const QString &where) const
    {
        if (align.isEmpty() || align == QLatin1String("left"))
            return Qt::AlignLeft;
        if (align == QLatin1String("right"))
            return Qt::AlignRight;
        if (align == QLatin1String("center"))
            return Qt::AlignHCenter;
        fail(where, QStringLiteral("has the unknown alignment \"%1\"").arg(align));
    }

    // A line's "when": one condition, or a list of them that must all be met.
    QList<Condition> conditions(const QJsonObject &o, const QString &where) const
    {
        // A lone object gives one condition. An array gives one condition per item, and an empty
        // array gives none.
        const QJsonValue v = o.value(QLatin1String("when"));
        if (v.isUndefined())
            return {};
        if (!v.isArray())
            return {condition(v, where)};
        QList<Condition> all;
        for (const QJsonValue &item : v.toArray())
            all << condition(item, where);
        return all;
    }

    // "value" is required. Having both "in" and "notIn", or neither, makes the two flags equal and
    // fails. Otherwise negate records which key was used, and that key's strings fill `in`.
    Condition condition(const QJsonValue &v, const QString &where) const
    {
        Condition c;
        const QJsonObject w = object(v, where + QStringLiteral(" \"when\""));
        c.value = text(w, "value", where + QStringLiteral(" \"when\""), true);
        const bool in = w.contains(QLatin1String("in"));
        const bool notIn = w.contains(QLatin1String("notIn"));
        if (in == notIn)
            fail(where, QStringLiteral("has a \"when\" without exactly one of \"in\" and \"notIn\""));
        c.negate = notIn;
        for (const QJsonValue &item : array(w, in ? "in" : "notIn", where)) {
            if (!item.isString())
                fail(where, QStringLiteral("has a \"when\" list with an item that is not a text"));
            c.in << item.toString();
        }
        return c;
    }

    // The empty name maps to Normal, so a line without "style" is plain; "normal" is the same
    // style spelled out.
    TextStyle style(const QString &name, const QString &where) const
    {
        static const QHash<QString, TextStyle> styles
            = {{QString(), TextStyle::Normal}, {QStringLiteral("normal"), TextStyle::Normal},
                {QStringLiteral("bold"), TextStyle::Bold}, {QStringLiteral("small"), TextStyle::Small},
                {QStringLiteral("heading"), TextStyle::Heading}, {QStringLiteral("title"), TextStyle::Title}};
        const auto it = styles.find(name);
        if (it == styles.end())
            fail(where, QStringLiteral("has the unknown style \"%1\"").arg(name));
        return it.value();
    }

    // An empty or missing format becomes "text". Any other name must be in kFormats, matched
    // exactly.
    QString format(const QString &name, const QString &where) const
    {
        if (name.isEmpty())
            return QStringLiteral("text");
        if (!kFormats.contains(name))
            fail(where, QStringLiteral("has the unknown format \"%1\"").arg(name));
        return name;
    }

    // Each column needs a field. Title, heading and align are optional, width defaults to a share
    // of 1 and must be positive, and total is empty, "sum" or "count".
    QList<Column> columns(const QJsonObject &o) const
    {
        QList<Column> list;
        const QJsonArray items = array(o, "columns", QStringLiteral("the report"));
        for (qsizetype i = 0; i < items.size(); ++i) {
            const QString where = QStringLiteral("column %1").arg(i + 1);
            const QJsonObject c = object(items.at(i), where);
            Column column;
            column.title = text(c, "title", where);
            column.field = text(c, "field", where, true);
            column.format = format(text(c, "format", where), where);
            column.width = number(c, "width", where, 1);
            column.align = alignment(text(c, "align", where), where);
            column.wrap = flag(c, "wrap", where);
            column.heading = text(c, "heading", where);
            const QString total = text(c, "total", where);
            // An empty total keeps the Total::None default from Column.
            if (total == QLatin1String("sum"))
                column.total = Total::Sum;
            else if (total == QLatin1String("count"))
                column.total = Total::Count;
            else if (!total.isEmpty())
                fail(where, QStringLiteral("has the unknown total \"%1\"").arg(total));
            list << column;
        }
        return list;
    }

    // Group headers and footers go through band() with the keys "header" and "footer", so only a
    // group's header lines may be marked continued. The "field" key is required.
    QList<Group> groups(const QJsonObject &o) const
    {
        QList<Group> list;
        const QJsonArray items = array(o, "groups", QStringLiteral("the report"));
        for (qsizetype i = 0; i < items.size(); ++i) {
            const QString where = QStringLiteral("group %1").arg(i + 1);
            const QJsonObject g = object(items.at(i), where);
            Group group;
            group.field = text(g, "field", where, true);
            group.header = band(g, "header");
            group.footer = band(g, "footer");
            group.tree = text(g, "tree", where);
            group.totals = flag(g, "totals", where);
            group.newPage = flag(g, "newPage", where);
            list << group;
        }
        return list;
    }

    // The layout keys of `o`, each over `base`.
    Layout layout(const QJsonObject &o, const Layout &base) const
    {
        // Starts from a copy of base and replaces only the keys present in `o`, each as a whole: a
        // view that gives "columns" replaces the full column list, not single columns. For the
        // report itself, base is a default Layout.
        Layout l = base;
        if (o.contains(QLatin1String("reportHeader")))
            l.reportHeader = band(o, "reportHeader");
        if (o.contains(QLatin1String("pageHeader")))
            l.pageHeader = band(o, "pageHeader");
        if (o.contains(QLatin1String("pageFooter")))
            l.pageFooter = band(o, "pageFooter");
        if (o.contains(QLatin1String("summary")))
            l.summary = band(o, "summary");
        if (o.contains(QLatin1String("summaryTotals")))
            l.summaryTotals = flag(o, "summaryTotals", QStringLiteral("the report"));
        if (o.contains(QLatin1String("columns")))
            l.columns = columns(o);
        if (o.contains(QLatin1String("groups")))
            l.groups = groups(o);
        if (o.contains(QLatin1String("noRows")))
            l.noRows = text(o, "noRows", QStringLiteral("the report"));
        // Always evaluated, but number() returns base.fontSize when the key is absent, so a view
        // inherits the report's size. A default Layout holds 8.
        l.fontSize = number(o, "fontSize", QStringLiteral("the report"), base.fontSize);
        if (o.contains(QLatin1String("columnTitles"))) {
            const QString titles = text(o, "columnTitles", QStringLiteral("the report"));
            // Unlike the style and rule tables, this one has no empty entry, so a columnTitles
            // that is present but empty or null fails.
            static const QHash<QString, ColumnTitles> places = {{QStringLiteral("page"), ColumnTitles::Page},
                {QStringLiteral("group"), ColumnTitles::Group}, {QStringLiteral("none"), ColumnTitles::None}};
            if (!places.contains(titles))
                fail(QStringLiteral("the report"), QStringLiteral("has the unknown columnTitles \"%1\"").arg(titles));
            l.columnTitles = places.value(titles);
        }
        if (o.contains(QLatin1String("grid")))
            l.grid = flag(o, "grid", QStringLiteral("the report"));
        // Fragments are inserted into the copy of base, so a name the view repeats replaces the
        // base text, and names it does not mention keep the base's text. Each value may be a text
        // or a list of lines.
        const QJsonValue fragments = o.value(QLatin1String("fragments"));
        if (!fragments.isUndefined()) {
            const QJsonObject f = object(fragments, QStringLiteral("\"fragments\""));
            for (auto it = f.begin(); it != f.end(); ++it)
                l.fragments.insert(it.key(), text(f, it.key().toUtf8().constData(), QStringLiteral("\"fragments\"")));
        }
        return l;
    }

private:
    // The file name given to parse; it is used only in failure messages.
    QString m_file;
};

} // namespace

// Steps run in a fixed order because later checks search earlier results. Derived parameters,
// filters and views all look in d.parameters, and the clash between filters and fragments can only
// be checked once every view is read.
ReportDefinition ReportDefinition::parse(const QByteArray &data, const QString &fileName)
{
    const Reader r(fileName);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError) {
        const int line = int(data.left(error.offset).count('\n')) + 1;
        r.fail(QStringLiteral("at line %1:").arg(line), error.errorString());
    }
    if (!document.isObject())
        r.fail(QStringLiteral("the file"), QStringLiteral("is not a report object"));
    const QJsonObject root = document.object();
    // The format key is required and must equal kFormat exactly; nothing else is read until it
    // does.
    if (r.text(root, "format", QStringLiteral("the report"), true) != kFormat)
        r.fail(QStringLiteral("the report"), QStringLiteral("is not in the format \"%1\"").arg(kFormat));

    ReportDefinition d;
    d.name = r.text(root, "name", QStringLiteral("the report"));
    d.description = r.text(root, "description", QStringLiteral("the report"));

    // Without a "page" object the PageSetup defaults stand. With one, the margin falls back to 12
    // millimetres and applies alike to all four sides.
    const QJsonValue page = root.value(QLatin1String("page"));
    if (!page.isUndefined()) {
        const QJsonObject p = r.object(page, QStringLiteral("\"page\""));
        const QString size = r.text(p, "size", QStringLiteral("\"page\""));
        static const QHash<QString, QPageSize::PageSizeId> sizes
            = {{QStringLiteral("Letter"), QPageSize::Letter}, {QStringLiteral("Legal"), QPageSize::Legal},
                {QStringLiteral("A4"), QPageSize::A4}, {QStringLiteral("Folio"), QPageSize::Folio}};
        // An empty or missing size keeps the default page size. Only the four names in the table
        // are known, and they are matched with case, so "letter" fails.
        if (!size.isEmpty()) {
            if (!sizes.contains(size))
                r.fail(QStringLiteral("\"page\""), QStringLiteral("has the unknown size \"%1\"").arg(size));
            d.page.pageSize = QPageSize(sizes.value(size));
        }
        const QString orientation = r.text(p, "orientation", QStringLiteral("\"page\""));
        // "portrait" or no orientation leaves the default in place; only "landscape" changes it.
        if (orientation == QLatin1String("landscape"))
            d.page.orientation = QPageLayout::Landscape;
        else if (!orientation.isEmpty() && orientation != QLatin1String("portrait"))
            r.fail(QStringLiteral("\"page\""), QStringLiteral("has the unknown orientation \"%1\"").arg(orientation));
        const double margin = r.number(p, "margin", QStringLiteral("\"page\""), 12);
        d.page.margins = QMarginsF(margin, margin, margin, margin);
    }

    const QJsonArray tables = r.array(root, "tables", QStringLiteral("the report"));
    for (qsizetype i = 0; i < tables.size(); ++i) {
        const QString where = QStringLiteral("table %1").arg(i + 1);
        const QJsonObject t = r.object(tables.at(i), where);
        TableDefinition table;
        table.name = r.text(t, "name", where, true);
        table.location = r.text(t, "location", where, true);
        // The "password" key fails whenever it is present, even with a null or empty value,
        // because the check looks only at the key.
        const QJsonValue logOn = t.value(QLatin1String("logOn"));
        if (!logOn.isUndefined()) {
            const QJsonObject l = r.object(logOn, where + QStringLiteral(" \"logOn\""));
            if (l.contains(QLatin1String("password")))
                r.fail(where, QStringLiteral("holds a password; report files never do"));
            table.server = r.text(l, "server", where);
            table.database = r.text(l, "database", where);
            table.user = r.text(l, "user", where);
        }
        d.tables << table;
    }

    // A plain name is a letter or underscore followed by letters, digits or underscores: Empnum
    // and _from pass, 2nd and from-date fail. Parameters, derived parameters, filter names and
    // setting names all share this rule.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    const QJsonArray parameters = r.array(root, "parameters", QStringLiteral("the report"));
    for (qsizetype i = 0; i < parameters.size(); ++i) {
        const QString where = QStringLiteral("parameter %1").arg(i + 1);
        ParameterDefinition parameter;
        // A bare string names a text parameter. An object may set its type to date or number, and
        // "text" or no type at all means text.
        if (parameters.at(i).isString()) {
            parameter.name = parameters.at(i).toString();
        } else {
            const QJsonObject p = r.object(parameters.at(i), where);
            parameter.name = r.text(p, "name", where, true);
            const QString type = r.text(p, "type", where);
            if (type == QLatin1String("date"))
                parameter.type = ParameterType::Date;
            else if (type == QLatin1String("number"))
                parameter.type = ParameterType::Number;
            else if (!type.isEmpty() && type != QLatin1String("text"))
                r.fail(where, QStringLiteral("has the unknown type \"%1\"").arg(type));
        }
        if (!identifier.match(parameter.name).hasMatch())
            r.fail(where, QStringLiteral("has the name \"%1\", which is not a plain name").arg(parameter.name));
        // Names are compared without case, so Empnum and EMPNUM clash.
        for (const ParameterDefinition &other : std::as_const(d.parameters)) {
            if (other.name.compare(parameter.name, Qt::CaseInsensitive) == 0)
                r.fail(where, QStringLiteral("repeats the name \"%1\"").arg(parameter.name));
        }
        d.parameters << parameter;
    }

    const QJsonArray derived = r.array(root, "derived", QStringLiteral("the report"));
    for (qsizetype i = 0; i < derived.size(); ++i) {
        const QString where = QStringLiteral("derived parameter %1").arg(i + 1);
        const QJsonObject o = r.object(derived.at(i), where);
        DerivedParameter parameter;
        parameter.name = r.text(o, "name", where, true);
        parameter.yearsBefore = r.text(o, "yearsBefore", where, true);
        // "addYears" may be left out, which gives 0; a value that is present must be a JSON
        // number.
        const QJsonValue add = o.value(QLatin1String("addYears"));
        if (!add.isUndefined() && !add.isDouble())
            r.fail(where, QStringLiteral("has an \"addYears\" that is not a number"));
        parameter.addYears = add.toInt();
        if (!identifier.match(parameter.name).hasMatch())
            r.fail(where, QStringLiteral("has the name \"%1\", which is not a plain name").arg(parameter.name));
        bool known = false;
        // One pass checks both that yearsBefore names an ordinary parameter and that the new name
        // does not clash with one. Only d.parameters is searched here, so yearsBefore cannot name
        // another derived parameter.
        for (const ParameterDefinition &p : std::as_const(d.parameters)) {
            known = known || p.name.compare(parameter.yearsBefore, Qt::CaseInsensitive) == 0;
            if (p.name.compare(parameter.name, Qt::CaseInsensitive) == 0)
                r.fail(where, QStringLiteral("repeats the name \"%1\"").arg(parameter.name));
        }
        // Derived names must also differ, without case, from the derived parameters read before
        // them.
        for (const DerivedParameter &other : std::as_const(d.derived)) {
            if (other.name.compare(parameter.name, Qt::CaseInsensitive) == 0)
                r.fail(where, QStringLiteral("repeats the name \"%1\"").arg(parameter.name));
        }
        if (!known)
            r.fail(where, QStringLiteral("names the unknown parameter \"%1\"").arg(parameter.yearsBefore));
        d.derived << parameter;
    }

    // The query is required and, like any text, may be written as a list of lines.
    d.query = r.text(root, "query", QStringLiteral("the report"), true);
    const QJsonValue filters = root.value(QLatin1String("filters"));
    if (!filters.isUndefined()) {
        // A column is a plain name with an optional qualifier: m.EmpNum and EmpNum pass, while
        // a.b.c and m. fail.
        static const QRegularExpression column(QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*\\.)?[A-Za-z_][A-Za-z0-9_]*$"));
        const QJsonObject f = r.object(filters, QStringLiteral("\"filters\""));
        for (auto it = f.begin(); it != f.end(); ++it) {
            const QString where = QStringLiteral("filter \"%1\"").arg(it.key());
            const QJsonObject o = r.object(it.value(), where);
            // Both keys are required and are read before the name checks, so a filter that lacks
            // "column" fails on that first.
            const KeyFilter filter{r.text(o, "column", where, true), r.text(o, "parameter", where, true)};
            if (!identifier.match(it.key()).hasMatch())
                r.fail(where, QStringLiteral("has a name that is not a plain name"));
            if (!column.match(filter.column).hasMatch())
                r.fail(where, QStringLiteral("has the column \"%1\", which is not a column's name").arg(filter.column));
            // The named parameter must exist, matched without case, and must be of text type. A
            // date or number parameter of that name fails just as an unknown name does.
            bool text = false;
            for (const ParameterDefinition &p : std::as_const(d.parameters))
                text = text
                    || (p.name.compare(filter.parameter, Qt::CaseInsensitive) == 0 && p.type == ParameterType::Text);
            if (!text)
                r.fail(where,
                    QStringLiteral("names \"%1\", which is not a text parameter of the report").arg(filter.parameter));
            d.filters.insert(it.key(), filter);
        }
    }
    const QJsonValue settings = root.value(QLatin1String("serverSettings"));
    if (!settings.isUndefined()) {
        const QJsonObject s = r.object(settings, QStringLiteral("\"serverSettings\""));
        // Each key must be a plain name and each value a JSON string. The pairs are stored in the
        // order in which QJsonObject iterates its keys, which is sorted.
        for (auto it = s.begin(); it != s.end(); ++it) {
            if (!identifier.match(it.key()).hasMatch() || !it.value().isString())
                r.fail(QStringLiteral("\"serverSettings\""),
                    QStringLiteral("has \"%1\", which is not a setting's name with a text value").arg(it.key()));
            d.serverSettings.append({it.key(), it.value().toString()});
        }
    }
    // The report's own layout is read over a default Layout, and it must be read before the views,
    // because they are read over it.
    d.m_layout = r.layout(root, Layout());
    // A letter prints no rows of its own: it says so by printing no column titles.
    if (d.m_layout.columns.isEmpty() && d.m_layout.columnTitles != ColumnTitles::None)
        r.fail(QStringLiteral("the report"), QStringLiteral("has no columns"));

    const QJsonValue views = root.value(QLatin1String("views"));
    if (!views.isUndefined()) {
        const QJsonObject v = r.object(views, QStringLiteral("\"views\""));
        // "by" is required and must name a declared parameter, matched without case.
        d.viewParameter = r.text(v, "by", QStringLiteral("\"views\""), true);
        bool known = false;
        for (const ParameterDefinition &p : std::as_const(d.parameters))
            known = known || p.name.compare(d.viewParameter, Qt::CaseInsensitive) == 0;
        if (!known)
            r.fail(
                QStringLiteral("\"views\""), QStringLiteral("names the unknown parameter \"%1\"").arg(d.viewParameter));
        // "cases" is required: when it is missing, the undefined value is not an object and fails.
        const QJsonObject cases = r.object(v.value(QLatin1String("cases")), QStringLiteral("\"views\" \"cases\""));
        for (auto it = cases.begin(); it != cases.end(); ++it) {
            const QJsonObject view = r.object(it.value(), QStringLiteral("view \"%1\"").arg(it.key()));
            // Each view starts as a copy of the report's layout, with the view's own keys laid
            // over it.
            d.m_views.insert(it.key(), r.layout(view, d.m_layout));
        }
    }
    // The query's {name} is a key filter or a fragment, never both.
    for (auto it = d.filters.cbegin(); it != d.filters.cend(); ++it) {
        // A filter name clashes when the report's layout or any single view defines a fragment of
        // that name.
        bool fragment = d.m_layout.fragments.contains(it.key());
        for (const Layout &view : std::as_const(d.m_views))
            fragment = fragment || view.fragments.contains(it.key());
        if (fragment)
            r.fail(QStringLiteral("filter \"%1\"").arg(it.key()), QStringLiteral("has the name of a fragment"));
    }
    return d;
}

// Looks the key up exactly, case included, and returns the report's own layout for an unknown or
// empty key. The returned reference lives only as long as this definition.
const Layout &ReportDefinition::layoutFor(const QString &viewKey) const
{
    const auto it = m_views.find(viewKey);
    return it == m_views.end() ? m_layout : it.value();
}

} // namespace Report
