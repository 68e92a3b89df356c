#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include <utility>

namespace Report {

// What a report file declares (docs/reports.md describes the format). Reading a file
// checks all of it, every view included, so a report that opens also lays out.

enum class TextStyle { Normal, Bold, Small, Heading, Title };

// A condition on a text with fields: met when the text comes out as one of `in` (or, with
// `negate`, as none of them).
struct Condition {
    QString value;
    QStringList in;
    bool negate = false;
    bool isSet() const { return !value.isEmpty(); }
};

enum class RuleKind { None, Single, Double, Thick };

// One line of a band: up to three texts, at the left, in the centre and at the right; or
// a paragraph that wraps across the width; or a rule. Texts may hold fields ({?Parameter},
// {Column}, {#page}, ...; see docs/reports.md).
struct BandLine {
    QString left;
    QString center;
    QString right;
    TextStyle style = TextStyle::Normal;
    // Leave the line out when all its texts come out empty.
    bool skipEmpty = false;
    // A paragraph: wrapped onto as many lines as it needs, its first line indented.
    QString paragraph;
    Qt::Alignment align = Qt::AlignLeft; // of a paragraph's lines
    double indent = 0; // millimetres
    RuleKind rule = RuleKind::None;
    bool box = false; // a frame around the line
    QList<Condition> when; // the line prints only when all of them are met
    // A page-header line that prints only on a page going on from the page before, not on
    // the first page of the report or of a document: a continued page's "Name: ...". A
    // group-header line so marked prints not where the group opens but at the top of each
    // later page that goes on with the group, under the page header.
    bool continued = false;
};
enum class Total { None, Sum, Count };

struct Column {
    QString title;
    QString field; // a column of the query
    QString format; // text, date, money, number, integer, monthname, monthday, year, upper
    double width = 1; // share of the printable width
    Qt::Alignment align = Qt::AlignLeft;
    Total total = Total::None;
    bool wrap = false; // a long text takes more lines and the row grows
    QString heading; // the upper heading over this and the next columns of the same heading
};

struct Group {
    QString field; // the rows arrive ordered by it
    QList<BandLine> header;
    QList<BandLine> footer;
    // The group-tree entry; defaults to the header's first text.
    QString tree;
    bool totals = false; // a row of column totals at the group's end
    bool newPage = false; // each group after the first starts a page
};

// Where the column-title row prints.
enum class ColumnTitles { Page, Group, None };

// The parts of a report that a view may replace.
struct Layout {
    QList<BandLine> reportHeader;
    QList<BandLine> pageHeader;
    QList<BandLine> pageFooter;
    QList<BandLine> summary;
    bool summaryTotals = false;
    QList<Column> columns;
    QList<Group> groups;
    QHash<QString, QString> fragments;
    QString noRows;
    double fontSize = 8;
    ColumnTitles columnTitles = ColumnTitles::Page;
    bool grid = false; // rows and titles ruled as a table
};

struct TableDefinition {
    QString name;
    QString location; // e.g. "PAYROLL_HOSPITAL.dbo.tbcMaster"
    // Log-on settings. There is no password: the report runs on the session's connection.
    QString server;
    QString database;
    QString user;
};

enum class ParameterType { Text, Date, Number };

struct ParameterDefinition {
    QString name;
    ParameterType type = ParameterType::Text;
};

// A date the query may use that comes from a parameter field without being one: today
// less the field's number of years (and `addYears` more), NULL when the field does not
// hold a number. It turns an age range into birth dates.
struct DerivedParameter {
    QString name;
    QString yearsBefore; // the parameter field that holds the years
    int addYears = 0;
};

// An optional filter by a key, written where the query says `{name}`: with its parameter
// field blank (spaces alone, as SQL's TRIM sees it) it filters nothing, otherwise it is
// `column = TRIM(:parameter)`, which both engines look up in the column's index. The
// engine writes the one form or the other for the value at hand (Report::boundQuery).
struct KeyFilter {
    QString column; // "m.EmpNum"
    QString parameter; // a text parameter field: "Empnum"
};

struct PageSetup {
    QPageSize pageSize = QPageSize(QPageSize::Letter);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins = QMarginsF(12, 12, 12, 12); // millimetres
};

class ReportDefinition {
public:
    // Reads a report file's text; `fileName` names it in error messages. Throws
    // ReportError with the first fault found.
    static ReportDefinition parse(const QByteArray &text, const QString &fileName);

    QString name;
    QString description;
    PageSetup page;
    QList<TableDefinition> tables;
    QList<ParameterDefinition> parameters; // in the file's order
    QList<DerivedParameter> derived;
    QString query;
    // The key filters of the query, by the name it writes them under.
    QHash<QString, KeyFilter> filters;
    // Settings of the PostgreSQL session that hold for the query alone, by name and
    // value ("jit", "off"). SQLite takes none.
    QList<std::pair<QString, QString>> serverSettings;
    // The parameter whose value chooses a view; empty when the report has no views.
    QString viewParameter;

    // The layout of the view that `viewKey` names (matched exactly), or the report's
    // own layout when no view has that key.
    const Layout &layoutFor(const QString &viewKey) const;
    QStringList viewKeys() const { return m_views.keys(); }

private:
    Layout m_layout;
    QHash<QString, Layout> m_views;
};

} // namespace Report
