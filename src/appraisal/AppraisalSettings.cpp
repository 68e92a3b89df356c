/*
 * Gives the two fixed settings sets. Each is built on the first call and returned by reference, so
 * a caller may keep the reference for as long as the program runs.
 */
#include "appraisal/AppraisalSettings.h"

namespace Appraisal {

const AppraisalSettings &managerAppraisal()
{
    // The values follow AppraisalSettings' field order: caption, designed width and height in
    // twips, top divisor, then the flags and captions.
    static const AppraisalSettings settings{
        QStringLiteral("Manager Appraisal"),
        13590,
        10575,
        2,
        true,
        true,
        QStringLiteral("Show Scale Details"),
        QStringLiteral("Hide Scale Details"),
        true,
        true,
        true,
    };
    return settings;
}

const AppraisalSettings &staffAppraisal()
{
    static const AppraisalSettings settings{
        QStringLiteral("Workforce / Staff Appraisal"),
        13575,
        10620,
        4,
        false,
        false,
        QStringLiteral("Show Details"),
        QStringLiteral("Hide Details"),
        false,
        false,
        false,
    };
    return settings;
}

} // namespace Appraisal
