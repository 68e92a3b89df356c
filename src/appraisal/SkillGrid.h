#pragma once

#include "appraisal/GridTable.h"

namespace Appraisal {

// Part II of an appraisal: the technical skills of the appraisal type, each rated.
// Columns: 0 skill number, 1 technical skill, 2 description (the three from the skill
// set, not editable), 3 rating, 4 level, 5 comments and suggestion.
class SkillGrid : public GridTable {
public:
    SkillGrid();

    // The editor a click opens: 3 the rating list, 5 text; 0 to 2 hide the text editor.
    Editor click() const;
    // The editor of the current cell after an Enter: 3 the rating list, 5 text.
    Editor next() const;
    // Enter in the rating list; false for an empty choice (nothing written).
    bool enterRating(const QString &rating);
    // Enter in the comments editor: the text goes into the current cell; from the
    // comments of a row that is not the last, on to the next row's rating.
    Editor enterText(const QString &text);
    // Whether the number of the last row reads as 21 (an empty or non-numeric number
    // does not).
    bool lastNumberIs21() const;
};

} // namespace Appraisal
