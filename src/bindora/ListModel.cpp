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

// Parts the texts of a row's search text; a fragment that holds it is tested text by text.
constexpr QChar kPart = QChar(0x1F);

// The name as it is written, both ways: "Santos, Maria Reyes" and "Maria Reyes Santos"
// (empty when the list has no extra columns).
QStringList writtenNames(const ListItem &item)
{
    if (item.extras.isEmpty())
        return {};
    QStringList given;
    for (const QString &extra : item.extras) {
        if (!extra.trimmed().isEmpty())
            given << extra.trimmed();
    }
    const QString rest = given.join(QLatin1Char(' '));
    return {item.name + QStringLiteral(", ") + rest, rest + QLatin1Char(' ') + item.name};
}

// Code, description and extras, and the name as written: for a key without blanks at
// its ends, the written names hold every match of the description or an extra column
// (they hold the description whole and each extra without its outer blanks).
QString searchText(const ListItem &item)
{
    QString text;
    if (item.extras.isEmpty()) {
        text.reserve(item.code.size() + 1 + item.name.size());
        text.append(item.code).append(kPart).append(item.name);
    } else {
        // The extras without their outer blanks, the blank ones left out, one space apart.
        QString rest;
        for (const QString &extra : item.extras) {
            const QStringView given = QStringView(extra).trimmed();
            if (given.isEmpty())
                continue;
            if (!rest.isEmpty())
                rest.append(QLatin1Char(' '));
            rest.append(given);
        }
        text.reserve(item.code.size() + 2 * (item.name.size() + rest.size()) + 5);
        text.append(item.code).append(kPart);
        text.append(item.name).append(QLatin1String(", ")).append(rest).append(kPart);
        text.append(rest).append(QLatin1Char(' ')).append(item.name);
    }
    return folded(std::move(text)).toCaseFolded();
}

// Whether the text holds the key: the key's first character is looked for with the
// vectorised character search, and the rest compared where it is found.
bool holdsText(QStringView text, QStringView key)
{
    const QChar first = key.front();
    const QStringView tail = key.sliced(1);
    const qsizetype last = text.size() - key.size();
    for (qsizetype from = 0; from <= last;) {
        const qsizetype at = text.indexOf(first, from);
        if (at < 0 || at > last)
            return false;
        if (text.sliced(at + 1, tail.size()) == tail)
            return true;
        from = at + 1;
    }
    return false;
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
    QStringList searchTexts;
    searchTexts.reserve(items.size());
    for (const ListItem &item : std::as_const(items))
        searchTexts << searchText(item);

    beginResetModel();
    m_items = std::move(items);
    m_searchTexts = std::move(searchTexts);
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
    return holdsKey(row, searchKey(fragment));
}

QString ListModel::searchKey(const QString &fragment)
{
    return folded(fragment).toCaseFolded();
}

bool ListModel::isPlainKey(const QString &key)
{
    return !key.isEmpty() && !key.front().isSpace() && !key.back().isSpace() && !key.contains(kPart);
}

bool ListModel::holdsPlainKey(int row, const QString &key) const
{
    return holdsText(m_searchTexts.at(row), key);
}

bool ListModel::holdsKey(int row, const QString &key) const
{
    if (isPlainKey(key))
        return holdsPlainKey(row, key);
    // An empty key, blanks at its ends or the parting character: text by text.
    const ListItem &item = m_items.at(row);
    if (holds(item.code, key) || holds(item.name, key))
        return true;
    for (const QString &extra : item.extras) {
        if (holds(extra, key))
            return true;
    }
    for (const QString &name : writtenNames(item)) {
        if (holds(name, key))
            return true;
    }
    return false;
}

} // namespace Bindora
