#pragma once

#include <QSortFilterProxyModel>

namespace Bindora {

class ListModel;

// Keeps the rows of a ListModel whose code or description holds the search text,
// without regard to case. An empty search keeps every row.
class ListFilter : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit ListFilter(ListModel *model, QObject *parent = nullptr);

    const QString &search() const { return m_search; }
    void setSearch(const QString &text);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    ListModel *m_model;
    QString m_search;
    QString m_key; // the search as the model compares it
    bool m_plainKey = false;
};

} // namespace Bindora
