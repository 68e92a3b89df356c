#include "server/Schema.h"

namespace Server {

namespace {

// One performance appraisal of an employee by an evaluator: one row per grid row of
// each of its five sections (Section 1 job descriptions, 2 technical skills, 3 the
// promotion potential, 4 recommended positions, 5 training plans). Every row repeats
// the header; a row fills its own section's columns and leaves the others empty.
// RowID keeps the rows in the order they were saved.
const QString kStaffAppraisal = QStringLiteral("CREATE TABLE tbStaffAppraisal ("
                                               " RowID {SERIAL},"
                                               " Section INTEGER NOT NULL,"
                                               " Empnum VARCHAR(20) NOT NULL,"
                                               " PeriodFrom {DATE},"
                                               " PeriodTo {DATE},"
                                               " EmployeeName TEXT NOT NULL DEFAULT '',"
                                               " Position TEXT NOT NULL DEFAULT '',"
                                               " Unit TEXT NOT NULL DEFAULT '',"
                                               " ManagerName TEXT NOT NULL DEFAULT '',"
                                               " ManagerTitle TEXT NOT NULL DEFAULT '',"
                                               " Department TEXT NOT NULL DEFAULT '',"
                                               " BasicPurpose TEXT NOT NULL DEFAULT '',"
                                               " Evaluator TEXT NOT NULL,"
                                               " Rater TEXT NOT NULL DEFAULT '',"
                                               " JobNum TEXT NOT NULL DEFAULT '',"
                                               " JobDescription TEXT NOT NULL DEFAULT '',"
                                               " Rate1 TEXT NOT NULL DEFAULT '',"
                                               " Level1 TEXT NOT NULL DEFAULT '',"
                                               " EndResult TEXT NOT NULL DEFAULT '',"
                                               " SkillNum TEXT NOT NULL DEFAULT '',"
                                               " Skill TEXT NOT NULL DEFAULT '',"
                                               " SkillDescription TEXT NOT NULL DEFAULT '',"
                                               " Rate2 TEXT NOT NULL DEFAULT '',"
                                               " Level2 TEXT NOT NULL DEFAULT '',"
                                               " Comments2 TEXT NOT NULL DEFAULT '',"
                                               " Rate3 TEXT NOT NULL DEFAULT '',"
                                               " Level3 TEXT NOT NULL DEFAULT '',"
                                               " Definition3 TEXT NOT NULL DEFAULT '',"
                                               " PositionNum TEXT NOT NULL DEFAULT '',"
                                               " RecommendedPosition TEXT NOT NULL DEFAULT '',"
                                               " MoveType TEXT NOT NULL DEFAULT '',"
                                               " Readiness TEXT NOT NULL DEFAULT '',"
                                               " Priority TEXT NOT NULL DEFAULT '',"
                                               " TrainingPlan TEXT NOT NULL DEFAULT '')");

// The predefined technical skills of the appraisals: Code '1' the staff set, '2' the
// managers' set, numbered from 1 within a set.
const QString kTechSkill = QStringLiteral("CREATE TABLE tbTechSkill ("
                                          " Code VARCHAR(2) NOT NULL,"
                                          " Num INTEGER NOT NULL,"
                                          " Skill VARCHAR(100) NOT NULL,"
                                          " Description TEXT NOT NULL DEFAULT '',"
                                          " PRIMARY KEY (Code, Num))");

struct Skill {
    const char *name;
    const char *description;
};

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

QStringList appraisalTableStatements()
{
    return {
        kStaffAppraisal,
        QStringLiteral("CREATE INDEX ix_tbStaffAppraisal_Employee ON tbStaffAppraisal (Empnum, Evaluator)"),
        kTechSkill,
        seed("1", kStaffSkills),
        seed("2", kManagerSkills),
    };
}

} // namespace Server
