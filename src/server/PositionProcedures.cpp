#include "server/PositionProcedures.h"

#include "platform/core/Convert.h"
#include "platform/db/Error.h"
#include "server/BindoraProcedures.h"
#include "server/RecordVersion.h"
#include "server/Registry.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Server {

namespace {

// The position record as the position file reads and saves it, in the save's order.
const QString &positionColumns()
{
    static const QString columns = positionTable().save.arguments.join(QStringLiteral(", "));
    return columns;
}

// The lengths of the columns that take typed text.
constexpr int kCodeLength = 20;
constexpr int kTitleLength = 200;
constexpr int kShortLength = 10; // counts, grades and steps

// A plantilla item's key in the statements: item number, page, item type, PT #.
constexpr const char *kItemKey = "Item = ? AND Page = ? AND ItemType = ? AND DupCount = ?";

// Items in the order a clerk reads them: item and page as numbers (digits without
// leading zeros sort by length first), then type and PT #.
constexpr const char *kItemOrder = "LENGTH(i.Item), i.Item, LENGTH(i.Page), i.Page, i.ItemType, i.DupCount";

// The text of argument i, trimmed; longer than `length` is refused, naming it.
QString limited(const Args &a, int i, int length, const QString &what)
{
    const QString text = a.text(i).trimmed();
    if (text.size() > length)
        throw Db::Error(QStringLiteral("the %1 is longer than %2 characters.").arg(what).arg(length));
    return text;
}

QVariant nullIfEmpty(const QString &text)
{
    return text.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(text);
}

// An effectivity date: empty (or the blank mask) is NULL; anything else must be a
// whole, possible date.
QVariant effectivityDate(const Args &a, int i)
{
    const QString text = a.text(i).trimmed();
    if (text.isEmpty() || text == Core::BlankDate)
        return QVariant(QMetaType::fromType<QDate>());
    if (!a.at(i).toDate())
        throw Db::Error(QStringLiteral("the effectivity date \"%1\" is not a date.").arg(text));
    return a.date(i);
}

// The value of an all-digit code (leading zeros aside); nothing for any other code.
std::optional<qint64> codeNumber(QStringView code)
{
    if (code.isEmpty())
        return std::nullopt;
    for (const QChar ch : code) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return std::nullopt;
    }
    while (code.size() > 1 && code.front() == QLatin1Char('0'))
        code = code.mid(1);
    if (code.size() > 18)
        return std::nullopt;
    return code.toLongLong();
}

// One more than the largest all-digit code; codes of any other form (the lookup
// component's editor takes any text) are passed over. 1 for an empty table.
qint64 nextPositionCode(Db::Connection &c)
{
    qint64 highest = 0;
    c.forEachRow(QStringLiteral("SELECT Code FROM tbcPosition"), {}, [&highest](const Db::RowView &row) {
        const std::optional<qint64> value = codeNumber(row.text(0).trimmed());
        if (value && *value > highest)
            highest = *value;
        return true;
    });
    return highest + 1;
}

// The ten values of a position after its code: description, status, current item
// and slots, previous item and slots, current grade and step, previous grade and step.
QVariantList positionValues(const Args &a, int first)
{
    const QString description = limited(a, first, kTitleLength, QStringLiteral("position description"));
    if (description.isEmpty())
        throw Db::Error(QStringLiteral("the position description is empty."));
    QVariantList values{description, a.flag(first + 1)};
    const QString names[]
        = {QStringLiteral("item number"), QStringLiteral("number of slots"), QStringLiteral("previous item number"),
            QStringLiteral("previous number of slots"), QStringLiteral("salary grade"), QStringLiteral("initial step"),
            QStringLiteral("previous salary grade"), QStringLiteral("previous initial step")};
    for (int k = 0; k < 8; ++k) {
        const int length = (k == 0 || k == 2) ? kCodeLength : kShortLength;
        values << limited(a, first + 2 + k, length, names[k]);
    }
    return values;
}

// A new position: the eleven values of the save, code first.
void insertPosition(Db::Connection &c, const QVariantList &values)
{
    c.exec(
        QStringLiteral("INSERT INTO tbcPosition (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)").arg(positionColumns()),
        values);
}

// Adds a position under the next free code, allocated here: concurrent adds wait for
// each other (the table lock, held until the caller's transaction ends), so no two get
// the same code and none overwrites another. Returns the code.
QString addPosition(Db::Connection &c, const QVariantList &values)
{
    c.lockForReplace(QStringLiteral("tbcPosition"));
    const QString code = QString::number(nextPositionCode(c));
    insertPosition(c, QVariantList{code} + values);
    return code;
}

// The columns the position file writes after the code, in the save's order: all of the
// record but its level, which the level editor writes.
const QList<Column> &positionFileColumns()
{
    static const QList<Column> columns = positionTable().columns.mid(1, 10);
    return columns;
}

// A save of the position `code` that wrote no row: the position was removed meanwhile,
// or the values the save compares were changed since the window read them (`changed`,
// the refusal that says so).
[[noreturn]] void refuseUnwritten(Db::Connection &c, const QString &code, const QString &changed)
{
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM tbcPosition WHERE Code = ?"), {code}).toLongLong() > 0)
        throw Db::Error(changed, Db::Error::Kind::RowGone);
    throw Db::Error(openedGoneText(QStringLiteral("position '%1'").arg(code)), Db::Error::Kind::RowGone);
}

// sp_SaveBuildPosition. The eleven values alone, code first: a new position under that
// code; a code that is taken, in any letter case as the position list tells codes apart,
// is refused, so that no position is written over by a code typed over another nor a
// second one added beside it. Followed by the ten values after the code as the window
// read them: the position of that code, only while it is there and holds them, so that
// neither a position removed meanwhile comes back nor another save of these columns is
// written over. The level is none of them: the level editor's saves never refuse this one.
Db::Recordset savePosition(Db::Connection &c, const Args &a)
{
    const QString code = limited(a, 0, kCodeLength, QStringLiteral("position code"));
    if (code.isEmpty())
        throw Db::Error(QStringLiteral("the position code is empty."));
    const QVariantList values = QVariantList{code} + positionValues(a, 1);
    const int saved = int(values.size());
    if (a.size() == saved) {
        const QString taken = takenCode(c, QStringLiteral("tbcPosition"), QStringLiteral("Code"), code);
        if (!taken.isEmpty()) {
            throw Db::Error(QStringLiteral("The position '%1' is already in the list. To change it, press Enter on "
                                           "its code to look it up first, then make your change. Nothing was saved.")
                                .arg(taken),
                Db::Error::Kind::Duplicate);
        }
        insertPosition(c, values);
        return Db::Recordset();
    }
    QStringList sets;
    QStringList asRead{QStringLiteral("Code = ?")};
    QVariantList binds = values.mid(1);
    binds << code;
    for (int i = 0; i < int(positionFileColumns().size()); ++i) {
        const Column &column = positionFileColumns().at(i);
        sets << column.name + QStringLiteral(" = ?");
        if (column.type == Column::Type::Flag) {
            asRead << column.name + QStringLiteral(" = ?");
            binds << a.integer(saved + i);
        } else {
            asRead << QStringLiteral("COALESCE(%1, '') = ?").arg(column.name);
            binds << a.text(saved + i);
        }
    }
    if (c.exec(QStringLiteral("UPDATE tbcPosition SET %1 WHERE %2")
                   .arg(sets.join(QStringLiteral(", ")), asRead.join(QStringLiteral(" AND "))),
            binds)
        == 0)
        refuseUnwritten(c, code, changedText(QStringLiteral("The position")));
    return Db::Recordset();
}

// sp_SavePositionLevel: code, level, and the level as the editor read it. Only while the
// position is there, and holds that level when it is sent: the position file's saves,
// which write the other columns, never refuse it. A refusal ends in "Nothing was
// saved.": the editor reads the levels again itself and tells what it kept.
Db::Recordset savePositionLevel(Db::Connection &c, const Args &a)
{
    const QString code = a.text(0).trimmed();
    const QString level = limited(a, 1, kCodeLength, QStringLiteral("level"));
    QString update = QStringLiteral("UPDATE tbcPosition SET PositionLevel = ? WHERE Code = ?");
    QVariantList binds{nullIfEmpty(level), code};
    if (a.size() > 2) {
        update += QStringLiteral(" AND COALESCE(PositionLevel, '') = ?");
        binds << a.text(2);
    }
    if (c.exec(update, binds) == 0)
        refuseUnwritten(c, code, changedMeanwhileText(QStringLiteral("The level of position '%1'").arg(code)));
    return Db::Recordset();
}

Db::Recordset positionRecord(Db::Connection &c, const QString &where, const QString &value)
{
    return c.select(QStringLiteral("SELECT %1 FROM tbcPosition WHERE %2 ORDER BY LENGTH(Code), Code LIMIT 1")
                        .arg(positionColumns(), where),
        {value});
}

// The holders lists of the position file: one row per employee.
const QString kHolderColumns
    = QStringLiteral("SELECT m.EmpNum AS \"Emp #\", COALESCE(i.Item, '') AS \"Item #\","
                     " TRIM(COALESCE(m.Lastname, '') || CASE WHEN COALESCE(m.Firstname, '') = '' THEN ''"
                     " ELSE ', ' || m.Firstname END || CASE WHEN COALESCE(m.Middlename, '') = '' THEN ''"
                     " ELSE ' ' || m.Middlename END) AS \"Employee Name\","
                     " COALESCE(i.Page, '') AS \"Page\", COALESCE(d.Description, '') AS \"Department\","
                     " COALESCE(i.ItemType, '') AS \"Type\", COALESCE(i.DupCount, '') AS \"PT #\","
                     " COALESCE(m.SalaryGrade, '') AS \"Salary Grade\", COALESCE(m.SalGradeStep, '') AS \"Step\","
                     " COALESCE(s.Description, '') AS \"Status\"");
const QString kHolderJoins = QStringLiteral(" LEFT JOIN tbcDepartment d ON d.Code = m.DepartmentCode"
                                            " LEFT JOIN tbcEmployeeStatus s ON s.Code = m.EmployeeStatusCode");

// A plantilla item's key from four arguments starting at `first`.
QVariantList itemKey(const Args &a, int first)
{
    return {limited(a, first, kCodeLength, QStringLiteral("item number")),
        limited(a, first + 1, kCodeLength, QStringLiteral("page")),
        limited(a, first + 2, kCodeLength, QStringLiteral("item type")),
        limited(a, first + 3, kCodeLength, QStringLiteral("PT #"))};
}

QString describeKey(const QVariantList &key)
{
    return QStringLiteral("item %1, page %2, type %3, PT # %4")
        .arg(key.value(0).toString(), key.value(1).toString(), key.value(2).toString(), key.value(3).toString());
}

Db::Error itemGone(const QVariantList &key)
{
    return Db::Error(QStringLiteral("The plantilla item (%1) is no longer in the list.").arg(describeKey(key)),
        Db::Error::Kind::RowGone);
}

bool itemExists(Db::Connection &c, const QVariantList &key)
{
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM tbcPositionItem WHERE %1").arg(QLatin1String(kItemKey)), key)
               .toLongLong()
        > 0;
}

void refuseTakenKey(Db::Connection &c, const QVariantList &key)
{
    if (itemExists(c, key))
        throw Db::Error(QStringLiteral("The plantilla item (%1) is already in the list.").arg(describeKey(key)),
            Db::Error::Kind::Duplicate);
}

// The holder of an item no longer shows it in the employee file.
void clearHolderItem(Db::Connection &c, const QString &holder)
{
    if (!holder.isEmpty())
        c.exec(QStringLiteral("UPDATE tbcMaster SET Item = NULL, Page = NULL WHERE EmpNum = ?"), {holder});
}

// The position of an item titled `title` (item number `item`): the item's own position
// while its title stays; else a position of that title (the one whose current item is
// this number first); else a new position of that title under the next free code.
QString positionForItem(
    Db::Connection &c, const QString &currentCode, const QString &title, const QString &item, const Args &a)
{
    if (!currentCode.isEmpty()) {
        const QString current
            = c.scalar(QStringLiteral("SELECT Description FROM tbcPosition WHERE Code = ?"), {currentCode}).toString();
        if (current.trimmed().compare(title, Qt::CaseInsensitive) == 0)
            return currentCode;
    }
    const QVariant found
        = c.scalar(QStringLiteral("SELECT Code FROM tbcPosition WHERE UPPER(TRIM(Description)) = UPPER(?)"
                                  " ORDER BY CASE WHEN Item = ? THEN 0 ELSE 1 END, LENGTH(Code), Code LIMIT 1"),
            {title, item});
    if (found.isValid() && !found.isNull())
        return found.toString();
    // Description, status, current item and slots, previous item and slots, grades.
    return addPosition(c,
        {title, a.flag(2), item, QString(), limited(a, 5, kCodeLength, QStringLiteral("previous item number")),
            QString(), limited(a, 7, kShortLength, QStringLiteral("salary grade")),
            limited(a, 8, kShortLength, QStringLiteral("step")),
            limited(a, 9, kShortLength, QStringLiteral("previous salary grade")),
            limited(a, 10, kShortLength, QStringLiteral("previous step"))});
}

// sp_SaveBuildPosition_Individual: 0 proposed code (not used: a new position takes its
// code here), 1 title, 2 status, 3-4 old item and page, 5-6 previous item and page, 7-8
// grade and step, 9-10 previous grade and step, 11-12 old type and PT #, 13-16 the new
// key. An old key all empty adds the item; otherwise the item of the old key changes.
Db::Recordset saveItem(Db::Connection &c, const Args &a)
{
    const QVariantList oldKey{limited(a, 3, kCodeLength, QStringLiteral("item number")),
        limited(a, 4, kCodeLength, QStringLiteral("page")), limited(a, 11, kCodeLength, QStringLiteral("item type")),
        limited(a, 12, kCodeLength, QStringLiteral("PT #"))};
    const QVariantList newKey = itemKey(a, 13);
    const QString title = limited(a, 1, kTitleLength, QStringLiteral("position title"));
    if (newKey.at(0).toString().isEmpty())
        throw Db::Error(QStringLiteral("the item number is empty."));
    if (newKey.at(1).toString().isEmpty())
        throw Db::Error(QStringLiteral("the page is empty."));
    if (title.isEmpty())
        throw Db::Error(QStringLiteral("the position title is empty."));

    const bool adding
        = std::all_of(oldKey.begin(), oldKey.end(), [](const QVariant &v) { return v.toString().isEmpty(); });
    QString currentCode;
    QString holder;
    if (adding) {
        refuseTakenKey(c, newKey);
    } else {
        const Db::Recordset item
            = c.select(QStringLiteral("SELECT PositionCode, HolderEmpNum FROM tbcPositionItem WHERE %1")
                           .arg(QLatin1String(kItemKey)),
                oldKey);
        if (item.eof())
            throw itemGone(oldKey);
        currentCode = item.text(QStringLiteral("PositionCode"));
        holder = item.text(QStringLiteral("HolderEmpNum"));
        if (newKey != oldKey)
            refuseTakenKey(c, newKey);
    }

    const QString code = positionForItem(c, currentCode, title, newKey.at(0).toString(), a);
    const QVariantList values = QVariantList{code, limited(a, 5, kCodeLength, QStringLiteral("previous item number")),
                                    limited(a, 6, kCodeLength, QStringLiteral("previous page")),
                                    limited(a, 7, kShortLength, QStringLiteral("salary grade")),
                                    limited(a, 8, kShortLength, QStringLiteral("step")),
                                    limited(a, 9, kShortLength, QStringLiteral("previous salary grade")),
                                    limited(a, 10, kShortLength, QStringLiteral("previous step"))}
        + newKey;
    if (adding) {
        c.exec(QStringLiteral("INSERT INTO tbcPositionItem (PositionCode, ItemPrev, PagePrev, SalaryGrade, SalaryStep,"
                              " SalaryGradePrev, SalaryStepPrev, Item, Page, ItemType, DupCount)"
                              " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            values);
        return Db::Recordset();
    }
    c.exec(QStringLiteral("UPDATE tbcPositionItem SET PositionCode = ?, ItemPrev = ?, PagePrev = ?, SalaryGrade = ?,"
                          " SalaryStep = ?, SalaryGradePrev = ?, SalaryStepPrev = ?, Item = ?, Page = ?, ItemType = ?,"
                          " DupCount = ? WHERE %1")
               .arg(QLatin1String(kItemKey)),
        values + oldKey);
    if (!holder.isEmpty()) {
        c.exec(QStringLiteral("UPDATE tbcMaster SET Item = ?, Page = ? WHERE EmpNum = ?"),
            {newKey.at(0), newKey.at(1), holder});
    }
    return Db::Recordset();
}

// sp_Position_Save_EmployeeByItemPage: 0 holder, 1-2 item and page, 3-4 the item's grade
// and step, 5-6 the holder's grade and step, 7-8 old type and PT #, 9-10 new type and
// PT #, 11 print page (a number), 12 department, 13 effectivity date, 14 nature.
Db::Recordset saveHolder(Db::Connection &c, const Args &a)
{
    const QString employee = limited(a, 0, kCodeLength, QStringLiteral("employee number"));
    const QVariantList oldKey{limited(a, 1, kCodeLength, QStringLiteral("item number")),
        limited(a, 2, kCodeLength, QStringLiteral("page")), limited(a, 7, kCodeLength, QStringLiteral("item type")),
        limited(a, 8, kCodeLength, QStringLiteral("PT #"))};
    const QVariantList newKey{oldKey.at(0), oldKey.at(1), limited(a, 9, kCodeLength, QStringLiteral("item type")),
        limited(a, 10, kCodeLength, QStringLiteral("PT #"))};
    const QVariant date = effectivityDate(a, 13);
    const double page = a.number(11).toDouble();
    if (page < 0 || page > 9999)
        throw Db::Error(QStringLiteral("the print page is not a page number."));

    const Db::Recordset item = c.select(
        QStringLiteral("SELECT PositionCode, HolderEmpNum FROM tbcPositionItem WHERE %1").arg(QLatin1String(kItemKey)),
        oldKey);
    if (item.eof())
        throw itemGone(oldKey);
    const QString positionCode = item.text(QStringLiteral("PositionCode"));
    const QString previousHolder = item.text(QStringLiteral("HolderEmpNum"));
    if (newKey != oldKey)
        refuseTakenKey(c, newKey);
    if (!employee.isEmpty()
        && c.scalar(QStringLiteral("SELECT COUNT(*) FROM tbcMaster WHERE EmpNum = ?"), {employee}).toLongLong() == 0)
        throw Db::Error(
            QStringLiteral("Employee '%1' is not in the employee file.").arg(employee), Db::Error::Kind::RowGone);

    if (previousHolder != employee)
        clearHolderItem(c, previousHolder);
    if (!employee.isEmpty()) {
        // An employee holds one item: the one held before falls vacant.
        c.exec(QStringLiteral("UPDATE tbcPositionItem SET HolderEmpNum = NULL WHERE HolderEmpNum = ?"), {employee});
    }
    c.exec(QStringLiteral("UPDATE tbcPositionItem SET ItemType = ?, DupCount = ?, SalaryGrade = ?, SalaryStep = ?,"
                          " PrintPage = ?, DepartmentCode = ?, EffectivityDate = ?, Nature = ?, HolderEmpNum = ?"
                          " WHERE %1")
               .arg(QLatin1String(kItemKey)),
        QVariantList{newKey.at(2), newKey.at(3), limited(a, 3, kShortLength, QStringLiteral("salary grade")),
            limited(a, 4, kShortLength, QStringLiteral("step")), qint64(std::llround(page)),
            nullIfEmpty(limited(a, 12, kCodeLength, QStringLiteral("department code"))), date,
            nullIfEmpty(limited(a, 14, kCodeLength, QStringLiteral("nature"))), nullIfEmpty(employee)}
            + oldKey);
    if (!employee.isEmpty()) {
        c.exec(QStringLiteral("UPDATE tbcMaster SET Item = ?, Page = ?, SalaryGrade = ?, SalGradeStep = ?,"
                              " PositionCode = ? WHERE EmpNum = ?"),
            {oldKey.at(0), oldKey.at(1), nullIfEmpty(limited(a, 5, kShortLength, QStringLiteral("salary grade"))),
                nullIfEmpty(limited(a, 6, kShortLength, QStringLiteral("step"))), positionCode, employee});
    }
    return Db::Recordset();
}

Db::Recordset deleteItem(Db::Connection &c, const Args &a)
{
    const QVariantList key = itemKey(a, 0);
    const QString holder
        = c.scalar(
               QStringLiteral("SELECT HolderEmpNum FROM tbcPositionItem WHERE %1").arg(QLatin1String(kItemKey)), key)
              .toString();
    if (c.exec(QStringLiteral("DELETE FROM tbcPositionItem WHERE %1").arg(QLatin1String(kItemKey)), key) == 0)
        throw itemGone(key);
    clearHolderItem(c, holder);
    return Db::Recordset();
}

} // namespace

TableDeclaration positionTable()
{
    using T = Column::Type;
    TableDeclaration t;
    t.table = QStringLiteral("tbcPosition");
    t.employeeColumn.clear();
    t.columns = {{QStringLiteral("Code"), T::Text, kCodeLength}, {QStringLiteral("Description"), T::Text, kTitleLength},
        {QStringLiteral("Status"), T::Flag, 0, QStringLiteral("NOT NULL DEFAULT 1")},
        {QStringLiteral("Item"), T::Text, kCodeLength}, {QStringLiteral("ItemCount"), T::Text, kShortLength},
        {QStringLiteral("ItemPrev"), T::Text, kCodeLength}, {QStringLiteral("ItemPrevCount"), T::Text, kShortLength},
        {QStringLiteral("SalaryGrade"), T::Text, kShortLength}, {QStringLiteral("SalaryStep"), T::Text, kShortLength},
        {QStringLiteral("SalaryGradePrev"), T::Text, kShortLength},
        {QStringLiteral("SalaryStepPrev"), T::Text, kShortLength},
        {QStringLiteral("PositionLevel"), T::Text, kCodeLength}};
    t.key = {QStringLiteral("Code")};
    t.save.name = QStringLiteral("sp_SaveBuildPosition");
    for (const Column &c : t.columns.mid(0, 11))
        t.save.arguments << c.name;
    return t;
}

QStringList positionTableStatements()
{
    return {
        QStringLiteral("ALTER TABLE tbcPosition ADD COLUMN Item VARCHAR(20)"),
        QStringLiteral("ALTER TABLE tbcPosition ADD COLUMN ItemCount VARCHAR(10)"),
        QStringLiteral("ALTER TABLE tbcPosition ADD COLUMN ItemPrev VARCHAR(20)"),
        QStringLiteral("ALTER TABLE tbcPosition ADD COLUMN ItemPrevCount VARCHAR(10)"),
        QStringLiteral("ALTER TABLE tbcPosition ADD COLUMN SalaryGrade VARCHAR(10)"),
        QStringLiteral("ALTER TABLE tbcPosition ADD COLUMN SalaryStep VARCHAR(10)"),
        QStringLiteral("ALTER TABLE tbcPosition ADD COLUMN SalaryGradePrev VARCHAR(10)"),
        QStringLiteral("ALTER TABLE tbcPosition ADD COLUMN SalaryStepPrev VARCHAR(10)"),
        QStringLiteral("ALTER TABLE tbcPosition ADD COLUMN PositionLevel VARCHAR(20)"),
        QStringLiteral("CREATE INDEX ixPositionItem ON tbcPosition (Item)"),
        QStringLiteral("CREATE TABLE tbcPositionItem ("
                       " Item VARCHAR(20) NOT NULL,"
                       " Page VARCHAR(20) NOT NULL,"
                       " ItemType VARCHAR(20) NOT NULL DEFAULT '',"
                       " DupCount VARCHAR(20) NOT NULL DEFAULT '',"
                       " PositionCode VARCHAR(20) NOT NULL REFERENCES tbcPosition (Code),"
                       " ItemPrev VARCHAR(20),"
                       " PagePrev VARCHAR(20),"
                       " SalaryGrade VARCHAR(10),"
                       " SalaryStep VARCHAR(10),"
                       " SalaryGradePrev VARCHAR(10),"
                       " SalaryStepPrev VARCHAR(10),"
                       " PrintPage INTEGER NOT NULL DEFAULT 0,"
                       " DepartmentCode VARCHAR(20),"
                       " HolderEmpNum VARCHAR(20) UNIQUE REFERENCES tbcMaster (EmpNum) ON DELETE SET NULL,"
                       " EffectivityDate {DATE},"
                       " Nature VARCHAR(20),"
                       " PRIMARY KEY (Item, Page, ItemType, DupCount))"),
        QStringLiteral("CREATE INDEX ixPositionItemPosition ON tbcPositionItem (PositionCode)"),
    };
}

QStringList positionPostgresStatements()
{
    return {QStringLiteral("ALTER TABLE tbcPosition ALTER COLUMN Description TYPE VARCHAR(200)")};
}

void registerPositionProcedures(Registry &registry)
{
    // The position file.
    registry.addRead(QStringLiteral("sp_GetPositionDetails"), 1, [](Db::Connection &c, const Args &a) {
        return positionRecord(c, QStringLiteral("Code = ?"), a.text(0).trimmed());
    });
    registry.addRead(QStringLiteral("sp_GetPositionDetails_ByItem"), 1, [](Db::Connection &c, const Args &a) {
        return positionRecord(c, QStringLiteral("Item = ?"), a.text(0).trimmed());
    });
    registry.addRead(QStringLiteral("sp_Mirrane_NextPositionCode"), 0, [](Db::Connection &c, const Args &) {
        return Db::Recordset({QStringLiteral("NewCode")}, {{nextPositionCode(c)}});
    });
    const int saved = int(positionTable().save.arguments.size());
    registry.addWrite(positionTable().save.name, saved, saved + int(positionFileColumns().size()), savePosition);
    registry.addWrite(QStringLiteral("sp_Mirrane_AddBuildPosition"), 10, [](Db::Connection &c, const Args &a) {
        const QString code = addPosition(c, positionValues(a, 0));
        return Db::Recordset({QStringLiteral("Code")}, {{code}});
    });
    registry.addRead(QStringLiteral("sp_Position_Item_Employees"), 1, [](Db::Connection &c, const Args &a) {
        return c.select(kHolderColumns
                + QStringLiteral(" FROM tbcMaster m LEFT JOIN tbcPositionItem i ON i.HolderEmpNum = m.EmpNum")
                + kHolderJoins
                + QStringLiteral(" WHERE COALESCE(i.PositionCode, m.PositionCode) = ?"
                                 " ORDER BY CASE WHEN i.Item IS NULL THEN 1 ELSE 0 END, %1, m.Lastname, m.Firstname,"
                                 " m.EmpNum")
                      .arg(QLatin1String(kItemOrder)),
            {a.text(0).trimmed()});
    });
    registry.addRead(QStringLiteral("sp_Position_Item_Employees_ByItem"), 1, [](Db::Connection &c, const Args &a) {
        return c.select(kHolderColumns
                + QStringLiteral(" FROM tbcPositionItem i JOIN tbcMaster m ON m.EmpNum = i.HolderEmpNum") + kHolderJoins
                + QStringLiteral(" WHERE i.Item = ? ORDER BY %1").arg(QLatin1String(kItemOrder)),
            {a.text(0).trimmed()});
    });

    // The plantilla item manager.
    registry.addRead(QStringLiteral("sp_Position_EmployeesList"), 0, [](Db::Connection &c, const Args &) {
        return c.select(QStringLiteral(
            "SELECT i.Item AS \"Item\", i.Page AS \"Page\", i.ItemType AS \"Type\", i.DupCount AS \"PT #\","
            " COALESCE(p.Description, '') AS \"Position Title\", COALESCE(i.DepartmentCode, '') AS \"Dept\","
            " COALESCE(i.ItemPrev, '') AS \"Prev Item\", COALESCE(i.PagePrev, '') AS \"Prev Page\","
            " COALESCE(i.SalaryGradePrev, '') AS \"Prev Grade\", COALESCE(i.SalaryStepPrev, '') AS \"Prev Step\","
            " COALESCE(i.HolderEmpNum, '') AS \"Emp #\","
            " TRIM(COALESCE(m.Lastname, '') || CASE WHEN COALESCE(m.Firstname, '') = '' THEN ''"
            " ELSE ', ' || m.Firstname END) AS \"Holder\","
            " COALESCE(i.SalaryGrade, '') AS \"Grade\", COALESCE(i.SalaryStep, '') AS \"Step\","
            " i.PrintPage AS \"Print Page\", mdy(i.EffectivityDate) AS \"Effectivity\","
            " COALESCE(i.Nature, '') AS \"Nature\", i.PositionCode AS \"Code\", i.RowVersion AS \"RowVersion\""
            " FROM tbcPositionItem i LEFT JOIN tbcPosition p ON p.Code = i.PositionCode"
            " LEFT JOIN tbcMaster m ON m.EmpNum = i.HolderEmpNum ORDER BY %1")
                            .arg(QLatin1String(kItemOrder)));
    });
    registry.addRead(QStringLiteral("sp_Position_Get_EmployeeByItemPage"), 4, [](Db::Connection &c, const Args &a) {
        return c.select(
            QStringLiteral("SELECT m.EmpNum AS Empnum,"
                           " TRIM(REPLACE(COALESCE(m.Firstname, '') || ' ' || COALESCE(m.Middlename, '') || ' '"
                           " || COALESCE(m.Lastname, ''), '  ', ' ')) AS EmpName,"
                           " COALESCE(p.Description, '') AS Position, COALESCE(d.Description, '') AS Department,"
                           " COALESCE(m.SalaryGrade, '') AS SalaryGrade, COALESCE(m.SalGradeStep, '') AS SalaryStep,"
                           " mdy(i.EffectivityDate) AS EffectivityDate, COALESCE(i.Nature, '') AS Nature,"
                           " m.RowVersion AS HolderVersion, i.RowVersion AS ItemVersion"
                           " FROM tbcPositionItem i JOIN tbcMaster m ON m.EmpNum = i.HolderEmpNum"
                           " LEFT JOIN tbcPosition p ON p.Code = m.PositionCode"
                           " LEFT JOIN tbcDepartment d ON d.Code = i.DepartmentCode WHERE i.%1")
                .arg(QString::fromLatin1(kItemKey).replace(QLatin1String(" AND "), QLatin1String(" AND i."))),
            itemKey(a, 0));
    });
    registry.addRead(QStringLiteral("sp_Position_Get_PositionSalaryGrade"), 4, [](Db::Connection &c, const Args &a) {
        return c.select(QStringLiteral("SELECT COALESCE(SalaryGrade, '') AS Grade, COALESCE(SalaryStep, '') AS Step,"
                                       " ItemType, DupCount, PrintPage, COALESCE(DepartmentCode, '') AS DepartmentCode,"
                                       " RowVersion AS ItemVersion FROM tbcPositionItem WHERE %1")
                            .arg(QLatin1String(kItemKey)),
            itemKey(a, 0));
    });
    registry.addWrite(QStringLiteral("sp_Position_Save_EmployeeByItemPage"), 15, saveHolder);
    registry.addWrite(QStringLiteral("sp_SaveBuildPosition_Individual"), 17, saveItem);
    registry.addWrite(QStringLiteral("sp_Position_Item_Delete"), 4, deleteItem);

    // The position level editor.
    registry.addRead(QStringLiteral("sp_GetPositionLevel"), 0, [](Db::Connection &c, const Args &) {
        return c.select(QStringLiteral("SELECT Code, Description, COALESCE(PositionLevel, '') AS \"Level\""
                                       " FROM tbcPosition ORDER BY LENGTH(Code), Code"));
    });
    registry.addWrite(QStringLiteral("sp_SavePositionLevel"), 2, 3, savePositionLevel);
}

} // namespace Server
