#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>
#include <QStringList>

// The main window's image list imlFileValue: 41 pictures of 16 x 16 pixels, kept by
// key, from which other windows take the pictures of their buttons and popup menus
// (through GetMenuPicture). Each picture is drawn the first time it is asked for and
// kept from then on.
class MenuPictures {
public:
    static constexpr int PictureSize = 16;

    // The keys, in the order of the list.
    static const QStringList &keys();

    int count() const { return int(keys().size()); }
    bool contains(const QString &key) const;
    // The picture under `key`; a null pixmap for a key the list does not hold.
    QPixmap picture(const QString &key) const;

private:
    mutable QHash<QString, QPixmap> m_drawn;
};
