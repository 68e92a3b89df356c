/*
 * Builds the evaluation badge by handing AlertBadge its label, caption, alignment, placement
 * numbers, cycle, category and list caption.
 */
#include "employee/frmEvaluation.h"

frmEvaluation::frmEvaluation()
    : AlertBadge({QStringLiteral("lblEvaluation"), QStringLiteral(" For Evaluation"), Qt::AlignHCenter, 2040,
        2040 + 180, &cycleA(), QStringLiteral("EVALUATION"), QStringLiteral("LIST OF EMPLOYEES FOR EVALUATION")})
{
}
