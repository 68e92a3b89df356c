/*
 * Keeps each window's factory and creates its instance lazily on the first window() call.
 * Instances are held by QPointer, so a window deleted elsewhere reads as null and window() builds
 * a fresh one.
 */
#include "shell/WindowRegistry.h"

#include <utility>

namespace Shell {

WindowRegistry &WindowRegistry::instance()
{
    static WindowRegistry registry;
    return registry;
}

void WindowRegistry::add(const QString &name, Factory factory)
{
    // This explicit check keeps the first factory; QHash::insert alone would replace it.
    if (!m_factories.contains(name))
        m_factories.insert(name, std::move(factory));
}

bool WindowRegistry::contains(const QString &name) const
{
    return m_factories.contains(name);
}

QStringList WindowRegistry::names() const
{
    QStringList names = m_factories.keys();
    names.sort();
    return names;
}

MirraneWindow &WindowRegistry::window(const QString &name)
{
    // This is null both for a window never made and for one since deleted, so both get a new
    // instance.
    if (MirraneWindow *made = existing(name))
        return *made;
    const auto factory = m_factories.constFind(name);
    if (factory == m_factories.constEnd())
        throw std::runtime_error(QStringLiteral("There is no window %1.").arg(name).toStdString());
    MirraneWindow *window = (*factory)();
    window->setObjectName(name);
    m_instances.insert(name, window);
    return *window;
}

MirraneWindow *WindowRegistry::existing(const QString &name) const
{
    // A missing name yields a default QPointer, so the result is nullptr.
    return m_instances.value(name).data();
}

QList<MirraneWindow *> WindowRegistry::loadedWindows() const
{
    QStringList names = m_instances.keys();
    names.sort();
    QList<MirraneWindow *> loaded;
    for (const QString &name : names) {
        // Entries whose window was deleted, and windows not loaded, are skipped.
        if (MirraneWindow *window = m_instances.value(name); window && window->isLoaded())
            loaded.append(window);
    }
    return loaded;
}

void WindowRegistry::releaseAll()
{
    // The map is emptied before deleting, so the registry never hands out an instance that is
    // being deleted. Already-deleted entries give delete nullptr, which does nothing.
    const auto instances = std::exchange(m_instances, {});
    for (const QPointer<MirraneWindow> &window : instances)
        delete window.data();
}

QString windowName(const QMetaObject &meta)
{
    const QString name = QString::fromLatin1(meta.className());
    // For example, "Shell::EmployeeWindow" gives "EmployeeWindow". With no colon, lastIndexOf is
    // -1 and the whole name is kept.
    return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

MirraneWindow &Window(const QString &name)
{
    return WindowRegistry::instance().window(name);
}

} // namespace Shell
