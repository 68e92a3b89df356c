/*
 * Serves the appraisal's fixed lists and scales. Each is built on first use in a function-local
 * static and returned by reference, so repeated calls cost nothing and give the same object.
 * levelOf and potentialIndex read ratings() and potentialScale() by position. Reordering either
 * list therefore changes which level a rating gets or which index a scale step has. The window
 * uses the same indices as button-group ids.
 */
#include "appraisal/AppraisalVocabulary.h"

namespace Appraisal {

const QStringList &ratings()
{
    // The order is meaningful: levelOf maps indices 0 to 4 onto its five levels, and "NA" at index
    // 5 falls outside them.
    static const QStringList list{QStringLiteral("5"), QStringLiteral("4"), QStringLiteral("3"), QStringLiteral("2"),
        QStringLiteral("1"), QStringLiteral("NA")};
    return list;
}

QString levelOf(const QString &rating)
{
    static const QStringList levels{QStringLiteral("Exceptional"), QStringLiteral("Above Standard"),
        QStringLiteral("Standard"), QStringLiteral("Below Standard"), QStringLiteral("Marginal")};
    // Worked example: "3" is at index 2, so it gives "Standard". "NA" gives 5, which is past the
    // levels. An unknown or empty text gives -1. Both of these last cases end as "Not applicable".
    const int index = ratings().indexOf(rating);
    if (index >= 0 && index < levels.size())
        return levels.at(index);
    return QStringLiteral("Not applicable");
}

const QList<PotentialStep> &potentialScale()
{
    // Each step holds its value, name, saved definition, shown definition and option caption, in
    // that order. The saved and shown definitions are not always the same text, so what is saved
    // must come from definition and never from the label.
    static const QList<PotentialStep> steps{
        {QStringLiteral("5"), QStringLiteral("Very High Potential"),
            QStringLiteral("Demonstrates exceptional capability; will probably be in top management. "),
            QStringLiteral("Demonstrates exceptional capability; will probably be in top management."),
            QStringLiteral("   5                        Very High Potential     ")},
        {QStringLiteral("4"), QStringLiteral("High Potential"),
            QStringLiteral("Demonstrates greater capability for advancement compared to peers: promotable at least "
                           "two levels"),
            QStringLiteral("Demonstrates greater capability for advancement compared to peers: promotable at least "
                           "two levels"),
            QStringLiteral("   4                        High Potential")},
        {QStringLiteral("3"), QStringLiteral("Good Potential"),
            QStringLiteral("Demonstrates capability for advancement: promotable at least one level"),
            QStringLiteral("Demonstrates capacity for advancement: promotable at least one level"),
            QStringLiteral("   3                        Good Potential")},
        {QStringLiteral("2"), QStringLiteral("Limited Potential"),
            QStringLiteral("Demonstrates capacity for advancement; performs present assignment but maybe at ceiling "
                           "of growth"),
            QStringLiteral("Demonstrates capacity for advancement; performs present assignment but maybe at ceiling "
                           "of growth"),
            QStringLiteral("   2                        Limited Potential")},
        {QStringLiteral("1"), QStringLiteral("Better Utilization Indicated"),
            QStringLiteral("Demonstrates questiobable capacity for advancement; capabilities may be better utilized "
                           "in another position"),
            QStringLiteral("Demonstrates questionable capacity for advancement; capabilities may be better utilized "
                           "in another position"),
            QStringLiteral("  1                         Better Utilization Indicated")},
    };
    return steps;
}

// A linear search over the steps that returns the first match. An empty value, like any text not
// on the scale, gives -1.
int potentialIndex(const QString &value)
{
    for (int i = 0; i < potentialScale().size(); ++i) {
        if (potentialScale().at(i).value == value)
            return i;
    }
    return -1;
}

const QStringList &raterCaptions()
{
    // raterChosen treats indices below 3 as fixed captions and index 3 as the typed rater, so
    // "Others" must stay fourth.
    static const QStringList list{QStringLiteral("Unit Head Appraisal"), QStringLiteral("Peer Appraisal"),
        QStringLiteral("Self Appraisal"), QStringLiteral("Others")};
    return list;
}

const QStringList &moveTypes()
{
    // This one list gives both the option captions and the texts written to the move-type box, so
    // renaming a caption also changes what is saved.
    static const QStringList list{QStringLiteral("Developmental"), QStringLiteral("Promotion"),
        QStringLiteral("Lateral"), QStringLiteral("Demotion")};
    return list;
}

const QStringList &readinessCaptions()
{
    // Must keep the same count and order as readinessTexts(), because the option at index i writes
    // readinessTexts().at(i).
    static const QStringList list{QStringLiteral("Now"), QStringLiteral("Within 6 months"),
        QStringLiteral("Between 6-12 months"), QStringLiteral("Between 1-2 years"),
        QStringLiteral("More than 2 years")};
    return list;
}

const QStringList &readinessTexts()
{
    // The third text is what the office's saved appraisals hold, spelling included.
    static const QStringList list{QStringLiteral("Now"), QStringLiteral("Within 6 months"),
        QStringLiteral("Betweeen 6-12 months"), QStringLiteral("Between 1-2 years"),
        QStringLiteral("More than 2 years")};
    return list;
}

const QList<ScaleLine> &performanceScale()
{
    static const QList<ScaleLine> lines{
        {QStringLiteral("5"), QStringLiteral("Exceptional Performance"),
            QStringLiteral("Results achieved far exceed the expectations of the job")},
        {QStringLiteral("4"), QStringLiteral("Above Standard Performance"),
            QStringLiteral("Results exceed the expectations")},
        {QStringLiteral("3"), QStringLiteral("Standard Performance"),
            QStringLiteral("Fully met exceed the expectations in all key areas of the job")},
        {QStringLiteral("2"), QStringLiteral("Below Standard Performance"),
            QStringLiteral("Did not fully meet expectations")},
        {QStringLiteral("1"), QStringLiteral("Marginal Performance"), QStringLiteral("Far below expectations")},
    };
    return lines;
}

const QList<MoveDefinition> &moveDefinitions()
{
    // Shown beside the move types in the details area under Part IV, in the same order as
    // moveTypes().
    static const QList<MoveDefinition> list{
        {QStringLiteral("Developmental"),
            QStringLiteral("Involves progressive training and timeframe as pre-requisite for future movement.")},
        {QStringLiteral("Promotion"),
            QStringLiteral("Involves increase in level, significant responsibility and authority bearing higher rank "
                           "and category.")},
        {QStringLiteral("Lateral"),
            QStringLiteral("Is personnel movement from one organizational unit to another in the same rank and "
                           "category.")},
        {QStringLiteral("Demotion"),
            QStringLiteral("Involves decrease in level, significant responsibility and authority.")},
    };
    return list;
}

} // namespace Appraisal
