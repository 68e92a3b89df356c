#pragma once

#include "appraisal/GridTable.h"

#include <functional>

namespace Appraisal {

// Part I of an appraisal: the job descriptions, each rated, closed by the overall row.
// Columns: 0 number, 1 job description, 2 rating, 3 level, 4 end result and comments.
// The overall row, once the user has finished the job rows, is the last row, with
// overallCaption() in column 1 and overallComments() in column 4.
//
// The class holds the rows and the rules of the keyboard flow, the rows' insertion and
// removal and the overall-rating check; it returns which editor the window opens next.
class JobDescriptionGrid : public GridTable {
public:
    static QString overallCaption() { return QStringLiteral("OVERALL PERFORMANCE RATING"); }
    static QString overallComments() { return QStringLiteral("OVERALL RESULTS AND COMMENTS"); }

    // A question to the user; true for Yes.
    using Ask = std::function<bool()>;

    // lastRowDescriptionEditable false: the click routine opens no editor on the
    // description cell of the last row (the staff window's rule).
    explicit JobDescriptionGrid(bool lastRowDescriptionEditable = true);

    // Back to the start: the heading and one empty row.
    void reset();
    bool hasOverallRow() const;

    // The editor of a column: 1 and 4 text, 2 the rating list.
    static Editor editorOf(int col);
    // The click routine: row 1 shows its number "1", then the editor of the current cell.
    Editor click();

    // Enter in the text editor with its text. `askAnother` answers "Enter another job
    // description?", asked on the end result of a described row.
    Editor enterText(const QString &text, const Ask &askAnother);
    // Enter in the rating list: false for an empty choice (nothing written, the list
    // opens again); otherwise the rating and its level are written and the end result
    // is next.
    bool enterRating(const QString &rating);
    // Yes to "Enter another job description?": a job row before the overall row, or the
    // overall row made.
    void addRow();
    // The Delete key on the grid.
    Editor deleteKey();

    // The Add button: the first row without a description is made current; without
    // one, an empty row goes in at the current row.
    Editor add();
    // The Delete button. `askAll` answers "Are you sure you want to delete all the
    // records?" (at most one job row and the overall row), `askOne` "Are you sure you
    // want to delete this schedule?". Nothing, when the answer is No.
    Editor deleteButton(const Ask &askAll, const Ask &askOne);

    // The save's first step: a current row without description goes as the Delete key
    // takes it. True when it did.
    bool dropBlankCurrentRow();
    // Whether the first row holds a description while the last row lacks its rating or
    // level: then the overall performance is not rated.
    bool overallRatingMissing() const;

private:
    bool m_lastRowDescriptionEditable;
};

} // namespace Appraisal
