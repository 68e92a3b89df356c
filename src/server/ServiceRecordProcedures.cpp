#include "server/ServiceRecordProcedures.h"

#include "platform/core/Currency.h"
#include "platform/db/Error.h"
#include "server/EmployeeTables.h"
#include "server/RecordVersion.h"
#include "server/Registry.h"

#include <algorithm>

namespace Server {

namespace {

// The table as declared: the saved values are its columns after the line number, in
// the callers' order; the last two only in the long form.
const TableDeclaration &lines()
{
    static const TableDeclaration table = serviceRecordTable();
    return table;
}

constexpr int kShortForm = 22;
constexpr int kLongForm = 24;
constexpr int kCorrectionForm = 26;
// What the short form writes over a line of its name: the end date (none: the line is
// the current one), the position, the pay cycle, the employment type, the company, the
// nature, the source, the encoder and the department.
constexpr int kShortFormUpdates[] = {2, 3, 5, 8, 9, 10, 19, 20, 21};

QVariantList values(const Args &a)
{
    QVariantList v;
    for (int i = 0; i < std::min(a.size(), kLongForm); ++i)
        v << lines().column(lines().save.arguments.at(i)).bound(a, i, Column::Binding::Trimmed);
    return v;
}

// A line is named by its employee, start date (which may be blank) and annual rate.
QString lineCondition(const QVariant &start)
{
    return start.isNull() ? QStringLiteral("EmpNum = ? AND DateStart IS NULL AND AnnualRate = ?")
                          : QStringLiteral("EmpNum = ? AND DateStart = ? AND AnnualRate = ?");
}

QVariantList lineKey(const QVariant &number, const QVariant &start, const QVariant &rate)
{
    return start.isNull() ? QVariantList{number, rate} : QVariantList{number, start, rate};
}

QString takenText(const QString &start)
{
    return QStringLiteral("The employee already has a service record line starting %1 with that annual rate. Open "
                          "that line to change it.")
        .arg(start.trimmed().isEmpty() ? QStringLiteral("without a date") : start.trimmed());
}

// Three forms. The employee file's 22 values name the line by employee, start date and
// annual rate: a line so named is updated (what the short form does not carry is kept),
// otherwise one is added. The entry window's 24 values add a line (refused when one of that name
// is there). Its 26 values correct the line
// it opened, named by the two values after the 24 (the line's start date and annual
// rate as the list showed them): every value is replaced, the start date and the rate
// too; a line that is no longer there is refused.
Db::Recordset save(Db::Connection &c, const Args &a)
{
    if (a.size() != kShortForm && a.size() != kLongForm && a.size() != kCorrectionForm)
        throw Db::Error(QStringLiteral("expects 22, 24 or 26 values, not %1.").arg(a.size()));
    QVariantList v = values(a);
    if (v.at(0).toString().isEmpty())
        throw Db::Error(QStringLiteral("an employee number is required."));
    holdEmployee(c, v.at(0).toString());
    const int count = std::min(int(v.size()), kLongForm);
    if (a.size() == kCorrectionForm) {
        const QVariantList opened = lineKey(v.at(0), a.date(kLongForm), a.money(kLongForm + 1));
        v = v.mid(0, kLongForm);
        // A correction may not take the name of another line either: the two would share
        // one name, and one delete would remove both.
        const bool renamed = v.at(1).toDate() != a.date(kLongForm).toDate()
            || v.at(4).value<Core::Currency>() != a.money(kLongForm + 1).value<Core::Currency>();
        c.lockForReplace(lines().table);
        if (renamed
            && !c.select(QStringLiteral("SELECT EmpNum FROM tbcEmployeeServiceRecord WHERE ") + lineCondition(v.at(1)),
                     lineKey(v.at(0), v.at(1), v.at(4)))
                    .eof())
            throw Db::Error(takenText(a.text(1)) + QStringLiteral(" Nothing was saved."), Db::Error::Kind::Duplicate);
        QStringList sets;
        for (int i = 1; i < kLongForm; ++i)
            sets << lines().save.arguments.at(i) + QStringLiteral(" = ?");
        QVariantList binds = v.mid(1);
        binds << opened;
        if (c.exec(QStringLiteral("UPDATE tbcEmployeeServiceRecord SET ") + sets.join(QStringLiteral(", "))
                    + QStringLiteral(" WHERE ") + lineCondition(a.date(kLongForm)),
                binds)
            == 0)
            throw Db::Error(openedGoneText(QStringLiteral("service record line")), Db::Error::Kind::RowGone);
        return Db::Recordset();
    }
    if (count == kShortForm) {
        QStringList sets;
        QVariantList binds;
        for (const int i : kShortFormUpdates) {
            sets << lines().save.arguments.at(i) + QStringLiteral(" = ?");
            binds << v.at(i);
        }
        binds << lineKey(v.at(0), v.at(1), v.at(4));
        // The short form carries no allowance or detail rates (it sends zeros for them)
        // and no remark or end status: a line it updates keeps those as the entry window
        // saved them.
        if (c.exec(QStringLiteral("UPDATE tbcEmployeeServiceRecord SET ") + sets.join(QStringLiteral(", "))
                    + QStringLiteral(" WHERE ") + lineCondition(v.at(1)),
                binds)
            > 0)
            return Db::Recordset();
    }
    if (count == kLongForm) {
        // An added line may not take the name (start date and rate) of a line that is
        // there: it would be saved beside it, and the delete could not tell them apart.
        // Two clerks adding at once add one after the other.
        c.lockForReplace(lines().table);
        if (!c.select(QStringLiteral("SELECT EmpNum FROM tbcEmployeeServiceRecord WHERE ") + lineCondition(v.at(1)),
                  lineKey(v.at(0), v.at(1), v.at(4)))
                 .eof())
            throw Db::Error(takenText(a.text(1)), Db::Error::Kind::Duplicate);
    }
    const QStringList columns = lines().save.arguments.mid(0, count);
    c.exec(QStringLiteral("INSERT INTO tbcEmployeeServiceRecord (%1) VALUES (%2)")
               .arg(columns.join(QStringLiteral(", ")), QStringList(count, QStringLiteral("?")).join(QLatin1Char(','))),
        v);
    return Db::Recordset();
}

} // namespace

TableDeclaration serviceRecordTable()
{
    using T = Column::Type;
    TableDeclaration t;
    t.table = QStringLiteral("tbcEmployeeServiceRecord");
    t.columns = {{QStringLiteral("LineId"), T::Serial}, {QStringLiteral("EmpNum"), T::Text, 20},
        {QStringLiteral("DateStart"), T::Date}, {QStringLiteral("DateEnd"), T::Date},
        {QStringLiteral("PositionCode"), T::Text, 20}, {QStringLiteral("AnnualRate"), T::Money},
        {QStringLiteral("SalaryCycleCode"), T::Text, 20}, {QStringLiteral("Allowance"), T::Money},
        {QStringLiteral("AllowanceCycleCode"), T::Text, 20}, {QStringLiteral("EmploymentTypeCode"), T::Text, 20},
        {QStringLiteral("CompanyCode"), T::Text, 20}, {QStringLiteral("RemarksCode"), T::Text, 20}};
    for (const char *name :
        {"MonthlyRate", "Longevity", "HazardPay", "PERA", "AddCom", "Laundry", "Subsistence", "Masteral"})
        t.columns << Column{QLatin1String(name), T::Money};
    t.columns << Column{QStringLiteral("SourceMark"), T::Text, 1} << Column{QStringLiteral("EncodedBy"), T::Text, 20}
              << Column{QStringLiteral("DepartmentCode"), T::Text, 20}
              << Column{QStringLiteral("Remarks"), T::Text, 250} << Column{QStringLiteral("EndStatus"), T::Text, 60};
    t.indexes = {{QStringLiteral("ixEmployeeServiceRecord"), {QStringLiteral("EmpNum"), QStringLiteral("DateStart")}}};
    // The save (every column after the line number, in order) and the delete (a line by
    // its employee, start date and annual rate) are written out below.
    t.save.name = QStringLiteral("sp_SaveEmployeeServiceRecord");
    for (const Column &c : t.columns.mid(1))
        t.save.arguments << c.name;
    t.remove = {QStringLiteral("sp_DeleteEmployeeServiceRecord"),
        {QStringLiteral("EmpNum"), QStringLiteral("DateStart"), QStringLiteral("AnnualRate")}, {}};
    return t;
}

QStringList serviceRecordTableStatements()
{
    return serviceRecordTable().createStatements()
        + QStringList{QStringLiteral("INSERT INTO tbcPayCycle (Code, Description) SELECT 'A', 'Annual'"
                                     " WHERE NOT EXISTS (SELECT 1 FROM tbcPayCycle WHERE Code = 'A')")};
}

void registerServiceRecordProcedures(Registry &registry)
{
    registry.addRead(QStringLiteral("sp_GetEmployeeServiceRecord"), 1, [](Db::Connection &c, const Args &a) {
        // Columns 0 to 23 as the list and the entry window read them: descriptions in
        // place of codes (the code itself when the code table has lost it), the
        // department as its code, 21 and 22 the designation and status the list shows;
        // 24 the line's version, which a correction claims.
        return c.select(
            QStringLiteral("SELECT r.EmpNum AS EmpNum, mdy(r.DateStart) AS StartDate, mdy(r.DateEnd) AS EndDate,"
                           " COALESCE(p.Description, r.PositionCode, '') AS Position, r.AnnualRate AS AnnualRate,"
                           " COALESCE(sc.Description, r.SalaryCycleCode, '') AS SalaryCycle, r.Allowance AS Allowance,"
                           " COALESCE(ac.Description, r.AllowanceCycleCode, '') AS AllowanceCycle,"
                           " COALESCE(t.Description, r.EmploymentTypeCode, '') AS EmploymentType,"
                           " COALESCE(co.Description, r.CompanyCode, '') AS Company,"
                           " COALESCE(x.Description, r.RemarksCode, '') AS ServiceRemark, r.MonthlyRate AS MonthlyRate,"
                           " r.Longevity AS Longevity, r.HazardPay AS HazardPay, r.PERA AS PERA, r.AddCom AS AddCom,"
                           " r.Laundry AS Laundry, r.Subsistence AS Subsistence, r.Masteral AS Masteral,"
                           " COALESCE(r.EndStatus, '') AS EndStatus, COALESCE(r.DepartmentCode, '') AS Department,"
                           " COALESCE(p.Description, r.PositionCode, '') AS Designation,"
                           " COALESCE(t.Description, r.EmploymentTypeCode, '') AS Status,"
                           " COALESCE(r.Remarks, '') AS Remarks, r.RowVersion AS RowVersion"
                           " FROM tbcEmployeeServiceRecord r"
                           " LEFT JOIN tbcPosition p ON p.Code = r.PositionCode"
                           " LEFT JOIN tbcPayCycle sc ON sc.Code = r.SalaryCycleCode"
                           " LEFT JOIN tbcPayCycle ac ON ac.Code = r.AllowanceCycleCode"
                           " LEFT JOIN tbcEmployType t ON t.Code = r.EmploymentTypeCode"
                           " LEFT JOIN tbcCompany co ON co.Code = r.CompanyCode"
                           " LEFT JOIN tbcSerRemarks x ON x.Code = r.RemarksCode"
                           " WHERE r.EmpNum = ? ORDER BY r.DateStart, r.LineId"),
            {a.text(0).trimmed()});
    });
    registry.addWrite(lines().save.name, kShortForm, kCorrectionForm, save);
    registry.addWrite(lines().remove.name, int(lines().remove.arguments.size()), [](Db::Connection &c, const Args &a) {
        const QVariant start = a.date(1);
        if (c.exec(QStringLiteral("DELETE FROM tbcEmployeeServiceRecord WHERE ") + lineCondition(start),
                lineKey(a.text(0).trimmed(), start, a.money(2)))
            == 0)
            throw Db::Error(
                QStringLiteral("The service record line of '%1' starting %2 is not in the list.")
                    .arg(a.text(0).trimmed(), a.text(1).isEmpty() ? QStringLiteral("(no date)") : a.text(1)),
                Db::Error::Kind::RowGone);
        return Db::Recordset();
    });
}

} // namespace Server
