#pragma once

#include "platform/db/Dialect.h"
#include "platform/report/Document.h"
#include "platform/report/ReportDefinition.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <memory>

namespace Db {
class Connection;
}

namespace Report {

class RowSource;

// An opened report file: its tables (whose location and log-on settings the caller may
// point elsewhere), its parameter fields in the file's order with their current values,
// and the query and layout that render it.
class Report {
public:
    struct Table {
        QString name;
        QString location;
        // Log-on settings; the report has no password and runs on the caller's connection.
        QString server;
        QString database;
        QString user;
    };
    struct ParameterField {
        QString name;
        ParameterType type = ParameterType::Text;
        QString value;
        bool hasValue = false;
    };
    struct BoundQuery {
        QString sql;
        QVariantList binds;
        // The session settings the statement runs with (the file's "serverSettings" on
        // PostgreSQL, and plan_cache_mode force_custom_plan where a key filter needs it;
        // none on SQLite).
        QList<std::pair<QString, QString>> settings;
    };

    // Opens a report file. Throws ReportError: "Report file not found: <path>", or what
    // is wrong with the file.
    static std::shared_ptr<Report> open(const QString &path);
    // A report from a definition already read (tests).
    Report(ReportDefinition definition, QString fileName);

    const QString &fileName() const { return m_fileName; }
    const ReportDefinition &definition() const { return m_definition; }

    QList<Table> &tables() { return m_tables; }
    const QList<Table> &tables() const { return m_tables; }
    QList<ParameterField> &parameterFields() { return m_parameters; }
    const QList<ParameterField> &parameterFields() const { return m_parameters; }
    // Gives field `index` (from 0) its current value; false when there is no such field.
    bool setParameterValue(qsizetype index, const QString &value);
    // The value of the field of that name (case aside); empty when it has none.
    QString parameterValue(const QString &name) const;

    // The layout the report's view parameter chooses.
    const Layout &layout() const;
    // The query with the layout's fragments and the key filters in place and its :names
    // turned into bound values (typed on PostgreSQL), with the settings it runs with.
    // Values never become part of the text: a key filter's value only chooses between its
    // two fixed forms.
    BoundQuery boundQuery(Db::Engine engine) const;

    // Runs the query on `connection` and lays the report out. Throws ReportError.
    Document render(Db::Connection &connection) const;
    // Lays the report out from rows already at hand.
    Document render(RowSource &rows) const;

private:
    ReportDefinition m_definition;
    QString m_fileName;
    QList<Table> m_tables;
    QList<ParameterField> m_parameters;
};

} // namespace Report
