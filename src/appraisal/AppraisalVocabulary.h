#pragma once

#include <QString>
#include <QStringList>

// The fixed texts of an appraisal: ratings and their levels, the promotion-potential
// scale, the raters, the move types and the readiness of a recommended position.
namespace Appraisal {

// The ratings the rating lists offer, in their order: "5" .. "1", "NA".
const QStringList &ratings();
// The level of a rating: "Exceptional" .. "Marginal"; any other text "Not applicable".
QString levelOf(const QString &rating);

// One step of the promotion-potential scale (Part III).
struct PotentialStep {
    QString value; // "5" .. "1"
    QString name; // "Very High Potential", ...
    QString definition; // what is saved
    QString shownDefinition; // the label beside the option
    QString caption; // the option's caption
};
// Five steps, "5" first.
const QList<PotentialStep> &potentialScale();
// The index of the step whose value is `value`, -1 for none.
int potentialIndex(const QString &value);

// The rater kinds; the last, "Others", is typed by the user.
const QStringList &raterCaptions();

// The move types of a recommended position: caption = saved text.
const QStringList &moveTypes();
// The readiness options: captions, and the texts written and saved (the third differs).
const QStringList &readinessCaptions();
const QStringList &readinessTexts();

// The performance scale and the move-type definitions of the details area.
struct ScaleLine {
    QString value;
    QString level;
    QString definition;
};
const QList<ScaleLine> &performanceScale();
struct MoveDefinition {
    QString name;
    QString definition;
};
const QList<MoveDefinition> &moveDefinitions();

} // namespace Appraisal
