/*
 * Serves one declared pick list: the modal pick window, the table editor, a silent search, and
 * code/description lookups. Windows and searches end in take(), which copies the chosen row into
 * Code, Name and the extra-column map. GetItem answers from two hashes that loadCache() fills once
 * from the full list, asks the server only for keys not in them, and remembers misses until the
 * current command ends. Refresh() drops all of it; the window paths call it before opening so
 * lookups start over after edits. definition() is resolved on first use and throws when the key is
 * not declared.
 */
#include "bindora/PickList.h"

#include "bindora/ListBrowser.h"
#include "bindora/ListModel.h"
#include "bindora/ListStore.h"
#include "bindora/PickWindow.h"
#include "bindora/TableEditor.h"
#include "bindora/clsBindora.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"
#include "server/ListDefinitions.h"

#include <QApplication>

namespace Bindora {

namespace {

const QString kUnknown = QStringLiteral("UNKNOWN");

// The key of a description in the reverse lookup.
QString descriptionKey(const QString &description)
{
    // Trimmed and case-folded, so " Sales " and "SALES" share one key.
    return description.trimmed().toCaseFolded();
}

// The status filter of the employee form: "1" for the active employees; 0, "0" and
// "" for everybody.
QString statusFilter(const QVariant &status)
{
    const QString text = status.toString().trimmed();
    // An int 0 in the QVariant also reads as "0", and an empty QVariant reads as "": both give an
    // empty filter, which lists every row; "1" and any other text pass through.
    return text == QLatin1String("0") ? QString() : text;
}

// The command in progress: it ends when control returns to the event loop. Without an
// event loop every look-up is a command of its own.
quint64 currentCommand()
{
    static quint64 command = 0;
    static bool ending = false;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return ++command;
    // Only the first call of a command queues the increment; until the event loop runs it, every
    // call returns the same number. Two GetItem calls in one slot both see 5, and the next command
    // sees 6.
    if (!ending) {
        ending = true;
        QMetaObject::invokeMethod(
            app,
            [] {
                ++command;
                ending = false;
            },
            Qt::QueuedConnection);
    }
    return command;
}

} // namespace

PickList::PickList(clsBindora &owner, const QString &key)
    : m_owner(owner)
    , m_key(key)
{
}

const Server::ListDefinition &PickList::definition()
{
    // The pointer stays null when the key is unknown, so every later call looks it up again and
    // throws again.
    if (!m_definition) {
        m_definition = Server::findList(m_key);
        if (!m_definition)
            throw Db::Error(QStringLiteral("The pick list \"%1\" is not declared.").arg(m_key));
    }
    return *m_definition;
}

ListStore PickList::store()
{
    return ListStore(m_owner.connection(), definition());
}

bool PickList::ShowList()
{
    return runEditor(int(TableEditor::Purpose::Pick), QString());
}

void PickList::EditList(const QString &title)
{
    runEditor(int(TableEditor::Purpose::Edit), title);
}

bool PickList::runEditor(int purpose, const QString &title)
{
    const ListStore listStore = store();
    // The editor reads the table afresh and may write it: the lookups start over.
    Refresh();
    TableEditor editor(listStore, TableEditor::Purpose(purpose), title, QApplication::activeWindow());
    const int result = Ui::Dialogs::instance().execModal(editor);
    // Lists over the same table see what the editor wrote as well.
    for (PickList *other : m_owner.lists()) {
        const Server::ListDefinition *list = Server::findList(other->key());
        if (list && list->table.compare(definition().table, Qt::CaseInsensitive) == 0)
            other->Refresh();
    }
    // Cancel, or no current row, returns false and leaves the row taken before.
    if (result != QDialog::Accepted || editor.browser().currentRow() < 0)
        return false;
    take(editor.taken());
    return true;
}

bool PickList::ShowList(const QString &text, bool showWindow)
{
    return showWindow ? showPickWindow(text, QString()) : findSilently(text, QString());
}

bool PickList::ShowList(const QString &text, bool showWindow, const QString &, const QVariant &status, QString &)
{
    // Lists without a status column ignore the status and search every row.
    const QString filter = definition().statusColumn.isEmpty() ? QString() : statusFilter(status);
    return showWindow ? showPickWindow(text, filter) : findSilently(text, filter);
}

bool PickList::showPickWindow(const QString &text, const QString &status)
{
    const ListStore listStore = store();
    Refresh();
    PickWindow window(definition(), listStore.rows(status), text, QApplication::activeWindow());
    if (Ui::Dialogs::instance().execModal(window) != QDialog::Accepted || window.browser().currentRow() < 0)
        return false;
    take(window.taken());
    return true;
}

bool PickList::findSilently(const QString &text, const QString &status)
{
    const QString wanted = text.trimmed();
    if (wanted.isEmpty())
        return false;
    const ListStore listStore = store();
    // Without a status the server's find puts code matches first, and the first row is taken; with
    // one, the rows of that status go into a throwaway ListModel, whose rowOfText likewise tries
    // codes before descriptions.
    if (status.isEmpty()) {
        const Db::Recordset found = listStore.find(wanted);
        if (found.eof())
            return false;
        take(listStore.current(found));
        return true;
    }
    // Only the rows of that status count.
    ListModel rows(definition());
    rows.load(listStore.rows(status));
    const int row = rows.rowOfText(wanted);
    if (row < 0)
        return false;
    take(rows.item(row));
    return true;
}

void PickList::take(const ListItem &item)
{
    m_code = item.code;
    m_name = item.name;
    // Rebuilt with one entry per declared column, so a column the item lacks reads as empty
    // instead of keeping the previous row's value.
    m_extra.clear();
    const QStringList &columns = definition().extraColumns;
    for (qsizetype i = 0; i < columns.size(); ++i)
        m_extra.insert(columns.at(i), item.extras.value(i));
}

QString PickList::column(const QString &name) const
{
    const auto it = m_extra.constFind(name);
    if (it != m_extra.constEnd())
        return it.value().toString();
    // No exact key: a case-blind scan, so "Firstname" finds a column declared as "FirstName".
    for (auto other = m_extra.constBegin(); other != m_extra.constEnd(); ++other) {
        if (other.key().compare(name, Qt::CaseInsensitive) == 0)
            return other.value().toString();
    }
    return QString();
}

void PickList::loadCache()
{
    if (m_cacheLoaded)
        return;
    const Db::Recordset rows = store().rows();
    const int code = rows.indexOf(QStringLiteral("Code"));
    const int name = rows.indexOf(QStringLiteral("Name"));
    // m_cacheLoaded stays false on this throw, so the next lookup tries the load again.
    if (code < 0 || name < 0)
        throw Db::Error(QStringLiteral("The rows of the pick list \"%1\" have no Code and Name.").arg(m_key));
    m_names.clear();
    m_codes.clear();
    m_names.reserve(rows.recordCount());
    m_codes.reserve(rows.recordCount());
    for (int row = 0; row < rows.recordCount(); ++row) {
        const QString rowCode = rows.textAt(row, code);
        const QString rowName = rows.textAt(row, name);
        m_names.insert(rowCode, rowName);
        // Rows come in description order: the first of a shared description wins.
        const QString key = descriptionKey(rowName);
        if (!m_codes.contains(key))
            m_codes.insert(key, rowCode);
    }
    m_cacheLoaded = true;
}

QString PickList::GetItem(const QString &code)
{
    const QString wanted = code.trimmed();
    if (wanted.isEmpty())
        return kUnknown;
    loadCache();
    const auto it = m_names.constFind(wanted);
    if (it != m_names.constEnd())
        return it.value();
    // A code that missed earlier in this command is not asked for again.
    if (knownMissing(m_missingCodes, wanted))
        return kUnknown;
    // Perhaps added since the lookups were loaded: ask the server once.
    const ListStore listStore = store();
    const Db::Recordset found = listStore.item(wanted);
    if (found.eof()) {
        m_missingCodes.insert(wanted);
        return kUnknown;
    }
    const ListItem item = listStore.current(found);
    remember(item);
    return item.name;
}

bool PickList::knownMissing(QSet<QString> &missing, const QString &key)
{
    // A miss holds for the command in progress only: the user may add the row next.
    const quint64 command = currentCommand();
    // A new command clears both miss sets, whichever set this call checks.
    if (m_missingCommand != command) {
        m_missingCodes.clear();
        m_missingDescriptions.clear();
        m_missingCommand = command;
    }
    return missing.contains(key);
}

void PickList::remember(const ListItem &item)
{
    m_names.insert(item.code, item.name);
    const QString key = descriptionKey(item.name);
    const auto it = m_codes.constFind(key);
    if (it == m_codes.constEnd())
        m_codes.insert(key, item.code);
    else if (it.value() != item.code)
        m_codes.remove(key); // which of the two comes first is the server's to say
}

QString PickList::GetItem(const QString &description, qint16 column)
{
    if (column != 2)
        return GetItem(description);
    const QString key = descriptionKey(description);
    if (key.isEmpty())
        return QString();
    loadCache();
    const auto it = m_codes.constFind(key);
    if (it != m_codes.constEnd())
        return it.value();
    if (knownMissing(m_missingDescriptions, key))
        return QString();
    const ListStore listStore = store();
    // find may also return a row whose code is the text, which is skipped here; for the
    // description "100" the row whose code is "100" is passed over unless its own description is
    // "100".
    for (Db::Recordset found = listStore.find(description.trimmed()); !found.eof(); found.moveNext()) {
        const ListItem item = listStore.current(found);
        if (descriptionKey(item.name) == key) {
            // The first row of that description in the list's order.
            m_names.insert(item.code, item.name);
            m_codes.insert(key, item.code);
            return item.code;
        }
    }
    // Remembered until the command ends, so repeated misses in one command cost one server call.
    m_missingDescriptions.insert(key);
    return QString();
}

void PickList::Refresh()
{
    // The next GetItem reloads the whole list through loadCache().
    m_cacheLoaded = false;
    m_names.clear();
    m_codes.clear();
    m_missingCodes.clear();
    m_missingDescriptions.clear();
}

} // namespace Bindora
