/*
 * Declares the employee file's five sub-list tables (dependents, skills, offenses, leaves, advance
 * leaves) as TableDeclaration values and registers their procedures. Each get is a hand-written
 * select that joins the code tables for descriptions and orders the lines. Each save is registered
 * twice by registerSave: once as a replacing save and once as an add that refuses an existing key.
 * Each delete comes from the declaration itself through registerRemove. Every save checks its
 * required columns and its date range, then holds the employee's master row, and only then writes,
 * so a line is never stored under a number that is gone. Leave lines also store their day count,
 * which sp_GetEmployeeLeaveUsage sums.
 */
#include "server/EmployeeSubListProcedures.h"

#include "platform/db/Error.h"
#include "server/EmployeeTables.h"
#include "server/Registry.h"

namespace Server {

namespace {

using Type = Column::Type;

// What a save checks before it writes: columns that must hold a value, and the range
// whose end may not lie before its start. A counted table also stores the days of
// its range in Days.
struct SaveRules {
    // Columns that isBlank may not accept; each must be one of t.save.arguments, since valueOf
    // looks it up there.
    QStringList required;
    // Names of the range's start and end columns; an empty from turns the range check off, and
    // both must be date arguments of the save.
    QString from;
    QString to;
    // Only a counted rule makes registerSave append a Days value, so it needs a Days column and a
    // HalfDay argument in the declaration.
    bool counted = false;
};

// A null value or a string of only spaces is blank; a value of any other type, such as 0 or false,
// never is.
bool isBlank(const QVariant &value)
{
    return value.isNull() || (value.typeId() == QMetaType::QString && value.toString().trimmed().isEmpty());
}

// The name of a save's add: "sp_SaveEmployeeSkill" -> "sp_Mirrane_AddEmployeeSkill".
QString addName(const QString &save)
{
    // Drops the seven characters of "sp_Save", so every save name passed here must start with
    // them: "sp_SaveEmployeeLeaveAdvance" -> "sp_Mirrane_AddEmployeeLeaveAdvance".
    return QStringLiteral("sp_Mirrane_Add") + save.mid(int(QStringLiteral("sp_Save").size()));
}

// The save (a line of the key is replaced) and its add (a new line: a key that is
// there, say one that another clerk added meanwhile, is refused and nothing replaced).
void registerSave(Registry &registry, const TableDeclaration &t, const SaveRules &rules)
{
    // A copy for the statements only: Days joins its save arguments so that the insert and upsert
    // write it, while the lambda keeps t, whose arguments are what the caller sends.
    TableDeclaration stored = t;
    if (rules.counted)
        stored.save.arguments << QStringLiteral("Days");
    // Two procedures from one body: false gives the upsert under the save's own name, true the
    // plain insert under the add name.
    for (const bool adds : {false, true}) {
        const QString sql = adds ? stored.insertStatement() : stored.upsertStatement();
        const QString name = adds ? addName(t.save.name) : t.save.name;
        // The argument count comes from t, not stored, so a leave save takes eight values and the
        // ninth, Days, is computed here.
        registry.addWrite(name, int(t.save.arguments.size()), [t, rules, sql, adds](Db::Connection &c, const Args &a) {
            QVariantList values = t.bind(t.save, a);
            // Finds a column by its place among the save's arguments; the code relies on values
            // being in that order as t.bind returns them.
            const auto valueOf = [&](const QString &column) { return values.at(t.save.arguments.indexOf(column)); };
            for (const QString &column : rules.required) {
                if (isBlank(valueOf(column)))
                    throw Db::Error(QStringLiteral("%1 is required.").arg(column));
            }
            // Runs only after the required check, which for the offense and leave rules already
            // refuses a blank DateFrom or DateTo.
            if (!rules.from.isEmpty()) {
                const QDate from = valueOf(rules.from).toDate();
                const QDate to = valueOf(rules.to).toDate();
                // A one-day line, where the end equals the start, passes.
                if (to < from)
                    throw Db::Error(QStringLiteral("%1 lies before %2.").arg(rules.to, rules.from));
                // Appended last, matching Days appended last to stored's arguments; a line from
                // the 1st to the 3rd of a month stores 3 days, or 1.5 with HalfDay set.
                if (rules.counted)
                    values << leaveDays(from, to, valueOf(QStringLiteral("HalfDay")).toInt() != 0);
            }
            // Held after the checks and before the write, inside the write's transaction, so a
            // number changed or deleted meanwhile is refused as RowGone and nothing is written.
            holdEmployee(c, valueOf(t.employeeColumn).toString());
            try {
                c.exec(sql, values);
            } catch (const Db::Error &e) {
                // Only the add's duplicate is reworded; every other error, and every error of the
                // save, passes up unchanged.
                if (!adds || e.kind() != Db::Error::Kind::Duplicate)
                    throw;
                throw Db::Error(QStringLiteral("This line is already in the list (it may have been added meanwhile, in "
                                               "another window or by another user). Open it there to change it."),
                    Db::Error::Kind::Duplicate);
            }
            // A write returns an empty recordset.
            return Db::Recordset();
        });
    }
}

// The leave ledger and the advance leaves share one layout.
TableDeclaration leaveLayout(
    const QString &table, const QString &get, const QString &save, const QString &remove, const QString &noun)
{
    TableDeclaration t;
    t.table = table;
    t.columns = {
        {QStringLiteral("EmpNum"), Type::Text, 20},
        {QStringLiteral("LeaveCode"), Type::Text, 20},
        {QStringLiteral("DateFrom"), Type::Date},
        {QStringLiteral("DateTo"), Type::Date},
        // The fifth value of a line; the employee file files every leave with 1.
        {QStringLiteral("LeaveStatus"), Type::Integer},
        {QStringLiteral("Remarks"), Type::Text, 500},
        {QStringLiteral("HalfDay"), Type::Flag},
        {QStringLiteral("WithoutPay"), Type::Flag},
        // The days the line counts (leaveDays), kept by every save.
        {QStringLiteral("Days"), Type::Number},
    };
    // The key takes both dates, so one leave code may stand on several lines of one employee as
    // long as their ranges differ.
    const QStringList key{
        QStringLiteral("EmpNum"), QStringLiteral("LeaveCode"), QStringLiteral("DateFrom"), QStringLiteral("DateTo")};
    t.key = key;
    t.get = {get, {QStringLiteral("EmpNum")}, {}};
    // Days is left out of the save's arguments: the caller never sends it, and registerSave
    // computes it from the dates and HalfDay.
    t.save = {save,
        key
            + QStringList{QStringLiteral("LeaveStatus"), QStringLiteral("Remarks"), QStringLiteral("HalfDay"),
                QStringLiteral("WithoutPay")},
        {}};
    t.remove = {remove, key, {}};
    t.noun = noun;
    return t;
}

// The table name comes only from leaveTable or advanceLeaveTable and is formatted in; the employee
// number is bound. The left join keeps a line whose code is missing from tbcLeaveCode and shows
// the code as its description.
Db::Recordset selectLeaves(Db::Connection &c, const QString &table, const Args &a)
{
    return c.select(QStringLiteral("SELECT l.LeaveCode, COALESCE(k.Description, l.LeaveCode) AS Leave,"
                                   " mdy(l.DateFrom) AS DateFrom, mdy(l.DateTo) AS DateTo, l.LeaveStatus, l.Remarks,"
                                   " l.HalfDay, l.WithoutPay, l.Days, l.EmpNum, l.RowVersion FROM %1 l"
                                   " LEFT JOIN tbcLeaveCode k ON k.Code = l.LeaveCode WHERE l.EmpNum = ?"
                                   " ORDER BY l.DateFrom, l.LeaveCode")
                        .arg(table),
        {a.text(0)});
}

void registerRemove(Registry &registry, const TableDeclaration &t)
{
    // With get and save emptied, registerProcedures is left with the remove; the get and the save
    // are registered by hand in registerEmployeeSubListProcedures.
    TableDeclaration removeOnly = t;
    removeOnly.get = {};
    removeOnly.save = {};
    removeOnly.registerProcedures(registry);
}

} // namespace

// Counts both ends: equal dates give 1, dates three days apart give 4, and a half day halves that
// to 2. An end before the start would give zero or less, which registerSave refuses before calling
// this.
double leaveDays(const QDate &start, const QDate &end, bool halfDay)
{
    const double days = double(start.daysTo(end) + 1);
    return halfDay ? days / 2 : days;
}

TableDeclaration dependentTable()
{
    TableDeclaration t;
    t.table = QStringLiteral("tbcEmployeeDependent");
    t.columns = {
        {QStringLiteral("EmpNum"), Type::Text, 20},
        {QStringLiteral("DependentName"), Type::Text, 100},
        {QStringLiteral("BirthDate"), Type::Date},
        {QStringLiteral("CivilStatusCode"), Type::Text, 20},
        {QStringLiteral("RelationshipCode"), Type::Text, 20},
        // Years, as the employee file computed them from the birthdate.
        {QStringLiteral("Age"), Type::Integer},
        {QStringLiteral("Qualified"), Type::Flag},
    };
    // Keyed by name: a second dependent of the same name under one employee replaces the first
    // through the save and is refused by the add.
    t.key = {QStringLiteral("EmpNum"), QStringLiteral("DependentName")};
    t.get = {QStringLiteral("sp_GetEmployeeDependents"), {QStringLiteral("EmpNum")}, {}};
    // Age is stored as sent; nothing here computes it from BirthDate.
    t.save = {QStringLiteral("sp_SaveEmployeeDependent"),
        {QStringLiteral("EmpNum"), QStringLiteral("DependentName"), QStringLiteral("BirthDate"),
            QStringLiteral("CivilStatusCode"), QStringLiteral("RelationshipCode"), QStringLiteral("Age"),
            QStringLiteral("Qualified")},
        {}};
    t.remove = {QStringLiteral("sp_DeleteEmployeeDependent"), t.key, {}};
    t.noun = QStringLiteral("dependent");
    return t;
}

TableDeclaration skillTable()
{
    TableDeclaration t;
    t.table = QStringLiteral("tbcEmployeeSkill");
    t.columns = {{QStringLiteral("EmpNum"), Type::Text, 20}, {QStringLiteral("SkillCode"), Type::Text, 20}};
    t.key = {QStringLiteral("EmpNum"), QStringLiteral("SkillCode")};
    t.get = {QStringLiteral("sp_GetEmployeeSkill"), {QStringLiteral("EmpNum")}, {}};
    t.save = {QStringLiteral("sp_SaveEmployeeSkill"), t.key, {}};
    t.remove = {QStringLiteral("sp_DeleteEmployeeSkill"), t.key, {}};
    t.noun = QStringLiteral("skill");
    return t;
}

TableDeclaration offenseTable()
{
    TableDeclaration t;
    t.table = QStringLiteral("tbcEmployeeOffense");
    t.columns = {
        {QStringLiteral("EmpNum"), Type::Text, 20},
        {QStringLiteral("OffenseCode"), Type::Text, 20},
        {QStringLiteral("DateFrom"), Type::Date},
        {QStringLiteral("DateTo"), Type::Date},
        {QStringLiteral("Penalty"), Type::Text, 100},
    };
    t.key = {
        QStringLiteral("EmpNum"), QStringLiteral("OffenseCode"), QStringLiteral("DateFrom"), QStringLiteral("DateTo")};
    t.get = {QStringLiteral("sp_GetEmployeeOffense"), {QStringLiteral("EmpNum")}, {}};
    // The save's arguments put Penalty before the dates, the order callers send, which differs
    // from the column order.
    t.save = {QStringLiteral("sp_SaveEmployeeOffense"),
        {QStringLiteral("EmpNum"), QStringLiteral("OffenseCode"), QStringLiteral("Penalty"), QStringLiteral("DateFrom"),
            QStringLiteral("DateTo")},
        {}};
    t.remove = {QStringLiteral("sp_DeleteEmployeeOffense"), t.key, {}};
    t.noun = QStringLiteral("offense");
    return t;
}

TableDeclaration leaveTable()
{
    return leaveLayout(QStringLiteral("tbcEmployeeLeave"), QStringLiteral("sp_GetEmployeeLeave"),
        QStringLiteral("sp_SaveEmployeeLeave"), QStringLiteral("sp_DeleteEmployeeLeave"), QStringLiteral("leave"));
}

TableDeclaration advanceLeaveTable()
{
    return leaveLayout(QStringLiteral("tbcEmployeeLeaveAdvance"), QStringLiteral("sp_GetLeavesAdvance"),
        QStringLiteral("sp_SaveEmployeeLeaveAdvance"), QStringLiteral("sp_DeleteEmployeeLeaveAdvance"),
        QStringLiteral("advance leave"));
}

// Each declaration is built only to take its create statement.
QStringList employeeSubListTableStatements()
{
    return {dependentTable().createStatement(), skillTable().createStatement(), offenseTable().createStatement(),
        leaveTable().createStatement(), advanceLeaveTable().createStatement()};
}

void registerEmployeeSubListProcedures(Registry &registry)
{
    const TableDeclaration dependents = dependentTable();
    // Left joins keep a dependent whose codes have no description and show the code itself; the
    // raw codes follow at the end for the save.
    registry.addRead(dependents.get.name, 1, [](Db::Connection &c, const Args &a) {
        return c.select(QStringLiteral("SELECT d.DependentName, d.Age, mdy(d.BirthDate) AS BirthDate,"
                                       " COALESCE(s.Description, d.CivilStatusCode) AS CivilStatus,"
                                       " COALESCE(r.Description, d.RelationshipCode) AS Relationship, d.Qualified,"
                                       " d.CivilStatusCode, d.RelationshipCode, d.EmpNum, d.RowVersion"
                                       " FROM tbcEmployeeDependent d"
                                       " LEFT JOIN tbcCivilStatus s ON s.Code = d.CivilStatusCode"
                                       " LEFT JOIN tbcRelationship r ON r.Code = d.RelationshipCode"
                                       " WHERE d.EmpNum = ? ORDER BY d.DependentName"),
            {a.text(0)});
    });
    // Dependents need a name and a birthdate; they have no range and no day count.
    registerSave(registry, dependents,
        {{QStringLiteral("EmpNum"), QStringLiteral("DependentName"), QStringLiteral("BirthDate")}, {}, {}, false});
    registerRemove(registry, dependents);

    const TableDeclaration skills = skillTable();
    // Ordered by the description, or by the code where there is none.
    registry.addRead(skills.get.name, 1, [](Db::Connection &c, const Args &a) {
        return c.select(QStringLiteral("SELECT COALESCE(k.Description, s.SkillCode) AS Skill, s.SkillCode, s.EmpNum,"
                                       " s.RowVersion"
                                       " FROM tbcEmployeeSkill s LEFT JOIN tbcSkill k ON k.Code = s.SkillCode"
                                       " WHERE s.EmpNum = ? ORDER BY Skill"),
            {a.text(0)});
    });
    registerSave(registry, skills, {{QStringLiteral("EmpNum"), QStringLiteral("SkillCode")}, {}, {}, false});
    registerRemove(registry, skills);

    const TableDeclaration offenses = offenseTable();
    registry.addRead(offenses.get.name, 1, [](Db::Connection &c, const Args &a) {
        // Newest start first; lines with the same start are ordered by code.
        return c.select(QStringLiteral("SELECT COALESCE(k.Description, o.OffenseCode) AS Offense, o.Penalty,"
                                       " mdy(o.DateFrom) AS DateFrom, mdy(o.DateTo) AS DateTo, o.OffenseCode, o.EmpNum,"
                                       " o.RowVersion"
                                       " FROM tbcEmployeeOffense o LEFT JOIN tbcOffense k ON k.Code = o.OffenseCode"
                                       " WHERE o.EmpNum = ? ORDER BY o.DateFrom DESC, o.OffenseCode"),
            {a.text(0)});
    });
    // Both dates are required and the end may not lie before the start; offenses keep no day
    // count.
    registerSave(registry, offenses,
        {{QStringLiteral("EmpNum"), QStringLiteral("OffenseCode"), QStringLiteral("DateFrom"),
             QStringLiteral("DateTo")},
            QStringLiteral("DateFrom"), QStringLiteral("DateTo"), false});
    registerRemove(registry, offenses);

    // Both leave tables share one layout and one set of rules. The table name is copied into the
    // read's lambda because the loop's declarations end with the loop.
    for (const TableDeclaration &leaves : {leaveTable(), advanceLeaveTable()}) {
        const QString table = leaves.table;
        registry.addRead(
            leaves.get.name, 1, [table](Db::Connection &c, const Args &a) { return selectLeaves(c, table, a); });
        // Counted: each save stores the line's days, taken from DateFrom, DateTo and HalfDay.
        registerSave(registry, leaves,
            {{QStringLiteral("EmpNum"), QStringLiteral("LeaveCode"), QStringLiteral("DateFrom"),
                 QStringLiteral("DateTo")},
                QStringLiteral("DateFrom"), QStringLiteral("DateTo"), true});
        registerRemove(registry, leaves);
    }

    // The days used come from the ledger itself, so they follow every save, move and
    // delete of a line. Leaves without pay use no allotment.
    registry.addRead(QStringLiteral("sp_GetEmployeeLeaveUsage"), 1, [](Db::Connection &c, const Args &a) {
        // Only tbcEmployeeLeave counts, not the advance leaves. SUM over no matching rows is NULL,
        // which COALESCE turns into 0. Paid vacation lines of 3 and 1.5 days and a paid sick line
        // of 1 give VLDays 4.5 and SLDays 1.
        return c.select(
            QStringLiteral("SELECT COALESCE(SUM(CASE WHEN LeaveCode = ? THEN Days ELSE 0 END), 0) AS VLDays,"
                           " COALESCE(SUM(CASE WHEN LeaveCode = ? THEN Days ELSE 0 END), 0) AS SLDays"
                           " FROM tbcEmployeeLeave WHERE EmpNum = ? AND WithoutPay = 0"),
            {QString::fromLatin1(kVacationLeaveCode), QString::fromLatin1(kSickLeaveCode), a.text(0)});
    });
}

} // namespace Server
