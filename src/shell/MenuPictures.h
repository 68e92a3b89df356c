#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>
#include <QStringList>

// The main window's image list imlFileValue: 41 pictures of 16 x 16 pixels, kept by
// key, from which other windows take the pictures of their buttons and popup menus
// (through GetMenuPicture). The pictures are drawn when the list is made.
class MenuPictures {
public:
    static constexpr int PictureSize = 16;

    MenuPictures();

    // The keys, in the order of the list.
    static const QStringList &keys();

    int count() const { return int(m_pictures.size()); }
    bool contains(const QString &key) const { return m_pictures.contains(key); }
    // The picture under `key`; a null pixmap for a key the list does not hold.
    QPixmap picture(const QString &key) const { return m_pictures.value(key); }

private:
    QHash<QString, QPixmap> m_pictures;
};
