#pragma once

#include "appraisal/GridTable.h"

#include <functional>

namespace Appraisal {

// What the Part IV entry holds: the position, the move type and the readiness.
struct PlacementEntry {
    QString position;
    QString moveType;
    QString readiness;

    bool operator==(const PlacementEntry &) const = default;
};

// Part IV of an appraisal: up to three recommended positions. Columns: 0 row number,
// 1 position, 2 move type, 3 readiness; always three rows, never added or removed.
class PlacementGrid : public GridTable {
public:
    enum class Outcome {
        Ignored, // part of the entry missing: nothing happens
        Duplicate, // another row holds the position: "Position is already recommended!"
        Written,
        Declined, // No to changing a filled row
    };

    PlacementGrid();

    void reset();
    // Add Position: the entry goes into the current row. `confirmChange(row)` answers
    // "Are you sure you want to change the position on record <row>?" for a filled
    // row. After Written or Declined the current row moves on (row 1 after row 3).
    Outcome submit(const PlacementEntry &entry, const std::function<bool(int row)> &confirmChange);
    // The entry a row click loads: the row's texts, or an empty entry when its move
    // type or readiness is not one of the option texts.
    PlacementEntry entryOf(int row) const;
};

} // namespace Appraisal
