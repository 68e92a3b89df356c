#pragma once

#include "bindora/ListItem.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QVariant>

namespace Server {
struct ListDefinition;
}

namespace Bindora {

class ListStore;
class clsBindora;

// One pick list of the lookup component: a code table (or the employee master) with
// its pick window and its table editor. Every list works the same way; what differs
// between lists is only its declaration (table, code and description columns, extra
// columns, filter).
class PickList {
public:
    PickList(clsBindora &owner, const QString &key);
    PickList(const PickList &) = delete;
    PickList &operator=(const PickList &) = delete;

    // The list's name as the program knows it, e.g. "objDepartment".
    const QString &key() const { return m_key; }

    // The list's own window: browse and edit the table (add, change, delete rows).
    // True when the user took a row, which then gives Code and Name.
    bool ShowList();
    // The same window opened only to edit the table (the Setup menu): no row is taken.
    // `title` names it as the menu item does; empty takes the list's own title.
    void EditList(const QString &title = QString());
    // showWindow true: the modal pick window, opened on `text` (a code or a description,
    // or empty); true when the user took a row.
    // showWindow false: no window; true when a row matches `text` (its code, else its
    // description, case and surrounding blanks aside), which becomes the selected row.
    // A false result leaves the row taken before as it was.
    bool ShowList(const QString &text, bool showWindow);
    // The employee list's form: status "1" lists active employees only, 0 (or "0", or
    // "") every employee; any other text lists the employees of that status. Lists
    // without a status column ignore it. `reserved` and `userCode` are accepted as
    // callers pass them; nothing is written back to userCode.
    bool ShowList(
        const QString &text, bool showWindow, const QString &reserved, const QVariant &status, QString &userCode);

    // The row last taken or matched.
    QString Code() const { return m_code; }
    QString Name() const { return m_name; }
    // The employee list: the first and middle names beside Name (the last name).
    QString Firstname() const { return column(QStringLiteral("Firstname")); }
    QString Middlename() const { return column(QStringLiteral("Middlename")); }
    // Any extra column of that row (e.g. "Town", "Province" of the ZIP codes).
    QString column(const QString &name) const;

    // The description of a code, or exactly "UNKNOWN" when the table has no such code
    // (and for an empty code). Codes match exactly, blanks around them aside.
    QString GetItem(const QString &code);
    // With column 2: the code of a description, matched without regard to case or
    // surrounding blanks (the first in description order when several rows share it);
    // "" for an empty description or one that no row has. Any other column reads as
    // GetItem(description), a code.
    QString GetItem(const QString &description, qint16 column);

    // Forget cached rows (after another part of the program wrote to the table).
    void Refresh();

private:
    const Server::ListDefinition &definition();
    ListStore store();
    // Loads the code and description lookups when they are not loaded.
    void loadCache();
    void take(const ListItem &item);
    bool findSilently(const QString &text, const QString &status);
    bool showPickWindow(const QString &text, const QString &status);
    // The table editor for a TableEditor::Purpose; true when a row was taken.
    bool runEditor(int purpose, const QString &title);

    clsBindora &m_owner;
    QString m_key;
    QString m_code;
    QString m_name;
    QVariantMap m_extra;

    const Server::ListDefinition *m_definition = nullptr;
    // True when the key is known to have no row during the command in progress.
    bool knownMissing(QSet<QString> &missing, const QString &key);
    // A row found on the server after the lookups were loaded joins them.
    void remember(const ListItem &item);

    // GetItem's lookups, loaded on first use and dropped whenever the table may have
    // changed: code -> description, folded description -> code.
    bool m_cacheLoaded = false;
    QHash<QString, QString> m_names;
    QHash<QString, QString> m_codes;
    // Codes and folded descriptions that the server did not have, during one command.
    QSet<QString> m_missingCodes;
    QSet<QString> m_missingDescriptions;
    quint64 m_missingCommand = 0;
};

} // namespace Bindora
