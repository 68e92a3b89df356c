/*
 * Declares the two appraisal tables and seeds the predefined technical skills. staffAppraisalTable
 * and techSkillTable each fill a TableDeclaration with columns, keys, indexes and procedure names.
 * appraisalTableStatements turns both into create statements and then appends two seed inserts
 * built by seed(), one per skill set. The create statements come first, so the seed rows have a
 * table to go into.
 */
#include "server/Schema.h"
#include "server/TableDeclaration.h"

namespace Server {

namespace {

// One seeded skill: name goes to the Skill column, description to Description.
struct Skill {
    const char *name;
    const char *description;
};

// Array position is the Num each skill gets under Code '1', so reordering the array renumbers the
// set.
constexpr Skill kStaffSkills[] = {
    {"Job Knowledge", "Understands the duties, procedures and standards of the job."},
    {"Quality of Work", "Accuracy, thoroughness and neatness of the work done."},
    {"Quantity of Work", "Volume of work done within the time given."},
    {"Patient Care and Service", "Courtesy, empathy and promptness in serving patients and their families."},
    {"Infection Control and Safety", "Observes the hospital's infection-control, safety and waste-disposal rules."},
    {"Use of Equipment and Supplies", "Proper, careful and economical use of equipment, instruments and supplies."},
    {"Records and Documentation", "Complete, accurate and timely charts, forms and reports."},
    {"Communication", "Speaks and writes clearly with patients, co-workers and superiors."},
    {"Teamwork and Cooperation", "Works well with others and helps the unit reach its goals."},
    {"Attendance and Punctuality", "Reports for duty on time and keeps absences to a minimum."},
    {"Initiative", "Starts work without being told and suggests better ways of doing it."},
    {"Dependability", "Finishes the work given with little supervision."},
    {"Adherence to Policies", "Follows the hospital's rules, policies and code of conduct."},
    {"Confidentiality", "Keeps patient and hospital information private."},
    {"Professional Development", "Keeps skills and licences up to date through training and study."},
};

// Seeded under Code '2' and numbered from 1 the same way.
constexpr Skill kManagerSkills[] = {
    {"Planning and Organizing", "Sets the unit's goals, schedules its work and uses its resources well."},
    {"Leadership", "Guides, motivates and sets an example for the staff."},
    {"Decision Making and Problem Solving", "Weighs the facts and acts in time on the unit's problems."},
    {"Staff Development", "Coaches, trains and appraises the staff fairly."},
    {"Delegation", "Assigns work and authority to the right people and follows it up."},
    {"Budget and Resource Management", "Keeps spending, supplies and equipment within plans."},
    {"Quality and Patient Safety", "Sets and monitors the unit's standards of care and service."},
    {"Communication", "Keeps staff, peers and superiors informed; writes and speaks clearly."},
    {"Coordination", "Works with other departments and services for the patients' good."},
    {"Policy Implementation", "Carries out and enforces the hospital's policies and procedures."},
    {"Staffing and Scheduling", "Keeps the unit staffed and its duty schedules fair and complete."},
    {"Conflict Management", "Settles disagreements among staff and with patients promptly and fairly."},
    {"Monitoring and Reporting", "Keeps records and submits reports accurately and on time."},
    {"Innovation and Change", "Introduces improvements and leads the staff through change."},
    {"Integrity and Professionalism", "Acts honestly, fairly and by the ethics of the profession."},
};

// Builds one INSERT with a row per skill, numbered from 1, e.g. ('1', 1, 'Job Knowledge',
// 'Understands ...'). Only the description has its quotes doubled (hospital's becomes
// hospital''s); code and name are placed as they are.
template <std::size_t N> QString seed(const char *code, const Skill (&skills)[N])
{
    QStringList rows;
    int num = 0;
    for (const Skill &s : skills) {
        rows << QStringLiteral("('%1', %2, '%3', '%4')")
                    .arg(QLatin1String(code))
                    .arg(++num)
                    .arg(
                        QLatin1String(s.name), QString::fromLatin1(s.description).replace(u'\'', QStringLiteral("''")));
    }
    return QStringLiteral("INSERT INTO tbTechSkill (Code, Num, Skill, Description) VALUES ") + rows.join(u',');
}

} // namespace

using T = Column::Type;

// One performance appraisal of an employee by an evaluator: one row per grid row of
// each of its five sections (Section 1 job descriptions, 2 technical skills, 3 the
// promotion potential, 4 recommended positions, 5 training plans). Every row repeats
// the header; a row fills its own section's columns and leaves the others empty.
// RowID keeps the rows in the order they were saved.
TableDeclaration staffAppraisalTable()
{
    // Text columns default to NOT NULL DEFAULT '', so a row of one section can leave the other
    // sections' columns empty. Evaluator gets NOT NULL alone, with no default.
    const auto text = [](const char *name, const QString &constraints = QStringLiteral("NOT NULL DEFAULT ''")) {
        return Column{QLatin1String(name), T::Text, 0, constraints};
    };
    TableDeclaration t;
    t.table = QStringLiteral("tbStaffAppraisal");
    t.employeeColumn.clear();
    // RowID must stay first, because the save's arguments below skip exactly the first column.
    t.columns
        = {{QStringLiteral("RowID"), T::Serial}, {QStringLiteral("Section"), T::Integer, 0, QStringLiteral("NOT NULL")},
            {QStringLiteral("Empnum"), T::Text, 20, QStringLiteral("NOT NULL")},
            {QStringLiteral("PeriodFrom"), T::Date}, {QStringLiteral("PeriodTo"), T::Date}};
    for (const char *name :
        {"EmployeeName", "Position", "Unit", "ManagerName", "ManagerTitle", "Department", "BasicPurpose"})
        t.columns << text(name);
    t.columns << text("Evaluator", QStringLiteral("NOT NULL")) << text("Rater");
    for (const char *name : {"JobNum", "JobDescription", "Rate1", "Level1", "EndResult", "SkillNum", "Skill",
             "SkillDescription", "Rate2", "Level2", "Comments2", "Rate3", "Level3", "Definition3", "PositionNum",
             "RecommendedPosition", "MoveType", "Readiness", "Priority", "TrainingPlan"})
        t.columns << text(name);
    // The index covers Empnum and Evaluator, the same two columns the delete takes.
    t.indexes
        = {{QStringLiteral("ix_tbStaffAppraisal_Employee"), {QStringLiteral("Empnum"), QStringLiteral("Evaluator")}}};
    // The save adds a row of every column but the row number; the delete removes the
    // appraisal. Both are written out (AppraisalProcedures.cpp) and run these statements.
    for (const Column &c : t.columns.mid(1))
        t.save.arguments << c.name;
    t.save.name = QStringLiteral("sp_SaveStaffAppraisal");
    // The delete takes Empnum and Evaluator as its arguments.
    t.remove = {
        QStringLiteral("sp_Mirrane_DeleteStaffAppraisal"), {QStringLiteral("Empnum"), QStringLiteral("Evaluator")}, {}};
    return t;
}

// The predefined technical skills of the appraisals: Code '1' the staff set, '2' the
// managers' set, numbered from 1 within a set. Seeded; only read.
TableDeclaration techSkillTable()
{
    TableDeclaration t;
    t.table = QStringLiteral("tbTechSkill");
    // The key is Code and Num together, so each set holds one skill per number.
    t.employeeColumn.clear();
    t.columns
        = {{QStringLiteral("Code"), T::Text, 2}, {QStringLiteral("Num"), T::Integer, 0, QStringLiteral("NOT NULL")},
            {QStringLiteral("Skill"), T::Text, 100, QStringLiteral("NOT NULL")},
            {QStringLiteral("Description"), T::Text, 0, QStringLiteral("NOT NULL DEFAULT ''")}};
    t.key = {QStringLiteral("Code"), QStringLiteral("Num")};
    // The get takes Code as its argument; getColumns lists Num, Skill and Description as what it
    // returns.
    t.get = {QStringLiteral("sp_Mirrane_GetTechSkills"), {QStringLiteral("Code")}, QStringLiteral("Num")};
    t.getColumns = {QStringLiteral("Num"), QStringLiteral("Skill"), QStringLiteral("Description")};
    return t;
}

QStringList appraisalTableStatements()
{
    // Each set adds 15 rows: Code '1' for the staff skills and '2' for the managers' skills.
    return staffAppraisalTable().createStatements() + techSkillTable().createStatements()
        + QStringList{seed("1", kStaffSkills), seed("2", kManagerSkills)};
}

} // namespace Server
