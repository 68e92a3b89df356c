#include "platform/report/Report.h"

#include "platform/core/Clock.h"
#include "platform/core/Convert.h"
#include "platform/db/Connection.h"
#include "platform/report/Layouter.h"
#include "platform/report/ReportError.h"
#include "platform/report/RowSource.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace Report {

namespace {

bool isNameStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}

bool isNamePart(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// What SQL's TRIM leaves empty: spaces alone.
bool isBlank(const QString &value)
{
    return std::all_of(value.cbegin(), value.cend(), [](QChar c) { return c == QLatin1Char(' '); });
}

} // namespace

std::shared_ptr<Report> Report::open(const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        throw ReportError(QStringLiteral("Report file not found: %1").arg(QFileInfo(path).fileName()));
    if (!file.open(QIODevice::ReadOnly))
        throw ReportError(QStringLiteral("The report file %1 cannot be read: %2").arg(path, file.errorString()));
    return std::make_shared<Report>(ReportDefinition::parse(file.readAll(), QFileInfo(path).fileName()), path);
}

Report::Report(ReportDefinition definition, QString fileName)
    : m_definition(std::move(definition))
    , m_fileName(std::move(fileName))
{
    for (const TableDefinition &t : m_definition.tables)
        m_tables << Table{t.name, t.location, t.server, t.database, t.user};
    for (const ParameterDefinition &p : m_definition.parameters)
        m_parameters << ParameterField{p.name, p.type, QString(), false};
}

bool Report::setParameterValue(qsizetype index, const QString &value)
{
    if (index < 0 || index >= m_parameters.size())
        return false;
    m_parameters[index].value = value;
    m_parameters[index].hasValue = true;
    return true;
}

QString Report::parameterValue(const QString &name) const
{
    for (const ParameterField &p : m_parameters) {
        if (p.name.compare(name, Qt::CaseInsensitive) == 0)
            return p.value;
    }
    return {};
}

const Layout &Report::layout() const
{
    return m_definition.layoutFor(
        m_definition.viewParameter.isEmpty() ? QString() : parameterValue(m_definition.viewParameter));
}

Report::BoundQuery Report::boundQuery(Db::Engine engine) const
{
    const Layout &layout = this->layout();
    const QString &query = m_definition.query;
    BoundQuery bound;
    const auto fail = [&](const QString &what) {
        throw ReportError(QStringLiteral("The query of the report %1 %2.").arg(QFileInfo(m_fileName).fileName(), what));
    };

    // Fragments first: {name} takes the layout's text, which comes from the file alone, or
    // the key filter of that name in one of its two fixed forms. A blank value filters
    // nothing: the statement reads what it would read without the filter. A value looks
    // the key up. `rest` is the statement without the filters' texts.
    QString sql;
    QString rest;
    bool everyone = false;
    QStringList lookedUp;
    for (qsizetype i = 0; i < query.size();) {
        const QChar c = query.at(i);
        if (c == QLatin1Char('\'')) {
            const qsizetype end = query.indexOf(QLatin1Char('\''), i + 1);
            const qsizetype stop = end < 0 ? query.size() : end + 1;
            sql += QStringView(query).mid(i, stop - i);
            rest += QStringView(query).mid(i, stop - i);
            i = stop;
        } else if (c == QLatin1Char('{')) {
            const qsizetype end = query.indexOf(QLatin1Char('}'), i);
            if (end < 0)
                fail(QStringLiteral("has a \"{\" without its \"}\""));
            const QString name = query.mid(i + 1, end - i - 1);
            const auto filter = m_definition.filters.find(name);
            if (filter != m_definition.filters.end()) {
                const bool blank = isBlank(parameterValue(filter->parameter));
                sql += blank ? QStringLiteral("1 = 1")
                             : QStringLiteral("(%1 = TRIM(:%2))").arg(filter->column, filter->parameter);
                everyone = everyone || blank;
                if (!blank)
                    lookedUp << filter->parameter;
                i = end + 1;
                continue;
            }
            const auto it = layout.fragments.find(name);
            if (it == layout.fragments.end())
                fail(QStringLiteral("uses the fragment {%1}, which the report does not declare").arg(name));
            sql += it.value();
            rest += it.value();
            i = end + 1;
        } else {
            sql += c;
            rest += c;
            ++i;
        }
    }

    // Then :name becomes a bound value of that parameter.
    QString out;
    for (qsizetype i = 0; i < sql.size();) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\'')) {
            const qsizetype end = sql.indexOf(QLatin1Char('\''), i + 1);
            const qsizetype stop = end < 0 ? sql.size() : end + 1;
            out += QStringView(sql).mid(i, stop - i);
            i = stop;
            continue;
        }
        if (c == QLatin1Char(':') && i + 1 < sql.size() && sql.at(i + 1) == QLatin1Char(':')) {
            out += QStringLiteral("::");
            i += 2;
            continue;
        }
        if (c != QLatin1Char(':') || i + 1 >= sql.size() || !isNameStart(sql.at(i + 1))) {
            out += c;
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        while (end < sql.size() && isNamePart(sql.at(end)))
            ++end;
        const QString name = sql.mid(i + 1, end - i - 1);
        const ParameterField *field = nullptr;
        for (const ParameterField &p : m_parameters) {
            if (p.name.compare(name, Qt::CaseInsensitive) == 0)
                field = &p;
        }
        const DerivedParameter *derived = nullptr;
        for (const DerivedParameter &d : m_definition.derived) {
            if (d.name.compare(name, Qt::CaseInsensitive) == 0)
                derived = &d;
        }
        if (!field && !derived)
            fail(QStringLiteral("uses the parameter :%1, which the report does not declare").arg(name));
        QVariant value;
        const char *type = "VARCHAR";
        if (derived) {
            type = "DATE";
            const auto years = Core::toNumber(parameterValue(derived->yearsBefore).trimmed());
            value = years && std::abs(*years) < 1000
                ? QVariant(Core::Clock::today().addYears(-(int(*years) + derived->addYears)))
                : QVariant(QMetaType::fromType<QDate>());
            out += engine == Db::Engine::Postgres ? QStringLiteral("CAST(? AS DATE)") : QStringLiteral("?");
            bound.binds << value;
            i = end;
            continue;
        }
        const QString text = field->value.trimmed();
        switch (field->type) {
        case ParameterType::Text:
            // An empty text is bound as the empty text, never as NULL.
            value = field->value.isNull() ? QStringLiteral("") : field->value;
            break;
        case ParameterType::Date: {
            type = "DATE";
            const auto date = Core::toDate(text);
            value = date ? QVariant(*date) : QVariant(QMetaType::fromType<QDate>());
            break;
        }
        case ParameterType::Number: {
            type = "NUMERIC";
            const auto number = Core::toNumber(text);
            value = number ? QVariant(*number) : QVariant(QMetaType::fromType<double>());
            break;
        }
        }
        // PostgreSQL needs the type of a value it cannot infer (":From IS NULL").
        out += engine == Db::Engine::Postgres ? QStringLiteral("CAST(? AS %1)").arg(QLatin1String(type))
                                              : QStringLiteral("?");
        bound.binds << value;
        i = end;
    }
    bound.sql = out;
    if (engine == Db::Engine::Postgres) {
        bound.settings = m_definition.serverSettings;
        // The session keeps the statement prepared, and after five runs the server may plan
        // it once for every value, weighing that plan by its estimates, without the values
        // folded. A lookup reads the key in any plan; but the statement for every employee
        // (the other filters' tests of their empty boxes), and a lookup whose statement
        // uses the number beyond the key (the leave card's joins on it), may then read far
        // more than a plan for the values: those are planned for their values at every run.
        const bool usedBeyond = std::any_of(lookedUp.cbegin(), lookedUp.cend(), [&](const QString &parameter) {
            return rest.contains(
                QRegularExpression(QStringLiteral(":%1\\b").arg(parameter), QRegularExpression::CaseInsensitiveOption));
        });
        const QString planning = QStringLiteral("plan_cache_mode");
        const bool ownPlanning = std::any_of(bound.settings.cbegin(), bound.settings.cend(),
            [&](const auto &setting) { return setting.first == planning; });
        if ((everyone || usedBeyond) && !ownPlanning)
            bound.settings.append({planning, QStringLiteral("force_custom_plan")});
    }
    return bound;
}

Document Report::render(Db::Connection &connection) const
{
    const BoundQuery query = boundQuery(connection.engine());
    const std::unique_ptr<RowSource> rows = selectRows(connection, query.sql, query.binds, query.settings);
    return render(*rows);
}

Document Report::render(RowSource &rows) const
{
    return layOut(
        m_definition.page, layout(), [this](const QString &name) { return parameterValue(name); }, rows);
}

} // namespace Report
