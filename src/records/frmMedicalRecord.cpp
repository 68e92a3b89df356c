#include "records/frmMedicalRecord.h"

#include "employee/ProfileHeader.h"

namespace {

Shell::RecordFrameSettings declared()
{
    Shell::RecordFrameSettings s;
    s.caption = QStringLiteral(" Medical Record");
    s.title = QStringLiteral("Medical Record Profile");
    s.emptyMessage = QStringLiteral("There are no registered employees for this Department.");
    s.topDivisor = 4;
    s.individualKey = QStringLiteral("keyEmployeesMedicalRecordIndividual");
    s.departmentKey = QStringLiteral("keyEmployeesMedicalRecordDepartment");
    s.individualButton = 3;
    s.departmentButton = 2;
    s.walkKeys = Shell::WalkKeys::CtrlPage;
    s.header = ProfileHeaderOf;
    s.actionKeys
        = {{Qt::CTRL | Qt::Key_A, QStringLiteral("keyAdd")}, {Qt::CTRL | Qt::Key_D, QStringLiteral("keyDelete")}};
    s.contents = QStringLiteral("The employee's medical records and their editor will be here.");
    return s;
}

} // namespace

frmMedicalRecord::frmMedicalRecord()
    : RecordFrame(declared())
{
}
