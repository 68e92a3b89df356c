#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace Appraisal {

class JobDescriptionGrid;
class SkillGrid;
class PlacementGrid;
class TrainingPlanGrid;

// The identifying header of an appraisal, as its boxes hold it.
struct AppraisalHeader {
    QString periodFrom; // the review-period boxes' displayed text, "MM/dd/yyyy"
    QString periodTo;
    QString employeeName;
    QString employeeNumber;
    QString position;
    QString unit;
    QString managerName;
    QString managerTitle;
    QString department;
    QString basicPurpose;
    QString evaluator;
    QString rater;
};

// Part III: the chosen step of the promotion-potential scale (all empty when none).
struct PromotionPotential {
    QString value;
    QString name;
    QString definition;
};

// What the checks before a save found, in the order they run.
enum class SaveCheck {
    Passed,
    OverallRatingMissing, // Part I has a description and the overall row no rating or level
    HeaderIncomplete, // review period, I.D number, evaluator, position or name empty
    InvalidDate, // a review-period box holds no date
    PeriodOutOfOrder, // the end of the review period is not after its start
};

SaveCheck checkAppraisal(const AppraisalHeader &header, const JobDescriptionGrid &jobs);
// A review-period box with nothing typed: blank or only the mask's open places.
bool isBlankDate(const QString &text);

// The rows of a save, in the order they are written: every row of Part I, of Part II,
// the one row of Part III, the rows of Part IV and of Part V. Each row holds the 33
// values of the save call in the declared save's order (Server::staffAppraisalTable()):
// the section "1".."5", the twelve header values and the section's own values each in
// its column's place, empty texts in the other sections' places.
QList<QStringList> saveRows(const AppraisalHeader &header, const JobDescriptionGrid &jobs, const SkillGrid &skills,
    const PromotionPotential &potential, const PlacementGrid &placements, const TrainingPlanGrid &training);

inline constexpr int kSaveValues = 33;

} // namespace Appraisal
