#pragma once

#include "appraisal/GridTable.h"

namespace Appraisal {

// Part V of an appraisal: the numbered training and development plans. Columns:
// 0 priority (the row number), 1 the plan. Once a plan is entered the grid ends in an
// empty row that waits for the next one.
class TrainingPlanGrid : public GridTable {
public:
    TrainingPlanGrid();

    void reset();
    // Add / Edit: the text goes into the current row (the empty last row, or a row
    // clicked before); a new empty row follows when the last row was filled. False
    // for an empty text, which changes nothing.
    bool addOrEdit(const QString &plan);
    // Delete, without a question: the current row goes and the rows below move up;
    // the only row, or the last, is emptied instead.
    void deleteCurrent();
};

} // namespace Appraisal
