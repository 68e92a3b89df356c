/*
 * Runs the keyboard flow of the job-description grid. Each handler writes cells through GridTable,
 * moves the current cell and returns the Editor the window opens next. Row 0 is the heading and
 * job rows start at row 1. Once the user answers "Enter another job description?", the overall row
 * is marked by overallCaption() in the description column and kept last: enterText and addRow
 * create it, and deleteKey and deleteButton empty it rather than remove it.
 */
#include "appraisal/JobDescriptionGrid.h"

#include "appraisal/AppraisalVocabulary.h"

namespace Appraisal {

namespace {
enum Column { Number = 0, Description = 1, Rating = 2, Level = 3, EndResult = 4 };
} // namespace

JobDescriptionGrid::JobDescriptionGrid(bool lastRowDescriptionEditable)
    : GridTable({QStringLiteral(" "), QStringLiteral("ACCOUNTABILITY or WORK (Job Description)"),
                    QStringLiteral("RATING"), QStringLiteral("LEVEL"), QStringLiteral("END RESULT and COMMENTS")},
        1)
    , m_lastRowDescriptionEditable(lastRowDescriptionEditable)
{
}

void JobDescriptionGrid::reset()
{
    load({});
}

bool JobDescriptionGrid::hasOverallRow() const
{
    // Only the last row's description text is compared, so any last row that holds the caption
    // counts.
    return text(rows() - 1, Description) == overallCaption();
}

Editor JobDescriptionGrid::editorOf(int col)
{
    switch (col) {
    case Description:
    case EndResult:
        return Editor::Text;
    case Rating:
        return Editor::Rating;
    default:
        return Editor::None;
    }
}

Editor JobDescriptionGrid::click()
{
    // Every click writes "1" into row 1's number, so the first row is numbered before anything is
    // typed.
    setText(1, Number, QStringLiteral("1"));
    // Under the staff rule, the last row's description opens no editor and the text editor is
    // hidden.
    if (!m_lastRowDescriptionEditable && col() == Description && isLastRow(row()))
        return Editor::HideText;
    return editorOf(col());
}

Editor JobDescriptionGrid::enterText(const QString &value, const Ask &askAnother)
{
    setText(row(), col(), value);
    // This is read after the write above, so a description entered just now already counts.
    const bool described = !text(row(), Description).isEmpty();
    switch (col()) {
    case Description:
        if (described)
            setCol(Rating);
        break;
    case EndResult:
        // An end result on a row without a description sends the user back to its description.
        if (!described) {
            setCol(Description);
        } else if (askAnother()) {
            addRow();
        } else {
            // No with a single job row (rows 2: heading and row 1) appends the overall row as row
            // 2, then returns to row 1's end result.
            if (rows() == 2 && !hasOverallRow()) {
                appendRow();
                setText(2, Description, overallCaption());
                setText(2, EndResult, overallComments());
                setRow(1);
            }
            setCol(EndResult);
        }
        break;
    default:
        break;
    }
    return editorOf(col());
}

bool JobDescriptionGrid::enterRating(const QString &rating)
{
    if (rating.isEmpty())
        return false;
    setText(row(), Rating, rating);
    setText(row(), Level, levelOf(rating));
    setCol(EndResult);
    return true;
}

void JobDescriptionGrid::addRow()
{
    const int r = row();
    const int n = rows();
    // The current row is the last. Without an overall row, two rows are appended: row n for the
    // next job and row n+1 for the overall row. For example, rows 2 and r 1 give new rows 2 and 3,
    // with the caption in row 3.
    if (n == r + 1) {
        if (!hasOverallRow()) {
            appendRow();
            appendRow();
            setText(n + 1, Description, overallCaption());
            setText(n + 1, EndResult, overallComments());
        }
    } else if (n == r + 2) {
        // The overall row becomes the new job row; a new overall row follows it.
        setText(n - 1, Description, QString());
        setText(n - 1, EndResult, QString());
        appendRow();
        setText(n, Number, QString::number(n));
        setText(n, Description, overallCaption());
        setText(n, EndResult, overallComments());
    }
    // A current row without a description keeps the current cell where it is, though rows may have
    // been appended above.
    if (text(r, Description).isEmpty())
        return;
    // This is the row just above the overall row. In the example above, rows 4 gives job row 2.
    const int jobRow = rows() - 2;
    setCurrent(jobRow, Description);
    setText(jobRow, Number, QString::number(jobRow));
}

Editor JobDescriptionGrid::deleteKey()
{
    const int r = row();
    // With only row 1 below the heading, that row is cleared from Number to Rating rather than
    // removed, and no editor opens.
    if (rows() == 2 && r == 1) {
        clearCells(1, Number, Rating);
        return Editor::None;
    }
    // The last row is emptied rather than removed, so the grid keeps its final row.
    if (isLastRow(r)) {
        clearCells(r, Number, EndResult);
        setCol(Description);
        return click();
    }
    // A middle row goes, the rows below move up, and the numbers are written again.
    removeRowShiftingUp(r);
    renumber();
    return click();
}

Editor JobDescriptionGrid::add()
{
    // Any row from row 1 on counts, including the last, when its description is blank.
    for (int r = 1; r < rows(); ++r) {
        if (text(r, Description).isEmpty()) {
            setCurrent(r, Description);
            return click();
        }
    }
    const int r = row();
    // Without a blank row, an empty row goes in at the current row and pushes it down.
    insertEmptyRow(r);
    renumber();
    setCurrent(r, Description);
    return click();
}

Editor JobDescriptionGrid::deleteButton(const Ask &askAll, const Ask &askOne)
{
    // Three rows or fewer means the heading, at most one job row and the overall row. Everything
    // is cut back to the heading and one empty row.
    if (rows() <= 3) {
        if (!askAll())
            return Editor::None;
        clearCells(row(), Description, EndResult);
        setRows(2);
        setCol(Number);
        // The editor this click returns is ignored; it runs to write row 1's number, and the text
        // editor is hidden instead.
        click();
        return Editor::HideText;
    }
    if (!askOne())
        return Editor::None;
    if (isLastRow(row())) {
        clearCells(row(), Number, EndResult);
        setCol(Description);
    } else {
        removeRowShiftingUp(row());
        renumber();
    }
    return click();
}

bool JobDescriptionGrid::dropBlankCurrentRow()
{
    if (!text(row(), Description).isEmpty())
        return false;
    deleteKey();
    return true;
}

bool JobDescriptionGrid::overallRatingMissing() const
{
    // With no first description there is nothing to rate, so nothing counts as missing.
    if (text(1, Description).isEmpty())
        return false;
    const int last = rows() - 1;
    return text(last, Level).isEmpty() || text(last, Rating).isEmpty();
}

} // namespace Appraisal
