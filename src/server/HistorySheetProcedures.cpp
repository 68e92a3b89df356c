#include "server/HistorySheetProcedures.h"

#include "platform/core/Clock.h"
#include "platform/db/Error.h"
#include "server/EmployeeTables.h"
#include "server/RecordVersion.h"
#include "server/Registry.h"

namespace Server {

namespace {

using T = Column::Type;

// "A = ? AND B IS NULL ..." naming the row of the delete's arguments `values` (a date
// left blank matches a row without that date), and the values it binds.
QString namedRow(const TableDeclaration &table, const QVariantList &values, QVariantList &binds)
{
    QStringList tests;
    for (int i = 0; i < table.remove.arguments.size(); ++i) {
        const QString &name = table.remove.arguments.at(i);
        if (values.at(i).isNull()) {
            tests << name + QStringLiteral(" IS NULL");
        } else {
            tests << name + QStringLiteral(" = ?");
            binds << values.at(i);
        }
    }
    return tests.join(QStringLiteral(" AND "));
}

// Deletes the row the values name; false when there is none.
bool deleteRow(Db::Connection &c, const TableDeclaration &table, const QVariantList &values)
{
    QVariantList binds;
    const QString where = namedRow(table, values, binds);
    return c.exec(QStringLiteral("DELETE FROM %1 WHERE %2").arg(table.table, where), binds) > 0;
}

// Deletes the row the arguments name. A date argument left blank matches a row without
// that date. Nothing deleted is an error: the row was changed or removed meanwhile.
Procedure deleteNamedRow(const TableDeclaration &table, const QString &what)
{
    return [table, what](Db::Connection &c, const Args &a) {
        if (!deleteRow(c, table, table.bind(table.remove, a))) {
            throw Db::Error(
                QStringLiteral("%1: the %2 was not found; it may have been changed or removed meanwhile, in "
                               "another window or by another user.")
                    .arg(table.remove.name, what),
                Db::Error::Kind::RowGone);
        }
        return Db::Recordset();
    };
}

// How a sheet names an entry of the employee's when it refuses to save over it: a
// statement giving the entry's Name and Dated for the employee and code, and the
// sentence they go into ("%1" the name, "%2" the date or years, "" when none).
struct Naming {
    QString what; // "education entry"
    QString select; // SELECT ... AS Name, ... AS Dated FROM ... WHERE EmpNum = ? AND <code> = ?
    QString taken; // "The employee already has the accomplishment %1%2."
    QString when; // " granted %1"
};

// The entry of the employee's under the code, in words; "" when there is none.
QString existingEntry(Db::Connection &c, const Naming &naming, const QVariant &number, const QVariant &code)
{
    const Db::Recordset rs = c.select(naming.select, {number, code});
    if (rs.eof())
        return QString();
    const QString when = rs.text(QStringLiteral("Dated")).trimmed();
    return naming.taken.arg(
        rs.text(QStringLiteral("Name")).trimmed(), when.isEmpty() ? QString() : naming.when.arg(when));
}

Db::Error takenError(const QString &entry)
{
    return Db::Error(
        (entry.isEmpty() ? QStringLiteral("The employee already has an entry of this code (it may have been "
                                          "added meanwhile, in another window or by another user).")
                         : entry)
            + QStringLiteral(" Open that entry in the list to change it; nothing was saved."),
        Db::Error::Kind::Duplicate);
}

// Inserts the saved values; a code the employee has meanwhile is refused in words.
void insertEntry(Db::Connection &c, const TableDeclaration &table, const QVariantList &values)
{
    try {
        c.exec(table.insertStatement(), values);
    } catch (const Db::Error &e) {
        if (e.kind() != Db::Error::Kind::Duplicate)
            throw;
        throw takenError(QString());
    }
}

// The sheet's procedures. The table keeps one entry per employee and code (its primary
// key), so nothing is ever saved over another entry:
// - the save (sp_Save...) replaces the entry of the code, as before;
// - the add (sp_Mirrane_Add..., the save's values) adds an entry, and refuses a code the
//   employee has, naming that entry;
// - the correction (sp_Mirrane_Correct..., the save's values, then the code and date of
//   the entry the sheet opened, as the delete takes them) replaces that entry by the one
//   saved, its code and date too: a code that another entry of the employee's has is
//   refused, naming it, and an opened entry that another user changed or removed
//   meanwhile is refused (RowGone). Nothing is written then.
// The delete's row is named by the code and date.
void registerSheet(Registry &registry, const TableDeclaration &table, const QString &getSql, const Naming &naming)
{
    const QString codeColumn = table.key.value(1);
    const int saved = int(table.save.arguments.size());
    const int codeArgument = int(table.save.arguments.indexOf(codeColumn));
    registry.addRead(table.get.name, int(table.get.arguments.size()),
        [getSql](Db::Connection &c, const Args &a) { return c.select(getSql, {a.text(0)}); });
    registry.addWrite(table.save.name, saved, [table](Db::Connection &c, const Args &a) {
        const QVariantList values = table.bind(table.save, a);
        holdEmployee(c, values.at(0).toString());
        c.exec(table.upsertStatement(), values);
        return Db::Recordset();
    });
    registry.addWrite(sheetAddProcedure(table), saved, [table, naming, codeArgument](Db::Connection &c, const Args &a) {
        const QVariantList values = table.bind(table.save, a);
        holdEmployee(c, values.at(0).toString());
        const QString entry = existingEntry(c, naming, values.at(0), values.at(codeArgument));
        if (!entry.isEmpty())
            throw takenError(entry);
        insertEntry(c, table, values);
        return Db::Recordset();
    });
    const int keyed = int(table.remove.arguments.size()) - 1;
    registry.addWrite(sheetCorrectionProcedure(table), saved + keyed,
        [table, naming, codeArgument, saved, keyed](Db::Connection &c, const Args &a) {
            const QVariantList values = table.bind(table.save, a);
            Db::Call openedCall(table.remove.name);
            openedCall << a.at(0);
            for (int i = 0; i < keyed; ++i)
                openedCall << a.at(saved + i);
            const QVariantList opened = table.bind(table.remove, Args(openedCall));
            holdEmployee(c, values.at(0).toString());
            if (!deleteRow(c, table, opened)) {
                throw Db::Error(openedGoneText(naming.what), Db::Error::Kind::RowGone);
            }
            const QString entry = existingEntry(c, naming, values.at(0), values.at(codeArgument));
            if (!entry.isEmpty())
                throw takenError(entry);
            insertEntry(c, table, values);
            return Db::Recordset();
        });
    registry.addWrite(table.remove.name, int(table.remove.arguments.size()), deleteNamedRow(table, naming.what));
}

} // namespace

QString sheetAddProcedure(const TableDeclaration &sheet)
{
    return QStringLiteral("sp_Mirrane_Add") + sheet.save.name.mid(int(QStringLiteral("sp_Save").size()));
}

QString sheetCorrectionProcedure(const TableDeclaration &sheet)
{
    return QStringLiteral("sp_Mirrane_Correct") + sheet.save.name.mid(int(QStringLiteral("sp_Save").size()));
}

TableDeclaration educationTable()
{
    TableDeclaration t;
    t.table = QStringLiteral("tbhEmployeeEducation");
    t.columns = {{QStringLiteral("EmpNum"), T::Text, 20}, {QStringLiteral("EducCode"), T::Text, 20},
        {QStringLiteral("SchoolCode"), T::Text, 20}, {QStringLiteral("CourseCode"), T::Text, 20},
        {QStringLiteral("YearFrom"), T::Text, 4}, {QStringLiteral("YearTo"), T::Text, 4},
        {QStringLiteral("Remarks"), T::Text, 250}};
    t.key = {QStringLiteral("EmpNum"), QStringLiteral("EducCode")};
    t.get = {QStringLiteral("sp_GetEmployeeEducation"), {QStringLiteral("EmpNum")}, {}};
    t.save = {QStringLiteral("sp_SaveEmployeeEducation"),
        {QStringLiteral("EmpNum"), QStringLiteral("EducCode"), QStringLiteral("SchoolCode"),
            QStringLiteral("CourseCode"), QStringLiteral("YearFrom"), QStringLiteral("YearTo"),
            QStringLiteral("Remarks")},
        {}};
    t.remove = {QStringLiteral("sp_DeleteEmployeeEducation"),
        {QStringLiteral("EmpNum"), QStringLiteral("EducCode"), QStringLiteral("YearFrom")}, {}};
    return t;
}

TableDeclaration membershipTable()
{
    TableDeclaration t;
    t.table = QStringLiteral("tbhEmployeeMembership");
    t.columns = {{QStringLiteral("EmpNum"), T::Text, 20}, {QStringLiteral("ClubCode"), T::Text, 20},
        {QStringLiteral("Position"), T::Text, 60}, {QStringLiteral("DateFrom"), T::Date},
        {QStringLiteral("DateTo"), T::Date}, {QStringLiteral("Remarks"), T::Text, 250}};
    t.key = {QStringLiteral("EmpNum"), QStringLiteral("ClubCode")};
    t.get = {QStringLiteral("sp_GetEmployeeMembership"), {QStringLiteral("EmpNum")}, {}};
    t.save = {QStringLiteral("sp_SaveEmployeeMembership"),
        {QStringLiteral("EmpNum"), QStringLiteral("ClubCode"), QStringLiteral("Position"), QStringLiteral("DateFrom"),
            QStringLiteral("DateTo"), QStringLiteral("Remarks")},
        {}};
    t.remove = {QStringLiteral("sp_DeleteEmployeeMembership"),
        {QStringLiteral("EmpNum"), QStringLiteral("ClubCode"), QStringLiteral("DateFrom")}, {}};
    return t;
}

TableDeclaration accompTable()
{
    TableDeclaration t;
    t.table = QStringLiteral("tbhEmployeeAccomp");
    t.columns = {{QStringLiteral("EmpNum"), T::Text, 20}, {QStringLiteral("AccompCode"), T::Text, 20},
        {QStringLiteral("DateGranted"), T::Date}};
    t.key = {QStringLiteral("EmpNum"), QStringLiteral("AccompCode")};
    t.get = {QStringLiteral("sp_GetEmployeeAccomp"), {QStringLiteral("EmpNum")}, {}};
    t.save = {QStringLiteral("sp_SaveEmployeeAccomp"),
        {QStringLiteral("EmpNum"), QStringLiteral("AccompCode"), QStringLiteral("DateGranted")}, {}};
    t.remove = {QStringLiteral("sp_DeleteEmployeeAccomp"),
        {QStringLiteral("EmpNum"), QStringLiteral("AccompCode"), QStringLiteral("DateGranted")}, {}};
    return t;
}

TableDeclaration memoTable()
{
    // Every memo posted stays; the newest is the employee's memo.
    TableDeclaration t;
    t.table = QStringLiteral("tbhEmployeeMemo");
    t.columns = {{QStringLiteral("MemoId"), T::Serial}, {QStringLiteral("EmpNum"), T::Text, 20},
        {QStringLiteral("Remarks"), T::Text, 0, QStringLiteral("NOT NULL DEFAULT ''")},
        {QStringLiteral("DatePosted"), T::Timestamp, 0, QStringLiteral("NOT NULL")},
        {QStringLiteral("PostedBy"), T::Text, 20, QStringLiteral("NOT NULL DEFAULT ''")}};
    t.indexes = {{QStringLiteral("ixEmployeeMemo"), {QStringLiteral("EmpNum"), QStringLiteral("DatePosted")}}};
    // Written out below: the save stamps the memo with the time itself.
    for (const Column &c : t.columns.mid(1))
        t.save.arguments << c.name;
    t.save.name = QStringLiteral("MIRRANE_Message_SaveMemo");
    return t;
}

QStringList historySheetTableStatements()
{
    return educationTable().createStatements() + membershipTable().createStatements() + accompTable().createStatements()
        + memoTable().createStatements();
}

void registerHistorySheetProcedures(Registry &registry)
{
    // The lists show the descriptions first (a code without one shows as the code) and
    // carry the row's own key columns after them, which the sheets read back, and last
    // the row's version, which a sheet's correction of the row claims.
    registerSheet(registry, educationTable(),
        QStringLiteral("SELECT COALESCE(l.Description, e.EducCode) AS Level,"
                       " COALESCE(s.Description, e.SchoolCode) AS School,"
                       " COALESCE(c.Description, e.CourseCode) AS Course,"
                       " e.YearFrom AS \"Year From\", e.YearTo AS \"Year To\", e.Remarks AS Remarks,"
                       " e.EmpNum AS EmpNum, e.EducCode AS EducCode, e.SchoolCode AS SchoolCode,"
                       " e.CourseCode AS CourseCode, e.YearFrom AS YearFrom, e.YearTo AS YearTo,"
                       " e.RowVersion AS RowVersion"
                       " FROM tbhEmployeeEducation e"
                       " LEFT JOIN tbcEducCode l ON l.Code = e.EducCode"
                       " LEFT JOIN tbcSchool s ON s.Code = e.SchoolCode"
                       " LEFT JOIN tbcCourse c ON c.Code = e.CourseCode"
                       " WHERE e.EmpNum = ? ORDER BY e.YearFrom, e.EducCode"),
        {QStringLiteral("education entry"),
            QStringLiteral("SELECT COALESCE(l.Description, e.EducCode) AS Name,"
                           " CASE WHEN COALESCE(e.YearFrom, '') = '' AND COALESCE(e.YearTo, '') = '' THEN ''"
                           " ELSE COALESCE(e.YearFrom, '') || '-' || COALESCE(e.YearTo, '') END AS Dated"
                           " FROM tbhEmployeeEducation e LEFT JOIN tbcEducCode l ON l.Code = e.EducCode"
                           " WHERE e.EmpNum = ? AND e.EducCode = ?"),
            QStringLiteral("The employee already has an education entry of the level %1%2."), QStringLiteral(" (%1)")});
    registerSheet(registry, membershipTable(),
        QStringLiteral("SELECT COALESCE(a.Description, m.ClubCode) AS Association, m.Position AS Position,"
                       " mdy(m.DateFrom) AS \"Date From\", mdy(m.DateTo) AS \"Date To\", m.Remarks AS Remarks,"
                       " m.EmpNum AS EmpNum, m.ClubCode AS ClubCode, mdy(m.DateFrom) AS DateFrom,"
                       " mdy(m.DateTo) AS DateTo, m.RowVersion AS RowVersion"
                       " FROM tbhEmployeeMembership m"
                       " LEFT JOIN tbcClubs a ON a.Code = m.ClubCode"
                       " WHERE m.EmpNum = ? ORDER BY m.DateFrom, m.ClubCode"),
        {QStringLiteral("membership"),
            QStringLiteral("SELECT COALESCE(a.Description, m.ClubCode) AS Name, mdy(m.DateFrom) AS Dated"
                           " FROM tbhEmployeeMembership m LEFT JOIN tbcClubs a ON a.Code = m.ClubCode"
                           " WHERE m.EmpNum = ? AND m.ClubCode = ?"),
            QStringLiteral("The employee already has a membership in %1%2."), QStringLiteral(" from %1")});
    registerSheet(registry, accompTable(),
        QStringLiteral("SELECT COALESCE(a.Description, x.AccompCode) AS Accomplishment,"
                       " mdy(x.DateGranted) AS \"Date Granted\","
                       " x.EmpNum AS EmpNum, x.AccompCode AS AccompCode, mdy(x.DateGranted) AS DateGranted,"
                       " x.RowVersion AS RowVersion"
                       " FROM tbhEmployeeAccomp x"
                       " LEFT JOIN tbcAccomp a ON a.Code = x.AccompCode"
                       " WHERE x.EmpNum = ? ORDER BY x.DateGranted, x.AccompCode"),
        {QStringLiteral("accomplishment"),
            QStringLiteral("SELECT COALESCE(a.Description, x.AccompCode) AS Name, mdy(x.DateGranted) AS Dated"
                           " FROM tbhEmployeeAccomp x LEFT JOIN tbcAccomp a ON a.Code = x.AccompCode"
                           " WHERE x.EmpNum = ? AND x.AccompCode = ?"),
            QStringLiteral("The employee already has the accomplishment %1%2."), QStringLiteral(" granted %1")});

    registry.addRead(QStringLiteral("MIRRANE_Message_GetMemo"), 1, [](Db::Connection &c, const Args &a) {
        return c.select(QStringLiteral("SELECT Remarks, mdy(DatePosted) AS DatePosted, PostedBy"
                                       " FROM tbhEmployeeMemo WHERE EmpNum = ?"
                                       " ORDER BY DatePosted DESC, MemoId DESC"),
            {a.text(0)});
    });
    const TableDeclaration memos = memoTable();
    registry.addWrite(memos.save.name, 3, [insert = memos.insertStatement()](Db::Connection &c, const Args &a) {
        const QString number = a.text(0).trimmed();
        if (number.isEmpty())
            throw Db::Error(QStringLiteral("MIRRANE_Message_SaveMemo: an employee number is required."));
        holdEmployee(c, number);
        c.exec(insert, {number, a.text(1), Core::Clock::now().toString(Qt::ISODate), a.text(2).trimmed()});
        return Db::Recordset();
    });
}

} // namespace Server
