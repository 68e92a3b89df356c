#pragma once

// Pieces of the benchmarks' bare floors: prepared statements, descriptions cached as the
// pick lists cache them, and plain widgets that take the same texts a window shows.

#include "platform/db/Dialect.h"
#include "server/ListDefinitions.h"

#include <QAbstractTableModel>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTextStream>
#include <QVBoxLayout>

#include <vector>

namespace BenchFloor {

inline QSqlQuery prepared(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        qFatal("Cannot prepare: %s", qPrintable(sql));
    return q;
}

// Every code and description of a table, read once (the pick lists read a whole list
// at their first use and answer from memory after that).
inline QHash<QString, QString> descriptions(
    const QSqlDatabase &db, const QString &table, const QString &code, const QString &name)
{
    QHash<QString, QString> all;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.exec(QStringLiteral("SELECT %1, %2 FROM %3").arg(code, name, table));
    while (q.next())
        all.insert(q.value(0).toString(), q.value(1).toString());
    return all;
}

// The same for a pick list, by its key ("objDepartment").
inline QHash<QString, QString> descriptionsOf(const QSqlDatabase &db, const char *list)
{
    const Server::ListDefinition *definition = Server::findList(QLatin1String(list));
    if (!definition)
        qFatal("No pick list %s", list);
    return descriptions(db, definition->table, definition->codeColumn, definition->nameColumn);
}

// Runs a prepared statement with its values bound as the database layer binds them and
// writes each row out as tab-separated text, keeping none. Returns the rows written.
inline int writeRows(QSqlQuery &q, const QVariantList &binds, const Db::Dialect &dialect, QTextStream &out)
{
    for (qsizetype i = 0; i < binds.size(); ++i)
        q.bindValue(int(i), dialect.bindValue(binds.at(i)));
    q.exec();
    const int width = q.record().count();
    int rows = 0;
    for (; q.next(); ++rows) {
        for (int column = 0; column < width; ++column)
            out << q.value(column).toString() << '\t';
        out << '\n';
    }
    q.finish();
    return rows;
}

// Every row of a run query as texts.
inline QList<QStringList> rowsOf(QSqlQuery &q)
{
    QList<QStringList> rows;
    const int width = q.record().count();
    while (q.next()) {
        QStringList row;
        row.reserve(width);
        for (int c = 0; c < width; ++c)
            row << q.value(c).toString();
        rows << std::move(row);
    }
    q.finish();
    return rows;
}

// A plain table of texts: a list of rows in a table model, shown by a table view.
class TextRows : public QAbstractTableModel {
public:
    void reset(QStringList headings, QList<QStringList> rows)
    {
        beginResetModel();
        m_headings = std::move(headings);
        m_rows = std::move(rows);
        endResetModel();
    }
    const QList<QStringList> &rows() const { return m_rows; }
    int rowCount(const QModelIndex & = {}) const override { return int(m_rows.size()); }
    int columnCount(const QModelIndex & = {}) const override { return int(m_headings.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(m_rows.at(index.row()).value(index.column())) : QVariant();
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        return orientation == Qt::Horizontal && role == Qt::DisplayRole ? QVariant(m_headings.value(section))
                                                                        : QVariant();
    }

private:
    QStringList m_headings;
    QList<QStringList> m_rows;
};

// The rows into a plain table, each column as wide as its longest text in characters
// (as the grid filling sizes them).
struct Table {
    QTableView view;
    TextRows model;

    Table() { view.setModel(&model); }

    void fill(QStringList headings, QList<QStringList> rows)
    {
        std::vector<qsizetype> longest(headings.size(), 0);
        for (int c = 0; c < headings.size(); ++c)
            longest[std::size_t(c)] = headings.at(c).size();
        for (const QStringList &row : std::as_const(rows)) {
            for (int c = 0; c < row.size() && c < headings.size(); ++c)
                longest[std::size_t(c)] = std::max(longest[std::size_t(c)], row.at(c).size());
        }
        const int columns = int(headings.size());
        model.reset(std::move(headings), std::move(rows));
        const int character = view.fontMetrics().averageCharWidth();
        for (int c = 0; c < columns; ++c)
            view.setColumnWidth(c, int(longest[std::size_t(c)]) * character);
    }
};

// Plain text boxes, `count` of them.
struct Boxes {
    QWidget owner;
    std::vector<QLineEdit *> boxes;

    explicit Boxes(int count)
    {
        for (int i = 0; i < count; ++i)
            boxes.push_back(new QLineEdit(&owner));
    }
    void set(int i, const QString &text) { boxes.at(std::size_t(i))->setText(text); }
};

// The floor of the employee pick window: the same texts in a plain model; at each
// keystroke the rows that hold the typed text are found as the pick window finds them
// (one substring test of each row's folded texts) and shown afresh by a plain model
// reset; a table view and a search box.
class PickRows : public QAbstractTableModel {
public:
    QList<QStringList> rows;
    QStringList searchTexts; // each row's texts, case-folded, as the filter reads them
    QList<int> shown; // the rows that hold the search, when there is one
    bool all = true;

    void reset(QList<QStringList> newRows)
    {
        beginResetModel();
        rows = std::move(newRows);
        searchTexts.clear();
        searchTexts.reserve(rows.size());
        for (const QStringList &row : std::as_const(rows))
            searchTexts << row.join(QChar(0x1F)).toCaseFolded();
        all = true;
        shown.clear();
        endResetModel();
    }
    void setSearch(const QString &text)
    {
        const QString key = text.trimmed().toCaseFolded();
        beginResetModel();
        all = key.isEmpty();
        shown.clear();
        for (qsizetype r = 0; !all && r < searchTexts.size(); ++r) {
            if (searchTexts.at(r).contains(key))
                shown << int(r);
        }
        endResetModel();
    }
    int rowCount(const QModelIndex & = {}) const override { return int(all ? rows.size() : shown.size()); }
    int columnCount(const QModelIndex & = {}) const override { return 4; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        return rows.at(all ? index.row() : shown.at(index.row())).at(index.column());
    }
};

struct PickWindow {
    QWidget window;
    QLineEdit *search = new QLineEdit(&window);
    QTableView *view = new QTableView(&window);
    PickRows model;

    PickWindow()
    {
        view->setModel(&model);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->verticalHeader()->hide();
        view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view->horizontalHeader()->setStretchLastSection(true);
        view->horizontalHeader()->setResizeContentsPrecision(200);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(search);
        layout->addWidget(view);
        QObject::connect(search, &QLineEdit::textChanged, search, [this](const QString &text) {
            model.setSearch(text);
            selectFirst();
        });
    }

    // The rows of an executed query, four columns as texts.
    void load(QSqlQuery &q)
    {
        QList<QStringList> rows;
        while (q.next())
            rows << QStringList{
                q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()};
        q.finish();
        model.reset(std::move(rows));
        view->resizeColumnsToContents();
        selectFirst();
    }

    void selectFirst()
    {
        if (model.rowCount() == 0)
            return;
        view->setCurrentIndex(model.index(0, 0));
        view->selectRow(0);
        view->scrollToTop();
    }
};

} // namespace BenchFloor
