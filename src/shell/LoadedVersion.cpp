#include "shell/LoadedVersion.h"

#include "platform/db/Call.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace Shell {

namespace {

Db::Call versionCall(const QString &what, const QString &name, const QList<Db::Value> &key)
{
    Db::Call call(QStringLiteral("sp_Mirrane_%1%2Version").arg(what, name));
    for (const Db::Value &value : key)
        call << value;
    return call;
}

} // namespace

LoadedVersion::LoadedVersion(QString name)
    : m_name(std::move(name))
{
}

void LoadedVersion::load(const QList<Db::Value> &key, const QString &rowVersion)
{
    m_key = key;
    m_loaded = true;
    bool ok = false;
    const qint64 version = rowVersion.trimmed().toLongLong(&ok);
    m_version = ok ? std::optional(version) : std::nullopt;
}

void LoadedVersion::read(Db::Connection &c, const QList<Db::Value> &key)
{
    const Db::Recordset set = c.open(versionCall(QStringLiteral("Get"), m_name, key));
    m_key = key;
    m_loaded = true;
    m_version = set.eof() ? std::nullopt : std::optional(set.integer("RowVersion"));
}

void LoadedVersion::clear()
{
    m_key.clear();
    m_version.reset();
    m_loaded = false;
}

void LoadedVersion::claim(Db::Connection &c) const
{
    if (!m_loaded)
        return;
    constexpr qint64 kNone = -1; // no row has it
    c.execute(versionCall(QStringLiteral("Claim"), m_name, m_key) << Db::Value::integer(m_version.value_or(kNone)));
}

void LoadedVersion::save(Db::Connection &c, const std::function<void()> &writes, const QList<Db::Value> &savedKey)
{
    LoadedVersion saved(m_name);
    Db::Connection::Transaction transaction(c);
    claim(c);
    writes();
    saved.read(c, savedKey);
    transaction.commit();
    *this = saved;
}

} // namespace Shell
