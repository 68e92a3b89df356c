/*
 * Runs the skills grid's keyboard flow, where only the rating and comments columns take input.
 * enterRating writes the rating with its level and moves to the comments. enterText then moves to
 * the next row's rating, so the user walks down the grid rating each skill.
 */
#include "appraisal/SkillGrid.h"

#include "appraisal/AppraisalVocabulary.h"
#include "platform/core/Convert.h"

namespace Appraisal {

namespace {
enum Column { Number = 0, Rating = 3, Level = 4, Comments = 5 };
} // namespace

SkillGrid::SkillGrid()
    : GridTable({QStringLiteral(" "), QStringLiteral("TECHNICAL SKILL"), QStringLiteral("DESCRIPTION"),
                    QStringLiteral("RATING"), QStringLiteral("LEVEL"), QStringLiteral("COMMENTS and SUGGESTION")},
        1)
{
}

Editor SkillGrid::click() const
{
    // Columns 0 to 2 come from the skill set and take no input.
    if (col() < Rating)
        return Editor::HideText;
    return next();
}

Editor SkillGrid::next() const
{
    switch (col()) {
    case Rating:
        return Editor::Rating;
    case Comments:
        return Editor::Text;
    default:
        return Editor::None;
    }
}

bool SkillGrid::enterRating(const QString &rating)
{
    if (rating.isEmpty())
        return false;
    setText(row(), Rating, rating);
    setText(row(), Level, levelOf(rating));
    setCol(Comments);
    return true;
}

Editor SkillGrid::enterText(const QString &value)
{
    setText(row(), col(), value);
    // On the last row the cell stays on the comments, so next() opens the text editor again.
    if (col() == Comments && !isLastRow(row()))
        setCurrent(row() + 1, Rating);
    return next();
}

bool SkillGrid::lastNumberIs21() const
{
    // An empty or non-numeric number gives no value, and so false.
    const auto number = Core::toNumber(text(rows() - 1, Number));
    return number && *number == 21.0;
}

} // namespace Appraisal
