/*
 * Filters a ListModel's rows by the search text as a flat proxy. m_all means there is no search
 * and model rows show one for one; otherwise m_rows lists, in model order, the model rows that
 * hold the search key. Every new search and every source change is met by a full reset of the
 * proxy, refiltering between beginResetModel and endResetModel. m_changing makes one source begin
 * and its end produce a single reset, however the source reports its change.
 */
#include "bindora/ListFilter.h"

#include "bindora/ListModel.h"

#include <algorithm>

namespace Bindora {

ListFilter::ListFilter(ListModel *model, QObject *parent)
    : QAbstractProxyModel(parent)
    , m_model(model)
{
    setSourceModel(model);
    // The list model changes its rows by a reset; any other change is met the same way.
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, &ListFilter::beginSourceChange);
    connect(model, &QAbstractItemModel::modelReset, this, &ListFilter::endSourceChange);
    connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this, &ListFilter::beginSourceChange);
    connect(model, &QAbstractItemModel::layoutChanged, this, &ListFilter::endSourceChange);
    connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this, &ListFilter::beginSourceChange);
    connect(model, &QAbstractItemModel::rowsInserted, this, &ListFilter::endSourceChange);
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, &ListFilter::beginSourceChange);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &ListFilter::endSourceChange);
    connect(model, &QAbstractItemModel::rowsAboutToBeMoved, this, &ListFilter::beginSourceChange);
    connect(model, &QAbstractItemModel::rowsMoved, this, &ListFilter::endSourceChange);
    connect(model, &QAbstractItemModel::columnsAboutToBeInserted, this, &ListFilter::beginSourceChange);
    connect(model, &QAbstractItemModel::columnsInserted, this, &ListFilter::endSourceChange);
    connect(model, &QAbstractItemModel::columnsAboutToBeRemoved, this, &ListFilter::beginSourceChange);
    connect(model, &QAbstractItemModel::columnsRemoved, this, &ListFilter::endSourceChange);
    connect(model, &QAbstractItemModel::dataChanged, this, [this] {
        // A changed text may join or leave the search's rows.
        beginSourceChange();
        endSourceChange();
    });
    // Header changes pass straight through.
    connect(model, &QAbstractItemModel::headerDataChanged, this, &QAbstractItemModel::headerDataChanged);
}

void ListFilter::setSearch(const QString &text)
{
    // The search is trimmed, so adding only spaces causes no reset.
    const QString search = text.trimmed();
    if (search == m_search)
        return;
    const QString key = ListModel::searchKey(search);
    const bool plainKey = ListModel::isPlainKey(key);
    // A search that only grows keeps to the rows already shown.
    const bool narrowing = !m_all && m_plainKey && plainKey && key.contains(m_key);
    m_search = search;
    m_key = key;
    m_plainKey = plainKey;

    beginResetModel();
    refilter(narrowing);
    endResetModel();
}

void ListFilter::refilter(bool narrowing)
{
    // An empty search shows every model row, and m_rows stays empty.
    m_all = m_search.isEmpty();
    if (m_all) {
        m_rows.clear();
        return;
    }
    const auto holds
        = [this](int row) { return m_plainKey ? m_model->holdsPlainKey(row, m_key) : m_model->holdsKey(row, m_key); };
    if (narrowing) {
        // Removing rows keeps the remaining rows in model order.
        m_rows.removeIf([&holds](int row) { return !holds(row); });
        return;
    }
    m_rows.clear();
    const int count = m_model->rowCount();
    // The scan appends in ascending row order, which mapFromSource's binary search relies on.
    for (int row = 0; row < count; ++row) {
        if (holds(row))
            m_rows.append(row);
    }
}

void ListFilter::beginSourceChange()
{
    // A second begin before its end is ignored, so the proxy is reset only once.
    if (m_changing)
        return;
    m_changing = true;
    beginResetModel();
}

void ListFilter::endSourceChange()
{
    // An end with no matching begin is ignored.
    if (!m_changing)
        return;
    // The kept rows are rebuilt for the current search against the changed model before the reset
    // ends.
    refilter();
    m_changing = false;
    endResetModel();
}

QModelIndex ListFilter::index(int row, int column, const QModelIndex &parent) const
{
    // Only top-level cells inside the filtered rows and the model's columns get an index.
    if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return {};
    return createIndex(row, column);
}

QModelIndex ListFilter::parent(const QModelIndex &) const
{
    return {};
}

QModelIndex ListFilter::sibling(int row, int column, const QModelIndex &) const
{
    // The given index is ignored; the sibling is built from the row and column alone.
    return index(row, column);
}

int ListFilter::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return m_all ? m_model->rowCount() : int(m_rows.size());
}

int ListFilter::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_model->columnCount();
}

bool ListFilter::hasChildren(const QModelIndex &parent) const
{
    return !parent.isValid() && rowCount() > 0;
}

QVariant ListFilter::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal)
        return m_model->headerData(section, orientation, role);
    // A vertical heading shows the heading of the model row behind the filter row.
    const QModelIndex row = mapToSource(index(section, 0));
    return row.isValid() ? m_model->headerData(row.row(), orientation, role) : QVariant();
}

QModelIndex ListFilter::mapToSource(const QModelIndex &proxyIndex) const
{
    if (!proxyIndex.isValid() || proxyIndex.model() != this)
        return {};
    // A proxy row past the kept rows maps to -1, and so to an invalid index.
    const int row = m_all ? proxyIndex.row() : m_rows.value(proxyIndex.row(), -1);
    return row < 0 ? QModelIndex() : m_model->index(row, proxyIndex.column());
}

QModelIndex ListFilter::mapFromSource(const QModelIndex &sourceIndex) const
{
    if (!sourceIndex.isValid() || sourceIndex.model() != m_model)
        return {};
    if (m_all)
        return index(sourceIndex.row(), sourceIndex.column());
    // The rows are kept in model order.
    const auto it = std::lower_bound(m_rows.cbegin(), m_rows.cend(), sourceIndex.row());
    if (it == m_rows.cend() || *it != sourceIndex.row())
        return {};
    return index(int(it - m_rows.cbegin()), sourceIndex.column());
}

} // namespace Bindora
