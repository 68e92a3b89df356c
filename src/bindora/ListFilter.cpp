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
    invalidateFilter();
}

bool ListFilter::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    return m_search.isEmpty() || m_model->matches(sourceRow, m_search);
}

} // namespace Bindora
