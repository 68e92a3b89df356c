/*
 * Qt Test suite that drives the position item manager window through its list, its add/edit frame,
 * its details panel save and its deletion, all against a test database. Before each test, init
 * empties the item and position tables and seeds four items through the same stored procedure the
 * frame calls. The tests open the window, enter rows by clicking their titles, and queue a dialog
 * answer before each button press so the logged dialog records can be compared afterwards. Tests
 * that give an item a holder clear tbcMaster's Item and Page themselves, because init never resets
 * that table.
 */
#include "TestDatabase.h"
#include "WindowTest.h"

#include "platform/db/Connection.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FlexGrid.h"
#include "positions/frmPositionItemManager.h"

#include <QFrame>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

using Ui::ScriptedDialogs;
using Record = ScriptedDialogs::Record;

namespace {

// Default title on every record that message() builds.
const QString kTitle = QStringLiteral("Calvor Program");

// Builds the record the scripted dialogs should log for a message box; the style defaults to
// OkOnly, so a plain success message compares with one argument.
Record message(const QString &prompt, int style = Ui::Msg::OkOnly, const QString &title = kTitle)
{
    return {ScriptedDialogs::Kind::Message, prompt, style, title};
}

// An item through the item save, as the frame sends a new one.
void addItem(const QStringList &key, const QString &title)
{
    // Seeds an item by calling the stored procedure directly, with 17 text values and the title in
    // the second position.
    Db::Call call(QStringLiteral("sp_SaveBuildPosition_Individual"));
    // The key fills the last four of the 17 values; key.value gives an empty string for a missing
    // entry, so a key shorter than four parts leaves the trailing fields empty.
    const QStringList values{
        "", title, "1", "", "", "", "", "", "", "", "", "", "", key.value(0), key.value(1), key.value(2), key.value(3)};
    for (const QString &v : values)
        call << Db::Value::text(v);
    TestSession::db().execute(call);
}

// Reads columns 0 to 3 of a list row, which hold the item's four-part key; column 3 is headed "PT
// #" and column 4 holds the title.
QStringList rowKey(frmPositionItemManager &w, int row)
{
    QStringList key;
    for (int c = 0; c < 4; ++c)
        key << w.itemList()->TextMatrix(row, c);
    return key;
}

// Starts at row 1 to skip the heading row and returns the first row whose four key cells match.
// The -1 result is how tests prove that an item has left the list.
int rowOf(frmPositionItemManager &w, const QStringList &key)
{
    for (int r = 1; r < w.itemList()->Rows(); ++r) {
        if (rowKey(w, r) == key)
            return r;
    }
    return -1;
}

// Each stored item comes back as six strings, with a NULL holder read as '', so a row can be
// matched with contains() against a list ending in "". Sorting by length first puts "12" and "20"
// ahead of "1'2".
QList<QStringList> stored()
{
    return TestDatabase::rows(TestSession::db().select(
        QStringLiteral("SELECT Item, Page, ItemType, DupCount, PrintPage, COALESCE(HolderEmpNum, '')"
                       " FROM tbcPositionItem ORDER BY LENGTH(Item), Item, LENGTH(Page), Page")));
}

// Enters row `row` of the list (counted with its heading row) by a click on its title.
void enterRow(frmPositionItemManager &w, int row)
{
    // Lets pending events run, so the list shows its current contents before the click.
    QCoreApplication::processEvents();
    WindowTest::activateMain();
    // clickCell counts rows below the heading rows, so the list row is converted by subtracting
    // FixedRows; column 4 is the title cell.
    WindowTest::clickCell(w.itemList(), row - w.itemList()->FixedRows(), 4);
    // Confirms that the click made the intended row current.
    QCOMPARE(w.itemList()->Row(), row);
}

// Clicks the right arrow of the PT # scroll bar until it shows `value`.
void scrollTo(QScrollBar *bar, int value)
{
    // The helper can only step to the right, so the target must not lie below the bar's current
    // value.
    QVERIFY(bar->value() <= value);
    // The option mirrors the bar's own range, position and steps, so the style reports the
    // add-line arrow where the bar actually draws it.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    const QRect arrow = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddLine, bar);
    // An invalid rectangle would mean the style draws no right arrow to click.
    QVERIFY(arrow.isValid());
    // Each click must raise the value; without the check inside the loop, an arrow that does not
    // move the bar would spin forever.
    while (bar->value() < value) {
        const int before = bar->value();
        QTest::mouseClick(bar, Qt::LeftButton, {}, arrow.center());
        QVERIFY2(bar->value() > before, "the arrow does not move the scroll bar");
    }
    // Catches a step that jumps past the target.
    QCOMPARE(bar->value(), value);
}

} // namespace

// The plantilla item manager: the list and row entry, the add/edit frame and its save,
// the details panel's save, and the deletion.
class tst_frmPositionItemManager : public QObject {
    Q_OBJECT
    WindowTest t;

private Q_SLOTS:
    // Starts the window test under its own session name, then adds department 014 and employee E1.
    void initTestCase()
    {
        QVERIFY(t.start("MirraneItemManagerTest"));
        TestSession::addDepartment(QStringLiteral("014"), QStringLiteral("NURSING"));
        TestSession::addEmployee(
            QStringLiteral("E1"), QStringLiteral("CRUZ"), QStringLiteral("ANA"), QStringLiteral("014"));
        // The UPDATE has no WHERE clause, so it sets the middle name, grade 9 and step 4 on every
        // tbcMaster row, E1 included. holderPick relies on these values for "ANA B CRUZ" and the
        // grade and step it expects.
        TestSession::db().exec(QStringLiteral("UPDATE tbcMaster SET Middlename = 'B', SalaryGrade = '9',"
                                              " SalGradeStep = '4'"));
    }
    void cleanupTestCase() { t.stop(); }
    // Runs before every test, so each one starts from the same four items no matter what the
    // previous test saved or deleted.
    void init()
    {
        auto &db = TestSession::db();
        db.exec(QStringLiteral("DELETE FROM tbcPositionItem"));
        db.exec(QStringLiteral("DELETE FROM tbcPosition"));
        addItem({"12", "1", "P", "1"}, QStringLiteral("NURSE I"));
        addItem({"12", "2", "P", "1"}, QStringLiteral("NURSE I"));
        addItem({"20", "1", "C", "2"}, QStringLiteral("CLERK I"));
        // The quote inside "1'2" and its empty PT # serve quotedKeyAndDeletion's checks on key
        // handling.
        addItem({"1'2", "1", "P", ""}, QStringLiteral("DRIVER"));
        t.begin();
    }
    void cleanup() { t.end(); }

    void listAndRowEntry();
    void addNewItemProposesTheNextPage();
    void editMovesTheItemIntoItsRow();
    void detailsSaveAddressesTheNewKey();
    void detailsSaveRefusesAHolderSavedMeanwhile();
    void holderPick();
    void refusedDateAndFailedSave();
    void quotedKeyAndDeletion();
    void itemSaveWithTheDatabaseGoneTellsOnce();
    void itemSaveRefusesAnotherClerksLaterSave();

private:
    // Shows the window and activates the main window so that the following clicks land on it.
    frmPositionItemManager &open()
    {
        auto &w = Shell::Form<frmPositionItemManager>();
        w.Show();
        WindowTest::activateMain();
        return w;
    }
    // A key that is not in the list fails with the key joined by '/', for example "20/1/C/2", and
    // returns before any click.
    void select(frmPositionItemManager &w, const QStringList &key)
    {
        const int row = rowOf(w, key);
        QVERIFY2(row > 0, qPrintable(key.join('/')));
        enterRow(w, row);
    }
};

void tst_frmPositionItemManager::listAndRowEntry()
{
    auto &w = open();
    // Five rows: the heading plus the four seeded items, with 12/1/P/1 in the first item row.
    QCOMPARE(w.itemList()->Rows(), 5);
    QCOMPARE(rowKey(w, 1), (QStringList{"12", "1", "P", "1"}));
    QCOMPARE(w.itemList()->TextMatrix(0, 3), QStringLiteral("PT #"));
    QCOMPARE(w.itemList()->TextMatrix(1, 4), QStringLiteral("NURSE I"));
    // Column 6 is present in the list but has zero width.
    QCOMPARE(w.itemList()->ColWidth(6), 0);
    // Row 1 entered: a vacant item.
    QCOMPARE(
        w.form().txtFileValue[frmPositionItemManager::EmpNameBox]->text(), QStringLiteral("(This item is vacant.)"));
    QCOMPARE(w.form().txtFileValue[frmPositionItemManager::PositionBox]->text(), QStringLiteral("NURSE I"));
    QCOMPARE(w.form().txtFileValue[frmPositionItemManager::ItemTypeBox]->text(), QStringLiteral("P"));
    // The PT # scroll bar follows the entered row's PT #, which is 1 here.
    QCOMPARE(w.dupCountBar()->value(), 1);
    QVERIFY(w.itemFrame()->isHidden());
}

void tst_frmPositionItemManager::addNewItemProposesTheNextPage()
{
    auto &w = open();
    // Under item 12 page 2 (the row below it current).
    select(w, {"20", "1", "C", "2"});
    WindowTest::clickButton(w.button(frmPositionItemManager::Button::AddNew));
    QVERIFY(w.itemFrame()->isVisible());
    // Taken from the row above the current one, 12/2: the same item, page 2 + 1 = 3, and its type,
    // PT # and title.
    QCOMPARE(w.form().txtFileValue[frmPositionItemManager::ItemBox]->text(), QStringLiteral("12"));
    QCOMPARE(w.form().txtFileValue[frmPositionItemManager::SlotBox]->text(), QStringLiteral("3"));
    QCOMPARE(w.form().txtFileValue[frmPositionItemManager::AddItemTypeBox]->text(), QStringLiteral("P"));
    QCOMPARE(w.form().txtFileValue[frmPositionItemManager::AddDupCountBox]->text(), QStringLiteral("1"));
    QCOMPARE(w.form().txtFileValue[frmPositionItemManager::DescriptionBox]->text(), QStringLiteral("NURSE I"));
    // An all-empty old key is how the frame marks the item as new.
    QCOMPARE(w.oldKey(), (std::array<QString, 4>{}));

    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.button(frmPositionItemManager::Button::SaveItem));
    // Only the success message is logged; no confirmation is asked for before saving.
    QCOMPARE(t.dialogs().records(), QList<Record>{message(QStringLiteral("Item has been successfully saved."))});
    QVERIFY(w.itemFrame()->isHidden());
    // The saved item becomes the current row.
    QCOMPARE(rowKey(w, w.itemList()->Row()), (QStringList{"12", "3", "P", "1"}));
    QCOMPARE(w.itemList()->TextMatrix(w.itemList()->Row(), 4), QStringLiteral("NURSE I"));

    // The same key again: refused, the frame stays with what was typed.
    select(w, {"20", "1", "C", "2"});
    WindowTest::clickButton(w.button(frmPositionItemManager::Button::AddNew));
    // Page 3 now exists, so the proposal moves on to 4; typing 3 back creates a duplicate of 12/3.
    QCOMPARE(w.form().txtFileValue[frmPositionItemManager::SlotBox]->text(), QStringLiteral("4"));
    WindowTest::typeInto(w.form().txtFileValue[frmPositionItemManager::SlotBox], QStringLiteral("3"));
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.button(frmPositionItemManager::Button::SaveItem));
    QCOMPARE(t.dialogs().records().size(), 2);
    QCOMPARE(t.dialogs().records().constLast().style, Ui::Msg::Critical);
    QVERIFY(t.dialogs().records().constLast().prompt.contains(QStringLiteral("already in the list")));
    QVERIFY(w.itemFrame()->isVisible());
    // Four seeded items plus 12/3 only: the refused duplicate wrote nothing.
    QCOMPARE(stored().size(), 5);
}

void tst_frmPositionItemManager::editMovesTheItemIntoItsRow()
{
    auto &w = open();
    select(w, {"20", "1", "C", "2"});
    WindowTest::clickButton(w.button(frmPositionItemManager::Button::Edit));
    // Edit captures the item's key at the time of the press; the save later uses it to find the
    // row to replace.
    QCOMPARE(w.oldKey(), (std::array<QString, 4>{"20", "1", "C", "2"}));
    WindowTest::typeInto(w.form().txtFileValue[frmPositionItemManager::SlotBox], QStringLiteral("2"));
    // The clerk moves about the list before saving: the edit still goes to its item.
    enterRow(w, 1);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.button(frmPositionItemManager::Button::SaveItem));
    // The edited item is current after the save, under its new page 2.
    QCOMPARE(rowKey(w, w.itemList()->Row()), (QStringList{"20", "2", "C", "2"}));
    QCOMPARE(rowKey(w, 1), (QStringList{"12", "1", "P", "1"}));
    QCOMPARE(rowOf(w, {"20", "1", "C", "2"}), -1);
    // Only the page changed; the other stored fields remain, with PrintPage 0 and no holder.
    QVERIFY(stored().contains(QStringList{"20", "2", "C", "2", "0", ""}));
}

void tst_frmPositionItemManager::detailsSaveAddressesTheNewKey()
{
    auto &w = open();
    select(w, {"12", "1", "P", "1"});
    // Moving the PT # bar copies its value into the DupCountBox and enables Save.
    scrollTo(w.dupCountBar(), 2);
    QCOMPARE(w.form().txtFileValue[frmPositionItemManager::DupCountBox]->text(), QStringLiteral("2"));
    QVERIFY(w.button(frmPositionItemManager::Button::Save)->isEnabled());
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.button(frmPositionItemManager::Button::Save));
    QCOMPARE(
        t.dialogs().records(), QList<Record>{message(QStringLiteral("Employee details has been successfully saved."))});
    // The list's PT # cell is updated in place after the save.
    QCOMPARE(w.itemList()->TextMatrix(w.itemList()->Row(), 3), QStringLiteral("2"));

    // A second save without entering another row addresses the item as it is now.
    WindowTest::typeInto(w.form().txtFileValue[frmPositionItemManager::PageBox], QStringLiteral("07x"));
    // The page box drops the non-digit from what is typed.
    QCOMPARE(w.form().txtFileValue[frmPositionItemManager::PageBox]->text(), QStringLiteral("07"));
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.button(frmPositionItemManager::Button::Save));
    QCOMPARE(t.dialogs().records().size(), 2);
    QCOMPARE(t.dialogs().records().constLast().prompt, QStringLiteral("Employee details has been successfully saved."));
    // After the first save the key is 12/1/P/2, and the second save finds the item under that key;
    // the page "07" is stored as 7.
    QVERIFY(stored().contains(QStringList{"12", "1", "P", "2", "7", ""}));
}

// The details' save writes back the holder's grade and step as shown: a holder saved
// since (another clerk's, or this clerk's own Save All in the employee file) is refused
// in words and keeps the grade saved; picked again, the holder is saved.
void tst_frmPositionItemManager::detailsSaveRefusesAHolderSavedMeanwhile()
{
    auto &w = open();
    select(w, {"12", "2", "P", "1"});
    t.pick(QStringLiteral("E1"));
    WindowTest::clickButton(w.button(frmPositionItemManager::Button::ChangeEmployee));
    // Grade 9 as read when E1 was picked.
    QCOMPARE(w.form().txtFileValue[frmPositionItemManager::GradeCurrentBox]->text(), QStringLiteral("9"));
    // Changes E1's grade behind the window, so the grade shown is no longer the grade saved.
    TestSession::db().exec(QStringLiteral("UPDATE tbcMaster SET SalaryGrade = '15' WHERE EmpNum = 'E1'"));
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.button(frmPositionItemManager::Button::Save));
    QCOMPARE(t.dialogs().records().size(), 2); // the pick, then the refusal
    QVERIFY2(t.dialogs().records().constLast().prompt.contains(
                 QStringLiteral("The employee's profile was changed after this window opened it, in another window "
                                "or by another user. Nothing was saved")),
        qPrintable(t.dialogs().records().constLast().prompt));
    // E1's held item, with NULL read as '', and the grade stored for E1.
    const auto holder = [] {
        return TestDatabase::rows(TestSession::db().select(
            QStringLiteral("SELECT COALESCE(Item, ''), SalaryGrade FROM tbcMaster WHERE EmpNum = 'E1'")));
    };
    // No item was assigned and the grade 15 was kept.
    QCOMPARE(holder(), (QList<QStringList>{{"", "15"}}));
    // Save stays enabled after the refusal, so the clerk can retry.
    QVERIFY(w.button(frmPositionItemManager::Button::Save)->isEnabled());

    t.pick(QStringLiteral("E1"));
    WindowTest::clickButton(w.button(frmPositionItemManager::Button::ChangeEmployee));
    // Picking again reloads the grade now stored.
    QCOMPARE(w.form().txtFileValue[frmPositionItemManager::GradeCurrentBox]->text(), QStringLiteral("15"));
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.button(frmPositionItemManager::Button::Save));
    QCOMPARE(t.dialogs().records().constLast().prompt, QStringLiteral("Employee details has been successfully saved."));
    QCOMPARE(holder(), (QList<QStringList>{{"12", "15"}}));
    // Puts grade 9 back and clears every holder assignment, because init does not reset tbcMaster
    // and holderPick expects grade 9.
    TestSession::db().exec(QStringLiteral("UPDATE tbcMaster SET SalaryGrade = '9' WHERE EmpNum = 'E1'"));
    TestSession::db().exec(QStringLiteral("UPDATE tbcMaster SET Item = NULL, Page = NULL"));
}

void tst_frmPositionItemManager::holderPick()
{
    auto &w = open();
    select(w, {"12", "2", "P", "1"});
    t.pick(QStringLiteral("E1"));
    WindowTest::clickButton(w.button(frmPositionItemManager::Button::ChangeEmployee));
    QCOMPARE(w.form().txtFileValue[frmPositionItemManager::EmpNumBox]->text(), QStringLiteral("E1"));
    // The display name is built as first name, middle name, last name.
    QCOMPARE(w.form().txtFileValue[frmPositionItemManager::EmpNameBox]->text(), QStringLiteral("ANA B CRUZ"));
    // The employee's own grade and step, not the previous holder's.
    QCOMPARE(w.form().txtFileValue[frmPositionItemManager::GradeCurrentBox]->text(), QStringLiteral("9"));
    QCOMPARE(w.form().txtFileValue[frmPositionItemManager::StepCurrentBox]->text(), QStringLiteral("4"));
    QVERIFY(w.button(frmPositionItemManager::Button::Save)->isEnabled());
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.button(frmPositionItemManager::Button::Save));
    QCOMPARE(w.form().txtFileValue[frmPositionItemManager::PositionBox]->text(), QStringLiteral("NURSE I"));
    // The details save writes the item and page into E1's record, together with the grade and step
    // that were shown.
    QCOMPARE(TestDatabase::rows(TestSession::db().select(
                 QStringLiteral("SELECT Item, Page, SalaryGrade, SalGradeStep FROM tbcMaster WHERE EmpNum = 'E1'"))),
        (QList<QStringList>{{"12", "2", "9", "4"}}));
    // Entering the row again shows the holder.
    enterRow(w, 1);
    select(w, {"12", "2", "P", "1"});
    QCOMPARE(w.form().txtFileValue[frmPositionItemManager::EmpNameBox]->text(), QStringLiteral("ANA B CRUZ"));
    QCOMPARE(w.form().txtFileValue[frmPositionItemManager::DeptNameBox]->text(), QString());
    // Clears the holder assignment so later tests see vacant items.
    TestSession::db().exec(QStringLiteral("UPDATE tbcMaster SET Item = NULL, Page = NULL"));
}

void tst_frmPositionItemManager::refusedDateAndFailedSave()
{
    auto &w = open();
    select(w, {"12", "1", "P", "1"});
    // A partial date typed into the effectivity date box.
    WindowTest::typeInto(w.form().dtpFileValue[frmPositionItemManager::EffectivityDate], QStringLiteral("0230"));
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.button(frmPositionItemManager::Button::Save));
    // Only the date message is logged: the save stops before any write.
    QCOMPARE(t.dialogs().records().size(), 1);
    QVERIFY(t.dialogs().records().constFirst().prompt.contains(QStringLiteral("is not a complete, valid date")));
    QVERIFY(w.button(frmPositionItemManager::Button::Save)->isEnabled());

    // Another clerk deleted the item meanwhile: the error shows, no success, no list change.
    WindowTest::typeInto(w.form().dtpFileValue[frmPositionItemManager::EffectivityDate], QStringLiteral("06012005"));
    TestSession::db().exec(QStringLiteral("DELETE FROM tbcPositionItem WHERE Item = '12' AND Page = '1'"));
    // Changes the PT # so that the save would alter the list if it went through.
    scrollTo(w.dupCountBar(), 3);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.button(frmPositionItemManager::Button::Save));
    QCOMPARE(t.dialogs().records().size(), 2);
    QCOMPARE(t.dialogs().records().constLast().style, Ui::Msg::Critical);
    QVERIFY(t.dialogs().records().constLast().prompt.contains(QStringLiteral("no longer in the list")));
    // The list still shows the PT # from before the failed save.
    QCOMPARE(w.itemList()->TextMatrix(w.itemList()->Row(), 3), QStringLiteral("1"));
    QVERIFY(w.button(frmPositionItemManager::Button::Save)->isEnabled());
}

// The item's Save with the embedded file taken away: one press, one message (the file's
// failure), nothing saved, and the frame stays as typed.
void tst_frmPositionItemManager::itemSaveWithTheDatabaseGoneTellsOnce()
{
    auto &w = open();
    select(w, {"20", "1", "C", "2"});
    WindowTest::clickButton(w.button(frmPositionItemManager::Button::AddNew));
    QVERIFY(w.itemFrame()->isVisible());
    // Moves the embedded database file aside so that the item save cannot reach it. Any leftover
    // aside file is removed first, because the rename fails if the target exists.
    const QString file = Db::Connection::embeddedFile(TestSession::endpoint().database);
    const QString aside = file + QStringLiteral(".aside");
    QFile::remove(aside);
    QVERIFY(QFile::rename(file, aside));
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.button(frmPositionItemManager::Button::SaveItem));
    // Restores the file straight after the press, before any check, so a failed check cannot leave
    // the later tests without a database.
    QVERIFY(QFile::rename(aside, file));
    QCOMPARE(t.dialogs().records().size(), 1);
    QVERIFY2(t.dialogs().records().constFirst().prompt.contains(QStringLiteral("The database file")),
        qPrintable(t.dialogs().records().constFirst().prompt));
    QVERIFY(w.itemFrame()->isVisible());
    // The proposed page typed in the frame is kept.
    QCOMPARE(w.form().txtFileValue[frmPositionItemManager::SlotBox]->text(), QStringLiteral("3"));
    // Only the four seeded items: the failed save wrote nothing.
    QCOMPARE(stored().size(), 4);
}

// The item's save after another clerk saved the item since the list was read: refused
// in words, nothing written, the frame as typed. The window's own details save of an
// item does not make its later item save refused.
void tst_frmPositionItemManager::itemSaveRefusesAnotherClerksLaterSave()
{
    auto &w = open();
    select(w, {"12", "1", "P", "1"});
    scrollTo(w.dupCountBar(), 2);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    // The details save changes this item's PT # to 2 before Edit reads it.
    WindowTest::clickButton(w.button(frmPositionItemManager::Button::Save));
    WindowTest::clickButton(w.button(frmPositionItemManager::Button::Edit));
    WindowTest::typeInto(w.form().txtFileValue[frmPositionItemManager::DescriptionBox], QStringLiteral("NURSE II"));
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.button(frmPositionItemManager::Button::SaveItem));
    // The details success and then the item success; the window's own earlier save did not cause a
    // refusal.
    QCOMPARE(t.dialogs().records().size(), 2);
    QCOMPARE(t.dialogs().records().constLast().prompt, QStringLiteral("Item has been successfully saved."));

    // Another clerk changes the previous item of 20/1/C/2 after the list was read.
    select(w, {"20", "1", "C", "2"});
    WindowTest::clickButton(w.button(frmPositionItemManager::Button::Edit));
    // Another clerk's save of 20/1/C/2, passed as its old key in the last four values; it writes
    // the 77 that the final query reads back as ItemPrev.
    Db::Call other(QStringLiteral("sp_SaveBuildPosition_Individual"));
    for (const char *v : {"", "CLERK I", "1", "20", "1", "77", "", "", "", "", "", "C", "2", "20", "1", "C", "2"})
        other << Db::Value::text(QLatin1String(v));
    TestSession::db().execute(other);
    WindowTest::typeInto(w.form().txtFileValue[frmPositionItemManager::DescriptionBox], QStringLiteral("CLERK II"));
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.button(frmPositionItemManager::Button::SaveItem));
    // Exactly one new record, the refusal.
    QCOMPARE(t.dialogs().records().size(), 3);
    QVERIFY2(t.dialogs().records().constLast().prompt.contains(
                 QStringLiteral("The position item was changed after this window opened it, in another window "
                                "or by another user. Nothing was saved; open it again to see what it holds now, "
                                "then make your change again.")),
        qPrintable(t.dialogs().records().constLast().prompt));
    QVERIFY(w.itemFrame()->isVisible());
    QCOMPARE(w.form().txtFileValue[frmPositionItemManager::DescriptionBox]->text(), QStringLiteral("CLERK II"));
    QCOMPARE(TestDatabase::rows(TestSession::db().select(
                 QStringLiteral("SELECT COALESCE(i.ItemPrev, ''), p.Description FROM tbcPositionItem i"
                                " JOIN tbcPosition p ON p.Code = i.PositionCode WHERE i.Item = '20'"))),
        (QList<QStringList>{{"77", "CLERK I"}}));
}

void tst_frmPositionItemManager::quotedKeyAndDeletion()
{
    auto &w = open();
    // The quote in the key must survive both the lookup and the save.
    select(w, {"1'2", "1", "P", ""});
    QCOMPARE(w.form().txtFileValue[frmPositionItemManager::PositionBox]->text(), QStringLiteral("DRIVER"));
    scrollTo(w.dupCountBar(), 2);
    t.dialogs().answerMessage(Ui::Msg::AnswerOk);
    WindowTest::clickButton(w.button(frmPositionItemManager::Button::Save));
    // The save found the quoted key; the PT # is now 2 and the key becomes 1'2/1/P/2.
    QVERIFY(stored().contains(QStringList{"1'2", "1", "P", "2", "0", ""}));

    // Delete answered No: nothing; Yes: the item goes, from the list and the table.
    t.dialogs().answerMessage(Ui::Msg::AnswerNo);
    QTest::keyClick(w.itemList(), Qt::Key_Delete);
    // Answered No: all four items are still stored.
    QCOMPARE(stored().size(), 4);
    t.dialogs().answerMessage(Ui::Msg::AnswerYes);
    // Shift+Delete also brings up the confirmation; the Yes answer lets it delete.
    QTest::keyClick(w.itemList(), Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(t.dialogs().records().constLast(),
        message(QStringLiteral("Are you sure you want to delete this item?"), Ui::Msg::YesNo));
    // Four items minus the deleted one.
    QCOMPARE(stored().size(), 3);
    QCOMPARE(rowOf(w, {"1'2", "1", "P", "2"}), -1);
    // The heading plus the three remaining items.
    QCOMPARE(w.itemList()->Rows(), 4);
}

// Creates the application object and runs each private slot as a test, with init and cleanup
// around each one.
QTEST_MAIN(tst_frmPositionItemManager)
#include "tst_frmPositionItemManager.moc"
