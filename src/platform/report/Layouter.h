#pragma once

#include "platform/report/Document.h"
#include "platform/report/ReportDefinition.h"

#include <functional>

namespace Report {

class RowSource;

// Lays a report out: page header and footer on every page, the report header on the
// first, a column-title row, the rows with their group headers and footers, totals,
// the summary. Takes the rows as they come and keeps none. Throws ReportError when a
// text names a column that the query does not give.
Document layOut(const PageSetup &page, const Layout &layout, const std::function<QString(const QString &)> &parameter,
    RowSource &rows);

// A value as a column shows it, by the column's format (docs/reports.md).
QString formatValue(const QVariant &value, const QString &format);

} // namespace Report
