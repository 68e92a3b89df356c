#pragma once

#include "shell/MirraneWindow.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

namespace Shell {

// Where every window of the program is found: name -> factory, and the one instance
// of each window, created on first use and kept for the run.
//
// Each library of windows registers its windows once at start-up (a function such as
// registerEmployeeFileWindows()); the dispatcher and the other openers then reach a
// window by its name without including it. A window's own folder uses Form<T>().
class WindowRegistry {
public:
    using Factory = std::function<MirraneWindow *()>;

    static WindowRegistry &instance();

    // A name registered again keeps its first factory.
    void add(const QString &name, Factory factory);
    bool contains(const QString &name) const;
    QStringList names() const;

    // The window's one instance. A name nobody registered throws std::runtime_error.
    MirraneWindow &window(const QString &name);
    // The instance when it was made, else nullptr.
    MirraneWindow *existing(const QString &name) const;
    // The instances that are loaded now, shown or hidden, by name.
    QList<MirraneWindow *> loadedWindows() const;

    // Deletes every instance, so the next use starts afresh (the end of a session in
    // tests). The registrations stay.
    void releaseAll();

private:
    WindowRegistry() = default;

    QHash<QString, Factory> m_factories;
    QHash<QString, QPointer<MirraneWindow>> m_instances;
};

// The name a window class is registered under: its class name without namespace.
QString windowName(const QMetaObject &meta);

template <class T> void registerWindow()
{
    WindowRegistry::instance().add(windowName(T::staticMetaObject), [] { return new T; });
}

// A window by name, for openers that do not include it.
MirraneWindow &Window(const QString &name);

// A window by name as one of the protocol's kinds, e.g. Window<EmployeeWindow>(name).
// Throws std::runtime_error when the window is not of that kind.
template <class T> T &Window(const QString &name)
{
    MirraneWindow &window = Window(name);
    auto *typed = qobject_cast<T *>(&window);
    if (!typed) {
        throw std::runtime_error(QStringLiteral("The window %1 is not a %2.")
                                     .arg(name, QString::fromLatin1(T::staticMetaObject.className()))
                                     .toStdString());
    }
    return *typed;
}

// A window by its class, inside the window's own folder: Form<frmEmployeeFile>().
template <class T> T &Form()
{
    const QString name = windowName(T::staticMetaObject);
    WindowRegistry::instance().add(name, [] { return new T; });
    return Window<T>(name);
}

} // namespace Shell
