/*
 * Keeps the main menu's items on a QMenuBar. Add records each item in m_items and makes a QAction
 * in the bar or in its parent's menu; containerOf turns the parent's action into a submenu when
 * the parent gets its first child. Keys and IDs share one counter, m_lastId, and key IDs stay in
 * m_idByKey and m_keyById across Clear. Choosing an item emits Click with its ID.
 */
#include "shell/MenuBarControl.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <stdexcept>

MenuBarControl::MenuBarControl(QMenuBar *bar, QObject *parent)
    : MenuControl(parent)
    , m_bar(bar)
{
}

MenuBarControl::~MenuBarControl()
{
    Clear();
}

void MenuBarControl::Clear()
{
    // The root items belong to the bar; each menu owns its own items and submenus.
    // When the bar itself is gone, so are they.
    for (const Item &item : m_items) {
        // Only root actions are deleted here: every other action and submenu has a menu as its Qt
        // parent and goes with the root's submenu.
        if (!m_bar || !item.parentKey.isEmpty())
            continue;
        m_bar->removeAction(item.m_action);
        delete item.m_action;
        delete item.m_submenu;
    }
    // m_idByKey and m_keyById are kept, so a key added again after Clear gets its old ID.
    m_items.clear();
    m_indexById.clear();
}

int MenuBarControl::Add(const QString &parentKey, const QString &key, qint16 type, const QString &caption,
    const QPixmap &picture, qint16 shiftMask, qint16 keyCode, qint16 eighth, bool enabled, bool visible)
{
    // A key that IDFromKey registered but no current item carries passes this check and keeps its
    // ID; empty separator keys never collide.
    if (!key.isEmpty() && m_idByKey.contains(key) && m_indexById.contains(m_idByKey.value(key)))
        throw std::invalid_argument("menu key already in use: " + key.toStdString());
    if (!m_bar)
        throw std::logic_error("the menu bar is gone");
    QWidget *container = containerOf(parentKey);

    Item item;
    // Each separator takes a fresh ID from the counter that key IDs also use.
    item.id = key.isEmpty() ? ++m_lastId : idForKey(key);
    item.parentKey = parentKey;
    item.key = key;
    item.type = type;
    item.caption = caption;
    item.picture = picture;
    item.shiftMask = shiftMask;
    item.keyCode = keyCode;
    item.eighth = eighth;
    item.enabled = enabled;
    item.visible = visible;

    auto *action = new QAction(caption, container);
    if (type == SeparatorType)
        action->setSeparator(true);
    if (!picture.isNull())
        action->setIcon(QIcon(picture));
    const QKeySequence shortcut = shortcutOf(shiftMask, keyCode);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    action->setEnabled(enabled);
    action->setVisible(visible);
    const int id = item.id;
    // The control is the connection's context, so the connection ends when the control is
    // destroyed.
    connect(action, &QAction::triggered, this, [this, id] { Q_EMIT Click(id); });
    container->addAction(action);
    item.m_action = action;

    // The index is the size before push_back, which is the position the item takes. A pointer
    // returned by item() stays valid only until the next Add or Clear, because push_back can move
    // the vector's storage.
    m_indexById.insert(id, qsizetype(m_items.size()));
    m_items.push_back(std::move(item));
    return id;
}

void MenuBarControl::SetFont(const QString &name, qreal pointSize)
{
    // Starts from the bar's current font, so only the family and the size change.
    m_font = m_bar ? m_bar->font() : m_font;
    m_font.setFamily(name);
    m_font.setPointSizeF(pointSize);
    m_fontSet = true;
    if (m_bar)
        m_bar->setFont(m_font);
    // Menus are popup windows and do not take the bar's font by themselves.
    for (const Item &item : m_items) {
        if (item.m_submenu)
            item.m_submenu->setFont(m_font);
    }
}

int MenuBarControl::IDFromKey(const QString &key)
{
    return key.isEmpty() ? 0 : idForKey(key);
}

QString MenuBarControl::KeyFromID(int id) const
{
    return m_keyById.value(id);
}

const MenuBarControl::Item *MenuBarControl::item(int id) const
{
    const auto found = m_indexById.constFind(id);
    return found == m_indexById.cend() ? nullptr : &m_items[size_t(*found)];
}

QWidget *MenuBarControl::containerOf(const QString &parentKey)
{
    if (parentKey.isEmpty())
        return m_bar;
    // value() gives 0 for a key never registered, and IDs start at 1; a registered key without a
    // current item fails the lookup instead.
    const int parentId = m_idByKey.value(parentKey);
    const auto found = m_indexById.constFind(parentId);
    if (parentId == 0 || found == m_indexById.cend())
        throw std::invalid_argument("no menu item carries the parent key " + parentKey.toStdString());
    Item &parent = m_items[size_t(*found)];
    if (!parent.m_submenu) {
        // The submenu's Qt parent is the widget holding the parent's action (the bar or a menu),
        // so it is deleted with that widget.
        parent.m_submenu = newMenu(qobject_cast<QWidget *>(parent.m_action->parent()));
        parent.m_action->setMenu(parent.m_submenu);
    }
    return parent.m_submenu;
}

QMenu *MenuBarControl::newMenu(QWidget *parent)
{
    auto *menu = new QMenu(parent);
    if (m_fontSet)
        menu->setFont(m_font);
    return menu;
}

int MenuBarControl::idForKey(const QString &key)
{
    const auto found = m_idByKey.constFind(key);
    if (found != m_idByKey.cend())
        return *found;
    const int id = ++m_lastId;
    m_idByKey.insert(key, id);
    m_keyById.insert(id, key);
    return id;
}

QKeySequence MenuBarControl::shortcutOf(qint16 shiftMask, qint16 keyCode)
{
    int key = 0;
    // For example, keyCode 114 with shiftMask 2 gives Key_F1 + 2 with the Ctrl modifier, that is
    // Ctrl+F3; any other code, such as 0, gives no shortcut.
    if ((keyCode >= 'A' && keyCode <= 'Z') || (keyCode >= '0' && keyCode <= '9'))
        key = keyCode; // the same codes as Qt::Key
    else if (keyCode >= 112 && keyCode <= 123)
        key = Qt::Key_F1 + (keyCode - 112);
    if (key == 0)
        return {};

    Qt::KeyboardModifiers modifiers;
    if (shiftMask & ShiftMask)
        modifiers |= Qt::ShiftModifier;
    if (shiftMask & CtrlMask)
        modifiers |= Qt::ControlModifier;
    if (shiftMask & AltMask)
        modifiers |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(modifiers, Qt::Key(key)));
}
