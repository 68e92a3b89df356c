#pragma once

#include "platform/db/Value.h"

#include <QList>
#include <QString>

#include <functional>

namespace Db {
class Connection;
class Recordset;
} // namespace Db

namespace Shell {

// The employee a window loaded, by the identity the database gave the employee
// (server/RecordVersion.h), which stays with the employee through a change of the number
// and is never given to another. The window reads it with the employee, before the
// employee's values, and a save of a line for the employee claims it first in its
// transaction (LoadedVersion claims it for a window that hands it over), so that a line
// is saved on the employee the window shows, never on another employee who took the
// number meanwhile: refused in words (Db::Error, RowGone), nothing written, when the
// number was changed, or the employee removed and the number given to another. A save
// of other values of the employee, by another clerk, does not refuse it.
class LoadedEmployee {
public:
    // The identity of the employee under `number` now; none when there is nobody, and a
    // claim then refuses the number once it names an employee (while it names nobody, the
    // save refuses it in its own words).
    void read(Db::Connection &c, const QString &number);
    // Nothing loaded: nothing to claim.
    void clear();
    bool isLoaded() const { return m_loaded; }
    const QString &number() const { return m_number; }

    // Inside a save's transaction: holds the employee until it ends while the number
    // still belongs to the employee read, else refuses in words.
    void claim(Db::Connection &c) const;
    // A save of a new line as one transaction: the claim, then `writes`.
    void claimAndWrite(Db::Connection &c, const std::function<void()> &writes) const;

private:
    QString m_number;
    qint64 m_identity = 0; // 0: no employee had the number
    bool m_loaded = false;
};

// The version of a record or of a list's line as a window loaded it (the database gives
// a row a new version on every write: server/RecordVersion.h). A save claims it first in
// its transaction, so that it never writes over what was saved after the window loaded
// it, and then takes the version its own save left, for the next save. `name` names the
// procedures (sp_Mirrane_Get<name>Version, sp_Mirrane_Claim<name>Version), a key their
// key arguments. A sheet saved whole (its rows replaced) is claimed alike: its version is
// the count of its rows and their highest version, as its get gives them.
class LoadedVersion {
public:
    // `employee`, when given, is the employee whose line (or sheet) this is, as the window
    // loaded it (it lives as long as the window): every claim claims it first, so that a
    // new line, which has nothing loaded, is never saved on another employee who took the
    // number meanwhile.
    explicit LoadedVersion(QString name = QString(), const LoadedEmployee *employee = nullptr);

    // A line as its list's row carries it (the RowVersion column).
    void load(const QList<Db::Value> &key, const QString &rowVersion);
    // The record's version now: read before the window reads the record's values, so
    // that a save landing in between makes the version older than the values, never
    // newer. A record that is not there has none, and a claim then refuses one that is
    // there by the time of the save.
    void read(Db::Connection &c, const QList<Db::Value> &key);
    // Nothing loaded (a new line): nothing to claim.
    void clear();
    bool isLoaded() const { return m_loaded; }
    // Whether what was loaded is the record of `key`, as the calls send it.
    bool isLoadedFor(const QList<Db::Value> &key) const;

    // First in a save's transaction: the employee handed over claimed, then gives the row
    // a new version while it has the one loaded, else refuses in words (Db::Error,
    // RowGone) and the save writes nothing.
    void claim(Db::Connection &c) const;
    // A save as one transaction: the claim of what was loaded (if anything), then
    // `writes`; for a window that reads nothing back (it closes after the save).
    void claimAndWrite(Db::Connection &c, const std::function<void()> &writes) const;
    // A Remove as one transaction: the claim of what was loaded, then `removes`. A line
    // saved since it was loaded is not removed: refused (Db::Error, RowGone) in the words
    // "The <what> was changed after this window opened it, ... Nothing was removed; the
    // list shows it as it is now.", for a window that then reads its list again.
    void claimAndRemove(Db::Connection &c, const std::function<void()> &removes, const QString &what) const;
    // The same, then the version of the row as saved under `savedKey`, which the next save
    // claims.
    void save(Db::Connection &c, const std::function<void()> &writes, const QList<Db::Value> &savedKey);

private:
    // The claim of the version alone (a Remove takes the line as it was opened, whoever
    // holds the number).
    void claimVersion(Db::Connection &c) const;

    QString m_name;
    const LoadedEmployee *m_employee = nullptr;
    QList<Db::Value> m_key;
    // The version as the get gives it, every column in order (a record's or a line's
    // RowVersion; a sheet's RowCount and RowVersion), which the claim sends back after the
    // key; none for a record that was not there.
    QList<qint64> m_version;
    bool m_loaded = false;
};

} // namespace Shell
