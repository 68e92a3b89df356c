#pragma once

#include <QString>

namespace Appraisal {

// What the manager and staff appraisal windows do differently; everything else is the
// same window.
struct AppraisalSettings {
    QString caption;
    // The designed size that the placement at load uses, in twips.
    int designedWidth = 0;
    int designedHeight = 0;
    // top = main window height / topDivisor - own height / topDivisor.
    int topDivisor = 2;
    // Which skill set: the appraisal type's ("Manager" the managers' set, else the
    // staff set), or always the staff set.
    bool skillSetByAppraisalType = true;
    // A last skill numbered 21: its number cell is whitened and the first rating made
    // current; otherwise its skill cell is whitened and made current.
    bool whitenSkillNumber = true;
    QString showDetailsCaption;
    QString hideDetailsCaption;
    // The click on the description cell of Part I's last row opens the text editor.
    bool lastRowDescriptionEditable = true;
    // A review-period box selects its text when it takes the focus, and again after
    // its messages.
    bool periodBoxSelectsText = true;
    // The bottom buttons' tab order runs from Close to the details button, or back.
    bool closeButtonFirstInTabOrder = true;
};

const AppraisalSettings &managerAppraisal();
const AppraisalSettings &staffAppraisal();

// Twips of the window's height with the details area hidden and shown.
inline constexpr int kCollapsedHeight = 9150;
inline constexpr int kExpandedHeight = 11050;

} // namespace Appraisal
