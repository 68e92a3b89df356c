#pragma once

#include <QAbstractProxyModel>
#include <QList>

namespace Bindora {

class ListModel;

// Keeps the rows of a ListModel whose code or description holds the search text,
// without regard to case. An empty search keeps every row.
//
// A new search replaces the rows shown in one reset: over a long list a search leaves
// thousands of scattered rows, and telling the view of each run of rows that goes or
// comes costs far more than showing the rows afresh.
class ListFilter : public QAbstractProxyModel {
    Q_OBJECT

public:
    explicit ListFilter(ListModel *model, QObject *parent = nullptr);

    const QString &search() const { return m_search; }
    void setSearch(const QString &text);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    QModelIndex sibling(int row, int column, const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;

private:
    // The rows shown for the search: every row for an empty one, else the model rows
    // that hold the key, in model order; when narrowing, of the rows shown already (a
    // longer search holds only rows a shorter one held). The row list keeps its memory
    // from one search to the next: a broad search over a long list grows no new one.
    void refilter(bool narrowing = false);
    // Any change of the model's rows: the rows shown are worked out again.
    void beginSourceChange();
    void endSourceChange();

    ListModel *m_model;
    QString m_search;
    QString m_key; // the search as the model compares it
    bool m_plainKey = false;
    // Every row is shown (an empty search), else only m_rows.
    bool m_all = true;
    QList<int> m_rows;
    bool m_changing = false;
};

} // namespace Bindora
