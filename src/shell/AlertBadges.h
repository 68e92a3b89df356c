#pragma once

namespace Shell {

// The three alert badges of the main window, each paired with its alert count.
enum class Badge { ExpiringContract, Evaluation, ExpiringPRC };

// Takes the badge's count; shows the badge when it is not 0, closes it when it is 0.
void RefreshBadge(Badge badge);

// Called when the program is about to end: the evaluation badge closes itself at once
// if anything loads it again.
void SetEvaluationBadgeClosing();

} // namespace Shell
