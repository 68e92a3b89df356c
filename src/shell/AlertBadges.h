#pragma once

namespace Shell {

// The three alert badges of the main window, each paired with its alert count.
enum class Badge { ExpiringContract, Evaluation, ExpiringPRC };

// Takes the badge's count; shows the badge when it is not 0, closes it when it is 0.
// A count the database cannot give leaves the badge as it was; the clerk is told once,
// and again only after a count has succeeded since.
void RefreshBadge(Badge badge);

// Called when the program is about to end: the evaluation badge closes itself at once
// if anything loads it again.
void SetEvaluationBadgeClosing();

} // namespace Shell
