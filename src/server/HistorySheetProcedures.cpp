#include "server/HistorySheetProcedures.h"

#include "platform/core/Clock.h"
#include "platform/db/Error.h"
#include "server/Registry.h"

namespace Server {

namespace {

using T = Column::Type;

// Deletes the row the arguments name. A date argument left blank matches a row without
// that date. Nothing deleted is an error: the row was changed or removed meanwhile.
Procedure deleteNamedRow(const TableDeclaration &table, const QString &what)
{
    return [table, what](Db::Connection &c, const Args &a) {
        const QVariantList values = table.bind(table.remove, a);
        QStringList tests;
        QVariantList binds;
        for (int i = 0; i < table.remove.arguments.size(); ++i) {
            const QString &name = table.remove.arguments.at(i);
            if (values.at(i).isNull()) {
                tests << name + QStringLiteral(" IS NULL");
            } else {
                tests << name + QStringLiteral(" = ?");
                binds << values.at(i);
            }
        }
        const int deleted = c.exec(
            QStringLiteral("DELETE FROM %1 WHERE %2").arg(table.table, tests.join(QStringLiteral(" AND "))), binds);
        if (deleted <= 0) {
            throw Db::Error(QStringLiteral("%1: the %2 was not found; another user may have changed or removed it.")
                                .arg(table.remove.name, what),
                Db::Error::Kind::RowGone);
        }
        return Db::Recordset();
    };
}

// Registers the declared save, and the given get and delete in place of the declared ones.
void registerSheet(Registry &registry, const TableDeclaration &table, const QString &getSql, const QString &what)
{
    TableDeclaration saveOnly = table;
    saveOnly.get.name.clear();
    saveOnly.remove.name.clear();
    saveOnly.registerProcedures(registry);
    registry.addRead(table.get.name, int(table.get.arguments.size()),
        [getSql](Db::Connection &c, const Args &a) { return c.select(getSql, {a.text(0)}); });
    registry.addWrite(table.remove.name, int(table.remove.arguments.size()), deleteNamedRow(table, what));
}

} // namespace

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
    // carry the row's own key columns after them, which the sheets read back.
    registerSheet(registry, educationTable(),
        QStringLiteral("SELECT COALESCE(l.Description, e.EducCode) AS Level,"
                       " COALESCE(s.Description, e.SchoolCode) AS School,"
                       " COALESCE(c.Description, e.CourseCode) AS Course,"
                       " e.YearFrom AS \"Year From\", e.YearTo AS \"Year To\", e.Remarks AS Remarks,"
                       " e.EmpNum AS EmpNum, e.EducCode AS EducCode, e.SchoolCode AS SchoolCode,"
                       " e.CourseCode AS CourseCode, e.YearFrom AS YearFrom, e.YearTo AS YearTo"
                       " FROM tbhEmployeeEducation e"
                       " LEFT JOIN tbcEducCode l ON l.Code = e.EducCode"
                       " LEFT JOIN tbcSchool s ON s.Code = e.SchoolCode"
                       " LEFT JOIN tbcCourse c ON c.Code = e.CourseCode"
                       " WHERE e.EmpNum = ? ORDER BY e.YearFrom, e.EducCode"),
        QStringLiteral("education entry"));
    registerSheet(registry, membershipTable(),
        QStringLiteral("SELECT COALESCE(a.Description, m.ClubCode) AS Association, m.Position AS Position,"
                       " mdy(m.DateFrom) AS \"Date From\", mdy(m.DateTo) AS \"Date To\", m.Remarks AS Remarks,"
                       " m.EmpNum AS EmpNum, m.ClubCode AS ClubCode, mdy(m.DateFrom) AS DateFrom,"
                       " mdy(m.DateTo) AS DateTo"
                       " FROM tbhEmployeeMembership m"
                       " LEFT JOIN tbcClubs a ON a.Code = m.ClubCode"
                       " WHERE m.EmpNum = ? ORDER BY m.DateFrom, m.ClubCode"),
        QStringLiteral("membership"));
    registerSheet(registry, accompTable(),
        QStringLiteral("SELECT COALESCE(a.Description, x.AccompCode) AS Accomplishment,"
                       " mdy(x.DateGranted) AS \"Date Granted\","
                       " x.EmpNum AS EmpNum, x.AccompCode AS AccompCode, mdy(x.DateGranted) AS DateGranted"
                       " FROM tbhEmployeeAccomp x"
                       " LEFT JOIN tbcAccomp a ON a.Code = x.AccompCode"
                       " WHERE x.EmpNum = ? ORDER BY x.DateGranted, x.AccompCode"),
        QStringLiteral("accomplishment"));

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
        c.exec(insert, {number, a.text(1), Core::Clock::now().toString(Qt::ISODate), a.text(2).trimmed()});
        return Db::Recordset();
    });
}

} // namespace Server
