#pragma once

#include <QStringList>

namespace Server {

class Registry;

// The columns of tbStaffAppraisal that section 1..5 fills, in the order of its grid:
// what sp_GetAppraisal returns of a section, and where a save row carries its values.
const QStringList &appraisalSectionColumns(int section);

// The performance appraisals (tbStaffAppraisal) and the technical-skill sets (tbTechSkill):
//   sp_SaveStaffAppraisal <33 values>          -> none; one row of an appraisal: section
//                                                 '1'..'5', employee number, review period
//                                                 from and to, employee name, position,
//                                                 unit, manager's name and title,
//                                                 department, basic purpose, evaluator,
//                                                 rater, then each section's own values
//   sp_Mirrane_DeleteStaffAppraisal 'number','evaluator'
//                                              -> none; every row of that appraisal
//   sp_GetAppraisal 'section','number','evaluator'
//                                              -> the section's rows in saved order:
//                                                 1 JobNum, JobDescription, Rate1, Level1,
//                                                   EndResult
//                                                 2 SkillNum, Skill, SkillDescription, Rate2,
//                                                   Level2, Comments2
//                                                 3 Rate3, Level3, Definition3
//                                                 4 PositionNum, RecommendedPosition,
//                                                   MoveType, Readiness
//                                                 5 Priority, TrainingPlan
//   sp_Mirrane_GetPromotionPotential 'number','evaluator'
//                                              -> Rate3, Level3, Definition3 of that
//                                                 appraisal, when a scale value was chosen
//   sp_Mirrane_GetTechSkills 'code'            -> Num, Skill, Description of the set ('1'
//                                                 staff, '2' managers), by number
//   sp_getuserdepartment '', 'number', 'kind'  -> kind 2: PositionCode, kind 3: SectionCode:
//                                                 the employee's position or section as its
//                                                 description (the code when it has none);
//                                                 no row when the employee has none
// The appraisal window's save (the delete and a save of each row, one transaction) first
// claims the appraisal as the window read it: sp_Mirrane_ClaimStaffAppraisalVersion
// (server/RecordVersion.h).
void registerAppraisalProcedures(Registry &registry);

} // namespace Server
