#pragma once

#include "shell/MenuControl.h"

#include <QFont>
#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QMenuBar>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <vector>

class QAction;
class QMenu;

class QWidget;

// The menu bar control: an item collection drawn on a QMenuBar. Each item is added
// with its parent's key (empty for a root), its own key, a type, a caption and its
// settings; an item becomes a submenu when its first child is added. The control
// numbers the items itself (1, 2, 3, ...) and reports a chosen item through Click.
//
// A key keeps its ID for the life of the control: a key registered by IDFromKey before
// an item carries it, or an item's key after Clear, gets the same ID again.
class MenuBarControl final : public MenuControl {
    Q_OBJECT

public:
    // Item type 3 is a separator (empty key, empty caption). Types 0 and 1 are ordinary
    // items and behave alike.
    static constexpr qint16 SeparatorType = 3;

    // Shift mask bits of a shortcut.
    static constexpr qint16 ShiftMask = 1;
    static constexpr qint16 CtrlMask = 2;
    static constexpr qint16 AltMask = 4;

    // One item and the values it was added with.
    struct Item {
        int id = 0;
        QString parentKey;
        QString key;
        qint16 type = 0;
        QString caption;
        QPixmap picture;
        qint16 shiftMask = 0;
        qint16 keyCode = 0;
        qint16 eighth = 0;
        bool enabled = true;
        bool visible = true;

        // The action on the bar or in its parent's menu, and the item's own menu (set
        // once the item has children); the control alone makes and changes them.
        QAction *action() const { return m_action; }
        QMenu *submenu() const { return m_submenu; }

    private:
        friend class MenuBarControl;
        QAction *m_action = nullptr;
        QMenu *m_submenu = nullptr;
    };

    // The control draws on `bar`.
    explicit MenuBarControl(QMenuBar *bar, QObject *parent = nullptr);
    ~MenuBarControl() override;

    // Removes every item from the bar. Keys keep their IDs.
    void Clear();

    // Adds an item at the end of its parent's items and returns its ID. keyCode is a
    // key code as the keyboard reports it (65-90 letters, 48-57 digits, 112-123 F1-F12);
    // 0 means no shortcut. Throws std::invalid_argument for a key that an item already
    // carries or a parent key that no item carries.
    int Add(const QString &parentKey, const QString &key, qint16 type, const QString &caption, const QPixmap &picture,
        qint16 shiftMask, qint16 keyCode, qint16 eighth, bool enabled, bool visible);

    // The font of the bar and of every menu.
    void SetFont(const QString &name, qreal pointSize);

    int IDFromKey(const QString &key) override;
    QString KeyFromID(int id) const override;

    // The items in the order they were added.
    const std::vector<Item> &items() const { return m_items; }
    // The item of an ID; nullptr for an ID that no item has.
    const Item *item(int id) const;
    QMenuBar *menuBar() const { return m_bar; }

private:
    QWidget *containerOf(const QString &parentKey);
    QMenu *newMenu(QWidget *parent);
    int idForKey(const QString &key);
    static QKeySequence shortcutOf(qint16 shiftMask, qint16 keyCode);

    QPointer<QMenuBar> m_bar; // the items are the bar's: they go when it goes
    QFont m_font;
    bool m_fontSet = false;
    std::vector<Item> m_items;
    QHash<int, qsizetype> m_indexById;
    // Every key that ever had an ID, and the reverse.
    QHash<QString, int> m_idByKey;
    QHash<int, QString> m_keyById;
    int m_lastId = 0;
};
