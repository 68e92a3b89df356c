#include "appraisal/AppraisalRecord.h"

#include "appraisal/JobDescriptionGrid.h"
#include "appraisal/PlacementGrid.h"
#include "appraisal/SkillGrid.h"
#include "appraisal/TrainingPlanGrid.h"
#include "platform/core/Convert.h"

namespace Appraisal {

namespace {

// Where each section's own values start among the 33 (0-based).
constexpr int kJobStart = 13;
constexpr int kSkillStart = 18;
constexpr int kPotentialStart = 24;
constexpr int kPlacementStart = 27;
constexpr int kTrainingStart = 31;

QStringList headerValues(int section, const AppraisalHeader &h)
{
    QStringList values{QString::number(section), h.employeeNumber, h.periodFrom, h.periodTo, h.employeeName, h.position,
        h.unit, h.managerName, h.managerTitle, h.department, h.basicPurpose, h.evaluator, h.rater};
    while (values.size() < kSaveValues)
        values.append(QString());
    return values;
}

QStringList row(int section, const AppraisalHeader &h, int start, const QStringList &own)
{
    QStringList values = headerValues(section, h);
    for (int i = 0; i < own.size(); ++i)
        values[start + i] = own.at(i);
    return values;
}

} // namespace

bool isBlankDate(const QString &text)
{
    for (const QChar c : text) {
        if (c != u'-' && c != u'/' && !c.isSpace())
            return false;
    }
    return true;
}

SaveCheck checkAppraisal(const AppraisalHeader &h, const JobDescriptionGrid &jobs)
{
    if (jobs.overallRatingMissing())
        return SaveCheck::OverallRatingMissing;
    if (isBlankDate(h.periodTo) || isBlankDate(h.periodFrom) || h.evaluator.isEmpty() || h.position.isEmpty()
        || h.employeeName.isEmpty() || h.employeeNumber.isEmpty()) {
        return SaveCheck::HeaderIncomplete;
    }
    const auto from = Core::toDate(h.periodFrom);
    const auto to = Core::toDate(h.periodTo);
    if (!from || !to)
        return SaveCheck::InvalidDate;
    if (*to <= *from)
        return SaveCheck::PeriodOutOfOrder;
    return SaveCheck::Passed;
}

QList<QStringList> saveRows(const AppraisalHeader &header, const JobDescriptionGrid &jobs, const SkillGrid &skills,
    const PromotionPotential &potential, const PlacementGrid &placements, const TrainingPlanGrid &training)
{
    QList<QStringList> rows;
    for (const QStringList &cells : jobs.dataRows())
        rows.append(row(1, header, kJobStart, cells));
    for (const QStringList &cells : skills.dataRows())
        rows.append(row(2, header, kSkillStart, cells));
    rows.append(row(3, header, kPotentialStart, {potential.value, potential.name, potential.definition}));
    for (const QStringList &cells : placements.dataRows())
        rows.append(row(4, header, kPlacementStart, cells));
    for (const QStringList &cells : training.dataRows())
        rows.append(row(5, header, kTrainingStart, cells));
    return rows;
}

} // namespace Appraisal
