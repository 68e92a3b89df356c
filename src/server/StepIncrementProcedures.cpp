/*
 * Declares the step-increment notice table and registers its save, get, list and delete procedures
 * with the Registry. stepIncrementTable() is the one source for the save's argument positions, the
 * column lengths it checks, and the upsert and delete statements, and each registered lambda keeps
 * its own copy. The save and the delete both check the effectivity date and employee number
 * through noticeKey() before touching the table. The save also checks text lengths and that the
 * employee exists, while the two reads join the master file to build the display name.
 */
#include "server/StepIncrementProcedures.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "server/EmployeeTables.h"
#include "server/Registry.h"

namespace Server {

namespace {

// "First M. Last", then a blank and the employee number right-aligned in 10 places, so
// that the number is the text's last 10 characters.
const QString kEmployeeName
    = QStringLiteral("TRIM(COALESCE(m.Firstname, '') || ' ' || CASE WHEN COALESCE(m.Middlename, '') = '' THEN ''"
                     " ELSE substr(m.Middlename, 1, 1) || '. ' END || COALESCE(m.Lastname, ''))"
                     " || ' ' || substr('          ' || n.EmpNum, LENGTH(n.EmpNum) + 1)");

// A LEFT JOIN keeps a notice even when no master row matches its number. The name parts then come
// out empty through COALESCE, and only the padded number is left.
const QString kFrom = QStringLiteral(" FROM tbhStepIncrement n LEFT JOIN tbcMaster m ON m.EmpNum = n.EmpNum");

// The text columns the save takes, and how a refusal names them.
struct TextArgument {
    // The phrase that names the value in the refusal message.
    const char *what;
    // The declared column whose length bounds the value.
    const char *column;
};
// Only these text columns are length-checked by the save. Dates and money are not, because their
// length is not a concern.
constexpr TextArgument kTextArguments[] = {
    {"department", "Department"},
    {"designation", "Designation"},
    {"signatory", "Director"},
    {"current grade", "SalaryGrade"},
    {"current step", "SalaryStep"},
    {"new grade", "SalaryGrade_New"},
    {"new step", "SalaryStep_New"},
    {"reason-for-change code", "NatureCode"},
    {"user code", "SavedBy"},
};

// The save's argument that carries `column`.
int saveArgument(const TableDeclaration &notices, const QString &column)
{
    // Offsets the column's place in save.arguments by the unused leading values. EmpNum is at
    // index 0, so it is argument 2, and Effectivity is at index 2, so it is argument 4.
    return kStepIncrementUnusedValues + int(notices.save.arguments.indexOf(column));
}

// The notice's key: a real effectivity date and an employee number.
QVariantList noticeKey(const Args &a, int dateArgument, int numberArgument)
{
    // a.date gives a null value when the date is absent or unreadable, and such a date is refused
    // before anything is written.
    const QVariant effectivity = a.date(dateArgument);
    if (effectivity.isNull())
        throw Db::Error(QStringLiteral("the effectivity date is missing or is not a date."));
    // The number is trimmed, so a number sent with surrounding blanks names the same notice as the
    // stored one.
    const QString number = a.text(numberArgument).trimmed();
    if (number.isEmpty())
        throw Db::Error(QStringLiteral("an employee number is required."));
    // The order here, effectivity then number, matches t.key and remove.arguments. The delete can
    // therefore bind this list directly.
    return {effectivity, number};
}

} // namespace

TableDeclaration stepIncrementTable()
{
    using T = Column::Type;
    TableDeclaration t;
    t.table = QStringLiteral("tbhStepIncrement");
    // The Text lengths given here are the limits the save enforces through kTextArguments.
    t.columns = {{QStringLiteral("Effectivity"), T::Date}, {QStringLiteral("EmpNum"), T::Text, 20},
        {QStringLiteral("CurrentDate"), T::Date}, {QStringLiteral("Department"), T::Text, 100},
        {QStringLiteral("Designation"), T::Text, 100}, {QStringLiteral("MeritSteps"), T::Money},
        {QStringLiteral("ServiceSteps"), T::Money}, {QStringLiteral("MeritAmount"), T::Money},
        {QStringLiteral("ServiceAmount"), T::Money}, {QStringLiteral("Director"), T::Text, 100},
        {QStringLiteral("SalaryGrade"), T::Text, 10}, {QStringLiteral("SalaryStep"), T::Text, 10},
        {QStringLiteral("SalaryGrade_New"), T::Text, 10}, {QStringLiteral("SalaryStep_New"), T::Text, 10},
        {QStringLiteral("CurrentRate"), T::Money}, {QStringLiteral("NewRate"), T::Money},
        {QStringLiteral("Employment"), T::Date}, {QStringLiteral("NatureCode"), T::Text, 20},
        {QStringLiteral("SavedBy"), T::Text, 20}};
    // With the default key constraint this becomes the primary key, and it is the conflict target
    // of the upsert.
    t.key = {QStringLiteral("Effectivity"), QStringLiteral("EmpNum")};
    // The key leads with Effectivity, so this separate index covers look-ups by employee alone.
    t.indexes = {{QStringLiteral("ixStepIncrementEmployee"), {QStringLiteral("EmpNum")}}};
    // The save and delete are written out below and run these statements. The save takes
    // two unused values first (kStepIncrementUnusedValues), then the columns in this order.
    t.save.name = QStringLiteral("MIRRANE_ServiceRecords_StepIncrements_Save");
    // The three leading arguments are in the caller's order. The loop then appends every other
    // column in declared order, which gives 19 columns in all (21 values with the two unused
    // ones).
    t.save.arguments = {QStringLiteral("EmpNum"), QStringLiteral("CurrentDate"), QStringLiteral("Effectivity")};
    for (const Column &c : t.columns) {
        if (!t.save.arguments.contains(c.name))
            t.save.arguments << c.name;
    }
    // The delete takes exactly the key, in key order, and has no ORDER BY.
    t.remove = {QStringLiteral("MIRRANE_ServiceRecords_StepIncrements_Delete"), t.key, {}};
    return t;
}

QStringList stepIncrementTableStatements()
{
    return stepIncrementTable().createStatements();
}

void registerStepIncrementProcedures(Registry &registry)
{
    // Each lambda captures this copy, so the declaration is built once per registration, not on
    // every call.
    const TableDeclaration notices = stepIncrementTable();
    registry.addWrite(notices.save.name, kStepIncrementUnusedValues + int(notices.save.arguments.size()),
        [notices, upsert = notices.upsertStatement()](Db::Connection &c, const Args &a) {
            // The key is checked first, so a bad date or number is refused before the length and
            // employee checks run.
            const QVariantList key = noticeKey(a, saveArgument(notices, QStringLiteral("Effectivity")),
                saveArgument(notices, QStringLiteral("EmpNum")));
            for (const TextArgument &text : kTextArguments) {
                // column() throws if the name is not declared, which keeps kTextArguments tied to
                // the column list.
                const int length = notices.column(QLatin1String(text.column)).length;
                if (a.text(saveArgument(notices, QLatin1String(text.column))).size() > length)
                    throw Db::Error(QStringLiteral("the %1 is longer than %2 characters.")
                                        .arg(QLatin1String(text.what))
                                        .arg(length));
            }
            // Uses the trimmed number from the key. A notice for an employee missing from the
            // master file is refused as RowGone.
            if (!employeeHeld(c, key.at(1).toString()))
                throw Db::Error(QStringLiteral("the employee is not in the employee file."), Db::Error::Kind::RowGone);
            // The values in the declared order; the key as checked above.
            QVariantList values;
            // Builds the values in save.arguments order, which is the column order of the upsert's
            // INSERT. The offset skips the two unused leading values.
            for (qsizetype i = 0; i < notices.save.arguments.size(); ++i) {
                const Column &column = notices.column(notices.save.arguments.at(i));
                const int argument = kStepIncrementUnusedValues + int(i);
                // The key columns take the already checked values, so the stored number is the
                // trimmed one.
                if (column.name == QLatin1String("Effectivity"))
                    values << key.at(0);
                else if (column.name == QLatin1String("EmpNum"))
                    values << key.at(1);
                else if (column.type == Column::Type::Date)
                    values << a.date(argument);
                else if (column.type == Column::Type::Money)
                    values << a.money(argument);
                else
                    values << a.text(argument);
            }
            // Inserts the notice, or replaces every non-key column of the existing notice with the
            // same effectivity and number.
            c.exec(upsert, values);
            return Db::Recordset();
        });

    registry.addRead(
        QStringLiteral("MIRRANE_ServiceRecords_StepIncrements_Employee_Get"), 2, [](Db::Connection &c, const Args &a) {
            // The number is trimmed the same way the save stores it. A date that does not read
            // gives a null parameter, and a comparison with NULL matches no row.
            return c.select(QStringLiteral("SELECT mdy(n.CurrentDate) AS CurrentDate, ") + kEmployeeName
                    + QStringLiteral(
                        " AS \"Employee Name\", mdy(n.Effectivity) AS Effectivity, n.Department AS Department,"
                        " n.Designation AS Designation, n.MeritSteps AS MeritSteps, n.ServiceSteps AS ServiceSteps,"
                        " n.MeritAmount AS MeritAmount, n.ServiceAmount AS ServiceAmount, n.Director AS Director,"
                        " n.SalaryGrade AS SalaryGrade, n.SalaryStep AS SalaryStep,"
                        " n.SalaryGrade_New AS SalaryGrade_New, n.SalaryStep_New AS SalaryStep_New,"
                        " n.CurrentRate AS CurrentRate, n.NewRate AS NewRate, mdy(n.Employment) AS Employment,"
                        " n.NatureCode AS NatureCode")
                    + kFrom + QStringLiteral(" WHERE n.Effectivity = ? AND n.EmpNum = ?"),
                {a.date(0), a.text(1).trimmed()});
        });

    registry.addRead(
        QStringLiteral("MIRRANE_ServiceRecords_StepIncrements_List"), 1, [](Db::Connection &c, const Args &a) {
            // Ordering by the upper-cased names keeps capitalisation from changing the order, and
            // EmpNum breaks ties between equal names.
            return c.select(QStringLiteral("SELECT mdy(n.Effectivity) AS \"Effectivity Date\", ") + kEmployeeName
                    + QStringLiteral(" AS \"Employee Name\", COALESCE(n.Department, '') AS Department,"
                                     " COALESCE(n.Designation, '') AS Designation")
                    + kFrom
                    + QStringLiteral(" WHERE n.Effectivity = ?"
                                     " ORDER BY UPPER(m.Lastname), UPPER(m.Firstname), n.EmpNum"),
                {a.date(0)});
        });

    // Takes two arguments, because remove.arguments is the key: effectivity, then number.
    registry.addWrite(notices.remove.name, int(notices.remove.arguments.size()),
        [remove = notices.deleteStatement()](Db::Connection &c, const Args &a) {
            // Refuses a bad date or number with the same messages the save uses.
            const QVariantList key = noticeKey(a, 0, 1);
            // exec gives the number of rows deleted, and 0 means no notice had that date and
            // number.
            if (c.exec(remove, key) == 0)
                throw Db::Error(QStringLiteral("the notice is not there: it was removed meanwhile, or it is of"
                                               " another effectivity date."),
                    Db::Error::Kind::RowGone);
            return Db::Recordset();
        });
}

Db::Recordset selectExecutiveDirector(Db::Connection &connection)
{
    // When several rows match, the lowest EmpNum is taken. When none match, the recordset is
    // empty.
    return connection.select(QStringLiteral("SELECT Lastname, Firstname, MI FROM tbcMaster"
                                            " WHERE Item = ? AND EmployeeStatusCode = ? ORDER BY EmpNum LIMIT 1"),
        {QStringLiteral("1"), QStringLiteral("1")});
}

} // namespace Server
