#include "bindora/ListFilter.h"

#include "bindora/ListModel.h"

namespace Bindora {

ListFilter::ListFilter(ListModel *model, QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_model(model)
{
    setSourceModel(model);
}

void ListFilter::setSearch(const QString &text)
{
    const QString search = text.trimmed();
    if (search == m_search)
        return;
    m_search = search;
    m_key = ListModel::searchKey(search);
    m_plainKey = ListModel::isPlainKey(m_key);
    invalidateFilter();
}

bool ListFilter::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    if (m_search.isEmpty())
        return true;
    return m_plainKey ? m_model->holdsPlainKey(sourceRow, m_key) : m_model->holdsKey(sourceRow, m_key);
}

} // namespace Bindora
