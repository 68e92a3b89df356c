#pragma once

// Report statements as the tests and the benchmarks look at them: the reports the report
// dialog prints, their statements written with their values (for EXPLAIN), their plans,
// and the key filters written as they stood before the engine wrote them.

#include "platform/db/Connection.h"
#include "platform/report/Report.h"
#include "reports/ReportValues.h"

#include <QDate>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <memory>

namespace ReportStatements {

// The report of `code` as the report dialog prints it today (the leave ledgers of the leave
// type `leaveCode`), from the files in `folder`, for the employee `number` (every employee
// when it is empty) of the status `status` (any when it is empty), with the company's
// figures; null when the code's file is not there (a report of the payroll side).
inline std::shared_ptr<Report::Report> dialogPrint(const QString &folder, int code, int leaveCode,
    const QString &number, const QString &status, const CompanyFigures &company = {})
{
    ReportState state;
    state.reportCode = code;
    state.leaveCode = leaveCode;
    applyCatalogue(state);
    ReportFilters filters;
    filters.code[0] = number;
    filters.code[1] = status;
    fillReportValues(state, filters, company, QDate::currentDate());
    const QString file = folder + QLatin1Char('/') + state.file;
    if (state.file.isEmpty() || !QFile::exists(file))
        return nullptr;
    auto report = Report::Report::open(file);
    for (qsizetype i = 0; i < report->parameterFields().size(); ++i)
        report->setParameterValue(i, state.values.at(std::size_t(i)));
    return report;
}

// An active employee with leave lines: the first by number, or the one halfway down.
inline QString activeWithLeave(Db::Connection &c, bool halfway = false)
{
    const QString withLeave = QStringLiteral("FROM tbcMaster m WHERE m.EmployeeStatusCode = '1' AND EXISTS"
                                             " (SELECT 1 FROM tbcEmployeeLeave l WHERE l.EmpNum = m.EmpNum)");
    const int offset = halfway ? c.scalar(QStringLiteral("SELECT COUNT(*) ") + withLeave).toInt() / 2 : 0;
    return c
        .select(QStringLiteral("SELECT m.EmpNum ") + withLeave + QStringLiteral(" ORDER BY m.EmpNum LIMIT 1 OFFSET ?"),
            {offset})
        .value(0)
        .toString();
}

// The statement with its values written in, for EXPLAIN (which takes no bound values).
inline QString withValues(const Report::Report::BoundQuery &query)
{
    QString sql;
    qsizetype next = 0;
    for (const QChar ch : query.sql) {
        if (ch != QLatin1Char('?')) {
            sql += ch;
            continue;
        }
        const QVariant v = query.binds.at(next++);
        if (v.isNull() || (v.typeId() == QMetaType::QDate && !v.toDate().isValid()))
            sql += QStringLiteral("NULL");
        else if (v.typeId() == QMetaType::QDate)
            sql += QLatin1Char('\'') + v.toDate().toString(Qt::ISODate) + QLatin1Char('\'');
        else
            sql += QLatin1Char('\'') + v.toString().replace(QLatin1Char('\''), QStringLiteral("''"))
                + QLatin1Char('\'');
    }
    return sql;
}

// The statement's plan for its values, under its session settings: the steps of SQLite's
// query plan for the values bound, PostgreSQL's plan without costs for the values written
// in (as it plans for the values of a run).
inline QStringList planOf(Db::Connection &c, const Report::Report::BoundQuery &query)
{
    const bool postgres = c.engine() == Db::Engine::Postgres;
    QSqlQuery q(c.database());
    for (const auto &[name, value] : query.settings)
        q.exec(QStringLiteral("SET %1 = '%2'").arg(name, value));
    bool ok = false;
    if (postgres) {
        ok = q.exec(QStringLiteral("EXPLAIN (COSTS OFF) ") + withValues(query));
    } else if (q.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + query.sql)) {
        for (qsizetype i = 0; i < query.binds.size(); ++i)
            q.bindValue(int(i), c.dialect().bindValue(query.binds.at(i)));
        ok = q.exec();
    }
    if (!ok)
        qFatal("EXPLAIN failed: %s", qPrintable(q.lastError().text()));
    QStringList plan;
    while (q.next())
        plan << q.value(postgres ? 0 : 3).toString();
    for (const auto &setting : query.settings)
        q.exec(QStringLiteral("RESET %1").arg(setting.first));
    return plan;
}

// How a key filter stood in the report files before the engine wrote it.
enum class OldFilter {
    // `(TRIM(:Empnum) = '' OR m.EmpNum = TRIM(:Empnum))`: the empty box tested row by row.
    EmptyOrEqual,
    // `(m.EmpNum = TRIM(:Empnum) OR m.EmpNum >= CASE WHEN TRIM(:Empnum) = '' THEN '' END)`:
    // two ranges of the key, his number or every number.
    TwoRanges,
};

// The report with each of its key filters written in the query as `form`, and its
// parameter fields' values.
inline std::shared_ptr<Report::Report> withOldFilters(const Report::Report &report, OldFilter form)
{
    const QString text = form == OldFilter::EmptyOrEqual
        ? QStringLiteral("(TRIM(:%1) = '' OR %2 = TRIM(:%1))")
        : QStringLiteral("(%2 = TRIM(:%1) OR %2 >= CASE WHEN TRIM(:%1) = '' THEN '' END)");
    Report::ReportDefinition definition = report.definition();
    for (auto it = definition.filters.cbegin(); it != definition.filters.cend(); ++it)
        definition.query.replace(QLatin1Char('{') + it.key() + QLatin1Char('}'), text.arg(it->parameter, it->column));
    definition.filters.clear();
    auto old = std::make_shared<Report::Report>(definition, report.fileName());
    for (qsizetype i = 0; i < report.parameterFields().size(); ++i)
        old->setParameterValue(i, report.parameterFields().at(i).value);
    return old;
}

} // namespace ReportStatements
