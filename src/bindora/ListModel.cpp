#include "bindora/ListModel.h"

#include "platform/db/Recordset.h"
#include "server/ListDefinitions.h"

#include <QHash>

namespace Bindora {

namespace {

// Column names that read better with their own heading.
QString heading(const QString &column)
{
    static const QHash<QString, QString> known = {
        {QStringLiteral("empnum"), QStringLiteral("Number")},
        {QStringLiteral("lastname"), QStringLiteral("Last Name")},
        {QStringLiteral("firstname"), QStringLiteral("First Name")},
        {QStringLiteral("middlename"), QStringLiteral("Middle Name")},
    };
    const auto it = known.constFind(column.toLower());
    if (it != known.constEnd())
        return it.value();
    // "ZIPCode" -> "ZIP Code", "BankName" -> "Bank Name".
    QString out;
    for (qsizetype i = 0; i < column.size(); ++i) {
        const QChar c = column.at(i);
        const bool wordStart = i > 0 && c.isUpper()
            && (column.at(i - 1).isLower() || (i + 1 < column.size() && column.at(i + 1).isLower()));
        if (wordStart)
            out += QLatin1Char(' ');
        out += c == QLatin1Char('_') ? QLatin1Char(' ') : c;
    }
    return out;
}

// Text as a search compares it: an apostrophe typed into an entry box arrives as a back
// quote, so the two are one character here.
QString folded(QString text)
{
    return text.replace(QLatin1Char('`'), QLatin1Char('\''));
}

bool sameText(const QString &a, const QString &b)
{
    return folded(a.trimmed()).compare(folded(b), Qt::CaseInsensitive) == 0;
}

bool holds(const QString &text, const QString &fragment)
{
    return !text.isEmpty() && folded(text).contains(fragment, Qt::CaseInsensitive);
}

} // namespace

ListModel::ListModel(const Server::ListDefinition &definition, QObject *parent)
    : QAbstractTableModel(parent)
    , m_extraColumns(definition.extraColumns)
{
    m_headings << (definition.codeColumn.compare(QLatin1String("Code"), Qt::CaseInsensitive) == 0
            ? QStringLiteral("Code")
            : heading(definition.codeColumn));
    const bool plainName = definition.nameColumn.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0
        || definition.nameColumn.compare(QLatin1String("Description"), Qt::CaseInsensitive) == 0;
    m_headings << (plainName ? QStringLiteral("Description") : heading(definition.nameColumn));
    for (const QString &column : m_extraColumns)
        m_headings << heading(column);
}

void ListModel::load(const Db::Recordset &set)
{
    const int code = set.indexOf(QStringLiteral("Code"));
    const int name = set.indexOf(QStringLiteral("Name"));
    QList<int> extras;
    for (const QString &column : m_extraColumns)
        extras << set.indexOf(column);
    const auto text = [&set](int row, int column) { return column >= 0 ? set.textAt(row, column) : QString(); };

    QList<ListItem> items;
    items.reserve(set.recordCount());
    for (int row = 0; row < set.recordCount(); ++row) {
        ListItem item{text(row, code), text(row, name), {}};
        item.extras.reserve(extras.size());
        for (int column : extras)
            item.extras << text(row, column);
        items << std::move(item);
    }

    beginResetModel();
    m_items = std::move(items);
    endResetModel();
}

int ListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

int ListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_headings.size());
}

QVariant ListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    const ListItem &item = m_items.at(index.row());
    switch (index.column()) {
    case 0:
        return item.code;
    case 1:
        return item.name;
    default:
        return item.extras.value(index.column() - 2);
    }
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= m_headings.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_headings.at(section);
}

int ListModel::rowOfCode(const QString &code) const
{
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i).code == code)
            return int(i);
    }
    return -1;
}

int ListModel::rowOfText(const QString &text) const
{
    const QString wanted = text.trimmed();
    if (wanted.isEmpty())
        return -1;
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        if (sameText(m_items.at(i).code, wanted))
            return int(i);
    }
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        if (sameText(m_items.at(i).name, wanted))
            return int(i);
    }
    return -1;
}

bool ListModel::matches(int row, const QString &fragment) const
{
    const ListItem &item = m_items.at(row);
    const QString wanted = folded(fragment);
    if (holds(item.code, wanted) || holds(item.name, wanted))
        return true;
    if (item.extras.isEmpty())
        return false;
    // Every column as shown, and the name as it is written: "Santos, Maria Reyes" and
    // "Maria Reyes Santos".
    QStringList given;
    for (const QString &extra : item.extras) {
        if (holds(extra, wanted))
            return true;
        if (!extra.trimmed().isEmpty())
            given << extra.trimmed();
    }
    const QString rest = given.join(QLatin1Char(' '));
    return holds(item.name + QStringLiteral(", ") + rest, wanted) || holds(rest + QLatin1Char(' ') + item.name, wanted);
}

} // namespace Bindora
