/*
 * Keeps the three recommended positions of Part IV. submit writes a complete entry into the
 * current row only after a duplicate check and, for a filled row, a question, then moves the
 * current row on and wraps around. entryOf reads a row back only when its move type and readiness
 * are known option texts.
 */
#include "appraisal/PlacementGrid.h"

#include "appraisal/AppraisalVocabulary.h"

namespace Appraisal {

namespace {
constexpr int kRows = 3;
enum Column { Number = 0, Position = 1, MoveType = 2, Readiness = 3 };
} // namespace

PlacementGrid::PlacementGrid()
    : GridTable({QStringLiteral(" "), QStringLiteral("POSITION"), QStringLiteral("RATING /DEFINITION"),
                    QStringLiteral("RECOMMENDED DATE")},
        kRows)
{
}

void PlacementGrid::reset()
{
    load({});
    // Row 0 plus rows 1 to 3, the only rows submit writes.
    setRows(kRows + 1);
}

PlacementGrid::Outcome PlacementGrid::submit(
    const PlacementEntry &entry, const std::function<bool(int row)> &confirmChange)
{
    if (entry.position.isEmpty() || entry.moveType.isEmpty() || entry.readiness.isEmpty())
        return Outcome::Ignored;
    const int r = row();
    // Positions are compared as exact text, and the current row is skipped, so resubmitting a
    // row's own position is not a duplicate.
    for (int other = 1; other < rows(); ++other) {
        if (other != r && text(other, Position) == entry.position)
            return Outcome::Duplicate;
    }
    // confirmChange is asked only when the row already holds a position.
    const bool write = text(r, Position).isEmpty() || confirmChange(r);
    if (write) {
        setText(r, Number, QString::number(r));
        setText(r, Position, entry.position);
        setText(r, MoveType, entry.moveType);
        setText(r, Readiness, entry.readiness);
    }
    // The row moves on even after Declined. With rows 4, row 3 wraps to row 1.
    setCurrent(r >= rows() - 1 ? 1 : r + 1, Position);
    return write ? Outcome::Written : Outcome::Declined;
}

PlacementEntry PlacementGrid::entryOf(int row) const
{
    PlacementEntry entry{text(row, Position), text(row, MoveType), text(row, Readiness)};
    // Any unknown option text returns an empty entry, not a partial one.
    if (!moveTypes().contains(entry.moveType) || !readinessTexts().contains(entry.readiness))
        return {};
    return entry;
}

} // namespace Appraisal
