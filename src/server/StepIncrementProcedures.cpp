#include "server/StepIncrementProcedures.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "server/Registry.h"

namespace Server {

namespace {

// "First M. Last", then a blank and the employee number right-aligned in 10 places, so
// that the number is the text's last 10 characters.
const QString kEmployeeName
    = QStringLiteral("TRIM(COALESCE(m.Firstname, '') || ' ' || CASE WHEN COALESCE(m.Middlename, '') = '' THEN ''"
                     " ELSE substr(m.Middlename, 1, 1) || '. ' END || COALESCE(m.Lastname, ''))"
                     " || ' ' || substr('          ' || n.EmpNum, LENGTH(n.EmpNum) + 1)");

const QString kFrom = QStringLiteral(" FROM tbhStepIncrement n LEFT JOIN tbcMaster m ON m.EmpNum = n.EmpNum");

// The text columns and their widths, by argument.
struct TextLimit {
    int argument;
    const char *what;
    int length;
};
constexpr TextLimit kTextLimits[] = {
    {5, "department", 100},
    {6, "designation", 100},
    {11, "signatory", 100},
    {12, "current grade", 10},
    {13, "current step", 10},
    {14, "new grade", 10},
    {15, "new step", 10},
    {19, "reason-for-change code", 20},
    {20, "user code", 20},
};

// The notice's key: a real effectivity date and an employee number.
QVariantList noticeKey(const Args &a, int dateArgument, int numberArgument)
{
    const QVariant effectivity = a.date(dateArgument);
    if (effectivity.isNull())
        throw Db::Error(QStringLiteral("the effectivity date is missing or is not a date."));
    const QString number = a.text(numberArgument).trimmed();
    if (number.isEmpty())
        throw Db::Error(QStringLiteral("an employee number is required."));
    return {effectivity, number};
}

} // namespace

QStringList stepIncrementTableStatements()
{
    return {QStringLiteral("CREATE TABLE tbhStepIncrement ("
                           " Effectivity {DATE} NOT NULL,"
                           " EmpNum VARCHAR(20) NOT NULL REFERENCES tbcMaster (EmpNum) ON DELETE CASCADE,"
                           " CurrentDate {DATE},"
                           " Department VARCHAR(100),"
                           " Designation VARCHAR(100),"
                           " MeritSteps {MONEY} NOT NULL DEFAULT 0,"
                           " ServiceSteps {MONEY} NOT NULL DEFAULT 0,"
                           " MeritAmount {MONEY} NOT NULL DEFAULT 0,"
                           " ServiceAmount {MONEY} NOT NULL DEFAULT 0,"
                           " Director VARCHAR(100),"
                           " SalaryGrade VARCHAR(10),"
                           " SalaryStep VARCHAR(10),"
                           " SalaryGrade_New VARCHAR(10),"
                           " SalaryStep_New VARCHAR(10),"
                           " CurrentRate {MONEY} NOT NULL DEFAULT 0,"
                           " NewRate {MONEY} NOT NULL DEFAULT 0,"
                           " Employment {DATE},"
                           " NatureCode VARCHAR(20),"
                           " SavedBy VARCHAR(20),"
                           " PRIMARY KEY (Effectivity, EmpNum))"),
        QStringLiteral("CREATE INDEX ixStepIncrementEmployee ON tbhStepIncrement (EmpNum)")};
}

void registerStepIncrementProcedures(Registry &registry)
{
    registry.addWrite(
        QStringLiteral("MIRRANE_ServiceRecords_StepIncrements_Save"), 21, [](Db::Connection &c, const Args &a) {
            const QVariantList key = noticeKey(a, 4, 2);
            for (const TextLimit &limit : kTextLimits) {
                if (a.text(limit.argument).size() > limit.length)
                    throw Db::Error(QStringLiteral("the %1 is longer than %2 characters.")
                                        .arg(QLatin1String(limit.what))
                                        .arg(limit.length));
            }
            if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM tbcMaster WHERE EmpNum = ?"), {key.at(1)}).toLongLong()
                == 0)
                throw Db::Error(QStringLiteral("the employee is not in the employee file."), Db::Error::Kind::RowGone);
            c.exec(QStringLiteral(
                       "INSERT INTO tbhStepIncrement (Effectivity, EmpNum, CurrentDate, Department, Designation,"
                       " MeritSteps, ServiceSteps, MeritAmount, ServiceAmount, Director, SalaryGrade, SalaryStep,"
                       " SalaryGrade_New, SalaryStep_New, CurrentRate, NewRate, Employment, NatureCode, SavedBy)"
                       " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
                       " ON CONFLICT (Effectivity, EmpNum) DO UPDATE SET CurrentDate = excluded.CurrentDate,"
                       " Department = excluded.Department, Designation = excluded.Designation,"
                       " MeritSteps = excluded.MeritSteps, ServiceSteps = excluded.ServiceSteps,"
                       " MeritAmount = excluded.MeritAmount, ServiceAmount = excluded.ServiceAmount,"
                       " Director = excluded.Director, SalaryGrade = excluded.SalaryGrade,"
                       " SalaryStep = excluded.SalaryStep, SalaryGrade_New = excluded.SalaryGrade_New,"
                       " SalaryStep_New = excluded.SalaryStep_New, CurrentRate = excluded.CurrentRate,"
                       " NewRate = excluded.NewRate, Employment = excluded.Employment,"
                       " NatureCode = excluded.NatureCode, SavedBy = excluded.SavedBy"),
                {key.at(0), key.at(1), a.date(3), a.text(5), a.text(6), a.money(7), a.money(8), a.money(9), a.money(10),
                    a.text(11), a.text(12), a.text(13), a.text(14), a.text(15), a.money(16), a.money(17), a.date(18),
                    a.text(19), a.text(20)});
            return Db::Recordset();
        });

    registry.addRead(
        QStringLiteral("MIRRANE_ServiceRecords_StepIncrements_Employee_Get"), 2, [](Db::Connection &c, const Args &a) {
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
            return c.select(QStringLiteral("SELECT mdy(n.Effectivity) AS \"Effectivity Date\", ") + kEmployeeName
                    + QStringLiteral(" AS \"Employee Name\", COALESCE(n.Department, '') AS Department,"
                                     " COALESCE(n.Designation, '') AS Designation")
                    + kFrom
                    + QStringLiteral(" WHERE n.Effectivity = ?"
                                     " ORDER BY UPPER(m.Lastname), UPPER(m.Firstname), n.EmpNum"),
                {a.date(0)});
        });

    registry.addWrite(
        QStringLiteral("MIRRANE_ServiceRecords_StepIncrements_Delete"), 2, [](Db::Connection &c, const Args &a) {
            const QVariantList key = noticeKey(a, 0, 1);
            if (c.exec(QStringLiteral("DELETE FROM tbhStepIncrement WHERE Effectivity = ? AND EmpNum = ?"), key) == 0)
                throw Db::Error(QStringLiteral("the notice is not there: it was removed meanwhile, or it is of"
                                               " another effectivity date."),
                    Db::Error::Kind::RowGone);
            return Db::Recordset();
        });
}

Db::Recordset selectExecutiveDirector(Db::Connection &connection)
{
    return connection.select(QStringLiteral("SELECT Lastname, Firstname, MI FROM tbcMaster"
                                            " WHERE Item = ? AND EmployeeStatusCode = ? ORDER BY EmpNum LIMIT 1"),
        {QStringLiteral("1"), QStringLiteral("1")});
}

} // namespace Server
