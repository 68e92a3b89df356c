#pragma once

#include <QObject>
#include <QString>

// The main menu's item collection as the windows use it: every menu item has a
// numeric ID and a text key ("keyEmployeesIndividual"). Keys that no menu item carries
// still get an ID, so a window can send any command key to the dispatcher.
class MenuControl : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The ID of a key (registering an ID for a key no item carries); 0 for an empty key.
    virtual int IDFromKey(const QString &key) = 0;
    // The key of an ID; the empty text for an unknown ID.
    virtual QString KeyFromID(int id) const = 0;

Q_SIGNALS:
    // A menu item was chosen.
    void Click(int id);
};
