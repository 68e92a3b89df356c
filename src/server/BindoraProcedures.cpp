/*
 * Serves the pick lists described by ListDefinitions through five registered procedures. Each
 * handler resolves the list from argument 0 with requireList and builds SQL only from the
 * declaration's table and column names, binding arguments as values. The reads share selectRows
 * and orderOfRows, so rows always come in one shape and order. Saves and deletes check that the
 * list is editable, look for duplicates through takenCode (which locks the table) and count uses
 * through usedBy before writing. An update or delete that touches zero rows becomes a RowGone
 * error.
 */
#include "server/BindoraProcedures.h"

#include "platform/core/Convert.h"
#include "platform/db/Error.h"
#include "server/ListDefinitions.h"
#include "server/Registry.h"

#include <QHash>

namespace Server {

namespace {

// Every table and column name below comes from a list's declaration, a constant of the
// program; arguments only ever reach the statements as bound values.

constexpr int kMaxExtras = 4; // the save takes four extra values

// The list of that key: its own spelling is found in a hash built once, any other
// spelling as findList() finds it.
const ListDefinition *listOf(const QString &key)
{
    // Built on the first call; it holds pointers to the elements of listDefinitions(), so they
    // stay valid only while those elements do.
    static const QHash<QString, const ListDefinition *> byKey = [] {
        QHash<QString, const ListDefinition *> lists;
        for (const ListDefinition &list : listDefinitions())
            lists.insert(list.key, &list);
        return lists;
    }();
    const ListDefinition *list = byKey.value(key);
    // The exact key is found in the hash; only on a miss is findList consulted.
    return list ? list : findList(key);
}

const ListDefinition &requireList(const Args &a)
{
    const ListDefinition *list = listOf(a.text(0));
    if (!list)
        throw Db::Error(QStringLiteral("Unknown pick list '%1'.").arg(a.text(0)));
    // A save carries extras in arguments 4 to 7, so no list may declare more than four.
    Q_ASSERT(list->extraColumns.size() <= kMaxExtras);
    return *list;
}

void requireEditable(const ListDefinition &list)
{
    if (!list.editable)
        throw Db::Error(QStringLiteral("The list '%1' cannot be changed here.").arg(list.title));
}

bool isDate(const ListDefinition &list, const QString &column)
{
    return list.dateColumns.contains(column);
}

// SELECT Code, Name and the extras FROM the list's table.
QString selectRows(const ListDefinition &list)
{
    QStringList columns{list.codeColumn + QStringLiteral(" AS Code"), list.nameColumn + QStringLiteral(" AS Name")};
    for (const QString &extra : list.extraColumns)
        columns << (isDate(list, extra) ? QStringLiteral("mdy(%1) AS %1").arg(extra) : extra);
    return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + list.table;
}

// By name, then the text extras (an employee's first and middle names), then code.
// NULL reads as "" so that both engines put the rows in the same order.
QString orderOfRows(const ListDefinition &list)
{
    // For an employee list this orders by name, then the first and middle names, then the code.
    QStringList keys{QStringLiteral("COALESCE(%1, '')").arg(list.nameColumn)};
    for (const QString &extra : list.extraColumns) {
        if (!isDate(list, extra))
            keys << QStringLiteral("COALESCE(%1, '')").arg(extra);
    }
    // The code comes last as the tie-break, so rows with equal names still come in a fixed order.
    keys << list.codeColumn;
    return keys.join(QStringLiteral(", "));
}

bool codeExists(Db::Connection &c, const ListDefinition &list, const QString &code)
{
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(list.table, list.codeColumn), {code})
               .toLongLong()
        > 0;
}

// How many records elsewhere hold the code.
qint64 usageCount(Db::Connection &c, const ListDefinition &list, const QString &code)
{
    qint64 count = 0;
    // Sums the counts over every (table, column) pair in usedBy; a list with no usedBy entries
    // always gives 0.
    for (const auto &[table, column] : list.usedBy)
        count
            += c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(table, column), {code}).toLongLong();
    return count;
}

Db::Recordset getList(Db::Connection &c, const Args &a)
{
    const ListDefinition &list = requireList(a);
    const QString status = a.text(1).trimmed();
    // With no status column, or a blank status, every row is returned unfiltered.
    if (list.statusColumn.isEmpty() || status.isEmpty())
        return c.select(selectRows(list) + QStringLiteral(" ORDER BY ") + orderOfRows(list));
    return c.select(selectRows(list) + QStringLiteral(" WHERE ") + list.statusColumn + QStringLiteral(" = ? ORDER BY ")
            + orderOfRows(list),
        {status});
}

// The statement reading one row of a list by its code, built once per list.
const QString &selectItem(const ListDefinition &list)
{
    // Keyed by element address, so it holds a statement for each element of listDefinitions() and
    // for nothing else.
    static const QHash<const ListDefinition *, QString> statements = [] {
        QHash<const ListDefinition *, QString> texts;
        for (const ListDefinition &each : listDefinitions())
            texts.insert(
                &each, selectRows(each) + QStringLiteral(" WHERE ") + each.codeColumn + QStringLiteral(" = ?"));
        return texts;
    }();
    return *statements.find(&list);
}

Db::Recordset getItem(Db::Connection &c, const Args &a)
{
    const ListDefinition &list = requireList(a);
    return c.select(selectItem(list), {a.text(1).trimmed()});
}

Db::Recordset findItem(Db::Connection &c, const Args &a)
{
    const ListDefinition &list = requireList(a);
    const QString text = a.text(1).trimmed();
    if (text.isEmpty())
        return c.select(selectRows(list) + QStringLiteral(" WHERE 1 = 0"));
    // The code must match exactly, while the name is compared trimmed and lower-cased. Text "Er"
    // matches code "Er" or a name " er ", and the CASE puts a code match first.
    const QString where = QStringLiteral(" WHERE %1 = ? OR LOWER(TRIM(%2)) = ?"
                                         " ORDER BY CASE WHEN %1 = ? THEN 0 ELSE 1 END, ")
                              .arg(list.codeColumn, list.nameColumn);
    // The three binds follow the placeholders: the code test, the lowered name test, then the code
    // in ORDER BY.
    return c.select(selectRows(list) + where + orderOfRows(list), {text, text.toLower(), text});
}

// A code that is not (or no longer) in its list, for instance deleted by another clerk.
Db::Error notInList(const QString &code)
{
    // The RowGone kind lets the caller tell a vanished row from other refusals.
    return Db::Error(QStringLiteral("The code '%1' is not in the list.").arg(code), Db::Error::Kind::RowGone);
}

Db::Recordset saveItem(Db::Connection &c, const Args &a)
{
    const ListDefinition &list = requireList(a);
    requireEditable(list);
    // Argument layout: 1 is the original code ("" for a new row), 2 the code, 3 the name, and 4
    // onward the extras in declaration order.
    const QString original = a.text(1).trimmed();
    const QString code = a.text(2).trimmed();
    const QString name = a.text(3).trimmed();
    if (code.isEmpty())
        throw Db::Error(QStringLiteral("The code cannot be empty."));
    if (name.isEmpty())
        throw Db::Error(QStringLiteral("The description cannot be empty."));

    QStringList columns{list.codeColumn, list.nameColumn};
    QVariantList values{code, name};
    for (int i = 0; i < list.extraColumns.size(); ++i) {
        const QString &extra = list.extraColumns.at(i);
        const QString text = a.text(4 + i).trimmed();
        columns << extra;
        if (isDate(list, extra)) {
            // a.date() would silently bind unreadable text as NULL, so it is refused here. Only
            // blank text or the blank date placeholder may stand for no date.
            if (!text.isEmpty() && text != Core::BlankDate && !a.at(4 + i).toDate())
                throw Db::Error(QStringLiteral("\"%1\" is not a date.").arg(text));
            values << a.date(4 + i);
        } else
            values << (text.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(text));
    }

    // `original` is passed as the exception, so a row never collides with itself. For an insert,
    // `original` is empty, so any case variant of the code counts as taken.
    const auto refuseDuplicate = [&] {
        if (!takenCode(c, list.table, list.codeColumn, code, original).isEmpty())
            throw Db::Error(QStringLiteral("The code '%1' is already in the list.").arg(code));
    };

    if (original.isEmpty()) {
        refuseDuplicate();
        QStringList marks;
        for (qsizetype i = 0; i < columns.size(); ++i)
            marks << QStringLiteral("?");
        c.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(list.table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
            values);
        return Db::Recordset();
    }

    // The original must exist before it is renamed or updated; a missing row raises RowGone.
    if (!codeExists(c, list, original))
        throw notInList(original);
    // Renaming is refused while usedBy columns still hold the old code. A case-only change, say
    // "er" to "ER", passes the duplicate check because the row's own code is excluded.
    if (code != original) {
        refuseDuplicate();
        const qint64 uses = usageCount(c, list, original);
        if (uses > 0) {
            throw Db::Error(QStringLiteral("The code '%1' is still used by %2 record(s) and cannot be changed.")
                                .arg(original)
                                .arg(uses));
        }
    }
    QStringList assignments;
    for (const QString &column : columns)
        assignments << column + QStringLiteral(" = ?");
    // The original code is appended last to fill the WHERE placeholder after the SET assignments.
    values << original;
    // Another clerk may have deleted the row since the check above.
    if (c.exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                   .arg(list.table, assignments.join(QStringLiteral(", ")), list.codeColumn),
            values)
        == 0)
        throw notInList(original);
    return Db::Recordset();
}

Db::Recordset deleteItem(Db::Connection &c, const Args &a)
{
    const ListDefinition &list = requireList(a);
    requireEditable(list);
    const QString code = a.text(1).trimmed();
    // Uses are counted first, so a code still referenced is never deleted.
    const qint64 uses = usageCount(c, list, code);
    if (uses > 0) {
        throw Db::Error(
            QStringLiteral("The code '%1' is still used by %2 record(s) and cannot be deleted.").arg(code).arg(uses));
    }
    // Zero rows deleted means the code was not in the list.
    if (c.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(list.table, list.codeColumn), {code}) == 0)
        throw notInList(code);
    return Db::Recordset();
}

} // namespace

QString takenCode(
    Db::Connection &c, const QString &table, const QString &codeColumn, const QString &code, const QString &except)
{
    // The lock comes before the read, so a concurrent insert of the same code in another case
    // waits and then sees this one.
    c.lockForReplace(table);
    // The code is compared ignoring case, while the exclusion of `except` compares exactly.
    QString where = QStringLiteral("UPPER(%1) = UPPER(?)").arg(codeColumn);
    QVariantList binds{code};
    if (!except.isEmpty()) {
        where += QStringLiteral(" AND %1 <> ?").arg(codeColumn);
        binds << except;
    }
    // ORDER BY with LIMIT 1 picks one match deterministically when several case variants exist.
    return c
        .scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %1 LIMIT 1").arg(codeColumn, table, where), binds)
        .toString();
}

void registerBindoraProcedures(Registry &registry)
{
    registry.addRead(QStringLiteral("sp_Bindora_GetList"), 2, getList);
    registry.addRead(QStringLiteral("sp_Bindora_GetItem"), 2, getItem);
    registry.addRead(QStringLiteral("sp_Bindora_FindItem"), 2, findItem);
    // The save takes 4 + kMaxExtras = 8 arguments: the list, original code, code and name, then
    // four extras.
    registry.addWrite(QStringLiteral("sp_Bindora_SaveItem"), 4 + kMaxExtras, saveItem);
    registry.addWrite(QStringLiteral("sp_Bindora_DeleteItem"), 2, deleteItem);
}

} // namespace Server
