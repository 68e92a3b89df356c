/*
 * Reads and claims the values that guard a window's saves: LoadedEmployee the identity behind an
 * employee number, LoadedVersion the version columns of a record, line or sheet, both through
 * stored procedures on a Db::Connection. A save opens one transaction, claims the employee (when
 * handed over) and the version, runs the caller's writes and commits, so a claim that throws stops
 * it before any write. save then reads the new version inside that same transaction for the next
 * claim.
 */
#include "shell/LoadedVersion.h"

#include "platform/db/Call.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"

#include <algorithm>

namespace Shell {

namespace {

Db::Call versionCall(const QString &what, const QString &name, const QList<Db::Value> &key)
{
    // With "Get" and a name such as "Salary" this calls sp_Mirrane_GetSalaryVersion, the key
    // values following as arguments in their order.
    Db::Call call(QStringLiteral("sp_Mirrane_%1%2Version").arg(what, name));
    for (const Db::Value &value : key)
        call << value;
    return call;
}

} // namespace

void LoadedEmployee::read(Db::Connection &c, const QString &number)
{
    const Db::Recordset set
        = c.open(Db::Call(QStringLiteral("sp_Mirrane_GetEmployeeIdentity"), {Db::Value::text(number)}));
    m_number = number;
    // With no row the identity is 0, yet the employee still counts as loaded, so its claim still
    // runs.
    m_identity = set.eof() ? 0 : set.integer("EmployeeId");
    m_loaded = true;
}

void LoadedEmployee::clear()
{
    m_number.clear();
    m_identity = 0;
    m_loaded = false;
}

void LoadedEmployee::claim(Db::Connection &c) const
{
    if (!m_loaded)
        return;
    c.execute(Db::Call(QStringLiteral("sp_Mirrane_ClaimEmployeeIdentity"),
        {Db::Value::text(m_number), Db::Value::integer(m_identity)}));
}

void LoadedEmployee::claimAndWrite(Db::Connection &c, const std::function<void()> &writes) const
{
    Db::Connection::Transaction transaction(c);
    claim(c);
    writes();
    transaction.commit();
}

LoadedVersion::LoadedVersion(QString name, const LoadedEmployee *employee)
    : m_name(std::move(name))
    , m_employee(employee)
{
}

void LoadedVersion::load(const QList<Db::Value> &key, const QString &rowVersion)
{
    m_key = key;
    m_loaded = true;
    m_version.clear();
    bool ok = false;
    // Trimmed first, so " 42 " loads 42; empty or non-numeric text leaves no version, and the
    // claim then sends -1.
    const qint64 version = rowVersion.trimmed().toLongLong(&ok);
    if (ok)
        m_version << version;
}

void LoadedVersion::read(Db::Connection &c, const QList<Db::Value> &key)
{
    const Db::Recordset set = c.open(versionCall(QStringLiteral("Get"), m_name, key));
    m_key = key;
    m_loaded = true;
    m_version.clear();
    if (set.eof())
        return;
    for (const QString &column : set.columns())
        m_version << set.integer(column);
}

void LoadedVersion::clear()
{
    m_key.clear();
    m_version.clear();
    m_loaded = false;
}

bool LoadedVersion::isLoadedFor(const QList<Db::Value> &key) const
{
    // Keys match by rendered text, as the procedures receive them; a cleared or never-loaded
    // version matches no key.
    return m_loaded && m_key.size() == key.size()
        && std::equal(m_key.cbegin(), m_key.cend(), key.cbegin(),
            [](const Db::Value &a, const Db::Value &b) { return a.render() == b.render(); });
}

void LoadedVersion::claim(Db::Connection &c) const
{
    if (m_employee)
        m_employee->claim(c);
    claimVersion(c);
}

void LoadedVersion::claimVersion(Db::Connection &c) const
{
    if (!m_loaded)
        return;
    constexpr qint64 kNone = -1; // no row has it
    Db::Call call = versionCall(QStringLiteral("Claim"), m_name, m_key);
    if (m_version.isEmpty())
        call << Db::Value::integer(kNone);
    for (const qint64 version : m_version)
        call << Db::Value::integer(version);
    c.execute(call);
}

void LoadedVersion::claimAndWrite(Db::Connection &c, const std::function<void()> &writes) const
{
    Db::Connection::Transaction transaction(c);
    claim(c);
    writes();
    transaction.commit();
}

void LoadedVersion::claimAndRemove(Db::Connection &c, const std::function<void()> &removes, const QString &what) const
{
    Db::Connection::Transaction transaction(c);
    try {
        claimVersion(c);
    } catch (const Db::Error &e) {
        // Other errors pass unchanged; RowGone is thrown again in words naming `what`, and the
        // commit is never reached, so removes never runs.
        if (e.kind() != Db::Error::Kind::RowGone)
            throw;
        throw Db::Error(QStringLiteral("The %1 was changed after this window opened it, in another window or by "
                                       "another user. Nothing was removed; the list shows it as it is now.")
                            .arg(what),
            Db::Error::Kind::RowGone);
    }
    removes();
    transaction.commit();
}

void LoadedVersion::save(Db::Connection &c, const std::function<void()> &writes, const QList<Db::Value> &savedKey)
{
    // Read into a separate object, so *this changes only after the commit; if the claim, writes or
    // read throws, *this keeps its old version for the next claim.
    LoadedVersion saved(m_name, m_employee);
    claimAndWrite(c, [&] {
        writes();
        saved.read(c, savedKey);
    });
    *this = saved;
}

} // namespace Shell
