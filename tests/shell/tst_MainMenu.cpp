/*
 * Tests the main menu in two forms: as the static table from MainMenuItems(), and as BuildMainMenu
 * builds it onto a QMenuBar through a MenuBarControl. init gives every test a fresh bar and
 * control holding the full 191-item menu, and cleanup destroys them. The table tests check item
 * kinds and counts, key order, parents, visibility, types and captions. The built tests check the
 * action tree, font, click signals, rebuilding and Add's rejections. They also check the key-to-ID
 * mapping, in which an ID can exist for a key that no item carries.
 */
#include "shell/MainMenu.h"
#include "shell/MenuBarControl.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <stdexcept>

// The main menu as data and as built on a menu bar, and the menu bar control's
// key and ID collection.
class tst_MainMenu : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void tableCounts();
    void keysAndParents();
    void hiddenAndDisabledItems();
    void itemTypes();
    void onlyExitHasShortcut();
    void captions_data();
    void captions();
    void builtTree();
    void menuFont();
    void idRoundTrip();
    void keyWithoutItem();
    void clickReportsId();
    void rebuildKeepsIds();
    void addRejectsBadItems();

private:
    // Looks an item up by key through IDFromKey and item(), and throws instead of returning null,
    // so a wrong key stops the test with the key in the message rather than dereferencing nothing.
    const MenuBarControl::Item &itemOf(const char *key);

    // Created in init and destroyed in cleanup, so no state carries from one test to the next.
    std::unique_ptr<QMenuBar> m_bar;
    std::unique_ptr<MenuBarControl> m_menu;
};

namespace {

QString keyOf(const MainMenuItem &item)
{
    return QString::fromUtf8(item.key);
}

// The root key of an item of the table.
QString rootOf(const MainMenuItem &item)
{
    // Climbs the parent links one level per pass, scanning the whole table each time; an item
    // without a parent is its own root. For example, keyEmployeeListingsDateHiredByMonth goes to
    // keyEmployeeListingsDateHired, then keyEmployeeListings, then keyReport, whose null parent
    // ends the loop.
    QString key = keyOf(item);
    QString parent = item.parent ? QString::fromUtf8(item.parent) : QString();
    while (!parent.isEmpty()) {
        key = parent;
        // Cleared first: if no item matches the current key, or the match has no parent, the loop
        // stops with that key as the root.
        parent.clear();
        for (const MainMenuItem &candidate : MainMenuItems()) {
            if (keyOf(candidate) == key && candidate.parent)
                parent = QString::fromUtf8(candidate.parent);
        }
    }
    return key;
}

// The nine keys whose table entry has visible false; hiddenAndDisabledItems requires this set
// exactly, no more and no fewer.
const QSet<QString> kHidden = {
    "keyEmployeesDepartment",
    "keyEmployeesA2Z",
    "keyEmployeesServiceRecordDepartment",
    "keyEmployeesMedicalRecordDepartment",
    "keyEmployeesAccomplishmentDepartment",
    "keyEmployeesTrainingDepartment",
    "keyEmployeesEducationDepartment",
    "keyEmployeesMembershipDepartment",
    "keyEmployeesExaminationDepartment",
};
// Both disabled keys are also hidden.
const QSet<QString> kDisabled = {"keyEmployeesDepartment", "keyEmployeesA2Z"};

} // namespace

void tst_MainMenu::init()
{
    m_bar = std::make_unique<QMenuBar>();
    m_menu = std::make_unique<MenuBarControl>(m_bar.get());
    BuildMainMenu(*m_menu);
}

void tst_MainMenu::cleanup()
{
    m_menu.reset();
    m_bar.reset();
}

const MenuBarControl::Item &tst_MainMenu::itemOf(const char *key)
{
    const MenuBarControl::Item *found = m_menu->item(m_menu->IDFromKey(QString::fromUtf8(key)));
    if (!found)
        throw std::logic_error(std::string("no menu item ") + key);
    return *found;
}

void tst_MainMenu::tableCounts()
{
    int separators = 0, roots = 0, submenus = 0, commands = 0;
    QSet<QString> parents;
    for (const MainMenuItem &item : MainMenuItems()) {
        if (item.parent)
            parents.insert(QString::fromUtf8(item.parent));
    }
    for (const MainMenuItem &item : MainMenuItems()) {
        // Separators are tested first, so one is never counted as a root. Otherwise a parentless
        // item is a root, an item some other item names as its parent is a submenu, and everything
        // else is a command. The counts check out: 17 + 3 + 35 + 136 = 191.
        if (item.type == MenuBarControl::SeparatorType) {
            ++separators;
            QCOMPARE(keyOf(item), QString());
            QCOMPARE(QString::fromUtf8(item.caption), QString());
        } else if (!item.parent) {
            ++roots;
        } else if (parents.contains(keyOf(item))) {
            ++submenus;
        } else {
            ++commands;
        }
    }
    QCOMPARE(int(MainMenuItems().size()), 191);
    QCOMPARE(separators, 17);
    QCOMPARE(roots, 3);
    QCOMPARE(submenus, 35);
    QCOMPARE(commands, 136);

    // Built: every item of the table, the separators as separators.
    QCOMPARE(int(m_menu->items().size()), 191);
    int builtSeparators = 0;
    for (const MenuBarControl::Item &item : m_menu->items())
        builtSeparators += item.action()->isSeparator() ? 1 : 0;
    QCOMPARE(builtSeparators, 17);
}

void tst_MainMenu::keysAndParents()
{
    QSet<QString> seen;
    QStringList roots;
    for (const MainMenuItem &item : MainMenuItems()) {
        const QString key = keyOf(item);
        // seen only holds keys met earlier in table order, so a child listed above its parent
        // fails here.
        if (item.parent) // a parent comes before its items
            QVERIFY2(seen.contains(QString::fromUtf8(item.parent)), item.parent);
        else
            roots.append(key);
        // A separator's parent is still checked, but its empty key is neither format-checked nor
        // added to seen.
        if (item.type == MenuBarControl::SeparatorType)
            continue;
        QVERIFY2(key.startsWith(QLatin1String("key")), qPrintable(key));
        QVERIFY2(!seen.contains(key), qPrintable("duplicate key " + key));
        seen.insert(key);
    }
    // Exactly three roots, and in this order, which is also the order builtTree expects on the
    // bar.
    QCOMPARE(roots, QStringList({"keyFile", "keyReport", "keySetup"}));
}

void tst_MainMenu::hiddenAndDisabledItems()
{
    QSet<QString> hidden, disabled;
    for (const MainMenuItem &item : MainMenuItems()) {
        if (!item.visible)
            hidden.insert(keyOf(item));
        if (!item.enabled)
            disabled.insert(keyOf(item));
    }
    QCOMPARE(hidden, kHidden);
    QCOMPARE(disabled, kDisabled);

    // The built items carry the same states, and the hidden ones are still reachable.
    // (Qt also reports a hidden action as disabled, so its shortcut cannot fire.)
    for (const MenuBarControl::Item &item : m_menu->items()) {
        // Each built item mirrors its table flags, and its action mirrors the item, with enabled
        // folded into visible as the comment above explains.
        QCOMPARE(item.visible, !kHidden.contains(item.key));
        QCOMPARE(item.enabled, !kDisabled.contains(item.key));
        QCOMPARE(item.action()->isVisible(), item.visible);
        QCOMPARE(item.action()->isEnabled(), item.visible && item.enabled);
    }
    // A hidden item keeps its ID-to-key mapping, so code can still address it by key.
    for (const QString &key : kHidden)
        QCOMPARE(m_menu->KeyFromID(m_menu->IDFromKey(key)), key);
}

void tst_MainMenu::itemTypes()
{
    for (const MainMenuItem &item : MainMenuItems()) {
        const QString key = keyOf(item);
        const QString root = rootOf(item);
        qint16 expected = 0;
        if (item.type == MenuBarControl::SeparatorType)
            continue;
        // The expected type depends on the root. Under keyFile every item is 1 except keyExit,
        // which is 0. Under keyReport the root is 0 and all its descendants are 1. Under keySetup
        // everything stays 0. For example, keyEmployeeListingsDateHiredByMonth roots at keyReport
        // and is not the root itself, so it expects 1.
        if (root == QLatin1String("keyFile"))
            expected = key == QLatin1String("keyExit") ? 0 : 1;
        else if (root == QLatin1String("keyReport"))
            expected = key == root ? 0 : 1;
        QVERIFY2(item.type == expected, qPrintable(key));
    }
}

void tst_MainMenu::onlyExitHasShortcut()
{
    for (const MenuBarControl::Item &item : m_menu->items()) {
        // No item in the table uses the eighth field or a picture.
        QCOMPARE(item.eighth, qint16(0));
        QVERIFY(item.picture.isNull());
        if (item.key == QLatin1String("keyExit"))
            continue;
        QCOMPARE(item.shiftMask, qint16(0));
        QCOMPARE(item.keyCode, qint16(0));
        QVERIFY2(item.action()->shortcut().isEmpty(), qPrintable(item.key));
    }
    const MenuBarControl::Item &exit = itemOf("keyExit");
    // The shortcut comes from the shift mask and key code. The Alt mask with code 81, which is
    // Qt::Key_Q's value, must become Alt+Q on the action.
    QCOMPARE(exit.shiftMask, MenuBarControl::AltMask);
    QCOMPARE(exit.keyCode, qint16(81));
    QCOMPARE(exit.action()->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Q));
}

void tst_MainMenu::captions_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("caption");
    // Each row picks a caption shape that could be altered in building. The cases are
    // access-letter ampersands, a doubled ampersand, an apostrophe, blanks on either side, and a
    // hyphen in the key.
    QTest::newRow("root") << "keyFile"
                          << "&File";
    QTest::newRow("dots") << "keyEmployeesIndividual"
                          << "Employees File...";
    QTest::newRow("access letter") << "keyExit"
                                   << "E&xit";
    QTest::newRow("hidden twin") << "keyEmployeesServiceRecordDepartment"
                                 << "Service Record";
    QTest::newRow("double ampersand") << "keyEmployeeListingsMasterListItemPage"
                                      << "Master List (Item Number && Page)";
    QTest::newRow("apostrophe") << "keyEmployeeListingsETDByDatePrint"
                                << "Employees' ETD (By Date)";
    QTest::newRow("blanks both sides") << "keyEmployeeListingsDateHiredByMonth"
                                       << " By Month ";
    QTest::newRow("blanks, longer") << "keyEmployeeListingsDateHiredByYearsOfService"
                                    << " By Years of Service ";
    QTest::newRow("blanks, top 100") << "keyEmployeeListingsDateHiredTop100"
                                     << " Top 100 ";
    QTest::newRow("trailing blank") << "keyBloodTypeFile"
                                    << "&Blood Types List ";
    QTest::newRow("hyphen in key") << "keyAlphaListMasterPag-ibigNumber"
                                   << "Pagibig Numbers";
    QTest::newRow("last item") << "keySalaryTable"
                               << "&Salary Table";
}

void tst_MainMenu::captions()
{
    QFETCH(QString, key);
    QFETCH(QString, caption);
    const MenuBarControl::Item *item = m_menu->item(m_menu->IDFromKey(key));
    QVERIFY(item);
    // The item's caption and the action's text must be the same string as written, so building
    // neither trims blanks nor changes ampersands.
    QCOMPARE(item->caption, caption);
    QCOMPARE(item->action()->text(), caption);
}

void tst_MainMenu::builtTree()
{
    // Roots on the bar, in order; every item in its parent's menu, in table order.
    QList<QAction *> rootActions;
    // Groups the built actions by parent key, in items() order, which the checks below require to
    // match each menu's own order.
    QHash<QString, QList<QAction *>> children;
    for (const MenuBarControl::Item &item : m_menu->items()) {
        if (item.parentKey.isEmpty())
            rootActions.append(item.action());
        else
            children[item.parentKey].append(item.action());
    }
    QCOMPARE(m_bar->actions(), rootActions);
    int submenus = 0;
    for (const MenuBarControl::Item &item : m_menu->items()) {
        // An item that no one names as parent must have no submenu, neither on the item nor on its
        // action.
        if (!children.contains(item.key)) {
            QVERIFY2(!item.submenu() && !item.action()->menu(), qPrintable(item.key));
            continue;
        }
        QVERIFY2(item.submenu(), qPrintable(item.key));
        QCOMPARE(item.action()->menu(), item.submenu());
        QCOMPARE(item.submenu()->actions(), children.value(item.key));
        // Roots have submenus too, but only nested ones are counted, to match the 35 submenus
        // counted in the table.
        if (!item.parentKey.isEmpty())
            ++submenus;
    }
    QCOMPARE(submenus, 35);

    // The deepest submenu: Reports > Employee Listings > Date Hired > By Month.
    const MenuBarControl::Item &byMonth = itemOf("keyEmployeeListingsDateHiredByMonthA2Z");
    QCOMPARE(byMonth.parentKey, QStringLiteral("keyEmployeeListingsDateHiredByMonth"));
    QCOMPARE(itemOf("keyEmployeeListingsDateHiredByMonth").parentKey, QStringLiteral("keyEmployeeListingsDateHired"));
    QCOMPARE(itemOf("keyEmployeeListingsDateHired").parentKey, QStringLiteral("keyEmployeeListings"));
    QCOMPARE(itemOf("keyEmployeeListings").parentKey, QStringLiteral("keyReport"));
}

void tst_MainMenu::menuFont()
{
    QCOMPARE(m_bar->font().family(), QStringLiteral("Ms Sans Serif"));
    QCOMPARE(m_bar->font().pointSizeF(), 9.0);
    // The font is checked on a submenu three levels down, not just on the bar.
    const QMenu *nested = itemOf("keyEmployeeListingsDateHiredByMonth").submenu();
    QCOMPARE(nested->font().family(), QStringLiteral("Ms Sans Serif"));
    QCOMPARE(nested->font().pointSizeF(), 9.0);
}

void tst_MainMenu::idRoundTrip()
{
    QSet<int> ids;
    for (const MenuBarControl::Item &item : m_menu->items()) {
        // IDs are never 0, because 0 is the answer for an empty key (see keyWithoutItem). Each
        // built item's ID must also be unique.
        QVERIFY(item.id != 0);
        QVERIFY2(!ids.contains(item.id), qPrintable(item.key));
        ids.insert(item.id);
        QCOMPARE(m_menu->KeyFromID(item.id), item.key); // "" for a separator
        // Separators have empty keys, which IDFromKey maps to 0 rather than to their ID, so only
        // their KeyFromID direction is checked.
        if (!item.key.isEmpty())
            QCOMPARE(m_menu->IDFromKey(item.key), item.id);
    }
}

void tst_MainMenu::keyWithoutItem()
{
    // Asking for a key that no item has still gives it a lasting nonzero ID, without creating an
    // item.
    const int workstaff = m_menu->IDFromKey(QStringLiteral("keyWorkstaff"));
    QVERIFY(workstaff != 0);
    QVERIFY(!m_menu->item(workstaff));
    QCOMPARE(m_menu->KeyFromID(workstaff), QStringLiteral("keyWorkstaff"));
    QCOMPARE(m_menu->IDFromKey(QStringLiteral("keyWorkstaff")), workstaff);

    const int manager = m_menu->IDFromKey(QStringLiteral("keyManager"));
    // A different unknown key gets a different ID, and neither ID collides with an existing item.
    QVERIFY(manager != workstaff);
    for (const MenuBarControl::Item &item : m_menu->items())
        QVERIFY(item.id != workstaff && item.id != manager);
    QCOMPARE(m_menu->items().size(), size_t(191)); // no item was added

    // The empty key maps to 0, and any ID never given out, whether 0, negative or far beyond the
    // range, maps back to an empty key.
    QCOMPARE(m_menu->IDFromKey(QString()), 0);
    QCOMPARE(m_menu->KeyFromID(0), QString());
    QCOMPARE(m_menu->KeyFromID(-1), QString());
    QCOMPARE(m_menu->KeyFromID(100000), QString());
}

void tst_MainMenu::clickReportsId()
{
    // Click's first argument is the triggered item's ID; takeFirst empties the spy, so each later
    // count starts again from zero.
    QSignalSpy clicks(m_menu.get(), &MenuControl::Click);
    const MenuBarControl::Item &individual = itemOf("keyEmployeesIndividual");
    individual.action()->trigger();
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.takeFirst().at(0).toInt(), individual.id);

    const MenuBarControl::Item &nested = itemOf("keyEmployeeListingsDateHiredByYearsOfServiceA2Z");
    nested.action()->trigger();
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(m_menu->KeyFromID(clicks.takeFirst().at(0).toInt()),
        QStringLiteral("keyEmployeeListingsDateHiredByYearsOfServiceA2Z"));

    // QAction::trigger does nothing on a disabled action, so a disabled item sends no Click.
    itemOf("keyEmployeesDepartment").action()->trigger(); // disabled
    QCOMPARE(clicks.count(), 0);
}

void tst_MainMenu::rebuildKeepsIds()
{
    QHash<QString, int> before;
    for (const MenuBarControl::Item &item : m_menu->items())
        before.insert(item.key, item.id);
    const int sent = m_menu->IDFromKey(QStringLiteral("keyDirectory"));

    // Building a second time into the same control replaces the menu instead of adding to it. The
    // item count and the three bar actions stay the same, and each key keeps the ID it had.
    BuildMainMenu(*m_menu);
    QCOMPARE(m_menu->items().size(), size_t(191));
    QCOMPARE(m_bar->actions().size(), 3);
    for (const MenuBarControl::Item &item : m_menu->items()) {
        if (!item.key.isEmpty())
            QCOMPARE(item.id, before.value(item.key));
    }
    QCOMPARE(m_menu->KeyFromID(sent), QStringLiteral("keyDirectory"));

    // A key sent before an item carried it: the item takes that ID.
    const int early = m_menu->IDFromKey(QStringLiteral("keyLater"));
    // An item added under a key that already has an ID takes that ID instead of a new one, and its
    // action is placed in the parent's submenu.
    QCOMPARE(m_menu->Add(QStringLiteral("keySetup"), QStringLiteral("keyLater"), 0, QStringLiteral("Later"), {}, 0, 0,
                 0, true, true),
        early);
    QCOMPARE(m_menu->item(early)->action()->parent(), itemOf("keySetup").submenu());
}

void tst_MainMenu::addRejectsBadItems()
{
    const QString setup = QStringLiteral("keySetup");
    // Add throws invalid_argument both for a key already in the menu and for an unknown parent.
    // The count below shows neither attempt left a partial item behind.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
        m_menu->Add(setup, QStringLiteral("keyTaxTable"), 0, QStringLiteral("Again"), {}, 0, 0, 0, true, true));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
        m_menu->Add(QStringLiteral("keyNoSuchParent"), QStringLiteral("keyNew"), 0, QStringLiteral("New"), {}, 0, 0, 0,
            true, true));
    QCOMPARE(m_menu->items().size(), size_t(191));
}

QTEST_MAIN(tst_MainMenu)
#include "tst_MainMenu.moc"
