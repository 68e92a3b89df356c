/*
 * Checks an appraisal's header before a save and turns the window's grids into the rows the save
 * call takes. row() places each value by looking up its column name in the declared save's
 * argument list, so the order of the values comes from Server::staffAppraisalTable() and not from
 * this code. saveRows() calls row() once per data row, section by section, and each call fills the
 * same twelve header values again.
 */
#include "appraisal/AppraisalRecord.h"

#include "appraisal/JobDescriptionGrid.h"
#include "appraisal/PlacementGrid.h"
#include "appraisal/SkillGrid.h"
#include "appraisal/TrainingPlanGrid.h"
#include "platform/core/Convert.h"
#include "server/AppraisalProcedures.h"
#include "server/Schema.h"
#include "server/TableDeclaration.h"

namespace Appraisal {

namespace {

// A save row: every value in the place the declared save gives its column; the section,
// the header and the section's own values (the rest empty).
QStringList row(int section, const AppraisalHeader &h, const QStringList &own)
{
    // Built on the first call and kept; every row has as many places as the save has arguments.
    static const Server::TableDeclaration appraisals = Server::staffAppraisalTable();
    const QStringList &arguments = appraisals.save.arguments;
    QStringList values(arguments.size());
    const auto put = [&values, &arguments](const QString &column, const QString &value) {
        // A column the save does not list trips the assertion in debug builds; in other builds the
        // value is dropped and its place stays empty.
        const qsizetype at = arguments.indexOf(column);
        Q_ASSERT_X(at >= 0, "Appraisal::row", "a value of a column the save does not take");
        if (at >= 0)
            values[at] = value;
    };
    put(QStringLiteral("Section"), QString::number(section));
    put(QStringLiteral("Empnum"), h.employeeNumber);
    put(QStringLiteral("PeriodFrom"), h.periodFrom);
    put(QStringLiteral("PeriodTo"), h.periodTo);
    put(QStringLiteral("EmployeeName"), h.employeeName);
    put(QStringLiteral("Position"), h.position);
    put(QStringLiteral("Unit"), h.unit);
    put(QStringLiteral("ManagerName"), h.managerName);
    put(QStringLiteral("ManagerTitle"), h.managerTitle);
    put(QStringLiteral("Department"), h.department);
    put(QStringLiteral("BasicPurpose"), h.basicPurpose);
    put(QStringLiteral("Evaluator"), h.evaluator);
    put(QStringLiteral("Rater"), h.rater);
    // Own values are matched to the section's columns by position and stop at the shorter list:
    // three values for a four-column section leave the fourth place empty, and a fifth value for
    // that section is dropped.
    const QStringList &columns = Server::appraisalSectionColumns(section);
    for (qsizetype i = 0; i < own.size() && i < columns.size(); ++i)
        put(columns.at(i), own.at(i));
    return values;
}

} // namespace

bool isBlankDate(const QString &text)
{
    // Any character other than '-', '/' or whitespace counts as typed, and an empty text is blank.
    // For example, "  /  /    " is blank, while "1 /  /    " is not.
    for (const QChar c : text) {
        if (c != u'-' && c != u'/' && !c.isSpace())
            return false;
    }
    return true;
}

SaveCheck checkAppraisal(const AppraisalHeader &h, const JobDescriptionGrid &jobs)
{
    // The checks run in the order of SaveCheck, and only the first failure is reported.
    if (jobs.overallRatingMissing())
        return SaveCheck::OverallRatingMissing;
    if (isBlankDate(h.periodTo) || isBlankDate(h.periodFrom) || h.evaluator.isEmpty() || h.position.isEmpty()
        || h.employeeName.isEmpty() || h.employeeNumber.isEmpty()) {
        return SaveCheck::HeaderIncomplete;
    }
    const auto from = Core::toDate(h.periodFrom);
    const auto to = Core::toDate(h.periodTo);
    // A text that Core::toDate cannot read counts as no date.
    if (!from || !to)
        return SaveCheck::InvalidDate;
    // Equal dates fail too, because the end must be strictly later than the start.
    if (*to <= *from)
        return SaveCheck::PeriodOutOfOrder;
    return SaveCheck::Passed;
}

QList<QStringList> saveRows(const AppraisalHeader &header, const JobDescriptionGrid &jobs, const SkillGrid &skills,
    const PromotionPotential &potential, const PlacementGrid &placements, const TrainingPlanGrid &training)
{
    QList<QStringList> rows;
    for (const QStringList &cells : jobs.dataRows())
        rows.append(row(1, header, cells));
    for (const QStringList &cells : skills.dataRows())
        rows.append(row(2, header, cells));
    // Part III always gives exactly one row, even when no step is chosen and its three values are
    // empty.
    rows.append(row(3, header, {potential.value, potential.name, potential.definition}));
    for (const QStringList &cells : placements.dataRows())
        rows.append(row(4, header, cells));
    for (const QStringList &cells : training.dataRows())
        rows.append(row(5, header, cells));
    return rows;
}

} // namespace Appraisal
