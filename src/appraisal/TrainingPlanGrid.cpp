/*
 * Keeps the numbered training plans. addOrEdit writes the current row, renumbers, and appends an
 * empty row when the last row was filled. deleteCurrent empties or removes the current row.
 */
#include "appraisal/TrainingPlanGrid.h"

namespace Appraisal {

namespace {
enum Column { Priority = 0, Plan = 1 };
} // namespace

TrainingPlanGrid::TrainingPlanGrid()
    : GridTable({QStringLiteral("Priority"), QStringLiteral("RECOMMENDED TRAINING AND DEVELOPMENT PLAN")}, 1)
{
}

void TrainingPlanGrid::reset()
{
    load({});
}

bool TrainingPlanGrid::addOrEdit(const QString &plan)
{
    if (plan.isEmpty())
        return false;
    setText(row(), Plan, plan);
    renumber();
    // Filling the last row appends the empty row that waits for the next plan and makes it
    // current.
    if (isLastRow(row())) {
        appendRow();
        setRow(rows() - 1);
    }
    return true;
}

void TrainingPlanGrid::deleteCurrent()
{
    // With only row 1 below the heading, the row is cleared.
    if (rows() == 2) {
        clearCells(1, Priority, Plan);
    } else if (isLastRow(row())) {
        setText(row(), Plan, QString());
        setCol(Plan);
    } else {
        removeRowShiftingUp(row());
        renumber();
    }
}

} // namespace Appraisal
