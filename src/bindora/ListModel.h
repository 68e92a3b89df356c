#pragma once

#include "bindora/ListItem.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

namespace Db {
class Recordset;
}

namespace Server {
struct ListDefinition;
}

namespace Bindora {

// The rows of one pick list for its windows: code, description and the extra
// columns, read once from the server and then searched in memory.
class ListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit ListModel(const Server::ListDefinition &definition, QObject *parent = nullptr);

    // Replaces the rows with those of a sp_Bindora_GetList result.
    void load(const Db::Recordset &set);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    const ListItem &item(int row) const { return m_items.at(row); }
    // The row of exactly that code; -1 when there is none.
    int rowOfCode(const QString &code) const;
    // The row whose code, else whose description, is the text (case and blanks
    // around it aside); -1 when there is none.
    int rowOfText(const QString &text) const;
    // Whether the row holds the fragment: its code, description or an extra column, or
    // for a list with extra columns the name as written ("Last, First Middle" or
    // "First Middle Last"). Case aside, and ' and ` count as one character.
    bool matches(int row, const QString &fragment) const;
    // The same test for a fragment made ready once with searchKey(), for a search that
    // tries every row.
    static QString searchKey(const QString &fragment);
    bool holdsKey(int row, const QString &key) const;
    // A key without blanks at its ends or the parting character: holdsPlainKey() tests
    // it with one search of the row's search text.
    static bool isPlainKey(const QString &key);
    bool holdsPlainKey(int row, const QString &key) const;

    // The column headings: code, description, then the extra columns.
    const QStringList &headings() const { return m_headings; }

private:
    QStringList m_headings;
    QStringList m_extraColumns;
    QList<ListItem> m_items;
    // Per row, every text a search looks at, folded as searchKey() folds a fragment and
    // parted by a character no text holds: a search is one substring test a row.
    QStringList m_searchTexts;
};

} // namespace Bindora
