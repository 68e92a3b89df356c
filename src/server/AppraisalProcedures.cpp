/*
 * Registers the appraisal procedures on the server registry. The helpers section() and required()
 * check the caller's arguments and throw Db::Error naming the argument one-based. The save holds
 * the employee before inserting a row. The section read builds its column list from
 * appraisalSectionColumns(), and the position and section lookup takes its column and table from
 * the kind. The technical-skill procedures come from their own table declaration.
 */
#include "server/AppraisalProcedures.h"

#include "platform/db/Error.h"
#include "server/EmployeeTables.h"
#include "server/Registry.h"
#include "server/Schema.h"
#include "server/TableDeclaration.h"

namespace Server {

namespace {

// Trims before parsing, so " 3 " gives 3; "0", "6" or non-numeric text throws, naming argument
// i+1.
int section(const Args &a, int i)
{
    const QString text = a.text(i).trimmed();
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 1 || value > 5)
        throw Db::Error(QStringLiteral("argument %1 must be a section from 1 to 5.").arg(i + 1));
    return value;
}

// Rejects only blank or whitespace-only text, and returns the text untrimmed, so "  a " passes as
// is.
QString required(const Args &a, int i)
{
    const QString text = a.text(i);
    if (text.trimmed().isEmpty())
        throw Db::Error(QStringLiteral("argument %1 is empty.").arg(i + 1));
    return text;
}

// The employee's position (kind 2) or section (kind 3), by its description.
Db::Recordset assignment(Db::Connection &c, const QString &number, const QString &kind)
{
    QString column;
    QString table;
    // The kind is trimmed, so " 2 " selects the position; anything but 2 or 3 throws before any
    // query runs.
    if (kind.trimmed() == QLatin1String("2")) {
        column = QStringLiteral("PositionCode");
        table = QStringLiteral("tbcPosition");
    } else if (kind.trimmed() == QLatin1String("3")) {
        column = QStringLiteral("SectionCode");
        table = QStringLiteral("tbcSectionCode");
    } else {
        throw Db::Error(QStringLiteral("argument 3 must be 2 or 3."));
    }
    // Column and table are one of the two pairs above, never a caller's text.
    return c.select(QStringLiteral("SELECT CASE WHEN COALESCE(t.Description, '') <> '' THEN t.Description"
                                   " ELSE m.%1 END AS %1"
                                   " FROM tbcMaster m LEFT JOIN %2 t ON t.Code = m.%1"
                                   " WHERE m.EmpNum = ? AND COALESCE(m.%1, '') <> ''")
                        .arg(column, table),
        {number});
}

} // namespace

const QStringList &appraisalSectionColumns(int section)
{
    static const QList<QStringList> columns{
        {QStringLiteral("JobNum"), QStringLiteral("JobDescription"), QStringLiteral("Rate1"), QStringLiteral("Level1"),
            QStringLiteral("EndResult")},
        {QStringLiteral("SkillNum"), QStringLiteral("Skill"), QStringLiteral("SkillDescription"),
            QStringLiteral("Rate2"), QStringLiteral("Level2"), QStringLiteral("Comments2")},
        {QStringLiteral("Rate3"), QStringLiteral("Level3"), QStringLiteral("Definition3")},
        {QStringLiteral("PositionNum"), QStringLiteral("RecommendedPosition"), QStringLiteral("MoveType"),
            QStringLiteral("Readiness")},
        {QStringLiteral("Priority"), QStringLiteral("TrainingPlan")},
    };
    // Sections are one-based, so section 3 reads element 2 (Rate3, Level3, Definition3); callers
    // pass a value already checked by section().
    return columns.at(section - 1);
}

void registerAppraisalProcedures(Registry &registry)
{
    // The section, employee number and evaluator are required; the rest is text but the
    // two dates of the review period. The employee is held (a number changed meanwhile
    // is refused).
    const TableDeclaration appraisals = staffAppraisalTable();
    const int saveValues = int(appraisals.save.arguments.size());
    // This is -1 when the declaration has no Evaluator argument, and then no index in the loop is
    // checked as required.
    const int evaluator = int(appraisals.save.arguments.indexOf(QStringLiteral("Evaluator")));
    registry.addWrite(appraisals.save.name, saveValues,
        [insert = appraisals.insertStatement(), saveValues, evaluator](Db::Connection &c, const Args &a) {
            // Indexes 0 to 3 are fixed: the section as an int, the required number, and the two
            // period dates. From index 4 on, each value is text, and only the evaluator is
            // required.
            QVariantList binds{section(a, 0), required(a, 1), a.date(2), a.date(3)};
            for (int i = 4; i < saveValues; ++i)
                binds << (i == evaluator ? required(a, i) : a.text(i));
            // Runs before the insert and uses the number at index 1, so a refused hold writes no
            // row.
            holdEmployee(c, binds.at(1).toString());
            c.exec(insert, binds);
            return Db::Recordset();
        });

    registry.addWrite(
        appraisals.remove.name, 2, [remove = appraisals.deleteStatement()](Db::Connection &c, const Args &a) {
            // Removes by number and evaluator only, so the rows of all five sections go together.
            c.exec(remove, {required(a, 0), required(a, 1)});
            return Db::Recordset();
        });

    // The section is parsed twice, once for the column list and once for the bind, and both give
    // the same value.
    registry.addRead(QStringLiteral("sp_GetAppraisal"), 3, [](Db::Connection &c, const Args &a) {
        // The column list is one of the fixed lists above, never a caller's text.
        return c.select(QStringLiteral("SELECT %1 FROM tbStaffAppraisal"
                                       " WHERE Section = ? AND Empnum = ? AND Evaluator = ? ORDER BY RowID")
                            .arg(appraisalSectionColumns(section(a, 0)).join(QStringLiteral(", "))),
            {section(a, 0), a.text(1), a.text(2)});
    });

    registry.addRead(QStringLiteral("sp_Mirrane_GetPromotionPotential"), 2, [](Db::Connection &c, const Args &a) {
        // Takes only the first section-3 row by RowID whose Rate3 is not empty, so the result has
        // no row when no scale value was saved.
        return c.select(QStringLiteral("SELECT Rate3, Level3, Definition3 FROM tbStaffAppraisal"
                                       " WHERE Section = 3 AND Empnum = ? AND Evaluator = ? AND Rate3 <> ''"
                                       " ORDER BY RowID LIMIT 1"),
            {a.text(0), a.text(1)});
    });

    techSkillTable().registerProcedures(registry);

    // The first argument is ignored; the number and kind come from arguments 1 and 2.
    registry.addRead(QStringLiteral("sp_getuserdepartment"), 3,
        [](Db::Connection &c, const Args &a) { return assignment(c, a.text(1), a.text(2)); });
}

} // namespace Server
